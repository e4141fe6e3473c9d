#pragma once
// The controls of Talmor's deflection window frmSeccFlecha (code "SFLE",
// suffix "SF"), declared once: the window, its sketch and the deflection
// check (section_checker/calc_secc_flecha.h) read them by these names.
// Each numeric box carries the values it admits; negative sizes of TxCota,
// TextDviga and txtPil are refused before the ranges by the check's own
// text (NegativosSeccFlecha), so their range starts at 0.
//
//   Formulario f("frmSeccFlecha");
//   DeclaraControlesFlecha(f);     // right column, Frm1 and its frames
//   ...                            // the window's own sketch shapes
//   DeclaraPanelListadoFlecha(f);  // the listing pane, over Frm1
//   FijaDefectosFlecha(f);         // after every combo went to entry 0
//
// Ends: ChVigIzq / ChVigDer hold 0 (the beam ends at the support), 1 (a
// neighbouring span) or 2 (a cantilever).
#include <string>
#include <vector>

#include "core/formulario.h"

namespace zv {

inline constexpr int kFlechaAncho = 12480;
inline constexpr int kFlechaAlto = 8295;

// Admitted values (the range every box declares).
inline constexpr double kFlechaLongMax = 100;     // TxCota (m)
inline constexpr double kFlechaCmMax = 1000;      // TextDviga, txtPil (cm)
inline constexpr double kFlechaCargaMax = 1e5;    // TxtQ (t, t/m, m·t or kN, kN/m, m·kN)
inline constexpr double kFlechaHistMax = 1e4;     // TextCarga (load per m2, proportions only)
inline constexpr double kFlechaDiaMax = 36500;    // TextDia (days: a hundred years)

// Every control of the window but the listing pane, in the window's
// creation order, with its design value. Registers the bar pickers.
void DeclaraControlesFlecha(Formulario& f);
// The listing pane RichTextBox1, declared last so that it lies over Frm1.
void DeclaraPanelListadoFlecha(Formulario& f);
// The load sequence's defaults that follow the "first entry" rule: the
// cover "30" (entry 3).
void FijaDefectosFlecha(Formulario& f);
// The boxes the check writes (cleared before each new result).
const std::vector<std::string>& ResultadosFlecha();

}  // namespace zv
