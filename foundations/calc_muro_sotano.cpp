#include "foundations/calc_muro_sotano.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "controls/pickers.h"
#include "core/app_error.h"
#include "core/ehe_interaccion.h"
#include "core/materiales.h"
#include "core/mensajes.h"
#include "core/numeros.h"
#include "core/veredicto.h"
#include "foundations/cimentacion_comun.h"
#include "foundations/muro_continuo.h"
#include "foundations/presion_terreno.h"
#include "foundations/seccion_muro.h"
#include "foundations/zapata_muro.h"

namespace zv::muro_sotano {

namespace {

constexpr double kPesoMuro = 2.5;     // wall concrete, t/m3
constexpr double kPesoZapata = 2.3;   // foundation concrete, t/m3
constexpr double kMayoracionZapata = 1.6;

[[noreturn]] void Rechaza(const MensajesMuro& m, int msg) {
  throw AppError(err::InvalidProperty, Msg(msg), m.fuente);
}

bool Positivo(double v) { return v > 0.0 && std::isfinite(v); }
bool NoNegativo(double v) { return v >= 0.0 && std::isfinite(v); }

bool ConCoronacion(const EntradaMuroSotano& e) {
  return e.niveles == 1 || e.forjado_coronacion;
}

// The slab thickness that counts at the top of level k (index).
double LosaNivel(const EntradaMuroSotano& e, int k) {
  if (k >= e.niveles) return 0.0;
  if (k == e.niveles - 1 && !ConCoronacion(e)) return 0.0;
  return e.nivel[k].T;
}

}  // namespace

VectorMuro LucesMuroSotano(const EntradaMuroSotano& e, const char* fuente) {
  const auto SngSotano = [fuente](double v) { return SimpleMuro(v, fuente); };
  VectorMuro L{};
  const auto T = [&e](int k) { return LosaNivel(e, k); };
  const int n = std::min(std::max(e.niveles, 0), 4);
  if (n >= 1) L[0] = SngSotano(e.nivel[0].H + T(0) / 2.0);
  if (n >= 2) L[1] = SngSotano(e.nivel[1].H + (T(0) + T(1)) / 2.0);
  if (n >= 3) L[2] = SngSotano(e.nivel[2].H + (T(1) + T(2)) / 2.0);
  if (n >= 4) L[3] = SngSotano(e.nivel[3].H + T(2) / 2.0 + T(3));
  return L;
}

namespace {

// A support plastified at the base carries the section's capacity Mub
// itself; held in single precision it is rounded towards zero, never
// above Mub, or the capacity would read as failing against itself.
float MomentoPlastificado(double Mub, double signo, const char* fuente) {
  float m = SimpleMuro(Mub, fuente);
  if (m > Mub) m = std::nextafter(m, 0.0f);
  return std::copysign(m, static_cast<float>(signo));
}

}  // namespace

float CoefReposo(double angulo, const char* fuente) {
  return SimpleMuro(1.0 - std::sin(angulo * 3.14159265358979323846 / 180.0), fuente);
}

void ValidaMuroContinuo(const EntradaMuroSotano& e, const MensajesMuro& m) {
  if (e.niveles < 1 || e.niveles > 4) Rechaza(m, m.niveles);
  for (int k = 0; k < e.niveles; ++k) {
    const NivelMuro& n = e.nivel[k];
    const bool losa_oculta = k == e.niveles - 1 && !ConCoronacion(e);
    if (!Positivo(n.E) || !Positivo(n.H) || !(losa_oculta || Positivo(n.T))) Rechaza(m, m.dimension);
  }
  if (!Positivo(e.B) || !Positivo(e.Hz) || !NoNegativo(e.talon) || !NoNegativo(e.puntera))
    Rechaza(m, m.dimension);
  if (!std::isfinite(e.M) || !NoNegativo(e.V_anclajes)) Rechaza(m, m.dato);
  if (!NoNegativo(e.densidad) || !NoNegativo(e.angulo) || !(e.angulo < 90.0) ||
      !NoNegativo(e.N) || !NoNegativo(e.q) || !NoNegativo(e.sigma_adm))
    Rechaza(m, m.dato);
  if (!Positivo(e.Fck) || !Positivo(e.Fyk) || !Positivo(e.Fcd) || !Positivo(e.Fyd) ||
      !Positivo(e.gamma_c) || !NoNegativo(e.recub))
    Rechaza(m, m.material);
  for (const BarrasMetro& b : e.barras)
    if (!NoNegativo(b.n) || !NoNegativo(b.d)) Rechaza(m, m.dato);
  if (!NoNegativo(e.zapata_principal.n) || !NoNegativo(e.zapata_principal.d) ||
      !NoNegativo(e.zapata_reparto.n) || !NoNegativo(e.zapata_reparto.d))
    Rechaza(m, m.dato);
  if (!(e.Hz - kRecubZapataMuro > 0.0)) Rechaza(m, m.canto);
}

ResultadoMuroSotano Calc_MuroSotano(const EntradaMuroSotano& e) {
  return CalculaMuroContinuo(e, kMensajesMuroSotano);
}

ResultadoMuroSotano CalculaMuroContinuo(const EntradaMuroSotano& e, const MensajesMuro& m) {
  ValidaMuroContinuo(e, m);
  const auto SngSotano = [&m](double v) { return SimpleMuro(v, m.fuente); };
  ResultadoMuroSotano r;
  const int ns = e.niveles;
  r.niveles = ns;
  const bool coronacion = ConCoronacion(e);
  r.filas = coronacion ? ns : ns - 1;
  const float coef_fcd = e.ehe == 1998 ? 0.85f : 1.0f;

  // Spans and the design pressure at rest at every support.
  const VectorMuro L = LucesMuroSotano(e, m.fuente);
  r.K0 = CoefReposo(e.angulo, m.fuente);
  const double gamma_d = e.gamma_c * e.densidad, q_d = e.gamma_c * e.q;
  const auto presion = [&](double z) { return SngSotano((gamma_d * z + q_d) * r.K0); };
  double D = 0;
  for (int k = 0; k < 4; ++k) D += L[k];
  r.p[0] = presion(D);
  for (int k = 0; k < 4; ++k) {
    D -= L[k];
    r.p[k + 1] = presion(std::max(D, 0.0));
  }
  CargaVano vano[4];
  for (int k = 0; k < 4; ++k) {
    vano[k] = {L[k], r.p[k], r.p[k + 1]};
    r.nivel[k].L = L[k];
    r.nivel[k].Miso = MomentoIsostatico(vano[k]);
  }
  VectorMuro rhs{};
  for (int s = 1; s < 4; ++s) rhs[s] = r.RHS[s] = TerminoCargaApoyo(vano[s - 1], vano[s]);

  // The cantilever above the last slab: level ns with no slab on top.
  if (!coronacion) {
    r.hc = L[ns - 1];
    r.Mcant = MomentoVoladizo(r.hc, presion(0.0), presion(r.hc));
  }
  // The crest moment, factored as the earth pressure, at the wall's top:
  // the crowning slab's support, or the cantilever's free end (and so its
  // root too).
  r.Mcor = SngSotano(e.gamma_c * e.M);
  const float Mtope = SngSotano(static_cast<double>(r.Mcant) + r.Mcor);

  // Vertical load and the moment of its eccentricity about the footing's centre.
  double SumEL = 0;
  for (int k = 0; k < ns; ++k) SumEL += e.nivel[k].E * L[k];
  r.SumEL = SngSotano(SumEL);
  // What comes down the wall stands on its axis; the footing's own weight
  // stands at the footing's centre and has no lever about it.
  const float N_muro = SngSotano(kPesoMuro * r.SumEL + e.N);
  r.Ntot = SngSotano(static_cast<double>(N_muro) + kPesoZapata * e.B * e.Hz);
  const double E1 = e.nivel[0].E;
  // The dimensions are typed in cm: below a micrometre the difference is the
  // binary noise of the subtraction (0.75 - 0.60 - 0.15), which would give
  // a centred wall a base moment listed as "-0,00".
  r.e0 = SngSotano(Redondea(e.B / 2.0 - e.talon - E1 / 2.0, 6) + 0.0);
  // The anchors' downward pull comes down the wall as its weight does.
  r.Mecc = SngSotano(e.gamma_c * r.e0 * (static_cast<double>(N_muro) + e.V_anclajes));

  // Bar forces.
  const auto fuerza = [&e](const BarrasMetro& b) { return AreaBarras(b.n, b.d, e.Fyd); };
  for (int k = 0; k < 4; ++k)
    for (int j = 0; j < 4; ++j) r.nivel[k].F[j] = fuerza(e.barras[4 * k + j]);
  r.Fz1 = fuerza(e.zapata_principal);
  r.Fz0 = fuerza(e.zapata_reparto);

  // The base cap: the capacity of the face the eccentric load stretches,
  // the earth face when the wall stands on the heel side of the centre.
  const double F3 = r.nivel[0].F[3], F1 = r.nivel[0].F[1];
  r.Mub = r.e0 >= 0 ? MomentoUltimoMuro(E1, e.recub, e.Fcd, coef_fcd, e.Fyd, F3, F1)
                    : MomentoUltimoMuro(E1, e.recub, e.Fcd, coef_fcd, e.Fyd, F1, F3);
  r.Mecc_capado =
      std::fabs(r.Mecc) > r.Mub ? MomentoPlastificado(r.Mub, r.Mecc, m.fuente) : r.Mecc;

  const ApoyosMuro el = MomentosApoyo(L, r.filas, r.Mecc, rhs, Mtope);
  if (el.estado == EstadoGauss::Singular) {
    r.singular = true;
    return r;
  }
  const ApoyosMuro cap = MomentosApoyo(L, r.filas, r.Mecc_capado, rhs, Mtope);
  if (cap.estado == EstadoGauss::Singular) {
    r.singular = true;
    return r;
  }
  r.M_elastico = el.M;
  r.M_capado = cap.M;
  if (!coronacion) r.M_elastico[ns] = r.M_capado[ns] = 0.0f - r.Mcor;
  r.Mfin = e.plastificacion ? r.M_capado : r.M_elastico;

  // Sections, coefficients, colours and the level lines.
  r.colores.fill(kColorBoton);
  // Each span's largest moments where its shear vanishes: between two
  // different end moments the largest sagging one is not the mean of
  // the ends plus the simply supported one.
  for (int k = 0; k < 4; ++k) {
    const ExtremosVano x = MomentosVano(vano[k], r.Mfin[k], r.Mfin[k + 1]);
    r.nivel[k].Mvano = x.maximo;
    r.nivel[k].Mneg_vano = x.minimo;
  }
  // The crest moment action by action (EHE table 12.1.a): nothing says it
  // is permanent, so each section is also checked without it, and, where it
  // governs, with the earth pressure (and the footing's eccentric load) at
  // 1.00. The surcharge's pressure is a variable action: where it eases a
  // section (the cantilever's root moment against the span's sagging under
  // the footing's eccentric load) it counts at 0, so each combination is
  // also run without it. The base moment is fixed by the footing, so the
  // soil and the footing do not see it.
  struct Combinacion {
    bool singular = false;
    std::array<float, 5> Mfin{};
    CargaVano vano[4];
  };
  const float Mecc_sin_q =
      SngSotano(e.gamma_c * r.e0 * (static_cast<double>(N_muro) + e.V_anclajes_sin_q));
  const auto Resuelve = [&](double f_tierra, double f_q, double f_M) {
    Combinacion c;
    const auto p = [&](double z) {
      return SngSotano((f_tierra * e.densidad * z + f_q * e.q) * r.K0);
    };
    double Dc = 0;
    for (int k = 0; k < 4; ++k) Dc += L[k];
    float pk[5];
    pk[0] = p(Dc);
    for (int k = 0; k < 4; ++k) {
      Dc -= L[k];
      pk[k + 1] = p(std::max(Dc, 0.0));
    }
    for (int k = 0; k < 4; ++k) c.vano[k] = {L[k], pk[k], pk[k + 1]};
    VectorMuro rhs_c{};
    for (int s = 1; s < 4; ++s) rhs_c[s] = TerminoCargaApoyo(c.vano[s - 1], c.vano[s]);
    const float Mcant = coronacion ? 0.0f : MomentoVoladizo(L[ns - 1], p(0.0), p(L[ns - 1]));
    const float Mcor = SngSotano(f_M * e.M);
    // Without the surcharge the anchors' pull it makes is gone too.
    const float Mecc = SngSotano(f_tierra / e.gamma_c *
                                 static_cast<double>(f_q == 0.0 ? Mecc_sin_q : r.Mecc));
    const float Mecc_c = e.plastificacion && std::fabs(Mecc) > r.Mub
                             ? MomentoPlastificado(r.Mub, Mecc, m.fuente)
                             : Mecc;
    const ApoyosMuro a =
        MomentosApoyo(L, r.filas, Mecc_c, rhs_c, SngSotano(static_cast<double>(Mcant) + Mcor));
    c.singular = a.estado == EstadoGauss::Singular;
    c.Mfin = a.M;
    if (!coronacion) c.Mfin[ns] = 0.0f - Mcor;
    return c;
  };
  std::vector<Combinacion> otras;
  const double g_c = e.gamma_c;
  struct Factores {
    double tierra, q, M;
  };
  std::vector<Factores> factores;
  if (e.q != 0.0) factores.push_back({g_c, 0.0, g_c});
  if (e.M != 0.0) {
    for (const double f_q : {1.0, 0.0}) {
      if (f_q == 0.0 && e.q == 0.0) continue;
      factores.push_back({g_c, f_q * g_c, 0.0});
      factores.push_back({1.0, f_q, g_c});
    }
  }
  for (const Factores& f : factores) {
    otras.push_back(Resuelve(f.tierra, f.q, f.M));
    if (otras.back().singular) {
      r.singular = true;
      return r;
    }
  }
  // The wall carries what its supports carry: where the anchors are sized
  // for an apparent-pressure envelope (larger than the pressure at rest in
  // soft clays: K = 1 - 4c/(gamma H) against 1 - sin phi, over the whole
  // depth below H/4), every support and span is also checked under
  // gamma_c times that envelope, with and without the surcharge's share,
  // the base moment the footing's as at rest and the top as at rest.
  struct Envolvente {
    std::array<float, 5> M{};
    std::array<CargaVanoQuebrada, 4> vano;
  };
  std::vector<Envolvente> envolventes;
  double carga_reposo = 0;
  for (int k = 0; k < ns; ++k)
    carga_reposo += (static_cast<double>(r.p[k]) + r.p[k + 1]) / 2.0 * L[k];
  r.carga_muro = carga_reposo;
  for (const auto* dg : {&e.envolvente, &e.envolvente_sin_q}) {
    if (dg->empty() || (dg == &e.envolvente_sin_q && e.q == 0.0)) continue;
    r.con_envolvente = true;
    Envolvente v;
    double carga = 0;
    for (int k = 0; k < 4; ++k) {
      v.vano[k] = CargaDeDiagrama(L, k, *dg, e.gamma_c);
      if (k < ns) carga += CargaTotalVano(v.vano[k]);
    }
    r.carga_muro = std::max(r.carga_muro, carga);
    VectorMuro rhs_v{};
    for (int s = 1; s < 4; ++s)
      rhs_v[s] = SngSotano(-(TerminoVanoQuebrado(v.vano[s - 1], true) +
                             TerminoVanoQuebrado(v.vano[s], false)));
    // The cantilever above the last slab: its root moment, the pressure's
    // moment about it.
    double Mcant_v = 0;
    if (!coronacion) {
      const CargaVanoQuebrada& c = v.vano[ns - 1];
      for (std::size_t i = 1; i < c.x.size(); ++i) {
        const double l = c.x[i] - c.x[i - 1];
        Mcant_v += l * (c.p[i - 1] + c.p[i]) / 2.0 * c.x[i - 1] +
                   l * l * (c.p[i - 1] / 6.0 + c.p[i] / 3.0);
      }
    }
    const ApoyosMuro a =
        MomentosApoyo(L, r.filas, e.plastificacion ? r.Mecc_capado : r.Mecc, rhs_v,
                      SngSotano(Mcant_v + static_cast<double>(r.Mcor)));
    if (a.estado == EstadoGauss::Singular) {
      r.singular = true;
      return r;
    }
    v.M = a.M;
    if (!coronacion) v.M[ns] = 0.0f - r.Mcor;
    envolventes.push_back(std::move(v));
  }
  for (int k = 0; k < ns; ++k) {
    NivelResultado& nv = r.nivel[k];
    const SeccionMuro s{e.nivel[k].E, e.recub, e.Fcd, e.Fyd, coef_fcd};
    CoefNivelMuro c = CompruebaNivelMuro(s, nv.F[3], nv.F[1], r.Mfin[k], r.Mfin[k + 1], nv.Mvano);
    if (nv.Mneg_vano < 0) c.coef_apoyo = std::min(c.coef_apoyo, CoefMomentoMuro(nv.Mneg_vano, c));
    for (const Combinacion& o : otras) {
      const ExtremosVano x = MomentosVano(o.vano[k], o.Mfin[k], o.Mfin[k + 1]);
      c.coef_apoyo = std::min({c.coef_apoyo, CoefMomentoMuro(o.Mfin[k], c),
                               CoefMomentoMuro(o.Mfin[k + 1], c),
                               x.minimo < 0 ? CoefMomentoMuro(x.minimo, c) : 1000.0});
      const double cv = CoefMomentoMuro(x.maximo, c);
      if (cv < c.coef_vano) {
        c.coef_vano = cv;
        nv.Mvano = x.maximo;
      }
    }
    double coef_apoyo_env = 1e300, coef_vano_env = 1e300;
    for (const Envolvente& v : envolventes) {
      const ExtremosVano x = MomentosVanoQuebrado(v.vano[k], v.M[k], v.M[k + 1]);
      const double ca = std::min({CoefMomentoMuro(v.M[k], c), CoefMomentoMuro(v.M[k + 1], c),
                                  x.minimo < 0 ? CoefMomentoMuro(x.minimo, c) : 1000.0});
      const double cv = CoefMomentoMuro(x.maximo, c);
      if (ca < coef_apoyo_env) {
        coef_apoyo_env = ca;
        nv.M_apoyo_envolvente = v.M[k];
      }
      if (cv < coef_vano_env) {
        coef_vano_env = cv;
        nv.Mvano_envolvente = x.maximo;
      }
    }
    if (coef_apoyo_env < c.coef_apoyo) {
      c.coef_apoyo = coef_apoyo_env;
      nv.envolvente_apoyo = true;
    }
    if (coef_vano_env < c.coef_vano) {
      c.coef_vano = coef_vano_env;
      nv.envolvente_vano = true;
    }
    nv.Mcap_apoyo = c.Mcap_apoyo;
    nv.Mcap_vano = c.Mcap_vano;
    nv.coef_apoyo = c.coef_apoyo;
    nv.coef_vano = c.coef_vano;
    r.coef_muro = std::min({r.coef_muro, c.coef_apoyo, c.coef_vano});
    r.colores[PickerTierra(k + 1)] = c.coef_apoyo < 1.0 ? kColorNoCumple : kColorCumple;
    r.colores[PickerInterior(k + 1)] = c.coef_vano < 1.0 ? kColorNoCumple : kColorCumple;
    FuerzasNivelMuro f;
    for (int j = 0; j < 4; ++j) f.F[j] = nv.F[j];
    for (std::string& a : AvisosNivelMuro(k + 1, c, s, f, e.Fyk)) r.avisos.push_back(std::move(a));
  }

  // Soil: the characteristic base moment keeps its sign, so an uncapped
  // one centres the reaction whichever side the footing projects.
  // The fill and the surcharge standing on the heel, and the anchors'
  // downward pull (on the wall's axis), load the soil too; the fill's
  // height is the wall's, as the earth pressure takes it.
  r.Mbase = SngSotano(0.0 - static_cast<double>(r.Mfin[0]) / e.gamma_c);
  double H_relleno = 0;
  for (int k = 0; k < ns; ++k) H_relleno += L[k];
  // The surcharge's weight on the heel counts at 0 where it brings the
  // resultant back (SueloConSobrecargaVariable); the thrust never reaches
  // the soil here, the base moment being the footing's own.
  const double brazo_talon = (e.B - e.talon) / 2.0;  // from the footing's centre
  r.V_anclajes = e.V_anclajes;
  struct SueloMuro {
    double W_talon = 0, R = 0, e = 0;
    PresionTerreno presion;
  };
  const auto Suelo = [&](bool con_q) {
    SueloMuro s;
    s.W_talon = (e.densidad * H_relleno + (con_q ? e.q : 0.0)) * e.talon;
    s.R = static_cast<double>(r.Ntot) + s.W_talon + e.V_anclajes;
    s.e = std::fabs(Divide(static_cast<double>(r.Mbase) -
                               (static_cast<double>(N_muro) + e.V_anclajes) * r.e0 -
                               s.W_talon * brazo_talon,
                           s.R, m.fuente));
    s.presion = PresionReferenciaTerreno(s.R, e.B, s.e);
    return s;
  };
  const SueloMuro s = SueloConSobrecargaVariable(e.q != 0.0 && e.talon > 0.0, Suelo);
  r.W_talon = s.W_talon;
  r.R_terreno = s.R;
  r.e = s.e;
  r.fuera = s.presion.fuera;
  r.triangular = s.presion.triangular;
  r.sigma = s.presion.sigma;
  r.coef_terreno = s.presion.fuera ? 0.0 : Divide(e.sigma_adm, s.presion.sigma, m.fuente);

  // Footing: the wall and the slab load factored, the footing's own weight not.
  DatosZapataMuro z;
  z.B = e.B;
  z.Hz = e.Hz;
  z.E = E1;
  z.talon = e.talon;
  // The anchors' pull as the earth pressure that makes it; the fill and
  // surcharge on the heel as the wall's loads, with their reaction.
  r.Nd = z.Nd = kMayoracionZapata * (kPesoMuro * r.SumEL + e.N) + e.gamma_c * e.V_anclajes;
  z.carga_talon = kMayoracionZapata * (e.densidad * H_relleno + e.q);
  z.Md = kMayoracionZapata * static_cast<double>(r.Mbase);
  z.Fz1 = r.Fz1;
  z.Fck = e.Fck;
  z.Fcd = e.Fcd;
  z.Fyd = e.Fyd;
  z.ehe = e.ehe;
  z.fuente = m.fuente;
  // The surcharge on the heel nets the heel side's upward pressure: a
  // variable action, it counts at 0 where that eases the footing
  // (PeorConYSinSobrecarga), as the fill and the wall's loads do not.
  const auto Comprueba = [&](const DatosZapataMuro& d) {
    return PeorConYSinSobrecarga(
        e.q != 0.0 && e.talon > 0.0,
        [&](bool con_q) {
          DatosZapataMuro c = d;
          c.carga_talon = kMayoracionZapata * (e.densidad * H_relleno + (con_q ? e.q : 0.0));
          return CompruebaZapataMuro(c);
        },
        [](const ZapataMuro& b, const ZapataMuro& a) { return b.coef < a.coef; });
  };
  ZapataMuro zr = Comprueba(z);
  // A base plastified for the wall's spans hands the footing what it
  // carries, and under the axial force it carries there (the wall's
  // weight, the head load and the anchors' pull, factored as the footing
  // takes them) a wall below its balance point carries more than its
  // bending capacity alone: the footing is also checked under that
  // capacity (no more than the elastic moment), and the worse governs.
  // Capped at the bending capacity alone, more anchor pull at a moment held
  // still drew the resultant back to the wall's axis and eased the toe.
  if (e.plastificacion && r.M_capado[0] != r.M_elastico[0]) {
    SeccionInteraccion base;
    base.ancho = 1.0;
    base.canto = E1;
    base.fcd = e.Fcd;
    base.alfa = coef_fcd;
    base.fyd = e.Fyd;
    base.fyc = cimentacion::kFydTirante;
    const double y = E1 / 2.0 - e.recub;
    const double F_traccion = r.e0 >= 0 ? F3 : F1, F_compresion = r.e0 >= 0 ? F1 : F3;
    base.barras = {{-y, F_traccion}, {y, F_compresion}};
    const double Mu_axil =
        std::max(MomentoUltimoConAxil(base, z.Nd).value_or(r.Mub), r.Mub);
    const double M_el = 0.0 - static_cast<double>(r.M_elastico[0]);
    DatosZapataMuro z_axil = z;
    z_axil.Md = kMayoracionZapata * std::copysign(std::min(std::fabs(M_el), Mu_axil), M_el) /
                e.gamma_c;
    const ZapataMuro zr_axil = Comprueba(z_axil);
    if (zr_axil.coef < zr.coef) {
      zr = zr_axil;
      z.Md = z_axil.Md;
      r.Md_con_axil = true;
    }
  }
  r.Md = std::fabs(z.Md);
  r.tipo = zr.tipo;
  r.d = zr.d;
  r.Td = zr.Td;
  r.bielas = zr.bielas;
  r.Td_bielas = zr.Td_bielas;
  r.Fz1_tirante = zr.Fz1_tirante;
  r.Mz = zr.Mz;
  r.Vz = zr.Vz;
  r.vuelo = zr.vuelo;
  r.xi = zr.xi;
  r.VuA = zr.VuA;
  r.VuB = zr.VuB;
  r.coef_zapata = zr.coef;
  // The footing's shear failures, which its listing prints, warn as well.
  if (zr.tipo == TipoZapata::Flexible && zr.VuB < zr.Vz) r.avisos.push_back(Msg(501));
  if (zr.tipo == TipoZapata::Flexible && zr.VuA < zr.Vz) r.avisos.push_back(Msg(502));
  // The footing's box below 1 warns, from its unrounded coefficient.
  if (r.coef_zapata < 1.0) r.avisos.push_back(Msg(506));
  r.FminZap = MinimoZapataMuro(e.B, zr.d, e.Fyk, e.Fyd, e.ehe);
  r.minimo_zapata = r.Fz1 < r.FminZap;
  r.reparto_corto = r.Fz0 < r.Fz1 / 3.0;
  if (r.minimo_zapata) r.avisos.push_back(Msg(555));
  if (r.reparto_corto) r.avisos.push_back(Msg(556));

  r.TxtRes1[0] = TextoCoefSeguridad(r.coef_muro);
  r.TxtRes1[1] = r.fuera ? Msg(579) : TextoCoefSeguridad(r.coef_terreno);
  r.TxtRes1[2] = TextoCoefSeguridad(r.coef_zapata);
  return r;
}

}  // namespace zv::muro_sotano
