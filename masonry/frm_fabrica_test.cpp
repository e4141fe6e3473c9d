// The masonry characteristics dialog on its model: defaults and presets,
// SALIR's refusals and warnings, "Fabrica.dat" both ways and the hand-back
// to the windows that open it.
#include "masonry/frm_fabrica.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/datos_generales.h"
#include "core/ficheros.h"
#include "core/globales.h"
#include "core/idioma_form.h"
#include "tests/support/obra_prueba.h"
#include "tests/support/saltos_linea.h"

namespace zv {
namespace {

using Tipo = Interaccion_Registro::Tipo;

const std::string kRaya = "\xE2\x80\x93";

// A stand-in for an opener: the controls the hand-back may write, each
// starting as "sin" so that what is not written shows.
class VentanaPrueba : public ReceptorFabrica {
 public:
  explicit VentanaPrueba(const char* nombre) : f(nombre) {
    for (int i = 0; i <= 2; ++i) f.Crea("TextBox", "TxtQ", i).FijaText("sin");
    for (const char* n : {"TxtDensidad", "TxCoefMin", "TxResFab", "TxtDensFabr"})
      f.Crea("TextBox", n).FijaText("sin");
    f.Crea("ComboBox", "cmbCatControl").FijaLista({" I", "II"});
    f.Crea("ComboBox", "cmbCatEjec").FijaLista({" A", " B", " C"});
  }
  void RecibeFabrica(const std::vector<DatoDevuelto>& d) override {
    ++veces;
    AplicaDevolucionFabrica(f, d);
  }
  Formulario f;
  int veces = 0;
};

// Installs a modal shower for a test and puts the previous one back.
class ModalInstalado {
 public:
  explicit ModalInstalado(MuestraModalFabrica m) : antes_(InstalaMuestraModalFabrica(std::move(m))) {}
  ~ModalInstalado() { InstalaMuestraModalFabrica(std::move(antes_)); }
  ModalInstalado(const ModalInstalado&) = delete;
  ModalInstalado& operator=(const ModalInstalado&) = delete;

 private:
  MuestraModalFabrica antes_;
};

class DialogoFabrica : public ::testing::Test {
 protected:
  explicit DialogoFabrica(int unidades = 1)
      : obra_({.unidades = unidades, .sep_decimal = ",", .mensajes_marcados = true}) {}

  std::string Ruta() const { return obra_.dir / "Fabrica.dat"; }
  bool HayFichero() const { return std::filesystem::exists(Ruta()); }
  void EscribeFabrica(const std::vector<std::string>& lineas) {
    std::string b;
    for (const auto& l : lineas) b += l + "\r\n";
    obra_.dir.Crea("Fabrica.dat", b);
  }
  // The 17 records with the given stored fk, strengths and kind; the other
  // results are whatever the file held (loading recomputes them).
  void EscribeFabrica(const std::string& fk, const std::string& fb, const std::string& fm,
                      int tipo_fabr = 2, int mortero = 0) {
    EscribeFabrica({"\"txtFk\",\"" + fk + "\"", "\"TxtQ\",\"1\"", "\"TxtQ\",\"1\"",
                    "\"TxtQ\",\"1\"", "\"TxtQ\",\"1\"", "\"txtCoefFluencia\",\"1\"",
                    "\"txtGm\",\"1\"", "\"TxtQ\",\"1\"", "\"TxtQ\",\"" + fb + "\"",
                    "\"TxtDensidad\",\"1234\"", "\"TxtQ\",\"" + fm + "\"",
                    "\"cmbTipoFabr\"," + std::to_string(tipo_fabr), "\"cmbTipo\",0",
                    "\"cmbMuro\",0", "\"cmbMortero\"," + std::to_string(mortero),
                    "\"cmbCatControl\",1", "\"cmbCatEjec\",2"});
  }
  std::vector<Interaccion_Registro> Cajas() { return obra_.rec->registros(); }

  prueba::ObraDePrueba obra_;
};

class DialogoFabricaSI : public DialogoFabrica {
 protected:
  DialogoFabricaSI() : DialogoFabrica(0) {}
};

// A new work: the defaults give the new-work results of the technical and
// the SI system (hand arithmetic in calc_fabrica_test.cpp: fk 68.5539
// kg/cm2 = 6.85539 N/mm2).
TEST_F(DialogoFabrica, NewWorkShowsTheDefaultsResultsInEitherSystem) {
  struct Caso {
    int unidades;
    const char *fb, *fm, *fk, *fvk0, *fxk1, *fxk2, *E;
  };
  const Caso casos[] = {{1, "200", "100", "68,55", "3,00", "1,00", "4,00", "68554"},
                        {0, "20", "10", "6,86", "0,30", "0,10", "0,40", "6855"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.unidades);
    SistemaUnidades = static_cast<std::int16_t>(c.unidades);
    FrmFabrica d;
    d.Carga();
    EXPECT_EQ(d("TxtQ", 0).Text(), c.fb);
    EXPECT_EQ(d("TxtQ", 1).Text(), c.fm);
    EXPECT_EQ(d("TxtQ", 3).Text(), c.fk);
    EXPECT_EQ(d("TxtQ", 4).Text(), c.fvk0);
    EXPECT_EQ(d("TxtQ", 5).Text(), c.fxk1);
    EXPECT_EQ(d("TxtQ", 6).Text(), c.fxk2);
    EXPECT_EQ(d("TxtQ", 2).Text(), c.E);
    EXPECT_EQ(d["txtCoefFluencia"].Text(), "1,50");
    EXPECT_EQ(d["txtGm"].Text(), "1,70");
    EXPECT_EQ(d["TxtDensidad"].Text(), "1500");
    EXPECT_EQ(d["cmbTipoFabr"].ListIndex(), 2);
    EXPECT_EQ(d["cmbTipo"].ListIndex(), 0);
    EXPECT_TRUE(d("lbST", 0).Visible() == (c.unidades == 1));
    EXPECT_TRUE(Cajas().empty());
  }
}

TEST_F(DialogoFabrica, ItsLanguagePackSectionAppliesToItsEnd) {
  FrmFabrica d;
  EXPECT_EQ(CargaIdiomaForm(d, false), 0);
  EXPECT_EQ(d("LbTxtQ", 3).Caption(), "Res.compresión");
  EXPECT_EQ(d["cmbCatEjec"].List(1), " B");  // "nolngpack": the design's items
}

TEST_F(DialogoFabrica, EveryInputChangeRecomputesAndTheExecutionCategoryReachesTheWork) {
  FrmFabrica d;
  d.Carga();
  // fb 300 kg/cm2 = 30 N/mm2: 0.55 * 30^0.65 * 10^0.25 = 0.55 * 9.12281 * 1.77828
  // = 8.92260 N/mm2 = 89.23 kg/cm2.
  d("TxtQ", 0).UsuarioEscribe("300");
  EXPECT_EQ(d("TxtQ", 3).Text(), "89,23");
  // Two leaves: K 0.45, so 89.2260 * 0.45 / 0.55 = 73.00.
  d["cmbMuro"].UsuarioElige(1);
  EXPECT_EQ(d("TxtQ", 3).Text(), "73,00");
  d["cmbCatControl"].UsuarioElige(1);
  d["cmbCatEjec"].UsuarioElige(2);
  EXPECT_EQ(d["txtGm"].Text(), "3,00");
  EXPECT_EQ(TiCatEjec, 2);
}

TEST_F(DialogoFabrica, UnitKindPresets) {
  FrmFabrica d;
  d.Carga();
  // Ashlar: natural stone, control II, 2800 kg/m3.
  d["cmbTipoFabr"].UsuarioElige(5);
  EXPECT_EQ(d["cmbTipo"].ListIndex(), 5);
  EXPECT_EQ(d["cmbCatControl"].ListIndex(), 1);
  EXPECT_EQ(d["TxtDensidad"].Text(), "2800");
  EXPECT_EQ(d["txtGm"].Text(), "2,00");
  // Perforated brick: ceramic again, 1500 kg/m3, the control stays II.
  d["cmbTipoFabr"].UsuarioElige(2);
  EXPECT_EQ(d["cmbTipo"].ListIndex(), 0);
  EXPECT_EQ(d["cmbCatControl"].ListIndex(), 1);
  EXPECT_EQ(d["TxtDensidad"].Text(), "1500");
  // Lightened blocks: dense concrete, 1600; rubble: stone, 2600.
  d["cmbTipoFabr"].UsuarioElige(3);
  EXPECT_EQ(d["cmbTipo"].ListIndex(), 2);
  EXPECT_EQ(d["TxtDensidad"].Text(), "1600");
  d["cmbTipoFabr"].UsuarioElige(6);
  EXPECT_EQ(d["cmbTipo"].ListIndex(), 5);
  EXPECT_EQ(d["TxtDensidad"].Text(), "2600");
}

TEST_F(DialogoFabrica, SalirWarnsInOrderCancelKeepsTheDialogAndOkWritesTheFile) {
  VentanaPrueba muros("frmMuros");
  FormOrigenFabrica = "frmMuros";
  FrmFabrica d;
  d.FijaReceptor(&muros);
  d.Carga();
  d["cmbTipoFabr"].UsuarioElige(6);   // rubble: stone, control II
  d["cmbCatControl"].UsuarioElige(0);  // back to I
  d("TxtQ", 0).UsuarioEscribe("100");  // fm 100 > 0.75 * 100
  obra_.rec->Responde(Boton::Cancel);
  d["CmdSalir"].UsuarioPulsa();
  ASSERT_EQ(Cajas().size(), 1u);
  EXPECT_EQ(Cajas()[0].texto, "#1328\r\n#1330\r\n#1329\r\n");
  EXPECT_EQ(Cajas()[0].botones, Botones::OkCancel);
  EXPECT_TRUE(d.Cargado());
  EXPECT_FALSE(HayFichero());
  EXPECT_EQ(muros.veces, 0);

  // OK: the 17 records, as written by hand for fb = fm = 10 N/mm2 (hand
  // arithmetic in the fixture's values: fk = 0.6 * 10^0.9 = 4.76597 N/mm2,
  // fvk0 natural stone 0.15, fxk 0.10 / 0.40, creep 0, γM I/A 1.7; in kg/cm2).
  d["CmdSalir"].UsuarioPulsa();
  EXPECT_FALSE(d.Cargado());
  ASSERT_TRUE(HayFichero());
  EXPECT_EQ(LeeArchivo(Ruta()), prueba::LeeFixture("masonry", "Fabrica_mamposteria.dat"));
  EXPECT_EQ(muros.veces, 1);
}

TEST_F(DialogoFabrica, MortarBelowItsMinimumWarns) {
  struct Caso {
    int mortero;
    const char* fm;
    const char* aviso;  // "" for none
  };
  // fm in kg/cm2: ordinary below 10 (1 N/mm2), the others below 50 (5 N/mm2).
  const Caso casos[] = {{0, "9", "#1332\r\n"}, {0, "10", ""}, {1, "49", "#1333\r\n"},
                        {2, "49", "#1333\r\n"}, {2, "50", ""}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.fm) + " " + std::to_string(c.mortero));
    obra_.rec->Limpia();
    FrmFabrica d;
    d.Carga();
    d["cmbMortero"].UsuarioElige(c.mortero);
    d("TxtQ", 1).UsuarioEscribe(c.fm);
    d["CmdSalir"].UsuarioPulsa();
    if (*c.aviso) {
      ASSERT_EQ(Cajas().size(), 1u);
      EXPECT_EQ(Cajas()[0].texto, c.aviso);
    } else {
      EXPECT_TRUE(Cajas().empty());
    }
    EXPECT_FALSE(d.Cargado());
  }
}

TEST_F(DialogoFabrica, AnUnwritableFileAsksAndCancelKeepsTheDialogHandingNothingBack) {
  VentanaPrueba datos("DatosGen");
  FormOrigenFabrica = "DatosGen";
  FrmFabrica d;
  d.FijaReceptor(&datos);
  d.Carga();
  // A work folder that is gone: the file cannot be written there.
  CarpetaObra = obra_.dir / "borrada";
  obra_.rec->Responde(Boton::Cancel);
  d["CmdSalir"].UsuarioPulsa();
  ASSERT_EQ(Cajas().size(), 1u);
  EXPECT_EQ(Cajas()[0].botones, Botones::RetryCancel);
  EXPECT_TRUE(d.Cargado());
  EXPECT_EQ(datos.veces, 0);
  EXPECT_FALSE(std::filesystem::exists(obra_.dir / "borrada"));
}

TEST_F(DialogoFabrica, StrengthsThatAreNoNumberOrNegativeAreRefusedBySalir) {
  struct Caso {
    const char* caja;
    int indice;
    const char* texto;
    const char* mensaje;  // start of the refusal
    bool raya;            // the strength boxes show "–"
  };
  const Caso casos[] = {
      {"TxtQ", 0, "-20", "#1852", true},       {"TxtQ", 1, "-1", "#1852", true},
      {"TxtQ", 0, "abc", "#1853", true},       {"TxtQ", 1, "", "#1853", true},
      {"TxtQ", 0, "1e6", "#1940", false},      {"TxtDensidad", -1, "abc", "#1853", false},
      {"TxtDensidad", -1, "-5", "#1940", false}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.caja) + " " + c.texto);
    obra_.rec->Limpia();
    VentanaPrueba muros("frmMuros");
    FormOrigenFabrica = "frmMuros";
    FrmFabrica d;
    d.FijaReceptor(&muros);
    d.Carga();
    d(c.caja, c.indice).UsuarioEscribe(c.texto);
    for (int i = 2; i <= 6; ++i) {
      const std::string& t = d("TxtQ", i).Text();
      EXPECT_EQ(t.find("inf"), std::string::npos);
      EXPECT_EQ(t.find("nan"), std::string::npos);
      if (i >= 3 && c.raya) {
        EXPECT_EQ(t, kRaya);
      }
    }
    d["CmdSalir"].UsuarioPulsa();
    ASSERT_EQ(Cajas().size(), 1u);
    EXPECT_EQ(Cajas()[0].texto.rfind(c.mensaje, 0), 0u) << Cajas()[0].texto;
    EXPECT_TRUE(d.Cargado());
    EXPECT_FALSE(HayFichero());
    // Closed by its frame: a strength with no value reaches no window.
    d.Descarga();
    EXPECT_EQ(muros.veces, c.raya ? 0 : 1);
  }
}

// "Fabrica.dat" keeps no unit system: its fk tells which one it was saved in.
TEST_F(DialogoFabrica, StoredStrengthsFollowTheSystemTheFileWasSavedIn) {
  struct Caso {
    const char* que;
    int unidades;  // of the work that opens the file
    const char *fk, *fb, *fm;        // stored
    const char *ver_fb, *ver_fm, *ver_fk;
  };
  const Caso casos[] = {
      // Saved technical (fk 68.55 kg/cm2), opened in SI: 200 and 100 kg/cm2
      // become 20 and 10 N/mm2, fk 6.86.
      {"técnico en SI", 0, "68,5539031622576", "200", "100", "20", "10", "6,86"},
      {"técnico en técnico", 1, "68,5539031622576", "200", "100", "200", "100", "68,55"},
      {"SI en SI", 0, "6,85539031622576", "20", "10", "20", "10", "6,86"},
      // Saved SI, opened technical: 20 and 10 N/mm2 become 200 and 100 kg/cm2.
      {"SI en técnico", 1, "6.85539031622576", "20", "10", "200", "100", "68,55"},
      // An fk edited by hand matches neither: applied as it stands, 200 and
      // 100 read as N/mm2: 0.55 * 200^0.65 * 100^0.25 = 54.45.
      {"fk a mano", 0, "60", "200", "100", "200", "100", "54,45"},
      // fb 0: fk 0 in both systems, applied as it stands.
      {"fb 0", 0, "0", "0", "100", "0", "100", "0,00"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    SistemaUnidades = static_cast<std::int16_t>(c.unidades);
    EscribeFabrica(c.fk, c.fb, c.fm);
    FrmFabrica d;
    d.Carga();
    EXPECT_EQ(d("TxtQ", 0).Text(), c.ver_fb);
    EXPECT_EQ(d("TxtQ", 1).Text(), c.ver_fm);
    EXPECT_EQ(d("TxtQ", 3).Text(), c.ver_fk);
    // The stored choices stand: no preset of the stored kind replaced them.
    EXPECT_EQ(d["TxtDensidad"].Text(), "1234");
    EXPECT_EQ(d["cmbCatControl"].ListIndex(), 1);
    EXPECT_EQ(d["cmbCatEjec"].ListIndex(), 2);
    EXPECT_TRUE(Cajas().empty());
  }
}

TEST_F(DialogoFabrica, AShortOrDamagedFileGivesOneMessageAndTheDefaults) {
  const std::vector<std::string> completo = {
      "\"txtFk\",\"1\"",       "\"TxtQ\",\"1\"",        "\"TxtQ\",\"1\"",
      "\"TxtQ\",\"1\"",        "\"TxtQ\",\"1\"",        "\"txtCoefFluencia\",\"1\"",
      "\"txtGm\",\"1\"",       "\"TxtQ\",\"1\"",        "\"TxtQ\",\"300\"",
      "\"TxtDensidad\",\"1\"", "\"TxtQ\",\"300\"",      "\"cmbTipoFabr\",4",
      "\"cmbTipo\",0",         "\"cmbMuro\",0",         "\"cmbMortero\",0",
      "\"cmbCatControl\",1",   "\"cmbCatEjec\",2"};
  std::vector<std::string> corto(completo.begin(), completo.end() - 1);
  std::vector<std::string> fuera = completo;
  fuera[14] = "\"cmbMortero\",7";  // beyond the list of three mortars
  for (const auto& lineas : {corto, fuera}) {
    obra_.rec->Limpia();
    EscribeFabrica(lineas);
    FrmFabrica d;
    d.Carga();
    ASSERT_EQ(Cajas().size(), 1u);
    EXPECT_EQ(Cajas()[0].texto.rfind("#1701", 0), 0u);
    EXPECT_EQ(d("TxtQ", 0).Text(), "200");
    EXPECT_EQ(d["cmbTipoFabr"].ListIndex(), 2);
    EXPECT_EQ(d("TxtQ", 3).Text(), "68,55");
  }
}

// The hand-back writes the table of the opener, and nothing else.
TEST_F(DialogoFabrica, HandBackIntoEachOpener) {
  struct Caso {
    const char* origen;
    std::vector<std::pair<std::string, std::string>> textos;  // box -> text
    bool categorias;
  };
  // Manufactured stone, thin-layer mortar, control II, execution B: fk of
  // a perforated brick 0.55 * 20^0.65 * 10^0.25 -> 68.55 kg/cm2; no
  // flexural value ("No"); γM II/B 2.5.
  const Caso casos[] = {
      {"frmMuros",
       {{"TxtQ(0)", "68,55"}, {"TxtDensidad", "1500"}, {"TxCoefMin", "2,50"}, {"TxtQ(1)", "sin"}},
       true},
      {"frmMDint",
       {{"TxtQ(0)", "68,55"}, {"TxtDensidad", "1500"}, {"TxCoefMin", "2,50"}, {"TxtQ(1)", "sin"}},
       false},
      {"frmMCerr",
       {{"TxtQ(0)", "No"}, {"TxtQ(1)", "No"}, {"TxCoefMin", "2,50"}, {"TxtDensidad", "sin"}},
       false},
      {"DatosGen",
       {{"TxResFab", "68,55"}, {"TxtDensFabr", "1500"}, {"TxCoefMin", "2,50"}, {"TxtQ(0)", "sin"}},
       true},
      {"frmOtra", {{"TxtQ(0)", "sin"}, {"TxCoefMin", "sin"}}, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.origen);
    VentanaPrueba v(c.origen);
    ModalInstalado modal([](Formulario& f) {
      f["cmbTipo"].UsuarioElige(4);
      f["cmbMortero"].UsuarioElige(1);
      f["cmbCatControl"].UsuarioElige(1);
      f["cmbCatEjec"].UsuarioElige(1);
      f.Descarga();  // the close box
    });
    AbreFabricaModal(v, c.origen);
    for (const auto& [caja, texto] : c.textos) {
      const auto p = caja.find('(');
      const Control& x = p == std::string::npos
                             ? v.f[caja]
                             : v.f(caja.substr(0, p), std::stoi(caja.substr(p + 1)));
      EXPECT_EQ(x.Text(), texto) << caja;
    }
    EXPECT_EQ(v.f["cmbCatControl"].ListIndex(), c.categorias ? 1 : -1);
    EXPECT_EQ(v.f["cmbCatEjec"].ListIndex(), c.categorias ? 1 : -1);
    EXPECT_FALSE(HayFichero());  // the close box writes nothing
  }
}

TEST_F(DialogoFabrica, TheEnclosureOpeningComputesWithoutAWindowEvenFromADamagedFile) {
  EscribeFabrica({"\"txtFk\",\"1\""});
  VentanaPrueba cerr("frmMCerr");
  DevuelveFabricaSinVentana(cerr);
  EXPECT_EQ(obra_.CuentaCajas("#1701"), 1);
  ASSERT_EQ(cerr.veces, 1);
  // The defaults: ceramic, ordinary mortar, fm 10 N/mm2 >= 5: 0.10 / 0.40
  // N/mm2 = 1.00 / 4.00 kg/cm2; γM I/A 1.7.
  EXPECT_EQ(cerr.f("TxtQ", 0).Text(), "1,00");
  EXPECT_EQ(cerr.f("TxtQ", 1).Text(), "4,00");
  EXPECT_EQ(cerr.f["TxCoefMin"].Text(), "1,70");
}

TEST_F(DialogoFabrica, CategoriesHelpShowsItsMessagesInOrder) {
  FrmFabrica d;
  d.Carga();
  d["cmdAyuda"].UsuarioPulsa();
  ASSERT_EQ(Cajas().size(), 1u);
  EXPECT_EQ(Cajas()[0].texto,
            "#1060\r\n#1061\r\n#1062\r\n#1063\r\n#1064\r\n#1065\r\n#1066\r\n#1067\r\n#1068\r\n"
            "#1069\r\n#1070\r\n#1071\r\n#1067\r\n#1069\r\n#1072\r\n#1073");
  EXPECT_EQ(Cajas()[0].icono, Icono::Pregunta);
  EXPECT_EQ(Cajas()[0].botones, Botones::Ok);
}

TEST_F(DialogoFabricaSI, ASiFileOfAnotherWorkReadsInItsOwnSystem) {
  // Written by the dialog in an SI work, read back there: no scaling.
  {
    FrmFabrica d;
    d.Carga();
    d("TxtQ", 0).UsuarioEscribe("25");
    d["CmdSalir"].UsuarioPulsa();
  }
  FrmFabrica d;
  d.Carga();
  EXPECT_EQ(d("TxtQ", 0).Text(), "25");
  // 0.55 * 25^0.65 * 10^0.25 = 0.55 * 8.1032 * 1.77828 = 7.925 -> 7.93.
  EXPECT_EQ(d("TxtQ", 3).Text(), "7,93");
}

}  // namespace
}  // namespace zv
