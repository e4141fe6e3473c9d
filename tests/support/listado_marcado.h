#pragma once
// The fixture of the listing tests run once per decimal separator (the
// test's parameter): while a case runs, message n reads "M<n>", and '#' in
// an expected text stands for the separator. Separator and texts are
// restored afterwards.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/globales.h"
#include "listing/kit_listado.h"
#include "tests/support/mensajes_marcados.h"

namespace zv::prueba {

class ListadoMarcadoPrueba : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    marcados_.emplace("M");
    sep_ = SepDecimal;
    SepDecimal = GetParam();
  }
  void TearDown() override {
    marcados_.reset();
    SepDecimal = sep_;
  }
  std::string S(std::string s) const {
    for (auto& c : s)
      if (c == '#') c = SepDecimal[0];
    return s;
  }
  // Expected lines with '#' standing for the separator in both texts.
  std::vector<listado::Linea> Esperado(std::vector<listado::Linea> v) const {
    for (auto& l : v) {
      l.texto = S(l.texto);
      l.texto2 = S(l.texto2);
    }
    return v;
  }
  // Line by line against the expected lines ('#' for the separator); an
  // expected second text "*" is not compared (a value other tests pin down).
  void ComparaLineas(const std::vector<listado::Linea>& v,
                     const std::vector<listado::Linea>& esperado) const {
    ASSERT_EQ(v.size(), esperado.size());
    for (size_t i = 0; i < v.size(); ++i) {
      EXPECT_EQ(v[i].tipo, esperado[i].tipo) << i;
      EXPECT_EQ(v[i].texto, S(esperado[i].texto)) << i;
      if (esperado[i].texto2 != "*") {
        EXPECT_EQ(v[i].texto2, S(esperado[i].texto2)) << i;
      }
    }
  }
  // The value of the first line with this label, or "(none)".
  static std::string Valor(const std::vector<listado::Linea>& v, const std::string& etiqueta) {
    for (const auto& l : v)
      if (l.texto == etiqueta) return l.texto2;
    return "(none)";
  }
  static bool Tiene(const std::vector<listado::Linea>& v, const std::string& etiqueta) {
    return Valor(v, etiqueta) != "(none)";
  }

 private:
  std::optional<MensajesMarcados> marcados_;
  std::string sep_;
};

}  // namespace zv::prueba
