#include "concrete/frm_pil_horm.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>
#include <utility>

#include "columns/cargas_pilar_formulario.h"
#include "concrete/calc_pilar.h"
#include "concrete/hermano_existente.h"
#include "controls/pickers.h"
#include "core/autocomprobacion_cuando.h"
#include "core/cifras_sin_redondear.h"
#include "core/datos_generales.h"
#include "core/globales.h"
#include "core/interaccion.h"
#include "core/materiales.h"
#include "core/mensajes.h"
#include "core/numeros.h"
#include "core/unidades.h"
#include "core/ventana_hormigon.h"
#include "listing/kit_listado.h"

namespace zv {

namespace {

// Span boxes by position (LuzX1, LuzX2, LuzY1, LuzY2) and which of them
// are cantilevers (may be 0): the take-down's own table.
const CajasLucesPilar& PilCajas(int p) { return CajasDePosicion(static_cast<PosicionPilar>(p)); }

double PilNumero(Formulario& f, std::string_view nombre, int i = -1) {
  return LeeNumero(std::string_view(f(nombre, i).Text()));
}

double PilProp(Control& c, const char* prop) { return LeeNumero(std::string_view(c.Prop(prop))); }

int PilPosicion(Formulario& f) {
  for (int i = 0; i < 3; ++i)
    if (f("OpPosPil", i).Value() != 0) return i;
  return -1;
}

// The column as the section checker's column section takes it (its
// sibling SFPI): the grades by name, a circle's ties in that window's own
// picker, and the design moments of a slender direction, minimum
// eccentricity and second-order part included (EHE art. 42.2.1, 43.5),
// since the section checker adds only the minimum eccentricity; a short
// direction keeps its typed moment, raised there as here. Moments in the
// box's units (LbQSI: the SI factor).
std::vector<std::pair<std::string, std::string>> CajasSeccionPilar(const VentanaElemento& v) {
  const auto& w = static_cast<const FrmPilHorm&>(v);
  std::vector<std::pair<std::string, std::string>> r;
  if (!w.UltimaEntrada() || !w.UltimoResultado()) return r;
  const EntradaPilar& e = w.UltimaEntrada()->pilar;
  const ResultadoPilar& res = *w.UltimoResultado();
  if (e.grado_hormigon >= 0) r.emplace_back("CmbHorm", std::to_string(e.grado_hormigon + 1));
  if (e.grado_acero >= 0) r.emplace_back("CmbAcero", std::to_string(e.grado_acero + 1));
  if (e.circular) {
    r.emplace_back("UcCercos2.NumBarras", e.sin_cercos ? "0" : "1");
    r.emplace_back("UcCercos2.Diametro", FormatoLibreUsuario(e.diam_cercos));
    r.emplace_back("UcCercos2.Separacion", FormatoLibreUsuario(e.sep_cercos));
  }
  const auto caja = [&](int i, double m) {
    const double si = SistemaUnidades == 1 ? 1.0 : LeeNumero(std::string_view(w.C("LbQSI", i).Caption()));
    r.emplace_back("TxtQ(" + std::to_string(i) + ")", FormatoLibreUsuario(m * si));
  };
  const double N = e.Nd;
  if (e.circular) {
    if (res.ExcentricidadAdicional[0] > 0.0) {
      caja(1, MomentosConMinima(N, std::hypot(e.Md1, e.Md2), e.ancho).con_minima +
                  N * res.ExcentricidadAdicional[0]);
      caja(2, 0.0);
    }
    return r;
  }
  const double M[2] = {e.Md1, e.Md2}, lados[2] = {e.canto, e.ancho};
  for (int j = 0; j < 2; ++j)
    if (res.ExcentricidadAdicional[static_cast<std::size_t>(j)] > 0.0)
      caja(j + 1, MomentosConMinima(N, M[j], lados[j]).con_minima +
                      N * res.ExcentricidadAdicional[static_cast<std::size_t>(j)]);
  return r;
}

// Where the section checker may read lower than the column: with neither
// typed moment reaching e_min·N and a slender direction, the design moment
// written for that direction stays in the other direction's pair there,
// where the column keeps the typed moment and its second-order part.
bool MinimasJuntasEnSeccion(const EntradaPilar& e, const ResultadoPilar& r) {
  if (e.circular) return false;
  const bool esbelto = r.ExcentricidadAdicional[0] > 0.0 || r.ExcentricidadAdicional[1] > 0.0;
  return esbelto && std::fabs(e.Md1) < e.Nd * ExcentricidadMinima(e.canto) &&
         std::fabs(e.Md2) < e.Nd * ExcentricidadMinima(e.ancho);
}

}  // namespace

void DeclaraSeccionPilHorm(Formulario& f) {
  // Section: the two panels share one place, the shape shows one of them.
  f.CreaRotulo("LblForma", -1, "Frm1", "Sección", 120, 720, 1100);
  f.CreaEn("ComboBox", "CmbForma", -1, "Frm1", {1260, 690, 1500, 300})
      .FijaLista({"Rectang.", "Circular"});
  f.CreaEn("Frame", "PctCuadr", -1, "Frm1", {120, 1080, 4380, 3900});
  f.CreaRotulo("LbB", -1, "PctCuadr", "b (cm)", 120, 300, 800);
  f.CreaNumero("txtTramo", 3, "PctCuadr", {960, 270, 900, 285}, "30", 0, 1000, "b (cm)");
  f.CreaRotulo("LbH", -1, "PctCuadr", "h (cm)", 2100, 300, 800);
  f.CreaNumero("txtTramo", 4, "PctCuadr", {2940, 270, 900, 285}, "30", 0, 1000, "h (cm)");
  const char* caras[2] = {"Cara 1", "Cara 2"};
  for (int i = 1; i <= 2; ++i) {
    const int top = 240 + 420 * i;
    f.CreaRotulo("LbArm", i, "PctCuadr", caras[i - 1], 120, top + 30, 1600);
    Control& p = f.CreaEn("UCNumDiam", "UCArmPilar", i, "PctCuadr", {1860, top, 1150, 270});
    p.FijaProp("NumBarras", "2");
    p.FijaProp("Diametro", "16");
  }
  const char* laterales[2] = {"Laterales cara b", "Laterales cara h"};
  for (int i = 3; i <= 4; ++i) {
    const int top = 240 + 420 * i;
    f.CreaEn("CheckBox", "ChPil", i, "PctCuadr", {120, top, 1650, 285}).FijaCaption(laterales[i - 3]);
    Control& p = f.CreaEn("UCNumDiam", "UCArmPilar", i, "PctCuadr", {1860, top, 1150, 270});
    p.FijaProp("NumBarras", "1");
    p.FijaProp("Diametro", "12");
    p.FijaVisible(false);
    f.CreaEn("Label", "Pctllave", i, "PctCuadr", {3120, top, 240, 270})
        .FijaBackColor(0x00808080)
        .FijaVisible(false);
  }
  f.CreaRotulo("LbCercos", -1, "PctCuadr", "Cercos", 120, 2370, 1600);
  {
    Control& c = f.CreaEn("UCNumDiamSep", "UCCercos", -1, "PctCuadr", {1860, 2340, 2100, 270});
    c.FijaProp("NumBarras", "1");
    c.FijaProp("Diametro", "6");
    c.FijaProp("Separacion", "15");
  }
  f.CreaRotulo("Lbnota", -1, "PctCuadr",
               "Las caras 1 y 2 toman el momento en dirección X (Md1); las laterales, el de "
               "dirección Y.",
               120, 2820, 4140, 720);

  f.CreaEn("Frame", "PctCir", -1, "Frm1", {120, 1080, 4380, 3900}).FijaVisible(false);
  f.CreaRotulo("LbD", -1, "PctCir", "D (cm)", 120, 300, 800);
  f.CreaNumero("txtTramo", 0, "PctCir", {960, 270, 900, 285}, "30", 0, 1000, "D (cm)");
  f.CreaRotulo("LbArm", 0, "PctCir", "Armadura", 120, 690, 1600);
  {
    Control& p = f.CreaEn("UCNumDiam", "UCArmPilar", 0, "PctCir", {1860, 660, 1150, 270});
    p.FijaProp("NumBarras", "6");
    p.FijaProp("Diametro", "16");
  }
  f.CreaRotulo("LbCercosCir", -1, "PctCir", "Cercos", 120, 1110, 1600);
  {
    Control& c = f.CreaEn("UCNumDiamSep", "UCNumDiamSep1", -1, "PctCir", {1860, 1080, 2100, 270});
    c.FijaProp("NumBarras", "1");
    c.FijaProp("Diametro", "6");
    c.FijaProp("Separacion", "15");
  }

  f.CreaRotulo("LblEsv", -1, "Frm1", "Coef. flexión esviada", 120, 5130, 2400);
  {
    // The check shows the coefficient it took here and leaves the list
    // with no choice where no row applies: never an input.
    f.CreaEn("ComboBox", "cmbesviada", -1, "Frm1", {2640, 5100, 900, 300})
        .FijaLista(TextosEsviada())
        .FijaUso(Control::Uso::DelCalculo);
  }
}

void DeclaraCargasPilHorm(Formulario& f) {
  // Factored loads (units by the work's system).
  f.CreaRotulo("LblCargas", -1, "Frm1", "Esfuerzos mayorados", 120, 5580, 4300);
  struct FilaCarga {
    int i;
    const char* rotulo;
    const char* st;
    const char* si;
    const char* defecto;
  };
  // The moments keep their directions: each is named by the spans that
  // give it (Md1 the X spans', Md2 the Y spans'), either may be the larger.
  const FilaCarga cargas[3] = {{3, "Axil N", "t", "kN", "40"},
                               {1, "Momento en dirección X (luces X)", "m·t", "m·kN", "0"},
                               {2, "Momento en dirección Y (luces Y)", "m·t", "m·kN", "0"}};
  for (int j = 0; j < 3; ++j) {
    const FilaCarga& q = cargas[j];
    const int top = 5940 + 390 * j;
    f.CreaRotulo("LbQ", q.i, "Frm1", q.rotulo, 120, top + 30, 2720);
    f.CreaNumero("TxtQ", q.i, "Frm1", {2880, top, 840, 285}, q.defecto, -1e6, 1e6, q.rotulo)
        .MarcaAccion();
    f.CreaRotulo("lbST", q.i, "Frm1", q.st, 3780, top + 30, 700);
    f.CreaRotulo("lbSI", q.i, "Frm1", q.si, 3780, top + 30, 700).FijaVisible(false);
    f.CreaRotulo("LbQSI", q.i, "Frm1", "10", 3780, top + 30, 400).FijaVisible(false);
  }

  // Position in plan and the spans around the column; each position's
  // boxes live on its own plan, only the chosen plan shows.
  f.CreaRotulo("LblPos", -1, "Frm1", "Situación", 4620, 300, 1200);
  const char* posiciones[3] = {"centro", "borde", "esquina"};
  for (int i = 0; i < 3; ++i)
    f.CreaEn("OptionButton", "OpPosPil", i, "Frm1", {4620 + 1480 * i, 660, 1400, 285})
        .FijaCaption(posiciones[i]);
  f.CreaEn("Label", "ShSitu", -1, "Frm1", {4620, 1080, 4440, 3000}).FijaVisible(false);
  const char* defectos[12] = {"4.50", "4.50", "5.00", "5.00", "4.60", "5.10",
                              "1.10", "1.00", "5.15", "1.00", "4.50", "4.50"};
  // Places of LuzX1, LuzX2, LuzY1, LuzY2 on a plan (the column at its centre).
  const Formulario::Caja sitios[4] = {
      {240, 1380, 900, 285}, {3300, 1380, 900, 285}, {1770, 360, 900, 285}, {1770, 2400, 900, 285}};
  // The plans are pictures behind their boxes; the boxes of a position
  // show with its plan.
  for (int i = 0; i < 3; ++i) {
    f.CreaEn("Label", "Ptpilar", i, "Frm1", {4620, 1080, 4440, 3000})
        .FijaBackColor(0x00F0F0F0)
        .FijaVisible(i == 0);
    f.CreaEn("Label", "ShPil", i, "Frm1", {4620 + 2010, 1080 + 1320, 420, 420})
        .FijaBackColor(0x00C0C0C0)
        .FijaVisible(i == 0);
    for (int j = 0; j < 4; ++j) {
      const int caja = PilCajas(i).caja[j];
      Formulario::Caja c = sitios[j];
      c.left += 4620;
      c.top += 1080;
      f.CreaNumero("LePil", caja, "Frm1", c, defectos[caja], -1000, 1000,
                   RotuloLuzPilar(j, PilCajas(i).voladizo[j]))
          .FijaVisible(i == 0);
      if (PilCajas(i).voladizo[j])
        f.CreaRotulo("LbAst", caja, "Frm1", "*", c.left + c.width + 60, c.top + 30, 180)
            .FijaVisible(false);
    }
  }
  f.CreaRotulo("LbCotaPuedeValorCero", -1, "Frm1", "*  Esta cota puede tomar valor cero", 4620,
               4140, 4440)
      .FijaVisible(false);

  // Elevation: the storey height, the column above and the footing.
  f.CreaRotulo("LbAltura", -1, "Frm1", "Altura pilar (m)", 4620, 4530, 1900);
  // A column has a length: 10 cm is below any column, 100 m above any storey.
  f.CreaNumero("LePil", 12, "Frm1", {6600, 4500, 900, 285}, "3.10", 0.1, 100, "Altura pilar (m)");
  f.CreaEn("Label", "ShpilSup", -1, "Frm1", {8100, 4260, 300, 500}).FijaBackColor(0x00C0C0C0);
  f.CreaEn("Label", "LnpilSup", -1, "Frm1", {7800, 4800, 900, 30}).FijaBackColor(0);
  f.CreaEn("Label", "ShPilAlz", -1, "Frm1", {8100, 4860, 300, 600}).FijaBackColor(0x00C0C0C0);
  f.CreaEn("Label", "ShZap", -1, "Frm1", {7800, 5460, 900, 200})
      .FijaBackColor(0x00808080)
      .FijaVisible(false);

  // The enclosure of edge and corner columns: the facade standing on the
  // head floor, which the take-down takes where heavier than the building
  // data's.
  f.CreaEn("Label", "ShSis", -1, "Frm1", {4620, 5820, 4440, 60}).FijaBackColor(0x00C0C0C0);
  f.CreaRotulo("LbCer", -1, "Frm1", "Cerramiento (sin mayorar)", 4620, 5970, 2600)
      .FijaVisible(false);
  f.CreaNumero("TxtQ", 0, "Frm1", {7320, 5940, 900, 285}, "800", 0, 1e6,
               "Cerramiento (sin mayorar)")
      .MarcaAccion()
      .FijaVisible(false);
  f.CreaRotulo("lbST", 0, "Frm1", "kg/m", 8280, 5970, 700);
  f.CreaRotulo("lbSI", 0, "Frm1", "kN/m", 8280, 5970, 700).FijaVisible(false);
  f.CreaRotulo("LbQSI", 0, "Frm1", ".01", 8280, 6330, 400).FijaVisible(false);
  f.CreaEn("Label", "ShVigIzq", -1, "Frm1", {4620, 6720, 1200, 240})
      .FijaBackColor(0x00C0C0C0)
      .FijaVisible(false);
  f.CreaEn("Label", "LnVigIzqI", -1, "Frm1", {4620, 6990, 1200, 30}).FijaBackColor(0).FijaVisible(false);
  f.CreaEn("Label", "LnVigIzqS", -1, "Frm1", {4620, 6660, 1200, 30}).FijaBackColor(0).FijaVisible(false);
  for (int j = 0; j < 2; ++j)
    for (const char* n : {"LineP1", "LineP2", "LineP3"}) {
      const int k = n[5] - '1';
      f.CreaEn("Label", n, j, "Frm1", {6000 + 300 * k + 1200 * j, 6360, 30, 300})
          .FijaBackColor(0)
          .FijaVisible(false);
    }
  f.CreaRotulo("LbP1", 0, "Frm1", "q", 4620, 6360, 300).FijaVisible(false);
  f.CreaRotulo("LbP1", 1, "Frm1", "=", 4980, 6360, 200).FijaVisible(false);
  f.CreaRotulo("LbP1", 2, "Frm1", "800", 5220, 6360, 700).FijaVisible(false);
}

std::optional<VentanaElemento::Rechazo> RechazoEntradaPilHorm(
    Formulario& f, int pos, bool circular, const std::function<bool(const Control&)>& no_leida) {
  // Sizes and the chosen position's spans, one box for both.
  bool mal = circular ? !(PilNumero(f, "txtTramo", 0) >= 20)
                      : !(PilNumero(f, "txtTramo", 3) >= 20) || !(PilNumero(f, "txtTramo", 4) >= 20);
  for (int j = 0; j < 4; ++j) {
    const double v = PilNumero(f, "LePil", PilCajas(pos).caja[j]);
    if (PilCajas(pos).voladizo[j] ? !(v >= 0) : !(v >= 0.5)) mal = true;
  }
  if (mal) return VentanaElemento::Rechazo{Msg(1273) + "\r\n" + Msg(8), Msg(9)};
  // The check is for compression, over a length.
  if (PilNumero(f, "TxtQ", 3) < 0)
    return VentanaElemento::Rechazo{Msg(1661) + RotuloCaja(f("TxtQ", 3)), Msg(9), "TxtQ(3)"};
  if (!(PilNumero(f, "LePil", 12) > 0))
    return VentanaElemento::Rechazo{Msg(1662) + RotuloCaja(f("LePil", 12)), Msg(9), "LePil(12)"};
  // Every number the check reads within what its box admits (no infinity,
  // no "not a number").
  for (const auto& c : f.Controles()) {
    if (!c->RangoAdmitido()) continue;
    if (c->Name() == "LePil" && c->Index() != 12) {
      bool cuenta = false;
      for (int j = 0; j < 4; ++j) cuenta = cuenta || PilCajas(pos).caja[j] == c->Index();
      if (!cuenta) continue;
    }
    if (CajaDeOtraFormaPilar(f, *c) || CajaNoLeidaCargasPilar(f, *c)) continue;
    if (no_leida && !EsEntradaDelCalculo(f, *c) && no_leida(*c)) continue;
    const double v = LeeNumero(std::string_view(c->Text()));
    if (!(v >= c->RangoAdmitido()->minimo && v <= c->RangoAdmitido()->maximo))
      return VentanaElemento::Rechazo{Msg(1664) + RotuloCaja(*c), Msg(9), c->NombreCompleto()};
  }
  return std::nullopt;
}

bool CajaNoLeidaPilHorm(const Formulario& f, const Control& c) {
  return CajaNoLeidaCargasPilar(f, c) || CajaDeOtraFormaPilar(f, c);
}

Control& CercosPilHorm(Formulario& f, bool circular) {
  return circular ? f["UCNumDiamSep1"] : f["UCCercos"];
}

std::optional<VentanaElemento::Rechazo> RechazoCercosPilHorm(Formulario& f, bool circular) {
  Control& c = CercosPilHorm(f, circular);
  // A column without ties has no spacing to give: the check reports it as
  // failing its ties.
  if (!(LeeEntero(c.Prop("NumBarras")) > 0)) return std::nullopt;
  if (!(PilProp(c, "Separacion") > 0))
    return VentanaElemento::Rechazo{Msg(1595) + c.NombreCompleto(), Msg(9)};
  return std::nullopt;
}

std::optional<VentanaElemento::Rechazo> RechazoCarasSinBarras(Formulario& f, bool circular) {
  auto cuenta = [&](int i) { return LeeEntero(f("UCArmPilar", i).Prop("NumBarras")); };
  auto rechazo = [&](int i) {
    return RechazoNoPositivo(f("LbArm", i).Caption() + " (" + f("UCArmPilar", i).NombreCompleto() +
                             ")");
  };
  // The spacing of LeeBarrasPilHorm divides by these counts.
  if (circular) {
    if (cuenta(0) < 1) return rechazo(0);
    return std::nullopt;
  }
  const bool con3 = f("ChPil", 3).Value() != 0, con4 = f("ChPil", 4).Value() != 0;
  if (std::min(cuenta(1), cuenta(2)) + (con4 ? cuenta(4) : 0) < 1)
    return rechazo(cuenta(1) < 1 ? 1 : 2);
  if ((con3 ? cuenta(3) + 2 : cuenta(2)) < 1) return rechazo(2);
  return std::nullopt;
}

void LeeBarrasPilHorm(Formulario& f, EntradaPilar& e, double fyd) {
  const bool circular = e.circular;
  // Bar groups: a hidden lateral group counts nothing.
  auto capacidad = [&](Control& p) {
    return AreaBarras(p.Prop("NumBarras"), p.Prop("Diametro"), static_cast<float>(fyd));
  };
  auto cuenta = [](Control& p) { return LeeEntero(p.Prop("NumBarras")); };
  e.num_barras = {};
  if (circular) {
    Control& p0 = f("UCArmPilar", 0);
    e.cap_armadura[0] = capacidad(p0);
    e.num_barras[0] = cuenta(p0);
    e.separacion_barras = SeparacionBarrasCirculo(e.ancho, e.recub_nominal, cuenta(p0));
  } else {
    Control &p1 = f("UCArmPilar", 1), &p2 = f("UCArmPilar", 2);
    Control &p3 = f("UCArmPilar", 3), &p4 = f("UCArmPilar", 4);
    const bool con3 = f("ChPil", 3).Value() != 0, con4 = f("ChPil", 4).Value() != 0;
    e.cap_armadura[0] = capacidad(p1);
    e.cap_armadura[1] = capacidad(p2);
    if (con3) e.cap_armadura[2] = capacidad(p3);
    if (con4) e.cap_armadura[3] = capacidad(p4);
    e.num_barras[1] = cuenta(p1);
    e.num_barras[2] = cuenta(p2);
    e.num_barras[3] = con3 ? cuenta(p3) : 0;
    e.num_barras[4] = con4 ? cuenta(p4) : 0;
    // Each group's own bar sets its depth.
    Control* grupos[4] = {&p1, &p2, &p3, &p4};
    const bool con[4] = {true, true, con3, con4};
    for (int g = 0; g < 4; ++g)
      e.diam_grupos[g] = con[g] ? LeeEntero(grupos[g]->Prop("Diametro")) : 0;
  }
  e.diam_barra_max = 0;
  e.diam_barra_min = 50;
  for (int i = circular ? 0 : 1; i <= (circular ? 0 : 4); ++i) {
    Control& p = f("UCArmPilar", i);
    const double dm = p.Visible() ? LeeEntero(p.Prop("Diametro")) : 0;
    if (dm > 0) {
      e.diam_barra_max = std::max(e.diam_barra_max, dm);
      e.diam_barra_min = std::min(e.diam_barra_min, dm);
    }
  }
  if (!circular) {
    // Adjacent bars' axes: cover, tie and half the largest bar in from
    // each face. A main face without bars has no spacing: the check
    // refuses the infinity.
    const double a = e.recub_nominal + LeeEntero(f["UCCercos"].Prop("Diametro")) / 1000.0 +
                     e.diam_barra_max / 2000.0;
    const int nb = std::min(e.num_barras[1], e.num_barras[2]);
    e.separacion_barras = SeparacionBarrasPilar(e.ancho, e.canto, a,
                                                nb > 0 ? nb + e.num_barras[4] : 0,
                                                e.num_barras[3]);
  }
}

void EscribeResultadoPilHorm(Formulario& f, const ResultadoPilar& r) {
  const TextosResultadoPilar t = TextosResultado(r);
  f["TxtRes1"].FijaText(t.TxtRes1);
  f["TxtRes2"].FijaText(t.TxtRes2);
  f["TxtRes3"].FijaText(t.TxtRes3);
  if (r.cuantia_excesiva) f["txtW"].FijaVisible(true);
  if (r.indice_esviada >= 0 && r.indice_esviada < f["cmbesviada"].ListCount())
    f["cmbesviada"].FijaListIndex(r.indice_esviada);
}

FrmPilHorm::FrmPilHorm() : VentanaCalculo("frmPilHorm", "HPIL") {}

void FrmPilHorm::DeclaraControles(Formulario& f) {
  RegistraPickers();
  f.FijaCaption("Pilares de Hormigón Armado");
  f.FijaTamano(12480, 9540);
  DeclaraTiraComandos(f);

  // Initial data; the level comes before the column above, so that a
  // stored ChPilSup wins over the level rule when an element is loaded.
  f.CreaEn("UCframe", "UCframe1", -1, "", {120, 540, 2940, 3780}).FijaCaption("Datos iniciales");
  DeclaraBloqueHormigon(f, "UCframe1", 300);
  // A column carries no partitions: the block's row stays out of sight.
  f["LblPart"].FijaVisible(false);
  f["cmbPart"].FijaVisible(false);
  f.CreaEn("CheckBox", "ChPilSup", -1, "UCframe1", {90, 2550, 2760, 285})
      .FijaCaption("Pilar en planta superior")
      .FijaValue(1);

  f.CreaEn("UCframe", "UCframeRecDat", -1, "", {120, 4410, 2940, 2500})
      .FijaCaption("Recuperar datos");
  f.CreaEn("ListBox", "List1", -1, "UCframeRecDat", {90, 270, 2760, 2130})
      .FijaToolTip("Click para ver y doble Click para borrar");

  f.CreaEn("UCframe", "UCframe2", -1, "", {120, 7000, 2940, 2160}).FijaCaption("Resultados");
  f.CreaRotulo("LblCoef", -1, "UCframe2", "Coeficientes seguridad:", 90, 270, 2700);
  const char* res[3] = {"Global", "Axil", "Cercos"};
  for (int i = 1; i <= 3; ++i) {
    const int top = 270 + 360 * i;
    f.CreaRotulo("LblRes" + std::to_string(i), -1, "UCframe2", res[i - 1], 90, top + 30, 1300);
    EsResultado(f.CreaEn("TextBox", "TxtRes" + std::to_string(i), -1, "UCframe2",
                         {1500, top, 1300, 285})
                    .FijaLocked(true));
  }
  EsResultado(f.CreaEn("TextBox", "txtW", -1, "UCframe2", {90, 1710, 2710, 285})
                  .FijaText("Cuantía excesiva")
                  .FijaLocked(true)
                  .FijaVisible(false),
              Limpieza::Ocultar);

  // The column.
  f.CreaEn("Frame", "Frm1", -1, "", {3180, 540, 9180, 8620}).FijaCaption("Pilar de Hormigón");
  f.CreaRotulo("LblTitulo", -1, "Frm1", "Descripción:", 120, 300, 1100);
  f.CreaEn("TextBox", "txtTitulo", -1, "Frm1", {1260, 270, 3240, 285}).FijaText("Pilar Hormigón 01");

  DeclaraSeccionPilHorm(f);
  DeclaraCargasPilHorm(f);

  f.CreaEn("RichTextBox", "RichTextBox1", -1, "", {3180, 540, 9180, 8620}).FijaVisible(false);

  AtiendeCargasPilHorm(f, cargas_);
  AtiendeSeccionPilHorm(f, cargas_);
}

void FrmPilHorm::FijaDefectos(Formulario& f) { DefectosCargasPilHorm(f, cargas_); }

void FrmPilHorm::TrasCargar(Formulario& f) { AbreCargasPilHorm(f, cargas_); }

FrmPilHorm::Lectura FrmPilHorm::LeeEntrada(Formulario& f) {
  // A work without storeys, or a stored level beyond the list.
  const int k = f["CmbPlanta"].ListIndex();
  if (k < 0 || f["CmbPlanta"].ListCount() == 0) return Rechazo{Msg(1663), Msg(9)};
  if (const Control* c = ListaMaterialSinEleccion(f)) return Rechazo{Msg(1794) + c->NombreCompleto(), Msg(9)};
  const int pos = PilPosicion(f);
  if (pos < 0) return Rechazo{Msg(1665), Msg(9)};
  const bool circular = f["CmbForma"].ListIndex() == 1;

  if (auto r = RechazoEntradaPilHorm(f, pos, circular)) return *r;
  if (auto r = RechazoCercosPilHorm(f, circular)) return *r;
  if (auto r = RechazoCarasSinBarras(f, circular)) return *r;

  std::optional<EntradaCargasPilar> ec = LeeEntradaCargasPilar(f);
  if (ec) ec->peso_pilar = PesoPilarHormigon(f);
  const std::optional<CargasPilar> c = ec ? CalCargasHormigon(*ec, Datos) : std::nullopt;
  if (!c) return Rechazo{Msg(1663), Msg(9)};

  DatosVentanaPilar d;
  d.ehe = EHE;
  d.unidades = SistemaUnidades;
  d.ac_sismo = AcSismo;
  EntradaPilar& e = d.pilar;
  e.circular = circular;
  e.ancho = PilNumero(f, "txtTramo", circular ? 0 : 3) / 100;
  e.canto = circular ? -1 : PilNumero(f, "txtTramo", 4) / 100;
  e.indice_recub = f["CmbRecub"].ListIndex();
  e.recub_nominal =
      e.indice_recub >= 0 ? LeeNumero(std::string_view(f["CmbRecub"].List(e.indice_recub))) / 1000 : 0;
  e.Fck = c->Fck, e.Fyk = c->Fyk, e.Fcd = c->Fcd, e.Fyd = c->Fyd, e.FydAcero = c->FydAcero;
  e.control = c->CtrlForm;

  LeeBarrasPilHorm(f, e, c->Fyd);
  e.Nd = LeeCarga(f, 3);
  e.Md1 = LeeCarga(f, 1);
  e.Md2 = LeeCarga(f, 2);
  Control& cercos = CercosPilHorm(f, circular);
  e.sin_cercos = !(LeeEntero(cercos.Prop("NumBarras")) > 0);
  e.diam_cercos = LeeEntero(cercos.Prop("Diametro"));
  e.sep_cercos = PilProp(cercos, "Separacion");
  e.recub = e.recub_nominal + e.diam_cercos / 1000 + e.diam_barra_max / 2000;
  e.longitud = PilNumero(f, "LePil", 12);

  TextosVentanaPilar& t = d.textos;
  t.titulo = f["txtTitulo"].Text();
  const BloqueHormigon b = LeeBloqueHormigon(f, TiHorGral, TiAceGral, ControlGral);
  e.grado_hormigon = b.hormigon;
  e.grado_acero = b.acero;
  t.planta = b.texto_planta;
  t.ambiente_general = b.texto_ambiente_general;
  t.ambiente_especifico = b.texto_ambiente_especifico;
  t.indice_ambiente_especifico = b.exposicion_especifica;
  t.cemento = b.texto_cemento;
  t.posicion = pos;
  t.TxtQ1 = f("TxtQ", 1).Text();
  t.TxtQ2 = f("TxtQ", 2).Text();
  t.TxtQ3 = f("TxtQ", 3).Text();
  t.peso_pilares = c->PesoPilar;
  return d;
}

FrmPilHorm::Calculado FrmPilHorm::CalculaElemento(const DatosVentanaPilar& d) {
  ResultadoPilar r = Calc_Pilar(d.pilar, d.ehe, d.ac_sismo);
  if (!r.calculado) return Rechazo{r.rechazo, r.titulo_rechazo};
  return r;
}

void FrmPilHorm::EscribeResultado(Formulario& f, const DatosVentanaPilar&, const ResultadoPilar& r) {
  EscribeResultadoPilHorm(f, r);
}

std::vector<std::string> FrmPilHorm::Avisos(const ResultadoPilar& r) { return TextosAvisosPilar(r); }

bool FrmPilHorm::EscribeListado(Formulario&, const std::string& ruta, const DatosVentanaPilar& d,
                                const ResultadoPilar& r) {
  return listado::GrabaLineas(ruta, Listado_pilares(d.pilar, r, d.textos, d.ehe, d.unidades));
}

void FrmPilHorm::DeclaraAutocomprobacion(Autocomprobacion& a) const {
  DeclaraPropuestaCargasPilar(a);
  a.Coeficientes({"TxtRes1", "TxtRes2", "TxtRes3"});
  SinRedondearDeUltimoCalculo<FrmPilHorm>(a, {"TxtRes1", "TxtRes2"},
                                          [](const auto&, const auto& r) {
                                            return CifrasSinRedondear{r.CoefGlobal, r.CoefAxil};
                                          });
  DeclaraAxilPilar<FrmPilHorm>(a, [](const DatosVentanaPilar& d, const ResultadoPilar& r) {
    return PilarBajoElEquilibrio(d.pilar, r);
  });
  a.Accion("TxtQ(1)").Tipico(2);
  a.Accion("TxtQ(2)").Tipico(1);
  for (const char* c : {"txtTramo(3)", "txtTramo(4)", "txtTramo(0)"}) a.Resistencia(c, 1);
  a.Resistencia("UCArmPilar(0).NumBarras");
  a.Resistencia("UCArmPilar(0).Diametro");
  for (int cara : {0, 1}) {
    const auto fuerte = [cara](const DatosVentanaPilar& d, const ResultadoPilar&) {
      return !d.pilar.circular &&
             CaraFuertePilar(d.pilar.cap_armadura[0], d.pilar.cap_armadura[1], cara);
    };
    const std::string c = "UCArmPilar(" + std::to_string(cara + 1) + ")";
    a.Resistencia(c + ".NumBarras", 0, RazonBarrasCaraPilar(), {"TxtRes1"})
        .Cuando(kCuandoBarrasCaraPilar,
                CuandoDeUltimoCalculo<FrmPilHorm>(
                    [cara, fuerte](const DatosVentanaPilar& d, const ResultadoPilar& r) {
                      return fuerte(d, r) || BarraEntreEsquinasEsbeltaPilar(d.pilar, r, cara);
                    }));
    a.Resistencia(c + ".Diametro", 0, kRazonCaraFuertePilar, {"TxtRes1"})
        .Cuando("the face is the stronger main face", CuandoDeUltimoCalculo<FrmPilHorm>(fuerte));
  }
  a.Interruptor("slenderness", "LePil(12)", 1.5, 9, 30);
  // Turned a quarter round, b and h, the two moments and the two planes'
  // buckling lengths change places, and the main faces' bars become the
  // side faces': the same column only with a bar at each corner and none
  // between (a face of one bar, or bars of two sizes, is another column
  // turned).
  a.Espejo("txtTramo(3)", "txtTramo(4)").Y("TxtQ(1)", "TxtQ(2)")
      .Y("LePil(0)", "LePil(2)").Y("LePil(1)", "LePil(3)")
      .SoloCon("UCArmPilar(1).NumBarras", "2").SoloCon("UCArmPilar(2).NumBarras", "2")
      .SoloCon("ChPil(3)", "0").SoloCon("ChPil(4)", "0")
      .SoloConIguales("UCArmPilar(1).Diametro", "UCArmPilar(2).Diametro");
  a.Interruptor("minimum eccentricity", "TxtQ(1)", 0, 4, 40);
  // The axial capacity at 0.85 fcd never above EHE-08's at fcd.
  a.EdicionDistinta({"TxtRes1", "TxtRes2"},
                    "EHE-98 art. 39.5 (0.85 fcd) and art. 43.5 (the accidental eccentricity)")
      .NoMayorEn98({"TxtRes2"});
  a.Cota(kCotaPilHorm, CotaPilHorm<FrmPilHorm>());
  // The same column as an existing one: its grades as measured strengths.
  a.Hermano(
      "RHPI",
      [](const VentanaElemento& v) {
        const auto& d = static_cast<const FrmPilHorm&>(v).UltimaEntrada();
        std::vector<std::pair<std::string, std::string>> r;
        if (!d) return r;
        const EntradaPilar& e = d->pilar;
        r = CajasHermanoExistente(e.Fck, e.Fyk, e.Fcd, e.FydAcero, e.control, false);
        return r;
      },
      {{"TxtRes1", "TxtRes1"}, {"TxtRes2", "TxtRes2"}, {"TxtRes3", "TxtRes3"}});
  // The same column as the section checker's column section.
  auto& seccion =
      a.Hermano("SFPI", CajasSeccionPilar,
                {{"TxtRes1", "TxtRes1"}, {"TxtRes2", "txtRes2"}, {"TxtRes3", "TxtRes3"}})
          .DifiereEn("TxtRes1",
                     "EHE art. 42.2.1 and 43.5: a slender column whose typed moments are both "
                     "below e_min N keeps each typed moment with its second-order part in the "
                     "other direction's pair; the section takes one design moment per direction "
                     "in both",
                     CuandoDeUltimoCalculo<FrmPilHorm>(
                         [](const DatosVentanaPilar& d, const ResultadoPilar& r) {
                           return MinimasJuntasEnSeccion(d.pilar, r);
                         }));
  for (const char* c : {"TxtRes1", "TxtRes2"})
    seccion.DifiereEn(c,
                      "EHE-98 art. 15.3 and 90.1: reduced control holds fcd to 10 N/mm2 and fyd "
                      "to three quarters; the section takes the grade at gamma_c 1.5 and gamma_s "
                      "1.15",
                      CuandoDeUltimoCalculo<FrmPilHorm>(
                          [](const DatosVentanaPilar& d, const ResultadoPilar&) {
                            return d.pilar.control == 0;
                          }));
  a.Resistencia("UCCercos.Diametro", 0, kRazonCercoPilar, {"TxtRes1"});
  a.Resistencia("UCCercos.Separacion", 5);
  a.Cota(kCotaCercosPilHorm, CotaCercosPilHorm<FrmPilHorm>());
}

}  // namespace zv
