#include "controls/esquema_portico.h"

#include <cmath>
#include <optional>

#include "core/numeros.h"
#include "core/vano_isostatico.h"

namespace zv {

namespace {

// A quotient of the tributary rule; nothing when its divisor is 0 (a slab
// span of 0, a floor without load), which makes the whole value 0.
std::optional<double> EsquemaCociente(double a, double b) {
  if (b == 0.0) return std::nullopt;
  return a / b;
}

float EsquemaCarga(std::optional<double> v) {
  if (!v || !std::isfinite(*v)) return 0.0f;
  const float f = static_cast<float>(*v);
  return std::isfinite(f) ? f : 0.0f;
}

struct EsquemaCargas {
  float K = 0, G = 0;
};

// The slab strip beyond beam line 1 and the enclosure at its edge load
// line 1 by the moment M about it: all of M/L1 on a one-span slab (taken
// from line 2), a third of it where the slab continues. The enclosure
// stands on the edge lines; G scales it by the ratio of the line's slab
// load to the plain load of its widths.
EsquemaCargas EsquemaDerivaCargas(int r, int m, double q, double w, double v, double L1,
                                  double L2, double L3) {
  using C = std::optional<double>;
  const double M = q * v * v / 2.0 + w * v;
  const auto suma = [](std::initializer_list<C> partes, double base) -> C {
    double s = base;
    for (const C& p : partes) {
      if (!p) return std::nullopt;
      s += *p;
    }
    return s;
  };
  C K, G;
  if (r == 1 && m == 1) {
    K = suma({EsquemaCociente(M, L1)}, q * L1 / 2.0 + q * v + w);
    const C t = EsquemaCociente(v * v, 2.0 * L1);
    if (t) G = w * (L1 / 2.0 + v + *t);
  } else if (r == 1) {
    const C V = suma({EsquemaCociente(M, 3.0 * L1)}, q * L1 / 12.0);
    if (V) {
      K = q * L1 / 2.0 + q * v + w - *V;
      const C f = EsquemaCociente(q * L1 / 2.0 + q * v - *V, q * L1 / 2.0 + q * v);
      if (f) G = w * (L1 / 2.0 + v) * *f;
    }
  } else if (r == 2 && m == 1) {
    const C t = EsquemaCociente(M, L1);
    if (t) K = q * L1 / 2.0 - *t + w;
    const C u = EsquemaCociente(v * v, 2.0 * L1);
    if (u) G = w * (L1 / 2.0 - *u);
  } else if (r == 2) {
    // The inner line of a two-span slab takes the two-span statics'
    // interior reaction (5/4 q L for equal spans, far more beside a short
    // span); a longer slab keeps the continuity share of its first span.
    const double vanos =
        m == 2 && L1 > 0.0 && L2 > 0.0
            ? q * ReaccionInteriorDosVanos(1.0, L1, L2).R()
            : q * L1 / 2.0 + q * L1 / 12.0 + (m == 2 ? q * L2 / 2.0 + q * L2 / 12.0 : q * L2 / 2.0);
    K = suma({EsquemaCociente(M, 3.0 * L1)}, vanos);
    if (K) {
      const C f = EsquemaCociente(*K, q * (L1 + L2) / 2.0);
      if (f) G = w * (L1 + L2) / 2.0 * *f;
    }
  } else if (m == 2) {  // row 3 on a two-span slab: its far edge
    K = q * L2 / 2.0 - q * L2 / 12.0 + w;
    const C f = EsquemaCociente(q * L2 / 2.0 - q * L2 / 12.0, q * L2 / 2.0);
    if (f) G = w * L2 / 2.0 * *f;
  } else {
    K = q * (L2 + L3) / 2.0;
    G = w * (L2 + L3) / 2.0;
  }
  return {EsquemaCarga(K), EsquemaCarga(G)};
}

}  // namespace

ResultadoEsquemaPortico ActualizaEsquema(const EntradaEsquemaPortico& e) {
  ResultadoEsquemaPortico s;
  // A list without a chosen item, or a choice no list or option holds (a
  // damaged data file), stops the pass.
  if (e.opcion < 0 || e.opcion > 8 || e.lista_portico < 0 || e.lista_portico > 3 ||
      e.lista_forjado < 0 || e.lista_forjado > 2)
    return s;
  int k = e.opcion, c = ColumnaOpcionViga(k), r = FilaOpcionViga(k);
  const int n = 4 - e.lista_portico, m = 3 - e.lista_forjado;
  // A beam beyond the last portal span or the far edge of the slab moves
  // to the nearest one that exists.
  if (c > n) {
    k = k - c + n;
    c = n;
  }
  if (r > m + 1) {
    k -= 3 * (r - m - 1);
    r = m + 1;
  }
  s.completo = true;
  s.opcion = k, s.columna = c, s.fila = r, s.n = n, s.m = m;
  s.portico_continua = n == 4;
  s.panel_derecho_x = kEsquemaPanelDerecho[static_cast<size_t>(n - 1)];
  s.panel_inferior_y = kEsquemaPanelInferior[static_cast<size_t>(m - 1)];

  const double vueloIzq = LeeNumero(std::string_view(e.cot_hz[0]));
  const double vueloDer = LeeNumero(std::string_view(e.cot_hz[5]));
  s.vuelo_izq = vueloIzq != 0.0;
  s.borde_forjado_x = s.vuelo_izq ? kEsquemaBordeConVuelo : kEsquemaBordeSinVuelo;
  s.vuelo_der = !s.portico_continua && vueloDer != 0.0;
  s.TxCota0 = e.cot_hz[0];
  s.TxCota4 = e.cot_hz[5];
  s.ChVigIzq = c > 1 ? 1 : (vueloIzq != 0.0 ? 2 : 0);
  s.ChVigDer = c < n ? 1 : (vueloDer != 0.0 ? 2 : 0);
  s.TxCota1 = e.cot_hz[static_cast<size_t>(c)];
  const double v = LeeNumero(std::string_view(e.cot_vert[0]));
  s.vuelo_vert = v != 0.0;
  s.TxCota5 = FormatoLibreUsuario(LeeNumero(std::string_view(e.cot_vert[static_cast<size_t>(r - 1)])));
  s.TxCota6 = FormatoLibreUsuario(LeeNumero(std::string_view(e.cot_vert[static_cast<size_t>(r)])));
  if (e.cargando) return s;

  const double q = e.carga_perm + e.carga_var;
  const double w = e.cerramiento / 1000.0;
  const EsquemaCargas cargas =
      EsquemaDerivaCargas(r, m, q, w, v, LeeNumero(std::string_view(e.cot_vert[1])),
                          LeeNumero(std::string_view(e.cot_vert[2])),
                          LeeNumero(std::string_view(e.cot_vert[3])));
  s.cargas = true;
  s.K = cargas.K;
  s.G = cargas.G;
  return s;
}

}  // namespace zv
