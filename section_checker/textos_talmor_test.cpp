// Talmor's message file must give a text for every number Talmor can show:
// its own sources and the shared routines it calls (core, controls,
// listings, shell/common). An empty Msg(n) is a blank box.
#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "core/ficheros.h"
#include "core/mensajes.h"

namespace {

namespace fs = std::filesystem;

std::string TextosTalmorSinComentarios(const std::string& s) {
  std::string r;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '"' || s[i] == '\'') {
      const char q = s[i];
      r += s[i++];
      while (i < s.size() && s[i] != q && s[i] != '\n') {
        if (s[i] == '\\' && i + 1 < s.size()) r += s[i++];
        r += s[i++];
      }
      if (i < s.size()) r += s[i];
    } else if (s.compare(i, 2, "//") == 0) {
      while (i < s.size() && s[i] != '\n') ++i;
      r += '\n';
    } else if (s.compare(i, 2, "/*") == 0) {
      size_t fin = s.find("*/", i + 2);
      i = fin == std::string::npos ? s.size() : fin + 1;
      r += ' ';
    } else {
      r += s[i];
    }
  }
  return r;
}

TEST(TextosTalmor, EveryMessageTalmorCanShowHasASpanishText) {
  const fs::path raiz = ZEL_SOURCE_DIR;
  const auto textos = zv::LeeLineasCp1252((raiz / "data/TALMOR/Español.txt").string());
  // Talmor reads its pack up to the table's end (CargaMensajesTalmor); the
  // listing routines it shares with Zelvarin use numbers past 2000 too.
  ASSERT_LE(textos.size(), static_cast<std::size_t>(zv::MsgMax));
  const std::regex uso(R"(\bMsg\(\s*(\d+)\s*\))");
  std::map<int, std::string> usados;  // number -> first file using it
  for (const char* carpeta : {"section_checker", "shell/common", "core", "controls", "listing"}) {
    for (const auto& e : fs::recursive_directory_iterator(raiz / carpeta)) {
      const std::string nombre = e.path().filename().string();
      const std::string ext = e.path().extension().string();
      if (!e.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
      if (nombre.size() > 9 && nombre.compare(nombre.size() - 9, 9, "_test.cpp") == 0) continue;
      std::ifstream in(e.path(), std::ios::binary);
      std::stringstream ss;
      ss << in.rdbuf();
      const std::string codigo = TextosTalmorSinComentarios(ss.str());
      for (std::sregex_iterator it(codigo.begin(), codigo.end(), uso), fin; it != fin; ++it)
        usados.emplace(std::stoi((*it)[1]), fs::relative(e.path(), raiz).string());
    }
  }
  // The shared routines' boxes and titles, named here so that a change of
  // the scan cannot drop them unseen.
  for (int n : {10, 11, 12, 13, 29, 32, 33, 34, 165, 166, 167, 171, 172, 173, 174, 180, 1355, 1356,
                1357, 137, 138, 139, 1961})
    usados.emplace(n, "Talmor");
  // The concrete-properties window ("CAME", a window of building/) that
  // Talmor opens: its hardening and aggregate lists.
  for (int n = 1250; n <= 1258; ++n) usados.emplace(n, "CAME");
  usados.emplace(169, "CAME");
  EXPECT_GT(usados.size(), 100u);  // the scan found the sources at all
  for (const auto& [n, fichero] : usados) {
    if (n == 2000) continue;  // filled by code at run time
    const bool vacio = n < 1 || n > static_cast<int>(textos.size()) || textos[n - 1].empty();
    if (vacio) ADD_FAILURE() << "Msg(" << n << ") used in " << fichero << " has no text in Español.txt";
  }
  // The section checks' overwrite question.
  ASSERT_GE(textos.size(), 13u);
  EXPECT_EQ(textos[9], "El fichero '");
  EXPECT_EQ(textos[12], "Fichero existe");
}

}  // namespace
