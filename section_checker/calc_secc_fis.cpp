#include "section_checker/calc_secc_fis.h"

#include <algorithm>
#include <cmath>

#include "core/app_error.h"
#include "core/ehe_armado_minimo.h"
#include "core/ehe_servicio.h"
#include "core/materiales.h"
#include "core/mensajes.h"
#include "core/numeros.h"
#include "section_checker/capas_traccion.h"
#include "section_checker/flecha_talmor.h"
#include "listing/kit_listado.h"

namespace zv {

namespace {

constexpr int kFisRecubNo = 9;
constexpr double kFisRecubMm[] = {15, 20, 25, 30, 35, 40, 45, 50, 55};

bool FisOpcionesValidas(const EntradaSeccFis& e, int ti_hor_gral, int ti_ace_gral) {
  if (e.indice_horm < 0 || e.indice_horm > 9) return false;
  if (e.indice_horm == 0 && (ti_hor_gral < 0 || ti_hor_gral > 8)) return false;
  if (e.indice_acero < 0 || e.indice_acero > 2) return false;
  if (e.indice_acero == 0 && (ti_ace_gral < 0 || ti_ace_gral > 1)) return false;
  if (e.indice_recub < 0 || e.indice_recub > kFisRecubNo) return false;
  if (e.amb_general < 0 || e.amb_general > 6) return false;
  if (e.amb_especifico < -1 || e.amb_especifico > 6) return false;
  return e.acciones >= 0 && e.acciones <= 1;
}

bool FisNumerosFinitos(const EntradaSeccFis& e) {
  for (double v : {e.ancho, e.canto, e.sep_capas, e.sep_cercos, e.momento, e.axil})
    if (!std::isfinite(v)) return false;
  return true;
}

bool FisGruposValidos(const EntradaSeccFis& e) {
  auto valido = [](const GrupoBarrasFis& g) { return g.num >= 0 && g.diametro >= 0; };
  if (!valido(e.cercos)) return false;
  for (const GrupoBarrasFis& g : e.traccion)
    if (!valido(g)) return false;
  for (const GrupoBarrasFis& g : e.compresion)
    if (!valido(g)) return false;
  // Layer 1's first group carries the spacing rules and the tension steel.
  return e.traccion[0].num >= 1 && e.traccion[0].diametro > 0;
}

double FisCapacidad(const GrupoBarrasFis& g, float fyd) { return AreaBarras(g.num, g.diametro, fyd); }

// Every text the check can show, by its literal number, so that Talmor's
// message file is known to hold each one.
std::string FisTexto(int msg) {
  switch (msg) {
    case 962: return Msg(962);
    case 963: return Msg(963);
    case 1681: return Msg(1681);
    case 1682: return Msg(1682);
    case 1713: return Msg(1713);
    case 1714: return Msg(1714);
    case 1715: return Msg(1715);
    case 1716: return Msg(1716);
    case 1717: return Msg(1717);
    case 1718: return Msg(1718);
    case 1871: return Msg(1871);
    case 1985: return Msg(1985);
    default: return Msg(msg);
  }
}

ResultadoSeccFis FisRechazo(int msg) {
  ResultadoSeccFis r;
  r.rechazo = Aviso{msg, {}};
  return r;
}

}  // namespace

bool FisuraAdmisible(float wk, float wmax) { return !(wk > wmax); }

ResultadoSeccFis CalcSeccFis(const EntradaSeccFis& e, int ti_hor_gral, int ti_ace_gral) {
  if (!FisOpcionesValidas(e, ti_hor_gral, ti_ace_gral)) return FisRechazo(1715);
  if (!FisNumerosFinitos(e)) return FisRechazo(1716);
  // A section without cover has no durability (EHE art. 37.2.4).
  if (e.indice_recub == kFisRecubNo) return FisRechazo(1871);
  if (!(e.ancho > 0.0) || !(e.canto > 0.0)) return FisRechazo(1681);
  if (!FisGruposValidos(e)) return FisRechazo(1717);
  // Bending only: a tensile force would open the cracks wider than computed.
  if (e.axil > 0.0) return FisRechazo(1714);
  // The tension bars are the bottom layers: a hogging moment puts the top
  // bars in tension, which this check never reads (as bending refuses it).
  if (e.momento < 0.0) return FisRechazo(1985);

  ResultadoSeccFis r;
  r.AnchoSeccion = static_cast<float>(e.ancho / 100.0);
  r.CantoSeccion = static_cast<float>(e.canto / 100.0);
  const double b = r.AnchoSeccion, h = r.CantoSeccion;

  // Mechanical cover: the larger bar of layer 1 sits against the stirrups.
  const int fi1 = e.traccion[0].diametro;
  const int fi1max = e.mas[0] ? std::max(fi1, e.traccion[1].diametro) : fi1;
  r.RecubNominal = static_cast<float>(kFisRecubMm[e.indice_recub] / 1000.0);
  r.Recub = static_cast<float>(r.RecubNominal + e.cercos.diametro / 1000.0 + fi1max / 2000.0);
  const double c = r.Recub;
  if (!(h - c > 0.0)) return FisRechazo(1682);
  // EHE art. 49.2.4: the diameter of the thickest tension bar, in whichever
  // counted group it is (the effective area's 7.5 phi and the spacing term).
  r.fi = fi1;
  if (e.mas[0] && e.traccion[1].num > 0) r.fi = std::max(r.fi, e.traccion[1].diametro);
  // Layer 3 stands, and so counts, only below a layer 2.
  const bool capa3 = e.capa[0] && e.capa[1];
  for (int k : {1, 2}) {
    if (!(k == 1 ? e.capa[0] : capa3)) continue;
    const GrupoBarrasFis& g1 = e.traccion[static_cast<std::size_t>(2 * k)];
    const GrupoBarrasFis& g2 = e.traccion[static_cast<std::size_t>(2 * k + 1)];
    if (g1.num > 0) r.fi = std::max(r.fi, g1.diametro);
    if (e.mas[static_cast<std::size_t>(k)] && g2.num > 0) r.fi = std::max(r.fi, g2.diametro);
  }
  const double hueco = b - 2.0 * c - r.fi / 1000.0;
  if (!(hueco > 0.0)) return FisRechazo(1713);

  r.Fck = static_cast<float>(FckHormigon(e.indice_horm == 0 ? ti_hor_gral : e.indice_horm - 1));
  r.Fyk = static_cast<float>(FykAcero(e.indice_acero == 0 ? ti_ace_gral : e.indice_acero - 1));
  r.Fcd = r.Fck / 1.5f;
  r.Fyd = r.Fyk / 1.15f;

  // Capacities: the layers' second groups and layers 2 and 3 count only when
  // ticked; they never change the diameter, cover or spacing of layer 1.
  r.U_compresion = FisCapacidad(e.compresion[0], r.Fyd);
  if (e.mas_compresion) r.U_compresion += FisCapacidad(e.compresion[1], r.Fyd);
  double U1 = FisCapacidad(e.traccion[0], r.Fyd), U2 = 0, U3 = 0;
  if (e.mas[0]) U1 += FisCapacidad(e.traccion[1], r.Fyd);
  if (e.capa[0]) {
    U2 = FisCapacidad(e.traccion[2], r.Fyd);
    if (e.mas[1]) U2 += FisCapacidad(e.traccion[3], r.Fyd);
  }
  if (capa3) {
    U3 = FisCapacidad(e.traccion[4], r.Fyd);
    if (e.mas[2]) U3 += FisCapacidad(e.traccion[5], r.Fyd);
  }
  r.U = U3 + (U2 + U1);
  // Each counted layer at its own depth, one clear separation and the two
  // half-bars above the one before it, as bending, shear and torsion place
  // them: the tension steel works at their centroid (EHE art. 42), so the
  // stress and the strain of the width are the steel's at that depth.
  const auto diametro_capa = [&](int k) {
    const GrupoBarrasFis& g1 = e.traccion[static_cast<std::size_t>(2 * k)];
    const GrupoBarrasFis& g2 = e.traccion[static_cast<std::size_t>(2 * k + 1)];
    int phi = g1.num > 0 ? g1.diametro : 0;
    if (e.mas[static_cast<std::size_t>(k)] && g2.num > 0) phi = std::max(phi, g2.diametro);
    return phi / 1000.0;
  };
  const CapaTraccion capas[3] = {{true, U1, fi1max / 1000.0},
                                 {e.capa[0], U2, diametro_capa(1)},
                                 {e.capa[1], U3, diametro_capa(2)}};
  r.cantos = CantosCapasTraccion(h - c, e.sep_capas / 1000.0, capas);
  r.Fcercos = 2.0 * FisCapacidad(e.cercos, r.Fyd);

  const double Fmin = CapacidadMinimaMecanica(b, h, r.Fcd);
  if (r.U < Fmin) r.avisos.push_back({443, {PorcentajeDelMinimo(r.U, Fmin)}});
  const double Fgeo = CuantiaGeometricaMinimaViga(r.Fyk) * b * h * r.Fyd;
  if (r.U < Fgeo) r.avisos.push_back({448, {PorcentajeDelMinimo(r.U, Fgeo)}});

  r.Mf = std::fabs(e.momento) / 10.0;
  r.Nd = static_cast<float>(e.axil / 10.0);

  // No specific class counts as the blank one; "I " with "E " keeps 0.4 mm.
  r.wmax = AberturaMaxima(e.amb_general, std::max(e.amb_especifico, 0));

  // Effective tension area and mean crack spacing (EHE art. 49.2.4).
  r.ng = e.traccion[0].num - 1 + (e.mas[0] ? e.traccion[1].num : 0);
  const double a = 7.5 * r.fi / 1000.0;
  r.Aef = h / 2.0 >= a ? b * (a + c) : b * h / 2.0;
  if (b > h) r.Aef = b * h / 4.0;
  // A single bar leaves one gap across the clear width: the larger spacing
  // errs on the safe side.
  r.s = r.ng > 0 ? hueco / r.ng : hueco;
  r.As = r.U / r.Fyd;
  r.As_compresion = r.U_compresion / r.Fyd;
  r.sm = 2.0 * c + 0.2 * r.s + 0.05 * (r.fi / 1000.0) * r.Aef / r.As;

  try {
    talmor::SeccionRect sec{b, h, c, r.Fck, ResistenciaTraccionFisura(r.Fck, h, e.ehe),
                            r.cantos.d};
    sec.ehe = e.ehe;
    const talmor::ResultadoFlecha f =
        talmor::CalcFisuraConAxil(sec, r.As, r.As_compresion, r.Mf, e.axil < 0.0 ? -e.axil / 10.0 : 0.0,
                                  r.sm, "CalcSeccFis");
    r.sigma_s = f.sigma_s;
    r.sigma_sr = f.sigma_sr;
    r.wk = static_cast<float>(f.wk);
    // The strain shown beside the width is the one the width was made of.
    r.esm = r.sigma_s > 0.0 ? f.esm : 0.0;
  } catch (const AppError&) {
    // Extreme inputs (a moment of 1e300 kN*m) leave no representable
    // stress or width: a refusal, never an inf in a result box.
    return FisRechazo(1718);
  }
  if (!std::isfinite(r.wk) || !std::isfinite(r.sm) || !(r.wk < 1e12f)) return FisRechazo(1718);

  r.msg_resultado = 962;
  if (!FisuraAdmisible(r.wk, r.wmax)) {
    r.avisos.push_back({916, {}});
    r.msg_resultado = 963;
  }
  r.calculado = true;
  return r;
}

namespace {

double CotaFisArea(const GrupoBarrasFis& g) {
  return g.num * 3.14159265358979 * g.diametro * g.diametro / 4e6;
}

// The bars' modulus, 200 000 N/mm2 (EHE art. 38.4), written here and not
// read from the core's constant the check uses: wk follows sigma_s/Es, so a
// wrong core figure shows against the bound.
constexpr double kEsCotaFis = 200000.0;

// The grades of the window's list, HA-10 .. HA-50, by their names (N/mm2),
// written here and not read from the core's table, so a wrong catalogue
// figure shows against the bound.
constexpr double kFckCotaFis[] = {10, 15, 20, 25, 30, 35, 40, 45, 50};

// EHE art. 49.2.4 on the typed section, in N/mm2, m and MN, for one
// concrete grade fck: the width (mm) and the mean strain, or nothing where
// the section opens no crack (no tension face, or the tension steel not
// stretched).
struct FisuraCota {
  double wk = 0, esm = 0;
};
std::optional<FisuraCota> AnchoCotaFis(const EntradaSeccFis& e, double fck) {
  const double b = e.ancho / 100.0, h = e.canto / 100.0;
  const double M = e.momento / 1000.0, N = e.axil < 0.0 ? -e.axil / 1000.0 : 0.0;
  // Concrete cover of the tension bars (to their surface); the compressed
  // bars sit past it by half their own diameter.
  const double c0 = kFisRecubMm[e.indice_recub] / 1000.0 + e.cercos.diametro / 1000.0;
  // Each counted tension layer at its own depth, a clear separation and two
  // half-bars under the one above; the steel at their centroid.
  double As = 0, Asd = 0, fi = 0, fi_capa1 = 0, y = 0, fi_antes = 0;
  for (std::size_t k = 0; k < 3; ++k) {
    if ((k == 1 && !e.capa[0]) || (k == 2 && !e.capa[1])) break;
    const GrupoBarrasFis& g1 = e.traccion[2 * k];
    const GrupoBarrasFis& g2 = e.traccion[2 * k + 1];
    const bool con2 = e.mas[k] && g2.num > 0;
    const double fi_capa = std::max(g1.num > 0 ? g1.diametro : 0, con2 ? g2.diametro : 0) / 1000.0;
    if (k == 0) {
      fi_capa1 = fi_capa;
      y = h - c0 - fi_capa / 2.0;
    } else {
      y -= fi_antes / 2.0 + e.sep_capas / 1000.0 + fi_capa / 2.0;
    }
    fi_antes = fi_capa;
    const double A = CotaFisArea(g1) + (con2 ? CotaFisArea(g2) : 0.0);
    As += A;
    Asd += A * y;
    fi = std::max(fi, fi_capa);
  }
  if (!(As > 0.0)) return std::nullopt;
  const double d = Asd / As;
  const double fic = std::max(e.compresion[0].diametro, e.mas_compresion ? e.compresion[1].diametro : 0);
  const double As2 =
      CotaFisArea(e.compresion[0]) + (e.mas_compresion ? CotaFisArea(e.compresion[1]) : 0.0);
  const double d2 = c0 + fic / 2000.0;
  // Ec = 8500 fcm^(1/3), fcm = fck + 8 (EHE art. 39.6).
  const double n = kEsCotaFis / (8500.0 * std::cbrt(fck + 8.0));

  // Gross concrete section: its tension face under the pair.
  const double W = b * h * h / 6.0;
  const double traccion = M / W - N / (b * h);
  if (!(traccion > 0.0)) return std::nullopt;
  // Cracked section, stresses linear in depth with no concrete in tension:
  // per unit of the top fibre's stress, its axial force (compression
  // positive) and its moment about the tension steel.
  const auto axil = [&](double x) {
    return b * x / 2.0 + n * As2 * (x - d2) / x - n * As * (d - x) / x;
  };
  const auto momento = [&](double x) {
    return b * x / 2.0 * (d - x / 3.0) + n * As2 * (x - d2) / x * (d - d2);
  };
  // The pair about the tension steel: M + N (d - h/2).
  const double Ms = M + N * (d - h / 2.0);
  // Bending alone: the depth at which the force vanishes.
  double lo = 1e-9, hi = h;
  for (int i = 0; i < 200; ++i) {
    const double m = (lo + hi) / 2.0;
    (axil(m) < 0.0 ? lo : hi) = m;
  }
  if (N > 0.0) {
    // With a compression, the depth at which moment over force about the
    // steel is Ms / N: that ratio falls from no end at the bending depth
    // as x deepens; past the face the tension steel is not stretched.
    const auto g = [&](double xx) { return momento(xx) * N - Ms * axil(xx); };
    hi = h;
    if (!(g(hi) < 0.0)) return std::nullopt;
    for (int i = 0; i < 200; ++i) {
      const double m = (lo + hi) / 2.0;
      (g(m) > 0.0 ? lo : hi) = m;
    }
  }
  const double x = (lo + hi) / 2.0;
  if (!(x < d)) return std::nullopt;
  const double top = Ms / momento(x);
  const double sigma_s = n * top * (d - x) / x;
  if (!(sigma_s > 0.0)) return std::nullopt;
  // The steel's stress as the concrete cracks: the pair scaled until the
  // gross section's tension face reaches EHE-08's flexural fct,m,fl =
  // max(1.6 - h, 1) fct,m (EHE-98: fct,m), fct,m = 0.30 fck^(2/3).
  const double fctm = 0.30 * std::cbrt(fck * fck);
  const double fct = e.ehe == 2008 ? std::max(1.6 - h, 1.0) * fctm : fctm;
  const double q = fct / traccion;
  // k2 0.5: the window's load is no instantaneous non-repeated one.
  const double esm = sigma_s / kEsCotaFis * std::max(1.0 - 0.5 * q * q, 0.4);
  // sm = 2c + 0.2 s + 0.4 k1 phi Ac,eficaz/As, k1 0.125 in bending with or
  // without a compression. c is the suite's reading, layer 1's cover to
  // its bars' axis: half its thickest bar past the concrete cover, so 2c
  // stands one bar above the clause's on the wide side; a bound at the
  // concrete cover would sit that far (18 % of sm in a 30 x 50 beam with
  // 25 mm bars) under every sound width, room in which a wrong modulus of
  // the bars (5 %) hides. s, between layer 1's outer axes less one bar,
  // over its gaps (the whole span for one bar): the suite's reading, at or
  // above the clear gap between the bars and below their axis spacing (at
  // most 15 phi). Ac,eficaz reaches 7.5 phi past the bars' axis, b min(c +
  // 7.5 phi, h/2), or b h/4 at most in a section wider than deep.
  const double c = c0 + fi_capa1 / 2.0;
  const int barras = e.traccion[0].num + (e.mas[0] ? std::max(e.traccion[1].num, 0) : 0);
  const double vano = std::max(b - 2.0 * c - fi, 0.0);
  const double sep = barras > 1 ? vano / (barras - 1) : vano;
  double Ac = b * std::min(7.5 * fi + c, h / 2.0);
  if (b > h) Ac = std::min(Ac, b * h / 4.0);
  const double sm = 2.0 * c + 0.2 * std::min(sep, 15.0 * fi) + 0.05 * fi * Ac / As;
  const double beta = e.acciones == 0 ? 1.3 : 1.7;
  return FisuraCota{1000.0 * beta * sm * esm, esm};
}

}  // namespace

std::optional<std::string> CotaSeccFis(const EntradaSeccFis& e, const ResultadoSeccFis& r) {
  if (!r.calculado || !(e.momento > 0.0) || e.axil > 0.0) return std::nullopt;
  // The typed grade, or under "Idem gral." the least width and strain of
  // any grade the work may hold: never the work's index the check reads.
  std::optional<FisuraCota> minimo;
  for (std::size_t i = 0; i < std::size(kFckCotaFis); ++i) {
    if (e.indice_horm != 0 && static_cast<int>(i) != e.indice_horm - 1) continue;
    const auto w = AnchoCotaFis(e, kFckCotaFis[i]);
    // A grade under which the section opens no crack bounds nothing.
    if (!w) return std::nullopt;
    if (!minimo) minimo = *w;
    minimo->wk = std::min(minimo->wk, w->wk);
    minimo->esm = std::min(minimo->esm, w->esm);
  }
  if (!minimo) return std::nullopt;
  // A width shown to 0.01 mm: a ten-thousandth near a closing crack is none.
  if (r.wk < (1 - 0.005) * minimo->wk - 1e-4)
    return "crack width " + FormatoPunto(static_cast<double>(r.wk), "0.0000") +
           " mm below the clause's least " + FormatoPunto(minimo->wk, "0.0000") + " mm";
  // The strain shown beside the width, the one it was made of: the bars'
  // modulus and the tension stiffening show here whatever the spacing.
  if (r.esm < (1 - 0.005) * minimo->esm - 1e-8)
    return "mean strain " + FormatoPunto(1000.0 * r.esm, "0.0000") +
           " per mil below the clause's least " + FormatoPunto(1000.0 * minimo->esm, "0.0000") +
           " per mil";
  return std::nullopt;
}

std::string TextoAvisoSeccFis(const Aviso& a) {
  const double p = a.valores.empty() ? 0.0 : a.valores[0];
  const std::string porcentaje = "(" + listado::Corto(p) + "% )";
  switch (a.msg) {
    case 443: return Msg(443) + porcentaje;
    case 448: return Msg(448) + porcentaje;
    case 916: return Msg(916);
    default: return FisTexto(a.msg);
  }
}

std::string TextoRechazoSeccFis(const Aviso& rechazo) { return FisTexto(rechazo.msg); }

std::string TituloRechazoSeccFis(const Aviso& rechazo) {
  return rechazo.msg == 1871 ? Msg(29) : Msg(9);
}

TextosSeccFis TextosResultadoSeccFis(const ResultadoSeccFis& r) {
  TextosSeccFis t;
  if (!r.calculado) return t;
  t.txtAreaEficaz = FormatoLibreUsuario(Redondea(r.Aef * 10000.0, 2));
  t.txtFi = FormatoLibreUsuario(Redondea(r.fi, 0));
  t.txtSm = FormatoLibreUsuario(Redondea(r.sm * 100.0, 2));
  t.txtSigmaR = FormatoLibreUsuario(Redondea(r.sigma_sr / 100.0, 0));
  t.txtSigma = FormatoLibreUsuario(Redondea(r.sigma_s / 100.0, 0));
  t.txtEsm = FormatoLibreUsuario(Redondea(r.esm * 1000.0, 2));
  t.txtWk = FormatoLibreUsuario(Redondea(r.wk, 2));
  t.txtWmax = FormatoLibreUsuario(Redondea(r.wmax, 2));
  t.TxtRes1 = FisTexto(r.msg_resultado);
  for (const Aviso& a : r.avisos) t.avisos.push_back(TextoAvisoSeccFis(a));
  return t;
}

}  // namespace zv
