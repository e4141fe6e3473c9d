#pragma once
// Reading and writing whole files. Work files are Windows-1252 with CR LF;
// readers accept CR, LF or CR LF. Every write goes to a temporary file in the
// same folder that replaces the old file only when complete, so a failed
// write (full disk, read-only folder) leaves the old file as it was.
#include <cstddef>
#include <sys/stat.h>
#include <string>
#include <string_view>
#include <vector>

namespace zv {

// The bytes of a file. Raises AppError 53 when it does not exist, 70 when it
// cannot be read, 7 when it is larger than max_bytes.
std::string LeeArchivo(const std::string& ruta, std::size_t max_bytes = 64u << 20);

// Splits text into lines at CR LF, LF or lone CR. A final line break does not
// make an empty last line.
std::vector<std::string> DivideLineas(std::string_view texto);
// The same lines as views into `texto`, into `lineas` (emptied first; kept
// between calls, so that a loop over many files allocates it once).
void DivideLineas(std::string_view texto, std::vector<std::string_view>& lineas);

// Whether texto ends with a whole line: its last byte ends a line, and in a
// text whose first line ends in CR LF the last line does too (a copy cut
// between the CR and the LF is cut). Every writer ends its last line; a
// text without that end was cut short (a full stick, a sync client, a
// crash) and its last value may be part of one. False for empty text.
bool AcabaEnLineaEntera(std::string_view texto);

// The lines of a Windows-1252 file, as UTF-8.
std::vector<std::string> LeeLineasCp1252(const std::string& ruta,
                                         std::size_t max_bytes = 64u << 20);

// Atomic replace of ruta by bytes. Raises AppError (70 or 75) on failure;
// the old file, if any, is untouched then. The new file keeps the old one's
// permission bits and group (ConservaGrupoYModo); a ruta that is a symbolic
// link stays one: its target (DestinoDeEscritura) is replaced, beside it.
void EscribeArchivoAtomico(const std::string& ruta, std::string_view bytes);
// Whether a new file is flushed to the disk before it replaces the old one
// (EscribeArchivoAtomico, CopiaArchivoBytes); on unless turned off. The
// test programs turn it off: they write tens of thousands of throw-away
// files, and waiting for each to reach the disk was most of their run. The
// replace stays atomic either way; only the survival of a power cut rests
// on the flush.
void FijaSincronizaDisco(bool si);
// Where a write of ruta goes: ruta itself when it is no symbolic link, else
// the file its chain of links ends at, which must be an existing regular
// file of ruta's own kind (ClaseDeArchivo): a listing kept as a link to a
// shared listing is written there, but a link inside a work never lets a
// calculation write over another kind of file (a user's text, a work's
// building data) nor create one where a dangling link points. Otherwise
// raises AppError 75 naming the link and its target (a loop: the link).
std::string DestinoDeEscritura(const std::string& ruta);
// The kind of a file by its name, ignoring case: "datos.~ce", "descr.~ce"
// and the general listing by their whole names; an element's data file or
// listing by its suffix (".~hv", ".lhv", ".lhv.rtf"); any other file by its
// extension (".pdf"), or by its whole name when it has none.
std::string ClaseDeArchivo(std::string_view nombre);
// Gives the open new file fd the group and permission bits of the file it
// is to replace (as stat gave them). 0, or the errno value of the group's
// change (EPERM when this user may not give that group); permission bits a
// file system cannot keep do not count as a failure.
int ConservaGrupoYModo(int fd, const struct stat& reemplazado);

// UTF-8 lines as Windows-1252 text, each ended by CR LF.
std::string LineasACp1252(const std::vector<std::string>& lineas);
void EscribeLineasCp1252(const std::string& ruta, const std::vector<std::string>& lineas);

bool ExisteArchivo(const std::string& ruta);
// Copies one regular file's bytes and permission bits to a new file (never
// over an existing one) with a plain read/write loop, so that the system's
// own reason (ENOSPC on a full disk) comes back. Gives 0 or an errno value;
// EINTR once a termination signal has arrived. A failed copy leaves no file.
int CopiaArchivoBytes(const std::string& de, const std::string& a);

// Whether a file exists and is read-only to this user: its owner's write
// permission is off (marked read-only), or the current user (effective user
// and groups) may not write it. No save replaces such a file.
bool EsSoloLectura(const std::string& ruta);   // a regular file
bool ExisteCarpeta(const std::string& ruta);   // a directory

}  // namespace zv
