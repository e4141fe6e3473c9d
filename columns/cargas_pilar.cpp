#include "columns/cargas_pilar.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstddef>

#include "core/app_error.h"
#include "core/compresion.h"
#include "core/materiales.h"
#include "core/numeros.h"
#include "core/vano_isostatico.h"

namespace zv {

namespace {

const char* const kFuenteCargasPilar = "CalCargas";

// Reduced control caps fcd at 10 N/mm2.
constexpr double kCargasPilarFcdReducido = 1000.0;
constexpr float kCargasPilarGammaC = 1.5f, kCargasPilarGammaS = 1.15f;
// Load factors of the timber and steel columns (CTE DB-SE table 4.1).
constexpr float kCargasPilarGammaGBarra = 1.35f, kCargasPilarGammaQBarra = 1.5f;
// Favourable factor of a permanent load: EHE (the concrete columns) 1.00;
// CTE DB SE table 4.1 (the timber and steel columns) 0.80.
constexpr double kCargasPilarGammaFavEHE = 1.0, kCargasPilarGammaFavBarra = 0.8;
// Share of the unbalanced floor moment that the column takes.
constexpr double kCargasPilarRepartoMomento = 0.3;

// A single-precision global that cannot hold the value is an overflow, as
// the classic runtime raised it; never inf.
float CargasPilarSingle(double v) {
  if (!std::isfinite(v) || std::fabs(v) > FLT_MAX)
    throw AppError(err::Overflow, {}, kFuenteCargasPilar);
  return static_cast<float>(v);
}

// Permanent and variable load per m2 of floor L (0 the roof, above Nplan
// the basements). On the roof the partition entry holds the snow, a
// variable load.
struct CargasPilarPlanta {
  double P = 0, V = 0;
};

CargasPilarPlanta CargasPilarDePlanta(int L, const DatosGenerales& d) {
  if (L == 0) return {double(d.PproP[0]) + d.ConcP[0], double(d.SobrP[0]) + d.StabP[0]};
  if (L <= d.Nplan) {
    const auto i = static_cast<std::size_t>(L);
    return {double(d.PproP[i]) + d.ConcP[i] + d.StabP[i], d.SobrP[i]};
  }
  const auto j = static_cast<std::size_t>(L - d.Nplan);
  return {double(d.PproS[j]) + d.ConcS[j] + d.StabS[j], d.SobrS[j]};
}

// Step 1 of every variant: the loads carried and those of floor k.
void CargasPilarSuma(const EntradaCargasPilar& e, const DatosGenerales& d, CargasPilar& c) {
  const int k = e.planta;
  float perm = 0, var = 0;
  for (int L = e.pilar_superior ? 0 : k; L <= k; ++L) {
    const CargasPilarPlanta p = CargasPilarDePlanta(L, d);
    perm = CargasPilarSingle(perm + p.P);
    var = CargasPilarSingle(var + p.V);
  }
  c.CargaPerm = perm;
  c.CargaVar = var;
  const CargasPilarPlanta p = CargasPilarDePlanta(k, d);
  c.CargaPermPlanta = CargasPilarSingle(p.P);
  c.CargaVarPlanta = CargasPilarSingle(p.V);
}

// The moments of the floor k about the two axes (before the variant's
// rules), from the fixed-end moments of the spans and the cantilevers.
struct CargasPilarMomentos {
  double X = 0, Y = 0;
};

// A line load on one side of the column at its two values: `d` with the
// permanent load at gammaG and the use load at gammaQ, `f` the permanent
// load at its favourable factor without use load (t/m; a cantilever's tip
// load in t).
struct CargasPilarLado {
  double d = 0, f = 0;
};

// The unbalanced moment of floor k about one axis at the column head,
// before the column's share: each side in turn loaded (design) while the
// other relieves it (favourable), the larger of the two arrangements (EHE-08
// art. 12.1 and 13.2; CTE DB SE 4.2.2). `a` is a span (fixed-end moment
// q·L²/12); `b` a span too, or a cantilever (q·L²/2 and its tip load times
// L).
double CargasPilarDesequilibrio(double La, CargasPilarLado qa, double Lb, CargasPilarLado qb,
                                bool b_voladizo, CargasPilarLado punta) {
  const auto lado_b = [&](double q, double p) {
    return b_voladizo ? q * Lb * Lb / 2.0 + p * Lb : q * Lb * Lb / 12.0;
  };
  const double a_cargado = qa.d * La * La / 12.0 - lado_b(qb.f, punta.f);
  const double b_cargado = qa.f * La * La / 12.0 - lado_b(qb.d, punta.d);
  return std::max(std::fabs(a_cargado), std::fabs(b_cargado));
}

// Steps 3 to 5: spans, enclosure force, moments and the axial force. The
// load factors must be set in c; gamma_fav is the permanent load's
// favourable factor of the window's code.
CargasPilarMomentos CargasPilarPosicion(const EntradaCargasPilar& e, const DatosGenerales& d,
                                        CargasPilar& c, double gamma_fav) {
  const LucesPilar l = LucesDePosicion(e.posicion, e.le_pil);
  c.LuzX1 = l.LuzX1, c.LuzX2 = l.LuzX2, c.LuzY1 = l.LuzY1, c.LuzY2 = l.LuzY2;
  const double X1 = l.LuzX1, X2 = l.LuzX2, Y1 = l.LuzY1, Y2 = l.LuzY2;
  const double gG = c.GammaG;
  // Per m2 of floor k: loaded, and relieving (its permanent load alone).
  const double qd = gG * c.CargaPermPlanta + double(c.GammaQ) * c.CargaVarPlanta;
  const double qf = gamma_fav * c.CargaPermPlanta;
  // The facade of storey i (t/m): the building data's over its height, or
  // the one the engineer typed where heavier (a line of the plan may carry
  // more than the work's mean; a lighter one typed never lowers the data's).
  // The box shows the facade of the storey standing on the head floor; a
  // heavier line typed there stands for that line on every storey carried,
  // each over its own height, so the figure the box shows reads as the
  // building data's on storeys of any height.
  const double tecleado =
      std::isfinite(e.cerramiento) && e.cerramiento > 0.0 ? e.cerramiento : 0.0;
  const auto altura = [&](int i) { return double(d.Alturas[static_cast<std::size_t>(i)]); };
  const double altura_cabeza =
      e.planta >= 1 && e.planta - 1 <= MaxAlturas ? altura(e.planta - 1) : 0.0;
  // The box shows the data's facade rounded (whole kg/m, 0.01 kN/m): a
  // figure within that rounding is the data's own, not a heavier line.
  constexpr double kRedondeoFachada = 0.0005;  // t/m
  const bool mas_pesada = tecleado > altura_cabeza * d.Cerramiento[7] + kRedondeoFachada;
  const auto fachada = [&](int i) {
    const double datos = altura(i) * d.Cerramiento[7];
    if (!mas_pesada) return datos;
    return std::max(datos, altura_cabeza > 0.0 ? tecleado * altura(i) / altura_cabeza : tecleado);
  };
  // Facade enclosure standing on the floors carried, storeys below ground
  // excluded (t/m).
  double S = 0;
  for (int i = 0; i < e.planta && i < d.Nplan; ++i) S += fachada(i);
  // Floor k's cantilever carries the facade of the one storey standing on
  // it (storey k - 1); the storeys above stand on their own floors, so their
  // facade reaches the column as axial force only. None on the roof or
  // below ground. A permanent load: at gammaG where it adds, at the
  // favourable factor where it relieves.
  const double Sk = e.planta >= 1 && e.planta - 1 < d.Nplan ? fachada(e.planta - 1) : 0.0;
  const auto franja = [&](double ancho, double fachada) {
    return CargasPilarLado{qd * ancho + gG * fachada, qf * ancho + gamma_fav * fachada};
  };
  const double r = kCargasPilarRepartoMomento;
  CargasPilarMomentos m;
  double A = 0;  // tributary area (m2)
  switch (e.posicion) {
    case PosicionPilar::Centro: {
      c.CargaCerramiento = 0;
      A = (Y1 + Y2) * (X1 + X2) / 4.0;
      const CargasPilarLado qY = franja((Y1 + Y2) / 2.0, 0.0), qX = franja((X1 + X2) / 2.0, 0.0);
      m.X = r * CargasPilarDesequilibrio(X2, qY, X1, qY, false, {});
      m.Y = r * CargasPilarDesequilibrio(Y2, qX, Y1, qX, false, {});
      break;
    }
    case PosicionPilar::Borde: {
      c.CargaCerramiento = CargasPilarSingle(c.GammaG * S * (Y1 + Y2) / 2.0);
      // The cantilever X1 beyond the facade carries its floor and its
      // storey's enclosure at its tip.
      const CargasPilarLado qY = franja((Y1 + Y2) / 2.0, 0.0);
      const CargasPilarLado punta = franja(0.0, Sk * (Y1 + Y2) / 2.0);
      m.X = r * CargasPilarDesequilibrio(X2, qY, X1, qY, true, punta);
      // About Y the strip the column carries, X2/2 + X1 as its tributary
      // area, with the facade at the cantilever's tip running along Y.
      const CargasPilarLado qX = franja(X2 / 2.0 + X1, Sk);
      m.Y = r * CargasPilarDesequilibrio(Y2, qX, Y1, qX, false, {});
      A = (X2 / 2.0 + X1) * (Y1 + Y2) / 2.0;
      break;
    }
    case PosicionPilar::Esquina: {
      c.CargaCerramiento = CargasPilarSingle(c.GammaG * S * (X1 + X2 / 2.0 + Y1 / 2.0 + Y2));
      // Strip loads with the enclosure line load of the storey standing on
      // floor k.
      const CargasPilarLado qY = franja(Y1 / 2.0 + Y2, Sk), qX = franja(X2 / 2.0 + X1, Sk);
      m.X = r * CargasPilarDesequilibrio(X2, qY, X1, qY, true, franja(0.0, Sk * (Y1 / 2.0 + Y2)));
      m.Y = r * CargasPilarDesequilibrio(Y1, qX, Y2, qX, true, franja(0.0, Sk * (X2 / 2.0 + X1)));
      A = (Y1 / 2.0 + Y2) * (X2 / 2.0 + X1);
      break;
    }
  }
  // The columns' own weight, this storey's and those of the storeys it
  // carries (each taken with this column's section): a permanent load.
  // This column's own storey takes the length typed in the window, where
  // there is one.
  const bool longitud = std::isfinite(e.longitud) && e.longitud > 0.0;
  double alturas = 0;
  for (int i = e.pilar_superior ? 0 : e.planta; i <= e.planta && i <= MaxAlturas; ++i)
    alturas += i == e.planta && longitud ? e.longitud : double(d.Alturas[static_cast<std::size_t>(i)]);
  const double peso = std::isfinite(e.peso_pilar) && e.peso_pilar > 0.0 ? e.peso_pilar : 0.0;
  c.PesoPilar = CargasPilarSingle(double(c.GammaG) * peso * alturas);
  // The slab is continuous over the column: each direction's strip gives
  // it its reaction, not its tributary share (a short span beside a long
  // one, or two equal ones, take more), the slab beyond the two spans at
  // the worse of free and fixed, each way carrying the whole load; at an
  // edge or corner the cantilever's moment with its storey's enclosure at
  // gammaG. The factor is the one of floor k, taken for every floor
  // carried (the same spans); the columns' own weight is no slab reaction.
  const CoefReaccionPilar k = CoefReaccionPilarLosa(
      static_cast<int>(e.posicion) + 1, X1, X2, Y1, Y2, qd,
      e.posicion == PosicionPilar::Centro ? 0.0 : gG * Sk);
  c.kX = CargasPilarSingle(k.kX), c.kY = CargasPilarSingle(k.kY);
  c.Nd = CargasPilarSingle(
      ((double(c.GammaG) * c.CargaPerm + double(c.GammaQ) * c.CargaVar) * A + c.CargaCerramiento) *
          k.k() +
      c.PesoPilar);
  return m;
}

// The timber and steel take-down up to the buckling factors.
CargasPilar CargasPilarBarra(const EntradaCargasPilar& e, const DatosGenerales& d) {
  CargasPilar c;
  CargasPilarSuma(e, d, c);
  const int k = e.planta;
  const auto altura = [&](int i) { return d.Alturas[static_cast<std::size_t>(i)]; };
  c.AlturaPilar = altura(k);
  c.AlturaSuperior = k != 0 && e.pilar_superior ? altura(k - 1) : 0.0f;
  // Only the work's lowest level has no storey below the column: under the
  // ground floor the first basement's column closes the bottom joint (DB
  // SE-A 6.3.2.5, its stiffness in eta2).
  c.AlturaInferior = k == d.Nplan + d.Nsot - 1 ? 0.0f : altura(k + 1);
  c.GammaG = kCargasPilarGammaGBarra;
  c.GammaQ = kCargasPilarGammaQBarra;
  const CargasPilarMomentos m = CargasPilarPosicion(e, d, c, kCargasPilarGammaFavBarra);
  // Per axis, as the concrete take-down proposes them for the same
  // position: equal spans still take one side loaded while the other
  // relieves it.
  c.Md1 = CargasPilarSingle(m.X);
  c.Md2 = CargasPilarSingle(m.Y);
  return c;
}

EntradaPandeo CargasPilarPandeo(const EntradaCargasPilar& e, const CargasPilar& c,
                                double altura_pilar) {
  EntradaPandeo p;
  p.posicion = e.posicion;
  p.LuzX1 = c.LuzX1, p.LuzX2 = c.LuzX2, p.LuzY1 = c.LuzY1, p.LuzY2 = c.LuzY2;
  p.altura_pilar = altura_pilar;
  p.altura_superior = c.AlturaSuperior;
  p.altura_inferior = c.AlturaInferior;
  p.rotula_sup = e.rotula_sup;
  p.rotula_inf = e.rotula_inf;
  p.arriostrado_x = e.arriostrado_x;
  p.arriostrado_y = e.arriostrado_y;
  p.Ix = e.Ix;
  p.Iy = e.Iy;
  p.Ix_vigas = e.Ix_vigas;
  return p;
}

// A column hinged at both ends takes no moment from the floors.
void CargasPilarRotulas(const EntradaCargasPilar& e, CargasPilar& c) {
  if (e.rotula_inf && e.rotula_sup) c.Md1 = c.Md2 = 0;
}

// The concrete column's materials and load factors from the grade, steel
// and control level chosen (or the work's).
void CargasPilarMateriales(const EntradaCargasPilar& e, const DatosGenerales& d, CargasPilar& c) {
  const auto elige = [](int combo, int general) { return combo == 0 ? general : combo - 1; };
  c.Fck = static_cast<float>(FckHormigon(elige(e.hormigon, d.TiHorGral)));
  c.Fyk = static_cast<float>(FykAcero(elige(e.acero, d.TiAceGral)));
  const int nivel = elige(e.control, d.ControlGral);
  const Mayoracion m = CoefMayoracion(nivel);
  c.GammaG = m.gammaG;
  c.GammaQ = m.gammaQ;
  c.CtrlForm = nivel;
  c.GammaS = kCargasPilarGammaS;
  c.GammaC = kCargasPilarGammaC;
  if (nivel == 0) {
    // Reduced control: fcd at most 10 N/mm2 but never above fck/1.5 (an
    // HA-10 would exceed it), three quarters of fyd.
    c.Fcd = static_cast<float>(std::min(double(c.Fck) / 1.5, kCargasPilarFcdReducido));
    c.Fyd = static_cast<float>(0.75 * c.Fyk / 1.15);
    c.FydAcero = c.Fyd;
  } else {
    c.Fcd = static_cast<float>(double(c.Fck) / 1.5);
    c.FydAcero = static_cast<float>(double(c.Fyk) / 1.15);
    c.Fyd = static_cast<float>(std::min(double(c.FydAcero), kFydCompresionMax));
  }
}

}  // namespace

const CajasLucesPilar& CajasDePosicion(PosicionPilar p) {
  static const CajasLucesPilar cajas[3] = {
      {{0, 1, 2, 3}, {false, false, false, false}},
      {{9, 8, 11, 10}, {true, false, false, false}},
      {{7, 5, 4, 6}, {true, false, false, true}},
  };
  const int i = static_cast<int>(p);
  return cajas[i >= 0 && i <= 2 ? i : 0];
}

std::string RotuloLuzPilar(int j, bool voladizo) {
  static const char* const luces[4] = {"Luz izquierda (X)", "Luz derecha (X)",
                                       "Luz superior (Y)", "Luz inferior (Y)"};
  static const char* const vuelos[4] = {"Vuelo izquierdo (X)", "Vuelo derecho (X)",
                                        "Vuelo superior (Y)", "Vuelo inferior (Y)"};
  const int k = j >= 0 && j <= 3 ? j : 0;
  return voladizo ? vuelos[k] : luces[k];
}

LucesPilar LucesDePosicion(PosicionPilar p, const std::array<double, 12>& le) {
  const CajasLucesPilar& c = CajasDePosicion(p);
  const auto s = [&](int j) {
    return CargasPilarSingle(le[static_cast<std::size_t>(c.caja[static_cast<std::size_t>(j)])]);
  };
  return {s(0), s(1), s(2), s(3)};
}

bool PlantaDePilarValida(int k, const DatosGenerales& d) {
  if (d.Nplan < 0 || d.Nplan > MaxPlantas || d.Nsot < 0 || d.Nsot > MaxSotanos) return false;
  return k >= 0 && k <= d.Nplan + d.Nsot - 1;
}

std::optional<CargasPilar> CalCargasHormigon(const EntradaCargasPilar& e, const DatosGenerales& d) {
  if (!PlantaDePilarValida(e.planta, d)) return std::nullopt;
  CargasPilar c;
  CargasPilarSuma(e, d, c);
  if (e.factores_dados) {
    // Measured strengths are the window's: only the load factors count.
    c.GammaG = e.factores_dados->gammaG;
    c.GammaQ = e.factores_dados->gammaQ;
  } else {
    CargasPilarMateriales(e, d, c);
  }
  const CargasPilarMomentos mom = CargasPilarPosicion(e, d, c, kCargasPilarGammaFavEHE);
  // Each moment keeps its direction: the column check reduces biaxial
  // bending onto whichever side the pair loads the more.
  c.Md1 = CargasPilarSingle(mom.X);
  c.Md2 = CargasPilarSingle(mom.Y);
  return c;
}

std::optional<CargasPilar> CalCargasMadera(const EntradaCargasPilar& e, const DatosGenerales& d) {
  if (!PlantaDePilarValida(e.planta, d)) return std::nullopt;
  CargasPilar c = CargasPilarBarra(e, d);
  c.pandeo = CalBetaPandeoMadera(CargasPilarPandeo(e, c, c.AlturaPilar));
  CargasPilarRotulas(e, c);
  return c;
}

std::optional<CargasPilar> CalCargasAcero(const EntradaCargasPilar& e, const DatosGenerales& d) {
  if (!PlantaDePilarValida(e.planta, d)) return std::nullopt;
  CargasPilar c = CargasPilarBarra(e, d);
  c.InerciaX = CargasPilarSingle(e.Ix);
  c.InerciaY = CargasPilarSingle(e.Iy);
  EntradaPandeo p = CargasPilarPandeo(e, c, e.longitud);
  p.Ix = c.InerciaX;
  p.Iy = c.InerciaY;
  c.pandeo = CalBetaPandeoAcero(p);
  CargasPilarRotulas(e, c);
  return c;
}

}  // namespace zv
