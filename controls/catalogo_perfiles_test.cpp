#include "controls/catalogo_perfiles.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zv {
namespace {

TEST(CatalogoPerfiles, HoldsExactlyTheSizesOfEverySeries) {
  const int esperados[] = {16, 21, 18, 24, 24, 24};
  int total = 0;
  for (int s = 0; s < kNumSeriesCatalogo; ++s) {
    auto serie = SerieCatalogo(s);
    EXPECT_EQ(static_cast<int>(serie.size()), esperados[s]) << NombreSerie(s);
    for (size_t i = 1; i < serie.size(); ++i) EXPECT_LT(serie[i - 1].tamano, serie[i].tamano);
    for (const auto& e : serie) EXPECT_EQ(BuscaPerfil(s, e.tamano), &e.p);
    total += static_cast<int>(serie.size());
  }
  EXPECT_EQ(total, 127);
  EXPECT_EQ(BuscaPerfil(kIPE, 250), nullptr);
  EXPECT_EQ(BuscaPerfil(kOtro, 100), nullptr);
}

struct Fila {
  int serie, tamano;
  float A, Ix, Iy, b, h, e, tf, tw, r;
};

TEST(CatalogoPerfiles, PrintedRowsAndTableValues) {
  // Rows of the design tables, plus IPE 240 and IPE 120 as printed in the
  // usual section tables (3 significant figures).
  const Fila filas[] = {
      {kUPN, 80, 11.0f, 106, 19.4f, 4.5f, 8.0f, 1.4497f, 0.80f, 0.60f, 0.80f},
      {kUPN, 160, 24.0f, 925, 85.3f, 6.5f, 16.0f, 1.8388f, 1.05f, 0.75f, 1.05f},
      {kIPN, 80, 7.58f, 77.8f, 6.29f, 4.2f, 8.0f, 2.10f, 0.59f, 0.39f, 0.39f},
      {kIPN, 400, 118, 29210, 1160, 15.5f, 40.0f, 7.75f, 2.16f, 1.44f, 1.44f},
      {kIPE, 200, 28.5f, 1940, 142, 10.0f, 20.0f, 5.00f, 0.85f, 0.56f, 1.2f},
      {kHEA, 200, 53.8f, 3692, 1336, 20.0f, 19.0f, 10.0f, 1.00f, 0.65f, 1.8f},
      {kHEB, 300, 149.1f, 25166, 8563, 30.0f, 30.0f, 15.0f, 1.90f, 1.10f, 2.7f},
      {kHEB, 600, 270, 171041, 13530, 30.0f, 60.0f, 15.0f, 3.00f, 1.55f, 2.7f},
      {kHEM, 100, 53.2f, 1143, 399, 10.6f, 12.0f, 5.30f, 2.00f, 1.20f, 1.2f},
      {kIPE, 240, 39.1f, 3890, 284, 12.0f, 24.0f, 6.0f, 0.98f, 0.62f, 1.5f},
      {kIPE, 120, 13.2f, 318, 27.7f, 6.4f, 12.0f, 3.2f, 0.63f, 0.44f, 0.7f},
  };
  for (const auto& f : filas) {
    SCOPED_TRACE(std::string(NombreSerie(f.serie)) + " " + std::to_string(f.tamano));
    const PerfilLaminado* p = BuscaPerfil(f.serie, f.tamano);
    ASSERT_NE(p, nullptr);
    EXPECT_FLOAT_EQ(p->A, f.A);
    EXPECT_FLOAT_EQ(p->Ix, f.Ix);
    EXPECT_FLOAT_EQ(p->Iy, f.Iy);
    EXPECT_FLOAT_EQ(p->b, f.b);
    EXPECT_FLOAT_EQ(p->h, f.h);
    EXPECT_FLOAT_EQ(p->e, f.e);
    EXPECT_FLOAT_EQ(p->tf, f.tf);
    EXPECT_FLOAT_EQ(p->tw, f.tw);
    EXPECT_FLOAT_EQ(p->r, f.r);
  }
  const float e_upn[] = {1.4497f, 1.5489f, 1.6081f, 1.7635f, 1.8388f, 1.9107f, 2.0185f, 2.1369f,
                         2.2374f, 2.3543f, 2.5245f, 2.6991f, 2.5931f, 2.4000f, 2.4109f, 2.7059f};
  auto upn = SerieCatalogo(kUPN);
  for (size_t i = 0; i < upn.size(); ++i) EXPECT_FLOAT_EQ(upn[i].p.e, e_upn[i]);
}

// Every entry is a real section: its area agrees with its own dimensions.
// Parallel flanges: A = 2·b·tf + (h − 2tf)·tw + (4 − π)·r² (web and two
// flanges plus the four root fillets). Tapered flanges (IPN, UPN) are only
// approximated by the nominal tf, hence the wider tolerance. Channels have
// one flange width per side and two fillets: A = 2·b·tf + (h − 2tf)·tw +
// (2 − π/2)·r².
TEST(CatalogoPerfiles, AreasAgreeWithTheDimensions) {
  const double pi = std::acos(-1.0);
  for (int s = 0; s < kNumSeriesCatalogo; ++s) {
    for (const auto& e : SerieCatalogo(s)) {
      const auto& p = e.p;
      double filetes = (s == kUPN ? (2 - pi / 2) : (4 - pi)) * p.r * p.r;
      double a = 2.0 * p.b * p.tf + (p.h - 2.0 * p.tf) * p.tw + filetes;
      double tol = (s == kIPN || s == kUPN) ? 0.05 : 0.01;
      EXPECT_NEAR(a / p.A, 1.0, tol) << NombreSerie(s) << " " << e.tamano;
      if (s != kUPN) {
        EXPECT_FLOAT_EQ(p.e, p.b / 2);
      }
      if (s == kIPN) {
        EXPECT_FLOAT_EQ(p.r, p.tw);
      }
      if (s == kUPN) {
        EXPECT_FLOAT_EQ(p.r, p.tf);
      }
    }
  }
}

TEST(DatosPerfil, OneAndTwoProfiles) {
  DatosPerfilEntrada in;
  in.serie = "IPE";
  in.tamano = 120;
  in.num = 2;
  in.ancho = 20;
  auto out = CalculaDatosPerfil(in);
  // Pair of IPE 120 at W 20: A 2·13.2 = 26.4, Ix 2·318 = 636,
  // Iy 2·(13.2·(10 − 3.2)² + 27.7) = 2·(13.2·46.24 + 27.7) = 1276.136.
  EXPECT_NEAR(out.area, 26.4, 1e-4);
  EXPECT_NEAR(out.ix, 636.0, 1e-3);
  EXPECT_NEAR(out.iy, 1276.136, 1e-2);
  EXPECT_DOUBLE_EQ(out.ancho, 20.0);
  EXPECT_FLOAT_EQ(out.ancho_perfil, 6.4f);

  // UPN 80 pair at W 9 = contact width 2·4.5: A 22, Ix 212,
  // Iy 2·(11·(4.5 − 1.4497)² + 19.4) = 2·(11·9.30433 + 19.4) = 243.50.
  in = {};
  in.serie = "UPN";
  in.tamano = 80;
  in.num = 2;
  in.ancho = 9;
  out = CalculaDatosPerfil(in);
  EXPECT_NEAR(out.area, 22.0, 1e-4);
  EXPECT_NEAR(out.ix, 212.0, 1e-3);
  EXPECT_NEAR(out.iy, 243.50, 5e-3);

  // A typed width below 2b is raised to exactly 2b: IPE 120 → 12.8.
  in.serie = "IPE";
  in.tamano = 120;
  in.ancho = 5;
  out = CalculaDatosPerfil(in);
  EXPECT_DOUBLE_EQ(out.ancho, 2.0 * 6.4f);

  // Back to one profile: the width is the flange width, whatever was typed.
  in.num = 1;
  in.ancho = 20;
  out = CalculaDatosPerfil(in);
  EXPECT_FLOAT_EQ(static_cast<float>(out.ancho), 6.4f);
  EXPECT_FLOAT_EQ(static_cast<float>(out.canto), 12.0f);
  ASSERT_TRUE(out.radio1.has_value());
  EXPECT_FLOAT_EQ(*out.radio1, 0.7f);
}

TEST(DatosPerfil, TypedSectionsAndDamagedChoices) {
  DatosPerfilEntrada in;
  in.serie = "otro";
  in.area = 12.5f;
  in.ix = 300;
  in.iy = 40;
  in.ancho = 8;
  in.canto = 15;
  in.num = 2;  // plays no part for a typed section
  auto out = CalculaDatosPerfil(in);
  EXPECT_DOUBLE_EQ(out.area, 12.5);
  EXPECT_DOUBLE_EQ(out.ix, 300);
  EXPECT_DOUBLE_EQ(out.ancho, 8);
  EXPECT_DOUBLE_EQ(out.canto, 15);
  EXPECT_EQ(out.tf, 0);
  EXPECT_EQ(out.ancho_perfil, 0);
  EXPECT_FALSE(out.radio1.has_value());

  // Case matters: "ipe" is no catalogue series and yields zero data.
  in = {};
  in.serie = "ipe";
  in.tamano = 200;
  out = CalculaDatosPerfil(in);
  EXPECT_EQ(out.area, 0);
  EXPECT_FALSE(out.radio1.has_value());

  // A size off the list snaps down; a count of 3 counts as one profile.
  in.serie = "HEB";
  in.tamano = 310;
  in.num = 3;
  out = CalculaDatosPerfil(in);
  EXPECT_FLOAT_EQ(static_cast<float>(out.area), 149.1f);
  EXPECT_EQ(TamanoValido(kHEB, 50), 100);
  EXPECT_EQ(TamanoValido(kIPE, 2000), 600);
}

}  // namespace
}  // namespace zv
