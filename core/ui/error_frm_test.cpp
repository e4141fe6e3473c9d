#include "core/ui/error_frm.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

#include "core/ajustes.h"
#include "core/carpetas.h"
#include "core/cp1252.h"
#include "core/errores.h"
#include "core/ficheros.h"
#include "core/globales.h"
#include "core/interaccion_recorder.h"
#include "core/ui/interaccion_qt.h"
#include "core/ui/modal_test.h"
#include "platform/info_sistema.h"

namespace zv {
namespace {

class ErrorWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(tmp_.isValid());
    datos_ = (tmp_.path() + "/datos").toStdString();
    carpeta_antes_ = CarpetaDatosUsuario();
    FijaCarpetaDatosUsuario(datos_);
    sep_antes_ = SepDecimal;
    SepDecimal = ".";
    fin_antes_ = InstalaFinPrograma([this](int e) { finales_.push_back(e); });
    QCoreApplication::setApplicationName("Zelvarin");
  }
  void TearDown() override {
    InstalaFinPrograma(std::move(fin_antes_));
    SepDecimal = sep_antes_;
    FijaCarpetaDatosUsuario(carpeta_antes_);
  }

  // A main window standing for the program's own windows.
  static void Ventana(QMainWindow& w) {
    auto* c = new QWidget(&w);
    c->setAutoFillBackground(true);
    QPalette p = c->palette();
    p.setColor(QPalette::Window, QColor(200, 30, 30));
    c->setPalette(p);
    w.setCentralWidget(c);
    w.setGeometry(100, 100, 320, 240);
    w.show();
  }

  QTemporaryDir tmp_;
  std::string datos_;
  std::string carpeta_antes_;
  std::string sep_antes_;
  FinPrograma fin_antes_;
  std::vector<int> finales_;
  AjustesMemoriaInstalados ajustes_;
};

TEST_F(ErrorWindow, GuardedHandlerShowsTheWindowAndRetryLetsTheCallerGoOn) {
  InteraccionQt ui("Zelvarin4", {4, 3, 0});
  Interaccion* prev = InstalaInteraccion(&ui);
  QMainWindow menu;
  Ventana(menu);

  struct Visto {
    bool visto = false;
    QString titulo, pane, tras_abrir, tras_cerrar;
    int alto0 = 0, alto_abierto = 0, alto_cerrado = 0, alto_pane = 0;
  } v;
  AlAparecer<ErrorFrm>([&v](ErrorFrm* f) {
    v.visto = true;
    v.titulo = f->windowTitle();
    v.pane = f->findChild<QPlainTextEdit*>("TxDescripcion")->toPlainText();
    v.alto_pane = f->findChild<QPlainTextEdit*>("TxDescripcion")->height();
    auto* detalles = f->findChild<QPushButton*>("cmd_Detail");
    v.alto0 = f->height();
    detalles->click();
    v.alto_abierto = f->height();
    v.tras_abrir = detalles->text();
    detalles->click();
    v.alto_cerrado = f->height();
    v.tras_cerrar = detalles->text();
    f->findChild<QPushButton*>("CmdRetry")->click();
  });

  std::vector<std::string> traza;
  auto Menu_Load = [&] {
    Protege("Menu_Load", [&] {
      traza.push_back("antes");
      double r = Divide(1.0, 0.0, "Divide");
      traza.push_back("despues " + std::to_string(r));
    });
  };
  Menu_Load();
  traza.push_back("llamador sigue");
  InstalaInteraccion(prev);

  ASSERT_TRUE(v.visto);
  EXPECT_EQ(v.titulo, "Error Nº : 11");
  const QStringList lineas = v.pane.split('\n');
  ASSERT_EQ(lineas.size(), 6) << v.pane.toStdString();
  EXPECT_TRUE(lineas[0].startsWith("Zelvarin 4 v.4.030  Se produjo un error el ")) << lineas[0].toStdString();
  EXPECT_EQ(lineas[1], "Número: 11");
  EXPECT_EQ(lineas[2], "Causa: Division by zero");
  EXPECT_EQ(lineas[3], "Origen: Divide");
  EXPECT_EQ(lineas[4], "Línea: 0");
  EXPECT_EQ(lineas[5], "Menu_Load");
  // The details pane opens below the notice: the window grows by the pane
  // and the gap, and shrinks back.
  EXPECT_GE(v.alto_abierto, v.alto0 + v.alto_pane);
  EXPECT_EQ(v.tras_abrir, "Detalles <<");
  EXPECT_EQ(v.alto_cerrado, v.alto0);
  EXPECT_EQ(v.tras_cerrar, "Detalles >>");

  EXPECT_EQ(traza, (std::vector<std::string>{"antes", "llamador sigue"}));
  EXPECT_EQ(ProcError, "Retry");
  EXPECT_TRUE(finales_.empty());
}

TEST(ErrorFrmVersion, ThreeDecimalsInTheUsersSeparator) {
  const std::string antes = SepDecimal;
  struct Caso {
    VersionPrograma v;
    const char* sep;
    const char* texto;
  };
  const Caso casos[] = {
      {{4, 3, 0}, ".", "4.030"},
      {{4, 15, 3}, ".", "4.153"},  // 4 + 15/100 + 3/1000
      {{4, 15, 3}, ",", "4,153"},
      {{4, 3, 12}, ".", "4.042"},  // 4 + 0.03 + 0.012
  };
  for (const auto& c : casos) {
    SepDecimal = c.sep;
    EXPECT_EQ(TextoVersionInforme(c.v), c.texto);
  }
  SepDecimal = antes;
}

TEST_F(ErrorWindow, SaveWritesTheReportIntoTheUserDataFolderAndSaysWhere) {
  GrabadoraInstalada rec;
  QMainWindow menu;
  Ventana(menu);
  QApplication::clipboard()->setText("texto del usuario");
  InstalaInfoSistema(InfoSistema);  // as the programs do at start
  ErrorFrm f("Menu_Load", AppError(11), "Zelvarin4", {4, 3, 0});
  f.show();
  f.move(0, 0);

  auto* guardar = f.findChild<QPushButton*>("GuardaErr");
  guardar->click();
  guardar->click();  // saving again replaces both files

  const std::string guiones(57, '-');
  EXPECT_EQ(LeeArchivo(datos_ + "/Error.txt"),
            Utf8ACp1252(guiones + "\r\n" + f.TextoCompleto() + "\r\n" + guiones + "\r\n"));
  EXPECT_EQ(f.TextoCompleto().rfind(f.TextoCorto(), 0), 0u);
  EXPECT_NE(f.TextoCompleto().find("\r\n------------\r\nMem.Física Total : "), std::string::npos);
  EXPECT_EQ(QDir(QString::fromStdString(datos_)).entryList(QDir::Files | QDir::Hidden),
            (QStringList{"Error.bmp", "Error.txt"}));

  // The picture is the program's own window, not the error window and not
  // the screen, and the clipboard was never used.
  QImage img(QString::fromStdString(datos_ + "/Error.bmp"), "BMP");
  ASSERT_FALSE(img.isNull());
  EXPECT_EQ(img.size(), menu.size());
  EXPECT_EQ(img.pixelColor(160, 120), QColor(200, 30, 30));
  EXPECT_EQ(QApplication::clipboard()->text(), "texto del usuario");

  ASSERT_EQ(rec->registros().size(), 2u);
  const auto& m = rec->registros()[0];
  EXPECT_EQ(m.icono, Icono::Informacion);
  EXPECT_NE(m.texto.find("'Error.txt' y 'Error.bmp'"), std::string::npos);
  EXPECT_NE(m.texto.find("en la carpeta " + datos_ + "."), std::string::npos) << m.texto;
  EXPECT_TRUE(f.isVisible());  // the user still has to answer
  EXPECT_TRUE(finales_.empty());
}

TEST_F(ErrorWindow, UnwritableReportFolderIsToldAndNothingBreaks) {
  GrabadoraInstalada rec;
  QFile fichero(tmp_.path() + "/fichero");
  ASSERT_TRUE(fichero.open(QIODevice::WriteOnly));
  fichero.close();
  FijaCarpetaDatosUsuario((tmp_.path() + "/fichero/datos").toStdString());
  ErrorFrm f("CmdCalcular_Click", AppError(6), "Zelvarin4", {4, 3, 0});
  f.show();
  EXPECT_FALSE(f.Guardar());
  ASSERT_EQ(rec->registros().size(), 1u);
  EXPECT_EQ(rec->registros()[0].icono, Icono::Exclamacion);
  EXPECT_NE(rec->registros()[0].texto.find("No se han podido guardar"), std::string::npos);
  EXPECT_TRUE(f.isVisible());
}

TEST_F(ErrorWindow, AlwaysOnTopFollowsTheProgramsOwnSetting) {
  struct Caso {
    const char* app;        // the program's settings application
    const char* guardado;   // where "SiempreVisible" = "Si" is stored
    bool encima;
  };
  const Caso casos[] = {
      {"Zelvarin4", "Zelvarin4", true},
      {"RADIRO1", "RADIRO1", true},
      {"RADIRO1", "Zelvarin4", false},
      {"Zelvarin4", "RADIRO1", false},
  };
  for (const auto& c : casos) {
    AjustesMemoriaInstalados a;
    SaveSetting(c.guardado, "Preferencias", "SiempreVisible", "Si");
    ErrorFrm f("Form_Load", AppError(9), c.app, {4, 3, 0});
    EXPECT_EQ(f.windowFlags().testFlag(Qt::WindowStaysOnTopHint), c.encima)
        << c.app << " / " << c.guardado;
  }
}

// The child half of the next test: a program whose error window is answered
// "Salir" or closed.
std::string g_marca_atexit;
TEST(ErrorFrmHijo, EndsFromTheErrorWindow) {
  const char* modo = std::getenv("ZEL_HIJO_ERRORFRM");
  const char* carpeta = std::getenv("ZEL_HIJO_CARPETA");
  if (!modo || !carpeta) GTEST_SKIP() << "run by SalirAndTheCloseBoxEndTheProgram";
  const std::string c = carpeta;
  g_marca_atexit = c + "/atexit";
  std::atexit([] { EscribeArchivoAtomico(g_marca_atexit, "x"); });
  struct Marca {
    std::string ruta;
    ~Marca() { EscribeArchivoAtomico(ruta, "x"); }
  } marca{c + "/destructor"};
  FijaCarpetaDatosUsuario(c + "/datos");
  InteraccionQt ui("Zelvarin4");
  InstalaInteraccion(&ui);
  const bool salir = std::string(modo) == "salir";
  AlAparecer<ErrorFrm>([salir](ErrorFrm* f) {
    std::fprintf(stderr, "ventana de error mostrada\n");
    if (salir)
      f->findChild<QPushButton*>("cmd_Ok")->click();
    else
      f->close();
  });
  Protege("Menu_Load", [] { throw AppError(11); });
  std::fprintf(stderr, "el programa siguio\n");
}

TEST(ErrorFrmFin, SalirAndTheCloseBoxEndTheProgram) {
  for (const char* modo : {"salir", "cerrar"}) {
    SCOPED_TRACE(modo);
    QTemporaryDir d;
    QProcess hijo;
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert("ZEL_HIJO_ERRORFRM", modo);
    env.insert("ZEL_HIJO_CARPETA", d.path());
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.remove("ZEL_AUTO_ANSWER");
    hijo.setProcessEnvironment(env);
    hijo.start(QCoreApplication::applicationFilePath(),
               {"--gtest_filter=ErrorFrmHijo.EndsFromTheErrorWindow"});
    ASSERT_TRUE(hijo.waitForFinished(30000));
    const std::string salida = hijo.readAllStandardError().toStdString();
    EXPECT_NE(salida.find("ventana de error mostrada"), std::string::npos) << salida;
    EXPECT_EQ(salida.find("el programa siguio"), std::string::npos) << salida;
    EXPECT_EQ(hijo.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(hijo.exitCode(), EstadoFinPorError);
    // Ended at once: no destructor, no exit handler, no report.
    EXPECT_FALSE(QFile::exists(d.path() + "/destructor"));
    EXPECT_FALSE(QFile::exists(d.path() + "/atexit"));
    EXPECT_FALSE(QFile::exists(d.path() + "/datos/Error.txt"));
  }
}

}  // namespace
}  // namespace zv
