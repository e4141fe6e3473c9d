#pragma once
// The bar pickers: a count of bars, a diameter (mm) and a spacing (cm) in one
// row of labels; the count and the diameter are chosen from lists, the
// spacing is typed in a box over its label. The four members differ only in
// their lists, parts and whether they raise Cambio (MiembroBarras).
// Values are texts; what the host or a data file sets must be a choice the
// picker offers (else it is left with none), what the user types in the
// spacing box the windows validate.
#include <memory>
#include <string>
#include <vector>

#include "controls/pickers.h"

namespace zv {

// The diameter sign shown between count and diameter.
inline constexpr const char* kSignoDiametro = "\u2205";

struct MiembroBarras {
  const char* kind;
  std::vector<std::string> items_num;   // empty: no count
  std::vector<std::string> items_diam;  // each with its trailing blank, if any
  bool con_separacion;
  bool lanza_cambio;
  // The count list falls back on its last item when none before it reaches
  // the count (the stirrup pickers); otherwise a value above every item
  // selects nothing.
  bool ultimo_num;
  const char* diam_defecto;
  // The spacing box opens with any mouse button (only the mesh picker).
  bool sep_cualquier_boton;
  int ancho_cerrado, alto_cerrado, ancho_abierto, alto_abierto;  // twips
};

enum class AbiertoBarras { Nada, ListaNum, ListaDiam, CajaSep };

class PickerBarras : public ModeloPicker {
 public:
  const MiembroBarras& Miembro() const { return *m_; }
  bool TieneNum() const { return !m_->items_num.empty(); }
  bool TieneSeparacion() const { return m_->con_separacion; }

  // The count kept but not shown (never stored): a host whose check reads
  // the diameter alone shows only what steers it.
  bool NumOculto() const { return num_oculto_; }
  const std::string& NumBarras() const { return num_; }
  const std::string& Diametro() const { return diam_; }
  const std::string& Separacion() const { return sep_; }
  // Labels change, list selections stay, no event.
  void FijaNumBarras(std::string t) { num_ = std::move(t); }
  void FijaDiametro(std::string t) { diam_ = std::move(t); }
  // The spacing box's text; a change raises Cambio.
  void FijaSeparacion(std::string t);

  // --- what the user does (boton: 1 left, 2 right, 4 middle) ---
  void PulsaNum(int boton);
  void PulsaDiam(int boton);
  void PulsaSep(int boton);
  void EligeNum(int i);  // also a selection set while reading the settings
  void EligeDiam(int i);
  void EscribeSep(std::string t) { FijaSeparacion(std::move(t)); }
  void SepPierdeFoco();
  void ListaPierdeFoco();
  void PierdeFoco();

  AbiertoBarras Abierto() const { return abierto_; }
  const std::vector<std::string>& ItemsNum() const { return m_->items_num; }
  const std::vector<std::string>& ItemsDiam() const { return m_->items_diam; }
  int IndiceNum() const { return sel_num_; }
  int IndiceDiam() const { return sel_diam_; }
  int Ancho() const;  // twips, closed or open
  int Alto() const;

  ListaPropiedades Propiedades() const override;
  // A count or diameter off the picker's own lists (0, "no bars", aside),
  // or a spacing that is no
  // number a float holds (EsNumeroLegible), is left with no choice ("") and
  // noted; its sign and size are the window's to judge, as a typed one's,
  // save a spacing below kSeparacionMinimaBarrasCm that Calculate refuses
  // for every window (RechazoSeparacionPickers).
  bool Fija(const std::string& prop, const std::string& valor) override;
  std::string SinEleccion() const override;
  void LeeBolsa(const BolsaPicker& b) override;
  ListaPropiedades EscribeBolsa() const override;

 protected:
  explicit PickerBarras(const MiembroBarras& m);

 private:
  void LanzaSiToca();
  const MiembroBarras* m_;
  std::string num_, diam_, sep_;
  int sel_num_ = -1, sel_diam_ = -1;
  bool num_oculto_ = false;
  AbiertoBarras abierto_ = AbiertoBarras::Nada;
};

// Stirrups and ties: n ∅ d / s, counts 1-4, diameters 6-16.
class UCNumDiamSep : public PickerBarras {
 public:
  UCNumDiamSep();
  std::unique_ptr<ModeloPicker> Clona() const override {
    return std::make_unique<UCNumDiamSep>(*this);
  }
};
// The same with diameters up to 25.
class UCNumDiamSep2 : public PickerBarras {
 public:
  UCNumDiamSep2();
  std::unique_ptr<ModeloPicker> Clona() const override {
    return std::make_unique<UCNumDiamSep2>(*this);
  }
};
// Groups of longitudinal bars: n ∅ d, counts 1-12, diameters 6-40.
class UCNumDiam : public PickerBarras {
 public:
  UCNumDiam();
  std::unique_ptr<ModeloPicker> Clona() const override {
    return std::make_unique<UCNumDiam>(*this);
  }
};
// Welded wire mesh: ∅ d / s; raises no event.
class UCMallazo : public PickerBarras {
 public:
  UCMallazo();
  std::unique_ptr<ModeloPicker> Clona() const override {
    return std::make_unique<UCMallazo>(*this);
  }
};

// The member table of a bar-picker kind ("UCNumDiamSep" for any other text).
const MiembroBarras& MiembroDe(const std::string& kind);

}  // namespace zv
