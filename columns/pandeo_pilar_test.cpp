#include "columns/pandeo_pilar.h"

#include <gtest/gtest.h>

namespace zv {
namespace {

constexpr double kTolPandeo = 1e-4;

// A column with all spans and storeys of length L, storeys above and below.
EntradaPandeo PandeoIgual(PosicionPilar p, double L = 4) {
  EntradaPandeo e;
  e.posicion = p;
  e.LuzX1 = e.LuzX2 = e.LuzY1 = e.LuzY2 = static_cast<float>(L);
  e.altura_pilar = e.altura_superior = e.altura_inferior = L;
  e.Ix = e.Iy = 5000;
  e.Ix_vigas = {5000, 5000, 5000, 5000};
  return e;
}

enum PandeoMaterial { kPandeoMadera, kPandeoAcero };
BetaPandeo PandeoCalcula(PandeoMaterial m, const EntradaPandeo& e) {
  return m == kPandeoMadera ? CalBetaPandeoMadera(e) : CalBetaPandeoAcero(e);
}

struct PandeoCaso {
  const char* nombre;
  PandeoMaterial m;
  bool rot_sup, rot_inf, arriostrado;
  double beta;  // in X and Y (every direction alike)
  bool mecanismo;
};

TEST(PandeoPilar, SymmetricCentreAndHinges) {
  const PandeoCaso casos[] = {
      // Timber, k = (2/L)/(4/L) = 0.5 at both ends: s = 1, p = 0.25;
      // braced (3 - 1.6 + 0.21)/(3 - 1 + 0.07) = 1.61/2.07 = 0.7778,
      // unbraced sqrt((1.6 + 2.4 + 0.275)/(1 + 1.375)) = sqrt(1.8) = 1.3416.
      {"madera arriostrado", kPandeoMadera, false, false, true, 0.7778, false},
      {"madera traslacional", kPandeoMadera, false, false, false, 1.3416, false},
      // Both hinged (k = 0): braced 3/3 = 1; unbraced s = 0, a mechanism.
      {"madera rotulas arriostrado", kPandeoMadera, true, true, true, 1, false},
      {"madera rotulas", kPandeoMadera, true, true, false, 9999, true},
      // Timber, top hinged: t = 0, u = 0.5: braced (3 - 0.8)/(3 - 0.5) = 0.88;
      // unbraced sqrt((1.6 + 1.2)/0.5) = 2.3664.
      {"madera rotula sup", kPandeoMadera, true, false, true, 0.88, false},
      {"madera rotula sup trasl.", kPandeoMadera, true, false, false, 2.3664, false},
      // Steel, every I alike: eta = (2I/L)/(4I/L) = 0.5: s = 1, p = 0.25;
      // braced (1 + 0.145 - 0.06625)/(2 - 0.364 - 0.06175) = 0.6852,
      // unbraced sqrt((1 - 0.2 - 0.03)/(1 - 0.8 + 0.15)) = sqrt(2.2) = 1.4832.
      {"acero arriostrado", kPandeoAcero, false, false, true, 0.6852, false},
      {"acero traslacional", kPandeoAcero, false, false, false, 1.4832, false},
      // Both hinged (eta = 1): braced (1 + 0.29 - 0.265)/(2 - 0.728 - 0.247)
      // = 1.025/1.025 = 1; unbraced a mechanism.
      {"acero rotulas arriostrado", kPandeoAcero, true, true, true, 1, false},
      {"acero rotulas", kPandeoAcero, true, true, false, 9999, true},
  };
  for (const PandeoCaso& c : casos) {
    SCOPED_TRACE(c.nombre);
    EntradaPandeo e = PandeoIgual(PosicionPilar::Centro);
    e.rotula_sup = c.rot_sup, e.rotula_inf = c.rot_inf;
    e.arriostrado_x = e.arriostrado_y = c.arriostrado;
    const BetaPandeo r = PandeoCalcula(c.m, e);
    ASSERT_TRUE(r.BetaX && r.BetaY);
    EXPECT_NEAR(*r.BetaX, c.beta, kTolPandeo);
    EXPECT_NEAR(*r.BetaY, c.beta, kTolPandeo);
    EXPECT_EQ(r.mecanismo_x, c.mecanismo);
    EXPECT_EQ(r.mecanismo_y, c.mecanismo);
  }
}

TEST(PandeoPilar, HandWorkedEdgeColumns) {
  // Steel edge: column Ix 5696, Iy 2003 cm4, beams 8356 cm4, storeys 3 m,
  // LuzX2 5, LuzY1 = LuzY2 = 4.5 (LuzX1, the cantilever, is 1e7 m):
  // etaX = 3797.3/(3797.3 + 8356/1e7 + 1671.2) = 0.6944 at both ends, s =
  // 1.3888, p = 0.4822: braced 1.0736/1.3754 = 0.7806, unbraced
  // sqrt(0.66439/0.17829) = 1.9305. etaY = 1335.3/(1335.3 + 3713.8) =
  // 0.2645: braced 0.5911, unbraced 1.1964.
  EntradaPandeo e = PandeoIgual(PosicionPilar::Borde, 3);
  e.LuzX1 = 0.3f;  // the cantilever's length must not count
  e.LuzX2 = 5, e.LuzY1 = e.LuzY2 = 4.5f;
  e.Ix = 5696, e.Iy = 2003, e.Ix_vigas = {8356, 8356, 8356, 8356};
  BetaPandeo r = CalBetaPandeoAcero(e);
  EXPECT_NEAR(*r.BetaX, 1.9305, kTolPandeo);
  EXPECT_NEAR(*r.BetaY, 1.1964, kTolPandeo);
  e.arriostrado_x = e.arriostrado_y = true;
  r = CalBetaPandeoAcero(e);
  EXPECT_NEAR(*r.BetaX, 0.7806, kTolPandeo);
  EXPECT_NEAR(*r.BetaY, 0.5911, kTolPandeo);

  // Timber edge, storeys 3 m, no storey below, LuzX2 5: top k =
  // 0.2/0.8667 = 0.2308, bottom k = 0.2/(1/3 + 1e7 + 0.2) ~ 2e-8:
  // braced 2.6308/2.7692 = 0.9500, unbraced sqrt(2.1538/0.2308) = 3.0550.
  e = PandeoIgual(PosicionPilar::Borde, 3);
  e.altura_inferior = 0;
  e.LuzX2 = 5;
  e.arriostrado_x = true;
  EXPECT_NEAR(*CalBetaPandeoMadera(e).BetaX, 0.9500, kTolPandeo);
  e.arriostrado_x = false;
  EXPECT_NEAR(*CalBetaPandeoMadera(e).BetaX, 3.0550, kTolPandeo);
}

TEST(PandeoPilar, MissingStoreyBelow) {
  // Steel, centre, every I and length alike, no storey below: the bottom
  // has no column term, eta = (1/3 + 1e-7)/(1/3 + 1e-7 + 2/3) = 0.3333;
  // with the top 0.5: s = 0.8333, p = 0.1667, braced
  // (1 + 0.120833 - 0.044167)/(2 - 0.303333 - 0.041167) = 1.076667/1.6555
  // = 0.65036.
  EntradaPandeo e = PandeoIgual(PosicionPilar::Centro, 3);
  e.altura_inferior = 0;
  e.arriostrado_x = true;
  EXPECT_NEAR(*CalBetaPandeoAcero(e).BetaX, 0.65036, kTolPandeo);
  // Timber: the base restrains nothing, bottom k ~ 0: with the top 0.5,
  // braced (3 - 0.8)/(3 - 0.5) = 0.88.
  EXPECT_NEAR(*CalBetaPandeoMadera(e).BetaX, 0.88, kTolPandeo);
}

TEST(PandeoPilar, CornerIgnoresItsCantilevers) {
  for (PandeoMaterial m : {kPandeoMadera, kPandeoAcero}) {
    EntradaPandeo e = PandeoIgual(PosicionPilar::Esquina, 4);
    const BetaPandeo a = PandeoCalcula(m, e);
    e.LuzX1 = 0.5f, e.LuzY2 = 0;  // the cantilevers: even 0 is no fault
    const BetaPandeo b = PandeoCalcula(m, e);
    ASSERT_TRUE(a.BetaX && b.BetaX && a.BetaY && b.BetaY);
    EXPECT_EQ(*a.BetaX, *b.BetaX);
    EXPECT_EQ(*a.BetaY, *b.BetaY);
  }
}

TEST(PandeoPilar, UndefinedInputsGiveNoValue) {
  struct Defecto {
    const char* nombre;
    void (*aplica)(EntradaPandeo&);
    bool x, y;  // whether X, Y keep a value
  } defectos[] = {
      {"luz X nula", [](EntradaPandeo& e) { e.LuzX2 = 0; }, false, true},
      {"luz Y negativa", [](EntradaPandeo& e) { e.LuzY1 = -2; }, true, false},
      {"pilar sin longitud", [](EntradaPandeo& e) { e.altura_pilar = 0; }, false, false},
      {"planta superior negativa", [](EntradaPandeo& e) { e.altura_superior = -3; }, false, false},
  };
  for (PandeoMaterial m : {kPandeoMadera, kPandeoAcero})
    for (const Defecto& d : defectos) {
      SCOPED_TRACE(testing::Message() << d.nombre << (m == kPandeoMadera ? " madera" : " acero"));
      for (bool rotulas : {false, true}) {  // no value even where a hinge hides the span
        EntradaPandeo e = PandeoIgual(PosicionPilar::Centro);
        e.rotula_sup = e.rotula_inf = rotulas;
        d.aplica(e);
        const BetaPandeo r = PandeoCalcula(m, e);
        EXPECT_EQ(r.BetaX.has_value(), d.x);
        EXPECT_EQ(r.BetaY.has_value(), d.y);
        EXPECT_FALSE(r.mecanismo_x && !r.BetaX);
      }
    }
  // Steel: the column's own inertia per direction; beams' inertia of 0 is
  // no restraint (here a mechanism), a negative one no section.
  EntradaPandeo e = PandeoIgual(PosicionPilar::Centro);
  e.Ix = 0;
  BetaPandeo r = CalBetaPandeoAcero(e);
  EXPECT_FALSE(r.BetaX);
  EXPECT_TRUE(r.BetaY);
  e = PandeoIgual(PosicionPilar::Centro);
  e.Iy = -1;
  r = CalBetaPandeoAcero(e);
  EXPECT_TRUE(r.BetaX);
  EXPECT_FALSE(r.BetaY);
  e = PandeoIgual(PosicionPilar::Centro);
  e.Ix_vigas = {0, 0, 0, 0};
  r = CalBetaPandeoAcero(e);
  EXPECT_EQ(r.BetaX, kBetaMecanismo);
  EXPECT_TRUE(r.mecanismo_x && r.mecanismo_y);
  e.Ix_vigas[2] = -1;
  r = CalBetaPandeoAcero(e);
  EXPECT_FALSE(r.BetaX || r.BetaY || r.mecanismo_x || r.mecanismo_y);
}

}  // namespace
}  // namespace zv
