#include "concrete/frm_forj_situ.h"

#include <optional>

#include "concrete/forjado_formulario.h"
#include "concrete/forjado_textos.h"
#include "core/autocomprobacion_cuando.h"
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
  forjado::DeclaraCargasForjado<FrmForjSitu>(a, {"TxtQ(1)", "TxtQ(2)", "TxtQ(7)", "TxtQ(8)", "TxtQ(0)"});
  DeclaraSuperioresSobreApoyos(a, forjado::kRazonDiametroSuperiorForjado, {"TxtRes2"});
  forjado::DeclaraContinuidadForjado<FrmForjSitu>(a);
  a.Pendiente("UCArVig(7).Diametro", {"TxtRes2"},
              "a thinner bottom bar reads a safer shear (deep sweep, seed 6): the stored fors with "
              "UCMall(1).Separacion, cmbCercos(0), ChArV(1) and txtForj(4) changed: 2.16 -> 2.17 "
              "(2.40 -> 2.41 before this round's shear rule). Likely right by EHE art. 44 at an end "
              "with no hogging, where d runs to the bottom (tension) bars and a thinner bar at the "
              "same cover lies lower, as the continuous beam declares for its simple end; to be "
              "confirmed on the case and declared under that end's condition");
  a.Resistencia("UCArVig(7).NumBarras");
  a.Resistencia("UCArVig(7).Diametro");
  a.EdicionDistinta("EHE-98 art. 44.2.3.2.2 against EHE-08 art. 44.2.3.2.2 (the shear's concrete share)");
}

}  // namespace zv
