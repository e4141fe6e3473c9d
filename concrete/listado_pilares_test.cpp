#include "concrete/listado_pilares.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "concrete/calc_pilar.h"
#include "concrete/listado_vigas_prueba.h"
#include "concrete/pilar_prueba.h"
#include "core/ficheros.h"
#include "core/globales.h"
#include "core/mensajes.h"
#include "listing/linea_rtf.h"

namespace zv {
namespace {

using LineaP = LineaListadoPilar;
class ListadoPilar : public testing::Test {
 protected:
  prueba::PaqueteMsgPrueba msg_;
  std::string sep_ = SepDecimal;
  ListadoPilar() { SepDecimal = ","; }
  ~ListadoPilar() override { SepDecimal = sep_; }
};

// Written from the listing's table, line by line: technical units, EHE-98.
TEST_F(ListadoPilar, RectangularTechnicalUnits) {
  const EntradaPilar e = prueba::PilarA();
  const ResultadoPilar r = Calc_Pilar(e, 1998, 0);
  TextosVentanaPilar t;
  t.titulo = "Pilar {A}";
  t.planta = "Planta 1";
  t.ambiente_general = "I ";
  t.ambiente_especifico = "Qa";  // index 0: not printed
  t.posicion = 1;
  t.TxtQ3 = "62,85", t.TxtQ1 = "2", t.TxtQ2 = "0";
  const std::string kgcm2 = "kg/cm" + Superindice("2");
  const std::vector<LineaP> esperado = {
      {"Cabe", "", ""},
      {"Tit1", Msg(424), ""},
      {"Tit2", Msg(111) + "Pilar \\{A\\}", ""},
      {"Tit3", Msg(48), ""},
      {"Tex1", Msg(49), "Planta 1"},
      {"Tex1", Msg(307), "30 " + Msg(425)},
      {"Tex1", Msg(1234), "I "},
      {"Tex1", Msg(310), "250,0 " + kgcm2},  // 0.1 * 2500, the work's separator
      {"Tex1", Msg(311), "5000 " + kgcm2},   // 0.1 * 50000, B 500 S
      {"Tex1", Msg(312), Msg(169)},          // normal control
      {"Tit3", Msg(112), ""},
      {"Tex1", Msg(113), "3,00" + Msg(57)},
      {"Tex1", Msg(426), Msg(427)},
      {"Tex1", Msg(428), "0,30" + Msg(57)},
      {"Tex1", Msg(429), "0,30" + Msg(57)},
      {"Tex1", Msg(430), Msg(333) + "16,49 + 16,49 t."},  // each face 16.487
      {"Tex1", Msg(431), Msg(333) + "0,00 t."},
      {"Tex1", Msg(122), Msg(120)},  // edge
      {"Tit3", Msg(123), ""},
      {"Tex1", Msg(124), "62,85 t."},
      // Each typed moment by its direction, and the faces that take it.
      {"Tex1", Msg(2180), "2,00 m\xC2\xB7t"},
      {"Tex1", Msg(2181), "0,00 m\xC2\xB7t"},
      {"Tex1", Msg(2182), ""},
      // The governing pair takes the accidental eccentricity across b,
      // e_min N = 0.02 * 62.85 = 1.257, M1 2 kept (load factor 1.72, see
      // calc_pilar_test): across h / across b.
      {"Tex1", Msg(435), "2,00 / 1,26 m\xC2\xB7t"},
      {"Tit3", Msg(127), ""},
      {"Tex1", Msg(128), "127,50 t. + 32,97 t."},  // 0.85 * 150 (EHE-98)
      {"Tex1", Msg(437), "2,55"},
      {"Tex1", Msg(438), "1,71"},  // strain compatibility
      {"Tit3", Msg(29), ""},
      {"Tex1", Msg(419) + "34,64 < 35,00" + Msg(420), ""},
      {"FinD", "", ""},
  };
  EXPECT_EQ(Listado_pilares(e, r, t, 1998, 1), esperado);
}

// Circular column (c) in an SI work under EHE-08, 2.00 m long: short
// (lambda 2/0.075 = 26.67 < 29.58, its limit with e1 = e2).
TEST_F(ListadoPilar, CircularSI) {
  EntradaPilar e = prueba::PilarC();
  e.longitud = 2.0;
  const ResultadoPilar r = Calc_Pilar(e, 2008, 0);
  TextosVentanaPilar t;
  t.titulo = "P2";
  t.planta = "Planta 2";
  t.ambiente_general = "IIa";
  t.ambiente_especifico = "Qa";
  t.indice_ambiente_especifico = 1;
  t.cemento = "Recomendado";
  t.posicion = 2;
  t.TxtQ3 = "628,5", t.TxtQ1 = "40", t.TxtQ2 = "30";
  const std::string nmm2 = "N/mm" + Superindice("2");
  const std::vector<LineaP> lineas = Listado_pilares(e, r, t, 2008, 0);
  const auto tiene = [&](const LineaP& l) {
    return std::find(lineas.begin(), lineas.end(), l) != lineas.end();
  };
  EXPECT_TRUE(tiene({"Tex1", Msg(1234), "IIa + Qa"}));
  EXPECT_TRUE(tiene({"Tex1", Msg(310), "25,0 " + nmm2}));  // 0.01 * 2500
  // A circle has no faces to name: the moments by their direction only.
  EXPECT_TRUE(tiene({"Tex1", Msg(2180), "40,00 m\xC2\xB7kN"}));
  EXPECT_TRUE(tiene({"Tex1", Msg(2181), "30,00 m\xC2\xB7kN"}));
  EXPECT_FALSE(tiene({"Tex1", Msg(2182), ""}));
  EXPECT_TRUE(tiene({"Tex1", Msg(311), "500 " + nmm2}));   // 0.01 * 50000, B 500 S
  EXPECT_TRUE(tiene({"Tex1", Msg(1235), "Recomendado"}));
  EXPECT_FALSE(tiene({"Tex1", Msg(312), Msg(169)}));
  EXPECT_TRUE(tiene({"Tex1", Msg(426), Msg(432)}));
  EXPECT_TRUE(tiene({"Tex1", Msg(433), "0,30" + Msg(57)}));
  EXPECT_TRUE(tiene({"Tex1", Msg(434), Msg(333) + "494,61 kN"}));  // 10 * 6 * 2.0106e-4 * 41000
  EXPECT_TRUE(tiene({"Tex1", Msg(122), Msg(121)}));
  EXPECT_TRUE(tiene({"Tex1", Msg(124), "628,50 kN"}));
  // The resultant sqrt(4^2 + 3^2) = 5 t*m = 50 m*kN, always for a circular column.
  EXPECT_TRUE(tiene({"Tex1", Msg(436), "50,00 m\xC2\xB7kN"}));
  // 10 * pi * 0.09/4 * 1666.67 = 1178.10 kN.
  EXPECT_TRUE(tiene({"Tex1", Msg(128), "1178,10 kN + 494,61 kN"}));
  EXPECT_TRUE(tiene({"Tex1", Msg(438), "1,17"}));  // the check's strain-compatibility factor
  EXPECT_EQ(lineas.back(), (LineaP{"FinD", "", ""}));
  EXPECT_EQ(std::count_if(lineas.begin(), lineas.end(), [](const LineaP& l) { return l.tipo == "FinD"; }),
            1);
}

TEST_F(ListadoPilar, DesignMomentLineAndUnfailedSearch) {
  // M1 1: the pair (1.257, 0) gives M 1.257; the pair (1, 1.257) reduces
  // about b, M = 1.257 + 0.9 * 1 = 2.157, and governs: the line gives the
  // pair's moments across h and across b, 1,00 / 1,26.
  EntradaPilar e = prueba::PilarA();
  e.Md1 = 1;
  ResultadoPilar r = Calc_Pilar(e, 1998, 0);
  EXPECT_EQ(r.par_esviada, 1);
  std::vector<LineaP> lineas = Listado_pilares(e, r, {}, 1998, 1);
  EXPECT_NE(std::find(lineas.begin(), lineas.end(),
                      LineaP{"Tex1", Msg(435), "1,00 / 1,26 m\xC2\xB7t"}),
            lineas.end());
  // Moments above e_min N = 0.02 * 62.85 = 1.257 in both directions are
  // kept as typed, 2.20 / 1.60: no line of a raised moment, though the
  // check carries them in single precision (1.6 as 1.60000002).
  e = prueba::PilarA();
  e.Md1 = 2.2, e.Md2 = 1.6;
  r = Calc_Pilar(e, 1998, 0);
  ASSERT_GE(r.Md2, e.Md2);
  lineas = Listado_pilares(e, r, {}, 1998, 1);
  EXPECT_TRUE(std::none_of(lineas.begin(), lineas.end(),
                           [](const LineaP& l) { return l.texto == Msg(435); }));
  // A search that never failed lists ">4", as the result box shows it.
  e = prueba::PilarA();
  e.Nd = 1, e.Md1 = 0;
  r = Calc_Pilar(e, 1998, 0);
  lineas = Listado_pilares(e, r, {}, 1998, 1);
  EXPECT_NE(std::find(lineas.begin(), lineas.end(), LineaP{"Tex1", Msg(438), ">4"}), lineas.end());
}

namespace fs = std::filesystem;

class ArchivoListadoPilar : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("zv_lhp_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

// Column (a) with the real Spanish pack, byte for byte, as the user's file
// holds it. Hand values (EHE-98, technical units, normal control):
//   U1 = U2 = 2 * pi * 0.008^2 * 41000 = 16.487 t, faces 32.974 -> "32,97";
//   lateral faces hold no bars -> "0,00"
//   concrete 0.85 * 0.30 * 0.30 * 2500/1.5 = 127.50 t (EHE-98's block);
//   steel 4 bars = 32.97 t; cN = 160.47 / 62.85 = 2.553 -> "2,55";
//   load factor 1.71 (strain compatibility), the pair with
//   the accidental eccentricity across b (M 2 + 0.9 * 1.257 = 3.1313)
//   e_min = max(0.30/20, 0.02) = 0.02 m, 0.02 * 62.85 = 1.257: the design
//   moment line "2,00 / 1,26"
//   fck 0.1 * 2500 = "250.0" (always a point), fyk 0.1 * 50000 = "5000"
//   lambda = 3 / sqrt(0.09/12) = 34.64 < 35: the one warning
// Accents of lower-case letters go out as \'hh, the rest of the code page
// (the capital O of the heading, the ordinal of the level) as its byte; the
// title's braces are escaped; each line ends CR LF.
TEST_F(ArchivoListadoPilar, ListadoEnEspanolByteAByte) {
  const std::string titulo = "Pilar Hormig\xC3\xB3n {01}";
  bool ok;
  {
    prueba::PackEspanol pack;
    const EntradaPilar e = prueba::PilarA();
    const ResultadoPilar r = Calc_Pilar(e, 1998, 0);
    TextosVentanaPilar t;
    t.titulo = titulo;
    t.planta = "Planta 1\xC2\xAA";
    t.ambiente_general = "IIa";
    t.ambiente_especifico = "Qb";
    t.indice_ambiente_especifico = 1;
    t.posicion = 1;
    t.TxtQ3 = "62,85", t.TxtQ1 = "2", t.TxtQ2 = "0";
    ok = listado::GrabaLineas(RutaListado(dir_.string(), titulo, "HP"),
                              Listado_pilares(e, r, t, 1998, kSistemaTecnico));
  }
  ASSERT_TRUE(ok);

  const std::string T = "\\f0\\b0\\cf3\\fs20 \\tab ";
  const std::string T3 = "\\f0\\b\\cf3\\fs20 ";
  const std::string kg = "kg/cm\\up10\\fs13 2\\up0\\fs20 ";
  const std::string esperado =
      "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang3082"
      "{\\fonttbl {\\f0\\fswiss\\fprq2\\fcharset0 Arial;}{\\f1\\froman\\fprq2\\fcharset2 Symbol;}}"
      "{\\colortbl ;\\red0\\green0\\blue255;\\red0\\green128\\blue0;\\red0\\green0\\blue0;}"
      "\\viewkind4\\uc1\\pard\\li400\\tx700\\tx4700\r\n"
      "\\f0\\b\\cf1\\fs28 PILAR DE HORMIG\xD3N ARMADO\\par\\par\r\n"
      "\\f0\\b\\cf2\\fs24 Elemento: Pilar Hormig\\'f3n \\{01\\}\\par\r\n" +
      T3 + "Datos generales\\par\r\n" +
      T + "Planta:\\tab Planta 1\xAA\\par\r\n" +
      T + "Recubrimiento nominal:\\tab 30 mm\\par\r\n" +
      T + "Clase de exposici\\'f3n:\\tab IIa + Qb\\par\r\n" +
      T + "Resistencia del hormig\\'f3n (fck):\\tab 250,0 " + kg + "\\par\r\n" +
      T + "L\\'edmite el\\'e1stico del acero (fyk):\\tab 5000 " + kg + "\\par\r\n" +
      T + "Nivel de control de ejecuci\\'f3n:\\tab Normal\\par\r\n" +
      T3 + "Geometr\\'eda y armado\\par\r\n" +
      T + "Longitud del pilar:\\tab 3,00 m\\par\r\n" +
      T + "Forma de la secci\\'f3n:\\tab Rectangular\\par\r\n" +
      T + "Ancho de la secci\\'f3n (b):\\tab 0,30 m\\par\r\n" +
      T + "Canto de la secci\\'f3n (h):\\tab 0,30 m\\par\r\n" +
      T + "Armadura de las caras 1 y 2 (toman Md1):\\tab As\\'b7fyd = 16,49 + 16,49 t.\\par\r\n" +
      T + "Armadura de las caras laterales:\\tab As\\'b7fyd = 0,00 t.\\par\r\n" +
      T + "Situaci\\'f3n del pilar en planta:\\tab Borde\\par\r\n" +
      T3 + "Esfuerzos de c\\'e1lculo (mayorados)\\par\r\n" +
      T + "Axil de c\\'e1lculo Nd:\\tab 62,85 t.\\par\r\n" +
      T + "Momento de c\\'e1lculo en direcci\\'f3n X (luces X) Md1:\\tab 2,00 m\\'b7t\\par\r\n" +
      T + "Momento de c\\'e1lculo en direcci\\'f3n Y (luces Y) Md2:\\tab 0,00 m\\'b7t\\par\r\n" +
      T + "Md1 flecta la secci\\'f3n seg\\'fan su canto h (lo toman las caras 1 y 2); Md2, "
          "seg\\'fan su ancho b (lo toman las caras laterales).\\tab \\par\r\n" +
      T + "Momento de c\\'e1lculo con la excentricidad m\\'ednima:\\tab 2,00 / 1,26 m\\'b7t\\par\r\n" +
      T3 + "Resultados\\par\r\n" +
      T + "Capacidad a compresi\\'f3n (hormig\\'f3n + armadura):\\tab 127,50 t. + 32,97 t.\\par\r\n" +
      T + "Coeficiente de seguridad a axil:\\tab 2,55\\par\r\n" +
      T + "Coeficiente de seguridad global:\\tab 1,71\\par\r\n" +
      T3 + "Avisos\\par\r\n" +
      T + "Esbeltez mec\\'e1nica del pilar: 34,64 < 35,00: pilar corto, no es necesario "
          "considerar los efectos de segundo orden.\\tab \\par\r\n"
      "}\r\n";
  EXPECT_EQ(LeeArchivo((dir_ / "Pilar Hormig\xC3\xB3n {01}.lHP").string()), esperado);
}

}  // namespace
}  // namespace zv
