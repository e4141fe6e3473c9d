/*
 * Runs one element with no one at the window. It sets the work folder to obra, reads the work's
 * building data unless the program is the section checker, and works out the title and the type's
 * suffix. It then opens and loads that type's window, clicks the given buttons and calculates.
 * After each stage the recorded boxes are copied into mensajes, and the recorder is cleared after
 * loading and after each click, so each text lands once and in order. Any failure returns early
 * with calculado false and a message saying why.
 */
#include "core/ejecuta_elemento.h"

#include <exception>
#include <filesystem>

#include "core/archivo_obra.h"
#include "core/elementos_ventana.h"
#include "core/fichero_elemento.h"
#include "core/globales.h"
#include "core/interaccion_recorder.h"
#include "core/nombres.h"
#include "core/tipos_elemento.h"
#include "core/version.h"

namespace zv {

// Linear search: the first descriptor with that code wins, and null comes back when none matches.
const DescriptorElemento* BuscaElemento(const ListaElementos& lista, const std::string& codigo) {
  for (const DescriptorElemento& d : lista)
    if (d.codigo == codigo) return &d;
  return nullptr;
}

EjecucionElemento EjecutaElemento(const ListaElementos& elementos, const std::string& obra,
                                  const std::string& elemento, std::string codigo,
                                  const std::vector<std::string>& botones) {
  namespace fs = std::filesystem;
  EjecucionElemento r;
  GrabadoraInstalada rec;  // an empty queue answers the first button: Ok, Yes
  // Appends each recorded box as its text followed by its warnings, one per line; it does not
  // clear the recorder, so callers follow it with Limpia or a return.
  const auto anota = [&] {
    for (const auto& x : rec->registros()) {
      std::string t = x.texto;
      for (const auto& a : x.avisos) t += (t.empty() ? "" : "\n") + a;
      r.mensajes.push_back(t);
    }
  };
  CarpetaObra = obra;
  // The section checker's folder holds checks, not a work's building data.
  if (!ProgramaActual().secciones) {
    std::string texto;
    ArchivoObra("DATOS.~CE", "L", texto);
  }
  // A data file named "<title>.~XX": the title and the type's suffix.
  std::string titulo = elemento, sufijo, ruta_datos;
  const fs::path p(elemento);
  const std::string ext = p.extension().string();
  // Only a four-character extension starting ".~" marks a data file: "Viga1.~vg" gives suffix "vg"
  // and title "Viga1", and its path is loaded directly.
  if (ext.size() == 4 && ext.compare(0, 2, ".~") == 0) {
    sufijo = ext.substr(2);
    titulo = p.stem().string();
    ruta_datos = elemento;
  }
  if (codigo.empty()) {
    // A bare title: the suffixes of its data files in the work.
    std::vector<std::string> sufijos;
    if (!sufijo.empty()) sufijos.push_back(sufijo);
    else
      for (const std::string& n : ListaSinMayusculas(obra, titulo + ".~*"))
        if (n.size() == titulo.size() + 4) sufijos.push_back(n.substr(titulo.size() + 2));
    for (const DescriptorElemento& d : elementos) {
      const std::string ext_tipo = MinusculasNombre(ExtDeForm(*d.modelo()));
      for (const std::string& s : sufijos)
        if (codigo.empty() && ext_tipo == MinusculasNombre(s)) codigo = d.codigo;
    }
  }
  const DescriptorElemento* d = BuscaElemento(elementos, codigo);
  if (!d) {
    r.mensajes.push_back("No hay ventana para el elemento " + elemento);
    return r;
  }
  auto w = d->modelo();
  w->Abre();
  {
    MarcaCargando cargando;
    // A refused or unreadable data file must not be replaced by the
    // window's default element: nothing is calculated or written.
    const bool cargado =
        ruta_datos.empty() ? CargaElemento(*w, titulo) : FormLeeFile2(*w, ruta_datos);
    if (!cargado) {
      anota();
      r.mensajes.push_back(titulo.empty() ? "No hay datos del elemento " + elemento
                                          : "No se pudieron leer los datos del elemento " +
                                                elemento);
      return r;
    }
  }
  anota();
  rec->Limpia();
  for (const std::string& b : botones) {
    // "Name" or "Name(i)".
    std::string nombre = b;
    int indice = -1;
    const auto p = b.find('(');
    if (p != std::string::npos && b.back() == ')') {
      nombre = b.substr(0, p);
      try {
        indice = std::stoi(b.substr(p + 1, b.size() - p - 2));
      } catch (const std::exception&) {
        indice = -2;
      }
    }
    // An index that failed to parse (-2) looks up nothing, so "Name(x)" is reported as a missing
    // button.
    Control* c = indice >= -1 ? w->Busca(nombre, indice) : nullptr;
    if (!c) {
      r.mensajes.push_back("No hay bot\xC3\xB3n " + b + " en la ventana");
      return r;
    }
    // A disabled button stops the run, since no user could press it.
    if (!c->Enabled()) {
      r.mensajes.push_back("El bot\xC3\xB3n " + b + " est\xC3\xA1 desactivado");
      return r;
    }
    c->UsuarioPulsa();
    anota();
    rec->Limpia();
  }
  r.calculado = w->Calcula();
  anota();
  // The listing's path comes from the title in the window's txtTitulo box as it stands after the
  // calculation.
  r.listado = w->RutaListado((*w)["txtTitulo"].Text());
  return r;
}

}  // namespace zv
