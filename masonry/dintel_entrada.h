#pragma once
// The check of one lintel over an opening in a masonry wall: what it takes
// from the lintel window and what it gives back to the window and the
// listing. Internal technical units: t, m, t/m, t/m2, t m; bar and stirrup
// forces in t, stirrup spacings in cm.
//
// The lintel window's LeeEntrada fills EntradaDintel from its boxes and the
// building data (tests fill it directly):
//   tipo             CmbDintel (0 concrete, 1 steel, 2 timber, 3 reinf. masonry)
//   luz, entrega     TxtCota(0), TxtCota(1): the clear opening L and the
//                    bearing a at each end (not the window's load length L + a)
//   altura_forjado   TxtCota(2) (listed only), altura_fabrica TxtCota(3)
//   fk, unidades     txtQ(0) as typed (kg/cm2 technical, N/mm2 SI) and
//                    SistemaUnidades (1 technical, anything else SI)
//   gamma_m          TxCoefMin
//   espesor_muro     txtEspesor (cm)
//   nivel_control    cmbControl − 1, or ControlGral for "Idem gral." (0..2)
//   ehe              the work's edition (1998 or 2008)
//   carga_perm, carga_var, gamma_g, gamma_q, coef_may_ponderado, Fck, Fyk,
//   Fcd, Fyd, recub, recub_nominal, the bar and stirrup forces and spacings
//                    what the window's Calculate hands over for the type
//   ancho, canto     section b and h (m): TextDviga/100 for concrete and
//                    timber; for steel UCPerfil1.Ancho/100 and the profile's
//                    real depth UCPerfil1.Canto/100 (not the nominal size:
//                    an HEA 200 is 0.19 m deep). Reinforced masonry takes
//                    neither: its width is the wall (espesor_muro/100) and
//                    its depth the masonry above the opening (altura_fabrica).
//   area_perfil, inercia_x, inercia_y   UCPerfil1 Area (cm2), Ix, Iy (cm4)
//   clase_resistente, clase_servicio    CmbResis/CmbServi resolved to
//                    1..24 and 1..3 (item 0 takes TiClResis / TiClServi)
//   tiempo_fuego     txtEF (min); uso_publico: CmbUso index above 0
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/aviso.h"

namespace zv {

inline constexpr int kDintelHormigon = 0;
inline constexpr int kDintelAcero = 1;
inline constexpr int kDintelMadera = 2;
inline constexpr int kDintelFabricaArmada = 3;

// Warnings of the lintel check, in the order they can appear.
inline constexpr int kAvisoDintelMecanica = 443;    // (p% ) bottom bars below 0.04 Ac fcd
inline constexpr int kAvisoDintelGeometrica = 448;  // (p% ) below the geometric ratio
inline constexpr int kAvisoDintelSepIzq = 451;      // limit (cm) exceeded, left end
inline constexpr int kAvisoDintelSepDer = 453;      // right end
inline constexpr int kAvisoDintelSepCen = 454;      // central zone
inline constexpr int kAvisoDintelBielaIzq = 455;    // web crushing at the left end
inline constexpr int kAvisoDintelBielaDer = 456;
inline constexpr int kAvisoDintelDerDebil = 459;    // right end >10 % weaker in shear
inline constexpr int kAvisoDintelIzqDebil = 460;
inline constexpr int kAvisoDintelMaderaEstrecha = 783;  // timber b <= 5 cm
inline constexpr int kAvisoDintelCercosMinimos = 1978;  // stirrups below the least; value: zone 0..2
inline constexpr int kAvisoFlexion = 24;
inline constexpr int kAvisoCortante = 25;
inline constexpr int kAvisoDintelApoyo = 1076;      // bearing on the masonry
inline constexpr int kAvisoDintelFabrica = 1077;    // reinforced masonry in compression

struct EntradaDintel {
  int tipo = kDintelHormigon;
  double luz = 0, entrega = 0;                 // m
  double altura_forjado = 0, altura_fabrica = 0;  // m
  double fk = 0;       // as typed: kg/cm2 (technical) or N/mm2 (SI)
  int unidades = 1;    // 1 technical, anything else SI
  double gamma_m = 0;
  double espesor_muro = 0;  // cm
  int nivel_control = 2;
  int ehe = 2008;

  double carga_perm = 0, carga_var = 0;  // unfactored line loads, t/m
  double gamma_g = 1.35, gamma_q = 1.5, coef_may_ponderado = 1.35;
  double Fck = 0, Fyk = 0, Fcd = 0, Fyd = 0;  // t/m2
  // A steel lintel typed by its properties: the thickest plate typed with
  // it (mm), which its Fyk was read at; 0 not given, the thin band.
  double chapa_tecleada_mm = 0;

  double ancho = 0, canto = 0;          // m
  // Width that bears on the masonry (m): the profiles' flanges for a steel
  // lintel (number × one flange, the gap between a pair bears nothing); 0
  // takes `ancho`.
  double ancho_apoyo = 0;
  double recub = 0, recub_nominal = 0;  // m

  // Concrete (and the bottom bars of reinforced masonry): As fyd, t.
  double FuerzaArmSup = 0, FuerzaRefSupIzq = 0, FuerzaRefSupDer = 0;
  double FuerzaArmInf = 0, FuerzaRefInf = 0;
  // One two-legged stirrup (t) and the spacing (cm) of the left, central
  // and right zones.
  double FuerzaCercosIzq = 0, FuerzaCercosCen = 0, FuerzaCercosDer = 0;
  double SepCercosIzq = 0, SepCercosCen = 0, SepCercosDer = 0;

  // Steel profile group; grado_acero the cmbAceroPerfil index − 1 (or
  // TiAcPGral), whose name the listing prints.
  int grado_acero = 0;
  double area_perfil = 0;              // cm2
  double inercia_x = 0, inercia_y = 0;  // cm4

  // Timber.
  int clase_resistente = 0;  // 1..24
  int clase_servicio = 0;    // 1..3
  double tiempo_fuego = 0;   // min
  bool uso_publico = false;
};

struct ResultadoDintel {
  bool calculado = false;
  std::vector<Aviso> avisos;  // in the order found

  // What the window's EscribeResultado writes back.
  std::array<std::string, 4> TxtRes1;   // bending, shear, masonry, deflection
  std::array<bool, 2> txtCort{};        // "Compresión oblicua" shown, left/right
  std::string txtResF1, txtResF2;       // fire: bending, shear (timber)
  bool LblRes3 = false;                 // deflection label and box shown

  // Common actions.
  double L = 0, a = 0;
  double FkFabrica = 0, FdFabrica = 0;  // t/m2
  double qd = 0, qd_fab = 0;            // t/m
  double MomentoVano = 0, MomentoApoyo = 0, FuerzaEmpotramiento = 0, DistApoyo = 0;
  double CantoUtil = 0;
  double CortanteIzq = 0, CortanteDer = 0, CortanteCantoIzq = 0, CortanteCantoDer = 0;
  double ReaccionApoyo = 0;
  double CoefFlector = 0, CoefCortante = 0, CoefFabrica = 0;  // unrounded
  double Flecha = 0;
  double CoefFcd = 1;

  // Concrete.
  double MomResApoyoIzq = 0, MomResApoyoDer = 0, MomResVano = 0;
  double CortanteBielas = 0;
  double VcuIzq = 0, VcuDer = 0, VsuIzq = 0, VsuDer = 0;
  double CoefCortanteIzq = 0, CoefCortanteDer = 0;  // unrounded end ratios
  // Stirrups below the code's least transverse reinforcement, per zone
  // (left end, centre, right end).
  std::array<bool, 3> cercos_bajo_minimo{};
  double SepMaxIzq = 0, SepMaxDer = 0, SepMaxCen = 0;  // cm
  double ModuloHormigon = 0, Fcm = 0, InerciaBruta = 0, InerciaFisurada = 0;
  double MomentoFisuracion = 0, InerciaEfectiva = 0, Cuantia2 = 0;

  // Steel and timber.
  double ModuloElastDintel = 0, AreaDintel = 0, InerciaDintelX = 0, InerciaDintelY = 0;
  double ModuloResistDintel = 0, TensionFlexion = 0, CortanteCalculo = 0, TensionCortante = 0;
  double FydAcero = 0, MomentoResistente = 0, AreaCortante = 0, CortanteResistente = 0;
  double FmdMadera = 0, FvdMadera = 0;
  // Timber: the combination that governs bending and shear, G alone with the
  // permanent loads' kmod or G + Q with the variable one's.
  bool madera_solo_permanente = false;
  double FmdMaderaPerm = 0, FvdMaderaPerm = 0;
  double TensionFlexionPerm = 0, TensionCortantePerm = 0;
  double TiempoFuego = 0, AnchoFuego = 0, CantoFuego = 0, EtaFuego = 0;
  // Width of masonry the bearing presses (m): the lintel's (or its
  // flanges') width, not above the wall's thickness.
  double AnchoApoyo = 0;
  double TensionFuego = 0, TensionTangFuego = 0;
  std::optional<double> CoefFlexionFuego, CoefCortanteFuego;  // unrounded, none: no demand
  double CoefMayPonderadoFuego = 0;  // (1.5 q + 1.35 g)/(q + g) of the timber run
  bool fuego_consumida = false;

  // Reinforced masonry; its shear takes CortanteCalculo, CortanteResistente
  // (fvd b d) and CantoUtil (d = 1.3 z) as the other types do.
  double BrazoFabrica = 0, MomentoMaxFabrica = 0;
  double FvkFabrica = 0;  // t/m2
};

}  // namespace zv
