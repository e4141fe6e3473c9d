#pragma once
// The basement wall window (element code "MUSO", suffix "ZM"): a
// reinforced-concrete wall continuous over one to four basement levels
// (foundations/niveles_muro.h), propped by the slabs and standing on a
// strip footing, with its backfill, the loads at its top, the soil stress
// and the bars per metre; checked by Calc_MuroSotano.
//   FrmMuroH w;
//   w.Abre();                          // load sequence; w is the model
//   w["CmbSot"].UsuarioElige(3);       // three levels
//   w["CmdCalcular"].UsuarioPulsa();   // Calculate
#include <optional>
#include <string>
#include <vector>

#include "core/ventana_elemento.h"
#include "foundations/muro_sotano_entrada.h"

namespace zv::muro_sotano {

// What the window hands to the check and its listing.
struct DatosVentanaMuroH {
  EntradaMuroSotano entrada;
  std::string titulo;
  int unidades = 1;
};

class FrmMuroH : public VentanaCalculo<DatosVentanaMuroH, ResultadoMuroSotano> {
 public:
  FrmMuroH();

 protected:
  void DeclaraControles(Formulario& f) override;
  void DeclaraAutocomprobacion(Autocomprobacion& a) const override;
  void FijaDefectos(Formulario& f) override;
  void TrasElegir(Formulario& f) override;
  bool CajaNoLeida(const Control& c) const override;
  std::optional<Rechazo> ValidaAntesDelRango(Formulario& f) override;
  bool ConfirmaSobrescritura(const std::string& titulo) override;
  Lectura LeeEntrada(Formulario& f) override;
  Calculado CalculaElemento(const DatosVentanaMuroH& d) override;
  void EscribeResultado(Formulario& f, const DatosVentanaMuroH& d,
                        const ResultadoMuroSotano& r) override;
  std::vector<std::string> Avisos(const ResultadoMuroSotano& r) override;
  bool EscribeListado(Formulario& f, const std::string& ruta, const DatosVentanaMuroH& d,
                      const ResultadoMuroSotano& r) override;

 private:
  void DeclaraDatos(Formulario& f);
  void DeclaraDibujo(Formulario& f);
  void DeclaraTerreno(Formulario& f);
  void CmbTerr_Click(Formulario& f);
  void TxVuelo_Change(Formulario& f);
  void AnchoZapata(Formulario& f);
  void RedibujaTodo(Formulario& f);
};

}  // namespace zv::muro_sotano
