#include "rehabilitation/frm_rh_vig_horm.h"

#include <cmath>
#include <utility>

#include "concrete/calc_viga.h"
#include "concrete/viga_formulario.h"
#include "concrete/viga_textos.h"
#include "controls/pickers.h"
#include "core/autocomprobacion_cuando.h"
#include "core/cifras_sin_redondear.h"
#include "core/datos_generales.h"
#include "core/interaccion.h"
#include "core/materiales.h"
#include "core/mensajes.h"
#include "core/numeros.h"
#include "rehabilitation/listado_rh_viga.h"

namespace zv {

namespace rh_viga {
namespace {

double Numero(const std::string& t) { return LeeNumero(std::string_view(t)); }
double Entero(const Control& c, const char* prop) { return std::nearbyint(Numero(c.Prop(prop))); }

constexpr int kAnchoCuantia = 700;

}  // namespace
}  // namespace rh_viga

VariantesEsquema ConArmadoRh(VariantesEsquema v, const CapasArmado& capas) {
  v.muestra_grupo = [](Formulario& f, int i, bool visible) {
    MuestraArmado(f, {"UCArVig", "txArmVig", i}, visible);
  };
  v.clic_capa = [&capas](Formulario& f, int i) { ClickCapa(f, i, capas); };
  return v;
}

std::vector<ParArmado> ParesRhViga() {
  std::vector<ParArmado> p;
  for (int i = 0; i < kRhGrupos; ++i) p.push_back({"UCArVig", "txArmVig", i});
  for (int k = 0; k < 3; ++k) p.push_back({"UCArCer", "pctCercos", k});
  for (const ParArmado& b : ParesBarrasInclinadas()) p.push_back(b);
  return p;
}

FrmRhVigHorm::FrmRhVigHorm()
    : VentanaCalculoRh("frmRhVigHorm", "RHVI"), esquema_(ConArmadoRh(VarianteVigaRh(), capas_)) {}

void FrmRhVigHorm::DeclaraControles(Formulario& f) {
  RegistraPickers();  // the bar and stirrup boxes are pickers from their creation
  f.FijaCaption("Rehabilitación: Vigas de Hormigón Armado");
  f.FijaTamano(12480, 10140);
  DeclaraTiraComandos(f);
  DeclaraColumnaIzquierdaRh(f, [this](Control& c) { EsResultado(c); });

  f.CreaEn("Frame", "Frm1", -1, "", {3180, 540, 9180, 9180}).FijaCaption("Viga de Hormigón");
  f.CreaRotulo("LblTitulo", -1, "Frm1", "Descripción:", 120, 270, 1100);
  f.CreaEn("TextBox", "txtTitulo", -1, "Frm1", {1260, 270, 4200, 285})
      .FijaText("Rehab. Viga Hormigón. P 01-02");
  f.CreaEn("CheckBox", "ChkEsf", -1, "Frm1", {5640, 270, 3400, 285})
      .FijaCaption("Dar valores de momentos en viga");
  f.CreaRotulo("LblCargas", -1, "Frm1", "Cargas totales (con.+sobr.) sin mayorar en", 120, 630,
               3600);
  f.CreaRotulo("lbST", 0, "Frm1", "t/m", 3780, 630, 600);
  f.CreaRotulo("lbSI", 0, "Frm1", "kN/m", 3780, 630, 600).FijaVisible(false);
  // The capacity mode's caption: every capacity box takes As fyd in the
  // work's force unit.
  f.CreaEn("PictureBox", "PtCuantia", -1, "Frm1", {5640, 600, 2400, 285}).FijaVisible(false);
  f.CreaRotulo("LbCuantia", -1, "PtCuantia", "Cuantías en ", 0, 15, 1100);
  f.CreaRotulo("lbST", 1, "PtCuantia", "ton", 1120, 15, 600);
  f.CreaRotulo("lbSI", 1, "PtCuantia", "kN", 1120, 15, 600).FijaVisible(false);
  esquema_.Declara(f);
  f["PctViga"].FijaGeometria(120, 930, kAnchoPctViga, kAltoPctViga);
  BloqueaSeccionVoladizoViga(f);
  for (Control* c : {&f("txtCort", 0), &f("txtCort", 1), &f["LbFlexTrans"]})
    EsResultado(*c, Limpieza::Ocultar);
  // The bars' lengths are results as the coefficients are: a length left
  // from another element's run is no length of this one.
  for (Control* c : f.Array("TxLv")) EsResultado(*c);
  // Bent-up bars: the row under the sketch.
  constexpr int top = 8580;
  DeclaraArmadoRhViga(f, {.tick = {120, top, 1900, 270},
                          .rotulo_angulo = {2060, top + 15, 600, 0},
                          .angulo = {2680, top, 450, 270},
                          .barras = {{3400, top, 2100, 270}, {6100, top, 2100, 270}}});

  f.CreaEn("RichTextBox", "RichTextBox1", -1, "", {3180, 540, 9180, 9180}).FijaVisible(false);
  Panel().Declara({5940, 60, 1500, 390}, 3180, 540);
  // An existing beam has a span: 10 cm is below any beam that stands.
  f("TxCota", 1).FijaRango(0.1, 100, "Luz");

  f.On("CmbPlanta", Evento::Click, [&f] { CmbPlantaViga_Click(f); });
  AtiendeModoArmado(f, [] { return ParesRhViga(); });
  f.On("chkBarrasIncl", Evento::Click, [&f] { BarrasInclinadas_Click(f); });
}

void DeclaraArmadoRhViga(Formulario& f, const SitioInclinadas& sitio) {
  using rh_viga::kAnchoCuantia;
  // A capacity box per group, where its picker stands.
  for (int i = 0; i < kRhGrupos; ++i) {
    const Control& p = f("UCArVig", i);
    f.CreaEn("TextBox", "txArmVig", i, "PctViga", {p.Left(), p.Top(), kAnchoCuantia, p.Height()})
        .FijaText("0")
        .FijaRango(0, 100000, "Cuantía grupo " + std::to_string(i))
        .FijaVisible(false);
  }
  // Beside each group, the diameter its face's depth takes and its lengths
  // anchor; the count stays hidden, the capacity carries the steel. A group
  // whose lengths are not listed always places its bars: 16 mm by default,
  // never 0.
  for (int i : kRhGruposConDiametro) {
    const Control& p = f("UCArVig", i);
    const bool solo_canto = RhDiametroSoloCanto(i);
    f.CreaEn("TextBox", "txDiamVig", i, "PctViga",
             {p.Left() + kAnchoCuantia + 40, p.Top(), p.Width() - kAnchoCuantia - 40, p.Height()})
        .FijaText(solo_canto ? "16" : "0")
        .FijaRango(solo_canto ? 1 : 0, 50, "Diámetro grupo " + std::to_string(i))
        .FijaToolTip("Ø (mm)")
        .FijaVisible(false);
  }
  // Per stirrup zone: the force of one stirrup (both legs) / its spacing.
  for (int k = 0; k < 3; ++k) {
    const Control& p = f("UCArCer", k);
    const std::string pct = "pctCercos(" + std::to_string(k) + ")";
    f.CreaEn("PictureBox", "pctCercos", k, "PctViga", {p.Left(), p.Top(), p.Width(), p.Height()})
        .FijaVisible(false);
    f.CreaEn("TextBox", "txArmVigCer", k, pct, {0, 0, kAnchoCuantia, p.Height()})
        .FijaText("0")
        .FijaRango(0, 100000, "Cuantía cercos " + std::to_string(k));
    f.CreaRotulo("LbBarCer", k, pct, "/", kAnchoCuantia + 40, 15, 120);
    FijaRangoSeparacion(f.CreaEn("TextBox", "txSepCer", k, pct, {kAnchoCuantia + 200, 0, 500, p.Height()})
                            .FijaText("10"),
                        1000, "Separación cercos " + std::to_string(k));
    f.CreaRotulo("LbCmCer", k, pct, "cm", kAnchoCuantia + 740, 15, 360);
  }
  f.CreaEn("CheckBox", "chkBarrasIncl", -1, "Frm1", sitio.tick).FijaCaption("Barras inclinadas");
  const Formulario::Caja& r = sitio.rotulo_angulo;
  f.CreaRotulo("LbAngBarr", -1, "Frm1", "ángulo", r.left, r.top, r.width);
  f.CreaEn("TextBox", "txtAngBarr", -1, "Frm1", sitio.angulo)
      .FijaEnabled(false)
      .FijaText("45")
      .FijaRango(0, 90, "Ángulo barras inclinadas");
  for (int j = 0; j < 2; ++j) {
    const Formulario::Caja& c = sitio.barras[j];
    Control& b = f.CreaEn("UCNumDiamSep2", "UcArBar45", j, "Frm1", c);
    b.FijaProp("NumBarras", "1");
    b.FijaProp("Diametro", "16");
    b.FijaProp("Separacion", "50");
    b.FijaVisible(false);
    const std::string pct = "pctBarrasIncl(" + std::to_string(j) + ")";
    f.CreaEn("PictureBox", "pctBarrasIncl", j, "Frm1", c).FijaVisible(false);
    f.CreaEn("TextBox", "txArmVigBar", j, pct, {0, 0, kAnchoCuantia, 270})
        .FijaText("0")
        .FijaRango(0, 100000, "Cuantía barras inclinadas " + std::to_string(j));
    f.CreaRotulo("LbBarIncl", j, pct, "/", kAnchoCuantia + 40, 15, 120);
    FijaRangoSeparacion(f.CreaEn("TextBox", "txSepBar", j, pct, {kAnchoCuantia + 200, 0, 500, 270})
                            .FijaText("10"),
                        1000, "Separación barras inclinadas " + std::to_string(j));
    f.CreaRotulo("LbCmBar", j, pct, "cm", kAnchoCuantia + 740, 15, 360);
  }
  f.CreaEn("Line", "Line45i", -1, "PctViga", {1200, 3300, 500, 1900}).FijaVisible(false);
  f.CreaEn("Line", "Line45d", -1, "PctViga", {7100, 3300, 500, 1900}).FijaVisible(false);
  for (const char* n : {"Line45i", "Line45d"}) f[n].GuardaPropiedad("BorderWidth", "3");
  // Drawn from the support's bottom face up into the span (/ then \).
  f["Line45i"].FijaGeometria(1200, 5200, 500, -1900);
}

void FrmRhVigHorm::FijaDefectos(Formulario& f) {
  VentanaCalculoRh::FijaDefectos(f);
  f["CmbRecub"].FijaListIndex(3);
  // The roof rule once the combos stand at their first items: the load
  // sequence left "Tabiques" over the roof's "Ninguna".
  if (f["CmbPlanta"].ListIndex() == 0) f["cmbPart"].FijaListIndex(2);
}

void FrmRhVigHorm::TrasCargar(Formulario& f) {
  esquema_.TomaColores(f);
  capas_.TomaColores(f);
}

void FrmRhVigHorm::TrasElegir(Formulario& f) {
  // The sketch laid out once from the loaded lengths and loads, as the
  // other beam windows do after a pick (the length check is silent while
  // loading, so the stored proportions are drawn, not the last element's).
  esquema_.CmTramos_Click(f);
  esquema_.AlturasCargas(f);
  esquema_.SeccionCambia(f);
  esquema_.ExtremosConMomentosDados(f);
  TrasElegirRh();
}

std::optional<FrmRhVigHorm::Rechazo> FrmRhVigHorm::ValidaAntesDelRango(Formulario& f) {
  if (auto r = RechazoMedidaNegativaViga(f, {"TxCota", "TextDviga", "txtPil"},
                                         [this](const Control& c) { return CajaNoLeida(c); }))
    return r;
  if (auto r = RechazoNegativoRh(f, CajasNoNegativasRh(),
                                 [this](const Control& c) { return CajaNoLeida(c); }))
    return r;
  return RechazoCargaNegativaViga(f);
}

bool CuantiaRhViga(const Control& c) { return CajaDeCuantiaRh(c); }

void LeeArmadoRhViga(Formulario& f, const PanelCoef& panel, EntradaRhViga& e) {
  using rh_viga::Entero;
  // A capacity box is read only while it shows (CuantiaRhViga): hidden it
  // stands for nothing, whatever a file or the other mode left in it.
  const auto Numero = [&f](const char* nombre, int i) {
    const Control& c = f(nombre, i);
    return EsEntradaDelCalculo(f, c) ? rh_viga::Numero(c.Text()) : 0.0;
  };
  const MaterialesMedidos m = LeeMaterialesMedidos(f, panel);
  e.viga.fck = m.fck;
  e.viga.fyk = m.fyk;
  e.viga.indice_recub = f["CmbRecub"].ListIndex();
  e.viga.exposicion_general = f["CmbAmbGral"].ListIndex();
  e.viga.exposicion_especifica = f["CmbAmbEspec"].ListIndex();
  e.viga.particion = f["cmbPart"].ListIndex();
  e.por_fuerzas = !ArmadoPorDiametros(f);
  for (int g = 0; g < kRhGrupos; ++g) {
    const Control& p = f("UCArVig", g);
    const bool con_tick = f.Existe("ChArV", g) && g != 0 && g != 7;
    e.grupos[static_cast<size_t>(g)] = {Entero(p, "NumBarras"), Entero(p, "Diametro"),
                                        !con_tick || CapaMarcada(f, g)};
    // Typed as the user sees it (t or kN): the check divides by the unit.
    e.fuerzas[static_cast<size_t>(g)] = Numero("txArmVig", g);
    if (e.por_fuerzas && f.Existe("txDiamVig", g))
      e.diametros_fuerzas[static_cast<size_t>(g)] = Numero("txDiamVig", g);
  }
  for (size_t z = 0; z < 3; ++z) {
    const int k3 = static_cast<int>(z);
    e.fuerza_cercos[z] = Numero("txArmVigCer", k3);
    if (e.por_fuerzas) e.viga.cercos[z].separacion = Numero("txSepCer", k3);
  }
  e.inclinadas = f["chkBarrasIncl"].Value() == 1;
  e.angulo = AnguloBarrasRh(f);
  for (size_t j = 0; j < 2; ++j) {
    const int jj = static_cast<int>(j);
    const Control& b = f("UcArBar45", jj);
    e.barras_incl[j] = {Entero(b, "NumBarras"), Entero(b, "Diametro"), true};
    e.fuerza_incl[j] = Numero("txArmVigBar", jj);
    e.sep_incl[j] = e.por_fuerzas ? Numero("txSepBar", jj) : rh_viga::Numero(b.Prop("Separacion"));
  }
  e.gammaC = panel.GammaC();
  e.gammaS = panel.GammaS();
  e.gammaG = panel.GammaG();
  e.gammaQ = panel.GammaQ();
}

std::vector<std::pair<std::string, std::string>> TrasladoCuantiasRhViga(const EntradaRhViga& e,
                                                                       int unidades) {
  const double u = unidades == kSistemaSI ? 10.0 : 1.0;
  const auto fyd = static_cast<float>(e.viga.fyk / e.gammaS);
  const auto caja = [](const char* n, int i) { return std::string(n) + "(" + std::to_string(i) + ")"; };
  std::vector<std::pair<std::string, std::string>> r;
  for (int g = 0; g < kRhGrupos; ++g) {
    const GrupoBarras& b = e.grupos[static_cast<size_t>(g)];
    r.emplace_back(caja("txArmVig", g), FormatoLibreUsuario(AreaBarras(b.num, b.diametro, fyd) * u));
  }
  for (int g : kRhGruposConDiametro)
    r.emplace_back(caja("txDiamVig", g), FormatoLibreUsuario(e.grupos[static_cast<size_t>(g)].diametro));
  for (int z = 0; z < 3; ++z) {
    const auto& c = e.viga.cercos[static_cast<size_t>(z)];
    r.emplace_back(caja("txArmVigCer", z), FormatoLibreUsuario(2.0 * AreaBarras(c.num, c.diametro, fyd) * u));
    r.emplace_back(caja("txSepCer", z), FormatoLibreUsuario(c.separacion));
  }
  for (int j = 0; j < 2; ++j) {
    const GrupoBarras& b = e.barras_incl[static_cast<size_t>(j)];
    r.emplace_back(caja("txArmVigBar", j), FormatoLibreUsuario(AreaBarras(b.num, b.diametro, fyd) * u));
    r.emplace_back(caja("txSepBar", j), FormatoLibreUsuario(e.sep_incl[static_cast<size_t>(j)]));
  }
  return r;
}

const char* const kRazonCercosVariosRh =
    "an end zone's stirrups several to a set: their capacity stands for one thicker stirrup, the "
    "bars deeper inside it";

bool CercosVariosPorJuegoRh(const EntradaRhViga& e) {
  return !e.por_fuerzas && (e.viga.cercos[0].num > 1 || e.viga.cercos[2].num > 1);
}

void DeclaraUnidadesArmadoRhViga(Autocomprobacion& a) {
  std::vector<int> grupos(kRhGrupos);
  for (int g = 0; g < kRhGrupos; ++g) grupos[static_cast<size_t>(g)] = g;
  DeclaraUnidadesCuantiasRh(a, grupos, {0, 1, 2}, {0, 1});
}

FrmRhVigHorm::Lectura FrmRhVigHorm::LeeEntrada(Formulario& f) {
  if (auto r = RechazoDurabilidadRh(f)) return *r;
  const int k = f["CmbPlanta"].ListIndex();
  if (k < 0) return Rechazo{Msg(1872), Msg(9)};
  DatosVentanaRhViga d;
  d.rh.viga = LeeEsquemaViga(f);
  LeeArmadoRhViga(f, Panel(), d.rh);
  d.obra = DatosDePlanta(k);
  d.ehe = EHE;
  d.unidades = SistemaUnidades;
  return d;
}

FrmRhVigHorm::Calculado FrmRhVigHorm::CalculaElemento(const DatosVentanaRhViga& d) {
  ResultadoRhViga r = Calc_Rh_viga(d.rh, d.obra, d.ehe, d.unidades);
  if (!r.calculado) return Rechazo{TextoRechazoViga(r.rechazo), TituloRechazoViga(r.rechazo)};
  return r;
}

void FrmRhVigHorm::Informa(const DatosVentanaRhViga& d, const ResultadoRhViga&) {
  if (RamasCercosSeparadas(d.rh.viga)) UI().MsgBox(Msg(1403), Botones::Ok, Icono::Exclamacion, "");
}

void FrmRhVigHorm::EscribeResultado(Formulario& f, const DatosVentanaRhViga& d,
                                    const ResultadoRhViga& r) {
  EscribeResultadoViga(f, r);
  // Forces given without their bars: no crack width was worked out.
  f["TxtRes4"].FijaText(TextosResultadoRh(r).TxtRes4);
  BorraLongitudesNoListadasRh(f, d.rh);
}

void BorraLongitudesNoListadasRh(Formulario& f, const EntradaRhViga& e) {
  const std::array<bool, 9> sin = LongitudesSinDiametroRh(e);
  for (size_t i = 1; i <= 8; ++i)
    if (sin[i]) f("TxLv", static_cast<int>(i)).FijaText("");
  BorraLongitudesSinGrupoViga(f, e.grupos);
}

std::vector<std::string> FrmRhVigHorm::Avisos(const ResultadoRhViga& r) {
  return TextosAvisosRh(r);
}

bool FrmRhVigHorm::EscribeListado(Formulario& f, const std::string& ruta,
                                  const DatosVentanaRhViga& d, const ResultadoRhViga& r) {
  TextosVentanaViga t = LeeTextosViga(f, f["txtTitulo"].Text());
  t.cemento.clear();  // measured strengths: no cement is chosen
  return GrabaListadoRhViga(ruta, d.rh, r, t, f, d.ehe, d.unidades);
}

std::optional<double> CortanteApoyoTecleadoRh(const EntradaRhViga& e, bool izq, int ehe) {
  if (e.por_fuerzas || !(e.gammaS > 0.0)) return std::nullopt;
  EntradaViga v = e.viga;
  for (int g = kSupContinua; g <= kInfContinua; ++g)
    v.barras[static_cast<size_t>(g)] = e.grupos[static_cast<size_t>(g)];
  return CortanteApoyoTecleado(v, izq, v.fck, v.fyk / e.gammaS, e.gammaC, ehe);
}

void FrmRhVigHorm::DeclaraAutocomprobacion(Autocomprobacion& a) const {
  a.Coeficientes({"TxtRes1", "TxtRes2", "TxtRes3"});
  // The span's other loads: a span its cantilevers lift deflects less
  // upwards under more of them.
  for (const char* caja : {"TxtQ(2)", "TxtQ(3)"})
    DeclaraCargaVanoLevantable<FrmRhVigHorm>(a, caja);
  // The span's point loads, their nature never asked, may be absent.
  for (const char* caja : {"TxtQ(0)", "TxtQ(4)"})
    DeclaraCargaVanoLevantable<FrmRhVigHorm>(a, caja).Tipico(1).PuedeFaltar();
  // A tip load hogs its cantilever's root. Its nature never asked, it may
  // be absent: it relieves neither the span's bending nor the far support's
  // moment and shear (RaizSeguraVoladizo), and the span pushed down stands
  // without it (as the new beam's), so more of it raises no coefficient and
  // typed it never reads better than absent.
  for (const char* caja : {"TxtQ(5)", "TxtQ(6)"}) a.Accion(caja).PuedeFaltar();
  SinRedondearDeUltimoCalculo<FrmRhVigHorm>(
      a, {"TxtRes1", "TxtRes2"}, [](const auto&, const auto& r) {
        return CifrasSinRedondear{r.CoefFlexion, r.CoefCortante};
      });
  a.Modos("Optdiametro", "Optcuantia",
          [](const VentanaElemento& v) {
            const auto& d = static_cast<const FrmRhVigHorm&>(v).UltimaEntrada();
            return d ? TrasladoCuantiasRhViga(d->rh, d->unidades)
                     : std::vector<std::pair<std::string, std::string>>{};
          })
      .MenorCuando({"TxtRes1", "TxtRes2", "TxtRes3"}, kRazonCercosVariosRh,
                   CuandoDeUltimoCalculo<FrmRhVigHorm>([](const DatosVentanaRhViga& d, const auto&) {
                     return CercosVariosPorJuegoRh(d.rh);
                   }));
  DeclaraUnidadesArmadoRhViga(a);
  DeclaraCargaVanoViga<FrmRhVigHorm>(a);
  // The typed support moments ("Dar valores de momentos en viga"), as the
  // new-design beam's: the same steps check them.
  DeclaraMomentosDadosViga<FrmRhVigHorm>(a);
  // The sound figure of the cracked span (FiguraFlechaFisuradaRhViga): its
  // If over lambda, from the typed section, steel and loads alone. A rise
  // of the span's L/f that a weaker input may rightly bring goes no
  // further than this figure rises on the same step.
  constexpr const char* kFiguraFisurada = "sound L/f of the cracked span (If over lambda)";
  a.Figura(kFiguraFisurada,
           FiguraDeUltimoCalculo<FrmRhVigHorm>([](const DatosVentanaRhViga& d, const auto&) {
             return FiguraFlechaFisuradaRhViga(d.rh, d.unidades);
           }));
  // A narrower cracked span keeps nearly its inertia, which its bars hold,
  // while its compression bars' ratio rho' = As'/(b d) grows: the long-term
  // factor lambda = xi/(1 + 50 rho') falls (EHE art. 50.2.2.3) and the
  // deflection with it, by no more than the sound section's If/lambda
  // rises. Only cracked: uncracked, the gross inertia falls with b faster.
  a.Resistencia("TextDviga(0)", 1,
                "a narrower cracked span creeps less: rho' = As'/(b d) grows (EHE art. 50.2.2.3)",
                {"TxtRes3"})
      .Cuando("the span cracked in service",
              CuandoDeUltimoCalculo<FrmRhVigHorm>([](const auto&, const auto& r) {
                return r.InerciaEquivalente < r.InerciaBruta;
              }))
      .ComoSube(kFiguraFisurada);
  a.Resistencia("TextDviga(1)", 1);
  a.Resistencia("txResHorm", 1);
  // With the capacities typed (As·fyd) a lower fyk keeps them and reads more
  // steel area, As = F/fyd: the shear's ratio rho (EHE art. 44.2.3.2.2) and
  // the cracked inertia of the deflection rise with it, the span's L/f by
  // no more than the sound section's If/lambda (both layers grow alike). With
  // the bars typed a weaker steel lowers the stirrups' share and never
  // reads safer, but for a support past the limit block: its depth 0.8 d/(1
  // + fyd/(0.0035 Es)) deepens as fyd falls (EHE art. 42.1.2), the support
  // carries more and its capped relief of the span's deflection grows with
  // it, by a fraction of a per cent; the section's If/lambda stays (the
  // bars as typed), so the rise keeps within the figure's slack.
  a.Resistencia("TxResAcero", 10,
                "capacities typed: a lower fyk reads more steel area F/fyd, a larger rho and a "
                "stiffer cracked section; a support past the limit block: a deeper block",
                {"TxtRes2", "TxtRes3"})
      .CuandoPara("TxtRes2", "the capacities typed",
                  CuandoDeUltimoCalculo<FrmRhVigHorm>(
                      [](const DatosVentanaRhViga& d, const auto&) { return d.rh.por_fuerzas; }))
      .CuandoPara("TxtRes3", "the capacities typed, or a support past the limit block",
                  CuandoDeUltimoCalculo<FrmRhVigHorm>(
                      [](const DatosVentanaRhViga& d, const ResultadoRhViga& r) {
                        return d.rh.por_fuerzas || r.BloqueLimiteIzq || r.BloqueLimiteDer;
                      }),
                  kFiguraFisurada);
  DeclaraSuperioresSobreApoyosViga<FrmRhVigHorm>(a);
  DeclaraCortanteSuperioresViga<FrmRhVigHorm>(
      a,
      [](const DatosVentanaRhViga& d, bool izq) { return CortanteApoyoTecleadoRh(d.rh, izq, d.ehe); },
      [](const DatosVentanaRhViga& d) -> const EntradaViga& { return d.rh.viga; });
  // The same beam described from its other end, as the new-design beam's,
  // with its own cantilever groups and every box of the capacity mode and
  // the bent-up bars that belongs to one end: a mirror that left them
  // standing would set one end's stirrups against the other end's shear.
  Autocomprobacion::DatoEspejo& espejo = EspejoVigaContinua(a, kRhVoladizoIzq, kRhVoladizoDer);
  const auto caja = [](const char* n, int i) { return std::string(n) + "(" + std::to_string(i) + ")"; };
  for (int g = 1; g <= 3; ++g)
    for (const char* n : {"txArmVig", "txDiamVig"}) espejo.Y(caja(n, g), caja(n, g + 3));
  espejo.Y(caja("txArmVig", kRhVoladizoIzq), caja("txArmVig", kRhVoladizoDer));
  for (const char* n : {"txArmVigCer", "txSepCer"}) espejo.Y(caja(n, 0), caja(n, 2));
  for (const char* n : {"txArmVigBar", "txSepBar"}) espejo.Y(caja(n, 0), caja(n, 1));
  for (const char* prop : {".NumBarras", ".Diametro", ".Separacion"})
    espejo.Y(caja("UcArBar45", 0) + prop, caja("UcArBar45", 1) + prop);
  a.Resistencia("UCArVig(7).NumBarras");
  // With stirrups the two editions' concrete share differs by EHE-08's cap
  // of xi = 1 + sqrt(200/d) at 2 alone, below d = 0.20 m: the depth of a
  // shear section, not the section's height.
  a.EdicionDistinta({"TxtRes2"}, Autocomprobacion::kCortanteEHE)
      .Cuando(kCuandoCortanteVigaXi, CuandoCortanteVigaXi<FrmRhVigHorm>());
  a.EdicionDistinta({"TxtRes1"}, Autocomprobacion::kFcdEHE).NoMayorEn98({"TxtRes1"});
  a.EdicionDistinta({"TxtRes3"}, Autocomprobacion::kFlechaEHE);
  a.Cota(
      "continuity moments within the three-moment statics",
      CotaDeUltimoCalculo<FrmRhVigHorm>([](const DatosVentanaRhViga& d, const ResultadoRhViga& r) {
        return CotaContinuidadViga(d.rh.viga, r);
      }));
  a.Cota(
      "an end span's support and top group within the statics of 2 to 5 spans",
      CotaDeUltimoCalculo<FrmRhVigHorm>([](const DatosVentanaRhViga& d, const ResultadoRhViga& r) {
        return CotaVanosDesconocidosRhViga(d.rh, r, d.unidades);
      }));
  a.Cota(
      "each support's and the span's capacity within the limit block, its compressed bars at no "
         "more than 400 N/mm2",
      CotaDeUltimoCalculo<FrmRhVigHorm>([](const DatosVentanaRhViga& d, const ResultadoRhViga& r) {
        return CotaApoyosBloqueLimiteRhViga(d.rh, r, d.ehe);
      }));
  a.Cota(
      "a continuous span's deflection not below the worst of 2 to 5 spans, use load patterned",
      CotaDeUltimoCalculo<FrmRhVigHorm>([](const DatosVentanaRhViga& d, const ResultadoRhViga& r) {
        return CotaFlechaContinuaViga(d.rh.viga, r, d.unidades);
      }));
  a.Cota(
      "a span lifted by a cantilever: its continuous support at the uncapped statics",
      CotaDeUltimoCalculo<FrmRhVigHorm>([](const DatosVentanaRhViga& d, const ResultadoRhViga& r) {
        return CotaSubidaViga(d.rh.viga, r, d.unidades);
      }));
  a.Cota(
      "a long neighbour's sagging and reversed shear within the beams of 2 to 5 spans",
      CotaDeUltimoCalculo<FrmRhVigHorm>([](const DatosVentanaRhViga& d, const ResultadoRhViga& r) {
        return CotaInversionViga(d.rh.viga, d.obra, r, d.unidades, d.rh.gammaG, d.rh.gammaQ);
      }));
}

}  // namespace zv
