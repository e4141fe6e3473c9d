/*
 * Turns a computed pile-cap check into its listing lines and into the texts of the pile window's
 * result boxes and warnings. ListadoPilotes builds the listing in a fixed order: heading, general
 * data, the seven pile-type scores, geometry, loads, the cap, the tie beams and the warnings. It
 * takes two of its lines from TextosResultadoPilotes. GrabaListadoPilotes writes those lines to
 * the element's file. A result with `calculado` false yields no boxes, no lines and no file.
 */
#include "foundations/listado_pilotes.h"

#include <cmath>

#include "core/mensajes.h"
#include "core/numeros.h"
#include "core/veredicto.h"
#include "foundations/listado_cimentacion.h"
#include "listing/linea_rtf.h"

namespace zv::pilotes {

namespace {

// Count and diameter of the bars, then Msg(515) and their capacity F in the user's force unit,
// e.g. 6, 16 and 41.96 t.
std::string TextoBarras(const Barras& b, double F, const listado::Unidades& u) {
  return listado::E0(b.n) + "\xC3\x98" + listado::E0(b.diam) + Msg(515) + u.Fuerzas(F);
}

}  // namespace

std::string TextoCoeficiente(double x) { return TextoCoefSeguridad(x, &listado::R2); }

// Box order: piles, cap, best types, excluded types, tie beams.
std::array<std::string, 5> TextosResultadoPilotes(const EntradaPilotes& e,
                                                  const ResultadoPilotes& r) {
  std::array<std::string, 5> t;
  if (!r.calculado) return t;
  if (r.FSp.calculado) t[0] = TextoCoeficiente(r.FSp.valor);
  // The depth message takes precedence over the one-pile message, which takes precedence over the
  // cap's coefficient. A flexible cap of two or more piles whose FSe was not computed leaves this
  // box empty.
  if (r.canto_insuficiente)
    t[1] = Msg(kCantoInsuficiente);
  else if (e.n == 1)
    t[1] = Msg(kEncepadoUnPilote);
  else if (r.FSe.calculado)
    t[1] = TextoCoeficiente(r.FSe.valor);
  t[2] = r.tipos.mejores;
  t[3] = r.tipos.imposibles;
  // A share of 10 or more shows no number: ">10" below three piles, the no-tie-beam message from
  // three up.
  if (r.FSr < 10)
    t[4] = TextoCoeficiente(r.FSr);
  else
    t[4] = e.n < 3 ? ">10" : Msg(kSinRiostras);
  return t;
}

std::vector<std::string> TextosAvisosPilotes(const ResultadoPilotes& r) {
  std::vector<std::string> v;
  for (const Aviso& a : r.avisos) v.push_back(Msg(a.msg));
  return v;
}

std::vector<listado::Linea> ListadoPilotes(const EntradaPilotes& e, const ResultadoPilotes& r,
                                           const std::string& titulo) {
  if (!r.calculado) return {};
  const listado::Unidades u = listado::UnidadesDeSistema(e.unidades);
  const std::array<std::string, 5> res = TextosResultadoPilotes(e, r);
  const int n = e.n;
  listado::Lineas L;

  L("Cabe");
  L("Tit1", Msg(585));
  L("Tit2", Msg(586) + TextoRtf(titulo));
  L("Tit2", Msg(588) + std::to_string(n) + Msg(n == 1 ? 589 : 590));
  // No soil stress line: the piles are checked on their own load Q.
  DatosGeneralesCimentacion(L, u, {e.recub, e.Fck, e.Fyk, e.control, true, e.unidades == 1, e.ehe});

  L("Tit3", Msg(591));
  // Score k goes on the line "CPI-(k+1)", so the seven scores cover CPI-2 to CPI-8. A score of
  // -500 or less prints Msg(592) instead of a number.
  for (int k = 1; k <= 7; ++k) {
    const double S = r.tipos.S[k - 1];
    L("Tex1", "CPI-" + std::to_string(k + 1), S > -500 ? listado::D2(S) : Msg(592));
  }
  L("Tex1", Msg(593), res[2]);
  L("Tex1", Msg(594), res[3]);

  L("Tit3", Msg(595));
  L("Tex1", Msg(596), listado::D2(e.a) + " x " + listado::D2(e.b) + " m.");
  L("Tex1", Msg(597), listado::E0(e.D) + " cm.");
  L("Tex1", Msg(598), listado::E0(e.L) + Msg(57));
  L("Tex1", Msg(599), TextoBarras(e.pilote, r.Fp, u));
  L("Tex1", Msg(600), u.Fuerzas(e.Q));
  if (n > 1) L("Tex1", Msg(601), listado::D2(e.s) + Msg(57));
  L("Tex1", Msg(602), listado::D2(e.h) + Msg(57));
  L("Tex1", Msg(603), TextoBarras(e.encepado, r.Fe, u));

  L("Tit3", Msg(604));
  L("Tex1", Msg(605), u.Fuerzas(e.N));
  L("Tex1", Msg(2151), u.Fuerzas(r.Pp));
  L("Tex1", Msg(606), u.Momentos(e.Mx));
  L("Tex1", Msg(607), u.Momentos(e.My));
  // The pulled pile's pair of lines appears only when the check computed FSt, and always right
  // after My's line.
  if (r.FSt.calculado) {
    L("Tex1", Msg(2154), u.Fuerzas(r.Tp) + Msg(525) + u.Fuerzas(r.Fp));
    L("Tex1", Msg(526), TextoCoeficiente(r.FSt.valor));
  }
  if (n == 1) {
    // One pile has no tie and no rigidity test: only the cap's box.
    L("Tex1", Msg(608), res[1]);
  } else if (r.flexible) {
    L("Tex1", Msg(608), Msg(500));
    L("Tex1", Msg(610), Msg(611));
  } else {
    L("Tex1", Msg(608), Msg(609));
    L("Tex1", Msg(524), u.Fuerzas(r.Td) + Msg(525) + u.Fuerzas(r.Fe));
    L("Tex1", Msg(526), res[1]);
  }

  // Tie beams 1 and 2 (one and two piles), 3 and 4 (one pile): the lines
  // of each beam that has a length.
  const auto Riostra = [&](int i, int etiqueta) {
    // A beam whose length is zero lists neither its moment nor its coefficient.
    if (e.Lr[i] == 0) return;
    L("Tex1", Msg(etiqueta), u.Momentos(r.M[i]));
    L("Tex1", Msg(526), TextoCoefSeguridad(r.c[i]));
  };
  // Up to two piles list beams 0 and 1. A single pile also lists beams 2 and 3. Three or more
  // piles get only heading 618.
  if (n <= 2) {
    L("Tit3", Msg(612));
    Riostra(0, 613);
    Riostra(1, 614);
  }
  if (n == 1) {
    L("Tit3", Msg(615));
    Riostra(2, 616);
    Riostra(3, 617);
  }
  if (n >= 3) L("Tit3", Msg(618));

  L("Tit3", Msg(29));
  // Msg(84) stands in the warnings block only when there is no warning.
  if (r.avisos.empty()) L("Tex1", Msg(84), "");
  for (const std::string& t : TextosAvisosPilotes(r)) L("Tex1", t, "");
  L("FinD");
  return L.v;
}

bool GrabaListadoPilotes(const std::string& carpeta_obra, const std::string& titulo,
                         const EntradaPilotes& e, const ResultadoPilotes& r) {
  // Returns false before any path is built, so a refused check leaves no file behind.
  if (!r.calculado) return false;
  return listado::GrabaLineas(RutaListado(carpeta_obra, titulo, "ZI"), ListadoPilotes(e, r, titulo));
}

}  // namespace zv::pilotes
