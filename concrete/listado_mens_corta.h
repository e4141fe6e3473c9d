#pragma once
// The texts of a checked short corbel: its warnings, its result boxes and
// the lines of its listing ("<title>.lHW"). The check gives numbers; the
// texts come from the language pack.
#include <string>
#include <vector>

#include "concrete/mens_corta_entrada.h"
#include "listing/kit_listado.h"

namespace zv {

std::vector<std::string> TextosAvisosMensula(const ResultadoMensula& r);

// The result boxes as the window shows them, with the work's separator:
// the tie forces in the force unit of `unidades` (the work's unit system)
// with two decimals, the coefficients as the suite shows one
// (TextoCoefSeguridad). The listing prints the same texts.
struct TextosResultadoMensula {
  std::string TxArmado, TxCercos, txCuelgue;  // txCuelgue empty but for the framed beam
  std::string TxtRes1[4];                     // struts, main, stirrups, hanging (framed beam)
  std::string TextCtg;                        // the limited cotangent, empty when not limited
};
TextosResultadoMensula TextosResultado(const EntradaMensula& e, const ResultadoMensula& r,
                                       int unidades);

// What the listing prints of the window as the user sees it. All are user
// or pack texts: the listing makes them safe as RTF.
struct TextosVentanaMensula {
  std::string titulo;
  std::string ambiente_general;
  std::string ambiente_especifico;
  int indice_ambiente_especifico = 0;  // 0: none, nothing appended
  std::string cemento;                 // EHE-08
  std::string caso;                    // caption of the chosen case
  std::string hormigonado;             // text of Hormig
  std::string TxtQ0, TxtQ1, TxtQ2;     // the load boxes as typed (work's units)
  std::string TextCtg;                 // the strut cotangent as typed
};

// Every line of the listing of a completed check, from "Cabe" to "FinD",
// in the units of `unidades` (the work's unit system).
std::vector<listado::Linea> Listado_MensCorta(const EntradaMensula& e, const ResultadoMensula& r,
                                              const TextosVentanaMensula& t, int ehe,
                                              int unidades);

}  // namespace zv
