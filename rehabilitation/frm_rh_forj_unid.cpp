#include "rehabilitation/frm_rh_forj_unid.h"

#include <cmath>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "concrete/forjado_formulario.h"
#include "concrete/forjado_textos.h"
#include "core/autocomprobacion_cuando.h"
#include "core/cifras_sin_redondear.h"
#include "core/datos_generales.h"
#include "core/materiales.h"
#include "core/mensajes.h"
#include "core/numeros.h"
#include "rehabilitation/listado_rh_forj_unid.h"

namespace zv {

namespace rh_forj_unid {
namespace {

double Numero(const std::string& t) { return LeeNumero(std::string_view(t)); }
double Entero(const Control& c, const char* prop) { return std::nearbyint(Numero(c.Prop(prop))); }

}  // namespace
}  // namespace rh_forj_unid

VarianteModoUnidRh ModoRhForjUnid() { return {.segundo_extra = true, .cercos = {1}}; }

FrmRhForjUnid::FrmRhForjUnid()
    : VentanaForjadoRh("frmRhForjUnid", "RHFU"),
      croquis_({.prefabricado = true,
                .planta = [](Formulario& f) { forjado::PlantaForjUnid_Click(f); },
                .capas_propias = true}) {}

void FrmRhForjUnid::DeclaraControles(Formulario& f) {
  DeclaraMarcoForjadoRh(f, "Rehabilitación: Forjados Unidireccionales",
                        "Rehab. Forjado Unidir. 01", [this](Control& c) { EsResultado(c); });
  f["LblRes4"].FijaCaption("Vale canto");
  // The partitions of a precast floor in place of the rib floor's list.
  f["LblPart"].FijaVisible(false);
  const Control& part = f["cmbPart"];
  f.CreaRotulo("LblPartForj", -1, "UCframe1", "Partición", 90, part.Top() + 30, 1200);
  f.CreaEn("ComboBox", "Combo1", -1, "UCframe1", {part.Left(), part.Top(), part.Width(), 300})
      .FijaLista({"Tabiques", "Muros", "Ninguna"});
  f["cmbPart"].FijaVisible(false);

  forjado::DeclaraTipoForjado(f);
  f.CreaEn("CroquisForjado", "FrmCroquis", -1, "Frm1", {120, 900, 10860, 4700});
  // A shallower floor than a new design's: 17 + 3 on joists 70 apart.
  forjado::DeclaraCroquisForjado(f, "FrmCroquis", true, {"10", "70", "17", "3", "20"});
  forjado::DeclaraValoresDadosForjUnid(f, true);
  forjado::DeclaraMallasYCargasForjado(f, "Cargas sin mayorar por vigueta");
  // Right of the section and its boxes.
  DeclaraCuantiaForjadoRh(f, "FrmCroquis", {4800, 330, 2200, 285});
  DeclaraDiametrosCuantiaForjadoRh(f, "FrmCroquis", 4800, 3780);
  DeclaraContinuaInferiorForjadoRh(f, "FrmCroquis", 7300, 3780);
  DeclaraArmadoRh(f);
  for (int i : {1, 2, 4, 5}) EsResultado(f("TxLv", i));
  for (int i : {0, 1}) EsResultado(f("LbMall", i), Limpieza::Ocultar);
  RangosForjadoUnidRh(f);
  CierraMarcoForjadoRh(f, Panel());

  croquis_.Conecta(f);
  AtiendeCapasForjadoUnidRh(f, capas_);
  AtiendeModoForjadoUnidRh(f, ModoRhForjUnid());
  // The sketch's own "+" handlers know no mode: the extras follow it here.
  for (const char* n : {"ChMas1", "ChMas2"})
    f.On(n, Evento::Click, [&f] { MuestraExtrasInferioresRh(f, ModoRhForjUnid()); });
  f.On("chkBarrasIncl", Evento::Click, [&f] { BarrasInclinadas_Click(f); });
  f.On("CmbPlanta", Evento::Click, [&f] { forjado::PlantaForjUnid_Click(f); });
  f.On("cmbTipoFor", Evento::Click, [this, &f] { cmbTipoFor_Click(f); });
  f.On("OpPosit", Evento::Click, [&f](Control& c) { forjado::OpPositForjado_Click(f, c.Index()); });
  f.On("OpCort", Evento::Click, [&f](Control& c) { forjado::OpCortForjado_Click(f, c.Index()); });
}

void FrmRhForjUnid::DeclaraArmadoRh(Formulario& f) {
  // A capacity box per group, where its picker stands.
  for (int i : {1, 2, 4, 5, 7}) DeclaraCajaCuantiaRh(f, i, "FrmCroquis");
  DeclaraCuantiaCercosRh(f, 1, "Frame1");
  // Bent-up bars at both supports, between the meshes and the given values.
  DeclaraBarrasInclinadasForjadoRh(f, 5700, "FrmCroquis");
}

void FrmRhForjUnid::TrasCargar(Formulario& f) {
  // An existing floor opens as an isolated span, caption and ends with it.
  croquis_.AbreEnTramo(f, 5);
  croquis_.TomaColores(f);
  capas_.TomaColores(f);
  croquis_.UnidadesDePunta(f);
  forjado::PlantaForjUnid_Click(f);
  f("UCArCer", 1).ZOrder(0);
}

void FrmRhForjUnid::TrasElegir(Formulario& f) {
  TrasElegirRh();
  croquis_.RotulaTramo(f);
}

void FrmRhForjUnid::cmbTipoFor_Click(Formulario& f) {
  forjado::TipoForjado_Click(f, [](Formulario& g, bool visible) {
    // The joist's bars on the mode's half; the extra groups go with them.
    MuestraArmado(g, {"UCArVig", "txArmVig", 7}, visible);
    MuestraArmado(g, {"UCArCer", "pctCercos", 1}, visible);
    MuestraExtrasInferioresRh(g, ModoRhForjUnid());
  });
}

bool FrmRhForjUnid::CajaNoLeida(const Control& c) const {
  return forjado::CajaNoLeidaForjado(*this, c) || CapacidadSinLeerForjadoRh(*this, c) ||
         VentanaForjadoRh::CajaNoLeida(c);
}

std::optional<FrmRhForjUnid::Rechazo> FrmRhForjUnid::ValidaAntesDelRango(Formulario& f) {
  if (Control* c = forjado::CasillaNegativaForjado(f))
    return Rechazo{Msg(7) + "\r" + Msg(8) + "\r" + Msg(1870) + RotuloCaja(*c), Msg(9),
                   c->NombreCompleto()};
  if (auto r = RechazoCargaNegativaForjadoRh(f)) return r;
  return RechazoNegativoRh(f, CajasNoNegativasRh(),
                           [this](const Control& c) { return CajaNoLeida(c); });
}

FrmRhForjUnid::Lectura FrmRhForjUnid::LeeEntrada(Formulario& f) {
  using rh_forj_unid::Entero;
  using rh_forj_unid::Numero;
  forjado::ReaplicaLosaAlveolada(f, croquis_, [this](Formulario& g) { cmbTipoFor_Click(g); });
  if (auto r = RechazoDurabilidadForjadoUnidRh(f)) return *r;
  DatosVentanaRhForjUnid d;
  d.unidades = SistemaUnidades;
  EntradaRhForjUnid& e = d.rh;
  e.forjado = forjado::LeeCroquisForjUnid(f, SistemaUnidades);
  e.recub_nominal = LeeDatosForjadoRh(f, Panel(), EHE, e.forjado);
  e.forjado.uso = forjado::UsoPlantaElegida(f);

  // Typed as the user sees them (t or kN): the check divides by the unit.
  e.por_fuerzas = !ArmadoPorDiametros(f);
  // A box the mode or the bent-up bars' tick leaves out reads as none.
  const auto leida = [this, &f](const char* n, int i) {
    const Control& c = f(n, i);
    return CapacidadSinLeerForjadoRh(*this, c) ? 0.0 : Numero(c.Text());
  };
  for (std::size_t k = 0; k < 2; ++k) {
    e.fuerza_sup_izq[k] = leida("txArmVig", k == 0 ? 1 : 2);
    e.fuerza_sup_der[k] = leida("txArmVig", k == 0 ? 4 : 5);
  }
  e.fuerza_inferior = leida("txArmVig", 7);
  e.fuerza_inferior_continua = leida("txArmInfCont", -1);
  if (auto r = RechazoContinuaInferiorRh(f, e.fuerza_inferior_continua, e.fuerza_inferior))
    return *r;
  if (e.por_fuerzas) {
    const DiametrosCuantiaForjadoRh dc = LeeDiametrosCuantiaForjadoRh(f);
    e.diam_inferior = dc.inferior, e.diam_superior = dc.superior;
  }
  e.fuerza_cercos = leida("txArmVigCer", 1);
  e.sep_cercos_fuerzas = leida("txSepCer", 1);
  e.inclinadas = f["chkBarrasIncl"].Value() == 1;
  e.angulo = AnguloBarrasRh(f);
  for (std::size_t j = 0; j < 2; ++j) {
    const int jj = static_cast<int>(j);
    const Control& b = f("UcArBar45", jj);
    e.barras_incl[j] = {true, Entero(b, "NumBarras"), Entero(b, "Diametro")};
    e.sep_incl[j] = Numero(b.Prop("Separacion"));
    e.fuerza_incl[j] = leida("txArmVigBar", jj);
    e.sep_incl_fuerzas[j] = leida("txSepBar", jj);
  }
  FactoresPanelRh(Panel(), e);

  d.textos = TextosForjadoRh(f, e.recub_nominal);
  return d;
}

FrmRhForjUnid::Calculado FrmRhForjUnid::CalculaElemento(const DatosVentanaRhForjUnid& d) {
  forjado::ResultadoForjado r = Calc_Rh_ForjUnid(d.rh, d.unidades);
  if (!r.calculado)
    return Rechazo{forjado::TextoRechazoForjado(r.rechazo),
                   forjado::TituloRechazoForjado(r.rechazo)};
  return r;
}

void FrmRhForjUnid::EscribeResultado(Formulario& f, const DatosVentanaRhForjUnid&,
                                     const forjado::ResultadoForjado& r) {
  forjado::EscribeResultadoForjUnid(f, r);
}

std::vector<std::string> FrmRhForjUnid::Avisos(const forjado::ResultadoForjado& r) {
  return forjado::TextosAvisosForjado(r.avisos);
}

bool FrmRhForjUnid::EscribeListado(Formulario& f, const std::string& ruta,
                                   const DatosVentanaRhForjUnid& d,
                                   const forjado::ResultadoForjado& r) {
  return GrabaListadoRhForjUnid(ruta, d.rh, r, d.textos, f, d.unidades);
}

void FrmRhForjUnid::DeclaraAutocomprobacion(Autocomprobacion& a) const {
  a.Coeficientes({"TxtRes1", "TxtRes2", "TxtRes3"});
  SinRedondearDeUltimoCalculo<FrmRhForjUnid>(
      a, {"TxtRes1", "TxtRes2"}, [](const auto&, const auto& r) {
        return CifrasSinRedondear{r.CoefFlexion, r.CoefCortante};
      });
  DeclaraUnidadesCuantiasRh(a, {1, 2, 4, 5, 7}, {1}, {0, 1});
  DeclaraContinuaInferiorAutocomprobacionRh(a);
  a.Modos("Optdiametro", "Optcuantia", [](const VentanaElemento& v) {
    const auto& d = static_cast<const FrmRhForjUnid&>(v).UltimaEntrada();
    if (!d) return std::vector<std::pair<std::string, std::string>>{};
    const EntradaRhForjUnid& e = d->rh;
    const double fyd = e.forjado.fyk / e.gammaS, u = DivisorCapacidad(d->unidades);
    const auto fuerza = [&](const forjado::GrupoBarras& g) {
      return FormatoLibreUsuario(AreaBarras(g.num, g.diametro, static_cast<float>(fyd)) * u);
    };
    auto r = TrasladoCuantiasForjadoRh(e.forjado, fyd, d->unidades, 3);
    r.emplace_back("txArmVigCer(1)", fuerza(e.forjado.cercos));
    r.emplace_back("txSepCer(1)", FormatoLibreUsuario(e.forjado.sep_cercos));
    for (int j = 0; j < 2; ++j) {
      r.emplace_back("txArmVigBar(" + std::to_string(j) + ")", fuerza(e.barras_incl[static_cast<size_t>(j)]));
      r.emplace_back("txSepBar(" + std::to_string(j) + ")",
                     FormatoLibreUsuario(e.sep_incl[static_cast<size_t>(j)]));
    }
    return r;
  });
  forjado::DeclaraCargasForjado<FrmRhForjUnid>(a, {"TxtQ(1)", "TxtQ(2)", "TxtQ(7)", "TxtQ(8)", "TxtQ(0)"});
  // The panel's factors, strengths and covers, as the check takes them: a
  // span given by its moment holds the steel of that moment at them.
  forjado::DeclaraSubidaVoladizosForjado<FrmRhForjUnid>(
      a, [](const DatosVentanaRhForjUnid& d) { return EntradaForjadoRh(d.rh, d.unidades); });
  // Each end's section at d at the least depth the typed bars allow, on
  // the panel's nominal cover (no stirrup inside it in a precast joist).
  forjado::DeclaraInversionForjado<FrmRhForjUnid>(
      a,
      // The panel's entry: its factors, and given by its forces the typed
      // forces at the bars shown beside them.
      [](const DatosVentanaRhForjUnid& d) -> forjado::EntradaForjado { return EntradaForjadoRh(d.rh, d.unidades); },
      [](const DatosVentanaRhForjUnid& d) {
        const auto dado = [](const std::array<double, 2>& f) { return f[0] > 0.0 || f[1] > 0.0; };
        return CantosMinimosTecleadosRh(d.rh.forjado, d.rh.por_fuerzas, d.rh.recub_nominal,
                                        {dado(d.rh.fuerza_sup_izq), dado(d.rh.fuerza_sup_der)},
                                        d.rh.diam_superior, d.rh.diam_inferior, 0.0);
      });
  a.Resistencia("txResHorm", 1);
  forjado::DeclaraSuperioresSobreApoyosForjado<FrmRhForjUnid>(a);
  forjado::DeclaraContinuidadForjado<FrmRhForjUnid>(
      a,
      [](const DatosVentanaRhForjUnid& d) {
        return CarasTecleadasRh(d.rh.forjado, d.rh.por_fuerzas, d.rh.recub_nominal,
                                d.rh.diam_superior, d.rh.diam_inferior, 0.0);
      },
      // The neighbours' loads from the boxes at the panel's factors.
      [](const DatosVentanaRhForjUnid& d) {
        forjado::EntradaForjado e = d.rh.forjado;
        e.gamma_g = d.rh.gammaG, e.gamma_q = d.rh.gammaQ;
        return e;
      });
  a.Resistencia("UCArVig(7).NumBarras");
  forjado::DeclaraCortanteEdicionesForjado<FrmRhForjUnid>(
      a, [](const DatosVentanaRhForjUnid& d, const forjado::ResultadoForjado& r) {
        return forjado::CortanteDifiereEntreEdiciones(d.rh.forjado, r);
      });
  a.EdicionDistinta({"TxtRes1"}, Autocomprobacion::kFcdEHE).NoMayorEn98({"TxtRes1"});
  a.EdicionDistinta({"TxtRes3", forjado::kFiguraPuntas}, Autocomprobacion::kFlechaEHE);
}

}  // namespace zv
