#pragma once
// The retaining wall window (element code "MUCO", suffix "ZO"): one metre of
// a reinforced-concrete cantilever wall on its footing ("Hormigón") or of a
// masonry gravity wall ("Fábrica"), its backfill and foundation soil (typed
// or from presets), the wall friction, the crest loads and, for the
// concrete wall, the bars per metre; checked by calc_muro_cont.
//   FrmMuroCont w;
//   w.Abre();                          // load sequence; w is the model
//   w["CmbTipo"].UsuarioElige(1);      // "Fábrica"
//   w["CmdCalcular"].UsuarioPulsa();   // Calculate
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/ventana_elemento.h"
#include "foundations/listado_muro_cont.h"
#include "foundations/muro_cont_entrada.h"

namespace zv::muro_cont {

// The masonry wall's sketch in PictMurFab (twips): the toe at the bottom
// right, the backfill on the left, the section the gravity check takes
// (SeccionGravedad) at one scale; the corners toe, heel, back face's top,
// crest's front edge.
inline constexpr double kPieFabricaX = 3000, kBaseFabricaY = 3600;
inline constexpr double kAnchoFabrica = 1400, kAltoFabrica = 3000;
struct PuntoEsquema {
  int x = 0, y = 0;
};
struct EsquemaFabrica {
  double escala = 0;  // twips per cm
  std::array<PuntoEsquema, 4> esquinas{};
  int suelo_x = 0, suelo_y = 0;  // where the ground in front meets the front face
  int hiladas_x = 0, hiladas_ancho = 0;  // the hatched courses
};
// t, B, b, H1, H2 as typed (cm), a section the check takes (t > 0, t ≤ B,
// 0 ≤ b ≤ t, H1 > 0).
EsquemaFabrica EsquemaDeFabrica(double t, double B, double b, double H1, double H2);

// What the window hands to the check and its listing.
struct DatosVentanaMuroCont {
  EntradaMuroCont entrada;
  TextosVentanaMuroCont textos;
};

class FrmMuroCont : public VentanaCalculo<DatosVentanaMuroCont, ResultadoMuroCont> {
 public:
  FrmMuroCont();

 protected:
  void DeclaraControles(Formulario& f) override;
  void DeclaraAutocomprobacion(Autocomprobacion& a) const override;
  void FijaDefectos(Formulario& f) override;
  void TrasCargar(Formulario& f) override;
  void TrasElegir(Formulario& f) override;
  bool CajaNoLeida(const Control& c) const override;
  std::optional<Rechazo> ValidaAntesDelRango(Formulario& f) override;
  bool ConfirmaSobrescritura(const std::string& titulo) override;
  Lectura LeeEntrada(Formulario& f) override;
  Calculado CalculaElemento(const DatosVentanaMuroCont& d) override;
  void EscribeResultado(Formulario& f, const DatosVentanaMuroCont& d,
                        const ResultadoMuroCont& r) override;
  std::vector<std::string> Avisos(const ResultadoMuroCont& r) override;
  bool EscribeListado(Formulario& f, const std::string& ruta, const DatosVentanaMuroCont& d,
                      const ResultadoMuroCont& r) override;

 private:
  void DeclaraDatos(Formulario& f);
  void DeclaraDibujoHormigon(Formulario& f);
  void DeclaraDibujoFabrica(Formulario& f);
  // The masonry sketch from the boxes (EsquemaDeFabrica).
  void DibujaFabrica(Formulario& f);
  void DeclaraTerrenos(Formulario& f);
  void CmbTipo_Click(Formulario& f);
  void CmbTerr_Click(Formulario& f);
  void CmbTerreno_Click(Formulario& f);
  void ChkMortero_Click(Formulario& f);
  void TxCotaMuro_Change(Formulario& f);
  void TxtCotaSuelo_Change(Formulario& f);
  void TxtCotaTacon_Change(Formulario& f);
  void TxVuelo_Change(Formulario& f);
  void TxtQ_Change(Formulario& f);
  // The footing width from the stem's base, heel and toe, as a whole number.
  void AnchoZapata(Formulario& f);
  // Every picture and enabled state from the boxes as they stand.
  void RedibujaTodo(Formulario& f);
};

}  // namespace zv::muro_cont
