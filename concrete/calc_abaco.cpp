#include "concrete/abaco_entrada.h"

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

}  // namespace zv::punz
