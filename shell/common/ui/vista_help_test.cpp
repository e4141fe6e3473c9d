#include "shell/common/ui/vista_help.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBlock>
#include <QTextEdit>
#include <filesystem>

#include "core/ventana_elemento.h"
#include "core/ficheros.h"
#include "core/ui/modal_test.h"
#include "listing/ui/vista_sel_printer.h"
#include "listing/ui/panel_rtf.h"
#include "shell/common/ui/vista_actualiza.h"
#include "shell/common/ui/instrucc.h"
#include "shell/common/ui/prueba_ui.h"
#include "tests/support/parrafos_qt.h"

namespace zv {
namespace {

using prueba::VentanaAyudaTest;

// The text of the first line the pane shows.
QString PrimeraLineaVisible(const PanelRtf& p) { return prueba::PrimerParrafoVisible(p.Editor()); }

QString Normaliza(const std::string& s) { return QString::fromStdString(s).replace("\r\n", "\n"); }

using AyudaTest = VentanaAyudaTest;

TEST_F(AyudaTest, ElementTopicOpensItsBookWithTheHeadingFirst) {
  TemaAyuda = "ZACB";
  FrmHelp w;
  w.resize(520, 260);  // small, so that the book is longer than the pane
  w.show();
  EXPECT_EQ(w.Modelo().C("LbTema").Caption(), "Cimentación");
  EXPECT_EQ(w.Documento(), CarpetaPrograma() + "/lng/Español/Cime.rtf");
  ASSERT_TRUE(Espera([&] { return PrimeraLineaVisible(*w.Panel()) == "Zapatas combinadas"; }))
      << PrimeraLineaVisible(*w.Panel()).toStdString();
  EXPECT_GT(w.Panel()->Editor()->verticalScrollBar()->value(), 0);

  // The menu moves to a topic of another book, and back to the first one.
  QAction* hvir = nullptr;
  for (Control* c : w.Modelo().Array("MnuTema"))
    if (c->Tag() == "HVIR") hvir = w.Accion("MnuTema", c->Index());
  ASSERT_NE(hvir, nullptr);
  hvir->trigger();
  EXPECT_EQ(w.Modelo().TemaActual(), "HVIR");
  EXPECT_EQ(w.Modelo().C("LbTema").Caption(), "Hormigón");
  EXPECT_EQ(w.Documento(), CarpetaPrograma() + "/lng/Español/Horm.rtf");
  EXPECT_TRUE(Espera([&] { return PrimeraLineaVisible(*w.Panel()) == "Vigas regulares"; }));
  EXPECT_EQ(TemaAyuda, "ZACB");  // the help window never writes it
}

TEST_F(AyudaTest, PanelHelpShowsItsTopicModallyAndLeavesTheWindowsTopic) {
  TemaAyuda = "RHVI";
  std::string visto;
  bool modal = false;
  AlAparecer<FrmHelp>([&](FrmHelp* w) {
    visto = w->Modelo().TemaActual();
    modal = w->isModal();
    w->close();
  });
  MuestraAyuda("RHCO");
  EXPECT_EQ(visto, "RHCO");
  EXPECT_TRUE(modal);
  EXPECT_EQ(TemaAyuda, "RHVI");
}

TEST_F(AyudaTest, AWindowsHelpButtonOpensItsTopicOverIt) {
  InstalaAyuda({});
  PideAyuda("ZACB");  // nothing installed: nothing happens
  InstalaAyudaVentanas();
  TemaAyuda = "ZACB";
  std::string visto;
  AlAparecer<FrmHelp>([&](FrmHelp* w) {
    visto = w->Modelo().TemaActual();
    w->close();
  });
  PideAyuda(TemaAyuda);
  InstalaAyuda({});
  EXPECT_EQ(visto, "ZACB");
}

TEST_F(AyudaTest, GeneralHelpStartsAtTheTopAndUnknownTopicsSayWhatIsMissing) {
  TemaAyuda = "";
  {
    FrmHelp w;
    w.show();
    EXPECT_EQ(w.Modelo().TemaActual(), "GRAL");
    EXPECT_EQ(w.Modelo().C("LbTema").Caption(), "Ayuda general");
    Procesa();
    EXPECT_EQ(w.Panel()->Editor()->verticalScrollBar()->value(), 0);
  }
  for (const char* tema : {"RHFR", "XXXX"}) {
    TemaAyuda = tema;
    FrmHelp w;
    w.show();
    const std::string ruta = CarpetaPrograma() + "/lng/Español/.rtf";
    EXPECT_EQ(w.Modelo().C("LbTema").Caption(), "");
    EXPECT_EQ(w.Panel()->Editor()->toPlainText(),
              Normaliza("\r\n" + Msg(211) + "\r\n" + ruta + "\r\n\r\n" + Msg(152)));
    EXPECT_FALSE(Msg(211).empty());
    EXPECT_FALSE(Msg(152).empty());
    EXPECT_TRUE(w.Documento().empty());
  }
  EXPECT_EQ(Cajas().registros().size(), 0u);
}

TEST_F(AyudaTest, DamagedHugeOrMissingBooksGiveAMessageInThePane) {
  namespace fs = std::filesystem;
  const std::string lng = tmp_ / "prog/lng/Español";
  fs::create_directories(lng);
  FijaCarpetaPrograma(tmp_ / "prog");
  // Unbalanced groups, a bookmark that never closes, binary noise.
  tmp_.Crea("prog/lng/Español/Cime.rtf",
            std::string("{\\rtf1{{{{{\\*\\bkmkstart ZACB Zapatas\\bin999999 \x01\x02\xff", 40));
  {
    TemaAyuda = "ZACB";
    FrmHelp w;
    w.show();
    Procesa();
    EXPECT_EQ(w.Modelo().C("LbTema").Caption(), "Cimentación");
  }
  {
    std::filesystem::resize_file(tmp_.Crea("prog/lng/Español/Horm.rtf", "{\\rtf1 "),
                                 (8u << 20) + 1);
    TemaAyuda = "HVIG";
    FrmHelp w;
    EXPECT_TRUE(w.Panel()->Editor()->toPlainText().contains(QString::fromStdString(Msg(1791))));
    EXPECT_TRUE(w.Documento().empty());
  }
  {
    TemaAyuda = "AVIG";  // no Acer.rtf in this pack
    FrmHelp w;
    EXPECT_TRUE(
        w.Panel()->Editor()->toPlainText().contains(QString::fromStdString(lng + "/Acer.rtf")));
  }
}

TEST_F(AyudaTest, SaveCopiesTheBookIntoTheUserDataFolderAndSaysWhere) {
  TemaAyuda = "ACCI";
  FrmHelp w;
  {
    auto* boton_w = qobject_cast<QPushButton*>(w.Widget("Save"));
    ASSERT_NE(boton_w, nullptr);
    boton_w->click();
  }
  const std::string destino = CarpetaDatosUsuario() + "/Acci.rtf";
  ASSERT_TRUE(ExisteArchivo(destino));
  EXPECT_EQ(LeeArchivo(destino), LeeArchivo(CarpetaPrograma() + "/lng/Español/Acci.rtf"));
  ASSERT_EQ(Cajas().registros().size(), 1u);
  EXPECT_NE(Cajas().registros()[0].texto.find(Msg(1790)), std::string::npos);
  EXPECT_NE(Cajas().registros()[0].texto.find(destino), std::string::npos);
}

QString TextoPdf(const QString& pdf) {
  QProcess p;
  p.start("pdftotext", {"-enc", "UTF-8", pdf, "-"});
  if (!p.waitForFinished(20000)) return {};
  return QString::fromUtf8(p.readAllStandardOutput());
}

using GuiaTest = VentanaAyudaTest;

TEST_F(GuiaTest, ReminderBoxOnlyOnTheProgramGuide) {
  {
    Instrucc w("prog");
    w.show();
    auto* caja = qobject_cast<QCheckBox*>(w.Widget("Check1"));
    ASSERT_NE(caja, nullptr);
    EXPECT_TRUE(caja->isVisible());
    EXPECT_TRUE(caja->isChecked());  // first start: nothing stored
    EXPECT_TRUE(w.Panel()->Editor()->toPlainText().startsWith("El programa Zelvarin"));
    caja->click();
    auto* esc = w.findChild<QShortcut*>();
    ASSERT_NE(esc, nullptr);
    ASSERT_EQ(esc->key(), QKeySequence(Qt::Key_Escape));
    emit esc->activated();  // Escape closes it as "Salir" does
    EXPECT_FALSE(w.isVisible());
  }
  // Checked before the next start, which would otherwise wait on the guide.
  ASSERT_EQ(GetSetting("Zelvarin4", "Preferencias", "Aviso"), "No");
  // The next start shows nothing.
  EXPECT_EQ(MuestraAvisosDeArranque(nullptr, true), AvisoArranque::Nada);
  for (const char* pagina : {"faq", "Noved"}) {
    Instrucc w(pagina);
    w.show();
    EXPECT_FALSE(w.Widget("Check1")->isVisible()) << pagina;
    EXPECT_FALSE(w.Panel()->Editor()->toPlainText().isEmpty()) << pagina;
    w.close();
    EXPECT_EQ(GetSetting("Zelvarin4", "Preferencias", "Aviso"), "No") << pagina;
  }
}

TEST_F(GuiaTest, FirstStartShowsTheGuideModallyAndAPendingUpdateReplacesIt) {
  bool visto = false;
  AlAparecer<Instrucc>([&](Instrucc* w) {
    visto = w->Modelo().Pagina() == "prog" && w->Widget("Check1")->isVisible();
    w->close();
  });
  EXPECT_EQ(MuestraAvisosDeArranque(nullptr, true), AvisoArranque::Recordatorio);
  EXPECT_TRUE(visto);
  EXPECT_EQ(GetSetting("Zelvarin4", "Preferencias", "Aviso"), "Si");
  // Not at start-up (the main window back from an element window): nothing.
  EXPECT_EQ(MuestraAvisosDeArranque(nullptr, false), AvisoArranque::Nada);

  ActualizacionPendiente = true;
  EXPECT_EQ(MuestraAvisosDeArranque(nullptr, true), AvisoArranque::Actualizacion);
  EXPECT_FALSE(ActualizacionPendiente);
  FrmActualizaViaWeb* w = nullptr;
  for (QWidget* t : QApplication::topLevelWidgets())
    if (auto* a = qobject_cast<FrmActualizaViaWeb*>(t); a && a->isVisible()) w = a;
  ASSERT_NE(w, nullptr);
  w->close();
  Procesa();
}

TEST_F(GuiaTest, PrintingWithoutPrintersWritesAPdfWithThePageHeading) {
  FijaFuenteImpresoras([] { return QList<ImpresoraSistema>{}; });
  const QString pdf = QString::fromStdString(tmp_ / "prog.pdf");
  FijaPideArchivoPdf([pdf](QWidget*) { return pdf; });
  {
    Instrucc w("prog");
    {
      auto* boton_w = qobject_cast<QPushButton*>(w.Widget("Imprime"));
      ASSERT_NE(boton_w, nullptr);
      boton_w->click();
    }
  }
  FijaFuenteImpresoras({});
  FijaPideArchivoPdf({});
  EXPECT_TRUE(TextoPdf(pdf).contains("El programa Zelvarin"));
}

TEST_F(GuiaTest, SavingAPageWritesItUnderItsNameInTheUserDataFolder) {
  Instrucc w("Noved");
  {
    auto* boton_w = qobject_cast<QPushButton*>(w.Widget("Save"));
    ASSERT_NE(boton_w, nullptr);
    boton_w->click();
  }
  EXPECT_EQ(LeeArchivo(CarpetaDatosUsuario() + "/Noved.rtf"),
            LeeArchivo(CarpetaPrograma() + "/lng/Español/Noved.rtf"));
  // A missing page is saved as the text the pane shows.
  FijaCarpetaPrograma(tmp_ / "vacio");
  Instrucc f("faq");
  EXPECT_TRUE(f.Panel()->Editor()->toPlainText().contains(QString::fromStdString(Msg(211))));
  {
    auto* boton_w = qobject_cast<QPushButton*>(f.Widget("Save"));
    ASSERT_NE(boton_w, nullptr);
    boton_w->click();
  }
  EXPECT_NE(LeeArchivo(CarpetaDatosUsuario() + "/faq.rtf").find("\\rtf1"), std::string::npos);
}

}  // namespace
}  // namespace zv
