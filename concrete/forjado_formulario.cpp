#include "concrete/forjado_formulario.h"

#include <algorithm>
#include <cmath>

#include "concrete/croquis_forjado.h"
#include "concrete/forjado_textos.h"
#include "controls/pickers.h"
#include "core/cota_dibujo.h"
#include "core/datos_generales.h"
#include "core/interaccion.h"
#include "core/materiales.h"
#include "core/mensajes.h"
#include "core/numeros.h"
#include "core/unidades.h"
#include "core/ventana_elemento.h"
#include "core/ventana_hormigon.h"

namespace zv::forjado {

namespace {

// Lengths of a floor strip: a span or cantilever beyond 100 m, a section or
// support beyond 10 m, is a typing slip, not a floor.
constexpr double kFormForjLongMax = 100.0;
constexpr double kFormForjCmMax = 1000.0;
constexpr double kFormForjCargaMax = 1e7;

double FormForjTexto(Formulario& f, const char* nombre, int i = -1) {
  return LeeNumero(std::string_view(f(nombre, i).Text()));
}
double FormForjProp(Formulario& f, const char* nombre, int i, const char* prop) {
  return LeeNumero(std::string_view(f(nombre, i).Prop(prop)));
}
// Counts and diameters of the bar pickers are whole numbers.
GrupoBarras FormForjGrupo(Formulario& f, int i, bool activo) {
  return {activo, std::nearbyint(FormForjProp(f, "UCArVig", i, "NumBarras")),
          std::nearbyint(FormForjProp(f, "UCArVig", i, "Diametro"))};
}
bool FormForjMarcado(Formulario& f, const char* nombre, int i = -1) {
  return f(nombre, i).Value() == 1;
}
// A bar group's tick as the window shows it: a tick the options hide (a
// second layer under a first one left off, the second extra bottom group
// without the first) counts no bars, whatever it holds; the first top
// layer over each support (1, 4) is always there, its tick hidden and
// never read.
bool FormForjCuenta(Formulario& f, const char* nombre, int i = -1) {
  const Control& c = f(nombre, i);
  if (!c.Visible()) return std::string_view(nombre) == "ChArV" && (i == 1 || i == 4);
  return c.Value() == 1;
}

void FormForjBarras(Formulario& f, const std::string& marco, int i, int left, int top,
                    const char* n, const char* d, bool visible) {
  Control& p = f.CreaEn("UCNumDiam", "UCArVig", i, marco, {left, top, 1150, 270});
  p.FijaProp("NumBarras", n);
  p.FijaProp("Diametro", d);
  p.FijaVisible(visible);
}

void FormForjMalla(Formulario& f, const std::string& marco, int i, int top, const char* sep,
                   const char* rotulo) {
  f.CreaRotulo("LbMallaRot", i, marco, rotulo, 90, top + 30, 1200);
  Control& m = f.CreaEn("UCMallazo", "UCMall", i, marco, {1320, top, 1500, 270});
  m.FijaProp("Diametro", "5");
  m.FijaProp("Separacion", sep);
  f.CreaRotulo("LbMall", i, marco, "No válido", 2900, top + 30, 900).FijaVisible(false);
}

// A load box per joist or rib with its unit labels and SI factor.
Control& FormForjCarga(Formulario& f, const std::string& marco, int i, const char* rotulo, int top,
                       const char* defecto, const char* st, const char* si, const char* factor,
                       int left = 90, int ancho_rotulo = 2000) {
  f.CreaRotulo("LbQ", i, marco, rotulo, left, top + 30, ancho_rotulo);
  const int caja = left + ancho_rotulo + 40;
  Control& q = f.CreaNumero("TxtQ", i, marco, {caja, top, 900, 285}, defecto, -kFormForjCargaMax,
                            kFormForjCargaMax, rotulo);
  f.CreaRotulo("lbST", i, marco, st, caja + 960, top + 30, 600);
  f.CreaRotulo("lbSI", i, marco, si, caja + 960, top + 30, 600).FijaVisible(false);
  // The SI factor is never shown: it stands under the units. Without one
  // the box keeps its number in SI (the check converts it).
  if (factor) f.CreaRotulo("LbQSI", i, marco, factor, caja + 960, top + 30, 400).FijaVisible(false);
  return q;
}

// A load box of the sketch: "P=", the box and its unit labels in a row;
// `nombre` says where the load stands, for a refusal.
Control& FormForjCargaEn(Formulario& f, const std::string& marco, int i, const char* rotulo,
                         const char* defecto, const char* st, const char* si, const char* factor,
                         int left, int top, const char* nombre) {
  f.CreaRotulo("LbQ", i, marco, rotulo, left, top + 30, 330);
  Control& q = f.CreaNumero("TxtQ", i, marco, {left + 330, top, 600, 285}, defecto,
                            -kFormForjCargaMax, kFormForjCargaMax, nombre);
  f.CreaRotulo("lbST", i, marco, st, left + 960, top + 30, 420);
  f.CreaRotulo("lbSI", i, marco, si, left + 960, top + 30, 420).FijaVisible(false);
  f.CreaRotulo("LbQSI", i, marco, factor, left + 960, top + 30, 420).FijaVisible(false);
  return q;
}

void FormForjComunes(Formulario& f, const char* caption, const char* titulo) {
  RegistraPickers();
  f.FijaCaption(caption);
  f.FijaTamano(14400, 10200);
  DeclaraTiraComandos(f);
  f.CreaEn("UCframe", "UCframe1", -1, "", {120, 540, 2940, 3780}).FijaCaption("Datos iniciales");
  DeclaraBloqueHormigon(f, "UCframe1", 300);
  f.CreaEn("UCframe", "UCframeRecDat", -1, "", {120, 4410, 2940, 2500})
      .FijaCaption("Recuperar datos");
  f.CreaEn("ListBox", "List1", -1, "UCframeRecDat", {90, 270, 2760, 2130})
      .FijaToolTip("Click para ver y doble Click para borrar");
  f.CreaEn("UCframe", "UCframe2", -1, "", {120, 7000, 2940, 2160})
      .FijaCaption("Coeficientes seguridad:");
  const char* res[4] = {"Flector", "Corte", "Flecha act.", "Vale canto"};
  for (int i = 1; i <= 4; ++i) {
    const int top = 270 + 420 * (i - 1);
    // The deflection's label is a control-array member: the check hides
    // it with its box.
    f.CreaRotulo("LblRes" + std::to_string(i), i == 3 ? 0 : -1, "UCframe2", res[i - 1], 90,
                 top + 30, 1300);
    f.CreaEn("TextBox", "TxtRes" + std::to_string(i), -1, "UCframe2", {1500, top, 1300, 285})
        .FijaLocked(true);
  }
  f.CreaEn("Frame", "Frm1", -1, "", {3180, 540, 11100, 9300}).FijaCaption(caption);
  f.CreaRotulo("LblTitulo", -1, "Frm1", "Descripción:", 120, 300, 1100);
  f.CreaEn("TextBox", "txtTitulo", -1, "Frm1", {1260, 270, 3240, 285}).FijaText(titulo);
}

// The loads per joist or rib, below the sketch.
void FormForjCargas(Formulario& f, const char* titulo) {
  f.CreaEn("Frame", "FrmCargas", -1, "Frm1", {120, 6900, 4600, 2200}).FijaCaption(titulo);
  FormForjCarga(f, "FrmCargas", 1, "Peso propio", 270, "0", "Kg/m", "kN/m", ".01", 90, 2400)
      .MarcaAccion();
  FormForjCarga(f, "FrmCargas", 2, "Cargas permanentes", 660, "0", "Kg/m", "kN/m", ".01", 90, 2400)
      .MarcaAccion();
  FormForjCarga(f, "FrmCargas", 7, "Sobrecargas de uso", 1050, "0", "Kg/m", "kN/m", ".01", 90, 2400)
      .MarcaAccion();
  FormForjCarga(f, "FrmCargas", 8, "Tabiquería y cerramientos", 1440, "0", "Kg/m", "kN/m", ".01",
                90, 2400)
      .MarcaAccion();
}

void FormForjMallas(Formulario& f, const std::string& marco, int top) {
  FormForjMalla(f, marco, 0, top, "20", "Longitudinal");
  FormForjMalla(f, marco, 1, top + 360, "15", "Transversal");
}

// The small section beside the section boxes (twips of the sketch): the
// topping over two joists with their filler blocks, its top at 580, the
// topping's underside at 690, the joists' feet at 980; joists 180 wide
// with their axes at 2430 and 3450.
constexpr int kSeccArriba = 580, kSeccCapa = 690, kSeccAbajo = 980;
constexpr int kSeccIzq = 2040, kSeccDer = 3840;
constexpr int kSeccNervio[2] = {2340, 3360}, kSeccAlma = 180;
constexpr std::uint32_t kFormForjColorCota = 0x00800000;

struct CotaSeccion {
  Formulario::Caja caja;
  int x1, y1, x2, y2;
};
// txtForj(0..4): the joist's width under the left joist (its box to the
// right, clear of the total depth's line), the spacing axis
// to axis above the topping, the block's and the topping's depth at the
// right, the total depth at the left.
constexpr CotaSeccion kCotasSeccion[5] = {
    {{2580, 990, 660, 285}, kSeccNervio[0], 1130, kSeccNervio[0] + kSeccAlma, 1130},
    {{2610, 278, 660, 285}, kSeccNervio[0] + kSeccAlma / 2, 420, kSeccNervio[1] + kSeccAlma / 2, 420},
    {{4020, 720, 660, 285}, 3960, kSeccCapa, 3960, kSeccAbajo},
    {{4020, 400, 660, 285}, 3960, kSeccArriba, 3960, kSeccCapa},
    {{1200, 638, 660, 285}, 1920, kSeccArriba, 1920, kSeccAbajo},
};

void DeclaraSeccionAcotada(Formulario& f, const std::string& m) {
  auto forma = [&f, &m](int i, int l, int t, int r, int b, std::uint32_t relleno, std::uint32_t borde) {
    f.CreaEn("Shape", "ShSeccion", i, m, {l, t, r - l, b - t}).FijaBackColor(relleno).FijaForeColor(borde);
  };
  forma(0, kSeccIzq, kSeccArriba, kSeccDer, kSeccCapa, 0x00D8D8D8, 0);
  // Blocks between and beyond the joists, then the joists.
  const int bloques[3][2] = {{kSeccIzq, kSeccNervio[0]},
                             {kSeccNervio[0] + kSeccAlma, kSeccNervio[1]},
                             {kSeccNervio[1] + kSeccAlma, kSeccDer}};
  for (int k = 0; k < 3; ++k)
    forma(1 + k, bloques[k][0] + (k > 0 ? 30 : 0), kSeccCapa, bloques[k][1] - (k < 2 ? 30 : 0),
          kSeccAbajo, 0x00FFFFFF, 0x00A0A0A0);
  for (int k = 0; k < 2; ++k)
    forma(4 + k, kSeccNervio[k], kSeccCapa, kSeccNervio[k] + kSeccAlma, kSeccAbajo, 0x00A0A0A0, 0);
  // Extension lines from the section to its dimension lines.
  const int ref[][4] = {
      {kSeccNervio[0] + kSeccAlma / 2, 380, kSeccNervio[0] + kSeccAlma / 2, kSeccArriba},
      {kSeccNervio[1] + kSeccAlma / 2, 380, kSeccNervio[1] + kSeccAlma / 2, kSeccArriba},
      {kSeccNervio[0], kSeccAbajo, kSeccNervio[0], 1170},
      {kSeccNervio[0] + kSeccAlma, kSeccAbajo, kSeccNervio[0] + kSeccAlma, 1170},
      {1880, kSeccArriba, kSeccIzq, kSeccArriba},
      {1880, kSeccAbajo, kSeccIzq, kSeccAbajo},
      {kSeccDer, kSeccArriba, 4000, kSeccArriba},
      {kSeccDer, kSeccCapa, 4000, kSeccCapa},
      {kSeccDer, kSeccAbajo, 4000, kSeccAbajo},
  };
  for (int k = 0; k < static_cast<int>(std::size(ref)); ++k)
    f.CreaEn("Line", "LnRefSeccion", k, m,
             {ref[k][0], ref[k][1], ref[k][2] - ref[k][0], ref[k][3] - ref[k][1]})
        .FijaForeColor(kFormForjColorCota);
}

}  // namespace

void DeclaraCroquisForjado(Formulario& f, const std::string& marco, bool prefabricado,
                           const std::array<const char*, 5>& seccion) {
  // Section (cm): rib width, spacing, filler block, topping, total depth,
  // each box by the dimension line of what it measures on a small section.
  f.CreaRotulo("LbDimForj", -1, marco, "Dimensiones en cm.", 120, 60, 1800);
  DeclaraSeccionAcotada(f, marco);
  // The section's and the strip's boxes stand by dimension lines, with no
  // label: a refusal names what each holds.
  static const char* const kRotulosSeccion[5] = {"Ancho del nervio (cm)", "Intereje (cm)",
                                                 "Canto del aligeramiento (cm)",
                                                 "Capa de compresión (cm)", "Canto total (cm)"};
  for (std::size_t i = 0; i < seccion.size(); ++i) {
    const CotaSeccion& c = kCotasSeccion[i];
    Control& caja = f.CreaNumero("txtForj", static_cast<int>(i), marco, c.caja, seccion[i], 0,
                                 kFormForjCmMax, kRotulosSeccion[i]);
    DibujaCota(f, marco, caja, c.x1, c.y1, c.x2, c.y2, {.letra = "", .lado = LadoCota::Izquierda, .color = kFormForjColorCota});
  }

  // Span situation; it sets the end boxes, so it is restored before them.
  // Each option under the picture of its span, the situation's name under
  // the option chosen (CroquisForjado::RotulaTramo).
  // (Clear of the right cantilever's load box, which starts at 990.)
  f.CreaEn("PictureBox", "PctPosTramo", -1, marco, {7140, 30, 3600, 960});
  for (int i = 0; i < 6; ++i) {
    DeclaraDibujoTramo(f, i);
    f.CreaEn("OptionButton", "OpTramo", i, "PctPosTramo", {kTramoOpcionIzq + 580 * i, 400, 420, 285});
  }
  f("OpTramo", 2).FijaValue(1);
  f.CreaRotulo("lblTramo", -1, "PctPosTramo", "Aislado", 90, 700, kTramoRotuloAncho)
      .FijaProp("Alignment", "2");

  // The strip: span, point load, supports, solid zones, cantilevers.
  f.CreaNumero("TxCota", 1, marco, {5070, 2940, 720, 285}, "5.50", 0, kFormForjLongMax,
               "Luz del tramo (m)");
  f.CreaNumero("TxCota", 0, marco, {2580, 2940, 720, 285}, "2.00", -kFormForjLongMax,
               kFormForjLongMax, "Posición de la carga puntual (m)");
  // Right of the section's boxes.
  FormForjCargaEn(f, marco, 0, "P=", "0", "Kg", "kN", ".01", 4860, 780,
                  "Carga puntual en el tramo (P)")
      .MarcaAccion();
  f.CreaNumero("TxtPil", 0, marco, {1500, 2940, 540, 285}, "30", 0, kFormForjCmMax,
               "Apoyo izquierdo (cm)");
  f.CreaNumero("TxtPil", 1, marco, {8820, 2940, 540, 285}, "30", 0, kFormForjCmMax,
               "Apoyo derecho (cm)");
  f.CreaEn("CheckBox", "ChMacizadoIzq", -1, marco, {1500, 3360, 1200, 285}).FijaCaption("Macizado");
  f.CreaEn("CheckBox", "ChMacizadoDer", -1, marco, {7560, 3360, 1200, 285}).FijaCaption("Macizado");
  f.CreaEn("PictureBox", "PctMacizadoIzq", -1, marco, {2760, 3330, 900, 345}).FijaVisible(false);
  f.CreaNumero("TxtPil", 2, "PctMacizadoIzq", {30, 30, 540, 285}, "30", 0, kFormForjCmMax,
               "Macizado izquierdo (cm)");
  f.CreaEn("PictureBox", "PctMacizadoDer", -1, marco, {8820, 3330, 900, 345}).FijaVisible(false);
  f.CreaNumero("TxtPil", 3, "PctMacizadoDer", {30, 30, 540, 285}, "30", 0, kFormForjCmMax,
               "Macizado derecho (cm)");

  // Ends: 0 free, 1 cantilever, 2 continuing (set by the span situation).
  f.CreaEn("CheckBox", "ChVigIzq", -1, marco, {1230, 2520, 240, 240}).FijaValue(1).FijaVisible(false);
  f.CreaEn("CheckBox", "ChVigDer", -1, marco, {9390, 2520, 240, 240}).FijaValue(1).FijaVisible(false);
  f.CreaEn("PictureBox", "PictureIzq", -1, marco, {240, 2940, 1020, 345}).FijaVisible(false);
  f.CreaNumero("TxCota", 2, "PictureIzq", {30, 30, 720, 285}, "1.10", 0, kFormForjLongMax,
               "Voladizo izquierdo (m)");
  f.CreaEn("PictureBox", "PictureDer", -1, marco, {9600, 2940, 1020, 345}).FijaVisible(false);
  f.CreaNumero("TxCota", 3, "PictureDer", {30, 30, 720, 285}, "1.10", 0, kFormForjLongMax,
               "Voladizo derecho (m)");
  // The tip loads are t (kN in SI), as the checks read them; their
  // pictures PtP(1), PtP(4) are drawn behind them (DeclaraTrazosCroquis).
  FormForjCargaEn(f, marco, 5, "P=", "0.2", "t", "kN", "10", 120, 1020,
                  "Carga en la punta del voladizo izquierdo (P)")
      .MarcaAccion();
  FormForjCargaEn(f, marco, 6, "P=", "0.2", "t", "kN", "10", 9360, 1020,
                  "Carga en la punta del voladizo derecho (P)")
      .MarcaAccion();
  // A tip load is a force, not the line loads' kg/m: beyond 10000 (t, or
  // kN) it is a typing slip no joist's cantilever carries, whose root
  // shear no listing line can show.
  for (int i : {5, 6}) {
    Control& c = f("TxtQ", i);
    c.FijaRango(-kFormForjCargaMax / 1000.0, kFormForjCargaMax / 1000.0, c.RangoAdmitido()->rotulo);
  }
  for (const char* n : {"LbQ", "TxtQ", "lbST", "lbSI"}) {
    f(n, 5).FijaVisible(false);
    f(n, 6).FijaVisible(false);
  }

  // Top bars over the supports, two layers each; the first always on.
  for (int i : {1, 2, 4, 5}) {
    const int left = i < 3 ? 480 : 6960, top = i % 3 == 1 ? 1740 : 1380;
    FormForjBarras(f, marco, i, left + 300, top, "1", "12", i % 3 == 1);
  }
  for (int i : {1, 2, 4, 5}) {
    const int left = i < 3 ? 480 : 6960, top = i % 3 == 1 ? 1740 : 1380;
    Control& c = f.CreaEn("CheckBox", "ChArV", i, marco, {left, top, 240, 240});
    if (i == 1 || i == 4) c.FijaValue(1).FijaVisible(false);
    f.CreaEn("TextBox", "TxLv", i, marco, {left + 1530, top, 600, 285})
        .FijaLocked(true)
        .FijaVisible(i == 1 || i == 4);
  }
  // Bottom bars: one group always, one or two more with "+".
  FormForjBarras(f, marco, 7, 3960, 3810, "2", "12", true);
  f.CreaEn("CheckBox", "ChMas1", -1, marco, {5160, 3810, 480, 285}).FijaCaption("+");
  FormForjBarras(f, marco, 0, 5640, 3810, "1", "12", false);
  if (prefabricado) {
    f.CreaEn("CheckBox", "ChMas2", -1, marco, {6840, 3810, 480, 285})
        .FijaCaption("+")
        .FijaVisible(false);
    FormForjBarras(f, marco, 3, 7320, 3810, "1", "12", false);
  }

  // Adjacent spans of the situations that name one.
  f.CreaRotulo("LbCotaTrAd", -1, marco, "Cota (m) tramo adyacente", 240, 3780, 2400)
      .FijaVisible(false);
  for (int i = 0; i < 2; ++i) {
    // A control array holds no controls: the box stands over its frame.
    const int left = i == 0 ? 240 : 9750;
    f.CreaEn("Shape", "PctCotaTrAdy", i, marco, {left, 3330, 900, 345})
        .FijaBackColor(0x00FFFFFF)
        .FijaVisible(false);
    f.CreaNumero("TxTrAd", i, marco, {left + 90, 3360, 720, 285}, "4.8", 0, kFormForjLongMax,
                 i == 0 ? "Cota (m) tramo adyacente izquierdo" : "Cota (m) tramo adyacente derecho")
        .FijaVisible(false);
  }
  DeclaraTrazosCroquis(f, marco);
}

void DeclaraTipoForjado(Formulario& f) {
  // Floor type before everything it rearranges.
  f.CreaRotulo("LbTipoFor", -1, "Frm1", "Tipo forjado", 4800, 300, 1200);
  f.CreaEn("ComboBox", "cmbTipoFor", -1, "Frm1", {6000, 270, 1800, 300})
      .FijaLista({"Armado", "Pretensado", "Losa Alveolada"});
  for (int i = 0; i < 3; ++i)
    f.CreaEn("SeccionForjado", "PtFor", i, "Frm1", {8000, 120, 2900, 700})
        .FijaProp("Tipo", std::to_string(i))
        .FijaVisible(i == 0);
  f.CreaEn("Label", "LineTop", -1, "Frm1", {8000, 120, 30, 30});
}

void DeclaraValoresDadosForjUnid(Formulario& f, bool factores_si) {
  f.CreaEn("PictureBox", "PctnoFicha", -1, "Frm1", {4800, 6900, 6200, 2300});
  f.CreaEn("OptionButton", "OpPosit", 0, "PctnoFicha", {90, 60, 300, 285}).FijaValue(1);
  f.CreaEn("OptionButton", "OpPosit", 1, "PctnoFicha", {90, 390, 600, 285}).FijaCaption("M=");
  FormForjCarga(f, "PctnoFicha", 3, "M=", 390, "1950", "m·Kg", "m·kN", factores_si ? ".01" : nullptr,
                0);
  f("LbQ", 3).FijaVisible(false);
  f.CreaEn("PictureBox", "PcAncho", -1, "PctnoFicha", {3660, 60, 2480, 700}).FijaVisible(false);
  f.CreaEn("OptionButton", "OpAncho", 0, "PcAncho", {30, 30, 2400, 285})
      .FijaCaption("por metro (sin mayorar)");
  f.CreaEn("OptionButton", "OpAncho", 1, "PcAncho", {30, 360, 2400, 285})
      .FijaCaption("por vigueta (sin mayorar)")
      .FijaValue(1);
  f.CreaEn("Frame", "Frame1", -1, "PctnoFicha", {90, 780, 6000, 1400});
  f.CreaEn("OptionButton", "OpCort", 0, "Frame1", {60, 240, 2100, 285})
      .FijaCaption("Armado a cortante:")
      .FijaValue(1);
  f.CreaEn("OptionButton", "OpCort", 1, "Frame1", {60, 600, 2100, 285}).FijaCaption("Cortante máximo:");
  FormForjCarga(f, "Frame1", 4, "Cortante máximo:", 600, "2050", "Kg", "kN",
                factores_si ? ".01" : nullptr, 60, 2100);
  f("LbQ", 4).FijaVisible(false);
  f.CreaEn("ComboBox", "cmbCercos", 0, "Frame1", {2220, 240, 1040, 300})
      .FijaLista({"Celosía", "Cercos"});
  f.CreaRotulo("lblCercos", 1, "Frame1", "con", 3280, 270, 300);
  {
    Control& c = f.CreaEn("UCNumDiamSep", "UCArCer", 1, "Frame1", {3600, 240, 1900, 270});
    c.FijaProp("NumBarras", "1");
    c.FijaProp("Diametro", "6");
    c.FijaProp("Separacion", "20");
  }
  f.CreaRotulo("lblCercos", 2, "Frame1", "cm.", 5520, 270, 400);
  f.CreaEn("Frame", "frmPret", -1, "Frm1", {9000, 5700, 1900, 600})
      .FijaCaption("Datos pretensado")
      .FijaVisible(false);
  FormForjCarga(f, "frmPret", 9, "P.e =", 240, "70", "m·Kg", "m·kN", ".01", 0);
}

void DeclaraMallasYCargasForjado(Formulario& f, const char* titulo_cargas) {
  f.CreaEn("Frame", "FrmMallas", -1, "Frm1", {120, 5700, 4600, 1100})
      .FijaCaption("Armado reparto");
  FormForjMallas(f, "FrmMallas", 270);
  FormForjCargas(f, titulo_cargas);
}

void DeclaraForjUnid(Formulario& f) {
  FormForjComunes(f, "Forjados Unidireccionales", "Forjado Unidir. 01");
  f.CreaRotulo("LblPartForj", -1, "UCframe1", "Partición", 90, 300 + 450 * 5 + 30, 1200);
  f.CreaEn("ComboBox", "Combo1", -1, "UCframe1", {1320, 300 + 450 * 5, 1500, 300})
      .FijaLista({"Tabiques", "Muros", "Ninguna"});
  // The concrete block's partition row belongs to the rib window.
  f["LblPart"].FijaVisible(false);
  f["cmbPart"].FijaVisible(false);

  DeclaraTipoForjado(f);
  f.CreaEn("CroquisForjado", "FrmCroquis", -1, "Frm1", {120, 900, 10860, 4700});
  DeclaraCroquisForjado(f, "FrmCroquis", true);

  // Data sheet: the choice before the boxes it fills and OpAncho.
  f.CreaEn("PictureBox", "Picture6", -1, "Frm1", {4800, 5700, 3000, 1100}).FijaVisible(false);
  f.CreaRotulo("LbFichas", -1, "Picture6", "Datos de fichas", 90, 30, 1500);
  f.CreaEn("OptionButton", "OpSiNo", 0, "Picture6", {90, 300, 600, 285}).FijaCaption("Sí");
  f.CreaEn("OptionButton", "OpSiNo", 1, "Picture6", {720, 300, 600, 285}).FijaCaption("No").FijaValue(1);
  {
    std::vector<std::string> viguetas;
    for (int i = 1; i <= 12; ++i) viguetas.push_back("Vigueta v" + std::to_string(i));
    f.CreaEn("ListBox", "ListViguetas", -1, "Picture6", {1440, 30, 1400, 1000})
        .FijaLista(viguetas)
        .FijaVisible(false);
  }
  f.CreaEn("CommandButton", "UCFicha", -1, "Picture6", {90, 660, 1200, 330}).FijaEnabled(false);
  // Two lines for the first row's captions ("Módulo resistente (cm3/m)"
  // is wider than its column): the panel starts higher than the given
  // values it replaces.
  f.CreaEn("PictureBox", "PctFicha", -1, "Frm1", {4800, 6780, 6200, 2460}).FijaVisible(false);
  struct Ficha {
    const char* nombre;
    const char* defecto;
    double maximo;
    const char* rotulo;
  };
  const Ficha fichas[] = {{"TXFnombre", "V1", 0, "Tipo de vigueta"},
                          {"TXFmod", "1075502", 1e9, "Módulo resistente (cm3/m)"},
                          {"TXFbeta", "3.75", 1e6, nullptr},
                          {"TXFmomUlt", "19.61", 1e6, "Momento último (m·kN/m)"},
                          {"TXFrig", "8701", 1e9, "E·Ih (m2·kN/m)"},
                          {"TXFrigfis", "5373", 1e9, "E·Ifis (m2·kN/m)"},
                          {"TXFMo", "8.59", 1e6, "Mo (m·kN/m)"},
                          {"TXFMop", "9.33", 1e6, "Mo'"},
                          {"TXFMo2", "11.79", 1e6, "Mo2"},
                          {"TXFcort1", "18.68", 1e6, "Vu (1) (kN/m)"},
                          {"TXFcort2", "13.19", 1e6, "Vu (2)"},
                          {"TXFcort3", "26.39", 1e6, "Vu (3)"},
                          {"TXFras", "137.26", 1e6, "Rasante Vu"}};
  int k = 0;
  for (const Ficha& x : fichas) {
    const int fila = k / 4, left = 90 + 1530 * (k % 4);
    const int top = fila == 0 ? 30 : 780 + 555 * (fila - 1);
    const int alto = fila == 0 ? 420 : 240;
    // Beta's caption is Label33, which the floor type sets.
    if (x.rotulo) f.CreaRotulo("LbFicha", k, "PctFicha", x.rotulo, left, top, 1450, alto);
    else f.CreaRotulo("Label33", -1, "PctFicha", "-", left, top, 1450, alto);
    const Formulario::Caja caja{left, top + alto + 15, 1200, 285};
    if (x.maximo == 0)
      f.CreaEn("TextBox", x.nombre, -1, "PctFicha", caja)
          .FijaText(x.defecto)
          .FijaProp("MaxLength", "7")
          .FijaToolTip("Breve descripción");
    else
      f.CreaNumero(x.nombre, -1, "PctFicha", caja, x.defecto, 0, x.maximo,
                   x.rotulo ? x.rotulo : "Beta");
    ++k;
  }

  DeclaraValoresDadosForjUnid(f, true);

  DeclaraMallasYCargasForjado(f, "Cargas sin mayorar por vigueta");
  // The admissible crack width the check took, never shown.
  f.CreaEn("TextBox", "Text1", -1, "UCframe2", {1500, 1860, 1300, 285})
      .FijaLocked(true)
      .FijaVisible(false);

  f.CreaEn("RichTextBox", "RichTextBox1", -1, "", {3180, 540, 11100, 9300}).FijaVisible(false);
}

void DeclaraForjSitu(Formulario& f) {
  FormForjComunes(f, "Forjados in Situ", "Forjado in Situ 01");
  DeclaraCroquisForjSitu(f);
  f.CreaEn("Frame", "FrmMallas", -1, "Frm1", {120, 5700, 4600, 1100})
      .FijaCaption("Armado reparto");
  FormForjMallas(f, "FrmMallas", 270);
  FormForjCargas(f, "Cargas sin mayorar por nervio");

  f.CreaEn("RichTextBox", "RichTextBox1", -1, "", {3180, 540, 11100, 9300}).FijaVisible(false);
}

void DeclaraCroquisForjSitu(Formulario& f) {
  f["cmbPart"].FijaLista({"Tabiques", "Muros", "Ninguna"});

  f.CreaEn("PictureBox", "Picture2", -1, "Frm1", {4800, 120, 6200, 700});
  f.CreaEn("SeccionForjado", "PtFor", 0, "Picture2", {3200, 30, 2900, 640}).FijaProp("Tipo", "0");
  f.CreaEn("CroquisForjado", "FrmCroquis", -1, "Frm1", {120, 900, 10860, 4700});
  DeclaraCroquisForjado(f, "FrmCroquis", false);
  // The rib's own opening bars.
  f("UCArVig", 7).FijaProp("Diametro", "14");
  f("UCArVig", 7).FijaProp("NumBarras", "2");
  f("UCArVig", 0).FijaProp("Diametro", "8");
  f("UCArVig", 1).FijaProp("NumBarras", "2");
  f("UCArVig", 4).FijaProp("NumBarras", "2");

  // Shear reinforcement: the kind before the boxes it shows.
  f.CreaEn("Frame", "FrmCortante", -1, "Frm1", {4800, 5700, 6200, 1500});
  f.CreaRotulo("lblCercos1", -1, "FrmCortante", "Armado a cortante", 90, 270, 1800);
  f.CreaEn("ComboBox", "cmbCercos", 0, "FrmCortante", {1950, 240, 1200, 300})
      .FijaLista({"Ninguno", "Greca", "Celosía", "Cercos"});
  const char* textos_lbl[6] = {"cm.", "cm.", "cm.", "l =", "l =", "cm."};
  for (int i = 0; i < 2; ++i) {
    const int top = 660 + 390 * i;
    Control& c = f.CreaEn("UCNumDiamSep", "UCArCer", i, "FrmCortante", {90, top, 1900, 270});
    c.FijaProp("NumBarras", "1");
    c.FijaProp("Diametro", "6");
    c.FijaProp("Separacion", "20");
    c.FijaVisible(false);
    f.CreaEn("TextBox", "TxtV", i, "FrmCortante", {2760, top, 600, 285})
        .FijaLocked(true)
        .FijaVisible(false);
    f.CreaEn("Label", "LbCort", i, "FrmCortante", {4300, top, 1800, 285})
        .FijaCaption("Necesita armado")
        .FijaVisible(false);
  }
  // Each side's row: picker "cm.", "l =" length "cm.".
  struct SitioLbl {
    int left, fila, ancho;
  };
  const SitioLbl sitios[6] = {{2010, 0, 400}, {2010, 1, 400}, {3400, 0, 400},
                              {2430, 0, 300}, {2430, 1, 300}, {3400, 1, 400}};
  for (int i = 0; i < 6; ++i)
    f.CreaRotulo("lblCercos", i, "FrmCortante", textos_lbl[i], sitios[i].left,
                 690 + 390 * sitios[i].fila, sitios[i].ancho)
        .FijaVisible(false);
}

void ResultadosForjSitu(const std::function<void(Control&, bool)>& es_resultado, Formulario& f) {
  for (const char* n : {"TxtRes1", "TxtRes2", "TxtRes3", "TxtRes4"}) es_resultado(f[n], false);
  for (int i : {1, 2, 4, 5}) es_resultado(f("TxLv", i), false);
  for (int i : {0, 1}) {
    es_resultado(f("LbMall", i), true);
    es_resultado(f("LbCort", i), true);
    es_resultado(f("TxtV", i), false);
  }
}

void PlantaForjSitu_Click(Formulario& f) {
  const int i = f["CmbPlanta"].ListIndex();
  if (i < 0) return;
  const CargasPlanta c = CargasDePlanta(i);
  Control& part = f["cmbPart"];
  part.FijaListIndex(i == 0 ? 2 : 0);
  if (i > Nplan) part.FijaListIndex(2);
  EscribeCargasPorVigueta(f, c, 2);
  if (i == 0) part.FijaListIndex(2);
}

std::string UsoPlantaElegida(Formulario& f) {
  const int k = f["CmbPlanta"].ListIndex();
  // No floor chosen: no use category, which the check refuses.
  return k >= 0 ? CargasDePlanta(k).CUsoPlanta : std::string();
}

std::optional<VentanaElemento::Rechazo> RechazoCotasNegativasSitu(Formulario& f) {
  if (Control* c = CasillaNegativaForjado(f))
    return VentanaElemento::Rechazo{"No se admiten cotas negativas\rRevise los datos introducidos\r" +
                                        Msg(1870) + RotuloCaja(*c),
                                    "Datos erroneos", c->NombreCompleto()};
  return std::nullopt;
}

std::optional<VentanaElemento::Rechazo> RechazoCargaNegativaForjado(
    Formulario& f, std::initializer_list<int> indices) {
  for (int i : indices) {
    const Control* c = f.Busca("TxtQ", i);
    if (c && EsEntradaDelCalculo(f, *c))
      if (auto r = RechazoCargaNegativa(f, {i})) return r;
  }
  return std::nullopt;
}

bool ConfirmaSobrescrituraSitu(const std::string& titulo) {
  return UI().MsgBox("El fichero '" + titulo + "' ya existe.\r\xC2\xBFLo sobreescribimos?",
                     Botones::YesNo, Icono::Exclamacion, "Fichero existe") == Boton::Yes;
}

void cmbCercos_ClickSitu(Formulario& f, const std::function<void(int, bool)>& muestra_entrada) {
  const bool con = f("cmbCercos", 0).ListIndex() > 0;
  for (int i = 0; i < 6; ++i) f("lblCercos", i).FijaVisible(con);
  for (int i = 0; i < 2; ++i) {
    f("TxtV", i).FijaVisible(con);
    muestra_entrada(i, con);
    // A new choice clears the marks of the last calculation.
    f("LbCort", i).FijaVisible(false);
  }
}

Control* CasillaNegativaForjado(Formulario& f) {
  for (const char* n : {"txtForj", "TxtPil", "TxCota", "TxTrAd"})
    for (Control* c : f.Array(n))
      if (!(!EsEntradaDelCalculo(f, *c) && CajaNoLeidaForjado(f, *c)) &&
          LeeNumeroSiCabe(c->Text()).value_or(0) < 0)
        return c;
  for (int i : {1, 2, 4, 5})
    if (LeeNumeroSiCabe(f("TxLv", i).Text()).value_or(0) < 0) return &f("TxLv", i);
  return nullptr;
}

void EscribeCargasPorVigueta(Formulario& f, const CargasPlanta& c, int decimales_si) {
  const double factor = LeeNumeroSiCabe(f("txtForj", 1).Text()).value_or(0) * 10;
  if (!std::isfinite(factor) || std::fabs(factor) > 1e6) return;
  const auto dec = static_cast<std::int16_t>(SistemaUnidades == 1 ? 0 : decimales_si);
  const auto fac = static_cast<float>(factor);
  EscribeCarga(f, 1, c.PproPlanta, fac, dec);
  EscribeCarga(f, 2, c.ConcPlanta, fac, dec);
  EscribeCarga(f, 7, c.SobrPlanta, fac, dec);
  EscribeCarga(f, 8, c.StabPlanta, fac, dec);
}

std::array<double, 11> EscalonesDeObra() {
  std::array<double, 11> e{};
  for (std::size_t i = 0; i < e.size(); ++i) e[i] = EscalonesCarga[i];
  return e;
}

int TipoTramoDeOpciones(Formulario& f) {
  int elegida = -1;
  for (int i = 0; i < 6; ++i)
    if (f("OpTramo", i).Value() != 0) elegida = i;
  if (elegida < 0) return 2;
  return elegida == 5 ? 1 : elegida + 2;
}

bool CajaNoLeidaForjado(const Formulario& f, const Control& c) {
  const std::string& n = c.Name();
  const int i = c.Index();
  const auto marcado = [&f](const char* casilla) { return f.C(casilla).Value() == 1; };
  if ((n == "TxCota" && i == 2) || (n == "TxtQ" && i == 5)) return !marcado("ChVigIzq");
  if ((n == "TxCota" && i == 3) || (n == "TxtQ" && i == 6)) return !marcado("ChVigDer");
  if (n == "TxtPil" && (i == 2 || i == 3))
    return !marcado(i == 2 ? "ChMacizadoIzq" : "ChMacizadoDer");
  if (n == "TxTrAd") {
    // As TipoTramoDeOpciones reads the options: the highest one on, none
    // the end span of option 0.
    int k = 0;
    for (int j = 0; j < 6; ++j)
      if (f.C("OpTramo", j).Value() != 0) k = j;
    return SituacionDeOpcion(k).adyacente != i;
  }
  // The prestressing frame no floor type shows: its box is read nowhere.
  return n == "TxtQ" && i == 9;
}

namespace {

// What every reader shares: the sketch, the meshes, the loads and the bars.
void FormForjLeeCroquis(Formulario& f, EntradaForjado& e) {
  e.tipo_tramo = TipoTramoDeOpciones(f);
  e.ancho_vigueta = FormForjTexto(f, "txtForj", 0);
  e.intereje = FormForjTexto(f, "txtForj", 1);
  e.capa = FormForjTexto(f, "txtForj", 3);
  e.canto = FormForjTexto(f, "txtForj", 4);
  for (int i = 0; i < 2; ++i)
    e.mallas[i] = {FormForjProp(f, "UCMall", i, "Diametro"),
                   FormForjProp(f, "UCMall", i, "Separacion")};
  e.luz = FormForjTexto(f, "TxCota", 1);
  e.pos_carga = FormForjTexto(f, "TxCota", 0);
  // A box the situation, the ends or the solid zones leave out reads as
  // none, whatever a file or an earlier choice left in it.
  const auto opcional = [&f](const char* n, int i) {
    return CajaNoLeidaForjado(f, f(n, i)) ? 0.0 : FormForjTexto(f, n, i);
  };
  e.luz_adyacente_izq = opcional("TxTrAd", 0);
  e.luz_adyacente_der = opcional("TxTrAd", 1);
  e.apoyo_izq = FormForjTexto(f, "TxtPil", 0);
  e.apoyo_der = FormForjTexto(f, "TxtPil", 1);
  e.macizado_izq = FormForjMarcado(f, "ChMacizadoIzq");
  e.macizado_der = FormForjMarcado(f, "ChMacizadoDer");
  e.long_macizado_izq = opcional("TxtPil", 2);
  e.long_macizado_der = opcional("TxtPil", 3);
  e.voladizo_izq = FormForjMarcado(f, "ChVigIzq");
  e.voladizo_der = FormForjMarcado(f, "ChVigDer");
  e.long_voladizo_izq = opcional("TxCota", 2);
  e.long_voladizo_der = opcional("TxCota", 3);

  // Per joist or rib: kg/m and kg in the boxes, t at the cantilever tips.
  e.ppro = LeeCarga(f, 1) / 1000.0;
  e.conc = LeeCarga(f, 2) / 1000.0;
  e.sobr = LeeCarga(f, 7) / 1000.0;
  e.stab = LeeCarga(f, 8) / 1000.0;
  e.P = LeeCarga(f, 0) / 1000.0;
  e.P_voladizo_izq = e.voladizo_izq ? LeeCarga(f, 5) : 0.0;
  e.P_voladizo_der = e.voladizo_der ? LeeCarga(f, 6) : 0.0;

  e.sup_izq = {FormForjGrupo(f, 1, FormForjCuenta(f, "ChArV", 1)),
               FormForjGrupo(f, 2, FormForjCuenta(f, "ChArV", 2))};
  e.sup_der = {FormForjGrupo(f, 4, FormForjCuenta(f, "ChArV", 4)),
               FormForjGrupo(f, 5, FormForjCuenta(f, "ChArV", 5))};
  e.inferior[0] = FormForjGrupo(f, 7, true);
  e.inferior[1] = FormForjGrupo(f, 0, FormForjMarcado(f, "ChMas1"));
}

// What both new-design readers share besides: the materials of the
// concrete block and the cover.
void FormForjLeeComun(Formulario& f, const MaterialesGenerales& g, int ehe,
                      const std::array<double, 11>& escalones, EntradaForjado& e) {
  FormForjLeeCroquis(f, e);
  const BloqueHormigon b = LeeBloqueHormigon(f, g.hormigon, g.acero, g.control);
  e.fck = FckHormigon(b.hormigon);
  e.fyk = FykAcero(b.acero);
  const Mayoracion m = CoefMayoracion(b.control);
  e.gamma_g = m.gammaG, e.gamma_q = m.gammaQ, e.gamma_c = 1.5;
  // Reduced control: the concrete at no more than 10 N/mm2 and the steel
  // at three quarters of its design strength.
  e.fcd = b.control == 0 ? std::min(e.fck / 1.5, 1000.0) : e.fck / 1.5;
  e.fyd = b.control == 0 ? 0.75 * e.fyk / 1.15 : e.fyk / 1.15;
  const double perm = e.ppro + e.conc, var = e.sobr + e.stab;
  // Loads summing to zero are refused by the check; no factor to weigh.
  e.coef_may_ponderado = perm + var != 0 ? (e.gamma_q * var + e.gamma_g * perm) / (perm + var) : 0;
  e.ehe = ehe;
  e.amb_general = b.exposicion_general;
  e.amb_especifico = b.exposicion_especifica;
  e.recub_no = b.indice_recub == 9;
  const double nominal =
      b.indice_recub >= 0 && !e.recub_no
          ? LeeNumero(std::string_view(f["CmbRecub"].List(b.indice_recub))) / 1000.0
          : 0.0;
  // To the axis of the largest top bar counted: an unticked layer's
  // picker is hidden and sets nothing.
  double D = 0;
  for (const auto* gs : {&e.sup_izq, &e.sup_der})
    for (const GrupoBarras& g : *gs)
      if (g.activo) D = std::max(D, g.diametro);
  e.recub = nominal + D / 2000.0;
  e.recub_nominal = nominal;
  e.escalones = escalones;
}

}  // namespace

namespace {

// The precast window's own boxes: floor type, partitions, the second extra
// bottom group, the given values and the stirrups.
void FormForjLeeUnid(Formulario& f, int unidades, EntradaForjado& e) {
  e.tipo_forjado = f["cmbTipoFor"].ListIndex() + 1;
  e.tipo_tabiqueria = f["Combo1"].ListIndex() + 1;
  e.inferior[2] = FormForjGrupo(f, 3, FormForjCuenta(f, "ChMas2"));
  // A prestressed joist or a hollow-core slab hides the bars' options: a
  // stored element's tick left there gives no bars or stirrups.
  const auto elegida = [&f](const char* n) { return f(n, 0).Visible() && f(n, 0).Value() != 0; };
  e.positivo_barras = elegida("OpPosit");
  e.momento_dado = FormForjTexto(f, "TxtQ", 3);
  e.cortante_dado = FormForjTexto(f, "TxtQ", 4);
  e.por_metro = f("OpAncho", 0).Value() != 0;
  e.sistema_si = unidades != 1;
  e.cortante_armadura = elegida("OpCort");
  e.celosia = f("cmbCercos", 0).ListIndex() == 0;
  e.cercos = {true, std::nearbyint(FormForjProp(f, "UCArCer", 1, "NumBarras")),
              std::nearbyint(FormForjProp(f, "UCArCer", 1, "Diametro"))};
  e.sep_cercos = FormForjProp(f, "UCArCer", 1, "Separacion");
}

}  // namespace

EntradaForjado LeeEntradaForjUnid(Formulario& f, const MaterialesGenerales& g, int ehe,
                                  int unidades, const std::array<double, 11>& escalones) {
  EntradaForjado e;
  FormForjLeeComun(f, g, ehe, escalones, e);
  FormForjLeeUnid(f, unidades, e);
  e.ficha = f("OpSiNo", 0).Value() != 0;
  // Without the data sheet its boxes are none: the check takes the bars.
  if (!e.ficha) return e;
  // With it the given span moment and shear are none (hidden with their
  // frame): the check takes the sheet's figures.
  e.momento_dado = e.cortante_dado = 0;
  e.txf_mom_ult = FormForjTexto(f, "TXFmomUlt");
  e.txf_cort3 = FormForjTexto(f, "TXFcort3");
  e.txf_ras = FormForjTexto(f, "TXFras");
  e.txf_rig = FormForjTexto(f, "TXFrig");
  e.txf_rigfis = FormForjTexto(f, "TXFrigfis");
  e.txf_mop = FormForjTexto(f, "TXFMop");
  e.txf_mo = FormForjTexto(f, "TXFMo");
  e.txf_mo2 = FormForjTexto(f, "TXFMo2");
  return e;
}

EntradaForjado LeeCroquisForjUnid(Formulario& f, int unidades) {
  EntradaForjado e;
  FormForjLeeCroquis(f, e);
  FormForjLeeUnid(f, unidades, e);
  return e;
}

namespace {

// The rib windows' own boxes: partitions and both ends' shear reinforcement.
void FormForjLeeSitu(Formulario& f, EntradaForjadoSitu& e) {
  e.particiones = f["cmbPart"].ListIndex();
  e.cercos = f("cmbCercos", 0).ListIndex();
  auto cercos = [&f](int i) {
    return GrupoBarras{true, std::nearbyint(FormForjProp(f, "UCArCer", i, "NumBarras")),
                       std::nearbyint(FormForjProp(f, "UCArCer", i, "Diametro"))};
  };
  e.cercos_izq = cercos(0);
  e.cercos_der = cercos(1);
  e.sep_cercos_izq = FormForjProp(f, "UCArCer", 0, "Separacion");
  e.sep_cercos_der = FormForjProp(f, "UCArCer", 1, "Separacion");
}

}  // namespace

EntradaForjadoSitu LeeEntradaForjSitu(Formulario& f, const MaterialesGenerales& g, int ehe,
                                      const std::array<double, 11>& escalones,
                                      const std::string& uso, double coef_arido,
                                      double coef_beta) {
  EntradaForjadoSitu e;
  FormForjLeeComun(f, g, ehe, escalones, e);
  FormForjLeeSitu(f, e);
  e.uso = uso;
  e.coef_arido = coef_arido;
  e.coef_beta = coef_beta;
  return e;
}

EntradaForjadoSitu LeeCroquisForjSitu(Formulario& f) {
  EntradaForjadoSitu e;
  FormForjLeeCroquis(f, e);
  FormForjLeeSitu(f, e);
  return e;
}

TextosVentanaForjado LeeTextosForjado(Formulario& f, const std::string& titulo,
                                      const MaterialesGenerales& g) {
  const BloqueHormigon b = LeeBloqueHormigon(f, g.hormigon, g.acero, g.control);
  TextosVentanaForjado t;
  t.titulo = titulo;
  t.planta = b.texto_planta;
  t.tabiqueria = f.Existe("Combo1") ? TextoElegido(f, "Combo1") : b.texto_particion;
  t.ambiente_general = b.texto_ambiente_general;
  t.ambiente_especifico = b.texto_ambiente_especifico;
  t.indice_ambiente_especifico = b.exposicion_especifica;
  t.cemento = b.texto_cemento;
  t.control = b.control;
  t.recub_nominal = b.indice_recub >= 0 && b.indice_recub != 9
                        ? LeeNumero(std::string_view(f["CmbRecub"].List(b.indice_recub))) / 1000.0
                        : 0.0;
  if (f.Existe("cmbTipoFor")) t.tipo_forjado = TextoElegido(f, "cmbTipoFor");
  t.tramo = f["lblTramo"].Caption();
  t.capa_bloque = f("txtForj", 2).Text();
  t.capa_compresion = f("txtForj", 3).Text();
  return t;
}

namespace {

void FormForjEscribeComun(Formulario& f, const ResultadoForjado& r,
                          const TextosResultadoForjado& t) {
  f["TxtRes1"].FijaText(t.TxtRes1);
  f["TxtRes2"].FijaText(t.TxtRes2);
  f["TxtRes3"].FijaText(t.TxtRes3);
  f["TxtRes4"].FijaText(t.TxtRes4);
  const int lv[4] = {1, 2, 4, 5};
  for (int i = 0; i < 4; ++i) f("TxLv", lv[i]).FijaText(t.TxLv[i]);
  f("LbMall", 0).FijaVisible(r.malla_visible[0]);
  f("LbMall", 1).FijaVisible(r.malla_visible[1]);
}

}  // namespace

void EscribeResultadoForjUnid(Formulario& f, const ResultadoForjado& r) {
  if (!r.calculado) return;
  FormForjEscribeComun(f, r, TextosResultadoForj(r));
  // Prestressed joists and hollow-core slabs without a data sheet have no
  // deflection: its box and label go, and come back with one.
  f["TxtRes3"].FijaVisible(r.con_flecha);
  // The rehabilitation window's label stands alone and it keeps no crack
  // limit box.
  Control* rotulo = f.Busca("LblRes3", 0);
  if (!rotulo) rotulo = f.Busca("LblRes3");
  if (rotulo) rotulo->FijaVisible(r.con_flecha);
  if (Control* t = f.Busca("Text1")) t->FijaText(FormatoLibreUsuario(r.AberturaMaxima));
}

void EscribeResultadoForjSitu(Formulario& f, const ResultadoForjadoSitu& r) {
  if (!r.calculado) return;
  FormForjEscribeComun(f, r, TextosResultadoForjSitu(r));
  // Written in every calculation, so that the listing never prints a
  // length an earlier calculation left; shown only with reinforcement.
  const bool con_cercos = f("cmbCercos", 0).ListIndex() > 0;
  for (int i = 0; i < 2; ++i) {
    f("TxtV", i).FijaText(FormatoEntero(std::trunc(100.0 * r.LongCortante[i])));
    f("TxtV", i).FijaVisible(con_cercos);
    f("LbCort", i).FijaVisible(r.LbCort[i]);
  }
}

void TipoForjado_Click(Formulario& f, const MuestraArmadoVigueta& armado) {
  const int t = f["cmbTipoFor"].ListIndex();
  const Control& ancla = f["LineTop"];
  for (int i = 0; i < 3; ++i) {
    Control& p = f("PtFor", i);
    p.FijaVisible(false);
    p.FijaGeometria(ancla.Left(), ancla.Top(), p.Width(), p.Height());
  }
  if (t >= 0 && t < 3) f("PtFor", t).FijaVisible(true);
  // A hollow-core slab's support bending takes its webs' width as a
  // joist's does: the box it reads stays shown whatever the type.
  f("txtForj", 0).FijaVisible(true);
  MuestraCotas(f);
  if (t < 0 || t > 2) return;
  for (int k = 0; k < 5; ++k) f("OpTramo", k).FijaVisible(t != 2);
  MuestraDibujosTramo(f);
  f("lblCercos", 1).FijaVisible(t == 0);
  f("lblCercos", 2).FijaVisible(t == 0);
  f("OpAncho", 1).FijaCaption(t == 2 ? Msg(16) : Msg(15));
  // A hollow-core slab is always an isolated span.
  if (t == 2) f("OpTramo", 5).FijaValue(1);
  const bool barras = t == 0;
  for (Control* c : {&f("cmbCercos", 0), &f("OpPosit", 0), &f("OpCort", 0)})
    c->FijaVisible(barras);
  if (armado) {
    armado(f, barras);
  } else {
    for (Control* c : {&f("UCArCer", 1), &f("UCArVig", 7), &f["ChMas1"]}) c->FijaVisible(barras);
  }
  // Prestressed joists and hollow-core slabs are given by their ultimate
  // moment and shear, never by bars and stirrups.
  f("OpPosit", barras ? 0 : 1).FijaValue(1);
  f("OpCort", barras ? 0 : 1).FijaValue(1);
}

void ReaplicaLosaAlveolada(Formulario& f, CroquisForjado& croquis,
                           const std::function<void(Formulario&)>& regla_tipo) {
  if (f["cmbTipoFor"].ListIndex() != 2) return;
  regla_tipo(f);
  croquis.OpTramo_Click(f, 5);
}

void OpPositForjado_Click(Formulario& f, int i) {
  f["PcAncho"].FijaVisible(i == 1);
  HabilitaInferioresForjado(f);
}

void HabilitaInferioresForjado(Formulario& f) {
  // A data sheet's section holds the bottom bars whatever the choice; a
  // floor with no "M=" choice always reads them.
  const Control* ficha = f.Busca("OpSiNo", 0);
  const Control* barras = f.Busca("OpPosit", 0);
  const bool leidas = !barras || barras->Value() != 0 || (ficha && ficha->Value() != 0);
  for (const auto& [n, i] : {std::pair{"UCArVig", 7}, std::pair{"UCArVig", 0},
                             std::pair{"UCArVig", 3}, std::pair{"txArmVig", 7},
                             std::pair{"txArmInfCont", -1}, std::pair{"txDArmInf", -1}})
    if (Control* c = f.Busca(n, i)) c->FijaEnabled(leidas);
  // The "+" ticks uncover groups the check reads only with the bars; the
  // first cannot go from under a ticked second. Their values stay.
  Control* mas2 = f.Busca("ChMas2");
  if (mas2) mas2->FijaEnabled(leidas);
  if (Control* mas1 = f.Busca("ChMas1"))
    mas1->FijaEnabled(leidas && !(mas2 && mas2->Value() == 1));
}

void OpCortForjado_Click(Formulario& f, int i) {
  // A given shear capacity goes with a given span moment.
  if (i == 1) f("OpPosit", 1).FijaValue(1);
}

void PlantaForjUnid_Click(Formulario& f) {
  const int i = f["CmbPlanta"].ListIndex();
  if (i < 0) return;
  const CargasPlanta c = CargasDePlanta(i);
  f["Combo1"].FijaListIndex(i > Nplan ? 2 : 0);
  EscribeCargasPorVigueta(f, c, 1);
  if (i == 0) f["Combo1"].FijaListIndex(2);
}

}  // namespace zv::forjado
