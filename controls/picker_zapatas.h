#pragma once
// The footing bar picker: one layer of bars spread across a width W (cm),
// count n and spacing s (cm) kept consistent with W, either per metre
// (n·s = W) or between covers (the outer bars 5 cm inside each edge,
// (n − 1)·s = W − 10). It raises no event; windows read it when they need it.
#include <memory>
#include <string>
#include <vector>

#include "controls/pickers.h"

namespace zv {

enum class AbiertoZapatas { Nada, CajaNum, CajaSep, ListaDiam };

class UCZapatas : public ModeloPicker {
 public:
  UCZapatas();
  std::unique_ptr<ModeloPicker> Clona() const override {
    return std::make_unique<UCZapatas>(*this);
  }

  // Bounds that keep a damaged or odd input from giving a negative spacing
  // or a count no layer can hold.
  static constexpr int kNumMaximo = 9999;

  const std::string& NumBarras() const { return num_; }
  const std::string& Diametro() const { return diam_; }
  const std::string& Separacion() const { return sep_; }
  double AnchoZap() const { return ancho_; }
  bool PorMetro() const { return por_metro_; }

  // Count given: spacing from the count.
  void FijaNumBarras(const std::string& t);
  // Spacing given: count from the spacing.
  void FijaSeparacion(const std::string& t);
  // Width given: the count stays and the spacing follows.
  void FijaAnchoZap(double w);
  void FijaPorMetro(bool v) { por_metro_ = v; }
  // The label shows the text without leading blanks; the list stays.
  void FijaDiametro(const std::string& t);

  // --- what the user does ---
  void PulsaNum() { abierto_ = AbiertoZapatas::CajaNum; }
  void PulsaSep() { abierto_ = AbiertoZapatas::CajaSep; }
  void PulsaDiam(int boton) {
    if (boton == 1) abierto_ = AbiertoZapatas::ListaDiam;
  }
  void EscribeNum(const std::string& t) { FijaNumBarras(t); }
  void EscribeSep(const std::string& t) { FijaSeparacion(t); }
  void EligeDiam(int i);
  void PierdeFoco() { abierto_ = AbiertoZapatas::Nada; }

  AbiertoZapatas Abierto() const { return abierto_; }
  const std::vector<std::string>& ItemsDiam() const;
  int IndiceDiam() const { return sel_diam_; }
  int Alto() const { return abierto_ == AbiertoZapatas::ListaDiam ? 1050 : 270; }

  // The property that holds no number a check could read (a damaged data
  // file's count, diameter or spacing); "" when all hold.
  std::string SinEleccion() const override;
  ListaPropiedades Propiedades() const override;
  bool Fija(const std::string& prop, const std::string& valor) override;
  void LeeBolsa(const BolsaPicker& b) override;
  ListaPropiedades EscribeBolsa() const override;

 private:
  int AnchoEntero() const;
  int Espaciado(int n, double w) const;  // count rule
  void Muestra(int n, double s);

  std::string num_ = "8", diam_ = "12 ", sep_ = "15";
  double ancho_ = 150;
  bool por_metro_ = false;
  bool ocupado_ = false;
  int sel_diam_ = 3;
  AbiertoZapatas abierto_ = AbiertoZapatas::Nada;
};

}  // namespace zv
