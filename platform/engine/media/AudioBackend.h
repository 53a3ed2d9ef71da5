#pragma once
// What AudioEngine asks of a sound device. The engine keeps the volumes and
// hands out the effect ids; a back end only plays. Implemented by
// MixerAudioBackend (SDL2_mixer) and NullAudioBackend (no sound).

#include <string>

namespace engine {

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  // Effects: short sounds, several at once, each play known by its id.
  virtual bool preloadEffect(const std::string& path) = 0;
  virtual void unloadEffect(const std::string& path) = 0;
  // False when the file cannot be played (logged).
  virtual bool playEffect(unsigned id, const std::string& path, bool loop) = 0;
  virtual void stopEffect(unsigned id) = 0;
  virtual void stopAllEffects() = 0;
  virtual bool isEffectPlaying(unsigned id) const = 0;
  // 0 to 1.
  virtual void setEffectsVolume(float volume) = 0;

  // Music: one piece at a time.
  virtual bool playMusic(const std::string& path, bool loop) = 0;
  virtual void stopMusic() = 0;
  virtual void pauseMusic() = 0;
  virtual void resumeMusic() = 0;
  virtual bool isMusicPlaying() const = 0;
  // 0 to 1.
  virtual void setMusicVolume(float volume) = 0;
};

}  // namespace engine
