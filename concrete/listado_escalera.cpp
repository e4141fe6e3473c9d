#include "concrete/listado_escalera.h"

#include <string_view>

#include "core/materiales.h"
#include "core/mensajes.h"
#include "core/numeros.h"
#include "core/veredicto.h"
#include "listing/linea_rtf.h"

namespace zv {

std::vector<std::string> TextosAvisosEscalera(const ResultadoEscalera& r) {
  std::vector<std::string> v;
  for (int n : r.avisos) v.push_back(Msg(n));
  return v;
}

std::vector<listado::Linea> Listado_Escalera(const EntradaEscalera& e, const ResultadoEscalera& r,
                                             const TextosVentanaEscalera& t, int unidades) {
  using listado::D2;
  listado::Lineas L;
  const listado::Unidades u = listado::UnidadesDeSistema(unidades);
  const auto fuerza = [&u](double F) { return D2(F * u.FactFuerza) + " " + u.Fuerza; };
  const auto tension = [&u](double S) { return FormatoEntero(S * u.FactTension) + " " + u.Tension; };
  // No demand leaves 1000: ">100", never a figure nobody can read.
  const auto coef = [](double c) { return TextoCoefSeguridad(c, &listado::D2); };
  const auto fila = [&t](int i) {
    return D2(LeeNumero(std::string_view(t.ancho[i]))) + " x " +
           D2(LeeNumero(std::string_view(t.canto[i]))) + Msg(57);
  };

  L("Cabe");
  L("Tit1", Msg(1074));
  L("Tit2", Msg(1075) + TextoRtf(t.titulo));
  L("Tit3", Msg(48));
  L("Tex1", Msg(307), FormatoEntero(t.recub_nominal * 1000.0) + " " + Msg(425));
  std::string ambiente = TextoRtf(t.ambiente_general);
  if (t.indice_ambiente_especifico > 0) ambiente += " + " + TextoRtf(t.ambiente_especifico);
  L("Tex1", Msg(1234), ambiente);
  L("Tex1", Msg(310), tension(e.Fck));
  L("Tex1", Msg(311), tension(e.Fyk));
  if (e.ehe == 2008) L("Tex1", Msg(1235), TextoRtf(t.cemento));
  else L("Tex1", Msg(312), NombreControl(t.control));

  L("Tit3", Msg(907));
  L("Tex1", Msg(908), TextoRtf(t.tipo));
  L("Tex1", Msg(1217), fila(0));
  if (e.tipo != TipoEscalera::Rampa) L("Tex1", TextoRtf(t.rotulo_fila1), fila(1));
  if (e.tipo == TipoEscalera::UnTramo || e.tipo == TipoEscalera::DosTramos)
    L("Tex1", TextoRtf(t.rotulo_fila2), fila(2));

  const bool rampa = e.tipo == TipoEscalera::Rampa;
  // The restraint of a "Continuidad" end is bounded, not guessed: the
  // reader must know which model each section's forces come from.
  if (r.continuidad_acotada) L("Tex1", Msg(2510));
  for (size_t i = 0; i < r.barras.size(); ++i) {
    const ResultadoEscalera::Barra& b = r.barras[i];
    L("Tit3", Msg(1108) + " " + std::to_string(i + 1));
    if (b.peldanos > 0)
      L("Tex1", Msg(1910),
        std::to_string(b.peldanos) + " x " + FormatoEntero(b.contrahuella * 1000.0) + " " + Msg(425));
    L("Tex1", Msg(472), Msg(333) + fuerza(b.fuerza_sup));
    // The ramp's right end has top bars of its own.
    L("Tex1", Msg(473), Msg(333) + fuerza(rampa ? r.fuerza_sup_final_rampa : b.fuerza_sup));
    L("Tex1", Msg(474), Msg(333) + fuerza(b.fuerza_inf));
    // Each checked section's moment with the axial force it was checked
    // with (tension positive).
    const auto seccion = [&u](double M, double N) { return u.Momentos(M) + "; " + Msg(605) + u.Fuerzas(N); };
    L("Tex1", Msg(874), seccion(b.Mini, b.Nini));
    L("Tex1", Msg(875), seccion(b.Mfin, b.Nfin));
    L("Tex1", Msg(876), seccion(b.Mmax, b.NMmax));
    L("Tex1", Msg(1109), coef(b.coef_flector));
    L("Tex1", Msg(1110), coef(b.coef_cortante));
  }
  if (e.tipo == TipoEscalera::DosTramos && e.apoyos[2] == kApoyoColgado)
    L("Tex1", Msg(1850), fuerza(r.N_cuelgue) + "; " + coef(r.CoefSeg[10]));
  // What each end's wall, beam or slab must give, the horizontal force
  // too: a bearing that cannot give it does not carry this stair.
  L("Tex1", Msg(1095));
  for (const ResultadoEscalera::Reaccion& a : r.reacciones)
    L("Tex1", "   " + TextoRtf(t.rotulo_apoyo[a.grupo]) + ":", "H " + fuerza(a.H) + "; V " + fuerza(a.V));

  L("Tit3", Msg(104));
  L("Tex1", Msg(478), coef(r.CoefMinFlector));
  L("Tit3", Msg(106));
  L("Tex1", Msg(348), fuerza(r.Vu1));
  L("Tex1", Msg(484), coef(r.CoefMinCortante));
  L("Tit3", Msg(29));
  if (r.avisos.empty())
    L("Tex1", Msg(84));
  else
    for (const std::string& a : TextosAvisosEscalera(r)) L("Tex1", a);
  L("FinD");
  return L.v;
}

}  // namespace zv
