#pragma once
// Sound through SDL2_mixer on SDL's audio device (the driver SDL picks, or
// the one SDL_AUDIODRIVER names). Effects play on mixer channels, music
// on the mixer's music stream; the files are WAV, OGG, MP3 or whatever the
// installed SDL2_mixer decodes.
//
// Made only through open(), which answers null when there is no device.
// The back end owns the loaded sounds and the opened device and releases
// both when destroyed. Main thread only.

#include "platform/engine/media/AudioBackend.h"

#include <map>
#include <memory>
#include <vector>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine {

class MixerAudioBackend : public AudioBackend {
 public:
  // Opens the audio device; null, with one log line, when SDL finds none.
  static std::unique_ptr<MixerAudioBackend> open();
  // Makes open() the opener of AudioEngine's automatic device.
  static void install();

  ~MixerAudioBackend() override;
  MixerAudioBackend(const MixerAudioBackend&) = delete;
  MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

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

 private:
  MixerAudioBackend();
  Mix_Chunk* effect(const std::string& path);
  // The channel playing the effect of that id, or -1.
  int channelOf(unsigned id) const;

  std::map<std::string, Mix_Chunk*> effects_;
  // The effect id each channel last started (0: none).
  std::vector<unsigned> channelIds_;
  Mix_Music* music_ = nullptr;
};

}  // namespace engine
