// Every message number the code uses must have a text in the Spanish pack:
// an empty Msg(n) shows the user a blank box or a blank listing label.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>

#include "core/ficheros.h"

namespace {

namespace fs = std::filesystem;

// The code without its comments (a comment may cite a number as an example);
// string and character literals are kept as they are.
std::string SinComentarios(const std::string& s) {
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

TEST(Mensajes, EveryLiteralMsgUsedInTheSourcesHasASpanishText) {
  const fs::path raiz = ZEL_SOURCE_DIR;
  const auto textos = zv::LeeLineasCp1252((raiz / "data/lng/Español/MsgZelva.txt").string());
  const std::regex uso(R"(\bMsg\(\s*(\d+)\s*\))");
  std::map<int, std::string> vacios;  // number -> first file using it
  int usos = 0;
  for (const char* carpeta : {"core", "controls", "listing", "building", "concrete", "steel", "timber", "masonry",
                              "shell", "section_checker", "works_finder"}) {
    if (!fs::exists(raiz / carpeta)) continue;
    for (const auto& e : fs::recursive_directory_iterator(raiz / carpeta)) {
      const std::string nombre = e.path().filename().string();
      const std::string ext = e.path().extension().string();
      if (!e.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
      if (nombre.size() > 9 && nombre.compare(nombre.size() - 9, 9, "_test.cpp") == 0) continue;
      std::ifstream in(e.path(), std::ios::binary);
      std::stringstream ss;
      ss << in.rdbuf();
      const std::string codigo = SinComentarios(ss.str());
      for (std::sregex_iterator it(codigo.begin(), codigo.end(), uso), fin; it != fin; ++it) {
        const int n = std::stoi((*it)[1]);
        ++usos;
        if (n == 2000) continue;  // filled by code at run time
        const bool vacio = n < 1 || n > static_cast<int>(textos.size()) || textos[n - 1].empty();
        if (vacio && !vacios.count(n)) vacios[n] = fs::relative(e.path(), raiz).string();
      }
    }
  }
  EXPECT_GT(usos, 0);  // the scan found the sources at all
  for (const auto& [n, fichero] : vacios)
    ADD_FAILURE() << "Msg(" << n << ") used in " << fichero << " has no Spanish text";
}

}  // namespace
