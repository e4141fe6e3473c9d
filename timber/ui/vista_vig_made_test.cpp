#include "timber/ui/vista_vig_made.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPixmap>

#include "core/ajustes.h"
#include "core/datos_generales.h"
#include "core/idioma_form.h"
#include "core/interaccion_recorder.h"
#include "core/mensajes.h"
#include "core/tipos_elemento.h"
#include "listing/linea_rtf.h"
#include "tests/support/sesion_vista.h"

namespace zv {
namespace {

using VistaVigMadeTest = prueba::SesionVista;

// The visible boxes of one container, by their widgets' geometry.
std::vector<std::pair<std::string, QRect>> CajasDe(VistaVigMade& v, QWidget* dentro) {
  std::vector<std::pair<std::string, QRect>> cajas;
  for (const auto& c : v.Modelo().Controles()) {
    QWidget* x = v.Widget(c->Name(), c->Index());
    if (!x || x == dentro || !x->isVisibleTo(&v) || x->parentWidget() != dentro) continue;
    if (c->Kind() == "Label" && c->Caption().empty()) continue;
    // The backings of their own labels and boxes.
    if (c->Name() == "PtP" || c->Name() == "PctCotaTrAdy") continue;
    cajas.push_back({c->NombreCompleto(), x->geometry()});
  }
  return cajas;
}

// Both cantilevers, three load stretches and an adjacent span: every
// visible box of the sketch and of the span-situation rows stands apart
// (set ZEL_CAPTURA_VIGA to a PNG path to keep the picture).
TEST_F(VistaVigMadeTest, NoTwoBoxesOverlapWithBothCantileversAndThreeStretches) {
  VistaVigMade v;
  Formulario& f = v.Modelo();
  // The language pack's section of the window applies to its end.
  EXPECT_EQ(CargaIdiomaForm(f, false), 0);
  v.show();
  f["CmbPlanta"].UsuarioElige(1);
  f("OpTramo", 6).UsuarioPulsa();
  f("OpTramo", 5).UsuarioPulsa();
  f["ChVigIzq"].UsuarioPulsa();
  f["ChVigDer"].UsuarioPulsa();
  f["CmTramos"].UsuarioElige(2);
  ASSERT_EQ(f["ChVigIzq"].Value(), 1);
  ASSERT_EQ(f["ChVigDer"].Value(), 1);
  QApplication::processEvents();
  const QPixmap foto = v.grab();
  if (const QByteArray ruta = qgetenv("ZEL_CAPTURA_VIGA"); !ruta.isEmpty()) foto.save(ruta);

  for (const char* marco : {"PctViga", "Frm1"}) {
    SCOPED_TRACE(marco);
    const auto cajas = CajasDe(v, v.Widget(marco));
    ASSERT_GT(cajas.size(), 10u);
    for (size_t i = 0; i < cajas.size(); ++i)
      for (size_t j = i + 1; j < cajas.size(); ++j)
        EXPECT_FALSE(cajas[i].second.intersects(cajas[j].second))
            << cajas[i].first << " and " << cajas[j].first;
  }
  // The adjacent-span boxes belong to the beam's frame, never to the window's
  // corner over the command strip.
  for (int i = 0; i <= 3; ++i)
    EXPECT_EQ(v.Widget("TxTrAd", i)->parentWidget(), v.Widget("Frm1")) << i;
  // The adjacent-span box of a two-span option stands beside its label.
  f("OpTramo", 7).UsuarioPulsa();
  QApplication::processEvents();
  const auto cajas = CajasDe(v, v.Widget("Frm1"));
  for (size_t i = 0; i < cajas.size(); ++i)
    for (size_t j = i + 1; j < cajas.size(); ++j)
      EXPECT_FALSE(cajas[i].second.intersects(cajas[j].second))
          << cajas[i].first << " and " << cajas[j].first;
}

}  // namespace
}  // namespace zv
