#include "listing/ui/listado_vista.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QApplication>
#include <QTest>
#include <QTextCursor>
#include <filesystem>
#include <sys/stat.h>

#include "core/ficheros.h"
#include "core/interaccion_recorder.h"
#include "core/mensajes.h"
#include "core/ui/modal_test.h"
#include "listing/linea_rtf.h"
#include "listing/listado_general.h"
#include "tests/support/obra_prueba.h"
#include "listing/ui/vista_sel_printer.h"
#include "listing/ui/panel_rtf.h"

namespace zv {
namespace {

namespace fs = std::filesystem;
using prueba::CarpetaTemporal;

class VistaListadoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    prueba::MensajesDePrueba();
    IniciaRtf(1);
  }
  void TearDown() override {
    FijaFuenteImpresoras({});
    FijaPideArchivoPdf({});
  }

  // The window over the fixture work; the trash and the desktop are the
  // test's, so that nothing leaves the temporary folder.
  std::unique_ptr<VistaListado> Abre() {
    Listado::Entorno e;
    e.carpeta = d_.ruta();
    e.fecha = [] { return std::string("05-03-2026"); };
    e.papelera = [this](const std::string& r) {
      papelera_.push_back(r);
      return fs::remove(r);
    };
    e.abre = [](const std::string&) { return true; };
    auto v = CreaListado(std::move(e));
    v->show();
    return v;
  }
  template <class W>
  static W* Hijo(const QWidget& v, const char* nombre) {
    W* w = v.findChild<W*>(nombre);
    EXPECT_NE(w, nullptr) << nombre;
    return w;
  }
  // A click on a drawn button, as the user makes it.
  static void Pulsa(const QWidget& v, const char* nombre) {
    auto* b = Hijo<QPushButton>(v, nombre);
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(b->isVisible()) << nombre;
    QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
  }
  static QString Texto(const VistaListado& v) { return v.Panel()->Editor()->toPlainText(); }

  CarpetaTemporal d_;
  GrabadoraInstalada rec_;
  std::vector<std::string> papelera_;
};

TEST_F(VistaListadoTest, TickViewAssembleEditSaveAndPrint) {
  prueba::CreaObraDePrueba(d_);
  auto v = Abre();
  auto* lista = Hijo<QListWidget>(*v, "Lista");
  ASSERT_EQ(lista->count(), 8);
  EXPECT_EQ(lista->item(0)->text(), "CE: Datos generales");
  EXPECT_EQ(lista->item(1)->text(), "CE: Descripción de la obra");
  for (int i = 0; i < 8; ++i) EXPECT_EQ(lista->item(i)->checkState(), Qt::Checked);
  EXPECT_FALSE(Hijo<QPushButton>(*v, "Guardar")->isVisible());
  EXPECT_TRUE(Hijo<QLabel>(*v, "Label1")->text().startsWith(QString::fromStdString(
      d_.ruta().substr(0, 3))));

  Hijo<QCheckBox>(*v, "Chk")->click();  // untick all
  for (int i = 0; i < 8; ++i) EXPECT_EQ(lista->item(i)->checkState(), Qt::Unchecked);
  for (int i : {5, 7}) lista->item(i)->setCheckState(Qt::Checked);  // the two beams
  EXPECT_TRUE(v->Modelo()["Lista"].Selected(5));
  EXPECT_TRUE(v->Modelo()["Lista"].Selected(7));
  EXPECT_FALSE(v->Modelo()["Lista"].Selected(6));

  lista->setCurrentRow(6);  // view the column
  EXPECT_TRUE(Texto(*v).contains("Pilares"));
  EXPECT_TRUE(v->Panel()->SoloLectura());
  EXPECT_TRUE(Hijo<QPushButton>(*v, "CmListado")->isVisible());

  // Read on a worker, shown from memory, written once shown: the same bytes.
  Pulsa(*v, "Listar");
  EXPECT_FALSE(Hijo<QPushButton>(*v, "Listar")->isEnabled());
  ASSERT_TRUE(QTest::qWaitFor([&] { return Texto(*v).startsWith("Programa: Zelvarin 4"); }));
  ASSERT_TRUE(QTest::qWaitFor([&] { return Hijo<QPushButton>(*v, "Listar")->isEnabled(); }));
  EXPECT_EQ(LeeArchivo(d_ / "listado.rtf"),
            ComponeListadoGeneral(d_.ruta(), {"Viga 1.lHJ", "viga 2.LHJ"}, 2008, "05-03-2026").bytes);
  EXPECT_TRUE(Hijo<QPushButton>(*v, "Listar")->isEnabled());
  EXPECT_TRUE(Texto(*v).startsWith("Programa: Zelvarin 4"));
  EXPECT_EQ(Texto(*v).count("Vigas"), 1);  // adjacent among the ticked: one heading
  EXPECT_FALSE(Texto(*v).contains("Pilares"));
  EXPECT_FALSE(v->Panel()->SoloLectura());
  auto* guardar = Hijo<QPushButton>(*v, "Guardar");
  EXPECT_TRUE(guardar->isVisible());
  EXPECT_FALSE(guardar->isEnabled());
  EXPECT_TRUE(Hijo<QLabel>(*v, "TxListado")->isVisible());
  EXPECT_EQ(lista->currentRow(), -1);

  QTextCursor c(v->Panel()->Editor()->document());
  c.movePosition(QTextCursor::End);
  c.insertText("Revisado por la dirección facultativa");
  EXPECT_TRUE(guardar->isEnabled());
  Pulsa(*v, "Guardar");
  EXPECT_FALSE(guardar->isEnabled());
  const std::string guardado = LeeArchivo(d_ / "listado.rtf");
  EXPECT_EQ(guardado.rfind("{\\rtf1", 0), 0u);
  EXPECT_NE(guardado.find("direcci\\'f3n facultativa"), std::string::npos);

  // Viewing a listing, then the general listing again.
  lista->setCurrentRow(0);
  EXPECT_TRUE(Texto(*v).contains("Plantas"));
  Pulsa(*v, "CmListado");
  EXPECT_TRUE(Texto(*v).contains("dirección facultativa"));

  // Printing, with no printer installed: to a PDF file.
  const std::string pdf = d_ / "listado.pdf";
  FijaFuenteImpresoras([] { return QList<ImpresoraSistema>{}; });
  FijaPideArchivoPdf([&](QWidget*) { return QString::fromStdString(pdf); });
  AlAparecer<frmSelPrinter>([](frmSelPrinter* f) { f->Aceptar->click(); });
  Pulsa(*v, "Imprimir");
  EXPECT_GT(QFileInfo(QString::fromStdString(pdf)).size(), 0);
}

TEST_F(VistaListadoTest, DeletingAsksAndCancellingChangesNothing) {
  prueba::CreaObraDePrueba(d_);
  auto v = Abre();
  auto* lista = Hijo<QListWidget>(*v, "Lista");
  Hijo<QCheckBox>(*v, "Chk")->click();
  lista->item(5)->setCheckState(Qt::Checked);  // Viga 1

  rec_->Responde(Boton::No);
  Pulsa(*v, "CmElimina");
  ASSERT_EQ(rec_->registros().size(), 1u);
  EXPECT_EQ(rec_->registros()[0].botones, Botones::YesNo);
  EXPECT_EQ(lista->count(), 8);
  EXPECT_TRUE(papelera_.empty());
  EXPECT_TRUE(ExisteArchivo(d_ / "Viga 1.lHJ"));

  rec_->Responde(Boton::Yes);
  Pulsa(*v, "CmElimina");
  EXPECT_EQ(papelera_, (std::vector<std::string>{d_ / "Viga 1.lHJ", d_ / "Viga 1.~HJ",
                                                 d_ / "viga 1.BMP"}));
  EXPECT_EQ(lista->count(), 7);
  for (int i = 0; i < 7; ++i) EXPECT_EQ(lista->item(i)->checkState(), Qt::Checked);
  EXPECT_TRUE(Texto(*v).contains("Plantas"));  // the first entry is shown

  // Salir closes the window and says so.
  bool cerrada = false;
  QObject::connect(v.get(), &VistaFormulario::descargado, [&] { cerrada = true; });
  Pulsa(*v, "Salir");
  EXPECT_TRUE(cerrada);
  EXPECT_FALSE(v->isVisible());
}

TEST_F(VistaListadoTest, AnEmptyWorkShowsTheCrossedSheetAndTheNotice) {
  Msg(237) = "Sin listado general";
  auto v = Abre();
  EXPECT_EQ(Hijo<QListWidget>(*v, "Lista")->count(), 0);
  EXPECT_FALSE(Hijo<QListWidget>(*v, "Lista")->isEnabled());
  EXPECT_TRUE(Hijo<QWidget>(*v, "tachado")->isVisible());
  EXPECT_FALSE(Hijo<QPushButton>(*v, "Listar")->isEnabled());
  EXPECT_EQ(Texto(*v), "Sin listado general");
  EXPECT_TRUE(v->Panel()->SoloLectura());
}

// Every entry of a work holding damaged, foreign, huge and special files
// can be viewed, and the general listing assembled, without a crash or a
// hang; what cannot be shown is said.
// Reopened with a general listing present, the window shows it, and the
// list taking the focus (as it does when the window comes up) chooses no
// entry: the user sees the general listing, not the first element's.
TEST_F(VistaListadoTest, ReopeningShowsTheGeneralListingWhateverTakesTheFocus) {
  prueba::CreaObraDePrueba(d_);
  d_.Crea("Listado.rtf", "{\\rtf1 Listado general de la obra\\par}");
  auto v = Abre();
  auto* lista = Hijo<QListWidget>(*v, "Lista");
  ASSERT_NE(lista, nullptr);
  v->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(v.get()));
  for (Qt::FocusReason motivo : {Qt::ActiveWindowFocusReason, Qt::TabFocusReason}) {
    v->Panel()->Editor()->setFocus(motivo);
    lista->setFocus(motivo);
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    EXPECT_TRUE(lista->hasFocus());
    EXPECT_EQ(v->Modelo().EstadoPanel(), Listado::Estado::General) << motivo;
    EXPECT_EQ(v->Modelo()["Lista"].ListIndex(), -1) << motivo;
    EXPECT_EQ(lista->currentRow(), -1) << motivo;
    EXPECT_EQ(Texto(*v), "Listado general de la obra") << motivo;
  }
  // The user's own choice still shows the entry.
  QListWidgetItem* it = lista->item(2);
  QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(it).center());
  EXPECT_EQ(v->Modelo().EstadoPanel(), Listado::Estado::Elemento);
  EXPECT_EQ(v->Modelo()["Lista"].ListIndex(), 2);
}

TEST_F(VistaListadoTest, ViewingAndAssemblingWhateverTheFolderHolds) {
  prueba::CreaObraDePrueba(d_);
  d_.Crea("nada.lhj");
  d_.Crea("\x01raro\xff.lHJ", "\xff\xfe{{{{");
  d_.Crea("llaves.lhj", prueba::kCab + "\r\n" + std::string(20000, '{') + "\r\n}\r\n");
  d_.Crea("binario.lhj", prueba::kCab + "{\\bin999999999 " + std::string(1000, '\0'));
  fs::resize_file(d_.Crea("enorme.lhj", prueba::kCab), 40u << 20);  // sparse
  ASSERT_EQ(::mkfifo((d_ / "tuberia.lhj").c_str(), 0600), 0);
  fs::create_symlink("tuberia.lhj", d_ / "enlace.lhj");
  d_.Crea("listado.rtf", "{\\rtf1 {\\pict\\pngblip 89504e47}{\\object x}texto ajeno}");
  auto v = Abre();
  EXPECT_TRUE(v->Panel()->SoloLectura());  // another program's content stays as it was
  auto* lista = Hijo<QListWidget>(*v, "Lista");
  EXPECT_EQ(lista->count(), 13);
  for (int i = 0; i < lista->count(); ++i) lista->setCurrentRow(i);
  Pulsa(*v, "Listar");
  ASSERT_TRUE(QTest::qWaitFor([&] { return Texto(*v).startsWith("Programa: Zelvarin 4"); }));
  EXPECT_FALSE(v->Panel()->SoloLectura());
  // Closed once shown, the window writes the listing first.
  v->close();
  v.reset();
  EXPECT_NE(LeeArchivo(d_ / "listado.rtf").find("Programa: Zelvarin 4"), std::string::npos);
}

// A window destroyed without being closed (a failed start, its owner
// gone) writes nothing, not even a listing already assembled and shown:
// writing and its messages belong to the closing.
TEST_F(VistaListadoTest, DestroyedWithoutClosingTheWindowWritesNothing) {
  prueba::CreaObraDePrueba(d_);
  const std::string viejo = "{\\rtf1 viejo}";
  d_.Crea("listado.rtf", viejo);
  auto v = Abre();
  Pulsa(*v, "Listar");
  v->hide();  // no page reaches the screen, so nothing is written on the way
  ASSERT_TRUE(QTest::qWaitFor([&] { return Texto(*v).startsWith("Programa: Zelvarin 4"); }));
  v.reset();
  QTest::qWait(30);
  EXPECT_EQ(LeeArchivo(d_ / "listado.rtf"), viejo);
}

// Closed while its worker still reads the listings, the window goes at
// once and safely: the file on disk stays whole (the old one, or the new
// one had the worker just finished), and nothing reaches the window gone.
TEST_F(VistaListadoTest, ClosingWhileTheListingsAreReadIsSafe) {
  prueba::CreaObraDePrueba(d_);
  const std::string viga = LeeArchivo(d_ / "Viga 1.lHJ");
  for (int i = 0; i < 1500; ++i) d_.Crea("Tramo " + std::to_string(i) + ".lHJ", viga);
  const std::string viejo = "{\\rtf1 viejo}";
  d_.Crea("listado.rtf", viejo);
  auto v = Abre();
  const std::string nuevo =
      ComponeListadoGeneral(d_.ruta(), v->Modelo().Archivos(), 2008, "05-03-2026").bytes;
  Pulsa(*v, "Listar");
  v.reset();
  QTest::qWait(30);
  const std::string en_disco = LeeArchivo(d_ / "listado.rtf");
  EXPECT_TRUE(en_disco == viejo || en_disco == nuevo);
}

}  // namespace
}  // namespace zv
