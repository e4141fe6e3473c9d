#include "core/ui/vista_sist_unid.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "core/datos_generales.h"
#include "core/sist_unid.h"
#include "core/ui/modal_test.h"

namespace zv {
namespace {

TEST(VistaSistUnid, ShowsTheWorksEditionAndUnitsAndCloses) {
  const std::int16_t ehe = EHE, sistema = SistemaUnidades;
  EHE = 1998;
  SistemaUnidades = 0;
  auto f = CreaSistUnid();
  VistaSistUnid v(*f);
  f->Carga();
  f->Show();
  auto* ehe_label = qobject_cast<QLabel*>(v.Widget("LabelEHE"));
  ASSERT_NE(ehe_label, nullptr);
  EXPECT_EQ(ehe_label->text(), "EHE-98");
  EXPECT_TRUE(v.Widget("LbSI", 1)->isVisible());
  EXPECT_FALSE(v.Widget("LbST", 1)->isVisible());
  {
    auto* rotulo_w = qobject_cast<QLabel*>(v.Widget("LbSI", 1));
    ASSERT_NE(rotulo_w, nullptr);
    EXPECT_EQ(rotulo_w->text(), "Internacional");
  }

  QSignalSpy cerrada(&v, &VistaFormulario::descargado);
  QTest::mouseClick(qobject_cast<QPushButton*>(v.Widget("Aceptar")), Qt::LeftButton);
  EXPECT_EQ(cerrada.count(), 1);
  EXPECT_FALSE(f->Cargado());

  // Opened from a menu: modal until Aceptar.
  SistemaUnidades = 1;
  bool visto = false;
  AlAparecer<VistaSistUnid>([&](VistaSistUnid* w) {
    visto = w->Widget("LbST", 1)->isVisible() && !w->Widget("LbSI", 1)->isVisible();
    QTest::mouseClick(qobject_cast<QPushButton*>(w->Widget("Aceptar")), Qt::LeftButton);
  });
  MuestraSistUnid(false);
  EXPECT_TRUE(visto);
  EHE = ehe;
  SistemaUnidades = sistema;
}

}  // namespace
}  // namespace zv
