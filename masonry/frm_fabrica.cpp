/*
 * Builds the masonry characteristics dialog, computes its results and hands them back to the
 * window that opened it. The Load event runs Form_Load, which sets the defaults and then reads
 * "Fabrica.dat" while `cargando_` holds back recomputing, and then recomputes once. After that,
 * each input event calls calcular, which turns Entrada's reading of the boxes into
 * CalculaFabrica's results and writes them into the locked boxes. SALIR checks and warns, then
 * writes the file and unloads. Unloading, by SALIR or the close box, runs Devuelve, which sends
 * DevolucionFabrica's table for FormOrigenFabrica to `receptor_`.
 */
#include "masonry/frm_fabrica.h"

#include <utility>

#include "core/datos_generales.h"
#include "core/errores.h"
#include "core/fichero_elemento.h"
#include "core/graba_con_aviso.h"
#include "core/idioma_form.h"
#include "core/interaccion.h"
#include "core/mensajes.h"
#include "core/numeros.h"
#include "core/rutas.h"
#include "core/unidades.h"
#include "core/ventana_elemento.h"

namespace zv {

namespace {

// One shower is shared by every opening of the dialog; InstalaMuestraModalFabrica swaps it out,
// and AbreFabricaModal calls it only when it is set.
MuestraModalFabrica& ModalFabrica() {
  static MuestraModalFabrica m;
  return m;
}

// Restores a flag when the scope ends, also when a handler's error leaves it.
class MarcaFabrica {
 public:
  // Keeps the flag's earlier value and puts it back on exit, so a nested use leaves the outer
  // state as it was.
  explicit MarcaFabrica(bool& b) : b_(b), antes_(b) { b_ = true; }
  ~MarcaFabrica() { b_ = antes_; }
  MarcaFabrica(const MarcaFabrica&) = delete;
  MarcaFabrica& operator=(const MarcaFabrica&) = delete;

 private:
  bool& b_;
  bool antes_;
};

// A text the user meant as a number: it starts with one (blanks aside),
// holds a digit and stays within a double. "abc", "" and "-" are not.
std::optional<double> NumeroEscritoFabrica(const std::string& t) {
  // An empty text, or one made only of blanks, is no number.
  std::size_t i = t.find_first_not_of(" \t");
  if (i == std::string::npos) return std::nullopt;
  const char c = t[i];
  // " -5" passes this test; "-" passes it too but has no digit, so the next line turns it away.
  const bool inicio = (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.' || c == ',';
  if (!inicio || t.find_first_of("0123456789") == std::string::npos) return std::nullopt;
  return LeeNumeroSiCabe(t);
}

// The highest strength admitted, in the work's units: 100 N/mm2 (1000
// kg/cm2), beyond any unit or mortar the code's tables cover.
double MaximoResistencia() { return SistemaUnidades == 1 ? 1000 : 100; }

// Form_Load sets every one of these to item 0 before it picks the default unit kind.
constexpr const char* kCombosFabrica[] = {"cmbTipoFabr", "cmbTipo",       "cmbMuro",
                                          "cmbMortero",  "cmbCatControl", "cmbCatEjec"};
// Each combo with the label that names it in a refusal.
constexpr std::pair<const char*, const char*> kRotulosCombos[] = {
    {"cmbTipoFabr", "LbTipoFabr"}, {"cmbTipo", "LbTipo"},          {"cmbMuro", "LbMuro"},
    {"cmbMortero", "LbMortero"},   {"cmbCatControl", "LbCategorias"}, {"cmbCatEjec", "LbCategorias"}};

}  // namespace

FrmFabrica::FrmFabrica() : Formulario("frmFabrica") {
  Declara();
  Conecta();
}

void FrmFabrica::Declara() {
  Formulario& f = *this;
  f.FijaCaption("Definición de las características de la fábrica");
  f.FijaTamano(9420, 4680);
  const int xr = 5100, xbr = 7260, xur = 8320;  // results: label, box, unit
  const int xl = 120, xb = 2160, xu = 3120;     // inputs: label, box, unit
  // Rows are 420 twips apart from 240, so row 4 sits at 1920.
  auto fila = [](int n) { return 240 + 420 * n; };
  // Both unit labels go in the same place; the tests show "Kg/cm2" only in the technical system,
  // after CambiaUnidades in Form_Load.
  auto unidades = [&](int i, int x, int y) {
    f.CreaRotulo("lbST", i, "", "Kg/cm2", x, y + 30, 800);
    f.CreaRotulo("lbSI", i, "", "N/mm2", x, y + 30, 800);
    f.CreaRotulo("LbQSI", i, "", "0.1", x, y + 30, 400).FijaVisible(false);
  };
  auto resultado = [&](const char* nombre, int indice, const char* rotulo, int n) {
    const int y = fila(n);
    f.CreaRotulo(std::string("Lb") + nombre, indice, "", rotulo, xr, y + 30, 2100);
    return &f.CreaEn("TextBox", nombre, indice, "", {xbr, y, 1000, 285}).FijaLocked(true);
  };

  // Text boxes and combos in the order of the 17 records of "Fabrica.dat":
  // the file follows the window's creation order.
  f.CreaEn("TextBox", "txtFk", -1, "", {xbr, fila(0), 1000, 285}).FijaVisible(false).FijaLocked(true);
  // "Fabrica.dat" follows creation order, not screen rows: E (row 4) is created before flexure
  // perpendicular (row 3), so moving any of these lines shifts the file's records.
  resultado("TxtQ", 3, "Res.compresión", 0);
  unidades(3, xur, fila(0));
  resultado("TxtQ", 4, "Res.cortante", 1);
  unidades(4, xur, fila(1));
  resultado("TxtQ", 5, "Res.flexión paralela", 2);
  unidades(5, xur, fila(2));
  resultado("TxtQ", 2, "Módulo inst. (E)", 4);
  unidades(2, xur, fila(4));
  resultado("txtCoefFluencia", -1, "Coeficiente fluencia", 5);
  resultado("txtGm", -1, "Coef. parcial seguridad", 6);
  resultado("TxtQ", 6, "Res.flexión perp.", 3);
  unidades(6, xur, fila(3));

  f.CreaRotulo("LbResPiezas", -1, "", "Res.básica piezas", xl, fila(4) + 30, 2000);
  // The range 0–1000 given here is replaced in Form_Load by kMinimoFabrica up to
  // MaximoResistencia.
  f.CreaNumero("TxtQ", 0, "", {xb, fila(4), 900, 285}, "200", 0, 1000, "Res.básica piezas");
  unidades(0, xu, fila(4));
  f.CreaRotulo("LbDensidad", -1, "", "Densidad", xl, fila(6) + 30, 2000);
  f.CreaNumero("TxtDensidad", -1, "", {xb, fila(6), 900, 285}, "1500", kDensidadFabricaMin,
               kDensidadFabricaMax, "Densidad (kg/m3)");
  f.CreaRotulo("LbDensUnid", -1, "", "kg/m3", xu, fila(6) + 30, 800);
  f.CreaRotulo("LbResMortero", -1, "", "Res.mortero", xl, fila(5) + 30, 2000);
  f.CreaNumero("TxtQ", 1, "", {xb, fila(5), 900, 285}, "100", 0, 1000, "Res.mortero");
  unidades(1, xu, fila(5));

  f.CreaRotulo("LbTipoFabr", -1, "", "Tipo de fábrica", xl, fila(0) + 30, 2000);
  f.CreaEn("ComboBox", "cmbTipoFabr", -1, "", {xb, fila(0), 2640, 315})
      .FijaLista({"Ladrillo macizo junta delg.", "Ladrillo macizo", "Ladrillo perforado",
                  "Bloques aligerados", "Bloques huecos", "Sillería", "Mampostería"});
  f.CreaRotulo("LbTipo", -1, "", "Material de las piezas", xl, fila(1) + 30, 2000);
  f.CreaEn("ComboBox", "cmbTipo", -1, "", {xb, fila(1), 2640, 315})
      .FijaLista({"Pieza cerámica", "Silico-calcáreos", "Hormigón ordinario", "Hormigón celular",
                  "Piedra artificial", "Piedra natural"});
  f.CreaRotulo("LbMuro", -1, "", "Hojas", xl, fila(2) + 30, 2000);
  f.CreaEn("ComboBox", "cmbMuro", -1, "", {xb, fila(2), 2640, 315})
      .FijaLista({"Muro de una hoja", "Muro de dos hojas"});
  f.CreaRotulo("LbMortero", -1, "", "Mortero", xl, fila(3) + 30, 2000);
  f.CreaEn("ComboBox", "cmbMortero", -1, "", {xb, fila(3), 2640, 315})
      .FijaLista({"Mortero ordinario", "Mortero junta delgada", "Mortero ligero"});
  f.CreaRotulo("LbCategorias", -1, "", "Control / ejecución", xl, fila(7) + 30, 2000);
  // The tests show that the "nolngpack" tag keeps these items as they are designed when the
  // language pack is applied.
  f.CreaEn("ComboBox", "cmbCatControl", -1, "", {xb, fila(7), 700, 315})
      .FijaLista({" I", "II"})
      .FijaTag("nolngpack");
  f.CreaEn("ComboBox", "cmbCatEjec", -1, "", {xb + 800, fila(7), 700, 315})
      .FijaLista({" A", " B", " C"})
      .FijaTag("nolngpack");

  f.CreaEn("UCButton", "cmdAyuda", -1, "", {xl, fila(8) + 120, 4680, 390})
      .FijaCaption("Categorías de Control y Ejecución");
  f.CreaEn("UCButton", "CmdSalir", -1, "", {xbr, fila(8) + 120, 1860, 390}).FijaCaption("SALIR");
}

void FrmFabrica::Conecta() {
  Formulario& f = *this;
  f.OnForm(Evento::Load, [this] { Protege("Form_Load", [this] { Form_Load(); }); });
  f.OnForm(Evento::Unload, [this] { Devuelve(); });
  // Presets run only on a choice made outside the file read.
  f.On("cmbTipoFabr", Evento::Click, [this] {
    // A stored kind keeps the stored density, group and category.
    if (!aplicando_fichero_) Presets();
    calcular();
  });
  for (const char* c : {"cmbTipo", "cmbMuro", "cmbMortero", "cmbCatControl", "cmbCatEjec"})
    f.On(c, Evento::Click, [this] { calcular(); });
  f.On("TxtDensidad", Evento::Change, [this] { calcular(); });
  // The result boxes share the array; writing them recomputes nothing new.
  f.On("TxtQ", Evento::Change, [this](Control& c) {
    // Indices 0 and 1 are the inputs fb and fm. calcular writes indices 2–6, so if those writes
    // also recomputed, each one would call calcular again.
    if (c.Index() <= 1) calcular();
  });
  f.On("cmdAyuda", Evento::Click, [this] { Ayuda_Click(); });
  f.On("CmdSalir", Evento::Click, [this] { Protege("CmdSalir_Click", [this] { Salir_Click(); }); });
}

void FrmFabrica::Form_Load() {
  Formulario& f = *this;
  // The pack goes first, because the range labels below take their captions from it.
  CargaIdiomaForm(f, false);
  {
    MarcaFabrica cargando(cargando_);
    CambiaUnidades(f, SistemaUnidades);
    const std::string unidad = SistemaUnidades == 1 ? " (kg/cm2)" : " (N/mm2)";
    f("TxtQ", 0).FijaRango(kMinimoFabrica, MaximoResistencia(), f["LbResPiezas"].Caption() + unidad);
    f("TxtQ", 1).FijaRango(kMinimoFabrica, MaximoResistencia(),
                           f["LbResMortero"].Caption() + unidad);
    for (const char* c : kCombosFabrica) f[c].FijaListIndex(0);
    f["cmbTipoFabr"].FijaListIndex(2);
    AplicaFichero();
  }
  calcular();
}

void FrmFabrica::AplicaFichero() {
  // With no file the defaults stand.
  const std::string ruta = BuscaRutaSinMayusculas(RutaFabrica());
  if (ruta.empty()) return;
  {
    MarcaFabrica aplicando(aplicando_fichero_);
    // On a failed read the strengths are not rescaled.
    if (!FormLeeFile(*this, ruta)) return;
  }
  // The file does not say its unit system: the fk it stores does. A file
  // saved in the other system has its strengths scaled once, so that 200
  // kg/cm2 do not become 200 N/mm2.
  bool legible = false;
  // For example, a file saved in the technical system has fk 68.55, fb 200 and fm 100; opened in
  // SI it shows 20 and 10. An fk of 60 typed into the file matches neither system, so the values
  // stay as stored.
  const EntradaFabrica e = Entrada(legible);
  const auto fk = NumeroEscritoFabrica((*this)["txtFk"].Text());
  if (!legible || !fk || !FkDeOtroSistema(e, *fk, SistemaUnidades)) return;
  // Going to the technical system multiplies by 10 (N/mm2 to kg/cm2); going to SI divides by 10.
  auto escala = [](double v) { return SistemaUnidades == 1 ? v * 10 : v / 10; };
  (*this)("TxtQ", 0).FijaText(FormatoLibreUsuario(escala(e.fb)));
  (*this)("TxtQ", 1).FijaText(FormatoLibreUsuario(escala(e.fm)));
}

void FrmFabrica::Presets() {
  Formulario& f = *this;
  const int i = f["cmbTipoFabr"].ListIndex();
  if (i < 0) return;
  // Kinds 0–2 are bricks; the density table has one entry for each of the seven kinds in the list.
  if (i <= kLadrilloPerforado) f["cmbTipo"].FijaListIndex(kPiezaCeramica);
  static const int densidad[7] = {1800, 1800, 1500, 1600, 1500, 2800, 2600};
  f["TxtDensidad"].FijaText(std::to_string(densidad[i]));
  if (i == kBloquesAligerados || i == kBloquesHuecos) f["cmbTipo"].FijaListIndex(kHormigonOrdinario);
  if (i == kSilleria || i == kMamposteria) {
    f["cmbTipo"].FijaListIndex(kPiedraNatural);
    f["cmbCatControl"].FijaListIndex(1);
  }
}

EntradaFabrica FrmFabrica::Entrada(bool& legible) const {
  const Formulario& f = *this;
  EntradaFabrica e;
  e.tipo_fabr = f.C("cmbTipoFabr").ListIndex();
  e.tipo = f.C("cmbTipo").ListIndex();
  e.muro = f.C("cmbMuro").ListIndex();
  e.mortero = f.C("cmbMortero").ListIndex();
  e.cat_control = f.C("cmbCatControl").ListIndex();
  e.cat_ejec = f.C("cmbCatEjec").ListIndex();
  const auto fb = NumeroEscritoFabrica(f.C("TxtQ", 0).Text());
  const auto fm = NumeroEscritoFabrica(f.C("TxtQ", 1).Text());
  // A strength that cannot be read enters as 0; `legible` tells the caller that the result is not
  // real.
  legible = fb && fm;
  e.fb = fb.value_or(0);
  e.fm = fm.value_or(0);
  return e;
}

void FrmFabrica::calcular() {
  if (cargando_) return;
  Protege("calcular", [this] {
    Formulario& f = *this;
    bool legible = false;
    const EntradaFabrica e = Entrada(legible);
    ResultadoFabrica r = CalculaFabrica(e, SistemaUnidades);
    // An input that cannot be read gives an invalid result, and the tests expect "–" in the result
    // boxes.
    if (!legible) r.valido = false;
    // The work's execution category changes only when one is chosen.
    if (e.cat_ejec >= 0) TiCatEjec = static_cast<std::int16_t>(e.cat_ejec);
    const TextosFabrica t = TextosDeFabrica(r);
    // The hidden box keeps the free-format fk; it is saved in the file, and AplicaFichero later
    // uses it to tell which system the file was saved in.
    f["txtFk"].FijaText(t.fk_libre);
    f("TxtQ", 3).FijaText(t.fk);
    f("TxtQ", 4).FijaText(t.fvk0);
    f("TxtQ", 5).FijaText(t.fxk1);
    f("TxtQ", 6).FijaText(t.fxk2);
    f("TxtQ", 2).FijaText(t.e);
    f["txtCoefFluencia"].FijaText(t.fluencia);
    f["txtGm"].FijaText(t.gamma_m);
  });
}

void FrmFabrica::Ayuda_Click() {
  // The rule (1067) and the blank line (1069) close the table again before
  // the closing notes. Literal numbers, so that the pack's check finds them.
  const std::string lineas[] = {Msg(1060), Msg(1061), Msg(1062), Msg(1063), Msg(1064), Msg(1065),
                                Msg(1066), Msg(1067), Msg(1068), Msg(1069), Msg(1070), Msg(1071),
                                Msg(1067), Msg(1069), Msg(1072), Msg(1073)};
  std::string t;
  // Lines are joined with CRLF and there is none after the last one.
  for (const std::string& l : lineas) t += (t.empty() ? "" : "\r\n") + l;
  UI().MsgBox(t, Botones::Ok, Icono::Pregunta, "");
}

bool FrmFabrica::Rechaza() {
  Formulario& f = *this;
  auto rechazo = [](const std::string& t) {
    Mensaje(t, Msg(9), Icono::Exclamacion);
    return true;
  };
  // Only the first refusal is shown, for the first combo that is empty.
  for (const auto& [combo, rotulo] : kRotulosCombos)
    if (f[combo].ListIndex() < 0) return rechazo(Msg(1854) + f[rotulo].Caption());
  // The order is fb, fm, density. A text that is not a number gives 1853; a negative strength
  // gives 1852; a negative density falls to the range refusal (-5 against a minimum of 100).
  for (Control* c : {&f("TxtQ", 0), &f("TxtQ", 1), &f["TxtDensidad"]}) {
    const auto v = NumeroEscritoFabrica(c->Text());
    // All three boxes got a range, from CreaNumero or from FijaRango in Form_Load.
    const std::string& rotulo = c->RangoAdmitido()->rotulo;
    if (!v) return rechazo(Msg(1853) + rotulo);
    if (*v < 0 && c->Name() == "TxtQ") return rechazo(Msg(1852) + rotulo);
    if (*v < c->RangoAdmitido()->minimo || *v > c->RangoAdmitido()->maximo)
      return rechazo(TextoFueraDeRango(*c));
  }
  return false;
}

void FrmFabrica::Salir_Click() {
  Formulario& f = *this;
  if (Rechaza()) return;
  std::string avisos;
  const int tipo_fabr = f["cmbTipoFabr"].ListIndex();
  // The warnings are collected in the order 1328, 1330, 1329, then the mortar minimum, and are
  // shown in one box.
  if (tipo_fabr == kMamposteria) avisos += Msg(1328) + "\r\n";
  if ((tipo_fabr == kSilleria || tipo_fabr == kMamposteria) && f["cmbCatControl"].ListIndex() == 0)
    avisos += Msg(1330) + "\r\n";
  // The results are recomputed from the current inputs before they are checked and saved.
  calcular();
  bool legible = false;
  const EntradaFabrica e = Entrada(legible);
  const double k = SistemaUnidades == 1 ? 10 : 1;
  // Both are compared in N/mm2: for example, fb 100 and fm 100 kg/cm2 give 10 > 0.75·10 = 7.5,
  // which warns.
  const double fb = e.fb / k, fm = e.fm / k;
  if (fm > 0.75 * fb) avisos += Msg(1329) + "\r\n";
  // Ordinary mortar needs at least 1 N/mm2; the others need at least 5.
  if (e.mortero == kMorteroOrdinario) {
    if (fm < 1) avisos += Msg(1332) + "\r\n";
  } else if (fm < 5) {
    avisos += Msg(1333) + "\r\n";
  }
  // Cancel leaves the dialog open, writes no file and hands nothing back.
  if (!avisos.empty() && UI().MsgBox(avisos, Botones::OkCancel, Icono::Pregunta, "") != Boton::Ok)
    return;
  const std::string ruta = RutaFabrica();
  // Cancel keeps the dialog, and hands nothing back.
  if (!GrabaConAviso(ruta, [&] { FormGrabaFile(*this, ruta); })) return;
  // Unloading runs Devuelve, which hands the results back.
  Descarga();
}

void FrmFabrica::Devuelve() {
  // With no receptor set, closing hands nothing back.
  if (!receptor_) return;
  bool legible = false;
  const EntradaFabrica e = Entrada(legible);
  // Strengths with no real value ("–") reach no window.
  if (!legible || !CalculaFabrica(e, SistemaUnidades).valido) return;
  const auto datos = DevolucionFabrica(FormOrigenFabrica, *this);
  if (!datos.empty()) receptor_->RecibeFabrica(datos);
}

std::string RutaFabrica() { return UneRuta(CarpetaObra, "Fabrica.dat"); }

// `texto` copies a box's text; `indice` copies a combo's selected item with no text.
std::vector<DatoDevuelto> DevolucionFabrica(const std::string& origen, const Formulario& d) {
  auto texto = [&d](const char* destino, int i_destino, const char* fuente, int i_fuente) {
    return DatoDevuelto{destino, i_destino, d.C(fuente, i_fuente).Text(), std::nullopt};
  };
  auto indice = [&d](const char* nombre) {
    return DatoDevuelto{nombre, -1, {}, d.C(nombre).ListIndex()};
  };
  // Only "DatosGen" and "frmMuros" receive the categories. "frmMCerr" receives the flexural values
  // (6 and 5) into its 0 and 1, and fk into its 4.
  if (origen == "DatosGen")
    return {texto("TxResFab", -1, "TxtQ", 3), texto("TxtDensFabr", -1, "TxtDensidad", -1),
            indice("cmbCatControl"), indice("cmbCatEjec"), texto("TxCoefMin", -1, "txtGm", -1)};
  if (origen == "frmMuros")
    return {texto("TxtQ", 0, "TxtQ", 3), texto("TxtDensidad", -1, "TxtDensidad", -1),
            indice("cmbCatControl"), indice("cmbCatEjec"), texto("TxCoefMin", -1, "txtGm", -1)};
  if (origen == "frmMDint")
    return {texto("TxtQ", 0, "TxtQ", 3), texto("TxCoefMin", -1, "txtGm", -1),
            texto("TxtDensidad", -1, "TxtDensidad", -1)};
  if (origen == "frmMCerr")
    return {texto("TxtQ", 0, "TxtQ", 5), texto("TxtQ", 1, "TxtQ", 6), texto("TxtQ", 4, "TxtQ", 3),
            texto("TxCoefMin", -1, "txtGm", -1)};
  return {};
}

MuestraModalFabrica InstalaMuestraModalFabrica(MuestraModalFabrica m) {
  // Returns the shower that was installed before, so the caller can put it back.
  return std::exchange(ModalFabrica(), std::move(m));
}

void AbreFabricaModal(ReceptorFabrica& r, const std::string& origen) {
  // Set before the dialog exists, because the hand-back on unload reads it.
  FormOrigenFabrica = origen;
  FrmFabrica d;
  d.FijaReceptor(&r);
  d.Carga();
  if (ModalFabrica()) ModalFabrica()(d);
  // If there is no shower, or the shower left the dialog open, it is unloaded here, and that hands
  // the results back.
  if (d.Cargado()) d.Descarga();
}

void DevuelveFabricaSinVentana(ReceptorFabrica& r) {
  // Loading and unloading at once reads the file or the defaults, computes, and hands back as
  // "frmMCerr".
  FormOrigenFabrica = "frmMCerr";
  FrmFabrica d;
  d.FijaReceptor(&r);
  d.Carga();
  d.Descarga();
}

}  // namespace zv
