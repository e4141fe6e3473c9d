#include "core/ventana_hormigon.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/app_error.h"
#include "core/datos_generales.h"
#include "core/interaccion_recorder.h"
#include "core/mensajes.h"
#include "core/ventana_elemento.h"

namespace zv {
namespace {

using Tipo = Interaccion_Registro::Tipo;

// Keeps the open work's data and edition as they were.
struct ObraGuardada {
  DatosGenerales antes = Datos;
  ~ObraGuardada() { Datos = antes; }
};

// Cover items: 2 "25", 3 "30", 4 "35", 5 "40", 6 "45", 7 "50", 8 "55", 9 "NO".
TEST(RecubrimientoPorExposicion, TablesOfBothEditions) {
  const int ehe08_recomendado[7] = {2, 2, 3, 4, 5, 6, 6};
  const int ehe08_otros[7] = {2, 3, 4, 8, 7, 9, 9};
  const int ehe98[7] = {3, 4, 5, 6, 6, 7, 6};
  for (int e = 0; e < 7; ++e) {
    SCOPED_TRACE(e);
    EXPECT_EQ(RecubrimientoPorExposicion(2008, e, 0, -5), ehe08_recomendado[e]);
    EXPECT_EQ(RecubrimientoPorExposicion(2008, e, 1, -5), ehe08_otros[e]);
    // The cement choice does not exist under EHE-98.
    EXPECT_EQ(RecubrimientoPorExposicion(1998, e, 1, -5), ehe98[e]);
    // An unknown cement leaves the cover as it was.
    EXPECT_EQ(RecubrimientoPorExposicion(2008, e, 2, 4), 4);
  }
}

TEST(CmbAmbGral_Click, SetsTheCoverAndWarnsOnlyAtNo) {
  ObraGuardada obra;
  GrabadoraInstalada rec;
  Formulario f("frmPrueba");
  f.Crea("ComboBox", "CmbCem").FijaLista({"Recomendado", "Otros"});
  f.Crea("ComboBox", "CmbAmbGral").FijaLista({"I ", "IIa", "IIb", "IIIa", "IIIb", "IIIc", "IV"});
  f.Crea("ComboBox", "CmbRecub")
      .FijaLista({"15", "20", "25", "30", "35", "40", "45", "50", "55", "NO"});
  struct Caso {
    int ehe, cemento, exposicion, recub;
    bool aviso;
  };
  const Caso casos[] = {{2008, 1, 5, 9, true},   {2008, 1, 6, 9, true},
                        {2008, 0, 5, 6, false},  {1998, 1, 5, 7, false},
                        {2008, 1, 3, 8, false}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.exposicion);
    rec->Limpia();
    EHE = static_cast<std::int16_t>(c.ehe);
    f["CmbCem"].FijaListIndex(c.cemento);
    f["CmbAmbGral"].FijaListIndex(c.exposicion);
    CmbAmbGral_Click(f);
    EXPECT_EQ(f["CmbRecub"].ListIndex(), c.recub);
    ASSERT_EQ(rec->Cuenta(Tipo::MsgBox), c.aviso ? 1 : 0);
    if (c.aviso) {
      EXPECT_EQ(rec->registros()[0].texto, Msg(1233));
    }
  }
}

// Under EHE-08 the work's rule puts a concrete window's control level at
// "Intenso" and hides it, and shows it under EHE-98. A window whose control
// rows are a panel's own keeps them as they are under both editions (its
// panel's list has no fourth item to take).
TEST(VisibilidadEHE, ControlRowsOnlyWhenTheyAreTheWorks) {
  ObraGuardada obra;
  for (const int ehe : {2008, 1998}) {
    SCOPED_TRACE(ehe);
    EHE = static_cast<std::int16_t>(ehe);
    for (const bool de_obra : {true, false}) {
      Formulario f("frmPrueba");
      f.Crea("Label", "lblControl").FijaVisible(false);
      f.Crea("ComboBox", "cmbControl")
          .FijaLista(de_obra ? std::vector<std::string>{"Idem gral.", "Reducido", "Normal", "Intenso"}
                             : std::vector<std::string>{"Intenso", "Normal", "Reducido"})
          .FijaListIndex(1);
      f["cmbControl"].FijaVisible(false);
      f.Crea("Label", "LblCem");
      f.Crea("ComboBox", "CmbCem").FijaLista({"Recomendado", "Otros"});
      VisibilidadEHE(f, de_obra);
      EXPECT_EQ(f["cmbControl"].ListIndex(), de_obra && ehe == 2008 ? 3 : 1);
      EXPECT_EQ(f["cmbControl"].Visible(), de_obra && ehe != 2008);
      EXPECT_EQ(f["lblControl"].Visible(), de_obra && ehe != 2008);
      EXPECT_EQ(f["CmbCem"].Visible(), ehe == 2008);  // the cement row is the work's always
    }
  }
}

// The code-edition layout runs the window's own exposure rule; a window
// without one keeps the concrete windows' table.
class VentanaExposicion : public VentanaElemento {
 public:
  explicit VentanaExposicion(bool propia) : VentanaElemento("frmPrueba", "PRUE"), propia_(propia) {
    Crea("ComboBox", "CmbCem").FijaLista({"Recomendado", "Otros"});
    Crea("ComboBox", "CmbAmbGral").FijaLista({"I ", "IIa", "IIb", "IIIa", "IIIb", "IIIc", "IV"});
    Crea("ComboBox", "CmbRecub")
        .FijaLista({"15", "20", "25", "30", "35", "40", "45", "50", "55", "NO"});
    Crea("ComboBox", "cmbControl").FijaLista({"Idem gral.", "Reducido", "Normal", "Intenso"});
  }
  void ReglaExposicion(Formulario& f) override {
    if (propia_) ++propias;
    else VentanaElemento::ReglaExposicion(f);
  }
  int propias = 0;

 protected:
  void DeclaraControles(Formulario&) override {}
  std::optional<Rechazo> Valida(Formulario&) override { return std::nullopt; }
  bool Calculo(Formulario&, const std::string&) override { return false; }

 private:
  bool propia_;
};

TEST(VisibilidadEHE, RunsTheWindowsOwnExposureRule) {
  ObraGuardada obra;
  GrabadoraInstalada rec;
  EHE = 2008;
  TiCemGral = 1;
  VentanaExposicion concreta(false), propia(true);
  for (VentanaExposicion* v : {&concreta, &propia}) {
    (*v)["CmbAmbGral"].FijaListIndex(3);
    VisibilidadEHE(*v);
    EXPECT_EQ((*v)["cmbControl"].ListIndex(), 3);
  }
  // IIIa with another cement: 55 mm by EHE-08 table 37.2.4.1.
  EXPECT_EQ(concreta["CmbRecub"].ListIndex(), 8);
  EXPECT_EQ(concreta.propias, 0);
  EXPECT_EQ(propia["CmbRecub"].ListIndex(), -1);
  EXPECT_EQ(propia.propias, 1);
}

TEST(CargasDePlanta, RoofSnowIsVariableAndBasementsFollowTheFloors) {
  ObraGuardada obra;
  Datos = DatosGenerales{};
  Nplan = 3;
  Nsot = 2;
  PproP[0] = 0.25f, ConcP[0] = 0.2f, SobrP[0] = 0.2f, StabP[0] = 0.1f, CUsoP[0] = "G";
  PproP[1] = 0.3f, ConcP[1] = 0.15f, SobrP[1] = 0.2f, StabP[1] = 0.1f, CUsoP[1] = "A";
  PproS[1] = 0.4f, ConcS[1] = 0.1f, SobrS[1] = 0.5f, StabS[1] = 0.05f, CUsoS[1] = "E";

  // Roof: permanent 0.25 + 0.2 = 0.45; the snow 0.1 joins the use 0.2 = 0.3.
  CargasPlanta c = CargasDePlanta(0);
  EXPECT_TRUE(c.cubierta);
  EXPECT_FLOAT_EQ(c.CargaPerm, 0.45f);
  EXPECT_FLOAT_EQ(c.CargaVar, 0.3f);
  // Floor 1: permanent 0.3 + 0.15 + 0.1 = 0.55, variable 0.2.
  c = CargasDePlanta(1);
  EXPECT_FLOAT_EQ(c.CargaPerm, 0.55f);
  EXPECT_FLOAT_EQ(c.CargaVar, 0.2f);
  // Level Nplan + 1 is the first basement: 0.4 + 0.1 + 0.05 = 0.55, 0.5.
  c = CargasDePlanta(Nplan + 1);
  EXPECT_FALSE(c.cubierta);
  EXPECT_FLOAT_EQ(c.CargaPerm, 0.55f);
  EXPECT_FLOAT_EQ(c.CargaVar, 0.5f);
  EXPECT_EQ(c.CUsoPlanta, "E");
  EXPECT_THROW(CargasDePlanta(Nplan + Nsot + 1), AppError);
  EXPECT_THROW(CargasDePlanta(-1), AppError);
}

}  // namespace
}  // namespace zv
