#pragma once
// The check of one span of a precast-joist floor (reinforced joists,
// prestressed joists or hollow-core slab): what it takes from the floor
// window and the building data, and everything it gives back to the window
// and the listing. Plain numbers, no texts, no window and no global state.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/aviso.h"

namespace zv::forjado {

inline constexpr int kArmado = 1;      // reinforced joists
inline constexpr int kPretensado = 2;  // prestressed joists
inline constexpr int kAlveolar = 3;    // hollow-core slab

inline constexpr int kTabiques = 1;
inline constexpr int kMuros = 2;
inline constexpr int kSinTabiqueria = 3;
// Half the diameter of the bar assumed where a joist's bars are not known
// (given by its moment or by its forces): a 16 mm bar, m.
inline constexpr double kRecubBarraSupuesta = 0.008;

// A group of bars as a picker holds it.
struct GrupoBarras {
  bool activo = false;
  double num = 0;          // bars
  double diametro = 0;     // mm
};

struct Malla {
  double diametro = 0;     // mm
  double separacion = 0;   // cm
};

struct EntradaForjado {
  // Span situation 1..6 (1 isolated, 2 end span continuous at the right,
  // 3 interior next to the left end span, 4 interior, 5 interior next to
  // the right end span, 6 end span continuous at the left).
  int tipo_tramo = 1;
  int tipo_forjado = kArmado;
  int tipo_tabiqueria = kTabiques;

  // Section (cm, as typed).
  double ancho_vigueta = 0;  // web bw
  double intereje = 0;       // joist spacing = flange width b
  double capa = 0;           // topping h0
  double canto = 0;          // total depth h
  std::array<Malla, 2> mallas{};  // longitudinal, transversal

  // Geometry (m; supports and solid zones in cm).
  double luz = 0;
  double pos_carga = 0;          // point load from the left support
  double luz_adyacente_izq = 0, luz_adyacente_der = 0;
  double apoyo_izq = 0, apoyo_der = 0;  // cm
  bool macizado_izq = false, macizado_der = false;
  double long_macizado_izq = 0, long_macizado_der = 0;  // cm
  bool voladizo_izq = false, voladizo_der = false;
  double long_voladizo_izq = 0, long_voladizo_der = 0;  // m

  // Loads, unfactored, technical units: per joist (t/m) and point loads (t).
  double ppro = 0, conc = 0, sobr = 0, stab = 0;
  double P = 0;
  double P_voladizo_izq = 0, P_voladizo_der = 0;

  // Top bars: left layers 0,1; right layers 0,1.
  std::array<GrupoBarras, 2> sup_izq{}, sup_der{};
  // Span capacity: from bars (the first group always counts) or typed.
  bool positivo_barras = true;
  std::array<GrupoBarras, 3> inferior{};
  // "M=" and "Cortante máximo" as typed: m*kg (m*kN in SI) and kg (kN).
  double momento_dado = 0;
  double cortante_dado = 0;
  bool por_metro = false;   // typed per metre of floor, unfactored
  bool sistema_si = false;
  // Shear: stirrups or lattice given, or a typed capacity.
  bool cortante_armadura = true;
  bool celosia = true;      // 60 degrees; stirrups at 90
  GrupoBarras cercos{};     // legs, diameter
  double sep_cercos = 0;    // cm

  // Data sheet (per metre of floor, kN and m): used when ficha.
  bool ficha = false;
  double txf_mom_ult = 0, txf_cort3 = 0, txf_ras = 0;
  double txf_rig = 0, txf_rigfis = 0, txf_mop = 0, txf_mo = 0, txf_mo2 = 0;

  // Materials (t/m2), factors and cover (m).
  double fck = 0, fyk = 0, fcd = 0, fyd = 0;
  double gamma_c = 1.5, gamma_g = 1.5, gamma_q = 1.6, coef_may_ponderado = 0;
  int ehe = 2008;
  double recub = 0;            // to the bar axis
  // Nominal cover to the outermost bar. A rib given by its bars places
  // each face's own at it (RecubrimientoCara) and leaves `recub` unused.
  double recub_nominal = 0;
  bool recub_no = false;       // cover list on "NO"
  int amb_general = 0, amb_especifico = 0;  // exposure list indexes
  std::array<double, 11> escalones{};       // load stages 1..10 (5, 6 as percentages)
  // Use category of the floor (CTE DB-SE table 3.1): the live load's
  // quasi-permanent and frequent shares (stages 5, 6) come from its psi.
  std::string uso = "A";

  // An existing floor (rehabilitation). Forces As fyd measured or worked
  // out by the engineer (t) in place of the bars: the ticks of the groups
  // still say which count, and the bottom one is the whole span's.
  bool fuerzas_dadas = false;
  std::array<double, 2> fuerza_sup_izq{}, fuerza_sup_der{};
  double fuerza_inferior = 0, fuerza_cercos = 0;
  // Of that bottom force, what is known to run over the supports (t): a
  // support a long neighbour turns into sagging counts it alone, as a
  // floor given by its bars counts its first group; the span's other bars
  // may stop short of the support. None known, none counted.
  double fuerza_inferior_continua = 0;
  // Bars bent up at each support (0 left, 1 right): force of one set (t),
  // spacing (cm), and their angle to the axis (degrees).
  bool inclinadas = false;
  double angulo_incl = 45;
  std::array<double, 2> fuerza_incl{}, sep_incl{};
  // Crack widths need the bars: without them none, and Msg(1390).
  bool fisuracion = true;
  // A measured yield strength: the B 400 S rows (minimum ratio, the depth
  // label) by AceroMedidoB400S, not by the catalogue grade.
  bool acero_medido = false;
};

// Whether a floor given by its forces carries over its supports no more
// than its span's whole bottom force, nor less than none.
inline bool ContinuaDentroDeInferior(const EntradaForjado& e) {
  return e.fuerza_inferior_continua >= 0.0 && e.fuerza_inferior_continua <= e.fuerza_inferior;
}

// Message numbers of the check.
inline constexpr int kRechazoLuz = 1831;
inline constexpr int kRechazoCanto = 1832;
inline constexpr int kRechazoSeccion = 1833;
inline constexpr int kRechazoApoyos = 1834;
inline constexpr int kRechazoCargas = 1835;
inline constexpr int kRechazoMalla = 1836;
inline constexpr int kRechazoCercos = 1837;
inline constexpr int kRechazoInferior = 1838;
inline constexpr int kRechazoMomento = 1839;
inline constexpr int kRechazoCortante = 1840;
inline constexpr int kRechazoFicha = 1841;
// A data sheet whose stiffness exceeds the typed section's gross
// homogenised inertia by more than 5 %; the text names TXFrig.
inline constexpr int kRechazoFichaRigidez = 1953;
inline constexpr int kRechazoHormigon = 1842;
inline constexpr int kRechazoDurabilidad = 1843;
inline constexpr int kRechazoValor = 1697;
// A given moment whose bottom steel would outgrow the web; names TxtQ(3).
inline constexpr int kRechazoMomentoDesmesurado = 1946;
// A load that leaves an upward design demand; the TxtQ index follows.
inline constexpr int kRechazoHaciaArriba = 1801;
// Bent-up bars: a spacing <= 0; an angle outside 45..90 degrees.
inline constexpr int kRechazoSepInclinadas = 1786;
inline constexpr int kRechazoAnguloInclinadas = 1924;
// Forces given without their bars: no crack width was worked out.
inline constexpr int kAvisoSinFisuracion = 1390;
// The long-term deflection exceeds its limit (appearance, or the total
// under EHE-08).
inline constexpr int kAvisoFlechaTotal = 1952;
// A cantilever's tip beyond its active or quasi-permanent limit.
inline constexpr int kAvisoFlechaVueloIzq = 1927;
inline constexpr int kAvisoFlechaVueloDer = 1928;
// Stirrups below the least transverse reinforcement (EHE art. 44.2.3.4.1);
// in the in-situ rib, value 0 the left end's, 1 the right end's.
inline constexpr int kAvisoCercosMinimos = 1978;
inline constexpr int kMsgApoyoIzquierdo = 1964;  // "apoyo izquierdo"
inline constexpr int kMsgApoyoDerecho = 1965;    // "apoyo derecho"
// A floor whose use category is none of A..G (no psi factors).
inline constexpr int kRechazoUso = 1690;

// A cantilever's tip in service (EHE art. 50.2.2.2; CTE DB SE 4.3.3.1
// compares a cantilever with the limits of a span twice its length).
struct FlechaVoladizoForjado {
  bool hay = false;                 // the cantilever is ticked and checked
  double Ie = 0;                    // the root's equivalent inertia, m4
  double lambda = 1;                // the root's creep factor 1/(1 + 50 rho')
  double activa = 0, casi_permanente = 0;     // m, downward positive
  double limite_activa = 0, limite_casi = 0;  // m, over 2 x the cantilever
  bool activa_excede = false, casi_excede = false;
  // A permanent line load's own instantaneous tip deflection per t/m over
  // the whole floor (m per t/m): below 0 the span's turn of the root lifts
  // the tip more than the cantilever drops it.
  double permanente_unitaria = 0;
  // Under the rise (the use loads on the span alone) per t/m, the least of
  // the joists each figure judges: a permanent line load's tip with every
  // span loaded, and a line load's on the span alone (m per t/m).
  double sube_permanente_unitaria = 0, sube_uso_unitaria = 0;
  // The same rise per tonne of the span's point load where it stands (m per
  // t; 0 without a place on the span).
  double sube_puntual_unitaria = 0;
  bool Excede() const { return activa_excede || casi_excede; }
};

struct ResultadoForjado {
  bool calculado = false;
  Aviso rechazo;
  std::vector<Aviso> avisos;  // in the order of the checks

  double CoefFcd = 1;
  double Modulo = 0;  // E, t/m2
  double bw = 0, b = 0, h = 0, h0 = 0, d = 0;
  double L = 0, a = 0, a1 = 0;
  double wL = 0, wR = 0;
  double q = 0, P = 0, G = 0, Q = 0;
  double TL = 0, TR = 0, TB = 0;  // forces of top left, top right and bottom bars (t)
  double CapArmaduraInf = 0;      // bottom bars' force; 0 with a typed moment
  double DiamIzq = 25, DiamDer = 25, DiamInf = 25;
  double FuerzaCercos = 0;
  double alfa = 0;
  bool malla_visible[2] = {false, false};
  double FuerzaMalla[2] = {0, 0};

  double VueloIzq = 0, VueloDer = 0;
  double M0 = 0, Miso = 0, MdVano = 0, MdApoyoIzq = 0, MdApoyoDer = 0;
  double mcL = 0, mcR = 0, mL = 0, mR = 0;
  double MuApoyoIzq = 0, MuApoyoDer = 0, MuVano = 0, MuNervioIzq = 0, MuNervioDer = 0;
  // Each continuous support's largest design sagging, a long neighbour's
  // hogging carried over to it (InversionApoyos), and what the joist's
  // continuous bottom bars carry there (t*m; 0: none).
  double MomPositivoApoyoIzq = 0, MomPositivoApoyoDer = 0;
  double MuPositivoApoyoIzq = 0, MuPositivoApoyoDer = 0;
  // A support whose top bars exceed what the limit block (and its
  // compressed bars) balance (CapacidadApoyo): its capacity is the
  // concrete's at the ductility limit and follows the bars' depth alone.
  bool BloqueLimiteIzq = false, BloqueLimiteDer = false;
  double MdVueloIzq = 0.001, MdVueloDer = 0.001;
  double VvL = 0, VvR = 0;
  double CoefFlexionGlobal = 0, CoefFlexion = 0;
  // The span's largest design moment with the end moments credited at each
  // section, m(x) - mL (1 - x/L) - mR x/L (t*m): the listing's span line.
  double MdVanoMax = 0;
  // Ratios of step 8 with a hogging design moment <= 0 set no limit.
  std::optional<double> CoefApoyoIzq, CoefApoyoDer;
  double VdCaraIzq = 0, VdCaraDer = 0, VdCara = 0, VdCantoIzq = 0, VdCantoDer = 0, VdCanto = 0;
  double Vu1 = 0, Vcu = 0, Vsu = 0, VuVigueta = 0, CoefCortante = 0;
  // Each support's concrete share (EHE art. 44.2.3.2.2) with its own
  // tension bars (t).
  double VcuIzq = 0, VcuDer = 0;
  // The reversed shear's concrete share (InversionApoyos, CoefCortanteExtremo):
  // the continuous bottom bars' ratio at their own depth (t).
  double VcuInvertido = 0;
  // Each end's shear as a thinner top bar moves it: whether that end (its
  // section at d, its solid zone's first section or its cantilever's
  // root) gives the shear coefficient, and whether its section lies at
  // its top bars with a capacity that takes nothing from their ratio (a
  // typed capacity, the web's least strength Vmin above the ratio's, EHE-08
  // art. 44.2.3.2.1, or a ratio beyond the 2 % the clause counts). A
  // thinner bar, its axis higher at the same cover, then only deepens the
  // section: its capacity grows with d, and the section at d lies further
  // from the face. Elsewhere the ratio's cube root falls faster than d
  // grows.
  bool CortanteRigeIzq = false, CortanteRigeDer = false;
  bool CortanteSinCuantiaIzq = false, CortanteSinCuantiaDer = false;
  // The shear is given by that support's section (at d or past its solid
  // zone), not by its cantilever's root: a tip load on the far side
  // relieves it.
  bool CortanteRigeApoyoIzq = false, CortanteRigeApoyoDer = false;
  // Bent-up bars' share of the capacity at each support (t).
  double VsuInclIzq = 0, VsuInclDer = 0;
  // Each end's joist at its first section (CortantePrimeraSeccionVigueta):
  // the depth of its section at d (m), its solid zone's length from the
  // face (m, 0 without one) and the design shear there (t).
  double dCortanteIzq = 0, dCortanteDer = 0, LongMacizadoIzq = 0, LongMacizadoDer = 0;
  double VdPrimeraIzq = 0, VdPrimeraDer = 0;
  double RasanteVu = 0, CoefRasante = 0;

  // Serviceability.
  double Delta1 = 0, Delta2 = 0, C = 0, hmin = 0;
  double k = 0, Ma = 0;
  double InerciaBruta = 0, InerciaFisurada = 0, InerciaEfectiva = 0;
  double MomentoFisuracion = 0;  // the span's, of its deflection (t m)
  double IeC = 0, IeL = 0, IeR = 0, mu = 1;
  bool con_flecha = false;
  double FlechaInstTotal = 0, FlechaTotal = 0, FlechaActiva = 0, FlechaLimite = 0;
  // The self-weight's own instantaneous deflection (m), its cantilevers'
  // relief in it: upward where they lift the span by more than it bends
  // it, and then more of the loads they carry (self-weight, finishes)
  // rightly reads less deflection.
  double FlechaPesoPropio = 0;
  // The span's deflection coefficients k (k w L4/(384 E I), the largest
  // along it) of its continuous ends' service moments alone, per unit of a
  // uniform load: the permanent loads' and the use load's (5: a simple
  // span).
  double CoefFlechaPermanente = 5, CoefFlechaUso = 5;
  bool canto_suficiente = true;  // TxtRes4: Msg(28), else Msg(27)
  // The quasi-permanent long-term deflection (G + psi2 Q, each load with
  // its creep from the age it is applied at), m, against L/300 (CTE DB SE
  // 4.3.3.3, appearance); under EHE-08 the total against min(L/250,
  // L/500 + 1 cm). Either failing: Msg(kAvisoFlechaTotal), TxtRes4 "NO".
  double FlechaCasiPermanente = 0, FlechaTotalLimite = 0;
  bool flecha_diferida_excede = false, flecha_total_excede = false;
  bool CantoExento = true;
  double AberturaMaxima = 0.4, AberturaVano = 0, AberturaApoyoIzq = 0, AberturaApoyoDer = 0;
  bool vano_rechazado = false;
  double pre = 0.2;

  // Each ticked cantilever's tip: left, right.
  FlechaVoladizoForjado FlechaVueloIzq, FlechaVueloDer;

  // Top-bar lengths cut to whole cm (m): TxLv(1), (2), (4), (5).
  std::array<double, 4> TxLv{};

  // The continuity statics' spans: the span situation, the typed
  // neighbours (m, read in situations 3 and 5 only) and the neighbours'
  // design permanent and use loads per joist (t/m).
  int TipoTramo = 1;
  double L1 = 0, L2 = 0, gVecino = 0, qVecino = 0;
};

}  // namespace zv::forjado
