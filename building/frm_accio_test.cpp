#include "building/frm_accio.h"
#include "building/obra_prueba_accio.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/ajustes.h"
#include "core/carpetas.h"
#include "core/cp1252.h"
#include "core/datos_generales.h"
#include "core/fichero_elemento.h"
#include "core/ficheros.h"
#include "core/globales.h"
#include "core/interaccion_recorder.h"
#include "core/mensajes.h"
#include "core/numeros.h"
#include "core/tipos_elemento.h"
#include "listing/linea_rtf.h"
#include "tests/support/carpeta_temporal.h"

namespace zv {
namespace {

namespace fs = std::filesystem;
using Tipo = Interaccion_Registro::Tipo;

class AccioTest : public ::testing::Test {
 protected:
  // No run-time error may reach the error window.
  void TearDown() override { EXPECT_EQ(rec_->Cuenta(Tipo::Error), 0); }
  std::unique_ptr<Formulario> Abre() {
    auto f = CreaAccio();
    f->Carga();
    return f;
  }
  std::string Ruta(const std::string& nombre) const { return obra_.ruta() + "/" + nombre; }
  // Work files are found whatever the case of their names.
  bool Hay(const std::string& nombre) const { return !BuscaRutaSinMayusculas(Ruta(nombre)).empty(); }
  std::string Listado() const { return LeeArchivo(Ruta("Acciones.lCK")); }
  // Whether the listing holds a text, as its RTF writes it (characters
  // beyond ASCII as \'xx).
  bool Lista(const std::string& texto) const {
    std::string rtf;
    for (unsigned char c : Utf8ACp1252(TextoRtf(texto))) {
      if (c < 0x80) {
        rtf += static_cast<char>(c);
      } else {
        static const char* const kHex = "0123456789abcdef";
        rtf += {'\\', '\'', kHex[c >> 4], kHex[c & 15]};
      }
    }
    return Listado().find(rtf) != std::string::npos;
  }
  // A complete seismic block: soil II, concrete, partitioned, ductility 2.
  static void Sismo(Formulario& f) {
    f["ChSismo"].UsuarioPulsa();
    f["TextAb"].UsuarioEscribe("0,16");
    f["cmbSueloSismo"].UsuarioElige(1);
    f["cmbDuct"].UsuarioElige(1);
  }
  // Every stored box of the window: text, list choice or tick.
  static std::map<std::string, std::string> Cajas(Formulario& f) {
    std::map<std::string, std::string> m;
    for (const auto& c : f.Controles()) {
      if (c->Kind() == "TextBox")
        m[c->NombreCompleto()] = c->Text();
      else if (c->Kind() == "ComboBox")
        m[c->NombreCompleto()] = std::to_string(c->ListIndex());
      else if (c->Kind() == "CheckBox")
        m[c->NombreCompleto()] = std::to_string(c->Value());
    }
    return m;
  }

  AjustesMemoriaInstalados ajustes_;
  GrabadoraInstalada rec_;
  prueba::CarpetaTemporal obra_;
  prueba::ObraAcciones datos_{obra_.ruta()};
};

TEST_F(AccioTest, FirstOpeningShowsTheDefaults) {
  auto f = Abre();
  EXPECT_EQ((*f)["txtTitulo"].Text(), "Acciones");
  EXPECT_EQ((*f)["ChViento"].Value(), 1);
  EXPECT_EQ((*f)["ChNieve"].Value(), 1);
  EXPECT_EQ((*f)["ChSismo"].Value(), 0);
  EXPECT_FALSE((*f)["UCSismo"].Enabled());
  EXPECT_FALSE((*f)["UCCargaSismica"].Enabled());
  EXPECT_EQ((*f)["txtAlt"].Text(), "9,00");  // three 3 m storeys above ground
  EXPECT_EQ((*f)["txtNieve"].Text(), "200");
  EXPECT_EQ((*f)["cmbZonEol"].ListIndex(), 0);
  EXPECT_EQ((*f)["cmbEntorno"].ListIndex(), 3);
  EXPECT_EQ((*f)["TextAb"].Text(), "0,04");
  EXPECT_EQ((*f)["txtSismoK"].Text(), "1,00");
  EXPECT_FALSE((*f)["UCplantas"].Visible());
  EXPECT_FALSE((*f)["UCSuelo"].Visible());
}

TEST_F(AccioTest, CalculateWritesTheThreeFilesAndNoWritesNothing) {
  auto f = Abre();
  (*f)["CmdCalcular"].UsuarioPulsa();
  EXPECT_TRUE(Hay("Acciones.lCK"));
  EXPECT_TRUE(Hay("Acciones.~CK"));
  ASSERT_TRUE(Hay("datos.~ce"));
  // The roof pressure reached the building data and its file, and with it
  // the wind's zone and roughness, from which enclosures take their local
  // pressure; the listing gives both per storey.
  EXPECT_GT(PresVientoP[3], 0.0f);
  EXPECT_EQ(Datos.ZonaVientoObra, (*f)["cmbZonEol"].ListIndex());
  EXPECT_EQ(Datos.EntornoVientoObra, (*f)["cmbEntorno"].ListIndex());
  // (The label's "m²" goes out as its byte: its ASCII end is looked for.)
  const std::string etiqueta = Msg(1767);
  EXPECT_TRUE(Lista(etiqueta.substr(etiqueta.rfind(',')) + " 3:"));
  EXPECT_NE((*f)["txtSobrNieve"].Text(), "");
  EXPECT_TRUE(Lista(Msg(1046)));
  EXPECT_TRUE(Lista(Msg(1050)));
  EXPECT_FALSE(Lista(Msg(1115)));
  EXPECT_NE((*f)["RichTextBox1"].Text(), "");  // the new listing is shown

  // A second Calculate asks first; No changes no file.
  const std::string antes = LeeArchivo(Ruta("Acciones.lCK"));
  fs::remove(BuscaRutaSinMayusculas(Ruta("Acciones.~CK")));
  fs::remove(BuscaRutaSinMayusculas(Ruta("datos.~ce")));
  (*f)["txtAnch"].UsuarioEscribe("30");
  rec_->Limpia();
  rec_->Responde(Boton::No);
  (*f)["CmdCalcular"].UsuarioPulsa();
  ASSERT_EQ(rec_->registros().size(), 1u);
  EXPECT_EQ(rec_->registros()[0].botones, Botones::YesNo);
  EXPECT_EQ(rec_->registros()[0].titulo, Msg(13));
  EXPECT_EQ(LeeArchivo(Ruta("Acciones.lCK")), antes);
  EXPECT_FALSE(Hay("Acciones.~CK"));
  EXPECT_FALSE(Hay("datos.~ce"));
}

TEST_F(AccioTest, ReopeningRestoresEveryBoxAndRecomputes) {
  auto f = Abre();
  Sismo(*f);
  (*f)["txtAnch"].UsuarioEscribe("20");
  (*f)["cmbEntorno"].UsuarioElige(1);
  (*f)["cmbNieve"].UsuarioElige(2);
  (*f)["txtNieve"].UsuarioEscribe("850");
  (*f)["CmdMasas"].UsuarioPulsa();
  (*f)("TxtSupeP", 1).UsuarioEscribe("123");
  (*f)("TxtSingS", 1).UsuarioEscribe("7");
  (*f)["UCOK"].UsuarioPulsa();
  (*f)["CmdCalcular"].UsuarioPulsa();
  const auto cajas = Cajas(*f);
  const std::string viento = (*f)["RichTextBox2"].Text();
  const std::string sismo = (*f)["RichTextBox3"].Text();
  ASSERT_NE(sismo, "");
  f.reset();

  auto g = Abre();
  EXPECT_EQ(Cajas(*g), cajas);
  EXPECT_EQ((*g)["RichTextBox2"].Text(), viento);
  EXPECT_EQ((*g)["RichTextBox3"].Text(), sismo);
  EXPECT_TRUE((*g)["UCSismo"].Enabled());
  EXPECT_NE((*g)["RichTextBox1"].Text(), "");
}

TEST_F(AccioTest, AForeignTitleCannotRedirectTheFiles) {
  // The work's parent is the shared temporary folder: only a file that
  // the calculation adds there counts.
  const auto arriba = [&] {
    std::vector<std::string> v;
    for (const auto& e : fs::directory_iterator(fs::path(obra_.ruta()).parent_path()))
      if (e.path().filename().string().rfind("x.", 0) == 0) v.push_back(e.path());
    std::sort(v.begin(), v.end());
    return v;
  };
  const std::vector<std::string> antes = arriba();
  {
    Formulario ajeno("frmAccio");
    ajeno.Crea("TextBox", "txtTitulo").FijaText("../x");
    ajeno.Crea("CheckBox", "ChSismo").FijaValue(0);
    FormGrabaFile2(ajeno, Ruta("Acciones.~CK"));
  }
  auto f = Abre();
  EXPECT_EQ((*f)["txtTitulo"].Text(), "Acciones");
  (*f)["CmdCalcular"].UsuarioPulsa();
  std::vector<std::string> obra;
  for (const auto& e : fs::directory_iterator(obra_.ruta())) obra.push_back(e.path().filename());
  std::sort(obra.begin(), obra.end());
  EXPECT_EQ(obra, (std::vector<std::string>{"Acciones.lCK", "Acciones.~CK", "DATOS.~CE"}));
  EXPECT_EQ(arriba(), antes);
}

TEST_F(AccioTest, NotUniformSoilOpensTheStrataPanelWithTwoStrata) {
  auto f = Abre();
  (*f)["ChSismo"].UsuarioPulsa();
  (*f)["cmbSueloSismo"].UsuarioElige(4);
  EXPECT_TRUE((*f)["UCSuelo"].Visible());
  EXPECT_FALSE((*f)["Frm1"].Enabled());
  EXPECT_FALSE((*f)["Picture1"].Enabled());
  EXPECT_EQ((*f)["cmbNumEstratos"].ListIndex(), 1);
  EXPECT_TRUE((*f)("cmbSuelo", 1).Visible());
  EXPECT_FALSE((*f)("cmbSuelo", 2).Visible());

  // A stratum without a soil type is refused and the panel stays.
  (*f)("cmbSuelo", 1).FijaListIndex(-1);
  (*f)["UCOK1"].UsuarioPulsa();
  EXPECT_TRUE((*f)["UCSuelo"].Visible());
  EXPECT_EQ(rec_->registros().back().texto, Msg(1738));

  // 10 m of type I over type III: the second takes 20 m;
  // C = (10 x 1.0 + 20 x 1.6) / 30 = 42 / 30 = 1.40.
  (*f)("txtEspesor", 0).UsuarioEscribe("10");
  (*f)("cmbSuelo", 0).UsuarioElige(0);
  (*f)("cmbSuelo", 1).UsuarioElige(2);
  (*f)["UCOK1"].UsuarioPulsa();
  EXPECT_FALSE((*f)["UCSuelo"].Visible());
  EXPECT_TRUE((*f)["Frm1"].Enabled());
  EXPECT_EQ((*f)("txtEspesor", 1).Text(), " 20");
  EXPECT_EQ((*f)["txtSismoC"].Text(), "1,40");
  EXPECT_EQ((*f)["cmbSueloSismo"].ListIndex(), 4);
}

TEST_F(AccioTest, PickersHandValuesBackOnlyWhenAccepted) {
  std::optional<EleccionMunicipio> municipio;
  std::optional<int> viento;
  std::optional<EleccionNieve> nieve;
  InstalaSelectoresAccio({[&](int) { return viento; }, [&](int, float) { return nieve; },
                          [&] { return municipio; }});
  auto f = Abre();
  (*f)["ChSismo"].UsuarioPulsa();
  (*f)["TextAb"].UsuarioEscribe("0,2");
  AbSismo = 0.2f;

  // Closed without accepting: every box as it was.
  (*f)["cmdAgG"].UsuarioPulsa();
  (*f)["cmdEolica"].UsuarioPulsa();
  (*f)["cmdAltitud"].UsuarioPulsa();
  EXPECT_EQ((*f)["TextAb"].Text(), "0,2");
  EXPECT_EQ((*f)["txtSismoK"].Text(), "1,00");
  EXPECT_EQ((*f)["cmbZonEol"].ListIndex(), 0);
  EXPECT_EQ((*f)["cmbNieve"].ListIndex(), 0);
  EXPECT_EQ((*f)["txtNieve"].Text(), "200");

  municipio = EleccionMunicipio{0.14f, 1.3f};
  viento = 2;
  nieve = EleccionNieve{3, 1130};
  (*f)["cmdAgG"].UsuarioPulsa();
  (*f)["cmdEolica"].UsuarioPulsa();
  (*f)["cmdAltitud"].UsuarioPulsa();
  EXPECT_EQ((*f)["TextAb"].Text(), "0,14");
  EXPECT_EQ((*f)["txtSismoK"].Text(), "1,30");
  EXPECT_FLOAT_EQ(AbSismo, 0.14f);
  EXPECT_EQ((*f)["cmbZonEol"].ListIndex(), 2);
  EXPECT_EQ(ZonaViento, 2);
  EXPECT_EQ((*f)["cmbNieve"].ListIndex(), 3);
  EXPECT_EQ((*f)["txtNieve"].Text(), "1130");
}

// One storey by hand (NCSE-02): roof q = 0.25 + 0.2 + 0.04 + 0.5 x 0.1 =
// 0.54 t/m2; W = 100 x 0.54 + 40 x 1.5 x 0.285 + 100 kN / 10 = 81.1 t.
// Soil II, C = 1.3, ab = 0.16, rho = 1: S = 1.3/1.25 + 3.33 (0.16 - 0.1)
// (1 - 1.3/1.25) = 1.04 - 0.0079920 = 1.032008; ac/g = 1.032008 x 0.16 =
// 0.1651213.
// TB = 1.0 x 1.3 / 2.5 = 0.52; T = 0.09 x 1 = 0.09 < TB: alpha = 2.5.
// Omega 5 % (concrete, partitioned): nu = 1, beta = 1/2. H' = 3 m: phi =
// eta = 1. F = 81.1 x 0.16512 x 2.5 x 0.5 = 16.739 t, listed x 10.
TEST_F(AccioTest, FullCalculateListsTheSeismicBlock) {
  Nplan = 1;
  Nsot = 0;
  PproP[0] = 0.25f;
  ConcP[0] = 0.2f;
  StabP[0] = 0.04f;
  SobrP[0] = 0.1f;
  const float ac_antes = AcSismo = -1;
  auto f = Abre();
  Sismo(*f);
  (*f)["txtAlt"].UsuarioEscribe("3");
  (*f)("TxtSupeP", 0).UsuarioEscribe("100");
  (*f)("TxtLongP", 0).UsuarioEscribe("40");
  (*f)("TxtSingP", 0).UsuarioEscribe("100");
  (*f)["CmdCalcular"].UsuarioPulsa();
  EXPECT_NEAR(AcSismo, 0.1651213f, 1e-6);
  EXPECT_NE(AcSismo, ac_antes);
  EXPECT_FLOAT_EQ(AbSismo, 0.16f);
  EXPECT_TRUE(Lista(Msg(1115)));
  EXPECT_TRUE(Lista(Msg(1128)));
  EXPECT_TRUE(Lista("167,39"));
  EXPECT_TRUE(Lista("0,17"));  // ac/g
  EXPECT_FALSE(Lista(Msg(1723)));

  // A box that is not a number: refused, AcSismo kept, listed as not computed.
  (*f)("TxtSupeP", 0).UsuarioEscribe("");
  rec_->Limpia();
  (*f)["CmdCalcular"].UsuarioPulsa();
  EXPECT_NEAR(AcSismo, 0.1651213f, 1e-6);
  bool visto = false;
  for (const auto& r : rec_->registros())
    visto = visto || r.texto == Msg(1724) + " " + Msg(1725);
  EXPECT_TRUE(visto);
  EXPECT_TRUE(Lista(Msg(1723)));
}

TEST_F(AccioTest, MassesGridLayoutAndCopies) {
  auto f = Abre();
  (*f)["ChSismo"].UsuarioPulsa();
  (*f)["CmdMasas"].UsuarioPulsa();
  // Three floors and a basement: rows at 1110 + 330 g, OK at 2760, the
  // panel 330 x 6.5 + 1110 = 3255 high.
  EXPECT_TRUE((*f)["UCplantas"].Visible());
  EXPECT_FALSE((*f)["Frm1"].Enabled());
  EXPECT_EQ((*f)["UCplantas"].Height(), 3255);
  EXPECT_EQ((*f)["UCOK"].Top(), 2760);
  EXPECT_EQ((*f)("TxtSupeS", 1).Top(), 2430);
  EXPECT_TRUE((*f)("AsignaC", 0).Visible());
  EXPECT_FALSE((*f)("AsignaC", 1).Visible());
  const std::vector<std::string> nombres = {Msg(1) + " 2", Msg(1) + " 1", Msg(2), Msg(3) + "-1"};
  for (int g = 0; g < 4; ++g) EXPECT_EQ((*f)("lblPlanta", g).Caption(), nombres[g]);
  EXPECT_FALSE((*f)("lblPlanta", 4).Visible());
  // Rows created from the row above: the roof keeps its own texts.
  EXPECT_EQ((*f)("TxtSupeP", 0).Text(), "250");
  EXPECT_EQ((*f)("TxtSupeP", 3).Text(), "300");
  EXPECT_EQ((*f)("TxtSupeS", 1).Text(), "300");

  (*f)("TxtLongP", 1).UsuarioEscribe("44");
  (*f)("AsignaC", 0).UsuarioPulsa();
  for (int i = 2; i <= 4; ++i) EXPECT_EQ((*f)("TxtLongP", i).Text(), "44");
  EXPECT_EQ((*f)("TxtLongP", 0).Text(), "70");
  (*f)["UCOK"].UsuarioPulsa();
  EXPECT_FALSE((*f)["UCplantas"].Visible());
  EXPECT_TRUE((*f)["Frm1"].Enabled());
}

TEST_F(AccioTest, TallestBuildingKeepsThePanelInsideTheWindowTop) {
  Nplan = 16;
  Nsot = 4;
  auto f = Abre();
  (*f)["ChSismo"].UsuarioPulsa();
  (*f)["CmdMasas"].UsuarioPulsa();
  const Control& p = (*f)["UCplantas"];
  EXPECT_EQ(p.Height(), 8535);
  EXPECT_GE(p.Top(), 0);
  EXPECT_LT((*f)["UCOK"].Top() + (*f)["UCOK"].Height(), p.Height());
  EXPECT_TRUE((*f)("AsignaC", 1).Visible());
  EXPECT_EQ((*f)("AsignaC", 1).Top(), 330 * 17 + 1110);
}

TEST_F(AccioTest, ListingPaneToggleDisablesCalculate) {
  auto f = Abre();
  (*f)["Listado1"].UsuarioPulsa();
  EXPECT_TRUE((*f)["RichTextBox1"].Visible());
  EXPECT_FALSE((*f)["Frm1"].Visible());
  EXPECT_FALSE((*f)["CmdCalcular"].Enabled());
  EXPECT_EQ((*f)["Listado1"].BackColor(), 14286323u);
  (*f)["Listado1"].UsuarioPulsa();
  EXPECT_FALSE((*f)["RichTextBox1"].Visible());
  EXPECT_TRUE((*f)["Frm1"].Visible());
  EXPECT_TRUE((*f)["CmdCalcular"].Enabled());
}

// Every typed box of the actions, seismic block on: Calculate either
// refuses once, naming the box, and writes nothing, or writes its files
// from a value the box admits, every box reading a finite number.
TEST_F(AccioTest, EveryNumericBoxRefusesOrCalculatesWithFiniteResults) {
  const char* valores[] = {"", "abc", "-1", "0", "1e-300", "1e6", "3.5e38", "1e400"};
  std::vector<std::pair<std::string, int>> cajas;
  {
    auto f = Abre();
    for (const Control* c : f->DeTipo("TextBox"))
      if (c->RangoAdmitido()) cajas.emplace_back(c->Name(), c->Index());
  }
  ASSERT_GE(cajas.size(), 10u + 6u + 5u);
  for (const auto& [nombre, i] : cajas)
    for (const char* v : valores) {
      SCOPED_TRACE(nombre + "(" + std::to_string(i) + ") = \"" + v + "\"");
      for (const auto& e : fs::directory_iterator(obra_.ruta())) fs::remove_all(e.path());
      auto f = Abre();
      Sismo(*f);
      Control& c = (*f)(nombre, i);
      c.FijaText(v);
      const auto& r = *c.RangoAdmitido();
      const auto leido = LeeNumeroSiCabe(std::string_view(v));
      const bool admitido = leido && *leido >= r.minimo && *leido <= r.maximo;
      rec_->Limpia();
      (*f)["CmdCalcular"].UsuarioPulsa();
      if (!admitido) {
        ASSERT_EQ(rec_->registros().size(), 1u);
        EXPECT_NE(rec_->registros()[0].texto.find(r.rotulo), std::string::npos)
            << rec_->registros()[0].texto;
        EXPECT_FALSE(Hay("Acciones.lCK"));
        EXPECT_FALSE(Hay("Acciones.~CK"));
        EXPECT_FALSE(Hay("datos.~ce"));
        continue;
      }
      for (const Control* x : f->DeTipo("TextBox")) {
        if (x->Name() == "txtTitulo") continue;
        const auto n = LeeNumeroSiCabe(x->Text());
        EXPECT_TRUE(n && std::isfinite(*n)) << x->NombreCompleto() << " = " << x->Text();
      }
    }
}

TEST_F(AccioTest, RefusedWindLeavesThePressuresAndIsListedAsNotComputed) {
  auto f = Abre();
  (*f)["CmdCalcular"].UsuarioPulsa();
  const auto pres = PresVientoP;
  const std::string tabla = (*f)["RichTextBox2"].Text();
  (*f)["TxtLong"].UsuarioEscribe("0");
  (*f)["txtAlt"].UsuarioEscribe("30");
  rec_->Limpia();
  rec_->Responde(Boton::Yes);
  (*f)["CmdCalcular"].UsuarioPulsa();
  EXPECT_EQ(PresVientoP, pres);
  EXPECT_EQ((*f)["RichTextBox2"].Text(), tabla);
  EXPECT_EQ(rec_->registros().back().texto, Msg(1299));
  EXPECT_TRUE(Lista(Msg(1723)));
}

}  // namespace
}  // namespace zv
