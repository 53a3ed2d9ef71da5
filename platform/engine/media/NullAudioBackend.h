#pragma once
// The back end without a device: it accepts every call and plays nothing,
// so a machine without sound runs the program unchanged. Nothing is ever
// playing.

#include "platform/engine/media/AudioBackend.h"

namespace engine {

class NullAudioBackend : public AudioBackend {
 public:
  bool preloadEffect(const std::string& path) override;
  void unloadEffect(const std::string& path) override;
  bool playEffect(unsigned id, const std::string& path, bool loop) override;
  void stopEffect(unsigned id) override;
  void stopAllEffects() override;
  bool isEffectPlaying(unsigned id) const override;
  void setEffectsVolume(float volume) override;

  bool playMusic(const std::string& path, bool loop) override;
  void stopMusic() override;
  void pauseMusic() override;
  void resumeMusic() override;
  bool isMusicPlaying() const override;
  void setMusicVolume(float volume) override;
};

}  // namespace engine
