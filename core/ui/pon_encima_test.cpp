#include "core/ui/pon_encima.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QTimer>
#include <QWidget>

namespace zv {
namespace {

TEST(PonEncima, TogglesTheTopBandKeepingPlaceSizeAndVisibility) {
  QWidget w;
  w.setGeometry(120, 80, 300, 200);
  w.show();
  const QRect antes = w.geometry();
  for (bool encima : {true, true, false, false}) {
    PonEncima(encima, &w);
    EXPECT_EQ(w.windowFlags().testFlag(Qt::WindowStaysOnTopHint), encima);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.geometry(), antes);
  }
  // A window not shown yet takes the flag and stays hidden.
  QWidget oculto;
  PonEncima(true, &oculto);
  EXPECT_TRUE(oculto.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_FALSE(oculto.isVisible());
  PonEncima(true, nullptr);  // nothing to do
}

// Applied to a dialog that is already running modally, it must not hide it
// (hiding would end its modal loop with no answer).
TEST(PonEncima, LeavesARunningModalDialogRunning) {
  QDialog d;
  bool seguia = false;
  QTimer::singleShot(0, &d, [&] {
    PonEncima(true, &d);
    seguia = d.isVisible();
    d.accept();
  });
  EXPECT_EQ(d.exec(), QDialog::Accepted);
  EXPECT_TRUE(seguia);
  EXPECT_TRUE(d.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

}  // namespace
}  // namespace zv
