// The load-bearing masonry wall window on screen (offscreen), opened from
// the main window's masonry menu of a new work: storey and spans chosen, the
// masonry dialog left with SALIR, CALCULAR, the listing; closed, opened
// again, picked and deleted.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <string>

#include "core/ajustes.h"
#include "core/globales.h"
#include "core/papelera_obra.h"
#include "core/ui/modal_test.h"
#include "core/ui/vista_elemento.h"
#include "masonry/frm_fabrica.h"
#include "platform/papelera.h"
#include "shell/common/ui/vista_qt.h"
#include "shell/entorno_prueba_shell.h"
#include "shell/ui/ventanas_zelvarin.h"
#include "shell/ui/vista_menu.h"
#include "shell/ui/vista_nueva_est.h"

namespace zv {
namespace {

namespace fs = std::filesystem;

template <class V>
V* Visible(const char* nombre) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == nombre && w->isVisible())
      if (auto* v = dynamic_cast<V*>(w)) return v;
  return nullptr;
}

class MenuMuros : public prueba::EntornoShell {
 protected:
  MenuMuros() {
    xdg_ = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString(tmp_ / "xdg"));
    QDir().mkpath(QString::fromStdString(tmp_ / "xdg"));
    papelera_ = InstalaPapelera([](const std::string& r) { return EnviaPapelera(r); });
    RegistraVistasPrograma();  // as the program does at start
    InstalaPlataformaQt(app_);
    RegistraVentanasZelvarin(app_, "", tmp_.ruta());
    SaveSetting("Zelvarin4", "Obra", "Directorio", Obras());
    SaveSetting("Zelvarin4", "Preferencias", "Aviso", "No");
    SaveSetting("Zelvarin4", "Preferencias", "CapturaPantallas", "No");
  }
  ~MenuMuros() override {
    InstalaPapelera(papelera_);
    qputenv("XDG_DATA_HOME", xdg_);
  }
  static std::string Texto(VistaElemento* v, const char* n, int i = -1) {
    auto* c = qobject_cast<QLineEdit*>(v->Widget(n, i));
    return c ? c->text().toStdString() : "?";
  }
  // The wall window from the main window's menu entry.
  static VistaElemento* AbreMuros() {
    QPointer<VistaMenu> menu = Visible<VistaMenu>("Menu");
    if (!menu) {
      ADD_FAILURE() << "no main window";
      return nullptr;
    }
    EXPECT_TRUE(menu->Accion("Muros_fabrica")->isEnabled());
    menu->Accion("Muros_fabrica")->trigger();
    ProcesaPendientesQt();
    EXPECT_TRUE(menu.isNull());
    return Visible<VistaElemento>("frmMuros");
  }

  Aplicacion app_;
  QByteArray xdg_;
  FuncionPapelera papelera_;
};

TEST_F(MenuMuros, WallFromTheMenuOfANewWorkCalculatedReopenedAndDeleted) {
  app_.Muestra("Menu");
  QPointer<VistaMenu> menu = Visible<VistaMenu>("Menu");
  ASSERT_NE(menu, nullptr);
  AlAparecer<VistaNuevaEst>([](VistaNuevaEst* v) { v->findChild<QPushButton*>("si")->click(); });
  menu->Accion("Nueva")->trigger();
  ProcesaPendientesQt();
  auto* datos = Visible<VistaFormulario>("DatosGen");
  ASSERT_NE(datos, nullptr);
  QTest::mouseClick(datos->findChild<QWidget*>("Aceptar"), Qt::LeftButton);
  ProcesaPendientesQt();
  const std::string obra = Obra("Obra_01");
  ASSERT_TRUE(fs::exists(obra + "/DATOS.~CE"));

  VistaElemento* v = AbreMuros();
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(TemaAyuda, "MURF");
  Formulario& f = v->Modelo();
  auto* plantas = qobject_cast<QComboBox*>(v->Widget("CmbPlanta"));
  ASSERT_NE(plantas, nullptr);
  ASSERT_GT(plantas->count(), 1);
  plantas->setCurrentIndex(1);
  QTest::mouseClick(v->Widget("OpTramo", 2), Qt::LeftButton);
  EXPECT_EQ(f("OpTramo", 2).Value(), 1);
  auto* luz = qobject_cast<QLineEdit*>(v->Widget("txtCota", 18));
  ASSERT_NE(luz, nullptr);
  luz->selectAll();
  QTest::keyClicks(luz, "4,50");
  // The masonry dialog, left at once with SALIR.
  const MuestraModalFabrica antes =
      InstalaMuestraModalFabrica([](Formulario& d) { d["CmdSalir"].UsuarioPulsa(); });
  QTest::mouseClick(v->Widget("cmdDefRes"), Qt::LeftButton);
  InstalaMuestraModalFabrica(antes);
  QTest::mouseClick(v->Widget("CmdCalcular"), Qt::LeftButton);
  ProcesaPendientesQt();
  const std::string centro = Texto(v, "TxtRes1"), extremo = Texto(v, "TxtRes2");
  EXPECT_FALSE(centro.empty());
  EXPECT_FALSE(extremo.empty());
  const std::string titulo = "Muro f\xC3\xA1" "brica 01";
  EXPECT_TRUE(fs::exists(obra + "/" + titulo + ".lMF"));
  EXPECT_NE(f["RichTextBox1"].Text().find("rtf"), std::string::npos);
  QTest::mouseClick(v->Widget("CmdSalir"), Qt::LeftButton);
  ProcesaPendientesQt();

  v = AbreMuros();
  ASSERT_NE(v, nullptr);
  auto* lista = qobject_cast<QListWidget*>(v->Widget("List1"));
  ASSERT_NE(lista, nullptr);
  ASSERT_EQ(lista->count(), 1);
  QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                    lista->visualItemRect(lista->item(0)).center());
  ProcesaPendientesQt();
  EXPECT_EQ(v->Modelo()["CmbPlanta"].ListIndex(), 1);
  EXPECT_EQ(v->Modelo()("OpTramo", 2).Value(), 1);
  EXPECT_EQ(Texto(v, "txtCota", 18), "4,50");
  EXPECT_EQ(Texto(v, "TxtRes1"), centro);
  EXPECT_EQ(Texto(v, "TxtRes2"), extremo);

  ui_->Limpia();  // the confirmation is answered Yes
  QTest::mouseDClick(lista->viewport(), Qt::LeftButton, {},
                     lista->visualItemRect(lista->item(0)).center());
  ProcesaPendientesQt();
  EXPECT_EQ(lista->count(), 0);
  const fs::path basura = tmp_ / "xdg/Trash/files";
  EXPECT_TRUE(fs::exists(basura / (titulo + ".lMF")));
  EXPECT_TRUE(fs::exists(basura / (titulo + ".~MF")));
  v->close();
  ProcesaPendientesQt();
  EXPECT_EQ(Errores(), 0);
  if (auto* m = Visible<VistaMenu>("Menu")) m->close();
  ProcesaPendientesQt();
}

}  // namespace
}  // namespace zv
