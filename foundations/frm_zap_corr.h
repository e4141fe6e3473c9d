#pragma once
// The strip-footing window (element code "ZACR", suffix "ZC"): one metre of
// a strip footing under a concrete ("Hormigón") or masonry ("Fábrica")
// wall, with the wall thickness, the footing's width and depth, the load
// and moment per metre, the allowable soil stress, the materials, the cover
// and the longitudinal and transverse bars; checked by Calc_Zap_corrida.
//   FrmZapCorr w;
//   w.Abre();                           // load sequence; w is the model
//   w("OpTipoMuro", 1).UsuarioPulsa();  // "Fábrica"
//   w["CmdCalcular"].UsuarioPulsa();    // Calculate
#include <string>

#include "core/ventana_elemento.h"
#include "foundations/zap_corr_entrada.h"

namespace zv::zap_corr {

// What the check takes and what its listing names.
struct DatosVentanaZapCorr {
  EntradaZapCorr entrada;
  std::string titulo;
  std::string tipo_muro;  // the chosen OpTipoMuro's caption
};

class FrmZapCorr : public VentanaCalculo<DatosVentanaZapCorr, ResultadoZapCorr> {
 public:
  FrmZapCorr();

 protected:
  void DeclaraControles(Formulario& f) override;
  void DeclaraAutocomprobacion(Autocomprobacion& a) const override;
  void FijaDefectos(Formulario& f) override;
  void TrasCargar(Formulario& f) override;
  // The element is loaded twice: the second pass sets every stored value
  // over what the change handlers recomputed during the first.
  int PasadasDeCarga() const override { return 2; }
  void TrasElegir(Formulario& f) override;
  std::optional<Rechazo> ValidaAntesDelRango(Formulario& f) override;
  Lectura LeeEntrada(Formulario& f) override;
  Calculado CalculaElemento(const DatosVentanaZapCorr& d) override;
  void EscribeResultado(Formulario& f, const DatosVentanaZapCorr& d,
                        const ResultadoZapCorr& r) override;
  std::vector<std::string> Avisos(const ResultadoZapCorr& r) override;
  bool EscribeListado(Formulario& f, const std::string& ruta, const DatosVentanaZapCorr& d,
                      const ResultadoZapCorr& r) override;

 private:
  void OpTipoMuro_Click(Formulario& f);
  void TxCotaAncho_Change(Formulario& f);
};

}  // namespace zv::zap_corr
