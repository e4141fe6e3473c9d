#include "shell/obra_provisional.h"

#include <cctype>

#include "core/app_error.h"
#include "core/cp1252.h"
#include "core/ficheros.h"
#include "core/nombres.h"
#include "core/numeros.h"
#include "core/rutas.h"
#include "core/version.h"

namespace zv {

DatosGenerales Datos;
std::int16_t& SistemaUnidades = Datos.SistemaUnidades;
std::string CarpetaObra;
std::int16_t UnidadesDefecto = 0;
float VersionDatos = 0;

DatosGenerales DatosPorDefecto(std::int16_t unidades) {
  DatosGenerales d;
  d.SistemaUnidades = unidades;
  return d;
}

ResultadoArchivo ArchivoObra(std::string_view archivo, std::string_view modo, std::string& texto) {
  std::string nombre(archivo);
  for (char& c : nombre) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  const bool datos = nombre == "DATOS.~CE";
  const char m = modo.empty() ? ' ' : static_cast<char>(std::toupper(static_cast<unsigned char>(modo[0])));
  const auto existente = CarpetaObra.empty() ? std::nullopt : BuscaSinMayusculas(CarpetaObra, nombre);
  ResultadoArchivo r = ResultadoArchivo::Cargado;
  try {
    if (m == 'I') {
      r = existente ? ResultadoArchivo::Cargado : ResultadoArchivo::Ausente;
    } else if (m == 'L') {
      if (!existente) {
        r = ResultadoArchivo::Ausente;
      } else if (datos) {
        const auto lineas = LeeLineasCp1252(*existente, 1u << 20);
        const std::string cab = lineas.empty() ? "" : lineas[0];
        const auto coma = cab.find(',');
        const float v = coma == std::string::npos ? 0.0f
                                                  : static_cast<float>(LeeNumero(std::string_view(cab).substr(coma + 1)));
        VersionDatos = v;
        if (cab.rfind("\"Zelvarin", 0) != 0 || !(v > 3.01f) || !(v <= static_cast<float>(VersionNumero())))
          r = ResultadoArchivo::Rechazado;
        else
          Datos = DatosPorDefecto(UnidadesDefecto);
      } else {
        const auto lineas = LeeLineasCp1252(*existente, 8u << 20);
        texto.clear();
        for (size_t i = 0; i < lineas.size(); ++i) texto += (i ? "\r\n" : "") + lineas[i];
      }
    } else if (m == 'G') {
      std::vector<std::string> lineas = DivideLineas(texto);
      EscribeEnCarpeta(CarpetaObra, nombre, LineasACp1252(lineas));
    } else {
      r = ResultadoArchivo::Fallido;
    }
  } catch (const std::exception&) {
    r = ResultadoArchivo::Fallido;
  }
  if (!existente || r == ResultadoArchivo::Rechazado || r == ResultadoArchivo::Fallido) texto = "No";
  return r;
}

}  // namespace zv
