#pragma once
// Combination factors of the imposed loads, CTE DB SE.
#include <array>

namespace zv {

// Partial factors of the actions for the ultimate limit states of a
// persistent situation (CTE DB SE art. 4.2.2, table 4.1): a permanent action
// unfavourable or favourable, a variable action unfavourable.
inline constexpr double kGammaGDesfavorable = 1.35;
inline constexpr double kGammaGFavorable = 0.80;
inline constexpr double kGammaQ = 1.50;

struct CoefPsi {
  double psi0 = 0, psi1 = 0, psi2 = 0;
};

// The hogging moment (t*m) at the root of a cantilever of length `vuelo`
// (m) with the line load q (t/m, already factored) and a tip load P (t,
// downward positive) times `factor_bajada` when downward and
// `factor_subida` when upward. An action that relieves the effect sought
// takes its favourable value, one that adds its design value, whatever
// its sign (CTE DB SE 4.2.2 table 4.1: permanent 0.8, variable 0; EHE art.
// 12.1: permanent 1.00, variable 0):
// - the relief a span counts on: q the line load's favourable share (its
//   permanent share at the favourable factor; the use load may be absent),
//   a downward tip at its favourable factor, an upward one (it makes the
//   span sag) at its design value;
// - the root's design hogging: q at its design value, a downward tip at its
//   design value, an upward one (it relieves the root) at 0 where the
//   element does not ask its nature: a suction or a use load from below
//   may be absent, so nothing of it is sure to stand there.
double MomentoRaizVoladizo(double q, double vuelo, double P, double factor_bajada,
                           double factor_subida);

// The shear by size at a cantilever's root: `Vq` its line load's at its
// design value, `Vq_seguro` the share of it sure to stand there (the
// permanent share at its favourable factor), P the tip load (downward
// positive, its nature not asked) at `factor_punta` where it adds. A
// downward tip adds to the line load; an upward one may be absent, so it
// relieves nothing (a favourable variable action at 0, CTE DB SE 4.2.2
// table 4.1, EHE art. 12.1), or stands at its design value against the
// line load's sure share and turns the shear the other way.
double CortanteRaizVoladizo(double Vq, double Vq_seguro, double P, double factor_punta);

// The partial factor of an unfavourable action whose nature the element
// does not ask (a point load typed on a joist or rib, a cantilever's tip
// load): the larger of the permanent and the variable factor, for its
// design value is the variable one if it is a use load (EHE art. 12.1, CTE
// DB SE 4.2.2 table 4.1). The weighted factor of the line loads,
// (gammaQ Q + gammaG G)/(G + Q), is no factor of this load: it falls as
// the permanent line load grows, so more load on the floor read a smaller
// design point load.
double FactorAccionSinNaturaleza(double gammaG, double gammaQ);

// The factor of a point load P (downward positive) whose nature the
// element does not ask: `factor_bajada` when downward, `factor_subida` when
// upward. On an effect a downward load adds to (a span's sagging, its
// supports' hogging and their shears, a cantilever root's hogging) they are
// its design value and the favourable factor of the permanent action it
// may be: upward it relieves that effect only by what is sure to stand
// there (CTE DB SE 4.2.2 table 4.1: 0.8; EHE art. 12.1: 1.00), never at the
// larger design factor. On an effect an upward load adds to (a span
// reversed or lifted off its support) the other way round.
double FactorPuntualSegunSentido(double P, double factor_bajada, double factor_subida);

// The use load's part of an active deflection (what the partitions see once
// built), as a multiple of the instantaneous deflection of the whole use
// load Q: their integrity takes the characteristic combination (CTE DB SE
// 4.3.3.1(1)), so all of Q acts at once after them, and its quasi-permanent
// share psi2 Q creeps on by `fluencia` (the concrete's lambda (2 - xi(t))
// of the use load's stage, EHE art. 50.2.2.3; the timber's kdef). Only the
// frequent surplus (psi1 - psi2) Q at once left (1 - psi1) Q of a load the
// partitions do carry out of the sum.
double FactorUsoFlechaActiva(double psi2, double fluencia);

// The active deflection's weights of a concrete floor's shares (EHE art.
// 50.2.2.3, CTE DB SE 4.3.3.1), per unit of its whole load T: the self
// weight, the partitions and the other permanent loads each creeping from
// its stage on (`escalones` the floor's stages: [2] the partitions',
// [3] the other loads', [5] psi2 in %, [8] [9] [10] xi of the self weight's,
// the other loads' and the use load's), the whole use load with its
// quasi-permanent share creeping; `lam` the section's long-term factor.
struct PesosFlechaActiva {
  double permanente = 0, uso = 0;
};
PesosFlechaActiva PesosFlechaActivaPlanta(double peso_propio, double tabiqueria,
                                          double concargas, double sobrecarga,
                                          const std::array<double, 11>& escalones, double lam,
                                          double T);

// psi0, psi1, psi2 of the use load by category letter 'A'..'G'; F (accessible roof) takes the residential row, other letters 0 (CTE DB SE art. 4.2.4, table 4.2), dimensionless.
CoefPsi CoefPsiUso(char categoria);

}  // namespace zv
