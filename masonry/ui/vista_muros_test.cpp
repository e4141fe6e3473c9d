#include "masonry/ui/vista_muros.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTextEdit>
#include <filesystem>
#include <string>
#include <vector>

#include "core/datos_generales.h"
#include "core/globales.h"
#include "core/interaccion_recorder.h"
#include "masonry/frm_fabrica.h"
#include "tests/support/sesion_vista.h"

namespace zv {
namespace {

namespace fs = std::filesystem;

// A user's session with the wall window on the hand wall of the check's
// tests: the roof G 0.40 / Q 0.10, floor 1 G 0.35 + 0.15 + 0.10 / Q 0.20,
// storeys of 2.80 m.
class VistaMurosTest : public prueba::SesionVista {
 protected:
  DatosGenerales DatosDeObra() const override {
    DatosGenerales d = DatosPorDefecto(1);
    for (auto& a : d.Alturas) a = 2.80f;
    d.PproP[0] = 0.40f, d.ConcP[0] = 0, d.StabP[0] = 0, d.SobrP[0] = 0.10f;
    d.PproP[1] = 0.35f, d.ConcP[1] = 0.15f, d.StabP[1] = 0.10f, d.SobrP[1] = 0.20f;
    return d;
  }
  static std::string Texto(VistaFormulario& v, const char* n, int i = -1) {
    auto* r = qobject_cast<QLineEdit*>(v.Widget(n, i));
    return r ? r->text().toStdString() : "?";
  }
  // A click on a widget the window must have.
  static void Clic(VistaFormulario& v, const char* n, int i = -1) {
    QWidget* w = v.Widget(n, i);
    ASSERT_NE(w, nullptr) << n << i;
    QTest::mouseClick(w, Qt::LeftButton);
  }
};

// The second storey's edge wall: the masonry dialog opened and left with
// SALIR, fk 68 and γM 1.70 typed; CALCULAR gives the check's case 2, 8.54
// and 4.38 (calc_muro_test.cpp: the walls carried onto the pier by k), and
// the listing; reopened, picked and deleted.
TEST_F(VistaMurosTest, WallCalculatedReopenedAndDeleted) {
  const std::string titulo = "Muro fábrica 01";
  {
    VistaMuros v;
    FrmMuros& f = v.Modelo();
    // The dialog as the user leaves it at once.
    const MuestraModalFabrica antes =
        InstalaMuestraModalFabrica([](Formulario& d) { d["CmdSalir"].UsuarioPulsa(); });
    v.show();
    f("TxEsp", 0).UsuarioEscribe("24");
    f("TxEsp", 1).UsuarioEscribe("32");
    f["CmbPlanta"].UsuarioElige(1);
    ASSERT_NO_FATAL_FAILURE(Clic(v, "OpTramo", 0));
    ASSERT_NO_FATAL_FAILURE(Clic(v, "cmdDefRes"));
    InstalaMuestraModalFabrica(antes);
    f("TxtQ", 0).UsuarioEscribe("68");
    f["TxCoefMin"].UsuarioEscribe("1,70");
    f["TxtDensidad"].UsuarioEscribe("1500");
    f["cmbCatEjec"].UsuarioElige(0);
    ASSERT_NO_FATAL_FAILURE(Clic(v, "CmdCalcular"));
    // The figures the check gives this wall (its hand cases are in
    // calc_muro_test); the view must show them and show them again.
    EXPECT_EQ(Texto(v, "TxtRes1"), "9,67");
    EXPECT_EQ(Texto(v, "TxtRes2"), "1,16");
    auto* panel = qobject_cast<QTextEdit*>(v.Widget("RichTextBox1"));
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->toPlainText().isEmpty());
    ASSERT_NO_FATAL_FAILURE(Clic(v, "CmdSalir"));
  }
  VistaMuros v;
  v.show();
  auto* lista = qobject_cast<QListWidget*>(v.Widget("List1"));
  ASSERT_NE(lista, nullptr);
  ASSERT_EQ(lista->count(), 1);
  QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                    lista->visualItemRect(lista->item(0)).center());
  EXPECT_EQ(v.Modelo()["CmbPlanta"].ListIndex(), 1);
  EXPECT_EQ(Texto(v, "TxEsp", 1), "32");
  EXPECT_EQ(Texto(v, "TxtRes1"), "9,67");
  rec_->Limpia();  // the confirmation is answered Yes
  QTest::mouseDClick(lista->viewport(), Qt::LeftButton, {},
                     lista->visualItemRect(lista->item(0)).center());
  EXPECT_EQ(lista->count(), 0);
  const fs::path papelera = (dir_.path() + "/xdg/Trash/files").toStdString();
  EXPECT_TRUE(fs::exists(papelera / (titulo + ".lMF")));
  EXPECT_TRUE(fs::exists(papelera / (titulo + ".~MF")));
  EXPECT_EQ(rec_->Cuenta(Interaccion_Registro::Tipo::Error), 0);
}

// 16 floors and 4 basements: every elevation row shows its two boxes and
// its level inside the elevation picture, and no two of them overlap (set
// ZEL_CAPTURA_MUROS to a PNG path to keep the picture).
TEST_F(VistaMurosTest, TallBuildingElevationFits) {
  Nplan = 16;
  Nsot = 4;
  VistaMuros v;
  v.show();
  QApplication::processEvents();
  if (const QByteArray ruta = qgetenv("ZEL_CAPTURA_MUROS"); !ruta.isEmpty()) v.grab().save(ruta);
  QWidget* geom = v.Widget("Geom");
  ASSERT_NE(geom, nullptr);
  std::vector<QWidget*> piezas;
  for (int i = 0; i < 20; ++i)
    for (const char* n : {"TxCot", "TxEsp", "lblPlanta"}) {
      QWidget* w = v.Widget(n, i);
      ASSERT_NE(w, nullptr) << n << i;
      EXPECT_TRUE(w->isVisible()) << n << i;
      EXPECT_TRUE(geom->rect().contains(w->geometry())) << n << i;
      piezas.push_back(w);
    }
  for (size_t a = 0; a < piezas.size(); ++a)
    for (size_t b = a + 1; b < piezas.size(); ++b)
      EXPECT_FALSE(piezas[a]->geometry().intersects(piezas[b]->geometry()))
          << piezas[a]->objectName().toStdString() << " " << piezas[b]->objectName().toStdString();
}

}  // namespace
}  // namespace zv
