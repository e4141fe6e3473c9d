#pragma once
// The two-way slab windows and the panel check meet here: the window's
// controls (named as the waffle-slab and solid-slab windows name them)
// become the check's input set, the check's results go back into the
// window's boxes, and the check's numbers become the texts the window, the
// warnings box and the listing show. Nothing else of the window is read or
// written.
#include <array>
#include <string>
#include <vector>

#include "concrete/placa_entrada.h"
#include "core/autocomprobacion.h"
#include "core/formulario.h"

namespace zv::placa {

// First picker UCArVig(k) of each band (Banda order) in each window: the Y
// bands are swapped between the two.
int PrimerPicker(TipoPlaca tipo, Banda banda);

// The column position of the window: OpPosPil(i) set gives i + 1; none set
// reads as the centre (never an earlier calculation's).
int LeePosicion(const Formulario& f);

// A box the chosen position leaves out of the check: another position's
// spans, the total depth (its locked box shows the sum the check takes)
// and, at the centre, the enclosure's load (no free edge carries it).
bool CajaNoLeidaPlaca(const Formulario& f, const Control& c);


// Reads the panel from the window: OpPosPil, Combo1 (waffle), txtForj(0..13),
// txtCanto (solid), UCMall(0) (waffle), UCArVig(0..23) and the odd ChArV.
// Every box is read with LeeNumero (an empty or non-numeric box reads 0);
// counts and diameters are whole numbers. Only the chosen position's span
// boxes are read. `particion` names the partitions list (the existing slab
// windows use their data column's cmbPart).
EntradaPlaca LeeEntradaPlaca(Formulario& f, TipoPlaca tipo, const ContextoPlaca& ctx,
                             const char* particion = "Combo1");

// The name of the box a refusal points at ("txtForj(7)", "UCArVig(16)").
std::string CasillaRechazo(const Aviso& rechazo, TipoPlaca tipo, int posicion);
// The refusal's text (the box named at its end where it names one) and its
// box title: Msg(29) for the durability refusal, Msg(9) otherwise.
std::string TextoRechazoPlaca(const Aviso& rechazo, TipoPlaca tipo, int posicion);
// The same as the window shows it: the box named by its caption (RotuloCaja).
std::string TextoRechazoPlaca(const Formulario& f, const Aviso& rechazo, TipoPlaca tipo,
                              int posicion);
std::string TituloRechazoPlaca(const Aviso& rechazo);

// A warning as the box and the listing show it: the minimum-ratio warnings
// (531, 532) are message, " 98.17", "%) " and the band's text.
std::string TextoAvisoPlaca(const Aviso& a);
std::vector<std::string> TextosAvisosPlaca(const ResultadoPlaca& r);

// The texts of the result boxes.
struct TextosResultadoPlaca {
  std::array<std::string, 8> TxLv{};  // boxes 0, 2, 6, 8, 12, 14, 18, 20
  std::array<std::string, 12> txtMf{};
  std::string TxtRes1, TxtRes2, TxtRes3;
};
TextosResultadoPlaca TextosResultado(const ResultadoPlaca& r);

// A deflection as every listing prints it (listado::Flecha): centimetres
// cut to thousandths, Msg(83) or, lifted, Msg(2590), and "(1/ n)" of the
// smaller span; Msg(81) where the ratio cannot be formed (no deflection,
// or 10 000 000 and more).
std::string TextoFlechaPlaca(double f, double luz);

// Writes the bar lengths, the band grid, TxtRes1..3 and (waffle) the
// visibility of LbMall(0). A refusal writes nothing.
void EscribeResultadoPlaca(Formulario& f, const ResultadoPlaca& r, TipoPlaca tipo);

// What the listing prints of the window as the user sees it. All are user
// or pack texts: the listing makes them safe as RTF.
struct TextosVentanaPlaca {
  std::string titulo;
  std::string planta;
  std::string particion;  // Combo1
  std::string ambiente_general;
  std::string ambiente_especifico;
  int indice_ambiente_especifico = 0;  // 0: nothing appended
  std::string cemento;                 // EHE-08
  std::string tipo_caseton;            // cmbTipoFor (waffle)
  std::string canto_caseton, capa;     // txtForj(2), txtForj(3) as typed (waffle)
};
// The chosen items of CmbPlanta, Combo1, CmbAmbGral, CmbAmbEspec, CmbCem and
// cmbTipoFor and the typed txtForj(2), txtForj(3) (empty where the window
// has none), with the title stored when Calculate was pressed.
TextosVentanaPlaca LeeTextosPlaca(Formulario& f, const std::string& titulo,
                                  const char* particion = "Combo1");

// What every two-way slab window tells the self-check harness of the
// enclosure TxtQ(0): it adds (the overhang's root, the edge bands), and it
// may raise `suben` where an edge cantilever still relieves the span
// (VoladizoAliviaVano on the window's last result, which `ultimo` gives).
using UltimoResultadoPlaca = const ResultadoPlaca* (*)(const Formulario&);
void DeclaraCerramientoPlaca(Autocomprobacion& a, std::vector<std::string> suben,
                             UltimoResultadoPlaca ultimo);

// The section every two-way slab window tells the harness of: its depth
// (the waffle's former depth, the solid slab's total) and each band's base
// bar groups, top at both supports and bottom, as resistances: a thinner
// slab or one bar fewer never reads safer; and the band buttons as views.
void DeclaraSeccionPlaca(Autocomprobacion& a, TipoPlaca tipo);

}  // namespace zv::placa
