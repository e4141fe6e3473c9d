#pragma once
// The interface face: the window layouts were drawn in twips for the classic
// 8-point sans face, so the programs show their windows in its metric twin
// (Liberation Sans, which the set-up installs) at 8 points, else in the
// desktop's sans face.
#include <QString>

namespace zv {

QString FamiliaInterfaz();
// Sets it as the application font; call once the QApplication exists.
void InstalaFuenteInterfaz();

}  // namespace zv
