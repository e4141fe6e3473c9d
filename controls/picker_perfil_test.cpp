#include "controls/picker_perfil.h"

#include <gtest/gtest.h>

#include "core/globales.h"

namespace zv {
namespace {

class Separador {
 public:
  explicit Separador(std::string s) : antes_(SepDecimal) { SepDecimal = std::move(s); }
  ~Separador() { SepDecimal = antes_; }

 private:
  std::string antes_;
};

// "26.40" with the separator in force.
std::string T(std::string s) {
  for (char& ch : s)
    if (ch == '.') ch = SepDecimal[0];
  return s;
}

// Texts with a decimal point unless a test installs another separator.
class PickerPerfil : public ::testing::Test {
  Separador punto_{"."};
};

UCPerfil Perfil(const char* serie, const char* tam, const char* num = "1") {
  UCPerfil p;
  p.FijaPerfil(serie);
  p.FijaTamano(tam);
  p.FijaNum(num);
  p.TomaAjustes();
  return p;
}

TEST_F(PickerPerfil, SeriesChangeKeepsTheLargestSizeNotAbove) {
  struct Caso {
    const char *de, *tam, *a, *tam_fin, *canto;
    int sel;
  };
  const Caso casos[] = {
      {"IPE", "270", "HEA", "260", "25.0", 8},
      {"IPN", "80", "HEB", "100", "10.0", -1},  // every HEB size is above 80
      {"HEB", "1000", "UPN", "400", "40.0", 15},
      {"IPE", "330", "UPN", "320", "32.0", 12},
  };
  for (const auto& c : casos) {
    UCPerfil p = Perfil(c.de, c.tam);
    int cambios = 0;
    p.AlCambio = [&] { ++cambios; };
    p.PulsaPerfil();
    p.EligePerfil(UCPerfil::IndicePerfil(c.a));
    EXPECT_EQ(p.Tamano(), c.tam_fin) << c.de << " " << c.tam << " -> " << c.a;
    EXPECT_EQ(p.IndiceTam(), c.sel) << c.a;
    EXPECT_EQ(p.Canto(), c.canto) << c.a;  // the data are those of the new size
    EXPECT_EQ(cambios, 1) << c.a;
    EXPECT_EQ(p.Abierto(), AbiertoPerfil::Nada);
  }
}

TEST_F(PickerPerfil, UserDefinedEntryKeepsTheLastDataWithoutRecomputing) {
  UCPerfil p = Perfil("IPE", "120");
  int cambios = 0;
  p.AlCambio = [&] { ++cambios; };
  p.EligePerfil(6);
  EXPECT_EQ(cambios, 1);
  EXPECT_TRUE(p.Usuario());
  EXPECT_EQ(p.Perfil(), "otro");
  EXPECT_EQ(p.Area(), "13.20");  // the last profile's data start the user's own
  EXPECT_EQ(p.Canto(), "12.0");
  EXPECT_TRUE(p.TamanosLista().empty());
  // Typed text is returned as typed; leaving the box only reformats the
  // shown value.
  p.EscribeDato(0, "12,5");
  p.SaleDato(0);
  EXPECT_EQ(p.Area(), "12,5");
  EXPECT_EQ(p.Mostrado(0), "12.50");
  p.FijaAncho("30");  // no recomputation of a typed section on a width
  EXPECT_EQ(p.Ancho(), "30");
  EXPECT_EQ(cambios, 1);
}

TEST_F(PickerPerfil, SeriesSetterIgnoresCaseAndTakesIpeForUnknownNames) {
  struct Caso {
    const char *dado, *serie;
    bool ajuste;
  };
  const Caso casos[] = {
      {"hea", "HEA", false}, {"Otro", "otro", false}, {"XXX", "otro", false},
      {"UPN", "UPN", false}, {"ZZZ", "IPE", true},    {"", "IPE", true},
  };
  for (const auto& c : casos) {
    UCPerfil p = Perfil("HEB", "200");
    p.FijaPerfil(c.dado);
    EXPECT_EQ(p.Perfil(), c.serie) << c.dado;
    EXPECT_EQ(p.TomaAjustes().size(), c.ajuste ? 1u : 0u) << c.dado;
  }
  // A damaged name never leaves a zero section: IPE 200 is computed.
  UCPerfil p = Perfil("HEB", "200");
  p.FijaPerfil("H E B");
  EXPECT_EQ(p.Area(), "28.50");
}

TEST_F(PickerPerfil, OffListValuesSnapAndAreReported) {
  struct Caso {
    const char *prop, *dado, *tomado;
  };
  const Caso casos[] = {
      {"Tamano", "275", "270"},   {"Tamano", "50", "80"},  // below the smallest size: the smallest
      {"Tamano", "270.4", "270"}, {"Num", "3", "1"},      {"Num", "", "1"},
  };
  for (const auto& c : casos) {
    UCPerfil p = Perfil("IPE", "200", "2");
    p.Fija(c.prop, c.dado);
    const std::string leido = std::string(c.prop) == "Num" ? p.Num() : p.Tamano();
    EXPECT_EQ(leido, c.tomado) << c.prop << " " << c.dado;
    auto ajustes = p.TomaAjustes();
    ASSERT_EQ(ajustes.size(), 1u) << c.prop << " " << c.dado;
    EXPECT_EQ(ajustes[0].dado, c.dado);
    EXPECT_EQ(ajustes[0].tomado, c.tomado);
  }
  UCPerfil p = Perfil("IPE", "200");
  p.FijaTamano("275");
  EXPECT_EQ(p.Canto(), "27.0");  // recomputed for IPE 270
}

TEST_F(PickerPerfil, SectionDataTexts) {
  for (const char* sep : {".", ","}) {
    Separador s(sep);
    // IPE 120 (A 13.2, Ix 318, Iy 27.7, b 6.4, h 12.0, e 3.2) as a pair with
    // W 20: A 2·13.2 = 26.40, Ix 2·318 = 636.00, Iy 2·(13.2·(10 − 3.2)² + 27.7)
    // = 2·(13.2·46.24 + 27.7) = 2·638.068 = 1276.136.
    UCPerfil p = Perfil("IPE", "120", "2");
    p.FijaAncho("20");
    EXPECT_EQ(p.Area(), T("26.40"));
    EXPECT_EQ(p.Ix(), T("636.00"));
    EXPECT_EQ(p.Iy(), T("1276.14"));
    EXPECT_EQ(p.Ancho(), T("20.0"));
    EXPECT_EQ(p.Canto(), T("12.0"));
    EXPECT_EQ(p.EspAla(), T("0.63"));
    EXPECT_EQ(p.EspAlma(), T("0.44"));
    EXPECT_FLOAT_EQ(p.AnchoPerfil(), 6.4f);  // one flange, also for a pair
    // Back to one profile: the width is the flange width b.
    p.PulsaNum();
    EXPECT_EQ(p.Num(), "1");
    EXPECT_EQ(p.Ancho(), T("6.4"));
    EXPECT_EQ(p.Area(), T("13.20"));
    // UPN 80 pair at its contact width 2·4.5 = 9: A 22.00, Ix 212.00,
    // Iy 2·(11.0·(4.5 − 1.4497)² + 19.4) = 2·(11·9.30433 + 19.4) = 243.495.
    UCPerfil u = Perfil("UPN", "80", "2");
    u.FijaAncho("9");
    EXPECT_EQ(u.Area(), T("22.00"));
    EXPECT_EQ(u.Ix(), T("212.00"));
    EXPECT_EQ(u.Iy(), T("243.50"));
    EXPECT_EQ(u.Ancho(), T("9.0"));
  }
}

TEST_F(PickerPerfil, PairWidthIsRaisedToTheContactWidth) {
  UCPerfil p = Perfil("IPE", "120");
  EXPECT_EQ(p.Ancho(), "6.4");
  p.PulsaNum();  // the box held one flange: 2·6.4
  EXPECT_EQ(p.Ancho(), "12.8");
  p.EscribeAncho("10");
  p.SaleAncho();
  EXPECT_EQ(p.Ancho(), "12.8");
  p.EscribeAncho("25");
  p.SaleAncho();
  EXPECT_EQ(p.Ancho(), "25.0");
  // A data file sets Ancho before Tamano: a width raised for the size that
  // was showing goes back to the stored one for the stored size
  // (IPE 80: 2·4.6 = 9.2, IPE 200: 2·10 = 20).
  UCPerfil q = Perfil("IPE", "200", "2");
  q.FijaAncho("9.2");
  EXPECT_EQ(q.Ancho(), "20.0");
  q.FijaTamano("80");
  EXPECT_EQ(q.Ancho(), "9.2");
}

TEST_F(PickerPerfil, UserDefinedRecomputeShowsTheTypedValues) {
  for (const char* sep : {".", ","}) {
    Separador s(sep);
    UCPerfil p = Perfil("HEB", "200");
    p.FijaPerfil("otro");
    p.FijaArea("123,456");
    p.FijaIx("1000");
    p.FijaIy("200.5");
    p.FijaCanto("30");
    p.FijaAncho("15");
    p.DatosPerfil();
    EXPECT_EQ(p.Area(), T("123.46"));
    EXPECT_EQ(p.Ix(), T("1000.00"));
    EXPECT_EQ(p.Iy(), T("200.50"));
    EXPECT_EQ(p.Canto(), T("30.0"));
    EXPECT_EQ(p.Ancho(), T("15.0"));
    EXPECT_EQ(p.EspAla(), T("0.00"));
    EXPECT_EQ(p.EspAlma(), T("0.00"));
    EXPECT_EQ(p.AnchoPerfil(), 0.0f);
    EXPECT_FLOAT_EQ(p.Radio1(), 1.8f);  // kept from HEB 200
  }
}

TEST_F(PickerPerfil, LockedCallOnlyRaisesCambio) {
  UCPerfil p = Perfil("IPE", "120", "2");
  const auto antes = p.Propiedades();
  int cambios = 0;
  p.AlCambio = [&] { ++cambios; };
  p.Bloquea(true);
  p.EscribeAncho("50");
  p.DatosPerfil();
  EXPECT_EQ(cambios, 1);
  EXPECT_EQ(p.Area(), "26.40");
  EXPECT_EQ(p.Iy(), antes[12].second);
  p.Bloquea(false);
  p.DatosPerfil();
  EXPECT_EQ(p.Ancho(), "50.0");
}

TEST_F(PickerPerfil, SettersThatChangeNothing) {
  UCPerfil p = Perfil("IPE", "200");
  const auto antes = p.Propiedades();
  int cambios = 0;
  p.AlCambio = [&] { ++cambios; };
  for (const char* prop : {"Area", "Ix", "Iy", "EspAla", "EspAlma", "Radio1", "AnchoPerfil"})
    EXPECT_TRUE(p.Fija(prop, "99")) << prop;
  EXPECT_EQ(p.Propiedades(), antes);
  EXPECT_EQ(cambios, 0);
  EXPECT_FALSE(p.Fija("NumBarras", "2"));
}

TEST_F(PickerPerfil, SizeSetterRecomputesBeforeItReturns) {
  // IPE 200 of the catalogue: h 20.0, b 10.0, tf 0.85, tw 0.56, r 1.2.
  UCPerfil p = Perfil("IPE", "100");
  p.FijaTamano("200");
  EXPECT_EQ(p.Canto(), "20.0");
  EXPECT_EQ(p.EspAla(), "0.85");
  EXPECT_EQ(p.EspAlma(), "0.56");
  EXPECT_FLOAT_EQ(p.Radio1(), 1.2f);
  EXPECT_FLOAT_EQ(p.AnchoPerfil(), 10.0f);
  EXPECT_EQ(p.Area(), "28.50");
}

TEST_F(PickerPerfil, HostSettingsAndCompactForm) {
  UCPerfil p;
  p.LeeBolsa({{"Perfil", "IPE"}, {"Tam", "120"}, {"Num", "2"}, {"Ancho", "20.0"}});
  EXPECT_EQ(p.Area(), "26.40");
  EXPECT_EQ(p.Ancho(), "20.0");
  // Compact: the stored texts stay until the next recomputation.
  UCPerfil c;
  c.LeeBolsa({{"Perfil", "IPE"}, {"Tam", "300"}, {"Area", "1"}, {"VerDatos", "1"}});
  EXPECT_EQ(c.Tamano(), "300");
  EXPECT_EQ(c.Area(), "1");
  c.FijaVerDatos(0);
  EXPECT_EQ(c.Area(), "53.80");  // IPE 300
  // Written settings read back give the same picker.
  UCPerfil d;
  const ListaPropiedades bolsa = p.EscribeBolsa();
  d.LeeBolsa(BolsaPicker(bolsa.begin(), bolsa.end()));
  EXPECT_EQ(d.Propiedades(), p.Propiedades());
}

}  // namespace
}  // namespace zv
