#pragma once
// The sections that the listings of the concrete beams share: the
// continuous beam ("<title>.lHJ") and the beam of a regular frame
// ("<title>.lHK") print the same data, bending, shear, cantilever
// deflection, cracking and warnings lines from the same results; each
// listing then adds its own sections between them.
#include <string>

#include "concrete/calc_viga_reg.h"
#include "concrete/listado_vigas.h"
#include "concrete/viga_entrada.h"
#include "listing/kit_listado.h"

namespace zv::listado_viga {

// What every section reads: the beam as typed, the check's result, the
// window's texts, the edition and the unit system of the work.
struct Contexto {
  const EntradaViga& e;
  const ResultadoViga& r;
  const TextosVentanaViga& t;
  int ehe;
  int unidades;
  listado::Unidades u;
  // An existing beam: measured strengths in the general data, and the
  // B 400 S label of the slenderness table by AceroMedidoB400S.
  bool medido = false;
  bool tecnico() const { return unidades == kSistemaTecnico; }
  bool voladizo_izq() const { return e.extremo_izq == kExtremoVoladizo; }
  bool voladizo_der() const { return e.extremo_der == kExtremoVoladizo; }
};
Contexto CreaContexto(const EntradaViga& e, const ResultadoViga& r, const TextosVentanaViga& t,
                      int ehe, int unidades);

// Heading, general data and materials (fck whole in the regular beam's);
// an existing beam's measured strengths with no grade, cement or control.
void DatosGeneralesViga(listado::Lineas& L, const Contexto& c, bool fck_entero = false);
// Span, section, bar forces, the typed loads, the continuity line and the
// cantilevers' lengths and loads.
void GeometriaYCargas(listado::Lineas& L, const Contexto& c);
// The frame's results of a regular frame's beam as its window's boxes show
// them: end moments hogging negative, the span moment, the end shears.
// The frame's moments (over the use load's arrangements, before
// redistribution) and its fully loaded end shears.
void ResultadosPorticoViga(listado::Lineas& L, const Contexto& c, const EntradaVigaReg& er,
                           const ResultadoVigaReg& r);
// The coefficients "Flexión" is the smallest of (Msg 1966).
void CocientesFlexionViga(listado::Lineas& L, const ResultadoVigaReg& r);
// Resisting moments, cantilever and span coefficients, the beam's
// coefficient and the transverse bending line.
void Flexion(listado::Lineas& L, const Contexto& c);
// Web crushing, both supports, the cantilevers (factored shears) and the
// beam's coefficient.
void Cortante(listado::Lineas& L, const Contexto& c);

// Which span's deflection block: the continuous and existing beams print
// the total-deflection line, the regular beam does not; the inertias are in
// cm4 in all three. Only the regular beam's summaries count a deflection
// equal to its limit as within.
enum class FormaFlechaVano { Continua, Regular, Existente };
void FlechaVano(listado::Lineas& L, const Contexto& c, FormaFlechaVano forma);
// The deflection blocks of the cantilevers, left before right: their
// inertias in cm4 as the span's, their ratios to 2a.
void FlechaVoladizos(listado::Lineas& L, const Contexto& c);
// Crack widths against the exposure's limit.
void Fisuracion(listado::Lineas& L, const Contexto& c);
// Every warning in the check's order (or Msg(84)), then the closing line.
void AvisosYFin(listado::Lineas& L, const Contexto& c);

}  // namespace zv::listado_viga
