/*
 * Reads and writes the joist catalogue as text converted from CP1252 and split into lines. Reads
 * use the per-user copy once it exists and the program folder's file otherwise. CamposDeLinea
 * picks one line and splits its first thirteen blank-separated fields, and LeeVigueta applies it
 * to the file in use. LineaVigueta formats one joist with fixed column templates. GuardaVigueta
 * replaces every line of that name in the file being read and writes the whole result to the
 * per-user path, so the first save creates the copy from the shipped lines.
 */
#include "concrete/catalogo_viguetas.h"

#include <cmath>
#include <exception>
#include <filesystem>
#include <string_view>
#include <vector>

#include "core/app_error.h"
#include "core/carpetas.h"
#include "core/cp1252.h"
#include "core/ficheros.h"
#include "core/numeros.h"
#include "core/rutas.h"

namespace zv::forjado {

namespace {

// The columns of fields 2 to 13; the whole-number ones have no point.
constexpr const char* kVigPlantillas[12] = {"#########", "###.##",  "####.##", "######",
                                            "######",    "####.##", "####.##", "####.##",
                                            "####.##",   "####.##", "####.##", "#####.##"};
constexpr std::size_t kVigNombre = 7;

std::vector<std::string> VigLineas(const std::string& ruta) {
  return DivideLineas(Cp1252AUtf8(LeeArchivo(ruta)));
}

}  // namespace

std::string RutaViguetasPrograma() { return AnadeBarraFinal(CarpetaPrograma()) + "Viguetas"; }
std::string RutaViguetasUsuario() { return AnadeBarraFinal(CarpetaDatosUsuario()) + "Viguetas"; }
std::string RutaLecturaViguetas() {
  const std::string usuario = RutaViguetasUsuario();
  // The per-user copy counts only when a per-user folder is set and the file exists in it; an
  // empty folder name never reaches ExisteArchivo's result.
  return !CarpetaDatosUsuario().empty() && ExisteArchivo(usuario) ? usuario
                                                                  : RutaViguetasPrograma();
}

std::optional<CamposVigueta> CamposDeLinea(const std::string& texto, int n) {
  const std::vector<std::string> lineas = DivideLineas(texto);
  if (lineas.empty()) return std::nullopt;
  // Clamps the entry: n below 1 takes the first line, n past the end the last; with 3 lines, n 5
  // gives min(5, 3) - 1 = index 2.
  const std::size_t k = n < 1 ? 0 : std::min<std::size_t>(static_cast<std::size_t>(n), lineas.size()) - 1;
  CamposVigueta c;
  for (int i = 0; i < kCamposVigueta; ++i) c[static_cast<std::size_t>(i)] = ExtraeCampo(i + 1, lineas[k], ' ');
  return c;
}

std::optional<CamposVigueta> LeeVigueta(int n) {
  try {
    return CamposDeLinea(Cp1252AUtf8(LeeArchivo(RutaLecturaViguetas())), n);
  } catch (const AppError&) {
    return std::nullopt;
  }
}

std::string LineaVigueta(const std::string& nombre, const std::array<double, 12>& valores) {
  // The name is cut to 7 characters and padded with blanks, so "NOMBRELARGO" becomes "NOMBREL" and
  // "V1" takes 5 trailing blanks.
  std::string n = nombre.substr(0, std::min(nombre.size(), kVigNombre));
  n.resize(kVigNombre, ' ');
  std::string linea = "    " + n;
  for (std::size_t i = 0; i < valores.size(); ++i) {
    const std::string plantilla = kVigPlantillas[i];
    std::string campo = PrintUsing(plantilla, {std::fabs(valores[i])});
    // A whole number that rounds to 0 prints nothing: the line would lose a
    // field when it is read back.
    if (campo.find_first_not_of(' ') == std::string::npos) campo.back() = '0';
    linea += ' ' + campo;
  }
  return linea;
}

GuardadoVigueta GuardaVigueta(const std::string& nombre, const std::string& linea,
                              std::string* motivo) {
  const std::string destino = RutaViguetasUsuario();
  try {
    const std::string origen = RutaLecturaViguetas();
    // No catalogue: no line carries the name.
    if (!ExisteArchivo(origen)) return GuardadoVigueta::SinCoincidencia;
    std::vector<std::string> lineas = VigLineas(origen);
    bool cambia = false;
    // Matching is on the first field exactly, case included, and every matching line is replaced,
    // not just the first.
    for (std::string& l : lineas)
      if (ExtraeCampo(1, l, ' ') == nombre) {
        l = linea;
        cambia = true;
      }
    if (!cambia) return GuardadoVigueta::SinCoincidencia;
    // Thrown inside the try, so a missing per-user folder comes back as Fallo with its text in
    // motivo; nothing has been written at this point.
    if (CarpetaDatosUsuario().empty()) throw AppError(err::PathNotFound, destino, "GuardaVigueta");
    std::filesystem::create_directories(CarpetaDatosUsuario());
    EscribeArchivoAtomico(destino, LineasACp1252(lineas));
    return GuardadoVigueta::Guardado;
  } catch (const std::exception& e) {
    if (motivo) *motivo = e.what();
    return GuardadoVigueta::Fallo;
  }
}

}  // namespace zv::forjado
