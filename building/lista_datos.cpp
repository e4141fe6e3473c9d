// The listing of the building data, "Datos.lCE" in the work folder.
#include "building/datos_gen.h"
#include "core/datos_generales.h"
#include "core/mensajes.h"
#include "core/nombres.h"
#include "core/numeros.h"
#include "core/tipos_elemento.h"
#include "listing/linea_rtf.h"

namespace zv {

namespace {

double ValorLista(const Control& c) { return LeeNumero(std::string_view(c.Text())); }

// The item of a combo at a stored index; "" when the index is not in it.
std::string Item(const Control& c, int i) {
  return i >= 0 && i < c.ListCount() ? TextoRtf(c.List(i)) : std::string();
}

// A stored level number as plain number text: " 2" above ground, "-1" below.
std::string Numero(int n) { return (n >= 0 ? " " : "") + std::to_string(n); }

}  // namespace

ListadoRtf DatosGen::ListadoDatos() {
  Formulario& f = f_;
  IniciaRtf(SistemaUnidades);
  const bool tecnico = SistemaUnidades == 1;
  auto carga = [&](float v) {
    const float x = FactCargaSup * v;
    return tecnico ? FormatoEntero(x) : FormatoDec2(x);
  };
  const std::string unidad = "  " + UnidCargaSup;

  ListadoRtf l;
  l.Linea("Tit1", Msg(145));
  l.Linea("Tit2", Msg(252));
  l.Linea("Tit3", Msg(48));
  l.Linea("Tex1", Msg(253), tecnico ? Msg(254) : Msg(255));
  l.Linea("Tex1", Msg(256), FormatoEntero(Nplan));
  l.Linea("Tex1", Msg(257), FormatoEntero(Nsot));
  l.Linea("Tit3", Msg(258));
  const int F = NumPlantas(), B = NumSotanos();
  for (int i = 0; i <= F + B; ++i) {
    std::string nombre;
    if (i == 0)
      nombre = Msg(259);
    else if (i < F)
      nombre = Msg(260) + Numero(F - i);
    else if (i == F)
      nombre = Msg(261);
    else
      nombre = Msg(3) + Numero(F - i);
    const bool sotano = i > F;
    const int j = i - F;
    std::string t = sotano ? carga(PproS[j]) + " / " + carga(ConcS[j]) + " / " + carga(SobrS[j]) +
                                 " / " + carga(StabS[j])
                           : carga(PproP[i]) + " / " + carga(ConcP[i]) + " / " + carga(SobrP[i]) +
                                 " / " + carga(StabP[i]);
    t += unidad + " / " + TextoRtf(sotano ? CUsoS[j] : CUsoP[i]);
    if (i > 0) t += " /  " + FormatoDec2(Alturas[i - 1]) + " m.";
    l.Linea("Tex1", nombre, t);
  }

  l.Linea("Tit3", Msg(886));
  for (int n = 1; n <= 6; ++n) l.Linea("Tex1", TextoRtf(CerramienTxt[n]), carga(Cerramiento[n]) + unidad);
  l.Linea("Tex1", Msg(887), carga(Cerramiento[7]) + unidad);
  l.Linea("Tit3", Msg(888));
  const int etapas[4] = {889, 891, 892, 893};
  for (int s = 0; s < 4; ++s)
    l.Linea("Tex1", Msg(etapas[s]), Msg(890) + FormatoEntero(EscalonesCarga[s + 1]));
  l.Linea("Tit3", Msg(894));
  l.Linea("Tex1", Msg(895), FormatoEntero(EscalonesCarga[5]) + " %");
  l.Linea("Tex1", Msg(896), FormatoEntero(EscalonesCarga[6]) + " %");

  l.Linea("Tit3", Msg(262));
  l.Linea("Tex1", Msg(263), FormatoDec2(ValorLista(f["TxTens"])) + " " + UnidTension);
  l.Linea("Tit3", Msg(264));
  l.Linea("Tex1", Msg(265), Item(f["CmbHorm"], TiHorGral));
  l.Linea("Tex1", Msg(266), Item(f["CmbAcero"], TiAceGral));
  l.Linea("Tex1", Msg(267), Item(f["CmbControl"], ControlGral));
  l.Linea("Tit3", Msg(268));
  l.Linea("Tex1", Msg(266), Item(f["CmbAcP"], TiAcPGral));
  l.Linea("Tex1", Msg(269), FormatoDec2(1.33));
  l.Linea("Tex1", Msg(270), FormatoDec2(1.5));
  l.Linea("Tit3", Msg(271));
  // Two decimals, as every wall listing prints the same strength (6,86).
  l.Linea("Tex1", Msg(274), FormatoDec2(ValorLista(f["TxResFab"])) + " " + UnidTension);
  l.Linea("Tex1", Msg(884), FormatoEntero(ValorLista(f["TxtDensFabr"])) + " kg/m3");
  l.Linea("Tex1", Msg(1269), Item(f["cmbCatControl"], TiCatFabr));
  l.Linea("Tex1", Msg(1270), Item(f["cmbCatEjec"], TiCatEjec));
  l.Linea("Tex1", Msg(1089), FormatoDec2(ValorLista(f["TxCoefMin"])));
  l.Cierra();
  return l;
}

bool DatosGen::ListaRtf() {
  return ListadoDatos().GrabaConAviso(RutaParaEscribir(CarpetaObra, "Datos.l" + ExtDeForm(f_)));
}

}  // namespace zv
