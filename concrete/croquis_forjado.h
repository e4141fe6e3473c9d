#pragma once
// The elevation sketch of the one-way floor windows (precast joists, ribs
// cast in place, and the two rehabilitation floor windows that carry the
// same controls): one strip of the floor over its span with the supports,
// the ends (free on an edge beam, cantilever, or continuing), the solid
// zones, the bottom bars and both layers of top bars, and the span
// situation panel. The controls are declared by DeclaraCroquisForjado
// (concrete/forjado_formulario.h) inside the canvas FrmCroquis; this class
// keeps them in step through the window's handlers, and the painter takes
// the shapes and lines as primitives in twips.
//
//   CroquisForjado croquis({.prefabricado = true,
//                           .planta = [this](Formulario& f) { CmbPlanta_Click(f); }});
//   croquis.Conecta(f);           // after the controls are declared
//   croquis.TomaColores(f);       // in the window's load sequence,
//   croquis.UnidadesDePunta(f);   // after the unit relabelling
//   for (const Primitiva& p : PrimitivasCroquisForjado(f)) paint(p);
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "controls/esquema_viga.h"
#include "core/formulario.h"

namespace zv::forjado {

// The line colours of a top-bar layer that is on and one that is off (OLE
// colours, 0x00BBGGRR): RGB 128, 128, 128 and RGB 180, 192, 176.
inline constexpr std::uint32_t kColorCapaSi = 0x00808080;
inline constexpr std::uint32_t kColorCapaNo = 0x00B0C0B4;

// Where the four windows that carry the sketch differ.
struct VariantesCroquis {
  // Precast windows: ChMas2 and UCArVig(3), and the precast rule of the
  // span against the load abscissa (the edited box gives way); otherwise
  // the span always grows to the abscissa, cantilever edits included.
  bool prefabricado = true;
  // The host's floor handler: the loads per joist or rib follow the
  // spacing txtForj(1).
  std::function<void(Formulario&)> planta;
  // The host attaches its own layer switch of the top bars.
  bool capas_propias = false;
};

// The span situation panel's table, by option k = 0..5: TipoTramo, the
// message of lblTramo, the left and right end values (0 free, 1
// cantilever, 2 continuing) and the adjacent-span box it shows (-1 none).
struct SituacionTramo {
  int tipo_tramo;
  int mensaje;
  int izq, der;
  int adyacente;
};
const SituacionTramo& SituacionDeOpcion(int k);

class CroquisForjado {
 public:
  explicit CroquisForjado(VariantesCroquis v);

  // Attaches the sketch's handlers to the window's controls.
  void Conecta(Formulario& f);
  // The window's two colours, from those LnAv(1) and LnAv(2) open with.
  void TomaColores(Formulario& f);
  // The tip loads' unit labels shown with their boxes only: the unit
  // relabelling of the load sequence shows every unit label.
  void UnidadesDePunta(Formulario& f);

  // The handlers, also run by the windows' own code.
  void ChArV_Click(Formulario& f, int i);
  void ChMacizado_Click(Formulario& f, bool izquierdo);
  void ChMas1_Click(Formulario& f);
  void ChMas2_Click(Formulario& f);
  void ChVig_Click(Formulario& f, bool izquierdo);
  void OpTramo_Click(Formulario& f, int k);
  // Opening: option k selected and its handler run, so the caption, the
  // end boxes and the adjacent span's box agree with the span checked.
  void AbreEnTramo(Formulario& f, int k);
  // After an element was loaded: lblTramo names the selected option (the
  // end span when none is), even when loading re-selected an option that
  // was already on and so ran no handler. The ends stay as stored.
  void RotulaTramo(Formulario& f);
  // The span against the load abscissa, once the user has finished editing
  // TxCota(i) (focus left the box, or Enter).
  void TxCota_Editado(Formulario& f, int i);
  void txtForj_Change(Formulario& f, int i);

  std::uint32_t ColorArmadoSi() const { return si_; }
  std::uint32_t ColorArmadoNo() const { return no_; }

 private:
  VariantesCroquis v_;
  std::uint32_t si_ = kColorCapaSi, no_ = kColorCapaNo;
};

// The shapes and lines of the shapes' canvas FrmCroquis that are visible,
// in drawing order, with the point load's arrow at its abscissa along the
// span (twips of the canvas).
std::vector<Primitiva> PrimitivasCroquisForjado(const Formulario& f);

// The section picture of a floor type (0 reinforced joist, 1 prestressed
// joist, 2 hollow-core slab) in a box of ancho x alto twips.
std::vector<Primitiva> PrimitivasSeccionForjado(int tipo, int ancho, int alto);

// The span situation panel PctPosTramo: option k stands at
// kTramoOpcionIzq + 580 k, its round mark kTramoMarca into it, under the
// picture of its span; lblTramo, kTramoRotuloAncho wide, under the option
// chosen.
inline constexpr int kTramoOpcionIzq = 220, kTramoMarca = 110, kTramoRotuloAncho = 1500;
// The picture DibTramo(k) of option k: the span checked drawn thick, its
// supports, a neighbouring end span thin, the floor running on dashed.
void DeclaraDibujoTramo(Formulario& f, int k);
// Each picture shown as its option is (a hollow-core slab hides all but
// the isolated span).
void MuestraDibujosTramo(Formulario& f);

// The shapes and lines of the sketch, inside the canvas `marco`.
void DeclaraTrazosCroquis(Formulario& f, const std::string& marco);

}  // namespace zv::forjado
