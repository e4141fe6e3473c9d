#pragma once
// The beam window and the beam check meet here: the window's controls become
// the check's input set, and the check's results go back into the window's
// boxes. Nothing else of the window is read or written.
#include <algorithm>
#include <array>
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "concrete/calc_viga.h"
#include "concrete/hermano_seccion_viga.h"
#include "concrete/listado_vigas.h"
#include "concrete/hermano_existente.h"
#include "concrete/viga_entrada.h"
#include "controls/esquema_viga.h"
#include "core/autocomprobacion.h"
#include "core/autocomprobacion_cuando.h"
#include "core/formulario.h"
#include "core/materiales.h"
#include "core/ventana_elemento.h"

namespace zv {

// The building's general choices that the window's first combo items ("Idem
// gral.") stand for: grade index, steel index, control level.
struct MaterialesGenerales {
  int hormigon = 3;
  int acero = 1;
  int control = 2;
};

// Reads the beam window (controls named as the window names them: TxCota,
// TextDviga, txtPil, TxtQ, ChVigIzq, ChVigDer, CmTramos, ChkEsf, ChTrans,
// UCArVig, ChArV, UCArCer, CmbHorm, CmbAcero, cmbControl, CmbRecub,
// CmbAmbGral, CmbAmbEspec, cmbPart). Loads stay in the work's units. An
// invalid grade, steel or control choice shows its message and raises
// AppError 9, like the material routines.
EntradaViga LeeEntradaViga(Formulario& f, const MaterialesGenerales& generales);
// The sketch's part alone (geometry, ends, loads, bar groups 0..10 with
// their ticks, stirrup zones): a window whose materials and exposure are
// not the concrete block's (the existing beam) reads them itself.
EntradaViga LeeEsquemaViga(Formulario& f);
// The first box of `nombres` the check reads (CajaLeidaEsquemaViga: hidden
// ones included where the options make the check take them, as a regular
// beam's plan boxes) holding a negative size: it would be taken as a length.
// A box that is no input and that `no_leida` says the window never reads
// (its VentanaElemento::CajaNoLeida) is left out.
std::optional<VentanaElemento::Rechazo> RechazoMedidaNegativaViga(
    Formulario& f, std::initializer_list<const char*> nombres,
    const std::function<bool(const Control&)>& no_leida = {});
// The first load box the check reads (P1, the line loads, P2, the tips:
// shown and open to the user) holding an upward (negative) figure, named by
// its caption: the beam is checked under gravity loads, and the check's own
// refusal (ValidaEntradaViga) cannot name the box.
std::optional<VentanaElemento::Rechazo> RechazoCargaNegativaViga(Formulario& f);
// The sketch's boxes that swap when the same beam is described from its
// other end, declared to the self-check harness: end states, cantilevers,
// tip loads and given moments, columns, slab spans, the extra top groups
// over each support (1..3 against 4..6) and the end stirrup zones. A window
// adds its own pairs (the cantilevers' bar groups, typed forces) to the
// mirror it returns. A load split into segments does not mirror by
// swapping boxes.
Autocomprobacion::DatoEspejo& EspejoEsquemaViga(Autocomprobacion& a);
// The continuous beam's whole mirror (new and existing alike): the sketch's
// pairs on one load stretch, the cantilevers' bottom bars (the groups
// `voladizo_izq`, `voladizo_der` of the window's pickers: the existing
// beam numbers them apart from the new one) and every bar length against
// its mirror's.
Autocomprobacion::DatoEspejo& EspejoVigaContinua(Autocomprobacion& a,
                                                 int voladizo_izq = kInfVoladizoIzq,
                                                 int voladizo_der = kInfVoladizoDer);

// The span load TxtQ(1) to the self-check harness, for a window V whose
// last result is a ResultadoViga: adding, but with the support moments
// typed it may raise the bending coefficient (TxtRes1) where a support on a
// column governs (RigeApoyoConPilarMomentosDados): the typed moment is held
// at the column's axis while the column takes more of the load's parabola
// over its depth. Anywhere else a rise of TxtRes1 stays a fault.
// A span its cantilevers lift (the active deflection upward) comes down
// towards level under more of its own load: the deflection's ratio
// (TxtRes3) may rise there, and only there.
template <class V>
void DeclaraCargaVanoViga(Autocomprobacion& a) {
  a.Accion("TxtQ(1)", Autocomprobacion::Efecto::Ambos,
           "typed support moments are held at the column's axis while the column carries more "
           "of the load's parabola over its depth (gamma q c2/8); a span its cantilevers lift "
           "deflects less upwards under more of its own load",
           {"TxtRes1", "TxtRes3"})
      .Cuando("typed support moments, a support on a column governs the bending",
              [](const Formulario& f) {
                const auto* w = dynamic_cast<const V*>(&f);
                return w && w->UltimoResultado() &&
                       RigeApoyoConPilarMomentosDados(*w->UltimoResultado());
              })
      .CuandoPara("TxtRes3", kCuandoVanoLevantado, CuandoVanoLevantado<V>());
}

// Where the last check of a beam window V (its result a ResultadoViga)
// took a shear section under 0.20 m deep, the one place the editions'
// concrete shares part (CortanteVigaDifiereEntreEdiciones).
inline constexpr const char* kCuandoCortanteVigaXi = "a shear section's d below 0.20 m";
template <class V>
std::function<bool(const Formulario&)> CuandoCortanteVigaXi() {
  return CuandoDeUltimoCalculo<V>(
      [](const auto&, const ResultadoViga& r) { return CortanteVigaDifiereEntreEdiciones(r); });
}

// The typed support moments TxtQ(7), TxtQ(8) (characteristic, positive
// hogging) of a window V whose last result is a ResultadoViga: more of one
// hogging moment lowers the span's design law between gamma times them, so
// the bending coefficient may rise while the span's quotient governs it
// (CoefDadoRige 1); V = R + (M_own - M_other)/L eases the other end's
// shear while that end governs; and a sagging span deflects less.
template <class V>
void DeclaraMomentosDadosViga(Autocomprobacion& a) {
  DeclaraMomentosDados<V>(
      a,
      {{"TxtRes1", "the span's quotient governs the bending"},
       {"TxtRes2", "the other end's shear governs"},
       {"TxtRes3", "the span sags"}},
      [](const auto&, const ResultadoViga& r, bool izq) {
        std::vector<std::string> s;
        if (!((izq ? r.MomExtIzq : r.MomExtDer) > 0.0)) return s;
        if (r.CoefDadoRige == 1) s.push_back("TxtRes1");
        const double otro = izq ? r.CoefCortDer : r.CoefCortIzq;
        const double propio = izq ? r.CoefCortIzq : r.CoefCortDer;
        if (otro > 0 && otro <= propio && (r.CoefCortVano <= 0 || otro <= r.CoefCortVano))
          s.push_back("TxtRes2");
        if (r.FlechaActiva > 0.0) s.push_back("TxtRes3");
        return s;
      });
}

// The top bars over the supports (DeclaraSuperioresSobreApoyos) of a beam
// window V whose last result is a ResultadoViga. A support whose top bars
// exceed what the limit block and its compressed bars balance has the
// concrete's capacity at the ductility limit (core/peritaje.h): the bars
// beyond it add nothing, so a thinner bar loses no capacity there, and it
// lies further from the compressed face and lengthens the block's lever
// arm; the bending coefficient (TxtRes1) may rise with it. Only there:
// within the limit block less steel always reads less.
template <class V>
void DeclaraSuperioresSobreApoyosViga(Autocomprobacion& a) {
  const auto limite = [](bool izq) {
    return [izq](const Formulario& f) {
      const auto* w = dynamic_cast<const V*>(&f);
      if (!w || !w->UltimoResultado()) return false;
      const ResultadoViga& r = *w->UltimoResultado();
      return izq ? r.BloqueLimiteIzq : r.BloqueLimiteDer;
    };
  };
  DeclaraSuperioresSobreApoyos(
      a,
      "a support's top bars beyond the limit block: the concrete at the ductility limit "
      "holds the capacity, and a thinner bar lies further from the compressed face",
      {"TxtRes1"}, "the support's top bars beyond what the limit block and its compressed bars balance",
      {limite(true), limite(false)});
}

// A thinner top bar over a support, or one bar fewer of a face that mixes
// diameters, sits the face's centroid higher at the same cover: that end's
// d grows, and where its tension ratio stands at the clause's 2 % cap it
// keeps it (EHE art. 44.2.3.2.2), so Vcu (xi d) and Vsu (0.9 d) rise and
// the section at d lies further from the face. The shear coefficient
// (TxtRes2) of a window V whose last result is a ResultadoViga may then
// rise, where that support's end (or its cantilever's root) gives it at its
// top bars, no further than the sound strength there rises on the same
// step: `cortante(datos, izq)`, from the typed boxes alone
// (CortanteApoyoTecleado); `viga(datos)` the beam's ends.
template <class V, class F, class G>
void DeclaraCortanteSuperioresViga(Autocomprobacion& a, F cortante, G viga) {
  for (const bool izq : {true, false}) {
    const std::string figura = std::string("sound shear strength at the ") +
                               (izq ? "left" : "right") + " support's top bars";
    a.Figura(figura, FiguraDeUltimoCalculo<V>([cortante, izq](const auto& d, const auto&) {
               return cortante(d, izq);
             }));
    const auto rige = CuandoDeUltimoCalculo<V>([viga, izq](const auto& d, const auto& r) {
      const EntradaViga& e = viga(d);
      const ZonaCortanteViga z = ZonaQueRigeCortante(e, r);
      const int estado = izq ? e.extremo_izq : e.extremo_der;
      const bool hogging =
          estado != kExtremoLibre || (e.momentos_dados && (izq ? e.M_apoyo_izq : e.M_apoyo_der) > 0.0);
      return hogging && (izq ? z == ZonaCortanteViga::Izq || z == ZonaCortanteViga::VoladizoIzq
                             : z == ZonaCortanteViga::Der || z == ZonaCortanteViga::VoladizoDer);
    });
    const std::string g = izq ? "UCArVig(1)" : "UCArVig(4)";
    for (const char* prop : {".NumBarras", ".Diametro"}) {
      Autocomprobacion::DatoResistencia* x = a.ResistenciaDeclarada(g + prop);
      if (!x) continue;
      if (std::find(x->suben.begin(), x->suben.end(), "TxtRes2") == x->suben.end())
        x->suben.push_back("TxtRes2");
      x->razon += std::string(x->razon.empty() ? "" : "; ") +
                  "a thinner or a missing bar of mixed diameters sits the top face higher: its "
                  "end's d grows and, the tension ratio at its 2 % cap, Vcu and Vsu with it (EHE "
                  "art. 44.2.3.2.2)";
      x->CuandoPara("TxtRes2", "that support's end gives the shear at its top bars", rige, figura);
    }
  }
}

// The same beam through its existing-structure sibling (`codigo`: RHVI for
// a continuous beam, RHVR for a regular one) of a window V whose last
// entry gives the beam by `viga`: its grades as measured strengths with
// the partial factors of its control level, the panel's load factors
// those of the level, its bars as bars and no inclined bars
// (CajasHermanoExistente); bending and shear may differ at a reduced
// control level (DifiereEnControlReducido).
template <class V, class F>
Autocomprobacion::DatoHermano& DeclaraHermanoVigaExistente(Autocomprobacion& a, const char* codigo,
                                                          F viga) {
  auto& h = a.Hermano(
      codigo,
      [viga](const VentanaElemento& v) {
        const auto& d = static_cast<const V&>(v).UltimaEntrada();
        std::vector<std::pair<std::string, std::string>> r;
        if (!d) return r;
        const EntradaViga& e = viga(*d);
        const ResistenciasCalculo rc = ResistenciasDeCalculo(e.fck, e.fyk, e.control);
        r = CajasHermanoExistente(e.fck, e.fyk, rc.fcd, rc.fyd, e.control, true);
        return r;
      },
      {{"TxtRes1", "TxtRes1"}, {"TxtRes2", "TxtRes2"}, {"TxtRes3", "TxtRes3"}});
  DifiereEnControlReducido(h, [viga](const Formulario& f) {
    const auto* w = dynamic_cast<const V*>(&f);
    return w && w->UltimaEntrada() && viga(*w->UltimaEntrada()).control == 0;
  });
  return h;
}

// The texts the listing prints as the window shows them: the chosen items of
// CmbPlanta, cmbPart, CmbAmbGral, CmbAmbEspec and CmbCem (empty where none
// is chosen), with the title stored when Calculate was pressed.
TextosVentanaViga LeeTextosViga(Formulario& f, const std::string& titulo);

// Writes the result boxes, the bar lengths and the three flags. A refusal
// writes nothing.
void EscribeResultadoViga(Formulario& f, const ResultadoViga& r);
// The lengths (TxLv 1..8) of groups that are not in the beam: an extra top
// group (1..6) unticked or ticked behind an unticked inner layer, and both
// ends of the span's extra bottom group (8) unticked. Their pickers are
// hidden, so no length is worked out from them. `grupos` are the window's
// bar groups by their picker's index (GrupoBarras::activa the tick).
std::array<bool, 9> LongitudesSinGrupoViga(std::span<const GrupoBarras> grupos);
// Their TxLv boxes emptied.
void BorraLongitudesSinGrupoViga(Formulario& f, std::span<const GrupoBarras> grupos);

// The floor choice of the beam windows (CmbPlanta Click): the roof hides and
// unticks the column ticks above (ChPilIzq, ChPilDer) and carries no
// partitions; another floor shows them with partitions, a basement none;
// a floor the user chose (not a stored one being loaded) ticks both.
void CmbPlantaViga_Click(Formulario& f);

// The left column both concrete beam windows share: "Datos iniciales" with
// the concrete block, the saved beams and the four result boxes, each handed
// to es_resultado (the window's EsResultado).
void DeclaraColumnaIzquierdaViga(Formulario& f, const std::function<void(Control&)>& es_resultado);
// Its lower part, which the existing-beam window shares: "Recuperar datos"
// (List1) and "Resultados" (TxtRes1..4 under "Coeficientes seguridad:").
void DeclaraListaYResultadosViga(Formulario& f, const std::function<void(Control&)>& es_resultado);

}  // namespace zv
