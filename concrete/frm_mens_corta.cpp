#include "concrete/frm_mens_corta.h"

#include <cmath>
#include <optional>
#include <string_view>

#include "concrete/calc_mens_corta.h"
#include "concrete/cota_mensula.h"
#include "controls/pickers.h"
#include "core/app_error.h"
#include "core/cifras_sin_redondear.h"
#include "core/datos_generales.h"
#include "core/interaccion.h"
#include "core/materiales.h"
#include "core/mensajes.h"
#include "core/numeros.h"
#include "core/unidades.h"
#include "core/ventana_hormigon.h"
#include "listing/kit_listado.h"

namespace zv {

namespace {

// The case's TxCota(2) and TxCota(3): the lever a and the bearing length c.
constexpr const char* kMensCotasCaso[4][2] = {{"60", "15"}, {"80", "30"}, {"80", "30"}, {"80", "30"}};
// The box each refusal of the check names.
struct MensCasillaRechazo {
  int mensaje;
  const char* nombre;
  int indice;
};
constexpr MensCasillaRechazo kMensCasillas[] = {
    {1880, "TxCota", 3}, {1881, "TxCota", 4}, {1882, "TxCota", 2}, {1883, "TxCota", 0},
    {1884, "TxtQ", 0},   {1885, "TextCtg", -1}, {1886, "TxtQ", 1}, {1887, "TxCota", 2},
};

double MensNumero(Formulario& f, std::string_view nombre, int i = -1) {
  return LeeNumero(std::string_view(f(nombre, i).Text()));
}

// A number to draw or to show from what the box holds: nothing when it
// holds none that fits a double.
std::optional<double> MensNumeroSiCabe(Formulario& f, std::string_view nombre, int i = -1) {
  return LeeNumeroSiCabe(f(nombre, i).Text());
}

// Plain number text with a point and a leading blank when not negative.
std::string MensTextoSimple(double v) { return (v >= 0 ? " " : "") + FormatoLibre(v); }

}  // namespace

FrmMensCorta::FrmMensCorta() : VentanaCalculo("frmMensCorta", "HMEN") {}

void FrmMensCorta::DeclaraControles(Formulario& f) {
  RegistraPickers();
  f.FijaCaption("Ménsulas Cortas");
  f.FijaTamano(12480, 9540);
  DeclaraTiraComandos(f);

  // Materials and exposure: the concrete block without floor or
  // partitions (the loads are typed as design values). The grades start at
  // HA-25, the least a corbel admits here.
  f.CreaEn("UCframe", "UCframe1", -1, "", {120, 540, 2940, 3000}).FijaCaption("Datos iniciales");
  struct FilaMens {
    const char* etiqueta;
    const char* rotulo;
    const char* combo;
    int top, left, ancho;
    std::vector<std::string> items;
  };
  const FilaMens filas[] = {
      {"LblCem", "Cemento", "CmbCem", 1200, 1320, 1500, {"Recomendado", "Otros"}},
      {"LblAmb", "Expos.", "CmbAmbGral", 1650, 1320, 600,
       {"I ", "IIa", "IIb", "IIIa", "IIIb", "IIIc", "IV"}},
      {nullptr, nullptr, "CmbAmbEspec", 1650, 2100, 720, {"   ", "Qa", "Qb", "Qc", "H ", "F ", "E "}},
      {"LblHorm", "Hormigón", "CmbHorm", 300, 1320, 1500,
       {"Idem gral.", "HA-25", "HA-30", "HA-35", "HA-40", "HA-45", "HA-50"}},
      {"LblAcero", "Acero", "CmbAcero", 750, 1320, 1500, {"Idem gral.", "B-400-S", "B-500-S"}},
      {"lblControl", "Control", "cmbControl", 1200, 1320, 1500,
       {"Idem gral.", "Reducido", "Normal", "Intenso"}},
      {"LblRecub", "Recubrimiento geométrico", "CmbRecub", 2400, 1320, 1500,
       {"15", "20", "25", "30", "35", "40", "45", "50", "55", "NO"}},
  };
  for (const FilaMens& r : filas) {
    const bool recub = std::string_view(r.combo) == "CmbRecub";
    if (r.etiqueta)
      f.CreaRotulo(r.etiqueta, -1, "UCframe1", r.rotulo, 90, (recub ? r.top - 300 : r.top) + 30,
                   recub ? 2700 : 1200);
    f.CreaEn("ComboBox", r.combo, -1, "UCframe1", {r.left, r.top, r.ancho, 300}).FijaLista(r.items);
  }
  f.CreaRotulo("Label22", -1, "UCframe1", "+", 1950, 1680, 120);
  f["CmbRecub"].FijaTag("nolngpack");

  f.CreaEn("UCframe", "UCframeRecDat", -1, "", {120, 3660, 2940, 2500})
      .FijaCaption("Recuperar datos");
  f.CreaEn("ListBox", "List1", -1, "UCframeRecDat", {90, 270, 2760, 2130})
      .FijaToolTip("Click para ver y doble Click para borrar");

  f.CreaEn("UCframe", "UCframe2", -1, "", {120, 6280, 2940, 2160}).FijaCaption("Resultados");
  f.CreaRotulo("LblCoef", -1, "UCframe2", "Coeficientes seguridad:", 90, 270, 2700);
  const char* res[4] = {"Bielas", "Principal", "Cercos horiz", "Cuelgue"};
  for (int i = 0; i < 4; ++i) {
    const int top = 630 + 360 * i;
    f.CreaRotulo("LblRes2", i, "UCframe2", res[i], 90, top + 30, 1300);
    EsResultado(f.CreaEn("TextBox", "TxtRes1", i, "UCframe2", {1500, top, 1300, 285}).FijaLocked(true));
  }

  // The corbel.
  f.CreaEn("Frame", "Frm1", -1, "", {3180, 540, 9180, 8620}).FijaCaption("Ménsula corta");
  f.CreaRotulo("LblTitulo", -1, "Frm1", "Descripción:", 120, 300, 1100);
  f.CreaEn("TextBox", "txtTitulo", -1, "Frm1", {1260, 270, 3240, 285}).FijaText("Ménsula 01");
  const char* casos[4] = {"Ménsula simple", "Viga embrochalada en ménsula", "Pilar en vuelo",
                          "Pilar excéntrico"};
  for (int i = 0; i < 4; ++i)
    f.CreaEn("OptionButton", "OpTipo", i, "Frm1", {120 + 4500 * (i % 2), 660 + 330 * (i / 2), 4300, 285})
        .FijaCaption(casos[i]);
  f.CreaRotulo("LblCotas", -1, "Frm1", "Cotas y separación barras en cm. Cargas mayoradas", 120,
               1380, 8800);

  // The strut inclination: how the corbel is concreted gives its cotangent.
  f.CreaRotulo("LblHormig", -1, "Frm1", "Hormigonado", 120, 5790, 1300);
  f.CreaEn("ComboBox", "Hormig", -1, "Frm1", {1440, 5760, 2700, 300})
      .FijaLista({"Hormigonado monolítico", "Pilar endurecido", "Baja rugosidad"});

  // The pictures of the case: elevation at the anchor, plan below it.
  f.CreaEn("Label", "Line1", -1, "Frm1", {120, 1680, 0, 2460}).FijaVisible(false);
  for (int i = 0; i < 12; ++i) {
    const bool plan = i % 3 == 0;
    f.CreaEn("DibujoMensula", "ImageM", i, "Frm1",
             plan ? Formulario::Caja{120, 4140, 4200, 1500} : Formulario::Caja{120, 1680, 4200, 2400})
        .FijaProp("Dibujo", std::to_string(i))
        .FijaVisible(false);
  }

  // Design loads (units by the work's system).
  struct FilaCargaMens {
    int i;
    const char* rotulo;
    const char* st;
    const char* si;
    const char* contenedor;
    int left, top;
  };
  f.CreaEn("Frame", "PictureM", -1, "Frm1", {4560, 4530, 4440, 420}).FijaVisible(false);
  f.CreaEn("Frame", "PictureV", -1, "Frm1", {4560, 5010, 4440, 1140}).FijaVisible(false);
  const FilaCargaMens cargas[4] = {{0, "Fvd=", "t", "kN", "Frm1", 4560, 3840},
                                   {1, "Fhd=", "t", "kN", "Frm1", 4560, 4200},
                                   {2, "Md=", "m·t", "m·kN", "PictureM", 60, 60},
                                   {3, "Carga viga:", "t/m", "kN/m", "PictureV", 60, 420}};
  // A refusal names each load by its caption, without the sign after it.
  const char* nombres_q[4] = {"Fvd", "Fhd", "Md", "Carga viga"};
  const char* defectos_q[4] = {"40", "0", "0", "0"};
  for (const FilaCargaMens& q : cargas) {
    f.CreaRotulo("LbQ", q.i, q.contenedor, q.rotulo, q.left, q.top + 30, 1800);
    f.CreaNumero("TxtQ", q.i, q.contenedor, {q.left + 1980, q.top, 800, 285}, defectos_q[q.i], -1e6,
                 1e6, nombres_q[q.i])
        .MarcaAccion();
    f.CreaRotulo("lbST", q.i, q.contenedor, q.st, q.left + 2840, q.top + 30, 700);
    f.CreaRotulo("lbSI", q.i, q.contenedor, q.si, q.left + 2840, q.top + 30, 700).FijaVisible(false);
    f.CreaRotulo("LbQSI", q.i, q.contenedor, "10", q.left + 3600, q.top + 30, 400).FijaVisible(false);
  }

  // Sizes (cm).
  const char* cotas[6] = {"h1 canto arranque", "h2 canto extremo", "a distancia carga",
                          "c longitud apoyo",      "b1 ancho apoyo",      "b ancho ménsula"};
  const char* defectos[7] = {"90", "60", "60", "15", "40", "50", "500"};
  for (int i = 0; i < 6; ++i) {
    const int top = 1680 + 360 * i;
    f.CreaRotulo("LblCota", i, "Frm1", cotas[i], 4560, top + 30, 1900);
    f.CreaNumero("TxCota", i, "Frm1", {6540, top, 800, 285}, defectos[i], 0, 1000, cotas[i]);
  }
  f.CreaRotulo("LblCota", 6, "PictureV", "Luz viga (cm)", 60, 90, 1800);
  f.CreaNumero("TxCota", 6, "PictureV", {2040, 60, 800, 285}, defectos[6], 0, 10000,
               "Luz viga (cm)");
  // The beam of case 3 at the load: moment and shear, display units.
  f.CreaRotulo("LbMom", -1, "PictureV", "Md=", 60, 810, 450);
  // The window's own figures, which the check never reads.
  f.CreaEn("TextBox", "txtMom", -1, "PictureV", {540, 780, 900, 285})
      .FijaLocked(true)
      .FijaUso(Control::Uso::DelCalculo);
  f.CreaRotulo("lbST", 4, "PictureV", "m·t", 1500, 810, 600);
  f.CreaRotulo("lbSI", 4, "PictureV", "m·kN", 1500, 810, 600).FijaVisible(false);
  f.CreaRotulo("LbCort", -1, "PictureV", "Vd=", 2220, 810, 450);
  f.CreaEn("TextBox", "txtCort", -1, "PictureV", {2700, 780, 900, 285})
      .FijaLocked(true)
      .FijaUso(Control::Uso::DelCalculo);
  f.CreaRotulo("lbST", 5, "PictureV", "t", 3660, 810, 600);
  f.CreaRotulo("lbSI", 5, "PictureV", "kN", 3660, 810, 600).FijaVisible(false);

  f.CreaRotulo("LblCtg", -1, "Frm1", "cotg θ =", 4560, 6270, 1200);
  f.CreaNumero("TextCtg", -1, "Frm1", {5820, 6240, 800, 285}, "1.4", 0, 10, "cotg θ");

  // The three bar groups and the tie forces they carry.
  struct FilaArmado {
    const char* picker;
    const char* rotulo;
    const char* nota;
    const char* barras;
    const char* diametro;
    const char* resultado;
    const char* simbolo;
  };
  const FilaArmado armados[3] = {
      {"UCArmPrinc", "Principal", "(en cara superior)", "4", "16", "TxArmado", "T1d ="},
      {"UCArmCercos", "Cercos horiz.", "(en 2/3 del canto útil)", "4", "8", "TxCercos", "T2d ="},
      {"UCArmColgar", "De cuelgue", "(oblicuas)", "2", "12", "txCuelgue", "T3d ="}};
  for (int j = 0; j < 3; ++j) {
    const FilaArmado& a = armados[j];
    const int top = 6720 + 420 * j;
    f.CreaRotulo("LblArm", j, "Frm1", a.rotulo, 120, top + 30, 1300);
    f.CreaRotulo("LblArmNota", j, "Frm1", a.nota, 1440, top + 30, 2000);
    Control& p = f.CreaEn("UCNumDiam", a.picker, -1, "Frm1", {3480, top, 1150, 270});
    p.FijaProp("NumBarras", a.barras);
    p.FijaProp("Diametro", a.diametro);
    f.CreaRotulo("LblTir", j, "Frm1", a.simbolo, 4860, top + 30, 700);
    EsResultado(f.CreaEn("TextBox", a.resultado, -1, "Frm1", {5640, top, 1000, 285}).FijaLocked(true));
    // The tie force in the work's force unit, as the loads above.
    f.CreaRotulo("lbST", 6 + j, "Frm1", "t", 6720, top + 30, 300);
    f.CreaRotulo("lbSI", 6 + j, "Frm1", "kN", 6720, top + 30, 300).FijaVisible(false);
  }

  f.CreaEn("RichTextBox", "RichTextBox1", -1, "", {3180, 540, 9180, 8620}).FijaVisible(false);

  f.On("OpTipo", Evento::Click, [this, &f](Control& c, ArgsEvento&) { OpTipo_Click(f, c.Index()); });
  f.On("TxCota", Evento::Change, [this, &f](Control& c, ArgsEvento&) { TxCota_Change(f, c.Index()); });
  f.On("TxtQ", Evento::Change, [this, &f] { EsfuerzosViga(f); });
  f.On("Hormig", Evento::Click, [this, &f] { Hormig_Click(f); });
}

void FrmMensCorta::FijaDefectos(Formulario& f) {
  f["CmbRecub"].FijaListIndex(3);
  f("OpTipo", 0).FijaValue(1);
}

void FrmMensCorta::OpTipo_Click(Formulario& f, int i) {
  if (i < 0 || i > 3) return;
  caso_ = i;
  // An element being loaded brings its own sizes: the case's lever and
  // bearing would overwrite them.
  if (!Cargando) {
    f("TxCota", 2).FijaText(kMensCotasCaso[i][0]);
    f("TxCota", 3).FijaText(kMensCotasCaso[i][1]);
  }
  const bool cuelgue = i == 1;
  for (Control* c : {&f["UCArmColgar"], &f("LblArm", 2), &f("LblArmNota", 2), &f("TxtRes1", 3),
                     &f("LblRes2", 3), &f["txCuelgue"], &f("LblTir", 2)})
    c->FijaVisible(cuelgue);
  // The hanging tie's unit: the one of the work's system, or none.
  f("lbST", 8).FijaVisible(cuelgue && SistemaUnidades == 1);
  f("lbSI", 8).FijaVisible(cuelgue && SistemaUnidades != 1);
  DibujaMensula(f);
}

void FrmMensCorta::DibujaMensula(Formulario& f) {
  for (int i = 0; i < 12; ++i) f("ImageM", i).FijaVisible(false);
  const double h1 = MensNumeroSiCabe(f, "TxCota", 0).value_or(0);
  const double h2 = MensNumeroSiCabe(f, "TxCota", 1).value_or(0);
  planta_ = 3 * caso_;
  alzado_ = h1 - h2 >= 5 ? 3 * caso_ + 1 : 3 * caso_ + 2;
  const Control& ancla = f["Line1"];
  Control& alzado = f("ImageM", alzado_);
  alzado.FijaGeometria(ancla.Left(), ancla.Top(), alzado.Width(), alzado.Height());
  alzado.FijaVisible(true);
  Control& planta = f("ImageM", planta_);
  planta.FijaGeometria(ancla.Left(), ancla.Top() + ancla.Height(), planta.Width(), planta.Height());
  planta.FijaVisible(true);
  // The boxes each case reads: the corbel width but for a framed beam
  // (the beam's width rules), the moment for the columns, the beam of the
  // eccentric column.
  const bool ancho = caso_ != 1;
  f("TxCota", 5).FijaVisible(ancho);
  f("LblCota", 5).FijaVisible(ancho);
  f("TxCota", 6).FijaVisible(caso_ == 3);
  f["PictureM"].FijaVisible(caso_ >= 2);
  f["PictureV"].FijaVisible(caso_ == 3);
  // The eccentric column's beam only shows the moment and shear its user
  // carries into Fvd and Md: the check reads neither box, so neither takes
  // typing (a beam load typed there would load nothing).
  f("TxCota", 6).FijaEnabled(false);
  f("TxtQ", 3).FijaEnabled(false);
}

void FrmMensCorta::TxCota_Change(Formulario& f, int k) {
  EsfuerzosViga(f);
  // A stored element is restored as it was saved: no correction while it
  // loads (Calculate refuses a bearing wider than the corbel).
  if (!Cargando && caso_ != 1) {
    const auto b = MensNumeroSiCabe(f, "TxCota", 5), b1 = MensNumeroSiCabe(f, "TxCota", 4);
    if (b && b1 && *b < *b1) {
      UI().MsgBox(Msg(940), Botones::Ok, Icono::Critico, "");
      f("TxCota", 4).FijaText(FormatoLibreUsuario(*b));
      return;
    }
  }
  if (k != 0 && k != 1) return;
  if (k == 1 && !Cargando) {
    const auto h = MensNumeroSiCabe(f, "TxCota", 0), h1 = MensNumeroSiCabe(f, "TxCota", 1);
    // The free end cannot be deeper than the root.
    if (h && h1 && *h < *h1) f("TxCota", 0).FijaText(f("TxCota", 1).Text());
  }
  DibujaMensula(f);
}

void FrmMensCorta::EsfuerzosViga(Formulario& f) {
  Control &mom = f["txtMom"], &cort = f["txtCort"];
  // Shown for the eccentric column, read by its user alone: a box that
  // holds no number leaves them empty.
  try {
    const auto a = MensNumeroSiCabe(f, "TxCota", 2), c = MensNumeroSiCabe(f, "TxCota", 3);
    const auto luz = MensNumeroSiCabe(f, "TxCota", 6);
    if (!a || !c || !luz) throw AppError(err::Overflow, {}, "EsfuerzosViga");
    const double x = *a / 100 + *c / 200, L = *luz / 100;
    const double q = LeeCarga(f, 3);
    // Beam fixed at the far end and on the corbel: moment and shear at
    // the load, then in the units the labels show.
    double Md = q * L * L / 10 - q * L * x / 2 + q * x * x / 2;
    double Vd = q * L / 2 - q * x;
    if (SistemaUnidades != 1) Md *= 10, Vd *= 10;
    Md = Redondea(Md, 2);
    Vd = Redondea(Vd, 2);
    if (!std::isfinite(Md) || !std::isfinite(Vd)) throw AppError(err::Overflow, {}, "EsfuerzosViga");
    mom.FijaText(MensTextoSimple(Md));
    cort.FijaText(MensTextoSimple(Vd));
  } catch (const AppError&) {
    mom.FijaText("");
    cort.FijaText("");
  }
}

void FrmMensCorta::Hormig_Click(Formulario& f) {
  // A loaded element keeps the cotangent its last calculation left.
  if (Cargando) return;
  const int i = f["Hormig"].ListIndex();
  f["TextCtg"].FijaText(FormatoDec1(CotMaximaHormigonado(i)));
}

bool FrmMensCorta::CajaNoLeida(const Control& c) const {
  if (c.Name() == "TxCota") return (c.Index() == 5 && caso_ == 1) || c.Index() == 6;
  if (c.Name() == "TxtQ") return (c.Index() == 2 && caso_ < 2) || c.Index() == 3;
  return false;
}

std::optional<FrmMensCorta::Rechazo> FrmMensCorta::ValidaAntesDelRango(Formulario& f) {
  // Negative sizes, hidden boxes the case reads included: the check would
  // take them as lengths. A box the case hides is never read.
  for (Control* c : f.Array("TxCota"))
    if (!(!EsEntradaDelCalculo(f, *c) && CajaNoLeida(*c)) &&
        LeeNumeroSiCabe(c->Text()).value_or(0) < 0)
      return RechazoMedidaNegativa(*c);
  return std::nullopt;
}

FrmMensCorta::Lectura FrmMensCorta::LeeEntrada(Formulario& f) {
  // "NO" means no cover is admissible for the exposure and cement: under
  // either edition nothing is computed from it.
  if (f["CmbRecub"].ListIndex() == 9) return Rechazo{Msg(1871), Msg(29)};
  DatosVentanaMensula d;
  d.ehe = EHE;
  d.unidades = SistemaUnidades;
  EntradaMensula& e = d.mensula;
  e.caso = static_cast<CasoMensula>(caso_);
  e.h = MensNumero(f, "TxCota", 0) / 100;
  e.h1 = MensNumero(f, "TxCota", 1) / 100;
  e.a = static_cast<float>(MensNumero(f, "TxCota", 2) / 100);
  e.c = MensNumero(f, "TxCota", 3) / 100;
  e.b1 = MensNumero(f, "TxCota", 4) / 100;
  // A framed beam hides the corbel's width: the beam's width is the
  // corbel's.
  e.b = caso_ == 1 ? e.b1 : MensNumero(f, "TxCota", 5) / 100;
  e.Fvd = LeeCarga(f, 0);
  e.Fhd = LeeCarga(f, 1);
  // The moment shows for the columns (cases 2 and 3) only; a hidden
  // moment box is none, whatever a damaged file left in it.
  const bool con_momento = caso_ >= 2;
  e.Md = con_momento ? LeeCarga(f, 2) : 0.0;
  e.cot_theta = MensNumero(f, "TextCtg");
  e.hormigonado = f["Hormig"].ListIndex();
  e.indice_recub = f["CmbRecub"].ListIndex();
  e.recub_nominal =
      e.indice_recub >= 0 ? LeeNumero(std::string_view(f["CmbRecub"].List(e.indice_recub))) / 1000 : 0;
  Control& principal = f["UCArmPrinc"];
  e.recub = e.recub_nominal + LeeEntero(principal.Prop("Diametro")) / 2000.0;
  const auto area = [](Control& p) { return AreaBarras(p.Prop("NumBarras"), p.Prop("Diametro"), 1.0f); };
  e.area_principal = area(principal);
  e.area_cercos = area(f["UCArmCercos"]);
  e.area_cuelgue = area(f["UCArmColgar"]);
  // The window's grades start at HA-25 (item 3 of the work's list).
  const int horm = f["CmbHorm"].ListIndex();
  e.Fck = FckHormigon(horm <= 0 ? TiHorGral : horm + 2);
  e.grado_acero = ResuelveIndice(f["CmbAcero"].ListIndex(), TiAceGral);
  e.Fyk = FykAcero(e.grado_acero);
  e.control = NivelControlVentana(f, ControlGral);

  TextosVentanaMensula& t = d.textos;
  t.titulo = f["txtTitulo"].Text();
  t.ambiente_general = TextoElegido(f, "CmbAmbGral");
  t.ambiente_especifico = TextoElegido(f, "CmbAmbEspec");
  t.indice_ambiente_especifico = f["CmbAmbEspec"].ListIndex();
  if (EHE == 2008) t.cemento = TextoElegido(f, "CmbCem");
  t.caso = f("OpTipo", caso_).Caption();
  t.hormigonado = TextoElegido(f, "Hormig");
  t.TxtQ0 = f("TxtQ", 0).Text();
  t.TxtQ1 = f("TxtQ", 1).Text();
  t.TxtQ2 = con_momento ? f("TxtQ", 2).Text() : "0";
  t.TextCtg = f["TextCtg"].Text();
  return d;
}

FrmMensCorta::Calculado FrmMensCorta::CalculaElemento(const DatosVentanaMensula& d) {
  ResultadoMensula r = Calc_Mens_Corta(d.mensula);
  if (r.calculado) return r;
  const int m = r.mensaje_rechazo;
  if (m == 1871) return Rechazo{Msg(1871), Msg(29)};
  if (m == 670) return Rechazo{Msg(670) + "\r\n" + Msg(671), Msg(672)};
  for (const MensCasillaRechazo& c : kMensCasillas)
    if (c.mensaje == m) {
      const Control& caja = (*this)(c.nombre, c.indice);
      return Rechazo{Msg(m) + RotuloCaja(caja), Msg(9), caja.NombreCompleto()};
    }
  return Rechazo{Msg(m), Msg(9)};
}

void FrmMensCorta::EscribeResultado(Formulario& f, const DatosVentanaMensula& d,
                                    const ResultadoMensula& r) {
  const TextosResultadoMensula t = TextosResultado(d.mensula, r, d.unidades);
  f["TxArmado"].FijaText(t.TxArmado);
  f["TxCercos"].FijaText(t.TxCercos);
  f["txCuelgue"].FijaText(t.txCuelgue);
  for (int i = 0; i < 4; ++i) f("TxtRes1", i).FijaText(t.TxtRes1[i]);
  if (!t.TextCtg.empty()) f["TextCtg"].FijaText(t.TextCtg);
}

std::vector<std::string> FrmMensCorta::Avisos(const ResultadoMensula& r) {
  return TextosAvisosMensula(r);
}

bool FrmMensCorta::EscribeListado(Formulario&, const std::string& ruta, const DatosVentanaMensula& d,
                                  const ResultadoMensula& r) {
  return listado::GrabaLineas(ruta, Listado_MensCorta(d.mensula, r, d.textos, d.ehe, d.unidades));
}

void FrmMensCorta::DeclaraAutocomprobacion(Autocomprobacion& a) const {
  a.Coeficientes({"TxtRes1(0)", "TxtRes1(1)", "TxtRes1(2)", "TxtRes1(3)"});
  SinRedondearDeUltimoCalculo<FrmMensCorta>(
      a, {"TxtRes1(0)", "TxtRes1(1)", "TxtRes1(2)", "TxtRes1(3)"}, [](const auto&, const auto& r) {
        return CifrasSinRedondear{r.coef_bielas, r.coef_principal, r.coef_cercos, r.coef_cuelgue};
      });
  // The load's lever on the corbel: farther out, more tie and flatter hanging bars.
  a.Accion("TxCota(2)");
  a.Accion("TxtQ(0)");
  a.Accion("TxtQ(1)");
  a.Accion("TxtQ(2)");
  // The window refuses a bearing wider than the corbel and a lever beyond
  // the effective depth (the cover and half a main bar, 7 cm at most, off
  // the depth): draws stay within both.
  a.TopeDeSorteo("TxCota(4)", "the corbel's width",
                 [](const Autocomprobacion::LeeGuardado& lee) { return lee("TxCota(5)"); });
  a.TopeDeSorteo("TxCota(2)", "the effective depth",
                 [](const Autocomprobacion::LeeGuardado& lee) -> std::optional<double> {
                   const auto h = lee("TxCota(0)");
                   if (!h) return std::nullopt;
                   return *h - 7;
                 });
  a.Resistencia("UCArmPrinc.NumBarras");
  // The main bar's half diameter places the ties' line: a thinner bar
  // lies higher, and the hanging bars rise over d1 = h1 - r across
  // e = a - c/2 + r more steeply.
  a.Resistencia("UCArmPrinc.Diametro", 0,
                "a thinner main bar raises the ties' line: the hanging bars stand steeper",
                {"TxtRes1(3)"});
  a.Resistencia("UCArmCercos.NumBarras");
  a.EdicionDistinta({"TxtRes1(0)", "TxtRes1(1)", "TxtRes1(2)"},
                    "EHE-98 art. 63 against EHE-08 art. 64 (the corbel's strut and tie)");
  a.Cota("each tie within the statics of its share of the load",
         CotaDeUltimoCalculo<FrmMensCorta>(
             [](const DatosVentanaMensula& d, const ResultadoMensula& r) {
               return CotaMensula(d.mensula, r);
             }));
}

}  // namespace zv
