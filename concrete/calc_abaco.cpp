#include "concrete/abaco_entrada.h"

#include <algorithm>
#include <cmath>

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
  // What the column brings, less the panel's own load, leaves through the
  // ribs at the panel's faces: each face's ribs by its own length (a
  // centre panel's X faces are DY long; at an edge or corner the sides
  // read the other way round and the panel reaches the free edges).
  if (u.tipo != kNinguno && u.intereje > 0) {
    const double s = u.intereje / 100, DX = u.DimAbacoX, DY = u.DimAbacoY;
    const auto nervios = [s](double largo) { return std::floor(largo / s + 0.1) + 1; };
    // Ribs crossing each face: the LuzX1 and LuzX2 sides' X ribs, the LuzY1
    // and LuzY2 sides' Y ribs; none where the panel reaches a free edge.
    double n[4] = {}, panel = 0;
    switch (c.posicion) {
      case 1:
        n[0] = n[1] = nervios(DY), n[2] = n[3] = nervios(DX), panel = w * DX * DY;
        break;
      case 2:
        n[1] = nervios(DX), n[2] = n[3] = nervios(c.LuzX1 + DY);
        panel = w * DX * (c.LuzX1 + DY) + cerr * DX;
        break;
      default:
        n[1] = nervios(c.LuzY2 + DX), n[2] = nervios(c.LuzX1 + DY);
        panel = w * (c.LuzY2 + DX) * (c.LuzX1 + DY) + cerr * (c.LuzY2 + DX + c.LuzX1 + DY);
        break;
    }
    double caras = 0;
    for (std::size_t i = 0; i < 4; ++i) caras += n[i] * r.punz.VdNervioCara[i];
    const double sale = Nmin - panel;
    if (caras < (1 - 0.005) * sale - 1e-9)
      return "ribs' shears at the panel's faces " + cifra(caras) + " t below the column force " +
             "less the panel's load " + cifra(sale) + " t";
  }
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
