#pragma once
// What makes the running program Talmor, the section checker: its identity
// (version 1.05, settings "RADIRO1", the section checker's element-file
// conventions), its folders (the sub-folder "TALMOR" of the suite's program
// folder and of the per-user data folder), its message table from the fixed
// file "Español.txt", its 59-row element-type table and its work folder.
#include <optional>
#include <string>

namespace zv {

inline constexpr const char* AjustesTalmor = "RADIRO1";
inline constexpr int VersionMayorTalmor = 1;
inline constexpr int VersionMenorTalmor = 5;
inline constexpr int VersionRevisionTalmor = 0;
// Sub-folder of the suite's program folder and of its per-user folder.
inline constexpr const char* SubcarpetaTalmor = "TALMOR";
inline constexpr const char* NombreCarpetaCalculos = "TALMOR 1 calculos";
inline constexpr int NumTiposTalmor = 59;

// Declares the running program Talmor (FijaPrograma) and moves the program
// and per-user folders to their "TALMOR" sub-folders. Once, at start.
void IniciaTalmor();

// CargaMensajes of Talmor: Msg(1), Msg(2), ... from "<program folder>/
// Español.txt", whatever the language setting; the table is emptied first
// so a missing file leaves every text empty. Lines past MsgMax are ignored.
// False, and the table empty, when the file exists but cannot be a text
// file (unreadable, or holding NUL bytes).
bool CargaMensajesTalmor();
// The path it reads.
std::string RutaMensajesTalmor();

// RellenaTiposExt of Talmor: 59 rows, its seven section checks at rows 4
// to 10 with fixed names, the others as the main program's but for the
// existing solid slab (no "EL") and with "HI" (FRMVIGHORM2) after "HJ".
void RellenaTiposExtTalmor();

// The work folder: documents & "/" (when missing) & "TALMOR 1 calculos".
// An empty documents folder is the home folder.
std::string CarpetaCalculos(const std::string& documentos, const std::string& home);

// GuardaDat: fixes CarpetaDocumentos, DirectorioActual and CarpetaObra and
// creates the work folder (one level) when missing. When it cannot be made
// (no documents folder, a file of that name, no permission), the returned
// text says so; it is also kept for ErrorCarpetaCalculos.
std::optional<std::string> GuardaDat();
// The refusal GuardaDat left ("" when the work folder exists).
const std::string& ErrorCarpetaCalculos();

}  // namespace zv
