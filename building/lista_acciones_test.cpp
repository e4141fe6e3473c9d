#include "building/lista_acciones.h"

#include <gtest/gtest.h>

#include <string>

#include "core/globales.h"
#include "core/mensajes.h"

namespace zv {
namespace {

bool Contiene(const ListadoRtf& l, const std::string& linea) {
  for (const auto& x : l.lineas())
    if (x == linea) return true;
  return false;
}

DatosListaAcciones Base() {
  DatosListaAcciones d;
  d.nplan = 5;
  d.nsot = 2;
  return d;
}

TEST(ListaAcciones, NothingTickedGivesHeaderAndWarningsOnly) {
  const ListadoRtf l = ListaAcciones(Base());
  const auto& x = l.lineas();
  ASSERT_EQ(x.size(), 8u);  // header, title, heading, two counts; warnings heading, line, end
  EXPECT_EQ(x[1], LineaRtf("Tit2", Msg(48) + ": Acciones"));
  EXPECT_EQ(x[3], LineaRtf("Tex1", Msg(256), "5"));
  EXPECT_EQ(x[4], LineaRtf("Tex1", Msg(257), "2"));
  EXPECT_EQ(x[5], LineaRtf("Tit3", Msg(29)));
  EXPECT_EQ(x[6], LineaRtf("Tex1", Msg(84)));
  EXPECT_EQ(x[7], LineaRtf("FinD"));
}

TEST(ListaAcciones, SnowValueGapOrNotComputed) {
  SepDecimal = ",";
  DatosListaAcciones d = Base();
  d.nieve = {true, true};
  d.zonaNieve = "4 ";
  d.altitud = "660,4";
  d.sobrNieve = "0,6";
  ListadoRtf l = ListaAcciones(d);
  EXPECT_EQ(l.lineas().size(), 12u);
  EXPECT_TRUE(Contiene(l, LineaRtf("Tex1", Msg(1048), "660" + Msg(57))));
  EXPECT_TRUE(Contiene(l, LineaRtf("Tex1", Msg(1049), "0,60 kN/m2")));
  // A gap of the code's table keeps its text instead of reading as 0.
  d.sobrNieve = Msg(1303);
  l = ListaAcciones(d);
  EXPECT_TRUE(Contiene(l, LineaRtf("Tex1", Msg(1049), Msg(1303))));
  d.nieve.calculado = false;
  l = ListaAcciones(d);
  EXPECT_EQ(l.lineas().size(), 12u);
  EXPECT_TRUE(Contiene(l, LineaRtf("Tex1", Msg(1723))));
  EXPECT_FALSE(Contiene(l, LineaRtf("Tex1", Msg(1049), Msg(1303))));
}

TEST(ListaAcciones, WindAndSeismicBlocks) {
  SepDecimal = ",";
  DatosListaAcciones d = Base();
  d.viento = {true, true};
  d.zonaEolica = " A";
  d.entorno = "IV  Zona urbana";
  d.altura = "14,5";
  d.anchura = "12";
  d.esb = "1,21";
  d.pres = "0,8";
  d.suc = "-0,58";
  d.tablaViento = "a\tb\r\nc";
  // Each storey's envelope (structure) and local (enclosures) pressures,
  // the top storey first.
  d.presiones = {{}, {0.847, 1.27023, 1.48194}, {1.0116, 1.51737, 1.77027}};
  d.sismo = {true, true};
  d.suelo = "II";
  d.c = "1,3";
  d.ductilidad = "m= 2";
  d.beta = "0,5";
  d.modo = " 1+2 ";
  d.tablaSismo = "x{y}";
  ListadoRtf l = ListaAcciones(d);
  EXPECT_EQ(l.lineas().size(), 8u + 17u + 15u);
  EXPECT_TRUE(Contiene(l, LineaRtf("Tex1", Msg(1767) + " 2:", "1,01 / 1,52; 1,77")));
  EXPECT_TRUE(Contiene(l, LineaRtf("Tex1", Msg(1767) + " 1:", "0,85 / 1,27; 1,48")));
  // Numbers re-read and written with two decimals; table columns stay tabs
  // and its lines paragraphs; braces of a text are escaped.
  const std::pair<std::string, std::string> esperadas[] = {{Msg(1053), "14,50" + Msg(57)},
                                                           {Msg(1056), "0,80"},
                                                           {Msg(1057), "-0,58"},
                                                           {Msg(1120), "II             C= 1,30"},
                                                           {Msg(1122), "m= 2        Beta= 0,50"},
                                                           {Msg(1126), " 1+2 "}};
  for (const auto& [texto, valor] : esperadas)
    EXPECT_TRUE(Contiene(l, LineaRtf("Tex1", texto, valor))) << texto;
  EXPECT_TRUE(Contiene(l, TablaRtf("a\tb\r\nc")));
  EXPECT_TRUE(Contiene(l, TablaRtf("x{y}")));
  // Refused inputs: the inputs stay listed, the results give way to one line.
  d.viento.calculado = false;
  d.sismo.calculado = false;
  l = ListaAcciones(d);
  EXPECT_EQ(l.lineas().size(),
            8u + 6u + 10u);  // wind: heading, 4 inputs, 1; seismic: heading, 8 inputs, 1
}

TEST(ListaAcciones, PathIsAlwaysTheActionsListing) {
  EXPECT_EQ(RutaListadoAcciones("/obras/casa"), "/obras/casa/Acciones.lCK");
}

}  // namespace
}  // namespace zv
