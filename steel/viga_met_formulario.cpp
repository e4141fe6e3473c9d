#include "steel/viga_met_formulario.h"

#include <algorithm>
#include <cmath>

#include "controls/catalogo_perfiles.h"
#include "controls/esquema_viga.h"

#include "core/numeros.h"
#include "core/unidades.h"
#include "steel/textos_viga_met.h"
#include "steel/ventana_acero.h"

namespace zv::acero {

namespace {

double FormVigaMetNumero(const std::string& t) { return LeeNumero(std::string_view(t)); }
double FormVigaMetTexto(Formulario& f, const char* nombre, int i) {
  return FormVigaMetNumero(f(nombre, i).Text());
}
std::string FormVigaMetElegido(Formulario& f, const char* nombre) {
  if (!f.Existe(nombre)) return {};
  const Control& c = f[nombre];
  const int i = c.ListIndex();
  return i >= 0 && i < c.ListCount() ? c.List(i) : std::string();
}

}  // namespace

EntradaVigaMet LeeEntradaVigaMet(Formulario& f, const GeneralesAcero& g) {
  EntradaVigaMet e;
  // What the load option and the end states leave out is nothing to the
  // check, whatever its hidden box still holds.
  const auto cota = [&f](int i) {
    return CajaLeidaEsquemaViga(f, f("TxCota", i)) ? FormVigaMetTexto(f, "TxCota", i) : 0.0;
  };
  const auto carga = [&f](int i) {
    return CajaLeidaEsquemaViga(f, f("TxtQ", i)) ? LeeCarga(f, static_cast<std::int16_t>(i))
                                                 : 0.0;
  };
  e.luz_izq = cota(0);
  e.luz = cota(1);
  e.long_tramo1 = cota(2);
  e.long_tramo2 = cota(3);
  e.luz_der = cota(4);
  e.canto_pilar_izq = FormVigaMetTexto(f, "txtPil", 0) / 100.0;
  e.canto_pilar_der = FormVigaMetTexto(f, "txtPil", 1) / 100.0;
  e.extremo_izq = f["ChVigIzq"].Value();
  e.extremo_der = f["ChVigDer"].Value();
  e.tramos_carga = f["CmTramos"].ListIndex() + 1;
  e.momentos_dados = f["ChkEsf"].Value() == 1;
  e.P1 = carga(0);
  e.q1 = carga(1);
  e.q2 = carga(2);
  e.q3 = carga(3);
  e.P2 = carga(4);
  e.P_voladizo_izq = carga(5);
  e.P_voladizo_der = carga(6);
  e.M_apoyo_izq = carga(7);
  e.M_apoyo_der = carga(8);

  // The picker's actual depth serves every series: the nominal size of a
  // heavy series (HEM 200 is 220 mm deep) would overstate W.
  const Control& p = f["UCPerfil1"];
  e.canto_mm = 10.0 * FormVigaMetNumero(p.Prop("Canto"));
  e.area_cm2 = FormVigaMetNumero(p.Prop("Area"));
  e.ix_cm4 = FormVigaMetNumero(p.Prop("Ix"));
  e.iy_cm4 = FormVigaMetNumero(p.Prop("Iy"));
  // A section typed by the user has no web data, whatever the picker still
  // shows of the catalogue section it started from.
  const bool propia = SeccionTecleada(p);
  e.esp_ala_cm = propia ? 0.0 : FormVigaMetNumero(p.Prop("EspAla"));
  e.esp_alma_cm = propia ? 0.0 : FormVigaMetNumero(p.Prop("EspAlma"));
  e.chapa_tecleada_mm = ChapaTecleadaMm(p);
  e.num_perfiles = FormVigaMetNumero(p.Prop("Num")) == 2.0 ? 2 : 1;
  // Only a single rolled I or H profile is checked for lateral buckling;
  // its plates decide how much.
  const auto serie = SerieDeTabla(p.Prop("Perfil"));
  if (!propia && e.num_perfiles == 1 && serie && *serie != kUPN) {
    e.ala_cm = FormVigaMetNumero(p.Prop("AnchoPerfil"));
    e.radio_cm = FormVigaMetNumero(p.Prop("Radio1"));
  }
  // A class never chosen (a section of the user's own) reads as class 1.
  e.clase = f.Existe("cmbClase") ? std::clamp(f["cmbClase"].ListIndex() + 1, 1, 3) : 1;

  const int a = f["CmbAcero"].ListIndex();
  e.grado_acero = a <= 0 || a > 7 ? g.grado_acero : a - 1;
  // Every unfavourable variable action takes 1.50 whatever the use (CTE DB
  // SE 4.2.4, table 4.1); the category only names the floor's use.
  e.gamma_q = 1.50;
  e.particion = f["cmbPart"].ListIndex();
  return e;
}

TextosVentanaVigaMet LeeTextosVigaMet(Formulario& f, const std::string& titulo) {
  const Control& p = f["UCPerfil1"];
  return {titulo,          FormVigaMetElegido(f, "CmbPlanta"), FormVigaMetElegido(f, "cmbPart"),
          p.Prop("Perfil"), p.Prop("Num"),                      p.Prop("Tamano"),
          p.Prop("Canto"),  p.Prop("Ancho")};
}

std::vector<std::string> EscribeResultadoVigaMet(Formulario& f, const ResultadoVigaMet& r) {
  if (!r.calculado) return {};
  const ResultadosVigaMet t = TextosResultadoVigaMet(r);
  f("TxtRes1").FijaText(t.TxtRes1);
  f("TxtRes2").FijaText(t.TxtRes2);
  f("TxtRes3").FijaText(t.TxtRes3);
  f("TxtRes4").FijaText(t.TxtRes4);
  return TextosAvisosVigaMet(r);
}

}  // namespace zv::acero
