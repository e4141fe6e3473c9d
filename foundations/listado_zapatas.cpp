/*
 * Turns the result of an isolated footing check into the window's coefficient boxes, warning texts
 * and listing lines. The footing's position (centre, edge or corner) drives everything: it sets
 * how many of the six boxes are filled and how each is rounded. It also decides which load,
 * footing-check and beam sections the listing contains. TextosResultadoZapata and
 * TextosAvisoZapata feed ListadoZapatas, and GrabaListadoZapatas writes its lines. A result with
 * calculado false yields empty boxes, no lines and no file.
 */
#include "foundations/listado_zapatas.h"

#include <cmath>

#include "core/mensajes.h"
#include "core/numeros.h"
#include "core/veredicto.h"
#include "foundations/listado_cimentacion.h"
#include "listing/linea_rtf.h"

namespace zv::zapata {

namespace {

// The number's own text with the user's separator ("1,07", "1", "0,3").
std::string Numero(double v) { return FormatoLibreUsuario(v); }

std::string TextoBorde(double c) { return Numero(Redondea(c, 2)); }
// Corner coefficients round half up to hundredths by hand: for 1.075, trunc(107.5 + 0.5) / 100
// gives 1.08.
std::string TextoEsquina(double c) { return Numero(std::trunc(100 * c + 0.5) / 100); }

// Count, diameter and capacity of a bar set: "8Ø12" & Msg(515) & "32,26 t.".
std::string TextoBarras(const Barras& b, double T, const listado::Unidades& u) {
  return listado::E0(b.n) + "\xC3\x98" + listado::E0(b.diam) + Msg(515) + u.Fuerzas(T);
}

}  // namespace

// Boxes a position does not use stay empty: a centred footing fills two, an edge footing four, a
// corner footing all six.
std::array<std::string, 6> TextosResultadoZapata(const ResultadoZapata& r) {
  std::array<std::string, 6> t;
  if (!r.calculado) return t;
  // Every coefficient through the suite's ">100" rule: a check with no
  // demand (a beam with no moment) or a huge capacity shows no figure.
  switch (r.posicion) {
    case Posicion::Centro:
      // The centred footing uses TextoCoefSeguridad's own default formatting, while the other
      // positions pass their rounding function.
      t[0] = TextoCoefSeguridad(r.coef_terreno);
      t[1] = TextoCoefSeguridad(r.CoefZapata);
      break;
    case Posicion::Borde:
      t[0] = TextoCoefSeguridad(r.coef_terreno, TextoBorde);
      t[1] = TextoCoefSeguridad(r.CoefZapata, TextoBorde);
      t[2] = TextoCoefSeguridad(r.kf, TextoBorde);
      t[3] = TextoCoefSeguridad(r.kv, TextoBorde);
      break;
    case Posicion::Esquina:
      t[0] = TextoCoefSeguridad(r.coef_terreno, TextoEsquina);
      t[1] = TextoCoefSeguridad(r.CoefZapata, TextoEsquina);
      t[2] = TextoCoefSeguridad(r.kf, TextoEsquina);
      t[3] = TextoCoefSeguridad(r.kv, TextoEsquina);
      t[4] = TextoCoefSeguridad(r.kfy, TextoEsquina);
      t[5] = TextoCoefSeguridad(r.kvy, TextoEsquina);
      break;
  }
  return t;
}

std::string TextoAvisoZapata(const Aviso& a) {
  if ((a.msg == kAvisoMinimoX || a.msg == kAvisoMinimoY) && !a.valores.empty())
    return Msg(a.msg) + Numero(a.valores[0]) + "% )";
  // Beam warnings append the direction they concern: y-y' when valores[0] equals kVigaY, and x-x'
  // for any other value.
  if ((a.msg == kAvisoAnchoViga || a.msg == kAvisoCantoViga || a.msg == kAvisoVecinoLevanta) &&
      !a.valores.empty())
    return Msg(a.msg) + (a.valores[0] == kVigaY ? " (y-y')" : " (x-x')");
  return Msg(a.msg);
}

std::vector<std::string> TextosAvisosZapata(const ResultadoZapata& r) {
  std::vector<std::string> v;
  for (const Aviso& a : r.avisos) v.push_back(TextoAvisoZapata(a));
  return v;
}

std::vector<listado::Linea> ListadoZapatas(const EntradaZapata& e, const ResultadoZapata& r,
                                           const std::string& titulo) {
  if (!r.calculado) return {};
  const listado::Unidades u = listado::UnidadesDeSistema(e.unidades);
  const bool tecnico = e.unidades == 1;
  const std::array<std::string, 6> res = TextosResultadoZapata(r);
  // Stresses are scaled by the system's FactTension and printed to two decimals with its unit, for
  // the admissible stress, the soil stress and punching.
  const auto Tension = [&](double v) { return listado::D2(v * u.FactTension) + " " + u.Tension; };
  const Posicion k = r.posicion;
  listado::Lineas L;

  L("Cabe");
  L("Tit1", Msg(564));
  L("Tit2", Msg(508) + TextoRtf(titulo));
  // The second subtitle names the footing's position with one of three messages.
  L("Tit2", Msg(566) + Msg(k == Posicion::Centro ? 371 : k == Posicion::Borde ? 565 : 373));
  DatosGeneralesCimentacion(L, u, {e.recub, e.Fck, e.Fyk, e.control, e.ehe == 1998, tecnico});
  L("Tex1", Msg(509), Tension(r.SigAdm));

  L("Tit3", Msg(510));
  L("Tex1", Msg(511), listado::Metros(r.LadoZapata1));
  L("Tex1", Msg(512), listado::Metros(r.LadoZapata2));
  L("Tex1", Msg(513), listado::Metros(r.h));
  L("Tex1", Msg(514), TextoBarras(r.arm2, r.TraccionArmZap2, u));
  L("Tex1", Msg(516), TextoBarras(r.arm1, r.TraccionArmZap1, u));

  L("Tit3", Msg(517));
  L("Tex1", Msg(518), u.Fuerzas(r.AxilZapata));
  L("Tex1", Msg(519), u.Fuerzas(r.CargaTotalZapata));
  // Only centred footings list both moments with their eccentricity M / CargaTotalZapata (Mx 4
  // over a total of 40 gives 0.10 m), then the effective sides.
  if (k == Posicion::Centro) {
    L("Tex1", "Momento x sobre la zapata: ",
      u.Momentos(e.Mx) + "    Exc. x = " + listado::Metros(e.Mx / r.CargaTotalZapata));
    L("Tex1", "Momento y sobre la zapata: ",
      u.Momentos(e.My) + "    Exc. y = " + listado::Metros(e.My / r.CargaTotalZapata));
    L("Tex1", Msg(1112),
      listado::D2(r.LadoEfectivoX) + " x " + listado::D2(r.LadoEfectivoY) + " m");
  }
  // The centred and corner footings are checked on a uniform pressure; the
  // edge footing's tie beam shifts it by e.
  int nota = 554;
  // With a tie beam, an edge footing lists the beam's pull and eccentricity. The note becomes 496
  // while e stays within a sixth of LadoZapata1, otherwise 497; for example, with a side of 1.80,
  // 0.25 gives 496 and 0.35 gives 497.
  if (k == Posicion::Borde && e.riostra) {
    L("Tex1", Msg(2152), u.Fuerzas(r.TiroRiostra));
    L("Tex1", Msg(2153), listado::Metros(r.e_riostra));
    nota = r.e_riostra <= r.LadoZapata1 / 6 ? 496 : 497;
  }
  L("Tex1", Msg(521), Tension(r.SigTerreno) + " (" + Msg(nota) + ")");
  L("Tex1", Msg(74), res[0]);

  L("Tit3", Msg(522));
  // The corner footing has one tie force and one shear section: its
  // direction is the longer side.
  const bool esquina = k == Posicion::Esquina;
  const std::string dir_esquina = r.LadoZapata1 >= r.LadoZapata2 ? "    x-x'" : "    y-y'";
  // The corner and rigid paths compare tie force with capacity; the corner omits the footing-type
  // line. The flexible path inserts the footing moment before the same comparison.
  if (esquina || r.rigida) {
    if (!esquina) L("Tex1", Msg(523), Msg(498));
    L("Tex1", Msg(524), u.Fuerzas(r.td_coef) + Msg(525) + u.Fuerzas(r.capacidad_coef));
    L("Tex1", Msg(526), res[1]);
  } else {
    L("Tex1", Msg(523), Msg(500));
    L("Tex1", Msg(568), u.Momentos(r.MomentoZapata));
    L("Tex1", Msg(524), u.Fuerzas(r.td_coef) + Msg(525) + u.Fuerzas(r.capacidad_coef));
    L("Tex1", Msg(526), res[1]);
  }
  if (esquina) {
    // At equal sides the corner takes the x direction.
    const bool x = r.LadoZapata1 >= r.LadoZapata2;
    L("Tex1", Msg(528), u.Fuerzas(x ? r.CortanteZapX : r.CortanteZapY) + dir_esquina);
    L("Tex1", "Cortante resistido: ",
      u.Fuerzas(x ? r.CortanteResZapX : r.CortanteResZapY) + dir_esquina);
  } else if (!r.rigida && k == Posicion::Borde) {
    // Across the beam only: the cantilevers run along y.
    L("Tex1", Msg(528), u.Fuerzas(r.CortanteZapY) + "    y-y'");
    L("Tex1", "Cortante resistido: ", u.Fuerzas(r.CortanteResZapY) + "    y-y'");
  } else if (!r.rigida) {
    L("Tex1", Msg(528), u.Fuerzas(r.CortanteZapX) + "    x-x'");
    L("Tex1", " ", u.Fuerzas(r.CortanteZapY) + "    y-y'");
    L("Tex1", "Cortante resistido: ", u.Fuerzas(r.CortanteResZapX) + "    x-x'");
    L("Tex1", " ", u.Fuerzas(r.CortanteResZapY) + "    y-y'");
    if (r.punzonamiento) {
      L("Tex1", "Tensión de punzonamiento a 2d del pilar: ", Tension(r.tau_sd_punz));
      L("Tex1", "Tensión resistente a punzonamiento: ", Tension(r.tau_rd_punz));
    }
  }

  if (k != Posicion::Centro) {
    L("Tit3", Msg(569));
    // The beam moment comes from MomentoVigaX at a corner, from MomResViga at an edge with a tie
    // beam, and from MomentoViga otherwise.
    const double M = esquina ? r.MomentoVigaX : e.riostra ? r.MomResViga : r.MomentoViga;
    L("Tex1", Msg(570), u.Momentos(M));
    // The tie beam's force goes on bending the footing along the beam, a
    // pull on the beam's top bars, a push on the footing's bottom ones, as
    // a centring beam's push does: the coefficient is theirs where they
    // fall short.
    if (k == Posicion::Borde && e.riostra && r.MomentoRiostraZapata != 0) {
      // The sign picks which resisting-moment message applies, and the magnitude is printed
      // unsigned. A zero moment prints neither line.
      const bool tira = r.MomentoRiostraZapata > 0;
      L("Tex1", Msg(kMsgMomentoRiostraZapata), u.Momentos(std::fabs(r.MomentoRiostraZapata)));
      L("Tex1", Msg(tira ? kMsgMuRiostraZapata : kMsgMuRiostraZapataInferior),
        u.Momentos(r.MuRiostraZapata));
    } else if (k == Posicion::Borde && r.MomentoRiostraZapata != 0) {
      L("Tex1", Msg(kMsgMomentoEmpujeVigaZapata), u.Momentos(std::fabs(r.MomentoRiostraZapata)));
      L("Tex1", Msg(kMsgMuEmpujeVigaZapata), u.Momentos(r.MuRiostraZapata));
    }
    L("Tex1", Msg(526), res[2]);
    L("Tex1", Msg(76), u.Fuerzas(esquina ? r.CortanteVigaX : r.CortanteViga));
    L("Tex1", Msg(526), res[3]);
    if (esquina) L("Tex1", "Tracción sobre el pilar vecino: ", u.Fuerzas(r.TiroVecinoX));
  }
  // The corner adds a second beam section for the other direction, with boxes 4 and 5 and the pull
  // on the neighbour in y.
  if (esquina) {
    L("Tit3", Msg(571));
    L("Tex1", Msg(570), u.Momentos(r.MomentoViga));
    L("Tex1", Msg(526), res[4]);
    L("Tex1", Msg(76), u.Fuerzas(r.CortanteViga));
    L("Tex1", Msg(526), res[5]);
    L("Tex1", "Tracción sobre el pilar vecino: ", u.Fuerzas(r.TiroVecinoY));
  }

  L("Tit3", Msg(29));
  // The no-warnings message appears only for an empty list.
  if (r.avisos.empty()) L("Tex1", Msg(84), "");
  for (const std::string& t : TextosAvisosZapata(r)) L("Tex1", t, "");
  L("FinD");
  return L.v;
}

bool GrabaListadoZapatas(const std::string& carpeta_obra, const std::string& titulo,
                         const EntradaZapata& e, const ResultadoZapata& r) {
  if (!r.calculado) return false;
  // The path is built as for other listings, tagged "ZA", and nothing is written for a refused
  // check.
  return listado::GrabaLineas(RutaListado(carpeta_obra, titulo, "ZA"), ListadoZapatas(e, r, titulo));
}

}  // namespace zv::zapata
