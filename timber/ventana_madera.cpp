#include "timber/ventana_madera.h"

#include "core/app_error.h"
#include "core/datos_generales.h"
#include "core/interaccion.h"
#include "core/mensajes.h"
#include "timber/viga_madera_entrada.h"

namespace zv {

const MarcoMadera& DatosMarcoMadera(VentanaMadera v) {
  static const MarcoMadera marcos[] = {
      {"frmVigMade", "Vigas de Madera", "MVIG", "MB", "Viga Madera. Pilar 01-02", true, true, 0,
       "viv. y ofic."},
      {"frmVigRegMad", "Vigas Regulares de Madera", "MVIR", "MR", "Viga regular Madera P 01-02",
       true, true, 0, "viv. y ofic."},
      {"frmForMade", "Forjados de madera y correas de cubierta", "FORM", "MD",
       "Forjado Madera 01", false, false, 0, "viv. y ofic."},
      {"frmPilMade", "Pilares de Madera", "MPIL", "MC", "Pilar Madera 01", true, true, 1,
       "Vivienda y oficina"},
  };
  return marcos[static_cast<int>(v)];
}

bool EspecieVisibleMadera(int indice_resis, int ti_cl_resis) {
  return indice_resis > 20 || (indice_resis == 0 && ti_cl_resis > 20);
}

void CmbResis_ClickMadera(Formulario& f) {
  const bool ver = EspecieVisibleMadera(f["CmbResis"].ListIndex(), TiClResis);
  f["LbEspFueg"].FijaVisible(ver);
  f["CmbEspFueg"].FijaVisible(ver);
}

int MensajeTramo(int opcion) {
  if (opcion >= 0 && opcion <= 4) return 19 + opcion;
  if (opcion == 5) return 18;
  return opcion == 6 ? 1335 : 1336;
}

void OpTramo_ClickMadera(Formulario& f, int opcion) {
  if (opcion < 0 || opcion > 7) return;
  f["LbCotaTrAd"].FijaVisible(false);
  const int caja = CajaTramoAdyacente(opcion);
  for (int i = 0; i <= 3; ++i) {
    f("PctCotaTrAdy", i).FijaVisible(i == caja);
    f("TxTrAd", i).FijaVisible(i == caja);
  }
  if (caja >= 0) f["LbCotaTrAd"].FijaVisible(true);
  f["lblTramo"].FijaCaption(Msg(MensajeTramo(opcion)));
  for (int lado = 0; lado < 2; ++lado) {
    Control& c = f[lado == 0 ? "ChVigIzq" : "ChVigDer"];
    const int valor = ExtremoTramoMadera(opcion, lado == 0);
    c.FijaValue(valor);
    c.FijaVisible(valor != 2);
  }
}

int DeclaraDatosMadera(Formulario& f, const MarcoMadera&,
                       const std::function<void(Formulario&, int&)>& propias, int top) {
  Control& marco = f.CreaEn("UCframe", "UCframe1", -1, "", {120, top, 2940, 0});
  marco.FijaCaption("Datos iniciales");
  int y = 300;
  if (propias) propias(f, y);
  const auto fila = [&](const char* rotulo, const char* nombre, const char* texto) -> Control& {
    f.CreaRotulo(rotulo, -1, "UCframe1", texto, 90, y + 30, 1050);
    Control& c = f.CreaEn("ComboBox", nombre, -1, "UCframe1", {1200, y, 1620, 315});
    y += kFilaMadera;
    return c;
  };
  fila("LblPlanta", "CmbPlanta", "Planta").FijaTag("nolngpack");
  ListaResisMadera(fila("LblResis", "CmbResis", "Resistente"));
  ListaServiMadera(fila("LblServi", "CmbServi", "Servicio"));
  f.CreaEn("UCButton", "CmdAyuda", -1, "UCframe1", {1200, y, 1620, 330}).FijaCaption("Clases:");
  y += kFilaMadera;
  marco.FijaGeometria(120, top, 2940, y + 60);
  return top + y + 60;
}

void DeclaraFuegoMadera(Formulario& f, const MarcoMadera& m, Formulario::Caja caja) {
  f.CreaEn("UCframe", "FrmFuego", -1, "", caja).FijaCaption("Resistencia al fuego");
  f.CreaRotulo("LbUso", -1, "FrmFuego", "Uso", 90, 330, 600);
  f.CreaEn("ComboBox", "CmbUso", -1, "FrmFuego", {700, 300, 2120, 315})
      .FijaLista({m.uso_vivienda, "Uso público"});
  f.CreaRotulo("LbEspFueg", -1, "FrmFuego", "Especie", 90, 750, 600);
  f.CreaEn("ComboBox", "CmbEspFueg", -1, "FrmFuego", {700, 720, 1400, 315})
      .FijaLista({"Coníferas", "Frondosas"});
  f.CreaRotulo("LbEF", -1, "FrmFuego", "EF=", 90, 1170, 400);
  f.CreaNumero("txtEF", -1, "FrmFuego", {700, 1140, 600, 285}, "60", 0, 600,
               "Resistencia al fuego");
  f.CreaRotulo("LbEFmin", -1, "FrmFuego", "min", 1360, 1170, 500);
}

void DeclaraListaMadera(Formulario& f, const MarcoMadera& m, Formulario::Caja caja,
                        Formulario::Caja panel) {
  f.CreaEn("UCframe", "UCframeRecDat", -1, "", caja).FijaCaption("Recuperar datos");
  Control& lista =
      f.CreaEn("ListBox", "List1", -1, "UCframeRecDat", {90, 270, caja.width - 180, caja.height - 370});
  if (m.ayuda_lista) lista.FijaToolTip("Click para ver y doble Click para borrar");
  f.CreaEn("RichTextBox", "RichTextBox1", -1, "", panel).FijaVisible(false);
}

void AtiendeMarcoMadera(Formulario& f) {
  f.On("CmbResis", Evento::Click, [&f] { CmbResis_ClickMadera(f); });
  f.On("CmdAyuda", Evento::Click, [] { CmdAyuda_ClickMadera(); });
}

void FiltroTituloMadera(Formulario& f, const MarcoMadera& m) {
  if (!m.filtro_titulo) f.On("txtTitulo", Evento::KeyPress, [](Control&, ArgsEvento&) {});
}

std::vector<Control*> DeclaraResultadosMadera(Formulario& f, int top_resultados) {
  std::vector<Control*> r;
  const char* res_fuego[2] = {"Flector", "Corte"};
  for (int i = 1; i <= 2; ++i) {
    const int top = 1140 + kFilaMadera * i;
    f.CreaRotulo("LbResF" + std::to_string(i), -1, "FrmFuego", res_fuego[i - 1], 90, top + 30,
                 1300);
    r.push_back(
        &f.CreaEn("TextBox", "txtResF" + std::to_string(i), -1, "FrmFuego", {1500, top, 1300, 285})
             .FijaLocked(true));
  }
  f.CreaEn("UCframe", "UCframe2", -1, "", {120, top_resultados, 2940, 2040})
      .FijaCaption("Resultados");
  f.CreaRotulo("LblCoef", -1, "UCframe2", "Coeficientes seguridad:", 90, 270, 2700);
  const char* res[4] = {"Flector", "Corte", "Flecha act.", "Cumple"};
  for (int i = 1; i <= 4; ++i) {
    const int top = 240 + 360 * i;
    f.CreaRotulo("LblRes" + std::to_string(i), -1, "UCframe2", res[i - 1], 90, top + 30, 1300);
    r.push_back(&f.CreaEn("TextBox", "TxtRes" + std::to_string(i), -1, "UCframe2",
                          {1500, top, 1300, 285})
                     .FijaLocked(true));
  }
  return r;
}

void EscribeResultadosMadera(Formulario& f, const TextosResultadoVigaMadera& t) {
  f["TxtRes1"].FijaText(t.TxtRes1);
  f["TxtRes2"].FijaText(t.TxtRes2);
  f["TxtRes3"].FijaText(t.TxtRes3);
  f["TxtRes4"].FijaText(t.TxtRes4);
  f["txtResF1"].FijaText(t.txtResF1);
  f["txtResF2"].FijaText(t.txtResF2);
}

std::string TextoServicioMadera(Formulario& f, int clase_servicio) {
  const Control& servicio = f["CmbServi"];
  if (clase_servicio >= 0 && clase_servicio < servicio.ListCount())
    return servicio.List(clase_servicio);
  return {};
}

void DeclaraParticionMadera(Formulario& f, int& top) {
  f.CreaRotulo("LblPart", -1, "UCframe1", "Partición", 90, top + 30, 1050);
  f.CreaEn("ComboBox", "cmbPart", -1, "UCframe1", {1200, top, 1620, 315})
      .FijaLista({"Tabiques", "Tab. frágil", "Ninguna"});
  top += kFilaMadera;
}

}  // namespace zv
