/*
 * Checks that a language pack's name maps to the Qt language code used to load translations, and
 * that installing translations changes the text of Qt's standard message-box buttons, with a later
 * choice replacing the earlier one.
 */
#include "core/ui/traduccion_qt.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>

namespace zv {
namespace {

TEST(TraduccionQt, PackNamesGiveQtLanguageCodes) {
  // The native and the Spanish names of English both give "en"; an empty name and a name with no
  // known language both fall back to "es".
  const std::pair<const char*, const char*> casos[] = {
      {"Español", "es"}, {"English", "en"}, {"Inglés", "en"}, {"Català", "ca"},
      {"Français", "fr"}, {"Deutsch", "de"}, {"", "es"}, {"Klingon", "es"}};
  for (const auto& [pack, codigo] : casos) EXPECT_EQ(CodigoQtDeIdioma(pack), codigo) << pack;
}

// The standard buttons speak the chosen language, and a later choice
// replaces the earlier one rather than stacking on it.
TEST(TraduccionQt, StandardButtonsFollowTheChosenLanguage) {
  // Without the Spanish catalogue the Yes button would stay in English, so the test is skipped
  // rather than failed.
  if (!QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                         QStringLiteral("/qtbase_es.qm")))
    GTEST_SKIP() << "Qt's Spanish translation (qt6-translations-l10n) is not installed";
  auto textoSi = [] {
    QMessageBox caja(QMessageBox::Question, "t", "x", QMessageBox::Yes | QMessageBox::No);
    // The button text may carry a mnemonic ampersand, which is stripped so that only the visible
    // words are compared.
    return caja.button(QMessageBox::Yes)->text().remove('&');
  };
  ASSERT_TRUE(InstalaTraduccionesQt("Español"));
  EXPECT_EQ(textoSi(), QString::fromUtf8("Sí"));
  ASSERT_TRUE(InstalaTraduccionesQt("English"));
  EXPECT_EQ(textoSi(), QStringLiteral("Yes"));
}

}  // namespace
}  // namespace zv
