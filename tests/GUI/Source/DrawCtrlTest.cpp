/*
 * Checks uiDrawCtrl, a widget that draws into an engine DrawNode, by reading the vertices its
 * calls leave in the node. Widget points count y downwards and the node counts it upwards, so most
 * expected values come from subtracting y from the widget's height. The render cases use
 * LoggedBoard and Mark instead, which write into one shared log and so show how hooks and child
 * nodes interleave. Boards hang under root, and frame() is needed before a render hook can have
 * run.
 */
#include "GUI/Source/uiDrawCtrl.h"

#include "GUI/Source/HandleRegistry.h"
#include "GUI/Source/WidgetDrawNode.h"

#include "WidgetFixture.h"

#include "platform/engine/render/DrawNode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Shared by the boards and the marks, because only a single list shows their order relative to
// each other.
std::vector<std::string> drawLog;

// Logs its render hooks around the default ones.
class LoggedBoard : public uiDrawCtrl {
 public:
  void OnBeforeRender(FLOAT x, FLOAT y, FLOAT w, FLOAT h) override {
    drawLog.push_back("before");
    uiDrawCtrl::OnBeforeRender(x, y, w, h);
  }
  BOOL OnRender(FLOAT x, FLOAT y, FLOAT w, FLOAT h) override {
    uiDrawCtrl::OnRender(x, y, w, h);
    drawLog.push_back("render");
    // Replaces the base class's answer. FALSE keeps the children above the widget from being
    // drawn, while those with a negative z-order have been drawn by then.
    return showChildren;
  }
  void OnAfterRender(FLOAT x, FLOAT y, FLOAT w, FLOAT h) override {
    drawLog.push_back("after");
    uiDrawCtrl::OnAfterRender(x, y, w, h);
  }
  BOOL showChildren = TRUE;
};

class Mark : public engine::Node {
 public:
  explicit Mark(std::string name) : name_(std::move(name)) {}
  void draw() override { drawLog.push_back(name_); }

 private:
  std::string name_;
};

class DrawCtrlTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    drawLog.clear();
  }
  // The type parameter lets the render case put a LoggedBoard through the same creation and
  // attachment.
  template <typename Board = uiDrawCtrl>
  Board* MakeBoard(LONG w, LONG h) {
    auto* board = new Board();
    EXPECT_TRUE(board->Create("board", w, h, root, nullptr));
    root->AppendChild(board, 0, 0);
    return board;
  }
  static const std::vector<engine::Vertex>& Vertices(GUI* board) {
    // Valid only for boards made by uiDrawCtrl::Create, whose node is a DrawNode; a board with a
    // sprite node must not come here.
    return static_cast<engine::DrawNode*>(board->GetNode())->getVertices();
  }
  static float MinY(GUI* board) {
    // Without vertices the start value comes back, so a shape has to be drawn before asking.
    float low = 1e9f;
    for (const auto& v : Vertices(board)) low = std::min(low, v.y);
    return low;
  }
  static float MaxY(GUI* board) {
    float high = -1e9f;
    for (const auto& v : Vertices(board)) high = std::max(high, v.y);
    return high;
  }
};

TEST_F(DrawCtrlTest, CreateMakesACentredDrawNodeOnce) {
  auto* board = MakeBoard(100, 50);
  auto* node = dynamic_cast<WidgetDrawNode*>(board->GetNode());
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->GetWidget(), board);
  EXPECT_EQ(node->getAnchorPoint().x, 0.5f);
  EXPECT_EQ(node->getAnchorPoint().y, 0.5f);
  EXPECT_EQ(node->getBlendFunc(), engine::BlendFunc::premultiplied());
  EXPECT_EQ(board->GetSize(), (Size{100, 50}));
  EXPECT_EQ(board->GetOwner(), root);
  EXPECT_STREQ(board->GetRuntimeClassInfo()->GetClassName(), "uiDrawCtrl");
  EXPECT_TRUE(board->TestKindOf(GUI::GetThisClassInfo()));
  // A second Create is refused, and the node and the caption stay those of the first.
  EXPECT_FALSE(board->Create("again", 10, 10, nullptr, nullptr));
  EXPECT_EQ(board->GetNode(), node);
  EXPECT_STREQ(board->GetCaption(), "board");
}

TEST_F(DrawCtrlTest, PointsAreFlippedWithTheHeightOfTheCall) {
  auto* board = MakeBoard(100, 100);
  board->DrawDot({10, 10}, 2, 0xFFFF0000);
  // y 10 from the top of a 100-high widget is 90 in the node, and the radius of 2 spreads that to
  // 88 and 92.
  EXPECT_FLOAT_EQ(MinY(board), 88);
  EXPECT_FLOAT_EQ(MaxY(board), 92);
  board->Clear();
  board->SetSize(100, 50);
  board->DrawSegment({0, 0}, {100, 0}, 1, 0xFF0000FF);
  // Along the top edge of the 50-high widget.
  EXPECT_FLOAT_EQ(MinY(board), 49);
  EXPECT_FLOAT_EQ(MaxY(board), 51);
  // Points are converted when they are drawn. With the new height of 80 the line would lie between
  // 79 and 81, but what is already in the node stays put.
  board->SetSize(100, 80);
  const float kept = MaxY(board);
  EXPECT_FLOAT_EQ(kept, 51);
}

TEST_F(DrawCtrlTest, PolygonsAreFlippedAndColoured) {
  auto* board = MakeBoard(40, 30);
  tagPoint box[] = {{0, 0}, {20, 0}, {20, 10}, {0, 10}};
  // The border width is 0, so the fill alone sets the extent: y 0 to 10 in a 30-high widget
  // becomes 20 to 30.
  board->DrawPolygon(box, 4, 0x80FF0000, 0, 0);
  ASSERT_FALSE(Vertices(board).empty());
  EXPECT_FLOAT_EQ(MinY(board), 20);
  EXPECT_FLOAT_EQ(MaxY(board), 30);
  const engine::Vertex& v = Vertices(board).front();
  EXPECT_EQ(v.r, 255);
  EXPECT_EQ(v.g, 0);
  EXPECT_EQ(v.b, 0);
  EXPECT_EQ(v.a, 128);
  board->Clear();
  // Zero points draw nothing, even with a border asked for.
  board->DrawPolygon(box, 0, 0xFFFFFFFF, 1, 0xFF000000);
  EXPECT_TRUE(Vertices(board).empty());
}

TEST_F(DrawCtrlTest, ColoursBlendAndClear) {
  struct Case {
    DWORD colour;
    std::uint8_t r, g, b, a;
  };
  // Colours are read as alpha, red, green, blue from the top byte down. The channels are not
  // scaled by alpha, so 0x80FF0000 keeps red at 255. The last case has four different bytes, so
  // swapped channels would show.
  for (const Case& c : {Case{0xFFFF0000, 255, 0, 0, 255}, Case{0x80FF0000, 255, 0, 0, 128},
                        Case{0x00FF0000, 255, 0, 0, 0}, Case{0xFF123456, 0x12, 0x34, 0x56, 255}}) {
    // A new board for each colour, so that the first vertex belongs to the dot just drawn.
    auto* board = MakeBoard(10, 10);
    board->DrawDot({5, 5}, 1, c.colour);
    ASSERT_FALSE(Vertices(board).empty());
    const engine::Vertex& v = Vertices(board).front();
    EXPECT_EQ(v.r, c.r);
    EXPECT_EQ(v.g, c.g);
    EXPECT_EQ(v.b, c.b);
    EXPECT_EQ(v.a, c.a);
  }
  auto* board = MakeBoard(10, 10);
  // The arguments are codes that get translated, not the engine's own factors: 4 becomes 0x0302
  // and 1 stays 1, while 0 and 11 below both end as 0.
  board->SetBlendFunc(4, 1);
  auto* node = static_cast<engine::DrawNode*>(board->GetNode());
  EXPECT_EQ(node->getBlendFunc(), (engine::BlendFunc{0x0302, 1}));
  board->SetBlendFunc(0, 11);
  EXPECT_EQ(node->getBlendFunc(), (engine::BlendFunc{0, 0}));
  board->DrawDot({1, 1}, 1, 0xFFFFFFFF);
  board->Clear();
  EXPECT_TRUE(Vertices(board).empty());
}

TEST_F(DrawCtrlTest, WithoutADrawNodeNothingIsDrawn) {
  uiDrawCtrl bare;
  bare.DrawDot({1, 1}, 1, 0xFFFFFFFF);
  bare.Clear();
  EXPECT_EQ(bare.GetNode(), nullptr);
  // A drawing widget whose record was given a plain sprite node.
  auto* board = new uiDrawCtrl();
  // The qualified call bypasses uiDrawCtrl::Create, which would have made a DrawNode.
  ASSERT_TRUE(board->GUI::Create("sprite", 10, 10, nullptr, nullptr));
  root->AppendChild(board, 0, 0);
  tagPoint line[] = {{0, 0}, {5, 5}};
  board->DrawPolygon(line, 2, 0xFFFFFFFF, 1, 0xFFFFFFFF);
  board->DrawDot({1, 1}, 1, 0xFFFFFFFF);
  board->SetBlendFunc(1, 1);
  board->Clear();
  // Getting this far is the check: each drawing call has to notice the unsuitable node and return.
  SUCCEED();
}

TEST_F(DrawCtrlTest, RenderHooksRunAndHideChildren) {
  auto* board = MakeBoard<LoggedBoard>(50, 50);
  auto* below = new Mark("below");
  auto* above = new Mark("above");
  board->GetNode()->addChild(below, -1);
  board->GetNode()->addChild(above, 3);
  // The board's node holds the marks from here on, so the case gives up its own references.
  below->release();
  above->release();
  frame();
  // The mark at z-order -1 comes before the widget's own rendering, the one at 3 after it, and the
  // two outer hooks enclose them all.
  EXPECT_EQ(drawLog, (std::vector<std::string>{"before", "below", "render", "above", "after"}));
  drawLog.clear();
  board->showChildren = FALSE;
  frame();
  EXPECT_EQ(drawLog, (std::vector<std::string>{"before", "below", "render", "after"}));
  drawLog.clear();
  // An invisible board runs none of its hooks, not even the outer pair.
  board->SetVisible(FALSE);
  frame();
  EXPECT_TRUE(drawLog.empty());
}

TEST_F(DrawCtrlTest, RemovalWithReleaseDeletesTheWidget) {
  auto* kept = MakeBoard(10, 10);
  auto* gone = MakeBoard(10, 10);
  // Handles are kept because a deleted widget can no longer be asked through its pointer.
  const UINT keptHandle = kept->GetHandle();
  const UINT goneHandle = gone->GetHandle();
  frame();
  EXPECT_EQ(kept->RemoveSelf(FALSE), kept);
  EXPECT_EQ(gone->RemoveSelf(TRUE), nullptr);
  // The queue and the pool may both still hold the released widget, so both are emptied before the
  // lookup.
  CGAtr::ReleaseWillDeletes();
  engine::ReleasePool::instance().drain();
  EXPECT_EQ(GUI::FromHandle(goneHandle), nullptr);
  EXPECT_EQ(GUI::FromHandle(keptHandle), kept);
  // Puts the detached widget back under an owner, so that it goes down with the tree.
  root->AppendChild(kept, 0, 0);
  EXPECT_EQ(kept->GetParent(), root);
}

}  // namespace
