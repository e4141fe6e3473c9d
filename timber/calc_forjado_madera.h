#pragma once
// The check of a timber floor joist with its board, or of a roof purlin on a
// slope with biaxial bending (CTE DB SE-M; fire by CTE DB SI annex E): bending
// about both axes and shear at the ultimate limit state, the board in
// bending, the active deflection against the limit of the partitions, and
// the reduced section in fire. A pure function of its arguments.
#include <optional>
#include <string>

#include "core/datos_planta.h"
#include "timber/forjado_madera_entrada.h"

namespace zv {

// Refuses, with a message number and nothing computed: 1819 a value that is
// not a usable number, 1680 span, 1681 joist section, 1822 spacing or board,
// 1823 slope, 1824 point load outside the span, 1825 adjacent span of the
// chosen situation, 1816 fire time, 1821 loads per joist summing to zero,
// and the basis' refusals (1690 use letter, 176 and 1817 classes, 1684 floor).
ResultadoForjadoMadera CalcForjMadera(const EntradaForjadoMadera& e, const DatosPlanta& obra);

// The sound bound of its continuity (CotaVanoContinuo): the support moments,
// the span's sagging and the use load's deflection coefficient of the
// bending combination, the support shears of the shear one, against the
// three-moment statics of the spans its situation knows with the use load
// where it is most unfavourable. The breach, or nothing.
std::optional<std::string> CotaContinuidadForjadoMadera(const EntradaForjadoMadera& e,
                                                        const ResultadoForjadoMadera& r);

// The sound bound of the board: a 1 m strip of thickness t spanning the
// joist spacing s under each persistent combination's (gamma_G G +
// gamma_Q Q) / s, M = q s2 / 8, sigma = 6 M / t2, against f_m,d with that
// combination's kmod: the coefficient the check gives is no larger, and a
// board below 1 warns. The breach, or nothing.
std::optional<std::string> CotaTableroForjadoMadera(const EntradaForjadoMadera& e,
                                                    const ResultadoForjadoMadera& r);

// The sound bound of the joist's deflection coefficients (permanent share
// every span loaded, use share where it is most unfavourable) by its span
// option: not below the worst of the beams of 2 to 5 spans it may belong
// to, the typed neighbour beside an end span, or of a two-span joist, as
// typed (CotaFlechaDosACincoVanos). The breach, or nothing.
std::optional<std::string> CotaFlechaContinuaForjadoMadera(const EntradaForjadoMadera& e,
                                                           const ResultadoForjadoMadera& r);

// The sound bound of the active deflection: on a floor (no slope) never
// below the instantaneous deflection of the typed use load alone, k_uso
// Q_u L4 / (384 E I) with the span's use-load coefficient; Q_u is Q but for
// the snow's share on the roof, which stands on every span. The breach, or
// nothing.
std::optional<std::string> CotaFlechaUsoForjadoMadera(const EntradaForjadoMadera& e,
                                                      const ResultadoForjadoMadera& r,
                                                      const DatosPlanta& o);

// The self-check's sound lift of a joist its neighbours lift
// (SubidaSanaVanoVecinos), on a floor (no slope): the typed G + Q on the
// span and the point load at its place, every other span under the span's
// uniform equivalent, E I from the class's mean modulus and the section,
// each share's creep written out from the typed boxes (ActivaMaderaCota:
// the service class's kdef, the use category's psi2), the larger in size
// of the floor's mix and the typed loads'. The most upward active
// deflection (m), or nothing. And its breach by the window's active
// deflection, or nothing.
std::optional<double> SubidaSanaForjadoMadera(const EntradaForjadoMadera& e,
                                              const DatosPlanta& o,
                                              const ResultadoForjadoMadera& r);
std::optional<std::string> CotaSubidaForjadoMadera(const EntradaForjadoMadera& e,
                                                   const DatosPlanta& o,
                                                   const ResultadoForjadoMadera& r);

}  // namespace zv
