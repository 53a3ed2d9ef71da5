/*
 * Lays numbered labels down a column at equal spacing and turns the height of a press into a part
 * index. The labels are child widgets recoloured in place, while Refresh draws just the pressed
 * overlay and the focus bar. The selected part and the focus part are separate: a press moves the
 * first and leaves the second alone.
 */
#include "designer/tree/uiSlider.h"

#include "designer/DesignerCodes.h"

#include "GUI/Source/uiBMText.h"

#include <cstdio>

GUI_IMPLEMENT_CLASS(uiSlider, uiDrawCtrl)

namespace {

constexpr FLOAT kRadius = 9;
constexpr FLOAT kWidth = 18;
constexpr TextLayout kCentred = 0;

}  // namespace

uiSlider::~uiSlider() = default;

BOOL uiSlider::Create(LPCSTR caption, LONG w, LONG h, HGUI owner, void* extra) {
  if (!uiDrawCtrl::Create(caption, w, h, owner, extra)) return FALSE;
  Refresh();
  return TRUE;
}

void uiSlider::SetParts(unsigned char count, unsigned char selected) {
  for (uiBMText* text : m_vctTexts) RemoveChild(text, TRUE);
  m_vctTexts.clear();
  m_nSelected = selected;
  const FLOAT h = GetGuiH();
  for (unsigned i = 0; i < count; ++i) {
    auto* text = new uiBMText();
    if (!text->Create("SildText", 0, 0, nullptr, nullptr) || !AppendChild(text, 0, 0)) {
      delete text;
      // Stops at the first label that cannot be made; the part count is the number of labels in
      // the list.
      break;
    }
    text->SetCapture(FALSE);
    text->SetFontSize(12);
    text->SetTextColor(i == selected ? kSelectedColour : kPartColour);
    text->SetDimensions({kWidth, 0});
    text->SetHorzLayout(kCentred);
    text->Format("%u", i);
    // Puts each label at the middle of its part: height 400 with 4 parts gives 50, 150, 250 and
    // 350.
    text->SetReference(this, HOR_ALIGN::CENTER_CENTER, VER_ALIGN::TOP_CENTER,
                       {0, h / (2 * count) * (2 * i + 1)});
    m_vctTexts.push_back(text);
  }
}

void uiSlider::OnMouseLButton(FLOAT x, FLOAT y, UINT state) {
  if (state == BUTTON_PRESSED) {
    SetClickState(1);
    const unsigned count = GetPartCount();
    const FLOAT h = GetGuiH();
    // Guards the division, and keeps a negative height out of the unsigned conversion, which would
    // be undefined.
    if (count > 0 && h > 0 && y >= 0) {
      // With height 400 and 4 parts, y 250 gives part 2, and y 400 gives 4, which the next test
      // rejects.
      const auto part = static_cast<unsigned>(y / (h / count));
      if (part < count) {
        // The old label is reset before the new one is coloured, so pressing the selected part
        // again leaves it red.
        if (uiBMText* old = GetPartText(m_nSelected)) old->SetTextColor(kPartColour);
        m_vctTexts[part]->SetTextColor(kSelectedColour);
        m_nSelected = static_cast<unsigned char>(part);
        SendChildCommand(DesignerCodes::kPageChosen, part, count);
      }
    }
  }
  uiDrawCtrl::OnMouseLButton(x, y, state);
}

void uiSlider::OnMouseLeave() {
  SetClickState(0);
  uiDrawCtrl::OnMouseLeave();
}

void uiSlider::FocusPart(unsigned char part) {
  m_nFocusPart = part;
  Refresh();
}

uiBMText* uiSlider::GetPartText(unsigned index) const {
  return index < m_vctTexts.size() ? m_vctTexts[index] : nullptr;
}

void uiSlider::SetClickState(int state) {
  if (state == m_nClickState) return;
  m_nClickState = state;
  Refresh();
}

void uiSlider::Refresh() {
  Clear();
  const FLOAT w = GetGuiW();
  const FLOAT h = GetGuiH();
  if (m_nClickState == 1) DrawSegment({w / 2, kRadius}, {w / 2, h - kRadius}, kRadius, 0x55FFFFFF);
  const unsigned count = GetPartCount();
  if (m_nFocusPart >= 0 && count > 0) {
    // Part 1 of 4 in height 400 has half 50 and centre 150, so the segment runs from 109 to 191,
    // leaving the radius of 9 free at either end.
    const FLOAT half = h / (2 * count);
    const FLOAT c = half * (2 * m_nFocusPart + 1);
    DrawSegment({w / 2, c - (half - kRadius)}, {w / 2, c + (half - kRadius)}, kRadius, 0x33FF0000);
  }
}
