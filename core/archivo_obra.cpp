#include "core/archivo_obra.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <optional>
#include <vector>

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
    throw AppError(err::Subscript,
                   "N\xC3\xBAmero de plantas fuera de 0..19: " + std::to_string(nplan),
                   "DATOS.~CE");
  if (nsot < 0 || nsot > MaxSotanos)
    throw AppError(err::Subscript,
                   "N\xC3\xBAmero de s\xC3\xB3tanos fuera de 0..5: " + std::to_string(nsot),
                   "DATOS.~CE");
}

std::string MayusculasObra(std::string_view s) {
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
  if (lectura) {
    SaveSetting(ProgramaActual().ajustes, "Obra", "Nombre", "");
    // The section checker reaches a work only through its hidden browser:
    // it forgets where that work was, folder and name.
    if (ProgramaActual().secciones) SaveSetting(ProgramaActual().ajustes, "Obra", "Directorio", "");
  }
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

namespace {

// The items of the file after its first line, in file order, walked once
// for writing and once for reading so that the two can never disagree. The
// loops use the counts of the record, which a reader has just read when
// Cuentas is called.
template <class Io, class Registro>
void Campos(Io& io, Registro& d) {
  io.Entero(d.SistemaUnidades);
  io.Entero(d.Nplan);
  io.Entero(d.Nsot);
  io.FinLinea();
  io.Cuentas(d);
  for (int i = 0; i <= d.Nplan; ++i) {
    io.Simple(d.PproP[i]);
    io.Simple(d.ConcP[i]);
    io.Simple(d.SobrP[i]);
    io.Simple(d.StabP[i]);
    io.Texto(d.CUsoP[i]);
    io.FinLinea();
  }
  for (int k = 1; k <= d.Nsot; ++k) {
    io.Simple(d.PproS[k]);
    io.Simple(d.ConcS[k]);
    io.Simple(d.SobrS[k]);
    io.Simple(d.StabS[k]);
    io.Texto(d.CUsoS[k]);
    io.FinLinea();
  }
  for (int i = 1; i <= 6; ++i) {
    io.Texto(d.CerramienTxt[i]);
    io.Simple(d.Cerramiento[i]);
    io.FinLinea();
  }
  io.Simple(d.Cerramiento[7]);
  io.FinLinea();
  for (int i = 1; i <= 10; ++i) {
    io.Simple(d.EscalonesCarga[i]);
    io.FinLinea();
  }
  for (int k = 0; k < d.Nplan + d.Nsot; ++k) {
    io.Simple(d.Alturas[k]);
    io.FinLinea();
  }
  io.Entero(d.TiHorGral);
  io.Entero(d.TiAceGral);
  io.Entero(d.ControlGral);
  io.Entero(d.TiCemGral);
  io.FinLinea();
  io.Booleano(d.VerEstrHormigon);
  io.FinLinea();
  io.Entero(d.EHE);
  io.FinLinea();
  io.Entero(d.TiAcPGral);
  io.Entero(d.CoSobrGral);
  io.FinLinea();
  io.Booleano(d.VerEstrAcero);
  io.FinLinea();
  io.Entero(d.TiClResis);
  io.Entero(d.TiClServi);
  io.FinLinea();
  io.Booleano(d.VerEstrMadera);
  io.FinLinea();
  io.Simple(d.TiResFabGral);
  io.Simple(d.TiCoefMinF);
  io.Simple(d.TiDensFabr);
  io.Entero(d.TiCatFabr);
  io.Entero(d.TiCatEjec);
  io.FinLinea();
  io.Booleano(d.VerEstrFabrica);
  io.FinLinea();
  io.Simple(d.TensAdmTerr);
  io.FinLinea();
  io.Booleano(d.VerEstrTerreno);
  io.FinLinea();
  io.Simple(d.AcSismo);
  io.FinLinea();
  io.Simple(d.AbSismo);
  io.FinLinea();
  for (int j = 1; j <= d.Nplan; ++j) {
    io.Simple(d.PresVientoP[j]);
    io.FinLinea();
  }
  io.Booleano(d.VerEstrRehabHA);
  io.FinLinea();
  // Added later, and only once the wind was calculated: a work written
  // before (or never calculated) ends above and keeps -1, as the format
  // always was.
  io.VientoObra(d);
}

struct Escritura {
  EscritorItems w;
  void Entero(std::int16_t v) { w.Entero(v); }
  void Simple(float v) { w.Simple(v); }
  void Texto(const std::string& v) { w.Texto(v); }
  void Booleano(bool v) { w.Booleano(v); }
  void FinLinea() { w.FinLinea(); }
  void VientoObra(const DatosGenerales& d) {
    if (d.ZonaVientoObra < 0 || d.EntornoVientoObra < 0) return;
    w.Entero(d.ZonaVientoObra);
    w.Entero(d.EntornoVientoObra);
    w.FinLinea();
  }
  void Cuentas(const DatosGenerales&) {}
};

struct Lectura {
  LectorItems& r;
  void Entero(std::int16_t& v) { v = r.Entero(); }
  void Simple(float& v) { v = r.Simple(); }
  void Texto(std::string& v) { v = r.Texto(); }
  void Booleano(bool& v) { v = r.Booleano(); }
  void FinLinea() {}
  // Anything after the last item that is not the wind's zone and
  // roughness is ignored, as it always was.
  void VientoObra(DatosGenerales& d) {
    if (r.AlFinal()) return;
    try {
      const std::int16_t zona = r.Entero(), entorno = r.Entero();
      if (zona >= 0 && zona <= 2 && entorno >= 0 && entorno <= 4) {
        d.ZonaVientoObra = zona;
        d.EntornoVientoObra = entorno;
      }
    } catch (const AppError&) {
    }
  }
  // Counts beyond the arrays would read past them; storeys the file does
  // not hold take the heights of the rule for the floors it has.
  void Cuentas(DatosGenerales& d) {
    CompruebaCuentas(d.Nplan, d.Nsot);
    AlturasPorDefecto(d, d.Nplan);
  }
};

}  // namespace

std::string EscribeDatosGenerales(const DatosGenerales& d) {
  CompruebaCuentas(d.Nplan, d.Nsot);
  Escritura e;
  e.w.Texto(NombreProducto);
  e.w.Numero(VersionSuite());
  e.w.FinLinea();
  Campos(e, d);
  return e.w.Bytes();
}

DatosGenerales LeeDatosGenerales(std::string_view bytes, float& version) {
  LectorItems r(Cp1252AUtf8(bytes));
  const std::string cabecera = r.Texto();
  version = CSng(r.Numero());
  // Compared in single precision: 3.01 itself is refused, the main
  // program's own version accepted, whichever program of the suite reads.
  if (ExtraeCampo(1, cabecera, ' ') != "Zelvarin" || !(version > 3.01f) ||
      !(version <= static_cast<float>(VersionSuite())))
    throw AppError(ErrorCabeceraDatos,
                   "Archivo de datos no reconocido o de una versi\xC3\xB3n posterior", "DATOS.~CE");
  DatosGenerales d = DatosPorDefecto(UnidadesDefecto);
  Lectura l{r};
  Campos(l, d);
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

namespace {

// The characters of texto that Windows-1252 cannot hold, each once, in the
// order met.
std::string CaracteresQueSePierden(std::string_view texto) {
  std::string perdidos;
  std::vector<char32_t> vistos;
  std::size_t pos = 0;
  while (pos < texto.size()) {
    const char32_t cp = SiguienteCodigo(texto, pos);
    if (ByteCp1252(cp) >= 0 || std::find(vistos.begin(), vistos.end(), cp) != vistos.end())
      continue;
    vistos.push_back(cp);
    if (!perdidos.empty()) perdidos += " ";
    AnadeUtf8(perdidos, cp);
  }
  return perdidos;
}

std::string TextosDeDatos(const DatosGenerales& d) {
  std::string t;
  for (const auto& s : d.CerramienTxt) t += s;
  for (const auto& s : d.CUsoP) t += s;
  for (const auto& s : d.CUsoS) t += s;
  return t;
}

}  // namespace

ResultadoArchivo ArchivoObra(std::string_view archivo, std::string_view modo, std::string& texto) {
  const std::string nombre = MayusculasObra(archivo);
  const bool datos = nombre == "DATOS.~CE";
  const char m =
      modo.empty() ? ' ' : static_cast<char>(std::toupper(static_cast<unsigned char>(modo[0])));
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
        UI().MsgBox(Msg(159) + AnadeBarraFinal(CarpetaObra) + nombre, Botones::Ok, Icono::Critico,
                    "");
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
    } else if (const std::string perdidos =
                   CaracteresQueSePierden(datos ? TextosDeDatos(Datos) : texto);
               !perdidos.empty()) {
      // The work files are Windows-1252: what it cannot hold is saved as
      // "?", and the user is told which characters that was.
      UI().MsgBox(Msg(1944) + "\r\n" + perdidos, Botones::Ok, Icono::Informacion,
                  NombreProducto);
    }
  }
  if (!existia || res == ResultadoArchivo::Rechazado || res == ResultadoArchivo::Fallido)
    texto = "No";
  return res;
}

}  // namespace zv
