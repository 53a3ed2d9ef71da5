#pragma once
// The animation registry as a fixture file gives it: the built-ins, then
// the file's entries registered anew over any of the same IDs, so that a
// suite finds its animations unedited whatever ran before it in the
// process (the registry is process-wide and reads its file once).

#include "GUI/Source/GUIAnimation.h"

#include <gtest/gtest.h>

#include <string>

inline void LoadFixtureAnimations(const std::string& file) {
  GUIAnimation::InitAnimationMap(file.c_str());
  ASSERT_TRUE(GUIAnimation::ReloadAnimationFile(file.c_str())) << file;
}
