#include "core/portico_formulario.h"

#include <cmath>

#include "core/app_error.h"
#include "core/datos_planta.h"
#include "core/datos_generales.h"
#include "core/errores.h"
#include "core/globales.h"
#include "core/interaccion.h"
#include "core/madera.h"
#include "core/mensajes.h"
#include "core/numeros.h"
#include "core/unidades.h"
#include "core/ventana_hormigon.h"

namespace zv {

namespace {

double PorticoCaja(Formulario& f, const char* nombre, int i) {
  return LeeNumero(std::string_view(f(nombre, i).Text()));
}

}  // namespace

double ModuloPortico(TipoVigaReg tipo, float fck, int clase_madera) {
  if (tipo == TipoVigaReg::Madera) {
    if (clase_madera < 1 || clase_madera > 24) return 0;
    // kN/mm2 to t/m2.
    return static_cast<double>(ClaseResistMadera(clase_madera).E0mean) * 100000;
  }
  if (!(fck > 0)) return 0;
  // 6000*sqrt(fck) kg/cm2 with fck in kg/cm2 / 10 (N/mm2): t/m2.
  return 6000 * std::sqrt(static_cast<double>(fck) / 100) * 100;
}

bool CotaPorticoEnUso(int lista_tramos, int i) {
  const int vanos = 4 - lista_tramos;
  if (i >= 1 && i <= 4) return i <= vanos;
  if (i == 5) return vanos != 4;
  return true;
}

bool PilarPorticoEnUso(int planta, int i) { return i < 4 || planta != 0; }

bool CotaForjadoEnUso(int lista_forjado, int i) { return i <= 3 - lista_forjado; }

EntradaPortico LeeEntradaPortico(Formulario& f, TipoVigaReg tipo, float fck) {
  EntradaPortico e;
  e.tipo = tipo;
  e.lista_tramos = f["cmbTrPort"].ListIndex();
  for (int i = 0; i <= 5; ++i)
    if (CotaPorticoEnUso(e.lista_tramos, i)) e.cotas[i] = PorticoCaja(f, "txtCotHz", i);
  e.q = LeeCarga(f, 1);
  e.P_vuelo_izq = LeeCarga(f, 5);
  e.P_vuelo_der = LeeCarga(f, 6);
  e.planta = f["CmbPlanta"].ListIndex();
  e.vano = 1;
  for (int k = 0; k <= 8; ++k)
    if (f("optViga", k).Value() != 0) {
      e.vano = k % 3 + 1;
      break;
    }
  e.ancho_viga = PorticoCaja(f, "TextDviga", 0);
  e.canto_viga = PorticoCaja(f, "TextDviga", 1);
  // The timber beam stands on pins over rigid supports at the column lines:
  // its columns restrain nothing and carry no figure of the check, so their
  // boxes are no input; the bars keep a nominal 30 x 30.
  if (tipo == TipoVigaReg::Madera)
    e.pilares.fill(30);
  else
    for (int i = 0; i <= 7; ++i)
      if (PilarPorticoEnUso(e.planta, i)) e.pilares[i] = PorticoCaja(f, "txtPil", i);
  int clase = 0;
  if (tipo == TipoVigaReg::Madera) {
    clase = f["CmbResis"].ListIndex();
    if (clase == 0) clase = TiClResis;
  } else {
    e.pilar_sup_izq = f["ChPilIzq"].Value() == 1;
    e.pilar_sup_der = f["ChPilDer"].Value() == 1;
  }
  e.E = ModuloPortico(tipo, fck, clase);
  e.Nplan = Nplan;
  e.Nsot = Nsot;
  e.alturas = Alturas;
  return e;
}

void FactoresNivelPortico(EntradaPortico& e, double gammaG, double gammaQ,
                          bool tabiques_variables) {
  const int np = e.Nplan + e.Nsot;
  if (e.planta < 0 || e.planta >= np) return;
  const auto diseno = [&](int k) {
    const DatosPlanta o = DatosDePlanta(k);
    PermanenteVariable c = CargasPermanenteVariable(o);
    if (tabiques_variables) c = {o.peso_propio + o.concargas, o.sobrecarga + o.tabiqueria};
    return gammaG * c.perm + gammaQ * c.var;
  };
  const double elegida = diseno(e.planta);
  if (!(elegida > 0) || !std::isfinite(elegida)) return;
  e.factor_viga.assign(static_cast<size_t>(np), {});
  for (int r = 0; r < np; ++r) {
    const double k = diseno(r) / elegida;
    e.factor_viga[static_cast<size_t>(r)].fill(std::isfinite(k) ? k : 1.0);
  }
}

std::string RechazoPlantaPortico(Formulario& f) {
  const int z = f["CmbPlanta"].ListIndex();
  if (z < 0 || z > Nplan + Nsot) return Msg(1757);
  if (z == Nplan + Nsot) return Msg(1741);
  return {};
}

ResultadoPortico PorticoVentana(Formulario& f, TipoVigaReg tipo, float fck) {
  // The flag is set first: after "Retry" in the error window the caller
  // finds a failure and stops.
  ResultadoPortico r;
  r.error = -1;
  Protege("Portico", [&] {
    try {
      r = Portico(LeeEntradaPortico(f, tipo, fck));
    } catch (const AppError& err) {
      // A number beyond range in a box is the classic overflow exit too.
      if (err.number() != err::Overflow) throw;
      r = ResultadoPortico{};
      r.error = -1;
      r.mensaje = Msg(868);
      r.titulo = "Portico";
    }
    if (r.error != 0) UI().MsgBox(r.mensaje, Botones::Ok, Icono::Critico, r.titulo);
  });
  return r;
}

void DeclaraCargasVueloPortico(Formulario& f) {
  for (int i : {5, 6}) f("TxtQ", i).FijaUso(Control::Uso::LeidaOculta);
}

void ColocaPilaresPortico(Formulario& f) {
  // The lower columns read as the upper ones: "30 x 30 cm.".
  const int x_pil[8] = {495, 1125, 7350, 7980, 105, 735, 7185, 7815};
  const int y_pil[8] = {4860, 4860, 4860, 4860, 1950, 1950, 1950, 1950};
  for (int i = 0; i <= 7; ++i)
    f("txtPil", i).FijaContainer("PctViga").FijaGeometria(x_pil[i], y_pil[i], 450, 285);
  const int x_inf[4] = {960, 7815, 1590, 8445};
  const char* inf[4] = {"x", "x", "cm.", "cm."};
  for (int i = 0; i <= 3; ++i)
    f("LbPil", i).FijaCaption(inf[i]).FijaGeometria(x_inf[i], 4890, i < 2 ? 150 : 360, 240);
  // A refusal names the column as this sketch shows it: below or above
  // each end, whatever the beam sketch called the box.
  static const char* const kPilares[8] = {
      "Pilar inferior izquierdo", "Pilar inferior izquierdo", "Pilar inferior derecho",
      "Pilar inferior derecho",   "Pilar superior izquierdo", "Pilar superior izquierdo",
      "Pilar superior derecho",   "Pilar superior derecho"};
  for (int i = 0; i <= 7; ++i) {
    Control& c = f("txtPil", i);
    const auto r = c.RangoAdmitido();
    c.FijaRango(r ? r->minimo : 0, r ? r->maximo : 500, kPilares[i]);
  }
  const int x_sup[4] = {570, 1200, 7650, 8280};
  const char* sup[4] = {"x", "cm.", "x", "cm."};
  for (int i = 0; i <= 3; ++i)
    f.CreaRotulo("LbPilSup", i, "PctViga", sup[i], x_sup[i], 1980, i % 2 == 0 ? 150 : 360);
}

namespace {

// The row captions of the frame's results, with the work's units.
void RotulosResultadoPortico(Formulario& f) {
  const bool tecnico = SistemaUnidades == 1;
  f("LbPortico", 2).FijaCaption(tecnico ? "M (m\xC2\xB7t)" : "M (m\xC2\xB7kN)");
  f("LbPortico", 4).FijaCaption(tecnico ? "V (t)" : "V (kN)");
}

}  // namespace

std::vector<Control*> DeclaraResultadoPortico(Formulario& f, SitioResultadoPortico sitio) {
  // A table of its own, clear of the beam's drawing: the ends' moments and
  // shears side by side, the span's moment under them, the rotations on a
  // row of their own as wide as the table ("-0,000012" is nine characters).
  // Below the enclosure (the hosts' plan frames start at 8580, the
  // enclosure ends at 9225), or in the left column under the safety
  // coefficients (which end at 9160) where the right of the plan holds
  // other inputs.
  const bool bajo = sitio == SitioResultadoPortico::BajoCerramiento;
  const int ancho_marco = bajo ? 2505 : 2940;
  if (bajo)
    f.CreaEn("Frame", "FrmPortico", -1, "Frm1", {6510, 9300, ancho_marco, 1830});
  else
    f.CreaEn("UCframe", "FrmPortico", -1, "", {120, 9300, ancho_marco, 1830});
  f["FrmPortico"].FijaCaption("Esfuerzos del p\xC3\xB3rtico");
  constexpr int kIzq = 90, kRotulos = 900, kHueco = 30, kDcha = 75, kAlto = 255;
  const int ancho = (ancho_marco - kDcha - kRotulos - kHueco) / 2;
  const int kCol[2] = {kRotulos, kRotulos + ancho + kHueco};
  const int ancho_giro = (ancho_marco - kDcha - kIzq - kHueco) / 2;
  const int kColGiro[2] = {kIzq, kIzq + ancho_giro + kHueco};
  f.CreaRotulo("LbPortico", 0, "FrmPortico", "izq.", kCol[0] + 60, 180, ancho - 60);
  f.CreaRotulo("LbPortico", 1, "FrmPortico", "der.", kCol[1] + 60, 180, ancho - 60);
  const int filas[4] = {435, 705, 975, 1500};
  f.CreaRotulo("LbPortico", 2, "FrmPortico", "", kIzq, filas[0] + 20, kRotulos - kIzq);
  f.CreaRotulo("LbPortico", 3, "FrmPortico", "M vano", kIzq, filas[1] + 20, kRotulos - kIzq);
  f.CreaRotulo("LbPortico", 4, "FrmPortico", "", kIzq, filas[2] + 20, kRotulos - kIzq);
  f.CreaRotulo("LbPortico", 5, "FrmPortico", "Giro (rad)", kIzq, filas[3] - 255,
               ancho_marco - kDcha - kIzq);
  RotulosResultadoPortico(f);
  const struct {
    const char* n;
    int i, col, fila;
  } marco[] = {{"txtMom", 2, 1, 0}, {"txtMom", 0, 0, 0}, {"txtMom", 1, 0, 1},
               {"txtCor", 0, 0, 2}, {"txtCor", 1, 1, 2}, {"txtGiro", 0, 0, 3},
               {"txtGiro", 1, 1, 3}};
  std::vector<Control*> v;
  for (const auto& m : marco) {
    const bool giro = m.fila == 3;
    v.push_back(&f.CreaEn("TextBox", m.n, m.i, "FrmPortico",
                          {giro ? kColGiro[m.col] : kCol[m.col], filas[m.fila],
                           giro ? ancho_giro : ancho, kAlto})
                     .FijaLocked(true));
  }
  return v;
}

std::string TextoEsfuerzoPortico(double v, int unidades) {
  if (!std::isfinite(v)) return "?";
  // t and m*t to kN and m*kN.
  return FormatoDec2(unidades == 1 ? v : v * 10.0);
}

std::string TextoGiroPortico(double v) {
  if (!std::isfinite(v)) return "?";
  std::string t = FormatoPunto(v, "0.000000");
  if (const auto p = t.find('.'); p != std::string::npos) t.replace(p, 1, SepDecimal);
  return t;
}

void EscribeResultadoPortico(Formulario& f, const ResultadoPortico& r) {
  if (r.error != 0) return;
  if (f.Existe("LbPortico", 2)) RotulosResultadoPortico(f);
  const int u = SistemaUnidades;
  f("txtMom", 0).FijaText(TextoEsfuerzoPortico(r.MomIzq, u));
  f("txtMom", 1).FijaText(TextoEsfuerzoPortico(r.MomVano, u));
  f("txtMom", 2).FijaText(TextoEsfuerzoPortico(r.MomDer, u));
  f("txtCor", 0).FijaText(TextoEsfuerzoPortico(r.CorIzq, u));
  f("txtCor", 1).FijaText(TextoEsfuerzoPortico(r.CorDer, u));
  f("txtGiro", 0).FijaText(TextoGiroPortico(r.GiroIzq));
  f("txtGiro", 1).FijaText(TextoGiroPortico(r.GiroDer));
}

void AtiendePilaresPortico(Formulario& f) {
  f.On("txtPil", Evento::Change, [] {});
  f.On("txtPil", Evento::LostFocus, [](Control& c) {
    if (LeeNumeroSiCabe(std::string_view(c.Text())).value_or(0) < 15) c.FijaText("15");
  });
}

std::optional<CargasEsquemaPortico> PlantaPorticoHormigon_Click(Formulario& f) {
  const int k = f["CmbPlanta"].ListIndex();
  if (k < 0) return std::nullopt;
  Control &izq = f["ChPilIzq"], &der = f["ChPilDer"];
  const bool cubierta = k == 0;
  if (cubierta) {
    for (Control* c : {&izq, &der}) c->FijaValue(0).FijaVisible(false);
  } else {
    izq.FijaVisible(true);
    der.FijaVisible(true);
  }
  // The partitions follow the floor, except in a beam being loaded: its
  // stored choice (read before the floor) stands.
  if (!Cargando) f["cmbPart"].FijaListIndex(cubierta || k > Nplan ? 2 : 0);
  for (int i = 4; i <= 7; ++i) f("txtPil", i).FijaVisible(!cubierta);
  for (int i = 0; i <= 3; ++i) f("LbPilSup", i).FijaVisible(!cubierta);
  // The enclosure of a storey: its height times the wall's weight. The
  // lowest level rests on the foundation and carries no frame beam (its
  // Calculate is refused): nothing on it.
  double cerramiento = 0;
  if (!cubierta && k < Nplan + Nsot && k <= MaxAlturas)
    cerramiento = static_cast<double>(Alturas[static_cast<size_t>(k)]) *
                  static_cast<double>(Cerramiento[7]) * 1000.0;
  // One decimal in SI (kN/m), whole kg/m in technical units.
  EscribeCarga(f, 7, static_cast<float>(cerramiento), 1,
               SistemaUnidades != 1 ? 1 : 0);
  if (Cargando) return std::nullopt;
  if (!cubierta) {
    izq.FijaValue(1);
    der.FijaValue(1);
  }
  // Here the partitions (the snow on the roof) count as variable load on
  // every floor; Calculate splits them again by the building's rule.
  const CargasPlanta c = CargasDePlanta(k);
  return CargasEsquemaPortico{static_cast<double>(c.PproPlanta) + c.ConcPlanta,
                              static_cast<double>(c.SobrPlanta) + c.StabPlanta};
}

}  // namespace zv
