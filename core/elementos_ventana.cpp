#include "core/elementos_ventana.h"

#include <utility>
#include <vector>

#include "core/ajustes.h"
#include "core/app_error.h"
#include "core/cp1252.h"
#include "core/datos_generales.h"
#include "core/fichero_elemento.h"
#include "core/ficheros.h"
#include "core/graba_con_aviso.h"
#include "core/interaccion.h"
#include "core/mensajes.h"
#include "core/nombres.h"
#include "core/papelera_obra.h"
#include "core/rutas.h"
#include "core/tipos_elemento.h"
#include "core/version.h"

namespace zv {

namespace {

FuncionCaptura& Captura() {
  static FuncionCaptura f;
  return f;
}

// Far above any listing a calculation writes; a larger file is not shown.
constexpr std::size_t MaxBytesListado = 64u << 20;

std::string RutaElemento(const std::string& titulo, const std::string& marca,
                         const std::string& s) {
  return AnadeBarraFinal(CarpetaObra) + titulo + marca + s;
}

// The file of the work with that name (case ignored), or "" when there is
// none or the title could not be a file name at all.
std::string BuscaEnObra(const std::string& nombre) {
  if (CarpetaObra.empty() || nombre.find('/') != std::string::npos) return {};
  const auto r = BuscaSinMayusculas(CarpetaObra, nombre);
  return r ? *r : std::string();
}

// The listing of the element titled so, of the type with that suffix.
std::string ListadoEnObra(const std::string& titulo, const std::string& s) {
  if (CarpetaObra.empty() || titulo.find('/') != std::string::npos) return {};
  const auto r = BuscaDeTitulo(CarpetaObra, titulo, NombreListado("", s), ".~" + s);
  return r ? *r : std::string();
}

// The data file of the element titled so: its own spelling, or another one
// that no element of that spelling claims by its listing.
std::string DatosEnObra(const std::string& titulo, const std::string& s) {
  if (CarpetaObra.empty() || titulo.find('/') != std::string::npos) return {};
  const auto r = BuscaDeTitulo(CarpetaObra, titulo, ".~" + s, ".~" + s, NombreListado("", s));
  return r ? *r : std::string();
}

}  // namespace

FuncionCaptura InstalaSaveImage(FuncionCaptura f) { return std::exchange(Captura(), std::move(f)); }

void SaveImage(const std::string& ruta, Formulario& w) {
  if (Captura()) Captura()(ruta, w);
}

std::string NombreListado(const std::string& titulo, const std::string& sufijo) {
  return titulo + ".l" + sufijo + (ProgramaActual().secciones ? ".rtf" : "");
}

std::string ExtensionLista(const std::string& sufijo) {
  return (ProgramaActual().secciones ? "~" : "l") + sufijo;
}

void RellenaLista(const std::string& carpeta, const std::string& sufijo, Control& lista,
                  const std::optional<std::string>& titulo) {
  const std::vector<std::string> nombres = ListaSinMayusculas(carpeta, "*." + sufijo);
  lista.Clear();
  const std::size_t cola = sufijo.size() + 1;
  for (const std::string& n : nombres) lista.AddItem(n.substr(0, n.size() - cola));
  if (!titulo) return;
  for (int i = 0; i < lista.ListCount(); ++i) {
    if (lista.List(i) == *titulo) {
      lista.FijaListIndex(i);
      return;
    }
  }
}

bool CargaElemento(Formulario& w, std::string& titulo, bool avisa) {
  const std::string datos = BuscaEnObra(titulo + ".~" + ExtDeForm(w));
  if (datos.empty()) {
    titulo.clear();
    return false;
  }
  if (!FormLeeFile2(w, datos, avisa)) return false;
  CargaListado(w, titulo);
  return true;
}

void CargaListado(Formulario& w, const std::string& titulo) {
  Control& panel = w["RichTextBox1"];
  const std::string ruta = ListadoEnObra(titulo, ExtDeForm(w));
  std::string texto;
  if (!ruta.empty()) {
    try {
      texto = Cp1252AUtf8(LeeArchivo(ruta, MaxBytesListado));
    } catch (const AppError&) {
      // Removed or unreadable since the list was filled: the inputs stay
      // loaded and the pane shows nothing rather than stopping the window.
      texto.clear();
    }
  }
  panel.FijaProp("FileName", texto.empty() ? std::string() : ruta);
  panel.FijaText(texto);
}

bool GrabaElemento(Formulario& w) {
  const std::string titulo = w["txtTitulo"].Text();
  if (const auto motivo = ValidaNombreArchivo(titulo)) {
    UI().MsgBox(*motivo, Botones::Ok, Icono::Exclamacion, Msg(1703));
    return false;
  }
  const std::string ruta = RutaElemento(titulo, ".~", ExtDeForm(w));
  const std::string bytes = BytesFormFile2(w);
  if (!GrabaConAviso(ruta, [&] { EscribeSinMayusculas(ruta, bytes); })) return false;
  if (!ProgramaActual().secciones &&
      GetSetting("Zelvarin4", "Preferencias", "CapturaPantallas", "No") == "Si") {
    const std::string escrito = BuscaRutaSinMayusculas(ruta);
    SaveImage(escrito.empty() ? ruta : escrito, w);
  }
  return true;
}

void BorraElemento(Formulario& w, const std::string& titulo) {
  if (titulo.empty()) return;
  const std::string s = ExtDeForm(w);
  const std::string listado = ListadoEnObra(titulo, s);
  if (listado.empty()) {
    UI().MsgBox(Msg(172), Botones::Ok, Icono::Critico, Msg(165));
    return;
  }
  if (UI().MsgBox(Msg(173) + titulo + "?", Botones::YesNo, Icono::Pregunta, Msg(174)) != Boton::Yes)
    return;
  auto falla = [](const std::string& ruta) {
    UI().MsgBox(Msg(1702) + "\r" + ruta, Botones::Ok, Icono::Critico, Msg(165));
  };
  // Found before anything goes, while this element's listing still tells
  // its data file from that of a title that differs only in case.
  const std::string datos = DatosEnObra(titulo, s);
  if (!MandaPapelera(listado)) {
    falla(listado);
    return;
  }
  if (!datos.empty() && !MandaPapelera(datos)) falla(datos);
  RellenaLista(CarpetaObra, ExtensionLista(s), w["List1"]);
}

}  // namespace zv
