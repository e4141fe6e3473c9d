/*
 * Builds and runs the rehabilitation check of a reinforced concrete column, rectangular or
 * circular, whose bars are given either by bar pickers or as typed capacities. DeclaraControles
 * lays out the shared rehabilitation column, the section, the loads and the hidden capacity-mode
 * boxes, and ties the mode switch and the load take-down to the panel's factors. LeeEntrada
 * rejects bad input in a fixed order, then fills a DatosVentanaRhPilar that CalculaElemento passes
 * to Calc_Rh_Pilar. The result then feeds the shown results, the warnings and the listing.
 * DeclaraAutocomprobacion tells the self-check how the inputs may vary and how the two
 * reinforcement modes map onto each other.
 */
#include "rehabilitation/frm_rh_pil_horm.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "concrete/frm_pil_horm.h"
#include "controls/pickers.h"
#include "core/autocomprobacion_cuando.h"
#include "core/cifras_sin_redondear.h"
#include "core/compresion.h"
#include "core/datos_generales.h"
#include "core/globales.h"
#include "core/materiales.h"
#include "core/mensajes.h"
#include "core/numeros.h"
#include "core/unidades.h"
#include "rehabilitation/calc_rh_pilar.h"
#include "rehabilitation/listado_rh_pilar.h"

namespace zv {

namespace rh_pil_horm {
namespace {

// Parses the text of the control nombre, at index i (-1 by default), with LeeNumero.
double Numero(Formulario& f, std::string_view nombre, int i = -1) {
  return LeeNumero(std::string_view(f(nombre, i).Text()));
}

// The pairs of the "Dar diámetros" / "Dar cuantías" switch: the five bar
// groups and the ties of each shape.
std::vector<ParArmado> ParesPilar() {
  // Seven pairs in all: bar groups 0 to 4, then the square's ties and the circle's ties. Each
  // picker is paired with the control that takes its place in capacity mode.
  std::vector<ParArmado> v;
  for (int i = 0; i <= 4; ++i) v.push_back({"UCArmPilar", "txArmPil", i});
  v.push_back({"UCCercos", "pctCercos", -1});
  v.push_back({"UCNumDiamSep1", "pctCercos1", -1});
  return v;
}

// The capacity mode's diameter boxes and their labels (both shapes).
constexpr const char* kCajasDiametro[] = {"txDArmMax",  "txDArmMin",  "LbDmax",  "LbDmin",
                                          "txDArmMax2", "txDArmMin2", "LbDmax2", "LbDmin2"};

void CambiaModo(Formulario& f) {
  // The pairs are swapped first. The diameter boxes belong only to capacity mode, so they show
  // exactly when bars are not given by diameter.
  CambiaModoArmado(f, ParesPilar());
  const bool barras = ArmadoPorDiametros(f);
  for (const char* n : kCajasDiametro) f[n].FijaVisible(!barras);
}

// The capacity-mode boxes of a panel: the typed capacity of each bar
// group in place of its picker, the ties' capacity and spacing, and the
// largest and smallest bar.
void DeclaraCuantias(Formulario& f, const char* panel, std::initializer_list<int> grupos,
                     const char* cercos, int k, int top_cercos, const char* sufijo, int top_d) {
  for (int i : grupos) {
    // Each group's box takes the picker's left and top, so it lands where the picker stood once
    // the switch swaps them. It is created hidden.
    const Control& p = f("UCArmPilar", i);
    // The caption of the group's row: its label, or its side face's check box.
    const Control* r = f.Busca("LbArm", i);
    if (!r) r = f.Busca("ChPil", i);
    f.CreaNumero("txArmPil", i, panel, {p.Left(), p.Top(), 1150, 285}, "0", -1e6, 1e6,
                 r ? r->Caption() : "Armadura")
        .FijaVisible(false);
  }
  // The tie boxes sit in their own frame, named by cercos, which is the second member of a tie
  // pair in ParesPilar, so the switch shows or hides the frame as a whole.
  f.CreaEn("Frame", cercos, -1, panel, {1860, top_cercos, 2400, 300}).FijaVisible(false);
  // k tells the two shapes' tie boxes apart: 1 for the square panel and 0 for the circular one,
  // the same index LeeEntrada reads them with.
  f.CreaNumero("txArmVigCer", k, cercos, {0, 0, 1000, 285}, "0", -1e6, 1e6, "Cercos");
  f.CreaNumero("txSepCer", k, cercos, {1100, 0, 800, 285}, "10", -1e6, 1e6,
               "Separación de los cercos");
  // The suffix "2" marks the square's diameter boxes and the empty suffix marks the circle's,
  // matching kCajasDiametro.
  const std::string s = sufijo;
  f.CreaRotulo("LbDmax" + s, -1, panel, "Ø máx. (mm)", 120, top_d + 30, 1100).FijaVisible(false);
  f.CreaNumero("txDArmMax" + s, -1, panel, {1260, top_d, 600, 285}, "0", -1e6, 1e6,
               "Ø máx. (mm)")
      .FijaVisible(false);
  f.CreaRotulo("LbDmin" + s, -1, panel, "Ø mín. (mm)", 2100, top_d + 30, 1100).FijaVisible(false);
  f.CreaNumero("txDArmMin" + s, -1, panel, {3240, top_d, 600, 285}, "0", -1e6, 1e6,
               "Ø mín. (mm)")
      .FijaVisible(false);
}

}  // namespace
}  // namespace rh_pil_horm

FrmRhPilHorm::FrmRhPilHorm() : VentanaCalculoRh("frmRhPilHorm", "RHPI") {}

void FrmRhPilHorm::DeclaraControles(Formulario& f) {
  using namespace rh_pil_horm;
  RegistraPickers();
  f.FijaCaption("Rehabilitación: Pilares de Hormigón Armado");
  f.FijaTamano(12480, 9540);
  DeclaraTiraComandos(f);
  // Every control the left column declares as a result is registered through EsResultado.
  DeclaraColumnaIzquierdaRh(f, [this](Control& c) { EsResultado(c); });
  // A column carries no partitions, and has three results.
  f["LblPart"].FijaVisible(false);
  f["cmbPart"].FijaVisible(false);
  const char* res[3] = {"Global", "Axil", "Cercos"};
  for (int i = 1; i <= 3; ++i) f["LblRes" + std::to_string(i)].FijaCaption(res[i - 1]);
  f["LblRes4"].FijaVisible(false);
  f["TxtRes4"].FijaVisible(false);
  // The excessive-capacity warning is a locked result that hides, rather than empties, when
  // results are cleared.
  EsResultado(f.CreaEn("TextBox", "txtW", -1, "UCframe2", {90, 1710, 2710, 285})
                  .FijaText("Cuantía excesiva")
                  .FijaLocked(true)
                  .FijaVisible(false),
              Limpieza::Ocultar);
  f.CreaEn("CheckBox", "ChPilSup", -1, "UCframe1", {90, 3480, 2760, 270})
      .FijaCaption("Pilar en planta superior")
      .FijaValue(1);

  f.CreaEn("Frame", "Frm1", -1, "", {3180, 540, 9180, 8620}).FijaCaption("Pilar de Hormigón");
  f.CreaRotulo("LblTitulo", -1, "Frm1", "Descripción:", 120, 300, 1100);
  f.CreaEn("TextBox", "txtTitulo", -1, "Frm1", {1260, 270, 3240, 285})
      .FijaText("Rehab. Pilar Hormigón 01");
  DeclaraSeccionPilHorm(f);
  // The square panel has bar groups 1 to 4 with tie index 1 and suffix "2". The circular panel has
  // group 0 alone, with index 0 and no suffix.
  DeclaraCuantias(f, "PctCuadr", {1, 2, 3, 4}, "pctCercos", 1, 2340, "2", 3570);
  DeclaraCuantias(f, "PctCir", {0}, "pctCercos1", 0, 1080, "", 1500);
  DeclaraCargasPilHorm(f);
  // The check works out the skew-bending factor itself: no list to edit.
  f["LblEsv"].FijaVisible(false);
  f["cmbesviada"].FijaVisible(false);
  // The unit of the typed capacities.
  f.CreaEn("Frame", "PtCuantia", -1, "Frm1", {120, 7200, 4380, 400})
      .FijaCaption("Cuantías en")
      .FijaVisible(false);
  // Disabled: the box shows the unit of the typed capacities and is not typed into.
  f.CreaNumero("TxtQ", kUnidadCuantiasPilar, "PtCuantia", {1500, 60, 700, 285}, "0.2", -1e6,
               1e6, "Cuantías en")
      .FijaEnabled(false);
  f.CreaRotulo("lbST", 10, "PtCuantia", "ton", 2300, 90, 700);
  f.CreaRotulo("lbSI", 10, "PtCuantia", "kN", 2300, 90, 700).FijaVisible(false);
  f.CreaRotulo("LbQSI", 10, "PtCuantia", "10", 3100, 90, 400).FijaVisible(false);

  f.CreaEn("RichTextBox", "RichTextBox1", -1, "", {3180, 540, 9180, 8620}).FijaVisible(false);
  Panel().Declara({4950, 60, 1500, 390}, 3180, 540);

  // The take-down with the panel's load factors; the panel's ACEPTAR runs it.
  cargas_.factores = [this] {
    // The factors are read each time the take-down asks, so a later change on the panel is still
    // taken into account.
    return EntradaCargasPilar::FactoresDados{Panel().GammaG(), Panel().GammaQ()};
  };
  // f is captured by reference, so the form must outlive the panel's callback.
  Panel().FijaAlAceptar([this, &f] { TomaYMuestraPilHorm(f, cargas_); });
  AtiendeCargasPilHorm(f, cargas_);
  AtiendeSeccionPilHorm(f, cargas_);
  f.On("Optdiametro", Evento::Click, [&f] { CambiaModo(f); });
  f.On("Optcuantia", Evento::Click, [&f] { CambiaModo(f); });
}

void FrmRhPilHorm::FijaDefectos(Formulario& f) {
  VentanaCalculoRh::FijaDefectos(f);  // the panel's factors before the first take-down
  // Load defaults go after the base defaults, so they see the panel's factors.
  DefectosCargasPilHorm(f, cargas_);
}

// After stored values load, the take-down is reopened from them.
void FrmRhPilHorm::TrasCargar(Formulario& f) { AbreCargasPilHorm(f, cargas_); }

FrmRhPilHorm::Lectura FrmRhPilHorm::LeeEntrada(Formulario& f) {
  using namespace rh_pil_horm;
  // A work without a storey under the roof: no floor, no forces proposed.
  const int k = f["CmbPlanta"].ListIndex();
  // Both an empty list and no selection are rejected before any other check.
  if (k < 0 || f["CmbPlanta"].ListCount() == 0) return Rechazo{Msg(1663), Msg(9)};
  if (auto r = RechazoDurabilidadRh(f)) return *r;
  const std::optional<PosicionPilar> posicion = PosicionElegida(f);
  // Without a chosen position there is no index to pass on to the entry checks.
  if (!posicion) return Rechazo{Msg(1665), Msg(9)};
  const int pos = static_cast<int>(*posicion);
  // Only list index 1 counts as circular. Any other index, including none, reads as rectangular.
  const bool circular = f["CmbForma"].ListIndex() == 1;
  if (auto r = RechazoEntradaPilHorm(f, pos, circular,
                                     [this](const Control& c) { return CajaNoLeida(c); }))
    return *r;

  const bool barras = ArmadoPorDiametros(f);
  // In bar mode, a ticked face left without bars is rejected before the tie checks.
  if (barras)
    if (auto r = RechazoCarasSinBarras(f, circular)) return *r;
  // The capacity mode's own boxes of the shape: none negative.
  if (!barras) {
    std::vector<std::pair<const char*, int>> cajas;
    const int kc = circular ? 0 : 1;
    cajas.push_back({"txArmVigCer", kc});
    cajas.push_back({"txSepCer", kc});
    cajas.push_back({circular ? "txDArmMax" : "txDArmMax2", -1});
    cajas.push_back({circular ? "txDArmMin" : "txDArmMin2", -1});
    // The circle has only group 0. The square has groups 1 to 4, though faces 3 and 4 count only
    // when their boxes are inputs.
    for (int i = circular ? 0 : 1; i <= (circular ? 0 : 4); ++i) cajas.push_back({"txArmPil", i});
    // An unticked face's box hides: it is no input (CajaDeCuantiaRh).
    for (const auto& [n, i] : cajas)
      if (EsEntradaDelCalculo(f, f(n, i)) && Numero(f, n, i) < 0) return Rechazo{Msg(1656), Msg(9)};
    Control& sep = f("txSepCer", kc);
    // !(x > 0) rejects zero, negative and unparsable spacings alike, and points at the spacing
    // box.
    if (!(Numero(f, "txSepCer", kc) > 0)) return Rechazo{Msg(1595) + RotuloCaja(sep), Msg(9), sep.NombreCompleto()};
    if (auto r = RechazoSeparacionBarras(RotuloCaja(sep), Numero(f, "txSepCer", kc))) return *r;
  } else if (auto r = RechazoCercosPilHorm(f, circular)) {
    return *r;
  }

  const MaterialesMedidos m = LeeMaterialesMedidos(f, Panel());
  // The measured fyd stays in m.fyd. Only the design value used for the bars is capped.
  const double fyd = std::min(m.fyd, kFydCompresionMax);

  DatosVentanaRhPilar d;
  d.ehe = EHE;
  d.unidades = SistemaUnidades;
  d.ac_sismo = AcSismo;
  d.barras = barras;
  EntradaPilar& e = d.pilar;
  e.circular = circular;
  // The dimensions are typed scaled by 100. The circle's diameter is in box 0, and its depth is
  // -1.
  e.ancho = Numero(f, "txtTramo", circular ? 0 : 3) / 100;
  e.canto = circular ? -1 : Numero(f, "txtTramo", 4) / 100;
  e.indice_recub = f["CmbRecub"].ListIndex();
  e.recub_nominal =
      e.indice_recub >= 0 ? LeeNumero(std::string_view(f["CmbRecub"].List(e.indice_recub))) / 1000 : 0;
  e.Fck = m.fck, e.Fyk = m.fyk, e.Fcd = m.fcd, e.Fyd = fyd, e.FydAcero = m.fyd;
  e.gamma_c = Panel().GammaC(), e.gamma_s = Panel().GammaS();

  if (barras) {
    LeeBarrasPilHorm(f, e, fyd);
  } else {
    // A typed As·fyd at the measured fyd is credited at most at the 400
    // N/mm2 the bars are held to (EHE art. 40.2, 42.3.3), as bar mode does.
    const double reduccion = m.fyd > kFydCompresionMax ? kFydCompresionMax / m.fyd : 1.0;
    const auto cap = [&](int i) {
      return reduccion * CapacidadTecleada(f("txArmPil", i).Text(), SistemaUnidades);
    };
    if (circular) {
      e.cap_armadura[0] = cap(0);
    } else {
      e.cap_armadura[0] = cap(1);
      e.cap_armadura[1] = cap(2);
      // Unticked side faces leave their entries as they were, which is no capacity.
      if (f("ChPil", 3).Value() != 0) e.cap_armadura[2] = cap(3);
      if (f("ChPil", 4).Value() != 0) e.cap_armadura[3] = cap(4);
    }
    // Not known without the bars: the check warns of no spacing.
    e.separacion_barras = 0;
    // These diameters feed the effective cover below.
    e.diam_barra_max = Numero(f, circular ? "txDArmMax" : "txDArmMax2");
    e.diam_barra_min = Numero(f, circular ? "txDArmMin" : "txDArmMin2");
  }
  e.Nd = LeeCarga(f, 3);
  e.Md1 = LeeCarga(f, 1);
  e.Md2 = LeeCarga(f, 2);
  // The ties of the section's own shape.
  // The capacity mode reads no picker: its bars stand inside the tie its
  // typed capacity stands for, not the one the hidden picker last held.
  if (barras) {
    Control& cercos = CercosPilHorm(f, circular);
    // A tie picker with no bar count means no ties, whatever diameter it still shows.
    e.sin_cercos = !(LeeEntero(cercos.Prop("NumBarras")) > 0);
    e.diam_cercos = LeeEntero(cercos.Prop("Diametro"));
    e.sep_cercos = LeeNumero(std::string_view(cercos.Prop("Separacion")));
  } else {
    const int kc = circular ? 0 : 1;
    const double capacidad = Numero(f, "txArmVigCer", kc);
    e.sin_cercos = !(capacidad > 0);
    // The tie diameter is derived from its typed capacity at the capped fyd, so the self-check
    // mapping must use that same fyd.
    e.diam_cercos = DiametroCercoDeCapacidad(capacidad, SistemaUnidades, fyd);
    e.sep_cercos = Numero(f, "txSepCer", kc);
  }
  // Cover to the bar axis: nominal cover plus the tie and half the largest bar, with the
  // millimetre sizes turned into metres. For example, 0.030 + 8/1000 + 20/2000 = 0.048.
  e.recub = e.recub_nominal + e.diam_cercos / 1000 + e.diam_barra_max / 2000;
  e.longitud = Numero(f, "LePil", 12);

  TextosVentanaPilar& t = d.textos;
  t.titulo = f["txtTitulo"].Text();
  t.planta = f["CmbPlanta"].List(k);
  const Control& amb = f["CmbAmbGral"];
  const Control& esp = f["CmbAmbEspec"];
  t.ambiente_general = amb.ListIndex() >= 0 ? amb.List(amb.ListIndex()) : std::string();
  // A missing selection is stored as index 0, while its text stays empty.
  t.indice_ambiente_especifico = std::max(esp.ListIndex(), 0);
  t.ambiente_especifico = esp.ListIndex() >= 0 ? esp.List(esp.ListIndex()) : std::string();
  t.posicion = pos;
  t.TxtQ1 = f("TxtQ", 1).Text();
  t.TxtQ2 = f("TxtQ", 2).Text();
  t.TxtQ3 = f("TxtQ", 3).Text();
  // The take-down's share of the columns' own weight, with the panel's
  // load factors.
  if (std::optional<EntradaCargasPilar> ec = LeeEntradaCargasPilar(f)) {
    ec->peso_pilar = PesoPilarHormigon(f);
    ec->factores_dados = EntradaCargasPilar::FactoresDados{Panel().GammaG(), Panel().GammaQ()};
    // The self-weight share is set only when the take-down input reads and computes. Otherwise it
    // is left unset.
    if (const std::optional<CargasPilar> c = CalCargasHormigon(*ec, Datos))
      t.peso_pilares = c->PesoPilar;
  }
  return d;
}

FrmRhPilHorm::Calculado FrmRhPilHorm::CalculaElemento(const DatosVentanaRhPilar& d) {
  // A failed calculation becomes a rejection with the calculation's own message and title.
  ResultadoPilar r = Calc_Rh_Pilar(d.pilar, d.barras, d.ehe, d.ac_sismo);
  if (!r.calculado) return Rechazo{r.rechazo, r.titulo_rechazo};
  return r;
}

void FrmRhPilHorm::EscribeResultado(Formulario& f, const DatosVentanaRhPilar&,
                                    const ResultadoPilar& r) {
  EscribeResultadoPilHorm(f, r);
}

std::vector<std::string> FrmRhPilHorm::Avisos(const ResultadoPilar& r) {
  return TextosAvisosPilar(r);
}

bool FrmRhPilHorm::EscribeListado(Formulario& f, const std::string& ruta,
                                  const DatosVentanaRhPilar& d, const ResultadoPilar& r) {
  return GrabaListadoRhPilar(ruta, d.pilar, r, d.textos, f, d.unidades);
}

void FrmRhPilHorm::DeclaraAutocomprobacion(Autocomprobacion& a) const {
  DeclaraPropuestaCargasPilar(a);
  a.Coeficientes({"TxtRes1", "TxtRes2", "TxtRes3"});
  // The global and axial factors are compared unrounded, taken from the last calculation.
  SinRedondearDeUltimoCalculo<FrmRhPilHorm>(a, {"TxtRes1", "TxtRes2"},
                                            [](const auto&, const auto& r) {
                                              return CifrasSinRedondear{r.CoefGlobal, r.CoefAxil};
                                            });
  // The bars' forces as the capacity mode takes them typed: As at the
  // measured fyd (the check holds both modes to 400 N/mm2 alike), the
  // largest and smallest bar, one tie's force at the fyd its diameter is
  // derived with, and its spacing.
  a.Modos("Optdiametro", "Optcuantia", [](const VentanaElemento& v) {
    std::vector<std::pair<std::string, std::string>> r;
    const auto& d = static_cast<const FrmRhPilHorm&>(v).UltimaEntrada();
    // The mapping applies only after a bar-mode calculation. Otherwise it yields an empty list.
    if (!d || !d->barras) return r;
    const EntradaPilar& e = d->pilar;
    const double u = DivisorCapacidad(d->unidades);
    const auto texto = [](double x) { return FormatoLibreUsuario(x); };
    // This undoes the fyd cap so the box value is As at the measured fyd. LeeEntrada then scales
    // it back by Fyd/FydAcero, which returns the same capacity. For example, with Fyd 400 and
    // FydAcero 500, a stored 80 is written as 100.
    const double medida = e.Fyd > 0 ? e.FydAcero / e.Fyd : 1.0;
    if (e.circular) {
      r.emplace_back("txArmPil(0)", texto(e.cap_armadura[0] * medida * u));
    } else {
      for (int i = 1; i <= 4; ++i)
        r.emplace_back("txArmPil(" + std::to_string(i) + ")",
                       texto(e.cap_armadura[static_cast<size_t>(i - 1)] * medida * u));
    }
    const std::string sufijo = e.circular ? "" : "2";
    r.emplace_back("txDArmMax" + sufijo, texto(e.diam_barra_max));
    r.emplace_back("txDArmMin" + sufijo, texto(e.diam_barra_min));
    const std::string kc = e.circular ? "(0)" : "(1)";
    // One tie's force is taken at the capped Fyd, the value DiametroCercoDeCapacidad derives the
    // diameter with, so the round trip gives the same tie.
    r.emplace_back("txArmVigCer" + kc,
                   texto(e.sin_cercos ? 0.0 : AreaBarras(1, e.diam_cercos, static_cast<float>(e.Fyd)) * u));
    r.emplace_back("txSepCer" + kc, texto(e.sep_cercos));
    return r;
  })
      .MenorCuando(
          {"TxtRes1"},
          "the capacities say no bar's place: each side face bends with one corner bar of each "
          "main face of the smallest bar typed (Ø mín.), where the bars may have larger corners "
          "(the stored P-5, 3Ø20 a main face and one Ø12 side bar: corners Ø12 against Ø20, "
          "TxtRes1 3,91 -> 3,65, near its limit 1,10 -> 0,89; with Ø20 corners 3,82); nor where "
          "the bars between a face's corners stand: the reinforcement factor takes them on the "
          "axis, the largest any layout gives, and the strength the weakest layout of one to six "
          "bars, where two or more between the corners stand off the axis (a 30 x 30 with 2Ø12 "
          "faces and 2Ø25 a side face at 6,00 m: beta 3,60 by the bars, 5,34 by the "
          "capacities, TxtRes1 1,38 -> 1,00; with 3Ø12 faces and 3Ø25 a side face at 3,00 m, "
          "N 40, Md1 3, EHE-98: two of the side bars bend at half the lever, on the axis none, "
          "1,63 -> 1,22)",
          CuandoDeUltimoCalculo<FrmRhPilHorm>([](const DatosVentanaRhPilar& d, const ResultadoPilar&) {
            // Only rectangular sections qualify. They qualify when a main face with two or more
            // bars has a group diameter above the smallest bar, or when groups 1 or 2 hold four or
            // more bars, or groups 3 or 4 hold two or more.
            const EntradaPilar& e = d.pilar;
            if (e.circular) return false;
            for (int cara : {0, 1})
              if (e.num_barras[static_cast<std::size_t>(cara) + 1] >= 2 &&
                  e.diam_grupos[static_cast<std::size_t>(cara)] > e.diam_barra_min)
                return true;
            return e.num_barras[1] >= 4 || e.num_barras[2] >= 4 || e.num_barras[3] >= 2 ||
                   e.num_barras[4] >= 2;
          }));
  DeclaraAxilPilar<FrmRhPilHorm>(a, [](const DatosVentanaRhPilar& d, const ResultadoPilar& r) {
    // The axial check is declared through PilarBajoElEquilibrio on the last input and result.
    return PilarBajoElEquilibrio(d.pilar, r);
  });
  a.Accion("TxtQ(1)").Tipico(1);
  a.Accion("TxtQ(2)").Tipico(0.5);
  // Width, depth and diameter are declared as strengths with the same setting, 1.
  for (const char* c : {"txtTramo(3)", "txtTramo(4)", "txtTramo(0)"}) a.Resistencia(c, 1);
  a.Resistencia("txResHorm", 1);
  // The bar count of each main face is a strength only on rectangular sections where the face is
  // the strong one or a bar between its corners is slender.
  for (int cara : {0, 1})
    a.Resistencia("UCArmPilar(" + std::to_string(cara + 1) + ").NumBarras", 0,
                  RazonBarrasCaraPilar(), {"TxtRes1"})
        .Cuando(kCuandoBarrasCaraPilar,
                CuandoDeUltimoCalculo<FrmRhPilHorm>(
                    [cara](const DatosVentanaRhPilar& d, const ResultadoPilar& r) {
                      return !d.pilar.circular &&
                             (CaraFuertePilar(d.pilar.cap_armadura[0], d.pilar.cap_armadura[1],
                                              cara) ||
                              BarraEntreEsquinasEsbeltaPilar(d.pilar, r, cara));
                    }));
  a.Interruptor("slenderness", "LePil(12)", 1.5, 9, 30);
  // The axial capacity at 0.85 fcd never above EHE-08's at fcd.
  a.EdicionDistinta({"TxtRes1", "TxtRes2"},
                    "EHE-98 art. 39.5 (0.85 fcd) and art. 43.5 (the accidental eccentricity)")
      .NoMayorEn98({"TxtRes2"});
  a.Cota(kCotaPilHorm, CotaPilHorm<FrmRhPilHorm>());
  // The ties' verdict: a thinner tie or a wider spacing never turns it to a
  // pass.
  a.Resistencia("UCCercos.Diametro", 0, kRazonCercoPilar, {"TxtRes1"});
  // The tie spacing is declared with the setting 5, unlike the diameter's 0 with its own reason.
  a.Resistencia("UCCercos.Separacion", 5);
  a.Cota(kCotaCercosPilHorm, CotaCercosPilHorm<FrmRhPilHorm>());
}

}  // namespace zv
