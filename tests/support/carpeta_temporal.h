#pragma once
// A fresh folder under the system's temporary folder, removed with all its
// contents when the object goes. Tests never write anywhere else.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace zv::prueba {

class CarpetaTemporal {
 public:
  CarpetaTemporal() {
    std::string plantilla = (std::filesystem::temp_directory_path() / "zvprueba.XXXXXX").string();
    if (::mkdtemp(plantilla.data()) == nullptr) ADD_FAILURE() << "mkdtemp failed";
    ruta_ = plantilla;
  }
  ~CarpetaTemporal() {
    std::error_code ec;
    // Restore write permission first, in case a test took it away.
    std::filesystem::permissions(ruta_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(ruta_, ec);
  }
  CarpetaTemporal(const CarpetaTemporal&) = delete;
  CarpetaTemporal& operator=(const CarpetaTemporal&) = delete;

  const std::string& ruta() const { return ruta_; }
  std::string operator/(std::string_view nombre) const { return ruta_ + "/" + std::string(nombre); }

  // Writes a file of this folder directly (fixtures), bypassing the code
  // under test.
  std::string Crea(std::string_view nombre, std::string_view bytes = {}) const {
    std::string r = *this / nombre;
    std::ofstream f(r, std::ios::binary);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return r;
  }

  // A file of this folder read whole, as bytes ("" when it cannot be read).
  std::string Lee(std::string_view nombre) const {
    std::ifstream f(*this / nombre, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(f)), {});
  }

  // The names of the folder's entries, sorted: what a test finds written.
  std::vector<std::string> Nombres() const {
    std::vector<std::string> r;
    for (const auto& e : std::filesystem::directory_iterator(ruta_))
      r.push_back(e.path().filename().string());
    std::sort(r.begin(), r.end());
    return r;
  }

 private:
  std::string ruta_;
};

}  // namespace zv::prueba
