#pragma once
// The check of one rolled-steel floor joist or roof purlin: what it takes
// from the steel joist window and the building data, and what it gives back
// to the window and the listing. Plain numbers (t, m), no texts.
#include <optional>
#include <vector>

#include "core/aviso.h"
#include "steel/viga_met_entrada.h"

namespace zv::acero {

// Lateral bending of a purlin on a slope.
inline constexpr int kForjAcerEsviada = 0;          // biaxial bending
inline constexpr int kForjAcerEsviadaTirantes = 1;  // biaxial, sag rods at thirds
inline constexpr int kForjAcerLateralImpedida = 2;  // weak axis restrained by the deck

// End boxes of the joist: free, cantilever, continuity over the support.
inline constexpr int kForjAcerLibre = 0;
inline constexpr int kForjAcerVoladizo = 1;
inline constexpr int kForjAcerContinuidad = 2;

// Warnings of the joist check, in the order found.
inline constexpr int kAvisoForjAcerFlexion = 40;
inline constexpr int kAvisoForjAcerCortante = 41;
inline constexpr int kAvisoForjAcerFlechas = 1915;  // some deflection beyond its limit
inline constexpr int kAvisoForjAcerActiva = 42;     // an active one beyond its limit
// A class 4 section: nothing checked (no effective section), the only warning.
inline constexpr int kAvisoForjAcerClase4 = 2018;
// Refusals beyond the steel beam's (viga_met_entrada.h).
inline constexpr int kRechazoForjAcerSeparacion = 1822;
inline constexpr int kRechazoForjAcerPendiente = 1823;
inline constexpr int kRechazoForjAcerPuntual = 1824;
inline constexpr int kRechazoForjAcerCargas = 1821;

struct EntradaForjadoAcer {
  double luz = 0;              // L (m)
  double distancia_carga = 0;  // a, of the point load from the left support (m)
  double vuelo_izq = 0, vuelo_der = 0;  // cantilever lengths (m)
  double separacion = 0;       // joist spacing (m)
  double pendiente = 0;        // slope (degrees), 0 for a floor joist
  int flexion_lateral = kForjAcerLateralImpedida;  // -1: none chosen, read as 0
  int situacion = 2;           // span option 0..5; -1 none chosen (an end span, type 2)
  // The adjacent span the window shows (TxTrAd) beside the second (option
  // 1, left) or the last but one (option 3, right) span, m; 0: equal to L.
  double luz_adyacente_izq = 0, luz_adyacente_der = 0;
  int extremo_izq = kForjAcerVoladizo, extremo_der = kForjAcerVoladizo;
  // Unfactored loads per joist: point load on the span (t), permanent and
  // variable line loads (t/m), point loads at the cantilever tips (t).
  double P = 0, G = 0, Q = 0;
  double P_vuelo_izq = 0, P_vuelo_der = 0;
  // Section: overall width and depth, flange and web thickness of one
  // profile (cm; no web data for a section of the user's own), area (cm2),
  // second moments (cm4) and the number of profiles side by side.
  double ancho_cm = 0, canto_cm = 0, esp_ala_cm = 0, esp_alma_cm = 0;
  double area_cm2 = 0, ix_cm4 = 0, iy_cm4 = 0;
  // The thickest plate (mm) typed with a section of the user's own, for
  // its yield strength; 0 not given: the thin band.
  double chapa_tecleada_mm = 0;
  int num_perfiles = 1;
  // One rolled profile's flange width and root radius (cm; 0 for a section
  // of the user's own): its plastic moduli and lateral buckling.
  double ala_cm = 0, radio_cm = 0;
  // The section's class in bending as the window shows it (1..4):
  // redistributed continuity moments for class 1 only; class 4 is not
  // checked.
  int clase = 1;
  int grado_acero = 4;        // 0 A37 .. 6 S 450, resolved from "Idem gral."
  double gamma_q = 1.5;       // CTE DB SE table 4.1, every category
  int particion = kTabiques;  // L/400, L/500, L/300
};

struct ResultadoForjadoAcer {
  bool calculado = false;
  // A class 4 section: the input and the data are listed with its warning,
  // and no strength or deflection is worked out or shown.
  bool sin_comprobar = false;
  Aviso rechazo;
  std::vector<Aviso> avisos;

  double Fyk = 0, Fyd = 0;  // t/m2
  double GammaG = 0, GammaQ = 0, CoefMayPonderado = 0;
  double CargaPerm = 0, CargaVar = 0;  // per joist (t/m)
  double Psi0 = 0, Psi1 = 0, Psi2 = 0, Escalon5 = 0, Escalon6 = 0;
  double FlechaAdmisible = 0;  // m
  int LimiteFlechaActiva = 400;  // n of the span's active limit L/n

  double AnchoSeccion = 0, CantoSeccion = 0, EspAla = 0, EspAlma = 0;  // m
  double InerciaX = 0, InerciaY = 0;  // m4
  int NumPerfiles = 1;
  int FlexionLateral = kForjAcerLateralImpedida;
  double angulo = 0;  // radians

  double CargaUniforme = 0, CargaIzq = 0, CargaDer = 0;  // t/m, unfactored
  double LuzIzq = 0, LuzDer = 0, PuntualIzq = 0, PuntualDer = 0;
  bool VueloIzq = false, VueloDer = false;  // end boxes holding a cantilever
  double MomentoPuntual = 0;     // M_P of the span's point load, unfactored
  double CargaEquivalente = 0;   // uniform load of the simply supported M0, unfactored
  int TipoTramo = 2;             // 1 isolated, 2 continuous right, 3 left, 4 both
  // Design moments (t m): span, cantilevers, governing, about each axis.
  double MomentoVano = 0, MomentoIzq = 0, MomentoDer = 0, MomentoDiseno = 0;
  double Md1 = 0, Md2 = 0;
  // Design shears (t): at each support of the span and each cantilever root.
  double CortanteIzq = 0, CortanteDer = 0, CortanteVoladizoIzq = 0, CortanteVoladizoDer = 0;
  double CortanteMax = 0;
  // Elastic continuity moments (a class other than 1) or the redistributed
  // coefficients of class 1.
  bool AnalisisElastico = false;
  // The moduli the section bends with (m3): plastic for a class 1 or 2
  // rolled profile (ModuloPlastico), elastic otherwise.
  double ModuloX = 0, ModuloY = 0;
  bool ModuloPlastico = false;
  double AreaCortante = 0;          // m2; 0 or less: no web data
  bool cortante_comprobado = true;
  // Each support's strong-axis moment of resistance with the larger shear
  // at it (span face or cantilever root), CTE DB SE-A 6.2.8: ModuloX fyd
  // until that shear passes half the web's plastic shear, less beyond
  // (m t); the support's stress with it enters CoefFlexion.
  double MomentoCortanteIzq = 0, MomentoCortanteDer = 0;
  // The same in the span, at the point load's section (the larger shear of
  // its two sides) and at the section of the span's largest moment where
  // its law gives one: the section whose coefficient is smallest among
  // those whose shear passes half the web's plastic shear
  // (`vano_con_cortante`), where it stands (m from the left support), its
  // strong-axis design moment Md (magnitude, before the slope's cosine) and
  // ModuloX fyd with the shear (never below 0).
  bool vano_con_cortante = false;
  double AbscisaCortanteVano = 0, MomentoSeccionCortante = 0, MomentoCortanteVano = 0;
  double TensionFlexion = 0, TensionCortante = 0;  // t/m2
  // Lateral-torsional buckling of a purlin nothing holds sideways (biaxial
  // bending, with or without sag rods; a single rolled I or H profile): the
  // stretch whose Mb,Rd / Md1, 1 / (6.51) or 1 over the expression of
  // members prone to torsional buckling, all with N = 0, is the smallest,
  // its length (m), C1, Mcr and Mb,Rd (m t), chi_LT and the two
  // expressions' left sides.
  bool pandeo_lateral = false;
  double LongitudLateral = 0, C1Lateral = 1, MomentoCritico = 0, ReduccionLateral = 1;
  double MomentoLateral = 0, InteraccionLateral = 0, InteraccionTorsion = 0;
  std::optional<double> CoefLateral;
  // "Flector": the smaller of fyd / sigma and CoefLateral.
  std::optional<double> CoefFlexion, CoefCortante;  // none with no stress (">100")

  // The span's deflection coefficients k (k q L4 / 384 E I): its permanent
  // share with every span loaded, its use load on alternate spans.
  double CoefFlechaPermanente = 5, CoefFlechaUso = 5;
  FlechasMet Flecha, FlechaVueloIzq, FlechaVueloDer;
  std::optional<double> RelacionFlechaActiva;  // L / active, cut to a whole number; none for 0
  bool FlechaCumple = true;  // span and cantilevers, unrounded (FlechasMetExceden)
};

}  // namespace zv::acero
