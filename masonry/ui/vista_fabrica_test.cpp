// The masonry characteristics dialog on screen (offscreen), modal over the
// window that opens it: typed into, accepted, its values handed back.
#include "masonry/ui/vista_fabrica.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <filesystem>
#include <vector>

#include "core/datos_generales.h"
#include "core/ui/modal_test.h"
#include "tests/support/obra_prueba.h"

namespace zv {
namespace {

class DintelDePrueba : public ReceptorFabrica {
 public:
  DintelDePrueba() : f("frmMDint") {
    f.Crea("TextBox", "TxtQ", 0);
    f.Crea("TextBox", "TxCoefMin");
    f.Crea("TextBox", "TxtDensidad");
  }
  void RecibeFabrica(const std::vector<DatoDevuelto>& d) override { AplicaDevolucionFabrica(f, d); }
  Formulario f;
};

TEST(VistaFabrica, ModalOverItsOpenerTypedIntoAndAccepted) {
  prueba::ObraDePrueba obra({.sep_decimal = ","});
  RegistraVistasFabrica();
  DintelDePrueba dintel;
  bool visto = false;
  AlAparecer<VistaFabrica>([&visto](VistaFabrica* v) {
    visto = true;
    auto* fb = qobject_cast<QLineEdit*>(v->Widget("TxtQ", 0));
    ASSERT_NE(fb, nullptr);
    fb->selectAll();
    QTest::keyClicks(fb, "300");
    QTest::mouseClick(v->findChild<QWidget*>("CmdSalir"), Qt::LeftButton);
  });
  AbreFabricaModal(dintel, "frmMDint");
  EXPECT_TRUE(visto);
  // Perforated brick, fb 300 kg/cm2 = 30 N/mm2, fm 10: 0.55 * 30^0.65 * 10^0.25
  // = 0.55 * 9.12281 * 1.77828 = 8.92260 N/mm2 = 89.23 kg/cm2; γM I/A 1.70.
  EXPECT_EQ(dintel.f("TxtQ", 0).Text(), "89,23");
  EXPECT_EQ(dintel.f["TxCoefMin"].Text(), "1,70");
  EXPECT_EQ(dintel.f["TxtDensidad"].Text(), "1500");
  EXPECT_TRUE(std::filesystem::exists(obra.dir / "Fabrica.dat"));
}

}  // namespace
}  // namespace zv
