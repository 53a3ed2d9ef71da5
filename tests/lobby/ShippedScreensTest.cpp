// The shipped bank, settings, sound-choice, activities, site, prize and resource-pack
// layouts drawn headless at 960 x 640 on the shipped asset set: every
// picture found, every text shown and none over another, and a picture of
// each in the build folder.
#include "tests/table/ShippedTableTest.h"

#include "lobby/LobbyRegistrar.h"

#include "lobby/lists/CCfgActivityPanel.h"
#include "lobby/lists/CCfgSetSoundPanel.h"
#include "lobby/lists/CCfgStorePanel.h"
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

// Builds lobby screens from the layout file, gives them sample content and checks how they come
// out when drawn. Each test takes its table row by row along one path: build makes the screen into
// ui, the row's widgets are shown and written, frames draws them, Texts collects the visible texts
// with their rectangles, Cross compares these pair by pair, and headless saves a picture. Drawing
// has to come before the rectangles are read. The ui is reset at the end of each row, so nothing
// written for one row is left for the next.
class ShippedScreensTest : public ShippedTableTest {
 protected:
  // The base fixture comes first, then the lobby's types are registered, before any test calls
  // build: fillLists finds its panels by casting to lobby classes.
  void SetUp() override {
    ShippedTableTest::SetUp();
    ASSERT_TRUE(RegisterLobbyTypes());
  }
  // Reverse order of SetUp: the screen was built under the base's top, so it is released while the
  // base fixture still stands.
  void TearDown() override {
    ui.reset();
    ShippedTableTest::TearDown();
  }
  // Replaces whatever screen ui held. Callers look up further widgets through ui and stop using
  // the returned pointer before they reset it.
  GUI* build(const char* node) {
    ui = std::make_unique<CCfgUI>();
    // EXPECT and not ASSERT, because a fatal gtest assertion cannot be used in a function that
    // returns a value. After a failure the lookup still runs, so each caller asserts that the
    // result is not null.
    EXPECT_TRUE(ui->CreateCfgUI(std::string(kAssets) + "FrameworkConfig.xml", node, top)) << node;
    return ui->FindGui(node);
  }
  // A widget's own flag says nothing about a hidden parent, so the walk goes up to the root and
  // one hidden ancestor is enough for false.
  static bool Shown(GUI* widget) {
    for (GUI* at = widget; at; at = at->GetParent())
      if (!at->IsVisible()) return false;
    return true;
  }
  // Null means "no text widget" to Texts, which then leaves the widget out. An empty string is
  // different: it is collected, and the tests report it as a shown text that is empty.
  static const char* TextOf(GUI* widget) {
    if (auto* t = dynamic_cast<uiTextCtrl*>(widget)) return t->GetText();
    if (auto* t = dynamic_cast<uiBMText*>(widget)) return t->GetText();
    if (auto* t = dynamic_cast<uiEditCtrl*>(widget)) return t->GetText();
    return nullptr;
  }
  // The shown texts under the widget, with their drawn rectangles.
  static void Texts(GUI* widget, std::vector<std::pair<GUI*, Rect>>& out) {
    // Walks depth first and leaves out the starting widget itself. A hidden child is skipped with
    // its whole subtree. As Shown climbs past the starting widget, a hidden parent above it leaves
    // the list empty too, which the tests count as a failure.
    for (int i = 0; i < widget->GetChildTotal(); ++i) {
      GUI* child = widget->GetChildByIndex(static_cast<UINT>(i));
      if (!child || !Shown(child)) continue;
      if (TextOf(child)) {
        Rect r;
        child->GetWorldRectInScale(r);
        out.emplace_back(child, r);
      }
      // Runs for text widgets as well, so a text nested in another text is collected beside it and
      // the two are compared like any other pair.
      Texts(child, out);
    }
  }
  // The comparisons are strict, so rectangles that merely touch do not cross: spans 0 to 10 and 10
  // to 20 fail on 10 < 10 and give false.
  static bool Cross(const Rect& a, const Rect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
  }

  // The lists as their screens fill them.
  void fillLists() {
    // The sound screen shows the player's face of their sex beside the name.
    if (GUI* face = ui->FindGui("KW_PLAYER_SEX")) face->SetRender(TRUE);
    // The same helper serves all the screens of the first test: a lookup that yields no panel of
    // the wanted class gives null from the cast, and that block is skipped.
    if (auto* sounds = dynamic_cast<CCfgSetSoundPanel*>(ui->FindBinder("KW_SET_SOUND_PANEL"))) {
      const char* phrases[] = {"快点吧", "好牌", "不好意思", "别走", "手气"};
      // The count is set first because the loop addresses the items by index and uses them without
      // a null check. ArrangeButton comes last for each item, once its content is in place.
      sounds->SetSoundCount(5);
      for (unsigned i = 0; i < 5; ++i) {
        sounds->GetTextInfo(i)->SetText(phrases[i], 0);
        sounds->ArrangeButton(i);
      }
    }
    if (auto* rooms = dynamic_cast<CCfgSitePanel*>(ui->FindBinder("KW_SITE_PANEL"))) {
      const char* names[] = {"新手场", "初级场", "中级场", "高级场", "大师场"};
      rooms->SetRoomCount(5);
      for (unsigned i = 0; i < 5; ++i) {
        rooms->GetTextName(i)->SetText(names[i], 0);
        // Gives each room a different count: for i = 2 it is 12 * 3, shown as "(36 人)". Only room
        // 0 gets the full logo, so the picture has both states.
        rooms->GetTextInfo(i)->SetText(("(" + std::to_string(12 * (i + 1)) + " 人)").c_str(), 0);
        rooms->GetMaxLogo(i)->SetRender(i == 0 ? TRUE : FALSE);
        rooms->ArrangeButton(i);
      }
    }
    if (auto* prizes = dynamic_cast<CCfgStorePanel*>(ui->FindBinder("KW_PRIZES_PANEL"))) {
      const int points[] = {10, 30, 50, 100};
      prizes->SetGoodsCount(4);
      for (unsigned i = 0; i < 4; ++i) {
        // The price is ten times the value: 30 gives "30元话费" here and "需要:300个话费点" on the next
        // line.
        prizes->GetTextName(i)->SetText((std::to_string(points[i]) + "元话费").c_str(), 0);
        prizes->GetTextInfo(i)->SetText(("需要:" + std::to_string(points[i] * 10) + "个话费点").c_str(), 0);
        prizes->ArrangeButton(i);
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
    // The resource packs use the same panel class as the rooms, told apart only by the binder's
    // name.
    if (auto* packs = dynamic_cast<CCfgSitePanel*>(ui->FindBinder("KW_RES_DOWN_PANEL"))) fillPacks(*packs);
  }
  // Four packs in the four states: to download, downloading at 45%,
  // unpacking, applied, and one to apply.
  static void fillPacks(uiSitePanel& packs) {
    // Works in two passes: the loop puts each row into a plain state with the progress parts
    // hidden, then the lines after it switch on what rows 1 and 2 need. The other order would hide
    // the progress again.
    packs.SetRoomCount(5);
    const char* names[] = {"青花瓷牌面", "金色牌背", "欢乐表情", "经典音效", "夜色桌布"};
    const char* sizes[] = {"1.50M", "", "", "320K", "15.5M"};
    for (unsigned i = 0; i < 5; ++i) {
      packs.GetTextName(i)->SetText(names[i], 0);
      packs.GetTextCaption(i)->SetText("全新设计", 0);
      packs.GetTextInfo(i)->SetText(sizes[i], 0);
      // Rows 1 and 2 have no size. Their label is hidden, since a shown text that is empty fails
      // the test.
      packs.GetTextInfo(i)->SetRender(*sizes[i] ? TRUE : FALSE);
      packs.GetTextEx(1, i)->SetRender(FALSE);
      // Picks at most one of the three extra buttons: row 0 gets 1, rows 1 and 2 get 3, row 4 gets
      // 2. Row 3 gets 0, which matches no id, so it has no button and shows GuiEx 1 instead.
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
      // Starts at 5, just past the last row, and goes on until an index has neither a text nor a
      // number. The loop ends only because the getters give null there.
      if (packs.GetTextEx(1, i)) packs.GetTextEx(1, i)->SetRender(FALSE);
      if (packs.GetNumEx(1, i)) packs.GetNumEx(1, i)->SetRender(FALSE);
    }
    // Row 1 is under way: its bar and its number carry the same 45, so the picture agrees with
    // itself.
    packs.GetLoadBar(1)->SetLoadPercent(45);
    packs.GetLoadBar(1)->SetRender(TRUE);
    packs.GetGuiEx(2, 1)->SetRender(TRUE);
    packs.GetGuiEx(3, 1)->SetRender(TRUE);
    packs.GetNumEx(1, 1)->SetNumber(45, FALSE);
    packs.GetNumEx(1, 1)->SetRender(TRUE);
    packs.GetGuiEx(2, 2)->SetRender(TRUE);
    packs.GetLoadBar(2)->SetLoadPercent(100);
    packs.GetLoadBar(2)->SetRender(TRUE);
    // Takes back the button 3 that the loop gave row 2. This row shows a full bar and a text where
    // row 1 has its number.
    packs.GetBtnEx(3, 2)->SetRender(FALSE);
    packs.GetTextEx(1, 2)->SetText("正在解压", 0);
    packs.GetTextEx(1, 2)->SetRender(TRUE);
  }

  // Owns the screen under test. TearDown resets it too, because a failed ASSERT leaves a test
  // before the reset at the end of its row.
  std::unique_ptr<CCfgUI> ui;
};

TEST_F(ShippedScreensTest, EachScreenShowsEveryTextApartOnItsPictures) {
  struct Row {
    const char* node;
    std::vector<std::pair<const char*, const char*>> filled;  // what a screen writes at run time
  };
  // An empty list only means that no single widget is written by key; fillLists still runs for
  // that screen. The wallet's ten digits are the longest amount here and need the most room.
  const Row rows[] = {
      {"KW_BANKINFO",
       {{"KW_WALLET_NUM", "5000000000"}, {"KW_BANK_NUM", "12800"}, {"KW_EDIT_WALLET_NUM", "800"},
        {"KW_EDIT_BANK_NUM", "0"}}},
      {"KW_SET", {}},
      {"KW_SETSOUND", {{"KW_TEXT_NAME", "小明"}}},
      {"KW_ACTIVITY", {}},
      {"KW_SITE", {{"KW_TEXT_NAME", "小明"}, {"KW_TEXT_SCORE", "12800"}}},
      {"KW_PRIZES", {{"KW_PLAYER_POINTS", "360"}}},
      {"KW_RESDOWN", {}},
  };
  for (const Row& row : rows) {
    GUI* screen = build(row.node);
    // Ends the whole test, so later rows do not run. The EXPECT checks below let the remaining
    // texts and rows go on.
    ASSERT_NE(screen, nullptr) << row.node;
    for (const auto& [key, text] : row.filled) {
      GUI* widget = ui->FindGui(key);
      ASSERT_NE(widget, nullptr) << key;
      // A key may name an edit box or a label, so both casts are tried. A widget of neither class
      // is left as it is.
      if (auto* edit = dynamic_cast<uiEditCtrl*>(widget)) edit->SetText(text, 0);
      if (auto* label = dynamic_cast<uiTextCtrl*>(widget)) label->SetText(text, 0);
    }
    fillLists();
    // The rectangles and the snapshot are both taken after these frames, so they show the texts
    // just written.
    frames(2);
    std::vector<std::pair<GUI*, Rect>> texts;
    Texts(screen, texts);
    EXPECT_FALSE(texts.empty()) << row.node;
    for (std::size_t i = 0; i < texts.size(); ++i) {
      const char* text = TextOf(texts[i].first);
      EXPECT_TRUE(text && *text) << row.node << ": a shown text is empty";
      // Starting at i + 1 compares each pair once and no text with itself: 4 texts give 6
      // comparisons.
      for (std::size_t j = i + 1; j < texts.size(); ++j) {
        EXPECT_FALSE(Cross(texts[i].second, texts[j].second))
            << row.node << ": \"" << TextOf(texts[i].first) << "\" over \"" << TextOf(texts[j].first) << "\"";
      }
    }
    const std::string name = std::string(SNAPSHOT_DIR) + "lobby_" + row.node + "_960x640.png";
    EXPECT_TRUE(headless->snapshot(name)) << name;
    // The screen is dropped and a frame is run without it before the next row builds its own.
    ui.reset();
    frames(1);
  }
}

TEST_F(ShippedScreensTest, TheRegistrationShowsEachFormApartOnItsPictures) {
  struct Row {
    const char* name;
    std::vector<const char*> shown;  // what the screen shows for that form
    std::vector<std::pair<const char*, const char*>> filled;
  };
  // The order in shown matters. When the first key is "KW_REG_FULL_BACK", the second must be the
  // dialog whose texts are read, so such a row needs at least two keys.
  const Row rows[] = {
      {"panels",
       {"KW_GUI_REGISTER_BACK", "KW_GUI_REGPART_MOBILE01", "KW_REGISTER_RESMSCODE_TIME",
        "KW_REGISTER_ERROR_NAME_BACK_0", "KW_REGISTER_NAME_ENABLE_0", "KW_REGISTER_NAME_ENABLE"},
       {{"KW_EDIT_REGISTER_NAME_0", "1380013800"},
        {"KW_REGISTER_ERROR_NAME_0", "号码中含有其他字符，请重新输入"},
        {"KW_EDIT_REGISTER_NICKNAME_0", "小明"}, {"KW_EDIT_REGISTER_SMSCODE_0", "4821"},
        {"KW_EDIT_REGISTER_NAME", "amin"}, {"KW_EDIT_REGISTER_PASSWORD", "abc123"},
        {"KW_EDIT_REGISTER_REPASSWORD", "abc123"}}},
      {"custom",
       {"KW_GUI_REGISTER_BACK", "KW_GUI_REGPART_CUSTOMER02", "KW_GUI_PICCODE_FULL_BACK",
        "KW_REGISTER_ERROR_PSW_BACK_1", "KW_GUI_REGISTER_NAME_HINT"},
       {{"KW_REGISTER_ERROR_PSW_1", "两次密码输入的不一致"}, {"KW_EDIT_REGISTER_PASSWORD_1", "word77"},
        {"KW_EDIT_REGISTER_REPASSWORD_1", "word78"}, {"KW_EDIT_REGISTER_SMSCODE_1", "x7y8"},
        {"KW_EDIT_REGISTER_NAME", "amin"}, {"KW_EDIT_REGISTER_PASSWORD", "abc123"},
        {"KW_EDIT_REGISTER_REPASSWORD", "abc123"}}},
      {"quick", {"KW_GUI_REGISTER_BACK", "KW_GUI_REGPART_QUICKREG"}, {{"KW_EDIT_REGISTER_NAME", "amin"}, {"KW_EDIT_REGISTER_PASSWORD", "abc123"},
        {"KW_EDIT_REGISTER_REPASSWORD", "abc123"}}},
      {"result",
       {"KW_REG_FULL_BACK", "KW_GUI_QUICK_REG_BACK", "KW_GUI_QUICK_REG_SMG_BACK", "KW_BTN_QUICK_REG_OK"},
       {{"KW_TEXT_QUICK_REG", "快速注册成功：注册成功！这是您的Morvanta通行证账号和密码，请牢记您的账号与密码！祝您玩的开心！"},
        {"KW_TEXT_QUICK_REG_NAME", "q12345678"},
        {"KW_TEXT_QUICK_REG_KEY", "k8u2p0"}, {"KW_EDIT_QUICK_REG_SMG", "13800138000"}}},
      {"fillup", {"KW_GUI_FILLUP_BACK", "KW_TEXT_FILLUP_PLMR", "KW_GUI_FILLUP_NAME_HINT"},
       {{"KW_TEXT_FILLUP_PLMR", "plmr1234"}, {"KW_EDIT_FILLUP_NAME", "阿明"}}},
      {"notice", {"KW_REG_FULL_BACK", "KW_GUI_CANNT_RESG"}, {}},
      {"help", {"KW_REG_FULL_BACK", "KW_GUI_REG_BACK_00"}, {}},
  };
  for (const Row& row : rows) {
    // All forms live in the one layout. Building it anew for each row brings back its initial
    // visibility, so panels opened for one form do not stay open in the next.
    GUI* screen = build("KW_REGISTER");
    ASSERT_NE(screen, nullptr);
    for (const char* key : row.shown) {
      GUI* widget = ui->FindGui(key);
      ASSERT_NE(widget, nullptr) << key;
      // Sets only the named widget's flag. Shown asks the ancestors as well, so a parent that
      // starts hidden has to be listed too.
      widget->SetVisible(TRUE);
    }
    for (const auto& [key, text] : row.filled) {
      GUI* widget = ui->FindGui(key);
      ASSERT_NE(widget, nullptr) << key;
      if (auto* edit = dynamic_cast<uiEditCtrl*>(widget)) edit->SetText(text, 0);
      if (auto* label = dynamic_cast<uiTextCtrl*>(widget)) label->SetText(text, 0);
    }
    frames(2);
    // Over the shade only the dialog's own texts are read.
    const bool shaded = std::string(row.shown.front()) == "KW_REG_FULL_BACK";
    std::vector<std::pair<GUI*, Rect>> texts;
    // The form behind the shade still counts as visible, and its texts could cross the dialog's.
    // For "notice" the walk therefore starts at "KW_GUI_CANNT_RESG"; for "quick" it takes the
    // whole screen.
    Texts(shaded ? ui->FindGui(row.shown[1]) : screen, texts);
    EXPECT_FALSE(texts.empty()) << row.name;
    for (std::size_t i = 0; i < texts.size(); ++i) {
      const char* text = TextOf(texts[i].first);
      EXPECT_TRUE(text && *text) << row.name << ": a shown text is empty";
      for (std::size_t j = i + 1; j < texts.size(); ++j) {
        EXPECT_FALSE(Cross(texts[i].second, texts[j].second))
            << row.name << ": \"" << TextOf(texts[i].first) << "\" over \"" << TextOf(texts[j].first) << "\"";
      }
    }
    const std::string name = std::string(SNAPSHOT_DIR) + "lobby_KW_REGISTER_" + row.name + "_960x640.png";
    EXPECT_TRUE(headless->snapshot(name)) << name;
    ui.reset();
    frames(1);
  }
}

}  // namespace

namespace {

// The panels a screen shows over itself, drawn alone on it: the site's
// sign-in panel with its day slots and the rank, the site's enter box, and
// the prize screen's confirmation and its records page.
TEST_F(ShippedScreensTest, EachPanelShowsItsTextsApartOverItsScreen) {
  struct Row {
    const char* node;
    const char* panel;
    const char* picture;
    std::vector<std::pair<const char*, const char*>> filled;
  };
  // Two screens appear twice with different panels, so the picture's name keeps their files apart
  // and marks the failing row in the trace.
  const Row rows[] = {
      {"KW_SITE",
       "KW_SIGNIN_PANEL_BACK",
       "signin",
       {{"KW_SIGNIN_DOU0", "100金币"},
        {"KW_SIGNIN_DOU1", "200金币"},
        {"KW_SIGNIN_DOU2", "300金币"},
        {"KW_SIGNIN_DOU3", "400金币"},
        {"KW_SIGNIN_DOU4", "500金币"},
        {"KW_SIGNIN_KXDTIP", "连续签到5天可领取宝箱"},
        {"KW_SIGNIN_TOTALTIP", "您已累计奖励:1500"},
        {"KW_SIGNIN_RANK", "额外奖励5金币"}}},
      {"KW_SITE", "KW_MSGBOX_ENTER", "enter", {}},
      {"KW_PRIZES",
       "KW_ENOUGHT_EXCHANGE_HINT_PANEL",
       "confirm",
       {{"KW_EXCHANGE_POINTS_HINT", "兑换扣除100话费点,请输入您的号码,话费于月底发放"},
        {"KW_EDIT_EXCHANGE_PHONENUM", "13800000000"}}},
      {"KW_PRIZES", "EXCHANGE_HINT_MESSAGE_BOX", "hint", {{"EXCHANGE_HINT_TEXT", "恭喜你，兑换成功!"}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.picture);
    GUI* screen = build(row.node);
    ASSERT_NE(screen, nullptr);
    GUI* panel = ui->FindGui(row.panel);
    ASSERT_NE(panel, nullptr);
    panel->SetRender(TRUE);
    // Puts the panel above its siblings, so that the snapshot shows it uncovered.
    panel->BringToTop();
    for (const auto& [key, text] : row.filled) {
      GUI* widget = ui->FindGui(key);
      ASSERT_NE(widget, nullptr) << key;
      if (auto* edit = dynamic_cast<uiEditCtrl*>(widget)) edit->SetText(text, 0);
      if (auto* label = dynamic_cast<uiTextCtrl*>(widget)) label->SetText(text, 0);
    }
    // Only a layout that has this button gets it shown; elsewhere the lookup is null and nothing
    // happens.
    if (GUI* share = ui->FindGui("BtnShareExchange")) share->SetRender(TRUE);
    frames(2);
    std::vector<std::pair<GUI*, Rect>> texts;
    // Starts at the panel, so the texts of the screen behind it are neither collected nor
    // compared.
    Texts(panel, texts);
    EXPECT_FALSE(texts.empty());
    Rect box;
    panel->GetWorldRectInScale(box);
    for (std::size_t i = 0; i < texts.size(); ++i) {
      const Rect& r = texts[i].second;
      // Sharing an edge with the panel counts as inside; only a text that goes past it fails.
      EXPECT_TRUE(r.left >= box.left && r.right <= box.right && r.top >= box.top && r.bottom <= box.bottom)
          << "\"" << TextOf(texts[i].first) << "\" leaves its panel";
      for (std::size_t j = i + 1; j < texts.size(); ++j) {
        EXPECT_FALSE(Cross(texts[i].second, texts[j].second))
            << "\"" << TextOf(texts[i].first) << "\" over \"" << TextOf(texts[j].first) << "\"";
      }
    }
    const std::string name = std::string(SNAPSHOT_DIR) + "lobby_" + row.node + "_" + row.picture + "_960x640.png";
    EXPECT_TRUE(headless->snapshot(name)) << name;
    ui.reset();
    frames(1);
  }
}

}  // namespace
