#pragma once
// The frame the four listings of existing slabs share: precast-joist floor
// ("<title>.lEU"), in-situ rib floor (".lES"), waffle slab (".lER") and solid
// slab (".lEL"). The frame writes the heading, the general data with the
// measured strengths, then the element's body, then the safety-coefficient
// panel's block (precast joists and in-situ ribs only), the warnings and the
// closing. Each element plugs its body in as a callback that appends its own
// rows, between the general data and the panel's block:
//
//   MarcoRhForjado m;                        // what the window shows
//   m.listado = TipoListadoRh::ForjSitu;
//   m.titulo = ...; m.planta = ...; m.avisos = TextosAvisos...(r.avisos);
//   auto lineas = ListadoRhForjado(m, &ventana,   // the window with the panel
//       [&](listado::Lineas& L, const listado::Unidades& u) {
//         L("Tit3", Msg(313));  ...             // the body's rows only
//       });
//   listado::GrabaLineas(RutaListadoRhForjado(carpeta, m), lineas);
//
// The body writes neither "Cabe", the general data, the panel, the warnings
// nor "FinD": the frame does.
#include <functional>
#include <string>
#include <vector>

#include "concrete/listado_forjados.h"
#include "core/aviso.h"
#include "core/formulario.h"
#include "listing/kit_listado.h"

namespace zv {

// Which of the four listings: it sets the file's suffix, the title rows,
// the labels of the general data, the concrete strength's format, the
// panel's block and the no-warnings row.
enum class TipoListadoRh { ForjUnid, ForjSitu, ForjRet, Losa };

// What the frame prints of the window and the check. Texts are the
// window's as it shows them (user or pack texts: the frame makes them safe
// as RTF).
struct MarcoRhForjado {
  TipoListadoRh listado = TipoListadoRh::ForjUnid;
  std::string titulo;                 // TituloElemento
  std::string planta;                 // CmbPlanta
  std::string tabiqueria;             // Combo1 (in-situ ribs: cmbPart)
  std::string ambiente_general;       // CmbAmbGral
  std::string ambiente_especifico;    // CmbAmbEspec
  int indice_ambiente_especifico = 0; // 0: none, nothing appended
  double recub_nominal = 0;           // m
  double Fck = 0, Fyk = 0;            // measured, t/m2 (typed MPa x 100)
  int unidades = 1;                   // 1 technical, else SI
  // The check's warnings as the box showed them, in order.
  std::vector<std::string> avisos;
};

// The element's body: appends its rows; `u` are the listing's unit texts.
using CuerpoRhForjado = std::function<void(listado::Lineas& L, const listado::Unidades& u)>;

// Every line of the listing, from "Cabe" to "FinD". `panel` is the window
// carrying the safety-coefficient panel, whose block the precast-joist and
// in-situ rib listings print (from the captions it shows); the waffle and
// solid slab listings print none and may pass nullptr.
std::vector<listado::Linea> ListadoRhForjado(const MarcoRhForjado& m, const Formulario* panel,
                                             const CuerpoRhForjado& cuerpo);

// The frame of a one-way floor's listing (precast joists, in-situ ribs) as
// its window shows it: the window's texts, the nominal cover (m), the
// measured strengths (t/m2), the units and the check's warnings.
MarcoRhForjado MarcoForjadoUnidRh(TipoListadoRh listado, const forjado::TextosVentanaForjado& t,
                                  double recub_nominal, double Fck, double Fyk, int unidades,
                                  const std::vector<Aviso>& avisos);

// The listing's suffix ("EU", "ES", "ER", "EL") and its file in the work
// folder: "<title>.l<suffix>".
std::string SufijoListadoRh(TipoListadoRh t);
std::string RutaListadoRhForjado(const std::string& carpeta_obra, const MarcoRhForjado& m);

}  // namespace zv
