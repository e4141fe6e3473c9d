#pragma once
// The cracking check of a rectangular reinforced-concrete beam section under
// its service bending moment, with a compression where one is typed (the
// cracked section under both, talmor::CalcFisuraConAxil) (EHE art. 49.2.4):
// minimum tension
// reinforcement, crack-width limit of the exposure class, effective tension
// area, mean crack spacing, steel stresses and the characteristic crack
// width. A pure function of its input and the main window's general
// materials; the window writes the texts (TextosSeccFis).
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/aviso.h"
#include "section_checker/capas_traccion.h"

namespace zv {

// One bar group of a picker: count and diameter (mm).
struct GrupoBarrasFis {
  int num = 0;
  int diametro = 0;
};

// The window's values as read (units of its labels).
struct EntradaSeccFis {
  double ancho = 30;         // b, txtCota(0) (cm)
  double canto = 50;         // h, txtCota(4) (cm)
  int indice_recub = 2;      // CmbRecub: 0..8 = 15..55 mm, 9 "NO"
  double sep_capas = 20;     // txtSepCapas (mm): clear separation between layers
  GrupoBarrasFis cercos{1, 8};  // UCArCer(0): two-leg stirrups
  double sep_cercos = 15;    // UCArCer(0).Separacion (cm); enters no result
  // UCArVig(0..5): layer 1 first and "+" group, layer 2, layer 3.
  std::array<GrupoBarrasFis, 6> traccion{{{5, 25}, {2, 12}, {2, 12}, {2, 12}, {2, 12}, {2, 12}}};
  std::array<bool, 3> mas{};    // ChMas1(0..2): "+" group of layer 1, 2, 3
  std::array<bool, 2> capa{};   // ChCapa(0), ChCapa(1): layers 2 and 3 present
  std::array<GrupoBarrasFis, 2> compresion{{{2, 12}, {2, 12}}};  // UCArVig(10), (11)
  bool mas_compresion = false;  // ChMas1(3)
  double momento = 400;      // txtMf (kN*m); a negative (hogging) one is refused
  double axil = 0;           // txtAxil (kN); > 0 is tension, refused; < 0 compression
  int indice_horm = 4;       // CmbHorm: 0 "Idem gral.", 1..9 HA-10..HA-50 (4 HA-25)
  int indice_acero = 2;      // CmbAcero: 0 "Idem gral.", 1 B-400-S, 2 B-500-S
  int amb_general = 0;       // CmbAmbGral: 0 "I " .. 6 "IV"
  int amb_especifico = -1;   // CmbAmbEspec: -1 no selection, 0 blank, 1 "Qa" .. 6 "E "
  int acciones = 1;          // cmbAcciones: 0 "Indirectas", 1 "Normales"; enters no result
  int ehe = 2008;            // the main window's edition: sigma_sr's tensile strength
};

struct ResultadoSeccFis {
  // A refusal: nothing below is meaningful; the message number (and the
  // box's title, Msg(29) for the durability refusal 1871, else Msg(9)).
  bool calculado = false;
  Aviso rechazo;
  std::vector<Aviso> avisos;  // 443, 448, 916 in that order

  // Materials (t/m2) and section (m), as the section globals hold them.
  float Fck = 0, Fyk = 0, Fcd = 0, Fyd = 0;
  float AnchoSeccion = 0, CantoSeccion = 0, RecubNominal = 0, Recub = 0;
  float Nd = 0;  // axial force (t): 0 or a compression (negative); a tension is refused
  double U = 0, U_compresion = 0;  // tension and compression capacities (t)
  double Fcercos = 0;              // stirrups' capacity, two legs (t)
  double As = 0, As_compresion = 0;  // m2
  double Mf = 0;                   // |service moment| (m*t)

  float wmax = 0;   // crack-width limit (mm)
  int fi = 0;       // thickest tension bar counted in As (mm)
  int ng = 0;       // gaps between the bars of layer 1
  // The counted tension layers' depths and their centroid, the depth of
  // the tension steel in the stresses (CantosCapasTraccion).
  CantosTraccion cantos;
  double Aef = 0;   // effective tension area (m2)
  double s = 0;     // bar spacing of layer 1 (m)
  double sm = 0;    // mean crack spacing (m)
  double sigma_s = 0, sigma_sr = 0;  // t/m2
  double esm = 0;   // shown mean strain
  float wk = 0;     // characteristic crack width (mm)
  int msg_resultado = 0;  // 962 passes, 963 fails
};

// Refuses (rechazo set, nothing computed) what the check cannot work on:
// an option outside its list, a non-finite number, the cover "NO"
// (durability, 1871), b or h <= 0 (1681), layer 1 without bars or a negative
// bar group (1717), d <= 0 (1682), layer 1 wider than the section (1713), a
// tensile axial force (1714) or a hogging moment (1985). `ti_hor_gral` and `ti_ace_gral` are the main
// window's materials, taken for "Idem gral.".
ResultadoSeccFis CalcSeccFis(const EntradaSeccFis& e, int ti_hor_gral, int ti_ace_gral);

// The self-check's bound on the crack width, EHE art. 49.2.4 rebuilt from
// the typed section and the code's figures (never from CalcSeccFis's
// routines nor the work's general grade): wk = beta sm esm, beta 1.3 for
// indirect actions and 1.7 otherwise; sm = 2c + 0.2 s + 0.05 phi Ac,eficaz
// /As with c layer 1's cover to its bars' axis (the suite's reading, one
// bar wider in 2c than the concrete cover: a bound at that cover would
// sit 18 % under the sound width), s layer 1's span between its outer
// axes less one bar over its gaps (at most 15 phi), Ac,eficaz = b min(7.5
// phi + c, h/2) (b h/4 at most wider than deep); esm = sigma_s/Es max(1 -
// 0.5 (sigma_sr/sigma_s)^2, 0.4) with its own Es 200 000 N/mm2, sigma_s
// from the cracked section's own equilibrium under the moment and a typed
// compression (n = Es/(8500 (fck + 8)^(1/3)), the compressed bars at their
// own depth), sigma_sr with the pair scaled until the gross section's
// tension face reaches fct,m,fl (EHE-98: fct,m). Both the width and the
// strain shown beside it are held to it, within 0.5 % and their last
// digit. "Idem gral." takes the least of the list's grades. A section that
// opens no crack is not bounded. Returns the breach, or nothing.
std::optional<std::string> CotaSeccFis(const EntradaSeccFis& e, const ResultadoSeccFis& r);

// The crack width meets the limit when it does not exceed it.
bool FisuraAdmisible(float wk, float wmax);

// The texts the window shows: result boxes rounded as shown, with the
// locale's separator, the result text and the warnings in order.
struct TextosSeccFis {
  std::string txtAreaEficaz, txtFi, txtSm, txtSigmaR, txtSigma, txtEsm, txtWk, txtWmax, TxtRes1;
  std::vector<std::string> avisos;
};
TextosSeccFis TextosResultadoSeccFis(const ResultadoSeccFis& r);
std::string TextoAvisoSeccFis(const Aviso& a);
std::string TextoRechazoSeccFis(const Aviso& rechazo);
std::string TituloRechazoSeccFis(const Aviso& rechazo);

}  // namespace zv
