// Every screen the single-player table shows in a whole game, drawn headless
// on the shipped assets and read as a person reads it: the waiting table,
// each panel opened and closed by touches through the engine's input, the
// deal, the claim panel and the end panel. On each screen no two texts lie
// over one another (unless one sits on a panel drawn over the other), every
// text fits its box and stands out from the pixels behind it (a luminance
// ratio of at least 3), and no binder failed nor a file went missing while
// the table was built. Each screen's snapshot goes to the build folder.

#include "tests/app/bridge/LogCapture.h"
#include "tests/table/SinglePlayerTableTest.h"
#include "tests/table/ScreenAudit.h"

#include "table/area/GameAreaCodes.h"
#include "table/area/uiGameArea.h"
#include "table/frame/ICheckControl.h"
#include "table/frame/MainWnd.h"

#include "client/IPLAYER.h"

#include "config/CBinder.h"

#include "GUI/Source/GUI.h"
#include "GUI/Source/uiBMText.h"
#include "GUI/Source/uiTextCtrl.h"

#include "platform/engine/core/Input.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

using ::testing::IsEmpty;

namespace {

constexpr std::time_t kStart = 1700000000;
constexpr int kHandFrames = 60 * 60 * 4;
// A panel's in- or out-animation is over by then.
constexpr int kSettleFrames = 45;
// The end panel has dropped in and shown its last flag by then.
constexpr int kEndPanelFrames = 240;


struct Size {
  int width, height;
};

// A panel of the waiting table: the buttons tapped in turn to open it, the
// panel that shows, and what closes it (a button, or a tap on the table
// outside it when empty).
struct PanelCase {
  const char* screen;
  std::vector<const char*> openers;
  const char* panel;
  const char* closer;
};

const std::vector<PanelCase> kPanels = {
    {"menu", {"KW_GAMETOOLS"}, "MenuPanel", ""},
    {"exit", {"KW_BTN_EXIT_MENU"}, "KW_BUFFER_EXIT_BTNS", ""},
    {"settings", {"KW_BTN_SET_INGAME"}, "KW_GUI_SET_INGAME", "KW_BTN_SETPANEL_CLOSE"},
    {"robot", {"KW_BTN_ROBOT", "KW_BTN_ROBOT"}, "KW_ROBOT_PANEL", "KW_ROBOT_CLOSE"},
    {"menu_robot", {"KW_GAMETOOLS", "BtnRobot"}, "RobotPanel", "RobotClose"},
    {"task", {"KW_BTN_CONSOLETASK"}, "KW_CONSOLETASK_PANEL", "KW_BTN_CONSOLETASK"},
    {"emotion", {"KW_BTN_EMOTION"}, "KW_GUI_EMOTION_BACK", ""},
    {"chat", {"KW_GAMETOOLS", "BtnChat"}, "KW_GUI_CHAT_BACK", ""},
    {"face_info", {"KW_PLAYER_FACE_0"}, "KW_PLAYER_INFO", ""},
    {"restart", {"KW_CONSOLE_RESET"}, "GameMessageBox", "KW_MESSAGE_BOX_CANCEL"},
};

// The text a label of either kind shows.
std::string TextOf(GUI* widget) {
  const char* text = nullptr;
  if (auto* label = dynamic_cast<uiTextCtrl*>(widget)) text = label->GetText();
  if (auto* label = dynamic_cast<uiBMText*>(widget)) text = label->GetText();
  return text ? text : "";
}

// The widget of the key inside the configured widget.
GUI* Inside(GUI* panel, const char* key) {
  auto* binder = dynamic_cast<CBinder*>(panel);
  return binder ? binder->FindGuiFromChild(key) : nullptr;
}

class TableScreensTest : public SinglePlayerTableTest<::testing::TestWithParam<Size>> {
 protected:
  void Start() {
    StartTable(GetParam().width, GetParam().height, kStart);
    if (!HasFatalFailure()) player->Watch(kSettleFrames);
  }

  bool Shown(const char* key) const { return TouchPlayer::Shown(Find(key)); }
  // Shown and at least partly inside the frame (a panel may wait off it).
  bool OnScreen(const char* key) const {
    if (!Shown(key)) return false;
    Rect drawn;
    Find(key)->GetWorldRectInScale(drawn);
    const Size size = GetParam();
    return drawn.right > 0 && drawn.bottom > 0 && drawn.left < size.width && drawn.top < size.height;
  }

  std::string Name(const std::string& screen) const {
    const Size size = GetParam();
    return screen + "_" + std::to_string(size.width) + "x" + std::to_string(size.height);
  }

  // The screen as drawn: its snapshot written, its texts read.
  void Audit(const std::string& screen) {
    SCOPED_TRACE(Name(screen));
    const std::string file = std::string(TABLE_SNAPSHOT_DIR) + "screen_" + Name(screen) + ".png";
    EXPECT_TRUE(view->snapshot(file)) << file;
    const GUI* root = Find("KW_TABLE_CLOTH");
    ASSERT_NE(root, nullptr);
    const float scale = view->getScaleX();
    const ScreenAudit audit(root->GetParent(), view->readPixels(), scale);
    EXPECT_THAT(audit.Overlaps(), IsEmpty());
    EXPECT_THAT(audit.Cut(), IsEmpty());
    EXPECT_THAT(audit.OffScreen(), IsEmpty());
    EXPECT_THAT(audit.Hollow({"Common.Bubble", "Common.Dialog"}), IsEmpty());
    EXPECT_THAT(audit.Faint(), IsEmpty());
  }

  void TapKey(const char* key) {
    GUI* widget = Find(key);
    ASSERT_TRUE(TouchPlayer::Shown(widget)) << key << " is not on screen";
    TouchPlayer::Tap(widget);
    player->Watch(kSettleFrames);
  }

};

TEST_P(TableScreensTest, TheTableIsBuiltWithEveryBinderAndFile) {
  LogCapture log;
  Start();
  if (HasFatalFailure()) return;
  for (const std::string& line : log.texts()) {
    EXPECT_EQ(line.find("CreateBinder Failed"), std::string::npos) << line;
    EXPECT_EQ(line.find("missing"), std::string::npos) << line;
    EXPECT_EQ(line.find("cannot"), std::string::npos) << line;
  }
}

TEST_P(TableScreensTest, EachPanelOpensReadsWellAndCloses) {
  Start();
  if (HasFatalFailure()) return;
  Audit("waiting");
  for (const PanelCase& c : kPanels) {
    SCOPED_TRACE(c.screen);
    for (const char* opener : c.openers) TapKey(opener);
    EXPECT_TRUE(OnScreen(c.panel)) << c.panel << " did not open";
    Audit(c.screen);
    if (*c.closer != '\0') {
      TapKey(c.closer);
    } else {
      TouchPlayer::Tap(Find("KW_TABLE_CLOTH"));
      player->Watch(kSettleFrames);
    }
    EXPECT_FALSE(OnScreen(c.panel)) << c.panel << " did not close";
  }
}

TEST_P(TableScreensTest, TheHandReadsWellFromDealToEndPanel) {
  Start();
  if (HasFatalFailure()) return;
  ASSERT_GE(player->PlayUntil([this] { return Shown("KW_MAH_CLOCK"); }, kHandFrames), 0) << "no deal";
  player->Watch(kSettleFrames);
  Audit("dealt");
  ASSERT_GE(player->PlayUntil([this] { return Shown(TouchPlayer::kActionPanel); }, kHandFrames), 0);
  Audit("claim");
  ASSERT_GE(player->PlayUntil([this] { return Shown("KW_END_PANEL"); }, kHandFrames), 0) << "no end panel";
  // The panel falls in, then its flags pop up one after another.
  player->Watch(kEndPanelFrames);
  Audit("end_panel");
  // The hand's tile guides went with it.
  for (const char* guide : {"GuiderArrowExist", "GuiderHintMahExist", "GuiderArrowAlready4", "GuiderHintMahAlready4"})
    EXPECT_FALSE(Shown(guide)) << guide;
  // Each seat's row keeps a margin inside the panel.
  Rect panel;
  Find("KW_END_PANEL")->GetWorldRectInScale(panel);
  for (int row = 0; row < 4; ++row) {
    const std::string key = "KW_END_PLAYER_" + std::to_string(row);
    if (!Shown(key.c_str())) continue;
    Rect drawn;
    Find(key)->GetWorldRectInScale(drawn);
    EXPECT_GE(drawn.left - panel.left, 8) << key;
    EXPECT_GE(panel.right - drawn.right, 8) << key;
    EXPECT_GE(drawn.top - panel.top, 8) << key;
  }
}

// A tapped face's panel shows its player in the panel's own fields (the
// faces hold labels of the same keys).
TEST_P(TableScreensTest, ATappedFacesPanelShowsItsPlayer) {
  Start();
  if (HasFatalFailure()) return;
  TapKey("KW_PLAYER_FACE_0");
  GUI* panel = Find("KW_PLAYER_INFO");
  ASSERT_TRUE(OnScreen("KW_PLAYER_INFO"));
  const std::string name = TextOf(Inside(Find("KW_PLAYER_FACE_0"), "KW_PF_TEXT_NAME"));
  ASSERT_FALSE(name.empty());
  EXPECT_EQ(TextOf(Inside(panel, "KW_PF_TEXT_NAME")), name);
  for (const char* key : {"KW_PINFO_TEXT_ID", "KW_PF_TEXT_SCORE", "KW_PF_TEXT_WINLOST", "KW_PINFO_TEXT_ALLROUNG"}) {
    ASSERT_NE(Inside(panel, key), nullptr) << key;
    EXPECT_NE(TextOf(Inside(panel, key)), "") << key;
  }
}

// Each seated player's face shows the picture of the player's sex, in the
// face's own frame and in the drawn pixels: the man's is the blue one.
TEST_P(TableScreensTest, EachFaceShowsThePictureOfItsPlayersSex) {
  Start();
  if (HasFatalFailure()) return;
  const engine::Image pixels = view->readPixels();
  const float scale = view->getScaleX();
  int seated = 0;
  for (short local = 0; local < 4; ++local) {
    const std::string key = "KW_PLAYER_FACE_" + std::to_string(local);
    SCOPED_TRACE(key);
    GCFW::IPLAYER* seat = nullptr;
    if (!Window()->GetPlayingPlayerBySeat(Window()->GetSeatByLocal(local), seat) || !seat) continue;
    ++seated;
    ASSERT_TRUE(Shown(key.c_str()));
    GUI* picture = Inside(Find(key), "KW_PF_DEFFACE");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->GetAniFrameFocus(), seat->IsMale() ? 1 : 0);
    // The face's coloured ring, left of its middle.
    Rect drawn;
    picture->GetWorldRectInScale(drawn);
    const auto ring = pixels.pixel(static_cast<int>((drawn.left + 6) * scale + view->getViewport().origin.x),
                                   static_cast<int>((drawn.top + drawn.bottom) / 2 * scale +
                                                    view->getViewport().origin.y));
    EXPECT_EQ(ring.b > ring.r, seat->IsMale()) << int(ring.r) << "," << int(ring.g) << "," << int(ring.b);
  }
  EXPECT_EQ(seated, 4);
}

// A face's score reads as its name plate's beans, before the first hand
// and after it.
TEST_P(TableScreensTest, EachFacesScoreIsTheBeansOfItsNamePlate) {
  Start();
  if (HasFatalFailure()) return;
  const auto check = [this](const char* when) {
    SCOPED_TRACE(when);
    for (short local = 0; local < 4; ++local) {
      const std::string face = "KW_PLAYER_FACE_" + std::to_string(local);
      const std::string plate = "KW_PLAYER_NAME_" + std::to_string(local);
      if (!Shown(face.c_str())) continue;
      const std::string score = TextOf(Inside(Find(face), "KW_PF_TEXT_SCORE"));
      ASSERT_FALSE(score.empty()) << face;
      EXPECT_NE(TextOf(Find(plate)).find("(开心豆" + score + ")"), std::string::npos)
          << face << " " << score << " / " << TextOf(Find(plate));
    }
  };
  check("waiting");
  ASSERT_GE(player->PlayUntil([this] { return Shown("KW_END_PANEL"); }, kHandFrames), 0) << "no end panel";
  player->Watch(kEndPanelFrames);
  check("after the hand");
}

// The trust notice and its button, shown once the player's turn timed out
// into trust, cover nothing of the table.
TEST_P(TableScreensTest, TheTrustNoticeCoversNothing) {
  Start();
  if (HasFatalFailure()) return;
  ASSERT_GE(player->PlayUntil([this] { return Shown("KW_MAH_CLOCK"); }, kHandFrames), 0) << "no deal";
  // The player leaves the turn alone until its clock runs out.
  for (int frame = 0; frame < kHandFrames && !Shown("KW_TRUST_PANEL"); ++frame) player->Watch(1);
  player->Watch(kSettleFrames);
  ASSERT_TRUE(Shown("KW_TRUST_PANEL"));
  ASSERT_TRUE(Shown("KW_BTN_NOT_TRUST"));
  Audit("trust");
  const GUI* root = Find("KW_TABLE_CLOTH")->GetParent();
  const ScreenAudit audit(root, view->readPixels(), view->getScaleX());
  for (const char* cover : {"KW_TRUST_PANEL", "KW_BTN_NOT_TRUST"}) EXPECT_THAT(audit.Under(Find(cover)), IsEmpty());
}

// The disband box of an online table, in each of its questions: it reads
// well and its cancel closes it.
TEST_P(TableScreensTest, TheDisbandBoxReadsWellAndCloses) {
  Start();
  if (HasFatalFailure()) return;
  auto* area = dynamic_cast<uiGameArea*>(Window()->GetGameArea());
  ASSERT_NE(area, nullptr);
  const short own = area->GetMySeatNo();
  const struct {
    const char* screen;
    short seat;
    int kind;
  } cases[] = {
      {"disband_ask", own, GameAreaCodes::kJieSanOwnMenu},
      {"disband_asked", static_cast<short>((own + 1) % 4), GameAreaCodes::kJieSanRequest},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.screen);
    area->ShowSanZhuo(c.seat, c.kind);
    player->Watch(kSettleFrames);
    ASSERT_TRUE(OnScreen("SanZhuoMessageBox"));
    EXPECT_NE(TextOf(Find("SanZhuoText")), "");
    Audit(c.screen);
    TapKey("KW_MESSAGE_BOX_CANCEL_SANZHUO");
    EXPECT_FALSE(OnScreen("SanZhuoMessageBox"));
  }
}

// The knob of a bar follows a drag through the engine's input, and the
// panel's value follows the knob.
TEST_P(TableScreensTest, TheRobotKnobDragsTheLevelAlong) {
  Start();
  if (HasFatalFailure()) return;
  TapKey("KW_BTN_ROBOT");
  auto* text = dynamic_cast<uiTextCtrl*>(Find("KW_ROBOT_TEXT"));
  ASSERT_NE(text, nullptr);
  const GUI* bar = Find("KW_ROBOT_SCROLL_BAR");
  ASSERT_NE(bar, nullptr);
  Rect track;
  bar->GetWorldRectInScale(track);
  const float scale = view->getScaleX();
  const float y = (track.top + track.bottom) / 2 * scale + view->getViewport().origin.y;
  const auto pixel = [&](float x) { return x * scale + view->getViewport().origin.x; };
  struct Drag {
    float to;  // share of the track
    const char* level;
  };
  // Each drag takes the knob where the last one left it.
  Rect knob;
  Find("KW_SCROLL_BTN_MOVE")->GetWorldRectInScale(knob);
  float x = pixel((knob.left + knob.right) / 2);
  for (const Drag& d : {Drag{1.0f, "Level  10"}, Drag{0.0f, "Level  1"}, Drag{0.5f, "Level  6"}}) {
    SCOPED_TRACE(d.to);
    const float target = pixel(track.left + 14 + d.to * (track.right - track.left - 28));
    engine::Input::touchBegan(0, x, y);
    for (int step = 0; step < 10; ++step) {
      x += (target - x) / (10 - step);
      engine::Input::touchMoved(0, x, y);
      player->Watch(1);
    }
    engine::Input::touchEnded(0, x, y);
    player->Watch(5);
    EXPECT_STREQ(text->GetText(), d.level);
  }
}

// A switch of the settings turns over at a tap and back at the next.
TEST_P(TableScreensTest, ASettingsSwitchTurnsAtEachTap) {
  Start();
  if (HasFatalFailure()) return;
  TapKey("KW_BTN_SET_INGAME");
  for (const char* key : {"KW_BTN_LOCAL_LAN", "KW_BTN_AUTO_START"}) {
    SCOPED_TRACE(key);
    ICheckControl* box = CheckControlOf(Find(key));
    ASSERT_NE(box, nullptr);
    const UINT before = box->GetCheck();
    TapKey(key);
    EXPECT_NE(box->GetCheck(), before);
    TapKey(key);
    EXPECT_EQ(box->GetCheck(), before);
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, TableScreensTest, ::testing::Values(Size{960, 640}, Size{1280, 720}),
                         [](const ::testing::TestParamInfo<Size>& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
