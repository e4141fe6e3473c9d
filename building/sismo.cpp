#include "building/sismo.h"

#include <cctype>
#include <cmath>
#include <utility>

#include "core/app_error.h"
#include "core/mensajes.h"

namespace zv {

namespace {

ResultadoSismo SoloRechazo(Rechazo r) {
  ResultadoSismo out;
  out.rechazo = std::move(r);
  return out;
}

const char* const kCrLf = "\r\n";
constexpr double kPi = 3.14159265358979;

Rechazo RechazoSismo(int n, std::string texto) {
  Rechazo r;
  r.mensaje = n;
  r.texto = std::move(texto);
  r.titulo = Msg(9);
  r.icono = Icono::Exclamacion;
  return r;
}

std::string NumeroNivel(int i) {
  return "    " + std::string(i >= 0 ? " " : "") + FormatoEntero(i);
}

Rechazo ValidaSismo(const DatosSismo& d) {
  if (d.ab <= 0) return RechazoSismo(1737, Msg(1737));
  if (d.k <= 0) return RechazoSismo(1735, Msg(1735));
  if (d.ro <= 0) return RechazoSismo(1736, Msg(1736));
  if (d.c <= 0) return RechazoSismo(1739, Msg(1739));
  if (d.suelo == 4) {
    ResultadoEstratos e = CoefSueloSismo(d.estratos);
    if (e.rechazo) return e.rechazo;
  }
  if (d.estructura < 0 || d.estructura > 4) return RechazoSismo(1733, Msg(1733));
  if (d.compartimentacion < 0 || d.compartimentacion > 1 || d.ductilidad < 0 || d.ductilidad > 3)
    return RechazoSismo(1734, Msg(1734));
  if (BetaSismo(d.estructura, d.compartimentacion, d.ductilidad).beta == 0)
    return RechazoSismo(999, Msg(999));
  if (d.altura <= 0) return RechazoSismo(1722, Msg(1722));
  if (d.estructura == kFabrica && d.planta <= 0) return RechazoSismo(1298, Msg(1298));
  // B < 0 is the only way to B + H <= 0 or a negative root once H > 0.
  if ((d.estructura == kHormigonPantalla || d.estructura == kAceroPantalla) && d.pantalla < 0)
    return RechazoSismo(1730, Msg(1730));
  const int n = d.nplan;
  for (int i = 1; i <= n; ++i) {
    const auto& fila = d.masas[static_cast<std::size_t>(n - i)];
    bool bien = true;
    for (const std::string* t : {&fila.superficie, &fila.longitud, &fila.singulares})
      bien = bien && EsNumeroTexto(*t) && LeeNumero(std::string_view(*t)) >= 0;
    if (!bien) {
      // Named as the masses grid names the row: the roof, or floor i.
      std::string nivel = i == n ? Msg(1725) : Msg(1726) + " " + FormatoEntero(i);
      return RechazoSismo(1724, Msg(1724) + " " + nivel);
    }
  }
  return {};
}

}  // namespace

float CoefSueloTipo(int tipo) {
  // NCSE-02 Table 2.1: C of the soil types I..IV.
  switch (tipo) {
    case 0:
      return 1.0f;
    case 1:
      return 1.3f;
    case 2:
      return 1.6f;
    case 3:
      return 2.0f;
    default:
      return 0.0f;
  }
}

BetaResultado BetaSismo(int estructura, int compartimentacion, int ductilidad) {
  BetaResultado b;
  if (estructura < 0 || estructura > 4) return b;
  // NCSE-02 Table 3.1: masonry walls 6 %; frames 4 %, 5 % when partitioned.
  b.amortiguamiento = estructura == kFabrica ? 6 : 4;
  if (b.amortiguamiento == 4 && compartimentacion == 0) b.amortiguamiento = 5;
  // beta = nu / mu with nu = (5 / Omega)^0.4, rounded as the code tabulates
  // it; masonry admits no ductility above 2.
  static constexpr float kTabla[4][3] = {
      {1.09f, 1.0f, 0.93f}, {0.55f, 0.5f, 0.46f}, {0.36f, 0.33f, 0.0f}, {0.27f, 0.25f, 0.0f}};
  if (ductilidad >= 0 && ductilidad <= 3) b.beta = kTabla[ductilidad][b.amortiguamiento - 4];
  return b;
}

ResultadoEstratos CoefSueloSismo(const EstratosSismo& e) {
  ResultadoEstratos r;
  const int n = e.numero;
  if (n < 1 || n > 5) throw AppError(err::Subscript, {}, "CoefSueloSismo");
  for (int i = 0; i < n; ++i) {
    if (CoefSueloTipo(e.tipo[static_cast<std::size_t>(i)]) == 0) {
      r.rechazo = RechazoSismo(1738, Msg(1738));
      return r;
    }
  }
  float superiores = 0;
  for (int i = 0; i + 1 < n; ++i) {
    const double esp = e.espesor[static_cast<std::size_t>(i)];
    if (esp < 0) {
      r.rechazo = RechazoSismo(1732, Msg(1732));
      return r;
    }
    superiores = CSng(superiores + esp);
  }
  if (superiores >= 30.0f) {
    r.rechazo = RechazoSismo(1732, Msg(1732));
    return r;
  }
  // The strata describe the top 30 m (NCSE-02 2.4): the last one takes what
  // the others leave.
  const float ultimo = CSng(e.espesor[static_cast<std::size_t>(n - 1)]);
  const float total = CSng(superiores + ultimo);
  r.ultimoEspesor = total != 30.0f ? CSng(static_cast<double>(ultimo) + 30.0 - total) : ultimo;
  r.txtUltimo = (r.ultimoEspesor >= 0 ? " " : "") + FormatoLibre(r.ultimoEspesor);
  float suma = 0;
  for (int i = 0; i < n; ++i) {
    const double esp = i + 1 < n ? e.espesor[static_cast<std::size_t>(i)] : r.ultimoEspesor;
    suma = CSng(suma + esp * CoefSueloTipo(e.tipo[static_cast<std::size_t>(i)]));
  }
  r.c = CSng(suma / 30.0);
  r.txtC = FormatoDec2(r.c);
  return r;
}

float FraccionSobrecargaSismo(const std::string& uso) {
  // NCSE-02 3.2: housing and hotels 0.5; public buildings, offices, shops
  // and crowd areas 0.6; stores and archives 1.0. Traffic areas (E) are
  // taken as stores; roofs (F, G) as housing.
  const char c =
      uso.empty() ? 'A' : static_cast<char>(std::toupper(static_cast<unsigned char>(uso[0])));
  switch (c) {
    case 'B':
    case 'C':
    case 'D':
      return 0.6f;
    case 'E':
      return 1.0f;
    default:
      return 0.5f;
  }
}

ResultadoSismo CalculaSismo(const DatosSismo& d) {
  ResultadoSismo r;
  const int n = d.nplan;
  if (n < 0 || static_cast<std::size_t>(n) > d.alturas.size() ||
      static_cast<std::size_t>(n) > d.cargas.size() || static_cast<std::size_t>(n) > d.masas.size())
    throw AppError(err::Subscript, {}, "CalculaSismo");

  // Every input is checked before anything is computed: a refused run
  // leaves the boxes, the tables and AcSismo as they were.
  r.rechazo = ValidaSismo(d);
  if (r.rechazo) return r;
  r.niveles.resize(static_cast<std::size_t>(n) + 1);

  r.ro = d.ro;
  r.c = d.c;
  r.k = d.k;
  r.ab = d.ab;
  // NCSE-02 2.2: soil amplification S from rho * ab.
  const float x = r.ro * r.ab;
  if (x <= 0.1f)
    r.s = CSng(r.c / 1.25);
  else if (x >= 0.4f)
    r.s = 1.0f;
  else
    r.s = CSng(r.c / 1.25 + 3.33 * (static_cast<double>(x) - 0.1) * (1.0 - r.c / 1.25));
  r.tb = CSng(static_cast<double>(r.k) * r.c / 2.5);  // NCSE-02 2.3

  // NCSE-02 3.7.2.1: fundamental period of the structure types.
  const double h = d.altura, l = d.planta, b = d.pantalla;
  switch (d.estructura) {
    case kHormigon:
      r.tf = CSng(0.09 * n);
      break;
    case kAcero:
      r.tf = CSng(0.11 * n);
      break;
    case kFabrica:
      r.tf = CSng(0.06 * h * std::pow(h / ((2 * l + h) * l), 0.5));
      break;
    case kHormigonPantalla:
      r.tf = CSng(0.07 * n * std::pow(h / (b + h), 0.5));
      break;
    default:
      r.tf = CSng(0.085 * n * std::pow(h / (b + h), 0.5));
      break;
  }
  // NCSE-02 3.7.2.2: modes to consider.
  if (r.tf <= 0.75f) {
    r.modos = 1;
    r.txtModo = "  1  ";
  } else if (r.tf <= 1.25f) {
    r.modos = 2;
    r.txtModo = " 1+2 ";
  } else {
    r.modos = 3;
    r.txtModo = "1+2+3";
  }
  r.ac = CSng(static_cast<double>(r.s) * r.ro * r.ab);  // NCSE-02 2.2
  r.txtS = FormatoDec2(r.s);
  r.txtTf = FormatoDec2(r.tf);
  r.txtAc = FormatoDec2(r.ac);

  // NCSE-02 3.7.3.1: beta = nu / mu, nu = (5 / Omega)^0.4.
  r.amortiguamiento = BetaSismo(d.estructura, d.compartimentacion, d.ductilidad).amortiguamiento;
  r.nu = CSng(std::pow(5.0 / r.amortiguamiento, 0.4));
  r.beta = CSng(static_cast<double>(r.nu) / (d.ductilidad + 1));
  for (int m = 1; m <= r.modos; ++m) {
    const double tm = static_cast<double>(r.tf) / (2 * m - 1);
    r.alfa[static_cast<std::size_t>(m)] = tm < r.tb ? 2.5f : CSng(2.5 * r.tb / tm);
  }

  // Weights (NCSE-02 3.2) and mode shapes of the levels above ground.
  float z = 0;
  bool alguna = false;
  for (int i = 1; i <= n; ++i) {
    const std::size_t k = static_cast<std::size_t>(n - i);
    NivelSismo& nv = r.niveles[static_cast<std::size_t>(i)];
    z = CSng(z + static_cast<double>(d.alturas[k]));
    nv.z = z;
    const CargasNivelSismo& c = d.cargas[k];
    const float q = CSng(static_cast<double>(c.conc) + c.ppro + c.stab +
                         static_cast<double>(FraccionSobrecargaSismo(c.uso)) * c.sobr);
    // The facade of a level is half the storey below and half the storey
    // above it; the roof carries only the upper half of the last storey.
    const double altura_fachada = d.alturas[k] / 2.0 + (k >= 1 ? d.alturas[k - 1] / 2.0 : 0.0);
    const auto& fila = d.masas[k];
    const double area = LeeNumero(std::string_view(fila.superficie));
    const double largo = LeeNumero(std::string_view(fila.longitud));
    const double singular_kn = LeeNumero(std::string_view(fila.singulares));
    nv.peso = Finite(largo * altura_fachada * d.cerramiento + area * q + singular_kn / 10.0,
                     "CalculaSismo");
    if (nv.peso != 0) alguna = true;
    for (int m = 1; m <= r.modos; ++m)
      nv.phi[static_cast<std::size_t>(m)] = std::sin((2 * m - 1) * kPi * z / 2.0 / h);
  }
  if (!alguna) return SoloRechazo(RechazoSismo(1731, Msg(1731)));

  // Distribution factors and forces per mode (NCSE-02 3.7.3.1).
  for (int m = 1; m <= r.modos; ++m) {
    const std::size_t mm = static_cast<std::size_t>(m);
    float num = 0, den = 0;
    for (int j = 1; j <= n; ++j) {
      const NivelSismo& nv = r.niveles[static_cast<std::size_t>(j)];
      num = CSng(num + nv.peso * nv.phi[mm]);
      den = CSng(den + nv.peso * nv.phi[mm] * nv.phi[mm]);
    }
    if (den == 0) return SoloRechazo(RechazoSismo(1731, Msg(1731)));
    for (int k = 1; k <= n; ++k) {
      NivelSismo& nv = r.niveles[static_cast<std::size_t>(k)];
      nv.eta[mm] = nv.phi[mm] * num / den;
      const float s = CSng(static_cast<double>(r.ac) * r.alfa[mm] * r.beta * nv.eta[mm]);
      nv.fuerza[mm] = nv.peso * s;
    }
  }

  // Storey shears per mode, combined as the square root of the sum of
  // squares; the level force is the step of the combined shear.
  for (int i = n; i >= 1; --i) {
    NivelSismo& nv = r.niveles[static_cast<std::size_t>(i)];
    double suma2 = 0;
    for (std::size_t m = 1; m <= static_cast<std::size_t>(r.modos); ++m) {
      nv.cortante[m] =
          nv.fuerza[m] + (i < n ? r.niveles[static_cast<std::size_t>(i) + 1].cortante[m] : 0.0);
      suma2 += nv.cortante[m] * nv.cortante[m];
    }
    nv.cortanteComb = std::sqrt(suma2);
  }
  for (int i = 1; i <= n; ++i) {
    NivelSismo& nv = r.niveles[static_cast<std::size_t>(i)];
    nv.fuerzaComb =
        nv.cortanteComb - (i < n ? r.niveles[static_cast<std::size_t>(i) + 1].cortanteComb : 0.0);
  }

  // Tables: forces by mode, then weights and combined forces, roof first,
  // forces and weights in kN (t x 10).
  std::string& t = r.tabla;
  t = Msg(1301) + kCrLf;
  t += Msg(995) + "\t" + Msg(996) + "\t" + Msg(997) + "\t" + Msg(997) + "\t" + Msg(997) + kCrLf;
  t += std::string(8, ' ') + "\t  (m) \t" + Msg(998) + " 1\t" + Msg(998) + " 2\t" + Msg(998) +
       " 3" + kCrLf;
  t += RayaTabla();
  for (int i = n; i >= 1; --i) {
    const NivelSismo& nv = r.niveles[static_cast<std::size_t>(i)];
    t += kCrLf + NumeroNivel(i) + "\t" + FormatoDec2(nv.z) + "\t" + FormatoDec2(10 * nv.fuerza[1]) +
         "\t" + FormatoDec2(10 * nv.fuerza[2]) + "\t   " + FormatoDec2(10 * nv.fuerza[3]);
  }
  t += std::string(kCrLf) + kCrLf + Msg(1302) + kCrLf;
  t += Msg(990) + "\t" + Msg(991) + "\tP." + Msg(990) + "\t\tFk " + kCrLf;
  t += std::string(8, ' ') + "\t  (m) \t (kN)\t     \t (kN)" + kCrLf;
  t += RayaTabla();
  for (int i = n; i >= 1; --i) {
    const NivelSismo& nv = r.niveles[static_cast<std::size_t>(i)];
    t += kCrLf + NumeroNivel(i) + "\t" + FormatoDec2(nv.z) + "\t" + FormatoEntero(10 * nv.peso) +
         "\t     \t" + FormatoDec2(10 * nv.fuerzaComb);
  }
  return r;
}

}  // namespace zv
