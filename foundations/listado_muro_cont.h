#pragma once
// What the retaining wall window shows of a check and the listing
// "<title>.lZO" of each wall type, as builder lines. The listing reads the
// result (and the window's title and typed density) only.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "foundations/muro_cont_entrada.h"
#include "listing/kit_listado.h"

namespace zv::muro_cont {

// The result boxes and labels a check writes back: TxtRes1(0..5) (nullopt:
// the check leaves that box alone), the "Insuficiente" labels LblRes1(3)
// and LblRes1(4), "Tracciones en el muro" LblRes1(5), and the gravity
// check's hidden txtEh / txtEv.
struct CajasResultado {
  std::array<std::optional<std::string>, 6> txt_res;
  bool vuelco = false, deslizamiento = false, tracciones = false;  // LblRes1(3..5) shown
  std::optional<std::string> eh, ev;
};
// Cantilever: 0 stem, 1 soil, 2 footing, 3 overturning, 4 sliding.
CajasResultado CajasDeResultado(const ResultadoHormigon& r);
// Gravity: 0 masonry (the governing of compression and tension), 5 masonry
// compression, 1 soil, 3 overturning, 4 sliding (">10" without a driving
// force); Eh and Ev as plain numbers.
CajasResultado CajasDeResultado(const ResultadoFabrica& r);

// The warnings' texts in the order found (stresses in the unit system's
// unit: 1 technical, anything else SI). The cantilever check shows them in
// the warnings box; the gravity check in its listing only.
std::vector<std::string> TextosAvisos(const std::vector<Aviso>& avisos, int unidades);

// The window's type: its boxes; the warnings box's lines (the gravity
// check's stay in its listing: none); its listing.
CajasResultado CajasDeResultado(const ResultadoMuroCont& r);
std::vector<std::string> AvisosDeVentana(const ResultadoMuroCont& r);

// What the listings print of the window as the user typed it.
struct TextosVentanaMuroCont {
  std::string titulo;
  std::string densidad_fabrica;  // TxtDensFabr as typed (gravity only)
};

// Every line from "Cabe" to "FinD".
std::vector<listado::Linea> ListadoMuroContencion(const EntradaHormigon& e,
                                                  const ResultadoHormigon& r,
                                                  const TextosVentanaMuroCont& t);
std::vector<listado::Linea> ListadoMuroGravedad(const EntradaFabrica& e,
                                                const ResultadoFabrica& r,
                                                const TextosVentanaMuroCont& t);

std::vector<listado::Linea> ListadoMuroCont(const EntradaMuroCont& e, const ResultadoMuroCont& r,
                                            const TextosVentanaMuroCont& t);

}  // namespace zv::muro_cont
