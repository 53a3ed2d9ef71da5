// The shipped bank, settings, sound-choice, activities and resource-pack
// layouts drawn headless at 960 x 640 on the shipped asset set: every
// picture found, every text shown and none over another, and a picture of
// each in the build folder.
#include "tests/table/ShippedTableTest.h"

#include "lobby/LobbyRegistrar.h"

#include "lobby/lists/CCfgActivityPanel.h"
#include "lobby/lists/CCfgSetSoundPanel.h"
#include "lobby/sites/CCfgSitePanel.h"

#include "config/CCfgUI.h"

#include "GUI/Source/uiBMText.h"
#include "GUI/Source/uiEditCtrl.h"
#include "GUI/Source/uiTextCtrl.h"

#include "table/widgets/uiButton.h"
#include "table/widgets/uiLoadBar.h"
#include "table/widgets/uiNumber.h"

#include <memory>
#include <string>
#include <vector>

namespace {

class ShippedScreensTest : public ShippedTableTest {
 protected:
  void SetUp() override {
    ShippedTableTest::SetUp();
    ASSERT_TRUE(RegisterLobbyTypes());
  }
  void TearDown() override {
    ui.reset();
    ShippedTableTest::TearDown();
  }
  GUI* build(const char* node) {
    ui = std::make_unique<CCfgUI>();
    EXPECT_TRUE(ui->CreateCfgUI(std::string(kAssets) + "FrameworkConfig.xml", node, top)) << node;
    return ui->FindGui(node);
  }
  static bool Shown(GUI* widget) {
    for (GUI* at = widget; at; at = at->GetParent())
      if (!at->IsVisible()) return false;
    return true;
  }
  static const char* TextOf(GUI* widget) {
    if (auto* t = dynamic_cast<uiTextCtrl*>(widget)) return t->GetText();
    if (auto* t = dynamic_cast<uiBMText*>(widget)) return t->GetText();
    if (auto* t = dynamic_cast<uiEditCtrl*>(widget)) return t->GetText();
    return nullptr;
  }
  // The shown texts under the widget, with their drawn rectangles.
  static void Texts(GUI* widget, std::vector<std::pair<GUI*, Rect>>& out) {
    for (int i = 0; i < widget->GetChildTotal(); ++i) {
      GUI* child = widget->GetChildByIndex(static_cast<UINT>(i));
      if (!child || !Shown(child)) continue;
      if (TextOf(child)) {
        Rect r;
        child->GetWorldRectInScale(r);
        out.emplace_back(child, r);
      }
      Texts(child, out);
    }
  }
  static bool Cross(const Rect& a, const Rect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
  }

  // The lists as their screens fill them.
  void fillLists() {
    // The sound screen shows the player's face of their sex beside the name.
    if (GUI* face = ui->FindGui("KW_PLAYER_SEX")) face->SetRender(TRUE);
    if (auto* sounds = dynamic_cast<CCfgSetSoundPanel*>(ui->FindBinder("KW_SET_SOUND_PANEL"))) {
      const char* phrases[] = {"快点吧", "好牌", "不好意思", "别走", "手气"};
      sounds->SetSoundCount(5);
      for (unsigned i = 0; i < 5; ++i) {
        sounds->GetTextInfo(i)->SetText(phrases[i], 0);
        sounds->ArrangeButton(i);
      }
    }
    if (auto* acts = dynamic_cast<CCfgActivityPanel*>(ui->FindBinder("KW_ACTIVITY_PANEL"))) {
      acts->SetActivityCount(3);
      const char* names[] = {"春节登录送好礼", "连胜挑战赛", "新手七日任务"};
      for (unsigned i = 0; i < 3; ++i) {
        acts->GetTextName(i)->SetText(names[i], 0);
        acts->GetTextTime(i)->SetText("1月1日-1月7日", 0);
        acts->ArrangeButton(i);
      }
    }
    if (auto* packs = dynamic_cast<CCfgSitePanel*>(ui->FindBinder("KW_RES_DOWN_PANEL"))) fillPacks(*packs);
  }
  // Four packs in the four states: to download, downloading at 45%,
  // unpacking, applied, and one to apply.
  static void fillPacks(uiSitePanel& packs) {
    packs.SetRoomCount(5);
    const char* names[] = {"青花瓷牌面", "金色牌背", "欢乐表情", "经典音效", "夜色桌布"};
    const char* sizes[] = {"1.50M", "", "", "320K", "15.5M"};
    for (unsigned i = 0; i < 5; ++i) {
      packs.GetTextName(i)->SetText(names[i], 0);
      packs.GetTextCaption(i)->SetText("全新设计", 0);
      packs.GetTextInfo(i)->SetText(sizes[i], 0);
      packs.GetTextInfo(i)->SetRender(*sizes[i] ? TRUE : FALSE);
      packs.GetTextEx(1, i)->SetRender(FALSE);
      const unsigned button = i == 0 ? 1 : i == 1 || i == 2 ? 3 : i == 4 ? 2 : 0;
      for (unsigned id = 1; id <= 3; ++id) packs.GetBtnEx(id, i)->SetRender(id == button ? TRUE : FALSE);
      packs.GetGuiEx(1, i)->SetRender(button == 0 ? TRUE : FALSE);
      packs.GetGuiEx(2, i)->SetRender(FALSE);
      packs.GetGuiEx(3, i)->SetRender(FALSE);
      packs.GetLoadBar(i)->SetRender(FALSE);
      packs.ArrangeButton(i);
    }
    // As the screen does: the clones the panel puts on its extra buttons
    // are no item's parts.
    for (unsigned i = 5; packs.GetTextEx(1, i) || packs.GetNumEx(1, i); ++i) {
      if (packs.GetTextEx(1, i)) packs.GetTextEx(1, i)->SetRender(FALSE);
      if (packs.GetNumEx(1, i)) packs.GetNumEx(1, i)->SetRender(FALSE);
    }
    packs.GetLoadBar(1)->SetLoadPercent(45);
    packs.GetLoadBar(1)->SetRender(TRUE);
    packs.GetGuiEx(2, 1)->SetRender(TRUE);
    packs.GetGuiEx(3, 1)->SetRender(TRUE);
    packs.GetNumEx(1, 1)->SetNumber(45, FALSE);
    packs.GetNumEx(1, 1)->SetRender(TRUE);
    packs.GetGuiEx(2, 2)->SetRender(TRUE);
    packs.GetLoadBar(2)->SetLoadPercent(100);
    packs.GetLoadBar(2)->SetRender(TRUE);
    packs.GetBtnEx(3, 2)->SetRender(FALSE);
    packs.GetTextEx(1, 2)->SetText("正在解压", 0);
    packs.GetTextEx(1, 2)->SetRender(TRUE);
  }

  std::unique_ptr<CCfgUI> ui;
};

TEST_F(ShippedScreensTest, EachScreenShowsEveryTextApartOnItsPictures) {
  struct Row {
    const char* node;
    std::vector<std::pair<const char*, const char*>> filled;  // what a screen writes at run time
  };
  const Row rows[] = {
      {"KW_BANKINFO",
       {{"KW_WALLET_NUM", "5000000000"}, {"KW_BANK_NUM", "12800"}, {"KW_EDIT_WALLET_NUM", "800"},
        {"KW_EDIT_BANK_NUM", "0"}}},
      {"KW_SET", {}},
      {"KW_SETSOUND", {{"KW_TEXT_NAME", "小明"}}},
      {"KW_ACTIVITY", {}},
      {"KW_RESDOWN", {}},
  };
  for (const Row& row : rows) {
    GUI* screen = build(row.node);
    ASSERT_NE(screen, nullptr) << row.node;
    for (const auto& [key, text] : row.filled) {
      GUI* widget = ui->FindGui(key);
      ASSERT_NE(widget, nullptr) << key;
      if (auto* edit = dynamic_cast<uiEditCtrl*>(widget)) edit->SetText(text, 0);
      if (auto* label = dynamic_cast<uiTextCtrl*>(widget)) label->SetText(text, 0);
    }
    fillLists();
    frames(2);
    std::vector<std::pair<GUI*, Rect>> texts;
    Texts(screen, texts);
    EXPECT_FALSE(texts.empty()) << row.node;
    for (std::size_t i = 0; i < texts.size(); ++i) {
      const char* text = TextOf(texts[i].first);
      EXPECT_TRUE(text && *text) << row.node << ": a shown text is empty";
      for (std::size_t j = i + 1; j < texts.size(); ++j) {
        EXPECT_FALSE(Cross(texts[i].second, texts[j].second))
            << row.node << ": \"" << TextOf(texts[i].first) << "\" over \"" << TextOf(texts[j].first) << "\"";
      }
    }
    const std::string name = std::string(SNAPSHOT_DIR) + "lobby_" + row.node + "_960x640.png";
    EXPECT_TRUE(headless->snapshot(name)) << name;
    ui.reset();
    frames(1);
  }
}

}  // namespace
