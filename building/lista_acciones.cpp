#include "building/lista_acciones.h"

#include "building/acciones_comun.h"
#include "core/mensajes.h"
#include "core/numeros.h"

namespace zv {

namespace {

const std::string kTitulo = "Acciones";

// A box's number as the listing writes it.
std::string D2(const std::string& caja) { return FormatoDec2(LeeNumero(std::string_view(caja))); }
std::string E0(const std::string& caja) { return FormatoEntero(LeeNumero(std::string_view(caja))); }
// Texts of lists and boxes are shown as typed, never as RTF.
std::string T(const std::string& texto) { return TextoRtf(texto); }
}  // namespace

ListadoRtf ListaAcciones(const DatosListaAcciones& d) {
  ListadoRtf l;
  l.Linea("Tit2", Msg(48) + ": " + kTitulo);
  l.Linea("Tit3", Msg(48));
  l.Linea("Tex1", Msg(256), FormatoEntero(d.nplan));
  l.Linea("Tex1", Msg(257), FormatoEntero(d.nsot));

  if (d.nieve.marcado) {
    l.Linea("Tit3", Msg(1046));
    l.Linea("Tex1", Msg(1047), T(d.zonaNieve));
    l.Linea("Tex1", Msg(1048), E0(d.altitud) + Msg(57));
    if (!d.nieve.calculado)
      l.Linea("Tex1", Msg(1723));
    else if (EsNumeroTexto(d.sobrNieve))
      l.Linea("Tex1", Msg(1049), D2(d.sobrNieve) + " kN/m2");
    else  // a gap of the code's table is listed as such, never as 0
      l.Linea("Tex1", Msg(1049), T(d.sobrNieve));
  }

  if (d.viento.marcado) {
    l.Linea("Tit3", Msg(1050));
    l.Linea("Tex1", Msg(1051), T(d.zonaEolica));
    l.Linea("Tex1", Msg(1052), T(d.entorno));
    l.Linea("Tex1", Msg(1053), D2(d.altura) + Msg(57));
    l.Linea("Tex1", Msg(1054), D2(d.anchura) + Msg(57));
    if (!d.viento.calculado) {
      l.Linea("Tex1", Msg(1723));
    } else {
      l.Linea("Tex1", "X-X:", " ");
      l.Linea("Tex1", Msg(1055), D2(d.esb));
      l.Linea("Tex1", Msg(1056), D2(d.pres));
      l.Linea("Tex1", Msg(1057), D2(d.suc));
      l.Linea("Tex1", "Y-Y:", " ");
      l.Linea("Tex1", Msg(1055), D2(d.esby));
      l.Linea("Tex1", Msg(1056), D2(d.presy));
      l.Linea("Tex1", Msg(1057), D2(d.sucy));
      l.Linea("Tit3", Msg(1058));
      l.Texto(TablaRtf(d.tablaViento));
      // The structure takes the envelope; enclosures the local pressure.
      for (std::size_t j = d.presiones.size(); j-- > 1;) {
        const DatosListaAcciones::PresionPlanta& p = d.presiones[j];
        l.Linea("Tex1", Msg(1767) + " " + FormatoEntero(static_cast<double>(j)) + ":",
                FormatoDec2(p.global) + " / " + FormatoDec2(p.local10) + "; " +
                    FormatoDec2(p.local1));
      }
    }
  }

  if (d.sismo.marcado) {
    l.Linea("Tit3", Msg(1115));
    l.Linea("Tex1", Msg(1116), D2(d.ab));
    l.Linea("Tex1", Msg(1117), D2(d.k));
    l.Linea("Tex1", Msg(1118), T(d.importancia));
    l.Linea("Tex1", Msg(1119), T(d.estructura));
    l.Linea("Tex1", Msg(1120), T(d.suelo) + "             C= " + D2(d.c));
    l.Linea("Tex1", Msg(1121), T(d.compartimentacion));
    l.Linea("Tex1", Msg(1122), T(d.ductilidad) + "        Beta= " + D2(d.beta));
    l.Linea("Tex1", Msg(1123), D2(d.ro));
    if (!d.sismo.calculado) {
      l.Linea("Tex1", Msg(1723));
    } else {
      l.Linea("Tex1", Msg(1124), D2(d.s));
      l.Linea("Tex1", Msg(1125), D2(d.tf));
      l.Linea("Tex1", Msg(1126), T(d.modo));
      l.Linea("Tex1", Msg(1127), D2(d.ac));
      l.Linea("Tit3", Msg(1128));
      l.Texto(TablaRtf(d.tablaSismo));
    }
  }

  l.CierraConAvisos(d.avisos);
  return l;
}

std::string RutaListadoAcciones(const std::string& carpeta_obra) {
  return RutaListado(carpeta_obra, kTitulo, "CK");
}

}  // namespace zv
