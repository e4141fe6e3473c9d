#include "foundations/listado_cimentacion.h"

#include "core/materiales.h"
#include "core/mensajes.h"

namespace zv {

void DatosGeneralesCimentacion(listado::Lineas& L, const listado::Unidades& u,
                               const DatosCimentacion& d) {
  L("Tit3", Msg(48));
  L("Tex1", Msg(307), listado::E0(d.recub * 1000) + " " + Msg(425));
  L("Tex1", Msg(310), listado::E0(d.Fck * u.FactTension) + " " + u.Tension);
  L("Tex1", Msg(311), listado::E0(d.Fyk * u.FactTension) + " " + u.Tension);
  if (!d.con_control || !(d.control >= 0 && d.control <= 2)) {
    if (d.con_control) L("Tex1", Msg(312), "");
  } else if (d.ehe == 2008) {
    const Mayoracion g = CoefMayoracion(d.control);
    L("Tex1", Msg(52), Msg(53) + listado::D2(g.gammaG) + Msg(54) + listado::D2(g.gammaQ));
  } else {
    L("Tex1", Msg(312), NombreControl(d.control));
  }
}

}  // namespace zv
