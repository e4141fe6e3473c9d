#include "masonry/frm_m_dint.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "controls/catalogo_perfiles.h"
#include "controls/chapa_tecleada.h"
#include "controls/formas_dibujo.h"
#include "controls/picker_perfil.h"
#include "controls/pickers.h"
#include "core/app_error.h"
#include "core/cifras_sin_redondear.h"
#include "core/combos_material.h"
#include "core/datos_generales.h"
#include "core/formulario.h"
#include "core/globales.h"
#include "core/materiales.h"
#include "core/mensajes.h"
#include "core/numeros.h"
#include "core/unidades.h"
#include "core/ventana_hormigon.h"
#include "listing/kit_listado.h"
#include "masonry/calc_dintel.h"
#include "masonry/frm_fabrica.h"

namespace zv {

namespace {

double NumeroDintel(const std::string& t) { return LeeNumeroSiCabe(t).value_or(0.0); }
double CajaDintel(const Formulario& f, const char* nombre, int i = -1) {
  return NumeroDintel(f.C(nombre, i).Text());
}
// Which boxes the lintel's options read: the floor's height and loads
// with "Forjado" ticked, the section's width and depth for a concrete or
// timber lintel, the fire time for a timber one. The refusals, the
// framework's range checks (CajaNoLeida), the load routine and the
// reading take this one rule, so that what a hidden box holds is neither
// refused nor read.
bool CajaLeidaDintel(const Formulario& f, std::string_view nombre, int i) {
  const int tipo = f.C("CmbDintel").ListIndex();
  if ((nombre == "TxtCota" && i == 2) || (nombre == "TxtQ" && (i == 2 || i == 3)))
    return f.C("chkForjado").Value() == 1;
  if (nombre == "TextDviga") return tipo == kDintelHormigon || tipo == kDintelMadera;
  if (nombre == "txtEF") return tipo == kDintelMadera;
  return true;
}
// A box's number, 0 where the options do not read it.
double CajaLeida(const Formulario& f, const char* nombre, int i = -1) {
  return CajaLeidaDintel(f, nombre, i) ? CajaDintel(f, nombre, i) : 0.0;
}
double PropDintel(const Formulario& f, const char* nombre, const char* prop) {
  return NumeroDintel(f.C(nombre).Prop(prop));
}

// Self weights (t/m3): reinforced concrete, rolled steel, timber.
constexpr double kPesoDintelHormigon = 2.5;
constexpr double kPesoDintelAcero = 7.85;
constexpr double kPesoDintelMadera = 0.7;
// The course that holds the bars of a reinforced-masonry lintel (cm).
constexpr double kHiladaArmada = 15;

// The unit factor of the line-load boxes: kN/m in SI, t/m otherwise.
double FactorCargaDintel() { return SistemaUnidades == 0 ? 10.0 : 1.0; }

// Design colours of the bar lines (present / absent), the material samples
// and the section.
constexpr std::uint32_t kBarraDintel = 0x0000FF;
constexpr std::uint32_t kSinBarraDintel = 0xFFFFFF;
constexpr std::uint32_t kColorDintelHormigon = 0xC0C0C0;
constexpr std::uint32_t kColorDintelAcero = 0x808080;
constexpr std::uint32_t kColorDintelMadera = 0x4080C0;
constexpr std::uint32_t kColorDintelFabrica = 0x6080E0;

const char* const kTiposDintel[4] = {"Hormigón", "Acero", "Madera", "Fábrica Armada"};
const char* const kMuestraTipoDintel[4] = {"ShapeH", "ShapeA", "ShapeM", "ShapeF"};

std::vector<std::string> ItemsRecubDintel() {
  std::vector<std::string> r;
  for (int mm = 15; mm <= 70; mm += 5) r.push_back(std::to_string(mm));
  return r;
}

}  // namespace

CargasDintel CargasDelDintel(const DatosCargaDintel& d) {
  CargasDintel c;
  c.luz_carga = d.luz + d.entrega;
  const double rho = d.densidad / 1000;
  const double banda = 0.6 * c.luz_carga < d.altura_fabrica ? 0.6 * c.luz_carga : d.altura_fabrica;
  c.perm = d.espesor * banda * rho / 100;
  switch (d.tipo) {
    case kDintelHormigon: c.perm += kPesoDintelHormigon * d.b * d.h / 10000; break;
    case kDintelAcero: c.perm += kPesoDintelAcero * d.area_perfil / 10000; break;
    case kDintelMadera: c.perm += kPesoDintelMadera * d.b * d.h / 10000; break;
    case kDintelFabricaArmada: c.perm += d.espesor * kHiladaArmada / 10000 * rho; break;
    default: break;
  }
  if (d.forjado && d.altura_forjado < c.luz_carga) {
    c.perm += d.q_perm;
    c.var = d.q_var;
  }
  return c;
}

FrmMDint::FrmMDint() : VentanaCalculo("frmMDint", "MDIN") {}

void FrmMDint::DeclaraControles(Formulario& f) {
  RegistraPickers();
  f.FijaCaption("Dintel Fábrica");
  f.FijaTamano(13200, 10300);
  DeclaraTiraComandos(f);

  // The type, then the material frames: loading sets the combos to their
  // first item in this order.
  f.CreaEn("UCframe", "UCframeTipo", -1, "", {120, 540, 2940, 700}).FijaCaption("Tipo dintel");
  f.CreaEn("ComboBox", "CmbDintel", -1, "UCframeTipo", {90, 270, 2760, 300})
      .FijaLista({kTiposDintel[0], kTiposDintel[1], kTiposDintel[2], kTiposDintel[3]});

  for (int i = 0; i < 3; ++i)
    f.CreaEn("UCframe", "UCframe5", i, "", {120, 1300, 2940, 2250})
        .FijaCaption(i == 0 ? "Hormigón" : i == 1 ? "Acero" : "Madera");
  // Concrete: the cement row and the control row share a place (one per
  // code edition).
  f.CreaRotulo("LblCem", -1, "UCframe5(0)", "Cemento", 90, 1020, 1200);
  f.CreaEn("ComboBox", "CmbCem", -1, "UCframe5(0)", {1320, 990, 1500, 300})
      .FijaLista({"Recomendado", "Otros"});
  f.CreaRotulo("LblAmb", -1, "UCframe5(0)", "Expos.", 90, 1380, 1200);
  f.CreaEn("ComboBox", "CmbAmbEspec", -1, "UCframe5(0)", {2100, 1350, 720, 300})
      .FijaLista({"   ", "Qa", "Qb", "Qc", "H ", "F ", "E "})
      .FijaTag("nolngpack");
  f.CreaEn("ComboBox", "CmbAmbGral", -1, "UCframe5(0)", {1320, 1350, 600, 300})
      .FijaLista({"I ", "IIa", "IIb", "IIIa", "IIIb", "IIIc", "IV"})
      .FijaTag("nolngpack");
  f.CreaRotulo("Label22", -1, "UCframe5(0)", "+", 1950, 1380, 120);
  f.CreaRotulo("Label5", -1, "UCframe5(0)", "Hormigón", 90, 300, 1200);
  f.CreaEn("ComboBox", "CmbHorm", -1, "UCframe5(0)", {1320, 270, 1500, 300})
      .FijaLista({"Idem gral.", "HA-10", "HA-15", "HA-20", "HA-25", "HA-30", "HA-35", "HA-40",
                  "HA-45", "HA-50"});
  f.CreaRotulo("LblAcero", -1, "UCframe5(0)", "Acero", 90, 660, 1200);
  f.CreaEn("ComboBox", "CmbAcero", -1, "UCframe5(0)", {1320, 630, 1500, 300})
      .FijaLista({"Idem gral.", "B-400-S", "B-500-S"});
  f.CreaRotulo("lblControl", -1, "UCframe5(0)", "Control", 90, 1020, 1200);
  f.CreaEn("ComboBox", "cmbControl", -1, "UCframe5(0)", {1320, 990, 1500, 300})
      .FijaLista({"Idem gral.", "Reducido", "Normal", "Intenso"});
  f.CreaRotulo("LblRecub", -1, "UCframe5(0)", "Recubrimiento (mm.)", 90, 1770, 1700);
  f.CreaEn("ComboBox", "CmbRecub", -1, "UCframe5(0)", {1920, 1740, 900, 300})
      .FijaLista(ItemsRecubDintel())
      .FijaTag("nolngpack");
  // Timber.
  f.CreaRotulo("LblServi", -1, "UCframe5(2)", "Servicio", 90, 660, 1200);
  ListaServiMadera(f.CreaEn("ComboBox", "CmbServi", -1, "UCframe5(2)", {1320, 630, 1500, 300}));
  f.CreaRotulo("LblResis", -1, "UCframe5(2)", "Resistente", 90, 300, 1200);
  ListaResisMadera(f.CreaEn("ComboBox", "CmbResis", -1, "UCframe5(2)", {1320, 270, 1500, 300}));
  f.CreaEn("UCButton", "CmdAyuda", -1, "UCframe5(2)", {90, 1050, 2760, 330})
      .FijaCaption("Clases Madera:");
  // Steel.
  f.CreaRotulo("LblAceroPerfil", -1, "UCframe5(1)", "Acero", 90, 300, 1200);
  f.CreaEn("ComboBox", "cmbAceroPerfil", -1, "UCframe5(1)", {1320, 270, 1500, 300})
      .FijaLista(acero::ItemsAcero());

  // The wall.
  f.CreaEn("UCframe", "UCframeMuro", -1, "", {120, 3600, 2940, 2160}).FijaCaption("Datos muro");
  f.CreaRotulo("LblEspesor", -1, "UCframeMuro", "Espesor muro cm", 90, 300, 1500);
  f.CreaNumero("txtEspesor", -1, "UCframeMuro", {1700, 270, 800, 285}, "24", 1, 500,
               "Espesor muro");
  f.CreaRotulo("LblDensidad", -1, "UCframeMuro", "Densidad kg/m3", 90, 660, 1500);
  f.CreaNumero("TxtDensidad", -1, "UCframeMuro", {1700, 630, 800, 285}, "1900",
               kDensidadFabricaMin, kDensidadFabricaMax,
               "Densidad");
  f.CreaRotulo("LblResFab", -1, "UCframeMuro", "Res.Fábrica", 90, 1020, 1500);
  f.CreaNumero("TxtQ", 0, "UCframeMuro", {1700, 990, 600, 285}, "33", kMinimoFabrica, 1000,
               "Resistencia de la fábrica");
  f.CreaRotulo("lbST", 0, "UCframeMuro", "Kg/cm2", 2320, 1020, 600);
  f.CreaRotulo("lbSI", 0, "UCframeMuro", "N/mm2", 2320, 1020, 600).FijaVisible(false);
  f.CreaRotulo("LbQSI", 0, "UCframeMuro", "0.1", 0, 0, 0).FijaVisible(false);
  f.CreaRotulo("LblCoefMin", -1, "UCframeMuro", "Coeficiente", 90, 1380, 1500);
  f.CreaNumero("TxCoefMin", -1, "UCframeMuro", {1700, 1350, 800, 285}, "1.7", kGammaFabricaMin,
               kGammaFabricaMax,
               "Coeficiente de la fábrica");
  f.CreaEn("UCButton", "cmdDefRes", -1, "UCframeMuro", {90, 1740, 2760, 330})
      .FijaCaption("Calcular resistencia");

  // Results.
  f.CreaEn("UCframe", "UCframe2", -1, "", {120, 5820, 2940, 2420}).FijaCaption("Resultados");
  f.CreaRotulo("LblCoef", -1, "UCframe2", "Coeficientes seguridad:", 90, 270, 2700);
  const char* res[4] = {"Flector", "Cortante", "Fábrica", "Flecha activa"};
  const char* rot[4] = {"LblRes1", "LblRes2", "LblRes4", "LblRes3"};
  for (int i = 0; i < 4; ++i) {
    const int top = 570 + 360 * i + (i >= 2 ? 360 : 0);
    f.CreaRotulo(rot[i], i == 1 ? 0 : -1, "UCframe2", res[i], 90, top + 30, 1300);
    EsResultado(f.CreaEn("TextBox", "TxtRes1", i, "UCframe2", {1500, top, 1300, 285})
                    .FijaLocked(true));
  }
  for (int i = 0; i < 2; ++i)
    EsResultado(f.CreaEn("TextBox", "txtCort", i, "UCframe2", {90 + 1410 * i, 1290, 1300, 285})
                    .FijaText("Compresión oblicua")
                    .FijaLocked(true),
                Limpieza::Ocultar)
        .FijaVisible(false);

  f.CreaEn("UCframe", "UCframeRecDat", -1, "", {120, 8300, 2940, 1820})
      .FijaCaption("Recuperar datos");
  f.CreaEn("ListBox", "List1", -1, "UCframeRecDat", {90, 270, 2760, 1460})
      .FijaToolTip("Click para ver y doble Click para borrar");

  // The lintel.
  const Formulario::Caja marco{3180, 540, 9900, 9580};
  f.CreaEn("Frame", "Frm1", -1, "", marco).FijaCaption("Dintel");
  f.CreaRotulo("LblTitulo", -1, "Frm1", "Descripción:", 120, 270, 1100);
  f.CreaEn("TextBox", "txtTitulo", -1, "Frm1", {1260, 270, 4200, 285}).FijaText("Dintel Fábrica 01");

  // Elevation: the masonry, the opening, the lintel, the floor and the
  // dimension lines, behind the height boxes.
  f.CreaEn("PictureBox", "Frame1", -1, "Frm1", {120, 700, 6000, 4300});
  f.CreaEn("LienzoFormas", "Frame1Dib", -1, "Frame1", {0, 0, 6000, 4300});
  CreaForma(f, "ShapeMuro", -1, "Frame1Dib", 200, 500, 5600, 2700, 0x000080, 0xD8E4F8);
  CreaForma(f, "ShapeHueco", -1, "Frame1Dib", 1000, 3200, 4000, 900, 0x000080, 0xFFFFFF);
  CreaForma(f, "Shape1", -1, "Frame1Dib", 600, 2950, 4800, 250, 0, kColorDintelHormigon);
  CreaForma(f, "Shape4", -1, "Frame1Dib", 200, 1350, 5600, 200, 0, 0x909090).FijaVisible(false);
  // 0..2 the opening, 3..4 the bearing, 5..7 the masonry height, 8..9 the
  // lintel's ends, 10..14 the floor height.
  const int cotas[15][4] = {
      {1000, 4000, 5000, 4000}, {1000, 3900, 1000, 4100}, {5000, 3900, 5000, 4100},
      {600, 3700, 1000, 3700},  {600, 3600, 600, 3800},   {5750, 500, 5750, 2950},
      {5650, 500, 5850, 500},   {5650, 2950, 5850, 2950}, {600, 3200, 600, 3800},
      {5400, 3200, 5400, 3800}, {400, 1550, 400, 2950},   {300, 1550, 500, 1550},
      {300, 2950, 500, 2950},   {200, 1550, 600, 1550},   {200, 2950, 600, 2950}};
  for (int i = 0; i < 15; ++i)
    CreaLinea(f, "LCot", i, "Frame1Dib", cotas[i][0], cotas[i][1], cotas[i][2], cotas[i][3])
        .FijaVisible(i < 10);
  // The colour samples of the materials and of the two sections.
  const std::uint32_t muestras[6] = {kColorDintelHormigon, kColorDintelAcero,    kColorDintelMadera,
                                     kColorDintelFabrica,  kColorDintelHormigon, kColorDintelMadera};
  const char* nombres[6] = {"ShapeH", "ShapeA", "ShapeM", "ShapeF", "ShapeH1", "ShapeM1"};
  for (int i = 0; i < 6; ++i)
    CreaForma(f, nombres[i], -1, "Frame1Dib", 0, 0, 100, 100, 0, muestras[i]).FijaVisible(false);

  f.CreaEn("CheckBox", "chkForjado", -1, "Frame1", {120, 100, 1300, 285}).FijaCaption("Forjado");
  // An opening wider than 20 m is bridged by a beam or a truss, not by a
  // lintel in a wall; a bearing beyond 5 m is a wall of its own.
  f.CreaNumero("TxtCota", 0, "Frame1", {2700, 3720, 600, 285}, "2.50", 0.1, 20, "Hueco");
  f.CreaNumero("TxtCota", 1, "Frame1", {300, 3300, 600, 285}, "0.20", 0.01, 5, "Entrega");
  // A floor height or load is read only while "Forjado" is ticked; its sign
  // is judged then (ValidaAntesDelRango).
  f.CreaNumero("TxtCota", 2, "Frame1", {550, 2100, 600, 285}, "1.20", -1e6, 1000,
               "Altura del forjado")
      .FijaVisible(false);
  // The masonry above carries its band of load onto the lintel: never 0.
  f.CreaNumero("TxtCota", 3, "Frame1", {5100, 1700, 600, 285}, "2.4", 0.01, 100,
               "Altura de la fábrica");

  f.CreaEn("UCframe", "UCframeF", -1, "Frm1", {6300, 700, 3450, 1100})
      .FijaCaption("Cargas forjado")
      .FijaVisible(false);
  f.CreaRotulo("LblConc", -1, "UCframeF", "Concarga", 90, 300, 1300);
  f.CreaNumero("TxtQ", 2, "UCframeF", {1500, 270, 800, 285}, "1.2", -1e6, 1e6, "Concarga")
      .MarcaAccion();
  f.CreaRotulo("LblSobr", -1, "UCframeF", "Sobrecarga", 90, 690, 1300);
  f.CreaNumero("TxtQ", 3, "UCframeF", {1500, 660, 800, 285}, "1.0", -1e6, 1e6, "Sobrecarga")
      .MarcaAccion();
  f.CreaRotulo("lbST", 1, "UCframeF", "t/m", 2400, 480, 800);
  f.CreaRotulo("lbSI", 1, "UCframeF", "kN/m", 2400, 480, 800).FijaVisible(false);

  f.CreaRotulo("LblCargas", -1, "Frm1", "Cargas totales (con.+sobr.) sin mayorar en", 6300, 2000,
               3450, 480);
  f.CreaRotulo("lbST", 2, "Frm1", "t/m", 7850, 2580, 600);
  f.CreaRotulo("lbSI", 2, "Frm1", "kN/m", 7850, 2580, 600).FijaVisible(false);
  f.CreaRotulo("LblQ1", -1, "Frm1", "q1=", 6300, 2580, 500);
  f.CreaEn("TextBox", "TxtQ", 1, "Frm1", {6850, 2550, 900, 285}).FijaText("2.1").FijaLocked(true);
  for (int i = 1; i <= 3; ++i) f.CreaRotulo("LbQSI", i, "Frm1", "10", 0, 0, 0).FijaVisible(false);

  // Section: the lintel along its span with its bars, the cross section.
  f.CreaEn("PictureBox", "Picture2", -1, "Frm1", {120, 5100, 6000, 4300});
  f.CreaEn("LienzoFormas", "Picture2Dib", -1, "Picture2", {0, 0, 6000, 4300});
  CreaForma(f, "ShapeV", -1, "Picture2Dib", 200, 1100, 4000, 900, 0, kColorDintelHormigon);
  CreaForma(f, "Shape2", -1, "Picture2Dib", 4700, 1000, 800, 1000, 0, kColorDintelHormigon);
  // 0 the continuous top bars, 1-2 and 3-4 the extra top bars at the left
  // and right ends (bar and hook), 5-6 the ends of the central stirrup
  // zone, 7 the continuous bottom bars, 8 the extra bottom bars, 9-10 the
  // bottom hooks.
  const int barras[11][4] = {
      {250, 1200, 4150, 1200}, {250, 1260, 1300, 1260}, {250, 1260, 250, 1500},
      {3100, 1260, 4150, 1260}, {4150, 1260, 4150, 1500}, {1300, 1100, 1300, 2000},
      {3100, 1100, 3100, 2000}, {250, 1900, 4150, 1900}, {800, 1840, 3600, 1840},
      {250, 1700, 250, 1900},  {4150, 1700, 4150, 1900}};
  for (int i = 0; i < 11; ++i) {
    Control& l = CreaLinea(f, "LnAv", i, "Picture2Dib", barras[i][0], barras[i][1],
                           barras[i][2], barras[i][3], i == 8 ? kSinBarraDintel : kBarraDintel);
    if (i == 5 || i == 6) l.FijaProp("BorderStyle", "2");
    else l.FijaProp("BorderWidth", "2");
  }
  const struct {
    const char* texto;
    int left, top, ancho;
  } etiquetas[7] = {{"(cercos de 2 ramas)", 200, 3950, 2400}, {"cm", 5500, 2430, 300},
                    {"b=", 4400, 2430, 300},  {"h=", 4400, 2790, 300},
                    {"Izq.", 200, 3350, 600},  {"Centro", 1500, 3350, 700},
                    {"Der.", 2800, 3350, 600}};
  // The bar-present and bar-absent colours, as the bottom lines are drawn.
  color_con_ = f("LnAv", 7).ForeColor();
  color_sin_ = f("LnAv", 8).ForeColor();
  for (int i = 0; i < 7; ++i)
    f.CreaRotulo("lblCerc1", i, "Picture2", etiquetas[i].texto, etiquetas[i].left,
                 etiquetas[i].top, etiquetas[i].ancho);
  f.CreaNumero("TextDviga", 0, "Picture2", {4750, 2400, 600, 285}, "24", 0, 10000, "Ancho b");
  f.CreaNumero("TextDviga", 1, "Picture2", {4750, 2760, 600, 285}, "30", 0, 10000, "Canto h");
  const int vig[5][2] = {{1500, 500}, {200, 500}, {2900, 500}, {1500, 2300}, {1500, 2650}};
  for (int i = 0; i < 5; ++i) {
    Control& p = f.CreaEn("UCNumDiam", "UCArVig", i, "Picture2", {vig[i][0], vig[i][1], 1150, 270});
    p.FijaProp("NumBarras", "2");
    p.FijaProp("Diametro", "12");
  }
  f.CreaEn("CheckBox", "ChArV", 1, "Picture2", {200, 200, 1100, 285}).FijaCaption("Refuerzo");
  f.CreaEn("CheckBox", "ChArV", 2, "Picture2", {2900, 200, 1100, 285}).FijaCaption("Refuerzo");
  f.CreaEn("CheckBox", "ChArV", 3, "Picture2", {200, 2650, 1100, 285}).FijaCaption("Refuerzo");
  for (int i = 0; i < 3; ++i) {
    Control& p =
        f.CreaEn("UCNumDiamSep", "UCArCer", i, "Picture2", {200 + 1300 * i, 3600, 1250, 270});
    p.FijaProp("NumBarras", "1");
    p.FijaProp("Diametro", "8");
    p.FijaProp("Separacion", "20");
  }
  Control& perfil = f.CreaEn("UCPerfil", "UCPerfil1", -1, "Frm1", {3360, 7500, 2760, 1440});
  LeeBolsaPicker(perfil, {{"Num", "2"}, {"Perfil", "IPE"}, {"Tam", "120"}, {"Ancho", "20.0"},
                          {"Espesor", "1"}});
  perfil.FijaVisible(false);

  // Fire (timber).
  f.CreaEn("UCframe", "UCframeFuego", -1, "Frm1", {6300, 5100, 3450, 1900})
      .FijaCaption("Resistencia al fuego")
      .FijaVisible(false);
  f.CreaRotulo("LblUso", -1, "UCframeFuego", "Uso", 90, 300, 900);
  f.CreaEn("ComboBox", "CmbUso", -1, "UCframeFuego", {1000, 270, 2300, 300})
      .FijaLista({"viv. y ofic.", "Uso público"});
  f.CreaRotulo("LblEF", -1, "UCframeFuego", "EF=", 90, 690, 900);
  f.CreaNumero("txtEF", -1, "UCframeFuego", {1000, 660, 700, 285}, "60", -1e6, 10000,
               "Resistencia al fuego");
  f.CreaRotulo("LblMin", -1, "UCframeFuego", "min", 1800, 690, 500);
  f.CreaRotulo("LblResF1", -1, "UCframeFuego", "Flector", 90, 1110, 900);
  EsResultado(f.CreaEn("TextBox", "txtResF1", -1, "UCframeFuego", {1000, 1080, 1000, 285})
                  .FijaLocked(true));
  f.CreaRotulo("LblResF2", -1, "UCframeFuego", "Corte", 90, 1470, 900);
  EsResultado(f.CreaEn("TextBox", "txtResF2", -1, "UCframeFuego", {1000, 1440, 1000, 285})
                  .FijaLocked(true));

  f.CreaEn("RichTextBox", "RichTextBox1", -1, "", marco).FijaVisible(false);

  f.On("CmbDintel", Evento::Click, [this] { CmbDintel_Click(); });
  f.On("TxtCota", Evento::Change, [this, &f](Control& c) { txtCota_Change(f, c.Index()); });
  f.On("ChArV", Evento::Click, [this, &f](Control& c) { ChArV_Click(f, c.Index()); });
  f.On("chkForjado", Evento::Click, [this, &f] { chkForjado_Click(f); });
  for (const char* n : {"TextDviga", "TxtDensidad", "txtEspesor", "TxtQ"})
    f.On(n, Evento::Change, [this] { CalCargas(); });
  f.On("UCPerfil1", Evento::Cambio, [this] { CalCargas(); });
  f.On("cmdDefRes", Evento::Click, [this] { AbreFabricaModal(*this, "frmMDint"); });
  f.On("CmdAyuda", Evento::Click, [] { CmdAyuda_ClickMadera(); });
}

void FrmMDint::RecibeFabrica(const std::vector<DatoDevuelto>& datos) {
  AplicaDevolucionFabrica(*this, datos);
}

void FrmMDint::FijaDefectos(Formulario& f) {
  f["CmbRecub"].FijaListIndex(3);
  // The work's masonry; its strength is kept in t/m2.
  const double fk = TiResFabGral / 10.0;
  f("TxtQ", 0).FijaText(FormatoLibreUsuario(SistemaUnidades == 1 ? fk : fk / 10.0));
  f["TxCoefMin"].FijaText(FormatoDec2(TiCoefMinF));
  f["TxtDensidad"].FijaText(FormatoEntero(TiDensFabr));
  f["Shape1"].FijaBackColor(f["ShapeH"].BackColor());
}

void FrmMDint::TrasCargar(Formulario& f) {
  CalCargas();
  // Two decimals for the heights, the plain number for the rest.
  for (int i = 0; i <= 3; ++i) f("TxtCota", i).FijaText(FormatoDec2(CajaDintel(f, "TxtCota", i)));
  for (int i : {0, 2, 3}) f("TxtQ", i).FijaText(FormatoLibreUsuario(CajaDintel(f, "TxtQ", i)));
  f["TxCoefMin"].FijaText(FormatoLibreUsuario(CajaDintel(f, "TxCoefMin")));
}

void FrmMDint::TrasElegir(Formulario& f) { DibujaBarras(f); }

DatosCargaDintel FrmMDint::LeeDatosCarga(Formulario& f) const {
  DatosCargaDintel d;
  d.tipo = f.C("CmbDintel").ListIndex();
  d.luz = CajaDintel(f, "TxtCota", 0);
  d.entrega = CajaDintel(f, "TxtCota", 1);
  d.altura_forjado = CajaLeida(f, "TxtCota", 2);
  d.altura_fabrica = CajaDintel(f, "TxtCota", 3);
  d.espesor = CajaDintel(f, "txtEspesor");
  d.densidad = CajaDintel(f, "TxtDensidad");
  d.b = CajaLeida(f, "TextDviga", 0);
  d.h = CajaLeida(f, "TextDviga", 1);
  d.area_perfil = PropDintel(f, "UCPerfil1", "Area");
  d.forjado = f.C("chkForjado").Value() == 1;
  d.q_perm = CajaLeida(f, "TxtQ", 2) / FactorCargaDintel();
  d.q_var = CajaLeida(f, "TxtQ", 3) / FactorCargaDintel();
  return d;
}

void FrmMDint::CalCargas() {
  Formulario& f = *this;
  const CargasDintel c = CargasDelDintel(LeeDatosCarga(f));
  const double total = c.perm + c.var;
  // A sum beyond any number shows nothing; Calculate refuses its boxes.
  const std::string t = std::isfinite(total) && std::fabs(total) < 1e300
                            ? TextoGeneral(Redondea(total, 2) * FactorCargaDintel())
                            : std::string();
  if (f("TxtQ", 1).Text() != t) f("TxtQ", 1).FijaText(t);
}

void FrmMDint::ReglaExposicion(Formulario& f) {
  // A stored lintel keeps the cover it was saved with.
  if (Cargando) return;
  Control& r = f["CmbRecub"];
  r.FijaListIndex(RecubrimientoPorExposicion(1998, f["CmbAmbGral"].ListIndex(), 0, r.ListIndex()));
}

void FrmMDint::CmbDintel_Click() {
  Formulario& f = *this;
  const int tipo = f["CmbDintel"].ListIndex();
  if (tipo < 0 || tipo > 3) return;
  for (int i = 0; i < 3; ++i) f("UCframe5", i).FijaVisible(false);
  f["UCframeFuego"].FijaVisible(false);
  const Control& muestra = f[kMuestraTipoDintel[tipo]];
  for (const char* n : {"ShapeV", "Shape1"})
    f[n].FijaBackColor(muestra.BackColor()).FijaForeColor(muestra.ForeColor());
  f["UCPerfil1"].FijaVisible(tipo == kDintelAcero);
  switch (tipo) {
    case kDintelHormigon:
    case kDintelFabricaArmada:
      f("UCframe5", 0).FijaVisible(true);
      f["Label5"].FijaVisible(tipo == kDintelHormigon);
      f["CmbHorm"].FijaVisible(tipo == kDintelHormigon);
      VisibilidadEHE(f);
      break;
    case kDintelAcero: f("UCframe5", 1).FijaVisible(true); break;
    default:
      f("UCframe5", 2).FijaVisible(true);
      f["UCframeFuego"].FijaVisible(true);
      break;
  }
  const bool hormigon = tipo == kDintelHormigon;
  for (int i = 0; i <= 10; ++i) f("LnAv", i).FijaVisible(hormigon);
  for (int i = 0; i <= 4; ++i) f("UCArVig", i).FijaVisible(hormigon);
  for (int i = 0; i <= 1; ++i) f("TextDviga", i).FijaVisible(hormigon || tipo == kDintelMadera);
  for (int i = 0; i <= 6; ++i)
    f("lblCerc1", i).FijaVisible(hormigon || (tipo == kDintelMadera && (i == 2 || i == 3)));
  for (int i = 1; i <= 3; ++i) f("ChArV", i).FijaVisible(hormigon);
  for (int i = 0; i <= 2; ++i) f("UCArCer", i).FijaVisible(hormigon);
  f["ShapeV"].FijaVisible(true);
  Control& seccion = f["Shape2"];
  seccion.FijaVisible(hormigon || tipo == kDintelMadera);
  if (hormigon || tipo == kDintelMadera) {
    const Control& m = f[hormigon ? "ShapeH1" : "ShapeM1"];
    seccion.FijaProp("Shape", hormigon ? "0" : "4");
    seccion.FijaBackColor(m.BackColor()).FijaForeColor(m.ForeColor());
  }
  // A reinforced-masonry lintel has its bottom bars only.
  if (tipo == kDintelFabricaArmada) {
    for (int i = 7; i <= 10; ++i) f("LnAv", i).FijaVisible(true);
    f("UCArVig", 3).FijaVisible(true);
    f("ChArV", 3).FijaVisible(true);
  }
  DibujaBarras(f);
}

void FrmMDint::DibujaBarras(Formulario& f) {
  const int tipo = f["CmbDintel"].ListIndex();
  const bool grupos = tipo == kDintelHormigon;
  const auto color = [&](int i) { return f("ChArV", i).Value() == 1 ? color_con_ : color_sin_; };
  if (grupos) {
    for (int i : {1, 2}) f("UCArVig", i).FijaVisible(f("ChArV", i).Value() == 1);
  }
  if (grupos || tipo == kDintelFabricaArmada)
    f("UCArVig", 4).FijaVisible(f("ChArV", 3).Value() == 1);
  for (int i : {1, 2}) f("LnAv", i).FijaForeColor(color(1));
  for (int i : {3, 4}) f("LnAv", i).FijaForeColor(color(2));
  f("LnAv", 8).FijaForeColor(color(3));
}

void FrmMDint::ChArV_Click(Formulario& f, int i) {
  if (i < 1 || i > 3) return;
  DibujaBarras(f);
}

void FrmMDint::chkForjado_Click(Formulario& f) {
  const bool ver = f["chkForjado"].Value() == 1;
  for (int i = 10; i <= 14; ++i) f("LCot", i).FijaVisible(ver);
  f("TxtCota", 2).FijaVisible(ver);
  f["Shape4"].FijaVisible(ver);
  f["UCframeF"].FijaVisible(ver);
  // The floor ticked back stands no higher than the masonry.
  if (ver) txtCota_Change(f, 3);
  CalCargas();
}

void FrmMDint::txtCota_Change(Formulario& f, int i) {
  if (ocupado_) return;
  ocupado_ = true;
  struct Libera {
    bool& b;
    ~Libera() { b = false; }
  } libera{ocupado_};
  // The floor never stands above the top of the masonry; a stored lintel
  // comes back as saved, and a floor left out moves nothing.
  if (!Cargando && CajaLeida(f, "TxtCota", 2) > CajaDintel(f, "TxtCota", 3)) {
    if (i == 2) f("TxtCota", 3).FijaText(FormatoLibreUsuario(CajaDintel(f, "TxtCota", 2)));
    if (i == 3) f("TxtCota", 2).FijaText(f("TxtCota", 3).Text());
  }
  CalCargas();
}

bool FrmMDint::CajaNoLeida(const Control& c) const {
  return !CajaLeidaDintel(*this, c.Name(), c.Index());
}

std::optional<FrmMDint::Rechazo> FrmMDint::ValidaAntesDelRango(Formulario& f) {
  const int tipo = f["CmbDintel"].ListIndex();
  // A negative size or load the check reads, named as the user reads it.
  for (Control* c : {&f("TxtCota", 0), &f("TxtCota", 1), &f["txtEspesor"], &f["TxtDensidad"],
                     &f("TxtCota", 3), &f("TxtCota", 2), &f("TxtQ", 2), &f("TxtQ", 3),
                     &f("TextDviga", 0), &f("TextDviga", 1), &f["txtEF"]})
    if (CajaLeidaDintel(f, c->Name(), c->Index()) && NumeroDintel(c->Text()) < 0)
      return RechazoMedidaNegativa(*c);
  const auto positivo = [&](double v) { return v > 0; };
  bool mal = false;
  for (int i : {0, 1}) mal = mal || !positivo(CajaDintel(f, "TxtCota", i));
  mal = mal || !positivo(CajaDintel(f, "txtEspesor")) || !positivo(CajaDintel(f, "TxtQ", 0)) ||
        !positivo(CajaDintel(f, "TxCoefMin"));
  mal = mal || CajaDintel(f, "TxtDensidad") < 0 || CajaDintel(f, "TxtCota", 3) < 0;
  mal = mal || CajaLeida(f, "TxtCota", 2) < 0 || CajaLeida(f, "TxtQ", 2) < 0 ||
        CajaLeida(f, "TxtQ", 3) < 0;
  if (tipo == kDintelAcero)
    if (auto r = RechazoChapaTecleada(f["UCPerfil1"])) return r;
  const auto picker = [&](const char* n, int i, const char* p) {
    return NumeroDintel(f.C(n, i).Prop(p));
  };
  switch (tipo) {
    case kDintelHormigon: {
      const double h = CajaDintel(f, "TextDviga", 1);
      const std::string recub = TextoElegido(f, "CmbRecub");
      mal = mal || !positivo(CajaDintel(f, "TextDviga", 0)) || !(h * 10 > NumeroDintel(recub));
      for (int i = 0; i <= 4; ++i)
        mal = mal || picker("UCArVig", i, "NumBarras") < 0 || picker("UCArVig", i, "Diametro") < 0;
      // The deflection needs tension steel at midspan.
      mal = mal || !(picker("UCArVig", 3, "NumBarras") * picker("UCArVig", 3, "Diametro") > 0);
      for (int i = 0; i <= 2; ++i)
        mal = mal || !positivo(picker("UCArCer", i, "Separacion")) ||
              picker("UCArCer", i, "NumBarras") < 0 || picker("UCArCer", i, "Diametro") < 0;
      break;
    }
    case kDintelAcero:
      for (const char* p : {"Area", "Ix", "Canto", "Ancho"})
        mal = mal || !positivo(PropDintel(f, "UCPerfil1", p));
      mal = mal || PropDintel(f, "UCPerfil1", "Iy") < 0;
      break;
    case kDintelMadera:
      mal = mal || !positivo(CajaDintel(f, "TextDviga", 0)) || !positivo(CajaDintel(f, "TextDviga", 1)) ||
            CajaDintel(f, "txtEF") < 0;
      break;
    case kDintelFabricaArmada:
      mal = mal || !positivo(CajaDintel(f, "TxtCota", 3));
      for (int i : {3, 4})
        mal = mal || picker("UCArVig", i, "NumBarras") < 0 || picker("UCArVig", i, "Diametro") < 0;
      break;
    default: break;  // no type chosen: refused with the other empty choices
  }
  if (mal) return Rechazo{Msg(1273) + "\r\n" + Msg(8), Msg(9)};
  return std::nullopt;
}

FrmMDint::Lectura FrmMDint::LeeEntrada(Formulario& f) {
  const Rechazo datos{Msg(1273) + "\r\n" + Msg(8), Msg(9)};
  const int tipo = f["CmbDintel"].ListIndex();
  if (tipo < kDintelHormigon || tipo > kDintelFabricaArmada) return datos;
  const CargasDintel c = CargasDelDintel(LeeDatosCarga(f));
  if (!(c.perm + c.var > 0)) return Rechazo{Msg(1855), Msg(9)};

  EntradaDintel e;
  e.tipo = tipo;
  e.luz = CajaDintel(f, "TxtCota", 0);
  e.entrega = CajaDintel(f, "TxtCota", 1);
  e.altura_forjado = CajaLeida(f, "TxtCota", 2);
  e.altura_fabrica = CajaDintel(f, "TxtCota", 3);
  e.fk = CajaDintel(f, "TxtQ", 0);
  e.unidades = SistemaUnidades;
  e.gamma_m = CajaDintel(f, "TxCoefMin");
  e.espesor_muro = CajaDintel(f, "txtEspesor");
  e.ehe = EHE;
  e.carga_perm = c.perm;
  e.carga_var = c.var;

  const int control = NivelControlVentana(f, ControlGral);
  e.nivel_control = control;
  const auto recubrimiento = [&] {
    e.recub = e.recub_nominal = NumeroDintel(TextoElegido(f, "CmbRecub")) / 1000;
  };
  const auto fuerza = [&](const char* n, int i, float fyd) {
    const Control& p = f(n, i);
    return AreaBarras(p.Prop("NumBarras"), p.Prop("Diametro"), fyd);
  };
  switch (tipo) {
    case kDintelHormigon:
    case kDintelFabricaArmada: {
      const Mayoracion m = CoefMayoracion(control);
      e.gamma_g = m.gammaG;
      e.gamma_q = m.gammaQ;
      e.Fyk = FykAcero(ResuelveIndice(f["CmbAcero"].ListIndex(), TiAceGral));
      if (tipo == kDintelHormigon) {
        // EHE-98 sets the load factors by the level of execution control
        // (EHE-98 art. 95.5); EHE-08 has one pair whatever the level.
        if (EHE != 1998) {
          e.gamma_g = 1.35;
          e.gamma_q = 1.5;
        }
        e.Fck = FckHormigon(ResuelveIndice(f["CmbHorm"].ListIndex(), TiHorGral));
      }
      const ResistenciasCalculo rc = ResistenciasDeCalculo(e.Fck, e.Fyk, control);
      if (tipo == kDintelHormigon) e.Fcd = rc.fcd;
      e.Fyd = rc.fyd;
      recubrimiento();
      e.FuerzaArmInf = fuerza("UCArVig", 3, rc.fyd);
      e.FuerzaRefInf = f("ChArV", 3).Value() == 1 ? fuerza("UCArVig", 4, rc.fyd) : 0;
      if (tipo == kDintelFabricaArmada) {
        e.ancho = e.espesor_muro / 100;
        e.canto = e.altura_fabrica;
        break;
      }
      e.ancho = CajaDintel(f, "TextDviga", 0) / 100;
      e.canto = CajaDintel(f, "TextDviga", 1) / 100;
      e.FuerzaArmSup = fuerza("UCArVig", 0, rc.fyd);
      e.FuerzaRefSupIzq = f("ChArV", 1).Value() == 1 ? fuerza("UCArVig", 1, rc.fyd) : 0;
      e.FuerzaRefSupDer = f("ChArV", 2).Value() == 1 ? fuerza("UCArVig", 2, rc.fyd) : 0;
      double* cercos[3] = {&e.FuerzaCercosIzq, &e.FuerzaCercosCen, &e.FuerzaCercosDer};
      double* sep[3] = {&e.SepCercosIzq, &e.SepCercosCen, &e.SepCercosDer};
      for (int i = 0; i < 3; ++i) {
        *cercos[i] = 2 * fuerza("UCArCer", i, rc.fyd);
        *sep[i] = NumeroDintel(f("UCArCer", i).Prop("Separacion"));
      }
      break;
    }
    case kDintelAcero:
      e.gamma_g = 1.35;
      e.gamma_q = 1.5;
      e.grado_acero = acero::GradoDeCombo(f["cmbAceroPerfil"].ListIndex(), TiAcPGral);
      if (e.grado_acero < 0 || e.grado_acero > 6) return datos;
      {
        // The grade's fy at the profile's thicker plate, or at the one
        // typed with a section of the user's own.
        const auto serie = SerieDeNombre(f["UCPerfil1"].Prop("Perfil"));
        const double t = serie && *serie != kOtro
                             ? 10.0 * std::max(PropDintel(f, "UCPerfil1", "EspAla"),
                                               PropDintel(f, "UCPerfil1", "EspAlma"))
                             : ChapaTecleadaMm(f["UCPerfil1"]);
        e.chapa_tecleada_mm = serie && *serie != kOtro ? 0.0 : t;
        const std::optional<float> fy = FyAceroEspesor(e.grado_acero, t);
        if (!fy) return Rechazo{Msg(2985), Msg(9)};
        e.Fyk = *fy;
      }
      e.area_perfil = PropDintel(f, "UCPerfil1", "Area");
      e.inercia_x = PropDintel(f, "UCPerfil1", "Ix");
      e.inercia_y = PropDintel(f, "UCPerfil1", "Iy");
      e.ancho = PropDintel(f, "UCPerfil1", "Ancho") / 100;
      e.canto = PropDintel(f, "UCPerfil1", "Canto") / 100;
      {
        // The flanges bear on the masonry, not the gap a pair leaves
        // between them; a typed section has no flange width and keeps W.
        const double ala = PropDintel(f, "UCPerfil1", "AnchoPerfil");
        const double num = PropDintel(f, "UCPerfil1", "Num") == 2 ? 2 : 1;
        if (ala > 0) e.ancho_apoyo = num * ala / 100;
      }
      break;
    default:
      e.gamma_g = 1.35;
      e.gamma_q = 1.5;
      e.ancho = CajaDintel(f, "TextDviga", 0) / 100;
      e.canto = CajaDintel(f, "TextDviga", 1) / 100;
      e.clase_resistente = ResuelveClaseMadera(f["CmbResis"].ListIndex(), TiClResis);
      e.clase_servicio = ResuelveClaseMadera(f["CmbServi"].ListIndex(), TiClServi);
      if (e.clase_resistente < 1 || e.clase_resistente > 24 || e.clase_servicio < 1 ||
          e.clase_servicio > 3)
        return datos;
      e.tiempo_fuego = CajaLeida(f, "txtEF");
      e.uso_publico = f["CmbUso"].ListIndex() > 0;
      break;
  }
  e.coef_may_ponderado = (e.gamma_q * e.carga_var + e.gamma_g * e.carga_perm) /
                         (e.carga_var + e.carga_perm);

  TextosVentanaDintel t;
  t.titulo = f["txtTitulo"].Text();
  t.cota2 = f("TxtCota", 2).Text();
  t.cota3 = f("TxtCota", 3).Text();
  t.forjado = f["chkForjado"].Value() == 1;
  t.q_forjado_perm = CajaLeida(f, "TxtQ", 2) / FactorCargaDintel();
  t.q_forjado_var = CajaLeida(f, "TxtQ", 3) / FactorCargaDintel();
  t.espesor = f["txtEspesor"].Text();
  t.densidad = f["TxtDensidad"].Text();
  t.coef_min = f["TxCoefMin"].Text();
  const auto entrada = [&f](const char* n, int i) {
    const Control& c = f[n];
    return i >= 0 && i < c.ListCount() ? c.List(i) : std::string();
  };
  t.clase_resistente = entrada("CmbResis", e.clase_resistente);
  t.clase_servicio = entrada("CmbServi", e.clase_servicio);
  const Control& p = f["UCPerfil1"];
  t.perfil_num = p.Prop("Num");
  t.perfil_serie = p.Prop("Perfil");
  t.perfil_tamano = p.Prop("Tamano");
  t.perfil_canto = p.Prop("Canto");
  return DatosVentanaDintel{e, t};
}

FrmMDint::Calculado FrmMDint::CalculaElemento(const DatosVentanaDintel& d) {
  try {
    return CalcDintel(d.dintel);
  } catch (const AppError&) {
    // What the window lets through the check takes; a value beyond what the
    // check can carry to a finite result is refused as the window's own.
    return Rechazo{Msg(1273) + "\r\n" + Msg(8), Msg(9)};
  }
}

void FrmMDint::EscribeResultado(Formulario& f, const DatosVentanaDintel& d,
                                const ResultadoDintel& r) {
  const double total = d.dintel.carga_perm + d.dintel.carga_var;
  const std::string q1 = TextoGeneral(Redondea(total, 2) * FactorCargaDintel());
  if (f("TxtQ", 1).Text() != q1) f("TxtQ", 1).FijaText(q1);
  for (int i = 0; i < 4; ++i) f("TxtRes1", i).FijaText(r.TxtRes1[static_cast<size_t>(i)]);
  for (int i = 0; i < 2; ++i) f("txtCort", i).FijaVisible(r.txtCort[static_cast<size_t>(i)]);
  f["LblRes3"].FijaVisible(r.LblRes3);
  f("TxtRes1", 3).FijaVisible(r.LblRes3);
  f["txtResF1"].FijaText(r.txtResF1);
  f["txtResF2"].FijaText(r.txtResF2);
}

std::vector<std::string> FrmMDint::Avisos(const ResultadoDintel& r) {
  return TextosAvisosDintel(r);
}

bool FrmMDint::EscribeListado(Formulario&, const std::string& ruta, const DatosVentanaDintel& d,
                              const ResultadoDintel& r) {
  return listado::GrabaLineas(ruta, ListadoDintel(d.dintel, r, d.textos));
}

void FrmMDint::DeclaraAutocomprobacion(Autocomprobacion& a) const {
  a.Coeficientes({"TxtRes1(0)", "TxtRes1(1)", "TxtRes1(2)", "TxtRes1(3)", "txtResF1", "txtResF2"});
  SinRedondearDeUltimoCalculo<FrmMDint>(
      a, {"TxtRes1(0)", "TxtRes1(1)", "TxtRes1(2)", "txtResF1", "txtResF2"},
      [](const auto&, const ResultadoDintel& r) {
        return CifrasSinRedondear{r.CoefFlector, r.CoefCortante, r.CoefFabrica, r.CoefFlexionFuego,
                                  r.CoefCortanteFuego};
      });
  a.Accion("TxtQ(2)");
  a.Accion("TxtQ(3)");
  // Reinforced masonry is a deep beam whose depth is the masonry above the
  // opening (CTE DB SE-F 5.4): a taller wall lengthens the lever arm, z =
  // min(0.2 l + 0.4 h, 0.7 l, h/1.3), and the compression block 0.4 fd b
  // (1.3 z)^2, and its shear depth d = 1.3 z with them, while the masonry it
  // carries is at most a band 0.6 of the span tall.
  a.Accion("TxtCota(3)", Autocomprobacion::Efecto::Ambos,
           "the masonry's height is the reinforced-masonry lintel's depth: its lever arm and "
           "its shear depth grow",
           {"TxtRes1(0)", "TxtRes1(1)", "TxtRes1(2)"})
      // z reaches its cap 0.7 l once 0.2 l + 0.4 h and h / 1.3 both pass it,
      // at h = 1.25 l: no taller wall lengthens the lever or the depth.
      .Cuando("the lintel is reinforced masonry whose lever arm still grows with its height",
              CuandoDeUltimoCalculo<FrmMDint>(
                  [](const DatosVentanaDintel& d, const ResultadoDintel& r) {
                    const EntradaDintel& e = d.dintel;
                    return e.tipo == kDintelFabricaArmada &&
                           e.altura_fabrica < 1.25 * (r.L + r.DistApoyo);
                  }));
  a.Resistencia("TextDviga(1)", 1, "a shallower lintel's own weight falls with it",
                {"TxtRes1(2)"});
  a.Resistencia("UCArVig(0).NumBarras");
  // A steel lintel typed by its properties with its thickest plate 15 mm
  // thicker: a band of lower yield strength or the same one.
  a.Resistencia("UCPerfil1.EspMax", -15);
  // EHE-98 takes the load factors from the control level (1.50/1.60 at
  // normal, 1.60/1.80 at reduced), EHE-08 1.35/1.50 at any: qd moves the
  // concrete and reinforced-masonry lintels' bending and shear and the
  // reaction their bearing gives the masonry alike. The bending also on
  // EHE-98's 0.85 fcd block, the shear also by each edition's concrete
  // share (ξ capped at 2 under EHE-08 only), the deflection by each
  // edition's cracking strength: the concrete lintel's alone. A steel
  // profile or a timber beam takes 1.35/1.50 and no EHE clause under
  // either edition: every coefficient of theirs is compared. At the
  // intense level EHE-98's factors are EHE-08's.
  const auto tipo = [](const Formulario& f) {
    return f.Existe("CmbDintel") ? f.C("CmbDintel").ListIndex() : -1;
  };
  // EHE-98's factors are never the smaller: its bending and the masonry's
  // bearing never read safer; the concrete lintel's shear may, by ξ.
  a.EdicionDistinta({"TxtRes1(0)", "TxtRes1(1)", "TxtRes1(2)"}, Autocomprobacion::kControlEHE)
      .NoMayorEn98({"TxtRes1(0)", "TxtRes1(2)"})
      .Cuando("a concrete or reinforced-masonry lintel below the intense control level",
              [tipo](const Formulario& f) {
                constexpr int kIntenso = 2;
                return (tipo(f) == kDintelHormigon || tipo(f) == kDintelFabricaArmada) &&
                       ResuelveIndice(f.C("cmbControl").ListIndex(), ControlGral) != kIntenso;
              });
  const auto hormigon = [tipo](const Formulario& f) { return tipo(f) == kDintelHormigon; };
  a.EdicionDistinta({"TxtRes1(0)"}, Autocomprobacion::kFcdEHE)
      .NoMayorEn98({"TxtRes1(0)"})
      .Cuando("a concrete lintel", hormigon);
  a.EdicionDistinta({"TxtRes1(1)"}, Autocomprobacion::kCortanteEHE)
      .Cuando("a concrete lintel", hormigon);
  a.EdicionDistinta({"TxtRes1(3)"}, Autocomprobacion::kFlechaEHE)
      .Cuando("a concrete lintel", hormigon);
  // A lower control level raises the load factors of the lintel and of
  // the reaction it delivers to the masonry alike.
  a.Interruptor("control level", "cmbControl", 3, 1, 2);
  a.Cota("bearing under the lintel's own design load",
         CotaDeUltimoCalculo<FrmMDint>([](const DatosVentanaDintel& d,
                                          const ResultadoDintel& r) -> std::optional<std::string> {
           const EntradaDintel& e = d.dintel;
           if (e.tipo == kDintelFabricaArmada) return std::nullopt;
           // R = (L + a) qd / 2 at the listed factors; fd from fk and γM.
           const double qd = e.gamma_g * e.carga_perm + e.gamma_q * e.carga_var;
           const double fd = e.fk * (e.unidades == 1 ? 10.0 : 100.0) / e.gamma_m;
           const double R = (e.luz + e.entrega) * qd / 2.0;
           if (!(R > 0.0)) return std::nullopt;
           const double cota = fd * r.AnchoApoyo * e.entrega / R;
           if (r.CoefFabrica <= cota * 1.005 + 1e-9) return std::nullopt;
           return "bearing " + std::to_string(r.CoefFabrica) + " above fd b a/R = " +
                  std::to_string(cota) + " (qd " + std::to_string(qd) + " t/m)";
         }));
  // Reinforced masonry's shear: V = qd L/2 at the listed factors against
  // fvk/γM b d, fvk 0.15 N/mm2 = 15 t/m2 (CTE DB SE-F table 4.5 in mortar
  // above 2.5 N/mm2, σd 0: natural stone's, the least of any unit, the
  // window not knowing its unit), b the wall, d the deep beam's depth 1.3 z
  // with z = min(0.2 l + 0.4 h, 0.7 l, h/1.3) (CTE DB SE-F 5.4), l the
  // opening and the reach of the bearing (EHE art. 18.2.2: a bearing a no
  // longer than h whole; a longer one the masonry under the reaction at fd,
  // R/(2 b fd) + a/2, and never under h). A lintel that shows no shear
  // coefficient fails it.
  a.Cota("reinforced masonry's shear within fvd b d",
         CotaDeUltimoCalculo<FrmMDint>([](const DatosVentanaDintel& d,
                                          const ResultadoDintel& r) -> std::optional<std::string> {
           const EntradaDintel& e = d.dintel;
           if (e.tipo != kDintelFabricaArmada) return std::nullopt;
           if (r.TxtRes1[1].empty()) return std::string("no shear coefficient shown");
           const double qd = e.gamma_g * e.carga_perm + e.gamma_q * e.carga_var;
           const double V = qd * e.luz / 2.0;
           if (!(V > 0.0)) return std::nullopt;
           const double b = e.espesor_muro / 100.0, h = e.altura_fabrica, ent = e.entrega;
           const double fd = e.fk * (e.unidades == 1 ? 10.0 : 100.0) / e.gamma_m;
           const double x = ent <= h ? ent : std::max(h, V / (2.0 * b * fd) + ent / 2.0);
           const double l = e.luz + x;
           const double z = std::min({0.2 * l + 0.4 * h, 0.7 * l, h / 1.3});
           const double cota = 15.0 / e.gamma_m * b * 1.3 * z / V;
           if (r.CoefCortante <= cota * 1.005 + 1e-9) return std::nullopt;
           return "shear " + std::to_string(r.CoefCortante) + " above fvd b d/V = " +
                  std::to_string(cota) + " (V " + std::to_string(V) + " t, d " +
                  std::to_string(1.3 * z) + " m)";
         }));
}

}  // namespace zv
