#include "steel/listado_viga_met.h"

#include <cmath>

#include "core/materiales.h"
#include "core/mensajes.h"
#include "core/numeros.h"
#include "listing/linea_rtf.h"
#include "steel/textos_viga_met.h"

namespace zv::acero {

namespace {

// A ratio from ten million up is printed as "no deflection" rather than as
// a number nobody can read.
constexpr double kListVigaMetSinFlecha = 10000000.0;

std::string ListVigaMetD2(double v) { return FormatoDec2(v); }
std::string ListVigaMetMetros(double v) { return ListVigaMetD2(v) + Msg(57); }
std::string ListVigaMetQ(double v, float factor, const std::string& unidad) {
  return ListVigaMetD2(v * factor) + " " + unidad;
}
std::string ListVigaMetQL(double v) { return ListVigaMetQ(v, FactCargaLin, UnidCargaLin); }
std::string ListVigaMetQF(double v) { return ListVigaMetQ(v, FactFuerza, UnidFuerza); }
std::string ListVigaMetQM(double v) { return ListVigaMetQ(v, FactMomento, UnidMomento); }

// A deflection in cm, cut toward zero at the thousandth before the two
// decimals, and its ratio to the length.
std::string ListVigaMetFlecha(double f, double L) {
  std::string s = ListVigaMetD2(std::trunc(100000.0 * f) / 1000.0) + Msg(83);
  const double rel = f == 0.0 ? kListVigaMetSinFlecha : L / f;
  if (rel < kListVigaMetSinFlecha) return s + "(" + TextoRelacionVigaMet(std::trunc(rel)) + ")";
  return s + Msg(81);
}

struct ListVigaMetLineas {
  std::vector<LineaListadoMet>& v;
  void operator()(const std::string& tipo, const std::string& texto = {},
                  const std::string& texto2 = {}) {
    v.push_back({tipo, texto, texto2});
  }
};

}  // namespace

void BloqueFlechasMet(std::vector<LineaListadoMet>& lineas, double L, const FlechasMet& f,
                      double limite_activa) {
  ListVigaMetLineas add{lineas};
  add("Tex1", Msg(490), ListVigaMetFlecha(f.activa, L));
  add("Tex1", Msg(1130), ListVigaMetFlecha(f.frecuente, L));
  add("Tex1", Msg(1131), ListVigaMetFlecha(f.casi_permanente, L));
  if (f.activa > limite_activa) add("Tex1", Msg(944), Msg(943));
  if (f.frecuente > L / 350.0) add("Tex1", Msg(1114), Msg(943));
  if (f.casi_permanente > L / 300.0) add("Tex1", Msg(942), Msg(943));
}

std::vector<LineaListadoMet> Listado_vigas(const EntradaVigaMet& e, const ResultadoVigaMet& r,
                                           const TextosVentanaVigaMet& t, int unidades) {
  std::vector<LineaListadoMet> v;
  if (!r.calculado) return v;
  IniciaRtf(unidades);
  ListVigaMetLineas L{v};
  // Typed moments stand for the end conditions, as in the check.
  const bool volIzq = !e.momentos_dados && e.extremo_izq == kExtremoVoladizo;
  const bool volDer = !e.momentos_dados && e.extremo_der == kExtremoVoladizo;
  const ResultadosVigaMet res = TextosResultadoVigaMet(r);

  L("Cabe");
  L("Tit1", Msg(85));
  L("Tit2", Msg(47) + TextoRtf(t.titulo));
  L("Tit3", Msg(48));
  L("Tex1", Msg(49), TextoRtf(t.planta));
  L("Tex1", Msg(309), TextoRtf(t.particion));
  L("Tex1", Msg(51), NombreAcero(e.grado_acero));

  // Geometry and section.
  L("Tit3", Msg(87));
  L("Tex1", Msg(88), ListVigaMetMetros(e.luz));
  if (t.perfil == "otro" || t.perfil == "xxx") {
    L("Tex1", Msg(89), Msg(882));
    L("Tex1", Msg(881), TextoRtf(t.canto) + " cm.");
  } else {
    L("Tex1", Msg(114), TextoRtf(t.num + " " + t.perfil + "-" + t.tamano));
  }
  L("Tex1", Msg(115), ListVigaMetD2(LeeNumero(std::string_view(t.ancho))) + " cm.");
  L("Tex1", Msg(116), FormatoCientifico(r.AreaSeccion) + " " + UnidM2);
  L("Tex1", Msg(117), FormatoCientifico(r.InerciaX) + " " + UnidM4);
  L("Tex1", Msg(118), FormatoCientifico(r.InerciaY) + " " + UnidM4);

  // Loads as typed (a zero load prints as 0, not as the check's stand-in).
  if (e.tramos_carga == 1) {
    L("Tex1", Msg(90), ListVigaMetQL(e.q1));
  } else if (e.tramos_carga == 2) {
    L("Tex1", Msg(91), ListVigaMetMetros(r.LongTramo1));
    L("Tex1", Msg(92), ListVigaMetQL(e.q1));
    L("Tex1", Msg(93), ListVigaMetQF(e.P1));
    L("Tex1", Msg(94), ListVigaMetQL(e.q2));
  } else if (e.tramos_carga == 3) {
    L("Tex1", Msg(91), ListVigaMetMetros(r.LongTramo1));
    L("Tex1", Msg(92), ListVigaMetQL(e.q1));
    L("Tex1", Msg(93), ListVigaMetQF(e.P1));
    L("Tex1", Msg(95), ListVigaMetMetros(r.LongTramo2));
    L("Tex1", Msg(94), ListVigaMetQL(e.q2));
    L("Tex1", Msg(96), ListVigaMetQF(e.P2));
    L("Tex1", Msg(97), ListVigaMetQL(e.q3));
  }
  const int tipo = r.TipoTramo;
  L("Tex1", Msg(69), tipo == 2 ? Msg(66) : tipo == 3 ? Msg(67) : tipo == 4 ? Msg(68) : Msg(18));
  if (volIzq) {
    L("Tex1", Msg(98), ListVigaMetMetros(r.LuzIzq));
    L("Tex1", Msg(99), ListVigaMetQL(r.CargaIzq));
    L("Tex1", Msg(100), ListVigaMetQF(r.PuntualIzq));
  }
  if (volDer) {
    L("Tex1", Msg(101), ListVigaMetMetros(r.LuzDer));
    L("Tex1", Msg(102), ListVigaMetQL(r.CargaDer));
    L("Tex1", Msg(103), ListVigaMetQF(r.PuntualDer));
  }

  // Bending. A cantilever's moment is printed as it was checked, factored,
  // so that the elastic moment over it is the printed coefficient.
  const double Mel = r.MomentoElastico;
  const auto coef = [&](double M) {
    return TextoCoefVigaMet(M != 0.0 ? std::optional<double>(Mel / std::fabs(M)) : std::nullopt);
  };
  L("Tit3", Msg(104));
  L("Tex1", Msg(105), ListVigaMetQM(r.MomentoDiseno));
  L("Tex1", Msg(1132), ListVigaMetQM(Mel));
  L("Tex1", Msg(74), res.TxtRes1);
  if (volIzq) {
    L("Tex1", Msg(1134), ListVigaMetQM(r.MomentoIzqDiseno));
    L("Tex1", Msg(74), coef(r.MomentoIzqDiseno));
  }
  if (volDer) {
    L("Tex1", Msg(1135), ListVigaMetQM(r.MomentoDerDiseno));
    L("Tex1", Msg(74), coef(r.MomentoDerDiseno));
  }

  // Shear.
  L("Tit3", Msg(106));
  L("Tex1", Msg(76), ListVigaMetQF(r.CortanteMax));
  const double Av = r.cortante_comprobado ? r.AreaCortante : 0.0;
  L("Tex1", Msg(1133), ListVigaMetQF(Av * r.Fyd / std::sqrt(3.0)));
  L("Tex1", Msg(74), res.TxtRes2);

  // Deflections: the span, then each cantilever against L/400.
  L("Tit3", Msg(107));
  L("Tex1", Msg(108), Msg(109) + FormatoCientifico(r.InerciaViga) + " " + UnidM4);
  BloqueFlechasMet(v, e.luz, r.Flecha, r.FlechaAdmisible);
  if (volIzq) {
    L("Tit3", Msg(920));
    BloqueFlechasMet(v, r.LuzIzq, r.FlechaVueloIzq, r.LuzIzq / 400.0);
  }
  if (volDer) {
    L("Tit3", Msg(921));
    BloqueFlechasMet(v, r.LuzDer, r.FlechaVueloDer, r.LuzDer / 400.0);
  }

  // Every warning the check found, in its order.
  L("Tit3", Msg(29));
  if (r.avisos.empty()) L("Tex1", Msg(84));
  for (const auto& a : TextosAvisosVigaMet(r)) L("Tex1", a);
  L("FinD");
  return v;
}

bool GrabaListadoVigaMet(const std::string& carpeta_obra, const EntradaVigaMet& e,
                         const ResultadoVigaMet& r, const TextosVentanaVigaMet& t, int unidades) {
  if (!r.calculado) return false;
  const std::string ruta = RutaListado(carpeta_obra, t.titulo, "LJ");
  ListadoRtf listado;  // opens with the header line
  for (const auto& l : Listado_vigas(e, r, t, unidades))
    if (l.tipo != "Cabe") listado.Linea(l.tipo, l.texto, l.texto2);
  return listado.GrabaConAviso(ruta);
}

}  // namespace zv::acero
