#pragma once
// The hand-worked timber beam of the check's and the listing's tests, and a
// small stand-in for the timber beam window: its boxes as typed texts and its
// list indexes, read as the window will read them (not part of the library).
#include <map>
#include <string>
#include <vector>

#include "core/combos_material.h"
#include "core/numeros.h"
#include "timber/viga_madera_entrada.h"

namespace zv::prueba {

// The message numbers of a check's warnings, in their order.
inline std::vector<int> NumerosAviso(const std::vector<Aviso>& a) {
  std::vector<int> n;
  for (const auto& x : a) n.push_back(x.msg);
  return n;
}

// Floor 0.3/0.14/0.2/0.1 t/m2 (self weight, other permanent, use, partitions),
// use A; G 0.54, Q 0.2. The building's stages (5), (6) hold stale values.
inline DatosPlanta PlantaMadera() {
  DatosPlanta o;
  o.peso_propio = 0.3;
  o.concargas = 0.14;
  o.sobrecarga = 0.2;
  o.tabiqueria = 0.1;
  o.categoria_uso = "A";
  o.escalones[5] = 55;
  o.escalones[6] = 44;
  return o;
}

// C24, service class 1, alone, 20 x 50 cm, L 5.5, one block of 2.1 t/m,
// isolated span with both ends free, "Tabiques", 60 min dwellings.
inline EntradaVigaMadera VigaMaderaMano() {
  EntradaVigaMadera e;
  e.luz = 5.5;
  e.long_carga1 = 2;
  e.long_carga2 = 2;
  e.vuelo_izq = e.vuelo_der = 1.1;
  e.luz_adyacente = {5.2, 5.2, 5.2, 5.2};
  e.ancho = 0.20;
  e.canto = 0.50;
  e.tramos_carga = 1;
  e.q1 = 2.1;
  e.q2 = 1.2;
  e.q3 = 1.5;
  e.P1 = e.P2 = 1;
  e.P_vuelo_izq = e.P_vuelo_der = 4;
  e.M_izq = e.M_der = 2.1;
  e.situacion = kTramoAislado;
  e.clase_resistente = 6;
  e.clase_servicio = 1;
  e.tiempo_fuego = 60;
  return e;
}

// The window's numeric boxes by control name, as typed, and its choices.
struct VentanaVigaMadera {
  std::map<std::string, std::string> cajas{
      {"TxCota(0)", "1.10"}, {"TxCota(1)", "5.50"}, {"TxCota(2)", "2.00"},
      {"TxCota(3)", "2.00"}, {"TxCota(4)", "1.10"}, {"TxTrAd(0)", "5.2"},
      {"TxTrAd(1)", "5.2"},  {"TxTrAd(2)", "5.2"},  {"TxTrAd(3)", "5.2"},
      {"TextDviga(0)", "20"}, {"TextDviga(1)", "50"}, {"TxtQ(0)", "1"},
      {"TxtQ(1)", "2.1"},    {"TxtQ(2)", "1.2"},    {"TxtQ(3)", "1.5"},
      {"TxtQ(4)", "1"},      {"TxtQ(5)", "4"},      {"TxtQ(6)", "4"},
      {"TxtQ(7)", "2.1"},    {"TxtQ(8)", "2.1"},    {"txtEF", "60"}};
  std::map<std::string, int> indices{
      {"CmTramos", 0}, {"OpTramo", 5},  {"ChVigIzq", 0}, {"ChVigDer", 0}, {"ChkEsf", 0},
      {"CmbResis", 6}, {"CmbServi", 1}, {"CmbCargaComp", 0}, {"cmbPart", 0}, {"CmbUso", 0}};

  double N(const std::string& c) const { return LeeNumero(std::string_view(cajas.at(c))); }
  // Technical work: loads as typed.
  EntradaVigaMadera Lee(int ti_cl_resis = 6, int ti_cl_servi = 1) const {
    EntradaVigaMadera e;
    e.luz = N("TxCota(1)");
    e.long_carga1 = N("TxCota(2)");
    e.long_carga2 = N("TxCota(3)");
    e.vuelo_izq = N("TxCota(0)");
    e.vuelo_der = N("TxCota(4)");
    for (int i = 0; i < 4; ++i) e.luz_adyacente[i] = N("TxTrAd(" + std::to_string(i) + ")");
    e.ancho = N("TextDviga(0)") / 100;
    e.canto = N("TextDviga(1)") / 100;
    e.tramos_carga = indices.at("CmTramos") + 1;
    e.P1 = N("TxtQ(0)");
    e.q1 = N("TxtQ(1)");
    e.q2 = N("TxtQ(2)");
    e.q3 = N("TxtQ(3)");
    e.P2 = N("TxtQ(4)");
    e.P_vuelo_izq = N("TxtQ(5)");
    e.P_vuelo_der = N("TxtQ(6)");
    e.M_izq = N("TxtQ(7)");
    e.M_der = N("TxtQ(8)");
    e.momentos_dados = indices.at("ChkEsf") != 0;
    e.extremo_izq = indices.at("ChVigIzq");
    e.extremo_der = indices.at("ChVigDer");
    e.situacion = indices.at("OpTramo");
    e.clase_resistente = ResuelveClaseMadera(indices.at("CmbResis"), ti_cl_resis);
    e.clase_servicio = ResuelveClaseMadera(indices.at("CmbServi"), ti_cl_servi);
    e.conectada = indices.at("CmbCargaComp") != 0;
    e.particion = indices.at("cmbPart");
    e.tiempo_fuego = N("txtEF");
    e.uso_publico = indices.at("CmbUso") != 0;
    return e;
  }
};

}  // namespace zv::prueba
