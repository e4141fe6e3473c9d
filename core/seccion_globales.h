#pragma once
// The section globals of the shared section routines. A calculation sets the
// inputs immediately before each call of Peritaje, MomServ, CalcFlecha or
// InerciaSeccion and reads the outputs before the next call of any of them.
// Units: t, m, t/m2. Single precision, as the stored values and listings of
// existing works were produced in it.
namespace zv {

// Inputs.
extern float AnchoSeccion;  // b, width of a rectangular section
extern float CantoSeccion;  // h, overall depth
extern float Recub;         // r, mechanical cover of both layers
extern float Fck;           // characteristic concrete strength
extern float Fyk;           // characteristic steel strength
extern float Fcd;           // design concrete strength
extern float Fyd;           // design steel strength
extern float CoefFcd;       // factor on Fcd in the stress block (0.85 or 1.0)
extern float AnchoNervio;   // bw, web width of a T-section
extern float CantoAla;      // hf, flange thickness of a T-section
extern float AnchoAla;      // bf, flange width of a T-section

// Partial load factors of the chosen control level.
extern float GammaG;
extern float GammaQ;

// Outputs.
extern float ProfBloque;     // y, depth of the rectangular compression block
extern float BrazoPalanca;   // z, lever arm of the block about the tension steel
extern double CantoUtil;     // d = h - r (holds a single-precision value)
extern double InerciaBruta;  // Ib, gross second moment of area (m4)

}  // namespace zv
