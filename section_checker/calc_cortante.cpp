#include "section_checker/calc_cortante.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "core/app_error.h"
#include "core/ehe_cortante.h"
#include "core/materiales.h"
#include "core/mensajes.h"
#include "core/numeros.h"
#include "core/veredicto.h"
#include "listing/kit_listado.h"

namespace zv::talmor {

namespace {

ResultadoCortante CortRefusa(int msg) {
  ResultadoCortante r;
  r.rechazo = {msg, {}};
  return r;
}

bool CortGrupoNegativo(const GrupoBarras& g) { return g.n < 0 || g.diametro < 0; }

// The rounded number as a result box shows it: the user's separator, no
// trailing zeros.
std::string CortCaja(double v, int decimales) { return FormatoLibreUsuario(Redondea(v, decimales)); }

ResultadoCortante CortCalcula(const EntradaCortante& e);

}  // namespace

double FuerzaCapa(const CapaBarras& c, double fyd) {
  const auto f = static_cast<float>(fyd);
  double F = AreaBarras(c.g1.n, c.g1.diametro, f);
  if (c.mas) F += AreaBarras(c.g2.n, c.g2.diametro, f);
  return F;
}

double RecubMecanico(double recub_mm, double cercos_diam, const CapaBarras& capa1) {
  double phi_l = capa1.g1.diametro > 0 ? capa1.g1.diametro : 0.0;
  if (capa1.mas && capa1.g2.diametro > phi_l) phi_l = capa1.g2.diametro;
  return recub_mm / 1000.0 + cercos_diam / 1000.0 + phi_l / 2000.0;
}

namespace {
double CortDiametroMayor(const CapaBarras& c) {
  double phi = c.g1.diametro > 0 ? c.g1.diametro : 0.0;
  if (c.mas && c.g2.diametro > phi) phi = c.g2.diametro;
  return phi / 1000.0;
}
}  // namespace

CantosTraccion CantosCortante(double h, double recub_mec, double sep_capas_mm, const CapaBarras& capa1,
                              bool capa2_activa, const CapaBarras& capa2, bool capa3_activa,
                              const CapaBarras& capa3, double fyd) {
  const CapaTraccion capas[3] = {
      {true, FuerzaCapa(capa1, fyd), CortDiametroMayor(capa1)},
      {capa2_activa, capa2_activa ? FuerzaCapa(capa2, fyd) : 0.0, CortDiametroMayor(capa2)},
      {capa3_activa, capa3_activa ? FuerzaCapa(capa3, fyd) : 0.0, CortDiametroMayor(capa3)},
  };
  return CantosCapasTraccion(h - recub_mec, sep_capas_mm / 1000.0, capas);
}

bool CapaNegativa(const CapaBarras& c) {
  return CortGrupoNegativo(c.g1) || (c.mas && CortGrupoNegativo(c.g2));
}

ResultadoCortante CalcCortante(const EntradaCortante& e) {
  try {
    return CortCalcula(e);
  } catch (const AppError& x) {
    // Numbers so large that a bar force or a box overflows: a refusal, not a
    // run-time error, and nothing written.
    if (x.number() != err::Overflow) throw;
    return CortRefusa(kCortRechazoRango);
  }
}

namespace {

ResultadoCortante CortCalcula(const EntradaCortante& e) {
  // Every refusal comes before anything is computed, so a refused check
  // leaves the window and its files as they were.
  if (e.recub_no) return CortRefusa(kCortRechazoDurabilidad);
  if (!(e.ancho > 0)) return CortRefusa(kCortRechazoAncho);
  if (!(e.Vd1 > 0) || !(e.Vd2 > 0)) return CortRefusa(kCortRechazoCortante);
  if (!(e.cercos_sep > 0)) return CortRefusa(kCortRechazoSepCercos);
  if (e.inclinadas && !(e.incl_sep > 0)) return CortRefusa(kCortRechazoSepIncl);
  // The picker holds 1 to 4 sets; a fraction would make 2n - 1 zero.
  if (!(e.cercos_n >= 1 && e.cercos_n <= 4 && e.cercos_n == std::floor(e.cercos_n)))
    return CortRefusa(kCortRechazoNumCercos);
  for (const CapaBarras* c : {&e.capa1, &e.capa2, &e.capa3, &e.opuesta})
    if (CapaNegativa(*c)) return CortRefusa(kCortRechazoBarras);
  if (e.cercos_diam < 0 || (e.inclinadas && CortGrupoNegativo(e.incl)))
    return CortRefusa(kCortRechazoBarras);
  if (!(e.fck > 0) || !(e.fyk > 0) || !std::isfinite(e.canto) || !std::isfinite(e.recub))
    return CortRefusa(kCortRechazoRango);

  ResultadoCortante r;
  r.fcd = e.fck / 1.5;
  // One design strength for every bar: 400 N/mm2 for the stirrups (EHE art.
  // 44.2.3.2.2); for the longitudinal bars it cancels out of rho.
  r.fyd = std::min(e.fyk / 1.15, kFyCercosMax);
  r.b = e.ancho / 100.0;
  r.h = e.canto / 100.0;
  r.r = e.recub / 1000.0;

  r.F_opuesta = FuerzaCapa(e.opuesta, r.fyd);
  r.F1 = FuerzaCapa(e.capa1, r.fyd);

  const auto fyd = static_cast<float>(r.fyd);
  // A two-leg set: twice the bar's force per set.
  const double Fst = 2.0 * AreaBarras(e.cercos_n, e.cercos_diam, fyd);
  const double Fi = e.inclinadas ? AreaBarras(e.incl.n, e.incl.diametro, fyd) : 0.0;
  const double si = e.inclinadas ? e.incl_sep : 1.0;

  r.recub_mec = RecubMecanico(e.recub, e.cercos_diam, e.capa1);
  // EHE art. 44.2.3: d is the depth of the tension reinforcement's centroid,
  // the layers placed as the bending check places them; a hidden layer 3
  // (layer 2 unticked) is no reinforcement.
  if (!(e.sep_capas >= 0) || !std::isfinite(e.sep_capas)) return CortRefusa(kCortRechazoRango);
  const CantosTraccion ct = CantosCortante(r.h, r.recub_mec, e.sep_capas, e.capa1, e.capa2_activa,
                                           e.capa2, e.capa3_activa, e.capa3, r.fyd);
  r.Ft = ct.T;
  r.d = ct.d;
  if (!(r.d > 0) || !(r.h - r.recub_mec > 0)) return CortRefusa(kCortRechazoCanto);

  r.Vu1 = CortanteAgotamientoAlma(r.fcd, r.b, r.d);
  const double Vd1 = e.Vd1 / 10.0, Vd2 = e.Vd2 / 10.0;
  // The larger design shear gives the stricter spacing band (EHE art.
  // 44.2.3.4.1 compares the design shear with Vu1).
  r.smax = SeparacionMaxCercos(std::max(Vd1, Vd2), r.Vu1, r.d, e.ehe);
  if (e.cercos_sep > r.smax) r.avisos.push_back({kCortAvisoSeparacion, {r.smax}});
  const double ramas = 2.0 * e.cercos_n;
  r.dist_ramas = (r.b - 2.0 * r.recub_mec) / (ramas - 1.0);
  if (RamasDemasiadoSeparadas(r.dist_ramas, r.d)) r.avisos.push_back({kCortAvisoRamas, {}});

  r.rho = std::min(r.Ft / r.fyd / (r.b * r.d), 0.02);
  r.xi = XiCanto(r.d, e.ehe);
  // No axial term and no minimum Vcu: EHE-08's minimum could only raise it.
  r.Vcu = CortanteHormigon(r.b, r.d, e.fck, r.rho, e.ehe);
  r.Vsu = CortanteCercos(r.d, Fst, r.fyd, e.cercos_sep) + CortanteCercos(r.d, Fi, r.fyd, si);
  r.c1 = r.Vu1 / Vd1;
  r.c2 = (r.Vcu + r.Vsu) / Vd2;
  if (r.c1 < 1) r.avisos.push_back({kCortAvisoCompresion, {}});
  if (r.c2 < 1) r.avisos.push_back({kCortAvisoTraccion, {}});
  // The web's least transverse reinforcement (EHE art. 44.2.3.4.1), whatever
  // the shear: inclined bars count without their 1/sin a, on the safe side.
  r.cuantia_transversal = Fst / (e.cercos_sep / 100.0) + (e.inclinadas ? Fi / (si / 100.0) : 0.0);
  r.cuantia_minima = CuantiaMinimaTransversal(r.b, e.fck, r.fcd, e.ehe);
  if (r.cuantia_transversal < r.cuantia_minima) r.avisos.push_back({kCortAvisoMinimaTransversal, {}});

  for (double v : {r.F_opuesta, r.Ft, r.Vu1, r.smax, r.dist_ramas, r.rho, r.xi, r.Vcu, r.Vsu,
                   r.c1, r.c2, r.Vcu + r.Vsu, r.cuantia_transversal})
    if (!std::isfinite(v)) return CortRefusa(kCortRechazoRango);
  // The boxes must be writable too.
  (void)TextosResultadoCortante(r);
  r.calculado = true;
  return r;
}

}  // namespace

namespace {

// Area of `n` bars of diameter `phi_mm`, m2.
double CotaArea(double n, double phi_mm) { return n * 3.14159265358979 * phi_mm * phi_mm / 4e6; }

double CotaAreaCapa(const CapaBarras& c) {
  return CotaArea(c.g1.n, c.g1.diametro) + (c.mas ? CotaArea(c.g2.n, c.g2.diametro) : 0.0);
}

double CotaFiCapa(const CapaBarras& c) {
  return std::max(c.g1.diametro, c.mas ? c.g2.diametro : 0.0) / 1000.0;
}

}  // namespace

std::optional<std::string> CotaCortante(const EntradaCortante& e, const ResultadoCortante& r) {
  if (!r.calculado) return std::nullopt;
  // Strengths in N/mm2, lengths in m, forces in MN; the window's t is 0.01 MN.
  const double fck = e.fck / 100.0, fcd = fck / 1.5;
  const double fy = std::min(e.fyk / 100.0 / 1.15, 400.0);
  const double b = e.ancho / 100.0, h = e.canto / 100.0;
  // Layer 1 against the stirrups; each further counted layer one clear
  // separation and two half-bars above the one before.
  const double d1 = h - e.recub / 1000.0 - e.cercos_diam / 1000.0 - CotaFiCapa(e.capa1) / 2.0;
  double d_min = d1, d_capa = d1, As = CotaAreaCapa(e.capa1), fi_prev = CotaFiCapa(e.capa1);
  for (const auto& [activa, capa] : {std::pair{e.capa2_activa, &e.capa2},
                                     std::pair{e.capa2_activa && e.capa3_activa, &e.capa3}}) {
    if (!activa) break;
    d_capa -= fi_prev / 2.0 + e.sep_capas / 1000.0 + CotaFiCapa(*capa) / 2.0;
    fi_prev = CotaFiCapa(*capa);
    const double a = CotaAreaCapa(*capa);
    As += a;
    if (a > 0) d_min = d_capa;
  }
  const double A90 = 2.0 * CotaArea(e.cercos_n, e.cercos_diam) / (e.cercos_sep / 100.0);
  const double Aincl = e.inclinadas ? CotaArea(e.incl.n, e.incl.diametro) / (e.incl_sep / 100.0) : 0.0;
  const auto coeficientes = [&](double d) {
    const double xi = std::min(1.0 + std::sqrt(200.0 / (d * 1000.0)), e.ehe == 2008 ? 2.0 : 1e9);
    const double rho = std::min(As / (b * d), 0.02);
    const double Vcu = 0.10 * xi * std::cbrt(100.0 * rho * fck) * b * d;
    const double Vsu = 0.9 * d * (A90 + Aincl) * fy;
    return std::pair{0.30 * fcd * b * d / (e.Vd1 / 1000.0), (Vcu + Vsu) / (e.Vd2 / 1000.0)};
  };
  const auto [c1_max, c2_max] = coeficientes(d1);
  const auto [c1_min, c2_min] = coeficientes(std::max(d_min, 1e-6));
  const auto fuera = [](double c, double lo, double hi) {
    return c > (1 + 0.005) * hi + 1e-9 || c < (1 - 0.005) * lo - 1e-9;
  };
  if (fuera(r.c1, c1_min, c1_max))
    return "web crushing coefficient " + FormatoDec2Punto(r.c1) + " outside the clause's " +
           FormatoDec2Punto(c1_min) + " to " + FormatoDec2Punto(c1_max);
  if (fuera(r.c2, c2_min, c2_max))
    return "shear coefficient Vcu + Vsu " + FormatoDec2Punto(r.c2) + " outside the clause's " +
           FormatoDec2Punto(c2_min) + " to " + FormatoDec2Punto(c2_max);
  return std::nullopt;
}

TextosCortante TextosResultadoCortante(const ResultadoCortante& r) {
  TextosCortante t;
  // As every box: the user's separator, a zero before it ("0,72 %").
  t.txtRo = CortCaja(r.rho * 100.0, 2) + " %";
  t.txtChi = CortCaja(r.xi, 3);
  t.TxtVcu = CortCaja(r.Vcu * 10.0, 2);
  t.TxtVsu = CortCaja(r.Vsu * 10.0, 2);
  t.txtVd = CortCaja((r.Vcu + r.Vsu) * 10.0, 2);
  // The coefficients through the suite's ">100" rule (stirrups at a
  // spacing next to nothing once showed 2.6e301 in full), with two decimals
  // as every coefficient.
  t.TxtRes1 = TextoCoefSeguridad(r.c1);
  t.TxtRes2 = TextoCoefSeguridad(r.c2);
  return t;
}

std::string TextoAvisoCortante(const Aviso& a) {
  switch (a.msg) {
    case kCortAvisoSeparacion:
      return Msg(1476) + " " + FormatoLibre(a.valores.empty() ? 0.0 : a.valores[0]) + Msg(452);
    case kCortAvisoRamas:
      return Msg(1477);
    case kCortAvisoCompresion:
      return Msg(1439);
    case kCortAvisoTraccion:
      return Msg(1440);
    case kCortAvisoMinimaTransversal:
      return Msg(1978);
    default:
      return {};
  }
}

std::string TextoRechazoCortante(const Aviso& a) {
  switch (a.msg) {
    case kCortRechazoAncho:
      return Msg(1782);
    case kCortRechazoCanto:
      return Msg(1783);
    case kCortRechazoCortante:
      return Msg(1784);
    case kCortRechazoSepCercos:
      return Msg(1785);
    case kCortRechazoSepIncl:
      return Msg(1786);
    case kCortRechazoNumCercos:
      return Msg(1787);
    case kCortRechazoBarras:
      return Msg(1788);
    case kCortRechazoRango:
      return Msg(1789);
    case kCortRechazoDurabilidad:
      return Msg(1843);
    default:
      return {};
  }
}

}  // namespace zv::talmor
