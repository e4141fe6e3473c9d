// The main program's windows on screen (offscreen): start-up window, main
// window, an element window and back.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTreeView>
#include <filesystem>
#include <string>

#include "core/ajustes.h"
#include "core/numeros.h"
#include "core/papelera_obra.h"
#include "core/ui/modal_test.h"
#include "core/ui/vista_formulario.h"
#include "listing/ui/panel_rtf.h"
#include "platform/papelera.h"
#include "shell/common/ui/vista_qt.h"
#include "shell/entorno_prueba_shell.h"
#include "shell/ui/ventanas_zelvarin.h"
#include "shell/ui/vista_menu.h"
#include "shell/ui/vista_nueva_est.h"
#include "shell/ui/vista_splash.h"

namespace zv {
namespace {

using prueba::EntornoShell;

template <class V>
V* Ventana(const char* nombre) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == nombre && w->isVisible())
      if (auto* v = dynamic_cast<V*>(w)) return v;
  return nullptr;
}

class Pantallas : public EntornoShell {
 protected:
  Pantallas() {
    RegistraVistasPrograma();  // as the program does at start
    InstalaPlataformaQt(app_);
    RegistraVentanasZelvarin(app_, "", tmp_.ruta());
    SaveSetting("Zelvarin4", "Obra", "Directorio", Obras());
    // No start-up reminder in the way (its own test covers it).
    SaveSetting("Zelvarin4", "Preferencias", "Aviso", "No");
  }
  Aplicacion app_;
};

TEST_F(Pantallas, FromTheStartUpWindowThroughAnElementWindowAndBack) {
  CreaObra("Casa", "Uno");
  CreaObra("Otra", "Dos");
  app_.Muestra("Splash");
  auto* splash = Ventana<VistaSplash>("Splash");
  ASSERT_NE(splash, nullptr);
  EXPECT_TRUE(splash->Temporizador()->isActive());
  EXPECT_EQ(splash->Temporizador()->interval(), 1500);
  QTest::mouseClick(splash, Qt::LeftButton);
  ProcesaPendientesQt();

  QPointer<VistaMenu> menu = Ventana<VistaMenu>("Menu");
  ASSERT_NE(menu, nullptr);
  auto* lista = qobject_cast<QListWidget*>(menu->Widget("List1"));
  ASSERT_NE(lista, nullptr);
  ASSERT_EQ(lista->count(), 2);
  EXPECT_FALSE(menu->MenuDe("Hormigon")->menuAction()->isVisible());
  QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                    lista->visualItemRect(lista->item(0)).center());
  auto* descr = qobject_cast<QTextEdit*>(menu->Widget("descr"));
  ASSERT_NE(descr, nullptr);
  EXPECT_EQ(descr->toPlainText(), "Uno");
  EXPECT_TRUE(menu->MenuDe("Hormigon")->menuAction()->isVisible());
  EXPECT_TRUE(menu->Accion("VigasH")->isEnabled());
  EXPECT_TRUE(menu->Accion("PilaresH")->isEnabled());
  EXPECT_TRUE(menu->Accion("VigasHR")->isEnabled());
  EXPECT_TRUE(menu->Accion("Sistema_Unidades")->isEnabled());
  descr->moveCursor(QTextCursor::End);
  QTest::keyClicks(descr, " y dos");
  EXPECT_EQ(menu->Modelo().C("descr").Text(), "Uno y dos");

  menu->Accion("VigasH")->trigger();
  ProcesaPendientesQt();
  EXPECT_TRUE(menu.isNull());
  EXPECT_EQ(Lee(Obra("Casa") + "/DESCR.~CE"), "Uno y dos\r\n");
  EXPECT_EQ(TemaAyuda, "HVIG");
  auto* elemento = Ventana<VistaFormulario>("frmVigHorm");
  ASSERT_NE(elemento, nullptr);

  elemento->close();
  ProcesaPendientesQt();
  menu = Ventana<VistaMenu>("Menu");
  ASSERT_NE(menu, nullptr);
  lista = qobject_cast<QListWidget*>(menu->Widget("List1"));
  ASSERT_NE(lista, nullptr);
  ASSERT_NE(lista->currentItem(), nullptr);
  EXPECT_EQ(lista->currentItem()->text(), "Casa");

  // The listings window builds its own model: it dispatches and returns alike.
  ASSERT_TRUE(menu->Accion("Listad")->isEnabled());
  menu->Accion("Listad")->trigger();
  ProcesaPendientesQt();
  EXPECT_TRUE(menu.isNull());
  QWidget* listado = app_.Ventana("LIST") ? Ventana<VistaFormulario>("Listado") : nullptr;
  ASSERT_NE(listado, nullptr);
  EXPECT_EQ(TemaAyuda, "LIST");
  listado->close();
  ProcesaPendientesQt();
  menu = Ventana<VistaMenu>("Menu");
  ASSERT_NE(menu, nullptr);
  lista = qobject_cast<QListWidget*>(menu->Widget("List1"));
  ASSERT_NE(lista, nullptr);

  // Another folder from the tree: the works list follows it.
  auto* arbol = menu->Arbol();
  auto* sistema = qobject_cast<QFileSystemModel*>(arbol->model());
  ASSERT_NE(sistema, nullptr);
  arbol->setCurrentIndex(sistema->index(QString::fromStdString(tmp_ / "Documentos")));
  EXPECT_EQ(menu->Modelo().C("Dire").Text(), tmp_ / "Documentos");
  EXPECT_EQ(lista->count(), 0);

  menu->close();
  ProcesaPendientesQt();
  EXPECT_TRUE(app_.Terminada());
  EXPECT_EQ(GetSetting("Zelvarin4", "Obra", "Directorio"), tmp_ / "Documentos");
}

// The building-data window opens from its menu item, shows the work's data
// and brings a new main window back when it closes.
TEST_F(Pantallas, BuildingDataAndActionsFromTheMenuAndBack) {
  CreaObra("Casa", "Uno");
  app_.Muestra("Menu");
  QPointer<VistaMenu> menu = Ventana<VistaMenu>("Menu");
  ASSERT_NE(menu, nullptr);
  auto* lista = qobject_cast<QListWidget*>(menu->Widget("List1"));
  ASSERT_NE(lista, nullptr);
  QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                    lista->visualItemRect(lista->item(0)).center());
  ASSERT_TRUE(menu->Accion("DatGen")->isEnabled());
  menu->Accion("DatGen")->trigger();
  ProcesaPendientesQt();
  EXPECT_TRUE(menu.isNull());
  ASSERT_NE(app_.Ventana("DAGE"), nullptr);
  EXPECT_EQ(TemaAyuda, "DAGE");
  QWidget* datos = Ventana<VistaFormulario>("DatosGen");
  ASSERT_NE(datos, nullptr);
  datos->close();
  ProcesaPendientesQt();
  menu = Ventana<VistaMenu>("Menu");
  ASSERT_NE(menu, nullptr);

  // The actions window likewise.
  ASSERT_TRUE(menu->Accion("mnuAcciones")->isEnabled());
  menu->Accion("mnuAcciones")->trigger();
  ProcesaPendientesQt();
  EXPECT_TRUE(menu.isNull());
  ASSERT_NE(app_.Ventana("ACCI"), nullptr);
  QWidget* acciones = Ventana<VistaFormulario>("frmAccio");
  ASSERT_NE(acciones, nullptr);
  acciones->close();
  ProcesaPendientesQt();
  menu = Ventana<VistaMenu>("Menu");
  ASSERT_NE(menu, nullptr);
  menu->close();
  ProcesaPendientesQt();
}

// The steel beam window opens from the steel menu and brings a new main
// window back when it closes.
TEST_F(Pantallas, SteelBeamFromTheSteelMenuAndBack) {
  CreaObra("Casa", "Uno");
  app_.Muestra("Menu");
  QPointer<VistaMenu> menu = Ventana<VistaMenu>("Menu");
  ASSERT_NE(menu, nullptr);
  auto* lista = qobject_cast<QListWidget*>(menu->Widget("List1"));
  ASSERT_NE(lista, nullptr);
  QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                    lista->visualItemRect(lista->item(0)).center());
  ASSERT_TRUE(menu->Accion("VigasA")->isEnabled());
  menu->Accion("VigasA")->trigger();
  ProcesaPendientesQt();
  EXPECT_TRUE(menu.isNull());
  ASSERT_NE(app_.Ventana("AVIG"), nullptr);
  EXPECT_EQ(TemaAyuda, "AVIG");
  QWidget* viga = Ventana<VistaFormulario>("frmVigMet");
  ASSERT_NE(viga, nullptr);
  viga->close();
  ProcesaPendientesQt();
  menu = Ventana<VistaMenu>("Menu");
  ASSERT_NE(menu, nullptr);
  menu->close();
  ProcesaPendientesQt();
}

// The steel column window opens from the steel menu on its help topic and
// brings a new main window back when it closes.
TEST_F(Pantallas, SteelColumnFromTheSteelMenuAndBack) {
  CreaObra("Casa", "Uno");
  app_.Muestra("Menu");
  QPointer<VistaMenu> menu = Ventana<VistaMenu>("Menu");
  ASSERT_NE(menu, nullptr);
  auto* lista = qobject_cast<QListWidget*>(menu->Widget("List1"));
  ASSERT_NE(lista, nullptr);
  QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                    lista->visualItemRect(lista->item(0)).center());
  ASSERT_TRUE(menu->Accion("PilaresA")->isEnabled());
  menu->Accion("PilaresA")->trigger();
  ProcesaPendientesQt();
  EXPECT_TRUE(menu.isNull());
  ASSERT_NE(app_.Ventana("APIL"), nullptr);
  EXPECT_EQ(TemaAyuda, "APIL");
  QWidget* pilar = Ventana<VistaFormulario>("frmPilMet");
  ASSERT_NE(pilar, nullptr);
  pilar->close();
  ProcesaPendientesQt();
  menu = Ventana<VistaMenu>("Menu");
  ASSERT_NE(menu, nullptr);
  menu->close();
  ProcesaPendientesQt();
}

// The timber column window opens from the timber menu on its help topic
// and brings a new main window back when it closes.
TEST_F(Pantallas, TimberColumnFromTheTimberMenuAndBack) {
  CreaObra("Casa", "Uno");
  app_.Muestra("Menu");
  QPointer<VistaMenu> menu = Ventana<VistaMenu>("Menu");
  ASSERT_NE(menu, nullptr);
  auto* lista = qobject_cast<QListWidget*>(menu->Widget("List1"));
  ASSERT_NE(lista, nullptr);
  QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                    lista->visualItemRect(lista->item(0)).center());
  ASSERT_TRUE(menu->Accion("PilMad")->isEnabled());
  menu->Accion("PilMad")->trigger();
  ProcesaPendientesQt();
  EXPECT_TRUE(menu.isNull());
  ASSERT_NE(app_.Ventana("MPIL"), nullptr);
  EXPECT_EQ(TemaAyuda, "MPIL");
  QWidget* pilar = Ventana<VistaFormulario>("frmPilMade");
  ASSERT_NE(pilar, nullptr);
  pilar->close();
  ProcesaPendientesQt();
  menu = Ventana<VistaMenu>("Menu");
  ASSERT_NE(menu, nullptr);
  menu->close();
  ProcesaPendientesQt();
}

QLineEdit* Caja(VistaFormulario* v, const char* n, int i = -1) {
  return qobject_cast<QLineEdit*>(v->Widget(n, i));
}

void Pulsa(VistaFormulario* v, const char* n, int i = -1) {
  QWidget* w = v->Widget(n, i);
  ASSERT_NE(w, nullptr) << n;
  QTest::mouseClick(w, Qt::LeftButton);
}

void ClicEnFila(QListWidget* lista, int fila) {
  QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                    lista->visualItemRect(lista->item(fila)).center());
}

// A user's first concrete column, from an empty works folder: a new work,
// its building data accepted, the column window from the concrete menu, a
// level and the edge position chosen, the axial force typed, CALCULAR; the
// window closed and opened again, the column picked back and deleted. The
// desktop trash lives under a temporary XDG_DATA_HOME; captures are off.
TEST_F(Pantallas, ConcreteColumnCalculatedReopenedAndDeleted) {
  const bool habia_xdg = qEnvironmentVariableIsSet("XDG_DATA_HOME");
  const QByteArray xdg = qgetenv("XDG_DATA_HOME");
  qputenv("XDG_DATA_HOME", QByteArray::fromStdString(tmp_ / "xdg"));
  std::filesystem::create_directories(tmp_ / "xdg");
  const FuncionPapelera papelera =
      InstalaPapelera([](const std::string& r) { return EnviaPapelera(r); });
  SaveSetting("Zelvarin4", "Preferencias", "CapturaPantallas", "No");
  struct Restaura {
    bool habia_xdg;
    QByteArray xdg;
    FuncionPapelera papelera;
    ~Restaura() {
      if (habia_xdg)
        qputenv("XDG_DATA_HOME", xdg);
      else
        qunsetenv("XDG_DATA_HOME");
      InstalaPapelera(papelera);
    }
  } restaura{habia_xdg, xdg, papelera};

  app_.Muestra("Menu");
  QPointer<VistaMenu> menu = Ventana<VistaMenu>("Menu");
  ASSERT_NE(menu, nullptr);
  AlAparecer<VistaNuevaEst>([](VistaNuevaEst* v) {
    auto* si = v->findChild<QPushButton*>("si");
    ASSERT_NE(si, nullptr);
    si->click();
  });
  menu->Accion("Nueva")->trigger();
  ProcesaPendientesQt();
  // A new work goes straight to its building data; accepting them brings
  // the main window back with the work open.
  EXPECT_TRUE(menu.isNull());
  auto* datos = Ventana<VistaFormulario>("DatosGen");
  ASSERT_NE(datos, nullptr);
  QWidget* aceptar = datos->findChild<QWidget*>("Aceptar");
  ASSERT_NE(aceptar, nullptr);
  QTest::mouseClick(aceptar, Qt::LeftButton);
  ProcesaPendientesQt();
  const std::string obra = Obra("Obra_01");
  EXPECT_TRUE(std::filesystem::exists(obra + "/DATOS.~CE"));
  menu = Ventana<VistaMenu>("Menu");
  ASSERT_NE(menu, nullptr);
  auto* obras = qobject_cast<QListWidget*>(menu->Widget("List1"));
  ASSERT_NE(obras, nullptr);
  ASSERT_NE(obras->currentItem(), nullptr);
  EXPECT_EQ(obras->currentItem()->text(), "Obra_01");

  ASSERT_TRUE(menu->Accion("PilaresH")->isEnabled());
  menu->Accion("PilaresH")->trigger();
  ProcesaPendientesQt();
  EXPECT_TRUE(menu.isNull());
  EXPECT_EQ(TemaAyuda, "HPIL");
  QPointer<VistaFormulario> pilar = Ventana<VistaFormulario>("frmPilHorm");
  ASSERT_NE(pilar, nullptr);
  auto* plantas = qobject_cast<QComboBox*>(pilar->Widget("CmbPlanta"));
  ASSERT_NE(plantas, nullptr);
  ASSERT_GT(plantas->count(), 2);
  plantas->setCurrentIndex(2);
  // Every box and plan this test reads or clicks, before any is used.
  const std::pair<const char*, int> cajas[] = {{"TxtQ", 1},    {"TxtQ", 2},    {"TxtQ", 3},
                                               {"TxtRes1", -1}, {"TxtRes2", -1}, {"TxtRes3", -1}};
  for (const auto& [n, i] : cajas) ASSERT_NE(Caja(pilar, n, i), nullptr) << n << i;
  for (const auto& [n, i] : {std::pair{"TxtQ", 0}, std::pair{"Ptpilar", 0}, std::pair{"Ptpilar", 1}})
    ASSERT_NE(pilar->Widget(n, i), nullptr) << n << i;
  for (int caja = 0; caja < 12; ++caja) ASSERT_NE(pilar->Widget("LePil", caja), nullptr) << caja;
  const QString centro[3] = {Caja(pilar, "TxtQ", 1)->text(), Caja(pilar, "TxtQ", 2)->text(),
                             Caja(pilar, "TxtQ", 3)->text()};
  Pulsa(pilar, "OpPosPil", 1);
  // The edge plan with its span boxes replaces the centre one; the
  // enclosure box shows and the loads are taken down again: the axial force
  // and the moment across the facade change; the moment along it is no
  // longer nil: of its two equal spans (4.50 and 4.50) one is loaded while
  // the other relieves it, on the strip with the facade.
  EXPECT_TRUE(pilar->Widget("Ptpilar", 1)->isVisible());
  EXPECT_FALSE(pilar->Widget("Ptpilar", 0)->isVisible());
  for (int caja : {8, 9, 10, 11}) EXPECT_TRUE(pilar->Widget("LePil", caja)->isVisible()) << caja;
  for (int caja : {0, 1, 2, 3}) EXPECT_FALSE(pilar->Widget("LePil", caja)->isVisible()) << caja;
  EXPECT_TRUE(pilar->Widget("TxtQ", 0)->isVisible());
  EXPECT_NE(Caja(pilar, "TxtQ", 1)->text(), centro[0]);
  EXPECT_NE(Caja(pilar, "TxtQ", 2)->text().toStdString(), FormatoDec2(0));
  EXPECT_NE(Caja(pilar, "TxtQ", 3)->text(), centro[2]);

  QLineEdit* axil = Caja(pilar, "TxtQ", 3);
  axil->selectAll();
  QTest::keyClicks(axil, "45");
  const QString M1 = Caja(pilar, "TxtQ", 1)->text(), M2 = Caja(pilar, "TxtQ", 2)->text();
  Pulsa(pilar, "CmdCalcular");
  ProcesaPendientesQt();
  for (const char* r : {"TxtRes1", "TxtRes2", "TxtRes3"})
    EXPECT_FALSE(Caja(pilar, r)->text().isEmpty()) << r;
  const QString tirantes = Caja(pilar, "TxtRes3")->text();
  EXPECT_TRUE(tirantes == QString::fromStdString(Msg(294)) ||
              tirantes == QString::fromStdString(Msg(27)));
  const std::string titulo = "Pilar Hormig\xC3\xB3n 01";
  auto* lista = qobject_cast<QListWidget*>(pilar->Widget("List1"));
  ASSERT_NE(lista, nullptr);
  ASSERT_EQ(lista->count(), 1);
  EXPECT_EQ(lista->item(0)->text().toStdString(), titulo);
  // The listing pane, as the program draws it.
  auto* panel = qobject_cast<PanelRtf*>(pilar->Widget("RichTextBox1"));
  ASSERT_NE(panel, nullptr);
  const QString listado = panel->Editor()->toPlainText();
  EXPECT_TRUE(listado.contains(QString::fromStdString(Msg(424)))) << listado.toStdString();
  EXPECT_TRUE(std::filesystem::exists(obra + "/" + titulo + ".lHP"));
  EXPECT_TRUE(std::filesystem::exists(obra + "/" + titulo + ".~HP"));

  pilar->close();
  ProcesaPendientesQt();
  menu = Ventana<VistaMenu>("Menu");
  ASSERT_NE(menu, nullptr);
  menu->Accion("PilaresH")->trigger();
  ProcesaPendientesQt();
  pilar = Ventana<VistaFormulario>("frmPilHorm");
  ASSERT_NE(pilar, nullptr);
  lista = qobject_cast<QListWidget*>(pilar->Widget("List1"));
  ASSERT_NE(lista, nullptr);
  ASSERT_EQ(lista->count(), 1);
  ClicEnFila(lista, 0);
  for (int caja : {0, 9}) ASSERT_NE(pilar->Widget("LePil", caja), nullptr) << caja;
  for (int i : {1, 2, 3}) ASSERT_NE(Caja(pilar, "TxtQ", i), nullptr) << i;
  ProcesaPendientesQt();
  // What was typed and chosen comes back, not a new take-down.
  {
    auto* combo_w = qobject_cast<QComboBox*>(pilar->Widget("CmbPlanta"));
    ASSERT_NE(combo_w, nullptr);
    EXPECT_EQ(combo_w->currentIndex(), 2);
  }
  EXPECT_TRUE(pilar->Widget("LePil", 9)->isVisible());
  EXPECT_FALSE(pilar->Widget("LePil", 0)->isVisible());
  EXPECT_EQ(Caja(pilar, "TxtQ", 3)->text(), "45");
  EXPECT_EQ(Caja(pilar, "TxtQ", 1)->text(), M1);
  EXPECT_EQ(Caja(pilar, "TxtQ", 2)->text(), M2);

  ui_->Limpia();  // the confirmation is answered Yes
  QTest::mouseDClick(lista->viewport(), Qt::LeftButton, {},
                     lista->visualItemRect(lista->item(0)).center());
  ProcesaPendientesQt();
  EXPECT_EQ(lista->count(), 0);
  const std::filesystem::path basura = tmp_ / "xdg/Trash/files";
  EXPECT_TRUE(std::filesystem::exists(basura / (titulo + ".lHP")));
  EXPECT_TRUE(std::filesystem::exists(basura / (titulo + ".~HP")));
  EXPECT_FALSE(std::filesystem::exists(obra + "/" + titulo + ".lHP"));
  EXPECT_FALSE(std::filesystem::exists(obra + "/" + titulo + ".~HP"));

  pilar->close();
  ProcesaPendientesQt();
  menu = Ventana<VistaMenu>("Menu");
  ASSERT_NE(menu, nullptr);
  menu->close();
  ProcesaPendientesQt();
}

}  // namespace
}  // namespace zv
