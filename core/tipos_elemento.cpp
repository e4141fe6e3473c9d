#include "core/tipos_elemento.h"

#include <array>

#include "core/errores.h"
#include "core/interaccion.h"
#include "core/mensajes.h"

namespace zv {

std::vector<std::string> TiposNombre;
std::vector<std::string> TiposExt;
std::vector<std::string> TiposForm;

namespace {

struct Fila {
  const char* ext;
  const char* form;
};

// Rows 0 and 1 share "CE": the description of the work and its building data.
// clang-format off
constexpr Fila kFilas[NumTiposElemento] = {
    {"CE", "MENU"},          {"CE", "DATOSGEN"},        {"CK", "FRMACCIO"},
    {"DP", "FRMDATOSPROY"},  {"SV", "FRMSECCFLXVIG"},   {"SP", "FRMSECCFLXPIL"},
    {"SC", "FRMSECCCORT"},   {"ST", "FRMSECCTORS"},     {"SF", "FRMSECCFLECHA"},
    {"EJ", "FRMRHVIGHORM"},  {"EK", "FRMRHVIGREGHORM"}, {"EP", "FRMRHPILHORM"},
    {"EU", "FRMRHFORJUNID"}, {"ES", "FRMRHFORJSITU"},   {"ER", "FRMRHFORJRET"},
    {"EL", "FRMRHFORMACI"},  {"HJ", "FRMVIGHORM"},      {"HK", "FRMVIGREGHORM"},
    {"HP", "FRMPILHORM"},    {"HU", "FRMFORJUNID"},     {"HS", "FRMFORJSITU"},
    {"HR", "FRMFORJRET"},    {"HQ", "FRMFORMACI"},      {"HV", "FRMABACO"},
    {"HW", "FRMMENSCORTA"},  {"HY", "FRMVIGPARED"},     {"HZ", "FRMESCHORM"},
    {"LJ", "FRMVIGMET"},     {"LP", "FRMPILMET"},       {"LQ", "FRMFORJACER"},
    {"LS", "FRMBASMET"},     {"LZ", "FRMESCMET"},       {"LA", "FRMUNIATO"},
    {"LB", "FRMUNISOL"},     {"MB", "FRMVIGMADE"},      {"MR", "FRMVIGREGMAD"},
    {"MC", "FRMPILMADE"},    {"MD", "FRMFORMADE"},      {"ME", "FRMESCMADE"},
    {"MF", "FRMMUROS"},      {"MG", "FRMMARMA"},        {"MH", "FRMMCERR"},
    {"MI", "FRMMDINT"},      {"MK", "FRMMARCO"},        {"CS", "FRMSUELO"},
    {"Z1", "FRMASIENTOS"},   {"ZA", "FRMZAP"},          {"ZB", "FRMZAPCOMB"},
    {"ZC", "FRMZAPCORR"},    {"ZF", "FRMVIGFLOT"},      {"ZG", "FRMLOSCIME"},
    {"ZI", "FRMPILOTES"},    {"ZK", "FRMSOLARMA"},      {"ZM", "FRMMUROH"},
    {"ZO", "FRMMUROCONT"},   {"ZR", "FRMMUROANCLADO"},  {"ZT", "FRMTALUD"},
};
// clang-format on

std::string MayusculasTipo(std::string_view s) {
  std::string r(s);
  for (char& ch : r)
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
  return r;
}

}  // namespace

void RellenaTiposExt() {
  // The section checker's types (rows 4 to 8) keep fixed Spanish names.
  // clang-format off
  const std::array<std::string, NumTiposElemento> nombres = {
      Msg(145),  Msg(145),  Msg(145),  Msg(898),
      "Sección Hormigón Flexión Vigas", "Sección Hormigón Flexión Pilares",
      "Sección Hormigón Cortante", "Sección Hormigón Torsión", "Sección Hormigón Flecha",
      Msg(1236), Msg(1240), Msg(1237), Msg(1238), Msg(1239), Msg(1385), Msg(1605),
      Msg(181),  Msg(182),  Msg(183),  Msg(185),  Msg(953),  Msg(184),  Msg(954),
      Msg(186),  Msg(187),  Msg(188),  Msg(955),  Msg(189),  Msg(190),  Msg(191),
      Msg(956),  Msg(957),  Msg(1305), Msg(1306), Msg(192),  Msg(1249), Msg(193),
      Msg(194),  Msg(958),  Msg(195),  Msg(1312), Msg(1947), Msg(959),  Msg(1307),
      Msg(1188), Msg(1308), Msg(196),  Msg(197),  Msg(198),  Msg(1309), Msg(1310),
      Msg(199),  Msg(1311), Msg(200),  Msg(201),  Msg(960),  Msg(961)};
  // clang-format on
  TiposNombre.assign(nombres.begin(), nombres.end());
  TiposExt.clear();
  TiposForm.clear();
  for (const Fila& f : kFilas) {
    TiposExt.emplace_back(f.ext);
    TiposForm.emplace_back(f.form);
  }
}

std::string ExtDeForm(std::string_view nombre_ventana) {
  const std::string buscado = MayusculasTipo(nombre_ventana);
  if (!TiposForm.empty()) {
    for (std::size_t i = 0; i < TiposForm.size() && i < TiposExt.size(); ++i)
      if (buscado == TiposForm[i]) return TiposExt[i];
  } else {
    for (const Fila& f : kFilas)
      if (buscado == f.form) return f.ext;
  }
  UI().MsgBox(Msg(180), Botones::Ok, Icono::Critico, "");
  TerminaPrograma(1);
  // Reached only when a test's ending returns: no suffix is known.
  throw AppError(err::Internal, "ExtDeForm", std::string(nombre_ventana));
}

std::string ExtDeForm(const Formulario& f) { return ExtDeForm(f.Nombre()); }

}  // namespace zv
