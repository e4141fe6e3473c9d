#include "section_checker/frm_secc_fis.h"

#include <string_view>

#include "core/datos_generales.h"
#include "core/globales.h"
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
  return v;
}

// A picker's whole number; a damaged value reads as -1 so that the check
// refuses it instead of taking an empty group.
int FisEntero(const Control& c, const char* prop) {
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
  f.CreaRotulo("LblAmb", -1, "Frm1", "Expos.", x, y + 30, 900);
  f.CreaEn("ComboBox", "CmbAmbGral", -1, "Frm1", {x + 1000, y, 800, 300})
      .FijaLista({"I ", "IIa", "IIb", "IIIa", "IIIb", "IIIc", "IV"});
  f.CreaEn("ComboBox", "CmbAmbEspec", -1, "Frm1", {x + 1900, y, 700, 300})
      .FijaLista({"   ", "Qa", "Qb", "Qc", "H ", "F ", "E "});
  f.CreaRotulo("LblAcciones", -1, "Frm1", "Acciones", x, y + 390, 900);
  f.CreaEn("ComboBox", "cmbAcciones", -1, "Frm1", {x + 1000, y + 360, 1600, 300})
      .FijaLista({"Indirectas", "Normales"});

  f.CreaRotulo("LblEsf", -1, "Frm1", "Esfuerzos sobre la sección (sin mayorar)", x, y + 750, 4400);
  f.CreaRotulo("LblMf", -1, "Frm1", "Momento flector (kN.m)", x, y + 1110, 2500);
  f.CreaNumero("txtMf", -1, "Frm1", {x + 2640, y + 1080, 900, 285}, "400", -1e5, 1e5,
               "Momento flector (kN.m)");
  f.CreaRotulo("LblAxil", -1, "Frm1", "Exfuerzo axil (kN)", x, y + 1470, 2500);
  f.CreaNumero("txtAxil", -1, "Frm1", {x + 2640, y + 1440, 900, 285}, "0", -1e5, 1e5,
               "Exfuerzo axil (kN)");
  f.CreaEn("OptionButton", "optAxil", 0, "Frm1", {x, y + 1800, 1500, 270}).FijaCaption("Tracción");
  f.CreaEn("OptionButton", "optAxil", 1, "Frm1", {x + 1620, y + 1800, 1600, 270})
      .FijaCaption("Compresión");
  // Hidden, kept in the data file as every section check keeps them.
  f.CreaEn("TextBox", "txtU1", -1, "Frm1", {x, y + 2160, 900, 285}).FijaText("0").FijaVisible(false);
  f.CreaEn("TextBox", "txtU2", -1, "Frm1", {x + 1000, y + 2160, 900, 285})
      .FijaText("0")
      .FijaVisible(false);

  struct Fila {
    const char* etiqueta;
    const char* rotulo;
    const char* caja;
  };
  f.CreaRotulo("LblComport", -1, "Frm1", "Comportamiento de la sección a fisuración", x,
               y + 2190, 4400);
  const Fila parametros[] = {
      {"LblArea", "Área eficaz (cm2)", "txtAreaEficaz"},
      {"LblFi", "Diámetro mínimo (mm)", "txtFi"},
      {"LblSm", "Separación media fisuras (cm)", "txtSm"},
      {"LblSigmaR", "Tensión del momento de fisuración (MPa)", "txtSigmaR"},
      {"LblSigma", "Tensión del momento de servicio (MPa)", "txtSigma"},
      {"LblEsm", "Alargamiento medio armadura (‰)", "txtEsm"},
  };
  for (int i = 0; i < 6; ++i) {
    const int top = y + 2490 + 300 * i;
    f.CreaRotulo(parametros[i].etiqueta, -1, "Frm1", parametros[i].rotulo, x, top + 30, 3400);
    EsResultado(f.CreaEn("TextBox", parametros[i].caja, -1, "Frm1", {x + 3480, top, 900, 285}))
        .FijaLocked(true);
  }

  f.CreaRotulo("LblCoef", -1, "UCframe2", "Coeficientes seguridad:", 90, 270, 2800);
  const Fila resultados[] = {
      {"LblWmax", "Abertura máxima (mm)", "txtWmax"},
      {"LblWk", "Abertura característica (mm)", "txtWk"},
      {"LblFis", "Fisuración", "TxtRes1"},
  };
  for (int i = 0; i < 3; ++i) {
    const int top = 600 + 420 * i;
    f.CreaRotulo(resultados[i].etiqueta, -1, "UCframe2", resultados[i].rotulo, 90, top + 30, 1800);
    EsResultado(f.CreaEn("TextBox", resultados[i].caja, -1, "UCframe2", {1920, top, 960, 285}))
        .FijaLocked(true);
  }
}

void FrmSeccFis::TrasCargar(Formulario& f) {
  esqueleto_.TrasCargar(f);
  // The exposure, materials and actions of a new check; the specific
  // exposure stays unselected (no specific class), which the general
  // first-entry rule of every window would otherwise pick.
  f["CmbAmbEspec"].FijaListIndex(-1);
  f["CmbAmbGral"].FijaListIndex(0);
  f["CmbHorm"].FijaListIndex(4);
  f["CmbAcero"].FijaListIndex(2);
  f["cmbAcciones"].FijaListIndex(1);
}

FrmSeccFis::Lectura FrmSeccFis::LeeEntrada(Formulario& f) {
  EntradaSeccFis e;
  e.ancho = FisNumero(f("txtCota", 0));
  e.canto = FisNumero(f("txtCota", 4));
  e.indice_recub = f["CmbRecub"].ListIndex();
  e.sep_capas = FisNumero(f["txtSepCapas"]);
  const Control& cercos = f("UCArCer", 0);
  e.cercos = {FisEntero(cercos, "NumBarras"), FisEntero(cercos, "Diametro")};
  e.sep_cercos = LeeNumeroSiCabe(cercos.Prop("Separacion")).value_or(-1);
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
  return listado::GrabaLineas(ruta, LineasListadoSeccFis(r, f["txtTitulo"].Text(), f["txtMf"].Text(),
                                                         f["txtAxil"].Text(), SistemaUnidades));
}

}  // namespace zv
