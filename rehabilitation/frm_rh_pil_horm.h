#pragma once
// The existing concrete column window (element code "RHPI", files "EP"):
// one existing reinforced-concrete column at a storey of the work, its
// factored forces proposed by the take-down of the new-design column with
// the safety-coefficient panel's load factors whenever the storey, the
// position, a span, the column above, the enclosure or the panel change;
// the measured strengths, the bars in it or their capacities; checked by
// Calc_Rh_Pilar, listed by Listado_Rh_pilares. Registered in
// rehabilitation/elementos_rehabilitacion.cpp:
//   FrmRhPilHorm w;
//   w.Abre();
//   w("OpPosPil", 1).UsuarioPulsa();   // an edge column: new forces in TxtQ
//   w["UCBaceptar"].UsuarioPulsa();    // the panel accepted: forces again
//   w["CmdCalcular"].UsuarioPulsa();
#include <string>
#include <vector>

#include "columns/cargas_pilar_formulario.h"
#include "concrete/frm_pil_horm.h"
#include "concrete/listado_pilares.h"
#include "concrete/pilar_entrada.h"
#include "rehabilitation/ventana_rehabilitacion.h"

namespace zv {

// What the existing column's check takes: the column as the window gives
// it, the mode of its reinforcement, the texts its listing prints, and the
// work's edition, units and seismic acceleration.
struct DatosVentanaRhPilar {
  EntradaPilar pilar;
  bool barras = true;  // "Dar diámetros"
  TextosVentanaPilar textos;
  int ehe = 2008;
  int unidades = 1;
  float ac_sismo = 0;
};

// The box beside the capacities' unit (TxtQ(10), "0.2" as it opens):
// stored with the element, read by no check, so never an input.
inline constexpr int kUnidadCuantiasPilar = 10;

class FrmRhPilHorm : public VentanaCalculoRh<DatosVentanaRhPilar, ResultadoPilar> {
 public:
  FrmRhPilHorm();

  // The take-down may run (CargasActivas): closed while the window loads
  // and while a storey change settles the column above.
  bool CargasActivas() const { return cargas_.listo; }

 protected:
  void DeclaraControles(Formulario& f) override;
  void DeclaraAutocomprobacion(Autocomprobacion& a) const override;
  void FijaDefectos(Formulario& f) override;
  void TrasCargar(Formulario& f) override;
  // Another position's or shape's box, a capacity box while it hides (the
  // bar mode's, the other shape's, an unticked face's) and the capacities'
  // unit box, which no check reads, are no input.
  bool CajaNoLeida(const Control& c) const override {
    return CajaNoLeidaPilHorm(*this, c) || CajaDeCuantiaRh(c) ||
           (c.Name() == "TxtQ" && c.Index() == kUnidadCuantiasPilar);
  }
  Lectura LeeEntrada(Formulario& f) override;
  Calculado CalculaElemento(const DatosVentanaRhPilar& d) override;
  void EscribeResultado(Formulario& f, const DatosVentanaRhPilar& d,
                        const ResultadoPilar& r) override;
  std::vector<std::string> Avisos(const ResultadoPilar& r) override;
  bool EscribeListado(Formulario& f, const std::string& ruta, const DatosVentanaRhPilar& d,
                      const ResultadoPilar& r) override;

 private:
  EstadoCargasPilHorm cargas_;
};

}  // namespace zv
