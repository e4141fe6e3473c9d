#include "controls/plano_portico.h"

#include <string>

#include "controls/esquema_viga.h"
#include "core/globales.h"
#include "core/unidades.h"

namespace zv {

namespace {

// The scheme's boxes in the plan frame H (twips inside it).
constexpr int kPlanoCotHzX[6] = {45, 1110, 1860, 2655, 3390, 3390};
constexpr int kPlanoCotVertY[4] = {450, 870, 1575, 2220};
constexpr int kPlanoOpcionX[3] = {1065, 1845, 2625};
constexpr int kPlanoOpcionY[3] = {585, 1275, 1965};

}  // namespace

void PlanoPortico::DeclaraMarcos(Formulario& f) {
  constexpr int kTopBloques = 930 + kAltoPctViga + 90;
  f.CreaEn("Frame", "Frame1", -1, "Frm1", {75, kTopBloques, 2145, 1890});
  f.CreaEn("Frame", "H", -1, "Frm1", {2385, kTopBloques, 3930, 2505})
      .FijaCaption("Esquema en planta");
  f.CreaEn("Frame", "Frame3", -1, "Frm1", {6510, kTopBloques, 2505, 645})
      .FijaCaption("Cerramiento perimetral");
}

void PlanoPortico::DeclaraListas(Formulario& f) const {
  f.CreaRotulo("LbEsq", 0, "Frame1", "Esquema viga en planta", 60, 60, 2000);
  f.CreaRotulo("LbEsq", 1, "Frame1", "Nº tramos pórtico", 60, 330, 1300);
  f.CreaEn("ComboBox", "cmbTrPort", -1, "Frame1", {1410, 300, 660, 285})
      .FijaLista({">3", "3", "2", "1"})
      .FijaTag("nolngpack");
  f.CreaRotulo("LbEsq", 2, "Frame1", "Nº tramos forjado", 60, 660, 1300);
  f.CreaEn("ComboBox", "cmbTrForj", -1, "Frame1", {1410, 630, 660, 285})
      .FijaLista({">2", "2", "1"})
      .FijaTag("nolngpack");
}

void PlanoPortico::Declara(Formulario& f) const {
  if (v_.color_forjado != 0) f["H"].FijaBackColor(v_.color_forjado);
  // The plan: the beams to choose first, then the dimension boxes.
  for (int k = 0; k <= 8; ++k)
    f.CreaEn("OptionButton", "optViga", k, "H",
             {kPlanoOpcionX[k % 3], kPlanoOpcionY[k / 3], 570, 165});
  f("optViga", 0).FijaValue(1);
  for (int i = 0; i <= 5; ++i)
    f.CreaNumero("txtCotHz", i, "H",
                 {kPlanoCotHzX[i] + (i == 4 ? v_.desplaza_cot_hz4 : 0), i == 5 ? 2220 : 225, 480,
                  210},
                 i == 0 || i == 5 ? "1.10" : "6.00", 0, 100);
  for (int i = 0; i <= 3; ++i)
    f.CreaNumero("txtCotVert", i, "H", {0, kPlanoCotVertY[i], 480, 210},
                 i == 0 ? "1.00" : "5.00", 0, 100);

  // The perimeter enclosure on the beam (kg/m; kN/m in SI).
  f.CreaRotulo("LbCerr", 0, "Frame3", "P=", 60, 300, 300);
  Control& cerramiento =
      f("TxtQ", 7).FijaContainer("Frame3").FijaGeometria(360, 270, 600, 285).FijaText("800");
  // A refusal names the enclosure, not the end moment the sketch made
  // this box for.
  const auto rango = cerramiento.RangoAdmitido();
  cerramiento.FijaRango(rango ? rango->minimo : -100000, rango ? rango->maximo : 100000,
                        "Cerramiento perimetral");
  f("LbQSI", 7).FijaCaption(".01");
  // Caption, box, unit and note share the frame's width with room for
  // today's faces.
  f.CreaRotulo("lbST", 3, "Frame3", "kg/m", 1000, 300, 450);
  f.CreaRotulo("lbSI", 3, "Frame3", "kN/m", 1000, 300, 450).FijaVisible(false);
  f.CreaRotulo("LbCerr", 1, "Frame3", "(sin mayorar)", 1440, 300, 1050);
}

void PlanoPortico::Pasa(Formulario& f, double carga_perm, double carga_var) {
  if (en_pasada_) return;  // a box the pass writes fired its own handler
  en_pasada_ = true;
  struct Libera {
    bool& b;
    ~Libera() { b = false; }
  } libera{en_pasada_};

  EntradaEsquemaPortico e;
  e.opcion = -1;
  for (int k = 0; k <= 8; ++k)
    if (f("optViga", k).Value() != 0) {
      e.opcion = k;
      break;
    }
  e.lista_portico = f["cmbTrPort"].ListIndex();
  e.lista_forjado = f["cmbTrForj"].ListIndex();
  for (int i = 0; i <= 5; ++i) e.cot_hz[static_cast<size_t>(i)] = f("txtCotHz", i).Text();
  for (int i = 0; i <= 3; ++i) e.cot_vert[static_cast<size_t>(i)] = f("txtCotVert", i).Text();
  e.carga_perm = carga_perm;
  e.carga_var = carga_var;
  e.cargando = Cargando;
  // The enclosure in kg/m, as the box reads in the work's units.
  e.cerramiento = LeeCarga(f, 7);

  plano_ = ActualizaEsquema(e);
  if (!plano_.completo) return;
  if (plano_.opcion != e.opcion) f("optViga", plano_.opcion).FijaValue(1);
  f("txtCotHz", 5).FijaVisible(!plano_.portico_continua);
  f("TxCota", 0).FijaText(plano_.TxCota0);
  f("TxCota", 4).FijaText(plano_.TxCota4);
  f["ChVigIzq"].FijaValue(plano_.ChVigIzq);
  f["ChVigDer"].FijaValue(plano_.ChVigDer);
  f("TxCota", 1).FijaText(plano_.TxCota1);
  f("TxCota", 5).FijaText(plano_.TxCota5);
  f("TxCota", 6).FijaText(plano_.TxCota6);
  if (!plano_.cargas) return;
  // Two decimals everywhere: the frame and the check read these boxes.
  EscribeCarga(f, 5, plano_.G, 1, 2);
  EscribeCarga(f, 6, plano_.G, 1, 2);
  EscribeCarga(f, 1, plano_.K, 1, 2);
  EscribeCarga(f, 2, plano_.K, 1, 2);
  EscribeCarga(f, 3, plano_.K, 1, 2);
}

void AtiendeEsquemaPortico(Formulario& f, EsquemaViga& esquema, std::function<void()> pasa) {
  f.On("TxtQ", Evento::Change, [&f, &esquema, pasa](Control& c) {
    if (c.Index() >= 1 && c.Index() <= 3) esquema.AlturasCargas(f);
    if (c.Index() == 7) pasa();
  });
  f.On("optViga", Evento::Click, pasa);
  f.On("ChVigIzq", Evento::Click, [&f, &esquema] {
    esquema.ExtremoClick(f, true);
    f["PictIzq"].FijaVisible(false);
  });
  f.On("ChVigDer", Evento::Click, [&f, &esquema] {
    esquema.ExtremoClick(f, false);
    f["PictDer"].FijaVisible(false);
  });
  for (const char* n : {"txtCotHz", "txtCotVert"}) f.On(n, Evento::Change, pasa);
  for (const char* n : {"cmbTrPort", "cmbTrForj"}) f.On(n, Evento::Click, pasa);
}

}  // namespace zv
