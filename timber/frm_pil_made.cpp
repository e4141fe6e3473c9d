#include "timber/frm_pil_made.h"

#include <cctype>
#include <cstddef>
#include <string_view>

#include "core/compresion.h"
#include "core/datos_generales.h"
#include "core/fichero_elemento.h"
#include "core/globales.h"
#include "core/mensajes.h"
#include "core/numeros.h"
#include "core/unidades.h"
#include "listing/kit_listado.h"
#include "timber/base_madera.h"
#include "timber/calc_pilar_madera.h"
#include "timber/cota_pilar_madera.h"
#include "timber/ventana_madera.h"

namespace zv {

namespace {

const MarcoMadera& MarcoPilMade() { return DatosMarcoMadera(VentanaMadera::Pilar); }

// The smallest side or diameter (cm) and span (m) the window admits.
constexpr double kPilMadeLadoMinimo = 10;
constexpr double kPilMadeLuzMinima = 0.5;

double PilMadeNumero(const std::string& t) { return LeeNumeroSiCabe(t).value_or(0.0); }
double PilMadeCaja(Formulario& f, std::string_view nombre, int i = -1) {
  return PilMadeNumero(f(nombre, i).Text());
}

bool PilMadeCircular(Formulario& f) { return f["CmbForma"].ListIndex() == 1; }

}  // namespace

FrmPilMade::FrmPilMade() : VentanaCalculo(MarcoPilMade().nombre, MarcoPilMade().codigo) {}

void FrmPilMade::DeclaraControles(Formulario& f) {
  const MarcoMadera& m = MarcoPilMade();
  f.FijaCaption(m.caption);
  f.FijaTamano(12480, 9540);
  DeclaraTiraComandos(f);

  const int bajo = DeclaraDatosMadera(f, m, nullptr);
  DeclaraFuegoMadera(f, m, {120, bajo + 60, 2940, 1980});
  f["txtEF"].FijaText("30");
  // The faces that burn: the section left is b - n_b d_ef by h - n_h d_ef
  // (a circle burns all round). Files from before the list stored the
  // exposed share of the perimeter in TxtPorcent, hidden now and read only
  // to place such a file's list (TrasElegir); ChCarasFuego, stored with
  // every column, tells them apart.
  f.CreaRotulo("LbPorcent", -1, "FrmFuego", "Expuestas:", 90, 1590, 1200);
  f.CreaEn("ComboBox", "CmbCarasFuego", -1, "FrmFuego", {1320, 1560, 1500, 300})
      .FijaLista({"Cuatro", "Tres", "Dos opuestas", "Dos contiguas", "Una"})
      .FijaListIndex(kCarasFuegoCuatro);
  f.CreaNumero("TxtPorcent", -1, "FrmFuego", {2160, 1560, 660, 285}, "100", 0, 100,
               "% del perímetro expuesto")
      .FijaVisible(false)
      .FijaUso(Control::Uso::LeidaOculta);
  f.CreaEn("CheckBox", "ChCarasFuego", -1, "", {0, 0, 0, 0}).FijaVisible(false).FijaValue(1);
  f["ChCarasFuego"].GuardaPropiedad(kValorSinLinea, "0");

  const int resultados = bajo + 2100;
  f.CreaEn("UCframe", "UCframe2", -1, "", {120, resultados, 2940, 1740}).FijaCaption("Resultados");
  f.CreaRotulo("LblCoef", -1, "UCframe2", "Coeficientes seguridad:", 90, 270, 2700);
  const char* res[3] = {"Global", "Axil", "Fuego"};
  for (int i = 1; i <= 3; ++i) {
    const int top = 240 + 390 * i;
    f.CreaRotulo("LblRes" + std::to_string(i), -1, "UCframe2", res[i - 1], 90, top + 30, 1300);
    EsResultado(
        f.CreaEn("TextBox", "TxtRes" + std::to_string(i), -1, "UCframe2", {1500, top, 1300, 285})
            .FijaLocked(true));
  }

  const Formulario::Caja marco{3180, 540, 9180, 8620};
  f.CreaEn("Frame", "Frm1", -1, "", marco).FijaCaption("Pilar de Madera");
  DeclaraColumna(f);
  const int lista = resultados + 1800;
  DeclaraListaMadera(f, m, {120, lista, 2940, 9160 - lista}, marco);

  AtiendeMarcoMadera(f);
  f.On("CmbPlanta", Evento::Click, [this, &f] { CmbPlanta_Click(f); });
  f.On("OpPosPil", Evento::Click,
       [this, &f](Control& c, ArgsEvento&) { OpPosPil_Click(f, c.Index()); });
  f.On("LePil", Evento::Change,
       [this, &f](Control& c, ArgsEvento&) { LePil_Change(f, c.Index()); });
  AtiendeCargasPilar(f, Toma(f));
  f.On("CmbForma", Evento::Click, [this, &f] { CmbForma_Click(f); });
}

void FrmPilMade::DeclaraColumna(Formulario& f) {
  f.CreaRotulo("LblTitulo", -1, "Frm1", "Descripción:", 120, 300, 1100);
  f.CreaEn("TextBox", "txtTitulo", -1, "Frm1", {1260, 270, 3240, 285})
      .FijaText(MarcoPilMade().titulo);

  // Section: the two panels share one place, the shape shows one of them.
  f.CreaRotulo("LblForma", -1, "Frm1", "Sección", 120, 720, 1100);
  f.CreaEn("ComboBox", "CmbForma", -1, "Frm1", {1260, 690, 1500, 300})
      .FijaLista({"Rectang.", "Circular"});
  f.CreaEn("Frame", "PctCuadr", -1, "Frm1", {120, 1080, 4380, 720});
  f.CreaRotulo("LbB", -1, "PctCuadr", "b (cm)", 120, 300, 800);
  f.CreaNumero("txtTramo", 3, "PctCuadr", {960, 270, 900, 285}, "30", 0, 1000, "b (cm)");
  f.CreaRotulo("LbH", -1, "PctCuadr", "h (cm)", 2100, 300, 800);
  f.CreaNumero("txtTramo", 4, "PctCuadr", {2940, 270, 900, 285}, "30", 0, 1000, "h (cm)");
  f.CreaEn("Frame", "PctCir", -1, "Frm1", {120, 1080, 4380, 720}).FijaVisible(false);
  f.CreaRotulo("LbD", -1, "PctCir", "D (cm)", 120, 300, 800);
  f.CreaNumero("txtTramo", 0, "PctCir", {960, 270, 900, 285}, "30", 0, 1000, "D (cm)");

  f.CreaRotulo("LblEsv", -1, "Frm1", "Coef. flexión esviada", 120, 1980, 2400);
  f.CreaEn("ComboBox", "cmbesviada", -1, "Frm1", {2640, 1950, 900, 300})
      .FijaLista(TextosEsviada())
      .FijaTag("nolngpack");

  f.CreaRotulo("LbBeta", -1, "Frm1", "Coeficiente de Pandeo X / Y", 120, 2430, 2400);
  f.CreaNumero("TxtBetaX", -1, "Frm1", {2640, 2400, 840, 285}, "0", 0, 10000, "Beta X");
  f.CreaNumero("TxtBetaY", -1, "Frm1", {3600, 2400, 840, 285}, "0", 0, 10000, "Beta Y");
  f.CreaEn("CheckBox", "ChkArriostradaX", -1, "Frm1", {120, 2820, 2100, 285})
      .FijaCaption("Arriostrada en X")
      .FijaValue(1);
  f.CreaEn("CheckBox", "ChkArriostradaY", -1, "Frm1", {2280, 2820, 2100, 285})
      .FijaCaption("Arriostrada en Y")
      .FijaValue(1);

  DisenoCargasPilar d;
  d.top_esfuerzos = 3300;
  d.luces = {"4.50", "4.50", "5.00", "5.00", "4.50", "5.00",
             "1.10", "1.00", "5.15", "1.00", "4.50", "4.50"};
  d.rotulo_pilar_superior = false;
  d.unidad_cerramiento = "Kg/m";
  DeclaraControlesCargasPilar(f, d);
}

void FrmPilMade::FijaDefectos(Formulario& f) {
  listo_ = false;
  defectos_ = true;
  // The roof carries no column: the list starts at level 1.
  Control& planta = f["CmbPlanta"];
  planta.Clear();
  RellenaPlantas(f, MarcoPilMade().primera_planta);
  f("OpPosPil", 0).FijaValue(1);
  RotulaPilar(f, false, Toma(f));
  RotulaPilar(f, true, Toma(f));
  CmbForma_Click(f);
  listo_ = true;
  // The first level's take-down fills the height, the forces and the factors.
  if (planta.ListCount() > 0) planta.FijaListIndex(0);
}

void FrmPilMade::TrasCargar(Formulario& f) {
  listo_ = true;
  FiltroTituloMadera(f, MarcoPilMade());
}

TomaCargasVentana FrmPilMade::Toma(Formulario& f) {
  return [this, &f](FilasCargas filas) { TomaYMuestra(f, filas); };
}

void FrmPilMade::TrasElegir(Formulario& f) {
  if (f["ChCarasFuego"].Value() != 0) return;
  // A column stored with only the exposed share: the arrangement that
  // leaves the least section for it, once, proposing nothing else.
  MarcaCargando cargando;
  const double p = PilMadeCaja(f, "TxtPorcent");
  f["CmbCarasFuego"].FijaListIndex(CarasFuegoDePorcentaje(p));
  f["ChCarasFuego"].FijaValue(1);
}

void FrmPilMade::TomaYMuestra(Formulario& f, FilasCargas filas) {
  if (!listo_ || Cargando) return;
  CalCargasPilMade(f, cargas_, filas);
}

void FrmPilMade::CmbPlanta_Click(Formulario& f) {
  if (!defectos_) return;  // the framework's first pass over the combos
  const int k = f["CmbPlanta"].ListIndex();
  if (k < 0) return;
  CambiaPlantaPilar(f, k, listo_, nullptr, Toma(f));
}

void FrmPilMade::CmbForma_Click(Formulario& f) {
  const bool rect = !PilMadeCircular(f);
  f["PctCuadr"].FijaVisible(rect);
  f["PctCir"].FijaVisible(!rect);
  // A circle has no faces: it burns all round.
  f["LbPorcent"].FijaVisible(rect);
  f["CmbCarasFuego"].FijaVisible(rect);
}

void FrmPilMade::OpPosPil_Click(Formulario& f, int i) {
  MuestraPosicionPilar(f, i);
  TomaYMuestra(f);
}

void FrmPilMade::LePil_Change(Formulario& f, int) {
  // The length (LePil(12)) too: the columns' own weight is over it.
  if (Cargando) return;
  const std::optional<PosicionPilar> p = PosicionElegida(f);
  if (!p) return;
  // The forces wait for a section and for valid spans of the position.
  if (PilMadeCircular(f)
          ? !(PilMadeCaja(f, "txtTramo", 0) > 0)
          : !(PilMadeCaja(f, "txtTramo", 3) > 0) || !(PilMadeCaja(f, "txtTramo", 4) > 0))
    return;
  if (!LucesParaCargas(f, *p)) return;
  TomaYMuestra(f);
}

std::optional<FrmPilMade::Rechazo> FrmPilMade::ValidaAntesDelRango(Formulario& f) {
  bool mal = false;
  if (PilMadeCircular(f)) {
    mal = !(PilMadeCaja(f, "txtTramo", 0) >= kPilMadeLadoMinimo);
  } else {
    mal = !(PilMadeCaja(f, "txtTramo", 3) >= kPilMadeLadoMinimo) ||
          !(PilMadeCaja(f, "txtTramo", 4) >= kPilMadeLadoMinimo);
  }
  const std::optional<PosicionPilar> pos = PosicionElegida(f);
  if (pos && !LucesAdmitidas(f, *pos, kPilMadeLuzMinima)) mal = true;
  // A factor the take-down left undefined (an empty box) or typed as no
  // number cannot be checked.
  for (const char* n : {"TxtBetaX", "TxtBetaY"})
    if (!BetaAdmitida(f[n].Text())) mal = true;
  if (!(PilMadeCaja(f, "LePil", 12) > 0)) mal = true;
  if (PilMadeCaja(f, "txtEF") < 0) mal = true;
  if (mal) return Rechazo{Msg(1273) + "\r\n" + Msg(8), Msg(9)};
  // The check is one of compression: a tension N gave negative
  // coefficients (-161700 at -0.001 t) that read as neither pass nor fail.
  return RechazoCargaNegativa(f, {3});
}

FrmPilMade::Lectura FrmPilMade::LeeEntrada(Formulario& f) {
  // A work without storeys, or a stored level beyond the list.
  const int k = f["CmbPlanta"].ListIndex();
  if (k < 0 || f["CmbPlanta"].ListCount() == 0) return Rechazo{Msg(1663), Msg(9)};
  const std::optional<PosicionPilar> pos = PosicionElegida(f);
  if (!pos) return Rechazo{Msg(1665), Msg(9)};
  // The storey's loads as the boxes stand now (the level and the column
  // above shown), not those of the take-down that filled the boxes.
  const std::optional<EntradaCargasPilar> ec = LeeEntradaCargasPilar(f);
  const std::optional<CargasPilar> c = ec ? CalCargasMadera(*ec, Datos) : std::nullopt;
  if (!c) return Rechazo{Msg(1663), Msg(9)};

  DatosVentanaPilarMadera d;
  d.unidades = SistemaUnidades;
  EntradaPilarMadera& e = d.pilar;
  e.circular = PilMadeCircular(f);
  e.ancho = PilMadeCaja(f, "txtTramo", e.circular ? 0 : 3) / 100.0;
  e.canto = e.circular ? -1.0 : PilMadeCaja(f, "txtTramo", 4) / 100.0;
  const int resis = ResuelveClaseMadera(f["CmbResis"].ListIndex(), TiClResis);
  const int servi = ResuelveClaseMadera(f["CmbServi"].ListIndex(), TiClServi);
  e.clase_resistente = resis;
  e.clase_servicio = servi;
  e.longitud = PilMadeCaja(f, "LePil", 12);
  e.beta_x = PilMadeCaja(f, "TxtBetaX");
  e.beta_y = PilMadeCaja(f, "TxtBetaY");
  e.Nd = LeeCarga(f, 3);
  e.Md1 = LeeCarga(f, 1);
  e.Md2 = LeeCarga(f, 2);
  e.G = c->CargaPerm;
  e.Q = c->CargaVar;
  e.tiempo_fuego = PilMadeCaja(f, "txtEF");
  e.vivienda = f["CmbUso"].ListIndex() == 0;
  e.caras_fuego = e.circular ? kCarasFuegoCuatro : f["CmbCarasFuego"].ListIndex();

  TextosVentanaPilarMadera& t = d.textos;
  t.titulo = f["txtTitulo"].Text();
  t.planta = f["CmbPlanta"].List(k);
  const Control& cr = f["CmbResis"];
  if (resis >= 0 && resis < cr.ListCount()) t.clase_resistente = cr.List(resis);
  const Control& cs = f["CmbServi"];
  if (servi >= 0 && servi < cs.ListCount()) t.clase_servicio = cs.List(servi);
  t.posicion = static_cast<int>(*pos);
  t.N = f("TxtQ", 3).Text();
  t.Mx = f("TxtQ", 1).Text();
  t.My = f("TxtQ", 2).Text();
  return d;
}

FrmPilMade::Calculado FrmPilMade::CalculaElemento(const DatosVentanaPilarMadera& d) {
  ResultadoPilarMadera r = CalcPilarMadera(d.pilar);
  if (r.calculado) return r;
  return Rechazo{TextoMensajePilarMadera(r.rechazo.msg), Msg(9)};
}

void FrmPilMade::EscribeResultado(Formulario& f, const DatosVentanaPilarMadera&,
                                  const ResultadoPilarMadera& r) {
  f["TxtRes1"].FijaText(TextoCoefGlobalPilarMadera(r));
  f["TxtRes2"].FijaText(TextoCoefAxilPilarMadera(r));
  f["TxtRes3"].FijaText(TextoCoefFuegoPilarMadera(r));
}

std::vector<std::string> FrmPilMade::Avisos(const ResultadoPilarMadera& r) {
  std::vector<std::string> v;
  for (const Aviso& a : r.avisos) v.push_back(TextoMensajePilarMadera(a.msg));
  return v;
}

bool FrmPilMade::EscribeListado(Formulario&, const std::string& ruta,
                                const DatosVentanaPilarMadera& d, const ResultadoPilarMadera& r) {
  return listado::GrabaLineas(ruta, ListadoPilarMadera(d.pilar, r, d.textos, d.unidades));
}

void FrmPilMade::DeclaraAutocomprobacion(Autocomprobacion& a) const {
  DeclaraPropuestaCargasPilar(a);
  a.Coeficientes({"TxtRes1", "TxtRes2", "TxtRes3"});
  a.Accion("TxtQ(3)");
  a.Accion("TxtQ(1)").Tipico(0.5);
  a.Accion("TxtQ(2)").Tipico(0.3);
  for (const char* c : {"txtTramo(3)", "txtTramo(4)", "txtTramo(0)"}) a.Resistencia(c, 1);
  a.Interruptor("slenderness", "LePil(12)", 1.5, 8, 26);
  a.Espejo("txtTramo(3)", "txtTramo(4)").Y("TxtQ(1)", "TxtQ(2)").Y("TxtBetaX", "TxtBetaY");
  a.NoTomaEdicion();
  // The typed forces against the code's buckling interaction in both
  // planes and both persistent combinations, rebuilt from the class's
  // figures (timber/cota_pilar_madera.h).
  a.Cota("coefficients within the code's buckling interaction of the typed forces",
         CotaDeUltimoCalculo<FrmPilMade>(
             [](const DatosVentanaPilarMadera& d, const ResultadoPilarMadera& r) {
               return CotaPilarMadera(d.pilar, r);
             }));
}

}  // namespace zv
