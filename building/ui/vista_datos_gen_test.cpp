#include "building/ui/vista_datos_gen.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <cstdlib>

#include "controls/ui/enlace_dibujados.h"
#include "controls/ui/uc_button.h"
#include "core/ajustes.h"
#include "core/archivo_obra.h"
#include "core/datos_generales.h"
#include "core/ficheros.h"
#include "core/globales.h"
#include "core/interaccion_recorder.h"
#include "core/mensajes.h"
#include "core/nombres.h"
#include "core/ui/modal_test.h"
#include "tests/support/obra_prueba.h"

namespace zv {
namespace {

class VistaDatosGenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegistraControlesDibujados();
    CargaMensajes();  // the shipped pack: level names, enclosure texts
  }
  void TearDown() override {
    ObraNueva = false;  // lets a window still open close
    if (v) v->close();
    QApplication::processEvents();
  }
  template <class W>
  W* Hijo(const char* nombre) {
    return v->findChild<W*>(QString::fromUtf8(nombre));
  }
  void Escribe(const char* nombre, const char* texto) {
    QLineEdit* e = Hijo<QLineEdit>(nombre);
    ASSERT_TRUE(e) << nombre;
    e->selectAll();
    QTest::keyClicks(e, QString::fromUtf8(texto));
  }
  void Pulsa(const char* nombre) {
    QWidget* b = Hijo<QWidget>(nombre);
    ASSERT_TRUE(b) << nombre;
    QTest::mouseClick(b, Qt::LeftButton);
    QApplication::processEvents();
  }
  bool Existe(const char* n) { return BuscaSinMayusculas(dir.ruta(), n).has_value(); }

  prueba::Restaura<bool> sin_obra_nueva{ObraNueva, false};
  prueba::ObraDePrueba obra{{.sep_decimal = ","}};
  GrabadoraInstalada& rec = obra.rec;
  const prueba::CarpetaTemporal& dir = obra.dir;
  QPointer<VistaDatosGen> v;
  int cierres = 0;
};

TEST_F(VistaDatosGenTest, NewWorkIsLeftOnlyByAcceptingValidData) {
  ObraNueva = true;
  v = AbreDatosGen([this] { ++cierres; });
  ASSERT_TRUE(v);
  QApplication::processEvents();
  EXPECT_FALSE(Hijo<QWidget>("Cancelar")->isVisible());
  v->close();  // the close box
  QApplication::processEvents();
  ASSERT_TRUE(v);
  EXPECT_TRUE(v->isVisible());
  ASSERT_EQ(rec->Cuenta(Interaccion_Registro::Tipo::MsgBox), 1);
  EXPECT_EQ(rec->registros()[0].texto, Msg(250));

  v->Modelo()("cmbGeom", 0).UsuarioElige(2);  // three floors
  Escribe("TxtPProP(1)", "-1");
  Pulsa("Aceptar");
  ASSERT_TRUE(v);
  EXPECT_EQ(rec->registros().back().texto, Msg(707) + "\r" + Msg(8));
  EXPECT_FALSE(Existe("DATOS.~CE"));

  Escribe("TxtPProP(1)", "320");
  Pulsa("Aceptar");
  QApplication::processEvents();
  EXPECT_FALSE(v);  // closed and deleted
  EXPECT_EQ(cierres, 1);
  EXPECT_TRUE(Existe("DATOS.~CE"));
  EXPECT_TRUE(Existe("Datos.lCE"));
  EXPECT_EQ(Nplan, 3);
  EXPECT_FLOAT_EQ(PproP[1], 0.32f);
}

TEST_F(VistaDatosGenTest, ExistingWorkEditsPersist) {
  v = AbreDatosGen([this] { ++cierres; });
  ASSERT_TRUE(v);
  EXPECT_FALSE(Hijo<QComboBox>("cmbGeom(0)")->isEnabled());
  Escribe("TxtSobrP(2)", "300");
  Escribe("TxCot(0)", "3,20");
  Pulsa("Aceptar");
  QApplication::processEvents();
  EXPECT_FALSE(v);
  DatosGenerales escrito = Datos;
  Datos = DatosPorDefecto(1);
  ASSERT_EQ(ArchivoObra("datos.~ce", "L", ResultadoArch), ResultadoArchivo::Cargado);
  EXPECT_FLOAT_EQ(SobrP[2], 0.3f);
  EXPECT_FLOAT_EQ(Alturas[0], 3.2f);
  EXPECT_EQ(EscribeDatosGenerales(Datos), EscribeDatosGenerales(escrito));

  // Cancel leaves both as they are.
  v = AbreDatosGen([this] { ++cierres; });
  Escribe("TxtSobrP(2)", "900");
  Pulsa("Cancelar");
  QApplication::processEvents();
  EXPECT_FALSE(v);
  EXPECT_EQ(cierres, 2);
  EXPECT_FLOAT_EQ(SobrP[2], 0.3f);
}

TEST_F(VistaDatosGenTest, SiWorkWithFiveFloorsAndTwoBasementsShowsEveryRow) {
  Datos = DatosPorDefecto(0);
  v = AbreDatosGen([] {});
  ASSERT_TRUE(v);
  v->show();
  QApplication::processEvents();
  // Every row visible with its five boxes, each inside the drawing area and
  // none overlapping another row or the level names.
  std::vector<QRect> cajas;
  for (int i = 0; i <= 5; ++i)
    for (const char* n : {"TxtPProP", "TxtConcP", "TxtSobrP", "TxtSTabP", "TxtCUsoP"}) {
      QWidget* w = Hijo<QWidget>((std::string(n) + "(" + std::to_string(i) + ")").c_str());
      ASSERT_TRUE(w && w->isVisible()) << n << i;
      cajas.push_back(w->geometry());
    }
  for (int j = 1; j <= 2; ++j)
    for (const char* n : {"TxtPProS", "TxtConcS", "TxtSobrS", "TxtSTabS", "TxtCUsoS"}) {
      QWidget* w = Hijo<QWidget>((std::string(n) + "(" + std::to_string(j) + ")").c_str());
      ASSERT_TRUE(w && w->isVisible()) << n << j;
      cajas.push_back(w->geometry());
    }
  for (int k = 0; k < 7; ++k) {
    for (const char* n : {"TxCot", "lblPlanta"}) {
      QWidget* w = Hijo<QWidget>((std::string(n) + "(" + std::to_string(k) + ")").c_str());
      ASSERT_TRUE(w && w->isVisible()) << n << k;
      cajas.push_back(w->geometry());
    }
  }
  for (size_t a = 0; a < cajas.size(); ++a)
    for (size_t b = a + 1; b < cajas.size(); ++b)
      EXPECT_FALSE(cajas[a].intersects(cajas[b])) << a << " " << b;
  EXPECT_TRUE(Hijo<QWidget>("AsignaC(0)")->isVisible());
  EXPECT_TRUE(Hijo<QWidget>("AsignaC(1)")->isVisible());
  EXPECT_TRUE(Hijo<QWidget>("lbSI(2)")->isVisible());
  EXPECT_EQ(Hijo<QLineEdit>("TxtSobrP(1)")->text(), "2");
  const QImage img = v->grab().toImage();
  EXPECT_FALSE(img.isNull());
  // A developer looks at it: ZEL_CAPTURA_DATOSGEN=<file.png>.
  if (const char* ruta = std::getenv("ZEL_CAPTURA_DATOSGEN")) img.save(QString::fromUtf8(ruta));
}

TEST_F(VistaDatosGenTest, ConcreteWindowIsModalAndLeavesItsFactorsOnAChoice) {
  CoefBeta = 1;
  AlAparecer<VistaFormulario>([](VistaFormulario* w) {
    EXPECT_EQ(w->objectName(), "frmHormigon");
    ASSERT_TRUE(w->findChild<QComboBox*>("CmbEdad"));
    w->Modelo()["CmbEdad"].UsuarioElige(0);  // 3 days, normal hardening: 0.63
    EXPECT_EQ(w->findChild<QLabel*>("Lbfckj")->text(), "10");  // 25 x 0.40
    w->close();
  });
  AbreHormigon();
  EXPECT_FLOAT_EQ(CoefBeta, 0.63f);
}

}  // namespace
}  // namespace zv
