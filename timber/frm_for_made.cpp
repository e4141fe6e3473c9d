#include "timber/frm_for_made.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "controls/esquema_vigueta.h"
#include "core/autocomprobacion_cuando.h"
#include "core/cota_continuidad.h"
#include "core/datos_generales.h"
#include "core/globales.h"
#include "core/mensajes.h"
#include "core/numeros.h"
#include "core/unidades.h"
#include "core/ventana_hormigon.h"
#include "timber/base_madera.h"
#include "timber/calc_forjado_madera.h"
#include "timber/listado_forjado_madera.h"
#include "timber/ventana_madera.h"
#include "timber/viga_madera_entrada.h"
#include "timber/viga_madera_textos.h"

namespace zv {

namespace {

const MarcoMadera& MarcoForjadoMadera() { return DatosMarcoMadera(VentanaMadera::Forjado); }

// The number a box holds as the check reads it (LeeNumero: no number is 0).
double ForjMaderaNumero(const Formulario& f, const char* nombre, int i = -1) {
  return LeeNumero(std::string_view(f.C(nombre, i).Text()));
}
// The slope box shows for an inclined joist only; a floor joist lies
// flat, whatever a damaged file left in the hidden box.
bool ForjMaderaInclinado(const Formulario& f) { return f.C("ChInclinado").Value() != 0; }
double ForjMaderaPendiente(const Formulario& f) {
  return ForjMaderaInclinado(f) ? ForjMaderaNumero(f, "txtForj", 4) : 0.0;
}

// The board mark's colour (classic RGB, red in the lowest byte).
constexpr std::uint32_t kRojoTablero = 0x0000FF;

}  // namespace

FrmForMade::FrmForMade()
    : VentanaCalculo(MarcoForjadoMadera().nombre, MarcoForjadoMadera().codigo) {}

int FrmForMade::OpcionTramo() {
  for (int i = 0; i <= 7; ++i)
    if ((*this)("OpTramo", i).Value() != 0) return i;
  return -1;
}

int FrmForMade::OpcionFlexLat() {
  for (int i = 0; i <= 2; ++i)
    if ((*this)("OpFlexLat", i).Value() != 0) return i;
  return -1;
}

void FrmForMade::DeclaraControles(Formulario& f) {
  const MarcoMadera& m = MarcoForjadoMadera();
  f.FijaCaption(m.caption);
  f.FijaTamano(12480, 10860);
  DeclaraTiraComandos(f);

  // Initial data: the partitions first, which the floor's handler proposes.
  const int bajo = DeclaraDatosMadera(f, m, [](Formulario& g, int& y) {
    g.CreaRotulo("LblPart", -1, "UCframe1", "Partición", 90, y + 30, 1050);
    g.CreaEn("ComboBox", "Combo1", -1, "UCframe1", {1200, y, 1620, 315})
        .FijaLista({"Tabiques", "Muros", "Ninguna"});
    y += kFilaMadera;
  });

  // Fire: use, species and time, and the fire coefficients.
  const int fuego = bajo + 60;
  DeclaraFuegoMadera(f, m, {120, fuego, 2940, 2400});
  const int resultados = fuego + 2460;
  for (Control* c : DeclaraResultadosMadera(f, resultados)) EsResultado(*c);

  // The floor: title, board, lateral bending, span situation, the joist.
  const Formulario::Caja marco{3180, 540, 9180, 9900};
  f.CreaEn("Frame", "Frm1", -1, "", marco).FijaCaption("Forjado de madera");
  f.CreaRotulo("LblTitulo", -1, "Frm1", "Descripción:", 120, 270, 1100);
  f.CreaEn("TextBox", "txtTitulo", -1, "Frm1", {1260, 270, 4200, 285}).FijaText(m.titulo);
  f.CreaEn("CheckBox", "ChInclinado", -1, "Frm1", {5640, 270, 1800, 285})
      .FijaCaption("Inclinado");
  DeclaraTablero(f);
  DeclaraSituacion(f);
  esquema_.Declara(f, "Frm1", {120, 3960, 8880, 3600}, {.secciones = true});
  // The sketch's section boxes echo the board's width and depth (txtForj
  // 0 and 2), which the check reads: typed into, they would change
  // nothing, so they only show.
  for (int i : {0, 1}) f("TextDviga", i).FijaLocked(true);

  DeclaraListaMadera(f, m, {120, resultados + 2100, 2940, 2520}, marco);

  AtiendeMarcoMadera(f);
  f.On("CmbPlanta", Evento::Click, [this, &f] { CmbPlanta_Click(f); });
  f.On("txtForj", Evento::Change, [this, &f](Control& c) { txtForj_Change(f, c.Index()); });
  f.On("ChInclinado", Evento::Click, [this, &f] { ChInclinado_Click(f); });
  f.On("OpTramo", Evento::Click, [&f](Control& c) { OpTramo_ClickMadera(f, c.Index()); });
}

// The board sketch: the joist's section and spacing, the board and, on a
// slope, its angle; the two alternative pictures PtForH and PtForI.
void FrmForMade::DeclaraTablero(Formulario& f) {
  f.CreaRotulo("LbTablero", -1, "Frm1", "ESQUEMA TABLERO", 120, 660, 4300);
  f.CreaEn("PictureBox", "PtTablero", -1, "Frm1", {120, 900, 4300, 2340});
  f.CreaEn("PictureBox", "PtForH", -1, "PtTablero", {60, 60, 1980, 2220});
  f.CreaRotulo("LbForH", 0, "PtForH", "tablero", 60, 240, 1800);
  f.CreaRotulo("LbForH", 1, "PtForH", "vigueta", 60, 900, 1800);
  f.CreaRotulo("LbForH", 2, "PtForH", "Dimensiones en cm.", 60, 1860, 1860);
  f.CreaEn("PictureBox", "PtForI", -1, "PtTablero", {60, 60, 1980, 2220}).FijaVisible(false);
  f.CreaRotulo("LbForI", 0, "PtForI", "ángulo º :", 60, 240, 1800);
  f.CreaRotulo("LbForI", 1, "PtForI", "tablero", 60, 900, 1800);
  f.CreaRotulo("LbForI", 2, "PtForI", "Dimensiones en cm.", 60, 1860, 1860);
  struct Caja {
    const char *rotulo, *defecto, *nombre;
    double maximo;
  };
  // Sizes in cm, the slope in degrees; a zero size is refused by its own
  // message before the range.
  const Caja cajas[5] = {{"Ancho", "10", "Ancho de la vigueta", 200},
                         {"Separación", "40", "Separación entre viguetas", 1000},
                         {"Canto", "18", "Canto de la vigueta", 300},
                         {"Tablero", "2.5", "Espesor del tablero", 50},
                         {"Ángulo º", "0", "Pendiente", 90}};
  for (int i = 0; i <= 4; ++i) {
    const int top = 120 + 420 * i;
    f.CreaRotulo("LbForj", i, "PtTablero", cajas[i].rotulo, 2160, top + 30, 1020);
    f.CreaNumero("txtForj", i, "PtTablero", {3240, top, 900, 285}, cajas[i].defecto, 0,
                 cajas[i].maximo, cajas[i].nombre);
  }
  f.CreaEn("TextBox", "LblTab", -1, "Frm1", {120, 3300, 4300, 285})
      .FijaText("TABLERO INSUFICIENTE")
      .FijaLocked(true)
      .FijaForeColor(kRojoTablero);
  EsResultado(f["LblTab"], Limpieza::Ocultar);
}

// Lateral bending of a purlin and the span situation with its adjacent span.
void FrmForMade::DeclaraSituacion(Formulario& f) {
  DeclaraSituacionVigueta(f, "Frm1",
                          {.tramo_doble = true,
                           .flexion = {"Flex. esviada", "Flex. esviada con tirantes   ",
                                       "Flex. Lateral impedida      "},
                           .cota_adyacente = "5.2"});
}

void FrmForMade::CmbPlanta_Click(Formulario& f) {
  // A loading joist keeps its saved loads and partitions.
  if (Cargando) return;
  const int k = f["CmbPlanta"].ListIndex();
  if (k < 0) return;
  const CargasPlanta c = CargasDePlanta(k);
  f["Combo1"].FijaListIndex(k > Nplan ? 2 : 0);
  EscribeCargasVigueta(f, c);
  if (k == 0) f["Combo1"].FijaListIndex(2);
}

void FrmForMade::txtForj_Change(Formulario& f, int i) {
  if (i == 0) f("TextDviga", 0).FijaText(f("txtForj", 0).Text());
  else if (i == 2) f("TextDviga", 1).FijaText(f("txtForj", 2).Text());
  else if (i == 1) CmbPlanta_Click(f);
}

void FrmForMade::ChInclinado_Click(Formulario& f) {
  const bool inclinado = f["ChInclinado"].Value() != 0;
  f["PtForH"].FijaVisible(!inclinado);
  f["PtForI"].FijaVisible(inclinado);
  // A loading purlin keeps its saved slope.
  if (!Cargando) f("txtForj", 4).FijaText(inclinado ? "30" : "0");
  f("txtForj", 4).FijaVisible(inclinado);
  f("LbForj", 4).FijaVisible(inclinado);
}

void FrmForMade::FijaDefectos(Formulario& f) {
  // The board sketch matches the check box, and the selected option's rules
  // hold from the start, so that the option, its caption and the end boxes
  // agree.
  ChInclinado_Click(f);
  f("OpFlexLat", 2).FijaValue(1);
  f("OpTramo", 2).FijaValue(1);
  f["LblTab"].FijaVisible(false);
}

void FrmForMade::TrasCargar(Formulario& f) {
  FiltroTituloMadera(f, MarcoForjadoMadera());
  CmbPlanta_Click(f);
}

void FrmForMade::TrasElegir(Formulario& f) {
  // A stored joist shows the section it is checked with, whatever its
  // file left in the sketch's echo.
  txtForj_Change(f, 0);
  txtForj_Change(f, 2);
}

bool FrmForMade::CajaNoLeida(const Control& c) const {
  const std::string& n = c.Name();
  return n == "TextDviga" || n == "txtForj" || n == "txtPil" || n == "TxCota" || n == "TxTrAd" ||
         n == "TxtQ";
}

std::optional<FrmForMade::Rechazo> FrmForMade::ValidaAntesDelRango(Formulario& f) {
  // Negative lengths or sizes the options show: a box they hide is no input.
  for (const char* nombre : {"txtForj", "txtPil", "TxCota", "TxTrAd"})
    for (Control* c : f.Array(nombre))
      if ((EsEntradaDelCalculo(f, *c) || !CajaNoLeida(*c)) &&
          LeeNumero(std::string_view(c->Text())) < 0)
        return RechazoMedidaNegativa(*c);
  // Zero sizes, span and spacing, a vertical slope, a point load beyond the
  // span (a file may hold one), the adjacent span of the chosen situation and
  // the fire time: the check would divide by them or read a load off the
  // joist.
  const Rechazo medidas{Msg(1273) + "\r\n" + Msg(8), Msg(9)};
  const double L = ForjMaderaNumero(f, "TxCota", 1);
  if (!(L > 0)) return medidas;
  for (int i = 0; i <= 3; ++i)
    if (!(ForjMaderaNumero(f, "txtForj", i) > 0)) return medidas;
  if (!(ForjMaderaPendiente(f) < 90)) return medidas;
  if (ForjMaderaNumero(f, "TxCota", 0) > L) return medidas;
  if (const int caja = CajaTramoAdyacente(std::max(0, OpcionTramo()));
      caja >= 0 && !(ForjMaderaNumero(f, "TxTrAd", caja) > 0))
    return medidas;
  if (ForjMaderaNumero(f, "txtEF") < 0) return medidas;
  // The point load and the loads per joist are gravity loads.
  return RechazoCargaNegativa(f, {0, 1, 2});
}

FrmForMade::Lectura FrmForMade::LeeEntrada(Formulario& f) {
  const int k = f["CmbPlanta"].ListIndex();
  if (k < 0) return Rechazo{Msg(1872), Msg(9)};
  // A damaged file with no option set reads option 0 of each.
  const int opcion = std::max(0, OpcionTramo());
  const int flexion = std::max(0, OpcionFlexLat());
  const auto carga = [&f](int i) { return LeeCarga(f, static_cast<std::int16_t>(i)) / 1000.0; };
  EntradaForjadoMadera e;
  e.ancho = ForjMaderaNumero(f, "txtForj", 0) / 100;
  e.separacion = ForjMaderaNumero(f, "txtForj", 1) / 100;
  e.canto = ForjMaderaNumero(f, "txtForj", 2) / 100;
  e.espesor_tablero = ForjMaderaNumero(f, "txtForj", 3) / 100;
  e.pendiente = ForjMaderaPendiente(f);
  e.luz = ForjMaderaNumero(f, "TxCota", 1);
  e.distancia_carga = ForjMaderaNumero(f, "TxCota", 0);
  // Only the adjacent span the situation shows.
  for (int i = 0; i < 4; ++i)
    e.luz_adyacente[i] = EsEntradaDelCalculo(f, f("TxTrAd", i)) ? ForjMaderaNumero(f, "TxTrAd", i) : 0.0;
  e.situacion = opcion;
  e.flexion_lateral = flexion;
  e.P = carga(0);
  e.G = carga(1);
  e.Q = carga(2);
  e.clase_resistente = ResuelveClaseMadera(f["CmbResis"].ListIndex(), TiClResis);
  e.clase_servicio = ResuelveClaseMadera(f["CmbServi"].ListIndex(), TiClServi);
  e.particion = std::max(0, f["Combo1"].ListIndex());
  e.tiempo_fuego = ForjMaderaNumero(f, "txtEF");
  e.uso_publico = f["CmbUso"].ListIndex() > 0;
  return DatosVentanaForjadoMadera{e, DatosDePlanta(k), SistemaUnidades};
}

FrmForMade::Calculado FrmForMade::CalculaElemento(const DatosVentanaForjadoMadera& d) {
  ResultadoForjadoMadera r = CalcForjMadera(d.forjado, d.obra);
  if (!r.calculado) return Rechazo{Msg(r.rechazo.msg), Msg(9)};
  return r;
}

void FrmForMade::EscribeResultado(Formulario& f, const DatosVentanaForjadoMadera&,
                                  const ResultadoForjadoMadera& r) {
  EscribeResultadosMadera(f, TextosResultadoForjado(r));
  f["LblTab"].FijaVisible(r.TableroInsuficiente);
}

std::vector<std::string> FrmForMade::Avisos(const ResultadoForjadoMadera& r) {
  return TextosAvisosMadera(r.avisos);
}

bool FrmForMade::EscribeListado(Formulario& f, const std::string& ruta,
                                const DatosVentanaForjadoMadera& d,
                                const ResultadoForjadoMadera& r) {
  TextosVentanaForjadoMadera t;
  t.titulo = f["txtTitulo"].Text();
  t.planta = TextoElegido(f, "CmbPlanta");
  t.particion = TextoElegido(f, "Combo1");
  t.clase_servicio = TextoServicioMadera(f, d.forjado.clase_servicio);
  t.angulo = ForjMaderaInclinado(f) ? f("txtForj", 4).Text() : "0";
  t.tramo = Msg(MensajeTramo(d.forjado.situacion));
  return GrabaListadoForjadoMadera(std::filesystem::path(ruta).parent_path().string(), d.forjado,
                                   r, t, d.unidades);
}

void FrmForMade::DeclaraAutocomprobacion(Autocomprobacion& a) const {
  a.Coeficientes({"TxtRes1", "TxtRes2", "TxtRes3", "txtResF1", "txtResF2"});
  // The span's point load, its nature never asked, may be absent.
  a.Accion("TxtQ(0)").Tipico(200).PuedeFaltar();
  a.Accion("TxtQ(1)");
  // More use load on a joist its neighbours lift: its share of the whole
  // load grows, so the permanent shares' lift, which creeps more, weighs
  // less against the use load's own lift; the active deflection may come
  // down towards level, but only as far as the sound lift of the typed
  // loads comes down with it.
  constexpr const char* kFiguraSubida = "sound L/f of the joist its neighbours lift";
  a.Figura(kFiguraSubida, FiguraDeUltimoCalculo<FrmForMade>(
                              [](const DatosVentanaForjadoMadera& d,
                                 const ResultadoForjadoMadera& r) -> std::optional<double> {
                                const auto s = SubidaSanaForjadoMadera(d.forjado, d.obra, r);
                                if (!s) return std::nullopt;
                                return d.forjado.luz / -*s;
                              }));
  DeclaraCargaVanoLevantable<FrmForMade>(a, "TxtQ(2)")
      .Cuando(std::string(kCuandoVanoLevantado) + ", by its neighbours, on a floor",
              CuandoDeUltimoCalculo<FrmForMade>(
                  [](const DatosVentanaForjadoMadera& d, const ResultadoForjadoMadera& r) {
                    return r.FlechaActiva < 0.0 &&
                           SubidaSanaForjadoMadera(d.forjado, d.obra, r).has_value();
                  }))
      .ComoSube(kFiguraSubida);
  a.Resistencia("txtForj(0)", 1);
  a.Resistencia("txtForj(2)", 1);
  // A thinner board: the fire burns through it sooner, the board itself
  // holds less.
  a.Resistencia("txtForj(3)", 0.5);
  a.NoTomaEdicion();
  a.Cota("continuity within the three-moment statics, use load patterned",
         CotaDeUltimoCalculo<FrmForMade>(
             [](const DatosVentanaForjadoMadera& d, const ResultadoForjadoMadera& r) {
               return CotaContinuidadForjadoMadera(d.forjado, r);
             }));
  a.Cota(kCotaFlechaCincoVanosMadera,
         CotaDeUltimoCalculo<FrmForMade>(
             [](const DatosVentanaForjadoMadera& d,
                const ResultadoForjadoMadera& r) -> std::optional<std::string> {
               if (!r.calculado || d.forjado.situacion != 2) return std::nullopt;
               return CotaFlechaCincoVanosMadera(r.CoefFlechaPermanente);
             }));
  a.Cota("deflection coefficients not below the worst of 2 to 5 spans, use load patterned",
         CotaDeUltimoCalculo<FrmForMade>(
             [](const DatosVentanaForjadoMadera& d, const ResultadoForjadoMadera& r) {
               return CotaFlechaContinuaForjadoMadera(d.forjado, r);
             }));
  a.Cota("board coefficient within a 1 m strip over the joists, warned below 1",
         CotaDeUltimoCalculo<FrmForMade>(
             [](const DatosVentanaForjadoMadera& d, const ResultadoForjadoMadera& r) {
               return CotaTableroForjadoMadera(d.forjado, r);
             }));
  a.Cota(kCotaCortanteMadera,
         CotaDeUltimoCalculo<FrmForMade>(
             [](const DatosVentanaForjadoMadera& d, const ResultadoForjadoMadera& r) {
               const EntradaForjadoMadera& e = d.forjado;
               return CotaCortanteMadera(e.clase_resistente, e.clase_servicio, r.base.ksys, e.ancho,
                                         e.canto, r.CortanteDiseno, r.CoefCortante);
             }));
  a.Cota(kCotaSubidaVanoVecinos,
         CotaDeUltimoCalculo<FrmForMade>(
             [](const DatosVentanaForjadoMadera& d, const ResultadoForjadoMadera& r) {
               return CotaSubidaForjadoMadera(d.forjado, d.obra, r);
             }));
  a.Cota("active deflection not below the typed use load's",
         CotaDeUltimoCalculo<FrmForMade>(
             [](const DatosVentanaForjadoMadera& d, const ResultadoForjadoMadera& r) {
               return CotaFlechaUsoForjadoMadera(d.forjado, r, d.obra);
             }));
}

}  // namespace zv
