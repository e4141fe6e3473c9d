// The steel joist and purlin window on screen (offscreen), opened from the
// main window's steel menu: a new work, a purlin ticked with the mouse,
// CALCULAR, the listing; closed, opened again, picked and deleted.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QTest>

#include "core/archivo_obra.h"
#include "core/datos_generales.h"
#include "core/globales.h"
#include "core/papelera_obra.h"
#include "core/ui/vista_elemento.h"
#include "platform/papelera.h"
#include "shell/common/ui/vista_qt.h"
#include "shell/entorno_prueba_shell.h"
#include "shell/ui/entorno_menu_prueba.h"
#include "shell/ui/ventanas_zelvarin.h"
#include "shell/ui/vista_menu.h"

namespace zv {
namespace {

using MenuAceroForjados = prueba::EntornoMenu;

// Drives the steel joist window end to end through the main window: a work is made with floor 1
// loads written straight to DATOS.~CE, picked in the works list, and ForMet opens the element
// window in place of the main window. Loads are checked against floor 1 and the incline tick, then
// CALCULAR fills the results and the listing; reopening shows the one stored element with its
// incline and 110 spacing before it is deleted.
TEST_F(MenuAceroForjados, PurlinFromTheSteelMenuCalculatedReopenedAndDeleted) {
  const std::string casa = CreaObra("Casa", "Uno");
  DatosGenerales d = DatosPorDefecto(1);
  // Only floor 1 gets loads and use A; the file is written directly so the window reads them as
  // stored data.
  d.PproP[1] = 0.3f, d.ConcP[1] = 0.14f, d.SobrP[1] = 0.2f, d.StabP[1] = 0.1f;
  d.CUsoP[1] = "A";
  std::ofstream(casa + "/DATOS.~CE", std::ios::binary) << EscribeDatosGenerales(d);

  app_.Muestra("Menu");
  QPointer<VistaMenu> menu = VentanaVisible<VistaMenu>("Menu");
  ASSERT_NE(menu, nullptr);
  auto* obras = qobject_cast<QListWidget*>(menu->Widget("List1"));
  ASSERT_NE(obras, nullptr);
  // Clicking the first work selects it, which is what enables ForMet.
  QTest::mouseClick(obras->viewport(), Qt::LeftButton, {},
                    obras->visualItemRect(obras->item(0)).center());
  ASSERT_TRUE(menu->Accion("ForMet")->isEnabled());
  menu->Accion("ForMet")->trigger();
  ProcesaPendientesQt();
  // The main window closes as the element window opens, so the QPointer turns null.
  EXPECT_TRUE(menu.isNull());
  EXPECT_EQ(TemaAyuda, "FORA");
  auto* v = VentanaVisible<VistaElemento>("frmForjAcer");
  ASSERT_NE(v, nullptr);
  Formulario& f = v->Modelo();
  const auto texto = [v](const char* n, int i = -1) {
    auto* caja_w = qobject_cast<QLineEdit*>(v->Widget(n, i));
    if (!caja_w) {
      ADD_FAILURE() << "no widget " << n;
      return std::string();
    }
    return caja_w->text().toStdString();
  };
  // Defaults: a floor joist at 70 cm; floor 1 gives 0.54 x 70 x 10 = 378.
  EXPECT_EQ(texto("txtForj", 1), "70");
  f["CmbPlanta"].UsuarioElige(1);
  EXPECT_EQ(texto("TxtQ", 1), "378");
  // Ticking the incline sets txtForj(4) to 30 and the spacing to 110, raising the load from 378 to
  // 594.
  QTest::mouseClick(v->Widget("ChInclinado"), Qt::LeftButton);
  EXPECT_EQ(texto("txtForj", 4), "30");
  EXPECT_EQ(texto("TxtQ", 1), "594");  // 0.54 x 110 x 10
  QTest::mouseClick(v->Widget("CmdCalcular"), Qt::LeftButton);
  EXPECT_FALSE(texto("TxtRes1").empty());
  // rfind at position 0 checks that TxtRes3 begins with "1/".
  EXPECT_EQ(texto("TxtRes3").rfind("1/", 0), 0u);
  EXPECT_NE(f["RichTextBox1"].Text().find("rtf"), std::string::npos);
  QTest::mouseClick(v->Widget("CmdSalir"), Qt::LeftButton);
  ProcesaPendientesQt();

  // CmdSalir brings the main window back, so ForMet can be triggered again.
  menu = VentanaVisible<VistaMenu>("Menu");
  ASSERT_NE(menu, nullptr);
  menu->Accion("ForMet")->trigger();
  ProcesaPendientesQt();
  v = VentanaVisible<VistaElemento>("frmForjAcer");
  ASSERT_NE(v, nullptr);
  auto* lista = qobject_cast<QListWidget*>(v->Widget("List1"));
  ASSERT_NE(lista, nullptr);
  ASSERT_EQ(lista->count(), 1);
  const std::string titulo = "Forjado Metálico 01";
  QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                    lista->visualItemRect(lista->item(0)).center());
  // Picking the stored item reloads its ticked incline.
  EXPECT_EQ(v->Modelo()["ChInclinado"].Value(), 1);
  {
    auto* caja_w = qobject_cast<QLineEdit*>(v->Widget("txtForj", 1));
    ASSERT_NE(caja_w, nullptr);
    EXPECT_EQ(caja_w->text(), "110");
  }
  // The stored title and its LQ extension are passed for the deletion.
  BorraPrimero(lista, titulo, "LQ");
  CierraConMenu(v);
}

}  // namespace
}  // namespace zv
