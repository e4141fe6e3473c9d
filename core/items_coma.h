#pragma once
// The comma-separated item form of the building-data file and of the older
// window files: items separated by commas, texts between double quotes,
// booleans as #TRUE#/#FALSE#, numbers with '.' and no leading blank. Files
// written on Windows by earlier versions read unchanged.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace zv {

// The number forms these files hold: optional sign, digits with an optional
// point (".5", "2.", "-.5"), optional exponent (E, e, D, d).
bool EsNumeroFichero(std::string_view s);

// Builds the lines of a file. Texts are UTF-8 here; Bytes() gives the
// Windows-1252 file with CR LF line ends.
class EscritorItems {
 public:
  // A double quote inside a text would end the item early on reading, so it
  // is written as two apostrophes; a line break would split the line, so it
  // becomes a blank.
  void Texto(std::string_view t);
  void Numero(double v);  // 15 significant digits
  void Simple(float v);   // 7 significant digits
  void Entero(long v);
  void Booleano(bool v);
  void FinLinea();
  // The file so far (a line not ended by FinLinea is ended here).
  std::string Bytes() const;
  int Lineas() const { return lineas_; }

 private:
  void Separa();
  std::string texto_;  // UTF-8
  bool linea_vacia_ = true;
  int lineas_ = 0;
};

// Reads items in order, without regard to where the lines break. A failure
// raises AppError: 62 past the end, 13 an item of the wrong form, 6 a number
// out of range.
class LectorItems {
 public:
  explicit LectorItems(std::string utf8) : t_(std::move(utf8)) {}
  // A quoted item runs to the next double quote, commas and blanks included;
  // an unquoted one to the next comma or line end, trailing blanks dropped.
  std::string Texto();
  double Numero();
  float Simple();
  std::int16_t Entero();
  bool Booleano();
  // True when only blanks and line ends are left.
  bool AlFinal();

 private:
  // The raw item and whether it was quoted.
  std::string Item(bool& entrecomillado);
  void SaltaBlancos(bool saltos_tambien);
  std::string t_;
  std::size_t p_ = 0;
};

}  // namespace zv
