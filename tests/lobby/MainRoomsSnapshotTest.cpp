// The main lobby's group row, room list and announcement window on the
// shipped layout and pictures, drawn headless at 960 x 640 by a root whose
// room and announcement operations are its own. The pictures go to the
// build folder.
#include "tests/lobby/PixelProbes.h"
#include "tests/lobby/RoomsFixture.h"
#include "tests/lobby/ShippedMainFixture.h"

#include "table/widgets/uiButton.h"

#include "platform/engine/core/Input.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// The announcement operations go straight to uiMain, past the versions of RoomsMain, so the real
// window opens and closes in the pictures. The room operations stay those of RoomsMain.
class ShippedRoomsMain : public ShippedLayout<RoomsMain> {
 public:
  int OnRespAnnounce(bool isNew, const std::string& text) override {
    return uiMain::OnRespAnnounce(isNew, text);
  }
  void ParseAnnoucement(const std::string& text) override { uiMain::ParseAnnoucement(text); }
  void ShowAnnoucement(signed char show) override { uiMain::ShowAnnoucement(show); }
  void ResetAnnounce() override { uiMain::ResetAnnounce(); }
};

class ShippedRoomsScene : public SceneMainMenu {
 public:
  HGUI CreateRootGui() override { return new ShippedRoomsMain(); }
  // The cast is unchecked and rests on CreateRootGui above, which makes the root of this very
  // class.
  ShippedRoomsMain* main() { return static_cast<ShippedRoomsMain*>(GetFlowRoot()); }
};

// Sums the differences of the three colour channels and leaves alpha out. For example (250, 240,
// 200) against (20, 30, 60) gives 230 + 210 + 140 = 580; equal colours give 0.
int Distance(const engine::Image::Color& a, const engine::Image::Color& b) {
  return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

using MainRoomsSnapshotTest = ShippedMainOn<RoomsTest>;

TEST_F(MainRoomsSnapshotTest, TheShippedGroupsStandOnTheirRowAndTheAnnouncementOpensOverThem) {
  ASSERT_TRUE(CSceneFlow::loadSceneData(std::string(ASSETS_SOURCE_DIR) + "SceneData.xml"));
  ShippedRoomsMain* root = runLayer<ShippedRoomsScene>()->main();
  ASSERT_NE(root, nullptr);
  frames(40);
  uiRoomGroupPanel* panel = root->groupPanel();
  ASSERT_NE(panel, nullptr);
  // No group was added by the test, so both come from the shipped scene data loaded above.
  ASSERT_EQ(panel->GetGroupCount(), 2u);
  EXPECT_EQ(text(panel->GetTextInfo(0)), "与三位机器人对战");
  EXPECT_EQ(text(panel->GetTextBase(1)), "100");
  ASSERT_TRUE(headless->snapshot(SNAPSHOT_DIR "main_lobby_groups.png"));
  const engine::Image groups = headless->readPixels();
  // A sample of the bare background, against which the buttons are measured; a layout that puts
  // something at this point would spoil the comparison.
  const engine::Image::Color background = groups.pixel(480, 620);
  for (unsigned i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    EXPECT_GT(Distance(MiddleOf(groups, panel->GetButton(i)), background), 60);
  }

  // Two announcements joined by the bar and comma mark, which is why the counter below reads 2.
  root->OnRespAnnounce(true, "abc今日公告#单机对局送双倍积分;联网对局每日首胜有奖&运营团队|,,|服务器维护#周三早上六点至八点");
  // Time for the opening animation to end; full alpha and scale 1 are its final values.
  frames(30);
  GUI* window = root->GetCfgGui("KW_GUI_ANNOUNCE_BACK");
  ASSERT_TRUE(window->IsRender());
  EXPECT_EQ(window->GetAlpha(), 255);
  EXPECT_FLOAT_EQ(window->GetScaleX(), 1);
  EXPECT_EQ(RecordingMain::WidgetText(root->GetCfgGui("KW_ANNOUNCE_COUNT")), "2");
  ASSERT_TRUE(headless->snapshot(SNAPSHOT_DIR "main_lobby_announce.png"));
  const engine::Image announce = headless->readPixels();
  const engine::Image::Color paper = MiddleOf(announce, window);
  EXPECT_GT(paper.r, 200) << "the window's light paper shows";

  // A touch on the lobby's background, outside the window, closes it.
  engine::Input::touchBegan(0, 560, 40);
  engine::Input::touchEnded(0, 560, 40);
  frames(60);
  EXPECT_EQ(window->GetAlpha(), 0);
  EXPECT_FALSE(window->IsCapture()) << "the closed window takes no more touches";
}

TEST_F(MainRoomsSnapshotTest, TheRoomListShowsItsRowsOverTheVeil) {
  // Three kinds of row: room 11 with free seats, room 12 full with 4 players, and room 13 a match
  // room with match id 8.
  addGroup(1, 10, 1, {{11, 3}, {12, 4}, {13, 0, 4, "8"}}, "联网");
  ShippedRoomsMain* root = runLayer<ShippedRoomsScene>()->main();
  frames(40);
  root->m_nCurGroupIndex = 0;
  // The match room waits for its information; its answer opens the list.
  root->AutoJoinGroup(0);
  EXPECT_THAT(rooms.calls, ::testing::ElementsAre("ReqZQMatchInfo 8"));
  // Takes down the wait that AutoJoinGroup put up. The test then plays the part of the match
  // answer itself: it reads the group's rooms from the cache and opens the list with them.
  root->ShowLoading(0, 0, uiRoot::LOAD_ENTERING);
  std::vector<RoomInfoX> shown;
  std::vector<int> indexes;
  GameDataCache::sharedCache()->getRoomInfoByGroupIndex(0, shown, indexes);
  root->ShowRoomsPanel({shown.begin(), shown.end()}, true);
  frames(2);
  auto* list = dynamic_cast<uiSitePanel*>(root->GetCfgGui("KW_SITE_PANEL"));
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->GetRoomCount(), 3);
  // Row 1 is the full room 12 and carries the full mark; row 2 is the match room and shows its
  // button 1.
  EXPECT_TRUE(list->GetMaxLogo(1)->IsRender());
  EXPECT_TRUE(list->GetBtnEx(1, 2)->IsRender());
  ASSERT_TRUE(headless->snapshot(SNAPSHOT_DIR "main_lobby_rooms.png"));
}

}  // namespace
