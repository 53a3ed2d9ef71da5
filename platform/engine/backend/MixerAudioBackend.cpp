/*
 * Plays effects and one piece of music through SDL_mixer. open() brings up SDL audio, then the
 * mixer, and only then builds the object, so a constructed back end has an open device. Effects
 * are decoded once and cached by path, and a table indexed by mixer channel links the caller's
 * effect ids to channels. Music is a single stream, replaced by each playMusic().
 */
#include "platform/engine/backend/MixerAudioBackend.h"

#include "platform/engine/core/Log.h"
#include "platform/engine/media/AudioEngine.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int kChannels = 32;

// Maps 0..1 to the mixer's 0..128, rounded and clamped: 0.3 gives 38 (from 38.4), and 1.5 gives
// 128.
int mixerVolume(float volume) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::print("audio: no audio device (%s)", SDL_GetError());
    return nullptr;
  }
  if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    Log::print("audio: the audio device does not open (%s)", Mix_GetError());
    // Balances the successful SDL_InitSubSystem above, as SDL counts these calls.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  return std::unique_ptr<MixerAudioBackend>(new MixerAudioBackend());
}

void MixerAudioBackend::install() {
  // Nothing is opened here; the lambda also converts the result to the base class pointer that the
  // opener returns.
  AudioEngine::setDeviceOpener([]() -> std::unique_ptr<AudioBackend> { return open(); });
}

// The table takes its size from the count the mixer reports, so it matches the channels that
// really exist.
MixerAudioBackend::MixerAudioBackend() : channelIds_(static_cast<std::size_t>(Mix_AllocateChannels(kChannels)), 0) {}

MixerAudioBackend::~MixerAudioBackend() {
  // Playback stops first, then the sounds are freed while the mixer is still open, and the device
  // closes last.
  Mix_HaltChannel(-1);
  stopMusic();
  for (const auto& [path, chunk] : effects_) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudioBackend::effect(const std::string& path) {
  const auto found = effects_.find(path);
  if (found != effects_.end()) return found->second;
  // The file stays ours: the mixer's own file opening loses the handle of
  // files it cannot decode. An effect is decoded whole, so the file closes
  // at once.
  SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
  Mix_Chunk* chunk = file == nullptr ? nullptr : Mix_LoadWAV_RW(file, SDL_FALSE);
  if (file != nullptr) SDL_RWclose(file);
  // A failure is not cached, so the next request for this path tries the file again.
  if (chunk == nullptr) {
    Log::print("audio: cannot load the effect \"%s\" (%s)", path.c_str(), Mix_GetError());
    return nullptr;
  }
  effects_.emplace(path, chunk);
  return chunk;
}

bool MixerAudioBackend::preloadEffect(const std::string& path) { return effect(path) != nullptr; }

void MixerAudioBackend::unloadEffect(const std::string& path) {
  const auto found = effects_.find(path);
  if (found == effects_.end()) return;
  // The mixer halts the channels that still play the chunk.
  Mix_FreeChunk(found->second);
  effects_.erase(found);
}

bool MixerAudioBackend::playEffect(unsigned id, const std::string& path, bool loop) {
  Mix_Chunk* chunk = effect(path);
  if (chunk == nullptr) return false;
  // Channel -1 picks a free one. The last argument counts extra repeats: 0 plays once, -1 loops
  // without end.
  const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  if (channel < 0 || static_cast<std::size_t>(channel) >= channelIds_.size()) {
    Log::print("audio: no free channel for \"%s\"", path.c_str());
    return false;
  }
  channelIds_[static_cast<std::size_t>(channel)] = id;
  return true;
}

int MixerAudioBackend::channelOf(unsigned id) const {
  const auto found = std::find(channelIds_.begin(), channelIds_.end(), id);
  // Id 0 marks an unused channel, so it must not match one.
  if (id == 0 || found == channelIds_.end()) return -1;
  const int channel = static_cast<int>(found - channelIds_.begin());
  // A channel that finished may already be free for the next effect.
  return Mix_Playing(channel) ? channel : -1;
}

void MixerAudioBackend::stopEffect(unsigned id) {
  const int channel = channelOf(id);
  if (channel >= 0) Mix_HaltChannel(channel);
}

void MixerAudioBackend::stopAllEffects() { Mix_HaltChannel(-1); }

bool MixerAudioBackend::isEffectPlaying(unsigned id) const { return channelOf(id) >= 0; }

void MixerAudioBackend::setEffectsVolume(float volume) { Mix_Volume(-1, mixerVolume(volume)); }

bool MixerAudioBackend::playMusic(const std::string& path, bool loop) {
  stopMusic();
  music_ = Mix_LoadMUS(path.c_str());
  if (music_ == nullptr) {
    Log::print("audio: cannot load the music \"%s\" (%s)", path.c_str(), Mix_GetError());
    return false;
  }
  // Unlike the effects' count, this one counts plays: 1 is once.
  if (Mix_PlayMusic(music_, loop ? -1 : 1) != 0) {
    Log::print("audio: cannot play the music \"%s\" (%s)", path.c_str(), Mix_GetError());
    return false;
  }
  return true;
}

void MixerAudioBackend::stopMusic() {
  // Halted before it is freed; the null afterwards makes a second call harmless.
  Mix_HaltMusic();
  if (music_ != nullptr) Mix_FreeMusic(music_);
  music_ = nullptr;
}

void MixerAudioBackend::pauseMusic() { Mix_PauseMusic(); }

void MixerAudioBackend::resumeMusic() { Mix_ResumeMusic(); }

// The mixer still reports paused music as playing, hence the second test.
bool MixerAudioBackend::isMusicPlaying() const { return Mix_PlayingMusic() != 0 && Mix_PausedMusic() == 0; }

void MixerAudioBackend::setMusicVolume(float volume) { Mix_VolumeMusic(mixerVolume(volume)); }

}  // namespace engine
