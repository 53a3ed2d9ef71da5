// The animation board's pickers: the easing picker and the key-frame
// picker, driven through their rows and the shared menus.
#include "designer/DesignerCodes.h"
#include "designer/anim/AniNames.h"
#include "designer/anim/uiAniPropBoard.h"
#include "designer/anim/uiEasingBoard.h"
#include "designer/board/uiCfgItem.h"
#include "designer/board/uiMenu.h"
#include "designer/tree/uiNode.h"

#include "GUI/Source/GUIAnimation.h"
#include "GUI/Source/GUIKeyframe.h"
#include "GUI/Source/GuiCommand.h"
#include "GUI/Source/uiBMText.h"

#include "tests/designer/FixtureAnimations.h"
#include "tests/table/widgets/TableWidgetTest.h"

#include <string>
#include <utility>
#include <vector>

namespace {

// Press and release land on the same point, so the widget gets one whole click, and the leave that
// follows takes the cursor off it again before the next step.
void Click(GUI* widget) {
  widget->OnMouseLButton(1, 1, BUTTON_PRESSED);
  widget->OnMouseLButton(1, 1, BUTTON_RELEASED);
  widget->OnMouseLeave();
}

// The texts come in node order, so comparing the result with a list checks the order of the
// entries as well as their wording.
std::vector<std::string> Entries(const uiMenu* menu) {
  std::vector<std::string> texts;
  for (const uiNode* node : menu->GetNodes()) texts.emplace_back(node->GetText());
  return texts;
}

// Opens the row's menu and clicks the entry of the text, as a person does.
void Choose(uiCfgItem* row, const std::string& text) {
  // The click on the row has to open the menu, which the IsRender check then proves. A failed
  // ASSERT or FAIL in this helper leaves only the helper, so the calling test still runs on.
  Click(row);
  uiMenu* menu = row->GetMenu();
  ASSERT_NE(menu, nullptr);
  ASSERT_TRUE(menu->IsRender()) << text;
  for (uiNode* node : menu->GetNodes()) {
    if (node->GetText() == text) {
      Click(node);
      // Only the first entry with the text is clicked. Leaving here also keeps the FAIL below for
      // the case where no entry matched.
      return;
    }
  }
  FAIL() << "no entry " << text;
}

// SetText alone reports nothing to the callback. The Return command, sent as if from the row's own
// edit, is what makes the board take the text, so the row must have an edit.
void Type(uiCfgItem* row, const char* text) {
  row->SetText(text);
  row->OnChildCommand(row->GetLPEdit(), GUICMD_EDIT_RETURN, 0, 0);
}

struct EasingRecorder : EasingCallBack {
  // The type is kept as an int so that results compare with plain numbers. A null option is stored
  // as "(null)", because a std::string can't be built from a null pointer and an empty option must
  // stay distinguishable.
  void OnEasingCallBack(EASEING_TYPE easing, const char* option) override {
    got.emplace_back(easing, option ? option : "(null)");
  }
  std::vector<std::pair<int, std::string>> got;
};

struct PropRecorder : AniPropCallBack {
  // One report of the key-frame picker: add is true for adding a property and false for deleting
  // it.
  struct Call {
    GUISequenceType type;
    bool add;
    std::string value;
  };
  void OnAniPropCallBack(GUISequenceType type, bool add, const char* value) override {
    calls.push_back({type, add, value ? value : "(null)"});
  }
  // Easing reports are dropped, so the size of calls counts property changes only.
  void OnAniEasingCallBack(GUISequenceType, EASEING_TYPE, const char*) override {}
  std::vector<Call> calls;
};

class AniPickerTest : public TableWidgetTest {
 protected:
  // The menus are made before the two boards whose rows open them. Both boards are checked for
  // null here because the tests use them without looking again.
  void SetUp() override {
    TableWidgetTest::SetUp();
    window = MakeWidget("window", 960, 640);
    top->AppendChild(window, 0, 0);
    LoadFixtureAnimations(DESIGNER_FIXTURES "anim/GUIAnimation.xml");
    uiMenu::InitMenuMap(window);
    uiEasingBoard::InitEasingBoard(window);
    uiAniPropBoard::InitAniPropBoard(window);
    easing = uiEasingBoard::GetEasingBoard();
    props = uiAniPropBoard::GetAniPropBoard();
    ASSERT_NE(easing, nullptr);
    ASSERT_NE(props, nullptr);
    // The boards are given the addresses of fixture members, which stay valid for the whole test
    // body.
    easing->SetEasingCallBack(&easingCalls);
    props->SetAniPropCallBack(&propCalls);
  }

  static uiMenu* Menu(uiMenu::MENU_TYPE type) { return uiMenu::GetMenu(type); }

  GUI* window = nullptr;
  uiEasingBoard* easing = nullptr;
  uiAniPropBoard* props = nullptr;
  EasingRecorder easingCalls;
  PropRecorder propCalls;
};

// Each board is a single shared instance: a second Init leaves the first one in place, and once
// the board is removed from its parent the getter gives null.
TEST_F(AniPickerTest, BothPickersAreMadeOnceHiddenWithTheirRows) {
  EXPECT_EQ(easing->GetParent(), window);
  EXPECT_FALSE(easing->IsRender());
  EXPECT_FLOAT_EQ(easing->GetGuiW(), 230);
  EXPECT_FLOAT_EQ(easing->GetGuiH(), 68);
  // The rows are stacked 36 apart: the type row at 4, the option row at 4 + 36 = 40.
  EXPECT_FLOAT_EQ(easing->GetTypeItem()->GetStartPosY(), 4);
  EXPECT_FLOAT_EQ(easing->GetOptionItem()->GetStartPosY(), 40);
  EXPECT_EQ(easing->GetTypeItem()->GetMenu(), Menu(uiMenu::MENU_EASING));
  EXPECT_NE(easing->GetOptionItem()->GetLPEdit(), nullptr);
  EXPECT_FLOAT_EQ(props->GetGuiH(), 152);
  EXPECT_EQ(props->GetActionItem()->GetMenu(), Menu(uiMenu::MENU_KEYFRAME));
  EXPECT_EQ(props->GetPropItem()->GetMenu(), Menu(uiMenu::MENU_ANI_PROPERTY));
  EXPECT_STREQ(props->GetConfirmButton()->GetText(), "确认");
  EXPECT_FLOAT_EQ(props->GetConfirmButton()->GetStartPosX(), 90);
  // Only the action row stands until an action is picked.
  EXPECT_TRUE(props->GetActionItem()->IsRender());
  EXPECT_FALSE(props->GetPropItem()->IsRender());
  EXPECT_FALSE(props->GetValueItem()->IsRender());
  EXPECT_FALSE(props->GetConfirmButton()->IsRender());

  uiEasingBoard::InitEasingBoard(window);
  uiAniPropBoard::InitAniPropBoard(window);
  EXPECT_EQ(uiEasingBoard::GetEasingBoard(), easing);
  EXPECT_EQ(uiAniPropBoard::GetAniPropBoard(), props);
  // This has to stay at the end, since the easing member must not be used once the board is
  // removed. The frame is run before the getter is asked.
  window->RemoveChild(easing, TRUE);
  frame();
  EXPECT_EQ(uiEasingBoard::GetEasingBoard(), nullptr);
}

TEST_F(AniPickerTest, EachEasingNameReportsItsTypeAndResetsTheOption) {
  // The types run from 0 to 13 in menu order. The cubic and elastic ones, 2 to 7, reset the option
  // to "1.0", the others to "0.0".
  const struct {
    const char* name;
    int type;
    const char* option;
  } cases[] = {
      {"INSTANT", 0, "0.0"},      {"LINERA", 1, "0.0"},      {"CUBICIN", 2, "1.0"},      {"CUBICOUT", 3, "1.0"},
      {"CUBICINOUT", 4, "1.0"},   {"ELASTICIN", 5, "1.0"},   {"ELASTICOUT", 6, "1.0"},   {"ELASTICINOUT", 7, "1.0"},
      {"BOUNCEIN", 8, "0.0"},     {"BOUNCEOUT", 9, "0.0"},   {"BOUNCEINOUT", 10, "0.0"}, {"BACKIN", 11, "0.0"},
      {"BACKOUT", 12, "0.0"},     {"BACKINOUT", 13, "0.0"},
  };
  EXPECT_EQ(Entries(Menu(uiMenu::MENU_EASING)), EasingNames());
  for (const auto& c : cases) {
    EXPECT_STREQ(EasingName(c.type), c.name);
    easingCalls.got.clear();
    // "9.9" is no type's default, so finding the expected option afterwards proves that the choice
    // itself rewrote the row.
    easing->GetOptionItem()->SetText("9.9");
    Choose(easing->GetTypeItem(), c.name);
    EXPECT_STREQ(easing->GetOptionItem()->GetText(), c.option) << c.name;
    // Choosing changes two rows, type and option, yet must be reported once, with both new values
    // together.
    ASSERT_EQ(easingCalls.got.size(), 1u) << c.name;
    EXPECT_EQ(easingCalls.got[0], std::make_pair(c.type, std::string(c.option))) << c.name;
  }
  // From name to type there is a fallback, linear, for unknown and null names. From type to name
  // there is none: 14, the first number past the table, gives null.
  EXPECT_EQ(EasingTypeOf("no such"), EASEING_LINEAR);
  EXPECT_EQ(EasingTypeOf(nullptr), EASEING_LINEAR);
  EXPECT_EQ(EasingName(14), nullptr);
}

TEST_F(AniPickerTest, ATypedOptionIsReportedWithTheTypeShown) {
  Choose(easing->GetTypeItem(), "CUBICIN");
  // The choice above has already reported its own reset option, so that entry is cleared before
  // typing.
  easingCalls.got.clear();
  Type(easing->GetOptionItem(), "2.5");
  EXPECT_EQ(easingCalls.got, (std::vector<std::pair<int, std::string>>{{2, "2.5"}}));
  EXPECT_STREQ(easing->GetTypeItem()->GetText(), "CUBICIN");

  // Without a callback the change goes nowhere.
  easing->SetEasingCallBack(nullptr);
  Type(easing->GetOptionItem(), "3");
  // The one entry left is the "2.5" from before; "3" added nothing.
  EXPECT_EQ(easingCalls.got.size(), 1u);
}

TEST_F(AniPickerTest, AKeyFrameFillsTheRowsTellingNoOne) {
  // Options are shown with one decimal: 2.04 becomes "2.0" and 0 becomes "0.0".
  const struct {
    int type;
    float option;
    const char* name;
    const char* shown;
  } cases[] = {
      {7, 2.04f, "ELASTICINOUT", "2.0"},
      {0, 0, "INSTANT", "0.0"},
      {13, -1.5f, "BACKINOUT", "-1.5"},
      // A type without a name shows as its number.
      {14, 1.5f, "14", "1.5"},
      {-1, 0, "-1", "0.0"},
  };
  for (const auto& c : cases) {
    GUIKeyframe keyframe;
    keyframe.setEasingType(c.type);
    keyframe.setEasingOpt(c.option);
    easing->InitWithKeyframe(&keyframe);
    EXPECT_STREQ(easing->GetTypeItem()->GetText(), c.name) << c.type;
    EXPECT_STREQ(easing->GetOptionItem()->GetText(), c.shown) << c.type;
  }
  // Filling sets the same two rows a person would change, but must not come back as a change.
  EXPECT_TRUE(easingCalls.got.empty());
  easing->InitWithKeyframe(nullptr);
  EXPECT_STREQ(easing->GetTypeItem()->GetText(), "-1");
  // A later change under an unnamed type stores linear.
  Type(easing->GetOptionItem(), "0.5");
  // The row shows "-1", which is no easing name, so the type falls back to linear, 1, while the
  // typed option is kept.
  EXPECT_EQ(easingCalls.got, (std::vector<std::pair<int, std::string>>{{1, "0.5"}}));
}

// At 100, 100 and 230 by 68 in size, the picker covers x 100 to 330 and y 100 to 168. So 150, 120
// is inside and 700, 500 is outside.
TEST_F(AniPickerTest, TheEasingPickerClosesOnATouchElsewhereOnly) {
  easing->SetStartPos(100, 100);
  easing->SetRender(TRUE);
  // Inside it, or anywhere while its menu is open, it stays.
  easing->OnCursorDown(0, 150, 120);
  EXPECT_TRUE(easing->IsRender());
  // The same outside point is used with the menu open and later closed, so only the state of the
  // menu decides. Without this rule a touch on an entry lying outside the picker would close it.
  Menu(uiMenu::MENU_EASING)->SetRender(TRUE);
  easing->OnCursorDown(0, 700, 500);
  EXPECT_TRUE(easing->IsRender());
  Menu(uiMenu::MENU_EASING)->SetRender(FALSE);
  // A real touch elsewhere reaches it through the scene.
  Down(700, 500);
  Up(700, 500);
  frame();
  EXPECT_FALSE(easing->IsRender());
}

TEST_F(AniPickerTest, AddingProposesTheValueOfThePickedProperty) {
  const struct {
    const char* name;
    GUISequenceType type;
    const char* proposed;
  } cases[] = {
      {"Pos", GUISequenceType::Pos, "0,0"},
      {"DeltaPos", GUISequenceType::DeltaPos, "0,0"},
      {"Scale", GUISequenceType::Scale, "0.0,0.0"},
      {"Rotation", GUISequenceType::Rotation, "0.0"},
      {"Frame", GUISequenceType::Frame, "0"},
      {"Alpha", GUISequenceType::Alpha, "0"},
      {"AlphaWithChild", GUISequenceType::AlphaWithChild, "0"},
      {"Color", GUISequenceType::Color, "0xFFFFFFFF"},
      {"Sound", GUISequenceType::Sound, ""},
  };
  for (const auto& c : cases) {
    propCalls.calls.clear();
    // The first list holds the properties free to add, the second those already taken at the
    // frame. For "Rotation" the free list holds the name twice; both stay in the menu and Choose
    // takes the first.
    props->ShowWithProps({c.name, "Rotation"}, {GUISequenceType::Alpha});
    EXPECT_TRUE(props->IsRender());
    Choose(props->GetActionItem(), uiAniPropBoard::kAdd);
    EXPECT_EQ(Entries(Menu(uiMenu::MENU_ANI_PROPERTY)), (std::vector<std::string>{c.name, "Rotation"}));
    EXPECT_EQ(Menu(uiMenu::MENU_ANI_PROPERTY)->GetNodes()[0]->GetLPText()->GetHorzLayout(), -1);
    EXPECT_TRUE(props->GetPropItem()->IsRender());
    EXPECT_FALSE(props->GetConfirmButton()->IsRender());
    // The stale text proves that picking a known property overwrites the value row, even with the
    // empty proposal of "Sound".
    props->GetValueItem()->SetText("left over");
    Choose(props->GetPropItem(), c.name);
    EXPECT_TRUE(props->GetValueItem()->IsRender()) << c.name;
    EXPECT_STREQ(props->GetValueItem()->GetText(), c.proposed) << c.name;
    ASSERT_TRUE(props->GetConfirmButton()->IsRender());
    Click(props->GetConfirmButton());
    ASSERT_EQ(propCalls.calls.size(), 1u) << c.name;
    EXPECT_EQ(propCalls.calls[0].type, c.type) << c.name;
    EXPECT_TRUE(propCalls.calls[0].add);
    EXPECT_EQ(propCalls.calls[0].value, c.proposed);
    // Confirmed: reset and hidden.
    EXPECT_FALSE(props->IsRender());
    // Confirming empties both lists and the action row, so the next pass of the loop starts from a
    // clean picker.
    EXPECT_STREQ(props->GetActionItem()->GetText(), "");
    EXPECT_FALSE(props->GetPropItem()->IsRender());
    EXPECT_TRUE(props->GetExistProps().empty());
    EXPECT_TRUE(props->GetFreeProps().empty());
  }
}

TEST_F(AniPickerTest, DeletingOffersTheTakenPropertiesWithoutAValue) {
  props->ShowWithProps({"Pos"}, {GUISequenceType::Rotation, GUISequenceType::Alpha});
  Choose(props->GetActionItem(), uiAniPropBoard::kDelete);
  // The taken types are turned into their names, in the order they were passed.
  EXPECT_EQ(Entries(Menu(uiMenu::MENU_ANI_PROPERTY)), (std::vector<std::string>{"Rotation", "Alpha"}));
  Choose(props->GetPropItem(), "Rotation");
  EXPECT_FALSE(props->GetValueItem()->IsRender());
  Click(props->GetConfirmButton());
  ASSERT_EQ(propCalls.calls.size(), 1u);
  EXPECT_EQ(propCalls.calls[0].type, GUISequenceType::Rotation);
  EXPECT_FALSE(propCalls.calls[0].add);
  // A deletion reports an empty string and not null, which the recorder would have stored as
  // "(null)".
  EXPECT_EQ(propCalls.calls[0].value, "");

  // With nothing taken at the frame the menu keeps its last entries.
  props->ShowWithProps({"Pos", "Scale"}, {});
  Choose(props->GetActionItem(), uiAniPropBoard::kDelete);
  EXPECT_EQ(Entries(Menu(uiMenu::MENU_ANI_PROPERTY)), (std::vector<std::string>{"Rotation", "Alpha"}));
  EXPECT_TRUE(props->GetPropItem()->IsRender());
}

TEST_F(AniPickerTest, TheTakenListGrowsUntilResetAndSkipsUnknownTypes) {
  // Two calls without a confirm between them: the taken names add up to "Alpha", "Sound", while
  // the free list is replaced and holds only "Scale". None and 12 have no name and are left out.
  props->ShowWithProps({"Pos"}, {GUISequenceType::Alpha});
  props->ShowWithProps({"Scale"}, {GUISequenceType::None, static_cast<GUISequenceType>(12), GUISequenceType::Sound});
  EXPECT_EQ(props->GetExistProps(), (std::vector<std::string>{"Alpha", "Sound"}));
  EXPECT_EQ(props->GetFreeProps(), (std::vector<std::string>{"Scale"}));
  props->Reset();
  EXPECT_TRUE(props->GetExistProps().empty());
  // A name outside the table is type 1, and keeps the value row's text.
  props->ShowWithProps({"Bogus"}, {});
  Choose(props->GetActionItem(), uiAniPropBoard::kAdd);
  props->GetValueItem()->SetText("5,5");
  Choose(props->GetPropItem(), "Bogus");
  EXPECT_STREQ(props->GetValueItem()->GetText(), "5,5");
  Click(props->GetConfirmButton());
  ASSERT_EQ(propCalls.calls.size(), 1u);
  EXPECT_EQ(propCalls.calls[0].type, GUISequenceType::Pos);
  EXPECT_EQ(propCalls.calls[0].value, "5,5");
}

TEST_F(AniPickerTest, TheKeyFramePickerClosesOnATouchElsewhereOnly) {
  props->SetStartPos(100, 100);
  props->ShowWithProps({"Pos"}, {GUISequenceType::Scale});
  // The text gives the closing something to clear, so the empty action row checked at the end
  // shows that closing also resets.
  props->GetActionItem()->SetText(uiAniPropBoard::kAdd);
  props->OnCursorDown(0, 150, 150);
  EXPECT_TRUE(props->IsRender());
  // Either of the two menus, open on its own, must keep the picker up. The free list still holding
  // its one name shows that no reset took place either.
  for (uiMenu::MENU_TYPE open : {uiMenu::MENU_ANI_PROPERTY, uiMenu::MENU_KEYFRAME}) {
    Menu(open)->SetRender(TRUE);
    props->OnCursorDown(0, 700, 500);
    EXPECT_TRUE(props->IsRender()) << open;
    EXPECT_EQ(props->GetFreeProps().size(), 1u);
    Menu(open)->SetRender(FALSE);
  }
  Down(700, 500);
  Up(700, 500);
  frame();
  EXPECT_FALSE(props->IsRender());
  EXPECT_STREQ(props->GetActionItem()->GetText(), "");
  EXPECT_TRUE(props->GetFreeProps().empty());
}

}  // namespace
