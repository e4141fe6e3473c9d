#include "section_checker/frm_secc_tors.h"

#include <cmath>
#include <string_view>

#include "controls/formas_dibujo.h"
#include "core/cifras_sin_redondear.h"
#include "core/datos_generales.h"
#include "core/globales.h"
#include "core/materiales.h"
#include "core/mensajes.h"
#include "core/numeros.h"
#include "core/ventana_hormigon.h"
#include "listing/kit_listado.h"
#include "section_checker/listado_torsion.h"

namespace zv {

namespace {

VariantesCortante VariantesTors() {
  VariantesCortante v;
  v.seccion.caption = "Cálculo de secciones a Torsión";
  v.seccion.titulo = "Sección Torsión 01";
  // The check is of a rectangle: a T offered and then ignored would pass a
  // section that was never checked.
  v.seccion.seccion_t = false;
  // The cross-section keeps its drawing: only the pickers redraw.
  v.seccion.sigue_cotas = false;
  v.sep_cercos = "10";
  return v;
}

// What the combination with shear shows, in its order.
constexpr const char* kTorsCombinados[] = {"txtCortante1", "txtCortante2", "TxtVcu", "TxtVsu",
                                           "txtVd",        "txtRo",        "txtChi", "chkBarrasIncl"};

// A picker's whole number; a damaged value reads -1, which the check refuses.
double TorsEntero(const Control& c, const char* prop) {
  const auto v = LeeNumeroSiCabe(c.Prop(prop));
  if (!v || !std::isfinite(*v) || std::fabs(*v) > 1e6) return -1;
  return std::nearbyint(*v);
}

talmor::GrupoBarras TorsGrupo(Formulario& f, int i) {
  const Control& p = f("UCArVig", i);
  return {TorsEntero(p, "NumBarras"), TorsEntero(p, "Diametro")};
}

bool TorsMarcada(Formulario& f, std::string_view nombre, int i = -1) {
  return f(nombre, i).Value() == 1;
}

talmor::CapaBarras TorsCapa(Formulario& f, int primero, int mas, int segundo) {
  return {TorsGrupo(f, primero), TorsMarcada(f, "ChMas1", mas), TorsGrupo(f, segundo)};
}

double TorsNumero(Formulario& f, std::string_view nombre, int i = -1) {
  return LeeNumero(std::string_view(f(nombre, i).Text()));
}

}  // namespace

FrmSeccTors::FrmSeccTors() : VentanaCortante("frmSeccTors", "STOR", VariantesTors()) {}

void FrmSeccTors::DeclaraCheck(Formulario& f) {
  // Taller than the skeleton: the section's parameters go under the
  // inclined bars, the strengths beside them.
  f.FijaTamano(12480, 9720);
  f["Frm1"].FijaGeometria(120, 120, 9120, 9420);

  // The longitudinal torsion bars, beside the elevation.
  f.CreaRotulo("LblLongTors", -1, "Frm1", "Armadura longitudinal de torsión", 7140, 600, 1860, 480);
  Control& longitudinal = f.CreaEn("UCNumDiam", "UCArVig", 6, "Frm1", {7140, 1140, 1150, 270});
  longitudinal.FijaProp("NumBarras", "4");
  longitudinal.FijaProp("Diametro", "10");

  const int x = kSeccLeftPropios, y = kSeccTopPropios;
  f.CreaEn("CheckBox", "ChkTorsorCortante", -1, "Frm1", {x, y, 4400, 270})
      .FijaCaption("Torsor combinado con cortante");
  // The moment heads the actions, the shears follow it.
  const int bajo = Marco().DeclaraCortantes(f, x, y + 360) + 360;
  for (int i = 0; i < 2; ++i) {
    for (Control* c : {&f("lblCort", i), &f[i == 0 ? "txtCortante1" : "txtCortante2"]})
      c->FijaGeometria(c->Left(), c->Top() + 360, c->Width(), c->Height());
  }
  f.CreaRotulo("LblTorsor", -1, "Frm1", "Momento torsor (m·kN)", x, y + 750, 3360);
  f.CreaNumero("txtTorsor", -1, "Frm1", {x + 3480, y + 720, 900, 285}, "16", -1e6, 1e6,
               "Momento torsor (m·kN)")
      .MarcaAccion();

  std::vector<Control*> cajas;
  Marco().DeclaraMarcos(f, x, bajo + 60, 4440,
                        {{"LblDef", 0, "Espesor eficaz (cm)", "txtHe"},
                         {"LblDef", 1, "Área eficaz (cm2)", "txtAe"},
                         {"LblDef", 2, "Perímetro eficaz (cm)", "txtPe"},
                         {"lblCort", 6, "Cuantía geométrica", "txtRo"},
                         {"lblCort", 7, "Factor de canto", "txtChi"}},
                        {{"LblTens", 0, "Hormigón Tu1 (m·kN)", "txtTors1"},
                         {"LblTens", 1, "Cercos Tu2     (m·kN)", "txtTors2"},
                         {"LblTens", 2, "Arm.long.Tu3  (m·kN)", "txtTors3"},
                         {"lblCort", 3, "Hormigón Vcu (kN)", "TxtVcu"},
                         {"lblCort", 4, "Cercos Vsu     (kN)", "TxtVsu"},
                         {"lblCort", 5, "Cortante resistido  (kN)", "txtVd"}},
                        cajas);
  // The section's parameters under the inclined bars; the strengths in
  // their place, the shear's under its own heading.
  Control& def = f["frmDef"];
  Control& tens = f["frmTens"];
  def.FijaGeometria(120, 7140, 4320, def.Height());
  tens.FijaGeometria(x, bajo + 60, tens.Width(), tens.Height() + 300);
  for (const char* n : {"TxtVcu", "TxtVsu", "txtVd"}) {
    Control& c = f[n];
    c.FijaGeometria(c.Left(), c.Top() + 300, c.Width(), c.Height());
  }
  for (int i = 3; i <= 5; ++i) {
    Control& c = f("lblCort", i);
    c.FijaGeometria(c.Left(), c.Top() + 300, c.Width(), c.Height());
  }
  f.CreaRotulo("lblCort", 2, "frmTens", "Cortante", 120, 300 + 3 * 360 + 30, 2000);
  // The torsion's boxes are rewritten by every check; the shear's only with
  // the combination (torsion alone leaves them as they were, hidden).
  for (Control* c : cajas)
    if (c->Name() != "txtRo" && c->Name() != "txtChi" && c->Name() != "TxtVcu" &&
        c->Name() != "TxtVsu" && c->Name() != "txtVd")
      EsResultado(*c);
  EsResultado(MarcoCortante::FilaResultado(f, {"LblRes", 0, "Compr.", "TxtRes1"}, 0));
  EsResultado(MarcoCortante::FilaResultado(f, {"LblRes", 1, "Cercos", "TxtRes2"}, 1));
  EsResultado(MarcoCortante::FilaResultado(f, {"LblRes", 2, "Arm.long.", "TxtRes3"}, 2));

  // The inner closed stirrup of two or more sets, inside the outer one.
  const Control& cerco = f["Shape9"];
  CreaForma(f, "ShpCercoInt", -1, cerco.Container(), cerco.Left() + cerco.Width() / 4, cerco.Top(),
            cerco.Width() / 2, cerco.Height(), cerco.ForeColor())
      .FijaProp("Relleno", "No")
      .FijaVisible(false);
}

void FrmSeccTors::ConectaPropios(Formulario& f) {
  VentanaCortante::ConectaPropios(f);
  // The listing pane covers the taller input pane.
  f["RichTextBox1"].FijaGeometria(120, 120, 9120, 9420);
  f.On("ChkTorsorCortante", Evento::Click, [this, &f] { ChkTorsorCortante_Click(f); });
}

bool FrmSeccTors::InclinadasVisibles(Formulario& f) {
  return TorsMarcada(f, "chkBarrasIncl") && TorsMarcada(f, "ChkTorsorCortante");
}

void FrmSeccTors::TrasDibujarCercos(Formulario& f) {
  // One inner closed stirrup stands for the sets beyond the first; the
  // shear window's inner legs have no place here.
  for (int i = 0; i < 6; ++i) f("LnCerco", i).FijaVisible(false);
  const auto n = LeeNumeroSiCabe(f("UCArCer", 0).Prop("NumBarras"));
  f["ShpCercoInt"].FijaVisible(n && *n > 1);
}

void FrmSeccTors::TrasCargar(Formulario& f) {
  VentanaCortante::TrasCargar(f);
  // Torsion alone: the shear's inputs, results and layers hidden.
  ChkTorsorCortante_Click(f);
}

void FrmSeccTors::ChkTorsorCortante_Click(Formulario& f) {
  const bool v = TorsMarcada(f, "ChkTorsorCortante");
  for (int i = 0; i < 8; ++i) f("lblCort", i).FijaVisible(v);
  for (const char* n : kTorsCombinados) f[n].FijaVisible(v);
  f("ChCapa", 0).FijaVisible(v);
  f["LblCapa1"].FijaVisible(v);
  f("UCArVig", 0).FijaVisible(v);
  f("ChMas1", 0).FijaVisible(v);
  f("UCArVig", 10).FijaVisible(v);
  f("ChMas1", 3).FijaVisible(v);
  if (v) {
    // A stored check sets the boxes below before this one (creation order):
    // their second groups and the inclined bars show now that their rows do.
    esqueleto_.ChMas1_Click(f, 0);
    esqueleto_.ChMas1_Click(f, 3);
    marco_.ChkBarrasIncl_Click(f, InclinadasVisibles(f));
    DibujaBarrasAngulo(f);
    return;
  }
  // Each box that changes runs its own handler, which hides what it shows;
  // the third layer goes before the second, which it holds enabled.
  f["chkBarrasIncl"].FijaValue(0);
  f("ChCapa", 1).FijaValue(0);
  f("ChCapa", 0).FijaValue(0);
  for (int i = 0; i < 4; ++i) f("ChMas1", i).FijaValue(0);
}

bool FrmSeccTors::CajaNoLeida(const Control& c) const {
  const std::string& n = c.Name();
  if (n == "txtCota") return c.Index() != 0 && c.Index() != 4;
  if (n == "txtCortante1" || n == "txtCortante2") return C("ChkTorsorCortante").Value() != 1;
  return n == "txtAngBarr" || n == "TxtVcu" || n == "TxtVsu" || n == "txtVd" || n == "txtRo" ||
         n == "txtChi";
}

FrmSeccTors::Lectura FrmSeccTors::LeeEntrada(Formulario& f) {
  talmor::EntradaTorsion e;
  const int recub = f["CmbRecub"].ListIndex();
  if (recub < 0) return Rechazo{Msg(kSeccMsgRecubSinEleccion), Msg(9)};
  e.fck = FckHormigon(ResuelveIndice(f["CmbHorm"].ListIndex(), TiHorGral));
  e.fyk = FykAcero(ResuelveIndice(f["CmbAcero"].ListIndex(), TiAceGral));
  e.ehe = EHE;
  e.ancho = TorsNumero(f, "txtCota", 0);
  e.canto = TorsNumero(f, "txtCota", 4);
  e.recub_no = recub == 9;
  e.recub = e.recub_no ? 0 : LeeNumero(std::string_view(f["CmbRecub"].List(recub)));
  const Control& cercos = f("UCArCer", 0);
  e.cercos_n = TorsEntero(cercos, "NumBarras");
  e.cercos_diam = TorsEntero(cercos, "Diametro");
  e.cercos_sep = LeeNumeroSiCabe(cercos.Prop("Separacion")).value_or(-1);
  e.longitudinal = TorsGrupo(f, 6);
  e.Td = TorsNumero(f, "txtTorsor");
  e.con_cortante = TorsMarcada(f, "ChkTorsorCortante");
  // With torsion alone the hidden shears are no input, whatever they hold.
  e.Vd1 = e.con_cortante ? TorsNumero(f, "txtCortante1") : 0.0;
  e.Vd2 = e.con_cortante ? TorsNumero(f, "txtCortante2") : 0.0;
  e.capa1 = TorsCapa(f, 0, 0, 1);
  e.capa2_activa = TorsMarcada(f, "ChCapa", 0);
  e.capa2 = TorsCapa(f, 2, 1, 3);
  e.capa3_activa = TorsMarcada(f, "ChCapa", 1);
  e.capa3 = TorsCapa(f, 4, 2, 5);
  e.sep_capas = TorsNumero(f, "txtSepCapas");
  e.opuesta = TorsCapa(f, 10, 3, 11);
  return e;
}

FrmSeccTors::Calculado FrmSeccTors::CalculaElemento(const talmor::EntradaTorsion& e) {
  talmor::ResultadoTorsion r = talmor::CalcTorsion(e);
  if (!r.calculado) {
    // The durability refusal is titled as the suite's other concrete checks title it.
    const bool durabilidad = r.rechazo.msg == talmor::kCortRechazoDurabilidad;
    return Rechazo{talmor::TextoRechazoTorsion(r.rechazo), Msg(durabilidad ? 29 : 9)};
  }
  return r;
}

void FrmSeccTors::EscribeResultado(Formulario& f, const talmor::EntradaTorsion& e,
                                   const talmor::ResultadoTorsion& r) {
  const talmor::TextosTorsion t = talmor::TextosResultadoTorsion(r, e.con_cortante);
  f["txtHe"].FijaText(t.txtHe);
  f["txtAe"].FijaText(t.txtAe);
  f["txtPe"].FijaText(t.txtPe);
  f["txtTors1"].FijaText(t.txtTors1);
  f["txtTors2"].FijaText(t.txtTors2);
  f["txtTors3"].FijaText(t.txtTors3);
  // Torsion alone leaves the hidden shear boxes as they were.
  if (e.con_cortante) {
    f["txtRo"].FijaText(t.txtRo);
    f["txtChi"].FijaText(t.txtChi);
    f["TxtVcu"].FijaText(t.TxtVcu);
    f["TxtVsu"].FijaText(t.TxtVsu);
    f["txtVd"].FijaText(t.txtVd);
  }
  f["TxtRes1"].FijaText(t.TxtRes1);
  f["TxtRes2"].FijaText(t.TxtRes2);
  f["TxtRes3"].FijaText(t.TxtRes3);
}

std::vector<std::string> FrmSeccTors::Avisos(const talmor::ResultadoTorsion& r) {
  std::vector<std::string> v;
  for (const Aviso& a : r.avisos) v.push_back(talmor::TextoAvisoTorsion(a));
  return v;
}

bool FrmSeccTors::EscribeListado(Formulario& f, const std::string& ruta, const talmor::EntradaTorsion& e,
                                 const talmor::ResultadoTorsion& r) {
  return listado::GrabaLineas(
      ruta, talmor::LineasListadoTorsion(f["txtTitulo"].Text(), e, r,
                                         talmor::TextosResultadoTorsion(r, e.con_cortante),
                                         f["txtTorsor"].Text(), f["txtCortante1"].Text(),
                                         f["txtCortante2"].Text(), SistemaUnidades));
}

void FrmSeccTors::DeclaraAutocomprobacion(Autocomprobacion& a) const {
  a.Coeficientes({"TxtRes1", "TxtRes2", "TxtRes3"});
  SinRedondearDeUltimoCalculo<FrmSeccTors>(a, {"TxtRes1", "TxtRes2", "TxtRes3"},
                                           [](const auto&, const auto& r) {
                                             return CifrasSinRedondear{r.C1, r.C2, r.C3};
                                           });
  a.Accion("txtTorsor");
  a.Accion("txtCortante1");
  a.Accion("txtCortante2");
  a.Interruptor("the shear added to the torsion", "ChkTorsorCortante.Value", 0, 1, 1);
  a.Resistencia("txtCota(0)", 1);
  a.Resistencia("txtCota(4)", 1);
  a.Resistencia("UCArCer(0).Separacion", 5);
  a.EdicionDistinta({"TxtRes1", "TxtRes2", "TxtRes3"}, "EHE-98 art. 45 against EHE-08 art. 45 (torsion)");
  a.Cota("stirrups within the outer leg's torsion and shear",
         CotaDeUltimoCalculo<FrmSeccTors>(
             [](const talmor::EntradaTorsion& e, const talmor::ResultadoTorsion& r) {
               return talmor::CotaCercosTorsion(e, r);
             }));
  a.Cota("struts within the clause's effective wall",
         CotaDeUltimoCalculo<FrmSeccTors>(
             [](const talmor::EntradaTorsion& e, const talmor::ResultadoTorsion& r) {
               return talmor::CotaBielasTorsion(e, r);
             }));
}

}  // namespace zv
