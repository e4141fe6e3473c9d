#include "core/sist_unid.h"

#include <string>
#include <vector>

#include "core/datos_generales.h"
#include "core/idioma_form.h"
#include "core/unidades.h"

namespace zv {

std::unique_ptr<Formulario> CreaSistUnid() {
  auto fp = std::make_unique<Formulario>("SistUnid");
  Formulario& f = *fp;
  f.FijaCaption("Normativa y Unidades");
  f.Crea("Frame", "FrameCTE").FijaCaption("CTE");
  f.Crea("ListBox", "ListCTE")
      .FijaContainer("FrameCTE")
      .FijaLista({"DB-SE: Seguridad Estructural", "DB-SE AE: Acciones en la  Edificaci\xC3\xB3n ",
                  "DB-SE C: Cimientos", "DB-SE A: Acero",
                  "DB-SE F: F\xC3\xA1"
                  "brica",
                  "DB-SE M: Madera", "DB-SI: Seguridad en caso de incendio"})
      .FijaLocked(true);
  f.Crea("Label", "LabelEHE").FijaContainer("FrameCTE").FijaCaption("EHE-08");
  f.Crea("Frame", "FrameUnidades").FijaCaption("Unidades");
  f.Crea("Label", "LbST", 0)
      .FijaContainer("FrameUnidades")
      .FijaCaption("m.  kg.  cm.  kg/m2  kg/cm2  t/m    m\xC2\xB7t  ");
  f.Crea("Label", "LbST", 1)
      .FijaContainer("FrameUnidades")
      .FijaCaption(
          "T\xC3\xA9"
          "cnico");
  f.Crea("Label", "LbSI", 0)
      .FijaContainer("FrameUnidades")
      .FijaCaption("m.  N.  cm.  kN/m2  N/mm2  kN/m    m\xC2\xB7kN  ");
  f.Crea("Label", "LbSI", 1).FijaContainer("FrameUnidades").FijaCaption("Internacional");
  f.Crea("Label", "LabelEquiv").FijaCaption("Equivalencias entre sistemas de unidades");
  const char* cabeceras[] = {"S.I.", "S.T.", "SI-ST", "ST-SI"};
  for (int c = 0; c < 4; ++c) f.Crea("Label", "LabelCol", c).FijaCaption(cabeceras[c]);
  struct Fila {
    const char* descr;
    const char* si;
    const char* st;
    const char* si_st;
    const char* st_si;
  };
  const Fila filas[] = {
      {"Fuerzas", "kN", "t", "0,102", "9,81"},
      {"Fuerzas por ud de longitud", "kN/m", "t/m", "0,102", "9,81"},
      {"Fuerzas por ud de superficie", "kN/m2", "t/m2", "0,102", "9,81"},
      {"Fuerzas por ud de volumen", "kN/m3", "t/m3", "0,102", "9,81"},
      {"Momentos", "kN.m", "m.t", "0,102", "9,81"},
      {"Resistencias o tensiones", "kN/m2", "t/m2", "0,102", "9,81"},
      {"Resistencias o tensiones", "N/mm2", "kp/cm2", "10,194", "0,0981"},
  };
  // TextValor(4 * row + column): the four value columns of each row.
  for (int r = 0; r < 7; ++r) {
    f.Crea("TextBox", "TextDescr", r).FijaText(filas[r].descr).FijaLocked(true);
    const char* valores[] = {filas[r].si, filas[r].st, filas[r].si_st, filas[r].st_si};
    for (int c = 0; c < 4; ++c)
      f.Crea("TextBox", "TextValor", 4 * r + c).FijaText(valores[c]).FijaLocked(true);
  }
  f.Crea("CommandButton", "Aceptar").FijaCaption("Aceptar");

  f.OnForm(Evento::Load, [&f] {
    CargaIdiomaForm(f, false);
    CambiaUnidades(f, SistemaUnidades);
    if (EHE == 1998)
      f["LabelEHE"].FijaCaption("EHE-98");
    else if (EHE == 2008)
      f["LabelEHE"].FijaCaption("EHE-08");
  });
  f.On("Aceptar", Evento::Click, [&f] { f.Descarga(); });
  return fp;
}

}  // namespace zv
