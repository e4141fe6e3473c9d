#pragma once
// Leftovers of interrupted atomic writes: EscribeArchivoAtomico writes
// ".<name>.zeltmp-XXXXXX" beside its target and renames it; a program killed
// in between leaves that hidden file behind. The marker keeps a user's own
// hidden files (".notas.backup", ".obra.config") out of the cleaner's reach.
#include <chrono>
#include <string>

namespace zv {

// What follows ".<name>" in a temporary name, before the six random characters.
inline constexpr const char* kMarcaTemporal = ".zeltmp-";

// The work's general listing, found in its folder ignoring case.
inline constexpr char kListadoGeneral[] = "listado.rtf";

// Whether a file name is one a work folder keeps: "<title>.~XX" (data files,
// "DATOS.~CE", "DESCR.~CE") or a listing "<title>.lXX" / "<title>.lXX.rtf".
bool EsNombreArchivoObra(const std::string& nombre);
// True for ".<name>.zeltmp-XXXXXX" where <name> is a work file's name, and
// for ".zeltmp-XXXXXX", the short form written for a name too long to mark.
bool EsTemporalDeEscritura(const std::string& nombre);
// Removes the leftovers in carpeta (not below it) older than edad, so that a
// write still going on in another program is never cut short. Other files,
// hidden ones included, are never touched; failures are ignored. Gives how
// many were removed.
int BorraTemporalesHuerfanos(const std::string& carpeta,
                             std::chrono::seconds edad = std::chrono::minutes(10));

}  // namespace zv
