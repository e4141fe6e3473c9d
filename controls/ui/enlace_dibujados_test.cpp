#include "controls/ui/enlace_dibujados.h"

#include <gtest/gtest.h>

#include <QTest>

#include "controls/ui/uc_button.h"
#include "controls/ui/uc_frame.h"
#include "core/formulario.h"
#include "core/ventana_elemento.h"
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

// The drawn button paints the model's state, not only its behaviour: a
// button disabled by the model or by its container draws the disabled look,
// and the listing toggle, once set, keeps the pressed look in its own back
// colour while Calculate looks disabled.
TEST(EnlaceDibujados, DrawnButtonsLookAsTheModelSays) {
  RegistraControlesDibujados();
  GrabadoraInstalada ui;
  Formulario f("frmPrueba");
  f.Crea("PictureBox", "Picture1").FijaGeometria(0, 0, 6000, 1500);
  f.CreaEn("UCButton", "CmdCalcular", -1, "Picture1", {60, 60, 1350, 375}).FijaCaption("CALCULAR");
  f.CreaEn("UCButton", "Listado1", -1, "Picture1", {1500, 60, 1350, 375})
      .FijaCaption("Listado")
      .FijaProp("CheckBoxBehaviour", "True")
      .FijaProp("ColorScheme", "2");
  f.CreaEn("UCButton", "CmdMapa", -1, "Picture1", {3000, 60, 1350, 375}).FijaCaption("Mapa");
  f.Crea("RichTextBox", "RichTextBox1").FijaVisible(false);
  f.On("Listado1", Evento::Click, [&](Control&) { AlternaPanelListado(f, "Frm1"); });

  VistaFormulario v(f);
  auto* calcular = qobject_cast<UCButton*>(v.Enlaza("CmdCalcular"));
  ASSERT_NE(calcular, nullptr);
  auto* listado = qobject_cast<UCButton*>(v.Enlaza("Listado1"));
  ASSERT_NE(listado, nullptr);
  auto* mapa = qobject_cast<UCButton*>(v.Enlaza("CmdMapa"));
  ASSERT_NE(mapa, nullptr);
  ASSERT_TRUE(calcular && listado && mapa);
  v.show();
  const QImage calcularActivo = calcular->Imagen().copy();
  const QImage listadoSuelto = listado->Imagen().copy();
  const QImage mapaActivo = mapa->Imagen().copy();
  ASSERT_FALSE(calcularActivo.isNull());

  f["CmdMapa"].FijaEnabled(false);
  EXPECT_NE(mapa->Imagen(), mapaActivo);
  f["CmdMapa"].FijaEnabled(true);
  EXPECT_EQ(mapa->Imagen(), mapaActivo);
  mapa->parentWidget()->setEnabled(false);  // its container off
  EXPECT_NE(mapa->Imagen(), mapaActivo);
  mapa->parentWidget()->setEnabled(true);
  EXPECT_EQ(mapa->Imagen(), mapaActivo);

  const QPoint centro = listado->rect().center();
  QTest::mouseClick(listado, Qt::LeftButton, {}, centro);
  EXPECT_EQ(f["Listado1"].Prop("Value"), "True");
  EXPECT_TRUE(listado->Value());
  const QImage pulsado = listado->Imagen();
  EXPECT_EQ(pulsado.pixel(4, 3), qRgb(243, 253, 217));  // the listing's pale green face
  // Pressed: the outer bevel turns dark at the top left.
  EXPECT_LT(qGray(pulsado.pixel(0, 10)), qGray(listadoSuelto.pixel(0, 10)));
  EXPECT_NE(calcular->Imagen(), calcularActivo);

  QTest::mouseClick(listado, Qt::LeftButton, {}, centro);
  EXPECT_EQ(f["Listado1"].Prop("Value"), "False");
  EXPECT_FALSE(listado->Value());
  EXPECT_EQ(listado->Imagen(), listadoSuelto);
  EXPECT_EQ(calcular->Imagen(), calcularActivo);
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
