#include "core/ui/interaccion_qt.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMessageBox>

#include "core/ui/modal_test.h"

namespace zv {
namespace {

struct Caja {
  bool vista = false;
  QString texto, titulo;
  QMessageBox::Icon icono = QMessageBox::NoIcon;
  QStringList botones;
};

// Records the box that shows and presses the button with that text.
QPointer<QTimer> Pulsa(Caja& c, const QString& boton) {
  return AlAparecer<QMessageBox>([&c, boton](QMessageBox* m) {
    c.vista = true;
    c.texto = m->text();
    c.titulo = m->windowTitle();
    c.icono = m->icon();
    for (QAbstractButton* b : m->buttons()) {
      c.botones << b->text().remove('&');
    }
    for (QAbstractButton* b : m->buttons())
      if (b->text().remove('&') == boton) {
        b->click();
        return;
      }
    m->reject();
  });
}

TEST(InteraccionQt, MessageBoxShowsTheTextAndGivesTheButtonPressed) {
  QCoreApplication::setApplicationName("Zelvarin");
  InteraccionQt ui;
  struct Caso {
    Botones botones;
    const char* pulsa;
    Boton esperado;
    int n_botones;
  };
  const Caso casos[] = {
      {Botones::Ok, "OK", Boton::Ok, 1},
      {Botones::YesNo, "No", Boton::No, 2},
      {Botones::YesNo, "Yes", Boton::Yes, 2},
      {Botones::OkCancel, "Cancel", Boton::Cancel, 2},
      {Botones::YesNoCancel, "Cancel", Boton::Cancel, 3},
      {Botones::RetryCancel, "Retry", Boton::Retry, 2},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.pulsa);
    Caja caja;
    Pulsa(caja, c.pulsa);
    EXPECT_EQ(ui.MsgBox("Primera línea\r\nsegunda\rtercera", c.botones, Icono::Pregunta,
                        "¿Borrar?"),
              c.esperado);
    ASSERT_TRUE(caja.vista);
    EXPECT_EQ(caja.texto, "Primera línea\nsegunda\ntercera");
    EXPECT_EQ(caja.titulo, "¿Borrar?");
    EXPECT_EQ(caja.icono, QMessageBox::Question);
    EXPECT_EQ(caja.botones.size(), c.n_botones);
  }
  // Without a title the box bears the program's name.
  Caja caja;
  Pulsa(caja, "OK");
  ui.MsgBox("Hecho", Botones::Ok, Icono::Informacion, "");
  EXPECT_EQ(caja.titulo, "Zelvarin");
  EXPECT_EQ(caja.icono, QMessageBox::Information);
}

TEST(InteraccionQt, WarningsShowInOneBoxInOrder) {
  InteraccionQt ui;
  Caja caja;
  Pulsa(caja, "OK");
  ui.Avisos({"Cuantía mínima no alcanzada", "Flecha excesiva\r\nen el vano 2"}, "Avisos");
  ASSERT_TRUE(caja.vista);
  // The box starts with one blank line, then each warning on its own line.
  EXPECT_EQ(caja.texto, " \nCuantía mínima no alcanzada\nFlecha excesiva\nen el vano 2");
  EXPECT_EQ(caja.icono, QMessageBox::Warning);
  ui.Avisos({}, "Avisos");  // no warnings, no box: returns at once
}

TEST(InteraccionQt, AutomaticAnswersShowNothing) {
  qputenv("ZEL_AUTO_ANSWER", "1");
  InteraccionQt ui;
  qunsetenv("ZEL_AUTO_ANSWER");
  Caja caja;
  QPointer<QTimer> vigia = Pulsa(caja, "OK");  // would answer a box if one showed
  EXPECT_EQ(ui.MsgBox("¿Crear la carpeta?", Botones::YesNo, Icono::Pregunta, ""), Boton::Yes);
  EXPECT_EQ(ui.MsgBox("¿Seguro?", Botones::OkCancel, Icono::Pregunta, ""), Boton::Ok);
  EXPECT_EQ(ui.MostrarError("Menu_Load", AppError(11)), Boton::Ok);
  EXPECT_FALSE(caja.vista);
  delete vigia.data();
}

}  // namespace
}  // namespace zv
