#pragma once
// For the shell's on-screen tests only: the program's windows registered as
// at start on a temporary works folder, with the desktop trash under a
// temporary XDG_DATA_HOME, for a user's session that opens element windows
// from the main window's menus.
#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <filesystem>
#include <string>

#include "core/papelera_obra.h"
#include "core/ui/modal_test.h"
#include "core/ui/vista_elemento.h"
#include "platform/papelera.h"
#include "shell/common/ui/vista_qt.h"
#include "shell/entorno_prueba_shell.h"
#include "shell/ui/ventanas_zelvarin.h"
#include "shell/ui/vista_menu.h"
#include "shell/ui/vista_nueva_est.h"

namespace zv::prueba {

class EntornoMenu : public EntornoShell {
 protected:
  EntornoMenu() {
    xdg_ = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString(tmp_ / "xdg"));
    QDir().mkpath(QString::fromStdString(tmp_ / "xdg"));
    papelera_ = InstalaPapelera([](const std::string& r) { return EnviaPapelera(r); });
    RegistraVistasPrograma();  // as the program does at start
    InstalaPlataformaQt(app_);
    RegistraVentanasZelvarin(app_, "", tmp_.ruta());
    SaveSetting("Zelvarin4", "Obra", "Directorio", Obras());
    SaveSetting("Zelvarin4", "Preferencias", "Aviso", "No");
  }
  ~EntornoMenu() override {
    InstalaPapelera(papelera_);
    qputenv("XDG_DATA_HOME", xdg_);
  }
  // The shown top-level window of that name and view type, or nullptr.
  template <class V>
  static V* VentanaVisible(const char* nombre) {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == nombre && w->isVisible())
        if (auto* v = dynamic_cast<V*>(w)) return v;
    return nullptr;
  }
  // The main window shown and a new work made from it, its building data
  // accepted as proposed: the work's folder, its data file written.
  std::string ObraNuevaDesdeMenu() {
    app_.Muestra("Menu");
    QPointer<VistaMenu> menu = VentanaVisible<VistaMenu>("Menu");
    if (!menu) {
      ADD_FAILURE() << "no main window";
      return {};
    }
    AlAparecer<VistaNuevaEst>([](VistaNuevaEst* v) { v->findChild<QPushButton*>("si")->click(); });
    menu->Accion("Nueva")->trigger();
    ProcesaPendientesQt();
    auto* datos = VentanaVisible<VistaFormulario>("DatosGen");
    if (!datos) {
      ADD_FAILURE() << "no building data window";
      return {};
    }
    QTest::mouseClick(datos->findChild<QWidget*>("Aceptar"), Qt::LeftButton);
    ProcesaPendientesQt();
    const std::string obra = Obra("Obra_01");
    EXPECT_TRUE(std::filesystem::exists(obra + "/DATOS.~CE"));
    return obra;
  }
  // The element window `ventana` from the main window's menu entry
  // `accion`, which must be enabled; the main window closes.
  static VistaElemento* AbreDesdeMenu(const char* accion, const char* ventana) {
    QPointer<VistaMenu> menu = VentanaVisible<VistaMenu>("Menu");
    if (!menu) {
      ADD_FAILURE() << "no main window";
      return nullptr;
    }
    EXPECT_TRUE(menu->Accion(accion)->isEnabled()) << accion;
    menu->Accion(accion)->trigger();
    ProcesaPendientesQt();
    EXPECT_TRUE(menu.isNull());
    return VentanaVisible<VistaElemento>(ventana);
  }
  // The element window's list of saved elements, holding the one saved,
  // with that one picked (loaded into the window); nullptr otherwise.
  static QListWidget* EligeElGuardado(VistaElemento* v) {
    auto* lista = qobject_cast<QListWidget*>(v->Widget("List1"));
    if (!lista || lista->count() != 1) {
      ADD_FAILURE() << "no list with the one saved element";
      return nullptr;
    }
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                      lista->visualItemRect(lista->item(0)).center());
    ProcesaPendientesQt();
    return lista;
  }
  // The first saved element deleted from List1 (the confirmation answered
  // Yes): its listing and data file go to the desktop trash.
  void BorraPrimero(QListWidget* lista, const std::string& titulo, const std::string& sufijo) {
    ui_->Limpia();
    QTest::mouseDClick(lista->viewport(), Qt::LeftButton, {},
                       lista->visualItemRect(lista->item(0)).center());
    ProcesaPendientesQt();
    EXPECT_EQ(lista->count(), 0);
    const std::filesystem::path papelera = tmp_ / "xdg/Trash/files";
    EXPECT_TRUE(std::filesystem::exists(papelera / (titulo + ".l" + sufijo)));
    EXPECT_TRUE(std::filesystem::exists(papelera / (titulo + ".~" + sufijo)));
  }
  // The element window closed, then the main window, with no error box seen.
  void CierraConMenu(QWidget* v) {
    v->close();
    ProcesaPendientesQt();
    EXPECT_EQ(Errores(), 0);
    if (auto* m = VentanaVisible<VistaMenu>("Menu")) m->close();
    ProcesaPendientesQt();
  }

  Aplicacion app_;
  QByteArray xdg_;
  FuncionPapelera papelera_;
};

}  // namespace zv::prueba
