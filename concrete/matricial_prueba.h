#pragma once
// Frames shared by the tests of the frame solver and its files (not part of
// the library). Models are in the file convention: loads and displacements
// positive downward, moments and rotations positive clockwise.
#include "concrete/calc_matricial.h"

namespace zv::prueba {

// E = 300000 kp/cm² (3e6 t/m²), A = 2000 cm², I = 66667 cm⁴ (6.6667e-4 m⁴):
// EA = 6e5 t, EI = 2000.01 t·m².
inline constexpr std::array<float, 5> kMaterialPortico = {1, 300000, 100, 2000, 66667};
inline constexpr double kEIPortico = 2000.01;
inline constexpr float kLibre = kMatricialLibre;

// Adds a node with its restraints and loads; returns its number (from 1).
inline int NudoPortico(ModeloMatricial& m, float x, float y, std::array<float, 3> coac = {kLibre, kLibre, kLibre},
                       std::array<float, 3> carga = {0, 0, 0}) {
  m.nudos.push_back({x, y});
  m.coacciones.push_back(coac);
  m.cargas_nudos.push_back(carga);
  return m.NN();
}

inline int BarraPortico(ModeloMatricial& m, int i, int j, int material = 1,
                        std::array<float, 7> carga = {0, 0, 0, 0, 0, 0, 0}) {
  m.barras.push_back({static_cast<float>(i), static_cast<float>(j), static_cast<float>(material)});
  m.cargas_barras.push_back(carga);
  return m.NB();
}

// One bar (0,0)-(4,0), pinned at node 1, on a roller at node 2, q1 = 1 t/m
// downward over a = 4 m.
inline ModeloMatricial VigaEjemplo() {
  ModeloMatricial m;
  m.materiales = {kMaterialPortico};
  NudoPortico(m, 0, 0, {0, 0, kLibre});
  NudoPortico(m, 4, 0, {kLibre, 0, kLibre});
  BarraPortico(m, 1, 2, 1, {1, 4, 0, 0, 0, 0, 0});
  return m;
}

}  // namespace zv::prueba
