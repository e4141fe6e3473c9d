#pragma once
// The regular-beam window (element code "HVIR"): one reinforced-concrete
// beam of a regular building frame, picked in the plan scheme
// (controls/esquema_portico.h), typed on the beam's elevation sketch, its
// frame solved (core/portico.h) and the beam checked with the frame's
// results by Calc_viga_reg. Registered in concrete/elementos_hormigon.cpp;
// its view is the generic element view (concrete/ui/vista_vig_reg_horm.h):
//   FrmVigRegHorm w;
//   w.Abre();                          // load sequence; w is the model
//   w("optViga", 4).UsuarioPulsa();    // the middle beam: loads follow
//   w["CmdCalcular"].UsuarioPulsa();   // frame, check, listing, data file
#include <string>
#include <vector>

#include "concrete/calc_viga_reg.h"
#include "controls/esquema_portico.h"
#include "core/portico.h"
#include "controls/esquema_viga.h"
#include "controls/plano_portico.h"
#include "core/ventana_elemento.h"

namespace zv {

// What the beam's check takes: the beam with the frame's results, the
// chosen floor's data, the work's edition and unit system, and the frame's
// result as the window shows it.
struct DatosVentanaVigaReg {
  EntradaVigaReg viga;
  DatosPlanta obra;
  int ehe = 2008;
  int unidades = kSistemaTecnico;
  ResultadoPortico portico;
};

// The regular beam's elevation: the end boxes are hidden and set by the
// plan scheme (a click never turns one grey), a continuing span shows only
// the bar line of the next span, a load segment is drawn 0.18 of the span
// at least, a segment list without a choice leaves the drawing, and the
// transverse-bending check looks at the lower columns across the beam.
VariantesEsquema VarianteVigaRegular();

class FrmVigRegHorm : public VentanaCalculo<DatosVentanaVigaReg, ResultadoVigaReg> {
 public:
  FrmVigRegHorm();

  EsquemaViga& Esquema() { return esquema_; }
  // The last pass of the plan scheme (what the plan shows).
  const ResultadoEsquemaPortico& Plano() const { return plano_.Plano(); }
  // The floor's area loads the scheme derives the beam's loads from (t/m2):
  // permanent and variable as the floor choice split them.
  double CargaPermEsquema() const { return carga_perm_; }
  double CargaVarEsquema() const { return carga_var_; }

  // One pass of the plan scheme on this window.
  void PasaEsquema(Formulario& f);

 protected:
  void DeclaraControles(Formulario& f) override;
  void FijaDefectos(Formulario& f) override;
  void TrasCargar(Formulario& f) override;
  void TrasElegir(Formulario& f) override;
  std::optional<Rechazo> ValidaAntesDelRango(Formulario& f) override;
  Lectura LeeEntrada(Formulario& f) override;
  Calculado CalculaElemento(const DatosVentanaVigaReg& d) override;
  void Informa(const DatosVentanaVigaReg& d, const ResultadoVigaReg& r) override;
  void EscribeResultado(Formulario& f, const DatosVentanaVigaReg& d,
                        const ResultadoVigaReg& r) override;
  std::vector<std::string> Avisos(const ResultadoVigaReg& r) override;
  bool EscribeListado(Formulario& f, const std::string& ruta, const DatosVentanaVigaReg& d,
                      const ResultadoVigaReg& r) override;

 private:
  void DeclaraEsquemaPortico(Formulario& f);
  void CmbPlanta_Click(Formulario& f);
  EsquemaViga esquema_;
  PlanoPortico plano_;
  double carga_perm_ = 0, carga_var_ = 0;
};

}  // namespace zv
