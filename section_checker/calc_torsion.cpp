#include "section_checker/calc_torsion.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "core/app_error.h"
#include "core/ehe_cortante.h"
#include "core/ehe_torsion.h"
#include "core/materiales.h"
#include "core/mensajes.h"
#include "core/numeros.h"
#include "core/veredicto.h"
#include "listing/kit_listado.h"

namespace zv::talmor {

namespace {

ResultadoTorsion TorsRefusa(int msg) {
  ResultadoTorsion r;
  r.rechazo = {msg, {}};
  return r;
}

std::string TorsCaja(double v, int decimales) { return FormatoLibreUsuario(Redondea(v, decimales)); }

ResultadoTorsion TorsCalcula(const EntradaTorsion& e) {
  // Every refusal before anything is computed: a refused check writes nothing.
  if (e.recub_no) return TorsRefusa(kCortRechazoDurabilidad);
  if (!(e.ancho > 0)) return TorsRefusa(kCortRechazoAncho);
  if (!(e.canto > 0)) return TorsRefusa(kTorsRechazoCanto);
  if (!(e.Td > 0)) return TorsRefusa(kTorsRechazoTorsor);
  if (!(e.cercos_sep > 0)) return TorsRefusa(kCortRechazoSepCercos);
  if (!(e.cercos_n >= 1 && e.cercos_n <= 4 && e.cercos_n == std::floor(e.cercos_n)))
    return TorsRefusa(kCortRechazoNumCercos);
  if (e.cercos_diam < 0 || e.longitudinal.n < 0 || e.longitudinal.diametro < 0 || e.recub < 0)
    return TorsRefusa(kCortRechazoBarras);
  for (const CapaBarras* c : {&e.capa1, &e.capa2, &e.capa3, &e.opuesta})
    if (CapaNegativa(*c)) return TorsRefusa(kCortRechazoBarras);
  // (Vd/Vu1)^beta has no value for a negative shear.
  if (e.con_cortante && (!(e.Vd1 >= 0) || !(e.Vd2 >= 0))) return TorsRefusa(kTorsRechazoCortante);
  if (!(e.fck > 0) || !(e.fyk > 0)) return TorsRefusa(kCortRechazoRango);

  ResultadoTorsion r;
  r.fcd = e.fck / 1.5;
  r.fyd = std::min(e.fyk / 1.15, kFyCercosMax);
  r.b = e.ancho / 100.0;
  r.h = e.canto / 100.0;
  r.r = e.recub / 1000.0;
  // The longitudinal bars stand inside the stirrup: their cover is c = r + phi_t.
  const SeccionHuecaEficaz s = SeccionEficazTorsion(r.b, r.h, r.r + e.cercos_diam / 1000.0);
  if (!(s.he < r.b) || !(s.he < r.h)) return TorsRefusa(kTorsRechazoPared);
  r.he = s.he;
  r.Ae = s.Ae;
  r.ue = s.ue;

  const auto fyd = static_cast<float>(r.fyd);
  r.F_opuesta = FuerzaCapa(e.opuesta, r.fyd);
  r.F1 = FuerzaCapa(e.capa1, r.fyd);
  // Only the outer closed stirrup lies in the effective wall: one leg of one
  // stirrup, whatever the number of sets (At of EHE art. 45.2.2.2).
  const double Frama = AreaBarras(1, e.cercos_diam, fyd);
  const double Flong = AreaBarras(e.longitudinal.n, e.longitudinal.diametro, fyd);
  const double Td = e.Td / 10.0;
  const double c = r.r + e.cercos_diam / 1000.0;
  r.Tu1 = BielasParedTorsion(r.fcd, r.b, r.h, c, Td, 0.0, 1.0).Tu1;
  r.Tu2 = TorsorCercos(r.Ae, Frama, e.cercos_sep);
  r.Tu3 = TorsorLongitudinal(r.Ae, Flong, r.ue);
  r.C1 = r.Tu1 / Td;
  r.C2 = r.Tu2 / Td;
  r.C3 = r.Tu3 / Td;

  if (e.con_cortante) {
    r.recub_mec = RecubMecanico(e.recub, e.cercos_diam, e.capa1);
    // d to the tension layers' centroid, as the shear check takes it.
    if (!(e.sep_capas >= 0) || !std::isfinite(e.sep_capas)) return TorsRefusa(kCortRechazoRango);
    const CantosTraccion ct = CantosCortante(r.h, r.recub_mec, e.sep_capas, e.capa1, e.capa2_activa,
                                             e.capa2, e.capa3_activa, e.capa3, r.fyd);
    r.d = ct.d;
    if (!(r.d > 0) || !(r.h - r.recub_mec > 0)) return TorsRefusa(kCortRechazoCanto);
    const double Vd1 = e.Vd1 / 10.0, Vd2 = e.Vd2 / 10.0;
    const double Ft = ct.T;
    r.Vu1 = CortanteAgotamientoAlma(r.fcd, r.b, r.d);
    r.rho = std::min(Ft / r.fyd / (r.b * r.d), 0.02);
    r.xi = XiCanto(r.d, e.ehe);
    r.Vcu = CortanteHormigon(r.b, r.d, e.fck, r.rho, e.ehe);
    // Every leg of the sets carries the shear, as the shear check counts them.
    r.Vsu = CortanteCercos(r.d, AreaBarras(2.0 * e.cercos_n, e.cercos_diam, fyd), r.fyd,
                           e.cercos_sep);
    r.C1 = BielasParedTorsion(r.fcd, r.b, r.h, c, Td, Vd1, r.Vu1).C;
    // Stirrup force per spacing of the outer leg (EHE-08 art. 45.3.2.2 adds
    // the two demands leg by leg): the torsion's whole wall force, and the
    // shear the concrete leaves shared by the 2n legs of the sets.
    const double Fv = std::max((Vd2 - r.Vcu) * (e.cercos_sep / 100.0) / (0.9 * r.d), 0.0);
    const double Fto = Td * (e.cercos_sep / 100.0) / (2.0 * r.Ae);
    r.C2 = Frama / (Fto + Fv / (2.0 * e.cercos_n));
  }
  // No wall satisfies 2c <= he <= A/u: the boxes show the wall through the
  // bars (the steel's), Tu1 the lesser struts (the thin wall, A/u capped at
  // 6 cm as everywhere in the suite); the engineer is told why, with A/u
  // (cm), and whether the struts took the cap rather than A/u.
  if (!ParedTorsionAdmisible(r.b, r.h, c)) {
    const double a_u = r.b * r.h / (2.0 * (r.b + r.h));
    const bool tope = SeccionEficazTorsion(r.b, r.h, 0.0).he < a_u;
    r.avisos.push_back({tope ? kTorsAvisoSinParedTope : kTorsAvisoSinPared, {100.0 * a_u}});
  }
  if (r.C1 < 1) r.avisos.push_back({kTorsAvisoCompresion, {}});
  if (r.C2 < 1) r.avisos.push_back({kTorsAvisoCercos, {}});
  if (r.C3 < 1) r.avisos.push_back({kTorsAvisoLongitudinal, {}});
  // EHE art. 45.2.3: the torsion stirrups no further apart than ue/8.
  r.sep_max = SeparacionMaxCercosTorsion(r.ue);
  if (e.cercos_sep > r.sep_max) r.avisos.push_back({kTorsAvisoSepCercos, {r.sep_max}});
  if (e.con_cortante) {
    // The web's least transverse reinforcement (EHE art. 44.2.3.4.1): every
    // leg of the stirrup sets.
    r.cuantia_transversal = 2.0 * AreaBarras(e.cercos_n, e.cercos_diam, fyd) / (e.cercos_sep / 100.0);
    r.cuantia_minima = CuantiaMinimaTransversal(r.b, e.fck, r.fcd, e.ehe);
    if (r.cuantia_transversal < r.cuantia_minima)
      r.avisos.push_back({kCortAvisoMinimaTransversal, {}});
  }

  for (double v : {r.he, r.Ae, r.ue, r.Tu1, r.Tu2, r.Tu3, r.C1, r.C2, r.C3, r.F1, r.F_opuesta, r.Vu1,
                   r.rho, r.xi, r.Vcu, r.Vsu, r.Vcu + r.Vsu})
    if (!std::isfinite(v)) return TorsRefusa(kCortRechazoRango);
  (void)TextosResultadoTorsion(r, e.con_cortante);
  r.calculado = true;
  return r;
}

}  // namespace

ResultadoTorsion CalcTorsion(const EntradaTorsion& e) {
  try {
    return TorsCalcula(e);
  } catch (const AppError& x) {
    if (x.number() != err::Overflow) throw;
    return TorsRefusa(kCortRechazoRango);
  }
}

std::optional<std::string> CotaCercosTorsion(const EntradaTorsion& e, const ResultadoTorsion& r) {
  if (!r.calculado) return std::nullopt;
  const double fyd = std::min(e.fyk / 1.15, kFyCercosMax);
  const double b = e.ancho / 100.0, h = e.canto / 100.0, sep = e.cercos_sep / 100.0;
  const double At_fyd = AreaBarras(1, e.cercos_diam, static_cast<float>(fyd));
  const SeccionHuecaEficaz s =
      SeccionEficazTorsion(b, h, e.recub / 1000.0 + e.cercos_diam / 1000.0);
  const double Ft = e.Td / 10.0 * sep / (2.0 * s.Ae);
  double Fv = 0;
  if (e.con_cortante) {
    const double recub_mec = RecubMecanico(e.recub, e.cercos_diam, e.capa1);
    const CantosTraccion ct = CantosCortante(h, recub_mec, e.sep_capas, e.capa1, e.capa2_activa,
                                             e.capa2, e.capa3_activa, e.capa3, fyd);
    const double rho = std::min(ct.T / fyd / (b * ct.d), 0.02);
    const double Vcu = CortanteHormigon(b, ct.d, e.fck, rho, e.ehe);
    Fv = std::max(e.Vd2 / 10.0 - Vcu, 0.0) * sep / (0.9 * ct.d);
  }
  const double maximo = At_fyd / (Ft + Fv / (2.0 * e.cercos_n));
  if (r.C2 > (1 + 0.005) * maximo + 1e-9)
    return "stirrup coefficient " + FormatoDec2Punto(r.C2) + " above the leg's " +
           FormatoDec2Punto(maximo);
  return std::nullopt;
}

std::optional<std::string> CotaBielasTorsion(const EntradaTorsion& e, const ResultadoTorsion& r) {
  if (!r.calculado) return std::nullopt;
  const double fcd = e.fck / 1.5, b = e.ancho / 100.0, h = e.canto / 100.0;
  const double dos_c = 2.0 * (e.recub + e.cercos_diam) / 1000.0;
  const double a_u = b * h / (2.0 * (b + h));
  const auto tu1 = [&](double w) { return 0.36 * fcd * (b - w) * (h - w) * w; };
  const double tope = std::min(a_u, kTopeParedTorsion);
  const double maximo = dos_c <= a_u ? tu1(std::max(tope, dos_c)) : std::min(tu1(dos_c), tu1(tope));
  if (r.Tu1 > (1 + 0.005) * maximo + 1e-9)
    return "strut strength Tu1 " + FormatoDec2Punto(r.Tu1) + " above the clause's wall's " +
           FormatoDec2Punto(maximo);
  return std::nullopt;
}

TextosTorsion TextosResultadoTorsion(const ResultadoTorsion& r, bool con_cortante) {
  TextosTorsion t;
  t.txtHe = TorsCaja(r.he * 100.0, 2);
  t.txtAe = TorsCaja(r.Ae * 10000.0, 0);
  t.txtPe = TorsCaja(r.ue * 100.0, 2);
  t.txtTors1 = TorsCaja(r.Tu1 * 10.0, 2);
  t.txtTors2 = TorsCaja(r.Tu2 * 10.0, 2);
  t.txtTors3 = TorsCaja(r.Tu3 * 10.0, 2);
  if (con_cortante) {
    // The plain number form: no zero before the point (" .44 %").
    t.txtRo = TorsCaja(r.rho * 100.0, 2) + " %";
    t.txtChi = TorsCaja(r.xi, 3);
    t.TxtVcu = TorsCaja(r.Vcu * 10.0, 2);
    t.TxtVsu = TorsCaja(r.Vsu * 10.0, 2);
    t.txtVd = TorsCaja((r.Vcu + r.Vsu) * 10.0, 2);
  }
  // The coefficients through the suite's ">100" rule, with two decimals.
  t.TxtRes1 = TextoCoefSeguridad(r.C1);
  t.TxtRes2 = TextoCoefSeguridad(r.C2);
  t.TxtRes3 = TextoCoefSeguridad(r.C3);
  return t;
}

std::string TextoAvisoTorsion(const Aviso& a) {
  switch (a.msg) {
    case kTorsAvisoCompresion:
      return Msg(1445);
    case kTorsAvisoCercos:
      return Msg(1446);
    case kTorsAvisoLongitudinal:
      return Msg(1447);
    case kTorsAvisoSepCercos:
      return Msg(1968) + " " + FormatoLibreUsuario(Redondea(a.valores.empty() ? 0.0 : a.valores[0], 2)) + Msg(452);
    case kCortAvisoMinimaTransversal:
      return Msg(1978);
    case kTorsAvisoSinPared:
    case kTorsAvisoSinParedTope:
      return Msg(a.msg) + " " +
             FormatoLibreUsuario(Redondea(a.valores.empty() ? 0.0 : a.valores[0], 2)) + Msg(452);
    default:
      return {};
  }
}

std::string TextoRechazoTorsion(const Aviso& a) {
  switch (a.msg) {
    case kTorsRechazoTorsor:
      return Msg(1826);
    case kTorsRechazoCanto:
      return Msg(1827);
    case kTorsRechazoPared:
      return Msg(1828);
    case kTorsRechazoCortante:
      return Msg(1829);
    default:
      return TextoRechazoCortante(a);
  }
}

}  // namespace zv::talmor
