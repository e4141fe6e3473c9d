#include "rehabilitation/frm_rh_forj_situ.h"

#include <cmath>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "concrete/calc_forjado_situ.h"
#include "concrete/forjado_formulario.h"
#include "concrete/forjado_textos.h"
#include "core/autocomprobacion_cuando.h"
#include "core/cifras_sin_redondear.h"
#include "core/datos_generales.h"
#include "core/materiales.h"
#include "core/numeros.h"
#include "rehabilitation/listado_rh_forj_situ.h"

namespace zv {

namespace rh_forj_situ {
namespace {

double Numero(const std::string& t) { return LeeNumero(std::string_view(t)); }

}  // namespace
}  // namespace rh_forj_situ

VarianteModoUnidRh ModoRhForjSitu() { return {.segundo_extra = false, .cercos = {0, 1}}; }

FrmRhForjSitu::FrmRhForjSitu()
    : VentanaForjadoRh("frmRhForjSitu", "RHFS"),
      croquis_({.prefabricado = false,
                .planta = [](Formulario& f) { forjado::PlantaForjSitu_Click(f); },
                .capas_propias = true}) {}

void FrmRhForjSitu::DeclaraControles(Formulario& f) {
  DeclaraMarcoForjadoRh(f, "Rehabilitación: Forjados in Situ", "Rehab. Forjado in Situ 01",
                        [this](Control& c) { EsResultado(c); });
  f["LblRes4"].FijaCaption("Vale canto");
  forjado::DeclaraCroquisForjSitu(f);
  forjado::DeclaraMallasYCargasForjado(f, "Cargas sin mayorar por vigueta");
  // Right of the section and its boxes.
  DeclaraCuantiaForjadoRh(f, "FrmCroquis", {4800, 330, 2200, 285});
  DeclaraDiametrosCuantiaForjadoRh(f, "FrmCroquis", 4800, 3780);
  DeclaraContinuaInferiorForjadoRh(f, "FrmCroquis", 7300, 3780);
  // A capacity box per group, where its picker stands; each end's shear
  // reinforcement over its picker.
  for (int i : {1, 2, 4, 5, 7}) DeclaraCajaCuantiaRh(f, i, "FrmCroquis");
  for (int i : {0, 1}) DeclaraCuantiaCercosRh(f, i, "FrmCortante");
  // Kept from the precast window; the rib check does not count them.
  DeclaraBarrasInclinadasForjadoRh(f, 7300, "FrmCroquis");
  forjado::ResultadosForjSitu(
      [this](Control& c, bool ocultar) {
        EsResultado(c, ocultar ? Limpieza::Ocultar : Limpieza::Vaciar);
      },
      f);
  RangosForjadoUnidRh(f);
  CierraMarcoForjadoRh(f, Panel());

  croquis_.Conecta(f);
  AtiendeCapasForjadoUnidRh(f, capas_);
  AtiendeModoForjadoUnidRh(f, ModoRhForjSitu());
  f.On("ChMas1", Evento::Click, [&f] { MuestraExtrasInferioresRh(f, ModoRhForjSitu()); });
  f.On("chkBarrasIncl", Evento::Click, [&f] { BarrasInclinadas_Click(f); });
  f.On("CmbPlanta", Evento::Click, [&f] { forjado::PlantaForjSitu_Click(f); });
  f.On("cmbCercos", Evento::Click, [&f] {
    forjado::cmbCercos_ClickSitu(
        f, [&f](int i, bool v) { MuestraArmado(f, {"UCArCer", "pctCercos", i}, v); });
  });
}

void FrmRhForjSitu::TrasCargar(Formulario& f) {
  // An existing floor opens as an isolated span, caption and ends with it.
  croquis_.AbreEnTramo(f, 5);
  croquis_.TomaColores(f);
  capas_.TomaColores(f);
  croquis_.UnidadesDePunta(f);
  forjado::PlantaForjSitu_Click(f);
  f("UCArCer", 1).ZOrder(0);
}

void FrmRhForjSitu::TrasElegir(Formulario& f) {
  TrasElegirRh();
  croquis_.RotulaTramo(f);
}

namespace rh_forj_situ {
namespace {
// A capacity box of the check: the mode's, or the stirrups' while the rib
// has none (their boxes hide with the picture that holds them).
bool CapacidadSinLeer(const Formulario& f, const Control& c) {
  if (CapacidadSinLeerForjadoRh(f, c)) return true;
  if (c.Name() != "txArmVigCer" && c.Name() != "txSepCer") return false;
  const Control* cercos = const_cast<Formulario&>(f).Busca("cmbCercos", 0);
  return cercos && cercos->ListIndex() == forjado::kSinCercos;
}
}  // namespace
}  // namespace rh_forj_situ

bool FrmRhForjSitu::CajaNoLeida(const Control& c) const {
  return forjado::CajaNoLeidaForjado(*this, c) || rh_forj_situ::CapacidadSinLeer(*this, c) ||
         VentanaForjadoRh::CajaNoLeida(c);
}

std::optional<FrmRhForjSitu::Rechazo> FrmRhForjSitu::ValidaAntesDelRango(Formulario& f) {
  if (auto r = forjado::RechazoCotasNegativasSitu(f)) return r;
  if (auto r = RechazoCargaNegativaForjadoRh(f)) return r;
  return RechazoNegativoRh(f, CajasNoNegativasRh(),
                           [this](const Control& c) { return CajaNoLeida(c); });
}

bool FrmRhForjSitu::ConfirmaSobrescritura(const std::string& titulo) {
  return forjado::ConfirmaSobrescrituraSitu(titulo);
}

FrmRhForjSitu::Lectura FrmRhForjSitu::LeeEntrada(Formulario& f) {
  using rh_forj_situ::Numero;
  if (auto r = RechazoDurabilidadForjadoUnidRh(f)) return *r;
  DatosVentanaRhForjSitu d;
  d.unidades = SistemaUnidades;
  EntradaRhForjSitu& e = d.rh;
  e.forjado = forjado::LeeCroquisForjSitu(f);
  e.recub_nominal = LeeDatosForjadoRh(f, Panel(), EHE, e.forjado);
  e.forjado.uso = forjado::UsoPlantaElegida(f);
  e.forjado.coef_arido = CoefArido;
  e.forjado.coef_beta = CoefBeta;

  // Typed as the user sees them (t or kN): the check divides by the unit.
  e.por_fuerzas = !ArmadoPorDiametros(f);
  // Given by diameters the capacity mode's boxes read as none, and so do
  // the stirrups' without stirrups and an unticked layer's.
  const auto leida = [this, &f](const char* n, int i) {
    const Control& c = f(n, i);
    return rh_forj_situ::CapacidadSinLeer(*this, c) ? 0.0 : Numero(c.Text());
  };
  for (std::size_t k = 0; k < 2; ++k) {
    const int i = static_cast<int>(k);
    e.fuerza_sup_izq[k] = leida("txArmVig", i == 0 ? 1 : 2);
    e.fuerza_sup_der[k] = leida("txArmVig", i == 0 ? 4 : 5);
    e.fuerza_cercos[k] = leida("txArmVigCer", i);
    e.sep_cercos_fuerzas[k] = leida("txSepCer", i);
  }
  e.fuerza_inferior = leida("txArmVig", 7);
  e.fuerza_inferior_continua = leida("txArmInfCont", -1);
  if (auto r = RechazoContinuaInferiorRh(f, e.fuerza_inferior_continua, e.fuerza_inferior))
    return *r;
  // Each mode reads what it shows: the capacities the diameters beside
  // them, never the pickers they hide.
  if (e.por_fuerzas) {
    const DiametrosCuantiaForjadoRh dc = LeeDiametrosCuantiaForjadoRh(f);
    e.diam_inferior = dc.inferior, e.diam_superior = dc.superior;
  } else {
    // The layers counted: an unticked layer's picker is hidden.
    const forjado::GrupoBarras* sup[4] = {&e.forjado.sup_izq[0], &e.forjado.sup_izq[1],
                                          &e.forjado.sup_der[0], &e.forjado.sup_der[1]};
    for (std::size_t k = 0; k < 4; ++k) e.diametros_sup[k] = sup[k]->activo ? sup[k]->diametro : 0.0;
  }
  FactoresPanelRh(Panel(), e);

  d.textos = TextosForjadoRh(f, e.recub_nominal);
  return d;
}

FrmRhForjSitu::Calculado FrmRhForjSitu::CalculaElemento(const DatosVentanaRhForjSitu& d) {
  forjado::ResultadoForjadoSitu r = Calc_Rh_ForjSitu(d.rh, d.unidades);
  if (!r.calculado)
    return Rechazo{forjado::TextoRechazoForjado(r.rechazo),
                   forjado::TituloRechazoForjado(r.rechazo)};
  return r;
}

void FrmRhForjSitu::EscribeResultado(Formulario& f, const DatosVentanaRhForjSitu&,
                                     const forjado::ResultadoForjadoSitu& r) {
  forjado::EscribeResultadoForjSitu(f, r);
}

std::vector<std::string> FrmRhForjSitu::Avisos(const forjado::ResultadoForjadoSitu& r) {
  return forjado::TextosAvisosForjado(r.avisos);
}

bool FrmRhForjSitu::EscribeListado(Formulario& f, const std::string& ruta,
                                   const DatosVentanaRhForjSitu& d,
                                   const forjado::ResultadoForjadoSitu& r) {
  return GrabaListadoRhForjSitu(ruta, d.rh, r, d.textos, f, d.unidades);
}

void FrmRhForjSitu::DeclaraAutocomprobacion(Autocomprobacion& a) const {
  a.Coeficientes({"TxtRes1", "TxtRes2", "TxtRes3"});
  SinRedondearDeUltimoCalculo<FrmRhForjSitu>(
      a, {"TxtRes1", "TxtRes2"}, [](const auto&, const auto& r) {
        return CifrasSinRedondear{r.CoefFlexion, r.CoefCortante};
      });
  DeclaraUnidadesCuantiasRh(a, {1, 2, 4, 5, 7}, {0, 1}, {0, 1});
  DeclaraContinuaInferiorAutocomprobacionRh(a);
  a.Modos("Optdiametro", "Optcuantia", [](const VentanaElemento& v) {
    const auto& d = static_cast<const FrmRhForjSitu&>(v).UltimaEntrada();
    if (!d) return std::vector<std::pair<std::string, std::string>>{};
    const EntradaRhForjSitu& e = d->rh;
    const double fyd = e.forjado.fyk / e.gammaS, u = DivisorCapacidad(d->unidades);
    auto r = TrasladoCuantiasForjadoRh(e.forjado, fyd, d->unidades, 2);
    const std::pair<const forjado::GrupoBarras*, double> cercos[] = {
        {&e.forjado.cercos_izq, e.forjado.sep_cercos_izq}, {&e.forjado.cercos_der, e.forjado.sep_cercos_der}};
    for (int k = 0; k < 2; ++k) {
      const auto& [g, sep] = cercos[k];
      r.emplace_back("txArmVigCer(" + std::to_string(k) + ")",
                     FormatoLibreUsuario(AreaBarras(g->num, g->diametro, static_cast<float>(fyd)) * u));
      r.emplace_back("txSepCer(" + std::to_string(k) + ")", FormatoLibreUsuario(sep));
    }
    return r;
  });
  forjado::DeclaraCargasForjado<FrmRhForjSitu>(a, {"TxtQ(1)", "TxtQ(2)", "TxtQ(7)", "TxtQ(8)", "TxtQ(0)"});
  // The panel's factors, strengths and covers, as the check takes them: a
  // span given by its moment holds the steel of that moment at them.
  forjado::DeclaraSubidaVoladizosForjado<FrmRhForjSitu>(
      a, [](const DatosVentanaRhForjSitu& d) { return EntradaForjadoSituRh(d.rh, d.unidades); });
  // Each end's section at d at the least depth the typed bars allow, the
  // bottom face inside the thickest stirrup shown; given by its forces the
  // stirrup is unknown, so an end without top bars is checked at its face.
  forjado::DeclaraInversionForjado<FrmRhForjSitu>(
      a,
      // The panel's entry: its factors, and given by its forces the typed
      // forces at the bars shown beside them.
      [](const DatosVentanaRhForjSitu& d) -> forjado::EntradaForjado { return EntradaForjadoSituRh(d.rh, d.unidades); },
      [](const DatosVentanaRhForjSitu& d) {
        const forjado::EntradaForjadoSitu& e = d.rh.forjado;
        const auto dado = [](const std::array<double, 2>& f) { return f[0] > 0.0 || f[1] > 0.0; };
        const double estribo = e.cercos == forjado::kSinCercos
                                   ? 0.0
                                   : std::max(e.cercos_izq.diametro, e.cercos_der.diametro);
        return CantosMinimosTecleadosRh(e, d.rh.por_fuerzas, d.rh.recub_nominal,
                                        {dado(d.rh.fuerza_sup_izq), dado(d.rh.fuerza_sup_der)},
                                        d.rh.diam_superior,
                                        d.rh.por_fuerzas ? 0.0 : d.rh.diam_inferior, estribo);
      });
  // The panel's factors and the typed cover; given by forces, the bars'
  // boxes stand for nothing and the web takes the ratio's cap.
  forjado::DeclaraZonaCortanteInvertidoNervio<FrmRhForjSitu>(
      a, [](const DatosVentanaRhForjSitu& d) {
        forjado::EntradaForjado e = d.rh.forjado;
        e.gamma_g = d.rh.gammaG, e.gamma_q = d.rh.gammaQ, e.gamma_c = d.rh.gammaC;
        e.recub_nominal = d.rh.recub_nominal;
        e.fuerzas_dadas = d.rh.por_fuerzas;
        return e;
      });
  a.Resistencia("txResHorm", 1);
  // The in-situ floor's own check (CalcForjadoSitu): a thinner top bar
  // deepens its end, and over a support held at the limit block lengthens
  // its lever arm, as in the new floor.
  forjado::DeclaraSuperioresSobreApoyosForjado<FrmRhForjSitu>(a);
  forjado::DeclaraContinuidadForjado<FrmRhForjSitu>(
      a,
      [](const DatosVentanaRhForjSitu& d) {
        // Given by its forces, the stirrup its capacity stands for is the
        // check's own figure: none, the bottom face at its deepest.
        return CarasTecleadasRh(
            d.rh.forjado, d.rh.por_fuerzas, d.rh.recub_nominal, d.rh.diam_superior,
            d.rh.diam_inferior,
            d.rh.por_fuerzas ? 0.0 : forjado::EstriboTecleadoNervio(d.rh.forjado));
      },
      // The neighbours' loads from the boxes at the panel's factors.
      [](const DatosVentanaRhForjSitu& d) {
        forjado::EntradaForjado e = d.rh.forjado;
        e.gamma_g = d.rh.gammaG, e.gamma_q = d.rh.gammaQ;
        return e;
      });
  a.Resistencia("UCArVig(7).NumBarras");
  forjado::DeclaraCortanteEdicionesForjado<FrmRhForjSitu>(
      a, [](const DatosVentanaRhForjSitu& d, const forjado::ResultadoForjadoSitu& r) {
        return forjado::CortanteDifiereEntreEdiciones(d.rh.forjado, d.rh.gammaC, r);
      });
  a.EdicionDistinta({"TxtRes1"}, Autocomprobacion::kFcdEHE).NoMayorEn98({"TxtRes1"});
  a.EdicionDistinta({"TxtRes3", forjado::kFiguraPuntas}, Autocomprobacion::kFlechaEHE);
}

}  // namespace zv
