#pragma once
// The check of a rolled-steel floor joist or roof purlin (CTE DB SE-A 6.2
// elastic biaxial bending and web shear, DB SE 4.3.3 deflections): one span
// by fixed coefficients of its situation, cantilevers at either end, a
// point load on the span. A pure function of its arguments.
//
//   EntradaForjadoAcer e;  DatosPlanta o;   // from the window
//   ResultadoForjadoAcer r = acero::CalcForjAcer(e, o);
#include <optional>
#include <string>

#include "core/datos_planta.h"
#include "steel/forjado_acer_entrada.h"

namespace zv::acero {

// Refuses with a message number, nothing computed: 1697 a value that is not
// a usable number, 1781 an option outside its list, 7 a negative length,
// 1680 a span under a centimetre, 1822 the spacing, 1823 the slope, 1824 the point load
// beyond the span, 1780 the section, 1821 loads per joist summing to zero,
// 1684 the floor's loads, 1690 a use letter outside A..G. A class 4
// section is calculated but not checked (sin_comprobar, warning 2018).
ResultadoForjadoAcer CalcForjAcer(const EntradaForjadoAcer& e, const DatosPlanta& o);

// The sound bound of its continuity (CotaVanoContinuo): with elastic
// analysis the continuous supports' moments and shears and the span's
// sagging against the three-moment statics of the spans it knows, the use
// load where it is most unfavourable; with plastic hinges (class 1) the
// span's hinge moment against the mechanism's, a cantilever at a simple end
// holding it with its sure moment. The breach, or nothing.
std::optional<std::string> CotaContinuidadForjAcer(const EntradaForjadoAcer& e,
                                                   const ResultadoForjadoAcer& r);

// The sound bound of the span's deflection coefficients (permanent share
// every span loaded, use share where it is most unfavourable) by its
// position in the joist: not below the worst of the beams of 2 to 5 spans
// it may belong to, the typed neighbour beside an end span as typed
// (CotaFlechaDosACincoVanos). The breach, or nothing.
std::optional<std::string> CotaFlechaContinuaForjAcer(const EntradaForjadoAcer& e,
                                                      const ResultadoForjadoAcer& r);

// The self-check's sound L/f of a floor joist's span beside one or two
// cantilevers (no slope), apart from the check: the span's elastic line by
// virtual work under its line and point loads, the roots by statics, a
// continuous end by the joints' rotations of 2 to 5 spans
// (FiguraVanoVoladizos), the floor's shares; the larger in size of the
// span pushed down and lifted. Nothing without a cantilever or on a slope.
std::optional<double> FiguraVanoVoladizosForjAcer(const EntradaForjadoAcer& e,
                                                  const DatosPlanta& o,
                                                  const ResultadoForjadoAcer& r);

// The sound bound of the span's active deflection: on a floor (no slope)
// never below the instantaneous deflection of the typed use load alone,
// k_uso Q_u L4 / (384 E Ix) with the span's use-load coefficient; Q_u is Q
// but for the snow's share on the roof, which stands on every span. The
// breach, or nothing.
std::optional<std::string> CotaFlechaUsoForjAcer(const EntradaForjadoAcer& e,
                                                 const ResultadoForjadoAcer& r,
                                                 const DatosPlanta& o);

// The self-check's bound of a joist its neighbours lift, on a floor (no
// slope, no cantilever, no point load: the check spreads a point load as
// its span's uniform equivalent): its active deflection rises at least as
// far as the sound lift of every beam of 2 to 5 spans its position allows
// (SubidaSanaVanoVecinos), the typed neighbour of options 1 and 3 ending
// the beam, the typed G + Q on every span, E I from the structural steel's
// modulus and the picker's inertia, the floor's own shares (steel does not
// creep). The breach, or nothing.
std::optional<std::string> CotaSubidaVanoVecinosForjAcer(const EntradaForjadoAcer& e,
                                                         const DatosPlanta& o,
                                                         const ResultadoForjadoAcer& r);

// The self-check's bound of a floor joist's cantilever tip beside a
// continuous far support (no slope): lifted (the use load on the span and
// off the cantilever, a downward tip load absent), its active deflection is
// at least as large in size as the sound rise, the root turned as each beam
// of 2 to 5 spans turns it (GiroRaizSubidaLejanoContinuoEI), the span's own
// turns from its typed line and point loads, the neighbours under their
// uniform equivalent, E I from the structural steel's modulus and the
// picker's inertia, the floor's own shares. The breach, or nothing.
std::optional<std::string> CotaSubidaPuntaForjAcer(const EntradaForjadoAcer& e,
                                                   const DatosPlanta& o,
                                                   const ResultadoForjadoAcer& r);

}  // namespace zv::acero
