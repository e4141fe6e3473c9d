/*
 * Builds the load data of one floor from the open work, and rescales it to the loads typed for one
 * member. CargasPermanenteVariable sums the entries into permanent and variable loads.
 * PlantaConCargasTecleadas uses that split to scale each entry. DatosDePlanta copies a level's
 * loads, the global load stages and the session's CoefArido and CoefBeta.
 */
#include "core/datos_planta.h"

#include "core/datos_generales.h"
#include "core/ventana_hormigon.h"

namespace zv {

float CoefArido = 1;
float CoefBeta = 1;

PermanenteVariable CargasPermanenteVariable(const DatosPlanta& o) {
  PermanenteVariable c{o.peso_propio + o.concargas + o.tabiqueria, o.sobrecarga};
  if (o.cubierta) {
    c.perm -= o.tabiqueria;
    c.var += o.tabiqueria;
  }
  return c;
}

DatosPlanta PlantaConCargasTecleadas(const DatosPlanta& o, double G, double Q, double otras) {
  DatosPlanta t = o;
  const PermanenteVariable c = CargasPermanenteVariable(o);
  if (c.perm + c.var > 0) {
    G += otras * c.perm / (c.perm + c.var);
    Q += otras * c.var / (c.perm + c.var);
  }
  // Each entry is scaled by its group's factor. For example, with perm 0.5, var 0.2, G 1.0, Q 0.4
  // and otras 0.7, G becomes 1.5 and Q becomes 0.6, so fg = fq = 3. A zero group gets factor 0,
  // and its typed load goes whole into concargas or sobrecarga.
  const double fg = c.perm > 0 ? G / c.perm : 0.0, fq = c.var > 0 ? Q / c.var : 0.0;
  t.peso_propio = o.peso_propio * fg;
  t.concargas = c.perm > 0 ? o.concargas * fg : G;
  t.sobrecarga = c.var > 0 ? o.sobrecarga * fq : Q;
  t.tabiqueria = o.tabiqueria * (o.cubierta ? fq : fg);
  return t;
}

DatosPlanta DatosDePlanta(int k) {
  const CargasPlanta c = CargasDePlanta(k);
  DatosPlanta o;
  o.peso_propio = c.PproPlanta;
  o.concargas = c.ConcPlanta;
  o.sobrecarga = c.SobrPlanta;
  o.tabiqueria = c.StabPlanta;
  o.cubierta = c.cubierta;
  o.categoria_uso = c.CUsoPlanta;
  for (int i = 1; i <= 10; ++i) o.escalones[i] = EscalonesCarga[i];
  o.coef_arido = CoefArido;
  o.coef_beta = CoefBeta;
  return o;
}

}  // namespace zv
