/*
 * Checks the general behaviour of the GUI base widget: creation, visibility, alpha, class records,
 * ancestry, hit tests, input flags, dragging and sound. Widgets are built through the shared
 * fixture and hung under its root, or left bare to test the answers given without a node. Watcher
 * overrides the hooks and stores each call as text, so tests can compare exact sequences. Focus,
 * drag and touch state is static in CGAtr, so it is shared by all widgets and outlives a single
 * test.
 */
#include "GUI/Source/GUI.h"

#include "GUI/Source/WidgetSprite.h"

#include "WidgetFixture.h"

#include "platform/engine/media/AudioEngine.h"
#include "platform/engine/core/ColorNode.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A three-level record chain: Leaf -> Middle -> Base -> GUI.
class Base : public GUI {
  // Gives the class its own static record, named after it (classBase here), which the kind tests
  // compare by address.
  GUI_DECLARE_CLASS(Base)
};
class Middle : public Base {
  GUI_DECLARE_CLASS(Middle)
};
class Leaf : public Middle {
  GUI_DECLARE_CLASS(Leaf)
};
// The second argument links the record to that of its parent class, which is what GetBaseClassInfo
// returns.
GUI_IMPLEMENT_CLASS(Base, GUI)
GUI_IMPLEMENT_CLASS(Middle, Base)
GUI_IMPLEMENT_CLASS(Leaf, Middle)

// Records the visibility hooks and commands.
class Watcher : public GUI {
 public:
  // Each Watcher has its own list, so what a parent and its child receive can be checked apart.
  void OnShow(BOOL visible) override { events.push_back(visible ? "show" : "hide"); }
  void OnChildShow(HGUI, BOOL visible) override {
    events.push_back(visible ? "child-show" : "child-hide");
  }
  void OnCapture(BOOL capture) override { events.push_back(capture ? "capture" : "no-capture"); }
  UINT OnChildCommand(HGUI, UINT cmd, UINT w, DWORD) override {
    events.push_back("cmd " + std::to_string(cmd) + " " + std::to_string(w));
    return 0;
  }
  void OnDragDrop() override { events.push_back("drop"); }
  void OnChildDragDrop(HGUI) override { events.push_back("child-drop"); }
  std::vector<std::string> events;
};

class GUITest : public WidgetTest {};

// Create on a widget that already has a WidgetSprite keeps that node and sets size and owner anew.
// Code that holds the node pointer therefore stays valid across a second Create.
TEST_F(GUITest, CreateMakesAWidgetSpriteAndReusesIt) {
  auto* widget = new GUI();
  GUI* owner = root;
  ASSERT_TRUE(widget->Create("w", 50, 20, owner, nullptr));
  auto* node = dynamic_cast<WidgetSprite*>(widget->GetNode());
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->GetWidget(), widget);
  EXPECT_EQ(widget->GetSize(), tagSize(50, 20));
  EXPECT_STREQ(widget->GetCaption(), "w");
  EXPECT_EQ(widget->GetOwner(), owner);
  EXPECT_TRUE(widget->IsVisible());

  ASSERT_TRUE(widget->Create("again", 5, 6, nullptr, nullptr));
  EXPECT_EQ(widget->GetNode(), node);  // the same node, re-initialised
  EXPECT_EQ(widget->GetSize(), tagSize(5, 6));
  EXPECT_EQ(widget->GetOwner(), nullptr);
  root->AppendChild(widget, 0, 0);
}

// Only a WidgetSprite can be reused. With a node of another type Create must fail before it
// changes anything, so both node and caption are checked afterwards.
TEST_F(GUITest, CreateRefusesANodeOfAnotherKind) {
  auto* widget = new GUI();
  auto* label = new engine::ColorNode();
  widget->GetAtr()->SetNode(label);
  widget->SetCaption("label");
  EXPECT_FALSE(widget->Create("other", 1, 1, nullptr, nullptr));
  EXPECT_EQ(widget->GetNode(), label);
  EXPECT_STREQ(widget->GetCaption(), "label");
  // The link is cut first, so the widget no longer refers to the node when it is deleted. The
  // release then pairs with the new above.
  widget->GetAtr()->SetNode(nullptr);
  delete widget;
  label->release();
}

// Without a node, setters return FALSE and getters fall back to fixed values: an empty size and
// full alpha 255.
TEST_F(GUITest, OperationsWithoutNodeLogAndFail) {
  GUI widget;
  widget.SetCaption("bare");
  EXPECT_FALSE(widget.SetVisible(TRUE));
  EXPECT_FALSE(widget.SetStartPos(1, 1));
  EXPECT_EQ(widget.GetSize(), tagSize());
  EXPECT_EQ(widget.GetAlpha(), 255);
  EXPECT_FALSE(widget.TestPointIn(0, 0));
  // What needs no node still works.
  EXPECT_EQ(widget.SetUserData(9), 9);
  // With no parent to take the command, the answer is TRUE.
  EXPECT_EQ(widget.SendChildCommand(1, 2, 3), static_cast<UINT>(TRUE));
}

// The parent's OnChildShow runs on every SetVisible, even when the child is already hidden, as the
// second SetVisible(FALSE) shows. Command 144, with the new state as its argument, follows only
// once SetNotifyInVisible is on.
TEST_F(GUITest, VisibilityHooksAndCommand144) {
  auto* parent = MakeWidget<Watcher>("parent", 100, 100);
  root->AppendChild(parent, 0, 0);
  GUI* child = MakeWidget("child", 10, 10);
  parent->AppendChild(child, 0, 0);

  child->SetVisible(FALSE);
  EXPECT_EQ(parent->events, (std::vector<std::string>{"child-hide"}));
  child->SetNotifyInVisible(TRUE);
  child->SetVisible(FALSE);
  child->SetVisible(TRUE);
  EXPECT_EQ(parent->events, (std::vector<std::string>{"child-hide", "child-hide", "cmd 144 0",
                                                      "child-show", "cmd 144 1"}));
  EXPECT_TRUE(child->IsRender());
}

// Hiding keeps the alpha of 40, but showing again sets it to 255, so an alpha set earlier is lost
// after a hide and show. A call that would not change the visibility returns FALSE.
TEST_F(GUITest, RenderWithoutAnimations) {
  GUI* widget = MakeWidget("w", 10, 10);
  root->AppendChild(widget, 0, 0);
  widget->SetAlpha(40, FALSE);
  EXPECT_TRUE(widget->SetRender(FALSE));
  EXPECT_FALSE(widget->IsVisible());
  EXPECT_FALSE(widget->SetRender(FALSE));  // hidden already: nothing
  EXPECT_EQ(widget->GetAlpha(), 40);
  EXPECT_TRUE(widget->SetRender(TRUE));
  EXPECT_TRUE(widget->IsVisible());
  EXPECT_EQ(widget->GetAlpha(), 255);
}

TEST_F(GUITest, AlphaAloneOrWithChildren) {
  GUI* top = MakeWidget("top", 10, 10);
  GUI* child = MakeWidget("child", 10, 10);
  root->AppendChild(top, 0, 0);
  top->AppendChild(child, 0, 0);
  EXPECT_TRUE(top->SetAlpha(100, FALSE));
  EXPECT_EQ(top->GetAlpha(), 100);
  EXPECT_EQ(child->GetAlpha(), 255);
  EXPECT_TRUE(top->SetAlpha(30, TRUE));
  EXPECT_EQ(top->GetAlpha(), 30);
  EXPECT_EQ(child->GetAlpha(), 30);

  auto* plainWidget = new GUI();
  auto* plain = new engine::Node();
  plainWidget->GetAtr()->SetNode(plain);
  // A plain Node has no alpha of its own. Setting it alone fails, while the form that includes
  // children still returns TRUE, and reading gives the fallback 255.
  EXPECT_FALSE(plainWidget->SetAlpha(10, FALSE));
  EXPECT_TRUE(plainWidget->SetAlpha(10, TRUE));
  EXPECT_EQ(plainWidget->GetAlpha(), 255);
  plainWidget->GetAtr()->SetNode(nullptr);
  delete plainWidget;
  plain->release();
}

// TestKindOf compares the class's own record and its direct parent's, no further: Leaf is a kind
// of Middle but not of Base, two steps up. It is not a replacement for dynamic_cast.
TEST_F(GUITest, KindTestsLookOneStepUp) {
  Leaf leaf;
  EXPECT_TRUE(leaf.TestClassInfo(&Leaf::classLeaf));
  EXPECT_FALSE(leaf.TestClassInfo(&Middle::classMiddle));
  EXPECT_TRUE(leaf.TestKindOf(&Leaf::classLeaf));
  EXPECT_TRUE(leaf.TestKindOf(Middle::GetThisClassInfo()));
  EXPECT_FALSE(leaf.TestKindOf(&Base::classBase));
  EXPECT_FALSE(leaf.TestKindOf(nullptr));
  EXPECT_FALSE(leaf.TestClassInfo(nullptr));
  EXPECT_STREQ(leaf.GetRuntimeClassInfo()->GetClassName(), "Leaf");
  EXPECT_EQ(Leaf::classLeaf.GetBaseClassInfo(), &Middle::classMiddle);
  // The root record is its own base, so a loop up the chain must stop at classGUI and not wait for
  // null.
  EXPECT_EQ(GUI::classGUI.GetBaseClassInfo(), &GUI::classGUI);
  GUI plain;
  EXPECT_TRUE(plain.TestKindOf(&GUI::classGUI));
  EXPECT_FALSE(plain.TestKindOf(&Leaf::classLeaf));
}

TEST_F(GUITest, AncestorsAndHits) {
  GUI* a = MakeWidget("a", 200, 200);
  GUI* b = MakeWidget("b", 100, 100);
  GUI* c = MakeWidget("c", 50, 50);
  GUI* stranger = MakeWidget("s", 1, 1);
  root->AppendChild(a, 100, 100);
  a->AppendChild(b, 10, 10);
  b->AppendChild(c, 10, 10);
  // The argument is the possible ancestor and the receiver the descendant. Any depth counts, but a
  // widget is not its own ancestor.
  EXPECT_TRUE(c->TestAncestorOf(a));
  EXPECT_TRUE(c->TestAncestorOf(root));
  EXPECT_FALSE(c->TestAncestorOf(stranger));
  EXPECT_FALSE(c->TestAncestorOf(c));

  EXPECT_TRUE(c->TestPointIn(125, 125));   // window (120, 120) is c's top-left
  EXPECT_FALSE(c->TestPointIn(119, 125));
  // c covers 120 to 170 on both axes, as 100 + 10 + 10 = 120 and it is 50 wide. The first
  // rectangle reaches 121 and overlaps by one unit; the second ends at 100, 20 short.
  tagRect overlap(0, 0, 121, 121), apart(0, 0, 100, 100);
  EXPECT_TRUE(c->TestRectOverlap(&overlap));
  EXPECT_FALSE(c->TestRectOverlap(&apart));
  EXPECT_FALSE(c->TestRectOverlap(nullptr));
}

TEST_F(GUITest, FlagsAndLinks) {
  auto* w = MakeWidget<Watcher>("w", 1, 1);
  root->AppendChild(w, 0, 0);
  EXPECT_TRUE(w->SetCapture(FALSE));
  EXPECT_FALSE(w->IsCapture());
  w->SetFilling(TRUE);
  EXPECT_TRUE(w->IsFilling());
  w->SetDragDrop(TRUE);
  EXPECT_TRUE(w->IsDragDrop());
  EXPECT_STREQ(w->SetCaption("named"), "named");
  EXPECT_EQ(w->SetOwner(root), root);
  w->SetKeyFocus();
  EXPECT_TRUE(w->IsKeyEnable());
  // Hover focus and left-button focus are both read from this one pointer.
  CGAtr::ms_lpFocus = w;
  EXPECT_TRUE(w->IsFocus());
  EXPECT_EQ(GUI::GetHoverFocus(), w);
  EXPECT_EQ(GUI::GetLButtonFocus(), w);
  // Reset by hand, since the static pointer would otherwise still name this widget in later tests.
  CGAtr::ms_lpFocus = nullptr;
  CGAtr::ms_pTouches = {3, 4};
  EXPECT_EQ(GUI::GetCursorPos(), tagPoint(3, 4));
  EXPECT_EQ(w->events, (std::vector<std::string>{"no-capture"}));
}

// Three cases: a widget that is not being dragged gets FALSE and no hooks; a dragged one without a
// parent gets TRUE but stays dragged; a dragged one with a parent is released, and both it and the
// parent are told of the drop.
TEST_F(GUITest, CancelDragging) {
  auto* parent = MakeWidget<Watcher>("parent", 100, 100);
  root->AppendChild(parent, 0, 0);
  auto* dragged = MakeWidget<Watcher>("dragged", 10, 10);
  parent->AppendChild(dragged, 0, 0);
  EXPECT_FALSE(dragged->CancelDragging());  // not the dragged widget

  auto* orphan = MakeWidget<Watcher>("orphan", 10, 10);
  CGAtr::ms_lpDrag = orphan;
  EXPECT_TRUE(orphan->CancelDragging());  // no parent: the drag goes on
  EXPECT_EQ(CGAtr::ms_lpDrag, orphan);

  CGAtr::ms_lpDrag = dragged;
  dragged->GetAtr()->SetDragging(TRUE);
  EXPECT_TRUE(dragged->CancelDragging());
  EXPECT_EQ(CGAtr::ms_lpDrag, nullptr);
  EXPECT_FALSE(dragged->IsDragging());
  EXPECT_EQ(dragged->events, (std::vector<std::string>{"drop"}));
  EXPECT_EQ(parent->events, (std::vector<std::string>{"child-drop"}));
}

// Sound needs no node, so a bare widget will do. Device::None lets the test run without audio
// hardware. An id of 0 means nothing was started, as for an unknown name or a null one.
TEST_F(GUITest, SoundOnTheNullBackEnd) {
  engine::AudioEngine& audio = engine::AudioEngine::shared();
  audio.start(engine::AudioEngine::Device::None);
  GUI widget;
  EXPECT_EQ(widget.PlayEffect("Nowhere.none", FALSE), 0u);
  EXPECT_EQ(widget.PlayEffect(nullptr, FALSE), 0u);
  EXPECT_EQ(widget.PlayEffectFromPath(nullptr, FALSE), 0u);
  EXPECT_NE(widget.PlayEffectFromPath("sound/click.wav", FALSE), 0u);
  // Nothing to compare here: an unknown track must simply be survived.
  widget.PlayBackGroundMusic("Nowhere.none", TRUE);

  // Silence is judged by the volume: 0 counts as silent, and any of the higher values used here
  // does not.
  widget.SetEffectsVolume(0);
  EXPECT_TRUE(widget.IsSilentEffect());
  widget.SetEffectsVolume(0.5f);
  EXPECT_FALSE(widget.IsSilentEffect());
  EXPECT_FLOAT_EQ(widget.GetEffectsVolume(), 0.5f);
  widget.SetBackgroundMusicVolume(0);
  EXPECT_TRUE(widget.IsSilentBackGroundMusic());
  widget.SetBackgroundMusicVolume(1);
  EXPECT_FALSE(widget.IsSilentBackGroundMusic());
}

}  // namespace
