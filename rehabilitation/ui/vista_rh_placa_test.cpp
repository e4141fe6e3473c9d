#include "rehabilitation/ui/vista_rh_placa.h"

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

#include "concrete/frm_placa.h"
#include "core/idioma_form.h"
#include "core/interaccion_recorder.h"
#include "core/mensajes.h"
#include "tests/support/sesion_vista.h"

namespace zv {
namespace rh_placa_vista {
namespace {

namespace fs = std::filesystem;

// A user's session with the existing slab windows: a new work of default
// building data, settings in memory, the desktop trash under a temporary
// XDG_DATA_HOME.
class VistaRhPlacaTest : public prueba::SesionVista {};

QLineEdit* CajaRhPlaca(VistaFormulario& v, const char* n, int i = -1) {
  return qobject_cast<QLineEdit*>(v.Widget(n, i));
}

// Position, band and (waffle) the rib panel; capacities and back; the
// safety panel; CALCULAR, the band grid, "Aceptar", the listing; close,
// reopen, pick the panel, delete it.
template <class Vista>
void SesionRhPlaca(const std::string& titulo, const std::string& sufijo, bool reticular,
                   const fs::path& papelera, GrabadoraInstalada& rec) {
  {
    Vista v;
    auto& m = v.Modelo();
    EXPECT_EQ(CargaIdiomaForm(m, false), 0);
    v.show();
    QTest::mouseClick(v.Widget("OpPosPil", 2), Qt::LeftButton);
    EXPECT_TRUE(v.Widget("txtForj", 13)->isVisible());
    QTest::mouseClick(v.Widget("CmBanda", 0), Qt::LeftButton);
    EXPECT_TRUE(v.Widget("PctViga", 0)->isVisible());
    EXPECT_FALSE(v.Widget("PctViga", 1)->isVisible());
    QTest::mouseClick(v.Widget("CmBanda", 1), Qt::LeftButton);
    if (reticular) {
      QTest::mouseClick(v.Widget("Command1"), Qt::LeftButton);
      EXPECT_TRUE(v.Widget("UCfrFor")->isVisible());
      EXPECT_FALSE(v.Widget("Frm1")->isEnabled());
      QTest::mouseClick(v.Widget("Command3"), Qt::LeftButton);
      EXPECT_FALSE(v.Widget("UCfrFor")->isVisible());
    }
    QTest::mouseClick(v.Widget("Optcuantia"), Qt::LeftButton);
    EXPECT_TRUE(v.Widget("txArmVig", 0)->isVisible());
    // Both slabs keep the diameter in sight (it places the depth), never
    // the count.
    QWidget* pk = v.Widget("UCArVig", 0);
    EXPECT_TRUE(pk->isVisible());
    ASSERT_NE(pk->findChild<QWidget*>("LbNum"), nullptr);
    EXPECT_FALSE(pk->findChild<QWidget*>("LbNum")->isVisible());
    EXPECT_TRUE(pk->findChild<QWidget*>("LbDiam")->isVisible());
    QTest::mouseClick(v.Widget("Optdiametro"), Qt::LeftButton);
    EXPECT_TRUE(pk->isVisible());
    EXPECT_TRUE(pk->findChild<QWidget*>("LbNum")->isVisible());
    EXPECT_FALSE(v.Widget("txArmVig", 0)->isVisible());
    QTest::mouseClick(v.Widget("UCBcoef"), Qt::LeftButton);
    EXPECT_TRUE(v.Widget("FrmCoef")->isVisible());
    QTest::mouseClick(v.Widget("UCBaceptar"), Qt::LeftButton);
    EXPECT_FALSE(v.Widget("FrmCoef")->isVisible());
    m("UCArVig", 4).FijaProp("NumBarras", "3");
    QTest::mouseClick(v.Widget("CmdCalcular"), Qt::LeftButton);
    QWidget* panel = v.Widget("UCfrRes");
    ASSERT_TRUE(panel->isVisible());
    EXPECT_FALSE(v.Widget("Frm1")->isEnabled());
    for (const char* r : {"TxtRes1", "TxtRes2"}) EXPECT_FALSE(CajaRhPlaca(v, r)->text().isEmpty()) << r;
    // The depth verdict, or the deflection ratio where the table does not
    // apply.
    const std::string res3 = CajaRhPlaca(v, "TxtRes3")->text().toStdString();
    EXPECT_TRUE(res3 == Msg(294) || res3 == Msg(295) || res3.rfind("1/", 0) == 0) << res3;
    for (int k = 0; k < 12; ++k) EXPECT_FALSE(CajaRhPlaca(v, "txtMf", k)->text().isEmpty()) << k;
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
  EXPECT_TRUE(v2.Widget("txtForj", 13)->isVisible());
  EXPECT_EQ(v2.Modelo()("UCArVig", 4).Prop("NumBarras"), "3");
  for (int k = 0; k < 12; ++k) EXPECT_FALSE(CajaRhPlaca(v2, "txtMf", k)->text().isEmpty()) << k;
  auto* texto_w = qobject_cast<QTextEdit*>(v2.Widget("RichTextBox1"));
  ASSERT_NE(texto_w, nullptr);
  EXPECT_FALSE(texto_w->toPlainText().isEmpty());
  rec->Limpia();  // the confirmation is answered Yes
  QTest::mouseDClick(lista2->viewport(), Qt::LeftButton, {},
                     lista2->visualItemRect(lista2->item(0)).center());
  EXPECT_EQ(lista2->count(), 0);
  EXPECT_TRUE(fs::exists(papelera / (titulo + ".l" + sufijo)));
  EXPECT_TRUE(fs::exists(papelera / (titulo + ".~" + sufijo)));
}

TEST_F(VistaRhPlacaTest, WaffleSlabSession) {
  SesionRhPlaca<VistaRhForjRet>("Forjado Reticular 01", "ER", true,
                                (dir_.path() + "/xdg/Trash/files").toStdString(), rec_);
}

TEST_F(VistaRhPlacaTest, SolidSlabSession) {
  SesionRhPlaca<VistaRhForMaci>("Forjado Macizo 01", "EL", false,
                                (dir_.path() + "/xdg/Trash/files").toStdString(), rec_);
}

// At each position, with each band in front, in both modes and with each
// overlay panel open: every visible control with something to read lies
// inside its parent and apart from its visible siblings. A drawing is the
// background of the boxes on it; an open panel covers what is under it.
// ZEL_CAPTURAS=<folder> keeps a picture of the corner with each band.
template <class Vista>
void SinSolapesRhPlaca(const char* codigo, const std::vector<const char*>& paneles) {
  Vista v;
  Formulario& f = v.Modelo();
  v.show();
  for (int pos : {0, 1, 2})
    for (int banda : {0, 1})
      for (int modo : {0, 1})
        for (const char* panel : paneles) {
          SCOPED_TRACE(std::to_string(pos) + "/" + std::to_string(banda) + "/" +
                       std::to_string(modo) + "/" + panel);
          f("OpPosPil", pos).UsuarioPulsa();
          f("CmBanda", banda).UsuarioPulsa();
          f("CmBanda", banda + 2).UsuarioPulsa();
          // Every added group on in the bars mode: the fullest sketch.
          f["Optdiametro"].UsuarioPulsa();
          for (int k = 1; k < 24; k += 2) {
            f("ChArV", k).FijaValue(1);
            f("ChArV", k).Dispara(Evento::Click);
          }
          if (modo) f["Optcuantia"].UsuarioPulsa();
          if (*panel) f[panel].FijaVisible(true);
          QApplication::processEvents();
          if (const QByteArray carpeta = qgetenv("ZEL_CAPTURAS");
              !carpeta.isEmpty() && pos == 2 && !*panel)
            v.grab().save(QString("%1/%2-esquina-banda%3-modo%4.png")
                              .arg(QString(carpeta), codigo)
                              .arg(banda)
                              .arg(modo));
          std::vector<std::pair<std::string, QWidget*>> vistos;
          for (const auto& c : f.Controles()) {
            QWidget* x = v.Widget(c->Name(), c->Index());
            if (!x || !x->isVisibleTo(&v) || c->Kind() == "RichTextBox" ||
                c->Kind() == "DibujoPlaca")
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
          if (*panel) f[panel].FijaVisible(false);
        }
}

TEST_F(VistaRhPlacaTest, NothingClippedOrOverlapping) {
  SinSolapesRhPlaca<VistaRhForjRet>("RHFR", {"", "UCfrFor", "UCfrRes", "FrmCoef"});
  SinSolapesRhPlaca<VistaRhForMaci>("RHFM", {"", "UCfrRes", "FrmCoef"});
}

}  // namespace
}  // namespace rh_placa_vista
}  // namespace zv
