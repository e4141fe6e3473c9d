#pragma once
// The soil strata drawing shared by the pile window's soil frame and the
// settlement window: a column of the ground with one line per stratum
// boundary scaled to the total thickness, each stratum numbered, and the
// water-table band from the water level down to the base; it keeps the
// strata rows shown and the total box in step with the inputs. One
// component; a role map binds it to each window's controls.
//
//   EstratosSuelo estratos(RolesEstratosAsientos());
//   CreaDibujoEstratos(f, "Picture2", 120, 1800, 240, 4440);  // LineE, LabelE, ShNF
//   estratos.Conecta(f);              // CmbEstratos, txtEspesor, TxtNF, ChNF
//   f["CmbEstratos"].UsuarioElige(2); // three strata drawn, rows 1 and 2 shown
//
// Controls every window carries under these names: CmbEstratos (" 1" to
// " 5"), txtEspesor(0..4), txtSPT(0..4), lblSuelo(0..4), LineE(0..5),
// LabelE(0..4), ChNF, TxtNF, ShNF. Positions are twips of the drawing.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/formulario.h"

namespace zv {

// What differs between the two windows.
struct RolesEstratos {
  const char* metodo;  // method combo: index 1 shows the blow counts
  const char* total;   // box that receives the total thickness (m)
  std::array<const char*, 3> propiedades;  // per-row boxes shown when the method is not 1
};
// frmPilotes: CmbCaract, TxtLongPil, txtCohesion/txtRozam/txtDens.
const RolesEstratos& RolesEstratosPilotes();
// frmAsientos: CmbMetodo, TxtProfFirme, txtPoisson/txtDens/txtMY.
const RolesEstratos& RolesEstratosAsientos();

inline constexpr int kMaxEstratos = 5;

// The drawing model: what the inputs give, without the controls.
struct EntradaDibujoEstratos {
  int estratos = 1;                          // count n (CmbEstratos index + 1)
  std::array<double, kMaxEstratos> espesores{};  // thickness of each stratum, m
  double nivel_freatico = 0;                 // water depth, m
  int y_superior = 0;                        // LineE(0).Y1 (never moved)
  int y_inferior = 0;                        // LineE(5).Y1 (never moved)
};
struct DibujoEstratos {
  double total = 0;  // sum of the thicknesses in use, single precision
  // Whether the positions below hold: a total that is not a positive finite
  // number leaves the drawing as it was (it would divide by it).
  bool escala = false;
  // y of LineE(j) and the top of LabelE(j), j = 1..n-1 (index 0 unused).
  std::array<int, kMaxEstratos> y{};
  int nf_top = 0, nf_alto = 0;  // the band ShNF
};
// Nothing for a count outside 1..5 (the guard's message).
std::optional<DibujoEstratos> ModeloEstratos(const EntradaDibujoEstratos& e);

// Creates inside `lienzo` the lines LineE(0..5) from x_izq to x_der (LineE(0)
// at y_sup, LineE(5) at y_inf, the inner ones hidden), the stratum numbers
// LabelE(0..4) and the water band ShNF (hidden, blue hatch).
void CreaDibujoEstratos(Formulario& f, const std::string& lienzo, int x_izq, int x_der, int y_sup,
                        int y_inf);

class EstratosSuelo {
 public:
  explicit EstratosSuelo(const RolesEstratos& roles) : roles_(roles) {}

  // Attaches the Click of CmbEstratos and ChNF and the Change of txtEspesor
  // and TxtNF. `tras_redibujar` runs after each redraw (what the window
  // shows per row besides the strata inputs).
  void Conecta(Formulario& f, std::function<void(Formulario&)> tras_redibujar = {});

  // Redibuja: the total into the role's box, rows 1..4 shown or hidden with
  // their boxes by the method, the lines, labels and the water band. A
  // count above five shows Msg(1161) CR Msg(1162) and changes nothing.
  void Redibuja(Formulario& f) const;
  // ChNF: the band and the depth box show exactly while it is ticked.
  static void ChNF_Click(Formulario& f);
  // The strata count the combo holds (index + 1; 0 with none chosen).
  static int Estratos(const Formulario& f);

  const RolesEstratos& Roles() const { return roles_; }

 private:
  const RolesEstratos& roles_;
  std::function<void(Formulario&)> tras_;
};

}  // namespace zv
