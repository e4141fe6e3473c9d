#include "building/datos_gen.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "building/hormigon_mecanico.h"
#include "core/ajustes.h"
#include "core/archivo_obra.h"
#include "core/datos_generales.h"
#include "core/ficheros.h"
#include "core/globales.h"
#include "core/idioma_form.h"
#include "core/interaccion_recorder.h"
#include "core/mensajes.h"
#include "core/numeros.h"
#include "core/nombres.h"
#include "core/seccion_globales.h"
#include "tests/support/obra_prueba.h"

namespace zv {
namespace {

TEST(FactorTiempo, DaysToTheTimeCoefficientOfEachStage) {
  // Months m = days/30, halves to even; then 0 (m = 0), 0.7 (m = 1),
  // 0.5 + (195m - 15m^2)/900 (2..6), 0.972252 + 0.0402777m - 0.000385802m^2
  // (7..59), 2.0 from 60 months on; two decimals, halves up.
  struct Caso {
    float dias, factor;
  } casos[] = {
      {0, 0},       {15, 0},  // 0.5 month rounds to 0
      {30, 0.7f},             // 1.3 - 0.6
      {45, 0.87f},            // 1.5 -> 2 months: 0.5 + (390 - 60)/900 = 0.8667
      {60, 0.87f},  {90, 1.0f},   // 0.5 + (585 - 135)/900 = 1.0
      {180, 1.2f},                // 0.5 + (1170 - 540)/900 = 1.2
      {365, 1.4f},                // 12.17 -> 12: 0.972252 + 0.483332 - 0.055555 = 1.40003
      {1830, 2.0f},               // 61 months: the fitted curve would give 1.99
      {2160, 2.0f},               // 72 months: it would give 1.87
  };
  for (const auto& c : casos) EXPECT_FLOAT_EQ(FactorTiempo(c.dias), c.factor) << c.dias;
}

class DatosGenTest : public ::testing::Test {
 protected:
  DatosGen& Abre(int unidades) {
    SistemaUnidades = static_cast<std::int16_t>(unidades);
    w = std::make_unique<DatosGen>();
    w->AlDescargar = [this] { ++descargas; };
    w->Modelo().Carga();
    return *w;
  }
  Formulario& f() { return w->Modelo(); }
  void Acepta() { f()["Aceptar"].UsuarioPulsa(); }
  bool Escrito(const char* nombre) { return BuscaSinMayusculas(dir.ruta(), nombre).has_value(); }
  int Cajas() { return rec->Cuenta(Interaccion_Registro::Tipo::MsgBox); }

  prueba::Restaura<bool> sin_obra_nueva{ObraNueva, false};
  prueba::ObraDePrueba obra{{.sep_decimal = ","}};
  GrabadoraInstalada& rec = obra.rec;
  const prueba::CarpetaTemporal& dir = obra.dir;
  std::unique_ptr<DatosGen> w;  // goes before the work's globals are restored
  int descargas = 0;
};

TEST_F(DatosGenTest, RecordShownInTheWorkUnits) {
  struct Caso {
    int sistema;
    const char* control;
    const char* texto;
  } casos[] = {
      // 0.3004 t/m2: Redondea(.,3) = 0.3 -> 300 kg/m2, plain text with a blank.
      {1, "TxtPProP", " 300"},
      // 0.3 t/m2 x 10 = 3 kN/m2.
      {0, "TxtPProP", "3"},
      // 25 t/m2 / 10 = 2.5 kg/cm2; / 100 = 0.25 N/mm2.
      {1, "TxTens", "2,50"},
      {0, "TxTens", "0,25"},
      // 686 t/m2 / 10 = 68.6 kg/cm2; / 100 = 6.86 N/mm2.
      {1, "TxResFab", "68,6"},
      {0, "TxResFab", "6,86"},
  };
  for (const auto& c : casos) {
    Datos = DatosPorDefecto(static_cast<std::int16_t>(c.sistema));
    PproP[1] = c.sistema == 1 ? 0.3004f : 0.3f;
    Abre(c.sistema);
    const std::string nombre = c.control;
    const Control& caja = nombre == "TxtPProP" ? f()("TxtPProP", 1) : f()[nombre];
    EXPECT_EQ(caja.Text(), c.texto) << c.control << " sistema " << c.sistema;
  }
  EXPECT_EQ(f()["CmbResis"].List(f()["CmbResis"].ListIndex()), "C14");  // TiClResis 1
}

TEST_F(DatosGenTest, ControlsStoredInTechnicalUnits) {
  struct Caso {
    int sistema;
    const char* control;
    const char* texto;
    float* campo;
    float esperado;
  } casos[] = {
      {1, "TxtPProP", nullptr, &PproP[1], 0.3f},  // " 300" accepted unchanged
      {0, "TxtPProP", "2,5", &PproP[1], 0.25f},   // 2.5 kN/m2 / 10
      {0, "TxtPProP", "2.5", &PproP[1], 0.25f},
      {0, "TxTens", "0,3", &TensAdmTerr, 30},     // 0.3 N/mm2 x 100
      {1, "TxTens", "3", &TensAdmTerr, 30},       // 3 kg/cm2 x 10
      {0, "TxResFab", "5", &TiResFabGral, 500},   // 5 N/mm2 x 100
  };
  for (const auto& c : casos) {
    Datos = DatosPorDefecto(static_cast<std::int16_t>(c.sistema));
    PproP[1] = 0.3004f;
    Abre(c.sistema);
    const std::string nombre = c.control;
    Control& caja = nombre == "TxtPProP" ? f()("TxtPProP", 1) : f()[nombre];
    if (c.texto) caja.UsuarioEscribe(c.texto);
    Acepta();
    EXPECT_FALSE(f().Cargado());
    EXPECT_FLOAT_EQ(*c.campo, c.esperado) << c.control << " " << (c.texto ? c.texto : "");
  }
  Abre(1);
  f()["CmbResis"].UsuarioElige(23);  // "GL36"
  Acepta();
  EXPECT_EQ(TiClResis, 24);
}

TEST_F(DatosGenTest, HiddenValuesTravelUnchangedThroughTheFile) {
  // A file written elsewhere: a per cent with decimals and a flag as 1.
  Datos = DatosPorDefecto(1);
  EscalonesCarga[5] = 12.6f;
  std::string bytes = EscribeDatosGenerales(Datos);
  const auto p = bytes.rfind("#TRUE#");
  bytes.replace(p, 6, "1");
  dir.Crea("DATOS.~CE", bytes);
  Datos = DatosPorDefecto(0);
  ASSERT_EQ(ArchivoObra("datos.~ce", "L", ResultadoArch), ResultadoArchivo::Cargado);
  Abre(1);
  f()("TextDia", 1).UsuarioEscribe("30");
  Acepta();
  ASSERT_FALSE(f().Cargado());
  EXPECT_FLOAT_EQ(EscalonesCarga[5], 12.6f);
  EXPECT_TRUE(VerEstrRehabHA);
  // Time factors of the stage days 0, 30, 90, 180: 0, 0.7, 1.0, 1.2.
  EXPECT_FLOAT_EQ(EscalonesCarga[7], 0);
  EXPECT_FLOAT_EQ(EscalonesCarga[8], 0.7f);
  EXPECT_FLOAT_EQ(EscalonesCarga[9], 1.0f);
  EXPECT_FLOAT_EQ(EscalonesCarga[10], 1.2f);
  const std::string escrito = LeeArchivo(*BuscaSinMayusculas(dir.ruta(), "DATOS.~CE"));
  EXPECT_NE(escrito.find("\r\n12.6\r\n"), std::string::npos);
  EXPECT_EQ(escrito.substr(escrito.size() - 8), "#TRUE#\r\n");
}

TEST_F(DatosGenTest, InvalidStoredValuesAreReportedOnceWhenLoading) {
  EscalonesCarga[5] = 60;
  EscalonesCarga[6] = 50;
  TiHorGral = 12;
  Abre(1);
  ASSERT_EQ(Cajas(), 2);
  EXPECT_EQ(rec->registros()[0].texto, Msg(1813) + "TiHorGral");
  EXPECT_EQ(rec->registros()[1].texto, Msg(897) + "\r" + Msg(1810));
  EXPECT_EQ(f()["CmbHorm"].ListIndex(), 3);
  EXPECT_EQ(Fck, 2500);  // HA-25
  Acepta();
  EXPECT_EQ(Cajas(), 2);  // nothing more asked: the defaults pass
  EXPECT_FLOAT_EQ(EscalonesCarga[5], 20);
  EXPECT_FLOAT_EQ(EscalonesCarga[6], 10);
  EXPECT_EQ(TiHorGral, 3);
}

TEST_F(DatosGenTest, AcceptanceRefusesBadInputAndStoresNothing) {
  struct Caso {
    const char* control;
    int indice;
    const char* texto;
    std::string mensaje;
  } casos[] = {
      {"TxtPProP", 1, "-1", Msg(707) + "\r" + Msg(8)},
      {"TxCot", 0, "-0,5", Msg(707) + "\r" + Msg(8)},
      {"TextValor", 2, "-3", Msg(707) + "\r" + Msg(8)},
      {"TextDia", 3, "-1", Msg(707) + "\r" + Msg(8)},
      {"TxtSobrS", 2, "-200", Msg(707) + "\r" + Msg(8)},
      {"TxtCUsoP", 1, "", Msg(1811) + Msg(1) + " 4"},
      {"TxtCUsoS", 2, "", Msg(1811) + Msg(3) + "-2"},
      {"TextDescr", 0, "Ladrillo \"macizo\"", Msg(1812) + "1"},
      {"TextDescr", 1, "Panel \xE2\x89\xA5 5 cm", Msg(1812) + "2"},  // U+2265
      {"TxResFab", -1, "1e300", Msg(1815) + "\r" + Msg(8)},
  };
  const DatosGenerales antes = Datos;
  for (const auto& c : casos) {
    Abre(1);
    rec->Limpia();
    (c.indice < 0 ? f()[c.control] : f()(c.control, c.indice)).UsuarioEscribe(c.texto);
    Acepta();
    ASSERT_EQ(Cajas(), 1) << c.control;
    EXPECT_EQ(rec->registros()[0].texto, c.mensaje);
    EXPECT_TRUE(f().Cargado());
    EXPECT_FALSE(Escrito("DATOS.~CE"));
    EXPECT_FALSE(Escrito("Datos.lCE"));
    EXPECT_EQ(EscribeDatosGenerales(Datos), EscribeDatosGenerales(antes));
  }
}

// Every numeric box the window stores, with the texts a user can type:
// Aceptar either refuses once and writes nothing, or stores a value the box
// admits. Negative and huge values keep their older refusals; the rest of
// what a range forbids is refused naming the box.
TEST_F(DatosGenTest, EveryNumericBoxRefusesOrStoresAnAdmittedValue) {
  const char* valores[] = {"", "abc", "-1", "0", "1e-300", "1e6", "3.5e38", "1e400"};
  std::vector<std::pair<std::string, int>> cajas;
  Abre(1);
  for (const Control* c : f().DeTipo("TextBox"))
    if (c->RangoAdmitido() && c->Visible() && c->Enabled())
      cajas.emplace_back(c->Name(), c->Index());
  ASSERT_GE(cajas.size(), 8u + 1u + 6u + 4u + 4u);
  auto fichero = [&] {
    const auto r = BuscaSinMayusculas(dir.ruta(), "DATOS.~CE");
    return r ? LeeArchivo(*r) : std::string();
  };
  for (const auto& [nombre, i] : cajas)
    for (const char* v : valores) {
      SCOPED_TRACE(nombre + "(" + std::to_string(i) + ") = \"" + v + "\"");
      Abre(1);
      const std::string antes = fichero();
      Control& c = f()(nombre, i);
      rec->Limpia();
      c.UsuarioEscribe(v);
      const auto& r = *c.RangoAdmitido();
      const auto leido = LeeNumeroSiCabe(std::string_view(v));
      const bool admitido = leido && *leido >= r.minimo && *leido <= r.maximo;
      rec->Responde(Boton::Yes);  // the question over the building listing
      Acepta();
      if (admitido) {
        EXPECT_FALSE(f().Cargado());
        continue;
      }
      ASSERT_EQ(Cajas(), 1);
      EXPECT_TRUE(f().Cargado());
      EXPECT_EQ(fichero(), antes);
      if (leido && *leido >= 0 && *leido <= 1e30) {
        EXPECT_NE(rec->registros()[0].texto.find(r.rotulo), std::string::npos)
            << rec->registros()[0].texto;
      }
    }
}

TEST_F(DatosGenTest, NegativeTextInARowThatIsNotStoredDoesNotBlock) {
  ObraNueva = true;
  Abre(1);
  f()("TxtPProP", 5).UsuarioEscribe("-1");  // ground floor of five
  f()("cmbGeom", 0).UsuarioElige(3);         // four floors: row 5 is the spare
  Acepta();
  EXPECT_FALSE(f().Cargado());
  EXPECT_EQ(Nplan, 4);
}

TEST_F(DatosGenTest, NewWorkCanOnlyBeLeftByAccepting) {
  ObraNueva = true;
  Abre(1);
  EXPECT_FALSE(f()["Cancelar"].Visible());
  EXPECT_TRUE(f()("cmbGeom", 0).Enabled());
  EXPECT_FALSE(f().Descarga());  // the close box
  ASSERT_EQ(Cajas(), 1);
  EXPECT_EQ(rec->registros()[0].texto, Msg(250));
  EXPECT_EQ(rec->registros()[0].titulo, Msg(134));
  f()["Cancelar"].UsuarioPulsa();
  EXPECT_TRUE(f().Cargado());

  f()("cmbGeom", 0).UsuarioElige(2);
  f()("cmbGeom", 1).UsuarioElige(1);
  Acepta();
  EXPECT_EQ(Cajas(), 1);  // no overwrite question: no listing yet
  EXPECT_FALSE(f().Cargado());
  EXPECT_FALSE(ObraNueva);
  EXPECT_EQ(descargas, 1);
  EXPECT_TRUE(Escrito("DATOS.~CE"));
  EXPECT_TRUE(Escrito("Datos.lCE"));
  EXPECT_EQ(Nplan, 3);
  EXPECT_EQ(Nsot, 1);
}

TEST_F(DatosGenTest, ExistingWorkAsksBeforeReplacingTheListing) {
  Abre(1);
  EXPECT_FALSE(f()("cmbGeom", 0).Enabled());
  EXPECT_FALSE(f()("cmbGeom", 1).Enabled());
  Acepta();
  ASSERT_TRUE(Escrito("Datos.lCE"));
  const std::string listado = LeeArchivo(*BuscaSinMayusculas(dir.ruta(), "Datos.lCE"));

  Abre(1);
  f()("TxtSobrP", 2).UsuarioEscribe("350");
  rec->Limpia();
  rec->Responde(Boton::No);
  Acepta();
  ASSERT_EQ(Cajas(), 1);
  EXPECT_EQ(rec->registros()[0].texto, Msg(1347) + "\r" + Msg(1348) + "\r" + Msg(12));
  EXPECT_EQ(rec->registros()[0].botones, Botones::YesNo);
  EXPECT_TRUE(f().Cargado());
  EXPECT_FLOAT_EQ(SobrP[2], 0.2f);

  rec->Responde(Boton::Yes);
  Acepta();
  EXPECT_FALSE(f().Cargado());
  EXPECT_FLOAT_EQ(SobrP[2], 0.35f);
  EXPECT_NE(LeeArchivo(*BuscaSinMayusculas(dir.ruta(), "Datos.lCE")), listado);
  EXPECT_EQ(LeeArchivo(*BuscaSinMayusculas(dir.ruta(), "DATOS.~CE")), EscribeDatosGenerales(Datos));

  // Cancel leaves record and file as they were.
  Abre(1);
  f()("TxtSobrP", 2).UsuarioEscribe("999");
  f()["Cancelar"].UsuarioPulsa();
  EXPECT_FALSE(f().Cargado());
  EXPECT_FLOAT_EQ(SobrP[2], 0.35f);
}

TEST_F(DatosGenTest, FailedSaveKeepsTheRecordAndTheWindow) {
  Abre(1);
  CarpetaObra = dir / "borrada";  // the work folder went away meanwhile
  f()("TxtSobrP", 2).UsuarioEscribe("350");
  Acepta();
  EXPECT_TRUE(f().Cargado());
  EXPECT_FLOAT_EQ(SobrP[2], 0.2f);
  EXPECT_EQ(rec->registros().back().texto, Msg(1814));
  EXPECT_EQ(f()("TxtSobrP", 2).Text(), "350");
}

TEST_F(DatosGenTest, UseCategoryKeyFilter) {
  Abre(1);
  struct Caso {
    const char* control;
    int indice;
    const char* tecla;
    const char* queda;
  } casos[] = {
      {"TxtCUsoP", 1, "b", "B"}, {"TxtCUsoP", 1, "h", "A"}, {"TxtCUsoS", 1, "h", "A"},
      {"TxtCUsoS", 1, "g", "G"}, {"TxtCUsoP", 0, "3", "A"}, {"TxtCUsoP", 2, "cd", "D"},
  };
  for (const auto& c : casos) {
    Control& caja = f()(c.control, c.indice);
    caja.UsuarioTeclea(c.tecla);
    EXPECT_EQ(caja.Text(), c.queda) << c.control << " " << c.tecla;
  }
  f()("TxtCUsoP", 1).UsuarioKeyPress(8);
  EXPECT_EQ(f()("TxtCUsoP", 1).Text(), "");
}

TEST_F(DatosGenTest, CopyButtonsCopyTheFirstRowOfTheirBlock) {
  Abre(1);  // 5 floors, 2 basements
  f()("TxtPProP", 1).UsuarioEscribe("111");
  f()("TxtCUsoP", 1).UsuarioEscribe("C");
  f()("TxCot", 0).UsuarioEscribe("3,10");
  f()("AsignaC", 0).UsuarioPulsa();
  for (int i = 2; i <= 5; ++i) {
    EXPECT_EQ(f()("TxtPProP", i).Text(), "111");
    EXPECT_EQ(f()("TxtCUsoP", i).Text(), "C");
    EXPECT_EQ(f()("TxCot", i - 1).Text(), "3,10");
  }
  EXPECT_EQ(f()("TxtPProP", 0).Text(), " 250");  // the roof is not a floor
  EXPECT_EQ(f()("TxCot", 5).Text(), "2,60");      // basement storeys untouched

  f()("TxtSobrS", 1).UsuarioEscribe("500");
  f()("TxCot", 5).UsuarioEscribe("3,50");
  f()("AsignaC", 1).UsuarioPulsa();
  EXPECT_EQ(f()("TxtSobrS", 2).Text(), "500");
  EXPECT_EQ(f()("TxCot", 6).Text(), "3,50");
}

TEST_F(DatosGenTest, EnclosureTotal) {
  // Layers 20 + 144 + 20 + 5 + 96 + 20 = 305 kg/m2; the stored total 285.
  Abre(1);
  EXPECT_EQ(f()["TextTotal"].Text(), " 285");
  f()("TextValor", 0).UsuarioEscribe("30");
  EXPECT_EQ(f()["TextTotal"].Text(), "315");
  // SI: the rescaled layers recompute it: 3.05 kN/m2, with the work's
  // separator: 0.20 + 1.44 + 0.20 + 0.05 + 0.96 + 0.20 = 3.05 -> "3,05".
  Abre(0);
  EXPECT_EQ(f()["TextTotal"].Text(), "3,05");
}

TEST_F(DatosGenTest, CodeEditionAndFamilyFlags) {
  EHE = 1998;
  VerEstrFabrica = false;
  VerEstrHormigon = false;
  Abre(1);
  EXPECT_TRUE(f()["CmbControl"].Visible());
  EXPECT_FALSE(f()["CmbCem"].Visible());
  EXPECT_FALSE(f()["TxResFab"].Enabled());
  EXPECT_TRUE(f()["TxCoefMin"].Enabled());
  EXPECT_FALSE(f()["CmbHorm"].Enabled());
  EXPECT_TRUE(f()["CmbCem"].Enabled());
  EXPECT_EQ(f()("Label15", 1).ForeColor(), 0x628869u);  // RGB(105, 136, 98)
  EXPECT_EQ(f()("Label15", 0).ForeColor(), 0x3E5B48u);  // RGB(72, 91, 62)
  // No masonry dialog installed here: the button stays disabled, untipped.
  EXPECT_FALSE(f()["cmdFabr"].Enabled());
  EXPECT_TRUE(f()["cmdFabr"].ToolTipText().empty());
  Acepta();
  EXPECT_FALSE(VerEstrFabrica);
  EXPECT_FALSE(VerEstrHormigon);
  EXPECT_TRUE(VerEstrAcero);
}

// The masonry dialog is the shell's to open: the window calls the hook
// installed there, takes the values handed back, and closes an open dialog
// before it accepts or cancels, so that the dialog never outlives it.
TEST_F(DatosGenTest, MasonryButtonOpensThroughTheHookAndTakesTheHandBack) {
  std::vector<std::string> llamadas;
  DatosGen* abierta = nullptr;
  const AbridorFabrica antes = InstalaAbridorFabrica(
      {[&](DatosGen& d) {
         llamadas.push_back("abre");
         abierta = &d;
       },
       [&] {
         llamadas.push_back("cierra");
         // Closing by the close box hands the values back.
         if (abierta)
           abierta->RecibeFabrica({{"TxResFab", -1, "47,66", std::nullopt},
                                   {"TxtDensFabr", -1, "2600", std::nullopt},
                                   {"cmbCatControl", -1, "", 1},
                                   {"cmbCatEjec", -1, "", 2},
                                   {"TxCoefMin", -1, "3,00", std::nullopt}});
         abierta = nullptr;
       }});
  Abre(1);
  EXPECT_TRUE(f()["cmdFabr"].Enabled());
  EXPECT_TRUE(f()["cmdFabr"].ToolTipText().empty());
  f()["cmdFabr"].UsuarioPulsa();
  EXPECT_EQ(abierta, w.get());
  // Accepting closes the dialog first: its values are what is stored
  // (47.66 kg/cm2 is stored as 476.6 t/m2).
  Acepta();
  EXPECT_EQ(llamadas, (std::vector<std::string>{"abre", "cierra", "cierra"}));
  EXPECT_FLOAT_EQ(TiResFabGral, 476.6f);
  EXPECT_FLOAT_EQ(TiDensFabr, 2600);
  EXPECT_EQ(TiCatFabr, 1);
  EXPECT_EQ(TiCatEjec, 2);
  EXPECT_FLOAT_EQ(TiCoefMinF, 3.0f);

  // Cancelling closes it too.
  llamadas.clear();
  Abre(1);
  f()["cmdFabr"].UsuarioPulsa();
  f()["Cancelar"].UsuarioPulsa();
  EXPECT_EQ(llamadas, (std::vector<std::string>{"abre", "cierra", "cierra"}));
  InstalaAbridorFabrica(antes);
}

TEST_F(DatosGenTest, UseCategoryTableReplacesItsMessages) {
  Abre(1);
  const std::string antes = Msg(1040);
  Msg(1040) = "otro idioma";
  f()["cmdCatUso"].UsuarioPulsa();
  EXPECT_EQ(Msg(1040), "  C.- Zonas de acceso al p\xC3\xBA" "blico.");
  ASSERT_EQ(Cajas(), 1);
  EXPECT_EQ(rec->registros()[0].icono, Icono::Pregunta);
  EXPECT_EQ(rec->registros()[0].texto.rfind(
                "DEFINICI\xC3\x93N DE SOBRECARGAS Y COEF. DE SIMULTANEIDAD\r\nCATEGOR", 0),
            0u);
  Msg(1040) = antes;
}

TEST_F(DatosGenTest, LoadingResetsTheModulusFactors) {
  CoefArido = 1.1f;
  CoefBeta = 1.09f;
  Abre(1);
  EXPECT_EQ(CoefArido, 1);
  EXPECT_EQ(CoefBeta, 1);
}

TEST_F(DatosGenTest, LanguagePackSectionsApplyToTheirEnd) {
  Abre(1);
  EXPECT_EQ(CargaIdiomaForm(f(), false), 0);
  EXPECT_EQ(f()["FrEsc"].Caption(), "Escalones de carga");
  frmHormigon h;
  EXPECT_EQ(CargaIdiomaForm(h.Modelo(), false), 0);
  EXPECT_EQ(h.Modelo()["CmdSalir"].Caption(), "SALIR");
}

// --- the listing ---

TEST_F(DatosGenTest, ListingLevelLines) {
  Nplan = 3;
  Nsot = 2;
  Abre(1);
  IniciaRtf(1);
  const std::string u = "  " + UnidCargaSup;
  const std::string planta = "300 / 140 / 200 / 100" + u + " / A /  2,90 m.";
  const std::string sotano = "300 / 100 / 400 / 0" + u + " / E /  2,90 m.";
  const std::vector<std::string> esperadas = {
      LineaRtf("Tit3", Msg(258)),
      LineaRtf("Tex1", Msg(259), "250 / 200 / 100 / 40" + u + " / G"),
      LineaRtf("Tex1", Msg(260) + " 2", planta),
      LineaRtf("Tex1", Msg(260) + " 1", planta),
      LineaRtf("Tex1", Msg(261), planta),
      LineaRtf("Tex1", Msg(3) + "-1", sotano),
      LineaRtf("Tex1", Msg(3) + "-2", sotano),
      LineaRtf("Tit3", Msg(886)),
  };
  const auto l = w->ListadoDatos().lineas();
  ASSERT_GE(l.size(), 16u);
  EXPECT_EQ(l[0], LineaRtf("Cabe"));
  EXPECT_EQ(l[4], LineaRtf("Tex1", Msg(253), Msg(254)));
  for (size_t i = 0; i < esperadas.size(); ++i) EXPECT_EQ(l[7 + i], esperadas[i]) << i;
  EXPECT_EQ(l.back(), LineaRtf("FinD"));
}

TEST_F(DatosGenTest, ListingOfOneFloorAndSiUnits) {
  Datos = DatosPorDefecto(0);
  Nplan = 1;
  Nsot = 0;
  Abre(0);
  IniciaRtf(0);
  const auto l = w->ListadoDatos().lineas();
  EXPECT_EQ(l[4], LineaRtf("Tex1", Msg(253), Msg(255)));
  EXPECT_EQ(l[7], LineaRtf("Tit3", Msg(258)));
  // 0.2 t/m2 live load x 10 = 2 kN/m2, two decimals with the user's comma.
  const std::string u = "  " + UnidCargaSup;
  EXPECT_EQ(l[9], LineaRtf("Tex1", Msg(261), "3,00 / 1,40 / 2,00 / 1,00" + u + " / A /  2,90 m."));
  EXPECT_EQ(l[10], LineaRtf("Tit3", Msg(886)));  // two level lines only
  // Masonry 6.86 N/mm2 and the soil stress print with two decimals, as the
  // wall listings print the masonry's strength.
  bool fabrica = false, terreno = false;
  for (const auto& x : l) {
    fabrica |= x == LineaRtf("Tex1", Msg(274), "6,86 " + UnidTension);
    terreno |= x == LineaRtf("Tex1", Msg(263), "0,25 " + UnidTension);
  }
  EXPECT_TRUE(fabrica);
  EXPECT_TRUE(terreno);
}

}  // namespace
}  // namespace zv
