/*
 * Builds the lobby's room list in one pass and turns taps on it into commands. SetRoomCount has
 * the room buttons made, then clones the configured templates onto them and adds the extra buttons
 * to the item list behind the rooms, so items below the room count are rooms. Each extra button
 * carries its id and room in its caption, which SendItemCommand reads back on a tap. Templates
 * have to be set before SetRoomCount, which does nothing again until ClearSiteUI has reset the
 * count.
 */
#include "lobby/sites/uiSitePanel.h"

#include "lobby/CButtonCfg.h"
#include "lobby/CCfgButton.h"
#include "lobby/sites/ExtraButtonCaption.h"

#include "config/CCfgBMText.h"
#include "config/CCfgGUI.h"
#include "config/CCfgLoadBar.h"
#include "config/CCfgNumber.h"

#include "GUI/Source/WidgetCodes.h"
#include "table/widgets/uiButton.h"
#include "table/widgets/uiLoadBar.h"
#include "table/widgets/uiNumber.h"

#include "GUI/Source/uiBMText.h"

GUI_IMPLEMENT_CLASS(uiSitePanel, uiBrowse)

namespace {

template <class Tpl>
void registerOnce(std::map<unsigned, Tpl*>& templates, unsigned id, Tpl* tpl) {
  // The first template for an id wins, and one that is turned away isn't hidden. As no null enters
  // the maps, the building steps use their entries untested.
  if (!tpl || templates.count(id)) return;
  templates[id] = tpl;
  tpl->SetVisible(FALSE);
}

void copyAnimations(GUI* clone, const GUI* tpl) {
  clone->SetInAnimation(tpl->GetInAnimation());
  clone->SetOutAnimation(tpl->GetOutAnimation());
}

}  // namespace

uiSitePanel::~uiSitePanel() = default;

BOOL uiSitePanel::OnCreate(LONG w, LONG h) {
  EnableScrollVer(FALSE);
  SetScrollSizeStyle(SIZE_PAGED);
  return uiBrowse::OnCreate(w, h);
}

void uiSitePanel::SetLPMaxLogo(CCfgGUI* tpl) { WidgetLists::KeepHidden(m_lpMaxLogoTpl, tpl); }
void uiSitePanel::SetLPDisLine(CCfgGUI* tpl) { WidgetLists::KeepHidden(m_lpDisLineTpl, tpl); }
void uiSitePanel::SetLPLoadBar(CCfgLoadBar* tpl) { WidgetLists::KeepHidden(m_lpLoadBarTpl, tpl); }
void uiSitePanel::SetLPLocalPic(CCfgGUI* tpl) { WidgetLists::KeepHidden(m_lpLocalPicTpl, tpl); }

void uiSitePanel::SetLPBtnEx(unsigned id, CCfgButton* tpl) { registerOnce(m_mapBtnExTpl, id, tpl); }
void uiSitePanel::SetLPTextEx(unsigned id, CCfgBMText* tpl) { registerOnce(m_mapTextExTpl, id, tpl); }
void uiSitePanel::SetLPGuiEx(unsigned id, CCfgGUI* tpl) { registerOnce(m_mapGuiExTpl, id, tpl); }
void uiSitePanel::SetLPNumEx(unsigned id, CCfgNumber* tpl) { registerOnce(m_mapNumExTpl, id, tpl); }

void uiSitePanel::SetRoomCount(unsigned n) {
  if (m_nRoomCount != 0 || n == 0) return;
  // Stored before building, because the steps below loop over this member and not over n.
  m_nRoomCount = static_cast<int>(n);
  CreateButtons(n);
  // The lines have to exist before Arrange, which moves them to their places between the rooms.
  CreateDisLines();
  Arrange();
  CreateGuiExs();
  CreateTexts(m_lpCaptionTpl, "SiteCaption", true, m_vctCaptions);
  CreateTexts(m_lpNameTpl, "SiteName", false, m_vctNames);
  CreateTexts(m_lpInfoTpl, "SiteInfo", false, m_vctInfos);
  CreateTexts(m_lpMatchStateTpl, "MatchStateInfo", false, m_vctMatchStates);
  CreateTexts(m_lpMatchInfoTpl, "MatchInfo", false, m_vctMatchInfos);
  CreateMaxLogos();
  CreateLoadBars();
  std::vector<GUI*> aside;
  CreateBtnExs(aside);
  // From here on the item list runs past the rooms: with 3 rooms and one extra id, items 0 to 2
  // are rooms and 3 to 5 their extra buttons.
  for (GUI* button : aside) InsertGui(button);
  // Uses the full item count, so extra texts, and the numbers after them, are put on the extra
  // buttons too. In the case of 3 rooms and one extra id, each text id gets six.
  CreateTextExs(GetButtonCount());
  CreateNumExs();
  CreateSign();
}

void uiSitePanel::CreateDisLines() {
  if (!m_lpDisLineTpl || !m_lpDisLineTpl->GetCfg()) return;
  m_lpDisLineTpl->SetVisible(FALSE);
  const CCfg* cfg = m_lpDisLineTpl->GetCfg();
  const Point at = cfg->GetOffset();
  // Starts at 1 because lines stand between rooms: 4 rooms get 3 lines, a single room none.
  for (int i = 1; i < m_nRoomCount; ++i) {
    auto* line = new GUI();
    if (!line->FromAnimate("DisLine", m_lpDisLineTpl->GetResName(), 0, 0, nullptr, nullptr)) {
      delete line;
      continue;
    }
    line->SetScaleX(cfg->GetScaleX());
    line->SetScaleY(cfg->GetScaleY());
    line->SetVisible(TRUE);
    line->SetCapture(FALSE);
    // The lines are children of the panel, not of a room button. The template's offset is only a
    // first position, which Arrange overwrites.
    AppendChild(line, at.x, at.y);
    m_vctDisLines.push_back(line);
  }
}

bool uiSitePanel::Arrange() {
  const bool arranged = uiBrowse::Arrange();
  // The test for zero rooms keeps -1 from becoming a huge size_t. Taking the smaller number covers
  // lines that could not be made.
  const std::size_t lines = std::min<std::size_t>(m_vctDisLines.size(), m_nRoomCount > 0 ? m_nRoomCount - 1 : 0);
  for (std::size_t i = 0; i < lines; ++i) {
    GUI* item = GetButton(static_cast<unsigned>(i));
    if (!item) break;
    const Point at = item->GetStartPos();
    // Line i closes room i, at its lower edge in a vertical list and at its right edge otherwise:
    // a room at (0, 100) that is 80 high has its line at (0, 180).
    if (IsVertical())
      m_vctDisLines[i]->SetStartPos(at.x, at.y + item->GetGuiH());
    else
      m_vctDisLines[i]->SetStartPos(at.x + item->GetGuiW(), at.y);
  }
  return arranged;
}

void uiSitePanel::CreateTexts(CCfgBMText* tpl, const char* caption, bool hideByRender,
                              std::vector<uiBMText*>& into) {
  if (!tpl) return;
  // The text setters only store their pointer, so the template itself is hidden here. The flag
  // chooses how: SetRoomCount switches off rendering for the caption and visibility for the other
  // texts.
  if (hideByRender)
    tpl->SetRender(FALSE);
  else
    tpl->SetVisible(FALSE);
  for (int i = 0; i < m_nRoomCount; ++i) {
    uiBMText* text = CloneText(tpl, caption);
    if (!text) continue;
    PlaceAgainst(text, GetButton(static_cast<unsigned>(i)), tpl->GetCfg());
    into.push_back(text);
  }
}

void uiSitePanel::CreateMaxLogos() {
  if (!m_lpMaxLogoTpl) return;
  for (int i = 0; i < m_nRoomCount; ++i) {
    GUI* logo = ClonePicture(m_lpMaxLogoTpl, "MaxLogo");
    if (!logo) continue;
    // Logos start hidden, and nothing in this class shows them; that is left to whoever fetches
    // one with GetMaxLogo.
    logo->SetVisible(FALSE);
    PlaceAgainst(logo, GetButton(static_cast<unsigned>(i)), m_lpMaxLogoTpl->GetCfg());
    m_vctMaxLogos.push_back(logo);
  }
}

void uiSitePanel::CreateGuiExs() {
  if (m_nRoomCount < 1) return;
  for (const auto& [id, tpl] : m_mapGuiExTpl) {
    tpl->SetVisible(FALSE);
    // A reference into the map, so the clones below are filed under the id directly; the other
    // extra widgets are kept the same way.
    std::vector<GUI*>& list = m_mapGuiEx[id];
    for (int i = 0; i < m_nRoomCount; ++i) {
      GUI* widget = ClonePicture(tpl, "GuiEx");
      if (!widget) continue;
      copyAnimations(widget, tpl);
      PlaceAgainst(widget, GetButton(static_cast<unsigned>(i)), tpl->GetCfg());
      list.push_back(widget);
    }
  }
}

void uiSitePanel::CreateLoadBars() {
  if (!m_lpLoadBarTpl || !m_lpLoadBarTpl->GetCfg()) return;
  const CCfg* cfg = m_lpLoadBarTpl->GetCfg();
  for (int i = 0; i < m_nRoomCount; ++i) {
    auto* bar = new uiLoadBar();
    if (!bar->FromAnimate("LoadBar", m_lpLoadBarTpl->GetLoadResName(), m_lpLoadBarTpl->IsVertical(), nullptr)) {
      delete bar;
      continue;
    }
    bar->SetCapture(cfg->GetCapture());
    bar->SetScaleX(cfg->GetScaleX());
    bar->SetScaleY(cfg->GetScaleY());
    copyAnimations(bar, m_lpLoadBarTpl);
    // The bar starts with the template's percentage and stays hidden until someone shows it
    // through GetLoadBar.
    bar->SetLoadPercent(m_lpLoadBarTpl->GetLoadPercent());
    bar->SetVisible(FALSE);
    GUI* item = GetButton(static_cast<unsigned>(i));
    // Attached to the room button first and then aligned against that same button with the
    // template's alignment and offset.
    item->AppendChild(bar, 0, 0);
    bar->SetReference(item, m_lpLoadBarTpl->GetHorAlign(), m_lpLoadBarTpl->GetVerAlign(),
                      m_lpLoadBarTpl->GetOffset());
    m_vctLoadBars.push_back(bar);
  }
}

void uiSitePanel::CreateBtnExs(std::vector<GUI*>& aside) {
  if (m_nRoomCount < 1) return;
  for (const auto& [id, tpl] : m_mapBtnExTpl) {
    const CCfg* cfg = tpl->GetCfg();
    // dynamic_cast of a null pointer gives null, so the cast may come before the test. A
    // configuration of another kind also gives null, and the button then keeps its own enabled
    // state, press effects and sound.
    const auto* own = dynamic_cast<const CButtonCfg*>(cfg);
    if (!cfg) continue;
    tpl->SetVisible(FALSE);
    std::vector<uiButton*>& list = m_mapBtnEx[id];
    for (int room = 0; room < m_nRoomCount; ++room) {
      auto* button = new uiButton();
      // The caption is the button's only link to its id and room; SendItemCommand parses it, so
      // both sides must use the same ExtraButtonCaption format.
      const std::string caption = ExtraButtonCaption::Of(id, static_cast<unsigned>(room));
      if (!button->FromAnimate(caption.c_str(), tpl->GetResName(), nullptr)) {
        delete button;
        continue;
      }
      button->SetCapture(cfg->GetCapture());
      button->SetScaleX(cfg->GetScaleX());
      button->SetScaleY(cfg->GetScaleY());
      if (own) {
        button->SetEnabled(own->m_bEnable);
        button->SetPressedScale(own->m_fPushScale);
        button->SetPressedColor(own->m_dwPushColor);
        button->SetClickSound(own->m_strEffect);
      }
      copyAnimations(button, tpl);
      PlaceAgainst(button, GetButton(static_cast<unsigned>(room)), cfg);
      list.push_back(button);
      // Collected for the caller, which adds them to the item list; until then GetButton doesn't
      // return them.
      aside.push_back(button);
    }
  }
}

// With 3 rooms and one extra button id, `over` is 6 and GetTextEx(id, 4) is the text on the extra
// button of room 1.
void uiSitePanel::CreateTextExs(std::size_t over) {
  for (const auto& [id, tpl] : m_mapTextExTpl) {
    std::vector<uiBMText*>& list = m_mapTextEx[id];
    for (std::size_t i = 0; i < over; ++i) {
      uiBMText* text = CloneText(tpl, "TextEx");
      if (!text) continue;
      copyAnimations(text, tpl);
      PlaceAgainst(text, GetButton(static_cast<unsigned>(i)), tpl->GetCfg());
      list.push_back(text);
    }
  }
}

void uiSitePanel::CreateNumExs() {
  for (const auto& [id, tpl] : m_mapNumExTpl) {
    const CCfg* cfg = tpl->GetCfg();
    if (!cfg) continue;
    std::vector<uiNumber*>& list = m_mapNumEx[id];
    // Goes over all items like the extra texts, so it has to run after the extra buttons have
    // joined the list.
    for (unsigned i = 0; i < GetButtonCount(); ++i) {
      auto* number = new uiNumber();
      if (!number->FromAnimate("NumEx", tpl->GetNumResName(), 0, 0, nullptr, nullptr)) {
        delete number;
        continue;
      }
      number->SetCapture(cfg->GetCapture());
      number->SetScaleX(cfg->GetScaleX());
      number->SetScaleY(cfg->GetScaleY());
      copyAnimations(number, tpl);
      PlaceAgainst(number, GetButton(i), cfg);
      list.push_back(number);
    }
  }
}

void uiSitePanel::ArrangeButton(unsigned index) {
  GUI* item = GetButton(index);
  if (!item) return;
  const auto place = [&](GUI* widget, CBinder* tpl) {
    if (widget && tpl) PlaceAgainst(widget, item, tpl->GetCfg());
  };
  // For the index of an extra button the item exists, but these lists end with the rooms; the
  // getters give null and nothing moves.
  place(GetTextCaption(index), m_lpCaptionTpl);
  place(GetTextName(index), m_lpNameTpl);
  place(GetTextInfo(index), m_lpInfoTpl);
  place(GetTextMatchStateInfo(index), m_lpMatchStateTpl);
  place(GetTextMatchInfo(index), m_lpMatchInfoTpl);
  place(GetMaxLogo(index), m_lpMaxLogoTpl);
}

void uiSitePanel::ShowSignGuis(bool show) {
  for (GUI* sign : GetSigns()) sign->SetRender(show ? TRUE : FALSE);
}

bool uiSitePanel::CreateGuiFromLocalPic(const char* path, unsigned index) {
  GUI* item = GetButton(index);
  if (!item || !path) return false;
  auto* picture = new GUI();
  if (!picture->FromTextureEx("LocalPic", path, nullptr, nullptr)) {
    // Not yet attached to an item, so a picture that failed to load has to be deleted here.
    delete picture;
    return false;
  }
  // No list keeps the picture: it belongs to the item and is released with it. A second call adds
  // another picture instead of replacing the first.
  item->AppendChild(picture, 0, 0);
  // Without a template the picture stays at the item's origin in its own scale.
  if (m_lpLocalPicTpl && m_lpLocalPicTpl->GetCfg()) {
    const CCfg* cfg = m_lpLocalPicTpl->GetCfg();
    picture->SetScaleX(cfg->GetScaleX());
    picture->SetScaleY(cfg->GetScaleY());
    picture->SetCapture(cfg->GetCapture());
    picture->SetReference(item, m_lpLocalPicTpl->GetHorAlign(), m_lpLocalPicTpl->GetVerAlign(),
                          m_lpLocalPicTpl->GetOffset());
  }
  return true;
}

void uiSitePanel::SendItemCommand(UINT index) {
  GUI* item = GetButton(index);
  if (!item) return;
  const std::string caption = item->GetCaption();
  UINT id = 0;
  DWORD room = 0;
  // A room sends its item index, which is the room number because rooms come first. An extra
  // button sends what its caption holds: with 3 rooms and one extra id 1, item 5 sends id 1 and
  // room 2, not 5.
  if (caption == ExtraButtonCaption::kRoomButton)
    SendChildCommand(WidgetCodes::kClick, 0, index);
  else if (ExtraButtonCaption::Parse(caption.c_str(), id, room))
    SendChildCommand(WidgetCodes::kClick, id, room);
}

void uiSitePanel::ReleaseDecorations() {
  // The decorations first: they are children of the room buttons.
  WidgetLists::ReleaseAll(m_vctCaptions);
  WidgetLists::ReleaseAll(m_vctNames);
  WidgetLists::ReleaseAll(m_vctInfos);
  WidgetLists::ReleaseAll(m_vctMatchStates);
  WidgetLists::ReleaseAll(m_vctMatchInfos);
  WidgetLists::ReleaseAll(m_vctMaxLogos);
  WidgetLists::ReleaseAll(m_vctLoadBars);
  // Extra texts and numbers may sit on extra buttons, so the buttons go last; released earlier,
  // they would take those children along and leave the maps pointing at them.
  WidgetLists::ReleaseAll(m_mapTextEx);
  WidgetLists::ReleaseAll(m_mapGuiEx);
  WidgetLists::ReleaseAll(m_mapNumEx);
  WidgetLists::ReleaseAll(m_mapBtnEx);
}

void uiSitePanel::ClearSiteUI() {
  ReleaseDecorations();
  std::vector<GUI*> items;
  GetGuis(items);
  for (GUI* item : items) item->RemoveSelf(TRUE);
  ClearGuis();
  ReleaseSigns();
  // The lines hang on the panel itself, so releasing the room buttons doesn't remove them.
  WidgetLists::ReleaseAll(m_vctDisLines);
  // Zero is what lets SetRoomCount build again.
  m_nRoomCount = 0;
  SetStartPos(0, 0);
}
