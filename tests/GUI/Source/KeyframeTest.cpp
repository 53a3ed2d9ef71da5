/*
 * Checks keyframe animations from their description to their effect on a widget. A description
 * comes from an XML file or from a key string, and both end up in one map of GUIAnimation objects
 * that the lookups share. Each animation holds one sequence of time-ordered keyframes per
 * property, from which CreateAnimation builds engine actions, eased where the keyframe asks for
 * it. The running tests start an animation on a widget, advance it with frame(), and then read the
 * widget's state and the end command that its owner receives through the notifier. Times are in
 * seconds inside keyframes and in frames of 1/60 s in key strings.
 */
#include "GUI/Source/EaseInstant.h"
#include "GUI/Source/GUIAnimation.h"
#include "GUI/Source/GuiNotifier.h"

#include "CommandLog.h"
#include "WidgetFixture.h"

#include "platform/engine/core/ColorNode.h"
#include "platform/engine/actions/Ease.h"
#include "platform/engine/core/Files.h"
#include "platform/engine/actions/MoveTo.h"
#include "platform/engine/actions/Wait.h"

#include <gtest/gtest.h>

#include <fstream>
#include <limits>

#include <string>

namespace {

// The file name is appended directly, so GUI_FIXTURES has to end with a path separator.
const std::string kFile = std::string(GUI_FIXTURES) + "GUIAnimation.xml";

// Puts an owner and the widget it owns side by side under the root, both writing to one log. An
// empty log therefore means that no end command has arrived yet.
class KeyframeTest : public WidgetTest {
 protected:
  void SetUp() override {
    // Must come first, because the root used below is set up by the base fixture.
    WidgetTest::SetUp();
    owner = MakeWidget<LoggingWidget>("owner", 10, 10);
    owner->log = &log;
    widget = MakeWidget<LoggingWidget>("w", 100, 50);
    widget->log = &log;
    widget->SetOwner(owner);
    root->AppendChild(owner, 0, 0);
    root->AppendChild(widget, 0, 0);
  }

  BYTE Opacity() const { return widget->GetAlpha(); }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) frame();
  }
  // The log line for command 247, whose two parameters are the handles of the widget and of the
  // finished animation.
  std::string End(const GUIAnimation* animation) const {
    return "owner cmd w 247 " + std::to_string(widget->GetHandle()) + " " +
           std::to_string(animation->GetHandle());
  }
  static std::string Value(GUIAnimation* animation, GUISequenceType type, std::size_t index = 0) {
    GUISequenceProperty* sequence = animation ? animation->GetSequence(type) : nullptr;
    if (!sequence || sequence->keyframes().size() <= index) return "<none>";
    return sequence->keyframes()[index]->getValue();
  }

  EventLog log;
  LoggingWidget* owner = nullptr;
  LoggingWidget* widget = nullptr;
};

// An entry from the file takes over the number it names, while the built-in animation stays
// reachable under its key string as a separate object. Ids are compared as text, so "007" does not
// replace 7.
TEST_F(KeyframeTest, TheFileOverridesByExactIdAndKeepsTheBuiltInKeys) {
  GUIAnimation::InitAnimationMap(kFile.c_str());
  EXPECT_EQ(GUIAnimation::GetAnimationByID(0), nullptr);

  GUIAnimation* one = GUIAnimation::GetAnimationByID(1);
  ASSERT_NE(one, nullptr);
  EXPECT_EQ(one->GetRepeat(), 2);
  const GUISequenceProperty* alpha = one->GetSequence(GUISequenceType::Alpha);
  ASSERT_NE(alpha, nullptr);
  ASSERT_EQ(alpha->keyframes().size(), 2u);
  EXPECT_FLOAT_EQ(alpha->keyframes()[1]->getTime(), 0.5f);
  EXPECT_EQ(alpha->keyframes()[1]->getEasingType(), 3);
  EXPECT_FLOAT_EQ(alpha->keyframes()[1]->getEasingOpt(), 2);
  EXPECT_EQ(alpha->keyframes()[0]->getEasingType(), 1);
  // The built-in stays under its key string.
  GUIAnimation* fadeIn = GUIAnimation::GetAnimationByKey("GA1_A0Tm0_A255Tm10");
  ASSERT_NE(fadeIn, nullptr);
  EXPECT_NE(fadeIn, one);
  EXPECT_EQ(fadeIn->GetRepeat(), 1);

  // "007" is found by its text only; 7 stays the built-in.
  GUIAnimation* seven = GUIAnimation::GetAnimationByID(7);
  ASSERT_NE(seven, nullptr);
  EXPECT_EQ(seven, GUIAnimation::GetAnimationByKey("GA1_W0Tm0_W255Tm10_S0Tm0_S105Tm8_S100Tm10"));
  EXPECT_EQ(Value(GUIAnimation::GetAnimationByKey("007"), GUISequenceType::Scale, 1), "2, 2");

  GUIAnimation* empty = GUIAnimation::GetAnimationByID(30);
  ASSERT_NE(empty, nullptr);
  EXPECT_FLOAT_EQ(empty->GetDuration(), 0);

  GUIAnimation* sounds = GUIAnimation::GetAnimationByID(40);
  ASSERT_NE(sounds, nullptr);
  // -1 means the animation repeats for ever.
  EXPECT_EQ(sounds->GetRepeat(), -1);
  EXPECT_EQ(Value(sounds, GUISequenceType::Sound, 1), "sounds.bell");
  EXPECT_EQ(Value(sounds, GUISequenceType::DeltaPos, 1), "10, 5");
  EXPECT_FLOAT_EQ(sounds->GetDuration(), 0.2f);

  GUIAnimation::AnimationMap map;
  GUIAnimation::GetAnimationMap(map);
  EXPECT_TRUE(map.contains("13"));
  EXPECT_TRUE(map.contains("GAN_S80Tm0_S100Tm20_S80Tm60"));
  EXPECT_FALSE(map.contains("Notes"));
}

// Each bad entry is dropped on its own and the rest of the file is still loaded, which 9100 at the
// end proves. Its Sound contains "nan", but a sound is a name and is not checked as a number.
TEST_F(KeyframeTest, AnEntryWithANumberOutOfItsRangeIsRefused) {
  const struct {
    const char* id;
    const char* entry;
  } entries[] = {
      {"9001", "<Animation ID=\"9001\" Repeat=\"nan\"/>"},
      {"9002", "<Animation ID=\"9002\" Repeat=\"99999999999999\"/>"},
      {"9003", "<Animation ID=\"9003\"><KeyFrame Time=\"-30\" Alpha=\"10\"/></Animation>"},
      {"9004", "<Animation ID=\"9004\"><KeyFrame Time=\"inf\" Alpha=\"10\"/></Animation>"},
      {"9005", "<Animation ID=\"9005\"><KeyFrame Time=\"0\" EasingOpt=\"nan\" Alpha=\"10\"/></Animation>"},
      {"9006", "<Animation ID=\"9006\"><KeyFrame Time=\"0\" Pos=\"1e30, 0\"/></Animation>"},
      {"9007", "<Animation ID=\"9007\"><KeyFrame Time=\"0\" Scale=\"inf, 1\"/></Animation>"},
      {"9008", "<Animation ID=\"9008\"><KeyFrame Time=\"0\" Alpha=\"-nan\"/></Animation>"},
      {"9009", "<Animation ID=\"9009\"><KeyFrame Time=\"0\" Color=\"99999999999\"/></Animation>"},
  };
  std::string text = "<?xml version=\"1.0\"?>\n";
  for (const auto& row : entries) text += row.entry;
  text += "<Animation ID=\"9100\" Repeat=\"-1\"><KeyFrame Time=\"6\" Alpha=\"10\" EasingOpt=\"0.5\" "
          "Color=\"16711680\" Sound=\"sounds.nan\"/></Animation>";
  const std::string path = engine::Files::instance().getWritableDirectory() + "bad_animations.xml";
  // The temporary stream is closed at the end of this statement, so the text is on disk before
  // InitAnimationMap opens the file.
  std::ofstream(path, std::ios::trunc) << text;
  GUIAnimation::InitAnimationMap(path.c_str());
  for (const auto& row : entries) EXPECT_EQ(GUIAnimation::GetAnimationByKey(row.id), nullptr) << row.entry;
  EXPECT_NE(GUIAnimation::GetAnimationByKey("9100"), nullptr);
  // A cut file is refused whole.
  std::ofstream(path, std::ios::trunc) << "<Animation ID=\"9200\"><KeyFrame Time=\"0";
  GUIAnimation::InitAnimationMap(path.c_str());
  EXPECT_EQ(GUIAnimation::GetAnimationByKey("9200"), nullptr);
}

// Loading again must keep the built-in objects, since pointers to them may be held elsewhere.
TEST_F(KeyframeTest, AMissingFileLeavesTheBuiltIns) {
  GUIAnimation::InitAnimationMap("no-such-animation-file.xml");
  GUIAnimation* two = GUIAnimation::GetAnimationByID(2);
  ASSERT_NE(two, nullptr);
  EXPECT_EQ(two, GUIAnimation::GetAnimationByKey("GA1_A255Tm0_A0Tm10"));
  GUIAnimation::InitAnimationMap("no-such-animation-file.xml");
  EXPECT_EQ(GUIAnimation::GetAnimationByID(2), two);  // the same objects again
  EXPECT_NE(GUIAnimation::GetAnimationByID(13), nullptr);
}

// A key is a head with the repeat, then steps of a property letter, its value, and Tm with a frame
// number. N repeats for ever, an unknown letter gives 0, a head without GA gives 1, and of the two
// digits in GA12 the 2 counts. Scale is a percentage, so S150 becomes 1.5 on both axes. A step
// with only Tm30 adds a keyframe with an empty value to the sequence.
TEST_F(KeyframeTest, KeyStringGrammar) {
  struct Case {
    const char* key;
    int repeat;
    GUISequenceType type;
    std::size_t index;
    const char* value;
  };
  const Case cases[] = {
      {"GA3_A0Tm0_A255Tm10", 3, GUISequenceType::Alpha, 1, "255"},
      {"GA12_A0Tm0_A255Tm10", 2, GUISequenceType::Alpha, 0, "0"},
      {"GAN_W0Tm0", -1, GUISequenceType::AlphaWithChild, 0, "0"},
      {"GAx_R45Tm0", 0, GUISequenceType::Rotation, 0, "45"},
      {"GA1_S150Tm0", 1, GUISequenceType::Scale, 0, "1.500000,1.500000"},
      {"GA1_S80Tm0", 1, GUISequenceType::Scale, 0, "0.800000,0.800000"},
      {"GA1_PX10Y20Tm0", 1, GUISequenceType::Pos, 0, "10,20"},
      {"GA1_DX-5Y7Tm3", 1, GUISequenceType::DeltaPos, 0, "-5,7"},
      {"GA1_F3Tm0_C16711680Tm6", 1, GUISequenceType::Color, 0, "16711680"},
      {"GA1__A0Tm0", 1, GUISequenceType::Alpha, 0, "0"},
      {"GA1_Tm30_A255Tm60", 1, GUISequenceType::Alpha, 0, ""},
      {"_A7Tm0", 1, GUISequenceType::Alpha, 0, "7"},
  };
  for (const Case& c : cases) {
    GUIAnimation* animation = GUIAnimation::GetAnimationByKey(c.key);
    ASSERT_NE(animation, nullptr) << c.key;
    EXPECT_EQ(animation->GetRepeat(), c.repeat) << c.key;
    EXPECT_EQ(Value(animation, c.type, c.index), c.value) << c.key;
    // The first lookup parses the key and stores the result, so a second one must return the same
    // object.
    EXPECT_EQ(GUIAnimation::GetAnimationByKey(c.key), animation) << c.key;  // registered
  }
  // The last keyframe is at frame 60, and 60 / 60 is one second.
  EXPECT_FLOAT_EQ(GUIAnimation::GetAnimationByKey("GA1_Tm30_A255Tm60")->GetDuration(), 1);

  // Only the first 31 characters of a number are kept.
  const std::string longX = "GA1_PX" + std::string(40, '1') + "Y2Tm0";
  EXPECT_EQ(Value(GUIAnimation::GetAnimationByKey(longX.c_str()), GUISequenceType::Pos),
            std::string(31, '1') + ",2");

  // A key that is incomplete or holds a number out of range gives null and must not leave an entry
  // in the map.
  for (const char* key : {"GA1_A255", "GA1_", "GA1_QTm5", "GA1_Tm5", "", "GA1_A255Tm-5",
                          "GA1_A255Tm99999999999999999999", "GA1_A255Tmx", "GA1_SnanTm5",
                          "GA1_S1e300Tm5", "GA1_PXinfY2Tm0", "GA1_R-1e40Tm0"}) {
    EXPECT_EQ(GUIAnimation::GetAnimationByKey(key), nullptr) << key;
    GUIAnimation::AnimationMap map;
    GUIAnimation::GetAnimationMap(map);
    EXPECT_FALSE(map.contains(key)) << key;
  }
}

// The keyframes go in as 0.49, 0.5, 0.1 and must come out sorted. Removal by number uses the frame
// of the stored time: 0.5 s is frame 30.
TEST_F(KeyframeTest, KeyframesStayInTimeOrderAndAreRemovedByFrame) {
  GUISequenceProperty sequence;
  for (float time : {0.49f, 0.5f, 0.1f}) {
    auto* keyframe = new GUIKeyframe();
    keyframe->setTime(time);
    sequence.insertKeyframe(keyframe);
  }
  EXPECT_FLOAT_EQ(sequence.keyframes().front()->getTime(), 0.1f);
  EXPECT_TRUE(sequence.removeKeyframe(30u));
  EXPECT_FALSE(sequence.removeKeyframe(30u));
  EXPECT_TRUE(sequence.removeKeyframe(29u));  // 0.49 s is frame 29
  std::vector<GUIKeyframe*> left;
  sequence.getKeyframes(left);
  ASSERT_EQ(left.size(), 1u);
  // Removal by pointer looks for this very object, so a keyframe that was never inserted is
  // refused and left alone.
  GUIKeyframe stranger;
  EXPECT_FALSE(sequence.removeKeyframe(&stranger));
  EXPECT_TRUE(sequence.removeKeyframe(left[0]));
}

// Every frame n of the first ten seconds, kept as the time n / 60 in single
// precision, comes back as n, and so does the keyframe that holds it.
TEST(KeyframeFrameTest, EveryStoredFrameTimeGivesItsFrameBack) {
  for (UINT frame = 0; frame <= 600; ++frame) {
    // Many of these quotients are not exact in single precision and can lie just below n / 60,
    // where simply cutting time x 60 could give n - 1.
    const auto time = static_cast<FLOAT>(frame / 60.0);
    ASSERT_EQ(GUIKeyframe::frameOfTime(time), frame) << time;
    GUISequenceProperty sequence;
    auto* keyframe = new GUIKeyframe();
    keyframe->setTime(time);
    sequence.insertKeyframe(keyframe);
    ASSERT_TRUE(sequence.removeKeyframe(frame)) << frame;
  }
}

// Negative times and NaN give 0, and times too large for a UINT give its maximum, because
// converting such a value directly is undefined in C++. The last two rows limit the rounding:
// 0.0166 x 60 = 0.996 is still frame 0, and 0.49 x 60 = 29.4 is frame 29.
TEST(KeyframeFrameTest, TimesOutsideTheClockGiveItsEnds) {
  const struct {
    FLOAT time;
    UINT frame;
  } rows[] = {
      {-1.0f, 0},
      {-0.0f, 0},
      {std::numeric_limits<FLOAT>::quiet_NaN(), 0},
      {std::numeric_limits<FLOAT>::infinity(), std::numeric_limits<UINT>::max()},
      {1e30f, std::numeric_limits<UINT>::max()},
      {0.0166f, 0},
      {0.49f, 29},
  };
  for (const auto& row : rows) EXPECT_EQ(GUIKeyframe::frameOfTime(row.time), row.frame) << row.time;
}

// The fade lasts 10 frames, so after 5 the opacity is near 127. The end is not reported by frame 9
// and is there by frame 11, once the full value has been reached.
TEST_F(KeyframeTest, AFadeInStartsTransparentAndReportsItsEnd) {
  GUIAnimation* fadeIn = GUIAnimation::GetAnimationByKey("GA1_A0Tm0_A255Tm10");
  widget->ReStartAni(fadeIn);
  EXPECT_EQ(Opacity(), 0);  // applied when built
  EXPECT_TRUE(widget->IsAniPlaying());
  Frames(5);
  EXPECT_GT(Opacity(), 100);
  EXPECT_LT(Opacity(), 160);
  Frames(4);
  EXPECT_TRUE(log.empty());
  Frames(2);
  EXPECT_EQ(Opacity(), 255);
  EXPECT_EQ(log, EventLog{End(fadeIn)});
  EXPECT_FALSE(widget->IsAniPlaying());
}

// Three cycles of 10 frames take 30, so nothing is reported at frame 25. The end command comes
// once for the whole run, not once per cycle.
TEST_F(KeyframeTest, RepeatCountsCycles) {
  GUIAnimation* thrice = GUIAnimation::GetAnimationByKey("GA3_A0Tm0_A255Tm10");
  widget->ReStartAni(thrice);
  Frames(25);
  EXPECT_TRUE(log.empty());
  Frames(7);
  EXPECT_EQ(log, EventLog{End(thrice)});
}

// An endless step never finishes, so nothing behind it gets a turn. Scale is the one that runs
// here although the key names alpha first, so the order is not that of the key. Halfway through
// the 50 frames the scale is near 0.9.
TEST_F(KeyframeTest, AForEverAnimationRunsOnlyItsFirstSequence) {
  GUIAnimation* pulse = GUIAnimation::GetAnimationByKey("GAN_A0Tm0_A255Tm50_A0Tm100_S80Tm0_S100Tm50");
  widget->ReStartAni(pulse);
  EXPECT_EQ(Opacity(), 0);  // the alpha start value is applied, its steps do not run
  Frames(25);
  EXPECT_EQ(Opacity(), 0);
  EXPECT_GT(widget->GetScaleX(), 0.85f);
  EXPECT_LT(widget->GetScaleX(), 0.95f);
  Frames(200);
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(widget->IsAniPlaying());
}

// Without an earlier value there is nothing to fade from. Tm30 therefore only waits 30 frames, and
// the fade to 255 then starts from the widget's current 100, passing about 177 at frame 45. In the
// second part the lone A128Tm30 waits 30 frames and then sets 128 in one go.
TEST_F(KeyframeTest, StepsWithoutPreviousKeyframe) {
  widget->SetAlpha(100, FALSE);
  widget->ReStartAni(GUIAnimation::GetAnimationByKey("GA1_Tm30_A255Tm60"));
  Frames(29);
  EXPECT_EQ(Opacity(), 100);  // a plain wait first
  Frames(16);
  EXPECT_GT(Opacity(), 150);
  EXPECT_LT(Opacity(), 210);
  Frames(16);
  EXPECT_EQ(Opacity(), 255);

  widget->SetAlpha(255, FALSE);
  widget->ReStartAni(GUIAnimation::GetAnimationByKey("GA1_A128Tm30"));
  Frames(29);
  EXPECT_EQ(Opacity(), 255);  // no fade
  Frames(2);
  EXPECT_EQ(Opacity(), 128);
}

// One animation has a single keyframe at time 0, the other has none at all. Neither gives an
// action any time to run, but the owner must still get exactly one end command.
TEST_F(KeyframeTest, AnAnimationWithoutStepsEndsAtTheFirstUpdate) {
  GUIAnimation::InitAnimationMap(kFile.c_str());
  for (GUIAnimation* animation : {GUIAnimation::GetAnimationByKey("GA1_A128Tm0"), GUIAnimation::GetAnimationByID(30)}) {
    log.clear();
    widget->SetAlpha(255, FALSE);
    widget->ReStartAni(animation);
    frame();
    EXPECT_EQ(log, EventLog{End(animation)});
  }
  EXPECT_EQ(Opacity(), 255);  // the file's 30 changes nothing
}

// Pos values are absolute start positions. DeltaPos values are added to where the widget is, the
// first one at once: 0 + 10 + 100 = 110 and 0 + 5 + 10 = 15.
TEST_F(KeyframeTest, PositionsAndDisplacements) {
  widget->ReStartAni(GUIAnimation::GetAnimationByKey("GA1_PX10Y20Tm0_PX110Y20Tm60"));
  EXPECT_EQ(widget->GetStartPos(), tagPoint(10, 20));
  Frames(30);
  EXPECT_NEAR(widget->GetStartPosX(), 60, 2);
  Frames(31);
  EXPECT_EQ(widget->GetStartPos(), tagPoint(110, 20));

  widget->SetStartPos(0, 0);
  widget->ReStartAni(GUIAnimation::GetAnimationByKey("GA1_DX10Y5Tm0_DX100Y10Tm60"));
  EXPECT_EQ(widget->GetStartPos(), tagPoint(10, 5));
  Frames(61);
  EXPECT_EQ(widget->GetStartPos(), tagPoint(110, 15));
}

TEST_F(KeyframeTest, RotationTurnsOverItsInterval) {
  widget->ReStartAni(GUIAnimation::GetAnimationByKey("GA1_R0Tm0_R90Tm30"));
  Frames(15);
  // One frame turns 3 degrees, so the tolerance allows for about one frame either way.
  EXPECT_NEAR(widget->GetRotation(), 45, 3.5);
  Frames(16);
  EXPECT_FLOAT_EQ(widget->GetRotation(), 90);
}

// Type 0 wraps the action in EaseInstant, 2 to 13 wrap it in an engine ease, and 1 or a number
// outside the range returns the action itself.
TEST_F(KeyframeTest, EasingMapping) {
  auto* move = engine::MoveTo::create(1, {1, 1});
  EXPECT_NE(dynamic_cast<EaseInstant*>(GUIAnimation::GetEaseAction(move, 0, 0)), nullptr);
  EXPECT_EQ(GUIAnimation::GetEaseAction(move, 1, 0), move);
  EXPECT_EQ(GUIAnimation::GetEaseAction(move, 14, 0), move);
  EXPECT_EQ(GUIAnimation::GetEaseAction(move, -1, 0), move);
  for (int type = 2; type <= 13; ++type)
    EXPECT_NE(dynamic_cast<engine::Ease*>(GUIAnimation::GetEaseAction(move, type, 2)), nullptr) << type;

  // A wait then an instant setting is never eased.
  GUIKeyframe next;
  next.setValue("128");
  next.setTime(0.5f);
  engine::Action* step = GUIAnimation::GetAction(nullptr, &next, GUISequenceType::Alpha, widget);
  EXPECT_EQ(GUIAnimation::GetEaseAction(step, 0, 0), step);
  // A sequence of type None has no property to drive, so there is no action.
  EXPECT_EQ(GUIAnimation::GetAction(nullptr, &next, GUISequenceType::None, widget), nullptr);
}

// The easing of the later keyframe governs the interval that leads to it. The 0 on the second one
// makes the value 200 from the first frame on, yet the interval keeps its 30 frames and the end
// command waits for them.
TEST_F(KeyframeTest, AnInstantEasingJumpsAtTheStartOfItsInterval) {
  GUIAnimation animation;
  animation.ImportSequence(GUISequenceType::Alpha, "0", 0, 1, 0);
  animation.ImportSequence(GUISequenceType::Alpha, "200", 0.5f, 0, 0);
  widget->ReStartAni(&animation);
  frame();
  EXPECT_EQ(Opacity(), 200);
  Frames(10);
  EXPECT_EQ(Opacity(), 200);
  Frames(25);
  EXPECT_EQ(log, EventLog{End(&animation)});
}

TEST_F(KeyframeTest, OnePropertyAndManualStepping) {
  GUIAnimation* both = GUIAnimation::GetAnimationByKey("GA2_A0Tm0_A255Tm10_S100Tm0_S50Tm10");
  EXPECT_EQ(both->CreateAnimation(widget, GUISequenceType::Rotation, 0), nullptr);
  engine::Action* scale = both->CreateAnimation(widget, GUISequenceType::Scale, 0);
  ASSERT_NE(scale, nullptr);
  // The action covers both repeats: 2 x 10 frames = 20 / 60 s.
  EXPECT_NEAR(scale->getDuration(), 20.0f / 60, 1e-5);

  GUIAnimation::InitGoStep(widget, scale);
  // GoStep returns false on the last of its calls, which the loop does not count, so the count
  // starts at 1.
  int steps = 1;
  while (GUIAnimation::GoStep(scale)) ++steps;
  EXPECT_EQ(steps, 20);
  EXPECT_FLOAT_EQ(widget->GetScaleX(), 0.5f);
  GUIAnimation::ReleaseStep(scale);
  EXPECT_FALSE(GUIAnimation::GoStep(nullptr));

  GUIAnimation* once = GUIAnimation::GetAnimationByKey("GA1_S100Tm0_S50Tm10");
  EXPECT_EQ(GUIAnimation::CreateAnimation(widget, once->GetSequence(GUISequenceType::Scale), 0)->getDuration(),
            once->GetDuration());
  // Without a node there is nothing to run an action on, so the result is null.
  GUI orphan;  // no node
  EXPECT_EQ(once->CreateAnimation(&orphan, 0), nullptr);
}

// The final value is set and the animation stops inside the call, but the end command is queued
// and reaches the owner in the next frame.
TEST_F(KeyframeTest, GoLastStepEndsTheRunningAnimation) {
  GUIAnimation* fade = GUIAnimation::GetAnimationByKey("GA1_A0Tm0_A200Tm60");
  widget->ReStartAni(fade);
  frame();
  fade->GoLastStep(widget);
  EXPECT_EQ(Opacity(), 200);
  EXPECT_FALSE(widget->IsAniPlaying());
  frame();
  EXPECT_EQ(log, EventLog{End(fade)});
}

// With no frame of the animation shown before, PlayAni leaves the opacity at 255 instead of
// applying the start value 0, unlike ReStartAni, and still reports the end. A null animation and
// the id 0 start nothing.
TEST_F(KeyframeTest, PlayWithoutAFrameShownEndsAtOnce) {
  widget->SetAlpha(255, FALSE);
  GUIAnimation* fade = GUIAnimation::GetAnimationByKey("GA1_A0Tm0_A255Tm10");
  widget->PlayAni(fade);
  EXPECT_EQ(Opacity(), 255);
  frame();
  EXPECT_EQ(log, EventLog{End(fade)});
  widget->PlayAni(nullptr);
  widget->ReStartAniByID(0);
  EXPECT_FALSE(widget->IsAniPlaying());
}

// The 20 frames spent paused do not count, so the opacity is still the start value 0. Stopping the
// root with TRUE also stops the widget below it, which then reads as paused, and a stopped
// animation sends no end command.
TEST_F(KeyframeTest, StopAndPauseTheRunningAnimation) {
  GUIAnimation* fade = GUIAnimation::GetAnimationByKey("GA1_A0Tm0_A250Tm10");
  widget->ReStartAni(fade);
  widget->PauseAni(TRUE, FALSE);
  Frames(20);
  EXPECT_EQ(Opacity(), 0);
  EXPECT_TRUE(widget->IsAniPaused());
  widget->PauseAni(FALSE, FALSE);
  Frames(3);
  EXPECT_GT(Opacity(), 0);
  root->StopAni(TRUE);
  EXPECT_FALSE(widget->IsAniPlaying());
  EXPECT_TRUE(widget->IsAniPaused());
  Frames(20);
  EXPECT_TRUE(log.empty());
}

}  // namespace
