#pragma once
// The actions window of a work: wind, snow and seismic action of the
// building, their listing "Acciones.lCK", the window's own data file
// "Acciones.~CK" and the wind pressures and seismic accelerations it writes
// back into the building data. The window logic lives in the model built
// by CreaAccio; the Qt view (building/ui/vista_accio.h) only shows it.
//
// A work has one action set: its title is always "Acciones", whatever a
// stored file says, so no file can lead the window's writes elsewhere.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/formulario.h"

namespace zv {

inline constexpr const char* kTituloAcciones = "Acciones";

// Program-wide choices of the pickers; they live for the program's run and
// are stored in no file.
extern int ZonaViento;        // 0 A, 1 B, 2 C, -1 none
extern int AsperezaEntorno;   // roughness class 1..5
extern int ZonaNieve;         // winter climatic zone - 1, -1 none
extern float AltitudNieve;    // m
extern float KSismo, CSismo, RoSismo;

// The modal pickers and the help the window opens. Each returns the choice
// only when the user accepted; closing by the title bar returns nothing and
// the window keeps what it showed. Until a view installs them the buttons
// do nothing (tests install their own).
struct EleccionNieve {
  int zona = -1;  // list index
  float altitud = 0;
};
struct EleccionMunicipio {
  float ab = 0, k = 0;
};
struct SelectoresAccio {
  std::function<std::optional<int>(int zona)> mapaViento;
  std::function<std::optional<EleccionNieve>(int zona, float altitud)> mapaNieve;
  std::function<std::optional<EleccionMunicipio>()> municipios;
};
// Installs the pickers; returns the previous ones.
SelectoresAccio InstalaSelectoresAccio(SelectoresAccio s);

// The window model "frmAccio" with every control, its design texts and its
// handlers. Carga() runs the opening (the work's building data and
// CarpetaObra must be set first).
std::unique_ptr<Formulario> CreaAccio();

// Lays the masses grid out for the work's floors and basements, creating
// the rows it lacks (their boxes exist before a stored file is read).
void Seccion(Formulario& f);

// The window's size in twips (outer), by which its panels are centred.
inline constexpr int kAnchoAccio = 11160;
inline constexpr int kAltoAccio = 8745;

}  // namespace zv
