#pragma once
// The deflection check of a reinforced-concrete beam span (EHE art. 50,
// CTE DB SE 4.3.3): the span model (materials, mechanical cover, bar
// forces, load stretches, simply supported moment, ends, span type and the
// limit span-to-effective-depth ratios), the load history, the Branson
// inertias of mid-span and supports with Talmor's CalcFlecha, and the
// instantaneous, active, long-term, quasi-permanent and frequent
// deflections of the span and of each cantilever.
//
// The window (frmSeccFlecha, controls in frm_secc_flecha_controles.h) runs:
//   if (auto r = NegativosSeccFlecha(f)) refuse *r;        // before the ranges
//   EntradaSeccFlecha e = LeeEntradaSeccFlecha(f, datos);  // after the ranges
//   ResultadoSeccFlecha r = CalcSeccFlecha(e);             // refused or not
//   EscribeResultadoSeccFlecha(f, r);                      // the result boxes
//   LineasListadoSeccFlecha(e, r, ...)                     // the listing
// Units inside: m, t, t/m, m*t, t/m2, m4.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/aviso.h"
#include "core/formulario.h"
#include "core/veredicto.h"

namespace zv {

struct GrupoBarrasFlecha {
  int num = 2;
  int diametro = 12;  // mm
};

// The window's values as read: lengths in m, section and columns in cm,
// loads already in technical units (t, t/m, m*t).
struct EntradaSeccFlecha {
  double luz = 5.5;                 // TxCota(1)
  double a1 = 2.0, a2 = 2.0;        // TxCota(2), TxCota(3)
  double vuelo_izq = 1.1, vuelo_der = 1.1;  // TxCota(0), TxCota(4)
  int indice_tramos = 0;            // CmTramos: 0..2 = 1..3 stretches
  // TxtQ(0..6) through the unit factor: P1, q1, q2, q3, P2, tip loads.
  std::array<double, 7> q{1, 2.1, 1.2, 1.5, 1, 4, 4};
  double mom_izq = 4, mom_der = 4;  // TxtQ(7), TxtQ(8) as typed, /10 in SI
  int estado_izq = 1, estado_der = 1;  // ChVigIzq, ChVigDer: 0 end, 1 span, 2 cantilever
  double b = 30, h = 40;            // TextDviga(0), (1)
  // txtPil: the columns (0..3) validated only; the cantilevers' own section
  // (4..7) is never read (0), the check taking the span's there.
  std::array<double, 8> pil{30, 30, 30, 30, 30, 30, 30, 30};
  std::array<GrupoBarrasFlecha, 11> barras{};  // UCArVig(0..10)
  std::array<bool, 11> marcada{false, true, false, false, true, false, false, false, false,
                               false, false};  // ChArV(1..6), ChArV(8)
  std::array<GrupoBarrasFlecha, 3> cercos{{{1, 8}, {1, 8}, {1, 8}}};  // UCArCer(0..2)
  int indice_part = 0;    // cmbPart: "Tabiques", "Tab. frágil", "Ninguna" (-1 none)
  int indice_cat = 0;     // CmbCatUso: "A".."G"
  int indice_recub = 3;   // CmbRecub: 0..8 = 15..55 mm, 9 "NO"
  int indice_horm = 0;    // CmbHorm: 0 "Idem gral.", 1..9 HA-10..HA-50
  int indice_acero = 0;   // CmbAcero: 0 "Idem gral.", 1 B-400-S, 2 B-500-S
  // The self weight's stage (TextCarga(0), TextDia(0)) is fixed: its boxes
  // are locked at 3.4 from day 0.
  std::array<double, 4> carga_hist{3.4, 1.0, 1.0, 2.0};  // TextCarga(0..3)
  std::array<double, 4> dia{0, 60, 90, 180};             // TextDia(0..3)
  // Work data: the general materials, the code edition and the factors of
  // the concrete modulus (0 is taken as 1).
  int ti_hor_gral = 3, ti_ace_gral = 1;
  int ehe = 2008;
  double coef_arido = 1, coef_beta = 1;
};

// The long-term deflection above L/250 (EHE art. 50.1), its own line.
inline constexpr int kFlechaMsgTotal = 1967;


// A cantilever's results: only for an end that is a cantilever in this run.
struct VueloSeccFlecha {
  double L = 0;         // length
  double q = 0, P = 0;  // distributed load (of the stretch next to it), tip load
  double M = 0;         // root moment
  double d = 0;         // effective depth
  double esbeltez_lim = 0;
  double Ib = 0, Icr = 0, Ie = 0;
  double rho2 = 0, lambda = 0;
  double f_inst = 0, f_act = 0, f_cp = 0, f_frec = 0;
  FallosFlecha fallos;
};

struct ResultadoSeccFlecha {
  bool calculado = false;
  Aviso rechazo;  // the refusal's message number

  // Materials (t/m2) and section (m).
  double Fck = 0, Fyk = 0, Fyd = 0, E = 0;
  int ehe = 2008;
  // recub: the supports' top bars' cover; recub_vano and d: the span's, to
  // its bottom bars' centroid.
  double b = 0, h = 0, recub_nominal = 0, recub = 0, recub_vano = 0, d = 0;
  // Bar forces As*fyd (t).
  double F_sup_corrida = 0, F_sup_izq = 0, F_sup_der = 0;
  double F_inf_corrida = 0, F_inf_refuerzo = 0, F_inf_vuelo_izq = 0, F_inf_vuelo_der = 0;

  // Span model.
  double L = 0;
  int tramos = 1;
  double long_tramo1 = 0, long_tramo2 = 0;  // as typed
  double q1 = 0, q2 = 0, q3 = 0, P1 = 0, P2 = 0;  // as read (for the listing)
  double M0 = 0, q_eq = 0;
  int estado_izq = 0, estado_der = 0;
  double carga_vuelo_izq = 0, carga_vuelo_der = 0;
  double vuelo_izq = 0, vuelo_der = 0, carga_punta_izq = 0, carga_punta_der = 0;
  double mom_apoyo_izq = 0, mom_apoyo_der = 0;
  int tipo_tramo = 1;
  double K = 1;
  double rho = 0;           // tension ratio of the span
  double esbeltez_lim = 0;  // limit L/d of the span

  // Load history.
  std::array<double, 4> xi{};  // time factors of the four stages
  double psi1 = 0, psi2 = 0;
  double W = 0;                // sum of the stage loads
  int indice_part = 0;
  double lim_activa = 0;       // limit of the active deflection (m)

  // Span results.
  double Ib = 0, Icr = 0, Mcr = 0, Ma = 0, Iec = 0, Ie1 = 0, Ie2 = 0, Ie = 0;
  // f_inst the whole load's with the span pushed down; its permanent
  // shares are fractions of f_inst_perm, the live load's of f_inst_uso (no
  // cantilever's live load or tip load relieving either). A span its
  // cantilevers lift takes f_act, f_inf, f_cp and f_frec along its length
  // where they rise more than these push it down.
  double f_inst = 0, lambda0 = 0, f_inst_perm = 0, f_inst_uso = 0;
  double f_act = 0, f_inf = 0, f_cp = 0, f_frec = 0;
  // A span its cantilevers lift: the permanent and use shares' deflections
  // (m, downward positive) where its active and its long-term figures
  // rise most.
  double sube_act_G = 0, sube_act_Q = 0, sube_inf_G = 0, sube_inf_Q = 0;
  FallosFlecha fallos;
  // The verdict lines of the span: EHE (active, 1 cm, long-term) and CTE DB
  // SE (active, comfort, appearance).
  bool cumple_ehe = true, cumple_cte = true;

  std::optional<VueloSeccFlecha> vuelo_izq_res, vuelo_der_res;
  // Every failing line in the listing's order: valores[0] is the zone (0
  // span, 1 left cantilever, 2 right cantilever).
  std::vector<Aviso> avisos;
};

// The failing lines, the verdicts and the warnings from the result's
// deflections and limits (CalcSeccFlecha runs it last).
void JuzgaSeccFlecha(ResultadoSeccFlecha& r);

// A warning's text: the failing line's message, and the cantilever it
// belongs to.
std::string TextoAvisoSeccFlecha(const Aviso& a);

// Whether the check reads the box c: what the beam sketch's rule reads
// (CajaLeidaEsquemaViga), but a cantilever's own width and depth at an end
// that is no cantilever, which hide with it, and the self weight's locked
// load and day (TextCarga(0), TextDia(0)), which the check fixes itself.
bool CajaLeidaSeccFlecha(const Formulario& f, const Control& c);

// The window's own first refusal: any negative TxCota, TextDviga or txtPil
// the check reads (CajaLeidaSeccFlecha), hidden boxes included, as
// Msg(7), a line break, Msg(8) and the first such box named; title
// Msg(9).
struct RechazoSeccFlecha {
  std::string texto, titulo;
};
std::optional<RechazoSeccFlecha> NegativosSeccFlecha(Formulario& f);

// Reads the window model (loads through their unit factors) with the work
// data of the moment.
EntradaSeccFlecha LeeEntradaSeccFlecha(Formulario& f, int ti_hor_gral, int ti_ace_gral, int ehe,
                                       int sistema_unidades, double coef_arido,
                                       double coef_beta);
// The same with the program's globals (TiHorGral, TiAceGral, EHE,
// SistemaUnidades, CoefArido, CoefBeta), which it only reads.
EntradaSeccFlecha LeeEntradaSeccFlecha(Formulario& f);

// The check. Refused (rechazo set, nothing computed): an option outside its
// list (1761), a number that is not finite (1716), the cover "NO" (1871),
// L <= 0 (1680), b or h <= 0 (1681), a negative load (1693), a negative day
// (1760), history loads summing to 0 (1762), load stretches longer than the
// span (1683), a cantilever of length 0 (1685), a negative bar group or no
// top bars over a support (1686), no bottom bars (1687), d <= 0 (1682), an
// arithmetic failure of the sections (1697).
ResultadoSeccFlecha CalcSeccFlecha(const EntradaSeccFlecha& e);

// The texts the window shows and the refusal's box.
struct TextosSeccFlecha {
  std::string TxtRes1, TxtRes2, TxtRes3, txtIb, txtIf, TxtIe, Text1, Text2, Text3, Text4;
};
TextosSeccFlecha TextosResultadoSeccFlecha(const ResultadoSeccFlecha& r);
void EscribeResultadoSeccFlecha(Formulario& f, const ResultadoSeccFlecha& r);
std::string TextoRechazoSeccFlecha(const Aviso& rechazo);
std::string TituloRechazoSeccFlecha(const Aviso& rechazo);

// The deflection ratios (TxtRes1 active, TxtRes2 long-term) that more of
// the typed left (izq) or right end moment may raise, none unless that end
// takes it (no cantilever) and it hogs: while its relief -(Mi + Md) L2 /
// (16 E I) lowers the span's deflection above the fixed span's floor, or
// the mid-span moment it lowers stands above its 0.4 M0 floor and the
// cracking moment (a stiffer span), and that deflection is downward.
std::vector<std::string> SubenConMomentoDadoSeccFlecha(const EntradaSeccFlecha& e,
                                                       const ResultadoSeccFlecha& r, bool izq);

// The deflection ratios that more of stage `etapa`'s load (TextCarga(1..3):
// partitions, other permanent loads, use load) may raise. The stages split
// the typed load, whose deflections stand whole: each deflection is the
// stages' mean of their own factors weighted by their loads (the permanent
// ones of fG, the use load's of fQ, each creeping by lambda (2 - xi) of its
// own age, EHE art. 50.2.2.3), so more of one stage lowers a deflection
// whose mean stands above that stage's factor: a later, less creeping
// stage, or the use load of the long-term deflection at psi1. Only there;
// a span its cantilevers lift, where that stage's own figure at the
// station it rises most lifts less than the mean. (Beside a cantilever a
// permanent stage also makes more of the root's relief sure, and a cracked
// span stiffens: the self-check bounds that by its sound figure, not here.)
std::vector<std::string> SubenConCargaEtapaSeccFlecha(const EntradaSeccFlecha& e,
                                                      const ResultadoSeccFlecha& r, int etapa);

}  // namespace zv
