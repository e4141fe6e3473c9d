/*
 * Builds and reads the controls that the footing and pile windows share. At declaration,
 * DeclaraDatosCimentacion lays out the concrete, steel, control and cover combos as rows in a
 * frame. When defaults are set, FijaTensionInicial writes the work's soil stress into a stress
 * box. At Calculate, LeeMaterialesCimentacion turns the combo choices and the work's general
 * values into grades, strengths, factors and cover. For footings it first sums the building's
 * loads with CargasEdificio and refuses a zero sum before anything else is read.
 */
#include "foundations/ventana_cimentacion.h"

#include <string_view>

#include "controls/pickers.h"
#include "core/datos_generales.h"
#include "core/materiales.h"
#include "core/numeros.h"
#include "core/unidades.h"
#include "core/ventana_hormigon.h"

namespace zv::zapata {

namespace {
// The refusal of a building whose loads sum to zero: the weighted factor
// would be 0/0.
constexpr int kCargasCero = 1855;
}  // namespace

// Item i becomes HA-(10+5i). Piles start at i=3, so they list "Idem gral." and HA-25..HA-50 (7
// items), while footings list HA-10..HA-50 (10 items).
std::vector<std::string> ItemsHormigonCimentacion(TipoVentanaCimentacion t) {
  std::vector<std::string> v{"Idem gral."};
  for (int i = t == TipoVentanaCimentacion::Pilotes ? 3 : 0; i <= 8; ++i)
    v.push_back("HA-" + std::to_string(10 + 5 * i));
  return v;
}

const std::vector<std::string>& ItemsAceroCimentacion() {
  static const std::vector<std::string> v{"Idem gral.", "B-400-S", "B-500-S"};
  return v;
}

const std::vector<std::string>& ItemsControlCimentacion() {
  static const std::vector<std::string> v{"Idem gral.", "Reducido", "Normal", "Intenso"};
  return v;
}

const std::vector<std::string>& ItemsRecubrimientoCimentacion() {
  static const std::vector<std::string> v{"15", "20", "25", "30", "35", "40",
                                          "45", "50", "55", "60", "65", "70"};
  return v;
}

int IndiceHormigonCimentacion(int item, int general, TipoVentanaCimentacion t) {
  // The pile combo lacks the first three grades, so pile item n>0 is grade n+2: item 1 gives 3
  // (HA-25), and item 6 gives 8 (HA-50).
  if (t == TipoVentanaCimentacion::Pilotes && item > 0) return item + 2;
  return ResuelveIndice(item, general);
}

void DeclaraDatosCimentacion(Formulario& f, const std::string& marco, int top,
                             TipoVentanaCimentacion t, int indice_control) {
  struct Fila {
    const char* etiqueta;
    const char* rotulo;
    const char* combo;
    std::vector<std::string> items;
  };
  const Fila filas[] = {
      {"LblHorm", "Hormig\xC3\xB3n", "CmbHorm", ItemsHormigonCimentacion(t)},
      {"LblAcero", "Acero", "CmbAcero", ItemsAceroCimentacion()},
      {"lblControl", "Control", "cmbControl", ItemsControlCimentacion()},
      {"lblDat2", "Recubrimiento (mm.)", "CmbRecub", ItemsRecubrimientoCimentacion()},
  };
  // Each row sits 450 below the previous one. The label starts at x 90 and is 1100 wide (2000 for
  // the cover). The combo starts 30 past the label and runs to 2850, so a normal combo sits at
  // 1220 with width 1630, and the cover combo at 2120 with width 730.
  int y = top;
  for (const Fila& r : filas) {
    // The cover's label is the long one; its items are short.
    const bool recub = std::string_view(r.combo) == "CmbRecub";
    const int ancho_rotulo = recub ? 2000 : 1100;
    const int x = 90 + ancho_rotulo + 30;
    const bool control = std::string_view(r.combo) == "cmbControl";
    // Only the control row's label takes indice_control; the other labels are single controls
    // (-1).
    f.CreaRotulo(r.etiqueta, control ? indice_control : -1, marco, r.rotulo, 90, y + 30,
                 ancho_rotulo);
    f.CreaEn("ComboBox", r.combo, -1, marco, {x, y, 2850 - x, 315}).FijaLista(r.items);
    y += 450;
  }
}

void FijaTensionInicial(Formulario& f, std::int16_t caja, bool punto) {
  // Writes TensAdmTerr / 10, so 25 becomes "2,50" when the separator is a comma.
  EscribeCarga(f, caja, TensAdmTerr / 10.0f, 1, 2);
  if (!punto) return;
  Control& c = f("TxtQ", caja);
  std::string t = c.Text();
  // Only the first comma is replaced, so "2,50" becomes "2.50".
  if (const auto p = t.find(','); p != std::string::npos) t[p] = '.';
  c.FijaText(t);
}

Barras LeeBarrasPicker(const Control& p) {
  return {static_cast<double>(LeeEntero(p.Prop("NumBarras"))),
          static_cast<double>(LeeEntero(p.Prop("Diametro")))};
}

PermanenteVariable CargasEdificio() {
  PermanenteVariable s;
  // Sums the permanent and variable loads of every floor index from 0 to Nplan + Nsot.
  for (int k = 0; k <= Nplan + Nsot; ++k) {
    const PermanenteVariable c = CargasPermanenteVariable(DatosDePlanta(k));
    s.perm += c.perm;
    s.var += c.var;
  }
  return s;
}

// Example: perm 1.85 and var 0.84 with gammaG 1.5 and gammaQ 1.6 give (1.344 + 2.775) / 2.69 =
// 1.53123.
std::optional<double> CoefMayPonderado(double gammaG, double gammaQ,
                                       const PermanenteVariable& c) {
  const double suma = c.var + c.perm;
  if (suma == 0) return std::nullopt;
  return (gammaQ * c.var + gammaG * c.perm) / suma;
}

double RecubrimientoCimentacion(const Formulario& f) {
  const Control& c = f.C("CmbRecub");
  const int i = c.ListIndex();
  // With no item chosen (-1) the cover is 0. Otherwise the item's mm are converted to m, so "50"
  // gives 0.05.
  if (i < 0) return 0;
  return LeeNumero(std::string_view(c.List(i))) / 1000.0;
}

void MinimoSiLeida(Formulario& f, std::string_view nombre, int i, bool leida, double minimo) {
  Control& c = f(nombre, i);
  const auto r = c.RangoAdmitido();
  // A box without an admitted range is left untouched. Otherwise only the lower limit changes, to
  // minimo when the box is read and to 0 when it is not.
  if (r) c.FijaRango(leida ? minimo : 0, r->maximo, r->rotulo);
}

std::variant<MaterialesCimentacion, RechazoCimentacion> LeeMaterialesCimentacion(
    Formulario& f, TipoVentanaCimentacion t) {
  MaterialesCimentacion m;
  const bool zapata = t == TipoVentanaCimentacion::Zapata;
  if (zapata) {
    m.cargas = CargasEdificio();
    // The zero-load refusal is returned before any combo is read.
    if (m.cargas.perm + m.cargas.var == 0) return RechazoCimentacion{kCargasCero};
  }
  m.hormigon = IndiceHormigonCimentacion(f["CmbHorm"].ListIndex(), TiHorGral, t);
  m.acero = ResuelveIndice(f["CmbAcero"].ListIndex(), TiAceGral);
  m.control = NivelControlVentana(f, ControlGral);
  m.Fck = FckHormigon(m.hormigon);
  m.Fyk = FykAcero(m.acero);
  const Mayoracion g = CoefMayoracion(m.control);
  m.gammaG = g.gammaG;
  m.gammaQ = g.gammaQ;
  // The optional always holds a value here, because a zero load sum already returned above.
  if (zapata) m.coef_may = *CoefMayPonderado(m.gammaG, m.gammaQ, m.cargas);
  const ResistenciasCalculo r = ResistenciasDeCalculo(m.Fck, m.Fyk, m.control);
  m.Fcd = r.fcd;
  m.Fyd = r.fyd;
  m.recub = RecubrimientoCimentacion(f);
  return m;
}

}  // namespace zv::zapata
