#include "concrete/calc_matricial.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/app_error.h"
#include "core/interaccion.h"
#include "core/mensajes.h"
#include "core/numeros.h"

namespace zv {

namespace {

// Above this the band table (3·NN × bw floats) would take memory and time
// no stair or portal needs: 1M entries hold, for example, 340 nodes with a
// full band, against the 21 × 12 of the largest stair.
constexpr long kMatricialMaxBanda = 1L << 20;

// The single-precision constant the classic elimination compares with.
constexpr float kMatricialTolPivote = 1e-9f;
constexpr double kMatricialPenalizacion = 1e11;

// A value leaving the single-precision range anywhere in the solution: the
// whole solve ends with Desbordamiento, never with inf or NaN in a table.
struct MatricialDesborde {};

// Every table store goes through here.
float MatricialSimple(double v) {
  const float f = static_cast<float>(v);
  if (!std::isfinite(f)) throw MatricialDesborde{};
  return f;
}

[[noreturn]] void MatricialRechaza(int numero, const std::string& mensaje,
                                   const std::string& detalle = {}) {
  std::string texto = mensaje;
  if (!detalle.empty()) texto += " " + detalle;
  throw AppError(numero, texto, kFuenteMatricial);
}

// A table value that holds a whole number (node or material): rounded to
// the nearest, halves to even, as the classic conversion does.
int MatricialEntero(float v) {
  if (!(std::fabs(v) < 32767.5f)) return 32768;  // out of every valid range
  return CInt(v);
}

struct MatricialBarra {
  int ni = 0, nj = 0;  // from 1
  bool activa = false;
  float L = 0, c = 0, s = 0, ka = 0, kb = 0;
};

// One load acting inside a bar, as steps 7 and 11 of the method see it.
struct MatricialPieza {
  bool puntual = false;
  double q = 0;   // segment: t/m
  double x1 = 0;  // segment start, or the point
  double l = 0;   // segment length
  double W = 0;   // resultant
  double e = 0;   // distance of the resultant (segment: its centre) to node j
  float Ri = 0, Rj = 0, Mi = 0, Mj = 0;
};

struct MatricialCargasBarra {
  std::vector<MatricialPieza> piezas;
  // Loads lying outside [0, L] go straight to the nearer end node.
  double directa_i = 0, directa_j = 0;
};

// The loads of one active bar (internal sign: y up). Segments and point
// loads follow the classic conditions: a first or second segment counts
// only with a load and a length other than 0, a third only when longer than
// 0.01 m; a point load only when not 0. Whatever lies outside the bar is
// moved to the nearer end node as a vertical force with no moment.
MatricialCargasBarra MatricialCargas(const std::array<float, 7>& cb, const MatricialBarra& b) {
  MatricialCargasBarra out;
  const double L = b.L, c = b.c;
  const double holgura = 1e-6 * L;

  auto segmento = [&](double q, double x1, double l) {
    double inicio = x1, longitud = l;
    if (!(l > 0 && x1 >= -holgura && x1 + l <= L + holgura)) {
      // Partly or wholly outside, or of negative length: the interval
      // between its two ends, split at the bar's ends.
      const double u0 = std::min(x1, x1 + l), u1 = std::max(x1, x1 + l);
      out.directa_i += q * std::max(0.0, std::min(u1, 0.0) - u0);
      out.directa_j += q * std::max(0.0, u1 - std::max(u0, L));
      inicio = std::max(u0, 0.0);
      longitud = std::min(u1, L) - inicio;
      if (!(longitud > 0)) return;
    }
    MatricialPieza p;
    p.q = q;
    p.x1 = inicio;
    p.l = longitud;
    p.W = q * longitud;
    const double g = inicio + longitud / 2, d = L - g, l2 = longitud * longitud, L2 = L * L;
    p.e = d;
    const double f = (l2 + 12 * g * g) / (4 * L2) - (l2 + 4 * g * g) * (2 * g / L) / (4 * L2);
    p.Ri = MatricialSimple(p.W * (1 - f));
    p.Rj = MatricialSimple(p.W * f);
    p.Mi = MatricialSimple(p.W * c * (g * d * d / L2 - l2 * (2 * L - 3 * g) / (12 * L2)));
    p.Mj = MatricialSimple(p.W * c * (d * g * g / L2 - l2 * (3 * g - L) / (12 * L2)));
    out.piezas.push_back(p);
  };
  auto puntual = [&](double P, double x) {
    if (x < 0) {
      out.directa_i += P;
      return;
    }
    if (x > L) {
      out.directa_j += P;
      return;
    }
    MatricialPieza p;
    p.puntual = true;
    p.x1 = x;
    p.W = P;
    const double e = L - x;
    p.e = e;
    p.Ri = MatricialSimple(P * (e / L) * (e / L) * (3 - 2 * e / L));
    p.Rj = MatricialSimple(P * (x / L) * (x / L) * (3 - 2 * x / L));
    p.Mi = MatricialSimple(P * x * e * e * c / (L * L));
    p.Mj = MatricialSimple(P * x * x * e * c / (L * L));
    out.piezas.push_back(p);
  };

  const float q1 = cb[0], a = cb[1], P1 = cb[2], q2 = cb[3], bb = cb[4], P2 = cb[5], q3 = cb[6];
  if (q1 != 0 && a != 0) segmento(q1, 0, a);
  if (q2 != 0 && bb != 0) segmento(q2, a, bb);
  // Compared in single precision, so that 0.01 m left over by the lengths
  // typed is ignored however the subtraction rounds in double.
  const float l3 = b.L - a - bb;
  if (q3 != 0 && l3 > 0.01f) segmento(q3, static_cast<double>(a) + bb, l3);
  if (P1 != 0) puntual(P1, a);
  if (P2 != 0) puntual(P2, static_cast<double>(a) + bb);
  return out;
}

// The band: row r (1 … n), column t (1 … bw) holds the matrix entry
// (r, r + t - 1); only the upper triangle is kept.
class MatricialBanda {
 public:
  MatricialBanda(int n, int bw) : n_(n), bw_(bw), v_(static_cast<std::size_t>(n) * bw, 0.0f) {}
  float& operator()(int r, int t) { return v_[static_cast<std::size_t>(r - 1) * bw_ + (t - 1)]; }
  void Suma(int r, int t, double x) {
    float& e = (*this)(r, t);
    e = MatricialSimple(e + x);
  }
  int n() const { return n_; }
  int bw() const { return bw_; }

 private:
  int n_, bw_;
  std::vector<float> v_;
};

// Steps 2 to 12 of the method on a validated model. Returns false on a
// singular system; raises MatricialDesborde on an overflow.
bool MatricialResuelve(const ModeloMatricial& m, ResultadosMatricial& r) {
  const int NN = m.NN(), NB = m.NB();

  // Sign change to y up and counter-clockwise positive. A restraint keeps
  // the free marker.
  std::vector<std::array<float, 3>> coac = m.coacciones;
  std::vector<std::array<float, 3>> cargas = m.cargas_nudos;
  std::vector<std::array<float, 7>> cb = m.cargas_barras;
  for (auto& c : coac)
    for (int k = 1; k < 3; ++k)
      if (c[k] != kMatricialLibre) c[k] = -c[k];
  for (auto& c : cargas) c[1] = -c[1], c[2] = -c[2];
  for (auto& c : cb)
    for (int k : {0, 2, 3, 5, 6}) c[k] = -c[k];

  // Materials past NM are zero, as in the classic fixed table of seven.
  std::array<std::array<float, 5>, kMatricialMaxMateriales + 1> mat{};
  for (int k = 0; k < m.NM(); ++k) mat[k + 1] = m.materiales[k];

  std::vector<MatricialBarra> barras(NB);
  std::vector<bool> aislado(NN, true);
  int semibanda = 1;
  for (int e = 0; e < NB; ++e) {
    MatricialBarra& b = barras[e];
    b.activa = m.BarraActiva(e);
    if (!b.activa) continue;
    b.ni = MatricialEntero(m.barras[e][0]);
    b.nj = MatricialEntero(m.barras[e][1]);
    aislado[b.ni - 1] = aislado[b.nj - 1] = false;
    semibanda = std::max(semibanda, b.nj - b.ni);
    const auto& pm = mat[MatricialEntero(m.barras[e][2])];
    const double dx = static_cast<double>(m.nudos[b.nj - 1][0]) - m.nudos[b.ni - 1][0];
    const double dy = static_cast<double>(m.nudos[b.nj - 1][1]) - m.nudos[b.ni - 1][1];
    b.L = MatricialSimple(std::sqrt(dx * dx + dy * dy));
    b.c = MatricialSimple(dx / b.L);
    b.s = MatricialSimple(dy / b.L);
    b.ka = MatricialSimple(static_cast<double>(pm[1]) * pm[3] / (1000.0 * b.L));
    b.kb = MatricialSimple(static_cast<double>(pm[1]) * pm[4] / (1e7 * b.L));
  }
  // A node no active bar touches has no stiffness: it is held fully fixed.
  for (int n = 0; n < NN; ++n)
    if (aislado[n]) coac[n] = {0, 0, 0};

  const int neq = 3 * NN;
  const int bw = 3 * (semibanda + 1);
  MatricialBanda K(neq, bw);

  // Element stiffness in global axes, assembled into the band.
  for (const MatricialBarra& b : barras) {
    if (!b.activa) continue;
    const double c = b.c, s = b.s, ka = b.ka, kb = b.kb, L = b.L;
    const double k12L2 = 12 * kb / (L * L), k6L = 6 * kb / L;
    const double K11 = c * c * ka + s * s * k12L2, K22 = s * s * ka + c * c * k12L2;
    const double K12 = s * c * (ka - k12L2), K13 = -s * k6L, K23 = c * k6L;
    const double K33 = 4 * kb, K36 = 2 * kb;
    const double ii[3][3] = {{K11, K12, K13}, {0, K22, K23}, {0, 0, K33}};
    const double jj[3][3] = {{K11, K12, -K13}, {0, K22, -K23}, {0, 0, K33}};
    const double ij[3][3] = {{-K11, -K12, K13}, {-K12, -K22, K23}, {-K13, -K23, K36}};
    const int pi = 3 * (b.ni - 1), pj = 3 * (b.nj - 1);
    for (int f = 1; f <= 3; ++f) {
      for (int t = f; t <= 3; ++t) {
        K.Suma(pi + f, t - f + 1, ii[f - 1][t - 1]);
        K.Suma(pj + f, t - f + 1, jj[f - 1][t - 1]);
      }
      for (int t = 1; t <= 3; ++t) K.Suma(pi + f, (pj - pi) + t - f + 1, ij[f - 1][t - 1]);
    }
  }

  // Equivalent nodal loads of the bar loads: vertical forces split as for a
  // beam loaded across its axis, only the moments carry the cosine.
  std::vector<MatricialCargasBarra> piezas(NB);
  for (int e = 0; e < NB; ++e) {
    const MatricialBarra& b = barras[e];
    if (!b.activa) continue;
    piezas[e] = MatricialCargas(cb[e], b);
    auto& ci = cargas[b.ni - 1];
    auto& cj = cargas[b.nj - 1];
    for (const MatricialPieza& p : piezas[e].piezas) {
      ci[1] = MatricialSimple(static_cast<double>(ci[1]) + p.Ri);
      cj[1] = MatricialSimple(static_cast<double>(cj[1]) + p.Rj);
      ci[2] = MatricialSimple(static_cast<double>(ci[2]) + p.Mi);
      cj[2] = MatricialSimple(static_cast<double>(cj[2]) - p.Mj);
    }
    ci[1] = MatricialSimple(ci[1] + piezas[e].directa_i);
    cj[1] = MatricialSimple(cj[1] + piezas[e].directa_j);
  }

  // Boundary conditions: a fixed degree of freedom has its row and column
  // cleared and a unit diagonal; a prescribed one is held by a penalty.
  std::vector<float> F(neq + 1);
  for (int n = 0; n < NN; ++n)
    for (int k = 0; k < 3; ++k) F[3 * n + k + 1] = cargas[n][k];
  for (int n = 0; n < NN; ++n) {
    for (int k = 0; k < 3; ++k) {
      const int fila = 3 * n + k + 1;
      const float v = coac[n][k];
      if (v == 0) {
        K(fila, 1) = 1;
        F[fila] = 0;
        for (int t = 2; t <= bw; ++t) {
          K(fila, t) = 0;
          if (fila - t + 1 >= 1) K(fila - t + 1, t) = 0;
        }
      } else if (v != kMatricialLibre) {
        K(fila, 1) = MatricialSimple(K(fila, 1) * kMatricialPenalizacion);
        F[fila] = MatricialSimple(static_cast<double>(v) * K(fila, 1));
      }
    }
  }

  // Gaussian elimination on the band, in equation order, no pivoting.
  for (int k = 1; k <= neq; ++k) {
    const float pivote = K(k, 1);
    if (std::fabs(pivote) < kMatricialTolPivote) return false;
    for (int t = 2; t <= bw; ++t) {
      if (K(k, t) == 0) continue;
      const int fila = k + t - 1;
      const float factor = MatricialSimple(static_cast<double>(K(k, t)) / pivote);
      for (int u = t; u <= bw; ++u)
        if (K(k, u) != 0) K.Suma(fila, u - t + 1, -static_cast<double>(factor) * K(k, u));
      K(k, t) = factor;
      F[fila] = MatricialSimple(F[fila] - static_cast<double>(factor) * F[k]);
    }
    F[k] = MatricialSimple(static_cast<double>(F[k]) / pivote);
  }
  for (int k = neq - 1; k >= 1; --k)
    for (int t = 2; t <= bw; ++t)
      if (K(k, t) != 0) F[k] = MatricialSimple(F[k] - static_cast<double>(K(k, t)) * F[k + t - 1]);

  r.ancho_banda = static_cast<std::int16_t>(bw);
  r.extremos_rigidos.assign(NB, {0.0f, 0.0f});
  r.desplazamientos.resize(NN);
  for (int n = 0; n < NN; ++n)
    for (int k = 0; k < 3; ++k) r.desplazamientos[n][k] = F[3 * n + k + 1];
  r.esfuerzos.assign(NB, {});

  // End forces from the displacements, sections, and the bars' resisting
  // forces taken from the nodal loads.
  for (int e = 0; e < NB; ++e) {
    const MatricialBarra& b = barras[e];
    if (!b.activa) continue;
    const auto& di = r.desplazamientos[b.ni - 1];
    const auto& dj = r.desplazamientos[b.nj - 1];
    const double c = b.c, s = b.s, L = b.L, kb = b.kb;
    const double du = static_cast<double>(dj[0]) - di[0], dv = static_cast<double>(dj[1]) - di[1];
    const double delta = c * du + s * dv, w = -s * du + c * dv;
    const float N = MatricialSimple(b.ka * delta);
    const float V = MatricialSimple(12 * kb / (L * L) * w - 6 * kb / L * (di[2] + static_cast<double>(dj[2])));
    const float Mi = MatricialSimple(4 * kb * di[2] + 2 * kb * dj[2] - 6 * kb / L * w);
    const float Mj = MatricialSimple(2 * kb * di[2] + 4 * kb * dj[2] - 6 * kb / L * w);

    // σ keeps the meaning of V and M (sagging, V = -dM/dx) for a bar drawn
    // from right to left.
    const double sigma = c >= 0 ? 1.0 : -1.0;
    for (int k = 0; k < kMatricialSecciones; ++k) {
      const double x = k * L / 10;
      double n_x = N, v_x = sigma * V;
      double m_x = sigma * ((static_cast<double>(Mi) + Mj) * x / L - Mi);
      for (const MatricialPieza& p : piezas[e].piezas) {
        n_x += p.Ri * s;
        v_x += sigma * p.Ri * c;
        m_x += sigma * (p.Mi + (static_cast<double>(p.Mj) - p.Mi) * x / L - p.W * p.e * x * c / L);
        if (p.puntual) {
          // A load at node i (p = 0) lies wholly left of every section, so
          // that it cancels the terms above and leaves the bar unloaded, as
          // it must: it went to the node whole. One at node j reaches none.
          if (p.x1 < L && x >= p.x1) {
            n_x -= p.W * s;
            v_x -= sigma * p.W * c;
            m_x += sigma * p.W * (x - p.x1) * c;
          }
        } else if (x >= p.x1) {
          if (x <= p.x1 + p.l) {
            const double a = x - p.x1;
            n_x -= p.q * a * s;
            v_x -= sigma * p.q * a * c;
            m_x += sigma * p.q * a * a * c / 2;
          } else {
            const double g = p.x1 + p.l / 2;
            n_x -= p.W * s;
            v_x -= sigma * p.W * c;
            m_x += sigma * p.W * (x - g) * c;
          }
        }
      }
      r.esfuerzos[e][k] = {MatricialSimple(n_x), MatricialSimple(v_x), MatricialSimple(m_x)};
    }

    auto& ci = cargas[b.ni - 1];
    auto& cj = cargas[b.nj - 1];
    ci[0] = MatricialSimple(ci[0] + (static_cast<double>(N) * c - V * s));
    ci[1] = MatricialSimple(ci[1] + (static_cast<double>(N) * s + V * c));
    ci[2] = MatricialSimple(static_cast<double>(ci[2]) - Mi);
    cj[0] = MatricialSimple(cj[0] + (-static_cast<double>(N) * c + V * s));
    cj[1] = MatricialSimple(cj[1] + (-static_cast<double>(N) * s - V * c));
    cj[2] = MatricialSimple(static_cast<double>(cj[2]) - Mj);
  }
  r.desequilibradas = std::move(cargas);
  return true;
}

}  // namespace

bool ModeloMatricial::BarraActiva(int barra) const {
  return MatricialEntero(barras[barra][2]) != 0;
}

void ValidaModeloMatricial(const ModeloMatricial& m) {
  const int NN = m.NN(), NB = m.NB();
  if (NN > 32767 || NB > 32767 || static_cast<int>(m.coacciones.size()) != NN ||
      static_cast<int>(m.cargas_nudos.size()) != NN ||
      static_cast<int>(m.cargas_barras.size()) != NB)
    MatricialRechaza(err::Subscript, Msg(1712));
  if (m.NM() > kMatricialMaxMateriales) MatricialRechaza(err::Subscript, Msg(1705));

  auto finitos = [](const auto& tabla) {
    for (const auto& fila : tabla)
      for (float v : fila)
        if (!std::isfinite(v)) return false;
    return true;
  };
  if (!finitos(m.materiales) || !finitos(m.barras) || !finitos(m.nudos) ||
      !finitos(m.coacciones) || !finitos(m.cargas_nudos) || !finitos(m.cargas_barras))
    MatricialRechaza(err::Overflow, Msg(1711));

  int semibanda = 1;
  for (int e = 0; e < NB; ++e) {
    const std::string barra = std::to_string(e + 1);
    const int mat = MatricialEntero(m.barras[e][2]);
    if (mat < 0 || mat > kMatricialMaxMateriales) MatricialRechaza(err::Subscript, Msg(1706), barra);
    if (mat == 0) continue;  // never read: its nodes may be anything
    const int ni = MatricialEntero(m.barras[e][0]), nj = MatricialEntero(m.barras[e][1]);
    if (ni < 1 || ni > NN || nj < 1 || nj > NN) MatricialRechaza(err::Subscript, Msg(1707), barra);
    // The band keeps the upper triangle only: node j must come after node i.
    if (nj <= ni) MatricialRechaza(err::Subscript, Msg(1708), barra);
    if (m.nudos[ni - 1] == m.nudos[nj - 1]) MatricialRechaza(err::DivisionByZero, Msg(1709), barra);
    semibanda = std::max(semibanda, nj - ni);
  }
  const long neq = 3L * NN, bw = 3L * (semibanda + 1);
  if (neq > 32767 || bw > 32767) MatricialRechaza(err::Overflow, Msg(1710));
  if (neq * bw > kMatricialMaxBanda) MatricialRechaza(err::OutOfMemory, Msg(1710));
}

SalidaMatricial CalculaMatricial(const ModeloMatricial& m, ResultadosMatricial& r) {
  ValidaModeloMatricial(m);
  r = ResultadosMatricial{};
  ResultadosMatricial calculo;
  try {
    if (!MatricialResuelve(m, calculo)) return SalidaMatricial::Singular;
  } catch (const MatricialDesborde&) {
    return SalidaMatricial::Desbordamiento;
  }
  r = std::move(calculo);
  return SalidaMatricial::Resuelto;
}

bool AvisaSalidaMatricial(SalidaMatricial s) {
  switch (s) {
    case SalidaMatricial::Resuelto: return true;
    case SalidaMatricial::Singular:
      UI().MsgBox(Msg(867), Botones::Ok, Icono::Critico, "");
      return false;
    case SalidaMatricial::Desbordamiento:
      UI().MsgBox(Msg(868), Botones::Ok, Icono::Critico, "Calc_matricial");
      return false;
  }
  return false;
}

}  // namespace zv
