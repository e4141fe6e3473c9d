#pragma once
// Concrete stairs and ramps (Calc_Esc_hormigon): the stair as a plane
// frame, one bar per flight or landing strip, solved in memory by the
// frame solver; then every slab bar's bending at both ends and at its
// largest moment, each with the bar's axial force there, its shear (the
// axial force counted too) and web crushing, and the two-flight stair's
// hanger, against the bars given per metre of width. The frame is solved
// under the whole use load and with it off each slab bar in turn: every
// section keeps its worst arrangement.
//
//   EntradaEscalera e;  // from the stair window
//   ModeloMatricial m = ModeloEscalera(e);
//   ResultadoEscalera r = Calc_Esc_hormigon(e);
//   if (r.salida == SalidaMatricial::Resuelto) { /* r.CoefMinFlector ... */ }
#include <array>
#include <optional>
#include <string>

#include "concrete/escalera_entrada.h"

namespace zv {

inline constexpr const char* kFuenteEscalera = "Calc_Esc_hormigon";
inline constexpr const char* kFuentePeritajeEscalera = "Peritaje - Calc_matricial";

// Nodes, bars, materials and last picker of a layout.
struct TamanoEscalera {
  int NNudos, NBarras, NMateriales, NCoefs;
};
TamanoEscalera TamanoDe(TipoEscalera t);

// Modulus of the stair frame, 8500 (fck)^(1/3) N/mm2 (EHE art. 39.6,
// secant), in t/m2 with fck = Fck/100.
double ModuloEscalera(double Fck);

// The steps of a flight of height H (m) with no riser typed: n =
// round(H / 0.175) risers of H / n (none for a level bar).
struct PeldanosEscalera {
  int n = 0;
  double contrahuella = 0;  // m
};
PeldanosEscalera PeldanosTramo(double H);

// The depth of picker j's bar axis below its face (m): the nominal cover
// and the bar's own radius, no less than that of a 12 mm bar. Each bar set
// is checked at its own effective depth: a thick bar's axis lies deeper.
double RecubEjeEscalera(const EntradaEscalera& e, int j);

// The frame model of the stair (units of the solver: m, t/m, kp/cm2, cm2,
// cm4; loads downward positive). Raises AppError for a value that leaves
// single precision. `sin_uso` is the slab bar (0-based) left without the
// use load, -1 for none. `mc` is how each "Continuidad" end (left, right)
// is taken: fixed, free to turn (held in place), or free to turn as a
// bearing ("Apoyado": free to slide where a bearing would be).
enum class ModeloContinuidad { Fija, Libre, Apoyada };
ModeloMatricial ModeloEscalera(
    const EntradaEscalera& e, int sin_uso = -1,
    std::array<ModeloContinuidad, 2> mc = {ModeloContinuidad::Fija, ModeloContinuidad::Fija});

// The whole check. On a singular or overflowing frame only `salida` is
// meaningful. Raises AppError (kFuenteEscalera) for a section the window
// should have refused (no width, no effective depth).
ResultadoEscalera Calc_Esc_hormigon(const EntradaEscalera& e);

// Whether the bending coefficient of `r` (CoefMinFlector) comes from
// slab bars whose section row (0 flights and ramp, 1 and 2 landings) is
// not `fila`: every bar that reads it lies in another row. A thinner row
// then leaves the governing section's strength as it was and only moves
// its forces: by the row's lighter weight, and by the frame's statics as
// the softer row sheds moment to the stiffer ones. False with no bending
// demand or where a bar of that row governs (its strength falls with d).
bool FlexionRigeFueraDeFila(const ResultadoEscalera& r, int fila);

// Where a thinner row (`fila`) may rightly raise the bending coefficient
// of `r`: the governing section lies in another row
// (FlexionRigeFueraDeFila), or the two-flight landing stands on a bearing
// or hangs from its tie, supports that do not soften with the slab, onto
// which a thinner slab at a fixed end sheds that end's moment; or, in a
// one-flight stair or flight-landing-flight, the row's top face governs
// where it is hogged only at a "Continuidad" or "Empotrado" end: that
// moment is the frame's compatibility moment, and a thinner row sheds part
// of it to the stiffer rows (it falls with the row's stiffness, h^3,
// about as fast as the strength falls with d). False where the governing
// section is the row's sagging or a hogged knee, or the row's ends bear.
bool FilaMasFinaPuedeAliviarFlexion(const EntradaEscalera& e, const ResultadoEscalera& r, int fila);

// The self-check of a "Continuidad" end: the same stair with that end
// "Apoyado", each end in turn, and no sagging (bottom bars) coefficient of
// `r` above that stair's, whatever the floor beyond holds. The first
// section that is, or nothing.
std::optional<std::string> CotaContinuidadEscalera(const EntradaEscalera& e,
                                                   const ResultadoEscalera& r);

}  // namespace zv
