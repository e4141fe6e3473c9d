#pragma once
// Bending with axial force of a rectangular or T reinforced-concrete beam
// section: depth of the rectangular block and strain domain by closed-form
// equilibrium (EHE art. 42, parabola-rectangle replaced by the rectangular
// block of depth 0.8·x), the steel forces the section needs, the safety
// coefficients of the tension steel and the compression steel, the
// rectangle's own coefficient by strain compatibility (EHE art. 42.1),
// the minimum reinforcement (EHE art. 42.3.2 and 42.3.5), and the ductility
// with the admissible plastic redistribution. A pure function: no globals,
// no texts.
#include <optional>
#include <string>

#include "core/ehe_interaccion.h"
#include "section_checker/secc_flx_vig_entrada.h"

namespace zv {

// Refusals (message numbers of Talmor's file); the result's `rechazo`.
inline constexpr int kSeccRechazoAncho = 1980;      // b <= 0
inline constexpr int kSeccRechazoCanto = 1981;      // h <= 0
inline constexpr int kSeccRechazoUtil = 1982;       // d <= 0
inline constexpr int kSeccRechazoBrazo = 1983;      // z = d - d' <= 0
inline constexpr int kSeccRechazoRecubSup = 1984;   // h <= 2 d'
inline constexpr int kSeccRechazoMomento = 1985;    // M < 0
inline constexpr int kSeccRechazoSinCarga = 1986;   // M = 0 and N = 0
inline constexpr int kSeccRechazoAla = 1987;        // T with hf <= 0 or hf >= h
inline constexpr int kSeccRechazoAxilT = 1970;      // T with an axial force: bending alone
inline constexpr int kSeccRechazoNumero = 1988;     // a value beyond a finite result
inline constexpr int kSeccRechazoDurabilidad = 1871;  // cover "NO"

ResultadoSeccFlxVig CalculaSeccFlxVig(const EntradaSeccFlxVig& e);

// The rectangle as its strain-compatibility safety rates it: the tension
// layers and the top bars at their depths, compressed bars at no more than
// 400 N/mm2, from a calculated result.
SeccionInteraccion SeccionDeformacionesSecc(const ResultadoSeccFlxVig& r, double b, double h);

// Whether the rectangle's compression lies below its balance point, where
// the moment it takes under that fixed axial force (its safety's governing
// part) still grows with more compression; never for a T or in tension.
bool CompresionBajoEquilibrioSecc(const EntradaSeccFlxVig& e, const ResultadoSeccFlxVig& r);

// Whether more of the rectangle's axial force, of either sign, brings it
// towards its balance point, where the moment it takes under that force
// still grows: a compression below the point, or a tension short of a point
// that lies in tension (bars that outrun a narrow block: an over-reinforced
// section gains moment as a tension relieves its concrete). Never for a T
// or without axial force.
bool AxilHaciaEquilibrioSecc(const EntradaSeccFlxVig& e, const ResultadoSeccFlxVig& r);

// The steel capacity of a bar group, As·fyd (t), fyd in t/m2.
double CapacidadGrupoSecc(const GrupoBarrasSecc& g, double fyd);

// The faces' sound bound (the self-check harness's): the share a face's
// coefficient credits its bars (coefficient times demand) never above its
// bars' As·fyd, and, where the face is compressed (the top bars from
// domain 2 on, the bottom ones in domain 5), As·min(fyd, 400 N/mm²) (EHE
// art. 40.2), the bars from the inputs. What breaches it by more than
// 0.5 %, or nothing.
std::optional<std::string> CotaCarasSeccFlxVig(const EntradaSeccFlxVig& e,
                                                const ResultadoSeccFlxVig& r);

}  // namespace zv

namespace zv {

// Admissible plastic redistribution (%) for Δ = ω − ω'
// (RedistribucionAdmisible, core/redistribucion.h: 20 % below about 0.20,
// falling linearly to 0 at Δ ≈ 0.31); `ductil` false when none is admissible.
double RedistribucionSecc(double Delta, bool& ductil);

}  // namespace zv
