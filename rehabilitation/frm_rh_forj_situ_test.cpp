// The existing in-situ rib floor window (RHFS) on its model: what differs
// from the existing precast-joist window (partitions, the shear
// reinforcement of both ends, the rib's fixed-text messages, the use
// category) and the suite's rules for element windows.
#include "rehabilitation/frm_rh_forj_situ.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "concrete/forjado_prueba.h"
#include "controls/pickers.h"
#include "core/datos_generales.h"
#include "core/ejecuta_elemento.h"
#include "core/ficheros.h"
#include "core/interaccion_recorder.h"
#include "core/mensajes.h"
#include "listing/linea_rtf.h"
#include "rehabilitation/elementos_rehabilitacion.h"
#include "tests/support/obra_prueba.h"

namespace zv {
namespace rh_forj_situ_ventana {
namespace {

namespace fs = std::filesystem;
using Tipo = Interaccion_Registro::Tipo;

const char* const kTitulo = "Rehab. Forjado in Situ 01";

// A work of the default building data (5 floors, 2 basements; floor 1's
// self weight 0.30 t/m2), EHE-08, technical units, messages reading "#n",
// the decimal comma.
class RhForjSituTest : public ::testing::Test {
 protected:
  RhForjSituTest() {
    RegistraPickers();
    IniciaRtf(1);
  }
  ~RhForjSituTest() override { EXPECT_EQ(rec->Cuenta(Tipo::Error), 0); }
  static std::unique_ptr<FrmRhForjSitu> Abre() {
    auto w = std::make_unique<FrmRhForjSitu>();
    w->Abre();
    return w;
  }
  static void Elige(VentanaElemento& w, const std::string& titulo) {
    Control& l = w["List1"];
    for (int i = 0; i < l.ListCount(); ++i)
      if (l.List(i) == titulo) l.UsuarioElige(i);
  }
  std::string Listado(const std::string& titulo) const {
    return dir.ruta() + "/" + titulo + ".lES";
  }
  prueba::ObraDePrueba obra{{.sep_decimal = ",", .mensajes_marcados = true}};
  prueba::CarpetaTemporal& dir = obra.dir;
  GrabadoraInstalada& rec = obra.rec;
};

// As it opens ("Ninguno"): at the right end Vcu 1.21761 t x 1.2 = 1.46113 t
// is the whole shear capacity, reached at 2.75 - 1.46113/0.564239 = 0.160 m
// from the support, written "16" cm at both ends even though hidden. An
// isolated span of 5.50 m, as its caption says, with free ends: top bars
// 0.30 + 0.10 L = 0.85 and 0.30 + 0.06 L = 0.63 at both supports.
TEST_F(RhForjSituTest, OpensAsAnExistingRibAndCalculatesWithItsDefaults) {
  auto w = Abre();
  Formulario& f = *w;
  EXPECT_EQ(f.Caption(), "Rehabilitación: Forjados in Situ");
  EXPECT_EQ(f["txtTitulo"].Text(), kTitulo);
  EXPECT_EQ(f["LblRes4"].Caption(), "Vale canto");
  EXPECT_EQ(f["CmbRecub"].Text(), "30");
  EXPECT_EQ(f("txtForj", 4).Text(), "30");
  EXPECT_EQ(TextoElegido(f, "cmbPart"), "Ninguna");  // the roof
  EXPECT_EQ(f("cmbCercos", 0).ListIndex(), 0);
  for (int i : {0, 1}) {
    EXPECT_FALSE(f("UCArCer", i).Visible()) << i;
    EXPECT_FALSE(f("pctCercos", i).Visible()) << i;
    EXPECT_FALSE(f("TxtV", i).Visible()) << i;
  }
  EXPECT_FALSE(f.Existe("cmbTipoFor"));
  EXPECT_FALSE(f.Existe("ChMas2"));
  EXPECT_EQ(f("OpTramo", 5).Value(), 1);
  for (int k = 0; k < 5; ++k) EXPECT_EQ(f("OpTramo", k).Value(), 0) << k;
  EXPECT_EQ(f["lblTramo"].Caption(), "#18");
  EXPECT_EQ(f["ChVigIzq"].Value(), 0);
  EXPECT_EQ(f["ChVigDer"].Value(), 0);
  ASSERT_TRUE(w->Calcula());
  EXPECT_EQ(w->UltimaEntrada()->rh.forjado.tipo_tramo, 1);
  EXPECT_EQ(f("TxtV", 0).Text(), "16");
  EXPECT_EQ(f("TxtV", 1).Text(), "16");
  for (int i : {1, 4}) EXPECT_EQ(f("TxLv", i).Text(), "0,85") << i;  // 0.30 + 0.10 x 5.50
  for (int i : {2, 5}) EXPECT_EQ(f("TxLv", i).Text(), "0,63") << i;  // 0.30 + 0.06 x 5.50
  for (const char* n : {"TxtRes1", "TxtRes2", "TxtRes3", "TxtRes4"})
    EXPECT_FALSE(f[n].Text().empty()) << n;
  EXPECT_EQ(w->UltimaEntrada()->rh.forjado.uso, "G");  // the roof's category
  EXPECT_TRUE(fs::exists(Listado(kTitulo)));
  ASSERT_EQ(f["List1"].ListCount(), 1);
}

// Loads act downward: a negative load box is refused naming it, before
// the overwrite question, with nothing written.
TEST_F(RhForjSituTest, NegativeLoadsAreRefusedNamingTheirBox) {
  const auto& rotulos = forjado::RotulosCargasForjado();
  for (int i : {0, 1, 2, 5, 6, 7, 8}) {
    SCOPED_TRACE(i);
    auto w = Abre();
    Formulario& f = *w;
    if (i == 5) f["ChVigIzq"].UsuarioPulsa();
    if (i == 6) f["ChVigDer"].UsuarioPulsa();
    ASSERT_TRUE(f("TxtQ", i).Visible());
    f("TxtQ", i).UsuarioEscribe("-200");
    rec->Limpia();
    EXPECT_FALSE(w->Calcula());
    ASSERT_EQ(rec->registros().size(), 1u);
    EXPECT_EQ(rec->registros()[0].texto, Msg(1693) + "\r" + Msg(1870) + rotulos.at(i));
  }
  EXPECT_TRUE(fs::is_empty(dir.ruta()));
}

// The kind shows both ends' inputs of the mode in force and clears the
// marks of the last calculation; "Ninguno" hides them again.
TEST_F(RhForjSituTest, ShearKindShowsBothEndsInTheModeInForce) {
  auto w = Abre();
  Formulario& f = *w;
  f("cmbCercos", 0).UsuarioElige(3);
  for (int i : {0, 1}) {
    EXPECT_TRUE(f("UCArCer", i).Visible()) << i;
    EXPECT_FALSE(f("pctCercos", i).Visible()) << i;
    EXPECT_TRUE(f("TxtV", i).Visible()) << i;
  }
  f["Optcuantia"].UsuarioPulsa();
  for (int i : {0, 1}) {
    EXPECT_FALSE(f("UCArCer", i).Visible()) << i;
    EXPECT_TRUE(f("pctCercos", i).Visible()) << i;
  }
  EXPECT_FALSE(f["ChMas1"].Visible());
  f("LbCort", 0).FijaVisible(true);
  f("cmbCercos", 0).UsuarioElige(1);
  EXPECT_FALSE(f("LbCort", 0).Visible());
  EXPECT_TRUE(f("pctCercos", 1).Visible());
  f("cmbCercos", 0).UsuarioElige(0);
  for (int i : {0, 1}) {
    EXPECT_FALSE(f("pctCercos", i).Visible()) << i;
    EXPECT_FALSE(f("TxtV", i).Visible()) << i;
  }
  f["Optdiametro"].UsuarioPulsa();
  EXPECT_FALSE(f("UCArCer", 0).Visible());
  EXPECT_TRUE(f["ChMas1"].Visible());
}

// Given by capacities the rib shows the largest bottom and top bar beside
// them (16 by default) and reads no picker: stepping a hidden bar or
// stirrup picker changes no result box. The defaults' isolated span of
// 5.50 m with the bottom force 8 t and stirrups ("Cercos") typed 1.2 t at
// 15 at both ends.
TEST_F(RhForjSituTest, CapacitiesReadNoHiddenPicker) {
  auto w = Abre();
  Formulario& f = *w;
  EXPECT_FALSE(f["PtDiamCuantia"].Visible());
  f("cmbCercos", 0).UsuarioElige(3);
  f["Optcuantia"].UsuarioPulsa();
  EXPECT_TRUE(f["PtDiamCuantia"].Visible());
  EXPECT_EQ(f["txDArmInf"].Text(), "16");
  EXPECT_EQ(f["txDArmSup"].Text(), "16");
  f("txArmVig", 7).UsuarioEscribe("8");
  for (int i : {1, 4}) f("txArmVig", i).UsuarioEscribe("3");
  for (int i : {0, 1}) {
    f("txArmVigCer", i).UsuarioEscribe("1,2");
    f("txSepCer", i).UsuarioEscribe("15");
  }
  const auto resultados = [&f] {
    std::vector<std::string> v;
    for (int i = 1; i <= 4; ++i) v.push_back(f["TxtRes" + std::to_string(i)].Text());
    for (int i : {1, 2, 4, 5}) v.push_back(f("TxLv", i).Text());
    return v;
  };
  rec->Responde(Boton::Yes);
  ASSERT_TRUE(w->Calcula());
  const std::vector<std::string> antes = resultados();
  EXPECT_NE(antes[0], "");
  for (const char* d : {"6", "10"}) {
    for (int i : {1, 2, 4, 5, 7}) f("UCArVig", i).FijaProp("Diametro", d);
    for (int i : {0, 1}) f("UCArCer", i).FijaProp("Diametro", d);
    rec->Limpia();
    rec->Responde(Boton::Yes);
    ASSERT_TRUE(w->Calcula());
    EXPECT_EQ(resultados(), antes) << d;
  }
  // The shown diameters move the faces: a 25 mm bottom bar inside the
  // stirrup 1.2 t stands for at fyd 22000/1.15 = 19130.43, 1000 sqrt(4 x
  // 1.2/(pi x 19130.43)) = 8.937 mm: d = 0.30 - 0.030 - 0.008937 - 0.0125 =
  // 0.24856.
  f["txDArmInf"].UsuarioEscribe("25");
  rec->Responde(Boton::Yes);
  ASSERT_TRUE(w->Calcula());
  EXPECT_NEAR(w->UltimoResultado()->d, 0.24856, 1e-5);
}

// Floor 1 at 70 cm: 0.30 t/m2 x 700 = 210 kg/m, in SI 2.10 kN/m (two
// decimals); roof and basements propose "Ninguna", the floors "Tabiques".
TEST_F(RhForjSituTest, FloorChoiceProposesLoadsPerRibAndPartitions) {
  for (int unidades : {1, 0}) {
    SCOPED_TRACE(unidades);
    prueba::Restaura<std::int16_t> sist(SistemaUnidades, static_cast<std::int16_t>(unidades));
    auto w = Abre();
    Formulario& f = *w;
    f["CmbPlanta"].UsuarioElige(1);
    EXPECT_EQ(f("TxtQ", 1).Text(), unidades == 1 ? "210" : "2,10");
    EXPECT_EQ(TextoElegido(f, "cmbPart"), "Tabiques");
    for (int k : {Nplan + 1, 0}) {
      f["CmbPlanta"].UsuarioElige(k);
      EXPECT_EQ(TextoElegido(f, "cmbPart"), "Ninguna") << k;
    }
  }
  // A typed load is the check's load.
  auto w = Abre();
  Formulario& f = *w;
  f["CmbPlanta"].UsuarioElige(1);
  f("TxtQ", 2).UsuarioEscribe("333");
  ASSERT_TRUE(w->Calcula());
  EXPECT_DOUBLE_EQ(w->UltimaEntrada()->rh.forjado.conc, 0.333);
}

// Every refusal comes before the overwrite question, with nothing written:
// a negative box with the rib's fixed texts, a negative capacity with the
// rehabilitation text, zero loads, cover "NO".
TEST_F(RhForjSituTest, RefusalsComeBeforeTheOverwriteQuestionAndWriteNothing) {
  auto w = Abre();
  Formulario& f = *w;
  ASSERT_TRUE(w->Calcula());
  const std::string listado = LeeArchivo(Listado(kTitulo));
  const std::string datos = LeeArchivo(dir.ruta() + "/" + kTitulo + ".~ES");
  ASSERT_FALSE(datos.empty());
  struct Caso {
    const char* nombre;
    int indice;
    const char* valor;
    std::string texto, titulo;
  };
  const Caso casos[] = {
      {"TxCota", 1, "-1",
       "No se admiten cotas negativas\rRevise los datos introducidos\r" + Msg(1870) +
           "Luz del tramo (m)",
       "Datos erroneos"},
      {"txSepCer", 0, "-5", Msg(1870) + "Separación cercos 0\r" + Msg(1995), Msg(9)},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    auto v = Abre();
    // The stirrups' spacing is the capacity mode's own box, shown while
    // the rib has stirrups.
    if (std::string(c.nombre) == "txSepCer") {
      (*v)["Optcuantia"].UsuarioPulsa();
      (*v)("cmbCercos", 0).UsuarioElige(1);
    }
    (*v)(c.nombre, c.indice).FijaText(c.valor);
    rec->Limpia();
    EXPECT_FALSE(v->Calcula());
    ASSERT_EQ(rec->registros().size(), 1u);
    EXPECT_EQ(rec->registros()[0].texto, c.texto);
    EXPECT_EQ(rec->registros()[0].titulo, c.titulo);
  }
  {
    auto v = Abre();
    for (int i : {1, 2, 7, 8}) (*v)("TxtQ", i).UsuarioEscribe("0");
    rec->Limpia();
    EXPECT_FALSE(v->Calcula());
    ASSERT_EQ(rec->registros().size(), 1u);
    EXPECT_EQ(rec->registros()[0].texto.substr(0, Msg(1835).size()), Msg(1835));
  }
  for (int ehe : {1998, 2008}) {
    SCOPED_TRACE(ehe);
    prueba::Restaura<std::int16_t> edicion(EHE, static_cast<std::int16_t>(ehe));
    auto v = Abre();
    (*v)["CmbRecub"].UsuarioElige(9);
    rec->Limpia();
    EXPECT_FALSE(v->Calcula());
    ASSERT_EQ(rec->registros().size(), 1u);
    EXPECT_EQ(rec->registros()[0].texto, Msg(1843));
    EXPECT_EQ(rec->registros()[0].titulo, Msg(29));
  }
  EXPECT_EQ(LeeArchivo(Listado(kTitulo)), listado);
  EXPECT_EQ(LeeArchivo(dir.ruta() + "/" + kTitulo + ".~ES"), datos);

  // The overwrite question with its fixed texts; "No" keeps both files.
  f("TxtQ", 2).UsuarioEscribe("321");
  rec->Limpia();
  rec->Responde(Boton::No);
  EXPECT_FALSE(w->Calcula());
  ASSERT_EQ(rec->registros().size(), 1u);
  EXPECT_EQ(rec->registros()[0].texto,
            std::string("El fichero '") + kTitulo + "' ya existe.\r\xC2\xBFLo sobreescribimos?");
  EXPECT_EQ(rec->registros()[0].titulo, "Fichero existe");
  EXPECT_EQ(LeeArchivo(Listado(kTitulo)), listado);
  EXPECT_EQ(LeeArchivo(dir.ruta() + "/" + kTitulo + ".~ES"), datos);
}

// Saved with values unlike the defaults (capacities in both ends, "Greca",
// a solid zone, the panel's "No usar reducciones"), picked again and
// calculated: the same boxes, results and listing, no proposal on the way.
TEST_F(RhForjSituTest, SavePickCalculateGivesTheSameBoxesAndResults) {
  std::string res[4], tv[2], listado;
  {
    auto w = Abre();
    Formulario& f = *w;
    f["txtTitulo"].FijaText("R");
    f["CmbPlanta"].UsuarioElige(2);
    f("TxtQ", 2).UsuarioEscribe("123");
    f["cmbPart"].UsuarioElige(1);
    f["txResHorm"].UsuarioEscribe("21,5");
    f("cmbCercos", 0).UsuarioElige(1);
    f["Optcuantia"].UsuarioPulsa();
    f("txArmVig", 7).UsuarioEscribe("6");
    f("txArmVig", 1).UsuarioEscribe("3");
    f("txArmVig", 4).UsuarioEscribe("3,5");
    f("txArmVigCer", 0).UsuarioEscribe("1,5");
    f("txSepCer", 0).UsuarioEscribe("15");
    f("txArmVigCer", 1).UsuarioEscribe("2");
    f("txSepCer", 1).UsuarioEscribe("20");
    f["txDArmInf"].UsuarioEscribe("20");
    f["txDArmSup"].UsuarioEscribe("12");
    f["ChMacizadoIzq"].UsuarioPulsa();
    f["CmbAmbGral"].UsuarioElige(2);
    f["UCBcoef"].UsuarioPulsa();
    f["chkValLimite"].UsuarioPulsa();
    f["UCBaceptar"].UsuarioPulsa();
    ASSERT_TRUE(w->Calcula());
    for (int i = 0; i < 4; ++i) res[i] = f["TxtRes" + std::to_string(i + 1)].Text();
    for (int i = 0; i < 2; ++i) tv[i] = f("TxtV", i).Text();
    listado = LeeArchivo(Listado("R"));
  }
  auto w = Abre();
  Formulario& f = *w;
  Elige(*w, "R");
  EXPECT_EQ(f["Optcuantia"].Value(), 1);
  EXPECT_EQ(f("cmbCercos", 0).ListIndex(), 1);
  EXPECT_TRUE(f("pctCercos", 0).Visible());
  EXPECT_FALSE(f("UCArCer", 0).Visible());
  EXPECT_EQ(f("TxtQ", 2).Text(), "123");
  EXPECT_EQ(f["cmbPart"].ListIndex(), 1);
  EXPECT_EQ(f("txArmVigCer", 1).Text(), "2");
  EXPECT_EQ(f["txDArmInf"].Text(), "20");
  EXPECT_EQ(f["txDArmSup"].Text(), "12");
  EXPECT_TRUE(f["PtDiamCuantia"].Visible());
  EXPECT_EQ(f["chkValLimite"].Value(), 1);
  EXPECT_EQ(f["CmbRecub"].Text(), "40");
  rec->Responde(Boton::Yes);
  ASSERT_TRUE(w->Calcula());
  for (int i = 0; i < 4; ++i) EXPECT_EQ(f["TxtRes" + std::to_string(i + 1)].Text(), res[i]) << i;
  for (int i = 0; i < 2; ++i) EXPECT_EQ(f("TxtV", i).Text(), tv[i]) << i;
  EXPECT_EQ(LeeArchivo(Listado("R")), listado);
}

// Given by capacities each support's depth takes its own top bar: 12 mm
// over the left, 25 over the right on the defaults' 30 cm rib with the
// nominal 30 mm, d = 0.30 - (0.030 + 12/2000) = 0.264 at the left and
// 0.30 - (0.030 + 25/2000) = 0.2575 at the right. A file from before the
// right support's box (one box for both) opens with that box's value at
// both supports, whatever the window held.
TEST_F(RhForjSituTest, EachSupportTakesItsOwnTopDiameterOlderFilesOneForBoth) {
  {
    auto w = Abre();
    Formulario& f = *w;
    f["txtTitulo"].FijaText("P");
    f["Optcuantia"].UsuarioPulsa();
    // Both supports' boxes stand in the picture the mode shows.
    EXPECT_TRUE(f["PtDiamCuantia"].Visible());
    EXPECT_EQ(f["txDArmSupDer"].Container(), "PtDiamCuantia");
    EXPECT_EQ(f["txDArmSupDer"].Text(), "16");
    f("txArmVig", 7).UsuarioEscribe("8");
    for (int i : {1, 4}) f("txArmVig", i).UsuarioEscribe("3");
    f["txDArmSup"].UsuarioEscribe("12");
    f["txDArmSupDer"].UsuarioEscribe("25");
    ASSERT_TRUE(w->Calcula());
    EXPECT_NEAR(w->UltimoResultado()->dApoyoIzq, 0.264, 1e-12);
    EXPECT_NEAR(w->UltimoResultado()->dApoyoDer, 0.2575, 1e-12);
    f["Optdiametro"].UsuarioPulsa();
    EXPECT_FALSE(f["PtDiamCuantia"].Visible());
  }
  std::string t;
  for (const std::string& l : DivideLineas(LeeArchivo(dir.ruta() + "/P.~ES")))
    if (l.rfind("txDArmSupDer [", 0) != 0) t += l + "\r\n";
  ASSERT_NE(t, LeeArchivo(dir.ruta() + "/P.~ES"));
  EscribeArchivoAtomico(dir.ruta() + "/Q.~ES", t);
  EscribeArchivoAtomico(Listado("Q"), "");
  auto w = Abre();
  Formulario& f = *w;
  f["txDArmSupDer"].UsuarioEscribe("10");
  Elige(*w, "Q");
  EXPECT_EQ(f["txDArmSup"].Text(), "12");
  EXPECT_EQ(f["txDArmSupDer"].Text(), "12");
  Elige(*w, "P");
  EXPECT_EQ(f["txDArmSupDer"].Text(), "25");
}

// A damaged element file (an index beyond its list, a control no window
// has): the loader's one warning, the rest restored.
TEST_F(RhForjSituTest, ADamagedElementFileLoadsWithOneWarning) {
  {
    auto w = Abre();
    (*w)["txtTitulo"].FijaText("D");
    (*w)("TxCota", 1).UsuarioEscribe("4,25");
    (*w)("cmbCercos", 0).UsuarioElige(3);
    ASSERT_TRUE(w->Calcula());
  }
  const std::string ruta = dir.ruta() + "/D.~ES";
  std::string t;
  for (std::string l : DivideLineas(LeeArchivo(ruta))) {
    if (l.rfind("cmbPart [ComboBox]", 0) == 0) l = l.substr(0, l.rfind('\t') + 1) + "42";
    t += l + "\r\n";
  }
  t += "Fantasma [TextBox]\t.Text\tx\r\n";
  EscribeArchivoAtomico(ruta, t);
  auto w = Abre();
  rec->Limpia();
  Elige(*w, "D");
  EXPECT_EQ(rec->Cuenta(Tipo::Error), 0);
  EXPECT_EQ(rec->registros().size(), 1u);
  Formulario& f = *w;
  EXPECT_EQ(f("TxCota", 1).Text(), "4,25");
  EXPECT_EQ(f("cmbCercos", 0).ListIndex(), 3);
  EXPECT_TRUE(f("UCArCer", 1).Visible());
}

// The existing beam's stored file given to this window (a file renamed by
// hand, or a damaged one): the loader's one warning for what the rib does
// not have, then Calculate gives a result or a refusal, never the error
// window, and the runner says the same.
TEST_F(RhForjSituTest, AnotherWindowsFileLoadsWarnsAndCalculatesOrRefuses) {
  const std::string ajeno = std::string(ZEL_SOURCE_DIR) + "/rehabilitation/testdata/rhvi.~EJ";
  EscribeArchivoAtomico(dir.ruta() + "/V.~ES", LeeArchivo(ajeno));
  EscribeArchivoAtomico(Listado("V"), "");
  auto w = Abre();
  rec->Limpia();
  Elige(*w, "V");
  EXPECT_EQ(rec->registros().size(), 1u);
  rec->Limpia();
  // Its bottom capacity (20 t on a 10 x 30 cm rib) cracks to more inertia
  // than the gross section, under a load far below the cracking moment:
  // the gross section stands, and the rib is checked.
  EXPECT_TRUE(w->Calcula());
  EXPECT_EQ(rec->Cuenta(Tipo::Error), 0);
  rec->Limpia();
  const EjecucionElemento r = EjecutaElemento(ElementosRehabilitacion(), dir.ruta(), "V");
  EXPECT_EQ(rec->Cuenta(Tipo::Error), 0);
  EXPECT_TRUE(r.calculado);
}

TEST_F(RhForjSituTest, HeadlessRunRecomputesTheSavedRibIntoTheSameListing) {
  const DescriptorElemento* d = BuscaElemento(ElementosRehabilitacion(), "RHFS");
  ASSERT_NE(d, nullptr);
  {
    auto w = d->modelo();
    w->Abre();
    std::string tema;
    auto previa = InstalaAyuda([&tema](const std::string& t) { tema = t; });
    (*w)["UCBhelp"].UsuarioPulsa();
    InstalaAyuda(previa);
    EXPECT_EQ(tema, "RHFS");
    (*w)["txtTitulo"].FijaText("H-1");
    (*w)("OpTramo", 1).UsuarioPulsa();
    (*w)["CmbPlanta"].UsuarioElige(3);
    (*w)("cmbCercos", 0).UsuarioElige(3);
    (*w)("UCArCer", 0).FijaProp("Separacion", "12");
    ASSERT_TRUE(w->Calcula());
  }
  const std::string ruta = Listado("H-1");
  const std::string original = LeeArchivo(ruta);
  ASSERT_FALSE(original.empty());
  fs::remove(ruta);
  EjecucionElemento r = EjecutaElemento(ElementosRehabilitacion(), dir.ruta(), "H-1");
  ASSERT_TRUE(r.calculado);
  EXPECT_EQ(LeeArchivo(ruta), original);
}

}  // namespace
}  // namespace rh_forj_situ_ventana
}  // namespace zv
