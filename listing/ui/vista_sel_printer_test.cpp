/*
 * Tests the printer dialog and both printing paths against a fixed printer list installed with
 * FijaFuenteImpresoras and a PDF path answered through FijaPideArchivoPdf, so no real queue or
 * file dialog is involved. The fixture saves ImpresoraActual and empties both hooks after each
 * test. Tests that run the modal dialog queue a zero-delay timer (Responde) that clicks a button
 * by object name. The printed PDFs are read back with the external pdftotext tool, for their text
 * and for the x position of a word. File tests check that a replaced PDF keeps its mode and that
 * one which cannot fit on a tiny tmpfs leaves the older file unchanged.
 */
#include "listing/ui/vista_sel_printer.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <string>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>

#include "core/ficheros.h"
#include "core/interaccion_recorder.h"
#include "core/mensajes.h"
#include "listing/impresion.h"
#include "listing/linea_rtf.h"
#include "listing/ui/panel_rtf.h"
#include "tests/support/parrafos_qt.h"

namespace zv {
namespace {

class ImpresorasTest : public ::testing::Test {
 protected:
  // The PDF entry's label is set so that the list contents can be compared by name.
  void SetUp() override {
    actual_ = ImpresoraActual;
    Msg(1653) = "Archivo PDF";
  }
  // Emptying both hooks sends later tests back to the system printers and the save dialog.
  void TearDown() override {
    FijaFuenteImpresoras({});
    FijaPideArchivoPdf({});
    ImpresoraActual = actual_;
  }
  void Instala(QList<ImpresoraSistema> l) {
    // The list is captured by value, so the source stays valid after the caller's list is gone.
    FijaFuenteImpresoras([l] { return l; });
  }
  static QStringList Nombres(const frmSelPrinter& f) {
    QStringList r;
    for (int i = 0; i < f.LstPrinters->count(); ++i) r << f.LstPrinters->item(i)->text();
    return r;
  }
  std::string actual_;
};

// "Planta 2" is the default, and "Plotter" has an empty location, so its port label is empty.
const QList<ImpresoraSistema> kTres = {
    {"Oficina", "LPT1:", false}, {"Planta 2", "USB001", true}, {"Plotter", "", false}};

TEST_F(ImpresorasTest, CurrentPrinterIsPreselectedWithItsPort) {
  Instala(kTres);
  struct {
    const char* actual;
    int fila;
    const char* puerto;
  } casos[] = {{"Oficina", 0, "LPT1"},      // trailing colon dropped
               {"", 1, "USB001"},           // nothing picked yet: the system default
               {"Plotter", 2, ""},
               {"Retirada", -1, "USB001"}};  // gone since: none selected, default used
  // Each case builds a fresh dialog from the same list; only the stored current name differs.
  for (const auto& c : casos) {
    ImpresoraActual = c.actual;
    frmSelPrinter f;
    EXPECT_EQ(Nombres(f), QStringList({"Oficina", "Planta 2", "Plotter"}));
    EXPECT_EQ(f.LstPrinters->currentRow(), c.fila) << c.actual;
    EXPECT_EQ(f.LbPort->text(), c.puerto) << c.actual;
    EXPECT_EQ(ImpresoraActual, c.actual);  // opening the window changes nothing
  }
}

// Choosing a row writes ImpresoraActual at once; cancelling does not undo that, and the next
// dialog preselects the same row.
TEST_F(ImpresorasTest, PickedPrinterStaysCurrentAfterCancel) {
  Instala(kTres);
  ImpresoraActual = "Oficina";
  ImpresoraElegida = true;
  frmSelPrinter f;
  f.LstPrinters->setCurrentRow(2);
  EXPECT_EQ(ImpresoraActual, "Plotter");
  EXPECT_EQ(f.LbPort->text(), "");
  f.Cancelar->click();
  EXPECT_FALSE(ImpresoraElegida);
  EXPECT_EQ(ImpresoraDestino(), "Plotter");
  frmSelPrinter g;
  EXPECT_EQ(g.LstPrinters->currentRow(), 2);
  g.Aceptar->click();
  EXPECT_TRUE(ImpresoraElegida);
}

// A stored printer name does not matter when the list is empty: the dialog offers only the PDF
// entry, selected, and the destination is empty.
TEST_F(ImpresorasTest, WithoutPrintersAPdfFileIsOffered) {
  Instala({});
  ImpresoraActual = "Oficina";
  frmSelPrinter f;
  EXPECT_EQ(Nombres(f), QStringList({"Archivo PDF"}));
  EXPECT_EQ(f.LstPrinters->currentRow(), 0);
  EXPECT_EQ(f.LbPort->text(), "PDF");
  EXPECT_TRUE(ImpresoraDestino().isEmpty());
}

// Answers the printer window, once it is shown, with one of its buttons.
void Responde(const char* boton) {
  // The zero-delay timer fires only once an event loop runs, which is inside dlg.exec() while the
  // dialog is the active modal widget; the ASSERT leaves only the lambda.
  QTimer::singleShot(0, [boton] {
    auto* d = qobject_cast<frmSelPrinter*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    d->findChild<QPushButton*>(boton)->click();
  });
}

// Returns an empty string if pdftotext does not finish within 20 s, so the content checks fail
// rather than hang.
QString TextoPdf(const QString& pdf) {
  QProcess p;
  p.start("pdftotext", {"-enc", "UTF-8", pdf, "-"});
  if (!p.waitForFinished(20000)) return {};
  return QString::fromUtf8(p.readAllStandardOutput());
}

// Left edge (points) of the first word of a PDF equal to `palabra`.
double XDe(const QString& pdf, const QString& palabra) {
  // -bbox output lists each word with its xMin; the first exact match is parsed, and -1 (no match
  // or timeout) fails the ASSERT_GT that follows.
  QProcess p;
  p.start("pdftotext", {"-bbox", pdf, "-"});
  if (!p.waitForFinished(20000)) return -1;
  const QString html = QString::fromUtf8(p.readAllStandardOutput());
  QRegularExpression re("<word xMin=\"([0-9.]+)\"[^>]*>" + QRegularExpression::escape(palabra) +
                        "</word>");
  const auto m = re.match(html);
  return m.hasMatch() ? m.captured(1).toDouble() : -1;
}

// Prints the listing whole, then one selected paragraph, then part of a two-column line, reading
// the same PDF path back after each print.
TEST_F(ImpresorasTest, PrintingToPdfShowsTheHeadingsOrOnlyTheSelection) {
  if (QStandardPaths::findExecutable("pdftotext").isEmpty())
    GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  QTemporaryDir dir;
  const QString pdf = dir.filePath("listado.pdf");
  Instala({});
  FijaPideArchivoPdf([&](QWidget*) { return pdf; });
  IniciaRtf(0);
  ListadoRtf l;
  l.Linea("Tit1", "Viga de hormig\xC3\xB3n").Linea("Tit2", "Materiales");
  l.Linea("Tex1", "Momento", "12.50 " + UnidMomento).Cierra();
  std::string rtf;
  for (const auto& x : l.lineas()) rtf += x + "\r\n";
  PanelRtf panel;
  panel.CargaBytes(rtf);
  // The recorder captures Mensaje calls; the empty record at the end shows that every print here
  // succeeded without a message.
  GrabadoraInstalada rec;

  Responde("Cancelar");
  // Cancelling must neither print nor create the file.
  EXPECT_FALSE(ImprimeConEleccion(panel, nullptr));
  EXPECT_FALSE(QFile::exists(pdf));

  Responde("Aceptar");
  ASSERT_TRUE(ImprimeConEleccion(panel, nullptr));
  QString t = TextoPdf(pdf);
  EXPECT_TRUE(t.contains(QString::fromUtf8("Viga de hormigón"))) << t.toStdString();
  EXPECT_TRUE(t.contains("Materiales"));
  EXPECT_TRUE(t.contains(QString::fromUtf8("m·kN"))) << t.toStdString();
  // The x position of the value column in the full print is the reference for the partial-line
  // print below.
  const double columna = XDe(pdf, "12.50");
  ASSERT_GT(columna, 0);

  // With a selection, only the selection goes to paper.
  QTextCursor c(panel.Editor()->document());
  c.setPosition(prueba::InicioParrafo(*panel.Editor()->document(), 2));
  c.setPosition(prueba::FinParrafo(*panel.Editor()->document(), 2), QTextCursor::KeepAnchor);
  panel.Editor()->setTextCursor(c);
  Responde("Aceptar");
  ASSERT_TRUE(ImprimeConEleccion(panel, nullptr));
  t = TextoPdf(pdf);
  EXPECT_TRUE(t.contains("Materiales"));
  EXPECT_FALSE(t.contains("Viga"));

  // A selection inside one two-column line keeps its second column in place.
  QTextCursor m(panel.Editor()->document());
  // Starting three characters into paragraph 3 cuts its first column, yet the value must land
  // within half a point of its full-print position.
  m.setPosition(prueba::InicioParrafo(*panel.Editor()->document(), 3) + 3);
  m.setPosition(prueba::FinParrafo(*panel.Editor()->document(), 3), QTextCursor::KeepAnchor);
  panel.Editor()->setTextCursor(m);
  Responde("Aceptar");
  ASSERT_TRUE(ImprimeConEleccion(panel, nullptr));
  EXPECT_NEAR(XDe(pdf, "12.50"), columna, 0.5);
  EXPECT_FALSE(TextoPdf(pdf).contains("Materiales"));
  EXPECT_TRUE(rec->registros().empty());
  IniciaRtf(1);
}

// A folder that does not exist makes the write fail: false is returned and exactly one exclamation
// message is shown.
TEST_F(ImpresorasTest, UnwritablePdfIsReportedNotClaimed) {
  Instala({});
  FijaPideArchivoPdf([](QWidget*) { return QString("/no/such/folder/x.pdf"); });
  PanelRtf panel;
  panel.CargaBytes("{\\rtf1 Hola\\par}");
  GrabadoraInstalada rec;
  Responde("Aceptar");
  EXPECT_FALSE(ImprimeConEleccion(panel, nullptr));
  ASSERT_EQ(rec->registros().size(), 1u);
  EXPECT_EQ(rec->registros()[0].icono, Icono::Exclamacion);
}

// A listing long enough for a PDF of a few tens of KB.
void CargaListadoLargo(PanelRtf& panel) {
  // 400 lines of running text, so the PDF is big enough to overflow the 12 KB left free in the
  // disk-full test.
  std::string rtf = "{\\rtf1 ";
  for (int i = 0; i < 400; ++i)
    rtf += "Viga " + std::to_string(i) + ": momento 12.50, cortante 8.25, flecha L/400\\par ";
  panel.CargaBytes(rtf + "}");
}

// An older PDF: complete, its end marker last.
const std::string kPdfViejo = "%PDF-1.4\n" + std::string(6000, 'x') + "\n%%EOF\n";

// Permission bits only, or 0 when stat fails, so a missing file never matches an expected mode.
mode_t Modo(const std::string& ruta) {
  struct stat st {};
  return ::stat(ruta.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// A complete PDF takes the older one's place with the mode the user gave it.
TEST_F(ImpresorasTest, APrintedPdfKeepsTheModeOfTheOneItReplaces) {
  Instala({});
  PanelRtf panel;
  CargaListadoLargo(panel);
  QTemporaryDir dir;
  const std::string pdf = dir.filePath("Listado.pdf").toStdString();
  // The older file is given 0640, not a default mode, so finding 0640 afterwards shows that the
  // replace carried the mode over.
  EscribeArchivoAtomico(pdf, kPdfViejo);
  ::chmod(pdf.c_str(), 0640);
  FijaPideArchivoPdf([&](QWidget*) { return QString::fromStdString(pdf); });
  GrabadoraInstalada rec;
  Responde("Aceptar");
  ASSERT_TRUE(ImprimeConEleccion(panel, nullptr));
  const std::string nuevo = LeeArchivo(pdf);
  EXPECT_EQ(nuevo.rfind("%PDF", 0), 0u);
  // %%EOF must appear within the last 8 bytes, so the file is whole and not cut short.
  EXPECT_NE(nuevo.find("%%EOF", nuevo.size() - 8), std::string::npos);
  EXPECT_EQ(Modo(pdf), 0640u);
  EXPECT_TRUE(rec->registros().empty());
}

// On a disk with less room than the new PDF needs, printing fails whole: the
// message says so and the older PDF keeps its bytes and mode, with no
// temporary file left beside it.
TEST_F(ImpresorasTest, APdfThatDoesNotFitLeavesTheOldOneAsItWas) {
  QTemporaryDir dir;
  const std::string disco = dir.filePath("disco").toStdString();
  ASSERT_TRUE(QDir().mkpath(QString::fromStdString(disco)));
  // Mounting a 128 KB tmpfs needs privileges; without them the test is skipped.
  if (::mount("tmpfs", disco.c_str(), "tmpfs", 0, "size=128k") != 0)
    GTEST_SKIP() << "no small file system can be mounted here (needs root)";
  // Detach-unmounts at scope exit, even when an ASSERT returns early, so the temporary directory
  // can be removed.
  struct Desmonta {
    std::string r;
    ~Desmonta() { ::umount2(r.c_str(), MNT_DETACH); }
  } desmonta{disco};
  Instala({});
  Msg(1655) = "No se ha podido imprimir.";
  PanelRtf panel;
  CargaListadoLargo(panel);
  const std::string pdf = disco + "/Listado.pdf";
  EscribeArchivoAtomico(pdf, kPdfViejo);
  ::chmod(pdf.c_str(), 0644);
  // The rest of the disk filled, then 12 KB given back.
  {
    const int fd = ::open((disco + "/relleno").c_str(), O_WRONLY | O_CREAT, 0644);
    ASSERT_GE(fd, 0);
    const std::string bloque(4096, 'r');
    off_t escrito = 0;
    // Writes 4 KB blocks until write stops (disk full), then trims 12 KB off the filler, leaving
    // about 12 KB free.
    for (ssize_t n; (n = ::write(fd, bloque.data(), bloque.size())) > 0;) escrito += n;
    ASSERT_EQ(::ftruncate(fd, std::max<off_t>(0, escrito - 12 * 1024)), 0);
    ::close(fd);
  }
  FijaPideArchivoPdf([&](QWidget*) { return QString::fromStdString(pdf); });
  GrabadoraInstalada rec;
  Responde("Aceptar");
  EXPECT_FALSE(ImprimeConEleccion(panel, nullptr));
  ASSERT_EQ(rec->registros().size(), 1u);
  EXPECT_EQ(rec->registros()[0].texto.rfind("No se ha podido imprimir.\r\n", 0), 0u);
  // The message must carry the system's "no space" text from the failed write.
  EXPECT_NE(rec->registros()[0].texto.find(std::strerror(ENOSPC)), std::string::npos)
      << rec->registros()[0].texto;
  EXPECT_EQ(LeeArchivo(pdf), kPdfViejo);
  EXPECT_EQ(Modo(pdf), 0644u);
  // Only the older PDF and the filler remain: the failed atomic write left no temporary file.
  EXPECT_EQ(QDir(QString::fromStdString(disco)).entryList(QDir::Files | QDir::Hidden),
            QStringList({"Listado.pdf", "relleno"}));
}

}  // namespace
}  // namespace zv
