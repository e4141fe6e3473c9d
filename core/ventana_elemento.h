#pragma once
// The element-window framework: the skeleton every element window follows
// (load, list, load an element, Calculate, save, delete, listing pane, help,
// close), written once on the window model. A window derives from
// VentanaElemento, declares its controls and its own handlers, and fills in
// its defaults, its refusals and its calculation:
//
//   class FrmPilar : public VentanaElemento {
//    public:
//     FrmPilar() : VentanaElemento("frmPilHorm", "HPIL") {}
//    protected:
//     void DeclaraControles(Formulario& f) override;    // controls + own handlers
//     void FijaDefectos(Formulario& f) override;        // after combos went to 0
//     std::optional<Rechazo> Valida(Formulario& f) override;  // nothing written yet
//     bool Calculo(Formulario& f) override;              // results, warnings, listing
//   };
//   FrmPilar w; w.Abre();  // runs the load sequence; w.Form() is the model
//
// The skeleton's controls, by name: txtTitulo, List1, RichTextBox1,
// CmdCalcular, Listado1, UCBhelp, CmdSalir and the frame that the listing
// pane replaces (MarcoEntrada()). Concrete windows that carry CmbAmbGral,
// CmbCem and CmbRecub get the exposure rule; windows with CmbPlanta get the
// floor list; controls, lblControl/cmbControl and LblCem/CmbCem the
// code-edition visibility.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/formulario.h"

namespace zv {

// --- shared helpers of the concrete element windows ---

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
// "Intenso", then the exposure rule runs.
void VisibilidadEHE(Formulario& f);

// Whether a typed character may stand in a title that names a file.
bool CaracterDeTitulo(int ascii);

// --- help, installed by the programs (the help window on a topic) ---
using FuncionAyuda = std::function<void(const std::string& tema)>;
FuncionAyuda InstalaAyuda(FuncionAyuda f);
void PideAyuda(const std::string& tema);

class VentanaElemento;
// Element windows by code, for the dispatcher: each element library
// registers the factories of its codes at start; CreaVentanaElemento gives
// a new, not yet opened window, or nullptr for a code nobody registered.
using FabricaVentanaElemento = std::function<std::unique_ptr<VentanaElemento>()>;
void RegistraVentanaElemento(const std::string& codigo, FabricaVentanaElemento f);
std::unique_ptr<VentanaElemento> CreaVentanaElemento(const std::string& codigo);
std::vector<std::string> CodigosVentanaElemento();

// The headless run of one element (the end-to-end test tool): in the work
// folder obra (its building data read), opens the window of the element's
// type, loads the element (a title of the work, or the path of a data file
// "<title>.~XX" anywhere), presses Calculate with every question answered
// Yes, and leaves the listing and the data file in the work. codigo may be
// empty: the type is then found from the data file's suffix. Every box
// shown goes to `mensajes`. True when the element was calculated and saved.
struct EjecucionElemento {
  bool calculado = false;
  std::string listado;                 // path of the listing written
  std::vector<std::string> mensajes;   // texts of the boxes shown, in order
};
EjecucionElemento EjecutaElemento(const std::string& obra, const std::string& elemento,
                                  std::string codigo = {});

class VentanaElemento {
 public:
  struct Rechazo {
    std::string texto, titulo;
  };

  VentanaElemento(std::string nombre, std::string codigo);
  virtual ~VentanaElemento();
  VentanaElemento(const VentanaElemento&) = delete;
  VentanaElemento& operator=(const VentanaElemento&) = delete;

  Formulario& Form() { return form_; }
  const std::string& Codigo() const { return codigo_; }  // also the help topic

  // Declares the controls, attaches the skeleton's handlers and loads the
  // window (its load sequence). Once.
  void Abre();

  // The skeleton's actions (the controls' handlers call them).
  // Calculate: refusals, overwrite question, calculation, save, list
  // refresh. True when something was calculated and saved.
  bool Calcula();
  void EligeElemento();  // List1 click
  void BorraElegido();   // List1 double click / Delete
  void CambiaListado();  // Listado1 click
  void Ayuda();          // UCBhelp click
  void Cierra();         // CmdSalir click

  // The listing of the title in the open work (may not exist).
  std::string RutaListado(const std::string& titulo) const;

 protected:
  virtual void DeclaraControles(Formulario& f) = 0;
  // After every combo went to index 0 (their handlers ran).
  virtual void FijaDefectos(Formulario&) {}
  // After the list was filled and the separator applied: window state.
  virtual void TrasCargar(Formulario&) {}
  // Every refusal of the window (the framework refuses a title that cannot
  // name a file first). Nothing may be written here; informational boxes
  // are allowed once nothing will be refused.
  virtual std::optional<Rechazo> Valida(Formulario& f) = 0;
  // After the overwrite question: results into the window, warnings box,
  // the listing file. The framework then saves and refreshes the list;
  // false (the listing could not be written) stops it there.
  virtual bool Calculo(Formulario& f) = 0;
  // The frame the listing pane hides.
  virtual std::string MarcoEntrada() const { return "Frm1"; }

 private:
  void CargaVentana();
  Formulario form_;
  std::string codigo_;
  bool abierta_ = false;
};

}  // namespace zv
