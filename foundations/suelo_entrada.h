#pragma once
// Input and result of the soil bearing window ("TERR"): kN, kN/m2, m and
// degrees whatever the work's units; joint data and settlement in mm.
#include <vector>

#include "core/cte_cimentacion.h"

namespace zv::suelo {

struct EntradaSuelo {
  bool roca = false;      // "Roca sana": the rock method
  bool servicio = false;  // chkServ: the service pressure of granular soil is wanted
  bool circular = false;  // "Zapata circular": txtA is the diameter (txtB hidden)
  double q0 = 0;          // Text1, overburden at foundation level, kN/m2
  double ancho_ef = 0;    // Text6, effective width B', m
  double densidad = 0;    // Text3, kg/m3 (unit weight = densidad / 100, kN/m3)
  double c = 0;           // Text4, cohesion, kN/m2
  double phi = 0;         // Text2, degrees
  double beta = 0;        // txtAng, ground slope, degrees
  double largo = 0;       // txtA, m (0: "Inf.")
  // The forces of the inclination group (kN): what an undrained soil's
  // sliding and its factors are checked against.
  double V = 0, Hx = 0, Hy = 0;
  // The twelve factor boxes as they stand.
  FactoresHundimiento d, s, i, t;
  double qu = 0, sep = 0, apertura = 0;  // rock: kN/m2, s mm, a mm
  double D = 0, B = 0, N = 0, sadm = 0;  // depth m, width m, SPT count, settlement mm
};

struct ResultadoSuelo {
  bool roca = false;
  double Nc = 0, Nq = 0, Ng = 0;  // soil
  double qh = 0, qadm = 0;        // kN/m2
  bool con_servicio = false;      // the service pressure was computed (ticked)
  float serv = 0;                 // TensAdmServ of the calculation, kN/m2
  double ksp = 0, qd = 0;         // rock, qd kN/m2
  float tens_serv = 0;            // the service run after every calculation (txtTaServ)
  std::vector<int> avisos;        // message numbers, in the order raised
};

}  // namespace zv::suelo
