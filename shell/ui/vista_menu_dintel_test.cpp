// The lintel window on screen (offscreen), opened from the main window's
// masonry menu of a new work: the four types switched through, the concrete
// hand lintel of the lintel check's tests calculated, the listing; closed,
// opened again, picked and deleted.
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
#include "tests/support/obra_prueba.h"

namespace zv {
namespace {

namespace fs = std::filesystem;

class MenuDintel : public prueba::EntornoMenu {
 protected:
  MenuDintel() { SaveSetting("Zelvarin4", "Preferencias", "CapturaPantallas", "No"); }
  static std::string Texto(VistaElemento* v, const char* n, int i = -1) {
    auto* c = qobject_cast<QLineEdit*>(v->Widget(n, i));
    return c ? c->text().toStdString() : "?";
  }
  static void Escribe(VistaElemento* v, const char* n, int i, const char* t) {
    auto* c = qobject_cast<QLineEdit*>(v->Widget(n, i));
    ASSERT_NE(c, nullptr) << n;
    c->selectAll();
    QTest::keyClicks(c, t);
  }
  static void Elige(VistaElemento* v, const char* n, int i) {
    auto* c = qobject_cast<QComboBox*>(v->Widget(n));
    ASSERT_NE(c, nullptr) << n;
    c->setCurrentIndex(i);
  }
  static VistaElemento* AbreDintel() { return AbreDesdeMenu("mnuDintel", "frmMDint"); }
  // The texts below are read with a decimal comma, whatever an earlier test
  // of this program (the start-up window takes the system's) left.
  prueba::Restaura<std::string> sep_{SepDecimal, ","};
};

TEST_F(MenuDintel, LintelFromTheMenuOfANewWorkCalculatedReopenedAndDeleted) {
  const std::string obra = ObraNuevaDesdeMenu();
  ASSERT_FALSE(obra.empty());

  VistaElemento* v = AbreDintel();
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(TemaAyuda, "MDIN");
  Formulario& f = v->Modelo();
  for (int tipo : {1, 2, 3, 0}) {
    Elige(v, "CmbDintel", tipo);
    ProcesaPendientesQt();
    EXPECT_EQ(f["CmbDintel"].ListIndex(), tipo);
    EXPECT_EQ(v->Widget("UCPerfil1")->isVisible(), tipo == 1);
    EXPECT_EQ(v->Widget("UCframeFuego")->isVisible(), tipo == 2);
    // Every type shows its shear: reinforced masonry's is fvd·b·d.
    EXPECT_TRUE(v->Widget("TxtRes1", 1)->isVisible());
  }
  // The concrete hand lintel in the new work's SI units: HA-25, B 400 S,
  // wall 24 cm of 1900 kg/m3, fk 3.3 N/mm2 (33 kg/cm2), γM 1.70, 24×30 with
  // 2Ø12 top and bottom and Ø8 every 20; q1 0.91872 t/m shows 9.2 kN/m.
  // Bending (calc_dintel_test's hand case, B 400 S at 400/1.15 = 347.83
  // N/mm2): T = 2Ø12 x 34782.61 t/m2 = 7.86764 t, Mu = 7.86764 (0.27 -
  // 7.86764/(2 x 400)) = 2.04689 against Md 1.130198: 1.81.
  Elige(v, "CmbHorm", 4);
  Elige(v, "CmbAcero", 1);
  Escribe(v, "TxtDensidad", -1, "1900");
  Escribe(v, "TxtQ", 0, "3,3");
  Escribe(v, "TxCoefMin", -1, "1,70");
  EXPECT_EQ(Texto(v, "TxtQ", 1), "9,2");
  QTest::mouseClick(v->Widget("CmdCalcular"), Qt::LeftButton);
  ProcesaPendientesQt();
  EXPECT_EQ(Texto(v, "TxtRes1", 0), "1,81");
  const std::string cortante = Texto(v, "TxtRes1", 1), fabrica = Texto(v, "TxtRes1", 2);
  EXPECT_FALSE(cortante.empty());
  const std::string titulo = "Dintel F\xC3\xA1" "brica 01";
  EXPECT_TRUE(fs::exists(obra + "/" + titulo + ".lMI"));
  EXPECT_NE(f["RichTextBox1"].Text().find("rtf"), std::string::npos);
  QTest::mouseClick(v->Widget("CmdSalir"), Qt::LeftButton);
  ProcesaPendientesQt();

  v = AbreDintel();
  ASSERT_NE(v, nullptr);
  auto* lista = qobject_cast<QListWidget*>(v->Widget("List1"));
  ASSERT_NE(lista, nullptr);
  ASSERT_EQ(lista->count(), 1);
  QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                    lista->visualItemRect(lista->item(0)).center());
  ProcesaPendientesQt();
  Formulario& g = v->Modelo();
  EXPECT_EQ(g["CmbDintel"].ListIndex(), 0);
  EXPECT_EQ(g["CmbHorm"].ListIndex(), 4);
  EXPECT_TRUE(v->Widget("UCArVig", 0)->isVisible());
  EXPECT_EQ(Texto(v, "TxtDensidad"), "1900");
  EXPECT_EQ(Texto(v, "TxtRes1", 0), "1,81");
  EXPECT_EQ(Texto(v, "TxtRes1", 1), cortante);
  EXPECT_EQ(Texto(v, "TxtRes1", 2), fabrica);
  EXPECT_NE(g["RichTextBox1"].Text().find("rtf"), std::string::npos);

  BorraPrimero(lista, titulo, "MI");
  CierraConMenu(v);
}

}  // namespace
}  // namespace zv
