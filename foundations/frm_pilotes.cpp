#include "foundations/frm_pilotes.h"

#include <cmath>
#include <limits>
#include <string_view>

#include "controls/estratos_suelo.h"
#include "controls/formas_dibujo.h"
#include "controls/pickers.h"
#include "core/cifras_sin_redondear.h"
#include "core/datos_generales.h"
#include "core/interaccion.h"
#include "core/mensajes.h"
#include "core/numeros.h"
#include "core/unidades.h"
#include "foundations/calc_capacidad_pilote.h"
#include "foundations/calc_pilotes.h"
#include "foundations/colores_cimentacion.h"
#include "foundations/listado_pilotes.h"
#include "foundations/tipos_pilote.h"
#include "foundations/ventana_cimentacion.h"
#include "listing/kit_listado.h"

namespace zv::pilotes {

namespace {

using zapata::TipoVentanaCimentacion;

constexpr const char* kPlano = "Picture4";
constexpr double kMaxCarga = 1e6;   // loads, t or kN
// The sizes a box admits, from the smallest the check takes to where a
// larger one stops being a pile cap: column and cap depth 5 m, tie beams
// 3 m, piles 5 m across, 200 m long and 20 m apart, tie beams 100 m long.
constexpr double kMinPilar = 20, kMaxPilar = 500;          // cm
constexpr double kMinCanto = 1, kMaxCanto = 500;           // cm, above the cover: Msg 1543
constexpr double kMinRiostra = 30, kMaxRiostra = 300;      // cm
constexpr double kMinSeparacion = 20, kMaxSeparacion = 2000;  // cm
constexpr double kMinDiametro = 10, kMaxDiametro = 500;    // cm
constexpr double kMinLongPilote = 1, kMaxLongPilote = 200;  // m
constexpr double kMinLongRiostra = 0.4, kMaxLongRiostra = 100;  // m
// The allowable load of one pile (t or kN): never zero.
constexpr double kMinCargaPilote = 0.01;
constexpr int kCajaQ = 5;
constexpr int kRechazoSuelo = 1524;  // a value of the soil frame the check does not model
using cimentacion::kFondo;
using cimentacion::kGrisHormigon;
using cimentacion::kPilar;
constexpr std::uint32_t kRiostra = 0x808080;
using cimentacion::kNegro;

double Numero(const Formulario& f, std::string_view nombre, int i = -1) {
  return LeeNumero(std::string_view(f.C(nombre, i).Text()));
}
Barras LeeBarras(const Control& p) {
  return {static_cast<double>(LeeEntero(p.Prop("NumBarras"))),
          static_cast<double>(LeeEntero(p.Prop("Diametro")))};
}
int Pilotes(const Formulario& f) { return f.C("CmbNumPil").ListIndex() + 1; }

constexpr const char* kSuelo = "UCSuelo";
constexpr const char* kRocaSuelo = "UCframe11";
constexpr int kDiametroTecleado = 8;  // "otro" in CmbDiam

// Whether the cap's check reads box `c` under the layout chosen: the
// spacing with two piles or more, the typed diameter with "otro", a tie
// beam's length when it is ticked and offered; never the soil frame, whose
// own Calculate reads it and hands the cap the load of one pile, nor the
// tip and shaft shares it shows. The reading, the lower limits and the
// framework's range checks all go by it.
bool LeidaEnDisposicion(const Formulario& f, const Control& c) {
  for (const Control* x = &c; x;
       x = x->Container().empty() ? nullptr : f.BuscaNombreCompleto(x->Container()))
    if (x->Name() == kSuelo) return false;
  const std::string_view n = c.Name();
  if (n == "TxtSep") return Pilotes(f) > 1;
  if (n == "txtD") return f.C("CmbDiam").ListIndex() == kDiametroTecleado;
  if (n == "TxtLong")
    return c.Index() >= 0 && c.Index() < 4 && f.C("ChRiostra", c.Index()).Value() == 1 &&
           RiostraOfrecida(c.Index(), Pilotes(f));
  if (n == "TxtQ") return c.Index() != 3 && c.Index() != 4;
  return true;
}
bool LeidaEnDisposicion(const Formulario& f, std::string_view nombre, int i = -1) {
  return LeidaEnDisposicion(f, f.C(nombre, i));
}

// The lower limits of the boxes the check reads in some layouts only.
void RangosLeidos(Formulario& f) {
  const auto minimo = [&f](const char* n, int i, double m) {
    zapata::MinimoSiLeida(f, n, i, LeidaEnDisposicion(f, n, i), m);
  };
  minimo("TxtSep", -1, kMinSeparacion);
  minimo("txtD", -1, kMinDiametro);
  for (int i = 0; i < 4; ++i) minimo("TxtLong", i, kMinLongRiostra);
}

// The cap as the window's boxes give it, lengths in m; no loads and no
// materials (read at Calculate, after the size limits).
EntradaPilotes LeeGeometria(const Formulario& f) {
  EntradaPilotes e;
  e.n = Pilotes(f);
  const int diam = f.C("CmbDiam").ListIndex();
  e.D = LeidaEnDisposicion(f, "txtD") ? Numero(f, "txtD") : DiametroTabla(diam);
  e.L = Numero(f, "TxtLPilote");
  e.a = Numero(f, "TxCota", 0) / 100.0;
  e.b = Numero(f, "TxCota", 1) / 100.0;
  e.h = Numero(f, "TxtH") / 100.0;
  e.s = LeidaEnDisposicion(f, "TxtSep") ? Numero(f, "TxtSep") / 100.0 : 0;
  e.hr = Numero(f, "TxCota", 11) / 100.0;
  e.br = Numero(f, "TxCota", 12) / 100.0;
  for (int i = 0; i < 4; ++i)
    e.Lr[static_cast<size_t>(i)] =
        LeidaEnDisposicion(f, "TxtLong", i) ? Numero(f, "TxtLong", i) : 0;
  e.encepado = LeeBarras(f.C("UCEncepado"));
  e.pilote = LeeBarras(f.C("UCPilote"));
  e.viga_sup = LeeBarras(f.C("UCViga", 2));
  e.viga_inf = LeeBarras(f.C("UCViga", 3));
  Sitio& s = e.sitio;
  s.punta = f.C("cmbPil", 0).ListIndex();
  s.apoyo = f.C("cmbPil", 1).ListIndex();
  s.atraviesa = f.C("cmbPil", 2).ListIndex();
  s.carga = f.C("cmbPil", 3).ListIndex();
  s.pilares = f.C("cmbPil", 4).ListIndex();
  s.fuste = f.C("cmbPil", 5).ListIndex();
  s.tipo = f.C("CmbTipos").ListIndex();
  return e;
}

VentanaElemento::Rechazo TextoRechazo(int msg) {
  if (msg == kRechazoDimensiones) return {Msg(1273) + "\r\n" + Msg(8), Msg(9)};
  return {Msg(msg), msg == kRechazoRiostras ? std::string() : Msg(9)};
}

Control& Combo(Formulario& f, const std::string& nombre, int i, const std::string& marco,
               Formulario::Caja c, const std::vector<std::string>& items) {
  return f.CreaEn("ComboBox", nombre, i, marco, c).FijaLista(items);
}

void DeclaraPredimensionado(Formulario& f) {
  // Inside the main frame's right edge (12300), with its margin.
  f.CreaEn("Frame", "Frame4", -1, "Frm1", {7560, 4500, 4620, 2880})
      .FijaCaption("Definici\xC3\xB3n del tipo de pilotes");
  const std::string m = "Frame4";
  struct Fila {
    int combo;
    const char* rotulo;
    int top;
    std::vector<std::string> items;
  };
  const Fila filas[] = {
      {0, "Relaci\xC3\xB3n punta/fuste", 270, {"Punta>3Fuste", "Punta<=3Fuste"}},
      {1, "Estratos de apoyo", 630,
       {"Roca sana 10-20 m prof.", "Roca sana 20-40 m prof.", "Coher. duro 10-20 m prof.",
        "Coher. duro 20-40 m prof.", "Gran. compacto 10-20 m", "Gran. compacto 20-40 m"}},
      {2, "Estratos que atraviesa", 990,
       {"Gravas, bolos peque\xC3\xB1os", "Bolos grandes y equival.", "Gran. fino con agua",
        "Flujo de agua", "Medio agresivo"}},
      {3, "Carga media por pilar en t ", 1350, {"0-200 toneladas", "200-500 toneladas"}},
      {4, "N\xC3\xBAm. pilares del edificio", 1710,
       {"<20 pilares", "20-100  pilares", ">100 pilares"}},
  };
  for (const Fila& r : filas) {
    f.CreaRotulo("LbPil", r.combo, m, r.rotulo, 90, r.top + 30, 2000);
    Combo(f, "cmbPil", r.combo, m, {2130, r.top, 2400, 315}, r.items);
  }
  Combo(f, "cmbPil", 5, m, {2130, 630, 2400, 315},
        {"Coher. consist. media.", "Coher. consist. firme.", "Alterna coher.medio gran.",
         "Gravas y arenas sueltas", "Gravas en profundidad"})
      .FijaVisible(false);
  f.CreaRotulo("LbTipos", -1, m, "Tipo", 90, 2100, 600);
  Combo(f, "CmbTipos", -1, m, {90, 2400, 4440, 315},
        {"CPI-2 Pilote de desplazamiento con azuche",
         "CPI-3 Pilote de desplazamiento con tap\xC3\xB3n de gravas",
         "CPI-4 Pilote de extracci\xC3\xB3n con entubaci\xC3\xB3n recuperable",
         "CPI-5 Pilote de extracci\xC3\xB3n con camisa perdida",
         "CPI-6 Pilote perforado con lodos", "CPI-7 Pilote barrenado sin entubaci\xC3\xB3n",
         "CPI-8 Pilote barrenado hormigonado por barrena"});
}

// The cap plan: one pile picture per pile count, the tie beams around the
// cap, the column's sides, depth and spacing.
void DeclaraPlano(Formulario& f) {
  f.CreaEn("LienzoFormas", kPlano, -1, "Frm1", {3000, 660, 4440, 4980}).FijaBackColor(kFondo);
  const std::string p = kPlano;
  // Caps of one to four piles, each centred in the plan.
  const Formulario::Caja caps[4] = {{1620, 1620, 1200, 1200}, {1020, 1620, 2400, 1200},
                                    {1020, 1320, 2400, 2100}, {1020, 1020, 2400, 2400}};
  for (int k = 0; k < 4; ++k) {
    const auto& c = caps[k];
    CreaForma(f, "ImgPil", k, p, c.left, c.top, c.width, c.height, kNegro, kGrisHormigon)
        .FijaVisible(k == 0);
  }
  // The shapes the upper and lower tie beams sit against (one, two piles).
  CreaForma(f, "ShRiost", 0, p, 1620, 1620, 1200, 1200, kNegro, kFondo).FijaVisible(false);
  CreaForma(f, "ShRiost", 1, p, 1020, 1620, 2400, 1200, kNegro, kFondo).FijaVisible(false);
  CreaForma(f, "ImgRiostra", 0, p, 2020, 420, 400, 1200, kNegro, kRiostra);
  CreaForma(f, "ImgRiostra", 1, p, 2020, 2820, 400, 1200, kNegro, kRiostra);
  CreaForma(f, "ImgRiostra", 2, p, 2820, 2020, 1200, 400, kNegro, kRiostra);
  CreaForma(f, "ImgRiostra", 3, p, 420, 2020, 1200, 400, kNegro, kRiostra);
  CreaForma(f, "ImgMx", -1, p, 2070, 2070, 300, 300, kPilar, kPilar);
  const char* rotulos[4] = {"Riostra sup.", "Riostra inf.", "Riostra der.", "Riostra izq."};
  const Formulario::Caja checks[4] = {
      {60, 520, 1500, 285}, {60, 2920, 1500, 285}, {2900, 2520, 1500, 285}, {60, 2520, 1500, 285}};
  const Formulario::Caja largos[4] = {
      {2520, 520, 500, 285}, {2520, 2920, 500, 285}, {3500, 1700, 500, 285}, {300, 1700, 500, 285}};
  for (int i = 0; i < 4; ++i) {
    f.CreaEn("CheckBox", "ChRiostra", i, p, checks[i]).FijaCaption(rotulos[i]);
    f.CreaRotulo("Lblong", i, p, rotulos[i], 0, 0, 0).FijaVisible(false);
    f.CreaNumero("TxtLong", i, p, largos[i], "4", 0, kMaxLongRiostra, rotulos[i])
        .FijaVisible(false);
  }
  f.CreaNumero("TxCota", 0, p, {60, 60, 500, 285}, "30", kMinPilar, kMaxPilar, "Pilar X");
  f.CreaNumero("TxCota", 1, p, {620, 60, 500, 285}, "30", kMinPilar, kMaxPilar, "Pilar Y");
  f.CreaRotulo("LbH", -1, p, "h=", 1300, 90, 300);
  f.CreaNumero("TxtH", -1, p, {1620, 60, 500, 285}, "60", kMinCanto, kMaxCanto,
               "Canto encepado");
  f.CreaNumero("TxtSep", -1, p, {3300, 4600, 600, 285}, "100", 0, kMaxSeparacion,
               "Distancia entre pilotes")
      .FijaVisible(false);
  f.CreaRotulo("LbSep", -1, p, "cm", 3950, 4630, 400).FijaVisible(false);
}

// The soil frame "Datos del terreno": the strata along the shaft and the
// tip stratum, the method, the tip, the water table, the rock inputs and
// the strata drawing. Hidden until "Calcular capacidad" opens it; its
// inputs are SI whatever the work's units, and no check of the cap reads
// them (they carry no declared range).
constexpr int kAnchoSuelo = 11400;
constexpr int kAltoSueloRoca = 7080;
constexpr int kAltoSueloSuelo = 4695;
constexpr int kAltoCentrado = 7000;
constexpr std::uint32_t kFondoEstratos = 0xC8D5C4;

Control& CajaSuelo(Formulario& f, const char* nombre, int i, const std::string& marco,
                   Formulario::Caja c, const char* defecto) {
  return f.CreaEn("TextBox", nombre, i, marco, c).FijaText(defecto);
}

void DeclaraSuelo(Formulario& f) {
  f.CreaEn("UCframe", kSuelo, -1, "", {0, 0, kAnchoSuelo, kAltoSueloRoca})
      .FijaCaption("Datos del terreno")
      .FijaVisible(false);
  const std::string m = kSuelo;
  // The first row for the method, whose second item is long; the strata
  // count after the soil type and the tip.
  f.CreaRotulo("LbCaract", -1, m, "Caracter\xC3\xADstica mec\xC3\xA1nica determinada por", 90,
               240, 2600, 480);
  Combo(f, "CmbCaract", -1, m, {2750, 300, 4700, 315},
        {"Determinaci\xC3\xB3n por soluciones anal\xC3\xADticas",
         "Determinaci\xC3\xB3n por n. golpes ensayo Penetraci\xC3\xB3n din\xC3\xA1mica"});
  f.CreaRotulo("LbSueloTipo", -1, m, "Tipo suelo", 90, 780, 1200);
  Combo(f, "cmbSuelo", -1, m, {1350, 750, 2200, 315},
        {"Granular", "Fino (largo plazo)", "Fino (corto plazo)"});
  f.CreaRotulo("LbApoyo", -1, m, "Apoyo", 3650, 780, 750);
  Combo(f, "CmbApoyo", -1, m, {4450, 750, 1300, 315}, {"Roca", "Suelo"});
  f.CreaRotulo("LbEstratos", -1, m, "N\xC2\xBA de estratos", 5850, 780, 1300);
  Combo(f, "CmbEstratos", -1, m, {7200, 750, 700, 315}, {" 1", " 2", " 3", " 4", " 5"})
      .FijaTag("nolngpack");

  // The strata table: rows 0..4 the strata, row 5 the tip.
  f.CreaRotulo("LbEspesor", -1, m, "Espesor estrato (m.)", 1150, 1000, 950, 680);
  f.CreaRotulo("Label8", -1, m, "Peso espec\xC3\xAD" "fico kN/m3", 2150, 1000, 950, 680);
  f.CreaRotulo("Label27", -1, m, "Cohesi\xC3\xB3n kN/m2", 3150, 1000, 950, 680);
  f.CreaRotulo("Label13", -1, m, "\xC3\x81ngulo rozamiento \xC2\xBA", 4150, 1000, 1150, 680);
  f.CreaRotulo("Label18", -1, m, "N\xC3\xBAmero golpes SPT", 3150, 1000, 950, 680)
      .FijaVisible(false);
  const char* espesores[] = {"12", "5", "5", "5", "5", ""};
  for (int i = 0; i <= kFilaPunta; ++i) {
    const int y = 1710 + 330 * i;
    const bool punta = i == kFilaPunta;
    const std::string fila = punta ? "Estr. Punta" : "Estrato " + std::to_string(i + 1);
    f.CreaRotulo("lblSuelo", i, m, fila, 90, y + 30, 1050);
    CajaSuelo(f, "txtEspesor", i, m, {1150, y, 900, 285}, espesores[i]).FijaVisible(!punta);
    CajaSuelo(f, "txtDens", i, m, {2150, y, 900, 285}, "18");
    CajaSuelo(f, "txtCohesion", i, m, {3150, y, 900, 285}, punta ? "50" : "10");
    CajaSuelo(f, "txtRozam", i, m, {4150, y, 900, 285}, "30");
    CajaSuelo(f, "txtSPT", i, m, {3150, y, 900, 285}, punta ? "40" : "20").FijaVisible(false);
    if (i > 0 && !punta)
      for (const char* c : {"lblSuelo", "txtEspesor", "txtDens", "txtCohesion", "txtRozam"})
        f(c, i).FijaVisible(false);
  }
  f.CreaEn("CheckBox", "ChNF", -1, m, {90, 3750, 1700, 285})
      .FijaCaption("Nivel fre\xC3\xA1tico")
      .FijaValue(1);
  CajaSuelo(f, "TxtNF", -1, m, {1850, 3750, 700, 285}, "10");
  f.CreaRotulo("LbLongPil", -1, m, "Longitud pilote (m.)", 2700, 3780, 1900);
  CajaSuelo(f, "TxtLongPil", -1, m, {4650, 3750, 700, 285}, "12");
  f.CreaEn("UCButton", "UCOK2", -1, m, {90, 4170, 1300, 390}).FijaCaption("Calcular");
  f.CreaEn("UCButton", "UCOK1", -1, m, {1500, 4170, 1300, 390}).FijaCaption("Cerrar");
  f.CreaRotulo("LbQadm", -1, m, "Carga pilote (kN) ", 2900, 4230, 1700);
  f.CreaEn("TextBox", "txtQadm", -1, m, {4650, 4170, 900, 285}).FijaLocked(true);

  // The drawing beside the inputs.
  f.CreaEn("LienzoFormas", "Picture2", -1, m, {8400, 270, 2850, 4290}).FijaBackColor(kFondoEstratos);
  CreaDibujoEstratos(f, "Picture2", 120, 2700, 240, 4020);
  f["ShNF"].FijaVisible(true);

  // The rock under the tip, cut off by the frame's height on a soil tip.
  f.CreaEn("UCframe", kRocaSuelo, -1, m, {90, 4680, kAnchoSuelo - 180, 2310})
      .FijaCaption("DETERMINACI\xC3\x93N DE LA PRESI\xC3\x93N DE SERVICIO EN ROCA");
  const std::string r = kRocaSuelo;
  struct Fila {
    const char* rotulo;
    const char* caja;
    const char* defecto;
  };
  const Fila filas[] = {
      {"Resistencia a compresi\xC3\xB3n de la roca sana qu (kN/m2)", "txtQu", "20000"},
      {"Apertura de discontinuidades (mm)", "txtAp", "5"},
      {"Espaciamiento de discontinuidades (mm): s > 300 mm", "txtS", "300"},
      {"Longitud de empotramiento del pilote en la roca (m)", "txtLe", "1.2"},
  };
  const char* rotulos[] = {"LbQu", "LbAp", "LbS", "LbLe"};
  for (int k = 0; k < 4; ++k) {
    const int y = 330 + 420 * k;
    f.CreaRotulo(rotulos[k], -1, r, filas[k].rotulo, 90, y + 30, 5300);
    CajaSuelo(f, filas[k].caja, -1, r, {5450, y, 1000, 285}, filas[k].defecto);
  }
  f.CreaRotulo("LbApNota", -1, r,
               "a < 5 mm en junta sana; a < 25 mm en junta rellena de suelo", 6600, 700, 4550, 450);
  f.CreaRotulo("LbKsp", -1, r, "Ksp", 6600, 1200, 1850);
  f.CreaEn("TextBox", "txtKsp", -1, r, {8500, 1170, 900, 285}).FijaText("0.50").FijaLocked(true);
  f.CreaRotulo("LbQd", -1, r, "Presi\xC3\xB3n de servicio", 6600, 1620, 1850);
  f.CreaEn("TextBox", "txtQd", -1, r, {8500, 1590, 900, 285}).FijaText("10000").FijaLocked(true);
}

// A frame box as the check reads it: a number beyond a double reads as
// none (NaN), which the check refuses, never as 0.
double NumeroSuelo(const Formulario& f, const char* nombre, int i = -1) {
  return LeeNumeroSiCabe(f.C(nombre, i).Text()).value_or(std::numeric_limits<double>::quiet_NaN());
}

EntradaCapacidad LeeSuelo(const Formulario& f) {
  EntradaCapacidad e;
  e.estratos = EstratosSuelo::Estratos(f);
  for (int i = 0; i <= kFilaPunta; ++i) {
    FilaTerreno& r = e.filas[static_cast<size_t>(i)];
    r.espesor = i < kFilaPunta ? NumeroSuelo(f, "txtEspesor", i) : 0;
    r.cohesion = NumeroSuelo(f, "txtCohesion", i);
    r.rozamiento = NumeroSuelo(f, "txtRozam", i);
    r.spt = NumeroSuelo(f, "txtSPT", i);
    r.gamma = NumeroSuelo(f, "txtDens", i);
  }
  e.metodo = f.C("CmbCaract").ListIndex();
  e.suelo = f.C("cmbSuelo").ListIndex();
  e.roca = f.C("CmbApoyo").ListIndex() == 0;
  e.freatico = f.C("ChNF").Value() == 1;
  e.nf = NumeroSuelo(f, "TxtNF");
  e.qu = NumeroSuelo(f, "txtQu");
  e.a = NumeroSuelo(f, "txtAp");
  e.s = NumeroSuelo(f, "txtS");
  e.Le = NumeroSuelo(f, "txtLe");
  const int diam = f.C("CmbDiam").ListIndex();
  e.D = LeidaEnDisposicion(f, "txtD") ? NumeroSuelo(f, "txtD") : DiametroTabla(diam);
  e.tipo = f.C("CmbTipos").ListIndex();
  e.fuste = f.C("cmbPil", 5).ListIndex();
  e.longitud = NumeroSuelo(f, "TxtLongPil");
  return e;
}

// The caption that names a refused box: its column and its row, or its
// own label.
std::string NombreCajaSuelo(Formulario& f, const CajaRechazada& c) {
  const std::string n = c.nombre;
  const auto caption = [&](const char* rotulo, int i = -1) {
    const Control* r = f.Busca(rotulo, i);
    return r ? r->Caption() : n;
  };
  const struct {
    const char* caja;
    const char* rotulo;
  } columnas[] = {{"txtEspesor", "LbEspesor"}, {"txtDens", "Label8"}, {"txtCohesion", "Label27"},
                  {"txtRozam", "Label13"},     {"txtSPT", "Label18"}};
  for (const auto& k : columnas)
    if (n == k.caja) return caption("lblSuelo", c.indice) + ": " + caption(k.rotulo);
  const struct {
    const char* caja;
    const char* rotulo;
  } sueltas[] = {{"txtD", "LbD"},   {"TxtNF", "ChNF"}, {"txtQu", "LbQu"},
                 {"txtAp", "LbAp"}, {"txtS", "LbS"},   {"txtLe", "LbLe"},
                 {"CmbEstratos", "LbEstratos"}};
  for (const auto& k : sueltas)
    if (n == k.caja) return caption(k.rotulo);
  return n;
}
}  // namespace

FrmPilotes::FrmPilotes() : VentanaCalculo("frmPilotes", "ZPIL") {}

void FrmPilotes::DeclaraControles(Formulario& f) {
  f.FijaCaption("Pilotes");
  f.FijaTamano(15600, 8800);
  DeclaraTiraComandos(f);

  // The number of piles, materials, the list, the results.
  f.CreaEn("UCframe", "UCframe1", -1, "", {120, 540, 2940, 2550}).FijaCaption("Datos iniciales");
  f.CreaRotulo("LblNumPil", -1, "UCframe1", "N\xC2\xBA de pilotes", 90, 330, 1500);
  Combo(f, "CmbNumPil", -1, "UCframe1", {1620, 300, 1230, 315}, {"1", "2", "3", "4"});
  zapata::DeclaraDatosCimentacion(f, "UCframe1", 750, TipoVentanaCimentacion::Pilotes);
  f.CreaEn("UCframe", "UCframeRecDat", -1, "", {120, 3180, 2940, 2160})
      .FijaCaption("Recuperar datos");
  f.CreaEn("ListBox", "List1", -1, "UCframeRecDat", {90, 270, 2760, 1800})
      .FijaToolTip("Click para ver y doble Click para borrar");
  f.CreaEn("UCframe", "UCframe2", -1, "", {120, 5430, 2940, 2400}).FijaCaption("Resultados");
  f.CreaRotulo("LblRes3", -1, "UCframe2", "Coeficientes seguridad:", 90, 270, 2700);
  const char* filas[3] = {"Pilotes", "Encepado", "Riostras"};
  const int cajas[3] = {0, 1, 4};
  for (int j = 0; j < 3; ++j) {
    const int top = 600 + 420 * j;
    f.CreaRotulo("LblRes1", j, "UCframe2", filas[j], 90, top + 30, 1300);
    EsResultado(f.CreaEn("TextBox", "TxtRes1", cajas[j], "UCframe2", {1500, top, 1300, 285})
                    .FijaLocked(true));
  }
  EsResultado(f.CreaRotulo("LblCanto", -1, "UCframe2", "Canto insuficiente", 90, 1920, 2700)
                  .FijaVisible(false),
              Limpieza::Ocultar);

  // The cap.
  f.CreaEn("Frame", "Frm1", -1, "", {3180, 540, 12300, 7980}).FijaCaption("Pilotes");
  f.CreaRotulo("Label1", -1, "Frm1", "Descripci\xC3\xB3n:", 120, 300, 1100);
  f.CreaEn("TextBox", "txtTitulo", -1, "Frm1", {1260, 270, 3000, 285}).FijaText("Pilote 01");

  // Diameter, length and the column's loads.
  f.CreaEn("Frame", "Frame6", -1, "Frm1", {120, 660, 2760, 3240}).FijaCaption("Datos y Cargas");
  f.CreaRotulo("LbDiam", -1, "Frame6", "Di\xC3\xA1metro (cm)", 90, 330, 1300);
  Combo(f, "CmbDiam", -1, "Frame6", {1440, 300, 1200, 315},
        {"30", "35", "45", "55", "65", "85", "100", "125", "otro"});
  f.CreaRotulo("LbD", -1, "Frame6", "D(cm)=", 90, 720, 1300).FijaVisible(false);
  f.CreaNumero("txtD", -1, "Frame6", {1440, 690, 700, 285}, "70", 0, kMaxDiametro, "D(cm)=")
      .FijaVisible(false);
  f.CreaRotulo("LbLPilote", -1, "Frame6", "Longitud (m)", 90, 1110, 1300);
  f.CreaNumero("TxtLPilote", -1, "Frame6", {1440, 1080, 700, 285}, "12", kMinLongPilote,
               kMaxLongPilote,
               "Longitud pilote");
  const char* rotulos[3] = {"N=", "Mx=", "My="};
  const char* defectos[3] = {"40", "0", "0"};
  for (int i = 0; i < 3; ++i) {
    const int top = 1500 + 390 * i;
    f.CreaRotulo("LbCarga", i, "Frame6", rotulos[i], 90, top + 30, 500);
    f.CreaNumero("TxtQ", i, "Frame6", {600, top, 900, 285}, defectos[i], -kMaxCarga, kMaxCarga,
                 rotulos[i])
        .MarcaAccion();
    f.CreaRotulo("LbQSI", i, "Frame6", "10", 0, 0, 0).FijaVisible(false);
  }
  f.CreaRotulo("lbST", 0, "Frame6", "t, m\xC2\xB7t", 1560, 1530, 1100);
  f.CreaRotulo("lbSI", 0, "Frame6", "kN, m\xC2\xB7kN", 1560, 1530, 1100).FijaVisible(false);

  // The load of one pile, typed or worked out by the soil frame.
  f.CreaEn("Frame", "Frame3", -1, "Frm1", {120, 4000, 2760, 1900})
      .FijaCaption("Capacidad carga/pilote");
  const struct {
    int caja;
    const char* rotulo;
    const char* defecto;
    int top;
  } capacidad[3] = {{5, "Q =", "40", 300}, {3, "punta", "", 690}, {4, "fuste", "", 1080}};
  for (const auto& c : capacidad) {
    f.CreaRotulo("LbCarga", c.caja, "Frame3", c.rotulo, 90, c.top + 30, 500);
    // Q is read by the check; the tip and shaft shares only show what the
    // soil frame worked out, so they take no typing (CajaNoLeida).
    f.CreaNumero("TxtQ", c.caja, "Frame3", {600, c.top, 900, 285}, c.defecto,
                 c.caja == kCajaQ ? kMinCargaPilote : 0, kMaxCarga,
                 c.rotulo)
        .FijaLocked(c.caja != kCajaQ);
    f.CreaRotulo("LbQSI", c.caja, "Frame3", "10", 0, 0, 0).FijaVisible(false);
  }
  f.CreaRotulo("lbST", 1, "Frame3", "t", 1560, 330, 1100);
  f.CreaRotulo("lbSI", 1, "Frame3", "kN", 1560, 330, 1100).FijaVisible(false);
  f.CreaEn("CommandButton", "CmdCapacidad", -1, "Frame3", {90, 1470, 2580, 340})
      .FijaCaption("Calcular capacidad");

  DeclaraPlano(f);

  // Tie beams' section and bars; pile and cap bars.
  f.CreaEn("Frame", "Frame7", -1, "Frm1", {7560, 660, 4620, 2100}).FijaCaption("Riostras");
  f.CreaRotulo("LbCotaR", 11, "Frame7", "Canto (cm)", 90, 330, 1300);
  f.CreaNumero("TxCota", 11, "Frame7", {1440, 300, 600, 285}, "40", kMinRiostra, kMaxRiostra,
               "Canto riostra");
  f.CreaRotulo("LbCotaR", 12, "Frame7", "Ancho (cm)", 2160, 330, 1300);
  f.CreaNumero("TxCota", 12, "Frame7", {3500, 300, 600, 285}, "40", kMinRiostra, kMaxRiostra,
               "Ancho riostra");
  f.CreaRotulo("LbViga", 2, "Frame7", "Armado longitudinal", 90, 780, 2200);
  f.CreaEn("UCNumDiam", "UCViga", 2, "Frame7", {2400, 750, 1150, 270});
  f.CreaRotulo("LbViga", 3, "Frame7", "Armado longit. inferior", 90, 1230, 2200);
  f.CreaEn("UCNumDiam", "UCViga", 3, "Frame7", {2400, 1200, 1150, 270});
  for (int i : {2, 3}) {
    f("UCViga", i).FijaProp("NumBarras", "3");
    f("UCViga", i).FijaProp("Diametro", "16");
  }
  f.CreaRotulo("LbPilote", -1, "Frm1", "Armado pilote", 7560, 2900, 1500);
  f.CreaEn("UCNumDiam", "UCPilote", -1, "Frm1", {9100, 2870, 1150, 270});
  f.CreaRotulo("LbEncepado", -1, "Frm1", "Armado encepado", 7560, 3300, 1500);
  f.CreaEn("UCNumDiam", "UCEncepado", -1, "Frm1", {9100, 3270, 1150, 270});
  f["UCPilote"].FijaProp("NumBarras", "6");
  f["UCPilote"].FijaProp("Diametro", "16");
  f["UCEncepado"].FijaProp("NumBarras", "8");
  f["UCEncepado"].FijaProp("Diametro", "20");

  DeclaraPredimensionado(f);

  f.CreaEn("Frame", "Frame2", -1, "Frm1", {3000, 5760, 4440, 1620}).FijaCaption("Recomendaciones");
  f.CreaRotulo("LblRes2", 0, "Frame2", "Mejores pilotes", 90, 330, 1800);
  EsResultado(f.CreaEn("TextBox", "TxtRes1", 2, "Frame2", {1920, 300, 2400, 285}).FijaLocked(true));
  f.CreaRotulo("LblRes2", 1, "Frame2", "Pilotes imposibles", 90, 780, 1800);
  EsResultado(f.CreaEn("TextBox", "TxtRes1", 3, "Frame2", {1920, 750, 2400, 285}).FijaLocked(true));

  f.CreaEn("RichTextBox", "RichTextBox1", -1, "", {3180, 540, 12300, 7980}).FijaVisible(false);
  DeclaraSuelo(f);

  f.On("CmbNumPil", Evento::Click, [this, &f] { CmbNumPil_Click(f); });
  f.On("ChRiostra", Evento::Click, [this, &f](Control& c) { ChRiostra_Click(f, c.Index()); });
  f.On("CmbDiam", Evento::Click, [this, &f] { CmbDiam_Click(f); });
  f.On("cmbPil", Evento::Click, [this, &f](Control& c) { CmbPil_Click(f, c.Index()); });
  estratos_.Conecta(f);
  f.On("CmdCapacidad", Evento::Click, [this, &f] { CmdCapacidad_Click(f); });
  f.On("UCOK1", Evento::Click, [this, &f] { UCOK1_Click(f); });
  f.On("UCOK2", Evento::Click, [this, &f] { UCOK2_Click(f); });
  f.On("CmbCaract", Evento::Click, [this, &f] { CmbCaract_Click(f); });
  f.On("CmbApoyo", Evento::Click, [this, &f] { CmbApoyo_Click(f); });
}

void FrmPilotes::FijaDefectos(Formulario& f) {
  f["CmbRecub"].FijaListIndex(zapata::kRecubrimientoInicial);
}

// Once, when the window opens: a return from the help window must not tick
// the tie beams again or overwrite a typed Q.
void FrmPilotes::TrasCargar(Formulario& f) {
  f("ChRiostra", 0).FijaValue(1);
  f("ChRiostra", 2).FijaValue(1);
  f["CmbTipos"].FijaListIndex(4);
  CmbDiam_Click(f);
}

bool FrmPilotes::CajaNoLeida(const Control& c) const { return !LeidaEnDisposicion(*this, c); }

// A stored element came back with its values; the frame's rows, columns
// and height follow them. The drawing follows too, but the stored pile
// length of the frame stays as it was saved.
void FrmPilotes::TrasElegir(Formulario& f) {
  const std::string longitud = f["TxtLongPil"].Text();
  estratos_.Redibuja(f);
  f["TxtLongPil"].FijaText(longitud);
  CmbCaract_Click(f);
  CmbApoyo_Click(f);
  EstratosSuelo::ChNF_Click(f);
}

void FrmPilotes::CmdCapacidad_Click(Formulario& f) {
  f["TxtLongPil"].FijaText(f["TxtLPilote"].Text());
  Control& suelo = f[kSuelo];
  AbrePanelSobre(f, suelo,
                 LugarPanel::En((f.Ancho() - suelo.Width()) / 2 + 1000,
                                (f.Alto() - kAltoCentrado) / 2),
                 {"Frm1", "RichTextBox1", "CmdCalcular", "Listado1", "CmdSalir", "UCBhelp",
                  "UCframe1", "UCframeRecDat", "UCframe2"});
}

void FrmPilotes::UCOK1_Click(Formulario& f) {
  CierraPanelSobre(f, f[kSuelo],
                   {"Frm1", "RichTextBox1", "CmdCalcular", "Listado1", "CmdSalir", "UCBhelp",
                    "UCframe1", "UCframeRecDat", "UCframe2"});
  // The listing pane keeps Calculate off while it shows.
  if (f["RichTextBox1"].Visible()) f["CmdCalcular"].FijaEnabled(false);
}

// The frame's Calculate: the values it does not model, then the pile
// length against the strata, then the load of one pile into the window.
void FrmPilotes::UCOK2_Click(Formulario& f) {
  const EntradaCapacidad e = LeeSuelo(f);
  const ResultadoCapacidad r = Calc_Capacidad(e);
  if (r.rechazo) {
    UI().MsgBox(Msg(kRechazoSuelo) + "\r" + NombreCajaSuelo(f, *r.rechazo) + "\r" + Msg(8),
                Botones::Ok, Icono::Exclamacion, Msg(9));
    return;
  }
  if (r.longitud_distinta) {
    UI().MsgBox(Msg(1163) + "\r" + Msg(1164), Botones::Ok, Icono::Exclamacion, Msg(9));
    return;
  }
  f["txtQadm"].FijaText(FormatoEntero(Redondea(r.Qterreno, 0)));
  if (r.roca) {
    f["txtKsp"].FijaText(FormatoDec2Punto(r.ksp));
    f["txtQd"].FijaText(FormatoEntero(r.qd));
  }
  // The boxes hold t (technical) or kN (SI): the load in t, which
  // EscribeCarga turns into the work's units.
  EscribeCarga(f, 3, static_cast<float>(r.Qp / 10), 1, 0);
  EscribeCarga(f, 4, static_cast<float>(r.Qf / 10), 1, 0);
  EscribeCarga(f, kCajaQ, static_cast<float>(r.Q / 10), 1, 0);
  f["TxtLPilote"].FijaText(f["TxtLongPil"].Text());
}

// The columns of the method: soil parameters, or the blow counts.
void FrmPilotes::CmbCaract_Click(Formulario& f) {
  const bool spt = f["CmbCaract"].ListIndex() == kMetodoSpt;
  for (const char* r : {"Label8", "Label27", "Label13"}) f[r].FijaVisible(!spt);
  f["Label18"].FijaVisible(spt);
  const int n = EstratosSuelo::Estratos(f);
  for (int i = 0; i < n && i < kEstratosPilote; ++i) {
    for (const char* c : {"txtDens", "txtCohesion", "txtRozam"}) f(c, i).FijaVisible(!spt);
    f("txtSPT", i).FijaVisible(spt);
  }
  f("txtCohesion", kFilaPunta).FijaVisible(!spt);
  f("txtRozam", kFilaPunta).FijaVisible(!spt);
  f("txtSPT", kFilaPunta).FijaVisible(spt);
}

// A rock tip shows the rock inputs; a soil tip cuts them off.
void FrmPilotes::CmbApoyo_Click(Formulario& f) {
  Control& suelo = f[kSuelo];
  const int alto = f["CmbApoyo"].ListIndex() == 0 ? kAltoSueloRoca : kAltoSueloSuelo;
  suelo.FijaGeometria(suelo.Left(), suelo.Top(), suelo.Width(), alto);
}

void FrmPilotes::CmbNumPil_Click(Formulario& f) {
  const int k = f["CmbNumPil"].ListIndex();
  if (k < 0) return;
  for (int i = 0; i < 4; ++i) f("ImgPil", i).FijaVisible(i == k);
  f["TxtSep"].FijaVisible(k > 0);
  f["LbSep"].FijaVisible(k > 0);
  for (int i = 0; i < 4; ++i) f("ChRiostra", i).FijaVisible(RiostraOfrecida(i, k + 1));
  if (k <= 1) {
    // The upper and lower beams sit against the cap of one or two piles.
    const Control& sh = f("ShRiost", k);
    Control& arriba = f("ImgRiostra", 0);
    Control& abajo = f("ImgRiostra", 1);
    arriba.FijaGeometria(arriba.Left(), sh.Top() - arriba.Height(), arriba.Width(),
                         arriba.Height());
    abajo.FijaGeometria(abajo.Left(), sh.Top() + sh.Height(), abajo.Width(), abajo.Height());
    for (int i : {0, 1}) {
      Control& ch = f("ChRiostra", i);
      ch.FijaGeometria(ch.Left(), f("ImgRiostra", i).Top() + 100, ch.Width(), ch.Height());
    }
  }
  for (int i = 0; i < 4; ++i) ChRiostra_Click(f, i);
}

void FrmPilotes::ChRiostra_Click(Formulario& f, int i) {
  if (i < 0 || i > 3) return;
  const Control& ch = f("ChRiostra", i);
  const bool v = ch.Value() == 1 && ch.Visible();
  f("ImgRiostra", i).FijaVisible(v);
  f("TxtLong", i).FijaVisible(v);
  RangosLeidos(f);
}

void FrmPilotes::CmbDiam_Click(Formulario& f) {
  Control& num = f["CmbNumPil"];
  if (num.ListIndex() < 0) num.FijaListIndex(0);
  const int diam = f["CmbDiam"].ListIndex();
  const bool otro = diam == kDiametroTecleado;
  f["LbD"].FijaVisible(otro);
  f["txtD"].FijaVisible(otro);
  RangosLeidos(f);
  // A stored element keeps its Q: typed, or from the soil frame.
  if (Cargando || diam < 0) return;
  const double q = CargaPropuestaPilote(diam, num.ListIndex() + 1, f["CmbTipos"].ListIndex(),
                                        f("cmbPil", 5).ListIndex());
  EscribeCarga(f, kCajaQ, static_cast<float>(q), 1, 0);
}

void FrmPilotes::CmbPil_Click(Formulario& f, int i) {
  if (i != 0) return;
  const bool punta = f("cmbPil", 0).ListIndex() == 0;
  f("cmbPil", 1).FijaVisible(punta);
  f("cmbPil", 5).FijaVisible(!punta);
  Control& fuste = f("cmbPil", 5);
  const Control& apoyo = f("cmbPil", 1);
  fuste.FijaGeometria(fuste.Left(), apoyo.Top(), fuste.Width(), fuste.Height());
}

std::optional<FrmPilotes::Rechazo> FrmPilotes::ValidaAntesDelRango(Formulario& f) {
  // The sizes and tie beams, before the boxes' ranges: the window's own
  // texts say more. Materials and loads are read with the rest. A list a
  // damaged file left with no choice is refused as such, never read as a
  // pile count or a site.
  if (auto r = RechazoDeEleccion(f)) return r;
  RangosLeidos(f);
  EntradaPilotes e = LeeGeometria(f);
  e.Fck = e.Fyk = e.Fcd = e.Fyd = 1;
  const Aviso r = RechazoPilotes(e);
  if (r.msg == kRechazoDimensiones || r.msg == kRechazoRiostras) return TextoRechazo(r.msg);
  return std::nullopt;
}

FrmPilotes::Lectura FrmPilotes::LeeEntrada(Formulario& f) {
  const auto leido = zapata::LeeMaterialesCimentacion(f, TipoVentanaCimentacion::Pilotes);
  if (const auto* r = std::get_if<zapata::RechazoCimentacion>(&leido))
    return Rechazo{Msg(r->msg), Msg(9)};
  const zapata::MaterialesCimentacion& m = std::get<zapata::MaterialesCimentacion>(leido);
  DatosVentanaPilotes d;
  d.titulo = f["txtTitulo"].Text();
  EntradaPilotes& e = d.pilotes;
  e = LeeGeometria(f);
  e.N = LeeCarga(f, 0);
  e.Mx = LeeCarga(f, 1);
  e.My = LeeCarga(f, 2);
  e.Q = LeeCarga(f, kCajaQ);
  zapata::FijaDatosObra(e, m, EHE, SistemaUnidades);
  if (const Aviso r = RechazoPilotes(e); r.msg != 0) return TextoRechazo(r.msg);
  return d;
}

FrmPilotes::Calculado FrmPilotes::CalculaElemento(const DatosVentanaPilotes& d) {
  ResultadoPilotes r = Calc_Pilotes(d.pilotes);
  if (r.calculado) return r;
  return TextoRechazo(r.rechazo.msg);
}

void FrmPilotes::Informa(const DatosVentanaPilotes&, const ResultadoPilotes& r) {
  if (r.flexible) UI().MsgBox(Msg(kNoFlexible), Botones::Ok, Icono::Exclamacion, Msg(578));
}

void FrmPilotes::EscribeResultado(Formulario& f, const DatosVentanaPilotes& d,
                                  const ResultadoPilotes& r) {
  const auto t = TextosResultadoPilotes(d.pilotes, r);
  for (int i = 0; i <= 4; ++i) f("TxtRes1", i).FijaText(t[static_cast<size_t>(i)]);
  f["LblCanto"].FijaVisible(r.canto_insuficiente);
}

std::vector<std::string> FrmPilotes::Avisos(const ResultadoPilotes& r) {
  return TextosAvisosPilotes(r);
}

bool FrmPilotes::EscribeListado(Formulario&, const std::string& ruta,
                                const DatosVentanaPilotes& d, const ResultadoPilotes& r) {
  return listado::GrabaLineas(ruta, ListadoPilotes(d.pilotes, r, d.titulo));
}

void FrmPilotes::DeclaraAutocomprobacion(Autocomprobacion& a) const {
  a.Coeficientes({"TxtRes1(0)", "TxtRes1(1)", "TxtRes1(4)"});
  SinRedondearDeUltimoCalculo<FrmPilotes>(
      a, {"TxtRes1(0)", "TxtRes1(1)", "TxtRes1(4)"}, [](const auto&, const auto& r) {
        return CifrasSinRedondear{r.FSp.valor, r.FSe.valor, r.FSr};
      });
  a.Accion("TxtQ(0)");
  a.Accion("TxtQ(1)");
  // My, stored as none on the two-pile cap, bends its tie beams.
  a.Accion("TxtQ(2)").Tipico(3);
  a.Resistencia("TxtQ(5)", 1);
  // The piles carry the cap's own weight, which falls with its depth: the
  // most loaded pile's load, and so the first box, may ease; the tie (over
  // a shorter lever) and the pulled pile (held down by less) never do.
  a.Resistencia("TxtH", 1, "a shallower cap weighs less on its piles", {"TxtRes1(0)"});
  a.Resistencia("UCPilote.NumBarras");
  // Rigid while the column's face stands within h of the piles' axes; a
  // shallower cap crosses it and turns flexible, which the window rates as
  // failing.
  a.Interruptor("rigid or flexible cap (v <= h)", "TxtH", 150, 40, 22, {"TxtRes1(0)"},
                "a shallower cap weighs less on its piles");
  // Four piles at a square's corners: the column turned a quarter round,
  // its sides and moments swapped, is the same cap.
  a.Espejo("TxCota(0)", "TxCota(1)").Y("TxtQ(1)", "TxtQ(2)").SoloCon("CmbNumPil", "3");
  // The tie beams' bending capacity on EHE-98's 0.85 fcd block.
  a.EdicionDistinta({"TxtRes1(4)"}, Autocomprobacion::kFcdEHE).NoMayorEn98({"TxtRes1(4)"});
  a.EdicionDistinta({"TxtRes1(1)"}, "EHE-98 art. 59 against EHE-08 art. 58 (the cap's ties)");
  a.Cota(
      "piles' loads within the rigid cap's statics",
      CotaDeUltimoCalculo<FrmPilotes>([](const DatosVentanaPilotes& d, const ResultadoPilotes& r) {
        return EquilibrioPilotes(d.pilotes, r);
      }));
  a.Cota(
      "tie beams within what their bars take",
      CotaDeUltimoCalculo<FrmPilotes>([](const DatosVentanaPilotes& d, const ResultadoPilotes& r) {
        return RiostrasPilotes(d.pilotes, r);
      }));
}

}  // namespace zv::pilotes
