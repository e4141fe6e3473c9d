#include "section_checker/frm_secc_flx_vig.h"

#include <cmath>
#include <string_view>

#include "controls/formas_dibujo.h"
#include "core/cifras_sin_redondear.h"
#include "core/datos_generales.h"
#include "core/globales.h"
#include "core/mensajes.h"
#include "core/numeros.h"
#include "core/veredicto.h"
#include "listing/kit_listado.h"
#include "section_checker/calc_secc_flx_vig.h"
#include "section_checker/listado_secc_flx_vig.h"

namespace zv {

namespace {

VariantesSeccion VariantesFlxVig() {
  VariantesSeccion v;
  v.caption = "Cálculo de secciones de vigas sometidas a flexión y esfuerzo axil";
  v.titulo = "Sección Viga Flexión 01";
  return v;
}

// The strain sketch in design twips (drawn at half size): the top fibre at
// y 285, the tension steel at 2685, the bottom face at 2805; zero strain at
// x 4305, the steel's 10 ‰ at 300, the concrete's 3.5 ‰ at 5700.
constexpr int kFlxFibraSup = 285;
// The stress sketch: the section Shape10, the compressed block Shape11.
constexpr int kFlxTensTop = 420, kFlxTensAlto = 1500;

// A side with no demand reads Msg(294); any other coefficient with two
// decimals as every coefficient of the suite, a failing one never shown as
// 1 (TextoCoefSeguridad).
std::string FlxCoeficiente(double k) {
  if (k >= 1000) return Msg(294);
  return TextoCoefSeguridad(k);
}

}  // namespace

FrmSeccFlxVig::FrmSeccFlxVig() : VentanaSeccion("frmSeccFlxVig", "SFVI", VariantesFlxVig()) {}

void FrmSeccFlxVig::DeclaraPropios(Formulario& f) {
  const int x = kSeccLeftPropios, y = kSeccTopPropios;
  f.CreaRotulo("LblEsf", -1, "Frm1", "Esfuerzos sobre la sección (mayorados)", x, y + 30, 4400);
  f.CreaRotulo("LblMf", -1, "Frm1", "Momento flector (m·kN)", x, y + 390, 2500);
  f.CreaNumero("txtMf", -1, "Frm1", {x + 2640, y + 360, 900, 285}, "400", -1e5, 1e5,
               "Momento flector (m·kN)")
      .MarcaAccion();
  f.CreaRotulo("LblAxil", -1, "Frm1", "Esfuerzo axil (kN)", x, y + 750, 2500);
  f.CreaNumero("txtAxil", -1, "Frm1", {x + 2640, y + 720, 900, 285}, "0", -1e5, 1e5,
               "Esfuerzo axil (kN)")
      .MarcaAccion();
  f.CreaEn("OptionButton", "optAxil", 0, "Frm1", {x, y + 1080, 1500, 270}).FijaCaption("Tracción");
  f.CreaEn("OptionButton", "optAxil", 1, "Frm1", {x + 1620, y + 1080, 1600, 270})
      .FijaCaption("Compresión");

  // Strain sketch, half size.
  f.CreaEn("Frame", "FrmDeform", -1, "Frm1", {x, y + 1500, 3180, 1920})
      .FijaCaption("Deformaciones de la sección");
  f.CreaEn("LienzoFormas", "PctDeform", -1, "FrmDeform", {60, 240, 3060, 1560})
      .GuardaPropiedad("Escala", "50");
  const char* d = "PctDeform";
  CreaLinea(f, "LimDom", 0, d, 4305, kFlxFibraSup, 4305, 2805, 0x808080).FijaProp("BorderStyle", "2");
  CreaLinea(f, "LimDom", 1, d, 300, 2685, 4305, kFlxFibraSup, 0x808080).FijaProp("BorderStyle", "2");
  CreaLinea(f, "LimDom", 2, d, 300, 2685, 5700, kFlxFibraSup, 0x808080).FijaProp("BorderStyle", "2");
  CreaLinea(f, "LimDom", 3, d, 5700, kFlxFibraSup, 3435, 2685, 0x808080).FijaProp("BorderStyle", "2");
  CreaLinea(f, "LimDom", 4, d, 5700, kFlxFibraSup, 4305, 2685, 0x808080).FijaProp("BorderStyle", "2");
  CreaLinea(f, "Line12", -1, d, 5700, kFlxFibraSup, 2460, 2685, 0x0000FF).FijaProp("BorderWidth", "2");
  f.CreaRotulo("LblDominio", -1, "Frm1", "Dominio", x, y + 3510, 1000);
  EsResultado(f.CreaEn("TextBox", "txtDominio", -1, "Frm1", {x + 1080, y + 3480, 600, 285}))
      .FijaLocked(true);

  // Stress sketch.
  f.CreaEn("Frame", "FrmTension", -1, "Frm1", {x + 3300, y + 1500, 1200, 2700})
      .FijaCaption("Tensiones");
  const char* t = "PctTension";
  f.CreaEn("LienzoFormas", t, -1, "FrmTension", {60, 240, 1080, 2400});
  CreaForma(f, "Shape10", -1, t, 120, kFlxTensTop, 420, kFlxTensAlto, 0, 0xC0C0C0);
  CreaForma(f, "Shape11", -1, t, 120, kFlxTensTop, 420, 0, 0, 0x808080);
  CreaLinea(f, "LnH", 5, t, 60, kFlxTensTop, 700, kFlxTensTop);
  CreaLinea(f, "LnH", 2, t, 640, kFlxTensTop + 120, 640, kFlxTensTop + kFlxTensAlto);
  EsResultado(f.CreaEn("TextBox", "txtCota", 5, t, {560, kFlxTensTop, 500, 285})).FijaLocked(true);

  // Hidden demands, kept in the data file.
  EsResultado(f.CreaEn("TextBox", "txtU1", -1, "Frm1", {x, y + 3900, 900, 285})).FijaVisible(false);
  EsResultado(f.CreaEn("TextBox", "txtU2", -1, "Frm1", {x + 1000, y + 3900, 900, 285}))
      .FijaVisible(false);

  // Results.
  f.CreaRotulo("LblCoef", -1, "UCframe2", "Coeficientes seguridad:", 90, 270, 2800);
  struct FilaRes {
    const char* rotulo;
    const char* caja;
  };
  const FilaRes filas[] = {{"Global", "TxtRes1"},
                           {"Arm.tracción", "TxtRes2"},
                           {"Arm.Compr.", "TxtRes3"},
                           {"Tipo sección", "txtDuctilidad"},
                           {"% redistribución plástica", "txtRedistr"}};
  for (int i = 0; i < 5; ++i) {
    const int top = 600 + 360 * i + (i >= 3 ? 120 : 0);
    // The longest caption on two lines, centred on its box.
    if (i == 4)
      f.CreaRotulo("LblRes", i, "UCframe2", filas[i].rotulo, 90, top - 60, 1560, 420);
    else
      f.CreaRotulo("LblRes", i, "UCframe2", filas[i].rotulo, 90, top + 30, 1560);
    EsResultado(f.CreaEn("TextBox", filas[i].caja, -1, "UCframe2", {1680, top, 1200, 285}))
        .FijaLocked(true);
  }

  f.On("optAxil", Evento::Click, [&f](Control& c, ArgsEvento&) { SignoAxilDeOpcion(f, c.Index()); });
  f.On("txtAxil", Evento::Change, [this, &f] { TxtAxil_Change(f); });
}

void FrmSeccFlxVig::TxtAxil_Change(Formulario& f) {
  const auto v = LeeNumeroSiCabe(f["txtAxil"].Text());
  if (!v) return;
  OpcionAxilDeSigno(f);
  // A T section is checked under bending alone.
  Control& seccion = f["CmbSeccion"];
  if (*v == 0) {
    seccion.FijaEnabled(true);
  } else {
    seccion.FijaListIndex(0);
    seccion.FijaEnabled(false);
  }
}

void FrmSeccFlxVig::TrasElegir(Formulario& f) {
  // A stored check may set the section after the axial force (or its text
  // unchanged on the second pass fires nothing): the force's rule once more,
  // then the width rule on the shape it leaves.
  TxtAxil_Change(f);
  esqueleto_.TrasElegir(f);
}

FrmSeccFlxVig::Lectura FrmSeccFlxVig::LeeEntrada(Formulario& f) {
  EntradaSeccFlxVig e;
  const LecturaSeccion l = esqueleto_.LeeSeccion(f, TiHorGral, TiAceGral);
  if (l.indice_recub < 0) return Rechazo{Msg(kSeccMsgRecubSinEleccion), Msg(9)};
  static_cast<SeccionVigaSecc&>(e) = l.s;
  e.ehe = EHE;
  e.M = LeeNumero(std::string_view(f["txtMf"].Text())) / 10;
  e.N = LeeNumero(std::string_view(f["txtAxil"].Text())) / 10;
  return e;
}

FrmSeccFlxVig::Calculado FrmSeccFlxVig::CalculaElemento(const EntradaSeccFlxVig& e) {
  ResultadoSeccFlxVig r = CalculaSeccFlxVig(e);
  if (r.rechazo == kSeccRechazoDurabilidad) return Rechazo{Msg(1871), Msg(29)};
  if (r.rechazo == kSeccRechazoAxilT) return Rechazo{Msg(1970) + "txtAxil", Msg(9)};
  if (r.rechazo) return Rechazo{Msg(r.rechazo), Msg(9)};
  return r;
}

void FrmSeccFlxVig::DibujaTensiones(Formulario& f, double x, double h) {
  if (!(h > 0) || !std::isfinite(x / h)) return;
  const Control& seccion = f["Shape10"];
  const int g = static_cast<int>(std::lround(std::clamp(x / h, 0.0, 1.0) * seccion.Height()));
  Control& bloque = f["Shape11"];
  bloque.FijaGeometria(bloque.Left(), seccion.Top(), bloque.Width(), g);
  Control& l5 = f("LnH", 5);
  FijaLinea(l5, l5.Left(), g + kFlxTensTop, l5.Left() + l5.Width(), g + kFlxTensTop);
  Control& l2 = f("LnH", 2);
  FijaLinea(l2, l2.Left(), g + kFlxTensTop + 120, l2.Left(), l2.Top() + l2.Height());
  Control& caja = f("txtCota", 5);
  caja.FijaGeometria(caja.Left(), (g + kFlxTensTop) / 2 + 60, caja.Width(), caja.Height());
}

void FrmSeccFlxVig::EscribeResultado(Formulario& f, const EntradaSeccFlxVig& e,
                                     const ResultadoSeccFlxVig& r) {
  f["TxtRes1"].FijaText(FlxCoeficiente(r.k));
  f["TxtRes2"].FijaText(FlxCoeficiente(r.kT));
  f["TxtRes3"].FijaText(FlxCoeficiente(r.kC));
  f["txtU1"].FijaText(FormatoLibreUsuario(Redondea(r.U1, 2)));
  f["txtU2"].FijaText(FormatoLibreUsuario(Redondea(r.U2, 2)));
  f["txtDominio"].FijaText(std::to_string(r.dominio));
  f["txtDuctilidad"].FijaText(r.ductil ? "Dúctil" : "No dúctil");
  // The plain number form: no zero before the point (" .44 %").
  f["txtRedistr"].FijaText(FormatoLibreUsuario(Redondea(r.redistribucion, 2)) + " %");
  DibujaTensiones(f, r.x, e.h);
  f("txtCota", 5).FijaText(FormatoLibreUsuario(Redondea(r.x, 3)));
  Control& lim = f("LimDom", 3);
  FijaLinea(lim, lim.Left(), lim.Top(), r.lim_dom3_x2, 2685);
  if (r.linea.valida) {
    FijaLinea(f["Line12"], static_cast<int>(std::lround(r.linea.X1)), kFlxFibraSup,
              static_cast<int>(std::lround(r.linea.X2)), static_cast<int>(r.linea.Y2));
  }
}

std::vector<std::string> FrmSeccFlxVig::Avisos(const ResultadoSeccFlxVig& r) {
  return TextosAvisosSeccFlxVig(r);
}

bool FrmSeccFlxVig::EscribeListado(Formulario& f, const std::string& ruta,
                                   const EntradaSeccFlxVig& e, const ResultadoSeccFlxVig& r) {
  TextosSeccFlxVig t;
  t.titulo = f["txtTitulo"].Text();
  t.txtMf = f["txtMf"].Text();
  t.txtAxil = f["txtAxil"].Text();
  t.TxtRes1 = f["TxtRes1"].Text();
  t.TxtRes2 = f["TxtRes2"].Text();
  t.TxtRes3 = f["TxtRes3"].Text();
  t.txtDuctilidad = f["txtDuctilidad"].Text();
  t.txtRedistr = f["txtRedistr"].Text();
  return listado::GrabaLineas(ruta, Listado_SeccFlxVig(e, r, t));
}

void FrmSeccFlxVig::DeclaraAutocomprobacion(Autocomprobacion& a) const {
  a.Coeficientes({"TxtRes1", "TxtRes2", "TxtRes3"});
  SinRedondearDeUltimoCalculo<FrmSeccFlxVig>(a, {"TxtRes1", "TxtRes2", "TxtRes3"},
                                             [](const auto&, const auto& r) {
                                               return CifrasSinRedondear{r.k, r.kT, r.kC};
                                             });
  a.Accion("txtMf");
  // A compression (negative) grows the moment the rectangle takes under it
  // up to the balance point; the top bars' share U2 = −N − b·fc·y falls
  // while the block is shallower than h/2 (see the switch below). A section
  // whose balance point lies in tension (bars that outrun a narrow block)
  // gains moment as a tension grows up to that point, and a tension lowers
  // the moment about the tension bars Ms = M − (d − h/2)·N whose excess over
  // Mlim the top bars take, U2 = (Ms − Mlim)/z, while the block stands.
  a.Accion("txtAxil", Autocomprobacion::Efecto::Ambos,
           "below the balance point more compression raises the bending capacity and "
           "relieves the tension bars, and the top bars while the block is shallower than h/2; "
           "a tension short of a balance point in tension raises it, and relieves the top bars",
           {"TxtRes1", "TxtRes2", "TxtRes3"})
      .Tipico(-500)
      .CuandoPara("TxtRes1", "the axial force lies short of the section's balance point",
                  CuandoDeUltimoCalculo<FrmSeccFlxVig>(AxilHaciaEquilibrioSecc))
      // With the block at ylim the bottom bars' share U1 = Ub + U2 − |N|
      // falls by 1 − (d − h/2)/(d − d') per unit of compression at any
      // axial force, the top bars taking the rest: only while they pull.
      .CuandoPara("TxtRes2", "a compression, the bottom bars still in tension",
                  CuandoDeUltimoCalculo<FrmSeccFlxVig>(
                      [](const EntradaSeccFlxVig& e, const ResultadoSeccFlxVig& r) {
                        return e.N < 0 && r.U1 > 0;
                      }))
      .CuandoPara("TxtRes3",
                  "below the balance point, the block shallower than h/2; a tension with the "
                  "block standing",
                  CuandoDeUltimoCalculo<FrmSeccFlxVig>(
                      [](const EntradaSeccFlxVig& e, const ResultadoSeccFlxVig& r) {
                        return (CompresionBajoEquilibrioSecc(e, r) && r.x < e.h / 2) ||
                               (e.N > 0 && r.dominio >= 2);
                      }));
  // With the block held at ylim, a narrower block hands the compression it
  // loses to the top bars on the longer lever arm z: the tension bars' share
  // U1 = M/z + b·fc·ylim·(ylim/2 − d')/z falls with b (EHE art. 42 design
  // split), while the top bars' share and the global coefficient must not.
  a.Resistencia("txtCota(0)", 1, "the top bars take what the narrower block loses", {"TxtRes2"});
  a.Resistencia("txtCota(4)", 1);
  // Less tension steel lifts the neutral axis: the compressed bars' own
  // check may read safer.
  a.Resistencia("UCArVig(0).NumBarras", 0, "a shallower compressed zone", {"TxtRes3"});
  a.Resistencia("UCArVig(0).Diametro", 0, "a shallower compressed zone", {"TxtRes3"});
  // Past the balance point more compression only lowers the capacity: the
  // section's coefficient (strain compatibility) falls. The faces' shares
  // are one equilibrium with the block free: more compression relieves the
  // tension bars, and with the bottom bars idle a block shallower than h/2
  // deepens under the resultant faster than the load grows, so the top
  // bars' share U2 = −N − b·fc·y falls (dU2/d|N| = 1 − (h/2 − d')/(y − d')).
  // The section's own safety is the moment it takes under the axial force
  // held: that moment grows with the compression up to the balance point
  // (the interaction diagram's largest moment), which a section of strong
  // concrete with light tension steel reaches well past the step's start.
  a.Interruptor("domains 4 and 5", "txtAxil", -1200, -3000, 30, {"TxtRes1", "TxtRes2", "TxtRes3"},
                "more compression relieves the tension bars, and the top bars while the "
                "block is shallower than h/2")
      .CuandoPara("TxtRes1", "the compression lies below the section's balance point",
                CuandoDeUltimoCalculo<FrmSeccFlxVig>(CompresionBajoEquilibrioSecc));
  a.EdicionDistinta({"TxtRes1", "TxtRes2", "TxtRes3"}, "EHE-98 art. 39.5 (0.85 fcd) against EHE-08");
  a.Cota("each face's share within its bars, compressed ones at 400 N/mm²",
         CotaDeUltimoCalculo<FrmSeccFlxVig>(
             [](const EntradaSeccFlxVig& e, const ResultadoSeccFlxVig& r) {
               return CotaCarasSeccFlxVig(e, r);
             }));
}

}  // namespace zv
