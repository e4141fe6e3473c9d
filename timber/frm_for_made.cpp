#include "timber/frm_for_made.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "core/datos_generales.h"
#include "core/globales.h"
#include "core/mensajes.h"
#include "core/numeros.h"
#include "core/unidades.h"
#include "core/ventana_hormigon.h"
#include "timber/base_madera.h"
#include "timber/calc_forjado_madera.h"
#include "timber/listado_forjado_madera.h"
#include "timber/ventana_madera.h"
#include "timber/viga_madera_entrada.h"
#include "timber/viga_madera_textos.h"

namespace zv {

namespace {

const MarcoMadera& MarcoForjadoMadera() { return DatosMarcoMadera(VentanaMadera::Forjado); }

// The number a box holds as the check reads it (LeeNumero: no number is 0).
double ForjMaderaNumero(const Formulario& f, const char* nombre, int i = -1) {
  return LeeNumero(std::string_view(f.C(nombre, i).Text()));
}

// The classic plain number text without its leading blank ("5", "4.5").
std::string ForjMaderaPlano(double v) {
  std::string s = TextoPlano(v);
  if (!s.empty() && s.front() == ' ') s.erase(0, 1);
  return s;
}

// Sketch colours (classic RGB, red in the lowest byte).
constexpr std::uint32_t kColorMadera = 0x4080C0;      // the joist
constexpr std::uint32_t kColorApoyo = 0x808080;       // the supporting beams
constexpr std::uint32_t kColorContinua = 0x80B0D8;    // the joist beyond its support
constexpr std::uint32_t kColorCota = 0x000000;
constexpr std::uint32_t kRojoTablero = 0x0000FF;

Control& ForjMaderaForma(Formulario& f, const char* n, Formulario::Caja c, std::uint32_t color) {
  Control& s = f.CreaEn("Shape", n, -1, "PctViga", c);
  s.FijaBackColor(color).FijaForeColor(kColorCota);
  s.GuardaPropiedad("BorderWidth", "1");
  return s;
}
Control& ForjMaderaLinea(Formulario& f, const char* n, int x1, int y1, int x2, int y2) {
  Control& l = f.CreaEn("Line", n, -1, "PctViga", {x1, y1, x2 - x1, y2 - y1});
  l.FijaForeColor(kColorCota);
  l.GuardaPropiedad("BorderWidth", "1");
  return l;
}

}  // namespace

FrmForMade::FrmForMade()
    : VentanaCalculo(MarcoForjadoMadera().nombre, MarcoForjadoMadera().codigo) {}

int FrmForMade::OpcionTramo() {
  for (int i = 0; i <= 7; ++i)
    if ((*this)("OpTramo", i).Value() != 0) return i;
  return -1;
}

int FrmForMade::OpcionFlexLat() {
  for (int i = 0; i <= 2; ++i)
    if ((*this)("OpFlexLat", i).Value() != 0) return i;
  return -1;
}

void FrmForMade::DeclaraControles(Formulario& f) {
  const MarcoMadera& m = MarcoForjadoMadera();
  f.FijaCaption(m.caption);
  f.FijaTamano(12480, 10860);
  DeclaraTiraComandos(f);

  // Initial data: the partitions first, which the floor's handler proposes.
  const int bajo = DeclaraDatosMadera(f, m, [](Formulario& g, int& y) {
    g.CreaRotulo("LblPart", -1, "UCframe1", "Partición", 90, y + 30, 1050);
    g.CreaEn("ComboBox", "Combo1", -1, "UCframe1", {1200, y, 1620, 315})
        .FijaLista({"Tabiques", "Muros", "Ninguna"});
    y += kFilaMadera;
  });

  // Fire: use, species and time, and the fire coefficients.
  const int fuego = bajo + 60;
  DeclaraFuegoMadera(f, m, {120, fuego, 2940, 2400});
  const char* res_fuego[2] = {"Flector", "Corte"};
  for (int i = 1; i <= 2; ++i) {
    const int top = 1140 + kFilaMadera * i;
    f.CreaRotulo("LbResF" + std::to_string(i), -1, "FrmFuego", res_fuego[i - 1], 90, top + 30,
                 1300);
    EsResultado(
        f.CreaEn("TextBox", "txtResF" + std::to_string(i), -1, "FrmFuego", {1500, top, 1300, 285})
            .FijaLocked(true));
  }

  // Results.
  const int resultados = fuego + 2460;
  f.CreaEn("UCframe", "UCframe2", -1, "", {120, resultados, 2940, 2040})
      .FijaCaption("Resultados");
  f.CreaRotulo("LblCoef", -1, "UCframe2", "Coeficientes seguridad:", 90, 270, 2700);
  const char* res[4] = {"Flector", "Corte", "Flecha act.", "Cumple"};
  for (int i = 1; i <= 4; ++i) {
    const int top = 240 + 360 * i;
    f.CreaRotulo("LblRes" + std::to_string(i), -1, "UCframe2", res[i - 1], 90, top + 30, 1300);
    EsResultado(f.CreaEn("TextBox", "TxtRes" + std::to_string(i), -1, "UCframe2",
                         {1500, top, 1300, 285})
                    .FijaLocked(true));
  }

  // The floor: title, board, lateral bending, span situation, the joist.
  const Formulario::Caja marco{3180, 540, 9180, 9900};
  f.CreaEn("Frame", "Frm1", -1, "", marco).FijaCaption("Forjado de madera");
  f.CreaRotulo("LblTitulo", -1, "Frm1", "Descripción:", 120, 270, 1100);
  f.CreaEn("TextBox", "txtTitulo", -1, "Frm1", {1260, 270, 4200, 285}).FijaText(m.titulo);
  f.CreaEn("CheckBox", "ChInclinado", -1, "Frm1", {5640, 270, 1800, 285})
      .FijaCaption("Inclinado");
  DeclaraTablero(f);
  DeclaraSituacion(f);
  DeclaraVigueta(f);

  DeclaraListaMadera(f, m, {120, resultados + 2100, 2940, 2520}, marco);

  AtiendeMarcoMadera(f);
  f.On("CmbPlanta", Evento::Click, [this, &f] { CmbPlanta_Click(f); });
  f.On("txtForj", Evento::Change, [this, &f](Control& c) { txtForj_Change(f, c.Index()); });
  f.On("ChInclinado", Evento::Click, [this, &f] { ChInclinado_Click(f); });
  f.On("ChVigIzq", Evento::Click, [this, &f] { Extremo_Click(f, true); });
  f.On("ChVigDer", Evento::Click, [this, &f] { Extremo_Click(f, false); });
  f.On("OpTramo", Evento::Click, [&f](Control& c) { OpTramo_ClickMadera(f, c.Index()); });
  f.On("TxCota", Evento::Change, [this, &f](Control& c) { TxCota_Change(f, c.Index()); });
}

// The board sketch: the joist's section and spacing, the board and, on a
// slope, its angle; the two alternative pictures PtForH and PtForI.
void FrmForMade::DeclaraTablero(Formulario& f) {
  f.CreaRotulo("LbTablero", -1, "Frm1", "ESQUEMA TABLERO", 120, 660, 4300);
  f.CreaEn("PictureBox", "PtTablero", -1, "Frm1", {120, 900, 4300, 2340});
  f.CreaEn("PictureBox", "PtForH", -1, "PtTablero", {60, 60, 1980, 2220});
  f.CreaRotulo("LbForH", 0, "PtForH", "tablero", 60, 240, 1800);
  f.CreaRotulo("LbForH", 1, "PtForH", "vigueta", 60, 900, 1800);
  f.CreaRotulo("LbForH", 2, "PtForH", "Dimensiones en cm.", 60, 1860, 1860);
  f.CreaEn("PictureBox", "PtForI", -1, "PtTablero", {60, 60, 1980, 2220}).FijaVisible(false);
  f.CreaRotulo("LbForI", 0, "PtForI", "ángulo º :", 60, 240, 1800);
  f.CreaRotulo("LbForI", 1, "PtForI", "tablero", 60, 900, 1800);
  f.CreaRotulo("LbForI", 2, "PtForI", "Dimensiones en cm.", 60, 1860, 1860);
  struct Caja {
    const char *rotulo, *defecto, *nombre;
    double maximo;
  };
  // Sizes in cm, the slope in degrees; a zero size is refused by its own
  // message before the range.
  const Caja cajas[5] = {{"Ancho", "10", "Ancho de la vigueta", 200},
                         {"Separación", "40", "Separación entre viguetas", 1000},
                         {"Canto", "18", "Canto de la vigueta", 300},
                         {"Tablero", "2.5", "Espesor del tablero", 50},
                         {"Ángulo º", "0", "Pendiente", 90}};
  for (int i = 0; i <= 4; ++i) {
    const int top = 120 + 420 * i;
    f.CreaRotulo("LbForj", i, "PtTablero", cajas[i].rotulo, 2160, top + 30, 1020);
    f.CreaNumero("txtForj", i, "PtTablero", {3240, top, 900, 285}, cajas[i].defecto, 0,
                 cajas[i].maximo, cajas[i].nombre);
  }
  f.CreaEn("TextBox", "LblTab", -1, "Frm1", {120, 3300, 4300, 285})
      .FijaText("TABLERO INSUFICIENTE")
      .FijaLocked(true)
      .FijaForeColor(kRojoTablero);
  EsResultado(f["LblTab"], Limpieza::Ocultar);
}

// Lateral bending of a purlin and the span situation with its adjacent span.
void FrmForMade::DeclaraSituacion(Formulario& f) {
  f.CreaEn("PictureBox", "PctFlexLat", -1, "Frm1", {4560, 660, 4440, 1380});
  f.CreaRotulo("LbFlexLat", -1, "PctFlexLat", "FLEXIÓN LATERAL", 60, 60, 3000);
  const char* flexion[3] = {"Flex. esviada", "Flex. esviada con tirantes   ",
                            "Flex. Lateral impedida      "};
  for (int i = 0; i <= 2; ++i)
    f.CreaEn("OptionButton", "OpFlexLat", i, "PctFlexLat", {60, 360 + 330 * i, 4200, 285})
        .FijaCaption(flexion[i]);

  f.CreaEn("PictureBox", "PctPosTramo", -1, "Frm1", {4560, 2100, 4440, 1800});
  f.CreaRotulo("LbPosTramo", -1, "PctPosTramo", "SITUACIÓN DEL TRAMO", 60, 60, 3000);
  f.CreaRotulo("LblAislado", -1, "PctPosTramo", "Tramo aislado:", 60, 390, 1400);
  f.CreaEn("OptionButton", "OpTramo", 5, "PctPosTramo", {1500, 360, 300, 285});
  f.CreaRotulo("LblDoble", -1, "PctPosTramo", "Tramo doble:", 1920, 390, 1200);
  f.CreaEn("OptionButton", "OpTramo", 6, "PctPosTramo", {3180, 360, 300, 285});
  f.CreaEn("OptionButton", "OpTramo", 7, "PctPosTramo", {3540, 360, 300, 285});
  f.CreaRotulo("LblContinuo", -1, "PctPosTramo", "Tramo continuo:", 60, 750, 1520);
  for (int i = 0; i <= 4; ++i)
    f.CreaEn("OptionButton", "OpTramo", i, "PctPosTramo", {1620 + 360 * i, 720, 300, 285});
  f.CreaEn("Label", "lblTramo", -1, "PctPosTramo", {60, 1110, 4300, 240}).FijaCaption("Aislado");
  f.CreaRotulo("LbCotaTrAd", -1, "PctPosTramo", "Cota (m) tramo adyacente", 60, 1440, 2400)
      .FijaVisible(false);
  for (int i = 0; i <= 3; ++i) {
    f.CreaEn("PictureBox", "PctCotaTrAdy", i, "PctPosTramo", {2520, 1380, 780, 345})
        .FijaVisible(false);
    // The box stands on its picture, shown and hidden with it.
    f.CreaNumero("TxTrAd", i, "PctPosTramo", {2550, 1410, 700, 285}, "5.2", 0, 1000,
                 "Cota tramo adyacente")
        .FijaVisible(false);
  }
}

// The joist's elevation: loads per joist, span and point load, the end
// conditions with their cantilevers, and the joist's section.
void FrmForMade::DeclaraVigueta(Formulario& f) {
  f.Crea("EsquemaViga", "PctViga").FijaContainer("Frm1").FijaGeometria(120, 3960, 8880, 3600);
  f["PctViga"].FijaBackColor(0xFFFFFF);
  f.CreaRotulo("LbViga", -1, "PctViga", "ESQUEMA VIGUETA", 60, 60, 3000);
  f.CreaRotulo("LbSinMayorar", -1, "PctViga", "Cargas sin mayorar por vigueta", 3600, 60, 3600);

  // The joist, its continuation beyond each support and the supporting beams.
  ForjMaderaForma(f, "ShVigueta", {2400, 1500, 4080, 240}, kColorMadera);
  ForjMaderaForma(f, "ShapeIzq", {900, 1500, 1500, 240}, kColorContinua);
  ForjMaderaLinea(f, "LineIzq", 900, 1400, 2400, 1400);
  ForjMaderaForma(f, "ShapeDer", {6480, 1500, 1500, 240}, kColorContinua);
  ForjMaderaLinea(f, "LineDer", 6480, 1400, 7980, 1400);
  ForjMaderaForma(f, "ShVigIzq", {2250, 1740, 300, 420}, kColorApoyo);
  ForjMaderaLinea(f, "LiViIz", 2100, 2160, 2700, 2160);
  ForjMaderaForma(f, "ShVigDer", {6330, 1740, 300, 420}, kColorApoyo);
  ForjMaderaLinea(f, "LiViDe", 6180, 2160, 6780, 2160);
  ForjMaderaLinea(f, "LineVi", 900, 2800, 2400, 2800);
  ForjMaderaLinea(f, "LineVd", 6480, 2800, 7980, 2800);

  // Loads per joist: kg and kg/m (kN, kN/m) on the span, t (kN) at the tips.
  const auto unidades = [&f](int i, const char* cont, int x, int y, const char* st,
                             const char* si, const char* factor) {
    f.CreaRotulo("lbST", i, cont, st, x, y, 600);
    f.CreaRotulo("lbSI", i, cont, si, x, y, 600).FijaVisible(false);
    f.CreaRotulo("LbQSI", i, cont, factor, x, y, 600).FijaVisible(false);
  };
  // The tip boxes and their units stand on their pictures PtP(1), PtP(4).
  f.CreaEn("PictureBox", "PtP", 1, "PctViga", {600, 400, 1560, 360});
  f.CreaNumero("TxtQ", 3, "PctViga", {630, 430, 800, 285}, "0.2", -10000, 10000,
               "Carga en el extremo del voladizo izquierdo");
  f.CreaEn("PictureBox", "PtP", 4, "PctViga", {6900, 400, 1560, 360});
  f.CreaNumero("TxtQ", 4, "PctViga", {6930, 430, 800, 285}, "0.2", -10000, 10000,
               "Carga en el extremo del voladizo derecho");
  f.CreaRotulo("LbP", -1, "PctViga", "P=", 2520, 450, 400);
  f.CreaNumero("TxtQ", 0, "PctViga", {2940, 420, 800, 285}, "0", -1000000, 1000000,
               "Carga puntual");
  unidades(0, "PctViga", 3780, 450, "Kg", "kN", ".01");
  f.CreaRotulo("LbConc", -1, "PctViga", "Concarga", 2520, 870, 1000);
  f.CreaNumero("TxtQ", 1, "PctViga", {3540, 840, 800, 285}, "500", -1000000, 1000000,
               "Concarga");
  unidades(1, "PctViga", 4380, 870, "Kg/m", "kN/m", ".01");
  f.CreaRotulo("LbSobr", -1, "PctViga", "Sobrecarga", 5040, 870, 1100);
  f.CreaNumero("TxtQ", 2, "PctViga", {6180, 840, 800, 285}, "500", -1000000, 1000000,
               "Sobrecarga");
  unidades(2, "PctViga", 7020, 870, "Kg/m", "kN/m", ".01");
  unidades(3, "PctViga", 1500, 460, "ton", "kN", "10");
  unidades(4, "PctViga", 7800, 460, "ton", "kN", "10");

  // End conditions (0 on a beam, 1 cantilever, 2 continuous) and the widths
  // of the supporting beams.
  f.CreaEn("CheckBox", "ChVigIzq", -1, "PctViga", {1920, 2280, 300, 285}).FijaValue(1);
  f.CreaNumero("txtPil", 0, "PctViga", {2340, 2280, 500, 285}, "30", 0, 500,
               "Ancho de la viga izquierda");
  f.CreaNumero("txtPil", 1, "PctViga", {5880, 2280, 500, 285}, "30", 0, 500,
               "Ancho de la viga derecha");
  f.CreaEn("CheckBox", "ChVigDer", -1, "PctViga", {6480, 2280, 300, 285}).FijaValue(1);

  // Lengths (m): cantilevers, point-load distance, span.
  f.CreaEn("PictureBox", "PictureIzq", -1, "PctViga", {1080, 2880, 900, 345});
  f.CreaNumero("TxCota", 2, "PictureIzq", {30, 30, 800, 285}, "1.10", 0, 100,
               "Vuelo izquierdo");
  f.CreaRotulo("LbA", -1, "PctViga", "a=", 2640, 2910, 340);
  f.CreaNumero("TxCota", 0, "PctViga", {3000, 2880, 800, 285}, "2.00", 0, 100,
               "Distancia de la carga puntual");
  f.CreaRotulo("LbL", -1, "PctViga", "L=", 4140, 2910, 340);
  f.CreaNumero("TxCota", 1, "PctViga", {4500, 2880, 800, 285}, "4.50", 0, 100, "Luz");
  f.CreaEn("PictureBox", "PictureDer", -1, "PctViga", {6960, 2880, 900, 345});
  f.CreaNumero("TxCota", 3, "PictureDer", {30, 30, 800, 285}, "1.10", 0, 100,
               "Vuelo derecho");
  f.CreaRotulo("LbLong", -1, "PctViga", "longitudes en m.", 60, 3300, 2400);

  // The joist's section, mirrored from the board sketch.
  f.CreaRotulo("LbDviga", -1, "PctViga", "vigueta", 8040, 1500, 780);
  f.CreaNumero("TextDviga", 0, "PctViga", {8040, 1860, 700, 285}, "10", 0, 200,
               "Ancho de la vigueta");
  f.CreaNumero("TextDviga", 1, "PctViga", {8040, 2280, 700, 285}, "18", 0, 300,
               "Canto de la vigueta");
}

void FrmForMade::CmbPlanta_Click(Formulario& f) {
  // A loading joist keeps its saved loads and partitions.
  if (Cargando) return;
  const int k = f["CmbPlanta"].ListIndex();
  if (k < 0) return;
  const CargasPlanta c = CargasDePlanta(k);
  f["Combo1"].FijaListIndex(k > Nplan ? 2 : 0);
  // t/m2 times the spacing in cm times 10 is kg/m of joist.
  const double s = ForjMaderaNumero(f, "txtForj", 1);
  if (std::isfinite(s) && std::abs(s) <= 1e6) {
    const std::int16_t decimales = SistemaUnidades == 1 ? 0 : 1;
    const float factor = static_cast<float>(s * 10.0);
    EscribeCarga(f, 1, c.CargaPerm, factor, decimales);
    EscribeCarga(f, 2, c.CargaVar, factor, decimales);
  }
  if (k == 0) f["Combo1"].FijaListIndex(2);
}

void FrmForMade::txtForj_Change(Formulario& f, int i) {
  if (i == 0) f("TextDviga", 0).FijaText(f("txtForj", 0).Text());
  else if (i == 2) f("TextDviga", 1).FijaText(f("txtForj", 2).Text());
  else if (i == 1) CmbPlanta_Click(f);
}

void FrmForMade::ChInclinado_Click(Formulario& f) {
  const bool inclinado = f["ChInclinado"].Value() != 0;
  f["PtForH"].FijaVisible(!inclinado);
  f["PtForI"].FijaVisible(inclinado);
  // A loading purlin keeps its saved slope.
  if (!Cargando) f("txtForj", 4).FijaText(inclinado ? "30" : "0");
  f("txtForj", 4).FijaVisible(inclinado);
  f("LbForj", 4).FijaVisible(inclinado);
}

void FrmForMade::Extremo_Click(Formulario& f, bool izquierdo) {
  bool& ocupado = ocupado_[izquierdo ? 0 : 1];
  if (ocupado) return;
  ocupado = true;
  const int estado = f[izquierdo ? "ChVigIzq" : "ChVigDer"].Value();
  if (estado >= 0 && estado <= 2) {
    const bool apoyo = estado == 0, voladizo = estado == 1;
    f[izquierdo ? "ShVigIzq" : "ShVigDer"].FijaVisible(apoyo);
    f[izquierdo ? "LiViIz" : "LiViDe"].FijaVisible(apoyo);
    f[izquierdo ? "ShapeIzq" : "ShapeDer"].FijaVisible(!apoyo);
    f[izquierdo ? "LineIzq" : "LineDer"].FijaVisible(!apoyo);
    f[izquierdo ? "PictureIzq" : "PictureDer"].FijaVisible(voladizo);
    f("TxCota", izquierdo ? 2 : 3).FijaVisible(voladizo);
    f("PtP", izquierdo ? 1 : 4).FijaVisible(voladizo);
    f("TxtQ", izquierdo ? 3 : 4).FijaVisible(voladizo);
    f[izquierdo ? "LineVi" : "LineVd"].FijaVisible(voladizo);
  }
  ocupado = false;
}

void FrmForMade::TxCota_Change(Formulario& f, int i) {
  if (i != 0 && i != 1) return;
  const double a = std::abs(ForjMaderaNumero(f, "TxCota", 0));
  const double L = std::abs(ForjMaderaNumero(f, "TxCota", 1));
  if (!(a > L)) return;
  // The point load never stands beyond the span.
  if (i == 0) f("TxCota", 1).FijaText(ForjMaderaPlano(a));
  else f("TxCota", 0).FijaText(ForjMaderaPlano(L));
}

void FrmForMade::FijaDefectos(Formulario& f) {
  // The board sketch matches the check box, and the selected option's rules
  // hold from the start, so that the option, its caption and the end boxes
  // agree.
  ChInclinado_Click(f);
  Extremo_Click(f, true);
  Extremo_Click(f, false);
  f("OpFlexLat", 2).FijaValue(1);
  f("OpTramo", 2).FijaValue(1);
  f["LblTab"].FijaVisible(false);
}

void FrmForMade::TrasCargar(Formulario& f) {
  FiltroTituloMadera(f, MarcoForjadoMadera());
  CmbPlanta_Click(f);
}

std::optional<FrmForMade::Rechazo> FrmForMade::ValidaAntesDelRango(Formulario& f) {
  // Negative lengths or sizes, hidden boxes included; loads may be negative.
  for (const char* nombre : {"txtForj", "txtPil", "TxCota", "TxTrAd"})
    for (Control* c : f.Array(nombre))
      if (LeeNumero(std::string_view(c->Text())) < 0) return Rechazo{Msg(7) + "\r" + Msg(8), Msg(9)};
  // Zero sizes, span and spacing, a vertical slope, a point load beyond the
  // span (a file may hold one), the adjacent span of the chosen situation and
  // the fire time: the check would divide by them or read a load off the
  // joist.
  const Rechazo medidas{Msg(1273) + "\r\n" + Msg(8), Msg(9)};
  const double L = ForjMaderaNumero(f, "TxCota", 1);
  if (!(L > 0)) return medidas;
  for (int i = 0; i <= 3; ++i)
    if (!(ForjMaderaNumero(f, "txtForj", i) > 0)) return medidas;
  if (!(ForjMaderaNumero(f, "txtForj", 4) < 90)) return medidas;
  if (ForjMaderaNumero(f, "TxCota", 0) > L) return medidas;
  if (const int caja = CajaTramoAdyacente(std::max(0, OpcionTramo()));
      caja >= 0 && !(ForjMaderaNumero(f, "TxTrAd", caja) > 0))
    return medidas;
  if (ForjMaderaNumero(f, "txtEF") < 0) return medidas;
  return std::nullopt;
}

FrmForMade::Lectura FrmForMade::LeeEntrada(Formulario& f) {
  const int k = f["CmbPlanta"].ListIndex();
  if (k < 0) return Rechazo{Msg(1872), Msg(9)};
  // A damaged file with no option set reads option 0 of each.
  const int opcion = std::max(0, OpcionTramo());
  const int flexion = std::max(0, OpcionFlexLat());
  const auto carga = [&f](int i) { return LeeCarga(f, static_cast<std::int16_t>(i)) / 1000.0; };
  EntradaForjadoMadera e;
  e.ancho = ForjMaderaNumero(f, "txtForj", 0) / 100;
  e.separacion = ForjMaderaNumero(f, "txtForj", 1) / 100;
  e.canto = ForjMaderaNumero(f, "txtForj", 2) / 100;
  e.espesor_tablero = ForjMaderaNumero(f, "txtForj", 3) / 100;
  e.pendiente = ForjMaderaNumero(f, "txtForj", 4);
  e.luz = ForjMaderaNumero(f, "TxCota", 1);
  e.distancia_carga = ForjMaderaNumero(f, "TxCota", 0);
  for (int i = 0; i < 4; ++i) e.luz_adyacente[i] = ForjMaderaNumero(f, "TxTrAd", i);
  e.situacion = opcion;
  e.flexion_lateral = flexion;
  e.P = carga(0);
  e.G = carga(1);
  e.Q = carga(2);
  e.clase_resistente = ResuelveClaseMadera(f["CmbResis"].ListIndex(), TiClResis);
  e.clase_servicio = ResuelveClaseMadera(f["CmbServi"].ListIndex(), TiClServi);
  e.particion = std::max(0, f["Combo1"].ListIndex());
  e.tiempo_fuego = ForjMaderaNumero(f, "txtEF");
  e.uso_publico = f["CmbUso"].ListIndex() > 0;
  return DatosVentanaForjadoMadera{e, DatosDePlanta(k), SistemaUnidades};
}

FrmForMade::Calculado FrmForMade::CalculaElemento(const DatosVentanaForjadoMadera& d) {
  ResultadoForjadoMadera r = CalcForjMadera(d.forjado, d.obra);
  if (!r.calculado) return Rechazo{Msg(r.rechazo.msg), Msg(9)};
  return r;
}

void FrmForMade::EscribeResultado(Formulario& f, const DatosVentanaForjadoMadera&,
                                  const ResultadoForjadoMadera& r) {
  const TextosResultadoForjadoMadera t = TextosResultadoForjado(r);
  f["TxtRes1"].FijaText(t.TxtRes1);
  f["TxtRes2"].FijaText(t.TxtRes2);
  f["TxtRes3"].FijaText(t.TxtRes3);
  f["TxtRes4"].FijaText(t.TxtRes4);
  f["txtResF1"].FijaText(t.txtResF1);
  f["txtResF2"].FijaText(t.txtResF2);
  f["LblTab"].FijaVisible(r.TableroInsuficiente);
}

std::vector<std::string> FrmForMade::Avisos(const ResultadoForjadoMadera& r) {
  return TextosAvisosMadera(r.avisos);
}

bool FrmForMade::EscribeListado(Formulario& f, const std::string& ruta,
                                const DatosVentanaForjadoMadera& d,
                                const ResultadoForjadoMadera& r) {
  TextosVentanaForjadoMadera t;
  t.titulo = f["txtTitulo"].Text();
  t.planta = TextoElegido(f, "CmbPlanta");
  t.particion = TextoElegido(f, "Combo1");
  const Control& servicio = f["CmbServi"];
  if (d.forjado.clase_servicio >= 0 && d.forjado.clase_servicio < servicio.ListCount())
    t.clase_servicio = servicio.List(d.forjado.clase_servicio);
  t.angulo = f("txtForj", 4).Text();
  t.tramo = Msg(MensajeTramo(d.forjado.situacion));
  return GrabaListadoForjadoMadera(std::filesystem::path(ruta).parent_path().string(), d.forjado,
                                   r, t, d.unidades);
}

}  // namespace zv
