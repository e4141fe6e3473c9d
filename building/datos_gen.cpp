#include "building/datos_gen.h"

#include <cmath>
#include <utility>
#include <vector>

#include "building/hormigon_mecanico.h"
#include "core/archivo_obra.h"
#include "core/cp1252.h"
#include "core/datos_generales.h"
#include "core/elementos_ventana.h"
#include "core/rutas.h"
#include "core/errores.h"
#include "core/idioma_form.h"
#include "core/interaccion.h"
#include "core/mensajes.h"
#include "core/nombres.h"
#include "core/numeros.h"
#include "core/ventana_elemento.h"

namespace zv {

bool ObraNueva = false;

namespace {

constexpr std::uint32_t RgbDatosGen(int r, int g, int b) {
  return static_cast<std::uint32_t>(r) | static_cast<std::uint32_t>(g) << 8 |
         static_cast<std::uint32_t>(b) << 16;
}
constexpr std::uint32_t kTituloActivo = RgbDatosGen(72, 91, 62);
constexpr std::uint32_t kTituloInactivo = RgbDatosGen(105, 136, 98);

Control& Oculto(Control& c) { return c.FijaVisible(false); }

double ValorDatosGen(const Control& c) { return LeeNumero(std::string_view(c.Text())); }

// The check box of each material block, its title and the inputs it enables.
struct Bloque {
  const char* check;
  int titulo;
  std::vector<const char*> entradas;
};
const std::vector<Bloque>& Bloques() {
  static const std::vector<Bloque> b = {
      {"ChHormigon", 5, {"CmbHorm", "CmbAcero", "CmbControl"}},
      {"ChAcero", 0, {"CmbAcP"}},
      {"ChMadera", 4, {"CmdAyuda", "CmbResis", "CmbServi"}},
      {"ChFabrica", 1, {"TxResFab"}},
      {"ChTerreno", 2, {"TxTens"}},
  };
  return b;
}

AbridorFabrica& AbridorDeFabrica() {
  static AbridorFabrica a;
  return a;
}

}  // namespace

AbridorFabrica InstalaAbridorFabrica(AbridorFabrica a) {
  return std::exchange(AbridorDeFabrica(), std::move(a));
}

DatosGen::DatosGen() : f_("DatosGen") {
  Disena();
  Conecta();
}

namespace {

// What the building data admit, in either unit system (kg or kN): floor and
// cladding loads up to 100 000 (100 t/m2, beyond any floor), storeys up to
// 100 m, a soil stress up to 100 (rock in kg/cm2 and beyond it in N/mm2),
// masonry up to 1 000 and 5 000 kg/m3, a material factor from 1 (a partial
// factor never lowers a strength) to 10, load stages within a century.
// Rows added at run time copy their array's first member, range included.
void DeclaraRangosDatosGen(Formulario& f) {
  const char* cargas[4] = {"P.Prop.", "C.Perm.", "Sobr.Uso", "Tab/Niev."};
  for (int c = 0; c < 4; ++c) {
    for (Control* x : f.Array(kFilasPlanta[c])) x->FijaRango(0, 100000, cargas[c]);
    for (Control* x : f.Array(kFilasSotano[c])) x->FijaRango(0, 100000, cargas[c]);
  }
  for (Control* x : f.Array("TxCot")) x->FijaRango(0, 100, "Altura de planta (m)");
  for (Control* x : f.Array("TextValor")) x->FijaRango(0, 100000, "Cerramiento tipo");
  for (Control* x : f.Array("TextDia")) x->FijaRango(0, 36500, "Día");
  f["TextTotal"].FijaRango(0, 600000, "Total");
  f["TxTens"].FijaRango(0, 100, "T. adm.");
  f["TxResFab"].FijaRango(0, 1000, "Resistencia");
  f["TxCoefMin"].FijaRango(1, 10, "Coef. material");
  f["TxtDensFabr"].FijaRango(0, 5000, "Dens. kg/m3");
}

}  // namespace

void DatosGen::Disena() {
  Formulario& f = f_;
  f.FijaCaption("  Datos Generales");

  // --- the section drawing area and what stands in it ---
  f.CreaEn("PictureBox", "Geom", -1, "", {120, 120, static_cast<int>(AnchoGeom), static_cast<int>(AltoGeom)});
  const char* G = "Geom";
  f.CreaEn("Label", "lbPlan", -1, G, {60, 100, 600, 240}).FijaCaption("Plantas:");
  f.CreaEn("ComboBox", "cmbGeom", 0, G, {660, 60, 600, 315});
  f.CreaEn("Label", "lbSot", -1, G, {1320, 100, 660, 240}).FijaCaption("Sótanos:");
  f.CreaEn("ComboBox", "cmbGeom", 1, G, {1980, 60, 600, 315});
  {
    std::vector<std::string> p, s;
    for (int i = 1; i <= 16; ++i) p.push_back(std::to_string(i));
    for (int i = 0; i <= 4; ++i) s.push_back(std::to_string(i));
    f("cmbGeom", 0).FijaLista(p);
    f("cmbGeom", 1).FijaLista(s);
  }
  f.CreaEn("Label", "Label15", 2, G, {2700, 100, 750, 240}).FijaCaption("Terreno");
  Oculto(f.CreaEn("CheckBox", "ChTerreno", -1, G, {2700, 400, 200, 200})).FijaValue(1);
  f.CreaEn("Label", "LbTens", -1, G, {3450, 100, 700, 240}).FijaCaption("T. adm.:");
  f.CreaEn("TextBox", "TxTens", -1, G, {4150, 60, 650, 285}).FijaText("2");

  f.CreaEn("Label", "LbCS", -1, G, {1665, 600, 3300, 240}).FijaCaption("P.Prop.  C.Perm.     Sobr.Uso   Tab/Niev.  Uso");
  f.CreaEn("UCButton", "cmdCatUso", -1, G, {5100, 600, 780, 240}).FijaCaption("Usos");
  f.CreaEn("Label", "LbCu", -1, G, {50, 800, 735, 210}).FijaCaption("Cubierta");
  // Wider than the classic 705 so that "Planta baja" fits in our font.
  f.CreaEn("Label", "lblPlanta", 0, G, {50, 900, 900, 195});
  f.CreaEn("TextBox", "TxCot", 0, G, {990, 900, 450, 210}).FijaText("3.00");
  const int cols[5] = {1665, 2325, 3255, 3900, 4635};
  const char* const fila0[5] = {"250", "200", "100", "40", "G"};
  const char* const fila1[5] = {"300", "140", "200", "100", "A"};
  const char* const sot0[5] = {"300", "100", "400", "0", "F"};
  for (int fila = 0; fila <= 1; ++fila)
    for (int c = 0; c < 5; ++c)
      f.CreaEn("TextBox", kFilasPlanta[c], fila, G, {cols[c], 1000 + 500 * fila, c < 4 ? 510 : 285, 210}).FijaText(fila == 0 ? fila0[c] : fila1[c]);
  for (int c = 0; c < 5; ++c)
    Oculto(f.CreaEn("TextBox", kFilasSotano[c], 0, G, {cols[c], 2000, c < 4 ? 510 : 285, 195}).FijaText(sot0[c]));
  f.CreaEn("UCButton", "AsignaC", 0, G, {5130, 1000, 480, 480}).FijaCaption("»")
      .FijaToolTip("Asignar a todas las plantas");
  f.CreaEn("UCButton", "AsignaC", 1, G, {5130, 2000, 480, 480}).FijaCaption("»")
      .FijaToolTip("Asignar a todos los sótanos");

  // Unit label pairs: 0 masonry, 1 soil, 2 section grid, 3 enclosure.
  f.CreaEn("Label", "lbST", 1, G, {4860, 100, 900, 240}).FijaCaption("Kg/cm2");
  f.CreaEn("Label", "lbSI", 1, G, {4860, 100, 900, 240}).FijaCaption("N/mm2");
  // The loads' unit over their headings; the storey heights are metres
  // (both placed by the section's layout).
  f.CreaEn("Label", "lbST", 2, G, {960, 700, 600, 210}).FijaCaption("Kg/m2");
  f.CreaEn("Label", "lbSI", 2, G, {960, 700, 600, 210}).FijaCaption("kN/m2");
  f.CreaEn("Label", "LbAltM", -1, G, {960, 700, 600, 210}).FijaCaption("h (m)");

  // --- enclosure ---
  const int x0 = 6225;
  f.CreaEn("UCframe", "FrCerr", -1, "", {x0, 120, 5400, 2640}).FijaCaption("Cerramiento tipo");
  f.CreaEn("Label", "lbST", 3, "FrCerr", {3780, 200, 900, 210}).FijaCaption("Kg/m2");
  f.CreaEn("Label", "lbSI", 3, "FrCerr", {3780, 200, 900, 210}).FijaCaption("kN/m2");
  for (int i = 0; i < 6; ++i) {
    f.CreaEn("TextBox", "TextDescr", i, "FrCerr", {120, 420 + 300 * i, 3540, 285});
    f.CreaEn("TextBox", "TextValor", i, "FrCerr", {3780, 420 + 300 * i, 800, 285}).FijaText("0");
  }
  f.CreaEn("Label", "LbTotal", -1, "FrCerr", {2800, 2280, 900, 210}).FijaCaption("Total:");
  f.CreaEn("TextBox", "TextTotal", -1, "FrCerr", {3780, 2240, 800, 285}).FijaText("0");

  // --- load stages; the two live-load per cents are carried, not shown ---
  f.CreaEn("UCframe", "FrEsc", -1, "", {x0, 2820, 5400, 1740}).FijaCaption("Escalones de carga");
  f.CreaEn("Label", "LbDias", -1, "FrEsc", {3780, 200, 1200, 210}).FijaCaption("Día");
  const char* const etapas[4] = {"Peso propio", "Tabiquería y cerramientos", "Cargas permanentes",
                                 "Sobrecargas de uso"};
  Oculto(f.CreaEn("TextBox", "TextDescr", 6, "FrEsc", {120, 1620, 3540, 285}).FijaText("Sobrecarga frecuente"));
  for (int i = 0; i < 4; ++i) {
    f.CreaEn("TextBox", "TextDescr", 7 + i, "FrEsc", {120, 420 + 300 * i, 3540, 285}).FijaText(etapas[i])
        .FijaLocked(true);
    f.CreaEn("TextBox", "TextDia", i, "FrEsc", {3780, 420 + 300 * i, 800, 285}).FijaText("0");
  }
  Oculto(f.CreaEn("TextBox", "TextDescr", 11, "FrEsc", {120, 1620, 3540, 285}).FijaText("Sobrecarga cuasi-permanente"));
  Oculto(f.CreaEn("TextBox", "TextDia", 4, "FrEsc", {3780, 1620, 800, 285}).FijaText("20"));
  Oculto(f.CreaEn("TextBox", "TextDia", 5, "FrEsc", {3780, 1620, 800, 285}).FijaText("10"));
  Oculto(f.CreaEn("Label", "Label16", -1, "FrEsc", {120, 1620, 2000, 210}).FijaCaption("Reparto sobrecarga de uso"));
  Oculto(f.CreaEn("Label", "Label17", -1, "FrEsc", {4650, 1620, 200, 210}).FijaCaption("%"));

  // --- material blocks ---
  f.CreaEn("UCframe", "FrMat", -1, "", {x0, 4620, 5400, 2640}).FijaCaption("Materiales");
  const char* M = "FrMat";
  f.CreaEn("Label", "Label15", 5, M, {120, 240, 2000, 210}).FijaCaption("Hormigón Armado");
  Oculto(f.CreaEn("CheckBox", "ChHormigon", -1, M, {4900, 240, 200, 200})).FijaValue(1);
  f.CreaEn("ComboBox", "CmbHorm", -1, M, {120, 480, 1000, 315})
      .FijaLista({"HA-10", "HA-15", "HA-20", "HA-25", "HA-30", "HA-35", "HA-40", "HA-45", "HA-50"});
  f.CreaEn("ComboBox", "CmbAcero", -1, M, {1200, 480, 1150, 315}).FijaLista({"B-400-S", "B-500-S"});
  f.CreaEn("Label", "lblControl", 0, M, {2450, 520, 800, 210}).FijaCaption("Control:");
  f.CreaEn("ComboBox", "CmbControl", -1, M, {3250, 480, 1450, 315})
      .FijaLista({"Reducido", "Normal", "Intenso"});
  f.CreaEn("Label", "LblCem", -1, M, {2450, 520, 800, 210}).FijaCaption("Cemento:");
  f.CreaEn("ComboBox", "CmbCem", -1, M, {3250, 480, 1450, 315}).FijaLista({"Recomendado", "Otros"});

  f.CreaEn("Label", "Label15", 0, M, {120, 900, 1800, 210}).FijaCaption("Acero Laminado");
  Oculto(f.CreaEn("CheckBox", "ChAcero", -1, M, {4900, 900, 200, 200})).FijaValue(1);
  f.CreaEn("ComboBox", "CmbAcP", -1, M, {2000, 860, 1150, 315})
      .FijaLista({"A37", "A42", "A52", "S 235", "S 275", "S 355"});

  f.CreaEn("Label", "Label15", 4, M, {120, 1260, 850, 210}).FijaCaption("Madera");
  Oculto(f.CreaEn("CheckBox", "ChMadera", -1, M, {4900, 1260, 200, 200})).FijaValue(1);
  f.CreaEn("ComboBox", "CmbResis", -1, M, {1000, 1220, 900, 315})
      .FijaLista({"C14", "C16", "C18", "C20", "C22", "C24", "C27", "C30", "C35", "C40", "C45", "C50",
                  "D18", "D24", "D30", "D35", "D40", "D50", "D60", "D70", "GL24", "GL28", "GL32",
                  "GL36"});
  f.CreaEn("ComboBox", "CmbServi", -1, M, {2000, 1220, 1150, 315})
      .FijaLista({"Clase 1", "Clase 2", "Clase 3"});
  f.CreaEn("UCButton", "CmdAyuda", -1, M, {3250, 1220, 400, 315}).FijaCaption("?");

  f.CreaEn("Label", "Label15", 1, M, {120, 1620, 2000, 210}).FijaCaption("Muros de fábrica");
  Oculto(f.CreaEn("CheckBox", "ChFabrica", -1, M, {4900, 1620, 200, 200})).FijaValue(1);
  f.CreaEn("Label", "LbResFab", -1, M, {120, 1900, 1100, 210}).FijaCaption("Resistencia:");
  f.CreaEn("TextBox", "TxResFab", -1, M, {1250, 1860, 700, 285}).FijaText("68.6");
  f.CreaEn("Label", "lbST", 0, M, {2000, 1900, 800, 210}).FijaCaption("Kg/cm2");
  f.CreaEn("Label", "lbSI", 0, M, {2000, 1900, 800, 210}).FijaCaption("N/mm2");
  f.CreaEn("Label", "LbCoefMin", -1, M, {2900, 1900, 1100, 210}).FijaCaption("Coef. material:");
  f.CreaEn("TextBox", "TxCoefMin", -1, M, {4050, 1860, 600, 285}).FijaText("1.70");
  f.CreaEn("Label", "LbDens", -1, M, {120, 2240, 1100, 210}).FijaCaption("Dens. kg/m3:");
  f.CreaEn("TextBox", "TxtDensFabr", -1, M, {1250, 2200, 700, 285}).FijaText("1500");
  f.CreaEn("Label", "LbCat", -1, M, {2050, 2240, 700, 210}).FijaCaption("Categ.:");
  f.CreaEn("ComboBox", "cmbCatControl", -1, M, {2750, 2200, 650, 315}).FijaLista({" I", "II"});
  f.CreaEn("ComboBox", "cmbCatEjec", -1, M, {3450, 2200, 650, 315}).FijaLista({" A", " B", " C"});
  f.CreaEn("UCButton", "cmdFabr", -1, M, {4200, 2200, 1050, 315}).FijaCaption("Fábrica...")
      .FijaEnabled(static_cast<bool>(AbridorDeFabrica().abre));
  Oculto(f.CreaEn("Label", "Label15", 3, M, {120, 2500, 2000, 210}).FijaCaption("Rehabilitación HA"));
  Oculto(f.CreaEn("CheckBox", "chRehabHA", -1, M, {4900, 2500, 200, 200})).FijaValue(1);

  f.CreaEn("UCButton", "Aceptar", -1, "", {8100, 7380, 1500, 420}).FijaCaption("Aceptar");
  f.CreaEn("UCButton", "Cancelar", -1, "", {9800, 7380, 1500, 420}).FijaCaption("Cancelar");
  for (const auto& b : Bloques()) f("Label15", b.titulo).FijaForeColor(kTituloActivo);
  DeclaraRangosDatosGen(f);
}

void DatosGen::Conecta() {
  Formulario& f = f_;
  f.OnForm(Evento::Load, [this] { Protege("DatosGen_Form_Load", [this] { Form_Load(); }); });
  f.OnForm(Evento::QueryUnload, [this](ArgsEvento& a) {
    if (ObraNueva && !aceptado_) {
      // A new work has no building data yet: leaving now would leave a work
      // every element window reads without floors or loads.
      Mensaje(Msg(250), Msg(134), Icono::Exclamacion);
      a.Cancel = true;
    }
  });
  f.OnForm(Evento::Unload, [this] {
    CierraFabrica();
    ObraNueva = false;
    if (AlDescargar) AlDescargar();
  });
  f.On("cmbGeom", Evento::Click, [this] { LaySeccion(); });
  f.On("Aceptar", Evento::Click, [this] { Protege("DatosGen_Aceptar_Click", [this] { Aceptar_Click(); }); });
  f.On("Cancelar", Evento::Click, [this] {
    CierraFabrica();
    if (!ObraNueva) f_.Descarga();
  });
  f.On("cmdFabr", Evento::Click, [this] {
    if (AbridorDeFabrica().abre) AbridorDeFabrica().abre(*this);
  });
  f.On("AsignaC", Evento::Click, [this](Control& c) { AsignaC_Click(c.Index()); });
  for (const auto& b : Bloques()) f.On(b.check, Evento::Click, [this](Control& c) { Bloque_Click(c); });
  f.On("TextValor", Evento::Change, [this] { RecalculaTotal(); });
  auto filtro = [](Control& c, ArgsEvento& a) {
    if (a.KeyAscii == 8) {
      c.FijaText("");
      return;
    }
    if (a.KeyAscii == 13) return;  // Enter confirms, it is no category
    int k = a.KeyAscii;
    if (k >= 'a' && k <= 'z') k -= 'a' - 'A';
    // The use categories of the code run from A to G; anything else would
    // reach the element windows as a category they cannot look up.
    if (k < 'A' || k > 'G') k = 'A';
    c.FijaText("");
    a.KeyAscii = k;
  };
  f.On("TxtCUsoP", Evento::KeyPress, filtro);
  f.On("TxtCUsoS", Evento::KeyPress, filtro);
  f.On("cmdCatUso", Evento::Click, [this] { CatUso_Click(); });
  f.On("CmdAyuda", Evento::Click, [this] { AyudaMadera_Click(); });
}

void DatosGen::LaySeccion() {
  zv::Seccion(f_, seccion_);
  if (AlDibujar) AlDibujar();
}

void DatosGen::CorrigeIndices() {
  struct Indice {
    std::int16_t& v;
    int minimo, maximo, defecto;
    const char* nombre;
  };
  const Indice indices[] = {
      {Nplan, 1, 16, 5, "Nplan"},          {Nsot, 0, 4, 2, "Nsot"},
      {TiHorGral, 0, 8, 3, "TiHorGral"},   {TiAceGral, 0, 1, 0, "TiAceGral"},
      {ControlGral, 0, 2, 1, "ControlGral"}, {TiCemGral, 0, 1, 0, "TiCemGral"},
      {TiAcPGral, 0, 5, 4, "TiAcPGral"},   {TiClResis, 1, 24, 1, "TiClResis"},
      {TiClServi, 1, 3, 1, "TiClServi"},   {TiCatFabr, 0, 1, 0, "TiCatFabr"},
      {TiCatEjec, 0, 2, 0, "TiCatEjec"},
  };
  std::string fuera;
  for (const auto& i : indices)
    if (i.v < i.minimo || i.v > i.maximo) {
      i.v = static_cast<std::int16_t>(i.defecto);
      fuera += std::string(fuera.empty() ? "" : ", ") + i.nombre;
    }
  if (!fuera.empty()) Mensaje(Msg(1813) + fuera, Msg(134), Icono::Exclamacion);
}

void DatosGen::Form_Load() {
  Formulario& f = f_;
  aceptado_ = false;
  cargada_ = false;
  CargaIdiomaForm(f, false);
  for (Control* c : f.DeTipo("ComboBox"))
    if (c->ListCount() > 0) c->FijaListIndex(0);
  const bool ehe08 = EHE == 2008;
  f("lblControl", 0).FijaVisible(!ehe08);
  f["CmbControl"].FijaVisible(!ehe08);
  f["LblCem"].FijaVisible(ehe08);
  f["CmbCem"].FijaVisible(ehe08);
  CoefArido = 1;
  CoefBeta = 1;

  CorrigeIndices();
  porcentajes_ = {EscalonesCarga[5], EscalonesCarga[6]};
  const float p5 = porcentajes_[0], p6 = porcentajes_[1];
  if (!std::isfinite(p5) || !std::isfinite(p6) || p5 < 0 || p6 < 0 || p5 + p6 > 100) {
    // The boxes are hidden: the user could not correct them, so the stored
    // values are replaced by the defaults once, and said so.
    Mensaje(Msg(897) + "\r" + Msg(1810), Msg(9), Icono::Exclamacion);
    porcentajes_ = {20, 10};
  }
  pasaMatPan();

  if (ObraNueva) {
    f["Cancelar"].FijaVisible(false);
  } else {
    f("cmbGeom", 0).FijaEnabled(false);
    f("cmbGeom", 1).FijaEnabled(false);
  }
  cargada_ = true;
}

void DatosGen::Bloque_Click(Control& c) {
  for (const auto& b : Bloques()) {
    if (MinusculasNombre(b.check) != MinusculasNombre(c.Name())) continue;
    const bool activo = c.Value() == 1;
    f_("Label15", b.titulo).FijaForeColor(activo ? kTituloActivo : kTituloInactivo);
    for (const char* e : b.entradas) f_[e].FijaEnabled(activo);
  }
}

void DatosGen::RecalculaTotal() {
  // Runs while the user types: a value no float holds leaves the total
  // empty (Aceptar refuses the box by its range) instead of raising.
  float suma = 0;
  for (int i = 0; i < 6; ++i) {
    const auto v = LeeNumeroSiCabe(f_("TextValor", i).Text());
    if (!v || std::fabs(*v) > 1e30) {
      f_["TextTotal"].FijaText("");
      return;
    }
    suma += static_cast<float>(*v);
  }
  // The user's separator, as every other box of the window shows it.
  f_["TextTotal"].FijaText(SistemaUnidades == 1 ? FormatoEntero(suma) : FormatoDec2(suma));
}

void DatosGen::AsignaC_Click(int indice) {
  Formulario& f = f_;
  seccion_.NumPlantas = f("cmbGeom", 0).ListIndex() + 1;
  seccion_.NumSotanos = f("cmbGeom", 1).ListIndex();
  seccion_.NumAlturas = seccion_.NumPlantas + seccion_.NumSotanos;
  const int F = seccion_.NumPlantas, B = seccion_.NumSotanos;
  if (indice == 0 && F >= 2) {
    for (int i = 2; i <= F; ++i) {
      for (const char* n : kFilasPlanta) f(n, i).FijaText(f(n, 1).Text());
      f("TxCot", i - 1).FijaText(f("TxCot", 0).Text());
    }
  } else if (indice == 1 && B >= 2) {
    for (int i = 2; i <= B; ++i) {
      for (const char* n : kFilasSotano) f(n, i).FijaText(f(n, 1).Text());
      f("TxCot", F + i - 1).FijaText(f("TxCot", F).Text());
    }
  }
}

void DatosGen::CatUso_Click() {
  static const char* const kTabla[10] = {
      "DEFINICIÓN DE SOBRECARGAS Y COEF. DE SIMULTANEIDAD",
      "CATEGORÍAS DE USO- C.T.E.",
      "  A.- Zonas residenciales.",
      "  B.- Zonas administrativas.",
      "  C.- Zonas de acceso al público.",
      "        (a excepción de las de categorías A, B y D)",
      "  D.- Zonas comerciales.",
      "  E.- Zonas de tráfico y aparcamiento para vehículos ligeros.",
      "  F.- Cubiertas transitables accesibles privadamente.",
      "  G.- Cubiertas accesibles sólo para conservación."};
  std::string texto;
  for (int i = 0; i < 10; ++i) {
    Msg(1036 + i) = kTabla[i];
    texto += (i ? "\r\n" : "") + Msg(1036 + i);
  }
  UI().MsgBox(texto, Botones::Ok, Icono::Pregunta, "");
}

void DatosGen::AyudaMadera_Click() {
  std::string t = Msg(696) + "\r\n" + Msg(697) + "\r\n" + Msg(698) + "\r\n" + Msg(699) + "\r\n\r\n" +
                  Msg(700) + "\r\n" + Msg(701) + "\r\n" + Msg(702) + "\r\n" + Msg(703);
  UI().MsgBox(t, Botones::Ok, Icono::Pregunta, Msg(704));
}

bool DatosGen::ValidaAceptacion() {
  Formulario& f = f_;
  const int F = f("cmbGeom", 0).ListIndex() + 1;
  const int B = f("cmbGeom", 1).ListIndex();
  auto aviso = [](const std::string& t) { Mensaje(t, Msg(9), Icono::Exclamacion); };

  // Only the rows that will be stored: a hidden row keeps old texts the
  // user can no longer see or correct.
  bool negativo = false, fuera = false;
  std::vector<const Control*> revisadas;
  auto mira = [&](const Control& c) {
    revisadas.push_back(&c);
    double v = 0;
    try {
      v = ValorDatosGen(c);
    } catch (const AppError&) {
      fuera = true;  // beyond the range of a number
    }
    if (v < 0) negativo = true;
    // Every value is stored in single precision.
    if (std::fabs(v) > 1e30) fuera = true;
  };
  for (int i = 0; i <= F; ++i)
    for (int c = 0; c < 4; ++c) mira(f(kFilasPlanta[c], i));
  for (int j = 1; j <= B; ++j)
    for (int c = 0; c < 4; ++c) mira(f(kFilasSotano[c], j));
  for (int k = 0; k < F + B; ++k) mira(f("TxCot", k));
  for (int i = 0; i < 6; ++i) mira(f("TextValor", i));
  for (int i = 0; i < 4; ++i) mira(f("TextDia", i));
  if (negativo) {
    aviso(Msg(707) + "\r" + Msg(8));
    return false;
  }
  for (const char* n : {"TxTens", "TxResFab", "TxCoefMin", "TxtDensFabr", "TextTotal"}) mira(f[n]);
  if (fuera) {
    aviso(Msg(1815) + "\r" + Msg(8));
    return false;
  }
  // Then what each stored box admits, naming the first box refused.
  for (const Control* c : revisadas) {
    const auto& r = c->RangoAdmitido();
    const auto v = LeeNumeroSiCabe(c->Text());
    if (r && v && (*v < r->minimo || *v > r->maximo)) {
      aviso(TextoFueraDeRango(*c));
      return false;
    }
  }
  if (porcentajes_[0] + porcentajes_[1] > 100) {
    aviso(Msg(897) + "\r" + Msg(8));
    return false;
  }
  for (int k = 0; k <= F + B; ++k) {
    const Control& uso = k <= F ? f("TxtCUsoP", k) : f("TxtCUsoS", k - F);
    if (uso.Text().empty()) {
      aviso(Msg(1811) + (k == 0 ? Msg(17) : NombreNivel(k, F)));
      return false;
    }
  }
  for (int i = 0; i < 6; ++i) {
    const std::string& t = f("TextDescr", i).Text();
    // The building-data file writes texts between double quotes with no
    // escape, in Windows-1252: either would corrupt or lose the text.
    if (t.find('"') != std::string::npos || !RepresentableEnCp1252(t)) {
      aviso(Msg(1812) + std::to_string(i + 1));
      return false;
    }
  }
  return true;
}

void DatosGen::CierraFabrica() {
  if (AbridorDeFabrica().cierra) AbridorDeFabrica().cierra();
}

void DatosGen::RecibeFabrica(const std::vector<DatoDevuelto>& datos) {
  AplicaDevolucionFabrica(f_, datos);
}

void DatosGen::Aceptar_Click() {
  // The open masonry dialog hands its values back first, so that they are
  // what is stored.
  CierraFabrica();
  if (!ValidaAceptacion()) return;
  if (BuscaSinMayusculas(CarpetaObra, "Datos.lCE")) {
    const Boton r = UI().MsgBox(Msg(1347) + "\r" + Msg(1348) + "\r" + Msg(12), Botones::YesNo,
                                Icono::Exclamacion, Msg(13));
    if (r != Boton::Yes) return;
  }
  const DatosGenerales antes = Datos;
  pasaPanMat();
  if (ArchivoObra("datos.~ce", "G", ResultadoArch) != ResultadoArchivo::Cargado) {
    // Nothing reached the file: the record stays what the file holds, and
    // the window stays open with the user's values.
    Datos = antes;
    Mensaje(Msg(1814), Msg(9), Icono::Exclamacion);
    return;
  }
  ListaRtf();
  SaveImage(UneRuta(CarpetaObra, "datos"), f_);
  aceptado_ = true;
  f_.Descarga();
}

}  // namespace zv
