#pragma once
// The lintel window (element code "MDIN", suffix "MI"): a lintel of
// reinforced concrete, a steel profile, timber or reinforced masonry over an
// opening in a masonry wall, the masonry above it and an optional floor
// bearing on that masonry; its unfactored load follows every change, and
// Calculate hands the lintel check (CalcDintel) the loads, materials,
// section and bar forces of the chosen type.
//   FrmMDint w;
//   w.Abre();                          // load sequence; w is the model
//   w["CmbDintel"].UsuarioElige(1);    // the steel layout
//   w["CmdCalcular"].UsuarioPulsa();   // Calculate
#include <cstdint>
#include <string>
#include <vector>

#include "core/origen_fabrica.h"
#include "core/ventana_elemento.h"
#include "masonry/dintel_entrada.h"
#include "masonry/listado_dintel.h"

namespace zv {

// What the load routine reads (m, cm, kg/m3, cm2; floor loads in t/m).
struct DatosCargaDintel {
  int tipo = kDintelHormigon;  // -1 when none is chosen
  double luz = 0, entrega = 0;
  double altura_forjado = 0, altura_fabrica = 0;
  double espesor = 0;   // wall, cm
  double densidad = 0;  // kg/m3
  double b = 0, h = 0;  // TextDviga, cm
  double area_perfil = 0;  // cm2 of the profile group
  bool forjado = false;
  double q_perm = 0, q_var = 0;
};
// The unfactored line loads on the lintel (t/m): the masonry band
// min(0.6 L, H) over the load length L = opening + one bearing (the arch
// that forms above an opening carries the rest), the lintel's self weight by
// type, and the floor only when it stands below L (above, it bears on the
// arch).
struct CargasDintel {
  double luz_carga = 0, perm = 0, var = 0;
};
CargasDintel CargasDelDintel(const DatosCargaDintel& d);

// What the check takes and what its listing prints of the window.
struct DatosVentanaDintel {
  EntradaDintel dintel;
  TextosVentanaDintel textos;
};

class FrmMDint : public VentanaCalculo<DatosVentanaDintel, ResultadoDintel>,
                 public ReceptorFabrica {
 public:
  FrmMDint();
  // The load routine: txtQ(1) shows the unfactored total in the work's units.
  void CalCargas();
  // The layout of the chosen type (the Click of CmbDintel).
  void CmbDintel_Click();
  void RecibeFabrica(const std::vector<DatoDevuelto>& datos) override;
  // The lintel's cover list (15..70 mm) has no "NO": the EHE-98 column of
  // the exposure table whatever the edition.
  void ReglaExposicion(Formulario& f) override;
  // The colours of a bar line with and without its bars (read at load).
  std::uint32_t ColorConBarras() const { return color_con_; }
  std::uint32_t ColorSinBarras() const { return color_sin_; }

 protected:
  void DeclaraControles(Formulario& f) override;
  void DeclaraAutocomprobacion(Autocomprobacion& a) const override;
  void FijaDefectos(Formulario& f) override;
  void TrasCargar(Formulario& f) override;
  int PasadasDeCarga() const override { return 2; }
  void TrasElegir(Formulario& f) override;
  bool CajaNoLeida(const Control& c) const override;
  std::optional<Rechazo> ValidaAntesDelRango(Formulario& f) override;
  Lectura LeeEntrada(Formulario& f) override;
  Calculado CalculaElemento(const DatosVentanaDintel& d) override;
  void EscribeResultado(Formulario& f, const DatosVentanaDintel& d,
                        const ResultadoDintel& r) override;
  std::vector<std::string> Avisos(const ResultadoDintel& r) override;
  bool EscribeListado(Formulario& f, const std::string& ruta, const DatosVentanaDintel& d,
                      const ResultadoDintel& r) override;

 private:
  DatosCargaDintel LeeDatosCarga(Formulario& f) const;
  void txtCota_Change(Formulario& f, int i);
  void ChArV_Click(Formulario& f, int i);
  void chkForjado_Click(Formulario& f);
  void DibujaBarras(Formulario& f);
  bool ocupado_ = false;  // the Change of txtCota is running
  std::uint32_t color_con_ = 0, color_sin_ = 0;
};

}  // namespace zv
