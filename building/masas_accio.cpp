#include <algorithm>
#include <string>

#include "building/frm_accio.h"
#include "building/frm_accio_controles.h"
#include "core/datos_generales.h"
#include "core/ventana_elemento.h"
#include "core/mensajes.h"

namespace zv {

namespace {

constexpr int kColumnas[3] = {1230, 2280, 3330};
const char* const kPlantas[3] = {"TxtSupeP", "TxtLongP", "TxtSingP"};
const char* const kSotanos[3] = {"TxtSupeS", "TxtLongS", "TxtSingS"};
constexpr std::uint32_t RgbMasas(unsigned r, unsigned g, unsigned b) { return r | g << 8 | b << 16; }

// Name of level j as the building-data window writes it.
std::string NombreNivel(int j) {
  if (j < Nplan) return Msg(1) + " " + std::to_string(Nplan - j);
  if (j == Nplan) return Msg(2);
  return Msg(3) + std::to_string(Nplan - j);
}

// Creates the members up to hasta, each a copy of the row above it.
void Crece(Formulario& f, const char* nombre, int hasta) {
  for (int i = f.UBound(nombre) + 1; i <= hasta; ++i) {
    const std::string texto = f(nombre, i - 1).Text();
    f.Load(nombre, i).FijaText(texto);
  }
}

void Copia(Formulario& f, const char* const nombres[3], int desde, int hasta) {
  for (int i = desde; i <= hasta; ++i)
    for (int c = 0; c < 3; ++c) f(nombres[c], i).FijaText(f(nombres[c], i - 1).Text());
}

}  // namespace

void AbrePanelAccio(Formulario& f, Control& panel) {
  AbrePanelSobre(f, panel, LugarPanel::Centrado(kAnchoAccio, kAltoAccio), {"Frm1", "Picture1"});
}

void CierraPanelAccio(Formulario& f, Control& panel) {
  CierraPanelSobre(f, panel, {"Frm1", "Picture1"});
}

void Seccion(Formulario& f) {
  const int nplan = Nplan, nsot = Nsot, e = nplan + nsot;
  f("AsignaC", 0).FijaVisible(nplan >= 2);
  Control& b1 = f("AsignaC", 1);
  b1.FijaVisible(nsot >= 2);
  b1.FijaGeometria(b1.Left(), 330 * (nplan + 1) + 1110, b1.Width(), b1.Height());
  Control& ok = f["UCOK"];
  ok.FijaGeometria(ok.Left(), 330 * (e + 1) + 1110, ok.Width(), ok.Height());
  Control& panel = f["UCplantas"];
  panel.FijaGeometria(panel.Left(), panel.Top(), panel.Width(), 330 * e + 825 + 1110);
  panel.FijaGeometria((kAnchoAccio - panel.Width()) / 2,
                      std::max(0, (kAltoAccio - panel.Height()) / 2), panel.Width(),
                      panel.Height());

  Crece(f, "lblPlanta", e);
  for (const char* n : kPlantas) Crece(f, n, nplan + 1);
  for (const char* n : kSotanos) Crece(f, n, nsot);

  for (int g = 0; g <= e; ++g) {
    const int t = 330 * g + 1110;
    const std::uint32_t color = g == 0        ? RgbMasas(224, 224, 224)
                                : g <= nplan ? RgbMasas(217, 243, 253)
                                             : RgbMasas(152, 207, 243);
    Control& nombre = f("lblPlanta", g);
    nombre.FijaGeometria(180, t + 330, 1000, 240);
    nombre.FijaCaption(NombreNivel(g + 1));
    nombre.FijaVisible(g < e);
    for (int c = 0; c < 3; ++c) {
      Control& caja = g <= nplan ? f(kPlantas[c], g) : f(kSotanos[c], g - nplan);
      caja.FijaGeometria(kColumnas[c], t, 510, g <= nplan ? 210 : 195);
      caja.FijaBackColor(color);
      caja.FijaVisible(true);
    }
  }
}

void HandlersMasas(Formulario& f) {
  f.On("CmdMasas", Evento::Click, [&f] {
    Seccion(f);
    AbrePanelAccio(f, f["UCplantas"]);
    BetaSismoAccio(f);
  });
  f.On("UCOK", Evento::Click, [&f] { CierraPanelAccio(f, f["UCplantas"]); });
  f.On("AsignaC", Evento::Click, [&f](Control& c) {
    if (c.Index() == 0)
      Copia(f, kPlantas, 2, Nplan + 1);
    else
      Copia(f, kSotanos, 2, Nsot);
  });
}

}  // namespace zv
