#include "works_finder/ui/vista_vezari.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QKeyEvent>
#include <QThread>
#include <QTimer>
#include <filesystem>

#include "core/ajustes.h"
#include "core/ficheros.h"
#include "core/interaccion_recorder.h"
#include "tests/support/teclado_qt.h"
#include "works_finder/prueba_arbol.h"
#include "works_finder/ui/vista_sel_carp_obra.h"

namespace zv {
namespace {

namespace fs = std::filesystem;

template <class W>
W* Hijo(QWidget& w, const char* nombre) {
  W* h = w.findChild<W*>(nombre);
  EXPECT_NE(h, nullptr) << nombre;
  return h;
}

using prueba::Teclea;

// Lets the window's timer bring the search in, without a fixed pause.
bool EsperaVista(FrmVezari& w, VistaVezari vista) {
  QElapsedTimer t;
  t.start();
  while (w.Modelo().Vista() != vista && t.elapsed() < 10000) {
    QApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(5);
  }
  return w.Modelo().Vista() == vista;
}

using prueba::Cuenta;

TEST(FrmVezari, PickAPlaceSearchUntickOneMoveAndFinish) {
  Cuenta k;
  const std::string a = k.t.Obra("home/Documents/Casa");
  const std::string b = k.t.Obra("home/Documents/sub/Nave");
  const std::string e = k.t.Obra("home/Desktop/Escr");
  const std::string obras = k.t.Carpeta("home/Obras");
  FrmVezari w;
  w.show();
  EXPECT_EQ(w.windowTitle(), "Vezari obras");

  // Only the documents are searched.
  Hijo<QCheckBox>(w, "ChEscritorio")->click();
  Hijo<QCheckBox>(w, "ChInicio")->click();
  Hijo<QPushButton>(w, "cmdVezari")->click();
  EXPECT_FALSE(Hijo<QPushButton>(w, "cmdVezari")->isEnabled());
  ASSERT_TRUE(EsperaVista(w, VistaVezari::Resultados));
  EXPECT_FALSE(Hijo<QLabel>(w, "ImgMisD")->isHidden());  // in the places view, now behind the results
  EXPECT_TRUE(Hijo<QLabel>(w, "ImgEscr")->isHidden());

  auto* lista = Hijo<QListWidget>(w, "LstEncontrado");
  ASSERT_EQ(lista->count(), 2);
  EXPECT_EQ(lista->item(0)->text().toStdString(), a);
  EXPECT_EQ(lista->item(1)->text().toStdString(), b);
  EXPECT_EQ(lista->item(1)->checkState(), Qt::Checked);
  lista->item(1)->setCheckState(Qt::Unchecked);

  auto* text1 = Hijo<QLineEdit>(w, "Text1");
  text1->selectAll();
  Teclea(text1, obras);
  EXPECT_EQ(text1->text().toStdString(), obras);
  Hijo<QPushButton>(w, "CmdAceptar")->click();

  EXPECT_TRUE(k.usuario->registros().empty());  // the folder existed: no question
  EXPECT_TRUE(ExisteArchivo(obras + "/Casa/descr.~ce"));
  EXPECT_FALSE(fs::exists(a));
  EXPECT_TRUE(ExisteArchivo(b + "/descr.~ce"));
  EXPECT_TRUE(ExisteArchivo(e + "/descr.~ce"));
  auto* res = Hijo<QListWidget>(w, "LstResult");
  EXPECT_TRUE(res->isVisible());
  ASSERT_EQ(res->count(), 2);
  EXPECT_EQ(res->item(0)->text().toStdString(), w.Modelo().Msg()(7) + "  " + a);
  EXPECT_EQ(res->item(1)->text().toStdString(), w.Modelo().Msg()(12) + "  " + b);
  EXPECT_FALSE(Hijo<QPushButton>(w, "CmdAceptar")->isVisible());
  auto* fin = Hijo<QPushButton>(w, "CmdCancela");
  EXPECT_EQ(fin->text().toStdString(), w.Modelo().Msg()(16));

  fin->click();
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(GetSetting("Zelvarin4", "Obra", "Directorio"), obras);
}

TEST(FrmVezari, NothingFoundAndClosingDuringASearch) {
  Cuenta k;
  {
    FrmVezari w;
    w.show();
    Hijo<QPushButton>(w, "cmdVezari")->click();
    ASSERT_TRUE(EsperaVista(w, VistaVezari::NadaEncontrado));
    EXPECT_TRUE(Hijo<QLabel>(w, "LbNo")->isVisible());
    EXPECT_FALSE(Hijo<QPushButton>(w, "CmdAceptar")->isVisible());
    EXPECT_FALSE(Hijo<QPushButton>(w, "cmdVezari")->isVisible());
  }
  for (int i = 0; i < 200; ++i) k.t.Obra("home/Documents/d" + std::to_string(i) + "/x/obra");
  FrmVezari w;
  w.show();
  Hijo<QPushButton>(w, "cmdVezari")->click();
  w.close();  // the close box during the search
  EXPECT_EQ(w.Modelo().Vista(), VistaVezari::Terminado);
  // The proposed default folder does not exist: nothing is stored.
  EXPECT_EQ(GetSetting("Zelvarin4", "Obra", "Directorio", "<nada>"), "<nada>");
}

TEST(FrmSelCarpObra, AnswersTheSelectedFolderOrNothing) {
  prueba::ArbolTemporal t;
  const std::string actual = t.Carpeta("obras"), otra = t.Carpeta("otra");
  TextosVentana textos;
  FrmSelCarpObra d(actual + "/", textos);
  EXPECT_EQ(Hijo<QLabel>(d, "LbDir")->text().toStdString(), actual);
  EXPECT_EQ(d.RutaSeleccionada(), actual);
  d.Selecciona(otra);
  QTimer::singleShot(0, &d, [&] { Hijo<QPushButton>(d, "cmdAceptar")->click(); });
  d.exec();
  EXPECT_EQ(d.CarpetaElegida(), otra);
  QTimer::singleShot(0, &d, [&] { Hijo<QPushButton>(d, "cmdCancelar")->click(); });
  d.exec();
  EXPECT_EQ(d.CarpetaElegida(), "");
}

}  // namespace
}  // namespace zv
