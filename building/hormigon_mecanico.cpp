#include "building/hormigon_mecanico.h"

#include <cmath>

#include "core/errores.h"
#include "core/globales.h"
#include "core/idioma_form.h"
#include "core/interaccion.h"
#include "core/mensajes.h"
#include "core/numeros.h"
#include "core/ventana_elemento.h"

namespace zv {

float ModuloHormigon = 0;

namespace {

// EHE: strength at j days over the 28-day strength, by cement hardening
// (the age table of art. 30), and the modulus factor that goes with it, close to the
// square root of that ratio, as tabled to two decimals.
constexpr float kBetaCC[2][5] = {{0.40f, 0.65f, 1.00f, 1.20f, 1.35f},
                                 {0.55f, 0.75f, 1.00f, 1.15f, 1.20f}};
constexpr float kCoefBeta[2][5] = {{0.63f, 0.80f, 1.00f, 1.09f, 1.16f},
                                   {0.74f, 0.87f, 1.00f, 1.07f, 1.09f}};
constexpr float kArido[8] = {1.0f, 0.7f, 0.9f, 1.2f, 0.9f, 1.2f, 1.1f, 1.3f};

const char* const kResultados[8] = {"Lbfcm", "Lbfckj", "Lbfcmj", "LbE0j",
                                    "LbEj",  "Lbfctk", "Lbfctm", "Lbfct95"};


}  // namespace

std::string TextoNumero(ValorNumerico v) { return FormatoLibreUsuario(v); }

std::optional<BetasEdad> Betas(int edad, int endurecimiento) {
  if (edad < 0 || edad > 4 || endurecimiento < 0 || endurecimiento > 1) return std::nullopt;
  return BetasEdad{kBetaCC[endurecimiento][edad], kCoefBeta[endurecimiento][edad]};
}

std::optional<float> FactorArido(int indice) {
  if (indice < 0 || indice > 7) return std::nullopt;
  return kArido[indice];
}

std::optional<PropiedadesHormigon> PropiedadesMecanicas(float fck, float beta_cc, float coef_beta,
                                                        float coef_arido) {
  // A negative strength (while "-5" is typed, say) has no fractional power.
  if (!std::isfinite(fck) || fck < 0) return std::nullopt;
  PropiedadesHormigon p{};
  p.fckj = fck * beta_cc;
  p.fcm = fck + 8.0f;
  p.fcmj = p.fcm * beta_cc;
  // EHE art. 39.6: tangent modulus from the 28-day mean strength; the age
  // enters through the modulus factor only.
  p.E0j = static_cast<float>(std::cbrt(static_cast<double>(p.fcm)) *
                             static_cast<double>(coef_beta * coef_arido * 10000.0f));
  p.Ej = p.E0j / 100.0f * 85.0f;
  // EHE art. 39.1: tensile strengths from fck,j^(2/3), cut to two decimals.
  const float q = static_cast<float>(std::pow(static_cast<double>(p.fckj), 2.0 / 3.0));
  p.fctk = std::floor(static_cast<double>(q) * 0.21 * 100) / 100;
  p.fctm = std::floor(static_cast<double>(q) * 0.30 * 100) / 100;
  p.fct95 = std::floor(static_cast<double>(q) * 0.39 * 100) / 100;
  for (double v : {double(p.fckj), double(p.fcm), double(p.fcmj), double(p.E0j), double(p.Ej),
                   p.fctk, p.fct95})
    if (!std::isfinite(v)) return std::nullopt;
  return p;
}

frmHormigon::frmHormigon(bool con_idioma) : f_("frmHormigon"), con_idioma_(con_idioma) {
  Disena();
  f_.OnForm(Evento::Load, [this] { Protege("Form_Load", [this] { Form_Load(); }); });
  f_.On("CmbArido", Evento::Click, [this](Control& c) {
    if (auto a = FactorArido(c.ListIndex())) {
      coef_arido_ = *a;
      arido_ = c.ListIndex();
    }
    if (!Cargando) elegido_ = true;
    CalculaCMH();
  });
  f_.On("CmbEdad", Evento::Click, [this](Control& c) {
    edad_ = c.ListIndex();
    if (!Cargando) elegido_ = true;
    CalculaBetas();
    CalculaCMH();
  });
  f_.On("CmbEndur", Evento::Click, [this](Control& c) {
    // By position: the item texts are the language pack's.
    if (c.ListIndex() == 0 || c.ListIndex() == 1) endurecimiento_ = c.ListIndex();
    if (!Cargando) elegido_ = true;
    CalculaBetas();
    CalculaCMH();
  });
  f_.On("TxFck28", Evento::Change, [this] { CalculaCMH(); });
  f_.On("CmdCalcular", Evento::Click, [this] {
    elegido_ = true;
    CalculaCMH(true);
  });
  f_.On("CmdSalir", Evento::Click, [this] { f_.Descarga(); });
}

void frmHormigon::Disena() {
  Formulario& f = f_;
  f.FijaCaption("Características mecánicas del hormigón");
  f.CreaEn("UCframe", "FrDatos", -1, "", {120, 120, 6600, 1800}).FijaCaption("Datos iniciales");
  f.CreaEn("Label", "LbEdad", -1, "FrDatos", {240, 340, 2400, 240}).FijaCaption("Edad en días (j):");
  f.CreaEn("ComboBox", "CmbEdad", -1, "FrDatos", {2760, 300, 1000, 315});
  f.CreaEn("Label", "LbEndur", -1, "FrDatos", {240, 700, 2400, 240}).FijaCaption("Endurecimiento:");
  f.CreaEn("ComboBox", "CmbEndur", -1, "FrDatos", {2760, 660, 1800, 315});
  f.CreaEn("Label", "LbArido", -1, "FrDatos", {240, 1060, 2400, 240}).FijaCaption("Tipo de árido:");
  f.CreaEn("ComboBox", "CmbArido", -1, "FrDatos", {2760, 1020, 3600, 315});
  f.CreaEn("Label", "LbFck", -1, "FrDatos", {240, 1420, 3800, 240}).FijaCaption("Res.caract. a 28 días");
  f.CreaEn("Label", "LbSimFck", -1, "FrDatos", {4100, 1420, 1000, 240}).FijaCaption("fck28");
  // From lean concrete (5) to beyond the strongest concrete made (150).
  f.CreaNumero("TxFck28", -1, "FrDatos", {5200, 1380, 1100, 285}, "25", 5, 150, "fck28");

  f.CreaEn("UCframe", "FrRes", -1, "", {120, 2040, 6600, 3000}).FijaCaption("Resultados");
  f.CreaEn("Label", "LbUnidad", -1, "FrRes", {5200, 280, 1200, 240}).FijaCaption("N/mm2");
  const char* const desc[8] = {"Resistencia media",
                               "Resistencia característica a los j días",
                               "Resistencia media a los j días",
                               "Módulo tangente",
                               "Módulo secante",
                               "Resistencia característica a tracción",
                               "Resistencia media a tracción",
                               "Resistencia característica superior a tracción"};
  const char* const simb[8] = {"fcm", "fck,j", "fcm,j", "Eoj", "Ej", "fct,k,j", "fct,m,j",
                               "fct,0.95,j"};
  for (int i = 0; i < 8; ++i) {
    const int top = 580 + 300 * i;
    const std::string n = std::to_string(i);
    f.CreaEn("Label", ("LbDesc" + n).c_str(), -1, "FrRes", {240, top, 3800, 240}).FijaCaption(desc[i]);
    f.CreaEn("Label", ("LbSim" + n).c_str(), -1, "FrRes", {4100, top, 1000, 240}).FijaCaption(simb[i]);
    f.CreaEn("Label", kResultados[i], -1, "FrRes", {5200, top, 1200, 240});
  }
  f.CreaEn("UCButton", "CmdCalcular", -1, "", {1400, 5200, 1700, 420}).FijaCaption("CALCULAR");
  f.CreaEn("UCButton", "CmdSalir", -1, "", {3740, 5200, 1700, 420}).FijaCaption("SALIR");
}

void frmHormigon::Form_Load() {
  MarcaCargando cargando;  // the initial choices are not the user's
  elegido_ = false;
  if (con_idioma_) CargaIdiomaForm(f_, false);
  edad_ = 2;
  endurecimiento_ = 0;
  std::vector<std::string> aridos;
  for (int n = 1250; n <= 1257; ++n) aridos.push_back(Msg(n));
  f_["CmbArido"].FijaLista(aridos);
  f_["CmbArido"].FijaListIndex(6);
  f_["CmbEdad"].FijaLista({"3", "7", "28", "90", "360"});
  f_["CmbEdad"].FijaListIndex(2);
  f_["CmbEndur"].FijaLista({Msg(169), Msg(1258)});
  f_["CmbEndur"].FijaListIndex(0);
  CalculaBetas();
  CalculaCMH();
}

void frmHormigon::CalculaBetas() {
  if (auto b = Betas(edad_, endurecimiento_)) {
    beta_cc_ = b->beta_cc;
    coef_beta_ = b->coef_beta;
  }
}

void frmHormigon::CalculaCMH(bool pulsado) {
  // Outside its range (beyond a float, say) the strength is not computed:
  // dashes while typing, the range's refusal at Calculate.
  if (auto r = RechazoDeRango(f_)) {
    for (const char* n : kResultados) f_[n].FijaCaption("–");
    if (pulsado) UI().MsgBox(r->texto, Botones::Ok, Icono::Exclamacion, r->titulo);
    return;
  }
  const float fck = static_cast<float>(LeeNumero(std::string_view(f_["TxFck28"].Text())));
  const auto p = PropiedadesMecanicas(fck, beta_cc_, coef_beta_, coef_arido_);
  if (!p) {
    for (const char* n : kResultados) f_[n].FijaCaption("–");
    return;
  }
  f_["Lbfcm"].FijaCaption(TextoNumero(p->fcm));
  f_["Lbfckj"].FijaCaption(TextoNumero(p->fckj));
  f_["Lbfcmj"].FijaCaption(TextoNumero(p->fcmj));
  f_["LbE0j"].FijaCaption(TextoNumero(std::floor(p->E0j)));
  f_["LbEj"].FijaCaption(TextoNumero(std::floor(p->Ej)));
  f_["Lbfctk"].FijaCaption(TextoNumero(p->fctk));
  f_["Lbfctm"].FijaCaption(TextoNumero(p->fctm));
  f_["Lbfct95"].FijaCaption(TextoNumero(p->fct95));
  if (elegido_) {
    CoefArido = coef_arido_;
    CoefBeta = coef_beta_;
    ModuloHormigon = p->Ej * 100.0f;  // N/mm2 to t/m2
  }
}

}  // namespace zv
