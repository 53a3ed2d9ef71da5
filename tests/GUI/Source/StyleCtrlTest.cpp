/*
 * Checks how a uiStyleCtrl builds its frame from the pieces of an animation, stretches them to the
 * widget's size and reacts to animations it cannot use. MakeStyle builds a control from an
 * animation key and hangs it under the fixture's root; Node and Pieces then look past the widget
 * at the NineSliceSprite below it, where the results are read. The animations come from the widget
 * resources that the files member loads before a case starts. The later cases walk through the
 * life of the node: created empty, built, rebuilt, emptied and finally destroyed together with its
 * widget.
 */
#include "GUI/Source/uiStyleCtrl.h"

#include "GUI/Source/NineSliceSprite.h"

#include "WidgetFiles.h"
#include "WidgetFixture.h"

#include "platform/engine/render/SpriteBatchNode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Position and scale of one piece. Positions count from the bottom-left of the node, so the top
// row has the largest y.
struct Piece {
  float x, y, sx, sy;
};

class StyleCtrlTest : public WidgetTest {
 protected:
  // The widget is not deleted here: once it hangs under the root, its node deletes it (see
  // TheNodeDeletesItsWidget). A failed FromAnimate is only recorded, so the widget is returned
  // either way.
  uiStyleCtrl* MakeStyle(const char* key, LONG w, LONG h) {
    auto* widget = new uiStyleCtrl();
    EXPECT_TRUE(widget->FromAnimate("style", key, w, h, root, nullptr)) << key;
    root->AppendChild(widget, 0, 0);
    return widget;
  }
  // Null when the widget has no node or a node of another kind.
  static NineSliceSprite* Node(GUI* widget) {
    return dynamic_cast<NineSliceSprite*>(widget->GetNode());
  }
  // Needs a nine-slice node that has been built: neither the cast nor getSprites() is checked, and
  // getSprites() is null after Create or DetachAnimate.
  static std::vector<Piece> Pieces(GUI* widget) {
    std::vector<Piece> out;
    for (engine::Sprite* piece : *Node(widget)->getSprites())
      out.push_back({piece->getPosition().x, piece->getPosition().y, piece->getScaleX(),
                     piece->getScaleY()});
    return out;
  }
  // A member, so the resources are loaded before SetUp runs and the search path stays until after
  // TearDown.
  WidgetFiles files;
};

// Each expected scale is the room left for a piece divided by its own size. W.Bar at 200 wide has
// ends of 10 and a middle of 40, so the middle is scaled (200 - 20) / 40 = 4.5. W.Nine at 100 x 50
// has pieces of 10 x 10, so its centre is scaled 80 / 10 = 8 and 30 / 10 = 3.
TEST_F(StyleCtrlTest, PiecesForEveryFrameCount) {
  struct Case {
    const char* key;
    bool vertical;
    LONG w, h;
    std::vector<Piece> pieces;
  };
  const Case cases[] = {
      {"W.One", false, 100, 50, {{0, 0, 5, 5}}},
      {"W.Two", false, 100, 48, {{0, 0, 1, 2.4f}, {10, 0, 3, 2}}},
      {"W.Two", true, 60, 100, {{0, 80, 6, 1}, {0, 0, 2, 80.0f / 24}}},
      {"W.Bar", false, 200, 20, {{0, 0, 1, 1}, {10, 0, 4.5f, 1}, {190, 0, 1, 1}}},
      {"W.Bar", true, 20, 200, {{0, 180, 2, 1}, {0, 20, 0.5f, 8}, {0, 0, 2, 1}}},
      {"W.Four", false, 50, 40, {{0, 28, 1, 1}, {10, 28, 2, 1}, {0, 0, 1, 3.5f}, {10, 0, 2, 3.5f}}},
      {"W.Eight",
       false,
       82,
       58,
       {{0, 48, 1, 1},
        {10, 48, 3, 1},
        {70, 48, 1, 1},
        {0, 6, 1, 3},
        {70, 6, 1, 3},
        {0, 0, 1, 1},
        {10, 0, 3, 1},
        {70, 0, 1, 1}}},
      {"W.Nine",
       false,
       100,
       50,
       {{0, 40, 1, 1},
        {10, 40, 8, 1},
        {90, 40, 1, 1},
        {0, 10, 1, 3},
        {10, 10, 8, 3},
        {90, 10, 1, 3},
        {0, 0, 1, 1},
        {10, 0, 8, 1},
        {90, 0, 1, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + (c.vertical ? " vertical" : ""));
    // Starts at 1 x 1, which is raised to the minimum, so the expected layout can only come from
    // the SetSize below.
    uiStyleCtrl* widget = MakeStyle(c.key, 1, 1);
    EXPECT_TRUE(widget->SetVertical(c.vertical ? TRUE : FALSE));
    widget->SetSize(c.w, c.h);
    frame();
    EXPECT_EQ(widget->GetSize(), (Size{static_cast<float>(c.w), static_cast<float>(c.h)}));
    const std::vector<Piece> pieces = Pieces(widget);
    // An assert, because the loop below indexes both lists by the same i.
    ASSERT_EQ(pieces.size(), c.pieces.size());
    for (std::size_t i = 0; i < pieces.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_FLOAT_EQ(pieces[i].x, c.pieces[i].x);
      EXPECT_FLOAT_EQ(pieces[i].y, c.pieces[i].y);
      EXPECT_FLOAT_EQ(pieces[i].sx, c.pieces[i].sx);
      EXPECT_FLOAT_EQ(pieces[i].sy, c.pieces[i].sy);
    }
    // The batch node holds the current pieces and no leftovers from the layout before SetVertical.
    EXPECT_EQ(Node(widget)->getBatchNode()->getChildrenCount(), c.pieces.size());
  }
}

// Along the direction of the row the piece sizes add up; across it the smallest piece decides.
// W.Two has pieces of 10 x 20 and 30 x 24: side by side that gives 10 + 30 = 40 by 20, stacked it
// gives 10 by 20 + 24 = 44.
TEST_F(StyleCtrlTest, MinimumSizes) {
  struct Case {
    const char* key;
    bool vertical;
    float w, h;
  };
  for (const Case& c : {Case{"W.One", false, 20, 10}, Case{"W.Two", false, 40, 20},
                        Case{"W.Two", true, 10, 44}, Case{"W.Bar", false, 60, 20},
                        Case{"W.Bar", true, 10, 60}, Case{"W.Four", false, 30, 20},
                        Case{"W.Eight", false, 42, 30}, Case{"W.Nine", false, 30, 30}}) {
    SCOPED_TRACE(std::string(c.key) + (c.vertical ? " vertical" : ""));
    uiStyleCtrl* widget = MakeStyle(c.key, 5, 5);
    widget->SetVertical(c.vertical ? TRUE : FALSE);
    EXPECT_EQ(Node(widget)->getMinSize(), engine::Size(c.w, c.h));
    EXPECT_TRUE(widget->IsVertical() == (c.vertical ? TRUE : FALSE));
  }
  // A request below the minimum gives the minimum.
  EXPECT_EQ(MakeStyle("W.Nine", 5, 5)->GetSize(), (Size{30, 30}));
  // Each side is raised on its own: the width goes from 5 to 30 while the height of 90 stands.
  EXPECT_EQ(MakeStyle("W.Nine", 5, 90)->GetSize(), (Size{30, 90}));
}

TEST_F(StyleCtrlTest, SizingKeepsTheMinimumAndAZeroKeepsTheCurrentSide) {
  uiStyleCtrl* widget = MakeStyle("W.Nine", 100, 50);
  widget->SetSize(0, 80);
  EXPECT_EQ(widget->GetSize(), (Size{100, 80}));
  widget->SetSize(0, 10);
  EXPECT_EQ(widget->GetSize(), (Size{100, 30}));
  // The width of 12 is raised to 30; the zero keeps the height of 30 left by the call before.
  widget->SetSize(12, 0);
  EXPECT_EQ(widget->GetSize(), (Size{30, 30}));
  LONG w = 0, h = 0;
  // OnSizing writes the corrected size back through its reference arguments, and zeros are
  // replaced by the current sides.
  EXPECT_TRUE(widget->OnSizing(w, h));
  EXPECT_EQ(w, 30);
  EXPECT_EQ(h, 30);
  // Without frame animation the request stands.
  auto* empty = new uiStyleCtrl();
  // Create makes the node without pieces, so there is no minimum to enforce.
  ASSERT_TRUE(empty->Create("empty", 40, 40, nullptr, nullptr));
  root->AppendChild(empty, 0, 0);
  w = 3, h = 0;
  EXPECT_FALSE(empty->OnSizing(w, h));
  EXPECT_EQ(w, 3);
  empty->SetSize(5, 6);
  EXPECT_EQ(empty->GetSize(), (Size{5, 6}));
}

TEST_F(StyleCtrlTest, RefusedFrameAnimations) {
  for (const char* key : {"W.Five", "W.Elsewhere", "W.NoSuchAnimation"}) {
    SCOPED_TRACE(key);
    // On the stack, because a refused animation creates no node that could delete the widget
    // later.
    uiStyleCtrl widget;
    EXPECT_FALSE(widget.FromAnimate("bad", key, 10, 10, nullptr, nullptr));
    EXPECT_EQ(widget.GetNode(), nullptr);
    // The name is stored even though the animation was refused.
    EXPECT_EQ(widget.GetAtr()->GetResName(), key);
  }
  // A node of another kind stays.
  auto* sprite = new uiStyleCtrl();
  // The qualified call runs the base class's Create, which gives the widget a node that is no
  // nine-slice sprite.
  ASSERT_TRUE(sprite->GUI::Create("sprite", 10, 10, nullptr, nullptr));
  root->AppendChild(sprite, 0, 0);
  engine::Node* kept = sprite->GetNode();
  EXPECT_FALSE(sprite->FromAnimate("bad", "W.Nine", 10, 10, nullptr, nullptr));
  EXPECT_FALSE(sprite->Create("bad", 10, 10, nullptr, nullptr));
  EXPECT_EQ(sprite->GetNode(), kept);
  EXPECT_FALSE(sprite->SetVertical(TRUE));
  EXPECT_FALSE(sprite->IsVertical());
  // An existing nine-slice node that cannot be rebuilt keeps its pieces.
  uiStyleCtrl* nine = MakeStyle("W.Nine", 60, 60);
  const engine::Sprite* first = (*Node(nine)->getSprites())[0];
  // Returns TRUE although W.Five cannot be built: the node already exists, so caption and resource
  // name change while the old pieces stay. The same first pointer shows that nothing was rebuilt.
  EXPECT_TRUE(nine->FromAnimate("still", "W.Five", 60, 60, nullptr, nullptr));
  EXPECT_EQ((*Node(nine)->getSprites())[0], first);
  EXPECT_EQ(nine->GetAtr()->GetResName(), "W.Five");
  EXPECT_STREQ(nine->GetCaption(), "still");
}

TEST_F(StyleCtrlTest, CreateRebuildsAndOpacityReachesEveryPiece) {
  auto* widget = new uiStyleCtrl();
  ASSERT_TRUE(widget->Create("panel", 70, 40, root, nullptr));
  root->AppendChild(widget, 0, 0);
  // Null rather than an empty list until an animation has been built.
  EXPECT_EQ(Node(widget)->getSprites(), nullptr);
  EXPECT_EQ(widget->GetSize(), (Size{70, 40}));
  EXPECT_EQ(Node(widget)->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
  EXPECT_EQ(Node(widget)->GetWidget(), widget);
  frame();
  ASSERT_TRUE(widget->FromAnimate("panel", "W.Nine", 70, 40, root, nullptr));
  ASSERT_NE(Node(widget)->getSprites(), nullptr);
  EXPECT_EQ(Node(widget)->getSprites()->size(), 9u);
  // Set on the widget, yet checked on each sprite in the batch node, since those are what is
  // drawn.
  EXPECT_TRUE(widget->SetAlpha(100, FALSE));
  for (engine::Node* piece : Node(widget)->getBatchNode()->getChildren())
    EXPECT_EQ(static_cast<engine::Sprite*>(piece)->getOpacity(), 100);
  // A rebuild keeps the opacity.
  ASSERT_TRUE(widget->FromAnimate("panel", "W.Four", 70, 40, root, nullptr));
  EXPECT_EQ(Node(widget)->getSprites()->size(), 4u);
  for (engine::Node* piece : Node(widget)->getBatchNode()->getChildren())
    EXPECT_EQ(static_cast<engine::Sprite*>(piece)->getOpacity(), 100);
  // Create on the nine-slice node empties it.
  ASSERT_TRUE(widget->Create("again", 20, 20, nullptr, nullptr));
  EXPECT_EQ(Node(widget)->getSprites(), nullptr);
  EXPECT_EQ(Node(widget)->getBatchNode()->getChildrenCount(), 0u);
  EXPECT_EQ(widget->GetAtr()->GetResName(), "");
  frame();
}

TEST_F(StyleCtrlTest, FrameAnimationsAttachAndDetach) {
  uiStyleCtrl* widget = MakeStyle("W.Nine", 100, 50);
  // With TRUE the widget keeps its 100 x 50; with FALSE, as below, it takes the size of the
  // animation.
  ASSERT_TRUE(widget->AttachAnimate("W.Bar", TRUE));
  EXPECT_EQ(Node(widget)->getSprites()->size(), 3u);
  EXPECT_EQ(widget->GetSize(), (Size{100, 50}));
  EXPECT_EQ(widget->GetAtr()->GetResName(), "W.Bar");
  ASSERT_TRUE(widget->AttachAnimate("W.Four", FALSE));
  EXPECT_EQ(Node(widget)->getSprites()->size(), 4u);
  EXPECT_EQ(widget->GetSize(), (Size{30, 20}));  // the animation's own size
  // Both calls fail and leave the four pieces alone, but they differ in the name: W.Five is
  // stored, while the unknown key after it does not replace it.
  EXPECT_FALSE(widget->AttachAnimate("W.Five", TRUE));
  EXPECT_FALSE(widget->AttachAnimate("W.NoSuchAnimation", TRUE));
  EXPECT_EQ(widget->GetAtr()->GetResName(), "W.Five");
  EXPECT_EQ(Node(widget)->getSprites()->size(), 4u);
  EXPECT_TRUE(widget->DetachAnimate());
  EXPECT_EQ(Node(widget)->getSprites(), nullptr);
  EXPECT_EQ(Node(widget)->getBatchNode()->getChildrenCount(), 0u);
  EXPECT_EQ(widget->GetAtr()->GetResName(), "");
  frame();
}

TEST_F(StyleCtrlTest, TheNodeDeletesItsWidget) {
  uiStyleCtrl* widget = MakeStyle("W.Bar", 100, 20);
  // Read now, because the widget is gone by the time the handle is looked up.
  const UINT handle = widget->GetHandle();
  widget->RemoveSelf(TRUE);
  CGAtr::ReleaseWillDeletes();
  engine::ReleasePool::instance().drain();
  EXPECT_EQ(GUI::FromHandle(handle), nullptr);
  // A widget without any node refuses the direction and reports FALSE.
  uiStyleCtrl bare;
  EXPECT_FALSE(bare.SetVertical(TRUE));
  EXPECT_FALSE(bare.IsVertical());
}

}  // namespace
