#include "core/ui/vista_formulario.h"

#include <gtest/gtest.h>

#include <QScrollArea>
#include <QScrollBar>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>
#include <map>
#include <string>

#include "core/app_error.h"
#include "core/interaccion_recorder.h"

namespace zv {
namespace {

struct Ventana {
  Formulario f{"frmPrueba"};
  std::map<std::string, int> n;  // "control.evento" -> times fired
  Ventana() {
    f.FijaCaption("Prueba");
    f.Crea("TextBox", "txtTitulo");
    f.Crea("TextBox", "TxtQ", 0).FijaText("1").FijaGeometria(150, 150, 1500, 300);
    f.Crea("TextBox", "TxtQ", 1).FijaText("2");
    f.Crea("ComboBox", "CmbPlanta").FijaLista({"Cubierta", "Planta 1", "Planta baja"});
    f.Crea("CheckBox", "ChVigIzq").FijaCaption("Viga izquierda").FijaValue(2);
    f.Crea("Frame", "Fr1").FijaCaption("Grupo");
    f.Crea("OptionButton", "Op", 0).FijaContainer("Fr1").FijaValue(1);
    f.Crea("OptionButton", "Op", 1).FijaContainer("Fr1");
    f.Crea("ListBox", "List1").FijaLista({"Viga 1", "Viga 2"});
    f.Crea("Label", "Label1").FijaCaption("Planta");
    f.Crea("CommandButton", "CmdSalir").FijaCaption("SALIR");
    f.Crea("Menu", "mnuAyuda").FijaCaption("Ayuda");
    f.Crea("RichTextBox", "RichTextBox1");
    f.Crea("UCNumDiam", "UCArVig", 0);  // no factory yet: left out by EnlazaTodos
    for (const char* c :
         {"txtTitulo", "TxtQ", "CmbPlanta", "ChVigIzq", "Op", "List1", "CmdSalir", "mnuAyuda"})
      for (auto [e, nombre] : {std::pair{Evento::Click, "Click"},
                               {Evento::Change, "Change"},
                               {Evento::DblClick, "DblClick"}})
        f.On(c, e,
             [this, nombre = std::string(nombre)](Control& k) { ++n[k.Name() + "." + nombre]; });
    f.On("txtTitulo", Evento::KeyPress, [this](Control&, ArgsEvento& a) {
      if (a.KeyAscii == '/') a.KeyAscii = 0;
      if (a.KeyAscii == 13) ++n["txtTitulo.Enter"];
    });
    f.On("List1", Evento::KeyDown, [this](Control&, ArgsEvento& a) {
      if (a.KeyCode == 46) ++n["List1.Supr"];
    });
  }
};

template <class W>
W* De(VistaFormulario& v, const char* nombre, int i = -1) {
  auto* w = qobject_cast<W*>(v.Widget(nombre, i));
  EXPECT_NE(w, nullptr) << nombre;
  return w;
}

TEST(VistaFormulario, UserEditsReachTheModelAndFireTheHandlers) {
  Ventana m;
  VistaFormulario v(m.f);
  v.EnlazaTodos();
  m.f.Show();
  EXPECT_TRUE(v.isVisible());
  EXPECT_EQ(v.windowTitle(), "Prueba");
  EXPECT_EQ(v.Widget("UCArVig", 0), nullptr);

  auto* titulo = De<QLineEdit>(v, "txtTitulo");
  QTest::keyClicks(titulo, "Vi/ga");
  EXPECT_EQ(m.f["txtTitulo"].Text(), "Viga");
  EXPECT_EQ(titulo->text(), "Viga");
  EXPECT_EQ(m.n["txtTitulo.Change"], 4);
  // Enter reaches the handlers (a length box re-runs its check on it).
  QTest::keyClick(titulo, Qt::Key_Return);
  EXPECT_EQ(m.n["txtTitulo.Enter"], 1);
  EXPECT_EQ(titulo->text(), "Viga");

  auto* combo = De<QComboBox>(v, "CmbPlanta");
  combo->setFocus();
  QTest::keyClick(combo, Qt::Key_Down);  // from no selection to the first item
  QTest::keyClick(combo, Qt::Key_Down);
  EXPECT_EQ(m.f["CmbPlanta"].ListIndex(), 1);
  EXPECT_EQ(m.f["CmbPlanta"].Text(), "Planta 1");
  EXPECT_EQ(m.n["CmbPlanta.Click"], 2);

  // Three-state display; a user's click goes 2 -> 0 -> 1.
  auto* check = De<QCheckBox>(v, "ChVigIzq");
  EXPECT_EQ(check->checkState(), Qt::PartiallyChecked);
  check->click();
  EXPECT_EQ(m.f["ChVigIzq"].Value(), 0);
  EXPECT_EQ(check->checkState(), Qt::Unchecked);
  check->click();
  EXPECT_EQ(m.f["ChVigIzq"].Value(), 1);
  EXPECT_EQ(check->checkState(), Qt::Checked);
  EXPECT_EQ(m.n["ChVigIzq.Click"], 2);

  auto* op1 = De<QRadioButton>(v, "Op", 1);
  EXPECT_EQ(op1->parentWidget(), v.Widget("Fr1"));  // placed inside its container
  op1->click();
  EXPECT_TRUE(op1->isChecked());
  EXPECT_FALSE(De<QRadioButton>(v, "Op", 0)->isChecked());
  EXPECT_EQ(m.f("Op", 0).Value(), 0);
  EXPECT_EQ(m.n["Op.Click"], 1);

  auto* lista = De<QListWidget>(v, "List1");
  QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                    lista->visualItemRect(lista->item(1)).center());
  EXPECT_EQ(m.f["List1"].ListIndex(), 1);
  QTest::keyClick(lista, Qt::Key_Delete);
  EXPECT_EQ(m.n["List1.Supr"], 1);

  v.Accion("mnuAyuda")->trigger();
  EXPECT_EQ(m.n["mnuAyuda.Click"], 1);

  // A handler's error goes to the error window, not through the event loop.
  GrabadoraInstalada ui;
  ui->Responde(Boton::Retry);
  m.f.On("CmdSalir", Evento::Click, [] { throw AppError(11, "división"); });
  De<QPushButton>(v, "CmdSalir")->click();
  ASSERT_EQ(ui->registros().size(), 1u);
  EXPECT_EQ(ui->registros()[0].texto, "frmPrueba_CmdSalir_Click");
  EXPECT_EQ(ui->registros()[0].numero_error, 11);
}

TEST(VistaFormulario, ModelChangesShowInTheWidgetsWithoutFiringTwice) {
  Ventana m;
  VistaFormulario v(m.f);
  v.EnlazaTodos();
  m.f.Show();

  m.f["txtTitulo"].FijaText("Viga 7");
  EXPECT_EQ(De<QLineEdit>(v, "txtTitulo")->text(), "Viga 7");
  EXPECT_EQ(m.n["txtTitulo.Change"], 1);

  m.f["CmbPlanta"].FijaListIndex(2);
  EXPECT_EQ(De<QComboBox>(v, "CmbPlanta")->currentIndex(), 2);
  m.f["CmbPlanta"].FijaItem(2, "Planta baja (PB)");
  EXPECT_EQ(De<QComboBox>(v, "CmbPlanta")->itemText(2), "Planta baja (PB)");
  EXPECT_EQ(m.n["CmbPlanta.Click"], 1);

  m.f["ChVigIzq"].FijaValue(1);
  EXPECT_EQ(De<QCheckBox>(v, "ChVigIzq")->checkState(), Qt::Checked);
  EXPECT_EQ(m.n["ChVigIzq.Click"], 1);
  m.f("Op", 1).FijaValue(1);
  EXPECT_FALSE(De<QRadioButton>(v, "Op", 0)->isChecked());
  EXPECT_TRUE(De<QRadioButton>(v, "Op", 1)->isChecked());

  m.f["List1"].FijaListIndex(0);
  EXPECT_EQ(De<QListWidget>(v, "List1")->currentRow(), 0);
  EXPECT_EQ(m.n["List1.Click"], 1);

  m.f["Label1"].FijaCaption("Forjado").FijaToolTip("planta del elemento");
  EXPECT_EQ(De<QLabel>(v, "Label1")->text(), "Forjado");
  EXPECT_EQ(De<QLabel>(v, "Label1")->toolTip(), "planta del elemento");
  m.f["Fr1"].FijaCaption("Extremos");
  EXPECT_EQ(De<QGroupBox>(v, "Fr1")->title(), "Extremos");
  m.f["CmdSalir"].FijaEnabled(false);
  EXPECT_FALSE(v.Widget("CmdSalir")->isEnabled());
  m.f("TxtQ", 1).FijaVisible(false);
  EXPECT_FALSE(v.Widget("TxtQ", 1)->isVisible());
  m.f("TxtQ", 1).FijaLocked(true);
  EXPECT_TRUE(De<QLineEdit>(v, "TxtQ", 1)->isReadOnly());
  m.f["RichTextBox1"].FijaText("Listado\nsegunda línea");
  auto* listado = qobject_cast<QTextEdit*>(v.Widget("RichTextBox1"));
  ASSERT_NE(listado, nullptr);
  EXPECT_EQ(listado->toPlainText(), "Listado\nsegunda línea");
  m.f.FijaCaption("Vigas de Hormigón Armado");
  EXPECT_EQ(v.windowTitle(), "Vigas de Hormigón Armado");
  m.f["mnuAyuda"].FijaCaption("&Ayuda");
  EXPECT_EQ(v.Accion("mnuAyuda")->text(), "&Ayuda");

  m.f["RichTextBox1"].ZOrder(0);
  EXPECT_EQ(v.children().last(), v.Widget("RichTextBox1"));  // on top of its siblings
  v.activateWindow();
  m.f("TxtQ", 0).SetFocus();
  EXPECT_EQ(m.f.ActiveControl(), &m.f("TxtQ", 0));

  // Geometry in twips: 15 twips to the pixel.
  EXPECT_EQ(v.Widget("TxtQ", 0)->geometry(), QRect(10, 10, 100, 20));
  // A member loaded at run time gets its widget beside the lowest member, hidden.
  m.f.Load("TxtQ", 5);
  QWidget* nuevo = v.Widget("TxtQ", 5);
  ASSERT_NE(nuevo, nullptr);
  EXPECT_FALSE(nuevo->isVisible());
  EXPECT_EQ(De<QLineEdit>(v, "TxtQ", 5)->text(), "1");
  m.f("TxtQ", 5).FijaVisible(true);
  EXPECT_TRUE(nuevo->isVisible());
}

TEST(VistaFormulario, ClosingUnloadsTheModelUnlessAHandlerCancels) {
  Ventana m;
  VistaFormulario v(m.f);
  v.EnlazaTodos();
  bool cancelar = true;
  m.f.OnForm(Evento::QueryUnload, [&](ArgsEvento& a) { a.Cancel = cancelar; });
  m.f.Show();
  QSignalSpy spy(&v, &VistaFormulario::descargado);
  v.close();
  EXPECT_TRUE(v.isVisible());
  EXPECT_TRUE(FormCargado(m.f));
  cancelar = false;
  v.close();
  EXPECT_FALSE(v.isVisible());
  EXPECT_FALSE(FormCargado(m.f));
  EXPECT_EQ(spy.count(), 1);

  // Unloaded by code (the exit button): the view closes too.
  Ventana m2;
  VistaFormulario v2(m2.f);
  v2.EnlazaTodos();
  m2.f.On("CmdSalir", Evento::Click, [&] { m2.f.Descarga(); });
  m2.f.Show();
  QSignalSpy spy2(&v2, &VistaFormulario::descargado);
  De<QPushButton>(v2, "CmdSalir")->click();
  EXPECT_FALSE(v2.isVisible());
  EXPECT_EQ(spy2.count(), 1);
}

TEST(VistaFormulario, OtherKindsRegisterTheirOwnFactory) {
  Ventana m;
  VistaFormulario v(m.f);
  EXPECT_THROW(v.Enlaza("UCArVig", 0), AppError);
  struct EnlaceEtiquetaPicker : EnlaceControl {
    QLabel* l;
    EnlaceEtiquetaPicker(Control& c, QWidget* p) : EnlaceControl(c), l(new QLabel(p)) {}
    QObject* Objeto() const override { return l; }
    void ReflejaPropio(Aspecto a) override {
      if (a == Aspecto::Propiedad)
        l->setText(
            QString::fromStdString(Modelo().Prop("NumBarras") + " Ø " + Modelo().Prop("Diametro")));
    }
  };
  RegistraFabrica("UCNumDiam", [](Control& c, QWidget* p) {
    return std::make_unique<EnlaceEtiquetaPicker>(c, p);
  });
  // The other tests of this program bind no picker.
  struct Quita {
    ~Quita() { RegistraFabrica("UCNumDiam", nullptr); }
  } quita;
  auto* l = qobject_cast<QLabel*>(v.Enlaza("UCArVig", 0));
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(v.Enlaza("UCArVig", 0), l);  // bound once
  m.f("UCArVig", 0).FijaProp("NumBarras", "2");
  m.f("UCArVig", 0).FijaProp("Diametro", "12");
  EXPECT_EQ(l->text(), "2 Ø 12");
}

// A sketch that takes in boxes its window declared before it: a box whose
// container comes later is built inside it, and a background box sent back
// while declaring starts behind the boxes declared before it.
TEST(VistaFormulario, ContainersDeclaredLaterAndBoxesSentBack) {
  Formulario f("frmOrden");
  f.Crea("Frame", "Marco").FijaGeometria(0, 0, 3000, 3000);
  f.Crea("TextBox", "txtPil", 4).FijaText("30");
  f.Crea("Label", "LbQ", 0).FijaCaption("P1=");
  Control& pic = f.Crea("Frame", "PictIzq");
  pic.FijaContainer("Marco").FijaGeometria(150, 150, 900, 600);
  f("txtPil", 4).FijaContainer("PictIzq").FijaGeometria(60, 60, 600, 285);
  Control& fondo = f.Crea("Frame", "PtP", 2);
  fondo.FijaContainer("").FijaGeometria(0, 0, 1500, 600);
  f("LbQ", 0).FijaGeometria(30, 30, 600, 240);
  fondo.ZOrder(1);
  VistaFormulario v(f);
  v.EnlazaTodos();
  QWidget* caja = v.Widget("txtPil", 4);
  ASSERT_NE(caja, nullptr);
  EXPECT_EQ(caja->parentWidget(), v.Widget("PictIzq"));
  QWidget* rotulo = v.Widget("LbQ", 0);
  QWidget* detras = v.Widget("PtP", 2);
  ASSERT_EQ(rotulo->parentWidget(), detras->parentWidget());
  const QObjectList& hijos = rotulo->parentWidget()->children();
  EXPECT_LT(hijos.indexOf(detras), hijos.indexOf(rotulo));
}

}  // namespace
}  // namespace zv

namespace zv {
namespace {

// A window that opens with no opener in front lands centred on the screen;
// one larger than the screen shrinks onto it and scrolls, so a box at its
// far corner is still reachable, and it keeps its state and its binding.
TEST(VistaFormulario, WindowsOpenWhollyOnTheScreen) {
  GrabadoraInstalada ui;
  const QRect zona = QGuiApplication::primaryScreen()->availableGeometry();
  {
    Formulario f("frmSitio");
    VistaFormulario v(f);
    v.resize(300, 200);
    f.Show();
    EXPECT_EQ(v.pos(),
              zona.topLeft() + QPoint((zona.width() - 300) / 2, (zona.height() - 200) / 2));
    EXPECT_EQ(v.findChild<QScrollArea*>(), nullptr);
    f.Descarga();
  }
  Formulario f("frmGrande");
  const int ancho = zona.width() + 200, alto = zona.height() + 100;
  f.Crea("TextBox", "Text1").FijaGeometria((ancho - 100) * 15, (alto - 40) * 15, 80 * 15, 20 * 15);
  f.Crea("TextBox", "Text2").FijaGeometria(15, 15, 80 * 15, 20 * 15);
  VistaFormulario v(f);
  v.resize(ancho, alto);
  v.EnlazaTodos();
  f.C("Text2").FijaVisible(false);
  f.Show();
  EXPECT_TRUE(zona.contains(v.geometry())) << v.geometry().width() << "x" << v.geometry().height();
  auto* area = v.findChild<QScrollArea*>();
  ASSERT_NE(area, nullptr);
  QWidget* lejos = v.Widget("Text1");
  ASSERT_TRUE(area->widget()->isAncestorOf(lejos));
  EXPECT_EQ(lejos->geometry(), QRect(ancho - 100, alto - 40, 80, 20));
  // Scrolled to its far corner, the last box lies wholly in view.
  QApplication::processEvents();
  area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->maximum());
  area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
  const QPoint en_vista = lejos->mapTo(area->viewport(), QPoint(0, 0));
  EXPECT_TRUE(area->viewport()->rect().contains(QRect(en_vista, lejos->size())))
      << en_vista.x() << "," << en_vista.y();
  EXPECT_FALSE(v.Widget("Text2")->isVisibleTo(&v));
  // The model still drives the moved widgets.
  f.C("Text1").FijaText("7,5");
  {
    auto* caja_w = qobject_cast<QLineEdit*>(lejos);
    ASSERT_NE(caja_w, nullptr);
    EXPECT_EQ(caja_w->text(), "7,5");
  }
  f.Descarga();
}

// A desktop whose inactive selection is pale: the suite's lists keep the
// active colour, so the chosen work stays visible once the list loses focus.
TEST(VistaFormulario, ListSelectionStaysVisibleWithoutFocus) {
  const QPalette antes = QApplication::palette();
  QPalette pale = antes;
  pale.setColor(QPalette::Active, QPalette::Highlight, QColor(0, 0, 128));
  pale.setColor(QPalette::Inactive, QPalette::Highlight, QColor(220, 220, 220));
  QApplication::setPalette(pale);
  Formulario f("frmLista");
  f.Crea("ListBox", "List1").FijaBackColor(0xE0C8B0).FijaLista({"Obra 1", "Obra 2"});
  VistaFormulario v(f);
  QWidget* lista = v.Enlaza("List1");
  QApplication::setPalette(antes);
  ASSERT_NE(lista, nullptr);
  EXPECT_EQ(lista->palette().color(QPalette::Inactive, QPalette::Highlight), QColor(0, 0, 128));
}

// A window marks the chosen option by making its caption bold.
TEST(VistaFormulario, BoldCaptionFollowsTheModel) {
  Formulario f("frmNegrita");
  f.Crea("OptionButton", "OpEHE", 0).FijaCaption("EHE-08");
  VistaFormulario v(f);
  QWidget* op = v.Enlaza("OpEHE", 0);
  ASSERT_NE(op, nullptr);
  EXPECT_FALSE(op->font().bold());
  f("OpEHE", 0).FijaProp("FontBold", "True");
  EXPECT_TRUE(op->font().bold());
  f("OpEHE", 0).FijaProp("FontBold", "False");
  EXPECT_FALSE(op->font().bold());
}

}  // namespace
}  // namespace zv
