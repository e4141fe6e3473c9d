#include "building/mapa_zonas.h"

#include <algorithm>
#include <cmath>

#include "core/app_error.h"
#include "core/carpetas.h"
#include "core/ficheros.h"

namespace zv {

namespace {

struct ColorZonaMapa {
  std::uint32_t color;
  int zona;
};
// The twin colours the pickers have always used (red, green, blue).
constexpr std::uint32_t Rgb(unsigned r, unsigned g, unsigned b) { return r | g << 8 | b << 16; }
constexpr ColorZonaMapa kViento[] = {
    {Rgb(254, 231, 29), 0}, {Rgb(26, 203, 3), 1}, {Rgb(29, 119, 255), 2}};
constexpr ColorZonaMapa kNieve[] = {{Rgb(255, 64, 5), 1},   {Rgb(0, 238, 28), 2},
                                    {Rgb(0, 84, 238), 3},   {Rgb(255, 5, 252), 4},
                                    {Rgb(250, 235, 0), 5},  {Rgb(40, 252, 254), 6},
                                    {Rgb(255, 129, 17), 7}};

// Frame of the drawing, thousandths of a degree.
constexpr double kLonMin = -9400, kLonMax = 4400, kLatMin = 35200, kLatMax = 43850;
constexpr double kCanLonMin = -18250, kCanLonMax = -13300, kCanLatMin = 27550, kCanLatMax = 29500;
constexpr double kMargen = 5;
const double kCos = std::cos(40.0 * 3.14159265358979 / 180.0);
const double kCosCan = std::cos(28.5 * 3.14159265358979 / 180.0);

double Escala(int ancho, int alto) {
  return std::min((ancho - 2 * kMargen) / ((kLonMax - kLonMin) * kCos),
                  (alto - 2 * kMargen) / (kLatMax - kLatMin));
}

std::vector<std::string> Campos(const std::string& l, char sep) {
  std::vector<std::string> out;
  std::size_t i = 0;
  for (;;) {
    const std::size_t fin = l.find(sep, i);
    out.push_back(l.substr(i, fin == std::string::npos ? std::string::npos : fin - i));
    if (fin == std::string::npos) return out;
    i = fin + 1;
  }
}

int Entero(const std::string& s) {
  std::size_t usado = 0;
  const int v = std::stoi(s, &usado);
  if (usado != s.size()) throw std::invalid_argument(s);
  return v;
}

}  // namespace

std::vector<ProvinciaMapa> LeeMapaProvincias(const std::string& ruta) {
  const AppError danado(err::TypeMismatch, "Mapa de provincias dañado: " + ruta,
                        "LeeMapaProvincias");
  std::vector<ProvinciaMapa> out;
  for (const std::string& l : LeeLineasCp1252(ruta, 4u << 20)) {
    if (l.empty() || l[0] == '#') continue;
    try {
      if (l.rfind("P;", 0) == 0) {
        const auto campos = Campos(l, ';');
        if (campos.size() != 5) throw danado;
        ProvinciaMapa p;
        p.codigo = campos[1];
        p.nombre = campos[2];
        p.zonaViento = Entero(campos[3]);
        p.zonaNieve = Entero(campos[4]);
        if (p.zonaViento < 0 || p.zonaViento > 3 || p.zonaNieve < 0 || p.zonaNieve > 7)
          throw danado;
        out.push_back(std::move(p));
      } else if ((l.rfind("R;", 0) == 0 || l.rfind("H;", 0) == 0) && !out.empty()) {
        std::vector<std::pair<int, int>> anillo;
        std::size_t i = 2;
        while (i < l.size()) {
          std::size_t fin = l.find(' ', i);
          if (fin == std::string::npos) fin = l.size();
          const std::string par = l.substr(i, fin - i);
          const auto coma = par.find(',');
          if (coma == std::string::npos) throw danado;
          anillo.emplace_back(Entero(par.substr(0, coma)), Entero(par.substr(coma + 1)));
          i = fin + 1;
        }
        if (anillo.size() < 3) throw danado;
        out.back().anillos.push_back(std::move(anillo));
      } else {
        throw danado;
      }
    } catch (const std::logic_error&) {
      throw danado;
    }
  }
  if (out.empty()) throw danado;
  return out;
}

std::string RutaMapaProvincias() { return CarpetaPrograma() + "/MapaProvincias.txt"; }

std::uint32_t ColorZona(TipoMapa t, int zona) {
  if (t == TipoMapa::Viento) {
    for (const auto& c : kViento)
      if (c.zona == zona) return c.color;
  } else {
    for (const auto& c : kNieve)
      if (c.zona == zona) return c.color;
  }
  return kSinZona;
}

int ZonaDeColor(TipoMapa t, std::uint32_t color) {
  if (t == TipoMapa::Viento) {
    for (const auto& c : kViento)
      if (c.color == color) return c.zona;
    return -1;
  }
  for (const auto& c : kNieve)
    if (c.color == color) return c.zona;
  return 0;
}

std::uint32_t ColorProvincia(TipoMapa t, const ProvinciaMapa& p) {
  if (t == TipoMapa::Viento) return p.zonaViento > 0 ? ColorZona(t, p.zonaViento - 1) : kSinZona;
  return p.zonaNieve > 0 ? ColorZona(t, p.zonaNieve) : kSinZona;
}

MarcoMapa RecuadroCanarias(int ancho, int alto) {
  const double s = Escala(ancho, alto);
  MarcoMapa m;
  m.ancho = (kCanLonMax - kCanLonMin) * kCosCan * s + 2 * kMargen;
  m.alto = (kCanLatMax - kCanLatMin) * s + 2 * kMargen;
  m.x = kMargen / 2;
  m.y = alto - m.alto - kMargen / 2;
  return m;
}

PuntoMapa ProyectaMapa(int lon, int lat, int ancho, int alto) {
  const double s = Escala(ancho, alto);
  if (lat < 31000) {  // the Canary Islands, in their inset
    const MarcoMapa m = RecuadroCanarias(ancho, alto);
    return {m.x + kMargen + (lon - kCanLonMin) * kCosCan * s,
            m.y + kMargen + (kCanLatMax - lat) * s};
  }
  const double x0 = (ancho - (kLonMax - kLonMin) * kCos * s) / 2;
  return {x0 + (lon - kLonMin) * kCos * s, kMargen + (kLatMax - lat) * s};
}

}  // namespace zv
