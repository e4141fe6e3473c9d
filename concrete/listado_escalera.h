#pragma once
// The listing of a concrete stair or ramp (".lHZ"), its warnings as the
// box shows them, from the check's result and the texts of the window.
#include <string>
#include <vector>

#include "concrete/escalera_entrada.h"
#include "listing/kit_listado.h"

namespace zv {

// The window's texts the listing prints (user and pack texts, escaped by
// the listing).
struct TextosVentanaEscalera {
  std::string titulo;
  std::string ambiente_general, ambiente_especifico, cemento;
  int indice_ambiente_especifico = 0;
  int control = 2;             // 0 reduced .. 2 intense
  double recub_nominal = 0;    // m
  std::string tipo;            // caption of the layout's option
  std::string rotulo_fila1, rotulo_fila2;  // captions of Label3 and Label7
  std::string ancho[3], canto[3];          // the section rows as typed
  std::string rotulo_apoyo[3];             // captions of the support frames, window order
};

std::vector<std::string> TextosAvisosEscalera(const ResultadoEscalera& r);

std::vector<listado::Linea> Listado_Escalera(const EntradaEscalera& e, const ResultadoEscalera& r,
                                             const TextosVentanaEscalera& t, int unidades);

}  // namespace zv
