#pragma once
// The hand footings and caps of the check tests carry their B 400 S steel
// as 41000 t/m2, an input the checks treat exactly as the grade (their
// minimum ratios switch at 42000, and the 400 N/mm2 cap only bites on
// B 500 S). A window holds the grade picked at the code's figure, B 400 S
// 40000 and B 500 S 50000 t/m2, so a case typed into a window is compared
// with the same case at that figure.
namespace zv::prueba_cimentacion {

// The case with the steel the window's picker gives for its grade; fyd at
// intense or normal control (the reduced control's 0.75 is the window's).
template <class Entrada>
Entrada AlGradoDeLaVentana(Entrada e) {
  e.Fyk = e.Fyk < 45000 ? 40000 : 50000;
  e.Fyd = e.Fyk / 1.15;
  return e;
}

}  // namespace zv::prueba_cimentacion
