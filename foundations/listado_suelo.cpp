/*
 * Writes the two bearing-capacity listings, soil and rock, from the window's box texts, which are
 * looked up by box name. Cabecera writes the opening shared by both. For soil, Grupo adds each
 * factor group's three c, q and gamma lines. Values are read as numbers and printed with two
 * decimals, while typed text is escaped for RTF. CajasDelListado names every box that either
 * listing reads.
 */
#include "foundations/listado_suelo.h"

#include <string_view>

#include "core/mensajes.h"
#include "core/numeros.h"
#include "listing/linea_rtf.h"

namespace zv::suelo {

namespace {

// A box missing from the map reads as empty text.
std::string Caja(const CajasSuelo& c, const std::string& nombre) {
  const auto it = c.find(nombre);
  return it == c.end() ? std::string() : it->second;
}
double Numero(const CajasSuelo& c, const std::string& nombre) {
  return LeeNumero(std::string_view(Caja(c, nombre)));
}
std::string Dos(const CajasSuelo& c, const std::string& nombre) {
  return listado::D2(Numero(c, nombre));
}
std::string Tecleado(const CajasSuelo& c, const std::string& nombre) {
  return TextoRtf(Caja(c, nombre));
}

// Heading, title line and the soil data both listings open with.
void Cabecera(listado::Lineas& L, const CajasSuelo& c, const std::string& rotulo, bool roca) {
  L("Cabe");
  L("Tit1", Msg(1000));
  L("Tit2", rotulo + TextoRtf(Caja(c, "txtTitulo")));
  L("Tit3", Msg(48));
  L("Tex1", Msg(1002), Tecleado(c, "Text3"));
  // Sound rock hides the soil's cohesion and angle, and its method takes
  // neither.
  if (!roca) {
    L("Tex1", Msg(1003), Tecleado(c, "Text4"));
    L("Tex1", Msg(1004), Tecleado(c, "Text2"));
  }
  L("Tit3", Msg(1005));
  L("Tex1", Msg(1006), Dos(c, "Text6") + Msg(57));
}

// The c, q and gamma line of a factor group.
void Grupo(listado::Lineas& L, const CajasSuelo& c, int titulo, const char* letra,
           const char* cajas[3]) {
  // A title of 0 adds no heading, for a group whose heading the caller has already written.
  if (titulo != 0) L("Tit3", Msg(titulo));
  const char* sufijo[3] = {"c", "q", "g"};
  // Line k is labelled Msg(1010+k) followed by the letter and suffix in brackets, e.g. "(Nc):" for
  // the N group's first line.
  for (int k = 0; k < 3; ++k)
    L("Tex1", Msg(1010 + k) + "(" + letra + sufijo[k] + "):", Dos(c, cajas[k]));
}

}  // namespace

const std::vector<std::string>& CajasDelListado() {
  // All 33 names are listed, built once and kept for later calls.
  static const std::vector<std::string> v{
      "txtTitulo", "Text3", "Text4", "Text2", "Text6", "txtD",  "Text1",    "txtNc",
      "txtNq",     "txtNg", "txtDc", "txtDq", "txtDg", "txtSc", "txtSq",    "txtSg",
      "txtIc",     "txtIq", "txtIg", "txtTc", "txtTq", "txtTg", "txtAnchoEfect",
      "txtAsiento", "txtSPT", "txtTa", "txtTadm", "txtServ", "txtQu", "txtS", "txtAp",
      "txtKsp",    "txtQd"};
  return v;
}

std::vector<listado::Linea> ListadoSuelo(const CajasSuelo& c, bool servicio,
                                         const std::vector<std::string>& avisos) {
  listado::Lineas L;
  // Passing false keeps the cohesion and angle lines, which only rock hides.
  Cabecera(L, c, Msg(1001), false);
  L("Tex1", Msg(1007), Dos(c, "txtD") + Msg(57));
  L("Tex1", Msg(1008), Dos(c, "Text1"));
  L("Tit3", Msg(1009));
  const char* n[3] = {"txtNc", "txtNq", "txtNg"};
  Grupo(L, c, 0, "N", n);
  L("Tit3", Msg(1013));
  const char* d[3] = {"txtDc", "txtDq", "txtDg"};
  Grupo(L, c, 1014, "d", d);
  const char* s[3] = {"txtSc", "txtSq", "txtSg"};
  Grupo(L, c, 1015, "s", s);
  const char* i[3] = {"txtIc", "txtIq", "txtIg"};
  Grupo(L, c, 1016, "i", i);
  const char* t[3] = {"txtTc", "txtTq", "txtTg"};
  Grupo(L, c, 1017, "t", t);
  // The effective width, settlement and SPT lines appear only for a soil with service pressure.
  if (servicio) {
    L("Tit3", Msg(1022));
    L("Tex1", Msg(1023));
    for (int m : {1024, 1025, 1026}) L("Tex1", "        - " + Msg(m));
    L("Tex1", Msg(1027), Dos(c, "txtAnchoEfect") + " m");
    L("Tex1", Msg(1028), Dos(c, "txtAsiento") + " mm");
    L("Tex1", Msg(1029), Dos(c, "txtSPT"));
  }
  L("Tit3", Msg(1018));
  // The failure pressure as three times the kept full-precision allowable one.
  L("Tex1", Msg(1019), listado::D2(3 * Numero(c, "txtTa")) + " kN/m2");
  L("Tex1", Msg(1020), Dos(c, "txtTadm") + " kN/m2");
  // A soil without service pressure says so rather than print 0 kN/m2.
  L("Tex1", Msg(1021), servicio ? Dos(c, "txtServ") + " kN/m2" : Caja(c, "txtServ"));
  L("Tit3", Msg(29));
  for (const auto& a : avisos) L("Tex1", a);
  if (avisos.empty()) L("Tex1", Msg(84));
  L("FinD");
  return L.v;
}

std::vector<listado::Linea> ListadoRoca(const CajasSuelo& c) {
  listado::Lineas L;
  // Rock uses its own fixed label in place of Msg(1001).
  Cabecera(L, c, "Suelo:  ", true);
  L("Tex1", Msg(1170), Dos(c, "txtQu") + " kN/m2");
  L("Tex1", Msg(1171), Dos(c, "txtS") + " mm");
  L("Tex1", Msg(1172), Dos(c, "txtAp") + " mm");
  L("Tex1", Msg(1173), Dos(c, "txtKsp"));
  L("Tit3", Msg(1018));
  L("Tex1", Msg(1021), Dos(c, "txtQd") + " kN/m2");
  L("Tit3", Msg(29));
  // Rock takes no warnings, so its block always reads Msg(84).
  L("Tex1", Msg(84));
  L("FinD");
  return L.v;
}

}  // namespace zv::suelo
