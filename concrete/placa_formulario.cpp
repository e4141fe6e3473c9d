/*
 * Carries the slab panel between its window and the check: it reads the boxes and bar pickers into
 * an EntradaPlaca, maps a refusal's box code back to the control it names, turns a ResultadoPlaca
 * into box texts and writes them, and declares the self-check's actions. The column position read
 * from the OpPosPil options picks the row of kPlacaCajas, so reading, the unread-box test and the
 * refusal's box name all use the same span boxes. PrimerPicker gives each band's first UCArVig
 * picker. Each band then reads three picker pairs, at offsets 0, 2 and 4, with the added picker
 * one index above its base.
 */
#include "concrete/placa_formulario.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

#include "concrete/calc_placa.h"
#include "core/mensajes.h"
#include "core/ventana_elemento.h"
#include "core/veredicto.h"
#include "core/numeros.h"
#include "listing/kit_listado.h"

namespace zv::placa {

namespace {

double PlacaNumero(const std::string& texto) { return LeeNumero(std::string_view(texto)); }
double PlacaCaja(Formulario& f, const char* nombre, int i = -1) {
  return PlacaNumero(f(nombre, i).Text());
}
// Counts and diameters of the bar pickers are whole numbers.
double PlacaEntero(const Control& c, const char* prop) {
  // nearbyint under the default rounding mode, so a count typed as 2.6 reads as 3.
  return std::nearbyint(PlacaNumero(c.Prop(prop)));
}

// Span boxes txtForj by position (1..3): span X, span Y, cantilever X,
// cantilever Y (-1 where the position has none).
constexpr int kPlacaCajas[3][4] = {{5, 6, -1, -1}, {7, 8, 9, -1}, {10, 11, 12, 13}};

// The plain number text of a warning value: a blank before a value that is
// not negative, a point as separator.
std::string PlacaValorAviso(double v) { return (v >= 0.0 ? " " : "") + FormatoLibre(v); }

// ">100" where the ratio was not formed, as ResultadoBanda's sin_ flags mark it.
std::string PlacaCoef(bool sin, double v) { return sin ? ">100" : TextoCoefSeguridad(v); }

}  // namespace

// Six pickers per band group: three ParBarras of two pickers each.
int PrimerPicker(TipoPlaca tipo, Banda banda) { return 6 * GrupoDeBanda(tipo, banda); }

// The last option set wins; with none set, or none existing, the column counts as central. Option
// i gives position i + 1.
int LeePosicion(const Formulario& f) {
  int pos = kCentro;
  for (int i = 0; i < 3; ++i)
    if (f.Existe("OpPosPil", i) && f.C("OpPosPil", i).Value() != 0) pos = i + 1;
  return pos;
}

// TxtQ(0) is unread at a central column. txtForj(4) is always unread, since the depth is summed
// from boxes 2 and 3. A span box from 5 on is unread unless it is in the position's row: at an
// edge column (row 7, 8, 9, -1), boxes 5, 6 and 10..13 are unread. Boxes 0..3 are never flagged.
bool CajaNoLeidaPlaca(const Formulario& f, const Control& c) {
  const int pos = LeePosicion(f);
  if (c.Name() == "TxtQ") return c.Index() == 0 && pos == kCentro;
  if (c.Name() != "txtForj") return false;
  if (c.Index() == 4) return true;
  const int* propias = kPlacaCajas[pos - 1];
  return c.Index() >= 5 && std::find(propias, propias + 4, c.Index()) == propias + 4;
}

EntradaPlaca LeeEntradaPlaca(Formulario& f, TipoPlaca tipo, const ContextoPlaca& ctx,
                             const char* particion) {
  EntradaPlaca e;
  e.tipo = tipo;
  e.ctx = ctx;
  e.posicion = LeePosicion(f);
  const bool ret = tipo == TipoPlaca::Reticular;
  if (ret) {
    // ListIndex counts from 0, so the list maps onto kTabiques, kMuros and kSinTabiqueria (1..3).
    e.tipo_tabiqueria = f[particion].ListIndex() + 1;
    e.ancho_nervio = PlacaCaja(f, "txtForj", 0);
    e.intereje = PlacaCaja(f, "txtForj", 1);
    e.capa = PlacaCaja(f, "txtForj", 3);
    // The total depth is the void's depth plus the topping, the sum its
    // locked box shows (in the same figures), whatever a stored file left
    // in that box.
    e.canto = PlacaNumero(FormatoLibre(PlacaCaja(f, "txtForj", 2) + PlacaCaja(f, "txtForj", 3)));
    const Control& malla = f("UCMall", 0);
    e.malla_diametro = PlacaNumero(malla.Prop("Diametro"));
    e.malla_separacion = PlacaNumero(malla.Prop("Separacion"));
  } else {
    e.canto = PlacaCaja(f, "txtCanto");
  }
  const int* cajas = kPlacaCajas[e.posicion - 1];
  e.luz_x = PlacaCaja(f, "txtForj", cajas[0]);
  e.luz_y = PlacaCaja(f, "txtForj", cajas[1]);
  // Where the row holds -1, the cantilever keeps its default of 0.
  if (cajas[2] >= 0) e.voladizo_x = PlacaCaja(f, "txtForj", cajas[2]);
  if (cajas[3] >= 0) e.voladizo_y = PlacaCaja(f, "txtForj", cajas[3]);
  const auto grupo = [&](int i) {
    const Control& c = f("UCArVig", i);
    return GrupoBarras{PlacaEntero(c, "NumBarras"), PlacaEntero(c, "Diametro")};
  };
  const auto par = [&](int i) {
    // The added picker counts only while the tick box ChArV(i + 1) holds exactly 1.
    return ParBarras{grupo(i), grupo(i + 1), f("ChArV", i + 1).Value() == 1};
  };
  for (int b = 0; b < 4; ++b) {
    const int k = PrimerPicker(tipo, static_cast<Banda>(b));
    // Top at support 1 from picker k, top at support 2 from k + 2, bottom from k + 4. The forces
    // are left empty here, so the pickers are what the check reads.
    e.bandas[static_cast<std::size_t>(b)] = {par(k), par(k + 2), par(k + 4), std::nullopt};
  }
  return e;
}

std::string CasillaRechazo(const Aviso& rechazo, TipoPlaca tipo, int posicion) {
  // A refusal that carries no box code names no box.
  if (rechazo.valores.empty()) return {};
  const int casilla = static_cast<int>(rechazo.valores[0]);
  const bool ret = tipo == TipoPlaca::Reticular;
  // The position is clamped to 1..3 so the row lookup stays inside kPlacaCajas.
  const int p = std::clamp(posicion, 1, 3) - 1;
  const auto forj = [](int i) { return "txtForj(" + std::to_string(i) + ")"; };
  switch (casilla) {
    case kCasillaAnchoNervio:
      return forj(0);
    case kCasillaIntereje:
      return forj(1);
    case kCasillaCapa:
      return forj(3);
    case kCasillaCanto:
      // A waffle slab's depth refusal names the locked total box txtForj(4).
      return ret ? forj(4) : "txtCanto";
    case kCasillaLuzX:
      return forj(kPlacaCajas[p][0]);
    case kCasillaLuzY:
      return forj(kPlacaCajas[p][1]);
    case kCasillaVoladizoX:
      // Empty where the position has no cantilever in that direction.
      return kPlacaCajas[p][2] >= 0 ? forj(kPlacaCajas[p][2]) : "";
    case kCasillaVoladizoY:
      return kPlacaCajas[p][3] >= 0 ? forj(kPlacaCajas[p][3]) : "";
    case kCasillaInferior: {
      if (rechazo.valores.size() < 2) return {};
      const int b = std::clamp(static_cast<int>(rechazo.valores[1]), 0, 3);
      // valores[1] is the band, clamped to 0..3; its bottom picker is 4 above the band's first.
      return "UCArVig(" + std::to_string(PrimerPicker(tipo, static_cast<Banda>(b)) + 4) + ")";
    }
    case kCasillaFuerza: {
      if (rechazo.valores.size() < 3) return {};
      const int b = std::clamp(static_cast<int>(rechazo.valores[1]), 0, 3);
      const int i = std::clamp(static_cast<int>(rechazo.valores[2]), 0, 2);
      // valores[2] picks top 1, top 2 or bottom (0..2). The force box sits at the same offset as
      // that pair's base picker: 0, 2 or 4.
      return "txArmVig(" + std::to_string(PrimerPicker(tipo, static_cast<Banda>(b)) + 2 * i) +
             ")";
    }
    default:
      return {};
  }
}

std::string TextoRechazoPlaca(const Aviso& rechazo, TipoPlaca tipo, int posicion) {
  return Msg(rechazo.msg) + CasillaRechazo(rechazo, tipo, posicion);
}

std::string TextoRechazoPlaca(const Formulario& f, const Aviso& rechazo, TipoPlaca tipo,
                              int posicion) {
  const std::string nombre = CasillaRechazo(rechazo, tipo, posicion);
  // The control's label when the name is found on the form; otherwise the bare name is appended.
  const Control* c = nombre.empty() ? nullptr : f.BuscaNombreCompleto(nombre);
  return Msg(rechazo.msg) + (c ? RotuloCaja(*c) : nombre);
}

std::string TituloRechazoPlaca(const Aviso& rechazo) {
  // A durability refusal gets title Msg(29); every other refusal gets Msg(9).
  return rechazo.msg == kRechazoDurabilidad ? Msg(29) : Msg(9);
}

std::string TextoAvisoPlaca(const Aviso& a) {
  // Warnings 531 and 532 carry a number and a message: for example, values {2.5, 300} give
  // Msg(a.msg) + " 2.5%) " + Msg(300).
  if ((a.msg == 531 || a.msg == 532) && a.valores.size() >= 2)
    return Msg(a.msg) + PlacaValorAviso(a.valores[0]) + "%) " + Msg(static_cast<int>(a.valores[1]));
  if (a.msg == kAvisoBandaFlexion && a.valores.size() >= 2) {
    // By Banda, then the edge column lines' bands (kBordeY, kBordeX).
    static constexpr int kTituloBanda[6] = {383, 380, 385, 384, 2044, 2045};
    // Values 0..3 are the bands in Banda order, 4 and 5 the edge column lines' bands. The section
    // is 0 support 1, 1 span, 2 support 2; both indices are clamped.
    const int b = std::clamp(static_cast<int>(a.valores[0]), 0, 5);
    const int i = std::clamp(static_cast<int>(a.valores[1]), 0, 2);
    const std::string seccion =
        i == 1 ? Msg(kTextoVano) : Msg(kTextoApoyo) + (i == 0 ? " 1" : " 2");
    return Msg(a.msg) + " " + Msg(kTituloBanda[b]) + ", " + seccion + ".";
  }
  return Msg(a.msg);
}

std::vector<std::string> TextosAvisosPlaca(const ResultadoPlaca& r) {
  std::vector<std::string> v;
  for (const Aviso& a : r.avisos) v.push_back(TextoAvisoPlaca(a));
  return v;
}

TextosResultadoPlaca TextosResultado(const ResultadoPlaca& r) {
  TextosResultadoPlaca t;
  // An uncomputed result leaves every text empty.
  if (!r.calculado) return t;
  for (std::size_t i = 0; i < t.TxLv.size(); ++i) t.TxLv[i] = FormatoLibreUsuario(r.LongBarras[i]);
  for (int b = 0; b < 4; ++b) {
    const ResultadoBanda& rb = r.bandas[static_cast<std::size_t>(b)];
    // Each band's three boxes run support 1, span, support 2 from kCodigoBanda: the central Y band
    // (3) fills txtMf 9, 10 and 11.
    const int k = kCodigoBanda[static_cast<std::size_t>(b)];
    t.txtMf[static_cast<std::size_t>(k)] = PlacaCoef(rb.sin_coef1, rb.coef1);
    t.txtMf[static_cast<std::size_t>(k + 1)] = PlacaCoef(rb.sin_coefv, rb.coefv);
    t.txtMf[static_cast<std::size_t>(k + 2)] = PlacaCoef(rb.sin_coef2, rb.coef2);
  }
  t.TxtRes1 = TextoCoefSeguridad(r.CoefX);
  t.TxtRes2 = TextoCoefSeguridad(r.CoefY);
  switch (r.texto_canto) {
    case TextoCanto::Cumple:
      t.TxtRes3 = Msg(294);
      break;
    case TextoCanto::NoCumple:
      t.TxtRes3 = Msg(295);
      break;
    case TextoCanto::Relacion: {
      // The active deflection as a ratio of the smaller span, where one
      // can be formed, a lifted slab's by its size.
      const double f = r.FlechaActiva;
      // Where SinFlecha finds no ratio to form, the ratio text gets nullopt; otherwise the span
      // over the deflection is made a whole ratio.
      t.TxtRes3 = TextoRelacionFlecha(SinFlecha(f, r.LuzMenor)
                                          ? std::nullopt
                                          : std::optional<double>(
                                                RelacionFlechaEntera(r.LuzMenor / f)));
      break;
    }
  }
  return t;
}

std::string TextoFlechaPlaca(double f, double luz) { return listado::Flecha(f, luz); }

void EscribeResultadoPlaca(Formulario& f, const ResultadoPlaca& r, TipoPlaca tipo) {
  if (!r.calculado) return;
  const TextosResultadoPlaca t = TextosResultado(r);
  // The eight lengths go in order to the odd-numbered layout of TxLv boxes named in
  // ResultadoPlaca.
  static constexpr int kCajasLongitud[8] = {0, 2, 6, 8, 12, 14, 18, 20};
  for (std::size_t i = 0; i < 8; ++i) f("TxLv", kCajasLongitud[i]).FijaText(t.TxLv[i]);
  for (int k = 0; k < 12; ++k) f("txtMf", k).FijaText(t.txtMf[static_cast<std::size_t>(k)]);
  f["TxtRes1"].FijaText(t.TxtRes1);
  f["TxtRes2"].FijaText(t.TxtRes2);
  f["TxtRes3"].FijaText(t.TxtRes3);
  // The solid slab's window keeps its mesh label as it is.
  if (tipo == TipoPlaca::Reticular) f("LbMall", 0).FijaVisible(r.malla_no_valida);
}

TextosVentanaPlaca LeeTextosPlaca(Formulario& f, const std::string& titulo,
                                  const char* particion) {
  TextosVentanaPlaca t;
  t.titulo = titulo;
  t.planta = TextoElegido(f, "CmbPlanta");
  t.particion = TextoElegido(f, particion);
  t.ambiente_general = TextoElegido(f, "CmbAmbGral");
  t.ambiente_especifico = TextoElegido(f, "CmbAmbEspec");
  // Index 0 where the window has no specific-exposure list.
  t.indice_ambiente_especifico = f.Existe("CmbAmbEspec") ? f["CmbAmbEspec"].ListIndex() : 0;
  t.cemento = TextoElegido(f, "CmbCem");
  t.tipo_caseton = TextoElegido(f, "cmbTipoFor");
  // The void depth and topping are kept as typed text, not parsed.
  if (f.Existe("txtForj", 2)) t.canto_caseton = f("txtForj", 2).Text();
  if (f.Existe("txtForj", 3)) t.capa = f("txtForj", 3).Text();
  return t;
}

void DeclaraCerramientoPlaca(Autocomprobacion& a, std::vector<std::string> suben,
                             UltimoResultadoPlaca ultimo) {
  a.Accion("TxtQ(0)", Autocomprobacion::Efecto::Ambos,
           "the enclosure on an overhang's free edge stands there for good: its root moment, at "
           "its favourable value, holds the exterior support and lowers the span's moment and "
           "deflection up to the 0.30 M0 that support is credited",
           std::move(suben))
      .Cuando("an edge cantilever below its 0.30 M0 cap", [ultimo](const Formulario& f) {
        // The action applies only when a last result exists, was calculated, and
        // VoladizoAliviaVano holds for it.
        const ResultadoPlaca* r = ultimo(f);
        return r && r->calculado && VoladizoAliviaVano(*r);
      });
}

void DeclaraSeccionPlaca(Autocomprobacion& a, TipoPlaca tipo) {
  // One sketch a direction shows at a time; the other band's bars and
  // ticks are a click away and always read.
  a.Vistas({"CmBanda(0)", "CmBanda(1)", "CmBanda(2)", "CmBanda(3)"});
  // The depth box declared is the void depth txtForj(2) on a waffle slab and txtCanto on a solid
  // slab.
  a.Resistencia(tipo == TipoPlaca::Reticular ? "txtForj(2)" : "txtCanto", 1);
  // Only the bar counts of each band's three base pickers are declared; the added pickers are not.
  for (Banda b : {kSoportesX, kCentralX, kSoportesY, kCentralY})
    for (int k : {0, 2, 4})
      a.Resistencia("UCArVig(" + std::to_string(PrimerPicker(tipo, b) + k) + ").NumBarras");
}

}  // namespace zv::placa
