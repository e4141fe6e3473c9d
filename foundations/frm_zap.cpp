#include "foundations/frm_zap.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

#include "controls/formas_dibujo.h"
#include "controls/picker_zapatas.h"
#include "controls/pickers.h"
#include "core/autocomprobacion_cuando.h"
#include "core/cifras_sin_redondear.h"
#include "core/cota_dibujo.h"
#include "core/datos_generales.h"
#include "core/interaccion.h"
#include "core/mensajes.h"
#include "core/nombres.h"
#include "core/numeros.h"
#include "core/unidades.h"
#include "foundations/calc_zapata.h"
#include "foundations/colores_cimentacion.h"
#include "foundations/listado_zapatas.h"
#include "foundations/plano_zapatas.h"
#include "foundations/tension_admisible.h"
#include "foundations/ventana_cimentacion.h"
#include "listing/kit_listado.h"

namespace zv::zapata {

namespace {

constexpr const char* kPlano = "Picture2";
constexpr std::int16_t kCajaTension = 12;
constexpr double kMaxCm = 100000;   // what a bar picker can spread its bars over, cm
constexpr double kMaxCarga = 1e6;   // loads, t or kN
// The sizes a box admits (cm): the chosen position's from the smallest
// footing, column and beam the window checks; beyond the upper limits an
// isolated footing would be a raft, a column a wall, a beam a footing.
constexpr double kMinLado = 40, kMaxLado = 2000;
constexpr double kMinCanto = 30, kMaxCanto = 500;
constexpr double kMinPilar = 20, kMaxPilar = 500;
constexpr double kMinViga = 30, kMaxViga = 300;
// Distance between the tied columns: above nothing, at most 50 m.
constexpr double kMinDist = 1, kMaxDist = 5000;
// Allowable soil stress (kg/cm2, or N/mm2 in SI works): never zero, no
// soil nor rock above 100.
constexpr double kMinTension = 0.001, kMaxTension = 100;
// The load array's name as the data files write it.
constexpr const char* kCargas = "TxTq";
using cimentacion::kFondo;
using cimentacion::kGrisHormigon;
using cimentacion::kPilar;
using cimentacion::kNegro;

// The boxes of each position: footing sides X, Y, depth; column sides X, Y.
struct CajasPosicion {
  int x, y, h, px, py;
};
constexpr CajasPosicion kCajas[3] = {{0, 1, 8, 0, 1}, {2, 3, 9, 2, 3}, {4, 5, 10, 4, 5}};

// A centring beam's boxes: width and depth (TxCota), the distance between
// the tied columns (TxDist), its bars (UCViga) and stirrups (UCCercosViga).
struct CajasViga {
  int ancho, canto, dist, traccion, compresion, cercos;
};
constexpr CajasViga kCajasVigaX{3, 4, 0, 0, 1, 0}, kCajasVigaY{12, 11, 1, 2, 3, 1};

// What the check of each position reads, and nothing else: its footing,
// the column's N, Mx, My and the neighbours' axial loads that hold its
// beams down (load boxes, -1 none), the moments it shows but does not
// model (read only to be refused unless empty or zero) and its beams. The
// reading, the sizes' lower limits and the framework's range checks all
// go by it, so a box another position uses is neither read nor refused.
struct LecturaPosicion {
  CajasPosicion zap;
  int N, Mx, My, N0, N0y;
  int sin_leer[2];
  int vigas;  // 0, 1 (along X), 2 (along X and Y)
};
constexpr LecturaPosicion kLecturas[3] = {
    {kCajas[0], 0, 1, 2, -1, -1, {-1, -1}, 0},
    {kCajas[1], 3, 4, -1, 0, -1, {5, -1}, 1},
    {kCajas[2], 6, 7, -1, 9, 3, {7, 8}, 2},
};

bool Es(std::string_view nombre, const char* de) {
  return MinusculasNombre(nombre) == MinusculasNombre(de);
}

// Whether the check of the position chosen reads box `nombre`(i); a box
// of no position (the section's repeats of other boxes, the fourth
// footing) never, the allowable stress's own box while "Idem general"
// takes the work's.
bool LeidaEnPosicion(const Formulario& f, std::string_view nombre, int i) {
  const LecturaPosicion& p = kLecturas[PosicionElegida(f)];
  const auto en = [i](std::initializer_list<int> l) {
    return std::find(l.begin(), l.end(), i) != l.end();
  };
  const bool x = p.vigas >= 1, y = p.vigas >= 2;
  if (Es(nombre, "TxDimZap")) return en({p.zap.x, p.zap.y, p.zap.h});
  if (Es(nombre, "TxPil")) return en({p.zap.px, p.zap.py});
  if (Es(nombre, "TxDist")) return (x && i == kCajasVigaX.dist) || (y && i == kCajasVigaY.dist);
  if (Es(nombre, "TxCota"))
    return (x && en({kCajasVigaX.ancho, kCajasVigaX.canto})) ||
           (y && en({kCajasVigaY.ancho, kCajasVigaY.canto}));
  if (Es(nombre, kCargas)) {
    if (i == kCajaTension) return TensionDeCajaLeida(f);
    return i >= 0 && en({p.N, p.Mx, p.My, p.N0, p.N0y, p.sin_leer[0], p.sin_leer[1]});
  }
  return true;
}

// Each plan box on its dimension line: the footing's sides beside its
// outline, the column's beside the column, each line by the box that gives
// its length (the column's side boxes stand next to the column's height).
// The depth keeps its "h=" caption: the plan has no line for it.
void CotasPlano(Formulario& f) {
  constexpr std::uint32_t kAzulCota = 0xFF0000;  // 0x00BBGGRR
  EstiloCota estilo;
  estilo.color = kAzulCota;
  for (int p = 0; p <= 2; ++p) {
    const auto lados = LadosDeCaja(2 * p);
    if (!lados || !f.Existe("ShZap", lados->forma) || !f.Existe("Shpi", lados->forma)) continue;
    const Control& zap = f("ShZap", lados->forma);
    const Control& pil = f("Shpi", lados->forma);
    const CajasPosicion& c = kCajas[p];
    const int zl = zap.Left(), zt = zap.Top(), zr = zl + zap.Width(), zb = zt + zap.Height();
    const int pl = pil.Left(), pt = pil.Top(), pr = pl + pil.Width(), pb = pt + pil.Height();
    if (p == 2) {
      // The corner: both sides' boxes above and left of the outline.
      DibujaCota(f, kPlano, f("TxDimZap", c.x), zl, 540, zr, 540, estilo);
      DibujaCota(f, kPlano, f("TxDimZap", c.y), 1460, zt, 1460, zb, estilo);
      DibujaCota(f, kPlano, f("TxPil", c.px), pl, 880, pr, 880, estilo);
      DibujaCota(f, kPlano, f("TxPil", c.py), 1480, pt, 1480, pb, estilo);
    } else {
      const bool centro = p == 0;
      DibujaCota(f, kPlano, f("TxDimZap", c.x), zl, 5300, zr, 5300, estilo);
      const int xy = centro ? 6180 : 1480, xp = centro ? 6240 : 1455;
      DibujaCota(f, kPlano, f("TxDimZap", c.y), xy, zt, xy, zb, estilo);
      DibujaCota(f, kPlano, f("TxPil", c.px), pl, 3950, pr, 3950, estilo);
      DibujaCota(f, kPlano, f("TxPil", c.py), xp, pt, xp, pb, estilo);
    }
  }
  MuestraCotas(f);
}

// What the sketch and the size checks read of a box: a number too large
// for a double reads as none.
std::optional<double> NumeroCaja(const Formulario& f, std::string_view nombre, int i) {
  return LeeNumeroSiCabe(f.C(nombre, i).Text());
}
double Cm(const Formulario& f, std::string_view nombre, int i) {
  return LeeNumero(std::string_view(f.C(nombre, i).Text())) / 100.0;
}
Cercos LeeCercos(const Control& p) {
  return {static_cast<double>(LeeEntero(p.Prop("NumBarras"))),
          static_cast<double>(LeeEntero(p.Prop("Diametro"))),
          LeeNumero(std::string_view(p.Prop("Separacion")))};
}
Viga LeeViga(const Formulario& f, const CajasViga& c) {
  Viga v;
  v.b = Cm(f, "TxCota", c.ancho);
  v.h = Cm(f, "TxCota", c.canto);
  v.L = Cm(f, "TxDist", c.dist);
  v.traccion = LeeBarrasPicker(f.C("UCViga", c.traccion));
  v.compresion = LeeBarrasPicker(f.C("UCViga", c.compresion));
  v.cercos = LeeCercos(f.C("UCCercosViga", c.cercos));
  return v;
}

VentanaElemento::Rechazo RechazoTamanos() { return {Msg(1273) + "\r\n" + Msg(8), Msg(9)}; }

// The lower limits of the sizes: the smallest the check takes where the
// position chosen reads a box, 0 in the boxes it leaves out.
void RangosPosicion(Formulario& f) {
  const auto minimo = [&f](const char* n, int i, double m) {
    MinimoSiLeida(f, n, i, LeidaEnPosicion(f, n, i), m);
  };
  for (const CajasPosicion& c : kCajas) {
    minimo("TxDimZap", c.x, kMinLado);
    minimo("TxDimZap", c.y, kMinLado);
    minimo("TxDimZap", c.h, kMinCanto);
    minimo("TxPil", c.px, kMinPilar);
    minimo("TxPil", c.py, kMinPilar);
  }
  for (const CajasViga& v : {kCajasVigaX, kCajasVigaY}) {
    minimo("TxDist", v.dist, kMinDist);
    minimo("TxCota", v.ancho, kMinViga);
    minimo("TxCota", v.canto, kMinViga);
  }
}

constexpr int kMomentoSinLeer = 1586;
// The neighbours' moments beside an edge or corner column: the check takes
// a neighbour's axial load only, the counterweight its centring beam hangs
// on, so their Mx and My take no typing there (CajaNoLeida).
std::vector<int> MomentosVecinos(int k) {
  if (k == 1) return {1, 2};
  if (k == 2) return {4, 5, 10, 11};
  return {};
}
bool EsMomentoVecino(int k, int i) {
  const std::vector<int> v = MomentosVecinos(k);
  return std::find(v.begin(), v.end(), i) != v.end();
}

void Copia(Formulario& f, std::string_view de, int i, int a) {
  f("TxCota", a).FijaText(f.C(de, i).Text());
}

// A repeated section box: shows an input, cannot be edited.
Control& CreaCota(Formulario& f, int i, const std::string& cont, Formulario::Caja c) {
  return f.CreaEn("TextBox", "TxCota", i, cont, c).FijaLocked(true).FijaEnabled(false);
}

// A load panel: N, Mx, My of one column.
void CreaPanelCargas(Formulario& f, int k, int left, int top, const char* defecto_n) {
  f.CreaEn("PictureBox", "PtCargas", k, kPlano, {left, top, 1200, 960}).FijaBackColor(kFondo);
  const std::string cont = "PtCargas(" + std::to_string(k) + ")";
  const char* rotulos[3] = {"N=", "Mx=", "My="};
  const char* nombres[3] = {"N", "Mx", "My"};
  for (int r = 0; r < 3; ++r) {
    const int i = 3 * k + r, y = 45 + 300 * r;
    f.CreaRotulo("LbQ", i, cont, rotulos[r], 60, y + 30, 420);
    f.CreaNumero(kCargas, i, cont, {480, y, 660, 285}, r == 0 ? defecto_n : "0", -kMaxCarga,
                 kMaxCarga, nombres[r])
        .MarcaAccion();
    f.CreaRotulo("LbQSI", i, cont, "10", 0, 0, 0).FijaVisible(false);
  }
}

// The centred footing's loads as its boxes hold them (t, m·t; kN and kN·m
// times LbQSI in SI: their ratios need no unit), its sides in m; nothing in
// the other positions, where TxTq(0) is a neighbour's load.
struct CargasCentrada {
  double N = 0, Mx = 0, My = 0, a = 0, b = 0, peso = 0;
};
std::optional<CargasCentrada> LeeCargasCentrada(const Formulario& f) {
  if (PosicionElegida(f) != 0) return std::nullopt;
  const auto N = CifraDeCaja(f, kCargas, 0), Mx = CifraDeCaja(f, kCargas, 1),
             My = CifraDeCaja(f, kCargas, 2);
  const auto a = CifraDeCaja(f, "TxDimZap", 0), b = CifraDeCaja(f, "TxDimZap", 1),
             h = CifraDeCaja(f, "TxDimZap", 8);
  if (!N || !Mx || !My || !a || !b || !h) return std::nullopt;
  double k = 1;
  if (SistemaUnidades != 1 && f.Existe("LbQSI", 0))
    if (const auto x = LeeNumeroSiCabe(f.C("LbQSI", 0).Caption())) k = *x;
  CargasCentrada c{*N, *Mx, *My, *a / 100, *b / 100, 0};
  c.peso = k * kPesoHormigonZapata * c.a * c.b * (*h / 100);
  return c;
}

// The soil's pressure over the equivalent base under N and the footing's
// weight falls as N grows (its own statics, not a threshold).
bool ZapSueloAlivia(const Formulario& f) {
  const auto c = LeeCargasCentrada(f);
  return c && PresionEquivalenteBajaConLaCarga(c->N + c->peso, c->a, c->b, c->Mx, c->My);
}

// A thinner footing weighs less on the soil, which eases it only while the
// pressure rises with the load; beyond, the lighter load shrinks the
// equivalent base faster and the pressure rises.
bool ZapPesoAlivia(const Formulario& f) {
  const auto c = LeeCargasCentrada(f);
  return c && !PresionEquivalenteBajaConLaCarga(c->N + c->peso, c->a, c->b, c->Mx, c->My);
}

}  // namespace

int PosicionElegida(const Formulario& f) {
  for (int k = 0; k <= 2; ++k)
    if (f.Existe("OpPosPil", k) && f.C("OpPosPil", k).Value() != 0) return k;
  return 0;
}

FrmZap::FrmZap() : VentanaCalculo("frmZap", "ZAIS") {}

void FrmZap::DeclaraControles(Formulario& f) {
  f.FijaCaption("Zapatas Aisladas");
  f.FijaTamano(15000, 8800);
  DeclaraTiraComandos(f);

  // Materials, the list, the results.
  f.CreaEn("UCframe", "UCframe1", -1, "", {120, 540, 2940, 2100}).FijaCaption("Datos iniciales");
  DeclaraDatosCimentacion(f, "UCframe1", 300, TipoVentanaCimentacion::Zapata);
  f.CreaEn("UCframe", "UCframeRecDat", -1, "", {120, 2760, 2940, 2160})
      .FijaCaption("Recuperar datos");
  f.CreaEn("ListBox", "List1", -1, "UCframeRecDat", {90, 270, 2760, 1800})
      .FijaToolTip("Click para ver y doble Click para borrar");
  f.CreaEn("UCframe", "UCframe2", -1, "", {120, 5040, 2940, 3360}).FijaCaption("Resultados");
  f.CreaRotulo("LblRes3", 2, "UCframe2", "Coeficientes seguridad:", 90, 270, 2700);
  struct FilaResultado {
    const char* rotulo;
    int indice_rotulo;
    const char* texto;
    int top;
  };
  const FilaResultado filas[6] = {
      {"LblRes1", 0, "Terreno", 600}, {"LblRes2", 0, "Zapata", 930},
      {"LblRes1", 1, "Flector", 1620}, {"LblRes2", 1, "Cortante", 1950},
      {"LblRes1", 2, "Flector", 2640}, {"LblRes2", 2, "Cortante", 2970},
  };
  f.CreaRotulo("LblRes3", 0, "UCframe2", "Viga centradora X", 90, 1320, 2700);
  f.CreaRotulo("LblRes3", 1, "UCframe2", "Viga centradora Y", 90, 2340, 2700);
  for (int i = 0; i < 6; ++i) {
    const FilaResultado& r = filas[i];
    f.CreaRotulo(r.rotulo, r.indice_rotulo, "UCframe2", r.texto, 90, r.top + 30, 1300);
    EsResultado(
        f.CreaEn("TextBox", "TxtRes1", i, "UCframe2", {1500, r.top, 1300, 285}).FijaLocked(true));
  }

  // The footing.
  f.CreaEn("Frame", "Frm1", -1, "", {3180, 540, 11700, 7980}).FijaCaption("Zapatas Aisladas");
  f.CreaRotulo("Label1", -1, "Frm1", "Descripci\xC3\xB3n:", 120, 300, 1100);
  f.CreaEn("TextBox", "txtTitulo", -1, "Frm1", {1260, 270, 3000, 285})
      .FijaText("Zapata Aislada 01");
  f.CreaEn("CheckBox", "Check1", -1, "Frm1", {4400, 270, 1500, 285})
      .FijaCaption("Idem general")
      .FijaValue(1);
  f.CreaRotulo("LbTension", -1, "Frm1", "Tensi\xC3\xB3n admisible terreno", 5950, 300, 2800);
  f.CreaNumero(kCargas, kCajaTension, "Frm1", {8850, 270, 700, 285}, "2.5", kMinTension,
               kMaxTension,
               "Tensi\xC3\xB3n admisible terreno");
  f.CreaRotulo("lbST", 1, "Frm1", "Kg/cm2", 9600, 300, 900);
  f.CreaRotulo("lbSI", 1, "Frm1", "N/mm2", 9600, 300, 900).FijaVisible(false);
  f.CreaRotulo("LbQSI", kCajaTension, "Frm1", "0.1", 0, 0, 0).FijaVisible(false);

  // The plan of the four footings.
  f.CreaEn("LienzoFormas", kPlano, -1, "Frm1", {120, 660, 7200, 6900}).FijaBackColor(kFondo);
  DeclaraPlanoZapatas(f, kPlano);
  // The plan's heading, and the loads' unit over the column of load panels.
  f.CreaRotulo("Label9", -1, kPlano, "Situaci\xC3\xB3n en planta", 1420, 90, 1740);
  f.CreaRotulo("LbCargas", -1, kPlano, "Cargas en", 4900, 90, 850);
  f.CreaRotulo("lbST", 0, kPlano, "m\xC2\xB7t, t.", 5780, 90, 1300);
  f.CreaRotulo("lbSI", 0, kPlano, "kN, m\xC2\xB7kN", 5780, 90, 1300).FijaVisible(false);
  const char* posiciones[3] = {"centro", "borde", "esquina"};
  const Formulario::Caja opciones[3] = {
      {4200, 3600, 1300, 285}, {60, 5450, 1300, 285}, {60, 60, 1300, 285}};
  for (int k = 0; k <= 2; ++k)
    f.CreaEn("OptionButton", "OpPosPil", k, kPlano, opciones[k]).FijaCaption(posiciones[k]);

  // Each footing's boxes beside it: sides X, Y, depth, column X, Y and the
  // bars "X:", "Y:"; the fourth footing's are never shown.
  struct Lugar {
    Formulario::Caja x, y, h, px, py;
    int lb_h, arm_left, arm_top;
  };
  const Lugar lugares[4] = {
      // The centred depth on a row of its own under the bars, below the X
      // dimension: right of the X box it read as part of the X chain
      // ("150 h= 50"), and beside the Y line it would stand across it.
      {{5550, 5400, 600, 285}, {6300, 4100, 600, 285}, {5100, 6450, 600, 285},
       {5550, 3650, 500, 285}, {6300, 4500, 600, 285}, 4800, 4800, 5760},  // centred
      {{1800, 5400, 600, 285}, {840, 4100, 600, 285}, {840, 4900, 600, 285},
       {1380, 3620, 500, 285}, {840, 4500, 600, 285}, 560, 1500, 5760},  // edge
      {{2000, 570, 600, 285}, {840, 1300, 600, 285}, {840, 1700, 600, 285},
       {1380, 570, 500, 285}, {840, 900, 600, 285}, 560, 1500, 2220},  // corner
      {{4800, 2100, 600, 285}, {6100, 1000, 600, 285}, {6100, 1400, 600, 285},
       {5100, 600, 500, 285}, {6100, 600, 600, 285}, 0, 4800, 2400},  // fourth
  };
  for (int k = 0; k < 4; ++k) {
    const Lugar& l = lugares[k];
    const std::string n = " (zapata " + std::to_string(k) + ")";
    const bool nunca = k == 3;
    auto Oculta = [nunca](Control& c) -> Control& { return nunca ? c.FijaVisible(false) : c; };
    Oculta(f.CreaNumero("TxDimZap", 2 * k, kPlano, l.x, k == 1 ? "110" : "150", 0, kMaxLado,
                        "Lado X" + n));
    Oculta(f.CreaNumero("TxDimZap", 2 * k + 1, kPlano, l.y, k == 1 ? "220" : "150", 0,
                        kMaxLado, "Lado Y" + n));
    Oculta(f.CreaNumero("TxDimZap", 8 + k, kPlano, l.h, "50", 0, kMaxCanto, "Canto" + n));
    Oculta(f.CreaNumero("TxPil", 2 * k, kPlano, l.px, "30", 0, kMaxPilar, "Pilar X" + n));
    Oculta(f.CreaNumero("TxPil", 2 * k + 1, kPlano, l.py, "30", 0, kMaxPilar, "Pilar Y" + n));
    if (!nunca) f.CreaRotulo("LbH", k, kPlano, "h=", l.lb_h, l.h.top + 30, 250);
    for (int j = 0; j < 2; ++j) {
      const int i = 2 * k + j, top = l.arm_top + 330 * j;
      Oculta(f.CreaRotulo("LbArm", i, kPlano, j == 0 ? "X:" : "Y:", l.arm_left, top + 30, 280));
      Control& p = f.CreaEn("UCZapatas", "UCArmZap", i, kPlano, {l.arm_left + 300, top, 1200, 270});
      p.FijaProp("NumBarras", "8");
      p.FijaProp("Diametro", "12");
      Oculta(p);
    }
  }
  CreaPanelCargas(f, 0, 5950, 2450, "40");
  CreaPanelCargas(f, 1, 2800, 3450, "40");
  CreaPanelCargas(f, 2, 2800, 1150, "25");
  CreaPanelCargas(f, 3, 5950, 1200, "40");
  f.CreaNumero("TxDist", 0, kPlano, {3180, 6230, 600, 285}, "600", 0, kMaxDist,
               "Distancia entre pilares X");
  f.CreaRotulo("LbDist", 0, kPlano, "cm.", 3820, 6260, 400);
  f.CreaNumero("TxDist", 1, kPlano, {330, 2700, 560, 285}, "500", 0, kMaxDist,
               "Distancia entre pilares Y");
  f.CreaRotulo("LbDist", 1, kPlano, "cm.", 330, 3000, 400);

  // The footing's section: centred, then edge and corner with the beam.
  f.CreaEn("LienzoFormas", "PtSeccZap", 0, "Frm1", {7440, 660, 4140, 2700}).FijaBackColor(kFondo);
  {
    const std::string s = "PtSeccZap(0)";
    f.CreaRotulo("Label11", -1, s, "Secci\xC3\xB3n zapata", 120, 60, 2500);
    CreaForma(f, "ShSecc0", 0, s, 600, 1000, 2400, 600, kNegro, kGrisHormigon);
    CreaForma(f, "ShSecc0", 1, s, 1650, 400, 300, 600, kPilar, kPilar);
    CreaCota(f, 8, s, {2050, 500, 500, 285});
    CreaCota(f, 9, s, {1500, 1750, 600, 285});
    CreaCota(f, 10, s, {3150, 1150, 500, 285});
  }
  f.CreaEn("LienzoFormas", "PtSeccZap", 1, "Frm1", {7440, 660, 4140, 3800}).FijaBackColor(kFondo);
  {
    const std::string s = "PtSeccZap(1)";
    f.CreaRotulo("Label10", -1, s, "Secci\xC3\xB3n zapata", 120, 60, 2500);
    CreaForma(f, "ShSecc1", 0, s, 300, 1400, 1500, 500, kNegro, kGrisHormigon);
    CreaForma(f, "ShSecc1", 1, s, 3100, 1400, 1000, 500, kNegro, kGrisHormigon);
    CreaForma(f, "ShSecc1", 2, s, 600, 1400, 2900, 300, kNegro, 0x808080);
    CreaForma(f, "ShSecc1", 3, s, 300, 800, 300, 600, kPilar, kPilar);
    CreaForma(f, "ShSecc1", 4, s, 3500, 800, 300, 600, kPilar, kPilar);
    CreaCota(f, 0, s, {200, 450, 500, 285});
    CreaCota(f, 2, s, {1800, 450, 600, 285});
    CreaCota(f, 5, s, {700, 2000, 600, 285});
    CreaCota(f, 13, s, {1900, 1750, 500, 285});
    f.CreaRotulo("Label7", -1, s, "Datos de las riostras", 120, 2400, 3000);
    CreaForma(f, "ShSecc1", 5, s, 300, 2750, 450, 600, kNegro, 0x808080);
    f.CreaNumero("TxCota", 3, s, {250, 3420, 500, 285}, "40", 0, kMaxViga, "Ancho viga X");
    f.CreaNumero("TxCota", 4, s, {820, 2900, 500, 285}, "40", 0, kMaxViga, "Canto viga X");
    f.CreaEn("UCNumDiam", "UCViga", 1, s, {1500, 2720, 1150, 270});
    f.CreaEn("UCNumDiamSep", "UCCercosViga", 0, s, {1500, 3040, 1950, 270});
    f.CreaEn("UCNumDiam", "UCViga", 0, s, {1500, 3360, 1150, 270});
    for (int i : {1, 6, 7}) CreaCota(f, i, s, {0, 0, 100, 285}).FijaVisible(false);
  }
  f.CreaEn("LienzoFormas", "PtVigCent", -1, "Frm1", {7440, 4560, 4140, 1300}).FijaBackColor(kFondo);
  {
    const std::string s = "PtVigCent";
    CreaForma(f, "ShSecc2", 0, s, 300, 150, 450, 600, kNegro, 0x808080);
    f.CreaNumero("TxCota", 12, s, {250, 820, 500, 285}, "40", 0, kMaxViga, "Ancho viga Y");
    f.CreaNumero("TxCota", 11, s, {820, 300, 500, 285}, "40", 0, kMaxViga, "Canto viga Y");
    f.CreaEn("UCNumDiam", "UCViga", 3, s, {1500, 120, 1150, 270});
    f.CreaEn("UCNumDiamSep", "UCCercosViga", 1, s, {1500, 440, 1950, 270});
    f.CreaRotulo("Lbcer", -1, s, "cercos", 3500, 470, 600);
    f.CreaEn("UCNumDiam", "UCViga", 2, s, {1500, 760, 1150, 270});
  }
  for (int i = 0; i <= 3; ++i) {
    Control& v = f("UCViga", i);
    v.FijaProp("NumBarras", i % 2 == 0 ? "3" : "2");
    v.FijaProp("Diametro", i % 2 == 0 ? "16" : "12");
  }
  for (int i = 0; i <= 1; ++i) {
    Control& c = f("UCCercosViga", i);
    c.FijaProp("NumBarras", "2");
    c.FijaProp("Diametro", "8");
    c.FijaProp("Separacion", "20");
  }
  f.CreaEn("CheckBox", "chkRiostra", -1, "Frm1", {7440, 5960, 3000, 285})
      .FijaCaption("Riostra no centradora");
  f.CreaRotulo("Label15", -1, "Frm1",
               "Nota:   Mx es el que origina el armado Y.    My es el que origina el armado X.  "
               "  Dimensiones en cm.",
               120, 7620, 11400);

  f.CreaEn("RichTextBox", "RichTextBox1", -1, "", {3180, 540, 11700, 7980}).FijaVisible(false);

  f.On("OpPosPil", Evento::Click, [this, &f](Control& c) {
    // Another position's coefficients are not this one's.
    if (!Cargando)
      for (int i = 0; i <= 5; ++i) f("TxtRes1", i).FijaText("");
    OpPosPil_Click(f, c.Index());
  });
  f.On("TxDimZap", Evento::Change, [this, &f](Control& c) { TxDimZap_Change(f, c.Index()); });
  f.On("TxPil", Evento::Change, [this, &f](Control& c) { TxPil_Change(f, c.Index()); });
  f.On("TxDist", Evento::Change, [this, &f](Control& c) { TxDist_Change(f, c.Index()); });
  f.On("Check1", Evento::Click, [&f] { Check1_Click(f, kCajaTension); });
}

void FrmZap::FijaDefectos(Formulario& f) {
  f["CmbRecub"].FijaListIndex(kRecubrimientoInicial);
  // The declared sides, depths and column sides reach the pickers, the
  // section's repeated boxes and the sketch as typed ones would.
  for (int i = 0; i <= 11; ++i) TxDimZap_Change(f, i);
  for (int i = 0; i <= 7; ++i) TxPil_Change(f, i);
  TxDist_Change(f, 0);
  FijaTensionInicial(f, kCajaTension, false);
  Check1_Click(f, kCajaTension);
}

void FrmZap::TrasCargar(Formulario& f) { f("OpPosPil", 0).FijaValue(1); }

void FrmZap::TrasElegir(Formulario& f) {
  Check1_Click(f, kCajaTension);
  // A stored element with no position chosen is the centred one.
  if (PosicionElegida(f) == 0 && f("OpPosPil", 0).Value() == 0) {
    f("OpPosPil", 0).FijaValue(1);
    return;
  }
  OpPosPil_Click(f, PosicionElegida(f));
}

void FrmZap::OpPosPil_Click(Formulario& f, int k) {
  if (k < 0 || k > 2) return;
  const bool centro = k == 0, borde = k == 1, esquina = k == 2;
  f("PtCargas", 0).FijaVisible(centro || borde);
  f("PtCargas", 1).FijaVisible(borde || esquina);
  f("PtCargas", 2).FijaVisible(esquina);
  f("PtCargas", 3).FijaVisible(esquina);
  // The loads' unit on two lines over the right-hand load panel shown.
  const Control& panel = f("PtCargas", esquina ? 3 : 0);
  f["LbCargas"].FijaGeometria(panel.Left(), panel.Top() - 480, panel.Width(), 240);
  for (const char* n : {"lbST", "lbSI"})
    f(n, 0).FijaGeometria(panel.Left(), panel.Top() - 240, panel.Width(), 240);
  for (int p = 0; p <= 2; ++p) {
    const bool v = p == k;
    const CajasPosicion& c = kCajas[p];
    for (int i : {c.x, c.y, c.h}) f("TxDimZap", i).FijaVisible(v);
    for (int i : {c.px, c.py}) f("TxPil", i).FijaVisible(v);
    for (int i : {2 * p, 2 * p + 1}) {
      f("UCArmZap", i).FijaVisible(v);
      f("LbArm", i).FijaVisible(v);
    }
    f("LbH", p).FijaVisible(v);
  }
  f("PtSeccZap", 0).FijaVisible(centro);
  f("PtSeccZap", 1).FijaVisible(!centro);
  f["PtVigCent"].FijaVisible(esquina);
  for (Control* c : {&f("UCViga", 2), &f("UCViga", 3), &f("UCCercosViga", 1), &f["Lbcer"]})
    c->FijaVisible(esquina);
  for (int i = 0; i <= 9; ++i) f("LnCota", i).FijaVisible(i <= 4 ? !centro : esquina);
  f("TxDist", 0).FijaVisible(!centro);
  f("LbDist", 0).FijaVisible(!centro);
  f("TxDist", 1).FijaVisible(esquina);
  f("LbDist", 1).FijaVisible(esquina);
  f["chkRiostra"].FijaVisible(borde);
  for (int i = 0; i < 12; ++i) f(kCargas, i).FijaEnabled(!EsMomentoVecino(k, i));
  RangosPosicion(f);
  MuestraResultados(f, k);
  SituaCotasPlano(f, k);
  CotasPlano(f);
  if (!centro) {
    const CajasPosicion& c = kCajas[k];
    Copia(f, "TxPil", c.px, 0);
    Copia(f, "TxDimZap", c.x, 5);
    Copia(f, "TxDimZap", c.h, 13);
  }
}

void FrmZap::MuestraResultados(Formulario& f, int k) {
  // Soil and footing always; the beam along X at an edge or a corner, the
  // beam along Y at a corner. LblRes3(2) is the frame's header.
  for (int i = 0; i <= 5; ++i) f("TxtRes1", i).FijaVisible(i <= 1 || (i <= 3 ? k >= 1 : k == 2));
  for (int j : {1, 2}) {
    const bool v = k >= j;
    f("LblRes1", j).FijaVisible(v);
    f("LblRes2", j).FijaVisible(v);
    f("LblRes3", j - 1).FijaVisible(v);
  }
}

void FrmZap::TxDimZap_Change(Formulario& f, int i) {
  if (!f.Existe("TxDimZap", i)) return;
  if (i < 8 && f.Existe("UCArmZap", i)) {
    // A width beyond any footing (refused at Calculate by its box's range)
    // leaves the picker as it is: its spacing could not be counted.
    const double w = NumeroCaja(f, "TxDimZap", i).value_or(0);
    if (std::fabs(w) <= kMaxCm)
      ActuaPicker<UCZapatas>(f("UCArmZap", i), [w](UCZapatas& p) { p.FijaAnchoZap(w); });
  }
  const int repetida = i == 0 ? 9 : (i == 2 || i == 4) ? 5 : i == 8 ? 10 : (i == 9 || i == 10) ? 13 : -1;
  if (repetida >= 0 && f.Existe("TxCota", repetida)) Copia(f, "TxDimZap", i, repetida);
  const auto lados = LadosDeCaja(i);
  if (!lados || !f.Existe("ShZap", lados->forma) || !f.Existe("TxDimZap", lados->caja_y)) return;
  const auto c = ContornoZapata(ContornosDiseno()[lados->forma], lados->pesos,
                                NumeroCaja(f, "TxDimZap", lados->caja_x).value_or(0),
                                NumeroCaja(f, "TxDimZap", lados->caja_y).value_or(0));
  if (c) {
    f("ShZap", lados->forma).FijaGeometria(c->left, c->top, c->width, c->height);
    CotasPlano(f);
  }
}

void FrmZap::TxPil_Change(Formulario& f, int i) {
  const int repetida = i == 0 ? 8 : (i == 2 || i == 4) ? 0 : -1;
  if (repetida >= 0 && f.Existe("TxCota", repetida)) Copia(f, "TxPil", i, repetida);
}

void FrmZap::TxDist_Change(Formulario& f, int i) {
  if (i == 0 && f.Existe("TxCota", 2)) Copia(f, "TxDist", 0, 2);
}

bool FrmZap::CajaNoLeida(const Control& c) const {
  return !LeidaEnPosicion(*this, c.Name(), c.Index());
}

std::optional<FrmZap::Rechazo> FrmZap::ValidaAntesDelRango(Formulario& f) {
  RangosPosicion(f);
  bool mal = false;
  const auto Bajo = [&f, &mal](std::string_view n, int i, double minimo) {
    const auto v = NumeroCaja(f, n, i);
    if (v && *v < minimo) mal = true;
  };
  const LecturaPosicion& p = kLecturas[PosicionElegida(f)];
  for (int j = 0; j < p.vigas; ++j) {
    const CajasViga& v = j == 0 ? kCajasVigaX : kCajasVigaY;
    Bajo("TxCota", v.ancho, kMinViga);
    Bajo("TxCota", v.canto, kMinViga);
  }
  const CajasPosicion& c = p.zap;
  Bajo("TxDimZap", c.x, kMinLado);
  Bajo("TxDimZap", c.y, kMinLado);
  Bajo("TxDimZap", c.h, kMinCanto);
  Bajo("TxPil", c.px, kMinPilar);
  Bajo("TxPil", c.py, kMinPilar);
  if (mal) return RechazoTamanos();
  return std::nullopt;
}

FrmZap::Lectura FrmZap::LeeEntrada(Formulario& f) {
  const int k = PosicionElegida(f);
  const LecturaPosicion& p = kLecturas[k];
  // Loads the check takes downward only: the column's N (and the edge or
  // corner footing's neighbours, which hold the beams down).
  for (int i : {p.N, p.N0, p.N0y})
    if (i >= 0)
      if (auto r = RechazoCargaNegativa(f, {i})) return *r;
  // A moment shown beside the column that the position's check does not
  // read would be lost without a word: refused unless empty or zero.
  for (int i : p.sin_leer) {
    if (i < 0) continue;
    const Control& c = f.C("TxtQ", i);
    const std::string& t = c.Text();
    if (t.find_first_not_of(' ') == std::string::npos || LeeNumeroSiCabe(t) == 0.0) continue;
    const auto& r = c.RangoAdmitido();
    return Rechazo{Msg(kMomentoSinLeer) + (r ? r->rotulo : c.NombreCompleto()) + "\r" + Msg(8),
                   Msg(9)};
  }
  const auto leido = LeeMaterialesCimentacion(f, TipoVentanaCimentacion::Zapata);
  if (const auto* r = std::get_if<RechazoCimentacion>(&leido)) return Rechazo{Msg(r->msg), Msg(9)};
  const MaterialesCimentacion& m = std::get<MaterialesCimentacion>(leido);

  DatosVentanaZapata d;
  d.titulo = f["txtTitulo"].Text();
  EntradaZapata& e = d.zapata;
  e.posicion = static_cast<Posicion>(k);
  const CajasPosicion& c = p.zap;
  e.a = Cm(f, "TxDimZap", c.x);
  e.b = Cm(f, "TxDimZap", c.y);
  e.h = Cm(f, "TxDimZap", c.h);
  e.a0 = Cm(f, "TxPil", c.px);
  e.b0 = Cm(f, "TxPil", c.py);
  e.armX = LeeBarrasPicker(f("UCArmZap", 2 * k));
  e.armY = LeeBarrasPicker(f("UCArmZap", 2 * k + 1));
  const auto carga = [&f](int i) {
    return i >= 0 ? LeeCarga(f, static_cast<std::int16_t>(i)) : 0.0;
  };
  e.N = carga(p.N);
  e.Mx = carga(p.Mx);
  e.My = carga(p.My);
  e.N0 = carga(p.N0);
  e.N0y = carga(p.N0y);
  e.riostra = k == 1 && f["chkRiostra"].Value() != 0;
  if (p.vigas >= 1) e.vigaX = LeeViga(f, kCajasVigaX);
  if (p.vigas >= 2) e.vigaY = LeeViga(f, kCajasVigaY);
  FijaDatosObra(e, m, EHE, SistemaUnidades);
  e.coef_may = m.coef_may;
  e.cuota_permanente = m.cargas.perm / (m.cargas.perm + m.cargas.var);
  e.SigAdm = TensionAdmisibleTerreno(f, kCajaTension);
  return d;
}

FrmZap::Calculado FrmZap::CalculaElemento(const DatosVentanaZapata& d) {
  ResultadoZapata r = CalcZapata(d.zapata);
  if (r.calculado) return r;
  if (r.rechazo.msg == kRechazoDimensiones) return RechazoTamanos();
  return Rechazo{TextoAvisoZapata(r.rechazo), Msg(9)};
}

void FrmZap::Informa(const DatosVentanaZapata&, const ResultadoZapata& r) {
  if (r.aplastamiento_viga) UI().MsgBox(Msg(538), Botones::Ok, Icono::Ninguno, "");
}

void FrmZap::EscribeResultado(Formulario& f, const DatosVentanaZapata& d,
                              const ResultadoZapata& r) {
  const auto t = TextosResultadoZapata(r);
  for (int i = 0; i <= 5; ++i) f("TxtRes1", i).FijaText(t[i]);
  MuestraResultados(f, static_cast<int>(d.zapata.posicion));
}

std::vector<std::string> FrmZap::Avisos(const ResultadoZapata& r) {
  return TextosAvisosZapata(r);
}

bool FrmZap::EscribeListado(Formulario&, const std::string& ruta, const DatosVentanaZapata& d,
                            const ResultadoZapata& r) {
  return listado::GrabaLineas(ruta, ListadoZapatas(d.zapata, r, d.titulo));
}

void FrmZap::DeclaraAutocomprobacion(Autocomprobacion& a) const {
  // The edge and corner footings' tie beams: bending and shear along x
  // (TxtRes1(2), (3)) and, at a corner, along y ((4), (5)).
  a.Coeficientes({"TxtRes1(0)", "TxtRes1(1)", "TxtRes1(2)", "TxtRes1(3)", "TxtRes1(4)",
                  "TxtRes1(5)"});
  SinRedondearDeUltimoCalculo<FrmZap>(
      a, {"TxtRes1(0)", "TxtRes1(1)", "TxtRes1(2)", "TxtRes1(3)", "TxtRes1(4)", "TxtRes1(5)"},
      [](const auto&, const auto& r) {
        return CifrasSinRedondear{r.coef_terreno, r.CoefZapata, r.kf, r.kv, r.kfy, r.kvy};
      });
  // With a column moment more N brings the resultant towards the centre:
  // the equivalent base widens and the design block's moment over the bars'
  // stretch may fall, each by its own statics.
  a.Accion("TxTq(0)", Autocomprobacion::Efecto::Ambos,
           "more axial force centres the resultant of a column's moment",
           {"TxtRes1(0)", "TxtRes1(1)"})
      .CuandoPara("TxtRes1(0)", "1/u + 1/v > 3 on the equivalent base (one moment: e > a/4)",
                  ZapSueloAlivia)
      .CuandoPara(
          "TxtRes1(1)",
          "the design block's moment over a side's tie and bending stretch falling with N",
          CuandoDeUltimoCalculo<FrmZap>([](const DatosVentanaZapata& d, const ResultadoZapata&) {
            return BarrasCentradaBajanConLaCarga(d.zapata);
          }));
  // The edge and corner columns' loads: the soil, the footing and the beams
  // all take more of them, save an edge beam's push. Where the column's
  // moment outweighs its load's offset at its factor (g Mx > N (a - a0)/2)
  // the beam pushes, with N in favour at 1.0: more of it takes the push
  // off, easing the beam's bending (and the footing's bars inside that the
  // push bends) and its shear while the push governs them, which the sign
  // of the beam's figures shows. Inside the footing a centring beam's
  // push is held whenever it arises, pull governing or not: there the push
  // must also hold the least coefficient.
  const auto empuje_gobierna = [](bool (*gobierna)(const ResultadoZapata&)) {
    return CuandoDeUltimoCalculo<FrmZap>(
        [gobierna](const DatosVentanaZapata& d, const ResultadoZapata& r) {
          return d.zapata.posicion == Posicion::Borde && gobierna(r);
        });
  };
  // A tie beam that cannot hand on the whole push leaves the footing
  // righted by N: its block widens faster than its load grows. The soil
  // eases while the service push is handed on in part (its resultant off
  // the centre), the footing's bars across the beam while the design
  // push's block bears the highest pressure, no further than the same
  // block by the code's figures.
  constexpr const char* kFiguraBajoEmpuje = "footing across the beam on the push's block";
  a.Figura(kFiguraBajoEmpuje,
           FiguraDeUltimoCalculo<FrmZap>([](const DatosVentanaZapata& d, const ResultadoZapata&) {
             return FiguraZapataBajoEmpuje(d.zapata);
           }));
  a.Accion("TxTq(3)", Autocomprobacion::Efecto::Ambos,
           "more load on an edge column takes its beam's push off",
           {"TxtRes1(0)", "TxtRes1(1)", "TxtRes1(2)", "TxtRes1(3)"})
      .CuandoPara("TxtRes1(0)", "a tie beam hands on the service push in part",
                  empuje_gobierna([](const ResultadoZapata& r) {
                    return r.TiroRiostra < 0 && r.e_riostra > 0;
                  }))
      .CuandoPara("TxtRes1(1)", "the tie beam's push, N at 1.0, bears the highest design pressure",
                  empuje_gobierna([](const ResultadoZapata& r) { return r.presion_empuje; }),
                  kFiguraBajoEmpuje)
      .CuandoPara("TxtRes1(2)", "the beam's push governs its bending or the footing's bars inside",
                  empuje_gobierna(EmpujeGobiernaFlexionViga))
      .CuandoPara("TxtRes1(3)", "the beam's push governs its shear",
                  empuje_gobierna([](const ResultadoZapata& r) { return r.CortanteViga < 0; }));
  a.Accion("TxTq(6)");
  for (const char* caja : {"TxTq(5)", "TxTq(7)", "TxTq(8)", "TxTq(9)", "TxTq(10)", "TxTq(11)"})
    a.Accion(caja).Tipico(5);
  // The edge column's moment, of either sign: one that adds to the beam's
  // pull (Mx < 0) loads the soil, the footing and the beam the more. One
  // against it (Mx > 0) counts unfactored there and takes the pull off the
  // soil and the footing, and off the beam while its pull governs; it
  // pushes the beam the other way at its load factor, so a beam whose push
  // governs may only lose; which sense governs shows in the sign of the
  // beam's figures.
  const auto contra_tiro = [](double ResultadoZapata::*gobierna) {
    return CuandoDeUltimoCalculo<FrmZap>(
        [gobierna](const DatosVentanaZapata& d, const ResultadoZapata& r) {
          return d.zapata.posicion == Posicion::Borde && d.zapata.Mx > 0 &&
                 (!gobierna || r.*gobierna > 0);
        });
  };
  a.Accion("TxTq(4)", Autocomprobacion::Efecto::Ambos,
           "an edge column's moment against the beam's pull takes the pull off",
           {"TxtRes1(0)", "TxtRes1(1)", "TxtRes1(2)", "TxtRes1(3)"})
      .Tipico(5)
      .CuandoPara("TxtRes1(0)", "Mx > 0: less pull on the soil", contra_tiro(nullptr))
      .CuandoPara("TxtRes1(1)", "Mx > 0: less pull on the footing", contra_tiro(nullptr))
      .CuandoPara("TxtRes1(2)", "Mx > 0 while the beam's pull governs its bending",
                  contra_tiro(&ResultadoZapata::MomentoViga))
      .CuandoPara("TxtRes1(3)", "Mx > 0 while the beam's pull governs its shear",
                  contra_tiro(&ResultadoZapata::CortanteViga));
  a.Resistencia("TxDimZap(8)", 1, "a thinner footing weighs less on the soil", {"TxtRes1(0)"})
      .Cuando("the pressure rises with the load (1/u + 1/v <= 3)", ZapPesoAlivia);
  // The bar sets swap whole: count, diameter and spacing (a picker named
  // bare swaps only its first line, the count).
  a.Espejo("TxDimZap(0)", "TxDimZap(1)").Y("TxPil(0)", "TxPil(1)").Y("TxTq(1)", "TxTq(2)")
      .Y("UCArmZap(0).NumBarras", "UCArmZap(1).NumBarras")
      .Y("UCArmZap(0).Diametro", "UCArmZap(1).Diametro")
      .Y("UCArmZap(0).Separacion", "UCArmZap(1).Separacion");
  // N, Mx, My of each column's panel: the edge and corner positions show
  // the second to fourth.
  for (int i = 0; i < 12; ++i) a.UnidadSI("TxTq(" + std::to_string(i) + ")", 10);
  a.UnidadSI("TxTq(12)", 0.1);
  a.EdicionDistinta({"TxtRes1(1)"}, Autocomprobacion::kTirantesEHE);
  // The tie beams: their bending capacity on EHE-98's 0.85 fcd block, their
  // shear by each edition's concrete share.
  a.EdicionDistinta({"TxtRes1(2)", "TxtRes1(4)"}, Autocomprobacion::kFcdEHE)
      .NoMayorEn98({"TxtRes1(2)", "TxtRes1(4)"});
  a.EdicionDistinta({"TxtRes1(3)", "TxtRes1(5)"}, Autocomprobacion::kCortanteEHE);
  // The tie beam takes from the footing no more pull than its bars carry,
  // nor hands on more push, and their capacity rests on the concrete's
  // block (0.85 fcd in EHE-98): a push handed on in part may overturn the
  // footing under one edition only.
  a.EdicionDistinta({"TxtRes1(0)"},
                    "EHE-98 art. 39.5 (0.85 fcd) in the tie beam's capacity, which limits the pull "
                    "it relieves the soil by")
      .NoMayorEn98({"TxtRes1(0)"})
      .DecideRechazo()
      .Cuando("an edge footing with its tie beam", [](const Formulario& f) {
        const Control& c = f.C("chkRiostra");
        return c.Visible() && c.Value() != 0;
      });
  a.Cota("reactions balancing the loads",
         CotaDeUltimoCalculo<FrmZap>([](const DatosVentanaZapata& d, const ResultadoZapata& r) {
           return EquilibrioZapata(d.zapata, r);
         }));
  a.Cota("a centred footing's ties not below the plane pressure's statics",
         CotaDeUltimoCalculo<FrmZap>([](const DatosVentanaZapata& d, const ResultadoZapata& r) {
           return TirantesZapata(d.zapata, r);
         }));
  // EHE art. 58.2.1.1: rigid while the longer overhang v <= 2h; each
  // position's depth stepped down crosses it towards the flexible side. The
  // thinner footing weighs less on the soil, which eases it while the
  // pressure rises with the load: the centred footing within 1/u + 1/v <= 3,
  // the edge one while its tie beam leaves e' <= a/4 (a'b = (a W - 2 ecc
  // (R - N - T)) b, so W^2 / (a'b) falls with W only beyond), the corner's
  // uniform pressure always.
  const auto peso_alivia = CuandoDeUltimoCalculo<FrmZap>(
      [](const DatosVentanaZapata& d, const ResultadoZapata& r) {
        switch (d.zapata.posicion) {
          case Posicion::Centro:
            return !PresionEquivalenteBajaConLaCarga(r.CargaTotalZapata, d.zapata.a, d.zapata.b,
                                                     d.zapata.Mx, d.zapata.My);
          case Posicion::Borde:
            return !d.zapata.riostra || r.e_riostra <= d.zapata.a / 4;
          case Posicion::Esquina:
            break;
        }
        return true;
      });
  // An edge tie beam's top bars inside a footing no deeper than the beam
  // keep the beam's own depth, while a thinner footing hangs less weight
  // on them beyond the soil's block.
  const auto peso_en_riostra = CuandoDeUltimoCalculo<FrmZap>(
      [](const DatosVentanaZapata& d, const ResultadoZapata&) {
        return d.zapata.posicion == Posicion::Borde && d.zapata.riostra &&
               d.zapata.h <= d.zapata.vigaX.h + 1e-9;
      });
  constexpr const char* kPesoEnRiostra =
      "a footing no deeper than its tie beam: the beam's section, less weight beyond the block";
  for (const char* caja : {"TxDimZap(8)", "TxDimZap(9)", "TxDimZap(10)"})
    a.Interruptor("rigid or flexible footing (v <= 2h)", caja, 100, 30, 14,
                  {"TxtRes1(0)", "TxtRes1(2)"}, "a thinner footing weighs less on the soil")
        .Cuando("the pressure rises with the load", peso_alivia)
        .CuandoPara("TxtRes1(2)", kPesoEnRiostra, peso_en_riostra);
  // The centred footing's resultant crosses the kern (a/6: the plane law
  // turns a triangle) and a/4 as its moment grows at a fixed N.
  for (const char* caja : {"TxDimZap(9)", "TxDimZap(10)"})
    a.Resistencia(caja, 1, "a thinner footing weighs less on the soil",
                  {"TxtRes1(0)", "TxtRes1(2)"})
        .Cuando("the pressure rises with the load", peso_alivia)
        .CuandoPara("TxtRes1(2)", kPesoEnRiostra, peso_en_riostra);
  // The beams' bars: at the edge a tie beam that takes less of the pull
  // R - N leaves it off the footing's own load and off its own shear, so
  // the footing's bars and the beam's stirrups may ease while the soil
  // takes the moment; at a corner each beam's own.
  a.Resistencia("UCViga(0).NumBarras", 0,
                "a tie beam that takes less pull hands the footing less load and shears less",
                {"TxtRes1(1)", "TxtRes1(3)"})
      .Cuando("an edge footing's tie beam, whose bars cap the pull it takes",
              CuandoDeUltimoCalculo<FrmZap>([](const DatosVentanaZapata& d, const ResultadoZapata&) {
                return d.zapata.posicion == Posicion::Borde && d.zapata.riostra;
              }));
  a.Resistencia("UCViga(2).NumBarras");
  a.Interruptor("resultant across a/6 and a/4", "TxTq(1)", 0, 24, 24);
  a.Interruptor("resultant across b/6 and b/4", "TxTq(2)", 0, 24, 24);
  a.Cota("each beam's pull within what its bars take",
         CotaDeUltimoCalculo<FrmZap>([](const DatosVentanaZapata& d, const ResultadoZapata& r) {
           return RiostrasZapata(d.zapata, r);
         }));
}

}  // namespace zv::zapata
