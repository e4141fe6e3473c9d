#include "concrete/calc_punzonamiento.h"

#include <algorithm>
#include <cmath>

#include "core/app_error.h"
#include "core/ehe_cortante.h"
#include "core/validacion.h"
#include "core/vano_isostatico.h"

namespace zv::punz {

namespace {

const char* const kFuentePunz = "Forj_ret_Punz";
constexpr double kPunzPi = 3.14159265358979;
// Largest magnitude a number may have: far beyond any building.
constexpr double kPunzMaximo = 1e6;
// Transverse steel works at no more than 400 N/mm2 (EHE art. 44.2.3.2.2
// and 46.5), in t/m2.
constexpr double kPunzFyAlfaMax = 40000;

std::optional<Aviso> PunzRefusa(int msg, int casilla = kPunzNinguna, int extra = -1) {
  Aviso a{msg, {static_cast<double>(casilla)}};
  if (extra >= 0) a.valores.push_back(extra);
  return a;
}

double PunzFinito(double v) {
  if (!std::isfinite(v)) throw AppError(err::Overflow, {}, kFuentePunz);
  return v;
}

double PunzDiv(double n, double d) { return PunzFinito(Divide(n, d, kFuentePunz)); }

}  // namespace

std::optional<Aviso> ValidaPunzonamiento(const EntradaPunz& e) {
  if (e.posicion < 1 || e.posicion > 3 || e.tipo < kRecuperable || e.tipo > kNinguno)
    return PunzRefusa(1863);
  const double todos[] = {e.Nd,       e.LuzX1,     e.LuzX2,     e.LuzY1,    e.LuzY2,
                          e.CargaPerm, e.CargaVar, e.GammaG,    e.GammaQ,   e.Fck,
                          e.Fcd,      e.Fyd,       e.canto,     e.recub,    e.a,
                          e.b,        e.DimAbacoX, e.DimAbacoY, e.AsSupX,   e.AsSupY,
                          e.AsPunz[0], e.AsPunz[1], e.AsPunz[2], e.SepPunz[0], e.SepPunz[1],
                          e.SepPunz[2], e.ancho_nervio, e.intereje, e.AsNervioX, e.AsNervioY,
                          e.cercos_x.area, e.cercos_y.area, e.sep_cercos_x, e.sep_cercos_y,
                          e.cerramiento};
  for (double v : todos)
    if (!std::isfinite(v) || std::fabs(v) > kPunzMaximo) return PunzRefusa(kPunzRechazoValor);
  // The floor's loads make the column force and the punching stress: none
  // would leave nothing to divide by.
  if (e.CargaPerm < 0 || e.CargaVar < 0 || !(e.CargaPerm + e.CargaVar > 0) || !(e.Nd > 0))
    return PunzRefusa(kPunzRechazoCargas);
  if (e.cerramiento < 0) return PunzRefusa(kPunzRechazoValor);
  if (!(e.canto - e.recub > 0)) return PunzRefusa(kPunzRechazoCanto, kPunzCanto);
  if (e.tipo != kNinguno) {
    if (!(e.ancho_nervio > 0)) return PunzRefusa(kPunzRechazoNulo, kPunzNervio);
    if (!(e.intereje > 0)) return PunzRefusa(kPunzRechazoNulo, kPunzIntereje);
    if (e.cercos_x.marcado && !(e.sep_cercos_x > 0)) return PunzRefusa(kPunzRechazoNulo, kPunzCercos, 0);
    if (e.cercos_y.marcado && !(e.sep_cercos_y > 0)) return PunzRefusa(kPunzRechazoNulo, kPunzCercos, 1);
  }
  // Each row stands its own spacing from the row before (the first from
  // the face): the crack's reach over the rows is measured by it.
  for (int i = 0; i < 3; ++i)
    if (e.AsPunz[static_cast<std::size_t>(i)] > 0 && !(e.SepPunz[static_cast<std::size_t>(i)] > 0))
      return PunzRefusa(kPunzRechazoNulo, kPunzFila, i);
  // EHE art. 46.5: the punching steel counts only within 0.5 d of the face
  // for its first row and 0.75 d between rows; a row beyond would be
  // credited where no punching crack crosses it.
  const double d = e.canto - e.recub;
  bool primera = true;
  for (std::size_t i = 0; i < 3; ++i) {
    if (!(e.AsPunz[i] > 0)) continue;
    const double limite = (primera ? 0.5 : 0.75) * d;
    if (e.SepPunz[i] > limite * (1 + 1e-9))
      return PunzRefusa(kPunzRechazoFilas, kPunzFila, static_cast<int>(i));
    primera = false;
  }
  return std::nullopt;
}

ResultadoPunz CalcPunzonamiento(const EntradaPunz& e) {
  ResultadoPunz r;
  if (auto rechazo = ValidaPunzonamiento(e)) {
    r.rechazo = *rechazo;
    return r;
  }
  const int pos = e.posicion;
  const bool nervios = e.tipo != kNinguno;
  const double a = e.a, b = e.b;
  const double d = r.d = e.canto - e.recub;
  r.xi = XiCanto(d, e.ehe);
  const double q = r.q = e.GammaQ * e.CargaVar + e.GammaG * e.CargaPerm;
  const double fy_alfa = std::min(e.Fyd, kPunzFyAlfaMax);
  const double s = e.intereje / 100, bw = e.ancho_nervio / 100;
  const double DX = e.DimAbacoX, DY = e.DimAbacoY;

  // 1. Ribs crossing the drop-panel faces and the concrete's share of
  // each. `nvx` and `nvy` are the ribs over which each way's shear is
  // shared: at a centre column the X ribs cross the faces DimAbacoY long
  // (NumNerviosY); at an edge or a corner the panel's sides are read the
  // other way round, DimAbacoX across the X ribs, so they are NumNerviosX.
  double nvx = 0, nvy = 0, rho_nx = 0, rho_ny = 0;
  if (nervios) {
    const auto cuenta = [&](double largo) { return static_cast<int>(std::trunc(PunzDiv(largo, s) + 0.1)) + 1; };
    switch (pos) {
      case 1:
        r.NumNerviosX = cuenta(DX);
        r.NumNerviosY = cuenta(DY);
        break;
      case 2:
        r.NumNerviosX = cuenta(DX);
        r.NumNerviosY = cuenta(e.LuzX1 + DY);
        break;
      default:
        r.NumNerviosX = cuenta(e.LuzY2 + DX);
        r.NumNerviosY = cuenta(e.LuzX1 + DY);
        break;
    }
    nvx = pos == 1 ? r.NumNerviosY : r.NumNerviosX;
    nvy = pos == 1 ? r.NumNerviosX : r.NumNerviosY;
    // EHE 44.2.3.2.2 with the bar ratio over b d and the size factor.
    // Where a rib leaves the panel it hogs: its tension steel is the
    // panel's top bars crossing that face, shared over its ribs; the rib's
    // own bottom bars are in the compressed chord there and count for
    // nothing. The stirrups are left out: this share, over all the faces,
    // tells whether the ribs need them at all (Msg 303); each rib's own
    // strength with them is step 9's.
    rho_nx = PunzDiv(e.AsSupX / nvx, bw * d);
    rho_ny = PunzDiv(e.AsSupY / nvy, bw * d);
    r.VcuNervioX = PunzFinito(CortanteHormigon(bw, d, e.Fck, rho_nx, e.ehe));
    r.VcuNervioY = PunzFinito(CortanteHormigon(bw, d, e.Fck, rho_ny, e.ehe));
  }

  // 2. Punching rows: a row is one with steel.
  std::array<double, 3> F{};
  r.E = 2 * d;
  for (std::size_t i = 0; i < 3; ++i) {
    F[i] = e.AsPunz[i] * fy_alfa;
    if (F[i] != 0) r.E += e.SepPunz[i];
    if (F[i] > 0) r.con_armadura = true;
  }
  const double E = r.E;

  // 3. Perimeters by position. At an edge the side a runs along the free
  // edge and b across it; the projections across are limited to 1.5d.
  // The outer perimeter carries the column force less the load inside
  // h/2 of the column (out to the free edges), with the same eccentricity
  // factor beta as the critical one (EHE art. 46.4): the load within the
  // whole outer square and no beta would pass a perimeter that fails.
  // The outer perimeter stands 2d beyond the last row with steel whatever
  // the rows carry, its corners cut at 45 degrees (k = 4 sqrt2 at a centre,
  // 2 sqrt2 at an edge, sqrt2 at a corner): the square corners of 8, 4, 2
  // would lengthen it by a third and pass a panel with fewer bars.
  const double h = e.canto;
  const double r2 = std::sqrt(2.0);
  double Vtot = 0;  // the concrete's share of all the ribs leaving the panel
  switch (pos) {
    case 1:
      r.u1 = 2 * a + 2 * b + 12.56637061435916 * d;
      r.u0 = 2 * a + 2 * b;
      r.wx = b + 6 * d;
      r.wy = a + 6 * d;
      r.beta = 1.15;
      r.k = 4 * r2;
      r.un = 2 * a + 2 * b + r.k * E;
      r.F_out = e.Nd - (a + h) * (b + h) * q;
      // Ribs leave every face: the X ribs two, the Y ribs two.
      Vtot = 2 * nvx * r.VcuNervioX + 2 * nvy * r.VcuNervioY;
      break;
    case 2:
      r.u1 = a + 2 * std::min(b / 2, 1.5 * d) + 6.28318530717958 * d;
      r.u0 = a + 2 * std::min(b, 1.5 * d);
      r.wx = e.LuzX1 < 3 * d ? b + e.LuzX1 + 3 * d : b + 6 * d;
      r.wy = a + 6 * d;
      r.beta = 1.4;
      r.k = 2 * r2;
      r.un = a + 2 * b + r.k * E;
      r.F_out = e.Nd - (a + h) * (b + h / 2 + e.LuzX1) * q;
      // The X ribs leave only through the inner face (on the other side
      // the panel reaches the free edge), the Y ribs through both faces
      // across it.
      Vtot = nvx * r.VcuNervioX + 2 * nvy * r.VcuNervioY;
      break;
    default:
      r.u1 = std::min(b / 2, 1.5 * d) + std::min(a / 2, 1.5 * d) + kPunzPi * d;
      r.u0 = std::min(a + b, 3 * d);
      r.wx = e.LuzX1 < 3 * d ? b + e.LuzX1 + 3 * d : b + 6 * d;
      r.wy = e.LuzY2 < 3 * d ? a + e.LuzY2 + 3 * d : a + 6 * d;
      r.beta = 1.5;
      r.k = r2;
      r.un = a + b + r.k * E;
      r.F_out = e.Nd - (a + h / 2 + e.LuzY2) * (b + h / 2 + e.LuzX1) * q;
      // One inner face each way.
      Vtot = nvx * r.VcuNervioX + nvy * r.VcuNervioY;
      break;
  }

  // 4. Punching stress and strength.
  const double rho_x = PunzDiv(e.AsSupX, r.wx * d), rho_y = PunzDiv(e.AsSupY, r.wy * d);
  r.rho = std::sqrt(rho_x * rho_y);
  r.Fsd = r.beta * e.Nd;
  r.tau_sd = PunzDiv(r.Fsd, r.u1 * d);
  r.tau_rd = TensionPunzonamiento(d, e.Fck, r.rho, e.ehe);
  r.tau_min = TensionMinimaPunzonamiento(d, e.Fck, e.ehe);
  if (e.ehe == 2008 && r.tau_min > r.tau_rd && !r.con_armadura) r.tau_rd = r.tau_min;

  // 5. With punching reinforcement: concrete and steel parts (EHE art.
  // 46.5). One crack crosses the rows within its reach, never a sum over
  // every row: each credited row at the weakest row's force, the reach
  // over the widest gap between consecutive rows (a single row: its
  // distance from the face).
  if (r.con_armadura) {
    double Fmin = 0, smax = 0;
    int n = 0;
    for (std::size_t i = 0; i < 3; ++i) {
      if (!(F[i] > 0)) continue;
      Fmin = n == 0 ? F[i] : std::min(Fmin, F[i]);
      // A further row's spacing is its gap from the row before; the first
      // row's stands from the face and counts only when it is alone.
      smax = n == 1 ? e.SepPunz[i] : std::max(smax, e.SepPunz[i]);
      ++n;
    }
    const PunzonamientoArmado pa =
        ResistenciaPunzonamientoArmado(r.tau_rd, r.u1, d, Fmin, smax, n, e.ehe);
    r.VcuPunz = PunzFinito(pa.Vcu);
    r.VsuPunz = PunzFinito(pa.Vsu);
    r.perimetros_vsu = pa.perimetros;
  }

  // 6. Outer perimeter.
  r.F_out *= r.beta;
  r.tau_out = PunzDiv(r.F_out, r.un * d);
  r.sin_coef_exterior = !(r.F_out > 0);
  if (!r.sin_coef_exterior) r.coef_exterior = PunzDiv(d * r.un * r.tau_rd, r.F_out);

  // 7. Design shear of a rib at the drop-panel edge. Each face carries the
  // shear the column's strip brings to it from that side, by the same
  // two-span statics as the column force (the slab beyond free and fixed,
  // the larger; a cantilever's moment on the span beside it), less the
  // load between the column axis and the face, over the width the face
  // gathers: the panel's side and half of what lies beyond it up to the
  // mid-spans, the corners shared by the two ways. Half of each span beside
  // the column would leave out the continuity that raises the column force
  // (a quarter of the long side's shear beside a short span). The panel is
  // centred on a centre column; at an edge or a corner it reaches the free
  // edges and its inner faces stand DimAbacoY (X) and DimAbacoX (Y) from
  // the column axis, the sides read the other way round as in step 1.
  if (nervios) {
    const double gP = e.GammaG * e.cerramiento;
    const auto cara = [](double V, double W, double hasta) { return std::max(0.0, V - W * hasta); };
    std::array<double, 4> caras{};  // the whole shear of each face (t)
    double panel = 0;               // the panel's own load (t)
    switch (pos) {
      case 1: {
        const double fx = ((e.LuzY1 + e.LuzY2) / 2 - DY) / 2 + DY;
        const double fy = ((e.LuzX1 + e.LuzX2) / 2 - DX) / 2 + DX;
        const CortantesFranja sx = CortantesPilarFranja(q * fx, e.LuzX1, e.LuzX2, false);
        const CortantesFranja sy = CortantesPilarFranja(q * fy, e.LuzY1, e.LuzY2, false);
        caras = {cara(sx.V1(), q * fx, DX / 2), cara(sx.V2(), q * fx, DX / 2),
                 cara(sy.V1(), q * fy, DY / 2), cara(sy.V2(), q * fy, DY / 2)};
        panel = q * DX * DY;
        break;
      }
      case 2: {
        // X across the free edge, the enclosure at the cantilever's tip;
        // Y along it, the enclosure a line load on the strip.
        const double fx = ((e.LuzY1 + e.LuzY2) / 2 - DX) / 2 + DX;
        const double fy = (2 * e.LuzX1 + DY + e.LuzX2 / 2) / 2;
        const CortantesFranja sx = CortantesPilarFranja(q * fx, e.LuzX1, e.LuzX2, true, gP * fx);
        const CortantesFranja sy = CortantesPilarFranja(q * fy + gP, e.LuzY1, e.LuzY2, false);
        caras = {0, cara(sx.V2(), q * fx, DY), cara(sy.V1(), q * fy + gP, DX / 2),
                 cara(sy.V2(), q * fy + gP, DX / 2)};
        panel = q * DX * (e.LuzX1 + DY) + gP * DX;
        break;
      }
      default: {
        // Each way's cantilever with the other free edge's enclosure at its
        // tip, its own free edge's along the strip.
        const double fx = (2 * e.LuzY2 + DX + e.LuzY1 / 2) / 2;
        const double fy = (2 * e.LuzX1 + DY + e.LuzX2 / 2) / 2;
        const CortantesFranja sx = CortantesPilarFranja(q * fx + gP, e.LuzX1, e.LuzX2, true, gP * fx);
        const CortantesFranja sy = CortantesPilarFranja(q * fy + gP, e.LuzY2, e.LuzY1, true, gP * fy);
        caras = {0, cara(sx.V2(), q * fx + gP, DY), cara(sy.V2(), q * fy + gP, DX), 0};
        panel = q * (e.LuzY2 + DX) * (e.LuzX1 + DY) + gP * (e.LuzY2 + DX + e.LuzX1 + DY);
        break;
      }
    }
    // What the column brings leaves the panel through its faces: where the
    // faces' own statics give less in all (one way far stiffer than the
    // other), each is raised in proportion.
    double suma = 0;
    for (double c : caras) suma += c;
    const double sale = e.Nd - panel;
    if (suma > 0 && sale > suma)
      for (double& c : caras) c *= sale / suma;
    r.NervioCaraX = static_cast<int>(nvx);
    r.NervioCaraY = static_cast<int>(nvy);
    r.VdCaras = 0;
    for (std::size_t i = 0; i < 4; ++i) {
      r.VdNervioCara[i] = PunzFinito(caras[i] / (i < 2 ? nvx : nvy));
      r.VdCaras += caras[i];
    }
    r.VdNervioX = std::max(r.VdNervioCara[0], r.VdNervioCara[1]);
    r.VdNervioY = std::max(r.VdNervioCara[2], r.VdNervioCara[3]);
  }

  // 8. Struts at the column face and the punching coefficient.
  r.tau0 = PunzDiv(r.Fsd, r.u0 * d);
  if (r.tau0 > 0.3 * e.Fcd) r.avisos.push_back({301, {}});
  if (!r.con_armadura && r.tau_sd > r.tau_rd) r.avisos.push_back({302, {}});
  if (r.con_armadura) {
    r.coef_punz = PunzDiv(r.VsuPunz + r.VcuPunz, r.tau_sd * r.u1 * d);
    // An outer perimeter with no force left does not govern.
    if (r.tau_out > 0) r.coef_punz = std::min(r.coef_punz, PunzDiv(r.tau_rd, r.tau_out));
  } else {
    r.coef_punz = PunzDiv(r.tau_rd, r.tau_sd);
  }

  // 9. Ribs leaving the drop panel.
  if (nervios) {
    r.VdNervioMin = std::min(r.VdNervioX, r.VdNervioY);
    const double den = r.Fsd - q * (DX + d) * (DY + d);
    bool con_demanda = den > 0, faltan_cercos = false;
    r.VcuNerviosAbaco = Vtot;
    if (con_demanda) {
      r.coef_nervios = r.coef_hormigon_nervios = PunzDiv(Vtot, den);
      faltan_cercos = r.coef_nervios < 1 && (!e.cercos_x.marcado || !e.cercos_y.marcado);
      if (faltan_cercos) r.avisos.push_back({303, {}});
    }
    const auto cercos = [&](const AceroMarcado& c, double sep_cm, bool celosia) {
      if (!c.marcado) return 0.0;
      const double alfa = celosia ? kPunzPi / 3 : kPunzPi / 2;
      return 0.9 * d * c.area * fy_alfa * 100 * (std::sin(alfa) + std::cos(alfa)) / sep_cm;
    };
    r.VuBielaNervio = 0.3 * e.Fcd * bw * d;
    if (r.VdNervioX > r.VuBielaNervio || r.VdNervioY > r.VuBielaNervio) r.avisos.push_back({285, {}});
    // Each rib takes the larger of step 1's concrete share plus its
    // stirrups and Vu2 of a web without them (44.2.3.2.1, with the EHE-08
    // minimum), over the same bar ratio.
    r.VsuNervioX = PunzFinito(cercos(e.cercos_x, e.sep_cercos_x, e.celosia_x));
    r.VsuNervioY = PunzFinito(cercos(e.cercos_y, e.sep_cercos_y, e.celosia_y));
    // The least transverse reinforcement of each way's ribs (EHE art.
    // 44.2.3.4.1): sum(A fyd/sin alpha)/s, a lattice's diagonals by their
    // slope.
    const auto bajo_minimo = [&](const AceroMarcado& c, double sep_cm, bool celosia) {
      const double seno = std::sin(celosia ? kPunzPi / 3 : kPunzPi / 2);
      return c.marcado &&
             CercosBajoMinimo(c.area * e.Fyd / seno, e.Fyd, sep_cm, bw, e.Fck, e.Fcd, e.ehe);
    };
    if (bajo_minimo(e.cercos_x, e.sep_cercos_x, e.celosia_x))
      r.avisos.push_back({kPunzAvisoCercosMinimos, {0}});
    if (bajo_minimo(e.cercos_y, e.sep_cercos_y, e.celosia_y))
      r.avisos.push_back({kPunzAvisoCercosMinimos, {1}});
    r.Vu2NervioX = PunzFinito(CortanteSinCercos(bw, d, e.Fck, rho_nx, e.ehe));
    r.Vu2NervioY = PunzFinito(CortanteSinCercos(bw, d, e.Fck, rho_ny, e.ehe));
    const double VuX = r.VuNervioX = std::max(r.VcuNervioX + r.VsuNervioX, r.Vu2NervioX);
    const double VuY = r.VuNervioY = std::max(r.VcuNervioY + r.VsuNervioY, r.Vu2NervioY);
    if (r.VdNervioX > 0) {
      r.coef_nervios = PunzDiv(VuX, r.VdNervioX);
      con_demanda = true;
    }
    if (r.VdNervioY > 0) {
      const double cy = PunzDiv(VuY, r.VdNervioY);
      if (!con_demanda || cy < r.coef_nervios) r.coef_nervios = cy;
      con_demanda = true;
    }
    // Ribs that need stirrups a way lacks (Msg 303) fail by that ratio,
    // whatever each rib reads on its own tributary shear: the verdict box
    // and its warning say so.
    if (faltan_cercos && r.coef_hormigon_nervios < r.coef_nervios)
      r.coef_nervios = r.coef_hormigon_nervios;
    r.sin_coef_nervios = !con_demanda;
  } else {
    r.sin_coef_nervios = true;
  }

  // 10. Coefficients.
  r.coef_bielas = PunzDiv(0.3 * e.Fcd, r.tau0);
  if (r.coef_punz < 1) r.avisos.push_back({946, {}});
  if (nervios && !r.sin_coef_nervios && r.coef_nervios < 1) r.avisos.push_back({947, {}});
  r.calculado = true;
  return r;
}

}  // namespace zv::punz
