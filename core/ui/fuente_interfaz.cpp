#include "core/ui/fuente_interfaz.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>

namespace zv {

QString FamiliaInterfaz() {
  if (QFontDatabase::families().contains("Liberation Sans")) return "Liberation Sans";
  return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}

void InstalaFuenteInterfaz() {
  QFont f(FamiliaInterfaz());
  f.setPointSize(8);
  QApplication::setFont(f);
}

}  // namespace zv
