// Every widget kind in one drawn scene: a stretched panel holding bitmap
// and TrueType text, an edit box, particles and shapes; scripted editing
// and frames; the owner's command log; a snapshot PNG in the build folder.

#include "GUI/Source/uiBMText.h"
#include "GUI/Source/uiDrawCtrl.h"
#include "GUI/Source/uiEditCtrl.h"
#include "GUI/Source/uiParticle.h"
#include "GUI/Source/uiStyleCtrl.h"
#include "GUI/Source/uiTextCtrl.h"

#include "WidgetFiles.h"
#include "WidgetFixture.h"

#include "platform/engine/render/EditBoxEditor.h"
#include "platform/engine/core/Files.h"
#include "platform/engine/media/Image.h"
#include "platform/engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace {

using Command = std::tuple<std::string, UINT, UINT>;  // from, command, w

// Collects the commands of the widgets created with it as owner, in the order they arrive. The
// last argument is dropped.
class Owner : public GUI {
 public:
  UINT OnChildCommand(HGUI from, UINT cmd, UINT w, DWORD) override {
    log.emplace_back(from->GetCaption(), cmd, w);
    return 0;
  }
  std::vector<Command> log;
};

class WidgetSceneTest : public WidgetTest {
 protected:
  // The case reads pixels back, so it needs a view that really draws.
  bool Headless() const override { return true; }
  void SetUp() override {
    WidgetTest::SetUp();
    kept = engine::Files::instance().getWritableDirectory();
    // ShootToLocal writes into the engine's writable directory. It is global state, so the
    // previous value is kept and put back in TearDown.
    engine::Files::instance().setWritableDirectory(GUI_SNAPSHOT_DIR);
  }
  // The order matters. The editor is closed and the static focus cleared while the widgets still
  // exist. The sparks are detached without deletion, since the unique_ptr owns them, and freed
  // only after the base class has emptied the scene and the release pool.
  void TearDown() override {
    if (auto* editor = engine::EditBoxEditor::current()) editor->close();
    CGAtr::ms_lpFocus = nullptr;
    sparks->RemoveSelf(FALSE);
    WidgetTest::TearDown();
    sparks.reset();
    engine::Files::instance().setWritableDirectory(kept);
  }
  WidgetFiles files;
  std::string kept;
  // Owned by the fixture, unlike the other widgets here, so a test must not let the scene delete
  // it.
  std::unique_ptr<uiParticle> sparks = std::make_unique<uiParticle>();
};

TEST_F(WidgetSceneTest, EveryWidgetKindDrawsAndReports) {
  auto* owner = MakeWidget<Owner>("owner", 960, 640);
  root->AppendChild(owner, 0, 0);

  auto* panel = new uiStyleCtrl();
  ASSERT_TRUE(panel->FromAnimate("panel", "W.Nine", 600, 400, owner, nullptr));
  owner->AppendChild(panel, 40, 40);

  auto* title = new uiBMText();
  ASSERT_TRUE(title->Create("title", 0, 0, owner, nullptr));
  panel->AppendChild(title, 20, 20);
  title->SetBorderStyle(1);
  title->SetTextColor(0xFFFFD700);
  title->SetText("东南西北 wins", 0);

  auto* name = new uiTextCtrl();
  ASSERT_TRUE(name->Create("name", 200, 24, owner, nullptr));
  panel->AppendChild(name, 20, 60);
  // Must come before SetText, because the flag applies only from the next text.
  name->SetEndEllipsis(TRUE);
  name->SetText("a nickname far too long for its field", 0);

  auto* user = new uiEditCtrl();
  ASSERT_TRUE(user->Create("user", 220, 36, owner, nullptr));
  panel->AppendChild(user, 20, 110);
  user->SetHolderText("name");
  auto* password = new uiEditCtrl();
  ASSERT_TRUE(password->Create("password", 220, 36, owner, nullptr));
  panel->AppendChild(password, 20, 160);
  password->SetEncryption(TRUE);
  // Return in the user field will move the focus on to the password field.
  user->SetNextEditCtrl(password);

  ASSERT_TRUE(sparks->FromStyle("sparks", "W.Spark", uiParticle::STYLE_GALAXY, 80));
  // Passes a plain pointer; ownership stays with the fixture.
  panel->AppendChild(sparks.get(), 420, 60);

  auto* board = new uiDrawCtrl();
  ASSERT_TRUE(board->Create("board", 160, 120, owner, nullptr));
  panel->AppendChild(board, 380, 220);
  board->DrawDot({20, 20}, 8, 0xFFFF0000);
  board->DrawSegment({0, 110}, {160, 110}, 3, 0xFF0000FF);
  tagPoint triangle[] = {{60, 20}, {140, 20}, {100, 90}};
  board->DrawPolygon(triangle, 3, 0xFF00C000, 2, 0xFFFFFFFF);

  // Scripted editing: the user field takes the focus, is typed into and
  // returned; the password field follows with its own editor.
  user->GetAtr()->SetFocus();
  auto* editor = engine::EditBoxEditor::current();
  ASSERT_NE(editor, nullptr);
  editor->insertText("东风");
  // Ends this editor and opens the one of the password field. The old pointer is not used again;
  // current() is asked anew.
  editor->pressReturn();
  ASSERT_NE(engine::EditBoxEditor::current(), nullptr);
  engine::EditBoxEditor::current()->insertText("secret");
  engine::EditBoxEditor::current()->pressReturn();
  // 90 steps of 1/60 s are 1.5 seconds, time for the particles to appear.
  for (int i = 0; i < 90; ++i) frame();

  // The user field gives up the focus before the password field gets it, and the last field gives
  // it up on return although no other follows. The remaining widgets have the same owner, apart
  // from the sparks, but send nothing.
  EXPECT_EQ(owner->log, (std::vector<Command>{{"user", 128, 1},
                                              {"user", 528, 0},
                                              {"user", 128, 0},
                                              {"password", 128, 1},
                                              {"password", 528, 0},
                                              {"password", 128, 0}}));
  EXPECT_STREQ(user->GetText(), "东风");
  // The control returns the typed text even with encryption switched on.
  EXPECT_STREQ(password->GetText(), "secret");
  // Created as 0 x 0, the title takes its size from the text: four Chinese characters of 16, a
  // space of 6 and four letters of 9 make 64 + 6 + 36 = 106.
  EXPECT_EQ(title->GetSize(), (Size{16 * 4 + 6 + 9 * 4, 18}));
  EXPECT_GT(dynamic_cast<engine::ParticleSystem*>(sparks->GetNode())->getParticleCount(), 0u);

  // The window: the panel's top-left corner piece and the red dot.
  const engine::Image window = headless->readPixels();
  ASSERT_EQ(window.width(), 960);
  // The panel starts at (40, 40), so this is 5 pixels into its corner piece.
  const engine::Image::Color corner = window.pixel(45, 45);
  EXPECT_NEAR(corner.b, 160, 3);
  EXPECT_NEAR(corner.r, 20, 6);
  // Window position of the dot's centre: panel, board and dot offsets add up to (440, 280).
  const engine::Image::Color dot = window.pixel(40 + 380 + 20, 40 + 220 + 20);
  EXPECT_EQ(dot.r, 255);
  EXPECT_EQ(dot.g, 0);
  EXPECT_EQ(dot.b, 0);

  // The name gets its .png ending from the image type, and the picture covers the panel's 600 x
  // 400, not the whole window.
  ASSERT_TRUE(panel->ShootToLocal("gui_widget_scene", IMAGE_TYPE_PNG));
  engine::Image shot;
  ASSERT_TRUE(shot.loadFromFile(std::string(GUI_SNAPSHOT_DIR) + "gui_widget_scene.png"));
  EXPECT_EQ(shot.width(), 600);
  EXPECT_EQ(shot.height(), 400);
}

}  // namespace
