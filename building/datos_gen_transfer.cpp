// Record <-> controls of the building-data window. The record keeps
// technical units (t/m2, m); the window shows kg/m2 and kg/cm2 in a
// technical work, kN/m2 and N/mm2 in an SI work (1 kN taken as 100 kg).
#include <cmath>

#include "building/datos_gen.h"
#include "building/hormigon_mecanico.h"
#include "core/datos_generales.h"
#include "core/globales.h"
#include "core/materiales.h"
#include "core/numeros.h"
#include "core/seccion_globales.h"
#include "core/unidades.h"

namespace zv {

namespace {

double Valor(const Control& c) { return LeeNumero(std::string_view(c.Text())); }

// Plain number text: '.' separator and a leading blank when not negative,
// the form old works show in these boxes.
std::string TextoPlano(float v) { return (v >= 0 ? " " : "") + FormatoLibre(v); }


}  // namespace

float FactorTiempo(float dias) {
  // Months, halves to even as the classic rounding does: 45 days give 2.
  const double meses = std::nearbyint(static_cast<double>(dias) / 30.0);
  double x;
  if (!(meses > 0))
    x = 0;
  else if (meses >= 60)
    // EHE keeps the coefficient at 2.0 from five years on; the fitted curve
    // below would fall again past its peak.
    return 2.0f;
  else if (meses == 1)
    x = 1.3 * meses - 0.6 * meses * meses;
  else if (meses <= 6)
    x = 0.5 + (195 * meses - 15 * meses * meses) / 900;
  else
    x = 0.972252 + 0.0402777 * meses - 0.000385802 * meses * meses;
  x = std::floor(100 * x + 0.5) / 100;
  return static_cast<float>(std::min(x, 2.0));
}

void DatosGen::pasaMatPan() {
  Formulario& f = f_;
  f("cmbGeom", 0).FijaListIndex(Nplan - 1);
  auto fila = [&](const char* const (&nombres)[5], int i, float pp, float cp, float sb, float st,
                  const std::string& uso) {
    const float v[4] = {pp, cp, sb, st};
    for (int c = 0; c < 4; ++c)
      f(nombres[c], i).FijaText(TextoPlano(static_cast<float>(Redondea(v[c], 3) * 1000)));
    f(nombres[4], i).FijaText(uso);
  };
  for (int i = 0; i <= Nplan; ++i) fila(kFilasPlanta, i, PproP[i], ConcP[i], SobrP[i], StabP[i], CUsoP[i]);
  f("cmbGeom", 1).FijaListIndex(Nsot);
  for (int j = 1; j <= Nsot; ++j) fila(kFilasSotano, j, PproS[j], ConcS[j], SobrS[j], StabS[j], CUsoS[j]);

  for (int n = 1; n <= 6; ++n) {
    f("TextDescr", n - 1).FijaText(CerramienTxt[n]);
    f("TextValor", n - 1).FijaText(TextoPlano(Cerramiento[n] * 1000.0f));
  }
  // The stored total, which may differ from the sum of the layers.
  f["TextTotal"].FijaText(TextoPlano(Cerramiento[7] * 1000.0f));

  for (int n = 1; n <= 4; ++n) f("TextDia", n - 1).FijaText(FormatoEntero(EscalonesCarga[n]));
  for (int n = 0; n < 2; ++n) f("TextDia", 4 + n).FijaText(FormatoEntero(porcentajes_[n]));
  for (int k = 0; k < Nplan + Nsot; ++k) f("TxCot", k).FijaText(FormatoDec2(Alturas[k]));

  f["chRehabHA"].FijaValue(VerEstrRehabHA ? 1 : 0);
  f["CmbHorm"].FijaListIndex(TiHorGral);
  f["CmbAcero"].FijaListIndex(TiAceGral);
  f["CmbControl"].FijaListIndex(ControlGral);
  f["CmbCem"].FijaListIndex(TiCemGral);
  f["ChHormigon"].FijaValue(VerEstrHormigon ? 1 : 0);
  Fck = 0;
  Fck = static_cast<float>(FckHormigon(TiHorGral));
  f["CmbAcP"].FijaListIndex(TiAcPGral);
  f["ChAcero"].FijaValue(VerEstrAcero ? 1 : 0);
  f["CmbResis"].FijaListIndex(TiClResis - 1);
  f["CmbServi"].FijaListIndex(TiClServi - 1);
  f["ChMadera"].FijaValue(VerEstrMadera ? 1 : 0);
  f["TxResFab"].FijaText(TextoNumero(TiResFabGral / 10.0f));
  f["TxCoefMin"].FijaText(FormatoDec2(TiCoefMinF));
  f["TxtDensFabr"].FijaText(FormatoEntero(TiDensFabr));
  f["cmbCatControl"].FijaListIndex(TiCatFabr);
  f["cmbCatEjec"].FijaListIndex(TiCatEjec);
  f["ChFabrica"].FijaValue(VerEstrFabrica ? 1 : 0);
  f["TxTens"].FijaText(FormatoDec2(TensAdmTerr / 10.0f));
  f["ChTerreno"].FijaValue(VerEstrTerreno ? 1 : 0);

  CambiaUnidades(f, SistemaUnidades);
}

void DatosGen::pasaPanMat() {
  Formulario& f = f_;
  const double fc = SistemaUnidades == 1 ? 1 : 0.01;
  auto carga = [&](const Control& c) { return CSng(Valor(c) / fc / 1000); };

  Nplan = static_cast<std::int16_t>(f("cmbGeom", 0).ListIndex() + 1);
  for (int i = 0; i <= Nplan; ++i) {
    PproP[i] = carga(f("TxtPProP", i));
    ConcP[i] = carga(f("TxtConcP", i));
    SobrP[i] = carga(f("TxtSobrP", i));
    StabP[i] = carga(f("TxtSTabP", i));
    CUsoP[i] = f("TxtCUsoP", i).Text();
  }
  Nsot = static_cast<std::int16_t>(f("cmbGeom", 1).ListIndex());
  for (int j = 1; j <= Nsot; ++j) {
    PproS[j] = carga(f("TxtPProS", j));
    ConcS[j] = carga(f("TxtConcS", j));
    SobrS[j] = carga(f("TxtSobrS", j));
    StabS[j] = carga(f("TxtSTabS", j));
    CUsoS[j] = f("TxtCUsoS", j).Text();
  }
  for (int n = 1; n <= 6; ++n) {
    CerramienTxt[n] = f("TextDescr", n - 1).Text();
    Cerramiento[n] = carga(f("TextValor", n - 1));
  }
  Cerramiento[7] = carga(f["TextTotal"]);
  for (int n = 1; n <= 4; ++n) EscalonesCarga[n] = CSng(Valor(f("TextDia", n - 1)));
  // The live-load split has no visible box: what was loaded goes back as it was.
  EscalonesCarga[5] = porcentajes_[0];
  EscalonesCarga[6] = porcentajes_[1];
  for (int k = 0; k < Nplan + Nsot; ++k) Alturas[k] = CSng(Valor(f("TxCot", k)));
  for (int s = 1; s <= 4; ++s) EscalonesCarga[6 + s] = FactorTiempo(EscalonesCarga[s]);

  const double g = SistemaUnidades == 1 ? 1 : 0.1;
  VerEstrRehabHA = f["chRehabHA"].Value() == 1;
  VerEstrHormigon = f["ChHormigon"].Value() == 1;
  VerEstrAcero = f["ChAcero"].Value() == 1;
  VerEstrMadera = f["ChMadera"].Value() == 1;
  VerEstrFabrica = f["ChFabrica"].Value() == 1;
  VerEstrTerreno = f["ChTerreno"].Value() == 1;
  auto indice = [&](const char* n) { return static_cast<std::int16_t>(f[n].ListIndex()); };
  TiHorGral = indice("CmbHorm");
  TiAceGral = indice("CmbAcero");
  ControlGral = indice("CmbControl");
  TiCemGral = indice("CmbCem");
  TiAcPGral = indice("CmbAcP");
  TiCatFabr = indice("cmbCatControl");
  TiCatEjec = indice("cmbCatEjec");
  TiClResis = static_cast<std::int16_t>(indice("CmbResis") + 1);
  TiClServi = static_cast<std::int16_t>(indice("CmbServi") + 1);
  TiResFabGral = CSng(Valor(f["TxResFab"]) / g * 10);
  TiCoefMinF = CSng(Valor(f["TxCoefMin"]));
  TiDensFabr = CSng(Valor(f["TxtDensFabr"]));
  TensAdmTerr = CSng(Valor(f["TxTens"]) / g * 10);
}

}  // namespace zv
