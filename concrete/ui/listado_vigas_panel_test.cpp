// Each beam listing, written with the Spanish pack, opens in the listing
// pane whole, with its headings and its accented texts as the user reads
// them.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTextEdit>

#include "concrete/listado_vigas_prueba.h"
#include "core/ficheros.h"
#include "core/globales.h"
#include "core/mensajes.h"
#include "listing/linea_rtf.h"
#include "listing/ui/panel_rtf.h"

namespace zv {
namespace {

TEST(ListadoVigasPanel, CadaListadoSeMuestraConSusEncabezados) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  prueba::PackEspanol pack;

  struct Caso {
    prueba::Viga v;
    std::vector<QString> encabezados;
  };
  const QStringList comunes = {"VIGA DE HORMIGÓN ARMADO", "Elemento: Jácena {P1}",
                               "Datos generales", "Geometría y armado", "Flexión", "Cortante",
                               "Flechas", "Fisuración", "Avisos"};
  std::vector<Caso> casos = {
      {prueba::VigaA(), {"No existen incidencias reseñables", "Tipo de cemento:"}},
      {prueba::VigaB(), {"Continuo por ambos extremos", "Nivel de control de ejecución:"}},
      {prueba::VigaC(),
       {"Flexión transversal de los cercos", "Flecha del extremo izquierdo", "Voladizo izquierdo",
        "kN/m"}},
      // 0.4101 mm, the bars at 200 000: sigma_sr at EHE-08's fct,m,fl (calc_viga_vigas_test.cpp, beam (d)).
      {prueba::VigaD(), {"Abertura de fisura en apoyo izquierdo (mm):\t0,41  No cumple"}}};
  const std::string carpeta = dir.path().toStdString();
  for (auto& c : casos) {
    auto& v = c.v;
    v.r = Calc_viga(v.e, v.o, v.ehe, v.unidades);
    ASSERT_TRUE(v.r.calculado);
    ASSERT_TRUE(GrabaListadoViga(RutaListado(carpeta, prueba::kTextos.titulo, "HJ"), v.e, v.o, v.r, prueba::kTextos, v.ehe, v.unidades));
    PanelRtf panel;
    ASSERT_TRUE(panel.Carga(carpeta + "/J\xC3\xA1" "cena {P1}.lHJ"));
    EXPECT_FALSE(panel.Incompleto());
    const QString texto = panel.Editor()->toPlainText();
    for (const QString& e : comunes) EXPECT_TRUE(texto.contains(e)) << e.toStdString();
    for (const QString& e : c.encabezados) EXPECT_TRUE(texto.contains(e)) << e.toStdString();
  }
}

}  // namespace
}  // namespace zv
