#pragma once
// Who opened the masonry characteristics dialog and how its values reach
// that window. The dialog lives in masonry/, above the building-data window
// that opens it too: the opener and the dialog meet here, below both.
//
//   class MiVentana : public ReceptorFabrica {
//     void RecibeFabrica(const std::vector<DatoDevuelto>& d) override {
//       AplicaDevolucionFabrica(modelo_, d);
//     }
//   };
#include <optional>
#include <string>
#include <vector>

#include "core/formulario.h"

namespace zv {

// "DatosGen", "frmMuros", "frmMDint" or "frmMCerr": set by the opener
// before the dialog loads; any other value hands nothing back.
extern std::string FormOrigenFabrica;

// One value handed back: the text of a box, or the list index of a combo.
struct DatoDevuelto {
  std::string control;
  int indice = -1;                 // member of a control array, -1 when none
  std::string texto;               // for a text box
  std::optional<int> list_index;   // for a combo
};

// Implemented by each window that opens the dialog.
class ReceptorFabrica {
 public:
  virtual ~ReceptorFabrica() = default;
  virtual void RecibeFabrica(const std::vector<DatoDevuelto>& datos) = 0;
};

// Writes the values into the window's controls as code would (their
// handlers fire); a control the window lacks, or a list index outside its
// combo, is left alone.
void AplicaDevolucionFabrica(Formulario& f, const std::vector<DatoDevuelto>& datos);

}  // namespace zv
