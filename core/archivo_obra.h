#pragma once
// The two files a work keeps of its own: the building data "DATOS.~CE" and
// the description "DESCR.~CE" (its presence makes a folder a work). Names
// are matched without regard to case, so works copied from Windows are read
// and rewritten under the spelling they have.
#include <string>
#include <string_view>

#include "core/datos_generales.h"

namespace zv {

inline constexpr int ErrorCabeceraDatos = 1003;  // header or version refused

// What ArchivoObra found, beside the classic "No" in its text.
enum class ResultadoArchivo {
  Ausente,    // the file does not exist (mode I or L)
  Cargado,    // it exists (I), was read (L) or was written (G)
  Rechazado,  // not a building-data file of a version this program reads
  Fallido,    // damaged, unreadable, or the write failed
};

// The building-data file of a record, as Windows-1252 bytes with CR LF
// (34 + 3 Nplan + 2 Nsot lines). AppError 6 for a value that is not finite,
// 9 for floor or basement counts outside 0..19 / 0..5.
std::string EscribeDatosGenerales(const DatosGenerales& d);
// Reads a building-data file into a record started from the defaults, so
// entries the file does not hold (floors beyond Nplan, basements beyond
// Nsot, their storey heights and wind pressures) take their defaults.
// version receives the version of the first line before it is checked.
// AppError 1003 when the header or version is refused; any other AppError
// for a damaged file. Nothing global changes.
DatosGenerales LeeDatosGenerales(std::string_view bytes, float& version);

// The description file's text: lines joined by CR LF, no final line end.
std::string LeeDescripcion(std::string_view bytes);
std::string EscribeDescripcion(std::string_view texto);

// The operation on a work file. archivo is "DATOS.~CE" or "DESCR.~CE" in any
// case; only the first letter of modo counts, in either case:
//  I  is it there? (nothing is opened);
//  L  loads: the description into texto, or the building data into Datos
//     and VersionDatos (Datos changes only when the whole file was read);
//  G  saves: texto as the description, or Datos, atomically; a failed write
//     leaves the previous file.
// texto is "No" on return when the file did not exist at entry or the
// operation failed. A refused or damaged file is reported to the user here
// (and left untouched); the outcome tells the caller what happened.
ResultadoArchivo ArchivoObra(std::string_view archivo, std::string_view modo, std::string& texto);

}  // namespace zv
