/*
 * Shared building blocks of the rehabilitation windows, all acting on a Formulario's controls. The
 * declare functions lay out the common frame, in this order: DeclaraMarcoForjadoRh first, then the
 * pickers and the capacity boxes placed over them, then CierraMarcoForjadoRh with the listing and
 * the safety panel. Each picker is paired with its capacity box (ParArmado), and the
 * Optdiametro/Optcuantia handlers swap which half of each visible pair shows. The bars mode is
 * read back from Optdiametro on every call, never stored. The layer stacks, inclined bars and
 * extra bottom groups decide which pairs show at all. The read and refusal functions then turn the
 * visible inputs into materials, capacities and rejections.
 */
#include "rehabilitation/ventana_rehabilitacion.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string_view>

#include "concrete/forjado_formulario.h"
#include "concrete/viga_formulario.h"
#include "controls/pickers.h"
#include "core/fichero_elemento.h"
#include "core/interaccion.h"
#include "core/materiales.h"
#include "core/mensajes.h"
#include "core/numeros.h"
#include "core/ventana_hormigon.h"

namespace zv {

namespace {

// Parses through LeeNumero on a view of the text.
double Numero(const std::string& t) { return LeeNumero(std::string_view(t)); }

// The capacity-mode unit caption of a work's unit system.
constexpr int kSistemaSIRh = 0;

}  // namespace

// Delegates to RecubrimientoPorExposicion with fixed further arguments; the result is used as a
// CmbRecub list index.
int RecubrimientoRh(int exposicion, int actual) {
  return RecubrimientoPorExposicion(1998, exposicion, 0, actual);
}

// Skipped while Cargando is set, so a stored element's cover is not overwritten by its exposure on
// load. Index 9 is the "NO" entry of the list declared below.
void ReglaExposicionRh(Formulario& f) {
  if (Cargando) return;
  Control& r = f["CmbRecub"];
  r.FijaListIndex(RecubrimientoRh(f["CmbAmbGral"].ListIndex(), r.ListIndex()));
  // An existing concrete has no cement to change: the text leaves it out.
  if (r.ListIndex() == 9) UI().MsgBox(Msg(1599), Botones::Ok, Icono::Exclamacion, "");
}

// Lays out the left column top-down, adding each row's height to top. The cover row takes 750
// because its combo sits a row below its label.
void DeclaraColumnaIzquierdaRh(Formulario& f, const std::function<void(Control&)>& es_resultado,
                               const char* particion) {
  f.CreaEn("UCframe", "UCframe1", -1, "", {120, 540, 2940, 3780}).FijaCaption("Datos iniciales");
  const char* marco = "UCframe1";
  int top = 300;
  f.CreaRotulo("LblPlanta", -1, marco, "Planta", 90, top + 30, 1200);
  f.CreaEn("ComboBox", "CmbPlanta", -1, marco, {1320, top, 1500, 300});
  top += 450;
  f.CreaRotulo("LblRecub", -1, marco, "Recubrimiento geométrico", 90, top + 30, 2700);
  // Index 9, "NO", is the entry the durability refusals and RechazoDurabilidadRh test for; the
  // numeric entries are millimetres read by LeeDatosForjadoRh.
  f.CreaEn("ComboBox", "CmbRecub", -1, marco, {1320, top + 300, 1500, 300})
      .FijaLista({"15", "20", "25", "30", "35", "40", "45", "50", "55", "NO"})
      .FijaTag("nolngpack");  // millimetres in every language
  top += 750;
  f.CreaRotulo("LblPart", -1, marco, "Partición", 90, top + 30, 1200);
  f.CreaEn("ComboBox", particion, -1, marco, {1320, top, 1500, 300})
      .FijaLista({"Tabiques", "Tab. frágil", "Ninguna"});
  top += 450;
  f.CreaRotulo("LblAmb", -1, marco, "Expos.", 90, top + 30, 1200);
  f.CreaEn("ComboBox", "CmbAmbGral", -1, marco, {1320, top, 600, 300})
      .FijaLista({"I ", "IIa", "IIb", "IIIa", "IIIb", "IIIc", "IV"});
  f.CreaRotulo("Label22", -1, marco, "+", 1950, top + 30, 120);
  f.CreaEn("ComboBox", "CmbAmbEspec", -1, marco, {2100, top, 720, 300})
      .FijaLista({"   ", "Qa", "Qb", "Qc", "H ", "F ", "E "});
  top += 450;
  f.CreaRotulo("LblResHorm", -1, marco, "Resist. horm. MPa:", 90, top + 30, 1900);
  f.CreaEn("TextBox", "txResHorm", -1, marco, {2040, top, 780, 285})
      .FijaText("17.5")
      .FijaRango(1, 150, "Resistencia del hormigón");
  top += 390;
  f.CreaRotulo("LblResAcero", -1, marco, "Resist. acero MPa:", 90, top + 30, 1900);
  f.CreaEn("TextBox", "TxResAcero", -1, marco, {2040, top, 780, 285})
      .FijaText("220")
      .FijaRango(1, 1500, "Resistencia del acero");
  // One option a row: their captions need the frame's width.
  top += 360;
  // Optdiametro starts selected, so every window opens in bars mode.
  f.CreaEn("OptionButton", "Optdiametro", -1, marco, {90, top, 2700, 270})
      .FijaCaption("Dar diámetros")
      .FijaValue(1);
  f.CreaEn("OptionButton", "Optcuantia", -1, marco, {90, top + 270, 2700, 270})
      .FijaCaption("Dar cuantías");

  // The saved-element list and the results panel come from the beam windows' declarations.
  DeclaraListaYResultadosViga(f, es_resultado);
}

// A form without Optdiametro counts as bars mode. The const_cast is there only to call Busca.
bool ArmadoPorDiametros(const Formulario& f) {
  const Control* c = const_cast<Formulario&>(f).Busca("Optdiametro");
  return c == nullptr || c->Value() != 0;
}

namespace ventana_rh {
namespace {
// A beam group's diameter box (txDiamVig) shows with its capacity box.
// A floor's continuous bottom force (PtArmInfCont) shows with its span's
// bottom capacity.
void DiametroConCuantia(Formulario& f, const ParArmado& p) {
  // Only beam group boxes have a diameter companion; other pairs are left alone.
  if (std::string_view(p.cuantia) != "txArmVig") return;
  Control* q = f.Busca(p.cuantia, p.indice);
  if (!q) return;
  if (Control* d = f.Busca("txDiamVig", p.indice)) d->FijaVisible(q->Visible());
  // Group 7 is the span's bottom group, so the continuous bottom box follows its capacity box.
  if (p.indice == 7)
    if (Control* c = f.Busca("PtArmInfCont")) c->FijaVisible(q->Visible());
}
}  // namespace
}  // namespace ventana_rh

// visible says whether the pair shows at all; the mode chooses which half, and the other half is
// hidden.
void MuestraArmado(Formulario& f, const ParArmado& p, bool visible) {
  const bool barras = ArmadoPorDiametros(f);
  if (Control* c = f.Busca(p.barras, p.indice)) c->FijaVisible(visible && barras);
  if (Control* c = f.Busca(p.cuantia, p.indice)) c->FijaVisible(visible && !barras);
  ventana_rh::DiametroConCuantia(f, p);
}

// Whether a pair shows is read from the halves' current visibility, so a pair hidden by a layer
// tick or a floor type stays hidden after the switch. Example: group 5 with tick 5 off has both
// halves hidden, and neither half shows in either mode.
void CambiaModoArmado(Formulario& f, const std::vector<ParArmado>& pares) {
  const bool barras = ArmadoPorDiametros(f);
  if (Control* c = f.Busca("PtCuantia")) c->FijaVisible(!barras);
  for (const ParArmado& p : pares) {
    Control* b = f.Busca(p.barras, p.indice);
    Control* q = f.Busca(p.cuantia, p.indice);
    // Whichever half was showing: the sketch decided the pair shows.
    const bool visible = (b && b->Visible()) || (q && q->Visible());
    if (b) b->FijaVisible(visible && barras);
    if (q) q->FijaVisible(visible && !barras);
    ventana_rh::DiametroConCuantia(f, p);
  }
}

void AtiendeModoArmado(Formulario& f, std::function<std::vector<ParArmado>()> pares) {
  // The pair list is fetched at each click, so it may depend on the window's state then; f is
  // captured by reference.
  auto cambia = [&f, pares] { CambiaModoArmado(f, pares()); };
  f.On("Optdiametro", Evento::Click, cambia);
  f.On("Optcuantia", Evento::Click, cambia);
}

// Unit system 0 divides typed capacities by 10, and every other system by 1. Example: "50" typed
// under system 0 reads as 5.
double DivisorCapacidad(int unidades) { return unidades == kSistemaSIRh ? 10.0 : 1.0; }

double CapacidadTecleada(const std::string& texto, int unidades) {
  return Numero(texto) / DivisorCapacidad(unidades);
}

// In bars mode the capacity is AreaBarras of the picker's count and diameter at fyd. Otherwise it
// is the typed text, read from caja when given, for pairs whose capacity half is a picture holding
// the box.
double CapacidadArmado(Formulario& f, const ParArmado& p, double fyd, int unidades,
                       const char* caja) {
  if (ArmadoPorDiametros(f)) {
    const Control& c = f(p.barras, p.indice);
    return AreaBarras(c.Prop("NumBarras"), c.Prop("Diametro"), static_cast<float>(fyd));
  }
  return CapacidadTecleada(f(caja ? caja : p.cuantia, p.indice).Text(), unidades);
}

// The colours are read from LnAv(1) as in use and LnAv(2) as unused, so this must run while the
// lines still hold their opening colours.
void CapasArmado::TomaColores(Formulario& f) {
  color_uso = f("LnAv", 1).ForeColor();
  color_sin_uso = f("LnAv", 2).ForeColor();
}

// Three stacks of layer ticks. In each length pair, the first number is a tick and the second is
// the extra length box it also shows: tick 8 shows TxLv(7), and tick 9 shows TxLv(10).
CapasArmado CapasVigaRh() {
  CapasArmado c;
  c.pilas = {{1, 2, 3}, {4, 5, 6}, {8, 9}};
  c.longitudes = {{8, 7}, {9, 10}};
  return c;
}

// Acts only on the first stack holding i, and an index in no stack changes nothing. A ticked layer
// shows its pair, line colour and length boxes. It also reveals the next layer's tick and disables
// the one below, so a lower layer cannot be removed from under an upper one. Example: stack {4,5},
// ticking 5 disables tick 4, and unticking 5 enables it again.
void ClickCapa(Formulario& f, int i, const CapasArmado& c) {
  for (const auto& pila : c.pilas) {
    const auto it = std::find(pila.begin(), pila.end(), i);
    if (it == pila.end()) continue;
    const bool uso = f("ChArV", i).Value() == 1;
    MuestraArmado(f, {"UCArVig", "txArmVig", i}, uso);
    if (Control* l = f.Busca("LnAv", i)) l->FijaForeColor(uso ? c.color_uso : c.color_sin_uso);
    if (Control* l = f.Busca("TxLv", i)) l->FijaVisible(uso);
    for (const auto& [tick, caja] : c.longitudes)
      if (tick == i)
        if (Control* l = f.Busca("TxLv", caja)) l->FijaVisible(uso);
    if (it + 1 != pila.end()) f("ChArV", *(it + 1)).FijaVisible(uso);
    if (it != pila.begin()) f("ChArV", *(it - 1)).FijaEnabled(!uso);
    return;
  }
}

// Each inclined-bar picker pairs with a picture holding its force and spacing boxes.
std::vector<ParArmado> ParesBarrasInclinadas() {
  return {{"UcArBar45", "pctBarrasIncl", 0}, {"UcArBar45", "pctBarrasIncl", 1}};
}

// The sketch's two inclined lines and the angle box follow the tick.
void BarrasInclinadas_Click(Formulario& f) {
  const bool on = f["chkBarrasIncl"].Value() == 1;
  for (const ParArmado& p : ParesBarrasInclinadas()) MuestraArmado(f, p, on);
  for (const char* n : {"Line45i", "Line45d"})
    if (Control* c = f.Busca(n)) c->FijaVisible(on);
  // Without inclined bars the check reads no angle.
  if (Control* c = f.Busca("txtAngBarr")) c->FijaEnabled(on);
}

// Without inclined bars the angle is 45; otherwise it is the typed text.
double AnguloBarrasRh(Formulario& f) {
  if (AnguloSinBarrasRh(f, f["txtAngBarr"])) return 45.0;
  return Numero(f["txtAngBarr"].Text());
}

// True only for the angle box, when chkBarrasIncl exists and is off; a form without the tick reads
// the angle.
bool AnguloSinBarrasRh(const Formulario& f, const Control& c) {
  if (c.Name() != "txtAngBarr") return false;
  const Control* marca = const_cast<Formulario&>(f).Busca("chkBarrasIncl");
  return marca && marca->Value() != 1;
}

// Every box that holds a capacity or a capacity-mode diameter. std::less<> allows lookup without
// building a key string.
bool CajaDeCuantiaRh(const Control& c) {
  static const std::set<std::string, std::less<>> kCajas = {
      "txArmVig",  "txArmPil",     "txArmVigCer", "txSepCer",   "txArmVigBar",
      "txSepBar",  "txDiamVig",    "txDArmInf",   "txDArmSup",  "txDArmSupDer", "txArmInfCont",
      "txDArmMax", "txDArmMin",    "txDArmMax2",  "txDArmMin2"};
  return kCajas.count(c.Name()) != 0;
}

// True when the box's value does not enter the calculation. This holds for unticked inclined bars,
// an unticked second top layer, floor type 1 or 2 for the bottom and stirrup boxes, and any
// capacity box in bars mode.
bool CapacidadSinLeerForjadoRh(const Formulario& f, const Control& c) {
  const std::string& n = c.Name();
  const bool inclinadas = n == "txArmVigBar" || n == "txSepBar";
  if (inclinadas) {
    const Control* marca = const_cast<Formulario&>(f).Busca("chkBarrasIncl");
    if (marca && marca->Value() != 1) return true;
  }
  // A second top layer left unticked has no bars, whichever the mode: its
  // capacity box hides with it.
  if (n == "txArmVig" && (c.Index() == 2 || c.Index() == 5)) {
    const Control* capa = const_cast<Formulario&>(f).Busca("ChArV", c.Index());
    if (capa && capa->Value() != 1) return true;
  }
  // A prestressed joist or a hollow-core slab is given by its ultimate
  // moment and shear: its bottom group and stirrups hide with their
  // pickers, in either mode (the floor type's rule, TipoForjado_Click).
  if ((n == "txArmVig" && c.Index() == 7) || n == "txArmInfCont" ||
      ((n == "txArmVigCer" || n == "txSepCer") && c.Index() == 1)) {
    const Control* tipo = const_cast<Formulario&>(f).Busca("cmbTipoFor");
    if (tipo && (tipo->ListIndex() == 1 || tipo->ListIndex() == 2)) return true;
  }
  return CajaDeCuantiaRh(c) && ArmadoPorDiametros(f);
}

// The typed strengths are scaled by 100, while fcm is formed from the typed value. Example: "17.5"
// and "220" give fck 1750, fcm 25.5 and fyk 22000; the design values divide these by the panel's
// partial factors.
MaterialesMedidos LeeMaterialesMedidos(Formulario& f, const PanelCoef& panel) {
  MaterialesMedidos m;
  m.fck = Numero(f["txResHorm"].Text()) * 100.0;
  m.fcm = m.fck / 100.0 + 8.0;
  m.fyk = Numero(f["TxResAcero"].Text()) * 100.0;
  m.fcd = m.fck / panel.GammaC();
  m.fyd = m.fyk / panel.GammaS();
  return m;
}

// A weighted mean of the two factors. A zero or non-numeric total gives nullopt, since
// !(fabs(total) > 0) also catches NaN. Example: 1.35, 1.5, 3, 1 gives (1.5 + 4.05) / 4 = 1.3875.
std::optional<double> CoefMayPonderado(double gammaG, double gammaQ, double perm, double var) {
  const double total = perm + var;
  if (!(std::fabs(total) > 0.0)) return std::nullopt;
  return (gammaQ * var + gammaG * perm) / total;
}

std::optional<VentanaElemento::Rechazo> RechazoNegativoRh(
    Formulario& f, const std::vector<const char*>& nombres,
    const std::function<bool(const Control&)>& no_leida) {
  for (const char* nombre : nombres) {
    // A name may be a control array or a single control; both are checked.
    std::vector<Control*> cajas = f.Array(nombre);
    if (cajas.empty())
      if (Control* c = f.Busca(nombre)) cajas.push_back(c);
    for (Control* c : cajas) {
      // A box skips the check only when a predicate is given, the box is not a calculation input,
      // and the predicate says it is not read.
      if (no_leida && !EsEntradaDelCalculo(f, *c) && no_leida(*c)) continue;
      // Text that does not parse counts as 0 and passes. The first negative box found is the one
      // refused.
      if (c->Kind() == "TextBox" && !AnguloSinBarrasRh(f, *c) &&
          LeeNumeroSiCabe(c->Text()).value_or(0) < 0)
        return RechazoMedidaNegativa(*c);
    }
  }
  return std::nullopt;
}

const std::vector<const char*>& CajasNoNegativasRh() {
  static const std::vector<const char*> cajas = {
      "txResHorm", "TxResAcero", "txArmVig", "txArmInfCont", "txArmVigCer",
      "txSepCer",  "txArmVigBar", "txSepBar", "txtAngBarr"};
  return cajas;
}

std::optional<VentanaElemento::Rechazo> RechazoDurabilidadRh(Formulario& f) {
  // Index 9 is "NO".
  if (f["CmbRecub"].ListIndex() == 9) return VentanaElemento::Rechazo{Msg(1599), Msg(29)};
  return std::nullopt;
}

// Groups 0 and 3 are left out: the extra groups follow MuestraExtrasInferioresRh instead of the
// mode swap.
std::vector<ParArmado> ParesForjadoUnidRh(const VarianteModoUnidRh& v) {
  std::vector<ParArmado> p;
  for (int i : {1, 2, 4, 5, 7}) p.push_back({"UCArVig", "txArmVig", i});
  for (int i : v.cercos) p.push_back({"UCArCer", "pctCercos", i});
  for (const ParArmado& b : ParesBarrasInclinadas()) p.push_back(b);
  return p;
}

// A chain: ChMas1 shows with a bars-mode bottom group, group 0 with ChMas1 ticked, ChMas2 with
// group 0 shown, and group 3 with both. Tick values are never changed, so switching back restores
// the groups. HabilitaInferioresForjado runs only for the two-extra variant.
void MuestraExtrasInferioresRh(Formulario& f, const VarianteModoUnidRh& v) {
  // The extra groups add to the joist's bottom bars: where those are not
  // given as bars (a given moment, or capacities) they do not count.
  const bool base = ArmadoPorDiametros(f) && f("UCArVig", 7).Visible();
  Control& mas1 = f["ChMas1"];
  mas1.FijaVisible(base);
  const bool uno = base && mas1.Value() == 1;
  f("UCArVig", 0).FijaVisible(uno);
  if (!v.segundo_extra) return;
  Control& mas2 = f["ChMas2"];
  mas2.FijaVisible(uno);
  f("UCArVig", 3).FijaVisible(uno && mas2.Value() == 1);
  forjado::HabilitaInferioresForjado(f);
}

void CambiaModoForjadoUnidRh(Formulario& f, const VarianteModoUnidRh& v) {
  // The pair swap must come first, because the extras read group 7's picker visibility that it
  // sets.
  CambiaModoArmado(f, ParesForjadoUnidRh(v));
  if (Control* c = f.Busca("PtDiamCuantia")) c->FijaVisible(!ArmadoPorDiametros(f));
  MuestraExtrasInferioresRh(f, v);
}

void AtiendeModoForjadoUnidRh(Formulario& f, VarianteModoUnidRh v) {
  // The variant is copied into the handler; f is captured by reference.
  auto cambia = [&f, v] { CambiaModoForjadoUnidRh(f, v); };
  f.On("Optdiametro", Evento::Click, cambia);
  f.On("Optcuantia", Evento::Click, cambia);
}

CapasArmado CapasForjadoUnidRh() {
  CapasArmado c;
  c.pilas = {{1, 2}, {4, 5}};
  return c;
}

// capas is captured by reference and must outlive the form's handlers. The guard keeps a hidden
// first-layer tick, set on load, from hiding its always-present layer.
void AtiendeCapasForjadoUnidRh(Formulario& f, const CapasArmado& capas) {
  // The first layer's hidden tick keeps its layer: it is always there.
  f.On("ChArV", Evento::Click, [&f, &capas](Control& c) {
    if ((c.Index() == 1 || c.Index() == 4) && !c.Visible()) return;
    ClickCapa(f, c.Index(), capas);
  });
}

// Even groups are main: picker in bars mode, box in capacities. Odd groups never get a box, and
// their picker shows only in bars mode when ticked. Their tick and "+" labels show only in bars
// mode, and their line takes the active colour only then and when ticked.
void CambiaModoForjadoBidirRh(Formulario& f, const VarianteModoBidirRh& v) {
  const bool barras = ArmadoPorDiametros(f);
  if (Control* c = f.Busca("PtCuantia")) c->FijaVisible(!barras);
  for (int i = 0; i < v.grupos; ++i) {
    const bool par = i % 2 == 0;
    Control* tick = par ? nullptr : f.Busca("ChArV", i);
    const bool marcado = tick != nullptr && tick->Value() == 1;
    if (Control* b = f.Busca("UCArVig", i)) b->FijaVisible(barras && (par || marcado));
    if (Control* q = f.Busca("txArmVig", i)) q->FijaVisible(!barras && par);
    if (par) continue;
    if (tick) tick->FijaVisible(barras);
    if (Control* l = f.Busca("LnAv", i))
      l->FijaForeColor(barras && marcado ? v.color_activo : v.color_inactivo);
  }
  if (!v.rotulos_mas.empty())
    for (Control* c : f.Array(v.rotulos_mas)) c->FijaVisible(barras);
}

void AtiendeModoForjadoBidirRh(Formulario& f, std::function<VarianteModoBidirRh()> v) {
  auto cambia = [&f, v] { CambiaModoForjadoBidirRh(f, v()); };
  f.On("Optdiametro", Evento::Click, cambia);
  f.On("Optcuantia", Evento::Click, cambia);
}

// Replaces only the bounds and keeps each box's existing range caption. Every listed box must
// exist, since it is looked up with the throwing-free-or-not accessor f().
void RangosForjadoUnidRh(Formulario& f) {
  struct RangoCaja {
    const char* nombre;
    int indice;
    double minimo, maximo;
  };
  static constexpr RangoCaja kRangos[] = {
      {"txtForj", 0, 1, 100},  {"txtForj", 1, 1, 300},  {"txtForj", 2, 0, 200},
      {"txtForj", 3, 1, 50},   {"txtForj", 4, 1, 250},  {"TxCota", 1, 0.5, 30},
      {"TxCota", 0, 0, 30},    {"TxCota", 2, 0, 10},    {"TxCota", 3, 0, 10},
      {"TxTrAd", 0, 0, 30},    {"TxTrAd", 1, 0, 30},    {"TxtPil", 0, 0, 300},
      {"TxtPil", 1, 0, 300},   {"TxtPil", 2, 0, 500},   {"TxtPil", 3, 0, 500},
      {"TxtQ", 0, 0, 1e7},     {"TxtQ", 1, 0, 1e7},     {"TxtQ", 2, 0, 1e7},
      {"TxtQ", 7, 0, 1e7},     {"TxtQ", 8, 0, 1e7},     {"txtAngBarr", -1, 45, 90}};
  for (const RangoCaja& r : kRangos) {
    Control& c = f(r.nombre, r.indice);
    const auto& actual = c.RangoAdmitido();
    c.FijaRango(r.minimo, r.maximo, actual ? actual->rotulo : std::string());
  }
}

std::optional<VentanaElemento::Rechazo> RechazoCargaNegativaForjadoRh(Formulario& f) {
  // Checks the load boxes at these indices only.
  return forjado::RechazoCargaNegativaForjado(f, {0, 1, 2, 5, 6, 7, 8});
}

std::optional<VentanaElemento::Rechazo> RechazoDurabilidadForjadoUnidRh(Formulario& f) {
  // Same test as RechazoDurabilidadRh, but with the one-way windows' own message.
  if (f["CmbRecub"].ListIndex() == 9) return VentanaElemento::Rechazo{Msg(1843), Msg(29)};
  return std::nullopt;
}

void DeclaraMarcoForjadoRh(Formulario& f, const std::string& caption, const std::string& titulo,
                           const std::function<void(Control&)>& es_resultado,
                           const char* particion) {
  // Pickers must be registered before the first bar box is created.
  RegistraPickers();  // the bar boxes are pickers from their creation
  f.FijaCaption(caption);
  f.FijaTamano(14400, 10200);
  DeclaraTiraComandos(f);
  DeclaraColumnaIzquierdaRh(f, es_resultado, particion);
  f.CreaEn("Frame", "Frm1", -1, "", {3180, 540, 11100, 9300}).FijaCaption(caption);
  f.CreaRotulo("LblTitulo", -1, "Frm1", "Descripción:", 120, 300, 1100);
  f.CreaEn("TextBox", "txtTitulo", -1, "Frm1", {1260, 270, 3240, 285}).FijaText(titulo);
}

// The capacity picture opens hidden in bars mode. lbST and lbSI share one spot, and only lbST
// shows at first.
void DeclaraCuantiaForjadoRh(Formulario& f, const std::string& marco, Formulario::Caja caja) {
  f.CreaEn("PictureBox", "PtCuantia", -1, marco, caja).FijaVisible(false);
  f.CreaRotulo("LbCuantia", -1, "PtCuantia", "Cuantías en ", 0, 15, 1100);
  f.CreaRotulo("lbST", kIndiceUnidadCuantia, "PtCuantia", "ton", 1120, 15, 600);
  f.CreaRotulo("lbSI", kIndiceUnidadCuantia, "PtCuantia", "kN", 1120, 15, 600).FijaVisible(false);
}

void DeclaraDiametrosCuantiaForjadoRh(Formulario& f, const std::string& marco, int left,
                                      int top) {
  // Three diameter boxes stacked 300 apart, each defaulting to 16 with range 1..50.
  f.CreaEn("PictureBox", "PtDiamCuantia", -1, marco, {left, top, 2420, 900}).FijaVisible(false);
  const char* rotulos[3] = {"Ø máx. inferior (mm)", "Ø máx. sup. izq. (mm)",
                            "Ø máx. sup. der. (mm)"};
  const char* etiquetas[3] = {"LbDArmInf", "LbDArmSup", "LbDArmSupDer"};
  const char* cajas[3] = {"txDArmInf", "txDArmSup", "txDArmSupDer"};
  for (int i = 0; i < 3; ++i) {
    f.CreaRotulo(etiquetas[i], -1, "PtDiamCuantia", rotulos[i], 0, 15 + 300 * i, 1740);
    f.CreaNumero(cajas[i], -1, "PtDiamCuantia", {1800, 300 * i, 600, 285}, "16", 1, 50,
                 rotulos[i]);
  }
  // One box stood for both supports before: its value is each one's.
  f["txDArmSupDer"].GuardaPropiedad(kCopiaSinLinea, "txDArmSup");
}

void DeclaraContinuaInferiorForjadoRh(Formulario& f, const std::string& marco, int left,
                                      int top) {
  // The continuous bottom box defaults to 0, and a stored element without it reads 0.
  f.CreaEn("PictureBox", "PtArmInfCont", -1, marco, {left, top, 3400, 300}).FijaVisible(false);
  f.CreaRotulo("LbArmInfCont", -1, "PtArmInfCont", "Inferior continua en apoyos", 0, 15, 2600);
  f.CreaEn("TextBox", "txArmInfCont", -1, "PtArmInfCont", {2660, 0, 700, 285})
      .FijaText("0")
      .FijaRango(0, 100000, "Cuantía inferior continua sobre los apoyos");
  f["txArmInfCont"].GuardaPropiedad(kValorSinLinea, "0");
}

std::optional<VentanaElemento::Rechazo> RechazoContinuaInferiorRh(Formulario& f, double continua,
                                                                  double inferior) {
  const Control& c = f["txArmInfCont"];
  // A joist given by its moment reads neither force: both wait, disabled.
  if (!(continua > inferior) || !EsEntradaDelCalculo(f, c)) return std::nullopt;
  // The message gives the allowed range, 0 to the span's bottom force, and names the box.
  return VentanaElemento::Rechazo{Msg(1940) + RotuloCaja(c) + "\r" + Msg(1941) +
                                      FormatoLibreUsuario(0.0) + Msg(1942) +
                                      FormatoLibreUsuario(inferior) + "\r" + Msg(1995),
                                  Msg(9), c.NombreCompleto()};
}

DiametrosCuantiaForjadoRh LeeDiametrosCuantiaForjadoRh(Formulario& f) {
  return {Numero(f["txDArmInf"].Text()),
          {Numero(f["txDArmSup"].Text()), Numero(f["txDArmSupDer"].Text())}};
}

// The inverse of CapacidadTecleada. Each group's force is AreaBarras at fyd times the unit
// divisor, so under system 0 a force of 5 is written "50" and reads back as 5. Every top layer's
// force is written. The side's top diameter is the largest of its active layers. The bottom sums
// the first inferiores groups, always counting group 0 and others only when active. The continuous
// bottom is group 0 alone.
std::vector<std::pair<std::string, std::string>> TrasladoCuantiasForjadoRh(
    const forjado::EntradaForjado& f, double fyd, int unidades, int inferiores) {
  const double u = DivisorCapacidad(unidades);
  const auto fuerza = [&](const forjado::GrupoBarras& g) {
    return AreaBarras(g.num, g.diametro, static_cast<float>(fyd)) * u;
  };
  std::vector<std::pair<std::string, std::string>> r;
  const std::pair<const forjado::GrupoBarras*, int> sup[] = {
      {&f.sup_izq[0], 1}, {&f.sup_izq[1], 2}, {&f.sup_der[0], 4}, {&f.sup_der[1], 5}};
  double diam_sup[2] = {0, 0};
  for (const auto& [g, i] : sup) {
    r.emplace_back("txArmVig(" + std::to_string(i) + ")", FormatoLibreUsuario(fuerza(*g)));
    // An unticked layer's picker is hidden and sets no depth in bar mode.
    double& d = diam_sup[i < 4 ? 0 : 1];
    if (g->activo) d = std::max(d, g->diametro);
  }
  double inferior = 0, diam_inf = 0;
  for (int i = 0; i < inferiores && i < static_cast<int>(f.inferior.size()); ++i) {
    const forjado::GrupoBarras& g = f.inferior[static_cast<size_t>(i)];
    if (i > 0 && !g.activo) continue;
    inferior += fuerza(g);
    diam_inf = std::max(diam_inf, g.diametro);
  }
  r.emplace_back("txArmVig(7)", FormatoLibreUsuario(inferior));
  r.emplace_back("txArmInfCont", FormatoLibreUsuario(fuerza(f.inferior[0])));
  r.emplace_back("txDArmInf", FormatoLibreUsuario(diam_inf));
  r.emplace_back("txDArmSup", FormatoLibreUsuario(diam_sup[0]));
  r.emplace_back("txDArmSupDer", FormatoLibreUsuario(diam_sup[1]));
  return r;
}

void CierraMarcoForjadoRh(Formulario& f, PanelCoef& panel) {
  // The listing takes Frm1's exact box, hidden until shown.
  f.CreaEn("RichTextBox", "RichTextBox1", -1, "", {3180, 540, 11100, 9300}).FijaVisible(false);
  panel.Declara({5940, 60, 1500, 390}, 3180, 540);
}

namespace ventana_rh_forjado {
namespace {

// Width of a capacity box; the rest of its picker's width holds the spacing.
constexpr int kAnchoCuantiaRh = 700;

// A force / spacing pair in a picture where a picker with spacing stands.
void CuantiaConSeparacionRh(Formulario& f, const char* pct, const char* fuerza, const char* sep,
                            const char* barra, const char* cm, int i, const std::string& marco,
                            const Control& picker, const std::string& rotulo) {
  // The picture copies the picker's box, so it shows in the picker's place. Its children are
  // placed relative to it through the "pct(i)" container name.
  const int h = picker.Height();
  f.CreaEn("PictureBox", pct, i, marco, {picker.Left(), picker.Top(), picker.Width(), h})
      .FijaVisible(false);
  const std::string dentro = std::string(pct) + "(" + std::to_string(i) + ")";
  f.CreaEn("TextBox", fuerza, i, dentro, {0, 0, kAnchoCuantiaRh, h})
      .FijaText("0")
      .FijaRango(0, 100000, "Cuantía " + rotulo);
  f.CreaRotulo(barra, i, dentro, "/", kAnchoCuantiaRh + 40, 15, 120);
  FijaRangoSeparacion(f.CreaEn("TextBox", sep, i, dentro, {kAnchoCuantiaRh + 200, 0, 500, h}).FijaText("10"),
                      1000, "Separación " + rotulo);
  f.CreaRotulo(cm, i, dentro, "cm", kAnchoCuantiaRh + 740, 15, 360);
}

}  // namespace
}  // namespace ventana_rh_forjado

void DeclaraCajaCuantiaRh(Formulario& f, int i, const std::string& marco) {
  using ventana_rh_forjado::kAnchoCuantiaRh;
  // The picker must be declared first; its position and height are copied.
  const Control& p = f("UCArVig", i);
  f.CreaEn("TextBox", "txArmVig", i, marco, {p.Left(), p.Top(), kAnchoCuantiaRh, p.Height()})
      .FijaText("0")
      .FijaRango(0, 100000, "Cuantía grupo " + std::to_string(i))
      .FijaVisible(false);
}

void DeclaraCuantiaCercosRh(Formulario& f, int i, const std::string& marco) {
  ventana_rh_forjado::CuantiaConSeparacionRh(f, "pctCercos", "txArmVigCer", "txSepCer", "LbBarCer", "LbCmCer", i,
                         marco, f("UCArCer", i), "cercos " + std::to_string(i));
}

void DeclaraUnidadesCuantiasRh(Autocomprobacion& a, const std::vector<int>& grupos,
                               const std::vector<int>& cercos, const std::vector<int>& barras) {
  const std::pair<const char*, const std::vector<int>*> cajas[] = {
      {"txArmVig", &grupos}, {"txArmVigCer", &cercos}, {"txArmVigBar", &barras}};
  // Each listed box is registered with factor 10 under SI units.
  for (const auto& [nombre, indices] : cajas)
    for (int i : *indices) a.UnidadSI(std::string(nombre) + "(" + std::to_string(i) + ")", 10);
}

void DeclaraContinuaInferiorAutocomprobacionRh(Autocomprobacion& a) {
  a.UnidadSI("txArmInfCont", 10);
  // Sorted values of the continuous bottom are capped by the span's bottom force, the same bound
  // RechazoContinuaInferiorRh enforces.
  a.TopeDeSorteo("txArmInfCont", "the span's whole bottom force",
                 [](const Autocomprobacion::LeeGuardado& lee) { return lee("txArmVig(7)"); });
}

void DeclaraCuantiaBarrasInclinadasRh(Formulario& f, int j, const std::string& marco) {
  ventana_rh_forjado::CuantiaConSeparacionRh(f, "pctBarrasIncl", "txArmVigBar", "txSepBar", "LbBarIncl", "LbCmBar",
                         j, marco, f("UcArBar45", j), "barras inclinadas " + std::to_string(j));
}

void DeclaraBarrasInclinadasForjadoRh(Formulario& f, int top, const std::string& marco) {
  // The angle box opens disabled at 45 until the tick is on.
  f.CreaEn("CheckBox", "chkBarrasIncl", -1, "Frm1", {4800, top, 1900, 270})
      .FijaCaption("Barras inclinadas");
  f.CreaRotulo("LbAngBarr", -1, "Frm1", "ángulo", 6760, top + 15, 600);
  f.CreaEn("TextBox", "txtAngBarr", -1, "Frm1", {7400, top, 450, 270})
      .FijaEnabled(false)
      .FijaText("45")
      .FijaRango(0, 90, "Ángulo barras inclinadas");
  for (int j = 0; j < 2; ++j) {
    // The two pickers sit 2100 apart, with 50 left between them.
    const Formulario::Caja c{4800 + 2100 * j, top + 390, 2050, 270};
    Control& b = f.CreaEn("UCNumDiamSep2", "UcArBar45", j, "Frm1", c);
    b.FijaProp("NumBarras", "1");
    b.FijaProp("Diametro", "12");
    b.FijaProp("Separacion", "50");
    b.FijaVisible(false);
    DeclaraCuantiaBarrasInclinadasRh(f, j, "Frm1");
  }
  // Drawn from each support's bottom face up into the span.
  f.CreaEn("Line", "Line45i", -1, marco, {1950, 2460, 400, -300}).FijaVisible(false);
  f.CreaEn("Line", "Line45d", -1, marco, {8910, 2460, -400, -300}).FijaVisible(false);
  for (const char* n : {"Line45i", "Line45d"}) {
    f[n].FijaForeColor(0x000000C0);
    f[n].GuardaPropiedad("BorderWidth", "2");
  }
}

// Fills the entry's materials and exposure and returns the cover. The list holds millimetres, so
// "30" returns 0.03. No selection or "NO" returns 0, and recub_no marks "NO".
double LeeDatosForjadoRh(Formulario& f, const PanelCoef& panel, int ehe,
                         forjado::EntradaForjado& e) {
  const MaterialesMedidos m = LeeMaterialesMedidos(f, panel);
  e.fck = m.fck;
  e.fyk = m.fyk;
  e.ehe = ehe;
  e.amb_general = f["CmbAmbGral"].ListIndex();
  e.amb_especifico = f["CmbAmbEspec"].ListIndex();
  e.escalones = forjado::EscalonesDeObra();
  const int recub = f["CmbRecub"].ListIndex();
  e.recub_no = recub == 9;
  return recub >= 0 && recub != 9 ? Numero(f["CmbRecub"].List(recub)) / 1000.0 : 0.0;
}

forjado::TextosVentanaForjado TextosForjadoRh(Formulario& f, double recub_nominal) {
  forjado::TextosVentanaForjado t;
  t.titulo = f["txtTitulo"].Text();
  t.planta = TextoElegido(f, "CmbPlanta");
  // The partition combo goes by either name, depending on the window.
  t.tabiqueria = TextoElegido(f, f.Existe("Combo1") ? "Combo1" : "cmbPart");
  t.ambiente_general = TextoElegido(f, "CmbAmbGral");
  t.ambiente_especifico = TextoElegido(f, "CmbAmbEspec");
  // No specific exposure chosen (-1) is read as 0.
  t.indice_ambiente_especifico = std::max(0, f["CmbAmbEspec"].ListIndex());
  t.recub_nominal = recub_nominal;
  if (f.Existe("cmbTipoFor")) t.tipo_forjado = TextoElegido(f, "cmbTipoFor");
  t.tramo = f["lblTramo"].Caption();
  t.capa_bloque = f("txtForj", 2).Text();
  t.capa_compresion = f("txtForj", 3).Text();
  return t;
}

}  // namespace zv
