/*
 * Maps each system colour role to a colour of a QPalette and lets core's system colour lookups
 * answer from the application palette. ColorPaleta does the mapping. InstalaColoresPaleta wraps it
 * in a resolver that reads QApplication::palette() at each lookup, so later palette changes show
 * without reinstalling. AseguraColoresPaleta installs it only while no resolver exists.
 */
#include "controls/ui/colores_paleta.h"

#include <QApplication>

namespace zv {

QColor ColorPaleta(RolColorSistema rol, const QPalette& p) {
  using R = RolColorSistema;
  using Q = QPalette;
  switch (rol) {
    case R::CaraBoton: return p.color(Q::Button);
    case R::SombraBoton: return p.color(Q::Dark);
    case R::BrilloBoton: return p.color(Q::Light);
    case R::Luz3D: return p.color(Q::Midlight);
    case R::Oscuro3D: return p.color(Q::Shadow);
    case R::TextoBoton: return p.color(Q::ButtonText);
    case R::Ventana:
    // Several roles share one palette entry: window and menu backgrounds both read Base.
    case R::Menu: return p.color(Q::Base);
    case R::TextoVentana:
    case R::TextoMenu: return p.color(Q::Text);
    case R::Escritorio:
    case R::BarraMenu:
    case R::BordeActivo:
    case R::BordeInactivo:
    case R::BarraDesplazamiento: return p.color(Q::Window);
    case R::FondoAplicacion:
    case R::MarcoVentana: return p.color(Q::Mid);
    case R::Seleccion:
    case R::SeleccionMenu:
    case R::TituloActivo: return p.color(Q::Highlight);
    // lighter(140) returns a colour 40% brighter, giving the far end of the active title gradient.
    case R::DegradadoTituloActivo: return p.color(Q::Highlight).lighter(140);
    case R::TextoSeleccion:
    case R::TextoTitulo: return p.color(Q::HighlightedText);
    // Inactive titles read the Inactive group's highlight, and their gradient end (180) is paler
    // than its start (150).
    case R::TituloInactivo: return p.color(Q::Inactive, Q::Highlight).lighter(150);
    case R::DegradadoTituloInactivo: return p.color(Q::Inactive, Q::Highlight).lighter(180);
    case R::TextoTituloInactivo: return p.color(Q::Disabled, Q::WindowText);
    case R::TextoGris: return p.color(Q::Disabled, Q::Text);
    case R::TextoAyuda: return p.color(Q::ToolTipText);
    case R::FondoAyuda: return p.color(Q::ToolTipBase);
    case R::Enlace: return p.color(Q::Link);
  }
  // Reached when rol matches no case above; it falls back to the button face.
  return p.color(Q::Button);
}

void InstalaColoresPaleta() {
  FijaResolutorColorSistema([](RolColorSistema rol) {
    // The palette is read on each call, not captured when installing.
    return DeQColor(ColorPaleta(rol, QApplication::palette()));
  });
}

}  // namespace zv

namespace zv {

void AseguraColoresPaleta() {
  // A resolver installed earlier, by the program or by a previous call, stays in place.
  if (!HayResolutorColorSistema()) InstalaColoresPaleta();
}

}  // namespace zv
