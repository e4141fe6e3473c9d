// The strip-footing window on the model: its opening, the wall type's
// section, the width reaching the longitudinal bars, the size refusals and
// the check's own, units and materials, the check's hand footings through
// the window, a saved footing coming back as stored, the headless run and a
// sweep of every box.
#include "foundations/frm_zap_corr.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "controls/pickers.h"
#include "core/archivo_obra.h"
#include "core/datos_generales.h"
#include "core/ejecuta_elemento.h"
#include "core/ficheros.h"
#include "core/interaccion_recorder.h"
#include "core/numeros.h"
#include "foundations/calc_zap_corr.h"
#include "foundations/elementos_cimentacion.h"
#include "foundations/listado_zap_corr.h"
#include "foundations/zap_corr_prueba.h"
#include "listing/linea_rtf.h"
#include "tests/support/obra_prueba.h"

namespace zv::zap_corr {
namespace {

namespace fs = std::filesystem;
using Tipo = Interaccion_Registro::Tipo;

// Building loads (t/m2) on every level of the work.
void CargasObraZapCorr(double perm, double var) {
  for (int k = 0; k <= Nplan; ++k) {
    PproP[k] = static_cast<float>(perm), ConcP[k] = 0, StabP[k] = 0;
    SobrP[k] = static_cast<float>(var);
  }
  for (int k = 1; k <= Nsot; ++k) {
    PproS[k] = static_cast<float>(perm), ConcS[k] = 0, StabS[k] = 0;
    SobrS[k] = static_cast<float>(var);
  }
}

class ZapCorrFrmTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegistraPickers();
    IniciaRtf(1);
    // All permanent: the weighted factor is gammaG, 1.5 under normal
    // control, as in the check's hand cases.
    CargasObraZapCorr(1, 0);
    TensAdmTerr = 25;
  }
  void TearDown() override { EXPECT_EQ(obra.rec->Cuenta(Tipo::Error), 0); }
  static std::unique_ptr<FrmZapCorr> Abre() {
    auto w = std::make_unique<FrmZapCorr>();
    w->Abre();
    return w;
  }
  // The hand cases' materials: HA-25, B-400-S, normal control, cover 50.
  static void MaterialesDeMano(Formulario& f) {
    f["cmbControl"].UsuarioElige(2);
    f["CmbHorm"].UsuarioElige(4);
    f["CmbAcero"].UsuarioElige(1);
  }
  std::string Ruta(const std::string& nombre) const {
    return (fs::path(obra.dir.ruta()) / nombre).string();
  }
  void BorraFicheros(const std::string& titulo = "Zapata Corrida 01") {
    fs::remove(Ruta(titulo + ".lZC"));
    fs::remove(Ruta(titulo + ".~ZC"));
  }
  static double Ancho(Formulario& f, int i) {
    return LeeNumero(std::string_view(f("UCArmZap", i).Prop("AnchoZap")));
  }

  prueba::ObraDePrueba obra{{.ehe = 1998, .sep_decimal = ".", .mensajes_marcados = true}};
  prueba::Restaura<std::int16_t> ehe_{EHE, 1998};
  prueba::Restaura<float> tension_{TensAdmTerr, 25};
};

TEST_F(ZapCorrFrmTest, OpensWithItsDefaultsAndFollowsWidthAndWallType) {
  auto w = Abre();
  Formulario& f = *w;
  EXPECT_EQ(f.Caption(), "Zapatas Corridas");
  EXPECT_EQ(f["txtTitulo"].Text(), "Zapata Corrida 01");
  EXPECT_EQ(f["TxCotaMuro"].Text(), "30");
  EXPECT_EQ(f["TxCotaAncho"].Text(), "150");
  EXPECT_EQ(f["TxCotaAlto"].Text(), "50");
  EXPECT_EQ(f("TxTq", 0).Text(), "40");
  EXPECT_EQ(f("TxTq", 1).Text(), "0");
  // The work's 25 t/m2 as kg/cm2 with a point, in a disabled box.
  EXPECT_EQ(f("TxTq", 2).Text(), "2.50");
  EXPECT_FALSE(f("TxTq", 2).Enabled());
  EXPECT_EQ(f["Check1"].Value(), 1);
  EXPECT_EQ(f["CmbRecub"].ListIndex(), 7);
  EXPECT_EQ(f("OpTipoMuro", 0).Value(), 1);
  EXPECT_TRUE(f("PtSeccZap", 0).Visible());
  EXPECT_FALSE(f("PtSeccZap", 1).Visible());
  EXPECT_EQ(Ancho(f, 0), 150);
  EXPECT_EQ(Ancho(f, 1), 100);
  EXPECT_EQ(f("UCArmZap", 0).Prop("NumBarras"), "8");
  EXPECT_EQ(f("UCArmZap", 1).Prop("NumBarras"), "5");
  EXPECT_NE(f("UCArmZap", 1).Prop("Por_metro"), f("UCArmZap", 0).Prop("Por_metro"));

  const std::string sep = f("UCArmZap", 0).Prop("Separacion");
  f["TxCotaAncho"].UsuarioEscribe("200");
  EXPECT_EQ(Ancho(f, 0), 200);
  EXPECT_NE(f("UCArmZap", 0).Prop("Separacion"), sep);
  EXPECT_EQ(Ancho(f, 1), 100);

  f("OpTipoMuro", 1).UsuarioPulsa();
  EXPECT_TRUE(f("PtSeccZap", 1).Visible());
  EXPECT_FALSE(f("PtSeccZap", 0).Visible());
  f("OpTipoMuro", 0).UsuarioPulsa();
  EXPECT_TRUE(f("PtSeccZap", 0).Visible());
  EXPECT_FALSE(f("PtSeccZap", 1).Visible());

  f["Check1"].UsuarioPulsa();
  EXPECT_TRUE(f("TxTq", 2).Enabled());

  // A comma locale: the stress opens with its point, other defaults with
  // the locale's separator; both read as numbers.
  prueba::Restaura<std::string> coma(SepDecimal, ",");
  auto w2 = Abre();
  EXPECT_EQ((*w2)("TxTq", 2).Text(), "2.50");
  ASSERT_TRUE(w2->Calcula());
  EXPECT_NEAR(w2->UltimaEntrada()->entrada.SigAdm, 25, 1e-6);
}

TEST_F(ZapCorrFrmTest, SizesBelowTheirMinimaGiveOneMessage) {
  struct Caso {
    const char* muro;
    const char* ancho;
    const char* alto;
    bool rechazo;
  };
  const Caso casos[] = {
      {"10", "40", "30", false},  // the limits pass (a < B, the resultant inside)
      {"9.9", "150", "50", true},  {"30", "39.9", "50", true}, {"30", "150", "29.9", true},
      {"30", "", "50", true},      {"30", "abc", "50", true},  {"5", "20", "10", true},
      {"-30", "150", "50", true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.muro) + " " + c.ancho + " " + c.alto);
    auto w = Abre();
    Formulario& f = *w;
    f["TxCotaMuro"].UsuarioEscribe(c.muro);
    f["TxCotaAncho"].UsuarioEscribe(c.ancho);
    f["TxCotaAlto"].UsuarioEscribe(c.alto);
    obra.rec->Limpia();
    EXPECT_EQ(w->Calcula(), !c.rechazo);
    if (c.rechazo) {
      ASSERT_EQ(obra.rec->registros().size(), 1u);
      // Letters or nothing are no number: refused naming the box, before the
      // minima.
      EXPECT_EQ(obra.rec->registros()[0].texto,
                std::string(c.ancho) == "abc" || std::string(c.ancho).empty()
                                                    ? "#1567Ancho de la zapata\r#1995"
                                                    : "#1273\r\n#8");
      EXPECT_EQ(obra.rec->registros()[0].titulo, "#9");
      EXPECT_FALSE(fs::exists(Ruta("Zapata Corrida 01.lZC")));
      EXPECT_FALSE(fs::exists(Ruta("Zapata Corrida 01.~ZC")));
    }
    BorraFicheros();
  }
}

// The check's refusals: N 0 or less; a wall as wide as the footing; the
// design resultant at or beyond the edge (N 5, M 4, B 1.50: e_d 0.80 >
// 0.75). One message, nothing written.
TEST_F(ZapCorrFrmTest, TheChecksRefusalsWriteNothing) {
  struct Caso {
    const char* muro;
    const char* N;
    const char* M;
    int msg;
  };
  const Caso casos[] = {{"30", "0", "0", kRechazoAxil},
                        {"30", "-40", "0", kRechazoAxil},
                        {"150", "40", "0", kRechazoVuelo},
                        {"30", "5", "4", kRechazoExcentricidad},
                        {"30", "5", "-4", kRechazoExcentricidad}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.muro) + " " + c.N + " " + c.M);
    auto w = Abre();
    Formulario& f = *w;
    f["TxCotaMuro"].UsuarioEscribe(c.muro);
    f("TxTq", 0).UsuarioEscribe(c.N);
    f("TxTq", 1).UsuarioEscribe(c.M);
    obra.rec->Limpia();
    EXPECT_FALSE(w->Calcula());
    ASSERT_EQ(obra.rec->registros().size(), 1u);
    EXPECT_EQ(obra.rec->registros()[0].texto, "#" + std::to_string(c.msg));
    EXPECT_FALSE(fs::exists(Ruta("Zapata Corrida 01.lZC")));
    EXPECT_FALSE(fs::exists(Ruta("Zapata Corrida 01.~ZC")));
  }
  CargasObraZapCorr(0, 0);
  auto w = Abre();
  obra.rec->Limpia();
  EXPECT_FALSE(w->Calcula());
  ASSERT_EQ(obra.rec->registros().size(), 1u);
  EXPECT_EQ(obra.rec->registros()[0].texto, "#1855");
  EXPECT_FALSE(fs::exists(Ruta("Zapata Corrida 01.~ZC")));
}

// A bar the picker never offers (a damaged file's 99999 mm, once a
// "passing" footing of coefficient 41024819) is no choice: refused naming
// the picker, nothing written.
TEST_F(ZapCorrFrmTest, ADiameterOffThePickersListIsRefused) {
  auto w = Abre();
  Formulario& f = *w;
  f("UCArmZap", 1).FijaProp("Diametro", "99999");
  obra.rec->Limpia();
  EXPECT_FALSE(w->Calcula());
  ASSERT_EQ(obra.rec->registros().size(), 1u);
  EXPECT_EQ(obra.rec->registros()[0].texto, "#1906UCArmZap(1) (Diametro)\r#1995");
  EXPECT_FALSE(fs::exists(Ruta("Zapata Corrida 01.lZC")));
  EXPECT_FALSE(fs::exists(Ruta("Zapata Corrida 01.~ZC")));
  f("UCArmZap", 1).FijaProp("Diametro", "16");
  EXPECT_TRUE(w->Calcula());
}

// An SI work opens with N 400 kN and the work's 25 t/m2 as 0.25 N/mm2;
// the check still gets t, m·t and t/m2.
TEST_F(ZapCorrFrmTest, SiWorkOpensInItsUnitsAndHandsTechnicalOnes) {
  Datos = DatosPorDefecto(0);
  EHE = 1998;
  TensAdmTerr = 25;
  CargasObraZapCorr(1, 0);
  auto w = Abre();
  Formulario& f = *w;
  EXPECT_EQ(LeeNumero(std::string_view(f("TxTq", 0).Text())), 400);
  EXPECT_DOUBLE_EQ(LeeNumero(std::string_view(f("TxTq", 2).Text())), 0.25);
  EXPECT_TRUE(f("lbSI", 0).Visible());
  EXPECT_FALSE(f("lbST", 1).Visible());
  f("TxTq", 1).UsuarioEscribe("30");  // 30 m·kN
  f["Check1"].UsuarioPulsa();
  f("TxTq", 2).UsuarioEscribe("0.2");  // 0.2 N/mm2 = 20 t/m2
  ASSERT_TRUE(w->Calcula());
  const EntradaZapCorr& e = w->UltimaEntrada()->entrada;
  EXPECT_NEAR(e.N, 40, 1e-9);
  EXPECT_NEAR(e.M, 3, 1e-9);
  EXPECT_NEAR(e.SigAdm, 20, 1e-6);
  EXPECT_NE(e.unidades, 1);
}

// EHE-08: the control hidden on "Intenso" (gammaG 1.35); EHE-98 reduced
// control: fcd 1000 t/m2, fyd 0.75 x 40000 / 1.15 = 26087.0 for B-400-S.
TEST_F(ZapCorrFrmTest, MaterialsFactorsAndCover) {
  {
    EHE = 2008;
    prueba::Restaura<std::int16_t> control(ControlGral, 0);
    auto w = Abre();
    Formulario& f = *w;
    EXPECT_FALSE(f["cmbControl"].Visible());
    EXPECT_FALSE(f["lblControl"].Visible());
    EXPECT_EQ(f["cmbControl"].ListIndex(), 3);
    ASSERT_TRUE(w->Calcula());
    const EntradaZapCorr& e = w->UltimaEntrada()->entrada;
    EXPECT_EQ(e.control, 2);
    EXPECT_NEAR(e.coef_may, 1.35, 1e-6);
    EXPECT_EQ(e.ehe, 2008);
    BorraFicheros();
  }
  EHE = 1998;
  auto w = Abre();
  Formulario& f = *w;
  EXPECT_TRUE(f["cmbControl"].Visible());
  f["cmbControl"].UsuarioElige(1);
  f["CmbHorm"].UsuarioElige(4);
  f["CmbAcero"].UsuarioElige(1);
  f["CmbRecub"].UsuarioElige(3);
  ASSERT_TRUE(w->Calcula());
  const EntradaZapCorr& e = w->UltimaEntrada()->entrada;
  EXPECT_EQ(e.control, 0);
  EXPECT_NEAR(e.Fcd, 1000, 1e-6);
  EXPECT_NEAR(e.Fyd, 26086.96, 0.01);
  EXPECT_DOUBLE_EQ(e.recub, 0.03);
}

// The check's hand footings typed into the window (HA-25, B-400-S at
// 40000 t/m2, fyd 34782.61, normal control, weighted factor 1.5,
// cover 50, σadm 25, 8Ø12 and 5Ø12: TT = 5.65487e-4 x 34782.61 = 19.669 t):
// - 150 x 50: Ntot 41.725, σref 27.82, soil 25/27.82 = "0.9"; EHE-98 Td
//   23.53 against TT 19.669: 0.836, "0.84"; EHE-08 Td 23.82: 0.826, "0.83".
// - 250 x 40: σref 16.92, soil "1.48"; Md,s 15.73 against Mu = 19.669 (0.35
//   - 19.669/(2 x 1416.67)) = 6.748 (0.43), the strut-and-tie tie 55.46 t
//   against 19.669 t: 0.355, "0.35"; the masonry wall's Md,s 16.57 (0.41)
//   under the same tie: "0.35".
// - 150 x 50 with M 12 (and -12): e = 0.2876, σref 41.725/0.9248 = 45.12,
//   soil "0.55"; the triangle's Td 43.82 (EHE-98): 19.669/43.82 = 0.449,
//   "0.45".
TEST_F(ZapCorrFrmTest, TheChecksHandFootingsThroughTheWindow) {
  struct Caso {
    const char* nombre;
    EntradaZapCorr e;
    int ehe;
    const char* suelo;
    const char* zapata;
    std::vector<std::string> avisos;
  };
  const EntradaZapCorr rigida = prueba_zap_corr::Rigida();
  const EntradaZapCorr flexible = prueba_zap_corr::Flexible();
  const EntradaZapCorr triangular = prueba_zap_corr::Triangular();
  EntradaZapCorr fabrica = flexible;
  fabrica.tipo_muro = TipoMuro::Fabrica;
  EntradaZapCorr negativo = triangular;
  negativo.M = -12;
  const Caso casos[] = {
      {"rigid 98", rigida, 1998, "0.9", "0.84", {"#1521", "#505", "#506"}},
      {"rigid 08", rigida, 2008, "0.9", "0.83", {"#505", "#506"}},
      {"flexible", flexible, 1998, "1.48", "0.35", {"#501", "#1521", "#506"}},
      {"masonry", fabrica, 1998, "1.48", "0.35", {"#501", "#1521", "#506"}},
      {"triangular", triangular, 1998, "0.55", "0.45", {"#1521", "#505", "#506"}},
      {"negative M", negativo, 1998, "0.55", "0.45", {"#1521", "#505", "#506"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    EHE = static_cast<std::int16_t>(c.ehe);
    // EHE-08 is intense control: variable loads only give gammaQ 1.5;
    // EHE-98 normal control, permanent only, gammaG 1.5.
    if (c.ehe == 2008) CargasObraZapCorr(0, 1);
    else CargasObraZapCorr(1, 0);
    auto w = Abre();
    Formulario& f = *w;
    if (c.ehe == 1998) f["cmbControl"].UsuarioElige(2);
    f["CmbHorm"].UsuarioElige(4);
    f["CmbAcero"].UsuarioElige(1);
    if (c.e.tipo_muro == TipoMuro::Fabrica) f("OpTipoMuro", 1).UsuarioPulsa();
    f["TxCotaMuro"].UsuarioEscribe(FormatoLibre(static_cast<float>(c.e.a * 100)));
    f["TxCotaAncho"].UsuarioEscribe(FormatoLibre(static_cast<float>(c.e.B * 100)));
    f["TxCotaAlto"].UsuarioEscribe(FormatoLibre(static_cast<float>(c.e.h * 100)));
    f("TxTq", 0).UsuarioEscribe(FormatoLibre(static_cast<float>(c.e.N)));
    f("TxTq", 1).UsuarioEscribe(FormatoLibre(static_cast<float>(c.e.M)));
    obra.rec->Limpia();
    ASSERT_TRUE(w->Calcula());
    const EntradaZapCorr& e = w->UltimaEntrada()->entrada;
    EXPECT_EQ(e.tipo_muro, c.e.tipo_muro);
    for (auto [de, a] : {std::pair{e.a, c.e.a}, {e.B, c.e.B}, {e.h, c.e.h}, {e.N, c.e.N},
                         {e.M, c.e.M}, {e.Fck, c.e.Fck}, {e.Fyk, c.e.Fyk}, {e.SigAdm, c.e.SigAdm},
                         {e.recub, c.e.recub}, {e.coef_may, c.e.coef_may},
                         {e.longitudinal.n, c.e.longitudinal.n},
                         {e.longitudinal.diam, c.e.longitudinal.diam},
                         {e.transversal.n, c.e.transversal.n},
                         {e.transversal.diam, c.e.transversal.diam}})
      EXPECT_NEAR(de, a, 1e-6);
    EXPECT_NEAR(e.Fcd, c.e.Fcd, 0.01);
    EXPECT_NEAR(e.Fyd, c.e.Fyd, 0.01);
    EXPECT_EQ(f("TxtRes1", 0).Text(), c.suelo);
    EXPECT_EQ(f("TxtRes1", 1).Text(), c.zapata);
    std::vector<std::string> avisos;
    for (const auto& reg : obra.rec->registros())
      if (reg.tipo == Tipo::Avisos) avisos = reg.avisos;
    ASSERT_EQ(avisos.size(), c.avisos.size());
    for (std::size_t i = 0; i < avisos.size(); ++i)
      EXPECT_EQ(avisos[i].substr(0, c.avisos[i].size()), c.avisos[i]) << i;
    const std::string listado = LeeArchivo(Ruta("Zapata Corrida 01.lZC"));
    EXPECT_FALSE(listado.empty());
    BorraFicheros();
  }
}

// Non-default values come back as stored with no proposal, and CALCULAR
// gives the same boxes.
TEST_F(ZapCorrFrmTest, ASavedMasonryFootingComesBackAsStored) {
  std::array<std::string, 2> res;
  {
    auto w = Abre();
    Formulario& f = *w;
    f["txtTitulo"].UsuarioEscribe("Muro fachada");
    f("OpTipoMuro", 1).UsuarioPulsa();
    f["TxCotaMuro"].UsuarioEscribe("25");
    f["TxCotaAncho"].UsuarioEscribe("185");
    f["TxCotaAlto"].UsuarioEscribe("45");
    f("TxTq", 0).UsuarioEscribe("33");
    f("TxTq", 1).UsuarioEscribe("-2.5");
    f("UCArmZap", 0).FijaProp("NumBarras", "9");
    f("UCArmZap", 1).FijaProp("Diametro", "16");
    f["CmbRecub"].UsuarioElige(5);
    f["CmbHorm"].UsuarioElige(5);
    f["Check1"].UsuarioPulsa();
    f("TxTq", 2).UsuarioEscribe("2.2");
    ASSERT_TRUE(w->Calcula());
    for (int i = 0; i <= 1; ++i) {
      res[i] = f("TxtRes1", i).Text();
      EXPECT_NE(res[i], "") << i;
    }
  }
  const std::string datos = LeeArchivo(Ruta("Muro fachada.~ZC"));
  EXPECT_EQ(datos.find("List1"), std::string::npos);
  EXPECT_NE(datos.find("TxTq(0)"), std::string::npos);
  auto w = Abre();
  Formulario& f = *w;
  ASSERT_EQ(f["List1"].ListCount(), 1);
  obra.rec->Limpia();
  f["List1"].UsuarioElige(0);
  EXPECT_EQ(obra.rec->registros().size(), 0u);
  EXPECT_EQ(f("OpTipoMuro", 1).Value(), 1);
  EXPECT_TRUE(f("PtSeccZap", 1).Visible());
  EXPECT_FALSE(f("PtSeccZap", 0).Visible());
  EXPECT_EQ(f["TxCotaMuro"].Text(), "25");
  EXPECT_EQ(f["TxCotaAncho"].Text(), "185");
  EXPECT_EQ(f["TxCotaAlto"].Text(), "45");
  EXPECT_EQ(f("TxTq", 1).Text(), "-2.5");
  EXPECT_EQ(f("TxTq", 2).Text(), "2.2");
  EXPECT_TRUE(f("TxTq", 2).Enabled());
  EXPECT_EQ(f["Check1"].Value(), 0);
  EXPECT_EQ(f("UCArmZap", 0).Prop("NumBarras"), "9");
  EXPECT_EQ(Ancho(f, 0), 185);
  EXPECT_EQ(f("UCArmZap", 1).Prop("Diametro"), "16");
  EXPECT_EQ(Ancho(f, 1), 100);
  EXPECT_EQ(f["CmbRecub"].ListIndex(), 5);
  EXPECT_EQ(f["CmbHorm"].ListIndex(), 5);
  for (int i = 0; i <= 1; ++i) EXPECT_EQ(f("TxtRes1", i).Text(), res[i]) << i;
  EXPECT_FALSE(f["RichTextBox1"].Text().empty());
  ASSERT_TRUE(w->Calcula());
  for (int i = 0; i <= 1; ++i) EXPECT_EQ(f("TxtRes1", i).Text(), res[i]) << i;
}

TEST_F(ZapCorrFrmTest, HeadlessRunWritesTheSameListing) {
  // The work is saved with its building loads: the runner reads them back.
  CargasObraZapCorr(0.5, 0.2);
  std::string texto;
  ASSERT_EQ(ArchivoObra("DATOS.~CE", "G", texto), ResultadoArchivo::Cargado);
  for (int k = 0; k <= 1; ++k) {
    SCOPED_TRACE(k);
    const std::string titulo = "Corrida " + std::to_string(k);
    {
      auto w = Abre();
      Formulario& f = *w;
      f["txtTitulo"].UsuarioEscribe(titulo);
      f("OpTipoMuro", k).UsuarioPulsa();
      f["TxCotaAncho"].UsuarioEscribe(k == 0 ? "150" : "250");
      f["TxCotaAlto"].UsuarioEscribe(k == 0 ? "50" : "40");
      f("TxTq", 1).UsuarioEscribe("3.5");
      ASSERT_TRUE(w->Calcula());
    }
    const std::string original = LeeArchivo(Ruta(titulo + ".lZC"));
    ASSERT_FALSE(original.empty());
    fs::remove(Ruta(titulo + ".lZC"));
    const EjecucionElemento r = EjecutaElemento(ElementosCimentacion(), obra.dir.ruta(), titulo);
    ASSERT_TRUE(r.calculado);
    EXPECT_EQ(LeeArchivo(r.listado), original);
  }
}

// Any text in any box, under either wall: finite results or one refusal,
// never a run-time error.
TEST_F(ZapCorrFrmTest, EveryNumberBoxGivesFiniteResultsOrARefusal) {
  auto w = Abre();
  Formulario& f = *w;
  f["Check1"].UsuarioPulsa();
  std::vector<Control*> cajas;
  for (const auto& c : f.Controles())
    if (c->RangoAdmitido()) cajas.push_back(c.get());
  ASSERT_EQ(cajas.size(), 6u);
  for (int k = 0; k <= 1; ++k)
    for (Control* c : cajas)
      for (const char* v : {"-1e300", "1e300", "1e400", "nan", "-0.001", "0", "abc", "1e-30",
                            "99999", "0.5", "-40"}) {
        SCOPED_TRACE(std::to_string(k) + " " + c->NombreCompleto() + " = " + v);
        f("OpTipoMuro", k).UsuarioPulsa();
        const std::string antes = c->Text();
        c->FijaText(v);
        obra.rec->Limpia();
        if (w->Calcula()) {
          for (int i = 0; i <= 1; ++i) {
            const std::string r = f("TxtRes1", i).Text();
            if (r.empty() || r == ">100") continue;
            EXPECT_TRUE(std::isfinite(LeeNumero(std::string_view(r)))) << r;
            EXPECT_EQ(r.find("nan"), std::string::npos) << r;
            EXPECT_EQ(r.find("inf"), std::string::npos) << r;
          }
        } else {
          EXPECT_EQ(obra.rec->Cuenta(Tipo::MsgBox), 1);
        }
        c->FijaText(antes);
      }
}

}  // namespace
}  // namespace zv::zap_corr
