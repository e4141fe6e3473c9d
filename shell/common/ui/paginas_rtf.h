#pragma once
// What the help and guide windows share: their models live as long as the
// view, they show modally, load a language-pack document into a pane with a
// bound on its size, save the shown document into the per-user data folder
// and print it on the current printer.
#include <QObject>
#include <memory>
#include <string>

#include "core/formulario.h"

class QWidget;

namespace zv {

class PanelRtf;
class VistaFormulario;

// Keeps a heap model until the owner's children are deleted, which is after
// the view's own destructor has stopped observing it.
void ConservaModelo(QObject* dueno, std::unique_ptr<Formulario> modelo);

// The Escape key closes the window as its close button would.
void CierraConEscape(QWidget* ventana);

// Shows the view application-modal and returns when its model is unloaded.
void MuestraModal(VistaFormulario& vista);

// Help documents larger than this are refused with a message: a document of
// the pack is a few hundred kilobytes.
inline constexpr std::size_t kMaxDocumentoAyuda = 8u << 20;

// Loads ruta into the pane when it is a regular file; otherwise the pane
// shows TextoSinDocumento(ruta). A huge or unreadable file shows a message in
// the pane. True when the document was loaded.
bool CargaDocumento(PanelRtf& panel, const std::string& ruta);

// Saves what the pane shows as <per-user data folder>/<nombre>.rtf: the
// original bytes when the document came from origen (so nothing the pane
// does not keep is lost), else the pane's text as RTF. Tells the user where.
bool GuardaEnDatosUsuario(const PanelRtf& panel, const std::string& origen,
                          const std::string& nombre);

}  // namespace zv
