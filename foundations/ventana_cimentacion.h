#pragma once
// What the footing and pile windows share (the isolated footing today; the
// strip, combined and pile-cap windows next), written once: the soil-stress
// box at opening, the material, control and cover combos, the building
// loads that weight the load factors, the design strengths and the cover.
// The "Idem general" tick and the allowable stress a check takes are in
// foundations/tension_admisible.h; the control row's code-edition
// visibility is the framework's (VisibilidadEHE).
//
//   DeclaraDatosCimentacion(f, "UCframe1", 300, TipoVentanaCimentacion::Zapata);  // controls
//   FijaTensionInicial(f, 12, false);                          // FijaDefectos
//   auto m = LeeMaterialesCimentacion(f, TipoVentanaCimentacion::Zapata);         // Calculate
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/datos_planta.h"
#include "core/formulario.h"
#include "foundations/zapata_entrada.h"

namespace zv::zapata {

// The pile window lists only HA-25 and up; the footing windows every grade.
enum class TipoVentanaCimentacion { Zapata, Pilotes };

// The combos' items: concrete ("Idem gral." then HA-10..HA-50, or HA-25..
// HA-50 for piles), steel, execution control and the nominal cover in mm.
std::vector<std::string> ItemsHormigonCimentacion(TipoVentanaCimentacion t);
const std::vector<std::string>& ItemsAceroCimentacion();
const std::vector<std::string>& ItemsControlCimentacion();
const std::vector<std::string>& ItemsRecubrimientoCimentacion();
// The cover item a window opens on: "50".
inline constexpr int kRecubrimientoInicial = 7;

// The grade index (0 HA-10 .. 8 HA-50) of a concrete combo item: the
// work's at item 0, else the item's grade.
int IndiceHormigonCimentacion(int item, int general, TipoVentanaCimentacion t);

// LblHorm/CmbHorm, LblAcero/CmbAcero, lblControl/cmbControl and
// lblDat2/CmbRecub inside `marco`, one row of 450 twips each from `top`;
// the control row's label lblControl(indice_control) where the window's
// lblControl is an array.
void DeclaraDatosCimentacion(Formulario& f, const std::string& marco, int top,
                             TipoVentanaCimentacion t, int indice_control = -1);

// The stress box TxtQ(caja) at opening: the work's TensAdmTerr in kg/cm2
// with two decimals (the locale's separator, or a point with `punto`),
// in SI works one tenth of it (N/mm2) through the box's factor label. The
// units have been applied already when a window's defaults are set, so the
// value is written in the work's units here.
void FijaTensionInicial(Formulario& f, std::int16_t caja, bool punto);

// The unfactored loads of the whole building (t/m2): roof, floors and
// basements, the roof's snow variable.
PermanenteVariable CargasEdificio();

// The load factor weighted with the building's loads,
// (gammaQ var + gammaG perm) / (var + perm); none when they sum to zero
// (the windows refuse that with Msg 1855).
std::optional<double> CoefMayPonderado(double gammaG, double gammaQ,
                                       const PermanenteVariable& cargas);

// The materials, factors and cover of a Calculate, from the window's combos
// and the work's general choices, in technical units (t/m2, m).
struct MaterialesCimentacion {
  int hormigon = 0, acero = 0, control = 0;
  double Fck = 0, Fyk = 0, gammaG = 0, gammaQ = 0, Fcd = 0, Fyd = 0;
  double recub = 0;  // Recub = RecubNominal
  // Footing windows: the weighted factor and the building's loads.
  double coef_may = 0;
  PermanenteVariable cargas;
};
// What Calculate refuses before reading the materials: a building whose
// floor loads sum to zero (footing windows only), Msg 1855.
struct RechazoCimentacion {
  int msg = 0;
};
std::variant<MaterialesCimentacion, RechazoCimentacion> LeeMaterialesCimentacion(
    Formulario& f, TipoVentanaCimentacion t);

// The work data the footing and pile checks take, the same fields in each
// check's input: edition, unit system, control level, strengths and cover.
template <class Entrada>
void FijaDatosObra(Entrada& e, const MaterialesCimentacion& m, std::int16_t ehe,
                   std::int16_t unidades) {
  e.ehe = ehe;
  e.unidades = unidades;
  e.control = m.control;
  e.Fck = m.Fck;
  e.Fyk = m.Fyk;
  e.Fcd = m.Fcd;
  e.Fyd = m.Fyd;
  e.recub = m.recub;
}

// The bars of a footing's bar picker (UCZapatas, UCNumDiam): its count and
// diameter (mm).
Barras LeeBarrasPicker(const Control& p);

// The cover of the chosen CmbRecub item (mm) in m.
double RecubrimientoCimentacion(const Formulario& f);

// The lower limit of a box the check reads only in some layouts: the
// smallest value the check takes where it is read, 0 where it is not (a
// hidden box is never refused); the upper limit and caption stay.
void MinimoSiLeida(Formulario& f, std::string_view nombre, int i, bool leida, double minimo);

}  // namespace zv::zapata
