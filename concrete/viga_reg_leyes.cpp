#include "concrete/viga_reg_leyes.h"

#include <algorithm>
#include <cmath>

#include "core/ley_vano_simple.h"
#include "core/vano_isostatico.h"

namespace zv {

namespace {

// A distributed load typed as 0 still gives the law a shape.
constexpr double kVigaRegCargaMinima = 1e-8;

double VigaRegCarga(double q) { return q == 0 ? kVigaRegCargaMinima : q; }

// Adds the stations j0..j1 of the segment [x0, x0 + largo] with law M(x).
template <class Ley>
void VigaRegSegmento(LeyMomentosViga& r, int j0, int j1, double x0, double largo, Ley M) {
  const int n = j1 - j0;
  for (int k = 0; k <= n; ++k) {
    const double x = x0 + largo * k / n;
    const double m = M(x);
    r.estaciones.push_back({j0 + k, x, m});
    r.MomIsoViga[j0 + k] = m;
  }
}

}  // namespace

MomentosRedistribuidos Redistribuye(double MomIzq, double MomDer, double MomVano, double deltaIzq,
                                    double deltaDer, double L,
                                    const std::vector<std::pair<double, double>>& ley) {
  if (deltaIzq == 0 && deltaDer == 0) return {MomIzq, MomDer, MomVano};
  const double restoIzq = 1 - deltaIzq, restoDer = 1 - deltaDer;
  // The frame's moments are hogging negative.
  return {restoIzq * MomIzq, restoDer * MomDer,
          MomVano + MomentoMaximoLey(L, ley, -restoIzq * MomIzq, -restoDer * MomDer) -
              MomentoMaximoLey(L, ley, -MomIzq, -MomDer)};
}

ReaccionesVigaReg ReaccionesIsostaticas(const CargasVigaReg& c) {
  const double L = c.L, a = c.a, b = c.b;
  if (!(L > 0)) return {};
  const double q1 = VigaRegCarga(c.q1), q2 = VigaRegCarga(c.q2), q3 = VigaRegCarga(c.q3);
  if (c.patron == 1) return {q1 * L / 2, q1 * L / 2};
  // Moments about the right end of each block and point load.
  double total = 0, momento = 0;
  const auto bloque = [&](double q, double x0, double x1) {
    if (!(x1 > x0)) return;
    total += q * (x1 - x0);
    momento += q * (x1 - x0) * (L - (x0 + x1) / 2);
  };
  const auto puntual = [&](double P, double x) {
    total += P;
    momento += P * (L - x);
  };
  if (c.patron == 2) {
    bloque(q1, 0, a);
    puntual(c.P1, a);
    bloque(q2, a, L);
  } else {
    bloque(q1, 0, a);
    puntual(c.P1, a);
    bloque(q2, a, a + b);
    puntual(c.P2, a + b);
    bloque(q3, a + b, L);
  }
  const double izq = momento / L;
  return {izq, total - izq};
}

ReaccionesVigaReg CortantesConMomentos(const CargasVigaReg& c, double ML, double MR) {
  const ReaccionesVigaReg r = ReaccionesIsostaticas(c);
  const double dM = c.L > 0 ? (MR - ML) / c.L : 0.0;
  return {r.izq + dM, r.der - dM};
}

LeyMomentosViga LeyMomentosVigaReg(const CargasVigaReg& c) {
  LeyMomentosViga r;
  const double L = c.L, a = c.a, b = c.b;
  if (c.patron == 1) {
    const double q = VigaRegCarga(c.q1);
    if (L > 0) VigaRegSegmento(r, 0, 300, 0, L, [&](double x) { return q * x * (L - x) / 2; });
    r.MomIsoMax = q * L * L / 8;
    r.carga_izq = r.carga_der = q;
    return r;
  }
  const ReaccionesVigaReg R = ReaccionesIsostaticas(c);
  const double VL = R.izq, VR = R.der;
  const double q1 = VigaRegCarga(c.q1), q2 = VigaRegCarga(c.q2);
  const auto tramo1 = [&](double x) { return VL * x - q1 * x * x / 2; };
  const auto tramo2 = [&](double x) {
    return VL * x - q1 * a * (x - a / 2) - c.P1 * (x - a) - q2 * (x - a) * (x - a) / 2;
  };
  if (c.patron == 2) {
    if (a > 0) VigaRegSegmento(r, 0, 150, 0, a, tramo1);
    if (a < L) VigaRegSegmento(r, 150, 300, a, L - a, tramo2);
    r.carga_izq = q1;
    r.carga_der = q2;
  } else {
    const double q3 = VigaRegCarga(c.q3);
    if (a > 0) VigaRegSegmento(r, 0, 100, 0, a, tramo1);
    if (b > 0) VigaRegSegmento(r, 100, 200, a, b, tramo2);
    // The last segment from the right end.
    if (a + b < L)
      VigaRegSegmento(r, 200, 300, a + b, L - a - b, [&](double x) {
        const double u = L - x;
        return VR * u - q3 * u * u / 2;
      });
    r.carga_izq = q1;
    r.carga_der = q3;
  }
  for (const EstacionViga& e : r.estaciones) r.MomIsoMax = std::max(r.MomIsoMax, e.M);
  return r;
}

CortantesVigaReg CortantesExtremos(const CargasVigaReg& c, double VL, double VR, double cL,
                                   double cR, double d) {
  const double L = c.L, a = c.a, b = c.b;
  const double q1 = VigaRegCarga(c.q1), q2 = VigaRegCarga(c.q2), q3 = VigaRegCarga(c.q3);
  std::vector<TramoCargaVano> tramos;
  std::vector<std::pair<double, double>> puntos;
  switch (c.patron) {
    case 1:
      tramos = {{0.0, L, q1}};
      break;
    case 2:
      tramos = {{0.0, a, q1}, {a, L, q2}};
      puntos = {{a, c.P1}};
      break;
    default:
      tramos = {{0.0, a, q1}, {a, a + b, q2}, {a + b, L, q3}};
      puntos = {{a, c.P1}, {a + b, c.P2}};
      break;
  }
  // Each stretch only as far as it reaches: the end one's load over the
  // whole half column read a short heavy one where a lighter one stands,
  // a short middle one's taken on to d past its end.
  const auto carga = [&](double s, bool izquierda) {
    return CargaHastaSeccion(L, tramos, puntos, s, izquierda);
  };
  CortantesVigaReg v;
  v.cara_izq = VL - carga(cL / 2, true);
  v.cara_der = VR - carga(cR / 2, false);
  v.canto_izq = VL - carga(cL / 2 + d, true);
  v.canto_der = VR - carga(cR / 2 + d, false);
  return v;
}

ValoresVoladizo Voladizo(double l, double q, double P, double c, double d) {
  return {q * l * l / 2 + P * l, P + q * (l - c / 2), P + q * std::max(0.0, l - c / 2 - d)};
}

}  // namespace zv
