#include "building/acciones_comun.h"

#include <gtest/gtest.h>

#include "core/globales.h"

namespace zv {
namespace {

TEST(EsNumeroTexto, OnlyAPlainNumberWithCommaOrPoint) {
  const std::pair<const char*, bool> casos[] = {
      {"10,5", true},   {"10.5", true},   {" 7 ", true},  {"-0,5", true},   {"+3", true},
      {",5", true},     {"", false},      {"  ", false},  {",", false},     {"1,2,3", false},
      {"1.2,3", false}, {"12 m2", false}, {"1e3", false}, {"1 000", false}, {"--1", false}};
  for (auto [t, ok] : casos) EXPECT_EQ(EsNumeroTexto(t), ok) << '"' << t << '"';
}

TEST(TextoNumeroLocal, ShortestTextWithTheUsersSeparator) {
  const std::string antes = SepDecimal;
  SepDecimal = ",";
  EXPECT_EQ(TextoNumeroLocal(0.7f), "0,7");
  EXPECT_EQ(TextoNumeroLocal(-0.36), "-0,36");
  EXPECT_EQ(TextoNumeroLocal(8.0f), "8");
  SepDecimal = ".";
  EXPECT_EQ(TextoNumeroLocal(-0.36), "-0.36");
  SepDecimal = antes;
}

TEST(TextoLista, PositionsCountLineBreaksAsTwoAndCharactersNotBytes) {
  const TextoLista t({"Almería", "", "AB\t1"});
  EXPECT_EQ(t.Inicio(0), 0);
  EXPECT_EQ(t.Inicio(1), 9);  // seven characters and CR LF
  EXPECT_EQ(t.Inicio(2), 11);
  EXPECT_EQ(t.LineaEn(7), 0u);  // end of the first line
  EXPECT_EQ(t.LineaEn(9), 1u);
  EXPECT_EQ(t.LineaEn(500), 2u);
  EXPECT_EQ(UltimosCaracteres("Almería", 3), "ría");
  EXPECT_EQ(UltimosCaracteres("ab", 5), "ab");
}

}  // namespace
}  // namespace zv
