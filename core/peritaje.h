#pragma once
// Strength of a rectangular reinforced-concrete section in simple bending
// with the rectangular stress block (EHE): the ultimate moment from the steel
// forces (Peritaje) and the block depth under a given moment (MomServ).
// Units: t, m, t/m2, t*m.
#include <string>

namespace zv {

struct SeccionRectangular {
  float b = 0;    // width
  float h = 0;    // overall depth
  float r = 0;    // mechanical cover of the tension face: d = h - r
  float fcd = 0;  // design concrete strength
  float k = 0;    // factor on fcd in the block (0.85 or 1.0); Peritaje only
  float fyd = 0;  // design steel strength
  // Mechanical cover of the compressed face's bars, d' (0: the same as r).
  // Bars lying deeper on that face (larger, in two layers, or inside a
  // larger stirrup) shorten the lever arm of their force to d - d'.
  float r_comp = 0;
};

// The compressed face's cover d' of a section (r where r_comp is 0).
float RecubComprimida(const SeccionRectangular& s);

// Block depth at which the tension steel just reaches its design yield
// strain when the concrete reaches 0.0035 (the bars' Es, block 0.8 of the
// neutral-axis depth): ylim = 0.8 d / (fyd / 0.0035 / Es + 1).
double LimiteBloque(const SeccionRectangular& s);

// Whether compressed bars at depth d_prima (from the compressed face) are
// compressed at the limit block: above its neutral axis ylim / 0.8. Bars
// at or below it lend no compression force to the section's capacity, to
// the steel a moment needs or to a least depth's compression ratio.
bool ComprimidaEnBloqueLimite(const SeccionRectangular& s, double d_prima);

struct ResultadoPeritaje {
  double Mu = 0;  // ultimate moment
  float y = 0;    // block depth T / (b k fcd) for the tension force alone
  float z = 0;    // lever arm used
  // The moment is the limit block's with every compressed bar mobilised:
  // the tension steel exceeds what they balance, so more of it adds
  // nothing, and the moment follows d alone (a face whose bars' centroid
  // lies further from the compressed face reads more).
  bool bloque_limite = false;
};

// Ultimate moment for tension-steel force T and compression-steel force C.
// Within the limit depth ylim the plain block: T (d - y/2). Beyond it the
// best equilibrium with the compression steel mobilised C' in [0, min(C, T)]
// (C given at fyd, rated at no more than kFydCompresionMax / fyd of it)
// and the block held at ylim, but no more than T (d - ylim/2), the lever arm
// of the limit block. C' acts at d' = RecubComprimida(s), its lever arm
// about the tension steel d - d'; bars at or below the limit block's neutral
// axis (ylim / 0.8) lend none. Mu never rises with a weaker concrete or a
// deeper d', never falls with more steel of either face, and is the plain
// block when C = 0. Errors are raised with `fuente`, the name the caller
// reports ("Peritaje - Calculo_Forjados").
ResultadoPeritaje Peritaje(const SeccionRectangular& s, double T, double C,
                           const std::string& fuente);
// The same on the section globals: writes Mu, ProfBloque and BrazoPalanca.
void Peritaje(double T, double C, double& Mu, const std::string& fuente);

// The steel forces a design moment needs, the inverse of Peritaje: within
// the limit block the tension alone, y = d - sqrt(d^2 - 2 Md / (b k fcd)),
// T = b k fcd y; beyond it the block held at ylim and the rest taken by
// compressed bars at d', C' = (Md - Mlim) / (d - d'), T = b k fcd ylim + C'.
// C is given as Peritaje takes it, As'·fyd of the bars that lend C' at no
// more than kFydCompresionMax: C' fyd / kFydCompresionMax above it.
// A moment of 0 or less needs none. Beyond the limit block with no
// compressed bars to take the rest (d' at or below the limit block's
// neutral axis ylim / 0.8, which Peritaje lets lend nothing, or d' >= d
// with no lever) no steel suffices: T is infinite, C 0.
// Forces in t.
struct FuerzasNecesarias {
  double T = 0, C = 0;
};
FuerzasNecesarias ArmaduraNecesaria(const SeccionRectangular& s, double Md,
                                    const std::string& fuente);

struct ResultadoMomServ {
  float y = 0;                // block depth under M (ylim when over the limit)
  float z = 0;                // lever arm d - y/2
  bool sobre_limite = false;  // M exceeds the limit moment
  double Mlim = 0;            // moment of the block at ylim (0.85 fcd, not k)
};

ResultadoMomServ MomServ(const SeccionRectangular& s, double M,
                         const std::string& fuente = "MomServ - Calculo_Forjados");
// The same on the section globals: writes ProfBloque and BrazoPalanca in
// every case, so no lever arm of an earlier call is left behind.
ResultadoMomServ MomServ(double M, const std::string& fuente = "MomServ - Calculo_Forjados");

// The section globals as a section.
SeccionRectangular SeccionActual();

}  // namespace zv
