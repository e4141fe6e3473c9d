#pragma once
// A stand-in of the steel beam window for the tests of the check (not part
// of the library): the controls the check reads, with the window's defaults,
// until the window itself exists.
#include <string>

#include "controls/pickers.h"
#include "core/formulario.h"
#include "steel/viga_met_entrada.h"

namespace zv::prueba {

inline void CreaVentanaVigaMet(Formulario& f) {
  RegistraPickers();
  f.Crea("TextBox", "txtTitulo").FijaText("Viga Acero. Pilar 01-02");
  const char* cotas[] = {"1.10", " 5.50", " 2.00", " 2.00", "1.10"};
  for (int i = 0; i < 5; ++i) f.Crea("TextBox", "TxCota", i).FijaText(cotas[i]);
  for (int i = 0; i < 2; ++i) f.Crea("TextBox", "txtPil", i).FijaText("30");
  const char* cargas[] = {"1", "2.1", "1.2", "1.5", "1", "40", "40", "2.1", "2.1"};
  for (int i = 0; i < 9; ++i) {
    f.Crea("TextBox", "TxtQ", i).FijaText(cargas[i]);
    f.Crea("Label", "LbQSI", i).FijaCaption("10");
  }
  f.Crea("ComboBox", "CmTramos").FijaLista({"1", "2", "3"}).FijaListIndex(0);
  f.Crea("CheckBox", "ChkEsf");
  f.Crea("CheckBox", "ChVigIzq");
  f.Crea("CheckBox", "ChVigDer");
  LeeBolsaPicker(f.Crea("UCPerfil", "UCPerfil1"), {{"Num", "1"}, {"Perfil", "IPE"}, {"Tam", "240"}});
  f.Crea("ComboBox", "CmbPlanta").FijaLista({"Cubierta", "Planta 1", "Planta baja"}).FijaListIndex(1);
  f.Crea("ComboBox", "CmbAcero")
      .FijaLista({"Idem gral.", "A37", "A42", "A52", "S 235", "S 275", "S 355", "S 450"})
      .FijaListIndex(0);
  f.Crea("ComboBox", "CmbCatUso")
      .FijaLista({" A", " B", " C", " D", " E", " F", " G"})
      .FijaListIndex(0);
  f.Crea("ComboBox", "cmbPart").FijaLista({"Tabiques", "Tab. fr\xC3\xA1gil", "Ninguna"}).FijaListIndex(0);
  for (const char* n : {"TxtRes1", "TxtRes2", "TxtRes3", "TxtRes4"}) f.Crea("TextBox", n);
}

// The floor of the worked cases: 0.30 self weight, 0.14 other permanent,
// 0.20 use, 0.10 partitions (t/m2), category A.
inline DatosPlanta PlantaVigaMet() {
  DatosPlanta o;
  o.peso_propio = 0.30;
  o.concargas = 0.14;
  o.sobrecarga = 0.20;
  o.tabiqueria = 0.10;
  o.categoria_uso = "A";
  return o;
}

// The window's defaults as the check's input: IPE 240 (Ix 3890 cm4, tf 9.8,
// tw 6.2 mm, 240 mm deep), S 275, L 5.50, one stretch of 2.1 t/m, 30 cm
// columns, simple ends, ordinary partitions.
inline acero::EntradaVigaMet VigaMetDefecto() {
  acero::EntradaVigaMet e;
  e.luz = 5.5;
  e.long_tramo1 = e.long_tramo2 = 2.0;
  e.luz_izq = e.luz_der = 1.1;
  e.canto_pilar_izq = e.canto_pilar_der = 0.30;
  e.q1 = 2.1, e.q2 = 1.2, e.q3 = 1.5;
  e.P1 = e.P2 = 1.0;
  e.P_voladizo_izq = e.P_voladizo_der = 40.0;
  e.M_apoyo_izq = e.M_apoyo_der = 2.1;
  e.canto_mm = 240.0;
  e.area_cm2 = 39.1;
  e.ix_cm4 = 3890.0;
  e.iy_cm4 = 284.0;
  e.esp_ala_cm = 0.98;
  e.esp_alma_cm = 0.62;
  e.num_perfiles = 1;
  e.grado_acero = 4;
  e.gamma_q = 1.5;
  e.particion = acero::kTabiques;
  return e;
}

}  // namespace zv::prueba
