#pragma once
// The frame of Talmor's shear, torsion and interface-shear windows
// (frmSeccCort, frmSeccTors, frmSeccRas), on the section-check skeleton
// (section_checker/ventana_seccion.h). Over the skeleton it adds:
//  - the inclined bars: the check box chkBarrasIncl "Barras inclinadas",
//    Label14 "nº de barras " with the picker UCArCer(1), lblAngulo "Ángulo de
//    las barras " with the angle box txtAngBarr and its degree sign
//    lblCerc1(10); in the elevation the five lines LinBarIn(0..4);
//  - the angle box's rules: the nine characters a file name cannot hold are
//    swallowed; Enter, like leaving the box, holds the angle in whole degrees
//    (halves to even) between 30 and the window's limit, rewrites the box
//    with one leading blank (" 45") and redraws the bars;
//  - the tension layers along the elevation's top edge (a support region),
//    the opposite face along its bottom; the opposite face always on;
//  - the two design shears (DeclaraCortantes: LblEsf, lblCort(0..1),
//    txtCortante1/2) and the result frames frmDef "Parámetros de la sección"
//    and frmTens "Esfuerzos resistidos por  la sección" (DeclaraMarcos), and
//    the rows of the "Resultados" frame UCframe2 (FilaResultado);
//  - the load sequence's tail: the stirrups, then the inclined bars drawn.
//
// Variation points (names kept stable for the three windows):
//  - VariantesCortante: the skeleton's variants (caption, title, T offered,
//    whether the cross-section follows txtCota), the stirrup spacing's
//    default (torsion "10"), the angle's upper limit (interface shear 90),
//    the picker whose bars the angle redraws (interface shear 0);
//  - DeclaraCheck: the check's own inputs and results (in Frm1 from
//    x = kSeccLeftPropios, y = kSeccTopPropios, and in UCframe2);
//  - InclinadasVisibles: when the inclined-bar block shows (shear: its box
//    ticked; torsion: also combined with shear);
//  - TrasDibujarCercos: after the stirrups were drawn (picker 0 changed, or
//    the load): the torsion window's inner stirrup outline;
//  - DibujaBarrasAngulo: what the angle box redraws (the inclined bars of
//    picker 1 by default; the interface's stitching bars);
//  - LeeEntrada / CalculaElemento / EscribeResultado / EscribeListado of the
//    framework.
//
//   class FrmSeccCort
//       : public VentanaCortante<talmor::EntradaCortante, talmor::ResultadoCortante> {
//    public:
//     FrmSeccCort() : VentanaCortante("frmSeccCort", "SCOR", VariantesCort()) {}
//    protected:
//     void DeclaraCheck(Formulario& f) override;  // shears, result boxes
//     ...
//   };
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "section_checker/ventana_seccion.h"

namespace zv {

struct VariantesCortante {
  VariantesSeccion seccion;
  std::string sep_cercos = "15";  // the stirrup spacing's default, cm
  int angulo_max = 80;            // txtAngBarr's upper limit, degrees
  int picker_angulo = 1;          // the UCArCer whose bars the angle redraws
};

// txtAngBarr leaving focus: the typed angle in whole degrees (halves to
// even), at least 30 and at most `maximo`; an empty or non-numeric text
// reads 0, so 30.
int AnguloBarras(std::string_view texto, int maximo);
// The box's text for an angle: one leading blank, the sign's place (" 45").
std::string TextoAnguloBarras(int grados);

// A row of a result frame: a label and its locked box.
struct FilaResultadoCortante {
  std::string etiqueta;  // label name
  int indice = -1;       // label index in its array
  std::string rotulo;    // caption
  std::string caja;      // result box name
};

class MarcoCortante {
 public:
  explicit MarcoCortante(VariantesCortante v) : v_(std::move(v)) {}

  // The frame's controls (after the skeleton's): the inclined-bar block and
  // the frame's defaults of the skeleton's pickers.
  void Declara(Formulario& f);
  // LblEsf "Esfuerzos sobre la sección (mayorados)", lblCort(0)/txtCortante1
  // and lblCort(1)/txtCortante2 (kN, defaults 160 and 140) at (x, y) of
  // Frm1; the bottom of the block.
  int DeclaraCortantes(Formulario& f, int x, int y);
  // frmDef and frmTens one above the other at (x, y) of Frm1, `ancho` wide,
  // with their rows; the boxes are result boxes only when the window marks
  // them (the returned controls, in order). The bottom of the block.
  int DeclaraMarcos(Formulario& f, int x, int y, int ancho,
                    const std::vector<FilaResultadoCortante>& def,
                    const std::vector<FilaResultadoCortante>& tens, std::vector<Control*>& cajas);
  // A row of UCframe2 under "Coeficientes seguridad:" (row 0 first).
  static Control& FilaResultado(Formulario& f, const FilaResultadoCortante& fila, int n);

  // Handlers.
  void ChkBarrasIncl_Click(Formulario& f, bool visibles);
  void TxtAngBarr_KeyPress(Formulario& f, ArgsEvento& a);
  void TxtAngBarr_LostFocus(Formulario& f);
  // The inclined bars of picker `i` (1: chkBarrasIncl's bars) as the boxes
  // hold them; hidden while `visibles` is false.
  void DibujaInclinadas(Formulario& f, EsqueletoSeccion& e, int i, bool visibles);

  const VariantesCortante& Variantes() const { return v_; }

 private:
  VariantesCortante v_;
};

// The skeleton's variants as the frame needs them: the elevation with its
// inclined-bar lines and the tension layers on top; the opposite face
// always on.
VariantesSeccion SeccionDeCortante(VariantesSeccion s);

template <class Entrada, class Resultado>
class VentanaCortante : public VentanaSeccion<Entrada, Resultado> {
 public:
  VentanaCortante(std::string nombre, std::string codigo, VariantesCortante v)
      : VentanaSeccion<Entrada, Resultado>(std::move(nombre), std::move(codigo),
                                           SeccionDeCortante(v.seccion)),
        marco_(std::move(v)) {}

  MarcoCortante& Marco() { return marco_; }

 protected:
  // The check's own inputs and result boxes.
  virtual void DeclaraCheck(Formulario& f) = 0;
  virtual bool InclinadasVisibles(Formulario& f) { return f["chkBarrasIncl"].Value() == 1; }
  virtual void TrasDibujarCercos(Formulario&) {}
  virtual void DibujaBarrasAngulo(Formulario& f) {
    marco_.DibujaInclinadas(f, this->esqueleto_, marco_.Variantes().picker_angulo,
                            InclinadasVisibles(f));
  }

  // Without inclined bars their angle is no input, as the rectangle's
  // flange is none.
  bool CajaNoLeida(const Control& c) const override {
    return VentanaSeccion<Entrada, Resultado>::CajaNoLeida(c) ||
           (c.Name() == "txtAngBarr" && this->C("chkBarrasIncl").Value() != 1);
  }

  void DeclaraPropios(Formulario& f) final {
    marco_.Declara(f);
    DeclaraCheck(f);
  }
  void ConectaPropios(Formulario& f) override {
    EsqueletoSeccion& e = this->esqueleto_;
    f.On("chkBarrasIncl", Evento::Click, [this, &f] {
      marco_.ChkBarrasIncl_Click(f, InclinadasVisibles(f));
      DibujaBarrasAngulo(f);
    });
    f.On("txtAngBarr", Evento::KeyPress, [this, &f](Control&, ArgsEvento& a) {
      marco_.TxtAngBarr_KeyPress(f, a);
      if (a.KeyAscii == 13) {
        a.KeyAscii = 0;
        marco_.TxtAngBarr_LostFocus(f);
        DibujaBarrasAngulo(f);
      }
    });
    f.On("txtAngBarr", Evento::LostFocus, [this, &f] {
      marco_.TxtAngBarr_LostFocus(f);
      DibujaBarrasAngulo(f);
    });
    f.On("UCArCer", Evento::Cambio, [this, &e, &f](Control& c, ArgsEvento&) {
      if (c.Index() == 0) {
        e.UCArCer_Cambio(f);
        TrasDibujarCercos(f);
      }
      if (c.Index() == marco_.Variantes().picker_angulo) DibujaBarrasAngulo(f);
    });
    if (e.Variantes().sigue_cotas)
      f.On("txtCota", Evento::Change, [this, &e, &f](Control& c, ArgsEvento&) {
        e.TxtCota_Change(f);
        // The depth sets how many stirrups and bars the elevation shows.
        if (c.Index() == 4) {
          e.UCArCer_Cambio(f);
          TrasDibujarCercos(f);
          DibujaBarrasAngulo(f);
        }
      });
  }
  void TrasCargar(Formulario& f) override {
    this->esqueleto_.TrasCargar(f);
    TrasDibujarCercos(f);
    marco_.ChkBarrasIncl_Click(f, InclinadasVisibles(f));
    DibujaBarrasAngulo(f);
  }

  MarcoCortante marco_;
};

}  // namespace zv
