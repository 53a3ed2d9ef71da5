/*
 * Keeps a group of children in order as they come and go, either in a spaced line or with one
 * showing at a time. OnChildShow only records that something changed and which child was shown
 * last. The next OnUpdate clears that mark and does the work, so several changes within one frame
 * cost a single pass.
 */
#include "table/widgets/uiBuffer.h"

#include "GUI/Source/uiStyleCtrl.h"
#include "GUI/Source/Saturate.h"

#include <vector>

GUI_IMPLEMENT_CLASS(uiBuffer, GUI)

namespace {

// One side of the buffer: the first non-zero extent, then the spacing and,
// with a spacing, each further extent.
class Extent {
 public:
  explicit Extent(FLOAT spacing) : m_fSpacing(spacing) {}
  void Add(FLOAT extent) {
    if (!m_bStarted) {
      if (extent != 0) {
        m_fTotal = extent;
        m_bStarted = true;
      }
      return;
    }
    // With spacing 5, extents 20 and 30 give 20 + 5 + 30 = 55. With spacing 0 nothing is added, so
    // the cross side of a row stays at its first non-zero height.
    m_fTotal += m_fSpacing + (m_fSpacing != 0 ? extent : 0);
  }
  // Cut to whole units, 1 for 0.
  LONG Total() const {
    const auto whole = TruncateToLong(m_fTotal);
    return whole == 0 ? 1 : whole;
  }

 private:
  FLOAT m_fSpacing;
  FLOAT m_fTotal = 0;
  bool m_bStarted = false;
};

}  // namespace

uiBuffer::~uiBuffer() = default;

BOOL uiBuffer::Arrange() {
  if (m_fDisX == 0 && m_fDisY == 0) return FALSE;
  struct Place {
    HGUI child;
    Point at;
  };
  std::vector<Place> places;
  Extent width(m_fDisX), height(m_fDisY);
  Point running{0, 0};
  for (HGUI child = GetNextChild(nullptr); child; child = GetNextChild(child)) {
    if (child->TestKindOf(uiStyleCtrl::GetThisClassInfo()) || !child->IsVisible()) continue;
    places.push_back({child, running});
    const Size size = child->GetSize();
    width.Add(size.cx);
    height.Add(size.cy);
    // An axis advances only when it has a spacing: with DisX 5 and DisY 0, widths 20 and 30 start
    // at x 0 and 25, both at y 0.
    if (m_fDisX != 0) running.x += m_fDisX + size.cx;
    if (m_fDisY != 0) running.y += m_fDisY + size.cy;
  }
  SetSize(width.Total(), height.Total());
  for (const Place& place : places) place.child->SetStartPos(place.at);
  return TRUE;
}

BOOL uiBuffer::OnCreate(LONG, LONG) { return TRUE; }

BOOL uiBuffer::OnUpdate(FLOAT dt) {
  if (m_bChanged) {
    // Cleared before the work, so a change reported during it stays marked for the next frame.
    m_bChanged = FALSE;
    if (m_fDisX != 0 || m_fDisY != 0) {
      Arrange();
    } else {
      const HGUI last = FromHandle(m_nLastShow);
      std::vector<HGUI> others;
      for (HGUI child = GetNextChild(nullptr); child; child = GetNextChild(child)) {
        if (child != last && child->IsVisible()) others.push_back(child);
      }
      // Hidden only after the walk, so no visibility changes while the child list is being stepped
      // through.
      for (HGUI child : others) child->SetVisible(FALSE);
    }
  }
  return GUI::OnUpdate(dt);
}

void uiBuffer::OnChildShow(HGUI child, BOOL visible) {
  m_bChanged = TRUE;
  if (visible && child) m_nLastShow = child->GetHandle();
  GUI::OnChildShow(child, visible);
}

void uiBuffer::OnMouseLButton(FLOAT, FLOAT, UINT) {}
