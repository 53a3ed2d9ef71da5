/*
 * Checks particle systems built from description files and from presets: which keys are read,
 * which files are refused, and how the number of living particles rises, fills up and falls. All
 * but the last test work without a view: they advance a system by calling its update directly in
 * fixed steps, and drain the release pool themselves because no fixture does it. The last one uses
 * the render fixture, where the director's frames advance the system and the renderer's statistics
 * show what was drawn.
 */
#include "platform/engine/render/ParticleSystem.h"

#include "platform/engine/core/Create.h"
#include "tests/platform/engine/render/RenderFixture.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using test::RenderTest;

// The float sum can fall just short of the target, so a run may take one step more than the
// division suggests: 0.5 s in steps of 0.05 s is 10 or 11 updates. Expectations on counts need
// room for that extra step.
void run(ParticleSystem& system, float seconds, float step = 0.05f) {
  for (float t = 0; t < seconds; t += step) system.update(step);
}

TEST(ParticleSystemTest, ADescriptionFileSetsItsKeysAndLeavesTheRest) {
  ParticleSystem* sparks = ParticleSystem::create("../../fixtures/engine/sparks.plist");
  ASSERT_NE(sparks, nullptr);
  const ParticleSystem::Description& d = sparks->getDescription();
  EXPECT_EQ(d.totalParticles, 40u);
  EXPECT_EQ(d.mode, ParticleSystem::Mode::Gravity);
  EXPECT_FLOAT_EQ(d.life.value, 2);
  EXPECT_FLOAT_EQ(d.angle.variance, 30);
  EXPECT_FLOAT_EQ(d.gravity.y, -20);
  EXPECT_FLOAT_EQ(d.startColor.g, 0.5f);
  EXPECT_FLOAT_EQ(d.endColor.a, 0.25f);
  EXPECT_FLOAT_EQ(d.endColor.r, 1);  // not in the file: the default
  EXPECT_TRUE(d.additive);
  EXPECT_EQ(sparks->getTexture(), nullptr);  // files name no picture

  // 40 a second, each living 2 s: full after 1 s.
  EXPECT_FLOAT_EQ(d.emissionRate, 40);
  // 10 or 11 steps at 40 a second emit 20 to 22 particles, hence the tolerance of 2.
  run(*sparks, 0.5f);
  EXPECT_NEAR(static_cast<double>(sparks->getParticleCount()), 20, 2);
  EXPECT_FALSE(sparks->isFull());
  // 1.2 s in all: longer than the 1 s needed to emit 40, shorter than the 2 s life, so the count
  // stands exactly at the total.
  run(*sparks, 0.7f);
  EXPECT_TRUE(sparks->isFull());
  EXPECT_EQ(sparks->getParticleCount(), 40u);

  // Stopping ends emission only; the living particles age out, and 2.5 s outlasts their 2 s.
  sparks->stopSystem();
  EXPECT_FALSE(sparks->isActive());
  run(*sparks, 2.5f);
  EXPECT_EQ(sparks->getParticleCount(), 0u);
  sparks->resetSystem();
  EXPECT_TRUE(sparks->isActive());
  run(*sparks, 0.5f);
  EXPECT_GT(sparks->getParticleCount(), 0u);

  // The factory answers null for an unreadable file, while initWithFile answers false and leaves
  // an object that can still be updated.
  EXPECT_EQ(ParticleSystem::create("no/such.plist"), nullptr);
  // A system whose file cannot be read is an empty one.
  auto* empty = create<ParticleSystem>();
  EXPECT_FALSE(empty->initWithFile("no/such.plist"));
  run(*empty, 1);
  EXPECT_EQ(empty->getParticleCount(), 0u);
  ReleasePool::instance().drain();
}

TEST(ParticleSystemTest, ATotalBeyondTheLimitIsCut) {
  // Above the signed 32-bit maximum of 2147483647 but within the unsigned one of 4294967295. Too
  // large a total is lowered to the limit, whereas a negative one makes the whole file refused.
  const std::string plist = "<plist><dict><key>totalParticles</key><integer>4000000000</integer></dict></plist>";
  const std::string path = test::scratchPath("huge.plist");
  test::writeBytes(path, {plist.begin(), plist.end()});
  ParticleSystem* huge = ParticleSystem::create(path);
  ASSERT_NE(huge, nullptr);
  EXPECT_EQ(huge->getTotalParticles(), ParticleSystem::kMaxParticles);
  EXPECT_EQ(ParticleSystem::createPreset(ParticleSystem::Rain, 5000000)->getTotalParticles(),
            ParticleSystem::kMaxParticles);
  ReleasePool::instance().drain();
}

std::string plist(const std::string& entries) {
  return "<?xml version=\"1.0\"?>\n<plist version=\"1.0\"><dict>" + entries + "</dict></plist>";
}

// Every key stays readable around comments and nested values.
TEST(ParticleSystemTest, CommentsAndNestedValuesHideNoKey) {
  const std::string path = test::scratchPath("nested.plist");
  // Each decoy carries a different number from the real key: 9 in the comment after life, 7 in the
  // nested dictionary before speed. A plain text search for the last life or the first speed would
  // pick the wrong one.
  const std::string text = plist(
      "<key>life</key><real>2</real><!-- <key>life</key><real>9</real> -->"
      "<key>frames</key><dict><key>speed</key><real>7</real></dict>"
      "<key>list</key><array><real>1</real></array>"
      "<key>speed</key><real>33</real><key>mode</key><integer>1</integer><key>additive</key><false/>");
  test::writeBytes(path, {text.begin(), text.end()});
  ParticleSystem* system = ParticleSystem::create(path);
  ASSERT_NE(system, nullptr);
  EXPECT_FLOAT_EQ(system->getDescription().life.value, 2);
  EXPECT_FLOAT_EQ(system->getDescription().speed.value, 33);
  EXPECT_EQ(system->getDescription().mode, ParticleSystem::Mode::Radial);
  EXPECT_FALSE(system->getDescription().additive);
  ReleasePool::instance().drain();
}

TEST(ParticleSystemTest, AFileWithANumberOutOfItsRangeIsRefused) {
  // One bad value is enough to refuse the whole file. The cut file ends inside the closing tag of
  // its first key: the wrapper takes 49 characters, the opening tag 5, the name 4, which leaves 2
  // of the 60.
  const struct {
    const char* what;
    std::string text;
  } files[] = {
      {"nan life", plist("<key>life</key><real>nan</real>")},
      {"infinite speed", plist("<key>speed</key><real>inf</real>")},
      {"huge gravity", plist("<key>gravityY</key><real>1e30</real>")},
      {"negative life", plist("<key>life</key><real>-2</real>")},
      {"negative total", plist("<key>totalParticles</key><integer>-5</integer>")},
      {"fractional total", plist("<key>totalParticles</key><integer>2.5</integer>")},
      {"colour beyond 1", plist("<key>startColorRed</key><real>255</real>")},
      {"third mode", plist("<key>mode</key><integer>2</integer>")},
      {"not a number", plist("<key>angle</key><real>ninety</real>")},
      {"empty number", plist("<key>angle</key><real></real>")},
      {"cut file", plist("<key>life</key><real>2</real>").substr(0, 60)},
      {"no XML", "life = 2"},
  };
  for (const auto& file : files) {
    const std::string path = test::scratchPath("bad.plist");
    test::writeBytes(path, {file.text.begin(), file.text.end()});
    EXPECT_EQ(ParticleSystem::create(path), nullptr) << file.what;
  }
  ReleasePool::instance().drain();
}

TEST(ParticleSystemTest, PresetsHaveDefaultCountsAndFillUp) {
  // Indexed by preset number, so the order must follow the preset constants.
  const unsigned defaults[ParticleSystem::kPresetCount] = {250, 1500, 350, 200, 250, 150, 500, 700, 200, 700, 1000};
  for (int preset = 0; preset < ParticleSystem::kPresetCount; ++preset) {
    ParticleSystem* system = ParticleSystem::createPreset(preset);
    ASSERT_NE(system, nullptr) << preset;
    EXPECT_EQ(system->getTotalParticles(), defaults[preset]) << preset;
  }
  // The eleven presets are numbered 0 to 10, so these are the nearest numbers outside on either
  // side.
  EXPECT_EQ(ParticleSystem::createPreset(11), nullptr);
  EXPECT_EQ(ParticleSystem::createPreset(-1), nullptr);

  ParticleSystem* snow = ParticleSystem::createPreset(ParticleSystem::Snow, 50);
  EXPECT_EQ(snow->getTotalParticles(), 50u);
  run(*snow, 6, 0.1f);  // 10 a second, each living 30 s or more
  EXPECT_TRUE(snow->isFull());
  EXPECT_EQ(snow->getParticleCount(), 50u);

  // The explosion emits for 0.1 s only.
  ParticleSystem* burst = ParticleSystem::createPreset(ParticleSystem::Explosion);
  // Nothing calls stopSystem here: the system turns inactive by itself once its emission time is
  // over.
  run(*burst, 0.3f);
  EXPECT_FALSE(burst->isActive());
  ReleasePool::instance().drain();
}

TEST_F(RenderTest, ParticlesDrawAsOneBatchOfQuadsWithTheirTexture) {
  ParticleSystem* fire = ParticleSystem::createPreset(ParticleSystem::Fire, 30);
  fire->setPosition({480, 320});
  scene->addChild(fire);
  frame();
  for (int i = 0; i < 60; ++i) frame();
  EXPECT_GT(fire->getParticleCount(), 0u);
  EXPECT_EQ(Renderer::instance().lastFrameStats().quads, 0u);  // no texture yet
  fire->setTexture(TextureCache::instance().addImage(test::plainPng("dot.png", 8, 8, {255, 255, 255, 255})));
  // This frame also advances the system, so the count is read after it, to match the quads just
  // drawn.
  frame();
  EXPECT_EQ(Renderer::instance().lastFrameStats().quads, fire->getParticleCount());
  EXPECT_EQ(Renderer::instance().lastFrameStats().drawCalls, 1u);
}

}  // namespace
}  // namespace engine
