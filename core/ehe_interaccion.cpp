#include "core/ehe_interaccion.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <unordered_map>

namespace zv {

namespace {

constexpr double kInterPi = 3.14159265358979323846;
constexpr double kInterEc0 = 0.002;    // peak of the parabola, and pure compression
constexpr double kInterEcu = 0.0035;   // failure strain of the compressed face
constexpr double kInterEsu = -0.010;   // the bars' strain limit in tension
constexpr double kInterEs = kModuloArmaduras;
constexpr double kInterNada = 1e30;    // "no failure": no load
// Strips across the bending direction: the diagram's kinks fall inside
// strips, the error stays far below the results' two decimals.
constexpr int kInterTiras = 400;


// The searches below by the bit patterns of everything they read. The same
// section is rated at the same forces again and again (a chart redrawn on
// every resize, a column's pairs sharing a direction, a window recalculated
// unchanged), and each search walks the pivots a hundred times over 400
// strips. Exact: a hit returns what the search returned, bit for bit.
// One memory per thread, emptied when it grows past a few megabytes.
class MemoriaInteraccion {
 public:
  using Clave = std::vector<std::uint64_t>;
  enum Busqueda : std::uint64_t { kFactor = 1, kMomentoUltimo, kEquilibrio };

  static Clave ClaveDe(Busqueda que, const SeccionInteraccion& s, std::initializer_list<double> mas) {
    Clave k;
    k.reserve(9 + mas.size() + 2 * s.barras.size());
    k.push_back(que);
    k.push_back(static_cast<std::uint64_t>(s.forma));
    for (const double x : {s.ancho, s.canto, s.fcd, s.alfa, s.fyd, s.fyc, s.es}) k.push_back(Bits(x));
    for (const double x : mas) k.push_back(Bits(x));
    for (const BarraInteraccion& b : s.barras) k.push_back(Bits(b.y)), k.push_back(Bits(b.capacidad));
    return k;
  }

  template <class F>
  std::optional<double> Valor(Clave clave, F&& busca) {
    if (auto it = valores_.find(clave); it != valores_.end()) return it->second;
    const std::optional<double> v = busca();
    if (valores_.size() >= kMaximo) valores_.clear();
    valores_.emplace(std::move(clave), v);
    return v;
  }

  static MemoriaInteraccion& DeEsteHilo() {
    thread_local MemoriaInteraccion m;
    return m;
  }

 private:
  static constexpr std::size_t kMaximo = 1u << 14;
  static std::uint64_t Bits(double x) {
    std::uint64_t u;
    std::memcpy(&u, &x, sizeof u);
    return u;
  }
  struct Dispersion {
    std::size_t operator()(const Clave& k) const {
      std::uint64_t h = 1469598103934665603ull;
      for (const std::uint64_t x : k) h = (h ^ x) * 1099511628211ull;
      return static_cast<std::size_t>(h ^ (h >> 29));
    }
  };
  std::unordered_map<Clave, std::optional<double>, Dispersion> valores_;
};

}  // namespace

double TensionParabolaRectangulo(double eps, double fc) {
  if (eps <= 0.0) return 0.0;
  if (eps >= kInterEc0) return fc;
  const double u = 1.0 - eps / kInterEc0;
  return fc * (1.0 - u * u);
}

void DeformacionPivote(double t, double H, double d, double& sup, double& inf) {
  if (t <= 1.0) {
    sup = kInterEsu + (kInterEcu - kInterEsu) * t;
    inf = sup + (kInterEsu - sup) * H / d;
  } else if (t <= 2.0) {
    sup = kInterEcu;
    const double inf_b = kInterEcu + (kInterEsu - kInterEcu) * H / d;
    inf = inf_b * (2.0 - t);
  } else {
    // Pivot C: 2 ‰ at 3/7 of the depth from the compressed face.
    inf = kInterEc0 * (t - 2.0);
    sup = kInterEc0 + 0.75 * (kInterEc0 - inf);
  }
}

EsfuerzosInteraccion EsfuerzosDeformacion(const SeccionInteraccion& s, double eps_sup,
                                          double eps_inf) {
  EsfuerzosInteraccion r;
  const double H = s.canto, R = H / 2.0, dy = H / kInterTiras;
  const double fc = s.alfa * s.fcd;
  const auto eps = [&](double y) { return eps_inf + (eps_sup - eps_inf) * (y + R) / H; };
  for (int k = 0; k < kInterTiras; ++k) {
    const double y = -R + (k + 0.5) * dy;
    const double w = s.forma == FormaInteraccion::Circulo
                         ? 2.0 * std::sqrt(std::max(0.0, R * R - y * y))
                         : s.ancho;
    const double f = TensionParabolaRectangulo(eps(y), fc) * w * dy;
    r.N += f;
    r.M += f * y;
  }
  // Compressed bars stop at fyc where it lies below fyd: b.capacidad is
  // As·fyd, so the bar's force is its capacity times the stress over fyd.
  const double tope = s.fyc > 0.0 && s.fyc < s.fyd ? s.fyc / s.fyd : 1.0;
  const double Es = s.es > 0.0 ? s.es : kInterEs;
  for (const BarraInteraccion& b : s.barras) {
    const double f = b.capacidad * std::clamp(Es * eps(b.y) / s.fyd, -1.0, tope);
    r.N += f;
    r.M += f * b.y;
  }
  return r;
}

namespace {
// The depth the pivots measure to: the lowest bar's, or the whole depth
// with no bars below the centre.
double CantoPivotes(const SeccionInteraccion& s) {
  const double H = s.canto;
  double d = H;
  if (!s.barras.empty()) {
    double ymin = s.barras.front().y;
    for (const BarraInteraccion& b : s.barras) ymin = std::min(ymin, b.y);
    if (H / 2.0 - ymin > 0.0) d = H / 2.0 - ymin;
  }
  return d;
}

// The section's forces at pivot position t (0 pure tension .. 3 pure
// compression).
EsfuerzosInteraccion PuntoPivote(const SeccionInteraccion& s, double t) {
  double sup, inf;
  DeformacionPivote(t, s.canto, CantoPivotes(s), sup, inf);
  return EsfuerzosDeformacion(s, sup, inf);
}
}  // namespace

namespace {
double BuscaFactorCarga(const SeccionInteraccion& s, double N, double M) {
  const double norma = N * N + M * M;
  if (!(norma > 0.0) || !(s.canto > 0.0) || !(s.fcd > 0.0) || !(s.fyd > 0.0)) return kInterNada;
  // The boundary as one closed loop, u in [0, 6]: the pivots with the face
  // at +canto/2 compressed from pure tension (0) to pure compression (3),
  // then the same pivots with the other face compressed back to pure
  // tension (6), the section's mirror with its moment turned. Seen from the
  // origin the loop turns once, clockwise: the load's ray is met where the
  // cross product first falls from positive to not positive. With bars
  // other than symmetric (a ring of an odd number of bars, faces of
  // different steel) the plastic centre leaves the section's centre, and a
  // ray of either sign may meet either half.
  SeccionInteraccion espejo = s;
  for (BarraInteraccion& b : espejo.barras) b.y = -b.y;
  const auto punto = [&](double u) {
    if (u <= 3.0) return PuntoPivote(s, u);
    EsfuerzosInteraccion p = PuntoPivote(espejo, 6.0 - u);
    p.M = -p.M;
    return p;
  };
  const auto en_origen = [](const EsfuerzosInteraccion& p) { return p.N == 0.0 && p.M == 0.0; };
  // A section without steel has no strength in tension: the boundary
  // stays at the origin until the concrete takes compression, and a ray
  // into tension is met there at once.
  if (N < 0.0 && en_origen(punto(0.0))) return 0.0;
  const auto cruce = [&](const EsfuerzosInteraccion& p) {
    if (en_origen(p)) return N > 0.0 ? 1.0 : -1.0;
    return N * p.M - M * p.N;
  };
  constexpr int kPasos = 24;
  double lo = 0.0, hi = 6.0;
  double antes = cruce(punto(0.0));
  for (int k = 1; k <= kPasos; ++k) {
    const double u = 6.0 * k / kPasos;
    const double ahora = cruce(punto(u));
    if (antes > 0.0 && ahora <= 0.0) {
      lo = 6.0 * (k - 1) / kPasos, hi = u;
      break;
    }
    antes = ahora;
  }
  for (int i = 0; i < 60 && hi - lo > 1e-12; ++i) {
    const double m = (lo + hi) / 2.0;
    (cruce(punto(m)) > 0.0 ? lo : hi) = m;
  }
  const EsfuerzosInteraccion p = punto((lo + hi) / 2.0);
  return (N * p.N + M * p.M) / norma;
}

std::optional<double> BuscaMomentoUltimo(const SeccionInteraccion& s, double N) {
  if (!(s.canto > 0.0) || !(s.fcd > 0.0) || !(s.fyd > 0.0) || !std::isfinite(N)) return std::nullopt;
  const auto punto = [&](double t) { return PuntoPivote(s, t); };
  // The axial force grows along the pivots from pure tension (t = 0) to
  // pure compression (t = 3): the boundary point of that N by bisection.
  double lo = 0.0, hi = 3.0;
  if (N < punto(lo).N || N > punto(hi).N) return std::nullopt;
  for (int i = 0; i < 60 && hi - lo > 1e-12; ++i) {
    const double m = (lo + hi) / 2.0;
    (punto(m).N < N ? lo : hi) = m;
  }
  return std::max(0.0, punto((lo + hi) / 2.0).M);
}

std::optional<double> BuscaEquilibrio(const SeccionInteraccion& s) {
  if (!(s.canto > 0.0) || !(s.fcd > 0.0) || !(s.fyd > 0.0)) return std::nullopt;
  // The moment rises along the pivots to the balance point and falls
  // beyond it: the largest of a fine sweep, then narrowed on its two
  // neighbours (a golden-section search, the curve being unimodal there).
  constexpr int kPasos = 300;
  int mejor = 0;
  double m_mejor = PuntoPivote(s, 0.0).M;
  for (int k = 1; k <= kPasos; ++k) {
    const double m = PuntoPivote(s, 3.0 * k / kPasos).M;
    if (m > m_mejor) m_mejor = m, mejor = k;
  }
  double lo = 3.0 * std::max(mejor - 1, 0) / kPasos, hi = 3.0 * std::min(mejor + 1, kPasos) / kPasos;
  for (int i = 0; i < 80 && hi - lo > 1e-12; ++i) {
    const double a = lo + (hi - lo) * 0.381966, b = hi - (hi - lo) * 0.381966;
    if (PuntoPivote(s, a).M < PuntoPivote(s, b).M)
      lo = a;
    else
      hi = b;
  }
  return PuntoPivote(s, (lo + hi) / 2.0).N;
}

}  // namespace

double FactorCargaInteraccion(const SeccionInteraccion& s, double N, double M) {
  auto& m = MemoriaInteraccion::DeEsteHilo();
  return *m.Valor(MemoriaInteraccion::ClaveDe(MemoriaInteraccion::kFactor, s, {N, M}),
                  [&] { return std::optional<double>(BuscaFactorCarga(s, N, M)); });
}

std::optional<double> MomentoUltimoConAxil(const SeccionInteraccion& s, double N) {
  auto& m = MemoriaInteraccion::DeEsteHilo();
  return m.Valor(MemoriaInteraccion::ClaveDe(MemoriaInteraccion::kMomentoUltimo, s, {N}),
                 [&] { return BuscaMomentoUltimo(s, N); });
}

std::optional<double> AxilEquilibrio(const SeccionInteraccion& s) {
  auto& m = MemoriaInteraccion::DeEsteHilo();
  return m.Valor(MemoriaInteraccion::ClaveDe(MemoriaInteraccion::kEquilibrio, s, {}),
                 [&] { return BuscaEquilibrio(s); });
}

namespace {
SeccionInteraccion SeccionSinBarras(FormaInteraccion forma, double ancho, double canto,
                                    double fcd, double alfa, double fyd) {
  SeccionInteraccion s;
  s.forma = forma;
  s.ancho = ancho;
  s.canto = canto;
  s.fcd = fcd;
  s.alfa = alfa;
  s.fyd = fyd;
  return s;
}
}  // namespace

SeccionInteraccion SeccionRectangularCaras(double ancho, double canto, double recub, double fcd,
                                           double alfa, double fyd, double capacidad_cara) {
  SeccionInteraccion s =
      SeccionSinBarras(FormaInteraccion::Rectangulo, ancho, canto, fcd, alfa, fyd);
  s.barras = {{canto / 2.0 - recub, capacidad_cara}, {recub - canto / 2.0, capacidad_cara}};
  return s;
}

double FactorCargaRectangularCaras(double ancho, double canto, double recub, double fcd,
                                   double alfa, double fyd, double capacidad_cara, double N,
                                   double M) {
  const double g = FactorCargaInteraccion(
      SeccionRectangularCaras(ancho, canto, recub, fcd, alfa, fyd, capacidad_cara), N,
      std::fabs(M));
  return g > 4.0 ? 4.01 : g;
}

SeccionInteraccion SeccionCircularBarras(double D, double fcd, double alfa, double fyd, int n,
                                         double capacidad, double r, double giro) {
  SeccionInteraccion s = SeccionSinBarras(FormaInteraccion::Circulo, 0.0, D, fcd, alfa, fyd);
  for (int k = 0; k < n; ++k)
    s.barras.push_back({r * std::cos(giro + 2.0 * kInterPi * k / n), capacidad});
  return s;
}

double FactorCargaCircular(double D, double fcd, double alfa, double fyd, int n,
                           double capacidad_total, double r, double N, double M, double fyc,
                           double es) {
  if (n <= 0) {
    SeccionInteraccion s = SeccionCircularBarras(D, fcd, alfa, fyd, 0, 0, r, 0);
    s.es = es;
    return FactorCargaInteraccion(s, N, M);
  }
  // A ring of n bars repeats every 2 pi/n and is symmetric about each bar:
  // the turns from a bar on the axis to the midpoint between two bars cover
  // every orientation.
  constexpr int kGiros = 12;
  double g = kInterNada;
  for (int j = 0; j <= kGiros; ++j) {
    const double giro = kInterPi / n * j / kGiros;
    SeccionInteraccion s =
        SeccionCircularBarras(D, fcd, alfa, fyd, n, capacidad_total / n, r, giro);
    s.fyc = fyc;
    s.es = es;
    g = std::min(g, FactorCargaInteraccion(s, N, M));
  }
  return g;
}

}  // namespace zv
