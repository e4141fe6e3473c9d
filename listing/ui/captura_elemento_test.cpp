// Saving an element with captures on leaves the window's picture beside its
// data file, through the element files' save and nothing else.
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

#include "core/ajustes.h"
#include "core/datos_generales.h"
#include "core/elementos_ventana.h"
#include "core/formulario.h"
#include "core/interaccion_recorder.h"
#include "core/ui/vista_formulario.h"
#include "listing/ui/captura.h"

namespace zv {
namespace {

TEST(CapturaElemento, GrabaElementoWritesThePictureOfTheWindowBeingSaved) {
  QTemporaryDir obra;
  ASSERT_TRUE(obra.isValid());
  AjustesMemoriaInstalados ajustes;
  GrabadoraInstalada ui;
  SaveSetting("Zelvarin4", "Preferencias", "CapturaPantallas", "Si");
  SaveSetting("Zelvarin4", "Preferencias", "CapturaPantallasFormato", "PNG");
  const std::string antes = CarpetaObra;
  CarpetaObra = obra.path().toStdString();
  InstalaCapturaElementos();

  Formulario f("frmVigHorm");
  f.Crea("TextBox", "txtTitulo").FijaText("V1");
  f.Crea("TextBox", "TxtQ", 0).FijaText("2.5");
  VistaFormulario v(f);
  v.Enlaza("txtTitulo");
  v.Enlaza("TxtQ", 0);
  v.resize(320, 200);
  v.show();

  EXPECT_TRUE(GrabaElemento(f));
  QImage foto(obra.filePath("V1.~HJ.png"));
  EXPECT_FALSE(foto.isNull());
  EXPECT_EQ(foto.size(), v.size());

  // "si" is not "Si": no picture.
  SaveSetting("Zelvarin4", "Preferencias", "CapturaPantallas", "si");
  f("txtTitulo").FijaText("V2");
  EXPECT_TRUE(GrabaElemento(f));
  EXPECT_FALSE(QFile::exists(obra.filePath("V2.~HJ.png")));

  InstalaSaveImage({});
  CarpetaObra = antes;
}

}  // namespace
}  // namespace zv
