#pragma once
// The isolated-footing window (element code "ZAIS", suffix "ZA"): one
// column centred on its footing, at an edge with a centring beam along X
// or at a corner with beams along X and Y; the plan sketch of the four
// footings, the column loads, the footing's bars, the beams' sections, bars
// and stirrups, the allowable soil stress, materials and cover; checked by
// CalcZapata.
//   FrmZap w;
//   w.Abre();                          // load sequence; w is the model
//   w("OpPosPil", 2).UsuarioPulsa();   // the corner
//   w["CmdCalcular"].UsuarioPulsa();   // Calculate
#include <string>

#include "core/ventana_elemento.h"
#include "foundations/zapata_entrada.h"

namespace zv::zapata {

// What the footing's check takes and what its listing names.
struct DatosVentanaZapata {
  EntradaZapata zapata;
  std::string titulo;
};

// The chosen position: the index of the OpPosPil option that is true,
// 0 (centred) when none is.
int PosicionElegida(const Formulario& f);

class FrmZap : public VentanaCalculo<DatosVentanaZapata, ResultadoZapata> {
 public:
  FrmZap();

 protected:
  void DeclaraControles(Formulario& f) override;
  void DeclaraAutocomprobacion(Autocomprobacion& a) const override;
  void FijaDefectos(Formulario& f) override;
  void TrasCargar(Formulario& f) override;
  int PasadasDeCarga() const override { return 2; }
  void TrasElegir(Formulario& f) override;
  bool CajaNoLeida(const Control& c) const override;
  std::optional<Rechazo> ValidaAntesDelRango(Formulario& f) override;
  Lectura LeeEntrada(Formulario& f) override;
  Calculado CalculaElemento(const DatosVentanaZapata& d) override;
  void Informa(const DatosVentanaZapata& d, const ResultadoZapata& r) override;
  void EscribeResultado(Formulario& f, const DatosVentanaZapata& d,
                        const ResultadoZapata& r) override;
  std::vector<std::string> Avisos(const ResultadoZapata& r) override;
  bool EscribeListado(Formulario& f, const std::string& ruta, const DatosVentanaZapata& d,
                      const ResultadoZapata& r) override;

 private:
  void OpPosPil_Click(Formulario& f, int k);
  void TxDimZap_Change(Formulario& f, int i);
  void TxPil_Change(Formulario& f, int i);
  void TxDist_Change(Formulario& f, int i);
  // The result boxes and labels of position k.
  void MuestraResultados(Formulario& f, int k);
};

}  // namespace zv::zapata
