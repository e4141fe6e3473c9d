#include "columns/cargas_pilar_formulario.h"

#include <cctype>
#include <cstddef>
#include <string>

#include "core/datos_generales.h"
#include "core/globales.h"
#include "core/interaccion.h"
#include "core/mensajes.h"
#include "core/numeros.h"

namespace zv {

namespace {

double CargasFormNumero(Formulario& f, const char* nombre, int i = -1) {
  const Control* c = f.Busca(nombre, i);
  return c ? LeeNumero(std::string_view(c->Text())) : 0.0;
}

bool CargasFormMarcada(Formulario& f, const char* nombre) {
  const Control* c = f.Busca(nombre);
  return c && c->Value() == 1;
}

int CargasFormIndice(Formulario& f, const char* nombre) {
  const Control* c = f.Busca(nombre);
  return c ? c->ListIndex() : 0;
}

double CargasFormInercia(Formulario& f, const char* nombre, int i, const char* prop) {
  const Control* c = f.Busca(nombre, i);
  return c ? LeeNumero(std::string_view(c->Prop(prop))) : 0.0;
}

// The timber check reads its factor back from the box, so the box keeps
// every digit of the single value; the steel window shows two decimals.
std::string CargasFormTextoBeta(const std::optional<float>& beta, bool dos_decimales) {
  if (!beta) return {};
  if (dos_decimales) return FormatoDec2(*beta);
  std::string s = FormatoLibre(*beta);
  const auto p = s.find('.');
  if (p != std::string::npos) s.replace(p, 1, SepDecimal);
  return s;
}

enum class CargasFormMaterial { Madera, Acero };

// Nd into TxtQ(3) and the moments into TxtQ(1), TxtQ(2), each when asked.
void CargasFormMuestra(Formulario& f, const CargasPilar& cargas, bool axil, bool momentos) {
  const double factor =
      SistemaUnidades == 1 ? 1.0 : LeeNumero(std::string_view(f("LbQSI", 3).Caption()));
  // Single values, rounded as the 7 digits the user would see.
  const auto texto = [&](float v) { return FormatoDec2(static_cast<float>(factor * v)); };
  if (axil) f("TxtQ", 3).FijaText(texto(cargas.Nd));
  if (momentos) {
    f("TxtQ", 1).FijaText(texto(cargas.Md1));
    f("TxtQ", 2).FijaText(texto(cargas.Md2));
  }
}

TomaCargas CargasFormBarra(Formulario& f, CargasPilar& cargas, CargasFormMaterial m,
                           const FilasCargas& filas) {
  const std::optional<EntradaCargasPilar> e = LeeEntradaCargasPilar(f);
  if (!e) return TomaCargas::SinResultado;
  const std::optional<CargasPilar> c =
      m == CargasFormMaterial::Madera ? CalCargasMadera(*e, Datos) : CalCargasAcero(*e, Datos);
  if (!c) return TomaCargas::SinResultado;
  cargas = *c;
  // A mechanism is told, X first; the take-down goes on with 9999.
  if (c->pandeo.mecanismo_x) UI().MsgBox(Msg(133), Botones::Ok, Icono::Critico, Msg(134));
  if (c->pandeo.mecanismo_y) UI().MsgBox(Msg(135), Botones::Ok, Icono::Critico, Msg(134));
  CargasFormMuestra(f, cargas, filas.axil, filas.momentos);
  const bool acero = m == CargasFormMaterial::Acero;
  if (filas.beta_x) f["TxtBetaX"].FijaText(CargasFormTextoBeta(c->pandeo.BetaX, acero));
  if (filas.beta_y) f["TxtBetaY"].FijaText(CargasFormTextoBeta(c->pandeo.BetaY, acero));
  return TomaCargas::Calculada;
}

}  // namespace

std::optional<PosicionPilar> PosicionElegida(Formulario& f) {
  for (int i = 0; i < 3; ++i) {
    const Control* op = f.Busca("OpPosPil", i);
    if (op && op->Value() != 0) return static_cast<PosicionPilar>(i);
  }
  return std::nullopt;
}

bool LucesParaCargas(Formulario& f, PosicionPilar p) {
  const CajasLucesPilar& c = CajasDePosicion(p);
  for (std::size_t j = 0; j < 4; ++j) {
    const Control& caja = f("LePil", c.caja[j]);
    const double v = LeeNumeroSiCabe(caja.Text()).value_or(0.0);
    if (c.voladizo[j] ? !(v >= 0) : !(v > 0)) return false;
    if (caja.RangoAdmitido() && !(v <= caja.RangoAdmitido()->maximo)) return false;
  }
  return true;
}

bool LucesAdmitidas(Formulario& f, PosicionPilar p, double minima) {
  const CajasLucesPilar& c = CajasDePosicion(p);
  for (std::size_t j = 0; j < 4; ++j) {
    const double v = LeeNumeroSiCabe(f("LePil", c.caja[j]).Text()).value_or(0.0);
    if (c.voladizo[j] ? !(v >= 0) : !(v >= minima)) return false;
  }
  return true;
}

bool BetaAdmitida(const std::string& texto) {
  std::string s;
  for (char c : texto)
    if (c != ' ' && c != '\t') s += c;
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  if (i < s.size() && (s[i] == '.' || s[i] == ',')) ++i;
  if (i >= s.size() || !std::isdigit(static_cast<unsigned char>(s[i]))) return false;
  return LeeNumeroSiCabe(texto).value_or(-1.0) >= 0;
}

std::optional<EntradaCargasPilar> LeeEntradaCargasPilar(Formulario& f) {
  EntradaCargasPilar e;
  bool posicion = false;
  for (int i = 2; i >= 0; --i) {
    const Control* op = f.Busca("OpPosPil", i);
    if (op && op->Value() != 0) {
      e.posicion = static_cast<PosicionPilar>(i);
      posicion = true;
    }
  }
  if (!posicion) return std::nullopt;
  e.planta = f["CmbPlanta"].ListIndex();
  e.pilar_superior = CargasFormMarcada(f, "ChPilSup");
  for (int i = 0; i < 12; ++i)
    e.le_pil[static_cast<std::size_t>(i)] = CargasFormNumero(f, "LePil", i);
  e.hormigon = CargasFormIndice(f, "CmbHorm");
  e.acero = CargasFormIndice(f, "CmbAcero");
  e.control = CargasFormIndice(f, "cmbControl");
  e.rotula_inf = CargasFormMarcada(f, "ChRotI");
  e.rotula_sup = CargasFormMarcada(f, "ChRotS");
  e.arriostrado_x = CargasFormMarcada(f, "ChkArriostradaX");
  e.arriostrado_y = CargasFormMarcada(f, "ChkArriostradaY");
  e.longitud = CargasFormNumero(f, "LePil", 12);
  e.Ix = CargasFormInercia(f, "UCPerfil1", -1, "Ix");
  e.Iy = CargasFormInercia(f, "UCPerfil1", -1, "Iy");
  for (int i = 0; i < 4; ++i)
    e.Ix_vigas[static_cast<std::size_t>(i)] = CargasFormInercia(f, "UCviga", i, "Ix");
  return e;
}

TomaCargas CalCargasPilHorm(Formulario& f, bool listo, CargasPilar& cargas) {
  if (!listo) return TomaCargas::Inactiva;
  const std::optional<EntradaCargasPilar> e = LeeEntradaCargasPilar(f);
  if (!e) return TomaCargas::SinResultado;
  const std::optional<CargasPilar> c = CalCargasHormigon(*e, Datos);
  if (!c) return TomaCargas::SinResultado;
  cargas = *c;
  return TomaCargas::Calculada;
}

void MuestraCargasPilar(Formulario& f, const CargasPilar& cargas) {
  CargasFormMuestra(f, cargas, true, true);
}

TomaCargas CalCargasPilMade(Formulario& f, CargasPilar& cargas, FilasCargas filas) {
  return CargasFormBarra(f, cargas, CargasFormMaterial::Madera, filas);
}

TomaCargas CalCargasPilMet(Formulario& f, CargasPilar& cargas, FilasCargas filas) {
  return CargasFormBarra(f, cargas, CargasFormMaterial::Acero, filas);
}

}  // namespace zv
