#pragma once
// The listing of a checked lintel ("<title>.lMI"): the materials of its
// type, the opening and the masonry, the design values and capacities of
// the type, the coefficients as the window shows them and the warnings, as
// builder lines.
#include <string>
#include <vector>

#include "listing/kit_listado.h"
#include "masonry/dintel_entrada.h"

namespace zv {

// What the listing prints of the window as the user sees it (user and pack
// texts, made safe as RTF here).
struct TextosVentanaDintel {
  std::string titulo;
  std::string cota2, cota3;          // TxtCota(2), TxtCota(3) as typed
  bool forjado = false;              // chkForjado ticked
  double q_forjado_perm = 0, q_forjado_var = 0;  // txtQ(2), txtQ(3) through LeeCarga, t/m
  std::string espesor, densidad, coef_min;       // txtEspesor, TxtDensidad, TxCoefMin
  std::string clase_resistente, clase_servicio;  // the chosen entries of CmbResis, CmbServi
  // UCPerfil1: group count, series ("otro"/"xxx" user-defined), size, depth
  // (cm) as the picker holds them; the width the listing gives is the
  // bearing's (ResultadoDintel::AnchoApoyo).
  std::string perfil_num, perfil_serie, perfil_tamano, perfil_canto;
};

// Every line, from "Cabe" to "FinD", of a completed check; nothing for one
// that did not complete.
std::vector<listado::Linea> ListadoDintel(const EntradaDintel& e, const ResultadoDintel& r,
                                          const TextosVentanaDintel& t);

// The listing's file in the work folder: "<title>.lMI".
std::string RutaListadoDintel(const std::string& carpeta_obra, const std::string& titulo);

// Writes the listing of a completed check (atomic replace); false when it
// was not written.
bool GrabaListadoDintel(const std::string& carpeta_obra, const EntradaDintel& e,
                        const ResultadoDintel& r, const TextosVentanaDintel& t);

}  // namespace zv
