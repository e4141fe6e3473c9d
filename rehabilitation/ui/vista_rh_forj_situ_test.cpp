// The existing in-situ rib floor window on screen (offscreen): with both
// cantilevers, both solid zones, the second top layers, the extra bottom
// group, stirrups at both ends and the inclined bars, in either
// reinforcement mode, no two controls of one parent overlap (set
// ZEL_CAPTURA_RH_FORJ_SITU to a PNG path to keep the picture).
#include "rehabilitation/ui/vista_rh_forj_situ.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPixmap>

#include <string>
#include <utility>
#include <vector>

#include "tests/support/sesion_vista.h"

namespace zv {
namespace rh_forj_situ_vista {
namespace {

class VistaRhForjSituTest : public prueba::SesionVista {};

TEST_F(VistaRhForjSituTest, NoTwoControlsOverlap) {
  VistaRhForjSitu v;
  Formulario& f = v.Modelo();
  v.show();
  f("OpTramo", 5).UsuarioPulsa();
  f["ChVigIzq"].UsuarioPulsa();
  f["ChVigDer"].UsuarioPulsa();
  f["ChMacizadoIzq"].UsuarioPulsa();
  f["ChMacizadoDer"].UsuarioPulsa();
  f("ChArV", 2).UsuarioPulsa();
  f("ChArV", 5).UsuarioPulsa();
  f["ChMas1"].UsuarioPulsa();
  f("cmbCercos", 0).UsuarioElige(3);
  f["chkBarrasIncl"].UsuarioPulsa();
  QApplication::processEvents();
  const QPixmap foto = v.grab();
  if (const QByteArray ruta = qgetenv("ZEL_CAPTURA_RH_FORJ_SITU"); !ruta.isEmpty())
    foto.save(ruta);
  for (const char* modo : {"Optdiametro", "Optcuantia"}) {
    f[modo].UsuarioPulsa();
    for (int opcion : {5, 1}) {
      f("OpTramo", opcion).UsuarioPulsa();
      QApplication::processEvents();
      std::vector<std::pair<std::string, QWidget*>> cajas;
      for (const auto& c : f.Controles()) {
        QWidget* x = v.Widget(c->Name(), c->Index());
        if (!x || !x->isVisibleTo(&v)) continue;
        if (c->Kind() == "Label" && c->Caption().empty()) continue;
        if (c->Name() == "PtP" || c->Name() == "PctCotaTrAdy") continue;
        cajas.push_back({c->NombreCompleto(), x});
      }
      ASSERT_GT(cajas.size(), 30u);
      for (size_t i = 0; i < cajas.size(); ++i)
        for (size_t j = i + 1; j < cajas.size(); ++j) {
          QWidget *a = cajas[i].second, *b = cajas[j].second;
          if (a->parentWidget() != b->parentWidget()) continue;
          EXPECT_FALSE(a->geometry().intersects(b->geometry()))
              << cajas[i].first << " and " << cajas[j].first << " (" << modo << ", option "
              << opcion << ")";
        }
    }
  }
}

}  // namespace
}  // namespace rh_forj_situ_vista
}  // namespace zv
