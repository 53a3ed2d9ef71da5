// The configured button: its record's attributes at creation and live.
#include "lobby/CCfgButton.h"
#include "lobby/LobbyRegistrar.h"

#include "config/CCfgUI.h"
#include "config/ConfigRegistrar.h"
#include "config/GUIConfig.h"

#include "tests/GUI/Source/WidgetFixture.h"

#include <memory>
#include <string>

// Builds the buttons of a fixture layout and checks that their attributes arrive by three ways:
// the record at creation, an overlay chosen by a screen size, and a single live value. The types
// have to be registered before the layout is built, since the binders are looked up afterwards as
// configured buttons. Tests find a button by its key and read it back through its getters.
class ButtonTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    RegisterConfigTypes();
    RegisterLobbyTypes();
    ui = std::make_unique<CCfgUI>();
    ASSERT_TRUE(ui->CreateCfgUI(file, "KW_BUTTONS", root));
  }
  void TearDown() override {
    // The layout goes before the widget tree it was built under. The cache and the overlay map
    // outlive a test, so they are emptied for the next one.
    ui.reset();
    WidgetTest::TearDown();
    GUIConfigRemoveCache();
    CLCFG::ms_UpdateCfgMap.clear();
  }
  CCfgButton* Button(const char* key) { return dynamic_cast<CCfgButton*>(ui->FindBinder(key)); }

  const std::string file = std::string(CONFIG_FIXTURES) + "buttons.xml";
  std::unique_ptr<CCfgUI> ui;
};

struct ButtonCase {
  const char* key;
  bool enabled;
  float scale;
  DWORD colour;
  const char* sound;
};

TEST_F(ButtonTest, ButtonsTakeTheirAttributesAtCreation) {
  // The plain button shows the values used when its record names none; the other shows each of
  // them replaced.
  const ButtonCase cases[] = {
      {"KW_PLAIN_BUTTON", true, 0.95f, 0xFFC0C0C0, ""},
      {"KW_SET_BUTTON", false, 0.8f, 0xFF102030, "ui.click"},
  };
  for (const ButtonCase& c : cases) {
    SCOPED_TRACE(c.key);
    CCfgButton* button = Button(c.key);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->IsEnabled(), c.enabled);
    EXPECT_FLOAT_EQ(button->GetPressedScale(), c.scale);
    EXPECT_EQ(button->GetPressedColor(), c.colour);
    EXPECT_EQ(button->GetClickSound(), c.sound);
  }
}

TEST_F(ButtonTest, DisabledButtonTakesNoTouchesUntilAnOverlayEnablesIt) {
  CCfgButton* button = Button("KW_SET_BUTTON");
  EXPECT_FALSE(button->IsCapture());
  // The overlay changes the button already on screen: the pointer taken before stays in use, and
  // the scale goes from 0.8 to 0.5.
  ASSERT_TRUE(ui->UpdateCfgUI(file, "KW_BUTTONS", "960-640"));
  EXPECT_TRUE(button->IsEnabled());
  EXPECT_TRUE(button->IsCapture());
  EXPECT_FLOAT_EQ(button->GetPressedScale(), 0.5f);
}

TEST_F(ButtonTest, LiveValuesReachTheButton) {
  CCfgButton* button = Button("KW_PLAIN_BUTTON");
  // Live values come as text and are parsed by attribute name, here a colour with its alpha in the
  // top byte.
  EXPECT_TRUE(button->UpdateSelf("PushColor", "0x80FFFFFF", 0));
  EXPECT_EQ(button->GetPressedColor(), 0x80FFFFFFu);
  EXPECT_TRUE(button->UpdateSelf("Effect", "ui.other", 0));
  EXPECT_EQ(button->GetClickSound(), "ui.other");
  EXPECT_TRUE(button->UpdateSelf("Enable", "0", 0));
  EXPECT_FALSE(button->IsEnabled());
}

TEST_F(ButtonTest, ButtonWithoutResourceIsAPlainWidgetSizedOnlyByTheLayout) {
  CCfgButton* button = Button("KW_UNSIZED");
  ASSERT_NE(button, nullptr);
  EXPECT_STREQ(button->GetCaption(), "unsized");
  EXPECT_FALSE(button->IsOneFrame());
  // Without "Size" a node stretches over its parent.
  EXPECT_EQ(button->GetSize(), Size(960, 640));
}
