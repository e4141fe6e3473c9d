// The regular-beam windows on screen (offscreen): the frame's results table
// stands wholly on the window and clear of every other control, with the
// existing beam's bent-up bars ticked and their pickers shown.
#include "rehabilitation/ui/vista_rh_vig_reg_horm.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <set>
#include <string>

#include "concrete/ui/vista_vig_reg_horm.h"
#include "tests/support/sesion_vista.h"

namespace zv {
namespace rh_vig_reg_vista {
namespace {

class VistaRhVigRegHormTest : public prueba::SesionVista {};

QRect EnVentana(QWidget& v, const QWidget& w) {
  return QRect(w.mapTo(&v, QPoint(0, 0)), w.size());
}

template <class V>
void TablaPorticoDespejada(bool inclinadas) {
  V v;
  Formulario& f = v.Modelo();
  v.show();
  if (inclinadas) {
    f["chkBarrasIncl"].UsuarioPulsa();
    ASSERT_TRUE(f("UcArBar45", 1).Visible());
  }
  QApplication::processEvents();
  QWidget* tabla = v.Widget("FrmPortico");
  ASSERT_NE(tabla, nullptr);
  ASSERT_TRUE(tabla->isVisibleTo(&v));
  const QRect t = EnVentana(v, *tabla);
  for (const char* n : {"txtMom", "txtCor", "txtGiro"})
    for (int i : {0, 1})
      EXPECT_TRUE(tabla->isAncestorOf(v.Widget(n, i))) << n << i;
  // The frames and drawings that hold other controls are not read here:
  // what they hold is.
  std::set<std::string> contenedores;
  for (const auto& c : f.Controles()) contenedores.insert(c->Container());
  int leidos = 0;
  for (const auto& c : f.Controles()) {
    QWidget* x = v.Widget(c->Name(), c->Index());
    if (!x || x == tabla || !x->isVisibleTo(&v) || tabla->isAncestorOf(x)) continue;
    if (contenedores.count(c->NombreCompleto()) || c->Kind() == "RichTextBox") continue;
    if (c->Kind() == "Label" && c->Caption().empty()) continue;
    EXPECT_FALSE(EnVentana(v, *x).intersects(t)) << c->NombreCompleto();
    ++leidos;
  }
  EXPECT_GT(leidos, 40);
}

TEST_F(VistaRhVigRegHormTest, TheFrameResultsStandClearOfEveryInput) {
  TablaPorticoDespejada<VistaRhVigRegHorm>(true);
  TablaPorticoDespejada<VistaVigRegHorm>(false);
}

}  // namespace
}  // namespace rh_vig_reg_vista
}  // namespace zv
