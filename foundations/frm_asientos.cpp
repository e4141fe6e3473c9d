#include "foundations/frm_asientos.h"

#include <cmath>
#include <string_view>

#include "controls/formas_dibujo.h"
#include "core/datos_generales.h"
#include "core/mensajes.h"
#include "core/numeros.h"
#include "core/unidades.h"
#include "foundations/calc_asiento.h"
#include "foundations/cota_asiento.h"
#include "foundations/presion_terreno.h"
#include "listing/kit_listado.h"

namespace zv::asiento {

namespace {

constexpr const char* kLienzoAsiento = "Picture2";
constexpr std::uint32_t kFondoAsiento = 0xC4D5C8;  // RGB(200, 213, 196)
// Rows 0..4 are strata, row 5 the firm layer.
constexpr int kFilasAsiento = 6;

double NumeroAsiento(const Formulario& f, std::string_view nombre, int i = -1) {
  return LeeNumero(std::string_view(f.C(nombre, i).Text()));
}

VentanaElemento::Rechazo RechazoAsientoTexto(const std::string& texto) {
  return {texto + "\r\n" + Msg(8), Msg(9)};
}

int MensajeRechazo(RechazoAsiento r, int tipo) {
  switch (r) {
    case RechazoAsiento::TipoSinCalculo:
      return tipo == kArcillaNormal ? 1647 : 1799;
    case RechazoAsiento::Carga:
      return 1648;
    case RechazoAsiento::Profundidad:
      return 1649;
    case RechazoAsiento::Elastico:
      return 1797;
    case RechazoAsiento::Spt:
      return 1798;
  }
  return 1799;
}

// Whether the check reads box c under the options: a stratum row's
// thickness within the strata count, with its modulus, Poisson's ratio and
// unit weight for the elastic method or its blow count for the fine
// granular soil's; the water level while ticked; every other row and the
// firm layer's, the oedometer frame's and the rock frame's boxes (whose
// modulus goes into the first row) never. The refusals and the
// calculation both go by it.
bool CajaLeidaAsiento(const Formulario& f, const Control& c) {
  static const char* const kNunca[] = {"txtRMR", "txtQu", "txtQp", "TxtE0",
                                       "TxQp",   "TxE0",  "TxCC",  "TxCS"};
  const std::string& n = c.Name();
  for (const char* x : kNunca)
    if (n == x) return false;
  if (n == "TxtNF") return f.C("ChNF").Value() != 0;
  const bool espesor = n == "txtEspesor", spt = n == "txtSPT";
  if (!espesor && !spt && n != "txtMY" && n != "txtPoisson" && n != "txtDens") return true;
  if (c.Index() < 0 || c.Index() >= EstratosSuelo::Estratos(f)) return false;
  return espesor || spt == (f.C("cmbSuelo").ListIndex() == kGranularFino);
}

// A box as the check reads it: nothing where the options leave it out.
double LeidoAsiento(const Formulario& f, std::string_view nombre, int i = -1) {
  return CajaLeidaAsiento(f, f.C(nombre, i)) ? NumeroAsiento(f, nombre, i) : 0.0;
}

}  // namespace

bool FrmAsientos::CajaNoLeida(const Control& c) const { return !CajaLeidaAsiento(*this, c); }

const std::array<TipoSueloAsiento, kTiposSueloAsiento>& TiposSueloAsiento() {
  static const std::array<TipoSueloAsiento, kTiposSueloAsiento> t{{
      {"Granular grueso", 0, 500000, 0.3, 21, false, false},
      {"Granular fino", 1, 50000, 0.3, 19, true, false},
      {"Arcilla preconsolidada", 0, 100000, 0.15, 19, false, false},
      {"Arcilla normalmente consolidada", 2, 40000, 0.3, 18, false, false},
      {"Roca", 0, 295187, 0.3, 27, false, true},
  }};
  return t;
}

FrmAsientos::FrmAsientos() : VentanaCalculo("frmAsientos", "TASI") {}

void FrmAsientos::DeclaraControles(Formulario& f) {
  f.FijaCaption("Asientos");
  f.FijaTamano(11760, 7440);
  DeclaraTiraComandos(f);

  // Left column: strata count and firm layer, rock, stored elements, results.
  f.CreaEn("UCframe", "UCframe1", -1, "", {120, 540, 2940, 1080});
  f.CreaRotulo("Label20", -1, "UCframe1", "N\xC2\xBA estratos", 90, 300, 1500);
  f.CreaEn("ComboBox", "CmbEstratos", -1, "UCframe1", {1700, 270, 1100, 300})
      .FijaLista({" 1", " 2", " 3", " 4", " 5"})
      .FijaTag("nolngpack");
  f.CreaRotulo("Label21", -1, "UCframe1", "Firme", 90, 690, 1500);
  f.CreaEn("ComboBox", "CmbApoyo", -1, "UCframe1", {1700, 660, 1100, 300})
      .FijaLista({"Roca", "Suelo"});

  f.CreaEn("UCframe", "UCframeRoca", -1, "", {120, 1700, 2940, 1380}).FijaVisible(false);
  f.CreaRotulo("Label22", -1, "UCframeRoca", "\xC3\x8Dndice RMR (Bieniaswki)", 90, 270, 2000);
  f.CreaNumero("txtRMR", -1, "UCframeRoca", {2100, 240, 750, 285}, "35", 0, 100,
               "\xC3\x8Dndice RMR");
  f.CreaRotulo("Label23", -1, "UCframeRoca",
               "Resistencia a compresi\xC3\xB3n de la roca sana qu (kN/m2)", 90, 600, 2760, 480);
  f.CreaNumero("txtQu", -1, "UCframeRoca", {2100, 1020, 750, 285}, "20000", 100, 1e6,
               "Resistencia a compresi\xC3\xB3n de la roca sana");

  f.CreaEn("UCframe", "UCframeRecDat", -1, "", {120, 3160, 2940, 2000})
      .FijaCaption("Recuperar datos");
  f.CreaEn("ListBox", "List1", -1, "UCframeRecDat", {90, 270, 2760, 1640})
      .FijaToolTip("Click para ver y doble Click para borrar");

  f.CreaEn("UCframe", "UCframe2", -1, "", {120, 5240, 2940, 1100}).FijaCaption("Asiento estimado");
  f.CreaRotulo("LblRes1", 0, "UCframe2", "Tensi\xC3\xB3n kN/m2", 90, 300, 1500);
  EsResultado(f.CreaEn("TextBox", "TxtRes1", 0, "UCframe2", {1700, 270, 1100, 285}).FijaLocked(true));
  f.CreaRotulo("LblRes1", 1, "UCframe2", "Asiento mm", 90, 660, 1500);
  EsResultado(f.CreaEn("TextBox", "TxtRes1", 1, "UCframe2", {1700, 630, 1100, 285}).FijaLocked(true));
  f.CreaRotulo("Label5", -1, "", "MODULO EN DESARROLLO", 120, 6480, 2940);

  // The inputs.
  f.CreaEn("Frame", "Frm1", -1, "", {3180, 540, 8460, 6780}).FijaCaption("Asientos");
  f.CreaRotulo("Label1", -1, "Frm1", "Descripci\xC3\xB3n:", 120, 300, 1100);
  f.CreaEn("TextBox", "txtTitulo", -1, "Frm1", {1260, 270, 4200, 285}).FijaText("Asiento Zapata 01");

  f.CreaEn("Frame", "FrameZap", -1, "Frm1", {120, 660, 8220, 1200});
  f.CreaRotulo("Label2", -1, "FrameZap", "Dimensiones", 90, 180, 1500);
  f.CreaRotulo("Label3", -1, "FrameZap", "X:", 90, 480, 300);
  f.CreaNumero("TxtZapA", -1, "FrameZap", {400, 450, 700, 285}, "2", 0.1, 200, "X");
  f.CreaRotulo("Label4", 0, "FrameZap", "m.", 1150, 480, 300);
  f.CreaRotulo("Label6", -1, "FrameZap", "Y:", 90, 830, 300);
  f.CreaNumero("TxtZapB", -1, "FrameZap", {400, 800, 700, 285}, "3", 0.1, 200, "Y");
  f.CreaRotulo("Label4", 1, "FrameZap", "m.", 1150, 830, 300);
  f.CreaRotulo("Label7", -1, "FrameZap", "D:", 1600, 480, 300);
  f.CreaNumero("txtDz", -1, "FrameZap", {1900, 450, 700, 285}, "0.80", 0, 100, "D");
  f.CreaRotulo("Label4", 2, "FrameZap", "m.", 2650, 480, 300);
  f.CreaRotulo("Label8", -1, "FrameZap", "Cargas", 3300, 180, 1500);
  const char* cargas[] = {"N=", "Mx=", "My="};
  const char* defectos[] = {"120", "0", "0"};
  const char* tecnicas[] = {"t.", "m\xC2\xB7t", "m\xC2\xB7t"};
  const char* si[] = {"kN", "m\xC2\xB7kN", "m\xC2\xB7kN"};
  // N bears down (t or kN): a footing with none settles nothing; 100000 t
  // (1000000 kN) is ten times any column's load (1e6 t once gave a
  // settlement of 226609.65 mm, a figure no elastic soil model means).
  const double max_n = SistemaUnidades == 1 ? 1e5 : 1e6;
  for (int i = 0; i < 3; ++i) {
    const int x = 3300 + 1600 * i;
    f.CreaRotulo("lblCarga", i, "FrameZap", cargas[i], x, 480, 450);
    f.CreaNumero("TxtQ", i, "FrameZap", {x + 450, 450, 700, 285}, defectos[i], i == 0 ? 0.01 : -1e6,
                 i == 0 ? max_n : 1e6, cargas[i])
        .MarcaAccion();
    f.CreaRotulo("lbST", i, "FrameZap", tecnicas[i], x + 450, 800, 700);
    f.CreaRotulo("lbSI", i, "FrameZap", si[i], x + 450, 800, 700).FijaVisible(false);
    f.CreaRotulo("LbQSI", i, "FrameZap", "10", 0, 0, 0).FijaVisible(false);
  }

  f.CreaRotulo("Label9", -1, "Frm1", "Tipo suelo", 120, 1980, 980);
  std::vector<std::string> suelos;
  for (const auto& t : TiposSueloAsiento()) suelos.push_back(t.nombre);
  f.CreaEn("ComboBox", "cmbSuelo", -1, "Frm1", {1110, 1950, 2800, 300}).FijaLista(suelos);
  f.CreaRotulo("Label10", -1, "Frm1", "M\xC3\xA9todo de c\xC3\xA1lculo de asientos", 3980, 1920, 1760, 480);
  // The soil type sets the method: the rows shown, the calculation and the
  // listing's method line always agree.
  f.CreaEn("ComboBox", "CmbMetodo", -1, "Frm1", {5760, 1950, 2580, 300})
      .FijaLista({"M\xC3\xA9todo el\xC3\xA1stico", "M\xC3\xA9todo de Burland-Burbridge",
                  "M\xC3\xA9todo edom\xC3\xA9trico"})
      .FijaEnabled(false);

  // The strata rows.
  f.CreaEn("PictureBox", "Picture3", -1, "Frm1", {120, 2460, 6000, 3000});
  const char* cabeceras[] = {"Espesor estrato (m.)", "M\xC3\xB3" "dulo de Young kN/m2",
                             "M\xC3\xB3" "dulo de Poisson", "Densidad kN/m3",
                             "N\xC3\xBAmero golpes SPT"};
  for (int c = 0; c < 5; ++c) f.CreaRotulo("lblCab", c, "Picture3", cabeceras[c], 1000 + 900 * c, 0, 880, 640);
  const char* espesores[] = {"4", "3", "3", "3", "3", ""};
  for (int i = 0; i < kFilasAsiento; ++i) {
    const int y = 680 + 380 * i;
    const bool estrato = i < kEstratosAsiento;
    const std::string fila = estrato ? "Estrato " + std::to_string(i + 1) : "Firme";
    f.CreaRotulo("lblSuelo", i, "Picture3", fila, 0, y + 30, 950);
    const std::string n = " (" + fila + ")";
    Formulario::Caja caja{1000, y, 850, 285};
    if (estrato) {
      // m, kN/m2, kN/m3: a stratum thinner than 5 cm or deeper than 200 m,
      // a modulus beyond 10^9 kN/m2 (above any rock) or a unit weight
      // outside 5..35 kN/m3 is no ground. A blow count of 0 is a reading
      // (the fine-soil check refuses it where it counts); over 100 the test
      // is stopped.
      f.CreaNumero("txtEspesor", i, "Picture3", caja, espesores[i], 0.05, 200, "Espesor" + n);
      caja.left += 900;
      f.CreaNumero("txtMY", i, "Picture3", caja, "500000", 1, 1e9, "M\xC3\xB3" "dulo de Young" + n);
      caja.left += 900;
      f.CreaNumero("txtPoisson", i, "Picture3", caja, "0.3", 0, 0.5, "M\xC3\xB3" "dulo de Poisson" + n);
      caja.left += 900;
      f.CreaNumero("txtDens", i, "Picture3", caja, "19", 5, 35, "Densidad" + n);
      caja.left += 900;
      f.CreaNumero("txtSPT", i, "Picture3", caja, "20", 0, 100, "Golpes SPT" + n);
      f.CreaEn("UCButton", "UCBedo", i, "Picture3", {5600, y, 360, 285}).FijaCaption("...").FijaVisible(false);
    } else {
      // The firm layer: stored with the element, read by no rule.
      const char* valores[] = {"", "500000", "0.3", "19", "40"};
      const char* nombres[] = {"txtEspesor", "txtMY", "txtPoisson", "txtDens", "txtSPT"};
      for (int c = 0; c < 5; ++c, caja.left += 900)
        f.CreaEn("TextBox", nombres[c], i, "Picture3", caja).FijaText(valores[c]);
    }
    f("txtSPT", i).FijaVisible(false);
    if (estrato && i > 0)
      for (const char* c : {"lblSuelo", "txtEspesor", "txtMY", "txtPoisson", "txtDens"}) f(c, i).FijaVisible(false);
  }

  f.CreaRotulo("Label11", -1, "Frm1", "Firme a (m.)", 120, 5640, 1300);
  // The strata's total, the window's own figure.
  f.CreaEn("TextBox", "TxtProfFirme", -1, "Frm1", {1440, 5610, 900, 285})
      .FijaText("16")
      .FijaLocked(true)
      .FijaUso(Control::Uso::DelCalculo);
  f.CreaEn("CheckBox", "ChNF", -1, "Frm1", {2600, 5610, 2200, 285}).FijaCaption("Nivel fre\xC3\xA1tico (m.)");
  f.CreaNumero("TxtNF", -1, "Frm1", {4850, 5610, 700, 285}, "8", 0, 1000, "Nivel fre\xC3\xA1tico")
      .FijaVisible(false);

  // The strata drawing.
  f.CreaEn("LienzoFormas", kLienzoAsiento, -1, "Frm1", {6240, 2460, 2100, 3900}).FijaBackColor(kFondoAsiento);
  CreaDibujoEstratos(f, kLienzoAsiento, 120, 1980, 240, 3600);

  // The oedometer frame: one set of values for every row.
  f.CreaEn("UCframe", "UCFedo", -1, "Frm1", {1500, 2700, 4200, 2400}).FijaVisible(false);
  f.CreaRotulo("Label12", -1, "UCFedo", "Tensi\xC3\xB3n preconsolidaci\xC3\xB3n kN/m2", 90, 300, 2600);
  f.CreaEn("TextBox", "txtQp", -1, "UCFedo", {2800, 270, 900, 285}).FijaText("300");
  f.CreaRotulo("Label13", -1, "UCFedo", "Indice huecos inicial", 90, 660, 2600);
  f.CreaEn("TextBox", "TxtE0", -1, "UCFedo", {2800, 630, 900, 285}).FijaText("0.45");
  const char* simbolos[] = {"qp:", "e0:", "cc:", "cs:"};
  const char* edos[] = {"TxQp", "TxE0", "TxCC", "TxCS"};
  const char* edo_def[] = {"300", "0.45", "0.04", "0.17"};
  for (int i = 0; i < 4; ++i) {
    f.CreaRotulo("lblEdo", i, "UCFedo", simbolos[i], 90 + 1000 * i, 1080, 350);
    f.CreaEn("TextBox", edos[i], -1, "UCFedo", {450 + 1000 * i, 1050, 600, 285}).FijaText(edo_def[i]);
  }
  f.CreaEn("UCButton", "cmdAceptar", -1, "UCFedo", {1500, 1800, 1200, 390}).FijaCaption("Aceptar");

  f.CreaEn("RichTextBox", "RichTextBox1", -1, "", {3180, 540, 8460, 6780}).FijaVisible(false);

  estratos_.Conecta(f, [this](Formulario& g) { CmbMetodo_Click(g); });
  f.On("cmbSuelo", Evento::Click, [this, &f] { cmbSuelo_Click(f); });
  f.On("CmbMetodo", Evento::Click, [this, &f] { CmbMetodo_Click(f); });
  f.On("CmbApoyo", Evento::Click, [this, &f] { CmbApoyo_Click(f); });
  f.On("UCBedo", Evento::Click, [&f] { f["UCFedo"].FijaVisible(true); });
  f.On("cmdAceptar", Evento::Click, [&f] { f["UCFedo"].FijaVisible(false); });
  f.On("txtQu", Evento::LostFocus, [this, &f] { Roca_LostFocus(f); });
  f.On("txtRMR", Evento::LostFocus, [this, &f] { Roca_LostFocus(f); });
}

void FrmAsientos::VisibilidadFilas(Formulario& f, int n) {
  const int tipo = f["cmbSuelo"].ListIndex();
  const bool spt = tipo == kGranularFino;
  for (int i = 0; i < n && i < kEstratosAsiento; ++i) {
    for (const char* c : {"txtMY", "txtPoisson", "txtDens"}) f(c, i).FijaVisible(!spt);
    f("txtSPT", i).FijaVisible(spt);
  }
}

void FrmAsientos::cmbSuelo_Click(Formulario& f) {
  const int tipo = f["cmbSuelo"].ListIndex();
  if (tipo < 0 || tipo >= kTiposSueloAsiento) return;
  const TipoSueloAsiento& t = TiposSueloAsiento()[static_cast<size_t>(tipo)];
  f["CmbMetodo"].FijaListIndex(t.metodo);
  CmbMetodo_Click(f);
  f["UCframeRoca"].FijaVisible(t.roca);
  // A stored element keeps its rows and its strata count, whatever the
  // order in which its file holds them.
  if (!Cargando) {
    if (t.roca) f["CmbEstratos"].FijaListIndex(0);
    for (int i = 0; i < kFilasAsiento; ++i) {
      f("txtMY", i).FijaText(FormatoLibreUsuario(t.E));
      f("txtPoisson", i).FijaText(FormatoLibreUsuario(t.nu));
      f("txtDens", i).FijaText(FormatoLibreUsuario(t.gamma));
    }
  }
  // With the count as it now stands: after "Roca" reset it, the hidden
  // rows stay hidden.
  VisibilidadFilas(f, EstratosSuelo::Estratos(f));
}

void FrmAsientos::CmbMetodo_Click(Formulario& f) {
  const bool edometrico = f["CmbMetodo"].ListIndex() == 2;
  const int n = EstratosSuelo::Estratos(f);
  for (int i = 0; i < kEstratosAsiento; ++i) f("UCBedo", i).FijaVisible(edometrico && i < n);
}

void FrmAsientos::CmbApoyo_Click(Formulario& f) {
  const bool suelo = f["CmbApoyo"].ListIndex() == 1;
  f("txtPoisson", kEstratosAsiento).FijaVisible(suelo);
  f("txtDens", kEstratosAsiento).FijaVisible(suelo);
}

void FrmAsientos::Roca_LostFocus(Formulario& f) {
  const auto rmr = LeeNumeroSiCabe(f["txtRMR"].Text());
  const auto qu = LeeNumeroSiCabe(f["txtQu"].Text());
  if (!rmr || !qu) return;
  if (const auto E = ModuloRoca(*rmr, *qu)) f("txtMY", 0).FijaText(FormatoLibreUsuario(*E));
}

void FrmAsientos::TrasElegir(Formulario& f) {
  // The method follows the soil type, whatever the file held.
  const int tipo = f["cmbSuelo"].ListIndex();
  if (tipo >= 0 && tipo < kTiposSueloAsiento)
    f["CmbMetodo"].FijaListIndex(TiposSueloAsiento()[static_cast<size_t>(tipo)].metodo);
  estratos_.Redibuja(f);
  CmbMetodo_Click(f);
  CmbApoyo_Click(f);
  EstratosSuelo::ChNF_Click(f);
  f["UCframeRoca"].FijaVisible(tipo == kRoca);
  VisibilidadFilas(f, EstratosSuelo::Estratos(f));
}

std::optional<FrmAsientos::Rechazo> FrmAsientos::ValidaAntesDelRango(Formulario& f) {
  // Every stratum row of the count: a thickness of zero or less.
  for (int i = 0; i < EstratosSuelo::Estratos(f) && i < kEstratosAsiento; ++i) {
    const double t = LeeNumeroSiCabe(f("txtEspesor", i).Text()).value_or(0);
    if (!(t > 0))
      return Rechazo{Msg(1273) + "\r\n" + Msg(1646) + " " + std::to_string(i + 1) + "\r\n" + Msg(8),
                     Msg(9)};
  }
  // The check's own refusals name what is wrong before the boxes' ranges
  // speak of intervals.
  const DatosVentanaAsiento d = LeeAsiento(f);
  if (const auto r = ValidaAsiento(d.entrada))
    return RechazoAsientoTexto(Msg(MensajeRechazo(*r, d.entrada.tipo)));
  return std::nullopt;
}

FrmAsientos::Lectura FrmAsientos::LeeEntrada(Formulario& f) {
  const DatosVentanaAsiento d = LeeAsiento(f);
  if (const auto r = ValidaAsiento(d.entrada))
    return RechazoAsientoTexto(Msg(MensajeRechazo(*r, d.entrada.tipo)));
  return d;
}

DatosVentanaAsiento FrmAsientos::LeeAsiento(Formulario& f) {
  DatosVentanaAsiento d;
  EntradaAsiento& e = d.entrada;
  TextosListadoAsiento& t = d.textos;
  t.titulo = f.C("txtTitulo").Text();
  t.unidades = SistemaUnidades;
  e.A = NumeroAsiento(f, "TxtZapA");
  e.B0 = NumeroAsiento(f, "TxtZapB");
  e.D = NumeroAsiento(f, "txtDz");
  // The loads as typed in the work's units (t, m·t inside); the check
  // works in kN at the suite's 10 kN per tonne.
  t.N = LeeCarga(f, 0);
  t.Mx = LeeCarga(f, 1);
  t.My = LeeCarga(f, 2);
  e.N = 10 * t.N;
  e.Mx = 10 * t.Mx;
  e.My = 10 * t.My;
  // The water table acts: it lowers the overburden of the elastic methods'
  // influence depth and the blow counts of a fine sand below it.
  e.freatico = t.freatico = f.C("ChNF").Value() != 0;
  e.nivel_freatico = LeidoAsiento(f, "TxtNF");
  t.nivel_freatico = e.nivel_freatico;
  e.tipo = t.tipo = f.C("cmbSuelo").ListIndex();
  e.estratos = t.estratos = EstratosSuelo::Estratos(f);
  // The method the calculation takes for the type, as the list names it.
  if (e.tipo >= 0 && e.tipo < kTiposSueloAsiento)
    t.metodo = f.C("CmbMetodo").List(TiposSueloAsiento()[static_cast<size_t>(e.tipo)].metodo);
  for (int i = 0; i < kEstratosAsiento; ++i) {
    const auto k = static_cast<size_t>(i);
    e.e[k] = {LeidoAsiento(f, "txtEspesor", i), LeidoAsiento(f, "txtMY", i),
              LeidoAsiento(f, "txtPoisson", i), LeidoAsiento(f, "txtDens", i),
              LeidoAsiento(f, "txtSPT", i)};
    t.filas[k] = {f.C("txtEspesor", i).Text(), f.C("txtMY", i).Text(), f.C("txtPoisson", i).Text(),
                  f.C("txtDens", i).Text(), f.C("txtSPT", i).Text()};
  }
  return d;
}

FrmAsientos::Calculado FrmAsientos::CalculaElemento(const DatosVentanaAsiento& d) {
  return Calc_Asiento(d.entrada);
}

void FrmAsientos::EscribeResultado(Formulario& f, const DatosVentanaAsiento&, const ResultadoAsiento& r) {
  f("TxtRes1", 0).FijaText(TextoTensionAsiento(r));
  f("TxtRes1", 1).FijaText(TextoAsiento(r));
}

std::vector<std::string> FrmAsientos::Avisos(const ResultadoAsiento& r) { return TextosAvisosAsiento(r); }

bool FrmAsientos::EscribeListado(Formulario&, const std::string& ruta, const DatosVentanaAsiento& d,
                                 const ResultadoAsiento& r) {
  return listado::GrabaLineas(ruta, ListadoAsiento(d.textos, r));
}

void FrmAsientos::DeclaraAutocomprobacion(Autocomprobacion& a) const {
  a.Cota("pressure on the equivalent base, settlement within the integrated elastic stress",
         CotaDeUltimoCalculo<FrmAsientos>(
             [](const DatosVentanaAsiento& d, const ResultadoAsiento& r) { return CotaAsiento(d.entrada, r); }));
  // The bearing pressure and the settlement both grow as the footing gets
  // worse: more load, a smaller plan, a softer stratum.
  a.Demandas({"TxtRes1(0)", "TxtRes1(1)"});
  // Under a moment the load settles over the equivalent base, which widens
  // as e = M/N falls: more N eases it exactly while that base grows faster
  // than the load (the same statics as an isolated footing's soil).
  a.Accion("TxtQ(0)", Autocomprobacion::Efecto::Ambos,
           "the equivalent base widens faster than the load grows", {"TxtRes1(0)", "TxtRes1(1)"})
      .Cuando("the equivalent pressure falls with the load", [](const Formulario& f) {
        const auto n = [&f](std::string_view c, int i = -1) {
          return LeeNumero(std::string_view(f.C(c, i).Text()));
        };
        return PresionEquivalenteBajaConLaCarga(n("TxtQ", 0), n("TxtZapA"), n("TxtZapB"),
                                                n("TxtQ", 1), n("TxtQ", 2));
      });
  for (const char* caja : {"TxtQ(1)", "TxtQ(2)"}) a.Accion(caja);
  // A smaller plan stresses a shallower depth (the influence depth grows
  // with the width): over strata of different stiffness it may leave a
  // softer one out and settle less; over one stratum it never does.
  for (const char* c : {"TxtZapA", "TxtZapB"})
    a.Resistencia(c, 0.01, "a smaller plan stresses a shallower depth of layered ground",
                  {"TxtRes1(1)"})
        .Cuando("the ground has more than one stratum",
                [](const Formulario& f) { return EstratosSuelo::Estratos(f) > 1; });
  a.Resistencia("txtMY(0)", 10000);
  a.NoTomaEdicion();
}

}  // namespace zv::asiento
