#include "concrete/frm_vig_pared.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "concrete/calc_viga_pared.h"
#include "controls/pickers.h"
#include "core/autocomprobacion_cuando.h"
#include "core/cifras_sin_redondear.h"
#include "core/datos_generales.h"
#include "core/globales.h"
#include "core/materiales.h"
#include "core/mensajes.h"
#include "core/numeros.h"
#include "core/unidades.h"
#include "core/ventana_hormigon.h"
#include "listing/kit_listado.h"

namespace zv {

namespace {

// A box's number for the checks before the calculation: what does not read
// as a number counts as 0 here and is refused by the box's range after.
double ParedNumero(Formulario& f, std::string_view nombre, int i = -1) {
  return LeeNumeroSiCabe(f(nombre, i).Text()).value_or(0.0);
}

// The box each refusal of the check names, and how to find it.
std::string ParedCasilla(Formulario& f, int mensaje) {
  auto no_positivo = [&](const char* n, int i) { return !(ParedNumero(f, n, i) > 0); };
  switch (mensaje) {
    case 1898:
      return no_positivo("TextDviga", 0) ? "TextDviga(0)" : "TextDviga(1)";
    case 1899:
      return "TxCota(1)";
    case 1900:
      return no_positivo("txtPil", 0) ? "txtPil(0)" : "txtPil(1)";
    case 1901:  // the wider column takes the span
      return ParedNumero(f, "txtPil", 1) > ParedNumero(f, "txtPil", 0) ? "txtPil(1)" : "txtPil(0)";
    case 1902:
      for (int i : {1, 2, 0})
        if (ParedNumero(f, "TxtQ", i) < 0) return "TxtQ(" + std::to_string(i) + ")";
      return "TxtQ(1)";
    case 1903:
      return "TxCota(2)";
    case 1825:
      return f["ChVigIzq"].Value() == 1 && !(ParedNumero(f, "TxCota", 0) > 0) ? "TxCota(0)"
                                                                           : "TxCota(4)";
    default:
      return {};
  }
}

// The bearing of a continuous support against the statics of the moments
// the check's own top ties are sized for (T z over each continuous support):
// this span's p L / 2 + R_P + (M_this - M_other) / L and the neighbour's
// p L' / 2 + M / L', its far end simple.
std::optional<std::string> CotaApoyosVigaPared(const EntradaVigaPared& e,
                                               const ResultadoVigaPared& r) {
  if (!r.calculado) return std::nullopt;
  const double L = e.L, Ml = e.cont_izq ? r.Tizq * r.z : 0.0, Mr = e.cont_der ? r.Tder * r.z : 0.0;
  struct Lado {
    const char* nombre;
    bool continua;
    double Lv, M, Motro, RP, c, sigma;
  };
  const Lado lados[] = {
      {"left", e.cont_izq, e.Lizq, Ml, Mr, r.Pd * (L - e.x) / L, e.c1, r.sigma_izq},
      {"right", e.cont_der, e.Lder, Mr, Ml, r.Pd * e.x / L, e.c2, r.sigma_der},
  };
  for (const Lado& l : lados) {
    if (!l.continua || !(l.Lv > 0)) continue;
    const double R = r.p * L / 2 + l.RP + (l.M - l.Motro) / L + r.p * l.Lv / 2 + l.M / l.Lv;
    const double sigma = std::max(R, 0.0) / (e.b * l.c);
    if (l.sigma < sigma * (1 - 1e-4))
      return std::string(l.nombre) + " bearing " + std::to_string(l.sigma) +
             " t/m2 below the tie moments' statics " + std::to_string(sigma) + " (M " +
             std::to_string(l.M) + " t.m, R " + std::to_string(R) + " t)";
  }
  return std::nullopt;
}

}  // namespace

FrmVigPared::FrmVigPared() : VentanaCalculo("frmVigPared", "HVPR"), esquema_([this] {
  VariantesEsquema v = VarianteVigaPared();
  // The layout ends with the first load box's update, which a loading
  // element skips: its q2 is the saved q2, not q1.
  v.tras_tramos = [this](Formulario& f) {
    if (!Cargando) TxtQ_LostFocus(f, 1);
  };
  return v;
}()) {}

void FrmVigPared::DeclaraControles(Formulario& f) {
  RegistraPickers();
  f.FijaCaption("Vigas de Hormigón de Gran Canto");
  f.FijaTamano(12480, 9540);
  DeclaraTiraComandos(f);

  // The beam and its sketch.
  f.CreaEn("Frame", "Frm1", -1, "", {3180, 540, 9180, 8620})
      .FijaCaption("Viga de Hormigón de Gran Canto");
  f.CreaRotulo("Label1", -1, "Frm1", "Descripción:", 120, 300, 1100);
  f.CreaEn("TextBox", "txtTitulo", -1, "Frm1", {1260, 270, 4200, 285})
      .FijaText("Viga Pared. Pilar 01-02");
  f.CreaRotulo("Label7", -1, "Frm1", "Cargas totales (con.+sobr.) sin mayorar en", 120, 660, 3600);
  f.CreaRotulo("lbST", 0, "Frm1", "t/m", 3780, 660, 700);
  f.CreaRotulo("lbSI", 0, "Frm1", "kN/m", 3780, 660, 700).FijaVisible(false);
  esquema_.Declara(f);
  f["PctViga"].FijaGeometria(120, 930, kAnchoPctViga, kAltoPctViga);
  // One or two segments: without and with the point loads, which the check
  // box chooses.
  f["CmTramos"].FijaLista({"1", "2"});
  f["CmTramos"].FijaVisible(false);
  f["Label3"].FijaVisible(false);
  // No end blocks and no end point loads on a deep beam.
  for (int i : {0, 4}) f("ShQ", i).FijaVisible(false);
  for (int i : {1, 4}) {
    f("PtP", i).FijaVisible(false);
    f("LbP", i).FijaVisible(false);
  }
  for (int i : {5, 6}) f("TxtQ", i).FijaVisible(false);
  f.CreaRotulo("Label15", -1, "PctViga", "Luz viga contigua", 75, 1850, 1350);
  f.CreaRotulo("Label16", -1, "PctViga", "Luz viga contigua", 7420, 1850, 1350);
  f.CreaRotulo("Label11", -1, "PctViga", "Longitudes en metros.", 120, 6720, 2400);
  // Top bars over each support, shown with continuity on that side.
  for (int i = 0; i <= 6; ++i) {
    const int y = 3790 + 25 * i;
    f.CreaEn("Line", "LnT2dizq", i, "PctViga", {120, y, 2280, 0}).FijaForeColor(0x808080);
    f.CreaEn("Line", "LnT2dder", i, "PctViga", {6420, y, 2280, 0}).FijaForeColor(0x808080);
  }
  f.CreaEn("UCNumDiam", "UCArVigIzq", -1, "PctViga", {300, 2850, 1150, 270});
  f.CreaEn("UCNumDiam", "UCArVigder", -1, "PctViga", {7370, 2850, 1150, 270});
  f.CreaRotulo("Label10", -1, "PctViga", "Armado principal total", 1560, 5070, 2400);
  f.CreaEn("UCNumDiam", "UCArVigCen", -1, "PctViga", {4080, 5040, 1150, 270});
  f.CreaRotulo("Label8", -1, "PctViga", "Armado reparto por cara", 1560, 5520, 2400);
  f.CreaEn("UCMallazo", "UCMallazo1", -1, "PctViga", {4080, 5490, 1500, 270});
  f.CreaEn("UCMallazo", "UCMallazo2", -1, "PctViga", {5700, 5490, 1500, 270});
  for (const char* n : {"UCArVigIzq", "UCArVigder", "UCArVigCen"}) {
    f[n].FijaProp("NumBarras", "2");
    f[n].FijaProp("Diametro", "16");
  }
  for (const char* n : {"UCMallazo1", "UCMallazo2"}) {
    f[n].FijaProp("Diametro", "8");
    f[n].FijaProp("Separacion", "20");
  }
  f.CreaEn("CheckBox", "Check1", -1, "PctViga", {120, 6000, 4200, 285})
      .FijaCaption("Carga aplicada en cara inferior viga");
  f.CreaEn("CheckBox", "ChkPuntual", -1, "PctViga", {4560, 6000, 3000, 285})
      .FijaCaption("Poner carga puntual");
  for (int i : {3, 4})
    f.CreaRotulo("lblRes1", i, "PctViga", "Aplastamiento de biela", i == 3 ? 120 : 6420, 4950,
                 2280)
        .FijaForeColor(0x0000FF)
        .FijaVisible(false);
  {
    // The window's defaults over the sketch's, set as a file would: the
    // sketch must not take them for the user's edits.
    MarcaCargando cargando;
    const char* cotas[5] = {"4.00", "3.50", " 2.00", "1.00", "4.00"};
    for (int i = 0; i < 5; ++i) f("TxCota", i).FijaText(cotas[i]);
    const char* cargas[5] = {"1", "2.1", "2.1", "1.5", "1"};
    for (int i = 0; i < 5; ++i) f("TxtQ", i).FijaText(cargas[i]);
    f("TextDviga", 0).FijaText("30");
    f("TextDviga", 1).FijaText("200");
    for (int i = 0; i < 2; ++i) f("txtPil", i).FijaText("30");
    for (const char* n : {"ChVigIzq", "ChVigDer", "ChPilIzq", "ChPilDer"}) f[n].FijaValue(0);
    Continuidad_Click(f, true);
    Continuidad_Click(f, false);
  }

  // Initial data, in the order loading sets them.
  f.CreaEn("UCframe", "UCframe1", -1, "", {120, 540, 2940, 3780}).FijaCaption("Datos iniciales");
  DeclaraBloqueHormigon(f, "UCframe1", 300);
  // A deep beam carries no partition choice: its row holds the deflection
  // limit, which the listing prints.
  f["LblPart"].FijaVisible(false);
  f["cmbPart"].FijaVisible(false);
  f.CreaRotulo("lblDat3", -1, "UCframe1", "Límite flecha 1/", 90, 2580, 1200);
  f.CreaNumero("txtDat2", -1, "UCframe1", {1320, 2550, 800, 285}, "500", 1, 100000,
               "Límite flecha 1/");

  f.CreaEn("UCframe", "UCframeRecDat", -1, "", {120, 4410, 2940, 2300})
      .FijaCaption("Recuperar datos");
  f.CreaEn("ListBox", "List1", -1, "UCframeRecDat", {90, 270, 2760, 1930})
      .FijaToolTip("Click para ver y doble Click para borrar");

  f.CreaEn("UCframe", "UCframe2", -1, "", {120, 6800, 2940, 1900}).FijaCaption("Resultados");
  f.CreaRotulo("LblRes3", 2, "UCframe2", "Coeficientes seguridad:", 90, 270, 2700);
  const std::pair<const char*, const char*> res[3] = {
      {"lblRes1", "Bielas"}, {"LblRes2", "Armaduras"}, {"Label14", "Mallazo"}};
  for (int i = 0; i < 3; ++i) {
    const int top = 630 + 360 * i;
    f.CreaRotulo(res[i].first, i == 0 ? 0 : -1, "UCframe2", res[i].second, 90, top + 30, 1300);
    EsResultado(f.CreaEn("TextBox", "TxtRes" + std::to_string(i + 1), -1, "UCframe2",
                         {1500, top, 1300, 285})
                    .FijaLocked(true));
  }
  f.CreaEn("RichTextBox", "RichTextBox1", -1, "", {3180, 540, 9180, 8620}).FijaVisible(false);

  // The sketch's ranges, with the deep beam's names and depths.
  f("TxCota", 0).FijaRango(0, 100, "Luz viga contigua izquierda");
  f("TxCota", 4).FijaRango(0, 100, "Luz viga contigua derecha");
  f("TextDviga", 1).FijaRango(5, 1000, "Canto de la viga");

  f.On("CmbPlanta", Evento::Click, [this, &f] { CmbPlanta_Click(f); });
  f.On("ChVigIzq", Evento::Click, [this, &f] { Continuidad_Click(f, true); });
  f.On("ChVigDer", Evento::Click, [this, &f] { Continuidad_Click(f, false); });
  f.On("ChkPuntual", Evento::Click,
       [&f] { f["CmTramos"].FijaListIndex(f["ChkPuntual"].Value() == 1 ? 1 : 0); });
  // The blocks follow the loads when a box is left, not while typing.
  f.On("TxtQ", Evento::Change, [] {});
  f.On("TxtQ", Evento::LostFocus, [this, &f](Control& c) { TxtQ_LostFocus(f, c.Index()); });
  f.On("TxtQ", Evento::KeyPress, [this, &f](Control& c, ArgsEvento& a) {
    if (a.KeyAscii == 13 && c.Index() == 1) TxtQ_LostFocus(f, 1);
  });
  f.On("TxCota", Evento::Change, [this, &f](Control& c) { TxCota_Change(f, c.Index()); });
  // The columns bear the beam: no support symbol for a column of 0, and a
  // depth under 15 cm is raised on leaving its box, as the section's are.
  f.On("txtPil", Evento::Change, [] {});
  f.On("txtPil", Evento::LostFocus, [&f](Control& c) {
    if ((c.Index() == 0 || c.Index() == 1) && ParedNumero(f, "txtPil", c.Index()) < 15)
      c.FijaText("15");
  });
  // The outline follows the section when a size box is left, not while
  // typing.
  f.On("TextDviga", Evento::Change, [] {});
}

void FrmVigPared::CmbPlanta_Click(Formulario& f) {
  const int k = f["CmbPlanta"].ListIndex();
  if (k < 0) return;
  // On the roof no column rises above the supports.
  for (const char* n : {"ChPilIzq", "ChPilDer"}) {
    Control& c = f[n];
    c.FijaVisible(k != 0);
    if (k == 0)
      c.FijaValue(0);
    else if (!Cargando)
      c.FijaValue(1);
  }
}

void FrmVigPared::Continuidad_Click(Formulario& f, bool izquierda) {
  const int k = izquierda ? 0 : 1;
  if (ocupado_cont_[k]) return;
  ocupado_cont_[k] = true;
  esquema_.ExtremoClick(f, izquierda);
  const bool continua = f[izquierda ? "ChVigIzq" : "ChVigDer"].Value() == 1;
  f[izquierda ? "UCArVigIzq" : "UCArVigder"].FijaVisible(continua);
  for (Control* c : f.Array(izquierda ? "LnT2dizq" : "LnT2dder")) c->FijaVisible(continua);
  // The neighbour's span counts as soon as continuity is ticked (the tie
  // over the support and the bearing): its box shows in every state.
  f("TxCota", izquierda ? 0 : 4).FijaVisible(true);
  ocupado_cont_[k] = false;
}

void FrmVigPared::TxtQ_LostFocus(Formulario& f, int i) {
  // q2 follows q1 as typed, separator and all.
  if (i == 1) f("TxtQ", 2).FijaText(f("TxtQ", 1).Text());
  esquema_.AlturasCargas(f);
}

void FrmVigPared::TxCota_Change(Formulario& f, int i) {
  // A length the check itself rewrote is no user's edit: the neighbour
  // rule waits for the edit that ran the check.
  if (en_comprobacion_) return;
  en_comprobacion_ = true;
  struct Libera {
    bool& b;
    ~Libera() { b = false; }
  } libera{en_comprobacion_};
  esquema_.CompruebaLongitudes(f, i);
  en_comprobacion_ = false;
  if (Cargando || (i != 0 && i != 1)) return;
  // The span and the left neighbour: a longer neighbour typed makes the
  // span grow to it, a shorter span typed makes the neighbour shrink.
  const auto leido = LeeNumeroSiCabe(f("TxCota", i).Text());
  if (!leido || *leido == 0) return;
  const float l0 = static_cast<float>(std::fabs(ParedNumero(f, "TxCota", 0)));
  const float l1 = static_cast<float>(std::fabs(ParedNumero(f, "TxCota", 1)));
  // A length beyond single precision is no length to copy: Calculate
  // refuses it.
  if (!std::isfinite(l0) || !std::isfinite(l1) || !(l0 > l1)) return;
  if (i == 0) f("TxCota", 1).FijaText(FormatoLibre(l0));
  if (i == 1) f("TxCota", 0).FijaText(FormatoLibre(l1));
}

void FrmVigPared::TrasElegir(Formulario& f) {
  MarcaCargando cargando;
  // The hidden stretch list is the point-load box's (a stored pattern the
  // list does not hold, or one at odds with the box, included): the sketch
  // draws what the check takes.
  f["CmTramos"].FijaListIndex(f["ChkPuntual"].Value() == 1 ? 1 : 0);
  esquema_.CmTramos_Click(f);
  Continuidad_Click(f, true);
  Continuidad_Click(f, false);
}

bool FrmVigPared::CajaNoLeida(const Control& c) const {
  const std::string& n = c.Name();
  const int i = c.Index();
  const bool puntual = C("ChkPuntual").Value() == 1;
  if (n == "TxtQ") return i == 1 ? false : i == 0 || i == 2 ? !puntual : true;
  if (n == "TxCota") {
    if (i == 0) return C("ChVigIzq").Value() != 1;
    if (i == 4) return C("ChVigDer").Value() != 1;
    return i == 2 ? !puntual : i != 1;
  }
  if (n == "txtPil") return i >= 2;
  return n == "TxLv" || n == "txtCort";
}

std::optional<FrmVigPared::Rechazo> FrmVigPared::ValidaAntesDelRango(Formulario& f) {
  for (int i = 1; i <= 4; ++i) {
    Control& c = f("TxCota", i);
    if (!EsEntradaDelCalculo(f, c) && CajaNoLeida(c)) continue;
    if (ParedNumero(f, "TxCota", i) < 0) return RechazoMedidaNegativa(c);
  }
  for (const char* n : {"TextDviga", "txtPil"})
    for (int i = 0; i <= 1; ++i)
      if (ParedNumero(f, n, i) < 0) return RechazoMedidaNegativa(f(n, i));
  // A mesh spacing typed in its picker has no range: one not above zero
  // would divide the bars per metre by it.
  for (const char* m : {"UCMallazo1", "UCMallazo2"})
    if (!(LeeNumeroSiCabe(f[m].Prop("Separacion")).value_or(0.0) > 0))
      return RechazoNoPositivo(f["Label8"].Caption() + " (" + m + ")");
  return std::nullopt;
}

FrmVigPared::Lectura FrmVigPared::LeeEntrada(Formulario& f) {
  const int k = f["CmbPlanta"].ListIndex();
  if (k < 0 || k > Nplan + Nsot) return Rechazo{Msg(1872), Msg(9)};
  const BloqueHormigon b = LeeBloqueHormigon(f, TiHorGral, TiAceGral, ControlGral);
  const CargasPlanta planta = CargasDePlanta(k);
  DatosVentanaVigaPared d;
  d.ehe = EHE;
  d.unidades = SistemaUnidades;
  EntradaVigaPared& e = d.viga;
  e.b = ParedNumero(f, "TextDviga", 0) / 100;
  e.h = ParedNumero(f, "TextDviga", 1) / 100;
  e.c1 = ParedNumero(f, "txtPil", 0) / 100;
  e.c2 = ParedNumero(f, "txtPil", 1) / 100;
  e.L = static_cast<float>(ParedNumero(f, "TxCota", 1));
  e.cont_izq = f["ChVigIzq"].Value() == 1;
  e.cont_der = f["ChVigDer"].Value() == 1;
  e.Lizq = e.cont_izq ? ParedNumero(f, "TxCota", 0) : 0;
  e.Lder = e.cont_der ? ParedNumero(f, "TxCota", 4) : 0;
  // The hidden stretch list follows the point-load box; with no point load
  // the one stretch carries q1 throughout (its hidden q2 box a copy of it).
  e.puntual = f["ChkPuntual"].Value() == 1;
  e.colgada = f["Check1"].Value() == 1;
  e.q1 = LeeCarga(f, 1);
  e.q2 = e.puntual ? LeeCarga(f, 2) : e.q1;
  e.P = e.puntual ? LeeCarga(f, 0) : 0;
  // Without the point load its position is nothing to the check.
  e.x = e.puntual ? static_cast<float>(ParedNumero(f, "TxCota", 2)) : 0.0f;
  const auto area = [&f](const char* n) {
    return AreaBarras(f[n].Prop("NumBarras"), f[n].Prop("Diametro"), 1.0f);
  };
  const auto malla = [&f](const char* n) {
    return AreaBarrasMetro(f[n].Prop("Diametro"), f[n].Prop("Separacion"), 1.0f);
  };
  e.area_principal = area("UCArVigCen");
  e.area_izq = e.cont_izq ? area("UCArVigIzq") : 0;
  e.area_der = e.cont_der ? area("UCArVigder") : 0;
  e.area_malla1 = malla("UCMallazo1");
  e.area_malla2 = malla("UCMallazo2");
  e.indice_recub = b.indice_recub;
  e.recub_nominal = e.indice_recub >= 0 && e.indice_recub < 9
                        ? LeeNumero(std::string_view(f["CmbRecub"].List(e.indice_recub))) / 1000
                        : 0;
  e.Fck = FckHormigon(b.hormigon);
  e.Fyk = FykAcero(b.acero);
  e.control = b.control;
  e.CargaPerm = planta.CargaPerm;
  e.CargaVar = planta.CargaVar;

  TextosVentanaVigaPared& t = d.textos;
  t.titulo = f["txtTitulo"].Text();
  t.planta = b.texto_planta;
  t.flecha = f["txtDat2"].Text();
  t.ambiente_general = b.texto_ambiente_general;
  t.ambiente_especifico = b.texto_ambiente_especifico;
  t.indice_ambiente_especifico = b.exposicion_especifica;
  t.cemento = b.texto_cemento;
  // The check's refusals name the box to correct.
  const ResultadoVigaPared r = Calc_viga_pared(e);
  if (!r.calculado && r.mensaje_rechazo != 780) {
    const std::string casilla = ParedCasilla(f, r.mensaje_rechazo);
    const Control* c = casilla.empty() ? nullptr : f.BuscaNombreCompleto(casilla);
    // A sentence that does not end by asking for the box gets its own
    // "Casilla:" line.
    const std::string antes = r.mensaje_rechazo == 1825 ? "\r" + Msg(1851) : "";
    return Rechazo{Msg(r.mensaje_rechazo) + antes + (c ? RotuloCaja(*c) : casilla), Msg(9),
                   casilla};
  }
  return d;
}

FrmVigPared::Calculado FrmVigPared::CalculaElemento(const DatosVentanaVigaPared& d) {
  ResultadoVigaPared r = Calc_viga_pared(d.viga);
  if (r.calculado) return r;
  if (r.mensaje_rechazo == 780) return Rechazo{Msg(780) + FormatoDec2Punto(r.cociente), Msg(165)};
  return Rechazo{Msg(r.mensaje_rechazo), Msg(9)};
}

void FrmVigPared::EscribeResultado(Formulario& f, const DatosVentanaVigaPared&,
                                   const ResultadoVigaPared& r) {
  const TextosResultadoVigaPared t = TextosResultado(r);
  f["TxtRes1"].FijaText(t.TxtRes1);
  f["TxtRes2"].FijaText(t.TxtRes2);
  f["TxtRes3"].FijaText(t.TxtRes3);
  f("lblRes1", 3).FijaVisible(r.biela_izq);
  f("lblRes1", 4).FijaVisible(r.biela_der);
}

std::vector<std::string> FrmVigPared::Avisos(const ResultadoVigaPared& r) {
  return TextosAvisosVigaPared(r);
}

bool FrmVigPared::EscribeListado(Formulario&, const std::string& ruta,
                                 const DatosVentanaVigaPared& d, const ResultadoVigaPared& r) {
  return listado::GrabaLineas(ruta, Listado_VigaPared(d.viga, r, d.textos, d.ehe, d.unidades));
}

void FrmVigPared::DeclaraAutocomprobacion(Autocomprobacion& a) const {
  a.Coeficientes({"TxtRes1", "TxtRes2", "TxtRes3"});
  SinRedondearDeUltimoCalculo<FrmVigPared>(
      a, {"TxtRes1", "TxtRes2", "TxtRes3"}, [](const auto&, const auto& r) {
        return CifrasSinRedondear{r.coef_bielas, r.Carm, r.Cmalla};
      });
  a.Accion("TxtQ(1)");
  // With the point load, the stretch beyond it carries its own line load.
  a.Accion("TxtQ(2)");
  // The point load, its nature never asked, may be absent.
  a.Accion("TxtQ(0)").Tipico(1).PuedeFaltar();
  // The ties carry the wall's own weight, 2.5 b h: a thinner wall pulls
  // them less (TxtRes2); the meshes are held to 0.001 b fcd a face, a
  // share of the width (TxtRes3). Each only where it has bars to hold.
  a.Resistencia("TextDviga(0)", 1,
                "a thinner wall's own weight on the ties and its minimum mesh fall with it",
                {"TxtRes2", "TxtRes3"})
      .CuandoPara("TxtRes2", "the ties hold bars",
                  CuandoDeUltimoCalculo<FrmVigPared>(
                      [](const DatosVentanaVigaPared&, const ResultadoVigaPared& r) {
                        return r.Carm > 0.0;
                      }))
      .CuandoPara("TxtRes3", "the wall holds a mesh",
                  CuandoDeUltimoCalculo<FrmVigPared>(
                      [](const DatosVentanaVigaPared&, const ResultadoVigaPared& r) {
                        return r.Cmalla > 0.0;
                      }));
  a.Resistencia("UCArVigCen.NumBarras");
  a.Resistencia("UCArVigCen.Diametro");
  // EHE-08 reads the intense level's factors, EHE-98 the list's: at the
  // intense level the two agree, below it EHE-98's are the larger (1.50/1.60
  // normal, 1.60/1.80 reduced against 1.35/1.50), so its struts and ties
  // never read safer.
  DeclaraControlEdiciones(a, {"TxtRes1", "TxtRes2"});
  a.Cota("continuous bearings carry the tie moments' statics",
         CotaDeUltimoCalculo<FrmVigPared>(
             [](const DatosVentanaVigaPared& d, const ResultadoVigaPared& r) {
               return CotaApoyosVigaPared(d.viga, r);
             }));
}

}  // namespace zv
