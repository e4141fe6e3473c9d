#include "steel/frm_pil_met.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <string_view>
#include <utility>

#include "columns/cargas_pilar_formulario.h"
#include "controls/catalogo_perfiles.h"
#include "controls/pickers.h"
#include "core/clase_acero.h"
#include "core/datos_generales.h"
#include "core/globales.h"
#include "core/materiales.h"
#include "core/mensajes.h"
#include "core/numeros.h"
#include "core/unidades.h"
#include "listing/kit_listado.h"
#include "steel/calc_pilar_met.h"
#include "steel/cota_pilar_met.h"
#include "steel/frm_vig_met.h"
#include "steel/ventana_acero.h"

namespace zv {

namespace {

// A span below this is no span (the take-down's beams, the factors).
constexpr double kPilMetLuzMinima = 0.5;
// The depth-to-width ratio above which an I or H section is deep, as the
// single value it has always been compared with (1.2000000477).
constexpr double kPilMetCantoAncho = static_cast<double>(1.2f);

double PilMetNumero(const std::string& t) { return LeeNumeroSiCabe(t).value_or(0.0); }
double PilMetCaja(Formulario& f, std::string_view nombre, int i = -1) {
  return PilMetNumero(f(nombre, i).Text());
}
double PilMetProp(const Control& c, const char* prop) { return PilMetNumero(c.Prop(prop)); }

int PilMetUnion(Formulario& f) {
  for (int i = 0; i < 3; ++i)
    if (f("OptUnion", i).Value() != 0) return i;
  return acero::kUnionSinUnion;
}

int PilMetGrado(Formulario& f) { return acero::GradoDeCombo(f["CmbAcero"].ListIndex(), TiAcPGral); }

// The boxes of the plates the section may add.
bool CajaChapaPilMet(const Control& c) {
  return (c.Name() == "txtChapa" && c.Index() >= 0 && c.Index() <= 2) ||
         (c.Name() == "txtCota" && (c.Index() == 0 || c.Index() == 1));
}

// Whether the section's options use plate box `c`: one profile's side
// plates (txtChapa(2)); a pair's cover plates or battens, their thickness
// and width (txtChapa(0), txtCota(0)); the battens' depth and spacing too
// (txtChapa(1), txtCota(1)). The refusals and the calculation both read
// this, and each box shows while it holds.
bool ChapaUsadaPilMet(const Formulario& f, const Control& c) {
  if (!CajaChapaPilMet(c) || f.C("chkPerfiles").Value() == 0) return false;
  const bool dos = f.C("UCPerfil1").Prop("Num") == "2";
  if (c.Name() == "txtChapa" && c.Index() == 2) return !dos;
  if (!dos) return false;
  const bool presillas = f.C("OptUnion", acero::kUnionPresillas).Value() != 0;
  if (c.Index() == 1) return presillas;
  return presillas || f.C("OptUnion", acero::kUnionChapa).Value() != 0;
}

// A plate box as the calculation reads it: none where the options leave
// it out, whatever a file or an earlier option left there.
double PilMetChapa(Formulario& f, std::string_view nombre, int i) {
  return ChapaUsadaPilMet(f, f(nombre, i)) ? PilMetCaja(f, nombre, i) : 0.0;
}

}  // namespace

bool FrmPilMet::CajaNoLeida(const Control& c) const {
  return CajaNoLeidaCargasPilar(*this, c) || (CajaChapaPilMet(c) && !ChapaUsadaPilMet(*this, c));
}

CurvasPerfil CurvasPandeoPerfil(int num, const std::string& perfil, int grado, double h, double b,
                                double tf) {
  const bool ih =
      perfil == "HEM" || perfil == "HEB" || perfil == "HEA" || perfil == "IPE" || perfil == "IPN";
  if (num != 1 || !ih) return {"c", "c"};
  const bool alto = b > 0 && h / b > kPilMetCantoAncho;
  if (grado == 6) {
    if (tf > 100) return {"c", "c"};
    if (alto && tf <= 40) return {"a0", "a0"};
    return {"a", "a"};
  }
  if (tf > 100) return {"d", "d"};
  if (alto && tf <= 40) return {"a", "b"};
  return {"b", "c"};
}

FrmPilMet::FrmPilMet() : VentanaCalculo("frmPilMet", "APIL") {}

void FrmPilMet::DeclaraControles(Formulario& f) {
  RegistraPickers();
  f.FijaCaption("Pilares de Acero Laminado");
  f.FijaTamano(12480, 9540);
  DeclaraTiraComandos(f);

  // Initial data; the level comes before the column above, so that a
  // stored ChPilSup wins over the level rule when an element is loaded.
  f.CreaEn("UCframe", "UCframe1", -1, "", {120, 540, 2940, 1980}).FijaCaption("Datos iniciales");
  f.CreaRotulo("LblPlanta", -1, "UCframe1", "Planta", 90, 330, 1200);
  f.CreaEn("ComboBox", "CmbPlanta", -1, "UCframe1", {1320, 300, 1500, 300});
  f.CreaRotulo("LblAcero", -1, "UCframe1", "Acero", 90, 780, 1200);
  f.CreaEn("ComboBox", "CmbAcero", -1, "UCframe1", {1320, 750, 1500, 300})
      .FijaLista(acero::ItemsAcero());
  f.CreaRotulo("LblCatUso", -1, "UCframe1", "Categoría", 90, 1230, 1200);
  f.CreaEn("ComboBox", "CmbCaso", -1, "UCframe1", {1320, 1200, 600, 300})
      .FijaLista({" A", " B", " C", " D", " E", " F", " G"})
      .FijaTag("nolngpack");
  f.CreaEn("UCButton", "cmdCatUso", -1, "UCframe1", {1980, 1185, 840, 330}).FijaCaption("Cat. Uso");

  f.CreaEn("UCframe", "UCframeRecDat", -1, "", {120, 2610, 2940, 3900})
      .FijaCaption("Recuperar datos");
  f.CreaEn("ListBox", "List1", -1, "UCframeRecDat", {90, 270, 2760, 3540})
      .FijaToolTip("Click para ver y doble Click para borrar");

  f.CreaEn("UCframe", "UCframe2", -1, "", {120, 6600, 2940, 2560}).FijaCaption("Resultados");
  f.CreaRotulo("LblCoef", -1, "UCframe2", "Coeficientes seguridad:", 90, 270, 2700);
  const char* res[2] = {"Global", "Axil"};
  for (int i = 1; i <= 2; ++i) {
    const int top = 270 + 390 * i;
    f.CreaRotulo("LblRes" + std::to_string(i), -1, "UCframe2", res[i - 1], 90, top + 30, 1300);
    EsResultado(
        f.CreaEn("TextBox", "TxtRes" + std::to_string(i), -1, "UCframe2", {1500, top, 1300, 285})
            .FijaLocked(true));
  }
  f.CreaRotulo("lblChapa", 3, "UCframe2", "Presillas", 90, 1480, 1300).FijaVisible(false);
  EsResultado(f.CreaEn("TextBox", "txtPresilla", -1, "UCframe2", {1500, 1450, 1300, 285})
                  .FijaLocked(true)
                  .FijaVisible(false));

  // The column.
  f.CreaEn("Frame", "Frm1", -1, "", {3180, 540, 9180, 8620}).FijaCaption("Pilares Metálicos");
  f.CreaRotulo("LblTitulo", -1, "Frm1", "Descripción:", 120, 300, 1100);
  f.CreaEn("TextBox", "txtTitulo", -1, "Frm1", {1260, 270, 3240, 285}).FijaText("Pilar Acero 01");
  // The class combo comes before the picker: loading restores the combos
  // in creation order, and the picker's handler must find the saved class.
  f.CreaEn("ComboBox", "cmbClase", -1, "Frm1", {3000, 1110, 1500, 300})
      .FijaLista({"Clase 1", "Clase 2", "Clase 3", "Clase 4"});
  f.CreaEn("UCButton", "cmdClase", -1, "Frm1", {3000, 690, 1500, 330})
      .FijaCaption("Información clases");
  Control& perfil = f.CreaEn("UCPerfil", "UCPerfil1", -1, "Frm1", {120, 690, 2760, 1440});
  LeeBolsaPicker(perfil, {{"Num", "1"}, {"Perfil", "HEB"}, {"Tam", "200"}, {"Espesor", "1"}});
  f.CreaEn("CheckBox", "chkPerfiles", -1, "Frm1", {120, 2220, 4380, 285})
      .FijaCaption("Perfiles reforzados o compuestos");
  f.CreaRotulo("LbCurva", -1, "Frm1", "Curva pandeo X / Y", 120, 2640, 2000);
  f.CreaEn("TextBox", "txtCurvaX", -1, "Frm1", {2280, 2610, 600, 285}).FijaText("c");
  f.CreaEn("TextBox", "txtCurvaY", -1, "Frm1", {3000, 2610, 600, 285}).FijaText("c");
  f.CreaRotulo("LbBeta", -1, "Frm1", "Beta pandeo X / Y", 120, 3030, 2000);
  f.CreaNumero("TxtBetaX", -1, "Frm1", {2280, 3000, 600, 285}, "0", 0, 10000, "Beta X");
  f.CreaNumero("TxtBetaY", -1, "Frm1", {3000, 3000, 600, 285}, "0", 0, 10000, "Beta Y");
  f.CreaEn("CheckBox", "ChkArriostradaX", -1, "Frm1", {120, 3390, 2100, 285})
      .FijaCaption("Arriostrada en X");
  f.CreaEn("CheckBox", "ChkArriostradaY", -1, "Frm1", {2280, 3390, 2100, 285})
      .FijaCaption("Arriostrada en Y");
  // The beams at the column's ends, compact: 0 and 1 at the top, 2 and 3
  // at the bottom.
  f.CreaRotulo("LbVigas", -1, "Frm1", "Vigas: superiores / inferiores", 120, 3780, 4300);
  for (int i = 0; i < 4; ++i) {
    Control& v = f.CreaEn("UCPerfil", "UCviga", i, "Frm1",
                          {120 + 1380 * (i % 2), 4080 + 330 * (i / 2), 1245, 240});
    LeeBolsaPicker(v, {{"Num", "1"}, {"Perfil", "IPE"}, {"Tam", "300"}});
    // Compact once its data are worked out (a compact picker keeps what it
    // was given until a choice changes).
    v.FijaProp("VerDatos", "1");
  }

  {
    DisenoCargasPilar d;
    d.luces = {"4.50", "4.50", "5.00", "5.00", "5.00", "4.50",
               "1.10", "1.10", "5.15", "1.00", "4.50", "4.50"};
    DeclaraControlesCargasPilar(f, d);
    // The check bends the profile about its x axis (Ix, the stronger of a
    // rolled I) with the X spans' moment: the engineer places it so.
    f.CreaRotulo("LbEjes", -1, "Frm1",
                 "Md1 (luces X) flecta el perfil según su eje x (Ix); Md2 (luces Y), según su "
                 "eje y (Iy).",
                 120, d.top_esfuerzos + 360 + 390 * 3 + 30, 4380, 480);
  }

  DeclaraPaneles(f);

  f.CreaEn("RichTextBox", "RichTextBox1", -1, "", {3180, 540, 9180, 8620}).FijaVisible(false);

  f.On("CmbPlanta", Evento::Click, [this, &f] { CmbPlanta_Click(f); });
  f.On("OpPosPil", Evento::Click,
       [this, &f](Control& c, ArgsEvento&) { OpPosPil_Click(f, c.Index()); });
  f.On("LePil", Evento::Change,
       [this, &f](Control& c, ArgsEvento&) { LePil_Change(f, c.Index()); });
  AtiendeCargasPilar(f, Toma(f));
  f.On("chkPerfiles", Evento::Click, [this, &f] { ChkPerfiles_Click(f); });
  f.On("OptUnion", Evento::Click,
       [this, &f](Control& c, ArgsEvento&) { OptUnion_Click(f, c.Index()); });
  f.On("UCCerrPerfil1", Evento::Click, [&f] { f["UCPerfiles1"].FijaVisible(false); });
  f.On("UCCerrPerfil2", Evento::Click, [&f] { f["UCPerfiles2"].FijaVisible(false); });
  f.On("txtCurvaX", Evento::Change, [this, &f] { TxtCurva_Change(f, "txtCurvaX"); });
  f.On("txtCurvaY", Evento::Change, [this, &f] { TxtCurva_Change(f, "txtCurvaY"); });
  auto perfil_cambia = [this, &f] { UCPerfil1_Cambio(f); };
  f.On("UCPerfil1", Evento::Cambio, perfil_cambia);
  acero::DeclaraManejadoresAcero(f, perfil_cambia, acero::CategoriasUso::Fijas);
}

void FrmPilMet::DeclaraPaneles(Formulario& f) {
  // Both panels stand at one place over the sketches (7600, 3900 twips in
  // the window); at most one shows.
  const Formulario::Caja sitio = {7600 - 3180, 3900 - 540, 4620, 3000};
  f.CreaEn("Frame", "UCPerfiles1", -1, "Frm1", sitio)
      .FijaCaption("Chapas laterales")
      .FijaVisible(false);
  f.CreaRotulo("lblChapa", 2, "UCPerfiles1", "Espesor (mm)", 120, 390, 1500);
  // Each plate box is read while its own options use it (ChapaUsadaPilMet),
  // its panel open or closed.
  f.CreaNumero("txtChapa", 2, "UCPerfiles1", {1680, 360, 900, 285}, "10", 0, 1000, "Espesor (mm)")
      .FijaUso(Control::Uso::EnPanel)
      .FijaVisible(false);
  f.CreaEn("Label", "PctIPE", -1, "UCPerfiles1", {2880, 360, 1500, 1500}).FijaBackColor(0x00F0F0F0);
  f.CreaEn("Label", "PctUPN", -1, "UCPerfiles1", {2880, 360, 1500, 1500})
      .FijaBackColor(0x00F0F0F0)
      .FijaVisible(false);
  f.CreaEn("UCButton", "UCCerrPerfil1", -1, "UCPerfiles1", {3300, 2520, 1200, 330})
      .FijaCaption("Cerrar");

  f.CreaEn("Frame", "UCPerfiles2", -1, "Frm1", sitio)
      .FijaCaption("Dos perfiles")
      .FijaVisible(false);
  const char* uniones[3] = {"Perfiles soldados", "Unión con presillas", "Chapa soldada"};
  for (int i = 0; i < 3; ++i)
    f.CreaEn("OptionButton", "OptUnion", i, "UCPerfiles2", {120, 270 + 330 * i, 2200, 285})
        .FijaCaption(uniones[i]);
  f.CreaRotulo("lblUnion", -1, "UCPerfiles2", "Unión soldada", 2400, 300, 2100);
  Control& cordon = f.CreaEn("UCPerfil", "UCPerfil2", -1, "UCPerfiles2", {2400, 630, 1245, 240});
  LeeBolsaPicker(cordon, {{"Num", "1"}, {"Perfil", "HEB"}, {"Tam", "200"}});
  cordon.FijaProp("VerDatos", "1");
  f.CreaRotulo("lblChapa", 0, "UCPerfiles2", "Espesor (mm)", 120, 1350, 1500).FijaVisible(false);
  f.CreaNumero("txtChapa", 0, "UCPerfiles2", {1680, 1320, 900, 285}, "10", 0, 1000, "Espesor (mm)")
      .FijaUso(Control::Uso::EnPanel)
      .FijaVisible(false);
  f.CreaRotulo("lblChapa", 1, "UCPerfiles2", "Canto (mm)", 120, 1710, 1500).FijaVisible(false);
  f.CreaNumero("txtChapa", 1, "UCPerfiles2", {1680, 1680, 900, 285}, "150", 0, 1000, "Canto (mm)")
      .FijaUso(Control::Uso::EnPanel)
      .FijaVisible(false);
  f.CreaRotulo("LbCota", 0, "UCPerfiles2", "Ancho / a (cm)", 120, 2070, 1500).FijaVisible(false);
  f.CreaNumero("txtCota", 0, "UCPerfiles2", {1680, 2040, 900, 285}, "30", 0, 10000,
               "Ancho / a (cm)")
      .FijaUso(Control::Uso::EnPanel)
      .FijaVisible(false);
  f.CreaRotulo("LbCota", 1, "UCPerfiles2", "Separación (cm)", 120, 2430, 1500).FijaVisible(false);
  f.CreaNumero("txtCota", 1, "UCPerfiles2", {1680, 2400, 900, 285}, "50", 0, 10000,
               "Separación (cm)")
      .FijaUso(Control::Uso::EnPanel)
      .FijaVisible(false);
  f.CreaEn("UCButton", "UCCerrPerfil2", -1, "UCPerfiles2", {3300, 2520, 1200, 330})
      .FijaCaption("Cerrar");
}

void FrmPilMet::FijaDefectos(Formulario& f) {
  listo_ = false;
  defectos_ = true;
  // The roof carries no column: the list starts at level 1.
  Control& planta = f["CmbPlanta"];
  planta.Clear();
  RellenaPlantas(f, 1);
  f("OptUnion", 0).FijaValue(1);
  f("OpPosPil", 0).FijaValue(1);
  // The ends and the panels as the boxes say, the class and curves of the
  // first profile.
  RotulaPilar(f, false, Toma(f));
  RotulaPilar(f, true, Toma(f));
  UCPerfil1_Cambio(f);
  listo_ = true;
  // The first level's take-down fills the height, the forces and the factors.
  if (planta.ListCount() > 0) planta.FijaListIndex(0);
}

void FrmPilMet::TrasCargar(Formulario&) { listo_ = true; }

// The plate boxes as the stored options use them, whatever order the file
// set them in; the panels closed, as a fresh window has them: reading the
// built-up box and the profile opened one the user did not ask for.
void FrmPilMet::TrasElegir(Formulario& f) {
  f["UCPerfiles1"].FijaVisible(false);
  f["UCPerfiles2"].FijaVisible(false);
  MuestraChapas(f);
}

TomaCargasVentana FrmPilMet::Toma(Formulario& f) {
  return [this, &f](FilasCargas filas) { TomaYMuestra(f, filas); };
}

void FrmPilMet::TomaYMuestra(Formulario& f, FilasCargas filas) {
  if (!listo_ || Cargando) return;
  CalCargasPilMet(f, cargas_, filas);
}

void FrmPilMet::CmbPlanta_Click(Formulario& f) {
  if (!defectos_) return;  // the framework's first pass over the combos
  const int k = f["CmbPlanta"].ListIndex();
  if (k < 0) return;
  // The storey's use category is the steel window's own per-level box.
  CambiaPlantaPilar(
      f, k, listo_,
      [&f](int nivel) {
        std::string letra;
        if (nivel <= Nplan && nivel <= MaxPlantas)
          letra = CUsoP[static_cast<std::size_t>(nivel)];
        else if (nivel - Nplan <= MaxSotanos)
          letra = CUsoS[static_cast<std::size_t>(nivel - Nplan)];
        f["CmbCaso"].FijaListIndex(IndiceCategoriaUso(letra));
      },
      Toma(f));
}

void FrmPilMet::OpPosPil_Click(Formulario& f, int i) {
  MuestraPosicionPilar(f, i);
  // A centre column has beams on both sides at each end; an edge or
  // corner column only the inner one.
  f("UCviga", 0).FijaVisible(i == 0);
  f("UCviga", 2).FijaVisible(i == 0);
  TomaYMuestra(f);
}

void FrmPilMet::LePil_Change(Formulario& f, int) {
  // The length (LePil(12)) too: the columns' own weight is over it.
  if (Cargando) return;
  const std::optional<PosicionPilar> p = PosicionElegida(f);
  // The forces wait for valid spans of the position.
  if (!p || !LucesParaCargas(f, *p)) return;
  TomaYMuestra(f);
}

void FrmPilMet::ChkPerfiles_Click(Formulario& f) {
  const bool marcado = f["chkPerfiles"].Value() != 0;
  const bool dos = f["UCPerfil1"].Prop("Num") == "2";
  f["UCPerfiles1"].FijaVisible(marcado && !dos);
  f["UCPerfiles2"].FijaVisible(marcado && dos);
  MuestraChapas(f);
}

void FrmPilMet::MuestraChapas(Formulario& f) {
  for (int j = 0; j < 2; ++j) {
    const bool v = ChapaUsadaPilMet(f, f("txtChapa", j));
    f("txtChapa", j).FijaVisible(v);
    f("lblChapa", j).FijaVisible(v);
    const bool w = ChapaUsadaPilMet(f, f("txtCota", j));
    f("txtCota", j).FijaVisible(w);
    f("LbCota", j).FijaVisible(w);
  }
  f("txtChapa", 2).FijaVisible(ChapaUsadaPilMet(f, f("txtChapa", 2)));
  // The batten result belongs to battens only.
  const bool presillas = ChapaUsadaPilMet(f, f("txtCota", 1));
  f("lblChapa", 3).FijaVisible(presillas);
  f["txtPresilla"].FijaVisible(presillas);
}

void FrmPilMet::OptUnion_Click(Formulario& f, int i) {
  const char* rotulos[3] = {"Unión soldada", "Presillas", "Chapa soldada"};
  if (i < 0 || i > 2) return;
  f["lblUnion"].FijaCaption(rotulos[i]);
  // Battens take both boxes of each pair; cover plates only the first.
  MuestraChapas(f);
}

void FrmPilMet::UCPerfil1_Cambio(Formulario& f) {
  Control& p = f["UCPerfil1"];
  const int g = PilMetGrado(f);
  const std::string perfil = p.Prop("Perfil");
  const int num = p.Prop("Num") == "2" ? 2 : 1;
  const double h = 10.0 * PilMetProp(p, "Canto"), b = 10.0 * PilMetProp(p, "AnchoPerfil");
  const double tw = 10.0 * PilMetProp(p, "EspAlma"), tf = 10.0 * PilMetProp(p, "EspAla");
  const double r = 10.0 * PilMetProp(p, "Radio1");

  // The chord of a pair follows the profile.
  Control& cordon = f["UCPerfil2"];
  if (cordon.Prop("Perfil") != perfil) cordon.FijaProp("Perfil", perfil);
  if (cordon.Prop("Tamano") != p.Prop("Tamano")) cordon.FijaProp("Tamano", p.Prop("Tamano"));

  if (num != 2) {
    f["UCPerfiles2"].FijaVisible(false);
    f("lblChapa", 3).FijaVisible(false);
    f["txtPresilla"].FijaVisible(false);
    f["PctIPE"].FijaVisible(perfil == "IPE" || perfil == "IPN" || perfil == "HEB" ||
                            perfil == "HEA" || perfil == "HEM");
    f["PctUPN"].FijaVisible(perfil == "UPN");
  }
  const bool usuario = SeccionTecleada(p);
  for (const char* n : {"cmbClase", "txtCurvaX", "txtCurvaY"}) f[n].FijaEnabled(usuario);
  // A loaded column is the saved column: class, curves and the built-up
  // box stay as stored.
  if (!Cargando) {
    if (!usuario && acero::SerieDeTabla(perfil) && tw > 0 && tf > 0) {
      const auto c = ClaseSeccionAxil(perfil, FyAceroEstructural(g), static_cast<float>(h),
                                      static_cast<float>(b), static_cast<float>(tw),
                                      static_cast<float>(tf), static_cast<float>(r));
      Control& clase = f["cmbClase"];
      if (c) clase.FijaListIndex(std::min(*c, clase.ListCount()) - 1);
    }
    // A section of the user's own arrives single, without plates.
    if (usuario) f["chkPerfiles"].FijaValue(0);
    const CurvasPerfil cv = CurvasPandeoPerfil(num, perfil, g, h, b, tf);
    f["txtCurvaX"].FijaText(cv.x);
    f["txtCurvaY"].FijaText(cv.y);
  }
  ChkPerfiles_Click(f);
}

void FrmPilMet::TxtCurva_Change(Formulario& f, const char* nombre) {
  if (Cargando) return;
  if (!acero::CurvaPandeoValida(f[nombre].Text())) UCPerfil1_Cambio(f);
}

std::optional<FrmPilMet::Rechazo> FrmPilMet::ValidaAntesDelRango(Formulario& f) {
  // A negative size the options use, named as the user reads it.
  for (int i = 0; i <= 2; ++i)
    if (PilMetChapa(f, "txtChapa", i) < 0) return RechazoMedidaNegativa(f("txtChapa", i));
  if (auto r = RechazoChapaTecleada(f["UCPerfil1"])) return r;
  for (int i = 0; i <= 1; ++i)
    if (PilMetChapa(f, "txtCota", i) < 0) return RechazoMedidaNegativa(f("txtCota", i));
  const std::optional<PosicionPilar> pos = PosicionElegida(f);
  bool mal = pos && !LucesAdmitidas(f, *pos, kPilMetLuzMinima);
  // A factor the take-down left undefined (an empty box) or typed as no
  // number cannot be checked.
  for (const char* n : {"TxtBetaX", "TxtBetaY"})
    if (!BetaAdmitida(f[n].Text())) mal = true;
  const Control& p = f["UCPerfil1"];
  for (const char* prop : {"Ancho", "Area", "Ix", "Iy", "Canto"})
    if (!(PilMetProp(p, prop) > 0)) mal = true;
  if (!(PilMetCaja(f, "LePil", 12) > 0)) mal = true;
  if (!acero::CurvaPandeoValida(f["txtCurvaX"].Text()) ||
      !acero::CurvaPandeoValida(f["txtCurvaY"].Text()))
    mal = true;
  // Battens: the batten coefficient divides by each of their sizes.
  const bool presillas = f["chkPerfiles"].Value() != 0 && p.Prop("Num") == "2" &&
                         PilMetUnion(f) == acero::kUnionPresillas;
  if (presillas) {
    const Control& cordon = f["UCPerfil2"];
    if (!(PilMetChapa(f, "txtChapa", 0) > 0) || !(PilMetChapa(f, "txtChapa", 1) > 0) ||
        !(PilMetChapa(f, "txtCota", 0) > 0) || !(PilMetChapa(f, "txtCota", 1) > 0) ||
        !(PilMetProp(cordon, "Area") > 0) || !(PilMetProp(cordon, "Iy") > 0))
      mal = true;
  }
  if (mal) return Rechazo{Msg(1273) + "\r\n" + Msg(8), Msg(9)};
  return std::nullopt;
}

FrmPilMet::Lectura FrmPilMet::LeeEntrada(Formulario& f) {
  // A work without storeys, or a stored level beyond the list.
  const int k = f["CmbPlanta"].ListIndex();
  if (k < 0 || f["CmbPlanta"].ListCount() == 0) return Rechazo{Msg(1663), Msg(9)};
  const std::optional<PosicionPilar> pos = PosicionElegida(f);
  if (!pos) return Rechazo{Msg(1665), Msg(9)};

  DatosVentanaPilarMet d;
  d.unidades = SistemaUnidades;
  acero::EntradaPilarMet& e = d.pilar;
  const Control& p = f["UCPerfil1"];
  // The picker's own depth for every series (a nominal size understates
  // the deeper series).
  e.canto_mm = 10.0 * PilMetProp(p, "Canto");
  e.area_cm2 = PilMetProp(p, "Area");
  e.ix_cm4 = PilMetProp(p, "Ix");
  e.iy_cm4 = PilMetProp(p, "Iy");
  e.ancho_cm = PilMetProp(p, "Ancho");
  e.num_perfiles = p.Prop("Num") == "2" ? 2 : 1;
  e.compuesto = f["chkPerfiles"].Value() != 0;
  e.union_perfiles = PilMetUnion(f);
  e.espesor_lateral_mm = PilMetChapa(f, "txtChapa", 2);
  e.espesor_chapa_mm = PilMetChapa(f, "txtChapa", 0);
  e.canto_presilla_mm = PilMetChapa(f, "txtChapa", 1);
  e.ancho_chapa_cm = PilMetChapa(f, "txtCota", 0);
  e.separacion_presillas_cm = PilMetChapa(f, "txtCota", 1);
  const Control& cordon = f["UCPerfil2"];
  e.area_cordon_cm2 = PilMetProp(cordon, "Area");
  e.iy_cordon_cm4 = PilMetProp(cordon, "Iy");
  // Only a single open I or H profile buckles laterally; its plates decide
  // how much (cm, as the picker gives them).
  const auto serie = acero::SerieDeTabla(p.Prop("Perfil"));
  e.chapa_perfil_mm =
      serie ? 10.0 * std::max(PilMetProp(p, "EspAla"), PilMetProp(p, "EspAlma"))
            : ChapaTecleadaMm(p);
  if (e.num_perfiles == 1 && !e.compuesto && serie && *serie != kUPN) {
    e.ala_cm = PilMetProp(p, "AnchoPerfil");
    e.esp_ala_cm = PilMetProp(p, "EspAla");
    e.esp_alma_cm = PilMetProp(p, "EspAlma");
    e.radio_cm = PilMetProp(p, "Radio1");
  }
  e.longitud = PilMetCaja(f, "LePil", 12);
  e.beta_x = PilMetCaja(f, "TxtBetaX");
  e.beta_y = PilMetCaja(f, "TxtBetaY");
  e.curva_x = f["txtCurvaX"].Text();
  e.curva_y = f["txtCurvaY"].Text();
  e.Nd = LeeCarga(f, 3);
  e.Md1 = LeeCarga(f, 1);
  e.Md2 = LeeCarga(f, 2);
  e.clase = f["cmbClase"].ListIndex() + 1;
  e.grado_acero = PilMetGrado(f);

  acero::TextosVentanaPilarMet& t = d.textos;
  t.titulo = f["txtTitulo"].Text();
  t.planta = f["CmbPlanta"].List(k);
  t.perfil = p.Prop("Perfil");
  t.num = p.Prop("Num");
  t.tamano = p.Prop("Tamano");
  t.canto = p.Prop("Canto");
  t.ancho = p.Prop("Ancho");
  t.posicion = static_cast<int>(*pos);
  t.N = f("TxtQ", 3).Text();
  t.Mx = f("TxtQ", 1).Text();
  t.My = f("TxtQ", 2).Text();
  return d;
}

FrmPilMet::Calculado FrmPilMet::CalculaElemento(const DatosVentanaPilarMet& d) {
  acero::ResultadoPilarMet r = acero::CalcPilarMet(d.pilar);
  if (r.calculado) return r;
  std::string texto = acero::TextoMensajePilarMet(r.rechazo.msg);
  if (r.rechazo.msg == acero::kRechazoDatosPilar) texto += "\r\n" + Msg(8);
  return Rechazo{texto, Msg(9)};
}

void FrmPilMet::EscribeResultado(Formulario& f, const DatosVentanaPilarMet&,
                                 const acero::ResultadoPilarMet& r) {
  f["TxtRes1"].FijaText(acero::TextoCoefGlobalPilarMet(r));
  f["TxtRes2"].FijaText(acero::TextoCoefAxilPilarMet(r));
  if (r.presillas) {
    f["txtPresilla"].FijaText(acero::TextoCoefPresillaPilarMet(r));
    f["txtPresilla"].FijaVisible(true);
    f("lblChapa", 3).FijaVisible(true);
  }
}

std::vector<std::string> FrmPilMet::Avisos(const acero::ResultadoPilarMet& r) {
  std::vector<std::string> v;
  for (const Aviso& a : r.avisos) v.push_back(acero::TextoMensajePilarMet(a.msg));
  return v;
}

bool FrmPilMet::EscribeListado(Formulario&, const std::string& ruta, const DatosVentanaPilarMet& d,
                               const acero::ResultadoPilarMet& r) {
  return listado::GrabaLineas(ruta, acero::Listado_pilares(d.pilar, r, d.textos, d.unidades));
}

void FrmPilMet::DeclaraAutocomprobacion(Autocomprobacion& a) const {
  DeclaraPropuestaCargasPilar(a);
  a.Coeficientes({"TxtRes1", "TxtRes2"});
  a.Accion("TxtQ(3)");
  a.Accion("TxtQ(1)").Tipico(1);
  a.Accion("TxtQ(2)").Tipico(0.5);
  a.Interruptor("slenderness", "LePil(12)", 1.5, 9, 30);
  // A typed section's thickest plate 15 mm thicker: a band of lower yield
  // strength or the same one, never a higher coefficient.
  a.Resistencia("UCPerfil1.EspMax", -15);
  a.NoTomaEdicion();
  // The demand against the section's own resistance: neither coefficient
  // above A·fy/gamma_M0 over the typed axial force (CTE DB SE-A 6.2.5,
  // gamma_M0 1.05), fy by the bound's own table of the named grade at the
  // profile's thicker plate and A the picker's profile or pair; a built-up
  // section's plates are left out (none of its figures checked).
  a.Cota("coefficients within the section's squash load",
         CotaDeUltimoCalculo<FrmPilMet>(
             [](const DatosVentanaPilarMet& d,
                const acero::ResultadoPilarMet& r) -> std::optional<std::string> {
               const acero::EntradaPilarMet& e = d.pilar;
               const auto fy = acero::FyTablaCota(e.grado_acero, e.chapa_perfil_mm);
               if (e.compuesto || r.sin_comprobar || !(e.Nd > 0.0) || !fy) return std::nullopt;
               const double Npl = e.area_cm2 / 1e4 * *fy / 1.05;
               for (const auto& c : {r.CoefAxil, r.CoefGlobal})
                 if (c && *c * e.Nd > 1.005 * Npl)
                   return "N " + FormatoDec2Punto(e.Nd) + " t: a coefficient " +
                          FormatoDec2Punto(*c) + " implies " + FormatoDec2Punto(*c * e.Nd) +
                          " t, above A·fy/1.05 = " + FormatoDec2Punto(Npl) + " t";
               return std::nullopt;
             }));
  // The buckling reduction of each plane rebuilt from the curve's
  // imperfection factor (steel/cota_pilar_met.h): no coefficient above
  // chi_min A fyd / N, nor, for class 3, above the elastic interaction.
  a.Cota("global coefficient within the code's buckling of the typed forces",
         CotaDeUltimoCalculo<FrmPilMet>(
             [](const DatosVentanaPilarMet& d, const acero::ResultadoPilarMet& r) {
               return acero::CotaPilarMet(d.pilar, r);
             }));
  a.Cota("fy not above the code's figure at the profile's thicker plate",
         acero::CotaFyPerfil<FrmPilMet>(
             [](const DatosVentanaPilarMet& d) { return d.pilar.grado_acero; },
             [](const acero::ResultadoPilarMet& r) { return r.Fyk; }));
}

}  // namespace zv
