// The one-way floor windows' views, offscreen: a user's session with each
// window (calculate, reopen, pick, delete), the sign refusal, and a layout
// with every control of the sketch shown.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QLineEdit>
#include <QStyle>
#include <QListWidget>
#include <QTest>
#include <QTextEdit>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "concrete/ui/vista_forj_situ.h"
#include "concrete/ui/vista_forj_unid.h"
#include "controls/ui/rotulos_caben.h"
#include "core/carpetas.h"
#include "core/cota_dibujo.h"
#include "core/idioma_form.h"
#include "core/ui/fuente_interfaz.h"
#include "tests/support/sesion_vista.h"

namespace zv {
namespace {

namespace fs = std::filesystem;

class VistaForjTest : public prueba::SesionVista {};

QLineEdit* CajaForj(VistaFormulario& v, const char* n, int i = -1) {
  return qobject_cast<QLineEdit*>(v.Widget(n, i));
}

void TecleaForj(VistaFormulario& v, const char* n, int i, const QString& texto) {
  QLineEdit* e = CajaForj(v, n, i);
  ASSERT_NE(e, nullptr) << n;
  e->selectAll();
  QTest::keyClicks(e, texto);
  QTest::keyClick(e, Qt::Key_Return);
}

template <class V>
void SesionForjado(const std::string& titulo, const char* suf, const fs::path& obra,
                   const fs::path& papelera, GrabadoraInstalada& rec) {
  {
    V v;
    EXPECT_EQ(CargaIdiomaForm(v.Modelo(), false), 0);
    v.show();
    TecleaForj(v, "TxCota", 1, "4,80");
    TecleaForj(v, "txtForj", 2, "20");
    EXPECT_EQ(CajaForj(v, "txtForj", 4)->text(), " 25");
    QTest::mouseClick(v.Widget("CmdCalcular"), Qt::LeftButton);
    for (const char* n : {"TxtRes1", "TxtRes2", "TxtRes3", "TxtRes4"})
      EXPECT_FALSE(CajaForj(v, n)->text().isEmpty()) << n;
    auto* lista = qobject_cast<QListWidget*>(v.Widget("List1"));
    ASSERT_NE(lista, nullptr);
    ASSERT_EQ(lista->count(), 1);
    EXPECT_EQ(lista->item(0)->text().toStdString(), titulo);
    {
      auto* texto_w = qobject_cast<QTextEdit*>(v.Widget("RichTextBox1"));
      ASSERT_NE(texto_w, nullptr);
      EXPECT_FALSE(texto_w->toPlainText().isEmpty());
    }
    QTest::mouseClick(v.Widget("CmdSalir"), Qt::LeftButton);
  }
  {
    V v;
    v.show();
    auto* lista = qobject_cast<QListWidget*>(v.Widget("List1"));
    ASSERT_NE(lista, nullptr);
    ASSERT_EQ(lista->count(), 1);
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                      lista->visualItemRect(lista->item(0)).center());
    EXPECT_EQ(CajaForj(v, "TxCota", 1)->text(), "4,80");
    EXPECT_EQ(CajaForj(v, "txtForj", 2)->text(), "20");
    {
      auto* texto_w = qobject_cast<QTextEdit*>(v.Widget("RichTextBox1"));
      ASSERT_NE(texto_w, nullptr);
      EXPECT_FALSE(texto_w->toPlainText().isEmpty());
    }
    rec->Limpia();  // the confirmation is answered Yes
    QTest::mouseDClick(lista->viewport(), Qt::LeftButton, {},
                       lista->visualItemRect(lista->item(0)).center());
    EXPECT_EQ(lista->count(), 0);
  }
  EXPECT_TRUE(fs::exists(papelera / (titulo + ".l" + suf)));
  EXPECT_TRUE(fs::exists(papelera / (titulo + ".~" + suf)));
  EXPECT_FALSE(fs::exists(obra / (titulo + ".l" + suf)));
}

TEST_F(VistaForjTest, CalculateReopenPickAndDeleteEachWindow) {
  const fs::path obra = CarpetaObra, papelera = (dir_.path() + "/xdg/Trash/files").toStdString();
  SesionForjado<VistaForjUnid>("Forjado Unidir. 01", "HU", obra, papelera, rec_);
  SesionForjado<VistaForjSitu>("Forjado in Situ 01", "HS", obra, papelera, rec_);
}

TEST_F(VistaForjTest, ANegativeTotalDepthShowsTheSignMessageAndWritesNothing) {
  const fs::path obra = CarpetaObra;
  const auto antes = std::distance(fs::directory_iterator(obra), fs::directory_iterator());
  {
    VistaForjUnid v;
    v.show();
    TecleaForj(v, "txtForj", 4, "-30");
    rec_->Limpia();
    QTest::mouseClick(v.Widget("CmdCalcular"), Qt::LeftButton);
    ASSERT_EQ(rec_->registros().size(), 1u);
    EXPECT_EQ(rec_->registros()[0].titulo, Msg(9));
    EXPECT_NE(rec_->registros()[0].texto.find(Msg(7)), std::string::npos);
    EXPECT_NE(rec_->registros()[0].texto.find("Canto total (cm)"), std::string::npos);
  }
  {
    VistaForjSitu v;
    v.show();
    TecleaForj(v, "txtForj", 4, "-30");
    rec_->Limpia();
    QTest::mouseClick(v.Widget("CmdCalcular"), Qt::LeftButton);
    ASSERT_EQ(rec_->registros().size(), 1u);
    EXPECT_EQ(rec_->registros()[0].titulo, "Datos erroneos");
  }
  EXPECT_EQ(std::distance(fs::directory_iterator(obra), fs::directory_iterator()), antes);
}

// With an isolated span, both cantilevers, both solid zones and both second
// layers on, every visible control with something to read lies inside its
// parent and apart from its visible siblings.
template <class V>
void SinSolapes(bool prefabricado) {
  V v;
  Formulario& f = v.Modelo();
  v.show();
  f("OpTramo", 5).UsuarioPulsa();
  f["ChVigIzq"].UsuarioPulsa();
  f["ChVigDer"].UsuarioPulsa();
  f["ChMacizadoIzq"].UsuarioPulsa();
  f["ChMacizadoDer"].UsuarioPulsa();
  f("ChArV", 2).UsuarioPulsa();
  f("ChArV", 5).UsuarioPulsa();
  f["ChMas1"].UsuarioPulsa();
  if (prefabricado) f["ChMas2"].UsuarioPulsa();
  else f("cmbCercos", 0).UsuarioElige(3);
  QApplication::processEvents();
  for (const char* n : {"PictureIzq", "PictureDer", "PctMacizadoIzq", "PctMacizadoDer"})
    EXPECT_TRUE(v.Widget(n)->isVisible()) << n;
  for (int i : {1, 2, 4, 5}) EXPECT_TRUE(v.Widget("UCArVig", i)->isVisible()) << i;
  EXPECT_TRUE(v.Widget("TxtQ", 5)->isVisible());
  EXPECT_TRUE(v.Widget("TxtQ", 6)->isVisible());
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
  ASSERT_GT(vistos.size(), 60u);
  for (size_t i = 0; i < vistos.size(); ++i)
    for (size_t j = i + 1; j < vistos.size(); ++j) {
      QWidget *a = vistos[i].second, *b = vistos[j].second;
      if (a->parentWidget() != b->parentWidget()) continue;
      EXPECT_FALSE(a->geometry().intersects(b->geometry()))
          << vistos[i].first << " and " << vistos[j].first;
    }
}

TEST_F(VistaForjTest, NothingClippedOrOverlapping) {
  SinSolapes<VistaForjUnid>(true);
  SinSolapes<VistaForjSitu>(false);
}

// Twips from a box to the nearest point of a line (both in the sketch).
double DistanciaCajaLinea(const Control& caja, const Control& l) {
  double d = 1e9;
  for (int k = 0; k <= 20; ++k) {
    const double x = l.Left() + l.Width() * k / 20.0, y = l.Top() + l.Height() * k / 20.0;
    const double dx = std::max({caja.Left() - x, 0.0, x - caja.Left() - caja.Width()});
    const double dy = std::max({caja.Top() - y, 0.0, y - caja.Top() - caja.Height()});
    d = std::min(d, std::hypot(dx, dy));
  }
  return d;
}

// What the sketch tells an engineer: each section box stands by the
// dimension line of what it measures (nearer to it than to any other), the
// total depth's line spans the topping's and the block's; each span option
// under a picture of its own, and the name of the situation chosen under
// that option; a hollow-core slab keeps the web width its given moment
// reads, with its line, and shows none of the situations it cannot take.
template <class V>
void SeccionYTramosRotulados(bool prefabricado) {
  V v;
  Formulario& f = v.Modelo();
  v.show();
  QApplication::processEvents();
  const Control* lineas[5];
  for (int i = 0; i < 5; ++i) {
    lineas[i] = CotaDe(f, f("txtForj", i));
    ASSERT_NE(lineas[i], nullptr) << i;
    EXPECT_TRUE(lineas[i]->Visible()) << i;
  }
  for (int i = 0; i < 5; ++i) {
    const Control& caja = f("txtForj", i);
    EXPECT_LT(DistanciaCajaLinea(caja, *lineas[i]), 200) << i;
    for (int j = 0; j < 5; ++j) {
      if (j == i) continue;
      EXPECT_LT(DistanciaCajaLinea(caja, *lineas[i]), DistanciaCajaLinea(caja, *lineas[j]))
          << "box " << i << " nearer line " << j;
    }
  }
  // Total (4) = block (2) + topping (3), along one vertical.
  EXPECT_EQ(lineas[4]->Top(), lineas[3]->Top());
  EXPECT_EQ(lineas[4]->Top() + lineas[4]->Height(), lineas[2]->Top() + lineas[2]->Height());
  EXPECT_EQ(lineas[3]->Top() + lineas[3]->Height(), lineas[2]->Top());

  const int marca = v.style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth);
  for (int k = 0; k < 6; ++k) {
    QWidget* dibujo = v.Widget("DibTramo", k);
    QWidget* opcion = v.Widget("OpTramo", k);
    ASSERT_NE(dibujo, nullptr) << k;
    ASSERT_TRUE(dibujo->isVisible()) << k;
    ASSERT_EQ(dibujo->parentWidget(), opcion->parentWidget());
    const QRect d = dibujo->geometry(), o = opcion->geometry();
    EXPECT_LE(d.bottom(), o.top()) << k;
    EXPECT_LE(d.left(), o.left()) << k;
    EXPECT_GE(d.right(), o.left() + marca) << k;

    f("OpTramo", k).UsuarioPulsa();
    QApplication::processEvents();
    const QWidget* rotulo = v.Widget("lblTramo");
    EXPECT_EQ(f["lblTramo"].Caption(), f("OpTramo", k).ToolTipText()) << k;
    const QRect r = rotulo->geometry();
    EXPECT_GE(r.top(), o.bottom()) << k;
    EXPECT_LE(r.left(), o.left() + marca / 2) << k;
    EXPECT_GE(r.right(), o.left() + marca / 2) << k;
    EXPECT_TRUE(rotulo->parentWidget()->rect().contains(r)) << k;
  }
  if (!prefabricado) return;
  f["cmbTipoFor"].UsuarioElige(2);
  QApplication::processEvents();
  EXPECT_TRUE(f("txtForj", 0).Visible());
  EXPECT_TRUE(lineas[0]->Visible());
  for (int k = 0; k < 6; ++k) EXPECT_EQ(v.Widget("DibTramo", k)->isVisible(), k == 5) << k;
  f["cmbTipoFor"].UsuarioElige(0);
  QApplication::processEvents();
  EXPECT_TRUE(lineas[0]->Visible());
  for (int k = 0; k < 6; ++k) EXPECT_TRUE(v.Widget("DibTramo", k)->isVisible()) << k;
}

TEST_F(VistaForjTest, SectionBoxesAndSpanOptionsSayWhatTheyAre) {
  SeccionYTramosRotulados<VistaForjUnid>(true);
  SeccionYTramosRotulados<VistaForjSitu>(false);
}

TEST_F(VistaForjTest, TheDataSheetShowsItsCaptionsWhole) {
  // The interface face the programs show, put back afterwards.
  struct FuenteForj {
    QFont antes = QApplication::font();
    ~FuenteForj() { QApplication::setFont(antes); }
  } fuente;
  InstalaFuenteInterfaz();
  VistaForjUnid v;
  Formulario& f = v.Modelo();
  v.show();
  f["PctnoFicha"].FijaVisible(false);
  f["PctFicha"].FijaVisible(true);
  QApplication::processEvents();
  for (const RotuloCortado& r : RotulosCortados(v))
    ADD_FAILURE() << r.control.toStdString() << " \"" << r.texto.toStdString() << "\" needs "
                  << r.necesita << " px, has " << r.cabe;
}

}  // namespace
}  // namespace zv
