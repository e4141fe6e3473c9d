#include "masonry/calc_dintel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "core/app_error.h"
#include "core/ehe_armado_minimo.h"
#include "core/ehe_cortante.h"
#include "core/flecha.h"
#include "core/fuego_madera.h"
#include "core/madera.h"
#include "core/materiales.h"
#include "core/mensajes.h"
#include "core/numeros.h"
#include "core/peritaje.h"
#include "core/validacion.h"
#include "core/veredicto.h"
#include "listing/kit_listado.h"
#include "masonry/calc_fabrica.h"

namespace zv {

namespace {

const std::string kFuente = kFuenteDintel;

// Steel of rolled profiles: the partial factor of the profile (EA-95).
constexpr double kGammaAcero = 1.05;
// Timber: γM of solid timber for fmd and fvd (CTE DB SE-M 2.2.3).
constexpr double kGammaMadera = 1.3;
// The bending coefficient of an end without fixity: no hogging moment.
constexpr double kSinMomentoApoyo = 10000000.0;
// Unequal ends: one end resisting less than 90 % of the other is flagged.
// Two spacings in a ratio of 9 to 10 give 0.9 a rounding step either side.
constexpr double kRelacionExtremos = 0.9;
constexpr double kHolguraRelacion = 1e-12;

void ExigeTipo(bool valido) {
  if (!valido) throw AppError(err::InvalidProperty, {}, kFuente);
}

std::optional<double> Coef(double num, double den) {
  if (den == 0.0) return std::nullopt;
  return num / den;
}

// A coefficient kept as a number: none (no stress) counts as passing.
double Valor(const std::optional<double>& c) { return c ? *c : kSinMomentoApoyo; }

// Distance from the bearing's inner edge to the support's reaction (m): a
// bearing a no longer than the depth h bears at its middle, the span
// reaching between the bearings' centres, L + a (EHE art. 18.2.2); a
// longer one at the middle of the masonry that carries the reaction R at
// fd over the width b, the rest of it clamping the end, but never short of
// h, the clause's own limit of min(a, h): at a = h the two agree, and a
// longer bearing never shortens the span it is designed for.
double DistanciaApoyo(double R, double b, double fd, double a, double h) {
  // No masonry under the bearing: nothing clamps the end, the whole bearing
  // spans.
  if (b <= 0.0) return a;
  return a > h ? std::max(h, R / (2.0 * b * fd) + a / 2.0) : a;
}

void Valida(const EntradaDintel& e) {
  ExigeTipo(e.tipo >= kDintelHormigon && e.tipo <= kDintelFabricaArmada);
  for (double v :
       {e.luz, e.entrega, e.altura_forjado, e.altura_fabrica, e.fk, e.gamma_m, e.espesor_muro,
        e.carga_perm, e.carga_var, e.gamma_g, e.gamma_q, e.coef_may_ponderado, e.Fck, e.Fyk,
        e.Fcd, e.Fyd, e.ancho, e.canto, e.recub, e.recub_nominal, e.FuerzaArmSup,
        e.FuerzaRefSupIzq, e.FuerzaRefSupDer, e.FuerzaArmInf, e.FuerzaRefInf, e.FuerzaCercosIzq,
        e.FuerzaCercosCen, e.FuerzaCercosDer, e.SepCercosIzq, e.SepCercosCen, e.SepCercosDer,
        e.area_perfil, e.inercia_x, e.inercia_y, e.tiempo_fuego})
    Finite(v, kFuente.c_str());
  ExigePositivo(e.luz, kFuente);
  ExigePositivo(e.entrega, kFuente);
  ExigePositivo(e.fk, kFuente);
  ExigePositivo(e.gamma_m, kFuente);
  ExigeNoNegativo(e.carga_perm, kFuente);
  ExigeNoNegativo(e.carga_var, kFuente);
  ExigePositivo(e.gamma_g, kFuente);
  ExigePositivo(e.gamma_q, kFuente);
  ExigePositivo(e.coef_may_ponderado, kFuente);
  // The suite's zero-loads refusal: nothing to check, and the load ratio of
  // the fire and service situations would divide by zero.
  if (e.carga_perm + e.carga_var == 0.0)
    throw AppError(err::DivisionByZero, Msg(1855), kFuente);
  if (e.tipo == kDintelFabricaArmada) {
    ExigePositivo(e.espesor_muro, kFuente);
    ExigePositivo(e.altura_fabrica, kFuente);
    ExigeNoNegativo(e.FuerzaArmInf, kFuente);
    ExigeNoNegativo(e.FuerzaRefInf, kFuente);
  } else {
    ExigePositivo(e.ancho, kFuente);
    ExigePositivo(e.canto, kFuente);
  }
  if (e.tipo == kDintelHormigon) {
    ExigePositivo(e.Fck, kFuente);
    ExigePositivo(e.Fyk, kFuente);
    ExigePositivo(e.Fcd, kFuente);
    ExigePositivo(e.Fyd, kFuente);
    ExigeNoNegativo(e.recub, kFuente);
    for (double f : {e.FuerzaArmSup, e.FuerzaRefSupIzq, e.FuerzaRefSupDer, e.FuerzaRefInf,
                     e.FuerzaCercosIzq, e.FuerzaCercosCen, e.FuerzaCercosDer})
      ExigeNoNegativo(f, kFuente);
    // The deflection needs tension steel at midspan.
    ExigePositivo(e.FuerzaArmInf + e.FuerzaRefInf, kFuente);
    ExigePositivo(e.SepCercosIzq, kFuente);
    ExigePositivo(e.SepCercosCen, kFuente);
    ExigePositivo(e.SepCercosDer, kFuente);
    ExigePositivo(e.canto - e.recub, kFuente);
  }
  if (e.tipo == kDintelAcero) {
    ExigePositivo(e.Fyk, kFuente);
    ExigePositivo(e.area_perfil, kFuente);
    ExigePositivo(e.inercia_x, kFuente);
    ExigeNoNegativo(e.inercia_y, kFuente);
  }
  if (e.tipo == kDintelMadera) {
    // Checked here: the tables' own refusal would open a message box.
    ExigeTipo(e.clase_resistente >= 1 && e.clase_resistente <= 24);
    ExigeTipo(e.clase_servicio >= 1 && e.clase_servicio <= 3);
    ExigeNoNegativo(e.tiempo_fuego, kFuente);
  }
}

// Deflection of a simply supported span under the unfactored load.
double FlechaBiapoyada(double q, double L, double E, double I) {
  return 5.0 * q * std::pow(L, 4) / (384.0 * E * I);
}

void Hormigon(const EntradaDintel& e, ResultadoDintel& r,
              std::vector<Aviso>& avisos) {
  const double b = e.ancho, h = e.canto, d = r.CantoUtil;
  const SeccionRectangular s{static_cast<float>(b),     static_cast<float>(h),
                             static_cast<float>(e.recub), static_cast<float>(e.Fcd),
                             static_cast<float>(r.CoefFcd), static_cast<float>(e.Fyd)};
  const std::string fp = kFuentePeritajeDintel;
  const double supIzq = e.FuerzaArmSup + e.FuerzaRefSupIzq;
  const double supDer = e.FuerzaArmSup + e.FuerzaRefSupDer;
  const double Ts = e.FuerzaArmInf + e.FuerzaRefInf;
  // Hogging at the ends: the top bars in tension, the bottom ones compressed.
  r.MomResApoyoIzq = Peritaje(s, supIzq, e.FuerzaArmInf, fp).Mu;
  r.MomResApoyoDer = Peritaje(s, supDer, e.FuerzaArmInf, fp).Mu;
  r.MomResVano = Peritaje(s, Ts, e.FuerzaArmSup, fp).Mu;

  const double T1 = CapacidadMinimaMecanica(b, h, e.Fcd);
  if (Ts < T1) avisos.push_back({kAvisoDintelMecanica, {PorcentajeDelMinimo(Ts, T1)}});
  const double T2 = CuantiaGeometricaMinimaViga(e.Fyk) * b * h * e.Fyd;
  if (Ts < T2) avisos.push_back({kAvisoDintelGeometrica, {PorcentajeDelMinimo(Ts, T2)}});

  const double cL = r.MomentoApoyo > 0 ? r.MomResApoyoIzq / r.MomentoApoyo : kSinMomentoApoyo;
  const double cR = r.MomentoApoyo > 0 ? r.MomResApoyoDer / r.MomentoApoyo : kSinMomentoApoyo;
  const double cV = r.MomResVano / r.MomentoVano;
  r.CoefFlector = std::min({cL, cR, cV});

  r.CortanteBielas = CortanteAgotamientoAlma(e.Fcd, b, d);
  const double Vu1 = r.CortanteBielas;
  r.SepMaxIzq = SeparacionMaxCercos(r.CortanteIzq, Vu1, d, e.ehe);
  r.SepMaxDer = SeparacionMaxCercos(r.CortanteDer, Vu1, d, e.ehe);
  // The central zone takes the lowest band whatever its shear.
  r.SepMaxCen = SeparacionMaxCercos(0.0, Vu1, d, e.ehe);
  if (e.SepCercosIzq > r.SepMaxIzq) avisos.push_back({kAvisoDintelSepIzq, {r.SepMaxIzq}});
  if (e.SepCercosDer > r.SepMaxDer) avisos.push_back({kAvisoDintelSepDer, {r.SepMaxDer}});
  if (e.SepCercosCen > r.SepMaxCen) avisos.push_back({kAvisoDintelSepCen, {r.SepMaxCen}});
  if (r.CortanteIzq > Vu1) {
    r.txtCort[0] = true;
    avisos.push_back({kAvisoDintelBielaIzq, {}});
  }
  if (r.CortanteDer > Vu1) {
    r.txtCort[1] = true;
    avisos.push_back({kAvisoDintelBielaDer, {}});
  }

  // The concrete's share takes the bars in tension at the end: the bottom
  // bars that run through to it while no hogging moment stretches the top
  // ones, and the smaller of the two faces where partial fixity hogs.
  const auto Traccion = [&](double sup) {
    return r.MomentoApoyo > 0 ? std::min(e.FuerzaArmInf, sup) : e.FuerzaArmInf;
  };
  const CortanteSeccion izq = ResistenciaCortante(b, d, e.Fck, e.Fyd, e.ehe, Traccion(supIzq),
                                                  e.FuerzaCercosIzq, e.SepCercosIzq);
  const CortanteSeccion der = ResistenciaCortante(b, d, e.Fck, e.Fyd, e.ehe, Traccion(supDer),
                                                  e.FuerzaCercosDer, e.SepCercosDer);
  // Least transverse reinforcement of each zone (EHE art. 44.2.3.4.1).
  const double fuerzas[3] = {e.FuerzaCercosIzq, e.FuerzaCercosCen, e.FuerzaCercosDer};
  const double seps[3] = {e.SepCercosIzq, e.SepCercosCen, e.SepCercosDer};
  for (int i = 0; i < 3; ++i) {
    r.cercos_bajo_minimo[static_cast<size_t>(i)] =
        CercosBajoMinimo(fuerzas[i], e.Fyd, seps[i], b, e.Fck, e.Fcd, e.ehe);
    if (r.cercos_bajo_minimo[static_cast<size_t>(i)])
      avisos.push_back({kAvisoDintelCercosMinimos, {static_cast<double>(i)}});
  }
  r.VcuIzq = izq.Vcu;
  r.VsuIzq = izq.Vsu;
  r.VcuDer = der.Vcu;
  r.VsuDer = der.Vsu;
  // No shear at the section: no demand, passing; a vanishing one reads no
  // more than none.
  r.CoefCortanteIzq =
      std::min(Valor(Coef(izq.Vcu + izq.Vsu, r.CortanteCantoIzq)), kSinMomentoApoyo);
  r.CoefCortanteDer =
      std::min(Valor(Coef(der.Vcu + der.Vsu, r.CortanteCantoDer)), kSinMomentoApoyo);
  const double cSL = r.CoefCortanteIzq, cSR = r.CoefCortanteDer;
  if (cSR < cSL && cSR < (kRelacionExtremos - kHolguraRelacion) * cSL)
    avisos.push_back({kAvisoDintelDerDebil, {}});
  else if (cSR >= cSL && cSL < (kRelacionExtremos - kHolguraRelacion) * cSR)
    avisos.push_back({kAvisoDintelIzqDebil, {}});
  r.CoefCortante = std::min(cSL, cSR);

  // Deflection: Branson's inertia and the long-term factor of the
  // compression steel (EHE art. 50.2.2), E from the lintel's own grade.
  r.Fcm = e.Fck / 100.0 + 8.0;
  const ModuloFlecha modulo = ModuloDeformacionFlecha(e.Fck);
  r.ModuloHormigon = modulo.E;
  const double As = Ts / e.Fyd, As2 = e.FuerzaArmSup / e.Fyd;
  r.InerciaBruta = b * h * h * h / 12.0;
  const double Ma = r.MomentoVano / e.coef_may_ponderado;
  SeccionFlecha sf;
  sf.b = static_cast<float>(b);
  sf.h = static_cast<float>(h);
  sf.r = static_cast<float>(e.recub);
  sf.fck = static_cast<float>(e.Fck);
  sf.ehe = e.ehe;
  // The cracked section with the deflection's own modulus.
  const ResultadoFlecha cf = CalcFlecha(ConModulo(sf, modulo), 1, As, As2, Ma, 0.0, kFuente);
  r.Cuantia2 = cf.rho2;
  r.InerciaFisurada = cf.If;
  r.MomentoFisuracion = cf.Mf;
  r.InerciaEfectiva = InerciaBranson(r.InerciaBruta, cf.If, cf.Mf, Ma);
  const double fi = FlechaBiapoyada(r.qd / e.coef_may_ponderado, r.L, r.ModuloHormigon,
                                    ExigePositivo(r.InerciaEfectiva, kFuente));
  const double lambda = 1.0 / (1.0 + 50.0 * r.Cuantia2);
  r.Flecha = (1.0 + lambda) * fi;
}

void Acero(const EntradaDintel& e, ResultadoDintel& r) {
  const double h = e.canto;
  r.ModuloElastDintel = kModuloAceroEstructural;
  r.AreaDintel = e.area_perfil / 1e4;
  r.InerciaDintelX = e.inercia_x / 1e8;
  r.InerciaDintelY = e.inercia_y / 1e8;
  r.FydAcero = e.Fyk / kGammaAcero;
  r.ModuloResistDintel = 2.0 * r.InerciaDintelX / h;
  r.TensionFlexion = r.MomentoVano / r.ModuloResistDintel;
  r.TensionFlexion = TensionPerfilCortada(r.TensionFlexion);
  r.MomentoResistente = r.FydAcero * r.ModuloResistDintel;
  r.CortanteCalculo = std::max(r.CortanteIzq, r.CortanteDer);
  // Shear area of the webs of I profiles, 0.4 of the area.
  r.AreaCortante = 0.4 * r.AreaDintel;
  r.TensionCortante = r.CortanteCalculo / r.AreaCortante;
  const double tau_u = r.FydAcero / std::sqrt(3.0);
  r.CortanteResistente = r.AreaCortante * tau_u;
  r.CoefFlector = Valor(Coef(r.FydAcero, r.TensionFlexion));
  r.CoefCortante = Valor(Coef(tau_u, r.TensionCortante));
  r.Flecha = FlechaBiapoyada(r.qd / e.coef_may_ponderado, r.L, kModuloAceroEstructural, r.InerciaDintelX);
}

void Madera(const EntradaDintel& e, ResultadoDintel& r, std::vector<Aviso>& avisos,
            FuegoMadera& fuego) {
  const double b = e.ancho, h = e.canto;
  if (b <= 0.05) avisos.push_back({kAvisoDintelMaderaEstrecha, {}});
  const ClaseMadera& c = ClaseResistMadera(e.clase_resistente);
  // Both persistent combinations of the timber windows: the whole load
  // with the variable action's kmod, and the permanent loads alone with
  // their own (CTE DB SE 4.2.2, DB SE-M 2.2.3): a heavy wall over a light
  // floor fails the second first.
  const double g = e.carga_perm, q = e.carga_var;
  const std::array<CombinacionMadera, 2> comb = CombinacionesMadera(e.clase_servicio, g, q);
  r.FmdMadera = c.fmk * 100.0 * comb[0].kmod / kGammaMadera;
  r.FvdMadera = c.fvk * 100.0 * comb[0].kmod / kGammaMadera;
  r.FmdMaderaPerm = c.fmk * 100.0 * comb[1].kmod / kGammaMadera;
  r.FvdMaderaPerm = c.fvk * 100.0 * comb[1].kmod / kGammaMadera;
  r.ModuloElastDintel = c.E0mean * 100000.0;
  r.AreaDintel = b * h;
  r.InerciaDintelX = b * h * h * h / 12.0;
  r.InerciaDintelY = h * b * b * b / 12.0;
  r.ModuloResistDintel = 2.0 * r.InerciaDintelX / h;
  r.TensionFlexion = r.MomentoVano / r.ModuloResistDintel;
  r.CortanteCalculo = std::max(r.CortanteIzq, r.CortanteDer);
  r.TensionCortante = TensionCortanteMadera(r.CortanteCalculo, b, h);

  // The fire situation re-weights the loads with the factors of timber.
  r.CoefMayPonderadoFuego = (1.5 * q + 1.35 * g) / (q + g);
  EntradaFuegoMadera ef;
  ef.tiempo = e.tiempo_fuego;
  ef.uso_publico = e.uso_publico;
  ef.carbonizacion = c.carbonizacion;
  ef.nombre_clase = c.nombre;
  ef.fmk = c.fmk;
  ef.fvk = c.fvk;
  ef.ancho = b;
  ef.canto = h;
  ef.Md = r.MomentoVano;
  ef.Vd = r.CortanteCalculo;
  ef.G = g;
  ef.Q = q;
  ef.CoefMayPonderado = r.CoefMayPonderadoFuego;
  fuego = CalculaFuegoMadera(ef);
  for (const Aviso& a : fuego.avisos_seccion) avisos.push_back(a);
  r.TiempoFuego = e.tiempo_fuego;
  r.AnchoFuego = fuego.ancho_fi;
  r.CantoFuego = fuego.canto_fi;
  r.EtaFuego = fuego.eta_fi;
  r.TensionFuego = fuego.TensionFuego;
  r.TensionTangFuego = fuego.TensionCortanteFuego;
  r.fuego_consumida = fuego.consumida;
  if (fuego.consumida) {
    r.txtResF1 = r.txtResF2 = Msg(786);
  } else {
    r.CoefFlexionFuego = fuego.coef_flexion;
    r.CoefCortanteFuego = fuego.coef_cortante;
    r.txtResF1 = TextoCoefSeguridad(fuego.coef_flexion);
    r.txtResF2 = TextoCoefSeguridad(fuego.coef_cortante);
  }

  // The permanent loads alone: the moment and shear of their own load on
  // the same spans.
  const double qg = comb[1].gamma_G * g + comb[1].gamma_Q * q;
  const double dist_g = DistanciaApoyo(qg * r.L / 2.0, b, r.FdFabrica, e.entrega, h);
  r.TensionFlexionPerm = qg * (r.L + dist_g) * (r.L + dist_g) / 8.0 / r.ModuloResistDintel;
  r.TensionCortantePerm = TensionCortanteMadera(qg * r.L / 2.0, b, h);
  const std::optional<double> flexion_v = Coef(r.FmdMadera, r.TensionFlexion);
  const std::optional<double> cortante_v = Coef(r.FvdMadera, r.TensionCortante);
  const std::optional<double> flexion_p = Coef(r.FmdMaderaPerm, r.TensionFlexionPerm);
  const std::optional<double> cortante_p = Coef(r.FvdMaderaPerm, r.TensionCortantePerm);
  // Without a variable load the variable combination is G alone with too
  // high a kmod: only the permanent one is formed.
  const bool con_variable = q > 0;
  r.madera_solo_permanente = !con_variable || CoefMaderaGobierna(flexion_p, flexion_v);
  r.CoefFlector = Valor(r.madera_solo_permanente ? flexion_p : flexion_v);
  r.CoefCortante =
      Valor(!con_variable || CoefMaderaGobierna(cortante_p, cortante_v) ? cortante_p : cortante_v);
  r.Flecha = FlechaBiapoyada(r.qd / r.CoefMayPonderadoFuego, r.L, r.ModuloElastDintel,
                             r.InerciaDintelX);
}

// The mortar of reinforced masonry (N/mm2): no weaker than M5 (CTE DB SE-F
// 4.2), in the table's band above 2.5 N/mm2 whatever its class.
constexpr double kMorteroFabricaArmada = 5.0;

// Reinforced masonry as a deep beam (CTE DB SE-F 5.4): lever arm
// z = min(0.2 l + 0.4 h, 0.7 l, h/1.3) and the compression block of the
// masonry 0.4 fd b (1.3 z)^2; its shear V <= fvd b d over the same depth
// the block takes, d = 1.3 z. A wall much taller than the opening works no
// deeper than its span lets it: d is at most 0.91 l (z <= 0.7 l) and never
// more than the masonry above the opening (z <= h/1.3). Taking that whole
// height read a 3 m wall over a 1 m opening nearly three times as deep as
// it works. The window knows the masonry's fk and γM but not its unit:
// fvk is the least fvk0 (σd taken as 0) of any unit in the least mortar
// reinforced masonry admits, since clay's figure reads a concrete block's
// shear half as high again.
void FabricaArmada(const EntradaDintel& e, ResultadoDintel& r) {
  const double b = e.espesor_muro / 100.0, hm = e.altura_fabrica;
  const double l = r.L + r.DistApoyo;
  double z = 0.2 * l + 0.4 * hm;
  if (0.7 * l < z) z = 0.7 * l;
  if (hm / 1.3 < z) z = hm / 1.3;
  r.BrazoFabrica = z;
  r.CoefFlector = (e.FuerzaArmInf + e.FuerzaRefInf) / (r.MomentoVano / z);
  r.MomentoMaxFabrica = 0.4 * r.FdFabrica * b * (1.3 * z) * (1.3 * z);
  r.CoefFabrica = r.MomentoMaxFabrica / r.MomentoVano;
  r.CantoUtil = 1.3 * z;
  r.FvkFabrica = Fvk0FabricaMenor(kMorteroFabricaArmada) * 100.0;
  r.CortanteCalculo = std::max(r.CortanteIzq, r.CortanteDer);
  r.CortanteResistente = r.FvkFabrica / e.gamma_m * b * r.CantoUtil;
  r.CoefCortante = Valor(Coef(r.CortanteResistente, r.CortanteCalculo));
}

void ExigeFinito(const ResultadoDintel& r) {
  for (double v :
       {r.qd, r.qd_fab, r.MomentoVano, r.MomentoApoyo, r.FuerzaEmpotramiento, r.DistApoyo,
        r.CortanteIzq, r.CortanteCantoIzq, r.ReaccionApoyo, r.CoefFlector, r.CoefCortante,
        r.CoefFabrica, r.Flecha, r.MomResApoyoIzq, r.MomResApoyoDer, r.MomResVano,
        r.CortanteBielas, r.VcuIzq, r.VcuDer, r.VsuIzq, r.VsuDer, r.CoefCortanteIzq,
        r.CoefCortanteDer, r.InerciaEfectiva, r.TensionFlexion, r.TensionCortante,
        r.MomentoResistente, r.CortanteResistente, r.AnchoFuego, r.CantoFuego, r.EtaFuego,
        r.TensionFuego, r.TensionTangFuego, r.BrazoFabrica, r.MomentoMaxFabrica, r.FvkFabrica})
    Finite(v, kFuente.c_str());
}

}  // namespace

ResultadoDintel CalcDintel(const EntradaDintel& e) {
  Valida(e);
  ResultadoDintel r;
  std::vector<Aviso> avisos;
  r.L = e.luz;
  r.a = e.entrega;
  // kg/cm2 × 10 or N/mm2 × 100 to t/m2.
  r.FkFabrica = e.fk * (e.unidades == 1 ? 10.0 : 100.0);
  r.FdFabrica = r.FkFabrica / e.gamma_m;
  r.CoefFcd = e.ehe == 1998 ? 0.85 : 1.0;
  const double g = e.carga_perm, q = e.carga_var;
  r.qd = e.gamma_q * q + e.gamma_g * g;
  // A lintel delivers one reaction: the masonry under its bearing takes the
  // design load of its own bending and shear, at the control level's
  // factors. Fixed at 1.35/1.50 it read 13 % light under EHE-98's reduced
  // control.
  r.qd_fab = r.qd;

  const bool fabrica = e.tipo == kDintelFabricaArmada;
  // The masonry under the bearing is no wider than the wall: a lintel (or
  // its profiles' flanges) wider than the wall bears on the wall's
  // thickness. A pair's flanges stand at the outer edges of its width, the
  // wall centred under it: each flange keeps on the wall only what the
  // wall's excess over the gap between them leaves, none once the gap is
  // as wide as the wall.
  const double b_pieza = e.ancho_apoyo > 0 ? e.ancho_apoyo : e.ancho;
  const double hueco = std::max(e.ancho - b_pieza, 0.0);
  const double b = fabrica ? e.espesor_muro / 100.0
                   : e.espesor_muro > 0.0
                       ? std::clamp(e.espesor_muro / 100.0 - hueco, 0.0, b_pieza)
                       : b_pieza;
  r.AnchoApoyo = b;
  const double h = fabrica ? e.altura_fabrica : e.canto;
  const double L = r.L, a = r.a, fd = r.FdFabrica, qd = r.qd;

  // Effective span (EHE art. 18.2.2): a short bearing spans between the
  // centres of the bearings, L + a, which is not above L + h. A bearing
  // longer than the depth partly fixes the ends: the reaction takes the
  // length x − a/2 of masonry at fd, and what is left of the bearing clamps
  // the end with F a/2, never more than half the free moment.
  const double Md0 = qd * L * L / 8.0;
  r.DistApoyo = DistanciaApoyo(qd * L / 2.0, b, fd, a, h);
  if (a > h) {
    r.FuerzaEmpotramiento = std::max(0.0, (a - r.DistApoyo) * b * fd);
    r.MomentoApoyo = std::min(r.FuerzaEmpotramiento * a / 2.0, Md0 / 2.0);
  }
  r.MomentoVano = qd * (L + r.DistApoyo) * (L + r.DistApoyo) / 8.0;

  r.CortanteIzq = r.CortanteDer = qd * L / 2.0;
  if (e.tipo == kDintelHormigon) {
    r.CantoUtil = e.canto - e.recub;
    // The web's tension check at d from each face (EHE art. 44.2.2), the
    // load within d reaching the bearing by a strut; a span of two
    // effective depths or less has its sections at min(d, L/2), mid-span,
    // where the uniform load leaves no shear. Checking it with the support
    // shear instead dropped the demand from qd d to 0 as the span grew
    // past 2d, a longer, more loaded lintel reading safer. The support
    // shear stays for the web's crushing (Vu1).
    const double Ld = std::max(L - 2.0 * r.CantoUtil, 0.0);
    r.CortanteCantoIzq = r.CortanteCantoDer = qd * Ld / 2.0;
  }

  FuegoMadera fuego;
  switch (e.tipo) {
    case kDintelHormigon: Hormigon(e, r, avisos); break;
    case kDintelAcero: Acero(e, r); break;
    case kDintelMadera: Madera(e, r, avisos, fuego); break;
    default: FabricaArmada(e, r); break;
  }

  r.ReaccionApoyo = (a + L) * r.qd_fab / 2.0;
  // fd against the bearing's stress R/(b a), written so that a pair with no
  // flange on its wall reads 0 instead of dividing by it.
  if (!fabrica) r.CoefFabrica = fd * b * a / r.ReaccionApoyo;
  if (r.CoefFlector < 1) avisos.push_back({kAvisoFlexion, {}});
  if (r.CoefCortante < 1) avisos.push_back({kAvisoCortante, {}});
  if (e.tipo == kDintelMadera)
    for (const Aviso& av : fuego.avisos_resultado) avisos.push_back(av);
  if (r.CoefFabrica < 1) avisos.push_back({fabrica ? kAvisoDintelFabrica : kAvisoDintelApoyo, {}});
  ExigeFinito(r);

  // Each box shows the unrounded coefficient its warning compares, a
  // failure never reading 1: rounding the ends' shear to thousandths first
  // turned 0.9996 into "1.00" beside the shear warning.
  r.TxtRes1[0] = TextoCoefSeguridad(r.CoefFlector);
  r.TxtRes1[1] = TextoCoefSeguridad(r.CoefCortante);
  r.TxtRes1[2] = TextoCoefSeguridad(r.CoefFabrica);
  r.LblRes3 = !fabrica;
  if (!fabrica)
    r.TxtRes1[3] = SinFlecha(r.Flecha, L) ? TextoRelacionFlecha(std::nullopt)
                                           : TextoRelacionFlecha(Redondea(L / r.Flecha, 0));
  r.avisos = std::move(avisos);
  r.calculado = true;
  return r;
}

std::string TextoAvisoDintel(const Aviso& a) {
  const double v = a.valores.empty() ? 0.0 : a.valores[0];
  switch (a.msg) {
    case kAvisoDintelMecanica:
    case kAvisoDintelGeometrica:
      return Msg(a.msg) + "(" + listado::Local(v) + "% )";
    case kAvisoDintelSepIzq:
    case kAvisoDintelSepDer:
    case kAvisoDintelSepCen:
      return Msg(a.msg) + " " + listado::Local(v) + Msg(452);
    case kAvisoDintelCercosMinimos:
      return Msg(a.msg) + " (" + Msg(v == 0 ? 479 : v == 1 ? 1763 : 485) + ")";
    default:
      return Msg(a.msg);
  }
}

std::vector<std::string> TextosAvisosDintel(const ResultadoDintel& r) {
  std::vector<std::string> t;
  t.reserve(r.avisos.size());
  for (const Aviso& a : r.avisos) t.push_back(TextoAvisoDintel(a));
  return t;
}

}  // namespace zv
