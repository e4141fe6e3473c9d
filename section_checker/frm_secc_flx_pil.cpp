#include "section_checker/frm_secc_flx_pil.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "controls/formas_dibujo.h"
#include "controls/pickers.h"
#include "core/autocomprobacion_cuando.h"
#include "core/cifras_sin_redondear.h"
#include "core/compresion.h"
#include "core/datos_generales.h"
#include "core/globales.h"
#include "core/items_coma.h"
#include "core/materiales.h"
#include "core/mensajes.h"
#include "core/numeros.h"
#include "core/unidades.h"
#include "core/ventana_hormigon.h"
#include "listing/kit_listado.h"
#include "section_checker/listado_secc_flx_pil.h"
#include "section_checker/ventana_seccion.h"

namespace zv {

namespace {

// A shown option beyond its list, and a bar count or diameter that is no
// whole number of at least 0 (a damaged data file): refused before the check.
constexpr int kPilMsgOpcion = 1620;
constexpr int kPilMsgBarras = 1621;

constexpr std::uint32_t kPilHormigon = 0xC0C0C0;
constexpr std::uint32_t kPilAcero = 0x0000C0;
// Result figures: black, red (0x00BBGGRR) where the result fails.
constexpr std::uint32_t kFlxPilTextoPasa = 0x000000;
constexpr std::uint32_t kFlxPilTextoFalla = 0x0000FF;
constexpr int kPilLadosCirculo = 24;

// The graph's drawing objects: grid lines, labels, curve segments.
constexpr int kPilLineasCuad = 19 + 13;
constexpr int kPilTramos = kGrafCurvas * kGrafTramosRect;

// Whether a picker's value is a number at all (a damaged data file may hold
// any text, which would read as 0).
bool PilEsNumero(std::string t) {
  std::replace(t.begin(), t.end(), ',', '.');
  const auto a = t.find_first_not_of(' '), b = t.find_last_not_of(' ');
  return a != std::string::npos && EsNumeroFichero(std::string_view(t).substr(a, b - a + 1));
}

// Bar count or diameter of a picker: nothing when damaged.
std::optional<int> PilEntero(const Control& c, const char* prop) {
  if (!PilEsNumero(c.Prop(prop))) return std::nullopt;
  const auto v = LeeNumeroSiCabe(c.Prop(prop));
  if (!v || !(*v >= 0 && *v <= 1e6)) return std::nullopt;
  return static_cast<int>(std::nearbyint(*v));
}

std::optional<GrupoBarrasSecc> PilGrupo(Formulario& f, const char* nombre, int i) {
  const Control& p = f(nombre, i);
  const auto n = PilEntero(p, "NumBarras"), d = PilEntero(p, "Diametro");
  if (!n || !d) return std::nullopt;
  return GrupoBarrasSecc{*n, *d};
}

double PilCota(Formulario& f, int i) {
  return LeeNumero(std::string_view(f("txtTramo", i).Text())) / 100;
}

int PilTwips(double v) { return static_cast<int>(std::lround(std::clamp(v, -1e6, 1e6))); }

void PilFormaSeccion(Formulario& f) {
  const bool rect = f["CmbForma"].ListIndex() == 0;
  f["PctCuadr"].FijaVisible(rect);
  f["PctCir"].FijaVisible(!rect);
}

void PilOpcionales(Formulario& f, int i) {
  if (i != 3 && i != 4) return;
  const bool on = f("ChPil", i).Value() == 1;
  f("UCArmPilar", i).FijaVisible(on);
  f("Pctllave", i).FijaVisible(on);
}

Control& PilPicker(Formulario& f, const char* kind, const char* nombre, int i,
                   const std::string& marco, Formulario::Caja caja, const char* n, const char* d) {
  Control& p = f.CreaEn(kind, nombre, i, marco, caja);
  p.FijaProp("NumBarras", n);
  p.FijaProp("Diametro", d);
  p.FijaBackColor(16643033);
  return p;
}

void PilDeclaraRectangulo(Formulario& f) {
  f.CreaEn("Frame", "PctCuadr", -1, "FrmSecc", {120, 300, 5700, 2580}).GuardaPropiedad("BorderStyle", "0");
  f.CreaEn("LienzoFormas", "Picture2", -1, "PctCuadr", {900, 0, 1800, 1800});
  CreaForma(f, "ShpPilar", -1, "Picture2", 300, 300, 1200, 1200, 0, kPilHormigon);
  CreaForma(f, "ShpCerco", -1, "Picture2", 390, 390, 1020, 1020, kPilAcero).FijaProp("Relleno", "No");
  // The bars of faces 1 and 2, and the braces of the optional groups:
  // vertical for the side faces, horizontal for the main ones.
  CreaForma(f, "ShpCara", 1, "Picture2", 450, 450, 900, 60, kPilAcero, kPilAcero);
  CreaForma(f, "ShpCara", 2, "Picture2", 450, 1290, 900, 60, kPilAcero, kPilAcero);
  CreaLinea(f, "Pctllave", 3, "Picture2", 1620, 450, 1620, 1350, kPilAcero).FijaVisible(false);
  CreaLinea(f, "Pctllave", 4, "Picture2", 450, 180, 1350, 180, kPilAcero).FijaVisible(false);
  f.CreaNumero("txtTramo", 4, "PctCuadr", {240, 760, 600, 285}, "30", 0, 1000, "h (cm)");
  f.CreaNumero("txtTramo", 3, "PctCuadr", {1500, 1860, 600, 285}, "30", 0, 1000, "b (cm)");
  PilPicker(f, "UCNumDiam", "UCArmPilar", 1, "PctCuadr", {3240, 120, 1150, 270}, "2", "25");
  f.CreaEn("CheckBox", "ChPil", 3, "PctCuadr", {2880, 540, 300, 270});
  PilPicker(f, "UCNumDiam", "UCArmPilar", 3, "PctCuadr", {3240, 540, 1150, 270}, "2", "12")
      .FijaVisible(false);
  f.CreaEn("CheckBox", "ChPil", 4, "PctCuadr", {2880, 960, 300, 270});
  PilPicker(f, "UCNumDiam", "UCArmPilar", 4, "PctCuadr", {3240, 960, 1150, 270}, "2", "12")
      .FijaVisible(false);
  PilPicker(f, "UCNumDiam", "UCArmPilar", 2, "PctCuadr", {3240, 1380, 1150, 270}, "2", "25");
  f.CreaRotulo("Label3", -1, "PctCuadr", "Cercos pilar", 120, 2250, 1300);
  PilPicker(f, "UCNumDiamSep", "UCCercos", -1, "PctCuadr", {1500, 2220, 1800, 270}, "1", "8")
      .FijaProp("Separacion", "15");
}

void PilDeclaraCirculo(Formulario& f) {
  f.CreaEn("Frame", "PctCir", -1, "FrmSecc", {120, 300, 5700, 2580}).GuardaPropiedad("BorderStyle", "0");
  f.CreaEn("LienzoFormas", "PicCirculo", -1, "PctCir", {900, 0, 1800, 1800});
  // The outline of the section as a polygon of short lines.
  const double pi = 3.14159265358979323846;
  for (int i = 0; i < kPilLadosCirculo; ++i) {
    const double a1 = 2 * pi * i / kPilLadosCirculo, a2 = 2 * pi * (i + 1) / kPilLadosCirculo;
    CreaLinea(f, "LnCirculo", i, "PicCirculo", PilTwips(900 + 600 * std::cos(a1)),
              PilTwips(900 + 600 * std::sin(a1)), PilTwips(900 + 600 * std::cos(a2)),
              PilTwips(900 + 600 * std::sin(a2)));
    CreaLinea(f, "LnCercoCir", i, "PicCirculo", PilTwips(900 + 510 * std::cos(a1)),
              PilTwips(900 + 510 * std::sin(a1)), PilTwips(900 + 510 * std::cos(a2)),
              PilTwips(900 + 510 * std::sin(a2)), kPilAcero);
  }
  f.CreaNumero("txtTramo", 0, "PctCir", {1500, 1860, 600, 285}, "30", 0, 1000, "D (cm)");
  f.CreaRotulo("Label10", -1, "PctCir", "Armado:", 2880, 150, 900);
  PilPicker(f, "UCNumDiam", "UCArmPilar", 0, "PctCir", {3840, 120, 1150, 270}, "6", "12");
  f.CreaRotulo("Label9", -1, "PctCir", "Cercos:", 120, 2250, 1300);
  PilPicker(f, "UCNumDiamSep", "UcCercos2", -1, "PctCir", {1500, 2220, 1800, 270}, "1", "8")
      .FijaProp("Separacion", "15");
}

void PilDeclaraCargas(Formulario& f) {
  f.CreaEn("Frame", "PtCargas", -1, "FrmSecc", {5940, 300, 2820, 2580}).GuardaPropiedad("BorderStyle", "0");
  const std::string m = "PtCargas";
  f.CreaRotulo("Label4", 1, m, "Esfuerzos mayorados", 120, 120, 2580);
  // Each caption is one line of text, "Mmáx =": a subscript label laid over
  // it would collide with its "=". The loads in the work's units, as
  // LeeCarga reads them, by the unit labels of both systems (lbST, lbSI)
  // over the hidden SI factor "10" (LbQSI); the defaults are technical, and
  // ten times larger in an SI work (CambiaUnidades).
  struct FilaCarga {
    int q;
    const char* rotulo;
    const char* st;
    const char* si;
    const char* defecto;
    const char* caja;
  };
  const FilaCarga filas[] = {
      {3, "N =", "t", "kN", "80", "N"},
      {1, "Mmáx =", "m·t", "m·kN", "17.5", "M máx"},
      {2, "Mmín =", "m·t", "m·kN", "0", "M mín"},
  };
  for (int k = 0; k < 3; ++k) {
    const FilaCarga& r = filas[k];
    const int top = 600 + 480 * k;
    f.CreaRotulo("LbCarga", k, m, r.rotulo, 120, top + 30, 780);
    f.CreaNumero("TxtQ", r.q, m, {960, top, 900, 285}, r.defecto, -1e5, 1e5, r.caja).MarcaAccion();
    f.CreaRotulo("lbST", r.q, m, r.st, 1920, top + 30, 800);
    f.CreaRotulo("lbSI", r.q, m, r.si, 1920, top + 30, 800).FijaVisible(false);
    f.CreaRotulo("LbQSI", r.q, m, "10", 2100, 2220, 300).FijaVisible(false);
  }
  f.CreaEn("ComboBox", "cmbesviada", -1, m, {120, 2160, 900, 300})
      .FijaLista(std::vector<std::string>(kItemsEsviada.begin(), kItemsEsviada.end()))
      .FijaVisible(false)
      .FijaUso(Control::Uso::DelCalculo);  // set by the check only
}

void PilDeclaraGrafico(Formulario& f) {
  f.CreaEn("UCframe", "frmTens", -1, "Frm1", {120, 3540, 8880, 4440})
      .FijaCaption("Tensiones sobre la sección");
  f.CreaEn("LienzoFormas", "pctGraf", -1, "frmTens", {195, 270, kGrafAncho, kGrafAlto});
  for (int i = 0; i < kPilLineasCuad; ++i)
    CreaLinea(f, "LCuad", i, "pctGraf", 0, 0, 0, 0, 0x808080).FijaVisible(false);
  for (int i = 0; i <= 18; ++i)
    f.CreaRotulo("LAbs", i, "pctGraf", "", 0, 3760, 390).FijaVisible(false);
  // Short enough that the lowest ordinate label clears the abscissa row.
  for (int j = 0; j <= 12; ++j)
    f.CreaRotulo("LOrd", j, "pctGraf", "", 20, 0, 400, 195).FijaVisible(false);
  for (int i = 0; i < kPilTramos; ++i) {
    Control& l = CreaLinea(f, "LGraf", i, "pctGraf", 0, 0, 0, 0, kGrafAzul);
    l.FijaVisible(false);
    // The section's own curve, the last one, in red and thicker.
    if (i >= (kGrafCurvas - 1) * kGrafTramosRect) {
      l.FijaForeColor(kGrafRojo);
      l.FijaProp("BorderWidth", "2");
    }
  }
  CreaForma(f, "shpNudo", 0, "pctGraf", 0, 0, 90, 90, 0, 0).FijaVisible(false);
}

}  // namespace

FrmSeccFlxPil::FrmSeccFlxPil() : VentanaCalculo("frmSeccFlxPil", "SFPI") {}

void FrmSeccFlxPil::DeclaraControles(Formulario& f) {
  RegistraPickers();  // the bar boxes are pickers from their creation
  FilaTipoSeccion forma;
  forma.etiqueta = "lblDat1";
  forma.combo = "CmbForma";
  forma.items = {"Rectang.", "Circular"};
  DeclaraPanelSeccion(f, "Cálculo de secciones de pilares sometidas a axil y flexión", forma);

  f.CreaRotulo("Label12", -1, "UCframe2", "Coeficientes seguridad:", 90, 270, 2800);
  const char* filas[3][3] = {{"LblRes1", "Global", "TxtRes1"},
                             {"LblRes2", "Axil", "txtRes2"},
                             {"LblRes3", "Cercos", "TxtRes3"}};
  for (int i = 0; i < 3; ++i) {
    const int top = 660 + 480 * i;
    f.CreaRotulo(filas[i][0], -1, "UCframe2", filas[i][1], 90, top + 30, 1200);
    // Black until a result fails: only a failing figure shows red.
    EsResultado(f.CreaEn("TextBox", filas[i][2], -1, "UCframe2", {1380, top, 1500, 285}))
        .FijaLocked(true)
        .FijaForeColor(kFlxPilTextoPasa)
        .FijaBackColor(0xC0FFFF);
    f[filas[i][2]].GuardaPropiedad("FontBold", "True");
  }

  DeclaraMarcoSeccion(f, "Sección Pilar Axil 01");
  Control& titulo = f["txtTitulo"];
  titulo.GuardaPropiedad("FontName", "Arial");
  titulo.GuardaPropiedad("FontSize", "12");
  titulo.GuardaPropiedad("FontBold", "True");
  titulo.GuardaPropiedad("Alignment", "2");
  f.CreaEn("UCframe", "FrmSecc", -1, "Frm1", {120, 540, 8880, 2940}).FijaCaption("Sección y Cargas");
  PilDeclaraRectangulo(f);
  PilDeclaraCirculo(f);
  PilDeclaraCargas(f);
  // Read by nothing; kept in the data file as every text box is.
  for (const char* n : {"TxCercos", "txCuelgue"})
    f.CreaEn("TextBox", n, -1, "Frm1", {6000, 120, 900, 285}).FijaVisible(false);
  PilDeclaraGrafico(f);
  f.CreaEn("RichTextBox", "RichTextBox1", -1, "", {120, 120, 9120, 8040}).FijaVisible(false);

  f.On("CmbForma", Evento::Click, [&f] { PilFormaSeccion(f); });
  f.On("ChPil", Evento::Click, [&f](Control& c, ArgsEvento&) { PilOpcionales(f, c.Index()); });
}

void FrmSeccFlxPil::TrasCargar(Formulario& f) {
  f["CmbForma"].FijaListIndex(0);
  PilFormaSeccion(f);
  f["CmbRecub"].FijaListIndex(2);
  f["CmbHorm"].FijaListIndex(4);
  f["CmbAcero"].FijaListIndex(2);
  // Set by the check only.
  f["cmbesviada"].FijaListIndex(-1);
}

bool FrmSeccFlxPil::CajaNoLeida(const Control& c) const {
  const std::string& n = c.Name();
  if (n == "txtTramo") return (c.Index() == 0) != (C("CmbForma").ListIndex() == 1);
  return n == "TxCercos" || n == "txCuelgue";
}

FrmSeccFlxPil::Lectura FrmSeccFlxPil::LeeEntrada(Formulario& f) {
  const int forma = f["CmbForma"].ListIndex();
  const int recub = f["CmbRecub"].ListIndex();
  const int horm = f["CmbHorm"].ListIndex(), acero = f["CmbAcero"].ListIndex();
  if (forma < 0 || forma > 1 || recub < 0 || recub > 9 || horm < 0 || horm > 9 || acero < 0 ||
      acero > 2 || (horm == 0 && (TiHorGral < 0 || TiHorGral > 8)) ||
      (acero == 0 && (TiAceGral < 0 || TiAceGral > 1)))
    return Rechazo{Msg(kPilMsgOpcion), Msg(9)};

  EntradaSeccFlxPil e;
  e.circular = forma == 1;
  // Only the shape's own sizes: the other's boxes hide and may hold
  // anything a file left there.
  e.b = e.circular ? 0 : PilCota(f, 3);
  e.h = e.circular ? 0 : PilCota(f, 4);
  e.D = e.circular ? PilCota(f, 0) : 0;
  e.sin_recubrimiento = recub == 9;
  e.recub_nominal = e.sin_recubrimiento ? 0 : LeeNumero(std::string_view(f["CmbRecub"].List(recub))) / 1000;
  const std::optional<GrupoBarrasSecc> grupos[5] = {
      PilGrupo(f, "UCArmPilar", 0), PilGrupo(f, "UCArmPilar", 1), PilGrupo(f, "UCArmPilar", 2),
      PilGrupo(f, "UCArmPilar", 3), PilGrupo(f, "UCArmPilar", 4)};
  e.con_laterales = f("ChPil", 3).Value() == 1;
  e.con_adicionales = f("ChPil", 4).Value() == 1;
  // Only the groups the check reads are to be sound.
  const bool leidos[5] = {e.circular, !e.circular, !e.circular, !e.circular && e.con_laterales,
                          !e.circular && e.con_adicionales};
  for (int i = 0; i < 5; ++i)
    if (leidos[i] && !grupos[i]) return Rechazo{Msg(kPilMsgBarras), Msg(9)};
  const GrupoBarrasSecc nada{};
  e.circulo = grupos[0].value_or(nada);
  e.cara1 = grupos[1].value_or(nada);
  e.cara2 = grupos[2].value_or(nada);
  e.laterales = grupos[3].value_or(nada);
  e.adicionales = grupos[4].value_or(nada);
  const Control& cercos = e.circular ? f["UcCercos2"] : f["UCCercos"];
  const auto diam_cercos = PilEntero(cercos, "Diametro");
  if (!diam_cercos) return Rechazo{Msg(kPilMsgBarras), Msg(9)};
  e.diametro_cercos = *diam_cercos;
  const auto num_cercos = PilEntero(cercos, "NumBarras");
  if (!num_cercos) return Rechazo{Msg(kPilMsgBarras), Msg(9)};
  e.sin_cercos = *num_cercos == 0;
  // A spacing that is no number is no spacing; ties without one are refused
  // naming their picker, as the main program's columns refuse them.
  e.separacion_cercos = PilEsNumero(cercos.Prop("Separacion"))
                            ? LeeNumeroSiCabe(cercos.Prop("Separacion")).value_or(0)
                            : 0;
  if (!e.sin_cercos && !(e.separacion_cercos > 0))
    return Rechazo{Msg(1595) + cercos.NombreCompleto(), Msg(9)};
  e.grado_hormigon = ResuelveIndice(horm, TiHorGral);
  e.grado_acero = ResuelveIndice(acero, TiAceGral);
  e.fck = FckHormigon(e.grado_hormigon);
  e.fyk = FykAcero(e.grado_acero);
  e.ehe = EHE;
  e.Nd = LeeCarga(f, 3);
  e.Md1 = LeeCarga(f, 1);
  e.Md2 = LeeCarga(f, 2);
  return e;
}

FrmSeccFlxPil::Calculado FrmSeccFlxPil::CalculaElemento(const EntradaSeccFlxPil& e) {
  ResultadoSeccFlxPil r = CalculaSeccFlxPil(e);
  if (r.rechazo != 0)
    return Rechazo{TextoRechazoSeccFlxPil(r.rechazo), TituloRechazoSeccFlxPil(r.rechazo)};
  return r;
}

void FrmSeccFlxPil::EscribeResultado(Formulario& f, const EntradaSeccFlxPil& e,
                                     const ResultadoSeccFlxPil& r) {
  const TextosSeccFlxPil t = TextosResultadoSeccFlxPil(r);
  f["TxtRes1"].FijaText(t.TxtRes1);
  f["txtRes2"].FijaText(t.txtRes2);
  f["TxtRes3"].FijaText(t.TxtRes3);
  // Red marks what fails, from the same unrounded comparison as the verdict.
  const auto color = [](bool falla) { return falla ? kFlxPilTextoFalla : kFlxPilTextoPasa; };
  f["TxtRes1"].FijaForeColor(color(!r.gamma_supera && r.gamma < 1.0));
  f["txtRes2"].FijaForeColor(color(!r.axil_supera && r.coef_axil < 1.0));
  f["TxtRes3"].FijaForeColor(color(!r.cercos_cumplen));
  Control& esviada = f["cmbesviada"];
  esviada.FijaListIndex(r.indice_esviada >= 0 && r.indice_esviada < esviada.ListCount()
                            ? r.indice_esviada
                            : -1);
  DibujaGrafico(f, &e, &r);
}

std::vector<std::string> FrmSeccFlxPil::Avisos(const ResultadoSeccFlxPil& r) {
  return TextosResultadoSeccFlxPil(r).avisos;
}

bool FrmSeccFlxPil::EscribeListado(Formulario& f, const std::string& ruta,
                                   const EntradaSeccFlxPil& e, const ResultadoSeccFlxPil& r) {
  TextosListadoSeccFlxPil t;
  t.titulo = f["txtTitulo"].Text();
  t.txtN = f("TxtQ", 3).Text();
  t.txtM1 = f("TxtQ", 1).Text();
  t.txtM2 = f("TxtQ", 2).Text();
  t.TxtRes1 = f["TxtRes1"].Text();
  t.txtRes2 = f["txtRes2"].Text();
  return listado::GrabaLineas(ruta, Listado_SeccFlxPil(e, r, t, SistemaUnidades));
}

void FrmSeccFlxPil::TrasElegir(Formulario& f) {
  // A stored check only redraws its graph: no question, no message, and an
  // empty graph for inputs that Calculate would refuse.
  std::optional<EntradaSeccFlxPil> e;
  std::optional<ResultadoSeccFlxPil> r;
  try {
    if (!RechazoDeRango(f, [this](const Control& c) { return CajaNoLeida(c); })) {
      Lectura l = LeeEntrada(f);
      if (auto* x = std::get_if<EntradaSeccFlxPil>(&l)) {
        ResultadoSeccFlxPil c = CalculaSeccFlxPil(*x);
        if (c.rechazo == 0) e = *x, r = c;
      }
    }
  } catch (const AppError&) {
    // Left to the next CALCULAR, which tells.
  }
  DibujaGrafico(f, e ? &*e : nullptr, r ? &*r : nullptr);
}

void FrmSeccFlxPil::DibujaGrafico(Formulario& f, const EntradaSeccFlxPil* e,
                                  const ResultadoSeccFlxPil* r) {
  grafico_ = {};
  if (e && r) grafico_ = CalculaGraficoPilar(DatosGraficoSeccFlxPil(*e, *r));
  const GraficoPilar& g = grafico_;
  for (int i = 0; i < kPilLineasCuad; ++i) {
    Control& l = f("LCuad", i);
    const bool ver = g.valido && i < static_cast<int>(g.cuadricula.size());
    l.FijaVisible(ver);
    if (ver) {
      const SegmentoGrafico& s = g.cuadricula[static_cast<std::size_t>(i)];
      FijaLinea(l, PilTwips(s.x1), PilTwips(s.y1), PilTwips(s.x2), PilTwips(s.y2));
    }
  }
  const auto rotulos = [&f, &g](const char* nombre, int n, const std::vector<RotuloGrafico>& v) {
    for (int i = 0; i < n; ++i) {
      Control& c = f(nombre, i);
      const bool ver = g.valido && i < static_cast<int>(v.size());
      c.FijaVisible(ver);
      if (!ver) continue;
      const RotuloGrafico& x = v[static_cast<std::size_t>(i)];
      c.FijaCaption(x.texto);
      c.FijaGeometria(x.left, x.top, c.Width(), c.Height());
    }
  };
  rotulos("LAbs", 19, g.abscisas);
  rotulos("LOrd", 13, g.ordenadas);
  for (int k = 0; k < kGrafCurvas; ++k) {
    const std::vector<SegmentoGrafico>* curva =
        g.valido ? &g.curvas[static_cast<std::size_t>(k)] : nullptr;
    for (int s = 0; s < kGrafTramosRect; ++s) {
      Control& l = f("LGraf", k * kGrafTramosRect + s);
      const bool ver = curva && s < static_cast<int>(curva->size());
      l.FijaVisible(ver);
      if (!ver) continue;
      const SegmentoGrafico& x = (*curva)[static_cast<std::size_t>(s)];
      FijaLinea(l, PilTwips(x.x1), PilTwips(x.y1), PilTwips(x.x2), PilTwips(x.y2));
    }
  }
  Control& nudo = f("shpNudo", 0);
  nudo.FijaVisible(g.valido);
  if (g.valido) nudo.FijaGeometria(PilTwips(g.punto_x), PilTwips(g.punto_y), 90, 90);
}

void FrmSeccFlxPil::DeclaraAutocomprobacion(Autocomprobacion& a) const {
  a.Coeficientes({"TxtRes1", "txtRes2", "TxtRes3"});
  SinRedondearDeUltimoCalculo<FrmSeccFlxPil>(a, {"TxtRes1", "txtRes2"},
                                             [](const auto&, const auto& r) {
                                               return CifrasSinRedondear{r.gamma, r.coef_axil};
                                             });
  a.Figura(kFiguraFactorPilar, FiguraDeUltimoCalculo<FrmSeccFlxPil>(
                                   [](const EntradaSeccFlxPil& e, const ResultadoSeccFlxPil& r) {
                                     return FiguraFactorPilarCota(CotaDeSeccFlxPil(e, r));
                                   }));
  a.Accion("TxtQ(3)", Autocomprobacion::Efecto::Ambos,
           "below the balance point more axial force raises the bending capacity",
           {"TxtRes1"})
      .Cuando("the column fails below its balance point",
              CuandoDeUltimoCalculo<FrmSeccFlxPil>(
                  [](const EntradaSeccFlxPil& e, const ResultadoSeccFlxPil& r) {
                    return SeccFlxPilBajoElEquilibrio(e, r);
                  }))
      .ComoSube(kFiguraFactorPilar);
  a.Accion("TxtQ(1)");
  a.Accion("TxtQ(2)").Tipico(20);
  for (const char* c : {"txtTramo(3)", "txtTramo(4)", "txtTramo(0)"}) a.Resistencia(c, 1);
  a.Resistencia("UCArmPilar(0).NumBarras");
  // Turned a quarter round (b and h, the two moments change places) the
  // main faces' bars become the side faces': the same section only with a
  // bar at each corner and none between.
  a.Espejo("txtTramo(3)", "txtTramo(4)").Y("TxtQ(1)", "TxtQ(2)")
      .SoloCon("UCArmPilar(1).NumBarras", "2").SoloCon("UCArmPilar(2).NumBarras", "2")
      .SoloCon("ChPil(3)", "0").SoloCon("ChPil(4)", "0")
      .SoloConIguales("UCArmPilar(1).Diametro", "UCArmPilar(2).Diametro");
  for (int cara : {0, 1})
    a.Resistencia("UCArmPilar(" + std::to_string(cara + 1) + ").NumBarras", 0,
                  kRazonCaraFuertePilar, {"TxtRes1"})
        .Cuando("the face is the stronger main face",
                CuandoDeUltimoCalculo<FrmSeccFlxPil>(
                    [cara](const EntradaSeccFlxPil& e, const ResultadoSeccFlxPil& r) {
                      return !e.circular && CaraFuertePilar(r.CapArm[0], r.CapArm[1], cara);
                    }));
  // A section has no second order: the editions differ by the stress
  // block alone, and a block at 0.85 fcd never carries more than at fcd,
  // in bending as in compression.
  a.EdicionDistinta({"TxtRes1", "txtRes2"}, Autocomprobacion::kFcdEHE)
      .NoMayorEn98({"TxtRes1", "txtRes2"});
  a.Cota("load factor within the section's strain-compatibility capacity",
         CotaDeUltimoCalculo<FrmSeccFlxPil>(
             [](const EntradaSeccFlxPil& e, const ResultadoSeccFlxPil& r) {
               return CotaPilar(CotaDeSeccFlxPil(e, r));
             }));
  // The ties' verdict: a thinner tie or a wider spacing never turns it to
  // a pass, nor does the clause's reading, from the bars as typed.
  a.Resistencia("UCCercos.Diametro", 0, kRazonCercoPilar, {"TxtRes1"});
  a.Resistencia("UCCercos.Separacion", 5);
  a.Cota("the ties pass only where EHE art. 42.3.1 lets them",
         CotaDeUltimoCalculo<FrmSeccFlxPil>(
             [](const EntradaSeccFlxPil& e, const ResultadoSeccFlxPil& r) {
               double mayor = 0, menor = 0;
               const auto grupo = [&](const GrupoBarrasSecc& g, bool leido) {
                 if (!leido || g.n <= 0 || g.diametro <= 0) return;
                 mayor = std::max<double>(mayor, g.diametro);
                 menor = menor > 0 ? std::min<double>(menor, g.diametro) : g.diametro;
               };
               grupo(e.circulo, e.circular);
               grupo(e.cara1, !e.circular);
               grupo(e.cara2, !e.circular);
               grupo(e.laterales, !e.circular && e.con_laterales);
               grupo(e.adicionales, !e.circular && e.con_adicionales);
               return CotaCercosPilar(r.cercos_cumplen, e.sin_cercos, e.diametro_cercos,
                                      e.separacion_cercos, mayor, menor,
                                      e.circular ? e.D : std::min(e.b, e.h));
             }));
}

}  // namespace zv
