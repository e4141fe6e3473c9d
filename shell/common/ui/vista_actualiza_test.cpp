#include "shell/common/ui/vista_actualiza.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>

#include "core/ficheros.h"
#include "shell/common/ui/otros_programas.h"
#include "shell/common/ui/prueba/servidor_prueba.h"
#include "shell/common/ui/prueba_ui.h"

namespace zv {
namespace {

using prueba::Servidor;

class ActualizaTest : public prueba::VentanaAyudaTest {
 protected:
  void SetUp() override {
    VentanaAyudaTest::SetUp();
    antes_ = ConfiguracionActualiza();
    ConfiguracionActualiza().info_ver = tmp_ / "InfoVer";
    ActualizacionPendiente = false;
  }
  void TearDown() override {
    ConfiguracionActualiza() = antes_;
    ActualizacionPendiente = false;
    FijaAbridor({});
    VentanaAyudaTest::TearDown();
  }
  void Programa(int mayor, int menor) {
    ConfiguracionActualiza().mayor = mayor;
    ConfiguracionActualiza().menor = menor;
  }
  void InfoVer(const std::string& uno, const std::string& dos = {}) {
    tmp_.Crea("InfoVer", uno + "\r\n" + dos + "\r\n");
  }
  // Opens the window (not shown) and waits until its check has ended.
  std::unique_ptr<FrmActualizaViaWeb> Comprueba(bool modo_pruebas = false) {
    auto w = std::make_unique<FrmActualizaViaWeb>(false, modo_pruebas);
    bool fin = false;
    QObject::connect(w.get(), &FrmActualizaViaWeb::comprobado, [&] { fin = true; });
    EXPECT_TRUE(Espera([&] { return fin; }, 10000));
    return w;
  }
  static std::string Campo(FrmActualizaViaWeb& w, const char* c) {
    return w.Modelo().C(c).Caption();
  }
  ConfigActualiza antes_;
};

const char* kTexto416 =
    "Producto Zelvarin\r\nMayor 4\r\nMenor 16\r\nInstalador https://descargas.invalid/z416.exe\r\n";

TEST_F(ActualizaTest, ServerVersionComparedWithTheProgram) {
  struct {
    const char* texto;
    int mayor, menor;
    int resultado;
    const char* web;
  } casos[] = {
      {kTexto416, 4, 15, 1288, "4.16"},
      {kTexto416, 4, 16, 1289, "4.16"},
      {kTexto416, 5, 0, 1289, "4.16"},
      {kTexto416, 3, 99, 1288, "4.16"},
      {"P Zelvarin\nM 4\nm 2\nI http://d.invalid/x\n", 4, 15, 1289, "4.02"},
      // Bare LF with blank lines reads as the CR LF text.
      {"\nP Zelvarin\n\nM 4\n\n\nm 16\n\nI https://descargas.invalid/z416.exe", 4, 15, 1288,
       "4.16"},
      {"P ZELVARIN\nM 9\nm 0\nI http://d.invalid/x\n", 4, 15, 1290, "?"},
      {"<html>Not here</html>", 4, 15, 1290, "?"},
  };
  for (const auto& c : casos) {
    Servidor s(Servidor::Modo::Responde, c.texto);
    InfoVer(s.Url("InfoverQ4.txt"));
    Programa(c.mayor, c.menor);
    auto w = Comprueba();
    EXPECT_EQ(Campo(*w, "LbResultado"), Msg(c.resultado)) << c.texto << " vs " << c.mayor;
    EXPECT_EQ(Campo(*w, "LbversionWeb"), c.web) << c.texto;
    EXPECT_EQ(w->Modelo().C("UCBdescargar").Visible(), c.resultado == 1288);
    EXPECT_EQ(Campo(*w, "Lbversion"),
              std::to_string(c.mayor) + "." + (c.menor < 10 ? "0" : "") + std::to_string(c.menor));
  }
  EXPECT_FALSE(ActualizacionPendiente);  // only the silent check sets it
  for (int n : {1284, 1285, 1286, 1287, 1288, 1289, 1290, 1792, 1793})
    EXPECT_FALSE(Msg(n).empty()) << n;
}

TEST_F(ActualizaTest, NoAddressUnreachableOrTestingMode) {
  Programa(4, 15);
  // No usable address (the shipped InfoVer has none): no check at all.
  InfoVer("");
  EXPECT_EQ(Campo(*Comprueba(), "LbResultado"), Msg(1287));
  // A closed port.
  std::string cerrado;
  {
    Servidor s(Servidor::Modo::Calla);
    cerrado = s.Url("v.txt");
  }
  InfoVer(cerrado);
  EXPECT_EQ(Campo(*Comprueba(), "LbResultado"), Msg(1287));
  // Testing mode asks the second address.
  Servidor s(Servidor::Modo::Responde, kTexto416);
  InfoVer(s.Url("uno.txt"), s.Url("dos.txt"));
  EXPECT_EQ(Campo(*Comprueba(true), "LbResultado"), Msg(1288));
  EXPECT_EQ(s.rutas, QList<QByteArray>{"/dos.txt"});
  Comprueba(false);
  EXPECT_EQ(s.rutas.last(), "/uno.txt");
}

// Servers that would hold the check: one that never answers is given up
// after the wait, one that pours an endless body is cut at the limit.
TEST_F(ActualizaTest, ServersThatWouldHoldTheCheckAreCut) {
  struct {
    Servidor::Modo modo;
    int espera_ms;
    int resultado;
  } casos[] = {{Servidor::Modo::Calla, 300, 1287},
               {Servidor::Modo::Inunda, kEsperaVersionMs, 1290}};
  Programa(4, 15);
  for (const auto& c : casos) {
    ConfiguracionActualiza().espera_ms = c.espera_ms;
    Servidor s(c.modo);
    InfoVer(s.Url("v.txt"));
    QElapsedTimer t;
    t.start();
    auto w = Comprueba();
    EXPECT_EQ(Campo(*w, "LbResultado"), Msg(c.resultado));
    EXPECT_EQ(Campo(*w, "LbInfo2"), Msg(1286));  // the fetch did not complete
    EXPECT_LT(t.elapsed(), 5000);
    EXPECT_EQ(s.rutas.size(), 1);              // the request did reach it
    EXPECT_LT(s.enviado, 16LL * 1024 * 1024);  // far from the 100 MB on offer
  }
}

TEST_F(ActualizaTest, SilentCheckLeavesTheUpdatePendingAndGoesAlsoWithoutAnAddress) {
  Programa(4, 15);
  Servidor s(Servidor::Modo::Responde, kTexto416);
  InfoVer(s.Url("v.txt"));
  QPointer<FrmActualizaViaWeb> w = ComprobarVersion(true, false);
  ASSERT_FALSE(w.isNull());
  EXPECT_FALSE(w->isVisible());
  EXPECT_TRUE(Espera([&] { return w.isNull(); }, 10000));
  EXPECT_TRUE(ActualizacionPendiente);

  // With no version address a silent check has nothing to wait for: it goes
  // at once, and asking later shows a new window that tells why.
  ActualizacionPendiente = false;
  InfoVer("");
  w = ComprobarVersion(true, false);
  EXPECT_TRUE(Espera([&] { return w.isNull(); }, 2000));
  EXPECT_FALSE(ActualizacionPendiente);
  QPointer<FrmActualizaViaWeb> v = ComprobarVersion(false, false);
  ASSERT_FALSE(v.isNull());
  EXPECT_TRUE(v->isVisible());
  Procesa(200);
  EXPECT_EQ(Campo(*v, "LbResultado"), Msg(1287));
  v->close();
  EXPECT_TRUE(Espera([&] { return v.isNull(); }));
}

TEST_F(ActualizaTest, DownloadButtonOnlyOpensWebAddressesInTheBrowser) {
  std::vector<QUrl> abiertas;
  FijaAbridor([&](const QUrl& u) {
    abiertas.push_back(u);
    return true;
  });
  Programa(4, 15);
  {
    Servidor s(Servidor::Modo::Responde, kTexto416);
    InfoVer(s.Url("v.txt"));
    auto w = Comprueba();
    {
      auto* boton_w = qobject_cast<QPushButton*>(w->Widget("UCBdescargar"));
      ASSERT_NE(boton_w, nullptr);
      boton_w->click();
    }
    ASSERT_EQ(abiertas.size(), 1u);
    EXPECT_EQ(abiertas[0].toString(), "https://descargas.invalid/z416.exe");
    EXPECT_EQ(Campo(*w, "LbInfo2"), "https://descargas.invalid/z416.exe");
    EXPECT_TRUE(w->Modelo().C("LbInfo2").Visible());
  }
  {
    Servidor s(Servidor::Modo::Responde, "P Zelvarin\nM 4\nm 16\nI file:///tmp/instalador.sh\n");
    InfoVer(s.Url("v.txt"));
    auto w = Comprueba();
    {
      auto* boton_w = qobject_cast<QPushButton*>(w->Widget("UCBdescargar"));
      ASSERT_NE(boton_w, nullptr);
      boton_w->click();
    }
    EXPECT_EQ(abiertas.size(), 1u);
    ASSERT_EQ(Cajas().registros().size(), 1u);
    EXPECT_NE(Cajas().registros()[0].texto.find(Msg(1792)), std::string::npos);
  }
}

TEST_F(ActualizaTest, ProgramEndDoesNotWaitForAServerThatNeverAnswers) {
  Servidor s(Servidor::Modo::Calla);
  const std::string prog = tmp_ / "prog";
  std::filesystem::create_directories(prog);
  tmp_.Crea("prog/InfoVer", s.Url("v.txt") + "\r\n");
  QProcess p;
  auto env = QProcessEnvironment::systemEnvironment();
  env.insert("ZEL_PROGRAM_DIR", QString::fromStdString(prog));
  env.insert("QT_QPA_PLATFORM", "offscreen");
  p.setProcessEnvironment(env);
  p.start(ZEL_HIJO_PRUEBA, {"comprueba", "500"});
  ASSERT_TRUE(p.waitForStarted(10000));
  ASSERT_TRUE(p.waitForReadyRead(30000));
  const QByteArray linea = p.readLine().trimmed();
  QElapsedTimer t;
  t.start();
  EXPECT_EQ(linea, "salgo 1");  // the check was still waiting
  // Well short of the server's wait, yet loose enough for a loaded machine
  // to tear a Qt process down.
  constexpr int kLimite = kEsperaVersionMs / 3;
  EXPECT_TRUE(p.waitForFinished(kLimite)) << t.elapsed();
  EXPECT_LT(t.elapsed(), kLimite);
  EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(p.exitCode(), 0);
  if (p.state() != QProcess::NotRunning) p.kill();
}

}  // namespace
}  // namespace zv
