#include "core/veredicto.h"

#include <algorithm>
#include <cmath>

#include "core/mensajes.h"
#include "core/numeros.h"

namespace zv {

namespace {

// Beyond these the listings print ">100" and Msg(81) rather than a number.
constexpr double kCoefMaximoVisible = 100.0;
constexpr double kRelacionSinFlecha = 10000000.0;

}  // namespace

bool SinFlecha(double flecha, double luz) {
  return flecha == 0.0 || !(luz / std::fabs(flecha) < kRelacionSinFlecha);
}

bool FlechaExcede(double flecha, double luz, double n) {
  return flecha != 0.0 && luz / std::fabs(flecha) < n;
}

bool FlechasExceden(double activa, double instantanea, double diferida, double luz,
                    double n_activa) {
  return FlechaExcede(activa, luz, n_activa) || FlechaExcede(instantanea, luz, kLimiteFlechaConfort) ||
         FlechaExcede(diferida, luz, kLimiteFlechaApariencia);
}

FallosFlecha FallosFlechaVano(double activa, double limite_activa, double frecuente,
                              double casi_permanente, double total, double luz, bool tabiques,
                              int ehe) {
  FallosFlecha f;
  f.activa = std::fabs(activa) > limite_activa;
  f.confort = std::fabs(frecuente) > luz / 350.0;
  f.apariencia = std::fabs(casi_permanente) > luz / 300.0;
  f.total = std::fabs(total) > luz / 250.0;
  f.un_cm = tabiques && std::fabs(activa) > 0.01 && ehe == 1998;
  return f;
}

FallosFlecha FallosFlechaPunta(double activa, double limite_activa, double frecuente,
                               double casi_permanente, double Lr, bool tabiques) {
  FallosFlecha f;
  f.activa = std::fabs(activa) > limite_activa;
  f.confort = std::fabs(frecuente) > Lr / 350.0;
  f.apariencia = std::fabs(casi_permanente) > Lr / 300.0;
  f.un_cm = tabiques && std::fabs(activa) > 0.01;
  return f;
}

std::string TextoCoefSeguridad(const std::optional<double>& coef) {
  return TextoCoefSeguridad(coef, [](double c) { return FormatoDec2(c); });
}

std::string TextoCoefSeguridad(const std::optional<double>& coef, std::string (*formato)(double)) {
  // Unrounded: 100.004 is above 100 though it rounds to 100.
  if (!coef || *coef > kCoefMaximoVisible) return ">100";
  // A coefficient below 1 fails, and its box must not read as a pass:
  // 0.996 shows as 0.99, never rounded up to 1.
  return formato(*coef < 1.0 ? std::min(*coef, 0.99) : *coef);
}

double RelacionFlechaEntera(double relacion) { return std::trunc(relacion); }

std::string TextoRelacionFlecha(const std::optional<double>& relacion) {
  if (!relacion || !(std::fabs(*relacion) < kRelacionSinFlecha)) return Msg(81);
  // A deflection larger than its span has no whole ratio: "1/ 0" would
  // read as no deflection at all.
  if (std::fabs(*relacion) < 1.0) return "1/ <1";
  // A lifted span is compared with its limit by its size, as a deflection:
  // the box's caption says deflection.
  return "1/ " + FormatoLibreUsuario(std::fabs(*relacion));
}

}  // namespace zv
