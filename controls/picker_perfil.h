#pragma once
// The steel profile picker: number of profiles (1 or 2 side by side), series
// and size from the rolled-section catalogue, or a section typed by the user
// ("otro"); it shows the section data of the choice and raises Cambio after
// every recomputation. A setter of Num, Perfil, Tamano or Ancho returns with
// the data recomputed, so a host may set Tamano and read Canto right after.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "controls/catalogo_perfiles.h"
#include "controls/pickers.h"

namespace zv {

enum class AbiertoPerfil { Nada, ListaPerfil, ListaTam };

class UCPerfil : public ModeloPicker {
 public:
  UCPerfil();
  std::unique_ptr<ModeloPicker> Clona() const override { return std::make_unique<UCPerfil>(*this); }

  // Series index of a name in any case: "UPN" 0 … "HEM" 5, "OTRO"/"XXX" 6,
  // anything else -1.
  static int IndicePerfil(std::string_view nombre);

  // --- properties ---
  const std::string& Num() const { return num_; }
  const std::string& Perfil() const { return perfil_; }
  const std::string& Tamano() const { return tam_; }
  const std::string& Canto() const { return canto_; }
  const std::string& Ancho() const { return ancho_; }
  const std::string& EspAla() const { return esp_ala_; }
  const std::string& EspAlma() const { return esp_alma_; }
  float AnchoPerfil() const { return ancho_perfil_; }
  float Radio1() const { return radio1_; }
  int VerDatos() const { return ver_datos_; }
  // User-defined mode: the edit box as typed; otherwise the shown value.
  const std::string& Area() const { return Dato(0); }
  const std::string& Ix() const { return Dato(1); }
  const std::string& Iy() const { return Dato(2); }
  // The thickest plate (mm) of a section typed by its properties, as typed:
  // the steel's yield strength falls with it, and area and inertias alone
  // do not tell it. Empty: not given, the thin band is taken.
  const std::string& EspMax() const { return esp_max_; }
  // Whether the host reads that thickness (a steel member's yield
  // strength) and so shows its box in the typed mode.
  bool ConEspesor() const { return con_espesor_; }
  std::uint32_t ColorFondoEdit() const { return color_edit_; }

  // "1" or "2"; any other value is taken as 1.
  void FijaNum(const std::string& v);
  // Series by name in any case; a name outside the catalogue takes IPE.
  void FijaPerfil(const std::string& v);
  // A size off the series' list takes the largest size not above it.
  void FijaTamano(const std::string& v);
  void FijaCanto(std::string v) { canto_ = std::move(v); }
  void FijaAncho(const std::string& v);
  // Only in user-defined mode; the text is kept as given.
  void FijaArea(const std::string& v) { FijaDato(0, v); }
  void FijaIx(const std::string& v) { FijaDato(1, v); }
  void FijaIy(const std::string& v) { FijaDato(2, v); }
  // Kept as given, even a text that is no number: the thin band an empty
  // box means must never stand for a damaged value (SinEleccion names it).
  void FijaEspMax(std::string v) { esp_max_ = std::move(v); }
  void FijaVerDatos(int v);
  void FijaColorFondoEdit(std::uint32_t c) { color_edit_ = c; }

  // The section data of the current choice (see CalculaDatosPerfil);
  // while the recompute lock is set it only raises Cambio.
  void DatosPerfil();
  // The recompute lock, for a host that sets several values and then
  // recomputes once.
  bool Bloqueado() const { return bloqueo_; }
  void Bloquea(bool b) { bloqueo_ = b; }

  // --- what the user does ---
  void PulsaNum();  // toggles 1 <-> 2
  void PulsaPerfil() { abierto_ = AbiertoPerfil::ListaPerfil; }
  void PulsaTam() { abierto_ = AbiertoPerfil::ListaTam; }
  void EligePerfil(int i);  // 0..6
  void EligeTam(int i);     // position in TamanosLista()
  void EscribeAncho(const std::string& t);
  void SaleAncho();  // leaving the width box, or Enter
  void EscribeCanto(const std::string& t) { canto_ = t; }
  // The typed boxes of a user-defined section: 0 area, 1 Ix, 2 Iy.
  void EscribeDato(int k, const std::string& t);
  void SaleDato(int k);
  void EscribeEspMax(const std::string& t) { esp_max_ = t; }
  void PierdeFoco() { abierto_ = AbiertoPerfil::Nada; }

  // --- what the view shows ---
  int Serie() const { return serie_; }
  bool Usuario() const { return serie_ == kSerieUsuario; }
  AbiertoPerfil Abierto() const { return abierto_; }
  const std::vector<int>& TamanosLista() const { return tamanos_; }
  int IndiceTam() const { return sel_tam_; }
  const std::string& Mostrado(int k) const { return lb_[static_cast<size_t>(k)]; }
  const std::string& Tecleado(int k) const { return tx_[static_cast<size_t>(k)]; }
  static const std::vector<std::string>& EntradasSerie();

  ListaPropiedades Propiedades() const override;
  // A width, depth or section datum that is no number a float holds
  // (EsNumeroLegible) is left empty and noted; SinEleccion names it (the
  // depth and data only for the user's own section, the ones it reads).
  bool Fija(const std::string& prop, const std::string& valor) override;
  std::string SinEleccion() const override;
  void LeeBolsa(const BolsaPicker& b) override;
  ListaPropiedades EscribeBolsa() const override;

 private:
  static constexpr int kSerieUsuario = 6;
  bool ModoUsuarioTexto() const { return SerieTecleada(perfil_); }
  const std::string& Dato(int k) const {
    return ModoUsuarioTexto() ? tx_[static_cast<size_t>(k)] : lb_[static_cast<size_t>(k)];
  }
  void FijaDato(int k, const std::string& v);
  void CambioSerie();

  std::string num_ = "1", perfil_, tam_, canto_ = "12", ancho_ = "8";
  // The width last given by the host or typed: a pair's width raised to the
  // contact width of one size goes back to it when a smaller size is taken
  // (a data file sets Ancho before Tamano).
  std::string ancho_pedido_ = "8";
  std::string esp_ala_, esp_alma_;
  std::string esp_max_;
  bool con_espesor_ = false;
  std::array<std::string, 3> lb_, tx_;
  float ancho_perfil_ = 0, radio1_ = 1;
  int ver_datos_ = 0;
  std::uint32_t color_edit_ = kColorBoton;
  int serie_ = -1;
  std::vector<int> tamanos_;
  int sel_tam_ = -1;
  bool bloqueo_ = false, guarda_serie_ = false;
  AbiertoPerfil abierto_ = AbiertoPerfil::Nada;
};

}  // namespace zv
