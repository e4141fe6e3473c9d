#pragma once
// The picker models (bars, mesh, footing bars, steel profile) share this
// frame, and this is where they join the window model: every control of a
// picker kind made by Formulario::Crea carries its model (after
// RegistraPickers), mirrors the model's public properties into its property
// map and fires Cambio when the model raises it. Element windows and the
// element data file therefore address a picker as any other control:
//
//   RegistraPickers();                       // once, at start-up
//   Formulario f("frmVigMet");
//   Control& p = f.Crea("UCPerfil", "UCPerfil1");
//   LeeBolsaPicker(p, {{"Perfil", "IPE"}, {"Tam", "240"}, {"Ancho", "12.0"}});
//   f.On("UCPerfil1", Evento::Cambio, [&] { ... p.Prop("Area") ... });
//   p.FijaProp("Tamano", "270");            // recomputes before it returns
//   double canto = LeeNumero(p.Prop("Canto"));
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/formulario.h"

namespace zv {

// The host's design settings of one picker instance, by key.
using BolsaPicker = std::map<std::string, std::string>;
using ListaPropiedades = std::vector<std::pair<std::string, std::string>>;

// The system colour of button faces, the default background of a picker.
inline constexpr std::uint32_t kColorBoton = 0x8000000F;
// Background of a bar picker after a check (stairs, walls): its bars pass
// (a pale blue, RGB 217, 243, 253) or fail (red).
inline constexpr std::uint32_t kColorCumple = 16643033;
inline constexpr std::uint32_t kColorNoCumple = 255;

// A value the picker could not take as it was given (a damaged data file):
// what it was given and what it took instead ("" when it was left with no
// choice).
struct AjustePicker {
  std::string propiedad, dado, tomado;
};

class ModeloPicker {
 public:
  virtual ~ModeloPicker() = default;

  // Cambio; also raised while the design settings are read.
  std::function<void()> AlCambio;

  // The public properties with the texts a host reads.
  virtual ListaPropiedades Propiedades() const = 0;
  // Sets a property by name as the host does; false when the picker has no
  // property of that name.
  virtual bool Fija(const std::string& prop, const std::string& valor) = 0;
  // Design settings: read in the picker's own order, missing keys take
  // their defaults; written always complete, in order.
  virtual void LeeBolsa(const BolsaPicker& b) = 0;
  virtual ListaPropiedades EscribeBolsa() const = 0;
  virtual std::unique_ptr<ModeloPicker> Clona() const = 0;

  std::uint32_t ColorFondo() const { return color_fondo_; }
  void FijaColorFondo(std::uint32_t c) { color_fondo_ = c; }

  // Hands over (and forgets) the values taken otherwise than given.
  std::vector<AjustePicker> TomaAjustes() { return std::exchange(ajustes_, {}); }
  // The first property that holds no valid choice ("" when all do): what a
  // damaged data file left without one. Calculate refuses such a picker.
  virtual std::string SinEleccion() const { return {}; }

 protected:
  ModeloPicker() = default;
  ModeloPicker(const ModeloPicker& o) : color_fondo_(o.color_fondo_), ajustes_(o.ajustes_) {}
  void LanzaCambio() {
    if (AlCambio) AlCambio();
  }
  void AnotaAjuste(std::string prop, std::string dado, std::string tomado) {
    ajustes_.push_back({std::move(prop), std::move(dado), std::move(tomado)});
  }

 private:
  std::uint32_t color_fondo_ = kColorBoton;
  std::vector<AjustePicker> ajustes_;
};

// Attaches the picker models to the kinds "UCNumDiam", "UCNumDiamSep",
// "UCNumDiamSep2", "UCMallazo", "UCZapatas" and "UCPerfil", and has the
// element data file's loader add AvisosAjustePickers to its warning.
// Idempotent.
void RegistraPickers();

// The model of a picker control (nullptr for other controls, or when the
// control was made before RegistraPickers).
ModeloPicker* ModeloDe(Control& c);
template <class M>
M* ModeloDe(Control& c) {
  return dynamic_cast<M*>(ModeloDe(c));
}

// Runs a user's action on the picker's model and brings the control's
// property map up to date (the widgets go through it).
void ActuaPicker(Control& c, const std::function<void(ModeloPicker&)>& accion);
template <class M>
void ActuaPicker(Control& c, const std::function<void(M&)>& accion) {
  ActuaPicker(c, [&](ModeloPicker& m) { accion(dynamic_cast<M&>(m)); });
}

// Applies the host's design settings of the instance.
void LeeBolsaPicker(Control& c, const BolsaPicker& b);

// After an element data file was read: one line per value a picker of the
// window could not take as stored, for the loader's one warning; the
// pickers forget them.
std::vector<std::string> AvisosAjustePickers(Formulario& f);

// The setting of key k, or its default when the host stored none.
std::string ValorBolsa(const BolsaPicker& b, const char* k, const char* defecto);
// A count or size typed as text: the number read, rounded half to even and
// bounded to ±1e9, so that no text can overflow it.
int LeeEntero(const std::string& t);
// Whether the whole text (blanks around it aside) is one number, with point
// or comma, that a float holds: what a picker's numeric property must be
// for a check to read it.
bool EsNumeroLegible(const std::string& t);
// Whether a count or diameter is one of a picker's items, as a number, or
// 0 (the windows' "no bars": a row or band left without any).
bool EsValorDeLista(const std::vector<std::string>& items, const std::string& valor);

// Number text of a colour for the property map, and back (a text that is
// no colour gives the button-face colour).
std::string TextoColor(std::uint32_t c);
std::uint32_t LeeColor(const std::string& t);

}  // namespace zv
