#include "controls/ui/lienzo_esquema_viga.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPixmap>
#include <QTest>
#include <cstdlib>
#include <memory>

#include "controls/esquema_viga.h"
#include "controls/ui/enlace_dibujados.h"
#include "controls/ui/vista_pickers.h"
#include "core/ui/vista_formulario.h"

namespace zv {
namespace {

// A test window of the steel or timber beam: its frame, the end-moment box
// and the sketch, shown as the element windows will show it.
struct VentanaLienzo {
  Formulario f;
  std::unique_ptr<EsquemaViga> e;
  std::unique_ptr<VistaFormulario> v;
  explicit VentanaLienzo(bool metalica) : f(metalica ? "frmVigMet" : "frmVigMade") {
    RegistraLienzoEsquemaViga();
    RegistraControlesDibujados();
    RegistraVistasPickers();  // the hidden bar boxes are bound like any other
    f.FijaTamano(9420, 9000);
    f.CreaEn("Frame", "Frm1", -1, "", {120, 120, 9180, 8620});
    f.CreaEn("CheckBox", "ChkEsf", -1, "Frm1", {5640, 270, 3400, 285});
    e = std::make_unique<EsquemaViga>(metalica ? VarianteVigaMetalica() : VarianteVigaMadera());
    e->Declara(f);
    f["CmTramos"].FijaListIndex(0);
    v = std::make_unique<VistaFormulario>(f);
    v->EnlazaTodos();
    v->resize(9420 / 15, 9000 / 15);
    v->show();
  }
  void Teclea(const char* n, int i, const QString& texto) {
    auto* w = qobject_cast<QLineEdit*>(v->Widget(n, i));
    ASSERT_NE(w, nullptr) << n << i;
    w->selectAll();
    QTest::keyClicks(w, texto);
  }
};

// The user types a span, the loads and three segments with both
// cantilevers; every box's widget stands where the model put it.
TEST(LienzoEsquemaViga, VariantsPlaceTheirBoxesWhereTheModelSays) {
  for (bool metalica : {false, true}) {
    SCOPED_TRACE(metalica ? "metal" : "madera");
    VentanaLienzo w(metalica);
    w.f["CmTramos"].FijaListIndex(2);
    if (metalica) {
      w.f["ChVigIzq"].UsuarioPulsa();  // ticked -> grey: a cantilever
      w.f["ChVigDer"].UsuarioPulsa();
    }
    w.Teclea("TxCota", 1, "5.5");
    w.Teclea("TxCota", 2, "2");
    w.Teclea("TxCota", 3, "2");
    w.Teclea("TxtQ", 1, "2.1");
    w.Teclea("TxtQ", 2, "1.2");
    w.Teclea("TxtQ", 3, "1.5");
    QApplication::processEvents();
    EXPECT_EQ(w.f("ShQ", 2).Left(), 3462);
    for (auto [n, i] : {std::pair{"TxtQ", 1},
                        {"TxtQ", 2},
                        {"TxtQ", 3},
                        {"TxtQ", 0},
                        {"TxtQ", 4},
                        {"TxtQ", 5},
                        {"TxtQ", 6},
                        {"TxCota", 2},
                        {"TxCota", 3},
                        {"TxCota", 0},
                        {"TxCota", 4}}) {
      const Control& c = w.f(n, i);
      QWidget* q = w.v->Widget(n, i);
      ASSERT_NE(q, nullptr) << n << i;
      EXPECT_TRUE(q->isVisible()) << n << i;
      EXPECT_NEAR(q->x(), c.Left() / 15, 1) << n << i;
      EXPECT_NEAR(q->y(), c.Top() / 15, 1) << n << i;
    }
    // A picture to look at: ZEL_CAPTURA_ESQUEMA names the folder.
    if (const char* d = std::getenv("ZEL_CAPTURA_ESQUEMA"))
      w.v->grab().save(QString(d) + (metalica ? "/esquema_metalica.png" : "/esquema_madera.png"));
  }
}

}  // namespace
}  // namespace zv
