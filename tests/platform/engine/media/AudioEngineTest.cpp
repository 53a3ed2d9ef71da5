/*
 * Checks what the sound player promises when there is no sound to hear: calls still work, ids are
 * still handed out and volumes are remembered. Devices come from an opener function installed for
 * the whole program, so the tests about it use a fixture that swaps the opener out and puts the
 * former one back.
 */
#include "platform/engine/media/AudioEngine.h"

#include "platform/engine/media/NullAudioBackend.h"
#include "tests/app/bridge/LogCapture.h"
#include "tests/platform/engine/media/AudioChecks.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace engine {
namespace {

using test::expectVolumesReadBackExactly;

TEST(AudioEngineTest, NullBackEndPlaysNothingButHandsOutIds) {
  AudioEngine audio;
  EXPECT_FALSE(audio.start(AudioEngine::Device::None));
  EXPECT_FALSE(audio.hasDevice());
  EXPECT_TRUE(audio.preloadEffect("sound/missing.wav"));
  std::set<unsigned> ids;
  for (int i = 0; i < 5; ++i) {
    const unsigned id = audio.playEffect("sound/missing.wav", i % 2 == 0);
    // Zero is reserved for an effect that was not started, as the empty path below shows; a
    // missing file still gets a real id here.
    EXPECT_NE(id, 0u);
    EXPECT_FALSE(audio.isEffectPlaying(id));
    ids.insert(id);
  }
  EXPECT_EQ(ids.size(), 5u);
  EXPECT_EQ(audio.playEffect("", false), 0u);
  // Stopping an effect that does not sound, like the music calls below, has to be harmless.
  audio.stopEffect(*ids.begin());
  audio.playBackgroundMusic("sound/missing.ogg", true);
  EXPECT_FALSE(audio.isBackgroundMusicPlaying());
  audio.pauseBackgroundMusic();
  audio.resumeBackgroundMusic();
  audio.stopBackgroundMusic();
  expectVolumesReadBackExactly(audio);
}

TEST(AudioEngineTest, IdsAreNeverReusedAcrossPlayers) {
  AudioEngine first;
  AudioEngine second;
  // Neither player was started. The rising order across both shows that they draw ids from one
  // common counter.
  const unsigned a = first.playEffect("a.wav", false);
  const unsigned b = second.playEffect("a.wav", false);
  const unsigned c = first.playEffect("a.wav", false);
  EXPECT_LT(a, b);
  EXPECT_LT(b, c);
}

// The automatic device is whatever the installed opener gives.
class OpenerTest : public ::testing::Test {
 protected:
  void TearDown() override { AudioEngine::setDeviceOpener(previous); }

  // Setting an opener returns the one before it, so this initialiser both clears the opener before
  // the test body and saves the old one.
  AudioEngine::DeviceOpener previous = AudioEngine::setDeviceOpener(nullptr);
};

TEST_F(OpenerTest, WithoutAnOpenerTheAutomaticDeviceIsSilentAndSaysSo) {
  LogCapture log;
  AudioEngine audio;
  EXPECT_FALSE(audio.start());
  EXPECT_FALSE(audio.hasDevice());
  EXPECT_EQ(log.texts(), std::vector<std::string>{"audio: no audio device back end is installed"});
  EXPECT_NE(audio.playEffect("a.wav", false), 0u);
}

TEST_F(OpenerTest, TheInstalledOpenersDeviceIsUsedAndNoneFallsBackToSilence) {
  int opened = 0;
  AudioEngine::setDeviceOpener([&]() -> std::unique_ptr<AudioBackend> {
    ++opened;
    // A silent back end still counts as a device when it comes from the opener.
    return std::make_unique<NullAudioBackend>();
  });
  AudioEngine audio;
  EXPECT_TRUE(audio.start());
  EXPECT_TRUE(audio.hasDevice());
  EXPECT_FALSE(audio.start(AudioEngine::Device::None));  // not asked
  EXPECT_EQ(opened, 1);

  // An opener that returns null means no device could be opened. The player then drops the device
  // it had and reports false.
  AudioEngine::setDeviceOpener([] { return std::unique_ptr<AudioBackend>(); });
  EXPECT_FALSE(audio.start());
  EXPECT_FALSE(audio.hasDevice());
}

}  // namespace
}  // namespace engine
