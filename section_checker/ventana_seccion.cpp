/*
 * Builds and drives the shared part of the beam-section check windows. DeclaraPanelSeccion and
 * DeclaraMarcoSeccion lay out the right-hand column and the input frame. EsqueletoSeccion::Declara
 * adds the section and elevation sketches, four bar layers and the stirrup picker, and Conecta
 * ties their events to handlers that keep visibility consistent: a second bar group shows only
 * while its "+" box is ticked and its layer shows, and layer 3 hangs on layer 2. TrasCargar sets
 * the defaults after a load, and LeeSeccion turns the controls into a SeccionVigaSecc in metres.
 * The two axial functions keep txtAxil's sign and the optAxil options in step.
 */
#include "section_checker/ventana_seccion.h"

#include <cmath>
#include <string_view>

#include "controls/pickers.h"
#include "core/materiales.h"
#include "core/numeros.h"
#include "core/ventana_hormigon.h"

namespace zv {

namespace {

// The second group of each layer's "+" box: layer 1, 2, 3 and the top.
constexpr int kSeccSegundo[4] = {1, 3, 5, 11};
// UCArVig indices of each layer's first group, paired by position with kSeccSegundo: layer k uses
// kSeccPrimero[k] and kSeccSegundo[k], so the top layer (k = 3) uses 10 and 11.
constexpr int kSeccPrimero[4] = {0, 2, 4, 10};

// Rounds a numeric property to the nearest int. A value LeeNumeroSiCabe rejects, a non-finite one,
// or one beyond ±1e6 gives 0, which keeps the cast in range. For example, "12.6" gives 13 and
// "2e7" gives 0.
int SeccEntero(const Control& c, const char* prop) {
  const auto v = LeeNumeroSiCabe(c.Prop(prop));
  if (!v || !std::isfinite(*v) || std::fabs(*v) > 1e6) return 0;
  return static_cast<int>(std::nearbyint(*v));
}

// Count and diameter of picker UCArVig(i), each through SeccEntero, so an unreadable field reads
// as 0.
GrupoBarrasSecc SeccGrupo(Formulario& f, int i) {
  const Control& p = f("UCArVig", i);
  return {SeccEntero(p, "NumBarras"), SeccEntero(p, "Diametro")};
}

// True only when Value is exactly 1; the default index -1 serves single controls such as ChCapaS.
bool SeccMarcada(Formulario& f, std::string_view nombre, int i = -1) {
  return f(nombre, i).Value() == 1;
}

}  // namespace

// seccion_ and alzado_ are built from v_ after it has been moved in, which relies on v_ being
// declared before them; reordering the members would build them from a moved-from v_.
EsqueletoSeccion::EsqueletoSeccion(VariantesSeccion v)
    : v_(std::move(v)), seccion_(v_.seccion), alzado_(v_.alzado) {}

// Positions are absolute in the form's units. The "Datos iniciales" rows stack from 300 in steps
// of 420.
void DeclaraPanelSeccion(Formulario& f, const std::string& caption, const FilaTipoSeccion& tipo) {
  f.FijaCaption(caption);
  f.FijaTamano(12480, 8295);

  // The right-hand column.
  f.CreaEn("UCButton", "UCBhelp", -1, "", {9360, 120, 450, 390}).FijaCaption("?");
  f.CreaEn("UCButton", "CmdSalir", -1, "", {9930, 120, 1200, 390}).FijaCaption("Salir");
  f.CreaEn("UCframe", "UCframeRecDat", -1, "", {9360, 600, 3000, 2100}).FijaCaption("Recuperar datos");
  f.CreaEn("ListBox", "List1", -1, "UCframeRecDat", {90, 270, 2820, 1740})
      .FijaToolTip("Click para ver y doble Click para borrar");
  f.CreaEn("UCframe", "UCframe1", -1, "", {9360, 2820, 3000, 1980}).FijaCaption("Datos iniciales");
  struct FilaSecc {
    std::string etiqueta;
    std::string rotulo;
    std::string combo;
    std::vector<std::string> items;
  };
  const FilaSecc filas[] = {
      {tipo.etiqueta, "Sección", tipo.combo, tipo.items},
      {"LblRecub", "Recubrimiento geométrico", "CmbRecub",
       {"15", "20", "25", "30", "35", "40", "45", "50", "55", "NO"}},
      {"LblHorm", "Hormigón", "CmbHorm",
       {"Idem gral.", "HA-10", "HA-15", "HA-20", "HA-25", "HA-30", "HA-35", "HA-40", "HA-45",
        "HA-50"}},
      {"LblAcero", "Acero", "CmbAcero", {"Idem gral.", "B-400-S", "B-500-S"}},
  };
  int top = 300;
  for (const FilaSecc& r : filas) {
    // Only the section-type row can be hidden.
    const bool seccion = r.combo == tipo.combo;
    // Two lines for the longer captions; the lists wide enough for
    // "Rectangular" and "Idem gral." in the interface face.
    f.CreaRotulo(r.etiqueta, -1, "UCframe1", r.rotulo, 90, top + 30, 1500, 390);
    Control& c = f.CreaEn("ComboBox", r.combo, -1, "UCframe1", {1620, top, 1290, 300});
    c.FijaLista(r.items);
    // A hidden section-type row still creates its combo and label, so code reading CmbSeccion
    // finds them. It skips the 420 advance, so the cover row takes its place: the rows sit at 300,
    // 720 and 1140 instead of 720, 1140 and 1560.
    if (seccion && !tipo.visible) {
      c.FijaVisible(false);
      f[r.etiqueta].FijaVisible(false);
      continue;
    }
    top += 420;
  }
  f.CreaEn("UCframe", "UCframe2", -1, "", {9360, 4920, 3000, 2580}).FijaCaption("Resultados");
  f.CreaEn("UCButton", "CmdCalcular", -1, "", {9360, 7620, 1440, 450}).FijaCaption("CALCULAR");
  f.CreaEn("UCButton", "Listado1", -1, "", {10920, 7620, 1440, 450}).FijaCaption("Listado");
}

void DeclaraMarcoSeccion(Formulario& f, const std::string& titulo) {
  f.CreaEn("Frame", "Frm1", -1, "", {120, 120, 9120, 8040}).GuardaPropiedad("BorderStyle", "0");
  f.CreaRotulo("LblTitulo", -1, "Frm1", "Descripción:", 120, 150, 1100);
  f.CreaEn("TextBox", "txtTitulo", -1, "Frm1", {1260, 120, 4500, 285}).FijaText(titulo);
}

// RegistraPickers runs before any UCNumDiam is created. The sketches are declared before the
// design-state block, which hides their bar lines through alzado_.Barras.
void EsqueletoSeccion::Declara(Formulario& f) {
  RegistraPickers();  // the bar boxes are pickers from their creation
  FilaTipoSeccion tipo;
  tipo.visible = v_.seccion_t;
  DeclaraPanelSeccion(f, v_.caption, tipo);

  // The input pane.
  DeclaraMarcoSeccion(f, v_.titulo);
  seccion_.Declara(f);
  alzado_.Declara(f);

  // The bar layers: a row each, first group, "+" and second group.
  const char* filas_capa[4] = {"Capa 1", "Capa 2", "Capa 3", "Superior"};
  for (int k = 0; k < 4; ++k) {
    // Layer rows sit 360 apart from kSeccTopPropios: y = 3660, 4020, 4380 and 4740. Layer 1 gets a
    // plain label because it is always active.
    const int y = kSeccTopPropios + 360 * k;
    if (k == 0) f.CreaRotulo("LblCapa1", -1, "Frm1", filas_capa[k], 120, y + 30, 1100);
    else if (k == 3) f.CreaEn("CheckBox", "ChCapaS", -1, "Frm1", {120, y, 1100, 270}).FijaCaption(filas_capa[k]);
    else f.CreaEn("CheckBox", "ChCapa", k - 1, "Frm1", {120, y, 1100, 270}).FijaCaption(filas_capa[k]);
    for (int g = 0; g < 2; ++g) {
      // For example, k = 1 with g = 1 picks UCArVig(3), layer 2's second group.
      const int i = g == 0 ? kSeccPrimero[k] : kSeccSegundo[k];
      Control& p = f.CreaEn("UCNumDiam", "UCArVig", i, "Frm1", {g == 0 ? 1260 : 3000, y, 1150, 270});
      // Only UCArVig(0), layer 1's first group, starts at 5 bars of 25; every other group starts
      // at 2 of 12.
      p.FijaProp("NumBarras", i == 0 ? "5" : "2");
      p.FijaProp("Diametro", i == 0 ? "25" : "12");
      if (g == 0) f.CreaEn("CheckBox", "ChMas1", k, "Frm1", {2505, y, 480, 270}).FijaCaption("+");
    }
  }
  f.CreaRotulo("LblSepCapas", -1, "Frm1", "Separación de capas (mm)", 120, 5190, 2400);
  f.CreaNumero("txtSepCapas", -1, "Frm1", {2640, 5160, 600, 285}, "20", 0, 500,
               "Separación de capas (mm)");
  f.CreaRotulo("LblCercos", -1, "Frm1", "nº cercos de dos ramas", 120, 5610, 2000);
  Control& cercos = f.CreaEn("UCNumDiamSep", "UCArCer", 0, "Frm1", {2160, 5580, 1800, 270});
  cercos.FijaProp("NumBarras", "1");
  cercos.FijaProp("Diametro", "8");
  cercos.FijaProp("Separacion", "15");

  // Design state: layer 1 and the top layer's first groups only.
  for (int i : {1, 2, 3, 4, 5, 11}) f("UCArVig", i).FijaVisible(false);
  for (int i : {1, 2}) f("ChMas1", i).FijaVisible(false);
  f("ChCapa", 1).FijaVisible(false);
  // The top layer starts ticked. Where it is not optional, its tick is also hidden.
  f["ChCapaS"].FijaValue(1);
  if (!v_.superior_opcional) f["ChCapaS"].FijaVisible(false);
  alzado_.Barras(f, 2).FijaVisible(false);
  alzado_.Barras(f, 3).FijaVisible(false);
}

void EsqueletoSeccion::DeclaraPanelListado(Formulario& f) {
  f.CreaEn("RichTextBox", "RichTextBox1", -1, "", {120, 120, 9120, 8040}).FijaVisible(false);
}

void EsqueletoSeccion::Conecta(Formulario& f) {
  // The handlers capture this and f by reference, so both must outlive the form's events.
  f.On("CmbSeccion", Evento::Click, [this, &f] { CmbSeccion_Click(f); });
  f.On("ChCapa", Evento::Click, [this, &f](Control& c, ArgsEvento&) { ChCapa_Click(f, c.Index()); });
  f.On("ChCapaS", Evento::Click, [this, &f] { ChCapaS_Click(f); });
  f.On("ChMas1", Evento::Click, [this, &f](Control& c, ArgsEvento&) { ChMas1_Click(f, c.Index()); });
  f.On("txtCota", Evento::Change, [this, &f](Control& c, ArgsEvento&) {
    // With sigue_cotas off, a size change redraws neither the section nor the stirrups.
    if (!v_.sigue_cotas) return;
    TxtCota_Change(f);
    // The depth also sets the stirrup lines' count.
    if (c.Index() == 4) UCArCer_Cambio(f);
  });
  f.On("UCArCer", Evento::Cambio, [this, &f](Control& c, ArgsEvento&) {
    // Only UCArCer(0) is declared.
    if (c.Index() == 0) UCArCer_Cambio(f);
  });
}

// Order: rectangle first with the flange hidden, then cover index 2, then the stirrup sketch and
// the section redraw.
void EsqueletoSeccion::TrasCargar(Formulario& f) {
  f["CmbSeccion"].FijaListIndex(0);
  seccion_.MuestraAla(f, false);
  f["CmbRecub"].FijaListIndex(2);
  UCArCer_Cambio(f);
  if (v_.sigue_cotas) TxtCota_Change(f);
}

bool EsqueletoSeccion::EnT(const Formulario& f) const {
  // List index 1 is "En T". A window that offers no T always reads as a rectangle.
  return v_.seccion_t && f.C("CmbSeccion").ListIndex() == 1;
}

bool EsqueletoSeccion::CotaNoLeida(const Formulario& f, const Control& c) const {
  // Only the flange boxes txtCota 1..3 of a rectangle are skipped; width (0) and depth (4) are
  // always read.
  return c.Name() == "txtCota" && c.Index() >= 1 && c.Index() <= 3 && !EnT(f);
}

void EsqueletoSeccion::CmbSeccion_Click(Formulario& f) { seccion_.MuestraAla(f, EnT(f)); }

void EsqueletoSeccion::ChCapa_Click(Formulario& f, int i) {
  if (i == 0) {
    const bool on = SeccMarcada(f, "ChCapa", 0);
    f("UCArVig", 2).FijaVisible(on);
    f("ChMas1", 1).FijaVisible(on);
    f("UCArVig", 3).FijaVisible(on && SeccMarcada(f, "ChMas1", 1));
    alzado_.Barras(f, 2).FijaVisible(on);
    f("ChCapa", 1).FijaVisible(on);
  } else if (i == 1) {
    // Layer 3 on disables layer 2's tick, so layer 2 cannot be switched off beneath it.
    const bool on = SeccMarcada(f, "ChCapa", 1);
    f("UCArVig", 4).FijaVisible(on);
    f("ChMas1", 2).FijaVisible(on);
    f("UCArVig", 5).FijaVisible(on && SeccMarcada(f, "ChMas1", 2));
    alzado_.Barras(f, 3).FijaVisible(on);
    // "Capa 3" stands on "Capa 2".
    f("ChCapa", 0).FijaEnabled(!on);
  }
}

void EsqueletoSeccion::ChCapaS_Click(Formulario& f) {
  // Where the top layer is no option its hidden tick, whatever a stored
  // check left in it, never hides the bars the check reads.
  const bool on = !v_.superior_opcional || SeccMarcada(f, "ChCapaS");
  f("UCArVig", 10).FijaVisible(on);
  f("ChMas1", 3).FijaVisible(on);
  f("UCArVig", 11).FijaVisible(on && SeccMarcada(f, "ChMas1", 3));
  alzado_.Barras(f, 0).FijaVisible(on);
}

void EsqueletoSeccion::ChMas1_Click(Formulario& f, int i) {
  // Indices outside 0..3 are ignored because they index the group tables.
  if (i < 0 || i > 3) return;
  // A second group shows with its layer only (a stored check may tick the
  // box of a layer that is off).
  f("UCArVig", kSeccSegundo[i])
      .FijaVisible(SeccMarcada(f, "ChMas1", i) && f("UCArVig", kSeccPrimero[i]).Visible());
}

// The sketch is redrawn for the current shape from the size boxes.
void EsqueletoSeccion::TxtCota_Change(Formulario& f) { seccion_.Cambia(f, EnT(f)); }

void EsqueletoSeccion::TrasElegir(Formulario& f) {
  if (v_.sigue_cotas) TxtCota_Change(f);
}

void EsqueletoSeccion::UCArCer_Cambio(Formulario& f) {
  const Control& p = f("UCArCer", 0);
  // An unreadable count draws as 0 lines. Spacing and depth (txtCota 4) pass as optionals, so
  // Dibuja decides what an unreadable value does.
  const auto n = LeeNumeroSiCabe(p.Prop("NumBarras"));
  alzado_.Dibuja(f, n.value_or(0), LeeNumeroSiCabe(p.Prop("Separacion")),
                 LeeNumeroSiCabe(f("txtCota", 4).Text()));
}

LecturaSeccion EsqueletoSeccion::LeeSeccion(Formulario& f, int hormigon_general,
                                            int acero_general) const {
  LecturaSeccion l;
  SeccionVigaSecc& s = l.s;
  // Size boxes are divided by 100 to give metres: 30 gives 0.30.
  const auto cota = [&f](int i) { return LeeNumero(std::string_view(f("txtCota", i).Text())) / 100; };
  s.en_t = EnT(f);
  s.b = cota(0);
  s.h = cota(4);
  // B and hf are read only for a T; a rectangle leaves them as SeccionVigaSecc's defaults.
  // txtCota(2) is never read here.
  if (s.en_t) {
    s.B = cota(1);
    s.hf = cota(3);
  }
  l.indice_recub = f["CmbRecub"].ListIndex();
  // Index 9 is the list's "NO" item.
  s.sin_recubrimiento = l.indice_recub == 9;
  // Cover is divided by 1000: "25" gives 0.025. With nothing chosen (index -1) c is 0, and the
  // caller sees that index in indice_recub.
  s.c = l.indice_recub >= 0 ? LeeNumero(std::string_view(f["CmbRecub"].List(l.indice_recub))) / 1000 : 0;
  s.s = LeeNumero(std::string_view(f["txtSepCapas"].Text())) / 1000;
  const Control& cercos = f("UCArCer", 0);
  s.diametro_cercos = SeccEntero(cercos, "Diametro");
  s.cercos = LeeNumeroSiCabe(cercos.Prop("NumBarras")).value_or(0);
  s.separacion_cercos = LeeNumeroSiCabe(cercos.Prop("Separacion")).value_or(0);
  // Layer 1 is always active. Layer 3 counts only while layer 2 is ticked too, whatever its own
  // tick says. The top layer counts whenever it is not optional.
  const bool activas[4] = {true, SeccMarcada(f, "ChCapa", 0),
                           SeccMarcada(f, "ChCapa", 0) && SeccMarcada(f, "ChCapa", 1),
                           !v_.superior_opcional || SeccMarcada(f, "ChCapaS")};
  for (int k = 0; k < 4; ++k) {
    // k 0..2 fill capas[k], and k = 3 fills superior.
    CapaBarrasSecc& c = k < 3 ? s.capas[k] : s.superior;
    c.activa = activas[k];
    c.g1 = SeccGrupo(f, kSeccPrimero[k]);
    c.g2 = SeccGrupo(f, kSeccSegundo[k]);
    // Groups are read even when hidden; activa and segundo tell the consumer which ones count.
    c.segundo = SeccMarcada(f, "ChMas1", k);
  }
  // Each list index is resolved against the general choice before it becomes a strength.
  s.fck = FckHormigon(ResuelveIndice(f["CmbHorm"].ListIndex(), hormigon_general));
  s.fyk = FykAcero(ResuelveIndice(f["CmbAcero"].ListIndex(), acero_general));
  return l;
}

// Option 0 makes the force positive and any other option negative. Zero stays 0, never -0, and
// unreadable text is left untouched. For example, "-12" with option 0 gives 12, and with option 1
// gives -12.
void SignoAxilDeOpcion(Formulario& f, int opcion) {
  const auto v = LeeNumeroSiCabe(f["txtAxil"].Text());
  if (!v) return;
  const double a = std::fabs(*v);
  f["txtAxil"].FijaText(FormatoLibreUsuario(opcion == 0 || a == 0 ? a : -a));
}

void OpcionAxilDeSigno(Formulario& f) {
  const auto v = LeeNumeroSiCabe(f["txtAxil"].Text());
  if (!v) return;
  // A positive force ticks optAxil(0); zero or negative ticks optAxil(1).
  f("optAxil", *v > 0 ? 0 : 1).FijaValue(1);
}

}  // namespace zv
