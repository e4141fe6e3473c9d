#include "building/viento.h"

#include <algorithm>
#include <cmath>

#include "core/app_error.h"
#include "core/cte_viento.h"
#include "core/mensajes.h"

namespace zv {

namespace {

const char* const kCrLfViento = "\r\n";

Rechazo RechazoViento(int n) {
  Rechazo r;
  r.mensaje = n;
  r.icono = Icono::Critico;
  r.titulo = Msg(1300);
  switch (n) {
    case 1298:
      r.texto = Msg(1298);
      break;
    case 1299:
      r.texto = Msg(1299);
      break;
    case 1720:
      r.texto = Msg(1720);
      break;
    case 1721:
      r.texto = Msg(1721);
      break;
    default:
      r.texto = Msg(1722);
      break;
  }
  return r;
}

std::string CabeceraViento(const char* direccion) {
  std::string t = Msg(1140) + direccion + kCrLfViento;
  t += Msg(990) + "\t" + Msg(991) + "\t" + Msg(992) + "\t" + Msg(993) + "\t" + Msg(994) + kCrLfViento;
  t += std::string(8, ' ') + "\t  (m) \t  \t (kN/m2) \t (kN/m2) " + kCrLfViento;
  t += RayaTabla();
  return t;
}

// One direction: the result boxes, the rows of its table and the envelope
// of |p| and |s| per storey top.
void Direccion(const DatosViento& d, double dimension, float qb, DireccionViento& out,
               std::vector<float>& pres, std::string& tabla) {
  out.esbeltez = d.altura / dimension;
  out.coefs = CoefEolicos(out.esbeltez);
  out.txtEsb = FormatoDec2(out.esbeltez);
  out.txtPres = TextoNumeroLocal(Redondea(out.coefs.cp, 2));
  out.txtSuc = TextoNumeroLocal(Redondea(out.coefs.cs, 2));

  std::vector<std::string> filas(static_cast<std::size_t>(d.nplan));
  float z = 0;
  for (int i = d.nplan - 1; i >= 0; --i) {
    const int j = d.nplan - i;
    z += d.alturas[static_cast<std::size_t>(i)];
    const float ce = CSng(CoefExposicionViento(d.entorno, z));
    const float p = CSng(static_cast<double>(qb) * ce * out.coefs.cp);
    const float s = CSng(static_cast<double>(qb) * ce * out.coefs.cs);
    float& e = pres[static_cast<std::size_t>(j)];
    if (std::fabs(p) > e) e = std::fabs(p);
    if (std::fabs(s) > e) e = std::fabs(s);
    filas[static_cast<std::size_t>(i)] = "     " + FormatoEntero(j) + "\t" + FormatoDec2(z) + "\t" +
                                         FormatoDec2(ce) + "\t   " + FormatoDec2(p) + "\t   " +
                                         FormatoDec2(s);
  }
  for (const auto& f : filas) tabla += kCrLfViento + f;
}

}  // namespace

CoefsEolicos CoefEolicos(double e) {
  // CTE DB SE-AE Table 3.5: pressure and suction coefficients of a building
  // by its slenderness, linear in between. Between 1.25 and 5 the table runs
  // from -0.6 to -0.7; taking -0.7 at once is on the safe side.
  double cp, cs;
  if (e < 0.25) {
    cp = 0.7;
    cs = -0.3;
  } else if (e < 0.5) {
    cp = 0.7;
    cs = -0.3 - (e - 0.25) * 0.1 / 0.25;
  } else if (e < 0.75) {
    cp = 0.7 + (e - 0.5) * 0.1 / 0.25;
    cs = -0.4;
  } else if (e < 1.0) {
    cp = 0.8;
    cs = -0.4 - (e - 0.75) * 0.1 / 0.25;
  } else if (e <= 1.25) {
    cp = 0.8;
    cs = -0.5 - (e - 1.0) * 0.1 / 0.25;
  } else {
    cp = 0.8;
    cs = -0.7;
  }
  return {static_cast<float>(cp), static_cast<float>(cs)};
}

ResultadoViento CalculaViento(const DatosViento& d) {
  ResultadoViento r;
  // Every input is checked before anything is computed, so a refused run
  // leaves the boxes, the table and the building data as they were.
  int rechazo = 0;
  if (d.anchura <= 0)
    rechazo = 1298;
  else if (d.longitud <= 0)
    rechazo = 1299;
  else if (d.entorno < 0 || d.entorno > 4)
    rechazo = 1720;
  else if (d.zona < 0 || d.zona > 2)
    rechazo = 1721;
  else if (d.altura <= 0)
    rechazo = 1722;
  if (rechazo) {
    r.rechazo = RechazoViento(rechazo);
    return r;
  }
  if (d.nplan < 0 || static_cast<std::size_t>(d.nplan) > d.alturas.size())
    throw AppError(err::Subscript, {}, "CalculaViento");

  r.zona = d.zona;
  r.aspereza = d.entorno + 1;
  const float qb = CSng(PresionBasicaViento(d.zona));
  r.presVientoP.assign(static_cast<std::size_t>(d.nplan) + 1, 0.0f);

  r.tabla = CabeceraViento(" x-x'");
  Direccion(d, d.anchura, qb, r.x, r.presVientoP, r.tabla);
  r.tabla += std::string(kCrLfViento) + kCrLfViento + CabeceraViento(" y-y'");
  Direccion(d, d.longitud, qb, r.y, r.presVientoP, r.tabla);
  // Enclosures take the local pressure of annex D at each storey's top
  // (DB SE-AE 3.3.4: the envelope holds for the structure as a whole only).
  r.presVientoLocalP.assign(static_cast<std::size_t>(d.nplan) + 1, {0.0f, 0.0f});
  float z = 0;
  for (int i = d.nplan - 1; i >= 0; --i) {
    z += d.alturas[static_cast<std::size_t>(i)];
    const double q = double(qb) * CoefExposicionViento(d.entorno, z);
    r.presVientoLocalP[static_cast<std::size_t>(d.nplan - i)] = {
        CSng(q * CoefPresionLocalCerramiento(10.0)), CSng(q * CoefPresionLocalCerramiento(1.0))};
  }
  return r;
}

}  // namespace zv
