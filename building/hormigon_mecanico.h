#pragma once
// Mechanical properties of a concrete at an age of j days (window
// "frmHormigon"): from fck at 28 days, the age, the hardening class of the
// cement and the aggregate, the mean and j-day strengths, the tangent and
// secant moduli and the tensile strengths, in N/mm2. The window leaves the
// factors of the modulus for the concrete calculations.
#include <optional>
#include <string>

#include "core/datos_planta.h"
#include "core/formulario.h"
#include "core/numeros.h"

namespace zv {

// CoefArido and CoefBeta, the factors of the modulus this window leaves,
// live with the per-floor work data every element check receives.
// Secant modulus Ej of the last properties the user asked for, in t/m2
// (Ej in N/mm2 x 100), the unit the concrete calculations work in.
extern float ModuloHormigon;

// The general text of a value (7 significant digits for a float, 15 for a
// double; the user's decimal separator, no fixed decimals): 68,6; 0,25; 8.
std::string TextoNumero(ValorNumerico v);

// beta_cc (strength at j days over fck) and the modulus factor of age index
// 0..4 (3, 7, 28, 90, 360 days) and hardening row 0 normal, 1 rapid.
struct BetasEdad {
  float beta_cc;
  float coef_beta;
};
std::optional<BetasEdad> Betas(int edad, int endurecimiento);

// Aggregate factor by list index 0..7; nullopt outside.
std::optional<float> FactorArido(int indice);

struct PropiedadesHormigon {
  float fcm, fckj, fcmj;
  float E0j, Ej;              // N/mm2, before cutting to whole numbers
  double fctk, fctm, fct95;   // cut (not rounded) to two decimals
};
// nullopt when fck is negative or not finite, or a result would not be.
std::optional<PropiedadesHormigon> PropiedadesMecanicas(float fck, float beta_cc, float coef_beta,
                                                        float coef_arido);

class frmHormigon {
 public:
  // con_idioma: the window's texts come from the language pack at load (the
  // section checker shows the design texts).
  explicit frmHormigon(bool con_idioma = true);
  frmHormigon(const frmHormigon&) = delete;
  frmHormigon& operator=(const frmHormigon&) = delete;

  Formulario& Modelo() { return f_; }
  // Sets beta_cc and the window's modulus factor from the age and the
  // hardening row; the globals follow only after a user's choice.
  void CalculaBetas();
  // Shows every result; after a user's choice or Calculate it also stores
  // CoefArido, CoefBeta and ModuloHormigon.
  // `pulsado`: from Calculate, where a value out of range is refused aloud.
  void CalculaCMH(bool pulsado = false);

 private:
  void Disena();
  void Form_Load();

  Formulario f_;
  bool con_idioma_;
  int edad_ = 2, endurecimiento_ = 0, arido_ = 6;
  float beta_cc_ = 0, coef_beta_ = 1, coef_arido_ = 1.1f;
  bool elegido_ = false;  // the user changed a choice or pressed Calculate
};

}  // namespace zv
