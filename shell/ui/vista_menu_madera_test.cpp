// The timber beam window on screen (offscreen), opened from the main
// window's timber menu: a new work, the hand beam of the timber check,
// CALCULAR, the listing; closed, opened again, picked and deleted.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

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

class MenuMadera : public prueba::EntornoMenu {
 protected:
  // The main window with the work picked.
  QPointer<VistaMenu> MenuConObra() {
    app_.Muestra("Menu");
    QPointer<VistaMenu> menu = VentanaVisible<VistaMenu>("Menu");
    if (!menu) return menu;
    auto* lista = qobject_cast<QListWidget*>(menu->Widget("List1"));
    if (!lista) {
      ADD_FAILURE() << "no widget List1";
      return {};
    }
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                      lista->visualItemRect(lista->item(0)).center());
    return menu;
  }
  // After the window's "Salir": the element window opened again from the
  // main window's menu entry `accion`; nullptr when none shows.
  VistaElemento* Reabre(const char* accion, const char* ventana) {
    ProcesaPendientesQt();
    QPointer<VistaMenu> menu = VentanaVisible<VistaMenu>("Menu");
    if (!menu) {
      ADD_FAILURE() << "no main window";
      return nullptr;
    }
    menu->Accion(accion)->trigger();
    ProcesaPendientesQt();
    return VentanaVisible<VistaElemento>(ventana);
  }
};

TEST_F(MenuMadera, TimberBeamFromTheMenuCalculatedReopenedAndDeleted) {
  // Floor 1 of the hand beam: G 0.3 + 0.14 + 0.1 = 0.54, Q 0.2 t/m2, use A.
  const std::string casa = CreaObra("Casa", "Uno");
  DatosGenerales d = DatosPorDefecto(1);
  d.PproP[1] = 0.3f, d.ConcP[1] = 0.14f, d.StabP[1] = 0.1f, d.SobrP[1] = 0.2f;
  d.CUsoP[1] = "A";
  Escribe(casa + "/DATOS.~CE", "");
  std::ofstream(casa + "/DATOS.~CE", std::ios::binary) << EscribeDatosGenerales(d);
  const std::string sep = SepDecimal;
  SepDecimal = ",";

  QPointer<VistaMenu> menu = MenuConObra();
  ASSERT_NE(menu, nullptr);
  ASSERT_TRUE(menu->Accion("VigMad")->isEnabled());
  menu->Accion("VigMad")->trigger();
  ProcesaPendientesQt();
  EXPECT_TRUE(menu.isNull());
  EXPECT_EQ(TemaAyuda, "MVIG");
  auto* v = VentanaVisible<VistaElemento>("frmVigMade");
  ASSERT_NE(v, nullptr);
  Formulario& f = v->Modelo();
  // C24, class 1, 20 x 50, L 5.5, q 2.1, isolated span, floor 1.
  f["CmbPlanta"].UsuarioElige(1);
  f["CmbResis"].UsuarioElige(6);
  f["CmbServi"].UsuarioElige(1);
  auto* ancho = qobject_cast<QLineEdit*>(v->Widget("TextDviga", 0));
  ASSERT_NE(ancho, nullptr);
  ancho->selectAll();
  QTest::keyClicks(ancho, "20");
  QTest::mouseClick(v->Widget("OpTramo", 5), Qt::LeftButton);
  EXPECT_EQ(f("OpTramo", 5).Value(), 1);
  QTest::mouseClick(v->Widget("CmdCalcular"), Qt::LeftButton);
  const auto texto = [v](const char* n) {
    auto* caja_w = qobject_cast<QLineEdit*>(v->Widget(n));
    if (!caja_w) {
      ADD_FAILURE() << "no widget " << n;
      return std::string();
    }
    return caja_w->text().toStdString();
  };
  EXPECT_EQ(texto("TxtRes1"), "1,11");
  // Shear over the cracked width 0.67 b: 246.154 / (1.5 x 8.03037 / 0.067 =
  // 179.784) = 1.369; in fire 500 / 279.20 = 1.791.
  EXPECT_EQ(texto("TxtRes2"), "1,37");
  // Active deflection with the own weight's creep after the partitions:
  // 0.0109183 x 0.8/0.74 = 0.0118036, L/465.96 (the beam's hand case in
  // the timber calculation's tests).
  EXPECT_EQ(texto("TxtRes3"), "1/ 465");
  EXPECT_EQ(texto("TxtRes4"), Msg(28));
  EXPECT_EQ(texto("txtResF1"), "1,30");
  EXPECT_EQ(texto("txtResF2"), "1,79");
  // The listing pane holds the new listing and shows it on "Listado".
  EXPECT_NE(f["RichTextBox1"].Text().find("rtf"), std::string::npos);
  QTest::mouseClick(v->Widget("Listado1"), Qt::LeftButton);
  EXPECT_TRUE(f["RichTextBox1"].Visible());
  EXPECT_FALSE(f["CmdCalcular"].Enabled());
  QTest::mouseClick(v->Widget("CmdSalir"), Qt::LeftButton);
  v = Reabre("VigMad", "frmVigMade");
  ASSERT_NE(v, nullptr);
  auto* lista = qobject_cast<QListWidget*>(v->Widget("List1"));
  ASSERT_NE(lista, nullptr);
  ASSERT_EQ(lista->count(), 1);
  const std::string titulo = "Viga Madera. Pilar 01-02";
  EXPECT_EQ(lista->item(0)->text().toStdString(), titulo);
  QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                    lista->visualItemRect(lista->item(0)).center());
  {
    auto* caja_w = qobject_cast<QLineEdit*>(v->Widget("TextDviga", 0));
    ASSERT_NE(caja_w, nullptr);
    EXPECT_EQ(caja_w->text(), "20");
  }
  EXPECT_EQ(v->Modelo()("OpTramo", 5).Value(), 1);
  BorraPrimero(lista, titulo, "MB");
  v->close();
  ProcesaPendientesQt();
  SepDecimal = sep;
  EXPECT_EQ(Errores(), 0);
  if (auto* m = VentanaVisible<VistaMenu>("Menu")) m->close();
  ProcesaPendientesQt();
}

TEST_F(MenuMadera, TimberFloorFromTheMenuPurlinCalculatedReopenedAndDeleted) {
  // Floor 1: G 0.1 + 0.05 + 0.1 = 0.25, Q 0.15 t/m2, use A; at 40 cm the
  // loads per joist are 100 and 60 kg/m.
  const std::string casa = CreaObra("Casa", "Uno");
  DatosGenerales d = DatosPorDefecto(1);
  d.PproP[1] = 0.1f, d.ConcP[1] = 0.05f, d.StabP[1] = 0.1f, d.SobrP[1] = 0.15f;
  d.CUsoP[1] = "A";
  std::ofstream(casa + "/DATOS.~CE", std::ios::binary) << EscribeDatosGenerales(d);

  QPointer<VistaMenu> menu = MenuConObra();
  ASSERT_NE(menu, nullptr);
  ASSERT_TRUE(menu->Accion("ForMad")->isEnabled());
  menu->Accion("ForMad")->trigger();
  ProcesaPendientesQt();
  EXPECT_TRUE(menu.isNull());
  EXPECT_EQ(TemaAyuda, "FORM");
  auto* v = VentanaVisible<VistaElemento>("frmForMade");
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
  // Defaults, then floor 1 and a purlin at 30 degrees.
  EXPECT_EQ(texto("txtForj", 1), "40");
  f["CmbPlanta"].UsuarioElige(1);
  EXPECT_EQ(texto("TxtQ", 1), "100");
  EXPECT_EQ(texto("TxtQ", 2), "60");
  QTest::mouseClick(v->Widget("ChInclinado"), Qt::LeftButton);
  EXPECT_EQ(texto("txtForj", 4), "30");
  QTest::mouseClick(v->Widget("CmdCalcular"), Qt::LeftButton);
  EXPECT_FALSE(texto("TxtRes1").empty());
  EXPECT_EQ(texto("TxtRes3").rfind("1/", 0), 0u);
  EXPECT_NE(f["RichTextBox1"].Text().find("rtf"), std::string::npos);
  QTest::mouseClick(v->Widget("Listado1"), Qt::LeftButton);
  EXPECT_TRUE(f["RichTextBox1"].Visible());
  QTest::mouseClick(v->Widget("CmdSalir"), Qt::LeftButton);
  v = Reabre("ForMad", "frmForMade");
  ASSERT_NE(v, nullptr);
  auto* lista = qobject_cast<QListWidget*>(v->Widget("List1"));
  ASSERT_NE(lista, nullptr);
  ASSERT_EQ(lista->count(), 1);
  const std::string titulo = "Forjado Madera 01";
  QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                    lista->visualItemRect(lista->item(0)).center());
  EXPECT_EQ(v->Modelo()["ChInclinado"].Value(), 1);
  {
    auto* caja_w = qobject_cast<QLineEdit*>(v->Widget("txtForj", 4));
    ASSERT_NE(caja_w, nullptr);
    EXPECT_EQ(caja_w->text(), "30");
  }
  BorraPrimero(lista, titulo, "MD");
  v->close();
  ProcesaPendientesQt();
  EXPECT_EQ(Errores(), 0);
  if (auto* m = VentanaVisible<VistaMenu>("Menu")) m->close();
  ProcesaPendientesQt();
}

TEST_F(MenuMadera, RegularTimberBeamFromTheMenuCalculatedReopenedAndDeleted) {
  // Floor 1: w = 0.3 + 0.14 + 0.2 + 0.1 = 0.74 t/m2, use A; 3 m storeys
  // under 0.25 t/m2 of enclosure: H = 0.75 t/m.
  const std::string casa = CreaObra("Casa", "Uno");
  DatosGenerales d = DatosPorDefecto(1);
  d.PproP[1] = 0.3f, d.ConcP[1] = 0.14f, d.StabP[1] = 0.1f, d.SobrP[1] = 0.2f;
  d.CUsoP[1] = "A";
  d.Alturas[1] = 3.0f;
  d.Cerramiento[7] = 0.25f;
  std::ofstream(casa + "/DATOS.~CE", std::ios::binary) << EscribeDatosGenerales(d);
  const std::string sep = SepDecimal;
  SepDecimal = ",";

  QPointer<VistaMenu> menu = MenuConObra();
  ASSERT_NE(menu, nullptr);
  ASSERT_TRUE(menu->Accion("VigRegMad")->isEnabled());
  menu->Accion("VigRegMad")->trigger();
  ProcesaPendientesQt();
  EXPECT_TRUE(menu.isNull());
  EXPECT_EQ(TemaAyuda, "MVIR");
  auto* v = VentanaVisible<VistaElemento>("frmVigRegMad");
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
  // The middle beam (line 2 of a slab of three spans and more), then floor
  // 1, spans 5: the shares 0.74*(2.5 + 5/12 + 2.5) = 4.008333 fall below the
  // statics of the slab going on, 0.74*5.673077 = 4.198077 (three-moment,
  // support 3 fixed: 20 M1 + 5 M2 = 62.5, 5 M1 + 17.5 M2 = 46.875, M1 =
  // 2.644231, M2 = 1.923077; R1 = 5 + M1/5 + (M1 - M2)/5); the strip's
  // M/15 = (0.37 + 0.75)/15 = 0.074667 stays: q = 4.272744 (4.083 by the
  // shares); P = 0.75*5 * 4.272744/(0.74*5) = 4.330484.
  // The plan's buttons have no caption: the click lands on the mark.
  QWidget* opcion = v->Widget("optViga", 4);
  QTest::mouseClick(opcion, Qt::LeftButton, {}, QPoint(6, opcion->height() / 2));
  EXPECT_EQ(f("optViga", 4).Value(), 1);
  f["CmbPlanta"].UsuarioElige(1);
  EXPECT_EQ(texto("TxtQ", 7), "750");
  EXPECT_EQ(texto("TxtQ", 1), "4,27");
  EXPECT_EQ(texto("TxtQ", 5), "4,33");
  QTest::mouseClick(v->Widget("CmdCalcular"), Qt::LeftButton);
  for (const char* n : {"txtMom", "txtCor", "txtGiro"}) EXPECT_FALSE(texto(n, 0).empty()) << n;
  EXPECT_FALSE(texto("TxtRes1").empty());
  EXPECT_FALSE(texto("txtResF1").empty());
  EXPECT_EQ(texto("TxtRes3").rfind("1/", 0), 0u);
  EXPECT_NE(f["RichTextBox1"].Text().find("rtf"), std::string::npos);
  QTest::mouseClick(v->Widget("Listado1"), Qt::LeftButton);
  EXPECT_TRUE(f["RichTextBox1"].Visible());
  QTest::mouseClick(v->Widget("CmdSalir"), Qt::LeftButton);
  v = Reabre("VigRegMad", "frmVigRegMad");
  ASSERT_NE(v, nullptr);
  auto* lista = qobject_cast<QListWidget*>(v->Widget("List1"));
  ASSERT_NE(lista, nullptr);
  ASSERT_EQ(lista->count(), 1);
  const std::string titulo = "Viga regular Madera P 01-02";
  QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                    lista->visualItemRect(lista->item(0)).center());
  EXPECT_EQ(v->Modelo()("optViga", 4).Value(), 1);
  {
    auto* caja_w = qobject_cast<QLineEdit*>(v->Widget("TxtQ", 1));
    ASSERT_NE(caja_w, nullptr);
    EXPECT_EQ(caja_w->text(), "4,27");
  }
  BorraPrimero(lista, titulo, "MR");
  v->close();
  ProcesaPendientesQt();
  SepDecimal = sep;
  EXPECT_EQ(Errores(), 0);
  if (auto* m = VentanaVisible<VistaMenu>("Menu")) m->close();
  ProcesaPendientesQt();
}

}  // namespace
}  // namespace zv
