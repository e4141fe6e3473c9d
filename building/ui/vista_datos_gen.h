#pragma once
// The Qt view of the building-data window and of the concrete properties
// window. The section sketch is one widget that paints the lines the
// window's layout computed; the row boxes are its children, so they stand
// in front of the lines.
#include <QWidget>
#include <functional>
#include <memory>

#include "building/datos_gen.h"
#include "building/hormigon_mecanico.h"
#include "core/ui/vista_formulario.h"

namespace zv {

class BocetoSeccion : public QWidget {
 public:
  BocetoSeccion(const SeccionEdificio& s, QWidget* padre);

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  const SeccionEdificio* s_;
};

namespace detalle {
// Owns the window logic so that it outlives the view's own teardown.
struct PoseeDatosGen {
  DatosGen logica;
};
struct PoseeHormigon {
  explicit PoseeHormigon(bool con_idioma) : logica(con_idioma) {}
  frmHormigon logica;
};
}  // namespace detalle

class VistaDatosGen : private detalle::PoseeDatosGen, public VistaFormulario {
 public:
  explicit VistaDatosGen(QWidget* parent = nullptr);
  DatosGen& Logica() { return logica; }
  BocetoSeccion* Boceto() const { return boceto_; }

 private:
  BocetoSeccion* boceto_;
};

class VistaHormigon : private detalle::PoseeHormigon, public VistaFormulario {
 public:
  explicit VistaHormigon(QWidget* parent = nullptr, bool con_idioma = true);
  frmHormigon& Logica() { return logica; }
};

// What the main window's dispatcher calls for the element code "DAGE" (and
// right after a new work was created, with ObraNueva set): builds the
// window, fills it from the building data in memory and shows it modeless.
// al_cerrar runs when the window unloads (after an acceptance, Cancel or
// its close box), so that the main window shows itself again and re-reads
// the work's files. The window deletes itself when closed. nullptr when
// loading failed and the user chose Retry in the error window.
VistaDatosGen* AbreDatosGen(std::function<void()> al_cerrar, QWidget* padre = nullptr);

// The concrete menu's "Características Mecánicas": the concrete properties
// window, modal (in the always-on-top band when encima, the user's
// preference); returns when it is closed.
void AbreHormigon(QWidget* padre = nullptr, bool encima = false);

}  // namespace zv
