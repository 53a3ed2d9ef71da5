// The site layout drawn headless at 960 x 640: the site panel swiped to its
// second page, a strip of room groups, the room panel, the ruleset's site
// panel, chat lines and a list box with one row's delete button slid open.
// The picture goes to the build folder; probes find the page signs and the
// open delete button where the layout puts them.
#include "tests/lobby/SitesFixture.h"

#include "lobby/controls/CCfgListBox.h"
#include "lobby/panels/CCfgChatPanel.h"
#include "lobby/sites/CCfgRoomGroupPanel.h"
#include "lobby/sites/CCfgRoomPanel.h"
#include "lobby/sites/CCfgSitePanel.h"
#include "lobby/sites/CCfgSitePanelEx.h"

#include "table/widgets/uiButton.h"
#include "table/widgets/uiCrop.h"

#include "GUI/Source/uiBMText.h"

#include "platform/engine/media/Image.h"

#include <cstdlib>
#include <string>

namespace {

class SitesScreenTest : public SitesTest {
 protected:
  bool Headless() const override { return true; }

  static bool Near(const engine::Image::Color& c, int r, int g, int b) {
    return std::abs(c.r - r) < 24 && std::abs(c.g - g) < 24 && std::abs(c.b - b) < 24;
  }
  // The frame's colour at the centre of the widget as drawn.
  static engine::Image::Color CentreOf(const engine::Image& image, GUI* widget) {
    Rect r;
    widget->GetWorldRectInScale(r);
    return image.pixel(static_cast<int>((r.left + r.right) / 2), static_cast<int>((r.top + r.bottom) / 2));
  }
  static void ExpectAt(GUI* widget, float left, float top) {
    Rect r;
    widget->GetWorldRectInScale(r);
    EXPECT_FLOAT_EQ(r.left, left);
    EXPECT_FLOAT_EQ(r.top, top);
  }
};

TEST_F(SitesScreenTest, TheFilledScreenIsDrawnWithItsSignsAndOpenDeleteButtonInPlace) {
  auto* sites = Get<CCfgSitePanel>("KW_SITE");
  sites->SetLPPanelSign(ui->FindGui("KW_SITE_SIGN"));
  sites->SetRoomCount(12);
  for (unsigned i = 0; i < 12; ++i) {
    sites->GetTextName(i)->SetText(("R" + std::to_string(i + 1)).c_str(), 0);
    sites->ArrangeButton(i);
  }
  auto* groups = Get<CCfgRoomGroupPanel>("KW_GROUPS");
  const char* names[] = {"Gold", "Fast", "Cup", "New"};
  for (unsigned g = 0; g < 4; ++g) {
    groups->AddRoomGroup(g % 2);
    groups->GetTextName(g)->SetText(names[g], 0);
  }
  groups->GetTextCaption(0)->SetText("top", 0);
  auto* room = Get<CCfgRoomPanel>("KW_ROOM");
  room->SetTableCount(2, 4);
  for (unsigned t = 0; t < 4; ++t) room->GetTextCtrl(0, t)->SetText(("P" + std::to_string(t)).c_str(), 0);
  auto* ruleset = Get<CCfgSitePanelEx>("KW_SITE_EX");
  ruleset->SetRoomCount(3);
  for (unsigned i = 0; i < 3; ++i) {
    ruleset->GetTextName(i)->SetText(("Hall " + std::to_string(i + 1)).c_str(), 0);
    ruleset->GetPriseInfo(i)->SetText(std::to_string(500 * (i + 1)).c_str(), 0);
  }
  auto* chat = Get<CCfgChatPanel>("KW_CHAT");
  for (const char* line : {"east ready", "south one more", "west go"}) chat->InsertChat(line);
  auto* list = Get<CCfgListBox>("KW_LIST");
  for (const char* account : {"player01", "player02", "player03"}) list->InsertItem(account, -1);
  frames(1);

  // A swipe to the left: the panel snaps to its second page.
  Down(380, 60);
  for (float x = 330; x >= 130; x -= 50) Move(x, 60);
  Up(130, 60);
  seconds(2);
  ASSERT_FLOAT_EQ(sites->GetStartPosX(), -400);
  uiItem* row = list->GetItem(1);
  row->ShowDeleteBtn(true);
  frames(20);
  ASSERT_TRUE(row->IsDeleteShown());

  const engine::Image image = headless->readPixels();
  EXPECT_TRUE(headless->snapshot(std::string(SNAPSHOT_DIR) + "lobby_sites_960x640.png"));

  // Two signs 40 apart, centred on the window (20 + 200) at its offset
  // 160: the second, lit, shows page two.
  ASSERT_EQ(sites->GetSigns().size(), 2u);
  ExpectAt(sites->GetSigns()[0], 180, 180);
  ExpectAt(sites->GetSigns()[1], 220, 180);
  const engine::Image::Color off = CentreOf(image, sites->GetSigns()[0]);
  const engine::Image::Color lit = CentreOf(image, sites->GetSigns()[1]);
  EXPECT_TRUE(Near(off, 0, 200, 0)) << int(off.r) << "," << int(off.g) << "," << int(off.b);
  EXPECT_TRUE(Near(lit, 255, 255, 0)) << int(lit.r) << "," << int(lit.g) << "," << int(lit.b);
  // Page two starts with room 9 at the window's left (20 + 10), drawn
  // twice its size about its centre.
  ExpectAt(sites->GetButton(8), 10, 20);

  // The open delete button: 40 in from the right edge of the list (500,
  // 200 wide), on its row, drawn green over the row.
  uiButton* del = row->GetDeleteButton();
  Rect r;
  row->GetWorldRectInScale(r);
  Rect d;
  del->GetWorldRectInScale(d);
  EXPECT_FLOAT_EQ(d.right, 500 + 200 - 40);
  EXPECT_FLOAT_EQ(d.top, r.top);
  EXPECT_FLOAT_EQ(row->GetDeleteWindow()->GetGuiW(), del->GetGuiW());
  const engine::Image::Color button = CentreOf(image, del);
  EXPECT_TRUE(Near(button, 0, 200, 0)) << int(button.r) << "," << int(button.g) << "," << int(button.b);
  // The closed row above shows no delete button there.
  const engine::Image::Color closed =
      image.pixel(static_cast<int>(d.left + d.right) / 2, static_cast<int>(r.top - (r.bottom - r.top) / 2));
  EXPECT_FALSE(Near(closed, 0, 200, 0)) << int(closed.r) << "," << int(closed.g) << "," << int(closed.b);
}

}  // namespace
