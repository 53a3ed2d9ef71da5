/*
 * Reads and edits one animation frame in place through whole-number accessors. The frame stores
 * offsets and texture edges as floats, so getters cut toward zero. Delay, offset and alpha setters
 * answer the previous value, whereas SetTexture answers 0, SetSurface 1 once stored, and SetEffect
 * its own argument.
 */
#include "GUI/Source/ResAniUnit.h"

std::uint32_t ResAniUnit::SetDelayTime(std::uint32_t frames) {
  if (!m_lpFrame) return 0;
  const std::uint32_t previous = m_lpFrame->m_nWaitTime;
  m_lpFrame->m_nWaitTime = frames;
  return previous;
}

std::uint32_t ResAniUnit::GetDelayTime() const { return m_lpFrame ? m_lpFrame->m_nWaitTime : 0; }

// The previous offset comes back cut: -2.5 is answered as -2, so restoring it later loses the
// fraction.
int ResAniUnit::SetOffsetX(int x) {
  if (!m_lpFrame) return 0;
  const int previous = static_cast<int>(m_lpFrame->m_ptOffset.x);
  m_lpFrame->m_ptOffset.x = static_cast<float>(x);
  return previous;
}

int ResAniUnit::GetOffsetX() const {
  return m_lpFrame ? static_cast<int>(m_lpFrame->m_ptOffset.x) : 0;
}

int ResAniUnit::SetOffsetY(int y) {
  if (!m_lpFrame) return 0;
  const int previous = static_cast<int>(m_lpFrame->m_ptOffset.y);
  m_lpFrame->m_ptOffset.y = static_cast<float>(y);
  return previous;
}

int ResAniUnit::GetOffsetY() const {
  return m_lpFrame ? static_cast<int>(m_lpFrame->m_ptOffset.y) : 0;
}

// A null key keeps the present texture; the answer is 0 whether or not the key was stored.
int ResAniUnit::SetTexture(const char* key) {
  if (m_lpFrame && key) m_lpFrame->m_strTexture = key;
  return 0;
}

// The pointer looks into the frame's own string, so setting the texture again or destroying the
// frame may invalidate it.
const char* ResAniUnit::GetTexture() const {
  return m_lpFrame ? m_lpFrame->m_strTexture.c_str() : "";
}

bool ResAniUnit::HasTexture() const { return m_lpFrame && !m_lpFrame->m_strTexture.empty(); }

// The rectangle is kept as edges, not as an extent: (10, 20, 32, 16) is stored as left 10, top 20,
// right 42, bottom 36.
int ResAniUnit::SetSurface(int x, int y, int w, int h) {
  if (!m_lpFrame) return 0;
  m_lpFrame->m_rcTexture = {static_cast<float>(x), static_cast<float>(y),
                            static_cast<float>(x + w), static_cast<float>(y + h)};
  return 1;
}

int ResAniUnit::GetSurfaceX() const {
  return m_lpFrame ? static_cast<int>(m_lpFrame->m_rcTexture.left) : 0;
}

int ResAniUnit::GetSurfaceY() const {
  return m_lpFrame ? static_cast<int>(m_lpFrame->m_rcTexture.top) : 0;
}

int ResAniUnit::GetSurfaceW() const {
  return m_lpFrame ? static_cast<int>(m_lpFrame->m_rcTexture.width()) : 0;
}

int ResAniUnit::GetSurfaceH() const {
  return m_lpFrame ? static_cast<int>(m_lpFrame->m_rcTexture.height()) : 0;
}

std::uint8_t ResAniUnit::SetAlpha(std::uint8_t alpha) {
  if (!m_lpFrame) return 0;
  // The frame's alpha field is masked to its low byte, so a stored 266 reads as 10.
  const auto previous = static_cast<std::uint8_t>(m_lpFrame->m_nAlpha & 0xFF);
  m_lpFrame->m_nAlpha = alpha;
  return previous;
}

std::uint8_t ResAniUnit::GetAlpha() const {
  return m_lpFrame ? static_cast<std::uint8_t>(m_lpFrame->m_nAlpha & 0xFF) : 255;
}

const char* ResAniUnit::SetEffect(const char* key) {
  if (m_lpFrame && key) m_lpFrame->m_strEffect = key;
  return key;
}

const char* ResAniUnit::GetEffect() const {
  return m_lpFrame ? m_lpFrame->m_strEffect.c_str() : "";
}

bool ResAniUnit::HasEffect() const { return m_lpFrame && !m_lpFrame->m_strEffect.empty(); }
