/*
 * Keeps no state: loads and plays answer true whatever the path, the two queries answer false even
 * right after a play was accepted, and the remaining calls have empty bodies, so no order of calls
 * matters here.
 */
#include "platform/engine/media/NullAudioBackend.h"

namespace engine {

bool NullAudioBackend::preloadEffect(const std::string&) { return true; }
void NullAudioBackend::unloadEffect(const std::string&) {}
bool NullAudioBackend::playEffect(unsigned, const std::string&, bool) { return true; }
void NullAudioBackend::stopEffect(unsigned) {}
void NullAudioBackend::stopAllEffects() {}
bool NullAudioBackend::isEffectPlaying(unsigned) const { return false; }
void NullAudioBackend::setEffectsVolume(float) {}

bool NullAudioBackend::playMusic(const std::string&, bool) { return true; }
void NullAudioBackend::stopMusic() {}
void NullAudioBackend::pauseMusic() {}
void NullAudioBackend::resumeMusic() {}
bool NullAudioBackend::isMusicPlaying() const { return false; }
void NullAudioBackend::setMusicVolume(float) {}

}  // namespace engine
