#pragma once
// The program's sound player: short effects (several at once, each play
// known by a unique id) and one piece of background music, each with its
// own volume. Sound goes to the audio device through the installed device
// opener (the back ends' SDL2_mixer player, installed by Launcher::init or
// by MixerAudioBackend::install()), or to a null back end that plays
// nothing when there is no device or when asked for; callers behave the
// same either way.
//
//   engine::AudioEngine& audio = engine::AudioEngine::shared();
//   audio.start();                                  // no device: silent
//   audio.preloadEffect("sound/click.wav");
//   unsigned id = audio.playEffect("sound/click.wav", false);
//   audio.setBackgroundMusicVolume(0.33f);
//   audio.playBackgroundMusic("sound/lobby.ogg", true);
//   audio.stopEffect(id);
//
// Volumes read back exactly as set (the device gets them limited to 0-1).
// Effect ids start at 1 and are never reused within a process. The engine
// owns its back end. Main thread only.

#include "platform/engine/media/AudioBackend.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

class AudioEngine {
 public:
  enum class Device {
    Automatic,  // the installed opener's device, else the null back end
    None,       // the null back end
  };

  // The program's player. Tests may make players of their own.
  static AudioEngine& shared();

  // Opens the sound device of Device::Automatic; null (with its own log
  // line) when there is none.
  using DeviceOpener = std::function<std::unique_ptr<AudioBackend>()>;

  // Installs the opener for every player (empty: none); answers the one
  // installed before.
  static DeviceOpener setDeviceOpener(DeviceOpener opener);

  // A player on the null back end until start().
  AudioEngine();
  ~AudioEngine();
  AudioEngine(const AudioEngine&) = delete;
  AudioEngine& operator=(const AudioEngine&) = delete;

  // Stops everything and (re)opens the back end; the volumes set so far
  // apply to it. Answers whether a real device plays (false on the null
  // back end, with one log line when a device was wanted but missing or
  // no opener is installed).
  bool start(Device device = Device::Automatic);

  // Stops everything and closes the device; the null back end plays from
  // then on.
  void end();

  // Whether sound goes to a real device.
  bool hasDevice() const { return hasDevice_; }

  // Loads an effect ahead of its first play; false when it cannot be
  // loaded (logged). The null back end answers true.
  bool preloadEffect(const std::string& path);
  // Forgets a loaded effect, stopping its plays.
  void unloadEffect(const std::string& path);

  // Starts an effect (looping until stopped when loop is true) and
  // answers its new id; 0 for an empty path or a file that cannot be
  // played (logged), and then nothing plays.
  unsigned playEffect(const std::string& path, bool loop);
  // Stops the play of that id; nothing when it ended already or is unknown.
  void stopEffect(unsigned id);
  void stopAllEffects();
  // Whether the play of that id still sounds (always false on null).
  bool isEffectPlaying(unsigned id) const;

  float effectsVolume() const { return effectsVolume_; }
  void setEffectsVolume(float volume);

  // Replaces the music by the file's; nothing plays when it cannot be
  // loaded (logged) or the path is empty. Loop false plays it once.
  void playBackgroundMusic(const std::string& path, bool loop);
  void stopBackgroundMusic();
  void pauseBackgroundMusic();
  void resumeBackgroundMusic();
  // Playing and not paused (always false on null).
  bool isBackgroundMusicPlaying() const;

  float backgroundMusicVolume() const { return musicVolume_; }
  void setBackgroundMusicVolume(float volume);

 private:
  void stopAll();

  std::unique_ptr<AudioBackend> backend_;
  bool hasDevice_ = false;
  float effectsVolume_ = 1.0f;
  float musicVolume_ = 1.0f;
};

}  // namespace engine
