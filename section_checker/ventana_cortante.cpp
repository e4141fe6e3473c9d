#include "section_checker/ventana_cortante.h"

#include <algorithm>
#include <cmath>

#include "core/numeros.h"
#include "core/ventana_elemento.h"

namespace zv {

namespace {

constexpr int kCortAnguloMin = 30;

std::optional<double> CortNumero(Formulario& f, std::string_view nombre, int i = -1) {
  return LeeNumeroSiCabe(std::string_view(f(nombre, i).Text()));
}

}  // namespace

int AnguloBarras(std::string_view texto, int maximo) {
  const auto v = LeeNumeroSiCabe(texto);
  double a = 0;
  if (v) {
    a = *v;
  } else {
    // Beyond a double: the limit on its side.
    const auto p = texto.find_first_not_of(' ');
    a = p != std::string_view::npos && texto[p] == '-' ? kCortAnguloMin : maximo;
  }
  if (!std::isfinite(a)) a = 0;
  a = std::clamp(a, -1e9, 1e9);
  // Whole degrees, halves to even (the classic conversion to a whole number).
  const int g = static_cast<int>(std::nearbyint(a));
  return std::clamp(g, kCortAnguloMin, maximo);
}

std::string TextoAnguloBarras(int grados) { return " " + std::to_string(grados); }

VariantesSeccion SeccionDeCortante(VariantesSeccion s) {
  s.superior_opcional = false;
  s.alzado.capas_arriba = true;
  s.alzado.inclinadas = true;
  return s;
}

void MarcoCortante::Declara(Formulario& f) {
  // The frame's pickers: 4 Ø 25 in the first layer, the stirrups' spacing.
  f("UCArVig", 0).FijaProp("NumBarras", "4");
  f("UCArCer", 0).FijaProp("Separacion", v_.sep_cercos);

  f.CreaEn("CheckBox", "chkBarrasIncl", -1, "Frm1", {120, 6000, 2400, 270})
      .FijaCaption("Barras inclinadas");
  f.CreaRotulo("Label14", -1, "Frm1", "nº de barras ", 120, 6390, 2000).FijaVisible(false);
  Control& incl = f.CreaEn("UCNumDiamSep", "UCArCer", 1, "Frm1", {2160, 6360, 1800, 270});
  incl.FijaProp("NumBarras", "1");
  incl.FijaProp("Diametro", "16");
  incl.FijaProp("Separacion", "50");
  incl.FijaVisible(false);
  f.CreaRotulo("lblAngulo", -1, "Frm1", "Ángulo de las barras ", 120, 6750, 2000).FijaVisible(false);
  f.CreaEn("TextBox", "txtAngBarr", -1, "Frm1", {2160, 6720, 600, 285})
      .FijaText("45")
      .FijaRango(30, v_.angulo_max, "Ángulo de las barras")
      .FijaVisible(false);
  f.CreaRotulo("lblCerc1", 10, "Frm1", "º", 2820, 6720, 240).FijaVisible(false);
}

int MarcoCortante::DeclaraCortantes(Formulario& f, int x, int y) {
  f.CreaRotulo("LblEsf", -1, "Frm1", "Esfuerzos sobre la sección (mayorados)", x, y + 30, 4400);
  const char* rotulos[2] = {"Esfuerzo cortante compresión oblicua Vu1 (kN)",
                            "Esfuerzo cortante tracción oblicua Vu2 (kN)"};
  const char* defectos[2] = {"160", "140"};
  for (int i = 0; i < 2; ++i) {
    const int top = y + 360 + 540 * i;
    // Two lines where the caption needs them.
    f.CreaRotulo("lblCort", i, "Frm1", rotulos[i], x, top, 3360, 480);
    // Any number reads; the check refuses a shear that is not positive
    // with its own text.
    f.CreaNumero(i == 0 ? "txtCortante1" : "txtCortante2", -1, "Frm1", {x + 3480, top, 900, 285},
                 defectos[i], -1e6, 1e6, rotulos[i])
        .MarcaAccion();
  }
  return y + 360 + 540 * 2;
}

int MarcoCortante::DeclaraMarcos(Formulario& f, int x, int y, int ancho,
                                 const std::vector<FilaResultadoCortante>& def,
                                 const std::vector<FilaResultadoCortante>& tens,
                                 std::vector<Control*>& cajas) {
  struct Marco {
    const char* nombre;
    const char* caption;
    const std::vector<FilaResultadoCortante>* filas;
  };
  const Marco marcos[2] = {{"frmDef", "Parámetros de la sección", &def},
                           {"frmTens", "Esfuerzos resistidos por  la sección", &tens}};
  int top = y;
  for (const Marco& m : marcos) {
    const int alto = 300 + 360 * static_cast<int>(m.filas->size()) + 60;
    f.CreaEn("Frame", m.nombre, -1, "Frm1", {x, top, ancho, alto}).FijaCaption(m.caption);
    int fila_top = 300;
    for (const FilaResultadoCortante& r : *m.filas) {
      f.CreaRotulo(r.etiqueta, r.indice, m.nombre, r.rotulo, 120, fila_top + 30, ancho - 1500);
      cajas.push_back(&f.CreaEn("TextBox", r.caja, -1, m.nombre, {ancho - 1320, fila_top, 1200, 285})
                           .FijaLocked(true));
      fila_top += 360;
    }
    top += alto + 120;
  }
  return top;
}

Control& MarcoCortante::FilaResultado(Formulario& f, const FilaResultadoCortante& fila, int n) {
  if (!f.Existe("LblCoef"))
    f.CreaRotulo("LblCoef", -1, "UCframe2", "Coeficientes seguridad:", 90, 270, 2800);
  const int top = 600 + 420 * n;
  f.CreaRotulo(fila.etiqueta, fila.indice, "UCframe2", fila.rotulo, 90, top + 30, 1500);
  return f.CreaEn("TextBox", fila.caja, -1, "UCframe2", {1680, top, 1200, 285}).FijaLocked(true);
}

void MarcoCortante::ChkBarrasIncl_Click(Formulario& f, bool visibles) {
  f["txtAngBarr"].FijaVisible(visibles);
  f("lblCerc1", 10).FijaVisible(visibles);
  f["Label14"].FijaVisible(visibles);
  f["lblAngulo"].FijaVisible(visibles);
  f("UCArCer", 1).FijaVisible(visibles);
}

void MarcoCortante::TxtAngBarr_KeyPress(Formulario&, ArgsEvento& a) {
  if (!CaracterDeTitulo(a.KeyAscii)) a.KeyAscii = 0;
}

void MarcoCortante::TxtAngBarr_LostFocus(Formulario& f) {
  Control& caja = f["txtAngBarr"];
  caja.FijaText(TextoAnguloBarras(AnguloBarras(caja.Text(), v_.angulo_max)));
}

void MarcoCortante::DibujaInclinadas(Formulario& f, EsqueletoSeccion& e, int i, bool visibles) {
  if (!visibles) {
    e.Alzado().OcultaInclinadas(f);
    return;
  }
  const Control& p = f("UCArCer", i);
  e.Alzado().DibujaInclinadas(f, LeeNumeroSiCabe(p.Prop("Separacion")), CortNumero(f, "txtCota", 4),
                              CortNumero(f, "txtAngBarr"));
}

}  // namespace zv
