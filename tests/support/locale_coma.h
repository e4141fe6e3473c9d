#pragma once
// Runs a block of tests under the Spanish locale, whose decimal separator
// is ',' (the machine of most users). Routines that honour the C locale
// (printf, strtod, iostreams) would then write and read '2,5' where work
// files need '2.5'; the tables run here must give the same results as under
// the "C" locale.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <string>

namespace zv::prueba {

class LocaleComaInstalado {
 public:
  LocaleComaInstalado() {
    const char* antes = std::setlocale(LC_ALL, nullptr);
    anterior_ = antes ? antes : "C";
    instalado_ = std::setlocale(LC_ALL, "es_ES.UTF-8") != nullptr;
  }
  ~LocaleComaInstalado() { std::setlocale(LC_ALL, anterior_.c_str()); }
  LocaleComaInstalado(const LocaleComaInstalado&) = delete;
  LocaleComaInstalado& operator=(const LocaleComaInstalado&) = delete;

  // Asserts that the locale is in force and really uses a decimal comma.
  void Comprueba() const {
    ASSERT_TRUE(instalado_) << "es_ES.UTF-8 is not generated (see scripts/dev.sh)";
    char buf[16];
    std::snprintf(buf, sizeof buf, "%.1f", 0.5);
    ASSERT_STREQ(buf, "0,5");
  }

 private:
  std::string anterior_;
  bool instalado_ = false;
};

}  // namespace zv::prueba
