/*
 * Checks how widgets create, size, texture and draw the engine nodes behind them. Tests build
 * widgets, mostly under the fixture's root, drive them through GUI or GuiBridge calls, and then
 * read back the widget and its node, because position, size and texture rectangle have to agree on
 * both sides. Draw order is seen through one shared log that the Painter and Mark helpers append
 * to and that is cleared before each test. The last group derives a headless fixture, since linked
 * programs, pixels, scissor state and screenshots need a working GL context.
 */
#include "GUI/Source/WidgetSprite.h"

#include "GUI/Source/GuiBridge.h"
#include "GUI/Source/GuiHelpers.h"

#include "ResourceFiles.h"
#include "WidgetFixture.h"

#include "platform/engine/core/Create.h"
#include "platform/engine/render/DrawNode.h"
#include "platform/engine/core/Files.h"
#include "platform/engine/render/GLProgram.h"
#include "platform/engine/render/ProgramCache.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/render/Texture2D.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Entries add up over frames, so a test that draws twice clears the log in between to see the
// second frame alone.
std::vector<std::string> drawLog;

// Logs its render hooks: "<name" before its own drawing, ">name" after.
class Painter : public GUI {
 public:
  BOOL OnRender(FLOAT x, FLOAT y, FLOAT w, FLOAT h) override {
    drawLog.push_back(std::string("<") + GetCaption());
    // Whatever the base call draws is logged between the two entries. The order test expects a
    // child node of negative z there and one of positive z after both.
    GUI::OnRender(x, y, w, h);
    drawLog.push_back(std::string(">") + GetCaption());
    // The result decides whether the child widgets are drawn: with FALSE the widget still logs
    // itself, but nothing below it appears.
    return showChildren;
  }
  BOOL showChildren = TRUE;
};

// A plain engine node that logs its drawing.
class Mark : public engine::Node {
 public:
  explicit Mark(std::string name) : name_(std::move(name)) {}
  void draw() override { drawLog.push_back(name_); }

 private:
  std::string name_;
};

// Hangs the mark on the widget's engine node, not in the widget tree, so z alone places it before
// or after the widget's own drawing.
void addMark(GUI* widget, const char* name, int z) {
  auto* mark = new Mark(name);
  widget->GetNode()->addChild(mark, z);
  // Gives up the reference that came with new, once the parent holds the mark; releasing before
  // addChild would destroy it too early.
  mark->release();
}

class WidgetSpriteTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    // Cleared after the base set-up, so nothing drawn while the fixture is built can reach a test.
    drawLog.clear();
  }
  ResourceFiles files;
};

TEST_F(WidgetSpriteTest, DrawOrderAndHiddenSubtrees) {
  auto* a = MakeWidget<Painter>("a", 10, 10);
  auto* b = MakeWidget<Painter>("b", 10, 10);
  auto* c = MakeWidget<Painter>("c", 10, 10);
  auto* d = MakeWidget<Painter>("d", 10, 10);
  auto* e = MakeWidget<Painter>("e", 10, 10);
  // All the widgets share one spot and one size, so only append order and nesting decide the
  // sequence: c lies under b, and e under d.
  root->AppendChild(a, 0, 0);
  root->AppendChild(b, 0, 0);
  root->AppendChild(d, 0, 0);
  b->AppendChild(c, 0, 0);
  d->AppendChild(e, 0, 0);
  addMark(a, "below", -1);
  addMark(a, "above", 5);
  b->SetVisible(FALSE);
  d->showChildren = FALSE;
  frame();
  // Hiding b also drops its child c, while d draws itself and its FALSE keeps only e out.
  EXPECT_EQ(drawLog, (std::vector<std::string>{"<a", "below", ">a", "above", "<d", ">d"}));

  drawLog.clear();
  // Moves a behind d in the drawing order, and its two marks travel with it. The child e stays
  // missing because d still returns FALSE.
  a->BringToTop();
  b->SetVisible(TRUE);
  frame();
  EXPECT_EQ(drawLog, (std::vector<std::string>{"<b", ">b", "<c", ">c", "<d", ">d", "<a", "below",
                                               ">a", "above"}));
}

TEST_F(WidgetSpriteTest, NodeWithoutWidgetDrawsNothing) {
  auto* sprite = WidgetSprite::create();
  ASSERT_NE(sprite, nullptr);
  auto* mark = new Mark("m");
  sprite->addChild(mark);
  // The sprite now keeps the mark, which would log "m" if a sprite without a widget still drew its
  // children.
  mark->release();
  root->GetNode()->addChild(sprite);
  frame();
  EXPECT_TRUE(drawLog.empty());
}

TEST_F(WidgetSpriteTest, UpdateTextureFromFrames) {
  GUI* w = new GUI();
  ASSERT_TRUE(w->FromAnimate("w", "Fx.Tiles", 0, 0, nullptr, nullptr));
  root->AppendChild(w, 50, 50);
  auto* sprite = dynamic_cast<engine::Sprite*>(w->GetNode());
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(w->GetSize(), tagSize(32, 32));

  // With keepSize TRUE only the texture rectangle changes to the frame's 16 x 8; the widget stays
  // 32 x 32.
  EXPECT_TRUE(GuiBridge::updateTexture(sprite, 1, TRUE));
  EXPECT_EQ(w->GetSize(), tagSize(32, 32));  // kept
  EXPECT_EQ(sprite->getTextureRect(), engine::Rect(0, 0, 16, 8));
  EXPECT_EQ(w->GetAlpha(), 200);
  // The frame's offset (2, -1) is added to the position so far: 50 + 2 = 52 and 50 - 1 = 49.
  EXPECT_EQ(w->GetStartPos(), tagPoint(52, 49));
  EXPECT_EQ(w->GetAtr()->GetAniIndex(), 1);
  // Without keepSize the node takes the frame's size around its centre,
  // which the frame's offset moved again by (2, -1), y down.
  const engine::Vec2 centre = sprite->getPosition();
  EXPECT_TRUE(GuiBridge::updateTexture(sprite, 1, FALSE));
  EXPECT_EQ(w->GetSize(), tagSize(16, 8));
  // Engine y points up, so the offset's -1 in widget space raises the centre by 1.
  EXPECT_EQ(sprite->getPosition(), centre + engine::Vec2(2, 1));

  EXPECT_FALSE(GuiBridge::updateTexture(sprite, 3, FALSE));  // past the frames
  EXPECT_FALSE(GuiBridge::updateTexture(sprite, 2, FALSE));  // its texture is undeclared
  // The refused calls must leave the index on the last frame that was applied.
  EXPECT_EQ(w->GetAtr()->GetAniIndex(), 1);
  EXPECT_FALSE(GuiBridge::updateTexture(nullptr, 0, FALSE));
  auto* bare = WidgetSprite::create();
  EXPECT_FALSE(GuiBridge::updateTexture(bare, 0, FALSE));
}

TEST_F(WidgetSpriteTest, FillingTilesTheTexture) {
  GUI* w = new GUI();
  ASSERT_TRUE(w->FromAnimate("w", "Fx.Tiles", 0, 0, nullptr, nullptr));
  root->AppendChild(w, 0, 0);
  // With filling on, the texture rectangle follows the widget past the 32 x 32 texture, so the
  // image has to repeat; that is why the wrap parameters are checked in both directions.
  w->SetFilling(TRUE);
  w->SetSize(300, 40);
  auto* sprite = dynamic_cast<engine::Sprite*>(w->GetNode());
  EXPECT_EQ(sprite->getTextureRect(), engine::Rect(0, 0, 300, 40));
  EXPECT_EQ(w->GetSize(), tagSize(300, 40));
  const auto& parameters = sprite->getTexture()->texParameters();
  EXPECT_EQ(parameters.wrapS, 0x2901u);
  EXPECT_EQ(parameters.wrapT, 0x2901u);
  EXPECT_EQ(parameters.minFilter, 0x2601u);
  // 300 / 32 = 9.375 repeats across, 40 / 32 = 1.25 down.
  EXPECT_FLOAT_EQ(300.0f / sprite->getTexture()->pixelsWide(), 9.375f);
  EXPECT_FLOAT_EQ(40.0f / sprite->getTexture()->pixelsHigh(), 1.25f);
}

TEST_F(WidgetSpriteTest, UpdateTextureFromAFile) {
  GUI* w = MakeWidget("w", 20, 20);
  root->AppendChild(w, 10, 10);
  const std::string path = ResourceFiles::Path("atlas64x32.png");
  // After the path come the texture rectangle, the offset, the alpha and keepSize. The offset (1,
  // 2) moves the start from (10, 10) to (11, 12), and TRUE keeps 20 x 20 although the rectangle is
  // 32 x 32.
  EXPECT_TRUE(GuiBridge::updateTexture(w->GetNode(), path.c_str(), 32, 0, 32, 32, 1, 2, 90, TRUE));
  EXPECT_EQ(w->GetSize(), tagSize(20, 20));
  EXPECT_EQ(w->GetAlpha(), 90);
  EXPECT_EQ(w->GetStartPos(), tagPoint(11, 12));
  EXPECT_TRUE(GuiBridge::updateTexture(w->GetNode(), path.c_str(), 0, 0, 8, 4, 0, 0, 255, FALSE));
  EXPECT_EQ(w->GetSize(), tagSize(8, 4));
  EXPECT_FALSE(GuiBridge::updateTexture(w->GetNode(), "no_such.png", 0, 0, 1, 1, 0, 0, 255, FALSE));
}

TEST_F(WidgetSpriteTest, CreationVariants) {
  GUI* a = new GUI();
  ASSERT_TRUE(a->FromAnimate("a", "Fx.Walk", 0, 0, root, nullptr));
  EXPECT_EQ(a->GetSize(), tagSize(64, 32));
  EXPECT_EQ(a->GetAtr()->GetResName(), "Fx.Walk");
  // Owner and parent are separate: root is already the owner here, before a is appended to
  // anything.
  EXPECT_EQ(a->GetOwner(), root);
  EXPECT_EQ(a->GetAlpha(), 255);
  GUI* b = new GUI();
  ASSERT_TRUE(b->FromAnimate("b", "Fx.Walk", 50, 0, nullptr, nullptr));
  // Only 0 for both sizes takes the frame's own size; a width of 50 with height 0 is used
  // literally.
  EXPECT_EQ(b->GetSize(), tagSize(50, 0));
  GUI* c = new GUI();
  ASSERT_TRUE(c->FromAnimateEx("c", "Fx.Walk", 1, 99, 0, 0, nullptr, nullptr));
  EXPECT_EQ(c->GetSize(), tagSize(30, 40));
  EXPECT_EQ(c->GetAlpha(), 0);  // the frame gives no alpha
  EXPECT_FLOAT_EQ(c->GetScaleX(), 2);
  GUI* d = new GUI();
  ASSERT_TRUE(d->FromTexture("d", "Fx.Wide", 32, 0, 16, 16, nullptr, nullptr));
  EXPECT_EQ(d->GetSize(), tagSize(16, 16));
  EXPECT_EQ(d->GetAtr()->GetResName(), "Fx.Wide");
  GUI* e = new GUI();
  ASSERT_TRUE(e->FromTexture("e", "Fx.Wide", nullptr, nullptr));
  EXPECT_EQ(e->GetSize(), tagSize(64, 32));
  // Appended only now, so the sizes checked above come from creation alone.
  for (GUI* w : {a, b, c, d, e}) root->AppendChild(w, 0, 0);

  // Failures leave the widget as it was.
  const struct {
    const char* key;
    UINT frame;
  } missing[] = {{"Fx.Nothing", 0}, {"Fx.Walk", 3}, {"Fx.Tiles", 2}, {"Fx.Lost", 0}};
  // The target is the finished widget a, so a failure has to be found before caption, resource
  // name or size is written. The row with frame 2 of Fx.Tiles is the frame whose texture is
  // undeclared.
  for (const auto& m : missing) {
    EXPECT_FALSE(a->FromAnimateEx("x", m.key, m.frame, 0, 0, 0, nullptr, nullptr)) << m.key;
    EXPECT_STREQ(a->GetCaption(), "a");
    EXPECT_EQ(a->GetAtr()->GetResName(), "Fx.Walk");
  }
  EXPECT_FALSE(a->FromTexture("x", "Fx.Nothing", nullptr, nullptr));
  EXPECT_FALSE(a->FromTextureEx("x", "no_such_file.png", nullptr, nullptr));
  EXPECT_EQ(a->GetSize(), tagSize(64, 32));
}

TEST_F(WidgetSpriteTest, CreationRefusesOtherNodes) {
  GUI widget;
  auto* draw = engine::create<engine::DrawNode>();
  // The test's own reference keeps the node alive until the release at the end, whatever the
  // widget does with it.
  draw->retain();
  widget.GetAtr()->SetNode(draw);
  // These calls need a sprite behind the widget, and a DrawNode is none, so each one is refused.
  EXPECT_FALSE(widget.FromAnimate("x", "Fx.Walk", 0, 0, nullptr, nullptr));
  EXPECT_FALSE(widget.FromTexture("x", "Fx.Wide", nullptr, nullptr));
  EXPECT_FALSE(widget.SetFlipX(TRUE));
  EXPECT_FALSE(widget.SetGray(TRUE));
  EXPECT_FALSE(widget.IsGray());
  EXPECT_EQ(widget.GetAtr()->GetResName(), "");
  // Detached before the release, so the widget on the stack does not point at a freed node when it
  // is destroyed.
  widget.GetAtr()->SetNode(nullptr);
  draw->release();
}

TEST_F(WidgetSpriteTest, FromTextureExReadsTheWritableDirectory) {
  const std::string name = "gui_test_atlas.png";
  std::string bytes;
  ASSERT_TRUE(engine::Files::instance().readFile(ResourceFiles::Path("atlas64x32.png"), bytes));
  const std::string target = GetWritablePath(name.c_str());
  FILE* out = std::fopen(target.c_str(), "wb");
  ASSERT_NE(out, nullptr);
  std::fwrite(bytes.data(), 1, bytes.size(), out);
  // Closed before loading, because part of the image may still sit in the stream's buffer until
  // then.
  std::fclose(out);

  GUI* w = new GUI();
  ASSERT_TRUE(w->FromTextureEx("w", name.c_str(), 0, 0, 32, 16, nullptr, nullptr));
  EXPECT_EQ(w->GetSize(), tagSize(32, 16));
  EXPECT_EQ(w->GetAtr()->GetResName(), "");
  // A second texture-init on the same widget replaces the first; without a rectangle the whole 64
  // x 32 image gives the size.
  ASSERT_TRUE(w->FromTextureEx("w", name.c_str(), nullptr, nullptr));
  EXPECT_EQ(w->GetSize(), tagSize(64, 32));
  root->AppendChild(w, 0, 0);
  std::remove(target.c_str());
}

TEST_F(WidgetSpriteTest, FlipsAndGreyFlag) {
  GUI* w = new GUI();
  ASSERT_TRUE(w->FromTexture("w", "Fx.Atlas", nullptr, nullptr));
  root->AppendChild(w, 0, 0);
  auto* sprite = dynamic_cast<WidgetSprite*>(w->GetNode());
  EXPECT_TRUE(w->SetFlipX(TRUE));
  EXPECT_TRUE(w->SetFlipY(TRUE));
  EXPECT_TRUE(sprite->isFlipX() && sprite->isFlipY());
  EXPECT_TRUE(w->SetGray(TRUE));
  EXPECT_TRUE(w->IsGray());
  // A new texture-init clears grey with the engine's reset of the program.
  ASSERT_TRUE(w->FromTexture("w", "Fx.Atlas", nullptr, nullptr));
  EXPECT_FALSE(w->IsGray());
}

class WidgetDrawingTest : public WidgetSpriteTest {
 protected:
  bool Headless() const override { return true; }
};

TEST_F(WidgetDrawingTest, GreyProgramsComeAndGo) {
  GUI* w = new GUI();
  ASSERT_TRUE(w->FromTexture("w", "Fx.Atlas", nullptr, nullptr));
  root->AppendChild(w, 0, 0);
  auto* sprite = dynamic_cast<WidgetSprite*>(w->GetNode());
  const auto standard =
      engine::ProgramCache::instance().program(engine::ProgramCache::kPositionTextureColor);
  ASSERT_NE(standard, nullptr);
  w->SetGray(TRUE);
  const auto grey = sprite->getProgram();
  ASSERT_NE(grey, nullptr);
  EXPECT_TRUE(grey->isLinked());
  EXPECT_NE(grey, standard);
  // A count of 2 also shows that no cache holds the grey program, so it goes once the sprite and
  // this test let go of it.
  EXPECT_EQ(grey.use_count(), 2);  // the sprite's reference and ours
  w->SetGray(TRUE);
  EXPECT_EQ(sprite->getProgram(), grey);  // twice: one program
  w->SetGray(FALSE);
  EXPECT_EQ(sprite->getProgram(), standard);
}

TEST_F(WidgetDrawingTest, GreyDrawsTheTextureAlphaNotTheOpacity) {
  GUI* w = new GUI();
  ASSERT_TRUE(w->FromTexture("w", "Fx.Atlas", nullptr, nullptr));  // opaque green
  root->AppendChild(w, 0, 0);
  w->SetGray(TRUE);
  w->SetAlpha(100, FALSE);
  frame();
  const engine::Image pixels = headless->readPixels();
  ASSERT_GT(pixels.width(), 0);
  const engine::Image::Color p = pixels.pixel(5, 5);  // inside, near the top-left
  // The widget's alpha of 100 leaves no trace: the pixel carries the texture's own alpha.
  EXPECT_EQ(p.a, 255);
  // 0.587 x 255 is 149.7, and the tolerance of 2 leaves room for rounding in the shader and the
  // frame buffer.
  EXPECT_NEAR(p.g, 150, 2);  // 0.587 x 255
  EXPECT_EQ(p.r, p.g);
  EXPECT_EQ(p.b, p.g);
}

TEST_F(WidgetDrawingTest, ClipBoundSetsTheScissorInWindowSpace) {
  tagRect box(10, 20, 110, 70);
  EXPECT_TRUE(root->SetClipBound(&box));
  const engine::Renderer::GLState on = engine::Renderer::glState();
  EXPECT_TRUE(on.scissorTest);
  EXPECT_EQ(on.scissorBox[0], 10);
  // GL measures the scissor box from the bottom of the window, so the rectangle's lower edge at 70
  // becomes 640 - 70 = 570. The width is 110 - 10 and the height 70 - 20.
  EXPECT_EQ(on.scissorBox[1], 640 - 70);
  EXPECT_EQ(on.scissorBox[2], 100);
  EXPECT_EQ(on.scissorBox[3], 50);
  EXPECT_TRUE(root->SetClipBound(nullptr));
  EXPECT_FALSE(engine::Renderer::glState().scissorTest);
}

TEST_F(WidgetDrawingTest, ShootToLocalWritesPngAndJpeg) {
  GUI* w = new GUI();
  ASSERT_TRUE(w->FromTexture("w", "Fx.Wide", nullptr, nullptr));
  root->AppendChild(w, 100, 100);
  // At half scale the 64 x 32 image has to come out as 32 x 16, so a shot follows the scaled size.
  w->SetScale(0.5f);
  const engine::Vec2 before = w->GetNode()->getPosition();
  ASSERT_TRUE(w->ShootToLocal("gui_test_shot", IMAGE_TYPE_PNG));
  ASSERT_TRUE(w->ShootToLocal("gui_test_shot", IMAGE_TYPE_JPEG));
  EXPECT_EQ(w->GetNode()->getPosition(), before);
  // The image type picks the extension, so one base name gives two files.
  for (const char* name : {"gui_test_shot.png", "gui_test_shot.jpg"}) {
    const std::string path = GetWritablePath(name);
    engine::Image image;
    ASSERT_TRUE(image.loadFromFile(path)) << path;
    EXPECT_EQ(image.width(), 32);
    EXPECT_EQ(image.height(), 16);
    std::remove(path.c_str());
  }
}

}  // namespace
