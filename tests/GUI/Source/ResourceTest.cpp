/*
 * Checks how resource texts and files become records, and how CResMgr hands out and preloads what
 * they name. The text cases parse points, sizes and rectangles without the manager; the resource
 * cases look up keys such as Fx.Walk after ResourceFiles has loaded the declarations. The manager
 * and the texture cache are singletons that outlast a case, so the cases use fresh keys or evict
 * textures where an earlier result would hide the outcome. Asynchronous preloads need the pending
 * loads to finish and then a frame before their progress is checked.
 */
#include "GUI/Source/CResMgr.h"

#include "GUI/Source/GUI.h"
#include "GUI/Source/GuiHelpers.h"
#include "GUI/Source/GuiNotifier.h"
#include "GUI/Source/PointStruct.h"
#include "GUI/Source/RectStruct.h"
#include "GUI/Source/ResAniInfo.h"
#include "GUI/Source/ResAniUnit.h"
#include "GUI/Source/SizeStruct.h"

#include "ResourceFiles.h"
#include "WidgetFixture.h"

#include "platform/engine/media/AudioEngine.h"
#include "platform/engine/render/TextureCache.h"
#include "tests/app/bridge/LogCapture.h"

#include <gtest/gtest.h>

#include <fstream>

#include <string>
#include <vector>

namespace {

TEST(TextRecords, PointAndSizeTexts) {
  // The two numbers are read separately: in "abc, 7" x falls back to 0 while y is still 7. A
  // missing number reads 0 and a third one is ignored.
  const struct {
    const char* text;
    tagPoint expected;
  } cases[] = {
      {"12.5, -3", {12.5f, -3}},
      {"12.5,-3", {12.5f, -3}},
      {"12.5 , -3", {12.5f, -3}},  // a blank before the comma belongs to x
      {"1, 2, 3", {1, 2}},
      {"abc, 7", {0, 7}},
      {"5", {5, 0}},
      {"", {0, 0}},
      {nullptr, {0, 0}},
      {"0000000000000000000000000000000000000001, 2", {0, 2}},  // cut at 31 characters
  };
  for (const auto& c : cases) {
    const tagPoint p = PointStruct(c.text);
    EXPECT_EQ(p, c.expected) << (c.text ? c.text : "null");
    // The same table goes through SizeStruct, which must follow the same text rules with x as
    // width and y as height.
    const tagSize s = SizeStruct(c.text);
    EXPECT_EQ(s, tagSize(c.expected.x, c.expected.y)) << (c.text ? c.text : "null");
  }
}

TEST(TextRecords, RectangleTexts) {
  // The text gives position and size, but tagRect stores edges: "10, 20, 30, 40" becomes right 10
  // + 30 = 40 and bottom 20 + 40 = 60. Without a size the right and bottom edges fall on the left
  // and top ones.
  const struct {
    const char* text;
    tagRect expected;
  } cases[] = {
      {"10, 20, 30, 40", {10, 20, 40, 60}},
      {"10,20,30,40", {10, 20, 40, 60}},
      {"1.5, 2, 3, 4 trailing", {1.5f, 2, 4.5f, 6}},
      {"10, 20", {10, 20, 10, 20}},  // missing fields read 0
      {nullptr, {0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    const tagRect r = RectStruct(c.text);
    EXPECT_EQ(r, c.expected) << (c.text ? c.text : "null");
  }
  tagRect out(1, 1, 1, 1);
  EXPECT_FALSE(CResMgr::convertToRect(nullptr, out));
  EXPECT_TRUE(CResMgr::convertToRect("0, 0, 2, 2", out));
  EXPECT_EQ(out, tagRect(0, 0, 2, 2));
  tagPoint p(9, 9);
  // A null text is reported by FALSE and leaves the caller's point as it was, here 9, 9.
  EXPECT_FALSE(CResMgr::convertToPoint(nullptr, p));
  EXPECT_EQ(p, tagPoint(9, 9));
  tagSize s;
  EXPECT_TRUE(CResMgr::convertToSize("3, 4", s));
  EXPECT_EQ(s, tagSize(3, 4));
}

class ResourceTest : public ::testing::Test {
 protected:
  // The search path lasts for one case, while the declarations stay in the manager for the cases
  // that follow.
  ResourceFiles files;
  CResMgr* res = CResMgr::instance();
};

TEST_F(ResourceTest, DeclarationsFirstWins) {
  EXPECT_EQ(std::string(res->getTexPath("Fx.Atlas")), "atlas32.png");
  EXPECT_EQ(std::string(res->getTexPath("Fx.Dup")), "atlas32.png");
  EXPECT_EQ(std::string(res->getTexPath("Fx.Late")), "atlas64x32.png");
  EXPECT_EQ(std::string(res->getSndPath("Fx.Click")), "click.wav");
  // A key is found only under its own kind: Fx.Atlas is declared as a texture, so asking for a
  // sound gives null.
  EXPECT_EQ(res->getSndPath("Fx.Atlas"), nullptr);
  EXPECT_EQ(res->getTexPath("Nowhere.Atlas"), nullptr);
}

TEST_F(ResourceTest, MalformedAndUnsafeEntriesAreSkipped) {
  // Each of these keys belongs to an entry that loading must pass over, including keys with
  // nothing before or after the dot. The other cases show that the good entries of the same files
  // still load.
  for (const char* key : {"Fx.NoFile", "Fx.", "Fx.Odd", "Fx.Up", "Fx.Root", "Unnamed.Ghost",
                          ".Ghost"})
    EXPECT_EQ(res->getTexPath(key), nullptr) << key;
  EXPECT_FALSE(res->parseXML("no_such_resources.xml"));
}

TEST_F(ResourceTest, InlineAnimationIsNotReadFromItsFile) {
  std::vector<std::string> lines;
  {
    // An attempt to open the animation's file would show up in the log, so the log is captured
    // just around the parse and its texts are copied out before the capture ends.
    LogCapture log;
    EXPECT_TRUE(res->parseXML("res_inline.xml"));
    lines = log.texts();
  }
  for (const std::string& line : lines) EXPECT_EQ(line.find("never_read"), std::string::npos);

  for (const char* key : {"Inl.Body", "Fx.Inline"}) {
    const Animate* body = res->getAnimate(key);
    ASSERT_NE(body, nullptr) << key;
    EXPECT_EQ(body->m_szSize, tagSize(20, 10));
    EXPECT_EQ(body->m_vctFrames.size(), 2u);
    // The path stays on record although the frames came from the inline declaration.
    EXPECT_EQ(std::string(res->getAniPath(key)), "never_read.xml");
  }
}

TEST_F(ResourceTest, AnimationFileFields) {
  const Animate* walk = res->getAnimate("Fx.Walk");
  ASSERT_NE(walk, nullptr);
  ASSERT_EQ(walk->m_vctFrames.size(), 3u);
  EXPECT_EQ(walk->m_ptShift, tagPoint(3, 4));
  EXPECT_EQ(walk->m_szSize, tagSize(64, 32));  // from the first frame only
  const AniFrame& first = *walk->m_vctFrames[0];
  const AniFrame& second = *walk->m_vctFrames[1];
  const AniFrame& third = *walk->m_vctFrames[2];
  EXPECT_EQ(first.m_ptOffset, tagPoint(4, 5));
  // The second frame's offset equals the animation's shift of 3, 4.
  EXPECT_EQ(second.m_ptOffset, tagPoint(3, 4));
  EXPECT_EQ(first.m_nWaitTime, 1u);
  EXPECT_EQ(second.m_nWaitTime, 1u);  // 0 reads as 1
  EXPECT_EQ(third.m_nWaitTime, 30u);
  EXPECT_EQ(second.m_rcTexture, tagRect(10, 20, 40, 60));
  EXPECT_EQ(third.m_rcTexture, tagRect(10, 20, 40, 60));
  EXPECT_EQ(first.m_strEffect, "Fx.Click");
  EXPECT_EQ(first.m_strTexture, "Fx.Wide");
  EXPECT_FLOAT_EQ(second.m_fScaleX, 2);
  EXPECT_FLOAT_EQ(second.m_fScaleY, 0.5f);
  // An alpha of 0 is kept as a real value, unlike a wait time of 0, which is raised to 1.
  EXPECT_EQ(second.m_nAlpha, 0);

  const Animate* tiles = res->getAnimate("Fx.Tiles");
  ASSERT_NE(tiles, nullptr);
  EXPECT_EQ(tiles->m_szSize, tagSize(100, 32));
}

TEST_F(ResourceTest, AnAnimationWithANumberOutOfItsRangeIsRefused) {
  // One bad number, or a file cut short, must refuse the whole animation and not just the frame it
  // stands in.
  const struct {
    const char* what;
    const char* body;
  } files[] = {
      {"nan size", "<Animation size=\"nan, 4\"><Frame texrange=\"0, 0, 8, 8\"/></Animation>"},
      {"infinite shift", "<Animation shift=\"inf, 0\"><Frame texrange=\"0, 0, 8, 8\"/></Animation>"},
      {"huge range", "<Animation><Frame texrange=\"0, 0, 1e30, 8\"/></Animation>"},
      {"huge negative offset", "<Animation><Frame offset=\"-1e9, 0\"/></Animation>"},
      {"negative alpha", "<Animation><Frame alpha=\"-5\"/></Animation>"},
      {"nan alpha", "<Animation><Frame alpha=\"nan\"/></Animation>"},
      {"negative wait", "<Animation><Frame waittime=\"-1\"/></Animation>"},
      {"overflowing wait", "<Animation><Frame waittime=\"99999999999999999999\"/></Animation>"},
      {"nan scale", "<Animation><Frame scalex=\"nan\"/></Animation>"},
      {"huge scale", "<Animation><Frame scaley=\"1e300\"/></Animation>"},
      {"cut file", "<Animation><Frame texrange=\"0, 0,"},
  };
  const std::string path = engine::Files::instance().getWritableDirectory() + "bad_anim.xml";
  int index = 0;
  for (const auto& file : files) {
    // The temporary stream closes at the end of this statement, so the body is on disk before
    // parseAnimate opens the file.
    std::ofstream(path, std::ios::trunc) << file.body;
    // Each body gets its own key, Bad.0, Bad.1 and so on, so the result of one file cannot answer
    // for another.
    const std::string key = "Bad." + std::to_string(index++);
    static_cast<void>(res->parseAnimate(key, path));  // the look-up below is what counts
    EXPECT_FALSE(res->existAnimate(key)) << file.what;
  }
  // The counter-check: the same path with numbers in range, including the limits alpha 255 and
  // wait 0, must load. It shows that the refusals above came from the bodies and not from the
  // path.
  std::ofstream(path, std::ios::trunc) << "<Animation size=\"4, 4\"><Frame alpha=\"255\" waittime=\"0\"/></Animation>";
  EXPECT_TRUE(res->parseAnimate("Bad.Good", path));
  EXPECT_NE(res->getAnimate("Bad.Good"), nullptr);
}

TEST_F(ResourceTest, LookupsAndMissingFiles) {
  EXPECT_TRUE(res->existAnimate("Fx.Walk"));
  // Fx.Lost is declared but its file is missing: the path can still be asked for, while the
  // animation itself is null.
  EXPECT_FALSE(res->existAnimate("Fx.Lost"));
  EXPECT_EQ(res->getAnimate("Fx.Lost"), nullptr);
  EXPECT_EQ(std::string(res->getAniPath("Fx.Lost")), "missing_anim.xml");
  EXPECT_NE(res->getAniFrame("Fx.Walk", 2), nullptr);
  // Walk has three frames, so 0 to 2 are valid; 3 and -1 must give null instead of reading outside
  // the vector.
  EXPECT_EQ(res->getAniFrame("Fx.Walk", 3), nullptr);
  EXPECT_EQ(res->getAniFrame("Fx.Walk", -1), nullptr);
  EXPECT_EQ(res->getAniFrame("Fx.Nothing", 0), nullptr);
  EXPECT_EQ(std::string(res->getAniFrameTexPath("Fx.Walk", 0)), "atlas64x32.png");
  EXPECT_EQ(res->getAniFrameTexPath("Fx.Tiles", 2), nullptr);  // its texture is undeclared

  // The map starts with a stale entry to show that getAllAnimate replaces the contents instead of
  // adding to them.
  CResMgr::AnimateMap all{{"stale", nullptr}};
  res->getAllAnimate(all);
  EXPECT_FALSE(all.contains("stale"));
  // The map holds the manager's own pointers, not copies.
  EXPECT_EQ(all.at("Fx.Walk"), res->getAnimate("Fx.Walk"));

  EXPECT_NE(res->getTexture("Fx.Atlas"), nullptr);
  EXPECT_EQ(res->getTexture("Fx.Nothing"), nullptr);
  EXPECT_TRUE(res->preloadSound());
}

TEST_F(ResourceTest, AnimationViews) {
  ResAniInfo info;
  // Before SetAnimate the view has no animation and must answer 0 or null.
  EXPECT_EQ(info.GetTotalFrames(), 0);
  EXPECT_EQ(info.AniUnitByIndex(0), nullptr);
  EXPECT_EQ(info.GetAniSizeW(), 0);
  info.SetAnimate(res->getAnimate("Fx.Walk"));
  EXPECT_EQ(info.GetCountFrames(), 3);
  // Index 7 is beyond the three frames, yet the size queries still answer with the animation's 64
  // by 32.
  EXPECT_EQ(info.QueryAniSafeW(7), 64);
  EXPECT_EQ(info.QueryAniSafeH(7), 32);
  EXPECT_EQ(info.AniUnitByIndex(3), nullptr);
  AniUnit* first = info.AniUnitByIndex(0);
  ASSERT_NE(first, nullptr);
  // Frame 0 has to be examined now, because the next AniUnitByIndex call moves this same unit to
  // another frame.
  EXPECT_TRUE(first->HasEffect());
  AniUnit* last = info.AniUnitByIndex(2);
  EXPECT_EQ(first, last);  // the one shared unit, now on frame 2
  EXPECT_EQ(last->GetDelayTime(), 30u);
  EXPECT_FALSE(last->HasEffect());
  EXPECT_EQ(last->GetAlpha(), 255);  // 511's low byte
  EXPECT_EQ(last->GetSurfaceX(), 10);
  // Width and height are worked out from the stored edges 10, 20, 40, 60: 40 - 10 = 30 and 60 - 20
  // = 40.
  EXPECT_EQ(last->GetSurfaceW(), 30);
  EXPECT_EQ(last->GetSurfaceH(), 40);
  // The calls that would add, erase or clear frames answer 0 on this view.
  EXPECT_EQ(info.AniUnitCreate(0), 0);
  EXPECT_EQ(info.AniUnitErase(0), 0);
  EXPECT_EQ(info.AniUnitClear(), 0);

  // The helper hands out one shared wrapper, so its contents hold only until the next successful
  // call; copy out what must last. An unknown key gives null.
  ResAniInfo* wrapper = AnimateByResname("Fx.Walk");
  ASSERT_NE(wrapper, nullptr);
  EXPECT_EQ(wrapper->GetAnimate(), res->getAnimate("Fx.Walk"));
  EXPECT_EQ(AnimateByResname("Fx.Tiles"), wrapper);  // refilled
  EXPECT_EQ(wrapper->GetAnimate(), res->getAnimate("Fx.Tiles"));
  EXPECT_EQ(AnimateByResname("Fx.Nothing"), nullptr);
}

TEST(ResAniUnit, ReadsAndWritesOneFrame) {
  AniFrame frame;
  ResAniUnit unit;
  // Without a frame the getters answer with defaults and SetSurface reports 0.
  EXPECT_EQ(unit.GetAlpha(), 255);
  EXPECT_EQ(unit.GetDelayTime(), 0u);
  EXPECT_STREQ(unit.GetTexture(), "");
  EXPECT_EQ(unit.SetSurface(1, 2, 3, 4), 0);
  unit.SetAniFrame(&frame);
  // SetDelayTime and SetOffsetX return the value they replace: a new frame waits 1, and after
  // SetOffsetX(7) the next call returns 7.
  EXPECT_EQ(unit.SetDelayTime(5), 1u);
  EXPECT_EQ(unit.GetDelayTime(), 5u);
  EXPECT_EQ(unit.SetOffsetX(7), 0);
  EXPECT_EQ(unit.SetOffsetX(-2), 7);
  EXPECT_EQ(unit.SetOffsetY(3), 0);
  EXPECT_EQ(unit.GetOffsetY(), 3);
  EXPECT_EQ(unit.SetTexture("A.B"), 0);
  // Null is ignored, so the texture name set before stays.
  EXPECT_EQ(unit.SetTexture(nullptr), 0);
  EXPECT_STREQ(unit.GetTexture(), "A.B");
  EXPECT_TRUE(unit.HasTexture());
  // With a frame set the answer is 1, and the size is turned into edges: 1 + 3 = 4 and 2 + 4 = 6.
  EXPECT_EQ(unit.SetSurface(1, 2, 3, 4), 1);
  EXPECT_EQ(frame.m_rcTexture, tagRect(1, 2, 4, 6));
  EXPECT_EQ(unit.SetAlpha(77), 0);
  EXPECT_EQ(unit.GetAlpha(), 77);
  const char* effect = "S.E";
  // SetEffect returns the pointer it was given, not the earlier effect. Null therefore comes back
  // as null, although the old name is kept.
  EXPECT_EQ(unit.SetEffect(effect), effect);
  EXPECT_TRUE(unit.HasEffect());
  EXPECT_EQ(unit.SetEffect(nullptr), nullptr);
  EXPECT_STREQ(unit.GetEffect(), "S.E");
}

// Records the progress the notifier reports.
class Progress : public ILoadedTextureAsync {
 public:
  void textureLoadedCallback(float progress) override { reports.push_back(progress); }
  std::vector<float> reports;
};

class PreloadTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    auto& cache = engine::TextureCache::instance();
    // Textures cached by an earlier case would leave nothing to load, and preloadAllTextureAsync
    // would then answer FALSE. Both files are evicted so that each case starts with real loads.
    cache.removeTextureForKey(ResourceFiles::Path("async_a.png"));
    cache.removeTextureForKey(ResourceFiles::Path("async_b.png"));
  }
  ResourceFiles files;
  CResMgr* res = CResMgr::instance();
};

TEST_F(PreloadTest, NotifierStepsBeforeTheScenes) {
  GuiNotifier* notifier = GuiNotifier::sharedGuiNotifier();
  EXPECT_EQ(GuiNotifier::sharedGuiNotifier(), notifier);
  // The notifier must be scheduled and running by itself, since the preload cases rely on a frame
  // to bring their progress.
  EXPECT_TRUE(director().getScheduler().isScheduled(notifier));
  EXPECT_FALSE(director().getScheduler().isTargetPaused(notifier));
}

TEST_F(PreloadTest, SharedTextureLoadsOnceAndReportsProgress) {
  Progress progress;
  GuiNotifier* notifier = GuiNotifier::sharedGuiNotifier();
  // The three Same keys share one texture, and Fx.Nothing is undeclared, so just one load counts
  // and the only report is 1/1 = 1.0.
  ASSERT_TRUE(res->preloadAllTextureAsync({"Fx.SameA", "Fx.SameB", "Fx.SameC", "Fx.Nothing"},
                                          &progress));
  EXPECT_EQ(notifier->GetPendingLoadCount(), 1u);
  // Waiting finishes the loads, and the frame after it lets the reports arrive. The expectations
  // below need both steps, in this order.
  engine::TextureCache::instance().waitForPendingLoads();
  frame();
  EXPECT_EQ(progress.reports, (std::vector<float>{1.0f}));  // one texture to load
  EXPECT_EQ(notifier->GetPendingLoadCount(), 0u);

  // Everything cached now: nothing starts.
  EXPECT_FALSE(res->preloadAllTextureAsync({"Fx.SameA"}, &progress));
}

TEST_F(PreloadTest, TwoTexturesReportHalfThenWhole) {
  Progress progress;
  ASSERT_TRUE(res->preloadAllTextureAsync({"Fx.SameA", "Fx.Async"}, &progress));
  engine::TextureCache::instance().waitForPendingLoads();
  frame();
  // Two different files are counted, so the reports are 1/2 and then 2/2.
  EXPECT_EQ(progress.reports, (std::vector<float>{0.5f, 1.0f}));
}

// A second preload started before the first ends counts its own textures
// and tells its own listener.
TEST_F(PreloadTest, TwoPreloadsAtOnceEachReportTheirOwnProgress) {
  Progress first, second;
  ASSERT_TRUE(res->preloadAllTextureAsync({"Fx.SameA", "Fx.Async"}, &first));
  ASSERT_TRUE(res->preloadAllTextureAsync({"Fx.SameA"}, &second));  // still loading: asked again
  EXPECT_EQ(GuiNotifier::sharedGuiNotifier()->GetPendingLoadCount(), 2u);
  engine::TextureCache::instance().waitForPendingLoads();
  frame();
  // The second preload asks again for a texture that the first is still loading. Each keeps its
  // own total, so the first still goes 0.5, 1.0 and the second goes straight to 1.0.
  EXPECT_EQ(first.reports, (std::vector<float>{0.5f, 1.0f}));
  EXPECT_EQ(second.reports, (std::vector<float>{1.0f}));
  EXPECT_EQ(GuiNotifier::sharedGuiNotifier()->GetPendingLoadCount(), 0u);
}

TEST_F(PreloadTest, SynchronousPreloadFillsTheCache) {
  Progress progress;
  // Keys that lead to no texture do not make the synchronous preload fail, and the listener hears
  // nothing from it.
  EXPECT_TRUE(res->preloadAllTexture({"Fx.Async", "Fx.Lost", "Fx.Nothing"}, &progress));
  EXPECT_TRUE(progress.reports.empty());
  EXPECT_NE(engine::TextureCache::instance().textureForKey(ResourceFiles::Path("async_b.png")),
            nullptr);
  // The call above cached the texture, so the asynchronous preload finds nothing to start and
  // answers FALSE.
  EXPECT_FALSE(res->preloadAllTextureAsync({"Fx.Async"}, &progress));
}

TEST_F(PreloadTest, SoundsByKeyOnTheNullBackEnd) {
  // With the None device, effects get a play number without sound hardware. A result of 0 means
  // that nothing was started.
  engine::AudioEngine::shared().start(engine::AudioEngine::Device::None);
  GUI widget;
  EXPECT_NE(widget.PlayEffect("Fx.Click", FALSE), 0u);
  EXPECT_EQ(widget.PlayEffect("Fx.Atlas", FALSE), 0u);  // a texture, no sound
  widget.PlayBackGroundMusic("Fx.Click", TRUE);
  widget.StopBackGroundMusic();
}

}  // namespace
