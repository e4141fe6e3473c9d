#pragma once
// The stored elements of the testdata folders and their data files as
// bytes: what the sweeps and the self-check harness load into a window.
#include <algorithm>
#include <cctype>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/formulario.h"
#include "core/ventana_elemento.h"

namespace zv::prueba {

// The data files of the given source folders' testdata, sorted.
inline std::vector<std::filesystem::path> DatosGuardados(const std::vector<std::string>& carpetas) {
  namespace fs = std::filesystem;
  std::vector<fs::path> r;
  for (const std::string& c : carpetas) {
    const fs::path d = fs::path(ZEL_SOURCE_DIR) / c / "testdata";
    if (!fs::exists(d)) continue;
    for (const auto& e : fs::directory_iterator(d)) {
      const std::string ext = e.path().extension().string();
      if (ext.size() == 4 && ext.compare(0, 2, ".~") == 0) r.push_back(e.path());
    }
  }
  std::sort(r.begin(), r.end());
  return r;
}

inline std::string LeeBytes(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

// Where the value of one stored property lies in a data file's bytes:
// `control` as the file names it ("TxtQ(3)", "UCCercos"), `prop` its
// property (".Text", ".NumBarras"); an empty prop takes the control's
// first line. Nothing when the file does not hold it.
// The control's name matched without regard to case, as the window reads
// its data file ("TxtQ(3)" in older files, "TxTq(3)" as saved today).
inline std::optional<std::pair<std::size_t, std::size_t>> ValorGuardado(
    const std::string& b, const std::string& control, const std::string& prop = {}) {
  const std::string clave = "\r\n" + control + " [";
  const auto igual = [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  };
  const auto it = std::search(b.begin(), b.end(), clave.begin(), clave.end(), igual);
  if (it == b.end()) return std::nullopt;
  std::size_t p = static_cast<std::size_t>(it - b.begin());
  p += 2;
  bool primera = true;
  while (p < b.size()) {
    const std::size_t fin = std::min(b.find("\r\n", p), b.size());
    if (!primera && (p >= fin || b[p] != '\t')) break;
    const std::size_t t1 = b.find('\t', p);
    if (t1 == std::string::npos || t1 >= fin) break;
    const std::size_t t2 = b.find('\t', t1 + 1);
    if (t2 == std::string::npos || t2 >= fin) break;
    if (prop.empty() || b.compare(t1 + 1, t2 - t1 - 1, prop) == 0)
      return std::make_pair(t2 + 1, fin);
    primera = false;
    p = fin + 2;
  }
  return std::nullopt;
}

// Opens the window and picks the stored element `titulo` from its list, as
// a user does (the main program lists the elements that have a listing, so
// an empty one is made where there is none); false when it is not listed.
inline bool EligeGuardado(VentanaElemento& w, const std::string& titulo) {
  const std::string listado = w.RutaListado(titulo);
  if (!std::filesystem::exists(listado)) std::ofstream(listado, std::ios::binary) << "";
  w.Abre();
  Control& lista = w["List1"];
  const auto& items = lista.Items();
  const auto it = std::find(items.begin(), items.end(), titulo);
  if (it == items.end()) return false;
  lista.UsuarioElige(static_cast<int>(it - items.begin()));
  return true;
}

}  // namespace zv::prueba
