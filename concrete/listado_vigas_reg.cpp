#include "concrete/listado_vigas_reg.h"

#include "concrete/listado_vigas_partes.h"
#include "core/mensajes.h"
#include "listing/kit_listado.h"

namespace zv {

std::vector<LineaListadoViga> Listado_vigas_Reg(const EntradaVigaReg& er,
                                                const ResultadoVigaReg& r,
                                                const TextosVentanaViga& t, int ehe,
                                                int unidades) {
  using namespace listado_viga;
  const Contexto c = CreaContexto(er.viga, r, t, ehe, unidades);
  listado::Lineas L;
  DatosGeneralesViga(L, c, true);
  GeometriaYCargas(L, c);

  ResultadosPorticoViga(L, c, er, r);

  Flexion(L, c);
  CocientesFlexionViga(L, r);
  Cortante(L, c);
  FlechaVano(L, c, FormaFlechaVano::Regular);
  FlechaVoladizos(L, c);
  Fisuracion(L, c);
  AvisosYFin(L, c);
  return L.v;
}

bool GrabaListadoVigaReg(const std::string& ruta, const EntradaVigaReg& e,
                         const ResultadoVigaReg& r, const TextosVentanaViga& t, int ehe,
                         int unidades) {
  if (!r.calculado) return false;
  return listado::GrabaLineas(ruta, Listado_vigas_Reg(e, r, t, ehe, unidades));
}

}  // namespace zv
