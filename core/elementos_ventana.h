#pragma once
// How every element window lists, loads, saves and deletes its elements.
// For window W with type suffix S (ExtDeForm) and title T, in the open work:
//   data file  T.~S   (the element data file of W's inputs)
//   listing    T.lS   (written by the calculation)
//   picture    T.~S.bmp, or what the image converter makes of it
// An element exists for the user when its listing exists. W must have the
// controls txtTitulo, List1 and RichTextBox1. Names on disk are matched
// without regard to case. The section checker (ProgramaActual().secciones)
// names its listings T.lS.rtf, lists its data files and takes no picture.
#include <functional>
#include <optional>
#include <string>

#include "core/formulario.h"

namespace zv {

// The window capture, installed by the capture code; until then it does
// nothing. Called with the data file's path (the picture is that path plus
// ".bmp") and the window.
using FuncionCaptura = std::function<void(const std::string& ruta, Formulario& w)>;
FuncionCaptura InstalaSaveImage(FuncionCaptura f);
void SaveImage(const std::string& ruta, Formulario& w);

// The listing's file name of title titulo of suffix sufijo ("T.lS" or "T.lS.rtf").
std::string NombreListado(const std::string& titulo, const std::string& sufijo);
// The extension whose files List1 shows ("lS", or "~S" in the section checker).
std::string ExtensionLista(const std::string& sufijo);

// Fills lista with the names (without ".<sufijo>") of the files of carpeta
// matching *.<sufijo>, case ignored, sorted; selects the first item equal to
// titulo (exact), which fires the list's Click. Without titulo, or when none
// matches, nothing is selected.
void RellenaLista(const std::string& carpeta, const std::string& sufijo, Control& lista,
                  const std::optional<std::string>& titulo = std::nullopt);

// Loads element titulo into w: its data file into the controls and its
// listing into the pane. When there is no data file titulo becomes "" and
// nothing is loaded. False when nothing was loaded: no data file, or one the
// loader refused (it has said why; the window stays as it was, its listing
// pane too). avisa: as FormLeeFile2's.
bool CargaElemento(Formulario& w, std::string& titulo, bool avisa = true);
// Puts the listing of titulo into RichTextBox1 (its text and, as property
// "FileName", its path). A missing or unreadable listing leaves the pane
// empty.
void CargaListado(Formulario& w, const std::string& titulo);

// Saves w's inputs under the title in txtTitulo, then takes the window
// picture when the preference "CapturaPantallas" is "Si" (the section
// checker neither reads the preference nor takes a picture). A title that
// cannot be a file name is refused with a message (false). A failed write
// asks Retry/Cancel; on Cancel it is false and the previous file untouched.
bool GrabaElemento(Formulario& w);

// After the user confirms, sends the listing and the data file of titulo to
// the trash (never the picture) and refills List1. A missing listing, or a
// trash that fails, is reported and the element stays listed.
void BorraElemento(Formulario& w, const std::string& titulo);

}  // namespace zv
