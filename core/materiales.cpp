#include "core/materiales.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/mensajes.h"
#include "core/numeros.h"
#include "core/validacion.h"

namespace zv {

namespace {

constexpr double kPi = 3.14159265358979;

constexpr std::array<int, kGradosHormigon> kFck = {1000, 1500, 2000, 2500, 3000,
                                                   3500, 4000, 4500, 5000};
constexpr std::array<int, 2> kFyk = {40000, 50000};

// fy up to 16 mm and what it loses over 16 up to 40 and over 40 up to
// 63 mm (t/m2).
struct AceroEstructural {
  const char* nombre;
  float fy;
  float menos40, menos63;
};
constexpr std::array<AceroEstructural, 7> kAceros = {{{"A37", 24000, 1000, 2000},
                                                      {"A42", 26000, 1000, 2000},
                                                      {"A52", 36000, 1000, 2000},
                                                      {"S 235", 23500, 1000, 2000},
                                                      {"S 275", 27500, 1000, 2000},
                                                      {"S 355", 35500, 1000, 2000},
                                                      {"S 450", 45000, 2000, 4000}}};

// Whole number as a 16-bit count: nearest, a half to the even neighbour.
double Entero16(double v, const char* fuente) {
  double e = std::nearbyint(v);  // default rounding mode: to nearest even
  if (e > 32767.0 || e < -32768.0) throw AppError(err::Overflow, {}, fuente);
  return e;
}

}  // namespace

void AvisoIndiceNoValido(const std::string& texto, const std::string& fuente, Icono icono) {
  UI().MsgBox(texto, Botones::Ok, icono, Msg(165));
  throw AppError(err::Subscript, texto, fuente);
}

int FckHormigon(int indice) {
  if (indice < 0 || indice >= static_cast<int>(kFck.size()))
    AvisoIndiceNoValido(Msg(166), "FckHormigon");
  return kFck[static_cast<size_t>(indice)];
}

int FykAcero(int indice) {
  if (indice < 0 || indice >= static_cast<int>(kFyk.size()))
    AvisoIndiceNoValido(Msg(167), "FykAcero");
  return kFyk[static_cast<size_t>(indice)];
}

static const AceroEstructural& Acero(int indice, const char* fuente) {
  if (indice < 0 || indice >= static_cast<int>(kAceros.size()))
    throw AppError(err::Subscript, Msg(1630), fuente);
  return kAceros[static_cast<size_t>(indice)];
}

bool EsB400S(double fyk) { return fyk == kFyk[0]; }
bool AceroMedidoB400S(double fyk) { return fyk < 42000.0; }

float FyAceroEstructural(int indice) { return Acero(indice, "FyAceroEstructural").fy; }

std::optional<float> FyAceroEspesor(int indice, double t_mm) {
  const AceroEstructural& a = Acero(indice, "FyAceroEspesor");
  // A flange read from centimetres (1.6 cm x 10) must land on its band's
  // edge, not a hair past it.
  constexpr double kHolgura = 1e-6;
  if (!(t_mm <= 63.0 + kHolgura)) return std::nullopt;
  if (t_mm <= 16.0 + kHolgura) return a.fy;
  if (t_mm <= 40.0 + kHolgura) return a.fy - a.menos40;
  return a.fy - a.menos63;
}

std::string NombreAcero(int indice) { return Acero(indice, "NombreAcero").nombre; }

double TensionPerfilCortada(double sigma) {
  return sigma > 0.05 ? std::trunc(sigma * 100.0) / 100.0 : sigma;
}

Mayoracion CoefMayoracion(int nivel) {
  switch (nivel) {
    case 0:
      return {1.6f, 1.8f};
    case 1:
      return {1.5f, 1.6f};
    case 2:
      return {1.35f, 1.5f};
    default:
      AvisoIndiceNoValido(Msg(164), "CoefMayoracion");
  }
}

void CoefMayoracion(int nivel, float& gammaG, float& gammaQ) {
  Mayoracion m = CoefMayoracion(nivel);
  gammaG = m.gammaG;
  gammaQ = m.gammaQ;
}

ResistenciasCalculo ResistenciasDeCalculo(double fck, double fyk, int nivel) {
  if (nivel == 0)
    return {static_cast<float>(std::min(1000.0, fck / 1.5)), static_cast<float>(0.75 * fyk / 1.15)};
  return {static_cast<float>(fck / 1.5), static_cast<float>(fyk / 1.15)};
}

std::string NombreControl(int nivel) {
  switch (nivel) {
    case 0:
      return Msg(168);
    case 1:
      return Msg(169);
    case 2:
      return Msg(170);
    default:
      throw AppError(err::Subscript, Msg(164), "NombreControl");
  }
}

double AreaBarras(double n, double diametro_mm, float factor) {
  const char* fuente = "AreaBarras";
  ExigeNoNegativo(n, fuente);
  ExigeNoNegativo(diametro_mm, fuente);
  double r = diametro_mm / 2000.0;
  return Finite(r * r * (n * kPi) * factor, fuente);
}

double AreaBarrasMetro(double diametro_mm, double separacion_cm, float factor) {
  const std::string fuente = "AreaBarrasMetro";
  ExigeNoNegativo(diametro_mm, fuente);
  if (!(separacion_cm > 0.0)) throw AppError(err::DivisionByZero, {}, fuente);
  double r = diametro_mm / 2000.0;
  return Finite(r * r * (Divide(100.0, separacion_cm, fuente) * kPi) * factor, fuente.c_str());
}

double AreaBarras(const std::string& num_barras, const std::string& diametro, float factor) {
  return AreaBarras(Entero16(LeeNumero(num_barras), "AreaBarras"),
                    Entero16(LeeNumero(diametro), "AreaBarras"), factor);
}

double AreaBarrasMetro(const std::string& diametro, const std::string& separacion, float factor) {
  return AreaBarrasMetro(LeeNumero(diametro), LeeNumero(separacion), factor);
}

}  // namespace zv
