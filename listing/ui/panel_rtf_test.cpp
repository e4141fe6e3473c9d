/*
 * Checks the rich-text pane through its public calls: that loading raises no Cambiado while typing
 * does, that a save reads back with its text and bookmarks, that foreign content keeps the pane
 * read-only and unsaved, that loading in parts ends as the whole load, that hostile input lays out
 * in bounded time, and that a triple click selects one paragraph. The fixture's GrabadoraInstalada
 * records the dialogs the pane raises, so each test matches their text and buttons. Messages 1650
 * to 1652 are swapped for known texts for the duration of each test.
 */
#include "listing/ui/panel_rtf.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTextEdit>
#include <QTemporaryDir>
#include <QTextBlock>
#include <chrono>

#include "core/ficheros.h"
#include "core/interaccion_recorder.h"
#include "core/mensajes.h"
#include "listing/linea_rtf.h"
#include "tests/support/parrafos_qt.h"

namespace zv {
namespace {

class PanelRtfTest : public ::testing::Test {
 protected:
  // Each message text becomes "M" plus its number, so a recorded dialog can be matched by prefix;
  // the original is kept first so TearDown can put it back.
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    for (int n : {1650, 1651, 1652}) {
      guardados_.push_back(Msg(n));
      Msg(n) = "M" + std::to_string(n);
    }
    IniciaRtf(1);
  }
  // Index i pairs with message 1650 + i because SetUp pushed them in that order.
  void TearDown() override {
    for (int i = 0; i < 3; ++i) Msg(1650 + i) = guardados_[static_cast<size_t>(i)];
  }
  std::string Ruta(const char* f) { return dir_.filePath(f).toStdString(); }
  // A small listing with the bookmark "Cargas" placed just before the load line, written to a file
  // in the temporary folder; the answer is that file's path.
  std::string Listado(const char* f) {
    ListadoRtf l;
    l.Linea("Tit1", "Viga").Linea("Tit2", "Materiales").Texto("{\\*\\bkmkstart Cargas}");
    l.Linea("Tex1", "Carga", "2.00 " + UnidCargaLin).Cierra();
    l.Graba(Ruta(f));
    return Ruta(f);
  }
  // One KeyPress per character, sent straight to the editor, so typing goes through its own key
  // handling and a read-only editor refuses it.
  static void Teclea(QWidget* w, const QString& s) {
    for (QChar ch : s) {
      QKeyEvent ev(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
      QApplication::sendEvent(w, &ev);
    }
  }

  QTemporaryDir dir_;
  GrabadoraInstalada rec_;
  std::vector<std::string> guardados_;
};

TEST_F(PanelRtfTest, EditsOfOurListingAreSignalledAndSaved) {
  PanelRtf panel;
  int cambios = 0;
  QObject::connect(&panel, &PanelRtf::Cambiado, [&] { ++cambios; });
  ASSERT_TRUE(panel.Carga(Listado("Viga.lHJ")));
  EXPECT_FALSE(panel.SoloLectura());
  EXPECT_FALSE(panel.Incompleto());
  EXPECT_EQ(cambios, 0);  // loading is no change

  // Read-only, the typed X reaches no document, so no Cambiado is counted.
  panel.FijaSoloLectura(true);
  Teclea(panel.Editor(), "X");
  EXPECT_EQ(cambios, 0);
  panel.FijaSoloLectura(false);
  Teclea(panel.Editor(), "Nota ");
  EXPECT_GT(cambios, 0);

  const std::string destino = Ruta("listado.rtf");
  ASSERT_TRUE(panel.Guarda(destino));
  EXPECT_TRUE(rec_->registros().empty());
  // A second pane reads the saved file back, so what is checked is what was written; "Nota " was
  // typed at the cursor's start and so precedes "Viga".
  PanelRtf otro;
  ASSERT_TRUE(otro.Carga(destino));
  EXPECT_EQ(prueba::Parrafo(*otro.Editor()->document(), 0), "Nota Viga");
  EXPECT_EQ(prueba::Parrafo(*otro.Editor()->document(), 3), "\tCarga\t2.00 kg/m");
  EXPECT_TRUE(otro.IrAAncla("Cargas"));
  EXPECT_EQ(prueba::NumeroParrafo(otro.Editor()->textCursor()), 3);
  EXPECT_FALSE(otro.IrAAncla("Nada"));
}

TEST_F(PanelRtfTest, ForeignContentKeepsThePaneReadOnlyAndUnsaved) {
  // The \pict group is content the pane does not keep, so the load reports it as omitted.
  const std::string ajeno = "{\\rtf1 Texto{\\pict\\pngblip 0102}\\par}";
  const std::string ruta = Ruta("ajeno.rtf");
  EscribeArchivoAtomico(ruta, ajeno);
  PanelRtf panel;
  panel.FijaSoloLectura(false);
  ASSERT_TRUE(panel.Carga(ruta));
  EXPECT_TRUE(panel.Incompleto());
  EXPECT_TRUE(panel.SoloLectura());
  // Asking for editing again changes nothing while anything is omitted.
  panel.FijaSoloLectura(false);
  EXPECT_TRUE(panel.SoloLectura());
  Teclea(panel.Editor(), "X");
  EXPECT_EQ(panel.Editor()->toPlainText(), "Texto");

  // The save is refused with the M1651 notice, and the file keeps its bytes.
  EXPECT_FALSE(panel.Guarda(ruta));
  ASSERT_EQ(rec_->registros().size(), 1u);
  EXPECT_EQ(rec_->registros()[0].texto, "M1651");
  EXPECT_EQ(LeeArchivo(ruta), ajeno);

  // A listing of ours loaded afterwards is editable again.
  ASSERT_TRUE(panel.Carga(Listado("b.lHJ")));
  EXPECT_FALSE(panel.SoloLectura());
}

TEST_F(PanelRtfTest, UnreadableFilesAreReportedAndWriteFailuresNeverClaimed) {
  PanelRtf panel;
  ASSERT_TRUE(panel.Carga(Listado("a.lHJ")));
  // The failed read empties the pane and raises one notice whose text starts with M1652, followed
  // by the path and the error.
  EXPECT_FALSE(panel.Carga(Ruta("no-existe.lHJ")));
  ASSERT_EQ(rec_->registros().size(), 1u);
  EXPECT_EQ(rec_->registros()[0].texto.rfind("M1652", 0), 0u);
  EXPECT_TRUE(panel.Editor()->toPlainText().isEmpty());

  rec_->Limpia();
  // The folder "falta" does not exist, so the write fails and the Retry/Cancel question is
  // answered with Cancel.
  ASSERT_TRUE(panel.Carga(Ruta("a.lHJ")));
  rec_->Responde(Boton::Cancel);
  EXPECT_FALSE(panel.Guarda(Ruta("falta/listado.rtf")));
  ASSERT_EQ(rec_->registros().size(), 1u);
  EXPECT_EQ(rec_->registros()[0].botones, Botones::RetryCancel);
}

std::string Repite(const std::string& s, int n) {
  std::string r;
  for (int i = 0; i < n; ++i) r += s;
  return r;
}

// What the reader lets through must also lay out in bounded time: giant
// sizes, indents beyond the page, thousands of tab stops and runs.
// A large document loaded in parts: the first part shows at once, read-only
// and unsignalled; the rest comes with the event loop and ends as the whole
// read, unmodified and with nothing to undo, the cursor at the start.
// Whatever reads the document (saving, anchors) completes it first; a notice
// shown meanwhile drops the rest.
TEST_F(PanelRtfTest, ALargeDocumentShowsFromItsFirstPartAndCompletesInTheBackground) {
  // 20000 paragraphs come to far more than the 8 KiB first part, so a load in parts cannot finish
  // within its first step.
  std::string rtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 ";
  for (int i = 0; i < 20000; ++i)
    rtf += "L\\'ednea " + std::to_string(i) + "\\tab " + std::to_string(i * 7) + "\\par\r\n";
  rtf += "{\\*\\bkmkstart Fin}Fin\\par}";
  // Without loading in parts, CargaBytes reads everything before returning; this pane gives the
  // expected text and RTF.
  PanelRtf entero;
  entero.CargaBytes(rtf);
  ASSERT_FALSE(entero.Rellenando());
  const QString esperado = entero.Editor()->toPlainText();
  const std::string rtf_entero = entero.Rtf();

  PanelRtf panel;
  panel.FijaCargaPorPartes(true);
  int cambios = 0;
  QObject::connect(&panel, &PanelRtf::Cambiado, [&] { ++cambios; });
  panel.CargaBytes(rtf);
  ASSERT_TRUE(panel.Rellenando());
  EXPECT_TRUE(panel.SoloLectura());
  EXPECT_TRUE(panel.Editor()->toPlainText().startsWith(
      QStringLiteral("L\u00EDnea 0\t0\nL\u00EDnea 1\t7\n")));
  EXPECT_LT(panel.Editor()->toPlainText().size(), esperado.size());
  // Processing events runs the single-shot timer's later steps; the 60-second limit keeps a
  // stalled load from hanging the test.
  const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (panel.Rellenando() && std::chrono::steady_clock::now() < limite)
    QApplication::processEvents();
  ASSERT_FALSE(panel.Rellenando());
  EXPECT_EQ(panel.Editor()->toPlainText(), esperado);
  EXPECT_FALSE(panel.SoloLectura());
  // Undo stays off while filling, so the loaded text leaves nothing to undo.
  EXPECT_FALSE(panel.Editor()->document()->isUndoAvailable());
  EXPECT_FALSE(panel.Editor()->document()->isModified());
  EXPECT_EQ(panel.Editor()->textCursor().position(), 0);
  EXPECT_EQ(cambios, 0);
  EXPECT_EQ(panel.Rtf(), rtf_entero);

  // Rtf completes the load at once, so its answer matches the whole read and nothing is left
  // filling.
  panel.CargaBytes(rtf);
  ASSERT_TRUE(panel.Rellenando());
  EXPECT_EQ(panel.Rtf(), rtf_entero);
  EXPECT_FALSE(panel.Rellenando());
  // The bookmark sits at the very end, found only because IrAAncla completes the document first.
  panel.CargaBytes(rtf);
  EXPECT_TRUE(panel.IrAAncla("Fin"));
  EXPECT_EQ(panel.Editor()->textCursor().block().text(), "Fin");

  // MuestraTexto cancels the fill and stops its timer; the events processed afterwards show that
  // no later part overwrites the notice.
  panel.CargaBytes(rtf);
  panel.MuestraTexto("Componiendo");
  EXPECT_FALSE(panel.Rellenando());
  for (int i = 0; i < 10; ++i) QApplication::processEvents();
  EXPECT_EQ(panel.Editor()->toPlainText(), "Componiendo");
  EXPECT_EQ(cambios, 0);
}

TEST_F(PanelRtfTest, HostileDocumentsLayOutQuickly) {
  const std::string casos[] = {
      "{\\rtf1 " + Repite("{", 10000) + "x" + Repite("}", 10000) + "}",
      "{\\rtf1\\fs99999999999 \\li99999999\\ri99999999\\fi-99999999 grande\\par}",
      "{\\rtf1\\up99999999\\fs1 a\\dn99999999 b\\par}",
      "{\\rtf1 " + Repite("\\tx100\\tqdec\\tx50", 1000) + Repite("\\tab x", 2000) + "\\par}",
      "{\\rtf1 " + Repite("{\\b a}{\\i b}\\line ", 20000) + "}",
      "{\\rtf1 " + Repite("{\\*\\bkmkstart n}\\par ", 5000) + "}",
      Repite("\xFF\x00\x7B\x5C", 20000),
  };
  // Each case is loaded whole, laid out at a fixed width and written back as RTF, all within one
  // time limit.
  PanelRtf panel;
  panel.resize(400, 300);
  const auto t0 = std::chrono::steady_clock::now();
  for (const auto& c : casos) {
    panel.CargaBytes(c);
    panel.Editor()->document()->setTextWidth(380);
    EXPECT_GE(panel.Editor()->document()->size().height(), 0);
    EXPECT_FALSE(panel.Rtf().empty());
  }
  EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(20));
}

}  // namespace
}  // namespace zv

namespace zv {
namespace {

// A triple click selects the paragraph clicked, with its break, also where
// paragraphs share a block.
TEST(PanelRtfClics, TripleClickSelectsOneParagraph) {
  // The three lines are joined with no closing call, and a lone brace ends the group.
  IniciaRtf(1);
  ListadoRtf l;
  l.Linea("Tex1", "Uno", "1").Linea("Tex1", "Dos", "2").Linea("Tex1", "Tres", "3");
  std::string bytes;
  for (const auto& x : l.lineas()) bytes += x + "\r\n";
  PanelRtf panel;
  panel.resize(600, 400);
  panel.show();
  panel.CargaBytes(bytes + "}");
  QApplication::processEvents();
  QTextEdit* ed = panel.Editor();
  QWidget* vp = ed->viewport();
  // The click lands two characters into the paragraph, past its leading tab.
  auto triple = [&](int parrafo) {
    QTextCursor c(ed->document());
    c.setPosition(prueba::InicioParrafo(*ed->document(), parrafo) + 2);
    const QPointF p = ed->cursorRect(c).center();
    // Press, release, double click, release, press: the double click starts the filter's timer,
    // and the press within the double-click interval queues the cut-down to one paragraph, which
    // the processEvents below then runs.
    for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                           QEvent::MouseButtonRelease, QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      QMouseEvent e(t, p, vp->mapToGlobal(p), Qt::LeftButton,
                    t == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(vp, &e);
    }
    QApplication::processEvents();
    return ed->textCursor().selectedText();
  };
  const QString salto(QChar::LineSeparator);
  // The first and middle paragraphs carry their line separator; the last is checked only by its
  // start, since it may end its block.
  EXPECT_EQ(triple(1), "\tDos\t2" + salto);
  EXPECT_EQ(triple(0), "\tUno\t1" + salto);
  EXPECT_TRUE(triple(2).startsWith("\tTres\t3")) << triple(2).toStdString();
}

}  // namespace
}  // namespace zv
