/*
 * Lets the client logic work with plain GUI pointers: each call casts the pointer to the concrete
 * view it needs and forwards the request. A null pointer or a widget of another class fails the
 * cast and gives false, null or 0, so callers need not know the type beforehand.
 */
#include "table/tiles/MahViews.h"

#include "table/tiles/MahCodes.h"
#include "table/tiles/MahUI.h"
#include "table/tiles/OutMahUI.h"
#include "table/tiles/PlayerMahUI.h"
#include "table/tiles/WallMahUI.h"
#include "table/widgets/uiNumber.h"

namespace {

// The strip stands in the group of the own seat's tiles.
constexpr BYTE kStripGroup = 1;

}  // namespace

bool MahViews::ShowWallStrip(GUI* wall, const TMAHS_C& strip) {
  auto* view = dynamic_cast<WallMahUI*>(wall);
  if (view == nullptr) return false;
  view->SetLocal(MahCodes::kLocalBottom);
  view->SetGroupID(kStripGroup);
  view->SetMahs(strip);
  view->UpdateMahUI();
  return true;
}

bool MahViews::SetNumber(GUI* number, int value, bool sign) {
  auto* view = dynamic_cast<uiNumber*>(number);
  return view != nullptr && view->SetNumber(value, sign ? TRUE : FALSE);
}

GUI* MahViews::GetOneExist(GUI* view, unsigned char mah) {
  // The views compare signed tile bytes, so a value of 255 is passed on as -1.
  if (auto* player = dynamic_cast<PlayerMahUI*>(view))
    return player->GetOneExist(static_cast<signed char>(mah));
  if (auto* out = dynamic_cast<OutMahUI*>(view)) return out->GetOneExist(static_cast<signed char>(mah));
  return nullptr;
}

GUI* MahViews::GetAlready4(GUI* view, const ALREADY4DATA& record) {
  const auto tile = static_cast<signed char>(record.mah);
  // An index below 0 turns into one past every row: the views find nothing.
  if (auto* player = dynamic_cast<PlayerMahUI*>(view))
    return player->GetAlready4(static_cast<UINT>(record.comb), static_cast<UINT>(record.position), tile);
  if (auto* out = dynamic_cast<OutMahUI*>(view))
    return out->GetAlready4(static_cast<UINT>(record.position), tile);
  return nullptr;
}

GUI* MahViews::GetRowMah(GUI* view, Row row, unsigned index) {
  auto* player = dynamic_cast<PlayerMahUI*>(view);
  // The hand row is required for both choices: without it the answer is null even when the other
  // row is asked for.
  if (player == nullptr || player->GetHandMahUI() == nullptr) return nullptr;
  const HandMahUI* tiles = row == ROW_HAND ? player->GetHandMahUI() : player->GetDanFangUI();
  return tiles != nullptr ? tiles->GetMahUI(index) : nullptr;
}

int MahViews::GetMahWidth(GUI* tile) {
  const auto* mah = dynamic_cast<const MahUI*>(tile);
  // The width comes from the tile-face tables, so a scaled widget still answers its unscaled block
  // width.
  return mah != nullptr ? MahUI::MahUIWidth(mah->GetGroupID(), mah->GetGatherID()) : 0;
}
