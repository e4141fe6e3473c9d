/*
 * Connects the seismic block of the form to the calculation in sismo.h. HandlersSismo registers
 * click handlers that fill coefficient boxes from the list choices, and the soil strata panel
 * turns its rows into a mean C through CoefSueloSismo. CalculaSismoAccio gathers the boxes and the
 * global building data into DatosSismo, runs CalculaSismo and writes the results back. The globals
 * RoSismo, CSismo, KSismo, AbSismo and AcSismo are changed only by list clicks or by an accepted
 * run. A refusal is shown with MuestraRechazo and leaves every box as it was.
 */
#include <string>

#include "building/frm_accio.h"
#include "building/frm_accio_controles.h"
#include "building/sismo.h"
#include "core/datos_generales.h"
#include "core/mensajes.h"
#include "core/numeros.h"

namespace zv {

namespace {

float Lee(const Formulario& f, std::string_view caja, int indice = -1) {
  return CSng(LeeNumero(std::string_view(f.C(caja, indice).Text())));
}

int NumEstratos(const Formulario& f) {
  const int i = f.C("cmbNumEstratos").ListIndex();
  // List index i means i + 1 strata; no selection (-1) counts as one stratum.
  return i >= 0 ? i + 1 : 1;
}

EstratosSismo Estratos(const Formulario& f) {
  EstratosSismo e;
  e.numero = NumEstratos(f);
  // All five rows are read whatever the count, because CoefSueloSismo itself limits what it reads
  // to the chosen number of strata.
  for (int r = 0; r < 5; ++r) {
    e.tipo[static_cast<std::size_t>(r)] = f.C("cmbSuelo", r).ListIndex();
    e.espesor[static_cast<std::size_t>(r)] = LeeNumero(std::string_view(f.C("txtEspesor", r).Text()));
  }
  return e;
}

void SueloElegido(Formulario& f) {
  if (Cargando) return;
  const int i = f["cmbSueloSismo"].ListIndex();
  if (i >= 0 && i <= 3) {
    CSismo = CoefSueloTipo(i);
  } else if (i == 4 && !f["UCSuelo"].Visible()) {
    AbrePanelAccio(f, f["UCSuelo"]);
    if (NumEstratos(f) == 1) f["cmbNumEstratos"].FijaListIndex(1);
  }
  f["txtSismoC"].FijaText(FormatoDec2(CSismo));
}

void AceptaEstratos(Formulario& f) {
  // Checked first: a refused set leaves the panel open and every box as
  // the user left it.
  const ResultadoEstratos r = CoefSueloSismo(Estratos(f));
  if (r.rechazo) {
    MuestraRechazo(r.rechazo);
    return;
  }
  const int n = NumEstratos(f);
  // A single stratum moves the soil list off index 4 to index 0.
  if (n > 1)
    f["cmbSueloSismo"].FijaListIndex(4);
  else if (f["cmbSueloSismo"].ListIndex() == 4)
    f["cmbSueloSismo"].FijaListIndex(0);
  // The last box shows the thickness that stratum takes of 30 m: strata typed as 10 and 10 show "
  // 20".
  f("txtEspesor", n - 1).FijaText(r.txtUltimo);
  f["txtSismoC"].FijaText(r.txtC);
  CierraPanelAccio(f, f["UCSuelo"]);
}

}  // namespace

void BetaSismoAccio(Formulario& f) {
  const BetaResultado b = BetaSismo(f["cmbEstruct"].ListIndex(), f["cmbCompart"].ListIndex(),
                                    f["cmbDuct"].ListIndex());
  // A beta of 0 means the ductility is not allowed for this structure type; txtBeta then keeps its
  // old text.
  if (b.beta == 0)
    UI().MsgBox(Msg(999), Botones::Ok, Icono::Exclamacion, Msg(9));
  else
    f["txtBeta"].FijaText(FormatoDec2(b.beta));
}

bool CalculaSismoAccio(Formulario& f) {
  // Returns false without touching anything unless the seismic check box holds 1.
  if (f["ChSismo"].Value() != 1) return false;
  DatosSismo d;
  d.ro = Lee(f, "txtRo");
  d.c = Lee(f, "txtSismoC");
  d.k = Lee(f, "txtSismoK");
  d.ab = Lee(f, "TextAb");
  d.suelo = f["cmbSueloSismo"].ListIndex();
  d.estratos = Estratos(f);
  d.estructura = f["cmbEstruct"].ListIndex();
  d.compartimentacion = f["cmbCompart"].ListIndex();
  d.ductilidad = f["cmbDuct"].ListIndex();
  d.altura = LeeNumero(std::string_view(f["txtAlt"].Text()));
  d.planta = LeeNumero(std::string_view(f["txtAnch"].Text()));
  d.pantalla = LeeNumero(std::string_view(f["txtPant1"].Text()));
  d.nplan = Nplan;
  d.alturas.assign(Alturas.begin(), Alturas.end());
  // Loads are taken for levels 0..Nplan but stop at the end of PproP.
  for (int k = 0; k <= Nplan && k < static_cast<int>(PproP.size()); ++k) {
    const auto i = static_cast<std::size_t>(k);
    d.cargas.push_back({PproP[i], ConcP[i], SobrP[i], StabP[i], CUsoP[i]});
  }
  d.cerramiento = Cerramiento[7];
  for (int k = 0; k < Nplan; ++k)
    d.masas.push_back(
        {f("TxtSupeP", k).Text(), f("TxtLongP", k).Text(), f("TxtSingP", k).Text()});
  // Throws AppError when Nplan is negative or exceeds the heights, loads or grid rows.
  const ResultadoSismo r = CalculaSismo(d);
  if (r.rechazo) {
    MuestraRechazo(r.rechazo);
    return false;
  }
  RoSismo = r.ro;
  CSismo = r.c;
  KSismo = r.k;
  AbSismo = r.ab;
  AcSismo = r.ac;
  f["txtS"].FijaText(r.txtS);
  f["txtTf"].FijaText(r.txtTf);
  f["TextAc"].FijaText(r.txtAc);
  f["txtModo"].FijaText(r.txtModo);
  f["RichTextBox3"].FijaText(r.tabla);
  return true;
}

void HandlersSismo(Formulario& f) {
  f.On("cmbImportSismo", Evento::Click, [&f] {
    const int i = f["cmbImportSismo"].ListIndex();
    // Any other index leaves RoSismo as it is and only rewrites the box.
    if (i == 0) RoSismo = 1;
    if (i == 1) RoSismo = 1.3f;
    f["txtRo"].FijaText(FormatoDec2(RoSismo));
  });
  f.On("cmbSueloSismo", Evento::Click, [&f] { SueloElegido(f); });
  f.On("cmdSueloSismo", Evento::Click, [&f] { AbrePanelAccio(f, f["UCSuelo"]); });
  f.On("cmbNumEstratos", Evento::Click, [&f] {
    const int n = NumEstratos(f);
    for (int r = 0; r < 5; ++r) {
      f("lblSuelo", r).FijaVisible(r < n);
      f("cmbSuelo", r).FijaVisible(r < n);
      f("txtEspesor", r).FijaVisible(r < n);
    }
  });
  f.On("UCOK1", Evento::Click, [&f] { AceptaEstratos(f); });
  f.On("cmbEstruct", Evento::Click, [&f] {
    const int i = f["cmbEstruct"].ListIndex();
    const bool pantalla = i == 3 || i == 4;
    f["lblPant"].FijaVisible(pantalla);
    f["txtPant1"].FijaVisible(pantalla);
    // Non-wall types hide the B box and reset it to "0".
    if (!pantalla) f["txtPant1"].FijaText("0");
    BetaSismoAccio(f);
  });
  f.On("cmbCompart", Evento::Click, [&f] { BetaSismoAccio(f); });
  f.On("cmbDuct", Evento::Click, [&f] { BetaSismoAccio(f); });
}

}  // namespace zv
