/*
 * Joins the picker models to window controls. RegistraPickers registers an extension factory for
 * each picker kind, and each ExtensionPicker owns one model. After every change, the extension
 * copies the model's properties into the control's property map and turns the model's AlCambio
 * into the control's Cambio event. Hosts reach a model through ModeloDe, or through ActuaPicker,
 * which synchronises afterwards. The shared helpers for counts, list values and colours that the
 * models use are here too.
 */
#include "controls/pickers.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "controls/picker_barras.h"
#include "controls/picker_perfil.h"
#include "controls/picker_zapatas.h"
#include "core/fichero_elemento.h"
#include "core/items_coma.h"
#include "core/mensajes.h"
#include "core/numeros.h"
#include "core/ventana_elemento.h"

namespace zv {

namespace {

// One per control: the model lives as long as its control, and a member
// loaded at run time gets a copy of its base's model.
class ExtensionPicker : public ExtensionControl {
 public:
  ExtensionPicker(Control& c, std::unique_ptr<ModeloPicker> m) : c_(&c), m_(std::move(m)) {
    // The model's copy constructor does not copy AlCambio, so a cloned model gets its callback
    // only here. The synchronisation runs first so that Cambio handlers read the new properties.
    m_->AlCambio = [this] {
      Sincroniza();
      c_->Dispara(Evento::Cambio);
    };
    Sincroniza();
  }

  bool FijaPropiedad(Control& c, const std::string& prop, const std::string& valor) override {
    // The pointer follows the control the call is made for.
    c_ = &c;
    if (!m_->Fija(prop, valor)) return false;
    Sincroniza();
    return true;
  }

  std::shared_ptr<ExtensionControl> CopiaPara(Control& nuevo) override {
    return std::make_shared<ExtensionPicker>(nuevo, m_->Clona());
  }

  ModeloPicker& Modelo() { return *m_; }

  // The property map shows what the model's properties read now.
  void Sincroniza() {
    // Only values that differ are written into the map.
    for (auto& [k, v] : m_->Propiedades())
      if (c_->Prop(k) != v) c_->GuardaPropiedad(k, v);
    c_->FijaBackColor(m_->ColorFondo());
  }

 private:
  Control* c_;
  std::unique_ptr<ModeloPicker> m_;
};

std::unique_ptr<ModeloPicker> NuevoModelo(const std::string& kind) {
  if (kind == "UCNumDiamSep") return std::make_unique<UCNumDiamSep>();
  if (kind == "UCNumDiamSep2") return std::make_unique<UCNumDiamSep2>();
  if (kind == "UCNumDiam") return std::make_unique<UCNumDiam>();
  if (kind == "UCMallazo") return std::make_unique<UCMallazo>();
  if (kind == "UCZapatas") return std::make_unique<UCZapatas>();
  // Any kind not named above gets a profile model.
  return std::make_unique<UCPerfil>();
}

// This is nullptr for a control without an extension, or with an extension of another type.
ExtensionPicker* ExtensionDe(Control& c) { return dynamic_cast<ExtensionPicker*>(c.Extension()); }

}  // namespace

void RegistraPickers() {
  for (const char* kind :
       {"UCNumDiam", "UCNumDiamSep", "UCNumDiamSep2", "UCMallazo", "UCZapatas", "UCPerfil"})
    RegistraExtension(kind, [](Control& c) -> std::shared_ptr<ExtensionControl> {
      return std::make_shared<ExtensionPicker>(c, NuevoModelo(c.Kind()));
    });
  InstalaAvisosTrasCarga([](Formulario& f) { return AvisosAjustePickers(f); });
  InstalaEleccionNoValida([](Control& c) {
    const ModeloPicker* m = ModeloDe(c);
    return m ? m->SinEleccion() : std::string();
  });
  // Stirrups, ties and meshes: the spacing typed in the picker's box (cm).
  InstalaSeparacionDePicker([](Control& c) -> std::optional<double> {
    // There is no value for other models, or for a bar picker without a spacing box.
    const auto* m = dynamic_cast<const PickerBarras*>(ModeloDe(c));
    if (!m || !m->TieneSeparacion()) return std::nullopt;
    return LeeNumeroSiCabe(m->Separacion());
  });
}

ModeloPicker* ModeloDe(Control& c) {
  ExtensionPicker* e = ExtensionDe(c);
  return e ? &e->Modelo() : nullptr;
}

void ActuaPicker(Control& c, const std::function<void(ModeloPicker&)>& accion) {
  ExtensionPicker* e = ExtensionDe(c);
  if (!e) return;
  accion(e->Modelo());
  // The property map is brought up to date after every action, whatever the action changed.
  e->Sincroniza();
}

void LeeBolsaPicker(Control& c, const BolsaPicker& b) {
  ActuaPicker(c, [&](ModeloPicker& m) { m.LeeBolsa(b); });
}

std::vector<std::string> AvisosAjustePickers(Formulario& f) {
  std::vector<std::string> avisos;
  for (const auto& c : f.Controles()) {
    ModeloPicker* m = ModeloDe(*c);
    if (!m) continue;
    // TomaAjustes empties the model's list, so each adjustment is reported once.
    for (const auto& a : m->TomaAjustes()) {
      // %1 control, %2 property, %3 value stored, %4 value taken.
      std::string t = a.tomado.empty() ? Msg(1905) : Msg(1740);
      // Only the first occurrence of each marker is replaced, and a message without the marker is
      // left as it is.
      auto pon = [&t](const std::string& marca, const std::string& v) {
        auto p = t.find(marca);
        if (p != std::string::npos) t.replace(p, marca.size(), v);
      };
      pon("%1", c->NombreCompleto());
      pon("%2", a.propiedad);
      pon("%3", a.dado);
      pon("%4", a.tomado);
      avisos.push_back(std::move(t));
    }
  }
  return avisos;
}

std::string ValorBolsa(const BolsaPicker& b, const char* k, const char* defecto) {
  auto it = b.find(k);
  return it == b.end() ? std::string(defecto) : it->second;
}

int LeeEntero(const std::string& t) {
  // Bounding comes before rounding, so no text overflows the int. Under the default rounding,
  // "2.5" gives 2 and "3.5" gives 4.
  return static_cast<int>(std::nearbyint(std::clamp(LeeNumero(std::string_view(t)), -1e9, 1e9)));
}

bool EsNumeroLegible(const std::string& t) {
  std::string s = t;
  // Commas become points, so both separators are accepted; then the surrounding blanks are
  // trimmed.
  for (char& ch : s)
    if (ch == ',') ch = '.';
  const auto a = s.find_first_not_of(' ');
  if (a == std::string::npos) return false;
  s = s.substr(a, s.find_last_not_of(' ') - a + 1);
  if (!EsNumeroFichero(s)) return false;
  const auto v = LeeNumeroSiCabe(s);
  // A number beyond the float range, such as "1e400", is not legible.
  return v && std::fabs(*v) <= std::numeric_limits<float>::max();
}

bool EsValorDeLista(const std::vector<std::string>& items, const std::string& valor) {
  if (!EsNumeroLegible(valor)) return false;
  const double v = LeeNumero(std::string_view(valor));
  // Zero is accepted for any list. Items are compared as numbers, so "16" matches "16 ".
  if (v == 0) return true;
  for (const std::string& i : items)
    if (LeeNumero(std::string_view(i)) == v) return true;
  return false;
}

std::string TextoColor(std::uint32_t c) { return std::to_string(c); }

std::uint32_t LeeColor(const std::string& t) {
  double v = LeeNumero(std::string_view(t));
  // Classic colour constants may arrive as negative 32-bit numbers.
  if (!std::isfinite(v) || v < -2147483648.0 || v > 4294967295.0) return kColorBoton;
  return static_cast<std::uint32_t>(static_cast<std::int64_t>(v));
}

}  // namespace zv
