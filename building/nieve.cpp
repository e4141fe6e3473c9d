#include "building/nieve.h"

#include <charconv>
#include <cmath>

#include "core/app_error.h"
#include "core/carpetas.h"
#include "core/ficheros.h"
#include "core/mensajes.h"

namespace zv {

namespace {

// Reader of the table's free format: text items end at a comma or a line
// end; numbers are separated by commas, blanks or line ends.
class LectorLibre {
 public:
  explicit LectorLibre(std::string_view t) : t_(t) {}

  bool LeeTexto() {
    SaltaBlancos();
    if (p_ >= t_.size()) return false;
    if (t_[p_] == '"') {
      auto fin = t_.find('"', p_ + 1);
      if (fin == std::string_view::npos) return false;
      p_ = fin + 1;
    }
    while (p_ < t_.size() && t_[p_] != ',' && t_[p_] != '\r' && t_[p_] != '\n') ++p_;
    FinDeItem();
    return true;
  }

  std::optional<float> LeeNumero() {
    SaltaBlancos();
    std::size_t ini = p_;
    while (p_ < t_.size() && !Separador(t_[p_])) ++p_;
    if (p_ == ini) return std::nullopt;
    float v = 0;
    auto [fin, ec] = std::from_chars(t_.data() + ini, t_.data() + p_, v);
    if (ec != std::errc() || fin != t_.data() + p_ || !std::isfinite(v)) return std::nullopt;
    FinDeItem();
    return v;
  }

  bool SoloQuedanBlancos() {
    while (p_ < t_.size() && (Separador(t_[p_]) && t_[p_] != ',')) ++p_;
    return p_ >= t_.size();
  }

 private:
  static bool Separador(char c) {
    return c == ',' || c == ' ' || c == '\t' || c == '\r' || c == '\n';
  }
  void SaltaBlancos() {
    while (p_ < t_.size() && (t_[p_] == ' ' || t_[p_] == '\t')) ++p_;
  }
  // Consumes the item's delimiter: blanks, then one comma or one line end.
  void FinDeItem() {
    SaltaBlancos();
    if (p_ >= t_.size()) return;
    if (t_[p_] == ',') {
      ++p_;
    } else if (t_[p_] == '\r') {
      ++p_;
      if (p_ < t_.size() && t_[p_] == '\n') ++p_;
    } else if (t_[p_] == '\n') {
      ++p_;
    }
    SaltaLineasVacias();
  }
  void SaltaLineasVacias() {
    while (p_ < t_.size() && (t_[p_] == '\r' || t_[p_] == '\n' || t_[p_] == ' ' || t_[p_] == '\t'))
      ++p_;
  }

  std::string_view t_;
  std::size_t p_ = 0;
};

// Upper bounds of the altitude bands 1..13 (m); band 14 has none.
constexpr double kLimitesBanda[kBandasNieve - 1] = {200,  400,  500,  600,  700,  800, 900,
                                                    1000, 1200, 1400, 1600, 1800, 2000};
// The code's table ends at 2200 m; above it the load must come from local
// data (CTE DB SE-AE 3.5.2), so band 14 holds only up to there.
constexpr double kAltitudMaximaTabla = 2200;

}  // namespace

TablaNieve LeeTablaNieve(const std::string& ruta) {
  const std::string bytes = LeeArchivo(ruta, 1u << 16);
  LectorLibre l(bytes);
  const AppError danado(err::TypeMismatch, {}, "LeeTablaNieve");
  if (!l.LeeTexto() || !l.LeeTexto()) throw danado;
  TablaNieve t{};
  for (auto& fila : t)
    for (auto& v : fila) {
      auto x = l.LeeNumero();
      if (!x || *x < 0) throw danado;
      v = *x;
    }
  if (!l.SoloQuedanBlancos()) throw danado;
  return t;
}

std::string RutaTablaNieve() { return CarpetaPrograma() + "/Nieve"; }

int BandaNieve(double altitud) {
  int b = 1;
  for (double lim : kLimitesBanda)
    if (altitud >= lim) ++b;
  return b;
}

ResultadoNieve CalculaNieve(const DatosNieve& d) {
  ResultadoNieve r;
  if (d.zona < 0 || d.zona >= kZonasNieve) {
    r.rechazo.mensaje = 1728;
    r.rechazo.texto = Msg(1728);
    r.rechazo.titulo = Msg(134);
    r.texto = Msg(1303);
    return r;
  }
  const std::string ruta = d.rutaTabla.empty() ? RutaTablaNieve() : d.rutaTabla;
  TablaNieve t;
  try {
    t = LeeTablaNieve(ruta);
  } catch (const AppError&) {
    r.rechazo.mensaje = 1727;
    r.rechazo.texto = Msg(1727) + "\r\n" + ruta;
    r.rechazo.titulo = Msg(134);
    r.rechazo.icono = Icono::Critico;
    r.texto = Msg(1303);
    return r;
  }
  const int banda = BandaNieve(d.altitud);
  const float v = t[static_cast<std::size_t>(banda - 1)][static_cast<std::size_t>(d.zona)];
  if (v == kSinValorNieve || d.altitud > kAltitudMaximaTabla) {
    r.texto = Msg(1303);
    r.aviso.mensaje = 1304;
    r.aviso.texto = Msg(1304);
    r.aviso.titulo = Msg(134);
    return r;
  }
  r.carga = v;
  r.texto = TextoNumeroLocal(v);
  return r;
}

std::vector<std::string> ListaCapitalesNieve() {
  // Capitals and altitudes (m) as the snow map has always listed them;
  // 0 stands for a capital at sea level.
  struct Capital {
    const char* nombre;
    int altitud;
  };
  static const Capital kCapitales[] = {{"Albacete", 690},
                                       {"Alicante", 0},
                                       {"Almería", 0},
                                       {"Avila", 1130},
                                       {"Badajoz", 180},
                                       {"Barcelona", 0},
                                       {"Bilbao", 0},
                                       {"Burgos", 860},
                                       {"Cáceres", 440},
                                       {"Cádiz", 0},
                                       {"Castellón", 0},
                                       {"Ciudad Real", 640},
                                       {"Córdoba", 100},
                                       {"Coruña", 0},
                                       {"Cuenca", 1010},
                                       {"Gerona", 70},
                                       {"Granada", 690},
                                       {"Guadalajara", 680},
                                       {"Huelva", 0},
                                       {"Huesca", 470},
                                       {"Jaén", 570},
                                       {"León", 820},
                                       {"Lérida", 150},
                                       {"Logroño", 380},
                                       {"Lugo", 470},
                                       {"Madrid", 660},
                                       {"Málaga", 0},
                                       {"Murcia", 40},
                                       {"Orense", 130},
                                       {"Oviedo", 230},
                                       {"Palencia", 740},
                                       {"Pamplona.", 450},
                                       {"Palma de Mallorca", 0},
                                       {"Palmas (Las)", 0},
                                       {"Pontevedra", 0},
                                       {"Salamanca", 780},
                                       {"San Sebastián", 0},
                                       {"Santa Cruz de Tenerife", 0},
                                       {"Santander", 0},
                                       {"Segovia", 1000},
                                       {"Sevilla", 10},
                                       {"Soria", 1090},
                                       {"Tarragona", 0},
                                       {"Teruel", 950},
                                       {"Toledo", 550},
                                       {"Valencia", 0},
                                       {"Valladolid", 690},
                                       {"Vitoria", 520},
                                       {"Zamora", 650},
                                       {"Zaragoza", 210}};
  std::vector<std::string> lineas;
  for (const auto& c : kCapitales) {
    std::string l = c.nombre;
    const std::size_t largo = LargoCaracteres(l);
    if (c.altitud == 0) {
      l += std::string(27 - largo, ' ') + "M";
    } else {
      const std::string num = FormatoEntero(c.altitud);
      l += std::string(29 - largo - num.size(), ' ') + num;
    }
    lineas.push_back(std::move(l));
  }
  lineas.emplace_back();
  return lineas;
}

std::string AltitudLineaCapital(const std::string& linea) {
  const std::string cola = UltimosCaracteres(linea, 5);
  if (LeeNumero(std::string_view(cola)) == 0) return "0";
  return cola;
}

}  // namespace zv
