#include "core/ui/traduccion_qt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>
#include <string_view>

#include "core/mensajes.h"

namespace zv {

namespace {

std::unique_ptr<QTranslator>& TraductorQtInstalado() {
  static std::unique_ptr<QTranslator> t;
  return t;
}

}  // namespace

std::string CodigoQtDeIdioma(const std::string& lenguaje) {
  // Pack folders are named in their own language, some also in Spanish.
  static const std::pair<std::string_view, const char*> kPrefijos[] = {
      {"Espa", "es"}, {"Cast", "es"}, {"Engl", "en"}, {"Ingl", "en"}, {"Catal", "ca"},
      {"Fran", "fr"}, {"Deut", "de"}, {"Alem", "de"}, {"Ital", "it"}, {"Port", "pt"}};
  for (const auto& [prefijo, codigo] : kPrefijos)
    if (std::string_view(lenguaje).substr(0, prefijo.size()) == prefijo) return codigo;
  return "es";
}

bool InstalaTraduccionesQt() { return InstalaTraduccionesQt(LenguajeActual()); }

bool InstalaTraduccionesQt(const std::string& lenguaje) {
  auto& actual = TraductorQtInstalado();
  if (actual) {
    QCoreApplication::removeTranslator(actual.get());
    actual.reset();
  }
  const QString codigo = QString::fromStdString(CodigoQtDeIdioma(lenguaje));
  if (codigo == QLatin1String("en")) return true;  // Qt's own texts are English
  auto t = std::make_unique<QTranslator>();
  if (!t->load(QStringLiteral("qtbase_") + codigo,
               QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    return false;
  QCoreApplication::installTranslator(t.get());
  actual = std::move(t);
  return true;
}

}  // namespace zv
