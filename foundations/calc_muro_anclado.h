#pragma once
// The anchored wall (calc_MuroAnclado): a reinforced-concrete wall over one
// to four levels, held at every level by one row of ground anchors and
// standing at the edge of a strip footing with its toe on the basement
// side. The anchors are checked under the earth pressure at rest or after
// Terzaghi and Peck, unfactored; the wall, its sections, the soil and the
// footing are the basement wall's calculation with no heel (the factored
// pressure at rest, the footing's eccentric load giving the base moment).
//
//   EntradaMuroAnclado e;  // from the window
//   ResultadoMuroAnclado r = calc_MuroAnclado(e);
//   if (r.rechazo != 0) { /* refuse with Msg(r.rechazo) */ }
#include "foundations/calc_muro_sotano.h"
#include "foundations/muro_anclado_entrada.h"

namespace zv::muro_anclado {

inline constexpr const char* kFuenteMuroAnclado = "calc_MuroAnclado";
inline constexpr muro_sotano::MensajesMuro kMensajesMuroAnclado{kFuenteMuroAnclado, 1802, 1803,
                                                                1804, 1805, 1806};

// The wall as the shared wall calculation takes it: no heel, the toe
// B - E(1) (a footing narrower than the wall is refused as a dimension).
muro_sotano::EntradaMuroSotano MuroDeAnclado(const EntradaMuroAnclado& e);

// Whether the pressure diagram suits the ground: at rest any ground;
// Terzaghi-Peck sands only a granular ground, its clays only another
// ground with cohesion; no diagram chosen, none.
bool DiagramaValido(const EntradaMuroAnclado& e);

// The coefficient of a Terzaghi-Peck diagram of a wall of height H (m) in a
// ground of unit weight gamma (t/m3) and cohesion c (t/m2): K0 for sands;
// 1 - m 4c/(H gamma) for soft to medium clays, m = 1 on a firm base and,
// on a soft one, 1 when 6c > H gamma else 0.4, never below Peck's 0.3;
// 0.4 for stiff fissured clays. Raises AppError (Msg 1808) for a clay
// diagram with H gamma not positive.
double CoefTerzaghiPeck(CasoTerzaghi caso, double K0, double c, double H, double gamma);

// The apparent pressure of Terzaghi and Peck at depth z (m) below the top
// of a wall of height H, coefficient K (CoefTerzaghiPeck), with the
// surcharge q: sands the uniform K γ 2H/3; soft to medium clays K γH below
// H/4, linear from 0 at the top above it; stiff fissured clays K γH over
// the middle half, linear to 0 at the top and the bottom; each plus K q.
// t/m2. IntegralEnvolvente is its integral from depth z1 to z2 (t/m).
double OrdenadaTerzaghiPeck(CasoTerzaghi caso, double K, double gamma, double q, double H,
                            double z);
double IntegralEnvolvente(CasoTerzaghi caso, double K, double gamma, double q, double H,
                          double z1, double z2);

// The whole calculation. Raises AppError (kFuenteMuroAnclado) for the
// basement wall's input errors with Msg 1802..1806 in place of 1550..1554,
// a negative cohesion (1804), an anchor row of a level in use with a
// negative tension, a spacing not above 0 or an angle outside 0..90 (1807
// and the level), a Terzaghi-Peck clay in a weightless ground (1808), and
// a ground or diagram index outside its list (1809).
ResultadoMuroAnclado calc_MuroAnclado(const EntradaMuroAnclado& e);

}  // namespace zv::muro_anclado
