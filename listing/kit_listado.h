#pragma once
// What every element's listing shares: the line collector, the number and
// unit formatters, the unit texts of a unit system as values, the materials
// heading of a concrete element and the atomic write of the lines. An
// element's listing is then only its own lines:
//
//   listado::Lineas L;
//   const listado::Unidades u = listado::UnidadesDeSistema(unidades);
//   L("Tex1", Msg(88), listado::Metros(luz));
//   L("Tex1", Msg(342), u.Momento(M));
//   listado::GrabaLineas(ruta, L.v);
#include <ostream>
#include <string>
#include <vector>

namespace zv::listado {

// One line for the RTF builder: its kind and its two texts.
struct Linea {
  std::string tipo, texto, texto2;
  bool operator==(const Linea&) const = default;
};
// A failed comparison of listings prints the lines, not their bytes.
inline void PrintTo(const Linea& l, std::ostream* os) {
  *os << "{" << l.tipo << " | " << l.texto << " | " << l.texto2 << "}";
}

// Collects the lines in order: L("Tex1", "Luz:", "5,00 m").
struct Lineas {
  std::vector<Linea> v;
  void operator()(const std::string& tipo, const std::string& texto = {},
                  const std::string& texto2 = {}) {
    v.push_back({tipo, texto, texto2});
  }
};

// Numbers with the user's separator: two decimals; whole; coefficients
// rounded half up to hundredths in their shortest form; cut (not rounded) to
// hundredths with two decimals, so that a ratio just over a limit never
// prints as the limit; metres with two decimals and Msg(57).
std::string D2(double v);
std::string E0(double v);
std::string R2(double v);
std::string T2(double v);
std::string Metros(double v);
// The short text of a number: '.' in every locale, a leading blank for zero
// and positive values, no zero before the point (0.85 gives " .85", 1998
// gives " 1998"). The locale text: the user's separator, the zero kept
// ("0,85").
std::string Corto(double v);
std::string Local(double v);
// A deflection in cm, cut to thousandths, and its ratio to the span as
// "(1/ n)"; no deflection, or a ratio of ten million or more, prints
// Msg(81) in place of the ratio. An upward one (a tip lifted by its
// span) prints its size and says so: "0,43 cm hacia arriba (1/ 510)".
std::string Flecha(double f, double luz);

// A second moment of area (held in m4) in cm4, whole (two decimals below
// 100 cm4): every listing gives inertias in the one unit the section boxes
// take.
std::string Inercia(double m4);
// The inertias of a deflection block: gross, cracked and equivalent (m4),
// under Msg(489).
void Inercias(Lineas& L, double bruta, double fisurada, double equivalente);

// Unit texts and factors (from t, m) of a unit system: 1 technical, anything
// else SI. A value, so that writing a listing never changes the builder's
// global unit texts.
struct Unidades {
  std::string CargaSup, CargaLin, Fuerza, Tension, Momento, M2, M3, M4;
  float FactCargaSup = 0, FactCargaLin = 0, FactFuerza = 0, FactTension = 0, FactMomento = 0;
  // A load, force, moment or stress in its unit: "12,50 kN/m".
  std::string Lineal(double v) const;
  std::string Fuerzas(double v) const;
  std::string Momentos(double v) const;
  std::string Tensiones(double v) const;
};
Unidades UnidadesDeSistema(int sistema_unidades);

// The materials lines of a concrete element: fck (always with '.', one
// decimal, or a whole number where the element's listing prints it so), the
// steel's fyk as held (B 500 S: 500 N/mm2, 5000 kg/cm2),
// then the cement under EHE-08 or the control level otherwise. fck and fyk
// in t/m2; `cemento` is user text, escaped here.
enum class FckListado { UnDecimal, Entero };
void Materiales(Lineas& L, const Unidades& u, double Fck, double Fyk, int ehe, int control,
                const std::string& cemento, FckListado fck = FckListado::UnDecimal);

// The yield strength of a steel section typed by its properties, which its
// thickest plate decides (CTE DB SE-A table 4.1): that plate as typed with
// its band of the table (none typed: the thin band taken, Msg 3163), then
// the band's fy (t/m2) in the work's units. Every listing of a steel
// profile typed so writes them.
void ChapaTecleada(Lineas& L, const Unidades& u, double chapa_mm, double Fyk);

// The exposure line of a concrete element: the general class, then " + "
// and the specific class when one is chosen. Both are user or pack texts,
// escaped here.
void Exposicion(Lineas& L, const std::string& general, const std::string& especifica,
                bool con_especifica);
std::string TextoExposicion(const std::string& general, const std::string& especifica,
                            bool con_especifica);

// The general data of an existing element checked with measured strengths:
// the heading Msg(48), the floor under the element's label, the element's
// own rows as given, then the measured fck (one decimal, or whole, with the
// user's separator) and fyk (whole), as typed: printed in SI they read as
// typed. No grade, cement or control level follows. fck and fyk in t/m2.
void DatosGeneralesMedidos(Lineas& L, const Unidades& u, const std::string& etiqueta_planta,
                           const std::string& planta, const std::vector<Linea>& filas, double Fck,
                           double Fyk, FckListado fck = FckListado::UnDecimal);

// Writes the lines (the "Cabe" line is the builder's own) to ruta at once
// (atomic replace); a failure asks Retry/Cancel. True when written.
bool GrabaLineas(const std::string& ruta, const std::vector<Linea>& lineas);

}  // namespace zv::listado
