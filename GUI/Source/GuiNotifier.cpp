#include "GUI/Source/GuiNotifier.h"

#include "platform/engine/Director.h"

#include <algorithm>

GuiNotifier* GuiNotifier::sharedGuiNotifier() {
  static GuiNotifier* notifier = [] {
    auto* made = new GuiNotifier();
    engine::Director::getInstance().getScheduler().scheduleUpdate(
        made, -11, [made](float dt) { made->Step(dt); });
    return made;
  }();
  return notifier;
}

void GuiNotifier::Step(float) {}

void GuiNotifier::TextureLoaded(const std::shared_ptr<engine::Texture2D>&) {
  ++m_nTexturesLoaded;
  if (!m_lpLoadedCallBack) return;
  ILoadedTextureAsync* listener = m_lpLoadedCallBack;
  if (m_nTexturesLoaded >= m_nTexturesToLoad) m_lpLoadedCallBack = nullptr;
  const float progress =
      m_nTexturesToLoad > 0
          ? std::min(1.0f, static_cast<float>(m_nTexturesLoaded) / static_cast<float>(m_nTexturesToLoad))
          : 1.0f;
  listener->textureLoadedCallback(progress);
}
