/*
 * The precast-joist floor window: it declares its controls, wires their click handlers and hands
 * most of the work to the forjado helpers and to the shared elevation sketch held in croquis_. A
 * calculation runs through the overrides in order: ValidaAntesDelRango refuses bad input,
 * LeeEntrada builds the floor input, CalculaElemento runs CalcForjado, and EscribeResultado writes
 * the data sheet back to the catalogue before filling the result boxes. When OpSiNo(0) is set, the
 * TXF boxes mirror one catalogue entry. That entry is read when a joist is chosen and written back
 * after each calculation.
 */
#include "concrete/frm_forj_unid.h"

#include <cmath>
#include <optional>
#include <string_view>

#include "concrete/calc_forjado.h"
#include "concrete/catalogo_viguetas.h"
#include "concrete/forjado_formulario.h"
#include "concrete/forjado_textos.h"
#include "controls/pickers.h"
#include "core/autocomprobacion_cuando.h"
#include "core/cifras_sin_redondear.h"
#include "core/datos_generales.h"
#include "core/interaccion.h"
#include "core/mensajes.h"
#include "core/numeros.h"
#include "core/unidades.h"
#include "core/ventana_hormigon.h"
#include "listing/kit_listado.h"

namespace zv {

namespace {

// The data-sheet boxes in the catalogue's field order.
constexpr const char* kUnidFicha[forjado::kCamposVigueta] = {
    "TXFnombre", "TXFmod",   "TXFbeta",  "TXFmomUlt", "TXFrig",   "TXFrigfis", "TXFMo",
    "TXFMop",    "TXFMo2",   "TXFcort1", "TXFcort2",  "TXFcort3", "TXFras"};

}  // namespace

// The sketch is built as precast, and its floor callback goes to CmbPlanta_Click, so a floor
// change from the sketch runs the same rule as a click on CmbPlanta.
FrmForjUnid::FrmForjUnid()
    : VentanaCalculo("frmForjUnid", "FORU"),
      croquis_({.prefabricado = true, .planta = [this](Formulario& f) { CmbPlanta_Click(f); }}) {}

void FrmForjUnid::DeclaraControles(Formulario& f) {
  forjado::DeclaraForjUnid(f);
  for (const char* n : {"TxtRes1", "TxtRes2", "TxtRes3", "TxtRes4", "Text1"}) EsResultado(f[n]);
  for (int i : {1, 2, 4, 5}) EsResultado(f("TxLv", i));
  // The LbMall labels are hidden, not only emptied, when results are cleared.
  for (int i : {0, 1}) EsResultado(f("LbMall", i), Limpieza::Ocultar);

  croquis_.Conecta(f);
  f.On("CmbPlanta", Evento::Click, [this, &f] { CmbPlanta_Click(f); });
  f.On("cmbTipoFor", Evento::Click, [this, &f] { cmbTipoFor_Click(f); });
  f.On("OpSiNo", Evento::Click, [this, &f] { OpSiNo_Click(f); });
  f.On("ListViguetas", Evento::Click, [this, &f] { ListViguetas_Click(f); });
  // OpPosit and OpCort are control arrays: the clicked control's index picks the option passed on.
  f.On("OpPosit", Evento::Click, [this, &f](Control& c) { OpPosit_Click(f, c.Index()); });
  f.On("OpCort", Evento::Click, [this, &f](Control& c) { OpCort_Click(f, c.Index()); });
}

void FrmForjUnid::FijaDefectos(Formulario& f) { f["CmbRecub"].FijaListIndex(3); }

void FrmForjUnid::TrasCargar(Formulario& f) {
  // An interior span at opening, its caption and ends with it.
  croquis_.AbreEnTramo(f, 2);
  croquis_.TomaColores(f);
  croquis_.UnidadesDePunta(f);
  // Runs the floor rule once after loading, so the load boxes hold the opening floor's loads per
  // joist.
  CmbPlanta_Click(f);
  f("UCArCer", 1).ZOrder(0);
}

void FrmForjUnid::TrasElegir(Formulario& f) {
  croquis_.RotulaTramo(f);
}

void FrmForjUnid::CmbPlanta_Click(Formulario& f) { forjado::PlantaForjUnid_Click(f); }

void FrmForjUnid::cmbTipoFor_Click(Formulario& f) {
  forjado::TipoForjado_Click(f);
  const int t = f["cmbTipoFor"].ListIndex();
  // Type 0 shows "-" and types 1 and 2 show "b"; any other index, such as -1 with nothing chosen,
  // leaves the caption as it was.
  if (t >= 0 && t <= 2) f["Label33"].FijaCaption(t == 0 ? "-" : "b");
}

void FrmForjUnid::OpSiNo_Click(Formulario& f) {
  const bool s = f("OpSiNo", 0).Value() != 0;
  Control& lista = f["ListViguetas"];
  lista.FijaVisible(s);
  if (s) {
    // List item 0 is catalogue entry 1. When the list already stands on item 0, the entry is read
    // by calling the handler directly.
    if (lista.ListIndex() != 0) lista.FijaListIndex(0);
    else ListViguetas_Click(f);
  }
  f["UCFicha"].FijaEnabled(s);
  f["cmbTipoFor"].FijaEnabled(!s);
  // Only txtForj(0) to txtForj(3) are locked under the sheet; txtForj(4), the total depth, stays
  // editable.
  for (int i = 0; i < 4; ++i) f("txtForj", i).FijaLocked(s);
  f["PctFicha"].FijaVisible(s);
  f["PctnoFicha"].FijaVisible(!s);
  // Each toggle, on or off, sets OpAncho(0).
  f("OpAncho", 0).FijaValue(1);
  forjado::HabilitaInferioresForjado(f);
}

void FrmForjUnid::ListViguetas_Click(Formulario& f) {
  const int i = f["ListViguetas"].ListIndex();
  // The list is counted from 0 and the catalogue from 1, so item 1 reads entry 2; with no
  // selection (-1) nothing is read.
  if (i >= 0) leeVigueta(f, i + 1);
}

void FrmForjUnid::leeVigueta(Formulario& f, int n) {
  const auto campos = forjado::LeeVigueta(n);
  // On a failed read the boxes keep their text, and the message names the path that was read.
  if (!campos) {
    UI().MsgBox(Msg(1601) + forjado::RutaLecturaViguetas(), Botones::Ok, Icono::Exclamacion,
                Msg(9));
    return;
  }
  // Box k takes field k of the entry, in the order kUnidFicha lists.
  for (int k = 0; k < forjado::kCamposVigueta; ++k)
    f[kUnidFicha[k]].FijaText((*campos)[static_cast<std::size_t>(k)]);
}

void FrmForjUnid::guardaVigueta(Formulario& f) {
  // Nothing is written outside data-sheet mode or while no joist is selected.
  if (f("OpSiNo", 0).Value() == 0 || f["ListViguetas"].ListIndex() < 0) return;
  std::array<double, 12> valores{};
  // Field 0, the name, is passed separately, so box k goes to valores[k - 1]. A box that holds no
  // number is stored as 0.
  for (std::size_t k = 1; k < forjado::kCamposVigueta; ++k)
    valores[k - 1] = LeeNumeroSiCabe(f[kUnidFicha[k]].Text()).value_or(0);
  const std::string nombre = f["TXFnombre"].Text();
  std::string motivo;
  // A failed save only shows a message: EscribeResultado still writes the results afterwards.
  if (forjado::GuardaVigueta(nombre, forjado::LineaVigueta(nombre, valores), &motivo) ==
      forjado::GuardadoVigueta::Fallo)
    UI().MsgBox(Msg(1603) + forjado::RutaViguetasUsuario() + "\r" + motivo, Botones::Ok,
                Icono::Exclamacion, Msg(29));
}

void FrmForjUnid::OpPosit_Click(Formulario& f, int i) { forjado::OpPositForjado_Click(f, i); }

void FrmForjUnid::OpCort_Click(Formulario& f, int i) { forjado::OpCortForjado_Click(f, i); }

bool FrmForjUnid::CajaNoLeida(const Control& c) const {
  // Without the data sheet its figures are none: the bars are checked.
  if (c.Name().rfind("TXF", 0) == 0) return C("OpSiNo", 0).Value() == 0;
  // With it the given span moment and shear are none, hidden with their
  // frame: the sheet's figures are checked.
  if (c.Name() == "TxtQ" && (c.Index() == 3 || c.Index() == 4)) return C("OpSiNo", 0).Value() != 0;
  return forjado::CajaNoLeidaForjado(*this, c);
}

std::optional<FrmForjUnid::Rechazo> FrmForjUnid::ValidaAntesDelRango(Formulario& f) {
  // The refusal carries the offending control's full name along with its caption in the text.
  if (Control* c = forjado::CasillaNegativaForjado(f))
    return Rechazo{Msg(7) + "\r" + Msg(8) + "\r" + Msg(1870) + RotuloCaja(*c), Msg(9),
                   c->NombreCompleto()};
  if (auto r = forjado::RechazoCargaNegativaForjado(f)) return r;
  // Its line could not be read back: the name is the line's first field.
  if (f("OpSiNo", 0).Value() != 0) {
    const std::string& n = f["TXFnombre"].Text();
    // A name such as "B 2" is refused here, before any catalogue line is built or written.
    if (n.empty() || n.find_first_of(" \t") != std::string::npos)
      return Rechazo{Msg(1602), Msg(9)};
  }
  return std::nullopt;
}

FrmForjUnid::Lectura FrmForjUnid::LeeEntrada(Formulario& f) {
  // A restored element may have left a hollow-core slab on another span
  // situation: the floor-type rule is applied again, so that the window,
  // the check and the listing agree.
  forjado::ReaplicaLosaAlveolada(f, croquis_, [this](Formulario& g) { cmbTipoFor_Click(g); });
  const MaterialesGenerales g{TiHorGral, TiAceGral, ControlGral};
  DatosVentanaForjUnid d;
  d.unidades = SistemaUnidades;
  d.forjado = forjado::LeeEntradaForjUnid(f, g, EHE, SistemaUnidades, forjado::EscalonesDeObra());
  d.forjado.uso = forjado::UsoPlantaElegida(f);
  d.textos = forjado::LeeTextosForjado(f, f["txtTitulo"].Text(), g);
  return d;
}

FrmForjUnid::Calculado FrmForjUnid::CalculaElemento(const DatosVentanaForjUnid& d) {
  forjado::ResultadoForjado r = forjado::CalcForjado(d.forjado);
  // The rejection code chooses both the message text and its title; nothing is written to the
  // window.
  if (!r.calculado)
    return Rechazo{forjado::TextoRechazoForjado(r.rechazo), forjado::TituloRechazoForjado(r.rechazo)};
  return r;
}

void FrmForjUnid::EscribeResultado(Formulario& f, const DatosVentanaForjUnid&,
                                   const forjado::ResultadoForjado& r) {
  // The write-back comes before the results, so a save failure is reported and the results are
  // still filled.
  guardaVigueta(f);
  forjado::EscribeResultadoForjUnid(f, r);
}

std::vector<std::string> FrmForjUnid::Avisos(const forjado::ResultadoForjado& r) {
  return forjado::TextosAvisosForjado(r.avisos);
}

bool FrmForjUnid::EscribeListado(Formulario&, const std::string& ruta, const DatosVentanaForjUnid& d,
                                 const forjado::ResultadoForjado& r) {
  return listado::GrabaLineas(ruta, forjado::Listado_ForjUnid(d.forjado, r, d.textos, d.unidades));
}

void FrmForjUnid::DeclaraAutocomprobacion(Autocomprobacion& a) const {
  a.Coeficientes({"TxtRes1", "TxtRes2", "TxtRes3"});
  // TxtRes1 and TxtRes2 are compared against the last result's unrounded flexure and shear
  // coefficients.
  SinRedondearDeUltimoCalculo<FrmForjUnid>(
      a, {"TxtRes1", "TxtRes2"}, [](const auto&, const auto& r) {
        return CifrasSinRedondear{r.CoefFlexion, r.CoefCortante};
      });
  forjado::DeclaraHermanoForjadoExistente<FrmForjUnid>(a, "RHFU");
  forjado::DeclaraCargasForjado<FrmForjUnid>(a, {"TxtQ(1)", "TxtQ(2)", "TxtQ(7)", "TxtQ(8)", "TxtQ(0)"});
  forjado::DeclaraSuperioresSobreApoyosForjado<FrmForjUnid>(a);
  forjado::DeclaraContinuidadForjado<FrmForjUnid>(
      a, [](const DatosVentanaForjUnid& d) { return forjado::CarasTecleadas(d.forjado, 0.0); },
      [](const DatosVentanaForjUnid& d) -> const forjado::EntradaForjado& { return d.forjado; });
  forjado::DeclaraSubidaVoladizosForjado<FrmForjUnid>(
      a, [](const DatosVentanaForjUnid& d) -> const forjado::EntradaForjado& { return d.forjado; });
  forjado::DeclaraInversionForjado<FrmForjUnid>(
      a, [](const DatosVentanaForjUnid& d) -> const forjado::EntradaForjado& { return d.forjado; },
      [](const DatosVentanaForjUnid& d) { return forjado::CantosMinimosTecleados(d.forjado, 0.0); });
  a.Cota("a data sheet of the bar run's own figures gives the bar run's deflection",
         CotaDeUltimoCalculo<FrmForjUnid>(
             [](const DatosVentanaForjUnid& d, const forjado::ResultadoForjado& r) {
               return forjado::CotaFichaDeBarras(d.forjado, r);
             }));
  a.Resistencia("UCArVig(7).NumBarras");
  a.Resistencia("UCArVig(7).Diametro");
  // Each of the two bar fields of UCArVig(7) is also declared for the tip checks.
  for (const char* c : {"UCArVig(7).NumBarras", "UCArVig(7).Diametro"})
    forjado::PuntasConResistencia<FrmForjUnid>(a, c);
  forjado::DeclaraCortanteEdicionesForjado<FrmForjUnid>(
      a, [](const DatosVentanaForjUnid& d, const forjado::ResultadoForjado& r) {
        return forjado::CortanteDifiereEntreEdiciones(d.forjado, r);
      });
  // EHE-08's Vmin only raises its own share: EHE-98 reads the safer shear
  // by its uncapped xi alone.
  DeclaraControlEdiciones(
      a, {"TxtRes2"},
      {"TxtRes2", CuandoDeUltimoCalculo<FrmForjUnid>(
                      [](const DatosVentanaForjUnid& d, const forjado::ResultadoForjado& r) {
                        // The edition control on TxtRes2 applies only when the shear reinforcement
                        // is read and the result lies under the xi cap.
                        return d.forjado.cortante_armadura && forjado::CortanteBajoTopeXi(r);
                      })});
  // TxtRes1 must differ between editions and must not be greater under EHE-98.
  a.EdicionDistinta({"TxtRes1"}, Autocomprobacion::kFcdEHE).NoMayorEn98({"TxtRes1"});
  a.EdicionDistinta({"TxtRes3", forjado::kFiguraPuntas}, Autocomprobacion::kFlechaEHE);
}

}  // namespace zv
