#pragma once
// The listings of a work folder and the work's general listing: which files
// are listings, how a file is shown as an entry of the listings window and
// back, and the general listing assembled from chosen listings.
#include <atomic>
#include <string>
#include <string_view>
#include <vector>

#include "core/temporales.h"  // kListadoGeneral

namespace zv {

// Entry <-> file mappings. An entry is the listing's 2-letter suffix in
// upper case, ": " and the element's title; the listings of the work
// description ("Descripcion") and of the building data ("Datos") show
// Msg(883) and Msg(179) in place of their titles.
std::string disk2lista(std::string_view archivo);
std::string lista2disk(std::string_view entrada);   // the listing file
std::string lista2diskC(std::string_view entrada);  // the element data file
std::string lista2diskB(std::string_view entrada);  // the element's picture

// A listing's name: an extension of "l" (any case) and two ASCII letters or
// digits, after a non-empty title.
bool EsNombreListado(std::string_view nombre);
// The listings of a folder by their real names, sorted ignoring case.
std::vector<std::string> ArchivosListado(const std::string& carpeta);

// What the listings window needs of a work folder, from one reading of it
// (a large work holds tens of thousands of files): its listings, sorted
// ignoring case, and the real names of the general listing and of the
// older versions' "listado.txt" ("" when absent; of names equal but for
// case, the exact name, else the first in byte order, as BuscaSinMayusculas
// takes).
struct CarpetaListados {
  std::vector<std::string> listados;
  std::string general, general_txt;
};
CarpetaListados LeeCarpetaListados(const std::string& carpeta);

// Why a chosen listing was left out of the general listing.
enum class Omision {
  NoEsListado,  // not a listing this program wrote (or damaged)
  Vacio,        // empty, or its header alone
  Desaparecido, // no longer in the folder
  Ilegible      // could not be read
};

struct Omitido {
  std::string archivo;
  Omision motivo;
};

struct ListadoGeneral {
  std::string bytes;  // the file, Windows-1252 with CR LF
  std::vector<Omitido> omitidos;
  bool cancelado = false;  // stopped on request: bytes and omitidos are partial
};

// The general listing of the listings archivos (real names in carpeta, in
// the order given): the front page (program, codes, the concrete edition of
// the work, the date), each listing without its header and its document
// end, one type heading for each run of listings of one suffix, and the
// closing lines. fecha is "dd-mm-yyyy". Listings that are not ours, empty
// or unreadable are left out and named in omitidos; nothing is raised.
// Safe on a worker thread: it reads the message texts and the folder only.
// cancelar, set from another thread, stops it before the next listing.
ListadoGeneral ComponeListadoGeneral(const std::string& carpeta,
                                     const std::vector<std::string>& archivos, int ehe,
                                     const std::string& fecha,
                                     const std::atomic<bool>* cancelar = nullptr);

// Today's date as "dd-mm-yyyy" (local time).
std::string FechaHoy();

// The legend of the listing suffixes: Msg(235), then one line per suffix of
// the element-type table ("HJ: Vigas de hormigón").
std::string LeyendaSufijos();

}  // namespace zv
