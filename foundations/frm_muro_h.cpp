#include "foundations/frm_muro_h.h"

#include <cmath>
#include <string_view>

#include "controls/formas_dibujo.h"
#include "controls/pickers.h"
#include "core/app_error.h"
#include "core/cifras_sin_redondear.h"
#include "core/cota_dibujo.h"
#include "core/datos_generales.h"
#include "core/mensajes.h"
#include "core/numeros.h"
#include "core/unidades.h"
#include "foundations/calc_muro_sotano.h"
#include "foundations/listado_muro_sotano.h"
#include "foundations/niveles_muro.h"
#include "foundations/rozamiento_muro.h"
#include "foundations/tension_admisible.h"
#include "foundations/tipos_terreno_muro.h"
#include "foundations/ventana_cimentacion.h"
#include "foundations/ventana_muro_niveles.h"
#include "foundations/zapata_muro.h"
#include "listing/kit_listado.h"

namespace zv::muro_sotano {

namespace {

using niveles_muro::TipoMuroNiveles;
constexpr TipoMuroNiveles kTipo = TipoMuroNiveles::Sotano;
constexpr const char* kLienzo = "PictMuro";
constexpr std::uint32_t kGris = 0x808080;
constexpr std::uint32_t kHormigon = 0xC0C0C0;
constexpr std::uint32_t kFondo = 0xC4D5C8;
constexpr int kAltoCaja = 285;
// The width box's place with a heel; 60 twips right without one.
constexpr int kXAncho = 2350;
constexpr int kDesplazamientoAncho = 60;
// The backfill presets this window offers: the retaining wall's, without
// the item that copies its foundation soil.
constexpr int kRellenosMuroH = muro_cont::kRellenoIdemTerreno;
// A footing width other than the wall's base, heel and toe (the retaining
// wall's text).
constexpr int kMsgAnchoZapata = 1504;
// The wall at rest takes K0 = 1 - sin φ, which has no wall friction: δ is
// never read, so its box stays disabled under "Definir..." too, where a
// typed figure would seem to count and change nothing; the options still
// fill it and the element keeps it.
constexpr bool kLeeDelta = false;

double Numero(const Formulario& f, std::string_view nombre, int i = -1) {
  return LeeNumero(std::string_view(f.C(nombre, i).Text()));
}
double NumeroDibujo(const Formulario& f, std::string_view nombre, int i = -1) {
  return LeeNumeroSiCabe(f.C(nombre, i).Text()).value_or(0);
}

// The backfill as the check takes it, density (kg/m3) and friction angle
// (degrees): a preset row locks its boxes, which show what the row wrote,
// so the row's values stand whatever a damaged file left in them;
// "Definir ..." reads the boxes.
struct RellenoMuroH {
  double densidad, angulo;
};
RellenoMuroH RellenoLeido(const Formulario& f) {
  const int i = f.C("CmbTerr").ListIndex();
  if (i >= 1 && i < kRellenosMuroH) {
    const muro_cont::TipoRelleno& r = muro_cont::TiposRelleno()[static_cast<size_t>(i)];
    return {static_cast<double>(r.densidad), static_cast<double>(r.angulo)};
  }
  return {Numero(f, "TxtDensidad"), Numero(f, "TxtAngulo")};
}

}  // namespace

FrmMuroH::FrmMuroH() : VentanaCalculo("frmMuroH", "MUSO") { RegistraPickers(); }

void FrmMuroH::DeclaraControles(Formulario& f) {
  f.FijaCaption("Muro Hormig\xC3\xB3n");
  f.FijaTamano(11920, 8250);
  DeclaraTiraComandos(f);
  DeclaraDatos(f);
  f.CreaEn("Frame", "Frm1", -1, "", {3180, 540, 8620, 7600}).FijaCaption("Muro de Hormig\xC3\xB3n");
  f.CreaRotulo("Label1", -1, "Frm1", "Descripci\xC3\xB3n:", 120, 300, 1100);
  f.CreaEn("TextBox", "txtTitulo", -1, "Frm1", {1260, 270, 4000, kAltoCaja})
      .FijaText("Muro S\xC3\xB3tano 01");
  DeclaraDibujo(f);
  DeclaraTerreno(f);
  f.CreaEn("RichTextBox", "RichTextBox1", -1, "", {3180, 540, 8620, 7600}).FijaVisible(false);

  f.On("CmbSot", Evento::Click, [&f] { niveles_muro::CmbSot_Click(f, kTipo); });
  f.On("CheckFM", Evento::Click, [&f] { niveles_muro::CheckFM_Click(f, kTipo); });
  f.On("CmbTerr", Evento::Click, [this, &f] { CmbTerr_Click(f); });
  f.On("OptDelta", Evento::Click,
       [&f](Control& c) { OptDelta_Click(f, c.Index(), kLeeDelta); });
  f.On("TxtAngulo", Evento::Change, [&f] { TxtAngulo_Change(f); });
  f.On("Check1", Evento::Click, [&f] { Check1_Click(f, 2); });
  f.On("TxtQ", Evento::Change, [&f] { niveles_muro::PinturasCargaMuro(f); });
  f.On("TxCotaMuro", Evento::Change, [this, &f](Control& c) {
    if (c.Index() == 0) AnchoZapata(f);
  });
  f.On("TxVuelo", Evento::Change, [this, &f] { TxVuelo_Change(f); });
  f.On("TxCotaAncho", Evento::Change, [&f] { niveles_muro::TxCotaAncho_Change(f); });
}

void FrmMuroH::DeclaraDatos(Formulario& f) {
  niveles_muro::DeclaraMarcosMuro(
      f, {{"Muro", 0}, {"Terreno", 1}, {"Zapata", 2}},
      [this](Control& c) { EsResultado(c); });
}

void FrmMuroH::DeclaraDibujo(Formulario& f) {
  const char* L = kLienzo;
  f.CreaEn("LienzoFormas", L, -1, "Frm1", {120, 660, 5200, 6800}).FijaBackColor(kFondo);
  niveles_muro::DeclaraNivelesMuro(f, L, kTipo);
  // The footing, with its heel under the backfill or without it.
  CreaForma(f, "ImageZ", -1, L, 1600, 5300, 2100, 450, kGris, kHormigon);
  CreaForma(f, "ImageZd", -1, L, 2500, 5300, 1200, 450, kGris, kHormigon).FijaVisible(false);
  const auto Cota = [&f, L](const char* n, int i, int x, int y, const char* defecto,
                            const char* rotulo, double maximo) -> Control& {
    return f.CreaNumero(n, i, L, {x, y, 600, kAltoCaja}, defecto, -1e5, maximo, rotulo);
  };
  // Overhangs up to 10 m, a footing 30 m wide and 5 m deep: beyond any
  // basement wall's footing (cm; the minimums are the window's refusals).
  // Each box under or beside the dimension line of what it measures: the
  // heel (1600..2500) and the toe (2800..3700) under the footing, its
  // depth at its right, its width above the width's box.
  Cota("TxVuelo", 0, 1750, 5800, "60", "Tal\xC3\xB3n", niveles_muro::kVueloMuroMax);
  DibujaCota(f, L, f("TxVuelo", 0), 1600, 5790, 2500, 5790);
  f.CreaRotulo("LblAst", 0, L, "*", 1620, 5830, 120);
  Cota("TxVuelo", 1, 2950, 5800, "60", "Puntera", niveles_muro::kVueloMuroMax);
  DibujaCota(f, L, f("TxVuelo", 1), 2800, 5790, 3700, 5790);
  Cota("TxCotaAlto", -1, 3800, 5380, "50", "Canto de la zapata", niveles_muro::kCantoMuroMax);
  DibujaCota(f, L, f["TxCotaAlto"], 3760, 5300, 3760, 5750);
  Cota("TxCotaAncho", -1, kXAncho, 6150, "150", "Ancho de la zapata", niveles_muro::kAnchoMuroMax)
      .FijaLocked(true);
  DibujaCota(f, L, f["TxCotaAncho"], 1600, 6120, 3700, 6120);
  niveles_muro::DeclaraPickersZapata(f, L, 200, 3200, 6150, "150");
  f.CreaRotulo("LblNota", -1, L, "*  Esta cota puede tomar valor cero", 200, 6500, 3000);
  f.CreaRotulo("LblCotas", -1, "Frm1", "Cotas y separaci\xC3\xB3n en cm.", 5440, 7100, 3000);
  f.CreaRotulo("LblArmados", -1, L, "Armados por metro", 3300, 6500, 1850);
}

void FrmMuroH::DeclaraTerreno(Formulario& f) {
  const int x = 5440, ancho = 3060;
  niveles_muro::DeclaraCargasCoronacion(f, x, ancho);

  std::vector<std::string> rellenos;
  for (int i = 0; i < kRellenosMuroH; ++i)
    rellenos.push_back(i == 0 ? "Definir ..." : muro_cont::TiposRelleno()[static_cast<size_t>(i)].nombre);
  f.CreaEn("Frame", "FrmTerr", -1, "Frm1", {x, 1850, ancho, 1450}).FijaCaption("Relleno");
  f.CreaEn("ComboBox", "CmbTerr", -1, "FrmTerr", {90, 270, 2880, 300}).FijaLista(rellenos);
  f.CreaRotulo("Label3", -1, "FrmTerr", "Densidad Kg/m3", 90, 690, 1900);
  f.CreaNumero("TxtDensidad", -1, "FrmTerr", {2050, 660, 850, kAltoCaja}, "1500", -1e6,
               niveles_muro::kDensidadMuroMax,
               "Densidad del relleno");
  f.CreaRotulo("Label4", -1, "FrmTerr", "Angulo rozamiento (\xC2\xBA)", 90, 1040, 1900);
  f.CreaNumero("TxtAngulo", -1, "FrmTerr", {2050, 1010, 850, kAltoCaja}, "30", -360, 90,
               "Angulo de rozamiento del relleno");

  f.CreaEn("Frame", "Frame3", -1, "Frm1", {x, 3380, ancho, 1400})
      .FijaCaption("Rozamiento muro-terreno (\xC2\xBA)");
  const char* opciones[3] = {"Alto", "Bajo", "Definir..."};
  for (int i = 0; i < 3; ++i)
    f.CreaEn("OptionButton", "OptDelta", i, "Frame3", {90, 270 + 330 * i, 1500, kAltoCaja})
        .FijaCaption(opciones[i]);
  f.CreaNumero("Text1", -1, "Frame3", {1900, 930, 850, kAltoCaja}, "30", -360, 360,
               "Rozamiento muro-terreno")
      .FijaEnabled(false);
  f("OptDelta", 0).FijaValue(1);

  niveles_muro::DeclaraTensionMuro(f, x, 4860, ancho, 6100);
}

void FrmMuroH::FijaDefectos(Formulario& f) {
  f["CmbRecub"].FijaListIndex(zapata::kRecubrimientoInicial);
  zapata::FijaTensionInicial(f, 2, true);
  OptDelta_Click(f, OpcionDelta(f), kLeeDelta);
  niveles_muro::PinturasCargaMuro(f);
}

void FrmMuroH::TrasElegir(Formulario& f) { RedibujaTodo(f); }

void FrmMuroH::RedibujaTodo(Formulario& f) {
  niveles_muro::DisponeNiveles(f, kTipo);
  Check1_Click(f, 2);
  {
    // Enabled states only: the stored values stand.
    MarcaCargando cargando;
    CmbTerr_Click(f);
    OptDelta_Click(f, OpcionDelta(f), kLeeDelta);
    TxVuelo_Change(f);
  }
  niveles_muro::PinturasCargaMuro(f);
}

void FrmMuroH::CmbTerr_Click(Formulario& f) {
  const int i = f["CmbTerr"].ListIndex();
  for (const char* n : {"TxtDensidad", "TxtAngulo"}) f[n].FijaEnabled(i == 0);
  if (Cargando || i <= 0 || i >= kRellenosMuroH) return;
  if (const auto t = muro_cont::TextosRelleno(i)) {
    f["TxtDensidad"].FijaText(t->densidad);
    f["TxtAngulo"].FijaText(t->angulo);
  }
}

void FrmMuroH::AnchoZapata(Formulario& f) {
  if (Cargando || !f.Existe("TxCotaAncho") || !f.Existe("TxVuelo", 1)) return;
  const double b = NumeroDibujo(f, "TxCotaMuro", 0) + NumeroDibujo(f, "TxVuelo", 0) +
                   NumeroDibujo(f, "TxVuelo", 1);
  if (std::isfinite(b) && std::fabs(b) < 1e12) f["TxCotaAncho"].FijaText(FormatoEntero(b));
}

void FrmMuroH::TxVuelo_Change(Formulario& f) {
  AnchoZapata(f);
  if (!f.Existe("TxVuelo", 0) || !f.Existe("ImageZd") || !f.Existe("TxCotaAncho")) return;
  const bool talon = NumeroDibujo(f, "TxVuelo", 0) != 0;
  Control& z = f["ImageZ"];
  Control& ancho = f["TxCotaAncho"];
  // The width box moves once with the picture it labels.
  if (!talon && z.Visible()) {
    z.FijaVisible(false);
    f["ImageZd"].FijaVisible(true);
    ancho.FijaGeometria(ancho.Left() + kDesplazamientoAncho, ancho.Top(), ancho.Width(), ancho.Height());
  } else if (talon && !z.Visible()) {
    z.FijaVisible(true);
    f["ImageZd"].FijaVisible(false);
    ancho.FijaGeometria(ancho.Left() - kDesplazamientoAncho, ancho.Top(), ancho.Width(), ancho.Height());
  }
  // The width's line spans the footing drawn: from the heel's end, or from
  // the wall's back face when there is no heel.
  DibujaCota(f, kLienzo, ancho, talon ? 1600 : 2500, 6120, 3700, 6120);
}

bool FrmMuroH::CajaNoLeida(const Control& c) const {
  return c.Name() == "Text1" || !niveles_muro::CajaNivelLeida(*this, c.Name(), c.Index());
}

std::optional<FrmMuroH::Rechazo> FrmMuroH::ValidaAntesDelRango(Formulario& f) {
  if (auto r = niveles_muro::RechazoMasDeCuatro(f)) return r;
  bool mal = false;
  const auto Menor = [&](std::string_view n, int i, double limite) {
    if (Numero(f, n, i) < limite) mal = true;
  };
  for (int i = 0; i < 3 * niveles_muro::kNivelesMuro; ++i)
    if (niveles_muro::CotaEnUso(f, i)) Menor("TxCotaMuro", i, 10);
  Menor("TxVuelo", 1, 10);
  Menor("TxCotaAncho", -1, 20);
  Menor("TxCotaAlto", -1, 30);
  Menor("TxVuelo", 0, 0);
  const RellenoMuroH relleno = RellenoLeido(f);
  if (relleno.angulo < 0 || relleno.densidad < 30) mal = true;
  // K0 = 1 - sin φ holds below 90°.
  if (relleno.angulo >= 90) mal = true;
  if (mal) return niveles_muro::RechazoMinimosMuro();
  return niveles_muro::RechazoNivelesFueraDeLimites(f);
}

bool FrmMuroH::ConfirmaSobrescritura(const std::string& titulo) {
  // Emptied before the question: "No" leaves them empty.
  for (int i = 0; i <= 2; ++i) C("TxtRes1", i).FijaText("");
  return VentanaCalculo::ConfirmaSobrescritura(titulo);
}

FrmMuroH::Lectura FrmMuroH::LeeEntrada(Formulario& f) {
  // The calculation models downward loads only.
  if (auto r = RechazoCargaNegativa(f, {0, 3})) return *r;
  DatosVentanaMuroH d;
  d.titulo = f["txtTitulo"].Text();
  d.unidades = SistemaUnidades;
  EntradaMuroSotano& e = d.entrada;
  e = niveles_muro::LeeMuroNiveles(f);
  const RellenoMuroH relleno = RellenoLeido(f);
  e.densidad = relleno.densidad / 1000;
  e.angulo = relleno.angulo;
  e.q = LeeCarga(f, 3);
  e.talon = Numero(f, "TxVuelo", 0) / 100;
  e.puntera = Numero(f, "TxVuelo", 1) / 100;
  if (auto r = niveles_muro::RechazoLucesMuro(e)) return *r;
  // The footing the calculation describes is the wall's base with its heel
  // and toe; the handlers keep the width so (0.5 cm is its rounding), a
  // stored width that is not is refused.
  if (!niveles_muro::AnchoCuadra(e.B, e.nivel[0].E + e.talon + e.puntera))
    return Rechazo{Msg(kMsgAnchoZapata), Msg(9)};
  return d;
}

FrmMuroH::Calculado FrmMuroH::CalculaElemento(const DatosVentanaMuroH& d) {
  try {
    ResultadoMuroSotano r = Calc_MuroSotano(d.entrada);
    if (r.singular) return Rechazo{Msg(779), Msg(9)};
    return r;
  } catch (const AppError& ex) {
    return Rechazo{ex.description(), Msg(9)};
  }
}

void FrmMuroH::EscribeResultado(Formulario& f, const DatosVentanaMuroH&,
                                const ResultadoMuroSotano& r) {
  niveles_muro::EscribeMuroNiveles(f, r);
}

std::vector<std::string> FrmMuroH::Avisos(const ResultadoMuroSotano& r) { return r.avisos; }

bool FrmMuroH::EscribeListado(Formulario&, const std::string& ruta, const DatosVentanaMuroH& d,
                              const ResultadoMuroSotano& r) {
  return listado::GrabaLineas(ruta, Listado_MuroSotano(d.entrada, r, d.titulo, d.unidades));
}

void FrmMuroH::DeclaraAutocomprobacion(Autocomprobacion& a) const {
  a.Coeficientes({"TxtRes1(0)", "TxtRes1(1)", "TxtRes1(2)"});
  SinRedondearDeUltimoCalculo<FrmMuroH>(
      a, {"TxtRes1(0)", "TxtRes1(1)", "TxtRes1(2)"}, [](const auto&, const auto& r) {
        return CifrasSinRedondear{r.coef_muro, r.coef_terreno, r.coef_zapata};
      });
  // The surcharge on the heel nets the heel side's upward pressure, a
  // relief the check counts at 0: more of it never eases anything.
  a.Accion("TxtQ(3)");
  // The crest load comes down the wall's axis, off the footing's centre:
  // it only moves the soil's resultant further out, and the wall's bending
  // takes no credit from it. The crest moment, of either sign, loads the
  // wall's spans alone (the footing holds the base), and each section is
  // also checked without it.
  a.Accion("TxtQ(0)");
  a.Accion("TxtQ(1)").Tipico(2);
  // The footing's width follows the stem's base, the heel and the toe.
  a.Suma("TxCotaAncho", {"TxCotaMuro(0)", "TxVuelo(0)", "TxVuelo(1)"});
  // With the wall plastifying at its base (Check2) the base moment the
  // soil takes is capped at the wall's ultimate moment, which EHE-98's
  // 0.85 fcd block (and its reduced control's strengths) makes smaller.
  a.EdicionDistinta({"TxtRes1(0)", "TxtRes1(1)"}, Autocomprobacion::kFcdEHE)
      .NoMayorEn98({"TxtRes1(0)", "TxtRes1(1)"});
  a.EdicionDistinta({"TxtRes1(2)"}, Autocomprobacion::kTirantesEHE);
  // The footing turns flexible below half its longer overhang, and its
  // shear is checked from there; a thinner footing also weighs less on the
  // soil. Its weight stands at its centre, so the wall's base moment never
  // sees it.
  a.Interruptor("rigid or flexible footing", "TxCotaAlto", 150, 20, 52, {"TxtRes1(1)"},
                "the footing's own weight falls with its depth");
  niveles_muro::DeclaraResistenciasMuro(a);
  a.Cota("footing rigid only while v <= 2h",
         CotaDeUltimoCalculo<FrmMuroH>([](const DatosVentanaMuroH& d, const ResultadoMuroSotano& r) {
           const EntradaMuroSotano& e = d.entrada;
           return CotaRigidezZapataMuro(e.B, e.nivel[0].E, e.talon, e.Hz, r.tipo);
         }));
  a.Cota("soil within the statics about the toe",
         CotaDeUltimoCalculo<FrmMuroH>([](const DatosVentanaMuroH& d, const ResultadoMuroSotano& r) {
           return CotaTerrenoZapataMuro(d.entrada, 0.0, r);
         }));
  a.Cota("flexible footing within its toe's shear",
         CotaDeUltimoCalculo<FrmMuroH>([](const DatosVentanaMuroH& d, const ResultadoMuroSotano& r) {
           return CotaCortanteZapataMuro(d.entrada, d.entrada.talon, r);
         }));
}

}  // namespace zv::muro_sotano
