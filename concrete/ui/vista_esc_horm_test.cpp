#include "concrete/ui/vista_esc_horm.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>
#include <QFont>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTextEdit>
#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "controls/pickers.h"
#include "controls/ui/rotulos_caben.h"
#include "core/ficheros.h"
#include "core/idioma_form.h"
#include "core/interaccion_recorder.h"
#include "core/mensajes.h"
#include "core/ui/fuente_interfaz.h"
#include "tests/support/sesion_vista.h"

namespace zv {
namespace {

namespace fs = std::filesystem;

// A user's session with the stair window: a new work of default building
// data (technical units), settings in memory, the desktop trash under a
// temporary XDG_DATA_HOME.
class VistaEscHormTest : public prueba::SesionVista {};

QLineEdit* CajaEsc(VistaFormulario& v, const char* n, int i = -1) {
  return qobject_cast<QLineEdit*>(v.Widget(n, i));
}

void TecleaEsc(VistaFormulario& v, const char* n, int i, const QString& texto) {
  QLineEdit* e = CajaEsc(v, n, i);
  ASSERT_NE(e, nullptr) << n;
  e->selectAll();
  QTest::keyClicks(e, texto);
}

// A hung landing whose tie is too weak: pinned flights, 2000 kg/m2 of live
// load, one bar of 6 mm (1.25 t) against some 3 t of tension.
TEST_F(VistaEscHormTest, WeakHangerCalculateReopenPickAndDelete) {
  const std::string titulo = "Escalera Hormigón 01";
  {
    VistaEscHorm v;
    auto& m = v.Modelo();
    EXPECT_EQ(CargaIdiomaForm(m, false), 0);
    v.show();
    EXPECT_TRUE(v.Widget("PictH2")->isVisible());
    QTest::mouseClick(v.Widget("OptH2der", 2), Qt::LeftButton);
    EXPECT_TRUE(v.Widget("UCNumDiamH2", 10)->isVisible());
    EXPECT_TRUE(v.Widget("LnColgado")->isVisible());
    QTest::mouseClick(v.Widget("OptH2izqS", 0), Qt::LeftButton);
    QTest::mouseClick(v.Widget("OptH2izqI", 0), Qt::LeftButton);
    TecleaEsc(v, "txtSobrUso", -1, "2000");
    m("UCNumDiamH2", 10).FijaProp("NumBarras", "1");
    m("UCNumDiamH2", 10).FijaProp("Diametro", "6");
    rec_->Limpia();
    QTest::mouseClick(v.Widget("CmdCalcular"), Qt::LeftButton);
    EXPECT_EQ(LeeColor(m("UCNumDiamH2", 10).Prop("ColorFondo")), kColorNoCumple);
    bool aviso = false;
    for (const auto& r : rec_->registros())
      if (r.tipo == Interaccion_Registro::Tipo::Avisos)
        aviso = std::find(r.avisos.begin(), r.avisos.end(), Msg(1849)) != r.avisos.end();
    EXPECT_TRUE(aviso);
    EXPECT_FALSE(CajaEsc(v, "TxtRes1", 0)->text().isEmpty());
    EXPECT_FALSE(CajaEsc(v, "TxtRes1", 1)->text().isEmpty());
    auto* lista = qobject_cast<QListWidget*>(v.Widget("List1"));
    ASSERT_NE(lista, nullptr);
    ASSERT_EQ(lista->count(), 1);
    // The hanger's line and its warning in the listing.
    const std::string listado = LeeArchivo(CarpetaObra + "/" + titulo + ".lHZ");
    EXPECT_NE(listado.find("no resisten la tracci"), std::string::npos);
    EXPECT_NE(listado.find("Tirante de cuelgue (tracci"), std::string::npos);
    // Solved in memory: no frame files in the work.
    for (const auto& e : fs::directory_iterator(CarpetaObra))
      EXPECT_NE(e.path().stem().string(), "Prueba") << e.path();
    QTest::mouseClick(v.Widget("CmdSalir"), Qt::LeftButton);
    EXPECT_FALSE(m.Cargado());
  }
  VistaEscHorm v2;
  v2.show();
  QTest::mouseClick(v2.Widget("OptLosa", 2), Qt::LeftButton);
  auto* lista2 = qobject_cast<QListWidget*>(v2.Widget("List1"));
  ASSERT_NE(lista2, nullptr);
  ASSERT_EQ(lista2->count(), 1);
  QTest::mouseClick(lista2->viewport(), Qt::LeftButton, {},
                    lista2->visualItemRect(lista2->item(0)).center());
  EXPECT_TRUE(v2.Widget("PictH2")->isVisible());
  EXPECT_FALSE(v2.Widget("PictRampa")->isVisible());
  EXPECT_TRUE(v2.Widget("UCNumDiamH2", 10)->isVisible());
  EXPECT_EQ(CajaEsc(v2, "txtSobrUso")->text(), "2000");
  rec_->Limpia();  // the confirmation is answered Yes
  QTest::mouseDClick(lista2->viewport(), Qt::LeftButton, {},
                     lista2->visualItemRect(lista2->item(0)).center());
  EXPECT_EQ(lista2->count(), 0);
  const fs::path papelera = (dir_.path() + "/xdg/Trash/files").toStdString();
  EXPECT_TRUE(fs::exists(papelera / (titulo + ".lHZ")));
  EXPECT_TRUE(fs::exists(papelera / (titulo + ".~HZ")));
}

// For each layout and support, every visible control with something to
// read lies inside its parent and apart from its visible siblings.
TEST_F(VistaEscHormTest, NothingClippedOrOverlapping) {
  // The interface face the programs show, put back afterwards.
  struct FuenteEsc {
    QFont antes = QApplication::font();
    ~FuenteEsc() { QApplication::setFont(antes); }
  } fuente;
  InstalaFuenteInterfaz();
  VistaEscHorm v;
  Formulario& f = v.Modelo();
  v.show();
  for (int tipo : {0, 1, 2, 3})
    for (int apoyo : {0, 2}) {
      SCOPED_TRACE(std::to_string(tipo) + "/" + std::to_string(apoyo));
      f("OptLosa", tipo).UsuarioPulsa();
      f("OptH2der", apoyo).UsuarioPulsa();
      QApplication::processEvents();
      // ZEL_CAPTURAS=<folder> keeps a picture of each layout to look at.
      if (const QByteArray carpeta = qgetenv("ZEL_CAPTURAS"); !carpeta.isEmpty())
        v.grab().save(QString("%1/ESCH-%2-%3.png").arg(QString(carpeta)).arg(tipo + 1).arg(apoyo));
      std::vector<std::pair<std::string, QWidget*>> vistos;
      for (const auto& c : f.Controles()) {
        QWidget* x = v.Widget(c->Name(), c->Index());
        if (!x || !x->isVisibleTo(&v) || c->Kind() == "RichTextBox") continue;
        if (c->Kind() == "Label" && c->Caption().empty()) continue;
        QWidget* padre = x->parentWidget();
        ASSERT_NE(padre, nullptr);
        EXPECT_TRUE(padre->rect().contains(x->geometry())) << c->NombreCompleto() << " clipped";
        vistos.push_back({c->NombreCompleto(), x});
      }
      ASSERT_GT(vistos.size(), 40u);
      for (const RotuloCortado& r : RotulosCortados(v))
        ADD_FAILURE() << r.control.toStdString() << " \"" << r.texto.toStdString() << "\" needs "
                      << r.necesita << " px, has " << r.cabe;
      for (size_t i = 0; i < vistos.size(); ++i)
        for (size_t j = i + 1; j < vistos.size(); ++j) {
          QWidget *a = vistos[i].second, *b = vistos[j].second;
          if (a->parentWidget() != b->parentWidget()) continue;
          EXPECT_FALSE(a->geometry().intersects(b->geometry()))
              << vistos[i].first << " and " << vistos[j].first;
        }
    }
}

}  // namespace
}  // namespace zv
