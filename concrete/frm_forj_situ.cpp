#include "concrete/frm_forj_situ.h"

#include <optional>

#include "concrete/forjado_formulario.h"
#include "concrete/forjado_textos.h"
#include "core/datos_generales.h"
#include "core/datos_planta.h"
#include "core/mensajes.h"
#include "core/ventana_hormigon.h"
#include "listing/kit_listado.h"

namespace zv {

FrmForjSitu::FrmForjSitu()
    : VentanaCalculo("frmForjSitu", "FORS"),
      croquis_({.prefabricado = false, .planta = [this](Formulario& f) { CmbPlanta_Click(f); }}) {}

void FrmForjSitu::DeclaraControles(Formulario& f) {
  forjado::DeclaraForjSitu(f);
  for (const char* n : {"TxtRes1", "TxtRes2", "TxtRes3", "TxtRes4"}) EsResultado(f[n]);
  for (int i : {1, 2, 4, 5}) EsResultado(f("TxLv", i));
  for (int i : {0, 1}) {
    EsResultado(f("LbMall", i), Limpieza::Ocultar);
    EsResultado(f("LbCort", i), Limpieza::Ocultar);
    EsResultado(f("TxtV", i));
  }

  croquis_.Conecta(f);
  f.On("CmbPlanta", Evento::Click, [this, &f] { CmbPlanta_Click(f); });
  f.On("cmbCercos", Evento::Click, [this, &f] { cmbCercos_Click(f); });
}

void FrmForjSitu::FijaDefectos(Formulario& f) { f["CmbRecub"].FijaListIndex(3); }

void FrmForjSitu::TrasCargar(Formulario& f) {
  croquis_.TomaColores(f);
  croquis_.UnidadesDePunta(f);
  CmbPlanta_Click(f);
  f("UCArCer", 1).ZOrder(0);
}

void FrmForjSitu::CmbPlanta_Click(Formulario& f) {
  const int i = f["CmbPlanta"].ListIndex();
  if (i < 0) return;
  const CargasPlanta c = CargasDePlanta(i);
  Control& part = f["cmbPart"];
  part.FijaListIndex(i == 0 ? 2 : 0);
  if (i > Nplan) part.FijaListIndex(2);
  forjado::EscribeCargasPorVigueta(f, c, 2);
  if (i == 0) part.FijaListIndex(2);
}

void FrmForjSitu::cmbCercos_Click(Formulario& f) {
  forjado::cmbCercos_ClickSitu(f, [&f](int i, bool v) { f("UCArCer", i).FijaVisible(v); });
}

std::optional<FrmForjSitu::Rechazo> FrmForjSitu::ValidaAntesDelRango(Formulario& f) {
  return forjado::RechazoCotasNegativasSitu(f);
}

bool FrmForjSitu::ConfirmaSobrescritura(const std::string& titulo) {
  return forjado::ConfirmaSobrescrituraSitu(titulo);
}

FrmForjSitu::Lectura FrmForjSitu::LeeEntrada(Formulario& f) {
  const MaterialesGenerales g{TiHorGral, TiAceGral, ControlGral};
  const int k = f["CmbPlanta"].ListIndex();
  // No floor chosen: no use category, which the check refuses.
  const std::string uso = k >= 0 ? CargasDePlanta(k).CUsoPlanta : std::string();
  DatosVentanaForjSitu d;
  d.unidades = SistemaUnidades;
  d.forjado = forjado::LeeEntradaForjSitu(f, g, EHE, forjado::EscalonesDeObra(), uso, CoefArido,
                                          CoefBeta);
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

}  // namespace zv
