#pragma once
// The check of one rolled-steel beam span (CTE DB SE-A): what it takes from
// the steel beam window and the building data, and everything it gives back
// to the window and the listing. Plain numbers, no texts, no window and no
// global state, so the check is a function of these alone.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/aviso.h"
#include "core/cota_continuidad.h"
#include "core/datos_planta.h"

namespace zv::acero {

// What lies beyond a support (the three states of the end boxes).
inline constexpr int kExtremoLibre = 0;     // simple end
inline constexpr int kExtremoContinuo = 1;  // the beam continues over the support
inline constexpr int kExtremoVoladizo = 2;  // a cantilever beyond the column

// Partitions under the beam: the active-deflection limit L/400, L/500, L/300.
inline constexpr int kTabiques = 0;
inline constexpr int kTabiqueFragil = 1;
inline constexpr int kSinTabiques = 2;

struct EntradaVigaMet {
  // Lengths (m).
  double luz = 0;              // span L, column axis to column axis
  double long_tramo1 = 0;      // first load stretch a, from the left support
  double long_tramo2 = 0;      // second load stretch b (three stretches only)
  double luz_izq = 0;          // left neighbour: the cantilever when that end is one
  double luz_der = 0;
  double canto_pilar_izq = 0;  // column depths along the beam; the shear is read at their faces
  double canto_pilar_der = 0;
  int extremo_izq = kExtremoLibre;
  int extremo_der = kExtremoLibre;
  int tramos_carga = 1;        // 1..3
  // Typed support moments replace the end conditions.
  bool momentos_dados = false;

  // Loads, unfactored, in technical units (t, t/m, m*t): the window reads
  // them in the work's system and converts. Downward and hogging positive.
  double P1 = 0;                 // at the end of stretch 1
  double q1 = 0, q2 = 0, q3 = 0;  // line loads of the stretches
  double P2 = 0;                 // at the end of stretch 2
  double P_voladizo_izq = 0;     // at the cantilever tips
  double P_voladizo_der = 0;
  double M_apoyo_izq = 0;        // typed support moments
  double M_apoyo_der = 0;

  // Section as the window hands it over: the profile's actual depth (mm),
  // area (cm2), second moments (cm4; a pair of profiles included), flange
  // and web thicknesses of one profile (cm; 0 for a section typed by the
  // user) and the number of profiles side by side.
  double canto_mm = 0;
  double area_cm2 = 0;
  double ix_cm4 = 0;
  double iy_cm4 = 0;
  double esp_ala_cm = 0;
  double esp_alma_cm = 0;
  // The thickest plate (mm) typed with a section of the user's own, for
  // its yield strength; 0 not given: the thin band.
  double chapa_tecleada_mm = 0;
  int num_perfiles = 1;
  // One rolled I or H profile's flange width and root radius (cm), for its
  // lateral-torsional buckling; 0 for any other section (a pair, a channel,
  // a section of the user's own), whose buckling is not checked.
  double ala_cm = 0, radio_cm = 0;
  // The section's class in bending as the window shows it (1..3): the
  // modulus of its buckling resistance, Wpl for 1 and 2, Wel for 3.
  int clase = 1;

  // Structural-steel grade 0..6 ("A37" .. "S 450"), resolved from "Idem gral.".
  int grado_acero = 4;
  // Variable-load factor: the window hands 1.50 for every use category;
  // the permanent one is always 1.35 (CTE DB SE table 4.1).
  double gamma_q = 1.5;
  int particion = kTabiques;
};

// The floor the beam stands on comes as the suite's DatosPlanta: its loads,
// roof flag and use category (the load stages are not read: the check
// takes its own from the category).

// Warnings and refusals are message numbers; the window and the listing
// turn them into the language pack's texts.
inline constexpr int kAvisoFlexion = 24;           // bending coefficient below 1
inline constexpr int kAvisoCortante = 25;          // shear coefficient below 1
inline constexpr int kAvisoFlecha = 26;            // a deflection above its limit
inline constexpr int kAvisoMomentoIzq = 1460;      // typed left moment beyond Mel
inline constexpr int kAvisoMomentoDer = 1461;      // typed right moment beyond Mel
inline constexpr int kAvisoMomentoVano = 1462;     // span moment with typed moments beyond Mel
inline constexpr int kAvisoSinAlma = 1779;         // no web data: shear not checked
inline constexpr int kRechazoLuz = 1680;           // span not greater than zero
inline constexpr int kRechazoTramos = 1683;        // load stretches longer than the span
inline constexpr int kRechazoCargasPlanta = 1684;  // floor loads sum to zero or one negative
inline constexpr int kRechazoCategoria = 1690;     // use category outside A..G
inline constexpr int kRechazoValor = 1697;         // a number too large or not a number
inline constexpr int kRechazoMedidaNegativa = 7;   // goes on with Msg(8)
inline constexpr int kRechazoSeccion = 1780;       // section without depth or inertia
inline constexpr int kRechazoOpcion = 1781;        // a choice outside its list
inline constexpr int kRechazoCargaNegativa = 1693; // a negative gravity load
// An upward point load that would reverse the span (valores: 1 P1, 2 P2).
inline constexpr int kRechazoPuntualSube = 2272;

// A deflection and its three shares (m).
struct FlechasMet {
  double total = 0;  // characteristic, before the shares
  double activa = 0;
  double casi_permanente = 0;
  double frecuente = 0;
};

// Everything the check produces, in technical units (t, m).
struct ResultadoVigaMet {
  // A refusal: nothing below is meaningful (message 7 goes on with 8).
  bool calculado = false;
  Aviso rechazo;
  // The three-moment statics of a continuous span with the use load
  // patterned (equal neighbouring spans; an end span the worse of two and
  // three spans), and the moment the plastic mechanism asks of a class 1
  // section (t·m): the continuity bound's model, none beside a cantilever
  // or with typed moments.
  EnvolventeContinua EstaticaContinua;
  double MomentoMecanismo = 0;

  // Materials and factors.
  double Fyk = 0, Fyd = 0;     // t/m2
  double GammaG = 0, GammaQ = 0, CoefMayPonderado = 0;
  double CargaPerm = 0, CargaVar = 0;
  double Psi0 = 0, Psi1 = 0, Psi2 = 0;
  // The calculation's own load stages 5 and 6 (100 psi2, 100 (psi1 - psi2)):
  // the building data are never written.
  double Escalon5 = 0, Escalon6 = 0;
  double FlechaAdmisible = 0;  // m
  int LimiteFlechaActiva = 400;  // n of the span's active limit L/n

  // Section.
  double CantoSeccion = 0, AreaSeccion = 0, InerciaX = 0, InerciaY = 0;  // m, m2, m4
  double EspAla = 0, EspAlma = 0;  // m
  int NumPerfiles = 1;
  double ModuloResistente = 0;     // W = 2 Ix / h, m3
  double MomentoElastico = 0;      // Mel = W Fyd, m*t

  // Load model.
  double LongTramo1 = 0, LongTramo2 = 0, LongTramo3 = 0;
  double CargaIzq = 0, CargaDer = 0;           // line load next to each support (t/m)
  // Simply supported reactions and column-face shears (t) over the line
  // loads' factor CoefMayPonderado: the line loads unfactored, the point
  // loads at the larger factor divided by it.
  double ReaccionIzq = 0, ReaccionDer = 0;
  double MomentoIsostatico = 0;                // largest simply-supported moment, factored
  double AbscisaMomento = 0;                   // where it was found (m)
  double CortanteIzq = 0, CortanteDer = 0;
  double LuzIzq = 0, LuzDer = 0, PuntualIzq = 0, PuntualDer = 0;
  double CargaEquivalente = 0;                 // factored uniform load of the same M0
  int TipoTramo = 1;                           // 1 isolated, 2 right, 3 left, 4 both continuous

  // Moments (m*t, hogging positive). MomentoIzq/Der: continuity moments
  // factored (the plastic ones, the span's relief), cantilever and typed
  // ones characteristic; the deflection takes a continuity one of the typed
  // loads. The design ones are all factored.
  double MomentoIzq = 0, MomentoDer = 0;
  double MomentoIzqDiseno = 0, MomentoDerDiseno = 0;
  double MomentoVano = 0;
  double MomentoDiseno = 0;

  // Shear (t, design values).
  double CortanteVanoIzq = 0, CortanteVanoDer = 0;  // span faces with the moments' increment
  double CortanteVoladizoIzq = 0, CortanteVoladizoDer = 0;
  double CortanteMax = 0;
  double AreaCortante = 0;  // m2; 0 or less: no web data, shear not checked

  // Stresses (t/m2) and safety coefficients. A zero stress has no
  // coefficient (the texts print ">100").
  double TensionFlexion = 0, TensionCortante = 0;
  // Lateral-torsional buckling (CTE DB SE-A 6.3.3.2) where the bottom
  // flange is compressed and nothing holds it: a span that hogs over its
  // whole length between the forks at its columns (C1 from its whole
  // diagram) and each cantilever over twice its length (C1 1); a continuous
  // span also with the use load off it and on its neighbours. The stretch
  // and arrangement with the smallest Mb,Rd / Md, its length (m), C1, Mcr,
  // chi_LT, Mb,Rd and
  // Md (m t); CoefLateral none when no stretch hogs or the section is not a
  // single rolled I or H profile.
  bool pandeo_lateral = false;
  double LongitudLateral = 0, C1Lateral = 1, MomentoCritico = 0, ReduccionLateral = 1;
  double MomentoLateral = 0, MomentoLateralDiseno = 0;
  std::optional<double> CoefLateral;
  // "Flector": the smaller of the section's fyd / sigma and CoefLateral;
  // CoefSeccion the section's own, before lateral buckling takes its part.
  std::optional<double> CoefFlexion, CoefSeccion;
  std::optional<double> CoefCortante;
  bool cortante_comprobado = true;
  // Each support's elastic moment of resistance with the larger shear at
  // its column (span face or cantilever root), CTE DB SE-A 6.2.8: Mel until
  // the shear passes half the web's plastic shear, less beyond (m t). The
  // support's Mv / Md enters CoefFlexion.
  double MomentoCortanteIzq = 0, MomentoCortanteDer = 0;
  // The same in the span, at the section of its largest moment and under
  // each point load, with the larger shear of the load's two sides: the
  // section whose Mv / Md is smallest among those whose shear passes half
  // the web's plastic shear (`vano_con_cortante`), where it stands (m from
  // the left support), its design moment Md (magnitude) and Mv (never below
  // 0). Its Mv / Md enters CoefFlexion.
  bool vano_con_cortante = false;
  double AbscisaCortanteVano = 0, MomentoSeccionCortante = 0, MomentoCortanteVano = 0;

  // Each continuous support's moment (t m, hogging positive, under the
  // typed loads' equivalent line load) in the arrangement that lifts the
  // span beside a cantilever: every span loaded, the beam of 2 to 5 spans
  // whose support hogs most, uncapped; 0 at an end that is not continuous.
  double MomentoSubeIzq = 0, MomentoSubeDer = 0;
  // Deflections (m): the span at mid-span and the cantilever tips.
  double InerciaViga = 0;
  FlechasMet Flecha, FlechaVueloIzq, FlechaVueloDer;
  // L / active deflection cut to a whole number, as the listing prints it; none for a zero one.
  std::optional<double> RelacionFlechaActiva;
  // The span's and each cantilever's deflections within their limits,
  // compared unrounded (FlechasMetExceden).
  bool FlechaCumple = true;

  std::vector<Aviso> avisos;  // in the order found, never capped
};

}  // namespace zv::acero
