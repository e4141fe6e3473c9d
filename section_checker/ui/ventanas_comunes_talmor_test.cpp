// The windows Talmor shares with the main program, as Talmor shows them
// (offscreen): the help book "Secciones HA", the about box, the concrete
// properties ("CAME") in Menu's place and the update check of Talmor 1.05.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QMouseEvent>
#include <QTextEdit>
#include <filesystem>

#include "controls/ui/enlace_dibujados.h"
#include "core/datos_planta.h"
#include "core/ficheros.h"
#include "core/ui/modal_test.h"
#include "core/ventana_elemento.h"
#include "listing/ui/panel_rtf.h"
#include "listing/ui/vista_sel_printer.h"
#include "section_checker/entorno_talmor_prueba.h"
#include "section_checker/menu_talmor.h"
#include "section_checker/ui/ventanas_talmor.h"
#include "shell/common/aplicacion.h"
#include "shell/common/ui/autor.h"
#include "shell/common/ui/prueba/servidor_prueba.h"
#include "shell/common/ui/prueba_ui.h"
#include "shell/common/ui/vista_actualiza.h"
#include "shell/common/ui/vista_help.h"
#include "shell/common/ui/vista_qt.h"
#include "shell/common/ventanas_ayuda.h"
#include "tests/support/parrafos_qt.h"

namespace zv {
namespace {

namespace fs = std::filesystem;
using prueba::Servidor;

// Polls through VentanaAyudaTest::Espera for up to ms (5 s by default) and returns its result.
bool EsperaTalmor(const std::function<bool()>& hecho, int ms = 5000) {
  return prueba::VentanaAyudaTest::Espera(hecho, ms);
}

// The first paragraph in view tells which topic the help pane has scrolled to.
QString PrimeraLineaTalmor(const PanelRtf& p) { return prueba::PrimerParrafoVisible(p.Editor()); }

// Writes the PDF's text to standard output ("-") with the external pdftotext tool. If that tool
// takes longer than 20 s the result is empty, so the content checks fail instead of hanging.
QString TextoPdfTalmor(const QString& pdf) {
  QProcess p;
  p.start("pdftotext", {"-enc", "UTF-8", pdf, "-"});
  if (!p.waitForFinished(20000)) return {};
  return QString::fromUtf8(p.readAllStandardOutput());
}

class ComunesTalmor : public prueba::EntornoTalmor {
 protected:
  // Saves the shared help, author and update settings before they are set up as Talmor's, so that
  // the destructor can restore them for other tests.
  ComunesTalmor()
      : ayuda_(AyudaPrograma()), autor_(ConfiguracionAutor()), act_(ConfiguracionActualiza()) {
    RegistraControlesDibujados();
    ConfiguraVentanasComunesTalmor();
  }
  // Restores every shared setting this fixture or a test changed and closes any visible top-level
  // window, so nothing leaks into the next test.
  ~ComunesTalmor() override {
    InstalaAyuda({});
    FijaAyudaPrograma(ayuda_);
    ConfiguracionAutor() = autor_;
    ConfiguracionActualiza() = act_;
    FijaFuenteImpresoras({});
    FijaPideArchivoPdf({});
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible()) w->close();
    // Widgets released with deleteLater are destroyed only once their DeferredDelete events are
    // delivered.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // Overwriting replaces any damaged copy that an earlier test left in the program folder.
  void CopiaLibro() {
    fs::copy_file(fs::path(ZEL_SOURCE_DIR) / "data/TALMOR/Secc.rtf",
                  fs::path(CarpetaPrograma()) / "Secc.rtf", fs::copy_options::overwrite_existing);
  }
  // Talmor with its windows, past its start, on its main window.
  MenuTalmor& ArrancaMenu(Aplicacion& app) {
    // The order matters: the platform, then the window registrations, then the start, and only
    // then Menu is shown.
    InstalaPlataformaQt(app);
    RegistraVentanasTalmor(app);
    InicializaTalmor();
    app.Muestra("Menu");
    ProcesaPendientesQt();
    auto* m = app.Ventana<MenuTalmor>("Menu");
    EXPECT_NE(m, nullptr);
    return *m;
  }
  template <class W>
  static W* Visible() {
    for (QWidget* t : QApplication::topLevelWidgets())
      if (auto* w = qobject_cast<W*>(t); w && w->isVisible()) return w;
    return nullptr;
  }

 private:
  ConfigAyuda ayuda_;
  ConfigAutor autor_;
  ConfigActualiza act_;
};

// ------------------------------------------------------------------ help

TEST_F(ComunesTalmor, ACheckWindowsHelpOpensSeccAtItsTopicAndTheMenuMovesOn) {
  CopiaLibro();
  // SCOR is the shear topic, whose first paragraph is "Cortante".
  TemaAyuda = "SCOR";
  std::string caption, titulo, tema, primera, tras_menu, documento;
  bool modal = false, guardar = true;
  // The callback runs when the help window appears. It records what it sees and closes the window,
  // so the checks below run after PideAyuda returns.
  AlAparecer<FrmHelp>([&](FrmHelp* w) {
    modal = w->isModal();
    caption = w->windowTitle().toStdString();
    titulo = w->Modelo().C("LbTema").Caption();
    tema = w->Modelo().TemaActual();
    documento = w->Documento();
    guardar = w->Widget("Save")->isVisible();
    // Waits until the pane has actually scrolled to the topic before reading it.
    EsperaTalmor([&] { return PrimeraLineaTalmor(*w->Panel()) == "Cortante"; });
    primera = PrimeraLineaTalmor(*w->Panel()).toStdString();
    w->resize(520, 260);  // small, so that the book goes on below its last topics
    prueba::VentanaAyudaTest::Procesa();
    // Finds the "Flecha" entry of the topic menu by its caption and fires its action.
    for (Control* c : w->Modelo().Array("MnuTema"))
      if (c->Caption() == "Flecha") w->Accion("MnuTema", c->Index())->trigger();
    EsperaTalmor([&] { return PrimeraLineaTalmor(*w->Panel()) == "Flecha"; });
    tras_menu = w->Modelo().TemaActual() + " " + PrimeraLineaTalmor(*w->Panel()).toStdString();
    w->close();
  });
  PideAyuda(TemaAyuda);  // the help button of the shear window
  EXPECT_TRUE(modal);
  EXPECT_EQ(caption, "Ayuda Secciones Hormigón Armado");
  EXPECT_EQ(titulo, "Secciones HA");
  EXPECT_EQ(tema, "SCOR");
  EXPECT_EQ(documento, CarpetaPrograma() + "/Secc.rtf");
  EXPECT_FALSE(guardar);
  EXPECT_EQ(primera, "Cortante");
  // Choosing the entry switches the topic code to SFLE as well as the text in view.
  EXPECT_EQ(tras_menu, "SFLE Flecha");
}

TEST_F(ComunesTalmor, WithoutSeccThePaneSaysWhatIsMissingAndPrintsIt) {
  // With an empty printer list, printing writes a PDF to the path that the picker lambda returns.
  FijaFuenteImpresoras([] { return QList<ImpresoraSistema>{}; });
  const QString pdf = QString::fromStdString(tmp_ / "ayuda.pdf");
  FijaPideArchivoPdf([pdf](QWidget*) { return pdf; });
  struct {
    const char* tema;
    const char* fichero;
  } casos[] = {{"SCOR", "/Secc.rtf"}, {"", "/.rtf"}};  // "" is "GRAL": no row
  for (const auto& c : casos) {
    TemaAyuda = c.tema;
    FrmHelp w;
    w.show();
    // An empty topic is shown as GRAL.
    EXPECT_EQ(w.Modelo().TemaActual(), *c.tema ? c.tema : "GRAL");
    EXPECT_EQ(w.Modelo().C("LbTema").Caption(), "Secciones HA");
    // With the book missing, the pane holds message 211, the path it looked for, a blank line and
    // message 152. An empty topic gives the file name ".rtf".
    const std::string ruta = CarpetaPrograma() + c.fichero;
    EXPECT_EQ(w.Panel()->Editor()->toPlainText().toStdString(),
              "\n" + Msg(211) + "\n" + ruta + "\n\n" + Msg(152));
    // The old PDF is removed so that the text read next comes from this print.
    fs::remove(pdf.toStdString());
    {
      auto* boton_w = qobject_cast<QPushButton*>(w.Widget("Imprime"));
      ASSERT_NE(boton_w, nullptr);
      boton_w->click();
    }
    const QString texto = TextoPdfTalmor(pdf);
    EXPECT_TRUE(texto.contains(QString::fromStdString(Msg(211)))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QString::fromStdString(Msg(152))));
  }
}

TEST_F(ComunesTalmor, PrintingATopicWithoutPrintersGivesAPdfWithItsHeading) {
  CopiaLibro();
  FijaFuenteImpresoras([] { return QList<ImpresoraSistema>{}; });
  const QString pdf = QString::fromStdString(tmp_ / "torsion.pdf");
  FijaPideArchivoPdf([pdf](QWidget*) { return pdf; });
  // STOR is the torsion topic; its heading and article reference must reach the PDF.
  TemaAyuda = "STOR";
  FrmHelp w;
  w.show();
  {
    auto* boton_w = qobject_cast<QPushButton*>(w.Widget("Imprime"));
    ASSERT_NE(boton_w, nullptr);
    boton_w->click();
  }
  const QString texto = TextoPdfTalmor(pdf);
  EXPECT_TRUE(texto.contains("Torsión")) << texto.left(300).toStdString();
  EXPECT_TRUE(texto.contains("art. 45"));
}

TEST_F(ComunesTalmor, DamagedOrHugeBooksGiveAMessageInThePaneNotACrash) {
  // Unbalanced groups, a bookmark that never closes, binary noise.
  tmp_.Crea("suite/TALMOR/Secc.rtf",
            std::string("{\\rtf1{{{{{\\*\\bkmkstart SCOR Cortante\\bin999999 \x01\x02\xff", 45));
  TemaAyuda = "SCOR";
  {
    // For the damaged book the test only requires that the window opens and keeps its heading.
    FrmHelp w;
    w.show();
    prueba::VentanaAyudaTest::Procesa();
    EXPECT_EQ(w.Modelo().C("LbTema").Caption(), "Secciones HA");
  }
  // 8u << 20 is 8388608, so the file is one byte over 8 MiB. It is refused with message 1791 and
  // no document is kept.
  fs::resize_file(tmp_.Crea("suite/TALMOR/Secc.rtf", "{\\rtf1 "), (8u << 20) + 1);
  FrmHelp w;
  EXPECT_TRUE(w.Panel()->Editor()->toPlainText().contains(QString::fromStdString(Msg(1791))));
  EXPECT_TRUE(w.Documento().empty());
}

// ------------------------------------------------------------- about box

TEST_F(ComunesTalmor, AboutBoxModalFromTheButtonModelessFromTheTitleLine) {
  Aplicacion app;
  MenuTalmor& menu = ArrancaMenu(app);
  EXPECT_TRUE(menu.C("UCBhelp").Enabled());
  EXPECT_TRUE(menu.C("UCBCarMec").Enabled());
  std::string producto, linea;
  bool modal = false;
  // Inside the callback the box's captions are read and its close button is clicked, which ends
  // the modal run.
  AlAparecer<Autor>([&](Autor* w) {
    modal = w->isModal();
    producto = w->Modelo().C("LabelLG1").Caption() + " " + w->Modelo().C("LabelLG2").Caption();
    linea = w->Modelo().C("LbLinea").Caption();
    {
      auto* boton_w = qobject_cast<QPushButton*>(w->Widget("CmdCerrar"));
      ASSERT_NE(boton_w, nullptr);
      boton_w->click();
    }
  });
  // The help button opens the about box modally.
  menu.C("UCBhelp").UsuarioPulsa();
  ProcesaPendientesQt();
  EXPECT_TRUE(modal);
  EXPECT_EQ(producto, "TALMOR 1");
  EXPECT_EQ(linea, "CALCULO SECCIONES HORMIGON ARMADO");
  EXPECT_EQ(app.Ventana("Autor"), nullptr);
  // Closing the box leaves the same Menu instance loaded and visible.
  ASSERT_EQ(app.Ventana("Menu"), &menu);  // closing it brings nothing back
  EXPECT_TRUE(menu.Visible());

  QWidget* titulo = VistaDe(menu)->Widget("Label3");
  ASSERT_NE(titulo, nullptr);
  // A synthetic left-button release on Label3 goes through the title's event filter, which opens
  // the box modelessly.
  QMouseEvent suelta(QEvent::MouseButtonRelease, QPointF(5, 5), titulo->mapToGlobal(QPointF(5, 5)),
                     Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(titulo, &suelta);
  ProcesaPendientesQt();
  ASSERT_NE(app.Ventana("Autor"), nullptr);
  Autor* autor = Visible<Autor>();
  ASSERT_NE(autor, nullptr);
  EXPECT_FALSE(autor->isModal());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  // A check button still works while it is open.
  menu.C("UCBCarMec").UsuarioPulsa();
  ProcesaPendientesQt();
  EXPECT_EQ(app.Ventana("Menu"), nullptr);
  ASSERT_NE(app.Ventana("CAME"), nullptr);
  EXPECT_NE(app.Ventana("Autor"), nullptr);
  app.Ventana("CAME")->C("CmdSalir").UsuarioPulsa();
  ProcesaPendientesQt();
  // Leaving CAME brings Menu back.
  auto* otro = app.Ventana<MenuTalmor>("Menu");
  ASSERT_NE(otro, nullptr);
  // Quitting with the about box open: the main window goes, Talmor ends
  // once the box has been closed.
  otro->C("CmdSalir").UsuarioPulsa();
  ProcesaPendientesQt();
  EXPECT_EQ(app.Ventana("Menu"), nullptr);
  ASSERT_NE(app.Ventana("Autor"), nullptr);
  // The program does not end while the about box is still open.
  EXPECT_FALSE(app.Terminada());
  app.Ventana("Autor")->C("CmdCerrar").UsuarioPulsa();
  ProcesaPendientesQt();
  EXPECT_TRUE(app.Terminada());
}

// ------------------------------------------------- concrete properties

TEST_F(ComunesTalmor, CameTakesMenusPlaceWithDesignTextsAndKeepsTheUsersChoice) {
  // A pack section for the window, which Talmor must not apply.
  Escribe(tmp_ / "suite/TALMOR/lng/Español/LngForms.txt",
          "frmHormigon [Form]\r\n.Caption\tOtro título\r\n");
  // The values are set away from their defaults to check that opening and leaving CAME leaves them
  // as they are.
  CoefArido = 0.7f;
  CoefBeta = 0.8f;
  Aplicacion app;
  MenuTalmor& menu = ArrancaMenu(app);
  menu.C("UCBCarMec").UsuarioPulsa();
  ProcesaPendientesQt();
  EXPECT_EQ(app.Ventana("Menu"), nullptr);
  Formulario* h = app.Ventana("CAME");
  ASSERT_NE(h, nullptr);
  ASSERT_NE(VistaDe(*h), nullptr);
  EXPECT_TRUE(VistaDe(*h)->isVisible());
  // The design caption shows, not the "Otro título" of the pack section.
  EXPECT_EQ(h->Caption(), "Características mecánicas del hormigón");
  EXPECT_EQ(h->C("CmbEdad").Text(), "28");
  // Index 6 is the granite aggregate (1.1) used in the worked numbers below.
  EXPECT_EQ(h->C("CmbArido").ListIndex(), 6);
  EXPECT_EQ(h->C("CmbArido").Text(), Msg(1256));
  EXPECT_EQ(h->C("CmbEndur").ListIndex(), 0);
  EXPECT_EQ(h->C("CmbEndur").Text(), Msg(169));
  // fck 25, 28 days, granite (1.1), normal hardening (EHE art. 39.6, 39.1):
  // fcm = 25 + 8 = 33; E0j = 10000 · 33^(1/3) · 1.1 · 1.0 = 10000 · 3.20753 · 1.1
  // = 35282.8 → 35282; Ej = 0.85 · E0j = 29990.4 → 29990; fck^(2/3) = 8.5499:
  // fctk = 0.21 · 8.5499 = 1.7955 → 1.79, fctm = 2.5650 → 2.56, fct95 = 3.3345 → 3.33.
  const std::pair<const char*, const char*> esperado[] = {
      {"Lbfcm", "33"},   {"Lbfckj", "25"},   {"LbE0j", "35282"},  {"LbEj", "29990"},
      {"Lbfctk", "1.79"}, {"Lbfctm", "2.56"}, {"Lbfct95", "3.33"}};
  for (const auto& [n, v] : esperado) EXPECT_EQ(h->C(n).Caption(), v) << n;
  // Junk typed into the strength: dashes, no crash, nothing stored.
  h->C("TxFck28").UsuarioEscribe("2x5");
  // A strength that fails to parse turns the derived values into dashes.
  EXPECT_EQ(h->C("LbEj").Caption(), "–");
  h->C("TxFck28").UsuarioEscribe("25");
  // Opening and closing changes no later result.
  h->C("CmdSalir").UsuarioPulsa();
  ProcesaPendientesQt();
  EXPECT_EQ(app.Ventana("CAME"), nullptr);
  // The first session chose nothing, so the earlier coefficients survive.
  EXPECT_FLOAT_EQ(CoefArido, 0.7f);
  EXPECT_FLOAT_EQ(CoefBeta, 0.8f);
  auto* vuelta = app.Ventana<MenuTalmor>("Menu");
  ASSERT_NE(vuelta, nullptr);
  EXPECT_TRUE(vuelta->Visible());
  EXPECT_EQ(vuelta->C("CmbHorm").Text(), "HA-25");
  // Menu comes back with its concrete and code choice unchanged.
  EXPECT_EQ(vuelta->C("OpEHE", 1).Value(), 1);

  // 90 days, normal hardening: CoefBeta 1.09, still set once closed.
  vuelta->C("UCBCarMec").UsuarioPulsa();
  ProcesaPendientesQt();
  h = app.Ventana("CAME");
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(h->C("CmbEdad").Text(), "28");  // every opening starts at 28 days
  // Index 3 is 90 days. Choosing it sets CoefBeta to 1.09 at once, and CoefArido to the granite
  // 1.1.
  h->C("CmbEdad").UsuarioElige(3);
  EXPECT_FLOAT_EQ(CoefBeta, 1.09f);
  EXPECT_FLOAT_EQ(CoefArido, 1.1f);
  h->C("CmdSalir").UsuarioPulsa();
  ProcesaPendientesQt();
  // Unlike the first session, the choice made here outlives the window.
  EXPECT_FLOAT_EQ(CoefBeta, 1.09f);
  ASSERT_NE(app.Ventana("Menu"), nullptr);
  app.Ventana("Menu")->C("CmdSalir").UsuarioPulsa();
  ProcesaPendientesQt();
  EXPECT_TRUE(app.Terminada());
}

// ---------------------------------------------------------------- update

class ActualizaTalmor : public ComunesTalmor {
 protected:
  // Writes the two CRLF lines of the version file. The second line is the address used in testing
  // mode, as NoServerNoAddressAndTestingMode shows.
  void InfoVer(const std::string& uno, const std::string& dos = {}) {
    tmp_.Crea("suite/TALMOR/InfoVer", uno + "\r\n" + dos + "\r\n");
  }
  // Builds the check window and waits up to 10 s for its comprobado signal.
  std::unique_ptr<FrmActualizaViaWeb> Comprueba(bool modo_pruebas = false) {
    auto w = std::make_unique<FrmActualizaViaWeb>(false, modo_pruebas);
    bool fin = false;
    QObject::connect(w.get(), &FrmActualizaViaWeb::comprobado, [&] { fin = true; });
    EXPECT_TRUE(EsperaTalmor([&] { return fin; }, 10000));
    return w;
  }
};

TEST_F(ActualizaTalmor, TalmorsVersionTextComparedWithTalmor105) {
  struct {
    const char* texto;
    int resultado;
    const char* web;
  } casos[] = {
      {"Producto Talmor\r\nMayor 1\r\nMenor 5\r\nInstalador https://d.invalid/t105.exe\r\n", 1289,
       "1.05"},
      {"Producto Talmor\r\nMayor 1\r\nMenor 6\r\nInstalador https://d.invalid/t106.exe\r\n", 1288,
       "1.06"},
      // The main program's text, even of a higher version, is not Talmor's.
      {"Producto Zelvarin\r\nMayor 9\r\nMenor 0\r\nInstalador https://d.invalid/z.exe\r\n", 1290,
       "?"},
  };
  for (const auto& c : casos) {
    // The test server answers every request with the case's text, and InfoVer points at it.
    Servidor s(Servidor::Modo::Responde, c.texto);
    InfoVer(s.Url("InfoverT1.txt"));  // in Talmor's own program folder
    auto w = Comprueba();
    const Formulario& f = w->Modelo();
    // 1289 means the same version, 1288 a newer Talmor and 1290 another product's text.
    EXPECT_EQ(f.C("LbResultado").Caption(), Msg(c.resultado)) << c.texto;
    EXPECT_EQ(f.C("LbversionWeb").Caption(), c.web) << c.texto;
    EXPECT_EQ(f.C("Lbversion").Caption(), "1.05");
    EXPECT_EQ(f.C("Label9").Caption(), "Talmor");
    // The download button shows only when a newer Talmor was found.
    EXPECT_EQ(f.C("UCBdescargar").Visible(), c.resultado == 1288) << c.texto;
    if (c.resultado == 1288) {
      EXPECT_EQ(f.C("UCBdescargar").Caption(), "Descargar actualización");
      EXPECT_EQ(w->DireccionInstalador(), "https://d.invalid/t106.exe");
    }
    // Each check makes exactly one request, to the path on the first line.
    EXPECT_EQ(s.rutas, QList<QByteArray>{"/InfoverT1.txt"});
  }
}

TEST_F(ActualizaTalmor, NoServerNoAddressAndTestingMode) {
  std::string cerrado;
  {
    // The server goes out of scope at the end of the block, so its address refuses connections and
    // the check ends with message 1287.
    Servidor s(Servidor::Modo::Calla);
    cerrado = s.Url("v.txt");
  }
  InfoVer(cerrado);
  EXPECT_EQ(Comprueba()->Modelo().C("LbResultado").Caption(), Msg(1287));
  // A line that is not a web address is no address: no check.
  InfoVer("file:///etc/passwd");
  EXPECT_EQ(Comprueba()->Modelo().C("LbResultado").Caption(), Msg(1287));
  Servidor s(Servidor::Modo::Responde,
             "P Talmor\r\nM 1\r\nm 6\r\nI https://d.invalid/t.exe\r\n");
  // In testing mode only the second line is used, so just /dos.txt is requested. The short labels
  // still read as a newer Talmor (1288).
  InfoVer(s.Url("uno.txt"), s.Url("dos.txt"));
  EXPECT_EQ(Comprueba(true)->Modelo().C("LbResultado").Caption(), Msg(1288));
  EXPECT_EQ(s.rutas, QList<QByteArray>{"/dos.txt"});
}

TEST_F(ActualizaTalmor, TheStartChecksUnlessBuscaVersionIsNo) {
  Servidor s(Servidor::Modo::Responde, "P Talmor\r\nM 1\r\nm 5\r\nI https://d.invalid/t.exe\r\n");
  InfoVer(s.Url("v.txt"));
  // Three rounds: "No", the setting deleted, and "Si".
  for (const char* valor : std::initializer_list<const char*>{"No", nullptr, "Si"}) {
    if (valor)
      SaveSetting(AjustesTalmor, "Preferencias", "BuscaVersion", valor);
    else
      DeleteSetting(AjustesTalmor, "Preferencias", "BuscaVersion");
    // Requests are counted per round because the server lives through all three.
    const int antes = static_cast<int>(s.rutas.size());
    {
      Aplicacion app;
      InstalaPlataformaQt(app);
      RegistraVentanasTalmor(app);
      app.Muestra("Splash");
      // With "No" the test waits 400 ms and expects no request; otherwise it waits for exactly
      // one.
      if (valor && std::string(valor) == "No")
        prueba::VentanaAyudaTest::Procesa(400);
      else
        EXPECT_TRUE(EsperaTalmor([&] { return static_cast<int>(s.rutas.size()) == antes + 1; }));
      EXPECT_EQ(static_cast<int>(s.rutas.size()), antes + (valor && std::string(valor) == "No" ? 0 : 1))
          << (valor ? valor : "(none)");
      FinDelPrograma = true;  // the splash's end opens nothing
      // Every loaded window is unloaded before this round's Aplicacion goes out of scope.
      for (const auto& k : app.Cargadas()) app.Descarga(k);
      ProcesaPendientesQt();
    }
    FinDelPrograma = false;
    // Resets the start state so that the next round starts afresh.
    OlvidaInicioTalmor();
  }
}

TEST_F(ActualizaTalmor, ANewerTalmorFoundHiddenShowsOnTopAtTheNextMenuOnly) {
  Servidor s(Servidor::Modo::Responde, "P Talmor\r\nM 1\r\nm 6\r\nI https://d.invalid/t.exe\r\n");
  InfoVer(s.Url("v.txt"));
  Aplicacion app;
  InstalaPlataformaQt(app);
  RegistraVentanasTalmor(app);
  // The start: the silent check runs hidden while the picture shows.
  app.Muestra("Splash");
  // The hidden check flags a newer version while only the start-up window shows.
  ASSERT_TRUE(EsperaTalmor([] { return ActualizacionPendiente; }, 10000));
  EXPECT_EQ(Visible<FrmActualizaViaWeb>(), nullptr);
  ASSERT_TRUE(EsperaTalmor([&] { return app.Ventana("Menu") != nullptr; }));
  ProcesaPendientesQt();
  // The first Menu consumes the flag and shows the check window on top, and that window checks
  // again.
  EXPECT_FALSE(ActualizacionPendiente);
  FrmActualizaViaWeb* w = Visible<FrmActualizaViaWeb>();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  ASSERT_TRUE(EsperaTalmor([&] { return !w->Comprobando(); }, 10000));
  EXPECT_EQ(w->Modelo().C("LbResultado").Caption(), Msg(1288));
  // Nothing else of Talmor is on top.
  EXPECT_FALSE(VistaDe(*app.Ventana("Menu"))->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  w->Modelo().C("CmdSalir").UsuarioPulsa();
  ProcesaPendientesQt();
  EXPECT_EQ(app.Ventana("frmActualizaViaWeb"), nullptr);
  // The next main window (after a check window) shows nothing.
  app.Ventana("Menu")->C("UCBCarMec").UsuarioPulsa();
  ProcesaPendientesQt();
  app.Ventana("CAME")->C("CmdSalir").UsuarioPulsa();
  ProcesaPendientesQt();
  ASSERT_NE(app.Ventana("Menu"), nullptr);
  EXPECT_EQ(app.Ventana("frmActualizaViaWeb"), nullptr);
  EXPECT_EQ(Visible<FrmActualizaViaWeb>(), nullptr);
  app.Ventana("Menu")->C("CmdSalir").UsuarioPulsa();
  ProcesaPendientesQt();
}

}  // namespace
}  // namespace zv
