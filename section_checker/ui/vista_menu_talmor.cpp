/*
 * Lays out the view of Talmor's main window over a MenuTalmor model. Along the top run the title,
 * version and testing-mode line, with the code options and materials frame on the left. The check
 * buttons sit on the right, and the folder, help and exit buttons along the bottom. Each widget
 * comes from Enlaza by the model control's name, with an optional index or parent. Two user
 * actions go back to the model: a release on the title runs Label3's click, and a double click on
 * the window calls DobleClick with 1 when Shift is held.
 */
#include "section_checker/ui/vista_menu_talmor.h"

#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "core/errores.h"

namespace zv {

namespace {

// A click on the title line is the label's Click (the about box, modeless).
class ClicTituloTalmor : public QObject {
 public:
  // The filter is parented to the label, so it is deleted together with it.
  ClicTituloTalmor(Control& c, QObject* padre) : QObject(padre), c_(c) {}

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::MouseButtonRelease) {
      Protege("Menu_Label3_Click", [this] { c_.UsuarioPulsa(); });
      // Returning true consumes the release, so the label does not handle it further.
      return true;
    }
    return QObject::eventFilter(o, e);
  }

 private:
  Control& c_;
};

}  // namespace

VistaMenuTalmor::VistaMenuTalmor(MenuTalmor& m, QWidget* parent)
    : VistaFormulario(m, parent), menu_(m) {
  // Fixed single border, no maximize button.
  setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  auto* rejilla = new QGridLayout(this);
  auto* titulo = qobject_cast<QLabel*>(Enlaza("Label3"));
  // If the bound widget is not a QLabel it gets no styling and no click filter, but it is still
  // placed in the grid.
  if (titulo) {
    QFont f = titulo->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 4);
    titulo->setFont(f);
    titulo->setCursor(Qt::PointingHandCursor);
    titulo->installEventFilter(new ClicTituloTalmor(m.C("Label3"), titulo));
  }
  rejilla->addWidget(titulo, 0, 0, 1, 2);
  rejilla->addWidget(Enlaza("Labelver"), 0, 2, Qt::AlignRight);
  rejilla->addWidget(Enlaza("LbMododePruebas"), 1, 0, 1, 3);

  auto* izquierda = new QVBoxLayout;
  izquierda->addWidget(Enlaza("Label7", 2));
  izquierda->addWidget(Enlaza("OpEHE", 0));
  izquierda->addWidget(Enlaza("OpEHE", 1));
  izquierda->addSpacing(12);
  izquierda->addWidget(Enlaza("Label7", 1));
  QWidget* marco = Enlaza("Frame1");
  auto* materiales = new QGridLayout(marco);
  materiales->setContentsMargins(10, 22, 10, 10);
  materiales->addWidget(Enlaza("lblHorm", -1, marco), 0, 0);
  materiales->addWidget(Enlaza("CmbHorm", -1, marco), 0, 1);
  materiales->addWidget(Enlaza("lblAcero", -1, marco), 1, 0);
  materiales->addWidget(Enlaza("CmbAcero", -1, marco), 1, 1);
  // The control level and the cement share one place: one shows at a time.
  materiales->addWidget(Enlaza("lblControl", 0, marco), 2, 0);
  materiales->addWidget(Enlaza("CmbControl", -1, marco), 2, 1);
  // The cement widgets share cells (2,0) and (2,1) with the control level widgets.
  materiales->addWidget(Enlaza("LblCem", -1, marco), 2, 0);
  materiales->addWidget(Enlaza("CmbCem", -1, marco), 2, 1);
  marco->setMinimumSize(260, 150);
  izquierda->addWidget(marco);
  izquierda->addStretch(1);
  rejilla->addLayout(izquierda, 2, 0);

  auto* checks = new QVBoxLayout;
  // Without a "UCButton" factory neither the check buttons nor the bottom buttons are bound or
  // placed; only the stretches remain.
  if (HayFabrica("UCButton")) {
    for (const char* b : {"UCBflexvig", "UCBflexPil", "UCBcortante", "UCBtorsion", "UCBrasante",
                          "UCBflecha", "UCBfisuracion"}) {
      QWidget* w = Enlaza(b);
      w->setMinimumSize(220, 34);
      checks->addWidget(w);
    }
    checks->addSpacing(10);
    checks->addWidget(Enlaza("UCBCarMec"));
  }
  checks->addStretch(1);
  rejilla->addLayout(checks, 2, 1);

  auto* abajo = new QHBoxLayout;
  if (HayFabrica("UCButton")) {
    abajo->addWidget(Enlaza("UCBexplorer"));
    abajo->addStretch(1);
    for (const char* b : {"UCBhelp", "CmdSalir"}) {
      QWidget* w = Enlaza(b);
      w->setMinimumSize(40, 34);
      abajo->addWidget(w);
    }
  }
  rejilla->addLayout(abajo, 3, 0, 1, 3);
  resize(785, 394);  // 11775 x 5910 twips at 15 twips a pixel
}

void VistaMenuTalmor::mouseDoubleClickEvent(QMouseEvent* e) {
  VistaFormulario::mouseDoubleClickEvent(e);
  // The base handling runs first; Shift held passes 1, otherwise 0.
  menu_.DobleClick((e->modifiers() & Qt::ShiftModifier) ? 1 : 0);
}

}  // namespace zv
