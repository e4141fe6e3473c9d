#pragma once
// Moving works into the works folder, and the works folder itself as Vezari
// hands it back to the main program ("Zelvarin4"/"Obra"/"Directorio").
//
// A work is moved by renaming it when source and target share a file
// system. Across file systems it is copied under a hidden temporary name in
// the works folder, the copy is compared with the source, renamed to its
// final name, and only then is the source removed; any failure removes the
// partial copy and leaves the source as it was, so a work is never half
// moved or lost. Once the copy stands under its final name it is kept
// whatever happens to the old place: it may already hold new saves.
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "works_finder/carpetas_usuario.h"
#include "works_finder/textos_vezari.h"

namespace zv {

namespace resultado {
inline constexpr int Movida = 0;
inline constexpr int NoExiste = 10001;
inline constexpr int CarpetaEstandar = 10002;
inline constexpr int RutaVacia = 10003;
inline constexpr int DestinoDentro = 10004;
inline constexpr int NoMarcada = 10005;
inline constexpr int OtroNombre = 10006;
// Copied across file systems, but something was saved into the work during
// the copy: the copy stands in the works folder and the old place keeps all
// that changed (everything, when the change was seen before any removal).
inline constexpr int OrigenCambiado = 10007;
// Moved across file systems; files saved into the work while its old place
// was being emptied stayed there, and only those (named in the line).
inline constexpr int MovidaEnParte = 10008;
// Copied across file systems and in place, but emptying the old place
// stopped (motivo: the errno): the copy is kept, and what had gone from the
// old place is put back from it (quedan names what the old place holds
// when that could not be done whole).
inline constexpr int CopiadaNoMovida = 10009;
}  // namespace resultado
// Any other code is the system error (errno) that stopped the move.

// The file operations of a move, replaceable so that tests can make a rename
// cross file systems or a copy fail. Each returns 0 or an errno value.
struct OperacionesDisco {
  // Must not replace an existing target.
  std::function<int(const std::string& de, const std::string& a)> renombra;
  // Copies one regular file's bytes and permission bits to a new file.
  std::function<int(const std::string& de, const std::string& a)> copia_archivo;
  // Removes one file or link (carpeta false) or one empty folder (true).
  std::function<int(const std::string& ruta, bool carpeta)> borra;
  // Whether the user may add and remove entries in the folder.
  std::function<bool(const std::string& carpeta)> puede_escribir;
};
OperacionesDisco OperacionesReales();

// Removes from carpeta the temporary folders of moves that were cut off
// (".zelmov.XXXXXX", and the ".<name>.moviendo.XXXXXX" of earlier versions)
// older than edad and not locked (a move in progress holds its folder
// locked). Gives how many went.
int BorraRestosDeMovimiento(const std::string& carpeta,
                            std::chrono::seconds edad = std::chrono::minutes(5));

// Moves the folder origen to destino (which must not exist): 0, NoExiste,
// OrigenCambiado, MovidaEnParte, CopiadaNoMovida or an errno value. With
// MovidaEnParte, and with CopiadaNoMovida when the old place could not be
// filled in again, quedan (when given) gets the files at origen, relative to
// it; with CopiadaNoMovida, motivo (when given) the errno that stopped the
// removal.
int MueveCarpeta(const std::string& origen, const std::string& destino,
                 const OperacionesDisco& ops = OperacionesReales(),
                 std::vector<std::string>* quedan = nullptr, int* motivo = nullptr);

struct ResultadoMovimiento {
  int codigo = 0;
  // Where the work went (codes 0, OtroNombre, OrigenCambiado, MovidaEnParte,
  // CopiadaNoMovida).
  std::string destino;
  // MovidaEnParte: the files that stayed, relative to the work;
  // CopiadaNoMovida: what the old place holds when it is not whole.
  std::vector<std::string> quedan;
  int motivo = 0;  // CopiadaNoMovida: the errno that stopped the removal
};

// One listed work: the checks in the order of the result codes, the "x"
// suffix while a folder or file of the name lies in the works folder, then
// the move. carpeta_obras must be an absolute existing folder.
ResultadoMovimiento MueveObra(const std::string& obra, bool marcada,
                              const std::string& carpeta_obras,
                              const std::vector<std::string>& estandar,
                              const OperacionesDisco& ops = OperacionesReales());

// The result line of a work: Msg(7..14, 23) of the code, two blanks, the
// path; a work moved under a changed name also shows that name, a failure
// the system's reason. A work copied while it changed (23), a work moved
// but for the files saved into it meanwhile (main-pack Msg 2058) and a work
// copied whose old place could not be emptied (2301) end in "... está en":
// the new place follows them, then the old one after its own label
// (main-pack 2170, 2171), then the files left there (2059, 2302) and, for
// 2301, the system's reason (motivo).
std::string LineaResultado(int codigo, const std::string& obra, const MensajesVezari& msg,
                           const std::string& destino = {},
                           const std::vector<std::string>& quedan = {}, int motivo = 0);

// "<documents>/<main Msg(1292)> Zelvarin 4", the main program's default.
std::string CarpetaObrasPorDefecto(const CarpetasUsuario& carpetas, const std::string& msg1292);
// The stored Directorio when it is an absolute existing folder, else the default.
std::string LeeDirectorioObras(const CarpetasUsuario& carpetas, const std::string& msg1292);
// Stores Directorio only for an absolute existing folder; false otherwise
// (the previous value then stays).
bool GuardaDirectorioObras(const std::string& carpeta);
// Whether a typed works folder can be used at all (absolute, not empty).
bool DirectorioAceptable(const std::string& carpeta);

}  // namespace zv
