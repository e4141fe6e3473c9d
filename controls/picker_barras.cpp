/*
 * Holds the four bar-picker tables and the PickerBarras logic that reads them through one pointer,
 * m_. Each kind's constructor passes its table to the base, which applies the default settings at
 * once. After that, only one part is open at a time (abierto_). Choosing an item sets the label
 * text and the list index together, while the host setters change only the text. Whether Cambio is
 * raised, which parts exist and the open and closed sizes all come from the table, so the four
 * kinds share every method.
 */
#include "controls/picker_barras.h"

#include "core/numeros.h"

namespace zv {

namespace {

std::vector<std::string> Items(std::initializer_list<const char*> v) {
  return std::vector<std::string>(v.begin(), v.end());
}

// Drops trailing blanks only, so the count item "3 " becomes "3"; a text of blanks alone becomes
// empty.
std::string SinBlancosFinales(std::string t) {
  while (!t.empty() && t.back() == ' ') t.pop_back();
  return t;
}

// Drops leading blanks only, so a diameter item keeps its trailing blank ("12 " stays "12 "); a
// text of blanks alone becomes empty.
std::string SinBlancosIniciales(const std::string& t) {
  size_t i = t.find_first_not_of(' ');
  return i == std::string::npos ? std::string() : t.substr(i);
}

// First item whose number reaches the value; -1 when none does.
int PrimeroQueAlcanza(const std::vector<std::string>& items, const std::string& valor) {
  const double v = LeeNumero(std::string_view(valor));
  // Items are compared by the number read from each, in list order: "11" against 6, 8, 10, 12
  // stops at "12 " (index 3), and "2.5" against the counts stops at "3 " (index 2).
  for (size_t i = 0; i < items.size(); ++i)
    if (LeeNumero(std::string_view(items[i])) >= v) return static_cast<int>(i);
  return -1;
}

// Fields in declaration order: spacing, Cambio and the last-count fallback all on, default
// diameter "12", spacing box on the left button only, closed 1200 by 270 twips and open 1235 by
// 840.
const MiembroBarras kSep{"UCNumDiamSep",
                         Items({"1 ", "2 ", "3 ", "4 "}),
                         Items({"6 ", "8 ", "10 ", "12 ", "14", "16"}),
                         true,
                         true,
                         true,
                         "12",
                         false,
                         1200,
                         270,
                         1235,
                         840};
// Differs from kSep only in its longer diameter list.
const MiembroBarras kSep2{"UCNumDiamSep2",
                          Items({"1 ", "2 ", "3 ", "4 "}),
                          Items({"6 ", "8 ", "10 ", "12 ", "14", "16", "20", "25"}),
                          true,
                          true,
                          true,
                          "12",
                          false,
                          1200,
                          270,
                          1235,
                          840};
// No spacing and no last-count fallback, so a stored count above 12 selects nothing; an open list
// needs 840 by 1050.
const MiembroBarras kNum{
    "UCNumDiam",
    Items({"1 ", "2 ", "3 ", "4 ", "5 ", "6 ", "7 ", "8 ", "9 ", "10 ", "11 ", "12 "}),
    Items({"6 ", "8 ", "10 ", "12 ", "14 ", "16 ", "20 ", "25 ", "32 ", "40 "}),
    false,
    true,
    false,
    "12",
    false,
    790,
    270,
    840,
    1050};
// An empty count list makes TieneNum false; spacing on, Cambio off, default diameter "5", and the
// spacing box opens with any button.
const MiembroBarras kMallazo{
    "UCMallazo", {},    Items({"4 ", "4.5 ", "5 ", "5.5 ", "6 ", "7 ", "8 ", "9 ", "10 ", "12 "}),
    true,        false, false,
    "5",         true,  940,
    240,         940,   1020};

}  // namespace

// Matched by exact text; any other text, empty included, gets the kSep table.
const MiembroBarras& MiembroDe(const std::string& kind) {
  if (kind == "UCNumDiamSep2") return kSep2;
  if (kind == "UCNumDiam") return kNum;
  if (kind == "UCMallazo") return kMallazo;
  return kSep;
}

// The table is held by address, so it must outlive the picker, as these static tables do; the call
// in the base constructor runs PickerBarras::LeeBolsa and applies every default.
PickerBarras::PickerBarras(const MiembroBarras& m) : m_(&m) { LeeBolsa({}); }

UCNumDiamSep::UCNumDiamSep() : PickerBarras(kSep) {}
UCNumDiamSep2::UCNumDiamSep2() : PickerBarras(kSep2) {}
UCNumDiam::UCNumDiam() : PickerBarras(kNum) {}
UCMallazo::UCMallazo() : PickerBarras(kMallazo) {}

// The mesh table turns this off, so no method here ever raises Cambio for the mesh picker.
void PickerBarras::LanzaSiToca() {
  if (m_->lanza_cambio) LanzaCambio();
}

// An unchanged text raises nothing; each new text raises Cambio, so typing "2" then "20" raises it
// twice.
void PickerBarras::FijaSeparacion(std::string t) {
  if (!m_->con_separacion || t == sep_) return;
  sep_ = std::move(t);
  LanzaSiToca();
}

// Opening any part replaces the one open before, since abierto_ holds one part only.
void PickerBarras::PulsaNum(int boton) {
  if (!TieneNum() || num_oculto_ || boton != 1) return;
  abierto_ = AbiertoBarras::ListaNum;
}

void PickerBarras::PulsaDiam(int boton) {
  if (boton != 1) return;
  abierto_ = AbiertoBarras::ListaDiam;
}

// Left button, or any button where the table allows it.
void PickerBarras::PulsaSep(int boton) {
  if (!m_->con_separacion || (boton != 1 && !m_->sep_cualquier_boton)) return;
  abierto_ = AbiertoBarras::CajaSep;
}

// An out-of-range index is ignored; otherwise the text, the index and the closing of the list
// change together.
void PickerBarras::EligeNum(int i) {
  if (i < 0 || i >= static_cast<int>(m_->items_num.size())) return;
  sel_num_ = i;
  num_ = SinBlancosFinales(m_->items_num[static_cast<size_t>(i)]);
  abierto_ = AbiertoBarras::Nada;
  LanzaSiToca();
}

// Index 3 of the stirrup list gives "12 ", index 5 gives "16", since that item carries no blank.
void PickerBarras::EligeDiam(int i) {
  if (i < 0 || i >= static_cast<int>(m_->items_diam.size())) return;
  sel_diam_ = i;
  diam_ = SinBlancosIniciales(m_->items_diam[static_cast<size_t>(i)]);
  abierto_ = AbiertoBarras::Nada;
  LanzaSiToca();
}

// Each focus loss closes only its own part, so losing the box's focus leaves a list opened
// meanwhile alone.
void PickerBarras::SepPierdeFoco() {
  if (abierto_ == AbiertoBarras::CajaSep) abierto_ = AbiertoBarras::Nada;
}

void PickerBarras::ListaPierdeFoco() {
  if (abierto_ == AbiertoBarras::ListaNum || abierto_ == AbiertoBarras::ListaDiam)
    abierto_ = AbiertoBarras::Nada;
}

// Closes only the lists; an open spacing box stays until SepPierdeFoco.
void PickerBarras::PierdeFoco() { ListaPierdeFoco(); }

// Only an open list takes the open size; an open spacing box keeps the closed one (270 high for
// kSep).
int PickerBarras::Ancho() const {
  bool lista = abierto_ == AbiertoBarras::ListaNum || abierto_ == AbiertoBarras::ListaDiam;
  return lista ? m_->ancho_abierto : m_->ancho_cerrado;
}

int PickerBarras::Alto() const {
  bool lista = abierto_ == AbiertoBarras::ListaNum || abierto_ == AbiertoBarras::ListaDiam;
  return lista ? m_->alto_abierto : m_->alto_cerrado;
}

// Checks count, diameter and spacing in that order and names the first without a valid value;
// empty when all three hold one.
std::string PickerBarras::SinEleccion() const {
  if (TieneNum() && !EsValorDeLista(m_->items_num, num_)) return "NumBarras";
  if (!EsValorDeLista(m_->items_diam, diam_)) return "Diametro";
  if (m_->con_separacion && !EsNumeroLegible(sep_)) return "Separacion";
  return {};
}

ListaPropiedades PickerBarras::Propiedades() const {
  ListaPropiedades p;
  if (TieneNum()) p.emplace_back("NumBarras", num_);
  p.emplace_back("Diametro", diam_);
  if (m_->con_separacion) p.emplace_back("Separacion", sep_);
  p.emplace_back("ColorFondo", TextoColor(ColorFondo()));
  if (TieneNum()) p.emplace_back("NumOculto", num_oculto_ ? "1" : "0");
  return p;
}

// Returns false for an unknown name and for a property the kind lacks (NumBarras or NumOculto on
// the mesh, Separacion on UCNumDiam). NumBarras and Diametro change only the label, never the
// index, and raise nothing.
bool PickerBarras::Fija(const std::string& prop, const std::string& valor) {
  // A value that is no choice of the picker is kept as none, so that no
  // check reads a number the picker could never have offered.
  auto elegible = [&](bool valido) {
    if (valido) return valor;
    // Records the rejected text together with the empty one kept.
    AnotaAjuste(prop, valor, "");
    return std::string();
  };
  if (prop == "NumBarras" && TieneNum())
    FijaNumBarras(elegible(EsValorDeLista(m_->items_num, valor)));
  else if (prop == "Diametro")
    FijaDiametro(elegible(EsValorDeLista(m_->items_diam, valor)));
  else if (prop == "Separacion" && m_->con_separacion)
    FijaSeparacion(elegible(EsNumeroLegible(valor)));
  else if (prop == "ColorFondo")
    FijaColorFondo(LeeColor(valor));
  else if (prop == "NumOculto" && TieneNum())
    num_oculto_ = valor == "1";
  else
    return false;
  return true;
}

void PickerBarras::LeeBolsa(const BolsaPicker& b) {
  auto valor = [&](const char* k, const char* defecto) { return ValorBolsa(b, k, defecto); };
  FijaColorFondo(LeeColor(valor("ColorFondo", "2147483663")));
  // Each selection acts as a choice; a stored value above every item (not
  // one the windows store) selects nothing and the label keeps it.
  if (TieneNum()) {
    // The default "2" selects index 1. On a stirrup picker, "6" reaches no item, so the fallback
    // takes index 3 ("4"). On UCNumDiam, "15" keeps its text and index -1.
    num_ = valor("NumBarras", "2");
    int i = PrimeroQueAlcanza(m_->items_num, num_);
    if (i < 0 && m_->ultimo_num) i = static_cast<int>(m_->items_num.size()) - 1;
    // Set even when -1, so an earlier selection never survives a value that matches nothing.
    sel_num_ = i;
    if (i >= 0) EligeNum(i);
  }
  // On a stirrup picker "32" reaches no item: the label keeps "32" and the index is -1.
  diam_ = valor("Diametro", m_->diam_defecto);
  sel_diam_ = PrimeroQueAlcanza(m_->items_diam, diam_);
  if (sel_diam_ >= 0) EligeDiam(sel_diam_);
  // Raises Cambio only when the text differs from the current one. Reading {"Separacion","20"} on
  // a new stirrup picker therefore raises three events: count, diameter and spacing.
  if (m_->con_separacion) FijaSeparacion(valor("Separacion", "15"));
}

// NumOculto is never written, so hiding the count is not stored.
ListaPropiedades PickerBarras::EscribeBolsa() const {
  ListaPropiedades p{{"ColorFondo", TextoColor(ColorFondo())}};
  if (TieneNum()) p.emplace_back("NumBarras", num_);
  p.emplace_back("Diametro", diam_);
  if (m_->con_separacion) p.emplace_back("Separacion", sep_);
  return p;
}

}  // namespace zv
