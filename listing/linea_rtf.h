#pragma once
// The RTF line builder. Every listing of the suite is written one line at a
// time through LineaRtf, so all listings share one header, one set of
// heading styles and one two-column layout, and a reader that knows this
// shape shows them all. Also the unit texts and factors with which listings
// print values in the unit system of the open work.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/graba_con_aviso.h"

namespace zv {

// Builds the tables for a unit system (1 technical, any other value SI).
// Start-up calls it once, and the main window again for every work it
// opens, after the work's building data has been read. Idempotent.
void IniciaRtf(int sistema_unidades);

// One complete, escaped line of RTF of the given kind: "Cabe" (document
// header), "Tit1", "Tit2", "Tit3" (headings), "Tex1" (two columns: text at
// the first tab stop, text2 at the second), "Blan" (an empty paragraph),
// "FinD" (end of document). Texts are RTF fragments: control words in them
// pass unchanged; user text goes through TextoRtf first. Any other kind is a
// programming error: Msg(171) is shown and the program ends.
std::string LineaRtf(const std::string& tipo, const std::string& texto = {},
                     const std::string& texto2 = {});

// The escape table: "©", the lower-case accented vowels, "ñ" and "·" become
// \'hh; a carriage return becomes "\par" (followed by a blank unless a line
// feed or the end of the text follows, so it never runs into a following
// letter); a character without a Windows-1252 byte becomes \uN? so that no
// character is lost to the code page.
std::string EscapaRtf(std::string_view texto);

// A text typed by a user (title, description, floor name), made safe as an
// RTF fragment: "\", "{" and "}" are escaped, every line break (CR LF, LF or
// CR) becomes one CR, which LineaRtf turns into a paragraph end, and
// characters outside Windows-1252 become \uN? (N signed 16-bit, a surrogate
// pair above U+FFFF).
std::string TextoRtf(std::string_view texto_usuario);

// A character as RTF's \uN? (a surrogate pair above U+FFFF).
std::string UnicodeRtf(char32_t cp);

// s raised as a superscript ("m" + Superindice("2") is square metres).
std::string Superindice(std::string_view s);

// The text width the listings are laid out for, in twips: the page every
// reader assumes for a file that names none (Letter less 1800-twip margins),
// which the printed A4 page also holds; and the listing's left indent.
inline constexpr int kAnchoTextoListado = 8640;
inline constexpr int kSangriaListado = 400;

// A result table (cells split by TAB, rows by CR LF) as listing paragraphs
// in the "Tex1" style: one centred tab stop per column, spread evenly over
// the text width, so each heading stands over its values in any face and
// no row wraps; the listing's own tab stops come back after it. Cells are
// trimmed and escaped; a row without a TAB (a rule) stays as it is.
std::string TablaRtf(std::string_view tabla);

// Unit texts (RTF fragments) and the factors that turn an internal
// (technical: tonne-force, metre) value into the unit of the text.
extern std::string UnidCargaSup, UnidCargaLin, UnidFuerza, UnidTension, UnidMomento;
extern std::string UnidM2, UnidM3, UnidM4;
extern float FactCargaSup, FactCargaLin, FactFuerza, FactTension, FactMomento;

// The listing file of an element: <carpeta>/<titulo>.l<sufijo>, plus ".rtf"
// for the section checker. Raises AppError 52 when the title could not be a
// file name of that folder (empty, ".", "..", a separator or a control
// character).
std::string RutaListado(const std::string& carpeta_obra, const std::string& titulo,
                        const std::string& sufijo, bool con_rtf = false);

// A listing being written: lines are collected and the whole file is
// written at once (Windows-1252, CR LF, atomic replace), so a failed write
// leaves any older listing as it was and never a half file.
// GrabaArchivoConAviso (core/graba_con_aviso.h) writes the finished bytes.

class ListadoRtf {
 public:
  ListadoRtf();  // starts with the "Cabe" line

  ListadoRtf& Linea(const std::string& tipo, const std::string& texto = {},
                    const std::string& texto2 = {});
  // A line of raw RTF (the general listing's "\par\par\par" lines).
  ListadoRtf& Texto(const std::string& rtf);
  // The closing block of a calculation's listing: the heading Msg(29), one
  // "Tex1" line per warning (or Msg(84) when there is none), then "FinD".
  ListadoRtf& CierraConAvisos(const std::vector<std::string>& avisos);
  // Adds "FinD" unless the last line already is one.
  ListadoRtf& Cierra();

  const std::vector<std::string>& lineas() const { return lineas_; }
  // The file's bytes: Windows-1252, each line ended by CR LF.
  std::string Bytes() const;

  // Writes the file (closing it first). Raises AppError on failure, with the
  // old file untouched.
  void Graba(const std::string& ruta);
  // Writes the file; on failure asks Retry/Cancel with Msg(1650). True only
  // when the file was written.
  bool GrabaConAviso(const std::string& ruta);

 private:
  std::vector<std::string> lineas_;
};

}  // namespace zv
