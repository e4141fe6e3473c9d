#pragma once
// A new-design concrete element through its existing-structure sibling
// window (Autocomprobacion::Hermano): the boxes that make the sibling's
// element the same one, and the clause in which the two differ.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/autocomprobacion.h"
#include "core/autocomprobacion_cuando.h"
#include "core/formulario.h"

namespace zv {

// The sibling's boxes beyond those both windows share: the grades as
// measured strengths with the factors of the control level `nivel`
// (MaterialesComoMedidos), the bars as bars, the code's factors without an
// existing structure's reductions ("valor límite" ticked) and, in a window
// that has them, no inclined bars.
inline std::vector<std::pair<std::string, std::string>> CajasHermanoExistente(
    double fck, double fyk, double fcd, double fyd, int nivel, bool con_inclinadas) {
  auto r = MaterialesComoMedidos(fck, fyk, fcd, fyd, nivel);
  r.emplace_back("Optdiametro", "True");
  r.emplace_back("Optcuantia", "False");
  r.emplace_back("chkValLimite", "1");
  if (con_inclinadas) r.emplace_back("chkBarrasIncl", "0");
  return r;
}

// The panel's EHE-98 reduced control level takes permanent loads at 1.7
// where the new design takes 1.6 (EHE-98 art. 95.5): bending and shear may
// differ while `reducido` holds on the new-design window.
inline void DifiereEnControlReducido(Autocomprobacion::DatoHermano& h,
                                     const std::function<bool(const Formulario&)>& reducido) {
  for (const char* c : {"TxtRes1", "TxtRes2"})
    h.DifiereEn(c,
                "the existing-structure panel's EHE-98 reduced control level: permanent loads "
                "at 1.7 against the new design's 1.6 (EHE-98 art. 95.5)",
                reducido);
}

}  // namespace zv
