// The enclosure wall window on screen (offscreen), opened from the main
// window's masonry menu of a new work: a floor picked, the panel's height,
// pressure and edges changed, CALCULAR, the listing; closed, opened again,
// picked (the stored height, pressure and edges come back, not the floor's
// proposals) and deleted.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPoint>
#include <QListWidget>
#include <QTest>
#include <filesystem>
#include <string>

#include "core/ajustes.h"
#include "core/globales.h"
#include "core/ui/vista_elemento.h"
#include "shell/common/ui/vista_qt.h"
#include "shell/entorno_prueba_shell.h"
#include "shell/ui/entorno_menu_prueba.h"
#include "shell/ui/ventanas_zelvarin.h"
#include "shell/ui/vista_menu.h"

namespace zv {
namespace {

namespace fs = std::filesystem;

class MenuCerramientos : public prueba::EntornoMenu {
 protected:
  MenuCerramientos() { SaveSetting("Zelvarin4", "Preferencias", "CapturaPantallas", "No"); }
  static std::string Texto(VistaElemento* v, const char* n, int i = -1) {
    auto* c = qobject_cast<QLineEdit*>(v->Widget(n, i));
    return c ? c->text().toStdString() : "?";
  }
  // A click on an option's round mark, left of its caption (a click past
  // the caption's end does not choose it).
  static void PulsaOpcion(QWidget* w) {
    ASSERT_NE(w, nullptr);
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(8, w->height() / 2));
  }
  static void Escribe(VistaElemento* v, const char* n, int i, const char* texto) {
    auto* c = qobject_cast<QLineEdit*>(v->Widget(n, i));
    ASSERT_NE(c, nullptr) << n << i;
    c->selectAll();
    QTest::keyClicks(c, texto);
  }
  // The enclosure wall window from the main window's menu entry.
  static VistaElemento* AbreCerramientos() { return AbreDesdeMenu("mnuCerram", "frmMCerr"); }
};

TEST_F(MenuCerramientos, PanelFromTheMenuOfANewWorkCalculatedReopenedAndDeleted) {
  const std::string obra = ObraNuevaDesdeMenu();
  ASSERT_FALSE(obra.empty());

  VistaElemento* v = AbreCerramientos();
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(TemaAyuda, "MURC");
  Formulario& f = v->Modelo();
  // The roof: a parapet 1.00 high, free at its top.
  EXPECT_EQ(Texto(v, "txtCota", 1), "1,00");
  EXPECT_EQ(f("OptCab", 2).Value(), 1);
  auto* plantas = qobject_cast<QComboBox*>(v->Widget("CmbPlanta"));
  ASSERT_NE(plantas, nullptr);
  ASSERT_GT(plantas->count(), 2);
  plantas->setCurrentIndex(1);
  const std::string propuesta = Texto(v, "txtCota", 1);
  EXPECT_NE(propuesta, "1,00");
  Escribe(v, "txtCota", 1, "2,45");
  Escribe(v, "TxtQ", 3, "0,07");
  PulsaOpcion(v->Widget("OptCab", 0));
  PulsaOpcion(v->Widget("OptIzq", 1));
  EXPECT_EQ(f("OptCab", 0).Value(), 1);
  QTest::mouseClick(v->Widget("CmdCalcular"), Qt::LeftButton);
  ProcesaPendientesQt();
  const std::string r1 = Texto(v, "TxtRes1"), r2 = Texto(v, "TxtRes2"), r3 = Texto(v, "TxtRes3");
  EXPECT_FALSE(r1.empty());
  EXPECT_FALSE(r2.empty());
  const std::string titulo = "Muro cerramiento 01";
  EXPECT_TRUE(fs::exists(obra + "/" + titulo + ".lMH"));
  EXPECT_NE(f["RichTextBox1"].Text().find("rtf"), std::string::npos);
  QTest::mouseClick(v->Widget("CmdSalir"), Qt::LeftButton);
  ProcesaPendientesQt();

  v = AbreCerramientos();
  ASSERT_NE(v, nullptr);
  QListWidget* lista = EligeElGuardado(v);
  ASSERT_NE(lista, nullptr);
  Formulario& g = v->Modelo();
  EXPECT_EQ(g["CmbPlanta"].ListIndex(), 1);
  EXPECT_EQ(Texto(v, "txtCota", 1), "2,45");
  EXPECT_EQ(Texto(v, "TxtQ", 3), "0,07");
  EXPECT_EQ(g("OptCab", 0).Value(), 1);
  EXPECT_EQ(g("OptBase", 1).Value(), 1);
  EXPECT_EQ(g("OptIzq", 1).Value(), 1);
  EXPECT_EQ(Texto(v, "TxtRes1"), r1);
  EXPECT_EQ(Texto(v, "TxtRes2"), r2);
  EXPECT_EQ(Texto(v, "TxtRes3"), r3);

  BorraPrimero(lista, titulo, "MH");
  CierraConMenu(v);
}

}  // namespace
}  // namespace zv
