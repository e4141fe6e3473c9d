#pragma once
// Our RTF reader: turns the RTF we write (listings, general listings, help
// books) and RTF edited elsewhere into plain paragraphs of formatted runs.
// Safe on any input: one pass, no recursion, a bounded group depth, bounded
// parameters and tables; nothing external is ever loaded or followed.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/simbolo.h"  // SimboloAUnicode, used with the reader

namespace zv {

enum class AlineacionRtf { Izquierda, Derecha, Centro, Justificada };

struct FormatoRtf {
  std::string fuente;                 // family name from the font table ("" default)
  double puntos = 12;                 // size in points (\fs is half-points)
  bool negrita = false, cursiva = false, subrayado = false;
  std::optional<uint32_t> color;      // 0xRRGGBB; none = automatic (black)
  double subida = 0;                  // baseline raise in points (\up +, \dn -)
  bool operator==(const FormatoRtf&) const = default;
};

struct TramoRtf {
  std::string texto;  // UTF-8; '\t' a tab, U+2028 a line break within the paragraph
  FormatoRtf formato;
  std::vector<std::string> anclas;  // bookmarks that start right before this text
};

struct TabuladorRtf {
  int twips = 0;
  enum class Tipo { Izquierda, Derecha, Centro, Decimal } tipo = Tipo::Izquierda;
  bool operator==(const TabuladorRtf&) const = default;
};

struct ParrafoRtf {
  std::vector<TramoRtf> tramos;
  FormatoRtf marca;  // format at the paragraph mark (sets an empty paragraph's height)
  int sangria_izq = 0, sangria_der = 0, sangria_primera = 0;  // twips
  std::vector<TabuladorRtf> tabuladores;
  AlineacionRtf alineacion = AlineacionRtf::Izquierda;
};

struct DocumentoRtf {
  std::vector<ParrafoRtf> parrafos;
  bool es_rtf = false;  // false: the file was shown as Windows-1252 text
  // What the reader skipped or flattened (pictures, objects, fields,
  // tables, other destinations, binary data, damaged structure); empty when
  // the document is shown completely. Saving such a document here would
  // lose that content.
  std::vector<std::string> omitido;
};

// Nesting deeper than this is read flat (and reported in `omitido`).
inline constexpr int kMaxProfundidadRtf = 200;

DocumentoRtf LeeRtf(std::string_view bytes);

// The same reading in parts, so that a large document can be shown from its
// first page while the rest is read: the paragraphs come in order, exactly
// those LeeRtf gives.
class LectorRtfPorPartes {
 public:
  explicit LectorRtfPorPartes(std::string bytes);
  // Reads bytes shared with others (a large general listing is not
  // copied to be shown).
  explicit LectorRtfPorPartes(std::shared_ptr<const std::string> bytes);
  ~LectorRtfPorPartes();
  LectorRtfPorPartes(const LectorRtfPorPartes&) = delete;
  LectorRtfPorPartes& operator=(const LectorRtfPorPartes&) = delete;

  // Reads about `bytes` more bytes; the paragraphs they completed (all
  // that remain once the end is read).
  std::vector<ParrafoRtf> Lee(size_t bytes);
  bool Terminado() const;
  bool EsRtf() const;
  // What LeeRtf reports as skipped; complete once Terminado.
  const std::vector<std::string>& Omitido() const;

 private:
  struct Datos;
  std::unique_ptr<Datos> d_;
};

}  // namespace zv
