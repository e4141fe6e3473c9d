// The load-bearing masonry wall window on screen (offscreen), opened from
// the main window's masonry menu of a new work: storey and spans chosen, the
// masonry dialog left with SALIR, CALCULAR, the listing; closed, opened
// again, picked and deleted.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <filesystem>
#include <string>

#include "core/ajustes.h"
#include "core/globales.h"
#include "core/ui/vista_elemento.h"
#include "masonry/frm_fabrica.h"
#include "shell/common/ui/vista_qt.h"
#include "shell/entorno_prueba_shell.h"
#include "shell/ui/entorno_menu_prueba.h"
#include "shell/ui/ventanas_zelvarin.h"
#include "shell/ui/vista_menu.h"

namespace zv {
namespace {

namespace fs = std::filesystem;

class MenuMuros : public prueba::EntornoMenu {
 protected:
  MenuMuros() { SaveSetting("Zelvarin4", "Preferencias", "CapturaPantallas", "No"); }
  static std::string Texto(VistaElemento* v, const char* n, int i = -1) {
    auto* c = qobject_cast<QLineEdit*>(v->Widget(n, i));
    return c ? c->text().toStdString() : "?";
  }
  // The wall window from the main window's menu entry.
  static VistaElemento* AbreMuros() { return AbreDesdeMenu("Muros_fabrica", "frmMuros"); }
};

TEST_F(MenuMuros, WallFromTheMenuOfANewWorkCalculatedReopenedAndDeleted) {
  const std::string obra = ObraNuevaDesdeMenu();
  ASSERT_FALSE(obra.empty());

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
  QListWidget* lista = EligeElGuardado(v);
  ASSERT_NE(lista, nullptr);
  EXPECT_EQ(v->Modelo()["CmbPlanta"].ListIndex(), 1);
  EXPECT_EQ(v->Modelo()("OpTramo", 2).Value(), 1);
  EXPECT_EQ(Texto(v, "txtCota", 18), "4,50");
  EXPECT_EQ(Texto(v, "TxtRes1"), centro);
  EXPECT_EQ(Texto(v, "TxtRes2"), extremo);

  BorraPrimero(lista, titulo, "MF");
  CierraConMenu(v);
}

}  // namespace
}  // namespace zv
