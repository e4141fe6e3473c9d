#pragma once
// The works administration shared by the new-work, copy and delete windows:
// unique names in a works folder, the files a new work starts with, its
// folder icon, and copying a work folder so that a half copy never shows as
// a work. Plain C++; the windows report through UI().
#include <functional>
#include <optional>
#include <string>

#include "core/nombres.h"

#include "shell/common/obras_comun.h"  // EscribeDescripcionRtf

namespace zv {

// What the works windows need of the main window, given by it when it opens
// one of them (all may be empty in tests that only look at files).
struct VentanaObras {
  std::string carpeta;  // the works folder the main window shows
  // Rebuilds the works list from the folder; no work chosen afterwards.
  std::function<void()> refresca;
  // Selects the work of that name in the works list, which opens it.
  std::function<void(const std::string& nombre)> selecciona;
};

// The next name of the counting: "Obra" -> "Obra_00", "Obra_09" -> "Obra_10",
// "Obra_99" -> "Obra__00".
void SiguienteNombre(std::string& nombre);
// Counts nombre up until no file or folder of carpeta takes it.
void NombreUnico(const std::string& carpeta, std::string& nombre);

// The work's folder: the works folder, "/" unless it ends in one, the name.
std::string RutaObra(const std::string& carpeta_obras, const std::string& nombre);

// The description of a new work: five lines, each a label of the language
// pack followed by what the user typed.
std::string TextoDescripcion(const std::string& proyecto, const std::string& promotor,
                             const std::string& arquitecto, const std::string& situacion,
                             const std::string& descripcion);

// Gives a folder the program's icon for the desktop's file manager: the
// icon copied as ".MiIcono.png" and a ".directory" naming it, both replacing
// earlier ones. Silent: a missing icon or any failure leaves the folder
// without (or with part of) the icon, and the work is no worse for it.
void PonIconoCarpeta(const std::string& carpeta, const std::string& icono) noexcept;

// Copies the regular, non-hidden files of a work (no dot files or
// sub-folders) into a new work nombre of carpeta_obras; a link to a regular
// file is copied as that file's bytes under the link's name, and a link that
// leads to no file (dangling, a loop) stops the copy naming it. The copy is
// built in the hidden folder ".<nombre>.tmp" and renamed only when
// complete; on any failure that folder is removed and the reason is
// returned (Spanish, for the user). nullopt on success.
std::optional<std::string> CopiaCarpetaObra(const std::string& origen,
                                            const std::string& carpeta_obras,
                                            const std::string& nombre);

}  // namespace zv
