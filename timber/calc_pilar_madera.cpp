#include "timber/calc_pilar_madera.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "core/madera.h"
#include "timber/base_madera.h"

namespace zv {

namespace {

// Largest magnitude any input may have: far beyond any building.
constexpr double kPilarMaderaMaximo = 1e6;
constexpr double kPilarMaderaPi = 3.14159265358979;
// Slenderness above which the column is not admitted (CTE DB SE-M 6.3.2).
constexpr double kPilarMaderaEsbeltezMax = 170;
// Zero-strength layer d0 of the reduced section (CTE DB SI E.2), m.
constexpr double kPilarMaderaD0 = 0.007;

// Message numbers of the refusals.
constexpr int kRechazoNumeroPilarMadera = 1656;  // a number not valid
constexpr int kRechazoLongitudPilarMadera = 1658;
constexpr int kRechazoSeccionPilarMadera = 1659;
constexpr int kRechazoClasePilarMadera = 176;
constexpr int kRechazoServicioPilarMadera = 1817;
constexpr int kRechazoCargasPilarMadera = 1684;
constexpr int kRechazoTiempoPilarMadera = 1816;
constexpr int kRechazoRangoPilarMadera = 1815;

ResultadoPilarMadera PilarMaderaRechazo(int n) {
  ResultadoPilarMadera r;
  r.rechazo = {n, {}};
  return r;
}

int PilarMaderaValida(const EntradaPilarMadera& e) {
  for (double v : {e.ancho, e.canto, e.longitud, e.beta_x, e.beta_y, e.Nd, e.Md1, e.Md2, e.G, e.Q,
                   e.tiempo_fuego})
    if (!std::isfinite(v) || std::fabs(v) > kPilarMaderaMaximo) return kRechazoNumeroPilarMadera;
  if (e.clase_resistente < 1 || e.clase_resistente > 24) return kRechazoClasePilarMadera;
  if (e.clase_servicio < 1 || e.clase_servicio > 3) return kRechazoServicioPilarMadera;
  if (!(e.ancho > 0) || (!e.circular && !(e.canto > 0))) return kRechazoSeccionPilarMadera;
  if (!(e.longitud > 0)) return kRechazoLongitudPilarMadera;
  if (e.beta_x < 0 || e.beta_y < 0) return kRechazoNumeroPilarMadera;
  // The weighted load factor and the fire combination divide by G + Q.
  if (e.G < 0 || e.Q < 0 || !(e.G + e.Q > 0)) return kRechazoCargasPilarMadera;
  if (e.tiempo_fuego < 0) return kRechazoTiempoPilarMadera;
  if (e.caras_fuego < kCarasFuegoCuatro || e.caras_fuego > kCarasFuegoUna)
    return kRechazoRangoPilarMadera;
  return 0;
}

// Relative slenderness (CTE DB SE-M 6.3.2.1): lambda/pi sqrt(fc0k/E005),
// fc0k in N/mm2 and E005 in kN/mm2.
double PilarMaderaEsbeltezRel(double lambda, double fc0k, double E005) {
  return lambda / kPilarMaderaPi * std::sqrt(fc0k / E005 / 1000.0);
}

bool PilarMaderaFinito(std::initializer_list<double> v) {
  return std::all_of(v.begin(), v.end(), [](double x) { return std::isfinite(x); });
}

}  // namespace

double KcPandeoMadera(double lrel, double bc) {
  if (lrel <= 0.3) return 1.0;
  const double k = 0.5 * (1.0 + bc * (lrel - 0.3) + lrel * lrel);
  return std::min(1.0, 1.0 / (k + std::sqrt(k * k - lrel * lrel)));
}

namespace {

// The load factor S of (S a)^2 + S c = 1, lateral buckling with compression
// (CTE DB SE-M 6.3.3.3) with a = sigma_m/(kcrit f_m), c = sigma_c/(kc,z f_c):
// squared, 1/(a^2 + c) would overstate every passing margin. A pull (c
// below 0) relieves nothing: the clause is written for compression.
double FactorVuelcoPilarMadera(double a, double c) {
  c = std::max(0.0, c);
  return (-c + std::sqrt(c * c + 4.0 * a * a)) / (2.0 * a * a);
}

// The check in the persistent combination `combinacion`: the typed design
// forces are those of the whole load; the permanent-only combination's are
// their share 1.35 G / (1.35 G + 1.5 Q).
ResultadoPilarMadera CalcPilarMaderaCombinacion(const EntradaPilarMadera& e, int combinacion) {
  ResultadoPilarMadera r;
  const ClaseMadera& c = ClaseResistMadera(e.clase_resistente);
  r.nombre_clase = NombreClaseMadera(e.clase_resistente);
  r.Fc0k = c.fc0k;
  r.E005 = c.E005;
  r.VelocidadCarbon = c.carbonizacion;
  r.combinaciones = CombinacionesMadera(e.clase_servicio, e.G, e.Q);
  const CombinacionMadera& comb = r.combinaciones[static_cast<size_t>(combinacion)];
  // kmod of the combination's shortest-duration action (CTE DB SE-M
  // 2.2.3); gamma_M 1.3; N/mm2 to t/m2 by 100.
  r.Kmod = comb.kmod;
  r.ResCompresionDiseno = r.Fc0k * 100.0 * r.Kmod / 1.3;
  r.ResFlexionDiseno = c.fmk * 100.0 * r.Kmod / 1.3;
  r.CoefMayPonderado = r.combinaciones[0].gamma;
  const double parte = comb.gamma / r.CoefMayPonderado;
  const double Nd = e.Nd * parte;

  // Section and each plane's slenderness: x bends by Md1 about the h side.
  const double L = e.longitud;
  r.LuzViga = L;
  double Wx = 0, Wy = 0;
  if (e.circular) {
    const double D = e.ancho;
    r.AreaPilar = kPilarMaderaPi * D * D / 4.0;
    r.InerciaMayor = r.InerciaMenor = kPilarMaderaPi * std::pow(D, 4) / 64.0;
    r.EsbeltezX = L * e.beta_x / (D / 4.0);
    r.EsbeltezY = L * e.beta_y / (D / 4.0);
    Wx = Wy = kPilarMaderaPi * D * D * D / 32.0;
  } else {
    const double b = e.ancho, h = e.canto;
    r.AreaPilar = b * h;
    r.InerciaMayor = h * h * h * b / 12.0;
    r.InerciaMenor = b * b * b * h / 12.0;
    r.EsbeltezX = L * e.beta_x / std::sqrt(h * h / 12.0);
    r.EsbeltezY = L * e.beta_y / std::sqrt(b * b / 12.0);
    Wx = 2.0 * r.InerciaMayor / h;
    Wy = 2.0 * r.InerciaMenor / b;
  }
  // A circle buckles about the plane of its larger buckling length.
  r.Esbeltez = std::max(r.EsbeltezX, r.EsbeltezY);

  // Compression of the section.
  r.AxilResistente = r.ResCompresionDiseno * r.AreaPilar;
  if (Nd != 0.0) r.CoefAxil = r.AxilResistente / Nd;

  // Buckling with bending (CTE DB SE-M 6.3.2): beta_c 0.1 for glued
  // laminated timber, 0.2 for solid.
  const bool laminada = !r.nombre_clase.empty() && r.nombre_clase[0] == 'G';
  r.BetaC = laminada ? 0.1 : 0.2;
  r.EsbeltezRel = PilarMaderaEsbeltezRel(r.Esbeltez, r.Fc0k, r.E005);
  if (r.Esbeltez > kPilarMaderaEsbeltezMax) r.avisos.push_back({kAvisoEsbeltezMadera, {}});
  r.Kc = KcPandeoMadera(r.EsbeltezRel, r.BetaC);
  r.KcX = KcPandeoMadera(PilarMaderaEsbeltezRel(r.EsbeltezX, r.Fc0k, r.E005), r.BetaC);
  r.KcY = KcPandeoMadera(PilarMaderaEsbeltezRel(r.EsbeltezY, r.Fc0k, r.E005), r.BetaC);
  // The section is symmetric: a moment's sign only says which face it
  // compresses, so signed moments must not cancel each other.
  const double M1 = std::fabs(e.Md1) * parte, M2 = std::fabs(e.Md2) * parte;
  const double sc = Nd / r.AreaPilar, sx = M1 / Wx, sy = M2 / Wy;
  r.TensionFlexion = sc + sx + sy;
  // Compression with bending (CTE DB SE-M 6.3.2.3): the compression against
  // each plane's buckling strength, the bending against f_m,d (not against
  // kc f_c,0,d, which exceeds f_m,d where fc0k > fmk), the moment of the
  // other plane by km (0.7 for a rectangle; 1 for a circle, the plain sum
  // bounding its resultant moment from above).
  const double km = e.circular ? 1.0 : 0.7;
  const double fc = r.ResCompresionDiseno, fm = r.ResFlexionDiseno;
  r.SumaX = sc / (r.KcX * fc) + sx / fm + km * sy / fm;
  r.SumaY = sc / (r.KcY * fc) + km * sx / fm + sy / fm;
  const double suma_global = std::max(r.SumaX, r.SumaY);
  if (suma_global != 0.0) r.CoefGlobal = 1.0 / suma_global;
  // A rectangle bent about its strong axis also buckles sideways (CTE DB
  // SE-M 6.3.3.2-3): (sigma_m/(kcrit f_m,d))^2 + sigma_c/(kc,z f_c,0,d) <= 1,
  // kc,z of the plane it moves sideways in, over the whole length (a
  // constant moment, no load on a face). The other plane's moment joins the
  // bending term by km, as in 6.3.2.3. Squared, the load factor S solves
  // S^2 a^2 + S c = 1. The clause stands about the strong axis whatever
  // kcrit is: at kcrit 1 its squared term may still govern where the
  // compression is weak-axis heavy.
  if (!e.circular) {
    const auto vuelco = [&](double lado, double canto, double s_m, double s_otro, double kc) {
      const double k = VuelcoRectangularMadera(e.clase_resistente, lado, canto, L).kcrit;
      if ((!(k < 1.0) && !(canto > lado)) || !(s_m > 0.0)) return;
      const double S = FactorVuelcoPilarMadera((s_m / k + km * s_otro) / fm, sc / (kc * fc));
      if (!r.CoefGlobal || S < *r.CoefGlobal) {
        r.CoefGlobal = S;
        r.KcritVuelco = k;
      }
    };
    vuelco(e.ancho, e.canto, sx, sy, r.KcY);
    vuelco(e.canto, e.ancho, sy, sx, r.KcX);
  }

  // Fire (CTE DB SI E.2): d_ef taken off each face that burns, the axial
  // force of the fire combination with the 20 % fractile strength. The
  // section is what is left, b - n_b d_ef by h - n_h d_ef: its area, both
  // moduli and both slendernesses. Mixing the whole and the four-face
  // section by the share of the perimeter exposed counted wood that burns
  // away (two opposite faces of a 20 x 20 at 60 min leave 0.20 x 0.09, not
  // half-way to 0.09 x 0.09). Where one face of a pair burns, the centroid
  // moves d_ef / 2 away from it and the axial force bends the section by
  // N_fi d_ef / 2. The window does not say which pair burns: an arrangement
  // with two orientations takes the worse.
  r.psi_fi = e.vivienda ? 0.5 : 0.7;
  const double t = e.tiempo_fuego;
  r.k0 = t < 20.0 ? t / 20.0 : 1.0;
  r.d_ef = r.VelocidadCarbon * t / 1000.0 + r.k0 * kPilarMaderaD0;
  r.k_fi = laminada ? 1.15 : 1.25;
  r.eta_fi = (e.G + r.psi_fi * e.Q) / (e.G + e.Q);
  // Nd / gamma is the force of G + Q; times eta_fi that of G + psi Q. The
  // moments of the fire combination follow the same ratio.
  const double fi = r.eta_fi / r.CoefMayPonderado;
  const double N_fi = e.Nd * fi;
  r.ResFlexionFuego = r.k_fi * c.fmk * 100.0;
  struct Orientacion {
    int nb, nh;
  };
  std::vector<Orientacion> orientaciones;
  if (e.circular) {
    orientaciones = {{2, 2}};
  } else {
    switch (e.caras_fuego) {
      case kCarasFuegoTres: orientaciones = {{2, 1}, {1, 2}}; break;
      case kCarasFuegoOpuestas: orientaciones = {{2, 0}, {0, 2}}; break;
      case kCarasFuegoContiguas: orientaciones = {{1, 1}}; break;
      case kCarasFuegoUna: orientaciones = {{1, 0}, {0, 1}}; break;
      default: orientaciones = {{2, 2}}; break;
    }
  }
  bool primera = true;
  for (const Orientacion& o : orientaciones) {
    ResultadoPilarMadera f = r;
    f.consumida = false;
    if (e.circular) {
      f.ancho_fi = f.canto_fi = e.ancho - 2.0 * r.d_ef;
    } else {
      f.ancho_fi = e.ancho - o.nb * r.d_ef;
      f.canto_fi = e.canto - o.nh * r.d_ef;
    }
    // Any size burnt away leaves no section.
    f.consumida = !(f.ancho_fi > 0) || !(f.canto_fi > 0);
    double sx = 0, sy = 0;
    if (!f.consumida) {
      double WxFuego = 0, WyFuego = 0;
      if (e.circular) {
        f.AreaFuego = kPilarMaderaPi * f.ancho_fi * f.ancho_fi / 4.0;
        f.EsbeltezFuego = L * std::max(e.beta_x, e.beta_y) / (f.ancho_fi / 4.0);
        WxFuego = WyFuego = kPilarMaderaPi * std::pow(f.ancho_fi, 3) / 32.0;
      } else {
        f.AreaFuego = f.ancho_fi * f.canto_fi;
        f.EsbeltezFuego = std::max(L * e.beta_x / std::sqrt(f.canto_fi * f.canto_fi / 12.0),
                                   L * e.beta_y / std::sqrt(f.ancho_fi * f.ancho_fi / 12.0));
        WxFuego = f.ancho_fi * f.canto_fi * f.canto_fi / 6.0;
        WyFuego = f.canto_fi * f.ancho_fi * f.ancho_fi / 6.0;
      }
      f.AreaPortante = f.AreaFuego;
      // The shift of one face of a pair, taken where it adds to the typed
      // moment of that plane.
      const double ex = o.nh == 1 ? r.d_ef / 2.0 : 0.0, ey = o.nb == 1 ? r.d_ef / 2.0 : 0.0;
      f.ExcentricidadFuego = std::max(ex, ey);
      f.MomentoExcentricidadFuego = N_fi * f.ExcentricidadFuego;
      f.KcFuego =
          KcPandeoMadera(PilarMaderaEsbeltezRel(f.EsbeltezFuego, r.Fc0k, r.E005), r.BetaC);
      // Fire strengths: the 20 % fractile k_fi f_k with kmod,fi = gamma_M,fi = 1.
      f.ResFuego = f.KcFuego * r.k_fi * r.Fc0k * 100.0;
      f.TensionFuego = N_fi / f.AreaPortante;
      sx = (M1 * fi + N_fi * ex) / WxFuego;
      sy = (M2 * fi + N_fi * ey) / WyFuego;
      f.TensionFlexionFuego = sx + sy;
      // Compression with bending (CTE DB SE-M 6.3.2.3), both expressions:
      // the moment about the other axis counts by km (0.7 for a rectangle;
      // 1 for a circle, the plain sum bounding its resultant moment from
      // above).
      const double compresion = f.ResFuego > 0 ? f.TensionFuego / f.ResFuego : 0.0;
      const double suma = compresion + std::max(sx + km * sy, km * sx + sy) / r.ResFlexionFuego;
      f.CoefFuego.reset();
      if (suma != 0.0) f.CoefFuego = 1.0 / suma;
      // The residual section buckles sideways on its own sizes, as cold
      // (k_fi scales fm,k and E0,05 alike); the compression by the larger
      // slenderness's kc, as above.
      if (!e.circular)
        for (const bool x : {true, false}) {
          const double k =
              VuelcoRectangularMadera(e.clase_resistente, x ? f.ancho_fi : f.canto_fi,
                                      x ? f.canto_fi : f.ancho_fi, L)
                  .kcrit;
          const double s_m = x ? sx : sy, s_otro = x ? sy : sx;
          const double lado = x ? f.ancho_fi : f.canto_fi, canto = x ? f.canto_fi : f.ancho_fi;
          if ((!(k < 1.0) && !(canto > lado)) || !(s_m > 0.0)) continue;
          const double S =
              FactorVuelcoPilarMadera((s_m / k + km * s_otro) / r.ResFlexionFuego, compresion);
          if (!f.CoefFuego || S < *f.CoefFuego) f.CoefFuego = S;
        }
    } else {
      f.CoefFuego = 0.0;
    }
    const auto peor = [](const ResultadoPilarMadera& a, const ResultadoPilarMadera& b) {
      if (a.consumida != b.consumida) return a.consumida;
      return a.CoefFuego.value_or(1e300) < b.CoefFuego.value_or(1e300);
    };
    if (primera || peor(f, r)) {
      r.ancho_fi = f.ancho_fi, r.canto_fi = f.canto_fi;
      r.consumida = f.consumida;
      r.AreaFuego = f.AreaFuego, r.AreaPortante = f.AreaPortante;
      r.EsbeltezFuego = f.EsbeltezFuego, r.KcFuego = f.KcFuego, r.ResFuego = f.ResFuego;
      r.TensionFuego = f.TensionFuego, r.TensionFlexionFuego = f.TensionFlexionFuego;
      r.ExcentricidadFuego = f.ExcentricidadFuego;
      r.MomentoExcentricidadFuego = f.MomentoExcentricidadFuego;
      r.CoefFuego = f.CoefFuego;
    }
    primera = false;
  }
  if (r.consumida) {
    r.avisos.push_back({kAvisoConsumidaMadera, {}});
    r.EsbeltezFuego = 0;
    r.TensionFuego = r.TensionFlexionFuego = 0;
    r.CoefFuego = 0.0;
  } else if (r.EsbeltezFuego > kPilarMaderaEsbeltezMax) {
    r.avisos.push_back({kAvisoEsbeltezFuegoMadera, {}});
  }

  if (r.CoefGlobal && *r.CoefGlobal < 1.0) r.avisos.push_back({kAvisoGlobalMadera, {}});
  if (r.CoefAxil && *r.CoefAxil < 1.0) r.avisos.push_back({kAvisoAxilMadera, {}});
  if (!r.consumida && r.CoefFuego && *r.CoefFuego > 0 && *r.CoefFuego < 1.0)
    r.avisos.push_back({kAvisoFuegoMadera, {}});

  if (!PilarMaderaFinito({r.AreaPilar, r.Esbeltez, r.Kc, r.TensionFlexion, r.AxilResistente,
                          r.CoefAxil.value_or(0.0), r.CoefGlobal.value_or(0.0), r.EsbeltezFuego,
                          r.KcFuego, r.TensionFuego, r.TensionFlexionFuego,
                          r.CoefFuego.value_or(0.0)}))
    return PilarMaderaRechazo(kRechazoNumeroPilarMadera);
  r.calculado = true;
  return r;
}

}  // namespace

int CarasFuegoDePorcentaje(double porcentaje) {
  if (porcentaje > 75.0) return kCarasFuegoCuatro;
  if (porcentaje > 50.0) return kCarasFuegoTres;
  // Of the two arrangements of two faces, the opposite pair leaves less.
  if (porcentaje > 25.0) return kCarasFuegoOpuestas;
  return kCarasFuegoUna;
}

ResultadoPilarMadera CalcPilarMadera(const EntradaPilarMadera& e) {
  if (const int n = PilarMaderaValida(e)) return PilarMaderaRechazo(n);
  ResultadoPilarMadera r = CalcPilarMaderaCombinacion(e, 0);
  if (!r.calculado || !(r.combinaciones[1].gamma > 0)) return r;
  const ResultadoPilarMadera p = CalcPilarMaderaCombinacion(e, 1);
  if (!p.calculado) return p;
  if (CoefMaderaGobierna(p.CoefGlobal, r.CoefGlobal)) {
    r.CombinacionGlobal = 1;
    r.Kmod = p.Kmod;
    r.ResCompresionDiseno = p.ResCompresionDiseno;
    r.ResFlexionDiseno = p.ResFlexionDiseno;
    r.TensionFlexion = p.TensionFlexion;
    r.SumaX = p.SumaX;
    r.SumaY = p.SumaY;
    r.KcritVuelco = p.KcritVuelco;
    r.CoefGlobal = p.CoefGlobal;
  }
  if (CoefMaderaGobierna(p.CoefAxil, r.CoefAxil)) {
    r.CombinacionAxil = 1;
    r.AxilResistente = p.AxilResistente;
    r.CoefAxil = p.CoefAxil;
  }
  UneAvisosCombinacion(r.avisos, p.avisos, {kAvisoGlobalMadera, kAvisoAxilMadera});
  return r;
}

}  // namespace zv
