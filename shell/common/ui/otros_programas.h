#pragma once
// Starting the suite's other programs and opening files, folders, web pages
// and mail through the desktop. Programs are started from argument lists,
// never through a shell, so no path or address can change the command.
#include <QUrl>
#include <functional>
#include <string>
#include <vector>

namespace zv {

// A program of the suite beside the running one: <program folder>/<nombre>.
std::string ProgramaHermano(const std::string& nombre);

// Starts programa with args as a child process and returns at once; the
// event loop goes on (the caller hides its window meanwhile). al_terminar
// runs on the UI thread once, when the process has ended for any reason
// (normal exit, crash, killed), or right after the message box Msg(667) /
// Msg(668) when it could not be started; never inside this call.
void EjecutaYEspera(const std::string& programa, const std::vector<std::string>& args,
                    std::function<void()> al_terminar);

// Starts programa with args on its own, not waited for; a failure to start
// shows the same message as EjecutaYEspera and never ends this program.
bool ArrancaSinEsperar(const std::string& programa, const std::vector<std::string>& args = {});

// How addresses and files are opened: QDesktopServices::openUrl unless a
// test installs its own. Returns the previous opener.
using Abridor = std::function<bool(const QUrl&)>;
Abridor FijaAbridor(Abridor abridor);

// A web address (http, https) in the browser, or a file with its associated
// program. A failure shows one box: for a web address the warning Msg(142) /
// Msg(143) titled Msg(34); for a file "Error en la apertura del archivo:"
// and the path, titled "ERROR".
void AbreArchivo(const std::string& destino);

// A document with its associated program; shows nothing. True when opened.
bool AbreDocumento(const std::string& fichero);

// The mail program on a new message to direccion. A failure (or an address
// that is not a plain mail address) shows the warning Msg(157) / Msg(158).
void EnviaCorreo(const std::string& direccion);

// The folder in the file manager (the open work's folder).
void AbreCarpeta(const std::string& carpeta);

// The link of a key of "Enlaces" (e.g. "MenuWeb0", "SplashMail"): the web
// page or the mail message. A key with no address does nothing.
void AbreEnlace(const std::string& clave);

}  // namespace zv
