#pragma once
// The abstract read-write view of one animation frame.

#include <cstdint>

class AniUnit {
 public:
  virtual ~AniUnit() = default;

  // Each setter answers the previous value unless said otherwise.
  virtual std::uint32_t SetDelayTime(std::uint32_t frames) = 0;
  virtual std::uint32_t GetDelayTime() const = 0;
  virtual int SetOffsetX(int x) = 0;
  virtual int GetOffsetX() const = 0;
  virtual int SetOffsetY(int y) = 0;
  virtual int GetOffsetY() const = 0;
  // Answers 0; a null key is ignored.
  virtual int SetTexture(const char* key) = 0;
  virtual const char* GetTexture() const = 0;
  virtual bool HasTexture() const = 0;
  // The texture range (x, y, x + w, y + h); answers 1.
  virtual int SetSurface(int x, int y, int w, int h) = 0;
  virtual int GetSurfaceX() const = 0;
  virtual int GetSurfaceY() const = 0;
  virtual int GetSurfaceW() const = 0;
  virtual int GetSurfaceH() const = 0;
  virtual std::uint8_t SetAlpha(std::uint8_t alpha) = 0;
  virtual std::uint8_t GetAlpha() const = 0;
  // Answers its argument; a null key is ignored.
  virtual const char* SetEffect(const char* key) = 0;
  virtual const char* GetEffect() const = 0;
  virtual bool HasEffect() const = 0;
};
