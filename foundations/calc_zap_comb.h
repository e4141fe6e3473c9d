#pragma once
// The check of a rectangular combined footing under two columns (EHE art.
// 58): the soil under service loads over the bearing length, rigid or
// flexible by the characteristic length, the longitudinal bottom and top
// bars, the transverse band under each column, shear of a flexible footing
// and minimum steel. A pure function of its input.
//
//   zap_comb::EntradaZapComb e;   // from the window and the work data
//   zap_comb::ResultadoZapComb r = zap_comb::Calc_Zap_comb(e);
#include <optional>
#include <string>

#include "foundations/zap_comb_entrada.h"

namespace zv::zap_comb {

// Refused (r.calculado false, r.rechazo) for what EntradaZapComb's refusal
// messages list; otherwise every value of the check.
ResultadoZapComb Calc_Zap_comb(const EntradaZapComb& e);

// The statics of the footing as its result shows it (the self-check
// harness's bound, core/cota_equilibrio.h): the soil's uniform block over
// the bearing length balances the two columns, their moments and the
// footing's weight (service loads). What breaks the balance, or nothing.
std::optional<std::string> EquilibrioZapComb(const EntradaZapComb& e, const ResultadoZapComb& r);

// Whether the bottom bars ("Inferior") may read safer as column `columna`'s
// (0: P1, 1: P2) load grows, its couple kept. The rigid base's plane law
// carries N with the moment about the centre N e, which the column's load
// moves by its axis's offset from the centre. The end the resultant leans
// to unloads only while the column stands nearer the centre than the
// resultant; the other end, within the middle third, unloads where the
// column stands beyond L/6 from the centre on the resultant's side (its
// edge pressure moves by (1 - 6 offset/L)/L per t). Each end whose tie
// sets the demand (the larger; a flexible footing's cantilever too) must
// ease, by the law's moment over its stretch (MomentoTramoBajaConLaCarga
// with the column's offset towards that end): the tie's section a/4
// inside the axis (EHE-08 art. 58.4.1.1; EHE-98 art. 59.4.1.1, the stretch
// to the axis about that section) and, flexible, the cantilever's bending
// section too. Each arrangement of the couples (at gamma or at 1.0) whose
// tie sets the demand is seen with its own resultant and load places.
// False before a calculation.
bool InferiorZapCombBajaConLaCarga(const EntradaZapComb& e, const ResultadoZapComb& r,
                                   int columna);

// Whether the top bars ("Superior") may read safer, or need none, as
// column `columna`'s load grows: the span's peak top-tension moment, under
// each pressure (the plane law, the uniform block over L - 2e) whose peak
// sets it, falls with the load. Its slope at the peak's section: the
// column's own load past it adds (x - axis) per t; the soil's moment about
// x takes each law's slope with N and with N xR. More of the load of the
// column across the centre from the resultant brings the block back under
// the far cantilever, which relieves the span. Each arrangement of the
// couples whose peak sets the demand is seen with its own resultant and
// load places: a relieving couple at 1.0 may set it where the service
// resultant's statics says the other way. False with no top tension, or
// where the plane law is a triangle's.
bool SuperiorZapCombBajaConLaCarga(const EntradaZapComb& e, const ResultadoZapComb& r,
                                   int columna);

// Whether the soil ("Terreno") may read safer as column `columna`'s load
// grows: the stress over CTE's equivalent length, Ntot / (B (L - 2 N e /
// Ntot)), with the column's load moving N e by its axis's offset from the
// centre (PresionEquivalenteBajaConLaCarga): it falls only while Ntot (L/2
// + offset) < 2 N e, the offset negative across the centre. The resultant
// merely lying across the centre from the column does not decide it. The
// bearing check stands on the service loads alone, which no arrangement of
// the design couples moves.
bool TerrenoZapCombBajaConLaCarga(const EntradaZapComb& e, const ResultadoZapComb& r,
                                  int columna);

// The same for column `columna`'s couple grown in its own sense: the
// columns' service resultant moves by the couple alone (N fixed), so the
// equivalent length grows, and the stress over it falls, exactly where
// the couple draws the resultant towards the centre: M (L/2 - xR) < 0.
bool TerrenoZapCombBajaConElMomento(const EntradaZapComb& e, const ResultadoZapComb& r,
                                    int columna);

// Whether the bottom bars may read safer as column `columna`'s couple
// grows in its own sense: in every arrangement of the couples, each end
// whose tie sets the demand is the one the resultant moves away from, with
// the plane law a trapezoid (InferiorZapCombBajaConLaCarga's statics, with
// N fixed); a flexible footing's own cantilever is never counted eased.
// Whether the top bars may read safer, or need none, as the couple grows:
// the span's peak top-tension moment, under each law whose peak sets it,
// falls (SuperiorZapCombBajaConLaCarga's statics, per unit of couple).
bool InferiorZapCombBajaConElMomento(const EntradaZapComb& e, const ResultadoZapComb& r,
                                     int columna);
bool SuperiorZapCombBajaConElMomento(const EntradaZapComb& e, const ResultadoZapComb& r,
                                     int columna);

// The ties as its result shows them against the footing's statics (the
// self-check harness's bound): the plane pressure of the design loads,
// taken from the inputs alone, integrated from each end to its column's
// axis gives each tie its least force (core/cota_equilibrio.h,
// TiranteMinimoCota); a flexible footing's cantilever bars take at least
// the moment at the column's face over 0.9 h. What falls short by more
// than 0.5 %, or nothing.
std::optional<std::string> TirantesZapComb(const EntradaZapComb& e, const ResultadoZapComb& r);

}  // namespace zv::zap_comb
