#include "building/frm_accio.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "building/frm_accio_controles.h"
#include "building/lista_acciones.h"
#include "building/nieve.h"
#include "building/viento.h"
#include "core/archivo_obra.h"
#include "core/cte_viento.h"
#include "core/datos_generales.h"
#include "core/elementos_ventana.h"
#include "core/errores.h"
#include "core/fichero_elemento.h"
#include "core/idioma_form.h"
#include "core/interaccion.h"
#include "core/mensajes.h"
#include "core/numeros.h"
#include "core/unidades.h"
#include "core/ventana_elemento.h"

namespace zv {

int ZonaViento = 0;
int AsperezaEntorno = 4;
int ZonaNieve = 0;
float AltitudNieve = 200;
float KSismo = 1, CSismo = 1, RoSismo = 1;

namespace {

SelectoresAccio& Selectores() {
  static SelectoresAccio s;
  return s;
}

// The text a list shows for its choice ("" with none).
std::string TextoCombo(const Control& c) {
  const int i = c.ListIndex();
  return i >= 0 && i < c.ListCount() ? c.List(i) : std::string();
}

double Numero(const Formulario& f, std::string_view caja) {
  return LeeNumero(std::string_view(f.C(caja).Text()));
}

// Which blocks this run computed (a refused block is listed as such).
struct Calculados {
  bool nieve = false, viento = false, sismo = false;
};

bool BloqueNieve(Formulario& f) {
  DatosNieve d;
  d.altitud = Numero(f, "txtNieve");
  d.zona = f["cmbNieve"].ListIndex();
  const ResultadoNieve r = CalculaNieve(d);
  // A refused or gap value shows "no value", never a stale or zero load.
  f["txtSobrNieve"].FijaText(r.texto);
  MuestraRechazo(r.rechazo);
  MuestraRechazo(r.aviso);
  return !r.rechazo;
}

bool BloqueViento(Formulario& f) {
  DatosViento d;
  d.zona = f["cmbZonEol"].ListIndex();
  d.entorno = f["cmbEntorno"].ListIndex();
  d.altura = Numero(f, "txtAlt");
  d.anchura = Numero(f, "txtAnch");
  d.longitud = Numero(f, "TxtLong");
  d.nplan = Nplan;
  d.alturas.assign(Alturas.begin(), Alturas.end());
  const ResultadoViento r = CalculaViento(d);
  if (r.rechazo) {
    MuestraRechazo(r.rechazo);
    return false;
  }
  ZonaViento = r.zona;
  AsperezaEntorno = r.aspereza;
  // Kept with the work: enclosures take their local pressure from them.
  Datos.ZonaVientoObra = static_cast<std::int16_t>(d.zona);
  Datos.EntornoVientoObra = static_cast<std::int16_t>(d.entorno);
  f["txtEsb"].FijaText(r.x.txtEsb);
  f["txtPres"].FijaText(r.x.txtPres);
  f["txtSuc"].FijaText(r.x.txtSuc);
  f["txtEsby"].FijaText(r.y.txtEsb);
  f["txtPresy"].FijaText(r.y.txtPres);
  f["txtSucy"].FijaText(r.y.txtSuc);
  for (int j = 1; j <= Nplan && j < static_cast<int>(r.presVientoP.size()) &&
                  j < static_cast<int>(PresVientoP.size());
       ++j)
    PresVientoP[static_cast<std::size_t>(j)] = r.presVientoP[static_cast<std::size_t>(j)];
  f["RichTextBox2"].FijaText(r.tabla);
  return true;
}

// Brings every block up to date: a ticked one is computed, an unticked one
// cleared.
Calculados Bloques(Formulario& f) {
  Calculados c;
  if (f["ChNieve"].Value() == 1)
    c.nieve = BloqueNieve(f);
  else
    f["txtSobrNieve"].FijaText("");
  if (f["ChViento"].Value() == 1)
    c.viento = BloqueViento(f);
  else
    f["RichTextBox2"].FijaText("");
  if (f["ChSismo"].Value() == 1)
    c.sismo = CalculaSismoAccio(f);
  else
    f["RichTextBox3"].FijaText("");
  return c;
}

DatosListaAcciones DatosListado(Formulario& f, const Calculados& c) {
  DatosListaAcciones d;
  d.nplan = Nplan;
  d.nsot = Nsot;
  d.nieve = {f["ChNieve"].Value() == 1, c.nieve};
  d.zonaNieve = TextoCombo(f["cmbNieve"]);
  d.altitud = f["txtNieve"].Text();
  d.sobrNieve = f["txtSobrNieve"].Text();
  d.viento = {f["ChViento"].Value() == 1, c.viento};
  d.zonaEolica = TextoCombo(f["cmbZonEol"]);
  d.entorno = TextoCombo(f["cmbEntorno"]);
  d.altura = f["txtAlt"].Text();
  d.anchura = f["txtAnch"].Text();
  d.esb = f["txtEsb"].Text();
  d.pres = f["txtPres"].Text();
  d.suc = f["txtSuc"].Text();
  d.esby = f["txtEsby"].Text();
  d.presy = f["txtPresy"].Text();
  d.sucy = f["txtSucy"].Text();
  d.tablaViento = f["RichTextBox2"].Text();
  if (c.viento) {
    d.presiones.assign(static_cast<std::size_t>(std::max(Nplan, std::int16_t{0})) + 1, {});
    for (int j = 1; j <= Nplan && j <= MaxPlantas; ++j) {
      auto& p = d.presiones[static_cast<std::size_t>(j)];
      p.global = PresVientoP[static_cast<std::size_t>(j)];
      p.local10 = PresionVientoCerramiento(Datos, j, 10.0).value_or(0.0);
      p.local1 = PresionVientoCerramiento(Datos, j, 1.0).value_or(0.0);
    }
  }
  d.sismo = {f["ChSismo"].Value() == 1, c.sismo};
  d.ab = f["TextAb"].Text();
  d.k = f["txtSismoK"].Text();
  d.importancia = TextoCombo(f["cmbImportSismo"]);
  d.estructura = TextoCombo(f["cmbEstruct"]);
  d.suelo = TextoCombo(f["cmbSueloSismo"]);
  d.c = f["txtSismoC"].Text();
  d.compartimentacion = TextoCombo(f["cmbCompart"]);
  d.ductilidad = TextoCombo(f["cmbDuct"]);
  d.beta = f["txtBeta"].Text();
  d.ro = f["txtRo"].Text();
  d.s = f["txtS"].Text();
  d.tf = f["txtTf"].Text();
  d.modo = f["txtModo"].Text();
  d.ac = f["TextAc"].Text();
  d.tablaSismo = f["RichTextBox3"].Text();
  return d;
}

// Loads the stored file (twice, so that values a handler changed during the
// first pass are set again from the file) and puts the constant title back.
bool CargaGuardado(Formulario& f) {
  std::string nombre = kTituloAcciones;
  CargaElemento(f, nombre);
  const bool habia = !nombre.empty();
  if (habia) CargaElemento(f, nombre);
  f["txtTitulo"].FijaText(kTituloAcciones);
  return habia;
}

void Apertura(Formulario& f) {
  CargaIdiomaForm(f, false);
  for (Control* c : f.DeTipo("ComboBox")) c->FijaListIndex(c->ListCount() > 0 ? 0 : -1);
  f["UCSismo"].FijaEnabled(false);
  f["UCCargaSismica"].FijaEnabled(false);
  CambiaUnidades(f, SistemaUnidades);
  f["txtTitulo"].FijaText(kTituloAcciones);
  Seccion(f);
  {
    MarcaCargando cargando;
    if (CargaGuardado(f)) {
      Bloques(f);
      return;
    }
  }
  // A work without a stored file: defaults from the building data.
  float altura = 0;
  for (int i = Nplan - 1; i >= 0; --i) altura += Alturas[static_cast<std::size_t>(i)];
  f["txtAlt"].FijaText(FormatoDec2(altura));
  AltitudNieve = 200;
  if (ZonaNieve >= -1 && ZonaNieve < f["cmbNieve"].ListCount())
    f["cmbNieve"].FijaListIndex(ZonaNieve);
  f["txtNieve"].FijaText("200");
  ZonaViento = 0;
  f["cmbZonEol"].FijaListIndex(0);
  AsperezaEntorno = 4;
  f["cmbEntorno"].FijaListIndex(3);
  MarcaCargando cargando;
  CSismo = RoSismo = KSismo = 1;
  f["txtSismoC"].FijaText(FormatoDec2(CSismo));
  f["txtRo"].FijaText(FormatoDec2(RoSismo));
  f["txtSismoK"].FijaText(FormatoDec2(KSismo));
  f["TextAb"].FijaText(FormatoDec2(0.04));
  f["ChSismo"].FijaValue(0);
}

void Calcula(Formulario& f) {
  if (auto r = RechazoDeRango(f)) {
    UI().MsgBox(r->texto, Botones::Ok, Icono::Exclamacion, r->titulo);
    return;
  }
  const std::string listado = RutaListadoAcciones(CarpetaObra);
  if (!BuscaRutaSinMayusculas(listado).empty() && !ConfirmaSobrescribir(kTituloAcciones)) return;
  const Calculados c = Bloques(f);
  // A listing the user gave up writing stops here: the data file and the
  // building data would otherwise describe results no listing shows.
  if (!ListaAcciones(DatosListado(f, c)).GrabaConAviso(listado)) return;
  f["txtTitulo"].FijaText(kTituloAcciones);
  if (!GrabaElemento(f)) return;
  ArchivoObra("datos.~ce", "G", ResultadoArch);
  MarcaCargando cargando;
  std::string nombre = kTituloAcciones;
  CargaElemento(f, nombre);
  f["txtTitulo"].FijaText(kTituloAcciones);
}

void Bloque(Formulario& f, const char* check, const char* entrada, const char* resultado) {
  const bool si = f[check].Value() == 1;
  f[entrada].FijaEnabled(si);
  f[resultado].FijaEnabled(si);
}

void Handlers(Formulario& f) {
  f.OnForm(Evento::Load, [&f] { Protege("Form_Load", [&f] { Apertura(f); }); });
  f.On("CmdCalcular", Evento::Click,
       [&f] { Protege("CmdCalcular_Click", [&f] { Calcula(f); }); });
  f.On("CmdSalir", Evento::Click, [&f] { f.Descarga(); });
  f.On("ChViento", Evento::Click, [&f] { Bloque(f, "ChViento", "UCviento", "UCCargaViento"); });
  f.On("ChNieve", Evento::Click, [&f] { Bloque(f, "ChNieve", "UCNieve", "UCSobrNieve"); });
  f.On("ChSismo", Evento::Click, [&f] { Bloque(f, "ChSismo", "UCSismo", "UCCargaSismica"); });
  f.On("Listado1", Evento::Click, [&f] { AlternaPanelListado(f, "Frm1"); });
  f.On("UCBhelp", Evento::Click, [] { PideAyuda("ACCI"); });
  f.On("cmdEolica", Evento::Click, [&f] {
    if (!Selectores().mapaViento) return;
    if (const auto z = Selectores().mapaViento(ZonaViento)) {
      ZonaViento = *z;
      f["cmbZonEol"].FijaListIndex(*z >= 0 && *z < 3 ? *z : -1);
    }
  });
  f.On("cmdAltitud", Evento::Click, [&f] {
    if (!Selectores().mapaNieve) return;
    if (const auto e = Selectores().mapaNieve(ZonaNieve, AltitudNieve)) {
      ZonaNieve = e->zona;
      AltitudNieve = e->altitud;
      f["cmbNieve"].FijaListIndex(e->zona >= 0 && e->zona < 7 ? e->zona : -1);
      f["txtNieve"].FijaText(FormatoEntero(AltitudNieve));
    }
  });
  f.On("cmdAgG", Evento::Click, [&f] {
    if (!Selectores().municipios) return;
    if (const auto m = Selectores().municipios()) {
      // K and ab/g belong together: both come from the accepted line.
      AbSismo = m->ab;
      KSismo = m->k;
      f["TextAb"].FijaText(FormatoDec2(AbSismo));
      f["txtSismoK"].FijaText(FormatoDec2(KSismo));
    }
    BetaSismoAccio(f);
  });
  HandlersSismo(f);
  HandlersMasas(f);
}

}  // namespace

SelectoresAccio InstalaSelectoresAccio(SelectoresAccio s) {
  return std::exchange(Selectores(), std::move(s));
}

std::unique_ptr<Formulario> CreaAccio() {
  auto f = std::make_unique<Formulario>("frmAccio");
  CreaControlesAccio(*f);
  Handlers(*f);
  return f;
}

}  // namespace zv
