/*
 * Passes size and frame queries through to the animation that was set. Nothing is copied, so a
 * size written here, or a frame changed through the unit handed out, changes the Animate itself
 * for everyone who uses it.
 */
#include "GUI/Source/ResAniInfo.h"

#include "GUI/Source/ResAniUnit.h"

void ResAniInfo::SetAniSize(int w, int h) {
  if (m_lpAnimate) m_lpAnimate->m_szSize = {static_cast<float>(w), static_cast<float>(h)};
}

int ResAniInfo::GetAniSizeW() const {
  return m_lpAnimate ? static_cast<int>(m_lpAnimate->m_szSize.cx) : 0;
}

int ResAniInfo::GetAniSizeH() const {
  return m_lpAnimate ? static_cast<int>(m_lpAnimate->m_szSize.cy) : 0;
}

int ResAniInfo::GetTotalFrames() const {
  return m_lpAnimate ? static_cast<int>(m_lpAnimate->m_vctFrames.size()) : 0;
}

int ResAniInfo::GetCountFrames() const { return GetTotalFrames(); }

// The range test comes before the re-targeting, so a failed call leaves the shared unit on its
// former frame. The unit keeps a bare pointer, good only while that frame lives.
AniUnit* ResAniInfo::AniUnitByIndex(int index) {
  static ResAniUnit shared;
  if (!m_lpAnimate || index < 0 || index >= GetTotalFrames()) return nullptr;
  shared.SetAniFrame(m_lpAnimate->m_vctFrames[static_cast<std::size_t>(index)].get());
  return &shared;
}

int ResAniInfo::AniUnitCreate(int) { return 0; }
int ResAniInfo::AniUnitErase(int) { return 0; }
int ResAniInfo::AniUnitClear() { return 0; }
int ResAniInfo::QueryAniSafeW(int) const { return GetAniSizeW(); }
int ResAniInfo::QueryAniSafeH(int) const { return GetAniSizeH(); }
