/*
 * Runs the audio engine on the SDL2_mixer backend, first with a driver name that cannot open and
 * then with SDL's dummy driver, so no sound hardware is needed. The fixtures swap the engine's
 * global device opener for the mixer's and put the earlier one back afterwards. Sound files are
 * generated into scratch paths, and the results are read through the engine's own queries,
 * captured stderr and, for volumes, SDL_mixer itself.
 */
#include "platform/engine/backend/MixerAudioBackend.h"

#include "platform/engine/media/AudioEngine.h"
#include "tests/platform/engine/media/AudioChecks.h"
#include "tests/platform/engine/media/MediaTestFiles.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace engine {
namespace {

using test::expectVolumesReadBackExactly;
using test::scratchPath;

// A mono 16-bit WAV of a tone, long enough to still sound while a test
// looks at it.
std::string writeTone(const std::string& name, double seconds) {
  const std::uint32_t rate = 22050;
  // For 2.0 seconds this is 44100 samples, so the data chunk below holds 88200 bytes.
  const std::uint32_t samples = static_cast<std::uint32_t>(rate * seconds);
  std::vector<unsigned char> wav;
  // Appends the low `bytes` bytes of the value, lowest first, whatever the host's byte order:
  // 22050 is 0x5622 and goes out as 22 56 00 00.
  auto put = [&](std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) wav.push_back(static_cast<unsigned char>(value >> (8 * i)));
  };
  // Copies exactly four characters, so the literal's closing NUL stays out of the file.
  auto tag = [&](const char* text) { wav.insert(wav.end(), text, text + 4); };
  tag("RIFF");
  // The RIFF size leaves out its own 8-byte header: 4 bytes for WAVE, 24 for the fmt chunk and 8
  // for the data header make 36, plus the samples.
  put(36 + samples * 2, 4);
  tag("WAVE");
  tag("fmt ");
  put(16, 4);
  put(1, 2);  // PCM
  put(1, 2);  // mono
  put(rate, 4);
  put(rate * 2, 4);
  put(2, 2);
  put(16, 2);
  tag("data");
  put(samples * 2, 4);
  // A step of 0.05 radians at 22050 samples a second is a tone of about 175 Hz; the peak of 8000
  // stays well inside 16 bits.
  for (std::uint32_t i = 0; i < samples; ++i)
    put(static_cast<std::uint16_t>(static_cast<std::int16_t>(8000 * std::sin(i * 0.05))), 2);
  const std::string path = scratchPath(name);
  test::writeBytes(path, wav);
  return path;
}

// The player with the SDL2_mixer device as its automatic one.
class MixerAudio : public ::testing::Test {
 protected:
  void SetUp() override { MixerAudioBackend::install(); }
  void TearDown() override { AudioEngine::setDeviceOpener(previous); }

  // Initialised during construction, so the earlier opener is saved before SetUp() installs the
  // mixer's.
  AudioEngine::DeviceOpener previous = AudioEngine::setDeviceOpener(nullptr);
};

TEST_F(MixerAudio, MissingDeviceFallsBackToSilence) {
  ::setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
  AudioEngine audio;
  // Set before start(), so the last check shows that a failed start keeps the volume.
  audio.setBackgroundMusicVolume(0.25f);
  testing::internal::CaptureStderr();
  EXPECT_FALSE(audio.start());
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_NE(log.find("audio:"), std::string::npos) << log;
  EXPECT_FALSE(audio.hasDevice());
  // Without a device an effect still gets a non-zero id, even though this test never writes a.wav.
  EXPECT_NE(audio.playEffect("a.wav", false), 0u);
  EXPECT_EQ(audio.backgroundMusicVolume(), 0.25f);
}

// SDL's "dummy" driver: a device that consumes the sound at its pace
// without any hardware.
class DummyDeviceAudio : public MixerAudio {
 protected:
  void SetUp() override {
    // The opener has to be installed and the driver chosen before start(), since SDL reads the
    // variable when it opens its audio.
    MixerAudio::SetUp();
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(audio.start());
    ASSERT_TRUE(audio.hasDevice());
  }

  AudioEngine audio;
};

TEST_F(DummyDeviceAudio, EffectsPlayUntilStoppedEachByItsId) {
  const std::string tone = writeTone("tone.wav", 2.0);
  ASSERT_TRUE(audio.preloadEffect(tone));
  const unsigned once = audio.playEffect(tone, false);
  const unsigned looping = audio.playEffect(tone, true);
  ASSERT_NE(once, 0u);
  ASSERT_NE(looping, 0u);
  EXPECT_NE(once, looping);
  EXPECT_TRUE(audio.isEffectPlaying(once));
  EXPECT_TRUE(audio.isEffectPlaying(looping));

  audio.stopEffect(once);
  EXPECT_FALSE(audio.isEffectPlaying(once));
  EXPECT_TRUE(audio.isEffectPlaying(looping));
  // A stopped id stays stopped when its channel plays the next effect.
  const unsigned next = audio.playEffect(tone, false);
  EXPECT_FALSE(audio.isEffectPlaying(once));
  // Stopping an id a second time must not silence the effect that came after it.
  audio.stopEffect(once);
  EXPECT_TRUE(audio.isEffectPlaying(next));

  audio.stopAllEffects();
  EXPECT_FALSE(audio.isEffectPlaying(looping));
  EXPECT_FALSE(audio.isEffectPlaying(next));
}

TEST_F(DummyDeviceAudio, FilesThatCannotPlayAreLoggedAndGiveNoId) {
  const std::string noise = scratchPath("noise.wav");
  test::writeBytes(noise, {'n', 'o', 't', ' ', 'a', ' ', 's', 'o', 'u', 'n', 'd'});
  // One path has no file, the other holds 11 bytes that are no WAV. Each must fail in all three
  // calls.
  for (const std::string& path : {scratchPath("missing.wav"), noise}) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(audio.playEffect(path, false), 0u) << path;
    EXPECT_FALSE(audio.preloadEffect(path)) << path;
    // This call returns nothing, so its failure shows in the log and in the playing state.
    audio.playBackgroundMusic(path, true);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("cannot load the effect"), std::string::npos) << log;
    EXPECT_NE(log.find("cannot load the music"), std::string::npos) << log;
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
  }
}

TEST_F(DummyDeviceAudio, MusicPlaysPausesResumesAndStops) {
  const std::string tone = writeTone("music.wav", 2.0);
  // Looped, so the two-second file cannot run out between the checks.
  audio.playBackgroundMusic(tone, true);
  EXPECT_TRUE(audio.isBackgroundMusicPlaying());
  audio.pauseBackgroundMusic();
  // Paused music counts as not playing here, while SDL_mixer's own Mix_PlayingMusic() ignores
  // pauses.
  EXPECT_FALSE(audio.isBackgroundMusicPlaying());
  audio.resumeBackgroundMusic();
  EXPECT_TRUE(audio.isBackgroundMusicPlaying());
  audio.stopBackgroundMusic();
  EXPECT_FALSE(audio.isBackgroundMusicPlaying());
}

TEST_F(DummyDeviceAudio, VolumesReachTheMixerAndReadBackAsSet) {
  expectVolumesReadBackExactly(audio);
  audio.setEffectsVolume(0.5f);
  audio.setBackgroundMusicVolume(0.25f);
  // A volume of -1 asks SDL_mixer for the current value without changing it. With a maximum of
  // 128, 0.5 becomes 64 for effects and 0.25 becomes 32 for music.
  EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME / 2);
  EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 4);
  // The mixer gets its maximum of 128 for 3.0, while the engine reads back the unclamped 3.0, even
  // after end() has dropped the device.
  audio.setEffectsVolume(3.0f);
  EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME);
  EXPECT_EQ(audio.effectsVolume(), 3.0f);
  audio.end();
  EXPECT_FALSE(audio.hasDevice());
  EXPECT_EQ(audio.effectsVolume(), 3.0f);
}

}  // namespace
}  // namespace engine
