#include "building/viento.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ficheros.h"
#include "core/globales.h"

namespace zv {
namespace {

DatosViento Edificio(int entorno, int zona, std::vector<float> alturas, double altura,
                     double anchura, double longitud) {
  DatosViento d;
  d.entorno = entorno;
  d.zona = zona;
  d.nplan = static_cast<int>(alturas.size());
  d.alturas = std::move(alturas);
  d.altura = altura;
  d.anchura = anchura;
  d.longitud = longitud;
  return d;
}

TEST(CoefEolicos, FollowTheSlendernessTable) {
  // CTE DB SE-AE Table 3.5, linear between columns:
  //   cs(0.4) = -0.3 - 0.15 * 0.1 / 0.25 = -0.36; cp(0.6) = 0.7 + 0.1 * 0.1 / 0.25 = 0.74;
  //   cs(0.9) = -0.4 - 0.15 * 0.1 / 0.25 = -0.46; cs(1.25) = -0.5 - 0.25 * 0.4 = -0.6;
  //   above 1.25 the suction is taken at -0.7 at once.
  struct Caso {
    double e;
    float cp, cs;
  };
  const Caso casos[] = {{0.1, 0.7f, -0.3f},  {0.25, 0.7f, -0.3f}, {0.4, 0.7f, -0.36f},
                        {0.5, 0.7f, -0.4f},  {0.6, 0.74f, -0.4f}, {0.75, 0.8f, -0.4f},
                        {0.9, 0.8f, -0.46f}, {1.0, 0.8f, -0.5f},  {1.25, 0.8f, -0.6f},
                        {1.3, 0.8f, -0.7f},  {5.0, 0.8f, -0.7f}};
  for (const auto& c : casos) {
    const CoefsEolicos r = CoefEolicos(c.e);
    EXPECT_NEAR(r.cp, c.cp, 1e-6) << c.e;
    EXPECT_NEAR(r.cs, c.cs, 1e-6) << c.e;
  }
}

TEST(CalculaViento, StoreyRowsByHand) {
  // Class IV (k 0.22, L 0.3, Z 5), zone A (qb 0.42), top 3 m < Z:
  //   F = 0.22 ln(5 / 0.3) = 0.61895, ce = F (F + 1.54) = 1.33628,
  //   p = 0.42 * 1.33628 * 0.7 = 0.39287, s = 0.42 * 1.33628 * -0.3 = -0.16837.
  // Class I (k 0.156, L 0.003, Z 1), zone C (qb 0.52), top 10 m:
  //   F = 0.156 ln(10 / 0.003) = 1.26543, ce = F (F + 1.092) = 2.98316,
  //   p = 0.52 * 2.98316 * 0.7 = 1.08587, s = -0.46537.
  SepDecimal = ",";
  struct Caso {
    int entorno, zona;
    float z;
    std::string fila;
    float envolvente;
  };
  const Caso casos[] = {
      {3, 0, 3.0f, "     1\t3,00\t1,34\t   0,39\t   -0,17", 0.392867f},
      {0, 2, 10.0f, "     1\t10,00\t2,98\t   1,09\t   -0,47", 1.085871f},
  };
  for (const auto& c : casos) {
    // Slenderness under 0.25 both ways: cp 0.7, cs -0.3.
    const ResultadoViento r = CalculaViento(Edificio(c.entorno, c.zona, {c.z}, c.z, 50, 60));
    ASSERT_FALSE(r.rechazo);
    const auto lineas = DivideLineas(r.tabla);
    ASSERT_EQ(lineas.size(), 11u);
    EXPECT_EQ(lineas[4], c.fila);
    EXPECT_EQ(lineas[10], c.fila);
    ASSERT_EQ(r.presVientoP.size(), 2u);
    EXPECT_NEAR(r.presVientoP[1], c.envolvente, 2e-6);
  }
}

TEST(CalculaViento, BothDirectionsAndTheEnvelope) {
  // H 20 m. X-X: width 40, e 0.5 -> cp 0.7, cs -0.4. Y-Y: length 10, e 2 ->
  // cp 0.8, cs -0.7. Class III (k 0.19, L 0.05, Z 2), zone B (qb 0.45):
  //   top of storey 1, 10 m: F = 0.19 ln(200) = 1.00668, ce = F (F + 1.33) = 2.35229
  //   top of storey 2, 20 m: F = 0.19 ln(400) = 1.13838, ce = 2.80995
  //   envelope = Y-Y pressure 0.45 * ce * 0.8 = 0.84682 and 1.01158.
  SepDecimal = ",";
  const ResultadoViento r = CalculaViento(Edificio(2, 1, {10, 10}, 20, 40, 10));
  ASSERT_FALSE(r.rechazo);
  EXPECT_EQ(r.x.txtEsb, "0,50");
  EXPECT_EQ(r.x.txtPres, "0,7");
  EXPECT_EQ(r.x.txtSuc, "-0,4");
  EXPECT_EQ(r.y.txtEsb, "2,00");
  EXPECT_EQ(r.y.txtPres, "0,8");
  EXPECT_EQ(r.y.txtSuc, "-0,7");
  EXPECT_EQ(r.zona, 1);
  EXPECT_EQ(r.aspereza, 3);
  ASSERT_EQ(r.presVientoP.size(), 3u);
  EXPECT_NEAR(r.presVientoP[1], 0.846824f, 3e-6);
  EXPECT_NEAR(r.presVientoP[2], 1.011581f, 3e-6);
  // The roof (storey 2) is listed first in each direction.
  const auto lineas = DivideLineas(r.tabla);
  ASSERT_EQ(lineas.size(), 13u);
  EXPECT_EQ(lineas[4].substr(0, 13), "     2\t20,00\t");
  EXPECT_EQ(lineas[5].substr(0, 13), "     1\t10,00\t");
  EXPECT_EQ(lineas[7].substr(lineas[7].size() - 5), " y-y'");
  // Enclosures take annex D's local pressure at the same tops: 0.45 x ce x
  // 1.2 (10 m2 or more) and x 1.4 (1 m2 or less): 1.27023 / 1.48194 at 10
  // m, 1.51737 / 1.77027 at 20 m, against the envelope's 0.847 / 1.012.
  ASSERT_EQ(r.presVientoLocalP.size(), 3u);
  EXPECT_NEAR(r.presVientoLocalP[1].cpe10, 1.27023, 2e-5);
  EXPECT_NEAR(r.presVientoLocalP[1].cpe1, 1.48194, 2e-5);
  EXPECT_NEAR(r.presVientoLocalP[2].cpe10, 1.51737, 2e-5);
  EXPECT_NEAR(r.presVientoLocalP[2].cpe1, 1.77027, 2e-5);
}

TEST(CalculaViento, LowerBuildingGivesLowerPressures) {
  // Class I (Z = 1 m): every storey top of the lower building is lower, so
  // each pressure is lower; nothing of the first run survives in the second.
  const ResultadoViento alto = CalculaViento(Edificio(0, 0, {3, 3, 3}, 9, 12, 12));
  const ResultadoViento bajo = CalculaViento(Edificio(0, 0, {2.5f, 2.5f, 2.5f}, 7.5, 12, 12));
  ASSERT_EQ(bajo.presVientoP.size(), 4u);
  for (int j = 1; j <= 3; ++j) EXPECT_LT(bajo.presVientoP[j], alto.presVientoP[j]) << j;
}

TEST(CalculaViento, NoFloorsGivesBothHeadersOnly) {
  const ResultadoViento r = CalculaViento(Edificio(3, 0, {}, 10, 12, 12));
  ASSERT_FALSE(r.rechazo);
  const auto lineas = DivideLineas(r.tabla);
  ASSERT_EQ(lineas.size(), 9u);  // 4 + empty line + 4
  EXPECT_EQ(lineas[4], "");
  EXPECT_EQ(r.presVientoP.size(), 1u);
}

TEST(CalculaViento, InvalidInputsAreRefusedWholly) {
  struct Caso {
    int entorno, zona;
    double altura, anchura, longitud;
    int mensaje;
  };
  const Caso casos[] = {{3, 0, 9, 0, 12, 1298},   {3, 0, 9, -1, 12, 1298}, {3, 0, 9, 12, 0, 1299},
                        {-1, 0, 9, 12, 12, 1720}, {5, 0, 9, 12, 12, 1720}, {3, -1, 9, 12, 12, 1721},
                        {3, 3, 9, 12, 12, 1721},  {3, 0, 0, 12, 12, 1722}};
  for (const auto& c : casos) {
    const ResultadoViento r =
        CalculaViento(Edificio(c.entorno, c.zona, {3, 3, 3}, c.altura, c.anchura, c.longitud));
    EXPECT_EQ(r.rechazo.mensaje, c.mensaje);
    // Nothing to apply: no boxes, no table, no pressures.
    EXPECT_TRUE(r.tabla.empty());
    EXPECT_TRUE(r.presVientoP.empty());
    EXPECT_TRUE(r.x.txtEsb.empty());
  }
}

}  // namespace
}  // namespace zv
