// The slope window on the model: presets, the sketch following the angle,
// the stratum and surcharge marks, the refusals before anything is written,
// the worked slopes through the window, the saved slope coming back as
// stored, the headless run, a foreign file and a sweep of every box.
#include "foundations/frm_talud.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "controls/formas_dibujo.h"
#include "core/archivo_obra.h"
#include "core/ejecuta_elemento.h"
#include "core/ficheros.h"
#include "core/interaccion_recorder.h"
#include "core/numeros.h"
#include "foundations/elementos_cimentacion.h"
#include "foundations/tipos_terreno_talud.h"
#include "listing/linea_rtf.h"
#include "tests/support/caja_no_leida.h"
#include "tests/support/obra_prueba.h"

namespace zv::talud {
namespace {

namespace fs = std::filesystem;
using Tipo = Interaccion_Registro::Tipo;

class TaludFrmTest : public ::testing::Test {
 protected:
  void SetUp() override { IniciaRtf(1); }
  void TearDown() override { EXPECT_EQ(obra.rec->Cuenta(Tipo::Error), 0); }
  static std::unique_ptr<FrmTalud> Abre() {
    auto w = std::make_unique<FrmTalud>();
    w->Abre();
    return w;
  }
  static int PieX(Formulario& f) { return f("LineT", 0).Left() + f("LineT", 0).Width(); }
  std::string Listado(const std::string& titulo = "Talud 01") {
    return (fs::path(obra.dir.ruta()) / (titulo + ".lZT")).string();
  }

  prueba::ObraDePrueba obra{{.sep_decimal = ".", .mensajes_marcados = true}};
};

// The presets as the soil table gives them (density kg/m3, cohesion t/m2
// and kN/m2, angle).
TEST(TaludTipos, ElevenRowsOfTheSoilTable) {
  struct Fila {
    const char* nombre;
    int densidad;
    double ct, csi;
    int angulo;
  };
  const Fila esperado[kTiposTerrenoTalud] = {
      {"Definir datos...", 0, 0, 0, 0},       {"Arena", 1700, 0, 0, 30},
      {"Arena limosa", 1900, 0, 0, 30},        {"Arcilla arenosa blanda", 1700, 2, 20, 20},
      {"Arcilla arenosa dura", 1800, 7.5, 75, 20}, {"Limos", 1800, 2, 20, 25},
      {"Arcillas blandas", 1800, 1.5, 15, 20}, {"Arcillas duras", 2100, 2.5, 25, 20},
      {"Marga r\xC3\xADgida", 2300, 25, 250, 20}, {"Roca meteorizada", 2200, 2, 20, 40},
      {"Roca sana", 2600, 8, 80, 40},
  };
  for (int i = 0; i < kTiposTerrenoTalud; ++i) {
    const TipoTerrenoTalud& t = TiposTerrenoTalud()[static_cast<size_t>(i)];
    const Fila& e = esperado[i];
    EXPECT_EQ(std::string(t.nombre), e.nombre);
    EXPECT_EQ(t.densidad, e.densidad) << i;
    EXPECT_EQ(t.cohesion_tecnica, e.ct) << i;
    EXPECT_EQ(t.cohesion_si, e.csi) << i;
    // One tonne-force is 10 kN.
    EXPECT_EQ(t.cohesion_si, 10 * t.cohesion_tecnica) << i;
    EXPECT_EQ(t.angulo, e.angulo) << i;
  }
  EXPECT_FALSE(TextosTipoTerreno(0, 1));
  EXPECT_FALSE(TextosTipoTerreno(11, 1));
  EXPECT_FALSE(TextosTipoTerreno(-1, 0));
}

TEST_F(TaludFrmTest, OpensWithItsDefaultsAndTheFaceDrawnFromTheAngle) {
  auto w = Abre();
  Formulario& f = *w;
  EXPECT_EQ(f.Caption(), "Taludes");
  EXPECT_EQ(w->Codigo(), "TALU");
  EXPECT_EQ(f["txtTitulo"].Text(), "Talud 01");
  EXPECT_EQ(f("TxCotaTalud", 0).Text(), "220");
  EXPECT_EQ(f("TxCotaTalud", 1).Text(), "120");
  EXPECT_EQ(f("TxCotaTalud", 2).Text(), "45");
  EXPECT_EQ(f["TxtDensidad"].Text(), "1800");
  EXPECT_EQ(f["TxtAngulo"].Text(), "30");
  EXPECT_EQ(f("TxtQ", 1).Text(), "1.00");
  EXPECT_EQ(f("TxtQ", 0).Text(), ".5");
  EXPECT_EQ(f["CmbTalud"].ListIndex(), 0);
  EXPECT_EQ(f["CmbTalud"].ListCount(), 11);
  EXPECT_EQ(f["chkEstrato"].Value(), 1);
  EXPECT_EQ(f("optDrenaje", 0).Value(), 1);
  // 4965 - 1410 / tan 45 = 3555.
  EXPECT_EQ(PieX(f), 3555);
  EXPECT_EQ(f("LineT", 1).Left(), 3555);
  EXPECT_TRUE(f["Shape1"].Visible());
  EXPECT_TRUE(f["Shape2"].Visible());
  EXPECT_FALSE(f["LineV"].Visible());
  EXPECT_FALSE(f["txCuelgue"].Visible());
  EXPECT_EQ(obra.rec->registros().size(), 0u);
}

TEST_F(TaludFrmTest, PresetsWriteTheirRowInTheUnitsOfTheWork) {
  {
    auto w = Abre();
    Formulario& f = *w;
    f["CmbTalud"].UsuarioElige(10);  // "Roca sana", technical
    EXPECT_EQ(f["TxtDensidad"].Text(), "2600");
    EXPECT_EQ(f("TxtQ", 1).Text(), "8");
    EXPECT_EQ(f["TxtAngulo"].Text(), "40");
    f["TxtDensidad"].UsuarioEscribe("1950");
    f["CmbTalud"].UsuarioElige(0);  // "Definir datos..." changes nothing
    EXPECT_EQ(f["TxtDensidad"].Text(), "1950");
    EXPECT_EQ(f("TxtQ", 1).Text(), "8");
    EXPECT_EQ(f["TxtAngulo"].Text(), "40");
    f["CmbTalud"].UsuarioElige(1);  // "Arena": no cohesion
    EXPECT_EQ(f("TxtQ", 1).Text(), "0");
  }
  {
    prueba::Restaura<std::int16_t> si(SistemaUnidades, 0);
    auto w = Abre();
    Formulario& f = *w;
    EXPECT_EQ(f("lbSI", 1).Visible(), true);
    // The defaults in kN/m2: 1 t/m2 and 0.5 t/m2 are 10 and 5, and the
    // slope is the technical one: 0.84.
    EXPECT_EQ(f("TxtQ", 1).Text(), "10");
    EXPECT_EQ(f("TxtQ", 0).Text(), "5");
    ASSERT_TRUE(w->Calcula());
    EXPECT_EQ(f("TxtRes1", 0).Text(), "0.84");
    f["CmbTalud"].UsuarioElige(10);
    EXPECT_EQ(f["TxtDensidad"].Text(), "2600");
    EXPECT_EQ(f("TxtQ", 1).Text(), "80");
    EXPECT_EQ(f["TxtAngulo"].Text(), "40");
  }
  {
    prueba::Restaura<std::string> coma(SepDecimal, ",");
    auto w = Abre();
    Formulario& f = *w;
    f["CmbTalud"].UsuarioElige(4);  // "Arcilla arenosa dura"
    EXPECT_EQ(f("TxtQ", 1).Text(), "7,5");
    EXPECT_EQ(f["TxtDensidad"].Text(), "1800");
    EXPECT_EQ(f["TxtAngulo"].Text(), "20");
  }
}

TEST_F(TaludFrmTest, TheFaceFollowsTheAngle) {
  struct Caso {
    const char* angulo;
    int pie;  // toe abscissa afterwards
    int cajas;
  };
  // From the 45-degree face (toe 3555): 90 vertical at the crest; 10 would
  // be 4965 - 1410 / tan 10 = -3032, clamped to 585; 60 gives
  // 4965 - 1410 / 1.7321 = 4150.9; 0, a non-number and 95 keep the drawing,
  // 95 with the message.
  const Caso casos[] = {{"90", 4965, 0}, {"10", 585, 0}, {"60", 4151, 0},
                        {"0", 3555, 0},  {"abc", 3555, 0}, {"95", 3555, 1}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.angulo);
    auto w = Abre();
    Formulario& f = *w;
    obra.rec->Limpia();
    f("TxCotaTalud", 2).UsuarioEscribe(c.angulo);
    EXPECT_EQ(PieX(f), c.pie);
    EXPECT_EQ(f("LineT", 1).Left(), c.pie);
    // The crest stays.
    EXPECT_EQ(f("LineT", 1).Left() + f("LineT", 1).Width(), 4965);
    EXPECT_EQ(f("LineT", 1).Top() + f("LineT", 1).Height(), 855);
    EXPECT_EQ(obra.rec->registros().size(), static_cast<size_t>(c.cajas));
    if (c.cajas) {
      EXPECT_EQ(obra.rec->registros()[0].texto, "#1139\r#8");
      EXPECT_EQ(obra.rec->registros()[0].titulo, "#9");
    }
  }
  EXPECT_EQ(AbscisaPieTalud(45, 585, 2265, 4965, 855), 3555);
  EXPECT_FALSE(AbscisaPieTalud(-1, 585, 2265, 4965, 855));
  EXPECT_FALSE(AbscisaPieTalud(std::nan(""), 585, 2265, 4965, 855));
}

// The stratum's depth without the stratum and the boxes no rule reads are
// no input: whatever a stored slope or an earlier option left there, never
// a refusal, never a result.
TEST_F(TaludFrmTest, EveryBoxTheOptionsLeaveOutIsNeverRefusedNorRead) {
  for (bool sin_estrato : {false, true})
    for (int drenaje : {0, 1}) {
      SCOPED_TRACE(testing::Message() << "no stratum " << sin_estrato << ", drainage " << drenaje);
      prueba::CajasNoLeidasNoCambianNada<FrmTalud>(
          [] { return Abre(); },
          [&](FrmTalud& f) {
            f["txtTitulo"].FijaText("oculta");
            if (sin_estrato) f["chkEstrato"].UsuarioPulsa();
            f("optDrenaje", drenaje).UsuarioPulsa();
          },
          *obra.rec);
    }
}

TEST_F(TaludFrmTest, SurchargeHatchAndStratumFollowTheirBoxes) {
  auto w = Abre();
  Formulario& f = *w;
  f("TxtQ", 0).UsuarioEscribe("0");
  EXPECT_FALSE(f["Shape2"].Visible());
  f("TxtQ", 0).UsuarioEscribe("-1");
  EXPECT_TRUE(f["Shape2"].Visible());
  // Changing the cohesion reads the surcharge box too.
  f("TxtQ", 0).FijaText("0");
  f("TxtQ", 1).UsuarioEscribe("2");
  EXPECT_FALSE(f["Shape2"].Visible());
  f("TxtQ", 0).UsuarioEscribe(".5");

  const std::vector<std::pair<const char*, int>> estrato{
      {"Shape1", -1}, {"LineEstrato", -1}, {"TxCotaTalud", 1}, {"Line5", -1}, {"Line6", -1}};
  const int alto_cota = f["Line1"].Height();
  f["chkEstrato"].UsuarioPulsa();
  EXPECT_EQ(f["chkEstrato"].Value(), 0);
  for (const auto& [n, i] : estrato) EXPECT_FALSE(f(n, i).Visible()) << n;
  f["chkEstrato"].UsuarioPulsa();
  for (const auto& [n, i] : estrato) EXPECT_TRUE(f(n, i).Visible()) << n;
  EXPECT_EQ(f["Line1"].Height(), alto_cota);

  // The hatches: the stratum's diagonal cross and the surcharge's vertical
  // lines, grey, over no fill.
  std::vector<int> tramas;
  for (const Primitiva& p : PrimitivasDeFormas(f, "Picture2"))
    if (p.tipo == Primitiva::Rectangulo) {
      tramas.push_back(p.FillStyle);
      EXPECT_FALSE(p.con_relleno);
      EXPECT_EQ(p.borde, 0x808080u);
    }
  EXPECT_EQ(tramas, (std::vector<int>{7, 3}));
}

TEST_F(TaludFrmTest, RefusalsNameTheDatumAndWriteNothing) {
  struct Caso {
    const char* nombre;
    int indice;
    const char* valor;
    bool estrato, drenado;
    const char* dato;  // the refusal's datum line, "" passes
  };
  const Caso casos[] = {
      {"TxCotaTalud", 0, "9", true, false, "Altura del talud"},
      {"TxCotaTalud", 0, "0", true, false, "Altura del talud"},
      {"TxCotaTalud", 0, "10", true, false, ""},
      {"TxCotaTalud", 2, "0.5", true, false, "Angulo talud"},
      {"TxCotaTalud", 2, "90.5", true, false, "Angulo talud"},
      {"TxCotaTalud", 2, "1", true, false, ""},
      {"TxCotaTalud", 2, "90", true, false, ""},
      {"TxCotaTalud", 1, "0", false, false, ""},
      {"TxCotaTalud", 1, "5", true, false, "Profundidad del estrato"},
      {"TxtDensidad", -1, "0", true, false, "Densidad"},
      {"TxtDensidad", -1, "-1800", true, false, "Densidad"},
      {"TxtQ", 1, "-1", true, false, "Cohesi\xC3\xB3n"},
      {"TxtQ", 0, "-0.5", true, false, "Sobrecarga"},
      {"TxtAngulo", -1, "-5", true, true, "Angulo rozamiento interno"},
      {"TxtAngulo", -1, "90", true, true, "Angulo rozamiento interno"},
      {"TxtAngulo", -1, "50", true, true, ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.nombre) + std::to_string(c.indice) + " = " + c.valor);
    fs::remove(Listado());
    auto w = Abre();
    Formulario& f = *w;
    if (!c.estrato) f["chkEstrato"].UsuarioPulsa();
    if (c.drenado) f("optDrenaje", 1).UsuarioPulsa();
    f(c.nombre, c.indice).UsuarioEscribe(c.valor);
    obra.rec->Limpia();
    const bool refusado = *c.dato != 0;
    EXPECT_EQ(w->Calcula(), !refusado);
    EXPECT_EQ(fs::exists(Listado()), !refusado);
    if (refusado) {
      ASSERT_EQ(obra.rec->registros().size(), 1u);
      EXPECT_EQ(obra.rec->registros()[0].texto, "#1273\r\n#1592 " + std::string(c.dato) + "\r\n#8");
      EXPECT_EQ(obra.rec->registros()[0].titulo, "#9");
      EXPECT_EQ(f("TxtRes1", 0).Text(), "");
    } else {
      EXPECT_NE(f("TxtRes1", 0).Text(), "");
    }
  }
  // Beyond what a soil can have, drained: the box's own range (undrained the
  // box is no input: TheUnusedAngleIsNoInputUndrained).
  for (const auto& [valor, drenado] : {std::pair{"51", true}}) {
    SCOPED_TRACE(valor);
    fs::remove(Listado());
    auto w = Abre();
    Formulario& f = *w;
    if (drenado) f("optDrenaje", 1).UsuarioPulsa();
    f["TxtAngulo"].UsuarioEscribe(valor);
    obra.rec->Limpia();
    EXPECT_FALSE(w->Calcula());
    ASSERT_EQ(obra.rec->registros().size(), 1u);
    EXPECT_EQ(obra.rec->registros()[0].texto, "#1940Angulo rozamiento interno\r#19410#194250\r#1995");
    EXPECT_FALSE(fs::exists(Listado()));
  }
}

TEST_F(TaludFrmTest, WorkedSlopesThroughTheWindow) {
  auto w = Abre();
  Formulario& f = *w;
  obra.rec->Limpia();
  // Undrained: D = 3.4/2.2 = 1.545, column 4: 5.6 / 6.69 = 0.84, with the
  // warnings box.
  ASSERT_TRUE(w->Calcula());
  EXPECT_EQ(f("TxtRes1", 0).Text(), "0.84");
  ASSERT_EQ(obra.rec->Cuenta(Tipo::Avisos), 1);
  EXPECT_EQ(obra.rec->registros().back().avisos, std::vector<std::string>{"#1155"});
  EXPECT_NE(LeeArchivo(Listado()).find("#1155"), std::string::npos);
  // Drained 12 degrees, both strength terms over F (calc_talud_test): F =
  // 1.7779, 1.7779/1.5 = 1.19, no warning.
  f("optDrenaje", 1).UsuarioPulsa();
  f["TxtAngulo"].UsuarioEscribe("12");
  obra.rec->Limpia();
  ASSERT_TRUE(w->Calcula());  // the overwrite question answered Yes
  EXPECT_EQ(f("TxtRes1", 0).Text(), "1.19");
  EXPECT_EQ(obra.rec->Cuenta(Tipo::Avisos), 0);
  EXPECT_NE(LeeArchivo(Listado()).find("#84"), std::string::npos);
  // H 500, density 1900, c 2, no surcharge, drained 20, slope 30, no
  // stratum: F = 2.4595 (φd 8.42°, N 11.682), /1.5 = 1.64.
  f("TxCotaTalud", 0).UsuarioEscribe("500");
  f["TxtDensidad"].UsuarioEscribe("1900");
  f("TxtQ", 1).UsuarioEscribe("2");
  f("TxtQ", 0).UsuarioEscribe("0");
  f["TxtAngulo"].UsuarioEscribe("20");
  f("TxCotaTalud", 2).UsuarioEscribe("30");
  f["chkEstrato"].UsuarioPulsa();
  ASSERT_TRUE(w->Calcula());
  EXPECT_EQ(f("TxtRes1", 0).Text(), "1.64");
}

// Undrained, the check takes φ = 0: the angle box is disabled, so an angle
// its range would refuse (a stored −5) is no input and the slope calculates.
// H 220 cm, stratum at 120 cm, 9°, 1800 kg/m3, c 1, q 0.5: He 2.4778, D
// = 3.4/2.2 = 1.545 (column 4), row 2: N 7.65; 7.65/(1.5·1.8·2.4778) = 1.14.
TEST_F(TaludFrmTest, TheUnusedAngleIsNoInputUndrained) {
  auto w = Abre();
  Formulario& f = *w;
  EXPECT_EQ(f("optDrenaje", 0).Value(), 1);
  EXPECT_FALSE(f["TxtAngulo"].Enabled());
  f["TxtAngulo"].FijaText("-5");
  f("TxCotaTalud", 2).UsuarioEscribe("9");
  ASSERT_TRUE(w->Calcula());
  EXPECT_EQ(f("TxtRes1", 0).Text(), "1.14");
  // Drained it is read, and refused.
  f("optDrenaje", 1).UsuarioPulsa();
  EXPECT_TRUE(f["TxtAngulo"].Enabled());
  EXPECT_FALSE(w->Calcula());
  // A stored undrained slope comes back with the box disabled.
  f("optDrenaje", 0).UsuarioPulsa();
  ASSERT_TRUE(w->Calcula());
  auto v = Abre();
  (*v)["List1"].UsuarioElige(0);
  EXPECT_FALSE((*v)["TxtAngulo"].Enabled());
  EXPECT_EQ((*v)["TxtAngulo"].Text(), "-5");
  ASSERT_TRUE(v->Calcula());
  EXPECT_EQ((*v)("TxtRes1", 0).Text(), "1.14");
}

TEST_F(TaludFrmTest, NoToTheQuestionChangesNothingAndTheListingPaneGivesCalculateBack) {
  auto w = Abre();
  Formulario& f = *w;
  ASSERT_TRUE(w->Calcula());
  const std::string listado = LeeArchivo(Listado());
  const std::string datos = LeeArchivo((fs::path(obra.dir.ruta()) / "Talud 01.~ZT").string());
  f("TxCotaTalud", 2).UsuarioEscribe("60");
  obra.rec->Responde(Boton::No);
  EXPECT_FALSE(w->Calcula());
  EXPECT_EQ(f("TxtRes1", 0).Text(), "0.84");
  EXPECT_EQ(LeeArchivo(Listado()), listado);
  EXPECT_EQ(LeeArchivo((fs::path(obra.dir.ruta()) / "Talud 01.~ZT").string()), datos);

  f["Listado1"].UsuarioPulsa();
  EXPECT_FALSE(f["CmdCalcular"].Enabled());
  f["Listado1"].UsuarioPulsa();
  EXPECT_TRUE(f["CmdCalcular"].Enabled());
  EXPECT_TRUE(f["Frm1"].Visible());
}

// Values unlike the defaults, a preset then edited: picked, the window
// holds what was saved (no preset rewrites it), the sketch and the marks
// follow, and Calculate gives the same result.
TEST_F(TaludFrmTest, ASavedSlopeComesBackAsStored) {
  {
    auto w = Abre();
    Formulario& f = *w;
    f["txtTitulo"].UsuarioEscribe("Desmonte");
    f["CmbTalud"].UsuarioElige(10);
    f["TxtDensidad"].UsuarioEscribe("2000");
    f("TxtQ", 1).UsuarioEscribe("3");
    f("optDrenaje", 1).UsuarioPulsa();  // the angle is typed once drained
    f["TxtAngulo"].UsuarioEscribe("22");
    f("TxtQ", 0).UsuarioEscribe("0");
    f("TxCotaTalud", 0).UsuarioEscribe("450");
    f("TxCotaTalud", 2).UsuarioEscribe("60");
    f["chkEstrato"].UsuarioPulsa();
    ASSERT_TRUE(w->Calcula());
    // He 4.5, drained 22, row 12: F = 2.3716 with tan φd = 0.40403/2.3716,
    // φd 9.668°, t = 0.9336, Ns = 0.0664/6.1 + 0.9336/7.2 = 0.14055, N =
    // 7.1148 (columns 5° and 10°), 3·7.1148/(2·4.5) = 2.3716; /1.5 = 1.58.
    EXPECT_EQ(f("TxtRes1", 0).Text(), "1.58");
  }
  auto w = Abre();
  Formulario& f = *w;
  ASSERT_EQ(f["List1"].ListCount(), 1);
  obra.rec->Limpia();
  f["List1"].UsuarioElige(0);
  EXPECT_EQ(obra.rec->registros().size(), 0u);
  EXPECT_EQ(f["CmbTalud"].ListIndex(), 10);
  EXPECT_EQ(f["TxtDensidad"].Text(), "2000");
  EXPECT_EQ(f("TxtQ", 1).Text(), "3");
  EXPECT_EQ(f["TxtAngulo"].Text(), "22");
  EXPECT_EQ(f("TxCotaTalud", 0).Text(), "450");
  EXPECT_EQ(f["chkEstrato"].Value(), 0);
  EXPECT_EQ(f("optDrenaje", 1).Value(), 1);
  EXPECT_FALSE(f["Shape1"].Visible());
  EXPECT_FALSE(f("TxCotaTalud", 1).Visible());
  EXPECT_FALSE(f["Shape2"].Visible());
  EXPECT_EQ(PieX(f), 4151);
  EXPECT_EQ(f("TxtRes1", 0).Text(), "1.58");
  EXPECT_FALSE(f["RichTextBox1"].Text().empty());
  const std::string datos = LeeArchivo((fs::path(obra.dir.ruta()) / "Desmonte.~ZT").string());
  for (const char* n : {"txCuelgue [TextBox]\t.Text\t\r\n", "TxCercos [TextBox]\t.Text\t\r\n",
                        "CmbTalud [ComboBox]\t.ListIndex\t10\r\n", "optDrenaje(1) [OptionButton]\t.Value\t"})
    EXPECT_NE(datos.find(n), std::string::npos) << n;
  EXPECT_EQ(datos.find("List1"), std::string::npos);
  ASSERT_TRUE(w->Calcula());
  EXPECT_EQ(f("TxtRes1", 0).Text(), "1.58");
}

TEST_F(TaludFrmTest, HeadlessRunWritesTheSameListing) {
  std::string texto;
  ASSERT_EQ(ArchivoObra("DATOS.~CE", "G", texto), ResultadoArchivo::Cargado);
  {
    auto w = Abre();
    Formulario& f = *w;
    f["CmbTalud"].UsuarioElige(5);
    f("optDrenaje", 1).UsuarioPulsa();
    f("TxCotaTalud", 2).UsuarioEscribe("35");
    ASSERT_TRUE(w->Calcula());
  }
  const std::string original = LeeArchivo(Listado());
  ASSERT_FALSE(original.empty());
  fs::remove(Listado());
  const EjecucionElemento r = EjecutaElemento(ElementosCimentacion(), obra.dir.ruta(), "Talud 01");
  ASSERT_TRUE(r.calculado);
  EXPECT_EQ(LeeArchivo(r.listado), original);
}

// A foreign file: a title that names another folder, a preset beyond the
// list and text in the angle box. It loads with the loader's one warning,
// draws nothing from the angle and is refused at Calculate for its title.
TEST_F(TaludFrmTest, AForeignFileLoadsWithOneWarningAndIsRefused) {
  {
    auto w = Abre();
    ASSERT_TRUE(w->Calcula());
  }
  const std::string ruta = (fs::path(obra.dir.ruta()) / "Talud 01.~ZT").string();
  std::string t = LeeArchivo(ruta);
  for (const auto& [de, a] : std::vector<std::pair<std::string, std::string>>{
           {"txtTitulo [TextBox]\t.Text\tTalud 01", "txtTitulo [TextBox]\t.Text\t../x"},
           {"CmbTalud [ComboBox]\t.ListIndex\t0", "CmbTalud [ComboBox]\t.ListIndex\t40"},
           {"TxCotaTalud(2) [TextBox]\t.Text\t45", "TxCotaTalud(2) [TextBox]\t.Text\tabc"}}) {
    const auto p = t.find(de);
    ASSERT_NE(p, std::string::npos) << de;
    t.replace(p, de.size(), a);
  }
  EscribeArchivoAtomico(ruta, t);
  auto w = Abre();
  Formulario& f = *w;
  f("TxCotaTalud", 2).UsuarioEscribe("60");
  obra.rec->Limpia();
  f["List1"].UsuarioElige(0);
  EXPECT_EQ(obra.rec->registros().size(), 1u);  // the loader's
  EXPECT_EQ(f["txtTitulo"].Text(), "../x");
  EXPECT_EQ(f("TxCotaTalud", 2).Text(), "abc");
  EXPECT_EQ(PieX(f), 4151);
  EXPECT_EQ(f["TxtDensidad"].Text(), "1800");
  obra.rec->Limpia();
  EXPECT_FALSE(w->Calcula());
  EXPECT_EQ(obra.rec->registros().size(), 1u);
  EXPECT_FALSE(fs::exists(Listado("x")));
}

// Any text in any box, in either drainage: finite results or a refusal,
// never a run-time error.
TEST_F(TaludFrmTest, EveryNumberBoxGivesFiniteResultsOrARefusal) {
  auto w = Abre();
  Formulario& f = *w;
  std::vector<Control*> cajas;
  for (const auto& c : f.Controles())
    if (c->RangoAdmitido()) cajas.push_back(c.get());
  ASSERT_EQ(cajas.size(), 7u);
  for (int drenaje : {0, 1})
    for (Control* c : cajas)
      for (const char* v : {"-1e300", "1e300", "1e400", "nan", "inf", "-0.001", "0", "abc", "1e-30", "1e-300",
                            "99999", "89.999"}) {
        SCOPED_TRACE(std::to_string(drenaje) + " " + c->NombreCompleto() + " = " + v);
        f("optDrenaje", drenaje).UsuarioPulsa();
        const std::string antes = c->Text();
        c->FijaText(v);
        obra.rec->Limpia();
        if (w->Calcula()) {
          const std::string r = f("TxtRes1", 0).Text();
          EXPECT_TRUE(std::isfinite(LeeNumero(std::string_view(r)))) << r;
          EXPECT_EQ(r.find("nan"), std::string::npos);
          EXPECT_EQ(r.find("inf"), std::string::npos);
        } else {
          EXPECT_EQ(obra.rec->Cuenta(Tipo::MsgBox), 1);
        }
        c->FijaText(antes);
      }
}

}  // namespace
}  // namespace zv::talud
