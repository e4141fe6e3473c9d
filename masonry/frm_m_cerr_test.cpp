// The enclosure wall window on the model: opening on the roof with the
// work's masonry, the floors' proposals in both unit systems, the refusals
// before anything is written, the hand panel of the check's tests through
// the window, the saved panel coming back as stored, a wall saved before
// the list had the storey under the roof keeping its storey, the headless
// runner and a sweep of extreme values.
#include "masonry/frm_m_cerr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "core/archivo_obra.h"
#include "core/datos_generales.h"
#include "core/ejecuta_elemento.h"
#include "core/ficheros.h"
#include "core/interaccion_recorder.h"
#include "core/numeros.h"
#include "listing/linea_rtf.h"
#include "masonry/elementos_fabrica.h"
#include "masonry/frm_fabrica.h"
#include "tests/support/barrido_cajas.h"
#include "tests/support/no_finito.h"
#include "tests/support/caja_no_leida.h"
#include "tests/support/obra_prueba.h"
#include "tests/support/pack_espanol.h"

namespace zv {
namespace {

namespace fs = std::filesystem;

class FrmMCerrTest : public ::testing::Test {
 protected:
  void SetUp() override {
    IniciaRtf(1);
    Nplan = 3;
    Nsot = 2;
    for (auto& a : Alturas) a = 2.80f;
    Alturas[1] = 3.10f;
    Alturas[4] = 3.40f;
  }
  static std::unique_ptr<FrmMCerr> Abre() {
    auto w = std::make_unique<FrmMCerr>();
    w->Abre();
    return w;
  }
  void TearDown() override {
    EXPECT_EQ(obra.rec->Cuenta(Interaccion_Registro::Tipo::Error), 0);
  }
  int Cajas(const std::string& texto) { return obra.CuentaCajas(texto); }
  // A panel 6.00 x 2.60 of thickness t, fxk1 1 / fxk2 2 kg/cm2, gammaM
  // 1.70, crown 0.1 t/m, all edges supported; the pressure as proposed.
  static void PanoApoyado(Formulario& f, const char* t) {
    f("txtCota", 0).UsuarioEscribe("6.00");
    f("txtCota", 1).UsuarioEscribe("2.60");
    f("txtCota", 2).UsuarioEscribe(t);
    f("TxtQ", 0).UsuarioEscribe("1");
    f("TxtQ", 1).UsuarioEscribe("2");
    f["TxCoefMin"].UsuarioEscribe("1.70");
    f("TxtQ", 2).UsuarioEscribe("0.1");
    f("OptCab", 0).UsuarioPulsa();
    f("OptBase", 0).UsuarioPulsa();
  }
  // The hand panel of the check's tests typed in.
  static void PanoMano(Formulario& f) {
    PanoApoyado(f, "0.12");
    f("TxtQ", 3).UsuarioEscribe("0.05");
  }
  fs::path Obra(const std::string& nombre) const { return fs::path(obra.dir.ruta()) / nombre; }

  prueba::ObraDePrueba obra{{.sep_decimal = ".", .mensajes_marcados = true}};
};

// The roof entry: a parapet 1.00 high, fixed at its base and free at its
// top; fxk1 1, fxk2 4 and γM 1.7 from the default masonry (ceramic,
// ordinary mortar: 0.10 and 0.40 N/mm2); no wind calculated for the work:
// the least pressure on any panel, 0.75 kN/m2, 0.08 t/m2.
TEST_F(FrmMCerrTest, OpensOnTheRoofWithTheWorksMasonry) {
  auto w = Abre();
  Formulario& f = *w;
  EXPECT_EQ(f.Caption(), "Cerramientos sometidos a acciones horizontales");
  EXPECT_EQ(w->Codigo(), "MURC");
  EXPECT_EQ(ExtDeForm(f), "MH");
  // The roof, the storey under it, levels 1 and 2, the ground floor and two
  // basements.
  ASSERT_EQ(f["CmbPlanta"].ListCount(), 7);
  EXPECT_EQ(f["CmbPlanta"].List(1), "#2070");
  EXPECT_EQ(f["CmbPlanta"].List(2), "#1 2");
  EXPECT_EQ(f["CmbPlanta"].ListIndex(), 0);
  EXPECT_EQ(f("txtCota", 0).Text(), "6.00");
  EXPECT_EQ(f("txtCota", 1).Text(), "1.00");
  EXPECT_EQ(f("txtCota", 2).Text(), "0.12");
  EXPECT_EQ(f("OptBase", 1).Value(), 1);
  EXPECT_EQ(f("OptCab", 2).Value(), 1);
  EXPECT_EQ(f("OptIzq", 0).Value(), 1);
  EXPECT_EQ(f("OptCalc", 0).Value(), 1);
  EXPECT_EQ(f("TxtQ", 0).Text(), "1");
  EXPECT_EQ(f("TxtQ", 1).Text(), "4");
  EXPECT_EQ(f["TxCoefMin"].Text(), "1.7");
  EXPECT_EQ(f("TxtQ", 2).Text(), "0.1");
  EXPECT_EQ(f("TxtQ", 3).Text(), "0.08");
  EXPECT_EQ(f["TxCatEjec"].Text(), "A");
  EXPECT_EQ(f["CmbFMat"].ListIndex(), 0);
  EXPECT_EQ(f["CmbCatEjec"].List(3), " C");
  // The sketch's edges: the free top dashed, the fixed base thick.
  EXPECT_EQ(f("LnBorde", 0).Prop("BorderStyle"), "2");
  EXPECT_EQ(f("LnBorde", 1).Prop("BorderWidth"), "5");
  EXPECT_EQ(f("LnBorde", 2).Prop("BorderWidth"), "1");
}

// Each floor proposes the storey below it less 0.30 and the local wind
// pressure at its top (kN/m2: ÷10 in a technical work), never touching the
// edges; a storey above the ground with no wind stored the least pressure
// on any panel, 0.75 kN/m2 ("0.08" / "0.75"); the ground floor and the
// basements, below the ground, 0.5 kN/m2, written as "0.05" / "0.5"; the
// lowest basement has no storey below and keeps the
// height. A work that stored only the envelope (calculated before the
// wind's zone was kept) takes qb·ce as the envelope over 0.7, the least
// global coefficient, times the local |cpe| of the panel's area L·h (DB
// SE-AE annex D, zone A: 1.4 - 0.2 log10 A between 1 and 10 m2):
//   parapet L 6 x h 1.00 = 6 m2: 1.4 - 0.2 x 0.77815 = 1.24437; roof 1.2/0.7
//   x 1.24437 = 2.13321 kN/m2, proposed 2.14 (0.22 t/m2);
//   level 1, 6 x 2.80 = 16.8 m2: 1.2; 0.9/0.7 x 1.2 = 1.54286, proposed 1.55
//   (0.154286 t/m2: 0.16).
TEST_F(FrmMCerrTest, FloorsProposeHeightAndPressureInBothUnitSystems) {
  PresVientoP[2] = 0.9f;  // two storeys above the ground: entry 1
  PresVientoP[3] = 1.2f;  // the roof level
  for (int unidades : {1, 0}) {
    SCOPED_TRACE(unidades);
    SistemaUnidades = static_cast<std::int16_t>(unidades);
    const bool tec = unidades == 1;
    auto w = Abre();
    Formulario& f = *w;
    // Two decimals, rounded up: never below the code's pressure.
    EXPECT_EQ(f("TxtQ", 3).Text(), tec ? "0.22" : "2.14");
    f("OptCab", 1).UsuarioPulsa();
    f("OptIzq", 1).UsuarioPulsa();
    f["CmbPlanta"].UsuarioElige(2);  // level 1
    EXPECT_EQ(f("txtCota", 1).Text(), "2.80");  // 3.10 − 0.30
    EXPECT_EQ(f("TxtQ", 3).Text(), tec ? "0.16" : "1.55");
    EXPECT_EQ(f("OptCab", 1).Value(), 1);
    EXPECT_EQ(f("OptBase", 1).Value(), 1);
    EXPECT_EQ(f("OptIzq", 1).Value(), 1);
    f["CmbPlanta"].UsuarioElige(3);  // level 2: nothing stored
    EXPECT_EQ(f("txtCota", 1).Text(), "2.50");
    EXPECT_EQ(f("TxtQ", 3).Text(), tec ? "0.08" : "0.75");
    f["CmbPlanta"].UsuarioElige(4);  // the ground floor
    EXPECT_EQ(f("TxtQ", 3).Text(), tec ? "0.05" : "0.5");
    f["CmbPlanta"].UsuarioElige(5);  // basement −1
    EXPECT_EQ(f("txtCota", 1).Text(), "3.10");  // 3.40 − 0.30
    EXPECT_EQ(f("TxtQ", 3).Text(), tec ? "0.05" : "0.5");
    f("txtCota", 1).UsuarioEscribe("2.22");
    f["CmbPlanta"].UsuarioElige(6);  // the lowest basement
    EXPECT_EQ(f("txtCota", 1).Text(), "2.22");
    EXPECT_EQ(f("TxtQ", 3).Text(), tec ? "0.05" : "0.5");
    f["CmbPlanta"].UsuarioElige(0);
    EXPECT_EQ(f("txtCota", 1).Text(), "1.00");
    EXPECT_EQ(f("OptCab", 2).Value(), 1);
    EXPECT_EQ(f("TxtQ", 3).Text(), tec ? "0.22" : "2.14");
  }
  // A new length or height proposes the pressure of the new area, until
  // the user types one: level 1, L 6 x h 0.65 = 3.9 m2, |cpe| = 1.4 - 0.2 x
  // log10 3.9 = 1.4 - 0.11821 = 1.28179; 0.9/0.7 x 1.28179 = 1.64801 kN/m2
  // (the 16.8 m2 panel's 1.2 gave 1.54286, up to 1.55).
  {
    SistemaUnidades = 0;
    auto v = Abre();
    Formulario& f = *v;
    f["CmbPlanta"].UsuarioElige(2);
    EXPECT_EQ(f("TxtQ", 3).Text(), "1.55");
    f("txtCota", 1).UsuarioEscribe("0.65");
    EXPECT_EQ(f("TxtQ", 3).Text(), "1.65");
    f("txtCota", 1).UsuarioEscribe("2.80");
    EXPECT_EQ(f("TxtQ", 3).Text(), "1.55");
    f("TxtQ", 3).UsuarioEscribe("2.00");
    f("txtCota", 0).UsuarioEscribe("1.50");
    EXPECT_EQ(f("TxtQ", 3).Text(), "2.00");
  }
  // Without a stored roof pressure the SI window opens on 0.75 kN/m2.
  PresVientoP[3] = 0;
  auto w = Abre();
  EXPECT_EQ((*w)("TxtQ", 3).Text(), "0.75");
}

// In a comma work the proposed height and pressure take the comma and the
// zero before it: storey 1 proposes 3.10 - 0.30 = 2.80 and 0.9/0.7 x 1.2 =
// 1.54286, up to 1.55 kN/m2; the ground floor 0.5 kN/m2; the parapet 1.00.
TEST_F(FrmMCerrTest, AStoreyChosenInACommaWorkProposesCommaFigures) {
  prueba::Restaura<std::string> sep(SepDecimal, ",");
  prueba::Restaura<std::int16_t> unidades(SistemaUnidades, 0);
  PresVientoP[2] = 0.9f;
  PresVientoP[3] = 1.2f;
  auto w = Abre();
  Formulario& f = *w;
  f["CmbPlanta"].UsuarioElige(2);
  EXPECT_EQ(f("txtCota", 1).Text(), "2,80");
  EXPECT_EQ(f("TxtQ", 3).Text(), "1,55");
  f["CmbPlanta"].UsuarioElige(4);
  EXPECT_EQ(f("TxtQ", 3).Text(), "0,5");
  f["CmbPlanta"].UsuarioElige(0);
  EXPECT_EQ(f("txtCota", 1).Text(), "1,00");
}

TEST_F(FrmMCerrTest, RefusalsWriteNothing) {
  struct Caso {
    const char* nombre;
    const char* caja;
    int indice;
    const char* valor;
    const char* texto;  // "" passes
  };
  const Caso casos[] = {
      {"L < 0", "txtCota", 0, "-6", "#1870Longitud del paño\r#1995"},
      {"t < 0", "txtCota", 2, "-0.12", "#1870Espesor del muro\r#1995"},
      {"crown load < 0", "TxtQ", 2, "-0.1", "#1870Carga coronación\r#1995"},
      {"L = 0", "txtCota", 0, "0", "#1273\r\n#8"},
      {"h text", "txtCota", 1, "abc", "#1567Altura del paño\r#1995"},
      {"t = 0", "txtCota", 2, "0", "#1273\r\n#8"},
      {"gamma 0", "TxCoefMin", -1, "0", "#1273\r\n#8"},
      {"gamma < 0", "TxCoefMin", -1, "-1.7", "#1273\r\n#8"},
      {"fxk1 No", "TxtQ", 0, "No", "#1520\r\n#8"},
      {"fxk2 0", "TxtQ", 1, "0", "#1520\r\n#8"},
      {"suction", "TxtQ", 3, "-0.05", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    auto w = Abre();
    Formulario& f = *w;
    PanoMano(f);
    f(c.caja, c.indice).UsuarioEscribe(c.valor);
    obra.rec->Limpia();
    const bool hecho = w->Calcula();
    EXPECT_EQ(hecho, std::string(c.texto).empty());
    if (!hecho) {
      ASSERT_EQ(obra.rec->registros().size(), 1u);
      EXPECT_EQ(obra.rec->registros()[0].texto, c.texto);
      EXPECT_FALSE(fs::exists(Obra("Muro cerramiento 01.lMH")));
      EXPECT_FALSE(fs::exists(Obra("Muro cerramiento 01.~MH")));
    } else {
      // Suction: the boxes of +0.05.
      EXPECT_EQ(f["TxtRes1"].Text(), "0.49");
      EXPECT_EQ(f["TxtRes2"].Text(), "0.44");
      EXPECT_EQ(f["TxtRes3"].Text(), "#27");
    }
    for (const auto& e : fs::directory_iterator(obra.dir.ruta())) fs::remove(e.path());
  }
}

// The masonry dialog handing back "No" (a masonry without flexural
// strength: lightweight-aggregate blocks in thin-layer mortar) refuses.
TEST_F(FrmMCerrTest, MasonryWithoutFlexuralStrengthRefuses) {
  auto w = Abre();
  Formulario& f = *w;
  PanoMano(f);
  const MuestraModalFabrica antes = InstalaMuestraModalFabrica([](Formulario& d) {
    d["cmbTipo"].UsuarioElige(4);
    d["cmbMortero"].UsuarioElige(1);
    d.Descarga();
  });
  f["cmdDefRes"].UsuarioPulsa();
  InstalaMuestraModalFabrica(antes);
  EXPECT_EQ(f("TxtQ", 0).Text(), "No");
  obra.rec->Limpia();
  EXPECT_FALSE(w->Calcula());
  EXPECT_EQ(Cajas("#1520"), 1);
  EXPECT_FALSE(fs::exists(Obra("Muro cerramiento 01.lMH")));
}

// The hand panel: plate bending 0.49 / 0.44 "NO" with warnings 1214 and
// 1215; arching 1.79 / 1.30 "SÍ". Saved with a floor whose proposals differ
// from the stored boxes, then picked in a new window after the building's
// heights and pressures changed: every box as stored, the same results.
TEST_F(FrmMCerrTest, HandPanelAndItsReload) {
  {
    auto w = Abre();
    Formulario& f = *w;
    f["CmbPlanta"].UsuarioElige(3);
    PanoMano(f);
    ASSERT_TRUE(w->Calcula());
    EXPECT_EQ(f["TxtRes1"].Text(), "0.49");
    EXPECT_EQ(f["TxtRes2"].Text(), "0.44");
    EXPECT_EQ(f["TxtRes3"].Text(), "#27");
    ASSERT_FALSE(obra.rec->registros().empty());
    // No wind calculated for the work: said after the check's own warnings.
    EXPECT_EQ(obra.rec->registros().back().avisos,
              (std::vector<std::string>{"#1214", "#1215", "#2345"}));
    f("OptCalc", 1).UsuarioPulsa();
    // A typed fk far above the work's: the crushing bound stays clear of the
    // arch's figure, and the reload must bring the typed figure back, not
    // the work's.
    f("TxtQ", 4).UsuarioEscribe("999");
    f["txtTitulo"].UsuarioEscribe("Pano 2");
    ASSERT_TRUE(w->Calcula());
    EXPECT_EQ(f["TxtRes1"].Text(), "1.62");
    EXPECT_EQ(f["TxtRes2"].Text(), "1.62");
    EXPECT_EQ(f["TxtRes3"].Text(), "#28");
  }
  ASSERT_TRUE(fs::exists(Obra("Pano 2.lMH")));
  ASSERT_TRUE(fs::exists(Obra("Pano 2.~MH")));
  Alturas[2] = 3.5f;
  PresVientoP[1] = 0.8f;
  auto v = Abre();
  Formulario& g = *v;
  ASSERT_EQ(g["List1"].ListCount(), 2);
  g["List1"].UsuarioElige(g["List1"].List(0) == "Pano 2" ? 0 : 1);
  EXPECT_EQ(g["CmbPlanta"].ListIndex(), 3);
  EXPECT_EQ(g("txtCota", 1).Text(), "2.60");
  EXPECT_EQ(g("TxtQ", 3).Text(), "0.05");
  EXPECT_EQ(g("OptCab", 0).Value(), 1);
  EXPECT_EQ(g("OptBase", 0).Value(), 1);
  EXPECT_EQ(g("OptCalc", 1).Value(), 1);
  EXPECT_EQ(g("TxtQ", 4).Text(), "999");
  EXPECT_TRUE(g("TxtQ", 4).Enabled());
  EXPECT_EQ(g("LnBorde", 0).Prop("BorderStyle"), "1");
  EXPECT_EQ(g["TxtRes1"].Text(), "1.62");
  ASSERT_TRUE(v->Calcula());
  EXPECT_EQ(g["TxtRes1"].Text(), "1.62");
  EXPECT_EQ(g["TxtRes2"].Text(), "1.62");
  EXPECT_EQ(g["TxtRes3"].Text(), "#28");
}

// Enclosure walls take the local facade pressure (DB SE-AE 3.3.4, annex D).
// Work of 4 storeys of 3.00 m, wind zone C (qb 0.52 kN/m2), roughness II
// (k 0.17, L 0.01 m): the panel under level 1 has its top at 9 m:
// F = 0.17 ln(9/0.01) = 1.15641, ce = F (F + 7 x 0.17) = 2.71340; panel
// 6.00 x 2.70 = 16.2 m2 >= 10: |cpe,10| 1.2; 0.52 x 2.71340 x 1.2 = 1.69316
// kN/m2 = 0.1693 t/m2, "0.17" (the envelope offered 1.044: 0.52 x 2.71340 x
// cp 0.74 at H/B = 12/20 = 0.6). The panel 6.00 x 2.60 x 0.27, fxk1 1, fxk2
// 2 kg/cm2, gammaM 1.70, N 0.1 t/m, four edges held, in plate bending:
// 1.13 / 1.07 "SI" at 0.1044, 0.70 / 0.66 "NO" with both warnings at 0.1693.
TEST_F(FrmMCerrTest, EnclosureTakesTheLocalFacadePressure) {
  Nplan = 4, Nsot = 0;
  for (auto& a : Alturas) a = 3.0f;
  Datos.ZonaVientoObra = 2, Datos.EntornoVientoObra = 1;
  auto w = Abre();
  Formulario& f = *w;
  f["CmbPlanta"].UsuarioElige(2);
  EXPECT_EQ(f("txtCota", 1).Text(), "2.70");
  EXPECT_EQ(f("TxtQ", 3).Text(), "0.17");
  PanoApoyado(f, "0.27");
  f("TxtQ", 3).UsuarioEscribe("0.1044");
  ASSERT_TRUE(w->Calcula());
  EXPECT_EQ(f["TxtRes1"].Text(), "1.13");
  EXPECT_EQ(f["TxtRes2"].Text(), "1.07");
  EXPECT_EQ(f["TxtRes3"].Text(), "#28");
  f("TxtQ", 3).UsuarioEscribe("0.1693");
  obra.rec->Limpia();
  obra.rec->Responde(Boton::Yes);
  ASSERT_TRUE(w->Calcula());
  EXPECT_EQ(f["TxtRes1"].Text(), "0.70");
  EXPECT_EQ(f["TxtRes2"].Text(), "0.66");
  EXPECT_EQ(f["TxtRes3"].Text(), "#27");
  ASSERT_FALSE(obra.rec->registros().empty());
  EXPECT_EQ(obra.rec->registros().back().avisos, (std::vector<std::string>{"#1214", "#1215"}));
  Datos.ZonaVientoObra = Datos.EntornoVientoObra = -1;
}

// A work whose wind was never calculated: a panel above the ground takes the
// least local pressure the code gives any panel (DB SE-AE annex D, zone A
// qb 0.42, roughness V below Z = 10 m: F = 0.24 ln 10 = 0.55262, ce =
// 0.55262 x (0.55262 + 1.68) = 1.23377; |cpe,1| 1.4: 0.42 x 1.23377 x 1.4 =
// 0.7254, taken as 0.75 kN/m2, "0.08" t/m2) and says so in the warnings and
// the listing. Three storeys of 2.80, "Planta 2" (top 5.60 m above the
// ground), 6.00 x 2.60 x 0.20, fxk1 1 / fxk2 2 kg/cm2, gammaM 1.70, crown
// 0.1 t/m, every edge supported, plate bending: 1.31 / 1.23 "SI" at the
// former 0.05, so at 0.08 about 1.31 x 0.05 / 0.08 = 0.82 "NO". With zone A
// and roughness V stored: 0.42 x 1.23377 x 1.2 (15.6 m2 >= 10) = 0.62182
// kN/m2, "0.07" t/m2, 1.31 x 0.05 / 0.07 = 0.94 "NO", no such warning.
TEST_F(FrmMCerrTest, AWorkWithoutWindProposesTheLeastPressureAndWarns) {
  for (auto& a : Alturas) a = 2.80f;
  struct Caso {
    int zona, entorno;
    const char* titulo;
    const char* propuesta;
    double coef;
    bool aviso;
  };
  const Caso casos[] = {{-1, -1, "Sin viento", "0.08", 1.31 * 0.05 / 0.08, true},
                        {0, 4, "Zona A", "0.07", 1.31 * 0.05 / 0.07, false}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.titulo);
    Datos.ZonaVientoObra = static_cast<std::int16_t>(c.zona);
    Datos.EntornoVientoObra = static_cast<std::int16_t>(c.entorno);
    auto w = Abre();
    Formulario& f = *w;
    f["CmbPlanta"].UsuarioElige(2);
    f["txtTitulo"].UsuarioEscribe(c.titulo);
    PanoApoyado(f, "0.20");
    EXPECT_EQ(f("TxtQ", 3).Text(), c.propuesta);
    obra.rec->Limpia();
    ASSERT_TRUE(w->Calcula());
    EXPECT_NEAR(LeeNumero(f["TxtRes1"].Text()), c.coef, 0.02);
    EXPECT_EQ(f["TxtRes3"].Text(), "#27");
    ASSERT_FALSE(obra.rec->registros().empty());
    const std::vector<std::string>& avisos = obra.rec->registros().back().avisos;
    EXPECT_EQ(std::count(avisos.begin(), avisos.end(), "#2345"), c.aviso ? 1 : 0);
    const std::string listado = LeeArchivo(Obra(std::string(c.titulo) + ".lMH").string());
    EXPECT_EQ(listado.find("#2345") != std::string::npos, c.aviso);
  }
  Datos.ZonaVientoObra = Datos.EntornoVientoObra = -1;
}

// The storey under the roof (entry 1, after the parapet) proposes its
// height less 0.30 and the local pressure at its top, the roof, by the same
// rule as the levels below. Work of 4 storeys, the top one 3.20 m and the
// rest 3.00 m, SI, wind zone C (qb 0.52 kN/m2), roughness II (k 0.17, L 0.01
// m, DB SE-AE table D.2):
//   h = 3.20 - 0.30 = 2.90; panel 6.00 x 2.90 = 17.4 m2 >= 10: |cpe,10| 1.2;
//   z = 3.20 + 3 x 3.00 = 12.20 m: F = 0.17 ln(12.20/0.01) = 1.20812,
//   ce = F (F + 7 x 0.17) = 1.20812 x 2.39812 = 2.89723;
//   qe = qb·ce(z)·cp = 0.52 x 2.89723 x 1.2 = 1.80787 kN/m2, up to "1.81".
// Level 1 (entry 2) keeps its own: 3.00 - 0.30 = 2.70, top at 9.00 m,
// 0.52 x 2.71340 x 1.2 = 1.69316, up to "1.70". The parapet (1.00 high, 6 m2:
// |cpe| = 1.4 - 0.2 log10 6 = 1.24437) stands at the roof too:
// 0.52 x 2.89723 x 1.24437 = 1.87472, up to "1.88".
TEST_F(FrmMCerrTest, TheStoreyUnderTheRoofProposesItsHeightAndTheRoofsPressure) {
  prueba::Restaura<std::int16_t> unidades(SistemaUnidades, 0);
  Nplan = 4, Nsot = 0;
  for (auto& a : Alturas) a = 3.0f;
  Alturas[0] = 3.2f;
  Datos.ZonaVientoObra = 2, Datos.EntornoVientoObra = 1;
  auto w = Abre();
  Formulario& f = *w;
  ASSERT_EQ(f["CmbPlanta"].ListCount(), 6);
  EXPECT_EQ(f["CmbPlanta"].List(0), "#17");
  EXPECT_EQ(f["CmbPlanta"].List(1), "#2070");
  EXPECT_EQ(f["CmbPlanta"].List(2), "#1 3");
  f["CmbPlanta"].UsuarioElige(1);
  EXPECT_EQ(f("txtCota", 1).Text(), "2.90");
  EXPECT_EQ(f("TxtQ", 3).Text(), "1.81");
  f["CmbPlanta"].UsuarioElige(2);
  EXPECT_EQ(f("txtCota", 1).Text(), "2.70");
  EXPECT_EQ(f("TxtQ", 3).Text(), "1.70");
  f["CmbPlanta"].UsuarioElige(0);
  EXPECT_EQ(f("txtCota", 1).Text(), "1.00");
  EXPECT_EQ(f("TxtQ", 3).Text(), "1.88");
  Datos.ZonaVientoObra = Datos.EntornoVientoObra = -1;
}

// A wall saved before the list had the storey under the roof: its file
// holds the old place (0 the parapet, i the storey under level i) and no
// ChBajoCubierta line. In this work (3 floors, 2 basements) the old list
// read Cubierta, Planta 2, Planta 1, Planta baja, Sótano -1, Sótano -2:
// each stored place picks the same name in today's list, the boxes as
// stored (the storey under level 1 would propose 3.10 - 0.30 = 2.80, not
// the stored 2.60); a place beyond the old list stays beyond. Saved again
// and picked, it keeps that storey (moved once, not twice). The runner
// recomputes testdata's wall (place 1) to the listing the window wrote for
// it before the entry was added (testdata/cerr.lMH), byte for byte, but for
// the warning that the test work's wind was never calculated.
TEST_F(FrmMCerrTest, AWallSavedBeforeTheRoofStoreyHadAnEntryKeepsItsStorey) {
  prueba::PackEspanol pack;
  prueba::Restaura<std::string> sep(SepDecimal, ".");
  std::string texto;
  ASSERT_EQ(ArchivoObra("DATOS.~CE", "G", texto), ResultadoArchivo::Cargado);
  const std::string testdata = std::string(ZEL_SOURCE_DIR) + "/masonry/testdata/";
  const std::string guardado = LeeArchivo(testdata + "cerr.~MH");
  const std::string lugar = "CmbPlanta [ComboBox]\t.ListIndex\t";
  ASSERT_NE(guardado.find(lugar + "1\r\n"), std::string::npos);
  ASSERT_EQ(guardado.find("ChBajoCubierta"), std::string::npos);
  {
    std::ofstream(Obra("cerr.~MH"), std::ios::binary) << guardado;
    const EjecucionElemento r = EjecutaElemento(ElementosFabrica(), obra.dir.ruta(), "cerr");
    ASSERT_TRUE(r.calculado);
    EXPECT_EQ(LeeArchivo(r.listado), LeeArchivo(testdata + "cerr.lMH"));
  }
  struct {
    int antiguo;
    const char* planta;  // "" no choice
  } casos[] = {{0, "Cubierta"},  {1, "Planta 2"},  {2, "Planta 1"}, {3, "Planta baja"},
               {4, "Sótano -1"}, {5, "Sótano -2"}, {6, ""}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.antiguo);
    std::string b = guardado;
    b.replace(b.find(lugar) + lugar.size(), 1, std::to_string(c.antiguo));
    std::ofstream(Obra("cerr.~MH"), std::ios::binary | std::ios::trunc) << b;
    auto w = Abre();
    Formulario& f = *w;
    f["List1"].UsuarioElige(0);
    const int k = f["CmbPlanta"].ListIndex();
    EXPECT_EQ(k < 0 ? std::string() : f["CmbPlanta"].List(k), c.planta);
    EXPECT_EQ(f("txtCota", 1).Text(), "2.60");
    EXPECT_EQ(f("TxtQ", 3).Text(), "0.08");
    EXPECT_EQ(f["TxtRes1"].Text(), "1.36");  // as saved, the listing's coefficient
    if (k < 0) continue;
    obra.rec->Limpia();
    ASSERT_TRUE(w->Calcula());
    auto v = Abre();
    (*v)["List1"].UsuarioElige(0);
    EXPECT_EQ((*v)["CmbPlanta"].ListIndex(), k);
    EXPECT_EQ((*v)["CmbPlanta"].Text(), c.planta);
  }
}

// The roof parapet as the window opens on it, with fxk1 2.00 / fxk2 3.00
// kg/cm2, γM 2.20 and 0.084 t/m2 typed in: plate bending 0.65 / 0.61 "NO";
// arching has no vertical arch against the free top, so the horizontal one
// takes the whole pressure, m2 = 1.5·0.084·6²/8 = 0.567 against MR2 =
// 1.5·(30/2.2)·0.12·(0.9·0.12 − 0.12/4)/2 = 0.095727 (L/t = 50 > 25):
// 0.17 "NO" with 1339, 1577 and 1215 (the calculation's tests hold the
// arithmetic of both methods).
TEST_F(FrmMCerrTest, RoofParapetArchingFailsWithTheWholePressureOnOneArch) {
  auto w = Abre();
  Formulario& f = *w;
  f("TxtQ", 0).UsuarioEscribe("2.00");
  f("TxtQ", 1).UsuarioEscribe("3.00");
  f["TxCoefMin"].UsuarioEscribe("2.20");
  f("TxtQ", 3).UsuarioEscribe("0.084");
  ASSERT_TRUE(w->Calcula());
  EXPECT_EQ(f["TxtRes1"].Text(), "0.65");
  EXPECT_EQ(f["TxtRes2"].Text(), "0.61");
  EXPECT_EQ(f["TxtRes3"].Text(), "#27");
  f("OptCalc", 1).UsuarioPulsa();
  obra.rec->Limpia();
  ASSERT_TRUE(w->Calcula());
  EXPECT_EQ(f["TxtRes1"].Text(), "#1576");
  EXPECT_EQ(f["TxtRes2"].Text(), "0.17");
  EXPECT_EQ(f["TxtRes3"].Text(), "#27");
  ASSERT_FALSE(obra.rec->registros().empty());
  // The work's wind was never calculated: said last.
  EXPECT_EQ(obra.rec->registros().back().avisos,
            (std::vector<std::string>{"#1339", "#1577", "#1215", "#2345"}));
}

TEST_F(FrmMCerrTest, HeadlessRunWritesTheSameListing) {
  std::string texto;
  ASSERT_EQ(ArchivoObra("DATOS.~CE", "G", texto), ResultadoArchivo::Cargado);
  {
    auto w = Abre();
    Formulario& f = *w;
    f["CmbPlanta"].UsuarioElige(2);
    PanoMano(f);
    f("OptIzq", 1).UsuarioPulsa();
    f("OptCalc", 1).UsuarioPulsa();
    f["CmbFMort"].UsuarioElige(2);
    ASSERT_TRUE(w->Calcula());
  }
  const fs::path ruta = Obra("Muro cerramiento 01.lMH");
  const std::string original = LeeArchivo(ruta.string());
  ASSERT_FALSE(original.empty());
  fs::remove(ruta);
  const EjecucionElemento r =
      EjecutaElemento(ElementosFabrica(), obra.dir.ruta(), "Muro cerramiento 01");
  ASSERT_TRUE(r.calculado);
  EXPECT_EQ(LeeArchivo(r.listado), original);
}

// A damaged "Fabrica.dat" at opening: the loader's one warning, the
// defaults kept, nothing written.
// The compressive strength bounds the arches: the work's masonry fills it
// (the default ceramic masonry's fk), the arching method alone reads it;
// empty, arching refuses naming it and plate bending calculates. The hand
// panel arching (1.62 on both, calc_cerramiento_test) stands with any fk
// of 5 fxk2 or more; at 1.2 kg/cm2 (12 t/m2, fd 7.0588) both arches crush:
// MR1 = 1.5·7.0588·0.012·0.108 = 0.013722, MR2 = 1.5·7.0588·0.012·0.078 =
// 0.0099106, μ = 0.72222, L' = 6/0.84984 = 7.06018, P(L', 2.60) =
// 0.075·18.35647/(8·(1 + 2.71545 + 0.36826)) = 0.042141: 0.013722/0.042141
// = 0.33 on both (by fxk2/fxk1 the horizontal arch was handed 0.063745 and
// read 0.16).
TEST_F(FrmMCerrTest, ArchingReadsTheCompressiveStrength) {
  auto w = Abre();
  Formulario& f = *w;
  PanoMano(f);
  EXPECT_FALSE(f("TxtQ", 4).Text().empty());
  EXPECT_FALSE(f("TxtQ", 4).Enabled());
  f("OptCalc", 1).UsuarioPulsa();
  EXPECT_TRUE(f("TxtQ", 4).Enabled());
  ASSERT_TRUE(w->Calcula());
  EXPECT_EQ(f["TxtRes1"].Text(), "1.62");
  EXPECT_EQ(f["TxtRes2"].Text(), "1.62");
  f("TxtQ", 4).UsuarioEscribe("1.2");
  ASSERT_TRUE(w->Calcula());
  EXPECT_EQ(f["TxtRes1"].Text(), "0.33");
  EXPECT_EQ(f["TxtRes2"].Text(), "0.33");
  f("TxtQ", 4).UsuarioEscribe("");
  obra.rec->Limpia();
  EXPECT_FALSE(w->Calcula());
  ASSERT_EQ(obra.rec->registros().size(), 1u);
  EXPECT_EQ(obra.rec->registros()[0].texto, "#1567Res.compresión fk\r#1995");
  f("OptCalc", 0).UsuarioPulsa();
  EXPECT_FALSE(f("TxtQ", 4).Enabled());
  EXPECT_TRUE(w->Calcula());
  // Under plate bending whatever it holds changes nothing.
  prueba::CajaNoLeidaNoCambiaNada<FrmMCerr>([] { return Abre(); }, "TxtQ", 4, *obra.rec);
}

TEST_F(FrmMCerrTest, DamagedMasonryFileAtOpening) {
  {
    std::ofstream d(Obra("Fabrica.dat"), std::ios::binary);
    d << "Zelvarin 4\t4.03\r\n\"txtFk\",\"1\"\r\n";
  }
  const std::string antes = LeeArchivo(Obra("Fabrica.dat").string());
  auto w = Abre();
  EXPECT_EQ(Cajas("#1701"), 1);
  EXPECT_EQ((*w)("TxtQ", 0).Text(), "1");
  EXPECT_EQ(LeeArchivo(Obra("Fabrica.dat").string()), antes);
}

TEST_F(FrmMCerrTest, ExtremeValuesGiveFiniteResultsOrARefusal) {
  auto w = Abre();
  PanoMano(*w);
  prueba::BarridoDeCajas<FrmMCerr>(
      *w, obra.rec,
      [](const FrmMCerr& v) {
        for (const char* n : {"TxtRes1", "TxtRes2"}) {
          const std::string t = v.C(n).Text();
          EXPECT_FALSE(prueba::MuestraNoFinito(t)) << n << " " << t;
          EXPECT_FALSE(t.empty()) << n;
        }
        ASSERT_TRUE(v.UltimoResultado().has_value());
        const ResultadoCerramiento& r = *v.UltimoResultado();
        for (double x : {r.m, r.m2, r.MR1, r.MR2, r.SF1, r.SF2}) EXPECT_TRUE(std::isfinite(x));
      },
      7);
}

}  // namespace
}  // namespace zv
