#include "concrete/ficheros_matricial.h"

#include <filesystem>
#include <system_error>

#include "core/app_error.h"
#include "core/cp1252.h"
#include "core/ficheros.h"
#include "core/items_coma.h"
#include "core/mensajes.h"
#include "core/rutas.h"

namespace zv {

namespace {

// Larger than any file the writers produce for a model the solver accepts
// (3·NN ≤ 32767, NB ≤ 32767, lines of at most 7 numbers of 14 characters):
// anything bigger is not a frame file, and is refused before it is parsed.
constexpr std::size_t kFicheroMatricialMaxBytes = 8u << 20;

template <std::size_t K>
void FicheroMatricialFilas(EscritorItems& w, const std::vector<std::array<float, K>>& tabla) {
  for (const auto& fila : tabla) {
    for (float v : fila) w.Simple(v);
    w.FinLinea();
  }
}

void FicheroMatricialTitulo(EscritorItems& w, std::string_view t) {
  w.Texto(t);
  w.FinLinea();
}

template <std::size_t K>
std::vector<std::array<float, K>> FicheroMatricialLeeFilas(LectorItems& l, int filas) {
  std::vector<std::array<float, K>> tabla(static_cast<std::size_t>(filas));
  for (auto& fila : tabla)
    for (float& v : fila) v = l.Simple();
  return tabla;
}

int FicheroMatricialCuenta(LectorItems& l) {
  const int n = l.Entero();
  if (n < 0) throw AppError(err::Subscript, Msg(1712), kFuenteMatricial);
  return n;
}

std::string FicheroMatricialTexto(const std::string& ruta) {
  // A path that is not a plain file (missing, a folder, a pipe that would
  // block the read) is a missing file.
  if (!ExisteArchivo(ruta))
    throw AppError(err::FileNotFound, "No existe el archivo: " + ruta, kFuenteMatricial);
  return LeeArchivo(ruta, kFicheroMatricialMaxBytes);
}

}  // namespace

std::string NombreResultadosMatricial(std::string_view nombre) {
  std::string r(nombre);
  if (r.size() >= 4) {
    std::string fin = r.substr(r.size() - 4);
    for (char& c : fin) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (fin == ".DAT") {
      r.resize(r.size() - 4);
      return r + ".RES";
    }
  }
  return r + ".RES";
}

std::string TextoModeloMatricial(const ModeloMatricial& m) {
  EscritorItems w;
  FicheroMatricialTitulo(w, "DATOS GENERALES");
  w.Entero(m.NN());
  w.Entero(m.NB());
  w.Entero(m.NM());
  w.FinLinea();
  FicheroMatricialTitulo(w, "PROPIEDADES DE LOS MATERIALES");
  FicheroMatricialFilas(w, m.materiales);
  FicheroMatricialTitulo(w, "CARACTERISTICAS DE LAS BARRAS");
  FicheroMatricialFilas(w, m.barras);
  FicheroMatricialTitulo(w, "COORDENADAS DE LOS NODOS");
  FicheroMatricialFilas(w, m.nudos);
  FicheroMatricialTitulo(w, "COACCIONES EN LOS NODOS");
  FicheroMatricialFilas(w, m.coacciones);
  FicheroMatricialTitulo(w, "CARGAS EN LOS NODOS");
  FicheroMatricialFilas(w, m.cargas_nudos);
  FicheroMatricialTitulo(w, "CARGAS EN LAS BARRAS");
  FicheroMatricialFilas(w, m.cargas_barras);
  return w.Bytes();
}

void EscribeModeloMatricial(const std::string& ruta, const ModeloMatricial& m) {
  EscribeArchivoAtomico(ruta, TextoModeloMatricial(m));
}

ModeloMatricial InterpretaModeloMatricial(std::string_view bytes) {
  LectorItems l(Cp1252AUtf8(bytes));
  ModeloMatricial m;
  l.Texto();
  const int NN = FicheroMatricialCuenta(l);
  const int NB = FicheroMatricialCuenta(l);
  const int NM = FicheroMatricialCuenta(l);
  l.Texto();
  m.materiales = FicheroMatricialLeeFilas<5>(l, NM);
  l.Texto();
  m.barras = FicheroMatricialLeeFilas<3>(l, NB);
  l.Texto();
  m.nudos = FicheroMatricialLeeFilas<2>(l, NN);
  l.Texto();
  m.coacciones = FicheroMatricialLeeFilas<3>(l, NN);
  l.Texto();
  m.cargas_nudos = FicheroMatricialLeeFilas<3>(l, NN);
  l.Texto();
  m.cargas_barras = FicheroMatricialLeeFilas<7>(l, NB);
  return m;
}

ModeloMatricial LeeModeloMatricial(const std::string& ruta) {
  return InterpretaModeloMatricial(FicheroMatricialTexto(ruta));
}

std::string TextoResultadosMatricial(const ModeloMatricial& m, const ResultadosMatricial& r) {
  if (static_cast<int>(r.extremos_rigidos.size()) != m.NB() ||
      static_cast<int>(r.esfuerzos.size()) != m.NB() ||
      static_cast<int>(r.desplazamientos.size()) != m.NN() ||
      static_cast<int>(r.desequilibradas.size()) != m.NN())
    throw AppError(err::Subscript, Msg(1712), kFuenteMatricial);
  EscritorItems w;
  FicheroMatricialTitulo(w, "ANCHO DE BANDA");
  w.Entero(r.ancho_banda);
  w.FinLinea();
  FicheroMatricialTitulo(w, "LONGITUDES DE LOS EXTREMOS RÍGIDOS DE LAS BARRAS");
  FicheroMatricialFilas(w, r.extremos_rigidos);
  FicheroMatricialTitulo(w, "DESPLAZAMIENTOS FINALES DE NUDOS");
  FicheroMatricialFilas(w, r.desplazamientos);
  FicheroMatricialTitulo(w, "ESFUERZOS EN LAS SECCIONES DE BARRAS");
  for (int e = 0; e < m.NB(); ++e) {
    if (!m.BarraActiva(e)) continue;
    w.Texto("ESFUERZOS EN LA BARRA ");
    w.Entero(e + 1);
    w.FinLinea();
    for (const EsfuerzoSeccion& s : r.esfuerzos[e]) {
      for (float v : s) w.Simple(v);
      w.FinLinea();
    }
  }
  FicheroMatricialTitulo(w, "FUERZAS DESEQUILIBRADAS");
  FicheroMatricialFilas(w, r.desequilibradas);
  return w.Bytes();
}

void EscribeResultadosMatricial(const std::string& ruta, const ModeloMatricial& m,
                                const ResultadosMatricial& r) {
  EscribeArchivoAtomico(ruta, TextoResultadosMatricial(m, r));
}

ResultadosMatricial InterpretaResultadosMatricial(std::string_view bytes,
                                                  const ModeloMatricial& m) {
  LectorItems l(Cp1252AUtf8(bytes));
  ResultadosMatricial r;
  l.Texto();
  r.ancho_banda = l.Entero();
  l.Texto();
  r.extremos_rigidos = FicheroMatricialLeeFilas<2>(l, m.NB());
  l.Texto();
  r.desplazamientos = FicheroMatricialLeeFilas<3>(l, m.NN());
  l.Texto();
  r.esfuerzos.assign(static_cast<std::size_t>(m.NB()), {});
  for (int e = 0; e < m.NB(); ++e) {
    if (!m.BarraActiva(e)) continue;
    l.Texto();
    l.Simple();  // the bar number: blocks follow the model's active bars
    for (EsfuerzoSeccion& s : r.esfuerzos[e])
      for (float& v : s) v = l.Simple();
  }
  l.Texto();
  r.desequilibradas = FicheroMatricialLeeFilas<3>(l, m.NN());
  return r;
}

ResultadosMatricial LeeResultadosMatricial(const std::string& ruta, const ModeloMatricial& m) {
  return InterpretaResultadosMatricial(FicheroMatricialTexto(ruta), m);
}

SalidaMatricial Matricial(std::int16_t& ErrorMatricial, const std::string& carpeta) {
  ErrorMatricial = 0;
  const std::string base = AnadeBarraFinal(carpeta) + "Prueba";
  const std::string resultados = NombreResultadosMatricial(base);
  try {
    std::error_code ec;
    std::filesystem::remove(resultados, ec);
    if (ec)
      throw AppError(err::PermissionDenied,
                     "No se puede borrar el archivo: " + resultados + " (" + ec.message() + ")");
    const ModeloMatricial m = LeeModeloMatricial(base + ".DAT");
    ResultadosMatricial r;
    const SalidaMatricial s = CalculaMatricial(m, r);
    if (s != SalidaMatricial::Resuelto) {
      ErrorMatricial = -1;
      return s;
    }
    EscribeResultadosMatricial(resultados, m, r);
    return s;
  } catch (AppError& e) {
    ErrorMatricial = -1;
    e.set_source(kFuenteMatricial);
    throw;
  }
}

}  // namespace zv
