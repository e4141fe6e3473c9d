/*
 * Builds every control of the actions window into a Formulario: a command bar, the wind, snow and
 * seismic frames inside Frm1, a hidden listing pane, and the hidden masses and soil panels. A
 * small Constructor wraps Formulario::CreaEn, so each kind of control gets its standard height and
 * design text in one call and is returned for further chained settings. CreaControlesAccio calls
 * the section builders in a fixed sequence, which the header ties to the order the window's data
 * file lists the controls in. The numeric ranges of the typed boxes are declared last, once every
 * box they look up by name exists.
 */
#include "building/frm_accio_controles.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zv {

namespace {

using Caja = Formulario::Caja;

// Holds only a reference to the form being filled; each helper returns the created Control so
// callers can chain Fija calls. Heights are fixed per kind: labels 240, text boxes 285 and combo
// boxes 300 twips.
class Constructor {
 public:
  explicit Constructor(Formulario& f) : f_(f) {}
  // A null container becomes an empty name, which puts the control directly on the form. Unindexed
  // controls keep the default -1; controls sharing a name pass 0 and up and are later reached as
  // f(name, index).
  Control& Pon(const char* kind, const char* nombre, const char* contenedor, Caja c, int indice = -1) {
    return f_.CreaEn(kind, nombre, indice, contenedor ? contenedor : "", c);
  }
  Control& Etiqueta(const char* nombre, const char* cont, int l, int t, const char* texto,
                    int ancho = 1900) {
    return Pon("Label", nombre, cont, {l, t, ancho, 240}).FijaCaption(texto);
  }
  Control& Texto(const char* nombre, const char* cont, int l, int t, const char* texto = "",
                 int ancho = 900, int indice = -1) {
    return Pon("TextBox", nombre, cont, {l, t, ancho, 285}, indice).FijaText(texto);
  }
  Control& Lista(const char* nombre, const char* cont, int l, int t, int ancho,
                 std::vector<std::string> items, bool sin_idioma = false, int indice = -1) {
    Control& x = Pon("ComboBox", nombre, cont, {l, t, ancho, 300}, indice);
    x.FijaLista(std::move(items));
    // Only the lists of letters, numbers or µ values pass sin_idioma and carry this tag; the
    // worded lists do not.
    if (sin_idioma) x.FijaTag("nolngpack");
    return x;
  }
  Control& Boton(const char* nombre, const char* cont, Caja c, const char* texto, int indice = -1) {
    return Pon("UCButton", nombre, cont, c, indice).FijaCaption(texto);
  }
  Control& Marco(const char* nombre, const char* cont, Caja c, const char* texto) {
    return Pon("UCframe", nombre, cont, c).FijaCaption(texto);
  }

 private:
  Formulario& f_;
};

// The bar is 900 twips high, and Frm1 and RichTextBox1 start at top 900 below it. Wind and snow
// start ticked and seismic unticked, so the seismic frames open disabled.
void BarraOrdenes(Constructor& k) {
  k.Pon("PictureBox", "Picture1", nullptr, {0, 0, 11040, 900});
  k.Pon("CheckBox", "ChViento", "Picture1", {120, 120, 240, 240}).FijaValue(1);
  k.Marco("UCframe2", "Picture1", {420, 60, 2000, 360}, "ACCIÓN EÓLICA");
  k.Pon("CheckBox", "ChNieve", "Picture1", {2520, 120, 240, 240}).FijaValue(1);
  k.Marco("UCframe1", "Picture1", {2820, 60, 2000, 360}, "ACCIÓN DE NIEVE");
  k.Pon("CheckBox", "ChSismo", "Picture1", {4920, 120, 240, 240}).FijaValue(0);
  k.Marco("UCframe3", "Picture1", {5220, 60, 2200, 360}, "ACELERACIÓN SÍSMICA");
  // Locked, so the title stays at "Acciones" and cannot be typed over.
  k.Texto("txtTitulo", "Picture1", 120, 520, "Acciones", 2000).FijaLocked(true);
  // A toggle button starting unpressed: each press swaps the listing pane and Frm1 and enables or
  // disables CmdCalcular.
  k.Boton("Listado1", "Picture1", {7560, 120, 900, 600}, "Listado")
      .FijaProp("CheckBoxBehaviour", "True")
      .FijaProp("ColorScheme", "2")
      .FijaProp("Value", "False");
  k.Boton("CmdCalcular", "Picture1", {8520, 120, 1100, 600}, "CALCULAR");
  k.Boton("CmdSalir", "Picture1", {9680, 120, 800, 600}, "SALIR");
  k.Boton("UCBhelp", "Picture1", {10560, 120, 420, 600}, "?");
}

// Data boxes sit in the left frame and results in the right one; the pressure, suction and
// slenderness boxes stay empty until a calculation fills them.
void Viento(Constructor& k) {
  k.Marco("UCviento", "Frm1", {60, 60, 5400, 2520}, "ACCIÓN EÓLICA");
  k.Etiqueta("lblZonEol", "UCviento", 120, 360, "Zona eólica");
  // Item indices 0, 1, 2 follow ZonaViento's 0 A, 1 B, 2 C.
  k.Lista("cmbZonEol", "UCviento", 2040, 330, 900, {" A", " B", " C"}, true);
  k.Boton("cmdEolica", "UCviento", {3060, 300, 900, 360}, "Mapa");
  k.Etiqueta("lblEntorno", "UCviento", 120, 780, "Entorno");
  k.Lista("cmbEntorno", "UCviento", 2040, 750, 3240,
          {"I   Borde de mar o lago", "II  Terreno rural llano", "III Zona rural accidentada",
           "IV  Zona urbana", "V   Centro negocio ciudad"});
  k.Etiqueta("lblAlt", "UCviento", 120, 1200, "Altura del edificio (m)");
  // Design defaults only; the opening replaces the height with the work's own.
  k.Texto("txtAlt", "UCviento", 2040, 1170, "60");
  k.Etiqueta("lblAnch", "UCviento", 120, 1560, "Anchura X-X (m)");
  k.Texto("txtAnch", "UCviento", 2040, 1530, "12");
  k.Etiqueta("lblLong", "UCviento", 120, 1920, "Longitud Y-Y (m)");
  k.Texto("TxtLong", "UCviento", 2040, 1890, "12");

  k.Marco("UCCargaViento", "Frm1", {5520, 60, 5460, 2520}, "DEFINICIÓN DE LA ACCIÓN DE VIENTO");
  k.Etiqueta("lblEsbT", "UCCargaViento", 1200, 300, "Esbeltez", 1000);
  k.Etiqueta("lblPresT", "UCCargaViento", 2280, 300, "Presión", 1000);
  k.Etiqueta("lblSucT", "UCCargaViento", 3360, 300, "Succión", 1000);
  k.Etiqueta("lblXX", "UCCargaViento", 120, 570, "X-X", 900);
  k.Texto("txtEsb", "UCCargaViento", 1200, 540);
  k.Texto("txtPres", "UCCargaViento", 2280, 540);
  k.Texto("txtSuc", "UCCargaViento", 3360, 540);
  k.Etiqueta("lblYY", "UCCargaViento", 120, 930, "Y-Y", 900);
  k.Texto("txtEsby", "UCCargaViento", 1200, 900);
  k.Texto("txtPresy", "UCCargaViento", 2280, 900);
  k.Texto("txtSucy", "UCCargaViento", 3360, 900);
  k.Pon("RichTextBox", "RichTextBox2", "UCCargaViento", {120, 1260, 5220, 1180}).FijaLocked(true);
}

void Nieve(Constructor& k) {
  k.Marco("UCNieve", "Frm1", {60, 2640, 5400, 960}, "ACCIÓN DE NIEVE");
  k.Etiqueta("lblZonaNieve", "UCNieve", 120, 360, "Zona de clima invernal");
  // The item index is the winter climatic zone minus one, the same coding ZonaNieve uses.
  k.Lista("cmbNieve", "UCNieve", 2040, 330, 900, {"1 ", "2 ", "3 ", "4 ", "5 ", "6 ", "7 "}, true);
  k.Boton("cmdAltitud", "UCNieve", {3060, 300, 900, 360}, "Mapa");
  k.Etiqueta("lblAltitud", "UCNieve", 120, 690, "Altitud (m)");
  k.Texto("txtNieve", "UCNieve", 2040, 660);

  k.Marco("UCSobrNieve", "Frm1", {5520, 2640, 5460, 960}, "DEFINICIÓN DE LA CARGA DE NIEVE");
  k.Etiqueta("lblSobrNieve", "UCSobrNieve", 120, 450, "Sobrecarga de nieve");
  // Locked: the snow load is a result, written by the calculation.
  k.Texto("txtSobrNieve", "UCSobrNieve", 2280, 420, "", 1200).FijaLocked(true);
  k.Etiqueta("lblUnidNieve", "UCSobrNieve", 3600, 450, "kN/m2", 900);
}

void Sismo(Constructor& k) {
  k.Marco("UCSismo", "Frm1", {60, 3660, 5400, 3660}, "ACELERACIÓN SÍSMICA");
  k.Etiqueta("lblAb", "UCSismo", 120, 330, "Aceleración ab/g ");
  k.Texto("TextAb", "UCSismo", 2040, 300);
  k.Boton("cmdAgG", "UCSismo", {3060, 270, 900, 360}, "Mapa");
  k.Etiqueta("lblK", "UCSismo", 90, 690, "Coeficiente contribución K", 1950);
  k.Texto("txtSismoK", "UCSismo", 2040, 660);
  k.Etiqueta("lblImport", "UCSismo", 120, 1050, "Importancia edificio");
  k.Lista("cmbImportSismo", "UCSismo", 2040, 1020, 1500, {"Normal", "Especial"});
  k.Etiqueta("lblRo", "UCSismo", 120, 1410, "Coeficiente riesgo");
  k.Texto("txtRo", "UCSismo", 2040, 1380);
  k.Etiqueta("lblTerreno", "UCSismo", 120, 1770, "Terreno");
  // Choosing the last item, index 4, is what opens the strata panel.
  k.Lista("cmbSueloSismo", "UCSismo", 2040, 1740, 1500, {"I ", "II", "III", "IV", "No uniforme"});
  k.Boton("cmdSueloSismo", "UCSismo", {3660, 1710, 1000, 360}, "Terreno");
  k.Etiqueta("lblC", "UCSismo", 1560, 2130, "C=", 450);
  k.Texto("txtSismoC", "UCSismo", 2040, 2100);
  k.Etiqueta("lblEstruct", "UCSismo", 120, 2490, "Estructura");
  k.Lista("cmbEstruct", "UCSismo", 2040, 2460, 2100,
          {"Hormigón", "Acero", "Fábrica", "Hormigón+Pantalla", "Acero+Pantalla"});
  // The heading of both lists takes two lines, and the lists the width
  // their longest item needs, within the frame.
  k.Etiqueta("lblCompDuct", "UCSismo", 120, 2790, "Compartimentación  Ductilidad   ")
      .FijaGeometria(120, 2790, 1900, 420);
  k.Lista("cmbCompart", "UCSismo", 2040, 2820, 2040, {"Compartimentada", "Diáfana"});
  k.Lista("cmbDuct", "UCSismo", 4200, 2820, 900, {"µ= 1", "µ= 2", "µ= 3", "µ= 4"}, true);
  k.Etiqueta("lblBeta", "UCSismo", 1560, 3210, "β=", 450);
  k.Texto("txtBeta", "UCSismo", 2040, 3180);
  // Opens the hidden UCplantas panel.
  k.Boton("CmdMasas", "UCSismo", {3660, 3150, 1000, 360}, "Masas");

  k.Marco("UCCargaSismica", "Frm1", {5520, 3660, 5460, 3660}, "DEFINICIÓN DE LA ACCIÓN SISMICA");
  k.Etiqueta("lblS", "UCCargaSismica", 120, 330, "Coeficiente amplificación S", 2500);
  k.Texto("txtS", "UCCargaSismica", 2760, 300);
  k.Etiqueta("lblAc", "UCCargaSismica", 120, 690, "Aceleración cálculo", 2500);
  k.Texto("TextAc", "UCCargaSismica", 2760, 660);
  k.Etiqueta("lblTf", "UCCargaSismica", 120, 1050, "Período fundamental", 2500);
  k.Texto("txtTf", "UCCargaSismica", 2760, 1020);
  k.Etiqueta("lblModo", "UCCargaSismica", 120, 1410, "Modos", 2500);
  k.Texto("txtModo", "UCCargaSismica", 2760, 1380);
  // Created hidden, with "0" so the box still reads as a number in range.
  k.Etiqueta("lblPant", "UCCargaSismica", 120, 1770, "Dimensión pantallas", 2500).FijaVisible(false);
  k.Texto("txtPant1", "UCCargaSismica", 2760, 1740, "0").FijaVisible(false);
  k.Pon("RichTextBox", "RichTextBox3", "UCCargaSismica", {120, 2130, 5220, 1440}).FijaLocked(true);
}

// Row colours of the masses grid: roof, floors, basements.
constexpr std::uint32_t kColorCubierta = 224u | 224u << 8 | 224u << 16;

// The panel starts hidden at 0,0 with two floor rows, roof at index 0 and first floor at index 1,
// 330 twips apart from top 1110. Seccion later adds the rows the work needs and places the panel.
void Masas(Constructor& k) {
  k.Marco("UCplantas", nullptr, {0, 0, 4620, 2265}, "Datos para sismo").FijaVisible(false);
  k.Pon("Label", "LbCS", "UCplantas", {1230, 480, 1000, 600}).FijaCaption("Superficie (m2)");
  k.Pon("Label", "Label25", "UCplantas", {2280, 480, 1000, 600})
      .FijaCaption("Longitud cerramiento (m)");
  k.Pon("Label", "Label26", "UCplantas", {3330, 480, 1100, 600})
      .FijaCaption("Concargas singulares (kN)");
  k.Etiqueta("LbCu", "UCplantas", 180, 1095, "Cubierta", 1000);
  // Row 0 is the roof (250 m2, 70 m, 100 kN), row 1 a typical floor (300, 75, 0); rows added later
  // copy the row above, so every floor after the roof starts at 300.
  const char* textos[2][3] = {{"250", "70", "100"}, {"300", "75", "0"}};
  const char* nombres[3] = {"TxtSupeP", "TxtLongP", "TxtSingP"};
  const int columnas[3] = {1230, 2280, 3330};
  for (int fila = 0; fila < 2; ++fila)
    for (int c = 0; c < 3; ++c)
      k.Pon("TextBox", nombres[c], "UCplantas", {columnas[c], 1110 + 330 * fila, 510, 210}, fila)
          .FijaText(textos[fila][c])
          .FijaBackColor(kColorCubierta);
  // One hidden basement row at index 0, placed over the roof row until Seccion moves it below the
  // floors.
  const char* sotanos[3] = {"TxtSupeS", "TxtLongS", "TxtSingS"};
  const char* textos_s[3] = {"300", "0", "0"};
  for (int c = 0; c < 3; ++c)
    k.Pon("TextBox", sotanos[c], "UCplantas", {columnas[c], 1110, 510, 195}, 0)
        .FijaText(textos_s[c])
        .FijaVisible(false);
  k.Pon("Label", "lblPlanta", "UCplantas", {180, 1440, 1000, 240}, 0);
  // Both buttons share the name AsignaC: index 0 copies down the floor rows, index 1 the basement
  // rows; the tooltips state which.
  k.Boton("AsignaC", "UCplantas", {4110, 1440, 480, 480}, "↓", 0)
      .FijaToolTip("Asignar a todas las plantas");
  k.Boton("AsignaC", "UCplantas", {4110, 1770, 480, 480}, "↓", 1)
      .FijaToolTip("Asignar a todos los sótanos");
  k.Boton("UCOK", "UCplantas", {3330, 1770, 1080, 345}, "Aceptar");
}

// Five stratum rows at 1080 + 330 r, each with label, soil type and thickness under the same index
// r; the first stratum defaults to the full 30 m and the others to 0.
void Suelo(Constructor& k) {
  k.Marco("UCSuelo", nullptr, {0, 0, 5160, 3240}, "Datos del terreno").FijaVisible(false);
  k.Etiqueta("lblSueloTit", "UCSuelo", 120, 390, "Nº de estratos en los primeros 30 m ", 3300);
  k.Lista("cmbNumEstratos", "UCSuelo", 3540, 360, 700, {" 1", " 2", " 3", " 4", " 5"}, true);
  k.Etiqueta("lblTipoTerr", "UCSuelo", 1440, 780, "Tipo de terreno", 1400);
  k.Etiqueta("lblEspesor", "UCSuelo", 2940, 780, "Espesor estrato (m)", 2000);
  const char* espesores[5] = {"30", "0", "0", "0", "0"};
  for (int r = 0; r < 5; ++r) {
    const int t = 1080 + 330 * r;
    const std::string nombre = "Estrato " + std::to_string(r + 1);
    k.Pon("Label", "lblSuelo", "UCSuelo", {120, t + 30, 1200, 240}, r).FijaCaption(nombre);
    k.Lista("cmbSuelo", "UCSuelo", 1440, t, 1000, {"I", "II", "III", "IV"}, true, r);
    k.Texto("txtEspesor", "UCSuelo", 2940, t, espesores[r], 900, r);
  }
  k.Boton("UCOK1", "UCSuelo", {3960, 2760, 1080, 345}, "Aceptar");
}

// What the typed data of the actions admit. A building up to 1 000 m high
// and wide (beyond the tallest ever built) on a site up to 3 500 m high
// (above every summit of the country); a design acceleration up to 1 g and
// the code's coefficients K, rho, C and beta up to 3, beyond every value
// the code's tables and formulas give. Masses: floors up to 1 km2, walls up
// to 100 km, singular loads up to 1 000 000 kN; strata within the 30 m
// the soil is described over; shear walls up to 1 000 m.
void DeclaraRangosAccio(Formulario& f) {
  // The last argument is the label a refused value's message names, so it must match the box's
  // heading.
  f["txtAlt"].FijaRango(0, 1000, "Altura del edificio (m)");
  f["txtAnch"].FijaRango(0, 1000, "Anchura X-X (m)");
  f["TxtLong"].FijaRango(0, 1000, "Longitud Y-Y (m)");
  f["txtNieve"].FijaRango(0, 3500, "Altitud (m)");
  f["TextAb"].FijaRango(0, 1, "Aceleración ab/g");
  f["txtSismoK"].FijaRango(0, 3, "Coeficiente contribución K");
  f["txtRo"].FijaRango(0, 3, "Coeficiente riesgo");
  f["txtSismoC"].FijaRango(0, 3, "C");
  f["txtBeta"].FijaRango(0, 3, "β");
  f["txtPant1"].FijaRango(0, 1000, "Dimensión pantallas");
  // Array returns every index of the named control, so each grid row gets the same range.
  for (const char* n : {"TxtSupeP", "TxtSupeS"})
    for (Control* c : f.Array(n)) c->FijaRango(0, 1e6, "Superficie (m2)");
  for (const char* n : {"TxtLongP", "TxtLongS"})
    for (Control* c : f.Array(n)) c->FijaRango(0, 1e5, "Longitud cerramiento (m)");
  for (const char* n : {"TxtSingP", "TxtSingS"})
    for (Control* c : f.Array(n)) c->FijaRango(0, 1e6, "Concargas singulares (kN)");
  // No single stratum may exceed the 30 m depth the soil is described over.
  for (Control* c : f.Array("txtEspesor")) c->FijaRango(0, 30, "Espesor estrato (m)");
}

}  // namespace

// Sets the caption, then builds top to bottom: the bar, Frm1 and its three sections, the listing
// pane, and the two hidden panels.
void CreaControlesAccio(Formulario& f) {
  f.FijaCaption("Acciones");
  Constructor k(f);
  BarraOrdenes(k);
  // Created before the sections that name Frm1 as their container.
  k.Pon("Frame", "Frm1", nullptr, {0, 900, 11040, 7425});
  Viento(k);
  Nieve(k);
  Sismo(k);
  // Shares Frm1's box exactly, so toggling Listado1 shows one in the other's place; locked because
  // the listing is read only.
  k.Pon("RichTextBox", "RichTextBox1", nullptr, {0, 900, 11040, 7425})
      .FijaVisible(false)
      .FijaLocked(true);
  Masas(k);
  Suelo(k);
  // Runs after every section so each box it names already exists.
  DeclaraRangosAccio(f);
}

}  // namespace zv
