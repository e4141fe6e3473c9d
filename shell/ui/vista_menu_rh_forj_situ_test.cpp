// The existing in-situ rib floor window on screen (offscreen), opened from
// the main window's rehabilitation menu of a new work: a floor and a shear
// reinforcement kind chosen, calculated with its four boxes, the lengths of
// the reinforced zones and its listing in the pane; closed, opened again,
// picked (inputs, results and listing back) and deleted.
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
#include "shell/ui/entorno_menu_prueba.h"

namespace zv {
namespace {

namespace fs = std::filesystem;

class MenuRhForjSitu : public prueba::EntornoMenu {
 protected:
  MenuRhForjSitu() { SaveSetting("Zelvarin4", "Preferencias", "CapturaPantallas", "No"); }
  static std::string Texto(VistaElemento* v, const char* n, int i = -1) {
    auto* c = qobject_cast<QLineEdit*>(v->Widget(n, i));
    return c ? c->text().toStdString() : "?";
  }
  static void Pulsa(VistaElemento* v, const char* n) {
    QTest::mouseClick(v->Widget(n), Qt::LeftButton);
    ProcesaPendientesQt();
  }
  static VistaElemento* Abre() { return AbreDesdeMenu("mnuRforjadoSituHA", "frmRhForjSitu"); }
};

TEST_F(MenuRhForjSitu, FromTheMenuCalculatedReopenedAndDeleted) {
  const std::string obra = ObraNuevaDesdeMenu();
  ASSERT_FALSE(obra.empty());

  VistaElemento* v = Abre();
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(TemaAyuda, "RHFS");
  Formulario& f = v->Modelo();
  auto* planta = qobject_cast<QComboBox*>(v->Widget("CmbPlanta"));
  ASSERT_NE(planta, nullptr);
  planta->setCurrentIndex(1);
  ProcesaPendientesQt();
  EXPECT_EQ(TextoElegido(f, "cmbPart"), "Tabiques");
  EXPECT_FALSE(v->Widget("UCArCer", 0)->isVisible());
  auto* cercos = qobject_cast<QComboBox*>(v->Widget("cmbCercos", 0));
  ASSERT_NE(cercos, nullptr);
  cercos->setCurrentIndex(3);
  ProcesaPendientesQt();
  EXPECT_EQ(f("cmbCercos", 0).ListIndex(), 3);
  EXPECT_TRUE(v->Widget("UCArCer", 0)->isVisible());
  EXPECT_TRUE(v->Widget("TxtV", 1)->isVisible());

  Pulsa(v, "CmdCalcular");
  std::string res[4];
  for (int i = 0; i < 4; ++i) {
    res[i] = Texto(v, ("TxtRes" + std::to_string(i + 1)).c_str());
    EXPECT_FALSE(res[i].empty()) << i;
  }
  const std::string tv = Texto(v, "TxtV", 0);
  EXPECT_FALSE(tv.empty());
  const std::string titulo = "Rehab. Forjado in Situ 01";
  EXPECT_TRUE(fs::exists(obra + "/" + titulo + ".lES"));
  EXPECT_NE(f["RichTextBox1"].Text().find("rtf"), std::string::npos);
  Pulsa(v, "Listado1");
  EXPECT_TRUE(v->Widget("RichTextBox1")->isVisible());
  Pulsa(v, "Listado1");
  QTest::mouseClick(v->Widget("CmdSalir"), Qt::LeftButton);
  ProcesaPendientesQt();

  v = Abre();
  ASSERT_NE(v, nullptr);
  QListWidget* lista = EligeElGuardado(v);
  ASSERT_NE(lista, nullptr);
  Formulario& g = v->Modelo();
  EXPECT_EQ(g["CmbPlanta"].ListIndex(), 1);
  EXPECT_EQ(g("cmbCercos", 0).ListIndex(), 3);
  EXPECT_TRUE(v->Widget("UCArCer", 1)->isVisible());
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(Texto(v, ("TxtRes" + std::to_string(i + 1)).c_str()), res[i]) << i;
  EXPECT_EQ(Texto(v, "TxtV", 0), tv);
  EXPECT_NE(g["RichTextBox1"].Text().find("rtf"), std::string::npos);

  BorraPrimero(lista, titulo, "ES");
  CierraConMenu(v);
}

}  // namespace
}  // namespace zv
