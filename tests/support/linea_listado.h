#pragma once
// The value a listing prints beside a label: the paragraph of the RTF file
// that starts with it, its runs joined, or "(none)". Tests read the written
// file, not the lines the window built, so they see what a user opens.
#include <string>

#include "core/ficheros.h"
#include "listing/lector_rtf.h"

namespace zv::prueba {

inline std::string LineaListado(const std::string& ruta, const std::string& etiqueta) {
  for (const ParrafoRtf& p : LeeRtf(LeeArchivo(ruta)).parrafos) {
    std::string t;
    for (const TramoRtf& r : p.tramos) t += r.texto;
    // A data line starts at a tab, its label and value tab-separated.
    if (!t.empty() && t[0] == '\t') t.erase(0, 1);
    if (t.rfind(etiqueta + "\t", 0) == 0) return t.substr(etiqueta.size() + 1);
  }
  return "(none)";
}

}  // namespace zv::prueba
