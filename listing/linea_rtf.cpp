/*
 * Builds the RTF text of listings. LineaRtf turns a line kind into the header or heading styles
 * plus the caller's text, then EscapaRtf encodes the whole line. TextoRtf prepares user text
 * before it goes into a line, and TablaRtf lays out tab-separated tables. ListadoRtf gathers lines
 * behind the header, closes them with "}", and Bytes converts each one to Windows-1252 followed by
 * CR LF. IniciaRtf must run before listings read the global unit texts and factors.
 */
#include "listing/linea_rtf.h"

#include "listing/kit_listado.h"

#include <cstdlib>
#include <filesystem>
#include <vector>
#include <algorithm>

#include "core/app_error.h"
#include "core/cp1252.h"
#include "core/ficheros.h"
#include "core/interaccion.h"
#include "core/mensajes.h"

namespace zv {

// Empty and zero until IniciaRtf runs; a listing built earlier would print no unit and values
// multiplied by 0.
std::string UnidCargaSup, UnidCargaLin, UnidFuerza, UnidTension, UnidMomento;
std::string UnidM2, UnidM3, UnidM4;
float FactCargaSup = 0, FactCargaLin = 0, FactFuerza = 0, FactTension = 0, FactMomento = 0;

namespace {

constexpr const char* kCabecera[4] = {
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang3082",
    "{\\fonttbl {\\f0\\fswiss\\fprq2\\fcharset0 Arial;}{\\f1\\froman\\fprq2\\fcharset2 Symbol;}}",
    "{\\colortbl ;\\red0\\green0\\blue255;\\red0\\green128\\blue0;\\red0\\green0\\blue0;}",
    "\\viewkind4\\uc1\\pard\\li400\\tx700\\tx4700"};
// The listing's paragraph: its indent and its two tab stops.
constexpr const char* kPardListado = "\\pard\\li400\\tx700\\tx4700 ";

// \fs counts half-points: 28, 24 and 20 are 14, 12 and 10 pt. Tex1 needs \b0 because nothing else
// ends a heading's bold.
constexpr const char* kEstiloTit1 = "\\f0\\b\\cf1\\fs28 ";
constexpr const char* kEstiloTit2 = "\\f0\\b\\cf2\\fs24 ";
constexpr const char* kEstiloTit3 = "\\f0\\b\\cf3\\fs20 ";
constexpr const char* kEstiloTex1 = "\\f0\\b0\\cf3\\fs20 ";
constexpr const char* kTab = "\\tab ";
constexpr const char* kPar = "\\par";
constexpr const char* kFin = "}";
// The raise is 5 pt at 6.5 pt. The closing words restore 10 pt, the Tex1 size, even inside a
// heading.
constexpr const char* kSupAbre = "\\up10\\fs13 ";
constexpr const char* kSupCierra = "\\up0\\fs20 ";

// The escape table's characters other than the carriage return.
struct Escape {
  char32_t c;
  const char* rtf;
};
// EscapaRtf looks in this table before the code-page test, so these characters become \'hh even
// though Windows-1252 has a byte for them.
constexpr Escape kEscapes[] = {{0x00A9, "\\'a9"}, {0x00E1, "\\'e1"}, {0x00E9, "\\'e9"},
                               {0x00ED, "\\'ed"}, {0x00F3, "\\'f3"}, {0x00FA, "\\'fa"},
                               {0x00F1, "\\'f1"}, {0x00B7, "\\'b7"}};

// RTF's \uN takes a signed 16-bit N; characters above the BMP are written
// as their UTF-16 surrogate pair, each with the one fallback byte that \uc1
// of the header announces.
void AnadeUnicode(std::string& out, char32_t cp) {
  auto uno = [&](unsigned v) {
    // Example: 0xD83D = 55357 is above 32767, so it is written as 55357 - 65536 = -10179.
    int n = v > 32767 ? static_cast<int>(v) - 65536 : static_cast<int>(v);
    out += "\\u" + std::to_string(n) + "?";
  };
  // Example: U+1F600 gives v = 0xF600; v >> 10 = 0x3D gives 0xD83D and v & 0x3FF = 0x200 gives
  // 0xDE00.
  if (cp > 0xFFFF) {
    char32_t v = cp - 0x10000;
    uno(0xD800 + (v >> 10));
    uno(0xDC00 + (v & 0x3FF));
  } else {
    uno(cp);
  }
}

}  // namespace

std::string UnicodeRtf(char32_t cp) {
  std::string s;
  AnadeUnicode(s, cp);
  return s;
}

namespace {

std::string SoloCp1252(const std::string& linea) {
  if (RepresentableEnCp1252(linea)) return Utf8ACp1252(linea);
  std::string tmp;
  size_t pos = 0;
  while (pos < linea.size()) {
    char32_t cp = SiguienteCodigo(linea, pos);
    if (ByteCp1252(cp) >= 0) AnadeUtf8(tmp, cp);
    else AnadeUnicode(tmp, cp);
  }
  return Utf8ACp1252(tmp);
}

}  // namespace

void IniciaRtf(int sistema_unidades) {
  const listado::Unidades u = listado::UnidadesDeSistema(sistema_unidades);
  UnidM2 = u.M2, UnidM3 = u.M3, UnidM4 = u.M4;
  UnidCargaSup = u.CargaSup, FactCargaSup = u.FactCargaSup;
  UnidCargaLin = u.CargaLin, FactCargaLin = u.FactCargaLin;
  UnidFuerza = u.Fuerza, FactFuerza = u.FactFuerza;
  UnidTension = u.Tension, FactTension = u.FactTension;
  UnidMomento = u.Momento, FactMomento = u.FactMomento;
}

std::string Superindice(std::string_view s) {
  return std::string(kSupAbre) + std::string(s) + kSupCierra;
}

std::string TablaRtf(std::string_view tabla) {
  std::vector<std::vector<std::string>> filas;
  std::size_t columnas = 1;
  std::size_t ini = 0;
  // The <= makes a table ending in '\n' give a final empty row, which becomes an empty paragraph;
  // an empty table gives one empty row. columnas starts at 1, so the division below never divides
  // by zero.
  while (ini <= tabla.size()) {
    std::size_t fin = tabla.find('\n', ini);
    if (fin == std::string_view::npos) fin = tabla.size();
    std::string_view fila = tabla.substr(ini, fin - ini);
    if (!fila.empty() && fila.back() == '\r') fila.remove_suffix(1);
    std::vector<std::string> celdas;
    std::size_t c = 0;
    for (;;) {
      const std::size_t tab = fila.find('\t', c);
      celdas.emplace_back(fila.substr(c, tab == std::string_view::npos ? tab : tab - c));
      if (tab == std::string_view::npos) break;
      c = tab + 1;
    }
    columnas = std::max(columnas, celdas.size());
    filas.push_back(std::move(celdas));
    ini = fin + 1;
  }
  auto recorta = [](const std::string& t) {
    const auto a = t.find_first_not_of(' ');
    if (a == std::string::npos) return std::string();
    return t.substr(a, t.find_last_not_of(' ') - a + 1);
  };
  // Example with 3 columns: (8640 - 400) / 3 = 2746, giving centred stops at 1773, 4519 and 7265
  // twips.
  const int ancho = (kAnchoTextoListado - kSangriaListado) / static_cast<int>(columnas);
  std::string out = "\\pard\\li" + std::to_string(kSangriaListado);
  for (std::size_t k = 0; k < columnas; ++k)
    out += "\\tqc\\tx" + std::to_string(kSangriaListado + ancho * static_cast<int>(k) + ancho / 2);
  out += kEstiloTex1;
  for (const auto& celdas : filas) {
    // A row without a TAB is copied untrimmed and without a leading tab. A cell row puts a tab
    // before each cell, so the first cell sits at the first centred stop.
    if (celdas.size() == 1) {
      out += TextoRtf(celdas[0]);
    } else {
      for (const auto& celda : celdas) out += kTab + TextoRtf(recorta(celda));
    }
    out += kPar;
    out += "\r\n";
  }
  // Restores the listing's own indent and tab stops for the lines that follow.
  out += kPardListado;
  return out;
}

std::string LineaRtf(const std::string& tipo, const std::string& texto,
                     const std::string& texto2) {
  std::string l;
  // Every kind goes through EscapaRtf, which leaves backslashes and braces alone, so control words
  // and text already escaped by TextoRtf pass unchanged, while its CRs become \par.
  if (tipo == "Cabe") {
    for (const char* f : kCabecera) l += f;
  } else if (tipo == "Tit1") {
    // Two marks: the heading and an empty paragraph after it.
    l = kEstiloTit1 + texto + kPar + kPar;
  } else if (tipo == "Tit2") {
    l = kEstiloTit2 + texto + kPar;
  } else if (tipo == "Tit3") {
    l = kEstiloTit3 + texto + kPar;
  } else if (tipo == "Tex1") {
    l = std::string(kEstiloTex1) + kTab + texto + kTab + texto2 + kPar;
  } else if (tipo == "Blan") {
    l = kPar;
  } else if (tipo == "FinD") {
    l = kFin;
  } else {
    // A kind outside the table is a programming error of the caller.
    try {
      UI().MsgBox(Msg(171) + " (" + tipo + ")", Botones::Ok, Icono::Critico, "Zelvarin 4");
    } catch (...) {
    }
    std::_Exit(3);
  }
  return EscapaRtf(l);
}

std::string EscapaRtf(std::string_view t) {
  std::string out;
  out.reserve(t.size() + 16);
  size_t pos = 0;
  while (pos < t.size()) {
    char32_t cp = SiguienteCodigo(t, pos);
    // pos already points past the CR. The blank keeps "\par" from joining a following letter into
    // another control word: "a\rb" becomes "a\par b". A following LF is left to end the word
    // instead.
    if (cp == U'\r') {
      out += kPar;
      if (pos < t.size() && t[pos] != '\n') out += ' ';
      continue;
    }
    const Escape* e = nullptr;
    for (const auto& x : kEscapes)
      if (x.c == cp) e = &x;
    if (e) out += e->rtf;
    else if (ByteCp1252(cp) >= 0) AnadeUtf8(out, cp);
    else AnadeUnicode(out, cp);
  }
  return out;
}

std::string TextoRtf(std::string_view t) {
  std::string out;
  out.reserve(t.size() + 8);
  size_t pos = 0;
  while (pos < t.size()) {
    char32_t cp = SiguienteCodigo(t, pos);
    switch (cp) {
      case U'\\': out += "\\\\"; break;
      case U'{': out += "\\{"; break;
      case U'}': out += "\\}"; break;
      case U'\r':
        // CR LF is consumed as one break, and a lone CR or LF also gives one CR: "a\r\nb\nc"
        // becomes "a\rb\rc", which LineaRtf turns into two \par.
        if (pos < t.size() && t[pos] == '\n') ++pos;
        out += '\r';
        break;
      case U'\n': out += '\r'; break;
      default:
        // Other control characters (a stray TAB or NUL) would move columns
        // or end the line early in some readers.
        if (cp < 0x20 || cp == 0x7F) out += ' ';
        else if (ByteCp1252(cp) >= 0) AnadeUtf8(out, cp);
        else AnadeUnicode(out, cp);
    }
  }
  return out;
}

std::string RutaListado(const std::string& carpeta_obra, const std::string& titulo,
                        const std::string& sufijo, bool con_rtf) {
  bool mal = titulo.empty() || titulo == "." || titulo == "..";
  for (unsigned char c : titulo)
    if (c < 0x20 || c == 0x7F || c == '/' || c == '\\') mal = true;
  if (mal) throw AppError(52, "Nombre de archivo no válido: " + titulo, "RutaListado");
  // Example: titulo "Viga" and sufijo "v" give "Viga.lv", or "Viga.lv.rtf" with con_rtf.
  std::string nombre = titulo + ".l" + sufijo + (con_rtf ? ".rtf" : "");
  return (std::filesystem::path(carpeta_obra) / nombre).string();
}

// The header is always the first line, so lineas_ is never empty and Cierra may call back().
ListadoRtf::ListadoRtf() { lineas_.push_back(LineaRtf("Cabe")); }

ListadoRtf& ListadoRtf::Linea(const std::string& tipo, const std::string& texto,
                              const std::string& texto2) {
  lineas_.push_back(LineaRtf(tipo, texto, texto2));
  return *this;
}

ListadoRtf& ListadoRtf::Texto(const std::string& rtf) {
  lineas_.push_back(rtf);
  return *this;
}

ListadoRtf& ListadoRtf::CierraConAvisos(const std::vector<std::string>& avisos) {
  Linea("Tit3", Msg(29));
  if (avisos.empty()) Linea("Tex1", Msg(84));
  for (const auto& a : avisos) Linea("Tex1", a);
  return Cierra();
}

ListadoRtf& ListadoRtf::Cierra() {
  // Graba and GrabaConAviso call this again, so the check keeps a second "}" out. A raw "}" added
  // through Texto also counts as closed.
  if (lineas_.back() != kFin) lineas_.push_back(LineaRtf("FinD"));
  return *this;
}

std::string ListadoRtf::Bytes() const {
  std::string out;
  for (const auto& l : lineas_) {
    // Each line is converted on its own and gets CR LF whether or not it is a header, heading or
    // raw line.
    out += SoloCp1252(l);
    out += "\r\n";
  }
  return out;
}

void ListadoRtf::Graba(const std::string& ruta) {
  // Cierra changes lineas_, so the object stays closed after writing, and a later Linea would add
  // text after the "}".
  Cierra();
  EscribeArchivoAtomico(ruta, Bytes());
}

bool ListadoRtf::GrabaConAviso(const std::string& ruta) {
  Cierra();
  return GrabaArchivoConAviso(ruta, Bytes());
}

}  // namespace zv
