#pragma once
// The regular timber beam window (element code "MVIR", suffix "MR"): one
// timber beam of a regular floor frame, picked in the plan scheme
// (controls/plano_portico.h), typed on the beam's elevation sketch, its
// frame solved (core/portico.h) and the beam checked with the frame's
// characteristic results by calcVigaRegMadera. On the timber frame
// (timber/ventana_madera.h); registered in timber/elementos_madera.cpp; its
// view is the generic element view (timber/ui/vista_vig_reg_mad.h):
//   FrmVigRegMad w;
//   w.Abre();                          // load sequence; w is the model
//   w("optViga", 4).UsuarioPulsa();    // the middle beam: loads follow
//   w["CmdCalcular"].UsuarioPulsa();   // frame, check, listing, data file
#include <string>
#include <vector>

#include "controls/esquema_viga.h"
#include "controls/plano_portico.h"
#include "core/datos_planta.h"
#include "core/portico.h"
#include "core/portico_formulario.h"
#include "core/ventana_elemento.h"
#include "timber/calc_viga_reg_madera.h"

namespace zv {

// What the beam's check takes: the beam with the frame's results, the
// chosen floor's data, the work's unit system (for the listing) and the
// frame's result as the window shows it.
struct DatosVentanaVigaRegMadera {
  EntradaVigaRegMadera viga;
  DatosPlanta obra;
  int unidades = 1;
  ResultadoPortico portico;
  // The frame as solved (its level factors), for the self-check.
  EntradaPortico entrada_portico;
};

// The self-check's bound on each cantilever's tip beyond the chosen span
// (the whole load's and the use load's drop on the chosen level's pins):
// what breaches it, or nothing.
std::optional<std::string> CotaPuntaPorticoMadera(const DatosVentanaVigaRegMadera& d,
                                                  const ResultadoVigaRegMadera& r);

class FrmVigRegMad
    : public VentanaCalculo<DatosVentanaVigaRegMadera, ResultadoVigaRegMadera> {
 public:
  FrmVigRegMad();

  EsquemaViga& Esquema() { return esquema_; }
  // The last pass of the plan scheme (what the plan shows).
  const ResultadoEsquemaPortico& Plano() const { return plano_.Plano(); }
  // The floor's area loads the scheme derives the beam's loads from (t/m2).
  double CargaEsquema() const { return carga_perm_ + carga_var_; }

  // One pass of the plan scheme on this window.
  void PasaEsquema(Formulario& f);
  // The data file holds this window's inputs and results only: none of the
  // concrete beam's controls the shared sketch declares.
  std::vector<const Control*> ControlesDelFichero() const override;
  bool ControlRetirado(std::string_view nombre, int indice) const override;

 protected:
  void DeclaraControles(Formulario& f) override;
  void DeclaraAutocomprobacion(Autocomprobacion& a) const override;
  void FijaDefectos(Formulario& f) override;
  void TrasCargar(Formulario& f) override;
  void TrasElegir(Formulario& f) override;
  std::optional<Rechazo> ValidaAntesDelRango(Formulario& f) override;
  // The columns restrain nothing of a frame on pins: their boxes are no
  // input; nor are a stretch or a cantilever the options leave out, the
  // elevation's span and cantilevers (the plan's, copied before they are
  // read), the slab spans the frame never takes, or the plan's spans
  // beyond the frame's count and its right cantilever beyond a frame that
  // goes on (CotaPorticoEnUso), nor its slab spans beyond the slab's count
  // (CotaForjadoEnUso).
  bool CajaNoLeida(const Control& c) const override {
    const std::string& n = c.Name();
    const int i = c.Index();
    if (n == "txtCotHz") return !CotaPorticoEnUso(C("cmbTrPort").ListIndex(), i);
    if (n == "txtCotVert") return !CotaForjadoEnUso(C("cmbTrForj").ListIndex(), i);
    return n == "txtPil" || (n == "TxCota" && (i <= 1 || i >= 4)) ||
           !CajaLeidaEsquemaViga(*this, c);
  }
  Lectura LeeEntrada(Formulario& f) override;
  Calculado CalculaElemento(const DatosVentanaVigaRegMadera& d) override;
  void EscribeResultado(Formulario& f, const DatosVentanaVigaRegMadera& d,
                        const ResultadoVigaRegMadera& r) override;
  std::vector<std::string> Avisos(const ResultadoVigaRegMadera& r) override;
  bool EscribeListado(Formulario& f, const std::string& ruta, const DatosVentanaVigaRegMadera& d,
                      const ResultadoVigaRegMadera& r) override;

 private:
  void CmbPlanta_Click(Formulario& f);
  EsquemaViga esquema_;
  PlanoPortico plano_;
  double carga_perm_ = 0, carga_var_ = 0;
};

}  // namespace zv
