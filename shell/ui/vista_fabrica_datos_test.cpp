// The masonry characteristics dialog opened from the building-data window,
// with the windows registered as at start: modeless beside it, handing its
// values back on SALIR or on its close box.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <filesystem>
#include <string>

#include "building/datos_gen.h"
#include "controls/ui/enlace_dibujados.h"
#include "core/archivo_obra.h"
#include "core/datos_generales.h"
#include "core/globales.h"
#include "core/ui/vista_formulario.h"
#include "shell/common/ui/vista_qt.h"
#include "shell/entorno_prueba_shell.h"
#include "shell/ui/ventanas_zelvarin.h"
#include "tests/support/obra_prueba.h"

namespace zv {
namespace {

int VisiblesDeNombre(const char* nombre) {
  int n = 0;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == nombre && w->isVisible()) ++n;
  return n;
}

class FabricaDesdeDatos : public prueba::EntornoShell {
 protected:
  FabricaDesdeDatos() {
    RegistraControlesDibujados();  // as the program does at start
    InstalaPlataformaQt(app_);
    RegistraVentanasZelvarin(app_, "", tmp_.ruta());
    CreaObra("Casa", "Uno");
    NombreObra = "Casa";
    CarpetaObra = Obra("Casa") + "/";
    Datos = DatosPorDefecto(1);
  }
  std::string Fabrica() const { return Obra("Casa") + "/Fabrica.dat"; }
  // The building-data window of a new work, and its masonry button pressed.
  Formulario* AbreDatos() {
    app_.Muestra("DAGE");
    ProcesaPendientesQt();
    return app_.Ventana("DAGE");
  }
  void Pulsa(QWidget* vista, const char* boton) {
    QWidget* b = vista->findChild<QWidget*>(boton);
    ASSERT_NE(b, nullptr) << boton;
    QTest::mouseClick(b, Qt::LeftButton);
    ProcesaPendientesQt();
  }

  prueba::Restaura<bool> nueva_{ObraNueva, true};
  prueba::Restaura<std::string> sep_{SepDecimal, ","};
  Aplicacion app_;
};

TEST_F(FabricaDesdeDatos, SalirHandsTheValuesBackAndAcceptingStoresThem) {
  Aplicacion::Ocupada viva(app_);
  Formulario* datos = AbreDatos();
  ASSERT_NE(datos, nullptr);
  QWidget* vista = VistaDe(*datos);
  QWidget* boton = vista->findChild<QWidget*>("cmdFabr");
  ASSERT_NE(boton, nullptr);
  EXPECT_TRUE(boton->isEnabled());
  EXPECT_TRUE(boton->toolTip().isEmpty());
  Pulsa(vista, "cmdFabr");
  Formulario* fab = app_.Ventana("frmFabrica");
  ASSERT_NE(fab, nullptr);
  QWidget* dialogo = VistaDe(*fab);
  ASSERT_NE(dialogo, nullptr);
  EXPECT_TRUE(dialogo->isVisible());
  // Modeless: the building data stay usable beside it.
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_TRUE(vista->isEnabled());
  // A second press brings the same dialog forward.
  Pulsa(vista, "cmdFabr");
  EXPECT_EQ(app_.Ventana("frmFabrica"), fab);
  EXPECT_EQ(VisiblesDeNombre("frmFabrica"), 1);

  // Solid brick (K 0.60, 1800 kg/m3), fb 150 kg/cm2 = 15 N/mm2, fm 10:
  // fk = 0.6 * 15^0.65 * 10^0.25 = 0.6 * 5.81379 * 1.77828 = 6.20313 N/mm2
  // = 62.03 kg/cm2.
  (*fab)["cmbTipoFabr"].UsuarioElige(1);
  (*fab)("TxtQ", 0).UsuarioEscribe("150");
  (*fab)["cmbCatEjec"].UsuarioElige(1);
  Pulsa(dialogo, "CmdSalir");
  EXPECT_EQ(app_.Ventana("frmFabrica"), nullptr);
  EXPECT_TRUE(std::filesystem::exists(Fabrica()));
  EXPECT_EQ((*datos)["TxResFab"].Text(), "62,03");
  EXPECT_EQ((*datos)["TxtDensFabr"].Text(), "1800");
  EXPECT_EQ((*datos)["cmbCatControl"].ListIndex(), 0);
  EXPECT_EQ((*datos)["cmbCatEjec"].ListIndex(), 1);
  EXPECT_EQ((*datos)["TxCoefMin"].Text(), "2,20");  // I / B

  // Accepted, they reach "DATOS.~CE": read back into fresh building data.
  Pulsa(vista, "Aceptar");
  Datos = DatosPorDefecto(1);
  std::string texto;
  ASSERT_EQ(ArchivoObra("DATOS.~CE", "L", texto), ResultadoArchivo::Cargado);
  EXPECT_FLOAT_EQ(TiResFabGral, 620.3f);  // 62.03 kg/cm2 x 10
  EXPECT_FLOAT_EQ(TiDensFabr, 1800);
  EXPECT_EQ(TiCatEjec, 1);
  EXPECT_FLOAT_EQ(TiCoefMinF, 2.2f);
}

TEST_F(FabricaDesdeDatos, TheCloseBoxHandsBackWithoutWritingAndAcceptingClosesAnOpenDialog) {
  Aplicacion::Ocupada viva(app_);
  Formulario* datos = AbreDatos();
  ASSERT_NE(datos, nullptr);
  QWidget* vista = VistaDe(*datos);
  Pulsa(vista, "cmdFabr");
  Formulario* fab = app_.Ventana("frmFabrica");
  ASSERT_NE(fab, nullptr);
  // Perforated brick, fb 300 kg/cm2 = 30 N/mm2, fm 10:
  // fk = 0.55 * 30^0.65 * 10^0.25 = 0.55 * 9.12281 * 1.77828 = 8.92260 -> 89.23.
  (*fab)("TxtQ", 0).UsuarioEscribe("300");
  VistaDe(*fab)->close();
  ProcesaPendientesQt();
  EXPECT_EQ(app_.Ventana("frmFabrica"), nullptr);
  EXPECT_EQ((*datos)["TxResFab"].Text(), "89,23");
  EXPECT_FALSE(std::filesystem::exists(Fabrica()));

  // Open again, change, accept the building data: the dialog goes first,
  // its values stored, still no file.
  Pulsa(vista, "cmdFabr");
  fab = app_.Ventana("frmFabrica");
  ASSERT_NE(fab, nullptr);
  (*fab)["cmbCatControl"].UsuarioElige(1);
  Pulsa(vista, "Aceptar");
  EXPECT_EQ(app_.Ventana("frmFabrica"), nullptr);
  EXPECT_EQ(VisiblesDeNombre("frmFabrica"), 0);
  EXPECT_EQ(TiCatFabr, 1);
  EXPECT_FLOAT_EQ(TiCoefMinF, 2.0f);  // II / A
  EXPECT_FALSE(std::filesystem::exists(Fabrica()));
}

}  // namespace
}  // namespace zv
