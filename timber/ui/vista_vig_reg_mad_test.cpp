#include "timber/ui/vista_vig_reg_mad.h"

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

using VistaVigRegMadTest = prueba::SesionVista;

// The visible boxes of one container, by their widgets' geometry.
std::vector<std::pair<std::string, QRect>> CajasRegDe(VistaVigRegMad& v, QWidget* dentro) {
  std::vector<std::pair<std::string, QRect>> cajas;
  for (const auto& c : v.Modelo().Controles()) {
    QWidget* x = v.Widget(c->Name(), c->Index());
    if (!x || x == dentro || !x->isVisibleTo(&v) || x->parentWidget() != dentro) continue;
    if (c->Kind() == "Label" && c->Caption().empty()) continue;
    if (c->Name() == "PtP") continue;  // the backing of its own box
    cajas.push_back({c->NombreCompleto(), x->geometry()});
  }
  return cajas;
}

// ">3" portal spans and ">2" slab spans, the first beam with its left
// cantilever, three load segments, a floor with columns above: every visible
// box of the sketch, the beam frame and the plan stands apart (set
// ZEL_CAPTURA_VIGA to a PNG path to keep the picture).
TEST_F(VistaVigRegMadTest, NoTwoBoxesOverlapWithACantileverAndThreeSegments) {
  VistaVigRegMad v;
  Formulario& f = v.Modelo();
  EXPECT_EQ(CargaIdiomaForm(f, false), 0);
  v.show();
  f["CmbPlanta"].UsuarioElige(1);
  f("optViga", 0).UsuarioPulsa();
  f["CmTramos"].UsuarioElige(2);
  ASSERT_EQ(f["cmbTrPort"].ListIndex(), 0);
  ASSERT_EQ(f["cmbTrForj"].ListIndex(), 0);
  ASSERT_EQ(f["ChVigIzq"].Value(), 2);
  ASSERT_EQ(f["ChVigDer"].Value(), 1);
  QApplication::processEvents();
  const QPixmap foto = v.grab();
  if (const QByteArray ruta = qgetenv("ZEL_CAPTURA_VIGA"); !ruta.isEmpty()) foto.save(ruta);

  // The plan's boxes and choices stand on its canvas inside "H".
  for (const char* marco : {"PctViga", "Frm1", kLienzoPlano, "Frame1", "Frame3"}) {
    SCOPED_TRACE(marco);
    const auto cajas = CajasRegDe(v, v.Widget(marco));
    ASSERT_GE(cajas.size(), 2u);
    for (size_t i = 0; i < cajas.size(); ++i)
      for (size_t j = i + 1; j < cajas.size(); ++j)
        EXPECT_FALSE(cajas[i].second.intersects(cajas[j].second))
            << cajas[i].first << " and " << cajas[j].first;
  }
}

}  // namespace
}  // namespace zv
