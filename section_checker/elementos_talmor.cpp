#include "section_checker/elementos_talmor.h"

#include "section_checker/frm_secc_cort.h"
#include "section_checker/frm_secc_fis.h"
#include "section_checker/frm_secc_flecha.h"
#include "section_checker/frm_secc_flx_pil.h"
#include "section_checker/frm_secc_flx_vig.h"
#include "section_checker/frm_secc_ras.h"
#include "section_checker/frm_secc_tors.h"

namespace zv {

const ListaElementos& ElementosTalmor() {
  static const ListaElementos lista = {
      {"SFVI", CreaElemento<FrmSeccFlxVig>},
      {"SFIS", CreaElemento<FrmSeccFis>},
      {"STOR", CreaElemento<FrmSeccTors>},
      {"SRAS", CreaElemento<FrmSeccRas>},
      {"SFPI", CreaElemento<FrmSeccFlxPil>},
      {"SCOR", CreaElemento<FrmSeccCort>},
      {"SFLE", CreaElemento<FrmSeccFlecha>},
  };
  return lista;
}

}  // namespace zv
