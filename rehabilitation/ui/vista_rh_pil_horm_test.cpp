/*
 * Opens the existing concrete column window offscreen and checks its layout for every pair of
 * reinforcement mode, shape and column position. Each pass clicks the mode option, picks the
 * shape, clicks the position and sets ticks 3 and 4 of ChPil. It then processes pending events
 * before it reads any widget geometry.
 */
#include "rehabilitation/ui/vista_rh_pil_horm.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <string>
#include <utility>
#include <vector>

#include "columns/edificio_pilares_prueba.h"
#include "tests/support/sesion_vista.h"

namespace zv {
namespace vista_rh_pil_horm_prueba {
namespace {

class VistaRhPilHormTest : public prueba::SesionVista {
 protected:
  // The shared test building with AcSismo set to 0; the rest of its data is kept.
  DatosGenerales DatosDeObra() const override {
    DatosGenerales d = prueba::EdificioPilares();
    d.AcSismo = 0;
    return d;
  }
};

// For each shape, position and reinforcement mode, every visible control
// with something to read lies inside its parent and apart from its visible
// siblings.
TEST_F(VistaRhPilHormTest, NothingClippedOrOverlapping) {
  VistaRhPilHorm v;
  Formulario& f = v.Modelo();
  v.show();
  for (const char* modo : {"Optdiametro", "Optcuantia"})
    for (int forma : {0, 1})
      for (int pos : {0, 1, 2}) {
        SCOPED_TRACE(std::string(modo) + " " + std::to_string(forma) + "/" + std::to_string(pos));
        f[modo].UsuarioPulsa();
        f["CmbForma"].UsuarioElige(forma);
        f("OpPosPil", pos).UsuarioPulsa();
        f("ChPil", 3).FijaValue(1);
        f("ChPil", 4).FijaValue(1);
        QApplication::processEvents();
        std::vector<std::pair<std::string, QWidget*>> vistos;
        for (const auto& c : f.Controles()) {
          QWidget* x = v.Widget(c->Name(), c->Index());
          // Controls without a widget, hidden ones and the rich-text listing have nothing to place
          // here.
          if (!x || !x->isVisibleTo(&v) || c->Kind() == "RichTextBox") continue;
          if (c->Kind() == "Label" && c->Caption().empty()) continue;  // sketch strokes
          QWidget* padre = x->parentWidget();
          ASSERT_NE(padre, nullptr);
          // A rectangle that leaves its parent's would be cut off on screen.
          EXPECT_TRUE(padre->rect().contains(x->geometry())) << c->NombreCompleto() << " clipped";
          vistos.push_back({c->NombreCompleto(), x});
        }
        // The floor of more than 30 controls stops a pass where almost nothing shows from passing
        // without checking anything.
        ASSERT_GT(vistos.size(), 30u);
        for (size_t i = 0; i < vistos.size(); ++i)
          for (size_t j = i + 1; j < vistos.size(); ++j) {
            QWidget *a = vistos[i].second, *b = vistos[j].second;
            // Geometries are in parent coordinates, so only siblings can be compared.
            if (a->parentWidget() != b->parentWidget()) continue;
            EXPECT_FALSE(a->geometry().intersects(b->geometry()))
                << vistos[i].first << " and " << vistos[j].first;
          }
      }
}

}  // namespace
}  // namespace vista_rh_pil_horm_prueba
}  // namespace zv
