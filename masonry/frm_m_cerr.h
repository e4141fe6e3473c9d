#pragma once
// The enclosure wall window (element code "MURC", suffix "MH"): a masonry
// panel of the building's enclosure under a horizontal pressure, usually
// wind: the floor (which proposes the panel's height and the floor's wind
// pressure), the panel, its crown load, the masonry's flexural strengths
// and γM, the four edges and the method; checked by CalcCerramiento.
//   FrmMCerr w;
//   w.Abre();                          // load sequence; w is the model
//   w["CmdCalcular"].UsuarioPulsa();   // Calculate
#include <string>
#include <vector>

#include "core/origen_fabrica.h"
#include "core/ventana_elemento.h"
#include "masonry/cerramiento_entrada.h"

namespace zv {

// What the check takes and what its listing names.
struct DatosVentanaCerramiento {
  EntradaCerramiento panel;
  std::string nombre_planta;
  int unidades = 1;
};

// A wind pressure stored in the building data (kN/m2) in the pressure box's
// unit: t/m2 in a technical work, kN/m2 in SI.
float PresionEnCaja(float kn_m2, int unidades);
// The pressure proposed for a storey below the ground, which the wind does
// not reach: 0.5 kN/m2, in the box's unit.
double PresionPorDefecto(int unidades);

class FrmMCerr : public VentanaCalculo<DatosVentanaCerramiento, ResultadoCerramiento>,
                 public ReceptorFabrica {
 public:
  FrmMCerr();
  void RecibeFabrica(const std::vector<DatoDevuelto>& datos) override;

 protected:
  void DeclaraControles(Formulario& f) override;
  void DeclaraAutocomprobacion(Autocomprobacion& a) const override;
  void FijaDefectos(Formulario& f) override;
  void TrasElegir(Formulario& f) override;
  std::optional<Rechazo> ValidaAntesDelRango(Formulario& f) override;
  Lectura LeeEntrada(Formulario& f) override;
  Calculado CalculaElemento(const DatosVentanaCerramiento& d) override;
  void EscribeResultado(Formulario& f, const DatosVentanaCerramiento& d,
                        const ResultadoCerramiento& r) override;
  std::vector<std::string> Avisos(const ResultadoCerramiento& r) override;
  bool EscribeListado(Formulario& f, const std::string& ruta, const DatosVentanaCerramiento& d,
                      const ResultadoCerramiento& r) override;

 private:
  void CmbPlanta_Click(Formulario& f);
  // A wall saved before the list had the storey under the roof: the stored
  // place names the same storey in today's list.
  void PlantaDeFicheroAnterior(Formulario& f);
  // The local pressure proposed for the storey chosen and the panel's area
  // L·h, and the text it last wrote: a box still holding it was not typed
  // by the user, so a new L or h proposes again.
  void ProponePresion(Formulario& f);
  // The text proposed for the panel whose top stands k storeys above the
  // ground.
  static std::string TextoPresionPanel(const Formulario& f, int k);
  std::string presion_propuesta_;
  // The sketch's edges follow the options: thick when fixed, dashed when free.
  void DibujaBordes(Formulario& f);
  // The compressive strength box serves the arching method only: disabled
  // and never read under plate bending.
  static void HabilitaFk(Formulario& f);
  bool CajaNoLeida(const Control& c) const override;
};

}  // namespace zv
