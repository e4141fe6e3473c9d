#include "core/portico_formulario.h"

#include <cmath>

#include "core/app_error.h"
#include "core/datos_generales.h"
#include "core/errores.h"
#include "core/interaccion.h"
#include "core/madera.h"
#include "core/mensajes.h"
#include "core/numeros.h"
#include "core/unidades.h"

namespace zv {

namespace {

double PorticoCaja(Formulario& f, const char* nombre, int i) {
  return LeeNumero(std::string_view(f(nombre, i).Text()));
}

}  // namespace

double ModuloPortico(TipoVigaReg tipo, float fck, int clase_madera) {
  if (tipo == TipoVigaReg::Madera) {
    if (clase_madera < 1 || clase_madera > 24) return 0;
    // kN/mm2 to t/m2.
    return static_cast<double>(ClaseResistMadera(clase_madera).E0mean) * 100000;
  }
  if (!(fck > 0)) return 0;
  // 6000*sqrt(fck) kg/cm2 with fck in kg/cm2 / 10 (N/mm2): t/m2.
  return 6000 * std::sqrt(static_cast<double>(fck) / 100) * 100;
}

EntradaPortico LeeEntradaPortico(Formulario& f, TipoVigaReg tipo, float fck) {
  EntradaPortico e;
  e.tipo = tipo;
  e.lista_tramos = f["cmbTrPort"].ListIndex();
  for (int i = 0; i <= 5; ++i) e.cotas[i] = PorticoCaja(f, "txtCotHz", i);
  e.q = LeeCarga(f, 1);
  e.P_vuelo_izq = LeeCarga(f, 5);
  e.P_vuelo_der = LeeCarga(f, 6);
  e.planta = f["CmbPlanta"].ListIndex();
  e.vano = 1;
  for (int k = 0; k <= 8; ++k)
    if (f("optViga", k).Value() != 0) {
      e.vano = k % 3 + 1;
      break;
    }
  e.ancho_viga = PorticoCaja(f, "TextDviga", 0);
  e.canto_viga = PorticoCaja(f, "TextDviga", 1);
  for (int i = 0; i <= 7; ++i) e.pilares[i] = PorticoCaja(f, "txtPil", i);
  int clase = 0;
  if (tipo == TipoVigaReg::Madera) {
    clase = f["CmbResis"].ListIndex();
    if (clase == 0) clase = TiClResis;
  } else {
    e.pilar_sup_izq = f["ChPilIzq"].Value() == 1;
    e.pilar_sup_der = f["ChPilDer"].Value() == 1;
  }
  e.E = ModuloPortico(tipo, fck, clase);
  e.Nplan = Nplan;
  e.Nsot = Nsot;
  e.alturas = Alturas;
  return e;
}

std::string RechazoPlantaPortico(Formulario& f) {
  const int z = f["CmbPlanta"].ListIndex();
  if (z < 0 || z > Nplan + Nsot) return Msg(1757);
  if (z == Nplan + Nsot) return Msg(1741);
  return {};
}

ResultadoPortico PorticoVentana(Formulario& f, TipoVigaReg tipo, float fck) {
  // The flag is set first: after "Retry" in the error window the caller
  // finds a failure and stops.
  ResultadoPortico r;
  r.error = -1;
  Protege("Portico", [&] {
    try {
      r = Portico(LeeEntradaPortico(f, tipo, fck));
    } catch (const AppError& err) {
      // A number beyond range in a box is the classic overflow exit too.
      if (err.number() != err::Overflow) throw;
      r = ResultadoPortico{};
      r.error = -1;
      r.mensaje = Msg(868);
      r.titulo = "Portico";
    }
    if (r.error != 0) UI().MsgBox(r.mensaje, Botones::Ok, Icono::Critico, r.titulo);
  });
  return r;
}

void EscribeResultadoPortico(Formulario& f, const ResultadoPortico& r) {
  if (r.error != 0) return;
  f("txtMom", 0).FijaText(TextoValorPortico(r.MomIzq));
  f("txtMom", 1).FijaText(TextoValorPortico(r.MomVano));
  f("txtMom", 2).FijaText(TextoValorPortico(r.MomDer));
  f("txtCor", 0).FijaText(TextoValorPortico(r.CorIzq));
  f("txtCor", 1).FijaText(TextoValorPortico(r.CorDer));
  f("txtGiro", 0).FijaText(TextoValorPortico(r.GiroIzq));
  f("txtGiro", 1).FijaText(TextoValorPortico(r.GiroDer));
}

}  // namespace zv
