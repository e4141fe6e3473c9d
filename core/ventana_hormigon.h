#pragma once
// What every concrete element window shares (the beam today; the regular
// beams, columns, slabs, footings and Talmor's checks next): the exposure
// to cover rule, the code-edition visibility, the "Idem gral." choices and
// the material/exposure/floor block of controls with its reader.
#include <string>
#include <vector>

#include "core/formulario.h"

namespace zv {

// Nominal cover item (0..8 = 15..55 mm, 9 = "NO") for the exposure class
// (0 I .. 6 IV) after EHE-08 table 37.2.4.1 (cement 0 recommended, 1 other)
// or EHE-98 table 37.2.4 (any edition other than 2008). An EHE-08 cement
// outside 0..1 keeps actual.
int RecubrimientoPorExposicion(int ehe, int exposicion, int cemento, int actual);
// The exposure handler of every window with CmbAmbGral, CmbCem, CmbRecub:
// sets the cover item and warns with Msg(1233) when it is "NO".
void CmbAmbGral_Click(Formulario& f);

// A combo whose item 0 is "Idem gral.": the work's value at 0, else the
// item's index minus one.
int ResuelveIndice(int indice_combo, int general);

// The control level of a window's cmbControl: while the code edition hides
// the list (EHE-08 knows intense control only) the edition's level, the
// list's item 3, whatever a stored element left chosen in it; otherwise the
// item chosen (item 0 the work's level).
int NivelControlVentana(const Formulario& f, int control_general);

// The loads of level k of CmbPlanta (0 roof .. Nplan ground floor, Nplan+j
// basement j), t/m2. On the roof the partition entry holds the snow, a
// variable load.
struct CargasPlanta {
  float PproPlanta = 0, ConcPlanta = 0, SobrPlanta = 0, StabPlanta = 0;
  float CargaPerm = 0, CargaVar = 0;
  std::string CUsoPlanta;
  bool cubierta = false;
};
// AppError 9 when k is not a level of the work.
CargasPlanta CargasDePlanta(int k);

// Code-edition visibility: control level only under EHE-98, cement only
// under EHE-08; under EHE-08 the cement takes the work's and the control is
// "Intenso", then the exposure rule runs (the window's own, see
// VentanaElemento::ReglaExposicion). Without `control_de_obra` the
// control-level rows (lblControl, cmbControl) are left as they are: a
// window whose rows of that name are a panel's own (the rehabilitation
// safety-coefficient panel, which shows them by its own code edition).
void VisibilidadEHE(Formulario& f, bool control_de_obra = true);

// The block of material, exposure and floor combos of a concrete element
// (LblCem/CmbCem, LblAmb/CmbAmbGral/CmbAmbEspec, LblPart/cmbPart,
// LblHorm/CmbHorm, LblAcero/CmbAcero, lblControl/cmbControl,
// LblRecub/CmbRecub, LblPlanta/CmbPlanta) inside `marco`, one row of 450
// twips each from `top`; created in the order in which loading sets them
// to their first item.
void DeclaraBloqueHormigon(Formulario& f, const std::string& marco, int top);

// The first of the block's material lists (CmbHorm, CmbAcero, cmbControl)
// that the window has with no item chosen (a damaged data file); null when
// each has its choice. A check reads the work's general choice only from
// item 0, so an empty choice is refused, never guessed.
const Control* ListaMaterialSinEleccion(Formulario& f);

// The block as read: the chosen items ("Idem gral." resolved against the
// work's general choices) and the texts the listing prints.
struct BloqueHormigon {
  int hormigon = 0;              // grade index (0 HA-10 .. 8 HA-50)
  int acero = 0;                 // 0 B 400 S, 1 B 500 S
  int control = 0;               // 0 reduced, 1 normal, 2 intense
  int indice_recub = 0;          // 0..8 = 15..55 mm, 9 "NO"
  int exposicion_general = 0;    // I .. IV
  int exposicion_especifica = 0; // none, Qa .. E
  int particion = 0;             // 0 ordinary, 1 fragile, 2 none
  int planta = -1;               // level of CmbPlanta, -1 none chosen
  std::string texto_planta, texto_particion, texto_ambiente_general,
      texto_ambiente_especifico, texto_cemento;  // cement only under EHE-08
};
// generales: the work's grade, steel and control ("Idem gral."). A window
// without CmbPlanta or CmbCem reads none there.
BloqueHormigon LeeBloqueHormigon(Formulario& f, int hormigon_general, int acero_general,
                                 int control_general);

}  // namespace zv
