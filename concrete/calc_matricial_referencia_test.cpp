// The frame solver against a dense double-precision solve written here from
// the textbook element (local stiffness turned by the rotation matrix,
// partitioned system with partial pivoting, section forces by free-body
// equilibrium), on random frames; and on degenerate or invalid models.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>

#include "concrete/calc_matricial.h"
#include "concrete/matricial_prueba.h"
#include "concrete/viga_prueba.h"
#include "core/app_error.h"
#include "core/interaccion_recorder.h"

namespace zv {
namespace {

using prueba::BarraPortico;
using prueba::kLibre;
using prueba::NudoPortico;

using RefMatriz = std::vector<std::vector<double>>;

struct RefResultados {
  std::vector<double> d;                             // 3 per node
  std::vector<std::array<std::array<double, 3>, 11>> secciones;  // per bar
  std::vector<double> desequilibradas;              // 3 per node
};

// The loads are modelled as the solver models them: the vertical load of a
// bar is split between its end nodes as for a beam loaded across its axis,
// and only the end moments carry the cosine; nothing goes along the bar.
// That is exact for a full-length uniform load and for horizontal bars;
// for a point or partial load on an inclined bar it is the solver's own
// approximation (about 11 % off in N for a 45° bar with a point load at
// L/4), which this reference must share to be comparable.
struct RefCarga {
  double F;       // vertical force (y up)
  double t0, t1;  // its extent along the bar: a point when t0 == t1
};

// Fixed-end reactions and moments of a beam under a point load P at p:
// Ri = P e²(3p + e)/L³, Rj = P p²(p + 3e)/L³, Mi = P p e²/L², Mj = P p² e/L²
// (e = L - p). A uniform load is the integral of these over its extent,
// taken exactly by two-point Gauss (cubic in p).
std::array<double, 4> RefEmpotramiento(double P, double p, double L) {
  const double e = L - p;
  return {P * e * e * (3 * p + e) / (L * L * L), P * p * p * (p + 3 * e) / (L * L * L),
          P * p * e * e / (L * L), P * p * p * e / (L * L)};
}

std::array<double, 4> RefEmpotramientoCarga(const RefCarga& c, double L) {
  if (c.t0 == c.t1) return RefEmpotramiento(c.F, c.t0, L);
  const double mitad = (c.t1 - c.t0) / 2, centro = (c.t0 + c.t1) / 2, g = 1 / std::sqrt(3.0);
  const auto a = RefEmpotramiento(c.F / 2, centro - g * mitad, L);
  const auto b = RefEmpotramiento(c.F / 2, centro + g * mitad, L);
  return {a[0] + b[0], a[1] + b[1], a[2] + b[2], a[3] + b[3]};
}

RefResultados RefResuelve(const ModeloMatricial& m) {
  const int NN = m.NN(), n = 3 * NN;
  RefMatriz K(n, std::vector<double>(n, 0.0));
  std::vector<double> F(n, 0.0);
  for (int i = 0; i < NN; ++i) {
    F[3 * i] = m.cargas_nudos[i][0];
    F[3 * i + 1] = -m.cargas_nudos[i][1];
    F[3 * i + 2] = -m.cargas_nudos[i][2];
  }
  struct Barra {
    int i, j;
    double L, c, s;
    double Ke[6][6];
    double feq[6];
    std::vector<RefCarga> cargas;
  };
  std::vector<Barra> barras;
  std::vector<bool> tocado(NN, false);
  for (int e = 0; e < m.NB(); ++e) {
    if (!m.BarraActiva(e)) {
      barras.push_back({-1, -1, 0, 0, 0, {}, {}, {}});
      continue;
    }
    Barra b{};
    b.i = static_cast<int>(m.barras[e][0]) - 1;
    b.j = static_cast<int>(m.barras[e][1]) - 1;
    tocado[b.i] = tocado[b.j] = true;
    const auto& mat = m.materiales[static_cast<int>(m.barras[e][2]) - 1];
    const double dx = double(m.nudos[b.j][0]) - m.nudos[b.i][0];
    const double dy = double(m.nudos[b.j][1]) - m.nudos[b.i][1];
    b.L = std::hypot(dx, dy);
    b.c = dx / b.L;
    b.s = dy / b.L;
    const double EA = double(mat[1]) * mat[3] / 1000, EI = double(mat[1]) * mat[4] / 1e7, L = b.L;
    // Local stiffness (u, v, θ at i, then at j) and rotation to global axes.
    const double kl[6][6] = {
        {EA / L, 0, 0, -EA / L, 0, 0},
        {0, 12 * EI / (L * L * L), 6 * EI / (L * L), 0, -12 * EI / (L * L * L), 6 * EI / (L * L)},
        {0, 6 * EI / (L * L), 4 * EI / L, 0, -6 * EI / (L * L), 2 * EI / L},
        {-EA / L, 0, 0, EA / L, 0, 0},
        {0, -12 * EI / (L * L * L), -6 * EI / (L * L), 0, 12 * EI / (L * L * L), -6 * EI / (L * L)},
        {0, 6 * EI / (L * L), 2 * EI / L, 0, -6 * EI / (L * L), 4 * EI / L}};
    double T[6][6] = {};
    for (int k : {0, 3}) {
      T[k][k] = b.c, T[k][k + 1] = b.s;
      T[k + 1][k] = -b.s, T[k + 1][k + 1] = b.c;
      T[k + 2][k + 2] = 1;
    }
    for (int r = 0; r < 6; ++r)
      for (int q = 0; q < 6; ++q) {
        double x = 0;
        for (int a = 0; a < 6; ++a)
          for (int z = 0; z < 6; ++z) x += T[a][r] * kl[a][z] * T[z][q];
        b.Ke[r][q] = x;
      }
    // Loads, y up: q1 over [0, a], P1 at a, q2 over [a, a + b], P2 at a + b,
    // q3 over [a + b, L] (the random frames keep them inside the bar).
    const auto& cb = m.cargas_barras[e];
    const double q1 = -cb[0], a = cb[1], P1 = -cb[2], q2 = -cb[3], bb = cb[4], P2 = -cb[5], q3 = -cb[6];
    if (q1 != 0 && a != 0) b.cargas.push_back({q1 * a, 0, a});
    if (q2 != 0 && bb != 0) b.cargas.push_back({q2 * bb, a, a + bb});
    if (q3 != 0 && L - a - bb > 0.01) b.cargas.push_back({q3 * (L - a - bb), a + bb, L});
    if (P1 != 0) b.cargas.push_back({P1, a, a});
    if (P2 != 0) b.cargas.push_back({P2, a + bb, a + bb});
    for (const auto& c : b.cargas) {
      const auto r = RefEmpotramientoCarga(c, L);
      b.feq[1] += r[0];
      b.feq[4] += r[1];
      b.feq[2] += b.c * r[2];
      b.feq[5] -= b.c * r[3];
    }
    const int g[6] = {3 * b.i, 3 * b.i + 1, 3 * b.i + 2, 3 * b.j, 3 * b.j + 1, 3 * b.j + 2};
    for (int r = 0; r < 6; ++r) {
      F[g[r]] += b.feq[r];
      for (int q = 0; q < 6; ++q) K[g[r]][g[q]] += b.Ke[r][q];
    }
    barras.push_back(b);
  }

  // Partitioned solve: prescribed values (0 = fixed) known, the rest free.
  std::vector<double> d(n, 0.0);
  std::vector<int> libres;
  for (int i = 0; i < NN; ++i)
    for (int k = 0; k < 3; ++k) {
      float v = m.coacciones[i][k];
      if (!tocado[i]) v = 0;
      if (v == kLibre) {
        libres.push_back(3 * i + k);
      } else {
        d[3 * i + k] = k == 0 ? v : -double(v);
      }
    }
  const int nl = static_cast<int>(libres.size());
  RefMatriz A(nl, std::vector<double>(nl + 1, 0.0));
  for (int r = 0; r < nl; ++r) {
    double rhs = F[libres[r]];
    for (int q = 0; q < n; ++q) rhs -= K[libres[r]][q] * d[q];  // free d are still 0
    for (int q = 0; q < nl; ++q) A[r][q] = K[libres[r]][libres[q]];
    A[r][nl] = rhs;
  }
  for (int k = 0; k < nl; ++k) {
    int p = k;
    for (int r = k + 1; r < nl; ++r)
      if (std::fabs(A[r][k]) > std::fabs(A[p][k])) p = r;
    std::swap(A[k], A[p]);
    for (int r = k + 1; r < nl; ++r) {
      const double f = A[r][k] / A[k][k];
      for (int q = k; q <= nl; ++q) A[r][q] -= f * A[k][q];
    }
  }
  for (int k = nl - 1; k >= 0; --k) {
    double x = A[k][nl];
    for (int q = k + 1; q < nl; ++q) x -= A[k][q] * d[libres[q]];
    d[libres[k]] = x / A[k][k];
  }

  RefResultados ref;
  ref.d = d;
  ref.desequilibradas = F;
  for (int r = 0; r < n; ++r)
    for (int q = 0; q < n; ++q) ref.desequilibradas[r] -= K[r][q] * d[q];
  ref.secciones.assign(m.NB(), {});
  for (int e = 0; e < m.NB(); ++e) {
    const Barra& b = barras[e];
    if (b.i < 0) continue;
    const int g[6] = {3 * b.i, 3 * b.i + 1, 3 * b.i + 2, 3 * b.j, 3 * b.j + 1, 3 * b.j + 2};
    // Forces node i exerts on the bar: stiffness forces less the
    // equivalent loads.
    double f[3];
    for (int r = 0; r < 3; ++r) {
      f[r] = -b.feq[r];
      for (int q = 0; q < 6; ++q) f[r] += b.Ke[r][q] * d[g[q]];
    }
    const double sigma = b.c >= 0 ? 1 : -1;
    for (int k = 0; k <= 10; ++k) {
      const double x = k * b.L / 10;
      // Free body of the part towards node i, moments about the cut.
      double Fx = f[0], Fy = f[1], M = f[2] - x * b.c * f[1] + x * b.s * f[0];
      for (const auto& c : b.cargas) {
        if (c.t0 == c.t1) {
          if (c.t0 < b.L && x >= c.t0) Fy += c.F, M += (c.t0 - x) * b.c * c.F;
        } else if (x > c.t0) {
          const double hasta = std::min(x, c.t1), parte = c.F * (hasta - c.t0) / (c.t1 - c.t0);
          Fy += parte;
          M += ((c.t0 + hasta) / 2 - x) * b.c * parte;
        }
      }
      // What the part towards node j exerts on it.
      const double Rx = -Fx, Ry = -Fy, Rm = -M;
      ref.secciones[e][k] = {Rx * b.c + Ry * b.s, sigma * (-Rx * b.s + Ry * b.c), sigma * Rm};
    }
  }
  return ref;
}

// Largest magnitude of a kind of result, for its tolerance.
struct RefEscala {
  double d = 0, N = 0, V = 0, M = 0, F = 0;
};

std::mt19937 gMatricialAzar;  // seeded per test

double RefUniforme(double a, double b) { return std::uniform_real_distribution<double>(a, b)(gMatricialAzar); }
int RefEntero(int a, int b) { return std::uniform_int_distribution<int>(a, b)(gMatricialAzar); }
float RefRedondo(double x) { return static_cast<float>(std::round(x * 100) / 100); }

ModeloMatricial RefPorticoAzar() {
  ModeloMatricial m;
  const int NM = RefEntero(1, 3);
  for (int k = 0; k < NM; ++k)
    m.materiales.push_back({1, RefRedondo(RefUniforme(2e5, 3.5e5)), 100, RefRedondo(RefUniforme(1000, 3000)),
                            RefRedondo(RefUniforme(5e4, 5e5))});
  const int NN = RefEntero(2, 7);
  auto carga = [] {
    return RefEntero(0, 1) ? RefRedondo(RefUniforme(-5, 5)) : 0.0f;
  };
  // A tree of bars from node 1, which is fully fixed, so that the frame is
  // stable; other supports and extra bars (some inactive) at random.
  for (int n = 1; n <= NN; ++n) {
    std::array<float, 3> coac = {kLibre, kLibre, kLibre};
    if (n == 1) {
      coac = {0, RefEntero(0, 3) == 0 ? 0.002f : 0.0f, 0};
    } else {
      switch (RefEntero(0, 5)) {
        case 0: coac = {0, 0, kLibre}; break;
        case 1: coac = {kLibre, 0, kLibre}; break;
        case 2: coac = {kLibre, 0.003f, kLibre}; break;
        case 3: coac = {kLibre, kLibre, 0.001f}; break;
        default: break;
      }
    }
    for (;;) {
      const float x = RefRedondo(RefUniforme(0, 8)), y = RefRedondo(RefUniforme(0, 5));
      const int padre = n == 1 ? 0 : RefEntero(1, n - 1);
      if (padre && std::hypot(x - m.nudos[padre - 1][0], y - m.nudos[padre - 1][1]) < 1) continue;
      NudoPortico(m, x, y, coac, {carga(), carga(), carga()});
      if (padre) BarraPortico(m, padre, n, RefEntero(1, NM));
      break;
    }
  }
  while (m.NB() < 6 && RefEntero(0, 2) != 0) {
    const int i = RefEntero(1, NN), j = RefEntero(1, NN);
    if (j <= i) continue;
    if (std::hypot(m.nudos[j - 1][0] - m.nudos[i - 1][0], m.nudos[j - 1][1] - m.nudos[i - 1][1]) < 1)
      break;
    BarraPortico(m, i, j, RefEntero(0, NM));
  }
  for (int e = 0; e < m.NB(); ++e) {
    const auto& a = m.nudos[static_cast<int>(m.barras[e][0]) - 1];
    const auto& b = m.nudos[static_cast<int>(m.barras[e][1]) - 1];
    const double L = std::hypot(b[0] - a[0], b[1] - a[1]);
    const float la = RefRedondo(RefUniforme(0.1, 0.5) * L), lb = RefRedondo(RefUniforme(0.1, 0.4) * L);
    auto q = [] { return RefEntero(0, 2) ? RefRedondo(RefUniforme(-1, 4)) : 0.0f; };
    m.cargas_barras[e] = {q(), la, q(), q(), lb, q(), q()};
  }
  return m;
}

TEST(CalcMatricialReferencia, RandomFramesAgreeWithADenseDoubleSolve) {
  gMatricialAzar.seed(20261213);
  for (int caso = 0; caso < 300; ++caso) {
    SCOPED_TRACE("caso " + std::to_string(caso));
    const ModeloMatricial m = RefPorticoAzar();
    ResultadosMatricial r;
    ASSERT_EQ(CalculaMatricial(m, r), SalidaMatricial::Resuelto);
    const RefResultados ref = RefResuelve(m);
    RefEscala esc;
    for (double v : ref.d) esc.d = std::max(esc.d, std::fabs(v));
    for (double v : ref.desequilibradas) esc.F = std::max(esc.F, std::fabs(v));
    for (const auto& b : ref.secciones)
      for (const auto& s : b) {
        esc.N = std::max(esc.N, std::fabs(s[0]));
        esc.V = std::max(esc.V, std::fabs(s[1]));
        esc.M = std::max(esc.M, std::fabs(s[2]));
      }
    // Single precision without pivoting: 1e-3 of the largest of each kind.
    const double tol = 1e-3;
    for (int i = 0; i < m.NN(); ++i)
      for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(r.desplazamientos[i][k], ref.d[3 * i + k], tol * esc.d) << i << "," << k;
        EXPECT_NEAR(r.desequilibradas[i][k], ref.desequilibradas[3 * i + k], tol * esc.F) << i << "," << k;
      }
    for (int e = 0; e < m.NB(); ++e)
      for (int s = 0; s < 11; ++s) {
        EXPECT_NEAR(r.esfuerzos[e][s][0], ref.secciones[e][s][0], tol * esc.N + 1e-6) << e << "," << s;
        EXPECT_NEAR(r.esfuerzos[e][s][1], ref.secciones[e][s][1], tol * esc.V + 1e-6) << e << "," << s;
        EXPECT_NEAR(r.esfuerzos[e][s][2], ref.secciones[e][s][2], tol * esc.M + 1e-6) << e << "," << s;
      }
    if (HasFailure()) break;
  }
}

bool RefTodoFinito(const ResultadosMatricial& r) {
  for (const auto& f : r.desplazamientos)
    for (float v : f)
      if (!std::isfinite(v)) return false;
  for (const auto& f : r.desequilibradas)
    for (float v : f)
      if (!std::isfinite(v)) return false;
  for (const auto& b : r.esfuerzos)
    for (const auto& s : b)
      for (float v : s)
        if (!std::isfinite(v)) return false;
  return true;
}

TEST(CalcMatricialReferencia, DegenerateModelsNeverGiveNaNOrInf) {
  // Hand-picked: no stiffness, a stiffness or a length past the float
  // range, a prescribed displacement that the penalty pushes past it.
  struct Caso {
    const char* que;
    std::array<float, 5> material;
    float x2;
    float coac_y2;
    SalidaMatricial salida;
  };
  const Caso casos[] = {
      {"E = 0", {1, 0, 100, 2000, 66667}, 4, 0, SalidaMatricial::Singular},
      {"I = 0", {1, 300000, 100, 2000, 0}, 4, 0, SalidaMatricial::Singular},
      {"E·A beyond float", {1, 1e38f, 100, 1e5f, 66667}, 4, 0, SalidaMatricial::Desbordamiento},
      {"L beyond float", {1, 300000, 100, 2000, 66667}, 3e38f, 0, SalidaMatricial::Desbordamiento},
      {"prescribed 1e30 m", {1, 300000, 100, 2000, 66667}, 4, 1e30f, SalidaMatricial::Desbordamiento},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    ModeloMatricial m;
    m.materiales = {c.material};
    NudoPortico(m, c.x2 > 1e30f ? -3e38f : 0, 0, {0, 0, kLibre}, {0, 1, 0});
    NudoPortico(m, c.x2, 0, {kLibre, c.coac_y2, kLibre}, {0, 1, 0});
    BarraPortico(m, 1, 2, 1, {1, 2, 1, 0, 0, 0, 1});
    ResultadosMatricial r;
    EXPECT_EQ(CalculaMatricial(m, r), c.salida);
    EXPECT_TRUE(r.desplazamientos.empty());
  }

  // Random models with values anywhere from 1e-30 to 1e30: whatever the
  // outcome, a result is finite and a failure leaves none.
  gMatricialAzar.seed(7);
  auto salvaje = [] {
    const double mag = std::pow(10.0, RefUniforme(-30, 30));
    return static_cast<float>(RefEntero(0, 3) == 0 ? 0.0 : (RefEntero(0, 1) ? mag : -mag));
  };
  int resueltos = 0, fallidos = 0;
  for (int caso = 0; caso < 400; ++caso) {
    ModeloMatricial m = RefPorticoAzar();
    for (auto& mat : m.materiales) mat = {1, salvaje(), 100, salvaje(), salvaje()};
    for (auto& n : m.nudos) n = {salvaje(), salvaje()};
    for (auto& c : m.cargas_nudos) c = {salvaje(), salvaje(), salvaje()};
    for (auto& c : m.coacciones)
      for (float& v : c)
        if (v != kLibre && v != 0) v = salvaje();
    ResultadosMatricial r;
    try {
      const SalidaMatricial s = CalculaMatricial(m, r);
      if (s == SalidaMatricial::Resuelto) {
        ++resueltos;
        EXPECT_TRUE(RefTodoFinito(r)) << caso;
      } else {
        ++fallidos;
        EXPECT_TRUE(r.desplazamientos.empty() && r.esfuerzos.empty()) << caso;
      }
    } catch (const AppError& e) {
      EXPECT_EQ(e.source(), kFuenteMatricial);  // coinciding nodes (0, 0)
    }
  }
  EXPECT_GT(resueltos, 0);
  EXPECT_GT(fallidos, 0);
}

TEST(CalcMatricialReferencia, InvalidModelsAreRefusedBeforeAnyArithmetic) {
  const auto base = [] {
    ModeloMatricial m;
    m.materiales = {prueba::kMaterialPortico};
    NudoPortico(m, 0, 0, {0, 0, 0});
    NudoPortico(m, 4, 0);
    NudoPortico(m, 8, 0, {0, 0, 0});
    BarraPortico(m, 1, 2);
    BarraPortico(m, 2, 3);
    return m;
  };
  struct Caso {
    const char* que;
    void (*cambia)(ModeloMatricial&);
    int error;
  };
  const Caso casos[] = {
      {"8 materials", [](ModeloMatricial& m) { m.materiales.resize(8, prueba::kMaterialPortico); }, err::Subscript},
      {"material 8", [](ModeloMatricial& m) { m.barras[1][2] = 8; }, err::Subscript},
      {"material -1", [](ModeloMatricial& m) { m.barras[1][2] = -1; }, err::Subscript},
      {"node 0", [](ModeloMatricial& m) { m.barras[0][0] = 0; }, err::Subscript},
      {"node NN + 1", [](ModeloMatricial& m) { m.barras[1][1] = 4; }, err::Subscript},
      {"node j below node i", [](ModeloMatricial& m) { m.barras[1] = {3, 2, 1}; }, err::Subscript},
      {"node j equal to node i", [](ModeloMatricial& m) { m.barras[1] = {2, 2, 1}; }, err::Subscript},
      {"zero length", [](ModeloMatricial& m) { m.nudos[2] = m.nudos[1]; }, err::DivisionByZero},
      {"NaN coordinate", [](ModeloMatricial& m) { m.nudos[1][1] = std::nanf(""); }, err::Overflow},
      {"infinite load", [](ModeloMatricial& m) { m.cargas_barras[0][0] = INFINITY; }, err::Overflow},
      {"tables of other sizes", [](ModeloMatricial& m) { m.coacciones.pop_back(); }, err::Subscript},
      {"3·NN beyond 32767",
       [](ModeloMatricial& m) {
         for (int n = 4; n <= 11000; ++n) NudoPortico(m, static_cast<float>(n), 0, {0, 0, 0});
       },
       err::Overflow},
      {"band too large",
       [](ModeloMatricial& m) {
         for (int n = 4; n <= 1000; ++n) NudoPortico(m, static_cast<float>(n), 1, {0, 0, 0});
         BarraPortico(m, 1, 1000);
       },
       err::OutOfMemory},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    ModeloMatricial m = base();
    c.cambia(m);
    ResultadosMatricial r;
    try {
      CalculaMatricial(m, r);
      ADD_FAILURE() << "accepted";
    } catch (const AppError& e) {
      EXPECT_EQ(e.number(), c.error);
      EXPECT_EQ(e.source(), kFuenteMatricial);
    }
  }
  // An inactive bar is never read: its nodes may be anything.
  ModeloMatricial m = base();
  BarraPortico(m, 9, 0, 0);
  ResultadosMatricial r;
  EXPECT_EQ(CalculaMatricial(m, r), SalidaMatricial::Resuelto);
}

TEST(CalcMatricialReferencia, CallerToldOnceWhyThereAreNoResults) {
  prueba::MensajesMarcados marcas;
  GrabadoraInstalada rec;
  EXPECT_TRUE(AvisaSalidaMatricial(SalidaMatricial::Resuelto));
  EXPECT_TRUE(rec->registros().empty());
  EXPECT_FALSE(AvisaSalidaMatricial(SalidaMatricial::Singular));
  EXPECT_FALSE(AvisaSalidaMatricial(SalidaMatricial::Desbordamiento));
  ASSERT_EQ(rec->registros().size(), 2u);
  EXPECT_EQ(rec->registros()[0].texto, "#867");
  EXPECT_EQ(rec->registros()[0].icono, Icono::Critico);
  EXPECT_EQ(rec->registros()[0].titulo, "");  // the program's title
  EXPECT_EQ(rec->registros()[1].texto, "#868");
  EXPECT_EQ(rec->registros()[1].icono, Icono::Critico);
  EXPECT_EQ(rec->registros()[1].titulo, "Calc_matricial");
}

}  // namespace
}  // namespace zv
