// The sound-choice screen over the Android side (its settings store holds
// the player's sex and name, its TV reading is scripted, and it records
// the sound handed to it): the phrases in file order with the voices of
// the sex loaded ahead and played, unsafe voices never played nor handed
// on, the TV box, one confirmation at a time, and OK through the screen's
// box and the system's.
#include "tests/lobby/ScreensFixture.h"

#include "lobby/lists/uiSetSoundPanel.h"
#include "lobby/screens/uiSetSound.h"

#include "tests/app/AppJvmFixture.h"

#include "app/bridge/SysFunc.h"

#include "GUI/Source/WidgetCodes.h"
#include "GUI/Source/uiBMText.h"

#include "platform/engine/media/AudioBackend.h"
#include "platform/engine/media/AudioEngine.h"

#include <gmock/gmock.h>

#include <memory>
#include <sstream>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Stands in for the sound device: loads and plays are reported as successful and written to the
// log as "load <path>" or "play <path>" in call order. The remaining calls do nothing and leave no
// trace, so a test can only check what was loaded or started.
class RecordingEffects : public engine::AudioBackend {
 public:
  explicit RecordingEffects(std::vector<std::string>& log) : log_(log) {}
  bool preloadEffect(const std::string& path) override {
    log_.push_back("load " + path);
    return true;
  }
  void unloadEffect(const std::string&) override {}
  bool playEffect(unsigned, const std::string& path, bool) override {
    log_.push_back("play " + path);
    return true;
  }
  void stopEffect(unsigned) override {}
  void stopAllEffects() override {}
  bool isEffectPlaying(unsigned) const override { return false; }
  void setEffectsVolume(float) override {}
  bool playMusic(const std::string&, bool) override { return true; }
  void stopMusic() override {}
  void pauseMusic() override {}
  void resumeMusic() override {}
  bool isMusicPlaying() const override { return false; }
  void setMusicVolume(float) override {}

 private:
  // Borrowed from the fixture, so the vector has to outlive this backend. Tests empty it in place
  // with clear(), which keeps the reference good.
  std::vector<std::string>& log_;
};

// Runs the sound screen on the embedded Java side with a recording sound device. Each test opens
// the screen through openAs, drives it with commands, then reads the two records: sounds for the
// device and handed() for the Java side.
class SoundScreenTest : public ScreensOn<AppJvmFixture> {
 protected:
  void SetUp() override {
    ScreensOn<AppJvmFixture>::SetUp();
    engine::Files::instance().setSearchPaths({SCREEN_FIXTURES, LOBBY_FIXTURES, TABLE_FIXTURES, GUI_FIXTURES});
    ASSERT_TRUE(CResMgr::instance()->parseXML("res_lists.xml"));
    // The opener is installed before start() so that the engine gets the recording device. The
    // call returns the opener it replaces, which TearDown puts back.
    previous = engine::AudioEngine::setDeviceOpener([this] { return std::make_unique<RecordingEffects>(sounds); });
    engine::AudioEngine::shared().start();
    EmbeddedJvm::script("isTV", "false");
  }
  // The base fixture goes first, while the engine and its recorder still exist. The opener
  // captures this, so it must be replaced before the fixture is destroyed.
  void TearDown() override {
    ScreensOn<AppJvmFixture>::TearDown();
    engine::AudioEngine::shared().end();
    engine::AudioEngine::setDeviceOpener(previous);
  }
  // A null sex leaves the stored one as it is. The log is emptied just before opening, so
  // afterwards it holds only what the opening itself loaded or played.
  uiSetSound* openAs(const char* sex) {
    if (sex) SysFunc::SaveStringData("KW_DATA_CUR_SEX", sex);
    SysFunc::SaveStringData("KW_DATA_CUR_NAME", "小明");
    sounds.clear();
    return open<uiSetSound>(19);
  }
  static uiSetSoundPanel* panel(uiSetSound* screen) { return widget<uiSetSoundPanel>(screen, "KW_SET_SOUND_PANEL"); }
  static void tapItem(uiSetSound* screen, int index) {
    // The item index travels in the low 16 bits: 1 stays 1, while -1 becomes 0xFFFF, the value for
    // no item.
    command(screen, WidgetCodes::kClick, "KW_SET_SOUND_PANEL", 0, static_cast<unsigned>(index) & 0xFFFF);
  }
  // The sounds the Java side was handed, one "voice|text|n" each.
  static std::vector<std::string> handed() {
    std::vector<std::string> out;
    std::istringstream calls(EmbeddedJvm::calls());
    for (std::string line; std::getline(calls, line);) {
      // Keeps only lines that begin with "SetSound(", and keeps them whole, so expectations are
      // spelled like "SetSound(Sound/m3.wav, 快点, 1)".
      if (line.rfind("SetSound(", 0) == 0) out.push_back(line);
    }
    return out;
  }

  std::vector<std::string> sounds;
  engine::AudioEngine::DeviceOpener previous;
};

TEST_F(SoundScreenTest, ThePhrasesComeInFileOrderWithTheVoicesOfThePlayersSex) {
  struct Row {
    const char* sex;  // null: nothing stored
    std::vector<std::string> loaded;
    const char* first;  // played on the first item
  };
  const Row rows[] = {
      {"1", {"load Sound/m3.wav", "load Sound/m1.wav"}, "play Sound/m3.wav"},
      {"0", {"load Sound/w3.wav", "load Sound/w1.wav"}, "play Sound/w3.wav"},
  };
  for (const Row& row : rows) {
    uiSetSound* screen = openAs(row.sex);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->GetSex(), std::atoi(row.sex));
    // Three phrases give only two loads: the voice of the third leads out of the folder with "../"
    // and is left out.
    EXPECT_EQ(sounds, row.loaded) << row.sex << ": the unsafe voices are not loaded";
    ASSERT_EQ(screen->GetTalkList().size(), 3u);
    // The first phrase carries id 3, which shows that the list is not sorted by id.
    EXPECT_EQ(screen->GetTalkList()[0].nIndexId, 3);
    EXPECT_EQ(panel(screen)->GetSoundCount(), 3u);
    EXPECT_STREQ(panel(screen)->GetTextInfo(0)->GetText(), "快点");
    EXPECT_STREQ(panel(screen)->GetTextInfo(1)->GetText(), "") << "no short text";
    EXPECT_EQ(text(screen, "KW_TEXT_NAME"), "小明");
    EXPECT_TRUE(screen->GetCfgGui("KW_PLAYER_SEX")->IsVisible());
    // Drops the load entries so that the tap's play is the only one left to compare.
    sounds.clear();
    tapItem(screen, 0);
    EXPECT_THAT(sounds, ElementsAre(row.first));
    // Takes this row's screen down before the next row opens its own; the screen pointer must not
    // be used past this point.
    director().end();
    director().step(0);
    engine::ReleasePool::instance().drain();
  }
}

TEST_F(SoundScreenTest, AnItemPlaysWhenFirstChosenAndAnUnsafeVoiceNever) {
  uiSetSound* screen = openAs("1");
  ASSERT_NE(screen, nullptr);
  struct Row {
    int index;
    short selected;
    std::vector<std::string> played;
  };
  // The rows share one screen, so their order matters: each starts from the selection the row
  // before left. After item 1 is chosen, the repeat, -1 and 7 all leave it at 1; item 2 then moves
  // it without a sound, and item 0 moves it again and plays.
  const Row rows[] = {
      {1, 1, {"play Sound/m1.wav"}},
      {1, 1, {}},   // the selected one again: nothing
      {-1, 1, {}},  // no item
      {7, 1, {}},   // outside the list
      {2, 2, {}},   // chosen, but "../m2.wav" is not played
      {0, 0, {"play Sound/m3.wav"}},
  };
  for (const Row& row : rows) {
    sounds.clear();
    tapItem(screen, row.index);
    EXPECT_EQ(screen->GetSelected(), row.selected) << row.index;
    EXPECT_EQ(sounds, row.played) << row.index;
  }
}

TEST_F(SoundScreenTest, OnATvBoxOnlyTheNameAndSexShow) {
  // Has to come before openAs, since it replaces the "false" scripted in SetUp and the screen is
  // filled while opening.
  EmbeddedJvm::script("isTV", "true");
  uiSetSound* screen = openAs("0");
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(text(screen, "KW_TEXT_NAME"), "小明");
  EXPECT_TRUE(screen->GetCfgGui("KW_PLAYER_SEX")->IsVisible());
  EXPECT_THAT(screen->GetTalkList(), IsEmpty());
  EXPECT_EQ(panel(screen)->GetSoundCount(), 0u);
  EXPECT_THAT(sounds, IsEmpty());
}

TEST_F(SoundScreenTest, OneConfirmationAtATimeAndItsOkHandsTheVoiceOnThroughEitherBox) {
  uiSetSound* screen = openAs("1");
  ASSERT_NE(screen, nullptr);
  EmbeddedJvm::clearCalls();
  command(screen, WidgetCodes::kClick, "KW_BTN_SET_SOUND");
  EXPECT_FALSE(screen->IsConfirmPending()) << "nothing chosen yet";

  tapItem(screen, 0);
  command(screen, WidgetCodes::kClick, "KW_BTN_SET_SOUND");
  command(screen, WidgetCodes::kClick, "KW_BTN_SET_SOUND");
  EXPECT_TRUE(screen->IsConfirmPending());
  EXPECT_EQ(boxText(screen), "提示/设置［快点］为系统通知声音？");
  // Reading the text again finds nothing, so two presses produced one box.
  EXPECT_EQ(boxText(screen), "") << "the second press opened no box";

  struct Row {
    const char* how;
    std::vector<std::string> handed;
  };
  const Row rows[] = {
      {"cancel", {}},
      {"ok", {"SetSound(Sound/m3.wav, 快点, 1)"}},
      {"system cancel", {}},
      {"system ok", {"SetSound(Sound/m3.wav, 快点, 1)"}},
  };
  // The box opened above is still pending when the first row starts, so that row's press adds none
  // and its cancel answers the earlier box. Later rows start with nothing pending and open their
  // own.
  for (const Row& row : rows) {
    EmbeddedJvm::clearCalls();
    command(screen, WidgetCodes::kClick, "KW_BTN_SET_SOUND");
    ASSERT_TRUE(screen->IsConfirmPending()) << row.how;
    const std::string how = row.how;
    if (how == "ok" || how == "cancel") {
      // The screen's own box answers with a command that carries CONFIRM_BOX, while the system's
      // box calls OnMessageBoxNotify directly, where 0 means OK and 1 cancel.
      command(screen, how == "ok" ? WidgetCodes::kMsgBoxOK : WidgetCodes::kMsgBoxCancel, "KW_MSGBOX_HINT",
              uiSetSound::CONFIRM_BOX);
    } else {
      screen->OnMessageBoxNotify(uiSetSound::CONFIRM_BOX, how == "system ok" ? 0 : 1);
    }
    EXPECT_FALSE(screen->IsConfirmPending()) << row.how;
    EXPECT_EQ(handed(), row.handed) << row.how;
  }

  // An unsafe voice is not handed on, though the box may be answered.
  tapItem(screen, 2);
  EmbeddedJvm::clearCalls();
  command(screen, WidgetCodes::kClick, "KW_BTN_SET_SOUND");
  // Answered with OK, so only the "../m2.wav" voice of item 2 can be what keeps SetSound from
  // being called.
  screen->OnMessageBoxNotify(uiSetSound::CONFIRM_BOX, 0);
  EXPECT_THAT(handed(), IsEmpty());
}

TEST_F(SoundScreenTest, TheConfirmationTextKeepsALongShortTextWhole) {
  const std::string longText(150, 'x');
  const std::string text = uiSetSound::ConfirmText(longText);
  // Looks for all 150 characters directly followed by the closing words, so a cut in either would
  // fail.
  EXPECT_NE(text.find(longText + "］为系统通知声音？"), std::string::npos);
}

TEST_F(SoundScreenTest, BackAlwaysReturnsToTheSettings) {
  // The screen is entered from scene 2, yet back must lead to 7: the entry scene has no say.
  uiSetSound::ms_nFromScene = 2;
  uiSetSound* screen = openAs("1");
  ASSERT_NE(screen, nullptr);
  command(screen, WidgetCodes::kClick, "KW_BTN_BACK");
  EXPECT_EQ(CSceneFlow::ms_nLastTarget, 7);
}

TEST(TalkListTest, APhraseFileThatDoesNotParseGivesNoPhrases) {
  // Cut off in the middle of a tag, the file yields an empty list rather than a partial one.
  EXPECT_THAT(TalkList::Parse("<TalkList><talklist"), IsEmpty());
  // The root may have another name than TalkList, and the unknown element beside the phrase is
  // skipped, which leaves one entry.
  const auto phrases = TalkList::Parse("<A><talklist indexid=\"4\" Text=\"t\"/><other/></A>");
  ASSERT_EQ(phrases.size(), 1u);
  EXPECT_EQ(phrases[0].nIndexId, 4);
  EXPECT_EQ(phrases[0].Voice(1), "") << "a missing voice plays nothing";
}

}  // namespace
