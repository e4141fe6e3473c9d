#include "core/ventana_hormigon.h"

#include "core/app_error.h"
#include "core/datos_generales.h"
#include "core/globales.h"
#include "core/interaccion.h"
#include "core/mensajes.h"
#include "core/ventana_elemento.h"

namespace zv {

int RecubrimientoPorExposicion(int ehe, int exposicion, int cemento, int actual) {
  if (exposicion < 0 || exposicion > 6) return actual;
  // Items: 2 "25", 3 "30", ... 8 "55", 9 "NO" (no cover admissible).
  static constexpr int kEhe08Recomendado[7] = {2, 2, 3, 4, 5, 6, 6};
  static constexpr int kEhe08Otros[7] = {2, 3, 4, 8, 7, 9, 9};
  static constexpr int kEhe98[7] = {3, 4, 5, 6, 6, 7, 6};
  if (ehe != 2008) return kEhe98[exposicion];
  if (cemento == 0) return kEhe08Recomendado[exposicion];
  if (cemento == 1) return kEhe08Otros[exposicion];
  return actual;
}

void CmbAmbGral_Click(Formulario& f) {
  Control& recub = f["CmbRecub"];
  const int cemento = f.Existe("CmbCem") ? f["CmbCem"].ListIndex() : 0;
  recub.FijaListIndex(
      RecubrimientoPorExposicion(EHE, f["CmbAmbGral"].ListIndex(), cemento, recub.ListIndex()));
  if (recub.ListIndex() == 9) UI().MsgBox(Msg(1233), Botones::Ok, Icono::Exclamacion, "");
}

const Control* ListaMaterialSinEleccion(Formulario& f) {
  // A list the code edition hides (cmbControl under EHE-08) is no input.
  for (const char* n : {"CmbHorm", "CmbAcero", "cmbControl"})
    if (const Control* c = f.Busca(n); c && c->Visible() && c->ListIndex() < 0) return c;
  return nullptr;
}

int ResuelveIndice(int indice_combo, int general) {
  return indice_combo <= 0 ? general : indice_combo - 1;
}

int NivelControlVentana(const Formulario& f, int control_general) {
  constexpr int kItemIntenso = 3;  // what VisibilidadEHE chooses under EHE-08
  const Control& c = f.C("cmbControl");
  if (EHE == 2008 && !c.Visible()) return ResuelveIndice(kItemIntenso, control_general);
  return ResuelveIndice(c.ListIndex(), control_general);
}

CargasPlanta CargasDePlanta(int k) {
  if (k < 0 || k > Nplan + Nsot || k > MaxPlantas + MaxSotanos)
    throw AppError(err::Subscript, {}, "CargasDePlanta");
  CargasPlanta c;
  if (k <= Nplan) {
    c = {PproP[k], ConcP[k], SobrP[k], StabP[k], 0, 0, CUsoP[k], k == 0};
  } else {
    const int j = k - Nplan;
    c = {PproS[j], ConcS[j], SobrS[j], StabS[j], 0, 0, CUsoS[j], false};
  }
  c.CargaPerm = c.PproPlanta + c.ConcPlanta + c.StabPlanta;
  c.CargaVar = c.SobrPlanta;
  if (c.cubierta) {
    c.CargaPerm -= c.StabPlanta;
    c.CargaVar += c.StabPlanta;
  }
  return c;
}

void VisibilidadEHE(Formulario& f, bool control_de_obra) {
  const bool ehe08 = EHE == 2008;
  if (ehe08) {
    if (f.Existe("CmbCem") && TiCemGral >= 0 && TiCemGral < f["CmbCem"].ListCount())
      f["CmbCem"].FijaListIndex(TiCemGral);
    if (control_de_obra && f.Existe("cmbControl")) f["cmbControl"].FijaListIndex(3);  // intense
    if (f.Existe("CmbAmbGral") && f.Existe("CmbRecub")) {
      if (auto* v = dynamic_cast<VentanaElemento*>(&f)) v->ReglaExposicion(f);
      else CmbAmbGral_Click(f);
    }
  }
  for (const char* n : {"lblControl", "cmbControl"})
    if (control_de_obra && f.Existe(n)) f[n].FijaVisible(!ehe08);
  for (const char* n : {"LblCem", "CmbCem"})
    if (f.Existe(n)) f[n].FijaVisible(ehe08);
}

void DeclaraBloqueHormigon(Formulario& f, const std::string& marco, int top0) {
  struct Fila {
    const char* etiqueta;
    const char* rotulo;
    const char* combo;
    int fila;
    std::vector<std::string> items;
  };
  const Fila filas[] = {
      {"LblCem", "Cemento", "CmbCem", 3, {"Recomendado", "Otros"}},
      {"LblAmb", "Expos.", "CmbAmbGral", 4, {"I ", "IIa", "IIb", "IIIa", "IIIb", "IIIc", "IV"}},
      {nullptr, nullptr, "CmbAmbEspec", 4, {"   ", "Qa", "Qb", "Qc", "H ", "F ", "E "}},
      {"LblPart", "Partición", "cmbPart", 5, {"Tabiques", "Tab. frágil", "Ninguna"}},
      {"LblHorm", "Hormigón", "CmbHorm", 1,
       {"Idem gral.", "HA-10", "HA-15", "HA-20", "HA-25", "HA-30", "HA-35", "HA-40", "HA-45",
        "HA-50"}},
      {"LblAcero", "Acero", "CmbAcero", 2, {"Idem gral.", "B-400-S", "B-500-S"}},
      {"lblControl", "Control", "cmbControl", 3, {"Idem gral.", "Reducido", "Normal", "Intenso"}},
      {"LblRecub", "Recubrimiento geométrico", "CmbRecub", 6,
       {"15", "20", "25", "30", "35", "40", "45", "50", "55", "NO"}},
      {"LblPlanta", "Planta", "CmbPlanta", 0, {}},
  };
  for (const Fila& r : filas) {
    const int top = top0 + 450 * r.fila;
    const std::string combo = r.combo;
    // The cover label takes a row of its own, its combo the next one.
    const int fila_combo = combo == "CmbRecub" ? top + 300 : top;
    const int ancho_rotulo = combo == "CmbRecub" ? 2700 : 1200;
    if (r.etiqueta) f.CreaRotulo(r.etiqueta, -1, marco, r.rotulo, 90, top + 30, ancho_rotulo);
    int left = 1320, ancho = 1500;
    if (combo == "CmbAmbGral") ancho = 600;
    if (combo == "CmbAmbEspec") left = 2100, ancho = 720;
    f.CreaEn("ComboBox", r.combo, -1, marco, {left, fila_combo, ancho, 300}).FijaLista(r.items);
  }
  f.CreaRotulo("Label22", -1, marco, "+", 1950, top0 + 450 * 4 + 30, 120);
  // The cover items are millimetres in every language.
  f["CmbRecub"].FijaTag("nolngpack");
}

BloqueHormigon LeeBloqueHormigon(Formulario& f, int hormigon_general, int acero_general,
                                 int control_general) {
  BloqueHormigon b;
  b.hormigon = ResuelveIndice(f["CmbHorm"].ListIndex(), hormigon_general);
  b.acero = ResuelveIndice(f["CmbAcero"].ListIndex(), acero_general);
  b.control = NivelControlVentana(f, control_general);
  b.indice_recub = f["CmbRecub"].ListIndex();
  b.exposicion_general = f["CmbAmbGral"].ListIndex();
  b.exposicion_especifica = f["CmbAmbEspec"].ListIndex();
  b.particion = f["cmbPart"].ListIndex();
  b.planta = f.Existe("CmbPlanta") ? f["CmbPlanta"].ListIndex() : -1;
  b.texto_planta = TextoElegido(f, "CmbPlanta");
  b.texto_particion = TextoElegido(f, "cmbPart");
  b.texto_ambiente_general = TextoElegido(f, "CmbAmbGral");
  b.texto_ambiente_especifico = TextoElegido(f, "CmbAmbEspec");
  if (EHE == 2008) b.texto_cemento = TextoElegido(f, "CmbCem");
  return b;
}

}  // namespace zv
