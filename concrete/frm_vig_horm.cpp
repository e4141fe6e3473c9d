#include "concrete/frm_vig_horm.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "concrete/calc_viga.h"
#include "concrete/hermano_seccion_viga.h"
#include "concrete/listado_vigas.h"
#include "concrete/viga_formulario.h"
#include "concrete/viga_textos.h"
#include "controls/pickers.h"
#include "core/autocomprobacion_cuando.h"
#include "core/cifras_sin_redondear.h"
#include "core/datos_generales.h"
#include "core/ficheros.h"
#include "core/interaccion.h"
#include "core/mensajes.h"
#include "core/nombres.h"
#include "core/numeros.h"
#include "core/tipos_elemento.h"
#include "core/ventana_hormigon.h"

namespace zv {

FrmVigHorm::FrmVigHorm()
    : VentanaCalculo("frmVigHorm", "HVIG"), esquema_(VarianteVigaHormigon()) {}

void FrmVigHorm::DeclaraControles(Formulario& f) {
  RegistraPickers();  // the bar and stirrup boxes are pickers from their creation
  f.FijaCaption("Vigas de Hormigón Armado");
  f.FijaTamano(12480, 9540);
  // Command strip.
  DeclaraTiraComandos(f);

  DeclaraColumnaIzquierdaViga(f, [this](Control& c) { EsResultado(c); });

  // The beam.
  f.CreaEn("Frame", "Frm1", -1, "", {3180, 540, 9180, 8620}).FijaCaption("Viga de Hormigón");
  f.CreaRotulo("LblTitulo", -1, "Frm1", "Descripción:", 120, 270, 1100);
  f.CreaEn("TextBox", "txtTitulo", -1, "Frm1", {1260, 270, 4200, 285})
      .FijaText("Viga Hormigón. P 01-02");
  f.CreaEn("CheckBox", "ChkEsf", -1, "Frm1", {5640, 270, 3400, 285})
      .FijaCaption("Dar valores de momentos en viga");
  f.CreaRotulo("LblCargas", -1, "Frm1", "Cargas totales (con.+sobr.) sin mayorar en", 120, 630,
               3600);
  f.CreaRotulo("lbST", 0, "Frm1", "t/m", 3780, 630, 600);
  f.CreaRotulo("lbSI", 0, "Frm1", "kN/m", 3780, 630, 600).FijaVisible(false);
  esquema_.Declara(f);
  f["PctViga"].FijaGeometria(120, 930, kAnchoPctViga, kAltoPctViga);
  BloqueaSeccionVoladizoViga(f);
  // The marks a result shows only where it applies.
  for (Control* c : {&f("txtCort", 0), &f("txtCort", 1), &f["LbFlexTrans"]})
    EsResultado(*c, Limpieza::Ocultar);
  // The bars' lengths are results as the coefficients are: a length left
  // from another element's run is no input of this one, and a length a
  // hidden box moves is seen.
  for (Control* c : f.Array("TxLv")) EsResultado(*c);

  f.CreaEn("RichTextBox", "RichTextBox1", -1, "", {3180, 540, 9180, 8620}).FijaVisible(false);

  f.On("CmbPlanta", Evento::Click, [this, &f] { CmbPlanta_Click(f); });
}

void FrmVigHorm::CmbPlanta_Click(Formulario& f) { CmbPlantaViga_Click(f); }

void FrmVigHorm::FijaDefectos(Formulario& f) { f["CmbRecub"].FijaListIndex(3); }

void FrmVigHorm::TrasCargar(Formulario&) { esquema_.TomaColores(*this); }

void FrmVigHorm::TrasElegir(Formulario& f) { esquema_.ExtremosConMomentosDados(f); }

std::optional<FrmVigHorm::Rechazo> FrmVigHorm::ValidaAntesDelRango(Formulario& f) {
  // Negative sizes the check reads, hidden ones included: it would take
  // them as lengths. A stretch or a cantilever the options leave out is
  // not read, nor is a cantilever's own section.
  if (auto r = RechazoMedidaNegativaViga(f, {"TxCota", "TextDviga", "txtPil"},
                                         [this](const Control& c) { return CajaNoLeida(c); }))
    return r;
  return RechazoCargaNegativaViga(f);
}

FrmVigHorm::Lectura FrmVigHorm::LeeEntrada(Formulario& f) {
  // "NO" means no cover is admissible for the exposure and cement: under
  // either edition nothing is computed from it.
  if (f["CmbRecub"].ListIndex() == 9) return Rechazo{Msg(1871), Msg(29)};
  const int k = f["CmbPlanta"].ListIndex();
  if (k < 0) return Rechazo{Msg(1872), Msg(9)};
  return DatosVentanaViga{LeeEntradaViga(f, {TiHorGral, TiAceGral, ControlGral}),
                          DatosDePlanta(k), EHE, SistemaUnidades};
}

FrmVigHorm::Calculado FrmVigHorm::CalculaElemento(const DatosVentanaViga& d) {
  ResultadoViga r = Calc_viga(d.viga, d.obra, d.ehe, d.unidades);
  if (!r.calculado) return Rechazo{TextoRechazoViga(r.rechazo), TituloRechazoViga(r.rechazo)};
  return r;
}

void FrmVigHorm::Informa(const DatosVentanaViga& d, const ResultadoViga&) {
  if (RamasCercosSeparadas(d.viga)) UI().MsgBox(Msg(1403), Botones::Ok, Icono::Exclamacion, "");
}

void FrmVigHorm::EscribeResultado(Formulario& f, const DatosVentanaViga& d,
                                  const ResultadoViga& r) {
  EscribeResultadoViga(f, r);
  BorraLongitudesSinGrupoViga(f, d.viga.barras);
}

std::vector<std::string> FrmVigHorm::Avisos(const ResultadoViga& r) {
  return TextosAvisosViga(r.avisos);
}

bool FrmVigHorm::EscribeListado(Formulario& f, const std::string& ruta,
                                const DatosVentanaViga& d, const ResultadoViga& r) {
  TextosVentanaViga t = LeeTextosViga(f, f["txtTitulo"].Text());
  // The cement is a choice of EHE-08 only.
  if (d.ehe != 2008) t.cemento.clear();
  return GrabaListadoViga(ruta, d.viga, d.obra, r, t, d.ehe, d.unidades);
}

namespace {

// A condition on the beam as last calculated.
template <class F>
std::function<bool(const Formulario&)> SobreLaViga(F f) {
  return [f](const Formulario& w) {
    const auto* v = dynamic_cast<const FrmVigHorm*>(&w);
    return v && v->UltimaEntrada() && v->UltimoResultado() &&
           f(v->UltimaEntrada()->viga, *v->UltimoResultado());
  };
}

// A declared difference's quotient from the beam as last calculated; 1
// with none.
template <class F>
std::function<double(const Formulario&)> CocienteSobreLaViga(F f) {
  return [f](const Formulario& w) {
    const auto* v = dynamic_cast<const FrmVigHorm*>(&w);
    return v && v->UltimaEntrada() && v->UltimoResultado()
               ? f(*v->UltimaEntrada(), *v->UltimoResultado())
               : 1.0;
  };
}

// A deflection quotient's model from the beam as typed, its floor and
// edition.
std::function<double(const Formulario&)> CocienteFlechaSobreLaViga(
    double (*f)(const EntradaViga&, const ResultadoViga&, const DatosPlanta&, int, int)) {
  return CocienteSobreLaViga([f](const DatosVentanaViga& en, const ResultadoViga& r) {
    return f(en.viga, r, en.obra, en.ehe, en.unidades);
  });
}

template <class F>
Autocomprobacion::FuncionTraslado TrasladoSeccion(F cajas) {
  return [cajas](const VentanaElemento& w) {
    const auto& v = static_cast<const FrmVigHorm&>(w);
    std::vector<std::pair<std::string, std::string>> r;
    if (v.UltimaEntrada() && v.UltimoResultado()) r = cajas(v.UltimaEntrada()->viga, *v.UltimoResultado());
    return r;
  };
}

// The section checker has no control level: its fcd is fck/1.5 and its fyd
// fyk/1.15 whatever the element.
void DifiereEnControlReducidoSeccion(Autocomprobacion::DatoHermano& h, const char* coeficiente) {
  h.DifiereEn(coeficiente,
              "a reduced control level caps fcd at 10 N/mm2 and takes three quarters of fyd "
              "(EHE-98 art. 15.3 and its reduced control); the section checker takes none",
              SobreLaViga([](const EntradaViga& e, const ResultadoViga&) { return e.control == 0; }));
}

}  // namespace

// The section that governs the beam's bending through the bending section,
// the zone that governs its shear through the shear section.
void FrmVigHorm::DeclaraHermanosSeccion(Autocomprobacion& a) {
  auto& flexion = a.Hermano("SFVI", TrasladoSeccion(CajasSeccionFlexionViga), {{"TxtRes1", "TxtRes1"}});
  flexion.DifiereEn("TxtRes1",
                    "a typed support moment over a column: the support's capacity takes the "
                    "load's parabola over the column's depth, gamma q c2/8",
                    SobreLaViga(RigeApoyoConParabolaPilar));
  flexion.DifiereEn("TxtRes1",
                    "more than two bar groups in a face: the beam sets them in one layer, the "
                    "section checker's further groups in a second layer below (EHE art. 42.1, "
                    "d to the centroid)",
                    SobreLaViga(MasDeDosGruposFlexion));
  flexion.DifiereEn("TxtRes1",
                    "the beam's block (EHE art. 39.5, the rectangular diagram over the tension "
                    "bars alone while it stays within its limit depth) against the section "
                    "checker's strain compatibility (EHE art. 42.1, the parabola-rectangle with "
                    "the compressed face's bars at their strain), more than 2 % above it",
                    SobreLaViga(DeformacionesSobreBloque));
  DifiereEnControlReducidoSeccion(flexion, "TxtRes1");
  auto& cortante =
      a.Hermano("SCOR", TrasladoSeccion(CajasSeccionCortanteViga), {{"TxtRes2", "TxtRes2"}});
  cortante.DifiereEn("TxtRes2",
                     "more than two bar groups in the tension face: the beam sets them in one "
                     "layer, the section checker's further groups in a second layer below "
                     "(EHE art. 44.2.3.2.2, d to the centroid)",
                     SobreLaViga(MasDeDosGruposCortante));
  cortante
      .DifiereEn("TxtRes2",
                 "the governing end zone's stirrups thinner than the other end's: the beam's "
                 "straight bars lie inside the thickest stirrups all along, its d that one's; "
                 "the section checker, handed the zone's own stirrups for their Vsu, seats the "
                 "bars on them, d deeper by the diameters' difference (EHE art. 44.2.3.2.2, "
                 "Vcu and Vsu with d)",
                 SobreLaViga(CercosDeZonaMasFinosCortante))
      .HastaCociente(CocienteSobreLaViga([](const auto& en, const ResultadoViga& r) {
        return CocienteCercosDeZonaMasFinosCortante(en.viga, r);
      }));
  DifiereEnControlReducidoSeccion(cortante, "TxtRes2");
  auto& flecha = a.Hermano(
      "SFLE",
      [](const VentanaElemento& w) {
        const auto& v = static_cast<const FrmVigHorm&>(w);
        std::vector<std::pair<std::string, std::string>> r;
        if (v.UltimaEntrada() && v.UltimoResultado())
          r = CajasSeccionFlechaViga(v.UltimaEntrada()->viga, *v.UltimoResultado(),
                                     v.UltimaEntrada()->obra, v.UltimaEntrada()->unidades);
        return r;
      },
      {{"TxtRes3", "TxtRes1"}});
  const auto obra = [](bool (*f)(const DatosPlanta&)) {
    return [f](const Formulario& w) {
      const auto* v = dynamic_cast<const FrmVigHorm*>(&w);
      return v && v->UltimaEntrada() && f(v->UltimaEntrada()->obra);
    };
  };
  flecha.DifiereEn("TxtRes3",
                   "a continuous support's inertia: the beam cracks it under the most it hogs in "
                   "service (EHE art. 50.2.2.2, w L2/9 of the typed load), relieving the span by "
                   "the statics of every span loaded, its use shares by the use load's patterned "
                   "statics (CTE DB SE 4.3.3.1), each capped at what the top bars carry; the "
                   "deflection section takes one moment for both and halves it for the use shares",
                   SobreLaViga(ApoyoFisuraMasQueAlivia))
      .HastaCociente(CocienteFlechaSobreLaViga(CocienteApoyoFisuraMasQueAlivia));
  flecha.DifiereEn("TxtRes3",
                   "a neighbour long enough to lift the span with every span loaded: the beam "
                   "judges the span lifted along its length by that beam's uncapped statics and "
                   "by the use load on the neighbours with the span bare (CTE DB SE 4.3.3.1); "
                   "the deflection section, knowing no neighbour, pushes it down under one "
                   "handed moment per end",
                   SobreLaViga(VecinoLevantaVano))
      .HastaCociente(CocienteFlechaSobreLaViga(CocienteVecinoLevantaVano));
  flecha.DifiereEn("TxtRes3",
                   "a typed moment at an end that is not continuous: the beam takes every typed "
                   "moment as continuity, a hogging one halved for the use shares with the use "
                   "load on this span alone (CTE DB SE 4.3.3.1); the deflection section halves "
                   "only a continuous end's, and at a cantilever's root takes the cantilever's "
                   "own moment under its loads for the typed one",
                   SobreLaViga(MomentoTecleadoFueraDeContinuidad))
      .HastaCociente(CocienteFlechaSobreLaViga(CocienteMomentoTecleadoFueraDeContinuidad));
  flecha.DifiereEn("TxtRes3",
                   "a cantilever facing a continuous support: the beam lifts the span by the "
                   "root whole and by the neighbour's use load with the span bare (CTE DB SE "
                   "4.3.3.1, the neighbour's typed length); the deflection section by one handed "
                   "moment per end, knowing no neighbour",
                   SobreLaViga(VoladizoFrenteAContinuo))
      .HastaCociente(CocienteFlechaSobreLaViga(CocienteVoladizoFrenteAContinuo));
  flecha.DifiereEn("TxtRes3",
                   "the floor's stages have no match in the deflection section's history (a "
                   "roof's snow in the partitions' entry, or no self weight)",
                   obra(HistoriaSinEquivalente))
      .HastaCociente(CocienteFlechaSobreLaViga(CocienteHistoriaSinEquivalente));
}

void FrmVigHorm::DeclaraAutocomprobacion(Autocomprobacion& a) const {
  a.Coeficientes({"TxtRes1", "TxtRes2", "TxtRes3"});
  SinRedondearDeUltimoCalculo<FrmVigHorm>(
      a, {"TxtRes1", "TxtRes2"}, [](const auto&, const auto& r) {
        return CifrasSinRedondear{r.CoefFlexion, r.CoefCortante};
      });
  DeclaraCargaVanoViga<FrmVigHorm>(a);
  for (const char* caja : {"TxtQ(2)", "TxtQ(3)"}) a.Accion(caja);
  // The span's point loads, their nature never asked, may be absent.
  for (const char* caja : {"TxtQ(0)", "TxtQ(4)"}) a.Accion(caja).Tipico(1).PuedeFaltar();
  // The tip loads, their nature never asked, may be absent.
  for (const char* caja : {"TxtQ(5)", "TxtQ(6)"}) a.Accion(caja).PuedeFaltar();
  DeclaraMomentosDadosViga<FrmVigHorm>(a);
  a.Resistencia("TextDviga(0)", 1);
  a.Resistencia("TextDviga(1)", 1);
  DeclaraSuperioresSobreApoyosViga<FrmVigHorm>(a);
  DeclaraCortanteSuperioresViga<FrmVigHorm>(
      a,
      [](const DatosVentanaViga& d, bool izq) {
        const EntradaViga& e = d.viga;
        return CortanteApoyoTecleado(e, izq, e.fck,
                                     ResistenciasDeCalculo(e.fck, e.fyk, e.control).fyd, 1.5, d.ehe);
      },
      [](const DatosVentanaViga& d) -> const EntradaViga& { return d.viga; });
  a.Resistencia("UCArVig(7).NumBarras");
  // A simple end carries no moment: its shear works with the bottom bars'
  // depth (EHE art. 44, d to the tension bars), and a thinner bar at the
  // same cover lies lower, deepens d and moves the shear section off the
  // support. Where both ends hog (continuous, cantilever or typed hogging
  // moments) the shear takes the top bars and the rise is a fault.
  a.Resistencia("UCArVig(7).Diametro", 0,
                "a simple end's shear takes d to the bottom bars: a thinner bar lies lower "
                "and deepens it",
                {"TxtRes2"})
      .Cuando("a simple end without typed moments", [](const Formulario& f) {
        const bool simple = f.C("ChVigIzq").Value() == kExtremoLibre ||
                            f.C("ChVigDer").Value() == kExtremoLibre;
        return simple && f.C("ChkEsf").Value() != 1;
      });
  a.Resistencia("UCArCer(1).Diametro");
  // The same beam described from its other end (the sums and minima of
  // both ends stay): the sketch's pairs and the cantilevers' bottom bars.
  EspejoVigaContinua(a);
  // With stirrups the two editions' concrete share differs by EHE-08's cap
  // of xi = 1 + sqrt(200/d) at 2 alone, below d = 0.20 m: the depth of a
  // shear section, not the section's height.
  a.EdicionDistinta({"TxtRes2"}, Autocomprobacion::kCortanteEHE)
      .Cuando(kCuandoCortanteVigaXi, CuandoCortanteVigaXi<FrmVigHorm>());
  DeclaraControlEdiciones(a, {"TxtRes2"}, {"TxtRes2", CuandoCortanteVigaXi<FrmVigHorm>()});
  a.EdicionDistinta({"TxtRes1"}, Autocomprobacion::kFcdEHE).NoMayorEn98({"TxtRes1"});
  a.EdicionDistinta({"TxtRes3"}, Autocomprobacion::kFlechaEHE);
  DeclaraHermanoVigaExistente<FrmVigHorm>(
      a, "RHVI", [](const DatosVentanaViga& d) -> const EntradaViga& { return d.viga; })
      .DifiereEn("TxtRes3",
                 "the existing-structure panel's EHE-98 reduced control level: permanent loads "
                 "at 1.7 against the new design's 1.6 (EHE-98 art. 95.5), which reach the "
                 "deflection through each support's relief capped at Mu/gamma",
                 SobreLaViga([](const EntradaViga& e, const ResultadoViga&) { return e.control == 0; }))
      .HastaCociente(CocienteFlechaSobreLaViga(CocienteFactorCargaPanelExistente));
  DeclaraHermanosSeccion(a);
  a.Cota("continuity moments within the three-moment statics",
         CotaDeUltimoCalculo<FrmVigHorm>([](const DatosVentanaViga& d, const ResultadoViga& r) {
           return CotaContinuidadViga(d.viga, r);
         }));
  a.Cota("an end span's support and top group within the statics of 2 to 5 spans",
         CotaDeUltimoCalculo<FrmVigHorm>([](const DatosVentanaViga& d, const ResultadoViga& r) {
           return CotaVanosDesconocidosViga(d.viga, r);
         }));
  a.Cota("a continuous span's deflection not below the worst of 2 to 5 spans, use load patterned",
         CotaDeUltimoCalculo<FrmVigHorm>([](const DatosVentanaViga& d, const ResultadoViga& r) {
           return CotaFlechaContinuaViga(d.viga, r, d.unidades);
         }));
  a.Cota("a span lifted by a cantilever: its continuous support at the uncapped statics",
         CotaDeUltimoCalculo<FrmVigHorm>([](const DatosVentanaViga& d, const ResultadoViga& r) {
           return CotaSubidaViga(d.viga, r, d.unidades);
         }));
  a.Cota("a long neighbour's sagging and reversed shear within the beams of 2 to 5 spans",
         CotaDeUltimoCalculo<FrmVigHorm>([](const DatosVentanaViga& d, const ResultadoViga& r) {
           return CotaInversionViga(d.viga, d.obra, r, d.unidades);
         }));
}

}  // namespace zv
