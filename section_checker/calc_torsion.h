#pragma once
// The torsion check of a rectangular reinforced-concrete section (EHE 1998
// or 2008) by the effective hollow section: Tu1, Tu2 and Tu3 against the
// factored torsional moment, and, combined with shear, the interaction of
// torsion and shear on the struts and on the stirrups. A pure function of
// its arguments:
//
//   talmor::EntradaTorsion e;                // from the window
//   talmor::ResultadoTorsion r = talmor::CalcTorsion(e);
//   if (!r.calculado) { /* refuse with TextoRechazoTorsion(r.rechazo) */ }
#include <optional>
#include <string>
#include <vector>

#include "core/aviso.h"
#include "section_checker/calc_cortante.h"

namespace zv::talmor {

struct EntradaTorsion {
  double fck = 2500;   // t/m2
  double fyk = 50000;  // t/m2
  int ehe = 2008;
  double ancho = 30;   // b, cm
  double canto = 50;   // h, cm
  bool recub_no = false;
  double recub = 25;   // geometric cover, mm
  double cercos_n = 1;     // two-leg stirrup sets, 1 to 4
  double cercos_diam = 8;  // mm
  double cercos_sep = 10;  // cm
  GrupoBarras longitudinal{4, 10};  // longitudinal torsion bars
  double Td = 16;          // factored torsional moment, kN*m
  bool con_cortante = false;
  double Vd1 = 160, Vd2 = 140;  // kN, read only with the shear
  CapaBarras capa1{{4, 25}, false, {2, 12}};
  bool capa2_activa = false;
  CapaBarras capa2{{2, 12}, false, {2, 12}};
  bool capa3_activa = false;  // counts only with layer 2
  CapaBarras capa3{{2, 12}, false, {2, 12}};
  double sep_capas = 20;      // clear separation of the layers, mm
  CapaBarras opuesta{{2, 12}, false, {2, 12}};
};

// Refusals of the torsion check besides the shear check's numbers.
inline constexpr int kTorsRechazoTorsor = 1826;    // Td <= 0
inline constexpr int kTorsRechazoCanto = 1827;     // h <= 0
inline constexpr int kTorsRechazoPared = 1828;     // effective wall not thinner than b and h
inline constexpr int kTorsRechazoCortante = 1829;  // a negative shear with the combination

inline constexpr int kTorsAvisoCompresion = 1445;
inline constexpr int kTorsAvisoCercos = 1446;
inline constexpr int kTorsAvisoLongitudinal = 1447;
inline constexpr int kTorsAvisoSepCercos = 1968;  // valores[0]: ue/8, cm (EHE art. 45.2.3)
// 2c above A/u: no wall satisfies both bounds of EHE art. 45.2.2.1; valores[0]: A/u, cm.
// The struts read the thin wall A/u, or (kTorsAvisoSinParedTope) A/u capped at 6 cm.
inline constexpr int kTorsAvisoSinPared = 3280;
inline constexpr int kTorsAvisoSinParedTope = 3382;
// With the shear, the web's least transverse reinforcement: kCortAvisoMinimaTransversal.

struct ResultadoTorsion {
  bool calculado = false;
  Aviso rechazo;
  double fyd = 0, fcd = 0;        // t/m2
  double b = 0, h = 0, r = 0;     // m
  double he = 0, Ae = 0, ue = 0;  // m, m2, m
  double Tu1 = 0, Tu2 = 0, Tu3 = 0;  // t*m
  double sep_max = 0;             // largest torsion stirrup spacing ue/8, cm
  double F_opuesta = 0, F1 = 0;   // As fyd of the opposite face and first layer, t (listing)
  // With the shear only:
  double recub_mec = 0, d = 0;    // m; d to the tension layers' centroid
  double Vu1 = 0, rho = 0, xi = 0, Vcu = 0, Vsu = 0;  // t
  double cuantia_transversal = 0, cuantia_minima = 0;  // sum A fyd / s of the stirrups and its least, t/m
  double C1 = 0, C2 = 0, C3 = 0;  // unrounded
  std::vector<Aviso> avisos;
};

ResultadoTorsion CalcTorsion(const EntradaTorsion& e);

// The stirrups' sound bound (the self-check harness's), from the inputs:
// the outer leg At fyd carries the torsion's wall force Ft = Td s / (2 Ae)
// and, with the shear, its share Fv / (2n) of the shear the concrete
// leaves, Fv = (Vd - Vcu) s / (0.9 d) (EHE art. 45.2.2.2, 45.3.2.2): the
// window's stirrup coefficient never above At fyd / (Ft + Fv / (2n)) by
// more than 0.5 %. What breaches it, or nothing.
std::optional<std::string> CotaCercosTorsion(const EntradaTorsion& e, const ResultadoTorsion& r);

// The struts' sound bound, from the inputs and the clause's figures: Tu1 never
// above 0.36 fcd Ae he (fcd = fck/1.5) on the wall he = max(min(A/u, 0.06), 2c),
// or, where 2c is above A/u and no wall satisfies both bounds, on the lesser of
// the walls 2c and min(A/u, 0.06), by more than 0.5 %. What breaches it, or nothing.
std::optional<std::string> CotaBielasTorsion(const EntradaTorsion& e, const ResultadoTorsion& r);

// Result boxes: Redondea, the user's separator, no trailing zeros; the
// shear boxes are filled only with the combination.
struct TextosTorsion {
  std::string txtHe, txtAe, txtPe, txtTors1, txtTors2, txtTors3;
  std::string txtRo, txtChi, TxtVcu, TxtVsu, txtVd;
  std::string TxtRes1, TxtRes2, TxtRes3;
};
TextosTorsion TextosResultadoTorsion(const ResultadoTorsion& r, bool con_cortante);

std::string TextoAvisoTorsion(const Aviso& a);
std::string TextoRechazoTorsion(const Aviso& a);

}  // namespace zv::talmor
