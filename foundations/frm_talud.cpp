#include "foundations/frm_talud.h"

#include <cmath>
#include <string_view>

#include "controls/formas_dibujo.h"
#include "core/cota_talud.h"
#include "core/datos_generales.h"
#include "core/interaccion.h"
#include "core/mensajes.h"
#include "core/numeros.h"
#include "core/unidades.h"
#include "foundations/calc_talud.h"
#include "foundations/listado_talud.h"
#include "foundations/tipos_terreno_talud.h"
#include "listing/kit_listado.h"

namespace zv::talud {

namespace {

// Sketch colours (0x00BBGGRR).
constexpr std::uint32_t kMarron = 0x0040C0;    // RGB(192, 64, 0)
constexpr std::uint32_t kAmarillo = 0x00FFFF;  // RGB(255, 255, 0)
constexpr std::uint32_t kGris = 0x808080;
constexpr std::uint32_t kVerde = 0x00C000;     // RGB(0, 192, 0)
constexpr std::uint32_t kFondo = 0xC4D5C8;     // RGB(200, 213, 196)
// The lower ground's left end.
constexpr int kSueloIzq = 120;
constexpr const char* kLienzo = "Picture2";

double NumeroTalud(const Formulario& f, std::string_view nombre, int i = -1) {
  return LeeNumero(std::string_view(f.C(nombre, i).Text()));
}
// What the sketch reads while a box is typed or loaded: a number too large
// for a double reads as none (0), as a text without a number does.
double NumeroDibujo(const Formulario& f, std::string_view nombre, int i = -1) {
  return LeeNumeroSiCabe(f.C(nombre, i).Text()).value_or(0);
}

constexpr int kMsgDatoTalud = 1592;

// The refusal names the datum, as the box's range refusal would.
VentanaElemento::Rechazo RechazoTalud(const Control& c) {
  const auto& r = c.RangoAdmitido();
  const std::string dato = r && !r->rotulo.empty() ? r->rotulo : c.NombreCompleto();
  return {Msg(1273) + "\r\n" + Msg(kMsgDatoTalud) + " " + dato + "\r\n" + Msg(8), Msg(9)};
}

}  // namespace

std::optional<int> AbscisaPieTalud(double angulo, int x1, int y1, int x2, int y2) {
  if (!(angulo > 0) || angulo > 90) return std::nullopt;
  double x = x2;
  if (angulo != 90) x = x2 - (y1 - y2) / std::tan(angulo * 3.14159265358979 / 180);
  // Faces flatter than the reference start at its leftmost toe.
  if (x < x1) x = x1;
  return static_cast<int>(std::lround(x));
}

FrmTalud::FrmTalud() : VentanaCalculo("frmTalud", "TALU") {}

void FrmTalud::DeclaraControles(Formulario& f) {
  f.FijaCaption("Taludes");
  f.FijaTamano(11760, 5700);
  DeclaraTiraComandos(f);

  // The soil.
  f.CreaEn("UCframe", "UCframe1", -1, "", {120, 540, 2940, 2200}).FijaCaption("Datos iniciales");
  std::vector<std::string> tipos;
  for (const TipoTerrenoTalud& t : TiposTerrenoTalud()) tipos.push_back(t.nombre);
  f.CreaEn("ComboBox", "CmbTalud", -1, "UCframe1", {90, 300, 2760, 300}).FijaLista(tipos);
  f.CreaRotulo("Label4", -1, "UCframe1", "Densidad (Kg/m3)", 90, 750, 1900);
  // kg/m3, as the soil window's; phi up to 50 degrees, as a soil can have.
  f.CreaNumero("TxtDensidad", -1, "UCframe1", {2050, 720, 800, 285}, "1800", 500, 3500,
               "Densidad");
  f.CreaRotulo("Label7", -1, "UCframe1", "Angulo rozamiento interno (\xC2\xBA)", 90, 1110, 2760);
  f.CreaNumero("TxtAngulo", -1, "UCframe1", {2050, 1380, 800, 285}, "30", 0, 50,
               "Angulo rozamiento interno");
  f.CreaRotulo("Label13", -1, "UCframe1", "Cohesi\xC3\xB3n", 90, 1800, 1100);
  // t/m2 or kN/m2: 10000 is beyond any soil in either.
  f.CreaNumero("TxtQ", 1, "UCframe1", {1250, 1770, 800, 285}, "1.00", 0, 10000,
               "Cohesi\xC3\xB3n");
  f.CreaRotulo("lbST", 1, "UCframe1", "t/m2", 2100, 1800, 750);
  f.CreaRotulo("lbSI", 1, "UCframe1", "kN/m2", 2100, 1800, 750).FijaVisible(false);
  f.CreaRotulo("LbQSI", 1, "UCframe1", "10", 0, 0, 0).FijaVisible(false);

  f.CreaEn("UCframe", "UCframeRecDat", -1, "", {120, 2820, 2940, 1500})
      .FijaCaption("Recuperar datos");
  f.CreaEn("ListBox", "List1", -1, "UCframeRecDat", {90, 270, 2760, 1140})
      .FijaToolTip("Click para ver y doble Click para borrar");

  f.CreaEn("UCframe", "UCframe2", -1, "", {120, 4400, 2940, 1000}).FijaCaption("Resultados");
  f.CreaRotulo("LblRes3", 2, "UCframe2", "Coeficientes seguridad:", 90, 270, 2700);
  f.CreaRotulo("LblRes1", 0, "UCframe2", "Talud", 90, 630, 1300);
  EsResultado(f.CreaEn("TextBox", "TxtRes1", 0, "UCframe2", {1500, 600, 1300, 285}).FijaLocked(true));

  // The slope.
  f.CreaEn("Frame", "Frm1", -1, "", {3180, 540, 8460, 4860}).FijaCaption("Taludes");
  f.CreaRotulo("Label1", -1, "Frm1", "Descripci\xC3\xB3n:", 120, 300, 1100);
  f.CreaEn("TextBox", "txtTitulo", -1, "Frm1", {1260, 270, 4200, 285}).FijaText("Talud 01");
  // Kept with the element, empty: no rule reads them.
  f.CreaEn("TextBox", "txCuelgue", -1, "Frm1", {5600, 270, 100, 285}).FijaVisible(false);
  f.CreaEn("TextBox", "TxCercos", -1, "Frm1", {5800, 270, 100, 285}).FijaVisible(false);

  // The sketch, in the design twips of the picture.
  f.CreaEn("LienzoFormas", kLienzo, -1, "Frm1", {120, 720, 8055, 4105}).FijaBackColor(kFondo);
  Formulario::Caja sobrecarga{4950, 20, 3000, 360};
  f.CreaEn("PictureBox", "Picture4", -1, kLienzo, sobrecarga).FijaBackColor(kFondo);
  f.CreaRotulo("lblControl", 0, "Picture4", "Sobrecarga", 0, 45, 1050);
  f.CreaNumero("TxtQ", 0, "Picture4", {1100, 30, 700, 285}, ".5", 0, 10000, "Sobrecarga")
      .MarcaAccion();
  f.CreaRotulo("lbST", 0, "Picture4", "t/m2", 1850, 45, 750);
  f.CreaRotulo("lbSI", 0, "Picture4", "kN/m2", 1850, 45, 750).FijaVisible(false);
  f.CreaRotulo("LbQSI", 0, "Picture4", "10", 0, 0, 0).FijaVisible(false);

  const auto Linea = [&f](const char* nombre, int i, int x1, int y1, int x2, int y2,
                          std::uint32_t color, int grosor) -> Control& {
    Control& c = CreaLinea(f, nombre, i, kLienzo, x1, y1, x2, y2, color);
    if (grosor > 1) c.FijaProp("BorderWidth", std::to_string(grosor));
    return c;
  };
  Linea("LineT", 0, kSueloIzq, 2265, 3165, 2265, kMarron, 3);
  Linea("LineT", 1, 3165, 2265, 4965, 855, kMarron, 3);
  Linea("LineT", 2, 4965, 855, 6930, 855, kMarron, 3);
  Linea("LineV", -1, 585, 2265, 4965, 855, kVerde, 3).FijaVisible(false);
  Linea("Line1", -1, 5130, 780, 5130, 2415, kAmarillo, 1);
  Linea("Line2", -1, 4530, 2325, 5250, 2325, kAmarillo, 1);
  Linea("Line3", -1, 5055, 2415, 5220, 2250, kAmarillo, 2);
  Linea("Line4", -1, 5040, 945, 5220, 780, kAmarillo, 2);
  Linea("Line6", -1, 5130, 2250, 5130, 3255, kAmarillo, 1);
  Linea("Line5", -1, 5055, 3225, 5220, 3105, kAmarillo, 2);
  Linea("LineEstrato", -1, 90, 3165, 6885, 3165, kMarron, 1);
  // The stratum (diagonal cross) and the surcharge (vertical lines): hatch
  // only, the picture's colour behind.
  CreaForma(f, "Shape1", -1, kLienzo, 105, 3180, 6825, 570, kGris)
      .FijaProp("Relleno", "No")
      .FijaProp("FillStyle", "7");
  CreaForma(f, "Shape2", -1, kLienzo, 4950, 420, 2010, 390, kGris)
      .FijaProp("Relleno", "No")
      .FijaProp("FillStyle", "3");

  f.CreaRotulo("Label2", -1, kLienzo, "Angulo talud (\xC2\xBA)", 120, 150, 1500);
  f.CreaNumero("TxCotaTalud", 2, kLienzo, {1650, 120, 600, 285}, "45", 1, 90, "Angulo talud");
  f.CreaRotulo("Label5", -1, kLienzo, "Cotas en cm.", 120, 510, 1500);
  // cm: a slope from 10 cm to 200 m high, a stratum down to 200 m.
  f.CreaNumero("TxCotaTalud", 0, kLienzo, {5280, 1420, 650, 285}, "220", 10, 20000,
               "Altura del talud");
  f.CreaNumero("TxCotaTalud", 1, kLienzo, {5280, 2600, 650, 285}, "120", 0, 20000,
               "Profundidad del estrato");
  f.CreaRotulo("Label3", -1, kLienzo, "Condiciones de drenaje", 600, 2330, 2800);
  f.CreaEn("OptionButton", "optDrenaje", 0, kLienzo, {600, 2600, 2800, 285})
      .FijaCaption("Sin drenaje");
  f.CreaEn("OptionButton", "optDrenaje", 1, kLienzo, {600, 2860, 2800, 285})
      .FijaCaption("Con drenaje efectivo");
  // Under the stratum's hatch, clear of it.
  f.CreaEn("CheckBox", "chkEstrato", -1, kLienzo, {120, 3790, 2900, 285})
      .FijaCaption("Estrato superficial duro");
  f("optDrenaje", 0).FijaValue(1);
  f["chkEstrato"].FijaValue(1);

  f.CreaEn("RichTextBox", "RichTextBox1", -1, "", {3180, 540, 8460, 4860}).FijaVisible(false);

  f.On("CmbTalud", Evento::Click, [this, &f] { CmbTalud_Click(f); });
  f.On("chkEstrato", Evento::Click, [this, &f] { chkEstrato_Click(f); });
  f.On("TxCotaTalud", Evento::Change, [this, &f] { TxCotaTalud_Change(f); });
  f.On("TxtQ", Evento::Change, [this, &f] { TxtQ_Change(f); });
  f.On("optDrenaje", Evento::Click, [&f] { Drenaje(f); });
  Drenaje(f);
}

void FrmTalud::Drenaje(Formulario& f) {
  // Undrained the check takes φ = 0: the angle is no input then, neither
  // read nor refused (a stored undrained slope with any angle calculates).
  const bool drenado = f("optDrenaje", 1).Value() != 0;
  f["TxtAngulo"].FijaEnabled(drenado).FijaUso(drenado ? Control::Uso::PorEstado
                                                       : Control::Uso::DelCalculo);
}

void FrmTalud::TrasCargar(Formulario& f) { RedibujaTodo(f); }

void FrmTalud::TrasElegir(Formulario& f) { RedibujaTodo(f); }

void FrmTalud::RedibujaTodo(Formulario& f) {
  Drenaje(f);
  chkEstrato_Click(f);
  TxtQ_Change(f);
  DibujaCara(f);
}

void FrmTalud::CmbTalud_Click(Formulario& f) {
  // A stored element keeps its own density, cohesion and angle, whatever
  // the order in which its file holds them.
  if (Cargando) return;
  const auto t = TextosTipoTerreno(f["CmbTalud"].ListIndex(), SistemaUnidades);
  if (!t) return;
  f["TxtDensidad"].FijaText(t->densidad);
  f("TxtQ", 1).FijaText(t->cohesion);
  f["TxtAngulo"].FijaText(t->angulo);
}

void FrmTalud::chkEstrato_Click(Formulario& f) {
  const bool estrato = f["chkEstrato"].Value() != 0;
  for (Control* c : {&f["Shape1"], &f["LineEstrato"], &f("TxCotaTalud", 1), &f["Line5"], &f["Line6"]})
    c->FijaVisible(estrato);
}

void FrmTalud::TxCotaTalud_Change(Formulario& f) {
  if (!f.Existe("LineV")) return;
  // A stored element is drawn once it is in (TrasElegir), without a box.
  if (NumeroDibujo(f, "TxCotaTalud", 2) > 90 && !Cargando)
    UI().MsgBox(Msg(1139) + "\r" + Msg(8), Botones::Ok, Icono::Exclamacion, Msg(9));
  DibujaCara(f);
}

void FrmTalud::DibujaCara(Formulario& f) {
  const Control& v = f["LineV"];
  const int pie = v.Top(), cresta = v.Top() + v.Height(), xc = v.Left() + v.Width();
  const auto x = AbscisaPieTalud(NumeroDibujo(f, "TxCotaTalud", 2), v.Left(), pie, xc, cresta);
  if (!x) return;
  FijaLinea(f("LineT", 0), kSueloIzq, pie, *x, pie);
  FijaLinea(f("LineT", 1), *x, pie, xc, cresta);
}

void FrmTalud::TxtQ_Change(Formulario& f) {
  if (!f.Existe("Shape2") || !f.Existe("TxtQ", 0)) return;
  f["Shape2"].FijaVisible(NumeroDibujo(f, "TxtQ", 0) != 0);
}

bool FrmTalud::CajaNoLeida(const Control& c) const {
  const std::string& n = c.Name();
  if (n == "TxCotaTalud") return c.Index() == 1 && C("chkEstrato").Value() == 0;
  return n == "txCuelgue" || n == "TxCercos";
}

std::optional<FrmTalud::Rechazo> FrmTalud::ValidaAntesDelRango(Formulario& f) {
  // Sizes in cm: 10 cm is the least height and stratum depth; the angle
  // 1..90 degrees. The stratum depth counts only while the stratum is on.
  const double h = NumeroTalud(f, "TxCotaTalud", 0);
  const double a = NumeroTalud(f, "TxCotaTalud", 2);
  const bool estrato = f["chkEstrato"].Value() != 0;
  if (h < 10) return RechazoTalud(f("TxCotaTalud", 0));
  if (estrato && NumeroTalud(f, "TxCotaTalud", 1) < 10) return RechazoTalud(f("TxCotaTalud", 1));
  if (a < 1 || a > 90) return RechazoTalud(f("TxCotaTalud", 2));
  // The density divides; a negative cohesion or surcharge is no soil; a
  // drained angle of 90 or more has no tangent to divide by. Undrained, the
  // friction angle is not used (phi = 0), so not checked.
  if (!(NumeroTalud(f, "TxtDensidad") > 0)) return RechazoTalud(f["TxtDensidad"]);
  if (LeeCarga(f, 1) < 0) return RechazoTalud(f("TxtQ", 1));
  if (LeeCarga(f, 0) < 0) return RechazoTalud(f("TxtQ", 0));
  if (f("optDrenaje", 0).Value() == 0) {
    const double phi = NumeroTalud(f, "TxtAngulo");
    if (phi < 0 || phi >= 90) return RechazoTalud(f["TxtAngulo"]);
  }
  return std::nullopt;
}

FrmTalud::Lectura FrmTalud::LeeEntrada(Formulario& f) {
  DatosVentanaTalud d;
  d.titulo = f["txtTitulo"].Text();
  d.unidades = SistemaUnidades;
  EntradaTalud& e = d.talud;
  e.H = NumeroTalud(f, "TxCotaTalud", 0) / 100;
  e.estrato = f["chkEstrato"].Value() != 0;
  // The stratum's depth box shows with the stratum only.
  e.Dh = e.estrato ? NumeroTalud(f, "TxCotaTalud", 1) / 100 : 0;
  e.beta = NumeroTalud(f, "TxCotaTalud", 2);
  e.gamma = NumeroTalud(f, "TxtDensidad") / 1000;
  e.c = LeeCarga(f, 1);
  e.q = LeeCarga(f, 0);
  e.drenado = f("optDrenaje", 0).Value() == 0;
  e.phi = e.drenado ? NumeroTalud(f, "TxtAngulo") : 0;
  // What calc_taludes takes for granted, whoever calls.
  if (auto r = ValidaAntesDelRango(f)) return *r;
  return d;
}

FrmTalud::Calculado FrmTalud::CalculaElemento(const DatosVentanaTalud& d) {
  return calc_taludes(d.talud);
}

void FrmTalud::EscribeResultado(Formulario& f, const DatosVentanaTalud&, const ResultadoTalud& r) {
  f("TxtRes1", 0).FijaText(TextoResultadoTalud(r));
}

std::vector<std::string> FrmTalud::Avisos(const ResultadoTalud& r) { return TextosAvisosTalud(r); }

bool FrmTalud::EscribeListado(Formulario&, const std::string& ruta, const DatosVentanaTalud& d,
                              const ResultadoTalud& r) {
  return listado::GrabaLineas(ruta, ListadoTalud(d.talud, r, d.titulo, d.unidades));
}

void FrmTalud::DeclaraAutocomprobacion(Autocomprobacion& a) const {
  a.Coeficientes({"TxtRes1(0)"});
  a.Accion("TxtQ(0)").Tipico(1);
  a.Resistencia("TxtQ(1)", 0.5);
  a.Resistencia("TxtAngulo", 1);
  a.NoTomaEdicion();
  a.Cota("a homogeneous slope's factor within 5 % of the circle search's",
         CotaDeUltimoCalculo<FrmTalud>([](const DatosVentanaTalud& d, const ResultadoTalud& r)
                                           -> std::optional<std::string> {
           const EntradaTalud& e = d.talud;
           // The table's slopes have no stratum to hold the circles up and
           // no surcharge.
           if (e.estrato || e.q != 0) return std::nullopt;
           return CotaTalud(e.beta, e.phi, e.c / (e.gamma * e.H), r.F * kCoefRequeridoTalud);
         }));
}

}  // namespace zv::talud
