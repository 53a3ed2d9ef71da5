/*
 * Makes, dresses and stretches a row's shadow; Update sets the animation's own size, so Place has
 * to follow it.
 */
#include "table/tiles/MahRowShadow.h"

#include "GUI/Source/GuiHelpers.h"
#include "GUI/Source/ResAniInfo.h"
#include "GUI/Source/uiStyleCtrl.h"

namespace {
constexpr const char* kShadowCaption = "阴影";
}

uiStyleCtrl* MahRowShadow::Make(GUI* row) {
  auto* shadow = new uiStyleCtrl();
  if (!shadow->Create(kShadowCaption, 1, 1, row, nullptr) || !row->AppendChild(shadow, 0, 0)) {
    delete shadow;
    return nullptr;
  }
  shadow->SetCapture(FALSE);
  return shadow;
}

void MahRowShadow::Update(uiStyleCtrl* shadow, const tagMahGatherConfig& gather) {
  if (!shadow) return;
  // Detached first, so a gather with no usable ResShadow does not keep the previous gather's
  // animation.
  shadow->DetachAnimate();
  const ResAniInfo* info = gather.ResShadow.empty() ? nullptr : AnimateByResname(gather.ResShadow.c_str());
  if (info && shadow->AttachAnimate(gather.ResShadow.c_str(), 0, 0, FALSE)) {
    shadow->ReStartAni(-1, 1, TRUE, FALSE);
    shadow->SetSize(info->GetAniSizeW(), info->GetAniSizeH());
  }
  shadow->SetVisible(TRUE);
}

void MahRowShadow::Place(uiStyleCtrl* shadow, const tagMahGatherConfig& gather, const Size& row) {
  if (!shadow) return;
  const Point start = gather.ShadowStartOffset;
  const Point end = gather.ShadowEndOffset;
  shadow->SetStartPos(start);
  // The right edge lands at the row's width plus end.x: width 500, start 10 and end 20 give 510,
  // reaching from 10 to 520.
  shadow->SetSize(static_cast<LONG>(row.cx - start.x + end.x), static_cast<LONG>(row.cy - start.y + end.y));
}
