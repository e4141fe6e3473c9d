#pragma once
// The web and mail addresses of the link buttons, from the program folder's
// "Enlaces" file (Windows-1252 lines "key=address"). Keys: "MenuWeb0".."2"
// (main window), "SplashMail", "SplashWeb0".."4" (start-up window),
// "AutorMail1", "AutorMail2", "AutorWeb" (about box). A key that is missing,
// empty or not a safe address of its kind gives "": its button or label is
// then hidden or not a link.
#include <string>
#include <string_view>

namespace zv {

enum class TipoEnlace { Web, Correo };

// Kind by key: keys containing "Mail" are mail addresses.
TipoEnlace TipoDeEnlace(std::string_view clave);

// The address for the key, read from <program folder>/Enlaces on each call.
std::string DireccionEnlace(const std::string& clave);

// Same, from a given file (tests).
std::string DireccionEnlace(const std::string& ruta_enlaces, const std::string& clave);

// A plain mail address: one '@', no blanks, no control characters and none
// of the characters that would add headers or recipients to a mailto link.
bool EsDireccionCorreo(std::string_view s);

}  // namespace zv
