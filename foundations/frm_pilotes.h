#pragma once
// The pile-cap window (element code "ZPIL", suffix "ZI"): a cap on one to
// four piles under one column, its tie beams, the pile-type pre-design and
// the pile load the diameter table proposes; checked by Calc_Pilotes.
//   FrmPilotes w;
//   w.Abre();                               // load sequence; w is the model
//   w["CmbNumPil"].FijaListIndex(1);        // two piles
//   w["CmdCalcular"].UsuarioPulsa();        // Calculate
//   w["CmdCapacidad"].UsuarioPulsa();       // the soil frame over the window
//   w["UCOK2"].UsuarioPulsa();              // Q of one pile from the strata
#include <string>

#include "controls/estratos_suelo.h"
#include "core/ventana_elemento.h"
#include "foundations/pilotes_entrada.h"

namespace zv::pilotes {

// What the cap's check takes and what its listing names.
struct DatosVentanaPilotes {
  EntradaPilotes pilotes;
  std::string titulo;
};

class FrmPilotes : public VentanaCalculo<DatosVentanaPilotes, ResultadoPilotes> {
 public:
  FrmPilotes();

 protected:
  void DeclaraControles(Formulario& f) override;
  void DeclaraAutocomprobacion(Autocomprobacion& a) const override;
  void FijaDefectos(Formulario& f) override;
  void TrasCargar(Formulario& f) override;
  void TrasElegir(Formulario& f) override;
  bool CajaNoLeida(const Control& c) const override;
  std::optional<Rechazo> ValidaAntesDelRango(Formulario& f) override;
  Lectura LeeEntrada(Formulario& f) override;
  Calculado CalculaElemento(const DatosVentanaPilotes& d) override;
  void Informa(const DatosVentanaPilotes& d, const ResultadoPilotes& r) override;
  void EscribeResultado(Formulario& f, const DatosVentanaPilotes& d,
                        const ResultadoPilotes& r) override;
  std::vector<std::string> Avisos(const ResultadoPilotes& r) override;
  bool EscribeListado(Formulario& f, const std::string& ruta, const DatosVentanaPilotes& d,
                      const ResultadoPilotes& r) override;

 private:
  void CmbNumPil_Click(Formulario& f);
  void ChRiostra_Click(Formulario& f, int i);
  void CmbDiam_Click(Formulario& f);
  void CmbPil_Click(Formulario& f, int i);
  // The soil frame "Datos del terreno" (UCSuelo) and its strata drawing.
  void CmdCapacidad_Click(Formulario& f);
  void UCOK1_Click(Formulario& f);
  void UCOK2_Click(Formulario& f);
  void CmbCaract_Click(Formulario& f);
  void CmbApoyo_Click(Formulario& f);
  EstratosSuelo estratos_{RolesEstratosPilotes()};
};

}  // namespace zv::pilotes
