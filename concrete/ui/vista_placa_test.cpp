#include "concrete/ui/vista_placa.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTextEdit>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/idioma_form.h"
#include "core/interaccion_recorder.h"
#include "tests/support/sesion_vista.h"

namespace zv {
namespace {

namespace fs = std::filesystem;

// A user's session with the slab windows: a new work of default building
// data, settings in memory, the desktop trash under a temporary
// XDG_DATA_HOME.
class VistaPlacaTest : public prueba::SesionVista {};

QLineEdit* CajaPlaca(VistaFormulario& v, const char* n, int i = -1) {
  return qobject_cast<QLineEdit*>(v.Widget(n, i));
}

void TecleaPlaca(VistaFormulario& v, const char* n, int i, const QString& texto) {
  QLineEdit* e = CajaPlaca(v, n, i);
  ASSERT_NE(e, nullptr) << n;
  e->selectAll();
  QTest::keyClicks(e, texto);
}

// What a user does: the corner, spans and bars, CALCULAR, the grid,
// "Aceptar", the listing; close, reopen, pick the panel, delete it.
template <class Vista>
void SesionPlaca(const std::string& titulo, const std::string& sufijo, const QString& tercero,
                 const fs::path& papelera, GrabadoraInstalada& rec) {
  {
    Vista v;
    auto& m = v.Modelo();
    EXPECT_EQ(CargaIdiomaForm(m, false), 0);
    v.show();
    QTest::mouseClick(v.Widget("OpPosPil", 2), Qt::LeftButton);
    EXPECT_TRUE(v.Widget("txtForj", 13)->isVisible());
    EXPECT_TRUE(v.Widget("PctCerr")->isVisible());
    TecleaPlaca(v, "txtForj", 10, "5,5");
    TecleaPlaca(v, "txtForj", 11, tercero);
    m("UCArVig", 4).FijaProp("NumBarras", "3");
    QTest::mouseClick(v.Widget("CmdCalcular"), Qt::LeftButton);
    QWidget* panel = v.Widget("UCfrRes");
    ASSERT_TRUE(panel->isVisible());
    EXPECT_FALSE(v.Widget("Frm1")->isEnabled());
    for (int k = 0; k < 12; ++k) EXPECT_FALSE(CajaPlaca(v, "txtMf", k)->text().isEmpty()) << k;
    QTest::mouseClick(v.Widget("Command2"), Qt::LeftButton);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_TRUE(v.Widget("Frm1")->isEnabled());
    auto* lista = qobject_cast<QListWidget*>(v.Widget("List1"));
    ASSERT_NE(lista, nullptr);
    ASSERT_EQ(lista->count(), 1);
    EXPECT_EQ(lista->item(0)->text().toStdString(), titulo);
    QTest::mouseClick(v.Widget("Listado1"), Qt::LeftButton);
    auto* rtf = qobject_cast<QTextEdit*>(v.Widget("RichTextBox1"));
    ASSERT_NE(rtf, nullptr);
    EXPECT_TRUE(rtf->isVisible());
    EXPECT_FALSE(rtf->toPlainText().isEmpty());
    QTest::mouseClick(v.Widget("CmdSalir"), Qt::LeftButton);
    EXPECT_FALSE(m.Cargado());
  }
  Vista v2;
  v2.show();
  auto* lista2 = qobject_cast<QListWidget*>(v2.Widget("List1"));
  ASSERT_NE(lista2, nullptr);
  ASSERT_EQ(lista2->count(), 1);
  QTest::mouseClick(lista2->viewport(), Qt::LeftButton, {},
                    lista2->visualItemRect(lista2->item(0)).center());
  EXPECT_TRUE(v2.Widget("txtForj", 11)->isVisible());
  EXPECT_EQ(CajaPlaca(v2, "txtForj", 11)->text(), tercero);
  EXPECT_EQ(v2.Modelo()("UCArVig", 4).Prop("NumBarras"), "3");
  for (int k = 0; k < 12; ++k) EXPECT_FALSE(CajaPlaca(v2, "txtMf", k)->text().isEmpty()) << k;
  {
    auto* texto_w = qobject_cast<QTextEdit*>(v2.Widget("RichTextBox1"));
    ASSERT_NE(texto_w, nullptr);
    EXPECT_FALSE(texto_w->toPlainText().isEmpty());
  }
  rec->Limpia();  // the confirmation is answered Yes
  QTest::mouseDClick(lista2->viewport(), Qt::LeftButton, {},
                     lista2->visualItemRect(lista2->item(0)).center());
  EXPECT_EQ(lista2->count(), 0);
  EXPECT_TRUE(fs::exists(papelera / (titulo + ".l" + sufijo)));
  EXPECT_TRUE(fs::exists(papelera / (titulo + ".~" + sufijo)));
}

TEST_F(VistaPlacaTest, WaffleSlabCalculateReopenPickAndDelete) {
  SesionPlaca<VistaForjRet>("Forjado Reticular 01", "HR", "6,5",
                            (dir_.path() + "/xdg/Trash/files").toStdString(), rec_);
}

TEST_F(VistaPlacaTest, SolidSlabCalculateReopenPickAndDelete) {
  SesionPlaca<VistaForMaci>("Forjado Macizo 01", "HQ", "4,5",
                            (dir_.path() + "/xdg/Trash/files").toStdString(), rec_);
}

// At each position, with each panel open, every visible control with
// something to read lies inside its parent and apart from its visible
// siblings. A drawing is the background of the boxes on it, and an open
// panel covers the window under it by design.
template <class Vista>
void SinSolapesPlaca(const std::vector<const char*>& paneles) {
  Vista v;
  Formulario& f = v.Modelo();
  v.show();
  for (int pos : {0, 1, 2})
    for (const char* panel : paneles) {
      SCOPED_TRACE(std::to_string(pos) + "/" + panel);
      f("OpPosPil", pos).UsuarioPulsa();
      for (int b : {0, 2}) f("CmBanda", b).UsuarioPulsa();
      for (int k : {1, 9, 17, 23}) f("ChArV", k).FijaValue(pos == 1 ? 1 : 0);
      if (*panel) v.Modelo().C(panel).FijaVisible(true);
      QApplication::processEvents();
      std::vector<std::pair<std::string, QWidget*>> vistos;
      for (const auto& c : f.Controles()) {
        QWidget* x = v.Widget(c->Name(), c->Index());
        if (!x || !x->isVisibleTo(&v) || c->Kind() == "RichTextBox" || c->Kind() == "DibujoPlaca")
          continue;
        if (c->Kind() == "Label" && c->Caption().empty()) continue;
        QWidget* padre = x->parentWidget();
        ASSERT_NE(padre, nullptr);
        EXPECT_TRUE(padre->rect().contains(x->geometry())) << c->NombreCompleto() << " clipped";
        vistos.push_back({c->NombreCompleto(), x});
      }
      ASSERT_GT(vistos.size(), 40u);
      for (size_t i = 0; i < vistos.size(); ++i)
        for (size_t j = i + 1; j < vistos.size(); ++j) {
          QWidget *a = vistos[i].second, *b = vistos[j].second;
          if (a->parentWidget() != b->parentWidget()) continue;
          if (*panel && (vistos[i].first == panel || vistos[j].first == panel)) continue;
          EXPECT_FALSE(a->geometry().intersects(b->geometry()))
              << vistos[i].first << " and " << vistos[j].first;
        }
      if (*panel) v.Modelo().C(panel).FijaVisible(false);
    }
}

TEST_F(VistaPlacaTest, NothingClippedOrOverlapping) {
  SinSolapesPlaca<VistaForjRet>({"", "UCfrFor", "UCfrRes"});
  SinSolapesPlaca<VistaForMaci>({"", "UCfrRes"});
}

}  // namespace
}  // namespace zv
