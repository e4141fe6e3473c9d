#include "timber/calc_viga_reg_madera.h"

#include <algorithm>
#include <cmath>

#include "core/numeros.h"

namespace zv {
namespace {

std::optional<Aviso> ValidaVigaRegMadera(const EntradaVigaRegMadera& e) {
  const auto refusa = [](int n) { return std::optional<Aviso>(Aviso{n, {}}); };
  for (double v : {e.luz, e.vuelo_izq, e.vuelo_der, e.q, e.P_vuelo_izq, e.P_vuelo_der, e.ancho,
                   e.canto, e.tiempo_fuego, double{e.MomIzq}, double{e.MomVano}, double{e.MomDer},
                   double{e.CorIzq}, double{e.CorDer}})
    if (!std::isfinite(v)) return refusa(1819);
  if (e.extremo_izq < 0 || e.extremo_izq > 2 || e.extremo_der < 0 || e.extremo_der > 2 ||
      e.particion < 0 || e.particion > 2)
    return refusa(1819);
  if (!(e.luz > 0)) return refusa(1680);
  if (!(e.ancho > 0) || !(e.canto > 0)) return refusa(1681);
  if (e.tiempo_fuego < 0) return refusa(1816);
  return std::nullopt;
}

ResultadoVigaRegMadera CalculaVigaRegMaderaValidada(const EntradaVigaRegMadera& e,
                                                    const DatosPlanta& obra) {
  ResultadoVigaRegMadera r;
  if (auto rechazo = ValidaVigaRegMadera(e)) {
    r.rechazo = *rechazo;
    return r;
  }
  // The frame shares no load with neighbours (ksys 1), and its end moments
  // come from the analysis: no favourable share is formed.
  ParamBaseMadera p;
  p.ancho = e.ancho;
  p.canto = e.canto;
  p.clase_resistente = e.clase_resistente;
  p.clase_servicio = e.clase_servicio;
  p.ksys = 1.0;
  p.particion = e.particion;
  p.tabiques_variables = true;
  r.base = CalculaBaseMadera(p, obra);
  const BaseMadera& b = r.base;
  if (b.rechazo) {
    r.rechazo = *b.rechazo;
    return r;
  }
  r.avisos = b.avisos;
  const double L = e.luz, g = b.CoefMayPonderado;

  // A beam without load stands for a tiny one.
  r.CargaViga = e.q == 0 ? 1e-8 : e.q;
  r.CargaExtIzq = r.CargaExtDer = r.CargaViga;
  r.PuntualVueloIzq = e.P_vuelo_izq;
  r.PuntualVueloDer = e.P_vuelo_der;
  r.VueloIzq = e.extremo_izq == kRegMaderaExtremoLibre ? 0 : e.vuelo_izq;
  r.VueloDer = e.extremo_der == kRegMaderaExtremoLibre ? 0 : e.vuelo_der;
  const bool cont_izq = e.extremo_izq == kRegMaderaExtremoContinuo;
  const bool cont_der = e.extremo_der == kRegMaderaExtremoContinuo;
  r.TipoTramo = cont_izq ? (cont_der ? 4 : 3) : (cont_der ? 2 : 1);

  // The frame's characteristic forces, factored by the floor's weighted
  // load factor (CTE DB SE 4.2.2).
  const double M_izq = e.MomIzq, M_vano = e.MomVano, M_der = e.MomDer;
  r.MomentoDiseno = g * std::max({std::fabs(M_izq), std::fabs(M_vano), std::fabs(M_der)});
  const double W = b.ModuloResistente;
  r.TensionFlexion = r.MomentoDiseno / W;
  if (r.TensionFlexion > 0.05) r.TensionFlexion = Redondea(r.TensionFlexion, 2);
  r.CortanteDiseno = g * std::max(std::fabs(double{e.CorIzq}), std::fabs(double{e.CorDer}));
  // Rectangular section: tau = 1.5 V / (b h) (CTE DB SE-M 6.1.8).
  r.TensionCortante = 1.5 * r.CortanteDiseno / (e.canto * e.ancho);

  EntradaFuegoMadera f;
  f.tiempo = e.tiempo_fuego;
  f.uso_publico = e.uso_publico;
  f.carbonizacion = b.clase.carbonizacion;
  f.nombre_clase = b.nombre_clase;
  f.fmk = b.clase.fmk;
  f.fvk = b.clase.fvk;
  f.ksys = 1.0;
  f.ancho = e.ancho;
  f.canto = e.canto;
  f.Md = r.MomentoDiseno;
  f.Vd = r.CortanteDiseno;
  f.G = b.CargaPerm;
  f.Q = b.CargaVar;
  f.CoefMayPonderado = g;
  r.fuego = CalculaFuegoMadera(f);
  r.avisos.insert(r.avisos.end(), r.fuego.avisos_seccion.begin(), r.fuego.avisos_seccion.end());

  // Mid-span deflection of the characteristic load: the simply supported
  // span under q plus the end moments' M L2 / (16 EI) each, with their
  // signs (hogging ones reduce it). The tip loads reach the span through
  // the end moments alone. Characteristic already: no division by gamma.
  r.InerciaFlexion = b.InerciaMayor;
  const double EI = b.ModuloMadera * r.InerciaFlexion;
  const double L2 = L * L;
  r.FlechaCarga = 5.0 / 384.0 * r.CargaViga * L2 * L2 / EI + M_izq * L2 / (16 * EI) +
                  M_der * L2 / (16 * EI);
  const FlechasMadera fl = FlechasDiferidasMadera(r.FlechaCarga, L, b, obra);
  r.FlechaActiva = fl.activa;
  r.FlechaFinal = fl.final_;
  r.FlechaInstantanea = fl.instantanea;
  r.RelacionFlecha = fl.relacion;
  r.FlechaNoCumple = fl.no_cumple;

  if (r.TensionFlexion != 0) r.CoefFlexion = b.ResFlexionDiseno / r.TensionFlexion;
  if (r.TensionCortante != 0) r.CoefCortante = b.ResCortanteDiseno / r.TensionCortante;
  if (r.CoefFlexion && *r.CoefFlexion < 1) r.avisos.push_back({24, {}});
  if (r.CoefCortante && *r.CoefCortante < 1) r.avisos.push_back({25, {}});
  r.avisos.insert(r.avisos.end(), r.fuego.avisos_resultado.begin(),
                  r.fuego.avisos_resultado.end());
  if (r.FlechaNoCumple) r.avisos.push_back({42, {}});

  if (!TodosFinitos({r.MomentoDiseno, r.CortanteDiseno, r.TensionFlexion, r.TensionCortante,
                     r.FlechaCarga, r.FlechaActiva, r.FlechaFinal, r.FlechaInstantanea,
                     r.RelacionFlecha, r.fuego.TensionFuego, r.fuego.TensionCortanteFuego,
                     r.CoefFlexion.value_or(0), r.CoefCortante.value_or(0),
                     r.fuego.coef_flexion.value_or(0), r.fuego.coef_cortante.value_or(0)}))
    return RechazoPorDesborde<ResultadoVigaRegMadera>();
  r.calculado = true;
  return r;
}

}  // namespace

ResultadoVigaRegMadera calcVigaRegMadera(const EntradaVigaRegMadera& e, const DatosPlanta& obra) {
  return SinDesborde<ResultadoVigaRegMadera>(
      [&] { return CalculaVigaRegMaderaValidada(e, obra); });
}

}  // namespace zv
