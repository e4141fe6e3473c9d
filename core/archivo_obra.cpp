#include "core/archivo_obra.h"

#include <cctype>
#include <exception>
#include <optional>

#include "core/ajustes.h"
#include "core/app_error.h"
#include "core/cp1252.h"
#include "core/ficheros.h"
#include "core/interaccion.h"
#include "core/items_coma.h"
#include "core/mensajes.h"
#include "core/nombres.h"
#include "core/numeros.h"
#include "core/rutas.h"
#include "core/version.h"

namespace zv {

namespace {

// Far above any real file (the largest building-data file is a few KB); a
// foreign file of that size is refused before it is parsed.
constexpr std::size_t MaxBytesDatos = 1u << 20;
constexpr std::size_t MaxBytesDescripcion = 8u << 20;

void CompruebaCuentas(int nplan, int nsot) {
  if (nplan < 0 || nplan > MaxPlantas)
    throw AppError(err::Subscript, "N\xC3\xBAmero de plantas fuera de 0..19: " + std::to_string(nplan),
                   "DATOS.~CE");
  if (nsot < 0 || nsot > MaxSotanos)
    throw AppError(err::Subscript, "N\xC3\xBAmero de s\xC3\xB3tanos fuera de 0..5: " + std::to_string(nsot),
                   "DATOS.~CE");
}

std::string Mayusculas(std::string_view s) {
  std::string m(s);
  for (char& c : m) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return m;
}

void MuestraFallo(const AppError& e, bool lectura) {
  if (e.number() == ErrorCabeceraDatos) {
    UI().MsgBox(Msg(1356), Botones::Ok, Icono::Ninguno, Msg(1357));
    return;
  }
  // A work whose file cannot be read must not be opened again at the next
  // start; the works folder stays, so the user lands in the works list.
  // A failed save leaves the old file, which still reads.
  if (lectura) SaveSetting("Zelvarin4", "Obra", "Nombre", "");
  const std::string origen = e.source().empty() ? std::string("ArchivoObra") : e.source();
  const std::string texto = Msg(160) + "\r" + Msg(161) + "\r" + Msg(162) + Msg(163) + "\r\r" +
                            Msg(32) + " " + std::to_string(e.number()) + "\r" + Msg(33) + origen +
                            "\r" + e.description();
  UI().MsgBox(texto, Botones::Ok, Icono::Critico, Msg(34));
}

// Runs f, turning whatever it throws into an AppError.
template <class F>
std::optional<AppError> Intenta(F&& f) {
  try {
    f();
  } catch (const AppError& e) {
    return e;
  } catch (const std::bad_alloc&) {
    return AppError(err::OutOfMemory, DescripcionError(err::OutOfMemory), "ArchivoObra");
  } catch (const std::exception& e) {
    return AppError(err::PathAccess, e.what(), "ArchivoObra");
  }
  return std::nullopt;
}

}  // namespace

std::string EscribeDatosGenerales(const DatosGenerales& d) {
  CompruebaCuentas(d.Nplan, d.Nsot);
  EscritorItems w;
  w.Texto(NombreProducto);
  w.Numero(VersionNumero());
  w.FinLinea();
  w.Entero(d.SistemaUnidades);
  w.Entero(d.Nplan);
  w.Entero(d.Nsot);
  w.FinLinea();
  for (int i = 0; i <= d.Nplan; ++i) {
    w.Simple(d.PproP[i]);
    w.Simple(d.ConcP[i]);
    w.Simple(d.SobrP[i]);
    w.Simple(d.StabP[i]);
    w.Texto(d.CUsoP[i]);
    w.FinLinea();
  }
  for (int k = 1; k <= d.Nsot; ++k) {
    w.Simple(d.PproS[k]);
    w.Simple(d.ConcS[k]);
    w.Simple(d.SobrS[k]);
    w.Simple(d.StabS[k]);
    w.Texto(d.CUsoS[k]);
    w.FinLinea();
  }
  for (int i = 1; i <= 6; ++i) {
    w.Texto(d.CerramienTxt[i]);
    w.Simple(d.Cerramiento[i]);
    w.FinLinea();
  }
  w.Simple(d.Cerramiento[7]);
  w.FinLinea();
  for (int i = 1; i <= 10; ++i) {
    w.Simple(d.EscalonesCarga[i]);
    w.FinLinea();
  }
  for (int k = 0; k < d.Nplan + d.Nsot; ++k) {
    w.Simple(d.Alturas[k]);
    w.FinLinea();
  }
  w.Entero(d.TiHorGral);
  w.Entero(d.TiAceGral);
  w.Entero(d.ControlGral);
  w.Entero(d.TiCemGral);
  w.FinLinea();
  w.Booleano(d.VerEstrHormigon);
  w.FinLinea();
  w.Entero(d.EHE);
  w.FinLinea();
  w.Entero(d.TiAcPGral);
  w.Entero(d.CoSobrGral);
  w.FinLinea();
  w.Booleano(d.VerEstrAcero);
  w.FinLinea();
  w.Entero(d.TiClResis);
  w.Entero(d.TiClServi);
  w.FinLinea();
  w.Booleano(d.VerEstrMadera);
  w.FinLinea();
  w.Simple(d.TiResFabGral);
  w.Simple(d.TiCoefMinF);
  w.Simple(d.TiDensFabr);
  w.Entero(d.TiCatFabr);
  w.Entero(d.TiCatEjec);
  w.FinLinea();
  w.Booleano(d.VerEstrFabrica);
  w.FinLinea();
  w.Simple(d.TensAdmTerr);
  w.FinLinea();
  w.Booleano(d.VerEstrTerreno);
  w.FinLinea();
  w.Simple(d.AcSismo);
  w.FinLinea();
  w.Simple(d.AbSismo);
  w.FinLinea();
  for (int j = 1; j <= d.Nplan; ++j) {
    w.Simple(d.PresVientoP[j]);
    w.FinLinea();
  }
  w.Booleano(d.VerEstrRehabHA);
  w.FinLinea();
  return w.Bytes();
}

DatosGenerales LeeDatosGenerales(std::string_view bytes, float& version) {
  LectorItems r(Cp1252AUtf8(bytes));
  const std::string cabecera = r.Texto();
  version = CSng(r.Numero());
  // Compared in single precision: 3.01 itself is refused, this program's
  // own version accepted.
  if (ExtraeCampo(1, cabecera, ' ') != "Zelvarin" || !(version > 3.01f) ||
      !(version <= static_cast<float>(VersionNumero())))
    throw AppError(ErrorCabeceraDatos, "Archivo de datos no reconocido o de una versi\xC3\xB3n posterior",
                   "DATOS.~CE");

  DatosGenerales d = DatosPorDefecto(UnidadesDefecto);
  d.SistemaUnidades = r.Entero();
  d.Nplan = r.Entero();
  d.Nsot = r.Entero();
  CompruebaCuentas(d.Nplan, d.Nsot);
  AlturasPorDefecto(d, d.Nplan);
  for (int i = 0; i <= d.Nplan; ++i) {
    d.PproP[i] = r.Simple();
    d.ConcP[i] = r.Simple();
    d.SobrP[i] = r.Simple();
    d.StabP[i] = r.Simple();
    d.CUsoP[i] = r.Texto();
  }
  for (int k = 1; k <= d.Nsot; ++k) {
    d.PproS[k] = r.Simple();
    d.ConcS[k] = r.Simple();
    d.SobrS[k] = r.Simple();
    d.StabS[k] = r.Simple();
    d.CUsoS[k] = r.Texto();
  }
  for (int i = 1; i <= 6; ++i) {
    d.CerramienTxt[i] = r.Texto();
    d.Cerramiento[i] = r.Simple();
  }
  d.Cerramiento[7] = r.Simple();
  for (int i = 1; i <= 10; ++i) d.EscalonesCarga[i] = r.Simple();
  for (int k = 0; k < d.Nplan + d.Nsot; ++k) d.Alturas[k] = r.Simple();
  d.TiHorGral = r.Entero();
  d.TiAceGral = r.Entero();
  d.ControlGral = r.Entero();
  d.TiCemGral = r.Entero();
  d.VerEstrHormigon = r.Booleano();
  d.EHE = r.Entero();
  d.TiAcPGral = r.Entero();
  d.CoSobrGral = r.Entero();
  d.VerEstrAcero = r.Booleano();
  d.TiClResis = r.Entero();
  d.TiClServi = r.Entero();
  d.VerEstrMadera = r.Booleano();
  d.TiResFabGral = r.Simple();
  d.TiCoefMinF = r.Simple();
  d.TiDensFabr = r.Simple();
  d.TiCatFabr = r.Entero();
  d.TiCatEjec = r.Entero();
  d.VerEstrFabrica = r.Booleano();
  d.TensAdmTerr = r.Simple();
  d.VerEstrTerreno = r.Booleano();
  d.AcSismo = r.Simple();
  d.AbSismo = r.Simple();
  for (int j = 1; j <= d.Nplan; ++j) d.PresVientoP[j] = r.Simple();
  d.VerEstrRehabHA = r.Booleano();
  return d;
}

std::string LeeDescripcion(std::string_view bytes) {
  const auto lineas = DivideLineas(Cp1252AUtf8(bytes));
  std::string t;
  for (std::size_t i = 0; i < lineas.size(); ++i) {
    if (i) t += "\r\n";
    t += lineas[i];
  }
  return t;
}

std::string EscribeDescripcion(std::string_view texto) {
  // Line breaks as Windows keeps them, whatever the editor handed over.
  std::string t;
  for (std::size_t i = 0; i < texto.size(); ++i) {
    const char c = texto[i];
    if (c == '\r' || c == '\n') {
      t += "\r\n";
      if (c == '\r' && i + 1 < texto.size() && texto[i + 1] == '\n') ++i;
    } else {
      t += c;
    }
  }
  return Utf8ACp1252(t + "\r\n");
}

ResultadoArchivo ArchivoObra(std::string_view archivo, std::string_view modo, std::string& texto) {
  const std::string nombre = Mayusculas(archivo);
  const bool datos = nombre == "DATOS.~CE";
  const char m = modo.empty() ? ' ' : static_cast<char>(std::toupper(static_cast<unsigned char>(modo[0])));
  if ((!datos && nombre != "DESCR.~CE") || (m != 'I' && m != 'L' && m != 'G')) {
    texto = "No";
    return ResultadoArchivo::Fallido;
  }
  // Without an open work there is no folder to look in, and a relative path
  // must never reach the current directory.
  const std::optional<std::string> existente =
      CarpetaObra.empty() ? std::nullopt : BuscaSinMayusculas(CarpetaObra, nombre);
  const bool existia = existente.has_value();
  ResultadoArchivo res = ResultadoArchivo::Cargado;

  if (m == 'I') {
    res = existia ? ResultadoArchivo::Cargado : ResultadoArchivo::Ausente;
  } else if (m == 'L') {
    if (!existia) {
      if (datos)
        UI().MsgBox(Msg(159) + AnadeBarraFinal(CarpetaObra) + nombre, Botones::Ok, Icono::Critico, "");
      res = ResultadoArchivo::Ausente;
    } else {
      float version = VersionDatos;
      const auto fallo = Intenta([&] {
        if (datos) {
          DatosGenerales leido = LeeDatosGenerales(LeeArchivo(*existente, MaxBytesDatos), version);
          Datos = std::move(leido);
        } else {
          texto = LeeDescripcion(LeeArchivo(*existente, MaxBytesDescripcion));
        }
      });
      if (datos) VersionDatos = version;
      if (fallo) {
        MuestraFallo(*fallo, true);
        res = fallo->number() == ErrorCabeceraDatos ? ResultadoArchivo::Rechazado
                                                    : ResultadoArchivo::Fallido;
      }
    }
  } else {
    const auto fallo = Intenta([&] {
      if (CarpetaObra.empty())
        throw AppError(err::PathNotFound, "No hay ninguna obra abierta", "ArchivoObra");
      const std::string bytes = datos ? EscribeDatosGenerales(Datos) : EscribeDescripcion(texto);
      EscribeEnCarpeta(CarpetaObra, nombre, bytes);
    });
    if (fallo) {
      MuestraFallo(*fallo, false);
      res = ResultadoArchivo::Fallido;
    }
  }
  if (!existia || res == ResultadoArchivo::Rechazado || res == ResultadoArchivo::Fallido) texto = "No";
  return res;
}

}  // namespace zv
