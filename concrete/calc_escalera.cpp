#include "concrete/calc_escalera.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "core/app_error.h"
#include "core/ehe_cortante.h"
#include "core/ehe_interaccion.h"
#include "core/materiales.h"
#include "core/numeros.h"
#include "core/validacion.h"

namespace zv {

namespace {

// Concrete weighs 2.5 t/m3, taken over the slab thickness only.
constexpr double kEscPesoHormigon = 2.5;
// A comfortable riser (m): with none typed, a flight has as many risers of
// about this height as its rise holds.
constexpr double kEscContrahuella = 0.175;

// The steps of a flight bar (row 0 of a stair, never the ramp); none for
// a landing or a level bar.
PeldanosEscalera EscPeldanos(const EntradaEscalera& e, const ModeloMatricial& m, int k) {
  if (e.tipo == TipoEscalera::Rampa || static_cast<int>(m.barras[k][2]) != 1) return {};
  const auto& ni = m.nudos[static_cast<int>(m.barras[k][0]) - 1];
  const auto& nj = m.nudos[static_cast<int>(m.barras[k][1]) - 1];
  return PeldanosTramo(static_cast<double>(nj[1]) - ni[1]);
}

// The tie of the two-flight stair: reinforcing bars, with a nominal width
// and inertia that only keep the rotation of its top node stiff. The model
// is in kp/cm2, a tenth of the t/m2.
constexpr float kEscModuloAcero = static_cast<float>(kModuloArmaduras / 10.0);
constexpr float kEscPi = 3.14159265f;

struct EscNudos {
  std::vector<std::array<float, 2>> xy;
  std::vector<std::array<int, 3>> barras;  // node i, node j, section row (-1 the tie)
};

EscNudos EscGeometria(const EntradaEscalera& e) {
  const auto& c = e.cotas;
  EscNudos g;
  switch (e.tipo) {
    case TipoEscalera::UnTramo: {
      const double H = c[3];
      g.xy = {{0, CSng(H)}, {CSng(c[0]), CSng(H)}, {CSng(c[0] + c[1]), 0},
              {CSng(c[0] + c[1] + c[2]), 0}};
      g.barras = {{1, 2, 1}, {2, 3, 0}, {3, 4, 2}};
      break;
    }
    case TipoEscalera::DosTramos: {
      // A top landing of no length still needs a bar: 0.1 m.
      const double c1 = c[0] == 0 ? 0.1 : c[0];
      const double S = c[3], H = c[4];
      const double x4 = c1 + c[1] + c[2];
      g.xy = {{0, CSng(S + H)}, {CSng(c1), CSng(S + H)}, {CSng(c1 + c[1]), CSng(H)},
              {CSng(x4), CSng(H)}, {CSng(c1), 0},       {0, 0},
              {CSng(x4), CSng(S + H)}};
      g.barras = {{1, 2, 1}, {2, 3, 0}, {3, 4, 2}, {3, 5, 0}, {5, 6, 1}, {4, 7, -1}};
      break;
    }
    case TipoEscalera::Rampa:
      g.xy = {{0, CSng(c[1])}, {CSng(c[0]), 0}};
      g.barras = {{1, 2, 0}};
      break;
    case TipoEscalera::TramoDescanso: {
      const double H = c[3], S = c[4];
      g.xy = {{0, CSng(S + H)}, {CSng(c[0]), CSng(H)}, {CSng(c[0] + c[1]), CSng(H)},
              {CSng(c[0] + c[1] + c[2]), 0}};
      g.barras = {{1, 2, 0}, {2, 3, 1}, {3, 4, 0}};
      break;
    }
  }
  return g;
}

// Restraint codes of an end. "Apoyado" is a bearing on a wall ledge or a
// beam seat: it holds the end up but gives no thrust, so it fixes the
// vertical displacement only, unless `horizontal` (the frame must stand);
// "Empotrado" fixes all three. "Continuidad" is a slab going on into a floor
// whose stiffness the window does not know: it holds the end in place and
// turns anywhere between a clamp and a pin, so the frame is solved with it
// fixed and again free to turn (code 3, held in place), and every section
// keeps the worse.
void EscApoyo(ModeloMatricial& m, int nudo, int opcion, bool horizontal) {
  auto& r = m.coacciones[nudo - 1];
  r[1] = 0;
  if (opcion != 0 || horizontal) r[0] = 0;
  if (opcion == 1 || opcion == 2) r[2] = 0;
}

// The two ends of a one-line layout: with both "Apoyado", the lower one
// (the later one at equal height) also holds the horizontal displacement,
// or the frame would slide.
void EscApoyosExtremos(ModeloMatricial& m, int n1, int n2, int a1, int a2) {
  const bool ambos = a1 == 0 && a2 == 0;
  const bool inferior2 = m.nudos[n2 - 1][1] <= m.nudos[n1 - 1][1];
  EscApoyo(m, n1, a1, ambos && !inferior2);
  EscApoyo(m, n2, a2, ambos && inferior2);
}

// The node of support group g (the window's order), 0 for none.
int EscNudoApoyo(const EntradaEscalera& e, int g) {
  switch (e.tipo) {
    case TipoEscalera::UnTramo:
    case TipoEscalera::TramoDescanso: return g == 0 ? 1 : g == 1 ? 4 : 0;
    case TipoEscalera::Rampa: return g == 0 ? 1 : g == 1 ? 2 : 0;
    case TipoEscalera::DosTramos:
      if (g < 2) return g == 0 ? 1 : 6;
      if (e.apoyos[2] == kApoyoLibre) return 0;
      return e.apoyos[2] == kApoyoColgado ? 7 : 4;
  }
  return 0;
}

// The bending strength of a slab section with the bar's axial force there
// (EHE art. 42.1, strain compatibility): T the bars of the face the moment
// stretches, C those of the other face (As fyd over the width, t), each at
// its own axis depth rT, rC below its face (m), N the axial force (t,
// compression positive). Tension lowers it, compression raises it until
// the concrete nears crushing; none when the axial force alone breaks the
// section. Bars that cross (h < 2 r) lie where they are.
std::optional<double> MuEscalera(double b, double h, const EntradaEscalera& e, double T, double rT,
                                 double C, double rC, double N) {
  SeccionInteraccion s;
  s.forma = FormaInteraccion::Rectangulo;
  s.ancho = b;
  s.canto = h;
  s.fcd = e.Fcd;
  s.alfa = e.coef_fcd;
  s.fyd = e.Fyd;
  s.barras = {{-(h / 2.0 - rT), T}, {h / 2.0 - rC, C}};
  return MomentoUltimoConAxil(s, N);
}

}  // namespace

double RecubEjeEscalera(const EntradaEscalera& e, int j) {
  return e.recub + std::max(0.0, e.barras[static_cast<size_t>(j)].d / 2000.0 - kEscRadioMinimo);
}

TamanoEscalera TamanoDe(TipoEscalera t) {
  switch (t) {
    case TipoEscalera::UnTramo: return {4, 3, 3, 5};
    case TipoEscalera::DosTramos: return {7, 6, 4, 10};
    case TipoEscalera::Rampa: return {2, 1, 3, 2};
    case TipoEscalera::TramoDescanso: return {4, 3, 3, 5};
  }
  throw AppError(err::Subscript, {}, kFuenteEscalera);
}

PeldanosEscalera PeldanosTramo(double H) {
  PeldanosEscalera p;
  p.n = static_cast<int>(std::floor(std::fabs(H) / kEscContrahuella + 0.5));
  if (p.n < 1 && std::fabs(H) > 0) p.n = 1;
  if (p.n > 0) p.contrahuella = std::fabs(H) / p.n;
  return p;
}

double ModuloEscalera(double Fck) { return 8500.0 * std::cbrt(Fck / 100.0) * 100.0; }

ModeloMatricial ModeloEscalera(const EntradaEscalera& e, int sin_uso,
                               std::array<ModeloContinuidad, 2> mc) {
  const TamanoEscalera t = TamanoDe(e.tipo);
  const EscNudos g = EscGeometria(e);
  ModeloMatricial m;
  m.materiales.assign(t.NMateriales, {0, 0, 0, 0, 0});
  m.nudos = g.xy;
  m.coacciones.assign(t.NNudos, {kMatricialLibre, kMatricialLibre, kMatricialLibre});
  m.cargas_nudos.assign(t.NNudos, {0, 0, 0});
  m.cargas_barras.assign(t.NBarras, {0, 0, 0, 0, 0, 0, 0});
  for (const auto& b : g.barras)
    m.barras.push_back({static_cast<float>(b[0]), static_cast<float>(b[1]),
                        static_cast<float>(b[2] < 0 ? 4 : b[2] + 1)});

  // Materials: every one the concrete modulus (kp/cm2), then rows 0..2.
  const float E = CSng(ModuloEscalera(e.Fck) / 10.0);
  for (auto& mat : m.materiales) mat[1] = E;
  for (int r = 0; r < 3; ++r) {
    const double b = e.ancho[r] * 100, h = e.canto[r] * 100;
    auto& mat = m.materiales[r];
    mat[0] = 1;
    mat[2] = CSng(b);
    mat[3] = CSng(b * h);
    mat[4] = CSng(b * h * h * h / 12.0);
  }

  // A "Continuidad" end free to turn is held in place (code 3 here), or
  // stands as a bearing.
  std::array<int, 3> a = e.apoyos;
  for (int g : {0, 1}) {
    if (a[g] == 1 && mc[g] == ModeloContinuidad::Libre) a[g] = 3;
    if (a[g] == 1 && mc[g] == ModeloContinuidad::Apoyada) a[g] = 0;
  }
  switch (e.tipo) {
    case TipoEscalera::UnTramo:
    case TipoEscalera::TramoDescanso:
      EscApoyosExtremos(m, 1, 4, a[0], a[1]);
      break;
    case TipoEscalera::Rampa:
      EscApoyosExtremos(m, 1, 2, a[0], a[1]);
      break;
    case TipoEscalera::DosTramos: {
      // Both ends lie on one vertical line: two "Apoyado" ends that held
      // only the vertical would let the stair turn about either of them,
      // so both hold the horizontal too (the listing names the forces).
      // A "Continuidad" end free to turn counts as a bearing here: beside
      // an "Apoyado" one on the same vertical it would leave the stair
      // turning about it.
      const auto gira = [](int o) { return o == 0 || o == 3; };
      const bool ambos = gira(a[0]) && gira(a[1]);
      EscApoyo(m, 1, a[0], ambos);
      EscApoyo(m, 6, a[1], ambos);
      auto& mat = m.materiales[3];
      const double n = e.barras[10].n, d = e.barras[10].d;
      mat[0] = 3;
      mat[1] = kEscModuloAcero;
      mat[2] = 10;
      mat[3] = CSng(kEscPi * n * (d / 20.0) * (d / 20.0));
      mat[4] = 10;
      // The top of the tie is held in x and y; its rotation only while a
      // bar reaches it, so that no stiffless freedom reaches the solver.
      auto& n7 = m.coacciones[6];
      n7[0] = 0;
      n7[1] = 0;
      if (a[2] == kApoyoLibre) {
        m.barras[5][2] = 0;
        n7[2] = 0;
      } else if (a[2] == 1) {
        EscApoyo(m, 4, 0, false);
      }
      break;
    }
  }

  // Factored load of each slab bar per metre of its sloping length: self
  // weight over the thickness, finishes and live load, times the width.
  for (int k = 0; k < std::min(t.NBarras, 5); ++k) {
    const auto& mat = m.materiales[static_cast<int>(m.barras[k][2]) - 1];
    const double b = mat[2] / 100.0;
    const double h = Divide(mat[3], mat[2], kFuenteEscalera) / 100.0;
    const auto& ni = m.nudos[static_cast<int>(m.barras[k][0]) - 1];
    const auto& nj = m.nudos[static_cast<int>(m.barras[k][1]) - 1];
    const double L = std::hypot(static_cast<double>(nj[0]) - ni[0], static_cast<double>(nj[1]) - ni[1]);
    double w = (h * kEscPesoHormigon + e.carga_perm) * e.gammaG;
    if (k != sin_uso) w += e.gammaQ * e.carga_var;
    // The concrete steps of a flight: a triangle of half the riser over
    // every tread, 2.5 t / 2 t/m2 in plan, cos(alpha) per metre of the
    // sloping bar; a permanent load.
    const PeldanosEscalera p = EscPeldanos(e, m, k);
    if (p.n > 0 && L > 0) {
      const double cos_alfa = std::fabs(static_cast<double>(nj[0]) - ni[0]) / L;
      w += kEscPesoHormigon * p.contrahuella / 2.0 * cos_alfa * e.gammaG;
    }
    m.cargas_barras[k][0] = CSng(w * b);
    m.cargas_barras[k][1] = CSng(L);
  }
  return m;
}

namespace {

// One slab bar's checked sections under one arrangement of the use load:
// its forces and strengths, each bending section's coefficient and the
// bar group it reads, each end's shear coefficient (1000 without demand).
struct EscSecciones {
  ResultadoEscalera::Barra B;
  std::array<double, 3> coef_m{1000, 1000, 1000};  // start, end, largest sagging
  std::array<int, 3> picker{};
  std::array<double, 2> coef_v{1000, 1000};  // start, end
};

EscSecciones EscEvaluaBarra(const EntradaEscalera& e, const ModeloMatricial& modelo,
                            const ResultadosMatricial& frame, int k) {
  const bool rampa = e.tipo == TipoEscalera::Rampa;
  const auto fuerza = [&e](int j) { return AreaBarras(e.barras[j].n, e.barras[j].d, e.Fyd); };
  EscSecciones S;
  ResultadoEscalera::Barra& B = S.B;
  B.fuerza_sup = fuerza(2 * k - 2);
  B.fuerza_inf = fuerza(2 * k - 1);
  const auto& es = frame.esfuerzos[k - 1];
  B.Vini = Redondea(es[0][1], 2);
  B.Vfin = Redondea(es[10][1], 2);
  B.Mini = Redondea(es[0][2], 2);
  B.Mfin = Redondea(es[10][2], 2);
  // The frame carries the stair partly as a truss: every section checked
  // with the bar's own axial force there (tension positive).
  B.Nini = Redondea(es[0][0], 2);
  B.Nfin = Redondea(es[10][0], 2);
  int imax = 0;
  for (int i = 1; i < kMatricialSecciones; ++i)
    if (es[i][2] > es[imax][2]) imax = i;
  double Mmax = es[imax][2], NMmax = es[imax][0];
  // The bar carries one uniform load: its moment law is the parabola
  // through its ends and its middle, whose largest value lies where the
  // shear vanishes, between the tenths the frame reports; the axial
  // force runs linearly along the bar.
  const double m0 = es[0][2], m5 = es[5][2], m10 = es[10][2];
  const double curva = 4.0 * (m5 - (m0 + m10) / 2.0);
  if (curva > 0.0) {
    const double s = 0.5 + (m10 - m0) / (2.0 * curva);
    const double Ms = m0 + (m10 - m0) * s + curva * s * (1.0 - s);
    if (s > 0.0 && s < 1.0 && Ms > Mmax) {
      Mmax = Ms;
      NMmax = es[0][0] + (static_cast<double>(es[10][0]) - es[0][0]) * s;
    }
  }
  B.Mmax = Redondea(Mmax, 2);
  B.NMmax = Redondea(NMmax, 2);
  const PeldanosEscalera p = EscPeldanos(e, modelo, k - 1);
  B.peldanos = p.n;
  B.contrahuella = p.contrahuella;

  const auto& mat = modelo.materiales[static_cast<int>(modelo.barras[k - 1][2]) - 1];
  B.b = mat[2] / 100.0;
  B.h = Divide(mat[3], mat[2], kFuenteEscalera) / 100.0;

  // Bending at the start, the end and the largest sagging moment: a
  // sagging moment against the bottom bars, a hogging one against the
  // top bars (the ramp's end against its own top bars at the lower end),
  // each with its axial force; an axial force the section cannot take
  // fails it whatever the moment.
  const double momentos[3] = {B.Mini, B.Mfin, B.Mmax};
  const double axiles[3] = {B.Nini, B.Nfin, B.NMmax};
  // The picker of the top bars at section c (0 start, 1 end, 2 the
  // largest sagging): the bar's own, but at the ramp's lower end its top
  // bars there. A hogging section's bending and shear both read them.
  const auto picker_superior = [&](int c) { return rampa && c == 1 ? 2 : 2 * k - 2; };
  for (int c = 0; c < 3; ++c) {
    const double M = momentos[c];
    double coef = 1000;
    const int j = M > 0 ? 2 * k - 1 : picker_superior(c);
    std::optional<double> Mu;
    if (M > 0)
      Mu = MuEscalera(B.b, B.h, e, B.b * B.fuerza_inf, RecubEjeEscalera(e, j), B.b * B.fuerza_sup,
                      RecubEjeEscalera(e, 2 * k - 2), -axiles[c]);
    else
      Mu = MuEscalera(B.b, B.h, e, B.b * fuerza(j), RecubEjeEscalera(e, j), B.b * B.fuerza_inf,
                      RecubEjeEscalera(e, 2 * k - 1), -axiles[c]);
    if (!Mu)
      coef = 0;
    else if (M != 0)
      coef = *Mu / std::fabs(M);
    S.coef_m[c] = coef;
    S.picker[c] = j;
  }

  // Web crushing and the shear strength of a slab without shear
  // reinforcement (EHE art. 44.2.3.1 and 44.2.3.2.1: a stair has no
  // stirrups, so the concrete alone carries the shear, EHE-08 no less than
  // its floor), with the ratio per metre of width of the bars in tension at
  // each end, the ones its bending is checked against. An end with no bars
  // in tension is no reinforced section: it keeps no shear strength rather
  // than EHE-08's floor, which presumes the tension bars.
  // Each end shears at the depth of its own bars in tension; the web's
  // crushing at the least depth any of the bar's sets gives.
  const auto canto_util = [&](int j) { return B.h - RecubEjeEscalera(e, j); };
  B.d = std::min(canto_util(2 * k - 2), canto_util(2 * k - 1));
  if (rampa) B.d = std::min(B.d, canto_util(2));
  if (!(B.d > 0)) throw AppError(err::InvalidProperty, {}, kFuenteEscalera);
  B.Vu1 = CortanteAgotamientoAlma(e.Fcd, B.b, B.d);
  const auto traccion = [&](int c, double M) { return M < 0 ? picker_superior(c) : 2 * k - 1; };
  const auto Vcu_extremo = [&](int j) {
    const double rho = Divide(fuerza(j), e.Fyd, kFuenteEscalera) / canto_util(j);
    if (!(rho > 0)) return 0.0;
    return Finite(CortanteSinCercos(B.b, canto_util(j), e.Fck, rho, e.ehe), kFuenteEscalera);
  };
  const int j_ini = traccion(0, B.Mini), j_fin = traccion(1, B.Mfin);
  const double Vcu_ini = Vcu_extremo(j_ini), Vcu_fin = Vcu_extremo(j_fin);
  B.Vcu = std::min(Vcu_ini, Vcu_fin);
  // The axial force at each end adds 0.15 sigma'cd b d, sigma'cd = N/(b h)
  // with its sign: a flight in tension has less shear strength.
  const auto Vcu_con_axil = [&](double Vcu, double N, int j) {
    return std::max(0.0, Vcu + CortanteAxil(-N / (B.b * B.h), e.Fcd, B.b, canto_util(j)));
  };
  B.Vcu_ini = Vcu_con_axil(Vcu_ini, B.Nini, j_ini);
  B.Vcu_fin = Vcu_con_axil(Vcu_fin, B.Nfin, j_fin);
  if (B.Vini != 0) S.coef_v[0] = std::fabs(B.Vcu_ini / B.Vini);
  if (B.Vfin != 0) S.coef_v[1] = std::fabs(B.Vcu_fin / B.Vfin);
  return S;
}

}  // namespace

ResultadoEscalera Calc_Esc_hormigon(const EntradaEscalera& e) {
  ResultadoEscalera r;
  const TamanoEscalera t = TamanoDe(e.tipo);
  r.NBarras = t.NBarras;
  r.NCoefs = t.NCoefs;
  r.ModuloEsc = CSng(ModuloEscalera(e.Fck));
  r.modelo = ModeloEscalera(e);
  r.salida = CalculaMatricial(r.modelo, r.frame);
  if (r.salida != SalidaMatricial::Resuelto) return r;

  const bool rampa = e.tipo == TipoEscalera::Rampa;
  const auto fuerza = [&e](int j) { return AreaBarras(e.barras[j].n, e.barras[j].d, e.Fyd); };
  r.CoefSeg.fill(1000);
  if (rampa) r.fuerza_sup_final_rampa = fuerza(2);
  const int n = std::min(t.NBarras, 5);

  // The use load where it is unfavourable and nowhere else (CTE DB SE
  // 4.2.2, EHE art. 13). The one-flight layouts and the ramp on two
  // bearings are statically determinate and every load sags every section:
  // there the whole use load gives every bending section its worst. Any
  // fixed or "Continuidad" end, and the two-flight layout always (its
  // ends on one vertical stand on a couple, a hanger or a bearing under
  // the landing), is not: a flight or landing carrying the use load
  // relieves another bar's section. And even a determinate line sheds
  // shear at a bar's end when the bar before it carries more: the nearer
  // support takes part of that load back. So the frame is solved again with
  // the use load off each slab bar in turn, and every section keeps its
  // worst arrangement. The permanent load stays at gammaG everywhere: the
  // window has no favourable factor for it. A single-bar ramp has no other
  // member to unload: its own use load off only scales every force down.
  struct Disposicion {
    ModeloMatricial modelo;
    ResultadosMatricial frame;
  };
  // A "Continuidad" end is neither a clamp nor a pin: every arrangement is
  // solved with it fixed and again free to turn, so that the sagging comes
  // from the freer frame, the hogging from the stiffer one and each shear
  // from whichever gives more. Free to turn, whether the floor beyond holds
  // the end's thrust is not known either: held in place, a thrust beside a
  // fixed far end relieves the sagging that a bearing's stair carries (the
  // one-flight stair's top landing 31.2 held, 1.42 as a bearing), so it is
  // solved a third time as a bearing would stand.
  std::vector<Disposicion> disp{{r.modelo, r.frame}};
  r.continuidad_acotada = e.apoyos[0] == 1 || e.apoyos[1] == 1;
  // Each "Continuidad" end on its own: an end's hogging is largest with it
  // fixed and the far one free to turn.
  constexpr ModeloContinuidad kModelos[3] = {ModeloContinuidad::Fija, ModeloContinuidad::Libre,
                                             ModeloContinuidad::Apoyada};
  for (int par = 0; par < 9; ++par) {
    const std::array<ModeloContinuidad, 2> mc{kModelos[par % 3], kModelos[par / 3]};
    if ((mc[0] != ModeloContinuidad::Fija && e.apoyos[0] != 1) ||
        (mc[1] != ModeloContinuidad::Fija && e.apoyos[1] != 1))
      continue;
    const bool fija = par == 0;
    for (int s = fija ? 0 : -1; s < n && (s < 0 || e.carga_var != 0); ++s) {
      Disposicion d{ModeloEscalera(e, s, mc), {}};
      const SalidaMatricial salida = CalculaMatricial(d.modelo, d.frame);
      if (salida != SalidaMatricial::Resuelto) {
        r.salida = salida;
        return r;
      }
      disp.push_back(std::move(d));
    }
  }

  for (int k = 1; k <= n; ++k) {
    EscSecciones peor = EscEvaluaBarra(e, disp[0].modelo, disp[0].frame, k);
    ResultadoEscalera::Barra& B = peor.B;
    double V_ini = std::fabs(B.Vini), V_fin = std::fabs(B.Vfin);
    double Vcu = B.Vcu;
    for (int c = 0; c < 3; ++c)
      r.CoefSeg[peor.picker[c]] = std::min(r.CoefSeg[peor.picker[c]], peor.coef_m[c]);
    // Each section shows the forces of the arrangement that governs it,
    // the one its coefficient comes from (the whole load where none is worse).
    for (size_t a = 1; a < disp.size(); ++a) {
      const EscSecciones S = EscEvaluaBarra(e, disp[a].modelo, disp[a].frame, k);
      for (int c = 0; c < 3; ++c) {
        r.CoefSeg[S.picker[c]] = std::min(r.CoefSeg[S.picker[c]], S.coef_m[c]);
        if (!(S.coef_m[c] < peor.coef_m[c])) continue;
        peor.coef_m[c] = S.coef_m[c];
        if (c == 0) B.Mini = S.B.Mini, B.Nini = S.B.Nini;
        if (c == 1) B.Mfin = S.B.Mfin, B.Nfin = S.B.Nfin;
        if (c == 2) B.Mmax = S.B.Mmax, B.NMmax = S.B.NMmax;
      }
      if (S.coef_v[0] < peor.coef_v[0]) {
        peor.coef_v[0] = S.coef_v[0];
        B.Vini = S.B.Vini;
        B.Vcu_ini = S.B.Vcu_ini;
      }
      if (S.coef_v[1] < peor.coef_v[1]) {
        peor.coef_v[1] = S.coef_v[1];
        B.Vfin = S.B.Vfin;
        B.Vcu_fin = S.B.Vcu_fin;
      }
      // Web crushing under the largest shear at each end, whatever arrangement.
      V_ini = std::max(V_ini, std::fabs(S.B.Vini));
      V_fin = std::max(V_fin, std::fabs(S.B.Vfin));
      Vcu = std::min(Vcu, S.B.Vcu);
    }
    B.Vcu = Vcu;
    B.coef_flector = std::min(r.CoefSeg[2 * k - 2], r.CoefSeg[2 * k - 1]);
    // The ramp's top bars at its lower end are one of its bar groups too.
    if (rampa) B.coef_flector = std::min(B.coef_flector, r.CoefSeg[2]);
    r.CoefMinFlector = std::min(r.CoefMinFlector, B.coef_flector);
    if (V_ini > B.Vu1) r.avisos.push_back(455);
    if (V_fin > B.Vu1) r.avisos.push_back(456);
    B.coef_cortante = std::min({B.coef_cortante, peor.coef_v[0], peor.coef_v[1]});
    r.CoefMinCortante = std::min(r.CoefMinCortante, B.coef_cortante);
    r.Vu1 = B.Vu1;
    r.barras.push_back(B);
  }

  // The hanger: the tie's tension against its bars, the largest over the
  // arrangements (a compressed or absent tie leaves a large coefficient).
  if (e.tipo == TipoEscalera::DosTramos) {
    r.N_cuelgue = r.frame.esfuerzos[5][0][0];
    for (const Disposicion& d : disp)
      r.N_cuelgue = std::max(r.N_cuelgue, static_cast<double>(d.frame.esfuerzos[5][0][0]));
    const double N = r.N_cuelgue > 0 ? r.N_cuelgue : 0.001;
    r.CoefSeg[10] = fuerza(10) / N;
  }

  // Each end's reactions, in the window's order of the supports: what
  // the wall, beam or slab at that end must give (H positive towards +x,
  // V upwards). A free landing has none.
  for (int g = 0; g < 3; ++g) {
    const int nudo = EscNudoApoyo(e, g);
    if (nudo == 0) continue;
    const auto& d = r.frame.desequilibradas[nudo - 1];
    // A free direction gives no force: its residue is only rounding. To
    // hundredths, as the sections' forces.
    const auto& c = r.modelo.coacciones[nudo - 1];
    const double H = c[0] == 0 ? Redondea(-static_cast<double>(d[0]), 2) : 0.0;
    r.reacciones.push_back({g, H, Redondea(-static_cast<double>(d[1]), 2)});
  }

  if (r.CoefMinFlector < 1) r.avisos.push_back(24);
  if (r.CoefMinCortante < 1) r.avisos.push_back(25);
  // A hanger that fails is reported, not only coloured.
  if (e.tipo == TipoEscalera::DosTramos && e.apoyos[2] == kApoyoColgado && r.CoefSeg[10] < 1)
    r.avisos.push_back(1849);
  // Both ends on one vertical line, both holding the horizontal, and
  // nothing under the landing: the stair stands by a horizontal couple
  // between its ends (one "Apoyado" end beside a fixed one slides and
  // leaves the fixed end to stand it alone).
  if (e.tipo == TipoEscalera::DosTramos && e.apoyos[2] == kApoyoLibre &&
      (e.apoyos[0] == 0) == (e.apoyos[1] == 0))
    r.avisos.push_back(1875);
  return r;
}

bool FlexionRigeFueraDeFila(const ResultadoEscalera& r, int fila) {
  if (!(r.CoefMinFlector < 1000)) return false;
  bool alguna = false;
  for (size_t k = 0; k < r.barras.size() && k < r.modelo.barras.size(); ++k) {
    if (r.barras[k].coef_flector > r.CoefMinFlector * (1 + 1e-9)) continue;
    if (static_cast<int>(r.modelo.barras[k][2]) - 1 == fila) return false;
    alguna = true;
  }
  return alguna;
}

namespace {

// Whether the governing bending section is the top face of a bar of row
// `fila` in a one-line stair, hogged only at ends whose support holds the
// rotation ("Continuidad" or "Empotrado"). Such an end's moment is the
// frame's compatibility moment, shared by stiffness: a thinner row sheds
// part of it to the stiffer rows beside it.
bool RigeEmpotramientoDeFila(const EntradaEscalera& e, const ResultadoEscalera& r, int fila) {
  if (e.tipo != TipoEscalera::UnTramo && e.tipo != TipoEscalera::TramoDescanso) return false;
  if (!(r.CoefMinFlector < 1000)) return false;
  for (size_t k = 0; k < r.barras.size() && k < r.modelo.barras.size(); ++k) {
    if (static_cast<int>(r.modelo.barras[k][2]) - 1 != fila) continue;
    if (r.CoefSeg[2 * k] > r.CoefMinFlector * (1 + 1e-9)) continue;
    const ResultadoEscalera::Barra& b = r.barras[k];
    bool hogada = false, en_empotramiento = true;
    for (const auto& [M, nudo] : {std::pair{b.Mini, r.modelo.barras[k][0]},
                                  std::pair{b.Mfin, r.modelo.barras[k][1]}}) {
      if (!(M < 0)) continue;
      hogada = true;
      bool fija = false;
      for (int g : {0, 1})
        if (EscNudoApoyo(e, g) == static_cast<int>(nudo) && (e.apoyos[g] == 1 || e.apoyos[g] == 2))
          fija = true;
      en_empotramiento = en_empotramiento && fija;
    }
    if (hogada && en_empotramiento) return true;
  }
  return false;
}

}  // namespace

bool FilaMasFinaPuedeAliviarFlexion(const EntradaEscalera& e, const ResultadoEscalera& r,
                                    int fila) {
  if (FlexionRigeFueraDeFila(r, fila) || RigeEmpotramientoDeFila(e, r, fila)) return true;
  return e.tipo == TipoEscalera::DosTramos && e.apoyos[2] != kApoyoLibre &&
         r.CoefMinFlector < 1000;
}

std::optional<std::string> CotaContinuidadEscalera(const EntradaEscalera& e,
                                                   const ResultadoEscalera& r) {
  if (r.salida != SalidaMatricial::Resuelto) return std::nullopt;
  for (int extremo : {0, 1}) {
    if (e.apoyos[static_cast<size_t>(extremo)] != 1) continue;
    EntradaEscalera apoyada = e;
    apoyada.apoyos[static_cast<size_t>(extremo)] = 0;
    const ResultadoEscalera a = Calc_Esc_hormigon(apoyada);
    if (a.salida != SalidaMatricial::Resuelto) continue;
    for (size_t j = 1; j < r.CoefSeg.size() && j < a.CoefSeg.size(); j += 2)
      if (r.CoefSeg[j] > a.CoefSeg[j] * (1 + 1e-9))
        return std::string(extremo == 0 ? "first" : "second") +
               " end \"Continuidad\": bottom bars " + std::to_string(j) + " coefficient " +
               FormatoDec2Punto(r.CoefSeg[j]) + " above the same stair \"Apoyado\" there, " +
               FormatoDec2Punto(a.CoefSeg[j]);
  }
  return std::nullopt;
}

}  // namespace zv
