#include "shell/common/ui/otros_programas.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QLabel>
#include <QMouseEvent>

#include "platform/ajustes_ini.h"
#include "shell/common/enlaces.h"
#include "shell/common/ui/autor.h"
#include "shell/common/ui/prueba_ui.h"

namespace zv {
namespace {

using OtrosProgramasTest = prueba::VentanaAyudaTest;

// Runs the stand-in program through EjecutaYEspera and waits for the
// continuation; -1 when it never came.
int Ejecuta(const std::string& programa, const std::vector<std::string>& args, int ms = 10000) {
  int veces = 0;
  EjecutaYEspera(programa, args, [&] { ++veces; });
  // Nothing is waited for inside the call: the continuation comes from the
  // event loop, which keeps the program's windows alive meanwhile.
  EXPECT_EQ(veces, 0);
  prueba::VentanaAyudaTest::Espera([&] { return veces > 0; }, ms);
  prueba::VentanaAyudaTest::Procesa(100);  // a second call would come now
  return veces == 0 ? -1 : veces;
}

TEST_F(OtrosProgramasTest, ContinuationRunsOnceWhateverTheWayTheProgramEnds) {
  struct {
    std::vector<std::string> args;
    const char* como;
  } casos[] = {
      {{"sale", "0"}, "normal exit"}, {{"sale", "3"}, "error status"}, {{"revienta"}, "crash"}};
  for (const auto& c : casos) EXPECT_EQ(Ejecuta(ZEL_HIJO_PRUEBA, c.args), 1) << c.como;
  EXPECT_TRUE(ArrancaSinEsperar(ZEL_HIJO_PRUEBA, {"sale", "0"}));
  EXPECT_EQ(Cajas().registros().size(), 0u);
}

TEST_F(OtrosProgramasTest, MissingProgramSaysSoAndStillContinues) {
  const std::string falta = tmp_ / "vezari";
  EXPECT_EQ(Ejecuta(falta, {}), 1);
  ASSERT_EQ(Cajas().registros().size(), 1u);
  const auto& r = Cajas().registros()[0];
  EXPECT_EQ(r.texto.rfind(Msg(667) + "\r\n" + Msg(668) + " 2 ", 0), 0u) << r.texto;
  EXPECT_FALSE(ArrancaSinEsperar(falta));
  EXPECT_EQ(Cajas().registros().size(), 2u);
}

TEST_F(OtrosProgramasTest, ArgumentsReachTheProgramUnchangedAndItsHandOverIsRead) {
  // The works finder writes the chosen folder into the shared settings; the
  // main window reads it back when the finder has ended. A folder with
  // blanks and shell characters arrives as one argument, untouched.
  const std::string config = tmp_ / "config";
  const std::string elegida = "/obras de prueba/$(no);'x'";
  qputenv("ZEL_CONFIG_DIR", QByteArray::fromStdString(config));
  std::string leido;
  bool fin = false;
  EjecutaYEspera(ZEL_HIJO_PRUEBA, {"busca", elegida}, [&] {
    leido = AjustesIni(config).Lee("Zelvarin4", "Obra", "Directorio").value_or("");
    fin = true;
  });
  Espera([&] { return fin; }, 10000);
  qunsetenv("ZEL_CONFIG_DIR");
  EXPECT_TRUE(fin);
  EXPECT_EQ(leido, elegida);
}

TEST_F(OtrosProgramasTest, LinksOpenThroughTheOpenerAndFailuresSayItOnce) {
  std::vector<QUrl> abiertas;
  bool exito = true;
  FijaAbridor([&](const QUrl& u) {
    abiertas.push_back(u);
    return exito;
  });
  AbreArchivo("https://zelvarin.invalid/ayuda");
  EnviaCorreo("soporte@zelvarin.invalid");
  AbreCarpeta(tmp_.ruta());
  EXPECT_TRUE(AbreDocumento(tmp_.Crea("listado.rtf", "{\\rtf1 x}")));
  ASSERT_EQ(abiertas.size(), 4u);
  EXPECT_EQ(abiertas[0].toString(), "https://zelvarin.invalid/ayuda");
  EXPECT_EQ(abiertas[1].toString(), "mailto:soporte@zelvarin.invalid");
  EXPECT_EQ(abiertas[2], QUrl::fromLocalFile(QString::fromStdString(tmp_.ruta())));
  EXPECT_EQ(Cajas().registros().size(), 0u);

  exito = false;
  struct {
    std::function<void()> accion;
    std::string primera;
    std::string titulo;
  } casos[] = {
      {[] { AbreArchivo("http://zelvarin.invalid/"); }, Msg(142) + "\r" + Msg(143), Msg(34)},
      {[] { EnviaCorreo("soporte@zelvarin.invalid"); }, Msg(157) + "\r" + Msg(158), Msg(34)},
      {[&] { AbreArchivo(tmp_ / "Anejos.rtf"); },
       "Error en la apertura del archivo:\r\n" + (tmp_ / "Anejos.rtf"), "ERROR"},
  };
  for (auto& c : casos) {
    rec_->Limpia();
    c.accion();
    ASSERT_EQ(Cajas().registros().size(), 1u) << c.primera;
    EXPECT_EQ(Cajas().registros()[0].texto.rfind(c.primera, 0), 0u) << Cajas().registros()[0].texto;
    EXPECT_EQ(Cajas().registros()[0].titulo, c.titulo);
  }
  EXPECT_FALSE(AbreDocumento(tmp_ / "NoExiste.rtf"));
  // A mail address that would add recipients is not handed to the opener.
  const size_t antes = abiertas.size();
  rec_->Limpia();
  EnviaCorreo("a@b.invalid?cc=c@d.invalid");
  EXPECT_EQ(abiertas.size(), antes);
  EXPECT_EQ(Cajas().registros().size(), 1u);
  FijaAbridor({});
}

TEST_F(OtrosProgramasTest, EmptyLinkKeysDoNothing) {
  int abiertas = 0;
  FijaAbridor([&](const QUrl&) { return ++abiertas > 0; });
  for (const char* k : {"MenuWeb0", "SplashMail", "SplashWeb3", "NoExiste"}) AbreEnlace(k);
  FijaAbridor({});
  EXPECT_EQ(abiertas, 0);
  EXPECT_EQ(Cajas().registros().size(), 0u);
}

void Pulsa(QWidget* w) {
  QMouseEvent suelta(QEvent::MouseButtonRelease, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)),
                     Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(w, &suelta);
}

TEST_F(OtrosProgramasTest, AboutBoxLinksAndClosingBringTheMainWindowBack) {
  FijaCarpetaPrograma(tmp_.ruta());
  tmp_.Crea("Enlaces", "AutorMail1=uno@zelvarin.invalid\r\nAutorWeb=https://zelvarin.invalid/\r\n");
  std::vector<QUrl> abiertas;
  FijaAbridor([&](const QUrl& u) {
    abiertas.push_back(u);
    return true;
  });
  int vuelve = 0;
  Autor* a = MuestraAutor([&] { ++vuelve; });
  QPointer<Autor> vivo(a);
  EXPECT_TRUE(a->isVisible());
  EXPECT_FALSE(a->isModal());
  EXPECT_TRUE(a->Widget("Label4")->isVisible());
  EXPECT_FALSE(a->Widget("Label8")->isVisible());  // no second address: no link
  Pulsa(a->Widget("Label2"));
  Pulsa(a->Widget("Label6"));  // nothing to open
  Pulsa(a->Widget("Label1"));
  ASSERT_EQ(abiertas.size(), 2u);
  EXPECT_EQ(abiertas[0].toString(), "mailto:uno@zelvarin.invalid");
  EXPECT_EQ(abiertas[1].toString(), "https://zelvarin.invalid/");
  EXPECT_EQ(vuelve, 0);
  Pulsa(a->Widget("LabelLG1"));  // the product name closes the box
  Espera([&] { return vivo.isNull(); });
  EXPECT_TRUE(vivo.isNull());
  EXPECT_EQ(vuelve, 1);
  FijaAbridor({});
}

}  // namespace
}  // namespace zv
