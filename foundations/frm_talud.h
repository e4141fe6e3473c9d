#pragma once
// The slope window (element code "TALU", suffix "ZT"): one straight slope
// face between two horizontal grounds, an optional hard stratum below the
// toe, the surcharge on the upper ground and the soil (from a preset or by
// hand), drained or undrained; checked by calc_taludes.
//   FrmTalud w;
//   w.Abre();                          // load sequence; w is the model
//   w["CmdCalcular"].UsuarioPulsa();   // Calculate
#include <optional>
#include <string>

#include "core/ventana_elemento.h"
#include "foundations/talud_entrada.h"

namespace zv::talud {

// What the slope's check takes and what its listing names.
struct DatosVentanaTalud {
  EntradaTalud talud;
  std::string titulo;
  int unidades = 1;
};

// The toe's abscissa (twips) of a face of `angulo` degrees drawn up to the
// crest of the reference line (x1, y1) to (x2, y2) (toe level to crest):
// the crest abscissa for 90, never left of x1. Nothing for an angle not
// above 0 (the sketch stays) or above 90 (the sketch stays, with a message).
std::optional<int> AbscisaPieTalud(double angulo, int x1, int y1, int x2, int y2);

class FrmTalud : public VentanaCalculo<DatosVentanaTalud, ResultadoTalud> {
 public:
  FrmTalud();

 protected:
  void DeclaraControles(Formulario& f) override;
  void DeclaraAutocomprobacion(Autocomprobacion& a) const override;
  void TrasCargar(Formulario& f) override;
  void TrasElegir(Formulario& f) override;
  std::optional<Rechazo> ValidaAntesDelRango(Formulario& f) override;
  // The stratum's depth without the stratum, and the two boxes kept with
  // the element that no rule reads.
  bool CajaNoLeida(const Control& c) const override;
  Lectura LeeEntrada(Formulario& f) override;
  Calculado CalculaElemento(const DatosVentanaTalud& d) override;
  void EscribeResultado(Formulario& f, const DatosVentanaTalud& d,
                        const ResultadoTalud& r) override;
  std::vector<std::string> Avisos(const ResultadoTalud& r) override;
  bool EscribeListado(Formulario& f, const std::string& ruta, const DatosVentanaTalud& d,
                      const ResultadoTalud& r) override;

 private:
  void CmbTalud_Click(Formulario& f);
  void chkEstrato_Click(Formulario& f);
  void TxCotaTalud_Change(Formulario& f);
  void TxtQ_Change(Formulario& f);
  // The sketch from the window's boxes as they stand, without messages.
  void RedibujaTodo(Formulario& f);
  static void Drenaje(Formulario& f);
  // The face from the angle box; kept as it is for an angle it cannot draw.
  void DibujaCara(Formulario& f);
};

}  // namespace zv::talud
