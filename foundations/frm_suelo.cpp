#include "foundations/frm_suelo.h"

#include <cmath>
#include <string_view>

#include "controls/formas_dibujo.h"
#include "core/globales.h"
#include "core/interaccion.h"
#include "core/mensajes.h"
#include "core/numeros.h"
#include "foundations/listado_suelo.h"

namespace zv::suelo {

namespace {

// Colours (0x00BBGGRR): typed boxes, groups, read-only results.
constexpr std::uint32_t kFondoCaja = 0xFDF3D9;   // RGB(217, 243, 253)
constexpr std::uint32_t kFondoGrupo = 0xC4D5C8;  // RGB(200, 213, 196)
constexpr std::uint32_t kFondoResultado = 0xC0FFFF;  // RGB(255, 255, 192)
constexpr std::uint32_t kRojo = 0x0000FF;

constexpr int kMsgTitulo = 9;

// A refusal of the soil's calculation, naming the factor box it is about.
VentanaElemento::Rechazo RechazoDeSuelo(int m) {
  return {Msg(m), Msg(kMsgTitulo), m == kInclinacionSinCalcular ? "txtIc" : ""};
}

// A box read as the calculation reads it; a number beyond a double reads as
// NaN, which passes the window's refusals and meets the box's range.
double Valor(const Formulario& f, std::string_view nombre) {
  return LeeNumeroSiCabe(f.C(nombre).Text()).value_or(std::nan(""));
}

// A factor or value written only when it is a number: a group that cannot
// form it leaves the box as it stands.
void EscribeDec2(Formulario& f, const char* nombre, double v) {
  if (std::isfinite(v)) f[nombre].FijaText(FormatoDec2(v));
}

void EscribeGrupo(Formulario& f, const char* c, const char* q, const char* g,
                  const FactoresHundimiento& k) {
  EscribeDec2(f, c, k.c);
  EscribeDec2(f, q, k.q);
  if (g != nullptr) EscribeDec2(f, g, k.g);
}

// The box of the footing's width: a circle's is its diameter, the length
// box; its own box hides, and a file may hold in it what another shape
// left there. The sketches and the check both take it from here.
const char* CajaAnchoCimiento(const Formulario& f) {
  return f.C("ComboCim").ListIndex() == kCircular ? "txtA" : "txtB";
}
double AnchoCimientoSuelo(const Formulario& f) { return Valor(f, CajaAnchoCimiento(f)); }

// The boxes of a soil's strength, of the bearing groups (the footing's
// sizes, depth, slope and forces with their factors) and of the granular
// service pressure: sound rock hides them all, and its method reads none.
bool CajaDeSuelo(const std::string& n) {
  static const char* const kCajas[] = {
      "Text2", "Text4", "txtV",  "txtHx", "txtHy", "txtA",  "txtB",       "txtD",
      "txtAng", "txtIc", "txtIq", "txtIg", "txtSc", "txtSq", "txtSg",     "txtDc",
      "txtDq", "txtDg", "txtTc", "txtTq", "txtTg", "txtSPT", "txtAsiento", "txtAnchoEfect"};
  for (const char* c : kCajas)
    if (n == c) return true;
  return false;
}

// Whether the options leave box c out of the check: the soil's boxes on
// sound rock, the rock's on a soil, a circle's width box (its diameter is
// the length box), and the preset's figure that no rule reads. The
// refusals and the reading alike go by it.
bool CajaNoLeidaSuelo(const Formulario& f, const Control& c) {
  const std::string& n = c.Name();
  if (n == "Text5") return true;
  const bool roca = f.C("CmbTerreno").ListIndex() == kRocaSana;
  if (n == "txtQu" || n == "txtS" || n == "txtAp") return !roca;
  if (roca) return CajaDeSuelo(n);
  return n == "txtB" && f.C("ComboCim").ListIndex() == kCircular;
}

// A box as the check reads it: nothing where the options leave it out.
double Leido(const Formulario& f, std::string_view nombre) {
  return CajaNoLeidaSuelo(f, f.C(nombre)) ? 0.0 : Valor(f, nombre);
}

FactoresHundimiento LeeGrupo(const Formulario& f, const char* c, const char* q, const char* g) {
  return {Leido(f, c), Leido(f, q), Leido(f, g)};
}

EntradaSuelo LeeSuelo(const Formulario& f) {
  EntradaSuelo e;
  e.roca = f.C("CmbTerreno").ListIndex() == kRocaSana;
  e.servicio = f.C("chkServ").Value() == 1;
  e.circular = f.C("ComboCim").ListIndex() == kCircular;
  e.q0 = Leido(f, "Text1");
  e.ancho_ef = Leido(f, "Text6");
  e.densidad = Leido(f, "Text3");
  e.c = Leido(f, "Text4");
  e.phi = Leido(f, "Text2");
  e.beta = Leido(f, "txtAng");
  e.largo = Leido(f, "txtA");
  e.d = LeeGrupo(f, "txtDc", "txtDq", "txtDg");
  e.s = LeeGrupo(f, "txtSc", "txtSq", "txtSg");
  e.i = LeeGrupo(f, "txtIc", "txtIq", "txtIg");
  e.t = LeeGrupo(f, "txtTc", "txtTq", "txtTg");
  e.V = Leido(f, "txtV");
  e.Hx = Leido(f, "txtHx");
  e.Hy = Leido(f, "txtHy");
  e.qu = Leido(f, "txtQu");
  e.sep = Leido(f, "txtS");
  e.apertura = Leido(f, "txtAp");
  e.D = Leido(f, "txtD");
  e.B = Leido(f, CajaAnchoCimiento(f));
  e.N = Leido(f, "txtSPT");
  e.sadm = Leido(f, "txtAsiento");
  return e;
}

const char* const kResultados[] = {"txtTadm", "txtServ", "txtKsp", "txtQd", "txtNc",
                                   "txtNq",   "txtNg",   "txtTa",  "txtTaServ"};

// The sketches: a footing under its column in the ground, the depth beside
// it, and a raft under a building (twips of each canvas).
void DeclaraBocetos(Formulario& f) {
  constexpr std::uint32_t kTierra = 0x4A7FA0, kHormigon = 0xC0C0C0, kNegro = 0;
  f.CreaEn("LienzoFormas", "PictureAis", -1, "UCframe7", {120, 1850, 1500, 1300});
  CreaLinea(f, "LnAisTerreno", -1, "PictureAis", 0, 400, 1500, 400, kTierra);
  CreaForma(f, "ShAisPilar", -1, "PictureAis", 630, 0, 240, 800, kNegro, kHormigon);
  CreaForma(f, "ShAisZapata", -1, "PictureAis", 250, 800, 1000, 300, kNegro, kHormigon);
  f.CreaEn("LienzoFormas", "PictureSot", -1, "UCframe7", {1680, 1850, 1200, 1300});
  CreaLinea(f, "LnSotTerreno", -1, "PictureSot", 0, 400, 1200, 400, kTierra);
  CreaLinea(f, "LnSotCota", -1, "PictureSot", 600, 400, 600, 1100, kNegro);
  CreaLinea(f, "LnSotBase", -1, "PictureSot", 300, 1100, 900, 1100, kNegro)
      .FijaProp("BorderStyle", "2");
  CreaLinea(f, "LnSotFlecha1", -1, "PictureSot", 530, 480, 600, 400, kNegro);
  CreaLinea(f, "LnSotFlecha2", -1, "PictureSot", 670, 480, 600, 400, kNegro);
  f.CreaRotulo("LbSotD", -1, "PictureSot", "D", 700, 650, 300).FijaTag("nolngpack");
  f.CreaEn("LienzoFormas", "PictureLosa", -1, "UCframe7", {120, 1850, 2760, 1300})
      .FijaVisible(false);
  CreaLinea(f, "LnLosaTerreno", -1, "PictureLosa", 0, 500, 2760, 500, kTierra);
  CreaForma(f, "ShLosaEdificio", -1, "PictureLosa", 300, 0, 2160, 800, kNegro, 0xFFFFFF);
  CreaForma(f, "ShLosa", -1, "PictureLosa", 200, 800, 2360, 250, kNegro, kHormigon);
}

}  // namespace

const std::vector<TipoTerreno>& TiposTerrenoSuelo() {
  static const std::vector<TipoTerreno> v{
      {"Definir datos...", 0, 0, 0, 0},        {"Arenas", 1800, 0, 0.55, 32},
      {"Arena limosa", 1800, 0, 0.45, 30},     {"Limos", 1900, 100, 0.35, 25},
      {"Arcilla blanda", 2000, 25, 0.15, 20},  {"Arcilla dura", 2000, 200, 0.2, 20},
      {"Roca meteorizada", 2200, 200, 0.55, 40}, {"Roca sana", 2600, 800, 0.6, 40},
  };
  return v;
}

const std::vector<TipoCimiento>& TiposCimiento() {
  static const std::vector<TipoCimiento> v{
      {"Zapata rectangular", "Largo", true, "2.00", "2.00", false},
      {"Zapata corrida", "Largo", true, "Inf.", "2.00", false},
      {"Zapata circular", "Diámetro", false, "2.00", nullptr, false},
      {"Losa cimentación", "Largo", true, "20.00", "20.00", true},
  };
  return v;
}

FrmSuelo::FrmSuelo() : VentanaCalculo("frmSuelo", "TERR") {}

void FrmSuelo::DeclaraControles(Formulario& f) {
  f.FijaCaption("Definición del terreno de cimentación");
  f.FijaTamano(12060, 8800);
  DeclaraTiraComandos(f);
  const auto Numero = [&f](const char* nombre, const std::string& cont, Formulario::Caja c,
                           const char* defecto, double minimo, double maximo,
                           const char* rotulo) -> Control& {
    return f.CreaNumero(nombre, -1, cont, c, defecto, minimo, maximo, rotulo)
        .FijaBackColor(kFondoCaja);
  };
  const auto Resultado = [this, &f](const char* nombre, const std::string& cont,
                                    Formulario::Caja c, const char* defecto) -> Control& {
    return EsResultado(f.CreaEn("TextBox", nombre, -1, cont, c).FijaText(defecto).FijaLocked(true));
  };
  const auto Grupo = [&f](const char* nombre, const std::string& cont, Formulario::Caja c,
                          const char* caption) -> Control& {
    return f.CreaEn("UCframe", nombre, -1, cont, c).FijaCaption(caption).FijaBackColor(kFondoGrupo);
  };

  // Results.
  Grupo("UCframe8", "", {120, 540, 2940, 1300}, "Resultados");
  f.CreaRotulo("LblRes3", 2, "UCframe8", "Tensión admisible (kN/m2)", 90, 270, 2760);
  f.CreaRotulo("Label6", -1, "UCframe8", "por hundimiento", 90, 600, 1500);
  Resultado("txtTadm", "UCframe8", {1700, 570, 1100, 285}, "")
      .FijaBackColor(kFondoResultado)
      .FijaForeColor(kRojo);
  f.CreaRotulo("Label13", -1, "UCframe8", "de servicio", 90, 930, 1500);
  Resultado("txtServ", "UCframe8", {1700, 900, 1100, 285}, "")
      .FijaBackColor(kFondoResultado)
      .FijaForeColor(kRojo);

  // The soil.
  Grupo("UCframe10", "", {120, 1920, 2940, 2000}, "Datos iniciales");
  f.CreaRotulo("LblRes3", 0, "UCframe10", "Tipo suelo", 90, 300, 1000);
  {
    std::vector<std::string> items;
    for (const TipoTerreno& t : TiposTerrenoSuelo()) items.push_back(t.item);
    f.CreaEn("ComboBox", "CmbTerreno", -1, "UCframe10", {1100, 270, 1750, 300}).FijaLista(items);
  }
  f.CreaRotulo("Label11", -1, "UCframe10", "Densidad (Kg/m3)", 90, 720, 1900);
  // kg/m3: from a submerged loose sand to the heaviest rock.
  Numero("Text3", "UCframe10", {2050, 690, 800, 285}, "1800", 500, 3500, "Densidad");
  f.CreaRotulo("Label10", -1, "UCframe10", "Angulo rozamiento interno (º)", 90, 1040, 1900, 420);
  Numero("Text2", "UCframe10", {2050, 1080, 800, 285}, "30", 0, kPhiMaxSuelo,
         "Ángulo de rozamiento interno");
  f.CreaRotulo("Label12", -1, "UCframe10", "Cohesión (kN/m2)", 90, 1500, 1900);
  Numero("Text4", "UCframe10", {2050, 1470, 800, 285}, "6", 0, 10000, "Cohesión");

  Grupo("UCframe9", "", {120, 4000, 2940, 4500}, "Recuperar datos");
  f.CreaEn("ListBox", "List1", -1, "UCframe9", {90, 270, 2760, 4130})
      .FijaToolTip("Click para ver y doble Click para borrar");

  // The foundation and its factors.
  const Formulario::Caja marco{3180, 540, 8600, 7960};
  f.CreaEn("Frame", "Frm1", -1, "", marco);
  f.CreaRotulo("Label1", -1, "Frm1", "Descripción:", 120, 150, 1100);
  f.CreaEn("TextBox", "txtTitulo", -1, "Frm1", {1260, 120, 4200, 285})
      .FijaText("Suelo 01")
      .FijaBackColor(kFondoCaja);

  Grupo("UCframe7", "Frm1", {120, 540, 3000, 3300}, "Tipo Cimiento");
  {
    std::vector<std::string> items;
    for (const TipoCimiento& t : TiposCimiento()) items.push_back(t.item);
    f.CreaEn("ComboBox", "ComboCim", -1, "UCframe7", {90, 270, 2820, 300}).FijaLista(items);
  }
  f.CreaRotulo("LbAnchoEf", -1, "UCframe7", "Ancho efect.(m)", 90, 720, 1700);
  // Widths and lengths in m, 500 m beyond any raft; the depth 100 m.
  Numero("Text6", "UCframe7", {1900, 690, 1000, 285}, "2", 0.1, 500, "Ancho efectivo");
  f.CreaRotulo("LbSobrecarga", -1, "UCframe7", "Sobrec. (kN/m2)", 90, 1110, 1700);
  Numero("Text1", "UCframe7", {1900, 1080, 1000, 285}, "0", 0, 10000, "Sobrecarga").MarcaAccion();
  DeclaraBocetos(f);

  Grupo("UCframe1", "Frm1", {3240, 540, 5240, 3300}, "DETERMINACIÓN DE LA PRESIÓN DE HUNDIMIENTO");
  struct Factores {
    const char* marco;
    const char* caption;
    int left, top;
    const char* cajas[3];
    const char* rotulos[3];
  };
  const Factores grupos[4] = {
      {"UCframe3", "Fact.inclinación", 90, 270, {"txtIc", "txtIq", "txtIg"}, {"ic =", "iq =", "ig ="}},
      {"UCframe4", "Factor forma", 2660, 270, {"txtSc", "txtSq", "txtSg"}, {"sc =", "sq =", "sg ="}},
      {"UCframe5", "Fact.profundidad", 90, 1800, {"txtDc", "txtDq", "txtDg"}, {"dc =", "dq =", "dg ="}},
      {"UCframe6", "Factor talud", 2660, 1800, {"txtTc", "txtTq", "txtTg"}, {"tc =", "tq =", "tg ="}},
  };
  for (const Factores& g : grupos) {
    Grupo(g.marco, "UCframe1", {g.left, g.top, 2490, 1440}, g.caption);
    for (int k = 0; k < 3; ++k) {
      f.CreaRotulo(std::string("Lb") + g.cajas[k], -1, g.marco, g.rotulos[k], 1380, 300 + 360 * k, 450)
          .FijaTag("nolngpack");
      const std::string rotulo = std::string("Factor ") + std::string(g.rotulos[k], 2);
      // Every factor of the clause lies between 0 and 3 for phi up to 50.
      Numero(g.cajas[k], g.marco, {1830, 270 + 360 * k, 600, 285}, "1.00", 0, 10, rotulo.c_str());
    }
  }
  f.CreaRotulo("LbV", -1, "UCframe3", "Fuerz. V", 60, 300, 790);
  Numero("txtV", "UCframe3", {860, 270, 500, 285}, "250", -1e6, 1e6, "Fuerza V").MarcaAccion();
  f.CreaRotulo("LbHx", -1, "UCframe3", "Fuerz. Hx", 60, 660, 790);
  Numero("txtHx", "UCframe3", {860, 630, 500, 285}, "0", -1e6, 1e6, "Fuerza Hx").MarcaAccion();
  f.CreaRotulo("LbHy", -1, "UCframe3", "Fuerz. Hy", 60, 1020, 790);
  Numero("txtHy", "UCframe3", {860, 990, 500, 285}, "0", -1e6, 1e6, "Fuerza Hy").MarcaAccion();
  f.CreaRotulo("lblLargo", -1, "UCframe4", "Largo", 90, 300, 700);
  // A strip footing's length reads "Inf." (no end): the window's own word.
  Numero("txtA", "UCframe4", {800, 270, 550, 285}, "2.00", 0, 500, "Largo")
      .FijaTextosPropios({"Inf."});
  f.CreaRotulo("lblAncho", -1, "UCframe4", "Ancho", 90, 660, 700);
  Numero("txtB", "UCframe4", {800, 630, 550, 285}, "2.00", 0.1, 500, "Ancho");
  f.CreaRotulo("LbD", -1, "UCframe5", "Prof. D", 90, 300, 700);
  Numero("txtD", "UCframe5", {800, 270, 550, 285}, "0.8", 0, 100, "Profundidad");
  f.CreaRotulo("LbAng", -1, "UCframe6", "Ang.talud", 60, 300, 790);
  Numero("txtAng", "UCframe6", {860, 270, 400, 285}, "0", 0, 90, "Ángulo del talud");
  f.CreaRotulo("LbGrados", -1, "UCframe6", "º", 1270, 300, 100).FijaTag("nolngpack");

  // Sound rock, in place of the bearing and service groups.
  Grupo("UCframe11", "Frm1", {120, 3960, 8360, 2300}, "DETERMINACIÓN DE LA PRESIÓN DE SERVICIO EN ROCA")
      .FijaVisible(false);
  f.CreaRotulo("LbQu", -1, "UCframe11", "Resistencia a compresión de la roca sana qu (kN/m2)", 90,
               330, 5500);
  // kN/m2 from 0.1 to 1000 MPa; mm up to 100 m of spacing, 1 m of aperture.
  Numero("txtQu", "UCframe11", {5700, 300, 1000, 285}, "20000", 100, 1e6, "Resistencia de la roca");
  f.CreaRotulo("LbS", -1, "UCframe11", "Espaciamiento de discontinuidades (mm): s > 300 mm", 90,
               690, 5500);
  Numero("txtS", "UCframe11", {5700, 660, 1000, 285}, "300", 1, 100000, "Espaciamiento");
  f.CreaRotulo("LbAp", -1, "UCframe11", "Apertura de discontinuidades (mm)", 90, 1050, 5500);
  Numero("txtAp", "UCframe11", {5700, 1020, 1000, 285}, "5", 0, 1000, "Apertura");
  f.CreaRotulo("LbAp2", -1, "UCframe11",
               "a < 5 mm en junta sana; a < 25 mm en junta rellena de suelo", 90, 1320, 5500);
  f.CreaRotulo("LbKsp", -1, "UCframe11", "Parámetro Ksp", 90, 1710, 2500);
  Resultado("txtKsp", "UCframe11", {2700, 1680, 900, 285}, "1.00");
  f.CreaRotulo("LbQd", -1, "UCframe11", "Presión de servicio  (kN/m2)", 3900, 1710, 2500);
  Resultado("txtQd", "UCframe11", {6500, 1680, 900, 285}, "1.00");

  // Service pressure of granular soil.
  Grupo("UCframe2", "Frm1", {120, 3960, 8360, 1900}, "");
  f.CreaRotulo("LbServ", -1, "UCframe2", "DETERMINACIÓN PRESIÓN DE SERVICIO EN SUELOS GRANULARES",
               90, 150, 8000);
  f.CreaEn("CheckBox", "chkServ", -1, "UCframe2", {90, 480, 2600, 285})
      .FijaCaption("Cumple las condiciones:")
      .FijaBackColor(kFondoGrupo);
  f.CreaRotulo("LbCond1", -1, "UCframe2", "Suelo horizontal <10%", 300, 840, 2600);
  f.CreaRotulo("LbCond2", -1, "UCframe2", "Inclinación carga <10%", 300, 1140, 2600);
  f.CreaRotulo("LbCond3", -1, "UCframe2", "Asiento adm. hasta 25 mm", 300, 1440, 2600);
  f.CreaRotulo("LbSPT", -1, "UCframe2", "N golpes SPT", 3200, 510, 2000);
  // A count of 0 is a reading (no service pressure); over 100 the test stops.
  Numero("txtSPT", "UCframe2", {5300, 480, 800, 285}, "20", 0, 100, "N golpes SPT")
      .FijaEnabled(false);
  f.CreaRotulo("LbAnchoEfect", -1, "UCframe2", "Ancho efectivo", 3200, 870, 2000);
  // The footing's width as the window writes it, never an input.
  f.CreaEn("TextBox", "txtAnchoEfect", -1, "UCframe2", {5300, 840, 800, 285})
      .FijaText("2.00")
      .FijaLocked(true)
      .FijaEnabled(false)
      .FijaUso(Control::Uso::DelCalculo);
  f.CreaRotulo("LbAsiento", -1, "UCframe2", "Asiento adm. mm", 3200, 1230, 2000);
  Numero("txtAsiento", "UCframe2", {5300, 1200, 800, 285}, "25", 1, 200, "Asiento admisible")
      .FijaEnabled(false);

  // Hidden keepers of the last soil calculation.
  for (const char* n : {"txtNc", "txtNq", "txtNg"}) Resultado(n, "Frm1", {0, 0, 600, 285}, "").FijaVisible(false);
  Resultado("txtTa", "Frm1", {0, 0, 600, 285}, "30").FijaVisible(false);
  Resultado("txtTaServ", "Frm1", {0, 0, 600, 285}, "30").FijaVisible(false);
  f.CreaEn("TextBox", "Text5", -1, "Frm1", {0, 0, 600, 285}).FijaText("30").FijaVisible(false);

  f.CreaEn("RichTextBox", "RichTextBox1", -1, "", marco).FijaVisible(false);

  f.On("CmbTerreno", Evento::Click, [this, &f] { CmbTerreno_Click(f); });
  f.On("ComboCim", Evento::Click, [this, &f] { ComboCim_Click(f); });
  f.On("chkServ", Evento::Click, [this, &f] { chkServ_Click(f); });
  f.On("Text6", Evento::Change, [this, &f] { Text6_Change(f); });
  f.On("txtA", Evento::Change, [this, &f] { txtA_Change(f); });
  f.On("txtB", Evento::Change, [this, &f] { txtB_Change(f); });
  f.On("txtB", Evento::LostFocus, [this, &f] { txtB_Formatea(f); });
  f.On("txtB", Evento::KeyPress, [this, &f](Control&, ArgsEvento& a) {
    if (a.KeyAscii == 13) txtB_Formatea(f);
  });
  f.On("txtD", Evento::Change, [this, &f] { Profundidad(f); });
  f.On("Text3", Evento::Change, [this, &f] { Profundidad(f); });
  // Under a horizontal force the inclination's ic owes to the cohesion and
  // the effective area too.
  f.On("Text4", Evento::Change, [this, &f] { InclinacionSinDrenaje(f); });
  f.On("Text2", Evento::Change, [this, &f] {
    Forma(f);
    Profundidad(f);
    Inclinacion(f);
    Talud(f);
  });
  for (const char* n : {"txtV", "txtHx", "txtHy"})
    f.On(n, Evento::Change, [this, &f] { Inclinacion(f); });
  f.On("txtAng", Evento::Change, [this, &f] { Talud(f); });
}

void FrmSuelo::FijaDefectos(Formulario& f) {
  // Two decimals in the boxes the user reads as lengths and factors; every
  // group then follows the defaults (Text1 = 0.8 x 18 = 14.4).
  for (const char* n : {"txtA", "txtB", "txtD", "txtDg", "txtAnchoEfect"}) {
    Control& c = f[n];
    const std::string t = FormatoDec2(LeeNumero(std::string_view(c.Text())));
    if (t != c.Text()) c.FijaText(t);
  }
  Forma(f);
  Profundidad(f);
  Inclinacion(f);
  Talud(f);
}

void FrmSuelo::CmbTerreno_Click(Formulario& f) {
  const int i = f["CmbTerreno"].ListIndex();
  if (i < 0 || i >= static_cast<int>(TiposTerrenoSuelo().size())) return;
  const bool roca = i == kRocaSana;
  f["UCframe1"].FijaVisible(!roca);
  f["UCframe2"].FijaVisible(!roca);
  Control& r = f["UCframe11"];
  if (roca) r.FijaGeometria(r.Left(), 4170, r.Width(), r.Height());
  r.FijaVisible(roca);
  for (const char* n : {"Text2", "Text4", "Label10", "Label12"}) f[n].FijaVisible(!roca);
  Control& serv = f["chkServ"];
  if (i <= 2 || i == 6) serv.FijaEnabled(true);
  if (i >= 3 && i <= 5) serv.FijaEnabled(false);
  // A loading element keeps every stored box and calculates nothing.
  if (Cargando || i == 0) return;
  const TipoTerreno& t = TiposTerrenoSuelo()[static_cast<size_t>(i)];
  en_preset_ = true;
  struct Libera {
    bool& b;
    ~Libera() { b = false; }
  } libera{en_preset_};
  f["Text3"].FijaText(FormatoEntero(t.densidad));
  f["Text4"].FijaText(FormatoEntero(t.cohesion));
  f["Text5"].FijaText(FormatoLibreUsuario(t.figura));
  f["Text2"].FijaText(FormatoEntero(t.phi));
  if (i >= 3) serv.FijaValue(0);
  en_preset_ = false;
  Recalcula(f);
}

void FrmSuelo::ComboCim_Click(Formulario& f) {
  const int i = f["ComboCim"].ListIndex();
  const TipoCimiento& t = TiposCimiento()[static_cast<size_t>(i < 0 ? 0 : i)];
  f["lblLargo"].FijaCaption(t.largo);
  f["lblAncho"].FijaVisible(t.con_ancho);
  f["txtB"].FijaVisible(t.con_ancho);
  f["PictureLosa"].FijaVisible(t.losa);
  f["PictureAis"].FijaVisible(!t.losa);
  f["PictureSot"].FijaVisible(!t.losa);
  if (Cargando) return;
  if (t.txtA != nullptr) f["txtA"].FijaText(t.txtA);
  if (t.txtB != nullptr) f["txtB"].FijaText(t.txtB);
  // A circle's area is not its square's, whatever the length box held.
  InclinacionSinDrenaje(f);
}

void FrmSuelo::chkServ_Click(Formulario& f) {
  const bool marcado = f["chkServ"].Value() == 1;
  for (const char* n : {"txtAnchoEfect", "txtAsiento", "txtSPT"}) f[n].FijaEnabled(marcado);
  if (Cargando || en_preset_) return;
  Recalcula(f);
}

void FrmSuelo::Text6_Change(Formulario& f) {
  if (Cargando) return;
  // A circle's hidden width follows its diameter alone.
  if (f["ComboCim"].ListIndex() != kCircular) f["txtB"].FijaText(f["Text6"].Text());
  // atan(D/B') of the depth group; the overburden owes nothing to B'.
  Profundidad(f, false);
  InclinacionSinDrenaje(f);
}

void FrmSuelo::txtA_Change(Formulario& f) {
  if (Cargando) return;
  if (f["ComboCim"].ListIndex() == kCircular) {
    const double d = Valor(f, "txtA");
    if (std::isfinite(d)) f["txtB"].FijaText(FormatoDec2(d));
  }
  Forma(f);
  InclinacionSinDrenaje(f);
}

void FrmSuelo::txtB_Change(Formulario& f) {
  if (Cargando) return;
  const double B = AnchoCimientoSuelo(f);
  if (std::isfinite(B)) f["txtAnchoEfect"].FijaText(FormatoDec2(B));
  Forma(f);
}

void FrmSuelo::txtB_Formatea(Formulario& f) {
  // Once the typing is over, so that "2" never becomes "2,00" before ",5".
  Control& c = f["txtB"];
  const double B = Valor(f, "txtB");
  if (!std::isfinite(B)) return;
  const std::string t = FormatoDec2(B);
  if (t != c.Text()) c.FijaText(t);
}

// While phi is beyond what a soil can have (refused at Calculate) the
// groups leave their boxes as they stand rather than fill them with what
// such an angle would give.
bool FrmSuelo::PhiEnIntervalo(const Formulario& f) { return PhiAdmitido(Valor(f, "Text2")); }

void FrmSuelo::Forma(Formulario& f) {
  if (Cargando || !PhiEnIntervalo(f)) return;
  EscribeGrupo(f, "txtSc", "txtSq", "txtSg",
               FactoresFormaSuelo(Valor(f, "txtA"), AnchoCimientoSuelo(f), Valor(f, "Text2")));
}

void FrmSuelo::Profundidad(Formulario& f, bool sobrecarga) {
  if (Cargando) return;
  const suelo::Profundidad p =
      FactoresProfundidadSuelo(Valor(f, "txtD"), Valor(f, "Text6"), Valor(f, "Text3"), Valor(f, "Text2"));
  // The overburden to two decimals: in whole kN/m2 a centimetre of depth
  // crossing half a unit stepped the pressure by Nq's share of it. A
  // negative depth (refused as such) leaves it as it stands.
  if (sobrecarga && std::isfinite(p.q0) && p.q0 >= 0) f["Text1"].FijaText(FormatoDec2(p.q0));
  if (!PhiEnIntervalo(f)) return;
  EscribeGrupo(f, "txtDc", "txtDq", nullptr, {p.dc, p.dq, 1});
}

void FrmSuelo::Inclinacion(Formulario& f) {
  if (Cargando || !PhiEnIntervalo(f)) return;
  const double area =
      AreaEfectivaSuelo(Valor(f, "Text6"), Valor(f, "txtA"), f["ComboCim"].ListIndex() == kCircular);
  const suelo::Inclinacion i = FactoresInclinacionSuelo(
      Valor(f, "txtV"), Valor(f, "txtHx"), Valor(f, "txtHy"), Valor(f, "Text2"), Valor(f, "Text4"), area);
  if (i.fallo == FalloInclinacion::VerticalNoPositiva) {
    UI().MsgBox(Msg(1219) + "\r" + Msg(1220), Botones::Ok, Icono::Exclamacion, Msg(kMsgTitulo));
    return;
  }
  EscribeGrupo(f, "txtIc", "txtIq", "txtIg", i.f);
}

void FrmSuelo::InclinacionSinDrenaje(Formulario& f) {
  // The cohesion and the area reach ic through the undrained form, whole
  // at phi = 0 and as the drained form's floor with friction, under a
  // horizontal force only: without one a factor the user typed stays.
  if (Valor(f, "Text2") == 0 || FuerzaHorizontalSuelo(Valor(f, "txtHx"), Valor(f, "txtHy")) > 0)
    Inclinacion(f);
}

void FrmSuelo::Talud(Formulario& f) {
  if (Cargando || !PhiEnIntervalo(f)) return;
  EscribeGrupo(f, "txtTc", "txtTq", "txtTg", FactoresTaludSuelo(Valor(f, "txtAng"), Valor(f, "Text2")));
}

void FrmSuelo::VaciaResultados(Formulario& f) {
  for (const char* n : kResultados) f[n].FijaText("");
}

void FrmSuelo::Recalcula(Formulario& f) {
  std::optional<Rechazo> r = RechazoSinNumero(f);
  if (!r) r = ValidaAntesDelRango(f);
  if (!r) r = RechazoDeRango(f, [this](const Control& c) { return CajaNoLeida(c); });
  CalculoSuelo k;
  const EntradaSuelo e = LeeSuelo(f);
  if (!r) {
    k = CalculaSuelo(e);
    if (k.rechazo != 0) r = RechazoDeSuelo(k.rechazo);
  }
  VaciaResultados(f);
  if (r) {
    UI().MsgBox(r->texto, Botones::Ok, Icono::Exclamacion, r->titulo);
    return;
  }
  EscribeResultado(f, e, k.r);
  MuestraAvisosElemento(Avisos(k.r));
}

bool FrmSuelo::CajaNoLeida(const Control& c) const { return CajaNoLeidaSuelo(*this, c); }

std::optional<FrmSuelo::Rechazo> FrmSuelo::ValidaAntesDelRango(Formulario& f) {
  const int m = RechazoSuelo(LeeSuelo(f));
  if (m != 0) return RechazoDeSuelo(m);
  return std::nullopt;
}

FrmSuelo::Lectura FrmSuelo::LeeEntrada(Formulario& f) {
  const EntradaSuelo e = LeeSuelo(f);
  if (const int m = RechazoSuelo(e); m != 0) return RechazoDeSuelo(m);
  return e;
}

FrmSuelo::Calculado FrmSuelo::CalculaElemento(const EntradaSuelo& e) {
  const CalculoSuelo k = CalculaSuelo(e);
  if (k.rechazo != 0) return RechazoDeSuelo(k.rechazo);
  return k.r;
}

void FrmSuelo::EscribeResultado(Formulario& f, const EntradaSuelo&, const ResultadoSuelo& r) {
  if (r.roca) {
    f["txtKsp"].FijaText(FormatoDec2(r.ksp));
    for (const char* n : {"txtQd", "txtTadm", "txtServ"}) f[n].FijaText(FormatoEntero(r.qd));
  } else {
    f["txtNc"].FijaText(FormatoLibreUsuario(r.Nc));
    f["txtNq"].FijaText(FormatoLibreUsuario(r.Nq));
    f["txtNg"].FijaText(FormatoLibreUsuario(r.Ng));
    f["txtTa"].FijaText(FormatoLibreUsuario(r.qadm));
    f["txtTadm"].FijaText(FormatoEntero(r.qadm));
    f["txtServ"].FijaText(r.con_servicio ? FormatoEntero(r.serv) : "No");
  }
  f["txtTaServ"].FijaText(FormatoEntero(Redondea(r.tens_serv, 0)));
}

std::vector<std::string> FrmSuelo::Avisos(const ResultadoSuelo& r) {
  std::vector<std::string> v;
  for (int m : r.avisos) v.push_back(Msg(m));
  return v;
}

bool FrmSuelo::EscribeListado(Formulario& f, const std::string& ruta, const EntradaSuelo& e,
                              const ResultadoSuelo& r) {
  CajasSuelo c;
  for (const std::string& n : CajasDelListado()) c[n] = f[n].Text();
  return listado::GrabaLineas(ruta, r.roca ? ListadoRoca(c) : ListadoSuelo(c, e.servicio, Avisos(r)));
}

void FrmSuelo::DeclaraAutocomprobacion(Autocomprobacion& a) const {
  a.Coeficientes({"txtTadm"});
  // A weaker soil and an inclined load lower the bearing pressure.
  a.Resistencia("Text2", 1);
  a.Resistencia("Text4", 1);
  // The inclination factors follow the forces as they are typed: the
  // harness types them. On a cohesive soil half as much horizontal force
  // again bears less wherever the step moves a factor its two decimals
  // show (by 0.01 or more, which no rounding hides) on a term that bears:
  // ic with the cohesion, iq with an overburden, ig with friction. A force
  // across the other one's barely moves their resultant, nor a force past
  // V its bracket (held at 0), nor an undrained base that slides its ic's
  // end 0.5; read at full precision (txtTa).
  const auto mueve = [](const char* caja) {
    return [caja](const Formulario& f) {
      const EntradaSuelo e = LeeSuelo(f);
      if (e.roca || !(e.c > 0) || !(e.V > 0) || !(Valor(f, "txtTa") > 0)) return false;
      const double area = AreaEfectivaSuelo(e.ancho_ef, e.largo, e.circular);
      const bool x = std::string_view(caja) == "txtHx";
      const auto antes = FactoresInclinacionSuelo(e.V, e.Hx, e.Hy, e.phi, e.c, area);
      const auto paso = FactoresInclinacionSuelo(e.V, x ? 1.5 * e.Hx : e.Hx,
                                                        x ? e.Hy : 1.5 * e.Hy, e.phi, e.c, area);
      if (antes.fallo != FalloInclinacion::Ninguno || paso.fallo != FalloInclinacion::Ninguno)
        return false;
      const auto baja = [](double a, double b) { return a - b >= 0.01; };
      return (e.d.c * e.s.c * e.t.c > 0 && baja(antes.f.c, paso.f.c)) ||
             (e.q0 * e.d.q * e.s.q * e.t.q > 0 && baja(antes.f.q, paso.f.q)) ||
             (e.phi > 0 && e.densidad * e.ancho_ef * e.d.g * e.s.g * e.t.g > 0 &&
              baja(antes.f.g, paso.f.g));
    };
  };
  // Along the length and across it alike.
  for (const char* caja : {"txtHx", "txtHy"})
    a.Accion(caja).Tipico(20).Tecleada().Estricta({"txtTa"}, "a horizontal force on a cohesive soil",
                                                    1.5, mueve(caja));
  // The bearing formula's own reliefs: more vertical force brings the
  // inclination factors towards 1 under the same horizontal forces, and
  // the overburden beside the base bears by its Nq term.
  a.Accion("txtV", Autocomprobacion::Efecto::Ambos,
           "more vertical force brings the inclination factors towards 1", {"txtTadm"})
      .Tecleada()
      .Cuando("a horizontal force is typed",
              [](const Formulario& f) { return Valor(f, "txtHx") != 0 || Valor(f, "txtHy") != 0; });
  a.Accion("Text1", Autocomprobacion::Efecto::Alivia,
           "the overburden beside the base bears (Nq term)");
  // The ground-slope factors from the first degree: a 0.01 degree step moves
  // the pressure by its own small share, never by a threshold's jump.
  a.Continuidad("the ground-slope factors", "txtAng", {0, 2, 4.99, 5, 10, 20, 44.99}, 0.01, 0.03);
  // The depth factors from the embedment beyond 2 m, and the shape
  // factors on past five widths (a 2 m wide footing 10 m long): a
  // centimetre moves the pressure by its own small share.
  a.Continuidad("the depth factors", "txtD", {0.5, 1.99, 2, 3}, 0.01, 0.03);
  a.Continuidad("the shape factors", "txtA", {2, 9.99, 10}, 0.01, 0.03);
  a.Cota("allowable pressure by the bearing formula",
         CotaDeUltimoCalculo<FrmSuelo>([](const EntradaSuelo& e, const ResultadoSuelo& r) {
           return CotaHundimientoSuelo(e, r);
         }));
  a.NoTomaEdicion();
}

}  // namespace zv::suelo
