/*
 * Implements the shear check window on the shared shear frame: it declares the ratio, depth-factor
 * and resistance boxes, reads the form into a talmor::EntradaCortante, and passes it to
 * talmor::CalcCortante. A refused calculation becomes a Rechazo carrying the talmor text. An
 * accepted one is turned into box texts, warning texts and a listing. The input is read from fixed
 * control names and indices, and the result is written back to the same box names that
 * DeclaraCheck created. The listing takes its figures from those boxes, so it shows the same
 * rounding the window shows.
 */
#include "section_checker/frm_secc_cort.h"

#include <string_view>

#include "core/cifras_sin_redondear.h"
#include "core/datos_generales.h"
#include "core/globales.h"
#include "core/materiales.h"
#include "core/mensajes.h"
#include "core/numeros.h"
#include "core/ventana_hormigon.h"
#include "listing/kit_listado.h"
#include "section_checker/listado_cortante.h"

namespace zv {

namespace {

VariantesCortante VariantesCort() {
  VariantesCortante v;
  v.seccion.caption = "Cálculo de secciones a cortante";
  v.seccion.titulo = "Sección Corte 01";
  // The check covers rectangular sections only.
  v.seccion.seccion_t = false;
  return v;
}

// A picker's number; a damaged value reads as -1 so that the check refuses
// it instead of taking an empty group.
double CortPicker(const Control& c, const char* prop) {
  // The optional is empty when the text is no number. NaN fails both comparisons, so it also reads
  // as -1, as does "1e300".
  const auto v = LeeNumeroSiCabe(c.Prop(prop));
  if (!v || !(*v >= -1e6 && *v <= 1e6)) return -1;
  return *v;
}

talmor::GrupoBarras CortGrupoDe(const Control& c) {
  return {CortPicker(c, "NumBarras"), CortPicker(c, "Diametro")};
}

// A layer is two bar pickers plus the "more" tick between them. Only a tick value of exactly 1
// counts as set.
talmor::CapaBarras CortCapaDe(Formulario& f, int primero, int segundo, int mas) {
  talmor::CapaBarras c;
  c.g1 = CortGrupoDe(f("UCArVig", primero));
  c.mas = f("ChMas1", mas).Value() == 1;
  c.g2 = CortGrupoDe(f("UCArVig", segundo));
  return c;
}

// The default index -1 addresses a control that has no index.
double CortCaja(Formulario& f, std::string_view nombre, int i = -1) {
  return LeeNumero(std::string_view(f(nombre, i).Text()));
}

}  // namespace

FrmSeccCort::FrmSeccCort() : VentanaCortante("frmSeccCort", "SCOR", VariantesCort()) {}

void FrmSeccCort::DeclaraCheck(Formulario& f) {
  const int x = kSeccLeftPropios, y = kSeccTopPropios;
  // DeclaraCortantes returns the bottom of its block, and the result frame starts 60 twips below
  // it.
  const int bajo = Marco().DeclaraCortantes(f, x, y);
  std::vector<Control*> cajas;
  Marco().DeclaraMarcos(f, x, bajo + 60, 4440,
                        {{"lblCort", 6, "Cuantía geométrica", "txtRo"},
                         {"lblCort", 7, "Factor de canto", "txtChi"}},
                        {{"lblCort", 3, "Hormigón Vcu (kN)", "TxtVcu"},
                         {"lblCort", 4, "Cercos Vsu     (kN)", "TxtVsu"},
                         {"lblCort", 5, "Cortante resistido  (kN)", "txtVd"}},
                        cajas);
  // Every box DeclaraMarcos created, and both coefficient rows, are marked as results.
  for (Control* c : cajas) EsResultado(*c);
  EsResultado(MarcoCortante::FilaResultado(f, {"LblRes", 0, "Compr.", "TxtRes1"}, 0));
  EsResultado(MarcoCortante::FilaResultado(f, {"LblRes", 1, "Cercos", "TxtRes2"}, 1));
}

FrmSeccCort::Lectura FrmSeccCort::LeeEntrada(Formulario& f) {
  talmor::EntradaCortante e;
  // ResuelveIndice takes the general concrete or steel for the "Idem gral." entry.
  e.fck = FckHormigon(ResuelveIndice(f["CmbHorm"].ListIndex(), TiHorGral));
  e.fyk = FykAcero(ResuelveIndice(f["CmbAcero"].ListIndex(), TiAceGral));
  e.ehe = EHE;
  e.ancho = CortCaja(f, "txtCota", 0);
  e.canto = CortCaja(f, "txtCota", 4);
  const Control& recub = f["CmbRecub"];
  const int ir = recub.ListIndex();
  // A cover list with no choice is refused here, before any bars are read.
  if (ir < 0) return Rechazo{Msg(kSeccMsgRecubSinEleccion), Msg(9)};
  // List index 9 sets recub_no.
  e.recub_no = ir == 9;
  e.recub = ir >= 0 ? LeeNumero(std::string_view(recub.List(ir))) : 0;
  // Layers use picker pairs 0/1, 2/3 and 4/5, and the opposite face uses 10/11. ChMas1 indices 0
  // to 3 follow the same order. Layers 2 and 3 are read even when unticked, and the activa flags
  // tell the calculation whether to count them.
  e.capa1 = CortCapaDe(f, 0, 1, 0);
  e.capa2_activa = f("ChCapa", 0).Value() == 1;
  e.capa2 = CortCapaDe(f, 2, 3, 1);
  e.capa3_activa = f("ChCapa", 1).Value() == 1;
  e.capa3 = CortCapaDe(f, 4, 5, 2);
  e.sep_capas = CortCaja(f, "txtSepCapas");
  e.opuesta = CortCapaDe(f, 10, 11, 3);
  const Control& cercos = f("UCArCer", 0);
  e.cercos_n = CortPicker(cercos, "NumBarras");
  e.cercos_diam = CortPicker(cercos, "Diametro");
  // A damaged spacing reads as -1, so the calculation receives a value it can refuse rather than a
  // zero.
  e.cercos_sep = CortPicker(cercos, "Separacion");
  e.inclinadas = f["chkBarrasIncl"].Value() == 1;
  const Control& incl = f("UCArCer", 1);
  // The inclined group is read whether or not chkBarrasIncl is ticked. The flag above decides its
  // use.
  e.incl = CortGrupoDe(incl);
  e.incl_sep = CortPicker(incl, "Separacion");
  e.Vd1 = CortCaja(f, "txtCortante1");
  e.Vd2 = CortCaja(f, "txtCortante2");
  return e;
}

FrmSeccCort::Calculado FrmSeccCort::CalculaElemento(const talmor::EntradaCortante& e) {
  talmor::ResultadoCortante r = talmor::CalcCortante(e);
  // Every refusal shares Msg(9) as its title.
  if (!r.calculado) return Rechazo{talmor::TextoRechazoCortante(r.rechazo), Msg(9)};
  return r;
}

void FrmSeccCort::EscribeResultado(Formulario& f, const talmor::EntradaCortante&,
                                   const talmor::ResultadoCortante& r) {
  // All seven result texts come from one formatting call, so the boxes agree with each other.
  const talmor::TextosCortante t = talmor::TextosResultadoCortante(r);
  f["txtRo"].FijaText(t.txtRo);
  f["txtChi"].FijaText(t.txtChi);
  f["TxtVcu"].FijaText(t.TxtVcu);
  f["TxtVsu"].FijaText(t.TxtVsu);
  f["txtVd"].FijaText(t.txtVd);
  f["TxtRes1"].FijaText(t.TxtRes1);
  f["TxtRes2"].FijaText(t.TxtRes2);
}

std::vector<std::string> FrmSeccCort::Avisos(const talmor::ResultadoCortante& r) {
  std::vector<std::string> v;
  // Warnings keep the order in which the calculation stored them.
  for (const Aviso& a : r.avisos) v.push_back(talmor::TextoAvisoCortante(a));
  return v;
}

bool FrmSeccCort::EscribeListado(Formulario& f, const std::string& ruta,
                                 const talmor::EntradaCortante& e, const talmor::ResultadoCortante& r) {
  // The listing reads the result boxes as the window shows them.
  talmor::TextosCortante t;
  t.TxtVcu = f["TxtVcu"].Text();
  t.TxtVsu = f["TxtVsu"].Text();
  t.txtVd = f["txtVd"].Text();
  t.TxtRes1 = f["TxtRes1"].Text();
  t.TxtRes2 = f["TxtRes2"].Text();
  // The title and both shears are passed as typed. The return value is whether GrabaLineas wrote
  // the file.
  return listado::GrabaLineas(
      ruta, talmor::LineasListadoCortante(f["txtTitulo"].Text(), e, r, t, f["txtCortante1"].Text(),
                                          f["txtCortante2"].Text(), SistemaUnidades));
}

void FrmSeccCort::DeclaraAutocomprobacion(Autocomprobacion& a) const {
  a.Coeficientes({"TxtRes1", "TxtRes2"});
  // The unrounded coefficients are c1 and c2 of the last calculation, matching TxtRes1 and TxtRes2
  // in that order.
  SinRedondearDeUltimoCalculo<FrmSeccCort>(a, {"TxtRes1", "TxtRes2"},
                                           [](const auto&, const auto& r) {
                                             return CifrasSinRedondear{r.c1, r.c2};
                                           });
  a.Accion("txtCortante1");
  a.Accion("txtCortante2");
  a.Resistencia("txtCota(0)", 1);
  a.Resistencia("txtCota(4)", 1);
  a.Resistencia("UCArCer(0).Separacion", 5);
  a.EdicionDistinta({"TxtRes2"}, Autocomprobacion::kCortanteEHE);
  a.Cota("web crushing and Vcu + Vsu within the clause's, stirrups at 400 N/mm2",
         CotaDeUltimoCalculo<FrmSeccCort>(
             [](const talmor::EntradaCortante& e, const talmor::ResultadoCortante& r) {
               return talmor::CotaCortante(e, r);
             }));
}

}  // namespace zv
