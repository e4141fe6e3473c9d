#include "columns/cargas_pilar_formulario.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstddef>
#include <string>

#include "core/autocomprobacion.h"
#include "core/combos_material.h"
#include "core/datos_generales.h"
#include "core/globales.h"
#include "core/interaccion.h"
#include "core/madera.h"
#include "core/mensajes.h"
#include "core/numeros.h"
#include "core/unidades.h"

namespace zv {

namespace {

double CargasFormNumero(Formulario& f, const char* nombre, int i = -1) {
  const Control* c = f.Busca(nombre, i);
  return c ? LeeNumero(std::string_view(c->Text())) : 0.0;
}

bool CargasFormMarcada(Formulario& f, const char* nombre) {
  const Control* c = f.Busca(nombre);
  return c && c->Value() == 1;
}

int CargasFormIndice(Formulario& f, const char* nombre) {
  const Control* c = f.Busca(nombre);
  return c ? c->ListIndex() : 0;
}

double CargasFormInercia(Formulario& f, const char* nombre, int i, const char* prop) {
  const Control* c = f.Busca(nombre, i);
  return c ? LeeNumero(std::string_view(c->Prop(prop))) : 0.0;
}

// Both windows show the factor with two decimals, and their checks read
// the factor shown: the user sees the value the column is checked with.
std::string CargasFormTextoBeta(const std::optional<float>& beta) {
  return beta ? FormatoDec2(*beta) : std::string();
}

enum class CargasFormMaterial { Madera, Acero, Hormigon };

// The strength classes of the timber list (C14 .. GL36h).
constexpr int kCargasFormClasesMadera = 24;

// Weight per metre of the window's column (t/m): reinforced concrete at
// 2.5 t/m3 (DB SE-AE annex C), a steel profile at its catalogue mass (its
// area at 7.85 t/m3), timber at the class's mean density. 0 where the
// section or class is not (yet) valid: Calculate refuses it.
double CargasFormPesoPilar(Formulario& f, CargasFormMaterial m) {
  constexpr double kPesoHormigonArmado = 2.5, kPesoAcero = 7.85, kPi = 3.14159265358979;
  double peso = 0;
  if (m == CargasFormMaterial::Acero) {
    // The catalogue's largest sections weigh well below 10 t/m.
    constexpr double kAreaMaxima = 1e5;  // cm2
    if (const Control* perfil = f.Busca("UCPerfil1")) {
      const double A = LeeNumero(std::string_view(perfil->Prop("Area")));
      if (A <= kAreaMaxima) peso = A * 1e-4 * kPesoAcero;
    }
  } else if (const Control* forma = f.Busca("CmbForma")) {
    // A size beyond what its box admits is no section yet (the take-down
    // would overflow): Calculate names it.
    const auto lado = [&f](int i) {
      const Control* c = f.Busca("txtTramo", i);
      const double v = c ? LeeNumeroSiCabe(c->Text()).value_or(0.0) : 0.0;
      const bool admitido = c && (!c->RangoAdmitido() || (v >= c->RangoAdmitido()->minimo &&
                                                          v <= c->RangoAdmitido()->maximo));
      return admitido && std::isfinite(v) && v > 0.0 ? v / 100.0 : 0.0;
    };
    const double area = forma->ListIndex() == 1 ? kPi * lado(0) * lado(0) / 4.0 : lado(3) * lado(4);
    double densidad = kPesoHormigonArmado;
    if (m == CargasFormMaterial::Madera) {
      const Control* clase = f.Busca("CmbResis");
      const int i = clase ? ResuelveClaseMadera(clase->ListIndex(), TiClResis) : -1;
      densidad = i >= 1 && i <= kCargasFormClasesMadera ? ClaseResistMadera(i).densidad / 1000.0 : 0.0;
    }
    peso = area * densidad;
  }
  return std::isfinite(peso) && peso > 0.0 ? peso : 0.0;
}

// The facade typed in TxtQ(0) (t/m): the box shows kg/m, times LbQSI(0)'s
// factor in an SI work. Only an edge or corner column has a facade (the
// box shows for them); anything else reads 0.
double CargasFormCerramiento(Formulario& f) {
  const Control* q = f.Busca("TxtQ", 0);
  const Control* sitio = f.Busca("OpPosPil", 0);
  if (!q || (sitio && sitio->Value() != 0)) return 0.0;
  double v = LeeNumeroSiCabe(q->Text()).value_or(0.0);
  if (SistemaUnidades != 1) {
    const Control* factor = f.Busca("LbQSI", 0);
    const double k = factor ? LeeNumero(std::string_view(factor->Caption())) : 0.0;
    v = k > 0.0 ? v / k : 0.0;
  }
  v /= 1000.0;
  // Beyond what its box admits the take-down would overflow: no facade yet
  // (Calculate names the box).
  return std::isfinite(v) && v > 0.0 && v <= 1e3 ? v : 0.0;
}

// Nd into TxtQ(3) and the moments into TxtQ(1), TxtQ(2), each when asked.
void CargasFormMuestra(Formulario& f, const CargasPilar& cargas, bool axil, bool momentos) {
  const double factor =
      SistemaUnidades == 1 ? 1.0 : LeeNumero(std::string_view(f("LbQSI", 3).Caption()));
  // Single values, rounded as the 7 digits the user would see.
  const auto texto = [&](float v) { return FormatoDec2(static_cast<float>(factor * v)); };
  if (axil) f("TxtQ", 3).FijaText(texto(cargas.Nd));
  if (momentos) {
    f("TxtQ", 1).FijaText(texto(cargas.Md1));
    f("TxtQ", 2).FijaText(texto(cargas.Md2));
  }
}

TomaCargas CargasFormBarra(Formulario& f, CargasPilar& cargas, CargasFormMaterial m,
                           const FilasCargas& filas) {
  std::optional<EntradaCargasPilar> e = LeeEntradaCargasPilar(f);
  if (!e) return TomaCargas::SinResultado;
  e->peso_pilar = CargasFormPesoPilar(f, m);
  const std::optional<CargasPilar> c =
      m == CargasFormMaterial::Madera ? CalCargasMadera(*e, Datos) : CalCargasAcero(*e, Datos);
  if (!c) return TomaCargas::SinResultado;
  cargas = *c;
  // A mechanism is told, X first; the take-down goes on with 9999.
  if (c->pandeo.mecanismo_x) UI().MsgBox(Msg(133), Botones::Ok, Icono::Critico, Msg(134));
  if (c->pandeo.mecanismo_y) UI().MsgBox(Msg(135), Botones::Ok, Icono::Critico, Msg(134));
  CargasFormMuestra(f, cargas, filas.axil, filas.momentos);
  if (filas.beta_x) f["TxtBetaX"].FijaText(CargasFormTextoBeta(c->pandeo.BetaX));
  if (filas.beta_y) f["TxtBetaY"].FijaText(CargasFormTextoBeta(c->pandeo.BetaY));
  return TomaCargas::Calculada;
}

}  // namespace

void DeclaraPropuestaCargasPilar(Autocomprobacion& a) {
  std::vector<std::string> acciones = {"TxtQ(0)"};
  for (int i = 0; i < 12; ++i) acciones.push_back("LePil(" + std::to_string(i) + ")");
  a.Propuesta("TxtQ(3)", acciones);
}

std::optional<PosicionPilar> PosicionElegida(Formulario& f) {
  for (int i = 0; i < 3; ++i) {
    const Control* op = f.Busca("OpPosPil", i);
    if (op && op->Value() != 0) return static_cast<PosicionPilar>(i);
  }
  return std::nullopt;
}

bool LucesParaCargas(Formulario& f, PosicionPilar p) {
  const CajasLucesPilar& c = CajasDePosicion(p);
  for (std::size_t j = 0; j < 4; ++j) {
    const Control& caja = f("LePil", c.caja[j]);
    const double v = LeeNumeroSiCabe(caja.Text()).value_or(0.0);
    if (c.voladizo[j] ? !(v >= 0) : !(v > 0)) return false;
    if (caja.RangoAdmitido() && !(v <= caja.RangoAdmitido()->maximo)) return false;
  }
  // The length gives the columns' own weight: beyond its box it would
  // overflow too (an empty or non-positive one takes the storey height).
  const Control& longitud = f("LePil", 12);
  const double l = LeeNumeroSiCabe(longitud.Text()).value_or(0.0);
  if (longitud.RangoAdmitido() && !(l <= longitud.RangoAdmitido()->maximo)) return false;
  return true;
}

bool LucesAdmitidas(Formulario& f, PosicionPilar p, double minima) {
  const CajasLucesPilar& c = CajasDePosicion(p);
  for (std::size_t j = 0; j < 4; ++j) {
    const double v = LeeNumeroSiCabe(f("LePil", c.caja[j]).Text()).value_or(0.0);
    if (c.voladizo[j] ? !(v >= 0) : !(v >= minima)) return false;
  }
  return true;
}

double PesoPilarHormigon(Formulario& f) {
  return CargasFormPesoPilar(f, CargasFormMaterial::Hormigon);
}

bool BetaAdmitida(const std::string& texto) {
  std::string s;
  for (char c : texto)
    if (c != ' ' && c != '\t') s += c;
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  if (i < s.size() && (s[i] == '.' || s[i] == ',')) ++i;
  if (i >= s.size() || !std::isdigit(static_cast<unsigned char>(s[i]))) return false;
  return LeeNumeroSiCabe(texto).value_or(-1.0) >= 0;
}

bool CajaNoLeidaCargasPilar(const Formulario& f, const Control& c) {
  std::optional<int> pos;
  for (int i = 2; i >= 0; --i)
    if (f.Existe("OpPosPil", i) && f.C("OpPosPil", i).Value() != 0) pos = i;
  if (!pos) return false;
  if (c.Name() == "TxtQ") return c.Index() == 0 && *pos == 0;
  if (c.Name() != "LePil" || c.Index() < 0 || c.Index() >= 12) return false;
  const auto& propias = CajasDePosicion(static_cast<PosicionPilar>(*pos)).caja;
  return std::find(propias.begin(), propias.end(), c.Index()) == propias.end();
}

bool CajaDeOtraFormaPilar(const Formulario& f, const Control& c) {
  if (c.Name() != "txtTramo" || !f.Existe("CmbForma")) return false;
  return (c.Index() == 0) != (f.C("CmbForma").ListIndex() == 1);
}

std::optional<EntradaCargasPilar> LeeEntradaCargasPilar(Formulario& f) {
  EntradaCargasPilar e;
  bool posicion = false;
  for (int i = 2; i >= 0; --i) {
    const Control* op = f.Busca("OpPosPil", i);
    if (op && op->Value() != 0) {
      e.posicion = static_cast<PosicionPilar>(i);
      posicion = true;
    }
  }
  if (!posicion) return std::nullopt;
  e.planta = f["CmbPlanta"].ListIndex();
  e.pilar_superior = CargasFormMarcada(f, "ChPilSup");
  // Another position's spans read as none, whatever a file left there.
  for (int i = 0; i < 12; ++i)
    if (!CajaNoLeidaCargasPilar(f, f("LePil", i)))
      e.le_pil[static_cast<std::size_t>(i)] = CargasFormNumero(f, "LePil", i);
  e.hormigon = CargasFormIndice(f, "CmbHorm");
  e.acero = CargasFormIndice(f, "CmbAcero");
  // While the code edition hides the list, its own level (intense, item 3)
  // whatever a stored element left chosen in it.
  const Control* control = f.Busca("cmbControl");
  e.control = control && EHE == 2008 && !control->Visible() ? 3 : CargasFormIndice(f, "cmbControl");
  e.rotula_inf = CargasFormMarcada(f, "ChRotI");
  e.rotula_sup = CargasFormMarcada(f, "ChRotS");
  e.arriostrado_x = CargasFormMarcada(f, "ChkArriostradaX");
  e.arriostrado_y = CargasFormMarcada(f, "ChkArriostradaY");
  e.longitud = CargasFormNumero(f, "LePil", 12);
  e.cerramiento = CargasFormCerramiento(f);
  e.Ix = CargasFormInercia(f, "UCPerfil1", -1, "Ix");
  e.Iy = CargasFormInercia(f, "UCPerfil1", -1, "Iy");
  for (int i = 0; i < 4; ++i)
    e.Ix_vigas[static_cast<std::size_t>(i)] = CargasFormInercia(f, "UCviga", i, "Ix");
  return e;
}

TomaCargas CalCargasPilHorm(Formulario& f, bool listo, CargasPilar& cargas,
                            const std::optional<EntradaCargasPilar::FactoresDados>& factores) {
  if (!listo) return TomaCargas::Inactiva;
  std::optional<EntradaCargasPilar> e = LeeEntradaCargasPilar(f);
  if (!e) return TomaCargas::SinResultado;
  e->factores_dados = factores;
  e->peso_pilar = CargasFormPesoPilar(f, CargasFormMaterial::Hormigon);
  const std::optional<CargasPilar> c = CalCargasHormigon(*e, Datos);
  if (!c) return TomaCargas::SinResultado;
  cargas = *c;
  return TomaCargas::Calculada;
}

void MuestraCargasPilar(Formulario& f, const CargasPilar& cargas) {
  CargasFormMuestra(f, cargas, true, true);
}

TomaCargas CalCargasPilMade(Formulario& f, CargasPilar& cargas, FilasCargas filas) {
  return CargasFormBarra(f, cargas, CargasFormMaterial::Madera, filas);
}

TomaCargas CalCargasPilMet(Formulario& f, CargasPilar& cargas, FilasCargas filas) {
  return CargasFormBarra(f, cargas, CargasFormMaterial::Acero, filas);
}

void DeclaraControlesCargasPilar(Formulario& f, const DisenoCargasPilar& d) {
  // Factored forces (units by the work's system).
  f.CreaRotulo("LblCargas", -1, "Frm1", "Esfuerzos mayorados", 120, d.top_esfuerzos, 4300);
  struct FilaEsfuerzoPilar {
    int i;
    const char* rotulo;
    const char* st;
    const char* si;
    const char* defecto;
  };
  // Each moment is named by the spans that give it, as the concrete column
  // names it: Md1 the X spans', Md2 the Y spans', either may be the larger.
  const FilaEsfuerzoPilar filas[3] = {{3, "Axil N", "t", "kN", "40"},
                               {1, "Momento en dirección X (luces X)", "m·t", "m·kN", "0"},
                               {2, "Momento en dirección Y (luces Y)", "m·t", "m·kN", "0"}};
  for (int j = 0; j < 3; ++j) {
    const FilaEsfuerzoPilar& q = filas[j];
    const int top = d.top_esfuerzos + 360 + 390 * j;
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
  // Places of LuzX1, LuzX2, LuzY1, LuzY2 on a plan (the column at its centre).
  const Formulario::Caja sitios[4] = {
      {240, 1380, 900, 285}, {3300, 1380, 900, 285}, {1770, 360, 900, 285}, {1770, 2400, 900, 285}};
  for (int i = 0; i < 3; ++i) {
    f.CreaEn("Label", "Ptpilar", i, "Frm1", {4620, 1080, 4440, 3000})
        .FijaBackColor(0x00F0F0F0)
        .FijaVisible(i == 0);
    f.CreaEn("Label", "ShPil", i, "Frm1", {4620 + 2010, 1080 + 1320, 420, 420})
        .FijaBackColor(0x00C0C0C0)
        .FijaVisible(i == 0);
    for (int j = 0; j < 4; ++j) {
      const int caja =
          CajasDePosicion(static_cast<PosicionPilar>(i)).caja[static_cast<std::size_t>(j)];
      Formulario::Caja c = sitios[j];
      c.left += 4620;
      c.top += 1080;
      const bool vuelo =
          CajasDePosicion(static_cast<PosicionPilar>(i)).voladizo[static_cast<std::size_t>(j)];
      f.CreaNumero("LePil", caja, "Frm1", c, d.luces[caja], -1000, 1000,
                   RotuloLuzPilar(j, vuelo))
          .FijaVisible(i == 0);
      if (vuelo)
        f.CreaRotulo("LbAst", caja, "Frm1", "*", c.left + c.width + 60, c.top + 30, 180)
            .FijaVisible(false);
    }
  }
  f.CreaEn("Label", "ShSis", -1, "Frm1", {4620, 4110, 4440, 30}).FijaBackColor(0x00C0C0C0);
  f.CreaRotulo("LbCotaPuedeValorCero", -1, "Frm1", "*  Esta cota puede tomar valor cero", 4620,
               4170, 4440)
      .FijaVisible(false);

  // Elevation: the column length, its ends, the column above and the footing.
  f.CreaRotulo("LbAltura", -1, "Frm1", "Altura pilar (m)", 4620, 4560, 1900);
  f.CreaNumero("LePil", 12, "Frm1", {6600, 4530, 900, 285}, "3.10", -1000, 1000,
               "Altura pilar (m)");
  Control& sup = f.CreaEn("CheckBox", "ChPilSup", -1, "Frm1",
                          {4620, 4920, d.rotulo_pilar_superior ? 2500 : 300, 285});
  sup.FijaValue(1);
  if (d.rotulo_pilar_superior)
    sup.FijaCaption("Pilar en planta superior");
  else
    sup.FijaTag("nolngpack");
  f.CreaEn("Label", "ShpilSup", -1, "Frm1", {7800, 4260, 300, 240}).FijaBackColor(0x00C0C0C0);
  f.CreaEn("Label", "LnpilSup", -1, "Frm1", {7650, 4530, 600, 30}).FijaBackColor(0);
  f.CreaEn("Label", "ShPilAlz", -1, "Frm1", {7800, 4590, 300, 1020}).FijaBackColor(0x00C0C0C0);
  f.CreaEn("Label", "ShZap", -1, "Frm1", {7500, 5640, 900, 150})
      .FijaBackColor(0x00808080)
      .FijaVisible(false);
  f.CreaEn("CheckBox", "ChRotS", -1, "Frm1", {8160, 4620, 960, 285}).FijaCaption("Rótula");
  f.CreaEn("CheckBox", "ChRotI", -1, "Frm1", {8160, 5280, 960, 285}).FijaCaption("Rótula");
  f.CreaEn("Label", "ShRotS", -1, "Frm1", {7890, 4620, 120, 120})
      .FijaBackColor(0)
      .FijaVisible(false);
  f.CreaEn("Label", "LnRotS", -1, "Frm1", {7800, 4770, 300, 30})
      .FijaBackColor(0)
      .FijaVisible(false);
  f.CreaEn("Label", "ShRotI", -1, "Frm1", {7890, 5460, 120, 120})
      .FijaBackColor(0)
      .FijaVisible(false);
  f.CreaEn("Label", "LnRotI", -1, "Frm1", {7800, 5400, 300, 30})
      .FijaBackColor(0)
      .FijaVisible(false);

  // The enclosure of edge and corner columns: the facade standing on the
  // head floor, which the take-down takes where heavier than the building
  // data's.
  f.CreaRotulo("LbCer", -1, "Frm1", "Cerramiento (sin mayorar)", 4620, 5970, 2600)
      .FijaVisible(false);
  f.CreaNumero("TxtQ", 0, "Frm1", {7320, 5940, 900, 285}, "800", 0, 1e6,
               "Cerramiento (sin mayorar)")
      .MarcaAccion()
      .FijaVisible(false);
  f.CreaRotulo("lbST", 0, "Frm1", d.unidad_cerramiento, 8280, 5970, 700).FijaVisible(false);
  f.CreaRotulo("lbSI", 0, "Frm1", "kN/m", 8280, 5970, 700).FijaVisible(false);
  f.CreaRotulo("LbQSI", 0, "Frm1", ".01", 8280, 6330, 400).FijaVisible(false);
  f.CreaEn("Label", "ShVigIzq", -1, "Frm1", {4620, 6720, 1200, 240})
      .FijaBackColor(0x00C0C0C0)
      .FijaVisible(false);
  f.CreaEn("Label", "LnVigIzqI", -1, "Frm1", {4620, 6990, 1200, 30})
      .FijaBackColor(0)
      .FijaVisible(false);
  f.CreaEn("Label", "LnVigIzqS", -1, "Frm1", {4620, 6660, 1200, 30})
      .FijaBackColor(0)
      .FijaVisible(false);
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

void EscribeCerramientoPlanta(Formulario& f, int k) {
  if (k == 0) {
    EscribeCarga(f, 0, 0, 1, 0);
    return;
  }
  // The facade standing on the column's head floor k: storey k - 1's (the
  // one the take-down puts on that floor's cantilever). Storeys below
  // ground have no enclosure.
  const float w = k > Nplan || k - 1 > MaxAlturas
                      ? 0.0f
                      : Cerramiento[7] * Alturas[static_cast<std::size_t>(k - 1)] * 1000.0f;
  // Whole kg/m, or kN/m to the hundredth: the take-down reads the box
  // back, and a figure rounded up would read as a heavier facade typed.
  EscribeCarga(f, 0, w, 1, SistemaUnidades == 1 ? 0 : 2);
}

void MuestraPilarSuperior(Formulario& f) {
  const bool marcado = f["ChPilSup"].Value() != 0;
  f["ShpilSup"].FijaVisible(!marcado);
  f["LnpilSup"].FijaVisible(!marcado);
}

void MuestraRotula(Formulario& f, bool superior) {
  const bool rotula = f[superior ? "ChRotS" : "ChRotI"].Value() != 0;
  f[superior ? "LnRotS" : "LnRotI"].FijaVisible(rotula);
  f[superior ? "ShRotS" : "ShRotI"].FijaVisible(rotula);
}

void MuestraPosicionPilar(Formulario& f, int i) {
  const Control& sitio = f["ShSitu"];
  for (int j = 0; j < 3; ++j) {
    const bool esta = j == i;
    f("Ptpilar", j).FijaVisible(esta);
    f("ShPil", j).FijaVisible(esta);
    const CajasLucesPilar& cajas = CajasDePosicion(static_cast<PosicionPilar>(j));
    for (std::size_t k = 0; k < 4; ++k) {
      f("LePil", cajas.caja[k]).FijaVisible(esta);
      if (cajas.voladizo[k]) f("LbAst", cajas.caja[k]).FijaVisible(esta);
    }
  }
  Control& plan = f("Ptpilar", i);
  plan.FijaGeometria(sitio.Left(), sitio.Top(), plan.Width(), plan.Height());
  f["LbCotaPuedeValorCero"].FijaVisible(i != 0);
  const bool e = i > 0;
  f["ShSis"].FijaVisible(!e);
  for (const char* n : {"ShVigIzq", "LnVigIzqI", "LnVigIzqS", "LbCer"}) f[n].FijaVisible(e);
  for (const char* n : {"LineP1", "LineP2", "LineP3"})
    for (int j = 0; j < 2; ++j) f(n, j).FijaVisible(e);
  for (int j = 0; j < 3; ++j) f("LbP1", j).FijaVisible(e);
  f("TxtQ", 0).FijaVisible(e);
  f("lbST", 0).FijaVisible(e && SistemaUnidades == 1);
  f("lbSI", 0).FijaVisible(e && SistemaUnidades != 1);
}

void RotulaPilar(Formulario& f, bool superior, const TomaCargasVentana& toma) {
  MuestraRotula(f, superior);
  FilasCargas filas;
  filas.axil = false;
  toma(filas);
}

void AtiendeCargasPilar(Formulario& f, TomaCargasVentana toma) {
  f.On("ChPilSup", Evento::Click, [&f, toma] {
    MuestraPilarSuperior(f);
    toma(FilasCargas{});
  });
  f.On("TxtQ", Evento::Change, [&f, toma](Control& c, ArgsEvento&) {
    if (c.Index() != 0) return;
    f("LbP1", 2).FijaCaption(f("TxtQ", 0).Text());
    FilasCargas filas;
    filas.beta_x = filas.beta_y = false;
    toma(filas);
  });
  f.On("ChRotI", Evento::Click, [&f, toma] { RotulaPilar(f, false, toma); });
  f.On("ChRotS", Evento::Click, [&f, toma] { RotulaPilar(f, true, toma); });
  // A bracing box rewrites only its own factor.
  f.On("ChkArriostradaX", Evento::Click, [toma] {
    FilasCargas filas;
    filas.axil = filas.momentos = filas.beta_y = false;
    toma(filas);
  });
  f.On("ChkArriostradaY", Evento::Click, [toma] {
    FilasCargas filas;
    filas.axil = filas.momentos = filas.beta_x = false;
    toma(filas);
  });
}

void CambiaPlantaPilar(Formulario& f, int k, bool& listo, const std::function<void(int)>& propia,
                       const TomaCargasVentana& toma) {
  Control& sup = f["ChPilSup"];
  const bool antes = listo;
  listo = false;  // one take-down at the end, not one per box set here
  sup.FijaValue(k != 0 ? 1 : 0);
  sup.FijaVisible(k != 0);
  f["ShZap"].FijaVisible(k == Nsot + Nplan - 1);
  listo = antes;
  // A loaded column is the saved column: its boxes and forces stay.
  if (Cargando) return;
  if (propia) propia(k);
  // The enclosure and the length first, then one take-down: the factors
  // belong to the storey now shown.
  listo = false;
  EscribeCerramientoPlanta(f, k);
  if (k <= MaxAlturas) f("LePil", 12).FijaText(FormatoDec2(Alturas[static_cast<std::size_t>(k)]));
  listo = antes;
  toma(FilasCargas{});
}

void TomaYMuestraPilHorm(Formulario& f, EstadoCargasPilHorm& s) {
  const auto factores = s.factores ? std::optional(s.factores()) : std::nullopt;
  if (CalCargasPilHorm(f, s.listo, s.cargas, factores) == TomaCargas::Calculada)
    MuestraCargasPilar(f, s.cargas);
}

void AtiendeCargasPilHorm(Formulario& f, EstadoCargasPilHorm& s) {
  f.On("CmbPlanta", Evento::Click, [&f, &s] {
    if (!s.defectos) return;  // the framework's first pass over the combos
    const int k = f["CmbPlanta"].ListIndex();
    // A work without storeys (or a level beyond the list): nothing to do.
    if (k < 0) return;
    s.listo = false;
    Control& sup = f["ChPilSup"];
    sup.FijaValue(k != 0 ? 1 : 0);
    sup.FijaVisible(k != 0);
    f["ShZap"].FijaVisible(k == Nsot + Nplan - 1);
    if (Cargando) {
      s.listo = true;
      return;
    }
    // The storey's length and its head floor's facade first: the take-down
    // reads both. Then one take-down.
    if (k <= MaxAlturas) f("LePil", 12).FijaText(FormatoDec2(Alturas[static_cast<std::size_t>(k)]));
    EscribeCerramientoPlanta(f, k);
    s.listo = true;
    TomaYMuestraPilHorm(f, s);
  });
  f.On("ChPilSup", Evento::Click, [&f, &s] {
    MuestraPilarSuperior(f);
    if (!Cargando) TomaYMuestraPilHorm(f, s);
  });
  f.On("OpPosPil", Evento::Click, [&f, &s](Control& c, ArgsEvento&) {
    MuestraPosicionPilar(f, c.Index());
    if (!Cargando) TomaYMuestraPilHorm(f, s);
  });
  // The length (LePil(12)) takes the loads down again too: the columns'
  // own weight in the axial force is over it.
  f.On("LePil", Evento::Change, [&f, &s](Control&, ArgsEvento&) {
    if (Cargando) return;
    // The loads wait for valid spans of the chosen position.
    const std::optional<PosicionPilar> p = PosicionElegida(f);
    if (!p || !LucesParaCargas(f, *p)) return;
    TomaYMuestraPilHorm(f, s);
  });
  f.On("TxtQ", Evento::Change, [&f, &s](Control& c, ArgsEvento&) {
    if (c.Index() != 0) return;
    f("LbP1", 2).FijaCaption(f("TxtQ", 0).Text());
    if (!Cargando) TomaYMuestraPilHorm(f, s);
  });
}

void DefectosCargasPilHorm(Formulario& f, EstadoCargasPilHorm& s) {
  s.listo = false;
  s.defectos = true;
  Control& planta = f["CmbPlanta"];
  planta.Clear();
  RellenaPlantas(f, 1);
  f("OpPosPil", 0).FijaValue(1);
  f["CmbRecub"].FijaListIndex(3);
  if (planta.ListCount() > 0) planta.FijaListIndex(0);
}

void AbreCargasPilHorm(Formulario& f, EstadoCargasPilHorm& s) {
  s.listo = true;
  TomaYMuestraPilHorm(f, s);
}

void AtiendeSeccionPilHorm(Formulario& f, EstadoCargasPilHorm& s) {
  f.On("CmbForma", Evento::Click, [&f, &s] {
    const bool rect = f["CmbForma"].ListIndex() == 0;
    f["PctCuadr"].FijaVisible(rect);
    f["Lbnota"].FijaVisible(rect);
    f["PctCir"].FijaVisible(!rect);
    // The columns' own weight follows the section.
    if (!Cargando) TomaYMuestraPilHorm(f, s);
  });
  f.On("txtTramo", Evento::Change, [&f, &s] {
    if (!Cargando) TomaYMuestraPilHorm(f, s);
  });
  f.On("ChPil", Evento::Click, [&f](Control& c, ArgsEvento&) {
    const int i = c.Index();
    const bool v = c.Value() != 0;
    const Control* modo = f.Busca("Optdiametro");
    const bool barras = modo == nullptr || modo->Value() != 0;
    f("UCArmPilar", i).FijaVisible(v && barras);
    if (Control* q = f.Busca("txArmPil", i)) q->FijaVisible(v && !barras);
    f("Pctllave", i).FijaVisible(v);
  });
}

}  // namespace zv
