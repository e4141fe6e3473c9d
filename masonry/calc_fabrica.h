#pragma once
// The characteristic values of a masonry (CTE DB SE-F 4.6 and its annex C):
// compressive strength fk, initial shear strength fvk0, flexural strengths
// fxk1 and fxk2, the instantaneous modulus, the creep coefficient and the
// partial factor γM of the material, from the kind of unit, the group of its
// material, the leaves, the mortar, the strengths fb of the units and fm of
// the mortar, and the categories of manufacturing control and execution.
//
//   EntradaFabrica e;            // perforated brick, one leaf, ordinary mortar
//   e.fb = 200; e.fm = 100;      // kg/cm2 in a technical work
//   ResultadoFabrica r = CalculaFabrica(e, 1);   // r.fk = 68.55 kg/cm2
#include <string>

namespace zv {

// The lists of the dialog, by position.
enum TipoPiezaFabrica {  // kind of unit (cmbTipoFabr)
  kMacizoJuntaDelgada = 0,
  kLadrilloMacizo = 1,
  kLadrilloPerforado = 2,
  kBloquesAligerados = 3,
  kBloquesHuecos = 4,
  kSilleria = 5,
  kMamposteria = 6
};
enum GrupoFabrica {  // material of the unit (cmbTipo)
  kPiezaCeramica = 0,
  kSilicoCalcareo = 1,
  kHormigonOrdinario = 2,
  kHormigonCelular = 3,
  kPiedraArtificial = 4,
  kPiedraNatural = 5
};
enum MorteroFabrica { kMorteroOrdinario = 0, kMorteroJuntaDelgada = 1, kMorteroLigero = 2 };

struct EntradaFabrica {
  int tipo_fabr = kLadrilloPerforado;  // 0..6
  int tipo = kPiezaCeramica;           // 0..5
  int muro = 0;                        // 0 one leaf, 1 two leaves
  int mortero = kMorteroOrdinario;     // 0..2
  int cat_control = 0;                 // 0 " I", 1 "II"
  int cat_ejec = 0;                    // 0 " A", 1 " B", 2 " C"
  double fb = 0, fm = 0;               // kg/cm2 (technical) or N/mm2 (SI)
};

struct ResultadoFabrica {
  // False when a strength is negative or not finite, or a choice lies
  // outside its list: a negative base has no real power, so there are no
  // strengths to show. The creep coefficient and γM stand regardless.
  bool valido = false;
  double fk = 0, fvk0 = 0, fxk1 = 0, fxk2 = 0;  // kg/cm2 (technical) or N/mm2 (SI)
  double e = 0;                                  // 1000 fk, in the unit of fk
  double fluencia = 0, gamma_m = 0;
};

// K of fk = K fb^0.65 fm^0.25 by kind of unit and leaves (CTE DB SE-F annex C).
double KFabrica(int tipo_fabr, int muro);
// fk (N/mm2) of fb and fm in N/mm2: the general formula, or 0.8 fb^0.85 for
// solid bricks and lightened blocks laid in thin-layer mortar (CTE DB SE-F
// 4.6.2 and annex C).
double FkFabrica(const EntradaFabrica& e, double fb, double fm);
// fvk0 (N/mm2) with the design compressive stress taken as 0, limited to
// the table's bound, by group and fm in N/mm2 (CTE DB SE-F table 4.5).
double Fvk0Fabrica(int tipo, double fm);
// The least fvk0 (N/mm2) that any group of units has with a mortar of fm:
// the safe side where the unit is not known (natural stone's 0.15 above
// 2.5 N/mm2, against clay's 0.30).
double Fvk0FabricaMenor(double fm);
// fxk1 and fxk2 (N/mm2) by group, mortar and fm in N/mm2 (CTE DB SE-F table
// 4.6); 0 where the table gives no value.
struct FlexionFabrica {
  double fxk1 = 0, fxk2 = 0;
};
FlexionFabrica FxkFabrica(int tipo, int mortero, double fm);
// Final creep coefficient by kind of unit (CTE DB SE-F 4.6, deformability).
double FluenciaFabrica(int tipo_fabr);
// γM by categories of manufacturing control and execution (CTE DB SE-F table 4.8).
double GammaMFabrica(int cat_control, int cat_ejec);

// Everything at once; strengths in and out in the units of `unidades`
// (1 technical, kg/cm2; anything else SI, N/mm2; 1 N/mm2 = 10 kg/cm2).
ResultadoFabrica CalculaFabrica(const EntradaFabrica& e, int unidades);

// True when a stored fk (the file's record "txtFk") was computed from the
// same inputs in the other unit system and not in `unidades`: within 0.5 %
// of the other system's value and not of this one's. The two differ by
// 10^0.1 (10^0.15 for thin-layer joints), so they never both agree; an fk
// of 0 agrees with neither.
bool FkDeOtroSistema(const EntradaFabrica& e, double fk_guardado, int unidades);

// The result boxes' texts: fk with all its significant digits (txtFk), fk,
// fvk0, fxk1, fxk2 with two decimals (0 reads "No" for the flexural ones),
// E whole, creep and γM with two decimals; the user's separator. An invalid
// result shows "–" in every strength box.
struct TextosFabrica {
  std::string fk_libre, fk, fvk0, fxk1, fxk2, e, fluencia, gamma_m;
};
TextosFabrica TextosDeFabrica(const ResultadoFabrica& r);

}  // namespace zv
