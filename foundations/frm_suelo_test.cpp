// The soil bearing window on the model: the factor groups as the inputs are
// typed, the presets and the service box (results on screen, no listing),
// Calculate with its refusals and warnings, the saved soil coming back as
// stored, the headless runner and the sweep of extreme values.
#include "foundations/frm_suelo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/archivo_obra.h"
#include "core/ejecuta_elemento.h"
#include "core/ficheros.h"
#include "core/interaccion_recorder.h"
#include "core/numeros.h"
#include "foundations/elementos_cimentacion.h"
#include "listing/linea_rtf.h"
#include "tests/support/barrido_cajas.h"
#include "tests/support/caja_no_leida.h"
#include "tests/support/obra_prueba.h"

namespace zv::suelo {
namespace {

namespace fs = std::filesystem;
using Tipo = Interaccion_Registro::Tipo;

class SueloVentana : public ::testing::Test {
 protected:
  void SetUp() override { IniciaRtf(1); }
  void TearDown() override { EXPECT_EQ(obra.rec->Cuenta(Tipo::Error), 0); }
  static std::unique_ptr<FrmSuelo> Abre() {
    auto w = std::make_unique<FrmSuelo>();
    w->Abre();
    return w;
  }
  fs::path Listado(const std::string& titulo = "Suelo 01") const {
    return fs::path(obra.dir.ruta()) / (titulo + ".lCS");
  }
  int Cajas(const std::string& texto) { return obra.CuentaCajas(texto); }
  // The warnings boxes shown, each as its list.
  std::vector<std::vector<std::string>> AvisosMostrados() {
    std::vector<std::vector<std::string>> v;
    for (const auto& r : obra.rec->registros())
      if (r.tipo == Tipo::Avisos) v.push_back(r.avisos);
    return v;
  }
  static std::string Factores(Formulario& f, const char* a, const char* b, const char* c) {
    return f[a].Text() + " " + f[b].Text() + " " + f[c].Text();
  }

  prueba::ObraDePrueba obra{{.sep_decimal = ",", .mensajes_marcados = true}};
};

TEST_F(SueloVentana, OpensOnItsDefaults) {
  auto w = Abre();
  Formulario& f = *w;
  EXPECT_EQ(f.Caption(), "Definición del terreno de cimentación");
  EXPECT_EQ(w->Codigo(), "TERR");
  EXPECT_EQ(f["CmbTerreno"].ListIndex(), 0);
  EXPECT_EQ(f["ComboCim"].ListIndex(), 0);
  EXPECT_EQ(f["txtTitulo"].Text(), "Suelo 01");
  // 0.8 x 1800/100 = 14.4, shown to two decimals; square 2 x 2, phi 30.
  EXPECT_EQ(f["Text1"].Text(), "14,40");
  EXPECT_EQ(f["txtA"].Text(), "2,00");
  EXPECT_EQ(f["txtB"].Text(), "2,00");
  EXPECT_EQ(f["txtD"].Text(), "0,80");
  EXPECT_EQ(f["txtAnchoEfect"].Text(), "2,00");
  EXPECT_EQ(Factores(f, "txtSc", "txtSq", "txtSg"), "1,20 1,87 0,70");
  EXPECT_EQ(Factores(f, "txtDc", "txtDq", "txtDg"), "1,00 1,00 1,00");
  EXPECT_EQ(Factores(f, "txtIc", "txtIq", "txtIg"), "1,00 1,00 1,00");
  EXPECT_EQ(Factores(f, "txtTc", "txtTq", "txtTg"), "1,00 1,00 1,00");
  EXPECT_TRUE(f["UCframe1"].Visible());
  EXPECT_FALSE(f["UCframe11"].Visible());
  EXPECT_TRUE(f["chkServ"].Enabled());
  EXPECT_FALSE(f["txtSPT"].Enabled());
  EXPECT_EQ(f["txtTadm"].BackColor(), 0xC0FFFFu);
  EXPECT_EQ(f["txtTadm"].ForeColor(), 0x0000FFu);
  EXPECT_TRUE(f["txtTadm"].Locked());
  EXPECT_EQ(obra.rec->registros().size(), 0u);
  EXPECT_FALSE(fs::exists(Listado()));
}

// The sound rock's boxes (strength, spacing and opening of the joints)
// while the ground is a soil, a circle's width box (its diameter is the
// length box), the soil's boxes on sound rock (its strength, the bearing
// groups with the footing's sizes, depth, slope and forces, the service
// pressure's), the width the window writes beside the service pressure and
// the preset's hidden figure are no input: whatever a stored element or an
// earlier choice left there, never a refusal, never a result.
TEST_F(SueloVentana, BoxesTheChoicesLeaveOutAreNeverRefusedNorRead) {
  struct Caso {
    const char* caja;
    int cimiento;  // ComboCim, -1 as it opens
    int terreno;   // CmbTerreno, -1 as it opens
  };
  std::vector<Caso> casos = {{"txtQu", -1, -1}, {"txtS", -1, -1},         {"txtAp", -1, -1},
                             {"txtB", kCircular, -1}, {"Text5", -1, -1}, {"txtAnchoEfect", -1, -1}};
  for (const char* n : {"Text2", "Text4", "Text5", "txtV", "txtHx", "txtHy", "txtA", "txtB", "txtD",
                        "txtAng", "txtIc", "txtIq", "txtIg", "txtSc", "txtSq", "txtSg", "txtDc",
                        "txtDq", "txtDg", "txtTc", "txtTq", "txtTg", "txtSPT", "txtAsiento",
                        "txtAnchoEfect"})
    casos.push_back({n, -1, kRocaSana});
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.terreno);
    prueba::CajaNoLeidaNoCambiaNada<FrmSuelo>(
        [&c] {
          auto w = Abre();
          (*w)["txtTitulo"].FijaText("oculta");
          if (c.cimiento >= 0) (*w)["ComboCim"].UsuarioElige(c.cimiento);
          if (c.terreno >= 0) (*w)["CmbTerreno"].UsuarioElige(c.terreno);
          return w;
        },
        c.caja, -1, *obra.rec, {"", "-5", "abc", "1e308"});
  }
}

TEST_F(SueloVentana, FactorGroupsFollowTheirInputs) {
  struct Caso {
    const char* nombre;
    void (*teclea)(Formulario&);
    const char* grupo[3];
    const char* esperado;
  };
  const Caso casos[] = {
      {"L 3", [](Formulario& f) { f["txtA"].UsuarioEscribe("3"); }, {"txtSc", "txtSq", "txtSg"}, "1,13 1,58 0,80"},
      // L 10 = 5 B: no cut-off, r 0.2: 1.04, 1 + 1.5 0.577 0.2 = 1.17, 0.94.
      {"L 10", [](Formulario& f) { f["txtA"].UsuarioEscribe("10"); }, {"txtSc", "txtSq", "txtSg"}, "1,04 1,17 0,94"},
      {"strip", [](Formulario& f) { f["ComboCim"].UsuarioElige(1); }, {"txtSc", "txtSq", "txtSg"}, "1,00 1,00 1,00"},
      {"L 0.5, B 2", [](Formulario& f) { f["txtA"].UsuarioEscribe("0,5"); }, {"txtSc", "txtSq", "txtSg"}, "1,05 1,22 0,93"},
      {"L 2, B 0.5", [](Formulario& f) { f["txtB"].UsuarioEscribe("0.5"); }, {"txtSc", "txtSq", "txtSg"}, "1,05 1,22 0,93"},
      {"D 1.99", [](Formulario& f) { f["txtD"].UsuarioEscribe("1,99"); }, {"Text1", "txtDc", "txtDq"}, "35,82 1,00 1,00"},
      // The embedment beyond 2 m, B' 2: D 2 none; D 3 atan 0.5 = 0.4636: 1 + 0.34 0.4636
      // = 1.16, 1 + 2 (22.456/37.162) 0.25 0.4636 = 1.14; D 4 atan 1: 1.27, 1.24.
      {"D 2", [](Formulario& f) { f["txtD"].UsuarioEscribe("2"); }, {"Text1", "txtDc", "txtDq"}, "36,00 1,00 1,00"},
      {"D 3", [](Formulario& f) { f["txtD"].UsuarioEscribe("3"); }, {"Text1", "txtDc", "txtDq"}, "54,00 1,16 1,14"},
      {"D 4", [](Formulario& f) { f["txtD"].UsuarioEscribe("4"); }, {"Text1", "txtDc", "txtDq"}, "72,00 1,27 1,24"},
      {"Hx = Hy = 25",
       [](Formulario& f) {
         f["txtHx"].UsuarioEscribe("25");
         f["txtHy"].UsuarioEscribe("25");
       },
       {"txtIc", "txtIq", "txtIg"}, "0,71 0,72 0,66"},
      {"Hx = Hy = -25",
       [](Formulario& f) {
         f["txtHx"].UsuarioEscribe("-25");
         f["txtHy"].UsuarioEscribe("-25");
       },
       {"txtIc", "txtIq", "txtIg"}, "0,71 0,72 0,66"},
      {"V 400, phi 25, Hx 40",
       [](Formulario& f) {
         f["Text2"].UsuarioEscribe("25");
         f["txtV"].UsuarioEscribe("400");
         f["txtHx"].UsuarioEscribe("40");
       },
       {"txtIc", "txtIq", "txtIg"}, "0,89 0,90 0,90"},
      {"V 400, phi 25, Hy 40",
       [](Formulario& f) {
         f["Text2"].UsuarioEscribe("25");
         f["txtV"].UsuarioEscribe("400");
         f["txtHy"].UsuarioEscribe("40");
       },
       {"txtIc", "txtIq", "txtIg"}, "0,79 0,80 0,73"},
      // From the first degree: beta 2, phi 30: e^(-0.0403) = 0.96, 1 - sin 4 = 0.93;
      // beta 5: e^(-0.1008) = 0.90, 1 - sin 10 = 0.83.
      {"beta 2", [](Formulario& f) { f["txtAng"].UsuarioEscribe("2"); }, {"txtTc", "txtTq", "txtTg"}, "0,96 0,93 0,93"},
      {"beta 5", [](Formulario& f) { f["txtAng"].UsuarioEscribe("5"); }, {"txtTc", "txtTq", "txtTg"}, "0,90 0,83 0,83"},
      {"beta 6", [](Formulario& f) { f["txtAng"].UsuarioEscribe("6"); }, {"txtTc", "txtTq", "txtTg"}, "0,89 0,79 0,79"},
      {"beta 10", [](Formulario& f) { f["txtAng"].UsuarioEscribe("10"); }, {"txtTc", "txtTq", "txtTg"}, "0,82 0,66 0,66"},
  };
  for (const Caso& c : casos) {
    auto w = Abre();
    Formulario& f = *w;
    c.teclea(f);
    EXPECT_EQ(Factores(f, c.grupo[0], c.grupo[1], c.grupo[2]), c.esperado) << c.nombre;
  }
  EXPECT_EQ(obra.rec->Cuenta(Tipo::MsgBox), 0);
}

TEST_F(SueloVentana, InclinationWithoutAVerticalForceOrWithoutFriction) {
  auto w = Abre();
  Formulario& f = *w;
  f["txtIq"].UsuarioEscribe("0,5");
  for (const char* v : {"0", "-1"}) {
    f["txtV"].UsuarioEscribe(v);
    EXPECT_EQ(Cajas("#1219\r#1220"), v[0] == '0' ? 1 : 2) << v;
    EXPECT_EQ(Factores(f, "txtIc", "txtIq", "txtIg"), "1,00 0,5 1,00") << v;
  }
  // phi 0 with a horizontal force: the undrained ic on A' = 2 x 2 = 4 with
  // c 6, A' c = 24: 10/24 = 0.41667, ic = 0.5 (1 + sqrt 0.58333) = 0.88;
  // tan dL = 10/250: iq = ig = 0.96.
  f["txtV"].UsuarioEscribe("250");
  f["Text2"].UsuarioEscribe("0");
  f["txtIq"].UsuarioEscribe("0,8");
  obra.rec->Limpia();
  f["txtHx"].UsuarioEscribe("10");
  EXPECT_EQ(Factores(f, "txtIc", "txtIq", "txtIg"), "0,88 0,96 0,96");
  // The cohesion and the area move it: c 12, 10/48: ic = 0.5 (1 + sqrt
  // 0.79167) = 0.94; B' 1 (A' 2): 10/24 again, 0.88.
  f["Text4"].UsuarioEscribe("12");
  EXPECT_EQ(f["txtIc"].Text(), "0,94");
  f["Text6"].UsuarioEscribe("1");
  EXPECT_EQ(f["txtIc"].Text(), "0,88");
  EXPECT_EQ(obra.rec->Cuenta(Tipo::MsgBox), 0);
  // With friction the cohesion still reaches ic under a horizontal force,
  // the undrained form being the drained one's floor: phi 30, c 6, A' 2:
  // drained (22.456 x 0.96 - 1)/21.456 = 0.958 above 0.5 (1 + sqrt(1 -
  // 10/12)) = 0.704: a typed factor gives way to 0.96.
  f["Text2"].UsuarioEscribe("30");
  f["txtIc"].UsuarioEscribe("0,5");
  f["Text4"].UsuarioEscribe("6");
  EXPECT_EQ(f["txtIc"].Text(), "0,96");
  // None: all 1, and then the cohesion leaves a typed factor alone.
  f["txtHx"].UsuarioEscribe("0");
  EXPECT_EQ(Factores(f, "txtIc", "txtIq", "txtIg"), "1,00 1,00 1,00");
  f["txtIc"].UsuarioEscribe("0,5");
  f["Text4"].UsuarioEscribe("8");
  EXPECT_EQ(f["txtIc"].Text(), "0,5");
}

// The undrained footing under a horizontal force: c 50, density 2000, 3 x
// 2, B' 2, D 4.2 (q0 84; the embedment beyond 2 m 2.2, dc 1 + 0.34 atan 1.1
// = 1.28, dq 1 + 2 (1/5.712)
// 0.83298 = 1.29, sc 1 + 0.2 2/3 = 1.13), V 250, Hx 150: A' c = 6 x 50 =
// 300, ic = 0.5 (1 + sqrt 0.5) = 0.85, iq = ig = 1 - 0.6 = 0.40.
// qh = 50 5.14 1.28 1.13 0.85 + 84 1.29 0.40 = 315.97 + 43.34 = 359.31:
// 119.77, "120" (the force dropped read (371.72 + 108.36)/3 = 160).
TEST_F(SueloVentana, UndrainedFootingTakesItsHorizontalForce) {
  auto w = Abre();
  Formulario& f = *w;
  f["Text3"].UsuarioEscribe("2000");
  f["Text4"].UsuarioEscribe("50");
  f["Text2"].UsuarioEscribe("0");
  f["txtA"].UsuarioEscribe("3");
  f["Text6"].UsuarioEscribe("2");
  f["txtD"].UsuarioEscribe("4,2");
  f["txtHx"].UsuarioEscribe("150");
  EXPECT_EQ(Factores(f, "txtDc", "txtDq", "txtSc"), "1,28 1,29 1,13");
  EXPECT_EQ(Factores(f, "txtIc", "txtIq", "txtIg"), "0,85 0,40 0,40");
  EXPECT_EQ(f["Text1"].Text(), "84,00");
  obra.rec->Limpia();
  ASSERT_TRUE(w->Calcula());
  EXPECT_EQ(f["txtTadm"].Text(), "120");
  EXPECT_EQ(obra.rec->Cuenta(Tipo::Avisos), 0);
  // Hx 300 = A' c: the base slides, ic 0.50 and the warning; 50 5.14 1.28
  // 1.13 0.50 / 3 = 61.95, "62".
  f["txtHx"].UsuarioEscribe("300");
  EXPECT_EQ(Factores(f, "txtIc", "txtIq", "txtIg"), "0,50 0,00 0,00");
  obra.rec->Limpia();
  ASSERT_TRUE(w->Calcula());
  EXPECT_EQ(f["txtTadm"].Text(), "62");
  EXPECT_EQ(AvisosMostrados(), (std::vector<std::vector<std::string>>{{"#2320"}}));
  EXPECT_NE(LeeArchivo(Listado().string()).find("#2320"), std::string::npos);
}

// A soil stored before the window formed the undrained factors: phi 0, a
// horizontal force and the three boxes at 1.00. It opens as stored and is
// refused, naming the factors, before the question over its listing and
// writing nothing; once a force is typed again the window forms them.
TEST_F(SueloVentana, AStoredUndrainedSoilWithoutItsFactorsIsRefused) {
  {
    auto w = Abre();
    Formulario& f = *w;
    f["Text4"].UsuarioEscribe("50");
    f["Text2"].UsuarioEscribe("0");
    f["txtHx"].UsuarioEscribe("150");
    ASSERT_TRUE(w->Calcula());
  }
  const fs::path datos = fs::path(obra.dir.ruta()) / "Suelo 01.~CS";
  std::string texto = LeeArchivo(datos.string());
  for (const char* n : {"txtIc", "txtIq", "txtIg"}) {
    const std::string clave = std::string(n) + " [TextBox]\t.Text\t";
    const auto p = texto.find(clave);
    ASSERT_NE(p, std::string::npos) << n;
    const auto fin = texto.find("\r\n", p);
    texto.replace(p + clave.size(), fin - p - clave.size(), "1,00");
  }
  EscribeArchivoAtomico(datos.string(), texto);
  const std::string listado = LeeArchivo(Listado().string());
  auto v = Abre();
  Formulario& g = *v;
  g["List1"].UsuarioElige(0);
  EXPECT_EQ(Factores(g, "txtIc", "txtIq", "txtIg"), "1,00 1,00 1,00");
  obra.rec->Limpia();
  EXPECT_FALSE(v->Calcula());
  EXPECT_EQ(Cajas("#2321"), 1);
  EXPECT_EQ(Cajas("#10"), 0);
  EXPECT_EQ(LeeArchivo(datos.string()), texto);
  EXPECT_EQ(LeeArchivo(Listado().string()), listado);
  // The force typed again: A' c = 4 x 50 = 200, 150/200: ic = 0.5 (1 +
  // 0.5) = 0.75, iq = ig = 0.40.
  g["txtHx"].UsuarioEscribe("0");
  g["txtHx"].UsuarioEscribe("150");
  EXPECT_EQ(Factores(g, "txtIc", "txtIq", "txtIg"), "0,75 0,40 0,40");
  EXPECT_TRUE(v->Calcula());
}

TEST_F(SueloVentana, TypedFactorSurvivesUntilItsGroupChanges) {
  auto w = Abre();
  Formulario& f = *w;
  f["txtSq"].UsuarioEscribe("2,50");
  f["txtDc"].UsuarioEscribe("1,50");
  f["txtDg"].UsuarioEscribe("0,90");
  f["txtD"].UsuarioEscribe("1");
  EXPECT_EQ(f["txtSq"].Text(), "2,50");
  EXPECT_EQ(f["txtDc"].Text(), "1,00");
  EXPECT_EQ(f["txtDg"].Text(), "0,90");  // never computed
  f["txtA"].UsuarioEscribe("2");
  EXPECT_EQ(f["txtSq"].Text(), "1,87");
  // The density reruns the depth group (and Text1): 1 x 20 = 20.
  f["txtDc"].UsuarioEscribe("1,50");
  f["Text3"].UsuarioEscribe("2000");
  EXPECT_EQ(f["txtDc"].Text(), "1,00");
  EXPECT_EQ(f["Text1"].Text(), "20,00");
  // phi reruns all four: sq 1 + 1.5 tan 32 = 1.94.
  f["txtSq"].UsuarioEscribe("2,50");
  f["txtTq"].UsuarioEscribe("0,50");
  f["Text2"].UsuarioEscribe("32");
  EXPECT_EQ(f["txtSq"].Text(), "1,94");
  EXPECT_EQ(f["txtTq"].Text(), "1,00");
  EXPECT_EQ(f["txtDg"].Text(), "0,90");
}

TEST_F(SueloVentana, PresetsShowTheirResultAndWriteNothing) {
  {
    // Arenas: 1800, c 0, phi 32: sq 1.94; 14.4 23.177 1.94 + 0.5 2 18 20.786 0.7 = 647.47 +
    // 261.90 = 909.37, qadm 303.12.
    auto w = Abre();
    Formulario& f = *w;
    f["CmbTerreno"].UsuarioElige(1);
    EXPECT_EQ(f["Text3"].Text(), "1800");
    EXPECT_EQ(f["Text4"].Text(), "0");
    EXPECT_EQ(f["Text5"].Text(), "0,55");
    EXPECT_EQ(f["Text2"].Text(), "32");
    EXPECT_EQ(f["txtSq"].Text(), "1,94");
    EXPECT_EQ(f["Text1"].Text(), "14,40");
    EXPECT_EQ(f["txtTadm"].Text(), "303");
    EXPECT_EQ(f["txtServ"].Text(), "No");
    EXPECT_TRUE(f["chkServ"].Enabled());
  }
  {
    // Limos: 1900, c 100, phi 25: Text1 0.8 19 = 15.2, sq 1 + 1.5 tan 25 = 1.70;
    // 100 20.721 1.2 + 15.2 10.662 1.70 + 0.5 2 19 6.758 0.7 = 2486.5 + 275.5 + 89.9 = 2851.9:
    // 950.6.
    auto w = Abre();
    Formulario& f = *w;
    f["chkServ"].UsuarioPulsa();
    obra.rec->Limpia();
    f["CmbTerreno"].UsuarioElige(3);
    EXPECT_EQ(f["Text1"].Text(), "15,20");
    EXPECT_EQ(f["txtSq"].Text(), "1,70");
    EXPECT_EQ(f["txtTadm"].Text(), "951");
    EXPECT_EQ(f["chkServ"].Value(), 0);
    EXPECT_FALSE(f["chkServ"].Enabled());
    EXPECT_FALSE(f["txtSPT"].Enabled());
    // One calculation, no box (the untick does not calculate again).
    EXPECT_EQ(obra.rec->registros().size(), 0u);
    // "Definir datos..." changes nothing and enables the service box.
    f["CmbTerreno"].UsuarioElige(0);
    EXPECT_EQ(f["Text3"].Text(), "1900");
    EXPECT_EQ(f["txtTadm"].Text(), "951");
    EXPECT_TRUE(f["chkServ"].Enabled());
  }
  EXPECT_TRUE(fs::is_empty(obra.dir.ruta()));
}

TEST_F(SueloVentana, ServiceBoxCalculatesOnScreen) {
  auto w = Abre();
  Formulario& f = *w;
  f["Text4"].UsuarioEscribe("8");
  f["chkServ"].UsuarioPulsa();
  EXPECT_TRUE(f["txtSPT"].Enabled());
  EXPECT_TRUE(f["txtAsiento"].Enabled());
  EXPECT_TRUE(f["txtAnchoEfect"].Enabled());
  // N 20, B 2, D 0.8: 239.81.
  EXPECT_EQ(f["txtServ"].Text(), "240");
  EXPECT_EQ(AvisosMostrados(), (std::vector<std::vector<std::string>>{{"#1221", "#1030"}}));
  f["chkServ"].UsuarioPulsa();
  EXPECT_EQ(f["txtServ"].Text(), "No");
  EXPECT_FALSE(f["txtSPT"].Enabled());
  // A refusal shows its box and leaves the results empty.
  f["Text6"].UsuarioEscribe("0");
  obra.rec->Limpia();
  f["chkServ"].UsuarioPulsa();
  EXPECT_EQ(Cajas("#1622"), 1);
  EXPECT_EQ(f["txtTadm"].Text(), "");
  EXPECT_EQ(f["txtServ"].Text(), "");
  EXPECT_TRUE(fs::is_empty(obra.dir.ruta()));
}

TEST_F(SueloVentana, CircleWidthFollowsItsDiameter) {
  auto w = Abre();
  Formulario& f = *w;
  f["ComboCim"].UsuarioElige(kCircular);
  EXPECT_EQ(f["lblLargo"].Caption(), "Diámetro");
  EXPECT_FALSE(f["txtB"].Visible());
  f["txtA"].UsuarioEscribe("3");
  EXPECT_EQ(f["txtB"].Text(), "3,00");
  f["Text6"].UsuarioEscribe("2,5");
  EXPECT_EQ(f["txtB"].Text(), "3,00");
  EXPECT_EQ(Factores(f, "txtSc", "txtSq", "txtSg"), "1,20 1,87 0,70");
  // Back to a strip: "Largo", "Inf.", the width typed in B' follows it again.
  f["ComboCim"].UsuarioElige(1);
  EXPECT_EQ(f["lblLargo"].Caption(), "Largo");
  EXPECT_EQ(f["txtA"].Text(), "Inf.");
  f["Text6"].UsuarioEscribe("3,5");
  EXPECT_EQ(f["txtB"].Text(), "3,5");
  EXPECT_EQ(f["txtAnchoEfect"].Text(), "3,50");
  // The raft: its sketch, 20 by 20.
  f["ComboCim"].UsuarioElige(3);
  EXPECT_TRUE(f["PictureLosa"].Visible());
  EXPECT_FALSE(f["PictureAis"].Visible());
  EXPECT_EQ(f["txtA"].Text(), "20.00");
}

// A circle's width is its diameter, whatever its hidden width box holds
// (a file stored with other figures, the shape chosen after them). Service
// pressure, SPT 20, D 0.8, 25 mm: the diameter 3, k = 3.3/3 = 1.1, 8 k^2 =
// 9.68 (below 12), Fd = 1 + 0.8/9 = 1.0889: 9.68 x 20 x 1.0889 = 210.81,
// "211"; the stale width 1 would read 12 x 20 x 1.2667 = 304.
TEST_F(SueloVentana, CircleServicePressureTakesItsDiameter) {
  auto w = Abre();
  Formulario& f = *w;
  f["ComboCim"].UsuarioElige(kCircular);
  f["txtA"].UsuarioEscribe("3");
  f["chkServ"].UsuarioPulsa();
  EXPECT_EQ(f["txtServ"].Text(), "211");
  for (const char* oculta : {"1", "8"}) {
    Cargando = true;
    f["txtB"].FijaText(oculta);
    Cargando = false;
    f["chkServ"].UsuarioPulsa();
    f["chkServ"].UsuarioPulsa();
    EXPECT_EQ(f["txtServ"].Text(), "211") << "hidden width " << oculta;
  }
}

TEST_F(SueloVentana, WidthRewritesItselfWhenTheTypingEnds) {
  auto w = Abre();
  Formulario& f = *w;
  f["txtB"].UsuarioEscribe("2");
  EXPECT_EQ(f["txtB"].Text(), "2");
  f["txtB"].UsuarioEscribe("2,5");
  EXPECT_EQ(f["txtAnchoEfect"].Text(), "2,50");
  f["txtB"].Dispara(Evento::LostFocus);
  EXPECT_EQ(f["txtB"].Text(), "2,50");
  f["txtB"].UsuarioEscribe("3");
  f["txtB"].UsuarioKeyPress(13);
  EXPECT_EQ(f["txtB"].Text(), "3,00");
}

TEST_F(SueloVentana, CalculateWritesTheListing) {
  auto w = Abre();
  Formulario& f = *w;
  // The overburden 0.8 x 18 = 14.4 as typed by the depth: 6 30.1396 1.2 +
  // 14.4 18.4011 1.87 + 0.5 2 18 15.0698 0.7 = 217.01 + 495.51 + 189.88 =
  // 902.40: 300.80.
  ASSERT_TRUE(w->Calcula());
  EXPECT_EQ(f["txtTadm"].Text(), "301");
  EXPECT_EQ(f["txtServ"].Text(), "No");
  EXPECT_EQ(f["txtTaServ"].Text(), "240");
  EXPECT_NEAR(LeeNumero(std::string_view(f["txtTa"].Text())), 300.80, 5e-3);
  EXPECT_NEAR(LeeNumero(std::string_view(f["txtNq"].Text())), 18.4011, 1e-4);
  EXPECT_EQ(obra.rec->Cuenta(Tipo::Avisos), 0);
  EXPECT_TRUE(fs::exists(Listado()));
  EXPECT_TRUE(fs::exists(fs::path(obra.dir.ruta()) / "Suelo 01.~CS"));
  // Hx = Hy = 25 (ic 0.71, iq 0.72, ig 0.66): 154.07 + 356.76 + 125.32 =
  // 636.15, "212"; the question before replacing is answered Yes.
  f["txtHx"].UsuarioEscribe("25");
  f["txtHy"].UsuarioEscribe("25");
  ASSERT_TRUE(w->Calcula());
  EXPECT_EQ(f["txtTadm"].Text(), "212");
  EXPECT_EQ(Cajas("#10"), 1);
  // Slope beyond phi/2 and cohesion with the service box: four warnings, in order.
  f["chkServ"].UsuarioPulsa();
  f["Text4"].UsuarioEscribe("8");
  f["txtAng"].UsuarioEscribe("15,01");
  obra.rec->Limpia();
  ASSERT_TRUE(w->Calcula());
  EXPECT_EQ(AvisosMostrados(),
            (std::vector<std::vector<std::string>>{{"#1221", "#1030", "#1174", "#1175"}}));
  const std::string texto = LeeArchivo(Listado().string());
  EXPECT_NE(texto.find("#1175"), std::string::npos);
  EXPECT_NE(texto.find("#1029"), std::string::npos);
}

// Defaults (c 6, phi 30: Nq 18.4011, Nc 30.1396, Ngamma 1.5 17.4011 tan 30 =
// 15.0698; the depth group's N'q 22.456, N'c 37.162).
TEST_F(SueloVentana, DepthFactorsFollowTheEffectiveWidth) {
  auto w = Abre();
  Formulario& f = *w;
  f["txtD"].UsuarioEscribe("4");
  // The embedment beyond 2 m, atan(2/2) = 0.7854: dc 1 + 0.34 0.7854 =
  // 1.27, dq 1 + 2 (22.456/37.162) (1 - 0.5)^2 0.7854 = 1.24.
  EXPECT_EQ(Factores(f, "Text1", "txtDc", "txtDq"), "72,00 1,27 1,24");
  // B' 4 (B follows it: B/L 2/4, sc 1.10, sq 1 + 1.5 0.57735 0.5 = 1.43,
  // sg 0.85): atan 0.5 = 0.4636, dc 1.16, dq 1 + 2 0.60426 0.25 0.4636 = 1.14.
  f["Text6"].UsuarioEscribe("4");
  EXPECT_EQ(Factores(f, "txtDc", "txtDq", "txtDg"), "1,16 1,14 1,00");
  EXPECT_EQ(Factores(f, "txtSc", "txtSq", "txtSg"), "1,10 1,43 0,85");
  // 6 30.1396 1.16 1.10 + 72 18.4011 1.14 1.43 + 0.5 4 18 15.0698 0.85 =
  // 230.75 + 2159.82 + 461.14 = 2851.71: 950.6 (the stale 1.27/1.24 gave
  // (252.63 + 2349.27 + 461.14)/3 = 1021).
  ASSERT_TRUE(w->Calcula());
  EXPECT_EQ(f["txtTadm"].Text(), "951");
  // A circle's B' leaves its width alone and still moves the depth group:
  // diameter 5, B' 2.5, atan((4 - 2)/2.5) = 0.6747: dc 1.23, dq 1.20.
  f["ComboCim"].UsuarioElige(kCircular);
  f["txtA"].UsuarioEscribe("5");
  f["Text1"].UsuarioEscribe("30");
  f["Text6"].UsuarioEscribe("2,5");
  EXPECT_EQ(f["txtB"].Text(), "5,00");
  EXPECT_EQ(Factores(f, "txtDc", "txtDq", "txtDg"), "1,23 1,20 1,00");
  EXPECT_EQ(f["Text1"].Text(), "30");  // the overburden owes nothing to B'
  EXPECT_EQ(obra.rec->Cuenta(Tipo::MsgBox), 0);
}

TEST_F(SueloVentana, SteeperGroundNeverBearsMore) {
  // From 45 degrees tq = tg = 0 and only the cohesion term is left, tc =
  // e^(-2 beta tan 30), sc 1.20: 6 30.1396 1.20 tc / 3:
  //   45: tc 0.40 -> 86.80 / 3 = 28.9; 60: 0.30 -> 21.7; 90: 0.16 -> 11.6.
  // (1 - sin 2 beta would have climbed back to 0.13 and 1: "51", "235".)
  struct Caso {
    const char* angulo;
    const char* factores;
    const char* tadm;
  };
  const Caso casos[] = {{"45", "0,40 0,00 0,00", "29"}, {"60", "0,30 0,00 0,00", "22"},
                        {"90", "0,16 0,00 0,00", "12"}};
  for (const Caso& c : casos) {
    auto w = Abre();
    Formulario& f = *w;
    f["txtAng"].UsuarioEscribe(c.angulo);
    EXPECT_EQ(Factores(f, "txtTc", "txtTq", "txtTg"), c.factores) << c.angulo;
    obra.rec->Limpia();
    ASSERT_TRUE(w->Calcula()) << c.angulo;
    EXPECT_EQ(f["txtTadm"].Text(), c.tadm) << c.angulo;
    EXPECT_EQ(AvisosMostrados(), (std::vector<std::vector<std::string>>{{"#1174", "#1175"}})) << c.angulo;
  }
}

TEST_F(SueloVentana, EffectiveWidthBeyondTheFootingIsRefused) {
  const std::string kTexto = "#1590";
  {
    // B' 2 on a 1 m width: refused at Calculate, nothing written.
    auto w = Abre();
    Formulario& f = *w;
    f["Text6"].UsuarioEscribe("2");
    f["txtB"].UsuarioEscribe("1");
    obra.rec->Limpia();
    EXPECT_FALSE(w->Calcula());
    EXPECT_EQ(Cajas(kTexto), 1);
    EXPECT_TRUE(fs::is_empty(obra.dir.ruta()));
    // ... and by the preset's and the service box's calculations, which
    // leave the results empty.
    f["CmbTerreno"].UsuarioElige(2);
    EXPECT_EQ(Cajas(kTexto), 2);
    EXPECT_EQ(f["txtTadm"].Text(), "");
    f["chkServ"].UsuarioPulsa();
    EXPECT_EQ(Cajas(kTexto), 3);
    EXPECT_TRUE(fs::is_empty(obra.dir.ruta()));
  }
  {
    // B' = B = 1 (L 2: sc 1.10, sq 1.43, sg 0.85; D 0.8, q0 14.4):
    // 6 30.1396 1.10 + 14.4 18.4011 1.43 + 0.5 1 18 15.0698 0.85 = 198.92 +
    // 378.92 + 115.28 = 693.12: 231.0.
    auto w = Abre();
    Formulario& f = *w;
    f["Text6"].UsuarioEscribe("1");
    EXPECT_EQ(f["txtB"].Text(), "1");
    ASSERT_TRUE(w->Calcula());
    EXPECT_EQ(f["txtTadm"].Text(), "231");
  }
  for (const auto& [ancho, hecho] : {std::pair{"3,5", false}, std::pair{"3", true}}) {
    // A circle of 3 m: its diameter is the width.
    for (const auto& e : fs::directory_iterator(obra.dir.ruta())) fs::remove(e.path());
    auto w = Abre();
    Formulario& f = *w;
    f["ComboCim"].UsuarioElige(kCircular);
    f["txtA"].UsuarioEscribe("3");
    f["Text6"].UsuarioEscribe(ancho);
    obra.rec->Limpia();
    EXPECT_EQ(w->Calcula(), hecho) << ancho;
    EXPECT_EQ(Cajas(kTexto), hecho ? 0 : 1) << ancho;
  }
}

TEST_F(SueloVentana, FrictionBeyondASoilIsRefusedAndLeavesTheFactors) {
  auto w = Abre();
  Formulario& f = *w;
  f["txtD"].UsuarioEscribe("2");
  f["txtAng"].UsuarioEscribe("10");
  const auto grupos = [&f] {
    return Factores(f, "txtSc", "txtSq", "txtSg") + " " + Factores(f, "txtDc", "txtDq", "txtDg") + " " +
           Factores(f, "txtTc", "txtTq", "txtTg");
  };
  const std::string antes = grupos();
  obra.rec->Limpia();
  for (const char* phi : {"50,5", "60", "89", "90", "-1"}) {
    f["Text2"].UsuarioEscribe(phi);
    f["txtA"].UsuarioEscribe("3");
    f["txtHx"].UsuarioEscribe("40");
    f["txtAng"].UsuarioEscribe("20");
    EXPECT_EQ(grupos(), antes) << phi;
    EXPECT_EQ(f["txtIq"].Text(), "1,00") << phi;
    EXPECT_FALSE(w->Calcula()) << phi;
    f["chkServ"].UsuarioPulsa();
    f["txtA"].UsuarioEscribe("2");
    f["txtHx"].UsuarioEscribe("0");
    f["txtAng"].UsuarioEscribe("10");
  }
  // Each angle refused at Calculate and by the service box: no other box.
  EXPECT_EQ(Cajas("#1627"), 10);
  EXPECT_EQ(obra.rec->registros().size(), 10u);
  EXPECT_TRUE(fs::is_empty(obra.dir.ruta()));
  // 50 is a soil: the groups follow it again (sq 1 + 1.5 tan 50 = 2.79).
  f["Text2"].UsuarioEscribe("50");
  EXPECT_EQ(f["txtSq"].Text(), "2,79");
  EXPECT_TRUE(w->Calcula());
}

TEST_F(SueloVentana, RefusalsWriteNothing) {
  struct Caso {
    const char* caja;
    const char* valor;
    const char* msg;  // "" passes
  };
  const Caso casos[] = {
      {"txtA", "-1", "#1624"},  {"txtA", "Inf.", ""},    {"Text6", "0", "#1622"},
      {"txtB", "0", "#1623"},   {"txtB", "abc", "#1567"}, {"Text3", "0", "#1625"},
      {"Text4", "-1", "#1626"}, {"Text2", "90", "#1627"}, {"Text2", "89,99", "#1627"},
      {"Text2", "50,01", "#1627"}, {"Text2", "50", ""},
      {"txtD", "-1", "#1628"},  {"txtSq", "-1", "#1940Factor sq"},
  };
  for (const Caso& c : casos) {
    auto w = Abre();
    Formulario& f = *w;
    f[c.caja].UsuarioEscribe(c.valor);
    obra.rec->Limpia();
    const bool hecho = w->Calcula();
    EXPECT_EQ(hecho, std::string(c.msg).empty()) << c.caja << " " << c.valor;
    if (!hecho) {
      EXPECT_EQ(Cajas(c.msg), 1) << c.caja << " " << c.valor;
      EXPECT_TRUE(fs::is_empty(obra.dir.ruta())) << c.caja << " " << c.valor;
    }
    for (const auto& e : fs::directory_iterator(obra.dir.ruta())) fs::remove(e.path());
  }
  // A strip keeps its shape factors at 1: phi 89.99 would give Nq beyond a
  // double; the angle is refused before.
  {
    auto w = Abre();
    Formulario& f = *w;
    f["ComboCim"].UsuarioElige(1);
    f["Text2"].UsuarioEscribe("89,99");
    obra.rec->Limpia();
    EXPECT_FALSE(w->Calcula());
    EXPECT_EQ(Cajas("#1627"), 1);
    EXPECT_TRUE(fs::is_empty(obra.dir.ruta()));
  }
  // Rock: its own refusals, none for the hidden phi.
  const Caso roca[] = {{"txtS", "0", "#1629"}, {"txtQu", "0", "#1666"}, {"txtAp", "-1", "#1667"}};
  for (const Caso& c : roca) {
    auto w = Abre();
    Formulario& f = *w;
    f["CmbTerreno"].UsuarioElige(kRocaSana);
    f[c.caja].UsuarioEscribe(c.valor);
    obra.rec->Limpia();
    EXPECT_FALSE(w->Calcula()) << c.caja;
    EXPECT_EQ(Cajas(c.msg), 1) << c.caja;
    EXPECT_TRUE(fs::is_empty(obra.dir.ruta())) << c.caja;
  }
}

TEST_F(SueloVentana, SoundRockSwapsTheGroups) {
  auto w = Abre();
  Formulario& f = *w;
  f["chkServ"].UsuarioPulsa();
  f["CmbTerreno"].UsuarioElige(kRocaSana);
  EXPECT_FALSE(f["UCframe1"].Visible());
  EXPECT_FALSE(f["UCframe2"].Visible());
  EXPECT_TRUE(f["UCframe11"].Visible());
  EXPECT_EQ(f["UCframe11"].Top(), 4170);
  for (const char* n : {"Text2", "Text4", "Label10", "Label12"}) EXPECT_FALSE(f[n].Visible()) << n;
  EXPECT_EQ(f["chkServ"].Value(), 0);
  // qu 20000, s 300, a 5, B' 2: Ksp 0.1286, qd 2571.96.
  EXPECT_EQ(f["txtKsp"].Text(), "0,13");
  for (const char* n : {"txtQd", "txtTadm", "txtServ"}) EXPECT_EQ(f[n].Text(), "2572") << n;
  EXPECT_EQ(obra.rec->registros().size(), 0u);
  ASSERT_TRUE(w->Calcula());
  EXPECT_EQ(f["txtQd"].Text(), "2572");
  const std::string texto = LeeArchivo(Listado().string());
  EXPECT_NE(texto.find("Suelo:  Suelo 01"), std::string::npos);
  EXPECT_NE(texto.find("#84"), std::string::npos);
  f["CmbTerreno"].UsuarioElige(2);
  EXPECT_TRUE(f["UCframe1"].Visible());
  EXPECT_FALSE(f["UCframe11"].Visible());
  EXPECT_TRUE(f["Text2"].Visible());
}

TEST_F(SueloVentana, ASavedSoilComesBackAsStored) {
  {
    auto w = Abre();
    Formulario& f = *w;
    f["CmbTerreno"].UsuarioElige(3);  // Limos
    f["txtSq"].UsuarioEscribe("2,22");
    f["txtDg"].UsuarioEscribe("0,95");
    f["txtTitulo"].FijaText("Limos 1");
    ASSERT_TRUE(w->Calcula());
  }
  const fs::path l = Listado("Limos 1");
  const std::string bytes = LeeArchivo(l.string());
  const auto hora = fs::last_write_time(l);
  obra.rec->Limpia();
  auto v = Abre();
  Formulario& g = *v;
  g["List1"].UsuarioElige(0);
  EXPECT_EQ(g["txtTitulo"].Text(), "Limos 1");
  EXPECT_EQ(g["CmbTerreno"].ListIndex(), 3);
  EXPECT_EQ(g["txtSq"].Text(), "2,22");
  EXPECT_EQ(g["txtDg"].Text(), "0,95");
  EXPECT_EQ(g["Text1"].Text(), "15,20");
  EXPECT_FALSE(g["chkServ"].Enabled());
  EXPECT_EQ(obra.rec->registros().size(), 0u);
  EXPECT_EQ(LeeArchivo(l.string()), bytes);
  EXPECT_EQ(fs::last_write_time(l), hora);
  // Calculate on the loaded soil gives the same boxes: 100 20.721 1.2 + 15.2 10.662 2.22
  // + 0.5 2 19 6.758 0.7 0.95 = 2486.5 + 359.8 + 85.4 = 2931.7: 977.
  const std::string tadm = g["txtTadm"].Text();
  EXPECT_EQ(tadm, "977");
  ASSERT_TRUE(v->Calcula());
  EXPECT_EQ(g["txtTadm"].Text(), tadm);
  EXPECT_EQ(g["txtSq"].Text(), "2,22");
}

TEST_F(SueloVentana, AForeignTitleIsLoadedButRefused) {
  {
    auto w = Abre();
    ASSERT_TRUE(w->Calcula());
  }
  const fs::path datos = fs::path(obra.dir.ruta()) / "Suelo 01.~CS";
  std::string texto = LeeArchivo(datos.string());
  const auto p = texto.find("\tSuelo 01");
  ASSERT_NE(p, std::string::npos);
  texto.replace(p + 1, 8, "../x");
  EscribeArchivoAtomico(datos.string(), texto);
  const std::string listado = LeeArchivo(Listado().string());
  obra.rec->Limpia();
  auto v = Abre();
  Formulario& g = *v;
  g["List1"].UsuarioElige(0);
  EXPECT_EQ(g["txtTitulo"].Text(), "../x");
  EXPECT_EQ(obra.rec->registros().size(), 0u);
  EXPECT_FALSE(v->Calcula());
  EXPECT_EQ(obra.rec->Cuenta(Tipo::MsgBox), 1);
  EXPECT_EQ(LeeArchivo(Listado().string()), listado);
  EXPECT_FALSE(fs::exists(fs::path(obra.dir.ruta()) / ".." / "x.lCS"));
}

TEST_F(SueloVentana, HeadlessRunWritesTheSameListing) {
  std::string texto;
  ASSERT_EQ(ArchivoObra("DATOS.~CE", "G", texto), ResultadoArchivo::Cargado);
  {
    auto w = Abre();
    Formulario& f = *w;
    f["CmbTerreno"].UsuarioElige(4);
    f["txtHx"].UsuarioEscribe("20");
    f["txtAng"].UsuarioEscribe("12");
    f["txtSc"].UsuarioEscribe("1,11");
    ASSERT_TRUE(w->Calcula());
  }
  const std::string original = LeeArchivo(Listado().string());
  ASSERT_FALSE(original.empty());
  fs::remove(Listado());
  const EjecucionElemento r = EjecutaElemento(ElementosCimentacion(), obra.dir.ruta(), "Suelo 01");
  ASSERT_TRUE(r.calculado);
  EXPECT_EQ(LeeArchivo(r.listado), original);
}

TEST_F(SueloVentana, ExtremeValuesGiveFiniteResultsOrARefusal) {
  const auto comprueba = [](const FrmSuelo& w) {
    const Formulario& f = w;
    for (const char* n : {"txtTadm", "txtServ", "txtTa", "txtTaServ"}) {
      const std::string t = f.C(n).Text();
      EXPECT_TRUE(t == "No" || std::isfinite(LeeNumero(std::string_view(t)))) << n << " " << t;
    }
  };
  {
    auto w = Abre();
    prueba::BarridoDeCajas<FrmSuelo>(*w, obra.rec, comprueba);
  }
  // phi 0 to 50 calculate, 51 to 89 are refused, soil and strip.
  auto w = Abre();
  Formulario& f = *w;
  f["ComboCim"].UsuarioElige(1);
  for (int phi = 0; phi <= 89; ++phi) {
    f["Text2"].UsuarioEscribe(std::to_string(phi));
    ASSERT_EQ(w->Calcula(), phi <= 50) << phi;
    comprueba(*w);
  }
  // The rock method too.
  auto r = Abre();
  (*r)["CmbTerreno"].UsuarioElige(kRocaSana);
  prueba::BarridoDeCajas<FrmSuelo>(*r, obra.rec, comprueba);
}

}  // namespace
}  // namespace zv::suelo
