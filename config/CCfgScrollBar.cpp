/*
 * Wires the scroll bar's parts, applies its range and steps, and turns TV keys into thumb
 * movement. A key step goes through the same test and drop handlers as a drag, then the focus
 * frame is set on the thumb again.
 */
#include "config/CCfgScrollBar.h"


namespace {

// The thumb's travel per left or right key, in units.
constexpr FLOAT kThumbStep = 20;
// Fixed, while the page and line steps come from the record.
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
  // ApplyOwnAttributes sets the direction only, so creation applies the range here, once the parts
  // are set.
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
  // Taken after the shift, so the drag test gets the target as its start point too.
  const Point start = position;
  // The position goes in by address, so the test can change it before the thumb is placed.
  OnChildDragTest(m_lpThumb, &position, start);
  m_lpThumb->SetWorldPos(position);
  OnChildDragDrop(m_lpThumb);
  RefreshTVFocus();
}

void CCfgScrollBar::RefreshTVFocus() {
  if (m_lpThumb) SetTVCircleFocus(m_lpThumb);
}

void CCfgScrollBar::OnKeyDown(UINT key, UINT) {
  // A hidden or key-disabled bar ignores keys, and a key that LeaveByTVKey takes must not move the
  // thumb too.
  if (!IsRender() || !IsKeyEnable() || LeaveByTVKey(key)) return;
  if (key == TVKeys::kLeft) StepThumb(-kThumbStep);
  if (key == TVKeys::kRight) StepThumb(kThumbStep);
}

UINT CCfgScrollBar::OnCommand(HGUI from, UINT cmd, UINT w, DWORD l) {
  if (cmd != TVKeys::kFocusCommand) return uiScrollBar::OnCommand(from, cmd, w, l);
  // The focus command ends here with 0, whether or not OnTVFocus accepts it; others go to the base
  // class.
  if (OnTVFocus(l)) RefreshTVFocus();
  return 0;
}
