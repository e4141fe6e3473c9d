// The safety-coefficient panel drawn on its test host, offscreen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <string>
#include <utility>
#include <vector>

#include "concrete/ui/vista_vig_horm.h"
#include "core/ui/vista_elemento.h"
#include "core/ventana_elemento.h"
#include "rehabilitation/panel_coef_prueba.h"
#include "tests/support/sesion_vista.h"

namespace zv {
namespace {

using VistaPruebaCoef = VistaElementoDe<prueba::FrmPruebaCoef, RegistraVistasHormigon>;

class PanelCoefVistaTest : public prueba::SesionVista {
 protected:
  void Pulsa(VistaFormulario& v, const char* n) {
    QWidget* w = v.Widget(n);
    ASSERT_NE(w, nullptr) << n;
    QTest::mouseClick(w, Qt::LeftButton);
  }
};

// COEFICIENTES shows the panel and takes Calculate and the listing toggle
// away; ACEPTAR gives them back; the listing toggle hides the panel and
// takes COEFICIENTES away until it is released; AYUDA asks for "RHCO".
TEST_F(PanelCoefVistaTest, ShowAcceptListingToggleAndHelp) {
  VistaPruebaCoef v;
  v.show();
  QWidget* panel = v.Widget("FrmCoef");
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->isVisibleTo(&v));

  Pulsa(v, "UCBcoef");
  EXPECT_TRUE(panel->isVisibleTo(&v));
  EXPECT_FALSE(v.Widget("CmdCalcular")->isEnabled());
  EXPECT_FALSE(v.Widget("Listado1")->isEnabled());

  std::string tema;
  const FuncionAyuda previa = InstalaAyuda([&](const std::string& t) { tema = t; });
  Pulsa(v, "CmdAyuda");
  InstalaAyuda(previa);
  EXPECT_EQ(tema, "RHCO");

  Pulsa(v, "UCBaceptar");
  EXPECT_FALSE(panel->isVisibleTo(&v));
  EXPECT_TRUE(v.Widget("CmdCalcular")->isEnabled());
  EXPECT_TRUE(v.Widget("Listado1")->isEnabled());

  // The toggle is off while the panel shows; should it be pressed then
  // all the same, the listing hides the panel.
  Pulsa(v, "UCBcoef");
  v.Modelo()["Listado1"].FijaEnabled(true);
  Pulsa(v, "Listado1");
  EXPECT_FALSE(panel->isVisibleTo(&v));
  EXPECT_FALSE(v.Widget("UCBcoef")->isEnabled());
  Pulsa(v, "Listado1");
  EXPECT_TRUE(v.Widget("UCBcoef")->isEnabled());
  EXPECT_TRUE(v.Widget("CmdCalcular")->isEnabled());
}

// The panel's boxes stand inside their frames and apart from their
// siblings; the gamma signs are drawn as the letter itself.
TEST_F(PanelCoefVistaTest, PanelLayout) {
  VistaPruebaCoef v;
  Formulario& f = v.Modelo();
  v.show();
  f["CmbNorma"].UsuarioElige(1);
  f["UCBcoef"].UsuarioPulsa();
  QApplication::processEvents();
  QWidget* panel = v.Widget("FrmCoef");
  std::vector<std::pair<std::string, QWidget*>> vistos;
  for (const auto& c : f.Controles()) {
    QWidget* x = v.Widget(c->Name(), c->Index());
    if (!x || !x->isVisibleTo(&v) || !panel->isAncestorOf(x)) continue;
    QWidget* padre = x->parentWidget();
    EXPECT_TRUE(padre->rect().contains(x->geometry())) << c->NombreCompleto() << " clipped";
    vistos.push_back({c->NombreCompleto(), x});
  }
  EXPECT_GT(vistos.size(), 60u);
  for (size_t i = 0; i < vistos.size(); ++i)
    for (size_t j = i + 1; j < vistos.size(); ++j) {
      QWidget *a = vistos[i].second, *b = vistos[j].second;
      if (a->parentWidget() != b->parentWidget()) continue;
      EXPECT_FALSE(a->geometry().intersects(b->geometry()))
          << vistos[i].first << " and " << vistos[j].first;
    }
  auto* gamma = qobject_cast<QLabel*>(v.Widget("LbGamma", 0));
  ASSERT_NE(gamma, nullptr);
  EXPECT_EQ(gamma->text(), QString::fromUtf8("γ"));
}

}  // namespace
}  // namespace zv
