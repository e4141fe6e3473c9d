#include "foundations/calc_zap_corr.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>

#include "core/app_error.h"
#include "core/cota_equilibrio.h"
#include "core/ehe_armado_minimo.h"
#include "core/ehe_cortante.h"
#include "core/materiales.h"
#include "core/numeros.h"
#include "core/peritaje.h"
#include "foundations/calc_zapata.h"
#include "foundations/cimentacion_comun.h"
#include "foundations/presion_terreno.h"

namespace zv::zap_corr {

namespace {

const std::string kFuente = "Peritaje - Calc_Zap_corrida";
constexpr double kPesoHormigon = kPesoHormigonZapCorr;
using cimentacion::kFydTirante;
// The strip is checked per metre of wall.
constexpr double kL = 1.0;

using cimentacion::Finitos;
using cimentacion::Positivos;
bool BarrasValidas(const Barras& b) { return Finitos({b.n, b.diam}) && b.n >= 0 && b.diam >= 0; }

Aviso Rechazo(const EntradaZapCorr& e) {
  if (!Finitos({e.N, e.M, e.SigAdm, e.recub}) || !BarrasValidas(e.longitudinal) ||
      !BarrasValidas(e.transversal) ||
      !Positivos({e.a, e.B, e.h, e.h - e.recub, e.coef_may, e.Fck, e.Fyk, e.Fcd, e.Fyd}) ||
      e.recub < 0 || e.SigAdm < 0)
    return {kRechazoDimensiones, {}};
  // With no load there is no tie force nor moment to compare against.
  if (!(e.N > 0)) return {kRechazoAxil, {}};
  if (e.a >= e.B) return {kRechazoVuelo, {}};
  // The design resultant (e_d = |M| / N) lies beyond the service one, so
  // keeping it inside also keeps the soil's resultant inside.
  if (2 * std::fabs(e.M) >= e.N * e.B) return {kRechazoExcentricidad, {}};
  return {};
}

void AvisoMinimo(ResultadoZapCorr& r, int msg, double T, double Tmin) {
  if (T < Tmin) r.avisos.push_back({msg, {Redondea(100 * T / Tmin, 2)}});
}

ResultadoZapCorr Rechazado(int msg) {
  ResultadoZapCorr r;
  r.rechazo = {msg, {}};
  return r;
}

ResultadoZapCorr Calcula(const EntradaZapCorr& e) {
  ResultadoZapCorr r;
  const double a = e.a, B = e.B, h = e.h, d = e.h - e.recub, g = e.coef_may;
  r.d = d;

  // The footing is symmetric about its wall: the moment counts by magnitude.
  const double M = std::fabs(e.M);
  r.rigida = h >= (B - a) / 4;
  r.Fyd = r.rigida ? std::min(e.Fyd, kFydTirante) : e.Fyd;
  const double AL = AreaBarras(e.longitudinal.n, e.longitudinal.diam, 1.0f);
  const double AT = AreaBarras(e.transversal.n, e.transversal.diam, 1.0f);
  r.TL = AL * r.Fyd;
  r.TT = AT * r.Fyd;
  r.rhoT = AT / (kL * d);

  // Soil, service loads: the footing's own weight included.
  r.Ntot = e.N + kPesoHormigon * B * kL * h;
  r.e = M / r.Ntot;
  r.ancho_reducido = B - 2 * r.e;
  const PresionTerreno p = PresionReferenciaTerreno(r.Ntot, B, r.e);
  if (p.fuera) return Rechazado(kRechazoExcentricidad);
  r.triangular = p.triangular;
  r.sigma_ref = p.sigma;
  r.coef_terreno = e.SigAdm / r.sigma_ref;

  // Design pressure of the wall's loads (own weight left out), per metre of
  // wall: the linear law within the kern, the no-tension triangle beyond.
  const double Nd = g * e.N, Md = g * M;
  const zapata::BloquePresion q = zapata::BloqueDiseno(B, Nd, Md);
  const zapata::EsfuerzosDireccion f = zapata::EsfuerzosCentrada(q, B, a, d);
  if (r.rigida) {
    r.R1d = q.Resultante(B / 2);
    r.x1 = q.Momento(B / 2) / r.R1d;
    r.Td = e.ehe == 1998 ? f.Td98 : f.Td08;
    r.coef_zapata = r.TT / r.Td;
  } else {
    const double k = e.tipo_muro == TipoMuro::Fabrica ? 0.25 : 0.15;
    const double v = (B - a) / 2;
    r.s = v + k * a;
    r.Mds = q.Momento(r.s);
    SeccionRectangular sec;
    sec.b = static_cast<float>(kL);
    sec.h = static_cast<float>(h);
    sec.r = static_cast<float>(e.recub);
    sec.fcd = static_cast<float>(e.Fcd);
    sec.k = e.ehe == 1998 ? 0.85f : 1.0f;
    sec.fyd = static_cast<float>(r.Fyd);
    r.Mu = Peritaje(sec, r.TT, 0.0, kFuente).Mu;
    r.Td = e.ehe == 1998 ? f.Td98 : f.Td08;
    r.TT_tirante = AT * std::min(e.Fyd, kFydTirante);
    r.coef_zapata = std::min(r.Mu / r.Mds, cimentacion::CoefTiranteFlexible(AT, e.Fyd, r.Td));
    r.Vcara = f.V1;
    r.Vd = f.V2;
    r.Vu1 = CortanteAgotamientoAlma(e.Fcd, kL, d);
    r.xi = XiCanto(d, e.ehe);
    // EHE art. 44.2.3.2.1 over the effective depth, with the ratio of the
    // transverse bars over b d, as the other footings take it.
    r.Vcu = CortanteSinCercos(kL, d, e.Fck, r.rhoT, e.ehe);
    if (r.Vcu < r.Vd) r.avisos.push_back({kAvisoCortante, {}});
    if (r.Vu1 < r.Vcara) r.avisos.push_back({kAvisoCompresion, {}});
  }

  // Minimum steel: the slab ratio (halved for EHE-08 footings) over the
  // metre's section across, a third of it over the whole section B h along.
  const double rho = CuantiaMinimaLosa(e.Fyk) * (e.ehe == 2008 ? 0.5 : 1.0);
  r.TminT = rho * kL * h * r.Fyd;
  r.TminL = rho * B * h * r.Fyd / 3;
  AvisoMinimo(r, kAvisoMinimoT, r.TT, r.TminT);
  AvisoMinimo(r, kAvisoMinimoL, r.TL, r.TminL);
  if (r.coef_terreno < 1) r.avisos.push_back({kAvisoTerreno, {}});
  if (r.coef_zapata < 1) r.avisos.push_back({kAvisoZapata, {}});

  if (!Finitos({r.Ntot, r.e, r.ancho_reducido, r.sigma_ref, r.coef_terreno, r.TL, r.TT, r.rhoT,
                r.Td, r.R1d, r.x1, r.s, r.Mds, r.Mu, r.Vcara, r.Vd, r.Vu1, r.Vcu, r.xi, r.TminT,
                r.TminL, r.coef_zapata, r.TT_tirante}))
    return Rechazado(kRechazoDimensiones);
  r.calculado = true;
  return r;
}

}  // namespace

ResultadoZapCorr Calc_Zap_corrida(const EntradaZapCorr& e) {
  if (Aviso a = Rechazo(e); a.msg) return Rechazado(a.msg);
  // A section the core routines refuse (a value beyond what they can hold)
  // refuses the footing instead of reaching the error window.
  try {
    return Calcula(e);
  } catch (const AppError&) {
    return Rechazado(kRechazoDimensiones);
  }
}

std::optional<std::string> EquilibrioZapCorr(const EntradaZapCorr& e, const ResultadoZapCorr& r) {
  // The reference pressure is the law's at B/4 from the loaded edge:
  // (V/B)(1 + 3e/B) for the trapezoid, V/(B - 2e) for the triangle, whose
  // force V stands e off the centre (CTE DB-SE-C 4.3.1.1).
  const double B = e.B;
  const double V = r.triangular ? r.sigma_ref * (B - 2 * r.e) : r.sigma_ref * B / (1 + 3 * r.e / B);
  return CotaEquilibrio({{e.N, 0, 0}, {kPesoHormigon * B * kL * e.h, 0, 0}}, std::fabs(e.M), 0,
                        {{V, r.e, 0}});
}

std::optional<std::string> TiranteZapCorr(const EntradaZapCorr& e, const ResultadoZapCorr& r) {
  if (!r.calculado || !(e.N > 0)) return std::nullopt;
  // Per metre of wall, from the loaded edge: the design resultant stands
  // |M|/N inside the centre (the footing's weight left out, as the
  // cantilevers carry none of it).
  const double V = e.coef_may * e.N, xr = e.B / 2 - std::fabs(e.M) / e.N;
  const double minimo = TiranteMinimoCota(LeyPlanaCota{e.B, V, xr}, e.B / 2, e.a, e.h - e.recub);
  if (!(r.Td >= (1 - 0.005) * minimo - 1e-9))
    return "tie " + FormatoDec2Punto(r.Td) + " t below the plane pressure's " +
           FormatoDec2Punto(minimo) + " t";
  return std::nullopt;
}

}  // namespace zv::zap_corr
