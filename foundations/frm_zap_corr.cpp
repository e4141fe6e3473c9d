#include "foundations/frm_zap_corr.h"

#include <cmath>
#include <optional>
#include <string_view>

#include "controls/formas_dibujo.h"
#include "controls/picker_zapatas.h"
#include "controls/pickers.h"
#include "core/autocomprobacion_cuando.h"
#include "core/cifras_sin_redondear.h"
#include "core/datos_generales.h"
#include "core/mensajes.h"
#include "core/numeros.h"
#include "core/unidades.h"
#include "foundations/calc_zap_corr.h"
#include "foundations/colores_cimentacion.h"
#include "foundations/listado_zap_corr.h"
#include "foundations/presion_terreno.h"
#include "foundations/tension_admisible.h"
#include "foundations/ventana_cimentacion.h"
#include "listing/kit_listado.h"

namespace zv::zap_corr {

namespace {

using zapata::DeclaraDatosCimentacion;
using zapata::FijaTensionInicial;
using zapata::LeeMaterialesCimentacion;
using zapata::MaterialesCimentacion;
using zapata::RechazoCimentacion;
using zapata::TipoVentanaCimentacion;

// The load array keeps the name its data files record; LeeCarga and
// CambiaUnidades find it as TxtQ (names match without regard to case).
constexpr const char* kCargas = "TxTq";
constexpr std::int16_t kCajaTension = 2;
constexpr double kMaxCm = 100000;   // what a bar picker can spread its bars over, cm
// The sizes a box admits (cm), from the smallest the check takes: beyond
// the upper limits a wall would be a building and a strip footing a raft.
constexpr double kMaxMuro = 500, kMaxAncho = 2000, kMaxCanto = 500;
// Allowable soil stress (kg/cm2, or N/mm2 in SI works): never zero, no
// soil nor rock above 100.
constexpr double kMinTension = 0.001, kMaxTension = 100;
constexpr double kMaxCarga = 1e6;   // loads, t or kN
using cimentacion::kFondo;
using cimentacion::kGrisHormigon;
constexpr std::uint32_t kFabrica = 0x4080C0;
using cimentacion::kNegro;

// The three sizes and the smallest each may take at Calculate (cm).
struct Tamano {
  const char* caja;
  double minimo;
};
constexpr Tamano kTamanos[3] = {{"TxCotaMuro", 10}, {"TxCotaAncho", 40}, {"TxCotaAlto", 30}};

double Cm(const Formulario& f, std::string_view nombre) {
  return LeeNumero(std::string_view(f.C(nombre).Text())) / 100.0;
}

int TipoElegido(const Formulario& f) {
  return f.Existe("OpTipoMuro", 1) && f.C("OpTipoMuro", 1).Value() != 0 ? 1 : 0;
}

// One section picture: the footing under the wall of type k.
void DibujaSeccion(Formulario& f, int k, Formulario::Caja c) {
  const std::string s = "PtSeccZap(" + std::to_string(k) + ")";
  f.CreaEn("LienzoFormas", "PtSeccZap", k, "Frm1", c).FijaBackColor(kFondo);
  f.CreaRotulo("LbSecc", k, s, "Secci\xC3\xB3n zapata", 120, 60, 2500);
  const std::string forma = k == 0 ? "ShSecc0" : "ShSecc1";
  CreaForma(f, forma, 0, s, 600, 1900, 3600, 900, kNegro, kGrisHormigon);
  CreaForma(f, forma, 1, s, 1950, 400, 900, 1500, kNegro, k == 0 ? kGrisHormigon : kFabrica);
  CreaLinea(f, k == 0 ? "LnSecc0" : "LnSecc1", 0, s, 600, 3050, 4200, 3050, kNegro);
}

}  // namespace

namespace {

// More wall load may ease the soil: beyond the middle third the pressure
// over the bearing width, sigma = V / (B - 2 e) with e = M / V, is V^2 /
// (V B - 2 M), and d sigma / d V = V (V B - 4 M) / (V B - 2 M)^2 < 0 while
// e > B/4. V is the service load with the footing's own weight, as the
// check takes it (in the boxes' units: t/m, or kN/m times LbQSI in SI).
// Whether the soil's pressure falls as the wall's load grows; nothing where
// a box holds no figure.
std::optional<bool> ZapCorrPresionBajaConLaCarga(const Formulario& f) {
  const auto N = CifraDeCaja(f, kCargas, 0), M = CifraDeCaja(f, kCargas, 1);
  const auto B = CifraDeCaja(f, "TxCotaAncho"), h = CifraDeCaja(f, "TxCotaAlto");
  if (!N || !M || !B || !h) return std::nullopt;
  double k = 1;
  if (SistemaUnidades == 0 && f.Existe("LbQSI", 0))
    if (const auto x = LeeNumeroSiCabe(f.C("LbQSI", 0).Caption())) k = *x;
  const double V = *N + k * zap_corr::kPesoHormigonZapCorr * (*B / 100) * (*h / 100);
  // A metre of the strip: the isolated footing's rule with one moment.
  return PresionEquivalenteBajaConLaCarga(V, *B / 100, 1, *M, 0);
}

bool ZapCorrExcentricidadAlivia(const Formulario& f) {
  return ZapCorrPresionBajaConLaCarga(f).value_or(false);
}

// More wall load may ease the bars: the design block carries the wall's
// load alone (the footing's weight bends nothing), its eccentricity M/N.
// The tie (EHE-98 art. 59.4.1.1: R1d (x1 - 0.25 a)/(0.85 d), the half
// block's moment about a/4 off the axis; EHE-08 art. 58.4.1.1: the moment
// at that section) is a strut from the wall's load to the block's
// resultant: more N at the same M steepens it, and the tie falls while the
// block's moment over its stretch falls with N (MomentoTramoBajaConLaCarga),
// which the peak's B/4 does not decide. A flexible footing's box is the
// weaker of the bending at v + k a and the tie: both must fall.
bool ZapCorrBarrasAlivian(const Formulario& f) {
  const auto N = CifraDeCaja(f, kCargas, 0), M = CifraDeCaja(f, kCargas, 1);
  const auto a = CifraDeCaja(f, "TxCotaMuro"), B = CifraDeCaja(f, "TxCotaAncho"),
             h = CifraDeCaja(f, "TxCotaAlto");
  if (!N || !M || !a || !B || !h) return false;
  // e = M/N is the same figure in t and m or in kN and m.
  const double ancho = *B / 100, muro = *a / 100, eje = ancho / 2 - muro / 4;
  const auto baja = [&](double c, double m) {
    return MomentoTramoBajaConLaCarga(*N, ancho, *M, c, m);
  };
  const bool tirante = EHE == 1998 ? baja(ancho / 2, eje) : baja(eje, eje);
  if (*h / 100 >= (ancho - muro) / 4) return tirante;
  const double s = (ancho - muro) / 2 + (TipoElegido(f) == 1 ? 0.25 : 0.15) * muro;
  return tirante && baja(s, s);
}

// A thinner footing weighs less on the soil, which eases it only while the
// pressure rises with the load (within e = B/4); beyond, the lighter load
// narrows the bearing width faster and the pressure rises.
bool ZapCorrPesoAlivia(const Formulario& f) {
  return !ZapCorrPresionBajaConLaCarga(f).value_or(true);
}

}  // namespace

FrmZapCorr::FrmZapCorr() : VentanaCalculo("frmZapCorr", "ZACR") {}

void FrmZapCorr::DeclaraControles(Formulario& f) {
  f.FijaCaption("Zapatas Corridas");
  f.FijaTamano(12600, 7800);
  DeclaraTiraComandos(f);

  // Materials, the list, the results.
  f.CreaEn("UCframe", "UCframe1", -1, "", {120, 540, 2940, 2100}).FijaCaption("Datos iniciales");
  DeclaraDatosCimentacion(f, "UCframe1", 300, TipoVentanaCimentacion::Zapata);
  f.CreaEn("UCframe", "UCframeRecDat", -1, "", {120, 2760, 2940, 2760})
      .FijaCaption("Recuperar datos");
  f.CreaEn("ListBox", "List1", -1, "UCframeRecDat", {90, 270, 2760, 2400})
      .FijaToolTip("Click para ver y doble Click para borrar");
  f.CreaEn("UCframe", "UCframe2", -1, "", {120, 5640, 2940, 1500}).FijaCaption("Resultados");
  f.CreaRotulo("LblRes3", -1, "UCframe2", "Coeficientes seguridad:", 90, 270, 2700);
  f.CreaRotulo("LblRes1", -1, "UCframe2", "Terreno", 90, 630, 1300);
  f.CreaRotulo("LblRes2", -1, "UCframe2", "Zapata", 90, 960, 1300);
  for (int i = 0; i <= 1; ++i)
    EsResultado(f.CreaEn("TextBox", "TxtRes1", i, "UCframe2", {1500, 600 + 330 * i, 1300, 285})
                    .FijaLocked(true));

  // The footing.
  f.CreaEn("Frame", "Frm1", -1, "", {3180, 540, 9300, 6600}).FijaCaption("Zapatas Corridas");
  f.CreaRotulo("Label1", -1, "Frm1", "Descripci\xC3\xB3n:", 120, 300, 1100);
  f.CreaEn("TextBox", "txtTitulo", -1, "Frm1", {1260, 270, 3000, 285})
      .FijaText("Zapata Corrida 01");
  f.CreaEn("CheckBox", "Check1", -1, "Frm1", {4400, 270, 1500, 285})
      .FijaCaption("Idem general")
      .FijaValue(1);

  f.CreaRotulo("LbTipo", -1, "Frm1", "Tipo muro:", 120, 720, 1200);
  const char* tipos[2] = {"Hormig\xC3\xB3n", "F\xC3\xA1" "brica"};
  for (int k = 0; k <= 1; ++k)
    f.CreaEn("OptionButton", "OpTipoMuro", k, "Frm1", {1350 + 1500 * k, 690, 1400, 285})
        .FijaCaption(tipos[k])
        .FijaValue(k == 0 ? 1 : 0);
  DibujaSeccion(f, 0, {120, 1080, 4800, 3300});
  DibujaSeccion(f, 1, {120, 1080, 4800, 3300});
  f("PtSeccZap", 1).FijaVisible(false);

  // The sizes beside the sections, in cm.
  f.CreaRotulo("LbCota", 0, "Frm1", "a =", 5100, 1230, 500);
  f.CreaNumero("TxCotaMuro", -1, "Frm1", {5650, 1200, 700, 285}, "30", 10, kMaxMuro,
               "Espesor del muro");
  f.CreaRotulo("LbCota", 1, "Frm1", "B =", 5100, 1590, 500);
  f.CreaNumero("TxCotaAncho", -1, "Frm1", {5650, 1560, 700, 285}, "150", 40, kMaxAncho,
               "Ancho de la zapata");
  f.CreaRotulo("LbCota", 2, "Frm1", "h =", 5100, 1950, 500);
  f.CreaNumero("TxCotaAlto", -1, "Frm1", {5650, 1920, 700, 285}, "50", 30, kMaxCanto,
               "Canto de la zapata");

  // Loads per metre of wall and the soil stress.
  f.CreaRotulo("LbH", 4, "Frm1", "Cargas por metro ", 6600, 1230, 1700);
  f.CreaRotulo("lbST", 0, "Frm1", "t., m\xC2\xB7t", 8000, 1230, 1200);
  f.CreaRotulo("lbSI", 0, "Frm1", "kN, m\xC2\xB7kN", 8000, 1230, 1200).FijaVisible(false);
  const char* rotulos[2] = {"N=", "M="};
  const char* nombres[2] = {"Carga por metro", "Momento por metro"};
  for (int i = 0; i <= 1; ++i) {
    f.CreaRotulo("LbCarga", i, "Frm1", rotulos[i], 6600, 1590 + 360 * i, 450);
    f.CreaNumero(kCargas, i, "Frm1", {7100, 1560 + 360 * i, 800, 285}, i == 0 ? "40" : "0",
                 -kMaxCarga, kMaxCarga, nombres[i])
        .MarcaAccion();
    f.CreaRotulo("LbQSI", i, "Frm1", "10", 0, 0, 0).FijaVisible(false);
  }
  f.CreaRotulo("lbTens", -1, "Frm1", "Tensi\xC3\xB3n admisible terreno:", 5100, 2700, 2600);
  f.CreaNumero(kCargas, kCajaTension, "Frm1", {7750, 2670, 700, 285}, "2.5", kMinTension,
               kMaxTension,
               "Tensi\xC3\xB3n admisible terreno")
      .FijaEnabled(false);
  f.CreaRotulo("lbST", 1, "Frm1", "Kg/cm2", 8500, 2700, 750);
  f.CreaRotulo("lbSI", 1, "Frm1", "N/mm2", 8500, 2700, 750).FijaVisible(false);
  f.CreaRotulo("LbQSI", kCajaTension, "Frm1", "0.1", 0, 0, 0).FijaVisible(false);

  // The bars.
  f.CreaRotulo("LbArmado", -1, "Frm1", "Armado:", 5100, 3300, 1500);
  f.CreaRotulo("LbArm", 0, "Frm1", "Longitudinal", 5100, 3690, 1300);
  f.CreaRotulo("LbArm", 1, "Frm1", "Transversal", 5100, 4050, 1300);
  f.CreaRotulo("LbPorMetro", -1, "Frm1", "por metro", 7950, 4050, 1000);
  const struct {
    const char* n;
    const char* ancho;
    const char* por_metro;
  } picos[2] = {{"8", "150", "False"}, {"5", "100", "True"}};
  for (int i = 0; i <= 1; ++i) {
    Control& p = f.CreaEn("UCZapatas", "UCArmZap", i, "Frm1", {6450, 3660 + 360 * i, 1450, 270});
    p.FijaProp("AnchoZap", picos[i].ancho);
    p.FijaProp("Por_metro", picos[i].por_metro);
    p.FijaProp("Diametro", "12");
    p.FijaProp("NumBarras", picos[i].n);
  }
  f.CreaRotulo("Label9", -1, "Frm1", "Cotas y separaci\xC3\xB3n de barras  en cm.", 120, 4600,
               4800);

  f.CreaEn("RichTextBox", "RichTextBox1", -1, "", {3180, 540, 9300, 6600}).FijaVisible(false);

  f.On("OpTipoMuro", Evento::Click, [this, &f] { OpTipoMuro_Click(f); });
  f.On("TxCotaAncho", Evento::Change, [this, &f] { TxCotaAncho_Change(f); });
  f.On("Check1", Evento::Click, [&f] { Check1_Click(f, kCajaTension); });
}

void FrmZapCorr::FijaDefectos(Formulario& f) {
  f["CmbRecub"].FijaListIndex(zapata::kRecubrimientoInicial);
  FijaTensionInicial(f, kCajaTension, true);
  TxCotaAncho_Change(f);
  Check1_Click(f, kCajaTension);
}

void FrmZapCorr::TrasCargar(Formulario& f) {
  // The opening's stress keeps its point whatever the locale (the load
  // gave the defaults the locale's separator).
  FijaTensionInicial(f, kCajaTension, true);
  OpTipoMuro_Click(f);
}

void FrmZapCorr::TrasElegir(Formulario& f) {
  Check1_Click(f, kCajaTension);
  OpTipoMuro_Click(f);
}

void FrmZapCorr::OpTipoMuro_Click(Formulario& f) {
  if (!f.Existe("PtSeccZap", 1)) return;
  const int k = TipoElegido(f);
  for (int i = 0; i <= 1; ++i) f("PtSeccZap", i).FijaVisible(i == k);
}

// A mirror of the width, run while loading too: the picker's spacing
// follows the stored width.
void FrmZapCorr::TxCotaAncho_Change(Formulario& f) {
  if (!f.Existe("TxCotaAncho") || !f.Existe("UCArmZap", 0)) return;
  // A width beyond any footing (refused at Calculate by its box's range)
  // leaves the picker as it is: its spacing could not be counted.
  const double w = LeeNumeroSiCabe(f["TxCotaAncho"].Text()).value_or(0);
  if (std::isfinite(w) && std::fabs(w) <= kMaxCm)
    ActuaPicker<UCZapatas>(f("UCArmZap", 0), [w](UCZapatas& p) { p.FijaAnchoZap(w); });
}

std::optional<FrmZapCorr::Rechazo> FrmZapCorr::ValidaAntesDelRango(Formulario& f) {
  // All three are read before the one message; an empty or non-numeric
  // text reads as 0 and so is below its minimum.
  bool mal = false;
  for (const Tamano& t : kTamanos) {
    const auto v = LeeNumeroSiCabe(f[t.caja].Text());
    if (v && *v < t.minimo) mal = true;
  }
  if (mal) return Rechazo{Msg(1273) + "\r\n" + Msg(8), Msg(9)};
  return std::nullopt;
}

FrmZapCorr::Lectura FrmZapCorr::LeeEntrada(Formulario& f) {
  const auto leido = LeeMaterialesCimentacion(f, TipoVentanaCimentacion::Zapata);
  if (const auto* r = std::get_if<RechazoCimentacion>(&leido)) return Rechazo{Msg(r->msg), Msg(9)};
  const MaterialesCimentacion& m = std::get<MaterialesCimentacion>(leido);

  DatosVentanaZapCorr d;
  d.titulo = f["txtTitulo"].Text();
  const int k = TipoElegido(f);
  d.tipo_muro = f("OpTipoMuro", k).Caption();
  EntradaZapCorr& e = d.entrada;
  e.tipo_muro = static_cast<TipoMuro>(k);
  e.a = Cm(f, "TxCotaMuro");
  e.B = Cm(f, "TxCotaAncho");
  e.h = Cm(f, "TxCotaAlto");
  e.N = LeeCarga(f, 0);
  e.M = LeeCarga(f, 1);
  e.longitudinal = zapata::LeeBarrasPicker(f("UCArmZap", 0));
  e.transversal = zapata::LeeBarrasPicker(f("UCArmZap", 1));
  zapata::FijaDatosObra(e, m, EHE, SistemaUnidades);
  e.coef_may = m.coef_may;
  e.SigAdm = TensionAdmisibleTerreno(f, kCajaTension);
  return d;
}

FrmZapCorr::Calculado FrmZapCorr::CalculaElemento(const DatosVentanaZapCorr& d) {
  ResultadoZapCorr r = Calc_Zap_corrida(d.entrada);
  if (r.calculado) return r;
  if (r.rechazo.msg == kRechazoDimensiones) return Rechazo{Msg(1273) + "\r\n" + Msg(8), Msg(9)};
  return Rechazo{TextoAvisoZapCorr(r.rechazo), Msg(9)};
}

void FrmZapCorr::EscribeResultado(Formulario& f, const DatosVentanaZapCorr&,
                                  const ResultadoZapCorr& r) {
  const auto t = TextosResultadoZapCorr(r);
  for (int i = 0; i <= 1; ++i) f("TxtRes1", i).FijaText(t[i]);
}

std::vector<std::string> FrmZapCorr::Avisos(const ResultadoZapCorr& r) {
  return TextosAvisosZapCorr(r);
}

bool FrmZapCorr::EscribeListado(Formulario&, const std::string& ruta,
                                const DatosVentanaZapCorr& d, const ResultadoZapCorr& r) {
  return listado::GrabaLineas(ruta, ListadoZapCorr(d.entrada, r, d.titulo, d.tipo_muro));
}

void FrmZapCorr::DeclaraAutocomprobacion(Autocomprobacion& a) const {
  a.Coeficientes({"TxtRes1(0)", "TxtRes1(1)"});
  SinRedondearDeUltimoCalculo<FrmZapCorr>(
      a, {"TxtRes1(0)", "TxtRes1(1)"}, [](const auto&, const auto& r) {
        return CifrasSinRedondear{r.coef_terreno, r.coef_zapata};
      });
  a.Accion("TxTq(1)");
  a.Accion("TxTq(0)", Autocomprobacion::Efecto::Ambos,
           "more load at the same moment brings the resultant towards the wall",
           {"TxtRes1(0)", "TxtRes1(1)"})
      .CuandoPara("TxtRes1(0)", "the eccentricity exceeds B/4", ZapCorrExcentricidadAlivia)
      .CuandoPara("TxtRes1(1)",
                  "the design block's moment at the tie's (and a flexible footing's bending) "
                  "section falls with N",
                  ZapCorrBarrasAlivian);
  a.Resistencia("TxCotaAlto", 1, "a thinner footing's own weight falls with it",
                {"TxtRes1(0)"})
      .Cuando("the pressure rises with the load (e within B/4)", ZapCorrPesoAlivia);
  // EHE art. 58.2.1.1: rigid while the overhang v <= 2h, crossed by a
  // thinner footing; the resultant crosses B/6 (the plane law turns a
  // triangle) and B/4 as the moment grows at a fixed load, either way round.
  a.Interruptor("rigid or flexible footing (v <= 2h)", "TxCotaAlto", 100, 20, 16,
                {"TxtRes1(0)"}, "a thinner footing's own weight falls with it")
      .Cuando("the pressure rises with the load (e within B/4)", ZapCorrPesoAlivia);
  a.Interruptor("resultant across B/6 and B/4", "TxTq(1)", 0, 24, 24);
  a.Interruptor("resultant across B/6 and B/4 the other way", "TxTq(1)", 0, -24, 24);
  a.UnidadSI("TxTq(0)", 10);
  a.UnidadSI("TxTq(1)", 10);
  a.UnidadSI("TxTq(2)", 0.1);
  a.EdicionDistinta({"TxtRes1(1)"}, Autocomprobacion::kTirantesEHE);
  a.Cota(
      "reactions balancing the loads",
      CotaDeUltimoCalculo<FrmZapCorr>([](const DatosVentanaZapCorr& d, const ResultadoZapCorr& r) {
        return EquilibrioZapCorr(d.entrada, r);
      }));
  a.Cota(
      "tie not below the plane pressure's statics",
      CotaDeUltimoCalculo<FrmZapCorr>([](const DatosVentanaZapCorr& d, const ResultadoZapCorr& r) {
        return TiranteZapCorr(d.entrada, r);
      }));
}

}  // namespace zv::zap_corr
