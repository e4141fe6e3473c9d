#pragma once
// The existing regular-frame beams of the check's and the listing's tests
// (not part of the library).
#include "concrete/viga_reg_prueba.h"
#include "rehabilitation/calc_rh_viga_reg.h"

namespace zv::prueba {

// A new-design regular beam as the existing-beam window would give it: the
// same bars in the window's groups (the cantilevers' bars in 10 and 11),
// the measured strengths equal to the grades and the panel's factors equal
// to the control level's (intense: 1.5 / 1.15 / 1.35 / 1.5).
inline EntradaRhVigaReg ComoExistente(const EntradaVigaReg& er) {
  EntradaRhVigaReg e;
  e.rh.viga = er.viga;
  for (int g = 0; g <= 8; ++g) e.rh.grupos[static_cast<size_t>(g)] = er.viga.barras[static_cast<size_t>(g)];
  e.rh.grupos[kRhVoladizoIzq] = er.viga.barras[kInfVoladizoIzq];
  e.rh.grupos[kRhVoladizoDer] = er.viga.barras[kInfVoladizoDer];
  e.rh.grupos[kRhInfExtra2] = {0, 0, false};
  e.rh.gammaC = 1.5;
  e.rh.gammaS = 1.15;
  e.rh.gammaG = static_cast<double>(1.35f);
  e.rh.gammaQ = static_cast<double>(1.5f);
  e.redistribucion = er.redistribucion;
  e.MomIzq = er.MomIzq, e.MomVano = er.MomVano, e.MomDer = er.MomDer;
  e.disposiciones_apoyos = er.disposiciones_apoyos;
  e.disposiciones_vano = er.disposiciones_vano;
  e.disposiciones_descargado = er.disposiciones_descargado;
  e.disposiciones_positivo = er.disposiciones_positivo;
  e.CortantesEnvolvente = er.CortantesEnvolvente;
  e.CorIzq = er.CorIzq, e.CorDer = er.CorDer;
  e.GiroIzq = er.GiroIzq, e.GiroDer = er.GiroDer;
  e.MomFlechaUso = er.MomFlechaUso;
  e.MomFlechaUsoSube = er.MomFlechaUsoSube;
  e.MomFlechaUsoSubeOtros = er.MomFlechaUsoSubeOtros;
  e.MomFlechaPuntas = er.MomFlechaPuntas;
  e.MomFlechaUsoPuntas = er.MomFlechaUsoPuntas;
  e.GiroFlechaUso = er.GiroFlechaUso;
  return e;
}

}  // namespace zv::prueba
