#pragma once
// The level layout of the basement and anchored wall windows: the wall in
// elevation as a stack of one to four levels (level 1 the lowest, on the
// footing), the backfill on the left and the basement on the right. The
// combo CmbSot ("Idem gral.", "1".."4") chooses the levels in use and the
// tick CheckFM the slab on top of the highest; the drawing is made of shape
// and line controls on one sketch (controls/formas_dibujo.h).
//
//   DeclaraNivelesMuro(f, "PictMuro", TipoMuroNiveles::Sotano);  // controls
//   f.On("CmbSot", Evento::Click, [&f] { CmbSot_Click(f, TipoMuroNiveles::Sotano); });
//   f.On("CheckFM", Evento::Click, [&f] { CheckFM_Click(f, TipoMuroNiveles::Sotano); });
//
// Controls of level k: TxCotaMuro(3k-3) thickness, (3k-2) clear height,
// (3k-1) top slab (cm); UCArmMuro(4k-4..4k-1) its vertical bars; pictures
// Image1 (level 1), Image2/Image3, Image4/Image5, Image6/Image7, the second
// of each pair the level's top slab; the anchored wall adds the anchor
// frame frmAnclaje(k-1) and the anchor pictures Image10, Image9, Image8 of
// levels 2, 3, 4.
#include <string>

#include "core/formulario.h"

namespace zv::niveles_muro {

enum class TipoMuroNiveles { Sotano, Anclado };

// The windows hold the controls of four levels.
inline constexpr int kNivelesMuro = 4;
// The height of a box of the levels' windows, in twips.
inline constexpr int kAltoCaja = 285;

// The levels the choice stands for: the CmbSot index, or the work's
// basements (Nsot) for "Idem gral.", unclamped (a work may have more than
// four; one with none gives 0). -1 when the combo holds no choice.
int NivelesPedidos(const Formulario& f);

// The levels the layout shows: NivelesPedidos limited to 1..4.
int NivelesMostrados(const Formulario& f);

// The top picture of level k (1..4): Image1, Image3, Image5, Image7.
std::string ImagenSuperior(int k);

// The sketch of the levels with its boxes and pickers, the top-of-wall
// items, the footing outline and CmbSot/CheckFM's items and defaults, in
// the sketch `lienzo` (created by the caller). The anchored wall's anchor
// frames go into `marco_anclajes` (a container the caller created), one
// row of three boxes per level.
void DeclaraNivelesMuro(Formulario& f, const std::string& lienzo, TipoMuroNiveles t,
                        const std::string& marco_anclajes = {});

// The Click of CmbSot: "Idem gral." takes the heights of the work's lowest
// storeys (whole centimetres, storey index above 0 only), the top-of-wall
// items go onto the top picture of the highest level, the level controls
// and anchor frames show by the count, then CheckFM's Click runs. A work
// with no basement under "Idem gral." sets the combo to "1".
void CmbSot_Click(Formulario& f, TipoMuroNiveles t);

// The layout alone, without the heights: what CmbSot_Click does after
// them (a stored element redrawn after it was picked).
void DisponeNiveles(Formulario& f, TipoMuroNiveles t);

// The Click of CheckFM: enabled with two levels or more; the top slab of
// the highest level (its picture and box) shows with the tick.
void CheckFM_Click(Formulario& f, TipoMuroNiveles t);

// Whether TxCotaMuro(i) belongs to a level in use with its slab shown:
// what Calculate validates and the calculation reads.
bool CotaEnUso(const Formulario& f, int i);

}  // namespace zv::niveles_muro
