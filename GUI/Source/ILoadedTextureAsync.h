#pragma once
// The listener of an asynchronous texture preload: told the progress from
// 0 to 1 (1.0 when every texture is loaded). The scene flow implements it.

class ILoadedTextureAsync {
 public:
  virtual void textureLoadedCallback(float progress) = 0;

 protected:
  ~ILoadedTextureAsync() = default;
};
