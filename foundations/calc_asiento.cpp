#include "foundations/calc_asiento.h"

#include <algorithm>
#include <cmath>

#include "core/numeros.h"
#include "foundations/presion_terreno.h"

namespace zv::asiento {

namespace {

constexpr double kPiAsiento = 3.14159265358979;
constexpr double kDosPiAsiento = 6.28318530717958;
// The stress search's step down the strata, m.
constexpr double kPasoAsiento = 0.1;
// Burland and Burbridge: fewer blows than this mark a loose soil.
constexpr double kSptFlojo = 7;
// The rock strength from which the rock modulus is no longer reduced, kN/m2
// (100 MPa).
constexpr double kQuRocaPlena = 100000;

struct GeometriaAsiento {
  double ex, ey, Ar, Br, q, L, B;
};

GeometriaAsiento Geometria(const EntradaAsiento& e) {
  GeometriaAsiento g{};
  // The load settles over the equivalent base the footing bears on.
  const BaseEquivalente q = PresionBaseEquivalente(e.N, e.A, e.B0, e.Mx, e.My);
  g.ex = q.ex;
  g.ey = q.ey;
  g.Ar = q.a;
  g.Br = q.b;
  g.q = q.sigma;
  g.L = std::max(g.Ar, g.Br);
  g.B = std::min(g.Ar, g.Br);
  return g;
}

double TotalEstratos(const EntradaAsiento& e) {
  double h = 0;
  for (int j = 0; j < e.estratos; ++j) h += e.e[static_cast<size_t>(j)].espesor;
  return h;
}

double ProfundidadInfluenciaFina(double B) { return std::exp(0.7686 * std::log(B)); }

// Unit weight of water, kN/m3: below the water table the overburden counts
// with the submerged weight.
constexpr double kGammaAgua = 10;

// The effective weight of a stratum of unit weight gamma between two
// depths below the ground surface, kN/m2.
double PesoEfectivo(const EntradaAsiento& e, double gamma, double techo, double fondo) {
  if (!e.freatico) return gamma * (fondo - techo);
  const double w = e.nivel_freatico;
  const double seco = std::max(0.0, std::min(fondo, w) - techo);
  const double sumergido = std::max(0.0, fondo - std::max(techo, w));
  return gamma * seco + (gamma - kGammaAgua) * sumergido;
}

// The stratum that holds the foundation level D, where the stress search
// starts: the footing bears on it, so its E and nu are the ones that
// settle, not those of ground dug away above it. D on a boundary belongs
// to the stratum below.
int EstratoDeApoyo(const EntradaAsiento& e) {
  int j = 0;
  double fondo = e.e[0].espesor;
  while (j < e.estratos - 1 && fondo <= e.D) fondo += e.e[static_cast<size_t>(++j)].espesor;
  return j;
}

// The length of each stratum inside the depths D .. D + ancho.
std::array<double, kEstratosAsiento> TramosBajoZapata(const EntradaAsiento& e, double ancho) {
  std::array<double, kEstratosAsiento> t{};
  double techo = 0;
  for (int j = 0; j < e.estratos; ++j) {
    const double fondo = techo + e.e[static_cast<size_t>(j)].espesor;
    t[static_cast<size_t>(j)] = std::max(0.0, std::min(fondo, e.D + ancho) - std::max(techo, e.D));
    techo = fondo;
  }
  return t;
}

// Burland and Burbridge's influence depth below the foundation level, m.
// B^0.763 holds where the counts do not fall with depth; where a stratum
// starting within 2B under the base has fewer blows than the one the
// footing bears on, the softer ground settles down to its bottom, at most
// 2B and never below the strata described.
double ProfundidadInfluenciaBurland(const EntradaAsiento& e, double B) {
  const int j0 = EstratoDeApoyo(e);
  const double N0 = e.e[static_cast<size_t>(j0)].spt;
  double techo = 0, fondo_blando = 0;
  for (int j = 0; j < e.estratos; ++j) {
    const double fondo = techo + e.e[static_cast<size_t>(j)].espesor;
    if (j > j0 && techo < e.D + 2 * B && e.e[static_cast<size_t>(j)].spt < N0)
      fondo_blando = fondo - e.D;
    techo = fondo;
  }
  if (!(fondo_blando > 0)) return ProfundidadInfluenciaFina(B);
  return std::min({2 * B, fondo_blando, TotalEstratos(e) - e.D});
}

}  // namespace

double FactorSteinbrenner(double b, double l, double z, double nu) {
  // Nothing settles above the loaded level.
  if (!(z > 0)) return 0;
  const double R = std::sqrt(b * b + l * l + z * z);
  const double d = std::sqrt(b * b + l * l);
  const double F1 = (1 / kPiAsiento) *
                    (std::log((l + d) * std::sqrt(b * b + z * z) / (b * (l + R))) +
                     (l / b) * std::log((b + d) * std::sqrt(l * l + z * z) / (l * (b + R))));
  const double F2 = (z / (kDosPiAsiento * b)) * std::atan(b * l / (z * R));
  return (1 - nu * nu) * F1 + (1 - nu - 2 * nu * nu) * F2;
}

double ProfundidadInfluenciaElastica(const EntradaAsiento& e, double q, double b, double l) {
  // Where the stress the footing adds under its centre falls below a tenth
  // of the effective overburden, searched from the foundation level down in
  // steps of 0.1 m; the strata total when never. The load acts at the
  // foundation level D, so the stress it adds at depth z is that at z - D
  // below the footing, against the overburden at z.
  const int n = e.estratos;
  std::array<double, kEstratosAsiento> prof{};
  double acumulado = 0;
  for (int j = 0; j < n; ++j)
    prof[static_cast<size_t>(j)] = acumulado += e.e[static_cast<size_t>(j)].espesor;
  const int j0 = EstratoDeApoyo(e);
  double sigma = 0;  // overburden at the top of the search in stratum j
  for (int i = 0; i < j0; ++i)
    sigma += PesoEfectivo(e, e.e[static_cast<size_t>(i)].gamma,
                          i == 0 ? 0.0 : prof[static_cast<size_t>(i - 1)], prof[static_cast<size_t>(i)]);
  const double techo = j0 == 0 ? 0 : prof[static_cast<size_t>(j0 - 1)];
  sigma += PesoEfectivo(e, e.e[static_cast<size_t>(j0)].gamma, techo, e.D);
  for (int j = j0; j < n; ++j) {
    const double gamma = e.e[static_cast<size_t>(j)].gamma;
    const double z0 = j == j0 ? e.D : prof[static_cast<size_t>(j - 1)];
    const double fondo = prof[static_cast<size_t>(j)];
    // z = z0 + 0.1 k: no rounding accumulates along the stratum.
    for (int k = 0;; ++k) {
      const double z = z0 + kPasoAsiento * k;
      if (z > fondo + 1e-9) break;
      const double sv = PesoEfectivo(e, gamma, z0, z) + sigma;
      if (IncrementoTensionCentro(q, b, l, z - e.D) < sv / 10) return z;
    }
    sigma += PesoEfectivo(e, gamma, z0, fondo);
  }
  return prof[static_cast<size_t>(n - 1)];
}

std::optional<RechazoAsiento> ValidaAsiento(const EntradaAsiento& e) {
  if (e.tipo < 0 || e.tipo > kRoca || e.tipo == kArcillaNormal) return RechazoAsiento::TipoSinCalculo;
  if (e.estratos < 1 || e.estratos > kEstratosAsiento) return RechazoAsiento::Profundidad;
  if (!(e.N > 0)) return RechazoAsiento::Carga;
  const GeometriaAsiento g = Geometria(e);
  if (!(g.Ar > 0) || !(g.Br > 0) || !std::isfinite(g.q)) return RechazoAsiento::Carga;
  const double H = TotalEstratos(e);
  if (!(e.D >= 0) || !(e.D < H)) return RechazoAsiento::Profundidad;
  if (e.tipo == kGranularFino) {
    const double ancho = std::min(ProfundidadInfluenciaBurland(e, g.B), H - e.D);
    const auto t = TramosBajoZapata(e, ancho);
    for (int j = 0; j < e.estratos; ++j)
      if (t[static_cast<size_t>(j)] > 0 && !(e.e[static_cast<size_t>(j)].spt > 0))
        return RechazoAsiento::Spt;
  } else {
    // Every stratum the sum reaches, down to the influence depth.
    const double zI = ProfundidadInfluenciaElastica(e, g.q, g.B / 2, g.L / 2);
    double techo = 0;
    for (int j = 0; j < e.estratos; ++j) {
      const EstratoAsiento& p = e.e[static_cast<size_t>(j)];
      const double fondo = techo + p.espesor;
      if (fondo > e.D && techo < zI && (!(p.E > 0) || !(p.nu >= 0) || !(p.nu <= 0.5)))
        return RechazoAsiento::Elastico;
      techo = fondo;
    }
  }
  return std::nullopt;
}

double IncrementoTensionCentro(double q, double b, double l, double z) {
  // Under the centre the stress tends to q as z tends to 0.
  if (z == 0) return q;
  const double R = std::sqrt(b * b + l * l + z * z);
  return 4 * q / kDosPiAsiento *
         (std::atan(b * l / (z * R)) + (b * l * z / R) * (1 / (z * z + l * l) + 1 / (z * z + b * b)));
}

ResultadoAsiento Calc_Asiento(const EntradaAsiento& e) {
  ResultadoAsiento r;
  const GeometriaAsiento g = Geometria(e);
  r.ex = g.ex;
  r.ey = g.ey;
  r.q = g.q;
  r.L = g.L;
  r.B = g.B;
  const int n = e.estratos;
  std::array<double, kEstratosAsiento> prof{};  // bottom of each stratum below the ground
  double acumulado = 0;
  for (int j = 0; j < n; ++j) prof[static_cast<size_t>(j)] = acumulado += e.e[static_cast<size_t>(j)].espesor;
  const double H = prof[static_cast<size_t>(n - 1)];

  if (e.tipo == kGranularFino) {
    r.zI = ProfundidadInfluenciaBurland(e, r.B);
    // Burland and Burbridge measure the influence depth and the
    // compressible thickness from the foundation level.
    r.Hs = H - e.D;
    const double h = r.Hs / r.zI;
    r.fl = r.Hs < r.zI ? h * (2 - h) : 1;
    const double rel = r.L / r.B;
    r.fs = std::pow(1.25 * rel / (rel + 0.25), 2);
    const double ancho = std::min(r.zI, r.Hs);
    const auto t = TramosBajoZapata(e, ancho);
    double suma = 0;
    for (int j = 0; j < n; ++j) {
      const double tramo = t[static_cast<size_t>(j)];
      if (!(tramo > 0)) continue;
      const double N = e.e[static_cast<size_t>(j)].spt;
      if (N < kSptFlojo) r.spt_bajos.push_back(j);
      // A fine sand below the water table reads its counts high: N' = 15 +
      // (N − 15)/2 above 15 blows (Terzaghi and Peck's correction).
      double sumergido = 0;
      if (e.freatico) {
        const double base = std::min(prof[static_cast<size_t>(j)], e.D + ancho);
        sumergido = std::max(0.0, base - std::max(base - tramo, e.nivel_freatico));
      }
      const double Nsum = N > 15 ? 15 + (N - 15) / 2 : N;
      suma += N * (tramo - sumergido) + Nsum * sumergido;
    }
    r.Nmedio = suma / ancho;
    r.Ic = 1.71 / std::pow(r.Nmedio, 1.4);
    r.s = r.Ic * std::pow(r.B, 0.7) * r.fs * r.fl * r.q;
    return r;
  }

  const double b = r.B / 2, l = r.L / 2;
  const int j0 = EstratoDeApoyo(e);
  r.zI = ProfundidadInfluenciaElastica(e, r.q, b, l);

  // Steinbrenner's corner solution for each stratum between the foundation
  // level and the influence depth, with the stratum's own E and nu: the
  // settlement of a layered ground is the sum of each layer's share, and a
  // soft layer under a stiff crust settles as soft. Depths from the
  // foundation level, where the load acts.
  double s = 0;
  for (int j = j0; j < n; ++j) {
    const EstratoAsiento& est = e.e[static_cast<size_t>(j)];
    const double techo = std::max(j == 0 ? 0.0 : prof[static_cast<size_t>(j - 1)], e.D) - e.D;
    const double fondo = std::min(prof[static_cast<size_t>(j)], r.zI) - e.D;
    if (!(fondo > techo)) continue;
    s += 4 * b * r.q / est.E *
         (FactorSteinbrenner(b, l, fondo, est.nu) - FactorSteinbrenner(b, l, techo, est.nu));
  }
  r.s = s * 1000;
  return r;
}

double AlfaRoca(double qu) {
  // E = 10^((RMR - 10)/40) sqrt(qu/100 MPa) GPa: the square root itself,
  // not its value at each strength band's upper edge, which let E jump at
  // every edge; a rock of 100 MPa or more takes the full modulus.
  if (!(qu > 0)) return 0;
  return std::min(1.0, std::sqrt(qu / kQuRocaPlena));
}

std::optional<double> ModuloRoca(double rmr, double qu) {
  // A rock with no strength has no modulus to propose.
  if (!(qu > 0)) return std::nullopt;
  const double E = std::pow(10.0, (rmr - 10) / 40) * AlfaRoca(qu) * 1e6;
  if (!std::isfinite(E) || std::abs(E) > 1e300) return std::nullopt;
  return Redondea(E, 0);
}

}  // namespace zv::asiento
