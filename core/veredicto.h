#pragma once
// One verdict for a check's screen, warnings and listing: the deflection
// comparison taken once on unrounded numbers, and the screen texts of a
// safety coefficient and of a deflection ratio that never show a number
// nobody can read.
#include <optional>
#include <string>

namespace zv {

// A deflection f over the length L fails the limit L/n when L/|f| < n,
// compared unrounded: a ratio of 499.89 fails L/500 though it shows as 500,
// and one that rounds to 0 fails any limit. An upward one is measured as a
// downward one (CTE DB SE 4.3.3.1 limits the relative deflection, whichever
// way it goes: a tip or a span that rises after the partitions are built
// cracks them as well). No deflection fails nothing.
bool FlechaExcede(double flecha, double luz, double n);

// The comfort and appearance limits of CTE DB SE 4.3.3.1: the
// instantaneous (frequent) deflection against L/350, the deferred
// (quasi-permanent) one against L/300.
inline constexpr double kLimiteFlechaConfort = 350.0;
inline constexpr double kLimiteFlechaApariencia = 300.0;

// Some deflection of a member beyond its limit over the length L: the
// active one beyond L/n_activa, the instantaneous one beyond L/350 or the
// deferred one beyond L/300, each compared once, unrounded (FlechaExcede).
// The one verdict of every steel and timber member's box, warning and
// listing lines.
bool FlechasExceden(double activa, double instantanea, double diferida, double luz,
                    double n_activa);

// The limits a concrete span or cantilever fails, each one a "No cumple"
// line of its listing, a warning and its verdict, from one comparison of
// the unrounded deflections.
struct FallosFlecha {
  bool activa = false;      // active > the partitions' limit (span) or L/400 (cantilever): Msg 944
  bool confort = false;     // comfort > L/350: Msg 1114
  bool apariencia = false;  // quasi-permanent > L/300: Msg 942
  bool un_cm = false;       // active > 1 cm under partitions (EHE-98 art. 50.1): Msg 945
  bool total = false;       // long-term > L/250 (span only, EHE art. 50.1): Msg 1967
  bool alguno() const { return activa || confort || apariencia || un_cm || total; }
};

// The limits a concrete span of length `luz` fails: the active deflection
// beyond `limite_activa` (m), the frequent one beyond L/350 and the
// quasi-permanent one beyond L/300 (CTE DB SE 4.3.3), the long-term one
// beyond L/250 (EHE art. 50.1) and, under partitions with EHE-98 (art.
// 50.1), the active one beyond 1 cm. A deflection equal to its limit is
// within it; one that rises is measured as one that drops.
FallosFlecha FallosFlechaVano(double activa, double limite_activa, double frecuente,
                              double casi_permanente, double total, double luz, bool tabiques,
                              int ehe);

// The limits a cantilever's tip fails, measured over `Lr`, twice its
// length (CTE DB SE 4.3.3.1(4)), each by its magnitude: the active
// deflection beyond `limite_activa` (m); comfort, the frequent one beyond
// Lr/350, and appearance, the quasi-permanent one beyond Lr/300, for every
// element whatever its partitions (CTE DB SE 4.3.3.1(2) and (3)); the
// active one beyond 1 cm only under partitions.
FallosFlecha FallosFlechaPunta(double activa, double limite_activa, double frecuente,
                               double casi_permanente, double Lr, bool tabiques);

// A safety coefficient for a result box or a listing line: two decimals in
// the user's separator; ">100" with no stress (none) or above 100; one
// below 1 (a failing check) never shows as 1 or more (0.996 -> 0.99).
std::string TextoCoefSeguridad(const std::optional<double>& coef);

// The same rule where a window's coefficients keep a form of their own
// (the number's text rounded to two decimals, "1,07" or "1"): `formato`
// writes the coefficients that show; ">100" stands for the others.
std::string TextoCoefSeguridad(const std::optional<double>& coef, std::string (*formato)(double));

// Whether a deflection counts as none: zero, or the span over its size ten
// million or more (a ratio nobody can read). An upward one keeps its ratio.
bool SinFlecha(double flecha, double luz);

// The whole deflection ratio L/f that a result box and a listing both show:
// cut to the whole number, never rounded up (a span/499.6 deflection is not
// within span/500).
double RelacionFlechaEntera(double relacion);

// A deflection ratio L/f for a result box: "1/ 850" as the plain
// number-to-text conversion writes a whole number, an upward one by its size
// ("1/ 350" for L/f = -350); Msg(81) with no deflection (none) or from a
// ratio of ten million up (either sign), as the listings do; "1/ <1" for a
// ratio below 1 of either sign, a deflection beyond its span that fails any
// limit.
std::string TextoRelacionFlecha(const std::optional<double>& relacion);

}  // namespace zv
