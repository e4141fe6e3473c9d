#include "steel/frm_forj_acer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "controls/catalogo_perfiles.h"
#include "controls/pickers.h"
#include "core/autocomprobacion_cuando.h"
#include "core/datos_generales.h"
#include "core/globales.h"
#include "core/mensajes.h"
#include "core/numeros.h"
#include "core/unidades.h"
#include "core/ventana_hormigon.h"
#include "listing/kit_listado.h"
#include "steel/calc_forj_acer.h"
#include "steel/frm_vig_met.h"
#include "steel/listado_forjado_acer.h"
#include "steel/textos_viga_met.h"
#include "steel/ventana_acero.h"

namespace zv {

namespace {

// The number a box or a picker property holds (LeeNumero: no number is 0).
double ForjAcerNumero(const std::string& t) { return LeeNumero(std::string_view(t)); }
double ForjAcerCaja(const Formulario& f, const char* nombre, int i = -1) {
  return ForjAcerNumero(f.C(nombre, i).Text());
}
bool ForjAcerLee(const Formulario& f, const Control& c);

// An end as the joist takes it: the box's state where the span situation
// shows it; continuity where the situation holds that end continuous and
// hides its box, whatever a file or an earlier option left there.
int ForjAcerExtremo(const Formulario& f, bool izquierdo) {
  const Control& c = f.C(izquierdo ? "ChVigIzq" : "ChVigDer");
  return ForjAcerLee(f, c) ? c.Value() : acero::kForjAcerContinuidad;
}

// Whether the joist's check reads c under the current options: the one
// rule of the refusals, the framework's checks (FrmForjAcer::CajaNoLeida)
// and LeeEntrada. The options may hide the sizes of the other kind of
// joist, the adjacent spans, the end boxes and what stands on a
// cantilever; a cantilever's length and tip load are read only at an end
// that is one, since the sketch shows them by its end box alone.
bool ForjAcerLee(const Formulario& f, const Control& c) {
  const std::string& n = c.Name();
  const bool opcional = n == "txtForj" || n == "TxCota" || n == "TxTrAd" || n == "TxtQ" ||
                        n == "ChVigIzq" || n == "ChVigDer";
  if (!opcional) return true;
  if (!EsEntradaDelCalculo(f, c)) return false;
  const bool vuelo_izq = (n == "TxCota" && c.Index() == 2) || (n == "TxtQ" && c.Index() == 3);
  const bool vuelo_der = (n == "TxCota" && c.Index() == 3) || (n == "TxtQ" && c.Index() == 4);
  if (vuelo_izq || vuelo_der) return ForjAcerExtremo(f, vuelo_izq) == acero::kForjAcerVoladizo;
  return true;
}

// A box the options leave out reads as nothing, whatever a file or an
// earlier option left in it.
double ForjAcerLeida(const Formulario& f, const char* nombre, int i) {
  const Control& c = f.C(nombre, i);
  return ForjAcerLee(f, c) ? ForjAcerNumero(c.Text()) : 0.0;
}

// The slope box shows for purlins only; a floor joist lies flat, whatever
// a damaged file left in the hidden box.
bool ForjAcerCorreas(const Formulario& f) { return f.C("ChInclinado").Value() == 1; }
double ForjAcerPendiente(const Formulario& f) {
  return ForjAcerCorreas(f) ? ForjAcerCaja(f, "txtForj", 4) : 0.0;
}

}  // namespace

FrmForjAcer::FrmForjAcer() : VentanaCalculo("frmForjAcer", "FORA") {}

int FrmForjAcer::OpcionTramo() {
  for (int i = 0; i <= 5; ++i)
    if ((*this)("OpTramo", i).Value() != 0) return i;
  return -1;
}

int FrmForjAcer::OpcionFlexLat() {
  for (int i = 0; i <= 2; ++i)
    if ((*this)("OpFlexLat", i).Value() != 0) return i;
  return -1;
}

void FrmForjAcer::DeclaraControles(Formulario& f) {
  RegistraPickers();
  f.FijaCaption("Forjados y correas de cubierta de perfiles metálicos");
  f.FijaTamano(12480, 10860);
  DeclaraTiraComandos(f);

  // Initial data, in the order opening sets the combos: partitions, floor,
  // grade, use category (the floor proposes the first and the last).
  f.CreaEn("UCframe", "UCframe1", -1, "", {120, 540, 2940, 2400}).FijaCaption("Datos iniciales");
  const auto fila = [&f](const char* rotulo, const char* nombre, const char* texto, int y,
                         int ancho = 1500) -> Control& {
    f.CreaRotulo(rotulo, -1, "UCframe1", texto, 90, y + 30, 1200);
    return f.CreaEn("ComboBox", nombre, -1, "UCframe1", {1320, y, ancho, 300});
  };
  fila("LblPart", "cmbPart", "Partición", 300).FijaLista({"Tabiques", "Tab. frágil", "Ninguna"});
  fila("LblPlanta", "CmbPlanta", "Planta", 720).FijaTag("nolngpack");
  fila("LblAcero", "CmbAcero", "Acero", 1140).FijaLista(acero::ItemsAcero());
  // The categories' texts come from the language pack.
  fila("LblCaso", "CmbCaso", "Categoría", 1560)
      .FijaLista({"A", "B", "C", "D", "E", "F", "G"});
  f.CreaEn("UCButton", "cmdCatUso", -1, "UCframe1", {1320, 1950, 1500, 330})
      .FijaCaption("Cat. Uso");

  // The section.
  f.CreaEn("UCframe", "UCframePerfil", -1, "", {120, 3000, 2940, 2520})
      .FijaCaption("Sección de la viga:");
  f.CreaEn("ComboBox", "cmbClase", -1, "UCframePerfil", {90, 1770, 1500, 300})
      .FijaLista({"Clase 1", "Clase 2", "Clase 3", "Clase 4"});
  f.CreaEn("UCButton", "cmdClase", -1, "UCframePerfil", {90, 2130, 2760, 330})
      .FijaCaption("Información clases");
  Control& perfil = f.CreaEn("UCPerfil", "UCPerfil1", -1, "UCframePerfil", {90, 270, 2760, 1440});
  LeeBolsaPicker(perfil, {{"Num", "1"}, {"Perfil", "IPE"}, {"Tam", "80"}, {"Espesor", "1"}});

  // Results.
  f.CreaEn("UCframe", "UCframe2", -1, "", {120, 5580, 2940, 2040}).FijaCaption("Resultados");
  f.CreaRotulo("LblCoef", -1, "UCframe2", "Coeficientes seguridad:", 90, 270, 2700);
  const char* res[4] = {"Flector", "Corte", "Flecha act.", "Cumple"};
  for (int i = 1; i <= 4; ++i) {
    const int top = 240 + 360 * i;
    f.CreaRotulo("LblRes" + std::to_string(i), -1, "UCframe2", res[i - 1], 90, top + 30, 1300);
    EsResultado(f.CreaEn("TextBox", "TxtRes" + std::to_string(i), -1, "UCframe2",
                         {1500, top, 1300, 285})
                    .FijaLocked(true));
  }

  // Saved joists.
  f.CreaEn("UCframe", "UCframeRecDat", -1, "", {120, 7680, 2940, 2520})
      .FijaCaption("Recuperar datos");
  f.CreaEn("ListBox", "List1", -1, "UCframeRecDat", {90, 270, 2760, 2150})
      .FijaToolTip("Click para ver y doble Click para borrar");

  // The joist.
  const Formulario::Caja marco{3180, 540, 9180, 9900};
  f.CreaEn("Frame", "Frm1", -1, "", marco).FijaCaption("Forjado o correas de perfiles metálicos");
  f.CreaRotulo("LblTitulo", -1, "Frm1", "Descripción:", 120, 270, 1100);
  f.CreaEn("TextBox", "txtTitulo", -1, "Frm1", {1260, 270, 4200, 285})
      .FijaText("Forjado Metálico 01");
  f.CreaEn("CheckBox", "ChInclinado", -1, "Frm1", {5640, 270, 1800, 285}).FijaCaption("Correas");
  DeclaraForjado(f);
  esquema_.Declara(f, "Frm1", {120, 3960, 8880, 3600});
  f.CreaEn("RichTextBox", "RichTextBox1", -1, "", marco).FijaVisible(false);

  f.On("CmbPlanta", Evento::Click, [this, &f] { CmbPlanta_Click(f); });
  f.On("txtForj", Evento::Change, [this, &f] { CmbPlanta_Click(f); });
  f.On("ChInclinado", Evento::Click, [this, &f] { ChInclinado_Click(f); });
  f.On("OpTramo", Evento::Click, [this, &f](Control& c) { OpTramo_Click(f, c.Index()); });
  auto perfil_cambia = [&f] { acero::MuestraClasePerfil(f, TiAcPGral); };
  f.On("UCPerfil1", Evento::Cambio, perfil_cambia);
  acero::DeclaraManejadoresAcero(f, perfil_cambia, acero::CategoriasUso::Fijas);
}

// The floor sketch with the spacing and two sketch dimensions, or the
// purlin sketch with the slope; lateral bending; the span situation.
void FrmForjAcer::DeclaraForjado(Formulario& f) {
  f.CreaRotulo("LbTablero", -1, "Frm1", "ESQUEMA FORJADO", 120, 660, 4300);
  f.CreaEn("PictureBox", "PtTablero", -1, "Frm1", {120, 900, 4300, 2340});
  f.CreaEn("PictureBox", "PtForH", -1, "PtTablero", {60, 60, 1980, 2220});
  f.CreaRotulo("LbForH", 0, "PtForH", "Dimensiones en cm.", 60, 1860, 1860);
  f.CreaEn("PictureBox", "PtForI", -1, "PtTablero", {60, 60, 1980, 2220}).FijaVisible(false);
  f.CreaRotulo("LbForI", 0, "PtForI", "Dimensiones en cm.", 60, 1860, 1860);
  struct Caja {
    const char *rotulo, *defecto, *nombre;
    double maximo;
  };
  // Sizes in cm, the slope in degrees; a zero spacing or a vertical slope
  // is refused by its own message before the range.
  const Caja cajas[4] = {{"Separación", "40", "Separación entre viguetas", 1000},
                         {"Canto", "18", "Canto del forjado", 300},
                         {"Capa", "2.5", "Espesor de la capa", 50},
                         {"ángulo º :", "0", "Pendiente", 90}};
  for (int i = 1; i <= 4; ++i) {
    const int top = 120 + 420 * (i - 1);
    f.CreaRotulo("LbForj", i, "PtTablero", cajas[i - 1].rotulo, 2160, top + 30, 1020);
    f.CreaNumero("txtForj", i, "PtTablero", {3240, top, 900, 285}, cajas[i - 1].defecto, 0,
                 cajas[i - 1].maximo, cajas[i - 1].nombre);
  }

  DeclaraSituacionVigueta(f, "Frm1",
                          {.tramo_doble = false,
                           .flexion = {"Flex.esviada", "Flex.esviada con tirantes",
                                       "Flex. Lateral impedida"},
                           .cota_adyacente = "4.8"});
}

void FrmForjAcer::CmbPlanta_Click(Formulario& f) {
  // A loading joist keeps its saved partitions, category and loads.
  if (Cargando) return;
  const int k = f["CmbPlanta"].ListIndex();
  if (k < 0 || k > Nplan + Nsot) return;
  const CargasPlanta c = CargasDePlanta(k);
  // A letter outside A..G (an old work's "H", an empty one) chooses none.
  f["CmbCaso"].FijaListIndex(IndiceCategoriaUso(c.CUsoPlanta));
  f["cmbPart"].FijaListIndex(k > Nplan ? 2 : 0);
  EscribeCargasVigueta(f, c);
  if (k == 0) f["cmbPart"].FijaListIndex(2);
}

void FrmForjAcer::ChInclinado_Click(Formulario& f) {
  const int v = f["ChInclinado"].Value();
  if (v != 0 && v != 1) return;
  const bool correa = v == 1;
  f["PtForI"].FijaVisible(correa);
  f["PtForH"].FijaVisible(!correa);
  // A loading joist keeps its saved slope and spacing.
  if (!Cargando) {
    f("txtForj", 4).FijaText(correa ? "30" : "0");
    f("txtForj", 1).FijaText(correa ? "110" : "70");
  }
  for (int i = 2; i <= 3; ++i) {
    f("txtForj", i).FijaVisible(!correa);
    f("LbForj", i).FijaVisible(!correa);
  }
  f("txtForj", 4).FijaVisible(correa);
  f("LbForj", 4).FijaVisible(correa);
  f["PctFlexLat"].FijaVisible(correa);
}

void FrmForjAcer::OpTramo_Click(Formulario& f, int k) {
  if (k < 0 || k > 5) return;
  // The caption, the end boxes (2 continuous and hidden, 0 free and shown)
  // and the adjacent span of options 1 and 3.
  static constexpr int kMensaje[6] = {19, 20, 21, 22, 23, 18};
  static constexpr int kExtremos[6][2] = {{0, 2}, {2, 2}, {2, 2}, {2, 2}, {2, 0}, {0, 0}};
  f["lblTramo"].FijaCaption(Msg(kMensaje[k]));
  const int caja = k == 1 ? 0 : k == 3 ? 1 : -1;
  for (int i = 0; i <= 1; ++i) {
    f("PctCotaTrAdy", i).FijaVisible(i == caja);
    f("TxTrAd", i).FijaVisible(i == caja);
  }
  f["LbCotaTrAd"].FijaVisible(caja >= 0);
  for (int lado = 0; lado < 2; ++lado) {
    Control& c = f[lado == 0 ? "ChVigIzq" : "ChVigDer"];
    c.FijaValue(kExtremos[k][lado]);
    c.FijaVisible(kExtremos[k][lado] != 2);
  }
}

void FrmForjAcer::FijaDefectos(Formulario& f) {
  // A floor joist at 70 cm; the selected options' rules hold from the start,
  // so that the option, its caption and the end boxes agree.
  ChInclinado_Click(f);
  f("OpFlexLat", 2).FijaValue(1);
  f("OpTramo", 2).FijaValue(1);
}

void FrmForjAcer::TrasCargar(Formulario& f) { CmbPlanta_Click(f); }

bool FrmForjAcer::CajaNoLeida(const Control& c) const { return !ForjAcerLee(*this, c); }

std::optional<FrmForjAcer::Rechazo> FrmForjAcer::ValidaAntesDelRango(Formulario& f) {
  // A shown end box is free or a cantilever: a continuous state there
  // comes from a damaged or foreign file (loading corrects nothing), and
  // read it would make the end continuous against the span option.
  for (const bool izquierdo : {true, false}) {
    const Control& c = f[izquierdo ? "ChVigIzq" : "ChVigDer"];
    if (ForjAcerLee(f, c) && c.Value() != acero::kForjAcerLibre &&
        c.Value() != acero::kForjAcerVoladizo)
      return Rechazo{Msg(izquierdo ? 3310 : 3311), Msg(9), c.NombreCompleto()};
  }
  // Negative sizes and lengths the options show; the first one is named as
  // the user reads it.
  for (int i = 1; i <= 4; ++i)
    if (ForjAcerLeida(f, "txtForj", i) < 0) return RechazoMedidaNegativa(f("txtForj", i));
  for (int i = 0; i <= 3; ++i)
    if (ForjAcerLeida(f, "TxCota", i) < 0) return RechazoMedidaNegativa(f("TxCota", i));
  for (int i = 0; i <= 1; ++i)
    if (ForjAcerLeida(f, "TxTrAd", i) < 0) return RechazoMedidaNegativa(f("TxTrAd", i));
  if (auto r = RechazoChapaTecleada(f["UCPerfil1"])) return r;
  // A span, spacing, slope, point load or section that leave nothing to
  // check: the check would divide by them.
  const double L = ForjAcerCaja(f, "TxCota", 1);
  const Control& p = f["UCPerfil1"];
  // A span under a centimetre is refused as one below its minimum.
  bool mal = !(L >= 0.01) || !(ForjAcerCaja(f, "txtForj", 1) > 0) || !(ForjAcerPendiente(f) < 90) ||
             ForjAcerCaja(f, "TxCota", 0) > L;
  for (const char* prop : {"Area", "Ix", "Iy", "Canto", "Ancho"})
    mal = mal || !(ForjAcerNumero(p.Prop(prop)) > 0);
  if (mal) return Rechazo{Msg(1273) + "\r\n" + Msg(8), Msg(9)};
  // The point load, the loads per joist and the tip loads are gravity loads.
  for (int i = 0; i <= 4; ++i)
    if (ForjAcerLee(f, f("TxtQ", i)))
      if (auto r = RechazoCargaNegativa(f, {i})) return r;
  return std::nullopt;
}

FrmForjAcer::Lectura FrmForjAcer::LeeEntrada(Formulario& f) {
  const int k = f["CmbPlanta"].ListIndex();
  if (k < 0 || k > Nplan + Nsot) return Rechazo{Msg(1872), Msg(9)};
  acero::EntradaForjadoAcer e;
  e.luz = ForjAcerCaja(f, "TxCota", 1);
  e.distancia_carga = ForjAcerCaja(f, "TxCota", 0);
  e.vuelo_izq = ForjAcerLeida(f, "TxCota", 2);
  e.vuelo_der = ForjAcerLeida(f, "TxCota", 3);
  e.separacion = ForjAcerCaja(f, "txtForj", 1) / 100.0;
  e.pendiente = ForjAcerPendiente(f);
  e.flexion_lateral = OpcionFlexLat();
  e.situacion = OpcionTramo();
  // Only the adjacent span's box the option shows is read.
  e.luz_adyacente_izq = ForjAcerLeida(f, "TxTrAd", 0);
  e.luz_adyacente_der = ForjAcerLeida(f, "TxTrAd", 1);
  e.extremo_izq = ForjAcerExtremo(f, true);
  e.extremo_der = ForjAcerExtremo(f, false);
  // kg and kg/m on the span, t at the tips.
  e.P = LeeCarga(f, 0) / 1000.0;
  e.G = LeeCarga(f, 1) / 1000.0;
  e.Q = LeeCarga(f, 2) / 1000.0;
  e.P_vuelo_izq = ForjAcerLee(f, f("TxtQ", 3)) ? LeeCarga(f, 3) : 0.0;
  e.P_vuelo_der = ForjAcerLee(f, f("TxtQ", 4)) ? LeeCarga(f, 4) : 0.0;
  const Control& p = f["UCPerfil1"];
  e.ancho_cm = ForjAcerNumero(p.Prop("Ancho"));
  e.canto_cm = ForjAcerNumero(p.Prop("Canto"));
  e.area_cm2 = ForjAcerNumero(p.Prop("Area"));
  e.ix_cm4 = ForjAcerNumero(p.Prop("Ix"));
  e.iy_cm4 = ForjAcerNumero(p.Prop("Iy"));
  // A section typed by the user has no web data, whatever the picker still
  // shows of the catalogue section it started from.
  const bool propia = SeccionTecleada(p);
  e.esp_ala_cm = propia ? 0.0 : ForjAcerNumero(p.Prop("EspAla"));
  e.esp_alma_cm = propia ? 0.0 : ForjAcerNumero(p.Prop("EspAlma"));
  e.chapa_tecleada_mm = ChapaTecleadaMm(p);
  e.num_perfiles = ForjAcerNumero(p.Prop("Num")) == 2.0 ? 2 : 1;
  // A rolled I or H profile's flange and fillets, for its plastic moduli
  // and lateral buckling; a channel or a section of the user's own has none.
  const auto serie = acero::SerieDeTabla(p.Prop("Perfil"));
  if (!propia && serie && *serie != kUPN) {
    e.ala_cm = ForjAcerNumero(p.Prop("AnchoPerfil"));
    e.radio_cm = ForjAcerNumero(p.Prop("Radio1"));
  }
  // A class never chosen (a section of the user's own) reads as class 1.
  e.clase = std::clamp(f["cmbClase"].ListIndex() + 1, 1, 4);
  e.grado_acero = acero::GradoDeCombo(f["CmbAcero"].ListIndex(), TiAcPGral);
  // Every unfavourable variable action takes 1.50 whatever the use (CTE DB
  // SE table 4.1); the category box only names the floor's use.
  e.gamma_q = 1.50;
  e.particion = std::max(0, f["cmbPart"].ListIndex());
  return DatosVentanaForjAcer{e, DatosDePlanta(k), f["CmbPlanta"].List(k), SistemaUnidades};
}

FrmForjAcer::Calculado FrmForjAcer::CalculaElemento(const DatosVentanaForjAcer& d) {
  acero::ResultadoForjadoAcer r = acero::CalcForjAcer(d.forjado, d.planta);
  if (r.calculado) return r;
  std::string texto = acero::TextoMensajeVigaMet(r.rechazo.msg);
  if (r.rechazo.msg == acero::kRechazoMedidaNegativa) texto += "\r" + Msg(8);
  // A use letter outside A..G is the floor's: name it, for the user to
  // correct the building data.
  if (r.rechazo.msg == acero::kRechazoCategoria) texto += "\r\n" + Msg(49) + " " + d.nombre_planta;
  return Rechazo{texto, Msg(9)};
}

void FrmForjAcer::EscribeResultado(Formulario& f, const DatosVentanaForjAcer&,
                                   const acero::ResultadoForjadoAcer& r) {
  const acero::ResultadosVigaMet t = acero::TextosResultadoForjAcer(r);
  f["TxtRes1"].FijaText(t.TxtRes1);
  f["TxtRes2"].FijaText(t.TxtRes2);
  f["TxtRes3"].FijaText(t.TxtRes3);
  f["TxtRes4"].FijaText(t.TxtRes4);
}

std::vector<std::string> FrmForjAcer::Avisos(const acero::ResultadoForjadoAcer& r) {
  return acero::TextosAvisosForjAcer(r);
}

bool FrmForjAcer::EscribeListado(Formulario& f, const std::string& ruta,
                                 const DatosVentanaForjAcer& d,
                                 const acero::ResultadoForjadoAcer& r) {
  const Control& p = f["UCPerfil1"];
  const acero::TextosVentanaForjAcer t{f["txtTitulo"].Text(),
                                       d.nombre_planta,
                                       TextoElegido(f, "cmbPart"),
                                       p.Prop("Num"),
                                       p.Prop("Perfil"),
                                       p.Prop("Tamano"),
                                       ForjAcerCorreas(f) ? f("txtForj", 4).Text() : "0"};
  return listado::GrabaLineas(ruta, acero::ListadoForjadoAcer(d.forjado, r, t, d.unidades));
}

void FrmForjAcer::DeclaraAutocomprobacion(Autocomprobacion& a) const {
  a.Coeficientes({"TxtRes1", "TxtRes2", "TxtRes3"});
  // A cantilever and its tip load may hog the span into an upward
  // deflection that the span's own loads bring down towards level.
  // Beside a cantilever the rise goes only as far as the span's sound
  // elastic line under the same loads and shares rises
  // (FiguraVanoVoladizosForjAcer, apart from the check); a span its
  // neighbours lift, or a purlin on a slope, has no such figure yet.
  const auto activa = [](const acero::ResultadoForjadoAcer& r) { return r.Flecha.activa; };
  constexpr const char* kFiguraVoladizos = "sound L/f of the span beside its cantilevers";
  a.Figura(kFiguraVoladizos,
           FiguraDeUltimoCalculo<FrmForjAcer>(
               [](const DatosVentanaForjAcer& d, const acero::ResultadoForjadoAcer& r) {
                 return acero::FiguraVanoVoladizosForjAcer(d.forjado, d.planta, r);
               }));
  const auto levantado = CuandoVanoLevantado<FrmForjAcer>(activa);
  const auto junto_voladizos = CuandoDeUltimoCalculo<FrmForjAcer>(
      [](const DatosVentanaForjAcer& d, const acero::ResultadoForjadoAcer& r) {
        return acero::FiguraVanoVoladizosForjAcer(d.forjado, d.planta, r).has_value();
      });
  for (const char* caja : {"TxtQ(0)", "TxtQ(1)", "TxtQ(2)"}) {
    auto& d = DeclaraCargaVanoLevantable<FrmForjAcer>(a, caja, "TxtRes3", activa);
    d.CuandoPara("TxtRes3",
                 std::string(kCuandoVanoLevantado) + ", a cantilever beside it, its sound "
                                                     "figure defined",
                 [levantado, junto_voladizos](const Formulario& f) {
                   return levantado(f) && junto_voladizos(f);
                 },
                 kFiguraVoladizos);
    d.CuandoPara("TxtRes3",
                 std::string(kCuandoVanoLevantado) + ", by its neighbours or on a slope",
                 [levantado, junto_voladizos](const Formulario& f) {
                   return levantado(f) && !junto_voladizos(f);
                 });
    // The span's point load: its nature is never asked.
    if (std::string(caja) == "TxtQ(0)") d.Tipico(500).PuedeFaltar();
  }
  // The tip loads, whose nature is never asked either: typed, the joist
  // never reads better than with them absent.
  for (const char* caja : {"TxtQ(3)", "TxtQ(4)"}) a.Accion(caja).PuedeFaltar();
  // A longer typed neighbour brings more load onto the shared support: its
  // shear never falls, while its hogging may relieve the span's sagging and
  // deflection.
  for (const char* caja : {"TxTrAd(0)", "TxTrAd(1)"})
    a.Accion(caja, Autocomprobacion::Efecto::Ambos,
             "a longer neighbour hogs the shared support more, which relieves the span's "
             "sagging and deflection",
             {"TxtRes1", "TxtRes3"})
        .Tipico(3);
  // A typed section's thickest plate 15 mm thicker: a band of lower yield
  // strength or the same one, never a higher coefficient.
  a.Resistencia("UCPerfil1.EspMax", -15);
  a.NoTomaEdicion();
  a.Cota("continuity within the three-moment statics, use load patterned",
         CotaDeUltimoCalculo<FrmForjAcer>(
             [](const DatosVentanaForjAcer& d, const acero::ResultadoForjadoAcer& r) {
               return acero::CotaContinuidadForjAcer(d.forjado, r);
             }));
  a.Cota("fy not above the code's figure at the joist's thicker plate",
         acero::CotaFyPerfil<FrmForjAcer>(
             [](const DatosVentanaForjAcer& d) { return d.forjado.grado_acero; },
             [](const acero::ResultadoForjadoAcer& r) { return r.Fyk; }));
  a.Cota("deflection coefficients not below the worst of 2 to 5 spans, use load patterned",
         CotaDeUltimoCalculo<FrmForjAcer>(
             [](const DatosVentanaForjAcer& d, const acero::ResultadoForjadoAcer& r) {
               return acero::CotaFlechaContinuaForjAcer(d.forjado, r);
             }));
  a.Cota(kCotaSubidaVanoVecinos,
         CotaDeUltimoCalculo<FrmForjAcer>(
             [](const DatosVentanaForjAcer& d, const acero::ResultadoForjadoAcer& r) {
               return acero::CotaSubidaVanoVecinosForjAcer(d.forjado, d.planta, r);
             }));
  a.Cota("a cantilever's tip rises at least as the continuous joist lifts it",
         CotaDeUltimoCalculo<FrmForjAcer>(
             [](const DatosVentanaForjAcer& d, const acero::ResultadoForjadoAcer& r) {
               return acero::CotaSubidaPuntaForjAcer(d.forjado, d.planta, r);
             }));
  a.Cota("active deflection not below the typed use load's",
         CotaDeUltimoCalculo<FrmForjAcer>(
             [](const DatosVentanaForjAcer& d, const acero::ResultadoForjadoAcer& r) {
               return acero::CotaFlechaUsoForjAcer(d.forjado, r, d.planta);
             }));
}

}  // namespace zv
