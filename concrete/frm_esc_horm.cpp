#include "concrete/frm_esc_horm.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <string_view>

#include "concrete/calc_escalera.h"
#include "controls/pickers.h"
#include "core/app_error.h"
#include "core/cifras_sin_redondear.h"
#include "core/datos_generales.h"
#include "core/ehe_cortante.h"
#include "core/materiales.h"
#include "core/mensajes.h"
#include "core/numeros.h"
#include "core/ventana_hormigon.h"
#include "core/veredicto.h"
#include "listing/kit_listado.h"

namespace zv {

namespace {

constexpr int kEscAnchoCota = 650;
constexpr double kEscCotaMinima = 0.001;  // m
constexpr double kEscAnchoMinimo = 0.01;  // m
constexpr int kEscAltoCaja = 285;

struct EscPunto {
  int x, y;
};

// A support group of a layout: its option array, its picture array, the
// container that makes it a group of its own and its heading.
struct EscGrupo {
  const char* opcion;
  const char* imagen;
  const char* marco;
  const char* rotulo;
};

struct EscDisposicion {
  const char* panel;
  const char* cotas;
  int ncotas;
  const char* defectos[5];
  EscPunto pos_cotas[5];
  const char* pickers;
  int filas;               // bars with a row of pickers
  const char* filas_rotulo[6];
  EscPunto tramos[5];      // LbTramo, segment numbers in the sketch
  EscPunto canto;          // LbCanto
  EscGrupo grupos[3];
  int ngrupos;
};

const EscDisposicion kEscDisp[4] = {
    {"PictH1",
     "TxCotaH1",
     4,
     {"1.10", "3.10", "1.10", "2.00", nullptr},
     {{900, 450}, {3150, 1350}, {4100, 2250}, {100, 1700}, {0, 0}},
     "UCNumDiamH1",
     3,
     {"1  Meseta superior", "2  Tramo", "3  Meseta inferior"},
     {{1200, 1000}, {2700, 2000}, {4400, 2850}},
     {1500, 2500},
     {{"OptH1izq", "ImgH1ApoIzq", "PicH1Izq", "Extremo superior"},
      {"OptH1der", "ImgH1ApoDer", "PicH1Der", "Extremo inferior"}},
     2},
    {"PictH2",
     "TxCotaH2",
     5,
     {"1.10", "2.25", "1.10", "1.4", "1.4"},
     {{800, 300}, {3900, 3000}, {3900, 1850}, {3950, 1000}, {5000, 2300}},
     "UCNumDiamH2",
     5,
     {"1  Meseta superior", "2  Tramo superior", "3  Descansillo", "4  Tramo inferior",
      "5  Meseta inferior", "Cuelgue"},
     {{1100, 800}, {2600, 850}, {4300, 1450}, {2600, 2350}, {1100, 2450}},
     {200, 1500},
     {{"OptH2izqS", "ImgH2ApoIzqS", "PicH2IzqS", "Extremo superior"},
      {"OptH2izqI", "ImgH2ApoIzqI", "PicH2IzqI", "Extremo inferior"},
      {"OptH2der", "ImgH2ApoDer", "PicH2Der", "Descansillo"}},
     3},
    {"PictRampa",
     "TxCotaRampa",
     2,
     {"6.25", "1.00", nullptr, nullptr, nullptr},
     {{4000, 2900}, {100, 1700}},
     "UCNumDiamRampa",
     1,
     {"1  Rampa", "1  Extremo inferior"},
     {{2800, 1500}},
     {3800, 1500},
     {{"OptRampaApoIzq", "ImgRampaApoIzq", "PicRampaIzq", "Extremo izquierdo"},
      {"OptRampaApoDer", "ImgRampaApoDer", "PicRampaDer", "Extremo derecho"}},
     2},
    {"PictHD",
     "TxCotaDesc",
     5,
     {"2.25", "1.10", "2.25", "1.40", "1.40"},
     {{1000, 2950}, {2500, 2950}, {4000, 2950}, {5000, 1900}, {100, 1200}},
     "UCNumDiamDesc",
     3,
     {"1  Tramo superior", "2  Descansillo", "3  Tramo inferior"},
     {{1700, 900}, {2750, 1400}, {4300, 1950}},
     {2600, 2200},
     {{"OptDApoIzq", "ImgDaIzq", "PicDIzq", "Extremo superior"},
      {"OptDApoDer", "ImgDaDer", "PicDDer", "Extremo inferior"}},
     2},
};

// Message of each new refusal and warning.
constexpr int kEscMsgAncho = 1846;
constexpr int kEscMsgCanto = 1847;
constexpr int kEscMsgCuelgue = 1848;
constexpr int kEscMsgCasilla = 1851;

double EscNumero(const Formulario& f, std::string_view nombre, int i = -1) {
  return LeeNumero(std::string_view(f.C(nombre, i).Text()));
}

const EscDisposicion& EscDe(int tipo) { return kEscDisp[tipo - 1]; }
// The section rows a layout uses: the ramp one, flight-landing-flight two.
int EscFilas(int tipo) { return tipo == 3 ? 1 : tipo == 4 ? 2 : 3; }

}  // namespace

FrmEscHorm::FrmEscHorm() : VentanaCalculo("frmEscHorm", "ESCH") {}

const char* FrmEscHorm::Pickers(int tipo) { return EscDe(tipo).pickers; }

void FrmEscHorm::DeclaraControles(Formulario& f) {
  RegistraPickers();
  f.FijaCaption("Escaleras y Rampas de Hormigón");
  f.FijaTamano(12480, 9540);
  DeclaraTiraComandos(f);

  // Materials and exposure: the concrete block without floor or partitions
  // (the loads are the stair's own).
  f.CreaEn("UCframe", "UCframe1", -1, "", {120, 540, 2940, 2950}).FijaCaption("Datos iniciales");
  struct FilaEsc {
    const char* etiqueta;
    const char* rotulo;
    const char* combo;
    int top, left, ancho;
    std::vector<std::string> items;
  };
  const FilaEsc filas[] = {
      {"LblCem", "Cemento", "CmbCem", 1200, 1320, 1500, {"Recomendado", "Otros"}},
      {"LblAmb", "Exposición", "CmbAmbGral", 1650, 1320, 600,
       {"I ", "IIa", "IIb", "IIIa", "IIIb", "IIIc", "IV"}},
      {nullptr, nullptr, "CmbAmbEspec", 1650, 2100, 720, {"   ", "Qa", "Qb", "Qc", "H ", "F ", "E "}},
      {"LblHorm", "Hormigón", "CmbHorm", 300, 1320, 1500,
       {"Idem gral.", "HA-10", "HA-15", "HA-20", "HA-25", "HA-30", "HA-35", "HA-40", "HA-45",
        "HA-50"}},
      {"LblAcero", "Acero", "CmbAcero", 750, 1320, 1500, {"Idem gral.", "B-400-S", "B-500-S"}},
      {"lblControl", "Control", "cmbControl", 1200, 1320, 1500,
       {"Idem gral.", "Reducido", "Normal", "Intenso"}},
      {"LblRecub", "Recubrimiento geométrico", "CmbRecub", 2400, 1320, 1500,
       {"15", "20", "25", "30", "35", "40", "45", "50", "55", "NO"}},
  };
  for (const FilaEsc& r : filas) {
    const bool recub = std::string_view(r.combo) == "CmbRecub";
    if (r.etiqueta)
      f.CreaRotulo(r.etiqueta, -1, "UCframe1", r.rotulo, 90, (recub ? r.top - 300 : r.top) + 30,
                   recub ? 2700 : 1200);
    f.CreaEn("ComboBox", r.combo, -1, "UCframe1", {r.left, r.top, r.ancho, 300}).FijaLista(r.items);
  }
  f.CreaRotulo("Label22", -1, "UCframe1", "+", 1950, 1680, 120);
  f["CmbRecub"].FijaTag("nolngpack");

  // Area loads in the work's unit (kN/m2 or kg/m2).
  f.CreaEn("UCframe", "UCframe14", -1, "", {120, 3600, 2940, 1250}).FijaCaption("Cargas");
  f.CreaRotulo("Label10", -1, "UCframe14", "kN/m2", 1950, 270, 900);
  f.CreaRotulo("LblSobrUso", -1, "UCframe14", "Sobrecarga de uso", 90, 570, 1800);
  f.CreaNumero("txtSobrUso", -1, "UCframe14", {1950, 540, 850, kEscAltoCaja}, "4.00", 0, 100000,
               "Sobrecarga de uso")
      .MarcaAccion();
  f.CreaRotulo("LblSolado", -1, "UCframe14", "Solado:", 90, 930, 1800);
  f.CreaNumero("txtSolado", -1, "UCframe14", {1950, 900, 850, kEscAltoCaja}, "1.00", 0, 100000,
               "Solado")
      .MarcaAccion();

  f.CreaEn("UCframe", "UCframe2", -1, "", {120, 4960, 2940, 1100})
      .FijaCaption("Coeficientes seguridad:");
  const char* res[2] = {"Flector", "Cortante"};
  for (int i = 0; i < 2; ++i) {
    const int top = 330 + 360 * i;
    f.CreaRotulo("LblRes", i, "UCframe2", res[i], 90, top + 30, 1300);
    EsResultado(f.CreaEn("TextBox", "TxtRes1", i, "UCframe2", {1500, top, 1300, kEscAltoCaja})
                    .FijaLocked(true));
  }

  f.CreaEn("UCframe", "UCframeRecDat", -1, "", {120, 6170, 2940, 2990})
      .FijaCaption("Recuperar datos");
  f.CreaEn("ListBox", "List1", -1, "UCframeRecDat", {90, 270, 2760, 2620})
      .FijaToolTip("Click para ver y doble Click para borrar");

  // The stair.
  f.CreaEn("Frame", "Frm1", -1, "", {3180, 540, 9180, 8620}).FijaCaption("Escalera");
  f.CreaRotulo("LblTitulo", -1, "Frm1", "Descripción:", 120, 300, 1100);
  f.CreaEn("TextBox", "txtTitulo", -1, "Frm1", {1260, 270, 3240, kEscAltoCaja})
      .FijaText("Escalera Hormigón 01");
  const char* tipos[4] = {"Escalera 1 tramo", "Escalera 2 tramos", "Rampa",
                          "Escalera 1 tramo con descanso"};
  for (int i = 0; i < 4; ++i)
    f.CreaEn("OptionButton", "OptLosa", i, "Frm1",
             {120 + 4500 * (i % 2), 660 + 330 * (i / 2), 4300, kEscAltoCaja})
        .FijaCaption(tipos[i]);

  DeclaraEsquemas(f);

  // Section rows: the flights' slab and the landings'.
  f.CreaEn("UCframe", "UCframe13", -1, "Frm1", {5880, 1380, 3180, 1560}).FijaCaption("Secciones");
  f.CreaRotulo("LblCantoAncho", -1, "UCframe13", "Canto   Ancho (m)", 1450, 270, 1700);
  const char* anchos[3] = {"1.00", "1.00", "2.10"};
  for (int r = 0; r < 3; ++r) {
    const int top = 570 + 330 * r;
    const char* rotulo = r == 0 ? "LbLosa" : r == 1 ? "Label3" : "Label7";
    f.CreaRotulo(rotulo, -1, "UCframe13", r == 0 ? "Losa:" : "", 90, top + 30, 1350);
    // Three rows share the captions: a refusal names the row too.
    const std::string fila = ", fila " + std::to_string(r + 1) + " (m)";
    f.CreaNumero("TxtCanto", r, "UCframe13", {1480, top, kEscAnchoCota, kEscAltoCaja}, "0.20", 0,
                 100, "Canto" + fila);
    f.CreaNumero("txtAncho", r, "UCframe13", {2200, top, kEscAnchoCota, kEscAltoCaja}, anchos[r], 0,
                 100, "Ancho" + fila);
  }
  f.CreaRotulo("LbArmados", 0, "Frm1", "Los armados se darán por metro", 5880, 3060, 3180);
  f.CreaRotulo("LbArmados", 1, "Frm1", "de ancho de losa", 5880, 3330, 3180);

  f.CreaEn("RichTextBox", "RichTextBox1", -1, "", {3180, 540, 9180, 8620}).FijaVisible(false);

  f.On("OptLosa", Evento::Click, [this, &f](Control& c, ArgsEvento&) { OptLosa_Click(f, c.Index()); });
  for (const EscDisposicion& d : kEscDisp)
    for (int g = 0; g < d.ngrupos; ++g) {
      const std::string nombre = d.grupos[g].opcion;
      f.On(nombre, Evento::Click,
           [this, &f, nombre](Control& c, ArgsEvento&) { Apoyo_Click(f, nombre, c.Index()); });
    }
  f.On("TxtCanto", Evento::Change, [&f](Control& c, ArgsEvento&) {
    for (int i = 0; i < 4; ++i) f("LbCanto", i).FijaCaption(c.Text());
  });
}

void FrmEscHorm::DeclaraEsquemas(Formulario& f) {
  for (int t = 0; t < 4; ++t) {
    const EscDisposicion& d = kEscDisp[t];
    f.CreaEn("DibujoEscalera", d.panel, -1, "Frm1", {120, 1380, 5700, 6900})
        .FijaProp("Dibujo", std::to_string(t + 1))
        .FijaVisible(false);
    for (int i = 0; i < d.ncotas; ++i)
      f.CreaNumero(d.cotas, i, d.panel,
                   {d.pos_cotas[i].x, d.pos_cotas[i].y, kEscAnchoCota, kEscAltoCaja}, d.defectos[i],
                   -1000, 1000, "Cota " + std::to_string(i + 1) + " del esquema (m)");
    for (int k = 0; k < d.filas; ++k)
      f.CreaRotulo("LbTramo", 10 * (t + 1) + k + 1, d.panel, std::to_string(k + 1), d.tramos[k].x,
                   d.tramos[k].y, 200);
    f.CreaRotulo("LbCanto", t, d.panel, "0.20", d.canto.x, d.canto.y, 600);
    if (t == 1 || t == 2) {
      // The box that may hold zero.
      const EscPunto p = d.pos_cotas[t == 1 ? 0 : 1];
      f.CreaRotulo("LbAsterisco", t - 1, d.panel, "*", p.x + kEscAnchoCota + 30, p.y, 150);
      f.CreaRotulo("LbAstExpl", t - 1, d.panel, "* Esta cota puede tomar valor cero", 100,
                   t == 1 ? 3000 : 3050, 3700);
    }
    if (t == 1)
      f.CreaEn("DibujoEscalera", "LnColgado", -1, d.panel, {4880, 700, 45, 1000})
          .FijaProp("Dibujo", "colgado")
          .FijaVisible(false);

    // Supports.
    for (int g = 0; g < d.ngrupos; ++g) {
      const EscGrupo& gr = d.grupos[g];
      const int left = d.ngrupos == 3 ? 60 + 1880 * g : 60 + 3760 * g;
      f.CreaEn("PictureBox", gr.marco, -1, d.panel, {left, 3400, 1800, 1250});
      f.CreaRotulo("LbApo", 10 * (t + 1) + g, gr.marco, gr.rotulo, 60, 30, 1700);
      const bool derecho_h2 = std::string_view(gr.opcion) == "OptH2der";
      const char* opciones[3] = {"Apoyado", "Continuidad", "Empotrado"};
      const char* opciones_h2[3] = {"Libre", "Apoyado", "Colgado"};
      for (int i = 0; i < 3; ++i)
        f.CreaEn("OptionButton", gr.opcion, i, gr.marco, {60, 300 + 300 * i, 1400, 270})
            .FijaCaption(derecho_h2 ? opciones_h2[i] : opciones[i]);
      for (int i = 0; i < (derecho_h2 ? 2 : 3); ++i) {
        const std::string dibujo = derecho_h2 ? (i == 0 ? "libre" : "apoyo0") : "apoyo" + std::to_string(i);
        f.CreaEn("DibujoEscalera", gr.imagen, i, gr.marco, {1470, 400, 300, 700})
            .FijaProp("Dibujo", dibujo)
            .FijaVisible(false);
      }
    }

    // Bars per metre of width: top and bottom of each segment.
    f.CreaRotulo("LbSup", t, d.panel, "Superior", 2100, 4700, 1150);
    f.CreaRotulo("LbInf", t, d.panel, "Inferior", 3500, 4700, 1150);
    const int filas = t == 1 ? 6 : t == 2 ? 2 : d.filas;
    for (int k = 0; k < filas; ++k) {
      const int top = 4950 + 330 * k;
      f.CreaRotulo("LbArm", 10 * (t + 1) + k, d.panel, d.filas_rotulo[k], 120, top + 15, 1900);
      const auto picker = [&](int j, int left, const char* n, const char* diam) {
        Control& p = f.CreaEn("UCNumDiam", d.pickers, j, d.panel, {left, top, 1150, 270});
        p.FijaProp("NumBarras", n);
        p.FijaProp("Diametro", diam);
      };
      if (t == 1 && k == 5) {
        picker(10, 2100, "2", "16");
      } else if (t == 2 && k == 1) {
        picker(2, 2100, "5", "10");
      } else {
        picker(2 * k, 2100, "5", "10");
        picker(2 * k + 1, 3500, "5", "12");
      }
    }
  }
  f("UCNumDiamH2", 10).FijaVisible(false);
  f("LbArm", 25).FijaVisible(false);
}

void FrmEscHorm::FijaDefectos(Formulario& f) {
  if (SistemaUnidades == 1) {
    // Typed in kg/m2: the design values in kN/m2 times 100.
    for (const char* n : {"txtSolado", "txtSobrUso"})
      f[n].FijaText(FormatoLibre(Redondea(EscNumero(f, n) * 100, 6)));
    f["Label10"].FijaCaption("kg/m2");
  } else {
    f["Label10"].FijaCaption("kN/m2");
  }
  f["CmbRecub"].FijaListIndex(3);
  f("OptLosa", 1).FijaValue(1);
  for (const char* n : {"OptH1der", "OptH1izq", "OptDApoDer", "OptDApoIzq", "OptH2izqI", "OptH2izqS",
                        "OptRampaApoDer", "OptRampaApoIzq"})
    f(n, 1).FijaValue(1);
  f("OptH2der", 0).FijaValue(1);
}

void FrmEscHorm::TrasCargar(Formulario& f) {
  // A stored stair that sets no layout loads as the window opens: two
  // flights. Every option is cleared first so that the file's own is seen.
  f.On("List1", Evento::Click, [this, &f] {
    if (f["List1"].ListIndex() < 0) return;
    for (int i = 0; i < 4; ++i) f("OptLosa", i).FijaValue(0);
    EligeElemento();
  });
}

void FrmEscHorm::TrasElegir(Formulario& f) {
  bool alguna = false;
  for (int i = 0; i < 4; ++i) alguna = alguna || f("OptLosa", i).Value() != 0;
  if (!alguna) f("OptLosa", 1).FijaValue(1);
}

void FrmEscHorm::OptLosa_Click(Formulario& f, int i) {
  if (i < 0 || i > 3) return;
  tipo_ = i + 1;
  for (const EscDisposicion& d : kEscDisp) f[d.panel].FijaVisible(false);
  f[kEscDisp[i].panel].FijaVisible(true);
  // The landing of two flights is as wide as both and their gap; a stored
  // element keeps its own width.
  if (!Cargando) {
    const std::string ancho0 = f("txtAncho", 0).Text();
    if (i == 1) {
      const auto a = LeeNumeroSiCabe(ancho0);
      f("txtAncho", 2).FijaText(a ? FormatoDec2Punto(2 * *a + 0.1) : ancho0);
    } else {
      f("txtAncho", 2).FijaText(ancho0);
    }
  }
  // Row captions name the segments (LbTramo) each landing row applies to.
  const std::string meseta = Msg(1229);
  const bool fila1 = i != 2, fila2 = i == 0 || i == 1;
  f["Label3"].FijaCaption(meseta + (i == 0 ? " 1" : i == 1 ? " 1, 5" : " 2"));
  f["Label7"].FijaCaption(meseta + " 3");
  f["Label3"].FijaVisible(fila1);
  f["Label7"].FijaVisible(fila2);
  f("TxtCanto", 1).FijaVisible(fila1);
  f("txtAncho", 1).FijaVisible(fila1);
  f("TxtCanto", 2).FijaVisible(fila2);
  f("txtAncho", 2).FijaVisible(fila2);
}

void FrmEscHorm::Apoyo_Click(Formulario& f, const std::string& grupo, int i) {
  if (i < 0 || i > 2) return;
  for (const EscDisposicion& d : kEscDisp)
    for (int g = 0; g < d.ngrupos; ++g) {
      const EscGrupo& gr = d.grupos[g];
      if (grupo != gr.opcion) continue;
      if (grupo == "OptH2der") {
        f(gr.imagen, 0).FijaVisible(i != 1);
        f(gr.imagen, 1).FijaVisible(i == 1);
        f["LnColgado"].FijaVisible(i == 2);
        f("UCNumDiamH2", 10).FijaVisible(i == 2);
        f("LbArm", 25).FijaVisible(i == 2);
      } else {
        for (int k = 0; k < 3; ++k) f(gr.imagen, k).FijaVisible(k == i);
      }
    }
}

bool FrmEscHorm::CajaNoLeida(const Control& c) const {
  // Another layout's dimensions, and the section rows this layout has not.
  const std::string& n = c.Name();
  if (n == "TxtCanto" || n == "txtAncho") return c.Index() >= EscFilas(tipo_);
  return n != EscDe(tipo_).cotas &&
         std::any_of(std::begin(kEscDisp), std::end(kEscDisp),
                     [&](const EscDisposicion& d) { return n == d.cotas; });
}

std::optional<FrmEscHorm::Rechazo> FrmEscHorm::ValidaAntesDelRango(Formulario& f) {
  // The active layout's dimensions: lengths and heights above zero, but
  // the top landing of two flights and the rise of a ramp, which may be 0.
  // Below a millimetre the frame's nodes would coincide in single
  // precision: refused as a zero.
  const EscDisposicion& d = EscDe(tipo_);
  for (int i = 0; i < d.ncotas; ++i) {
    const Control& c = f(d.cotas, i);
    const auto v = LeeNumeroSiCabe(c.Text());
    const bool cero = (tipo_ == 2 && i == 0) || (tipo_ == 3 && i == 1);
    if (!v || *v < 0 || (*v < kEscCotaMinima && !(cero && *v == 0)))
      return Rechazo{Msg(7) + "\r" + Msg(8) + "\r" + Msg(kEscMsgCasilla) + RotuloCaja(c), Msg(9),
                     c.NombreCompleto()};
  }
  return std::nullopt;
}

FrmEscHorm::Lectura FrmEscHorm::LeeEntrada(Formulario& f) {
  // "NO": no cover is admissible for the exposure and cement, under either
  // edition.
  if (f["CmbRecub"].ListIndex() == 9) return Rechazo{Msg(1871), Msg(29)};
  DatosVentanaEscalera dv;
  dv.unidades = SistemaUnidades;
  EntradaEscalera& e = dv.escalera;
  e.tipo = static_cast<TipoEscalera>(tipo_);
  e.ehe = EHE;
  const EscDisposicion& d = EscDe(tipo_);
  for (int i = 0; i < d.ncotas; ++i) e.cotas[i] = EscNumero(f, d.cotas, i);

  // Materials: "Idem gral." takes the work's.
  e.Fck = FckHormigon(ResuelveIndice(f["CmbHorm"].ListIndex(), TiHorGral));
  e.Fyk = FykAcero(ResuelveIndice(f["CmbAcero"].ListIndex(), TiAceGral));
  const int control = NivelControlVentana(f, ControlGral);
  const Mayoracion m = CoefMayoracion(control);
  e.gammaG = m.gammaG;
  e.gammaQ = m.gammaQ;
  const ResistenciasCalculo rc = ResistenciasDeCalculo(e.Fck, e.Fyk, control);
  e.Fcd = rc.fcd;
  e.Fyd = rc.fyd;
  e.coef_fcd = EHE == 1998 ? 0.85f : 1.0f;
  const int ir = f["CmbRecub"].ListIndex();
  const double recub_nominal = ir >= 0 ? LeeNumero(std::string_view(f["CmbRecub"].List(ir))) / 1000 : 0;
  // To the axis of a 12 mm bar; thicker bars lie deeper (RecubEjeEscalera).
  e.recub = recub_nominal + kEscRadioMinimo;
  for (int j = 0; j <= TamanoDe(e.tipo).NCoefs; ++j) {
    Control& p = f(d.pickers, j);
    e.barras[j].n = LeeEntero(p.Prop("NumBarras"));
    e.barras[j].d = LeeEntero(p.Prop("Diametro"));
  }
  // The slab's bars, the two-flight stair's hanger (10) aside: the depth of
  // the deepest axis a row may need.
  double recub_max = e.recub;
  for (int j = 0; j < std::min(TamanoDe(e.tipo).NCoefs + 1, 10); ++j)
    recub_max = std::max(recub_max, RecubEjeEscalera(e, j));

  // Section rows the layout uses: a width, and a depth beyond the cover.
  const int filas = EscFilas(tipo_);
  for (int r = 0; r < filas; ++r) {
    e.canto[r] = EscNumero(f, "TxtCanto", r);
    e.ancho[r] = EscNumero(f, "txtAncho", r);
    if (!(e.ancho[r] >= kEscAnchoMinimo))
      return Rechazo{Msg(kEscMsgAncho) + RotuloCaja(f("txtAncho", r)), Msg(9),
                     f("txtAncho", r).NombreCompleto()};
    if (!(e.canto[r] > recub_max))
      return Rechazo{Msg(kEscMsgCanto) + RotuloCaja(f("TxtCanto", r)), Msg(9),
                     f("TxtCanto", r).NombreCompleto()};
  }
  // Rows not used still enter the model (as materials without bars): the
  // first row's section, whatever their hidden boxes hold.
  for (int r = filas; r < 3; ++r) {
    e.ancho[r] = e.ancho[0];
    e.canto[r] = e.canto[0];
  }

  const double k = SistemaUnidades == 1 ? 1000 : 10;
  e.carga_perm = EscNumero(f, "txtSolado") / k;
  e.carga_var = EscNumero(f, "txtSobrUso") / k;

  for (int g = 0; g < d.ngrupos; ++g) {
    e.apoyos[g] = 0;
    for (int i = 0; i < 3; ++i)
      if (f(d.grupos[g].opcion, i).Value() != 0) e.apoyos[g] = i;
  }
  if (tipo_ == 2 && e.apoyos[2] == kApoyoColgado && !(e.barras[10].n > 0 && e.barras[10].d > 0))
    return Rechazo{Msg(kEscMsgCuelgue), Msg(9)};

  TextosVentanaEscalera& t = dv.textos;
  t.titulo = f["txtTitulo"].Text();
  t.ambiente_general = TextoElegido(f, "CmbAmbGral");
  t.ambiente_especifico = TextoElegido(f, "CmbAmbEspec");
  t.indice_ambiente_especifico = f["CmbAmbEspec"].ListIndex();
  if (EHE == 2008) t.cemento = TextoElegido(f, "CmbCem");
  t.control = control;
  t.recub_nominal = recub_nominal;
  t.tipo = f("OptLosa", tipo_ - 1).Caption();
  t.rotulo_fila1 = f["Label3"].Caption();
  t.rotulo_fila2 = f["Label7"].Caption();
  for (int g = 0; g < d.ngrupos; ++g) t.rotulo_apoyo[g] = f("LbApo", 10 * tipo_ + g).Caption();
  for (int r = 0; r < 3; ++r) {
    t.ancho[r] = f("txtAncho", r).Text();
    t.canto[r] = f("TxtCanto", r).Text();
  }
  return dv;
}

FrmEscHorm::Calculado FrmEscHorm::CalculaElemento(const DatosVentanaEscalera& d) {
  ResultadoEscalera r = Calc_Esc_hormigon(d.escalera);
  switch (r.salida) {
    case SalidaMatricial::Resuelto: return r;
    case SalidaMatricial::Singular: return Rechazo{Msg(867), ""};
    case SalidaMatricial::Desbordamiento: return Rechazo{Msg(868), "Calc_matricial"};
  }
  return Rechazo{Msg(868), "Calc_matricial"};
}

void FrmEscHorm::EscribeResultado(Formulario& f, const DatosVentanaEscalera& d,
                                  const ResultadoEscalera& r) {
  const char* pickers = EscDe(static_cast<int>(d.escalera.tipo)).pickers;
  for (int j = 0; j <= r.NCoefs; ++j)
    f(pickers, j).FijaProp("ColorFondo",
                           TextoColor(r.CoefSeg[j] >= 1 ? kColorCumple : kColorNoCumple));
  f("TxtRes1", 0).FijaText(TextoCoefSeguridad(r.CoefMinFlector));
  f("TxtRes1", 1).FijaText(TextoCoefSeguridad(r.CoefMinCortante));
}

std::vector<std::string> FrmEscHorm::Avisos(const ResultadoEscalera& r) {
  return TextosAvisosEscalera(r);
}

bool FrmEscHorm::EscribeListado(Formulario&, const std::string& ruta, const DatosVentanaEscalera& d,
                                const ResultadoEscalera& r) {
  return listado::GrabaLineas(ruta, Listado_Escalera(d.escalera, r, d.textos, d.unidades));
}

void FrmEscHorm::DeclaraAutocomprobacion(Autocomprobacion& a) const {
  a.Coeficientes({"TxtRes1(0)", "TxtRes1(1)"});
  SinRedondearDeUltimoCalculo<FrmEscHorm>(
      a, {"TxtRes1(0)", "TxtRes1(1)"}, [](const auto&, const auto& r) {
        return CifrasSinRedondear{r.CoefMinFlector, r.CoefMinCortante};
      });
  a.Accion("txtSobrUso");
  a.Accion("txtSolado");
  for (int fila = 0; fila < 3; ++fila)
    // The shear strength loses 0.15 N d / h where a flight's end is in
    // tension; a thinner flight's lighter weight pulls it less. The
    // bending section that governs keeps its strength where it lies in
    // another row, and the thinner row lightens the stair and sheds
    // moment to the stiffer rows; a landing on a bearing or a tie takes a
    // thinner fixed end's moment (FilaMasFinaPuedeAliviarFlexion).
    a.Resistencia("TxtCanto(" + std::to_string(fila) + ")", 0.01,
                  "a thinner row's own weight, and the tension it pulls, fall with it; softer, "
                  "it sheds moment to the other rows",
                  {"TxtRes1(1)", "TxtRes1(0)"})
        .CuandoPara("TxtRes1(1)", "a flight's end is in tension",
                    CuandoDeUltimoCalculo<FrmEscHorm>(
                        [](const DatosVentanaEscalera&, const ResultadoEscalera& r) {
                          return std::any_of(r.barras.begin(), r.barras.end(), [](const auto& b) {
                            return b.Nini > 0.0 || b.Nfin > 0.0;
                          });
                        }))
        .CuandoPara("TxtRes1(0)",
                    "the governing bending section lies in another row, or the landing stands "
                    "on a bearing or hangs from its tie",
                    CuandoDeUltimoCalculo<FrmEscHorm>(
                        [fila](const DatosVentanaEscalera& d, const ResultadoEscalera& r) {
                          return FilaMasFinaPuedeAliviarFlexion(d.escalera, r, fila);
                        }));
  a.UnidadSI("txtSobrUso", 0.01);
  a.UnidadSI("txtSolado", 0.01);
  a.Cota("no \"Continuidad\" end sags less than a bearing there",
         CotaDeUltimoCalculo<FrmEscHorm>(
             [](const DatosVentanaEscalera& d, const ResultadoEscalera& r) {
               return CotaContinuidadEscalera(d.escalera, r);
             }));
  // A slab without stirrups differs between the editions by EHE-08's cap
  // of xi = 1 + sqrt(200/d) at 2, below d = 0.20 m, and by its least
  // strength Vmin. Read from a run of either edition: under EHE-08 no end
  // with bars in tension is below Vmin, under EHE-98 none holds it, so
  // Vmin reaching a bar's weaker end says the floor governs under EHE-08.
  a.EdicionDistinta({"TxtRes1(1)"},
                    "EHE-98 art. 44.2.3.2.1 against EHE-08 art. 44.2.3.2.1 (a slab without "
                    "shear reinforcement)")
      .Cuando("a slab row with d below 0.20 m, or an end that EHE-08's least strength carries",
              CuandoDeUltimoCalculo<FrmEscHorm>(
                  [](const DatosVentanaEscalera& d, const ResultadoEscalera& r) {
                    return std::any_of(r.barras.begin(), r.barras.end(), [&](const auto& b) {
                      if (b.d < 0.20) return true;
                      const double vmin = CortanteMinimoSinCercos(b.b, b.d, d.escalera.Fck);
                      return b.Vcu > 0.0 && vmin >= b.Vcu * (1 - 1e-9);
                    });
                  }));
  // Below d = 0.20 m EHE-98's uncapped xi may outgrow the load factors'
  // gap: the control level then orders no edition on the shear.
  const auto xi = CuandoDeUltimoCalculo<FrmEscHorm>([](const DatosVentanaEscalera&,
                                                       const ResultadoEscalera& r) {
    return std::any_of(r.barras.begin(), r.barras.end(), [](const auto& b) { return b.d < 0.20; });
  });
  DeclaraControlEdiciones(a, {"TxtRes1(1)"}, {"TxtRes1(1)", xi});
  a.EdicionDistinta({"TxtRes1(0)"}, Autocomprobacion::kFcdEHE).NoMayorEn98({"TxtRes1(0)"});
}

}  // namespace zv
