/*
 * Declares and reads the multi-level basement-wall window. DeclaraMarcosMuro places the shared
 * data combos, the recovery listing and a results frame sized to its rows. The other Declara*
 * helpers and CajaCargaMuro add the crown loads, the soil stress with its ticks, and the footing's
 * bar pickers. At Calculate, the Rechazo* functions refuse out-of-range level boxes and level
 * counts above kNivelesMuro. LeeMuroNiveles then gathers an EntradaMuroSotano from the boxes,
 * pickers and combos, reading zero for the boxes that CajaNivelLeida marks as unread.
 * RechazoLucesMuro refuses the input when the spans computed from it are not positive, and
 * EscribeMuroNiveles writes the coefficients and per-picker colours back.
 */
#include "foundations/ventana_muro_niveles.h"

#include <cmath>
#include <string_view>
#include <utility>

#include "controls/pickers.h"
#include "core/app_error.h"
#include "core/autocomprobacion.h"
#include "core/datos_generales.h"
#include "core/materiales.h"
#include "core/mensajes.h"
#include "core/numeros.h"
#include "core/unidades.h"
#include "core/ventana_hormigon.h"
#include "foundations/calc_muro_sotano.h"
#include "foundations/niveles_muro.h"
#include "foundations/tension_admisible.h"
#include "foundations/ventana_cimentacion.h"

namespace zv::niveles_muro {

namespace {
// "Idem gral." on a work with more basements than the window's levels.
constexpr int kMsgMasDeCuatro = 1506;

// Parses the box's text with LeeNumero; index -1 addresses a single control.
double Numero(const Formulario& f, std::string_view nombre, int i = -1) {
  return LeeNumero(std::string_view(f.C(nombre, i).Text()));
}
// Turns a footing picker's count and diameter into the per-metre bars type that the wall
// calculation takes.
muro_sotano::BarrasMetro Barras(const Control& p) {
  const zapata::Barras b = zapata::LeeBarrasPicker(p);
  return {b.n, b.diam};
}
}  // namespace

void DeclaraMarcosMuro(Formulario& f, const std::vector<FilaResultado>& filas,
                       const std::function<void(Control&)>& es_resultado,
                       const std::string& contenedor, int arriba, int indice_control) {
  const std::string& c = contenedor;
  // The frames are placed relative to `arriba`: data at 540 - arriba, recovery at 2760 - arriba
  // and results at 5380 - arriba.
  f.CreaEn("UCframe", "UCframe1", -1, c, {120, 540 - arriba, 2940, 2100})
      .FijaCaption("Datos iniciales");
  zapata::DeclaraDatosCimentacion(f, "UCframe1", 300, zapata::TipoVentanaCimentacion::Zapata,
                                  indice_control);
  f["CmbRecub"].FijaTag("nolngpack");
  f.CreaEn("UCframe", "UCframeRecDat", -1, c, {120, 2760 - arriba, 2940, 2500})
      .FijaCaption("Recuperar datos");
  f.CreaEn("ListBox", "List1", -1, "UCframeRecDat", {90, 270, 2760, 2140})
      .FijaToolTip("Click para ver y doble Click para borrar");
  // The results frame grows by 330 per row above a base of 700, so three rows give 1690.
  const int alto = 700 + 330 * static_cast<int>(filas.size());
  f.CreaEn("UCframe", "UCframe2", -1, c, {120, 5380 - arriba, 2940, alto})
      .FijaCaption("Resultados");
  f.CreaRotulo("LblRes3", -1, "UCframe2", "Coeficientes seguridad:", 90, 270, 2700);
  int top = 600;
  // Each row's label and box share the index r.caja, starting at 600 and spaced 330 apart. Each
  // box is locked and handed to es_resultado so that the caller can treat it as a result.
  for (const FilaResultado& r : filas) {
    f.CreaRotulo("LblRes1", r.caja, "UCframe2", r.rotulo, 90, top + 30, 1300);
    es_resultado(f.CreaEn("TextBox", "TxtRes1", r.caja, "UCframe2", {1500, top, 1000, kAltoCaja})
                     .FijaLocked(true));
    top += 330;
  }
}

Control& CajaCargaMuro(Formulario& f, int i, const std::string& marco, Formulario::Caja c,
                       const char* defecto, const char* rotulo, const char* st, const char* si,
                       const char* factor) {
  // The numeric box admits values from -1e6 to 1e6. Its unit labels start 60 to the right of it:
  // lbST is shown, lbSI is hidden, and the hidden LbQSI carries `factor` as its caption.
  Control& q = f.CreaNumero("TxtQ", i, marco, c, defecto, -1e6, 1e6, rotulo);
  const int x = c.left + c.width + 60;
  f.CreaRotulo("lbST", i, marco, st, x, c.top + 30, 750);
  f.CreaRotulo("lbSI", i, marco, si, x, c.top + 30, 750).FijaVisible(false);
  f.CreaRotulo("LbQSI", i, marco, factor, 0, 0, 0).FijaVisible(false);
  return q;
}

void DeclaraCargasCoronacion(Formulario& f, int x, int ancho) {
  f.CreaEn("PictureBox", "Picture2", -1, "Frm1", {x, 660, ancho, 1100});
  f.CreaRotulo("Label2", -1, "Picture2", "Cargas por metro en coronaci\xC3\xB3n", 30, 30, 3000);
  f.CreaRotulo("LblCarga", 0, "Picture2", "N=", 60, 390, 330);
  // The axial box N (index 0) opens on 10 and the moment box M (index 1) on 0, both with factor
  // 10.
  CajaCargaMuro(f, 0, "Picture2", {450, 360, 800, kAltoCaja}, "10", "N", "t", "kN", "10")
      .MarcaAccion();
  f.CreaRotulo("LblCarga", 1, "Picture2", "M=", 60, 750, 330);
  CajaCargaMuro(f, 1, "Picture2", {450, 720, 800, kAltoCaja}, "0", "M", "m\xC2\xB7t", "m\xC2\xB7kN",
                "10")
      .MarcaAccion();
}

void DeclaraTensionMuro(Formulario& f, int x, int top, int ancho, int top_check2) {
  f.CreaEn("Frame", "Frame4", -1, "Frm1", {x, top, ancho, 1100})
      .FijaCaption("Terreno de cimentaci\xC3\xB3n");
  f.CreaRotulo("Label9", -1, "Frame4", "Tensi\xC3\xB3n admisible", 90, 330, 1500);
  // The stress box is TxtQ(2) with factor 0.1. It opens disabled, with Check1 ticked.
  CajaCargaMuro(f, 2, "Frame4", {1600, 300, 650, kAltoCaja}, "2.5", "Tensi\xC3\xB3n admisible",
                "Kg/cm2", "N/mm2", "0.1");
  f("TxtQ", 2).FijaEnabled(false);
  f.CreaEn("CheckBox", "Check1", -1, "Frame4", {90, 690, 2500, kAltoCaja})
      .FijaCaption("Idem general")
      .FijaValue(1);
  f.CreaEn("CheckBox", "Check2", -1, "Frm1", {x, top_check2, ancho, kAltoCaja})
      .FijaCaption("Admitir plastificaci\xC3\xB3n de muro")
      .FijaValue(1);
}

void DeclaraPickersZapata(Formulario& f, const std::string& lienzo, int x1, int x0, int y,
                          const char* ancho0) {
  // Picker 1 sits at x1 with width "100". Picker 0 sits at x0 with ancho0, and TxCotaAncho_Change
  // later updates its width. Both pickers are set per metre.
  for (const auto& [i, x] : {std::pair{1, x1}, std::pair{0, x0}}) {
    Control& p = f.CreaEn("UCZapatas", "UCArmZap", i, lienzo, {x, y, 1100, 270});
    p.FijaProp("AnchoZap", i == 0 ? ancho0 : "100");
    p.FijaProp("Por_metro", "True");
  }
}

void TxCotaAncho_Change(Formulario& f) {
  const auto w = LeeNumeroSiCabe(f["TxCotaAncho"].Text());
  // Only a finite width under 1e6 in magnitude is passed on. Unparsable text leaves the picker's
  // last width.
  if (w && std::isfinite(*w) && std::fabs(*w) < 1e6)
    f("UCArmZap", 0).FijaProp("AnchoZap", FormatoLibre(*w));
}

void PinturasCargaMuro(Formulario& f) {
  // Windows without moment box 1 or the moment pictures are left alone.
  if (!f.Existe("TxtQ", 1) || !f.Existe("ImgMtoMenos")) return;
  // What the pictures read while a box is typed: a number too large for a
  // double reads as none.
  const double m = LeeNumeroSiCabe(f("TxtQ", 1).Text()).value_or(0);
  const double n = LeeNumeroSiCabe(f("TxtQ", 0).Text()).value_or(0);
  // Example: N=10 and M=-5 show the axial picture and the negative-moment picture. M=0 hides both
  // moment pictures.
  f["ImgAxil"].FijaVisible(n != 0);
  f["ImgMtoMas"].FijaVisible(m > 0);
  f["ImgMtoMenos"].FijaVisible(m < 0);
}

// B and the sum match within 0.005: 1.80 against 1.804 matches, while 1.80 against 1.81 does not.
bool AnchoCuadra(double B, double suma) { return std::fabs(B - suma) * 100 <= 0.5; }

std::optional<VentanaElemento::Rechazo> RechazoFueraDeLimites(const Control& c, double minimo,
                                                              double maximo) {
  const auto v = LeeNumeroSiCabe(c.Text());
  // Unparsable text is refused just like a value outside the inclusive range. The refusal names
  // the box's caption and both limits.
  if (v && *v >= minimo && *v <= maximo) return std::nullopt;
  return VentanaElemento::Rechazo{Msg(1940) + RotuloCaja(c) + "\r" + Msg(1941) +
                                      FormatoLibreUsuario(minimo) + Msg(1942) +
                                      FormatoLibreUsuario(maximo) + "\r" + Msg(1995),
                                  Msg(9), c.NombreCompleto()};
}

std::optional<VentanaElemento::Rechazo> RechazoNivelesFueraDeLimites(Formulario& f) {
  // Boxes 3k (wall), 3k + 1 (height), 3k + 2 (slab) of level k + 1.
  constexpr double kMaximo[3] = {500, 3000, 500};
  // Box i belongs to level i/3 + 1, and its column i%3 chooses the maximum. For example, box 4 is
  // level 2's height, limited to 10..3000. Boxes not in use are skipped.
  for (int i = 0; i < 3 * kNivelesMuro; ++i)
    if (CotaEnUso(f, i))
      if (auto r = RechazoFueraDeLimites(f("TxCotaMuro", i), 10, kMaximo[i % 3])) return r;
  return std::nullopt;
}

VentanaElemento::Rechazo RechazoMinimosMuro() { return {Msg(1273) + "\r\n" + Msg(8), Msg(9)}; }

std::optional<VentanaElemento::Rechazo> RechazoMasDeCuatro(const Formulario& f) {
  // The refusal applies when the window is asked for more levels than its kNivelesMuro rows.
  if (NivelesPedidos(f) > kNivelesMuro) return VentanaElemento::Rechazo{Msg(kMsgMasDeCuatro), Msg(9)};
  return std::nullopt;
}

// Level boxes go by CotaEnUso, and stress box 2 goes by TensionDeCajaLeida. txtAng and txtSep at
// index i, and TxtQ 4.., map to a level row that counts only while that row is shown: TxtQ(5) is
// row 1, read when two or more levels are shown. Every other box counts as read.
bool CajaNivelLeida(const Formulario& f, const std::string& nombre, int i) {
  if (nombre == "TxCotaMuro") return CotaEnUso(f, i);
  if (nombre == "TxtQ" && i == 2) return TensionDeCajaLeida(f);
  int fila = -1;
  if (nombre == "txtAng" || nombre == "txtSep") fila = i;
  if (nombre == "TxtQ" && i >= 4 && i < 4 + kNivelesMuro) fila = i - 4;
  return fila < 0 || fila < NivelesMostrados(f);
}

EntradaMuroSotano LeeMuroNiveles(Formulario& f) {
  using muro_sotano::BarrasMetro;
  EntradaMuroSotano e;
  e.niveles = NivelesMostrados(f);
  // An unread level box gives 0. A read one is divided by 100, so 250 becomes 2.5.
  const auto cota = [&f](int i) {
    return CajaNivelLeida(f, "TxCotaMuro", i) ? Numero(f, "TxCotaMuro", i) / 100 : 0.0;
  };
  // Level k takes boxes 3k, 3k+1 and 3k+2, in the same column order as the limits above.
  for (int k = 0; k < kNivelesMuro; ++k)
    e.nivel[static_cast<size_t>(k)] = {cota(3 * k), cota(3 * k + 1), cota(3 * k + 2)};
  // The density is divided by 1000, so 1800 becomes 1.8.
  e.densidad = Numero(f, "TxtDensidad") / 1000;
  e.angulo = Numero(f, "TxtAngulo");
  e.N = LeeCarga(f, 0);
  e.M = LeeCarga(f, 1);
  e.sigma_adm = TensionAdmisibleTerreno(f, 2);
  e.forjado_coronacion = f["CheckFM"].Value() == 1;
  e.plastificacion = f["Check2"].Value() == 1;
  e.B = Numero(f, "TxCotaAncho") / 100;
  e.Hz = Numero(f, "TxCotaAlto") / 100;
  // All 16 wall pickers are read. Footing picker 1 gives the main bars and picker 0 the
  // distribution bars.
  for (int i = 0; i < 16; ++i) e.barras[static_cast<size_t>(i)] = Barras(f("UCArmMuro", i));
  e.zapata_principal = Barras(f("UCArmZap", 1));
  e.zapata_reparto = Barras(f("UCArmZap", 0));
  // The footing concrete list has no pile offset, so the plain ResuelveIndice gives the same grade
  // as IndiceHormigonCimentacion would for footings.
  e.Fck = FckHormigon(ResuelveIndice(f["CmbHorm"].ListIndex(), TiHorGral));
  e.Fyk = FykAcero(ResuelveIndice(f["CmbAcero"].ListIndex(), TiAceGral));
  e.control = NivelControlVentana(f, ControlGral);
  // Under reduced control fcd is capped at 1000 t/m2 and fyd reduced.
  const ResistenciasCalculo r = ResistenciasDeCalculo(e.Fck, e.Fyk, e.control);
  e.Fcd = r.fcd;
  e.Fyd = r.fyd;
  e.gamma_c = 1.5f;
  e.ehe = EHE;
  e.recub = zapata::RecubrimientoCimentacion(f);
  return e;
}

std::optional<VentanaElemento::Rechazo> RechazoLucesMuro(const EntradaMuroSotano& e) {
  try {
    const muro_sotano::VectorMuro L = muro_sotano::LucesMuroSotano(e);
    // Only shown levels up to kNivelesMuro are checked. !(L>0) refuses zero, negative and NaN
    // spans alike, and an AppError thrown by the span calculation gives the same refusal.
    for (int k = 0; k < e.niveles && k < kNivelesMuro; ++k)
      if (!(L[static_cast<size_t>(k)] > 0)) return RechazoMinimosMuro();
  } catch (const AppError&) {
    return RechazoMinimosMuro();
  }
  return std::nullopt;
}

void DeclaraResistenciasMuro(Autocomprobacion& a) {
  // The footing's main bars carry its tie alone (the distribution bars
  // only warn): one bar fewer, or one diameter lower, lowers the footing's
  // coefficient and nothing else.
  a.Resistencia("UCArmZap(1).NumBarras");
  a.Resistencia("UCArmZap(1).Diametro");
  // The first level's vertical bars on either face set the base section's
  // capacity. With the base admitted to plastify (Check2) a weaker base
  // caps its moment lower: the spans above take more, and the footing
  // receives less eccentric moment, so the soil and the footing may read
  // safer. Without Check2 the base takes its elastic moment whatever it
  // can carry, and they may not.
  for (const char* caja : {"UCArmMuro(1).NumBarras", "UCArmMuro(3).NumBarras"})
    a.Resistencia(caja, 0, "a weaker plastified base hands the footing less moment",
                  {"TxtRes1(1)", "TxtRes1(2)"})
        .Cuando("the base admitted to plastify (Check2 ticked)",
                [](const Formulario& f) { return f.C("Check2").Value() != 0; });
}

void EscribeMuroNiveles(Formulario& f, const ResultadoMuroSotano& r) {
  // Writes the three coefficient boxes, then colours each of the 16 wall pickers from its own
  // result.
  for (int i = 0; i < 3; ++i) f("TxtRes1", i).FijaText(r.TxtRes1[static_cast<size_t>(i)]);
  for (int i = 0; i < 16; ++i)
    f("UCArmMuro", i).FijaProp("ColorFondo", TextoColor(r.colores[static_cast<size_t>(i)]));
}

}  // namespace zv::niveles_muro
