#pragma once
// The check of one span of a floor with ribs cast in place (EHE, CTE DB-SE):
// minimum ratios of the rib's bars, bending of the support and span
// sections, shear of each half with web crushing, the lengths that need
// shear reinforcement and the re-check at the end of the solid zones, the
// limit span/depth ratio (EHE art. 50.2.2.1), deflections and crack widths,
// and the lengths of the top bars. It shares its steps with the
// precast-joist check (concrete/forjado_pasos.h). A pure function.
//
//   EntradaForjadoSitu e;                   // filled from the window
//   ResultadoForjadoSitu r = forjado::CalcForjadoSitu(e);
//   if (!r.calculado) { /* show r.rechazo */ }
#include <array>
#include <string>

#include "concrete/forjado_entrada.h"

namespace zv::forjado {

// Shear reinforcement of a rib (cmbCercos(0)).
inline constexpr int kSinCercos = 0;
inline constexpr int kCercosMitad = 1;   // the picker's force halved, 90 degrees
inline constexpr int kCelosia60 = 2;     // 60 degrees
inline constexpr int kCercos90 = 3;      // 90 degrees

// The rib takes the precast floor's section, geometry, loads, bars,
// materials and exposure; the fields of joist types, typed capacities and
// data sheets are not read. `voladizo_izq`/`_der` are the end boxes that
// read 1 (cantilever).
struct EntradaForjadoSitu : EntradaForjado {
  int cercos = kSinCercos;
  // UCArCer(0), UCArCer(1): shear reinforcement of the left and right halves.
  GrupoBarras cercos_izq{}, cercos_der{};
  double sep_cercos_izq = 0, sep_cercos_der = 0;  // cm
  int particiones = 0;     // cmbPart: 0 L/400, 1 L/500, 2 L/300
  double coef_arido = 1, coef_beta = 1;  // modulus factors (0 taken as 1)

  // An existing rib (rehabilitation), besides the precast floor's
  // `fuerzas_dadas`, `fisuracion` and `acero_medido`. With forces given, the
  // force A fyd of one set of each end's shear reinforcement (t), with
  // `sep_cercos_izq`/`_der` as its spacing.
  std::array<double, 2> fuerza_cercos_extremo{};
  // Msg(919) against half the isolated span's moment with its cantilevers'
  // relief (Miso), not against the situation's span moment.
  bool vano_contra_aislado = false;
  // Solid-zone re-check only at an end that has a solid zone, with that
  // end's own shear reinforcement; the coefficient rises only when both
  // ends have one and both pass.
  bool macizado_por_extremo = false;
  // Support crack widths under the service support moments of the
  // deflection (mLs, mRs), not under Mu/gamma.
  bool abertura_apoyo_servicio = false;
  // Top-bar lengths cut on their decimal value (TruncaCentimetros).
  bool longitudes_decimales = false;
};

// Literal warnings of the rib check (their texts are fixed Spanish, not
// language-pack messages).
inline constexpr int kAvisoCasoIzq1 = -1;
inline constexpr int kAvisoCasoIzq2 = -2;
inline constexpr int kAvisoCasoDer1 = -3;
inline constexpr int kAvisoCasoDer2 = -4;
inline constexpr int kAvisoCasoInf1 = -5;
inline constexpr int kAvisoCasoInf2 = -6;
inline constexpr int kAvisoCompresionOblicua = -7;

// Refusals of the rib check of its own.
inline constexpr int kRechazoNervio = 1844;
inline constexpr int kRechazoInferiorNervio = 1845;
inline constexpr int kRechazoOpcion = 1696;

struct ResultadoForjadoSitu : ResultadoForjado {
  // An end with no top bars whose shear section sits at the span's depth,
  // to its bottom bars (EHE art. 44: d runs to the tension bars).
  bool CortanteAlCantoInferior = false;
  double Psi0 = 0, Psi1 = 0, Psi2 = 0;
  std::array<double, 11> escalones{};  // the building's stages with 5, 6 from psi
  double FlechaAdmisible = 0;
  double rho_min = 0;
  double xi = 0, Vmin = 0;
  // Each support's effective depth to its own top bars (m); the span's
  // is the base's `d`, to the bottom bars.
  double dApoyoIzq = 0, dApoyoDer = 0;
  double VsuIzq = 0, VsuDer = 0;  // with the base's VcuIzq, VcuDer
  std::optional<double> CoefCortanteIzq, CoefCortanteDer;
  // Each cantilever root's design shear at min(d, l − w/2) from the face
  // (t) and its end's Vcu + Vsu over it; none without that cantilever.
  double VdRaizIzq = 0, VdRaizDer = 0;
  std::optional<double> CoefCortanteRaizIzq, CoefCortanteRaizDer;
  bool LbCort[2] = {false, false};       // "Necesita armado"
  double LongCortante[2] = {0, 0};       // TxtV(0), (1): m from each support
  int K = 1;                             // row of the limit-ratio table
  int ClaseAcero = 2;
  double rho = 0;                        // bottom steel over b0 h
  double EsbeltezLimite = 0, Esbeltez = 0;  // C and L/d
  double mLs = 0, mRs = 0;               // service end moments of the deflection
  double FlechaInstantanea = 0;
  bool flecha_excede = false, esbeltez_excede = false;
  // The instantaneous deflection beyond L/350 (CTE DB SE 4.3.3, comfort)
  // and, with partitions, the active one beyond 1 cm: failing lines of the
  // listing, warnings (1114, 945) and TxtRes4 "NO", from one comparison.
  bool flecha_confort_excede = false, flecha_un_cm_excede = false;
};

Aviso ValidaForjadoSitu(const EntradaForjadoSitu& e);

// Validates, then checks the rib. Arithmetic that would give inf or NaN
// raises AppError.
ResultadoForjadoSitu CalcForjadoSitu(const EntradaForjadoSitu& e);

}  // namespace zv::forjado
