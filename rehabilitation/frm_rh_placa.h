#pragma once
// The existing two-way slab windows: the waffle slab (element code "RHFR",
// files ~ER / lER) and the solid slab ("RHFM", ~EL / lEL), one panel round
// a column at the centre, an edge or a corner, checked by CalcForjRet or
// calcForjLosa_rh with the measured strengths, the safety-coefficient
// panel's factors and the existing reinforcement given as bars or as
// capacities. The plans, band sketches, overlay panels and their handlers
// are the new-design slab windows' (placa::PartesPlaca); the data column,
// the mode switch and the panel hooks are the rehabilitation slab windows'.
//   FrmRhForjRet w;
//   w.Abre();
//   w["Optcuantia"].UsuarioPulsa();    // capacities
//   w["CmdCalcular"].UsuarioPulsa();   // the result panel opens
#include <optional>
#include <string>
#include <vector>

#include "concrete/frm_placa.h"
#include "rehabilitation/calc_rh_placa.h"
#include "rehabilitation/ventana_rehabilitacion.h"

namespace zv {

// What an existing slab's check takes: its input with the panel's factors,
// the texts its listing prints, and the floor's permanent and variable
// loads as the window counts them (t/m2).
struct DatosRhPlaca {
  EntradaRhPlaca entrada;
  placa::TextosVentanaPlaca textos;
  double carga_perm = 0, carga_var = 0;
};

class FrmRhPlaca : public VentanaForjadoRh<DatosRhPlaca, placa::ResultadoPlaca> {
 public:
  FrmRhPlaca(placa::TipoPlaca tipo, const char* nombre, const char* codigo);

  placa::TipoPlaca Tipo() const { return partes_.Tipo(); }
  std::uint32_t ColorActivo() const { return partes_.ColorBarraVisible(); }
  std::uint32_t ColorInactivo() const { return partes_.ColorBarraOculta(); }
  // The check's input as Calculate would build it, or its refusal.
  Lectura LeeDatos() { return LeeEntrada(*this); }

 protected:
  void DeclaraControles(Formulario& f) override;
  void DeclaraAutocomprobacion(Autocomprobacion& a) const override;
  void FijaDefectos(Formulario& f) override;
  void TrasCargar(Formulario& f) override;
  void TrasElegir(Formulario& f) override;
  // Given by diameters, the capacities are no input.
  bool CajaNoLeida(const Control& c) const override {
    return placa::CajaNoLeidaPlaca(*this, c) || CapacidadSinLeerForjadoRh(*this, c) ||
           VentanaForjadoRh::CajaNoLeida(c);
  }
  std::optional<Rechazo> ValidaAntesDelRango(Formulario& f) override;
  Lectura LeeEntrada(Formulario& f) override;
  Calculado CalculaElemento(const DatosRhPlaca& d) override;
  void EscribeResultado(Formulario& f, const DatosRhPlaca& d,
                        const placa::ResultadoPlaca& r) override;
  std::vector<std::string> Avisos(const placa::ResultadoPlaca& r) override;
  bool EscribeListado(Formulario& f, const std::string& ruta, const DatosRhPlaca& d,
                      const placa::ResultadoPlaca& r) override;
  void TrasCalcular(Formulario& f) override;
  const char* ProcedimientoCalcular() const override;
  // Every control but the hidden list that reads older files' cmbPart.
  std::vector<const Control*> ControlesDelFichero() const override;

 private:
  void CambiaModo(Formulario& f);

  placa::PartesPlaca partes_;
};

class FrmRhForjRet : public FrmRhPlaca {
 public:
  FrmRhForjRet();
};

class FrmRhForMaci : public FrmRhPlaca {
 public:
  FrmRhForMaci();
};

}  // namespace zv
