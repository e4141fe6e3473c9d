#include "core/datos_generales.h"

#include "core/formulario.h"
#include "core/mensajes.h"

namespace zv {

DatosGenerales Datos;

std::int16_t& SistemaUnidades = Datos.SistemaUnidades;
std::int16_t& Nplan = Datos.Nplan;
std::int16_t& Nsot = Datos.Nsot;
std::array<float, MaxPlantas + 1>& PproP = Datos.PproP;
std::array<float, MaxPlantas + 1>& ConcP = Datos.ConcP;
std::array<float, MaxPlantas + 1>& SobrP = Datos.SobrP;
std::array<float, MaxPlantas + 1>& StabP = Datos.StabP;
std::array<std::string, MaxPlantas + 1>& CUsoP = Datos.CUsoP;
std::array<float, MaxSotanos + 1>& PproS = Datos.PproS;
std::array<float, MaxSotanos + 1>& ConcS = Datos.ConcS;
std::array<float, MaxSotanos + 1>& SobrS = Datos.SobrS;
std::array<float, MaxSotanos + 1>& StabS = Datos.StabS;
std::array<std::string, MaxSotanos + 1>& CUsoS = Datos.CUsoS;
std::array<std::string, 7>& CerramienTxt = Datos.CerramienTxt;
std::array<float, 8>& Cerramiento = Datos.Cerramiento;
std::array<float, 11>& EscalonesCarga = Datos.EscalonesCarga;
std::array<float, MaxAlturas + 1>& Alturas = Datos.Alturas;
std::int16_t& TiHorGral = Datos.TiHorGral;
std::int16_t& TiAceGral = Datos.TiAceGral;
std::int16_t& ControlGral = Datos.ControlGral;
std::int16_t& TiCemGral = Datos.TiCemGral;
bool& VerEstrHormigon = Datos.VerEstrHormigon;
std::int16_t& EHE = Datos.EHE;
std::int16_t& TiAcPGral = Datos.TiAcPGral;
std::int16_t& CoSobrGral = Datos.CoSobrGral;
bool& VerEstrAcero = Datos.VerEstrAcero;
std::int16_t& TiClResis = Datos.TiClResis;
std::int16_t& TiClServi = Datos.TiClServi;
bool& VerEstrMadera = Datos.VerEstrMadera;
float& TiResFabGral = Datos.TiResFabGral;
float& TiCoefMinF = Datos.TiCoefMinF;
float& TiDensFabr = Datos.TiDensFabr;
std::int16_t& TiCatFabr = Datos.TiCatFabr;
std::int16_t& TiCatEjec = Datos.TiCatEjec;
bool& VerEstrFabrica = Datos.VerEstrFabrica;
float& TensAdmTerr = Datos.TensAdmTerr;
bool& VerEstrTerreno = Datos.VerEstrTerreno;
float& AcSismo = Datos.AcSismo;
float& AbSismo = Datos.AbSismo;
std::array<float, MaxPlantas + 1>& PresVientoP = Datos.PresVientoP;
bool& VerEstrRehabHA = Datos.VerEstrRehabHA;

std::string CarpetaObra;
std::int16_t UnidadesDefecto = 0;
float VersionDatos = 0;
float TensAdmServ = 0;
std::string ResultadoArch;

void AlturasPorDefecto(DatosGenerales& d, int nplan) {
  for (int k = 0; k <= MaxAlturas; ++k) d.Alturas[k] = (k >= nplan && k <= nplan + 4) ? 2.6f : 2.9f;
}

DatosGenerales DatosPorDefecto(std::int16_t unidades) {
  DatosGenerales d;  // scalars take their defaults from the member initialisers
  d.SistemaUnidades = unidades;
  for (int i = 0; i <= MaxPlantas; ++i) {
    const bool cubierta = i == 0;
    d.PproP[i] = cubierta ? 0.25f : 0.3f;
    d.ConcP[i] = cubierta ? 0.2f : 0.14f;
    d.SobrP[i] = cubierta ? 0.1f : 0.2f;
    d.StabP[i] = cubierta ? 0.04f : 0.1f;
    d.CUsoP[i] = cubierta ? "G" : "A";
    d.PresVientoP[i] = 0;
  }
  for (int k = 1; k <= MaxSotanos; ++k) {
    d.PproS[k] = 0.3f;
    d.ConcS[k] = 0.1f;
    d.SobrS[k] = 0.4f;
    d.StabS[k] = 0;
    d.CUsoS[k] = "E";
  }
  d.CerramienTxt = {"", Msg(1259), Msg(1260), Msg(1261), Msg(1262), Msg(1263), Msg(1264)};
  // The total is a value of its own (0.285), not the 0.305 sum of the layers.
  d.Cerramiento = {0, 0.02f, 0.144f, 0.02f, 0.005f, 0.096f, 0.02f, 0.285f};
  // Stage ages 0, 60, 90, 180 days; creep factors of those ages 0, 0.87, 1, 1.2.
  d.EscalonesCarga = {0, 0, 60, 90, 180, 20, 10, 0, 0.87f, 1.0f, 1.2f};
  AlturasPorDefecto(d, d.Nplan);
  return d;
}

std::string NombrePlanta(int i, int nplan) {
  // The roof test comes first: level 0 is the roof even with no floors.
  if (i == 0) return Msg(17);
  if (i < nplan) return Msg(1) + " " + std::to_string(nplan - i);
  if (i == nplan) return Msg(2);
  return Msg(3) + std::to_string(nplan - i);
}

void RellenaPlantas(Formulario& f, int primero) {
  Control& combo = f["CmbPlanta"];
  for (int i = primero; i <= Nplan + Nsot; ++i) combo.AddItem(NombrePlanta(i, Nplan));
}

}  // namespace zv
