/*
 * Runs an opacity glide by keeping a signed step that OnUpdate adds to the current alpha each
 * frame. SlowShow and SlowHide only choose that step, or clear it and jump to the limit. Changes
 * pass through SetAlphaNow, which stores the value even before there is a node to apply it to.
 */
#include "table/cards/uiSlowLayer.h"

#include "table/cards/uiBaseLayer.h"

#include <algorithm>
#include <utility>

namespace VFX {

GUI_IMPLEMENT_CLASS(uiBaseLayer, GUI)
GUI_IMPLEMENT_CLASS(uiSlowLayer, GUI)

void uiSlowLayer::SlowShow(BOOL instant) {
  if (instant) {
    m_nStep = 0;
    SetAlphaNow(m_nAlphaMax, TRUE);
  } else {
    m_nStep = m_nUpStep;
  }
}

void uiSlowLayer::SlowHide(BOOL instant) {
  if (instant) {
    m_nStep = 0;
    SetAlphaNow(m_nAlphaMin, TRUE);
  } else {
    m_nStep = m_nDownStep;
  }
}

void uiSlowLayer::SetAlphaSlowRange(BYTE a, BYTE b) {
  m_nAlphaMax = std::max(a, b);
  m_nAlphaMin = std::min(a, b);
}

// Steps are limited by the current range, so set the range first. A glide already running keeps
// its old step.
void uiSlowLayer::SetAlphaStepValue(int up, int down) {
  const int range = m_nAlphaMax - m_nAlphaMin;
  m_nUpStep = std::min(up, range);
  m_nDownStep = -std::min(down, range);
}

BYTE uiSlowLayer::SetAlphaNow(BYTE alpha, BOOL force) {
  const BYTE old = m_nAlphaNow;
  if (force || alpha != m_nAlphaNow) {
    m_nAlphaNow = alpha;
    if (GetNode()) SetAlpha(alpha, FALSE);
  }
  return old;
}

BYTE uiSlowLayer::GetAlphaNow() { return m_nAlphaNow; }

int uiSlowLayer::SetAlphaStep(int step) { return std::exchange(m_nStep, step); }

int uiSlowLayer::GetAlphaStep() { return m_nStep; }

BOOL uiSlowLayer::OnCreate(LONG w, LONG h) {
  const BOOL created = GUI::OnCreate(w, h);
  // Forced, because an alpha set before creation was stored without reaching a node.
  SetAlphaNow(m_nAlphaNow, TRUE);
  return created;
}

BOOL uiSlowLayer::OnUpdate(FLOAT dt) {
  if (m_nStep > 0) {
    // The sum is made in int so it cannot wrap a BYTE: 50 + 30 with a maximum of 60 gives 60.
    SetAlphaNow(static_cast<BYTE>(std::min<int>(m_nAlphaNow + m_nStep, m_nAlphaMax)), FALSE);
  } else if (m_nStep < 0) {
    const int next = m_nAlphaNow > -m_nStep ? m_nAlphaNow + m_nStep : m_nAlphaMin;
    SetAlphaNow(static_cast<BYTE>(next), FALSE);
  }
  return GUI::OnUpdate(dt);
}

}  // namespace VFX
