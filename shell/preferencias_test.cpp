#include "shell/preferencias.h"

#include "core/papelera_obra.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "core/ajustes.h"
#include "core/carpetas.h"
#include "core/mensajes.h"
#include "shell/entorno_obras_prueba.h"

namespace zv {
namespace {

namespace fs = std::filesystem;

class PreferenciasTest : public prueba::EntornoObras {
 protected:
  // The part of the main window the preferences work on.
  std::unique_ptr<Formulario> NuevoMenu() {
    auto m = std::make_unique<Formulario>("Menu");
    for (const char* i : ItemsPreferencias) m->Crea("Menu", i);
    m->Crea("Menu", "Sistema_Unidades");
    m->Crea("Label", "LbMododePruebas").FijaVisible(false);
    EntornoPreferencias e;
    e.en_primer_plano = &encima_;
    e.cargando = [this] { return cargando_; };
    e.pon_encima = [this](bool b) { hechos_.push_back(b ? "encima" : "normal"); };
    e.muestra_carpetas = [this](bool b) { hechos_.push_back(b ? "carpetas" : "sin carpetas"); };
    e.muestra_actualizacion = [this] { hechos_.push_back("actualizacion"); };
    e.muestra_sist_unid = [this] { hechos_.push_back("SistUnid"); };
    entorno_ = e;
    EnlazaPreferencias(*m, e);
    return m;
  }
  std::optional<std::string> Valor(const char* clave) {
    return Ajustes().Lee("Zelvarin4", "Preferencias", clave);
  }
  std::vector<int> Marcas(Formulario& m) {
    std::vector<int> r;
    for (const char* i : ItemsPreferencias) r.push_back(m[i].Value());
    return r;
  }
  std::vector<bool> FormatosHabilitados(Formulario& m) {
    return {m["CapturaPantallasBMP"].Enabled(), m["CapturaPantallasJPG"].Enabled(),
            m["CapturaPantallasPNG"].Enabled()};
  }
  std::string CajaPng() {
    return Msg(984) + "\r\n" + Msg(985) + "\r\n" + Msg(986) + "\r\n" + Msg(987) + "\r\n" + Msg(988);
  }

  bool encima_ = true;
  bool cargando_ = false;
  std::vector<std::string> hechos_;
  EntornoPreferencias entorno_;
};

TEST_F(PreferenciasTest, PrimerArranque) {
  auto m = NuevoMenu();
  MarcasPreferencias(*m, entorno_);
  // VerCarp, SiempreVisible, BuscaVer, CapturaPantallas, BMP, JPG, PNG, IconoCarp, AsociarIco
  EXPECT_EQ(Marcas(*m), (std::vector<int>{0, 0, 0, 0, 1, 0, 0, 0, 0}));
  EXPECT_EQ(FormatosHabilitados(*m), (std::vector<bool>{false, false, false}));
  EXPECT_FALSE(encima_);
  EXPECT_EQ(hechos_, (std::vector<std::string>{"sin carpetas", "normal"}));
  for (const char* k : {"VerCarpetas", "SiempreVisible", "BuscaVersion", "CapturaPantallas",
                        "CapturaPantallasFormato", "IconoCarpeta", "AsociarIcono"})
    EXPECT_EQ(Valor(k), std::nullopt) << k;
}

TEST_F(PreferenciasTest, MarcasDeLoGuardado) {
  // Anything but "No" ticks; the format must match exactly.
  const struct {
    const char* valor;
    const char* formato;
    std::vector<int> marcas;
  } casos[] = {
      {"si", "XYZ", {1, 1, 1, 1, 0, 0, 0, 1, 1}},
      {"No", "png", {0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"", "PNG", {1, 1, 1, 1, 0, 0, 1, 1, 1}},
      {"no", "JPG", {1, 1, 1, 1, 0, 1, 0, 1, 1}},
  };
  for (const auto& c : casos) {
    for (const char* k : {"VerCarpetas", "SiempreVisible", "BuscaVersion", "CapturaPantallas",
                          "IconoCarpeta", "AsociarIcono"})
      SaveSetting("Zelvarin4", "Preferencias", k, c.valor);
    SaveSetting("Zelvarin4", "Preferencias", "CapturaPantallasFormato", c.formato);
    auto m = NuevoMenu();
    MarcasPreferencias(*m, entorno_);
    EXPECT_EQ(Marcas(*m), c.marcas) << c.valor << " " << c.formato;
    const bool t = std::string(c.valor) != "No";
    EXPECT_EQ(FormatosHabilitados(*m), (std::vector<bool>{t, t, t}));
    EXPECT_EQ(encima_, t);
  }
}

TEST_F(PreferenciasTest, ConmutadoresGuardanYSePersisten) {
  auto m = NuevoMenu();
  MarcasPreferencias(*m, entorno_);
  hechos_.clear();
  (*m)["VerCarp"].UsuarioPulsa();
  (*m)["SiempreVisible"].UsuarioPulsa();
  (*m)["CapturaPantallas"].UsuarioPulsa();
  EXPECT_EQ(hechos_, (std::vector<std::string>{"carpetas", "encima"}));
  EXPECT_TRUE(encima_);
  EXPECT_EQ(FormatosHabilitados(*m), (std::vector<bool>{true, true, true}));
  EXPECT_EQ(Valor("VerCarpetas"), "Si");
  EXPECT_EQ(Valor("SiempreVisible"), "Si");
  EXPECT_EQ(Valor("CapturaPantallas"), "Si");

  // Switching the update check on shows its window at once; off shows nothing.
  hechos_.clear();
  (*m)["BuscaVer"].UsuarioPulsa();
  EXPECT_EQ(Valor("BuscaVersion"), "Si");
  (*m)["BuscaVer"].UsuarioPulsa();
  EXPECT_EQ(Valor("BuscaVersion"), "No");
  EXPECT_EQ(hechos_, std::vector<std::string>{"actualizacion"});

  // Shown only: choosing them neither ticks nor writes.
  (*m)["IconoCarp"].UsuarioPulsa();
  (*m)["AsociarIco"].UsuarioPulsa();
  EXPECT_EQ((*m)["IconoCarp"].Value(), 0);
  EXPECT_EQ(Valor("IconoCarpeta"), std::nullopt);
  EXPECT_EQ(Valor("AsociarIcono"), std::nullopt);

  (*m)["VerCarp"].UsuarioPulsa();
  EXPECT_EQ(Valor("VerCarpetas"), "No");

  // The main window after a restart shows what was stored.
  auto otro = NuevoMenu();
  MarcasPreferencias(*otro, entorno_);
  EXPECT_EQ(Marcas(*otro), (std::vector<int>{0, 1, 0, 1, 1, 0, 0, 0, 0}));
  EXPECT_EQ(FormatosHabilitados(*otro), (std::vector<bool>{true, true, true}));
}

TEST_F(PreferenciasTest, FormatosDeCaptura) {
  auto m = NuevoMenu();
  MarcasPreferencias(*m, entorno_);
  // Disabled while captures are off.
  (*m)["CapturaPantallasJPG"].UsuarioPulsa();
  EXPECT_EQ(Valor("CapturaPantallasFormato"), std::nullopt);
  (*m)["CapturaPantallas"].UsuarioPulsa();
  (*m)["CapturaPantallasJPG"].UsuarioPulsa();
  EXPECT_EQ(Valor("CapturaPantallasFormato"), "JPG");
  EXPECT_EQ(Marcas(*m)[4] * 100 + Marcas(*m)[5] * 10 + Marcas(*m)[6], 10);
  // An already ticked BMP or JPG changes nothing and writes nothing.
  Ajustes().Borra("Zelvarin4", "Preferencias", "CapturaPantallasFormato");
  (*m)["CapturaPantallasJPG"].UsuarioPulsa();
  EXPECT_EQ(Valor("CapturaPantallasFormato"), std::nullopt);
  EXPECT_TRUE(Cajas().empty());

  (*m)["CapturaPantallasPNG"].UsuarioPulsa();
  EXPECT_EQ(Valor("CapturaPantallasFormato"), "PNG");
  EXPECT_EQ(Marcas(*m)[4] * 100 + Marcas(*m)[5] * 10 + Marcas(*m)[6], 1);
  ASSERT_EQ(ui_->registros().size(), 1u);
  EXPECT_EQ(ui_->registros()[0].texto, CajaPng());
  EXPECT_EQ(ui_->registros()[0].titulo, Msg(989));
  // PNG again: the box again, nothing written.
  Ajustes().Borra("Zelvarin4", "Preferencias", "CapturaPantallasFormato");
  (*m)["CapturaPantallasPNG"].UsuarioPulsa();
  EXPECT_EQ(ui_->registros().size(), 2u);
  EXPECT_EQ(Valor("CapturaPantallasFormato"), std::nullopt);
}

TEST_F(PreferenciasTest, NadaMientrasCargaYNormativaPorDebajo) {
  auto m = NuevoMenu();
  cargando_ = true;
  for (const char* i : ItemsPreferencias) (*m)[i].UsuarioPulsa();
  (*m)["Sistema_Unidades"].UsuarioPulsa();
  EXPECT_TRUE(hechos_.empty());
  EXPECT_TRUE(Cajas().empty());
  EXPECT_EQ(Valor("VerCarpetas"), std::nullopt);

  // The units window shows above a main window that is no longer on top,
  // which goes back on top after it.
  cargando_ = false;
  encima_ = true;
  (*m)["Sistema_Unidades"].UsuarioPulsa();
  EXPECT_EQ(hechos_, (std::vector<std::string>{"normal", "SistUnid", "encima"}));
}

TEST_F(PreferenciasTest, ModoDePruebas) {
  auto m = NuevoMenu();
  bool modo = false;
  const std::string marcador = CarpetaDatosUsuario() + "/ModoDePruebas";
  EXPECT_EQ(RutaMarcadorModoPruebas(), marcador);
  CambiaModoPruebas(*m, 0, modo);  // a plain double click
  EXPECT_FALSE(modo);
  EXPECT_FALSE(fs::exists(marcador));

  // The per-user data folder does not exist yet on a first start.
  CambiaModoPruebas(*m, 1, modo);
  EXPECT_TRUE(modo);
  EXPECT_TRUE((*m)["LbMododePruebas"].Visible());
  EXPECT_TRUE(fs::is_regular_file(marcador));
  EXPECT_EQ(fs::file_size(marcador), 0u);

  CambiaModoPruebas(*m, 1 | 2, modo);  // Shift with Ctrl still counts
  EXPECT_FALSE(modo);
  EXPECT_FALSE((*m)["LbMododePruebas"].Visible());
  EXPECT_FALSE(fs::exists(marcador));
  EXPECT_TRUE(fs::exists(EnPapelera("ModoDePruebas")));
  EXPECT_TRUE(Cajas().empty());

  // A folder of that name is not ours: switching off only hides the banner.
  fs::create_directories(marcador);
  modo = true;
  CambiaModoPruebas(*m, 1, modo);
  EXPECT_TRUE(fs::is_directory(marcador));
  EXPECT_TRUE(Cajas().empty());
}

TEST_F(PreferenciasTest, MarcadorQueLaPapeleraNoAdmiteSeQuedaYSeAvisa) {
  auto m = NuevoMenu();
  bool modo = false;
  CambiaModoPruebas(*m, 1, modo);
  const std::string marcador = RutaMarcadorModoPruebas();
  ASSERT_TRUE(fs::is_regular_file(marcador));
  auto anterior = InstalaPapelera([](const std::string&) { return false; });
  CambiaModoPruebas(*m, 1, modo);
  InstalaPapelera(anterior);
  EXPECT_FALSE(modo);
  EXPECT_TRUE(fs::is_regular_file(marcador));  // not deleted outright
  ASSERT_EQ(Cajas().size(), 1u);
  EXPECT_EQ(Cajas()[0].rfind(Msg(1895), 0), 0u);
}

TEST_F(PreferenciasTest, MarcadorQueNoSePuedeGuardar) {
  auto m = NuevoMenu();
  // A file where the per-user data folder should be.
  Escribe(CarpetaDatosUsuario(), "x");
  bool modo = false;
  CambiaModoPruebas(*m, 1, modo);
  EXPECT_TRUE(modo);  // for this session
  ASSERT_EQ(Cajas().size(), 1u);
  EXPECT_EQ(Cajas()[0].rfind(Msg(1894), 0), 0u);
}

}  // namespace
}  // namespace zv
