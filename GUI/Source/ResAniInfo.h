#pragma once
// A read-write view of one Animate, which it refers to without owning.
// AniUnitByIndex answers one ResAniUnit shared by the whole process,
// re-targeted by every call: copy what you keep.
//
//   ResAniInfo info;
//   info.SetAnimate(CResMgr::instance()->getAnimate("TV.TVFocus"));
//   for (int i = 0; i < info.GetTotalFrames(); ++i)
//     total += info.AniUnitByIndex(i)->GetDelayTime();

#include "GUI/Source/Animate.h"
#include "GUI/Source/AniUnit.h"

class ResAniInfo {
 public:
  virtual ~ResAniInfo() = default;

  // Stores the size when an animation is set.
  virtual void SetAniSize(int w, int h);
  // The size cut to whole numbers; 0 without an animation.
  virtual int GetAniSizeW() const;
  virtual int GetAniSizeH() const;
  // The frame count; 0 without an animation.
  virtual int GetTotalFrames() const;
  virtual int GetCountFrames() const;
  // The shared unit set to frame i; null without an animation or for i
  // outside the frames.
  virtual AniUnit* AniUnitByIndex(int index);
  // Do nothing; 0.
  virtual int AniUnitCreate(int index);
  virtual int AniUnitErase(int index);
  virtual int AniUnitClear();
  // GetAniSizeW() and GetAniSizeH(); the index is not used.
  virtual int QueryAniSafeW(int index) const;
  virtual int QueryAniSafeH(int index) const;

  void SetAnimate(Animate* animate) { m_lpAnimate = animate; }
  Animate* GetAnimate() const { return m_lpAnimate; }

 private:
  Animate* m_lpAnimate = nullptr;
};
