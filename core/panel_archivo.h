#pragma once
// What a window's rich-text pane (a "RichTextBox" control) shows lives in the
// model, so that window logic written without Qt can fill it: the file
// named by its property "FileName", which the pane's view reads and shows as
// RTF (or as Windows-1252 text when it is no RTF), or else the control's
// Text, shown rendered when it is RTF itself ("{\rtf...", as the element
// windows' listing loader puts it there) and as plain text otherwise. A
// later change of the Text shows the new Text. The user's edits come back
// as the document's plain text.
#include <string>

#include "core/formulario.h"

namespace zv {

inline constexpr char kArchivoPanel[] = "FileName";

// Makes the pane show the file at ruta. Asked again with the same path it
// reads the file again (a calculation has just rewritten the listing).
void CargaArchivoEnPanel(Control& panel, const std::string& ruta);

// Makes the pane show a plain text in place of any file (fires Change when
// the text differs, as a classic rich-text box does).
void MuestraTextoEnPanel(Control& panel, const std::string& texto);

// The file the pane shows; "" when it shows its Text.
const std::string& ArchivoEnPanel(const Control& panel);

}  // namespace zv
