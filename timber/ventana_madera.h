#pragma once
// What the four timber element windows (beam, regular beam, floor, column)
// share, written once: their codes, suffixes, captions and default titles,
// the class, fire and saved-element controls with their entry lists, the
// species rule, the classes box and the title filter. Each window declares
// its own inputs around these and calls the rules below from its handlers:
//
//   const MarcoMadera& m = DatosMarcoMadera(VentanaMadera::Viga);
//   f.FijaCaption(m.caption);
//   DeclaraDatosMadera(f, m, [](Formulario& f, int& top) { /* cmbPart */ });
//   DeclaraFuegoMadera(f, m, {120, 3400, 2940, 1300});
//   DeclaraListaMadera(f, m, {120, 4800, 2940, 2000});
//   AtiendeMarcoMadera(f);      // CmbResis, CmdAyuda
//   ... and from TrasCargar: FiltroTituloMadera(f, m);
#include <functional>
#include <string>

#include <vector>

#include "core/combos_material.h"
#include "core/formulario.h"
#include "timber/viga_madera_textos.h"

namespace zv {

enum class VentanaMadera { Viga, VigaRegular, Forjado, Pilar };

struct MarcoMadera {
  const char* nombre;     // window model name ("frmVigMade")
  const char* caption;
  const char* codigo;     // element code, also the help topic
  const char* sufijo;     // element data and listing suffix
  const char* titulo;     // default title
  bool filtro_titulo;     // the floor window takes any typed character
  bool ayuda_lista;       // the List1 tool tip (none in the floor window)
  int primera_planta;     // first level in CmbPlanta (the column has no roof entry)
  const char* uso_vivienda;  // first entry of CmbUso
};
const MarcoMadera& DatosMarcoMadera(VentanaMadera v);

// The entries of the shared combos and the classes box: core/combos_material.h.

// The species box shows for a glued-laminated class: an entry above 20, or
// "Idem gral." with the building's class above 20.
bool EspecieVisibleMadera(int indice_resis, int ti_cl_resis);
void CmbResis_ClickMadera(Formulario& f);

// The span situation of the timber beam and floor windows (OpTramo 0..4 the
// spans of a continuous beam from its left end, 5 isolated, 6 and 7 the
// spans of a two-span beam): the message of its caption lblTramo (18,
// 19..23, 1335, 1336), and the option's rules: the adjacent-span picture
// PctCotaTrAdy with its box TxTrAd and the label LbCotaTrAd for the options
// that need one, the caption, and the end boxes ChVigIzq, ChVigDer (2
// continuous and hidden, 0 free and shown; setting them runs their
// handlers).
int MensajeTramo(int opcion);
void OpTramo_ClickMadera(Formulario& f, int opcion);

// Row height of the frame's input rows (twips).
inline constexpr int kFilaMadera = 420;

// "Datos iniciales" (UCframe1) at the top of the left column: the window's
// own rows first (`propias` declares them from the top it is given and
// advances it; they are created before CmbPlanta, whose handler may set
// them), then Planta, Resistente, Servicio and the classes button. Returns
// the frame's bottom (twips).
int DeclaraDatosMadera(Formulario& f, const MarcoMadera& m,
                       const std::function<void(Formulario&, int&)>& propias, int top = 540);
// The beam windows' own row of the initial data: the partitions carried,
// cmbPart ("Tabiques", "Tab. frágil", "Ninguna").
void DeclaraParticionMadera(Formulario& f, int& top);
// The fire frame FrmFuego: use, species (hidden until a glued-laminated
// class) and the required time txtEF ("60" min).
void DeclaraFuegoMadera(Formulario& f, const MarcoMadera& m, Formulario::Caja caja);
// The fire frame's result boxes (txtResF1, 2) and the results frame UCframe2
// at top_resultados (TxtRes1..4): the boxes, for the window to mark as
// results.
std::vector<Control*> DeclaraResultadosMadera(Formulario& f, int top_resultados);
// "Recuperar datos" with List1, and the listing pane RichTextBox1 over the
// input frame.
void DeclaraListaMadera(Formulario& f, const MarcoMadera& m, Formulario::Caja caja,
                        Formulario::Caja panel);
// Attaches the shared handlers, once the controls are declared.
void AtiendeMarcoMadera(Formulario& f);
// The result boxes the beam, regular beam and floor windows fill alike:
// TxtRes1..4 and the fire frame's txtResF1, 2.
void EscribeResultadosMadera(Formulario& f, const TextosResultadoVigaMadera& t);
// The listings' service class: the CmbServi entry at the resolved index,
// empty outside the list.
std::string TextoServicioMadera(Formulario& f, int clase_servicio);
// The floor window takes any typed character in its title (the framework
// filters every title when it opens; run this after it, from TrasCargar).
// Calculate still refuses a title that cannot name a file.
void FiltroTituloMadera(Formulario& f, const MarcoMadera& m);

}  // namespace zv
