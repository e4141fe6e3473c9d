// Talmor's start pieces: its message file, its element-type table, its work
// folder, its element files and its reading of a work's building data.
#include "section_checker/talmor.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/archivo_obra.h"
#include "core/elementos_ventana.h"
#include "core/fichero_elemento.h"
#include "core/formulario.h"
#include "section_checker/entorno_talmor_prueba.h"

namespace zv {
namespace {

namespace fs = std::filesystem;
using prueba::EntornoTalmor;

class Textos : public EntornoTalmor {};

TEST_F(Textos, LineKOfEspanolTxtIsMsgKUpToTheLastAndNothingElseStays) {
  struct Caso {
    int lineas;
    int ultima_llena;
  };
  for (const Caso c : {Caso{1500, 1500}, Caso{MsgMax + 100, MsgMax}}) {
    std::string t;
    for (int k = 1; k <= c.lineas; ++k) t += "texto " + std::to_string(k) + "\r\n";
    Escribe(RutaMensajesTalmor(), t);
    EXPECT_TRUE(CargaMensajesTalmor());
    EXPECT_EQ(Msg(1), "texto 1");
    EXPECT_EQ(Msg(c.ultima_llena), "texto " + std::to_string(c.ultima_llena)) << c.lineas;
    if (c.ultima_llena < MsgMax) {
      EXPECT_EQ(Msg(c.ultima_llena + 1), "") << c.lineas;
    }
    EXPECT_EQ(Msg(0), "");
  }
  // Read from the TALMOR sub-folder of the suite's program folder.
  EXPECT_EQ(RutaMensajesTalmor(), tmp_ / "suite/TALMOR/Español.txt");
}

TEST_F(Textos, AMissingOrBinaryFileLeavesEveryTextEmpty) {
  fs::remove(RutaMensajesTalmor());
  EXPECT_TRUE(CargaMensajesTalmor());  // missing: runs with empty texts
  EXPECT_EQ(Msg(172), "");
  Msg(172) = "antes";
  Escribe(RutaMensajesTalmor(), std::string("MZ\0\x01\x02 texto\r\n", 12));
  EXPECT_FALSE(CargaMensajesTalmor());
  EXPECT_EQ(Msg(1), "");
  EXPECT_EQ(Msg(172), "");
}

TEST_F(Textos, TheLanguageOfTheMainProgramDoesNotReachTalmor) {
  SaveSetting("Zelvarin4", "Preferencias", "Lenguaje", "English");
  SaveSetting("RADIRO1", "Preferencias", "Lenguaje", "Catala");
  EXPECT_EQ(LenguajeActual(), "Catala");
  EXPECT_EQ(RutaIdioma("LngForms.txt"), tmp_ / "suite/TALMOR/lng/Catala/LngForms.txt");
}

class TiposTalmor : public EntornoTalmor {};

TEST_F(TiposTalmor, FiftyNineRowsWithTheSectionChecksAndWithoutTheSolidSlab) {
  ASSERT_EQ(TiposExt.size(), 59u);
  ASSERT_EQ(TiposNombre.size(), 59u);
  ASSERT_EQ(TiposForm.size(), 59u);
  EXPECT_EQ(TiposExt[4], "SV");
  EXPECT_EQ(TiposForm[4], "FRMSECCFLXVIG");
  EXPECT_EQ(TiposNombre[4], "Sección Hormigón Flexión Vigas");
  EXPECT_EQ(TiposExt[9], "SR");
  EXPECT_EQ(TiposExt[10], "SS");
  EXPECT_EQ(TiposNombre[10], "Sección Hormigón Fisuración");
  EXPECT_EQ(TiposExt[17], "HJ");
  EXPECT_EQ(TiposExt[18], "HI");
  EXPECT_EQ(TiposForm[18], "FRMVIGHORM2");
  EXPECT_EQ(TiposNombre[17], "#181#");
  EXPECT_EQ(TiposNombre[18], "#181#");
  EXPECT_EQ(TiposExt[58], "ZT");
  EXPECT_EQ(TiposNombre[58], "#961#");
  for (const auto& e : TiposExt) EXPECT_NE(e, "EL");
  EXPECT_EQ(ExtDeForm("frmSeccFlxVig"), "SV");
  EXPECT_EQ(ExtDeForm("frmSeccRas"), "SR");
}

class CarpetaTalmor : public EntornoTalmor {};

TEST_F(CarpetaTalmor, TheWorkFolderSitsInTheDocumentsFolderOrElseTheHomeFolder) {
  EXPECT_EQ(CarpetaCalculos("/x/Docs/", "/h"), "/x/Docs/TALMOR 1 calculos");
  EXPECT_EQ(CarpetaCalculos("/x/Docs", "/h"), "/x/Docs/TALMOR 1 calculos");
  EXPECT_EQ(CarpetaCalculos("", "/h"), "/h/TALMOR 1 calculos");
  EXPECT_EQ(CarpetaCalculos("", ""), "");
}

TEST_F(CarpetaTalmor, GuardaDatCreatesItOnceAndSaysWhenItCannot) {
  EXPECT_FALSE(GuardaDat().has_value());
  EXPECT_TRUE(fs::is_directory(Calculos()));
  EXPECT_EQ(CarpetaObra, Calculos());
  EXPECT_EQ(CarpetaDocumentos, Documentos());
  EXPECT_EQ(DirectorioActual, Documentos());
  EXPECT_FALSE(GuardaDat().has_value());  // already there

  // A file in its place: refused, nothing overwritten.
  fs::remove(Calculos());
  Escribe(Calculos(), "ocupado");
  const auto error = GuardaDat();
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(error->rfind("#1961#", 0), 0u);
  EXPECT_EQ(ErrorCarpetaCalculos(), *error);
  EXPECT_EQ(Lee(Calculos()), "ocupado");
}

// A check window of suffix SV as the element framework sees it.
class VentanaSV : public Formulario {
 public:
  VentanaSV() : Formulario("frmSeccFlxVig") {
    Crea("TextBox", "txtTitulo");
    Crea("TextBox", "txtCanto");
    Crea("ListBox", "List1");
    Crea("RichTextBox", "RichTextBox1");
  }
};

class FicherosTalmor : public EntornoTalmor {
 protected:
  FicherosTalmor() {
    fs::create_directories(Calculos());
    CarpetaObra = Calculos();
  }
  VentanaSV w_;
};

TEST_F(FicherosTalmor, SavingWritesTheDataFileWithTalmorsVersionAndNoPicture) {
  SaveSetting("Zelvarin4", "Preferencias", "CapturaPantallas", "Si");
  int capturas = 0;
  const auto antes = InstalaSaveImage([&](const std::string&, Formulario&) { ++capturas; });
  w_["txtTitulo"].FijaText("Viga 1");
  w_["txtCanto"].FijaText("50");
  ASSERT_TRUE(GrabaElemento(w_));
  InstalaSaveImage(antes);
  const std::string datos = Lee(Calculos() + "/Viga 1.~SV");
  EXPECT_EQ(datos.substr(0, datos.find("\r\n")), "Zelvarin 4\t1.05");
  EXPECT_EQ(capturas, 0);
  EXPECT_EQ(fs::directory_iterator(Calculos())->path().filename(), "Viga 1.~SV");

  // The window lists its data files, not its listings.
  Escribe(Calculos() + "/Otra.lSV.rtf", "{\\rtf1 }");
  RellenaLista(CarpetaObra, ExtensionLista("SV"), w_["List1"]);
  EXPECT_EQ(w_["List1"].Items(), std::vector<std::string>{"Viga 1"});
}

TEST_F(FicherosTalmor, TheListingIsTitleLSuffixRtfFoundWhateverItsCase) {
  EXPECT_EQ(NombreListado("Viga 1", "SV"), "Viga 1.lSV.rtf");
  Escribe(Calculos() + "/viga 1.LSV.RTF", "{\\rtf1 hola}");
  CargaListado(w_, "Viga 1");
  EXPECT_EQ(w_["RichTextBox1"].Text(), "{\\rtf1 hola}");
  CargaListado(w_, "Viga 2");  // missing: the pane stays empty
  EXPECT_EQ(w_["RichTextBox1"].Text(), "");
}

TEST_F(FicherosTalmor, DeletingTrashesBothFilesOnYesAndNothingWithoutTheListing) {
  Escribe(Calculos() + "/Viga 1.~SV", "Zelvarin 4\t1.05\r\n");
  Escribe(Calculos() + "/Viga 2.~SV", "Zelvarin 4\t1.05\r\n");
  Escribe(Calculos() + "/Viga 1.lSV.rtf", "{\\rtf1 }");

  BorraElemento(w_, "Viga 2");  // no listing
  EXPECT_EQ(Cajas("#172#"), 1);
  EXPECT_TRUE(fs::exists(Calculos() + "/Viga 2.~SV"));
  EXPECT_TRUE(papelera_.empty());

  ui_->Responde(Boton::Yes);
  BorraElemento(w_, "Viga 1");
  EXPECT_EQ(Cajas("#173#Viga 1?"), 1);
  EXPECT_EQ(papelera_.size(), 2u);
  EXPECT_FALSE(fs::exists(Calculos() + "/Viga 1.~SV"));
  EXPECT_FALSE(fs::exists(Calculos() + "/Viga 1.lSV.rtf"));
  EXPECT_EQ(w_["List1"].Items(), std::vector<std::string>{"Viga 2"});
}

TEST_F(FicherosTalmor, AnElementFileOfALaterVersionIsRefused) {
  Escribe(Calculos() + "/Viga 1.~SV", "Zelvarin 4\t4.03\r\ntxtCanto [TextBox]\t.Text\t70\r\n");
  FormLeeFile2(w_, Calculos() + "/Viga 1.~SV");
  EXPECT_EQ(Cajas("#1355#"), 1);
  EXPECT_EQ(w_["txtCanto"].Text(), "");
}

TEST_F(FicherosTalmor, TitlesThatLeaveTheWorkFolderAreRefused) {
  for (const char* t : {"../fuera", "a/b", ".."}) {
    w_["txtTitulo"].FijaText(t);
    EXPECT_FALSE(GrabaElemento(w_)) << t;
  }
  EXPECT_TRUE(fs::is_empty(Calculos()));
  EXPECT_FALSE(fs::exists(Documentos() + "/fuera.~SV"));
}

class DatosObraTalmor : public EntornoTalmor {};

TEST_F(DatosObraTalmor, ReadsTheMainProgramsBuildingDataAndRefusesOtherHeaders) {
  CarpetaObra = tmp_ / "obra";
  std::string bytes = EscribeDatosGenerales(DatosPorDefecto(0));
  Escribe(CarpetaObra + "/DATOS.~CE", bytes);  // written as "Zelvarin 4",4.03
  std::string t;
  EXPECT_EQ(ArchivoObra("DATOS.~CE", "L", t), ResultadoArchivo::Cargado);
  EXPECT_FLOAT_EQ(VersionDatos, 4.03f);

  bytes.replace(0, bytes.find("\r\n"), "\"Otro 4\",4.03");
  Escribe(CarpetaObra + "/DATOS.~CE", bytes);
  EXPECT_EQ(ArchivoObra("DATOS.~CE", "L", t), ResultadoArchivo::Rechazado);
  EXPECT_EQ(Cajas("#1356#"), 1);
}

TEST_F(DatosObraTalmor, ADamagedFileForgetsTalmorsWorkLocation) {
  SaveSetting("RADIRO1", "Obra", "Directorio", "/algo");
  SaveSetting("RADIRO1", "Obra", "Nombre", "Obra");
  CarpetaObra = tmp_ / "obra";
  Escribe(CarpetaObra + "/DATOS.~CE", "\"Zelvarin 4\",4.03\r\n0,5,2\r\nbasura\r\n");
  std::string t;
  EXPECT_EQ(ArchivoObra("DATOS.~CE", "L", t), ResultadoArchivo::Fallido);
  EXPECT_EQ(Cajas("#160#"), 1);
  EXPECT_EQ(GetSetting("RADIRO1", "Obra", "Directorio", "x"), "");
  EXPECT_EQ(GetSetting("RADIRO1", "Obra", "Nombre", "x"), "");
}

}  // namespace
}  // namespace zv
