#pragma once
// A continuous beam's governing sections through the section checker's
// windows (Autocomprobacion::Hermano): the bending section (SFVI) under the
// design moment of the section that governs the beam's bending
// coefficient, and the shear section (SCOR) under the design shears of the
// zone that governs its shear coefficient, each with the beam's width,
// depth, cover, stirrups and the bars in tension and in compression there.
// The section checker's boxes are named here as its windows name them; no
// section checker code is linked.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "concrete/viga_entrada.h"
#include "core/datos_planta.h"

namespace zv {

// Which section governs the beam's bending coefficient.
enum class SeccionFlexionViga {
  Vano,          // the span's bottom bars, the span's largest design moment
  ApoyoIzq,      // a support's top bars (a cantilever's root, a typed hogging moment)
  ApoyoDer,
  ApoyoIzqPositivo,  // a typed sagging support moment: the continuous bottom bars
  ApoyoDerPositivo,
};
SeccionFlexionViga SeccionQueRigeFlexion(const EntradaViga& e, const ResultadoViga& r);

// Which zone governs the beam's shear coefficient.
enum class ZonaCortanteViga { Izq, Der, VoladizoIzq, VoladizoDer, Vano };
ZonaCortanteViga ZonaQueRigeCortante(const EntradaViga& e, const ResultadoViga& r);

// The design moment (t·m) of the governing section: the span section's
// share in the beam's mechanism (EHE art. 21: the span's collapse load
// with a hinge where its design law, as a simply supported one, gives the
// least load factor (Mu + c)/m, the supports lending c of their capacity;
// at the design load the span section carries m - c/lambda, so that the
// section checker's quotient is the beam's), a cantilever's design root
// moment, or the typed moment's design value that governs (with typed
// moments the span's largest design law between them).
double MomentoSeccionQueRige(const EntradaViga& e, const ResultadoViga& r);

// The bending section's boxes (moments in m·kN, as the section checker
// takes them: 1 t = 10 kN).
std::vector<std::pair<std::string, std::string>> CajasSeccionFlexionViga(const EntradaViga& e,
                                                                         const ResultadoViga& r);
// The shear section's boxes (shears in kN): the face's shear as the web's
// crushing shear, the shear at d as the tension one.
std::vector<std::pair<std::string, std::string>> CajasSeccionCortanteViga(const EntradaViga& e,
                                                                          const ResultadoViga& r);

// The deflection section's boxes (SFLE): the sketch's boxes carry over as
// the beam's data file holds them; the load history is the floor's
// (`o`): its stages' loads in the floor's proportions to the section
// checker's fixed self-weight stage, their days, and the use category;
// where the beam types no end moments, a continuous end's the beam's
// deflection takes (ResultadoViga::MomFlechaIzq, Der) in the work's unit
// system (`unidades`), a simple end's 0; where it types them, the ends as
// the beam reads them (free), its typed moments carried over.
std::vector<std::pair<std::string, std::string>> CajasSeccionFlechaViga(const EntradaViga& e,
                                                                        const ResultadoViga& r,
                                                                        const DatosPlanta& o,
                                                                        int unidades);
// A continuous support cracks (EHE art. 50.2.2.2, Ma the largest service
// moment there) under the most it hogs in service, w L2/9 of the typed
// equivalent load or more, while it relieves the span by the elastic
// statics of every span loaded; the deflection section takes one typed
// moment per end for both. Whether the span's equivalent inertia with the
// supports cracked by the relief alone stands more than the sibling's 2 %
// above the beam's (the active deflection going as 1/Ie).
bool ApoyoFisuraMasQueAlivia(const EntradaViga& e, const ResultadoViga& r);
// What that makes the deflection section's coefficient (span over active
// deflection) over the beam's: the active deflection of a model of the
// beam over that of a model of the section, both worked from the typed
// bars and loads under the floor's history `o` (edition `ehe`), never
// from the beam's own deflection, inertias or creep factor. The beam's
// model: each continuous support's relief by the elastic statics of every
// span loaded (permanent shares) and of the use load patterned (use
// shares), each capped at what the typed top bars carry over the load
// factor, the supports cracked under w L2/9 or their statics; the
// section's: the handed end moments, a continuous end's halved for the
// use shares, the supports cracked under them. Both read where the span
// sags most. A cantilever's span: the models' inertias' quotient alone.
double CocienteApoyoFisuraMasQueAlivia(const EntradaViga& e, const ResultadoViga& r,
                                       const DatosPlanta& o, int ehe,
    int unidades = kSistemaTecnico);
// A neighbour so much longer than the span that with every span loaded its
// hogging, uncapped, lifts the span at mid-span (the lift's end moments,
// ResultadoViga::MomFlechaSubeIzq, Der, at least w L2/4.8), no cantilever
// and no typed moment: the beam judges the span lifted along its length
// by that beam's moments and by the use load on the neighbours with the
// span bare (CTE DB SE 4.3.3.1); the deflection section, knowing no
// neighbour, pushes it down under the one handed moment per end.
bool VecinoLevantaVano(const EntradaViga& e, const ResultadoViga& r);
// What that makes the deflection section's coefficient over the beam's:
// the larger in size of the beam's model pushed down and lifted (the
// neighbours as long as the span and as typed), both from the typed bars
// and loads under the floor's history, over the section's model under the
// handed moments. 1 where the condition does not hold.
double CocienteVecinoLevantaVano(const EntradaViga& e, const ResultadoViga& r,
                                 const DatosPlanta& o, int ehe,
    int unidades = kSistemaTecnico);
// A typed moment the deflection section does not take as the beam does:
// a hogging one at a simple end (the beam halves its relief of the use
// shares as it does every typed continuity moment, MomentoTipadoParaUso;
// the section only a continuous end's), and any at a cantilever's root,
// where the section takes the cantilever's own moment under its loads
// (its use share the tip load's) and the beam the typed one.
bool MomentoTecleadoFueraDeContinuidad(const EntradaViga& e, const ResultadoViga& r);
// What that makes the deflection section's coefficient over the beam's:
// the active deflection of a model of the beam over that of a model of
// the section, both from the typed bars and moments under the floor's
// history, never from the beam's own deflection: the beam's with each
// hogging typed moment capped at what the typed top bars carry over the
// load factor, whole for the permanent shares and halved for the use
// ones; the section's with a simple end's whole for both, a continuous
// end's halved for the use ones, a cantilever's root at its line load's
// moment. Both read where the span sags most, each span's section cracked
// under the moment its ends leave. 1 where the condition does not hold.
double CocienteMomentoTecleadoFueraDeContinuidad(const EntradaViga& e, const ResultadoViga& r,
                                                const DatosPlanta& o, int ehe,
    int unidades = kSistemaTecnico);
// A cantilever at one end and a continuous support at the other, no
// typed moments: the beam lifts the span by the root whole and by the
// neighbour's use load with the span bare (MomentoContinuoVanoDescargado,
// the neighbour's typed length), the section by the one handed moment
// per end, knowing no neighbour.
bool VoladizoFrenteAContinuo(const EntradaViga& e, const ResultadoViga& r);
// What that makes the deflection section's coefficient over the beam's:
// the active deflection of a model of the beam over that of a model of
// the section, both from the typed bars and loads (the floor's history
// and the section's), never from the beam's own deflection. Each the
// larger in size of the span pushed down (the root by its line load,
// no more than its top bars carry over the load factor) and lifted, read
// along the span: the beam's lifted by the root whole, the continuous
// support's every-span moment that hogs most and, in the use shares, the
// neighbour's load with the span bare; the section's by the root whole
// and the handed moment, halved for the use shares. 1 elsewhere.
double CocienteVoladizoFrenteAContinuo(const EntradaViga& e, const ResultadoViga& r,
                                       const DatosPlanta& o, int ehe,
    int unidades = kSistemaTecnico);
// The existing-structure sibling's deflection at a reduced control level:
// its panel takes permanent loads at 1.7 where the beam takes 1.6, and the
// load factor reaches the deflection through each support's relief,
// capped at what its top bars carry over it (Mu/gamma). Its coefficient
// (span over active deflection) over the beam's: the active deflection of
// the beam's model (from the typed bars, loads and floor, never the beam's
// own deflection) at the beam's weighted factor over the same model at the
// panel's, the factors by the clause's table and the floor's permanent and
// variable loads. 1 above the reduced level, and beside a cantilever or
// with no continuous end and no typed moment (no cap the model moves).
double CocienteFactorCargaPanelExistente(const EntradaViga& e, const ResultadoViga& r,
                                         const DatosPlanta& o, int ehe,
    int unidades = kSistemaTecnico);
// The floor's stages cannot be those of the section checker's history: a
// roof's partition entry is its snow, or the floor has no self weight.
bool HistoriaSinEquivalente(const DatosPlanta& o);
// What the history alone makes the deflection section's coefficient over
// the beam's: the active deflection's shares weighted by the floor's
// stages over the same shares weighted by the section's history (its
// fixed self-weight stage and the floor's others scaled to it), the
// shares the model's section deflections under the handed moments (alike
// beside a cantilever or with typed moments). 1 where the stages keep
// their proportions, as on a roof whose snow both take as partitions.
double CocienteHistoriaSinEquivalente(const EntradaViga& e, const ResultadoViga& r,
                                      const DatosPlanta& o, int ehe,
    int unidades = kSistemaTecnico);

// A typed hogging moment governs over a support on a column, whose capacity
// takes the load's parabola over the column's depth.
bool RigeApoyoConParabolaPilar(const EntradaViga& e, const ResultadoViga& r);
// The beam rates its bending with EHE art. 39.5's rectangular block over
// the tension bars alone while the block stays within its limit depth (the
// simplified section: no compressed bars needed, so none counted); the
// section checker by strain compatibility (EHE art. 42.1: the
// parabola-rectangle, every bar at its own strain), where the compressed
// face's bars add their force, or, lying just below a shallow neutral axis,
// lift the concrete's resultant with their small pull. Whether, on the
// governing section as the beam places its bars, strain compatibility reads
// more than 2 % above the block.
bool DeformacionesSobreBloque(const EntradaViga& e, const ResultadoViga& r);
// The governing bending face (or shear zone's tension face) holds more than
// the two bar groups a section checker's layer takes.
bool MasDeDosGruposFlexion(const EntradaViga& e, const ResultadoViga& r);
bool MasDeDosGruposCortante(const EntradaViga& e, const ResultadoViga& r);

// The governing end zone's stirrups are thinner than the ends' thickest:
// the beam's straight bars lie inside the thickest stirrups all along, so
// its d there is the thickest's, while the section checker, given the
// zone's own stirrups for their Vsu, sits the bars on them, deeper.
bool CercosDeZonaMasFinosCortante(const EntradaViga& e, const ResultadoViga& r);
// The section checker's shear quotient over the beam's for that case: the
// zone's Vcu + Vsu (EHE art. 44.2.3.2.2) at the deeper d, d + (thickest -
// zone's stirrup diameter), over the beam's own at its d, the tension
// bars' area the same; 1 where the zones' stirrups match.
double CocienteCercosDeZonaMasFinosCortante(const EntradaViga& e, const ResultadoViga& r);

// The sound shear strength (t) at a hogging support from its typed boxes
// alone (EHE art. 44.2.3.2.2): Vcu + Vsu one depth from the support, d to
// the centroid of the continuous and the ticked extra top bars there (one
// layer, inside the thicker end zone's stirrups, at the nominal cover), the
// tension ratio theirs over b d (at most 2 %), the end zone's stirrups at
// fyd (at most 400 N/mm2). `fck`, `fyd` in t/m2, `gc` the concrete's
// partial factor. Where that ratio stands capped, a thinner or a missing
// bar of mixed diameters leaves the ratio and deepens d: the strength
// rises by the clause, and a weaker top face may read a safer shear.
std::optional<double> CortanteApoyoTecleado(const EntradaViga& e, bool izq, double fck, double fyd,
                                            double gc, int ehe);

}  // namespace zv
