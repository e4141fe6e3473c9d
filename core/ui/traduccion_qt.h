#pragma once
// Qt's own texts (the standard buttons of message boxes, the file dialogs)
// in the language the user chose, from the translations Qt ships
// (qtbase_<code>.qm in Qt's translations folder). The programs call
// InstalaTraduccionesQt once after creating their QApplication and again
// after a language change.
#include <string>

namespace zv {

// The Qt language code of a language pack's name ("Español" -> "es");
// a pack Qt has no name for keeps the suite's own language, Spanish.
std::string CodigoQtDeIdioma(const std::string& lenguaje);

// Loads Qt's translation for the language pack `lenguaje` (by default the
// chosen one, LenguajeActual()), replacing the one loaded before. False when
// Qt's translation for that language is not installed: the dialogs then stay
// in Qt's built-in English.
bool InstalaTraduccionesQt(const std::string& lenguaje);
bool InstalaTraduccionesQt();

}  // namespace zv
