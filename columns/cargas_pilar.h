#pragma once
// The load take-down of a column at one level of the building: the factored
// axial force and the two unbalanced moments at the column head, from the
// floor loads of the building data, the column's position in plan and the
// spans around it. Three variants: the concrete column (materials and load
// factors from the control level) and the timber
// and steel columns (load factors 1.35 and 1.5, storey heights and the
// buckling-length factors). Every variant proposes per axis the larger
// unbalanced moment of two arrangements: one side loaded (gammaG g +
// gammaQ q, its facade at gammaG), the other relieving at the permanent
// load's favourable factor without use load (1.00 under EHE for concrete,
// 0.80 under CTE DB SE table 4.1 for timber and steel), and the reverse. Pure functions of their input
// and the building data; the windows' adapters are in
// cargas_pilar_formulario.h.
//
//   EntradaCargasPilar e;  // an edge column whose head is at floor 2
//   e.planta = 2;
//   e.posicion = PosicionPilar::Borde;
//   e.le_pil[8] = 5.15, e.le_pil[9] = 1, e.le_pil[10] = e.le_pil[11] = 4.5;
//   if (std::optional<CargasPilar> c = CalCargasHormigon(e, Datos)) {
//     float N = c->Nd, M = c->Md1;
//   }
#include <array>
#include <optional>
#include <string>

#include "columns/pandeo_pilar.h"
#include "core/datos_generales.h"

namespace zv {

// The spans around the column (m), single precision as the window keeps
// them. X is the direction of LuzX1/LuzX2.
struct LucesPilar {
  float LuzX1 = 0, LuzX2 = 0, LuzY1 = 0, LuzY2 = 0;
};

// The spans of the span boxes LePil(0..11) that count at a position:
// centre 0, 1, 2, 3; edge 9 (cantilever), 8, 11, 10; corner 7 (cantilever),
// 5, 4, 6 (cantilever). AppError 6 for a value beyond single precision.
LucesPilar LucesDePosicion(PosicionPilar p, const std::array<double, 12>& le_pil);

// The same boxes by position, in the order LuzX1, LuzX2, LuzY1, LuzY2, and
// which of them are cantilevers (which may be 0).
struct CajasLucesPilar {
  std::array<int, 4> caja;
  std::array<bool, 4> voladizo;
};
const CajasLucesPilar& CajasDePosicion(PosicionPilar p);
// How a refusal names the plan's span box j (LuzX1, LuzX2, LuzY1, LuzY2 as
// the plan draws them: left, right, top, bottom), which has no label of its
// own: "Luz izquierda (X)", or "Vuelo izquierdo (X)" for a cantilever.
std::string RotuloLuzPilar(int j, bool voladizo);

struct EntradaCargasPilar {
  // Item k of the level list: the column's head is at floor k of the
  // building data (0 the roof), it stands on level k + 1.
  int planta = 0;
  bool pilar_superior = true;  // a column continues above: every floor 0..k is carried
  PosicionPilar posicion = PosicionPilar::Centro;
  std::array<double, 12> le_pil{};  // span boxes (m)
  // The facade line load the engineer typed (t/m, unfactored): the
  // enclosure of every storey carried above ground where it is heavier
  // than the building data's (a line of the plan heavier than the work's
  // mean). 0: the building data's alone.
  double cerramiento = 0;
  // Weight of the column per metre (t/m, unfactored): the storeys of the
  // columns carried, this one's included, reach the axial force with it.
  double peso_pilar = 0;
  // Concrete: combo indices of grade, steel and control level; 0 is "Idem
  // gral." (the work's choice), i > 0 is item i - 1.
  int hormigon = 0, acero = 0, control = 0;
  // An existing column: the load factors are given (the safety-coefficient
  // panel's, reductions applied) and no material is resolved; the grade,
  // steel and control level above are not read.
  struct FactoresDados {
    float gammaG = 0, gammaQ = 0;
  };
  std::optional<FactoresDados> factores_dados;
  // Timber and steel.
  bool rotula_inf = false, rotula_sup = false;
  bool arriostrado_x = false, arriostrado_y = false;
  // Column length as typed (m): its own weight (every variant; 0 takes the
  // storey height) and the steel column's buckling. Steel: second moments
  // (cm4) of the column profile and of the beams (0, 1 top end; 2, 3
  // bottom end).
  double longitud = 0;
  double Ix = 0, Iy = 0;
  std::array<double, 4> Ix_vigas{};
};

// What the take-down gives (t, m, t/m2, t*m); single precision values are
// kept as float.
struct CargasPilar {
  float CargaPerm = 0, CargaVar = 0;              // per m2, summed over the floors carried
  float CargaPermPlanta = 0, CargaVarPlanta = 0;  // per m2 of floor k itself
  float LuzX1 = 0, LuzX2 = 0, LuzY1 = 0, LuzY2 = 0;
  float CargaCerramiento = 0;  // factored enclosure force on the column (t)
  // About X (bending the concrete section across h), about Y.
  float Md1 = 0, Md2 = 0;
  // The continuous slab's reaction over the tributary share each way
  // (CoefReaccionPilarLosa with floor k's loads); Nd takes the larger.
  float kX = 1, kY = 1;
  float Nd = 0;  // factored axial force (t), the columns' own weight included
  float PesoPilar = 0;  // factored weight of the columns carried, this one's included (t)
  float GammaG = 0, GammaQ = 0;
  // Concrete only.
  float Fck = 0, Fyk = 0, GammaC = 0, GammaS = 0, Fcd = 0, Fyd = 0;
  // fyd before the 400 N/mm2 the bars are rated at (Fyd): the steel's own
  // design strength, whose yield strain the approximate method takes.
  float FydAcero = 0;
  int CtrlForm = 0;  // control level used: 0 reduced, 1 normal, 2 intense
  // Timber and steel only.
  float AlturaPilar = 0;     // storey height of the column (m)
  float AlturaSuperior = 0;  // storey above (m); 0 when none is carried
  float AlturaInferior = 0;  // storey below (m); 0 when none
  BetaPandeo pandeo;
  // Steel only: the column profile's Ix, Iy (cm4).
  float InerciaX = 0, InerciaY = 0;
};

// Whether k is a level of the work whose column the take-down can compute:
// 0 .. Nplan + Nsot - 1 (the lowest level has no column below it).
bool PlantaDePilarValida(int k, const DatosGenerales& d);

// The take-downs. Empty when the level is not a column level of the work.
// An invalid grade, steel or control level shows the engineering core's
// message and raises AppError 9; a result beyond single precision raises
// AppError 6. No division: any spans give finite values.
std::optional<CargasPilar> CalCargasHormigon(const EntradaCargasPilar& e, const DatosGenerales& d);
std::optional<CargasPilar> CalCargasMadera(const EntradaCargasPilar& e, const DatosGenerales& d);
std::optional<CargasPilar> CalCargasAcero(const EntradaCargasPilar& e, const DatosGenerales& d);

}  // namespace zv
