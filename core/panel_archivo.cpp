#include "core/panel_archivo.h"

namespace zv {

void CargaArchivoEnPanel(Control& panel, const std::string& ruta) {
  // Stored without the change rule: the view must hear of it even when the
  // path is the one already shown.
  panel.GuardaPropiedad(kArchivoPanel, ruta);
}

void MuestraTextoEnPanel(Control& panel, const std::string& texto) {
  if (!ArchivoEnPanel(panel).empty()) panel.GuardaPropiedad(kArchivoPanel, {});
  panel.FijaText(texto);
}

const std::string& ArchivoEnPanel(const Control& panel) { return panel.Prop(kArchivoPanel); }

}  // namespace zv
