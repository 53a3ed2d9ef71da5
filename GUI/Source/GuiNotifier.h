#pragma once
// The toolkit's per-frame service, stepped by the engine's scheduler at
// priority -11, before the scenes (-10). It counts the textures of an
// asynchronous preload and tells the preload's listener the progress.
//
//   GuiNotifier* notifier = GuiNotifier::sharedGuiNotifier();
//   notifier->SetNumberOfTexture(3);
//   notifier->SetNumberOfLoadedTexture(0);
//   notifier->SetLoadedCallBack(listener);
//   ... each finished load calls notifier->TextureLoaded(texture) ...
//
// Made at first use and kept until the process ends. Main thread only.

#include "GUI/Source/ILoadedTextureAsync.h"

#include "platform/engine/Ref.h"

#include <memory>

namespace engine {
class Texture2D;
}

class GuiNotifier : public engine::Ref {
 public:
  // The notifier; made and scheduled on the first call.
  static GuiNotifier* sharedGuiNotifier();

  // The step of every frame.
  void Step(float dt);

  void SetNumberOfTexture(int count) { m_nTexturesToLoad = count; }
  void SetNumberOfLoadedTexture(int count) { m_nTexturesLoaded = count; }
  void SetLoadedCallBack(ILoadedTextureAsync* listener) { m_lpLoadedCallBack = listener; }
  int GetNumberOfTexture() const { return m_nTexturesToLoad; }
  int GetNumberOfLoadedTexture() const { return m_nTexturesLoaded; }
  ILoadedTextureAsync* GetLoadedCallBack() const { return m_lpLoadedCallBack; }

  // The end of one background load (a failed load, null, counts too): one
  // more loaded; the listener hears loaded / to load; after the last one
  // it is forgotten.
  void TextureLoaded(const std::shared_ptr<engine::Texture2D>& texture);

 private:
  GuiNotifier() = default;

  int m_nTexturesToLoad = 0;
  int m_nTexturesLoaded = 0;
  ILoadedTextureAsync* m_lpLoadedCallBack = nullptr;
};
