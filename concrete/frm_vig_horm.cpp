#include "concrete/frm_vig_horm.h"

#include <utility>

#include "concrete/calc_viga.h"
#include "concrete/listado_vigas.h"
#include "concrete/viga_formulario.h"
#include "concrete/viga_textos.h"
#include "core/datos_planta.h"
#include "core/ficheros.h"
#include "core/tipos_elemento.h"
#include "controls/pickers.h"
#include "core/datos_generales.h"
#include "core/interaccion.h"
#include "core/mensajes.h"
#include "core/nombres.h"
#include "core/numeros.h"

namespace zv {

namespace {

Control& En(Formulario& f, const char* kind, const char* nombre, int i, const char* cont, int l,
            int t, int w, int h) {
  Control& c = f.Crea(kind, nombre, i);
  if (cont) c.FijaContainer(cont);
  return c.FijaGeometria(l, t, w, h);
}

Control& Rotulo(Formulario& f, const char* nombre, int i, const char* cont, const char* texto,
                int l, int t, int w) {
  return En(f, "Label", nombre, i, cont, l, t, w, 240).FijaCaption(texto);
}

}  // namespace

FrmVigHorm::FrmVigHorm() : VentanaElemento("frmVigHorm", "HVIG") {}

void FrmVigHorm::DeclaraControles(Formulario& f) {
  RegistraPickers();  // the bar and stirrup boxes are pickers from their creation
  f.FijaCaption("Vigas de Hormigón Armado");
  // Command strip.
  En(f, "UCButton", "CmdCalcular", -1, nullptr, 120, 60, 1500, 390).FijaCaption("CALCULAR");
  En(f, "UCButton", "Listado1", -1, nullptr, 1740, 60, 1200, 390).FijaCaption("Listado");
  En(f, "UCButton", "CmdSalir", -1, nullptr, 3060, 60, 1200, 390).FijaCaption("SALIR");
  En(f, "UCButton", "UCBhelp", -1, nullptr, 4380, 60, 450, 390).FijaCaption("?");

  // Initial data. The combos are created in the order in which loading
  // sets them to their first item.
  En(f, "UCframe", "UCframe1", -1, nullptr, 120, 540, 2940, 3780).FijaCaption("Datos iniciales");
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
    const int top = 300 + 450 * r.fila;
    const std::string combo = r.combo;
    // The cover label takes a row of its own, its combo the next one.
    const int fila_combo = combo == "CmbRecub" ? top + 300 : top;
    if (r.etiqueta) Rotulo(f, r.etiqueta, -1, "UCframe1", r.rotulo, 90, top + 30, 2700);
    int left = 1320, ancho = 1500;
    if (combo == "CmbAmbGral") ancho = 600;
    if (combo == "CmbAmbEspec") left = 2100, ancho = 720;
    En(f, "ComboBox", r.combo, -1, "UCframe1", left, fila_combo, ancho, 300).FijaLista(r.items);
    if (r.etiqueta) f[r.etiqueta].FijaGeometria(90, top + 30, combo == "CmbRecub" ? 2700 : 1200, 240);
  }
  Rotulo(f, "Label22", -1, "UCframe1", "+", 1950, 300 + 450 * 4 + 30, 120);
  f["CmbRecub"].FijaTag("nolngpack");

  // Saved beams.
  En(f, "UCframe", "UCframeRecDat", -1, nullptr, 120, 4410, 2940, 2500)
      .FijaCaption("Recuperar datos");
  En(f, "ListBox", "List1", -1, "UCframeRecDat", 90, 270, 2760, 2130)
      .FijaToolTip("Click para ver y doble Click para borrar");

  // Results.
  En(f, "UCframe", "UCframe2", -1, nullptr, 120, 7000, 2940, 2160).FijaCaption("Resultados");
  Rotulo(f, "LblCoef", -1, "UCframe2", "Coeficientes seguridad:", 90, 270, 2700);
  const char* res[4] = {"Flector", "Corte", "Flecha act.", "Fisuración"};
  for (int i = 1; i <= 4; ++i) {
    const std::string n = "LblRes" + std::to_string(i);
    const int top = 270 + 360 * i;
    En(f, "Label", n.c_str(), -1, "UCframe2", 90, top + 30, 1300, 240).FijaCaption(res[i - 1]);
    const std::string t = "TxtRes" + std::to_string(i);
    En(f, "TextBox", t.c_str(), -1, "UCframe2", 1500, top, 1300, 285).FijaLocked(true);
  }

  // The beam.
  En(f, "Frame", "Frm1", -1, nullptr, 3180, 540, 9180, 8620).FijaCaption("Viga de Hormigón");
  Rotulo(f, "LblTitulo", -1, "Frm1", "Descripción:", 120, 270, 1100);
  En(f, "TextBox", "txtTitulo", -1, "Frm1", 1260, 270, 4200, 285).FijaText("Viga Hormigón. P 01-02");
  En(f, "CheckBox", "ChkEsf", -1, "Frm1", 5640, 270, 3400, 285)
      .FijaCaption("Dar valores de momentos en viga");
  Rotulo(f, "LblCargas", -1, "Frm1", "Cargas totales (con.+sobr.) sin mayorar en", 120, 630, 3600);
  Rotulo(f, "lbST", 0, "Frm1", "t/m", 3780, 630, 600);
  Rotulo(f, "lbSI", 0, "Frm1", "kN/m", 3780, 630, 600).FijaVisible(false);
  esquema_.Declara(f);
  f["PctViga"].FijaGeometria(120, 930, kAnchoPctViga, kAltoPctViga);

  En(f, "RichTextBox", "RichTextBox1", -1, nullptr, 3180, 540, 9180, 8620).FijaVisible(false);

  f.On("CmbPlanta", Evento::Click, [this, &f] { CmbPlanta_Click(f); });
}

void FrmVigHorm::CmbPlanta_Click(Formulario& f) {
  const int k = f["CmbPlanta"].ListIndex();
  Control &izq = f["ChPilIzq"], &der = f["ChPilDer"];
  if (k == 0) {
    for (Control* c : {&izq, &der}) {
      c->FijaVisible(false);
      c->FijaValue(0);
    }
    f["cmbPart"].FijaListIndex(2);
  } else {
    izq.FijaVisible(true);
    der.FijaVisible(true);
    f["cmbPart"].FijaListIndex(0);
  }
  if (k > Nplan) f["cmbPart"].FijaListIndex(2);
  if (!Cargando && k != 0) {
    izq.FijaValue(1);
    der.FijaValue(1);
  }
}

void FrmVigHorm::FijaDefectos(Formulario& f) { f["CmbRecub"].FijaListIndex(3); }

void FrmVigHorm::TrasCargar(Formulario&) { esquema_.TomaColores(Form()); }

std::optional<VentanaElemento::Rechazo> FrmVigHorm::Valida(Formulario& f) {
  entrada_.reset();
  resultado_.reset();
  // Negative sizes anywhere, hidden boxes included: the check would take
  // them as lengths.
  for (const char* nombre : {"TxCota", "TextDviga", "txtPil"})
    for (Control* c : f.Array(nombre))
      if (LeeNumero(std::string_view(c->Text())) < 0)
        return Rechazo{Msg(7) + "\r" + Msg(8) + "\r" + Msg(1870) + c->NombreCompleto(), Msg(9)};
  // "NO" means no cover is admissible for the exposure and cement: under
  // either edition nothing is computed from it.
  if (f["CmbRecub"].ListIndex() == 9) return Rechazo{Msg(1871), Msg(29)};
  const int k = f["CmbPlanta"].ListIndex();
  if (k < 0) return Rechazo{Msg(1872), Msg(9)};
  const EntradaViga e = LeeEntradaViga(f, {TiHorGral, TiAceGral, ControlGral});
  const DatosPlanta o = DatosDePlanta(k);
  ResultadoViga r = Calc_viga(e, o, EHE, SistemaUnidades);
  if (!r.calculado) return Rechazo{TextoRechazoViga(r.rechazo), TituloRechazoViga(r.rechazo)};
  if (RamasCercosSeparadas(e)) UI().MsgBox(Msg(1403), Botones::Ok, Icono::Exclamacion, "");
  entrada_ = e;
  obra_ = o;
  resultado_ = std::move(r);
  return std::nullopt;
}

bool FrmVigHorm::Calculo(Formulario& f) {
  for (int i = 1; i <= 4; ++i) f("TxtRes" + std::to_string(i)).FijaText("");
  f("txtCort", 0).FijaVisible(false);
  f("txtCort", 1).FijaVisible(false);
  f["LbFlexTrans"].FijaVisible(false);
  const ResultadoViga& r = *resultado_;
  EscribeResultadoViga(f, r);
  if (!r.avisos.empty()) UI().Avisos(TextosAvisosViga(r.avisos), Msg(29));
  const auto texto = [&f](const char* n) {
    const Control& c = f[n];
    return c.ListIndex() >= 0 ? c.List(c.ListIndex()) : std::string();
  };
  TextosVentanaViga t;
  t.titulo = f["txtTitulo"].Text();
  t.planta = texto("CmbPlanta");
  t.particion = texto("cmbPart");
  t.ambiente_general = texto("CmbAmbGral");
  t.ambiente_especifico = texto("CmbAmbEspec");
  if (EHE == 2008) t.cemento = texto("CmbCem");
  return GrabaListadoViga(CarpetaObra, *entrada_, obra_, r, t, EHE, SistemaUnidades);
}

void RegistraVentanasHormigon() {
  RegistraVentanaElemento("HVIG", [] { return std::make_unique<FrmVigHorm>(); });
}

}  // namespace zv
