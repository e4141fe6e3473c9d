#pragma once
// Conditions under which a declared rise of a coefficient is right, read
// from the calculated window's own boxes (Autocomprobacion::DatoAccion::
// Cuando): outside them the self-check harness holds the rise a fault.
// And the declarations several windows share.
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/autocomprobacion.h"
#include "core/datos_generales.h"
#include "core/formulario.h"
#include "core/numeros.h"
#include "core/ventana_elemento.h"
#include "core/ventana_hormigon.h"

namespace zv {

// A box's figure as the window shows it; nothing for an empty box, a text
// that is no figure or a capped one (">4").
inline std::optional<double> CifraDeCaja(const Formulario& f, std::string_view nombre,
                                         int indice = -1) {
  if (!f.Existe(nombre, indice)) return std::nullopt;
  const std::string& t = f.C(nombre, indice).Text();
  if (!EsTextoNumerico(t)) return std::nullopt;
  return LeeNumeroSiCabe(t);
}

// The top bars over a beam's or a joist's supports (UCArVig(1) and (4),
// each with a second group over it, ticked in ChArV) are its resistance to
// the hogging moments: one bar fewer, a diameter lower, a group unticked.
// A window whose sections sit at their own bars' depth may name the
// coefficients a diameter lower raises (`suben_diametro`) and why, and
// where that holds only under a condition, the condition over the left
// support (UCArVig(1)) and over the right one (UCArVig(4)): for every
// coefficient of `suben_diametro`, or only for those of `solo_para` (the
// others rising by a statics that holds whatever the condition).
inline void DeclaraSuperioresSobreApoyos(
    Autocomprobacion& a, std::string razon_diametro = {},
    std::vector<std::string> suben_diametro = {}, const std::string& condicion = {},
    const std::array<std::function<bool(const Formulario&)>, 2>& cuando = {},
    const std::vector<std::string>& solo_para = {}) {
  const char* const grupos[2] = {"UCArVig(1)", "UCArVig(4)"};
  for (int i = 0; i < 2; ++i) {
    const std::string g = grupos[i];
    a.Resistencia(g + ".NumBarras");
    auto& d = a.Resistencia(g + ".Diametro", 0, razon_diametro, suben_diametro);
    if (!cuando[i]) continue;
    if (solo_para.empty()) d.Cuando(condicion, cuando[i]);
    for (const std::string& c : solo_para) d.CuandoPara(c, condicion, cuando[i]);
  }
  for (const char* c : {"ChArV(1)", "ChArV(2)", "ChArV(4)", "ChArV(5)"})
    a.Resistencia(std::string(c) + ".Value");
}

// A result's span active deflection (downward positive): its `FlechaActiva`
// unless a window names another figure.
struct FlechaActivaDelResultado {
  template <class R>
  double operator()(const R& r) const {
    return r.FlechaActiva;
  }
};

// Whether the last calculation of a window of class V left its span
// deflecting upward (its active deflection, `activa` of the result, below
// 0): lifted by its cantilevers, it comes down towards level under more
// downward load.
inline constexpr const char* kCuandoVanoLevantado = "the span's active deflection is upward";
template <class V, class Activa = FlechaActivaDelResultado>
std::function<bool(const Formulario&)> CuandoVanoLevantado(Activa activa = {}) {
  return CuandoDeUltimoCalculo<V>(
      [activa](const auto&, const auto& r) { return activa(r) < 0.0; });
}

// A downward load on a span (`caja`) whose cantilevers may lift it, in a
// window of class V whose result holds the span's active deflection
// (`activa` of the result, downward positive): its deflection ratio
// (`flecha`, measured by its size either way) comes down towards level as
// the load grows, so its L/f rises by statics, and only while the last
// calculation's active deflection is upward; every other coefficient it
// adds to.
template <class V, class Activa = FlechaActivaDelResultado>
Autocomprobacion::DatoAccion& DeclaraCargaVanoLevantable(Autocomprobacion& a, std::string caja,
                                                         std::string flecha = "TxtRes3",
                                                         Activa activa = {}) {
  return a
      .Accion(std::move(caja), Autocomprobacion::Efecto::Ambos,
              "a span its cantilevers lift deflects less upwards under more downward load",
              {std::move(flecha)})
      .Cuando(kCuandoVanoLevantado, CuandoVanoLevantado<V>(activa));
}

// The typed support moments TxtQ(7), TxtQ(8) of a beam window
// (characteristic, positive hogging). More of one hogging moment lowers the
// span's sagging law between them, so what the span governs may rise; V = R
// + (M_own - M_other)/L eases the other end's shear, so a shear the other
// end governs may rise; and a sagging span deflects less. Each of `suben`
// names a coefficient and, in words, where it may rise; `puede(f, izq)`
// gives the coefficients the last calculation lets rise under more of the
// left (izq) or the right moment: none unless that moment is typed hogging.
struct SubidaMomentoDado {
  std::string coeficiente, condicion;
};
inline void DeclaraMomentosDados(
    Autocomprobacion& a, const std::vector<SubidaMomentoDado>& suben,
    const std::function<std::vector<std::string>(const Formulario&, bool izq)>& puede) {
  std::vector<std::string> coeficientes;
  for (const auto& s : suben) coeficientes.push_back(s.coeficiente);
  for (const bool izq : {true, false}) {
    auto& d = a.Accion(izq ? "TxtQ(7)" : "TxtQ(8)", Autocomprobacion::Efecto::Ambos,
                       "a typed hogging support moment lowers the span's sagging law, eases the "
                       "other end's shear and lifts a sagging span",
                       coeficientes);
    for (const auto& s : suben)
      d.CuandoPara(s.coeficiente, "the moment hogs and " + s.condicion,
                   [puede, izq, c = s.coeficiente](const Formulario& f) {
                     const auto v = puede(f, izq);
                     return std::find(v.begin(), v.end(), c) != v.end();
                   });
  }
}
// The same, `puede(entrada, resultado, izq)` read from the last calculation
// of a window of class V.
template <class V, class F>
void DeclaraMomentosDados(Autocomprobacion& a, const std::vector<SubidaMomentoDado>& suben,
                          F puede) {
  DeclaraMomentosDados(a, suben, [puede](const Formulario& f, bool izq) {
    std::vector<std::string> v;
    CuandoDeUltimoCalculo<V>([&](const auto& e, const auto& r) {
      v = puede(e, r, izq);
      return true;
    })(f);
    return v;
  });
}

// A new-design element's concrete and steel as an existing-structure
// sibling takes them (Autocomprobacion::Hermano): the grades' fck and fyk
// (t/m2) typed as measured strengths (N/mm2), with the partial factors that
// give the same fcd and fyd (a reduced control level's capped fcd and
// three-quarter fyd included), to the panel's two decimals; and the
// panel's edition and control level whose load factors are the new
// design's at its control level `nivel` (0 reduced, 1 normal, 2 intense):
// EHE-08's 1.35/1.5 for intense, EHE-98's 1.5/1.6 for normal, and for
// reduced EHE-98's, whose permanent 1.7 is no new design's 1.6.
inline std::vector<std::pair<std::string, std::string>> MaterialesComoMedidos(
    double fck, double fyk, double fcd, double fyd, int nivel) {
  const auto dos = [](double x) { return FormatoLibreUsuario(std::round(x * 100) / 100); };
  return {{"txResHorm", FormatoLibreUsuario(fck / 100)},
          {"TxResAcero", FormatoLibreUsuario(fyk / 100)},
          {"txGc", dos(fcd > 0 ? fck / fcd : 1.5)},
          {"txGa", dos(fyd > 0 ? fyk / fyd : 1.15)},
          {"CmbNorma", nivel == 2 ? "2" : "1"},
          {"cmbControl", nivel == 2 ? "0" : nivel == 1 ? "1" : "2"}};
}

// EHE-98 takes the load factors of the element's control list (1.50/1.60
// normal, 1.60/1.80 reduced), EHE-08 the intense level's 1.35/1.50, which
// move the coefficients of any section: below the intense level EHE-98's
// never read safer, but for a concrete shear share whose own d is under
// 0.20 m. There EHE-98's size factor xi = 1 + sqrt(200/d) runs past
// EHE-08's cap of 2 (d 0.10: 2.414, a share 21 % larger) by more than the
// normal level's factors part the editions (1.50/1.35 = 1.11 at most), so
// EHE-98's shear may read the safer. `cortante` names that coefficient and
// where its shear takes a d under 0.20 m (the window's own reading of its
// shear sections): there the clause still frees it and orders nothing.
struct CortanteXiSinTope {
  std::string coeficiente;
  std::function<bool(const Formulario&)> cuando;
};
inline bool ControlBajoIntenso(const Formulario& f) {
  constexpr int kIntenso = 2;
  return ResuelveIndice(f.C("cmbControl").ListIndex(), ControlGral) != kIntenso;
}
inline void DeclaraControlEdiciones(Autocomprobacion& a, std::vector<std::string> coeficientes,
                                    const CortanteXiSinTope& cortante = {}) {
  constexpr const char* kBajoIntenso = "the control list below the intense level";
  const auto es_cortante = [&](const std::string& c) {
    return cortante.cuando && c == cortante.coeficiente;
  };
  const bool con_cortante = std::any_of(coeficientes.begin(), coeficientes.end(), es_cortante);
  std::erase_if(coeficientes, es_cortante);
  if (!coeficientes.empty())
    a.EdicionDistinta(coeficientes, Autocomprobacion::kControlEHE)
        .NoMayorEn98(coeficientes)
        .Cuando(kBajoIntenso, ControlBajoIntenso);
  if (!con_cortante) return;
  const auto xi = cortante.cuando;
  a.EdicionDistinta({cortante.coeficiente}, Autocomprobacion::kControlEHE)
      .NoMayorEn98({cortante.coeficiente})
      .Cuando(std::string(kBajoIntenso) + ", the shear's d 0.20 m or more",
              [xi](const Formulario& f) { return ControlBajoIntenso(f) && !xi(f); });
  a.EdicionDistinta({cortante.coeficiente}, Autocomprobacion::kControlEHE)
      .Cuando(std::string(kBajoIntenso) + ", the shear's d under 0.20 m",
              [xi](const Formulario& f) { return ControlBajoIntenso(f) && xi(f); });
}

}  // namespace zv
