#include "rehabilitation/calc_rh_placa.h"

namespace zv {

namespace {

const char* const kFuenteRhRet = "CalcForjRet";
const char* const kFuenteRhLosa = "calcForjLosa_rh";
const char* const kFuenteRhBandaRet = "CalcForj2_rh";
const char* const kFuenteRhBandaLosa = "CalcForj3";

}  // namespace

placa::EntradaPlaca EntradaPlacaRh(const EntradaRhPlaca& e, placa::TipoPlaca tipo) {
  const bool ret = tipo == placa::TipoPlaca::Reticular;
  placa::EntradaPlaca p = e.placa;
  p.tipo = tipo;
  placa::ContextoPlaca& c = p.ctx;
  c.factores = placa::FactoresDados{e.gammaC, e.gammaS, e.gammaG, e.gammaQ};
  // The existing waffle slab's window draws its Y column band where its
  // cantilever is: the rule's length goes to that band's boxes.
  c.voladizo_y_en_soportes = true;
  // The existing waffle slab's window takes the partitions as variable load
  // on every level; the solid slab's as permanent load below the roof.
  c.tabiqueria_variable = e.tabiqueria_variable;
  c.fuente = ret ? kFuenteRhRet : kFuenteRhLosa;
  c.fuente_banda = ret ? kFuenteRhBandaRet : kFuenteRhBandaLosa;
  const double u = e.unidades == 1 ? 1.0 : 10.0;
  for (std::size_t b = 0; b < 4; ++b) {
    if (!e.por_fuerzas) {
      p.bandas[b].fuerzas.reset();
      continue;
    }
    std::array<double, 3> F{};
    for (std::size_t i = 0; i < 3; ++i) F[i] = e.fuerzas[b][i] / u;
    p.bandas[b].fuerzas = F;
  }
  return p;
}

placa::ResultadoPlaca CalcForjRet(const EntradaRhPlaca& e) {
  return placa::CalcPlaca(EntradaPlacaRh(e, placa::TipoPlaca::Reticular));
}

placa::ResultadoPlaca calcForjLosa_rh(const EntradaRhPlaca& e) {
  return placa::CalcPlaca(EntradaPlacaRh(e, placa::TipoPlaca::Maciza));
}

placa::CapacidadBanda CalcForj2_rh(const SeccionRectangular& seccion, double AnchoApoyo,
                                   double AnchoVano, int IndiceBanda, double F1, double F2,
                                   double F3, double MdApoyo1, double MdVano, double MdApoyo2) {
  return placa::CalcForj2(seccion, AnchoApoyo, AnchoVano, IndiceBanda, F1, F2, F3, MdApoyo1,
                          MdVano, MdApoyo2, kFuenteRhBandaRet);
}

placa::CapacidadBanda CalcForj3(const SeccionRectangular& seccion, double AnchoApoyo,
                                double AnchoVano, int IndiceBanda, double F1, double F2,
                                double F3, double MdApoyo1, double MdVano, double MdApoyo2) {
  return placa::CalcForj2(seccion, AnchoApoyo, AnchoVano, IndiceBanda, F1, F2, F3, MdApoyo1,
                          MdVano, MdApoyo2, kFuenteRhBandaLosa);
}

}  // namespace zv
