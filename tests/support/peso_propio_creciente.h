#pragma once
// An element's own weight stepped up under a heavy point load, G = 0.01 k
// for k = 1.01, 1.01^2 .. 30: more load never reads safer, so neither its
// bending nor its shear coefficient may rise from one step to the next (a
// factor that falls as the own weight grows, the weighted one of the line
// loads put on a point load, makes them rise).
#include <gtest/gtest.h>

#include <limits>
#include <optional>

namespace zv::prueba {

struct CoefsFlexionCortante {
  std::optional<double> flexion, cortante;
};

// `calcula(G)` checks the element with own weight G and gives its two
// coefficients (an absent one fails the step).
template <class Calcula>
void PesoPropioCrecienteNuncaPasa(Calcula calcula) {
  double flexion = std::numeric_limits<double>::infinity(), cortante = flexion;
  for (double k = 1.01; k <= 30.0 + 1e-9; k *= 1.01) {
    const double G = 0.01 * k;
    const CoefsFlexionCortante c = calcula(G);
    ASSERT_TRUE(c.flexion) << "G = " << G;
    ASSERT_TRUE(c.cortante) << "G = " << G;
    EXPECT_LE(*c.flexion, flexion * (1 + 1e-12)) << "G = " << G;
    EXPECT_LE(*c.cortante, cortante * (1 + 1e-12)) << "G = " << G;
    flexion = *c.flexion, cortante = *c.cortante;
  }
}

}  // namespace zv::prueba
