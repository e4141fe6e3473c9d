#include "foundations/seccion_muro.h"

#include <cmath>

#include "core/ehe_armado_minimo.h"
#include "core/mensajes.h"
#include "core/numeros.h"
#include "core/veredicto.h"
#include "foundations/tres_momentos.h"

namespace zv::muro_sotano {

double CoefMomentoMuro(double M, const CoefNivelMuro& c) {
  if (M == 0.0) return 1000.0;
  return (M < 0.0 ? c.Mcap_apoyo : c.Mcap_vano) / std::fabs(M);
}

CoefNivelMuro CompruebaNivelMuro(const SeccionMuro& s, double F_tierra, double F_interior,
                                 double M_bajo, double M_alto, double M_vano) {
  CoefNivelMuro c;
  c.Mcap_apoyo = MomentoUltimoMuro(s.E, s.recub, s.Fcd, s.coef_fcd, s.Fyd, F_tierra, F_interior);
  c.Mcap_vano = MomentoUltimoMuro(s.E, s.recub, s.Fcd, s.coef_fcd, s.Fyd, F_interior, F_tierra);
  const double c_bajo = CoefMomentoMuro(M_bajo, c);
  const double c_alto = CoefMomentoMuro(M_alto, c);
  c.coef_apoyo = c_bajo < c_alto ? c_bajo : c_alto;
  c.coef_vano = CoefMomentoMuro(M_vano, c);
  return c;
}

namespace {

// The bars' share of a minimum, as the warning prints it.
std::string Porcentaje(double F, double Fmin) {
  return FormatoLibreUsuario(PorcentajeDelMinimo(F, Fmin));
}

}  // namespace

std::vector<std::string> AvisosNivelMuro(int k, const CoefNivelMuro& c, const SeccionMuro& s,
                                         const FuerzasNivelMuro& f, double Fyk) {
  std::vector<std::string> v;
  v.push_back(Msg(759) + " " + std::to_string(k) + Msg(760));
  // Both coefficients to hundredths, as every coefficient box shows them.
  v.push_back(Msg(761) + TextoCoefSeguridad(c.coef_apoyo) + Msg(762) +
              TextoCoefSeguridad(c.coef_vano));
  const double F0 = f.F[0], F1 = f.F[1], F2 = f.F[2], F3 = f.F[3];
  const double Fmec = CapacidadMinimaMecanica(1.0, s.E, s.Fcd);
  if (F3 < Fmec) v.push_back(Msg(763) + "    (" + Porcentaje(F3, Fmec) + "% )");
  if (F1 < Fmec) v.push_back(Msg(764) + "    (" + Porcentaje(F1, Fmec) + "% )");
  const double Fh = CuantiaMinimaMuroHorizontal(Fyk) * s.E * s.Fyd;
  if (F2 < Fh / 3.0) v.push_back(Msg(765) + " (" + Porcentaje(3.0 * F2, Fh) + "% )");
  if (F0 < Fh / 2.0) v.push_back(Msg(712) + " (" + Porcentaje(2.0 * F0, Fh) + "% )");
  if (F2 + F0 < Fh) v.push_back(Msg(713) + "      (" + Porcentaje(F2 + F0, Fh) + "% )");
  const double Fv = CuantiaMinimaMuroVertical(Fyk) * s.E * s.Fyd;
  if (F3 < Fv) v.push_back(Msg(766) + "  (" + Porcentaje(F3, Fv) + "% )");
  if (F1 < Fv) v.push_back(Msg(714) + "  (" + Porcentaje(F1, Fv) + "% )");
  return v;
}

}  // namespace zv::muro_sotano
