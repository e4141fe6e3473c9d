#include "masonry/frm_m_cerr.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "controls/formas_dibujo.h"
#include "core/autocomprobacion_cuando.h"
#include "core/cte_viento.h"
#include "core/datos_generales.h"
#include "core/fichero_elemento.h"
#include "core/formulario.h"
#include "core/globales.h"
#include "core/mensajes.h"
#include "core/numeros.h"
#include "core/unidades.h"
#include "listing/kit_listado.h"
#include "masonry/calc_cerramiento.h"
#include "masonry/frm_fabrica.h"
#include "masonry/listado_cerramiento.h"

namespace zv {

namespace {

double ValorDe(const Formulario& f, const char* nombre, int i = -1) {
  return LeeNumero(std::string_view(f.C(nombre, i).Text()));
}

// The index of the option set in the array, 0 when none is.
int OpcionElegida(const Formulario& f, const char* nombre, int n) {
  for (int i = 0; i < n; ++i)
    if (f.C(nombre, i).Value() != 0) return i;
  return 0;
}

// The storey list: 0 the parapet on the roof, 1 the storey under the roof,
// then entry j the storey under level j - 1 (the work's levels from the
// roof down). Files saved before the storey under the roof had an entry
// hold no ChBajoCubierta line and the old places: 0 the parapet, i the
// storey under level i.
constexpr int kEntradaBajoCubierta = 1;
constexpr int kMsgBajoCubierta = 2070;

// The level at the top of entry j's panel, which is also its storey
// (storey k lies under level k): the roof for the parapet and for the
// storey under it.
int NivelSuperior(int j) { return j <= kEntradaBajoCubierta ? 0 : j - 1; }

// Classic RGB, red in the lowest byte.
constexpr std::uint32_t kColorFabrica = 0x80B0E0;
constexpr std::uint32_t kColorCota = 0x800000;
// The panel in the sketch (twips of PanelDib).
constexpr int kX0 = 800, kX1 = 3800, kY0 = 900, kY1 = 3200;
constexpr int kSeccion = 4200, kAnchoSeccion = 120;
constexpr int kTicCota = 35;

void CotaPanel(Formulario& f, int k, int x1, int y1, int x2, int y2) {
  const std::string l = "PanelDib";
  CreaLinea(f, "LnCota", k, l, x1, y1, x2, y2, kColorCota);
  const int ex[2] = {x1, x2}, ey[2] = {y1, y2};
  for (int e = 0; e < 2; ++e)
    CreaLinea(f, "LnCotaT", 2 * k + e, l, ex[e] - kTicCota, ey[e] + kTicCota,
              ex[e] + kTicCota, ey[e] - kTicCota, kColorCota);
}

void DeclaraPanel(Formulario& f) {
  const std::string l = "PanelDib";
  f.CreaEn("LienzoFormas", l, -1, "Picture2", {0, 0, 4650, 4100});
  CreaForma(f, "ShPanel", -1, l, kX0, kY0, kX1 - kX0, kY1 - kY0, 0, kColorFabrica);
  // The edges: 0 top, 1 base, 2 left, 3 right.
  CreaLinea(f, "LnBorde", 0, l, kX0, kY0, kX1, kY0);
  CreaLinea(f, "LnBorde", 1, l, kX0, kY1, kX1, kY1);
  CreaLinea(f, "LnBorde", 2, l, kX0, kY0, kX0, kY1);
  CreaLinea(f, "LnBorde", 3, l, kX1, kY0, kX1, kY1);
  // The wall's section beside it, with the crown load on its head.
  CreaForma(f, "ShSeccion", -1, l, kSeccion, kY0, kAnchoSeccion, kY1 - kY0, 0, kColorFabrica);
  for (int k = 0; k < 5; ++k) {
    const int x = kX0 + 300 + k * (kX1 - kX0 - 600) / 4;
    CreaLinea(f, "LnCarga", k, l, x, kY0 - 250, x, kY0 - 20);
  }
  CreaLinea(f, "LnCargaSup", -1, l, kX0 + 300, kY0 - 250, kX1 - 300, kY0 - 250);
  // Dimensions: 0 length, 1 height, 2 thickness.
  CotaPanel(f, 0, kX0, kY1 + 250, kX1, kY1 + 250);
  CotaPanel(f, 1, kX0 - 250, kY0, kX0 - 250, kY1);
  CotaPanel(f, 2, kSeccion, kY1 + 250, kSeccion + kAnchoSeccion, kY1 + 250);
}

}  // namespace

// The local wind pressure (kN/m2) on this panel at its top, k storeys above
// the ground: an enclosure takes annex D's local coefficient on its area
// L·h, never the building's envelope (DB SE-AE 3.3.4). None where the
// work's wind was never calculated.
std::optional<double> PresionLocalPanel(const Formulario& f, int k) {
  return PresionVientoCerramiento(Datos, k, ValorDe(f, "txtCota", 0) * ValorDe(f, "txtCota", 1));
}

float PresionEnCaja(float kn_m2, int unidades) { return unidades == 1 ? kn_m2 / 10 : kn_m2; }
double PresionPorDefecto(int unidades) { return unidades == 1 ? 0.05 : 0.5; }

namespace {
// The proposed wind pressure as the box shows it: two decimals, rounded up
// so that the proposal never falls below the pressure the code gives (the
// 1e-6 keeps a float's noise above a whole hundredth from adding one).
std::string TextoPresionPropuesta(double p) {
  return FormatoDec2(std::ceil(p * 100.0 - 1e-6) / 100.0);
}
// The storeys from the ground to the top of the panel of the chosen entry
// (0 or less: a storey below the ground).
int PlantasSobreRasante(const Formulario& f) {
  return Nplan - NivelSuperior(std::max(f.C("CmbPlanta").ListIndex(), 0));
}

// A panel above the ground in a work that holds no wind for it.
bool PanelSinViento(const Formulario& f) {
  const int k = PlantasSobreRasante(f);
  return k >= 1 && !PresionLocalPanel(f, k);
}

// The proposal against DB SE-AE's least local pressure on this panel (zone
// A, roughness V, at its top, |cpe| of its area): where it falls below, the
// work's wind was never calculated and the check said so.
std::optional<std::string> CotaPresionCerramiento(const Formulario& f, bool avisado) {
  const int k = PlantasSobreRasante(f);
  if (k < 1 || k > Nplan || k > MaxPlantas) return std::nullopt;
  double z = 0;
  for (int s = Nplan - k; s <= Nplan - 1; ++s) z += Alturas[static_cast<std::size_t>(s)];
  const double area = ValorDe(f, "txtCota", 0) * ValorDe(f, "txtCota", 1);
  const double minima = 0.42 * CoefExposicionViento(4, z) * CoefPresionLocalCerramiento(area);
  const std::optional<double> local = PresionLocalPanel(f, k);
  const double propuesta = local ? *local : kPresionVientoSinCalcular;
  if (propuesta >= minima * (1 - 1e-6) || (!local && avisado)) return std::nullopt;
  return "storey " + std::to_string(k) + " above the ground, top at " + FormatoDec2Punto(z) +
         " m, panel " + FormatoDec2Punto(area) + " m2: proposed " + FormatoDec2Punto(propuesta) +
         " kN/m2 below the code's least " + FormatoDec2Punto(minima) +
         (local ? "" : " without the warning");
}

}  // namespace

FrmMCerr::FrmMCerr() : VentanaCalculo("frmMCerr", "MURC") {}

void FrmMCerr::DeclaraControles(Formulario& f) {
  f.FijaCaption("Cerramientos sometidos a acciones horizontales");
  f.FijaTamano(12000, 8700);
  DeclaraTiraComandos(f);

  // The masonry and the floor.
  f.CreaEn("UCframe", "UCframe1", -1, "", {120, 540, 3300, 3840}).FijaCaption("Datos iniciales");
  f.CreaRotulo("LbPlanta", -1, "UCframe1", "Planta", 90, 300, 1100);
  f.CreaEn("ComboBox", "CmbPlanta", -1, "UCframe1", {1300, 270, 1900, 300}).FijaTag("nolngpack");
  f.CreaRotulo("LbFMat", -1, "UCframe1", "Material", 90, 660, 1100);
  f.CreaEn("ComboBox", "CmbFMat", -1, "UCframe1", {1300, 630, 1900, 300})
      .FijaLista({"Idem gral.", "Ladr.mac.", "Ladr.perf.", "Ladr.huec.", "Bloque", "Piedra"});
  f.CreaRotulo("LbFMort", -1, "UCframe1", "Mortero", 90, 1020, 1100);
  f.CreaEn("ComboBox", "CmbFMort", -1, "UCframe1", {1300, 990, 1900, 300})
      .FijaLista({"Idem gral.", "M-20", "M-40", "M-80", "M-160"});
  f.CreaRotulo("LbCatEjec", -1, "UCframe1", "Ejecución", 90, 1380, 1100);
  f.CreaEn("ComboBox", "CmbCatEjec", -1, "UCframe1", {1300, 1350, 1200, 300})
      .FijaLista({"Idem. gral", " A", " B", " C"});
  f.CreaEn("TextBox", "TxCatEjec", -1, "UCframe1", {2550, 1350, 300, 285}).FijaText("A");
  // Shown and stored; no code acts on it.
  f.CreaEn("UCButton", "cmdCatUso", -1, "UCframe1", {2900, 1350, 300, 300}).FijaCaption("...");
  const char* flexion[2] = {"Res.flexión paral.", "Res.Flexión perp."};
  const char* defecto[2] = {"1", "2"};
  for (int i = 0; i < 2; ++i) {
    const int y = 1740 + 360 * i;
    f.CreaRotulo("LbTxtQ", i, "UCframe1", flexion[i], 90, y + 30, 1750);
    // "No" from the masonry dialog (no flexural strength) is refused by
    // the window's own text.
    f.CreaNumero("TxtQ", i, "UCframe1", {1850, y, 650, 285}, defecto[i], kMinimoFabrica, 1000,
                 flexion[i])
        .FijaTextosPropios({"No"});
    f.CreaRotulo("lbST", i, "UCframe1", "Kg/cm2", 2550, y + 30, 700);
    f.CreaRotulo("lbSI", i, "UCframe1", "N/mm2", 2550, y + 30, 700).FijaVisible(false);
    f.CreaRotulo("LbQSI", i, "UCframe1", "0.1", 0, 0, 0).FijaVisible(false);
  }
  // The compressive strength bounds an arch's thrust: read by the arching
  // method only (disabled under plate bending); the work's masonry fills
  // it, and without one it stays empty, refused where an arch needs it.
  f.CreaRotulo("LbTxtQ", 4, "UCframe1", "Res.compresión fk", 90, 2490, 1750);
  f.CreaNumero("TxtQ", 4, "UCframe1", {1850, 2460, 650, 285}, "", kMinimoFabrica, 1000,
               "Res.compresión fk")
      .RechazaVacia();
  f.CreaRotulo("lbST", 4, "UCframe1", "Kg/cm2", 2550, 2490, 700);
  f.CreaRotulo("lbSI", 4, "UCframe1", "N/mm2", 2550, 2490, 700).FijaVisible(false);
  f.CreaRotulo("LbQSI", 4, "UCframe1", "0.1", 0, 0, 0).FijaVisible(false);
  f.CreaRotulo("LbCoefMin", -1, "UCframe1", "Coeficiente", 90, 2850, 1100);
  f.CreaRotulo("LbGamma", -1, "UCframe1", "γ", 1250, 2850, 150).FijaTag("nolngpack");
  f.CreaRotulo("LbGammaM", -1, "UCframe1", "M", 1400, 2920, 200).FijaTag("nolngpack");
  f.CreaNumero("TxCoefMin", -1, "UCframe1", {1850, 2820, 650, 285}, "1.7", kGammaFabricaMin,
               kGammaFabricaMax,
               "Coeficiente de seguridad de la fábrica");
  f.CreaEn("UCButton", "cmdDefRes", -1, "UCframe1", {90, 3260, 3120, 330})
      .FijaCaption("Características fábrica");

  // Results.
  f.CreaEn("UCframe", "UCframe2", -1, "", {120, 4440, 3300, 1500})
      .FijaCaption("Coeficientes seguridad:");
  const char* res[3] = {"Flexión paralela", "Flexión perpend.", "Cerram.válido"};
  for (int i = 0; i < 3; ++i) {
    const std::string n = std::to_string(i + 1);
    f.CreaRotulo("LblRes" + n, -1, "UCframe2", res[i], 90, 330 + 360 * i, 1700);
    EsResultado(f.CreaEn("TextBox", "TxtRes" + n, -1, "UCframe2", {1900, 300 + 360 * i, 1300, 285})
                    .FijaLocked(true));
  }

  f.CreaEn("UCframe", "UCframeRecDat", -1, "", {120, 6000, 3300, 2520})
      .FijaCaption("Recuperar datos");
  f.CreaEn("ListBox", "List1", -1, "UCframeRecDat", {90, 270, 3120, 2150})
      .FijaToolTip("Click para ver y doble Click para borrar");

  // The panel.
  const Formulario::Caja marco{3540, 540, 8340, 7980};
  f.CreaEn("Frame", "Frm1", -1, "", marco).FijaCaption("Muro de Fábrica");
  f.CreaRotulo("LblTitulo", -1, "Frm1", "Descripción:", 120, 300, 1100);
  f.CreaEn("TextBox", "txtTitulo", -1, "Frm1", {1260, 270, 4200, 285})
      .FijaText("Muro cerramiento 01");

  f.CreaEn("PictureBox", "Picture2", -1, "Frm1", {120, 720, 4650, 4100});
  DeclaraPanel(f);
  f.CreaNumero("txtCota", 0, "Picture2", {(kX0 + kX1) / 2 - 300, kY1 + 320, 600, 285}, "6.00", 0.01,
               100, "Longitud del paño");
  f.CreaNumero("txtCota", 1, "Picture2", {30, (kY0 + kY1) / 2 - 140, 500, 285}, "2.60", 0.01,
               100, "Altura del paño");
  f.CreaNumero("txtCota", 2, "Picture2", {kSeccion - 200, kY1 + 320, 550, 285}, "0.12", 0.01, 5,
               "Espesor del muro");
  f.CreaRotulo("LbTxtQ", 2, "Picture2", "Carga coronación", 120, 60, 1900);
  f.CreaNumero("TxtQ", 2, "Picture2", {2100, 30, 650, 285}, "0.1", 0, 100000, "Carga coronación")
      .MarcaAccion();
  f.CreaRotulo("lbST", 2, "Picture2", "t/m", 2800, 60, 700);
  f.CreaRotulo("lbSI", 2, "Picture2", "kN/m", 2800, 60, 700).FijaVisible(false);
  f.CreaRotulo("LbQSI", 2, "Picture2", "10", 0, 0, 0).FijaVisible(false);
  f.CreaRotulo("Label5", -1, "Frm1", "Cotas en m.", 120, 4900, 2000);

  // The pressure, the edges and the method.
  f.CreaRotulo("LbTxtQ", 3, "Frm1", "Empuje horizontal sobre el muro", 4850, 750, 3370);
  // The wind the panel is checked for: an empty box is no pressure the
  // user chose, so it is refused rather than read as 0.
  f.CreaNumero("TxtQ", 3, "Frm1", {4850, 1030, 750, 285}, "0.05", -100000, 100000,
               "Empuje horizontal sobre el muro")
      .RechazaVacia()
      .MarcaAccion();
  f.CreaRotulo("lbST", 3, "Frm1", "t/m2", 5650, 1060, 800);
  f.CreaRotulo("lbSI", 3, "Frm1", "kN/m2", 5650, 1060, 800).FijaVisible(false);
  f.CreaRotulo("LbQSI", 3, "Frm1", "10", 0, 0, 0).FijaVisible(false);
  struct Borde {
    const char *marco, *titulo, *opcion;
    int n;
  };
  const Borde bordes[4] = {{"FrmCab", "Borde superior", "OptCab", 3},
                           {"FrmBase", "Borde inferior", "OptBase", 2},
                           {"FrmIzq", "Borde izquierdo", "OptIzq", 2},
                           {"FrmDer", "Borde derecho", "OptDer", 2}};
  const char* estados[3] = {"Apoyado", "Empotrado", "Libre"};
  static constexpr int kOpcionX[3] = {90, 1310, 2600};
  for (int b = 0; b < 4; ++b) {
    f.CreaEn("Frame", bordes[b].marco, -1, "Frm1", {4850, 1500 + 700 * b, 3430, 620})
        .FijaCaption(bordes[b].titulo);
    for (int i = 0; i < bordes[b].n; ++i)
      f.CreaEn("OptionButton", bordes[b].opcion, i, bordes[b].marco,
               {kOpcionX[i], 270, (i + 1 < bordes[b].n ? kOpcionX[i + 1] : 3400) - kOpcionX[i] - 30, 285})
          .FijaCaption(estados[i]);
    f(bordes[b].opcion, 0).FijaValue(1);
  }
  f.CreaEn("Frame", "FrmCalc", -1, "Frm1", {4850, 4350, 3370, 950}).FijaCaption("Método de cálculo");
  f.CreaEn("OptionButton", "OptCalc", 0, "FrmCalc", {90, 270, 3150, 285})
      .FijaCaption("Flexión como placa");
  f.CreaEn("OptionButton", "OptCalc", 1, "FrmCalc", {90, 600, 3150, 285}).FijaCaption("Efecto arco");
  f("OptCalc", 0).FijaValue(1);

  f.CreaEn("RichTextBox", "RichTextBox1", -1, "", marco).FijaVisible(false);
  // Stored with every wall: a file without it places CmbPlanta in the list
  // that had no entry for the storey under the roof.
  f.CreaEn("CheckBox", "ChBajoCubierta", -1, "", {0, 0, 0, 0}).FijaVisible(false).FijaValue(1);
  f["ChBajoCubierta"].GuardaPropiedad(kValorSinLinea, "0");

  f.On("CmbPlanta", Evento::Click, [this, &f] { CmbPlanta_Click(f); });
  // The local |cpe| follows the panel's area (DB SE-AE annex D): a new
  // length or height proposes the pressure again, unless the user typed it.
  f.On("txtCota", Evento::Change, [this, &f](Control& c, ArgsEvento&) {
    if (Cargando || c.Index() > 1) return;
    if (f("TxtQ", 3).Text() == presion_propuesta_) ProponePresion(f);
  });
  for (const char* n : {"OptCab", "OptBase", "OptIzq", "OptDer"})
    f.On(n, Evento::Click, [this, &f] { DibujaBordes(f); });
  f.On("OptCalc", Evento::Click, [&f] { HabilitaFk(f); });
  f.On("cmdDefRes", Evento::Click, [this] { AbreFabricaModal(*this, "frmMCerr"); });
  DibujaBordes(f);
}

void FrmMCerr::HabilitaFk(Formulario& f) {
  const bool arco = f("OptCalc", 1).Value() != 0;
  f("TxtQ", 4).FijaEnabled(arco);
  f("LbTxtQ", 4).FijaEnabled(arco);
}

bool FrmMCerr::CajaNoLeida(const Control& c) const {
  return c.Name() == "TxtQ" && c.Index() == 4;
}

void FrmMCerr::RecibeFabrica(const std::vector<DatoDevuelto>& datos) {
  AplicaDevolucionFabrica(*this, datos);
}

void FrmMCerr::FijaDefectos(Formulario& f) {
  // The levels' list, filled on opening, gains the storey under the roof
  // after the parapet; the parapet stays chosen.
  f["CmbPlanta"].AddItem(Msg(kMsgBajoCubierta), kEntradaBajoCubierta);
  f["TxCoefMin"].FijaText(FormatoDec2(TiCoefMinF));
  // The work's masonry: fxk1, fxk2 and γM, computed with no window shown.
  DevuelveFabricaSinVentana(*this);
  {
    MarcaCargando cargando;
    for (int i = 0; i <= 4; ++i)
      if (!f("TxtQ", i).Text().empty())
        f("TxtQ", i).FijaText(FormatoLibreUsuario(ValorDe(f, "TxtQ", i)));
    f["TxCoefMin"].FijaText(FormatoLibreUsuario(ValorDe(f, "TxCoefMin")));
    for (int i = 0; i <= 2; ++i) f("txtCota", i).FijaText(FormatoDec2(ValorDe(f, "txtCota", i)));
  }
  // The roof's local wind pressure.
  f("TxtQ", 3).FijaText(TextoPresionPanel(f, Nplan));
  presion_propuesta_ = f("TxtQ", 3).Text();
  HabilitaFk(f);
}

std::string FrmMCerr::TextoPresionPanel(const Formulario& f, int k) {
  if (const std::optional<double> local = PresionLocalPanel(f, k))
    return TextoPresionPropuesta(PresionEnCaja(static_cast<float>(*local), SistemaUnidades));
  // Above the ground, a work whose wind was never calculated takes the
  // least pressure the code gives any panel, warned at Calculate; never a
  // figure below it in silence.
  if (k >= 1)
    return TextoPresionPropuesta(
        PresionEnCaja(static_cast<float>(kPresionVientoSinCalcular), SistemaUnidades));
  return FormatoLibreUsuario(PresionPorDefecto(SistemaUnidades));
}

void FrmMCerr::ProponePresion(Formulario& f) {
  const int j = std::max(f["CmbPlanta"].ListIndex(), 0);
  f("TxtQ", 3).FijaText(TextoPresionPanel(f, Nplan - NivelSuperior(j)));
  presion_propuesta_ = f("TxtQ", 3).Text();
}

void FrmMCerr::TrasElegir(Formulario& f) {
  if (f["ChBajoCubierta"].Value() == 0) PlantaDeFicheroAnterior(f);
  DibujaBordes(f);
  HabilitaFk(f);
}

void FrmMCerr::PlantaDeFicheroAnterior(Formulario& f) {
  // Only the place moves: the stored height and pressure stay as saved,
  // as loading proposes nothing.
  MarcaCargando cargando;
  Control& c = f["CmbPlanta"];
  if (const int i = c.ListIndex(); i >= kEntradaBajoCubierta) {
    if (i + 1 < c.ListCount()) {
      c.FijaListIndex(i + 1);
    } else {
      // Beyond the list the file was saved with: no choice, as the loader
      // leaves a damaged place.
      c.FijaListIndex(-1);
      c.GuardaPropiedad(kSinEleccion, "1");
    }
  }
  f["ChBajoCubierta"].FijaValue(1);
}

void FrmMCerr::CmbPlanta_Click(Formulario& f) {
  // A loading panel keeps its stored height, pressure and edges.
  if (Cargando) return;
  const int j = std::max(f["CmbPlanta"].ListIndex(), 0);
  if (j == 0) {
    // A parapet: fixed at its base, free at its top.
    f("txtCota", 1).FijaText(FormatoDec2(1.0));
    f("OptBase", 1).FijaValue(1);
    f("OptCab", 2).FijaValue(1);
  } else if (const int s = NivelSuperior(j); s < Nplan + Nsot && s <= MaxAlturas) {
    // The storey under the level; the lowest basement has none. In the
    // work's separator with its leading zero, as the boxes read on opening.
    f("txtCota", 1).FijaText(FormatoDec2(Alturas[static_cast<std::size_t>(s)] - 0.30));
  }
  ProponePresion(f);
}

void FrmMCerr::DibujaBordes(Formulario& f) {
  const int estado[4] = {OpcionElegida(f, "OptCab", 3), OpcionElegida(f, "OptBase", 2),
                         OpcionElegida(f, "OptIzq", 2), OpcionElegida(f, "OptDer", 2)};
  for (int b = 0; b < 4; ++b) {
    Control& l = f("LnBorde", b);
    l.FijaProp("BorderWidth", estado[b] == kBordeEmpotrado ? "5" : "1");
    l.FijaProp("BorderStyle", estado[b] == kBordeLibre ? "2" : "1");
  }
}

std::optional<FrmMCerr::Rechazo> FrmMCerr::ValidaAntesDelRango(Formulario& f) {
  // The first negative size or crown load, named as the user reads it.
  if (ValorDe(f, "TxtQ", 2) < 0) return RechazoMedidaNegativa(f("TxtQ", 2));
  for (int i = 0; i <= 2; ++i)
    if (ValorDe(f, "txtCota", i) < 0) return RechazoMedidaNegativa(f("txtCota", i));
  bool nulo = !(ValorDe(f, "TxCoefMin") > 0);
  for (int i = 0; i <= 2; ++i) nulo = nulo || !(ValorDe(f, "txtCota", i) > 0);
  if (nulo) return Rechazo{Msg(kRechazoCerramientoDimensiones) + "\r\n" + Msg(8), Msg(9)};
  // "No" from the masonry dialog: no flexural strength, and the check
  // divides by both.
  if (!(ValorDe(f, "TxtQ", 0) > 0 && ValorDe(f, "TxtQ", 1) > 0))
    return Rechazo{Msg(kRechazoCerramientoSinFlexion) + "\r\n" + Msg(8), Msg(9)};
  return std::nullopt;
}

FrmMCerr::Lectura FrmMCerr::LeeEntrada(Formulario& f) {
  EntradaCerramiento e;
  e.L = ValorDe(f, "txtCota", 0);
  e.h = ValorDe(f, "txtCota", 1);
  e.t = ValorDe(f, "txtCota", 2);
  e.metodo = f("OptCalc", 1).Value() != 0 ? kMetodoArco : kMetodoPlaca;
  e.gamma_m = ValorDe(f, "TxCoefMin");
  // kg/cm2 to t/m2.
  e.fxk1 = 10 * LeeCarga(f, 0);
  e.fxk2 = 10 * LeeCarga(f, 1);
  if (e.metodo == kMetodoArco) e.fk = 10 * LeeCarga(f, 4);
  e.cabeza = OpcionElegida(f, "OptCab", 3);
  e.base = OpcionElegida(f, "OptBase", 2);
  e.izquierda = OpcionElegida(f, "OptIzq", 2);
  e.derecha = OpcionElegida(f, "OptDer", 2);
  e.N = LeeCarga(f, 2);
  e.q = LeeCarga(f, 3);
  const int p = f["CmbPlanta"].ListIndex();
  e.viento_sin_calcular = PanelSinViento(f);
  return DatosVentanaCerramiento{e, p >= 0 ? f["CmbPlanta"].List(p) : std::string(),
                                 SistemaUnidades};
}

FrmMCerr::Calculado FrmMCerr::CalculaElemento(const DatosVentanaCerramiento& d) {
  ResultadoCerramiento r = CalcCerramiento(d.panel);
  if (r.calculado) return r;
  return Rechazo{TextoRechazoCerramiento(r), Msg(9)};
}

void FrmMCerr::EscribeResultado(Formulario& f, const DatosVentanaCerramiento&,
                                const ResultadoCerramiento& r) {
  const TextosResultadoCerramiento t = TextosDeResultadoCerramiento(r);
  f["TxtRes1"].FijaText(t.paralela);
  f["TxtRes2"].FijaText(t.perpendicular);
  f["TxtRes3"].FijaText(t.valido);
}

std::vector<std::string> FrmMCerr::Avisos(const ResultadoCerramiento& r) {
  return TextosAvisosCerramiento(r);
}

bool FrmMCerr::EscribeListado(Formulario& f, const std::string& ruta,
                              const DatosVentanaCerramiento& d, const ResultadoCerramiento& r) {
  const TextosVentanaCerramiento t{f["txtTitulo"].Text(), d.nombre_planta};
  return listado::GrabaLineas(ruta, ListadoCerramiento(d.panel, r, t, d.unidades));
}

void FrmMCerr::DeclaraAutocomprobacion(Autocomprobacion& a) const {
  a.Coeficientes({"TxtRes1", "TxtRes2"});
  a.Accion("TxtQ(3)");
  // The crown load's compression, at its favourable factor 0.8, raises the
  // strength with the failure plane parallel to the bed joints in plate
  // bending (sigma = 0.8 N / t added to fxd1); arching does not take it.
  a.Accion("TxtQ(2)", Autocomprobacion::Efecto::Ambos,
           "the crown load's compression raises the strength parallel to the bed joints",
           {"TxtRes1"})
      .Cuando("plate bending", CuandoDeUltimoCalculo<FrmMCerr>([](const DatosVentanaCerramiento& d,
                                                                  const ResultadoCerramiento&) {
                return d.panel.metodo == kMetodoPlaca;
              }));
  a.Resistencia("txtCota(2)", 0.01);
  a.Resistencia("TxtQ(0)", 0.1);
  a.Resistencia("TxtQ(1)", 0.1);
  a.Resistencia("TxtQ(4)", 0.1);
  a.Cota("each arch within its crushing at the abutments",
         CotaDeUltimoCalculo<FrmMCerr>([](const DatosVentanaCerramiento& d,
                                          const ResultadoCerramiento& r) -> std::optional<std::string> {
           const EntradaCerramiento& e = d.panel;
           if (e.metodo != kMetodoArco || !r.calculado) return std::nullopt;
           // The thrust a block t/10 deep carries at 1.5 fd, times the rise
           // 0.9 t - d (d = t/4 beyond a slenderness of 25).
           const double fd = e.fk / e.gamma_m;
           const double d1 = e.h / e.t > 25 ? e.t / 4 : 0, d2 = e.L / e.t > 25 ? e.t / 4 : 0;
           const double cota1 = 1.5 * fd * e.t / 10 * (0.9 * e.t - d1);
           const double cota2 = 1.5 * fd * e.t / 10 * (0.9 * e.t - d2);
           if (r.MR1 <= cota1 * (1 + 1e-9) + 1e-12 && r.MR2 <= cota2 * (1 + 1e-9) + 1e-12)
             return std::nullopt;
           return "arch moments " + std::to_string(r.MR1) + " / " + std::to_string(r.MR2) +
                  " above crushing " + std::to_string(cota1) + " / " + std::to_string(cota2);
         }));
  a.NoTomaEdicion();
  a.Cota("the proposed wind pressure not below the code's least for the panel, or warned",
         [](const VentanaElemento& v) -> std::optional<std::string> {
           const auto& w = static_cast<const FrmMCerr&>(v);
           if (!w.UltimoResultado()) return std::nullopt;
           const std::vector<Aviso>& a = w.UltimoResultado()->avisos;
           return CotaPresionCerramiento(
               w, std::any_of(a.begin(), a.end(), [](const Aviso& x) {
                 return x.msg == kAvisoCerramientoSinViento;
               }));
         });
}

}  // namespace zv
