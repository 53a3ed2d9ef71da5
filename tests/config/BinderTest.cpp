// Building a configured screen: root scale, keys, placement, overlays,
// full-screen widgets, animation, child commands and release.
#include "ScreenFixture.h"

#include "config/CCfgStyleCtrl.h"
#include "config/uiPretty.h"

#include "GUI/Source/WidgetCodes.h"

#include "GUI/Source/GuiCommand.h"

#include <cmath>
#include <cstring>
#include <set>

namespace {

// The size of a parent and what the root should become in it. The scale is the number of reference
// units per parent unit, and rootW and rootH are in reference units.
struct ScaleCase {
  LONG w, h;
  float scale;
  LONG rootW, rootH;
};

}  // namespace

// The expected scale is the larger of 960 / w and 640 / h, so the root is never smaller than 960 x
// 640 and grows along the other axis. For 1280 x 720 these are 0.75 and 0.889; the second wins and
// the width becomes 1280 * 0.889 = 1137.
TEST_F(ScreenTest, RootScaleMakesTheReferenceLayoutFillTheParent) {
  const ScaleCase cases[] = {
      {1280, 720, 640.0f / 720, 1137, 640},  // wider: the height decides
      {960, 640, 1, 960, 640},
      {480, 320, 2, 960, 640},
      {640, 640, 1.5f, 960, 960},  // narrower: the width decides
  };
  for (const ScaleCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << " x " << c.h);
    GUI* parent = Parent(c.w, c.h);
    ASSERT_TRUE(Build(parent));
    EXPECT_FLOAT_EQ(CLCFG::ms_fRootScaleX, c.scale);
    EXPECT_FLOAT_EQ(CLCFG::ms_fRootScaleY, c.scale);
    GUI* screen = Gui(kScreen);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->GetSize(), Size(c.rootW, c.rootH));
    ASSERT_TRUE(Update("no-overlay"));
    // The widget is drawn at the inverse of the root scale, which brings reference units back to
    // parent units: 1 / 0.889 = 1.125 for 1280 x 720.
    EXPECT_FLOAT_EQ(screen->GetScaleX(), 1 / c.scale);
    Rect covered;
    screen->GetWorldRectInScale(covered);
    // The root size is a whole number, so the way back is not exact: 1137 * 1.125 is about 1279
    // and not 1280. Hence the tolerance of one unit on all four sides.
    EXPECT_NEAR(covered.left, 0, 1);
    EXPECT_NEAR(covered.top, 0, 1);
    EXPECT_NEAR(covered.right, c.w, 1);
    EXPECT_NEAR(covered.bottom, c.h, 1);
    ui->ReleaseCfgUI();
  }
}

// The screen holds KW_DUP twice, which makes the order of registration visible: the key goes to
// whichever widget is registered first, and a later one does not replace it.
TEST_F(ScreenTest, KeysAreRegisteredAfterTheirSubtreeAndTheFirstStays) {
  LogLines log;
  ASSERT_TRUE(Build(Parent(960, 640)));
  // The inner KW_DUP is registered before its parent's later sibling.
  EXPECT_STREQ(Gui("KW_DUP")->GetCaption(), "inner");
  // The root binder is itself registered under the key of the screen. Empty and unknown keys both
  // answer null.
  EXPECT_EQ(ui->FindBinder(kScreen), ui->GetBinder());
  EXPECT_EQ(ui->FindBinder(""), nullptr);
  EXPECT_EQ(ui->FindBinder("KW_NOWHERE"), nullptr);
  // AutoRelease widgets are only registered, and a type without binder
  // class leaves a logged gap.
  EXPECT_EQ(Gui("KW_AUTO_A"), nullptr);
  EXPECT_EQ(Gui("KW_AUTO_A_CHILD"), nullptr);
  EXPECT_EQ(Gui("KW_NO_BINDER"), nullptr);
  // The failed widget does not fail the build: Build answered true above, and KW_LAST exists
  // below.
  EXPECT_TRUE(Logged(log, "[BINDER_LOG][KW_NO_BINDER,ListBox,,] CreateBinder Failed ! "));
  EXPECT_NE(Gui("KW_LAST"), nullptr);
  // The binder's own look-ups: a direct child first, then the owner's map.
  CBinder* box = ui->FindBinder("KW_BOX");
  EXPECT_STREQ(box->FindGui("KW_DUP")->GetCaption(), "inner");
  EXPECT_STREQ(ui->GetBinder()->FindGui("KW_DUP")->GetCaption(), "outer");
  // Asked of the same binder as the line above, FindGuiFromChild answers the inner widget where
  // FindGui answers the outer one, so the two cannot be swapped when a key occurs twice.
  EXPECT_STREQ(ui->GetBinder()->FindGuiFromChild("KW_DUP")->GetCaption(), "inner");
  EXPECT_EQ(ui->GetBinder()->FindBinderFromChild(box->GetCfg()), box);
  // Building also leaves the key of the screen in this static member; the overlay test below
  // checks the matching ms_XMLID.
  EXPECT_EQ(uiPretty::ms_XMLKey, kScreen);
}

// Where a widget should stand in a parent of w x h, with pos and size in reference units and not
// in parent units.
struct PlaceCase {
  LONG w, h;
  const char* key;
  Point pos;
  Size size;
};

// Going from 960 to 1137 units moves the right-aligned panel by 177: 960 - 200 - 10 = 750 becomes
// 1137 - 200 - 10 = 927. The follower keeps 55 units to its left, at 695 and 872, and the
// stretched widget stays 40 units narrower than the root, at 920 and 1097.
TEST_F(ScreenTest, WidgetsArePlacedInReferenceUnitsOfTheRoot) {
  // The root of a 1280 x 720 parent is 1137 x 640 reference units wide.
  const PlaceCase cases[] = {
      {960, 640, "KW_PANEL", {750, 520}, {200, 100}},
      {960, 640, "KW_STRETCH", {0, 0}, {920, 580}},  // placed by its Offset
      {960, 640, "KW_FOLLOW", {695, 520}, {50, 50}},
      {960, 640, "KW_BG", {0, 20}, {960, 600}},
      {1280, 720, "KW_PANEL", {927, 520}, {200, 100}},
      {1280, 720, "KW_STRETCH", {0, 0}, {1097, 580}},
      {1280, 720, "KW_FOLLOW", {872, 520}, {50, 50}},
  };
  for (const PlaceCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << " x " << c.h << " " << c.key);
    ASSERT_TRUE(Build(Parent(c.w, c.h)));
    EXPECT_EQ(Pos(c.key), c.pos);
    EXPECT_EQ(Gui(c.key)->GetSize(), c.size);
    ui->ReleaseCfgUI();
  }
}

// An overlay that places only the panel has to take along the widget positioned relative to it,
// and unknown keys in the overlay must not make Update fail.
TEST_F(ScreenTest, OverlayMovesItsWidgetsAndTheirFollowersAndSkipsMissingKeys) {
  ASSERT_TRUE(Build(Parent(1280, 800)));
  const CBinder* panel = ui->FindBinder("KW_PANEL");
  // Shows that the panel knows its one follower before anything moves; the check on KW_FOLLOW
  // below depends on that link.
  ASSERT_EQ(panel->GetRefChildren().size(), 1u);
  ASSERT_TRUE(Update("1280-800"));
  const Point moved = Pos("KW_PANEL");
  // The 55 units are the follower's own width of 50 and a gap of 5, the same distance as before
  // the overlay.
  EXPECT_EQ(Pos("KW_FOLLOW"), Point(moved.x - 55, moved.y));
  EXPECT_EQ(Gui("KW_PANEL")->GetSize(), Size(200, 100));
  // The overlay's out-animation takes effect at once.
  EXPECT_EQ(Gui("KW_ANI")->GetOutAnimation(), GUIAnimation::GetAnimationByID(8));
  EXPECT_EQ(uiPretty::ms_XMLID, "1280-800");
}

// The id passed to Update chooses the overlay, not the size of the parent: both runs use a 960 x
// 640 parent. The panel lands at 710, 490 with the first overlay and at 660, 340 with the second.
TEST_F(ScreenTest, EachVariantReadsItsOwnOverlay) {
  ASSERT_TRUE(Build(Parent(960, 640)));
  ASSERT_TRUE(Update("960-640"));
  EXPECT_EQ(Pos("KW_PANEL"), Point(960 - 200 - 50, 640 - 100 - 50));
  // The screen is released and built again, so the second overlay starts from the base layout and
  // not from the first one's result.
  ui->ReleaseCfgUI();
  ASSERT_TRUE(Build(Parent(960, 640)));
  ASSERT_TRUE(Update("1280-800"));
  EXPECT_EQ(Pos("KW_PANEL"), Point(960 - 200 - 100, 640 - 100 - 200));
}

// A full-screen widget keeps its proportions, so it takes the larger of the two axis ratios and
// runs over the edge on the other axis.
TEST_F(ScreenTest, FullScreenWidgetCoversTheParentOverflowingOneAxis) {
  GUI* parent = Parent(1280, 720);
  ASSERT_TRUE(Build(parent));
  ASSERT_TRUE(Update("1280-720"));
  const float s = 640.0f / 720;
  // The ratios are 1280 / 960 = 1.333 and 720 / 600 = 1.2. The larger one, times the root scale
  // 0.889, gives about 1.185; multiplying by s cancels the 1.125 that the root applies to its
  // children.
  const float k = std::max(1280.0f / 960, 720.0f / 600) * s;
  GUI* bg = Gui("KW_BG");
  EXPECT_FLOAT_EQ(bg->GetScaleX(), k);
  // The configuration holds the same scale as the widget, so the two must be changed together.
  EXPECT_FLOAT_EQ(ui->FindBinder("KW_BG")->GetCfg()->GetScaleY(), k);
  Rect covered;
  bg->GetWorldRectInScale(covered);
  EXPECT_NEAR(covered.right - covered.left, 1280, 1);
  // 600 * 1.333 = 800, so the height exceeds the parent's 720 by 80 while the width fits exactly.
  EXPECT_GE(covered.bottom - covered.top, 720 - 1);
}

TEST_F(ScreenTest, ScreenAnimationAnswersTheLongestTimeAndSettles) {
  ASSERT_TRUE(Build(Parent(960, 640)));
  GUI* ani = Gui("KW_ANI");
  GUI* hidden = Gui("KW_ANI_HIDDEN");
  // The payload of the event is a single byte, 1 to show and 0 to hide. The two-byte payloads
  // below are refused with -1.
  const signed char show = 1, hide = 0;
  // Ten frames at 60 a second.
  EXPECT_EQ(ui->Invoke(EventStartCfgAni::ID, reinterpret_cast<const char*>(&show), 1), 166);
  EXPECT_EQ(ui->Invoke(EventStartCfgAni::ID, "ab", 2), -1);
  EXPECT_EQ(ui->Invoke(EventStartCfgAni::ID, reinterpret_cast<const char*>(&hide), 1), 166);
  const unsigned char settle = 0;
  // Although hiding was started last, after this event KW_ANI is visible with full alpha, while
  // KW_ANI_HIDDEN stays invisible.
  EXPECT_EQ(ui->Invoke(EventArrangeCfgAni::ID, reinterpret_cast<const char*>(&settle), 1), 1);
  EXPECT_TRUE(ani->IsVisible());
  EXPECT_EQ(ani->GetAlpha(), 255);
  EXPECT_FALSE(hidden->IsVisible());
  EXPECT_EQ(ui->Invoke(EventArrangeCfgAni::ID, "ab", 2), -1);
}

// StartCfgAni is called on one binder here and answers for that subtree only; without an animated
// widget in it there is no time to wait for.
TEST_F(ScreenTest, StartWithoutPlayAniWidgetsAnswersZero) {
  ASSERT_TRUE(Build(Parent(960, 640)));
  EXPECT_EQ(ui->FindBinder("KW_BOX")->StartCfgAni(1), 0u);
}

// w is passed as the wparam of the command, and sent tells whether a record should reach the
// shell.
struct CommandCase {
  const char* name;
  const char* key;
  UINT command;
  UINT w;
  bool sent;
};

// Two commands are consumed without a record: a click on the edit-mode button, and hiding an
// AutoRelease widget. Showing that same widget, or hiding an ordinary one, is passed on.
TEST_F(ScreenTest, ChildCommandsBecomeOneRecordUnlessHandledHere) {
  const CommandCase cases[] = {
      {"a click", "KW_PLAIN", WidgetCodes::kClick, 1, true},
      {"a click on the edit-mode button hides it", "KW_BTN_EDIT_MODE", WidgetCodes::kClick, 1,
       false},
      {"hiding a widget that is not AutoRelease", "KW_PLAIN", GUICMD_VISIBLE, 0, true},
      {"hiding an AutoRelease widget releases it", "KW_AUTO_A", GUICMD_VISIBLE, 0, false},
      {"showing an AutoRelease widget", "KW_AUTO_A", GUICMD_VISIBLE, 1, true},
      {"a command of a widget inside another", "KW_AUTO_A_CHILD", WidgetCodes::kClick, 0, true},
  };
  for (const CommandCase& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(Build(Parent(960, 640)));
    // AutoRelease widgets do not exist after Build, so the rows about KW_AUTO_A and its child need
    // this step to have a widget to send from.
    ASSERT_TRUE(ui->AutoCreateSelf("KW_AUTO_A"));
    // Leaves only what the next command sends to be counted.
    shell.sent.clear();
    // The 7 is an arbitrary lparam that has to arrive unchanged in the record.
    Gui(c.key)->SendChildCommand(c.command, c.w, 7);
    // Must stop the test on a mismatch, because sent[0] is read next.
    ASSERT_EQ(shell.sent.size(), c.sent ? 1u : 0u);
    if (c.sent) {
      const EventChildCmd record = shell.sent[0].command();
      EXPECT_EQ(shell.sent[0].event, EventChildCmd::ID);
      EXPECT_STREQ(record.key, c.key);
      EXPECT_EQ(record.command, c.command);
      EXPECT_EQ(record.wparam, c.w);
      EXPECT_EQ(record.lparam, 7u);
    }
    ui->ReleaseCfgUI();
  }
}

TEST_F(ScreenTest, EditModeButtonAndAutoReleaseHandlingHaveTheirEffects) {
  ASSERT_TRUE(Build(Parent(960, 640)));
  Gui("KW_BTN_EDIT_MODE")->SendChildCommand(WidgetCodes::kClick, 1, 0);
  EXPECT_FALSE(Gui("KW_BTN_EDIT_MODE")->IsVisible());
  ASSERT_TRUE(ui->AutoCreateSelf("KW_AUTO_A"));
  // The toolkit's own path: hiding a widget that notifies when hidden.
  Gui("KW_AUTO_A")->SetVisible(FALSE);
  // Hiding went as far as releasing the widget: its key is gone from the look-up, and so is the
  // key of its child.
  EXPECT_EQ(Gui("KW_AUTO_A"), nullptr);
  EXPECT_EQ(Gui("KW_AUTO_A_CHILD"), nullptr);
  // The list is not cleared in this test, so it also shows that building, the click and creating
  // the AutoRelease widget sent nothing.
  EXPECT_TRUE(shell.sent.empty());
}

// The key has 77 bytes. The record keeps the first 63 and a terminating null, so two keys that
// differ only after byte 63 look the same to the receiver.
TEST_F(ScreenTest, LongKeysAreCutInTheRecordAndLogged) {
  ASSERT_TRUE(Build(Parent(960, 640)));
  const std::string key =
      "KW_A_VERY_LONG_KEY_THAT_GOES_ON_AND_ON_PAST_THE_SIXTY_THREE_BYTES_OF_A_RECORD";
  LogLines log;
  // The look-up uses the full key; only the copy in the record is cut.
  Gui(key)->SendChildCommand(WidgetCodes::kClick, 0, 0);
  ASSERT_EQ(shell.sent.size(), 1u);
  EXPECT_EQ(std::string(shell.sent[0].command().key), key.substr(0, 63));
  EXPECT_TRUE(Logged(log, "Key is cut to 63 bytes"));
}

TEST_F(ScreenTest, CommandsOfWidgetsOutsideTheTreeMakeNoRecord) {
  ASSERT_TRUE(Build(Parent(960, 640)));
  GUI* stranger = MakeWidget("stranger", 5, 5);
  root->AppendChild(stranger, 0, 0);
  // The stranger hangs in the toolkit's tree but has no binder, so the screen cannot name it in a
  // record. It answers 0 and sends nothing.
  EXPECT_EQ(ui->GetBinder()->OnChildCommand(stranger, WidgetCodes::kClick, 0, 0), 0u);
  EXPECT_TRUE(shell.sent.empty());
}

TEST_F(ScreenTest, WithoutShellNothingIsSent) {
  // Calls CreateCfgUI directly and sets no shell. A screen can be built that way; Invoke then
  // answers 0 and Check answers false.
  ASSERT_TRUE(ui->CreateCfgUI(Fixture("screen.xml"), kScreen, Parent(960, 640)));
  EventChildCmd record;
  EXPECT_EQ(ui->GetBinder()->Invoke(record), 0u);
  EXPECT_FALSE(ui->GetBinder()->Check());
}

// built lists the keys in the order they are created, and order the expected neighbours, beginning
// with an ordinary widget that serves as the reference point.
struct AnchorCase {
  const char* name;
  std::vector<const char*> built;
  std::vector<const char*> order;  // the widgets around them, in order
};

// The place depends on the order in the configuration and not on the order of creation: building
// KW_AUTO_B before KW_AUTO_A still ends with A in front of B.
TEST_F(ScreenTest, AutoReleaseWidgetsTakeTheirPlaceAmongTheirSiblings) {
  const AnchorCase cases[] = {
      {"the first after the last ordinary sibling", {"KW_AUTO_A"}, {"KW_PLAIN", "KW_AUTO_A", "KW_LAST"}},
      {"the second without the first", {"KW_AUTO_B"}, {"KW_PLAIN", "KW_AUTO_B", "KW_LAST"}},
      {"the second after the built first", {"KW_AUTO_A", "KW_AUTO_B"},
       {"KW_PLAIN", "KW_AUTO_A", "KW_AUTO_B", "KW_LAST"}},
      {"the first before the built second", {"KW_AUTO_B", "KW_AUTO_A"},
       {"KW_PLAIN", "KW_AUTO_A", "KW_AUTO_B", "KW_LAST"}},
  };
  for (const AnchorCase& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(Build(Parent(960, 640)));
    for (const char* key : c.built) ASSERT_TRUE(ui->AutoCreateSelf(key));
    GUI* screen = Gui(kScreen);
    const int first = screen->GetIndexByChild(Gui(c.order[0]));
    // The binder keeps its own list of children beside that of the widget, and both must show the
    // same order. The iterator is taken after the last creation, so the list does not change while
    // it is in use.
    const auto& children = ui->GetBinder()->GetChildren();
    const auto at = std::find(children.begin(), children.end(), ui->FindBinder(c.order[0]));
    // Starts at 1 because entry 0 is the reference. Comparing with first + i also demands that
    // nothing stands between the widgets.
    for (std::size_t i = 1; i < c.order.size(); ++i) {
      EXPECT_EQ(screen->GetIndexByChild(Gui(c.order[i])), first + static_cast<int>(i)) << c.order[i];
      EXPECT_EQ(*(at + static_cast<long>(i)), ui->FindBinder(c.order[i])) << c.order[i];
    }
    ui->ReleaseCfgUI();
  }
}

TEST_F(ScreenTest, AutoReleaseWidgetsBuildOnceReleaseAndBuildAgain) {
  ASSERT_TRUE(Build(Parent(960, 640)));
  EXPECT_FALSE(ui->AutoReleaseSelf("KW_AUTO_A"));  // registered, not built
  EXPECT_FALSE(ui->AutoCreateSelf("KW_PLAIN"));    // not registered
  ASSERT_TRUE(ui->AutoCreateSelf("KW_AUTO_A"));
  // A second creation is refused while the widget exists; once it has been released, the same call
  // succeeds again below.
  EXPECT_FALSE(ui->AutoCreateSelf("KW_AUTO_A"));
  // Widgets built after the screen, and their children, receive the shell too; without it their
  // commands would not be sent.
  EXPECT_EQ(ui->FindBinder("KW_AUTO_A")->GetShell(), &shell);
  EXPECT_EQ(ui->FindBinder("KW_AUTO_A_CHILD")->GetShell(), &shell);
  EXPECT_TRUE(ui->AutoReleaseSelf("KW_AUTO_A"));
  EXPECT_EQ(Gui("KW_AUTO_A"), nullptr);
  EXPECT_FALSE(ui->AutoReleaseSelf("KW_AUTO_A"));
  ASSERT_TRUE(ui->AutoCreateSelf("KW_AUTO_A"));
  EXPECT_NE(Gui("KW_AUTO_A_CHILD"), nullptr);
}

TEST_F(ScreenTest, ReleasedBindersComeBackFromThePools) {
  ASSERT_TRUE(Build(Parent(960, 640)));
  // Remembers the addresses of the root's direct children. After the release they are only
  // compared, not dereferenced.
  std::set<CBinder*> first(ui->GetBinder()->GetChildren().begin(),
                           ui->GetBinder()->GetChildren().end());
  ASSERT_TRUE(ui->GetBinder()->ReleaseChildren());
  EXPECT_EQ(Gui("KW_PANEL"), nullptr);
  ASSERT_TRUE(Build(Parent(960, 640)));
  for (const char* key : {"KW_PANEL", "KW_BG", "KW_BOX"}) {
    SCOPED_TRACE(key);
    // The same address after a second build means the binder was reused and not newly allocated.
    EXPECT_TRUE(first.contains(ui->FindBinder(key)));
  }
  // A reused widget is laid out afresh.
  EXPECT_EQ(Pos("KW_PANEL"), Point(750, 520));
  // Scale and visibility must not survive from the previous use of a pooled widget.
  EXPECT_EQ(Gui("KW_PANEL")->GetScaleX(), 1);
  EXPECT_TRUE(Gui("KW_PANEL")->IsVisible());
}

TEST_F(ScreenTest, ReleasingTheScreenCutsTheTreeFromItsOwner) {
  GUI* parent = Parent(960, 640);
  ASSERT_TRUE(Build(parent));
  // This pointer is kept across the release on purpose: the binder stays usable, but no longer
  // knows its owner.
  CBinder* panel = ui->FindBinder("KW_PANEL");
  ASSERT_TRUE(ui->ReleaseCfgUI());
  EXPECT_EQ(ui->GetBinder(), nullptr);
  EXPECT_EQ(Gui("KW_PANEL"), nullptr);
  EXPECT_EQ(panel->GetCfgUI(), nullptr);
  // Releasing the screen does not take its widgets out of the toolkit's tree; the panel still
  // hangs below the parent.
  EXPECT_TRUE(parent->FindChild(panel->GetGui(), TRUE));
  EXPECT_FALSE(ui->AutoCreateSelf("KW_AUTO_A"));
  // Hiding a widget under a released screen reaches no owner.
  panel->GetGui()->SendChildCommand(GUICMD_VISIBLE, 0, 0);
  // The binder still has its shell, so the command leaves as one ordinary record although the
  // owner is gone.
  EXPECT_EQ(shell.sent.size(), 1u);
}

// An empty logged text means that the row makes no claim about the log.
struct FailCase {
  const char* name;
  const char* file;
  const char* key;
  LONG w, h;
  const char* logged;
};

TEST_F(ScreenTest, FailedBuildsAnswerFalseLeaveNoScreenAndSayWhy) {
  const FailCase cases[] = {
      {"an unknown key", "screen.xml", "KW_NONE", 960, 640, ""},
      {"an unknown file", "none.xml", kScreen, 960, 640, ""},
      {"a parent without width", "screen.xml", kScreen, 0, 640, "Parent Size is Empty"},
  };
  for (const FailCase& c : cases) {
    SCOPED_TRACE(c.name);
    LogLines log;
    EXPECT_FALSE(ui->CreateCfgUI(Fixture(c.file), c.key, Parent(c.w, c.h)));
    EXPECT_EQ(ui->GetBinder(), nullptr);
    // With no screen left behind, an update has nothing to work on and must fail as well.
    EXPECT_FALSE(ui->UpdateCfgUI(Fixture(c.file), c.key, "960-640"));
    if (*c.logged) {
      EXPECT_TRUE(Logged(log, c.logged));
    }
  }
  LogLines log;
  // Kept out of the table, whose rows always make a parent from w and h.
  EXPECT_FALSE(ui->CreateCfgUI(Fixture("screen.xml"), kScreen, nullptr));
  EXPECT_TRUE(Logged(log, "Parent is Null"));
  // The cached root serves the next attempt.
  EXPECT_TRUE(Build(Parent(960, 640)));
}

TEST_F(ScreenTest, LiveUpdatesApplyGenericAndOwnAttributes) {
  ASSERT_TRUE(Build(Parent(960, 640)));
  CBinder* panel = ui->FindBinder("KW_PANEL");
  auto* style = dynamic_cast<CCfgStyleCtrl*>(panel);
  ASSERT_NE(style, nullptr);
  EXPECT_TRUE(style->IsVertical());
  // On the binder an own attribute answers true, and the change shows at once in the accessors.
  // The last argument asks for a new arrangement when it is 1.
  EXPECT_TRUE(panel->UpdateSelf("Vertical", "0", 0));
  EXPECT_FALSE(style->IsVertical());
  EXPECT_TRUE(panel->UpdateSelf("Render", "0", 0));
  EXPECT_FALSE(style->IsVisible());
  EXPECT_TRUE(panel->UpdateSelf("Rotation", "30", 0));
  EXPECT_FLOAT_EQ(style->GetRotation(), 30);
  // Placement waits for an arrange request.
  EXPECT_TRUE(panel->UpdateSelf("Offset", "-20, -20", 0));
  EXPECT_EQ(Pos("KW_PANEL"), Point(750, 520));
  // The offset is unchanged from the call above, so the move comes from the arrange request alone:
  // 960 - 200 - 20 = 740, with the follower 55 units to the left at 685.
  EXPECT_TRUE(panel->UpdateSelf("Offset", "-20, -20", 1));
  EXPECT_EQ(Pos("KW_PANEL"), Point(740, 520));
  EXPECT_EQ(Pos("KW_FOLLOW"), Point(685, 520));
}

TEST_F(ScreenTest, PointsFindTheVisibleWidgetsUnderThemInPreOrder) {
  ASSERT_TRUE(Build(Parent(960, 640)));
  ASSERT_TRUE(Update("no-overlay"));
  std::vector<CBinder*> found;
  // The search begins at the root although it is called on the panel, so the root's binder comes
  // first. The point lies inside the panel, which spans 750 to 950 and 520 to 620.
  ui->FindBinder("KW_PANEL")->FindPointInFromRoot({800, 560}, found);
  // Guards the call to front() below, which needs a list that is not empty.
  ASSERT_GE(found.size(), 2u);
  EXPECT_EQ(found.front(), ui->GetBinder());
  EXPECT_NE(std::find(found.begin(), found.end(), ui->FindBinder("KW_PANEL")), found.end());
  EXPECT_EQ(std::find(found.begin(), found.end(), ui->FindBinder("KW_PLAIN")), found.end());
}

// Both arrange events take the same record and give the same answers: 0 when the target is found,
// -1 for an unknown key or a wrong length.
TEST_F(ScreenTest, ArrangeEventsFindTheirWidgetByKey) {
  ASSERT_TRUE(Build(Parent(960, 640)));
  EventKey record;
  for (unsigned event : {uievent::ARRANGE, uievent::ARRANGE_EX}) {
    SCOPED_TRACE(event);
    EXPECT_EQ(ui->Invoke(event, record.data(), sizeof record), 0);  // the whole screen
    std::strcpy(record.key, "KW_PANEL");
    EXPECT_EQ(ui->Invoke(event, record.data(), sizeof record), 0);
    std::strcpy(record.key, "KW_NONE");
    EXPECT_EQ(ui->Invoke(event, record.data(), sizeof record), -1);
    EXPECT_EQ(ui->Invoke(event, record.data(), 63), -1);
    // Clears the key, so that the second event also begins with the request for the whole screen.
    record = EventKey();
  }
  // The record has a valid length, but child commands only go out from a screen; coming in, they
  // are refused like an unknown event.
  EXPECT_EQ(ui->Invoke(EventChildCmd::ID, record.data(), sizeof record), -1);
  EXPECT_EQ(ui->Invoke(999, record.data(), sizeof record), -1);
  // Without a TV tool the focus event moves nothing and still answers 0.
  EXPECT_EQ(ui->Invoke(uievent::SET_TV_KEY_FOCUS, record.data(), sizeof record), 0);
}

// Registrations are counted and not merged: the same hook registered twice is called twice by one
// update.
TEST_F(ScreenTest, UpdateScaleHooksRunOncePerRegistrationAndGoWithTheirBinder) {
  struct Counting : CCfgGUI {
    void OnUpdateScale() override { ++calls; }
    int calls = 0;
  } counting;
  ASSERT_TRUE(Build(Parent(960, 640)));
  ASSERT_TRUE(ui->RegisterUpdateScale(&counting));
  ASSERT_TRUE(ui->RegisterUpdateScale(&counting));
  EXPECT_FALSE(ui->RegisterUpdateScale(nullptr));
  ASSERT_TRUE(Update("960-640"));
  EXPECT_EQ(counting.calls, 2);
  // One call removes both registrations, so the next update leaves the count at 2.
  ui->UnregisterUpdateScale(&counting);
  ASSERT_TRUE(Update("960-640"));
  EXPECT_EQ(counting.calls, 2);
}

TEST_F(ScreenTest, TheDesignerNeverOpensUnlessSwitchedOnAndInstalled) {
  // Static, so that the lambda below can write to it without a capture.
  static CBinder* opened = nullptr;
  ASSERT_TRUE(Build(Parent(960, 640)));
  // The three calls go through the conditions in turn: neither hook nor switch, then the hook
  // alone, then both. Only the last one may open the designer.
  CBinder::StartPretty(ui->GetBinder());
  uiPretty::SetStartHook([](CBinder* root) { opened = root; });
  CBinder::StartPretty(ui->GetBinder());
  EXPECT_EQ(opened, nullptr);
  CBinder::SetPrettyCanInit(1);
  CBinder::StartPretty(ui->GetBinder());
  EXPECT_EQ(opened, ui->GetBinder());
  // Switch and hook are set through static functions and not on this test's screen, so they are
  // put back for the tests that follow in the same process.
  CBinder::SetPrettyCanInit(0);
  uiPretty::SetStartHook(nullptr);
}

TEST_F(ScreenTest, TheVersionIsLoggedAtMostOnceAProcess) {
  LogLines log;
  ASSERT_TRUE(Build(Parent(960, 640)));
  // A copy, because the log is cleared before these lines are examined.
  const auto first = log.lines();
  log.clear();
  // A second owner in the same process shows that the limit does not belong to a single CCfgUI.
  CCfgUI other;
  ASSERT_TRUE(other.CreateCfgUI(Fixture("screen.xml"), kScreen, Parent(960, 640)));
  EXPECT_FALSE(Logged(log, "LCBVersion"));
  const auto at = std::find(first.begin(), first.end(), "LCBVersion: 1.04.926.00");
  // An earlier test in the process may already have logged the version, so its absence from the
  // first build is accepted. If it is there, it must stand between the two banner lines.
  if (at != first.end()) {
    ASSERT_NE(at, first.begin());
    EXPECT_EQ(*(at - 1), "==控件库版本====================");
    EXPECT_EQ(*(at + 1), "================================");
  }
}
