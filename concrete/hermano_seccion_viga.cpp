#include "concrete/hermano_seccion_viga.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <string>

#include "concrete/calc_viga.h"
#include "core/compresion.h"
#include "core/cte_combinacion.h"
#include "core/ehe_cortante.h"
#include "core/ehe_interaccion.h"
#include "core/materiales.h"
#include "core/numeros.h"
#include "core/peritaje.h"
#include "core/vano_isostatico.h"

namespace zv {

namespace {

using Cajas = std::vector<std::pair<std::string, std::string>>;

// The bar groups of one face, in the order the beam window lists them.
std::vector<GrupoBarras> Grupos(const EntradaViga& e, std::initializer_list<int> indices) {
  std::vector<GrupoBarras> g;
  for (int i : indices)
    if (e.barras[static_cast<std::size_t>(i)].activa) g.push_back(e.barras[static_cast<std::size_t>(i)]);
  return g;
}

struct Caras {
  std::vector<GrupoBarras> traccion, compresion;
};

Caras CarasFlexion(const EntradaViga& e, SeccionFlexionViga s) {
  switch (s) {
    case SeccionFlexionViga::ApoyoIzq:
      return {Grupos(e, {kSupContinua, 1, 2, 3}), Grupos(e, {kInfContinua})};
    case SeccionFlexionViga::ApoyoDer:
      return {Grupos(e, {kSupContinua, 4, 5, 6}), Grupos(e, {kInfContinua})};
    case SeccionFlexionViga::ApoyoIzqPositivo:
      return {Grupos(e, {kInfContinua}), Grupos(e, {kSupContinua, 1, 2, 3})};
    case SeccionFlexionViga::ApoyoDerPositivo:
      return {Grupos(e, {kInfContinua}), Grupos(e, {kSupContinua, 4, 5, 6})};
    case SeccionFlexionViga::Vano:
      break;
  }
  return {Grupos(e, {kInfContinua, kInfRefuerzo}), Grupos(e, {kSupContinua})};
}

// The beam takes a support's shear with the bars in tension there: the top
// ones wherever the end hogs, the continuous bottom ones at a simple end
// that carries no moment.
bool TraccionArriba(const EntradaViga& e, bool izq) {
  const int estado = izq ? e.extremo_izq : e.extremo_der;
  const double M = izq ? e.M_apoyo_izq : e.M_apoyo_der;
  return estado != kExtremoLibre || (e.momentos_dados && M > 0.0);
}

Caras CarasCortante(const EntradaViga& e, ZonaCortanteViga z) {
  const auto apoyo = [&](bool izq) -> Caras {
    const auto sup = izq ? Grupos(e, {kSupContinua, 1, 2, 3}) : Grupos(e, {kSupContinua, 4, 5, 6});
    const auto inf = Grupos(e, {kInfContinua});
    if (TraccionArriba(e, izq)) return {sup, inf};
    return {inf, sup};
  };
  switch (z) {
    case ZonaCortanteViga::Izq:
    case ZonaCortanteViga::VoladizoIzq:
      return apoyo(true);
    case ZonaCortanteViga::Der:
    case ZonaCortanteViga::VoladizoDer:
      return apoyo(false);
    case ZonaCortanteViga::Vano:
      break;
  }
  return {Grupos(e, {kInfContinua, kInfRefuerzo}), Grupos(e, {kSupContinua})};
}

std::string Numero(double v) { return FormatoLibreUsuario(v); }

void Grupo(Cajas& c, int picker, const GrupoBarras& g) {
  const std::string n = "UCArVig(" + std::to_string(picker) + ")";
  c.emplace_back(n + ".NumBarras", Numero(g.num));
  c.emplace_back(n + ".Diametro", Numero(g.diametro));
}

// The tension groups in the bottom layers (two a layer), the compressed
// ones in the top layer, the section, cover and stirrups.
Cajas Seccion(const EntradaViga& e, const Caras& caras, const ZonaCercos& cercos, double diam_cercos) {
  Cajas c;
  c.emplace_back("txtCota(0)", Numero(e.ancho));
  c.emplace_back("txtCota(4)", Numero(e.canto));
  c.emplace_back("CmbRecub", std::to_string(e.indice_recub));
  const auto& t = caras.traccion;
  const GrupoBarras nada{0, t.empty() ? 12.0 : t[0].diametro, true};
  const auto de = [&](const std::vector<GrupoBarras>& g, std::size_t i) {
    return i < g.size() ? g[i] : nada;
  };
  Grupo(c, 0, de(t, 0));
  c.emplace_back("ChMas1(0)", t.size() > 1 ? "1" : "0");
  if (t.size() > 1) Grupo(c, 1, t[1]);
  c.emplace_back("ChCapa(0)", t.size() > 2 ? "1" : "0");
  if (t.size() > 2) {
    Grupo(c, 2, t[2]);
    c.emplace_back("ChMas1(1)", t.size() > 3 ? "1" : "0");
    if (t.size() > 3) Grupo(c, 3, t[3]);
  }
  c.emplace_back("ChCapa(1)", "0");
  const auto& k = caras.compresion;
  c.emplace_back("ChCapaS", k.empty() ? "0" : "1");
  if (!k.empty()) {
    Grupo(c, 10, k[0]);
    c.emplace_back("ChMas1(3)", k.size() > 1 ? "1" : "0");
    if (k.size() > 1) Grupo(c, 11, k[1]);
  }
  c.emplace_back("UCArCer(0).NumBarras", Numero(cercos.num));
  c.emplace_back("UCArCer(0).Diametro", Numero(diam_cercos));
  c.emplace_back("UCArCer(0).Separacion", Numero(cercos.separacion));
  return c;
}

double MayorLeyVano(const ResultadoViga& r) {
  double m = 0.0;
  for (const auto& [j, x] : r.estaciones)
    m = std::max(m, r.CoefMayPonderado * r.MomIsoViga[static_cast<std::size_t>(j)]);
  return m;
}

// The span section's moment in the beam's mechanism (EHE art. 21, plastic
// analysis): at its hinge x (the one the beam's coefficient came from) the
// supports lend c(x) = mL (1 - x/L) + mR x/L, and the load factor is
// lambda = (Mu + c(x))/m(x); at the design load, lambda times less, the
// supports carry c/lambda and the span section m(x) - c(x)/lambda, whose
// quotient Mu over it is lambda again. With no support lending (or no span
// capacity to share the load with) it is the span's largest design moment.
double MomentoVanoMecanismo(const ResultadoViga& r) {
  if (!(r.MomUltVano > 0.0) || !(r.LuzViga > 0.0) || r.XMecanismoVano < 0.0) return MayorLeyVano(r);
  for (const auto& [j, x] : r.estaciones) {
    if (x != r.XMecanismoVano) continue;
    const double m = r.CoefMayPonderado * r.MomIsoViga[static_cast<std::size_t>(j)];
    const double c = r.MomApoyoIzq * (1.0 - x / r.LuzViga) + r.MomApoyoDer * x / r.LuzViga;
    const double lambda = (r.MomUltVano + c) / m;
    if (m > 0.0 && lambda > 0.0) return m - c / lambda;
  }
  return MayorLeyVano(r);
}

// A cantilever's root governs once its quotient is below the span's.
bool RigeVoladizo(const EntradaViga& e, const ResultadoViga& r, bool izq) {
  if (!(r.CoefFlexion < r.CoefFlexionVano)) return false;
  return izq ? e.extremo_izq == kExtremoVoladizo && r.CoefFlexion == r.CoefVolIzq
             : e.extremo_der == kExtremoVoladizo && r.CoefFlexion == r.CoefVolDer;
}

}  // namespace

SeccionFlexionViga SeccionQueRigeFlexion(const EntradaViga& e, const ResultadoViga& r) {
  if (RigeVoladizo(e, r, true)) return SeccionFlexionViga::ApoyoIzq;
  if (RigeVoladizo(e, r, false)) return SeccionFlexionViga::ApoyoDer;
  if (e.momentos_dados) {
    if (r.CoefDadoRige == 2)
      return r.MomExtIzq > 0.0 ? SeccionFlexionViga::ApoyoIzq : SeccionFlexionViga::ApoyoIzqPositivo;
    if (r.CoefDadoRige == 3)
      return r.MomExtDer > 0.0 ? SeccionFlexionViga::ApoyoDer : SeccionFlexionViga::ApoyoDerPositivo;
  }
  return SeccionFlexionViga::Vano;
}

ZonaCortanteViga ZonaQueRigeCortante(const EntradaViga& e, const ResultadoViga& r) {
  // As the beam combines them: the left end's quotient rounded as the
  // others are, so that ends alike keep the left one.
  ZonaCortanteViga z = ZonaCortanteViga::Izq;
  double c = RedondeaCoef(r.CoefCortIzq);
  const auto toma = [&](ZonaCortanteViga otra, double k) {
    if (k < c) z = otra, c = k;
  };
  toma(ZonaCortanteViga::Der, r.CoefCortDer);
  if (e.extremo_izq == kExtremoVoladizo) toma(ZonaCortanteViga::VoladizoIzq, r.CoefCortVolIzq);
  if (e.extremo_der == kExtremoVoladizo) toma(ZonaCortanteViga::VoladizoDer, r.CoefCortVolDer);
  if (r.CoefCortVano > 0.0) toma(ZonaCortanteViga::Vano, r.CoefCortVano);
  return z;
}

double MomentoSeccionQueRige(const EntradaViga& e, const ResultadoViga& r) {
  switch (SeccionQueRigeFlexion(e, r)) {
    case SeccionFlexionViga::ApoyoIzq:
      return RigeVoladizo(e, r, true) ? r.MomVolDisIzq : r.DemandaDadoRige;
    case SeccionFlexionViga::ApoyoDer:
      return RigeVoladizo(e, r, false) ? r.MomVolDisDer : r.DemandaDadoRige;
    case SeccionFlexionViga::ApoyoIzqPositivo:
    case SeccionFlexionViga::ApoyoDerPositivo:
      return r.DemandaDadoRige;
    case SeccionFlexionViga::Vano:
      break;
  }
  return e.momentos_dados ? (r.CoefDadoRige == 1 ? r.DemandaDadoRige : MayorLeyVano(r))
                          : MomentoVanoMecanismo(r);
}

std::vector<std::pair<std::string, std::string>> CajasSeccionFlexionViga(const EntradaViga& e,
                                                                         const ResultadoViga& r) {
  // The beam's faces take the thicker end zone's stirrups in their cover.
  const double dc = std::max(e.cercos[0].diametro, e.cercos[2].diametro);
  Cajas c = Seccion(e, CarasFlexion(e, SeccionQueRigeFlexion(e, r)), e.cercos[1], dc);
  c.emplace_back("CmbSeccion", "0");
  c.emplace_back("txtAxil", "0");
  c.emplace_back("txtMf", Numero(Redondea(10.0 * MomentoSeccionQueRige(e, r), 3)));
  return c;
}

std::vector<std::pair<std::string, std::string>> CajasSeccionCortanteViga(const EntradaViga& e,
                                                                          const ResultadoViga& r) {
  const ZonaCortanteViga z = ZonaQueRigeCortante(e, r);
  double V1 = r.CortVano, V2 = r.CortVano;
  const ZonaCercos* cercos = &e.cercos[1];
  switch (z) {
    case ZonaCortanteViga::Izq:
      V1 = r.CortApoyoIzq, V2 = r.CortCantoIzq, cercos = &e.cercos[0];
      break;
    case ZonaCortanteViga::Der:
      V1 = r.CortApoyoDer, V2 = r.CortCantoDer, cercos = &e.cercos[2];
      break;
    case ZonaCortanteViga::VoladizoIzq:
      V1 = r.CortVolDisIzq, V2 = r.CortVolCantoDisIzq, cercos = &e.cercos[0];
      break;
    case ZonaCortanteViga::VoladizoDer:
      V1 = r.CortVolDisDer, V2 = r.CortVolCantoDisDer, cercos = &e.cercos[2];
      break;
    case ZonaCortanteViga::Vano:
      break;
  }
  Cajas c = Seccion(e, CarasCortante(e, z), *cercos, cercos->diametro);
  c.emplace_back("chkBarrasIncl", "0");
  c.emplace_back("txtCortante1", Numero(Redondea(10.0 * V1, 3)));
  c.emplace_back("txtCortante2", Numero(Redondea(10.0 * V2, 3)));
  return c;
}

std::vector<std::pair<std::string, std::string>> CajasSeccionFlechaViga(const EntradaViga& e,
                                                                        const ResultadoViga& r,
                                                                        const DatosPlanta& o,
                                                                        int unidades) {
  // The section checker's self-weight stage is held at 3.4 from day 0;
  // only the stages' proportions enter the deflection.
  constexpr double kPesoPropioSecc = 3.4;
  const double k = o.peso_propio > 0.0 ? kPesoPropioSecc / o.peso_propio : 1.0;
  const auto& es = o.escalones;
  Cajas c;
  c.emplace_back("TextCarga(1)", Numero(Redondea(k * o.tabiqueria, 6)));
  c.emplace_back("TextCarga(2)", Numero(Redondea(k * o.concargas, 6)));
  c.emplace_back("TextCarga(3)", Numero(Redondea(k * o.sobrecarga, 6)));
  c.emplace_back("TextDia(1)", Numero(es[2]));
  c.emplace_back("TextDia(2)", Numero(es[3]));
  c.emplace_back("TextDia(3)", Numero(es[4]));
  const char cat = o.categoria_uso.empty() ? 'A' : o.categoria_uso[0];
  c.emplace_back("CmbCatUso", std::to_string(std::clamp(cat - 'A', 0, 6)));
  // The deflection section takes its end moments as typed, whatever the
  // ends: a beam with none typed is given the ones its own deflection
  // takes (a continuous end's elastic statics, a simple end's none; a
  // cantilever's root the section works out itself), typed as m·kN in SI.
  if (!e.momentos_dados) {
    const double k_mom = unidades == kSistemaTecnico ? 1.0 : 10.0;
    const auto momento = [&](int estado, double M) {
      return Numero(Redondea(estado == kExtremoContinuo ? k_mom * M : 0.0, 4));
    };
    c.emplace_back("TxtQ(7)", momento(e.extremo_izq, r.MomFlechaIzq));
    c.emplace_back("TxtQ(8)", momento(e.extremo_der, r.MomFlechaDer));
  }
  return c;
}

bool ApoyoFisuraMasQueAlivia(const EntradaViga& e, const ResultadoViga& r) {
  if (e.momentos_dados) return false;
  if (e.extremo_izq != kExtremoContinuo && e.extremo_der != kExtremoContinuo) return false;
  // The active deflection goes as 1/Ie: the section's coefficient stands
  // Ie_relief/Ie above the beam's.
  return r.InerciaEquivalenteAlivio > 1.02 * r.InerciaEquivalente;
}

double CocienteApoyoFisuraMasQueAlivia(const EntradaViga& e, const ResultadoViga& r,
                                       const DatosPlanta& o) {
  const double Ie = r.InerciaEquivalente, I = r.InerciaEquivalenteAlivio;
  const double L = r.LuzViga, E = r.ModuloHormigon, T = r.CargaPerm + r.CargaVar;
  if (!(Ie > 0.0) || !(I > 0.0)) return 1.0;
  // A cantilever's relief takes its own arrangements: the inertias' share
  // alone.
  if (e.extremo_izq == kExtremoVoladizo || e.extremo_der == kExtremoVoladizo || !(L > 0.0) ||
      !(E > 0.0) || !(T > 0.0) || !(r.FlechaActiva > 0.0))
    return I / Ie;
  // The section's deflections with the beam's end moments, its inertia the
  // relief's: where the span sags most under w and the end moments (at
  // mid-span 5 w L4/(384 E I) less (Mi + Md) L2/(16 E I)), never below the
  // fixed span's w L4/(384 E I); the use shares with a
  // continuous end's moment halved (every span loaded, typed as
  // continuity), the beam's use shares with the statics of the use load
  // patterned, each capped at what the top bars carry.
  const double wL2 = 8.0 * r.MomIsoServicio, L2 = L * L;
  const auto flecha = [&](double Mi, double Md) {
    const double empotrada = wL2 * L2 / (384.0 * E * I);
    return std::max(FlechaVanoMomentosExtremos(5.0 * empotrada, wL2, Mi, Md), empotrada);
  };
  const auto uso = [&](int estado, double M) { return estado == kExtremoContinuo ? M / 2.0 : M; };
  const double fG = flecha(r.MomFlechaIzq, r.MomFlechaDer);
  const double fQ = flecha(uso(e.extremo_izq, r.MomFlechaIzq), uso(e.extremo_der, r.MomFlechaDer));
  // The active deflection's shares of the floor's history (EHE art.
  // 50.2.2.3, CTE DB SE 4.3.3.1): the permanent loads creeping from their
  // stages on, the whole use load with its quasi-permanent share creeping.
  const PesosFlechaActiva pesos = PesosFlechaActivaPlanta(
      o.peso_propio, o.tabiqueria, o.concargas, o.sobrecarga, r.escalones, r.CoefFlechaDiferida, T);
  const double perm = pesos.permanente, var = pesos.uso;
  const double activa = fG * perm + fQ * var;
  return activa > 0.0 ? r.FlechaActiva / activa : I / Ie;
}

bool MomentoTecleadoFueraDeContinuidad(const EntradaViga& e, const ResultadoViga& r) {
  // A simple end's hogging moment stays whole in the section; a
  // cantilever's root takes the cantilever's own moment there, whatever is
  // typed, unless the cantilever carries none and none is typed.
  const auto difiere = [](int estado, double M, double M_voladizo) {
    if (estado == kExtremoVoladizo) return M > 0.0 || M_voladizo != 0.0;
    return estado != kExtremoContinuo && M > 0.0;
  };
  return e.momentos_dados && (difiere(e.extremo_izq, e.M_apoyo_izq, r.MomVolIzq) ||
                              difiere(e.extremo_der, e.M_apoyo_der, r.MomVolDer));
}

bool HistoriaSinEquivalente(const DatosPlanta& o) { return o.cubierta || !(o.peso_propio > 0.0); }

bool RigeApoyoConParabolaPilar(const EntradaViga& e, const ResultadoViga& r) {
  if (!e.momentos_dados) return false;
  const SeccionFlexionViga s = SeccionQueRigeFlexion(e, r);
  return (s == SeccionFlexionViga::ApoyoIzq && !RigeVoladizo(e, r, true) && r.CantoPilIzq > 0.0) ||
         (s == SeccionFlexionViga::ApoyoDer && !RigeVoladizo(e, r, false) && r.CantoPilDer > 0.0);
}

bool MasDeDosGruposFlexion(const EntradaViga& e, const ResultadoViga& r) {
  const Caras c = CarasFlexion(e, SeccionQueRigeFlexion(e, r));
  return c.traccion.size() > 2 || c.compresion.size() > 2;
}

bool DeformacionesSobreBloque(const EntradaViga& e, const ResultadoViga& r) {
  const Caras c = CarasFlexion(e, SeccionQueRigeFlexion(e, r));
  // Each face's force As·fyd at the centroid of its own bars, as the beam
  // places them.
  struct Cara {
    double F = 0, recub = 0;
  };
  const auto cara = [&](const std::vector<GrupoBarras>& grupos) {
    std::vector<FuerzaGrupoViga> f;
    Cara k;
    for (const GrupoBarras& g : grupos) {
      f.push_back({AreaBarras(g.num, g.diametro, 1.0f) * r.Fyd, g.diametro});
      k.F += f.back().F;
    }
    k.recub = RecubCaraViga(e, r.RecubNominal, f);
    return k;
  };
  const Cara t = cara(c.traccion), k = cara(c.compresion);
  const double b = r.AnchoSeccion, h = r.CantoSeccion, d = h - t.recub;
  if (!(k.F > 0) || !(t.F > 0) || !(d > 0) || !(b * r.CoefFcd * r.Fcd > 0) || !(r.Fyd > 0))
    return false;
  SeccionRectangular s;
  s.b = static_cast<float>(b);
  s.h = static_cast<float>(h);
  s.r = static_cast<float>(t.recub);
  s.r_comp = static_cast<float>(k.recub);
  s.fcd = static_cast<float>(r.Fcd);
  s.k = static_cast<float>(r.CoefFcd);
  s.fyd = static_cast<float>(r.Fyd);
  const ResultadoPeritaje bloque = Peritaje(s, t.F, k.F, "Peritaje - DeformacionesSobreBloque");
  // At the limit depth the beam's block takes the compressed bars too.
  if (!(bloque.y < LimiteBloque(s))) return false;
  SeccionInteraccion si;
  si.ancho = b;
  si.canto = h;
  si.fcd = r.Fcd;
  si.alfa = r.CoefFcd;
  si.fyd = r.Fyd;
  si.fyc = kFydCompresionMax;
  si.barras = {{h / 2 - d, t.F}, {h / 2 - k.recub, k.F}};
  const std::optional<double> deformaciones = MomentoUltimoConAxil(si, 0.0);
  return deformaciones && *deformaciones > 1.02 * bloque.Mu;
}

namespace {

// The governing end zone's stirrups, and the d, Vcu and Vsu the beam took
// there (a cantilever's zone shares its support's). The middle zone is
// left out: its shear takes figures of its own.
struct ZonaExtremo {
  const ZonaCercos* cercos = nullptr;
  double d = 0, Vcu = 0, Vsu = 0;
};

ZonaExtremo ExtremoQueRigeCortante(const EntradaViga& e, const ResultadoViga& r) {
  switch (ZonaQueRigeCortante(e, r)) {
    case ZonaCortanteViga::Izq:
    case ZonaCortanteViga::VoladizoIzq:
      return {&e.cercos[0], r.dCortanteIzq, r.CortHormIzq, r.CortCercosIzq};
    case ZonaCortanteViga::Der:
    case ZonaCortanteViga::VoladizoDer:
      return {&e.cercos[2], r.dCortanteDer, r.CortHormDer, r.CortCercosDer};
    case ZonaCortanteViga::Vano:
      break;
  }
  return {};
}

}  // namespace

bool CercosDeZonaMasFinosCortante(const EntradaViga& e, const ResultadoViga& r) {
  const ZonaExtremo z = ExtremoQueRigeCortante(e, r);
  return z.cercos && z.cercos->diametro < std::max(e.cercos[0].diametro, e.cercos[2].diametro);
}

double CocienteCercosDeZonaMasFinosCortante(const EntradaViga& e, const ResultadoViga& r) {
  const ZonaExtremo z = ExtremoQueRigeCortante(e, r);
  const double b = r.AnchoSeccion;
  if (!z.cercos || !(z.d > 0.0) || !(b > 0.0) || !(z.Vcu + z.Vsu > 0.0)) return 1.0;
  const double ds =
      z.d + (std::max(e.cercos[0].diametro, e.cercos[2].diametro) - z.cercos->diametro) / 1000.0;
  // Vsu = 0.9 d A fy/s goes as d; Vcu as xi(d) (rho)^(1/3) d with rho =
  // As/(b d), As the tension bars' area, capped at 0.02 (xi uncapped: the
  // edition's cap at 2 only bites below d = 0.20).
  double As = 0.0;
  for (const GrupoBarras& g : CarasCortante(e, ZonaQueRigeCortante(e, r)).traccion)
    As += AreaBarras(g.num, g.diametro, 1.0f);
  const auto hormigon = [&](double d) {
    return XiCanto(d, 1998) * std::cbrt(std::min(As / (b * d), kCuantiaCortanteMax)) * d;
  };
  const double Vcu = z.Vcu * hormigon(ds) / hormigon(z.d), Vsu = z.Vsu * ds / z.d;
  return (Vcu + Vsu) / (z.Vcu + z.Vsu);
}

bool MasDeDosGruposCortante(const EntradaViga& e, const ResultadoViga& r) {
  return CarasCortante(e, ZonaQueRigeCortante(e, r)).traccion.size() > 2;
}

}  // namespace zv
