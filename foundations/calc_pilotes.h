#pragma once
// The check of a pile cap on one to four piles under one column (NTE-CPI,
// EHE art. 58): the pile-type rating, the mean stress of the piles, the most
// loaded pile under the column and the cap's own weight, the least loaded
// pile's bars where the moments pull it, the cap's tie as a strut-and-tie
// model and, for one and two piles, the tie beams that take the column's
// moments. Pure function of its input.
//
//   pilotes::EntradaPilotes e;   // from the pile window and the work data
//   pilotes::ResultadoPilotes r = pilotes::Calc_Pilotes(e);
#include <optional>
#include <string>

#include "foundations/pilotes_entrada.h"

namespace zv::pilotes {

// Whether the window offers tie beam i (0..3) for n piles: all four for one
// pile, the upper and lower ones for two, none for three or four.
bool RiostraOfrecida(int i, int n);

// What Calculate refuses before the overwrite question (rechazo.msg 0: none):
// the window's size limits (1273), the tie beams a cap needs (782), N, D,
// the effective depth and Q.
Aviso RechazoPilotes(const EntradaPilotes& e);

// Refused (calculado false, rechazo) for what RechazoPilotes names;
// otherwise every value of the check.
ResultadoPilotes Calc_Pilotes(const EntradaPilotes& e);

// The piles' loads as the result shows them against the statics of the
// rigid cap (the self-check harness's bound, core/cota_equilibrio.h): the
// piles at their places (two along x, three with their apex on y, four at
// a square's corners), the column's load and the cap's weight shared with
// the moments of either sign; the most loaded pile, and the pulled pile's
// design pull (the moments at the cap's factor, the load at 1.0), may not
// be below the statics'. What falls below, or nothing.
// The tie beams of a cap on one or two piles carry the column's moments
// the piles' line cannot (the self-check harness's bound): the beams of
// one direction together take 1.6 times its moment whatever share each
// is given, and no bars take more than their most favourable block allows
// by the code's figures (MomentoUltimoMaximoCota, each beam's layer that
// moment stretches), so their coefficient is at most the beams' moments
// summed over 1.6 |M|. What breaches it by more than 0.5 %, or nothing.
std::optional<std::string> RiostrasPilotes(const EntradaPilotes& e, const ResultadoPilotes& r);

std::optional<std::string> EquilibrioPilotes(const EntradaPilotes& e, const ResultadoPilotes& r);

}  // namespace zv::pilotes
