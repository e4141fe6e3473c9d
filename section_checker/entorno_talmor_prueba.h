#pragma once
// For Talmor's tests only: the running program is Talmor (its identity,
// element-file conventions and 59-row type table), with its program folder,
// per-user folder, documents folder and settings in a temporary folder, a
// scripted user, a fake trash that moves files aside, and fresh flags.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "controls/pickers.h"

#include "core/ajustes.h"
#include "core/carpetas.h"
#include "core/cp1252.h"
#include "core/datos_generales.h"
#include "core/formulario.h"
#include "core/globales.h"
#include "core/interaccion_recorder.h"
#include "core/mensajes.h"
#include "core/papelera_obra.h"
#include "core/tipos_elemento.h"
#include "core/version.h"
#include "listing/linea_rtf.h"
#include "section_checker/menu_talmor.h"
#include "section_checker/talmor.h"
#include "shell/common/estado_programa.h"
#include "tests/support/carpeta_temporal.h"

namespace zv::prueba {

class EntornoTalmor : public ::testing::Test {
 protected:
  EntornoTalmor() {
    programa_antes_ = CarpetaPrograma();
    datos_antes_ = CarpetaDatosUsuario();
    home_antes_ = Env("HOME");
    xdg_antes_ = Env("XDG_CONFIG_HOME");
    namespace fs = std::filesystem;
    fs::create_directories(tmp_ / "suite/TALMOR");
    fs::create_directories(tmp_ / "usuario");
    fs::create_directories(tmp_ / "home/Documentos");
    fs::create_directories(tmp_ / "config");
    fs::create_directories(tmp_ / "papelera");
    Escribe(tmp_ / "config/user-dirs.dirs",
            "XDG_DOCUMENTS_DIR=\"" + tmp_ / "home/Documentos" + "\"\n");
    setenv("HOME", (tmp_ / "home").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (tmp_ / "config").c_str(), 1);
    FijaCarpetaPrograma(tmp_ / "suite");
    FijaCarpetaDatosUsuario(tmp_ / "usuario");
    IniciaTalmor();
    papelera_antes_ = InstalaPapelera([this](const std::string& ruta) {
      std::error_code ec;
      const auto destino = std::filesystem::path(tmp_ / "papelera") /
                           (std::to_string(papelera_.size()) + "_" +
                            std::filesystem::path(ruta).filename().string());
      std::filesystem::rename(ruta, destino, ec);
      if (ec) return false;
      papelera_.push_back(ruta);
      return true;
    });
    // The messages as Talmor's file gives them, marked so a test can see
    // which number a box showed; the start reads the same from the file.
    std::string marcados;
    for (int k = 1; k <= MsgMax; ++k) {
      Msg(k) = "#" + std::to_string(k) + "#";
      marcados += Msg(k) + "\r\n";
    }
    Escribe(tmp_ / "suite/TALMOR/Español.txt", marcados);
    RellenaTiposExtTalmor();
    FinDelPrograma = ActualizacionPendiente = ModoPruebas = EnPrimerPlano = false;
    TemaAyuda.clear();
    Cargando = false;
    SepDecimal = ".";
    Datos = DatosPorDefecto(0);
    OlvidaInicioTalmor();
    MenuTalmor::FijaTamanoPantalla([] { return std::pair{1024, 768}; });
  }
  ~EntornoTalmor() override {
    InstalaPapelera(papelera_antes_);
    FijaPrograma(Programa{});
    FijaCarpetaPrograma(programa_antes_);
    FijaCarpetaDatosUsuario(datos_antes_);
    Restaura("HOME", home_antes_);
    Restaura("XDG_CONFIG_HOME", xdg_antes_);
    OlvidaInicioTalmor();
    RellenaTiposExt();
  }

  std::string Documentos() const { return tmp_ / "home/Documentos"; }
  std::string Calculos() const { return Documentos() + "/TALMOR 1 calculos"; }

  static void Escribe(const std::string& ruta, const std::string& texto) {
    std::filesystem::create_directories(std::filesystem::path(ruta).parent_path());
    std::ofstream f(ruta, std::ios::binary);
    f << Utf8ACp1252(texto);
  }
  static std::string Lee(const std::string& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  }
  // How many boxes showed a text starting with texto.
  int Cajas(const std::string& texto) {
    int n = 0;
    for (const auto& r : ui_->registros())
      if (r.tipo == Interaccion_Registro::Tipo::MsgBox && r.texto.rfind(texto, 0) == 0) ++n;
    return n;
  }

  CarpetaTemporal tmp_;
  AjustesMemoriaInstalados ajustes_;
  GrabadoraInstalada ui_;
  std::vector<std::string> papelera_;

 private:
  static std::optional<std::string> Env(const char* n) {
    const char* v = std::getenv(n);
    return v ? std::optional<std::string>(v) : std::nullopt;
  }
  static void Restaura(const char* n, const std::optional<std::string>& v) {
    if (v)
      setenv(n, v->c_str(), 1);
    else
      unsetenv(n);
  }
  std::string programa_antes_, datos_antes_;
  std::optional<std::string> home_antes_, xdg_antes_;
  FuncionPapelera papelera_antes_;
};

// Talmor as its main window starts: pickers registered, the work folder
// fixed, EHE-08 with "Idem gral." meaning HA-25 and B-500-S, metric units.
class EntornoTalmorDefecto : public EntornoTalmor {
 protected:
  EntornoTalmorDefecto() {
    RegistraPickers();
    IniciaRtf(0);
    GuardaDat();
    EHE = 2008;
    TiHorGral = 3;
    TiAceGral = 1;
    SistemaUnidades = 0;
  }
};

// A Talmor section window opened on its model in that start; any error box a
// test leaves unseen fails it.
template <class Frm>
class VentanaTalmorPrueba : public EntornoTalmorDefecto {
 protected:
  ~VentanaTalmorPrueba() override {
    EXPECT_EQ(ui_->Cuenta(Interaccion_Registro::Tipo::Error), 0);
  }
  std::unique_ptr<Frm> Abre() {
    auto w = std::make_unique<Frm>();
    w->Abre();
    return w;
  }
  // The work folder's file names, sorted; none when it does not exist.
  std::vector<std::string> Ficheros() const {
    std::vector<std::string> r;
    if (!std::filesystem::exists(Calculos())) return r;
    for (const auto& e : std::filesystem::directory_iterator(Calculos()))
      r.push_back(e.path().filename().string());
    std::sort(r.begin(), r.end());
    return r;
  }
  void Vacia() {
    for (const auto& e : std::filesystem::directory_iterator(Calculos()))
      std::filesystem::remove(e.path());
  }
  const Interaccion_Registro* UltimosAvisos() {
    const Interaccion_Registro* r = nullptr;
    for (const auto& x : ui_->registros())
      if (x.tipo == Interaccion_Registro::Tipo::Avisos) r = &x;
    return r;
  }
  std::vector<std::string> Avisos() {
    const Interaccion_Registro* a = UltimosAvisos();
    return a ? a->avisos : std::vector<std::string>{};
  }
  // Calculates the window's defaults, picks the stored check, takes its
  // cover list's choice away (a damaged data file) and calculates again:
  // refused with Msg(1678) before the overwrite question, the listing kept.
  void RecubrimientoSinEleccionSeRechaza(Formulario& f, const std::string& listado) {
    f["CmdCalcular"].UsuarioPulsa();
    const std::string antes = Lee(listado);
    ASSERT_FALSE(antes.empty());
    f["List1"].UsuarioElige(0);
    f["CmbRecub"].FijaListIndex(-1);
    ui_->Limpia();
    f["CmdCalcular"].UsuarioPulsa();
    ASSERT_EQ(ui_->Cuenta(Interaccion_Registro::Tipo::MsgBox), 1);
    EXPECT_EQ(ui_->registros()[0].texto.rfind("#1678#", 0), 0u);
    EXPECT_EQ(Lee(listado), antes);
  }
  // A sweep's inputs: typing into each text box that holds a ranged number.
  using EntradaBarrido = std::function<void(Formulario&, const char*)>;
  static std::vector<EntradaBarrido> CajasNumericas(const Formulario& f) {
    std::vector<EntradaBarrido> r;
    for (const Control* c : f.DeTipo("TextBox"))
      if (c->RangoAdmitido())
        r.push_back([n = c->Name(), i = c->Index()](Formulario& g, const char* v) {
          g(n, i).UsuarioEscribe(v);
        });
    return r;
  }
};

}  // namespace zv::prueba
