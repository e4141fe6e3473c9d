// The deflection window on screen (offscreen), through Talmor's main
// window: open it from "Flecha", calculate the defaults, close, reopen and
// pick the stored check, delete it; and its layout with both cantilevers
// and three load stretches.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QTest>
#include <QTextEdit>
#include <cstdlib>
#include <filesystem>

#include "controls/ui/enlace_dibujados.h"
#include "controls/ui/rotulos_caben.h"
#include "core/datos_generales.h"
#include "core/globales.h"
#include "core/ui/vista_elemento.h"
#include "core/ui/vista_formulario.h"
#include "section_checker/frm_secc_flecha.h"
#include "section_checker/menu_talmor.h"
#include "section_checker/ui/vista_talmor_prueba.h"
#include "shell/common/aplicacion.h"
#include "shell/common/ui/vista_qt.h"

namespace zv {
namespace {

namespace fs = std::filesystem;

class VistaSeccFlechaTest : public prueba::VistaTalmorPrueba {
 protected:
  VistaSeccFlechaTest() : VistaTalmorPrueba("UCBflecha", "SFLE"), arido_(CoefArido), beta_(CoefBeta) {}
  ~VistaSeccFlechaTest() override {
    CoefArido = arido_;
    CoefBeta = beta_;
  }
  float arido_, beta_;
};

// The defaults' hand values (frm_secc_flecha_test.cpp) through the main
// window; the stored check comes back with its inputs, sketch and listing,
// and goes to the trash with its listing.
TEST_F(VistaSeccFlechaTest, CalculateCloseReopenPickAndDelete) {
  CoefArido = CoefBeta = 0;
  app_.Muestra("Menu");
  VistaFormulario* v = AbreDesdeMenu();
  ASSERT_NE(v, nullptr);
  Formulario& f = v->Modelo();
  EXPECT_EQ(f["CmbRecub"].Text(), "30");
  QTest::mouseClick(v->Widget("ChVigDer"), Qt::LeftButton);  // a cantilever
  ASSERT_EQ(f["ChVigDer"].Value(), 2);
  QTest::mouseClick(v->Widget("ChVigDer"), Qt::LeftButton);  // ends at the support
  ASSERT_EQ(f["ChVigDer"].Value(), 0);
  EXPECT_EQ(Caja(*v, "TxtQ", 8)->text(), "0");
  QTest::mouseClick(v->Widget("ChVigDer"), Qt::LeftButton);  // neighbouring span again
  ASSERT_EQ(f["ChVigDer"].Value(), 1);
  Caja(*v, "TxtQ", 8)->selectAll();
  QTest::keyClicks(Caja(*v, "TxtQ", 8), "40");
  QTest::mouseClick(v->Widget("CmdCalcular"), Qt::LeftButton);
  const std::pair<const char*, const char*> esperados[] = {
      {"TxtRes1", "1/ 539"}, {"TxtRes2", "1/ 313"}, {"TxtRes3", "6.78"}, {"txtIb", "160000"},
      {"txtIf", "16713"},    {"TxtIe", "56221"},    {"Text1", "0.63"},   {"Text2", "1.58"},
      {"Text3", "1.76"},     {"Text4", "1.02"}};
  for (auto [n, t] : esperados) EXPECT_EQ(Caja(*v, n)->text().toStdString(), t) << n;
  auto* panel = qobject_cast<QTextEdit*>(v->Widget("RichTextBox1"));
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->toPlainText().isEmpty());

  QTest::mouseClick(v->Widget("CmdSalir"), Qt::LeftButton);
  ProcesaPendientesQt();
  EXPECT_EQ(app_.Ventana("SFLE"), nullptr);
  ASSERT_NE(app_.Ventana("Menu"), nullptr);

  v = AbreDesdeMenu();
  ASSERT_NE(v, nullptr);
  Formulario& g = v->Modelo();
  auto* lista = qobject_cast<QListWidget*>(v->Widget("List1"));
  ASSERT_NE(lista, nullptr);
  ASSERT_EQ(lista->count(), 1);
  QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                    lista->visualItemRect(lista->item(0)).center());
  EXPECT_EQ(Caja(*v, "TxtQ", 1)->text(), "21");
  EXPECT_EQ(Caja(*v, "TxtRes1")->text(), "1/ 539");
  EXPECT_EQ(g["ChVigDer"].Value(), 1);
  EXPECT_EQ(g("ShQ", 1).Width(), 7005);
  {
    auto* texto_w = qobject_cast<QTextEdit*>(v->Widget("RichTextBox1"));
    ASSERT_NE(texto_w, nullptr);
    EXPECT_FALSE(texto_w->toPlainText().isEmpty());
  }

  const std::string datos = Calculos() + "/Sección Flecha 01.~SF";
  ASSERT_TRUE(fs::exists(datos));
  QTest::mouseDClick(lista->viewport(), Qt::LeftButton, {},
                     lista->visualItemRect(lista->item(0)).center());
  ProcesaPendientesQt();
  EXPECT_FALSE(fs::exists(datos));
  EXPECT_EQ(papelera_.size(), 2u);
  EXPECT_EQ(ui_->Cuenta(Interaccion_Registro::Tipo::Error), 0);
  g.Descarga();
  ProcesaPendientesQt();
}

// Both cantilevers, three stretches, every bar layer: each visible control
// with something to read lies inside its parent and apart from its visible
// siblings. With ZEL_CAPTURA_FLECHA set, the window's picture is saved there.
// The same with both ends continuing, their moments shown.
TEST_F(VistaSeccFlechaTest, NothingClippedOrOverlappingWithEitherEnd) {
  for (int pulsaciones : {0, 1}) {
    SCOPED_TRACE(pulsaciones);
    RegistraVistasTalmor();
    VistaElemento v(std::make_unique<FrmSeccFlecha>());
    Formulario& f = v.Modelo();
    v.show();
    f["CmTramos"].UsuarioElige(2);
    for (int k = 0; k < pulsaciones; ++k)
      for (const char* n : {"ChVigIzq", "ChVigDer"}) f[n].UsuarioPulsa();  // ticked -> cantilever
    for (int i : {2, 3, 5, 6, 8}) f("ChArV", i).UsuarioPulsa();
    QApplication::processEvents();
    EXPECT_EQ(f["ChVigIzq"].Value(), pulsaciones == 1 ? 2 : 1);
    std::vector<std::pair<std::string, QWidget*>> vistos;
    for (const auto& c : f.Controles()) {
      QWidget* x = v.Widget(c->Name(), c->Index());
      if (!x || !x->isVisibleTo(&v) || c->Kind() == "RichTextBox") continue;
      if (c->Kind() == "Label" && c->Caption().empty()) continue;
      if (c->Kind() == "PictureBox") continue;  // backgrounds of the boxes over them
      QWidget* padre = x->parentWidget();
      ASSERT_NE(padre, nullptr);
      EXPECT_TRUE(padre->rect().contains(x->geometry())) << c->NombreCompleto() << " clipped";
      vistos.push_back({c->NombreCompleto(), x});
    }
    ASSERT_GT(vistos.size(), 60u);
    for (size_t i = 0; i < vistos.size(); ++i)
      for (size_t j = i + 1; j < vistos.size(); ++j) {
        QWidget *a = vistos[i].second, *b = vistos[j].second;
        if (a->parentWidget() != b->parentWidget()) continue;
        EXPECT_FALSE(a->geometry().intersects(b->geometry()))
            << vistos[i].first << " and " << vistos[j].first;
      }
    for (const RotuloCortado& r : RotulosCortados(v))
      ADD_FAILURE() << r.control.toStdString() << " '" << r.texto.toStdString() << "' needs "
                    << r.necesita << " px, has " << r.cabe;
    if (const char* salida = std::getenv("ZEL_CAPTURA_FLECHA"))
      if (pulsaciones == 1) v.grab().save(QString::fromLocal8Bit(salida));
  }
}

}  // namespace
}  // namespace zv
