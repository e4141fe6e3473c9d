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
#include <string>
#include <vector>

#include "columns/cargas_pilar.h"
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

class FrmPilHorm : public VentanaCalculo<DatosVentanaPilar, ResultadoPilar> {
 public:
  FrmPilHorm();

  // The take-down may run: closed while the window loads and while a level
  // change settles the column above.
  bool Listo() const { return listo_; }

 protected:
  void DeclaraControles(Formulario& f) override;
  void FijaDefectos(Formulario& f) override;
  void TrasCargar(Formulario& f) override;
  Lectura LeeEntrada(Formulario& f) override;
  Calculado CalculaElemento(const DatosVentanaPilar& d) override;
  void EscribeResultado(Formulario& f, const DatosVentanaPilar& d,
                        const ResultadoPilar& r) override;
  std::vector<std::string> Avisos(const ResultadoPilar& r) override;
  bool EscribeListado(Formulario& f, const std::string& ruta, const DatosVentanaPilar& d,
                      const ResultadoPilar& r) override;

 private:
  // Controls are being filled by code (the separator rewrite, an element
  // loaded from its file): no take-down overwrites what they receive.
  static bool Rellenando();
  void TomaYMuestra(Formulario& f);
  void CmbPlanta_Click(Formulario& f);
  void OpPosPil_Click(Formulario& f, int i);
  void LePil_Change(Formulario& f, int i);
  void ChPilSup_Click(Formulario& f);
  void TxtQ_Change(Formulario& f, int i);
  void CmbForma_Click(Formulario& f);
  void ChPil_Click(Formulario& f, int i);

  bool listo_ = false;
  bool defectos_ = false;  // the load sequence reached its own defaults
  CargasPilar cargas_;
};

}  // namespace zv
