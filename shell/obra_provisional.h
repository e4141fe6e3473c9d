#pragma once
// The part of the work-files interface the shell uses (same names and
// meaning), with a minimal reader: it gives way to core/archivo_obra.h.
#include <cstdint>
#include <string>
#include <string_view>

namespace zv {

enum class ResultadoArchivo { Ausente, Cargado, Rechazado, Fallido };

struct DatosGenerales {
  std::int16_t SistemaUnidades = 0;
};
DatosGenerales DatosPorDefecto(std::int16_t unidades);

extern DatosGenerales Datos;
extern std::int16_t& SistemaUnidades;
extern std::string CarpetaObra;
extern std::int16_t UnidadesDefecto;
extern float VersionDatos;

// "DATOS.~CE" or "DESCR.~CE" of CarpetaObra, modes I (exists?), L (load),
// G (save texto); texto is "No" when the file is missing or failed.
ResultadoArchivo ArchivoObra(std::string_view archivo, std::string_view modo, std::string& texto);

}  // namespace zv
