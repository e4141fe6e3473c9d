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
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "concrete/placa_entrada.h"
#include "concrete/placa_formulario.h"
#include "core/ventana_elemento.h"

namespace zv {

namespace placa {

// What the slab windows of both families (these new-design ones and the
// existing-slab windows of rehabilitation/) share inside their input frame
// Frm1 and over it: the position options with the three plans at ShSitu
// and their span boxes, the enclosure box, the band selectors and the four
// band sketches with pickers, ticks, lines and lengths, the result panel
// UCfrRes and (waffle) the section panel UCfrFor, with their handlers and
// the geometry minima. A window keeps one, declares Frm1 and its title
// itself, then calls the parts in order and Conecta.
struct VariantePartesPlaca {
  TipoPlaca tipo = TipoPlaca::Reticular;
  // An existing slab: the reinforcement is given as bars or as capacities
  // (Optdiametro / Optcuantia of its data column): each base picker has a
  // capacity box txArmVig(k) at its place and each band a "+" label
  // (Label18) between the base and the added groups; an added group counts
  // in the bars mode only. No bar-width options and no solid-slab mesh.
  bool existente = false;
  // The partitions list the floor choice proposes into.
  const char* particion = "Combo1";
};

class PartesPlaca {
 public:
  PartesPlaca(Formulario& w, VariantePartesPlaca v) : w_(w), v_(v) {}

  TipoPlaca Tipo() const { return v_.tipo; }
  bool Reticular() const { return v_.tipo == TipoPlaca::Reticular; }

  // Inside Frm1, after its title: the depth box (solid) or the section
  // panel's button (waffle), position, plans, enclosure and the note.
  void DeclaraPlanta(Formulario& f);
  void DeclaraBandas(Formulario& f);
  // The overlay panels: last, so that they stand over what they cover.
  void DeclaraResultados(Formulario& f, const std::function<void(Control&)>& es_resultado);
  void DeclaraSeccion(Formulario& f);
  // Attaches the layout handlers.
  void Conecta(Formulario& f);

  void FijaDefectos(Formulario& f);
  // The lengths' background, the added groups' colours, the floor's
  // partitions.
  void TrasCargar(Formulario& f);
  void TrasElegir(Formulario& f);
  // The direct method's minima (rib panel; chosen position's spans and
  // cantilevers): Msg(1273) and Msg(8), title Msg(9).
  std::optional<VentanaElemento::Rechazo> RechazoGeometria(Formulario& f);

  // The colours of an added group's line, counted and not counted.
  std::uint32_t ColorBarraVisible() const { return color_visible_; }
  std::uint32_t ColorBarraOculta() const { return color_oculta_; }

  void AbrePanel(const std::string& panel);
  void CierraPanel(const std::string& panel);

  // Every band sketch shown or hidden as it stands, its inputs by the
  // reinforcement mode (after the mode switch and after a pick).
  void MuestraBandas(Formulario& f);
  // Whether the bars are given by pickers (always in a new-design window).
  bool PorBarras(Formulario& f) const;

  void CmbPlanta_Click(Formulario& f);
  void OpPosPil_Click(Formulario& f, int i);
  void CmBanda_Click(Formulario& f, int i);
  void ChArV_Click(Formulario& f, int k);
  void CmbTipoFor_Click(Formulario& f);
  void TxtForj_Change(Formulario& f, int i);

 private:
  // Shows or hides the controls of band picture p (0..3) as it stands.
  void MuestraBanda(Formulario& f, int p, bool visible);
  void ColoreaLinea(Formulario& f, int k);

  Formulario& w_;
  VariantePartesPlaca v_;
  std::uint32_t color_visible_ = 0, color_oculta_ = 0;
};

// The "+" label (Label18 index) of band picture p (0..3) of an existing
// slab: the solid slab's Label18(1) is its depth caption.
int RotuloMasPlaca(TipoPlaca tipo, int p);
// The band each picture PctViga(p) shows.
Banda BandaDePctViga(int p);

}  // namespace placa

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

  placa::TipoPlaca Tipo() const { return partes_.Tipo(); }
  // The colours of an added bar group's line, shown and hidden.
  std::uint32_t ColorBarraVisible() const { return partes_.ColorBarraVisible(); }
  std::uint32_t ColorBarraOculta() const { return partes_.ColorBarraOculta(); }

  // Overlay panels: opened, a panel disables the geometry frame Frm1, the
  // data and list area Picture1 and the command strip; its "Aceptar"
  // closes it.
  void AbrePanel(const std::string& panel) { partes_.AbrePanel(panel); }
  void CierraPanel(const std::string& panel) { partes_.CierraPanel(panel); }

 protected:
  void DeclaraControles(Formulario& f) override;
  void DeclaraAutocomprobacion(Autocomprobacion& a) const override;
  void FijaDefectos(Formulario& f) override;
  void TrasCargar(Formulario& f) override;
  void TrasElegir(Formulario& f) override;
  bool CajaNoLeida(const Control& c) const override { return placa::CajaNoLeidaPlaca(*this, c); }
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
  void DeclaraDatos(Formulario& f);

  placa::PartesPlaca partes_;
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
