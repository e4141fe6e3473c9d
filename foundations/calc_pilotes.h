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

}  // namespace zv::pilotes
