#pragma once
// Checks shared by the tests of the sound player over each back end.

#include "platform/engine/media/AudioEngine.h"

#include <gtest/gtest.h>

namespace engine::test {

// Volumes read back exactly as set, also outside 0 to 1.
inline void expectVolumesReadBackExactly(AudioEngine& audio) {
  for (const float volume : {0.0f, 0.33f, 0.5f, 1.0f, 1.5f, -0.25f}) {
    audio.setEffectsVolume(volume);
    audio.setBackgroundMusicVolume(volume);
    EXPECT_EQ(audio.effectsVolume(), volume);
    EXPECT_EQ(audio.backgroundMusicVolume(), volume);
  }
}

}  // namespace engine::test
