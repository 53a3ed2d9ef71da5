/*
 * Checks the conversions between the GUI's own records and the engine's: rectangles, points,
 * sizes, colours, blend factors, positions, and touches. The first tests feed plain values through
 * GuiBridge and compare both directions. The GuiBridgeSpaces tests need a window from WidgetTest,
 * because a position depends on the sizes of the widget and its parent. GUI positions count from
 * the top left corner with y down, while engine node positions are centres with y up, so most
 * expected numbers there combine a half size with a flip.
 */
#include "GUI/Source/GuiBridge.h"

#include "WidgetFixture.h"

#include "platform/engine/core/ColorNode.h"

#include <gtest/gtest.h>

namespace {

// tagRect holds two corners and engine::Rect an origin and a size, so the width is 110 - 10 = 100
// and the height 70 - 20 = 50.
TEST(GuiBridgeRecords, RectanglesConvertBothWays) {
  const engine::Rect e = GuiBridge::getRect(tagRect(10, 20, 110, 70));
  EXPECT_EQ(e, engine::Rect(10, 20, 100, 50));
  EXPECT_EQ(GuiBridge::getRect(e), tagRect(10, 20, 110, 70));
  EXPECT_EQ(GuiBridge::getPoint(GuiBridge::getPoint(tagPoint(3, -4))), tagPoint(3, -4));
  EXPECT_EQ(GuiBridge::getSize(GuiBridge::getSize(tagSize(5, 6))), tagSize(5, 6));
}

// The DWORD is laid out as alpha, red, green, blue. Color3B has no alpha, so the 0x80 is lost and
// the way back yields 0x00 in the top byte.
TEST(GuiBridgeColours, ByteColoursDropAlpha) {
  const engine::Color3B c = GuiBridge::getColor(DWORD{0x80FF8000});
  EXPECT_EQ(c, engine::Color3B(255, 128, 0));
  EXPECT_EQ(GuiBridge::getColor(c), 0x00FF8000u);
}

TEST(GuiBridgeColours, FloatColoursDivideAndCut) {
  const engine::Color4F f = GuiBridge::getColor4f(DWORD{0x80FF8000});
  EXPECT_FLOAT_EQ(f.r, 1.0f);
  // 0x80 is 128, and 128 / 255 = 0.50196.
  EXPECT_NEAR(f.g, 0.50196f, 1e-5);
  EXPECT_FLOAT_EQ(f.b, 0.0f);
  EXPECT_NEAR(f.a, 0.50196f, 1e-5);
  // 0.5 x 255 = 127.5 is cut to 127.
  EXPECT_EQ(GuiBridge::getColor4f(engine::Color4F(1.0f, 0.5f, 0.0f, 1.0f)), 0xFFFF7F00u);
}

// 0 and 1 stand for themselves, 2 to 10 run on from 0x0300 in steps of one, and a number outside
// the table gives 0.
TEST(GuiBridgeBlend, FactorTable) {
  const struct {
    BlendingFactor number;
    unsigned gl;
  } cases[] = {{0, 0},       {1, 1},       {2, 0x0300},  {3, 0x0301}, {4, 0x0302},
               {5, 0x0303},  {6, 0x0304},  {7, 0x0305},  {8, 0x0306}, {9, 0x0307},
               {10, 0x0308}, {11, 0},      {-1, 0}};
  for (const auto& c : cases) EXPECT_EQ(GuiBridge::getBlendFactor(c.number), c.gl) << c.number;
}

TEST(GuiBridgeFrames, ThirtyFramesAreHalfASecond) {
  EXPECT_FLOAT_EQ(30.0f / CGAtr::m_nFrequency, 0.5f);
}

class GuiBridgeSpaces : public WidgetTest {};

// The root fills a 960 x 640 window, so its centre is (480, 320) while its GUI position stays (0,
// 0).
TEST_F(GuiBridgeSpaces, RootOfTheWindowIsCentred) {
  EXPECT_EQ(root->GetNode()->getPosition(), engine::Vec2(480, 320));
  EXPECT_EQ(GuiBridge::nodePosEngineToGUI(root->GetNode()), tagPoint(0, 0));
}

// The child's centre is x = 10 + 100 / 2 = 60 and y = 300 - 20 - 40 / 2 = 260 in its parent. In
// the world the GUI positions add up: (50 + 10, 60 + 20) = (60, 80), and that point converts back
// to the same node position inside the parent.
TEST_F(GuiBridgeSpaces, StartPositionRoundTrip) {
  GUI* parent = MakeWidget("parent", 400, 300);
  root->AppendChild(parent, 50, 60);
  GUI* child = MakeWidget("child", 100, 40);
  parent->AppendChild(child, 10, 20);
  EXPECT_EQ(GuiBridge::nodePosGUIToEngine(child, 10, 20), engine::Vec2(60, 260));
  EXPECT_EQ(child->GetNode()->getPosition(), engine::Vec2(60, 260));
  EXPECT_EQ(GuiBridge::nodePosEngineToGUI(child->GetNode()), tagPoint(10, 20));
  EXPECT_EQ(GuiBridge::worldPosEngineToGUI(child->GetNode()), tagPoint(60, 80));
  EXPECT_EQ(GuiBridge::worldPosGUIToEngine(child, 60, 80), engine::Vec2(60, 260));
}

// The first word of an alignment picks the edge of the reference, the second the edge of the
// widget laid on it, and the offset is added last. RIGHT_RIGHT with -8 gives 300 - 100 - 8 = 192.
// Values outside the enums give (0, 0), without the offset.
TEST_F(GuiBridgeSpaces, ReferencePlacementTable) {
  GUI* widget = MakeWidget("w", 100, 40);
  GUI* reference = MakeWidget("ref", 300, 200);
  root->AppendChild(widget, 0, 0);
  root->AppendChild(reference, 0, 0);
  const struct {
    HOR_ALIGN hor;
    VER_ALIGN ver;
    tagPoint offset;
    tagPoint expected;
  } cases[] = {
      {HOR_ALIGN::CENTER_CENTER, VER_ALIGN::CENTER_CENTER, {0, 0}, {100, 80}},
      {HOR_ALIGN::RIGHT_LEFT, VER_ALIGN::TOP_TOP, {5, 0}, {305, 0}},
      {HOR_ALIGN::LEFT_RIGHT, VER_ALIGN::TOP_BOTTOM, {0, 0}, {-100, -40}},
      {HOR_ALIGN::LEFT_CENTER, VER_ALIGN::TOP_CENTER, {0, 0}, {-50, -20}},
      {HOR_ALIGN::CENTER_LEFT, VER_ALIGN::CENTER_TOP, {1, 2}, {151, 102}},
      {HOR_ALIGN::CENTER_RIGHT, VER_ALIGN::CENTER_BOTTOM, {0, 0}, {50, 60}},
      {HOR_ALIGN::RIGHT_CENTER, VER_ALIGN::BOTTOM_CENTER, {0, 0}, {250, 180}},
      {HOR_ALIGN::RIGHT_RIGHT, VER_ALIGN::BOTTOM_BOTTOM, {-8, -8}, {192, 152}},
      {HOR_ALIGN::LEFT_LEFT, VER_ALIGN::BOTTOM_TOP, {0, 0}, {0, 200}},
      {static_cast<HOR_ALIGN>(9), static_cast<VER_ALIGN>(-1), {7, 7}, {0, 0}},
  };
  for (const auto& c : cases) {
    const tagPoint p = GuiBridge::calReferencePos(widget, reference, c.hor, c.ver, c.offset);
    EXPECT_EQ(p, c.expected) << static_cast<int>(c.hor) << "/" << static_cast<int>(c.ver);
  }
}

// The button covers x 100 to 200 and y 200 to 240 in window space, so y = 250 misses it.
TEST_F(GuiBridgeSpaces, TouchTestsInWindowSpace) {
  GUI* button = MakeWidget("button", 100, 40);
  root->AppendChild(button, 100, 200);
  engine::Node* node = button->GetNode();
  EXPECT_TRUE(GuiBridge::IsMyTouch(node, engine::Vec2(150, 220)));
  EXPECT_TRUE(GuiBridge::IsMyTouch(node, engine::Vec2(100, 200)));  // the edge counts
  EXPECT_FALSE(GuiBridge::IsMyTouch(node, engine::Vec2(150, 250)));
  // A rectangle gives the same answer whichever corner comes first.
  EXPECT_TRUE(GuiBridge::IsMyTouch(node, engine::Vec2(50, 150), engine::Vec2(110, 205)));
  EXPECT_TRUE(GuiBridge::IsMyTouch(node, engine::Vec2(110, 205), engine::Vec2(50, 150)));
  EXPECT_FALSE(GuiBridge::IsMyTouch(node, engine::Vec2(0, 0), engine::Vec2(50, 150)));

  // A touch at window (120, 230): the scene's y-up space has it at 640 - 230.
  const engine::Touches touches{engine::Touch(1, {120, 230}, {120, 230}, {120, 410}, {120, 410})};
  EXPECT_TRUE(GuiBridge::IsMyTouch(node, touches));
  // Relative to the button's corner: 120 - 100 = 20 and 230 - 200 = 30.
  EXPECT_EQ(GuiBridge::nodePosOfTouch(node, touches), engine::Vec2(20, 30));
  EXPECT_EQ(GuiBridge::worldPosOfTouch(node, touches), engine::Vec2(120, 230));
  EXPECT_FALSE(GuiBridge::IsMyTouch(node, engine::Touches{}));
}

// The plain node has no opacity of its own, yet the fade must pass through it to reach the node
// below. The root shows that it goes down only, not up.
TEST_F(GuiBridgeSpaces, FadeReachesEveryDescendantWithOpacity) {
  GUI* top = MakeWidget("top", 10, 10);
  GUI* inner = MakeWidget("inner", 10, 10);
  root->AppendChild(top, 0, 0);
  top->AppendChild(inner, 0, 0);
  auto* plain = new engine::Node();
  inner->GetNode()->addChild(plain);
  plain->release();
  auto* deep = new engine::ColorNode();
  plain->addChild(deep);
  deep->release();

  GuiBridge::fadeWithChild(top->GetNode(), 0);
  EXPECT_EQ(top->GetAlpha(), 0);
  EXPECT_EQ(inner->GetAlpha(), 0);
  EXPECT_EQ(deep->getOpacity(), 0);
  EXPECT_EQ(root->GetAlpha(), 255);
}

}  // namespace
