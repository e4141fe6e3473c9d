#pragma once
// The settlement window (element code "TASI", suffix "Z1"): a rectangular
// footing with its loads on up to five strata above a firm layer, the soil
// presets, the rock frame's modulus, the oedometer frame and the strata
// drawing; checked by Calc_Asiento. Its menu item stays hidden; the
// dispatcher opens it for its code.
//   FrmAsientos w;
//   w.Abre();                          // load sequence; w is the model
//   w["CmdCalcular"].UsuarioPulsa();   // Calculate
#include <array>
#include <string>

#include "controls/estratos_suelo.h"
#include "core/ventana_elemento.h"
#include "foundations/asiento_entrada.h"
#include "foundations/listado_asiento.h"

namespace zv::asiento {

// A soil preset: the method it selects and what it writes into every row.
struct TipoSueloAsiento {
  const char* nombre;
  int metodo;      // CmbMetodo index
  double E, nu, gamma;
  bool spt;        // the rows show the SPT box instead of E, nu, gamma
  bool roca;       // the rock frame shows; the strata count goes back to one
};
inline constexpr int kTiposSueloAsiento = 5;
const std::array<TipoSueloAsiento, kTiposSueloAsiento>& TiposSueloAsiento();

struct DatosVentanaAsiento {
  EntradaAsiento entrada;
  TextosListadoAsiento textos;
};

class FrmAsientos : public VentanaCalculo<DatosVentanaAsiento, ResultadoAsiento> {
 public:
  FrmAsientos();

 protected:
  void DeclaraControles(Formulario& f) override;
  void DeclaraAutocomprobacion(Autocomprobacion& a) const override;
  void TrasElegir(Formulario& f) override;
  // The rows beyond the strata count, the other method's columns, the
  // firm layer, the water level unticked, the oedometer and rock frames.
  bool CajaNoLeida(const Control& c) const override;
  std::optional<Rechazo> ValidaAntesDelRango(Formulario& f) override;
  Lectura LeeEntrada(Formulario& f) override;
  Calculado CalculaElemento(const DatosVentanaAsiento& d) override;
  void EscribeResultado(Formulario& f, const DatosVentanaAsiento& d,
                        const ResultadoAsiento& r) override;
  std::vector<std::string> Avisos(const ResultadoAsiento& r) override;
  bool EscribeListado(Formulario& f, const std::string& ruta, const DatosVentanaAsiento& d,
                      const ResultadoAsiento& r) override;

 private:
  void cmbSuelo_Click(Formulario& f);
  void CmbMetodo_Click(Formulario& f);
  void CmbApoyo_Click(Formulario& f);
  void Roca_LostFocus(Formulario& f);
  // Rows 0..n-1 show E, nu and gamma, or the SPT box for fine granular soil.
  void VisibilidadFilas(Formulario& f, int n);
  // The check's input and the listing's texts from the boxes as they stand.
  static DatosVentanaAsiento LeeAsiento(Formulario& f);
  EstratosSuelo estratos_{RolesEstratosAsientos()};
};

}  // namespace zv::asiento
