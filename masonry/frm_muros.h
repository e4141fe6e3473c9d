#pragma once
// The load-bearing masonry wall window (element code "MURF", suffix "MF"):
// the storey, the masonry, the pier between its openings in plan, the node
// at the head of the wall, the floor spans and the building elevation (one
// height and thickness per storey); checked by CalcMuro.
//   FrmMuros w;
//   w.Abre();                          // load sequence; w is the model
//   w["CmdCalcular"].UsuarioPulsa();   // Calculate
#include <string>
#include <vector>

#include "core/origen_fabrica.h"
#include "core/ventana_elemento.h"
#include "masonry/muro_entrada.h"

namespace zv {

// The unfactored loads (t/m2) a wall of storey b carries: the roof and every
// floor down to the one on its head (levels 0..b), and that floor alone; the
// roof's snow counts as variable.
struct CargasMuro {
  double perm = 0, var = 0, perm_planta = 0, var_planta = 0;
};
CargasMuro CargasDelMuro(int b);

// What the wall's check takes and what its listing names.
struct DatosVentanaMuro {
  EntradaMuro muro;
  std::string nombre_planta;
};

class FrmMuros : public VentanaCalculo<DatosVentanaMuro, ResultadoMuro>, public ReceptorFabrica {
 public:
  FrmMuros();
  // The chosen OpTramo (the last selected), 0 when none.
  int OpcionTramo();
  // The node picture that matches the storey and the wall position.
  void SeleccPicSecc();
  // Lays out the elevation: one TxCot/TxEsp pair per storey row.
  void Seccion();
  void RecibeFabrica(const std::vector<DatoDevuelto>& datos) override;

 protected:
  void DeclaraControles(Formulario& f) override;
  void DeclaraAutocomprobacion(Autocomprobacion& a) const override;
  void FijaDefectos(Formulario& f) override;
  void TrasCargar(Formulario& f) override;
  void TrasElegir(Formulario& f) override;
  bool CajaNoLeida(const Control& c) const override;
  std::optional<Rechazo> ValidaAntesDelRango(Formulario& f) override;
  Lectura LeeEntrada(Formulario& f) override;
  Calculado CalculaElemento(const DatosVentanaMuro& d) override;
  void EscribeResultado(Formulario& f, const DatosVentanaMuro& d, const ResultadoMuro& r) override;
  std::vector<std::string> Avisos(const ResultadoMuro& r) override;
  bool EscribeListado(Formulario& f, const std::string& ruta, const DatosVentanaMuro& d,
                      const ResultadoMuro& r) override;

 private:
  void CmbPlanta_Click(Formulario& f);
  void OpTramo_Click(Formulario& f, int k);
  void Hueco_Click(Formulario& f, bool superior);
  void txtCota_Change(Formulario& f, int i);
  void txtCota_LostFocus(Formulario& f, int i);
  void TxCot_Change(Formulario& f, int i);
  void TxEsp_Change(Formulario& f, int i);
  bool ocupado_ = false;  // the Change of txtCota is running
};

}  // namespace zv
