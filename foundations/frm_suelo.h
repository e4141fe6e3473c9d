#pragma once
// The soil bearing window (element code "TERR", suffix "CS"): the soil, from
// a preset or typed, the foundation and its twelve correction factors,
// which follow the inputs as they are typed; Calculate gives the allowable
// pressure on soil or on sound rock and the service pressure of granular
// soil, and writes "<title>.lCS".
//   suelo::FrmSuelo w;
//   w.Abre();                          // load sequence; w is the model
//   w["CmbTerreno"].UsuarioElige(1);   // "Arenas": results on screen, no listing
//   w["CmdCalcular"].UsuarioPulsa();   // Calculate
#include <string>
#include <vector>

#include "core/ventana_elemento.h"
#include "foundations/calc_suelo.h"

namespace zv::suelo {

// The soil presets of CmbTerreno: item, density (kg/m3), cohesion (kN/m2),
// the hidden fourth figure, phi (degrees). Row 0 writes nothing.
struct TipoTerreno {
  const char* item;
  int densidad, cohesion;
  double figura;
  int phi;
};
inline constexpr int kRocaSana = 7;
const std::vector<TipoTerreno>& TiposTerrenoSuelo();

// The foundation types of ComboCim: item, the caption of lblLargo, whether
// the width shows, the texts written into txtA and txtB (nullptr: left as
// it is) and whether the raft sketch shows.
struct TipoCimiento {
  const char* item;
  const char* largo;
  bool con_ancho;
  const char* txtA;
  const char* txtB;
  bool losa;
};
inline constexpr int kCircular = 2;
const std::vector<TipoCimiento>& TiposCimiento();

class FrmSuelo : public VentanaCalculo<EntradaSuelo, ResultadoSuelo> {
 public:
  FrmSuelo();

 protected:
  void DeclaraControles(Formulario& f) override;
  void DeclaraAutocomprobacion(Autocomprobacion& a) const override;
  void FijaDefectos(Formulario& f) override;
  std::optional<Rechazo> ValidaAntesDelRango(Formulario& f) override;
  // The sound rock's boxes while the ground is a soil, and a circle's
  // width box (its diameter is the length box).
  bool CajaNoLeida(const Control& c) const override;
  Lectura LeeEntrada(Formulario& f) override;
  Calculado CalculaElemento(const EntradaSuelo& e) override;
  void EscribeResultado(Formulario& f, const EntradaSuelo& e, const ResultadoSuelo& r) override;
  std::vector<std::string> Avisos(const ResultadoSuelo& r) override;
  bool EscribeListado(Formulario& f, const std::string& ruta, const EntradaSuelo& e,
                      const ResultadoSuelo& r) override;

 private:
  void CmbTerreno_Click(Formulario& f);
  void ComboCim_Click(Formulario& f);
  void chkServ_Click(Formulario& f);
  void Text6_Change(Formulario& f);
  void txtA_Change(Formulario& f);
  void txtB_Change(Formulario& f);
  void txtB_Formatea(Formulario& f);
  void Forma(Formulario& f);
  // The depth group; the overburden Text1 too unless only B' changed.
  void Profundidad(Formulario& f, bool sobrecarga = true);
  void Inclinacion(Formulario& f);
  // The inclination group again where the cohesion or the area moves it
  // (phi = 0).
  void InclinacionSinDrenaje(Formulario& f);
  void Talud(Formulario& f);
  static bool PhiEnIntervalo(const Formulario& f);
  // A preset's or the service box's calculation: the results and the
  // warnings box on screen (or the refusal's box), no listing written.
  void Recalcula(Formulario& f);
  void VaciaResultados(Formulario& f);
  bool en_preset_ = false;  // a preset is being applied: the service box does not calculate
};

}  // namespace zv::suelo
