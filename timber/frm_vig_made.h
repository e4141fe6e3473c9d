#pragma once
// The timber beam window (element code "MVIG", suffix "MB"): one span of a
// timber beam of rectangular section placed in its beam (isolated, in a
// continuous beam or in a two-span beam), typed on the beam sketch and
// checked by calcVigaMadera. On the timber frame (timber/ventana_madera.h);
// registered in timber/elementos_madera.cpp; its view is the generic element
// view (timber/ui/vista_vig_made.h):
//   FrmVigMade w;
//   w.Abre();                          // load sequence; w is the model
//   w["CmdCalcular"].UsuarioPulsa();   // Calculate
#include <string>
#include <vector>

#include "controls/esquema_viga.h"
#include "core/datos_planta.h"
#include "core/ventana_elemento.h"
#include "timber/viga_madera_entrada.h"

namespace zv {

// What the beam's check takes: the beam as typed, the chosen floor's data
// and the work's unit system (for the listing).
struct DatosVentanaVigaMadera {
  EntradaVigaMadera viga;
  DatosPlanta obra;
  int unidades = 1;
};

class FrmVigMade : public VentanaCalculo<DatosVentanaVigaMadera, ResultadoVigaMadera> {
 public:
  FrmVigMade();

  EsquemaViga& Esquema() { return esquema_; }
  // The chosen span situation (the OpTramo option set), or -1.
  int OpcionTramo();

  // The 50 controls of the data file: the 49 in the order the earlier
  // versions of the program wrote them, then the compressed face's box.
  std::vector<const Control*> ControlesDelFichero() const override;

 protected:
  void DeclaraControles(Formulario& f) override;
  void DeclaraAutocomprobacion(Autocomprobacion& a) const override;
  void FijaDefectos(Formulario& f) override;
  void TrasCargar(Formulario& f) override;
  void TrasElegir(Formulario& f) override;
  std::optional<Rechazo> ValidaAntesDelRango(Formulario& f) override;
  // A stretch or a cantilever's box the options leave out is no input.
  bool CajaNoLeida(const Control& c) const override;
  Lectura LeeEntrada(Formulario& f) override;
  Calculado CalculaElemento(const DatosVentanaVigaMadera& d) override;
  void EscribeResultado(Formulario& f, const DatosVentanaVigaMadera& d,
                        const ResultadoVigaMadera& r) override;
  std::vector<std::string> Avisos(const ResultadoVigaMadera& r) override;
  bool EscribeListado(Formulario& f, const std::string& ruta, const DatosVentanaVigaMadera& d,
                      const ResultadoVigaMadera& r) override;

 private:
  // The timber floor window as this beam's sibling (Autocomprobacion::Hermano).
  static void DeclaraHermanoForjado(Autocomprobacion& a);
  void CmbPlanta_Click(Formulario& f);
  void ExtremosSegunOpcion(Formulario& f, bool elegido = false);
  EsquemaViga esquema_;
};

}  // namespace zv
