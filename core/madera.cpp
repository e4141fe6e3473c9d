#include "core/madera.h"

#include <array>
#include <cmath>

#include "core/app_error.h"
#include "core/materiales.h"
#include "core/mensajes.h"

namespace zv {

namespace {

// Solid softwood, solid hardwood and homogeneous glued-laminated classes
// (DB SE-M Annex E / EN 338, EN 1194): strengths in N/mm2, moduli in kN/mm2,
// mean density in kg/m3, and the notional charring rate (mm/min) that the
// reduced-section fire method takes (DB SI Annex E: 0.8 softwood, 0.7
// glulam, 0.55 hardwood).
constexpr std::array<ClaseMadera, 24> kClases = {{
    {"C14", 14, 3.0f, 16, 4.7f, 7.0f, 350, 0.8f},
    {"C16", 16, 3.2f, 17, 5.4f, 8.0f, 370, 0.8f},
    {"C18", 18, 3.4f, 18, 6.0f, 9.0f, 380, 0.8f},
    {"C20", 20, 3.6f, 19, 6.4f, 9.5f, 390, 0.8f},
    {"C22", 22, 3.8f, 20, 6.7f, 10.0f, 410, 0.8f},
    {"C24", 24, 4.0f, 21, 7.4f, 11.0f, 420, 0.8f},
    {"C27", 27, 4.0f, 22, 7.7f, 11.5f, 450, 0.8f},
    {"C30", 30, 4.0f, 23, 8.0f, 12.0f, 460, 0.8f},
    {"C35", 35, 4.0f, 25, 8.7f, 13.0f, 480, 0.8f},
    {"C40", 40, 4.0f, 26, 9.4f, 14.0f, 500, 0.8f},
    {"C45", 45, 4.0f, 27, 10.0f, 15.0f, 520, 0.8f},
    {"C50", 50, 4.0f, 29, 10.7f, 16.0f, 550, 0.8f},
    {"D18", 18, 3.4f, 18, 8.0f, 9.5f, 570, 0.55f},
    {"D24", 24, 4.0f, 21, 8.4f, 10.0f, 580, 0.55f},
    {"D30", 30, 4.0f, 23, 9.2f, 11.0f, 640, 0.55f},
    {"D35", 35, 4.0f, 25, 10.1f, 12.0f, 650, 0.55f},
    {"D40", 40, 4.0f, 26, 10.9f, 13.0f, 660, 0.55f},
    {"D50", 50, 4.0f, 29, 11.8f, 14.0f, 750, 0.55f},
    {"D60", 60, 4.5f, 32, 14.3f, 17.0f, 840, 0.55f},
    {"D70", 70, 5.0f, 34, 16.8f, 20.0f, 1080, 0.55f},
    {"GL24h", 24, 2.7f, 24, 9.4f, 11.6f, 380, 0.7f},
    {"GL28h", 28, 3.2f, 26.5f, 10.2f, 12.6f, 410, 0.7f},
    {"GL32h", 32, 3.8f, 29, 11.1f, 13.7f, 430, 0.7f},
    {"GL36h", 36, 4.3f, 31, 11.9f, 14.7f, 450, 0.7f},
}};

// kmod for permanent and medium-term (variable) loads, and the creep factor
// kdef for permanent loads and the one applied to variable loads.
constexpr std::array<std::array<float, 4>, 3> kCoefs = {{
    {0.6f, 0.8f, 0.6f, 0.25f},
    {0.6f, 0.8f, 0.8f, 0.25f},
    {0.5f, 0.65f, 2.0f, 0.75f},
}};

}  // namespace

const ClaseMadera& ClaseResistMadera(int indice) {
  if (indice < 1 || indice > static_cast<int>(kClases.size()))
    AvisoIndiceNoValido(Msg(176), "ClaseResistMadera", Icono::Ninguno);
  return kClases[static_cast<size_t>(indice - 1)];
}

void ClaseResistMadera(int indice, float& fmk, float& fvk, float& fc0k, float& E005, float& E0mean,
                       float& densidad, float& carbonizacion) {
  const ClaseMadera& c = ClaseResistMadera(indice);
  fmk = c.fmk;
  fvk = c.fvk;
  fc0k = c.fc0k;
  E005 = c.E005;
  E0mean = c.E0mean;
  densidad = c.densidad;
  carbonizacion = c.carbonizacion;
}

double TensionCortanteMadera(double V, double b, double h) {
  return 1.5 * V / (kKcrMadera * b * h);
}

double TensionCriticaVuelcoMadera(double b, double h, double lef, double E005) {
  if (!(h > 0) || !(lef > 0)) return 0;
  return 0.78 * b * b * E005 * 1000.0 / (h * lef);
}

double KcritVuelcoMadera(double lambda_rel) {
  if (lambda_rel <= 0.75) return 1.0;
  if (lambda_rel <= 1.4) return 1.56 - 0.75 * lambda_rel;
  return 1.0 / (lambda_rel * lambda_rel);
}

double LongitudVuelcoMadera(CargaVuelcoMadera caso, double l, double h, bool carga_comprimida) {
  double k = 1.0;
  switch (caso) {
    case CargaVuelcoMadera::VanoMomentoConstante: k = 1.0; break;
    case CargaVuelcoMadera::VanoUniforme: k = 0.9; break;
    case CargaVuelcoMadera::VanoPuntualCentro: k = 0.8; break;
    case CargaVuelcoMadera::VoladizoUniforme: k = 0.5; break;
    case CargaVuelcoMadera::VoladizoPuntaExtremo: k = 0.8; break;
  }
  return k * l + (carga_comprimida ? 2.0 * h : 0.0);
}

VuelcoMadera VuelcoRectangularMadera(int indice, double b, double h, double lef) {
  const ClaseMadera& c = ClaseResistMadera(indice);
  VuelcoMadera v;
  v.lef = lef;
  v.tension_critica = TensionCriticaVuelcoMadera(b, h, lef, c.E005);
  // No critical stress (no length): nothing buckles.
  if (!(v.tension_critica > 0)) return v;
  v.esbeltez = std::sqrt(c.fmk / v.tension_critica);
  v.kcrit = KcritVuelcoMadera(v.esbeltez);
  return v;
}

double RigidezMaderaRectangular(int indice, double b, double h) {
  return 1e5 * ClaseResistMadera(indice).E0mean * b * std::pow(h, 3) / 12.0;
}

CoefsMadera CoefMadera(int clase_servicio, const std::string& duracion) {
  const char letra = duracion.empty() ? '\0' : duracion[0];
  int columna;
  if (letra == 'P' || letra == 'p') {
    columna = 0;
  } else if (letra == 'V' || letra == 'v') {
    columna = 1;
  } else {
    AvisoIndiceNoValido(Msg(177), "CoefMadera", Icono::Ninguno);
  }
  if (clase_servicio < 1 || clase_servicio > 3)
    throw AppError(err::Subscript, Msg(1631), "CoefMadera");
  const auto& fila = kCoefs[static_cast<size_t>(clase_servicio - 1)];
  return {fila[static_cast<size_t>(columna)], fila[static_cast<size_t>(columna + 2)]};
}

void CoefMadera(int clase_servicio, const std::string& duracion, float& k1, float& k2) {
  CoefsMadera c = CoefMadera(clase_servicio, duracion);
  k1 = c.k1;
  k2 = c.k2;
}

std::array<CombinacionMadera, 2> CombinacionesMadera(int clase_servicio, double G, double Q) {
  std::array<CombinacionMadera, 2> c;
  const double GQ = G + Q;
  c[0].kmod = CoefMadera(clase_servicio, "V").k1;
  c[1].kmod = CoefMadera(clase_servicio, "P").k1;
  c[1].solo_permanente = true;
  c[1].gamma_Q = 0;
  if (GQ > 0) {
    c[0].gamma = (c[0].gamma_G * G + c[0].gamma_Q * Q) / GQ;
    c[1].gamma = c[1].gamma_G * G / GQ;
  }
  return c;
}

}  // namespace zv
