/*
 * Implements the steel-profile picker. Its properties are texts for count, series, size, width and
 * depth. DatosPerfil fills the shown section data from CalculaDatosPerfil, and further methods
 * handle the user's list and box actions. The count, series, size and width setters recompute at
 * once unless bloqueo_ is set; while it is set, DatosPerfil only raises Cambio, and the
 * constructor and LeeBolsa use this to apply several values and recompute once. A series change
 * goes through EligePerfil and CambioSerie, which rebuild the size list and pick a size before
 * recomputing. In the typed mode, tx_ holds the typed data and lb_ their shown form.
 */
#include "controls/picker_perfil.h"

#include <algorithm>
#include <cmath>

#include "controls/catalogo_perfiles.h"
#include "core/nombres.h"
#include "core/numeros.h"

namespace zv {

UCPerfil::UCPerfil() {
  // A new picker shows one IPN 80 until its host's settings are applied.
  bloqueo_ = true;
  // Under the lock, the series change only raises Cambio; the DatosPerfil call after unlocking
  // computes the data once.
  EligePerfil(kIPN);
  bloqueo_ = false;
  DatosPerfil();
  // Applies the defaults, with the IPE series among them.
  LeeBolsa({});
}

// Positions follow the series indices, with "otro" at 6, the user series.
const std::vector<std::string>& UCPerfil::EntradasSerie() {
  static const std::vector<std::string> e = {"UPN", "IPN", "IPE", "HEA", "HEB", "HEM", "otro"};
  return e;
}

// Compared lower-cased, so "ipe" and "IPE" both give the IPE index.
int UCPerfil::IndicePerfil(std::string_view nombre) {
  const std::string m = MinusculasNombre(nombre);
  for (int i = 0; i < kNumSeriesCatalogo; ++i)
    if (m == MinusculasNombre(NombreSerie(i))) return i;
  if (m == "xxx" || m == "otro") return kSerieUsuario;
  return -1;
}

// "2" stays "2"; "3" or "0" becomes "1" and is noted. An unchanged text recomputes nothing.
void UCPerfil::FijaNum(const std::string& v) {
  const int n = LeeEntero(v);
  const std::string t = n == 2 ? "2" : "1";
  if (n != 1 && n != 2) AnotaAjuste("Num", v, t);
  if (t == num_) return;
  num_ = t;
  DatosPerfil();
}

void UCPerfil::FijaPerfil(const std::string& v) {
  int i = IndicePerfil(v);
  if (i < 0) {
    // Only a damaged file holds such a name: a zero section must not reach
    // a calculation.
    AnotaAjuste("Perfil", v, NombreSerie(kIPE));
    i = kIPE;
  }
  EligePerfil(i);
}

void UCPerfil::FijaTamano(const std::string& v) {
  std::string t = v;
  // For a catalogue series, the text becomes the size TamanoValido gives. It is noted when
  // BuscaPerfil finds no such size or when the text reads as a number other than its whole part,
  // as "100.5" does.
  if (serie_ >= 0 && serie_ < kNumSeriesCatalogo) {
    const int pedido = LeeEntero(v);
    t = std::to_string(TamanoValido(serie_, pedido));
    if (!BuscaPerfil(serie_, pedido) || LeeNumero(std::string_view(v)) != pedido)
      AnotaAjuste("Tamano", v, t);
  }
  if (t == tam_) return;
  tam_ = t;
  // Searched by text; stays -1 when the size is not in the list, as always for the user series,
  // whose list is empty.
  sel_tam_ = -1;
  for (size_t i = 0; i < tamanos_.size(); ++i)
    if (std::to_string(tamanos_[i]) == tam_) sel_tam_ = static_cast<int>(i);
  DatosPerfil();
}

void UCPerfil::FijaAncho(const std::string& v) {
  ancho_ = v;
  // The value also becomes the requested width that DatosPerfil compares against.
  ancho_pedido_ = v;
  if (serie_ != kSerieUsuario) DatosPerfil();
}

// Only in the typed mode; the shown and typed texts both take the value unformatted. The three
// wrappers pass 0, 1 and 2.
void UCPerfil::FijaDato(int k, const std::string& v) {
  if (!ModoUsuarioTexto()) return;
  lb_[static_cast<size_t>(k)] = v;
  tx_[static_cast<size_t>(k)] = v;
}

// A nonzero value is only stored. Zero recomputes and re-applies the current series, which closes
// any open list.
void UCPerfil::FijaVerDatos(int v) {
  ver_datos_ = v;
  if (v != 0) return;
  DatosPerfil();
  EligePerfil(serie_);
}

void UCPerfil::DatosPerfil() {
  if (bloqueo_) {
    LanzaCambio();
    return;
  }
  // Held while computing, so a nested DatosPerfil only raises Cambio.
  bloqueo_ = true;
  DatosPerfilEntrada in;
  in.num = LeeEntero(num_);
  in.serie = perfil_;
  in.tamano = LeeEntero(tam_);
  // The typed data go in as input; the output then overwrites both the typed and the shown texts.
  in.area = static_cast<float>(LeeNumero(std::string_view(tx_[0])));
  in.ix = static_cast<float>(LeeNumero(std::string_view(tx_[1])));
  in.iy = static_cast<float>(LeeNumero(std::string_view(tx_[2])));
  in.ancho = LeeNumero(std::string_view(ancho_pedido_));
  in.canto = LeeNumero(std::string_view(canto_));
  const DatosPerfilSalida out = CalculaDatosPerfil(in);
  const double datos[3] = {out.area, out.ix, out.iy};
  // Data get two decimals, width and depth one, the plate thicknesses two.
  for (size_t k = 0; k < 3; ++k) lb_[k] = tx_[k] = FormatoDec2(static_cast<float>(datos[k]));
  ancho_ = FormatoDec1(static_cast<float>(out.ancho));
  canto_ = FormatoDec1(static_cast<float>(out.canto));
  esp_ala_ = FormatoDec2(static_cast<float>(out.tf));
  esp_alma_ = FormatoDec2(static_cast<float>(out.tw));
  // Radio1 keeps its previous value when the calculation gives none.
  if (out.radio1) radio1_ = *out.radio1;
  ancho_perfil_ = out.ancho_perfil;
  // For a pair with a requested width of 8 and a profile width of 5.5, 8 < 11, so the requested
  // text stays. A later, smaller size is then computed from 8 again. Otherwise the requested width
  // follows the shown one.
  const bool subido = in.num == 2 && out.ancho_perfil > 0 && in.ancho < 2.0 * out.ancho_perfil;
  if (!subido) ancho_pedido_ = ancho_;
  // Unlocked before Cambio, so a handler's setter recomputes normally.
  bloqueo_ = false;
  LanzaCambio();
}

void UCPerfil::PulsaNum() {
  abierto_ = AbiertoPerfil::Nada;
  // One char assigned: GCC 12 misreads the string assignment from a literal
  // as a possibly overlapping copy (-Wrestrict).
  num_.assign(1, num_ == "1" ? '2' : '1');
  DatosPerfil();
}

// An out-of-range index is ignored. The lists close even when the series is unchanged, and an
// unchanged series recomputes nothing.
void UCPerfil::EligePerfil(int i) {
  if (i < 0 || i > kSerieUsuario) return;
  serie_ = i;
  abierto_ = AbiertoPerfil::Nada;
  const std::string nuevo = EntradasSerie()[static_cast<size_t>(i)];
  if (nuevo == perfil_) return;
  perfil_ = nuevo;
  CambioSerie();
}

// The size becomes the largest of the new series not above the previous
// one (the smallest when all are above it), then the data are recomputed
// once for it.
void UCPerfil::CambioSerie() {
  // Stops a re-entered series change from rebuilding the list while this one runs.
  if (guarda_serie_) return;
  guarda_serie_ = true;
  tamanos_.clear();
  sel_tam_ = -1;
  if (serie_ == kSerieUsuario) {
    // The data of the last catalogue section stay as the starting values of
    // the user's own section.
    guarda_serie_ = false;
    LanzaCambio();
    return;
  }
  for (const auto& e : SerieCatalogo(serie_)) tamanos_.push_back(e.tamano);
  const int c = LeeEntero(tam_);
  int candidato = tamanos_.front();
  // The last size not above the previous one is taken, in catalogue order. With sizes 80, 100, 120
  // and a previous 110, that is 100 at index 1. When none is below, the first size is taken and no
  // list position is marked.
  for (size_t i = 0; i < tamanos_.size(); ++i)
    if (tamanos_[i] <= c) {
      candidato = tamanos_[i];
      sel_tam_ = static_cast<int>(i);
    }
  tam_ = std::to_string(candidato);
  // Recomputes fully unless bloqueo_ is set; the guard stays up until this returns.
  DatosPerfil();
  guarda_serie_ = false;
}

// An out-of-range index is ignored; choosing the current size only closes the list.
void UCPerfil::EligeTam(int i) {
  if (i < 0 || i >= static_cast<int>(tamanos_.size())) return;
  abierto_ = AbiertoPerfil::Nada;
  sel_tam_ = i;
  const std::string t = std::to_string(tamanos_[static_cast<size_t>(i)]);
  if (t == tam_) return;
  tam_ = t;
  DatosPerfil();
}

// No recompute until SaleAncho, so typing digits leaves the data as they are.
void UCPerfil::EscribeAncho(const std::string& t) {
  ancho_ = t;
  ancho_pedido_ = t;
}

// For the user series the width stays as typed.
void UCPerfil::SaleAncho() {
  if (!Usuario()) DatosPerfil();
}

// Only the typed text changes; the shown label waits for SaleDato.
void UCPerfil::EscribeDato(int k, const std::string& t) {
  if (k >= 0 && k < 3) tx_[static_cast<size_t>(k)] = t;
}

// The shown label is the typed text reformatted with two decimals; the typed text itself is left
// as typed.
void UCPerfil::SaleDato(int k) {
  if (k < 0 || k >= 3) return;
  lb_[static_cast<size_t>(k)] =
      FormatoDec2(static_cast<float>(LeeNumero(std::string_view(tx_[static_cast<size_t>(k)]))));
}

// The width is always checked. Depth and data are checked only for the user series, and EspMax
// only when the host reads it and it is not empty.
std::string UCPerfil::SinEleccion() const {
  if (!EsNumeroLegible(ancho_)) return "Ancho";
  if (!Usuario()) return {};
  if (!EsNumeroLegible(canto_)) return "Canto";
  const char* datos[3] = {"Area", "Ix", "Iy"};
  for (size_t k = 0; k < 3; ++k)
    if (!EsNumeroLegible(tx_[k])) return datos[k];
  if (con_espesor_ && !esp_max_.empty() && !EsNumeroLegible(esp_max_)) return "EspMax";
  return {};
}

// Area, Ix and Iy come from the typed texts in the typed mode and from the shown ones otherwise.
ListaPropiedades UCPerfil::Propiedades() const {
  return {{"Num", num_},
          {"Perfil", perfil_},
          {"Tamano", tam_},
          {"Canto", canto_},
          {"Ancho", ancho_},
          {"EspAla", esp_ala_},
          {"EspAlma", esp_alma_},
          {"AnchoPerfil", FormatoLibre(ancho_perfil_)},
          {"Radio1", FormatoLibre(radio1_)},
          {"VerDatos", std::to_string(ver_datos_)},
          {"Area", Area()},
          {"Ix", Ix()},
          {"Iy", Iy()},
          {"EspMax", esp_max_},
          {"Espesor", con_espesor_ ? "1" : "0"},
          {"ColorFondo", TextoColor(ColorFondo())},
          {"ColorFondoEdit", TextoColor(color_edit_)}};
}

// Num, Perfil and Tamano go to their setters unfiltered, since those adjust and note on their own;
// unknown names return false.
bool UCPerfil::Fija(const std::string& prop, const std::string& v) {
  // A size that is no number a float holds is kept as none, so that no
  // check reads it (nor the section data computed from it).
  auto legible = [&] {
    if (EsNumeroLegible(v)) return v;
    AnotaAjuste(prop, v, "");
    return std::string();
  };
  if (prop == "Num")
    FijaNum(v);
  else if (prop == "Perfil")
    FijaPerfil(v);
  else if (prop == "Tamano")
    FijaTamano(v);
  else if (prop == "Canto")
    FijaCanto(legible());
  else if (prop == "Ancho")
    FijaAncho(legible());
  else if (prop == "Area")
    FijaArea(legible());
  else if (prop == "Ix")
    FijaIx(legible());
  else if (prop == "Iy")
    FijaIy(legible());
  else if (prop == "EspMax")
    FijaEspMax(v);
  else if (prop == "VerDatos")
    FijaVerDatos(LeeEntero(v));
  else if (prop == "ColorFondo")
    FijaColorFondo(LeeColor(v));
  else if (prop == "ColorFondoEdit")
    FijaColorFondoEdit(LeeColor(v));
  else if (prop == "EspAla" || prop == "EspAlma" || prop == "Radio1" || prop == "AnchoPerfil" ||
           prop == "Espesor")
    ;  // read-only values: setting them changes nothing
  else
    return false;
  return true;
}

void UCPerfil::LeeBolsa(const BolsaPicker& b) {
  auto valor = [&](const char* k, const char* defecto) { return ValorBolsa(b, k, defecto); };
  FijaColorFondo(LeeColor(valor("ColorFondo", "2147483663")));
  FijaColorFondoEdit(LeeColor(valor("ColorFondoEdit", "2147483663")));
  // Applied under the lock: the data are computed once, at the end, for the
  // whole setting (the compact form keeps the stored texts until then).
  bloqueo_ = true;
  // Under the lock these setters only raise Cambio; the size is read from the key "Tam", not
  // "Tamano".
  FijaNum(valor("Num", "1"));
  FijaPerfil(valor("Perfil", "IPE"));
  FijaTamano(valor("Tam", "100"));
  // Width, depth and data take the stored texts without any recomputation.
  ancho_ = ancho_pedido_ = valor("Ancho", "8");
  canto_ = valor("Canto", "12");
  const char* claves[3] = {"Area", "Ix", "Iy"};
  const char* defectos[3] = {"150", "1500", "1500"};
  for (size_t k = 0; k < 3; ++k) lb_[k] = tx_[k] = valor(claves[k], defectos[k]);
  radio1_ = static_cast<float>(LeeNumero(valor("Radio1", "1")));
  con_espesor_ = valor("Espesor", "0") == "1";
  bloqueo_ = false;
  TomaAjustes();  // design settings are not a data file to report on
  // With VerDatos 0, the data are recomputed once here; any other value leaves the stored texts
  // shown.
  FijaVerDatos(LeeEntero(valor("VerDatos", "0")));
}

// Data are written from the shown texts lb_, under the key "Tam" for the size; EspMax is not among
// them.
ListaPropiedades UCPerfil::EscribeBolsa() const {
  return {{"ColorFondo", TextoColor(ColorFondo())},
          {"ColorFondoEdit", TextoColor(color_edit_)},
          {"Num", num_},
          {"Perfil", perfil_},
          {"Tam", tam_},
          {"Ancho", ancho_},
          {"Canto", canto_},
          {"Area", lb_[0]},
          {"Ix", lb_[1]},
          {"Iy", lb_[2]},
          {"VerDatos", std::to_string(ver_datos_)},
          {"Radio1", FormatoLibre(radio1_)},
          {"Espesor", con_espesor_ ? "1" : "0"}};
}

}  // namespace zv
