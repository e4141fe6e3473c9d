#pragma once
// A fake element for the framework's tests: a slab panel's self weight
// (area a x b m, thickness e cm, 2.5 t/m3), with a refusal, an
// informational box, a warning and a one-line listing. It exercises every
// path of the skeleton, so a real element's tests check only its own
// behaviour.
#include <string>

#include "core/ficheros.h"
#include "core/interaccion.h"
#include "core/numeros.h"
#include "core/registro_elementos.h"

namespace zv::prueba {

struct EntradaPrueba {
  double a = 0, b = 0, espesor = 0;  // m, m, cm
};
struct ResultadoPrueba {
  double peso = 0;  // t
  bool pesado = false;  // over 10 t: a warning
};

// The trivial calculation: 2.5 t/m3 x a x b x e / 100.
inline ResultadoPrueba CalculaPanel(const EntradaPrueba& e) {
  const double peso = 2.5 * e.a * e.b * e.espesor / 100;
  return {peso, peso > 10};
}

class FrmPrueba : public VentanaCalculo<EntradaPrueba, ResultadoPrueba> {
 public:
  FrmPrueba() : VentanaCalculo("frmEscHorm", "PRUE") {}

 protected:
  void DeclaraControles(Formulario& f) override {
    f.FijaTamano(6000, 4000);
    f.CreaEn("CommandButton", "CmdCalcular", -1, "", {120, 60, 1200, 390}).FijaCaption("CALCULAR");
    f.CreaEn("CommandButton", "Listado1", -1, "", {1440, 60, 1200, 390}).FijaCaption("Listado");
    f.CreaEn("CommandButton", "CmdSalir", -1, "", {2760, 60, 1200, 390}).FijaCaption("SALIR");
    f.CreaEn("CommandButton", "UCBhelp", -1, "", {4080, 60, 450, 390}).FijaCaption("?");
    f.CreaEn("ListBox", "List1", -1, "", {120, 600, 1800, 3000});
    f.CreaEn("Frame", "Frm1", -1, "", {2040, 600, 3800, 3000}).FijaCaption("Panel");
    f.CreaEn("TextBox", "txtTitulo", -1, "Frm1", {120, 270, 3000, 285}).FijaText("Panel 1");
    const char* rotulos[3] = {"a (m)", "b (m)", "e (cm)"};
    for (int i = 0; i < 3; ++i) {
      f.CreaRotulo("LblLado", i, "Frm1", rotulos[i], 120, 700 + 400 * i, 1200);
      f.CreaNumero("TxLado", i, "Frm1", {1440, 700 + 400 * i, 900, 285}, i < 2 ? "2.0" : "20",
                   0, i < 2 ? 20 : 100);
    }
    EsResultado(f.CreaEn("TextBox", "TxtPeso", -1, "Frm1", {1440, 2100, 900, 285}));
    EsResultado(f.CreaRotulo("LblPesado", -1, "Frm1", "Pesado", 2400, 2100, 900),
                Limpieza::Ocultar)
        .FijaVisible(false);
    f.CreaEn("RichTextBox", "RichTextBox1", -1, "", {2040, 600, 3800, 3000}).FijaVisible(false);
  }
  Lectura LeeEntrada(Formulario& f) override {
    EntradaPrueba e;
    double* v[3] = {&e.a, &e.b, &e.espesor};
    for (int i = 0; i < 3; ++i) {
      *v[i] = LeeNumero(std::string_view(f("TxLado", i).Text()));
      if (*v[i] <= 0) return Rechazo{"Lado nulo: " + f("TxLado", i).NombreCompleto(), "Datos"};
    }
    return e;
  }
  Calculado CalculaElemento(const EntradaPrueba& e) override { return CalculaPanel(e); }
  void Informa(const EntradaPrueba& e, const ResultadoPrueba&) override {
    if (e.a == e.b) UI().MsgBox("Panel cuadrado", Botones::Ok, Icono::Informacion, "");
  }
  void EscribeResultado(Formulario& f, const EntradaPrueba&, const ResultadoPrueba& r) override {
    f["TxtPeso"].FijaText(FormatoDec2Punto(r.peso));
    f["LblPesado"].FijaVisible(r.pesado);
  }
  std::vector<std::string> Avisos(const ResultadoPrueba& r) override {
    if (r.pesado) return {"Panel de más de 10 t"};
    return {};
  }
  bool EscribeListado(Formulario& f, const std::string& ruta, const EntradaPrueba&,
                      const ResultadoPrueba& r) override {
    EscribeArchivoAtomico(ruta, f["txtTitulo"].Text() + ": " + FormatoDec2Punto(r.peso) + " t\r\n");
    return true;
  }
};

inline const ListaElementos& ElementosPrueba() {
  static const ListaElementos lista = {{"PRUE", CreaElemento<FrmPrueba>}};
  return lista;
}

}  // namespace zv::prueba
