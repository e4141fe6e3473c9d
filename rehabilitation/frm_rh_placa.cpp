#include "rehabilitation/frm_rh_placa.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "concrete/placa_formulario.h"
#include "core/cifras_sin_redondear.h"
#include "core/datos_generales.h"
#include "core/datos_planta.h"
#include "core/globales.h"
#include "core/materiales.h"
#include "core/mensajes.h"
#include "core/numeros.h"
#include "core/unidades.h"
#include "rehabilitation/listado_rh_placa.h"

namespace zv {

namespace rh_placa {
namespace {

using placa::Banda;
using placa::TipoPlaca;

// The bars of a band as the existing slab windows open: base + added group
// of the two top pairs, then of the bottom pair (count, diameter mm).
struct DefectoBanda {
  int n_apoyo, d_apoyo, n_extra_apoyo, d_extra_apoyo, n_inf, d_inf, n_extra_inf, d_extra_inf;
};
// Per rib of a waffle slab.
constexpr DefectoBanda kRetSoportes{2, 12, 1, 12, 2, 14, 1, 8};
constexpr DefectoBanda kRetCentral{2, 10, 1, 12, 2, 14, 1, 8};
// Per metre of a solid slab.
constexpr DefectoBanda kLosaSoportes{6, 12, 3, 12, 6, 14, 6, 8};
constexpr DefectoBanda kLosaCentral{6, 10, 3, 10, 6, 14, 6, 8};

void FijaBarras(Formulario& f, int k, int n, int d) {
  f("UCArVig", k).FijaProp("NumBarras", std::to_string(n));
  f("UCArVig", k).FijaProp("Diametro", std::to_string(d));
}

void FijaDefectosBandas(Formulario& f, TipoPlaca tipo) {
  const bool ret = tipo == TipoPlaca::Reticular;
  for (Banda b : {placa::kSoportesX, placa::kCentralX, placa::kSoportesY, placa::kCentralY}) {
    const bool soportes = b == placa::kSoportesX || b == placa::kSoportesY;
    const DefectoBanda& d = ret ? (soportes ? kRetSoportes : kRetCentral)
                                : (soportes ? kLosaSoportes : kLosaCentral);
    const int k = placa::PrimerPicker(tipo, b);
    for (int j : {0, 2}) {
      FijaBarras(f, k + j, d.n_apoyo, d.d_apoyo);
      FijaBarras(f, k + j + 1, d.n_extra_apoyo, d.d_extra_apoyo);
    }
    FijaBarras(f, k + 4, d.n_inf, d.d_inf);
    FijaBarras(f, k + 5, d.n_extra_inf, d.d_extra_inf);
  }
}

// What an existing slab's boxes admit beyond the new-design windows' "any
// size": the section excludes zero and stops where a waffle or solid slab
// does (cm: rib 1-100, spacing 1-300, former 0-200, topping 1-50, total
// depth 1-250, solid slab 1-200); the spans and overhangs keep their
// least of 0, since a hidden position's boxes are not read, and stop at
// 30 m (spans) and 10 m (overhangs); the enclosure at 100 t/m.
void RangosPlacaRh(Formulario& f, bool reticular) {
  auto rango = [&f](const char* n, int i, double minimo, double maximo) {
    Control& c = f(n, i);
    const auto& actual = c.RangoAdmitido();
    c.FijaRango(minimo, maximo, actual ? actual->rotulo : std::string());
  };
  if (reticular) {
    const double maximos[5] = {100, 300, 200, 50, 250};
    for (int i = 0; i < 5; ++i) rango("txtForj", i, i == 2 ? 0 : 1, maximos[i]);
  } else {
    rango("txtCanto", -1, 1, 200);
  }
  // Boxes 5, 6, 7, 8, 10, 11 are spans, 9, 12, 13 overhangs.
  for (int caja = 5; caja <= 13; ++caja)
    rango("txtForj", caja, 0, caja == 9 || caja == 12 || caja == 13 ? 10 : 30);
  rango("TxtQ", 0, 0, 1e5);
}

}  // namespace
}  // namespace rh_placa

FrmRhPlaca::FrmRhPlaca(placa::TipoPlaca tipo, const char* nombre, const char* codigo)
    // The waffle slab window shows its listing beside the panel; the solid
    // slab window hides the panel with it.
    : VentanaForjadoRh(nombre, codigo, tipo == placa::TipoPlaca::Maciza),
      partes_(*this, {tipo, true, "Combo1"}) {}

FrmRhForjRet::FrmRhForjRet() : FrmRhPlaca(placa::TipoPlaca::Reticular, "frmRhForjRet", "RHFR") {}
FrmRhForMaci::FrmRhForMaci() : FrmRhPlaca(placa::TipoPlaca::Maciza, "frmRhForMaci", "RHFM") {}

void FrmRhPlaca::DeclaraControles(Formulario& f) {
  const bool ret = partes_.Reticular();
  DeclaraMarcoForjadoRh(f, ret ? "Forjados Reticular" : "Rehabilitación Forjados Macizos",
                        ret ? "Forjado Reticular 01" : "Forjado Macizo 01",
                        [this](Control& c) { EsResultado(c); }, "Combo1");
  // The slab's partitions and its three coefficients.
  f["Combo1"].FijaLista({"Tabiques", "Muros", "Ninguna"});
  // Files written before the partitions' list took the name Combo1 hold it
  // as cmbPart: read into this hidden list, never saved, it passes its
  // choice on. It holds no choice of its own, so any stored one is a change.
  const Control& part = f["Combo1"];
  f.CreaEn("ComboBox", "cmbPart", -1, "UCframe1",
           {part.Left(), part.Top(), part.Width(), part.Height()})
      .FijaLista({"Tabiques", "Muros", "Ninguna"})
      .FijaVisible(false);
  f.On("cmbPart", Evento::Click, [&f] {
    const int i = f["cmbPart"].ListIndex();
    if (Cargando && i >= 0) f["Combo1"].FijaListIndex(i);
  });
  const char* res[3] = {"Flector x-x'", "Flector y-y'", "Flecha"};
  for (int i = 1; i <= 3; ++i) f["LblRes" + std::to_string(i)].FijaCaption(res[i - 1]);
  f["LblRes4"].FijaVisible(false);
  f["TxtRes4"].FijaVisible(false);
  partes_.DeclaraPlanta(f);
  partes_.DeclaraBandas(f);
  DeclaraCuantiaForjadoRh(f, "Frm1", {120, 8190, 2400, 285});
  partes_.DeclaraResultados(f, [this](Control& c) { EsResultado(c); });
  if (ret) partes_.DeclaraSeccion(f);
  rh_placa::RangosPlacaRh(f, ret);
  CierraMarcoForjadoRh(f, Panel());
  partes_.Conecta(f);
  f.On("Optdiametro", Evento::Click, [this, &f] { CambiaModo(f); });
  f.On("Optcuantia", Evento::Click, [this, &f] { CambiaModo(f); });
}

void FrmRhPlaca::CambiaModo(Formulario& f) {
  // The shared switch gives the capacity caption; the bands, stacked in one
  // place, then show only the front band's inputs by the mode, and the
  // lines (labels coloured by their background) take the mode's colours.
  VarianteModoBidirRh v;
  v.color_activo = partes_.ColorBarraVisible();
  v.color_inactivo = partes_.ColorBarraOculta();
  CambiaModoForjadoBidirRh(f, v);
  partes_.MuestraBandas(f);
}

void FrmRhPlaca::FijaDefectos(Formulario& f) {
  VentanaForjadoRh::FijaDefectos(f);
  f["cmbPart"].FijaListIndex(-1);
  rh_placa::FijaDefectosBandas(f, partes_.Tipo());
  partes_.FijaDefectos(f);
}

void FrmRhPlaca::TrasCargar(Formulario& f) {
  f["UCfrRes"].FijaGeometria(4425, 1500, f["UCfrRes"].Width(), f["UCfrRes"].Height());
  if (partes_.Reticular())
    f["UCfrFor"].FijaGeometria(3315, 1470, f["UCfrFor"].Width(), f["UCfrFor"].Height());
  partes_.TrasCargar(f);
}

void FrmRhPlaca::TrasElegir(Formulario& f) {
  TrasElegirRh();
  f["cmbPart"].FijaListIndex(-1);
  partes_.TrasElegir(f);
  // The stored mode and ticks decide what the sketches show.
  CambiaModo(f);
}

std::optional<FrmRhPlaca::Rechazo> FrmRhPlaca::ValidaAntesDelRango(Formulario& f) {
  // The solid slab too: a span of 0 would reach the check as a division.
  return partes_.RechazoGeometria(f);
}

FrmRhPlaca::Lectura FrmRhPlaca::LeeEntrada(Formulario& f) {
  const int k = f["CmbPlanta"].ListIndex();
  if (k < 0 || k >= f["CmbPlanta"].ListCount()) return Rechazo{Msg(1616), Msg(9)};
  if (auto r = RechazoDurabilidadRh(f)) return *r;
  const bool ret = partes_.Reticular();
  DatosRhPlaca d;
  d.entrada.gammaC = Panel().GammaC();
  d.entrada.gammaS = Panel().GammaS();
  d.entrada.gammaG = Panel().GammaG();
  d.entrada.gammaQ = Panel().GammaQ();
  d.entrada.unidades = SistemaUnidades;
  placa::ContextoPlaca ctx;
  ctx.planta = DatosDePlanta(k);
  // The waffle slab counts the partitions (the snow on the roof) as
  // variable load on every level; the solid slab as permanent load below
  // the roof.
  const DatosPlanta& p = ctx.planta;
  if (ret) {
    d.carga_perm = p.peso_propio + p.concargas;
    d.carga_var = p.sobrecarga + p.tabiqueria;
  } else {
    const PermanenteVariable pv = CargasPermanenteVariable(p);
    d.carga_perm = pv.perm;
    d.carga_var = pv.var;
  }
  if (!CoefMayPonderado(d.entrada.gammaG, d.entrada.gammaQ, d.carga_perm, d.carga_var))
    return Rechazo{Msg(1684), Msg(9)};
  const MaterialesMedidos m = LeeMaterialesMedidos(f, Panel());
  ctx.ehe = EHE;
  ctx.Fck = m.fck;
  ctx.Fyk = m.fyk;
  ctx.indice_recub = f["CmbRecub"].ListIndex();
  ctx.recub_nominal =
      ctx.indice_recub >= 0 ? LeeNumero(std::string_view(f["CmbRecub"].List(ctx.indice_recub))) / 1000
                            : 0;
  const bool barras = ArmadoPorDiametros(f);
  // A centre panel has no free edge: its enclosure box is none.
  ctx.carga_cerramiento = placa::LeePosicion(f) == placa::kCentro ? 0.0 : LeeCarga(f, 0) / 1000;
  d.entrada.placa = placa::LeeEntradaPlaca(f, partes_.Tipo(), ctx);
  // The inner layer of the crossing bars; given by capacities, from the
  // diameters that mode shows beside them (the base groups'), as the bars
  // place it: an assumed 16 mm bar read a slab of Ø20 bars deeper than its
  // bars stand.
  d.entrada.placa.ctx.recub =
      placa::RecubCapaInterior(d.entrada.placa.bandas, ctx.recub_nominal, !barras);
  d.entrada.tabiqueria_variable = ret;
  d.entrada.por_fuerzas = !barras;
  if (!barras)
    for (placa::Banda b : {placa::kSoportesX, placa::kCentralX, placa::kSoportesY, placa::kCentralY}) {
      const int k0 = placa::PrimerPicker(partes_.Tipo(), b);
      for (int j = 0; j < 3; ++j)
        d.entrada.fuerzas[static_cast<std::size_t>(b)][static_cast<std::size_t>(j)] =
            LeeNumero(std::string_view(f("txArmVig", k0 + 2 * j).Text()));
    }
  d.textos = placa::LeeTextosPlaca(f, f["txtTitulo"].Text());
  return d;
}

FrmRhPlaca::Calculado FrmRhPlaca::CalculaElemento(const DatosRhPlaca& d) {
  placa::ResultadoPlaca r =
      partes_.Reticular() ? CalcForjRet(d.entrada) : calcForjLosa_rh(d.entrada);
  if (!r.calculado)
    return Rechazo{
        placa::TextoRechazoPlaca(*this, r.rechazo, partes_.Tipo(), d.entrada.placa.posicion),
        placa::TituloRechazoPlaca(r.rechazo),
        placa::CasillaRechazo(r.rechazo, partes_.Tipo(), d.entrada.placa.posicion)};
  return r;
}

void FrmRhPlaca::EscribeResultado(Formulario& f, const DatosRhPlaca&,
                                  const placa::ResultadoPlaca& r) {
  placa::EscribeResultadoPlaca(f, r, partes_.Tipo());
}

std::vector<std::string> FrmRhPlaca::Avisos(const placa::ResultadoPlaca& r) {
  return placa::TextosAvisosPlaca(r);
}

bool FrmRhPlaca::EscribeListado(Formulario&, const std::string& ruta, const DatosRhPlaca& d,
                                const placa::ResultadoPlaca& r) {
  return GrabaListadoRhPlaca(ruta, partes_.Tipo(), d.entrada, r, d.textos);
}

void FrmRhPlaca::TrasCalcular(Formulario&) { partes_.AbrePanel("UCfrRes"); }

std::vector<const Control*> FrmRhPlaca::ControlesDelFichero() const {
  std::vector<const Control*> v = VentanaForjadoRh::ControlesDelFichero();
  std::erase_if(v, [](const Control* c) { return c->Name() == "cmbPart"; });
  return v;
}

const char* FrmRhPlaca::ProcedimientoCalcular() const {
  return partes_.Reticular() ? "CmdCalcular_Click" : "RhForMaci_CmdCalcular_Click";
}

void FrmRhPlaca::DeclaraAutocomprobacion(Autocomprobacion& a) const {
  a.Coeficientes({"TxtRes1", "TxtRes2", "TxtRes3"});
  SinRedondearDeUltimoCalculo<FrmRhPlaca>(a, {"TxtRes1", "TxtRes2"},
                                          [](const auto&, const auto& r) {
                                            return CifrasSinRedondear{r.CoefX, r.CoefY};
                                          });
  // Each band's three capacities are its bar mode's pairs, As fyd at the
  // measured fyd, in the box's unit; the diameter shown beside each is the
  // pair's largest bar (a ticked added group's where larger), the one that
  // places the layer.
  a.Modos("Optdiametro", "Optcuantia", [this](const VentanaElemento& v) {
    std::vector<std::pair<std::string, std::string>> r;
    const auto& d = static_cast<const FrmRhPlaca&>(v).UltimaEntrada();
    if (!d) return r;
    const placa::EntradaPlaca& p = d->entrada.placa;
    const auto fyd = static_cast<float>(p.ctx.Fyk / d->entrada.gammaS);
    const double u = d->entrada.unidades == 1 ? 1.0 : 10.0;
    const auto fuerza = [&](const placa::ParBarras& par) {
      return (AreaBarras(par.base.num, par.base.diametro, fyd) +
              (par.con_anadido ? AreaBarras(par.anadido.num, par.anadido.diametro, fyd) : 0.0)) *
             u;
    };
    for (placa::Banda b : {placa::kSoportesX, placa::kCentralX, placa::kSoportesY, placa::kCentralY}) {
      const placa::BarrasBanda& bb = p.bandas[static_cast<std::size_t>(b)];
      const int k0 = placa::PrimerPicker(partes_.Tipo(), b);
      const placa::ParBarras* pares[3] = {&bb.apoyo1, &bb.apoyo2, &bb.inferior};
      for (int j = 0; j < 3; ++j) {
        const std::string k = std::to_string(k0 + 2 * j);
        r.emplace_back("txArmVig(" + k + ")", FormatoLibreUsuario(fuerza(*pares[j])));
        const double d = std::max(pares[j]->base.diametro,
                                  pares[j]->con_anadido ? pares[j]->anadido.diametro : 0.0);
        r.emplace_back("UCArVig(" + k + ").Diametro", FormatoLibreUsuario(d));
      }
    }
    return r;
  });
  placa::DeclaraCerramientoPlaca(a, {"TxtRes1", "TxtRes2", "TxtRes3"}, [](const Formulario& f) {
    const auto* w = dynamic_cast<const FrmRhPlaca*>(&f);
    return w && w->UltimoResultado() ? &*w->UltimoResultado() : nullptr;
  });
  a.Resistencia("txResHorm", 1);
  placa::DeclaraSeccionPlaca(a, partes_.Tipo());
  a.Cota("top bars past each band's hogging; each band's own bars hold its width of the "
         "cantilever's root; a depth that passes meets EHE-08's L/d with the span's steel",
         CotaDeUltimoCalculo<FrmRhPlaca>(
             [tipo = partes_.Tipo()](const DatosRhPlaca& d, const placa::ResultadoPlaca& r) {
               return placa::CotasPlaca(EntradaPlacaRh(d.entrada, tipo), r);
             }));
  a.EdicionDistinta({"TxtRes1", "TxtRes2"}, Autocomprobacion::kFcdEHE).NoMayorEn98({"TxtRes1", "TxtRes2"});
  a.EdicionDistinta({"TxtRes3"}, Autocomprobacion::kFlechaEHE);
}

}  // namespace zv
