#include "concrete/abaco_entrada.h"

#include <algorithm>

#include "core/cota_punzonamiento.h"
#include "core/numeros.h"

namespace zv::punz {

ResultadoAbaco CalculaAbaco(const EntradaAbaco& e) {
  ResultadoAbaco r;
  r.cargas = CalCargasAbaco(e.cargas);
  // The punching check works on the loads just taken, never on an earlier
  // take-down's.
  EntradaPunz p = e.punz;
  p.posicion = e.cargas.posicion;
  p.LuzX1 = e.cargas.LuzX1;
  p.LuzX2 = e.cargas.LuzX2;
  p.LuzY1 = e.cargas.LuzY1;
  p.LuzY2 = e.cargas.LuzY2;
  p.GammaG = e.cargas.GammaG;
  p.GammaQ = e.cargas.GammaQ;
  p.cerramiento = e.cargas.posicion == 1 ? 0.0 : e.cargas.cerramiento;
  p.CargaPerm = r.cargas.CargaPerm;
  p.CargaVar = r.cargas.CargaVar;
  p.Nd = r.cargas.Nd;
  r.punz = CalcPunzonamiento(p);
  return r;
}

std::optional<std::string> CotasAbaco(const EntradaAbaco& e, const ResultadoAbaco& r) {
  if (!r.punz.calculado) return std::nullopt;
  const auto cifra = [](double x) { return FormatoDec2Punto(x); };
  const EntradaCargasAbaco& c = e.cargas;
  const DatosPlanta& p = c.planta;
  const double w = c.GammaQ * (p.sobrecarga + p.tabiqueria) + c.GammaG * (p.peso_propio + p.concargas);
  const double cerr = c.posicion == 1 ? 0.0 : c.GammaG * c.cerramiento;
  const double Nmin =
      FuerzaPilarLosaMinima(c.posicion, c.LuzX1, c.LuzX2, c.LuzY1, c.LuzY2, w, cerr);
  if (r.cargas.Nd < (1 - 0.005) * Nmin - 1e-9)
    return "column force " + cifra(r.cargas.Nd) + " t below the slab's reaction " + cifra(Nmin) +
           " t";
  const EntradaPunz& u = e.punz;
  // Transverse steel at no more than 400 N/mm2 (EHE art. 46.5).
  const double fy = std::min(u.Fyd, 40000.0);
  const double F[3] = {u.AsPunz[0] * fy, u.AsPunz[1] * fy, u.AsPunz[2] * fy};
  const double s[3] = {u.SepPunz[0], u.SepPunz[1], u.SepPunz[2]};
  const double Vmax = AceroPunzonamientoMaximo(F, s, u.canto - u.recub, u.ehe);
  if (r.punz.VsuPunz > (1 + 0.005) * Vmax + 1e-9)
    return "punching steel's share " + cifra(r.punz.VsuPunz) + " t above its rows' " + cifra(Vmax) +
           " t";
  return std::nullopt;
}

}  // namespace zv::punz
