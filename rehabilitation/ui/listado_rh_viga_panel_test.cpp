// Each existing-beam listing, written with the Spanish pack, opens in the
// listing pane whole, with its headings and accented texts as the user
// reads them.
#include <gtest/gtest.h>

#include <QString>
#include <QTextEdit>

#include "core/ficheros.h"
#include "core/globales.h"
#include "listing/ui/panel_rtf.h"
#include "rehabilitation/calc_rh_viga_prueba.h"
#include "rehabilitation/listado_rh_viga.h"
#include "rehabilitation/panel_coef_prueba.h"
#include "tests/support/carpeta_temporal.h"
#include "tests/support/obra_prueba.h"
#include "tests/support/pack_espanol.h"

namespace zv {
namespace {

TEST(ListadoRhVigaPanel, CadaListadoSeMuestraConSusEncabezados) {
  prueba::ObraDePrueba obra({.sep_decimal = ","});
  prueba::FrmPruebaCoef w;
  w.Abre();
  prueba::PackEspanol pack;
  prueba::CarpetaTemporal dir;
  struct Caso {
    EntradaRhViga e;
    int ehe, unidades;
    std::vector<QString> encabezados;
  };
  const std::vector<Caso> casos = {
      {prueba::RhVigaA(), 2008, kSistemaTecnico, {"Fisuración"}},
      {prueba::RhVigaB(), 1998, kSistemaSI, {"Continuo por ambos extremos", "kN/m"}},
      {prueba::RhVigaC(), 2008, kSistemaTecnico, {"Flecha del extremo izquierdo"}}};
  TextosVentanaViga t;
  t.titulo = "Viga {P1}";
  t.planta = "Planta 1";
  t.particion = "Tabiques";
  t.ambiente_general = "I ";
  for (const Caso& c : casos) {
    const ResultadoRhViga r = Calc_Rh_viga(c.e, prueba::PlantaVivienda(), c.ehe, c.unidades);
    ASSERT_TRUE(r.calculado);
    const std::string ruta = dir / "Viga {P1}.lEJ";
    ASSERT_TRUE(GrabaListadoRhViga(ruta, c.e, r, t, w, c.ehe, c.unidades));
    PanelRtf panel;
    ASSERT_TRUE(panel.Carga(ruta));
    EXPECT_FALSE(panel.Incompleto());
    const QString texto = panel.Editor()->toPlainText();
    for (const QString& e : {QString("Elemento: Viga {P1}"), QString("Datos generales"),
                             QString("Flexión"), QString("Cortante"), QString("Flechas"),
                             QString("Coeficientes de seguridad a utilizar"), QString("Avisos")})
      EXPECT_TRUE(texto.contains(e)) << e.toStdString();
    for (const QString& e : c.encabezados) EXPECT_TRUE(texto.contains(e)) << e.toStdString();
  }
}

}  // namespace
}  // namespace zv
