#include "concrete/viga_formulario.h"

#include <cmath>

#include "concrete/viga_textos.h"
#include "core/materiales.h"
#include "core/numeros.h"
#include "core/ventana_elemento.h"

namespace zv {

namespace {

double Numero(const std::string& texto) { return LeeNumero(std::string_view(texto)); }
double Texto(Formulario& f, const char* nombre, int i) { return Numero(f(nombre, i).Text()); }
// Counts and diameters of the bar pickers are whole numbers.
double Entero(const Control& c, const char* prop) { return std::nearbyint(Numero(c.Prop(prop))); }

}  // namespace

EntradaViga LeeEntradaViga(Formulario& f, const MaterialesGenerales& g) {
  EntradaViga e;
  e.long_izq = Texto(f, "TxCota", 0);
  e.luz = Texto(f, "TxCota", 1);
  e.long_carga1 = Texto(f, "TxCota", 2);
  e.long_carga2 = Texto(f, "TxCota", 3);
  e.long_der = Texto(f, "TxCota", 4);
  e.luz_forjado_izq = Texto(f, "TxCota", 5);
  e.luz_forjado_der = Texto(f, "TxCota", 6);
  e.ancho = Texto(f, "TextDviga", 0);
  e.canto = Texto(f, "TextDviga", 1);
  e.pilar_canto_izq = Texto(f, "txtPil", 0);
  e.pilar_canto_der = Texto(f, "txtPil", 1);
  e.pilar_ancho_izq = Texto(f, "txtPil", 2);
  e.pilar_ancho_der = Texto(f, "txtPil", 3);
  e.extremo_izq = f["ChVigIzq"].Value();
  e.extremo_der = f["ChVigDer"].Value();
  e.tramos_carga = f["CmTramos"].ListIndex() + 1;
  e.P1 = Texto(f, "TxtQ", 0);
  e.q1 = Texto(f, "TxtQ", 1);
  e.q2 = Texto(f, "TxtQ", 2);
  e.q3 = Texto(f, "TxtQ", 3);
  e.P2 = Texto(f, "TxtQ", 4);
  e.P_voladizo_izq = Texto(f, "TxtQ", 5);
  e.P_voladizo_der = Texto(f, "TxtQ", 6);
  e.M_apoyo_izq = Texto(f, "TxtQ", 7);
  e.M_apoyo_der = Texto(f, "TxtQ", 8);
  e.momentos_dados = f["ChkEsf"].Value() == 1;
  e.flexion_transversal = f["ChTrans"].Value() == 1;
  for (int i = 0; i <= 10; ++i) {
    const Control& c = f("UCArVig", i);
    const bool extra = (i >= 1 && i <= 6) || i == kInfRefuerzo;
    e.barras[i] = {Entero(c, "NumBarras"), Entero(c, "Diametro"),
                   !extra || f("ChArV", i).Value() == 1};
  }
  for (int z = 0; z < 3; ++z) {
    const Control& c = f("UCArCer", z);
    e.cercos[z] = {Entero(c, "NumBarras"), Entero(c, "Diametro"), Numero(c.Prop("Separacion"))};
  }
  const int h = f["CmbHorm"].ListIndex(), a = f["CmbAcero"].ListIndex();
  const int k = f["cmbControl"].ListIndex();
  e.fck = FckHormigon(ResuelveIndice(h, g.hormigon));
  e.fyk = FykAcero(ResuelveIndice(a, g.acero));
  e.control = ResuelveIndice(k, g.control);
  e.indice_recub = f["CmbRecub"].ListIndex();
  e.exposicion_general = f["CmbAmbGral"].ListIndex();
  e.exposicion_especifica = f["CmbAmbEspec"].ListIndex();
  e.particion = f["cmbPart"].ListIndex();
  return e;
}

TextosVentanaViga LeeTextosViga(Formulario& f, const std::string& titulo) {
  const auto elegido = [&](const char* nombre) -> std::string {
    if (!f.Existe(nombre)) return {};
    const Control& c = f[nombre];
    const int i = c.ListIndex();
    return i >= 0 && i < c.ListCount() ? c.List(i) : std::string();
  };
  return {titulo,
          elegido("CmbPlanta"),
          elegido("cmbPart"),
          elegido("CmbAmbGral"),
          elegido("CmbAmbEspec"),
          elegido("CmbCem")};
}

void EscribeResultadoViga(Formulario& f, const ResultadoViga& r) {
  if (!r.calculado) return;
  const TextosResultadoViga t = TextosResultado(r);
  f("TxtRes1").FijaText(t.TxtRes1);
  f("TxtRes2").FijaText(t.TxtRes2);
  f("TxtRes3").FijaText(t.TxtRes3);
  f("TxtRes4").FijaText(t.TxtRes4);
  for (int i = 1; i <= 8; ++i) f("TxLv", i).FijaText(t.TxLv[i]);
  f("txtCort", 0).FijaVisible(r.txtCort0);
  f("txtCort", 1).FijaVisible(r.txtCort1);
  f("LbFlexTrans").FijaVisible(r.LbFlexTrans);
}

}  // namespace zv
