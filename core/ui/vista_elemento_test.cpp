#include "core/ui/vista_elemento.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include "tests/support/elemento_prueba.h"
#include "tests/support/obra_prueba.h"

namespace zv {
namespace {

// The one-line view of the fake element.
using VistaPrueba = VistaElementoDe<prueba::FrmPrueba>;

// The generic view opens its model, binds every control, takes the
// model's size, and a user's Calculate reaches the model and back.
TEST(VistaElemento, OpensBindsAndCalculates) {
  prueba::ObraDePrueba obra;
  VistaPrueba v;
  EXPECT_TRUE(v.Modelo().Cargado());
  EXPECT_EQ(v.size(), QSize(6000 / 15, 4000 / 15));
  v.show();
  auto* lado = qobject_cast<QLineEdit*>(v.Widget("TxLado", 0));
  ASSERT_NE(lado, nullptr);
  lado->selectAll();
  QTest::keyClicks(lado, "4");
  QTest::mouseClick(v.Widget("CmdCalcular"), Qt::LeftButton);
  // 2.5 t/m3 x 4 x 2 x 0.2 = 4 t.
  {
    auto* caja_w = qobject_cast<QLineEdit*>(v.Widget("TxtPeso"));
    ASSERT_NE(caja_w, nullptr);
    EXPECT_EQ(caja_w->text(), "4.00");
  }
  {
    auto* lista_w = qobject_cast<QListWidget*>(v.Widget("List1"));
    ASSERT_NE(lista_w, nullptr);
    EXPECT_EQ(lista_w->count(), 1);
  }
  QTest::mouseClick(v.Widget("CmdSalir"), Qt::LeftButton);
  EXPECT_FALSE(v.Modelo().Cargado());
}

}  // namespace
}  // namespace zv
