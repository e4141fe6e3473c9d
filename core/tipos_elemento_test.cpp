#include "core/tipos_elemento.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/errores.h"
#include "core/interaccion_recorder.h"
#include "core/mensajes.h"

namespace zv {
namespace {

struct FinPedido {
  int codigo;
};

TEST(TiposElemento, ExtDeFormFindsTheSuffixWhateverTheWindowsCapitalisation) {
  const std::pair<const char*, const char*> casos[] = {
      {"frmVigHorm", "HJ"}, {"Menu", "CE"},         {"DatosGen", "CE"},     {"frmAccio", "CK"},
      {"FRMTALUD", "ZT"},   {"frmrhformaci", "EL"}, {"frmSeccFlecha", "SF"}};
  for (auto [ventana, ext] : casos) EXPECT_EQ(ExtDeForm(ventana), ext) << ventana;
  Formulario f("frmVigHorm");
  EXPECT_EQ(ExtDeForm(f), "HJ");
}

TEST(TiposElemento, AWindowWithoutARowShowsMsg180AndEndsTheProgram) {
  GrabadoraInstalada ui;
  const std::string antes = Msg(180);
  Msg(180) = "Ventana sin tipo";
  auto fin_previo = InstalaFinPrograma([](int codigo) { throw FinPedido{codigo}; });
  bool terminado = false;
  try {
    ExtDeForm("frmNoExiste");
  } catch (const FinPedido& f) {
    terminado = true;
    EXPECT_NE(f.codigo, 0);
  }
  InstalaFinPrograma(fin_previo);
  Msg(180) = antes;
  EXPECT_TRUE(terminado);
  ASSERT_EQ(ui->registros().size(), 1u);
  EXPECT_EQ(ui->registros()[0].texto, "Ventana sin tipo");
  EXPECT_EQ(ui->registros()[0].icono, Icono::Critico);
  EXPECT_EQ(ui->registros()[0].titulo, "");
}

TEST(TiposElemento, NamesFollowTheLanguageWhileSuffixesAndWindowsStay) {
  const std::string m145 = Msg(145), m961 = Msg(961), m1385 = Msg(1385), m1605 = Msg(1605);
  const std::string m898 = Msg(898), m1947 = Msg(1947);
  Msg(898) = "Proyecto";
  Msg(1947) = "Cerramientos";
  Msg(145) = "General";
  Msg(961) = "Taludes";
  Msg(1385) = "Rh";
  Msg(1605) = "RhM";
  RellenaTiposExt();
  const auto ext = TiposExt;
  const auto form = TiposForm;
  EXPECT_EQ(TiposNombre[0], "General");
  EXPECT_EQ(TiposNombre[2], "General");
  EXPECT_EQ(TiposNombre[14], "Rh");
  // The existing solid slabs have their own heading.
  EXPECT_EQ(TiposNombre[15], "RhM");
  EXPECT_EQ(TiposNombre[56], "Taludes");
  EXPECT_EQ(TiposNombre[4], "Sección Hormigón Flexión Vigas");
  // The project data and the enclosure walls each have their own name.
  EXPECT_EQ(TiposNombre[3], "Proyecto");
  EXPECT_EQ(TiposExt[41], "MH");
  EXPECT_EQ(TiposNombre[41], "Cerramientos");

  Msg(961) = "Slopes";
  RellenaTiposExt();
  EXPECT_EQ(TiposNombre[56], "Slopes");
  EXPECT_EQ(TiposExt, ext);
  EXPECT_EQ(TiposForm, form);
  Msg(145) = m145;
  Msg(961) = m961;
  Msg(1385) = m1385;
  Msg(1605) = m1605;
  Msg(898) = m898;
  Msg(1947) = m1947;

  // Suffixes name files: one type per suffix, "CE" alone shared (rows 0, 1).
  std::set<std::string> vistos;
  for (int i = 1; i < NumTiposElemento; ++i) {
    EXPECT_EQ(TiposExt[i].size(), 2u) << i;
    EXPECT_TRUE(vistos.insert(TiposExt[i]).second) << TiposExt[i];
    EXPECT_EQ(ExtDeForm(TiposForm[i]), i == 1 ? "CE" : TiposExt[i]);
  }
  EXPECT_EQ(TiposExt[0], "CE");
}

}  // namespace
}  // namespace zv
