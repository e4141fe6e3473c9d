#include "core/ventana_elemento.h"

#include <filesystem>
#include <map>
#include <utility>

#include "core/app_error.h"
#include "core/archivo_obra.h"
#include "core/fichero_elemento.h"
#include "core/interaccion_recorder.h"
#include "core/datos_generales.h"
#include "core/elementos_ventana.h"
#include "core/errores.h"
#include "core/globales.h"
#include "core/idioma_form.h"
#include "core/interaccion.h"
#include "core/mensajes.h"
#include "core/nombres.h"
#include "core/rutas.h"
#include "core/tipos_elemento.h"
#include "core/unidades.h"

namespace zv {

namespace {

namespace fs = std::filesystem;

FuncionAyuda& Ayudante() {
  static FuncionAyuda f;
  return f;
}

// The pressed colour of the listing toggle (RGB 243, 253, 217).
constexpr std::uint32_t kColorListado = 14286323;

}  // namespace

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

int ResuelveIndice(int indice_combo, int general) {
  return indice_combo <= 0 ? general : indice_combo - 1;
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

void VisibilidadEHE(Formulario& f) {
  const bool ehe08 = EHE == 2008;
  if (ehe08) {
    if (f.Existe("CmbCem") && TiCemGral >= 0 && TiCemGral < f["CmbCem"].ListCount())
      f["CmbCem"].FijaListIndex(TiCemGral);
    if (f.Existe("cmbControl")) f["cmbControl"].FijaListIndex(3);
    if (f.Existe("CmbAmbGral") && f.Existe("CmbRecub")) CmbAmbGral_Click(f);
  }
  for (const char* n : {"lblControl", "cmbControl"})
    if (f.Existe(n)) f[n].FijaVisible(!ehe08);
  for (const char* n : {"LblCem", "CmbCem"})
    if (f.Existe(n)) f[n].FijaVisible(ehe08);
}

bool CaracterDeTitulo(int ascii) {
  switch (ascii) {
    case '\\': case ':': case '/': case '*': case '?': case '"': case '<': case '>': case '|':
      return false;
    default:
      return true;
  }
}

namespace {
std::map<std::string, FabricaVentanaElemento>& Fabricas() {
  static std::map<std::string, FabricaVentanaElemento> m;
  return m;
}
}  // namespace

void RegistraVentanaElemento(const std::string& codigo, FabricaVentanaElemento f) {
  Fabricas()[codigo] = std::move(f);
}

std::unique_ptr<VentanaElemento> CreaVentanaElemento(const std::string& codigo) {
  auto it = Fabricas().find(codigo);
  return it == Fabricas().end() ? nullptr : it->second();
}

std::vector<std::string> CodigosVentanaElemento() {
  std::vector<std::string> r;
  for (const auto& [codigo, fabrica] : Fabricas()) r.push_back(codigo);
  return r;
}

EjecucionElemento EjecutaElemento(const std::string& obra, const std::string& elemento,
                                  std::string codigo) {
  EjecucionElemento r;
  GrabadoraInstalada rec;  // an empty queue answers the first button: Ok, Yes
  const auto anota = [&] {
    for (const auto& x : rec->registros()) {
      std::string t = x.texto;
      for (const auto& a : x.avisos) t += (t.empty() ? "" : "\n") + a;
      r.mensajes.push_back(t);
    }
  };
  CarpetaObra = obra;
  std::string texto;
  ArchivoObra("DATOS.~CE", "L", texto);
  // A data file named "<title>.~XX": the title and the type's suffix.
  std::string titulo = elemento, sufijo, ruta_datos;
  const fs::path p(elemento);
  const std::string ext = p.extension().string();
  if (ext.size() == 4 && ext.compare(0, 2, ".~") == 0) {
    sufijo = ext.substr(2);
    titulo = p.stem().string();
    ruta_datos = elemento;
  }
  if (codigo.empty()) {
    // A bare title: the suffixes of its data files in the work.
    std::vector<std::string> sufijos;
    if (!sufijo.empty()) sufijos.push_back(sufijo);
    else
      for (const std::string& n : ListaSinMayusculas(obra, titulo + ".~*"))
        if (n.size() == titulo.size() + 4) sufijos.push_back(n.substr(titulo.size() + 2));
    for (const std::string& c : CodigosVentanaElemento()) {
      auto w = CreaVentanaElemento(c);
      for (const std::string& s : sufijos)
        if (codigo.empty() && MinusculasNombre(ExtDeForm(w->Form())) == MinusculasNombre(s))
          codigo = c;
    }
  }
  auto w = CreaVentanaElemento(codigo);
  if (!w) {
    r.mensajes.push_back("No hay ventana para el elemento " + elemento);
    return r;
  }
  w->Abre();
  Formulario& f = w->Form();
  {
    MarcaCargando cargando;
    if (ruta_datos.empty()) {
      CargaElemento(f, titulo);
      if (titulo.empty()) {
        anota();
        r.mensajes.push_back("No hay datos del elemento " + elemento);
        return r;
      }
    } else {
      FormLeeFile2(f, ruta_datos);
    }
  }
  anota();
  rec->Limpia();
  r.calculado = w->Calcula();
  anota();
  r.listado = w->RutaListado(f["txtTitulo"].Text());
  return r;
}

FuncionAyuda InstalaAyuda(FuncionAyuda f) { return std::exchange(Ayudante(), std::move(f)); }
void PideAyuda(const std::string& tema) {
  if (Ayudante()) Ayudante()(tema);
}

// ------------------------------------------------------------ the skeleton

VentanaElemento::VentanaElemento(std::string nombre, std::string codigo)
    : form_(std::move(nombre)), codigo_(std::move(codigo)) {}

VentanaElemento::~VentanaElemento() = default;

void VentanaElemento::Abre() {
  if (abierta_) return;
  abierta_ = true;
  DeclaraControles(form_);
  Formulario& f = form_;
  f.On("CmdCalcular", Evento::Click, [this] { Calcula(); });
  f.On("List1", Evento::Click, [this] { EligeElemento(); });
  f.On("List1", Evento::DblClick, [this] { BorraElegido(); });
  f.On("List1", Evento::KeyDown, [this](Control&, ArgsEvento& a) {
    if (a.KeyCode == 46) BorraElegido();
  });
  f.On("Listado1", Evento::Click, [this] { CambiaListado(); });
  f.On("UCBhelp", Evento::Click, [this] { Ayuda(); });
  f.On("CmdSalir", Evento::Click, [this] { Cierra(); });
  f.On("txtTitulo", Evento::KeyPress, [](Control&, ArgsEvento& a) {
    if (!CaracterDeTitulo(a.KeyAscii)) a.KeyAscii = 0;
  });
  if (f.Existe("CmbAmbGral") && f.Existe("CmbRecub"))
    f.On("CmbAmbGral", Evento::Click, [&f] { CmbAmbGral_Click(f); });
  f.OnForm(Evento::Load, [this] { Protege("Form_Load", [this] { CargaVentana(); }); });
  f.Carga();
}

void VentanaElemento::CargaVentana() {
  Formulario& f = form_;
  VerificaFormsAbiertos(f);
  CargaIdiomaForm(f, false);
  if (f.Existe("CmbPlanta")) {
    f["CmbPlanta"].Clear();
    RellenaPlantas(f, 0);
  }
  CambiaUnidades(f, SistemaUnidades);
  for (Control* c : f.DeTipo("ComboBox"))
    if (c->ListCount() > 0) c->FijaListIndex(0);
  FijaDefectos(f);
  RellenaLista(CarpetaObra, "l" + ExtDeForm(f), f["List1"]);
  {
    MarcaCargando cargando;
    for (Control* c : f.DeTipo("TextBox")) {
      if (c->Name() == "txtTitulo") continue;
      std::string t = c->Text();
      const auto p = t.find('.');
      if (p == std::string::npos || SepDecimal == ".") continue;
      t.replace(p, 1, SepDecimal);
      c->FijaText(t);
    }
  }
  VisibilidadEHE(f);
  TrasCargar(f);
}

std::string VentanaElemento::RutaListado(const std::string& titulo) const {
  const std::string nombre = titulo + ".l" + ExtDeForm(form_);
  if (const auto r = BuscaSinMayusculas(CarpetaObra, nombre)) return *r;
  return AnadeBarraFinal(CarpetaObra) + nombre;
}

bool VentanaElemento::Calcula() {
  bool hecho = false;
  Protege("CmdCalcular_Click", [&] {
    Formulario& f = form_;
    const std::string titulo = f["txtTitulo"].Text();
    if (const auto motivo = ValidaNombreArchivo(titulo)) {
      UI().MsgBox(*motivo, Botones::Ok, Icono::Exclamacion, Msg(1703));
      return;
    }
    if (auto r = Valida(f)) {
      UI().MsgBox(r->texto, Botones::Ok, Icono::Exclamacion, r->titulo);
      return;
    }
    const std::string nombre = titulo + ".l" + ExtDeForm(f);
    if (!CarpetaObra.empty() && BuscaSinMayusculas(CarpetaObra, nombre)) {
      if (UI().MsgBox(Msg(10) + titulo + Msg(11) + "\r" + Msg(12), Botones::YesNo,
                      Icono::Exclamacion, Msg(13)) != Boton::Yes)
        return;
    }
    if (!Calculo(f)) return;
    if (!GrabaElemento(f)) return;
    hecho = true;
    RellenaLista(CarpetaObra, "l" + ExtDeForm(f), f["List1"], titulo);
  });
  return hecho;
}

void VentanaElemento::EligeElemento() {
  Control& lista = form_["List1"];
  const int i = lista.ListIndex();
  if (i < 0) return;
  std::string titulo = lista.List(i);
  {
    MarcaCargando cargando;
    CargaElemento(form_, titulo);
  }
  lista.FijaToolTip("");
}

void VentanaElemento::BorraElegido() {
  Control& lista = form_["List1"];
  const int i = lista.ListIndex();
  if (i < 0) return;
  BorraElemento(form_, lista.List(i));
}

void VentanaElemento::CambiaListado() {
  Formulario& f = form_;
  Control& boton = f["Listado1"];
  const bool pulsado = boton.Prop("Value") != "True";
  boton.GuardaPropiedad("Value", pulsado ? "True" : "False");
  Control& panel = f["RichTextBox1"];
  panel.ZOrder(pulsado ? 0 : 1);
  panel.FijaVisible(pulsado);
  if (f.Existe(MarcoEntrada())) f[MarcoEntrada()].FijaVisible(!pulsado);
  boton.FijaBackColor(pulsado ? kColorListado : f["CmdCalcular"].BackColor());
  f["CmdCalcular"].FijaEnabled(!pulsado);
}

void VentanaElemento::Ayuda() { PideAyuda(codigo_); }

void VentanaElemento::Cierra() { form_.Descarga(); }

}  // namespace zv
