#pragma once
// The anchored wall window (element code "MUAN", suffix "ZR"): the
// basement wall window's wall over one to four levels
// (foundations/niveles_muro.h) with no heel, held at each level by a row
// of ground anchors (tension, angle, spacing), in a ground described by the
// slope window's presets with its cohesion, under the earth pressure at
// rest or after Terzaghi and Peck; checked by calc_MuroAnclado.
//   FrmMuroAnclado w;
//   w.Abre();
//   w("optEmpuje", 0).UsuarioPulsa();  // "Empuje en reposo"
//   w["CmdCalcular"].UsuarioPulsa();
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/ventana_elemento.h"
#include "foundations/muro_anclado_entrada.h"

namespace zv::muro_anclado {

struct DatosVentanaMuroAnclado {
  EntradaMuroAnclado entrada;
  std::string titulo;
  int unidades = 1;
};

class FrmMuroAnclado : public VentanaCalculo<DatosVentanaMuroAnclado, ResultadoMuroAnclado> {
 public:
  FrmMuroAnclado();

 protected:
  void DeclaraControles(Formulario& f) override;
  void DeclaraAutocomprobacion(Autocomprobacion& a) const override;
  void FijaDefectos(Formulario& f) override;
  void TrasCargar(Formulario& f) override;
  void TrasElegir(Formulario& f) override;
  bool CajaNoLeida(const Control& c) const override;
  std::optional<Rechazo> ValidaAntesDelRango(Formulario& f) override;
  Lectura LeeEntrada(Formulario& f) override;
  Calculado CalculaElemento(const DatosVentanaMuroAnclado& d) override;
  void EscribeResultado(Formulario& f, const DatosVentanaMuroAnclado& d,
                        const ResultadoMuroAnclado& r) override;
  std::vector<std::string> Avisos(const ResultadoMuroAnclado& r) override;
  bool EscribeListado(Formulario& f, const std::string& ruta, const DatosVentanaMuroAnclado& d,
                      const ResultadoMuroAnclado& r) override;

 private:
  void DeclaraDibujo(Formulario& f);
  void DeclaraTerreno(Formulario& f);
  void DeclaraPaneles(Formulario& f);
  void CmbTalud_Click(Formulario& f);
  void AnchoZapata(Formulario& f);
  void RedibujaTodo(Formulario& f);
  std::uint32_t fondo_tension_ = 0;  // the tension boxes' own background
};

}  // namespace zv::muro_anclado
