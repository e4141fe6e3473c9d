/*
 * Tests that, once RegistraPanelRtf has run, a form's RichTextBox control bound by a
 * VistaFormulario is a PanelRtf that shows listings rendered with their formatting, not as RTF
 * source. Each test builds a Ventana model, binds a view, drives the model through
 * CargaArchivoEnPanel, CargaListado, MuestraTextoEnPanel or FijaLocked, and checks the editor's
 * text and its first character's format. The fixture's recorder collects messages, so an empty
 * record shows none was raised. A user edit must reach the model's Change handler once, and
 * loading must fire none.
 */
#include "listing/ui/enlace_panel_rtf.h"

#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextCursor>

#include "core/datos_generales.h"
#include "core/elementos_ventana.h"
#include "core/interaccion_recorder.h"
#include "core/mensajes.h"
#include "core/panel_archivo.h"
#include "core/tipos_elemento.h"
#include "core/ui/vista_formulario.h"
#include "listing/linea_rtf.h"
#include "listing/ui/panel_rtf.h"
#include "tests/support/carpeta_temporal.h"

namespace zv {
namespace {

// An element window's listing pane as its logic fills it: the language
// pack's placeholder text, then the element's listing by file name.
struct Ventana {
  Formulario f{"frmVigHorm"};
  // Text seen by each Change event, in order, so tests can count that a user edit fires one and a
  // load fires none.
  std::vector<std::string> cambios;
  Ventana() {
    f.Crea("RichTextBox", "RichTextBox1").FijaText("Listado");
    f.On("RichTextBox1", Evento::Change, [this](Control& c) { cambios.push_back(c.Text()); });
  }
  Control& Pane() { return f["RichTextBox1"]; }
};

// Writes a two-line listing, a Tit1 heading and one Tex1 line, and returns the path so the call
// can nest inside a load.
std::string EscribeListado(const std::string& ruta, const std::string& titulo) {
  ListadoRtf l;
  l.Linea("Tit1", titulo).Linea("Tex1", "Luz", "5.00 m");
  l.Graba(ruta);
  return ruta;
}

// The cursor moves past the first character, so charFormat reports that character's format, which
// here is the Tit1 heading's.
QTextCharFormat FormatoInicial(const PanelRtf& p) {
  QTextCursor c(p.Editor()->document());
  c.movePosition(QTextCursor::NextCharacter);
  return c.charFormat();
}

class EnlacePanelRtfTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegistraPanelRtf();
    IniciaRtf(1);
  }
  prueba::CarpetaTemporal dir_;
  GrabadoraInstalada rec_;
};

TEST_F(EnlacePanelRtfTest, TheModelNamesTheListingAndThePaneShowsItFormatted) {
  Ventana v;
  VistaFormulario vista(v.f);
  // A null here would mean the pane was not bound to a PanelRtf.
  auto* panel = qobject_cast<PanelRtf*>(vista.Enlaza("RichTextBox1"));
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->Editor()->toPlainText(), "Listado");

  const std::string ruta = EscribeListado(dir_ / "Viga 1.lHJ", "Vigas");
  CargaArchivoEnPanel(v.Pane(), ruta);
  EXPECT_TRUE(panel->Editor()->toPlainText().startsWith("Vigas"));
  // The rendered text must not contain the RTF source.
  EXPECT_FALSE(panel->Editor()->toPlainText().contains("rtf1"));
  const QTextCharFormat f = FormatoInicial(*panel);
  EXPECT_EQ(f.fontWeight(), QFont::Bold);
  EXPECT_EQ(f.foreground().color(), QColor(0, 0, 255));

  // Recalculated: the same file, rewritten, is read again.
  EscribeListado(ruta, "Vigas recalculadas");
  CargaArchivoEnPanel(v.Pane(), ruta);
  EXPECT_TRUE(panel->Editor()->toPlainText().startsWith("Vigas recalculadas"));

  // A view built later shows what the model names.
  VistaFormulario otra(v.f);
  auto* panel2 = qobject_cast<PanelRtf*>(otra.Enlaza("RichTextBox1"));
  ASSERT_NE(panel2, nullptr);
  EXPECT_TRUE(panel2->Editor()->toPlainText().startsWith("Vigas recalculadas"));

  v.Pane().FijaLocked(true);
  EXPECT_TRUE(panel->SoloLectura());
  v.Pane().FijaLocked(false);
  EXPECT_FALSE(panel->SoloLectura());

  // Showing plain text drops the file name the model held, so ArchivoEnPanel reads empty
  // afterwards.
  MuestraTextoEnPanel(v.Pane(), "Sin cálculo");
  EXPECT_EQ(panel->Editor()->toPlainText(), "Sin cálculo");
  EXPECT_EQ(ArchivoEnPanel(v.Pane()), "");
  // Nothing in this test may have raised a message.
  EXPECT_TRUE(rec_->registros().empty());
}

TEST_F(EnlacePanelRtfTest, UserEditsReachTheModelAndKeepTheFormatting) {
  Ventana v;
  VistaFormulario vista(v.f);
  auto* panel = qobject_cast<PanelRtf*>(vista.Enlaza("RichTextBox1"));
  ASSERT_NE(panel, nullptr);
  CargaArchivoEnPanel(v.Pane(), EscribeListado(dir_ / "Viga 1.lHJ", "Vigas"));
  v.cambios.clear();
  QTextCursor c(panel->Editor()->document());
  c.movePosition(QTextCursor::End);
  c.insertText("nota");
  // One insertion gives exactly one Change, carrying the editor's whole plain text.
  ASSERT_EQ(v.cambios.size(), 1u);
  EXPECT_EQ(v.cambios[0], panel->Editor()->toPlainText().toStdString());
  // The model's Text comes back equal to the editor's text, so the binding keeps the formatted
  // document.
  EXPECT_EQ(FormatoInicial(*panel).fontWeight(), QFont::Bold);  // not redrawn as plain text
  // Loading fires no change.
  CargaArchivoEnPanel(v.Pane(), dir_ / "Viga 1.lHJ");
  EXPECT_EQ(v.cambios.size(), 1u);
}

// The element windows' loader names the file and puts the listing's RTF
// into the Text: the pane shows it rendered, also when the same file comes
// back recalculated, and empty when the listing has gone.
TEST_F(EnlacePanelRtfTest, TheElementWindowsListingLoaderShowsListingsRendered) {
  RellenaTiposExt();
  const std::string previa = CarpetaObra;
  // CarpetaObra is global: it is pointed at the temporary folder here and restored at the end.
  CarpetaObra = dir_.ruta();
  Ventana v;
  VistaFormulario vista(v.f);
  auto* panel = qobject_cast<PanelRtf*>(vista.Enlaza("RichTextBox1"));
  ASSERT_NE(panel, nullptr);
  const std::string ruta = EscribeListado(dir_ / "Viga 1.lHJ", "Vigas");
  // Only the element name is given; the listing written above under CarpetaObra is what the pane
  // shows.
  CargaListado(v.f, "Viga 1");
  EXPECT_TRUE(panel->Editor()->toPlainText().startsWith("Vigas\n"));
  EXPECT_FALSE(panel->Editor()->toPlainText().contains("rtf1"));
  EXPECT_EQ(FormatoInicial(*panel).fontWeight(), QFont::Bold);
  EscribeListado(ruta, "Vigas recalculadas");
  CargaListado(v.f, "Viga 1");
  EXPECT_TRUE(panel->Editor()->toPlainText().startsWith("Vigas recalculadas"));
  // No file exists for this name: the pane empties and no message is recorded.
  CargaListado(v.f, "Viga 2");
  EXPECT_TRUE(panel->Editor()->toPlainText().isEmpty());
  EXPECT_TRUE(rec_->registros().empty());
  CarpetaObra = previa;
}

TEST_F(EnlacePanelRtfTest, AListingThatCannotBeReadIsSaidAndLeavesAnEmptyPane) {
  // A known message text lets the recorded message be matched by its start.
  Msg(1652) = "M1652";
  Ventana v;
  VistaFormulario vista(v.f);
  auto* panel = qobject_cast<PanelRtf*>(vista.Enlaza("RichTextBox1"));
  ASSERT_NE(panel, nullptr);
  CargaArchivoEnPanel(v.Pane(), dir_ / "no existe.lHJ");
  EXPECT_TRUE(panel->Editor()->toPlainText().isEmpty());
  ASSERT_EQ(rec_->registros().size(), 1u);
  EXPECT_EQ(rec_->registros()[0].texto.rfind("M1652", 0), 0u);
}

}  // namespace
}  // namespace zv
