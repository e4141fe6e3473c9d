#pragma once
// The shared fixture of the suite's tests: an open work in a temporary
// folder with the default building data (technical units, EHE-08), the
// element-type table filled, every message box recorded (an empty queue
// answers the first button: Ok, Yes), the trash recording what it gets,
// settings in memory, and optionally every message reading "#n". Every
// global it changes is put back when it goes, so tests pass alone, whole
// and shuffled.
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/ajustes.h"
#include "core/datos_generales.h"
#include "core/globales.h"
#include "core/interaccion_recorder.h"
#include "core/mensajes.h"
#include "core/papelera_obra.h"
#include "core/tipos_elemento.h"
#include "tests/support/carpeta_temporal.h"
#include "tests/support/mensajes_marcados.h"

namespace zv::prueba {

// Sets a global for a test and puts back the value it had.
template <class T>
class Restaura {
 public:
  Restaura(T& global, T valor) : global_(global), antes_(global) { global_ = std::move(valor); }
  ~Restaura() { global_ = std::move(antes_); }
  Restaura(const Restaura&) = delete;
  Restaura& operator=(const Restaura&) = delete;

 private:
  T& global_;
  T antes_;
};

class ObraDePrueba {
 public:
  struct Opciones {
    int unidades = 1;                // technical
    int ehe = 2008;
    std::string sep_decimal{};       // empty: as it is
    bool mensajes_marcados = false;  // Msg(n) reads "#n"
  };
  ObraDePrueba() : ObraDePrueba(Opciones{}) {}
  explicit ObraDePrueba(const Opciones& o) {
    RellenaTiposExt();
    CarpetaObra = dir.ruta();
    Datos = DatosPorDefecto(static_cast<std::int16_t>(o.unidades));
    EHE = static_cast<std::int16_t>(o.ehe);
    if (!o.sep_decimal.empty()) SepDecimal = o.sep_decimal;
    if (o.mensajes_marcados) marcados_.emplace("#");
    papelera_ = InstalaPapelera([this](const std::string& ruta) {
      enviados.push_back(std::filesystem::path(ruta).filename().string());
      std::filesystem::remove(ruta);
      return true;
    });
  }
  ~ObraDePrueba() {
    InstalaPapelera(papelera_);
    marcados_.reset();
    Datos = datos_;
    CarpetaObra = carpeta_;
    SepDecimal = sep_;
  }
  ObraDePrueba(const ObraDePrueba&) = delete;
  ObraDePrueba& operator=(const ObraDePrueba&) = delete;

  // The texts of the boxes shown containing `texto`.
  int CuentaCajas(const std::string& texto) {
    int n = 0;
    for (const auto& r : rec->registros())
      if (r.texto.find(texto) != std::string::npos) ++n;
    return n;
  }

 private:
  DatosGenerales datos_ = Datos;
  std::string carpeta_ = CarpetaObra, sep_ = SepDecimal;
  std::optional<MensajesMarcados> marcados_;
  FuncionPapelera papelera_;

 public:
  CarpetaTemporal dir;
  AjustesMemoriaInstalados ajustes;
  GrabadoraInstalada rec;
  std::vector<std::string> enviados;  // file names the trash got
};

// --- a work of listings, for the listings' tests ---
// Written byte by byte by hand (not by the code under test): listings of
// the work description and the building data, beams and a column in our
// format, and files that are no listing of ours.
// The header line every listing of ours starts with.
// The same permanent and variable load (t/m2) on every level of the work,
// no partitions or finishes: what the footing windows weight their load
// factors with.
inline void CargasEdificioPrueba(double perm, double var) {
  for (int k = 0; k <= Nplan; ++k) {
    PproP[k] = static_cast<float>(perm), ConcP[k] = 0, StabP[k] = 0;
    SobrP[k] = static_cast<float>(var);
  }
  for (int k = 1; k <= Nsot; ++k) {
    PproS[k] = static_cast<float>(perm), ConcS[k] = 0, StabS[k] = 0;
    SobrS[k] = static_cast<float>(var);
  }
}

inline const std::string kCab =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang3082"
    "{\\fonttbl {\\f0\\fswiss\\fprq2\\fcharset0 Arial;}{\\f1\\froman\\fprq2\\fcharset2 Symbol;}}"
    "{\\colortbl ;\\red0\\green0\\blue255;\\red0\\green128\\blue0;\\red0\\green0\\blue0;}"
    "\\viewkind4\\uc1\\pard\\li400\\tx700\\tx4700";

// Short message texts, so that expected bytes are easy to write by hand.
inline void MensajesDePrueba() {
  for (int n : {239, 241, 242, 243, 244, 245, 1313, 1314, 1315, 1316, 1317, 1318, 1319, 1320,
                1321})
    Msg(n) = "M" + std::to_string(n);
  Msg(240) = "Cálculos";
  Msg(883) = "Descripción de la obra";
  Msg(179) = "Datos generales";
}

// In name order (ignoring case): Datos.lCE, Descripcion.lCE, notas.log,
// Rota.lHJ, Vacia.lHJ, Viga 1.lHJ, Viga 1b.lHP, viga 2.LHJ; plus the data
// files and a picture of the elements, and the work's own files.
inline void CreaObraDePrueba(const CarpetaTemporal& d) {
  const std::string crlf = "\r\n";
  d.Crea("Datos.lCE", kCab + crlf + "\\f0\\b\\cf1\\fs28 Datos generales\\par\\par" + crlf +
                          "\\f0\\b0\\cf3\\fs20 \\tab Plantas\\tab 5\\par" + crlf + "}" + crlf);
  d.Crea("Descripcion.lCE", kCab + crlf + "\\f0\\b\\cf1\\fs28 Datos generales\\par\\par" + crlf +
                                "\\f0\\b\\cf2\\fs24 Descripci\\'f3n\\par" + crlf + "}" + crlf);
  d.Crea("notas.log", "arranque correcto" + crlf + "fin" + crlf);
  // Saved by another program: its last "}" closes the document mid-line.
  d.Crea("Rota.lHJ", kCab + crlf + "\\f0\\b\\cf1\\fs28 Vigas\\par\\par" + crlf + "\\par }" + crlf);
  d.Crea("Vacia.lHJ", kCab + crlf);
  // Raw Windows-1252 bytes (É, ², and the unassigned 0x81) pass unchanged.
  d.Crea("Viga 1.lHJ", kCab + crlf + "\\f0\\b\\cf1\\fs28 Vigas\\par\\par" + crlf +
                           "\\f0\\b0\\cf3\\fs20 \\tab \xC9poca\\tab 1\xB2\x81\\par" + crlf + "}" +
                           crlf);
  d.Crea("Viga 1b.lHP", kCab + crlf + "\\f0\\b\\cf1\\fs28 Pilares\\par\\par" + crlf +
                            "\\f0\\b0\\cf3\\fs20 \\tab N\\tab 12.50 t.\\par" + crlf + "}" + crlf);
  // Line feeds alone, as an editor elsewhere may leave them.
  d.Crea("viga 2.LHJ", kCab + "\n\\f0\\b\\cf1\\fs28 Vigas\\par\\par\n"
                              "\\f0\\b0\\cf3\\fs20 \\tab Luz\\tab 4.00 m\\par\n}\n");
  d.Crea("Viga 1.~HJ", "txtTitulo [TextBox]\t.Text\tViga 1\r\n");
  d.Crea("viga 1.BMP", "BM");
  d.Crea("Viga 1b.~HP", "txtTitulo [TextBox]\t.Text\tViga 1b\r\n");
  d.Crea("viga 2.~hj", "txtTitulo [TextBox]\t.Text\tviga 2\r\n");
  d.Crea("DATOS.~CE", "datos del edificio\r\n");
  d.Crea("descr.~ce", "descripción\r\n");
  d.Crea("Datos.bmp", "BM");
}

}  // namespace zv::prueba
