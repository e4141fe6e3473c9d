/*
 * Computes characteristic masonry strengths from unit strength fb and mortar strength fm, then
 * formats them for display. CalculaFabrica is the entry point: it converts inputs to N/mm2,
 * validates every index, and calls the table and formula helpers. It then scales the results back
 * to the work's unit. FkDeOtroSistema reruns CalculaFabrica in both unit systems to tell which one
 * a stored fk belongs to. TextosDeFabrica turns a result into strings and puts one dash marker in
 * every strength field when the result is invalid.
 */
#include "masonry/calc_fabrica.h"

#include <cmath>

#include "core/numeros.h"

namespace zv {

namespace {

constexpr int kTiposFabrica = 7, kGruposFabrica = 6, kMorterosFabrica = 3;

bool EnLista(int i, int n) { return i >= 0 && i < n; }

// The table's fm bands of fvk0: fm <= 1, 1 < fm <= 2.5, fm > 2.5 (N/mm2).
int BandaFvk(double fm) { return fm <= 1 ? 0 : fm <= 2.5 ? 1 : 2; }

// N/mm2 to the work's unit and back.
double FactorFabrica(int unidades) { return unidades == 1 ? 10.0 : 1.0; }

}  // namespace

double KFabrica(int tipo_fabr, int muro) {
  // One leaf / two leaves.
  static const double k[kTiposFabrica][2] = {{0.60, 0.50}, {0.60, 0.50}, {0.55, 0.45},
                                             {0.50, 0.40}, {0.40, 0.35}, {0.60, 0.50},
                                             {0.60, 0.50}};
  // Out-of-range indices give 0 rather than reading outside the table.
  if (!EnLista(tipo_fabr, kTiposFabrica) || !EnLista(muro, 2)) return 0;
  return k[tipo_fabr][muro];
}

double FkFabrica(const EntradaFabrica& e, double fb, double fm) {
  // The thin-layer formula applies only when the mortar is thin-layer and the masonry is one of
  // these three types; every other mix uses K, fb and fm. Example: K 0.60, fb 16, fm 16 gives 0.60
  // · 6.06 · 2 ≈ 7.28.
  const bool junta_delgada =
      e.mortero == kMorteroJuntaDelgada &&
      (e.tipo_fabr == kMacizoJuntaDelgada || e.tipo_fabr == kLadrilloMacizo ||
       e.tipo_fabr == kBloquesAligerados);
  if (junta_delgada) return 0.8 * std::pow(fb, 0.85);
  return KFabrica(e.tipo_fabr, e.muro) * std::pow(fb, 0.65) * std::pow(fm, 0.25);
}

double Fvk0Fabrica(int tipo, double fm) {
  if (!EnLista(tipo, kGruposFabrica)) return 0;
  const int b = BandaFvk(fm);
  static const double ceramica[3] = {0.10, 0.20, 0.30};
  static const double hormigon[3] = {0.10, 0.15, 0.20};
  static const double natural[3] = {0.10, 0.15, 0.15};
  static const double limite[3] = {1.2, 1.5, 1.7};
  // Natural stone has a fixed limit of 1.0, while the other groups use the band's limit. For
  // example, ceramic units with fm 2 fall in band 1 and give min(0.20, 1.5) = 0.20.
  double fvk0 = 0, lim = 0;
  if (tipo == kPiezaCeramica || tipo == kSilicoCalcareo) {
    fvk0 = ceramica[b], lim = limite[b];
  } else if (tipo == kPiedraNatural) {
    fvk0 = natural[b], lim = 1.0;
  } else {
    fvk0 = hormigon[b], lim = limite[b];
  }
  // fvk = fvk0 + 0.36 sd with sd = 0 here, bounded by the table's limit.
  return std::fmin(fvk0, lim);
}

// Takes the lowest fvk0 over all six groups for fm's band.
double Fvk0FabricaMenor(double fm) {
  double menor = Fvk0Fabrica(0, fm);
  for (int g = 1; g < kGruposFabrica; ++g) menor = std::fmin(menor, Fvk0Fabrica(g, fm));
  return menor;
}

FlexionFabrica FxkFabrica(int tipo, int mortero, double fm) {
  if (!EnLista(tipo, kGruposFabrica) || !EnLista(mortero, kMorterosFabrica)) return {};
  // Columns: ordinary fm < 5, ordinary fm >= 5, thin-layer, lightweight.
  static const FlexionFabrica t[kGruposFabrica][4] = {
      {{0.10, 0.20}, {0.10, 0.40}, {0.15, 0.15}, {0.10, 0.10}},  // ceramic
      {{0.05, 0.20}, {0.10, 0.40}, {0.20, 0.30}, {0, 0}},        // calcium silicate
      {{0.05, 0.20}, {0.10, 0.40}, {0.20, 0.30}, {0, 0}},        // dense concrete
      {{0.05, 0.40}, {0.10, 0.40}, {0.15, 0.20}, {0.10, 0.15}},  // aerated concrete
      {{0.05, 0.40}, {0.10, 0.40}, {0, 0}, {0, 0}},              // manufactured stone
      {{0.05, 0.20}, {0.10, 0.40}, {0.15, 0.15}, {0, 0}}};       // natural stone
  // Ordinary mortar picks column 0 or 1 by fm. Any other mortar index i uses column i+1. An entry
  // of 0 marks a combination the table does not give.
  const int col = mortero == kMorteroOrdinario ? (fm < 5 ? 0 : 1) : mortero + 1;
  return t[tipo][col];
}

double FluenciaFabrica(int tipo_fabr) {
  if (tipo_fabr == kMacizoJuntaDelgada) return 1.0;
  if (tipo_fabr >= kLadrilloMacizo && tipo_fabr <= kBloquesHuecos) return 1.5;
  return 0;
}

double GammaMFabrica(int cat_control, int cat_ejec) {
  static const double g[3][2] = {{1.7, 2.0}, {2.2, 2.5}, {2.7, 3.0}};
  if (!EnLista(cat_control, 2) || !EnLista(cat_ejec, 3)) return 0;
  // The table is indexed by execution category first and control category second, which matches
  // the two bounds checked above.
  return g[cat_ejec][cat_control];
}

ResultadoFabrica CalculaFabrica(const EntradaFabrica& e, int unidades) {
  ResultadoFabrica r;
  r.fluencia = FluenciaFabrica(e.tipo_fabr);
  r.gamma_m = GammaMFabrica(e.cat_control, e.cat_ejec);
  // When unidades is 1, inputs are divided by 10 before use; for example, fb 200 becomes 20 N/mm2.
  // Results are multiplied by the same factor afterwards.
  const double f = FactorFabrica(unidades);
  const double fb = e.fb / f, fm = e.fm / f;
  // Fluencia and gamma_m are already set, so an early return still reports them.
  if (!(fb >= 0) || !(fm >= 0) || !std::isfinite(fb) || !std::isfinite(fm) ||
      !EnLista(e.tipo_fabr, kTiposFabrica) || !EnLista(e.tipo, kGruposFabrica) ||
      !EnLista(e.muro, 2) || !EnLista(e.mortero, kMorterosFabrica))
    return r;
  const FlexionFabrica x = FxkFabrica(e.tipo, e.mortero, fm);
  r.fk = FkFabrica(e, fb, fm) * f;
  r.fvk0 = Fvk0Fabrica(e.tipo, fm) * f;
  r.fxk1 = x.fxk1 * f;
  r.fxk2 = x.fxk2 * f;
  // Sets E to 1000 · fk in the work's unit.
  r.e = 1000 * r.fk;
  r.valido = std::isfinite(r.e);
  return r;
}

bool FkDeOtroSistema(const EntradaFabrica& e, double fk_guardado, int unidades) {
  // This is true only when the stored fk is within 0.5% of the other system's value and not of the
  // current one's. Example: unidades 1 gives an fk of 50 here and 5 in the other system, so a
  // stored value of 5.0 returns true.
  const int otro = unidades == 1 ? 0 : 1;
  const ResultadoFabrica propio = CalculaFabrica(e, unidades);
  const ResultadoFabrica ajeno = CalculaFabrica(e, otro);
  auto coincide = [fk_guardado](const ResultadoFabrica& r) {
    return r.valido && r.fk > 0 && std::fabs(fk_guardado - r.fk) <= 0.005 * r.fk;
  };
  return coincide(ajeno) && !coincide(propio);
}

TextosFabrica TextosDeFabrica(const ResultadoFabrica& r) {
  TextosFabrica t;
  t.fluencia = FormatoDec2(r.fluencia);
  t.gamma_m = FormatoDec2(r.gamma_m);
  if (!r.valido) {
    const std::string raya = "\xE2\x80\x93";
    t.fk_libre = t.fk = t.fvk0 = t.fxk1 = t.fxk2 = t.e = raya;
    return t;
  }
  // A zero flexural strength means the table gives no value, so it is shown as "No".
  auto flexion = [](double v) { return v == 0 ? std::string("No") : FormatoDec2(v); };
  t.fk_libre = FormatoLibreUsuario(r.fk);
  t.fk = FormatoDec2(r.fk);
  t.fvk0 = FormatoDec2(r.fvk0);
  t.fxk1 = flexion(r.fxk1);
  t.fxk2 = flexion(r.fxk2);
  t.e = FormatoEntero(r.e);
  return t;
}

}  // namespace zv
