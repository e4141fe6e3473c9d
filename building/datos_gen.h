#pragma once
// The building-data window "DatosGen" (element code "DAGE"): floors and
// basements with their loads, use categories and storey heights, the typical
// enclosure, the days of the load stages, the building-wide material
// defaults and the allowable soil stress of the open work. It edits the
// record in memory and, on acceptance, saves it to "DATOS.~CE" and lists it
// in "Datos.lCE".
//
// Usage (the view builds its widgets from Modelo()):
//   DatosGen w;
//   w.Modelo().Carga();          // fills the window from the record
//   ... the user edits, presses Aceptar ...
//   w.AlDescargar = [] { /* show the main window again */ };
#include <array>
#include <functional>
#include <string>

#include "building/seccion_edificio.h"
#include "core/formulario.h"
#include "core/origen_fabrica.h"
#include "listing/linea_rtf.h"

namespace zv {

// Set by the new-work dialog before the main window opens this window: the
// building data must then be accepted before the window can be left.
// Cleared when the window unloads.
extern bool ObraNueva;

// Time factor of a load stage whose load arrives on day dias (the time
// coefficient of the long-term deflection rule of EHE): 0 below half a
// month, 0.7 at one month, 1.0 at three, 1.2 at six, 1.4 at twelve and 2.0
// from five years on. Never above 2.
float FactorTiempo(float dias);

class DatosGen;

// The masonry characteristics dialog, which this library does not reach:
// the shell installs how to open it for the window (modeless, or the open
// one brought to the front) and how to close an open one as its close box
// does. With nothing installed cmdFabr stays disabled.
struct AbridorFabrica {
  std::function<void(DatosGen&)> abre;
  std::function<void()> cierra;
};
// Installs the hook; returns the previous one.
AbridorFabrica InstalaAbridorFabrica(AbridorFabrica a);

class DatosGen : public ReceptorFabrica {
 public:
  DatosGen();
  DatosGen(const DatosGen&) = delete;
  DatosGen& operator=(const DatosGen&) = delete;

  Formulario& Modelo() { return f_; }
  const SeccionEdificio& Seccion() const { return seccion_; }
  int NumPlantas() const { return seccion_.NumPlantas; }
  int NumSotanos() const { return seccion_.NumSotanos; }
  int NumAlturas() const { return seccion_.NumAlturas; }

  // Lays out the section grid for the counts of cmbGeom(0) and cmbGeom(1).
  void LaySeccion();
  // Record to controls, and controls to record (with the time factors).
  void pasaMatPan();
  void pasaPanMat();
  // Writes "Datos.lCE" in the work folder; false when the user gave up
  // after a failed write.
  bool ListaRtf();
  // The lines of that listing.
  ListadoRtf ListadoDatos();

  // Installed by the view: the repaint of the sketch after a layout.
  std::function<void()> AlDibujar;
  // Run when the window unloads (the main window shows itself again).
  std::function<void()> AlDescargar;

  // The hidden live-load per cents that go from the record back into the
  // record untouched (or reset once on loading when they were invalid).
  const std::array<float, 2>& Porcentajes() const { return porcentajes_; }
  // The last loading ran to its end (false after an error and Retry).
  bool Cargada() const { return cargada_; }

  // The masonry dialog's values: strength, density, both categories, γM.
  void RecibeFabrica(const std::vector<DatoDevuelto>& datos) override;

 private:
  void Disena();
  void Conecta();
  void Form_Load();
  void Aceptar_Click();
  bool ValidaAceptacion();
  void AsignaC_Click(int indice);
  void Bloque_Click(Control& c);
  void RecalculaTotal();
  void CatUso_Click();
  void AyudaMadera_Click();
  void CorrigeIndices();
  void CierraFabrica();

  Formulario f_;
  SeccionEdificio seccion_;
  std::array<float, 2> porcentajes_{20, 10};
  bool aceptado_ = false;
  bool cargada_ = false;
};

}  // namespace zv
