#include "foundations/zapata_muro.h"

#include <algorithm>
#include <cmath>

#include "core/app_error.h"
#include "core/ehe_armado_minimo.h"
#include "core/ehe_cortante.h"
#include "core/mensajes.h"
#include "core/numeros.h"
#include "foundations/calc_zapata.h"
#include "foundations/cimentacion_comun.h"
#include "foundations/presion_terreno.h"

namespace zv::muro_sotano {

double VueloMayorZapataMuro(const DatosZapataMuro& z) {
  return std::max({z.talon, z.B - z.E - z.talon, 0.0});
}

ZapataMuro CompruebaZapataMuro(const DatosZapataMuro& z) {
  const auto Div = [&z](double a, double b) { return Divide(a, b, z.fuente); };
  ZapataMuro r;
  // EHE-08 art. 58.2.1.1: rigid only while the longer overhang, measured
  // from the wall's face, is at most twice the depth. A quarter of the
  // whole projection called a footing with one long toe rigid, and its
  // shear was never checked.
  r.tipo = z.Hz >= VueloMayorZapataMuro(z) / 2.0 ? TipoZapata::Rigida : TipoZapata::Flexible;
  r.d = z.Hz - kRecubZapataMuro;
  if (!(r.d > 0.0) || !(z.B > 0.0)) throw AppError(err::InvalidProperty, Msg(1553), z.fuente);
  const double W_talon = z.carga_talon * z.talon;
  const double Nd = z.Nd + W_talon, B = z.B;
  const double Md_signo = z.Md - W_talon * (z.talon + z.E) / 2.0;
  // From the heel's edge: the heel 0..talon, the wall, the toe to B. One
  // pressure law, the one of the soil check's resultant, serves both
  // footing types.
  const double talon = z.talon, puntera = B - z.E - talon;
  const double x_eje = talon + z.E / 2.0;
  const double xr = x_eje + Div(Md_signo, Nd);
  const LeyPresion ley = LeyPresionBase(Nd, B, xr);
  // The pressure on the stretch a..b of a side whose free edge is
  // `borde`: its force and moment about `cara`.
  const auto Tramo = [&](double a, double b, double cara, double borde) {
    if (!(b > a)) return CargaTramo{};
    if (!ley.fuera) return CargaEnTramo(ley, a, b, cara);
    // Beyond an edge: the whole load at it, on the side of that edge.
    const bool aqui = xr <= 0.0 ? borde == 0.0 : borde == B;
    return aqui ? CargaTramo{Nd, Nd * std::fabs(borde - cara)} : CargaTramo{};
  };
  // The strut-and-tie model (EHE art. 58.4.1.1): the wall's struts start
  // 0.25 E either side of its axis, where its load stands, and each side of
  // the axis takes the soil under it by statics, the heel's load netted on
  // its side; a footing with no projection beyond the wall has no tie. A
  // flexible footing still carries by arching just past the rigid limit,
  // so it is held to this tie as well.
  double Td_bielas = 0.0;
  if (B - z.E > 0.0) {
    ModeloBielas& m = r.bielas;
    const CargaTramo lado_p = Tramo(x_eje, B, x_eje, B);
    const CargaTramo lado_t = Tramo(0.0, x_eje, x_eje, 0.0);
    m.R_puntera = lado_p.fuerza;
    m.x_puntera = lado_p.fuerza != 0.0 ? lado_p.momento / lado_p.fuerza : 0.0;
    m.R_talon = lado_t.fuerza;
    m.x_talon = lado_t.fuerza != 0.0 ? lado_t.momento / lado_t.fuerza : 0.0;
    m.W_talon = W_talon;
    m.xw_talon = x_eje - talon / 2.0;
    m.T_puntera = zapata::TiranteBiela(m.R_puntera, lado_p.momento, z.E, r.d);
    m.T_talon = zapata::TiranteBiela(m.R_talon - m.W_talon,
                                     lado_t.momento - m.W_talon * m.xw_talon, z.E, r.d);
    Td_bielas = std::max(m.T_puntera, m.T_talon);
  }
  r.Td_bielas = Td_bielas;
  // The bars as a tie work at no more than 400 N/mm2.
  const double area = Div(z.Fz1, z.Fyd);
  r.Fz1_tirante = area * std::min<double>(z.Fyd, cimentacion::kFydTirante);
  if (r.tipo == TipoZapata::Rigida) {
    r.Td = Td_bielas;
  } else {
    const double cara_t = talon, cara_p = talon + z.E;
    // The heel: the soil up, the load on it down (magnitudes).
    const double mt =
        std::fabs(Tramo(0.0, cara_t, cara_t, 0.0).momento - z.carga_talon * talon * talon / 2.0);
    const double mp = Tramo(cara_p, B, cara_p, B).momento;
    const bool por_talon = mt > mp;
    r.Mz = por_talon ? mt : mp;
    r.vuelo = por_talon ? talon : puntera;
    // Shear a depth d from each face (EHE art. 44, the footing's section).
    const double l_talon = std::max(cara_t - r.d, 0.0);
    r.Vz = std::max(
        std::fabs(Tramo(0.0, cara_t - r.d, cara_t, 0.0).fuerza - z.carga_talon * l_talon),
        Tramo(cara_p + r.d, B, cara_p, B).fuerza);
    r.Td = Div(r.Mz, 0.9 * r.d);
    r.xi = XiCanto(r.d, z.ehe);
    r.VuA = CortanteAgotamientoAlma(z.Fcd, 1.0, r.d);
    const double rho = std::min(Div(z.Fz1, z.Fyd * r.d), 0.02);
    r.VuB = CortanteSinCercos(1.0, r.d, z.Fck, rho, z.ehe);
  }
  r.Td = Finite(r.Td, z.fuente);
  r.Td_bielas = Finite(r.Td_bielas, z.fuente);
  if (r.tipo == TipoZapata::Rigida) {
    r.coef = cimentacion::Coef(r.Fz1_tirante, r.Td);
  } else {
    // A flexible footing that fails in shear fails, and one just past the
    // rigid limit cannot pass with less than the strut-and-tie model asks:
    // the smaller of bending, shear and the tie.
    r.coef = std::min(cimentacion::Coef(z.Fz1, r.Td), cimentacion::Coef(r.Fz1_tirante, Td_bielas));
    if (r.Vz > 0.0) r.coef = std::min(r.coef, Div(std::min(r.VuA, r.VuB), r.Vz));
  }
  return r;
}

std::optional<std::string> CotaCortanteZapataMuro(const EntradaMuroSotano& e, double talon,
                                                  const ResultadoMuroSotano& r) {
  const double E = e.nivel[0].E, puntera = e.B - E - talon;
  const double d = e.Hz - kRecubZapataMuro;
  if (!(std::max(talon, puntera) > 2.0 * e.Hz) || !(puntera > d) || !(d > 0.0)) return std::nullopt;
  // p(s) = a + b s from the axis (s 0) to the toe's end (s l): R = a l + b
  // l²/2, R x = a l²/2 + b l³/3.
  const double l = puntera + E / 2.0, R = r.bielas.R_puntera, Rx = R * r.bielas.x_puntera;
  if (!(R > 0.0) || !(l > 0.0)) return std::nullopt;
  const double b = (Rx - R * l / 2.0) * 12.0 / (l * l * l);
  const double a = R / l - b * l / 2.0;
  // A no-tension triangle that ends short of the toe is not this law.
  if (a < -1e-9 || a + b * l < -1e-9) return std::nullopt;
  const double s0 = E / 2.0 + d;
  const double V = a * (l - s0) + b * (l * l - s0 * s0) / 2.0;
  if (!(V > 0.0)) return std::nullopt;
  const double rho = std::min(r.Fz1 / (static_cast<double>(e.Fyd) * d), 0.02);
  const double Vu = CortanteSinCercos(1.0, d, e.Fck, rho, e.ehe);
  if (r.coef_zapata <= Vu / V * 1.01 + 1e-9) return std::nullopt;
  return "footing " + std::to_string(r.coef_zapata) + " above the toe's shear Vu2/V = " +
         std::to_string(Vu) + "/" + std::to_string(V) + " (v " + std::to_string(puntera) +
         " > 2 Hz " + std::to_string(2.0 * e.Hz) + ")";
}

std::optional<std::string> CotaRigidezZapataMuro(double B, double E, double talon, double Hz,
                                                 TipoZapata tipo) {
  const double v = std::max(talon, B - E - talon);
  if (tipo != TipoZapata::Rigida || v <= 2.0 * Hz * (1 + 1e-9)) return std::nullopt;
  return "footing called rigid with its longer overhang " + FormatoDec2Punto(v) +
         " m above twice its depth " + FormatoDec2Punto(2.0 * Hz) + " m";
}

std::optional<std::string> CotaTerrenoZapataMuro(const EntradaMuroSotano& e, double V_anclajes,
                                                 const ResultadoMuroSotano& r) {
  const int ns = e.niveles;
  if (r.singular || ns < 1 || ns > 4 || !(e.B > 0.0)) return std::nullopt;
  // The slab over the top level counts only where it exists; the spans run
  // between the slabs' mid-planes, the top one to the wall's crest.
  const bool coronacion = ns == 1 || e.forjado_coronacion;
  const auto losa = [&](int k) {
    return k < ns && (k < ns - 1 || coronacion) ? e.nivel[k].T : 0.0;
  };
  double H_relleno = 0.0, peso_muro = 0.0;
  for (int k = 0; k < ns; ++k) {
    const double debajo = k == 0 ? 0.0 : losa(k - 1) / 2.0;
    const double encima = k == 3 ? losa(k) : losa(k) / 2.0;
    const double L = e.nivel[k].H + debajo + encima;
    H_relleno += L;
    peso_muro += 2.5 * e.nivel[k].E * L;
  }
  // Levers from the toe's edge.
  const double B = e.B, E1 = e.nivel[0].E, talon = e.talon;
  const double x_eje = B - talon - E1 / 2.0;
  const double eje = peso_muro + e.N + V_anclajes, zapata = 2.3 * B * e.Hz;
  const auto cifra = [](double x) { return FormatoDec2Punto(x); };
  for (const double q : {e.q, 0.0}) {
    if (q == 0.0 && (e.q == 0.0 || talon == 0.0)) continue;
    const double relleno = (e.densidad * H_relleno + q) * talon;
    const double V = eje + zapata + relleno;
    if (!(V > 0.0)) continue;
    const double x_r =
        (eje * x_eje + zapata * B / 2.0 + relleno * (B - talon / 2.0) - r.Mbase) / V;
    if (auto fuera =
            CotaTerrenoMeyerhof(r.coef_terreno, r.fuera, e.sigma_adm, B, x_r - B / 2.0, V))
      return *fuera + " (base moment " + cifra(r.Mbase) + ", surcharge " + cifra(q) +
             "; the window's V " + cifra(r.R_terreno) + ", e " + cifra(r.e) + ")";
  }
  return std::nullopt;
}

double MinimoZapataMuro(double B, double d, double Fyk, float Fyd, int ehe) {
  const double rho = CuantiaMinimaLosa(Fyk) * (ehe == 2008 ? 0.5 : 1.0);
  return rho * B * d * Fyd;
}

}  // namespace zv::muro_sotano
