/*
 * Reads RTF bytes into a DocumentoRtf of paragraphs, each a list of runs that share one character
 * format, plus the paragraph properties in force; input that does not start with "{\rtf" is read
 * as CP1252 lines instead. Lector walks the bytes in Avanza and sends each group brace, control
 * word, hex byte, escaped symbol and plain byte to its handler. A stack of Estado saves the
 * character state on each open brace and restores it on the matching close. The destination in
 * that state decides whether characters become text, font names, colour entries or bookmark names,
 * or are dropped; what is lost is recorded once in omitido. LectorRtfPorPartes keeps the bytes
 * alive in a shared string and runs the same Lector a slice at a time, handing out the paragraphs
 * completed so far, and calls Termina only once the end is reached.
 */
#include "listing/lector_rtf.h"

#include "core/simbolo.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <utility>

#include "core/cp1252.h"
#include "core/ficheros.h"

namespace zv {

// Named, not anonymous: the reader in parts keeps a Lector.
namespace lectura_rtf {

// Bounds that keep a hostile file from costing more than its own size.
constexpr int kMaxFuentes = 1000;
constexpr int kMaxColores = 1000;
constexpr int kMaxTabuladores = 64;
// Longer control words are cut to 32 letters for matching, but all their letters are still
// consumed.
constexpr int kMaxPalabra = 32;
constexpr size_t kMaxNombre = 256;  // font and bookmark names

// Built once on first use: each byte is converted with Cp1252AUtf8 and its first code point
// decoded, so the table follows those functions.
const std::array<char32_t, 256>& TablaCp1252() {
  static const std::array<char32_t, 256> t = [] {
    std::array<char32_t, 256> r{};
    for (int b = 0; b < 256; ++b) {
      std::string u = Cp1252AUtf8(std::string(1, static_cast<char>(b)));
      size_t p = 0;
      r[static_cast<size_t>(b)] = SiguienteCodigo(u, p);
    }
    return r;
  }();
  return t;
}

enum class Destino { Texto, Saltar, Fuentes, Colores, Marcador };

// Saved on '{' and restored on '}'; equality with the previous run's state decides whether a new
// run starts. 24 half-points is 12 pt.
struct Estado {
  Destino destino = Destino::Texto;
  int fuente = -1;  // -1: the document's default font
  int medios_puntos = 24;
  bool negrita = false, cursiva = false, subrayado = false;
  int color = 0;
  int subida = 0;  // half-points
  int uc = 1;
  bool operator==(const Estado&) const = default;
};

// simbolo is set when the name starts with "symbol" in any case; such fonts map bytes through
// SimboloAUnicode.
struct Fuente {
  std::string nombre;
  bool simbolo = false;
};

bool EsLetra(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Single pass over one buffer; Lee reads it all, while the reader in parts alternates Avanza and
// TomaParrafos, then calls Termina once.
class Lector {
 public:
  explicit Lector(std::string_view b) : b_(b) {}
  DocumentoRtf Lee() {
    Avanza(b_.size());
    return Termina();
  }
  // Reads on up to byte `hasta` (a word that straddles it is read whole).
  void Avanza(size_t hasta);
  bool AlFinal() const { return pos_ >= b_.size(); }
  size_t Posicion() const { return pos_; }
  // The paragraphs completed so far, handed over.
  std::vector<ParrafoRtf> TomaParrafos() { return std::exchange(doc_.parrafos, {}); }
  // The last paragraph and what was skipped; the reader is spent.
  DocumentoRtf Termina();

 private:
  // Linear search keeps each reason once, in the order first met.
  void Omite(const std::string& que) {
    if (std::find(doc_.omitido.begin(), doc_.omitido.end(), que) == doc_.omitido.end())
      doc_.omitido.push_back(que);
  }
  void AbreGrupo();
  void CierraGrupo();
  void Palabra(const std::string& w, bool tiene_param, int param);
  void Simbolo(char c);
  void Byte(unsigned char c);
  void Caracter(char32_t cp);
  void Unicode(int n);
  void FinParrafo();
  void EntraDestino(Destino d, const char* perdida);
  FormatoRtf Formato() const;

  std::string_view b_;
  size_t pos_ = 0;
  DocumentoRtf doc_;
  Estado e_;
  std::vector<Estado> pila_;
  int exceso_ = 0;  // groups opened beyond the depth limit (read flat)
  bool asterisco_ = false;
  int saltar_ = 0;  // fallback characters of \uN still to skip
  char16_t alto_ = 0;

  std::map<int, Fuente> fuentes_;
  int fuente_def_ = 0;
  int fuente_actual_ = -1;  // font being defined in the font table
  // One entry per ';' of the colour table; nullopt marks an entry with no component given (the
  // automatic colour).
  std::vector<std::optional<uint32_t>> colores_;
  // -1 means the component has not appeared in the current entry.
  int rojo_ = -1, verde_ = -1, azul_ = -1;
  std::string nombre_;  // bookmark name being read

  ParrafoRtf par_;
  ParrafoRtf props_;  // paragraph properties in force (\pard resets them)
  TabuladorRtf::Tipo tipo_tab_ = TabuladorRtf::Tipo::Izquierda;
  std::vector<std::string> anclas_;
  Estado clave_;  // character state of the last run
  // Cleared at each paragraph end, so the next character always opens a new run.
  bool hay_clave_ = false;
};

FormatoRtf Lector::Formato() const {
  FormatoRtf f;
  // A font number missing from the table leaves the run's font name unset.
  int n = e_.fuente < 0 ? fuente_def_ : e_.fuente;
  // Symbol-font text is already turned into Unicode characters.
  if (auto it = fuentes_.find(n); it != fuentes_.end() && !it->second.simbolo)
    f.fuente = it->second.nombre;
  // \fs24 gives 12 pt; the clamp keeps the size between 1 and 1638 pt.
  f.puntos = std::clamp(e_.medios_puntos, 2, 3276) / 2.0;
  f.negrita = e_.negrita;
  f.cursiva = e_.cursiva;
  f.subrayado = e_.subrayado;
  // Colour 0 or an index past the table leaves the colour unset.
  if (e_.color > 0 && static_cast<size_t>(e_.color) < colores_.size())
    f.color = colores_[static_cast<size_t>(e_.color)];
  f.subida = std::clamp(e_.subida, -3276, 3276) / 2.0;
  return f;
}

void Lector::AbreGrupo() {
  saltar_ = 0;
  // Past the depth limit the state is not saved: the inner group shares its parent's state and
  // only the count in exceso_ records it, so its closing brace restores nothing.
  if (pila_.size() >= static_cast<size_t>(kMaxProfundidadRtf)) {
    ++exceso_;
    Omite("anidamiento excesivo");
    return;
  }
  pila_.push_back(e_);
}

void Lector::CierraGrupo() {
  saltar_ = 0;
  asterisco_ = false;
  if (exceso_ > 0) {
    --exceso_;
    return;
  }
  if (pila_.empty()) {
    Omite("llaves desequilibradas");
    return;
  }
  // A bookmark name becomes an anchor only when its group sits directly in text.
  if (e_.destino == Destino::Marcador && !nombre_.empty() && !pila_.empty() &&
      pila_.back().destino == Destino::Texto)
    anclas_.push_back(nombre_);
  if (e_.destino == Destino::Marcador) nombre_.clear();
  e_ = pila_.back();
  pila_.pop_back();
}

void Lector::EntraDestino(Destino d, const char* perdida) {
  // Reported only when leaving text, so destinations nested inside skipped ones add nothing.
  if (perdida && e_.destino == Destino::Texto) Omite(perdida);
  e_.destino = d;
}

void Lector::FinParrafo() {
  ParrafoRtf p = props_;
  p.tramos = std::move(par_.tramos);
  // Pending anchors are kept as an empty run so a bookmark at the paragraph end is not lost.
  if (!anclas_.empty()) {
    p.tramos.push_back(TramoRtf{{}, Formato(), std::move(anclas_)});
    anclas_.clear();
  }
  // The paragraph mark takes the format in force when the paragraph ends.
  p.marca = Formato();
  doc_.parrafos.push_back(std::move(p));
  par_.tramos.clear();
  hay_clave_ = false;
}

void Lector::Caracter(char32_t cp) {
  switch (e_.destino) {
    case Destino::Texto: break;
    case Destino::Marcador:
      // Control characters below 0x20 never enter a name, and names stop growing at kMaxNombre
      // bytes.
      if (nombre_.size() < kMaxNombre && cp >= 0x20) AnadeUtf8(nombre_, cp);
      return;
    case Destino::Fuentes: {
      if (fuente_actual_ < 0) return;
      auto& f = fuentes_[fuente_actual_];
      if (cp == U';') {
        fuente_actual_ = -1;
        // Only the Symbol font has the Greek and mathematical layout; other
        // symbol-charset fonts (dingbats) have glyphs of their own.
        std::string n = f.nombre;
        for (auto& ch : n) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        // The name is complete at ';', so only now can the symbol test be made.
        f.simbolo = n.rfind("symbol", 0) == 0;
      } else if (f.nombre.size() < kMaxNombre && cp >= 0x20) {
        AnadeUtf8(f.nombre, cp);
      }
      return;
    }
    case Destino::Colores:
      // Only ';' closes an entry; the components came from \red, \green and \blue, so
      // \red255\green0\blue0; stores 0xFF0000.
      if (cp == U';' && colores_.size() < static_cast<size_t>(kMaxColores)) {
        if (rojo_ < 0 && verde_ < 0 && azul_ < 0) {
          colores_.push_back(std::nullopt);
        } else {
          auto c = [](int v) { return static_cast<uint32_t>(std::clamp(v, 0, 255)); };
          colores_.push_back(c(rojo_) << 16 | c(verde_) << 8 | c(azul_));
        }
        rojo_ = verde_ = azul_ = -1;
      }
      return;
    case Destino::Saltar: return;
  }
  // A new run starts for the first character, after a change of state, or when anchors wait, so
  // anchors always sit at the start of a run.
  if (!hay_clave_ || !(clave_ == e_) || !anclas_.empty() || par_.tramos.empty()) {
    par_.tramos.push_back(TramoRtf{{}, Formato(), std::move(anclas_)});
    anclas_.clear();
    clave_ = e_;
    hay_clave_ = true;
  }
  AnadeUtf8(par_.tramos.back().texto, cp);
}

void Lector::Byte(unsigned char c) {
  if (saltar_ > 0) {
    --saltar_;
    return;
  }
  int n = e_.fuente < 0 ? fuente_def_ : e_.fuente;
  auto it = fuentes_.find(n);
  if (e_.destino == Destino::Texto && it != fuentes_.end() && it->second.simbolo) {
    char32_t s = SimboloAUnicode(static_cast<unsigned char>(c));
    // Bytes with no mapping (SimboloAUnicode gives 0) are dropped.
    if (s) Caracter(s);
    return;
  }
  Caracter(TablaCp1252()[c]);
}

void Lector::Unicode(int n) {
  unsigned v = static_cast<unsigned>(n < 0 ? n + 65536 : n) & 0xFFFF;
  saltar_ = 0;
  if (v >= 0xD800 && v <= 0xDBFF) {
    alto_ = static_cast<char16_t>(v);
  } else if (v >= 0xDC00 && v <= 0xDFFF) {
    // D83D then DE00 give 0x10000 + (0x3D << 10) + 0x200 = 0x1F600; a low half alone becomes
    // U+FFFD.
    if (alto_) Caracter(0x10000 + ((static_cast<char32_t>(alto_) - 0xD800) << 10) + (v - 0xDC00));
    else Caracter(0xFFFD);
    alto_ = 0;
  } else {
    // A high half not followed by its low half is shown as U+FFFD before the new character.
    if (alto_) Caracter(0xFFFD);
    alto_ = 0;
    int f = e_.fuente < 0 ? fuente_def_ : e_.fuente;
    auto it = fuentes_.find(f);
    // Word writes Symbol-font characters in the private range F020..F0FF.
    if (v >= 0xF020 && v <= 0xF0FF && it != fuentes_.end() && it->second.simbolo) {
      char32_t s = SimboloAUnicode(static_cast<unsigned char>(v & 0xFF));
      if (s) Caracter(s);
    } else if (v != 0) {
      Caracter(v);
    }
  }
  saltar_ = std::clamp(e_.uc, 0, 10);
}

void Lector::Simbolo(char c) {
  // \* marks only the control word right after it; any other symbol clears it.
  asterisco_ = asterisco_ && c == '*';
  switch (c) {
    case '\\': case '{': case '}': Byte(static_cast<unsigned char>(c)); break;
    // \~ and \_ count as fallback characters when one is pending, like a plain byte.
    case '~': if (saltar_ > 0) --saltar_; else Caracter(0x00A0); break;
    case '_': if (saltar_ > 0) --saltar_; else Caracter(0x2011); break;
    case '*': asterisco_ = true; break;
    // A backslash before a line end ends a paragraph like \par.
    case '\r': case '\n': if (e_.destino == Destino::Texto) FinParrafo(); break;
    case '\t': if (saltar_ > 0) --saltar_; else Caracter(U'\t'); break;
    default: break;  // \- \| \: and the like: nothing to show
  }
}

// Order matters: a pending fallback is consumed first, then skipped destinations, then destination
// words, the font and colour tables, character and paragraph formatting, and text words.
void Lector::Palabra(const std::string& w, bool tp, int p) {
  const bool estrella = asterisco_;
  asterisco_ = false;
  if (saltar_ > 0) {
    // A fallback of \uN written as a control word (\'hh is handled as a byte).
    --saltar_;
    return;
  }
  if (e_.destino == Destino::Saltar) {
    // Inside skipped groups \bin still jumps its binary data, so braces in that data are not read
    // as groups; the jump never passes the end and a negative length counts as zero.
    if (w == "bin") pos_ += std::min<size_t>(static_cast<size_t>(std::max(p, 0)), b_.size() - pos_);
    return;
  }
  const Destino antes = e_.destino;
  // Destinations.
  if (w == "fonttbl") return EntraDestino(Destino::Fuentes, nullptr);
  if (w == "colortbl") return EntraDestino(Destino::Colores, nullptr);
  if (w == "bkmkstart") {
    nombre_.clear();
    // A bookmark opened outside text is skipped whole.
    return EntraDestino(antes == Destino::Texto ? Destino::Marcador : Destino::Saltar, nullptr);
  }
  if (w == "bkmkend") return EntraDestino(Destino::Saltar, nullptr);
  // Staying in the current destination lets the field's result read as ordinary text.
  if (w == "fldrslt") return;  // the field's shown result is text
  if (w == "field") {
    if (antes == Destino::Texto) Omite("campo");
    return;
  }
  if (w == "fldinst") return EntraDestino(Destino::Saltar, "campo");
  if (w == "pict" || w == "shppict" || w == "nonshppict") return EntraDestino(Destino::Saltar, "imagen");
  // An object or a drawing shape is lost, but its result (what it shows)
  // is text of the document.
  if (w == "object" || w == "shp") {
    if (antes == Destino::Texto) Omite("objeto");
    return;
  }
  if (w == "objdata" || w == "objclass" || w == "objname" || w == "objtime" || w == "shpinst")
    return EntraDestino(Destino::Saltar, "objeto");
  if (w == "result" || w == "shprslt") return;
  // Destinations we do not show. Some hold only metadata or style
  // definitions (nothing a reader would miss); the others hold content,
  // so the document is then shown incompletely.
  struct Saltada {
    const char* palabra;
    bool contenido;
  };
  static constexpr Saltada kSaltadas[] = {
      {"header", true}, {"headerl", true}, {"headerr", true}, {"headerf", true},
      {"footer", true}, {"footerl", true}, {"footerr", true}, {"footerf", true},
      {"footnote", true}, {"annotation", true}, {"atnid", true}, {"atnauthor", true},
      {"xe", true}, {"tc", true}, {"txe", true}, {"rxe", true}, {"private", true},
      {"comment", true}, {"fontemb", true}, {"fontfile", true},
      {"stylesheet", false}, {"info", false}, {"listtable", false},
      {"listoverridetable", false}, {"revtbl", false}, {"rsidtbl", false}, {"filetbl", false},
      {"template", false}, {"pn", false}, {"generator", false}, {"themedata", false},
      {"colorschememapping", false}, {"datastore", false}, {"latentstyles", false},
      {"xmlnstbl", false}, {"pgdsctbl", false}};
  for (const auto& s : kSaltadas)
    if (w == s.palabra) return EntraDestino(Destino::Saltar, s.contenido ? s.palabra : nullptr);
  // An unknown destination marked with \* is skipped and reported under its word.
  if (estrella) return EntraDestino(Destino::Saltar, ("destino " + w).c_str());
  if (w == "bin") {
    Omite("datos binarios");
    pos_ += std::min<size_t>(static_cast<size_t>(std::max(p, 0)), b_.size() - pos_);
    return;
  }

  if (antes == Destino::Fuentes) {
    if (w == "f" && tp) {
      // New font numbers stop at kMaxFuentes, but an existing number can always be redefined;
      // clearing its name lets the new definition replace the old.
      if (static_cast<int>(fuentes_.size()) < kMaxFuentes || fuentes_.count(p)) {
        fuente_actual_ = p;
        fuentes_[p].nombre.clear();
      } else {
        fuente_actual_ = -1;
      }
    }
    return;
  }
  if (antes == Destino::Colores) {
    // Components are stored as given and clamped to 0..255 only when the entry closes.
    if (w == "red") rojo_ = p;
    else if (w == "green") verde_ = p;
    else if (w == "blue") azul_ = p;
    return;
  }

  // Character formatting.
  if (w == "plain") {
    Estado n;
    n.destino = e_.destino;
    n.uc = e_.uc;
    e_ = n;
  } else if (w == "b") e_.negrita = !tp || p != 0;
  else if (w == "i") e_.cursiva = !tp || p != 0;
  else if (w == "ul" || w == "uld" || w == "uldb" || w == "ulw") e_.subrayado = !tp || p != 0;
  else if (w == "ulnone") e_.subrayado = false;
  else if (w == "f") e_.fuente = tp ? p : -1;
  else if (w == "fs") e_.medios_puntos = tp && p > 0 ? p : 24;
  else if (w == "cf") e_.color = tp ? p : 0;
  else if (w == "up") e_.subida = tp ? p : 6;
  else if (w == "dn") e_.subida = -(tp ? p : 6);
  else if (w == "super") e_.subida = e_.medios_puntos / 3;
  else if (w == "sub") e_.subida = -e_.medios_puntos / 3;
  else if (w == "nosupersub") e_.subida = 0;
  else if (w == "deff") fuente_def_ = p;
  else if (w == "uc") e_.uc = std::clamp(p, 0, 10);
  else if (w == "u") Unicode(p);
  // Paragraph formatting, in force until \pard.
  else if (w == "pard") {
    // \pard also resets a tab kind given without its \tx.
    props_ = ParrafoRtf{};
    tipo_tab_ = TabuladorRtf::Tipo::Izquierda;
  } else if (w == "li") props_.sangria_izq = std::clamp(p, -31680, 31680);
  else if (w == "ri") props_.sangria_der = std::clamp(p, -31680, 31680);
  else if (w == "fi") props_.sangria_primera = std::clamp(p, -31680, 31680);
  else if (w == "ql") props_.alineacion = AlineacionRtf::Izquierda;
  else if (w == "qr") props_.alineacion = AlineacionRtf::Derecha;
  else if (w == "qc") props_.alineacion = AlineacionRtf::Centro;
  else if (w == "qj") props_.alineacion = AlineacionRtf::Justificada;
  else if (w == "tqr") tipo_tab_ = TabuladorRtf::Tipo::Derecha;
  else if (w == "tqc") tipo_tab_ = TabuladorRtf::Tipo::Centro;
  else if (w == "tqdec") tipo_tab_ = TabuladorRtf::Tipo::Decimal;
  else if (w == "tx") {
    // At most 64 tab stops, positions clamped to 0..31680 twips; the kind set by \tqr, \tqc or
    // \tqdec applies to this stop only.
    if (props_.tabuladores.size() < static_cast<size_t>(kMaxTabuladores))
      props_.tabuladores.push_back({std::clamp(p, 0, 31680), tipo_tab_});
    tipo_tab_ = TabuladorRtf::Tipo::Izquierda;
  }
  // Text.
  else if (w == "par" || w == "sect" || w == "page") {
    // Section and page breaks end a paragraph only in text.
    if (e_.destino == Destino::Texto) FinParrafo();
  } else if (w == "line") Caracter(0x2028);
  else if (w == "tab") Caracter(U'\t');
  else if (w == "emdash") Caracter(0x2014);
  else if (w == "endash") Caracter(0x2013);
  else if (w == "emspace") Caracter(0x2003);
  else if (w == "enspace") Caracter(0x2002);
  else if (w == "qmspace") Caracter(0x2005);
  else if (w == "bullet") Caracter(0x2022);
  else if (w == "lquote") Caracter(0x2018);
  else if (w == "rquote") Caracter(0x2019);
  else if (w == "ldblquote") Caracter(0x201C);
  else if (w == "rdblquote") Caracter(0x201D);
  // Tables are shown flat: cells separated by tabs, a row per paragraph.
  else if (w == "trowd") Omite("tabla");
  else if (w == "cell" || w == "nestcell") Caracter(U'\t');
  else if (w == "row" || w == "nestrow") {
    // Each row ends a paragraph, and its cells were separated by tabs.
    if (e_.destino == Destino::Texto) FinParrafo();
  }
  // Anything else is formatting we do not show.
}

void Lector::Avanza(size_t hasta) {
  const size_t n = b_.size();
  while (pos_ < n && pos_ < hasta) {
    char c = b_[pos_++];
    if (c == '{') {
      AbreGrupo();
    } else if (c == '}') {
      CierraGrupo();
    } else if (c == '\\') {
      // A backslash as the last byte is dropped.
      if (pos_ >= n) break;
      char d = b_[pos_];
      if (EsLetra(d)) {
        std::string w;
        while (pos_ < n && EsLetra(b_[pos_])) {
          if (w.size() < static_cast<size_t>(kMaxPalabra)) w += b_[pos_];
          ++pos_;
        }
        bool tp = false, neg = false;
        long long p = 0;
        // A minus counts only when a digit follows; otherwise it is the next byte of text.
        if (pos_ < n && b_[pos_] == '-' && pos_ + 1 < n && b_[pos_ + 1] >= '0' &&
            b_[pos_ + 1] <= '9') {
          neg = true;
          ++pos_;
        }
        while (pos_ < n && b_[pos_] >= '0' && b_[pos_] <= '9') {
          tp = true;
          // Digits past 1e11 stop adding, so the value cannot overflow before it is capped at
          // 2147483647.
          if (p < 100000000000LL) p = p * 10 + (b_[pos_] - '0');
          ++pos_;
        }
        // One space after a control word is its delimiter and is not text.
        if (pos_ < n && b_[pos_] == ' ') ++pos_;
        p = std::min<long long>(p, 2147483647LL);
        Palabra(w, tp, static_cast<int>(neg ? -p : p));
      } else if (d == '\'') {
        ++pos_;
        auto hex = [](char h) {
          if (h >= '0' && h <= '9') return h - '0';
          if (h >= 'a' && h <= 'f') return h - 'a' + 10;
          if (h >= 'A' && h <= 'F') return h - 'A' + 10;
          return -1;
        };
        int v = 0, k = 0;
        while (k < 2 && pos_ < n && hex(b_[pos_]) >= 0) v = v * 16 + hex(b_[pos_++]), ++k;
        asterisco_ = false;
        if (k > 0) Byte(static_cast<unsigned char>(v));
      } else {
        ++pos_;
        Simbolo(d);
      }
    } else if (c == '\r' || c == '\n') {
      // Line ends in RTF only separate; they are not text.
    } else if (c == '\t') {
      if (saltar_ > 0) --saltar_;
      else Caracter(U'\t');
    } else if (static_cast<unsigned char>(c) < 0x20) {
      // Other control bytes are junk.
    } else {
      Byte(static_cast<unsigned char>(c));
    }
  }
}

// Open groups at the end mark the document incomplete; the paragraph still open is kept when it
// has runs or anchors.
DocumentoRtf Lector::Termina() {
  if (!pila_.empty() || exceso_ > 0) Omite("documento incompleto");
  if (!par_.tramos.empty() || !anclas_.empty()) FinParrafo();
  // doc_ is moved out, so the reader gives nothing more.
  return std::move(doc_);
}

}  // namespace lectura_rtf

using lectura_rtf::Lector;


namespace {

// Each line becomes a 10 pt paragraph with at most one run; an empty line gives an empty
// paragraph.
DocumentoRtf LeeTexto(std::string_view bytes) {
  DocumentoRtf d;
  for (const auto& l : DivideLineas(bytes)) {
    ParrafoRtf p;
    p.marca.puntos = 10;
    std::string t = Cp1252AUtf8(l);
    if (!t.empty()) p.tramos.push_back(TramoRtf{t, p.marca, {}});
    d.parrafos.push_back(std::move(p));
  }
  return d;
}

// Input shorter than five bytes is never RTF.
bool EmpiezaComoRtf(std::string_view bytes) { return bytes.substr(0, 5) == "{\\rtf"; }

}  // namespace

DocumentoRtf LeeRtf(std::string_view bytes) {
  if (!EmpiezaComoRtf(bytes)) return LeeTexto(bytes);
  DocumentoRtf d = Lector(bytes).Lee();
  d.es_rtf = true;
  return d;
}

struct LectorRtfPorPartes::Datos {
  // compartidos is constructed first, so lector's view points into the shared string.
  explicit Datos(std::shared_ptr<const std::string> b) : compartidos(std::move(b)), lector(*compartidos) {}
  std::shared_ptr<const std::string> compartidos;
  std::string_view bytes() const { return *compartidos; }
  Lector lector;  // reads `compartidos`, declared before it
  DocumentoRtf final;
  bool terminado = false;
};

LectorRtfPorPartes::LectorRtfPorPartes(std::string bytes)
    : LectorRtfPorPartes(std::make_shared<const std::string>(std::move(bytes))) {}

LectorRtfPorPartes::LectorRtfPorPartes(std::shared_ptr<const std::string> bytes)
    : d_(std::make_unique<Datos>(bytes ? std::move(bytes) : std::make_shared<const std::string>())) {
  if (EmpiezaComoRtf(d_->bytes())) return;
  // Text has no structure to read in parts; it comes whole in the first part.
  d_->final = LeeTexto(d_->bytes());
  d_->terminado = true;
}

LectorRtfPorPartes::~LectorRtfPorPartes() = default;

std::vector<ParrafoRtf> LectorRtfPorPartes::Lee(size_t bytes) {
  std::vector<ParrafoRtf> r;
  if (!d_->terminado) {
    Lector& l = d_->lector;
    const size_t total = d_->bytes().size();
    const size_t resto = total - l.Posicion();
    // When the slice reaches the end, it reads to the end without adding to the position: with
    // 1000 bytes, position 900 and a request of 500, resto is 100 and reading stops at 1000.
    l.Avanza(bytes >= resto ? total : l.Posicion() + bytes);
    r = l.TomaParrafos();
    if (l.AlFinal()) {
      d_->final = l.Termina();
      d_->final.es_rtf = true;
      d_->terminado = true;
    }
  }
  // The last paragraph comes only after the end, appended to the same slice; text input is
  // returned whole on the first call.
  if (d_->terminado) {
    for (auto& p : d_->final.parrafos) r.push_back(std::move(p));
    d_->final.parrafos.clear();
  }
  return r;
}

// True only once the final paragraphs have been handed over, not merely when reading ends.
bool LectorRtfPorPartes::Terminado() const { return d_->terminado && d_->final.parrafos.empty(); }

// Text input is finished at construction, so an unfinished reader is always reading RTF.
bool LectorRtfPorPartes::EsRtf() const { return d_->terminado ? d_->final.es_rtf : true; }

// Filled only when reading ends; before that, and for text input, it is empty.
const std::vector<std::string>& LectorRtfPorPartes::Omitido() const { return d_->final.omitido; }

}  // namespace zv
