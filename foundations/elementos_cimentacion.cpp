/*
 * Builds the foundation windows' table once, pairing each of the ten four-letter codes with the
 * factory that creates its window.
 */
#include "foundations/elementos_cimentacion.h"

#include "foundations/frm_asientos.h"
#include "foundations/frm_muro_anclado.h"
#include "foundations/frm_muro_cont.h"
#include "foundations/frm_muro_h.h"
#include "foundations/frm_pilotes.h"
#include "foundations/frm_suelo.h"
#include "foundations/frm_talud.h"
#include "foundations/frm_zap.h"
#include "foundations/frm_zap_comb.h"
#include "foundations/frm_zap_corr.h"

namespace zv {

// The table is a function-local static, so it is built on the first call (thread-safely under
// C++11), and later calls return the same object.
const ListaElementos& ElementosCimentacion() {
  // One line per foundation window: {"CODE", CreaElemento<FrmX>}.
  static const ListaElementos lista{
      {"TERR", CreaElemento<suelo::FrmSuelo>},
      {"TALU", CreaElemento<talud::FrmTalud>},
      {"ZAIS", CreaElemento<zapata::FrmZap>},
      {"TASI", CreaElemento<asiento::FrmAsientos>},
      {"MUCO", CreaElemento<muro_cont::FrmMuroCont>},
      {"ZACR", CreaElemento<zap_corr::FrmZapCorr>},
      {"ZACB", CreaElemento<zap_comb::FrmZapComb>},
      {"ZPIL", CreaElemento<pilotes::FrmPilotes>},
      {"MUSO", CreaElemento<muro_sotano::FrmMuroH>},
      {"MUAN", CreaElemento<muro_anclado::FrmMuroAnclado>},
  };
  // The reference stays valid until static destruction at program exit.
  return lista;
}

}  // namespace zv
