#pragma once
// The element data file: the inputs of one computed element, one group of
// TAB-separated lines per input control, keyed by the control's name, so a
// file still loads after controls were added to or removed from a window.
//
//   Zelvarin 4<TAB>4.03
//   txtTitulo [TextBox]<TAB>.Text<TAB>Viga 1
//   TxtQ(3) [TextBox]<TAB>.Text<TAB>2.5
//   UCArCer(0) [UCNumDiamSep]<TAB>.NumBarras<TAB>2
//   <TAB>.Diametro<TAB>8
//
// Windows-1252, CR LF. Also the older positional comma-separated pair, kept
// for the masonry characteristics file.
#include <functional>
#include <string>
#include <vector>

#include "core/formulario.h"

namespace zv {

// The version read from the first line of the last element data file read,
// set before it is checked (windows that convert older files look at it).
extern float VersionFichElem;

// The control's index in its control array as text, "-1" when it is not a
// member of one.
std::string IndiceControl(const Control& c);

// Writes the window's element data file at ruta (an existing file whose name
// differs only in case is replaced in place), atomically. Raises AppError
// when it cannot be written; the previous file is then untouched.
void FormGrabaFile2(const Formulario& f, const std::string& ruta);
// The bytes FormGrabaFile2 writes (Windows-1252, CR LF).
std::string BytesFormFile2(const Formulario& f);

// Applies the file at ruta to the window's controls in file order; every
// value fires the control's handlers as a user's change would (callers set
// Cargando). A file of another program or of a newer version, or one cut
// off inside its last line (AcabaEnLineaEntera), is refused with Msg(1355)
// and nothing is applied. Lines naming controls the window does not
// have are skipped; members that do not exist and values a control refuses
// are skipped too and named in one warning afterwards. A missing,
// unreadable or oversized file is reported and nothing is applied. True when
// the file was applied. avisa false keeps that warning back (a load pass
// that another pass of the same file follows: the user is told once).
bool FormLeeFile2(Formulario& f, const std::string& ruta, bool avisa = true);

// The property the loader sets to "1" on a list it left with no choice (a
// stored index beyond the list, or no number, or -1 where the window shows
// a choice); the window's own "none" (a list it shows without a choice) is
// not marked. Cleared when a file gives the list a choice.
inline constexpr const char* kSinEleccion = "SinEleccion";

// The property of a check box or a text box that files written before it
// existed lack: the value (the text) such a file stands for. The loader gives it to the box before
// it applies a file, so a file with no line for the box leaves it there
// and a window tells an older file's meaning from a newer one's.
inline constexpr const char* kValorSinLinea = "ValorSinLinea";

// The property of a text box that files written before it existed lack,
// where one older box stood for it and its new siblings: the name of that
// box. A file with no line for it leaves it at the text the file gave that
// box (or the window's own, where the file has neither).
inline constexpr const char* kCopiaSinLinea = "CopiaSinLinea";

// Lines the loader adds to its one warning after applying a file: values a
// control took otherwise than stored (a picker snapping a damaged size to
// its catalogue). Installed by the pickers; asked once before applying, to
// forget older ones, and once after.
using AvisosTrasCarga = std::function<std::vector<std::string>(Formulario&)>;
AvisosTrasCarga InstalaAvisosTrasCarga(AvisosTrasCarga f);

// The older pair: one comma-separated line per input control in the
// window's control order, names checked on reading. The whole file is read
// and checked before anything is applied; a file of another window or a
// short one is reported and nothing changes.
void FormGrabaFile(const Formulario& f, const std::string& ruta);
bool FormLeeFile(Formulario& f, const std::string& ruta);

// Writes bytes to ruta under the spelling an existing file of that name has
// (case ignored), atomically. Returns the path written.
std::string EscribeSinMayusculas(const std::string& ruta, std::string_view bytes);
// The existing file that ruta names, case ignored, or "".
std::string BuscaRutaSinMayusculas(const std::string& ruta);

}  // namespace zv
