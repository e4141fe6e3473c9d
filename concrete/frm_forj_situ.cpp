#include "concrete/frm_forj_situ.h"

#include <optional>

#include "concrete/forjado_formulario.h"
#include "concrete/forjado_textos.h"
#include "core/autocomprobacion_cuando.h"
#include "core/cifras_sin_redondear.h"
#include "core/datos_generales.h"
#include "core/datos_planta.h"
#include "core/mensajes.h"
#include "core/ventana_hormigon.h"
#include "listing/kit_listado.h"

namespace zv {

FrmForjSitu::FrmForjSitu()
    : VentanaCalculo("frmForjSitu", "FORS"),
      croquis_({.prefabricado = false,
                .planta = [](Formulario& f) { forjado::PlantaForjSitu_Click(f); }}) {}

void FrmForjSitu::DeclaraControles(Formulario& f) {
  forjado::DeclaraForjSitu(f);
  forjado::ResultadosForjSitu(
      [this](Control& c, bool ocultar) {
        EsResultado(c, ocultar ? Limpieza::Ocultar : Limpieza::Vaciar);
      },
      f);

  croquis_.Conecta(f);
  f.On("CmbPlanta", Evento::Click, [&f] { forjado::PlantaForjSitu_Click(f); });
  f.On("cmbCercos", Evento::Click, [this, &f] { cmbCercos_Click(f); });
}

void FrmForjSitu::FijaDefectos(Formulario& f) { f["CmbRecub"].FijaListIndex(3); }

void FrmForjSitu::TrasCargar(Formulario& f) {
  // An interior span at opening, its caption and ends with it.
  croquis_.AbreEnTramo(f, 2);
  croquis_.TomaColores(f);
  croquis_.UnidadesDePunta(f);
  forjado::PlantaForjSitu_Click(f);
  f("UCArCer", 1).ZOrder(0);
}

void FrmForjSitu::TrasElegir(Formulario& f) {
  croquis_.RotulaTramo(f);
}

void FrmForjSitu::cmbCercos_Click(Formulario& f) {
  forjado::cmbCercos_ClickSitu(f, [&f](int i, bool v) { f("UCArCer", i).FijaVisible(v); });
}

bool FrmForjSitu::CajaNoLeida(const Control& c) const {
  return forjado::CajaNoLeidaForjado(*this, c);
}

std::optional<FrmForjSitu::Rechazo> FrmForjSitu::ValidaAntesDelRango(Formulario& f) {
  if (auto r = forjado::RechazoCotasNegativasSitu(f)) return r;
  return forjado::RechazoCargaNegativaForjado(f);
}

bool FrmForjSitu::ConfirmaSobrescritura(const std::string& titulo) {
  return forjado::ConfirmaSobrescrituraSitu(titulo);
}

FrmForjSitu::Lectura FrmForjSitu::LeeEntrada(Formulario& f) {
  const MaterialesGenerales g{TiHorGral, TiAceGral, ControlGral};
  DatosVentanaForjSitu d;
  d.unidades = SistemaUnidades;
  d.forjado = forjado::LeeEntradaForjSitu(f, g, EHE, forjado::EscalonesDeObra(),
                                          forjado::UsoPlantaElegida(f), CoefArido, CoefBeta);
  d.textos = forjado::LeeTextosForjado(f, f["txtTitulo"].Text(), g);
  return d;
}

FrmForjSitu::Calculado FrmForjSitu::CalculaElemento(const DatosVentanaForjSitu& d) {
  forjado::ResultadoForjadoSitu r = forjado::CalcForjadoSitu(d.forjado);
  if (!r.calculado)
    return Rechazo{forjado::TextoRechazoForjado(r.rechazo), forjado::TituloRechazoForjado(r.rechazo)};
  return r;
}

void FrmForjSitu::EscribeResultado(Formulario& f, const DatosVentanaForjSitu&,
                                   const forjado::ResultadoForjadoSitu& r) {
  forjado::EscribeResultadoForjSitu(f, r);
}

std::vector<std::string> FrmForjSitu::Avisos(const forjado::ResultadoForjadoSitu& r) {
  return forjado::TextosAvisosForjado(r.avisos);
}

bool FrmForjSitu::EscribeListado(Formulario&, const std::string& ruta, const DatosVentanaForjSitu& d,
                                 const forjado::ResultadoForjadoSitu& r) {
  return listado::GrabaLineas(ruta, forjado::Listado_ForjSitu(d.forjado, r, d.textos, d.unidades));
}

void FrmForjSitu::DeclaraAutocomprobacion(Autocomprobacion& a) const {
  a.Coeficientes({"TxtRes1", "TxtRes2", "TxtRes3"});
  SinRedondearDeUltimoCalculo<FrmForjSitu>(
      a, {"TxtRes1", "TxtRes2"}, [](const auto&, const auto& r) {
        return CifrasSinRedondear{r.CoefFlexion, r.CoefCortante};
      });
  forjado::DeclaraHermanoForjadoExistente<FrmForjSitu>(a, "RHFS");
  forjado::DeclaraCargasForjado<FrmForjSitu>(a, {"TxtQ(1)", "TxtQ(2)", "TxtQ(7)", "TxtQ(8)", "TxtQ(0)"});
  forjado::DeclaraSuperioresSobreApoyosForjado<FrmForjSitu>(a);
  forjado::DeclaraContinuidadForjado<FrmForjSitu>(
      a,
      [](const DatosVentanaForjSitu& d) {
        return forjado::CarasTecleadas(d.forjado, forjado::EstriboTecleadoNervio(d.forjado));
      },
      [](const DatosVentanaForjSitu& d) -> const forjado::EntradaForjado& { return d.forjado; });
  forjado::DeclaraSubidaVoladizosForjado<FrmForjSitu>(
      a, [](const DatosVentanaForjSitu& d) -> const forjado::EntradaForjadoSitu& {
        return d.forjado;
      });
  // The bottom face lies inside the thickest stirrup shown.
  forjado::DeclaraInversionForjado<FrmForjSitu>(
      a, [](const DatosVentanaForjSitu& d) -> const forjado::EntradaForjado& { return d.forjado; },
      [](const DatosVentanaForjSitu& d) {
        const forjado::EntradaForjadoSitu& e = d.forjado;
        return forjado::CantosMinimosTecleados(
            e, e.cercos == forjado::kSinCercos
                   ? 0.0
                   : std::max(e.cercos_izq.diametro, e.cercos_der.diametro));
      });
  forjado::DeclaraZonaCortanteInvertidoNervio<FrmForjSitu>(
      a, [](const DatosVentanaForjSitu& d) -> const forjado::EntradaForjado& { return d.forjado; });
  a.Resistencia("UCArVig(7).NumBarras");
  // An end with no top bars shears at the span's depth, to the bottom
  // bars (EHE art. 44): a thinner bar at the same cover lies lower and
  // deepens it. Where both ends have top bars the rise is a fault.
  a.Resistencia("UCArVig(7).Diametro", 0,
                "an end without top bars shears with d to the bottom bars: a thinner bar lies "
                "lower and deepens it",
                {"TxtRes2"})
      .Cuando("an end without top bars shears at the span's depth",
              CuandoDeUltimoCalculo<FrmForjSitu>(
                  [](const auto&, const forjado::ResultadoForjadoSitu& r) {
                    return r.CortanteAlCantoInferior;
                  }));
  for (const char* c : {"UCArVig(7).NumBarras", "UCArVig(7).Diametro"})
    forjado::PuntasConResistencia<FrmForjSitu>(a, c);
  forjado::DeclaraCortanteEdicionesForjado<FrmForjSitu>(
      a, [](const DatosVentanaForjSitu& d, const forjado::ResultadoForjadoSitu& r) {
        return forjado::CortanteDifiereEntreEdiciones(d.forjado, d.forjado.gamma_c, r);
      });
  // EHE-08's Vmin only raises its own share: EHE-98 reads the safer shear
  // by its uncapped xi alone.
  DeclaraControlEdiciones(
      a, {"TxtRes2"},
      {"TxtRes2", CuandoDeUltimoCalculo<FrmForjSitu>(
                      [](const DatosVentanaForjSitu&, const forjado::ResultadoForjadoSitu& r) {
                        return forjado::CortanteBajoTopeXi(r);
                      })});
  a.EdicionDistinta({"TxtRes1"}, Autocomprobacion::kFcdEHE).NoMayorEn98({"TxtRes1"});
  a.EdicionDistinta({"TxtRes3", forjado::kFiguraPuntas}, Autocomprobacion::kFlechaEHE);
}

}  // namespace zv
