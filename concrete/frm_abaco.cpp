#include "concrete/frm_abaco.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "columns/cargas_pilar.h"
#include "columns/cargas_pilar_formulario.h"
#include "concrete/listado_punzonamiento.h"
#include "controls/pickers.h"
#include "core/app_error.h"
#include "core/cifras_sin_redondear.h"
#include "core/datos_generales.h"
#include "core/datos_planta.h"
#include "core/ehe_cortante.h"
#include "core/globales.h"
#include "core/materiales.h"
#include "core/mensajes.h"
#include "core/numeros.h"
#include "core/unidades.h"
#include "core/ventana_hormigon.h"

namespace zv {

namespace {

// Span boxes LePil of each position (0 centre, 1 edge, 2 corner) in the
// order LuzX1, LuzX2, LuzY1, LuzY2, and which of them are cantilevers
// (they may be 0).
struct LucesAbaco {
  int caja[4];
  bool voladizo[4];
};
constexpr LucesAbaco kAbacoLuces[3] = {
    {{0, 1, 2, 3}, {false, false, false, false}},
    {{9, 8, 11, 10}, {true, false, false, false}},
    {{7, 5, 4, 6}, {true, false, false, true}},
};
// The least span, column side and drop-panel side Calculate admits (m).
constexpr double kAbacoLuzMinima = 0.5;
constexpr double kAbacoPilarMinimo = 0.2;
constexpr double kAbacoLadoMinimo = 0.4;
// Default drop-panel sides by position (m).
constexpr double kAbacoLados[3][2] = {{2.4, 2.4}, {2.4, 1.6}, {1.6, 1.6}};
// Least rib width (cm) over recoverable and over lost formers.
constexpr double kAbacoNervioRecuperable = 12;
constexpr double kAbacoNervioPerdido = 10;
// The edge and corner sketches move the column 300 twips in from the
// sketch's edge where the slab runs on beyond it.
constexpr int kAbacoDesplazamiento = 300;
// Colours of the sketches (OLE BGR).
constexpr std::uint32_t kAbacoFondo = 0x00F0F0F0;
constexpr std::uint32_t kAbacoPilar = 0x00808080;
constexpr std::uint32_t kAbacoPanel = 0x00D8E4EC;

// Plan places of LuzX1, LuzX2, LuzY1, LuzY2 (twips, inside the plan).
constexpr Formulario::Caja kAbacoSitios[4] = {
    {240, 1200, 900, 285}, {3240, 1200, 900, 285}, {1740, 240, 900, 285}, {1740, 2160, 900, 285}};
constexpr Formulario::Caja kAbacoPlan = {120, 1020, 4380, 2700};
constexpr Formulario::Caja kAbacoCroquis = {4620, 1080, 2400, 2280};

double AbacoNumero(Formulario& f, std::string_view nombre, int i = -1) {
  return LeeNumero(std::string_view(f(nombre, i).Text()));
}

// The position of the window: the option that is set, the centre when
// none is (never an earlier calculation's).
int AbacoPosicion(const Formulario& f) {
  for (int i = 0; i < 3; ++i)
    if (f.C("OpPosPil", i).Value() != 0) return i;
  return 0;
}

bool AbacoMarcado(Formulario& f, std::string_view nombre, int i = -1) {
  return f(nombre, i).Value() == 1;
}

// Steel area of a bar picker (m2); a picker of no bars is no steel.
double AbacoArea(Control& p) { return AreaBarras(p.Prop("NumBarras"), p.Prop("Diametro"), 1.0f); }

// The name of the box a refusal of the check points at.
std::string AbacoCasilla(const Aviso& a) {
  if (a.valores.empty()) return {};
  const int otra = a.valores.size() > 1 ? static_cast<int>(a.valores[1]) : 0;
  switch (static_cast<int>(a.valores[0])) {
    case punz::kPunzCanto:
      return "txtForj(4)";
    case punz::kPunzNervio:
      return "txtForj(0)";
    case punz::kPunzIntereje:
      return "txtForj(1)";
    case punz::kPunzCercos:
      return "UCArCer(" + std::to_string(otra) + ")";
    case punz::kPunzFila:
      return "TxSep(" + std::to_string(otra) + ")";
    default:
      return {};
  }
}

}  // namespace

FrmAbaco::FrmAbaco() : VentanaCalculo("frmAbaco", "ABAC") {}

void FrmAbaco::DeclaraControles(Formulario& f) {
  RegistraPickers();
  f.FijaCaption("Abacos de Hormigón Armado");
  f.FijaTamano(12480, 9540);
  DeclaraTiraComandos(f);

  f.CreaEn("UCframe", "UCframe1", -1, "", {120, 540, 2940, 3780}).FijaCaption("Datos iniciales");
  DeclaraBloqueHormigon(f, "UCframe1", 300);
  // A drop panel carries no partitions of its own choosing: the level's
  // partition load is always a variable load.
  f["LblPart"].FijaVisible(false);
  f["cmbPart"].FijaVisible(false);

  f.CreaEn("UCframe", "UCframeRecDat", -1, "", {120, 4410, 2940, 2500})
      .FijaCaption("Recuperar datos");
  f.CreaEn("ListBox", "List1", -1, "UCframeRecDat", {90, 270, 2760, 2130})
      .FijaToolTip("Click para ver y doble Click para borrar");

  f.CreaEn("UCframe", "UCframe2", -1, "", {120, 7000, 2940, 2160}).FijaCaption("Resultados");
  f.CreaRotulo("LblCoef", -1, "UCframe2", "Coeficientes seguridad:", 90, 270, 2700);
  const char* res[3] = {"Bielas", "Punzonam.", "Cortante"};
  for (int i = 1; i <= 3; ++i) {
    const int top = 270 + 360 * i;
    f.CreaRotulo("LblRes" + std::to_string(i), -1, "UCframe2", res[i - 1], 90, top + 30, 1300);
    EsResultado(
        f.CreaEn("TextBox", "TxtRes" + std::to_string(i), -1, "UCframe2", {1500, top, 1300, 285})
            .FijaLocked(true));
  }

  f.CreaEn("Frame", "Frm1", -1, "", {3180, 540, 9180, 8620}).FijaCaption("Abaco");
  f.CreaRotulo("Label1", -1, "Frm1", "Descripción:", 120, 300, 1100);
  f.CreaEn("TextBox", "txtTitulo", -1, "Frm1", {1260, 270, 3240, 285}).FijaText("Abaco 01");

  DeclaraPlanta(f);
  DeclaraArmados(f);
  DeclaraAbaco(f);

  f.CreaEn("RichTextBox", "RichTextBox1", -1, "", {3180, 540, 9180, 8620}).FijaVisible(false);

  f.On("OpPosPil", Evento::Click,
       [this, &f](Control& c, ArgsEvento&) { OpPosPil_Click(f, c.Index()); });
  f.On("LePil", Evento::Change,
       [this, &f](Control& c, ArgsEvento&) { LePil_Change(f, c.Index()); });
  f.On("cmbTipoFor", Evento::Click, [this, &f] { CmbTipoFor_Click(f); });
  f.On("txtForj", Evento::Change, [this, &f](Control& c, ArgsEvento&) {
    if (c.Index() == 2 || c.Index() == 3) TxtForj_Change(f);
  });
  f.On("txtForj", Evento::LostFocus,
       [this, &f](Control& c, ArgsEvento&) { TxtForj_LostFocus(f, c.Index()); });
  for (const char* marca :
       {"ChX", "ChY", "ChPun", "ChMas1X", "ChMas1Y", "chkCercosX", "chkCercosY"}) {
    const std::string m = marca;
    f.On(marca, Evento::Click, [this, &f, m] { Marca_Click(f, m); });
  }
}

// Position, plan with the spans, enclosure and punching rows: the left of
// the geometry frame.
void FrmAbaco::DeclaraPlanta(Formulario& f) {
  f.CreaRotulo("LblPos", -1, "Frm1", "Situación", 120, 690, 1000);
  const char* posiciones[3] = {"centro", "borde", "esquina"};
  for (int i = 0; i < 3; ++i)
    f.CreaEn("OptionButton", "OpPosPil", i, "Frm1", {1200 + 1080 * i, 660, 1020, 285})
        .FijaCaption(posiciones[i]);
  const Formulario::Caja p = kAbacoPlan;
  f.CreaEn("Label", "ShSitu", -1, "Frm1", p).FijaVisible(false);
  for (int i = 0; i < 3; ++i) {
    f.CreaEn("Label", "Ptpilar", i, "Frm1", p).FijaBackColor(kAbacoFondo).FijaVisible(i == 0);
    // The column between its spans; the free edges are drawn apart.
    f.CreaEn("Label", "ShPil", i, "Frm1", {p.left + 1980, p.top + 1140, 420, 420})
        .FijaBackColor(kAbacoPilar)
        .FijaVisible(i == 0);
  }
  // The slab's free edge beyond the X cantilever (edge and corner) and
  // beyond the Y cantilever (corner).
  f.CreaEn("Label", "LnBorde", 0, "Frm1", {p.left + 60, p.top + 60, 45, p.height - 120})
      .FijaBackColor(0)
      .FijaVisible(false);
  f.CreaEn("Label", "LnBorde", 1, "Frm1", {p.left + 60, p.top + p.height - 105, p.width - 120, 45})
      .FijaBackColor(0)
      .FijaVisible(false);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 4; ++j) {
      const int caja = kAbacoLuces[i].caja[j];
      Formulario::Caja c = kAbacoSitios[j];
      c.left += p.left;
      c.top += p.top;
      const bool vuelo = kAbacoLuces[i].voladizo[j];
      const char* defecto = caja == 6 || caja == 7 || caja == 9 ? "0.50" : "7.00";
      f.CreaNumero("LePil", caja, "Frm1", c, defecto, 0, 1000, RotuloLuzPilar(j, vuelo))
          .FijaVisible(i == 0);
      if (vuelo)
        f.CreaRotulo("LbAst", caja, "Frm1", "*", c.left + c.width + 60, c.top + 30, 180)
            .FijaVisible(false);
    }
  f.CreaRotulo("LbCotaPuedeValorCero", -1, "Frm1", "*  Esta cota puede tomar valor cero", 120, 3780,
               4380)
      .FijaVisible(false);

  // The enclosure of the free edges (edge and corner columns).
  f.CreaEn("PictureBox", "PctCerr", -1, "Frm1", {120, 4080, 4380, 420}).FijaVisible(false);
  f.CreaRotulo("LbCer", -1, "PctCerr", "Carga cerramiento (sin mayorar)", 0, 60, 3060);
  f.CreaNumero("TxtQ", 0, "PctCerr", {3090, 30, 700, 285}, "800", 0, 1e6,
               "Carga cerramiento (sin mayorar)")
      .MarcaAccion();
  f.CreaRotulo("lbST", 0, "PctCerr", "kg/m", 3840, 60, 540);
  f.CreaRotulo("lbSI", 0, "PctCerr", "kN/m", 3840, 60, 540).FijaVisible(false);
  f.CreaRotulo("LbQSI", 0, "PctCerr", ".01", 3840, 60, 400).FijaVisible(false);

  // Punching reinforcement: three rows, each counted when ticked.
  f.CreaEn("UCframe", "FrPunz", -1, "Frm1", {120, 4620, 4380, 1620})
      .FijaCaption("Armadura de punzonamiento");
  f.CreaRotulo("LbSep", -1, "FrPunz", "Separación (m)", 2400, 270, 1500);
  const char* separaciones[3] = {"0.10", "0.15", "0.15"};
  for (int i = 0; i < 3; ++i) {
    const int top = 570 + 330 * i;
    f.CreaEn("CheckBox", "ChPun", i, "FrPunz", {90, top, 1000, 285})
        .FijaCaption("Fila " + std::to_string(i + 1));
    Control& a = f.CreaEn("UCNumDiam", "ArmPunz", i, "FrPunz", {1140, top, 1150, 270});
    a.FijaProp("NumBarras", "8");
    a.FijaProp("Diametro", "10");
    a.FijaVisible(false);
    f.CreaNumero("TxSep", i, "FrPunz", {2400, top, 700, 285}, separaciones[i], 0, 10,
                 "Separación (m), fila " + std::to_string(i + 1));
  }
  // The punching sketches: round a centre column, round an edge or corner.
  for (int i = 0; i < 2; ++i)
    f.CreaEn("Label", "PctSecc", i, "FrPunz", {3300, 570, 960, 960})
        .FijaBackColor(kAbacoPanel)
        .FijaVisible(i == 0);

  // Top bars of the drop panel, per direction: montaje and refuerzo.
  f.CreaEn("UCframe", "FrArmSup", -1, "Frm1", {120, 6360, 4380, 1620})
      .FijaCaption("Armado superior del ábaco");
  f.CreaRotulo("LbDir", 0, "FrArmSup", "Dir. X", 1380, 270, 1150);
  f.CreaRotulo("LbDir", 1, "FrArmSup", "Dir. Y", 2940, 270, 1150);
  const char* filas[2] = {"montaje:", "refuerzo:"};
  for (int i = 0; i < 2; ++i) {
    const int top = 570 + 330 * i;
    f.CreaRotulo("lbMontaje", i, "FrArmSup", filas[i], 90, top + 30, 960);
    for (int d = 0; d < 2; ++d) {
      const int x = d == 0 ? 1080 : 2640;
      f.CreaEn("CheckBox", d == 0 ? "ChX" : "ChY", i, "FrArmSup", {x, top, 240, 270})
          .FijaValue(i == 0 ? 1 : 0);
      Control& a =
          f.CreaEn("UCNumDiam", d == 0 ? "ArmX" : "ArmY", i, "FrArmSup", {x + 300, top, 1150, 270});
      a.FijaProp("NumBarras", i == 0 ? "10" : "5");
      a.FijaProp("Diametro", i == 0 ? "16" : "12");
      a.FijaVisible(i == 0);
    }
  }
  f.CreaRotulo("Label15", -1, "FrArmSup", "Armados losa por metro", 90, 1260, 4200)
      .FijaVisible(false);
}

// The rib reinforcement: bottom bars of a rib and the stirrups of each way.
void FrmAbaco::DeclaraArmados(Formulario& f) {
  f.CreaEn("UCframe", "frmNervios", -1, "Frm1", {4620, 5880, 4440, 1800}).FijaCaption("Nervios");
  const char* flector[2] = {"Flector X", "Flector Y"};
  for (int d = 0; d < 2; ++d) {
    const int top = 300 + 330 * d;
    f.CreaRotulo("LbFlector", d, "frmNervios", flector[d], 90, top + 30, 960);
    Control& base = f.CreaEn("UCNumDiam", "UCArVig", 2 * d, "frmNervios", {1080, top, 1150, 270});
    base.FijaProp("NumBarras", "2");
    base.FijaProp("Diametro", "12");
    f.CreaEn("CheckBox", d == 0 ? "ChMas1X" : "ChMas1Y", -1, "frmNervios", {2310, top, 240, 270});
    Control& mas =
        f.CreaEn("UCNumDiam", "UCArVig", 2 * d + 1, "frmNervios", {2610, top, 1150, 270});
    mas.FijaProp("NumBarras", "1");
    mas.FijaProp("Diametro", "10");
    mas.FijaVisible(false);
  }
  const char* cortante[2] = {"Cortante X", "Cortante Y"};
  for (int d = 0; d < 2; ++d) {
    const int top = 1020 + 360 * d;
    // The tick box before the picker and its type, so that a stored
    // stirrup type is read after the tick's click set "Greca".
    f.CreaEn("CheckBox", d == 0 ? "chkCercosX" : "chkCercosY", -1, "frmNervios",
             {90, top, 1300, 285})
        .FijaCaption(cortante[d]);
    Control& c = f.CreaEn("UCNumDiamSep", "UCArCer", d, "frmNervios", {1440, top, 1950, 270});
    c.FijaProp("NumBarras", "2");
    c.FijaProp("Diametro", "6");
    c.FijaProp("Separacion", "15");
    c.FijaVisible(false);
    f.CreaEn("ComboBox", "cmbCercos", d, "frmNervios", {3450, top - 15, 930, 300})
        .FijaLista({"Celosía", "Greca"})
        .FijaVisible(false);
  }
}

// The slab type, the section and the drop-panel sketch with the column and
// drop-panel sides: the right of the geometry frame. The drop-panel sides
// come after the position options and the slab type, so that a stored
// element's sides win over the position's defaults when it is loaded.
void FrmAbaco::DeclaraAbaco(Formulario& f) {
  f.CreaRotulo("lblCaseton", -1, "Frm1", "Casetón:", 4620, 690, 900);
  f.CreaEn("ComboBox", "cmbTipoFor", -1, "Frm1", {5580, 660, 1800, 300})
      .FijaLista({"Recuperable", "Perdido", "Ninguno"});
  for (int i = 0; i < 3; ++i)
    f.CreaEn("Label", "PtFor", i, "Frm1", {7860, 1080, 1200, 900})
        .FijaBackColor(i == 2 ? kAbacoPilar : kAbacoPanel)
        .FijaVisible(i == 0);

  const char* rotulos[5] = {"Ancho nervio", "Intereje", "Canto casetón", "Capa compresión",
                            "Canto total"};
  const char* defectos[5] = {"12", "80", "25", "5", "30"};
  for (int i = 0; i < 5; ++i) {
    const int top = 3840 + 330 * i;
    f.CreaRotulo("LbForj", i, "Frm1", rotulos[i], 4620, top + 30, 1800);
    f.CreaNumero("txtForj", i, "Frm1", {6480, top, 700, 285}, defectos[i], 0, i == 4 ? 2000 : 1000,
                 std::string(rotulos[i]) + " (cm)");
  }
  f.CreaRotulo("Label10", -1, "Frm1", "cm.", 7260, 3870, 500);
  f.CreaRotulo("Label11", -1, "Frm1", "cm.", 7260, 3840 + 330 * 4 + 30, 500);
  // The total depth of a ribbed slab is the sum the window keeps.
  f("txtForj", 4).FijaLocked(true);
  f.CreaRotulo("lbArm", 0, "Frm1", "Armado reparto", 4620, 5550, 1800);
  Control& malla = f.CreaEn("UCMallazo", "UCMall", 0, "Frm1", {6480, 5520, 2400, 270});
  malla.FijaProp("Diametro", "5");
  malla.FijaProp("Separacion", "20");

  // The drop-panel sketch: one per position, and one per position for the
  // solid slab; the column image of each.
  const Formulario::Caja s = kAbacoCroquis;
  for (int i = 0; i < 6; ++i) {
    f.CreaEn("Label", "PtAbaco", i, "Frm1", s)
        .FijaBackColor(i < 3 ? kAbacoPanel : kAbacoFondo)
        .FijaVisible(i == 0);
    f.CreaEn("Label", "ImgPilar", i, "Frm1", {s.left + 990, s.top + 930, 420, 420})
        .FijaBackColor(kAbacoPilar)
        .FijaVisible(i == 0);
  }
  // The sketch's boxes have no label: a refusal names what they hold.
  f.CreaNumero("PilX", -1, "Frm1", {s.left + 990, s.top + 1380, 600, 285}, "0.3", 0, 100,
               "Pilar, lado X (m)");
  f.CreaNumero("PilY", -1, "Frm1", {s.left + 1470, s.top + 1030, 600, 285}, "0.3", 0, 100,
               "Pilar, lado Y (m)");
  f.CreaRotulo("LbAbaco", -1, "Frm1", "Abaco (m)", s.left, s.top + s.height + 90, 1000);
  f.CreaNumero("AbacoX", -1, "Frm1", {s.left + 1080, s.top + s.height + 60, 700, 285}, "2.4", 0,
               100, "Ábaco, lado X (m)");
  f.CreaRotulo("LbPor", -1, "Frm1", "x", s.left + 1860, s.top + s.height + 90, 200);
  f.CreaNumero("AbacoY", -1, "Frm1", {s.left + 2100, s.top + s.height + 60, 700, 285}, "2.4", 0,
               100, "Ábaco, lado Y (m)");
}

void FrmAbaco::FijaDefectos(Formulario& f) {
  // The roof carries no column: the list starts at the first storey, whose
  // column carries the roof (item k is level k).
  f["CmbPlanta"].Clear();
  RellenaPlantas(f, 1);
  if (f["CmbPlanta"].ListCount() > 0) f["CmbPlanta"].FijaListIndex(0);
  f["CmbRecub"].FijaListIndex(3);
  f("OpPosPil", 0).FijaValue(1);
  MuestraMarcas(f);
}

void FrmAbaco::TrasCargar(Formulario& f) {
  // Under EHE-08 too the combo goes back to the work's control level.
  f["cmbControl"].FijaListIndex(0);
}

void FrmAbaco::TrasElegir(Formulario& f) {
  // What loading left undrawn: the slab type's boxes, the position's plan
  // and sketch and the ticked pickers. The stored drop-panel sides stay as
  // they were saved.
  MarcaCargando cargando;
  const int pos = AbacoPosicion(f);
  if (f("OpPosPil", pos).Value() == 0) f("OpPosPil", pos).FijaValue(1);
  const std::string x = f["AbacoX"].Text(), y = f["AbacoY"].Text();
  CmbTipoFor_Click(f);
  f["AbacoX"].FijaText(x);
  f["AbacoY"].FijaText(y);
  MuestraMarcas(f);
}

std::optional<punz::EntradaCargasAbaco> FrmAbaco::LeeCargas(Formulario& f) {
  const int k = f["CmbPlanta"].ListIndex();
  if (k < 0 || k >= f["CmbPlanta"].ListCount()) return std::nullopt;
  // Under EHE-08 the hidden list is the work's level, as the window sets it
  // at opening, whatever a stored element left chosen in it.
  const int control =
      EHE == 2008 && !f["cmbControl"].Visible() ? ControlGral : NivelControlVentana(f, ControlGral);
  if (control < 0 || control > 2) return std::nullopt;
  punz::EntradaCargasAbaco e;
  const int pos = AbacoPosicion(f);
  e.posicion = pos + 1;
  double* luces[4] = {&e.LuzX1, &e.LuzX2, &e.LuzY1, &e.LuzY2};
  for (int j = 0; j < 4; ++j) *luces[j] = AbacoNumero(f, "LePil", kAbacoLuces[pos].caja[j]);
  const Mayoracion m = CoefMayoracion(control);
  e.GammaG = m.gammaG;
  e.GammaQ = m.gammaQ;
  // kg/m (or kN/m) to t/m; the centre carries no enclosure.
  e.cerramiento = pos > 0 ? LeeCarga(f, 0) / 1000 : 0;
  e.planta = DatosDePlanta(k);
  return e;
}

std::optional<punz::CargasAbaco> FrmAbaco::CargasActuales() {
  try {
    const auto e = LeeCargas(*this);
    if (!e) return std::nullopt;
    return punz::CalCargasAbaco(*e);
  } catch (const AppError&) {
    return std::nullopt;
  }
}

void FrmAbaco::OpPosPil_Click(Formulario& f, int i) {
  if (i < 0 || i > 2) return;
  const Control& sitio = f["ShSitu"];
  for (int j = 0; j < 3; ++j) {
    const bool esta = j == i;
    Control& plan = f("Ptpilar", j);
    if (esta) plan.FijaGeometria(sitio.Left(), sitio.Top(), plan.Width(), plan.Height());
    plan.FijaVisible(esta);
    f("ShPil", j).FijaVisible(esta);
    for (int k = 0; k < 4; ++k) {
      const int caja = kAbacoLuces[j].caja[k];
      f("LePil", caja).FijaVisible(esta);
      if (kAbacoLuces[j].voladizo[k]) f("LbAst", caja).FijaVisible(esta);
    }
  }
  const bool ninguno = f["cmbTipoFor"].ListIndex() == punz::kNinguno;
  croquis_ = i + (ninguno ? 3 : 0);
  for (int k = 0; k < 6; ++k) {
    f("PtAbaco", k).FijaVisible(k == croquis_);
    f("ImgPilar", k).FijaVisible(k == croquis_);
  }
  for (const char* n : {"AbacoX", "AbacoY", "LbAbaco", "LbPor"}) f[n].FijaVisible(!ninguno);
  ColocaPilar(f);
  f["AbacoX"].FijaText(FormatoLibreUsuario(kAbacoLados[i][0]));
  f["AbacoY"].FijaText(FormatoLibreUsuario(kAbacoLados[i][1]));
  f["PctCerr"].FijaVisible(i > 0);
  f["LbCotaPuedeValorCero"].FijaVisible(i > 0);
  f("LnBorde", 0).FijaVisible(i > 0);
  f("LnBorde", 1).FijaVisible(i == 2);
  f("PctSecc", 0).FijaVisible(i == 0);
  f("PctSecc", 1).FijaVisible(i > 0);
}

void FrmAbaco::ColocaPilar(Formulario& f) {
  const int s = croquis_;
  const int pos = s % 3;
  const Formulario::Caja c = kAbacoCroquis;
  Control& img = f("ImgPilar", s);
  const auto hueco = [&f](int caja) {
    return LeeNumeroSiCabe(f("LePil", caja).Text()).value_or(0) == 0 ? 0 : kAbacoDesplazamiento;
  };
  int left = c.left + (c.width - img.Width()) / 2;
  int top = c.top + (c.height - img.Height()) / 2;
  if (pos == 1) top = c.top + hueco(9);
  if (pos == 2) {
    left = c.left + hueco(6);
    top = c.top + hueco(7);
  }
  img.FijaGeometria(left, top, img.Width(), img.Height());
  Control& x = f["PilX"];
  Control& y = f["PilY"];
  x.FijaGeometria(left, top + img.Height() + 30, x.Width(), x.Height());
  y.FijaGeometria(left + img.Width() + 60, top + 100, y.Width(), y.Height());
}

void FrmAbaco::CmbTipoFor_Click(Formulario& f) {
  const int t = f["cmbTipoFor"].ListIndex();
  const bool ninguno = t == punz::kNinguno;
  for (int i = 0; i < 3; ++i) f("PtFor", i).FijaVisible(i == t);
  for (int i = 0; i < 4; ++i) {
    f("txtForj", i).FijaVisible(!ninguno);
    f("LbForj", i).FijaVisible(!ninguno);
  }
  for (const char* n : {"Label10", "frmNervios", "LblRes3", "TxtRes3"}) f[n].FijaVisible(!ninguno);
  f("lbArm", 0).FijaVisible(!ninguno);
  f("UCMall", 0).FijaVisible(!ninguno);
  f["Label15"].FijaVisible(ninguno);
  // A solid slab's depth is typed; a ribbed slab's is the sum.
  Control& canto = f("txtForj", 4);
  canto.FijaLocked(!ninguno);
  canto.FijaBackColor(ninguno ? f("txtForj", 2).BackColor() : f["Frm1"].BackColor());
  if (!ninguno) TxtForj_Change(f);
  const int pos = AbacoPosicion(f);
  if (f("OpPosPil", pos).Value() != 0) OpPosPil_Click(f, pos);
}

void FrmAbaco::TxtForj_Change(Formulario& f) {
  if (f["cmbTipoFor"].ListIndex() == punz::kNinguno) return;
  const auto a = LeeNumeroSiCabe(f("txtForj", 2).Text());
  const auto b = LeeNumeroSiCabe(f("txtForj", 3).Text());
  // A box that holds no number leaves the sum as it was; Calculate refuses.
  if (!a || !b) return;
  f("txtForj", 4).FijaText(FormatoLibreUsuario(*a + *b));
}

void FrmAbaco::TxtForj_LostFocus(Formulario& f, int i) {
  if (i != 0) return;
  const int t = f["cmbTipoFor"].ListIndex();
  const double ancho = AbacoNumero(f, "txtForj", 0);
  if (t == punz::kRecuperable && ancho < kAbacoNervioRecuperable) f("txtForj", 0).FijaText("12");
  if (t == punz::kPerdido && ancho < kAbacoNervioPerdido) f("txtForj", 0).FijaText("10");
}

void FrmAbaco::LePil_Change(Formulario& f, int) {
  if (Cargando) return;
  ColocaPilar(f);
}

void FrmAbaco::MuestraMarcas(Formulario& f) {
  const auto marcado = [&f](const char* n, int i = -1) { return f(n, i).Value() == 1; };
  for (int i = 0; i < 2; ++i) {
    f("ArmX", i).FijaVisible(marcado("ChX", i));
    f("ArmY", i).FijaVisible(marcado("ChY", i));
  }
  for (int i = 0; i < 3; ++i) f("ArmPunz", i).FijaVisible(marcado("ChPun", i));
  f("UCArVig", 1).FijaVisible(marcado("ChMas1X"));
  f("UCArVig", 3).FijaVisible(marcado("ChMas1Y"));
  for (int k = 0; k < 2; ++k) {
    const bool v = marcado(k == 0 ? "chkCercosX" : "chkCercosY");
    f("UCArCer", k).FijaVisible(v);
    f("cmbCercos", k).FijaVisible(v);
  }
}

void FrmAbaco::Marca_Click(Formulario& f, const std::string& m) {
  MuestraMarcas(f);
  // Every click of a stirrup tick proposes the plain stirrups.
  if (m == "chkCercosX") f("cmbCercos", 0).FijaListIndex(1);
  if (m == "chkCercosY") f("cmbCercos", 1).FijaListIndex(1);
}

bool FrmAbaco::CajaNoLeida(const Control& c) const {
  // Another position's spans, and the enclosure's load at the centre; a
  // solid slab's ribs and drop panel, which it has not.
  if (Existe("cmbTipoFor") && C("cmbTipoFor").ListIndex() == punz::kNinguno) {
    if (c.Name() == "txtForj" && c.Index() >= 0 && c.Index() <= 3) return true;
    if (c.Name() == "AbacoX" || c.Name() == "AbacoY") return true;
  }
  return CajaNoLeidaCargasPilar(*this, c);
}

std::optional<FrmAbaco::Rechazo> FrmAbaco::ValidaAntesDelRango(Formulario& f) {
  // The window's minima, every box of the list read before the verdict:
  // the chosen position's spans (cantilevers may be 0), the column and the
  // drop panel (also for a solid slab).
  bool mal = false;
  const int pos = AbacoPosicion(f);
  for (int j = 0; j < 4; ++j) {
    const int caja = kAbacoLuces[pos].caja[j];
    const double v = AbacoNumero(f, "LePil", caja);
    mal = mal || v < (kAbacoLuces[pos].voladizo[j] ? 0.0 : kAbacoLuzMinima);
  }
  for (const char* n : {"PilX", "PilY"}) mal = mal || AbacoNumero(f, n) < kAbacoPilarMinimo;
  if (f["cmbTipoFor"].ListIndex() != punz::kNinguno)
    for (const char* n : {"AbacoX", "AbacoY"}) mal = mal || AbacoNumero(f, n) < kAbacoLadoMinimo;
  if (mal) return Rechazo{Msg(1273) + "\r\n" + Msg(8), Msg(9)};
  return std::nullopt;
}

FrmAbaco::Lectura FrmAbaco::LeeEntrada(Formulario& f) {
  // "NO": no cover is admissible for the exposure and the cement, under
  // either edition.
  if (f["CmbRecub"].ListIndex() == 9) return Rechazo{Msg(1871), Msg(29)};
  const auto cargas = LeeCargas(f);
  if (!cargas) return Rechazo{Msg(1616), Msg(9)};
  const BloqueHormigon b = LeeBloqueHormigon(f, TiHorGral, TiAceGral, ControlGral);
  punz::EntradaAbaco e;
  e.cargas = *cargas;
  punz::EntradaPunz& p = e.punz;
  p.ehe = EHE;
  p.tipo = f["cmbTipoFor"].ListIndex();
  p.Fck = FckHormigon(b.hormigon);
  e.Fyk = FykAcero(b.acero);
  e.control = b.control;
  const ResistenciasCalculo rc = ResistenciasDeCalculo(p.Fck, e.Fyk, b.control);
  p.Fcd = rc.fcd;
  p.Fyd = rc.fyd;

  // Cover: the item's millimetres, then half the largest top bar the
  // panel has for the mechanical cover; an unticked row's picker is
  // hidden and holds no bar.
  e.recub_nominal = b.indice_recub >= 0
                        ? LeeNumero(std::string_view(f["CmbRecub"].List(b.indice_recub))) / 1000
                        : 0;
  double diametro = 0;
  for (const auto& [n, marca] : {std::pair{"ArmX", "ChX"}, std::pair{"ArmY", "ChY"}})
    for (int i = 0; i < 2; ++i)
      if (AbacoMarcado(f, marca, i))
        diametro = std::max(diametro, LeeNumero(std::string_view(f(n, i).Prop("Diametro"))));
  p.recub = e.recub_nominal + diametro / 2000;
  p.canto = AbacoNumero(f, "txtForj", 4) / 100;
  p.a = AbacoNumero(f, "PilX");
  p.b = AbacoNumero(f, "PilY");
  const bool nervios = p.tipo != punz::kNinguno;
  p.DimAbacoX = nervios ? AbacoNumero(f, "AbacoX") : 0;
  p.DimAbacoY = nervios ? AbacoNumero(f, "AbacoY") : 0;

  for (int i = 0; i < 2; ++i) {
    const std::size_t k = static_cast<std::size_t>(i);
    e.arm_x[k] = AbacoMarcado(f, "ChX", i) ? AbacoArea(f("ArmX", i)) : 0;
    e.arm_y[k] = AbacoMarcado(f, "ChY", i) ? AbacoArea(f("ArmY", i)) : 0;
  }
  p.AsSupX = e.arm_x[0] + e.arm_x[1];
  p.AsSupY = e.arm_y[0] + e.arm_y[1];
  for (int i = 0; i < 3; ++i) {
    const std::size_t k = static_cast<std::size_t>(i);
    p.AsPunz[k] = AbacoMarcado(f, "ChPun", i) ? AbacoArea(f("ArmPunz", i)) : 0;
    p.SepPunz[k] = AbacoNumero(f, "TxSep", i);
  }
  // Each row with steel stands its own spacing from the row before (the
  // first from the face): the crack's reach over the rows is measured by it.
  for (std::size_t i = 0; i < 3; ++i) {
    if (p.AsPunz[i] > 0)
      if (auto r = RechazoSeparacionBarras(RotuloCaja(f("TxSep", static_cast<int>(i))),
                                           p.SepPunz[i] * 100))
        return *r;
  }

  p.ancho_nervio = nervios ? AbacoNumero(f, "txtForj", 0) : 0;
  p.intereje = nervios ? AbacoNumero(f, "txtForj", 1) : 0;
  e.nervio_x = {AbacoArea(f("UCArVig", 0)),
                AbacoMarcado(f, "ChMas1X") ? AbacoArea(f("UCArVig", 1)) : 0};
  e.nervio_y = {AbacoArea(f("UCArVig", 2)),
                AbacoMarcado(f, "ChMas1Y") ? AbacoArea(f("UCArVig", 3)) : 0};
  p.AsNervioX = e.nervio_x[0] + e.nervio_x[1];
  p.AsNervioY = e.nervio_y[0] + e.nervio_y[1];
  const char* marcas[2] = {"chkCercosX", "chkCercosY"};
  punz::AceroMarcado* cercos[2] = {&p.cercos_x, &p.cercos_y};
  double* seps[2] = {&p.sep_cercos_x, &p.sep_cercos_y};
  bool* celosias[2] = {&p.celosia_x, &p.celosia_y};
  for (int d = 0; d < 2; ++d) {
    Control& c = f("UCArCer", d);
    cercos[d]->marcado = AbacoMarcado(f, marcas[d]);
    cercos[d]->area = AbacoArea(c);
    *seps[d] = LeeNumero(std::string_view(c.Prop("Separacion")));
    *celosias[d] = f("cmbCercos", d).ListIndex() == 0;
  }

  punz::TextosVentanaAbaco& t = e.textos;
  t.titulo = f["txtTitulo"].Text();
  t.planta = b.texto_planta;
  t.ambiente_general = b.texto_ambiente_general;
  t.ambiente_especifico = b.texto_ambiente_especifico;
  t.indice_ambiente_especifico = b.exposicion_especifica;
  t.cemento = b.texto_cemento;
  t.tipo_caseton = TextoElegido(f, "cmbTipoFor");
  t.canto_caseton = f("txtForj", 2).Text();
  t.capa = f("txtForj", 3).Text();
  e.unidades = SistemaUnidades;
  return e;
}

FrmAbaco::Calculado FrmAbaco::CalculaElemento(const punz::EntradaAbaco& e) {
  punz::ResultadoAbaco r = punz::CalculaAbaco(e);
  if (!r.punz.calculado) {
    const std::string casilla = AbacoCasilla(r.punz.rechazo);
    const Control* c = casilla.empty() ? nullptr : BuscaNombreCompleto(casilla);
    return Rechazo{Msg(r.punz.rechazo.msg) + (c ? RotuloCaja(*c) : casilla), Msg(9), casilla};
  }
  return r;
}

void FrmAbaco::EscribeResultado(Formulario& f, const punz::EntradaAbaco& e,
                                const punz::ResultadoAbaco& r) {
  const punz::TextosResultadoAbaco t = punz::TextosResultadoPunz(e, r);
  f["TxtRes1"].FijaText(t.TxtRes1);
  f["TxtRes2"].FijaText(t.TxtRes2);
  f["TxtRes3"].FijaText(t.TxtRes3);
}

std::vector<std::string> FrmAbaco::Avisos(const punz::ResultadoAbaco& r) {
  return punz::TextosAvisosPunz(r.punz);
}

bool FrmAbaco::EscribeListado(Formulario&, const std::string& ruta, const punz::EntradaAbaco& e,
                              const punz::ResultadoAbaco& r) {
  return listado::GrabaLineas(ruta, punz::Listado_Punzonamiento(e, r));
}

void FrmAbaco::DeclaraAutocomprobacion(Autocomprobacion& a) const {
  a.Coeficientes({"TxtRes1", "TxtRes2", "TxtRes3"});
  SinRedondearDeUltimoCalculo<FrmAbaco>(
      a, {"TxtRes1", "TxtRes2", "TxtRes3"}, [](const auto&, const auto& r) {
        return CifrasSinRedondear{r.punz.coef_bielas, r.punz.coef_punz, r.punz.coef_nervios};
      });
  a.Accion("TxtQ(0)");
  a.Resistencia("PilX", 0.01);
  a.Resistencia("PilY", 0.01);
  a.EdicionDistinta({"TxtRes2"}, "EHE-98 art. 46 against EHE-08 art. 46 (punching)");
  // The ribs' concrete share differs by EHE-08's cap of xi = 1 + sqrt(200/d)
  // at 2, below d = 0.20 m, and by its least strength Vmin of a web without
  // stirrups. Read from a run of either edition: a rib's strength is never
  // below Vmin under EHE-08 and holds none of it under EHE-98, so Vmin
  // reaching it says the floor governs under EHE-08.
  a.EdicionDistinta({"TxtRes3"}, Autocomprobacion::kCortanteEHE)
      .Cuando("d below 0.20 m, or a rib that EHE-08's least strength carries",
              CuandoDeUltimoCalculo<FrmAbaco>(
                  [](const punz::EntradaAbaco& d, const punz::ResultadoAbaco& r) {
                    const punz::ResultadoPunz& p = r.punz;
                    // With no ribs both strengths stay 0: nothing to excuse.
                    if (p.sin_coef_nervios) return false;
                    if (p.d < 0.20) return true;
                    const double vmin =
                        CortanteMinimoSinCercos(d.punz.ancho_nervio / 100, p.d, d.punz.Fck);
                    return vmin >= std::min(p.VuNervioX, p.VuNervioY) * (1 - 1e-9);
                  }));
  // The strut check and the ribs' shear read the column force: under EHE-98 its factors
  // follow the element's control list, under EHE-08 (list hidden) the
  // work's level, so a list left at another level than the work's moves it.
  a.EdicionDistinta({"TxtRes1", "TxtRes3"}, Autocomprobacion::kControlEHE)
      .Cuando("the element's control list at another level than the work's",
              [](const Formulario& f) {
                return ResuelveIndice(f.C("cmbControl").ListIndex(), ControlGral) != ControlGral;
              });
  a.Cota("column force and punching steel within the slab's statics and the rows",
         CotaDeUltimoCalculo<FrmAbaco>(
             [](const punz::EntradaAbaco& e, const punz::ResultadoAbaco& r) {
               return punz::CotasAbaco(e, r);
             }));
}

}  // namespace zv
