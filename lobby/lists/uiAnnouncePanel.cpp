/*
 * Grows a list of announcements whose heights follow their texts. InsertAnnounce calls
 * CreateAnnounce, which makes the item, its background and its texts, adds up the height and has
 * Arrange place the new item under the earlier ones; ArrangeButton then stacks the texts inside
 * it. The item list, m_vctAnnounces and m_vctSizes share one index, and GetStartPosByIndex works
 * out places from the sizes, so they have to grow and be cleared together. m_nCount runs apart
 * from these lists and survives ClearAnnounce.
 */
#include "lobby/lists/uiAnnouncePanel.h"

#include "config/CCfgBMText.h"
#include "config/CCfgStyleCtrl.h"

#include "GUI/Source/uiBMText.h"
#include "GUI/Source/uiStyleCtrl.h"

#include <utility>

GUI_IMPLEMENT_CLASS(uiAnnouncePanel, uiBrowse)

namespace {

// Null and "" both count as no text, so neither gets a widget.
bool HasText(const char* text) { return text && text[0] != '\0'; }

// A text's share of its announcement's height: its own and its offset.
int Share(const uiBMText* text, const CCfgBMText* tpl) {
  if (!text || !tpl || !tpl->GetCfg()) return 0;
  // Each part loses its fraction before the sum, as in ArrangeButton's running offset: a height of
  // 30.6 and an offset of 4.6 give 34, not 35.
  return static_cast<int>(text->GetGuiH()) + static_cast<int>(tpl->GetCfg()->GetOffsetY());
}

int OffsetY(const CCfgBMText* tpl) {
  return tpl && tpl->GetCfg() ? static_cast<int>(tpl->GetCfg()->GetOffsetY()) : 0;
}

}  // namespace

uiAnnouncePanel::~uiAnnouncePanel() = default;

BOOL uiAnnouncePanel::OnCreate(LONG w, LONG h) {
  EnableScrollHor(0);
  SetScrollSizeStyle(SIZE_BOUNDED);
  return uiBrowse::OnCreate(w, h);
}

void uiAnnouncePanel::SetLPAnnounceText_Head(CCfgBMText* tpl) {
  if (!tpl) return;
  m_lpHeadTpl = tpl;
  HideTemplate(tpl);
}

void uiAnnouncePanel::SetLPAnnounceText_Info(CCfgBMText* tpl) {
  if (!tpl) return;
  m_lpInfoTpl = tpl;
  HideTemplate(tpl);
}

void uiAnnouncePanel::SetLPAnnounceText_End(CCfgBMText* tpl) {
  if (!tpl) return;
  m_lpEndTpl = tpl;
  HideTemplate(tpl);
}

void uiAnnouncePanel::SetLPAnnounceBack(CCfgStyleCtrl* tpl) {
  if (!tpl) return;
  m_vctBackTpls.push_back(tpl);
  HideTemplate(tpl);
}

// Null alone does not mean an error, since a missing template or text gives it too; failed is set
// just when the clone cannot be made. It is not reset here, so one flag can gather the outcome of
// several calls.
uiBMText* uiAnnouncePanel::NewText(CCfgBMText* tpl, const char* caption, const char* text, GUI* item,
                                   bool& failed) const {
  if (!tpl || !HasText(text)) return nullptr;
  uiBMText* label = CloneText(tpl, caption);
  if (!label) {
    failed = true;
    return nullptr;
  }
  // Height 0: the box follows the wrapped text.
  label->SetDimensions({tpl->GetDimensions().cx, 0});
  label->SetText(text, 0);
  item->AppendChild(label, 0, 0);
  return label;
}

uiStyleCtrl* uiAnnouncePanel::NewBack(GUI* item) const {
  if (m_vctBackTpls.empty()) return nullptr;
  // The new item is already counted when this runs: with three templates the first announcement
  // takes template 1, the second 2 and the third 0.
  CCfgStyleCtrl* tpl = m_vctBackTpls[GetButtonCount() % m_vctBackTpls.size()];
  const CCfg* cfg = tpl->GetCfg();
  if (!cfg) return nullptr;
  auto* back = new uiStyleCtrl();
  if (!back->FromAnimate("AnnounceBack", tpl->GetResName(), static_cast<LONG>(tpl->GetGuiW()),
                         static_cast<LONG>(tpl->GetGuiH()), nullptr, nullptr)) {
    delete back;
    return nullptr;
  }
  back->SetCapture(cfg->GetCapture());
  back->SetScaleX(cfg->GetScaleX());
  back->SetScaleY(cfg->GetScaleY());
  // Stays hidden until CreateAnnounce knows the texts' height and can size it.
  back->SetVisible(FALSE);
  item->AppendChild(back, 0, 0);
  return back;
}

// Needs a head or an information template; an end template is not enough. Called on its own it
// neither stacks the texts nor counts the announcement, which InsertAnnounce does afterwards.
bool uiAnnouncePanel::CreateAnnounce(const char* head, const char* info, const char* end) {
  if (!m_lpHeadTpl && !m_lpInfoTpl) return false;
  if (!CreateButton()) return false;
  GUI* item = Items().back();
  AnInfo made;
  made.back = NewBack(item);
  bool failed = false;
  made.head = NewText(m_lpHeadTpl, "AnnounceHead", head, item, failed);
  made.info = NewText(m_lpInfoTpl, "AnnounceInfo", info, item, failed);
  made.end = NewText(m_lpEndTpl, "AnnounceEnd", end, item, failed);
  if (failed) return false;
  // The first text's offset stands above the stack once more.
  int top = 0;
  if (made.head)
    top = OffsetY(m_lpHeadTpl);
  else if (made.info)
    top = OffsetY(m_lpInfoTpl);
  else if (made.end)
    top = OffsetY(m_lpEndTpl);
  // Example: a head 30 high with offset 10 and an information text 60 high with offset 5 give 40 +
  // 65, and 10 more for top, so 115. Without any text the height is 0.
  const int height = Share(made.head, m_lpHeadTpl) + Share(made.info, m_lpInfoTpl) + Share(made.end, m_lpEndTpl) + top;
  const tagSize size{item->GetGuiW(), static_cast<FLOAT>(height)};
  // Has to be stored before Arrange runs, because GetStartPosByIndex returns 0 while the sizes and
  // the items differ in number.
  m_vctSizes.push_back(size);
  item->SetSize(size);
  if (made.back) {
    const CCfg* cfg = m_vctBackTpls[GetButtonCount() % m_vctBackTpls.size()]->GetCfg();
    made.back->SetSize(size);
    made.back->SetVisible(TRUE);
    PlaceAgainst(made.back, item, cfg);
  }
  m_vctAnnounces.push_back(made);
  return Arrange();
}

bool uiAnnouncePanel::InsertAnnounce(const char* head, const char* info, const char* end) {
  // Looks for null alone: an empty string passes and simply yields no text widget.
  if (!head && !info) return false;
  if (!CreateAnnounce(head, info, end)) return false;
  const AnInfo& made = m_vctAnnounces.back();
  for (const auto& [text, value] : {std::pair{made.head, head}, {made.info, info}, {made.end, end}}) {
    if (text && value) text->SetText(value, 0);
  }
  ArrangeButton(GetButtonCount() - 1);
  ++m_nCount;
  return true;
}

bool uiAnnouncePanel::ArrangeButton(unsigned index) {
  GUI* item = GetButton(index);
  if (!item || index >= m_vctAnnounces.size()) return false;
  const AnInfo& at = m_vctAnnounces[index];
  if (at.back && !m_vctBackTpls.empty()) PlaceAgainst(at.back, item, m_vctBackTpls[index % m_vctBackTpls.size()]->GetCfg());
  // The texts stack down the item, each below the one before.
  int running = 0;
  const auto stack = [item, &running](uiBMText* text, const CCfgBMText* tpl, bool shifted) {
    if (!text || !tpl || !tpl->GetCfg()) return;
    const CCfg* cfg = tpl->GetCfg();
    Point offset = cfg->GetOffset();
    // With a head 30 high at offset 10, running is 40, so an information text with offset 5 goes
    // to 45. Without a head running is still 0 and the text keeps its own offset.
    if (shifted) offset.y += static_cast<FLOAT>(running);
    text->SetReference(item, cfg->GetHorAlign(), cfg->GetVerAlign(), offset);
    running += static_cast<int>(cfg->GetOffsetY()) + static_cast<int>(text->GetGuiH());
  };
  stack(at.head, m_lpHeadTpl, false);
  stack(at.info, m_lpInfoTpl, true);
  stack(at.end, m_lpEndTpl, true);
  return true;
}

AnInfo uiAnnouncePanel::GetTextAnnounce(unsigned index) const {
  return index < m_vctAnnounces.size() ? m_vctAnnounces[index] : AnInfo{};
}

// An index equal to the number of announcements is allowed and gives the place after the last one,
// which Arrange uses as the list's length. With start 10, gap 5 and heights 100 and 60, the
// indices 0, 1 and 2 give 10, 115 and 180.
FLOAT uiAnnouncePanel::GetStartPosByIndex(unsigned index) const {
  if (m_vctSizes.size() != GetButtonCount() || index > m_vctSizes.size()) return 0;
  if (m_vctSizes.size() == 1) return GetStartYVer();
  FLOAT y = GetStartYVer();
  for (unsigned k = 0; k < index; ++k) y += m_vctSizes[k].cy + GetDisY();
  return y;
}

// Places the last item and leaves the earlier ones where they are, so it belongs once after each
// append. Every call with two or more items also creates a separator, and a repeated call would
// put another at the same place.
bool uiAnnouncePanel::Arrange() {
  std::vector<GUI*>& items = Items();
  if (items.empty()) return false;
  int pw = 0;
  int ph = 0;
  ParentSide(pw, ph);
  if (items.size() == 1) {
    items.front()->SetStartPos(GetStartXHor(), GetStartYVer());
    SetSize(pw, ph);
    return true;
  }
  const auto last = static_cast<unsigned>(items.size() - 1);
  const FLOAT y = GetStartPosByIndex(last);
  CreateHorLine(GetStartXHor(), y);
  items.back()->SetStartPos(GetStartXHor(), y);
  // The separator and the item start at the same y; the item goes to the bottom so that it does
  // not cover the line.
  items.back()->BringToBottom();
  SetSize(pw, PagedSide(GetStartPosByIndex(last + 1), ph, GetScrollSizeStyle() == SIZE_PAGED));
  return true;
}

bool uiAnnouncePanel::NewLine(const std::string& res, LPCSTR caption, FLOAT x, FLOAT y) {
  GUI* line = NewSeparator(res, caption, x, y);
  if (!line) return false;
  line->SetScaleX(PixelScale(AncestorScale(false)));
  line->SetScaleY(PixelScale(AncestorScale(true)));
  return true;
}

bool uiAnnouncePanel::CreateHorLine(FLOAT x, FLOAT y) { return NewLine(m_strResHor, "HorLine", x, y); }

bool uiAnnouncePanel::CreateVerLine(FLOAT x, FLOAT y) { return NewLine(m_strResVer, "VerLine", x, y); }

// The texts and backgrounds are children of the items and go with them, so the lists that point to
// them are emptied here too. The panel's position and size are not touched.
void uiAnnouncePanel::ClearAnnounce() {
  for (GUI* item : Items()) item->RemoveSelf(TRUE);
  ClearGuis();
  RemoveChildByCaption("HorLine", TRUE, TRUE);
  RemoveChildByCaption("VerLine", TRUE, TRUE);
  m_vctAnnounces.clear();
  m_vctSizes.clear();
}

// Writes the same counter InsertAnnounce raises, so it is a starting value and limits nothing
// here: after 3, the next announcement makes it 4. Once the counter is above 0, ClearAnnounce does
// not reopen it.
bool uiAnnouncePanel::SetAnnounceMaxCount(UINT n) {
  if (m_nCount != 0) return false;
  m_nCount = n;
  return true;
}
