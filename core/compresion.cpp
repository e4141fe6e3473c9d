#include "core/compresion.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/app_error.h"
#include "core/numeros.h"

namespace zv {

namespace {
constexpr double kCompresionLimiteEsbeltez = 100.0;
}  // namespace

std::optional<double> CoeficienteAxil(double Nc, double U, double N) {
  if (N == 0.0) return std::nullopt;
  return (Nc + U) / N;
}

int IndiceEsviada(float nu0) {
  // Axial tension (and anything that is no number) takes the first entry.
  if (!(nu0 > -1.0f)) return 0;
  const float nu = std::min(nu0, 1.2f);
  const int i = static_cast<int>(std::trunc(10.0f * nu + 0.5f)) - 1;
  return std::clamp(i, 0, static_cast<int>(kItemsEsviada.size()) - 1);
}

std::vector<std::string> TextosEsviada() {
  std::vector<std::string> t;
  t.reserve(kItemsEsviada.size());
  for (int i = 0; i < static_cast<int>(kItemsEsviada.size()); ++i)
    t.push_back(FormatoDec1(CoefEsviada(i)));
  return t;
}

double CoefEsviada(int indice) {
  constexpr double kCompresionBetas[12] = {0.6, 0.7, 0.8, 0.9, 0.8, 0.7, 0.6, 0.6, 0.6, 0.5, 0.5, 0.4};
  if (indice < 0 || indice >= 12) throw AppError(err::Subscript, {}, "CoefEsviada");
  return kCompresionBetas[indice];
}

double BetaEsviada(double nu) {
  // Axial tension (and anything that is no number) takes the first row.
  if (!(nu > 0.1)) return CoefEsviada(0);
  // The rows rise to their peak at nu' 0.4 and fall beyond it: past the
  // peak the peak is kept, so that beta never falls as nu' rises.
  constexpr int kPico = 3;
  const double x = 10.0 * nu - 1.0;  // the rows' places: row i at nu' = (i + 1)/10
  if (!(x < kPico)) return CoefEsviada(kPico);
  const int i = static_cast<int>(std::floor(x));
  const double t = x - i;
  return CoefEsviada(i) + t * (CoefEsviada(i + 1) - CoefEsviada(i));
}

int IndiceBetaEsviada(double nu) {
  return IndiceEsviada(static_cast<float>(std::min(nu, 0.4)));
}

double CuantiaDisponibleCaras(double cara1, double cara2, double adicionales, double Nc) {
  return 2.0 * (std::min(cara1, cara2) + adicionales) / Nc;
}

double ExcentricidadMinima(double h) { return std::max(h / 20.0, 0.02); }

FlexionReducida ReduceParSobre(double N, double Mh, double Mb, double h, double b, double fcd,
                               bool al_ancho) {
  FlexionReducida f;
  const double mh = std::fabs(Mh), mb = std::fabs(Mb);
  f.al_ancho = al_ancho;
  f.canto = f.al_ancho ? b : h;
  f.ancho = f.al_ancho ? h : b;
  f.Mg = f.al_ancho ? mb : mh;
  f.Mo = f.al_ancho ? mh : mb;
  f.M = f.Mg;
  if (f.Mo != 0.0) {
    const double nu = N / (h * b * fcd);
    f.indice_esviada = IndiceBetaEsviada(nu);
    f.M = f.Mg + BetaEsviada(nu) * f.Mo * f.canto / f.ancho;
  }
  return f;
}

FlexionReducida ReduceParEsviada(double N, double Mh, double Mb, double h, double b, double fcd) {
  return ReduceParSobre(N, Mh, Mb, h, b, fcd, std::fabs(Mb) / b > std::fabs(Mh) / h);
}

double CuantiaDisponiblePar(const FlexionReducida& f, double cara1, double cara2,
                            double adicionales, double esquinas, double laterales, double Nc) {
  const double principales = CuantiaDisponibleCaras(cara1, cara2, adicionales, Nc);
  const double lado = esquinas + laterales;
  const double laterales_omega = CuantiaDisponibleCaras(lado, lado, 0.0, Nc);
  if (f.Mg != 0.0 && f.Mo != 0.0) return std::min(principales, laterales_omega);
  return f.al_ancho ? laterales_omega : principales;
}

CapaFlexion CapaDeGrupos(const std::vector<CapaFlexion>& grupos, double recub_sin_acero) {
  CapaFlexion c;
  double momento = 0.0;
  for (const CapaFlexion& g : grupos) {
    c.capacidad += g.capacidad;
    momento += g.capacidad * g.recub;
  }
  c.recub = c.capacidad > 0.0 ? momento / c.capacidad : recub_sin_acero;
  return c;
}

CapaFlexion CapaPrincipal(const CapaFlexion& cara1, const CapaFlexion& cara2,
                          const CapaFlexion& adicionales, double canto) {
  const bool primera = cara1.capacidad < cara2.capacidad;
  CapaFlexion debil = primera ? cara1 : cara2;
  const CapaFlexion& fuerte = primera ? cara2 : cara1;
  if (debil.capacidad > 0.0) {
    const double brazo = canto / 2.0 - fuerte.recub;
    debil.recub = std::max(debil.recub, canto / 2.0 - brazo * fuerte.capacidad / debil.capacidad);
  }
  return CapaDeGrupos({debil, adicionales}, debil.recub);
}

CapaFlexion CapaDelPar(const FlexionReducida& f, const CapaFlexion& principales,
                       const CapaFlexion& laterales,
                       const std::function<double(const CapaFlexion&)>& coef) {
  // A side set with no bar on its faces (each main face of one bar, at its
  // middle) stands for no face of the four-face section the reduction
  // assumes: rated for the pair onto h it read a column of plain concrete
  // (1o25 a face, N 50, M 3: 0.97 where strain compatibility gives 1.40).
  // Onto b it bends with those bars where they stand; onto h the main
  // faces alone bend.
  if (f.Mg != 0.0 && f.Mo != 0.0 && laterales.capacidad > 0.0)
    return coef(laterales) < coef(principales) ? laterales : principales;
  return f.al_ancho ? laterales : principales;
}

void AnadeBarrasEntreEsquinas(std::vector<BarraInteraccion>& v, double capacidad, int n, double a) {
  if (n <= 0 || !(capacidad > 0.0)) return;
  for (int k = 1; k <= n; ++k) v.push_back({-a + 2.0 * a * k / (n + 1), capacidad / n});
}

namespace {

// CapaParPilar with `k` bars standing for each group of unknown count.
CapaFlexion CapaParPilarCon(const FlexionReducida& f, const std::array<CapaFlexion, 4>& grupos,
                            int n1, int n2, int n_laterales, int n_adicionales, double recub,
                            const std::function<double(const CapaFlexion&)>& coef,
                            double esquina_supuesta, int k) {
  const CapaFlexion esquina1{EsquinaLateral(grupos[0].capacidad, n1, esquina_supuesta),
                             grupos[0].recub};
  const CapaFlexion esquina2{EsquinaLateral(grupos[1].capacidad, n2, esquina_supuesta),
                             grupos[1].recub};
  CapaFlexion laterales = CapaDeGrupos({esquina1, esquina2, grupos[2]}, recub);
  CapaFlexion principales = CapaPrincipal(grupos[0], grupos[1], grupos[3], f.canto);
  // Each set's layer on both faces that bend; the bars between spread from
  // the corners' axes, as the reinforcement factor takes them.
  const auto caras = [&](std::vector<BarraInteraccion>& v, const CapaFlexion& g) {
    if (!(g.capacidad > 0.0)) return;
    v.push_back({f.canto / 2.0 - g.recub, g.capacidad});
    v.push_back({g.recub - f.canto / 2.0, g.capacidad});
  };
  const double a = f.canto / 2.0 - recub;
  auto& p = principales.barras;
  // The main faces bend each with its own bars at their own depth: the
  // weaker face standing for both is no lower bound. Compressed, a
  // stronger face's extra bars take over force the concrete carried at a
  // longer lever, and below the balance point the section then takes less
  // moment about its centre than with the weaker face on both sides
  // (30 x 30, 2o16 against 2o6, N 20.23, M 3.34 under EHE-98: 0.667, not
  // 0.682). The stronger face stands first, compressed by a positive moment.
  const bool primera = grupos[0].capacidad >= grupos[1].capacidad;
  const CapaFlexion fuerte = CapaDeGrupos({primera ? grupos[0] : grupos[1], grupos[3]}, recub);
  const CapaFlexion debil = CapaDeGrupos({primera ? grupos[1] : grupos[0], grupos[3]}, recub);
  if (fuerte.capacidad > 0.0) p.push_back({f.canto / 2.0 - fuerte.recub, fuerte.capacidad});
  if (debil.capacidad > 0.0) p.push_back({debil.recub - f.canto / 2.0, debil.capacidad});
  const auto entre = [k](int n) { return n > 0 ? n : k; };
  AnadeBarrasEntreEsquinas(p, 2.0 * grupos[2].capacidad, entre(n_laterales), a);
  auto& l = laterales.barras;
  caras(l, laterales);
  AnadeBarrasEntreEsquinas(l, grupos[0].capacidad - 2.0 * esquina1.capacidad,
                           n1 > 0 ? BarrasEntreEsquinasCara(n1) : k, a);
  AnadeBarrasEntreEsquinas(l, grupos[1].capacidad - 2.0 * esquina2.capacidad,
                           n2 > 0 ? BarrasEntreEsquinasCara(n2) : k, a);
  for (int c = 0; c < 2; ++c)
    AnadeBarrasEntreEsquinas(l, grupos[3].capacidad, entre(n_adicionales), a);
  return CapaDelPar(f, principales, laterales, coef);
}

// The most bars a face of unknown count is tried with between its corners.
constexpr int kBarrasEntreDesconocidas = 6;

}  // namespace

CapaFlexion CapaParPilar(const FlexionReducida& f, const std::array<CapaFlexion, 4>& grupos, int n1,
                         int n2, int n_laterales, int n_adicionales, double recub,
                         const std::function<double(const CapaFlexion&)>& coef,
                         double esquina_supuesta) {
  const auto llamada = [&](int k) {
    return CapaParPilarCon(f, grupos, n1, n2, n_laterales, n_adicionales, recub, coef,
                           esquina_supuesta, k);
  };
  // Where a group's steel stands between the corners is not known when its
  // count is not: no one place bounds every layout (on the axis it bends
  // least, yet compressed it carries more there than spread), so the
  // layouts of 1 to 6 evenly spaced bars are rated and the weakest
  // governs. Left out, such steel read 14 % below the same bars; on the
  // axis alone, up to 2 % above them.
  const bool desconocida =
      (n_laterales <= 0 && grupos[2].capacidad > 0.0) ||
      (n_adicionales <= 0 && grupos[3].capacidad > 0.0) ||
      (n1 <= 0 && grupos[0].capacidad > 0.0) || (n2 <= 0 && grupos[1].capacidad > 0.0);
  CapaFlexion peor = llamada(1);
  if (!desconocida) return peor;
  double menor = coef(peor);
  for (int k = 2; k <= kBarrasEntreDesconocidas; ++k) {
    CapaFlexion c = llamada(k);
    if (const double g = coef(c); g < menor) menor = g, peor = std::move(c);
  }
  // Nor is the middle the weakest place for a main face's steel beyond its
  // least corners: under a large axial force the side face the moment
  // relieves stays compressed, and steel at its corners pulls back at the
  // whole lever. Each main face of unknown count that can hold two of its
  // least bars is also rated as those two corners taking all its steel
  // (25 x 35, 2o16 and 2o12 faces, N 100 and the accidental eccentricity
  // across b read 0.9310 by the capacities against 0.9308 by the bars).
  const auto dos = [&](int n, double capacidad) {
    return n <= 0 && EsquinaLateral(capacidad, 0, esquina_supuesta) > 0.0 ? 2 : n;
  };
  const int m1 = dos(n1, grupos[0].capacidad), m2 = dos(n2, grupos[1].capacidad);
  if (m1 == n1 && m2 == n2) return peor;
  for (int k = 1; k <= kBarrasEntreDesconocidas; ++k) {
    CapaFlexion c = CapaParPilarCon(f, grupos, m1, m2, n_laterales, n_adicionales, recub, coef,
                                    esquina_supuesta, k);
    if (const double g = coef(c); g < menor) menor = g, peor = std::move(c);
  }
  return peor;
}

double FactorCargaCapa(const FlexionReducida& f, const CapaFlexion& c, double fcd, double alfa,
                       double fyd, double N) {
  if (c.barras.empty())
    return FactorCargaRectangularCaras(f.ancho, f.canto, c.recub, fcd, alfa, fyd, c.capacidad, N,
                                       f.M);
  SeccionInteraccion s = SeccionRectangularCaras(f.ancho, f.canto, c.recub, fcd, alfa, fyd, 0.0);
  s.barras = c.barras;
  // The moment acts either way round (its sign is not known, the
  // accidental and second-order eccentricities take the worse): a set
  // whose faces differ is rated in its weaker sense.
  const double g = std::min(FactorCargaInteraccion(s, N, std::fabs(f.M)),
                            FactorCargaInteraccion(s, N, -std::fabs(f.M)));
  return g > 4.0 ? 4.01 : g;
}

void GiraAlSentidoDebil(SeccionInteraccion& s, double N, double M) {
  const double m = std::fabs(M);
  if (FactorCargaInteraccion(s, N, -m) < FactorCargaInteraccion(s, N, m))
    for (BarraInteraccion& b : s.barras) b.y = -b.y;
}

MomentoDireccion MomentosConMinima(double N, double M, double lado) {
  const double m = std::fabs(M);
  return {std::max(m, ExcentricidadMinima(lado) * N), m};
}

std::array<FlexionReducida, 2> ParesFlexionEsviada(double N, const MomentoDireccion& h_dir,
                                                   const MomentoDireccion& b_dir, double h,
                                                   double b, double fcd) {
  return {ReduceParEsviada(N, h_dir.con_minima, b_dir.mantenido, h, b, fcd),
          ReduceParEsviada(N, h_dir.mantenido, b_dir.con_minima, h, b, fcd)};
}

std::vector<ReduccionPar> ReduccionesParesEsviada(double N, const MomentoDireccion& h_dir,
                                                  const MomentoDireccion& b_dir, double h,
                                                  double b, double fcd) {
  std::vector<ReduccionPar> v;
  const std::array<FlexionReducida, 2> pares = ParesFlexionEsviada(N, h_dir, b_dir, h, b, fcd);
  for (int p = 0; p < 2; ++p) {
    const FlexionReducida& f = pares[p];
    v.push_back({p, f});
    if (f.Mg != 0.0 && f.Mo != 0.0) {
      const double Mh = f.al_ancho ? f.Mo : f.Mg, Mb = f.al_ancho ? f.Mg : f.Mo;
      v.push_back({p, ReduceParSobre(N, Mh, Mb, h, b, fcd, !f.al_ancho)});
    }
  }
  return v;
}

ReduccionGobernante ReduccionGobernanteEsviada(
    const std::vector<ReduccionPar>& reducciones,
    const std::function<double(const FlexionReducida&)>& coef) {
  ReduccionGobernante g;
  bool primero = true;
  for (const ReduccionPar& r : reducciones) {
    const double c = coef(r.f);
    if (!primero && !(c < g.coef)) continue;
    primero = false;
    g.r = r;
    g.coef = c;
  }
  return g;
}

double ExcentricidadEquivalente(double e1, double e2) {
  return std::max(0.6 * e2 + 0.4 * e1, 0.4 * e2);
}

double ParametroFluencia(int ehe) { return ehe == 1998 ? 0.0035 : 0.004; }

double ExcentricidadAdicional(double beta, double eps_y, double eps, double h, double ee,
                              double l0, double ic) {
  return (1.0 + 0.12 * beta) * (eps_y + eps) * (h + 20.0 * ee) / (h + 10.0 * ee) * l0 * l0 /
         (50.0 * ic);
}

namespace {
// Mean of y² over n bars evenly spaced between the corners at y = ±1 (both
// excluded), or spread evenly over the face where n is unknown (1/3).
double CuadradoMedioEntreEsquinas(int n) {
  if (n <= 0) return 1.0 / 3.0;
  double s = 0.0;
  for (int k = 1; k <= n; ++k) {
    const double y = -1.0 + 2.0 * k / (n + 1);
    s += y * y;
  }
  return s / n;
}
}  // namespace

double FactorArmadoPandeo(double flexion, const std::vector<GrupoLateral>& laterales) {
  // is² in units of ((d - d')/2)²: the bending faces at 1, each group of
  // side bars at its places along the face.
  double total = flexion, momento = flexion;
  for (const GrupoLateral& g : laterales) {
    total += g.capacidad;
    momento += g.capacidad * CuadradoMedioEntreEsquinas(g.n);
  }
  if (!(total > 0.0)) return 1.0;
  // Steel on the bending axis alone has no radius of gyration: the code's
  // most spread arrangement (bars along the side faces only) stands for it.
  if (!(momento > 0.0)) return 3.0;
  return total / momento;
}

double FactorArmadoPandeo(double flexion, double laterales, int n_laterales) {
  return FactorArmadoPandeo(flexion, std::vector<GrupoLateral>{{laterales, n_laterales}});
}

double EsquinasCara(double capacidad, int n) { return n >= 2 ? 2.0 * capacidad / n : 0.0; }

int BarrasEntreEsquinasCara(int n) { return n >= 2 ? n - 2 : std::max(n, 0); }

double EsquinaLateral(double capacidad, int n, double esquina_supuesta) {
  if (n > 0) return EsquinasCara(capacidad, n) / 2.0;
  // Short of two of the smallest bar a face holds one bar, at its middle.
  // The margin takes the last digit a typed capacity loses; no standard
  // bar lies within it of twice another's area (o14 over o10 is 1.96).
  if (capacidad < 0.99 * 2.0 * esquina_supuesta) return 0.0;
  return std::clamp(esquina_supuesta, 0.0, std::max(capacidad, 0.0) / 2.0);
}

double FactorAlfaCompresion(double nu, double coef_fcd) {
  if (nu < 0.4) return 1.0;
  if (nu < 0.55) return 0.93;
  if (nu < coef_fcd) return 0.88;
  return 0.93;
}

double CuantiaNecesariaCompresion(double mu, double nu, double coef_fcd, double beta_p) {
  const double ab = FactorAlfaCompresion(nu, coef_fcd) * beta_p;
  if (nu < 0.0) return mu / ab - nu;
  // Beyond the block's full capacity the whole excess is steel.
  if (nu >= coef_fcd) return mu / ab + nu - coef_fcd;
  return (mu - 0.55 * nu * (coef_fcd - nu)) / ab;
}

double CoefGlobalCompresion(double M, double N, double K, double Nc, double omega_disp,
                            double beta_p, double coef_fcd) {
  double c = 0.1;
  do {
    const double mu = c * M / K, nu = c * N / Nc;
    if (CuantiaNecesariaCompresion(mu, nu, coef_fcd, beta_p) > omega_disp) break;
    c += 0.01;
  } while (c <= 4.0);
  return c;
}

double EsbeltezLimiteInferior(double nu, double h, double e1, double e2, int ehe, double C) {
  if (ehe == 1998) return 35.0;
  if (!(nu > 0.0) || !(e2 > 0.0)) return kCompresionLimiteEsbeltez;
  const double r = e1 / e2 - 1.0;
  const double l = 35.0 * std::sqrt((C / nu) * (1.0 + 0.24 * h / e2 + 3.4 * r * r));
  return std::isfinite(l) ? std::min(l, kCompresionLimiteEsbeltez) : kCompresionLimiteEsbeltez;
}

double CoefArmadoEsbeltez(double beta) {
  return 0.20 - 0.04 * std::clamp((beta - 1.5) / 1.5, 0.0, 1.0);
}

double SeparacionBarrasPilar(double b, double h, double a, int nb, int n3) {
  if (nb <= 0) return std::numeric_limits<double>::infinity();
  const double ancho = nb == 1 ? b - 2.0 * a : (b - 2.0 * a) / (nb - 1);
  const double canto = (h - 2.0 * a) / (std::max(n3, 0) + 1);
  return std::max(ancho, canto);
}

double SeparacionBarrasCirculo(double D, double recub, int n) {
  if (n <= 0) return std::numeric_limits<double>::infinity();
  return (D - 2.0 * recub) * 3.14159265358979 / n;
}

ComprobacionCercosPilar CompruebaCercosPilar(double diam_cercos, double sep_cm, double diam_max,
                                             double diam_min, double lado_menor) {
  ComprobacionCercosPilar c;
  const float sep = static_cast<float>(sep_cm);
  c.diametro = !(diam_cercos < diam_max / 4.0);
  c.quince_diametros = !(sep > 1.5 * diam_min);
  const double lado_cm = 100.0 * lado_menor;
  const double limite = std::min(lado_cm, 100.0 * kSeparacionMaximaBarrasPilar);
  if (sep > static_cast<float>(limite)) c.limite_cm = limite;
  return c;
}

}  // namespace zv
