#include "steel/ventana_acero.h"

#include <algorithm>
#include <utility>

#include "controls/catalogo_perfiles.h"
#include "core/clase_acero.h"
#include "core/datos_generales.h"
#include "core/interaccion.h"
#include "core/materiales.h"
#include "core/mensajes.h"
#include "core/numeros.h"
#include "steel/frm_clase_acero.h"

namespace zv::acero {

namespace {

MuestraModal& VentanaAceroModal() {
  static MuestraModal m;
  return m;
}

double VentanaAceroNumero(const Control& c, const char* prop) {
  return LeeNumero(std::string_view(c.Prop(prop)));
}

}  // namespace

std::optional<int> SerieDeTabla(const std::string& perfil) {
  const auto s = SerieDeNombre(perfil);
  if (!s || *s < 0 || *s >= kNumSeriesCatalogo) return std::nullopt;
  return s;
}

std::optional<int> ClaseFlexionPerfil(const Control& perfil, int grado) {
  const std::string serie = perfil.Prop("Perfil");
  if (!SerieDeTabla(serie)) return std::nullopt;
  // The picker gives cm; the class takes any one unit, mm as the table.
  const float h = static_cast<float>(10.0 * VentanaAceroNumero(perfil, "Canto"));
  const float b = static_cast<float>(10.0 * VentanaAceroNumero(perfil, "AnchoPerfil"));
  const float tw = static_cast<float>(10.0 * VentanaAceroNumero(perfil, "EspAlma"));
  const float tf = static_cast<float>(10.0 * VentanaAceroNumero(perfil, "EspAla"));
  const float r = static_cast<float>(10.0 * VentanaAceroNumero(perfil, "Radio1"));
  if (!(tw > 0) || !(tf > 0)) return std::nullopt;
  return ClaseSeccionFlexion(serie, FyAceroEstructural(grado), h, b, tw, tf, r);
}

void MuestraClasePerfil(Formulario& f, int grado_general) {
  const int grado = GradoDeCombo(f["CmbAcero"].ListIndex(), grado_general);
  Control& clase = f["cmbClase"];
  const auto c = ClaseFlexionPerfil(f["UCPerfil1"], grado);
  if (!c) {
    clase.FijaEnabled(true);
    return;
  }
  clase.FijaEnabled(false);
  // A class beyond the combo's entries shows its last one rather than fail.
  clase.FijaListIndex(std::min(*c, clase.ListCount()) - 1);
}

MuestraModal InstalaMuestraModalAcero(MuestraModal m) {
  return std::exchange(VentanaAceroModal(), std::move(m));
}

void AbreClaseAcero(Formulario& f) {
  const std::string perfil = f["UCPerfil1"].Prop("Perfil");
  const auto serie = SerieDeTabla(perfil);
  if (!serie) {
    UI().MsgBox("Sección no soportada", Botones::Ok, Icono::Ninguno, {});
    return;
  }
  // A new dialog for each opening: nothing of an earlier one carries over.
  FrmClaseAcero d;
  d.Abre(f["CmbAcero"].ListIndex(), *serie);
  if (VentanaAceroModal()) VentanaAceroModal()(d);
  if (d.Cargado()) d.Descarga();
}

std::string TextoCategoriasUso(CategoriasUso c) {
  static const char* const kFijas[10] = {
      "DEFINICIÓN DE SOBRECARGAS Y COEF. DE SIMULTANEIDAD",
      "CATEGORÍAS DE USO- C.T.E.",
      "  A.- Zonas residenciales.",
      "  B.- Zonas administrativas.",
      "  C.- Zonas de acceso al público.",
      "        (a excepción de las de categorías A, B y D)",
      "  D.- Zonas comerciales.",
      "  E.- Zonas de tráfico y aparcamiento para vehículos ligeros.",
      "  F.- Cubiertas transitables accesibles privadamente.",
      "  G.- Cubiertas accesibles sólo para conservación."};
  // Literal numbers, so that the pack's check finds every text used.
  const std::string paquete[10] = {Msg(1036), Msg(1037), Msg(1038), Msg(1039), Msg(1040),
                                   Msg(1041), Msg(1042), Msg(1043), Msg(1044), Msg(1045)};
  std::string t;
  for (int i = 0; i < 10; ++i) {
    if (i > 0) t += "\r\n";
    t += c == CategoriasUso::DelPaquete ? paquete[i] : std::string(kFijas[i]);
  }
  return t;
}

void MuestraCategoriasUso(CategoriasUso c) {
  UI().MsgBox(TextoCategoriasUso(c), Botones::Ok, Icono::Pregunta, "");
}

void DeclaraManejadoresAcero(Formulario& f, std::function<void()> cambio_perfil,
                             CategoriasUso categorias) {
  if (f.Existe("CmbAcero") && cambio_perfil) f.On("CmbAcero", Evento::Click, cambio_perfil);
  if (f.Existe("cmdClase")) f.On("cmdClase", Evento::Click, [&f] { AbreClaseAcero(f); });
  if (f.Existe("cmdCatUso"))
    f.On("cmdCatUso", Evento::Click, [categorias] { MuestraCategoriasUso(categorias); });
}

std::optional<double> FyTablaCota(int grado, double t_mm) {
  // N/mm2 for t <= 16, 16 < t <= 40, 40 < t <= 63 mm.
  static const double kFilas[7][3] = {{240, 230, 220}, {260, 250, 240}, {360, 350, 340},
                                      {235, 225, 215}, {275, 265, 255}, {355, 345, 335},
                                      {450, 430, 410}};
  if (grado < 0 || grado > 6 || !(t_mm <= 63.001)) return std::nullopt;
  const int banda = t_mm <= 16.001 ? 0 : t_mm <= 40.001 ? 1 : 2;
  return 100.0 * kFilas[grado][banda];
}

double ChapaCotaPerfil(const Control& perfil) {
  const std::string& serie = perfil.Prop("Perfil");
  if (serie == "otro" || serie == "xxx") {
    const auto t = LeeNumeroSiCabe(perfil.Prop("EspMax"));
    return t ? *t : 0.0;
  }
  return 10.0 * std::max(LeeNumero(std::string_view(perfil.Prop("EspAla"))),
                         LeeNumero(std::string_view(perfil.Prop("EspAlma"))));
}

std::optional<std::string> CotaFyChapa(int grado, double t_mm, double Fyk) {
  const std::optional<double> fy = FyTablaCota(grado, t_mm);
  if (!fy || Fyk <= *fy + 0.5) return std::nullopt;
  return "fy " + FormatoDec2Punto(Fyk / 100) + " N/mm2 above the code's " +
         FormatoDec2Punto(*fy / 100) + " at a " + FormatoDec2Punto(t_mm) + " mm plate";
}

}  // namespace zv::acero
