// The existing concrete column window from the main window's
// "Rehabilitación" menu: a work with storeys, the window, the proposal
// following the storey and the position, the panel accepted, a calculated
// column with its three coefficients and listing, reloaded and deleted.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QTest>

#include <filesystem>
#include <fstream>

#include "columns/edificio_pilares_prueba.h"
#include "core/ajustes.h"
#include "core/archivo_obra.h"
#include "core/datos_generales.h"
#include "core/papelera_obra.h"
#include "core/ui/vista_formulario.h"
#include "shell/common/ui/vista_qt.h"
#include "shell/entorno_prueba_shell.h"
#include "shell/ui/ventanas_zelvarin.h"
#include "shell/ui/vista_menu.h"

namespace zv {
namespace menu_rh_pilar_prueba {
namespace {

using prueba::EntornoShell;

template <class V>
V* VentanaRhPilar(const char* nombre) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == nombre && w->isVisible())
      if (auto* v = dynamic_cast<V*>(w)) return v;
  return nullptr;
}

QString TextoRhPilar(VistaFormulario& v, const char* n, int i = -1) {
  auto* e = qobject_cast<QLineEdit*>(v.Widget(n, i));
  return e ? e->text() : QString();
}

class MenuRhPilar : public EntornoShell {
 protected:
  MenuRhPilar() {
    RegistraVistasPrograma();
    InstalaPlataformaQt(app_);
    RegistraVentanasZelvarin(app_, "", tmp_.ruta());
    SaveSetting("Zelvarin4", "Obra", "Directorio", Obras());
    SaveSetting("Zelvarin4", "Preferencias", "Aviso", "No");
  }
  VistaFormulario* AbreDesdeMenu() {
    app_.Muestra("Menu");
    QPointer<VistaMenu> menu = VentanaRhPilar<VistaMenu>("Menu");
    if (!menu) return nullptr;
    auto* lista = qobject_cast<QListWidget*>(menu->Widget("List1"));
    if (!lista || lista->count() != 1) return nullptr;
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                      lista->visualItemRect(lista->item(0)).center());
    QAction* accion = menu->Accion("mnuRpilaresHA");
    if (!accion || !accion->isEnabled()) return nullptr;
    EXPECT_EQ(accion->text().toStdString(), "HA Pilares");
    accion->trigger();
    ProcesaPendientesQt();
    return VentanaRhPilar<VistaFormulario>("frmRhPilHorm");
  }
  Aplicacion app_;
};

TEST_F(MenuRhPilar, ExistingColumnFromTheRehabilitationMenu) {
  const std::string obra = CreaObra("Rehabilitar", "Edificio");
  {
    DatosGenerales d = prueba::EdificioPilares();
    d.SistemaUnidades = 1;
    std::ofstream(obra + "/DATOS.~CE", std::ios::binary) << EscribeDatosGenerales(d);
  }
  const std::string titulo = "Rehab. Pilar Hormigón 01";
  {
    VistaFormulario* v = AbreDesdeMenu();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(TemaAyuda, "RHPI");
    Formulario& f = v->Modelo();
    const QString antes = TextoRhPilar(*v, "TxtQ", 3);
    f["CmbPlanta"].UsuarioElige(2);
    const QString planta = TextoRhPilar(*v, "TxtQ", 3);
    EXPECT_NE(planta, antes);
    QTest::mouseClick(v->Widget("OpPosPil", 1), Qt::LeftButton);
    const QString borde = TextoRhPilar(*v, "TxtQ", 3);
    EXPECT_NE(borde, planta);
    QTest::mouseClick(v->Widget("UCBcoef"), Qt::LeftButton);
    EXPECT_TRUE(v->Widget("FrmCoef")->isVisible());
    QTest::mouseClick(v->Widget("chkValLimite"), Qt::LeftButton);
    QTest::mouseClick(v->Widget("UCBaceptar"), Qt::LeftButton);
    EXPECT_FALSE(v->Widget("FrmCoef")->isVisible());
    EXPECT_NE(TextoRhPilar(*v, "TxtQ", 3), borde);  // 1.35 / 1.5 now
    QTest::mouseClick(v->Widget("CmdCalcular"), Qt::LeftButton);
    for (const char* r : {"TxtRes1", "TxtRes2", "TxtRes3"})
      EXPECT_EQ(TextoRhPilar(*v, r).toStdString(), f[r].Text()) << r;
    EXPECT_FALSE(TextoRhPilar(*v, "TxtRes1").isEmpty());
    EXPECT_FALSE(TextoRhPilar(*v, "TxtRes2").isEmpty());
    EXPECT_TRUE(std::filesystem::exists(obra + "/" + titulo + ".lEP"));
    EXPECT_TRUE(std::filesystem::exists(obra + "/" + titulo + ".~EP"));
    f("TxtQ", 3).UsuarioEscribe("1");
    v->close();
    ProcesaPendientesQt();
  }
  VistaFormulario* v = AbreDesdeMenu();
  ASSERT_NE(v, nullptr);
  auto* lista = qobject_cast<QListWidget*>(v->Widget("List1"));
  ASSERT_NE(lista, nullptr);
  ASSERT_EQ(lista->count(), 1);
  QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                    lista->visualItemRect(lista->item(0)).center());
  EXPECT_EQ(v->Modelo()["CmbPlanta"].ListIndex(), 2);
  EXPECT_EQ(v->Modelo()("OpPosPil", 1).Value(), 1);
  EXPECT_EQ(v->Modelo()["chkValLimite"].Value(), 1);
  // The trash of the test: the files go.
  const FuncionPapelera previa = InstalaPapelera([](const std::string& r) {
    return std::filesystem::remove(r);
  });
  QTest::mouseDClick(lista->viewport(), Qt::LeftButton, {},
                     lista->visualItemRect(lista->item(0)).center());
  EXPECT_EQ(lista->count(), 0);
  EXPECT_FALSE(std::filesystem::exists(obra + "/" + titulo + ".lEP"));
  EXPECT_FALSE(std::filesystem::exists(obra + "/" + titulo + ".~EP"));
  InstalaPapelera(previa);
  EXPECT_EQ(Errores(), 0);
  v->close();
  ProcesaPendientesQt();
}

}  // namespace
}  // namespace menu_rh_pilar_prueba
}  // namespace zv
