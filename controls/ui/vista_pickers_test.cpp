#include "controls/ui/vista_pickers.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include "controls/pickers.h"
#include "core/globales.h"
#include "core/ui/vista_formulario.h"

namespace zv {
namespace {

struct Ventana {
  Formulario f{"frmPrueba"};
  int cambios = 0;
  Ventana() {
    RegistraVistasPickers();
    f.Crea("UCNumDiamSep", "UCArCer", 0);
    f.Crea("UCNumDiamSep2", "UcArBar45", 0);
    f.Crea("UCNumDiam", "UCArVig", 0);
    f.Crea("UCMallazo", "UCMall");
    f.Crea("UCZapatas", "UCArmZap", 0);
    f.Crea("UCPerfil", "UCPerfil1");
    for (const char* n : {"UCArCer", "UcArBar45", "UCArVig", "UCMall", "UCArmZap", "UCPerfil1"})
      f.On(n, Evento::Cambio, [this] { ++cambios; });
  }
};

class VistaPickers : public ::testing::Test {
 protected:
  VistaPickers() : sep_(SepDecimal), vista_(v_.f) {
    SepDecimal = ".";
    vista_.resize(600, 400);
    vista_.show();
  }
  ~VistaPickers() override { SepDecimal = sep_; }

  QWidget* Picker(const char* nombre, int indice = -1) {
    QWidget* w = vista_.Enlaza(nombre, indice);
    QApplication::processEvents();
    return w;
  }
  template <class W>
  static W* Hijo(QWidget* w, const char* nombre) {
    auto* h = w->findChild<W*>(nombre);
    EXPECT_NE(h, nullptr) << nombre;
    return h;
  }
  static void Pulsa(QWidget* w, Qt::MouseButton b = Qt::LeftButton) {
    QTest::mouseClick(w, b);
    QApplication::processEvents();
  }
  static void Elige(QListWidget* l, int fila) {
    ASSERT_TRUE(l->isVisible());
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(fila)).center());
    QApplication::processEvents();
  }
  static void Teclea(QLineEdit* t, const char* texto) {
    ASSERT_TRUE(t->isVisible());
    t->selectAll();
    QTest::keyClicks(t, texto);
    QApplication::processEvents();
  }

  std::string sep_;
  Ventana v_;
  VistaFormulario vista_;
};

TEST_F(VistaPickers, BarPickersOpenTheirListsAndTheSpacingBox) {
  struct Caso {
    const char* nombre;
    int indice;
    int fila_diam;
    const char* diametro;
  };
  const Caso casos[] = {{"UCArCer", 0, 5, "16"},
                        {"UcArBar45", 0, 7, "25"},
                        {"UCArVig", 0, 9, "40 "},
                        {"UCMall", -1, 1, "4.5 "}};
  for (const auto& c : casos) {
    QWidget* w = Picker(c.nombre, c.indice);
    Control& m = v_.f(c.nombre, c.indice);
    auto* lb = Hijo<QLabel>(w, "LbDiam");
    auto* lista = Hijo<QListWidget>(w, "LstDiam");
    Pulsa(lb, Qt::RightButton);
    EXPECT_FALSE(lista->isVisible()) << c.nombre;
    Pulsa(lb);
    EXPECT_TRUE(lista->isVisible()) << c.nombre;
    // Open, it shows its longest item whole beside its scroll bar, with no
    // bar under it, and the picker is wide enough not to cut it.
    EXPECT_EQ(lista->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_GE(lista->viewport()->width(), lista->sizeHintForColumn(0)) << c.nombre;
    EXPECT_LE(lista->geometry().right(), w->rect().right()) << c.nombre;
    Elige(lista, c.fila_diam);
    EXPECT_EQ(m.Prop("Diametro"), c.diametro);
    EXPECT_EQ(lb->text().toStdString(), c.diametro);
    EXPECT_FALSE(lista->isVisible());
    if (auto* num = w->findChild<QLabel*>("LbNum")) {
      Pulsa(num);
      Elige(Hijo<QListWidget>(w, "LstNum"), 2);
      EXPECT_EQ(m.Prop("NumBarras"), "3") << c.nombre;
      m.FijaProp("NumBarras", "4");  // a change by code shows
      EXPECT_EQ(num->text(), "4");
    }
    if (auto* sep = w->findChild<QLabel*>("LbSep")) {
      auto* caja = Hijo<QLineEdit>(w, "TxSep");
      Pulsa(sep);
      Teclea(caja, "20");
      EXPECT_EQ(m.Prop("Separacion"), "20") << c.nombre;
      EXPECT_EQ(sep->text(), "20");
    }
  }
  // Two choices and two keystrokes on each of the three pickers that raise
  // Cambio; the mesh picker raises none.
  EXPECT_EQ(v_.cambios, 3 * 2 + 2 * 2);
}

TEST_F(VistaPickers, FootingPickerEditsItsBoxesAndChoosesADiameter) {
  QWidget* w = Picker("UCArmZap", 0);
  Control& m = v_.f("UCArmZap", 0);
  m.FijaProp("AnchoZap", "150");
  Pulsa(Hijo<QLabel>(w, "LbNum"));
  Teclea(Hijo<QLineEdit>(w, "TxNum"), "8");
  EXPECT_EQ(m.Prop("NumBarras"), "8");
  EXPECT_EQ(m.Prop("Separacion"), "20");  // (150 − 10) / 7
  EXPECT_EQ(Hijo<QLabel>(w, "LbSep")->text(), "20");
  Pulsa(Hijo<QLabel>(w, "LbSep"));
  Teclea(Hijo<QLineEdit>(w, "TxSep"), "35");
  EXPECT_EQ(m.Prop("NumBarras"), "5");  // Int(140 / 35) + 1
  Pulsa(Hijo<QLabel>(w, "LbDiam"));
  Elige(Hijo<QListWidget>(w, "LstDiam"), 5);
  EXPECT_EQ(m.Prop("Diametro"), "16 ");
  EXPECT_EQ(v_.cambios, 0);
}

TEST_F(VistaPickers, ProfilePickerListsNumberWidthAndUserSection) {
  QWidget* w = Picker("UCPerfil1");
  Control& m = v_.f["UCPerfil1"];
  LeeBolsaPicker(m, {{"Perfil", "IPE"}, {"Tam", "270"}});
  Pulsa(Hijo<QLabel>(w, "LbPerfil"));
  auto* series = Hijo<QListWidget>(w, "LstPerfil");
  Elige(series, 3);
  EXPECT_EQ(m.Prop("Perfil"), "HEA");
  EXPECT_EQ(m.Prop("Tamano"), "260");
  EXPECT_EQ(Hijo<QLabel>(w, "LbTam")->text(), "260");

  Pulsa(Hijo<QLabel>(w, "LbTam"));
  auto* tams = Hijo<QListWidget>(w, "LstTam");
  EXPECT_EQ(tams->count(), 24);
  Elige(tams, 5);
  EXPECT_EQ(m.Prop("Tamano"), "200");
  EXPECT_EQ(m.Prop("Area"), "53.80");  // HEA 200

  auto* ancho = Hijo<QLineEdit>(w, "TxtAncho");
  EXPECT_FALSE(ancho->isVisible());
  Pulsa(Hijo<QLabel>(w, "LbNum"));
  EXPECT_EQ(m.Prop("Num"), "2");
  ASSERT_TRUE(ancho->isVisible());
  EXPECT_EQ(ancho->text(), "40.0");  // 2·20
  Teclea(ancho, "50");
  QTest::keyClick(ancho, Qt::Key_Return);
  EXPECT_EQ(m.Prop("Ancho"), "50.0");

  Pulsa(Hijo<QLabel>(w, "LbPerfil"));
  Elige(series, 6);
  EXPECT_EQ(m.Prop("Perfil"), "otro");
  auto* area = Hijo<QLineEdit>(w, "TxArea");
  ASSERT_TRUE(area->isVisible());
  EXPECT_FALSE(Hijo<QLabel>(w, "LbTam")->isVisible());
  Teclea(area, "77,7");
  EXPECT_EQ(m.Prop("Area"), "77,7");
  // The thickest plate's box shows only where the host reads it (a steel
  // member's yield strength).
  auto* espesor = Hijo<QLineEdit>(w, "TxEspMax");
  EXPECT_FALSE(espesor->isVisible());
  LeeBolsaPicker(m, {{"Perfil", "otro"}, {"Espesor", "1"}});
  ASSERT_TRUE(espesor->isVisible());
  Teclea(espesor, "30");
  EXPECT_EQ(m.Prop("EspMax"), "30");

  m.FijaProp("VerDatos", "1");  // compact: only the three labels
  EXPECT_FALSE(area->isVisible());
  EXPECT_FALSE(espesor->isVisible());
  EXPECT_TRUE(Hijo<QLabel>(w, "LbTam")->isVisible());
}

}  // namespace
}  // namespace zv
