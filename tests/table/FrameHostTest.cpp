// A single-player table on the real in-process server and the shipped
// "KW_FRAMEWORK" layout, drawn headless at 960 x 640: four players sit
// down with their names and scores on their faces, a touch on the start
// button sends the start and the server confirms it, and malformed
// framework packets in between are dropped. The picture of the table before
// the start goes to the build folder; probes find the faces where the
// layout puts them, drawn over the cloth.
#include "tests/table/LayoutSceneFactory.h"
#include "tests/table/ShippedTableTest.h"

#include "tests/app/bridge/LogCapture.h"

#include "app/flow/ISceneFactory.h"
#include "app/caches/LobbyDataCache.h"
#include "lobby/LobbyRegistrar.h"
#include "lobby/controls/uiPushButton.h"
#include "table/frame/IChatPanel.h"
#include "table/frame/ICheckControl.h"
#include "server/FrameworkRecords.h"
#include "table/frame/MainWnd.h"
#include "table/area/uiGameInterface.h"
#include "table/widgets/uiPlayerFace.h"

#include "GUI/Source/uiBMText.h"
#include "platform/engine/media/Image.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The table area: the own seat drawn at the bottom (local 1), and every
// player start it is told of.
class SeatingArea : public GCFW::uiGameInterface {
 public:
  explicit SeatingArea(GCFW::uiFrameworkInterface* frame) : m_frame(frame) {}
  int OnNotifyMessage(unsigned int, unsigned int, unsigned long, const std::string&, long,
                      const std::string&) override {
    return 0;
  }
  int OnPlayerStart(unsigned long long user, unsigned long) override {
    starts.push_back(static_cast<long long>(user));
    return 0;
  }
  short GetLocalBySeat(short seat) override { return static_cast<short>((seat - OwnSeat() + 5) % 4); }
  short GetSeatByLocal(short local) override { return static_cast<short>((local + OwnSeat() + 3) % 4); }
  int GetMaxPlayer() override { return 4; }

  std::vector<long long> starts;

 private:
  short OwnSeat() const {
    GCFW::IPLAYER* self = nullptr;
    return m_frame && m_frame->GetSelfPlayer(self) ? self->getSeat() : 0;
  }
  GCFW::uiFrameworkInterface* m_frame;
};

// A rectangle as "FrameworkConfig.xml" places it.
struct Area {
  const char* key;
  float x, y, w, h;
};

class FrameHostTest : public ShippedTableTest {
 protected:
  void SetUp() override {
    ShippedTableTest::SetUp();
    // The shipped layout's buttons are the lobby's.
    ASSERT_TRUE(RegisterLobbyTypes());
    LobbyDataCache::sharedCache()->setRoomMode(0);
    previousFactory = ISceneFactory::Get();
    ISceneFactory::Install(&factory);
    previousCreator = GCFW::uiGameInterface::SetCreator(&MakeArea);
  }

  void TearDown() override {
    GCFW::uiGameInterface::SetCreator(previousCreator);
    ISceneFactory::Install(previousFactory);
    s_area = nullptr;
    ShippedTableTest::TearDown();
  }

  static GCFW::uiGameInterface* MakeArea(int w, int h, GUI*, GCFW::uiFrameworkInterface* frame) {
    auto* made = new SeatingArea(frame);
    if (!made->Create("area", w, h, nullptr, nullptr)) {
      delete made;
      return nullptr;
    }
    s_area = made;
    return made;
  }

  GUI* Get(const char* key) const { return table->GetCfgGui("", key); }
  static std::string TextOf(uiBMText* text) { return text && text->GetText() ? text->GetText() : ""; }

  // The picture shows something other than the bare cloth in more than a
  // quarter of the probes of the rectangle's inner part.
  bool DrawnOverCloth(const Area& a) const {
    int covered = 0, probes = 0;
    for (int i = 1; i < 8; ++i) {
      for (int j = 1; j < 8; ++j, ++probes) {
        const auto c = window.pixel(static_cast<int>(a.x + a.w * i / 8), static_cast<int>(a.y + a.h * j / 8));
        if (std::abs(c.r - cloth.r) + std::abs(c.g - cloth.g) + std::abs(c.b - cloth.b) > 60) ++covered;
      }
    }
    return covered * 4 > probes;
  }
  Area Placed(const char* key) const {
    GUI* widget = Get(key);
    EXPECT_NE(widget, nullptr) << key;
    Rect drawn{};
    if (widget) widget->GetWorldRectInScale(drawn);
    return {key, drawn.left, drawn.top, drawn.width(), drawn.height()};
  }

  MainWnd* table = nullptr;
  LayoutSceneFactory factory{"FrameworkConfig.xml"};
  engine::Image window;
  engine::Image::Color cloth{};
  static inline SeatingArea* s_area = nullptr;

 private:
  ISceneFactory* previousFactory = nullptr;
  GCFW::uiGameInterface::Creator previousCreator = nullptr;
};

TEST_F(FrameHostTest, FourPlayersSitDownAndTheStartButtonStartsTheGame) {
  table = dynamic_cast<MainWnd*>(IMainView::createConsole(960, 640));
  ASSERT_NE(table, nullptr);
  top->AppendChild(table, 0, 0);
  ASSERT_NE(s_area, nullptr);
  table->UserEnter(false);
  frames(2);

  // Every seat is taken and its face, where the layout puts it, shows the
  // player's name and score.
  const Area faces[] = {{"KW_PLAYER_FACE_0", 14, 20, 72, 72},
                        {"KW_PLAYER_FACE_1", 24, 530, 72, 72},
                        {"KW_PLAYER_FACE_2", 874, 20, 72, 72},
                        {"KW_PLAYER_FACE_3", 226, 4, 72, 72}};
  for (short seat = 0; seat < 4; ++seat) {
    SCOPED_TRACE(seat);
    GCFW::IPLAYER* player = nullptr;
    ASSERT_TRUE(table->GetPlayingPlayerBySeat(seat, player));
    const Area& at = faces[s_area->GetLocalBySeat(seat)];
    auto* face = dynamic_cast<uiPlayerFace*>(Get(at.key));
    ASSERT_NE(face, nullptr);
    EXPECT_TRUE(face->IsVisible());
    EXPECT_FALSE(std::string(player->getNickName()).empty());
    EXPECT_EQ(TextOf(face->GetLPTextName()), player->getNickName());
    EXPECT_EQ(TextOf(face->GetLPTextScore()), std::to_string(player->getPlayTypeScore()));
    const Point middle = Middle(face);
    EXPECT_NEAR(middle.x, at.x + at.w / 2, 1.0f);
    EXPECT_NEAR(middle.y, at.y + at.h / 2, 1.0f);
  }
  GUI* start = Get("KW_BTN_START_GAME");
  ASSERT_NE(start, nullptr);
  EXPECT_TRUE(start->IsVisible());

  // Malformed framework packets from the server's side are dropped, each
  // with one log line, and change no player.
  {
    LogCapture capture;
    const char junk[3] = {1, 2, 3};
    for (unsigned short type : {msgPlayerData::TYPE, msgPlayerLeave::TYPE, msgPlayerStart::TYPE}) {
      table->SendMsg(type, junk, sizeof junk);
    }
    EXPECT_EQ(capture.texts().size(), 3u);
  }
  for (short seat = 0; seat < 4; ++seat) {
    GCFW::IPLAYER* player = nullptr;
    EXPECT_TRUE(table->GetPlayingPlayerBySeat(seat, player)) << seat;
  }

  // The picture before the start: cloth, faces, the start button and the
  // chat (emotion) button.
  frames(30);
  window = headless->readPixels();
  ASSERT_EQ(window.width(), 960);
  ASSERT_EQ(window.height(), 640);
  const std::string file = std::string(TABLE_SNAPSHOT_DIR) + "frame_table.png";
  EXPECT_TRUE(headless->snapshot(file));
  std::printf("frame snapshot: %s\n", file.c_str());
  cloth = window.pixel(480, 300);
  for (const Area& face : faces) EXPECT_TRUE(DrawnOverCloth(face)) << face.key;
  for (const char* button : {"KW_BTN_START_GAME", "KW_BTN_EMOTION"}) {
    EXPECT_TRUE(DrawnOverCloth(Placed(button))) << button;
  }
  EXPECT_FALSE(DrawnOverCloth({"cloth", 400, 260, 160, 80}));

  // A touch on the start button: the server confirms the own start.
  long long self = 0;
  ASSERT_TRUE(table->GetSelfUserID(self));
  s_area->starts.clear();
  const Point middle = Middle(start);
  Tap(middle.x, middle.y);
  frames(2);
  EXPECT_NE(std::find(s_area->starts.begin(), s_area->starts.end(), self), s_area->starts.end());
  EXPECT_FALSE(start->IsVisible());
}

TEST_F(FrameHostTest, TheSettingsSwitchesAndChatListsAreTheLobbysWidgets) {
  table = dynamic_cast<MainWnd*>(IMainView::createConsole(960, 640));
  ASSERT_NE(table, nullptr);
  top->AppendChild(table, 0, 0);
  frames(2);
  for (const char* key : {"KW_BTN_LOCAL_LAN", "KW_BTN_LESS_ELEC"}) {
    SCOPED_TRACE(key);
    auto* button = dynamic_cast<uiPushButton*>(Get(key));
    ASSERT_NE(button, nullptr);
    ICheckControl* check = CheckControlOf(button);
    ASSERT_NE(check, nullptr);
    for (UINT state : {1u, 0u, 1u}) {
      EXPECT_TRUE(check->SetCheck(state, FALSE));
      EXPECT_EQ(check->GetCheck(), state);
      EXPECT_EQ(button->GetAniFrameFocus(), static_cast<int>(state));
    }
  }
  for (const char* key : {"KW_CHAT_HISTORY_PANEL", "KW_CHAT_COMMON_PANEL"}) {
    EXPECT_NE(ChatPanelOf(Get(key)), nullptr) << key;
  }
  // Both lists make their rows from the templates the layout gives them:
  // the phrases are there from the start, a chat line once it is said.
  IChatPanel* phrases = ChatPanelOf(Get("KW_CHAT_COMMON_PANEL"));
  IChatPanel* history = ChatPanelOf(Get("KW_CHAT_HISTORY_PANEL"));
  ASSERT_NE(phrases, nullptr);
  ASSERT_NE(history, nullptr);
  EXPECT_NE(phrases->GetTextChat(0), nullptr) << "no phrase row";
  history->InsertChat("小明说:你好");
  EXPECT_NE(history->GetTextChat(0), nullptr) << "no history row";
}

}  // namespace
