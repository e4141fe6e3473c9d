#pragma once
// The skeleton of every section-check window of Talmor (bending, cracking,
// shear, torsion ... of a beam section), on the element-window framework
// (core/ventana_elemento.h). It lays out what the checks share:
//  - the right-hand column: help and close buttons, "Recuperar datos" with
//    List1, "Datos iniciales" (CmbSeccion when offered, CmbRecub, CmbHorm,
//    CmbAcero), an empty "Resultados" frame UCframe2 that the check fills,
//    CALCULAR and the "Listado" toggle;
//  - Frm1, the input pane: the title, the cross-section sketch with the size
//    boxes txtCota(0..4), the elevation with the stirrup lines, the bar
//    layers UCArVig(0..5, 10, 11) with ChCapa(0..1), ChCapaS and ChMas1(0..3),
//    txtSepCapas and the stirrup picker UCArCer(0);
//  - their handlers (section type, layers, size rules, stirrup sketch), the
//    reading of the section (LeeSeccion), and the load sequence's tail
//    (CmbSeccion 0, cover "25", the stirrup sketch). A stored check is read
//    twice (its handlers change boxes read before them).
// What the framework does for it, in Talmor's profile (ProgramaActual().
// secciones): List1 shows the data files "*.~EXT"; the overwrite question
// asks on the data file; the listing is "<title>.l<EXT>.rtf"; no capture.
//
// Variation points, each check choosing its own:
//  - VariantesSeccion: the caption, the default title, whether a T section
//    is offered (CmbSeccion) and whether the top layer can be switched off
//    (ChCapaS), whether the cross-section follows the size boxes, the names
//    and indices of the elevation's bar lines;
//  - DeclaraPropios: the check's own inputs (in Frm1 from y =
//    kSeccTopPropios, right of x = kSeccLeftPropios) and its result boxes
//    (in UCframe2), declared after the skeleton's controls;
//  - ConectaPropios: handlers attached after the skeleton's (a frame that
//    wraps one of them);
//  - LeeEntrada / CalculaElemento / EscribeResultado / EscribeListado of the
//    framework, LeeSeccion giving the section part of the input.
//
//   class FrmSeccFis : public VentanaSeccion<EntradaFis, ResultadoFis> {
//    public:
//     FrmSeccFis() : VentanaSeccion("frmSeccFis", "SFIS", VariantesFis()) {}
//    protected:
//     void DeclaraPropios(Formulario& f) override;   // loads, results
//     Lectura LeeEntrada(Formulario& f) override;    // LeeSeccion(f) + loads
//     ...
//   };
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/ventana_elemento.h"
#include "section_checker/esquemas_seccion.h"
#include "section_checker/seccion_viga.h"

namespace zv {

// A cover list with no choice (a damaged data file) would check the
// section with no cover at all: refused with this text, title Msg(9).
inline constexpr int kSeccMsgRecubSinEleccion = 1678;

// Where a check's own controls go in Frm1 (twips).
inline constexpr int kSeccLeftPropios = 4560;
inline constexpr int kSeccTopPropios = 3660;

struct VariantesSeccion {
  std::string caption;
  std::string titulo;            // default title
  bool seccion_t = true;         // "Rectangular" / "En T" offered
  bool superior_opcional = true; // "Superior" switches the top layer
  // The cross-section follows the size boxes (txtCota Change); off, it
  // stays as designed (the torsion window).
  bool sigue_cotas = true;
  PosicionSeccionViga seccion;   // cross-section sketch
  PosicionCercosViga alzado;     // elevation sketch
};

// The first row of "Datos iniciales": the section-type list, hidden in a
// window that offers one section only.
struct FilaTipoSeccion {
  std::string etiqueta = "LblSeccion";
  std::string combo = "CmbSeccion";
  std::vector<std::string> items = {"Rectangular", "En T"};
  bool visible = true;
};

// The parts of the skeleton that every section-check window has, the
// column window's included (it has no beam inputs): the caption and size,
// the right-hand column (help, close, "Recuperar datos" with List1, "Datos
// iniciales" with the section-type list, cover, concrete and steel,
// "Resultados" UCframe2, CALCULAR, "Listado"); and Frm1 with the title.
void DeclaraPanelSeccion(Formulario& f, const std::string& caption, const FilaTipoSeccion& tipo);
void DeclaraMarcoSeccion(Formulario& f, const std::string& titulo);

// The section as the window holds it, or the message of the box that holds
// no number.
struct LecturaSeccion {
  SeccionVigaSecc s;
  int indice_recub = 0;
};

// The axial force's sense options beside its box (optAxil 0 tension, 1
// compression; txtAxil, which alone a check reads): a click gives the
// typed force that sign, and a force typed (or a stored check chosen)
// shows its sign in them, 0 as no tension.
void SignoAxilDeOpcion(Formulario& f, int opcion);
void OpcionAxilDeSigno(Formulario& f);

class EsqueletoSeccion {
 public:
  explicit EsqueletoSeccion(VariantesSeccion v);

  // The shared controls, up to the check's own; then the listing pane.
  void Declara(Formulario& f);
  void DeclaraPanelListado(Formulario& f);
  // Attaches the shared handlers.
  void Conecta(Formulario& f);
  // The tail of the load sequence.
  void TrasCargar(Formulario& f);

  // Handlers.
  void CmbSeccion_Click(Formulario& f);
  void ChCapa_Click(Formulario& f, int i);
  void ChCapaS_Click(Formulario& f);
  void ChMas1_Click(Formulario& f, int i);
  void TxtCota_Change(Formulario& f);
  void UCArCer_Cambio(Formulario& f);
  // After a stored check was loaded, on the section's shape as the window
  // ends with it: the width rule that loading leaves undone (a T of a
  // moment would have cut the web by a flange that ends hidden). A window
  // offering a T runs it once its own rules settled the shape.
  void TrasElegir(Formulario& f);

  bool EnT(const Formulario& f) const;
  // Whether the size box c is no input under the section's shape: a
  // rectangle's flange boxes (txtCota 1..3) hide, and whatever a file left
  // in them is neither refused nor read (LeeSeccion takes B and hf of a T
  // only). Every check of a beam section shares this rule.
  bool CotaNoLeida(const Formulario& f, const Control& c) const;
  // The section (dimensions in m); the materials resolved against the
  // general ones of `Menu`.
  LecturaSeccion LeeSeccion(Formulario& f, int hormigon_general, int acero_general) const;

  const VariantesSeccion& Variantes() const { return v_; }
  EsquemaSeccionViga& Seccion() { return seccion_; }
  EsquemaCercosViga& Alzado() { return alzado_; }

 private:
  VariantesSeccion v_;
  EsquemaSeccionViga seccion_;
  EsquemaCercosViga alzado_;
};

template <class Entrada, class Resultado>
class VentanaSeccion : public VentanaCalculo<Entrada, Resultado> {
 public:
  VentanaSeccion(std::string nombre, std::string codigo, VariantesSeccion v)
      : VentanaCalculo<Entrada, Resultado>(std::move(nombre), std::move(codigo)),
        esqueleto_(std::move(v)) {}

  EsqueletoSeccion& Esqueleto() { return esqueleto_; }

 protected:
  // The check's own inputs and result boxes.
  virtual void DeclaraPropios(Formulario& f) = 0;
  // After the skeleton's handlers were attached: handlers that replace or
  // wrap them (one handler per control and event).
  virtual void ConectaPropios(Formulario&) {}

  void DeclaraControles(Formulario& f) final {
    esqueleto_.Declara(f);
    DeclaraPropios(f);
    esqueleto_.DeclaraPanelListado(f);
    esqueleto_.Conecta(f);
    ConectaPropios(f);
  }
  void TrasCargar(Formulario& f) override { esqueleto_.TrasCargar(f); }
  int PasadasDeCarga() const override { return 2; }
  bool CajaNoLeida(const Control& c) const override { return esqueleto_.CotaNoLeida(*this, c); }

  EsqueletoSeccion esqueleto_;
};

}  // namespace zv
