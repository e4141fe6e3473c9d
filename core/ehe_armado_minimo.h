#pragma once
// Minimum tension reinforcement of a rectangular section in bending (EHE),
// the rules the beam and section checks share. Forces in t, strengths in
// t/m2, lengths in m.

namespace zv {

// Least tension capacity As fyd of a section b x h in bending: 0.04 Ac fcd
// (EHE art. 42.3.2), t.
double CapacidadMinimaMecanica(double b, double h, double fcd);

// Geometric minimum ratio As / Ac of the tension face of a beam: 3.3 per
// thousand for B 400 S, 2.8 for B 500 S (EHE art. 42.3.5, table 42.3.5),
// fyk in t/m2.
double CuantiaGeometricaMinimaViga(double fyk);
// The same for the measured steel of an existing beam (AceroMedidoB400S).
double CuantiaGeometricaMinimaVigaMedida(double fyk);

// Minimum ratio As / Ac of a slab, footing or wall, per face direction:
// 0.002 below fyk 420 N/mm2, 0.0018 from it on (EHE art. 42.3.5, table
// 42.3.5, slabs), fyk in t/m2. The one minimum every slab, footing and
// wall check calls; a caller that halves it (EHE-08 footings) does so at
// the call.
double CuantiaMinimaLosa(double Fyk);

// Minimum ratios As / Ac of a concrete wall, both faces together:
// horizontal 4 per thousand for B 400 S and 3.2 for any other steel,
// vertical 1.2 and 0.9 (EHE art. 42.3.5, table 42.3.5, walls), fyk in t/m2.
double CuantiaMinimaMuroHorizontal(double Fyk);
double CuantiaMinimaMuroVertical(double Fyk);

// The share (%) of a minimum capacity Fmin that F reaches, cut to 0.01 %:
// the value a minimum-reinforcement warning prints. Fmin must be positive.
double PorcentajeDelMinimo(double F, double Fmin);

}  // namespace zv
