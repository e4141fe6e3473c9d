/*
 * Drives the retaining wall window through its widgets as a user would, checking that a calculated
 * wall is stored, restored when picked from the list and sent to the trash when deleted.
 */
#include "foundations/ui/vista_muro_cont.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTextEdit>
#include <filesystem>
#include <string>

#include "core/interaccion_recorder.h"
#include "tests/support/sesion_vista.h"

namespace zv::muro_cont {
namespace {

namespace fs = std::filesystem;

class MuroContVistaTest : public prueba::SesionVista {
 protected:
  // Gives "?" when the named widget is not a line edit, so a missing box fails the comparison
  // instead of matching an empty text.
  static std::string Texto(VistaFormulario& v, const char* n, int i = -1) {
    auto* r = qobject_cast<QLineEdit*>(v.Widget(n, i));
    return r ? r->text().toStdString() : "?";
  }
  static std::string Listado(VistaFormulario& v) {
    auto* panel = qobject_cast<QTextEdit*>(v.Widget("RichTextBox1"));
    return panel ? panel->toPlainText().toStdString() : "";
  }
  // Selecting all first makes the typed keys replace the box's text rather than add to it.
  static void Teclea(VistaFormulario& v, const char* n, int i, const char* texto) {
    auto* c = qobject_cast<QLineEdit*>(v.Widget(n, i));
    ASSERT_NE(c, nullptr) << n;
    c->selectAll();
    QTest::keyClicks(c, texto);
  }
};

// A user calculates the concrete wall, switches to "Fábrica" and
// calculates again (one title, so the second overwrites after the
// question); reopens the window, picks the wall and deletes it.
TEST_F(MuroContVistaTest, WallCalculatedReopenedAndDeleted) {
  // Declared outside the first scope so the reopened window can be compared with what the first
  // one showed before closing.
  std::string hormigon, fabrica, res_fabrica;
  {
    VistaMuroCont v;
    FrmMuroCont& f = v.Modelo();
    v.show();
    QApplication::processEvents();
    Teclea(v, "txtTitulo", -1, "Muro jardin");
    Teclea(v, "TxVuelo", 0, "70");
    EXPECT_EQ(Texto(v, "TxCotaAncho"), "160");
    QTest::mouseClick(v.Widget("CmdCalcular"), Qt::LeftButton);
    EXPECT_FALSE(Texto(v, "TxtRes1", 0).empty());
    hormigon = Listado(v);
    EXPECT_FALSE(hormigon.empty());
    auto* tipo = qobject_cast<QComboBox*>(v.Widget("CmbTipo"));
    ASSERT_NE(tipo, nullptr);
    // The index is set on the Qt combo rather than through the model, so the view must pass the
    // change on for the masonry sketch to show.
    tipo->setCurrentIndex(1);
    QApplication::processEvents();
    EXPECT_TRUE(f["PictMurFab"].Visible());
    Teclea(v, "TxCotaMuro", 9, "120");
    rec_->Limpia();  // the overwrite question is answered Yes
    QTest::mouseClick(v.Widget("CmdCalcular"), Qt::LeftButton);
    res_fabrica = Texto(v, "TxtRes1", 5);
    EXPECT_FALSE(res_fabrica.empty());
    fabrica = Listado(v);
    EXPECT_FALSE(fabrica.empty());
    EXPECT_NE(fabrica, hormigon);
    QTest::mouseClick(v.Widget("CmdSalir"), Qt::LeftButton);
  }
  VistaMuroCont v;
  v.show();
  FrmMuroCont& f = v.Modelo();
  auto* lista = qobject_cast<QListWidget*>(v.Widget("List1"));
  // A single item: the second calculation replaced the first under the same title.
  ASSERT_EQ(lista->count(), 1);
  QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                    lista->visualItemRect(lista->item(0)).center());
  // Picking the item restores the masonry type, the typed dimensions, result box 5 and the listing
  // of the second calculation.
  EXPECT_EQ(f["CmbTipo"].ListIndex(), 1);
  EXPECT_EQ(Texto(v, "TxCotaMuro", 9), "120");
  EXPECT_EQ(Texto(v, "TxVuelo", 0), "70");
  EXPECT_EQ(Texto(v, "TxtRes1", 5), res_fabrica);
  EXPECT_EQ(Listado(v), fabrica);
  rec_->Limpia();  // the confirmation is answered Yes
  QTest::mouseDClick(lista->viewport(), Qt::LeftButton, {},
                     lista->visualItemRect(lista->item(0)).center());
  EXPECT_EQ(lista->count(), 0);
  // The deleted wall's two files are looked for in the trash under the session directory's xdg
  // tree.
  const fs::path papelera = (dir_.path() + "/xdg/Trash/files").toStdString();
  EXPECT_TRUE(fs::exists(papelera / "Muro jardin.lZO"));
  EXPECT_TRUE(fs::exists(papelera / "Muro jardin.~ZO"));
  EXPECT_EQ(rec_->Cuenta(Interaccion_Registro::Tipo::Error), 0);
}

}  // namespace
}  // namespace zv::muro_cont
