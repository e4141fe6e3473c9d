// The basement and anchored wall windows on screen (offscreen), opened
// from the main window's foundation menu of a new work with two basements:
// "Idem gral." kept (the anchored wall at rest, since its defaults refuse),
// CALCULAR, the coefficients, the colours and the listing; closed, opened
// again, picked (inputs, layout and listing come back) and deleted.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <filesystem>
#include <string>

#include "controls/pickers.h"
#include "core/ajustes.h"
#include "core/datos_generales.h"
#include "core/globales.h"
#include "core/ui/vista_elemento.h"
#include "foundations/niveles_muro.h"
#include "shell/entorno_prueba_shell.h"
#include "shell/ui/entorno_menu_prueba.h"
#include "shell/ui/vista_menu.h"

namespace zv {
namespace menu_muro_sotano_prueba {
namespace {

namespace fs = std::filesystem;

class MenuMuroSotano : public prueba::EntornoMenu {
 protected:
  MenuMuroSotano() { SaveSetting("Zelvarin4", "Preferencias", "CapturaPantallas", "No"); }
  static std::string Texto(VistaElemento* v, const char* n, int i = -1) {
    auto* c = qobject_cast<QLineEdit*>(v->Widget(n, i));
    return c ? c->text().toStdString() : "?";
  }
  // The listing pane's text as the window last loaded it.
  static std::string Listado(VistaElemento* v) { return v->Modelo()["RichTextBox1"].Text(); }
  // Calculated from the menu, reopened and picked: the layout and the
  // coefficients come back; then deleted.
  void CalculaYRecupera(const char* accion, const char* ventana, const std::string& titulo,
                        const char* sufijo, int resultados, bool reposo) {
    const std::string obra = ObraNuevaDesdeMenu();
    ASSERT_FALSE(obra.empty());
    EXPECT_EQ(Nsot, 2);
    VistaElemento* v = AbreDesdeMenu(accion, ventana);
    ASSERT_NE(v, nullptr);
    Formulario& f = v->Modelo();
    EXPECT_EQ(f["CmbSot"].ListIndex(), 0);
    EXPECT_EQ(niveles_muro::NivelesMostrados(f), 2);
    EXPECT_TRUE(v->Widget("UCArmMuro", 7)->isVisible());
    EXPECT_FALSE(v->Widget("UCArmMuro", 8)->isVisible());
    if (reposo) {
      QWidget* o = v->Widget("optEmpuje", 0);
      ASSERT_NE(o, nullptr);
      QTest::mouseClick(o, Qt::LeftButton, {}, QPoint(8, o->height() / 2));
      EXPECT_EQ(f("optEmpuje", 0).Value(), 1);
      EXPECT_FALSE(v->Widget("cmbTerz")->isVisible());
    }
    QTest::mouseClick(v->Widget("CmdCalcular"), Qt::LeftButton);
    ProcesaPendientesQt();
    std::vector<std::string> coef;
    for (int i = 0; i < resultados; ++i) {
      coef.push_back(Texto(v, "TxtRes1", i));
      EXPECT_FALSE(coef.back().empty()) << i;
    }
    // Each level's two checked pickers carry a verdict colour.
    for (int k = 1; k <= 2; ++k) {
      const std::string c = f("UCArmMuro", 4 * k - 1).Prop("ColorFondo");
      EXPECT_TRUE(c == TextoColor(kColorCumple) || c == TextoColor(kColorNoCumple)) << c;
    }
    EXPECT_TRUE(fs::exists(obra + "/" + titulo + ".l" + sufijo));
    const std::string listado = Listado(v);
    EXPECT_NE(listado.find("rtf"), std::string::npos);
    QTest::mouseClick(v->Widget("CmdSalir"), Qt::LeftButton);
    ProcesaPendientesQt();

    v = AbreDesdeMenu(accion, ventana);
    ASSERT_NE(v, nullptr);
    QListWidget* lista = EligeElGuardado(v);
    ASSERT_NE(lista, nullptr);
    Formulario& g = v->Modelo();
    EXPECT_EQ(niveles_muro::NivelesMostrados(g), 2);
    EXPECT_FALSE(v->Widget("TxCotaMuro", 6)->isVisible());
    if (reposo) {
      EXPECT_EQ(g("optEmpuje", 0).Value(), 1);
    }
    for (int i = 0; i < resultados; ++i) EXPECT_EQ(Texto(v, "TxtRes1", i), coef[static_cast<size_t>(i)]);
    EXPECT_EQ(Listado(v), listado);
    BorraPrimero(lista, titulo, sufijo);
    CierraConMenu(v);
  }
};

TEST_F(MenuMuroSotano, BasementWallCalculatedReopenedAndDeleted) {
  CalculaYRecupera("MuroSotano", "frmMuroH", "Muro S\xC3\xB3tano 01", "ZM", 3, false);
}

TEST_F(MenuMuroSotano, AnchoredWallCalculatedReopenedAndDeleted) {
  CalculaYRecupera("MuroAnclado", "frmMuroAnclado", "Muro Anclado 01", "ZR", 4, true);
}

}  // namespace
}  // namespace menu_muro_sotano_prueba
}  // namespace zv
