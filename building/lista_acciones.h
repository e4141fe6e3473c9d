#pragma once
// The listing of the actions window: floor counts, then the snow, wind and
// seismic blocks that are ticked, then the warnings. Values are the texts of
// the window's boxes and lists; numbers are read back and written with two
// decimals (or none), so the listing matches what the window shows.
#include <string>
#include <vector>

#include "listing/linea_rtf.h"

namespace zv {

struct BloqueListado {
  bool marcado = false;    // the block's check box
  bool calculado = false;  // false: its inputs were refused on this run
};

struct DatosListaAcciones {
  int nplan = 0, nsot = 0;

  BloqueListado nieve;
  std::string zonaNieve;  // text of the zone list
  std::string altitud;    // altitude box
  std::string sobrNieve;  // result box: a number, or the no-value text

  BloqueListado viento;
  std::string zonaEolica, entorno;  // list texts
  std::string altura, anchura;      // boxes
  std::string esb, pres, suc, esby, presy, sucy;
  std::string tablaViento;
  // Per storey j = 1..nplan from the ground up (entry 0 unused), kN/m2: the
  // global envelope (structure) and the local pressure of enclosures of 10
  // m2 or more and of 1 m2 or less (DB SE-AE annex D).
  struct PresionPlanta {
    double global = 0, local10 = 0, local1 = 0;
  };
  std::vector<PresionPlanta> presiones;

  BloqueListado sismo;
  std::string ab, k, importancia, estructura, suelo, c, compartimentacion, ductilidad, beta;
  std::string ro, s, tf, modo, ac;
  std::string tablaSismo;

  std::vector<std::string> avisos;
};

// The listing's lines, from the header to the end of the document.
ListadoRtf ListaAcciones(const DatosListaAcciones& d);

// "Acciones.lCK" of the work: the title is a constant, so no text of a
// stored file can lead the listing elsewhere.
std::string RutaListadoAcciones(const std::string& carpeta_obra);

}  // namespace zv
