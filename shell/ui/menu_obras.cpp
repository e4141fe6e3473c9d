#include "shell/ui/menu_obras.h"

#include <memory>

#include "core/ui/vista_sist_unid.h"
#include "shell/ui/vista_borra_est.h"
#include "shell/ui/vista_copiar_obra.h"
#include "shell/ui/vista_idioma.h"
#include "shell/ui/vista_nueva_est.h"

namespace zv {

void EnlazaMenuObras(Formulario& menu, EnlaceMenuObras e) {
  auto padre = [&menu]() -> QWidget* { return VistaDe(menu); };
  auto encima = std::make_shared<std::function<bool()>>(
      [p = e.preferencias.en_primer_plano] { return p && *p; });
  if (!e.preferencias.muestra_sist_unid)
    e.preferencias.muestra_sist_unid = [padre] { MuestraSistUnid(true, padre()); };
  auto c = std::make_shared<EnlaceMenuObras>(e);
  auto si_existe = [&menu](const char* item, std::function<void()> h) {
    if (menu.Existe(item)) menu.On(item, Evento::Click, std::move(h));
  };
  si_existe("Nueva", [c, encima, padre] {
    if (auto n = NuevaObra(c->ventana(), (*encima)(), padre()); n && c->obra_creada)
      c->obra_creada(*n);
  });
  si_existe("Copi", [c, encima, padre] {
    const std::string obra = c->obra_elegida ? c->obra_elegida() : std::string();
    if (!obra.empty()) CopiaObra(c->ventana(), obra, (*encima)(), padre());
  });
  si_existe("Eliminar", [c, encima, padre] {
    const std::string obra = c->obra_elegida ? c->obra_elegida() : std::string();
    if (!obra.empty()) BorraObra(c->ventana(), obra, (*encima)(), padre());
  });
  si_existe("Idioma", [c, encima, padre] { EligeIdioma(c->idioma, (*encima)(), padre()); });
  EnlazaPreferencias(menu, c->preferencias);
}

}  // namespace zv
