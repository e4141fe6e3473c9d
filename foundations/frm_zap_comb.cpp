#include "foundations/frm_zap_comb.h"

#include <cmath>
#include <string_view>

#include "controls/formas_dibujo.h"
#include "controls/picker_zapatas.h"
#include "controls/pickers.h"
#include "core/cifras_sin_redondear.h"
#include "core/cota_dibujo.h"
#include "core/datos_generales.h"
#include "core/fichero_elemento.h"
#include "core/mensajes.h"
#include "core/numeros.h"
#include "core/unidades.h"
#include "foundations/calc_zap_comb.h"
#include "foundations/colores_cimentacion.h"
#include "foundations/listado_zap_comb.h"
#include "foundations/presion_terreno.h"
#include "foundations/tension_admisible.h"
#include "foundations/ventana_cimentacion.h"
#include "listing/kit_listado.h"

namespace zv::zap_comb {

namespace {

using zapata::TipoVentanaCimentacion;

constexpr const char* kDibujo = "PicZapComb";
constexpr std::int16_t kCajaTension = 4;
constexpr double kMaxCm = 100000;  // what a bar picker can spread its bars over, cm
// Allowable soil stress (kg/cm2, or N/mm2 in SI works): never zero, no
// soil nor rock above 100.
constexpr double kMinTension = 0.001, kMaxTension = 100;
constexpr double kMaxCarga = 1e6;  // loads, t or kN
// The load array's name as the data files write it.
constexpr const char* kCargas = "TxTq";
// The subgrade modulus box, which the check does not read.
constexpr int kCajaBalasto = 5;
using cimentacion::kFondo;
using cimentacion::kGrisHormigon;
using cimentacion::kPilar;
using cimentacion::kNegro;
// The boxes of TxCota: column sides, cantilevers and gap, depth, length, width.
enum Cota { kA1 = 0, kB1, kA2, kB2, kC1, kS, kC2, kH, kL, kB };

std::optional<double> NumeroCaja(const Formulario& f, std::string_view n, int i) {
  return LeeNumeroSiCabe(f.C(n, i).Text());
}
double CotaCm(const Formulario& f, int i) { return NumeroCaja(f, "TxCota", i).value_or(0); }
double CotaM(const Formulario& f, int i) {
  return LeeNumero(std::string_view(f.C("TxCota", i).Text())) / 100.0;
}
Barras LeeBarras(const Control& p) {
  return {static_cast<double>(LeeEntero(p.Prop("NumBarras"))),
          static_cast<double>(LeeEntero(p.Prop("Diametro")))};
}
// A width beyond any footing (refused at Calculate by its box's range)
// leaves the picker as it is: its spacing could not be counted.
void AnchoPicker(Formulario& f, int i, double w) {
  if (std::isfinite(w) && std::fabs(w) <= kMaxCm)
    ActuaPicker<UCZapatas>(f("UCArmZap", i), [w](UCZapatas& p) {
      p.FijaPorMetro(false);
      p.FijaAnchoZap(w);
    });
}
VentanaElemento::Rechazo RechazoTamanos() { return {Msg(1273) + "\r\n" + Msg(8), Msg(9)}; }

}  // namespace

FrmZapComb::FrmZapComb() : VentanaCalculo("frmZapComb", "ZACB") {}

void FrmZapComb::DeclaraControles(Formulario& f) {
  f.FijaCaption("Zapatas Combinadas");
  f.FijaTamano(15000, 8800);
  DeclaraTiraComandos(f);

  f.CreaEn("UCframe", "UCframe1", -1, "", {120, 540, 2940, 2100}).FijaCaption("Datos iniciales");
  DeclaraDatosCimentacion(f, "UCframe1", 300, TipoVentanaCimentacion::Zapata);
  f.CreaRotulo("LblCem", -1, "UCframe1", "Cemento", 90, 1230, 1100);
  f.CreaEn("ComboBox", "CmbCem", -1, "UCframe1", {1220, 1200, 1630, 315})
      .FijaLista({"Recomendado", "Otros"});
  f.CreaEn("UCframe", "UCframeRecDat", -1, "", {120, 2760, 2940, 2160})
      .FijaCaption("Recuperar datos");
  f.CreaEn("ListBox", "List1", -1, "UCframeRecDat", {90, 270, 2760, 1800})
      .FijaToolTip("Click para ver y doble Click para borrar");
  f.CreaEn("UCframe", "UCframe2", -1, "", {120, 5040, 2940, 2400}).FijaCaption("Resultados");
  f.CreaRotulo("LblRes3", -1, "UCframe2", "Coeficientes seguridad:", 90, 270, 2700);
  const char* filas[5] = {"Terreno", "Superior", "Inferior", "P1 Inferior", "P2 Inferior"};
  for (int i = 0; i < 5; ++i) {
    const int top = 600 + 330 * i;
    f.CreaRotulo("LblRes1", i, "UCframe2", filas[i], 90, top + 30, 1300);
    EsResultado(
        f.CreaEn("TextBox", "TxtRes1", i, "UCframe2", {1500, top, 1300, 285}).FijaLocked(true));
  }

  f.CreaEn("Frame", "Frm1", -1, "", {3180, 540, 11700, 7980}).FijaCaption("Zapatas Combinadas");
  f.CreaRotulo("Label1", -1, "Frm1", "Descripci\xC3\xB3n:", 120, 300, 1100);
  f.CreaEn("TextBox", "txtTitulo", -1, "Frm1", {1260, 270, 3000, 285})
      .FijaText("Zapata Combinada 01-02");
  f.CreaEn("CheckBox", "Check1", -1, "Frm1", {4400, 270, 1500, 285})
      .FijaCaption("Idem general")
      .FijaValue(1);
  f.CreaRotulo("LbTension", -1, "Frm1", "Tensi\xC3\xB3n admisible terreno:", 5950, 300, 2800);
  f.CreaNumero(kCargas, kCajaTension, "Frm1", {8850, 270, 700, 285}, "2.5", kMinTension,
               kMaxTension,
               "Tensi\xC3\xB3n admisible terreno");
  f.CreaRotulo("lbST", 1, "Frm1", "Kg/cm2", 9600, 300, 900);
  f.CreaRotulo("lbSI", 1, "Frm1", "N/mm2", 9600, 300, 900).FijaVisible(false);
  f.CreaRotulo("LbQSI", kCajaTension, "Frm1", "0.1", 0, 0, 0).FijaVisible(false);
  f.CreaRotulo("LbBalasto", -1, "Frm1", "M\xC3\xB3" "dulo de Balasto:", 5950, 660, 2800);
  // The rigid-or-flexible split takes the subgrade modulus the footing
  // checks have always used (calc_zap_comb.cpp), not this box: shown for
  // the stored footings that hold it, it takes no typing (CajaNoLeida).
  f.CreaNumero(kCargas, kCajaBalasto, "Frm1", {8850, 630, 700, 285}, "9", 0, 100000,
               "M\xC3\xB3" "dulo de Balasto")
      .FijaEnabled(false);
  f.CreaRotulo("lbST", 2, "Frm1", "Kg/cm3", 9600, 660, 900);
  f.CreaRotulo("lbSI", 2, "Frm1", "N/mm3", 9600, 660, 900).FijaVisible(false);
  f.CreaRotulo("LbQSI", 5, "Frm1", "0.01", 0, 0, 0).FijaVisible(false);

  // The sketch: elevation of the footing and its two columns, the loads
  // over them, the sizes below.
  f.CreaEn("LienzoFormas", kDibujo, -1, "Frm1", {120, 1020, 11460, 6500}).FijaBackColor(kFondo);
  CreaForma(f, "ShZap", 0, kDibujo, 1200, 2600, 8400, 1400, kNegro, kGrisHormigon);
  CreaForma(f, "ShPil", 0, kDibujo, 2600, 1400, 900, 1200, kPilar, kPilar);
  CreaForma(f, "ShPil", 1, kDibujo, 7300, 1400, 900, 1200, kPilar, kPilar);
  CreaLinea(f, "LnCota", 0, kDibujo, 1200, 4700, 9600, 4700);
  CreaLinea(f, "LnCota", 1, kDibujo, 1200, 5500, 9600, 5500);
  // Each size from the smallest the check takes (20 cm; the gap may be
  // 0) to where the footing would stop being one under two columns:
  // columns and depth 5 m, cantilevers 10 m, gap 20 m, width 20 m, the
  // length their sum.
  struct Caja {
    int i, left, top;
    const char* defecto;
    const char* nombre;
    double minimo, maximo;
  };
  // Each box named in a refusal as the listing names its figure: the user
  // sees no "a1" or "B" in the sketch.
  const Caja cotas[10] = {
      {kA1, 2750, 4380, "30", "Pilar P1, lado según el largo (cm)", 20, 500},
      {kB1, 2750, 1000, "30", "Pilar P1, lado según el ancho (cm)", 20, 500},
      {kA2, 7450, 4380, "30", "Pilar P2, lado según el largo (cm)", 20, 500},
      {kB2, 7450, 1000, "30", "Pilar P2, lado según el ancho (cm)", 20, 500},
      {kC1, 1700, 4380, "40", "Vuelo izquierdo (cm)", 20, 1000},
      {kS, 5000, 4380, "70", "Distancia libre entre pilares (cm)", 0, 2000},
      {kC2, 8500, 4380, "40", "Vuelo derecho (cm)", 20, 1000},
      {kH, 9800, 3157, "40", "Canto (cm)", 20, 500},
      {kL, 5000, 5180, "210", "Largo total (cm)", 20, 5000},
      {kB, 9800, 1900, "110", "Ancho (cm)", 20, 2000},
  };
  for (const Caja& c : cotas)
    f.CreaNumero("TxCota", c.i, kDibujo, {c.left, c.top, 600, 285}, c.defecto, c.minimo,
                 c.maximo, c.nombre);
  // The depth beside its dimension line at the footing's end; the width,
  // which an elevation cannot show, named in words above it.
  DibujaCota(f, kDibujo, f("TxCota", kH), 9700, 2600, 9700, 4000);
  // The lengths' chain ticked where the columns' faces fall, and the
  // overall length under it.
  const int cadena[5][3] = {{kC1, 1200, 2600}, {kA1, 2600, 3500}, {kS, 3500, 7300},
                            {kA2, 7300, 8200}, {kC2, 8200, 9600}};
  for (const auto& c : cadena) DibujaCota(f, kDibujo, f("TxCota", c[0]), c[1], 4700, c[2], 4700);
  DibujaCota(f, kDibujo, f("TxCota", kL), 1200, 5500, 9600, 5500);
  f.CreaRotulo("LbAncho", -1, kDibujo, "Ancho", 10480, 1930, 900);
  f.CreaRotulo("LbAst", -1, kDibujo, "*", 5620, 4400, 150);
  f.CreaRotulo("LbNota", -1, "Frm1", "*  Esta cota puede tomar valor cero", 120, 7620, 6000);
  const int xs_lbdis[4] = {1900, 3600, 6500, 8300};
  for (int i = 0; i < 4; ++i) f.CreaRotulo("Lbdis", i, kDibujo, "", xs_lbdis[i], 4050, 600);
  const int xs_label8[6] = {5000, 5000, 1700, 8500, 2750, 7450};
  for (int i = 0; i < 6; ++i)
    f.CreaRotulo("Label8", i, kDibujo, "", xs_label8[i], i == 0 ? 5900 : 2250, 600);
  // Column loads: N and M over each column.
  struct Carga {
    int i, left, top;
    const char* rotulo;
    const char* defecto;
    const char* nombre;
  };
  const Carga cargas[4] = {{0, 2700, 120, "N=", "20", "Axil N del pilar 1"},
                           {1, 2700, 480, "M=", "0", "Momento M del pilar 1"},
                           {2, 7400, 480, "M=", "0", "Momento M del pilar 2"},
                           {3, 7400, 120, "N=", "20", "Axil N del pilar 2"}};
  for (const Carga& c : cargas) {
    f.CreaRotulo("LbQ", c.i, kDibujo, c.rotulo, c.left - 450, c.top + 30, 420);
    f.CreaNumero(kCargas, c.i, kDibujo, {c.left, c.top, 660, 285}, c.defecto, -kMaxCarga, kMaxCarga,
                 c.nombre)
        .MarcaAccion();
    f.CreaRotulo("LbQSI", c.i, kDibujo, "10", 0, 0, 0).FijaVisible(false);
  }
  for (const char* n : {"ImgMto1mas", "ImgMto1menos"})
    f.CreaEn("PictureBox", n, -1, kDibujo, {3450, 480, 400, 400}).FijaVisible(false);
  for (const char* n : {"ImgMto2mas", "ImgMto2menos"})
    f.CreaEn("PictureBox", n, -1, kDibujo, {8150, 480, 400, 400}).FijaVisible(false);
  // The loads' unit between the two columns' loads, on their rows.
  f.CreaRotulo("LbCargas", -1, kDibujo, "Cargas en", 4350, 330, 850);
  f.CreaRotulo("lbST", 0, kDibujo, "m\xC2\xB7t, t.", 5230, 330, 1400);
  f.CreaRotulo("lbSI", 0, kDibujo, "kN, m\xC2\xB7kN", 5230, 330, 1400).FijaVisible(false);

  // The bars: the bands under P1 and P2, top and bottom longitudinal.
  f.CreaEn("CheckBox", "ChArmSup", -1, kDibujo, {1200, 2000, 1300, 285}).FijaCaption("Arm. sup.");
  f.CreaEn("PictureBox", "PictNoArmSup", -1, kDibujo, {4300, 2250, 1400, 285});
  const Formulario::Caja pickers[4] = {{1500, 6100, 1200, 270},
                                       {7000, 6100, 1200, 270},
                                       {4300, 2250, 1400, 270},
                                       {4300, 3700, 1400, 270}};
  for (int i = 0; i < 4; ++i) {
    Control& p = f.CreaEn("UCZapatas", "UCArmZap", i, kDibujo, pickers[i]);
    p.FijaProp("NumBarras", "8");
    p.FijaProp("Diametro", "12");
  }

  f.CreaEn("RichTextBox", "RichTextBox1", -1, "", {3180, 540, 11700, 7980}).FijaVisible(false);

  f.On("TxCota", Evento::Change, [this, &f](Control& c) { TxCota_Change(f, c.Index()); });
  f.On("CmbRecub", Evento::Click, [this, &f] { TxCota_Change(f, kH); });
  f.On("TxtQ", Evento::Change, [this, &f](Control& c) { TxtQ_Change(f, c.Index()); });
  f.On("ChArmSup", Evento::Click, [this, &f] { ChArmSup_Click(f); });
  f.On("UCArmZap", Evento::LostFocus, [this, &f] { UCArmZap_LostFocus(f); });
  f.On("Check1", Evento::Click, [&f] { Check1_Click(f, kCajaTension); });
}

void FrmZapComb::FijaDefectos(Formulario& f) {
  f["CmbRecub"].FijaListIndex(zapata::kRecubrimientoInicial);
  TxCota_Change(f, kB);
  TxCota_Change(f, kH);
  zapata::FijaTensionInicial(f, kCajaTension, false);
  Check1_Click(f, kCajaTension);
  ChArmSup_Click(f);
}

bool FrmZapComb::CajaNoLeida(const Control& c) const {
  return c.Name() == kCargas && c.Index() == kCajaBalasto;
}

void FrmZapComb::TrasElegir(Formulario& f) {
  Check1_Click(f, kCajaTension);
  // Files of version 3.5 hold the top and bottom longitudinal coefficients
  // in the other order and always had top bars.
  if (std::fabs(VersionFichElem - 3.5f) < 1e-4f) {
    f["ChArmSup"].FijaValue(1);
    const std::string sup = f("TxtRes1", 1).Text();
    f("TxtRes1", 1).FijaText(f("TxtRes1", 2).Text());
    f("TxtRes1", 2).FijaText(sup);
  }
  ChArmSup_Click(f);
  for (int i : {1, 2}) TxtQ_Change(f, i);
}

void FrmZapComb::TxCota_Change(Formulario& f, int i) {
  if (en_cotas_ || !f.Existe("TxCota", kB) || !f.Existe("Label8", 5) || !f.Existe("UCArmZap", 3))
    return;
  en_cotas_ = true;
  const double a1 = CotaCm(f, kA1), a2 = CotaCm(f, kA2), c1 = CotaCm(f, kC1), c2 = CotaCm(f, kC2);
  // A stored element keeps its length and gap as saved: the refusal of a
  // length unlike its parts is Calculate's.
  if (!Cargando) {
    if (i == kA1 || i == kA2 || i == kC1 || i == kS || i == kC2) {
      const double L = a1 + a2 + c1 + CotaCm(f, kS) + c2;
      if (std::isfinite(L)) f("TxCota", kL).FijaText(FormatoLibreUsuario(L));
    } else if (i == kL) {
      const double s = CotaCm(f, kL) - (a1 + a2 + c1 + c2);
      if (std::isfinite(s)) f("TxCota", kS).FijaText(FormatoLibreUsuario(s));
    }
  }
  const double s = CotaCm(f, kS);
  const double d = CotaCm(f, kH) - zapata::RecubrimientoCimentacion(f) * 100.0;
  // Each band reaches d beyond a column face, no further than the end
  // outside nor than half the gap inside.
  const double reach[4] = {std::min(d, c1), std::min(d, s / 2), std::min(d, s / 2),
                           std::min(d, c2)};
  for (int k = 0; k < 4; ++k) f("Lbdis", k).FijaCaption(FormatoLibreUsuario(reach[k]));
  const int repetidas[6] = {kL, kS, kC1, kC2, kA1, kA2};
  for (int k = 0; k < 6; ++k) f("Label8", k).FijaCaption(f("TxCota", repetidas[k]).Text());
  AnchoPicker(f, 0, a1 + reach[0] + reach[1]);
  AnchoPicker(f, 1, a2 + reach[2] + reach[3]);
  // The longitudinal bars keep their spacing through a change of any other
  // size.
  if (i == kB || Cargando) {
    AnchoPicker(f, 2, CotaCm(f, kB));
    AnchoPicker(f, 3, CotaCm(f, kB));
  }
  en_cotas_ = false;
}

void FrmZapComb::TxtQ_Change(Formulario& f, int i) {
  if (i != 1 && i != 2) return;
  const std::string n = "ImgMto" + std::to_string(i);
  if (!f.Existe(n + "menos")) return;
  const double m = NumeroCaja(f, "TxtQ", i).value_or(0);
  f[n + "mas"].FijaVisible(m > 0);
  f[n + "menos"].FijaVisible(m < 0);
}

void FrmZapComb::ChArmSup_Click(Formulario& f) {
  const bool sup = f["ChArmSup"].Value() != 0;
  f("UCArmZap", 2).FijaVisible(sup);
  f["PictNoArmSup"].FijaVisible(!sup);
}

void FrmZapComb::UCArmZap_LostFocus(Formulario& f) {
  f["PictNoArmSup"].FijaVisible(LeeNumero(std::string_view(f("UCArmZap", 2).Prop("NumBarras"))) <= 0);
}

std::optional<FrmZapComb::Rechazo> FrmZapComb::ValidaAntesDelRango(Formulario& f) {
  for (int i = 0; i <= 9; ++i) {
    const auto v = NumeroCaja(f, "TxCota", i);
    if (v && *v < (i == kS ? 0 : 20)) return RechazoTamanos();
  }
  return std::nullopt;
}

FrmZapComb::Lectura FrmZapComb::LeeEntrada(Formulario& f) {
  const auto leido = zapata::LeeMaterialesCimentacion(f, TipoVentanaCimentacion::Zapata);
  if (const auto* r = std::get_if<zapata::RechazoCimentacion>(&leido))
    return Rechazo{Msg(r->msg), Msg(9)};
  const zapata::MaterialesCimentacion& m = std::get<zapata::MaterialesCimentacion>(leido);

  DatosVentanaZapComb d;
  d.titulo = f["txtTitulo"].Text();
  EntradaZapComb& e = d.zapata;
  e.a1 = CotaM(f, kA1);
  e.b1 = CotaM(f, kB1);
  e.a2 = CotaM(f, kA2);
  e.b2 = CotaM(f, kB2);
  e.c1 = CotaM(f, kC1);
  e.s = CotaM(f, kS);
  e.c2 = CotaM(f, kC2);
  e.h = CotaM(f, kH);
  e.L = CotaM(f, kL);
  e.B = CotaM(f, kB);
  e.N1 = LeeCarga(f, 0);
  e.M1 = LeeCarga(f, 1);
  e.M2 = LeeCarga(f, 2);
  e.N2 = LeeCarga(f, 3);
  for (int i = 0; i < 4; ++i) e.barras[i] = LeeBarras(f("UCArmZap", i));
  e.arm_sup = f["ChArmSup"].Value() != 0;
  zapata::FijaDatosObra(e, m, EHE, SistemaUnidades);
  e.coef_may = m.coef_may;
  e.SigAdm = TensionAdmisibleTerreno(f, kCajaTension);
  return d;
}

FrmZapComb::Calculado FrmZapComb::CalculaElemento(const DatosVentanaZapComb& d) {
  ResultadoZapComb r = Calc_Zap_comb(d.zapata);
  if (r.calculado) return r;
  if (r.rechazo.msg == kRechazoDimensiones) return RechazoTamanos();
  return Rechazo{TextoAvisoZapComb(r.rechazo), Msg(9)};
}

void FrmZapComb::EscribeResultado(Formulario& f, const DatosVentanaZapComb&,
                                  const ResultadoZapComb& r) {
  const auto t = TextosResultadoZapComb(r);
  for (int i = 0; i < 5; ++i) f("TxtRes1", i).FijaText(t[i]);
}

std::vector<std::string> FrmZapComb::Avisos(const ResultadoZapComb& r) {
  return TextosAvisosZapComb(r);
}

bool FrmZapComb::EscribeListado(Formulario&, const std::string& ruta,
                                const DatosVentanaZapComb& d, const ResultadoZapComb& r) {
  return listado::GrabaLineas(ruta, ListadoZapComb(d.zapata, r, d.titulo));
}

void FrmZapComb::DeclaraAutocomprobacion(Autocomprobacion& a) const {
  a.Coeficientes({"TxtRes1(0)", "TxtRes1(1)", "TxtRes1(2)", "TxtRes1(3)", "TxtRes1(4)"});
  SinRedondearDeUltimoCalculo<FrmZapComb>(
      a, {"TxtRes1(0)", "TxtRes1(1)", "TxtRes1(2)", "TxtRes1(3)", "TxtRes1(4)"},
      [](const auto&, const auto& r) {
        return CifrasSinRedondear{r.coef_terreno, r.coef_sup, r.coef_inf, r.coef_p1, r.coef_p2};
      });
  // A column's load standing nearer the centre than the resultant brings
  // the resultant towards the centre: the soil's stress over the
  // equivalent length, Ntot / (B (L - 2 e)), falls only where the length
  // grows faster than the load. The plane law turns about a point: the end
  // the resultant leans to may unload, and so may the other end where the
  // column stands beyond L/6 on the resultant's side; the bottom bars ease
  // only where the law's moment over the governing tie's stretch falls.
  // The uniform block over L - 2e comes back under the far cantilever as
  // the resultant centres, which relieves the span's top tension, down to
  // none. The bars' conditions follow each arrangement of the couples (at
  // gamma or at 1.0) that sets their demand; the soil's, the service loads.
  using Baja = bool (*)(const EntradaZapComb&, const ResultadoZapComb&, int);
  const auto cuando = [](Baja baja, int k) {
    return CuandoDeUltimoCalculo<FrmZapComb>(
        [baja, k](const DatosVentanaZapComb& d, const ResultadoZapComb& r) {
          return baja(d.zapata, r, k);
        });
  };
  for (int k : {0, 1})
    a.Accion(k == 0 ? "TxTq(0)" : "TxTq(3)", Autocomprobacion::Efecto::Ambos,
             "this column's load centres the resultant",
             {"TxtRes1(0)", "TxtRes1(1)", "TxtRes1(2)"})
        .CuandoPara("TxtRes1(0)",
                    "the stress over the equivalent length falls with this column's load: "
                    "Ntot (L/2 + its offset towards the resultant) < 2 N e",
                    cuando(TerrenoZapCombBajaConLaCarga, k))
        .CuandoPara("TxtRes1(1)",
                    "the span's peak top-tension moment, under the pressure and the "
                    "arrangement of the couples that set it, falls with this column's load",
                    cuando(SuperiorZapCombBajaConLaCarga, k))
        .CuandoPara("TxtRes1(2)",
                    "the plane law's moment over the governing tie's (and a flexible "
                    "footing's cantilever's) stretch, in the arrangement of the couples "
                    "that sets it, falls with this column's load",
                    cuando(InferiorZapCombBajaConLaCarga, k));
  // Each column's couple, of either sign, grown in its own sense: with the
  // loads fixed it only turns the resultant, so the soil eases where it
  // draws the resultant towards the centre, the bottom bars where it
  // unloads the end whose tie sets their demand, and the top bars where
  // the span's peak falls as its column's load place moves. A couple stored as none
  // is tried towards P1's end.
  for (int k : {0, 1})
    a.Accion(k == 0 ? "TxTq(1)" : "TxTq(2)", Autocomprobacion::Efecto::Ambos,
             "this column's couple may turn the resultant back towards the centre",
             {"TxtRes1(0)", "TxtRes1(1)", "TxtRes1(2)"})
        .Tipico(2)
        .CuandoPara("TxtRes1(0)",
                    "M (L/2 - xR) < 0: the couple draws the service resultant towards the "
                    "centre, and the equivalent length grows",
                    cuando(TerrenoZapCombBajaConElMomento, k))
        .CuandoPara("TxtRes1(1)",
                    "the span's peak top-tension moment, under each law and arrangement of "
                    "the couples that sets it, falls as the couple moves its column's load "
                    "place and turns the pressure",
                    cuando(SuperiorZapCombBajaConElMomento, k))
        .CuandoPara("TxtRes1(2)",
                    "in every arrangement of the couples that sets the bottom bars' demand "
                    "the plane law is a trapezoid and its governing tie stands at the end "
                    "the couple unloads",
                    cuando(InferiorZapCombBajaConElMomento, k));
  // Each band's bars one fewer lowers its own tie's capacity alone (the
  // bottom ones the shear's ratio too).
  for (int i = 0; i < 4; ++i) a.Resistencia("UCArmZap(" + std::to_string(i) + ").NumBarras");
  a.Resistencia("UCArmZap(3).Diametro");
  const auto peso_alivia = CuandoDeUltimoCalculo<FrmZapComb>(
      [](const DatosVentanaZapComb& d, const ResultadoZapComb& r) {
        return r.calculado && !PresionEquivalenteBajaConLaCarga(r.Ntot, d.zapata.L, d.zapata.B,
                                                                 r.N * r.e, 0);
      });
  // A thinner footing shortens every lever and weighs less on the soil,
  // which eases it while the stress over the equivalent length rises with
  // the load (its weight at the centre).
  a.Resistencia("TxCota(7)", 1, "a thinner footing weighs less on the soil", {"TxtRes1(0)"})
      .Cuando("the stress over the equivalent length rises with the load",
              peso_alivia);
  // The footing turns flexible (a gap beyond 1.7 Le or a cantilever beyond
  // Le of the beam on elastic soil) as its depth falls; the thinner footing
  // weighs less on the soil, which eases it while the stress over the
  // equivalent length rises with the load (its weight at the centre). (A
  // column's moment is no switch of L/6 here: either way round it may
  // bring the resultant back to the centre.)
  a.Interruptor("rigid or flexible footing", "TxCota(7)", 150, 20, 26, {"TxtRes1(0)"},
                "a thinner footing weighs less on the soil")
      .Cuando("the stress over the equivalent length rises with the load",
              peso_alivia);
  // The length follows the chain of cantilevers, columns and gap as they
  // are typed.
  a.Suma("TxCota(8)", {"TxCota(4)", "TxCota(0)", "TxCota(5)", "TxCota(2)", "TxCota(6)"});
  // A column's moment stored as none is drawn at a column's own size, not
  // at its load's: moments of the loads' tens of t·m carry the resultant
  // off the footing and leave most draws refused.
  a.Sorteo("TxTq(1)", 2);
  a.Sorteo("TxTq(2)", 2);
  a.UnidadSI("TxTq(0)", 10);
  a.UnidadSI("TxTq(1)", 10);
  a.UnidadSI("TxTq(2)", 10);
  a.UnidadSI("TxTq(3)", 10);
  a.UnidadSI("TxTq(4)", 0.1);
  a.EdicionDistinta({"TxtRes1(1)", "TxtRes1(2)", "TxtRes1(3)", "TxtRes1(4)"}, Autocomprobacion::kTirantesEHE);
  a.Cota(
      "reactions balancing the loads",
      CotaDeUltimoCalculo<FrmZapComb>([](const DatosVentanaZapComb& d, const ResultadoZapComb& r) {
        return EquilibrioZapComb(d.zapata, r);
      }));
  a.Cota(
      "ties not below the plane pressure's statics",
      CotaDeUltimoCalculo<FrmZapComb>([](const DatosVentanaZapComb& d, const ResultadoZapComb& r) {
        return TirantesZapComb(d.zapata, r);
      }));
}

}  // namespace zv::zap_comb
