#include "section_checker/frm_secc_flecha.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/autocomprobacion_cuando.h"
#include "core/items_coma.h"
#include "core/mensajes.h"
#include "core/ley_vano_simple.h"
#include "core/numeros.h"
#include "section_checker/frm_secc_flecha_controles.h"
#include "section_checker/listado_secc_flecha.h"

namespace zv {

namespace {

// The input pane, in twips of Frm1: the title row (title, number of load
// stretches, what the loads are), the beam frame with the sketch, and the
// load history and partial results side by side below it.
constexpr int kFlechaTopViga = 540;
constexpr int kFlechaAltoViga = 240 + kAltoPctVigaFlecha + 60;
constexpr int kFlechaTopBajos = kFlechaTopViga + kFlechaAltoViga + 60;
constexpr int kFlechaAltoHistoria = 1860;
constexpr int kFlechaAltoParciales = 2430;
constexpr int kFlechaAltoFrm1 = kFlechaTopBajos + kFlechaAltoParciales;
static_assert(120 + kFlechaAltoFrm1 + 120 == kFlechaVentanaAlto);
// Frm1 reaches the right-hand column, so that the canvas holds both
// cantilevers beyond the span band.
constexpr int kFlechaLeftFrm1 = 60, kFlechaAnchoFrm1 = 9240;

void FlechaMueve(Control& c, const std::string& cont, int left, int top, int width, int height) {
  c.FijaContainer(cont);
  c.FijaGeometria(left, top, width, height);
}
void FlechaMueve(Control& c, int left, int top) {
  c.FijaGeometria(left, top, c.Width(), c.Height());
}

}  // namespace

FrmSeccFlecha::FrmSeccFlecha()
    : VentanaCalculo("frmSeccFlecha", "SFLE"), esquema_(VarianteSeccFlecha()) {}

void FrmSeccFlecha::DeclaraControles(Formulario& f) {
  DeclaraControlesFlecha(f);
  esquema_.Declara(f);
  Coloca(f);
  DeclaraPanelListadoFlecha(f);
  f["RichTextBox1"].FijaGeometria(kFlechaLeftFrm1, 120, kFlechaAnchoFrm1, kFlechaAltoFrm1);
  for (const std::string& n : ResultadosFlecha()) EsResultado(f[n]);
}

// Where the sketch's configuration leaves a control of the window's own
// declaration, or where the window shows what the sketch does not draw.
void FrmSeccFlecha::Coloca(Formulario& f) {
  f.FijaTamano(kFlechaAncho, kFlechaVentanaAlto);
  f["Frm1"].FijaGeometria(kFlechaLeftFrm1, 120, kFlechaAnchoFrm1, kFlechaAltoFrm1);
  // Title row: the title, the number of stretches, what the loads are.
  f["txtTitulo"].FijaGeometria(1260, 120, 3240, 285);
  FlechaMueve(f["LblTramos"], "Frm1", 4620, 150, 1560, 240);
  FlechaMueve(f["CmTramos"], "Frm1", 6240, 120, 600, 300);
  Control& cargas = f["LblCargas"];
  FlechaMueve(cargas, "Frm1", 6960, 30, 2280, 480);
  cargas.GuardaPropiedad("WordWrap", "True");
  // The beam frame holds the sketch's full canvas.
  f["FrmViga"].FijaGeometria(0, kFlechaTopViga, kFlechaAnchoFrm1, kFlechaAltoViga);
  FlechaMueve(f["PctViga"], "FrmViga", 30, 240, kAnchoPctVigaFlecha, kAltoPctVigaFlecha);
  // The cantilever's section boxes show with their picture box, locked:
  // the check takes the span's section there.
  for (int i = 4; i <= 7; ++i) f("txtPil", i).FijaVisible(true);
  BloqueaSeccionVoladizoViga(f);
  // The sketch's own captions of the stretch count, the columns and the
  // stirrups give way to the window's.
  f["Label3"].FijaVisible(false);
  for (int i = 0; i <= 3; ++i) {
    const Control& suyo = f("LbPil", i);
    FlechaMueve(f("LblPil", i), "PctViga", suyo.Left(), suyo.Top(), suyo.Width(), suyo.Height());
    f("LbPil", i).FijaVisible(false);
  }
  {
    Control& suyo = f("lblCerc1", 0);
    FlechaMueve(f["LblCercos"], "PctViga", suyo.Left(), suyo.Top(), suyo.Width(), suyo.Height());
    suyo.FijaVisible(false);
  }
  {
    const Control& b = f("TextDviga", 0);
    FlechaMueve(f["LblSecc"], "PctViga", b.Left() - 1140, b.Top() + 30, 1080, 240);
  }
  // Load history and partial results.
  f["FrmCarga"].FijaGeometria(0, kFlechaTopBajos, 4560, kFlechaAltoHistoria);
  FlechaMueve(f["LblCargaM2"], 2700, 240);
  FlechaMueve(f["LblDia"], 3600, 240);
  for (int i = 0; i < 4; ++i) {
    const int y = 510 + 330 * i;
    Control& d = f("TextDescr", 7 + i);
    d.FijaGeometria(90, y + 30, 2580, d.Height());
    FlechaMueve(f("TextCarga", i), 2700, y);
    FlechaMueve(f("TextDia", i), 3600, y);
  }
  f["FrmParciales"].FijaGeometria(4680, kFlechaTopBajos, 4560, kFlechaAltoParciales);
  const char* parciales[7][2] = {{"LblIb", "txtIb"}, {"LblIf", "txtIf"}, {"LblIe", "TxtIe"},
                                 {"LblF1", "Text1"}, {"LblF2", "Text2"}, {"LblF3", "Text3"},
                                 {"LblF4", "Text4"}};
  for (int i = 0; i < 7; ++i) {
    const int y = 270 + 300 * i;
    FlechaMueve(f[parciales[i][0]], 90, y + 30);
    FlechaMueve(f[parciales[i][1]], 3180, y);
  }
  // The right-hand column: the initial data a row each, the longest
  // caption on two lines; the results below; the commands at its foot.
  const char* iniciales[5][2] = {{"LblPart", "cmbPart"},   {"LblCatUso", "CmbCatUso"},
                                 {"LblRecub", "CmbRecub"}, {"LblHorm", "CmbHorm"},
                                 {"LblAcero", "CmbAcero"}};
  for (int k = 0; k < 5; ++k) {
    const int top = 300 + 450 * k;
    Control& rotulo = f[iniciales[k][0]];
    if (k == 2) {
      rotulo.FijaGeometria(90, top - 75, 1380, 450).GuardaPropiedad("WordWrap", "True");
    } else {
      rotulo.FijaGeometria(90, top + 30, 1380, 240);
    }
    f[iniciales[k][1]].FijaGeometria(1500, top, 1410, 300);
  }
  f["UCframe1"].FijaGeometria(9360, 2820, 3000, 2520);
  f["UCframe2"].FijaGeometria(9360, 5460, 3000, 2160);
  // The commands at the foot of the right-hand column.
  const int pie = kFlechaVentanaAlto - 120 - 450;
  FlechaMueve(f["CmdCalcular"], 9360, pie);
  FlechaMueve(f["Listado1"], 10920, pie);
}

void FrmSeccFlecha::FijaDefectos(Formulario& f) { FijaDefectosFlecha(f); }

void FrmSeccFlecha::TrasCargar(Formulario& f) {
  // The sketch starts afresh at each opening: the bar colours as the bar
  // lines show them at design.
  esquema_.TomaColores(f);
}

void FrmSeccFlecha::TrasElegir(Formulario& f) {
  // Loading set the boxes without the dimension check; the drawing follows
  // what was read.
  esquema_.CmTramos_Click(f);
  esquema_.SeccionCambia(f);
}

std::optional<VentanaElemento::Rechazo> FrmSeccFlecha::ValidaAntesDelRango(Formulario& f) {
  // A box that holds no number was refused by the framework already.
  if (auto r = NegativosSeccFlecha(f)) return Rechazo{r->texto, r->titulo};
  return std::nullopt;
}

FrmSeccFlecha::Lectura FrmSeccFlecha::LeeEntrada(Formulario& f) { return LeeEntradaSeccFlecha(f); }

FrmSeccFlecha::Calculado FrmSeccFlecha::CalculaElemento(const EntradaSeccFlecha& e) {
  ResultadoSeccFlecha r = CalcSeccFlecha(e);
  if (!r.calculado)
    return Rechazo{TextoRechazoSeccFlecha(r.rechazo), TituloRechazoSeccFlecha(r.rechazo)};
  return r;
}

void FrmSeccFlecha::EscribeResultado(Formulario& f, const EntradaSeccFlecha&,
                                     const ResultadoSeccFlecha& r) {
  EscribeResultadoSeccFlecha(f, r);
}

std::vector<std::string> FrmSeccFlecha::Avisos(const ResultadoSeccFlecha& r) {
  std::vector<std::string> v;
  for (const Aviso& a : r.avisos) v.push_back(TextoAvisoSeccFlecha(a));
  return v;
}

bool FrmSeccFlecha::EscribeListado(Formulario& f, const std::string& ruta,
                                   const EntradaSeccFlecha&, const ResultadoSeccFlecha& r) {
  return GrabaListadoSeccFlecha(f, ruta, r);
}

namespace {

// The bounds' section in mm: the bottom bars (the continuous ones and a
// ticked extra layer) side by side past the cover and the end stirrup,
// their area and the depth d to their centroid.
std::pair<double, double> InferioresCotaFlecha(const EntradaSeccFlecha& e) {
  double A = 0, Ay = 0;
  for (int i : {7, 8}) {
    if (i == 8 && !e.marcada[8]) continue;
    const GrupoBarrasFlecha& g = e.barras[static_cast<std::size_t>(i)];
    const double a = g.num * 3.14159265358979 * g.diametro * g.diametro / 4.0;
    A += a;
    Ay += a * g.diametro / 2.0;
  }
  const double estribo = std::max(e.cercos[0].diametro, e.cercos[2].diametro);
  return {A, 10.0 * e.h - (15.0 + 5.0 * e.indice_recub) - estribo - (A > 0 ? Ay / A : 0)};
}

}  // namespace

std::optional<double> FiguraVanoLevantadoSeccFlecha(const EntradaSeccFlecha& e, bool activa) {
  const bool vI = e.estado_izq == 2, vD = e.estado_der == 2;
  const int ih = e.indice_horm == 0 ? e.ti_hor_gral : e.indice_horm - 1;
  const double L = e.luz, W = e.carga_hist[0] + e.carga_hist[1] + e.carga_hist[2] + e.carga_hist[3];
  if ((!vI && !vD) || ih < 0 || ih > 8 || e.indice_cat < 0 || e.indice_cat > 6 ||
      e.indice_recub < 0 || e.indice_recub > 8 || !(L > 0) || !(e.b > 0) || !(e.h > 0) || !(W > 0))
    return std::nullopt;
  // The stretches as the window lays them out, the first from the left
  // support, the last to the right one; each cantilever under the line
  // load of the stretch beside it.
  using Tramo = TramoCargaVano;
  std::vector<Tramo> tramos;
  std::vector<std::pair<double, double>> puntos;
  const double a1 = std::clamp(e.a1, 0.0, L);
  if (e.indice_tramos == 0) {
    tramos = {{0.0, L, e.q[1]}};
  } else if (e.indice_tramos == 1) {
    tramos = {{0.0, a1, e.q[1]}, {a1, L, e.q[2]}};
    puntos = {{a1, e.q[0]}};
  } else {
    const double a2 = std::clamp(a1 + e.a2, a1, L);
    tramos = {{0.0, a1, e.q[1]}, {a1, a2, e.q[2]}, {a2, L, e.q[3]}};
    puntos = {{a1, e.q[0]}, {a2, e.q[4]}};
  }
  const auto raiz = [](double q, double c, double P) { return q * c * c / 2.0 + P * c; };
  const double MI = vI ? raiz(tramos.front().q, e.vuelo_izq, e.q[5]) : 0.0;
  const double MD = vD ? raiz(tramos.back().q, e.vuelo_der, e.q[6]) : 0.0;
  // Each end's hogging moment for the permanent shares (the span loaded)
  // and for the use shares (the span bare, the cantilevers loaded).
  const double pI = vI ? MI : e.mom_izq, pD = vD ? MD : e.mom_der;
  const double uI = vI ? MI : e.estado_izq == 1 ? e.mom_izq / 2.0 : e.mom_izq;
  const double uD = vD ? MD : e.estado_der == 1 ? e.mom_der / 2.0 : e.mom_der;
  const LeyVanoSimple simple(L, tramos, puntos);
  // The point loads' nature is never asked: lifted, a downward one may be
  // absent (CTE DB SE table 4.1).
  std::vector<std::pair<double, double>> puntos_sube = puntos;
  for (auto& p : puntos_sube) p.second = std::min(p.second, 0.0);
  const LeyVanoSimple simple_sube(L, tramos, puntos_sube);
  // A simple span's deflection at x under the sagging law m, times E I: the
  // unit load at x bends it by (L - x) xi / L to its left and x (L - xi) / L
  // to its right (Simpson over each side).
  const auto flecha = [&](const auto& m, double x) {
    constexpr int n = 200;
    const auto simpson = [&](double a, double b, const auto& f) {
      double suma = 0.0;
      for (int i = 0; i <= n; ++i) {
        const double xi = a + (b - a) * i / n;
        suma += (i == 0 || i == n ? 1.0 : i % 2 ? 4.0 : 2.0) * f(xi);
      }
      return suma * (b - a) / n / 3.0;
    };
    return simpson(0.0, x, [&](double xi) { return m(xi) * (L - x) * xi / L; }) +
           simpson(x, L, [&](double xi) { return m(xi) * x * (L - xi) / L; });
  };
  // The creep: lambda = xi / (1 + 50 rho'), rho' the continuous top bars
  // over b d, d to the bottom bars' centroid past the cover and the end
  // stirrup (mm); xi by age, EHE art. 50.2.2.3, which tabulates it at its
  // ages alone (0.5 at two weeks, 0.7 at a month, 1.0 at three, 1.2 at six,
  // 1.4 at a year, 2.0 at five years or more; 0 at day 0). Between two ages
  // the figure takes the parabola through three neighbouring ones, the
  // smooth reading of the table a straight line would undercut by up to
  // 0.02 (0.85 against 0.867 at day 60), never above 2.
  const double d = InferioresCotaFlecha(e).second;
  if (!(d > 0)) return std::nullopt;
  const GrupoBarrasFlecha& s0 = e.barras[0];
  const double lam =
      1.0 / (1.0 + 50.0 * s0.num * 3.14159265358979 * s0.diametro * s0.diametro / 4.0 /
                       (10.0 * e.b * d));
  const auto xi = [](double dia) {
    constexpr double kDias[] = {0, 14, 30, 90, 180, 365, 1825};
    constexpr double kXi[] = {0, 0.5, 0.7, 1.0, 1.2, 1.4, 2.0};
    if (!(dia > 0)) return 0.0;
    if (dia >= 1825) return 2.0;
    // The bracket's first point: 0 below two weeks and up to a month,
    // 2 (a month) up to six months, 4 (six months) beyond.
    const int k = dia <= 30 ? 0 : dia <= 180 ? 2 : 4;
    double v = 0.0;
    for (int i = k; i < k + 3; ++i) {
      double l = kXi[i];
      for (int j = k; j < k + 3; ++j)
        if (j != i) l *= (dia - kDias[j]) / (kDias[i] - kDias[j]);
      v += l;
    }
    return std::min(v, 2.0);
  };
  // psi1, psi2 of the use category, CTE DB SE table 4.2 (A, B, F: 0.5,
  // 0.3; C, D: 0.7, 0.6; E: 0.9, 0.8; G, a roof: 0, 0).
  constexpr double kPsi1[] = {0.5, 0.5, 0.7, 0.7, 0.9, 0.5, 0.0};
  constexpr double kPsi2[] = {0.3, 0.3, 0.6, 0.6, 0.8, 0.3, 0.0};
  const double psi1 = kPsi1[e.indice_cat], psi2 = kPsi2[e.indice_cat];
  const auto& c = e.carga_hist;
  const double x1 = xi(e.dia[1]), x2 = xi(e.dia[2]), x3 = xi(e.dia[3]);
  const double k3 = e.dia[2] >= e.dia[1] ? 1.0 : 0.0;
  // The active deflection: what follows the partitions, the self weight's
  // creep from their day, the partitions' whole, the other permanent
  // loads' creep (and their instant part when laid after the
  // partitions), the whole use load with its quasi-permanent part creeping.
  // The long-term one: all of it, (1 + 2 lambda) times the permanent loads
  // and psi1 of the use load.
  const double wG = activa ? lam * (2 - x1) * c[0] + (1 + lam * (2 - x1)) * c[1] +
                                 (k3 + lam * (2 - x2)) * c[2]
                           : (1 + 2 * lam) * (c[0] + c[1] + c[2]);
  const double wQ = activa ? (1 + psi2 * lam * (2 - x3)) * c[3] : (1 + 2 * lam) * psi1 * c[3];
  const double fck = 10.0 + 5.0 * ih;  // N/mm2
  const double E = 100.0 * 8500.0 * std::cbrt(fck + 8.0);  // t/m2
  // The span's effective inertia (EHE art. 50.2.2.2) from the typed bars,
  // read where it cracks least, so that the figure never stands stiffer
  // than the span is: the bottom bars at d, the continuous top ones
  // compressed at their own depth, n = Es/E with Es 200 000 N/mm2 written
  // here; Mcr at the deflection's flexural strength (EHE-08 max(1.6 - h,
  // 1) 0.30 fck^(2/3), EHE-98 0.37 fck^(2/3)); Ma at mid-span, the simple
  // law's peak less the ends' sure relief, with no floor under it; a
  // continuous support's own inertia taken as the gross one, the most it
  // can be. The gross inertia alone let a cracked span's window read its
  // lift several times too small and still stand below the figure.
  const double b = e.b / 100.0, h = e.h / 100.0;
  const double Ib = b * h * h * h / 12.0;
  const auto [A_inf, d_mm] = InferioresCotaFlecha(e);
  const double As = A_inf / 1e6, dv = d_mm / 1000.0;
  const double As2 =
      s0.num * 3.14159265358979 * s0.diametro * s0.diametro / 4.0 / 1e6;
  const double d2 = (15.0 + 5.0 * e.indice_recub +
                     std::max(e.cercos[0].diametro, e.cercos[2].diametro) + s0.diametro / 2.0) /
                    1000.0;
  const double n_mod = 200000.0 / (E / 100.0);
  const double nA = n_mod * (As + As2), nAd = n_mod * (As * dv + As2 * d2);
  const double x = (-nA + std::sqrt(nA * nA + 2.0 * b * nAd)) / b;
  const double Icr = b * x * x * x / 3.0 + n_mod * As * (dv - x) * (dv - x) +
                     n_mod * As2 * (x - d2) * (x - d2);
  const double fct = (e.ehe == 1998 ? 0.37 : std::max(1.6 - h, 1.0) * 0.30) *
                     std::cbrt(fck * fck) * 100.0;  // t/m2
  const double Mcr = fct * Ib / (h / 2.0);
  double M0 = 0.0;
  for (int j = 1; j < 1000; ++j) M0 = std::max(M0, simple(L * j / 1000.0));
  const double bI0 = vI ? raiz(tramos.front().q, e.vuelo_izq, 0.0) : e.mom_izq;
  const double bD0 = vD ? raiz(tramos.back().q, e.vuelo_der, 0.0) : e.mom_der;
  const double Ma = M0 - (bI0 + bD0) / 2.0;
  double Iec = Ib;
  if (Ma > Mcr && Icr > 0.0 && Icr < Ib) Iec = Icr + (Ib - Icr) * std::pow(Mcr / Ma, 3);
  const int continuos = (e.estado_izq == 1) + (e.estado_der == 1);
  const double Ie = continuos == 0 ? Iec : continuos == 1 ? 0.75 * Iec + 0.25 * Ib
                                                          : 0.5 * Iec + 0.5 * Ib;
  const double EI = E * Ie;
  // Pushed down: the permanent shares held by the cantilevers' line loads
  // and the typed moments, the use shares on the span with the
  // cantilevers bare; lifted: as above. The larger in size rules.
  const double bI = bI0, bD = bD0;
  const double buI = vI ? 0.0 : uI, buD = vD ? 0.0 : uD;
  double baja = 0.0, sube = 0.0;
  constexpr int kEstaciones = 100;
  for (int j = 1; j < kEstaciones; ++j) {
    const double x = L * j / kEstaciones;
    const auto extremos = [&](double mi, double md) {
      return flecha([&](double t) { return -mi * (1 - t / L) - md * t / L; }, x);
    };
    const double S = flecha(simple, x);
    baja = std::max(baja, (wG * (S + extremos(bI, bD)) + wQ * (S + extremos(buI, buD))) / (W * EI));
    sube = std::min(sube, (wG * (std::min(S, flecha(simple_sube, x)) + extremos(pI, pD)) +
                           wQ * extremos(uI, uD)) / (W * EI));
  }
  const double f = std::max(baja, -sube);
  if (!(f > 0.0)) return std::nullopt;
  return L / f;
}

std::optional<double> CantoMinimoFlechaCodigo(const EntradaSeccFlecha& e) {
  const int ih = e.indice_horm == 0 ? e.ti_hor_gral : e.indice_horm - 1;
  const int ia = e.indice_acero == 0 ? e.ti_ace_gral : e.indice_acero - 1;
  if (ih < 0 || ih > 8 || ia < 0 || ia > 1 || e.indice_recub < 0 || e.indice_recub > 8 ||
      !(e.luz > 0) || !(e.b > 0))
    return std::nullopt;
  const double fck = 10.0 + 5.0 * ih;     // HA-10 .. HA-50, N/mm2
  const double fyk = ia == 0 ? 400 : 500; // B 400 S, B 500 S, N/mm2
  const auto [A, d] = InferioresCotaFlecha(e);
  if (!(A > 0) || !(d > 0)) return std::nullopt;
  const double rho = A / (10.0 * e.b * d);
  const int continuos = (e.estado_izq == 1) + (e.estado_der == 1);
  double lambda;
  if (e.ehe == 1998) {
    // {rho >= 1.2 %, rho <= 0.4 %} by the continuous ends, B 400 S then B 500 S.
    static const double kTabla[2][3][2] = {{{18, 25}, {23, 32}, {25, 35}},
                                           {{14, 20}, {18, 24}, {20, 30}}};
    const double* t = kTabla[ia][continuos];
    lambda = rho >= 0.012 ? t[0] : rho <= 0.004 ? t[1] : t[0] + (0.012 - rho) / 0.008 * (t[1] - t[0]);
  } else {
    const double K = continuos == 0 ? 1.0 : continuos == 1 ? 1.3 : 1.5;
    const double s = std::sqrt(fck), rho0 = 0.001 * s;
    lambda = K * (11.0 + 1.5 * s * rho0 / rho +
                  (rho <= rho0 ? 3.2 * s * std::pow(rho0 / rho - 1.0, 1.5) : 0.0)) *
             500.0 / fyk;
  }
  return 100.0 * e.luz / lambda;
}

void FrmSeccFlecha::DeclaraAutocomprobacion(Autocomprobacion& a) const {
  a.Coeficientes({"TxtRes1", "TxtRes2"});
  // The least effective depth L / (L/d)lim below which the deflection is
  // to be computed (cm): a demand, larger as the span needs more depth.
  a.Demandas({"TxtRes3"});
  a.EdicionDistinta({"TxtRes3"}, "EHE-98 art. 50.2.2.1 (the table of L/d by the ratio and the "
                                 "steel) against EHE-08 art. 50.2.2.1 (L/d by the ratio's formula)");
  // The span's loads add to a span with no cantilever; a span its
  // cantilevers lift comes down towards level under more of them, and the
  // end stretch's load, on the cantilever too, relieves the span pushed
  // down: each as far as the span's sound line under the same shares.
  constexpr const char* kFiguraActiva = "sound L/f of the lifted span, active";
  constexpr const char* kFiguraLarga = "sound L/f of the lifted span, long-term";
  const auto figura = [](bool activa) {
    return FiguraDeUltimoCalculo<FrmSeccFlecha>(
        [activa](const EntradaSeccFlecha& e, const ResultadoSeccFlecha&) {
          return FiguraVanoLevantadoSeccFlecha(e, activa);
        });
  };
  a.Figura(kFiguraActiva, figura(true));
  a.Figura(kFiguraLarga, figura(false));
  const auto voladizo = CuandoDeUltimoCalculo<FrmSeccFlecha>(
      [](const EntradaSeccFlecha& e, const ResultadoSeccFlecha&) {
        return e.estado_izq == 2 || e.estado_der == 2;
      });
  constexpr const char* kCuandoVoladizo = "a cantilever at an end";
  for (const char* caja : {"TxtQ(1)", "TxtQ(0)", "TxtQ(2)", "TxtQ(3)", "TxtQ(4)"}) {
    auto& d = a.Accion(caja, Autocomprobacion::Efecto::Ambos,
                       "a span its cantilevers lift deflects less upwards under more downward "
                       "load, and the end stretch's load on a cantilever relieves the span "
                       "pushed down by its root",
                       {"TxtRes1", "TxtRes2"})
                  .CuandoPara("TxtRes1", kCuandoVoladizo, voladizo, kFiguraActiva)
                  .CuandoPara("TxtRes2", kCuandoVoladizo, voladizo, kFiguraLarga);
    // The span's point loads, their nature never asked, may be absent.
    if (std::string(caja) == "TxtQ(0)" || std::string(caja) == "TxtQ(4)") d.PuedeFaltar();
  }
  // A cantilever's tip load may be absent: it relieves the span pushed down
  // by nothing, and lifts it where it stands, so a heavier one never lowers
  // the span's deflection.
  // The tip loads, their nature never asked, may be absent.
  for (const char* caja : {"TxtQ(5)", "TxtQ(6)"}) a.Accion(caja).PuedeFaltar();
  DeclaraMomentosDados<FrmSeccFlecha>(
      a,
      {{"TxtRes1", "its relief or the stiffer span lowers a downward active deflection"},
       {"TxtRes2", "its relief or the stiffer span lowers a downward long-term deflection"}},
      [](const EntradaSeccFlecha& e, const ResultadoSeccFlecha& r, bool izq) {
        return SubenConMomentoDadoSeccFlecha(e, r, izq);
      });
  // The stages split the typed load (SubenConCargaEtapaSeccFlecha): more of
  // one lowers a deflection whose weighted mean stands above its own factor.
  // Beside a cantilever a permanent stage also makes more of the root's
  // relief sure (the span's cracking moment is lowered by the root's
  // permanent share), so a cracked span stiffens: as far as the sound line
  // under the same stages rises, no further.
  for (int etapa = 1; etapa <= 3; ++etapa) {
    const auto baja = [etapa](const char* coeficiente) {
      return CuandoDeUltimoCalculo<FrmSeccFlecha>(
          [etapa, coeficiente](const EntradaSeccFlecha& e, const ResultadoSeccFlecha& r) {
            const auto v = SubenConCargaEtapaSeccFlecha(e, r, etapa);
            return std::find(v.begin(), v.end(), coeficiente) != v.end();
          });
    };
    a.Accion("TextCarga(" + std::to_string(etapa) + ")", Autocomprobacion::Efecto::Ambos,
             "the stages split the typed load: more of one stage weighs its own factor in the "
             "deflections' mean, less creeping at a later age",
             {"TxtRes1", "TxtRes2"})
        .CuandoPara("TxtRes1", "the stage's active factor below the active deflection's mean",
                    baja("TxtRes1"))
        .CuandoPara("TxtRes2", "the stage's long-term factor below the long-term mean",
                    baja("TxtRes2"))
        .CuandoPara("TxtRes1", kCuandoVoladizo, voladizo, kFiguraActiva)
        .CuandoPara("TxtRes2", kCuandoVoladizo, voladizo, kFiguraLarga);
  }
  a.Resistencia("TextDviga(1)", 1);
  a.EdicionDistinta({"TxtRes1", "TxtRes2"}, "EHE-98 art. 50.2.2 against EHE-08 art. 50.2.2 (the modulus and the creep)");
  // The least depth shown is never below the clause's: a thinner span
  // would pass without its deflection computed.
  a.Cota("least depth not below the code's L/d limit",
         CotaDeUltimoCalculo<FrmSeccFlecha>(
             [](const EntradaSeccFlecha& e,
                const ResultadoSeccFlecha& r) -> std::optional<std::string> {
               const auto codigo = CantoMinimoFlechaCodigo(e);
               if (!codigo) return std::nullopt;
               if (!(r.esbeltez_lim > 0))
                 return "limit L/d " + FormatoLibre(r.esbeltez_lim) + " is no positive figure";
               const double ventana = 100.0 * r.L / r.esbeltez_lim;
               if (ventana >= *codigo * 0.995) return std::nullopt;
               return "least depth " + FormatoLibre(ventana) + " cm below L/(L/d)lim = " +
                      FormatoLibre(*codigo) + " cm";
             }));
}

}  // namespace zv
