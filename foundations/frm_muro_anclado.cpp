#include "foundations/frm_muro_anclado.h"

#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "controls/formas_dibujo.h"
#include "controls/pickers.h"
#include "core/app_error.h"
#include "core/cota_dibujo.h"
#include "core/datos_generales.h"
#include "core/mensajes.h"
#include "core/numeros.h"
#include "core/unidades.h"
#include "foundations/calc_muro_anclado.h"
#include "foundations/listado_muro_anclado.h"
#include "foundations/niveles_muro.h"
#include "foundations/tension_admisible.h"
#include "foundations/tipos_terreno_talud.h"
#include "foundations/ventana_cimentacion.h"
#include "foundations/ventana_muro_niveles.h"
#include "foundations/zapata_muro.h"
#include "listing/kit_listado.h"

namespace zv::muro_anclado {

namespace {

using niveles_muro::kNivelesMuro;
using niveles_muro::TipoMuroNiveles;
constexpr TipoMuroNiveles kTipo = TipoMuroNiveles::Anclado;
constexpr const char* kLienzo = "PictMuro";
constexpr std::uint32_t kGris = 0x808080;
constexpr std::uint32_t kHormigon = 0xC0C0C0;
constexpr std::uint32_t kMarron = 0x0040C0;
constexpr std::uint32_t kAzul = 0xFF0000;
constexpr std::uint32_t kFondo = 0xC4D5C8;
constexpr int kAltoCaja = 285;
// A footing width other than the wall's base and its toe.
constexpr int kMsgAnchoZapataAnclado = 1581;
// The window's panels open over these, which stay disabled meanwhile.
constexpr const char* kPanelesDesactivan[] = {"Frm1", "Picture1"};

double Numero(const Formulario& f, std::string_view nombre, int i = -1) {
  return LeeNumero(std::string_view(f.C(nombre, i).Text()));
}
double NumeroDibujo(const Formulario& f, std::string_view nombre, int i = -1) {
  return LeeNumeroSiCabe(f.C(nombre, i).Text()).value_or(0);
}

void AbrePanel(Formulario& f, const char* panel) {
  AbrePanelSobre(f, f[panel], LugarPanel::Centrado(f.Ancho(), f.Alto()),
                 {kPanelesDesactivan[0], kPanelesDesactivan[1]});
}
void CierraPanel(Formulario& f, const char* panel) {
  CierraPanelSobre(f, f[panel], {kPanelesDesactivan[0], kPanelesDesactivan[1]});
}

// Whether the cohesion reaches the check: only Terzaghi-Peck's clay
// envelopes take it (K = 1 - 4c/(γH), and a clay must have it); at rest
// and under the sands' envelope the box is no input.
bool CohesionLeida(const Formulario& f) {
  return f.C("optEmpuje", 1).Value() != 0 &&
         f.C("cmbTerz", -1).ListIndex() > static_cast<int>(CasoTerzaghi::Arenas);
}

// The envelope's list shows with Terzaghi-Peck, and the cohesion box is
// enabled only where it is read.
void VistaEmpuje(Formulario& f) {
  f["cmbTerz"].FijaVisible(f("optEmpuje", 0).Value() == 0);
  const bool cohesion = CohesionLeida(f);
  for (Control* c : {&f("TxtQ", 3), &f["Label5"], &f("lbST", 3), &f("lbSI", 3)})
    c->FijaEnabled(cohesion);
}

// The anchors' pull per metre of wall from their forces, characteristic:
// horizontal, or with `vertical` downward.
double TiroAnclajes(const EntradaMuroAnclado& e, const ResultadoMuroAnclado& r, bool vertical) {
  double tiro = 0;
  for (int k = 0; k < e.muro.niveles; ++k) {
    const Anclaje& x = e.anclaje[k];
    const double a = x.angulo * 3.14159265358979323846 / 180.0;
    tiro += r.anclaje[k].F * (vertical ? std::sin(a) : std::cos(a)) / (x.separacion / 100.0);
  }
  return tiro;
}

}  // namespace

FrmMuroAnclado::FrmMuroAnclado() : VentanaCalculo("frmMuroAnclado", "MUAN") { RegistraPickers(); }

void FrmMuroAnclado::DeclaraControles(Formulario& f) {
  f.FijaCaption("Muro Anclado");
  f.FijaTamano(14300, 8250);
  DeclaraTiraComandos(f);
  // The left column (materials, stored walls, results) is the button
  // panel the window's panels disable.
  f.CreaEn("PictureBox", "Picture1", -1, "", {0, 500, 3180, 7700});
  niveles_muro::DeclaraMarcosMuro(
      f, {{"Muro", 0}, {"Anclajes", 3}, {"Terreno", 1}, {"Zapata", 2}},
      [this](Control& c) { EsResultado(c); }, "Picture1", 500, 1);
  f.CreaEn("Frame", "Frm1", -1, "", {3180, 540, 11000, 7600}).FijaCaption("Muro de Hormig\xC3\xB3n");
  f.CreaRotulo("Label1", -1, "Frm1", "Descripci\xC3\xB3n:", 120, 300, 1100);
  f.CreaEn("TextBox", "txtTitulo", -1, "Frm1", {1260, 270, 4000, kAltoCaja})
      .FijaText("Muro Anclado 01");
  DeclaraDibujo(f);
  DeclaraTerreno(f);
  DeclaraPaneles(f);
  f.CreaEn("RichTextBox", "RichTextBox1", -1, "", {3180, 540, 11000, 7600}).FijaVisible(false);
  fondo_tension_ = f("TxtQ", 4).BackColor();

  f.On("CmbSot", Evento::Click, [&f] { niveles_muro::CmbSot_Click(f, kTipo); });
  f.On("CheckFM", Evento::Click, [&f] { niveles_muro::CheckFM_Click(f, kTipo); });
  f.On("CmbTalud", Evento::Click, [this, &f] { CmbTalud_Click(f); });
  f.On("Check1", Evento::Click, [&f] { Check1_Click(f, 2); });
  f.On("optEmpuje", Evento::Click, [&f] { VistaEmpuje(f); });
  f.On("cmbTerz", Evento::Click, [&f] { VistaEmpuje(f); });
  f.On("ucOK2", Evento::Click, [&f] { AbrePanel(f, "UCSuelo"); });
  f.On("UCsep", Evento::Click, [&f] { AbrePanel(f, "UCfrSep"); });
  f.On("UCOK1", Evento::Click, [&f] { CierraPanel(f, "UCSuelo"); });
  f.On("UCOK3", Evento::Click, [&f] { CierraPanel(f, "UCfrSep"); });
  f.On("TxtQ", Evento::Change, [&f] { niveles_muro::PinturasCargaMuro(f); });
  f.On("TxCotaMuro", Evento::Change, [this, &f](Control& c) {
    if (c.Index() == 0) AnchoZapata(f);
  });
  f.On("TxVuelo", Evento::Change, [this, &f] { AnchoZapata(f); });
  f.On("TxCotaAncho", Evento::Change, [&f] { niveles_muro::TxCotaAncho_Change(f); });
}

void FrmMuroAnclado::DeclaraDibujo(Formulario& f) {
  const char* L = kLienzo;
  f.CreaEn("LienzoFormas", L, -1, "Frm1", {120, 660, 5200, 6800}).FijaBackColor(kFondo);
  f.CreaEn("PictureBox", "PictAnclajes", -1, "Frm1", {5380, 660, 2420, 5400});
  niveles_muro::DeclaraNivelesMuro(f, L, kTipo, "PictAnclajes");
  // The footing: the wall at its edge, the toe on the basement side.
  CreaForma(f, "ShZapata", -1, L, 2500, 5300, 1200, 450, kGris, kHormigon);
  // Each box under or beside the dimension line of what it measures: the
  // toe (2800..3700) under the footing, its depth at its right, its width
  // above the width's box.
  f.CreaNumero("TxVuelo", -1, L, {2950, 5800, 600, kAltoCaja}, "60", -1e5,
               niveles_muro::kVueloMuroMax, "Puntera");
  DibujaCota(f, L, f["TxVuelo"], 2800, 5790, 3700, 5790);
  f.CreaRotulo("LblAst", 0, L, "*", 3570, 5830, 120);
  f.CreaNumero("TxCotaAlto", -1, L, {3800, 5380, 600, kAltoCaja}, "50", -1e5,
               niveles_muro::kCantoMuroMax,
               "Canto de la zapata");
  DibujaCota(f, L, f["TxCotaAlto"], 3760, 5300, 3760, 5750);
  f.CreaNumero("TxCotaAncho", -1, L, {2450, 6150, 600, kAltoCaja}, "90", -1e5,
               niveles_muro::kAnchoMuroMax,
               "Ancho de la zapata")
      .FijaLocked(true);
  DibujaCota(f, L, f["TxCotaAncho"], 2500, 6120, 3700, 6120);
  niveles_muro::DeclaraPickersZapata(f, L, 1200, 3200, 6150, "90");
  f.CreaEn("UCButton", "UCsep", -1, L, {200, 5800, 1100, 300}).FijaCaption("Separaci\xC3\xB3n");
  f.CreaRotulo("LblNota", -1, L, "*  Esta cota puede tomar valor cero", 200, 6500, 3000);
  f.CreaRotulo("LblArmados", -1, L, "Armados por metro", 3300, 6500, 1850);
  f.CreaRotulo("LblCotas", -1, "Frm1", "Cotas y separaci\xC3\xB3n en cm.", 5440, 6150, 2400);
}

void FrmMuroAnclado::DeclaraTerreno(Formulario& f) {
  const int x = 7860, ancho = 3060;
  niveles_muro::DeclaraCargasCoronacion(f, x, ancho);

  std::vector<std::string> tipos;
  for (const talud::TipoTerrenoTalud& t : talud::TiposTerrenoTalud()) tipos.push_back(t.nombre);
  f.CreaEn("Frame", "FrmTerr", -1, "Frm1", {x, 1850, ancho, 1800}).FijaCaption("Terreno");
  f.CreaEn("ComboBox", "CmbTalud", -1, "FrmTerr", {90, 270, 2880, 300}).FijaLista(tipos);
  f.CreaRotulo("Label3", -1, "FrmTerr", "Densidad Kg/m3", 90, 690, 1900);
  f.CreaNumero("TxtDensidad", -1, "FrmTerr", {2050, 660, 850, kAltoCaja}, "1800", -1e6,
               niveles_muro::kDensidadMuroMax,
               "Densidad del terreno");
  f.CreaRotulo("Label4", -1, "FrmTerr", "Angulo rozamiento interno (\xC2\xBA)", 90, 1040, 2250);
  f.CreaNumero("TxtAngulo", -1, "FrmTerr", {2350, 1010, 620, kAltoCaja}, "30", -360, 90,
               "Angulo de rozamiento interno");
  f.CreaRotulo("Label5", -1, "FrmTerr", "Cohesi\xC3\xB3n", 90, 1390, 900);
  niveles_muro::CajaCargaMuro(f, 3, "FrmTerr", {1050, 1360, 800, kAltoCaja}, "1.00",
                              "Cohesi\xC3\xB3n", "t/m2", "kN/m2", "10");

  f.CreaEn("Frame", "FrmEmpuje", -1, "Frm1", {x, 3720, ancho, 1500}).FijaCaption("Empuje");
  f.CreaEn("OptionButton", "optEmpuje", 0, "FrmEmpuje", {90, 270, 2300, kAltoCaja})
      .FijaCaption("Empuje en reposo")
      .FijaValue(1);
  f.CreaEn("OptionButton", "optEmpuje", 1, "FrmEmpuje", {90, 600, 2400, kAltoCaja})
      .FijaCaption("Empuje de Terzaghi-Peck");
  f.CreaEn("ComboBox", "cmbTerz", -1, "FrmEmpuje", {90, 960, 2880, 300})
      .FijaLista({"Arenas", "Arcillas pl\xC3\xA1sticas: Base firme",
                  "Arcillas pl\xC3\xA1sticas: Base blanda", "Arcillas fisuradas"})
      .FijaVisible(false);
  f.CreaEn("UCButton", "ucOK2", -1, "FrmEmpuje", {2450, 250, 500, 300}).FijaCaption("?");

  niveles_muro::DeclaraTensionMuro(f, x, 5300, ancho, 6500);
}

void FrmMuroAnclado::DeclaraPaneles(Formulario& f) {
  // The pressure hypotheses, drawn.
  f.CreaEn("PictureBox", "UCSuelo", -1, "", {0, 0, 7800, 4200}).FijaVisible(false);
  const char* S = "PictSuelo";
  f.CreaEn("LienzoFormas", S, -1, "UCSuelo", {60, 60, 7680, 3600}).FijaBackColor(0xFFFFFF);
  const struct {
    const char* texto;
    int x, y, ancho;
  } rotulos[] = {{"Hip\xC3\xB3tesis de empuje en Reposo", 120, 60, 3200},
                 {"Hip\xC3\xB3tesis de Terzaghi-Peck", 3900, 60, 3600},
                 {"Arenas", 3900, 2900, 1100},
                 {"Arcillas pl\xC3\xA1sticas", 5100, 2900, 1300},
                 {"Arcillas fisuradas", 6260, 2900, 1420},
                 {"Base firme: m= 1", 5100, 3150, 1300},
                 {"Base blanda: m = 0,4", 5100, 3350, 2000},
                 {"Anclajes", 1800, 1500, 1000}};
  int i = 0;
  for (const auto& r : rotulos) f.CreaRotulo("LblSuelo", i++, S, r.texto, r.x, r.y, r.ancho);
  // At rest: the triangle K0 gamma z behind the wall.
  CreaLinea(f, "LnSuelo", 0, S, 1500, 400, 1500, 2800, kGris).FijaProp("BorderWidth", "3");
  CreaLinea(f, "LnSuelo", 1, S, 1500, 2800, 500, 2800, kMarron);
  CreaLinea(f, "LnSuelo", 2, S, 500, 2800, 1500, 400, kMarron);
  CreaLinea(f, "LnSuelo", 3, S, 1500, 1300, 2400, 1100, kAzul);
  // Terzaghi-Peck: sands uniform 0.65 K gamma H; clays trapezoids.
  CreaForma(f, "ShSuelo", 0, S, 4000, 400, 500, 2400, kMarron, 0xC0E0FF);
  CreaForma(f, "ShSuelo", 1, S, 5300, 1000, 700, 1200, kMarron, 0xC0E0FF);
  CreaLinea(f, "LnSuelo", 4, S, 6000, 400, 5300, 1000, kMarron);
  CreaLinea(f, "LnSuelo", 5, S, 5300, 2200, 6000, 2800, kMarron);
  CreaForma(f, "ShSuelo", 2, S, 6500, 1000, 600, 1200, kMarron, 0xC0E0FF);
  CreaLinea(f, "LnSuelo", 6, S, 6500, 400, 7100, 1000, kMarron);
  CreaLinea(f, "LnSuelo", 7, S, 6500, 2800, 7100, 2200, kMarron);
  f.CreaEn("UCButton", "UCOK1", -1, "UCSuelo", {6600, 3750, 1100, 360}).FijaCaption("Aceptar");

  // The anchors' spacing: H along the wall, V between rows.
  f.CreaEn("PictureBox", "UCfrSep", -1, "", {0, 0, 4600, 3300}).FijaVisible(false);
  const char* P = "PictSep";
  f.CreaEn("LienzoFormas", P, -1, "UCfrSep", {60, 60, 4480, 2700}).FijaBackColor(0xFFFFFF);
  for (int fila = 0; fila < 2; ++fila)
    for (int col = 0; col < 3; ++col)
      CreaForma(f, "ShAncla", fila * 3 + col, P, 900 + 1200 * col, 700 + 1200 * fila, 160, 160,
                kAzul, kAzul);
  CreaLinea(f, "LnSep", 0, P, 980, 400, 2180, 400, kGris);
  CreaLinea(f, "LnSep", 1, P, 4000, 780, 4000, 1980, kGris);
  f.CreaRotulo("LblPanelSep", 0, P, "H", 1500, 120, 300);
  f.CreaRotulo("LblPanelSep", 1, P, "V", 4100, 1250, 300);
  f.CreaEn("UCButton", "UCOK3", -1, "UCfrSep", {3400, 2850, 1100, 360}).FijaCaption("Aceptar");
}

void FrmMuroAnclado::FijaDefectos(Formulario& f) {
  f["CmbRecub"].FijaListIndex(zapata::kRecubrimientoInicial);
  // At rest: valid on the opening soil, where Terzaghi-Peck "Arenas" on
  // "Definir datos..." with its cohesion is refused.
  f("optEmpuje", 0).FijaValue(1);
  VistaEmpuje(f);
  zapata::FijaTensionInicial(f, 2, true);
  niveles_muro::PinturasCargaMuro(f);
}

void FrmMuroAnclado::TrasCargar(Formulario& f) {
  // The control row's label is lblControl(1) here (lblControl(0) labels
  // the surcharge): it follows its combo's code-edition visibility.
  f("lblControl", 1).FijaVisible(f["cmbControl"].Visible());
  // The load boxes in the user's number format: "1.00" reads "1", "0.3"
  // "0,3" under a comma.
  MarcaCargando cargando;
  for (int i = 0; i <= 8; ++i) {
    const auto v = LeeNumeroSiCabe(f("TxtQ", i).Text());
    if (v && std::isfinite(*v)) f("TxtQ", i).FijaText(FormatoLibreUsuario(*v));
  }
}

void FrmMuroAnclado::TrasElegir(Formulario& f) { RedibujaTodo(f); }

void FrmMuroAnclado::RedibujaTodo(Formulario& f) {
  niveles_muro::DisponeNiveles(f, kTipo);
  Check1_Click(f, 2);
  VistaEmpuje(f);
  niveles_muro::PinturasCargaMuro(f);
}

void FrmMuroAnclado::CmbTalud_Click(Formulario& f) {
  // A stored element keeps its own soil values.
  if (Cargando) return;
  const auto t = talud::TextosTipoTerreno(f["CmbTalud"].ListIndex(), SistemaUnidades);
  if (!t) return;
  f["TxtDensidad"].FijaText(t->densidad);
  f("TxtQ", 3).FijaText(t->cohesion);
  f["TxtAngulo"].FijaText(t->angulo);
}

void FrmMuroAnclado::AnchoZapata(Formulario& f) {
  if (Cargando || !f.Existe("TxCotaAncho") || !f.Existe("TxVuelo")) return;
  const double b = NumeroDibujo(f, "TxCotaMuro", 0) + NumeroDibujo(f, "TxVuelo");
  if (std::isfinite(b) && std::fabs(b) < 1e12) f["TxCotaAncho"].FijaText(FormatoEntero(b));
}

bool FrmMuroAnclado::CajaNoLeida(const Control& c) const {
  if (c.Name() == "TxtQ" && c.Index() == 3) return !CohesionLeida(*this);
  return !niveles_muro::CajaNivelLeida(*this, c.Name(), c.Index());
}

std::optional<FrmMuroAnclado::Rechazo> FrmMuroAnclado::ValidaAntesDelRango(Formulario& f) {
  if (auto r = niveles_muro::RechazoMasDeCuatro(f)) return r;
  bool mal = false;
  const auto Menor = [&](std::string_view n, int i, double limite) {
    if (Numero(f, n, i) < limite) mal = true;
  };
  for (int i = 0; i < 3 * kNivelesMuro; ++i)
    if (niveles_muro::CotaEnUso(f, i)) Menor("TxCotaMuro", i, 10);
  Menor("TxCotaAncho", -1, 20);
  Menor("TxCotaAlto", -1, 30);
  Menor("TxVuelo", -1, 0);
  Menor("TxtDensidad", -1, 30);
  Menor("TxtAngulo", -1, 0);
  if (CohesionLeida(f)) Menor("TxtQ", 3, 0);
  // The anchor rows of the levels in use: a row left out is never refused.
  const int niveles = niveles_muro::NivelesMostrados(f);
  for (int k = 0; k < niveles; ++k) {
    Menor("TxtQ", k + 4, 0);
    Menor("txtAng", k, 0);
    Menor("txtSep", k, 0);
  }
  // K0 = 1 - sin φ holds below 90°; an anchor in use has a spacing and
  // pulls at less than 90° to the horizontal.
  if (Numero(f, "TxtAngulo") >= 90) mal = true;
  for (int k = 0; k < niveles; ++k)
    if (Numero(f, "txtSep", k) <= 0 || Numero(f, "txtAng", k) >= 90) mal = true;
  if (mal) return niveles_muro::RechazoMinimosMuro();
  if (auto r = niveles_muro::RechazoNivelesFueraDeLimites(f)) return r;
  // An anchor row in use: a spacing up to 100 m.
  for (int k = 0; k < niveles; ++k)
    if (auto r = niveles_muro::RechazoFueraDeLimites(f("txtSep", k), 0, 1e4)) return r;
  return std::nullopt;
}

FrmMuroAnclado::Lectura FrmMuroAnclado::LeeEntrada(Formulario& f) {
  // The calculation models downward loads only.
  if (auto r = RechazoCargaNegativa(f, {0, 8})) return *r;
  DatosVentanaMuroAnclado d;
  d.titulo = f["txtTitulo"].Text();
  d.unidades = SistemaUnidades;
  EntradaMuroAnclado& e = d.entrada;
  e.muro = niveles_muro::LeeMuroNiveles(f);
  e.muro.q = LeeCarga(f, 8);
  e.muro.talon = 0;
  e.muro.puntera = Numero(f, "TxVuelo") / 100;
  e.cohesion = CohesionLeida(f) ? LeeCarga(f, 3) : 0.0;
  e.terreno = f["CmbTalud"].ListIndex();
  e.empuje = f("optEmpuje", 0).Value() != 0 ? Empuje::Reposo : Empuje::TerzaghiPeck;
  e.caso = static_cast<CasoTerzaghi>(f["cmbTerz"].ListIndex());
  // A row of a level left out is none, whatever its hidden boxes hold.
  for (int k = 0; k < niveles_muro::NivelesMostrados(f); ++k)
    e.anclaje[static_cast<size_t>(k)] = {LeeCarga(f, static_cast<std::int16_t>(k + 4)),
                                         Numero(f, "txtAng", k), Numero(f, "txtSep", k)};
  if (auto r = niveles_muro::RechazoLucesMuro(MuroDeAnclado(e))) return *r;
  // The footing is the wall's base and its toe; a stored width that is not
  // is refused (0.5 cm is the handlers' rounding).
  if (!niveles_muro::AnchoCuadra(e.muro.B, e.muro.nivel[0].E + e.muro.puntera))
    return Rechazo{Msg(kMsgAnchoZapataAnclado), Msg(9)};
  return d;
}

FrmMuroAnclado::Calculado FrmMuroAnclado::CalculaElemento(const DatosVentanaMuroAnclado& d) {
  try {
    ResultadoMuroAnclado r = calc_MuroAnclado(d.entrada);
    // The pressure diagram that does not suit the ground is the
    // calculation's warning-titled refusal.
    if (r.rechazo == 1346) return Rechazo{Msg(1346), Msg(29)};
    if (r.rechazo != 0) return Rechazo{Msg(r.rechazo), Msg(9)};
    return r;
  } catch (const AppError& ex) {
    return Rechazo{ex.description(), Msg(9)};
  }
}

void FrmMuroAnclado::EscribeResultado(Formulario& f, const DatosVentanaMuroAnclado&,
                                      const ResultadoMuroAnclado& r) {
  niveles_muro::EscribeMuroNiveles(f, r.muro);
  for (int i = 0; i < 4; ++i) f("TxtRes1", i).FijaText(r.TxtRes1[static_cast<size_t>(i)]);
  for (int k = 0; k < kNivelesMuro; ++k)
    f("TxtQ", k + 4).FijaBackColor(k < r.niveles ? r.anclaje[static_cast<size_t>(k)].color
                                                 : fondo_tension_);
}

std::vector<std::string> FrmMuroAnclado::Avisos(const ResultadoMuroAnclado& r) { return r.avisos; }

bool FrmMuroAnclado::EscribeListado(Formulario&, const std::string& ruta,
                                    const DatosVentanaMuroAnclado& d,
                                    const ResultadoMuroAnclado& r) {
  return listado::GrabaLineas(ruta, Listado_MuroAnclado(d.entrada, r, d.titulo, d.unidades));
}

void FrmMuroAnclado::DeclaraAutocomprobacion(Autocomprobacion& a) const {
  a.Coeficientes({"TxtRes1(0)", "TxtRes1(1)", "TxtRes1(2)", "TxtRes1(3)"});
  a.Accion("TxtQ(8)");
  // The crest load comes down the wall's axis, off the footing's centre:
  // it only moves the soil's resultant further out, and the wall's bending
  // takes no credit from it. The crest moment, of either sign, loads the
  // wall's spans alone (the footing holds the base), and each section is
  // also checked without it.
  a.Accion("TxtQ(0)");
  a.Accion("TxtQ(1)").Tipico(2);
  // Each level's "Tensión" is its anchor's capacity, not a load: the
  // anchors' coefficient is that capacity over the force the level's earth
  // pressure asks of the anchor, and nothing else reads it. One tonne less
  // lowers that coefficient alone.
  for (int k = 4; k <= 7; ++k) a.Resistencia("TxtQ(" + std::to_string(k) + ")", 1);
  // The footing's width follows the wall's base and the toe.
  a.Suma("TxCotaAncho", {"TxCotaMuro(0)", "TxVuelo"});
  // With the wall plastifying at its base (Check2) the wall takes back no
  // more of its eccentric load's moment than its base section's ultimate
  // moment, which EHE-98's 0.85 fcd block (and its reduced control's
  // strengths; EHE-08 holds intense control) makes smaller, and the soil
  // takes the rest: with the wall at the footing's earth-side edge and no
  // heel its resultant only moves further out, so EHE-98's soil never
  // reads safer (a base at its limit block: 0.85 of the moment, the soil
  // some 10 % worse).
  a.EdicionDistinta({"TxtRes1(0)", "TxtRes1(1)"}, Autocomprobacion::kFcdEHE)
      .NoMayorEn98({"TxtRes1(1)"});
  a.EdicionDistinta({"TxtRes1(2)"}, Autocomprobacion::kTirantesEHE);
  // The editions' soil readings on a plastified base differ by less than
  // the boxes' rounding: compared on the figures themselves.
  const auto cifra = [&a](const char* caja, double muro_sotano::ResultadoMuroSotano::*c) {
    a.SinRedondear(caja, FiguraDeUltimoCalculo<FrmMuroAnclado>(
                             [c](const DatosVentanaMuroAnclado&, const ResultadoMuroAnclado& r)
                                 -> std::optional<double> {
                               if (r.rechazo != 0 || r.muro.fuera) return std::nullopt;
                               return r.muro.*c;
                             }));
  };
  cifra("TxtRes1(0)", &muro_sotano::ResultadoMuroSotano::coef_muro);
  cifra("TxtRes1(1)", &muro_sotano::ResultadoMuroSotano::coef_terreno);
  cifra("TxtRes1(2)", &muro_sotano::ResultadoMuroSotano::coef_zapata);
  a.SinRedondear("TxtRes1(3)", FiguraDeUltimoCalculo<FrmMuroAnclado>(
                                   [](const DatosVentanaMuroAnclado&, const ResultadoMuroAnclado& r)
                                       -> std::optional<double> {
                                     if (r.rechazo != 0) return std::nullopt;
                                     return r.coef_anclajes;
                                   }));
  // The footing turns flexible below half its toe, and its shear is
  // checked from there; a thinner footing also weighs less on the soil.
  // Its weight stands at its centre, so the wall's base moment never sees
  // it.
  a.Interruptor("rigid or flexible footing", "TxCotaAlto", 150, 20, 52, {"TxtRes1(1)"},
                "the footing's own weight falls with its depth");
  niveles_muro::DeclaraResistenciasMuro(a);
  a.Cota("wall's reactions not below what its anchors hold",
         CotaDeUltimoCalculo<FrmMuroAnclado>(
             [](const DatosVentanaMuroAnclado& d,
                const ResultadoMuroAnclado& r) -> std::optional<std::string> {
               if (r.rechazo != 0) return std::nullopt;
               // The anchors' horizontal pull per metre, factored as the
               // earth pressure: what the wall's supports must deliver.
               const double tiro = d.entrada.muro.gamma_c * TiroAnclajes(d.entrada, r, false);
               if (r.muro.carga_muro >= tiro * (1.0 - 1e-4) - 1e-6) return std::nullopt;
               return "wall's reactions " + std::to_string(r.muro.carga_muro) +
                      " t/m below the anchors' " + std::to_string(tiro);
             }));
  a.Cota("footing rigid only while v <= 2h",
         CotaDeUltimoCalculo<FrmMuroAnclado>(
             [](const DatosVentanaMuroAnclado& d, const ResultadoMuroAnclado& r) {
               const auto& m = d.entrada.muro;
               return muro_sotano::CotaRigidezZapataMuro(m.B, m.nivel[0].E, 0.0, m.Hz, r.muro.tipo);
             }));
  // The anchors' downward pull, from their forces, on the wall's axis.
  a.Cota("soil within the statics about the toe",
         CotaDeUltimoCalculo<FrmMuroAnclado>(
             [](const DatosVentanaMuroAnclado& d,
                const ResultadoMuroAnclado& r) -> std::optional<std::string> {
               if (r.rechazo != 0) return std::nullopt;
               return muro_sotano::CotaTerrenoZapataMuro(d.entrada.muro,
                                                         TiroAnclajes(d.entrada, r, true), r.muro);
             }));
  a.Cota("flexible footing within its toe's shear",
         CotaDeUltimoCalculo<FrmMuroAnclado>(
             [](const DatosVentanaMuroAnclado& d, const ResultadoMuroAnclado& r) {
               return muro_sotano::CotaCortanteZapataMuro(d.entrada.muro, 0.0, r.muro);
             }));
}

}  // namespace zv::muro_anclado
