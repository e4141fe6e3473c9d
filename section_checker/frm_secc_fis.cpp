#include "section_checker/frm_secc_fis.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "core/autocomprobacion_cuando.h"
#include "core/datos_generales.h"
#include "core/globales.h"
#include "core/items_coma.h"
#include "core/numeros.h"
#include "listing/kit_listado.h"
#include "section_checker/listado_secc_fis.h"

namespace zv {

namespace {

VariantesSeccion VariantesFis() {
  VariantesSeccion v;
  v.caption = "Cálculo de secciones de vigas sometidas a fisuración";
  v.titulo = "Sección Fisuración 01";
  // The check covers rectangular sections with their compression layer
  // always present.
  v.seccion_t = false;
  v.superior_opcional = false;
  v.alzado.barras[0] = v.alzado.barras[1] = v.alzado.barras[2] = v.alzado.barras[3] = "ShBarras";
  for (int k = 0; k < 4; ++k) v.alzado.indices[k] = k;
  return v;
}

// The bar rows of the section and loads area, measured from its top: the
// tension layers below the compression layer for a sagging moment, above it
// otherwise, so that the rows stand where the bars stand in the section.
// The bar strips are placed in the elevation's own canvas.
constexpr int kFisOrigenCapas = kSeccTopPropios - 375;
constexpr int kFisAltoFila = 240;

struct FisFila {
  const char* nombre;
  int indice;
  int abajo, arriba;  // tension layers at the bottom; at the top
};
constexpr FisFila kFisFilas[] = {
    {"UCArVig", 10, 375, 1935},      {"UCArVig", 11, 375, 1935}, {"ChMas1", 3, 420, 1980},
    {"UCArVig", 4, 1455, 855},       {"UCArVig", 5, 1455, 855},  {"ChMas1", 2, 1500, 900},
    {"UCArVig", 2, 1695, 615},       {"UCArVig", 3, 1695, 615},  {"ChMas1", 1, 1740, 660},
    {"UCArVig", 0, 1935, 375},       {"UCArVig", 1, 1935, 375},  {"ChMas1", 0, 1980, 420},
    {"ChCapa", 0, 1695, 615},        {"ChCapa", 1, 1455, 855},   {"LblSepCapas", -1, 615, 1255},
    {"txtSepCapas", -1, 1080, 1720},
};
constexpr FisFila kFisBarras[] = {
    {"ShBarras", 0, 495, 1905},
    {"ShBarras", 1, 1905, 495},
    {"ShBarras", 2, 1800, 600},
    {"ShBarras", 3, 1680, 720},
};

void FisMueve(Control& c, int top) { c.FijaGeometria(c.Left(), top, c.Width(), c.Height()); }

// txtMf Change: a moment above 0 draws the tension bars at the bottom, 0 or
// a negative moment at the top.
void FisColocaCapas(Formulario& f, bool abajo) {
  for (const FisFila& r : kFisFilas)
    FisMueve(f(r.nombre, r.indice), kFisOrigenCapas + (abajo ? r.abajo : r.arriba));
  for (const FisFila& r : kFisBarras) FisMueve(f(r.nombre, r.indice), abajo ? r.abajo : r.arriba);
  // The caption of layer 1 goes with its bars.
  FisMueve(f["LblCapa1"], f("UCArVig", 0).Top() + 15);
}

// The rows' places before the first change of the moment: the layer boxes
// centred on their bar rows, and the strips of layers 2 and 3 where the
// elevation draws them.
void FisColocaInicio(Formulario& f) {
  FisColocaCapas(f, true);
  for (int i : {0, 1}) FisMueve(f("ChCapa", i), f("ChCapa", i).Top() + 15);
  const PosicionCercosViga alzado;
  const int pie = alzado.viga_top + alzado.viga_alto;
  FisMueve(f("ShBarras", 2), pie - 300);
  FisMueve(f("ShBarras", 3), pie - 420);
}

// Whether a picker's value is a number at all (a damaged data file may hold
// any text, which would read as 0).
bool FisEsNumero(std::string t) {
  std::replace(t.begin(), t.end(), ',', '.');
  const auto a = t.find_first_not_of(' '), b = t.find_last_not_of(' ');
  return a != std::string::npos && EsNumeroFichero(std::string_view(t).substr(a, b - a + 1));
}

// A picker's whole number; a damaged value reads as -1 so that the check
// refuses it instead of taking an empty group.
int FisEntero(const Control& c, const char* prop) {
  if (!FisEsNumero(c.Prop(prop))) return -1;
  const auto v = LeeNumeroSiCabe(c.Prop(prop));
  if (!v || !(*v >= -1e6 && *v <= 1e6)) return -1;
  return static_cast<int>(*v);
}

GrupoBarrasFis FisGrupo(Formulario& f, int i) {
  const Control& p = f("UCArVig", i);
  return {FisEntero(p, "NumBarras"), FisEntero(p, "Diametro")};
}

bool FisMarcada(Formulario& f, std::string_view nombre, int i) {
  return f(std::string(nombre), i).Value() == 1;
}

double FisNumero(const Control& c) { return LeeNumero(std::string_view(c.Text())); }

}  // namespace

FrmSeccFis::FrmSeccFis() : VentanaSeccion("frmSeccFis", "SFIS", VariantesFis()) {}

void FrmSeccFis::DeclaraPropios(Formulario& f) {
  const int x = kSeccLeftPropios, y = kSeccTopPropios;
  // The bar rows closer together than the skeleton's, as their places
  // below follow each other by 240 twips; the layers' separation box in
  // the left column under its two-line caption.
  for (const FisFila& r : kFisFilas) {
    Control& c = f(r.nombre, r.indice);
    c.FijaGeometria(c.Left(), c.Top(), c.Width(), kFisAltoFila);
  }
  f["LblSepCapas"].FijaGeometria(120, 0, 1100, 450);
  f["txtSepCapas"].FijaGeometria(120, 0, 600, 285);
  f["LblCapa1"].FijaGeometria(120, 0, 1100, kFisAltoFila - 15);
  FisColocaInicio(f);
  f.On("txtMf", Evento::Change,
       [&f] { FisColocaCapas(f, LeeNumero(std::string_view(f["txtMf"].Text())) > 0); });
  f.CreaRotulo("LblAmb", -1, "Frm1", "Expos.", x, y + 30, 900);
  f.CreaEn("ComboBox", "CmbAmbGral", -1, "Frm1", {x + 1000, y, 800, 300})
      .FijaLista({"I ", "IIa", "IIb", "IIIa", "IIIb", "IIIc", "IV"});
  f.CreaEn("ComboBox", "CmbAmbEspec", -1, "Frm1", {x + 1900, y, 700, 300})
      .FijaLista({"   ", "Qa", "Qb", "Qc", "H ", "F ", "E "});
  f.CreaRotulo("LblAcciones", -1, "Frm1", "Acciones", x, y + 390, 900);
  f.CreaEn("ComboBox", "cmbAcciones", -1, "Frm1", {x + 1000, y + 360, 1600, 300})
      .FijaLista({"Indirectas", "Normales"});

  f.CreaRotulo("LblEsf", -1, "Frm1", "Esfuerzos sobre la sección (sin mayorar)", x, y + 750, 4400);
  f.CreaRotulo("LblMf", -1, "Frm1", "Momento flector (m·kN)", x, y + 1110, 2500);
  f.CreaNumero("txtMf", -1, "Frm1", {x + 2640, y + 1080, 900, 285}, "400", -1e5, 1e5,
               "Momento flector (m·kN)")
      .MarcaAccion();
  f.CreaRotulo("LblAxil", -1, "Frm1", "Esfuerzo axil (kN)", x, y + 1470, 2500);
  f.CreaNumero("txtAxil", -1, "Frm1", {x + 2640, y + 1440, 900, 285}, "0", -1e5, 1e5,
               "Esfuerzo axil (kN)")
      .MarcaAccion();
  f.CreaEn("OptionButton", "optAxil", 0, "Frm1", {x, y + 1800, 1500, 270}).FijaCaption("Tracción");
  f.CreaEn("OptionButton", "optAxil", 1, "Frm1", {x + 1620, y + 1800, 1600, 270})
      .FijaCaption("Compresión");
  // The check reads the force's sign as typed; the options give it.
  f.On("optAxil", Evento::Click, [&f](Control& c, ArgsEvento&) { SignoAxilDeOpcion(f, c.Index()); });
  f.On("txtAxil", Evento::Change, [&f] { OpcionAxilDeSigno(f); });
  // Hidden, kept in the data file as every section check keeps them.
  f.CreaEn("TextBox", "txtU1", -1, "Frm1", {x, y + 2160, 900, 285})
      .FijaText("0")
      .FijaVisible(false);
  f.CreaEn("TextBox", "txtU2", -1, "Frm1", {x + 1000, y + 2160, 900, 285})
      .FijaText("0")
      .FijaVisible(false);

  struct Fila {
    const char* etiqueta;
    const char* rotulo;
    const char* caja;
  };
  f.CreaRotulo("LblComport", -1, "Frm1", "Comportamiento de la sección a fisuración", x, y + 2130,
               4400);
  // The two stresses under their common heading.
  const Fila parametros[] = {
      {"LblArea", "Área eficaz (cm2)", "txtAreaEficaz"},
      {"LblFi", "Diámetro máximo (mm)", "txtFi"},
      {"LblSm", "Separación media fisuras (cm)", "txtSm"},
      {"LblTensiones", "Tensiones en el acero MPa", nullptr},
      {"LblSigmaR", "Tensión del momento de fisuración", "txtSigmaR"},
      {"LblSigma", "Tensión del momento de servicio", "txtSigma"},
      {"LblEsm", "Alargamiento medio armadura", "txtEsm"},
  };
  for (int i = 0; i < 7; ++i) {
    const int top = y + 2430 + 270 * i;
    f.CreaRotulo(parametros[i].etiqueta, -1, "Frm1", parametros[i].rotulo, x, top + 15, 3400);
    if (!parametros[i].caja) continue;
    EsResultado(f.CreaEn("TextBox", parametros[i].caja, -1, "Frm1", {x + 3480, top, 900, 255}))
        .FijaLocked(true);
  }

  f.CreaRotulo("LblCoef", -1, "UCframe2", "Coeficientes seguridad:", 90, 270, 2800);
  // Captions of up to three lines beside their boxes.
  const Fila resultados[] = {
      {"LblWmax", "Abertura máxima de fisura (mm)", "txtWmax"},
      {"LblWk", "Abertura característica de fisura (mm)", "txtWk"},
      {"LblFis", "Fisuración", "TxtRes1"},
  };
  for (int i = 0; i < 3; ++i) {
    const int top = 720 + 660 * i;
    f.CreaRotulo(resultados[i].etiqueta, -1, "UCframe2", resultados[i].rotulo, 90, top - 180, 1800,
                 630);
    EsResultado(f.CreaEn("TextBox", resultados[i].caja, -1, "UCframe2", {1920, top, 960, 285}))
        .FijaLocked(true);
  }
}

void FrmSeccFis::TrasCargar(Formulario& f) {
  esqueleto_.TrasCargar(f);
  // The cover is the user's own choice here: the element windows' rule that
  // an exposure class proposes its minimum cover does not belong to this
  // check, and a stored check's cover must come back as it was saved.
  f.On("CmbAmbGral", Evento::Click, [] {});
  // The exposure, materials and actions of a new check; the specific
  // exposure stays unselected (no specific class), which the general
  // first-entry rule of every window would otherwise pick.
  f["CmbAmbEspec"].FijaListIndex(-1);
  f["CmbAmbGral"].FijaListIndex(0);
  f["CmbHorm"].FijaListIndex(4);
  f["CmbAcero"].FijaListIndex(2);
  f["cmbAcciones"].FijaListIndex(1);
  FisColocaInicio(f);
}

void FrmSeccFis::TrasElegir(Formulario& f) {
  // A stored check's force, its text unchanged on the second pass, fires
  // nothing: its options show its sign once more.
  OpcionAxilDeSigno(f);
}

FrmSeccFis::Lectura FrmSeccFis::LeeEntrada(Formulario& f) {
  EntradaSeccFis e;
  e.ancho = FisNumero(f("txtCota", 0));
  e.canto = FisNumero(f("txtCota", 4));
  e.indice_recub = f["CmbRecub"].ListIndex();
  e.sep_capas = FisNumero(f["txtSepCapas"]);
  const Control& cercos = f("UCArCer", 0);
  e.cercos = {FisEntero(cercos, "NumBarras"), FisEntero(cercos, "Diametro")};
  // A spacing that is no number (a damaged data file) is refused as such.
  e.sep_cercos = FisEsNumero(cercos.Prop("Separacion"))
                     ? LeeNumeroSiCabe(cercos.Prop("Separacion")).value_or(std::nan(""))
                     : std::nan("");
  for (int i = 0; i < 6; ++i) e.traccion[static_cast<std::size_t>(i)] = FisGrupo(f, i);
  for (int k = 0; k < 3; ++k) e.mas[static_cast<std::size_t>(k)] = FisMarcada(f, "ChMas1", k);
  e.capa[0] = FisMarcada(f, "ChCapa", 0);
  // Layer 3 is offered only under layer 2.
  e.capa[1] = e.capa[0] && FisMarcada(f, "ChCapa", 1);
  e.compresion = {FisGrupo(f, 10), FisGrupo(f, 11)};
  e.mas_compresion = FisMarcada(f, "ChMas1", 3);
  e.momento = FisNumero(f["txtMf"]);
  e.axil = FisNumero(f["txtAxil"]);
  e.indice_horm = f["CmbHorm"].ListIndex();
  e.indice_acero = f["CmbAcero"].ListIndex();
  e.amb_general = f["CmbAmbGral"].ListIndex();
  e.amb_especifico = f["CmbAmbEspec"].ListIndex();
  e.acciones = f["cmbAcciones"].ListIndex();
  e.ehe = EHE;
  return e;
}

FrmSeccFis::Calculado FrmSeccFis::CalculaElemento(const EntradaSeccFis& e) {
  ResultadoSeccFis r = CalcSeccFis(e, TiHorGral, TiAceGral);
  if (!r.calculado) return Rechazo{TextoRechazoSeccFis(r.rechazo), TituloRechazoSeccFis(r.rechazo)};
  return r;
}

void FrmSeccFis::EscribeResultado(Formulario& f, const EntradaSeccFis&, const ResultadoSeccFis& r) {
  const TextosSeccFis t = TextosResultadoSeccFis(r);
  f["txtAreaEficaz"].FijaText(t.txtAreaEficaz);
  f["txtFi"].FijaText(t.txtFi);
  f["txtSm"].FijaText(t.txtSm);
  f["txtSigmaR"].FijaText(t.txtSigmaR);
  f["txtSigma"].FijaText(t.txtSigma);
  f["txtEsm"].FijaText(t.txtEsm);
  f["txtWk"].FijaText(t.txtWk);
  f["txtWmax"].FijaText(t.txtWmax);
  f["TxtRes1"].FijaText(t.TxtRes1);
}

std::vector<std::string> FrmSeccFis::Avisos(const ResultadoSeccFis& r) {
  return TextosResultadoSeccFis(r).avisos;
}

bool FrmSeccFis::EscribeListado(Formulario& f, const std::string& ruta, const EntradaSeccFis&,
                                const ResultadoSeccFis& r) {
  return listado::GrabaLineas(
      ruta, LineasListadoSeccFis(r, f["txtTitulo"].Text(), f["txtMf"].Text(), f["txtAxil"].Text(),
                                 SistemaUnidades));
}

void FrmSeccFis::DeclaraAutocomprobacion(Autocomprobacion& a) const {
  // The verdict text is no figure; the crack width is what grows as the
  // section gets worse.
  a.Coeficientes({"TxtRes1"});
  a.Demandas({"txtWk"});
  a.Accion("txtMf");
  // A compression (typed negative; a tension is refused) closes the crack:
  // more of it never widens it.
  a.Accion("txtAxil", Autocomprobacion::Efecto::Alivia).Tipico(-150);
  a.Resistencia("UCArVig(0).NumBarras");
  a.Resistencia("UCArVig(0).Diametro");
  a.Resistencia("txtCota(4)", 1);
  a.NoTomaEdicion();
  a.Cota("crack width not below the clause's least under the moment and a compression",
         CotaDeUltimoCalculo<FrmSeccFis>([](const EntradaSeccFis& e, const ResultadoSeccFis& r) {
           return CotaSeccFis(e, r);
         }));
}

}  // namespace zv
