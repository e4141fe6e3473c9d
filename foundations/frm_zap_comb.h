#pragma once
// The combined-footing window (element code "ZACB", suffix "ZB"): a
// rectangular footing under two columns P1 and P2 one behind the other
// along its length; the sketch with the band reaches and repeated sizes,
// the loads and moments of both columns, the allowable stress, four bar
// layers; checked by Calc_Zap_comb.
//   FrmZapComb w;
//   w.Abre();                             // load sequence; w is the model
//   w("TxCota", 8).UsuarioEscribe("250");  // the gap follows the length
//   w["CmdCalcular"].UsuarioPulsa();      // Calculate
#include <string>

#include "core/ventana_elemento.h"
#include "foundations/zap_comb_entrada.h"

namespace zv::zap_comb {

struct DatosVentanaZapComb {
  EntradaZapComb zapata;
  std::string titulo;
};

class FrmZapComb : public VentanaCalculo<DatosVentanaZapComb, ResultadoZapComb> {
 public:
  FrmZapComb();

 protected:
  void DeclaraControles(Formulario& f) override;
  void DeclaraAutocomprobacion(Autocomprobacion& a) const override;
  void FijaDefectos(Formulario& f) override;
  int PasadasDeCarga() const override { return 2; }
  void TrasElegir(Formulario& f) override;
  bool CajaNoLeida(const Control& c) const override;
  std::optional<Rechazo> ValidaAntesDelRango(Formulario& f) override;
  Lectura LeeEntrada(Formulario& f) override;
  Calculado CalculaElemento(const DatosVentanaZapComb& d) override;
  void EscribeResultado(Formulario& f, const DatosVentanaZapComb& d,
                        const ResultadoZapComb& r) override;
  std::vector<std::string> Avisos(const ResultadoZapComb& r) override;
  bool EscribeListado(Formulario& f, const std::string& ruta, const DatosVentanaZapComb& d,
                      const ResultadoZapComb& r) override;

 private:
  // The dimension handler: band reaches, repeated sizes, picker widths and,
  // unless a stored element is loading, the length or the gap.
  void TxCota_Change(Formulario& f, int i);
  void TxtQ_Change(Formulario& f, int i);
  void ChArmSup_Click(Formulario& f);
  void UCArmZap_LostFocus(Formulario& f);
  bool en_cotas_ = false;
};

}  // namespace zv::zap_comb
