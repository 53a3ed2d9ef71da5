/*
 * Lets callers that hold plain GUI pointers work on the table's tile and number widgets. The calls
 * cast to the concrete view they need, and a null or differently typed widget gives false, null or
 * 0.
 */
#include "table/MahViews.h"

#include "table/MahCodes.h"
#include "table/MahUI.h"
#include "table/OutMahUI.h"
#include "table/WallMahUI.h"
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
  // Refreshes last, once the side, the group and the tiles are all in place.
  view->UpdateMahUI();
  return true;
}

bool MahViews::SetNumber(GUI* number, int value, bool sign) {
  auto* view = dynamic_cast<uiNumber*>(number);
  return view != nullptr && view->SetNumber(value, sign ? TRUE : FALSE);
}

GUI* MahViews::GetOneExist(GUI* view, unsigned char mah) {
  if (auto* out = dynamic_cast<OutMahUI*>(view)) return out->GetOneExist(static_cast<signed char>(mah));
  return nullptr;
}

GUI* MahViews::GetAlready4(GUI* view, const ALREADY4DATA& record) {
  // Turned away before the cast to UINT, which would make 4294967295 of -1.
  if (record.position < 0) return nullptr;
  if (auto* out = dynamic_cast<OutMahUI*>(view))
    return out->GetAlready4(static_cast<UINT>(record.position), static_cast<signed char>(record.mah));
  return nullptr;
}

GUI* MahViews::GetRowMah(GUI*, Row, unsigned) { return nullptr; }

int MahViews::GetMahWidth(GUI* tile) {
  const auto* mah = dynamic_cast<const MahUI*>(tile);
  // The width comes from the configured gather, not from the widget's current size.
  return mah != nullptr ? MahUI::MahUIWidth(mah->GetGroupID(), mah->GetGatherID()) : 0;
}
