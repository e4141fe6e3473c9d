/*
 * Turns the beam window into the check's input and puts the check's results back. LeeEntradaViga
 * reads the sketch first with LeeEsquemaViga, then overlays the concrete block's materials, cover,
 * exposure and partitions. The refusal helpers scan the boxes the check reads for negative sizes
 * or loads before any calculation. The mirror declarations tell the self-check harness which left
 * and right boxes swap. The remaining routines write results, empty lengths of absent groups,
 * react to the floor choice and lay out the left column.
 */
#include "concrete/viga_formulario.h"

#include <cmath>

#include "concrete/viga_textos.h"
#include "core/datos_generales.h"
#include "core/materiales.h"
#include "core/numeros.h"
#include "core/ventana_hormigon.h"

namespace zv {

namespace {

// Parses through LeeNumero; the test reads both "1,10" and "1.10" as 1.1.
double Numero(const std::string& texto) { return LeeNumero(std::string_view(texto)); }
// Counts and diameters of the bar pickers are whole numbers.
double Entero(const Control& c, const char* prop) { return std::nearbyint(Numero(c.Prop(prop))); }

}  // namespace

// Where a combo is on "Idem gral." the material comes from `g`: the test's CmbHorm at item 0 with
// grade index 3 gives fck 2500.
EntradaViga LeeEntradaViga(Formulario& f, const MaterialesGenerales& g) {
  // The sketch fills the set first, so the block's fields written below always replace whatever it
  // left in them.
  EntradaViga e = LeeEsquemaViga(f);
  const BloqueHormigon b = LeeBloqueHormigon(f, g.hormigon, g.acero, g.control);
  e.fck = FckHormigon(b.hormigon);
  e.fyk = FykAcero(b.acero);
  e.control = b.control;
  e.indice_recub = b.indice_recub;
  e.exposicion_general = b.exposicion_general;
  e.exposicion_especifica = b.exposicion_especifica;
  e.particion = b.particion;
  return e;
}

EntradaViga LeeEsquemaViga(Formulario& f) {
  EntradaViga e;
  // What the load option and the end states leave out is nothing to the
  // check, whatever its hidden box still holds (a figure typed before the
  // option changed, a damaged file): never refused, never a result.
  const auto Texto = [&f](const char* nombre, int i) {
    const Control& c = f(nombre, i);
    return CajaLeidaEsquemaViga(f, c) ? Numero(c.Text()) : 0.0;
  };
  e.long_izq = Texto("TxCota", 0);
  e.luz = Texto("TxCota", 1);
  e.long_carga1 = Texto("TxCota", 2);
  e.long_carga2 = Texto("TxCota", 3);
  e.long_der = Texto("TxCota", 4);
  e.luz_forjado_izq = Texto("TxCota", 5);
  e.luz_forjado_der = Texto("TxCota", 6);
  e.ancho = Texto("TextDviga", 0);
  e.canto = Texto("TextDviga", 1);
  e.pilar_canto_izq = Texto("txtPil", 0);
  e.pilar_canto_der = Texto("txtPil", 1);
  e.pilar_ancho_izq = Texto("txtPil", 2);
  e.pilar_ancho_der = Texto("txtPil", 3);
  e.extremo_izq = f["ChVigIzq"].Value();
  e.extremo_der = f["ChVigDer"].Value();
  // Item 0 ("1") gives one load stretch; with no item chosen (-1) the count is 0.
  e.tramos_carga = f["CmTramos"].ListIndex() + 1;
  e.P1 = Texto("TxtQ", 0);
  e.q1 = Texto("TxtQ", 1);
  e.q2 = Texto("TxtQ", 2);
  e.q3 = Texto("TxtQ", 3);
  e.P2 = Texto("TxtQ", 4);
  e.P_voladizo_izq = Texto("TxtQ", 5);
  e.P_voladizo_der = Texto("TxtQ", 6);
  e.M_apoyo_izq = Texto("TxtQ", 7);
  e.M_apoyo_der = Texto("TxtQ", 8);
  // Only a plain tick (1) counts; a greyed value 2 reads as no given moments.
  e.momentos_dados = f["ChkEsf"].Value() == 1;
  // The given moments stand for the ends: their boxes, hidden, are the free
  // ends the tick leaves them, whatever a data file put in them. (A regular
  // beam's ends are its frame's; it shows no such tick.)
  if (MomentosDadosEsquemaViga(f)) e.extremo_izq = e.extremo_der = kExtremoLibre;
  e.flexion_transversal = f["ChTrans"].Value() == 1;
  // Groups 0..10. Only the extra top groups 1..6 and kInfRefuerzo depend on their layer tick;
  // every other group is always active, as the test checks for kInfContinua.
  for (int i = 0; i <= 10; ++i) {
    const Control& c = f("UCArVig", i);
    const bool extra = (i >= 1 && i <= 6) || i == kInfRefuerzo;
    e.barras[i] = {Entero(c, "NumBarras"), Entero(c, "Diametro"),
                   !extra || CapaMarcada(f, i)};
  }
  for (int z = 0; z < 3; ++z) {
    const Control& c = f("UCArCer", z);
    // The stirrup count and diameter are rounded to whole numbers; the spacing is taken as typed.
    e.cercos[z] = {Entero(c, "NumBarras"), Entero(c, "Diametro"), Numero(c.Prop("Separacion"))};
  }
  return e;
}

std::optional<VentanaElemento::Rechazo> RechazoMedidaNegativaViga(
    Formulario& f, std::initializer_list<const char*> nombres,
    const std::function<bool(const Control&)>& no_leida) {
  // Arrays are scanned in the order of `nombres` and each array in its own order, so the first
  // offending box wins.
  for (const char* nombre : nombres)
    for (Control* c : f.Array(nombre)) {
      if (no_leida && !EsEntradaDelCalculo(f, *c) && no_leida(*c)) continue;
      // Text that does not parse falls to 0 through value_or and is not refused here.
      if (CajaLeidaEsquemaViga(f, *c) && LeeNumeroSiCabe(c->Text()).value_or(0) < 0)
        return RechazoMedidaNegativa(*c);
    }
  return std::nullopt;
}

std::optional<VentanaElemento::Rechazo> RechazoCargaNegativaViga(Formulario& f) {
  // Only P1, the line loads, P2 and the two tip loads (0..6); the support moments 7 and 8 are not
  // checked for sign. A missing box is skipped.
  for (int i = 0; i <= 6; ++i) {
    const Control* c = f.Busca("TxtQ", i);
    if (c && EsEntradaDelCalculo(f, *c))
      if (auto r = RechazoCargaNegativa(f, {i})) return r;
  }
  return std::nullopt;
}

Autocomprobacion::DatoEspejo& EspejoEsquemaViga(Autocomprobacion& a) {
  Autocomprobacion::DatoEspejo& m = a.Espejo("ChVigIzq", "ChVigDer")
                                        .Y("TxCota(0)", "TxCota(4)")
                                        .Y("TxCota(5)", "TxCota(6)")
                                        .Y("txtPil(0)", "txtPil(1)")
                                        .Y("txtPil(2)", "txtPil(3)")
                                        .Y("TxtQ(5)", "TxtQ(6)")
                                        .Y("TxtQ(7)", "TxtQ(8)");
  // Each support's extra group g pairs with g+3: for g = 2, ChArV(2) with ChArV(5) and
  // UCArVig(2).NumBarras with UCArVig(5).NumBarras.
  for (int g = 1; g <= 3; ++g) {
    const std::string i = std::to_string(g), d = std::to_string(g + 3);
    m.Y("ChArV(" + i + ")", "ChArV(" + d + ")");
    for (const char* prop : {".NumBarras", ".Diametro"})
      m.Y("UCArVig(" + i + ")" + prop, "UCArVig(" + d + ")" + prop);
  }
  // End stirrup zones 0 and 2 swap; the middle zone 1 maps onto itself.
  for (const char* prop : {".NumBarras", ".Diametro", ".Separacion"})
    m.Y(std::string("UCArCer(0)") + prop, std::string("UCArCer(2)") + prop);
  return m;
}

Autocomprobacion::DatoEspejo& EspejoVigaContinua(Autocomprobacion& a, int voladizo_izq,
                                                  int voladizo_der) {
  const std::string i = "UCArVig(" + std::to_string(voladizo_izq) + ")",
                    d = "UCArVig(" + std::to_string(voladizo_der) + ")";
  // Holds only with CmTramos at item 0, a single load stretch. The bar lengths pair 1↔4, 2↔5, 3↔6
  // and the bottom extra group's ends 7↔8.
  return EspejoEsquemaViga(a)
      .SoloCon("CmTramos", "0")
      .Y(i + ".NumBarras", d + ".NumBarras")
      .Y(i + ".Diametro", d + ".Diametro")
      .Cajas({{"TxLv(1)", "TxLv(4)"}, {"TxLv(2)", "TxLv(5)"}, {"TxLv(3)", "TxLv(6)"},
              {"TxLv(7)", "TxLv(8)"}});
}

TextosVentanaViga LeeTextosViga(Formulario& f, const std::string& titulo) {
  // The field order must follow TextosVentanaViga's members: title, floor, partitions, general and
  // specific exposure, cement.
  return {titulo,
          TextoElegido(f, "CmbPlanta"),
          TextoElegido(f, "cmbPart"),
          TextoElegido(f, "CmbAmbGral"),
          TextoElegido(f, "CmbAmbEspec"),
          TextoElegido(f, "CmbCem")};
}

void EscribeResultadoViga(Formulario& f, const ResultadoViga& r) {
  // A refused result returns before any write, so the boxes keep the previous check's figures.
  if (!r.calculado) return;
  const TextosResultadoViga t = TextosResultado(r);
  f("TxtRes1").FijaText(t.TxtRes1);
  f("TxtRes2").FijaText(t.TxtRes2);
  f("TxtRes3").FijaText(t.TxtRes3);
  f("TxtRes4").FijaText(t.TxtRes4);
  // Lengths 1..8 only; slot 0 of t.TxLv is not shown.
  for (int i = 1; i <= 8; ++i) f("TxLv", i).FijaText(t.TxLv[i]);
  f("txtCort", 0).FijaVisible(r.txtCort0);
  f("txtCort", 1).FijaVisible(r.txtCort1);
  f("LbFlexTrans").FijaVisible(r.LbFlexTrans);
}

std::array<bool, 9> LongitudesSinGrupoViga(std::span<const GrupoBarras> grupos) {
  // Slot 0 stays false. For example, grupos[2] unticked gives sin[2] = true, and an unticked
  // kInfRefuerzo sets both 7 and 8.
  std::array<bool, 9> sin{};
  for (size_t g = 1; g <= 6; ++g) sin[g] = !grupos[g].activa;
  sin[7] = sin[8] = !grupos[kInfRefuerzo].activa;
  return sin;
}

void BorraLongitudesSinGrupoViga(Formulario& f, std::span<const GrupoBarras> grupos) {
  const std::array<bool, 9> sin = LongitudesSinGrupoViga(grupos);
  // Boxes of present groups keep their text; only flagged ones are blanked.
  for (size_t i = 1; i <= 8; ++i)
    if (sin[i]) f("TxLv", static_cast<int>(i)).FijaText("");
}

void CmbPlantaViga_Click(Formulario& f) {
  const int k = f["CmbPlanta"].ListIndex();
  Control &izq = f["ChPilIzq"], &der = f["ChPilDer"];
  // Item 0 hides and unticks both column ticks and picks partitions item 2; any other floor shows
  // them and picks item 0.
  if (k == 0) {
    for (Control* c : {&izq, &der}) {
      c->FijaVisible(false);
      c->FijaValue(0);
    }
    f["cmbPart"].FijaListIndex(2);
  } else {
    izq.FijaVisible(true);
    der.FijaVisible(true);
    f["cmbPart"].FijaListIndex(0);
  }
  // This comes after the branch so that floors past Nplan end with item 2 whatever the branch
  // chose.
  if (k > Nplan) f["cmbPart"].FijaListIndex(2);
  // While a stored beam loads, its saved tick values stand.
  if (!Cargando && k != 0) {
    izq.FijaValue(1);
    der.FijaValue(1);
  }
}

// The frame is created before the concrete block placed inside it at 300, and the list and results
// follow below.
void DeclaraColumnaIzquierdaViga(Formulario& f,
                                 const std::function<void(Control&)>& es_resultado) {
  // The combos are created in the order in which loading sets them to their
  // first item.
  f.CreaEn("UCframe", "UCframe1", -1, "", {120, 540, 2940, 3780}).FijaCaption("Datos iniciales");
  DeclaraBloqueHormigon(f, "UCframe1", 300);
  DeclaraListaYResultadosViga(f, es_resultado);
}

void DeclaraListaYResultadosViga(Formulario& f,
                                 const std::function<void(Control&)>& es_resultado) {
  // The frames stack down the column: 540 + 3780 ends at 4320, 90 above this frame's 4410; 4410 +
  // 2170 ends 90 above "Resultados" at 6670.
  f.CreaEn("UCframe", "UCframeRecDat", -1, "", {120, 4410, 2940, 2170})
      .FijaCaption("Recuperar datos");
  f.CreaEn("ListBox", "List1", -1, "UCframeRecDat", {90, 270, 2760, 1800})
      .FijaToolTip("Click para ver y doble Click para borrar");

  f.CreaEn("UCframe", "UCframe2", -1, "", {120, 6670, 2940, 2490}).FijaCaption("Resultados");
  f.CreaRotulo("LblCoef", -1, "UCframe2", "Coeficientes seguridad:", 90, 270, 2700);
  const char* res[4] = {"Flector", "Corte", "Flecha act.", "Fisuración / flecha:"};
  // The first three boxes sit 360 apart (tops 630, 990, 1350), each label 30 lower than its box.
  // The fourth box goes below its label at full width.
  for (int i = 1; i <= 3; ++i) {
    const int top = 270 + 360 * i;
    f.CreaRotulo("LblRes" + std::to_string(i), -1, "UCframe2", res[i - 1], 90, top + 30, 1300);
    es_resultado(f.CreaEn("TextBox", "TxtRes" + std::to_string(i), -1, "UCframe2",
                          {1500, top, 1300, 285})
                     .FijaLocked(true));
  }
  // The serviceability verdict names what fails ("No cumple (fisuración y
  // flecha)"): the frame's whole width under its caption.
  f.CreaRotulo("LblRes4", -1, "UCframe2", res[3], 90, 1740, 2700);
  // Each result box is locked and then passed to es_resultado, so the window can register it as
  // output.
  es_resultado(f.CreaEn("TextBox", "TxtRes4", -1, "UCframe2", {90, 2010, 2760, 285})
                   .FijaLocked(true));
}

}  // namespace zv
