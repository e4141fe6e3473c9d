// The bodies of the existing waffle and solid slab listings, line by line,
// for the hand-worked panels of rehabilitation/calc_rh_placa_prueba.h (their
// arithmetic is in calc_rh_placa_test.cpp; the listing adds unit factors,
// ratios and verdicts, worked here). Message n reads "M<n>"; '#' stands for
// the user's decimal separator, and every case runs with both.
#include "rehabilitation/listado_rh_placa.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/globales.h"
#include "core/numeros.h"
#include "listing/kit_listado.h"
#include "listing/lector_rtf.h"
#include "rehabilitation/calc_rh_placa_prueba.h"
#include "tests/support/carpeta_temporal.h"
#include "tests/support/listado_marcado.h"
#include "tests/support/pack_espanol.h"

namespace zv::rh_placa_prueba {
namespace {

using listado::Linea;
using placa::kCentralX;
using placa::kSoportesX;

const std::string kMt = "m\xC2\xB7t";
const std::string kMkN = "m\xC2\xB7kN";

placa::TextosVentanaPlaca TextosRh() {
  placa::TextosVentanaPlaca t;
  t.titulo = "Forjado Reticular 01";
  t.planta = "Planta 1";
  t.particion = "Tabiques";
  t.ambiente_general = "IIa";
  t.ambiente_especifico = "   ";
  t.tipo_caseton = "Recuperable";
  t.canto_caseton = "25";
  t.capa = "5";
  return t;
}

class ListadoRhPlaca : public prueba::ListadoMarcadoPrueba {
 protected:
  std::vector<Linea> Reticular(const EntradaRhPlaca& e) {
    r_ = CalcForjRet(e);
    EXPECT_TRUE(r_.calculado) << r_.rechazo.msg;
    return CuerpoListado_ForjRet(e, r_, TextosRh());
  }
  std::vector<Linea> Maciza(const EntradaRhPlaca& e) {
    r_ = calcForjLosa_rh(e);
    EXPECT_TRUE(r_.calculado) << r_.rechazo.msg;
    return CuerpoListado_Losa(e, r_, TextosRh());
  }
  // The deflection and inertia rows: their numbers are the check's
  // (calc_rh_placa_test.cpp), their form the panel listing's (inertias in
  // cm4 as every listing).
  std::vector<Linea> Flechas(const std::string& por_metro) const {
    return {{"Tit3", "M352", ""},
            {"Tex1", "M78", "M359" + listado::Inercia(r_.InerciaBruta) + por_metro},
            {"Tex1", " ", "M360" + listado::Inercia(r_.InerciaFisurada) + por_metro},
            {"Tex1", "M362", placa::TextoFlechaPlaca(r_.FlechaInstantanea, 6.0)},
            {"Tex1", "M363", placa::TextoFlechaPlaca(r_.FlechaTotal, 6.0)},
            {"Tex1", "M364", placa::TextoFlechaPlaca(r_.FlechaActiva, 6.0)}};
  }
  static void Compara(const std::vector<Linea>& v, const std::vector<Linea>& e) {
    ASSERT_EQ(v.size(), e.size());
    for (std::size_t i = 0; i < v.size(); ++i) EXPECT_EQ(v[i], e[i]) << i;
  }
  placa::ResultadoPlaca r_;
};

// Waffle (a), technical units: forces per rib 2 d10 = 3.005 t, 2 d12 =
// 4.327 t, 2 d14 = 5.890 t; panel moments 8.049 (supports) and 13.095
// (span) m*t, the panel 0.791 but the column band's supports 1.12659 /
// 3.04054 = 0.37, which each box shows; 6/(0.30 - 0.03) = 22.22 in both directions (the
// nominal cover), 6/0.136513 = 43.95 (d' = 0.310258 x 22000/50000) with
// 0.1365 < 0.27: M367.
TEST_P(ListadoRhPlaca, ReticularCentro) {
  const std::vector<Linea> v = Reticular(ReticularA());
  const auto F = [&](const char* x) { return "M333" + S(x) + " t."; };
  const auto M = [&](const char* x) { return S(x) + " " + kMt; };
  std::vector<Linea> e = {
      {"Tit3", "M313", ""},
      {"Tex1", "M370", "M371"},
      {"Tex1", "M314", "Recuperable"},
      {"Tex1", "M374", S("6#00M57")},
      {"Tex1", "M375", S("6#00M57")},
      {"Tex1", "M378", S("0#10M57")},
      {"Tex1", "M321", S("0#70M57")},
      {"Tex1", "M320", S("0#30M57   (25+5)")},
      {"Tex1", "M2240", "263 M425"},  // 300 - 37 mm
      {"Tit3", "M379", ""},
      {"Tex1", "M380", ""},
      {"Tex1", "M381", F("3#01")},
      {"Tex1", "M382", F("3#01")},
      {"Tex1", "M335", F("5#89")},
      {"Tex1", "M383", ""},
      {"Tex1", "M381", F("4#33")},
      {"Tex1", "M382", F("4#33")},
      {"Tex1", "M335", F("5#89")},
      {"Tex1", "M384", ""},
      {"Tex1", "M381", F("3#01")},
      {"Tex1", "M382", F("3#01")},
      {"Tex1", "M335", F("5#89")},
      {"Tex1", "M385", ""},
      {"Tex1", "M381", F("4#33")},
      {"Tex1", "M382", F("4#33")},
      {"Tex1", "M335", F("5#89")},
      {"Tit3", "M386", ""},
      {"Tex1", "M342", M("8#05")},
      {"Tex1", "M343", M("8#05")},
      {"Tex1", "M344", M("13#10")},
      {"Tex1", "M74", S("0#37")},
      {"Tit3", "M387", ""},
      {"Tex1", "M342", M("8#05")},
      {"Tex1", "M343", M("8#05")},
      {"Tex1", "M344", M("13#10")},
      {"Tex1", "M74", S("0#37")},
  };
  for (const Linea& l : Flechas("")) e.push_back(l);
  e.push_back({"Tex1", "M390", S("22#22")});
  e.push_back({"Tex1", "M493 2008 (x-x'):", S("65#03M367")});
  e.push_back({"Tex1", "M392", S("22#22")});
  e.push_back({"Tex1", "M493 2008 (y-y'):", S("65#03M367")});
  Compara(v, e);
}

// Solid (b), technical units, per metre: 6 d10 = 9.015 t, 6 d12 = 12.982 t,
// 6 d14 = 17.669 t; X: 5.2368 (cut to the cantilever), 10.435, 16.478 m*t;
// Y: 10.435, 5.2368, 16.478; CS 0.910; 6/(0.20 - 0.03) = 35.29;
// 6/0.137595 = 43.61 (d' = 0.312717 x 22000/50000) with 0.1376 < 0.17:
// M367. The panel totals carry no
// "/m"; forces and inertias do.
TEST_P(ListadoRhPlaca, MacizaEsquina) {
  const std::vector<Linea> v = Maciza(MacizaB());
  const auto F = [&](const char* x) { return "M333" + S(x) + " t./m"; };
  const auto M = [&](const char* x) { return S(x) + " " + kMt; };
  std::vector<Linea> e = {
      {"Tit3", "M313", ""},
      {"Tex1", "M370", "M373"},
      {"Tex1", "M314", "M1097"},
      {"Tex1", "M374", S("6#00M57")},
      {"Tex1", "M375", S("6#00M57")},
      {"Tex1", "M376", S("1#20M57")},
      {"Tex1", "M377", S("1#20M57")},
      {"Tex1", "M320", S("0#20M57")},
      {"Tex1", "M2240", "163 M425"},  // 200 - 37 mm
      {"Tit3", "M1098", ""},
      {"Tex1", "M380", ""},
      {"Tex1", "M1867", F("9#02")},
      {"Tex1", "M1868", F("9#02")},
      {"Tex1", "M1099", F("17#67")},
      {"Tex1", "M383", ""},
      {"Tex1", "M1867", F("12#98")},
      {"Tex1", "M1868", F("12#98")},
      {"Tex1", "M1099", F("17#67")},
      {"Tex1", "M384", ""},
      {"Tex1", "M1867", F("9#02")},
      {"Tex1", "M1868", F("9#02")},
      {"Tex1", "M1099", F("17#67")},
      {"Tex1", "M385", ""},
      {"Tex1", "M1867", F("12#98")},
      {"Tex1", "M1868", F("12#98")},
      {"Tex1", "M1099", F("17#67")},
      {"Tit3", "M386", ""},
      // The exterior support cut to the overhang's favourable moment 0.40
      // * 6 * 1.2^2/2 + 0.8 * 6 * 1.2 = 7.49.
      {"Tex1", "M342", M("7#49")},
      {"Tex1", "M343", M("10#44")},
      {"Tex1", "M344", M("16#48")},
      // The root: 0.99*6*1.2^2/2 + 1.35*0.8*6*1.2 = 12.05, 2.0088 per
      // metre, against each band's own: the central band's 1.43462 per
      // metre (calc_rh_placa_test.cpp) gives 0.71. The edge column
      // line's band, 1.50 + 1.20 = 2.70 m wide, at its interior support
      // 2.04378 / 4.89825 = 0.42 (calc_rh_placa_test.cpp) governs the box.
      {"Tex1", "M1608", M("12#05")},
      {"Tex1", "M1609", S("0#71")},
      {"Tex1", "M2045:", S("2#70") + "M57   M74 " + S("0#42")},
      {"Tex1", "M74", S("0#42")},
      {"Tit3", "M387", ""},
      {"Tex1", "M342", M("10#44")},
      {"Tex1", "M343", M("7#49")},
      {"Tex1", "M344", M("16#48")},
      {"Tex1", "M1608", M("12#05")},
      {"Tex1", "M1609", S("0#71")},
      {"Tex1", "M2044:", S("2#70") + "M57   M74 " + S("0#42")},
      {"Tex1", "M74", S("0#42")},
  };
  for (const Linea& l : Flechas("/m")) e.push_back(l);
  e.push_back({"Tex1", "M390", S("35#29")});
  e.push_back({"Tex1", "M493 2008 (x-x'):", S("58#82M367")});
  e.push_back({"Tex1", "M392", S("35#29")});
  e.push_back({"Tex1", "M493 2008 (y-y'):", S("58#82M367")});
  Compara(v, e);
  // CapacidadMecanica 1..12: middle X, column X, middle Y, column Y.
  EXPECT_EQ(CapacidadMecanica(r_, 1), r_.bandas[kCentralX].F1);
  EXPECT_EQ(CapacidadMecanica(r_, 6), r_.bandas[kSoportesX].F3);
  EXPECT_EQ(CapacidadMecanica(r_, 12), r_.bandas[placa::kSoportesY].F3);
}

// Position texts and the cantilever rows present for each position.
TEST_P(ListadoRhPlaca, FilasPorPosicion) {
  EntradaRhPlaca e = ReticularA();
  e.placa.voladizo_x = e.placa.voladizo_y = 1.2;
  const struct {
    int pos;
    const char* texto;
    bool x, y;
  } casos[] = {{placa::kCentro, "M371", false, false},
               {placa::kBorde, "M372", true, false},
               {placa::kEsquina, "M373", true, true}};
  for (const auto& c : casos) {
    e.placa.posicion = c.pos;
    const std::vector<Linea> v = Reticular(e);
    EXPECT_EQ(Valor(v, "M370"), c.texto);
    EXPECT_EQ(Tiene(v, "M376"), c.x) << c.pos;
    EXPECT_EQ(Tiene(v, "M377"), c.y) << c.pos;
    // No row of the safety-coefficient panel, no control level.
    EXPECT_FALSE(Tiene(v, "M312"));
  }
}

// SI: 12.5 t prints 125.00 kN and 3.2 t*m 32.00 m*kN.
TEST_P(ListadoRhPlaca, UnidadesSI) {
  EntradaRhPlaca e = ReticularA();
  e.unidades = 0;
  e.por_fuerzas = true;
  e.fuerzas.fill({125, 125, 125});
  r_ = CalcForjRet(e);
  ASSERT_TRUE(r_.calculado);
  r_.MuTotApoyo1X = 3.2;
  const std::vector<Linea> v = CuerpoListado_ForjRet(e, r_, TextosRh());
  EXPECT_EQ(Valor(v, "M381"), "M333" + S("125#00 kN"));
  EXPECT_EQ(Valor(v, "M342"), S("32#00 ") + kMkN);
  // 0.0123456 m: 1.23456 cm cut to 1.234, shown 1.23; 6/0.0123456 = 486.0.
  EXPECT_EQ(placa::TextoFlechaPlaca(0.0123456, 6.0), S("1#23M83(1/ 486)"));
}

// The EHE-98 label follows the measured-steel predicate; the verdict is
// strict; both slenderness rows use the nominal cover (6/0.27 = 22.22, not
// 6/0.264 = 22.73 with Recub 0.036).
TEST_P(ListadoRhPlaca, EtiquetasYVeredictos) {
  EntradaRhPlaca e = ReticularA();
  e.placa.ctx.recub = 0.036;
  e.placa.ctx.ehe = 1998;
  std::vector<Linea> v = Reticular(e);
  EXPECT_EQ(v[v.size() - 4], (Linea{"Tex1", "M390", S("22#22")}));
  EXPECT_EQ(v[v.size() - 2], (Linea{"Tex1", "M392", S("22#22")}));
  EXPECT_EQ(v[v.size() - 3].texto, "M366");
  EXPECT_EQ(v[v.size() - 1].texto, "M366");
  e.placa.ctx.Fyk = 51000;
  v = Reticular(e);
  EXPECT_EQ(v[v.size() - 3].texto, "M493 1998 (x-x'):");
  e.placa.ctx.Fyk = 22000;
  e.placa.ctx.ehe = 2008;
  r_ = CalcForjRet(e);
  // A minimum depth equal to d = 0.30 - 0.03 (6/0.27 = 22.22) passes the
  // check, h08 = 0.27 + 0.03 = h with no warning 300, and its line with it
  // (it printed M368); the line prints the check's flag.
  r_.CantoUtilMinX = r_.CantoSeccion - e.placa.ctx.recub_nominal;
  r_.canto_min_excede_x = false;
  v = CuerpoListado_ForjRet(e, r_, TextosRh());
  EXPECT_EQ(v[v.size() - 3], (Linea{"Tex1", "M493 2008 (x-x'):", S("22#22M367")}));
  r_.canto_min_excede_x = true;
  v = CuerpoListado_ForjRet(e, r_, TextosRh());
  EXPECT_EQ(v[v.size() - 3], (Linea{"Tex1", "M493 2008 (x-x'):", S("22#22M368")}));
}

// Solid slab capacities: 5 d12 in block 1 with Fyd 40000 (fyk 460 / 1.15):
// 5 pi 0.006^2 40000 = 22.62 t, 226.19 kN/m in SI; with 5 d10 ticked
// beside them + 5 pi 0.005^2 40000 = 15.71 t: 38.33. A typed 8 prints 8.00
// in either system.
TEST_P(ListadoRhPlaca, CapacidadesDeLaLosa) {
  for (int unidades : {1, 0}) {
    EntradaRhPlaca e = MacizaB();
    e.unidades = unidades;
    e.placa.ctx.Fyk = 46000;
    e.placa.bandas[kCentralX].apoyo1 = Par(5, 12, 5, 10);
    const std::string u = unidades == 1 ? " t./m" : " kN/m";
    std::vector<Linea> v = Maciza(e);
    EXPECT_EQ(Valor(v, "M1867"), "M333" + S(unidades == 1 ? "22#62" : "226#19") + u);
    e.placa.bandas[kCentralX].apoyo1.con_anadido = true;
    v = Maciza(e);
    EXPECT_EQ(Valor(v, "M1867"), "M333" + S(unidades == 1 ? "38#33" : "383#27") + u);
    e.por_fuerzas = true;
    e.fuerzas.fill({10, 10, 10});
    e.fuerzas[kCentralX][0] = 8;
    v = Maciza(e);
    EXPECT_EQ(Valor(v, "M1867"), "M333" + S("8#00") + u);
  }
}

INSTANTIATE_TEST_SUITE_P(Separadores, ListadoRhPlaca, ::testing::Values(",", "."));

// Waffle (a) with the Spanish pack and a decimal comma, byte for byte,
// through the slab listing frame; the pane's reader takes every line. A
// refused check writes nothing.
TEST(ListadoRhPlacaFichero, ByteAByteConElPackEspanol) {
  prueba::PackEspanol pack;
  const std::string sep = SepDecimal;
  SepDecimal.assign(1, ',');
  prueba::CarpetaTemporal dir;
  const EntradaRhPlaca e = ReticularA();
  const placa::ResultadoPlaca r = CalcForjRet(e);
  const std::string ruta = dir / "Forjado Reticular 01.lER";
  const bool escrito_ok = GrabaListadoRhPlaca(ruta, placa::TipoPlaca::Reticular, e, r, TextosRh());
  SepDecimal = sep;
  ASSERT_TRUE(escrito_ok);
  const std::string escrito = dir.Lee("Forjado Reticular 01.lER");
  std::ifstream g(std::string(ZEL_SOURCE_DIR) + "/rehabilitation/testdata/rh_reticular_a.lER",
                  std::ios::binary);
  const std::string golden((std::istreambuf_iterator<char>(g)), {});
  ASSERT_FALSE(golden.empty());
  EXPECT_EQ(escrito, golden);
  const DocumentoRtf doc = LeeRtf(escrito);
  EXPECT_TRUE(doc.es_rtf);
  EXPECT_TRUE(doc.omitido.empty());

  // The solid slab's file through the same frame: its own title.
  const EntradaRhPlaca b = MacizaB();
  ASSERT_TRUE(GrabaListadoRhPlaca(dir / "Forjado Macizo 01.lEL", placa::TipoPlaca::Maciza, b,
                                  calcForjLosa_rh(b), TextosRh()));
  const std::string losa = dir.Lee("Forjado Macizo 01.lEL");
  EXPECT_NE(losa.find("LOSA MACIZA"), std::string::npos);
  EXPECT_TRUE(LeeRtf(losa).omitido.empty());

  EntradaRhPlaca mala = e;
  mala.placa.luz_x = 0;
  const std::string ruta_mala = dir / "mala.lER";
  EXPECT_FALSE(GrabaListadoRhPlaca(ruta_mala, placa::TipoPlaca::Reticular, mala,
                                   CalcForjRet(mala), TextosRh()));
  EXPECT_FALSE(std::filesystem::exists(ruta_mala));
}

}  // namespace
}  // namespace zv::rh_placa_prueba
