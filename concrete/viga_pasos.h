#pragma once
// The steps of a beam check that every reinforced-concrete beam shares: the
// continuous beam (concrete/calc_viga.h) runs them all; the regular-frame
// beam (concrete/calc_viga_reg.h) builds its own load model from the frame's
// results and runs the material, minimum-reinforcement, bar cut-off, shear
// and bar-length steps on it. Each step reads the input and writes the result.
#include <optional>
#include <utility>
#include <vector>

#include "concrete/viga_entrada.h"
#include "core/datos_planta.h"
#include "core/peritaje.h"

namespace zv {

// The refusal of an input no beam check can work on (a message number), or
// nothing. The cover "NO" is refused under EHE-08 only here.
std::optional<Aviso> ValidaEntradaViga(const EntradaViga& e, const DatosPlanta& o, int ehe,
                                       int unidades);

struct PasosViga {
  const EntradaViga& e;
  const DatosPlanta& o;
  int ehe;
  double uf;  // divisor of typed loads
  ResultadoViga& r;
  double gamma = 0;
  double d = 0;  // effective depth
  SeccionRectangular sec{};
  double MuIzq = 0, MuDer = 0;  // support capacities without the column term
  int fallos_flecha = 0;
  // Service end moments of the deflection formula given by the caller (a
  // frame's redistributed moments) in place of the ones the end states give.
  bool ms_extremos = false;
  double MsIzq = 0, MsDer = 0;
  // Modulus of the cantilever tips' deflection; 0 takes the beam's.
  double E_voladizo = 0;

  void Avisa(int msg, std::vector<double> valores = {}) {
    r.avisos.push_back({msg, std::move(valores)});
  }
  double Carga(double v) const { return v / uf; }
  // A distributed load typed as 0 stands for a tiny one.
  double Distribuida(double v) const;
  double Fuerza(int i) const;  // As fyd of bar group i
  double Peritaje_(double T, double C) const;

  void Materiales();
  void ModeloCargas();
  void Flexion();
  void FlexionTransversal();
  void Minimos();
  // Mechanical and geometric minimums of the two supports (where they are
  // supports) and of the span, and the share of bottom bars reaching them.
  void MinimosArmadura(bool apoyoIzq, bool apoyoDer);
  void CorteBarras();
  void Cortante();
  void LongitudesBarras();
  void Esbeltez();
  void Flecha();
  void Resumen();
  void Fisuracion();
};

}  // namespace zv
