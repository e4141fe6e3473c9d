#include "rehabilitation/calc_rh_viga_reg.h"

#include <algorithm>
#include <array>

#include "concrete/viga_pasos.h"

namespace zv {

namespace rh_viga_reg {

const char* const kFuente = "Calc_Rh_viga_reg";
const char* const kFuentePeritaje = "Peritaje - Calc_Rh_viga_Reg_Horm";

}  // namespace rh_viga_reg

EntradaVigaReg EntradaVigaRegDeRh(const EntradaRhVigaReg& e, int unidades) {
  EntradaVigaReg er;
  er.viga = ArmadoDeRhViga(e.rh, unidades).viga;
  er.redistribucion = e.redistribucion;
  er.MomIzq = e.MomIzq;
  er.MomVano = e.MomVano;
  er.MomDer = e.MomDer;
  er.disposiciones_apoyos = e.disposiciones_apoyos;
  er.disposiciones_vano = e.disposiciones_vano;
  er.disposiciones_descargado = e.disposiciones_descargado;
  er.disposiciones_positivo = e.disposiciones_positivo;
  er.CortantesEnvolvente = e.CortantesEnvolvente;
  er.MomFlechaUso = e.MomFlechaUso;
  er.MomFlechaUsoSube = e.MomFlechaUsoSube;
  er.MomFlechaUsoSubeOtros = e.MomFlechaUsoSubeOtros;
  er.MomFlechaPuntas = e.MomFlechaPuntas;
  er.MomFlechaUsoPuntas = e.MomFlechaUsoPuntas;
  er.GiroFlechaUso = e.GiroFlechaUso;
  er.CorIzq = e.CorIzq;
  er.CorDer = e.CorDer;
  er.GiroIzq = e.GiroIzq;
  er.GiroDer = e.GiroDer;
  return er;
}

ResultadoRhVigaReg Calc_Rh_viga_reg(const EntradaRhVigaReg& e, const DatosPlanta& obra, int ehe,
                                    int unidades) {
  ResultadoRhVigaReg r;
  if (auto rechazo = RechazoPropioRhViga(e.rh)) {
    r.rechazo = *rechazo;
    return r;
  }
  const ArmadoRhViga armado = ArmadoDeRhViga(e.rh, unidades);
  const MaterialesDados m = MaterialesDeRhViga(e.rh, unidades);
  VariantesVigaReg v;
  v.dados = &m;
  v.fuerzas = &armado.fuerzas;
  v.inf_extra = &armado.inf_extra;
  v.fisuracion = !e.rh.por_fuerzas;
  // Each face at its own bars' depth, as the existing beam: given by
  // capacities, at the diameters shown beside them.
  v.caras_propias = true;
  v.cerco_diferida = CercoDiferidaRh(e.rh);
  v.fuente = rh_viga_reg::kFuente;
  v.fuente_peritaje = rh_viga_reg::kFuentePeritaje;
  static_cast<ResultadoVigaReg&>(r) =
      Calc_viga_reg(EntradaVigaRegDeRh(e, unidades), obra, ehe, unidades, v);
  r.sin_fisuracion = r.calculado && e.rh.por_fuerzas;
  const std::array<bool, 9> sin = LongitudesSinDiametroRh(e.rh);
  if (r.calculado && std::find(sin.begin(), sin.end(), true) != sin.end())
    r.avisos.push_back(Aviso{kAvisoLongitudSinDiametro, {}});
  return r;
}

TextosResultadoViga TextosResultadoRhReg(const ResultadoRhVigaReg& r) {
  return TextosResultadoRh(r, r.sin_fisuracion);
}

}  // namespace zv
