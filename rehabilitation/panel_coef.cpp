#include "rehabilitation/panel_coef.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "core/mensajes.h"
#include "core/numeros.h"
#include "core/ventana_elemento.h"
#include "listing/linea_rtf.h"

namespace zv {

namespace {

// A percentage or factor as the panel shows it: rounded to hundredths and
// written as a plain number with the user's separator ("0,3", "9", "1,48").
std::string Muestra2(float v) { return FormatoLibreUsuario(Redondea(v, 2)); }

// A material factor as typed: a comma or a point; an empty, non-numeric or
// beyond-single-precision text reads 0 (the host's range refusal names it).
float LeeFactor(const std::string& texto) {
  const std::optional<double> v = LeeNumeroSiCabe(texto);
  if (!v || !(std::fabs(*v) <= std::numeric_limits<float>::max())) return 0.0f;
  return static_cast<float>(*v);
}

// One criterion of the reduction table (rows 1 to 8): its description
// label, its option array and the percentage of each option under
// "Semiprobabilista" and "Determinista".
struct Criterio {
  const char* etiqueta;
  const char* rotulo;
  const char* opcion;
  int opciones;
  const char* textos[3];
  float valores[3][2];
};
// clang-format off
constexpr Criterio kCriterios[8] = {
    {"LbReviCal", "Revisión del cálculo estructural", "optRevCalc", 2,
     {"Reducida", "Completa", nullptr}, {{0.3f, 0.4f}, {1.0f, 1.3f}, {0, 0}}},
    {"LbInvesMat", "Investigación de los materiales", "optInvMat", 2,
     {"Reducida", "Intensa", nullptr}, {{0.3f, 0.4f}, {1.0f, 1.3f}, {0, 0}}},
    {"LbRevEjec", "Revisión de la ejecución", "optRevEjec", 2,
     {"Reducida", "Intensa", nullptr}, {{0.2f, 0.3f}, {0.5f, 0.7f}, {0, 0}}},
    {"LbImpFallo", "Importancia del fallo de la pieza", "optProbFallo", 2,
     {"Alta", "Baja", nullptr}, {{0.4f, 0.5f}, {0.5f, 0.6f}, {0, 0}}},
    {"LbProbAcc", "Probabilidad de ocurrencia de acciones", "optProbAcc", 2,
     {"Alta", "Baja", nullptr}, {{0.1f, 0.2f}, {0.5f, 0.6f}, {0, 0}}},
    {"LbSegSobre", "Seguridad a sobrecargas", "optSegSobr", 2,
     {"Baja", "Alta", nullptr}, {{0.1f, 0.2f}, {0.5f, 0.6f}, {0, 0}}},
    {"LbCapAviso", "Capacidad de aviso", "optAviso", 3,
     {"Ninguna", "Fisuración o deform.", "Fisuración y deform."},
     {{0, 0}, {0.4f, 0.6f}, {0.8f, 1.1f}}},
    {"LbColabNoE", "Colaboraciones fiables de partes no estructurales", "optColabResto", 2,
     {"Despreciable", "Importante", nullptr}, {{0, 0}, {0.5f, 0.7f}, {0, 0}}},
};
// clang-format on

// Basic load factors (permanent, variable) of "EH-73 a EH-91" and "EHE-98"
// by control level ("Intenso", "Normal", "Reducido"), and of "EHE-08".
constexpr float kBasicos[2][3][2] = {{{1.5f, 1.5f}, {1.6f, 1.6f}, {1.8f, 1.8f}},
                                     {{1.35f, 1.5f}, {1.5f, 1.6f}, {1.7f, 1.8f}}};
constexpr float kBasicosEhe08[2] = {1.35f, 1.5f};
constexpr int kEhe08 = 2;

// The rows of the reduction block in listing order, with their values.
constexpr const char* kRotulosReduccion[10] = {
    "LbValorBase", "LbReviCal",  "LbInvesMat", "LbRevEjec",  "LbImpFallo",
    "LbProbAcc",   "LbSegSobre", "LbCapAviso", "LbColabNoE", "LbValLim"};

// Colour of the panel's ground (light grey, 0x00BBGGRR), so that it covers
// the drawing it lies over.
constexpr std::uint32_t kFondoPanel = 0x00E0E0E0;

}  // namespace

bool ReduccionesAnuladas(const Formulario& f) { return f.C("chkValLimite").Checked(); }

void PanelCoef::Declara(Formulario::Caja boton, int left, int top) {
  Formulario& f = f_;
  f.CreaEn("UCButton", "UCBcoef", -1, "", boton).FijaCaption("COEFICIENTES");
  f.CreaEn("PictureBox", "FrmCoef", -1, "", {left, top, 9240, 6300})
      .FijaBackColor(kFondoPanel)
      .FijaVisible(false);

  // Reductions.
  f.CreaEn("UCframe", "UCfrReduccion", -1, "FrmCoef", {60, 60, 5520, 6180})
      .FijaCaption("Reducción aceptable de la capacidad resistente (%)");
  f.CreaEn("CheckBox", "chkValLimite", -1, "UCfrReduccion", {120, 300, 2700, 285})
      .FijaCaption("No usar reducciones");
  f.CreaRotulo("LbTipoInf", -1, "UCfrReduccion", "TIPO DE INFORMACIÓN", 120, 690, 2000);
  f.CreaEn("ComboBox", "CmbSeguridad", -1, "UCfrReduccion", {2160, 660, 1900, 300})
      .FijaLista({"Semiprobabilista", "Determinista"});
  f.CreaRotulo("LbValorBase", -1, "UCfrReduccion", "Valor de Base", 120, 1080, 3000);
  f.CreaRotulo("lblCoefAj", 0, "UCfrReduccion", "", 4800, 1080, 600);
  for (int i = 0; i < 8; ++i) {
    const Criterio& c = kCriterios[i];
    const std::string aux = "FrAux(" + std::to_string(i) + ")";
    f.CreaEn("PictureBox", "FrAux", i, "UCfrReduccion", {60, 1380 + 540 * i, 5400, 540});
    f.CreaRotulo(c.etiqueta, -1, aux, c.rotulo, 60, 0, 4600);
    // Three options: a short "Ninguna" leaves the long two their words
    // before the row's factor, narrowed to 440 at 4940.
    const int anchos3[3] = {1020, 1900, 1900};
    int x = 60;
    for (int k = 0; k < c.opciones; ++k) {
      const int ancho = c.opciones == 3 ? anchos3[k] : 1800;
      f.CreaEn("OptionButton", c.opcion, k, aux, {x, 240, ancho, 255})
          .FijaCaption(c.textos[k])
          .FijaValue(k == 0 ? 1 : 0);
      x += ancho + (c.opciones == 3 ? 20 : 60);
    }
    f.CreaRotulo("lblCoefAj", i + 1, aux, "", 4940, 150, 440);
  }
  f.CreaRotulo("LbValLim", -1, "UCfrReduccion", "VALOR LÍMITE TOTAL", 120, 5760, 3000);
  f.CreaRotulo("lblCoefAj", 9, "UCfrReduccion", "", 4800, 5760, 480);
  f.CreaRotulo("LbPorcentaje", -1, "UCfrReduccion", "%", 5300, 5760, 180);

  // Factors. The gamma signs carry their subscripts in labels of their own:
  // h concrete, a steel, fc permanent and fq variable loads.
  f.CreaEn("UCframe", "UCfrCoefSeg", -1, "FrmCoef", {5640, 60, 3540, 6180})
      .FijaCaption("Coeficientes de seguridad a utilizar");
  f.CreaRotulo("lblNorma", -1, "UCfrCoefSeg", "Normativa a aplicar", 120, 330, 1500);
  f.CreaEn("ComboBox", "CmbNorma", -1, "UCfrCoefSeg", {1680, 300, 1740, 300})
      .FijaLista({"EH-73 a EH-91", "EHE-98", "EHE-08"});
  f.CreaRotulo("lblControl", -1, "UCfrCoefSeg", "Nivel de control", 120, 750, 1500);
  f.CreaEn("ComboBox", "cmbControl", -1, "UCfrCoefSeg", {1680, 720, 1740, 300})
      .FijaLista({"Intenso", "Normal", "Reducido"});
  int signo = 0;
  auto gamma = [&](const std::string& marco, const char* sub, int x, int y) {
    f.CreaRotulo("LbGamma", signo, marco, "γ", x, y, 150);
    f.CreaRotulo("LbSubGamma", signo, marco, sub, x + 150, y + 90, 240, 200);
    ++signo;
  };
  f.CreaRotulo("LbMinoHorm", -1, "UCfrCoefSeg", "Minoración del hormigón", 120, 1170, 1900);
  gamma("UCfrCoefSeg", "h", 2100, 1170);
  f.CreaNumero("txGc", -1, "UCfrCoefSeg", {2520, 1140, 900, 285}, "1.50", 1.0, 10,
               "Minoración del hormigón");
  f.CreaRotulo("LbMinoAcer", -1, "UCfrCoefSeg", "Minoración del acero", 120, 1560, 1900);
  gamma("UCfrCoefSeg", "a", 2100, 1560);
  f.CreaNumero("txGa", -1, "UCfrCoefSeg", {2520, 1530, 900, 285}, "1.15", 1.0, 10,
               "Minoración del acero");
  struct Bloque {
    const char *marco, *rotulo, *perm, *var, *val_perm, *val_var;
    int top;
  };
  for (const Bloque& b : {Bloque{"FrCoefBas", "Coeficientes básicos de mayoración", "LbCargPerm",
                                 "LbCargVar", "txGfc", "txGfs", 2010},
                          Bloque{"FrCoefMay", "Coeficientes de mayoración corregidos", "LbMayPerm",
                                 "LbMayVar", "txGfc1", "txGfs1", 3240}}) {
    f.CreaEn("Frame", b.marco, -1, "UCfrCoefSeg", {120, b.top, 3300, 1110}).FijaCaption(b.rotulo);
    f.CreaRotulo(b.perm, -1, b.marco, "Cargas permanentes", 120, 360, 1800);
    gamma(b.marco, "fc", 1980, 360);
    f.CreaRotulo(b.val_perm, -1, b.marco, "", 2460, 360, 720);
    f.CreaRotulo(b.var, -1, b.marco, "Cargas variables", 120, 720, 1800);
    gamma(b.marco, "fq", 1980, 720);
    f.CreaRotulo(b.val_var, -1, b.marco, "", 2460, 720, 720);
  }
  // Calculate reads the panel's choices and factors while it is closed:
  // inputs as they themselves show (cmbControl hides under EHE-08).
  for (const char* n : {"CmbSeguridad", "CmbNorma", "cmbControl", "txGc", "txGa", "chkValLimite"})
    f[n].FijaUso(Control::Uso::EnPanel);
  f.CreaEn("UCButton", "UCBaceptar", -1, "UCfrCoefSeg", {120, 4560, 1560, 390})
      .FijaCaption("ACEPTAR");
  f.CreaEn("UCButton", "CmdAyuda", -1, "UCfrCoefSeg", {1860, 4560, 1560, 390}).FijaCaption("AYUDA");

  // Every handler is silent while a stored element is read: the restore
  // applies the stored choices as they are and recomputes once afterwards.
  auto ab = [this] {
    if (!Cargando) AyB();
  };
  f.On("chkValLimite", Evento::Click, ab);
  f.On("CmbNorma", Evento::Click, [this] {
    if (Cargando) return;
    EligeNorma();
    AyB();
  });
  f.On("cmbControl", Evento::Click, [this] {
    if (!Cargando) CalcCoefMayoracionRh();
  });
  f.On("CmbSeguridad", Evento::Click, [this] {
    if (Cargando) return;
    f_["chkValLimite"].FijaValue(0);  // its handler runs when it was ticked
    AyB();
  });
  for (const Criterio& c : kCriterios) f.On(c.opcion, Evento::Click, ab);
  for (const char* n : {"txGfc", "txGfs"})
    f.On(n, Evento::Click, [this] {
      if (!Cargando) CalcCoefMayoracionRh();
    });
  f.On("txGc", Evento::Change, [this](Control& c) {
    if (!Cargando) gamma_c_ = LeeFactor(c.Text());
  });
  f.On("txGa", Evento::Change, [this](Control& c) {
    if (!Cargando) gamma_s_ = LeeFactor(c.Text());
  });
  f.On("CmdAyuda", Evento::Click, [] { PideAyuda(kTemaPanelCoef); });
  f.On("UCBcoef", Evento::Click, [this] { Muestra(); });
  f.On("UCBaceptar", Evento::Click, [this] { Acepta(); });
}

void PanelCoef::AyB() {
  CalcCoefAjuste();
  CalcCoefMayoracionRh();
}

void PanelCoef::EligeNorma() {
  const int norma = f_["CmbNorma"].ListIndex();
  if (norma < 0) return;
  const bool con_nivel = norma != kEhe08;
  f_["cmbControl"].FijaVisible(con_nivel);
  f_["lblControl"].FijaVisible(con_nivel);
  if (con_nivel) f_["cmbControl"].FijaListIndex(1);  // "Normal"
}

void PanelCoef::CargaDefectos() {
  f_["CmbNorma"].FijaListIndex(kEhe08);
  f_["CmbSeguridad"].FijaListIndex(0);
  f_["cmbControl"].FijaVisible(false);
  f_["lblControl"].FijaVisible(false);
  gamma_c_ = 1.5f;
  gamma_s_ = 1.15f;
  AyB();
}

void PanelCoef::Restaura() {
  const int norma = f_["CmbNorma"].ListIndex();
  if (norma >= 0) {
    f_["cmbControl"].FijaVisible(norma != kEhe08);
    f_["lblControl"].FijaVisible(norma != kEhe08);
  }
  AyB();
}

void PanelCoef::CalcCoefAjuste() {
  Formulario& f = f_;
  if (ReduccionesAnuladas(f)) {
    for (int i = 0; i <= 9; ++i) {
      f("lblCoefAj", i).FijaCaption("0");
      coef_aj_[static_cast<std::size_t>(i)] = 0;
    }
    factor_ = 1;
    return;
  }
  const int norma = f["CmbNorma"].ListIndex();
  const int seguridad = f["CmbSeguridad"].ListIndex();
  if (norma < 0 || seguridad < 0) return;
  determinista_ = seguridad != 0;
  const int col = determinista_ ? 1 : 0;
  coef_aj_[0] = norma == kEhe08 ? 0.0f : (determinista_ ? 12.0f : 9.0f);
  for (int i = 0; i < 8; ++i) {
    const Criterio& c = kCriterios[i];
    int k;
    if (c.opciones == 3) {
      // The kept position stands while none of the three is on.
      for (int j = 0; j < 3; ++j)
        if (f(c.opcion, j).Checked()) aviso_ = j;
      k = aviso_;
    } else {
      k = f(c.opcion, 0).Checked() ? 0 : 1;
    }
    coef_aj_[static_cast<std::size_t>(i + 1)] = c.valores[k][col];
  }
  float s = 0;
  for (int i = 0; i <= 8; ++i) {
    f("lblCoefAj", i).FijaCaption(Muestra2(coef_aj_[static_cast<std::size_t>(i)]));
    s += coef_aj_[static_cast<std::size_t>(i)];
  }
  coef_aj_[9] = s;
  f("lblCoefAj", 9).FijaCaption(Muestra2(s));
  factor_ = 1.0f - s / 100.0f;
}

void PanelCoef::CalcCoefMayoracionRh() {
  Formulario& f = f_;
  const int norma = f["CmbNorma"].ListIndex();
  const int control = f["cmbControl"].ListIndex();
  float g, q;
  if (norma == kEhe08) {
    g = kBasicosEhe08[0], q = kBasicosEhe08[1];
  } else if (norma >= 0 && norma < kEhe08 && control >= 0 && control < 3) {
    g = kBasicos[norma][control][0], q = kBasicos[norma][control][1];
  } else {
    return;
  }
  gamma_c_ = LeeFactor(f["txGc"].Text());
  gamma_s_ = LeeFactor(f["txGa"].Text());
  f["txGfc"].FijaCaption(Muestra2(g));
  f["txGfs"].FijaCaption(Muestra2(q));
  f["txGc"].FijaText(Muestra2(gamma_c_));
  f["txGa"].FijaText(Muestra2(gamma_s_));
  // The rounded numbers shown are the ones in force.
  gamma_c_ = LeeFactor(f["txGc"].Text());
  gamma_s_ = LeeFactor(f["txGa"].Text());
  gamma_g_ = factor_ * g;
  gamma_q_ = factor_ * q;
  f["txGfc1"].FijaCaption(Muestra2(gamma_g_));
  f["txGfs1"].FijaCaption(Muestra2(gamma_q_));
}

void PanelCoef::Muestra() {
  Control& panel = f_["FrmCoef"];
  panel.ZOrder(0);
  panel.FijaVisible(true);
  f_["CmdCalcular"].FijaEnabled(false);
  f_["Listado1"].FijaEnabled(false);
}

void PanelCoef::Acepta() {
  f_["FrmCoef"].FijaVisible(false);
  f_["CmdCalcular"].FijaEnabled(true);
  f_["Listado1"].FijaEnabled(true);
  if (al_aceptar_)
    al_aceptar_();
  else
    AyB();
}

void PanelCoef::TrasAlternarListado() {
  const bool listado = f_["Listado1"].Prop("Value") == "True";
  if (listado) f_["FrmCoef"].FijaVisible(false);
  f_["UCBcoef"].FijaEnabled(!listado);
}

void ListadoPanelCoef(listado::Lineas& L, const Formulario& f) {
  auto rotulo = [&f](const char* n, int i = -1) { return TextoRtf(f.C(n, i).Caption()); };
  auto elegido = [&f](const char* n) { return TextoRtf(TextoElegido(f, n)); };
  L("Tit3", rotulo("UCfrReduccion"));
  L("Tex1", rotulo("LbTipoInf"), elegido("CmbSeguridad"));
  if (ReduccionesAnuladas(f)) {
    L("Tex1", rotulo("chkValLimite"), " ");
  } else {
    for (int i = 0; i <= 9; ++i) L("Tex1", rotulo(kRotulosReduccion[i]), rotulo("lblCoefAj", i));
  }
  L("Tit3", rotulo("UCfrCoefSeg"));
  L("Tex1", rotulo("lblNorma"), elegido("CmbNorma"));
  // The basic factors of the two older editions depend on the level.
  const int norma = f.C("CmbNorma").ListIndex();
  if (norma >= 0 && norma < kEhe08) L("Tex1", Msg(312), elegido("cmbControl"));
  L("Tex1", rotulo("LbMinoHorm"), TextoRtf(f.C("txGc").Text()));
  L("Tex1", rotulo("LbMinoAcer"), TextoRtf(f.C("txGa").Text()));
  L("Tex1", rotulo("FrCoefBas"), " ");
  L("Tex1", rotulo("LbCargPerm"), rotulo("txGfc"));
  L("Tex1", rotulo("LbCargVar"), rotulo("txGfs"));
  L("Tex1", rotulo("FrCoefMay"), " ");
  L("Tex1", rotulo("LbMayPerm"), rotulo("txGfc1"));
  L("Tex1", rotulo("LbMayVar"), rotulo("txGfs1"));
}

}  // namespace zv
