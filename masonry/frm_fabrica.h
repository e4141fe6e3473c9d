#pragma once
// The masonry characteristics dialog "frmFabrica": the kind of unit, the
// group of its material, the leaves, the mortar, the strengths of units and
// mortar and both categories give fk, fvk0, fxk1, fxk2, E, the creep
// coefficient and γM (masonry/calc_fabrica.h), recomputed on every change.
// SALIR keeps the inputs in the work's "Fabrica.dat" and closes; closing
// (SALIR or the close box) hands the results back to the window that opened
// it, named by FormOrigenFabrica (core/origen_fabrica.h).
//
//   FormOrigenFabrica = "frmMuros";
//   FrmFabrica d;
//   d.FijaReceptor(&ventana);    // a ReceptorFabrica
//   d.Carga();                   // defaults, then "Fabrica.dat"
//   d["CmdSalir"].UsuarioPulsa();
#include <functional>
#include <string>
#include <vector>

#include "core/formulario.h"
#include "core/origen_fabrica.h"
#include "masonry/calc_fabrica.h"

namespace zv {

// What the masonry windows and this dialog admit for the masonry itself. A
// strength (kg/cm2 or N/mm2, as the work shows it) is never 0: no masonry
// is without it, and none reaches 1000 in either unit. From light blocks
// to dense stone, 100 to 5000 kg/m3. γM is a partial factor: 1 or more,
// the code's values lie between 1.7 and 3.0.
inline constexpr double kMinimoFabrica = 0.01;
inline constexpr double kDensidadFabricaMin = 100, kDensidadFabricaMax = 5000;
inline constexpr double kGammaFabricaMin = 1, kGammaFabricaMax = 10;

class FrmFabrica : public Formulario {
 public:
  FrmFabrica();

  // The window that receives the hand-back; nullptr hands back nothing.
  void FijaReceptor(ReceptorFabrica* r) { receptor_ = r; }

  // Recomputes every result box from the inputs (nothing while loading).
  void calcular();
  // The inputs as they stand; `legible` false when a strength is not a number.
  EntradaFabrica Entrada(bool& legible) const;

 private:
  void Declara();
  void Conecta();
  void Form_Load();
  void AplicaFichero();
  void Presets();
  void Ayuda_Click();
  void Salir_Click();
  bool Rechaza();
  void Devuelve();

  bool cargando_ = false;
  bool aplicando_fichero_ = false;
  ReceptorFabrica* receptor_ = nullptr;
};

// The path of the work's "Fabrica.dat".
std::string RutaFabrica();

// What closing the dialog hands back to the window named by origen
// (FormOrigenFabrica), read from the dialog's boxes; empty for any other
// origin.
std::vector<DatoDevuelto> DevolucionFabrica(const std::string& origen, const Formulario& dialogo);

// The modal shower the wall and lintel windows open the dialog with;
// installed by the masonry views (masonry/ui), tests install their own.
// Without one the dialog is loaded and closed at once, handing back what
// it computed.
using MuestraModalFabrica = std::function<void(Formulario&)>;
MuestraModalFabrica InstalaMuestraModalFabrica(MuestraModalFabrica m);

// The wall and lintel windows' button: the dialog for origen, modal; the
// hand-back reaches r when it closes.
void AbreFabricaModal(ReceptorFabrica& r, const std::string& origen);

// The enclosure wall window's opening: computes from "Fabrica.dat" (or the
// defaults) and hands back as "frmMCerr", with no window shown.
void DevuelveFabricaSinVentana(ReceptorFabrica& r);

}  // namespace zv
