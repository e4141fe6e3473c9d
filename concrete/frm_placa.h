#pragma once
// The two-way slab windows: the waffle slab (element code "FORR",
// frmForjRet) and the solid slab ("FORP", frmForMaci), one panel round a
// column at the centre, an edge or a corner, checked by CalcPlaca. Both
// are one slab-window base on the element framework; the solid slab drops
// the section panel and the rib boxes for one depth box and swaps the Y
// band pictures. Registered in concrete/elementos_hormigon.cpp; their views
// are the generic element view (concrete/ui/vista_placa.h):
//   FrmForjRet w;
//   w.Abre();                          // load sequence; w is the model
//   w("OpPosPil", 2).UsuarioPulsa();   // a corner column
//   w["CmdCalcular"].UsuarioPulsa();   // Calculate; the result panel opens
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "concrete/placa_entrada.h"
#include "concrete/placa_formulario.h"
#include "core/ventana_elemento.h"

namespace zv {

// What the panel check takes: the panel with its work context, the texts
// its listing prints and the work's unit system.
struct DatosVentanaPlaca {
  placa::EntradaPlaca placa;
  placa::TextosVentanaPlaca textos;
  int unidades = 1;
};

class FrmPlaca : public VentanaCalculo<DatosVentanaPlaca, placa::ResultadoPlaca> {
 public:
  FrmPlaca(placa::TipoPlaca tipo, const char* nombre, const char* codigo);

  placa::TipoPlaca Tipo() const { return tipo_; }
  // The colours of an added bar group's line, shown and hidden.
  std::uint32_t ColorBarraVisible() const { return color_visible_; }
  std::uint32_t ColorBarraOculta() const { return color_oculta_; }

  // Overlay panels: opened, a panel disables the geometry frame Frm1, the
  // data and list area Picture1 and the command strip; its "Aceptar"
  // closes it.
  void AbrePanel(const std::string& panel);
  void CierraPanel(const std::string& panel);

 protected:
  void DeclaraControles(Formulario& f) override;
  void FijaDefectos(Formulario& f) override;
  void TrasCargar(Formulario& f) override;
  void TrasElegir(Formulario& f) override;
  std::optional<Rechazo> ValidaAntesDelRango(Formulario& f) override;
  Lectura LeeEntrada(Formulario& f) override;
  Calculado CalculaElemento(const DatosVentanaPlaca& d) override;
  void EscribeResultado(Formulario& f, const DatosVentanaPlaca& d,
                        const placa::ResultadoPlaca& r) override;
  std::vector<std::string> Avisos(const placa::ResultadoPlaca& r) override;
  bool EscribeListado(Formulario& f, const std::string& ruta, const DatosVentanaPlaca& d,
                      const placa::ResultadoPlaca& r) override;
  void TrasCalcular(Formulario& f) override;

 private:
  bool Reticular() const { return tipo_ == placa::TipoPlaca::Reticular; }
  void DeclaraDatos(Formulario& f);
  void DeclaraPlanta(Formulario& f);
  void DeclaraSeccion(Formulario& f);
  void DeclaraBandas(Formulario& f);
  void DeclaraResultados(Formulario& f);
  void CmbPlanta_Click(Formulario& f);
  void OpPosPil_Click(Formulario& f, int i);
  void CmBanda_Click(Formulario& f, int i);
  void ChArV_Click(Formulario& f, int k);
  void CmbTipoFor_Click(Formulario& f);
  void TxtForj_Change(Formulario& f, int i);
  // Shows or hides the controls of band picture p (0..3) as it stands.
  void MuestraBanda(Formulario& f, int p, bool visible);
  void ColoreaLinea(Formulario& f, int k);

  placa::TipoPlaca tipo_;
  std::uint32_t color_visible_ = 0, color_oculta_ = 0;
};

class FrmForjRet : public FrmPlaca {
 public:
  FrmForjRet();
};

class FrmForMaci : public FrmPlaca {
 public:
  FrmForMaci();
};

}  // namespace zv
