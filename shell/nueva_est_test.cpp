#include "shell/nueva_est.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/ajustes.h"
#include "core/cp1252.h"
#include "core/datos_generales.h"
#include "core/mensajes.h"
#include "shell/entorno_obras_prueba.h"

namespace zv {
namespace {

namespace fs = std::filesystem;

class NuevaEstTest : public prueba::EntornoObras {
 protected:
  // The work open in the main window before: SI, EHE-08.
  void ObraAbierta() {
    SistemaUnidades = 0;
    UnidadesDefecto = 0;
    EHE = 2008;
  }
  void Estado(int sistema, int defecto, int ehe) {
    EXPECT_EQ(SistemaUnidades, sistema);
    EXPECT_EQ(UnidadesDefecto, defecto);
    EXPECT_EQ(EHE, ehe);
  }
  std::vector<std::string> Carpetas() {
    std::vector<std::string> r;
    for (const auto& e : fs::directory_iterator(Obras())) r.push_back(e.path().filename().string());
    std::sort(r.begin(), r.end());
    return r;
  }
};

TEST_F(NuevaEstTest, ProponeElSiguienteNombreYFiltraLoTecleado) {
  CreaObra("Obra_01");
  CreaObra("Obra_02");
  NuevaEst f(Obras());
  f.Carga();
  EXPECT_EQ(f["Nuev"].Text(), "Obra_03");
  EXPECT_EQ(f["direct"].Caption(), Obras());
  f["Nuev"].UsuarioEscribe("");
  f["Nuev"].UsuarioTeclea("Obra?1");
  EXPECT_EQ(f["Nuev"].Text(), "Obra1");
  // Enter in the name box creates the work.
  f["Nuev"].UsuarioKeyPress(13);
  EXPECT_EQ(f.Creada(), "Obra1");
  EXPECT_FALSE(f.Cargado());
  EXPECT_TRUE(fs::exists(Obra("Obra1") + "/DESCR.~CE"));
}

TEST_F(NuevaEstTest, ObraTecnicaConEhe98) {
  ObraAbierta();
  NuevaEst f(Obras());
  f.Carga();
  // A new work starts in SI and EHE-08.
  EXPECT_EQ(f("OpSistema", 0).Value(), 1);
  EXPECT_EQ(f("OpEHE", 1).Value(), 1);
  f["Nuev"].UsuarioEscribe("Casa Pérez");
  f("OpSistema", 1).UsuarioPulsa();
  f("OpEHE", 0).UsuarioPulsa();
  EXPECT_TRUE(f("LbST", 0).Visible());
  EXPECT_FALSE(f("LbSI", 0).Visible());
  // Nothing of the choice reaches the open work before Accept.
  Estado(0, 0, 2008);
  f["Text1"].UsuarioEscribe("Vivienda");
  f["Text3"].UsuarioEscribe("A. Ruiz");
  f["descrN"].UsuarioEscribe("Dos plantas\nsobre rasante");
  f["si"].UsuarioPulsa();
  ASSERT_EQ(f.Creada(), "Casa Pérez");
  EXPECT_TRUE(ui_->registros().empty());

  const std::string obra = Obra("Casa Pérez");
  const std::string esperado = Msg(204) + "Vivienda\r\n" + Msg(205) + "\r\n" + Msg(206) +
                               "A. Ruiz\r\n" + Msg(207) + "\r\n" + Msg(208) +
                               "Dos plantas\r\nsobre rasante\r\n";
  EXPECT_EQ(Lee(obra + "/DESCR.~CE"), Utf8ACp1252(esperado));
  const std::string rtf = Lee(obra + "/Descripcion.lCE");
  EXPECT_NE(rtf.find("Vivienda"), std::string::npos);
  EXPECT_NE(rtf.find("sobre rasante"), std::string::npos);
  EXPECT_FALSE(fs::exists(obra + "/DATOS.~CE"));
  EXPECT_EQ(GetSetting("Zelvarin4", "Preferencias", "IconoCarpeta"), "No");
  EXPECT_FALSE(fs::exists(obra + "/.directory"));

  // The main window opens the new work with the default building data,
  // which would make it EHE-08: the choice of the window stands after it.
  std::vector<std::string> llamadas;
  VentanaObras v{Obras(), [&] { llamadas.push_back("refresca"); },
                 [&](const std::string& n) {
                   llamadas.push_back("selecciona " + n);
                   Datos = DatosPorDefecto(UnidadesDefecto);
                 }};
  EXPECT_EQ(TrasNuevaEst(f, v), "Casa Pérez");
  EXPECT_EQ(llamadas, (std::vector<std::string>{"refresca", "selecciona Casa Pérez"}));
  Estado(1, 1, 1998);
}

TEST_F(NuevaEstTest, CancelarNoCambiaNada) {
  ObraAbierta();
  NuevaEst f(Obras());
  f.Carga();
  f("OpSistema", 1).UsuarioPulsa();
  f("OpEHE", 0).UsuarioPulsa();
  f["cancelar"].UsuarioPulsa();
  EXPECT_FALSE(f.Cargado());
  Estado(0, 0, 2008);
  EXPECT_TRUE(Carpetas().empty());
  bool llamado = false;
  EXPECT_EQ(TrasNuevaEst(f, {Obras(), [&] { llamado = true; }, nullptr}), std::nullopt);
  EXPECT_FALSE(llamado);
}

TEST_F(NuevaEstTest, NombresRechazadosDejanLaVentanaAbierta) {
  ObraAbierta();
  CreaObra("Obra_01");
  const struct {
    const char* nombre;
    const char* aviso;  // start of the box's text ("" = no box)
  } casos[] = {
      {"", ""},
      {"a/b", "El nombre no puede contener"},
      {"..", "El nombre no puede ser"},
      {"Obra\x01", "El nombre no puede contener caracteres de control"},
      {"   ", "El nombre no puede empezar"},
      {"OBRA_01", "Ya existe"},
  };
  for (const auto& c : casos) {
    ui_->Limpia();
    NuevaEst f(Obras());
    f.Carga();
    f["Nuev"].UsuarioEscribe(c.nombre);  // pasted: no key filter
    f("OpSistema", 1).UsuarioPulsa();
    f["si"].UsuarioPulsa();
    EXPECT_TRUE(f.Cargado()) << c.nombre;
    EXPECT_EQ(f.Creada(), std::nullopt);
    const auto cajas = Cajas();
    if (*c.aviso) {
      ASSERT_EQ(cajas.size(), 1u) << c.nombre;
      EXPECT_EQ(cajas[0].rfind(c.aviso, 0), 0u) << cajas[0];
    } else {
      EXPECT_TRUE(cajas.empty());
    }
    EXPECT_EQ(Carpetas(), std::vector<std::string>{"Obra_01"}) << c.nombre;
    Estado(0, 0, 2008);
  }
  // The existing-work box is the pack's two lines.
  EXPECT_EQ(Cajas()[0], Msg(209) + "\r" + Msg(210));
}

TEST_F(NuevaEstTest, CarpetaDeObrasQueNoSePuedeEscribir) {
  ObraAbierta();
  // A file where the works folder should be refuses every new folder, as a
  // read-only folder does (and also when the tests run as root).
  const std::string falsa = tmp_ / "soyarchivo";
  Escribe(falsa, "x");
  NuevaEst f(falsa);
  f.Carga();
  f["Nuev"].UsuarioEscribe("Casa");
  f("OpSistema", 1).UsuarioPulsa();
  f["si"].UsuarioPulsa();
  EXPECT_TRUE(f.Cargado());
  ASSERT_EQ(Cajas().size(), 1u);
  EXPECT_EQ(Cajas()[0].rfind(Msg(1890), 0), 0u);
  EXPECT_EQ(Lee(falsa), "x");
  Estado(0, 0, 2008);
}

TEST_F(NuevaEstTest, IconoDeCarpetaYSuPreferencia) {
  {
    NuevaEst f(Obras());
    f.Carga();
    EXPECT_EQ(f["ChUsarIco"].Value(), 0);
    f["ChUsarIco"].UsuarioPulsa();
    f["si"].UsuarioPulsa();
    ASSERT_EQ(f.Creada(), "Obra_01");
  }
  EXPECT_EQ(GetSetting("Zelvarin4", "Preferencias", "IconoCarpeta"), "Si");
  EXPECT_EQ(Lee(Obra("Obra_01") + "/.directory"), "[Desktop Entry]\r\nIcon=./.MiIcono.png\r\n");
  EXPECT_EQ(Lee(Obra("Obra_01") + "/.MiIcono.png"), Lee(CarpetaPrograma() + "/CarpZelva.png"));
  // The next window starts ticked, and proposes the next name.
  NuevaEst g(Obras());
  g.Carga();
  EXPECT_EQ(g["ChUsarIco"].Value(), 1);
  EXPECT_EQ(g["Nuev"].Text(), "Obra_02");
}

}  // namespace
}  // namespace zv
