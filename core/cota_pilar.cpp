#include "core/cota_pilar.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/compresion.h"
#include "core/ehe_interaccion.h"
#include "core/numeros.h"

namespace zv {

namespace {

constexpr double kCotaPilarPi = 3.14159265358979323846;
// Compressed steel works at most at 400 N/mm2 (EHE art. 40.3): t/m2.
constexpr double kCotaPilarFyc = kFydCompresionMax;
// Above the sound factor by more than this the window claims a strength
// the section does not have; below it lie the strips of the integration
// and the windows' own rounding.
constexpr double kCotaPilarHolgura = 1.02;
// The squash load is exact in every window: only the integration's strips.
constexpr double kCotaPilarHolguraAxil = 1.005;
constexpr double kCotaPilarNada = 1e30;

double AlfaCota(int ehe) { return ehe == 1998 ? 0.85 : 1.0; }

// n bars of capacity `total` spread evenly between -a and +a, both ends
// included (a face's bars, corner to corner); one bar stands at the centre.
void BarrasDeCara(std::vector<BarraInteraccion>& v, double total, int n, double a) {
  if (total == 0.0) return;
  if (n <= 0) {
    // Not known: half at either end, where they bend most.
    v.push_back({a, total / 2.0});
    v.push_back({-a, total / 2.0});
    return;
  }
  if (n == 1) {
    v.push_back({0.0, total});
    return;
  }
  for (int k = 0; k < n; ++k) v.push_back({-a + 2.0 * a * k / (n - 1), total / n});
}

// n bars between the corners, the corners themselves excluded.
void BarrasEntreEsquinas(std::vector<BarraInteraccion>& v, double total, int n, double a) {
  if (total == 0.0) return;
  if (n <= 0) {
    BarrasDeCara(v, total, 0, a);
    return;
  }
  AnadeBarrasEntreEsquinas(v, total, n, a);
}

// The rectangle bent across `canto` (direction 0: across h; 1: across b).
SeccionInteraccion SeccionCota(const PilarCota& p, int direccion) {
  SeccionInteraccion s;
  s.forma = FormaInteraccion::Rectangulo;
  s.ancho = direccion == 0 ? p.b : p.h;
  s.canto = direccion == 0 ? p.h : p.b;
  s.fcd = p.fcd;
  s.alfa = AlfaCota(p.ehe);
  s.fyd = p.fyd;
  s.fyc = kCotaPilarFyc;
  // Each group at its own depth from the faces.
  const auto a = [&](int g) {
    return s.canto / 2.0 - (p.recub_grupos[g] > 0.0 ? p.recub_grupos[g] : p.recub);
  };
  auto& v = s.barras;
  if (direccion == 0) {
    // The main faces and their additional bars at the faces; each side
    // face's intermediate bars between the corners.
    v.push_back({a(0), p.cara1});
    v.push_back({-a(1), p.cara2});
    v.push_back({a(3), p.adicional});
    v.push_back({-a(3), p.adicional});
    BarrasEntreEsquinas(v, 2.0 * p.lateral, p.n_lateral, s.canto / 2.0 - p.recub);
  } else {
    // Each main face's bars across it, corner to corner, its additional
    // bars between them; the side faces' bars at the faces.
    BarrasDeCara(v, p.cara1, p.n1, a(0));
    BarrasDeCara(v, p.cara2, p.n2, a(1));
    BarrasEntreEsquinas(v, p.adicional, p.n_adicional, a(3));
    BarrasEntreEsquinas(v, p.adicional, p.n_adicional, a(3));
    v.push_back({a(2), p.lateral});
    v.push_back({-a(2), p.lateral});
  }
  return s;
}

double CapacidadTotalCota(const PilarCota& p) {
  return p.circular ? p.anillo : p.cara1 + p.cara2 + 2.0 * (p.lateral + p.adicional);
}

}  // namespace

double FactorCargaPilarCota(const PilarCota& p) {
  if (p.circular)
    return FactorCargaCircular(p.b, p.fcd, AlfaCota(p.ehe), p.fyd, p.n_anillo, p.anillo,
                               p.b / 2.0 - p.recub, p.N, p.M1, kCotaPilarFyc);
  // A direction without moment still bounds the factor by the axial force.
  return std::min(FactorCargaInteraccion(SeccionCota(p, 0), p.N, p.M1),
                  FactorCargaInteraccion(SeccionCota(p, 1), p.N, p.M2));
}

double CargaAgotamientoPilar(const PilarCota& p) {
  const double Ac = p.circular ? kCotaPilarPi * p.b * p.b / 4.0 : p.b * p.h;
  const double As = p.fyd > 0.0 ? CapacidadTotalCota(p) / p.fyd : 0.0;
  return Ac * AlfaCota(p.ehe) * p.fcd + As * kCotaPilarFyc;
}

std::optional<std::string> CotaPilar(const PilarCota& p) {
  const auto cifra = [](double x) { return FormatoDec2Punto(x); };
  const std::string fuerzas = "N " + cifra(p.N) + " t, M1 " + cifra(p.M1) + " t·m" +
                              (p.circular ? std::string() : ", M2 " + cifra(p.M2) + " t·m");
  if (!std::isfinite(p.coef) || !std::isfinite(p.coef_axil))
    return fuerzas + ": the window's factor is no number";
  // A factor shown as beyond 4 claims 4.
  const double coef = std::min(p.coef, 4.0);
  const double sano = FactorCargaPilarCota(p);
  if (sano < kCotaPilarNada && coef > kCotaPilarHolgura * sano)
    return fuerzas + ": load factor " + cifra(coef) + " above " + cifra(sano) +
           " by strain compatibility with the bars at their places";
  if (p.N > 0.0) {
    const double Nu = CargaAgotamientoPilar(p);
    for (const double g : {coef, p.coef_axil})
      if (g * p.N > kCotaPilarHolguraAxil * Nu)
        return fuerzas + ": a factor " + cifra(g) + " implies " + cifra(g * p.N) +
               " t, above the squash load " + cifra(Nu) + " t";
  }
  return std::nullopt;
}

}  // namespace zv
