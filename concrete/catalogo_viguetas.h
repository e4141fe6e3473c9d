#pragma once
// The joist catalogue "Viguetas": one joist's data sheet a line, thirteen
// blank-separated fields (name, section modulus, beta, ultimate moment,
// gross and cracked stiffness, three service moments, three shears and the
// interface shear, per metre of floor width). The file shipped in the
// program folder is read-only; the precast-joist window writes its edits to
// a per-user copy, made from the shipped file on the first write and read
// from then on.
//
//   if (auto campos = LeeVigueta(1)) ...;             // entry 1, 13 texts
//   std::string linea = LineaVigueta("V1", valores);  // the writer's line
//   GuardaVigueta("V1", linea);                       // every "V1" line
#include <array>
#include <optional>
#include <string>

namespace zv::forjado {

inline constexpr int kCamposVigueta = 13;
using CamposVigueta = std::array<std::string, kCamposVigueta>;

std::string RutaViguetasPrograma();  // <program folder>/Viguetas
std::string RutaViguetasUsuario();   // <per-user data folder>/Viguetas
// The per-user copy when it exists, the shipped file otherwise.
std::string RutaLecturaViguetas();

// The fields of line n (from 1) of the catalogue's text; an entry beyond
// the end yields the last line; a missing field is empty. Nothing when the
// text has no line.
std::optional<CamposVigueta> CamposDeLinea(const std::string& texto, int n);
// Entry n of the catalogue in use; nothing when it is missing, unreadable
// or empty.
std::optional<CamposVigueta> LeeVigueta(int n);

// The line the window writes for one joist: four blanks, the name cut or
// padded to 7 characters, and fields 2 to 13 in absolute value, right-
// justified in 9, 6, 7, 6, 6, 7 x 6 and 8 columns after a blank each, the
// whole numbers of fields 2, 5 and 6 written "0" when they round to 0.
std::string LineaVigueta(const std::string& nombre, const std::array<double, 12>& valores);

// Replaces every line whose first field is `nombre` (exactly) by `linea`
// in the per-user copy. No line of that name: nothing is written. The
// write is atomic; the shipped file is never written.
enum class GuardadoVigueta { SinCoincidencia, Guardado, Fallo };
GuardadoVigueta GuardaVigueta(const std::string& nombre, const std::string& linea,
                              std::string* motivo = nullptr);

}  // namespace zv::forjado
