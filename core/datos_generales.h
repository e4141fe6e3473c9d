#pragma once
// The building data of the open work, shared by every element window and
// calculation. Values are in the internal technical units (t, m, t/m2);
// windows convert on display. The record is one struct so that a file is
// read into a copy and committed whole; the classic global names are
// references into it, so windows and calculations write `Nplan`,
// `PproP[i]`, `Alturas[k]` as the element descriptions do.
//
// Levels are numbered from the top down: 0 the roof, 1..Nplan-1 the floors,
// Nplan the ground floor; basement k (1..Nsot) lies k levels below it.
// Storey k (0..Nplan-1) lies under level k; storey Nplan+k-1 is basement k's.
#include <array>
#include <cstdint>
#include <string>

namespace zv {

inline constexpr int MaxPlantas = 19;  // storeys above ground
inline constexpr int MaxSotanos = 5;
inline constexpr int MaxAlturas = 24;  // storey heights 0..24

struct DatosGenerales {
  std::int16_t SistemaUnidades = 0;  // 0 SI, 1 technical
  std::int16_t Nplan = 5;
  std::int16_t Nsot = 2;
  // Per level 0..19 (t/m2); CUsoP is the use category letter.
  std::array<float, MaxPlantas + 1> PproP{}, ConcP{}, SobrP{}, StabP{};
  std::array<std::string, MaxPlantas + 1> CUsoP{};
  // Per basement, entries 1..5 (0 unused).
  std::array<float, MaxSotanos + 1> PproS{}, ConcS{}, SobrS{}, StabS{};
  std::array<std::string, MaxSotanos + 1> CUsoS{};
  // Facade enclosure: layers 1..6; Cerramiento[7] is the total weight, a
  // value of its own.
  std::array<std::string, 7> CerramienTxt{};
  std::array<float, 8> Cerramiento{};
  // 1..4 ages (days) of the load stages, 5..6 live-load percentages,
  // 7..10 creep factors of stages 1..4.
  std::array<float, 11> EscalonesCarga{};
  std::array<float, MaxAlturas + 1> Alturas{};  // metres, per storey
  std::int16_t TiHorGral = 3, TiAceGral = 0, ControlGral = 1, TiCemGral = 0;
  bool VerEstrHormigon = true;
  std::int16_t EHE = 2008;
  std::int16_t TiAcPGral = 4, CoSobrGral = 0;
  bool VerEstrAcero = true;
  std::int16_t TiClResis = 1, TiClServi = 1;
  bool VerEstrMadera = true;
  float TiResFabGral = 686, TiCoefMinF = 1.7f, TiDensFabr = 1500;
  std::int16_t TiCatFabr = 0, TiCatEjec = 0;
  bool VerEstrFabrica = true;
  float TensAdmTerr = 25;
  bool VerEstrTerreno = true;
  float AcSismo = -1, AbSismo = -1;  // -1: not yet computed
  // Wind pressure in kN/m2 (as the wind calculation leaves it), entry j =
  // j storeys above the ground, j = 1..Nplan: counted from the ground up,
  // unlike the per-level arrays.
  std::array<float, MaxPlantas + 1> PresVientoP{};
  bool VerEstrRehabHA = true;
  // The wind zone (0..2) and roughness class (0..4) of the last wind
  // calculation, from which enclosures take their local pressure; -1 in a
  // work calculated before they were kept.
  std::int16_t ZonaVientoObra = -1, EntornoVientoObra = -1;
};

// The defaults of a work without a building-data file. Every field is
// defined: the enclosure texts come from the message table (Msg 1259..1264);
// storey heights 2.9 m, 2.6 m for the storeys Nplan..Nplan+4.
DatosGenerales DatosPorDefecto(std::int16_t unidades);
// Storey heights by that rule for the given number of floors.
void AlturasPorDefecto(DatosGenerales& d, int nplan);

// The record of the open work.
extern DatosGenerales Datos;

// The classic global names, bound to Datos.
extern std::int16_t& SistemaUnidades;
extern std::int16_t& Nplan;
extern std::int16_t& Nsot;
extern std::array<float, MaxPlantas + 1>&PproP, &ConcP, &SobrP, &StabP;
extern std::array<std::string, MaxPlantas + 1>& CUsoP;
extern std::array<float, MaxSotanos + 1>&PproS, &ConcS, &SobrS, &StabS;
extern std::array<std::string, MaxSotanos + 1>& CUsoS;
extern std::array<std::string, 7>& CerramienTxt;
extern std::array<float, 8>& Cerramiento;
extern std::array<float, 11>& EscalonesCarga;
extern std::array<float, MaxAlturas + 1>& Alturas;
extern std::int16_t &TiHorGral, &TiAceGral, &ControlGral, &TiCemGral;
extern bool& VerEstrHormigon;
extern std::int16_t& EHE;
extern std::int16_t &TiAcPGral, &CoSobrGral;
extern bool& VerEstrAcero;
extern std::int16_t &TiClResis, &TiClServi;
extern bool& VerEstrMadera;
extern float &TiResFabGral, &TiCoefMinF, &TiDensFabr;
extern std::int16_t &TiCatFabr, &TiCatEjec;
extern bool& VerEstrFabrica;
extern float& TensAdmTerr;
extern bool& VerEstrTerreno;
extern float &AcSismo, &AbSismo;
extern std::array<float, MaxPlantas + 1>& PresVientoP;
extern bool& VerEstrRehabHA;

class Formulario;
// The name of level i (0 the roof) of a work of nplan floors, as the floor
// lists show it: the roof Msg(17), floors Msg(1) " 3", " 2" ..., the ground
// floor Msg(2), basements Msg(3) "-1", "-2" ...
std::string NombrePlanta(int i, int nplan);

// Appends the floor names of levels primero..Nplan+Nsot to the window's
// combo box CmbPlanta (not cleared first): the roof Msg(17), floors
// Msg(1) " 3", " 2" ..., the ground floor Msg(2), basements Msg(3) "-1",
// "-2" ... An entry's position is its level minus primero.
void RellenaPlantas(Formulario& f, int primero);

// Beside the record.
extern std::string CarpetaObra;       // full path of the open work
extern std::int16_t UnidadesDefecto;  // unit system of a work without building data
extern float VersionDatos;            // version read from the last building-data file
extern float TensAdmServ;             // soil window value that belongs to no file
extern std::string ResultadoArch;     // scratch text of the building-data windows' saves

}  // namespace zv
