#include "controls/esquema_portico.h"

#include <algorithm>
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
// from line 2). The enclosure stands on the edge lines; G scales it by the
// ratio of the line's slab load to the plain load of its widths.
//
// A continuous slab's lines take the larger of the continuity shares (q L/2
// +- q L/12) and the slab's own statics, the three-moment equation over its
// spans with every span loaded (ReaccionesVigaContinuaMayores): beside a
// short span, or on a slab of three spans or more (interior 1.10 q L for
// three equal spans, 1.13 where it goes on), the shares fall far short. A
// slab of three or more spans may go on beyond L3: the statics take the
// worse of that support free and fixed. The edge lines of two spans keep
// their shares, which the statics never reach (q L/2 - M_B/L is at most
// 0.406 q L, beside a span half as long); the edge of three spans does not
// (a long third span sags line 2 and throws the first span onto line 1).
// The strip's moment M at line 1 raises the first span's end moment there
// and continuity passes a sagging share on: line 1 takes M/L1 and more
// (1.25 M/L1 beside an equal span), line 3 a share as well. Line 2 keeps
// the M/(3 L1) it always took, though the statics relieve it, since the
// strip's use load may be away. A span of no length leaves the shares as
// they stand.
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
  // The slab's statics under its load and under the strip's moment alone.
  const auto estatica = [&](double carga, double M0) {
    return m == 2 ? ReaccionesVigaContinuaMayores(carga, {L1, L2}, M0, false)
                  : ReaccionesVigaContinuaMayores(carga, {L1, L2, L3}, M0, true);
  };
  ReaccionesContinua losa, vuelo;
  if (m >= 2) {
    losa = estatica(q, 0.0);
    vuelo = estatica(0.0, M);
  }
  const bool continua = losa.n > 0 && vuelo.n > 0;
  const auto losa_en = [&](int linea, double cuota) {
    return continua ? std::max(cuota, losa.R[static_cast<size_t>(linea - 1)]) : cuota;
  };
  const auto vuelo_en = [&](int linea) {
    return continua ? std::max(0.0, vuelo.R[static_cast<size_t>(linea - 1)]) : 0.0;
  };
  C K, G;
  if (r == 1 && m == 1) {
    K = suma({EsquemaCociente(M, L1)}, q * L1 / 2.0 + q * v + w);
    const C t = EsquemaCociente(v * v, 2.0 * L1);
    if (t) G = w * (L1 / 2.0 + v + *t);
  } else if (r == 1) {
    const C tira = continua ? C(vuelo.R[0]) : EsquemaCociente(-M, 3.0 * L1);
    K = suma({tira}, losa_en(1, q * L1 / 2.0 - q * L1 / 12.0) + q * v + w);
    if (K) {
      const C f = EsquemaCociente(*K - w, q * L1 / 2.0 + q * v);
      if (f) G = w * (L1 / 2.0 + v) * *f;
    }
  } else if (r == 2 && m == 1) {
    const C t = EsquemaCociente(M, L1);
    if (t) K = q * L1 / 2.0 - *t + w;
    const C u = EsquemaCociente(v * v, 2.0 * L1);
    if (u) G = w * (L1 / 2.0 - *u);
  } else if (r == 2) {
    const double cuotas =
        q * L1 / 2.0 + q * L1 / 12.0 + q * L2 / 2.0 + (m == 2 ? q * L2 / 12.0 : 0.0);
    K = suma({EsquemaCociente(M, 3.0 * L1)}, losa_en(2, cuotas));
    if (K) {
      const C f = EsquemaCociente(*K, q * (L1 + L2) / 2.0);
      if (f) G = w * (L1 + L2) / 2.0 * *f;
    }
  } else if (m == 2) {  // row 3 on a two-span slab: its far edge
    K = losa_en(3, q * L2 / 2.0 - q * L2 / 12.0) + vuelo_en(3) + w;
    const C f = EsquemaCociente(*K - w, q * L2 / 2.0);
    if (f) G = w * L2 / 2.0 * *f;
  } else {
    K = losa_en(3, q * (L2 + L3) / 2.0) + vuelo_en(3);
    // The enclosure's widths scale with the slab's load where it exceeds
    // the plain widths'.
    const C f = EsquemaCociente(*K, q * (L2 + L3) / 2.0);
    G = w * (L2 + L3) / 2.0 * (f ? std::max(1.0, *f) : 1.0);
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
  // Past four spans the frame goes on: its right cantilever box is hidden
  // and no cantilever of this plan.
  const double vueloDer = s.portico_continua ? 0.0 : LeeNumero(std::string_view(e.cot_hz[5]));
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
