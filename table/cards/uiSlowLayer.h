#pragma once
// An image layer whose opacity glides between a minimum and a maximum by a
// step per frame (VFX::uiSlowLayer): the highlight, overlay and glow of a
// card. Only the layer's own opacity changes, never its children's.
//
//   layer->SetAlphaSlowRange(0, 60);
//   layer->SetAlphaStepValue(10, 5);   // up 10, down 5 per frame
//   layer->SlowShow(FALSE);            // glides up to 60
//   layer->SlowHide(TRUE);             // 0 at once

#include "GUI/Source/GUI.h"

namespace VFX {

class uiSlowLayer : public GUI {
  GUI_DECLARE_CLASS(uiSlowLayer)

 public:
  // Virtual operations, in slot order.
  // instant: alpha max at once (step 0); otherwise the up step runs.
  virtual void SlowShow(BOOL instant);
  // instant: alpha min at once (step 0); otherwise the down step runs.
  virtual void SlowHide(BOOL instant);
  // Max = the larger, min = the smaller; the steps are the caller's to set.
  virtual void SetAlphaSlowRange(BYTE a, BYTE b);
  // Up = min(up, max - min); down = -min(down, max - min).
  virtual void SetAlphaStepValue(int up, int down);
  // Stores and applies the alpha when forced or changed; the old alpha.
  virtual BYTE SetAlphaNow(BYTE alpha, BOOL force);
  virtual BYTE GetAlphaNow();
  // The per-frame step; the old one.
  virtual int SetAlphaStep(int step);
  virtual int GetAlphaStep();

  BOOL OnCreate(LONG w, LONG h) override;
  BOOL OnUpdate(FLOAT dt) override;

  BYTE GetAlphaMax() const { return m_nAlphaMax; }
  BYTE GetAlphaMin() const { return m_nAlphaMin; }
  int GetUpStep() const { return m_nUpStep; }
  int GetDownStep() const { return m_nDownStep; }

 private:
  BYTE m_nAlphaNow = 128;
  BYTE m_nAlphaMax = 255;
  BYTE m_nAlphaMin = 0;
  int m_nStep = 0;
  int m_nUpStep = 30;
  int m_nDownStep = -30;
};

}  // namespace VFX
