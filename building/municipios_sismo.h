#pragma once
// The municipality list of the seismic picker (NCSE-02 annex 1: every
// municipality with ab/g >= 0.04, with its contribution coefficient K),
// grouped by community and province, and what a click on a line hands back.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "building/acciones_comun.h"

namespace zv {

struct ListaMunicipios {
  TextoLista texto;
  // The community and province jump list: "--- Community" or the province
  // name, in the order of the headings of the text.
  std::vector<std::string> elementos;
  // Position of each item's heading line (line breaks count two).
  std::vector<long> saltos;
  std::vector<std::size_t> lineasCabecera;
  long inicioUltimaLinea = 0;
};

// Reads and checks the list file. Raises AppError 53/70 when it cannot be
// read and 13 when a line is neither a heading, an empty line nor a
// municipality line, or the headings are not 12 communities and 30
// provinces.
ListaMunicipios LeeListaMunicipios(const std::string& ruta);
std::string RutaListaMunicipios();  // in the program folder

struct ValoresMunicipio {
  float ab = 0;         // ab/g
  float k = 0;          // K
  std::string textoAb;  // the ab/g text as the list writes it
};
// The values of a municipality line ("NAME<TAB>0,14<TAB>1,0"); nothing for a
// heading, an empty line or anything else.
std::optional<ValoresMunicipio> ValoresLineaMunicipio(std::string_view linea);

// The largest ab/g of each place of the list, keyed by the name the map's
// outlines use: the province of each "Provincia de" heading, and each city
// listed with no heading after an empty line (Ceuta, Melilla), by its own
// name as "Ceuta". A coarse picture of the hazard drawn from the list the
// user picks from, not the code's zone map.
std::map<std::string, float> MaximosPorProvincia(const ListaMunicipios& l);

// The picker's choice: a click shows the line's ab/g text; accepting hands
// K and ab/g back together, and only for a municipality line.
class SeleccionMunicipio {
 public:
  // A click on a line; returns the text the ab/g label shows. Only a
  // municipality line changes the choice.
  std::string Pulsa(std::string_view linea);
  // True, with ab and k written, when the last clicked line was a
  // municipality; otherwise both stay as they were.
  bool Acepta(float& ab, float& k) const;

 private:
  std::optional<ValoresMunicipio> elegido_;
};

}  // namespace zv
