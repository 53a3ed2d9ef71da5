// The configured panels, push button and list box of the lobby fixture
// layout: attributes at creation and by overlay, templates handed over,
// the chat and emotion panels' lines, and the table frame's chat seam.
#include "lobby/LobbyCodes.h"
#include "lobby/LobbyRegistrar.h"
#include "lobby/controls/CCfgListBox.h"
#include "lobby/controls/CCfgPushButton.h"
#include "lobby/panels/CCfgChatPanel.h"
#include "lobby/panels/CCfgEmotionPanel.h"
#include "lobby/panels/CCfgPanel.h"

#include "config/CCfgUI.h"
#include "config/CLCFG.h"
#include "config/ConfigRegistrar.h"
#include "config/GUIConfig.h"

#include "table/frame/IChatPanel.h"
#include "GUI/Source/WidgetCodes.h"
#include "table/widgets/uiButton.h"

#include "GUI/Source/uiBMText.h"

#include "platform/engine/render/Sprite.h"

#include "tests/table/widgets/TableWidgetTest.h"

#include <memory>
#include <string>

// Builds one fixture layout of panels, push buttons and a list box, then checks each control twice
// over: what its record gave it, and what it does with that when lines, items or touches arrive.
// Types are registered first, the layout is built under the test's top widget, and controls are
// fetched by key. The "960-640" overlay is applied to the same live controls. Chat lines come from
// templates that are children of the panel too, so child counts include them.
class ConfiguredPanelsTest : public TableWidgetTest {
 protected:
  void SetUp() override {
    TableWidgetTest::SetUp();
    ASSERT_TRUE(RegisterConfigTypes());
    ASSERT_TRUE(RegisterLobbyTypes());
    ui = std::make_unique<CCfgUI>();
    ASSERT_TRUE(ui->CreateCfgUI(file, "KW_PANELS", top));
  }
  void TearDown() override {
    // The layout is released while the widget tree still stands. The two calls after the base
    // class empty shared state, so an overlay used in one test does not reach the next.
    ui.reset();
    TableWidgetTest::TearDown();
    GUIConfigRemoveCache();
    CLCFG::ms_UpdateCfgMap.clear();
  }
  template <class Binder>
  Binder* Get(const char* key) {
    // A wrong type and a missing key both end as null and are reported with the key. The null is
    // still returned, so the caller decides whether to stop.
    auto* binder = dynamic_cast<Binder*>(ui->FindBinder(key));
    EXPECT_NE(binder, nullptr) << key;
    return binder;
  }
  // Which frame of T.Digits (12 a row of its atlas, 10 x 16) the widget
  // shows.
  static int DigitFrameOf(GUI* widget) {
    // Gives -1 for a missing widget or a node that is not a sprite, which is no valid frame.
    // Otherwise the texture's corner gives the frame: one at (10, 16) is row 1, column 1, so 1 x
    // 12 + 1 = 13.
    auto* sprite = dynamic_cast<engine::Sprite*>(widget ? widget->GetNode() : nullptr);
    if (!sprite) return -1;
    const engine::Rect& r = sprite->getTextureRect();
    return static_cast<int>(r.origin.y / 16) * 12 + static_cast<int>(r.origin.x / 10);
  }
  static std::string TextOf(GUI* line) {
    // The cast of a null line is null again, so a line that does not exist reads as "".
    auto* text = dynamic_cast<uiBMText*>(line);
    return text && text->GetText() ? text->GetText() : "";
  }

  const std::string file = std::string(LOBBY_FIXTURES) + "panels.xml";
  std::unique_ptr<CCfgUI> ui;
};

TEST_F(ConfiguredPanelsTest, APanelTakesItsScrollAttributes) {
  auto* panel = Get<CCfgPanel>("KW_PLAIN_PANEL");
  ASSERT_NE(panel, nullptr);
  // Paged, sideways only and without automatic scrolling: the flags are separate attributes, so
  // each is checked by itself.
  EXPECT_EQ(panel->GetScrollSizeStyle(), uiPanel::SIZE_PAGED);
  EXPECT_FALSE(panel->IsAutoScroll());
  EXPECT_TRUE(panel->IsScrollHor());
  EXPECT_FALSE(panel->IsScrollVer());
  EXPECT_TRUE(panel->IsDragDrop()) << "the layout's DragDrop";
}

TEST_F(ConfiguredPanelsTest, ChatPanelsTakeTheirAttributesAtCreationAndByOverlay) {
  auto* chat = Get<CCfgChatPanel>("KW_CHAT");
  ASSERT_NE(chat, nullptr);
  EXPECT_TRUE(chat->IsScrollHor()) << "the record's default replaces the panel's own";
  EXPECT_FLOAT_EQ(chat->GetDisY(), 30);
  EXPECT_FLOAT_EQ(chat->GetStartXHor(), 0);
  EXPECT_EQ(chat->GetResHorLine(), "T.Strip");
  EXPECT_EQ(chat->GetScrollSizeStyle(), uiPanel::SIZE_BOUNDED);
  auto* emotion = Get<CCfgEmotionPanel>("KW_EMOTION");
  EXPECT_FLOAT_EQ(emotion->GetDisX(), 50);
  // The overlay reaches the chat without building it again: the same pointer now shows a step of
  // 40 instead of 30, another separator picture and the paged style.
  ASSERT_TRUE(ui->UpdateCfgUI(file, "KW_PANELS", "960-640"));
  EXPECT_FLOAT_EQ(chat->GetDisY(), 40);
  EXPECT_EQ(chat->GetResHorLine(), "T.Bar");
  EXPECT_EQ(chat->GetScrollSizeStyle(), uiPanel::SIZE_PAGED);
}

TEST_F(ConfiguredPanelsTest, AChatKeepsItsMaximumByRecyclingTheOldestLine) {
  auto* chat = Get<CCfgChatPanel>("KW_CHAT");
  ASSERT_TRUE(chat->SetChatMaxCount(3));
  // The maximum can be set once; a second call is refused, and the 3 stays in force for the lines
  // below. Changing it later takes ResetChatMaxCount, which also drops the lines.
  EXPECT_FALSE(chat->SetChatMaxCount(5));
  for (const char* line : {"one", "two", "three"}) ASSERT_TRUE(chat->InsertChat(line));
  // Position and widget are noted before the fourth line. Afterwards the widget that showed "one"
  // must be the last line at this same place, now with the text "four", while the others move up
  // by one.
  const Point bottom = chat->GetButton(2)->GetStartPos();
  GUI* oldest = chat->GetButton(0);
  ASSERT_TRUE(chat->InsertChat("four"));
  EXPECT_EQ(chat->GetButtonCount(), 3u);
  EXPECT_EQ(chat->GetButton(2), oldest);
  EXPECT_EQ(oldest->GetStartPos(), bottom);
  EXPECT_EQ(chat->GetButton(0)->GetStartPos(), (Point{0, 0}));
  std::vector<std::string> texts;
  for (int i = 0; i < 3; ++i) texts.push_back(TextOf(chat->GetTextChat(i)));
  EXPECT_EQ(texts, (std::vector<std::string>{"two", "three", "four"}));
  // A null text is refused.
  EXPECT_FALSE(chat->InsertChat(nullptr));
  ASSERT_TRUE(chat->ResetChatMaxCount(2));
  EXPECT_EQ(chat->GetButtonCount(), 0u);
  EXPECT_EQ(chat->GetChatMaxCount(), 2u);
}

TEST_F(ConfiguredPanelsTest, LinesFlowDownTheWindowWithSeparatorsBeforeEachRow) {
  auto* chat = Get<CCfgChatPanel>("KW_CHAT");
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(chat->InsertChat(("line " + std::to_string(i)).c_str()));
  // Each line wraps (step 420 in a window of 400) to a new row 30 lower.
  EXPECT_EQ(chat->GetButton(4)->GetStartPos(), (Point{0, 120}));
  int separators = 0;
  for (int i = 0; i < chat->GetChildTotal(); ++i) {
    // Separators are children of the panel beside the lines and can be told apart only by their
    // caption. The comparison adds 1 for each match.
    separators += std::string(chat->GetChildByIndex(i)->GetCaption()) == "HorLine";
  }
  // Five rows have four separators, as none stands before the first row. The last row starts at
  // 120, and the height of 140 leaves 20 for it.
  EXPECT_EQ(separators, 4);
  EXPECT_FLOAT_EQ(chat->GetGuiH(), 140);
  EXPECT_FLOAT_EQ(chat->GetGuiW(), 400);
}

TEST_F(ConfiguredPanelsTest, TenClearsReleaseEveryLineTheyMade) {
  auto* chat = Get<CCfgChatPanel>("KW_CHAT");
  // Counts the templates that are there before the first line. Each clear must come back to this
  // number, or lines and separators would pile up over the rounds.
  const int before = chat->GetChildTotal();
  for (int round = 0; round < 10; ++round) {
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(chat->InsertChat("x"));
    EXPECT_GT(chat->GetChildTotal(), before);
    chat->ClearChat();
    EXPECT_EQ(chat->GetChildTotal(), before) << "only the templates stay";
    EXPECT_EQ(chat->GetButtonCount(), 0u);
    EXPECT_EQ(chat->GetTextChat(0), nullptr);
  }
  frames(1);  // the release pool drains; the sanitizer build finds a leak
}

TEST_F(ConfiguredPanelsTest, AnEmotionChatShowsOneFrameALineWithSeparators) {
  auto* chat = Get<CCfgChatPanel>("KW_EMO_CHAT");
  // The text is empty because these lines show a picture: line i takes frame i.
  for (int i = 0; i < 9; ++i) ASSERT_TRUE(chat->InsertChat(""));
  for (int i = 0; i < 9; ++i) EXPECT_EQ(DigitFrameOf(chat->GetGuiEmotion(i)), i) << i;
  EXPECT_EQ(chat->GetGuiEmotion(9), nullptr);
  int vertical = 0;
  int horizontal = 0;
  for (int i = 0; i < chat->GetChildTotal(); ++i) {
    // The two kinds of separator are counted apart, since they follow different rules: vertical
    // ones stand between neighbours in a row, horizontal ones between rows.
    const std::string caption = chat->GetChildByIndex(i)->GetCaption();
    vertical += caption == "VerLine";
    horizontal += caption == "HorLine";
  }
  // Eight lines fit the first row (step 50): seven between them, one row
  // after.
  EXPECT_EQ(vertical, 7);
  EXPECT_EQ(horizontal, 1);
  // The ninth line would start at 8 x 50 = 400, the window's edge, so it wraps to the next row, 30
  // lower.
  EXPECT_EQ(chat->GetButton(8)->GetStartPos(), (Point{0, 30}));
}

TEST_F(ConfiguredPanelsTest, AnEmotionPickerHasOneItemAFrame) {
  auto* picker = Get<CCfgEmotionPanel>("KW_EMOTION");
  // One item for each of the 24 frames of T.Digits.
  ASSERT_EQ(picker->GetEmotionCount(), 24u);
  ASSERT_EQ(picker->GetButtonCount(), 24u);
  EXPECT_STREQ(picker->GetEmotionLogo(23)->GetCaption(), "Emotion[23]");
  EXPECT_EQ(DigitFrameOf(picker->GetEmotionLogo(13)), 13);
  EXPECT_TRUE(picker->GetEmotionLogo(4)->IsVisible());
  // Valid indexes run from 0 to 23; the count itself already gives null.
  EXPECT_EQ(picker->GetEmotionLogo(24), nullptr);
  // Clicks are logged by the owner, so it has to be set before the tap.
  picker->SetOwner(owner);
  // Touches use world coordinates while items are placed relative to the panel, so the world
  // position is taken. The small offset puts the tap inside the item, and the click reports its
  // index, 4.
  const Point item = picker->GetButton(4)->GetWorldPos();
  Tap(item.x + 20, item.y + 10);
  EXPECT_EQ(owner->Of(WidgetCodes::kClick), (std::vector<Command>{{"", 544, 0, 4}}));
}

TEST_F(ConfiguredPanelsTest, TheFrameFillsAChatThroughItsSeam) {
  IChatPanel* history = ChatPanelOf(ui->FindGui("KW_CHAT"));
  ASSERT_NE(history, nullptr);
  // A widget that is not a chat gives null, so a caller can use this call to ask whether a chat is
  // there.
  EXPECT_EQ(ChatPanelOf(ui->FindGui("KW_CHAT_WINDOW")), nullptr);
  history->SetChatMaxCount(2);
  for (const char* line : {"a", "b", "c"}) history->InsertChat(line);
  // With a maximum of 2 the third line pushes out "a", leaving "b" at 0 and "c" at 1; index 2 is
  // past the end.
  EXPECT_EQ(TextOf(history->GetTextChat(1)), "c");
  EXPECT_EQ(history->GetTextChat(2), nullptr);
}

TEST_F(ConfiguredPanelsTest, PushButtonsTakeTheirAttributesAtCreationAndByOverlay) {
  auto* on = Get<CCfgPushButton>("KW_SWITCH");
  auto* choice = Get<CCfgPushButton>("KW_CHOICE");
  EXPECT_EQ(on->GetCheck(), 1u);
  // The picture follows the check state: frame 1 goes with checked.
  EXPECT_EQ(on->GetAniFrameFocus(), 1);
  EXPECT_EQ(on->GetRadio(), uiPushButton::kNoGroup);
  EXPECT_EQ(on->GetClickSound(), "T.Click");
  EXPECT_EQ(choice->GetRadio(), 4);
  EXPECT_FALSE(choice->IsEnabled());
  ASSERT_TRUE(ui->UpdateCfgUI(file, "KW_PANELS", "960-640"));
  // The overlay changes the state as well as the looks: the switch goes from checked to unchecked.
  EXPECT_EQ(on->GetCheck(), 0u);
  EXPECT_TRUE(choice->IsEnabled());
}

TEST_F(ConfiguredPanelsTest, AListBoxTakesItsPicturesAndRowTemplates) {
  auto* list = Get<CCfgListBox>("KW_LIST");
  ASSERT_NE(list->GetLPHoverButton(), nullptr);
  ASSERT_NE(list->GetLPDeleteButton(), nullptr);
  ASSERT_NE(list->GetLPText(), nullptr);
  EXPECT_FALSE(list->GetLPOpenButton()->IsVisible());
  // An index of -1 adds the row at the end, as the order of the rows below shows.
  list->InsertItem("first", -1);
  list->InsertItem("second", -1);
  EXPECT_STREQ(list->GetItem(0)->GetResName(), "T.Strip");
  EXPECT_STREQ(list->GetItem(1)->GetResName(), "T.Back");
  // The second row starts 18 below the first one's start.
  EXPECT_FLOAT_EQ(list->GetItem(1)->GetStartPosY(), 14 + 4);
  EXPECT_STREQ(list->GetItemText(1), "second");
  ASSERT_TRUE(ui->UpdateCfgUI(file, "KW_PANELS", "960-640"));
  // Inserted after the overlay, so this row takes the new picture and the new left edge of 6.
  list->InsertItem("third", -1);
  EXPECT_STREQ(list->GetItem(2)->GetResName(), "T.Face");
  EXPECT_FLOAT_EQ(list->GetItem(2)->GetStartPosX(), 6);
}
