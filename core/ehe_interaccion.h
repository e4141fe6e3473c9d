#pragma once
// Reinforced-concrete sections under an axial force with bending in one
// plane, by strain compatibility (EHE art. 42.1): plane sections, the
// parabola-rectangle diagram at alpha·fcd (2 ‰ at its peak, 3.5 ‰ at
// failure, 2 ‰ in pure compression), bars elastic and perfectly plastic
// at ±fyd (Es 200000 N/mm²) down to 10 ‰ in tension, each bar at its place.
// The failure strains run the pivots A, B and C, which trace the upper
// boundary of the section's interaction diagram from pure tension to pure
// compression. Pure functions; units t, m.
//
//   SeccionInteraccion s{FormaInteraccion::Circulo, 0, 0.30, fcd, 1.0, fyd, barras};
//   double g = FactorCargaInteraccion(s, 40, 7);   // (gN, gM) on the boundary
#include <optional>
#include <vector>

#include "core/materiales.h"

namespace zv {

enum class FormaInteraccion { Rectangulo, Circulo };

// A bar: its place along the bending direction from the section's centre
// (m, positive towards the face the moment compresses) and its capacity
// As·fyd (t).
struct BarraInteraccion {
  double y = 0;
  double capacidad = 0;
};

struct SeccionInteraccion {
  FormaInteraccion forma = FormaInteraccion::Rectangulo;
  double ancho = 0;  // rectangle: the side across the bending direction (m)
  double canto = 0;  // the side along it, or the diameter (m)
  double fcd = 0;    // t/m2
  double alfa = 1;   // the diagram's plateau is alfa·fcd (0.85 under EHE-98)
  double fyd = 0;    // t/m2, the yield of every bar
  // t/m2: the most a compressed bar gives, 400 N/mm2 (40000) for B 500 S
  // (EHE art. 40.2); 0 or anything not below fyd: fyd, as in tension.
  double fyc = 0;
  // t/m2: the bars' modulus; 0: the core's. A bound passes its own so that a
  // wrong core figure shows against it.
  double es = 0;
  std::vector<BarraInteraccion> barras;
};

// Axial force (compression positive) and moment about the section's centre
// (positive compressing the face at +canto/2) of a plane strain state: the
// strains at the compressed face and at the opposite one.
struct EsfuerzosInteraccion {
  double N = 0, M = 0;
};
EsfuerzosInteraccion EsfuerzosDeformacion(const SeccionInteraccion& s, double eps_sup,
                                          double eps_inf);

// The parabola-rectangle diagram: the stress (t/m2) at strain eps
// (compression positive) of a concrete whose plateau is fc.
double TensionParabolaRectangulo(double eps, double fc);
// The failure strain state of pivot parameter t in [0, 3] (0 pure
// tension, pivot A up to 1, B up to 2, C up to 3, pure compression) of a
// section of depth H whose lowest bar lies d from the compressed face:
// the strains at the compressed face (sup) and at the opposite one (inf).
void DeformacionPivote(double t, double H, double d, double& sup, double& inf);

// The factor g at which the factored pair (g·N, g·M) reaches the section's
// interaction diagram (N compression positive, M positive compressing the
// face at +canto/2; either sign, the bars as they stand, symmetric or not):
// the ray from the origin through (N, M) met on the boundary.
// A huge value (1e30) with no load, or a section without concrete or steel
// strength.
double FactorCargaInteraccion(const SeccionInteraccion& s, double N, double M);

// The moment the section takes with the axial force N held (compression
// positive, t): the boundary point of the interaction diagram at that N,
// for a moment compressing the face at +canto/2; tension lowers it and
// compression raises it until the concrete nears crushing. Never below 0;
// none when N lies beyond pure tension or pure compression (the section
// fails whatever the moment), or the section has no concrete or steel
// strength.
std::optional<double> MomentoUltimoConAxil(const SeccionInteraccion& s, double N);

// The axial force (compression positive, t) of the section's balance
// point: where its interaction diagram, for a moment compressing the face
// at +canto/2, reaches its largest moment. Under a fixed moment the load
// factor is Mu(g·N)/M: more axial force raises it exactly while the
// failure g·N lies below this point. None for a section without concrete
// or steel strength.
std::optional<double> AxilEquilibrio(const SeccionInteraccion& s);

// A rectangle bent about its depth `canto` with two equal bar layers of
// capacity `capacidad_cara` each (t), their axes `recub` in from either
// face: the symmetric section the column windows rate.
SeccionInteraccion SeccionRectangularCaras(double ancho, double canto, double recub, double fcd,
                                           double alfa, double fyd, double capacidad_cara);

// The load factor of such a rectangle under (N, M), M by magnitude (the
// reinforcement is symmetric); 4.01 beyond 4, as the windows show it.
double FactorCargaRectangularCaras(double ancho, double canto, double recub, double fcd,
                                   double alfa, double fyd, double capacidad_cara, double N,
                                   double M);

// A circle of diameter D with n equal bars of capacity `capacidad` each on
// the circle of radius r (m), the first at `giro` radians from the
// direction the moment compresses.
SeccionInteraccion SeccionCircularBarras(double D, double fcd, double alfa, double fyd, int n,
                                         double capacidad, double r, double giro);

// The circular column's load factor: the bars placed as they lie, every
// orientation of the ring against the moment tried, the weakest governing;
// fyc and es as SeccionInteraccion's.
double FactorCargaCircular(double D, double fcd, double alfa, double fyd, int n,
                           double capacidad_total, double r, double N, double M, double fyc = 0,
                           double es = 0);

}  // namespace zv
