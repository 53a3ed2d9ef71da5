#include "config/CCfgScrollBar.h"

#include "config/TVKeys.h"


namespace {

// The thumb's travel per left or right key, in units.
constexpr FLOAT kThumbStep = 20;
constexpr int kRange = 100;

}  // namespace

void CCfgScrollBar::ApplyRange() {
  if (const CScrollBarCfg* cfg = GetRecord()) {
    SetScrollRange(kRange, cfg->m_nScrollPage, cfg->m_nScrollLine);
  }
}

bool CCfgScrollBar::CreateChildren() {
  const bool built = CBinder::CreateChildren();
  uiButton* last = KeyedChild<uiButton>("KW_SCROLL_BTN_LAST");
  m_lpThumb = KeyedChild<uiButton>("KW_SCROLL_BTN_MOVE");
  uiButton* next = KeyedChild<uiButton>("KW_SCROLL_BTN_NEXT");
  SetParts(last, m_lpThumb, next);
  ApplyRange();
  return built;
}

bool CCfgScrollBar::OnUpdateAttribute(const std::string& name, signed char) {
  const CScrollBarCfg* cfg = GetRecord();
  if (cfg && (name == "ScrollLine" || name == "ScrollPage")) ApplyRange();
  if (cfg && name == "Vertical") SetVertical(cfg->m_bVertical);
  return true;
}

void CCfgScrollBar::StepThumb(FLOAT dx) {
  if (!m_lpThumb) return;
  Point position = m_lpThumb->GetWorldPos();
  position.x += dx;
  const Point start = position;
  OnChildDragTest(m_lpThumb, &position, start);
  m_lpThumb->SetWorldPos(position);
  OnChildDragDrop(m_lpThumb);
  RefreshTVFocus();
}

void CCfgScrollBar::RefreshTVFocus() {
  if (m_lpThumb) SetTVCircleFocus(m_lpThumb);
}

void CCfgScrollBar::OnKeyDown(UINT key, UINT) {
  if (!IsRender() || !IsKeyEnable()) return;
  switch (key) {
    case TVKeys::kUp:
    case TVKeys::kDown:
      SetKeyEnable(FALSE);
      EnableTVToolKey(1, key == TVKeys::kUp ? TVKeys::kGoUp : TVKeys::kGoDown);
      break;
    case TVKeys::kLeft:
      StepThumb(-kThumbStep);
      break;
    case TVKeys::kRight:
      StepThumb(kThumbStep);
      break;
    default:
      break;
  }
}

UINT CCfgScrollBar::OnCommand(HGUI from, UINT cmd, UINT w, DWORD l) {
  if (cmd != TVKeys::kFocusCommand) return uiScrollBar::OnCommand(from, cmd, w, l);
  if (l == TVKeys::kFocusTaken) {
    SetKeyEnable(FALSE);
    EnableTVToolKey(1, TVKeys::kKeysBack);
  } else {
    EnableTVToolKey(0, TVKeys::kKeysBack);
    SetKeyFocus();
    RefreshTVFocus();
  }
  return 0;
}
