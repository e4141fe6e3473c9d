#include "masonry/frm_muros.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "controls/formas_dibujo.h"
#include "core/datos_generales.h"
#include "core/datos_planta.h"
#include "core/formulario.h"
#include "core/globales.h"
#include "core/interaccion.h"
#include "core/mensajes.h"
#include "core/numeros.h"
#include "core/vano_isostatico.h"
#include "listing/kit_listado.h"
#include "masonry/calc_muro.h"
#include "masonry/dibujo_muro.h"
#include "masonry/frm_fabrica.h"
#include "masonry/listado_muro.h"

namespace zv {

namespace {

double MuroCaja(const Formulario& f, const char* nombre, int i = -1) {
  return LeeNumero(std::string_view(f.C(nombre, i).Text()));
}
double Cota(const Formulario& f, int i) { return MuroCaja(f, "txtCota", i); }

struct CajaCota {
  const char* contenedor;
  int left, top;
  const char* defecto;
  const char* nombre;
  double minimo, maximo;
};

// The dimension boxes: plan (m), the four node details (cm), the section
// (m), the plan's bracing distance and the two hidden keepers (m). The
// pier, the loaded width and the heights and bracing distance, read
// whatever node or span is drawn, cannot be 0; an opening or an offset may,
// and a node or span box hidden with its picture is not read, so its
// minimum is the one ValidaAntesDelRango checks while it shows.
constexpr CajaCota kCotas[25] = {
    {"PctPlanta", 150, 1608, "0.80", "Hueco inferior", 0, 100},
    {"PctPlanta", 150, 958, "1.55", "Machón", 0.01, 100},
    {"PctPlanta", 150, 308, "1.30", "Hueco superior", 0, 100},
    {"PctPlanta", 1420, 958, "3.60", "Ancho cargado", 0.01, 200},
    {"PctSeccMuro", 1500, 430, "20", "Entrega del forjado", 0, 1000},
    {"PctSeccMuro", 1500, 760, "25", "Canto del forjado", 0, 1000},
    {"PctSeccMuro", 1500, 1090, "32", "Espesor del muro", 0, 1000},
    {"PctSeccMuro", 1500, 760, "25", "Canto del forjado", 0, 1000},
    {"PctSeccMuro", 1500, 1090, "24", "Espesor del muro", 0, 1000},
    {"PctSeccMuro", 1500, 100, "24", "Espesor del muro superior", 0, 1000},
    {"PctSeccMuro", 1500, 430, "6", "Retranqueo", 0, 1000},
    {"PctSeccMuro", 1500, 760, "25", "Canto del forjado", 0, 1000},
    {"PctSeccMuro", 1500, 1090, "32", "Espesor del muro", 0, 1000},
    {"PctSeccMuro", 1500, 100, "28", "Espesor del muro superior", 0, 1000},
    {"PctSeccMuro", 1500, 430, "4", "Retranqueo", 0, 1000},
    {"PctSeccMuro", 1500, 760, "25", "Canto del forjado", 0, 1000},
    {"PctSeccMuro", 1500, 1090, "32", "Espesor del muro", 0, 1000},
    {"PctCotas", 500, 20, "4.90", "Luz", 0, 100},
    {"PctCotas", 130, 20, "4.80", "Luz 1", 0, 100},
    {"PctCotas", 870, 20, "5.10", "Luz 2", 0, 100},
    {"Frm1", 3000, 5900, "2.80", "Altura de la planta superior", 0.01, 100},
    {"Frm1", 3000, 6300, "2.80", "Altura de la planta", 0.01, 100},
    {"PctPlanta", 1800, 1300, "6.00", "Distancia entre arriostramientos", 0.01, 1000},
    {"PctPlanta", 0, 0, "1.30", "Hueco superior", 0, 100},
    {"PctPlanta", 0, 0, "0.80", "Hueco inferior", 0, 100},
};
// The node picture each node box belongs to.
int NudoDeCota(int i) { return i <= 6 ? 0 : i <= 8 ? 1 : i <= 12 ? 2 : 3; }

// Whether the options read a box: a node box of the node drawn (storey and
// position), the span boxes of the position's row, an opening while it is
// ticked, the pier and the loaded width while one is, never the two
// keepers of an unticked opening's width; an elevation row of a storey
// above the one checked. The refusals, the
// framework's range checks (CajaNoLeida) and the reading take this one
// rule, so that what a hidden box holds is neither refused nor read.
// The chosen OpTramo (the last selected), 0 when none.
int TramoElegido(const Formulario& f) {
  int p = 0;
  for (int i = 0; i <= 3; ++i)
    if (f.C("OpTramo", i).Value() != 0) p = i;
  return p;
}

bool CajaLeidaMuro(const Formulario& f, std::string_view nombre, int i) {
  const int b = f.C("CmbPlanta").ListIndex();
  if (nombre == "TxCot" || nombre == "TxEsp") return i < b;
  if (nombre != "txtCota") return true;
  const int tramo = TramoElegido(f);
  if (i >= 4 && i <= 16) return NudoDeCota(i) == (b > 0 ? 2 : 0) + (tramo >= 2 ? 1 : 0);
  if (i == 17) return tramo <= 1;
  if (i == 18 || i == 19) return tramo >= 2;
  if (i == 0) return f.C("CheckI").Value() == 1;
  if (i == 2) return f.C("CheckS").Value() == 1;
  if (i == 1 || i == 3) return f.C("CheckI").Value() == 1 || f.C("CheckS").Value() == 1;
  return i <= 22;
}

// The handbook's edge-reaction coefficients of w L of 2 to 5 equal spans,
// ends simple: every span loaded, and the odd spans alone.
constexpr double kBordeTodos[] = {3.0 / 8, 2.0 / 5, 11.0 / 28, 15.0 / 38};
constexpr double kBordeImpares[] = {7.0 / 16, 9.0 / 20, 25.0 / 56, 17.0 / 38};

// The edge reaction per metre of floor of 2 to 5 equal spans L, g on every
// span and q where it is worst (the odd spans), the largest of the four.
double EnvolventeBorde(double g, double q, double L) {
  double R = 0.0;
  for (int n = 0; n < 4; ++n) R = std::max(R, (kBordeTodos[n] * g + kBordeImpares[n] * q) * L);
  return R;
}

}  // namespace

CargasMuro CargasDelMuro(int b) {
  CargasMuro c;
  for (int i = 0; i <= b; ++i) {
    const PermanenteVariable pv = CargasPermanenteVariable(DatosDePlanta(i));
    c.perm += pv.perm;
    c.var += pv.var;
    if (i == b) {
      c.perm_planta = pv.perm;
      c.var_planta = pv.var;
    }
  }
  return c;
}

FrmMuros::FrmMuros() : VentanaCalculo("frmMuros", "MURF") {}

int FrmMuros::OpcionTramo() { return TramoElegido(*this); }

void FrmMuros::DeclaraControles(Formulario& f) {
  f.FijaCaption("Muros de Fábrica");
  f.FijaTamano(13200, 10860);
  DeclaraTiraComandos(f);

  // The masonry.
  f.CreaEn("UCframe", "UCframe1", -1, "", {120, 540, 2940, 3060}).FijaCaption("Fábrica");
  f.CreaRotulo("LbPlanta", -1, "UCframe1", "Planta", 90, 300, 1300);
  f.CreaEn("ComboBox", "CmbPlanta", -1, "UCframe1", {1400, 270, 1450, 300}).FijaTag("nolngpack");
  f.CreaRotulo("LblFk", -1, "UCframe1", "fk", 90, 690, 1300);
  // fk in kg/cm2 or N/mm2: no masonry is without strength, none reaches
  // 1000 in either unit.
  f.CreaNumero("TxtQ", 0, "UCframe1", {1400, 660, 700, 285}, "68.6", kMinimoFabrica, 1000,
               "Resistencia característica");
  f.CreaRotulo("lbST", 0, "UCframe1", "Kg/cm2", 2150, 690, 750);
  f.CreaRotulo("lbSI", 0, "UCframe1", "N/mm2", 2150, 690, 750).FijaVisible(false);
  f.CreaRotulo("LbQSI", 0, "UCframe1", "0.1", 0, 0, 0).FijaVisible(false);
  f.CreaRotulo("LblDens", -1, "UCframe1", "Densidad", 90, 1050, 1300);
  f.CreaRotulo("LbUnDens", -1, "UCframe1", "kg/m3", 2150, 1050, 750);
  f.CreaNumero("TxtDensidad", -1, "UCframe1", {1400, 1020, 700, 285}, "1500",
               kDensidadFabricaMin, kDensidadFabricaMax, "Densidad");
  f.CreaRotulo("LblCatControl", -1, "UCframe1", "Cat. control", 90, 1410, 1300);
  f.CreaEn("ComboBox", "cmbCatControl", -1, "UCframe1", {1400, 1380, 700, 300})
      .FijaLista({" I", "II"})
      .FijaTag("nolngpack");
  f.CreaRotulo("LblCatEjec", -1, "UCframe1", "Cat. ejecución", 90, 1770, 1300);
  f.CreaEn("ComboBox", "cmbCatEjec", -1, "UCframe1", {1400, 1740, 700, 300})
      .FijaLista({" A", " B", " C"})
      .FijaTag("nolngpack");
  f.CreaRotulo("LblCoefMin", -1, "UCframe1", "Coef. seg.", 90, 2130, 1300);
  f.CreaNumero("TxCoefMin", -1, "UCframe1", {1400, 2100, 700, 285}, "1.70", kGammaFabricaMin,
               kGammaFabricaMax, "Coeficiente de seguridad de la fábrica");
  f.CreaEn("UCButton", "cmdDefRes", -1, "UCframe1", {90, 2520, 2760, 330})
      .FijaCaption("Características fábrica");

  // Results.
  f.CreaEn("UCframe", "UCframe2", -1, "", {120, 3660, 2940, 1700}).FijaCaption("Resultados");
  f.CreaRotulo("LblCoef", -1, "UCframe2", "Coeficientes seguridad:", 90, 270, 2700);
  f.CreaRotulo("LblRes1", -1, "UCframe2", "Centro", 90, 630, 1300);
  EsResultado(f.CreaEn("TextBox", "TxtRes1", -1, "UCframe2", {1500, 600, 1300, 285}).FijaLocked(true));
  f.CreaRotulo("LblRes2", -1, "UCframe2", "Extremo", 90, 990, 1300);
  EsResultado(f.CreaEn("TextBox", "TxtRes2", -1, "UCframe2", {1500, 960, 1300, 285}).FijaLocked(true));
  EsResultado(f.CreaRotulo("LbInadmisible", -1, "UCframe2", "ESBELTEZ INADMISIBLE", 90, 1350, 2700),
              Limpieza::Ocultar)
      .FijaVisible(false);

  f.CreaEn("UCframe", "UCframeRecDat", -1, "", {120, 5420, 2940, 2520})
      .FijaCaption("Recuperar datos");
  f.CreaEn("ListBox", "List1", -1, "UCframeRecDat", {90, 270, 2760, 2150})
      .FijaToolTip("Click para ver y doble Click para borrar");

  // The wall.
  const Formulario::Caja marco{3180, 540, 9900, 9900};
  f.CreaEn("Frame", "Frm1", -1, "", marco).FijaCaption("Muro de carga de fábrica");
  f.CreaRotulo("LblTitulo", -1, "Frm1", "Descripción:", 120, 270, 1100);
  f.CreaEn("TextBox", "txtTitulo", -1, "Frm1", {1260, 270, 4200, 285}).FijaText("Muro fábrica 01");

  f.CreaEn("PictureBox", "PctPlanta", -1, "Frm1", {120, 700, 2600, 2200});
  DeclaraPlantaMuro(f);
  f.CreaEn("CheckBox", "CheckS", -1, "PctPlanta", {1420, 250, 900, 285}).FijaCaption("Hueco").FijaValue(1);
  f.CreaEn("CheckBox", "CheckI", -1, "PctPlanta", {1420, 1700, 900, 285}).FijaCaption("Hueco").FijaValue(1);
  const char* arr[3] = {"Sólo cabeza y base", "Cabeza, base y 1 borde vertical",
                        "Cabeza, base y 2 bordes verticales"};
  // The bracing and the wall's position are two choices: each group sits in
  // a container of its own (borderless, no caption), since options clear
  // their siblings by container.
  f.CreaEn("PictureBox", "PctArr", -1, "Frm1", {120, 3000, 4500, 945});
  for (int i = 0; i < 3; ++i)
    f.CreaEn("OptionButton", "OptArr", i, "PctArr", {0, 330 * i, 4500, 285}).FijaCaption(arr[i]);
  f("OptArr", 0).FijaValue(1);

  f.CreaRotulo("LbDetalle", -1, "Frm1", "Detalle del nudo superior", 120, 5600, 3000);
  for (int n = 0; n < 4; ++n) {
    f.CreaEn("PictureBox", "PctSeccMuro", n, "Frm1", {120, 5900, 2700, 1500}).FijaVisible(n == 0);
    DeclaraNudoMuro(f, n);
  }
  f.CreaRotulo("LbPuedeSerCero", 3, "PctSeccMuro(2)", "*", 2150, 430, 150);
  f.CreaRotulo("LbPuedeSerCero", 2, "PctSeccMuro(3)", "*", 2150, 430, 150);
  f.CreaRotulo("LbCotaPuedeValorCero", -1, "Frm1", "*  Esta cota puede tomar valor cero", 120,
               7450, 3000)
      .FijaVisible(false);

  // One row per position of the wall, named: the span options alone read
  // the same in both rows.
  const char* tramo[4] = {"Tramo aislado", "Tramo continuo", "Tramo aislado", "Tramo continuo"};
  f.CreaEn("PictureBox", "PctTramo", -1, "Frm1", {120, 4050, 4500, 615});
  f.CreaRotulo("LbTramo", 0, "PctTramo", "Muro de borde", 0, 30, 1350);
  f.CreaRotulo("LbTramo", 1, "PctTramo", "Muro interior", 0, 360, 1350);
  for (int i = 0; i < 4; ++i)
    f.CreaEn("OptionButton", "OpTramo", i, "PctTramo",
             {1400 + 1560 * (i % 2), 330 * (i / 2), 1540, 285})
        .FijaCaption(tramo[i]);
  for (int i = 0; i < 2; ++i) {
    f.CreaEn("PictureBox", "PctCotas", i, "Frm1", {195, 5050, 1600, 500}).FijaVisible(i == 0);
    DeclaraTramosMuro(f, i);
  }

  for (int i = 0; i <= 24; ++i) {
    const CajaCota& c = kCotas[i];
    std::string cont = c.contenedor;
    // Array members hold their own boxes ("PctSeccMuro(2)").
    if (cont == "PctSeccMuro") cont += "(" + std::to_string(NudoDeCota(i)) + ")";
    if (cont == "PctCotas") cont += i == 17 ? "(0)" : "(1)";
    Control& b = f.CreaNumero("txtCota", i, cont, {c.left, c.top, 600, 285}, c.defecto,
                              c.minimo, c.maximo, c.nombre);
    if (i >= 23) b.FijaVisible(false);
  }
  // The two storey heights beside the node detail say what they measure.
  f.CreaRotulo("LbAltNudo", 0, "Frm1", "h sup. (m)", 3660, 5930, 990);
  f.CreaRotulo("LbAltNudo", 1, "Frm1", "h (m)", 3660, 6330, 990);
  DibujaPlantaMuro(f, true, true);

  // The elevation: row 0 at design time, the others loaded by Seccion. The
  // drawing lies behind the boxes and labels, in the same twips.
  f.CreaEn("PictureBox", "Geom", -1, "Frm1", {4750, 700, 5050, 9100});
  f.CreaEn("LienzoFormas", "GeomDib", -1, "Geom", {0, 0, 5050, 9100});
  CreaForma(f, "ShMaster", -1, "GeomDib", 3100, 0, 1300, 100).FijaVisible(false);
  for (int k = 0; k <= 4; ++k) CreaLinea(f, "Ln", k, "GeomDib", 0, 0, 0, 0);
  for (const char* n : {"lnViga1", "lnViga2", "lnSop1", "lnSop2", "LnCotH", "LnCotV", "LnCotI"})
    CreaLinea(f, n, 0, "GeomDib", 0, 0, 0, 0).FijaVisible(false);
  f.CreaEn("PictureBox", "PctTapaCub", -1, "Geom", {0, 0, 5050, 300});
  f.CreaRotulo("LbAlt", -1, "Geom", "Altura (m.)", 2200, 0, 900);
  f.CreaRotulo("LbEsp", -1, "Geom", "Espesor (cm.)", 3700, 0, 1350);
  f.CreaRotulo("LbCu", -1, "Geom", "Cubierta", 1270, 0, 1200);
  f.CreaRotulo("lblPlanta", 0, "Geom", "", 1270, 0, 1200).FijaTag("nolngpack").FijaVisible(false);
  f.CreaNumero("TxCot", 0, "Geom", {2530, 800, 450, 285}, "3.00", 0, 100, "Altura de la planta");
  // Every storey of the elevation has a wall whose weight the walls below
  // carry: a thickness, never 0.
  f.CreaNumero("TxEsp", 0, "Geom", {4600, 800, 450, 285}, "24", 1, 500, "Espesor del muro");

  f.CreaEn("RichTextBox", "RichTextBox1", -1, "", marco).FijaVisible(false);

  f.On("CmbPlanta", Evento::Click, [this, &f] { CmbPlanta_Click(f); });
  f.On("OpTramo", Evento::Click, [this, &f](Control& c) { OpTramo_Click(f, c.Index()); });
  f.On("CheckS", Evento::Click, [this, &f] { Hueco_Click(f, true); });
  f.On("CheckI", Evento::Click, [this, &f] { Hueco_Click(f, false); });
  f.On("txtCota", Evento::Change, [this, &f](Control& c) { txtCota_Change(f, c.Index()); });
  f.On("txtCota", Evento::LostFocus, [this, &f](Control& c) { txtCota_LostFocus(f, c.Index()); });
  f.On("TxCot", Evento::Change, [this, &f](Control& c) { TxCot_Change(f, c.Index()); });
  f.On("TxEsp", Evento::Change, [this, &f](Control& c) { TxEsp_Change(f, c.Index()); });
  f.On("cmdDefRes", Evento::Click, [this] { AbreFabricaModal(*this, "frmMuros"); });
}

void FrmMuros::RecibeFabrica(const std::vector<DatoDevuelto>& datos) {
  AplicaDevolucionFabrica(*this, datos);
}

void FrmMuros::FijaDefectos(Formulario& f) {
  // The storey list starts below the roof: entry b is the floor at the foot
  // of storey b.
  f["CmbPlanta"].Clear();
  RellenaPlantas(f, 1);
  if (f["CmbPlanta"].ListCount() > 0) f["CmbPlanta"].FijaListIndex(0);
  // The work's masonry; fk is kept in tenths of kg/cm2.
  const double fk = TiResFabGral / 10.0;
  f("TxtQ", 0).FijaText(FormatoLibre(SistemaUnidades == 1 ? fk : fk / 10.0));
  f["TxtDensidad"].FijaText(FormatoEntero(TiDensFabr));
  if (TiCatFabr >= 0 && TiCatFabr <= 1) f["cmbCatControl"].FijaListIndex(TiCatFabr);
  if (TiCatEjec >= 0 && TiCatEjec <= 2) f["cmbCatEjec"].FijaListIndex(TiCatEjec);
  f["TxCoefMin"].FijaText(FormatoDec2(TiCoefMinF));
  f("OpTramo", 0).FijaValue(1);
  OpTramo_Click(f, 0);
  // The pier box is written even when it holds 1.55 already, so that the
  // loaded width follows the pier and its openings from the start.
  f("txtCota", 1).FijaText("1.55");
  txtCota_Change(f, 1);
  // Two decimals everywhere; the rewrites run the Change rules, which leave
  // the loaded width at 1.55 + (0.80 + 1.30)/2 = 2.60.
  for (int i = 0; i <= 24; ++i) {
    Control& c = f("txtCota", i);
    const std::string t = FormatoDec2(LeeNumero(std::string_view(c.Text())));
    if (t != c.Text()) c.FijaText(t);
  }
  // The elevation's heights are the building's storeys, as the section's.
  MarcaCargando cargando;
  for (int i = 0; i <= MaxAlturas; ++i)
    if (f.Existe("TxCot", i)) f("TxCot", i).FijaText(FormatoDec2(Alturas[i]));
}

void FrmMuros::TrasCargar(Formulario& f) { CmbPlanta_Click(f); }

void FrmMuros::TrasElegir(Formulario&) {
  SeleccPicSecc();
  Seccion();
}

void FrmMuros::CmbPlanta_Click(Formulario& f) {
  const int b = f["CmbPlanta"].ListIndex();
  if (b < 0) return;
  Seccion();
  // A loading wall keeps every box as saved.
  if (!Cargando) {
    if (b > 0) {
      if (b - 1 <= MaxAlturas) f("txtCota", 20).FijaText(FormatoDec2(Alturas[b - 1]));
      if (b <= MaxAlturas) f("txtCota", 21).FijaText(FormatoDec2(Alturas[b]));
    } else {
      f("txtCota", 21).FijaText(FormatoDec2(Alturas[0]));
    }
  }
  f["LbCotaPuedeValorCero"].FijaVisible(b > 0);
  f["PctTapaCub"].FijaVisible(b == 0);
  SeleccPicSecc();
  if (f.Existe("TxEsp", b)) TxEsp_Change(f, b);
  if (b > 0 && f.Existe("TxEsp", b - 1)) TxEsp_Change(f, b - 1);
}

void FrmMuros::SeleccPicSecc() {
  Formulario& f = *this;
  const int b = f["CmbPlanta"].ListIndex();
  const int p = OpcionTramo();
  const int n = (b > 0 ? 2 : 0) + (p >= 2 ? 1 : 0);
  for (int i = 0; i < 4; ++i) f("PctSeccMuro", i).FijaVisible(i == n);
}

void FrmMuros::OpTramo_Click(Formulario& f, int k) {
  if (k < 0 || k > 3) return;
  static constexpr int kLeft[4] = {195, 2145, 2145, 3075};
  const int pic = k <= 1 ? 0 : 1;
  for (int i = 0; i < 2; ++i) f("PctCotas", i).FijaVisible(i == pic);
  Control& c = f("PctCotas", pic);
  c.FijaGeometria(kLeft[k], c.Top(), c.Width(), c.Height());
  SeleccPicSecc();
  Seccion();
}

void FrmMuros::Hueco_Click(Formulario& f, bool superior) {
  const int caja = superior ? 2 : 0;
  const int guarda = superior ? 23 : 24;
  const bool marcado = f[superior ? "CheckS" : "CheckI"].Value() == 1;
  // A loading wall keeps its saved widths.
  if (!Cargando) {
    if (marcado) {
      f("txtCota", caja).FijaText(f("txtCota", guarda).Text());
    } else {
      f("txtCota", guarda).FijaText(f("txtCota", caja).Text());
      f("txtCota", caja).FijaText("0");
    }
  }
  f("txtCota", caja).FijaVisible(marcado);
  const bool alguno = f["CheckS"].Value() == 1 || f["CheckI"].Value() == 1;
  // With no openings there is no pier: the loaded width shows what the
  // pier left, no input.
  f("txtCota", 1).FijaVisible(alguno);
  f("txtCota", 3).FijaLocked(!alguno);
  DibujaPlantaMuro(f, f["CheckS"].Value() == 1, f["CheckI"].Value() == 1);
}

void FrmMuros::txtCota_Change(Formulario& f, int i) {
  if (ocupado_ || Cargando) return;
  ocupado_ = true;
  struct Libera {
    bool& b;
    ~Libera() { b = false; }
  } libera{ocupado_};
  // An unticked opening is none, whatever its hidden box holds.
  const auto hueco = [&f](int k) { return CajaLeidaMuro(f, "txtCota", k) ? Cota(f, k) : 0.0; };
  const double c0 = hueco(0), c1 = Cota(f, 1), c2 = hueco(2);
  // A width beyond any wall writes nothing: Calculate refuses its box.
  if (i <= 2 && std::fabs(c0 + c1 + c2) < 1e12) {
    std::string t = FormatoLibre(Redondea(c1 + (c0 + c2) / 2, 2));
    if (!t.empty() && t[0] == ' ') t.erase(0, 1);
    f("txtCota", 3).FijaText(t);
    // The bracing walls stand beyond the pier and its openings.
    if (c0 + c1 + c2 > Cota(f, 22)) f("txtCota", 22).FijaText(FormatoDec2(c0 + c1 + c2));
  } else if (i == 4 || i == 6) {
    if (Cota(f, 4) > Cota(f, 6)) f("txtCota", 4).FijaText(f("txtCota", 6).Text());
  } else if (i == 10 || i == 12) {
    if (Cota(f, 10) > Cota(f, 12)) f("txtCota", 10).FijaText(f("txtCota", 12).Text());
  } else if (i == 13 || i == 14) {
    if (Cota(f, 14) > Cota(f, 13)) f("txtCota", 14).FijaText(f("txtCota", 13).Text());
  }
}

void FrmMuros::txtCota_LostFocus(Formulario& f, int i) {
  static constexpr int kEspesores[] = {6, 7, 8, 9, 12, 13, 16};
  if (std::find(std::begin(kEspesores), std::end(kEspesores), i) == std::end(kEspesores)) return;
  if (Cota(f, i) <= 11.5)
    UI().MsgBox(Msg(1105) + "\r" + Msg(1106), Botones::Ok, Icono::Exclamacion, Msg(1107));
}

void FrmMuros::TxCot_Change(Formulario& f, int i) {
  if (Cargando) return;
  const int b = f["CmbPlanta"].ListIndex();
  if (b == i + 1) f("txtCota", 20).FijaText(f("TxCot", i).Text());
  if (b == i) f("txtCota", 21).FijaText(f("TxCot", i).Text());
}

void FrmMuros::TxEsp_Change(Formulario& f, int i) {
  if (Cargando) return;
  const int b = f["CmbPlanta"].ListIndex();
  const std::string t = f("TxEsp", i).Text();
  if (b == i + 1)
    for (int k : {9, 13}) f("txtCota", k).FijaText(t);
  if (b == i)
    for (int k : {12, 6, 8, 16}) f("txtCota", k).FijaText(t);
}

void FrmMuros::Seccion() {
  Formulario& f = *this;
  const int n = std::clamp(static_cast<int>(Nplan) + static_cast<int>(Nsot), 1, MaxAlturas);
  const int H = n <= 6 ? 510 : n <= 11 ? 440 : n <= 15 ? 360 : 310;
  const Control& maestro = f["ShMaster"];
  const int xL = maestro.Left(), xR = xL + maestro.Width();
  const int xM = static_cast<int>((1.15 * xL + 0.85 * xR) / 2);
  const int y0 = (f["Geom"].Height() - 800 - n * H - 150) / 2 + 800;
  const int b = f["CmbPlanta"].ListIndex();
  const bool borde = OpcionTramo() <= 1;

  static const char* const kFilas[] = {"lblPlanta", "lnViga1", "lnViga2", "lnSop1", "lnSop2",
                                       "LnCotH",    "LnCotV",  "LnCotI",  "TxCot",  "TxEsp"};
  for (const char* nombre : kFilas) {
    for (int i = 0; i <= MaxAlturas + 1; ++i)
      if (f.Existe(nombre, i)) f(nombre, i).FijaVisible(false);
    for (int i = 1; i <= n; ++i)
      if (!f.Existe(nombre, i)) f.Load(nombre, i);
  }

  const auto Coloca = [&f](const char* nombre, int y) {
    Control& c = f[nombre];
    c.FijaGeometria(c.Left(), y, c.Width(), c.Height());
  };
  // The column headers stand above the roof's ridge: at the eaves' height
  // the pitch would run through "Espesor (cm.)".
  Coloca("LbAlt", y0 - H - 40 - 240);
  Coloca("LbEsp", y0 - H - 40 - 240);
  Coloca("LbCu", y0 - 240);
  const std::uint32_t color = f("Ln", 0).ForeColor();
  FijaLinea(f("Ln", 0), xL - 100, y0, xR + 100, y0);
  FijaLinea(f("Ln", 1), xL - 100, y0, xM, y0 - H);
  FijaLinea(f("Ln", 2), xM, y0 - H, xR + 100, y0);
  FijaLinea(f("Ln", 3), 0, y0 + Nplan * H, xL - 45, y0 + Nplan * H);
  FijaLinea(f("Ln", 4), xR + 35, y0 + Nplan * H, xR + xL, y0 + Nplan * H);
  for (int k = 0; k <= 4; ++k) f("Ln", k).FijaVisible(true);

  for (int i = 0; i <= n; ++i) {
    const int yi = y0 + i * H;
    const int hi = i == n ? 150 : H;
    FijaLinea(f("lnViga1", i), xL, yi, xM, yi);
    FijaLinea(f("lnViga2", i), xM, yi, xR, yi);
    f("lnViga1", i).FijaVisible(true);
    f("lnViga2", i).FijaVisible(true);
    // Red for the storey checked.
    const std::uint32_t trazo = i == b ? 0x0000FFu : color;
    for (const char* nombre : {"lnSop1", "lnSop2"}) {
      Control& c = f(nombre, i);
      const int x = nombre[5] == '1' ? xL : xM;
      FijaLinea(c, x, yi, x, yi + hi);
      c.FijaForeColor(trazo).FijaProp("BorderWidth", i == n ? "5" : "2");
      c.FijaVisible((nombre[5] == '1') == borde);
    }
    FijaLinea(f("LnCotH", i), xL - 400, yi, xL - 100, yi);
    FijaLinea(f("LnCotV", i), xL - 350, yi - 50, xL - 350, yi + hi - 50);
    FijaLinea(f("LnCotI", i), xL - 390, yi - 50, xL - 290, yi + 50);
    for (const char* nombre : {"LnCotH", "LnCotV", "LnCotI"}) f(nombre, i).FijaVisible(true).ZOrder(0);
    if (i < n) {
      Control& l = f("lblPlanta", i);
      const int numero = Nplan - i - 1;
      std::string texto;
      if (i + 1 < Nplan)
        texto = Msg(1) + listado::Corto(numero);
      else if (i + 1 == Nplan)
        texto = Msg(2);
      else
        texto = Msg(3) + listado::Corto(numero);
      l.FijaCaption(texto);
      l.FijaGeometria(l.Left(), yi + H - 50 - l.Height(), l.Width(), l.Height()).FijaVisible(true);
      const int top = yi + hi / 2 - 80;
      for (const char* nombre : {"TxCot", "TxEsp"}) {
        Control& c = f(nombre, i);
        const int left = nombre[2] == 'C' ? xL - 350 - 220 : c.Left();
        c.FijaGeometria(left, top, c.Width(), c.Height()).FijaVisible(true);
      }
    }
  }
}

bool FrmMuros::CajaNoLeida(const Control& c) const {
  return !CajaLeidaMuro(*this, c.Name(), c.Index());
}

std::optional<FrmMuros::Rechazo> FrmMuros::ValidaAntesDelRango(Formulario& f) {
  f["LbInadmisible"].FijaVisible(false);
  bool mal = false;
  const auto leida = [&f](int i) { return CajaLeidaMuro(f, "txtCota", i); };
  for (int i = 17; i <= 22; ++i) mal = mal || (leida(i) && !(Cota(f, i) >= 0.5));
  for (int i : {1, 3}) mal = mal || (leida(i) && !(Cota(f, i) >= 0.2));
  for (int i = 4; i <= 16; ++i)
    if (i != 10 && i != 14) mal = mal || (leida(i) && !(Cota(f, i) >= 6.5));
  for (int i : {0, 2, 10, 14}) mal = mal || (leida(i) && Cota(f, i) < 0);
  // The density has a range of its own; a thickness of a storey above that
  // the calculation reads is refused naming its box, drawn or not.
  mal = mal || !(MuroCaja(f, "TxCoefMin") > 0);
  const int b = f["CmbPlanta"].ListIndex();
  for (int i = 0; i < b; ++i)
    for (const char* caja : {"TxCot", "TxEsp"})
      if (f.Existe(caja, i) && !(MuroCaja(f, caja, i) >= 0))
        return Rechazo{TextoFueraDeRango(f(caja, i)), Msg(9)};
  // A negative size the check reads, named as the user reads it.
  for (int i = 0; i <= 22; ++i)
    if (leida(i) && Cota(f, i) < 0) return RechazoMedidaNegativa(f("txtCota", i));
  if (mal) return Rechazo{Msg(1273) + "\r\n" + Msg(8), Msg(9)};
  return std::nullopt;
}

FrmMuros::Lectura FrmMuros::LeeEntrada(Formulario& f) {
  const int b = f["CmbPlanta"].ListIndex();
  if (b < 0 || b + 1 > Nplan + Nsot) return Rechazo{Msg(1273) + "\r\n" + Msg(8), Msg(9)};
  EntradaMuro e;
  e.planta = b;
  e.tramo = OpcionTramo();
  e.arriostramiento = 0;
  for (int i = 0; i <= 2; ++i)
    if (f("OptArr", i).Value() != 0) e.arriostramiento = i;
  const int cat = f["cmbCatEjec"].ListIndex();
  e.cat_ejec = cat >= 0 ? cat : TiCatEjec;
  for (int i = 0; i <= 24; ++i) e.cota[i] = CajaLeidaMuro(f, "txtCota", i) ? Cota(f, i) : 0.0;
  // A wall with no openings is continuous: each metre of it carries its own
  // metre of floor.
  if (!CajaLeidaMuro(f, "txtCota", 1)) e.cota[1] = e.cota[3] = 1.0;
  e.fk = MuroCaja(f, "TxtQ", 0);
  e.unidades = SistemaUnidades;
  e.gamma_m = MuroCaja(f, "TxCoefMin");
  e.densidad = MuroCaja(f, "TxtDensidad");
  for (int i = 0; i < b; ++i) {
    // The height typed in the elevation is the storey's wall, as its
    // thickness beside it.
    e.alturas.push_back(f.Existe("TxCot", i) ? MuroCaja(f, "TxCot", i)
                                             : i <= MaxAlturas ? Alturas[i] : 0);
    e.espesores.push_back(f.Existe("TxEsp", i) ? MuroCaja(f, "TxEsp", i) : 0);
  }
  const CargasMuro c = CargasDelMuro(b + 1 <= Nplan + Nsot ? b : 0);
  e.carga_perm = c.perm;
  e.carga_var = c.var;
  e.carga_perm_planta = c.perm_planta;
  e.carga_var_planta = c.var_planta;
  return DatosVentanaMuro{e, f["CmbPlanta"].List(b)};
}

FrmMuros::Calculado FrmMuros::CalculaElemento(const DatosVentanaMuro& d) {
  ResultadoMuro r = CalcMuro(d.muro);
  if (r.calculado) return r;
  if (r.rechazo.msg == kRechazoMuroDimensiones) return Rechazo{Msg(1273) + "\r\n" + Msg(8), Msg(9)};
  return Rechazo{Msg(r.rechazo.msg), Msg(9)};
}

void FrmMuros::EscribeResultado(Formulario& f, const DatosVentanaMuro&, const ResultadoMuro& r) {
  const TextosResultadoMuro t = TextosDeResultadoMuro(r);
  f["TxtRes2"].FijaText(t.extremo);
  if (r.inadmisible) {
    f["LbInadmisible"].FijaVisible(true);
    UI().MsgBox(TextoEsbeltezMuro(r), Botones::Ok, Icono::Exclamacion, Msg(1185));
  }
  f["TxtRes1"].FijaText(t.centro);
}

std::vector<std::string> FrmMuros::Avisos(const ResultadoMuro& r) { return TextosAvisosMuro(r); }

bool FrmMuros::EscribeListado(Formulario& f, const std::string& ruta, const DatosVentanaMuro& d,
                              const ResultadoMuro& r) {
  const TextosVentanaMuro t{f["txtTitulo"].Text(), d.nombre_planta, f["TxtDensidad"].Text(),
                            TextoElegido(f, "cmbCatControl"), TextoElegido(f, "cmbCatEjec")};
  return listado::GrabaLineas(ruta, ListadoMuro(d.muro, r, t, d.muro.unidades));
}

void FrmMuros::DeclaraAutocomprobacion(Autocomprobacion& a) const {
  a.Coeficientes({"TxtRes1", "TxtRes2"});
  // The ends' coefficient (TxtRes2) is the masonry's capacity at the floor's
  // eccentricity, t fd (1 - 2 e / t), over N, e = M / N. The node's moment
  // reaches the wall by its share of the node's stiffness: a softer wall
  // (lower fk, E = 1000 fk) draws less of it, and a wider loaded strip,
  // stiffer floor and more N, puts less moment on more load. Near the
  // capacity's edge (1 - 2 e / t small) the smaller e outweighs a lower fd
  // or a larger N; it may only while the floor's moment sets an end's
  // eccentricity above its floor of 0.05 t.
  const auto excentrica = CuandoDeUltimoCalculo<FrmMuros>(
      [](const DatosVentanaMuro&, const ResultadoMuro& r) {
        return r.M0 != 0.0 && (r.e1 > 0.05 * r.t || r.e2 > 0.05 * r.t);
      });
  const char* que = "the floor's moment sets an end's eccentricity above 0.05 t";
  // A softer wall lowers the end's capacity t fd (1 - 2 (ea + eM + d) / t)
  // in fd and eases it by its moment's eccentricity eM: the wall's share of
  // the node, K1 / ΣK, falls no faster than fd, and the share's relief
  // (1 - k_m / 4), k_m ∝ 1 / fd and at most 2, no faster again, so eM
  // falls at most as fd². The coefficient, fd (1 - 2 (ea + d) / t - 2 eM /
  // t) over an N fk does not touch, may then rise only where 2 eM (1 + 2)
  // / t outweighs 1 - 2 (ea + d) / t: eM above (t / 2 - ea - d) / 3, d the
  // foot's uncovered part (0 at the head). An end eccentric by 0.05 t to
  // that is no reason.
  const auto blanda = CuandoDeUltimoCalculo<FrmMuros>(
      [](const DatosVentanaMuro&, const ResultadoMuro& r) {
        if (r.M0 == 0.0) return false;
        return std::abs(r.e_top) > (r.t / 2 - r.ea) / 3 ||
               std::abs(r.e_bot) > (r.t / 2 - r.ea - r.d) / 3;
      });
  a.Resistencia("TxtQ(0)", 1, "a softer wall draws less of the floor's moment", {"TxtRes2"})
      .CuandoPara("TxtRes2",
                  "the floor's moment sets an end's eccentricity above a third of what "
                  "the accidental one and the uncovered part leave of t / 2",
                  blanda);
  a.Accion("txtCota(3)", Autocomprobacion::Efecto::Ambos,
           "a wider loaded strip stiffens the floor and adds axial force: e = M/N falls",
           {"TxtRes2"})
      .CuandoPara("TxtRes2", que, excentrica);
  a.NoTomaEdicion();
  a.Cota("edge reaction not below the worst of 2 to 5 equal spans",
         CotaDeUltimoCalculo<FrmMuros>([](const DatosVentanaMuro& d, const ResultadoMuro& r)
                                           -> std::optional<std::string> {
           const EntradaMuro& e = d.muro;
           if (!r.calculado || e.tramo > 1 || !(e.cota[1] > 0)) return std::nullopt;
           const double g = 1.35 * e.carga_perm_planta, q = 1.5 * e.carga_var_planta;
           const double kL = e.cota[3] / e.cota[1] * e.cota[17];
           double cota = (g + q) * kL / 2.0;
           if (e.tramo == 1) {
             cota = 0.0;
             cota = EnvolventeBorde(g, q, kL);
           }
           if (r.R_borde >= cota * (1.0 - 1e-6)) return std::nullopt;
           return "edge reaction " + std::to_string(r.R_borde) + " t/m below " +
                  std::to_string(cota);
         }));
  // An interior wall's reaction, in the arrangement of the use load that
  // governs its ends, never below the two-span floor's with both far ends
  // simple, one of the floors its far supports bracket: three moments,
  // M_B = (w1 L1^3 + w2 L2^3)/(8 (L1 + L2)), R = w1 L1/2 + w2 L2/2 + M_B
  // (1/L1 + 1/L2); between equal spans all loaded 1.25 w L, above the 1.10,
  // 1.14 and 1.13 w L of three to five spans.
  a.Cota("interior reaction not below the two-span floor's",
         CotaDeUltimoCalculo<FrmMuros>([](const DatosVentanaMuro& d, const ResultadoMuro& r)
                                           -> std::optional<std::string> {
           const EntradaMuro& e = d.muro;
           if (!r.calculado || e.tramo < 2 || !(e.cota[1] > 0)) return std::nullopt;
           const double L1 = e.cota[18], L2 = e.cota[19], k = e.cota[3] / e.cota[1];
           if (!(L1 > 0 && L2 > 0)) return std::nullopt;
           const double g = 1.35 * e.carga_perm_planta, q = g + 1.5 * e.carga_var_planta;
           const double w1 = r.uso == kUsoVano2 ? g : q, w2 = r.uso == kUsoVano1 ? g : q;
           const double cota = k * ReaccionInteriorDosVanos(w1, w2, L1, L2).R();
           const double R = r.caso == kNudoCubiertaInterior ? r.Nd : r.R;
           if (R >= cota * (1.0 - 1e-6)) return std::nullopt;
           return "interior reaction " + std::to_string(R) + " t/m below the two-span floor's " +
                  std::to_string(cota) + " (w " + std::to_string(w1) + " / " +
                  std::to_string(w2) + " t/m2)";
         }));
  a.Cota("foot moment not below the sub-frame's, the wall below as the one checked",
         CotaDeUltimoCalculo<FrmMuros>([](const DatosVentanaMuro& d, const ResultadoMuro& r)
                                           -> std::optional<std::string> {
           const EntradaMuro& e = d.muro;
           if (!r.calculado || e.planta <= 0 || !(e.cota[1] > 0)) return std::nullopt;
           const auto& c = e.cota;
           const bool borde = e.tramo <= 1;
           const double t = (borde ? c[12] : c[16]) / 100, hf = (borde ? c[11] : c[15]) / 100;
           const double L1 = borde ? c[17] : c[18], L2 = c[19], h = c[21], k = c[3] / c[1];
           if (!(t > 0 && h > 0 && L1 > 0)) return std::nullopt;
           // E = 1000 fk, 0.6 of it long-term; the floor's 8500 (25 + 8)^(1/3)
           // MPa; n 3 for a span ending on an edge wall, 4 where it goes on.
           const double Em = 0.6 * 1000 * e.fk * (e.unidades == 1 ? 10 : 100);
           const double Ec = 8500 * std::cbrt(33.0) * 100;
           const bool termina = (borde && e.tramo == 0) || (!borde && e.tramo == 2);
           const double pared = 4 * Em * t * t * t / 12 / h;
           double forjado = (termina ? 3 : 4) * Ec * hf * hf * hf / 12 / L1 * k;
           if (!borde && L2 > 0) forjado += 4 * Ec * hf * hf * hf / 12 / L2 * k;
           const double km = std::min(forjado / (2 * pared), 2.0);
           const double cota = std::fabs(r.M0) * pared / (2 * pared + forjado) * (1 - km / 4);
           if (std::fabs(r.M2) >= cota * (1 - 1e-6) - 1e-9) return std::nullopt;
           return "foot moment " + std::to_string(r.M2) + " below the sub-frame's " +
                  std::to_string(cota);
         }));
  // The wall's foot takes every floor it carries, each at least as the
  // continuous floor's envelope gives it, in the arrangement of the use load
  // that governs the ends: the head floor with its use load where that
  // arrangement puts it, the floors above (the sum of their loads, spanning
  // as the head floor does) with or without theirs. An edge wall's floor
  // over 2 to 5 equal spans, or its isolated span's w L/2; an interior
  // wall's the two-span floor's with both far ends simple, at or above any
  // 2 to 5 equal spans' interior support.
  a.Cota("floor reaction not below the 2-5 span envelope",
         CotaDeUltimoCalculo<FrmMuros>([](const DatosVentanaMuro& d, const ResultadoMuro& r)
                                           -> std::optional<std::string> {
           const EntradaMuro& e = d.muro;
           if (!r.calculado || !(e.cota[1] > 0)) return std::nullopt;
           const bool borde = e.tramo <= 1;
           const double k = e.cota[3] / e.cota[1];
           const double L1 = borde ? e.cota[17] : e.cota[18], L2 = e.cota[19];
           if (!(L1 > 0) || (!borde && !(L2 > 0))) return std::nullopt;
           const double g = 1.35 * e.carga_perm_planta, q = 1.5 * e.carga_var_planta;
           const double ga = 1.35 * (e.carga_perm - e.carga_perm_planta);
           const double qa = r.superiores_sin_uso ? 0.0 : 1.5 * (e.carga_var - e.carga_var_planta);
           double cota = 0.0;
           if (borde) {
             // An edge wall's next span without its use load is the odd
             // spans' arrangement; with it every span is loaded.
             const auto forjado = [&](double gg, double qq, bool impares) {
               if (e.tramo == 0) return (gg + qq) * L1 / 2;
               return impares ? EnvolventeBorde(gg, qq, L1) : EnvolventeBorde(gg + qq, 0.0, L1);
             };
             cota = forjado(g, q, r.uso == kUsoVano1) + (e.planta > 0 ? forjado(ga, qa, true) : 0.0);
           } else {
             const double w1 = r.uso == kUsoVano2 ? g : g + q, w2 = r.uso == kUsoVano1 ? g : g + q;
             cota = ReaccionInteriorDosVanos(w1, w2, L1, L2).R() +
                    (e.planta > 0 ? ReaccionInteriorDosVanos(ga + qa, L1, L2).R() : 0.0);
           }
           cota *= k;
           const double suelos = r.R + r.Nd - r.Nw;
           if (suelos >= cota * (1.0 - 1e-6)) return std::nullopt;
           return "floors' reaction " + std::to_string(suelos) + " t/m below the envelope's " +
                  std::to_string(cota) + " (arrangement " + std::to_string(r.uso) +
                  (r.superiores_sin_uso ? ", floors above without use)" : ")");
         }));
}

}  // namespace zv
