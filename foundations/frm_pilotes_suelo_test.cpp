// The pile window's soil frame "Datos del terreno" on the model: opened
// over the disabled window and closed by its own button, its columns and
// height, the load of one pile from the strata into TxtQ(3..5) in both unit
// systems, the length check, the refusals, the drawing on the pile window,
// the values saved with the element, and the headless run that clicks the
// frame's buttons.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "controls/pickers.h"
#include "core/archivo_obra.h"
#include "core/datos_generales.h"
#include "core/ejecuta_elemento.h"
#include "core/ficheros.h"
#include "core/interaccion_recorder.h"
#include "foundations/elementos_cimentacion.h"
#include "foundations/frm_pilotes_prueba.h"
#include "listing/linea_rtf.h"
#include "tests/support/obra_prueba.h"

namespace zv::pilotes::prueba_suelo {
namespace {

namespace fs = std::filesystem;
using Tipo = Interaccion_Registro::Tipo;

const char* const kDebajo[] = {"Frm1",     "RichTextBox1", "CmdCalcular",   "Listado1", "CmdSalir",
                               "UCBhelp",  "UCframe1",     "UCframeRecDat", "UCframe2"};

class PilotesSueloFrm : public prueba_pilotes::VentanaPilotesPrueba {
 protected:
  // The frame's Calculate: the box it showed, or "".
  std::string Calcula(Formulario& f) {
    obra.rec->Limpia();
    f["UCOK2"].UsuarioPulsa();
    if (obra.rec->registros().empty()) return "";
    return obra.rec->registros()[0].texto;
  }
};

TEST_F(PilotesSueloFrm, OpensOverTheDisabledWindowAndClosesWithItsButton) {
  auto w = Abre();
  Formulario& f = *w;
  Control& suelo = f["UCSuelo"];
  EXPECT_FALSE(suelo.Visible());
  EXPECT_TRUE(f["CmdCapacidad"].Enabled());
  f["TxtLPilote"].UsuarioEscribe("15");
  f["CmdCapacidad"].UsuarioPulsa();
  EXPECT_TRUE(suelo.Visible());
  EXPECT_EQ(f["TxtLongPil"].Text(), "15");
  // top = (8800 - 7000)/2 = 900; left = (15600 - 11400)/2 + 1000 = 3100.
  EXPECT_EQ(suelo.Top(), 900);
  EXPECT_EQ(suelo.Left(), 3100);
  for (const char* n : kDebajo) EXPECT_FALSE(f[n].Enabled()) << n;
  // Rock tip: 7080 twips, the rock inputs shown; soil tip: 4695.
  EXPECT_EQ(suelo.Height(), 7080);
  f["CmbApoyo"].UsuarioElige(1);
  EXPECT_EQ(suelo.Height(), 4695);
  f["CmbApoyo"].UsuarioElige(0);
  EXPECT_EQ(suelo.Height(), 7080);
  // The method switches the columns of the rows in use and of the tip.
  f["CmbEstratos"].UsuarioElige(1);
  f["CmbCaract"].UsuarioElige(1);
  EXPECT_TRUE(f["Label18"].Visible());
  EXPECT_FALSE(f["Label27"].Visible());
  for (int i : {0, 1, 5}) {
    EXPECT_TRUE(f("txtSPT", i).Visible()) << i;
    EXPECT_FALSE(f("txtCohesion", i).Visible()) << i;
    EXPECT_FALSE(f("txtRozam", i).Visible()) << i;
  }
  EXPECT_FALSE(f("txtSPT", 2).Visible());
  f["CmbCaract"].UsuarioElige(0);
  for (int i : {0, 1, 5}) {
    EXPECT_FALSE(f("txtSPT", i).Visible()) << i;
    EXPECT_TRUE(f("txtRozam", i).Visible()) << i;
  }
  // The water band and its depth box follow the check box, ticked at first.
  EXPECT_TRUE(f["ShNF"].Visible());
  f["ChNF"].UsuarioPulsa();
  EXPECT_FALSE(f["ShNF"].Visible());
  EXPECT_FALSE(f["TxtNF"].Visible());
  f["UCOK1"].UsuarioPulsa();
  EXPECT_FALSE(suelo.Visible());
  for (const char* n : kDebajo) EXPECT_TRUE(f[n].Enabled()) << n;
}

// The drawing on the pile window: LineE(0) at 240, LineE(5) at 4020, so
// H = 3781; three strata of 4 m put the inner lines at 240 + 3781/3 = 1500
// and 240 + 2 x 3781/3 = 2761, and the total 12 into the pile length.
TEST_F(PilotesSueloFrm, TheStrataDrawingOnThePileWindow) {
  auto w = Abre();
  Formulario& f = *w;
  f["CmdCapacidad"].UsuarioPulsa();
  f["CmbEstratos"].UsuarioElige(2);
  for (int i = 0; i < 3; ++i) f("txtEspesor", i).UsuarioEscribe("4");
  EXPECT_EQ(f["TxtLongPil"].Text(), "12");
  EXPECT_EQ(f("LineE", 1).Top(), 1500);
  EXPECT_EQ(f("LineE", 2).Top(), 2761);
  EXPECT_EQ(f("LabelE", 2).Top(), 2761);
  EXPECT_TRUE(f("txtRozam", 2).Visible());
  // Water at 10 m of 12: 3781 x 2/12 = 630 above the base.
  EXPECT_EQ(f["ShNF"].Height(), 630);
  EXPECT_EQ(f["ShNF"].Top(), 4020 - 630);
}

// Part of the defaults example, by hand (calc_capacidad_pilote_test.cpp has
// the arithmetic): Ksp 0.1633 "0.16", qd 2830.5 "2831", ground 373.66 "374";
// the structural pi 30^2/4000 x 500 = 353.43 kN governs: shares 200.08 and
// 173.58 kN, Q 353.43 kN: SI "200", "174", "353"; technical "20", "17", "35".
TEST_F(PilotesSueloFrm, DefaultsInBothUnitSystems) {
  struct Caso {
    std::int16_t unidades;
    const char *punta, *fuste, *q;
    double Q;  // t, as the cap check reads it
  };
  for (const Caso& c : {Caso{0, "200", "174", "353", 35.3}, Caso{1, "20", "17", "35", 35}}) {
    SCOPED_TRACE(c.unidades);
    prueba::Restaura<std::int16_t> u{SistemaUnidades, c.unidades};
    auto w = Abre();
    Formulario& f = *w;
    f["CmdCapacidad"].UsuarioPulsa();
    ASSERT_EQ(Calcula(f), "");
    EXPECT_EQ(f["txtKsp"].Text(), "0.16");
    EXPECT_EQ(f["txtQd"].Text(), "2831");
    EXPECT_EQ(f["txtQadm"].Text(), "374");
    EXPECT_EQ(f("TxtQ", 3).Text(), c.punta);
    EXPECT_EQ(f("TxtQ", 4).Text(), c.fuste);
    EXPECT_EQ(f("TxtQ", 5).Text(), c.q);
    EXPECT_EQ(f["TxtLPilote"].Text(), "12");
    // Closed, the cap's check takes that Q.
    f["UCOK1"].UsuarioPulsa();
    ASSERT_TRUE(w->Calcula());
    EXPECT_NEAR(w->UltimaEntrada()->pilotes.Q, c.Q, 1e-4);
  }
}

// SPT on a soil tip, CPI-6: 0.2 x min(N, 50) x 1000 on pi 0.3^2/4 / 3:
// N 60 and 50 give 235.62 "236", 40 gives 188.50 "188" (SI).
TEST_F(PilotesSueloFrm, SptTipCountsCappedAt50) {
  prueba::Restaura<std::int16_t> u{SistemaUnidades, 0};
  auto w = Abre();
  Formulario& f = *w;
  f["CmdCapacidad"].UsuarioPulsa();
  f["CmbCaract"].UsuarioElige(1);
  f["CmbApoyo"].UsuarioElige(1);
  for (const auto& [n, q] : {std::pair{"60", "236"}, {"50", "236"}, {"40", "188"}}) {
    f("txtSPT", 5).UsuarioEscribe(n);
    ASSERT_EQ(Calcula(f), "");
    EXPECT_EQ(f("TxtQ", 3).Text(), q) << n;
  }
  // A soil tip writes no rock results.
  EXPECT_EQ(f["txtKsp"].Text(), "0.50");
  EXPECT_EQ(f["txtQd"].Text(), "10000");
}

// Short-term fine soil on rock: qd = 8491.56 / 2 = 4245.8 "4246".
TEST_F(PilotesSueloFrm, ShortTermFineSoilTakesTwo) {
  auto w = Abre();
  Formulario& f = *w;
  f["CmdCapacidad"].UsuarioPulsa();
  f["cmbSuelo"].UsuarioElige(2);
  ASSERT_EQ(Calcula(f), "");
  EXPECT_EQ(f["txtQd"].Text(), "4246");
}

TEST_F(PilotesSueloFrm, LengthAndStrataMustAgree) {
  auto w = Abre();
  Formulario& f = *w;
  f("TxtQ", 5).UsuarioEscribe("33");
  // The pile window holds 15 and the strata 12.
  f["TxtLPilote"].UsuarioEscribe("15");
  f["CmdCapacidad"].UsuarioPulsa();
  EXPECT_EQ(Calcula(f), "#1163\r#1164");
  EXPECT_EQ(f("TxtQ", 5).Text(), "33");
  EXPECT_EQ(f["txtQadm"].Text(), "");
  // A thickness changed writes the strata total into the frame's length.
  f("txtEspesor", 0).UsuarioEscribe("12.0");
  EXPECT_EQ(f["TxtLongPil"].Text(), "12");
  ASSERT_EQ(Calcula(f), "");
  EXPECT_EQ(f["TxtLPilote"].Text(), "12");
  EXPECT_EQ(f("TxtQ", 5).Text(), "35");
  // 5 + 5 against 12 typed over.
  f["CmbEstratos"].UsuarioElige(1);
  f("txtEspesor", 0).UsuarioEscribe("5");
  f("txtEspesor", 1).UsuarioEscribe("5");
  f("TxtQ", 5).UsuarioEscribe("30");
  f["TxtLongPil"].UsuarioEscribe("12");
  EXPECT_EQ(Calcula(f), "#1163\r#1164");
  EXPECT_EQ(f("TxtQ", 5).Text(), "30");
  f("txtEspesor", 1).UsuarioEscribe("7");
  EXPECT_EQ(f["TxtLongPil"].Text(), "12");
  EXPECT_EQ(Calcula(f), "");
  // Either separator: 4,5 + 7,5 = 12.
  f("txtEspesor", 0).UsuarioEscribe("4,5");
  f("txtEspesor", 1).UsuarioEscribe("7,5");
  EXPECT_EQ(f["TxtLongPil"].Text(), "12");
  EXPECT_EQ(Calcula(f), "");
}

// Values of no model: a message naming the box, nothing changed.
TEST_F(PilotesSueloFrm, ValuesOfNoModelAreRefusedAndChangeNothing) {
  struct Caso {
    const char* caja;
    int indice;
    const char* texto;
    const char* nombre;
  };
  const Caso casos[] = {
      {"txtEspesor", 0, "", "Estrato 1: Espesor estrato (m.)"},
      {"txtEspesor", 0, "0", "Estrato 1: Espesor estrato (m.)"},
      {"txtD", -1, "0", "D(cm)="},
      {"txtS", -1, "0", "Espaciamiento de discontinuidades (mm): s > 300 mm"},
      {"txtDens", 0, "8", "Estrato 1: Peso espec\xC3\xAD" "fico kN/m3"},
      {"txtRozam", 5, "90", "Estr. Punta: \xC3\x81ngulo rozamiento \xC2\xBA"},
      {"txtCohesion", 0, "-1", "Estrato 1: Cohesi\xC3\xB3n kN/m2"},
      {"TxtNF", -1, "-2", "Nivel fre\xC3\xA1tico"},
      {"txtQu", -1, "1e400", "Resistencia a compresi\xC3\xB3n de la roca sana qu (kN/m2)"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.caja) + " " + c.texto);
    auto w = Abre();
    Formulario& f = *w;
    if (std::string(c.caja) == "txtD") f["CmbDiam"].UsuarioElige(8);
    f["CmdCapacidad"].UsuarioPulsa();
    const std::string q = f("TxtQ", 5).Text(), l = f["TxtLPilote"].Text();
    f(c.caja, c.indice).UsuarioEscribe(c.texto);
    f["TxtLongPil"].UsuarioEscribe(f["TxtLPilote"].Text());
    EXPECT_EQ(Calcula(f), std::string("#1524\r") + c.nombre + "\r#8");
    EXPECT_EQ(obra.rec->registros()[0].titulo, "#9");
    EXPECT_EQ(f("TxtQ", 5).Text(), q);
    EXPECT_EQ(f("TxtQ", 3).Text(), "");
    EXPECT_EQ(f["txtQadm"].Text(), "");
    EXPECT_EQ(f["txtKsp"].Text(), "0.50");
    EXPECT_EQ(f["TxtLPilote"].Text(), l);
  }
}

// Extreme values and text in every box of the frame: a refusal box or
// whole numbers, never the error window, NaN or inf.
TEST_F(PilotesSueloFrm, EveryFrameBoxGivesFiniteResultsOrARefusal) {
  auto w = Abre();
  Formulario& f = *w;
  f["CmdCapacidad"].UsuarioPulsa();
  std::vector<Control*> cajas;
  for (const auto& c : f.Controles())
    if (c->Kind() == "TextBox" && !c->Locked() && c->Container().rfind("UC", 0) == 0)
      cajas.push_back(c.get());
  ASSERT_GT(cajas.size(), 25u);
  for (const int caract : {0, 1})
    for (Control* c : cajas)
      for (const char* v : {"-1e300", "1e300", "nan", "inf", "-0.001", "0", "abc", "1e-300", "1e6"}) {
        SCOPED_TRACE(c->NombreCompleto() + " = " + v + " " + std::to_string(caract));
        f["CmbCaract"].UsuarioElige(caract);
        const std::string antes = c->Text();
        c->UsuarioEscribe(v);
        f["TxtLongPil"].UsuarioEscribe(f["TxtLPilote"].Text());
        obra.rec->Limpia();
        f["UCOK2"].UsuarioPulsa();
        EXPECT_EQ(obra.rec->Cuenta(Tipo::Error), 0);
        for (const char* r : {"txtQadm", "txtKsp", "txtQd"})
          for (const char* x : {"nan", "inf"})
            EXPECT_EQ(f[r].Text().find(x), std::string::npos) << f[r].Text();
        for (int i : {3, 4, 5})
          for (const char* x : {"nan", "inf"})
            EXPECT_EQ(f("TxtQ", i).Text().find(x), std::string::npos) << f("TxtQ", i).Text();
        c->UsuarioEscribe(antes);
        f["TxtLPilote"].UsuarioEscribe("12");
      }
}

// The frame's values are saved with the element and come back with it;
// the headless run clicks the frame's buttons and checks the cap with the
// pile load worked out from the stored strata.
TEST_F(PilotesSueloFrm, FrameValuesAreSavedAndTheRunnerClicksItsButtons) {
  prueba::Restaura<std::int16_t> u{SistemaUnidades, 0};
  std::string texto;
  ASSERT_EQ(ArchivoObra("DATOS.~CE", "G", texto), ResultadoArchivo::Cargado);
  {
    auto w = Abre();
    Formulario& f = *w;
    f["txtTitulo"].UsuarioEscribe("Pilote S");
    f["CmdCapacidad"].UsuarioPulsa();
    f["CmbEstratos"].UsuarioElige(1);
    f("txtEspesor", 0).UsuarioEscribe("4");
    f("txtEspesor", 1).UsuarioEscribe("9");
    f["CmbCaract"].UsuarioElige(1);
    f["CmbApoyo"].UsuarioElige(1);
    f("txtSPT", 1).UsuarioEscribe("35");
    f["ChNF"].UsuarioPulsa();
    ASSERT_EQ(Calcula(f), "");
    f["UCOK1"].UsuarioPulsa();
    // SPT, soil tip: qp = 0.2 x 40 x 1000 = 8000, Qp = 188.50; shaft (4 x 50
    // + 9 x 87.5)/13 = 75.96, Qf = pi 0.3 x 13 x 75.96 / 3 = 310.23; ground
    // 498.73 > structural 353.43.
    EXPECT_EQ(f["txtQadm"].Text(), "499");
    EXPECT_EQ(f("TxtQ", 4).Text(), "310");
    EXPECT_EQ(f("TxtQ", 5).Text(), "353");
    EXPECT_EQ(f["TxtLPilote"].Text(), "13");
    ASSERT_TRUE(w->Calcula());
  }
  {
    auto w = Abre();
    Formulario& f = *w;
    obra.rec->Limpia();
    f["List1"].UsuarioElige(0);
    EXPECT_EQ(obra.rec->registros().size(), 0u);
    EXPECT_FALSE(f["UCSuelo"].Visible());
    EXPECT_EQ(f["CmbEstratos"].ListIndex(), 1);
    EXPECT_EQ(f("txtEspesor", 1).Text(), "9");
    EXPECT_EQ(f("txtSPT", 1).Text(), "35");
    EXPECT_TRUE(f("txtSPT", 1).Visible());
    EXPECT_FALSE(f("txtRozam", 0).Visible());
    EXPECT_EQ(f["UCSuelo"].Height(), 4695);
    EXPECT_EQ(f["ChNF"].Value(), 0);
    EXPECT_FALSE(f["ShNF"].Visible());
    EXPECT_EQ(f["TxtLongPil"].Text(), "13");
    EXPECT_EQ(f["txtQadm"].Text(), "499");
    EXPECT_EQ(f("TxtQ", 5).Text(), "353");
    // 3 stratum counts of 4 + 9: the line at 240 + 3781 x 4/13 = 1403.
    EXPECT_EQ(f("LineE", 1).Top(), 1403);
    EXPECT_TRUE(f("LineE", 1).Visible());
  }
  // Q typed over, then the runner works it out again from the strata.
  {
    auto w = Abre();
    Formulario& f = *w;
    f["List1"].UsuarioElige(0);
    f("TxtQ", 5).UsuarioEscribe("250");
    ASSERT_TRUE(w->Calcula());
  }
  EjecucionElemento r = EjecutaElemento(ElementosCimentacion(), obra.dir.ruta(), "Pilote S", "ZPIL",
                                        {"CmdCapacidad", "UCOK2", "UCOK1"});
  ASSERT_TRUE(r.calculado);
  const std::string datos = LeeArchivo(Ruta("Pilote S.~ZI"));
  EXPECT_NE(datos.find("TxtQ(5) [TextBox]\t.Text\t353"), std::string::npos) << datos;
  // A button the window lacks, or one the frame disabled: nothing calculated.
  r = EjecutaElemento(ElementosCimentacion(), obra.dir.ruta(), "Pilote S", "ZPIL", {"UCOK9"});
  EXPECT_FALSE(r.calculado);
  r = EjecutaElemento(ElementosCimentacion(), obra.dir.ruta(), "Pilote S", "ZPIL",
                      {"CmdCapacidad", "Listado1"});
  EXPECT_FALSE(r.calculado);
}

}  // namespace
}  // namespace zv::pilotes::prueba_suelo
