#pragma once
// The continuous-wall solver shared by the basement and the anchored wall:
// a strip one metre wide running from the footing over one to four levels,
// held at every slab, solved for its four support moments with the
// three-moment (Clapeyron) equations. Single precision, as the stored
// results of existing works were produced in it. Units: m, t, m*t.
//
//   MatrizMuro A = MatrizTresMomentos(L, n);
//   VectorMuro B = {-Mecc, RHS2, -Mcant, 0}, X;
//   if (GaussGen(4, A, B, X) == EstadoGauss::Singular) { /* refuse, Msg(779) */ }
#include <array>
#include <string>

namespace zv::muro_sotano {

// Index 0..3 stands for support (or span) 1..4.
using VectorMuro = std::array<float, 4>;
using MatrizMuro = std::array<VectorMuro, 4>;

// The coefficient matrix of the strip: row 1 fixes the base moment; row k
// (2 <= k <= n) is the equation of support k, L(k-1) x(k-1) + 2 (L(k-1) +
// L(k)) x(k) + L(k) x(k+1) = B(k), with no term for support 5 (the top of a
// four-level wall carries no moment); rows above n fix x(r) = B(r). With n
// of 0 or 1 it is the identity.
MatrizMuro MatrizTresMomentos(const VectorMuro& L, int n);

enum class EstadoGauss { Resuelto, Singular };

// Gaussian elimination of the first n equations without row exchange: a
// zero pivot is repaired by adding the first lower row with a non-zero
// entry in its column; a zero last pivot, or one no row can repair, is
// Singular (X is then left as it was). A and B are destroyed: a caller
// solving again rebuilds them. Raises AppError ("GaussGen") on overflow.
EstadoGauss GaussGen(int n, MatrizMuro& A, VectorMuro& B, VectorMuro& X);

// v in single precision; a value that is not finite or leaves the float
// range raises AppError 6 named `fuente`.
float SimpleMuro(double v, const char* fuente);

// The name the walls report their section errors under.
inline constexpr const char* kFuentePeritajeMuro = "Peritaje1 - Calc_MuroSot";

// Ultimate moment of one metre of wall of thickness h (m) with tension
// bars T and compression bars C (forces, t): the one rectangular-section
// rule of the suite (core Peritaje) on b = 1. Raises AppError (named
// kFuentePeritajeMuro) when the cover leaves no effective depth or a
// strength is not positive.
double MomentoUltimoMuro(double h, double recub, float Fcd, float coef_fcd, float Fyd, double T,
                         double C);

}  // namespace zv::muro_sotano
