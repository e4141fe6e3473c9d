#include "section_checker/calc_secc_flx_vig.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/ehe_armado_minimo.h"
#include "core/ehe_interaccion.h"
#include "core/materiales.h"
#include "core/numeros.h"
#include "core/redistribucion.h"
#include "section_checker/capas_traccion.h"
#include "section_checker/seccion_viga.h"

namespace zv {

namespace {

constexpr double kSeccPi = 3.14159265358979323846;

// The smaller root of ½·fc·w·x² − fc·w·d·x + m = 0: the block depth of a
// width w that balances the moment m about the tension steel. A negative
// discriminant (m beyond the block's reach) comes only from rounding here:
// the callers reach it below the limit moment.
double SeccRaizMenor(double fcw, double d, double m) {
  const double disc = std::max(0.0, (fcw * d) * (fcw * d) - 2 * fcw * m);
  return (fcw * d - std::sqrt(disc)) / fcw;
}

double SeccDiametroMayor(const CapaBarrasSecc& c) {
  return std::max(c.g1.diametro, c.segundo ? c.g2.diametro : 0) / 1000.0;
}

double SeccCapacidadCapa(const CapaBarrasSecc& c, double fyd) {
  if (!c.activa) return 0;
  return CapacidadGrupoSecc(c.g1, fyd) + (c.segundo ? CapacidadGrupoSecc(c.g2, fyd) : 0.0);
}

// Single-precision constants of the check's limits, kept as stored.
constexpr double kSeccF(float v) { return static_cast<double>(v); }

// The rectangle's own safety by strain compatibility (EHE art. 42.1: plane
// sections, the parabola-rectangle at the edition's fc, each tension layer
// and the top bars at their depths, tension bars at fyd, compressed bars at
// no more than 400 N/mm2, EHE art. 40.2): the moment the section takes with
// the design axial force held over the design moment, and the axial force
// it takes alone over the design one; the smaller, 1000 at most. Unlike the
// demands of the two faces, which hold the block at a chosen depth, it only
// falls as the load grows or the section weakens: past the squash or the
// pure tension load no moment is left (0).
double CoefSeccionDeformaciones(const ResultadoSeccFlxVig& r, double b, double h, double M,
                                double N) {
  const SeccionInteraccion s = SeccionDeformacionesSecc(r, b, h);
  // The window's N is positive in tension; the module takes compression.
  double k = 1000;
  if (N != 0) {
    const double Nu = N < 0 ? EsfuerzosDeformacion(s, 0.002, 0.002).N
                            : -EsfuerzosDeformacion(s, -0.010, -0.010).N;
    k = std::min(k, std::max(0.0, Nu) / std::fabs(N));
  }
  if (M > 0) {
    const std::optional<double> Mu = MomentoUltimoConAxil(s, -N);
    k = std::min(k, Mu ? *Mu / M : 0.0);
  }
  return k;
}

}  // namespace

SeccionInteraccion SeccionDeformacionesSecc(const ResultadoSeccFlxVig& r, double b, double h) {
  SeccionInteraccion s;
  s.ancho = b;
  s.canto = h;
  s.fcd = r.fcd;
  s.alfa = r.fcd > 0 ? r.fc / r.fcd : 1.0;
  s.fyd = r.fyd;
  s.fyc = kFycdMaxSecc;
  for (int i = 0; i < 3; ++i)
    if (r.F[i] > 0) s.barras.push_back({h / 2 - r.capas_d[i], r.F[i]});
  if (r.Ftop > 0) s.barras.push_back({h / 2 - r.dp, r.Ftop});
  return s;
}

bool CompresionBajoEquilibrioSecc(const EntradaSeccFlxVig& e, const ResultadoSeccFlxVig& r) {
  if (e.en_t || !(e.N < 0)) return false;
  const std::optional<double> Nb = AxilEquilibrio(SeccionDeformacionesSecc(r, e.b, e.h));
  return Nb && -e.N < *Nb;
}

bool AxilHaciaEquilibrioSecc(const EntradaSeccFlxVig& e, const ResultadoSeccFlxVig& r) {
  if (e.N < 0) return CompresionBajoEquilibrioSecc(e, r);
  if (e.en_t || !(e.N > 0)) return false;
  // Compression positive: the tension −N stepped further falls towards Nb.
  const std::optional<double> Nb = AxilEquilibrio(SeccionDeformacionesSecc(r, e.b, e.h));
  return Nb && -e.N > *Nb;
}

double CapacidadGrupoSecc(const GrupoBarrasSecc& g, double fyd) {
  const double r = g.diametro / 2000.0;
  return g.n * kSeccPi * r * r * fyd;
}

double RedistribucionSecc(double Delta, bool& ductil) {
  const RedistribucionSeccion r = RedistribucionAdmisible(Delta);
  ductil = r.ductil;
  return r.porcentaje;
}

ResultadoSeccFlxVig CalculaSeccFlxVig(const EntradaSeccFlxVig& e) {
  ResultadoSeccFlxVig r;
  const auto rechaza = [&r](int m) {
    r.rechazo = m;
    return r;
  };
  // A cover "NO" means no cover is admissible for the exposure: nothing is
  // computed from it under either edition.
  if (e.sin_recubrimiento) return rechaza(kSeccRechazoDurabilidad);
  if (!(e.b > 0)) return rechaza(kSeccRechazoAncho);
  if (!(e.h > 0)) return rechaza(kSeccRechazoCanto);
  if (e.en_t && !(e.hf > 0 && e.hf < e.h)) return rechaza(kSeccRechazoAla);
  // The T section's cases balance the moment alone: an axial force would be
  // dropped from three of them, so a T is never checked under one.
  if (e.en_t && e.N != 0) return rechaza(kSeccRechazoAxilT);

  r.fyd = e.fyk / 1.15;
  r.fcd = e.fck / 1.5;
  // EHE-98 art. 39.5: the block carries 0.85·fcd; EHE-08 takes αcc = 1.
  r.fc = (e.ehe == 1998 ? 0.85 : 1.0) * r.fcd;
  const bool b400 = EsB400S(e.fyk);
  const double xi = kSeccF(b400 ? 0.534f : 0.494f);
  r.lim_dom3_x2 = b400 ? 3609 : 3435;

  // Capacities and depths. Lower layers sit at their own depth, one clear
  // separation and the two half-bars below the layer above; the tension
  // force acts at their centroid (EHE art. 42: d is the depth of the
  // tension reinforcement's centroid).
  const double fst = e.diametro_cercos / 1000.0;
  CapaTraccion capas[3];
  for (int i = 0; i < 3; ++i) {
    CapaBarrasSecc c = e.capas[i];
    c.activa = i == 0 || c.activa;
    capas[i] = {c.activa, SeccCapacidadCapa(c, r.fyd), SeccDiametroMayor(c)};
  }
  r.r = e.c + fst + capas[0].phi / 2;
  r.d1 = e.h - r.r;
  const CantosTraccion ct = CantosCapasTraccion(r.d1, e.s, capas);
  for (int i = 0; i < 3; ++i) {
    r.F[i] = ct.F[i];
    r.capas_d[i] = ct.capas_d[i];
  }
  r.T = ct.T;
  r.d = ct.d;
  // "Superior" cleared: no top bars, and d' at the stirrups' inner face;
  // the top picker hides with them, and what it still holds is no input.
  r.Ftop = SeccCapacidadCapa(e.superior, r.fyd);
  r.dp = e.c + fst;
  if (e.superior.activa)
    r.dp += std::max(e.superior.g1.diametro, e.superior.segundo ? e.superior.g2.diametro : 0) /
            2000.0;
  r.z = r.d - r.dp;
  if (!(r.d1 > 0) || !(r.d > 0)) return rechaza(kSeccRechazoUtil);
  if (!(r.z > 0)) return rechaza(kSeccRechazoBrazo);
  // The strain sketch divides by h/2 − d'.
  if (!(e.h > 2 * r.dp)) return rechaza(kSeccRechazoRecubSup);
  if (e.M < 0) return rechaza(kSeccRechazoMomento);
  if (e.M == 0 && e.N == 0) return rechaza(kSeccRechazoSinCarga);

  // dq: d', the cover of the top bars.
  const double b = e.b, h = e.h, d = r.d, dq = r.dp, z = r.z, M = e.M, N = e.N, fc = r.fc;

  // Minimum reinforcement: mechanical (EHE art. 42.3.2, 0.04·Ac·fcd) and
  // geometric (art. 42.3.5, 3.3 ‰ for B 400 S, 2.8 ‰ for B 500 S).
  r.Tmin = 0.04 * b * h * r.fcd;
  if (r.T < r.Tmin) r.avisos.push_back({443, 0, PorcentajeDelMinimo(r.T, r.Tmin)});
  r.Tgeo = (b400 ? 0.0033 : 0.0028) * b * h * r.fyd;
  if (r.T < r.Tgeo) r.avisos.push_back({448, 0, PorcentajeDelMinimo(r.T, r.Tgeo)});

  // Ductility from the mechanical ratios, both on fcd.
  r.omega = r.T / (h * b * r.fcd);
  r.omega_p = r.Ftop / (h * b * r.fcd);
  r.Delta = r.omega - r.omega_p;
  r.redistribucion = RedistribucionSecc(r.Delta, r.ductil);

  r.Ms = M - (d - h / 2) * N;
  r.ylim = xi * d;
  r.Mlim = (d - r.ylim / 2) * b * fc * r.ylim;
  double x = 0, U1 = 0, U2 = 0;
  int dominio = 3;
  if (!e.en_t) {
    if (N > 0) {
      U1 = N * (h / 2 - dq) / z + M / z;
      U2 = N * (d - h / 2) / z - M / z;
      if (U2 > 0) dominio = 1;
    } else if (N < 0) {
      r.e = -M / N;
      r.eb = (r.ylim / 2 - dq) * (r.ylim * b * fc / N) + (h / 2 - dq);
      // The balanced eccentricity: the block that balances the moment about
      // the top bars, the bottom bars idle, stands at the ductility limit
      // ylim (εcu 0.0035 against the bars' εy), domain 3's own depth. Taking
      // moments about the top bars, b·fc·ylim·(ylim/2 − d') = |N|·(h/2 − d' −
      // e), which is exactly where domain 3's tension demand b·fc·ylim +
      // (Ms − Mlim)/z + N reaches 0: both sides of the switch then carry the
      // same block and the same top demand. A balanced depth of its own here
      // would split the two apart and jump the top demand.
      const bool sin_traccion =
          r.Ms >= r.Mlim && b * fc * r.ylim + (r.Ms - r.Mlim) / z + N <= 0;
      if (r.e > r.eb && !sin_traccion) {
        dominio = 3;
      } else {
        // Domain 4 while the block that balances the moment about the top
        // bars, the bottom bars idle, fits in the depth; once it fills it
        // (no 0.8: the switch must meet domain 5's split there, bottom
        // demand 0 and top demand −N − b·fc·h on both sides).
        dominio = 5;
        if ((h / 2 - dq - r.e) < (h / 2 - dq) * (-fc * b * h / N)) dominio = 4;
      }
    }
    switch (dominio) {
      case 1:
        x = 0;
        break;
      case 4: {
        // With N < 0 and e ≤ eb the discriminant is never negative (c4 ≤
        // fc·b·d'²/2); a negative value can only be rounding.
        const double c4 = (h / 2 - dq) * N + M;
        r.discriminante4 = (fc * b * dq) * (fc * b * dq) - 2 * fc * b * c4;
        x = (fc * b * dq + std::sqrt(std::max(0.0, r.discriminante4))) / (fc * b);
        U2 = -N - b * fc * x;
        U1 = 0;
        break;
      }
      case 5: {
        // The block fills the depth; what it cannot carry the two faces
        // share so that the moments about the centre balance, each face at
        // its own distance from it (halves only with equal covers).
        const double S = -N - b * fc * h, a = h / 2 - dq, c = d - h / 2;
        x = h;
        U1 = (S * a - M) / z;
        U2 = (S * c + M) / z;
        break;
      }
      default:
        if (N == 0) {
          if (M < r.Mlim) {
            x = SeccRaizMenor(fc * b, d, M);
            U1 = b * fc * x;
            U2 = 0;
          } else {
            x = r.ylim;
            U2 = (M - r.Mlim) / z;
            U1 = b * fc * r.ylim + (M - r.Mlim) / z + N;
          }
        } else if (r.Ms < r.Mlim) {
          x = std::max(0.0, SeccRaizMenor(fc * b, d, r.Ms));
          U2 = 0;
          U1 = b * fc * x + N;
        } else {
          x = r.ylim;
          U1 = b * fc * r.ylim + (r.Ms - r.Mlim) / z + N;
          U2 = (r.Ms - r.Mlim) / z;
        }
        if (x <= 0.2072 * d) dominio = 2;
        break;
    }
  } else {
    const double B = e.B, hf = e.hf;
    r.Mf = (d - hf / 2) * B * fc * hf;
    r.MD = r.ylim <= hf ? (d - r.ylim / 2) * B * fc * r.ylim
                        : (d - hf / 2) * (B - b) * fc * hf + (d - r.ylim / 2) * b * fc * r.ylim;
    if (M < r.Mf && M < r.MD) {
      x = std::max(0.0, SeccRaizMenor(fc * B, d, M));
      U1 = B * fc * x;
    } else if (M < r.Mf) {
      x = r.ylim;
      U1 = B * fc * r.ylim + (r.Ms - r.MD) / z + N;
      U2 = (r.Ms - r.MD) / z;
    } else if (M < r.MD) {
      const double cT = M - (d - hf / 2) * (B - b) * fc * hf;
      x = std::max(0.0, SeccRaizMenor(fc * b, d, cT));
      U1 = (B - b) * fc * hf + b * fc * x;
    } else {
      x = r.ylim;
      U1 = (B - b) * fc * hf + b * fc * r.ylim + (r.Ms - r.MD) / z;
      U2 = (r.Ms - r.MD) / z;
    }
    dominio = x <= 0.2072 * d ? 2 : 3;
  }
  r.x = x;
  r.U1 = U1;
  r.U2 = U2;
  r.dominio = dominio;

  // A negative demand (domains 4 and 5: the concrete alone carries that
  // share) needs no steel, as a zero one.
  // Compressed bars give at most 400 N/mm², not fyd (EHE art. 40.2): the
  // top bars from domain 2 on, the bottom ones in domain 5.
  const double comprimida = std::min(1.0, kFycdMaxSecc / r.fyd);
  r.kT = U1 > 0 ? std::fabs((dominio == 5 ? comprimida : 1.0) * r.T / U1) : 1000;
  r.kC = U2 > 0 ? std::fabs((dominio >= 2 ? comprimida : 1.0) * r.Ftop / U2) : 1000;
  // The section's coefficient is its capacity by strain compatibility; the
  // T section's cases balance the moment alone and keep their faces'.
  r.k = e.en_t ? std::min(r.kT, r.kC) : CoefSeccionDeformaciones(r, b, h, M, N);
  if (dominio == 1) {
    if (std::min({r.k, r.kT, r.kC}) < 1) r.avisos.push_back({1441});
  } else {
    if (r.kT < 1) r.avisos.push_back({1453, 1451});
    if (r.kC < 1) r.avisos.push_back({1453, 1452});
    // The section failing while both faces' shares are met (the split's
    // full block overstates a wholly compressed section): the face that
    // governs its domain, the compressed one from domain 4 on.
    if (r.k < 1 && r.kT >= 1 && r.kC >= 1) r.avisos.push_back({1453, dominio >= 4 ? 1452 : 1451});
  }

  // The strain line of the sketch (twips of the strain frame).
  LineaDeformacion& L = r.linea;
  if (x <= 0) {
    L.X2 = 300;
    L.X1 = U1 != 0 ? (1 - U2 / U1) * 4000 + 300 : L.X1;
    L.Y2 = 2685;
    L.valida = U1 != 0;
  } else if (x < 0.2072 * d) {
    L.X2 = 300;
    L.X1 = x * 4000 / 0.8 / (d - x / 0.8) + 4305;
    L.Y2 = 2685;
    L.valida = true;
  } else if (x < r.ylim || x < d) {
    L.X2 = 4305 - (d - x / 0.8) * 1395 / x * 0.8;
    L.Y2 = 2685;
    L.valida = true;
  } else {
    L.X1 = r.e / (h / 2 - dq) * 600 + 5100;
    L.X2 = 5100 - r.e / (h / 2 - dq) * 795;
    L.Y2 = 2805;
    L.valida = true;
  }
  L.valida = L.valida && std::isfinite(L.X1) && std::isfinite(L.X2);

  for (double v : {r.T, r.Ftop, r.x, r.U1, r.U2, r.kT, r.kC, r.Mlim, r.Ms, r.omega, r.Delta})
    if (!std::isfinite(v)) return rechaza(kSeccRechazoNumero);
  return r;
}

std::optional<std::string> CotaCarasSeccFlxVig(const EntradaSeccFlxVig& e,
                                                const ResultadoSeccFlxVig& r) {
  if (r.rechazo != 0) return std::nullopt;
  const double fyd = e.fyk / 1.15, fyc = std::min(fyd, kFycdMaxSecc);
  // As of each face from its bars (the first tension layer always counts).
  const auto area = [](const CapaBarrasSecc& c) {
    if (!c.activa) return 0.0;
    return CapacidadGrupoSecc(c.g1, 1.0) + (c.segundo ? CapacidadGrupoSecc(c.g2, 1.0) : 0.0);
  };
  double As_inf = 0;
  for (int i = 0; i < 3; ++i) {
    CapaBarrasSecc c = e.capas[i];
    c.activa = i == 0 || c.activa;
    As_inf += area(c);
  }
  const double As_sup = area(e.superior);
  struct Cara {
    const char* que;
    double k, U, maximo;
  } caras[] = {
      {"tension face", r.kT, r.U1, As_inf * (r.dominio == 5 ? fyc : fyd)},
      {"top face", r.kC, r.U2, As_sup * (r.dominio >= 2 ? fyc : fyd)},
  };
  for (const Cara& c : caras) {
    if (!(c.U > 0)) continue;
    const double parte = c.k * c.U;
    if (parte > (1 + 0.005) * c.maximo + 1e-9)
      return std::string(c.que) + " credited " + FormatoDec2Punto(parte) + " t above its bars' " +
             FormatoDec2Punto(c.maximo) + " t";
  }
  return std::nullopt;
}

}  // namespace zv
