#pragma once
// AniUnit over one AniFrame, which it refers to without owning. Without a
// frame the getters answer 0 (GetAlpha 255, the text getters an empty
// text) and the setters do nothing and answer 0.
//
//   ResAniUnit unit;
//   unit.SetAniFrame(frame);
//   unit.SetSurface(0, 0, 32, 32);

#include "GUI/Source/AniFrame.h"
#include "GUI/Source/AniUnit.h"

class ResAniUnit : public AniUnit {
 public:
  void SetAniFrame(AniFrame* frame) { m_lpFrame = frame; }
  AniFrame* GetAniFrame() const { return m_lpFrame; }

  std::uint32_t SetDelayTime(std::uint32_t frames) override;
  std::uint32_t GetDelayTime() const override;
  int SetOffsetX(int x) override;
  int GetOffsetX() const override;
  int SetOffsetY(int y) override;
  int GetOffsetY() const override;
  int SetTexture(const char* key) override;
  const char* GetTexture() const override;
  bool HasTexture() const override;
  int SetSurface(int x, int y, int w, int h) override;
  int GetSurfaceX() const override;
  int GetSurfaceY() const override;
  int GetSurfaceW() const override;
  int GetSurfaceH() const override;
  std::uint8_t SetAlpha(std::uint8_t alpha) override;
  std::uint8_t GetAlpha() const override;
  const char* SetEffect(const char* key) override;
  const char* GetEffect() const override;
  bool HasEffect() const override;

 private:
  AniFrame* m_lpFrame = nullptr;
};
