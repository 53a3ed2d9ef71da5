/*
 * Shows progress by resizing the clipping container around a bar picture that keeps its full size.
 * FromAnimate makes the picture and closes the container along the chosen axis, and SetLoadPercent
 * then opens it by a share of the bar's length.
 */
#include "table/widgets/uiLoadBar.h"

#include "GUI/Source/Saturate.h"

#include <algorithm>

GUI_IMPLEMENT_CLASS(uiLoadBar, uiCrop)

namespace {
constexpr FLOAT kFull = 100;
}  // namespace

uiLoadBar::~uiLoadBar() = default;

BOOL uiLoadBar::FromAnimate(LPCSTR caption, LPCSTR resource, BOOL vertical, HGUI owner) {
  if (!caption || !resource) return FALSE;
  if (!Create(caption, 0, 0, owner, nullptr)) return FALSE;
  if (!m_lpBar) {
    auto* bar = new GUI();
    if (!bar->FromAnimate("LoadBar", resource, 0, 0, this, nullptr)) {
      delete bar;
      return FALSE;
    }
    m_strBarRes = resource;
    bar->SetCapture(FALSE);
    AppendChild(bar, 0, 0);
    m_lpBar = bar;
  }
  m_bVertical = vertical ? TRUE : FALSE;
  const Size bar = m_lpBar->GetSize();
  if (m_bVertical) {
    // Exactly one side is 0, the kind of size uiCrop::OnSizing lets stand.
    SetSize(0, TruncateToLong(bar.cy));
  } else {
    SetSize(TruncateToLong(bar.cx), 0);
  }
  return TRUE;
}

void uiLoadBar::SetLoadPercent(FLOAT percent) {
  // Outside 0-100 the container would grow past the bar or ask for a
  // negative side, which the toolkit ignores.
  const FLOAT clamped = std::clamp(percent, 0.0f, kFull);
  // Compared after clamping, so 120 following 100 is no change.
  if (clamped == m_fPercent) return;
  m_fPercent = clamped;
  if (!m_lpBar) return;
  const Size bar = m_lpBar->GetSize();
  if (m_bVertical) {
    SetSize(TruncateToLong(bar.cx), TruncateToLong(clamped * bar.cy / kFull));
  } else {
    // 25 percent of a bar 200 wide opens the container to 50, at the bar's full height.
    SetSize(TruncateToLong(clamped * bar.cx / kFull), TruncateToLong(bar.cy));
  }
}
