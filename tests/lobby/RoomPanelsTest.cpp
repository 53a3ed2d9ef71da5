// The lobby's room-group and room panels on the site layout: groups added
// one at a time with their type's dressing, type fall-backs and changes,
// activity signs, one page-sign row, clearing and refilling; tables and
// seats, seat templates falling back to seat 0's, seat taps.
#include "tests/lobby/SitesFixture.h"

#include "lobby/CCfgButton.h"
#include "lobby/sites/CCfgRoomGroupPanel.h"
#include "lobby/sites/CCfgRoomPanel.h"

#include "config/CCfgGUI.h"

#include "GUI/Source/WidgetCodes.h"
#include "table/widgets/uiButton.h"

#include "GUI/Source/uiBMText.h"

#include <vector>

namespace {

class RoomGroupPanelTest : public SitesTest {
 protected:
  void SetUp() override {
    SitesTest::SetUp();
    groups = Get<CCfgRoomGroupPanel>("KW_GROUPS");
    ASSERT_NE(groups, nullptr);
    groups->SetOwner(owner);
  }
  CCfgRoomGroupPanel* groups = nullptr;
};

TEST_F(RoomGroupPanelTest, TemplatesWithGapsKeepTheTypeListsIndexedByType) {
  // Buttons of types 0, 1 and 3: three, at positions 0 to 2.
  EXPECT_EQ(groups->GetButtonTemplateCount(), 3u);
  EXPECT_EQ(groups->GetTypeTemplateCount(), 10u);
  for (const char* key : {"KW_ROOM_GROUP_BTN_0", "KW_ROOM_GROUP_BTN_3", "KW_ROOM_GROUP_MAX_LOGO_1", "KW_PANEL_SIGN"})
    EXPECT_FALSE(ui->FindGui(key)->IsVisible()) << key;
  // Type 1's signs stop at the first missing number: 0 and 1, not 3.
  EXPECT_EQ(groups->GetActivitySign(1, 0), ui->FindGui("KW_ROOM_GROUP_ACTIVITY_SIGN_1_0"));
  EXPECT_EQ(groups->GetActivitySign(1, 1), ui->FindGui("KW_ROOM_GROUP_ACTIVITY_SIGN_1_1"));
  EXPECT_EQ(groups->GetActivitySign(1, 2), nullptr);
  EXPECT_EQ(groups->GetActivitySign(0, 0), nullptr);
}

TEST_F(RoomGroupPanelTest, GroupsTakeTheirTypesDressingAndOneSignRowEach) {
  struct Row {
    unsigned type;
    int kept;          // the type the group gets
    bool caption;      // type 0 alone has a caption
    bool name;         // types 0 and 1 have names
    const char* button;  // the button's picture
  };
  const Row rows[] = {
      {0, 0, true, true, "T.Button3"},  {1, 1, false, true, "T.Button1"},
      {2, 2, false, false, "T.Button3"},  // the third template, type 3's
      {7, 0, true, true, "T.Button3"},    // past the templates: type 0
      {1, 1, false, true, "T.Button1"},
  };
  unsigned captions = 0;
  unsigned names = 0;
  for (unsigned g = 0; g < std::size(rows); ++g) {
    const Row& row = rows[g];
    SCOPED_TRACE(g);
    groups->AddRoomGroup(row.type);
    EXPECT_EQ(groups->GetGroupCount(), g + 1);
    ASSERT_EQ(groups->GetButtonCount(), g + 1);
    EXPECT_EQ(groups->GetTypeIndex(g), row.kept);
    EXPECT_STREQ(groups->GetButton(g)->GetResName(), row.button);
    captions += row.caption;
    names += row.name;
    ASSERT_NE(groups->GetTextName(names - 1), nullptr);
    if (row.caption) {
      EXPECT_EQ(groups->GetTextCaption(captions - 1)->GetParent(), groups->GetButton(g));
    }
    EXPECT_EQ(groups->GetTextCaption(captions), nullptr);
    // One row of page signs for the panel's width, however many were added.
    const auto pages = static_cast<std::size_t>(groups->GetGuiW() / 400);
    EXPECT_EQ(groups->GetSigns().size(), pages);
  }
  EXPECT_EQ(groups->GetTypeIndex(5), -1);
  EXPECT_EQ(groups->GetTextInfo(0), nullptr);
  // Five groups 90 apart from 5 on pages of 400: two pages.
  EXPECT_EQ(groups->GetSigns().size(), 2u);
  // The activity signs of type 1 are those of the latest type-1 group.
  GUI* latest = groups->GetActivitySign(1, 1);
  ASSERT_NE(latest, nullptr);
  EXPECT_EQ(latest->GetParent(), groups->GetButton(4));
  EXPECT_TRUE(groups->getActivityIsRenderOrNot(1, 1));
  groups->HideActivityBtn(1, 1, false);
  EXPECT_FALSE(latest->IsRender());
  EXPECT_FALSE(groups->getActivityIsRenderOrNot(1, 1));
  groups->HideActivityBtn(1, 5, false);  // out of range: nothing
  groups->HideActivityBtn(-1, 0, false);
  EXPECT_FALSE(groups->getActivityIsRenderOrNot(9, 0));
}

TEST_F(RoomGroupPanelTest, ATypeChangeRebuildsTheGroupOrIsRefused) {
  for (unsigned type : {0u, 1u, 0u}) groups->AddRoomGroup(type);
  GUI* old = groups->GetButton(2);
  EXPECT_FALSE(groups->UpdateRoomGroupType(2, 3)) << "no fourth button template";
  EXPECT_FALSE(groups->UpdateRoomGroupType(3, 1)) << "no fourth group";
  EXPECT_EQ(groups->GetButton(2), old);

  tool->SetCircleFocusGui(nullptr);
  groups->SetTVTool(tool);
  groups->OnCommand(nullptr, TVKeys::kFocusCommand, 0, TVKeys::kFocusGiven);
  for (int i = 0; i < 2; ++i) groups->OnKeyDown(TVKeys::kRight, 0);
  ASSERT_EQ(groups->GetTVFocusIndex(), 2u);
  ASSERT_TRUE(groups->UpdateRoomGroupType(2, 1));
  GUI* rebuilt = groups->GetButton(2);
  EXPECT_NE(rebuilt, old);
  EXPECT_EQ(groups->GetButtonCount(), 3u);
  EXPECT_EQ(groups->GetTypeIndex(2), 1);
  EXPECT_STREQ(rebuilt->GetResName(), "T.Button1");
  EXPECT_EQ(tool->GetCircleFocusGui(), rebuilt) << "the frame follows the rebuilt group";
  // Type 1 has no caption: the group's caption is gone, not left dangling;
  // its name and signs are the new type's.
  EXPECT_EQ(groups->GetTextCaption(1), nullptr);
  EXPECT_EQ(groups->GetTextName(2)->GetParent(), rebuilt);
  EXPECT_STREQ(groups->GetActivitySign(1, 0)->GetCaption(), "ActSign");
  EXPECT_EQ(groups->GetActivitySign(1, 0)->GetParent(), rebuilt);
  frames(1);  // the old button is released
  groups->ArrangeButton(2);
  groups->HideActivityBtn(1, 0, false);
}

TEST_F(RoomGroupPanelTest, TenClearsReleaseEveryGroupAndPointTheSignsBackAtTheTemplates) {
  const int before = Widgets(groups);
  GUI* signTemplate = ui->FindGui("KW_ROOM_GROUP_ACTIVITY_SIGN_1_0");
  for (int round = 0; round < 10; ++round) {
    SCOPED_TRACE(round);
    for (unsigned type : {0u, 1u, 2u, 1u, 0u, 0u}) groups->AddRoomGroup(type);
    EXPECT_NE(groups->GetActivitySign(1, 0), signTemplate);
    groups->ClearGroupUI();
    EXPECT_EQ(Widgets(groups), before) << "only the templates stay";
    EXPECT_EQ(groups->GetGroupCount(), 0u);
    EXPECT_EQ(groups->GetTypeIndex(0), -1);
    EXPECT_EQ(groups->GetActivitySign(1, 0), signTemplate);
    EXPECT_EQ(groups->GetTextName(0), nullptr);
    EXPECT_TRUE(groups->GetSigns().empty());
    groups->HideActivityBtn(1, 0, false);  // acts on the template, never on a released sign
    frames(1);
  }
  groups->AddRoomGroup(1);
  EXPECT_EQ(groups->GetTypeIndex(0), 1);
  EXPECT_EQ(groups->GetTextName(0)->GetParent(), groups->GetButton(0));
}

TEST_F(RoomGroupPanelTest, WithoutButtonTemplatesGroupsAreOnlyCounted) {
  auto* bare = MakeWidget<uiRoomGroupPanel>("bare", 100, 100);
  top->AppendChild(bare, 0, 0);
  bare->AddRoomGroup(0);
  bare->AddRoomGroup(3);
  EXPECT_EQ(bare->GetGroupCount(), 2u);
  EXPECT_EQ(bare->GetButtonCount(), 0u);
  EXPECT_EQ(bare->GetTypeIndex(1), 0);
  EXPECT_FALSE(bare->UpdateRoomGroupType(0, 0));
}

TEST_F(RoomGroupPanelTest, ATapReportsTheGroup) {
  for (unsigned type : {0u, 1u, 0u}) groups->AddRoomGroup(type);
  TapItem(groups->GetButton(1));
  EXPECT_EQ(owner->Of(WidgetCodes::kClick), (std::vector<Command>{{"", 544, 0, 1}}));
}

class RoomPanelTest : public SitesTest {
 protected:
  void SetUp() override {
    SitesTest::SetUp();
    room = Get<CCfgRoomPanel>("KW_ROOM");
    ASSERT_NE(room, nullptr);
    room->SetOwner(owner);
  }
  CCfgRoomPanel* room = nullptr;
};

TEST_F(RoomPanelTest, TablesCarryTheirSeatsNamesAndFaces) {
  room->SetTableCount(2, 3);
  ASSERT_EQ(room->GetButtonCount(), 6u);
  struct Row {
    unsigned item;
    const char* picture;  // seat 0's one-frame button, seat 1's own
    unsigned table;
  };
  const Row rows[] = {{0, "T.Button1", 0}, {1, "T.Button3", 0}, {4, "T.Button1", 2}, {5, "T.Button3", 2}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.item);
    GUI* seat = room->GetButton(row.item);
    EXPECT_STREQ(seat->GetResName(), row.picture);
    EXPECT_EQ(seat->GetParent(), room->GetTable(row.table));
  }
  // Seat 1 has no name or face template of its own: seat 0's serve.
  EXPECT_EQ(room->GetTextCtrl(1, 2), room->GetTextCtrl(1, 2));
  ASSERT_NE(room->GetTextCtrl(1, 2), nullptr);
  EXPECT_EQ(room->GetTextCtrl(1, 2)->GetParent(), room->GetButton(5));
  EXPECT_EQ(room->GetFace(1, 2)->GetParent(), room->GetButton(5));
  EXPECT_STREQ(room->GetFace(0, 0)->GetCaption(), "Face");
  EXPECT_EQ(room->GetTextCtrl(0, 3), nullptr);
  EXPECT_EQ(room->GetTable(3), nullptr);
}

TEST_F(RoomPanelTest, TablesRunDownColumnsOfTheWindowsHeight) {
  room->SetTableCount(2, 3);
  // Tables 40 high, 90 apart, in a window 200 high: two a column.
  EXPECT_EQ(room->GetTable(0)->GetStartPos(), (Point{0, 0}));
  EXPECT_EQ(room->GetTable(1)->GetStartPos(), (Point{0, 90}));
  EXPECT_EQ(room->GetTable(2)->GetStartPos(), (Point{120, 0}));
  EXPECT_FLOAT_EQ(room->GetGuiW(), 300) << "never below the window";
  EXPECT_FLOAT_EQ(room->GetGuiH(), 200);
  room->SetTableCount(2, 4);
  EXPECT_EQ(room->GetButtonCount(), 14u) << "a second call adds tables";
  EXPECT_EQ(room->GetTable(6)->GetStartPos(), (Point{360, 0}));
  EXPECT_FLOAT_EQ(room->GetGuiW(), 360 + room->GetTable(6)->GetGuiW());
}

TEST_F(RoomPanelTest, TheBinderTakesTheGridAtCreationAndByOverlay) {
  EXPECT_FLOAT_EQ(room->GetDisX(), 120);
  EXPECT_FLOAT_EQ(room->GetDisY(), 90);
  EXPECT_EQ(room->GetScrollSizeStyle(), uiPanel::SIZE_BOUNDED);
  ASSERT_TRUE(ui->UpdateCfgUI(file, "KW_SITES", "960-640"));
  EXPECT_FLOAT_EQ(room->GetDisY(), 95);
  EXPECT_FLOAT_EQ(room->GetDisX(), 120);
}

TEST_F(RoomPanelTest, ASeatTapReportsItsItemIndex) {
  room->SetTableCount(2, 3);
  TapItem(room->GetButton(5));
  EXPECT_EQ(owner->Of(WidgetCodes::kClick), (std::vector<Command>{{"", 544, 0, 5}}));
}

}  // namespace
