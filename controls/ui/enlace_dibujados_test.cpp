#include "controls/ui/enlace_dibujados.h"

#include <gtest/gtest.h>

#include <QTest>

#include "controls/ui/uc_button.h"
#include "controls/ui/uc_frame.h"
#include "core/formulario.h"
#include "core/interaccion_recorder.h"
#include "core/ui/error_frm.h"
#include "core/ui/vista_formulario.h"

namespace zv {
namespace {

// A window declared with drawn controls shows them, a click reaches the
// model's handler once, and model changes reach the widgets.
TEST(EnlaceDibujados, DrawnButtonAndFrameFollowTheModel) {
  RegistraControlesDibujados();
  GrabadoraInstalada ui;
  Formulario f("frmPrueba");
  f.Crea("UCframe", "Marco").FijaCaption("Datos");
  f.Crea("UCButton", "CmdCalcular").FijaCaption("CALCULAR");
  int clicks = 0;
  f.On("CmdCalcular", Evento::Click, [&](Control&) { ++clicks; });

  VistaFormulario v(f);
  auto* b = qobject_cast<UCButton*>(v.Enlaza("CmdCalcular"));
  auto* m = qobject_cast<UCframe*>(v.Enlaza("Marco"));
  ASSERT_NE(b, nullptr);
  ASSERT_NE(m, nullptr);
  b->resize(90, 25);
  v.show();
  EXPECT_EQ(b->Propiedad("Caption").value_or(""), "CALCULAR");
  EXPECT_EQ(m->Propiedad("Caption").value_or(""), "Datos");

  QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(45, 12));
  EXPECT_EQ(clicks, 1);

  f("CmdCalcular").FijaCaption("ACEPTAR");
  EXPECT_EQ(b->Propiedad("Caption").value_or(""), "ACEPTAR");
  f("CmdCalcular").FijaEnabled(false);
  EXPECT_FALSE(b->isEnabled());
}

// The error window's four buttons are drawn buttons once the programs have
// registered them; "Detalles" still toggles and "Reintentar" still answers.
TEST(EnlaceDibujados, ErrorWindowUsesDrawnButtons) {
  RegistraControlesDibujados();
  ErrorFrm f("Menu_Load", AppError(11), "Zelvarin4", {4, 3, 0});
  for (const char* n : {"cmd_Detail", "GuardaErr", "CmdRetry", "cmd_Ok"})
    EXPECT_NE(f.findChild<UCButton*>(n), nullptr) << n;
  auto* detalles = f.findChild<UCButton*>("cmd_Detail");
  const int alto = f.height();
  detalles->resize(90, 25);
  f.show();
  QTest::mouseClick(detalles, Qt::LeftButton, {}, QPoint(45, 12));
  EXPECT_GT(f.height(), alto);
  EXPECT_EQ(detalles->Propiedad("Caption").value_or(""), "Detalles <<");
  auto* retry = f.findChild<UCButton*>("CmdRetry");
  retry->resize(90, 25);
  QTest::mouseClick(retry, Qt::LeftButton, {}, QPoint(45, 12));
  EXPECT_EQ(f.Respuesta(), Boton::Retry);
  InstalaFabricaBotones({});
}

}  // namespace
}  // namespace zv
