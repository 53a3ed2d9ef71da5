/*
 * Forwards each sound request to the one back end the engine holds, which is the null one until
 * start() gets a device from the installed opener. backend_ is never null, so the calls need no
 * check. The volumes are kept here as well, because they must outlive the back end they were set
 * on.
 */
#include "platform/engine/media/AudioEngine.h"

#include "platform/engine/core/Log.h"
#include "platform/engine/media/NullAudioBackend.h"

#include <atomic>
#include <utility>

namespace engine {
namespace {

// Shared by every player, so that an id never names two plays.
std::atomic<unsigned> lastEffectId{0};

// A function's static is built on first use, so an opener can be installed even while other
// statics are still being initialised.
AudioEngine::DeviceOpener& installedOpener() {
  static AudioEngine::DeviceOpener opener;
  return opener;
}

}  // namespace

AudioEngine& AudioEngine::shared() {
  static AudioEngine engine;
  return engine;
}

AudioEngine::DeviceOpener AudioEngine::setDeviceOpener(DeviceOpener opener) {
  return std::exchange(installedOpener(), std::move(opener));
}

AudioEngine::AudioEngine() : backend_(std::make_unique<NullAudioBackend>()) {}

AudioEngine::~AudioEngine() { stopAll(); }

void AudioEngine::stopAll() {
  backend_->stopAllEffects();
  backend_->stopMusic();
}

bool AudioEngine::start(Device device) {
  // Closes the old device before the opener runs, so two are never open at once; if the opener
  // yields none, the null back end set here stays.
  end();
  if (device == Device::Automatic) {
    if (!installedOpener()) {
      Log::print("audio: no audio device back end is installed");
    } else if (std::unique_ptr<AudioBackend> opened = installedOpener()()) {
      backend_ = std::move(opened);
      hasDevice_ = true;
    }
  }
  // A new back end knows nothing of earlier volumes, so they are handed over on each start.
  backend_->setEffectsVolume(effectsVolume_);
  backend_->setMusicVolume(musicVolume_);
  return hasDevice_;
}

void AudioEngine::end() {
  stopAll();
  backend_ = std::make_unique<NullAudioBackend>();
  hasDevice_ = false;
}

bool AudioEngine::preloadEffect(const std::string& path) { return !path.empty() && backend_->preloadEffect(path); }

void AudioEngine::unloadEffect(const std::string& path) { backend_->unloadEffect(path); }

unsigned AudioEngine::playEffect(const std::string& path, bool loop) {
  if (path.empty()) return 0;
  // The id is used up even when the play fails, so successful ids may have gaps; 0 is left to mean
  // failure.
  const unsigned id = ++lastEffectId;
  return backend_->playEffect(id, path, loop) ? id : 0;
}

void AudioEngine::stopEffect(unsigned id) { backend_->stopEffect(id); }

void AudioEngine::stopAllEffects() { backend_->stopAllEffects(); }

bool AudioEngine::isEffectPlaying(unsigned id) const { return backend_->isEffectPlaying(id); }

void AudioEngine::setEffectsVolume(float volume) {
  effectsVolume_ = volume;
  backend_->setEffectsVolume(volume);
}

void AudioEngine::playBackgroundMusic(const std::string& path, bool loop) {
  if (path.empty()) return;
  backend_->playMusic(path, loop);
}

void AudioEngine::stopBackgroundMusic() { backend_->stopMusic(); }

void AudioEngine::pauseBackgroundMusic() { backend_->pauseMusic(); }

void AudioEngine::resumeBackgroundMusic() { backend_->resumeMusic(); }

bool AudioEngine::isBackgroundMusicPlaying() const { return backend_->isMusicPlaying(); }

void AudioEngine::setBackgroundMusicVolume(float volume) {
  musicVolume_ = volume;
  backend_->setMusicVolume(volume);
}

}  // namespace engine
