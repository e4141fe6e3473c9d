#include "section_checker/frm_secc_ras.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "controls/formas_dibujo.h"
#include "core/cifras_sin_redondear.h"
#include "core/datos_generales.h"
#include "core/globales.h"
#include "core/materiales.h"
#include "core/mensajes.h"
#include "core/numeros.h"
#include "core/ventana_hormigon.h"
#include "listing/kit_listado.h"
#include "section_checker/cota_rasante.h"
#include "section_checker/esquema_cosido.h"
#include "section_checker/listado_rasante.h"

namespace zv {

namespace {

// The roughness list and the factor beta each item writes.
constexpr double kRasBeta[3] = {0.8, 0.4, 0.2};

VariantesCortante VariantesRas() {
  VariantesCortante v;
  v.seccion.caption = "Cálculo de secciones sometidas a esfuerzo rasante";
  v.seccion.titulo = "Sección Rasante 01";
  v.seccion.seccion_t = false;
  v.seccion.sigue_cotas = false;
  v.sep_cercos = "10";
  v.angulo_max = 90;
  v.picker_angulo = 0;
  return v;
}

// What of the skeleton and the frame the joint keeps in view: the title,
// the drawing, the stitching-bar picker with its angle.
const std::set<std::string> kRasVisibles = {"LblTitulo", "txtTitulo", "PctAlzado", "LblCercos",
                                            "UCArCer",   "lblAngulo", "txtAngBarr", "lblCerc1"};

// A picker's whole number; a damaged value reads -1, which the check refuses.
double RasEntero(const Control& c, const char* prop) {
  const auto v = LeeNumeroSiCabe(c.Prop(prop));
  if (!v || !std::isfinite(*v) || std::fabs(*v) > 1e6) return -1;
  return std::nearbyint(*v);
}

double RasNumero(Formulario& f, std::string_view nombre) {
  return LeeNumero(std::string_view(f[std::string(nombre)].Text()));
}

bool RasBarras(Formulario& f) { return f["ChkBarras"].Value() == 1; }

// EHE-98 art. 47.2 as printed, in N/mm2: tau_r,u <= beta fct,d + Ast/(s p)
// fyalpha,d (mu sin a + cos a) + mu sigma_cd, the bars counted only from
// Ast/(s p) >= 0.38 / fyalpha,d, mu 0.6 for low roughness and 0.9 for high
// (the dovetailed joint's 0.5 taken as high).
std::optional<std::string> CotaRasanteEhe98(const talmor::EntradaRasante& e,
                                            const talmor::ResultadoRasante& r) {
  if (e.ehe != 1998 || !r.calculado) return std::nullopt;
  const double f = std::min(e.horm1, e.fck / 100.0);
  const double fctd = 0.21 * std::pow(f, 2.0 / 3.0) / 1.5;
  double cota = e.beta * fctd;
  double rho = 0, minima = 0;
  if (e.barras && e.cosido_sep > 0) {
    const double fyd = std::min(e.fyk / 1.15, 40000.0) / 100.0;
    const double area = e.cosido.n * 3.14159265358979 * e.cosido.diametro * e.cosido.diametro / 4;
    rho = area / (10 * e.cosido_sep * 10 * e.perimetro);
    minima = 0.38 / fyd;
    if (rho >= minima) {
      const double mu = e.beta < 0.3 ? 0.6 : 0.9;
      const double a = e.angulo * 3.14159265358979 / 180;
      cota += rho * fyd * (mu * std::sin(a) + std::cos(a)) + mu * std::max(e.sigma / 1000, 0.0);
    }
  }
  if (r.tau_R <= cota * (1 + 1e-3) + 1e-6) return std::nullopt;
  return "interface strength " + std::to_string(r.tau_R) + " N/mm2 above EHE-98's " +
         std::to_string(cota) + " (beta fct,d " + std::to_string(e.beta * fctd) +
         ", stitching ratio " + std::to_string(rho) + " against 0.38/fyd " +
         std::to_string(minima) + ")";
}

}  // namespace

FrmSeccRas::FrmSeccRas() : VentanaCortante("frmSeccRas", "SRAS", VariantesRas()) {}

void FrmSeccRas::DeclaraCheck(Formulario& f) {
  // The section's inputs are the frame's, not the joint's: hidden, still
  // stored (the cover list and the width box among them, read by nothing).
  for (const auto& c : f.Controles()) {
    const bool en_marco = c->Container() == "Frm1";
    if (en_marco && !kRasVisibles.contains(c->Name())) c->FijaVisible(false);
    if (c->Container() == "PctAlzado" && c->Name() != "Shape3") c->FijaVisible(false);
  }
  for (int i = 0; i < 5; ++i) f("txtCota", i).FijaVisible(false);
  for (const char* n : {"CmbRecub", "LblRecub"}) f[n].FijaVisible(false);
  // The materials move up into the cover's row.
  for (const char* n : {"LblHorm", "CmbHorm", "LblAcero", "CmbAcero"}) {
    Control& c = f[n];
    c.FijaGeometria(c.Left(), c.Top() - 420, c.Width(), c.Height());
  }

  struct Fila {
    const char *etiqueta, *rotulo, *caja, *defecto;
    double minimo, maximo;
  };
  // Any strength reads; the check refuses what is not above zero with its own
  // text. The roughness factor's range follows the edition (FijaRangoBeta).
  const Fila filas[] = {
      {"LblBeta", "Factor rugosidad", "txtBeta", "0.4", talmor::kBetaMinimo,
       talmor::BetaMaximo(2008)},
      {"LblHorm1", "Hormigón antiguo MPa", "txtHorm1", "17.5", -1e4, 1e4},
  };
  f.CreaRotulo("LblRug", -1, "Frm1", "Rugosidad", 120, 630, 2400);
  // Before txtBeta: a stored check restores a typed factor after the list wrote its own.
  f.CreaEn("ComboBox", "CmbRug", -1, "Frm1", {2640, 600, 1500, 300}).FijaLista({"Muy alta", "Alta", "Baja"});
  int top = 960;
  for (const Fila& r : filas) {
    f.CreaRotulo(r.etiqueta, -1, "Frm1", r.rotulo, 120, top + 30, 2400);
    f.CreaNumero(r.caja, -1, "Frm1", {2640, top, 900, 285}, r.defecto, r.minimo, r.maximo, r.rotulo);
    top += 360;
  }
  f.CreaRotulo("LblHormT", -1, "Frm1", "Resistencia tracción MPa (Hormigón más débil)", 120, top, 2400, 480);
  f.CreaEn("TextBox", "txtHorm", -1, "Frm1", {2640, top, 900, 285}).FijaText("2.02").FijaLocked(true);
  top += 600;
  f.CreaRotulo("LblRoz", -1, "Frm1", "Coef.rozamiento", 120, top + 30, 2400);
  EsResultado(f.CreaEn("TextBox", "txtRoz", -1, "Frm1", {2640, top, 900, 285}).FijaText("0").FijaLocked(true));
  top += 360;
  f.CreaRotulo("LblPerimetro", -1, "Frm1", "Perímetro de contacto cm", 120, top + 30, 2400);
  f.CreaNumero("txtPerimetro", -1, "Frm1", {2640, top, 900, 285}, "30", -1e5, 1e5,
               "Perímetro de contacto cm");
  top += 480;

  // The stitching bars: the frame's picker 0 and angle box, shown while ticked.
  f.CreaEn("CheckBox", "ChkBarras", -1, "Frm1", {120, top, 2400, 270}).FijaCaption("Barras de cosido");
  top += 360;
  Control& rotulo = f["LblCercos"];
  rotulo.FijaCaption("nº de barras de cosido");
  rotulo.FijaGeometria(120, top + 30, 2000, rotulo.Height());
  Control& cosido = f("UCArCer", 0);
  cosido.FijaGeometria(2160, top, cosido.Width(), cosido.Height());
  top += 360;
  for (Control* c : {&f["lblAngulo"], &f["txtAngBarr"], &f("lblCerc1", 10)})
    c->FijaGeometria(c->Left(), top + (c->Name() == "lblAngulo" ? 30 : 0), c->Width(), c->Height());
  f["txtAngBarr"].FijaText("90").FijaRango(30, 90, "Ángulo de las barras");

  const int x = kSeccLeftPropios, y = kSeccTopPropios;
  f.CreaRotulo("LblEsf", -1, "Frm1", "Esfuerzos sobre la sección (mayorados)", x, y + 30, 4400);
  const Fila acciones[] = {
      // A tension across the joint is no compression: the check does not take it.
      {"LblSigma", "Tensión de compresión sobre junta (kN/m2)", "txtSigma", "0", 0, 1e6},
      {"LblCortante", "Tensión tangencial de rasante (kN/m2)", "txtCortante1", "160", -1e6, 1e6},
  };
  top = y + 360;
  for (const Fila& r : acciones) {
    f.CreaRotulo(r.etiqueta, -1, "Frm1", r.rotulo, x, top, 3360, 480);
    f.CreaNumero(r.caja, -1, "Frm1", {x + 3480, top, 900, 285}, r.defecto, r.minimo, r.maximo,
                 r.rotulo)
        .MarcaAccion();
    top += 540;
  }
  const char* resistencias[3] = {"Tensión rasante hormigón", "Tensión rasante armadura",
                                 "Tensión rasante total"};
  f.CreaEn("Frame", "frmRas", -1, "Frm1", {x, top + 60, 4440, 300 + 3 * 360 + 60})
      .FijaCaption("Resistencia a rasante (kN/m2)");
  for (int i = 0; i < 3; ++i) {
    f.CreaRotulo("LblRas", i, "frmRas", resistencias[i], 120, 300 + 360 * i + 30, 2940);
    EsResultado(f.CreaEn("TextBox", "txtRas", i, "frmRas", {3120, 300 + 360 * i, 1200, 285}).FijaLocked(true));
  }
  EsResultado(MarcoCortante::FilaResultado(f, {"LblRes", 0, "Global", "txtRes1"}, 0));
}

void FrmSeccRas::ConectaPropios(Formulario& f) {
  VentanaCortante::ConectaPropios(f);
  f.On("CmbRug", Evento::Click, [this, &f] { CmbRug_Click(f); });
  f.On("CmbHorm", Evento::Click, [this, &f] { MuestraTraccion(f, false); });
  f.On("txtHorm1", Evento::Change, [this, &f] { MuestraTraccion(f, true); });
  f.On("ChkBarras", Evento::Click, [this, &f] { ChkBarras_Click(f); });
}

bool FrmSeccRas::InclinadasVisibles(Formulario&) {
  // The frame's inclined bars have no place at a joint.
  return false;
}

void FrmSeccRas::TrasDibujarCercos(Formulario& f) {
  // No stirrups at a joint: LnCer(0) only gives the bars' height.
  for (int i = 0; i < 9; ++i) f("LnCer", i).FijaVisible(false);
}

void FrmSeccRas::DibujaBarrasAngulo(Formulario& f) {
  if (!RasBarras(f)) {
    for (int j = 0; j < 5; ++j) f("LinBarIn", j).FijaVisible(false);
    return;
  }
  const Control& cuerpo = f["Shape3"];
  const auto l = LineasCosido(cuerpo.Left(), cuerpo.Width(), std::fabs(static_cast<double>(f("LnCer", 0).Height())),
                              LeeNumeroSiCabe(f("UCArCer", 0).Prop("Separacion")),
                              LeeNumeroSiCabe(f["txtAngBarr"].Text()));
  if (!l) return;
  for (int j = 0; j < 5; ++j) {
    Control& b = f("LinBarIn", j);
    const LineaCosido& x = (*l)[static_cast<std::size_t>(j)];
    FijaLinea(b, static_cast<int>(std::lround(x.x1)), b.Top(), static_cast<int>(std::lround(x.x2)),
              b.Top() + b.Height());
    b.FijaVisible(x.visible);
  }
}

void FrmSeccRas::TrasCargar(Formulario& f) {
  VentanaCortante::TrasCargar(f);
  // A new check starts from "Alta", HA-25 and B-500-S, not from the general choices.
  f["CmbRug"].FijaListIndex(1);
  f["CmbHorm"].FijaListIndex(4);
  f["CmbAcero"].FijaListIndex(2);
  ChkBarras_Click(f);
  FijaRangoBeta(f);
}

void FrmSeccRas::FijaRangoBeta(Formulario& f) {
  f["txtBeta"].FijaRango(talmor::kBetaMinimo, talmor::BetaMaximo(EHE), "Factor rugosidad");
}

std::optional<VentanaElemento::Rechazo> FrmSeccRas::ValidaAntesDelRango(Formulario& f) {
  // The edition may have changed since the window opened: the range refusal
  // that follows names the box with the limits in force.
  FijaRangoBeta(f);
  return std::nullopt;
}

void FrmSeccRas::CmbRug_Click(Formulario& f) {
  const int i = f["CmbRug"].ListIndex();
  if (i < 0 || i > 2) return;
  f["txtBeta"].FijaText(FormatoLibreUsuario(kRasBeta[i]));
}

void FrmSeccRas::MuestraTraccion(Formulario& f, bool media) {
  const auto h = LeeNumeroSiCabe(f["txtHorm1"].Text());
  if (!h) return;
  const double fck = FckHormigon(ResuelveIndice(f["CmbHorm"].ListIndex(), TiHorGral));
  const float fct = talmor::TraccionJunta(talmor::ResistenciaJunta(fck, *h), media);
  f["txtHorm"].FijaText(talmor::TextoTraccionJunta(fct));
}

void FrmSeccRas::ChkBarras_Click(Formulario& f) {
  const bool v = RasBarras(f);
  f("UCArCer", 0).FijaVisible(v);
  f["LblCercos"].FijaVisible(v);
  f["txtAngBarr"].FijaVisible(v);
  f["lblAngulo"].FijaVisible(v);
  f("lblCerc1", 10).FijaVisible(v);
  DibujaBarrasAngulo(f);
}

bool FrmSeccRas::CajaNoLeida(const Control& c) const {
  const std::string& n = c.Name();
  if (n == "txtAngBarr") return C("ChkBarras").Value() != 1;
  return n == "txtCota" || n == "txtSepCapas" || n == "txtHorm";
}

FrmSeccRas::Lectura FrmSeccRas::LeeEntrada(Formulario& f) {
  talmor::EntradaRasante e;
  e.fck = FckHormigon(ResuelveIndice(f["CmbHorm"].ListIndex(), TiHorGral));
  e.fyk = FykAcero(ResuelveIndice(f["CmbAcero"].ListIndex(), TiAceGral));
  e.horm1 = RasNumero(f, "txtHorm1");
  e.beta = RasNumero(f, "txtBeta");
  e.perimetro = RasNumero(f, "txtPerimetro");
  e.barras = RasBarras(f);
  const Control& cosido = f("UCArCer", 0);
  e.cosido = {RasEntero(cosido, "NumBarras"), RasEntero(cosido, "Diametro")};
  e.cosido_sep = LeeNumeroSiCabe(cosido.Prop("Separacion")).value_or(-1);
  e.angulo = RasNumero(f, "txtAngBarr");
  e.sigma = RasNumero(f, "txtSigma");
  e.tau = RasNumero(f, "txtCortante1");
  e.ehe = EHE;
  return e;
}

FrmSeccRas::Calculado FrmSeccRas::CalculaElemento(const talmor::EntradaRasante& e) {
  talmor::ResultadoRasante r = talmor::CalcRasante(e);
  if (!r.calculado) return Rechazo{talmor::TextoRechazoRasante(r.rechazo), Msg(9)};
  return r;
}

void FrmSeccRas::EscribeResultado(Formulario& f, const talmor::EntradaRasante&,
                                  const talmor::ResultadoRasante& r) {
  const talmor::TextosRasante t = talmor::TextosResultadoRasante(r);
  f["txtHorm"].FijaText(t.txtHorm);
  f["txtRoz"].FijaText(t.txtRoz);
  f("txtRas", 0).FijaText(t.txtRas0);
  f("txtRas", 1).FijaText(t.txtRas1);
  f("txtRas", 2).FijaText(t.txtRas2);
  f["txtRes1"].FijaText(t.txtRes1);
}

std::vector<std::string> FrmSeccRas::Avisos(const talmor::ResultadoRasante& r) {
  std::vector<std::string> v;
  for (const Aviso& a : r.avisos) v.push_back(talmor::TextoAvisoRasante(a));
  return v;
}

bool FrmSeccRas::EscribeListado(Formulario& f, const std::string& ruta, const talmor::EntradaRasante& e,
                                const talmor::ResultadoRasante& r) {
  return listado::GrabaLineas(ruta, talmor::LineasListadoRasante(f["txtTitulo"].Text(), e, r,
                                                                 talmor::TextosResultadoRasante(r),
                                                                 SistemaUnidades));
}

void FrmSeccRas::DeclaraAutocomprobacion(Autocomprobacion& a) const {
  a.Coeficientes({"txtRes1"});
  SinRedondearDeUltimoCalculo<FrmSeccRas>(
      a, {"txtRes1"}, [](const auto&, const auto& r) { return CifrasSinRedondear{r.coef}; });
  a.NoEsCoeficiente("txtRoz", "the interface's friction coefficient mu (EHE art. 47.2), a figure of its surface");
  // EHE art. 47.2 rates a stitched joint by the stress's range: up to L =
  // 2.5 beta K fct,d with its cohesion, above it with none and a larger
  // friction coefficient (0.3 against 0.6 on a low-roughness joint), which
  // may credit more. A joint whose strength up to L reaches L gets there, so
  // a step of the stress (or a weaker old concrete, a lower L) across L may
  // raise its coefficient; one that slides before L never does.
  const auto llega_a_L = CuandoDeUltimoCalculo<FrmSeccRas>(
      [](const talmor::EntradaRasante&, const talmor::ResultadoRasante& r) {
        return r.metodo == talmor::kRasMetodoCohesion && r.tau_R >= r.L;
      });
  const char* llega = "the stitched joint rated up to L reaches L";
  a.Accion("txtCortante1", Autocomprobacion::Efecto::Ambos,
           "past L the clause's range without cohesion credits more friction", {"txtRes1"})
      .Cuando(llega, llega_a_L);
  // A weaker old concrete lowers L and the cohesion, not the stitching's
  // share: a joint kept on the lower range because it slid short of L,
  // under a stress already past L, may reach the lower L and take the
  // range without cohesion.
  const auto L_al_alcance = CuandoDeUltimoCalculo<FrmSeccRas>(
      [](const talmor::EntradaRasante&, const talmor::ResultadoRasante& r) {
        if (r.metodo != talmor::kRasMetodoCohesion) return false;
        return r.tau_R >= r.L || (r.coef > 0 && r.tau_R / r.coef > r.L);
      });
  a.Resistencia("txtHorm1", 1, "a weaker old concrete lowers L, past which the clause credits more friction",
                {"txtRes1"})
      .Cuando("the stitched joint rated up to L reaches L, or the stress is past L", L_al_alcance);
  // A compression across the joint adds its friction to the interface's
  // capacity (EHE art. 47.2).
  a.Accion("txtSigma", Autocomprobacion::Efecto::Alivia,
           "the compression across the joint adds its friction")
      .Tipico(100);
  a.EdicionDistinta({"txtRes1"}, "EHE-98 art. 47 against EHE-08 art. 47 (the interface)");
  // EHE-98 admits a roughness factor up to 0.5, EHE-08 up to 0.8: a drawn
  // factor above 0.5 is refused under EHE-98 naming its box, which is no
  // fault, and every draw is also run under the other edition.
  a.TopeDeSorteo("txtBeta", "EHE-98's largest roughness factor",
                 [](const Autocomprobacion::LeeGuardado&) -> std::optional<double> {
                   return talmor::BetaMaximo(1998);
                 });
  a.Cota("EHE-98's interface strength, cohesion and least stitching as printed",
         CotaDeUltimoCalculo<FrmSeccRas>(
             [](const talmor::EntradaRasante& e, const talmor::ResultadoRasante& r) {
               return CotaRasanteEhe98(e, r);
             }));
  a.Cota("EHE-08's interface strength: cohesion within its limit, least stitching, crushing",
         CotaDeUltimoCalculo<FrmSeccRas>(
             [](const talmor::EntradaRasante& e, const talmor::ResultadoRasante& r) {
               return talmor::CotaRasanteEhe08(e, r);
             }));
}

}  // namespace zv
