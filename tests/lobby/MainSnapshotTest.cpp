// The main lobby on the shipped layout and pictures, drawn headless at
// 960 x 640 by a recording root: the scene buttons, the login tip of a
// resumed login with its cancel-wait button and the announcement badge are where the layout puts
// them and show their own colours; the login panel slides in with its types,
// edits and buttons in place. The pictures go to the build folder.
#include "tests/lobby/PixelProbes.h"
#include "tests/lobby/ShippedMainFixture.h"

#include "lobby/main/LoginPanel.h"

#include <gmock/gmock.h>
#include <tinyxml.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace {

using ShippedMain = ShippedLayout<RecordingMain>;

class ShippedScene : public SceneMainMenu {
 public:
  HGUI CreateRootGui() override { return new ShippedMain(); }
  ShippedMain* main() { return static_cast<ShippedMain*>(GetFlowRoot()); }
};

using MainSnapshotTest = ShippedMainOn<MainTest>;

// The colour a few pixels above the widget's top edge, at its middle.
engine::Image::Color AboveOf(const engine::Image& image, GUI* widget) {
  Rect r;
  widget->GetWorldRectInScale(r);
  return image.pixel(static_cast<int>((r.left + r.right) / 2), static_cast<int>(r.top) - 6);
}

// The keys of the buttons the shipped lobby lays out.
void ButtonKeys(const TiXmlElement& element, std::vector<std::string>& keys) {
  for (const TiXmlElement* child = element.FirstChildElement("GUI"); child;
       child = child->NextSiblingElement("GUI")) {
    const char* type = child->Attribute("Type");
    if (type && std::string(type) == "Button") keys.push_back(child->Attribute("Key"));
    ButtonKeys(*child, keys);
  }
}

bool Shown(GUI* widget) {
  for (; widget; widget = widget->GetParent())
    if (!widget->IsRender() || widget->GetAlpha() == 0) return false;
  return true;
}

// Pairs of shown buttons that cover one another: the one drawn later
// hides part of the other and takes its touches there.
std::vector<std::string> OverlappingButtons(uiMain& root) {
  TiXmlDocument layout(std::string(ASSETS_SOURCE_DIR) + "FrameworkConfig.xml");
  EXPECT_TRUE(layout.LoadFile());
  std::vector<std::string> keys;
  for (const TiXmlElement* node = layout.RootElement()->FirstChildElement("GUI"); node;
       node = node->NextSiblingElement("GUI")) {
    if (std::string(node->Attribute("Key")) == "KW_MAINMENU") ButtonKeys(*node, keys);
  }
  std::vector<std::pair<std::string, Rect>> buttons;
  for (const std::string& key : keys) {
    GUI* button = root.GetCfgGui(key.c_str());
    if (!button || !Shown(button)) continue;
    Rect r;
    button->GetWorldRectInScale(r);
    buttons.emplace_back(key, r);
  }
  std::vector<std::string> faults;
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    for (std::size_t j = i + 1; j < buttons.size(); ++j) {
      const Rect& a = buttons[i].second;
      const Rect& b = buttons[j].second;
      if (a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom)
        faults.push_back(buttons[i].first + " / " + buttons[j].first);
    }
  }
  return faults;
}

TEST_F(MainSnapshotTest, TheLobbyShowsItsSceneButtonsTheLoginTipAndTheAnnouncementBadge) {
  CSceneFlow::ms_sceneData.tipTexts = {"正在连接服务器"};
  GameDataCache::sharedCache()->setConfigText(GameConfigText::QuickRegisterUrl, "http://quick");
  ShippedMain* main = runLayer<ShippedScene>()->main();
  ASSERT_NE(main, nullptr);
  main->m_strPendingAnnounce = "one\ntwo";
  frames(40);
  // Seven seconds on, the cancel-wait button shows under the tip.
  advance(uiMain::CANCEL_WAIT_MS);
  frame();
  ASSERT_TRUE(main->GetCfgGui("KW_BTN_HIDE_LOGING_BACK")->IsRender());
  ASSERT_TRUE(main->GetCfgGui("KW_LOADING_BACK")->IsRender());
  EXPECT_EQ(RecordingMain::WidgetText(main->GetCfgGui("KW_LOGINING_TIP")), "正在连接服务器");
  EXPECT_EQ(RecordingMain::WidgetText(main->GetCfgGui("KW_ANNOUNCE_COUNT")), "2");
  ASSERT_TRUE(headless->snapshot(SNAPSHOT_DIR "main_lobby.png"));
  EXPECT_TRUE(std::filesystem::exists(SNAPSHOT_DIR "main_lobby.png"));

  const engine::Image image = headless->readPixels();
  const engine::Image::Color badge = MiddleOf(image, main->GetCfgGui("KW_ANNOUNCE_COUNT_BACK"));
  EXPECT_GT(badge.r, badge.g + 40) << "the badge is red";
  for (const char* key : {"KW_BTN_SET", "KW_BTN_HELP", "KW_BTN_STORE", "KW_BTN_ACTIVITY",
                          "KW_BTN_HIDE_LOGING_BACK"}) {
    SCOPED_TRACE(key);
    GUI* button = main->GetCfgGui(key);
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->IsRender());
    // The button's own colour stands out of the background just above it.
    const engine::Image::Color c = MiddleOf(image, button);
    const engine::Image::Color above = AboveOf(image, button);
    EXPECT_GT(std::abs(c.r - above.r) + std::abs(c.g - above.g) + std::abs(c.b - above.b), 40);
  }
  CSceneFlow::ms_sceneData.tipTexts.clear();
}

TEST_F(MainSnapshotTest, TheShippedLoginPanelSlidesInWithItsTypesEditsAndButtons) {
  ShippedMain* main = runLayer<ShippedScene>()->main();
  ASSERT_NE(main, nullptr);
  // The screen's own panel, not the recording of it.
  main->uiMain::ShowLoginPanel(1);
  main->uiMain::OnBtnUserType(static_cast<ILobby::USERTYPE>(0));
  loginpanel::SetEditText(*main, "KW_EDIT_PASSWORD", "secret");
  frames(45);
  ASSERT_TRUE(headless->snapshot(SNAPSHOT_DIR "main_login_panel.png"));
  const engine::Image image = headless->readPixels();
  GUI* back = main->GetCfgGui("KW_GUI_LOGIN_BACK");
  ASSERT_TRUE(back->IsRender());
  Rect panel;
  back->GetWorldRectInScale(panel);
  for (const char* key : {"KW_BTN_PLMR", "KW_BTN_MORVANTA", "KW_BTN_LUMEN", "KW_EDIT_USERNAME",
                          "KW_EDIT_PASSWORD", "KW_BTN_USER_LIST", "KW_BTN_SAVE_KEY",
                          "KW_BTN_LOGIN_MORVANTA", "KW_BTN_QXREGISTER", "KW_BTN_LOGIN_ANONYMITY",
                          "KW_GUI_PLMR_LOGO"}) {
    SCOPED_TRACE(key);
    GUI* widget = main->GetCfgGui(key);
    ASSERT_NE(widget, nullptr);
    EXPECT_TRUE(widget->IsRender());
    // In place on the panel.
    Rect r;
    widget->GetWorldRectInScale(r);
    EXPECT_GE(r.left, panel.left);
    EXPECT_LE(r.right, panel.right);
    EXPECT_GE(r.top, panel.top);
    EXPECT_LE(r.bottom, panel.bottom);
  }
  EXPECT_FALSE(main->GetCfgGui("KW_GUI_MORVANTA_LOGO")->IsRender());
  EXPECT_THAT(OverlappingButtons(*main), ::testing::IsEmpty());
  const engine::Image::Color login = MiddleOf(image, main->GetCfgGui("KW_BTN_LOGIN_MORVANTA"));
  const engine::Image::Color behind = MiddleOf(image, main->GetCfgGui("KW_BTN_CHANGE_USER"));
  EXPECT_NE(login.g, behind.g);
}

}  // namespace
