/*
 * Keeps a list of chat lines that grows by one at a time, pairing the items of the grid with
 * m_vctLines by index. InsertChat below the maximum goes through CreateChat, which makes an item
 * and its line and lets Arrange place the newest one; at the maximum it rotates both lists and
 * reuses the oldest pair. A template has to be set first, since CreateChat fails without one. The
 * ChatPanelLines methods at the end forward calls made through the interface to the panel.
 */
#include "lobby/panels/uiChatPanel.h"

#include "config/CCfgBMText.h"
#include "config/CCfgGUI.h"

#include "GUI/Source/uiBMText.h"


GUI_IMPLEMENT_CLASS(uiChatPanel, uiBrowse)

uiChatPanel::~uiChatPanel() = default;

BOOL uiChatPanel::OnCreate(LONG w, LONG h) {
  EnableScrollHor(0);
  SetScrollSizeStyle(SIZE_BOUNDED);
  return uiBrowse::OnCreate(w, h);
}

void uiChatPanel::SetLPChatText(CCfgBMText* tpl) {
  if (!tpl) return;
  m_lpTextTpl = tpl;
  tpl->SetVisible(FALSE);
}

void uiChatPanel::SetLPEmotion(CCfgGUI* tpl) {
  if (!tpl) return;
  m_lpEmotionTpl = tpl;
  tpl->SetVisible(FALSE);
}

// A maximum of 0 means no limit, so passing 0 succeeds and a later call can still set one.
bool uiChatPanel::SetChatMaxCount(UINT count) {
  if (m_nMaxCount != 0) return false;
  m_nMaxCount = count;
  return true;
}

// Clears before storing the count, so a smaller maximum never meets a longer list.
bool uiChatPanel::ResetChatMaxCount(UINT count) {
  ClearChat();
  m_nMaxCount = count;
  return true;
}

// The text is unused here; InsertChat sets it on the line afterwards. The text template wins when
// both templates are set.
bool uiChatPanel::CreateChat(const char*) {
  if (!m_lpTextTpl && !m_lpEmotionTpl) return false;
  if (!CreateButton()) return false;
  GUI* item = Items().back();
  GUI* line = nullptr;
  if (m_lpTextTpl) {
    line = CloneText(m_lpTextTpl, "Chat");
    if (line) PlaceAgainst(line, item, m_lpTextTpl->GetCfg());
  } else {
    auto* picture = new GUI();
    // The new item is already counted, so the first line shows frame 0 and the second frame 1.
    const UINT frame = GetButtonCount() - 1;
    if (picture->FromAnimateEx("BrowseBtn", m_lpEmotionTpl->GetResName(), frame, 0, 0, 0, nullptr, nullptr)) {
      const CCfg* cfg = m_lpEmotionTpl->GetCfg();
      picture->SetCapture(cfg->GetCapture());
      picture->SetScaleX(cfg->GetScaleX());
      picture->SetScaleY(cfg->GetScaleY());
      PlaceAgainst(picture, item, cfg);
      line = picture;
    } else {
      delete picture;
    }
  }
  if (!line) return false;
  m_vctLines.push_back(line);
  return Arrange();
}

bool uiChatPanel::InsertChat(const char* text) {
  if (!text) return false;
  std::vector<GUI*>& items = Items();
  if (m_nMaxCount != 0 && items.size() >= m_nMaxCount && !items.empty()) {
    const Point last = items.back()->GetStartPos();
    // Going from the end reads each place before it is overwritten: items A, B, C at y 0, 40, 80
    // become B at 0, C at 40 and, below, A at 80.
    for (std::size_t i = items.size() - 1; i >= 1; --i) items[i]->SetStartPos(items[i - 1]->GetStartPos());
    GUI* oldest = items.front();
    items.erase(items.begin());
    items.push_back(oldest);
    oldest->SetStartPos(last);
    // The lines rotate like the items, or the new text would land on the wrong item.
    if (!m_vctLines.empty()) {
      GUI* line = m_vctLines.front();
      m_vctLines.erase(m_vctLines.begin());
      m_vctLines.push_back(line);
    }
  } else if (!CreateChat(text)) {
    return false;
  }
  // An emotion picture is no uiBMText, so the cast gives null and the picture stays as it is.
  if (auto* label = dynamic_cast<uiBMText*>(m_vctLines.empty() ? nullptr : m_vctLines.back())) {
    label->SetText(text, 0);
  }
  ArrangeButton(GetButtonCount() - 1);
  return true;
}

GUI* uiChatPanel::GetTextChat(int i) const {
  return i >= 0 && static_cast<std::size_t>(i) < m_vctLines.size() ? m_vctLines[static_cast<std::size_t>(i)]
                                                                       : nullptr;
}

GUI* uiChatPanel::GetGuiEmotion(int i) const {
  return i >= 0 && static_cast<unsigned>(i) < GetButtonCount() ? GetTextChat(i) : nullptr;
}

bool uiChatPanel::ArrangeButton(unsigned index) {
  if (index >= GetButtonCount()) return false;
  GUI* line = GetTextChat(static_cast<int>(index));
  if (!line) return false;
  CBinder* tpl = m_lpTextTpl ? static_cast<CBinder*>(m_lpTextTpl) : m_lpEmotionTpl;
  if (!tpl) return true;
  return PlaceAgainst(line, GetButton(index), tpl->GetCfg());
}

bool uiChatPanel::CreateHorLine(FLOAT x, FLOAT y) {
  GUI* line = NewSeparator(m_strResHor, "HorLine", x, y);
  if (!line) return false;
  // Under a scale product of 0.5 the line gets a vertical scale of 2.
  line->SetScaleY(PixelScale(AncestorScale(true)));
  return true;
}

bool uiChatPanel::CreateVerLine(FLOAT x, FLOAT y) {
  GUI* line = NewSeparator(m_strResVer, "VerLine", x, y);
  if (!line) return false;
  line->SetScaleX(PixelScale(AncestorScale(false)));
  return true;
}

// Places the newest item alone, one step after the item before it; the others keep their places. A
// call may also add a separator, so it belongs once after each new item.
bool uiChatPanel::Arrange() {
  std::vector<GUI*>& items = Items();
  if (items.empty()) return false;
  int pw = 0;
  int ph = 0;
  ParentSide(pw, ph);
  const FLOAT w0 = items.front()->GetGuiW();
  const FLOAT h0 = items.front()->GetGuiH();
  if (items.size() == 1) {
    items.front()->SetStartPos(GetStartXHor(), GetStartYVer());
    SetSize(pw, ph);
    return true;
  }
  const Point previous = items[items.size() - 2]->GetStartPos();
  FLOAT x = previous.x + GetDisX();
  FLOAT y = previous.y;
  // Column separators come from the first row only, and only while the next item still fits beside
  // the previous one.
  if (m_lpEmotionTpl && previous.y == GetStartYVer() && x <= static_cast<FLOAT>(pw) - w0) CreateVerLine(x, previous.y);
  const bool paged = GetScrollSizeStyle() == SIZE_PAGED;
  // With a parent 600 wide, items 180 wide, start 30 and step 200, x runs 30, 230, and then 430
  // exceeds 420 and wraps to 30.
  if (x > static_cast<FLOAT>(pw) - w0) {
    x = GetStartXHor();
    y = PageRuleNext(previous.y, GetDisY(), GetStartYVer(), h0, ph, paged);
    CreateHorLine(GetStartXHor(), y);
  }
  items.back()->SetStartPos(x, y);
  items.back()->BringToBottom();
  SetSize(pw, PagedSide(y + h0, ph, paged));
  return true;
}

void uiChatPanel::ClearChat() {
  // The lines are children of their items, so their list is just emptied. The maximum and the
  // templates stay.
  for (GUI* item : Items()) item->RemoveSelf(TRUE);
  ClearGuis();
  m_vctLines.clear();
  RemoveChildByCaption("HorLine", TRUE, TRUE);
  RemoveChildByCaption("VerLine", TRUE, TRUE);
}

void ChatPanelLines::SetChatMaxCount(int count) {
  // A negative count cast to UINT would become a huge maximum.
  if (count >= 0) m_panel.SetChatMaxCount(static_cast<UINT>(count));
}

void ChatPanelLines::InsertChat(const std::string& text) { m_panel.InsertChat(text.c_str()); }

GUI* ChatPanelLines::GetTextChat(int i) { return m_panel.GetTextChat(i); }

IChatPanel* ChatPanelLines::Find(GUI* widget) {
  // The kind test must come before the static_cast, which checks nothing itself.
  if (!widget || !widget->TestKindOf(uiChatPanel::GetThisClassInfo())) return nullptr;
  return &static_cast<uiChatPanel*>(widget)->ChatLines();
}
