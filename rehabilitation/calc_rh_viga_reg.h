#pragma once
// The check of an existing reinforced-concrete beam of a regular building
// frame: the regular beam's check (concrete/calc_viga_reg.h) on the frame's
// results, with what an existing beam gives in place of the catalogue's
// (measured strengths, the panel's partial factors, the mechanical cover of
// its window, the reinforcement as bars or as the forces As fyd measured).
// Bent-up bars and the middle stirrup zone are kept by the window but not
// counted: the shear capacity comes from the two support zones' stirrups,
// on the safe side. With forces given there are no bars to work a crack
// width from: Msg(1390) stands in the crack check's place.
// A pure function of its input and the floor's work data.
#include "concrete/calc_viga_reg.h"
#include "concrete/viga_textos.h"
#include "rehabilitation/calc_rh_viga.h"

namespace zv {

struct EntradaRhVigaReg {
  // The beam, its twelve groups, the input mode and the panel's factors as
  // for the existing continuous beam (its ends' states and lengths from the
  // plan scheme; the bent-up bars are not read).
  EntradaRhViga rh;
  double redistribucion = 15;  // plastic redistribution typed (%)
  // The frame's results for this beam, as EntradaVigaReg's.
  double MomIzq = 0, MomVano = 0, MomDer = 0;
  double CorIzq = 0, CorDer = 0;
  double GiroIzq = 0, GiroDer = 0;
  std::vector<std::array<double, 3>> disposiciones_apoyos, disposiciones_vano;
  std::vector<std::array<double, 4>> disposiciones_descargado;
  std::vector<std::array<double, 3>> disposiciones_positivo;
  std::array<double, 2> CortantesEnvolvente{};
  std::optional<std::array<double, 2>> MomFlechaUso;
  std::optional<std::array<double, 2>> MomFlechaUsoSube;
  std::vector<std::array<double, 2>> MomFlechaUsoSubeOtros;
  std::vector<std::array<double, 2>> MomFlechaPuntas, MomFlechaUsoPuntas;
  std::optional<GiroUsoVigaReg> GiroFlechaUso;
};

struct ResultadoRhVigaReg : ResultadoVigaReg {
  // Forces given: no crack check was made.
  bool sin_fisuracion = false;
};

// The regular beam's input the check runs on: the window's groups mapped
// as the existing beam's (ArmadoDeRhViga) and the frame's results.
EntradaVigaReg EntradaVigaRegDeRh(const EntradaRhVigaReg& e, int unidades);

// Refuses, with a message number and nothing computed, any input the check
// cannot work on; otherwise checks the beam. `ehe` is 1998 or 2008,
// `unidades` the work's unit system.
ResultadoRhVigaReg Calc_Rh_viga_reg(const EntradaRhVigaReg& e, const DatosPlanta& obra, int ehe,
                                    int unidades);

// The result boxes: with no crack check made, TxtRes4 is the deflection's
// verdict alone (Msg(1391) when it passes).
TextosResultadoViga TextosResultadoRhReg(const ResultadoRhVigaReg& r);

}  // namespace zv
