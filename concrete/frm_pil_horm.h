#pragma once
// The concrete column window (element code "HPIL"): one reinforced-concrete
// column at a level of the work, its loads taken down from the floors above
// whenever the level, the position in plan or a span changes, checked by
// Calc_Pilar. Registered in concrete/elementos_hormigon.cpp; its view is the
// generic element view (concrete/ui/vista_pil_horm.h):
//   FrmPilHorm w;
//   w.Abre();                          // load sequence; w is the model
//   w("OpPosPil", 1).UsuarioPulsa();   // an edge column: new loads in TxtQ
//   w["CmdCalcular"].UsuarioPulsa();   // Calculate
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "columns/cargas_pilar.h"
#include "columns/cargas_pilar_formulario.h"
#include "concrete/calc_pilar.h"
#include "concrete/listado_pilares.h"
#include "concrete/pilar_entrada.h"
#include "core/ventana_elemento.h"

namespace zv {

// What the column's check takes: the column as the window gives it, the
// texts its listing prints, and the work's edition, units and seismic
// acceleration.
struct DatosVentanaPilar {
  EntradaPilar pilar;
  TextosVentanaPilar textos;
  int ehe = 2008;
  int unidades = 1;
  float ac_sismo = 0;
};

// The controls both concrete column windows have, on Frm1: the section
// (CmbForma with the rectangular panel PctCuadr and the circular PctCir,
// their sizes, bar pickers, lateral groups and ties, and cmbesviada), and
// the factored forces TxtQ(3), (1), (2) with the plan (OpPosPil, LePil(0..11)),
// the elevation (LePil(12), the column above, the footing) and the
// enclosure TxtQ(0).
void DeclaraSeccionPilHorm(Formulario& f);
void DeclaraCargasPilHorm(Formulario& f);

// Calculate's refusals of both concrete column windows at position `pos`:
// the sizes (20 cm or more) and the spans (0.5 m or more, cantilevers not
// below 0) with Msg(1273) and Msg(8); a tensile axial force (Msg(1661)), a length not above 0
// (Msg(1662)); any number outside what its box admits (Msg(1664)), the
// boxes of the other position and shape aside, and a box that is no input
// and that `no_leida` (the window's CajaNoLeida) says it never reads.
// A box the column's options leave out: the other section shape's sizes
// and what its position leaves out of the take-down.
bool CajaNoLeidaPilHorm(const Formulario& f, const Control& c);
std::optional<VentanaElemento::Rechazo> RechazoEntradaPilHorm(
    Formulario& f, int pos, bool circular,
    const std::function<bool(const Control&)>& no_leida = {});

// The tie picker of the shape (UCCercos, or UCNumDiamSep1 for a circle):
// a spacing not above 0 is refused naming it (Msg(1595)), a picker of no
// ties is a column without ties.
Control& CercosPilHorm(Formulario& f, bool circular);
std::optional<VentanaElemento::Rechazo> RechazoCercosPilHorm(Formulario& f, bool circular);
// A face whose bar count gives no bar spacing (none on a main face, none
// in a circular section), refused as a count that must be greater than
// zero naming the face's picker (Msg(1569)).
std::optional<VentanaElemento::Rechazo> RechazoCarasSinBarras(Formulario& f, bool circular);

// The bars as the pickers give them, into `e` (its shape, width, depth
// and nominal cover already set): the groups' capacities at `fyd` (a hidden
// lateral group counts nothing) and bar counts, the bars' spacing (a
// rectangle's from the tie picker's diameter), the largest and smallest
// diameter of the visible pickers and each rectangular group's own bar.
void LeeBarrasPilHorm(Formulario& f, EntradaPilar& e, double fyd);

// The three result boxes, the excess-steel box and the biaxial-bending row
// used, from a completed check.
void EscribeResultadoPilHorm(Formulario& f, const ResultadoPilar& r);

// The sound bound of both concrete column windows (the self-check
// harness's Cota): the load factor of the last Calculate within the
// strain-compatibility capacity of its section and the squash load.
// Whether main face `cara` (0 or 1) holds a bar between its corners in a
// column slender across b, where EHE art. 43.5.1's beta counts it: the
// condition of kRazonBarraEntreEsquinasPilar's rise.
inline bool BarraEntreEsquinasEsbeltaPilar(const EntradaPilar& p, const ResultadoPilar& r,
                                           int cara) {
  return !p.circular && p.num_barras[static_cast<size_t>(cara) + 1] > 2 &&
         r.ExcentricidadAdicional[1] > 0.0;
}
// The reasons and condition of a main face's bar count: the stronger face
// thinned, or a slender column's bar between the corners.
inline const std::string& RazonBarrasCaraPilar() {
  static const std::string r =
      std::string(kRazonCaraFuertePilar) + "; or " + kRazonBarraEntreEsquinasPilar;
  return r;
}
inline constexpr const char* kCuandoBarrasCaraPilar =
    "the face is the stronger main face, or a slender column's face with a bar between its "
    "corners";

inline constexpr const char* kCotaPilHorm =
    "load factor within the section's strain-compatibility capacity";
template <class Ventana>
Autocomprobacion::FuncionCota CotaPilHorm() {
  return CotaDeUltimoCalculo<Ventana>([](const auto& d, const ResultadoPilar& r) {
    return CotaPilar(CotaDePilar(d.pilar, r, d.ehe));
  });
}

// The ties' verdict (TxtRes3) against EHE art. 42.3.1 from the ties and
// bars as typed (CotaCercosPilar).
inline constexpr const char* kCotaCercosPilHorm =
    "the ties pass only where EHE art. 42.3.1 lets them";
template <class Ventana>
Autocomprobacion::FuncionCota CotaCercosPilHorm() {
  return CotaDeUltimoCalculo<Ventana>([](const auto& d, const ResultadoPilar& r) {
    const EntradaPilar& e = d.pilar;
    return CotaCercosPilar(r.cercos_cumplen, e.sin_cercos, e.diam_cercos, e.sep_cercos,
                           e.diam_barra_max, e.diam_barra_min,
                           e.circular ? e.ancho : std::min(e.ancho, e.canto));
  });
}

// The sound model's load factor at the design moments built from the
// typed boxes (FiguraFactorPilarCota): what bounds a declared rise.
template <class Ventana>
Autocomprobacion::FuncionFigura FiguraPilHorm() {
  return FiguraDeUltimoCalculo<Ventana>([](const auto& d, const ResultadoPilar& r) {
    return FiguraFactorPilarCota(CotaDePilar(d.pilar, r, d.ehe));
  });
}
// Why more axial force may raise a column's load factor, and the switch
// at e_min·N stepped by the axial force at a fixed moment: below the
// balance point, and no further than the sound model's factor itself.
inline constexpr const char* kRazonAxilPilar =
    "below the balance point more axial force raises the bending capacity";
template <class Ventana, class Bajo>
void DeclaraAxilPilar(Autocomprobacion& a, Bajo bajo) {
  a.Figura(kFiguraFactorPilar, FiguraPilHorm<Ventana>());
  a.Accion("TxtQ(3)", Autocomprobacion::Efecto::Ambos, kRazonAxilPilar, {"TxtRes1"})
      .Cuando("the column fails below its balance point", CuandoDeUltimoCalculo<Ventana>(bajo))
      .ComoSube(kFiguraFactorPilar);
  // A typed moment just above e_min·N (a 30 x 30's 1.62 t·m at 80 t) is
  // crossed by the axial force: the minimum eccentricity's moment takes the
  // second-order part as the typed one did.
  a.Interruptor("minimum eccentricity by the axial force", "TxtQ(3)", 60, 100, 20, {"TxtRes1"},
                kRazonAxilPilar)
      .Cuando("the column fails below its balance point", CuandoDeUltimoCalculo<Ventana>(bajo))
      .ComoSube(kFiguraFactorPilar);
}

class FrmPilHorm : public VentanaCalculo<DatosVentanaPilar, ResultadoPilar> {
 public:
  FrmPilHorm();

  // The take-down may run: closed while the window loads and while a level
  // change settles the column above.
  bool Listo() const { return cargas_.listo; }

 protected:
  void DeclaraControles(Formulario& f) override;
  void DeclaraAutocomprobacion(Autocomprobacion& a) const override;
  void FijaDefectos(Formulario& f) override;
  void TrasCargar(Formulario& f) override;
  bool CajaNoLeida(const Control& c) const override { return CajaNoLeidaPilHorm(*this, c); }
  Lectura LeeEntrada(Formulario& f) override;
  Calculado CalculaElemento(const DatosVentanaPilar& d) override;
  void EscribeResultado(Formulario& f, const DatosVentanaPilar& d,
                        const ResultadoPilar& r) override;
  std::vector<std::string> Avisos(const ResultadoPilar& r) override;
  bool EscribeListado(Formulario& f, const std::string& ruta, const DatosVentanaPilar& d,
                      const ResultadoPilar& r) override;

 private:
  EstadoCargasPilHorm cargas_;
};

}  // namespace zv
