// The help screen over the Android side (its web view records what it is
// asked, its calendar, network reading and settings store are scripted):
// the help texts of a scene data file with three and with five texts, the
// web view's rectangle under the screen's and the widgets' scales, the
// pages each tab opens, every message box closing the web view first, the
// back button, and the suggestion box's refusals and daily limit.
#include "lobby/LobbyRegistrar.h"
#include "lobby/controls/uiPushButton.h"
#include "lobby/entry/SceneHelp.h"
#include "lobby/entry/uiHelp.h"

#include "tests/lobby/WebInvokeCalls.h"
#include "tests/app/AppJvmFixture.h"

#include "app/flow/CSceneFlow.h"
#include "app/flow/ISceneFlow.h"
#include "app/start/IDataCollect.h"

#include "GUI/Source/CGAtr.h"
#include "GUI/Source/CResMgr.h"
#include "GUI/Source/GUIAnimation.h"
#include "GUI/Source/WidgetCodes.h"
#include "GUI/Source/uiEditCtrl.h"
#include "GUI/Source/uiTextCtrl.h"
#include "config/CLCFG.h"
#include "config/ConfigRegistrar.h"
#include "config/EventChildCmd.h"
#include "config/GUIConfig.h"
#include "table/widgets/uiMessageBox.h"

#include "platform/engine/core/Director.h"
#include "platform/engine/core/ReleasePool.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/core/View.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using ::testing::HasSubstr;
using ClientInterface::EVENT::BASIC::EventChildCmd;

constexpr const char* HELP_FIXTURES = LOBBY_FIXTURES "help/";

// The web view's calls in the order the Java side recorded them, as
// "open <page> <parameter> <w> <h> <left> <top>" and "close".
std::vector<std::string> WebCalls() {
  // The last word of a recorded call tells its kind: "3" is a close and "5" an open. Other kinds
  // are passed over, so the tests compare only these two.
  std::vector<std::string> out;
  for (const std::vector<std::string>& words : WebInvokeCalls()) {
    if (words.back() == "3") {
      out.push_back("close");
    } else if (words.back() == "5") {
      // An empty parameter leaves one word fewer.
      const bool noParameter = words.size() == 8;
      // The dash stands in for an empty parameter, so each "open" text has the same number of
      // fields whichever way the call was recorded.
      const std::string parameter = noParameter ? "-" : words[1];
      // Index of the width, one lower when the parameter is missing. The two words after the
      // height are skipped, which puts left and top at i + 4 and i + 5; with a parameter those are
      // words 6 and 7 of nine.
      const std::size_t i = noParameter ? 1 : 2;
      out.push_back("open " + words[0] + " " + parameter + " " + words[i] + " " + words[i + 1] + " " +
                    words[i + 4] + " " + words[i + 5]);
    }
  }
  return out;
}

// Keeps what the screen reports as plain texts, each with its kind in front. Of pushTimes only the
// event name is kept, so the tests say nothing about its other arguments.
class RecordingCollect final : public IDataCollect {
 public:
  std::vector<std::string> events;
  void pushSceneFlow(const std::string& text) override { events.push_back("flow " + text); }
  void pushTimes(const std::string& event, const std::string&, bool, const std::string&) override {
    events.push_back("times " + event);
  }
};

// Runs the real help screen against a scripted Java side. A test scripts the answers it needs,
// opens the screen with open(), acts through command() and then reads the recorded web calls, the
// message box or the stored settings.
class HelpTest : public AppJvmFixture {
 protected:
  void SetUp() override {
    AppJvmFixture::SetUp();
    engine::Files::instance().setSearchPaths({HELP_FIXTURES, TABLE_FIXTURES});
    RegisterConfigTypes();
    RegisterLobbyTypes();
    ASSERT_TRUE(CResMgr::instance()->parseXML("res_table.xml"));
    GUIAnimation::InitAnimationMap("no-such-animations.xml");
    // The collector is a member of the fixture, so TearDown has to uninstall it before the fixture
    // goes; otherwise a dangling pointer would stay behind for the next test.
    IDataCollect::Install(&collect);
    // The game type and channel set here come back in the text "gcid:1041.20001" that the first
    // test expects, with type 41 shown as 1041.
    game().setConfigText(GameConfigText::GameType, "41");
    game().setConfigText(GameConfigText::ChannelType, "20001");
    // An answer with the network up. The suggestion test replaces it with one starting with 0 to
    // take the network away.
    EmbeddedJvm::script("GetCurNet", "1,3,4");
    today(20261221);
    // Scene data and last target are static, so they are set back here to keep a test from seeing
    // what an earlier one loaded or chose.
    CSceneFlow::ms_sceneData = {};
    CSceneFlow::ms_nLastTarget = 0;
  }
  // The screen is taken down while the Java side still stands, and the base fixture goes last, in
  // the reverse of SetUp.
  void TearDown() override {
    CGAtr::ReleaseWillDeletes();
    director().end();
    director().step(0);
    engine::ReleasePool::instance().drain();
    GUIConfigRemoveCache();
    CLCFG::ms_UpdateCfgMap.clear();
    IDataCollect::Install(nullptr);
    CSceneFlow::ms_sceneData = {};
    AppJvmFixture::TearDown();
  }
  static engine::Director& director() { return engine::Director::getInstance(); }

  // Scripts the calendar from a number written as year, month and day digits. Dividing by 10000
  // leaves the year, the middle pair comes from / 100 % 100, and % 100 leaves the day. The three
  // fields after them stay the same for every day.
  static void today(int ymd) {
    const std::string date = std::to_string(ymd / 10000) + "," + std::to_string(ymd / 100 % 100) + "," +
                             std::to_string(ymd % 100) + ",0,1,0";
    EmbeddedJvm::script("GetCurCalendar", date.c_str());
  }

  // The help screen on a view of the frame size; its root.
  uiHelp* open(float width = 960, float height = 640) {
    auto* view = new engine::View();
    view->setFrameSize(width, height);
    director().setView(view);
    // Gives up the reference that came with new; from here on the view lives by the director's
    // hold on it.
    view->release();
    // Cleared before the scene is made, so the record holds just what this opening asked for and
    // its first entry is the first page.
    EmbeddedJvm::clearCalls();
    engine::Scene* scene = ISceneFlow::getScenePtr(4);
    // ASSERT macros cannot be used in a function that returns a value, so the failure is noted
    // with EXPECT and null is returned; callers assert on the result.
    EXPECT_NE(scene, nullptr);
    if (!scene) return nullptr;
    director().runWithScene(scene);
    director().step(1.0f / 60);
    auto* layer = dynamic_cast<SceneHelp*>(scene->getChildren().front());
    return layer ? dynamic_cast<uiHelp*>(layer->GetRootGui()) : nullptr;
  }
  // Hands the screen a child command as if the widget with that key had sent it. The widget itself
  // is not touched, so a radio button's own state does not change through this. The screen's
  // answer is returned for tests that check a refusal.
  int command(uiHelp* help, unsigned code, const char* key) {
    EventChildCmd cmd;
    cmd.SetKey(key);
    cmd.command = code;
    return help->Invoke(nullptr, EventChildCmd::ID, reinterpret_cast<const char*>(&cmd), sizeof cmd);
  }
  // Null both when the key is unknown and when the widget is of another type, because a
  // dynamic_cast of null is null.
  template <class T>
  T* widget(uiHelp* help, const char* key) {
    return dynamic_cast<T*>(help->GetCfgGui(key));
  }
  // Whether the widget exists and shows.
  static bool shown(uiHelp* help, const char* key) {
    GUI* widget = help->GetCfgGui(key);
    return widget && widget->IsVisible();
  }
  // Reads the message box and hides it again, so a text is seen once and the next call answers ""
  // unless a new box has come up. The text is copied before the box is hidden.
  std::string boxText(uiHelp* help) {
    auto* box = widget<uiMessageBox>(help, "KW_MSGBOX_HINT");
    if (!box || !box->IsVisible()) return "";
    auto* label = widget<uiTextCtrl>(help, "KW_TEXT_HINT");
    const std::string text = label ? label->GetText() : "";
    box->SetVisible(FALSE);
    return text;
  }
  // Returns void because ASSERT_NE requires it. A failure there ends this helper, not the test
  // that called it.
  void write(uiHelp* help, const char* text) {
    auto* edit = widget<uiEditCtrl>(help, "KW_HELP_SUGGEST_CONTENT");
    ASSERT_NE(edit, nullptr);
    edit->SetText(text, 0);
  }

  RecordingCollect collect;
};

TEST_F(HelpTest, TheHelpTextsFillTheirWidgetsAndTheRestStayEmpty) {
  struct Row {
    const char* file;
    std::vector<std::string> texts;
  };
  // The screen has five text widgets whatever the file holds, so the three-text file must leave
  // the last two present but empty.
  const Row rows[] = {
      {"SceneData_three.xml", {"第一条", "第二条", "第三条", "", ""}},
      {"SceneData_five.xml", {"一", "二", "三", "四", "五"}},
  };
  for (const Row& row : rows) {
    CSceneFlow::ms_sceneData = {};
    ASSERT_TRUE(CSceneFlow::loadSceneData(std::string(HELP_FIXTURES) + row.file));
    uiHelp* help = open();
    ASSERT_NE(help, nullptr);
    for (int i = 0; i < 5; ++i) {
      auto* text = widget<uiTextCtrl>(help, ("KW_TEXT_HELP_" + std::to_string(i)).c_str());
      ASSERT_NE(text, nullptr);
      EXPECT_EQ(text->GetText(), row.texts[static_cast<std::size_t>(i)]) << row.file << " " << i;
      EXPECT_EQ(text->GetLineLimit(), 5000u);
    }
    auto* gcid = widget<uiTextCtrl>(help, "KW_ID_GAMETYPE_CHANNEL");
    ASSERT_NE(gcid, nullptr);
    EXPECT_EQ(gcid->GetText(), std::string("gcid:1041.20001"));
    EXPECT_FALSE(shown(help, "KW_BTN_HELP_SUGGEST_PANEL"));
    // A superset is enough, since the screen may report more than these two events.
    EXPECT_THAT(collect.events, ::testing::IsSupersetOf({"times 进入帮助", "flow 帮助"}));
    // The screen is taken down inside the loop, so the next row opens a new one with its own scene
    // data.
    director().end();
    director().step(0);
    engine::ReleasePool::instance().drain();
  }
}

TEST_F(HelpTest, TheWebViewTakesThePlaceholdersRectangleUnderEveryScale) {
  struct Row {
    float width, height;
    std::string first;  // the first page as the Java side got it
  };
  EmbeddedJvm::device(7, "device-7");
  // The placeholder is 300 x 400 at (120, 100). At 1280 x 720 the scale is 720 / 640 = 1.125,
  // which gives 337.5, 450, 135 and 112.5; the fractions are cut off, not rounded. The scripted
  // device name arrives as the page's parameter.
  const Row rows[] = {
      {960, 640, "open Help/Help1.html device-7 300 400 120 100"},
      {1280, 720, "open Help/Help1.html device-7 337 450 135 112"},
  };
  for (const Row& row : rows) {
    uiHelp* help = open(row.width, row.height);
    ASSERT_NE(help, nullptr);
    const auto calls = WebCalls();
    ASSERT_FALSE(calls.empty()) << row.width;
    EXPECT_EQ(calls.front(), row.first) << row.width;
    director().end();
    director().step(0);
    engine::ReleasePool::instance().drain();
  }
}

TEST_F(HelpTest, EachTabOpensItsPageAndTheSuggestionTabClosesTheView) {
  uiHelp* help = open();
  ASSERT_NE(help, nullptr);
  struct Row {
    const char* tab;
    std::vector<std::string> calls;
    bool panel;
  };
  // The rows run in order on one screen and build on each other. The third closes the web view, so
  // the fourth, already on the suggestion panel, must make no call at all, and the last opens the
  // view again and hides the panel.
  const Row rows[] = {
      {"KW_BTN_HELP_QUESTION", {"open Help/Help2.html - 300 400 120 100"}, false},
      {"KW_BTN_HELP_VISION", {"open Help/Help4.html - 300 400 120 100"}, false},
      {"KW_BTN_HELP_SUGGEST_INCLIENT", {"close"}, true},
      {"KW_BTN_HELP_SUGGEST", {}, true},
      {"KW_BTN_HELP_RULE", {"open Help/Help1.html - 300 400 120 100"}, false},
  };
  for (const Row& row : rows) {
    EmbeddedJvm::clearCalls();
    command(help, WidgetCodes::kRadioChosen, row.tab);
    EXPECT_EQ(WebCalls(), row.calls) << row.tab;
    EXPECT_EQ(shown(help, "KW_BTN_HELP_SUGGEST_PANEL"), row.panel) << row.tab;
  }

  EmbeddedJvm::clearCalls();
  command(help, WidgetCodes::kClick, "KW_BTN_BACK");
  EXPECT_EQ(WebCalls(), std::vector<std::string>{"close"});
  EXPECT_EQ(CSceneFlow::ms_nLastTarget, 2) << "back to the scene it came from";
}

TEST_F(HelpTest, EveryMessageBoxClosesTheWebViewFirst) {
  uiHelp* help = open();
  ASSERT_NE(help, nullptr);
  EmbeddedJvm::clearCalls();
  help->ShowMessageBox("提示", "文字", TRUE, 0);
  // The whole list is compared, so a second close or a page opened again behind the box would fail
  // too.
  EXPECT_EQ(WebCalls(), std::vector<std::string>{"close"});
  EXPECT_EQ(boxText(help), "文字");
}

TEST_F(HelpTest, ASuggestionIsRefusedWithoutNetworkOrTextAndElevenADayAreAccepted) {
  uiHelp* help = open();
  ASSERT_NE(help, nullptr);
  EmbeddedJvm::script("GetCurNet", "0,0,4");
  write(help, "很好");
  // The refusal is checked three ways: by the result -1, by the box, and by the text that stays in
  // the field so the player need not write it again.
  EXPECT_EQ(command(help, WidgetCodes::kClick, "KW_BTN_HELP_SUGGEST_SUBMIT"), -1);
  EXPECT_EQ(boxText(help), "您没有连接网络，暂时无法提交！");
  auto* edit = widget<uiEditCtrl>(help, "KW_HELP_SUGGEST_CONTENT");
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(edit->GetText(), std::string("很好")) << "kept";

  // The network is back before the empty text is tried, so this refusal can only be about the
  // text.
  EmbeddedJvm::script("GetCurNet", "1,3,4");
  write(help, "");
  command(help, WidgetCodes::kClick, "KW_BTN_HELP_SUGGEST_SUBMIT");
  EXPECT_EQ(boxText(help), "请填写内容后再提交！");

  struct Row {
    int day;
    int count;  // suggestions sent on that day
    bool lastAccepted;
  };
  // The count carries over from row to row. The first two rows together send twelve on one day,
  // and the third sends the first of the next day.
  const Row rows[] = {
      {20261221, 11, true},   // the eleventh is accepted
      {20261221, 1, false},   // the twelfth is refused
      {20261222, 1, true},    // just after midnight a new day counts
  };
  for (const Row& row : rows) {
    today(row.day);
    bool accepted = false;
    for (int i = 0; i < row.count; ++i) {
      write(help, "建议");
      command(help, WidgetCodes::kClick, "KW_BTN_HELP_SUGGEST_SUBMIT");
      const std::string text = boxText(help);
      // An accepted suggestion is known by the thanks in its message box; any other text, or no
      // box, counts as a refusal.
      accepted = text.find("感谢您") != std::string::npos;
      // Inside a row only the last suggestion may be refused; whether it should be is checked
      // after the loop.
      EXPECT_TRUE(accepted || i == row.count - 1) << row.day << " #" << i;
    }
    EXPECT_EQ(accepted, row.lastAccepted) << row.day;
    EXPECT_EQ(SysFunc::LoadIntData("KW_DATA_SUGGEST_DATE"), row.day);
  }
  // A day's first suggestion leaves the stored count at 0, not 1, which is why the limit works out
  // at eleven and not ten.
  EXPECT_EQ(SysFunc::LoadIntData("KW_DATA_SUGGEST_TIMES"), 0) << "the new day's first";
}

}  // namespace
