#pragma once
// A GL ES 2 context for the drawing tests: a 64 x 32 headless surface made
// before each case and destroyed after it. Machines with Mesa installed
// (scripts/packages) have one, so a missing context fails the case.

#include "platform/engine/backend/HeadlessSurface.h"

#include <gtest/gtest.h>

namespace engine::test {

class HeadlessFixture : public ::testing::Test {
 protected:
  static constexpr int kWidth = 64;
  static constexpr int kHeight = 32;

  void SetUp() override { ASSERT_TRUE(surface.create(kWidth, kHeight)); }

  HeadlessSurface surface;
};

}  // namespace engine::test
