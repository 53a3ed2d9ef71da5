/*
 * Builds the room buttons of a site panel together with their texts, logos and extra buttons.
 * Templates have to be set before SetRoomCount, which makes the whole build from them in one fixed
 * order. Arrange then shifts the grid by what CentringOffset works out from the parent window, and
 * ArrangeButton places one room's prize text.
 */
#include "lobby/sites/uiSitePanelEx.h"

#include "lobby/CCfgButton.h"

#include "config/CCfgBMText.h"

#include "table/widgets/uiButton.h"

#include "GUI/Source/uiBMText.h"

#include <algorithm>

GUI_IMPLEMENT_CLASS(uiSitePanelEx, uiSitePanel)

namespace {

// Centring is tried only for this few rooms on a scrolling panel.
constexpr unsigned kMostCentredRooms = 4;

}  // namespace

uiSitePanelEx::~uiSitePanelEx() = default;

void uiSitePanelEx::SetLPBtnEx3(CCfgButton* tpl) { WidgetLists::KeepHidden(m_lpBtnEx3, tpl); }
void uiSitePanelEx::SetLPBtnEx4(CCfgButton* tpl) { WidgetLists::KeepHidden(m_lpBtnEx4, tpl); }
void uiSitePanelEx::SetLPBtnEx5(CCfgButton* tpl) { WidgetLists::KeepHidden(m_lpBtnEx5, tpl); }
void uiSitePanelEx::SetPriseInfo(CCfgBMText* tpl) { WidgetLists::KeepHidden(m_lpPriseInfoTpl, tpl); }

void uiSitePanelEx::SetRoomCount(unsigned n) {
  // A new count is ignored while one is set, so the widgets are not built twice.
  if (GetRoomCount() != 0 || n == 0) return;
  SetRoomCountValue(static_cast<int>(n));
  CreateButtons(n);
  CreateDisLines();
  Arrange();
  CreateTexts(CaptionTpl(), "SiteCaption", true, Captions());
  CreateTexts(NameTpl(), "SiteName", false, Names());
  CreateTexts(InfoTpl(), "SiteInfo", false, Infos());
  CreateTexts(MatchStateTpl(), "MatchStateInfo", false, MatchStates());
  CreateTexts(MatchInfoTpl(), "MatchInfo", false, MatchInfos());
  CreateMaxLogos();
  CreateGuiExs();
  // Buttons that CreateBtnExs puts in here are inserted only after the room and prize texts exist.
  std::vector<GUI*> aside;
  CreateBtnExs(aside);
  CreateTextExs(GetButtonCount());
  CreateTexts(m_lpPriseInfoTpl, "PriseInfo", false, m_vctPriseInfo);
  for (GUI* button : aside) InsertGui(button);
  CreateSign();
}

int uiSitePanelEx::CentringOffset() const {
  HGUI parent = GetParent();
  uiButton* tpl = GetLPPanelBtn();
  const FLOAT disX = GetDisX();
  // A step of 0 or less has no whole rooms to centre.
  if (GetHorAlign() != HOR_ALIGN::CENTER_CENTER || !parent || !tpl || disX <= 0) return 0;
  const FLOAT pw = parent->GetGuiW();
  if (IsScrollHor() && (GetButtonCount() > kMostCentredRooms || GetButtonCount() * disX > pw)) return 0;
  // With a parent 1000 wide, a step of 300 and a template 280 wide, three steps fit, rest is 100,
  // gap is 20 and the offset is 40.
  const FLOAT rest = pw - static_cast<FLOAT>(static_cast<int>(pw / disX)) * disX;
  const int gap = std::max(0, static_cast<int>(disX - static_cast<FLOAT>(static_cast<int>(tpl->GetGuiW()))));
  return static_cast<int>((rest - static_cast<FLOAT>(gap)) * 0.5f);
}

bool uiSitePanelEx::Arrange() { return ArrangeFrom(static_cast<FLOAT>(CentringOffset())); }

void uiSitePanelEx::ArrangeButton(unsigned index) {
  GUI* item = GetButton(index);
  uiBMText* prize = GetPriseInfo(index);
  if (item && prize && m_lpPriseInfoTpl) PlaceAgainst(prize, item, m_lpPriseInfoTpl->GetCfg());
  uiSitePanel::ArrangeButton(index);
}

void uiSitePanelEx::ClearSiteUI() {
  uiSitePanel::ClearSiteUI();
  // These are plain pointers, so clearing deletes no widget; the template stays set.
  m_vctPriseInfo.clear();
}
