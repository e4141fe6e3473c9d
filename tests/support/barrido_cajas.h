// The sweep of extreme values over an element window: every value of a
// hard list typed into every box a user can type in and whose range the
// window declares, then Calculate. A Calculate that passes hands its result
// to the caller's check (finite numbers); one that refuses shows a box; none
// reaches the error window. Each box gets its text back before the next.
// The window must offer more than `minimo` such boxes (a guard against a
// sweep that tries nothing). `mas` adds values the window's own formulas
// are sensitive to (an angle just under 90°, say).
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/formulario.h"
#include "core/interaccion_recorder.h"

namespace zv::prueba {

template <class Ventana>
void BarridoDeCajas(Ventana& w, GrabadoraInstalada& rec,
                    const std::function<void(const Ventana&)>& comprueba, std::size_t minimo = 20,
                    const std::vector<std::string>& mas = {}) {
  Formulario& f = w;
  std::vector<Control*> cajas;
  for (const auto& c : f.Controles())
    if (c->RangoAdmitido() && c->Enabled() && !c->Locked()) cajas.push_back(c.get());
  ASSERT_GT(cajas.size(), minimo);
  using Tipo = Interaccion_Registro::Tipo;
  std::vector<std::string> valores{"-1e300", "1e300", "nan",    "inf", "-0.001",
                                   "0",      "abc",   "1e-300", "1e6"};
  valores.insert(valores.end(), mas.begin(), mas.end());
  for (Control* c : cajas)
    for (const std::string& v : valores) {
      SCOPED_TRACE(c->NombreCompleto() + " = " + v);
      const std::string antes = c->Text();
      c->UsuarioEscribe(v);
      rec->Limpia();
      if (w.Calcula())
        comprueba(w);
      else
        EXPECT_GE(rec->Cuenta(Tipo::MsgBox), 1);
      for (const auto& r : rec->registros())
        if (r.tipo == Tipo::Error) ADD_FAILURE() << r.texto << " error " << r.numero_error;
      c->UsuarioEscribe(antes);
    }
}

}  // namespace zv::prueba
