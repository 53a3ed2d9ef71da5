// uiMain and uiMainMenu: the announcement window that pops out of its
// button and shrinks back into it, the parse of the service's text into
// the list and the panel, and the reset onto the button. The two roots
// share the window's geometry and its closing; they differ as noted.
#include "lobby/main/uiMain.h"
#include "lobby/main/uiMainMenu.h"

#include "lobby/lists/uiAnnouncePanel.h"
#include "lobby/main/AnnounceText.h"

#include "GUI/Source/GuiCommand.h"
#include "GUI/Source/GuiHelpers.h"

#include <algorithm>

namespace {

constexpr const char* WINDOW = "KW_GUI_ANNOUNCE_BACK";
constexpr const char* BUTTON = "KW_BTN_ANNOUNCE";
constexpr const char* PANEL = "KW_ANNOUNCE_PANEL";
constexpr int NO_ANIMATION = -1;
// Frames of the opening and the closing (both end after 20 frames).
constexpr UINT BUTTON_FADE = 5;
constexpr UINT OPEN_FADE = 15;
constexpr UINT OPEN_FADE_DELAY = 5;
constexpr UINT OPEN_SCALE = 10;
constexpr UINT OPEN_SCALE_DELAY = 10;
constexpr UINT OPEN_MOVE = 15;
constexpr UINT OPEN_MOVE_DELAY = 5;
constexpr UINT CLOSE_BUTTON_DELAY = 15;
constexpr UINT CLOSE_FADE = 12;
constexpr UINT CLOSE_SCALE = 20;
constexpr UINT CLOSE_MOVE = 7;
constexpr UINT CLOSE_MOVE_DELAY = 8;

// The window's state as a root keeps it.
struct Window {
  bool& set;
  float& homeX;
  float& homeY;
  float& toButtonX;
  float& toButtonY;
  int& animation;
  uiAnnouncePanel*& panel;
  GUI*& up;
  GUI*& down;
};

// The scale that fits the window onto the button.
float Factor(GUI& window, GUI& button) {
  const float w = window.GetGuiW();
  const float h = window.GetGuiH();
  if (w <= 0 || h <= 0) return 1;
  return std::min(button.GetGuiW() / w, button.GetGuiH() / h);
}

// The window shrunk onto the button: at home plus the offset, at the
// given scales.
void PlaceOnButton(GUI& window, const Window& state, float scaleX, float scaleY) {
  window.SetStartPos(state.homeX + state.toButtonX, state.homeY + state.toButtonY);
  window.SetScaleX(scaleX);
  window.SetScaleY(scaleY);
}

void SetUp(LCCFunc& ui, const Window& state) {
  state.set = true;
  GUI* window = ui.GetCfgGui(WINDOW);
  GUI* button = ui.GetCfgGui(BUTTON);
  if (window) {
    window->SetAlpha(0, TRUE);
    state.homeX = window->GetStartPosX();
    state.homeY = window->GetStartPosY();
    if (button) {
      const Point b = button->GetWorldPos();
      const Point w = window->GetWorldPos();
      state.toButtonX = (b.x + button->GetGuiW() / 2) - (w.x + window->GetGuiW() / 2);
      state.toButtonY = (b.y + button->GetGuiH() / 2) - (w.y + window->GetGuiH() / 2);
      const float f = Factor(*window, *button);
      PlaceOnButton(*window, state, window->GetScaleX() * f, window->GetScaleY() * f);
    }
  }
  ui.SetRender("KW_ANNOUNCE_COUNT_BACK", 0);
  state.panel = dynamic_cast<uiAnnouncePanel*>(ui.GetCfgGui(PANEL));
  state.up = ui.GetCfgGui("KW_BTN_ANNOUNCE_UP");
  state.down = ui.GetCfgGui("KW_BTN_ANNOUNCE_DOWN");
}

// The set-up the first time, then the window and its button; false when
// either is missing.
bool Prepare(LCCFunc& ui, const Window& state, GUI*& window, GUI*& button) {
  if (!state.set) SetUp(ui, state);
  window = ui.GetCfgGui(WINDOW);
  button = ui.GetCfgGui(BUTTON);
  return window && button;
}

// The closing, while the window is open (its button hidden); true when it
// started.
bool Close(GUI& window, GUI& button, const Window& state) {
  if (button.IsRender()) return false;
  const float f = Factor(window, button);
  button.AutoFaceIn(BUTTON_FADE, CLOSE_BUTTON_DELAY, TRUE, TRUE);
  window.SetScale(1.0f);
  window.AutoFaceOut(CLOSE_FADE, 0, TRUE, FALSE);
  state.animation = static_cast<int>(
      window.AutoScaleTo(CLOSE_SCALE, window.GetScaleX() * f, window.GetScaleY() * f, 0));
  window.AutoMoveTo(state.homeX + state.toButtonX, state.homeY + state.toButtonY, CLOSE_MOVE,
                    CLOSE_MOVE_DELAY);
  return true;
}

// The fade, the scale towards the present scale over the button's factor
// (kept as the marker) and the move home that both openings run.
void Open(GUI& window, GUI& button, const Window& state) {
  const float f = Factor(window, button);
  const float scaleX = window.GetScaleX() / f;
  const float scaleY = window.GetScaleY() / f;
  button.AutoFaceOut(BUTTON_FADE, 0, TRUE, TRUE);
  // Shown without the full alpha that showing a widget gives it.
  window.SetVisible(TRUE);
  window.SetAlpha(0, TRUE);
  window.AutoFaceIn(OPEN_FADE, OPEN_FADE_DELAY, TRUE, FALSE);
  state.animation =
      static_cast<int>(window.AutoScaleTo(OPEN_SCALE, scaleX, scaleY, OPEN_SCALE_DELAY));
  window.AutoMoveTo(state.homeX, state.homeY, OPEN_MOVE, OPEN_MOVE_DELAY);
}

// The window made transparent for a reset; null before the set-up or
// without window.
GUI* Reset(LCCFunc& ui, const Window& state) {
  if (!state.set) return nullptr;
  GUI* window = ui.GetCfgGui(WINDOW);
  if (!window) return nullptr;
  window->SetAlpha(0, TRUE);
  return window;
}

// Back onto the button at once, the button shown. Full size is scale 1
// (the closing starts from it), so the window takes the button's factor
// itself: a reset while it already sits shrunk there leaves it as it is.
void PlaceReset(LCCFunc& ui, GUI& window, const Window& state) {
  GUI* button = ui.GetCfgGui(BUTTON);
  if (!button) return;
  const float f = Factor(window, *button);
  PlaceOnButton(window, state, f, f);
  button->SetRender(TRUE);
}

template <class Info>
void Fill(uiAnnouncePanel& panel, const std::string& text, std::list<Info>& list) {
  for (const AnnounceItem& item : announce::Parse(text)) {
    panel.InsertAnnounce(item.head.c_str(), item.info.c_str(), item.end.c_str());
    list.push_back({item.head, item.info, item.end});
  }
}

}  // namespace

// uiMain ------------------------------------------------------------------------------

int uiMain::OnRespAnnounce(bool isNew, const std::string& announcement) {
  m_strPendingAnnounce = announcement;
  m_bPendingAnnounceNew = isNew;
  return 1;
}

void uiMain::ParseAnnoucement(const std::string& announcement) {
  m_lstAnnounce.clear();
  GUI* window = GetCfgGui(WINDOW);
  if (!m_pAnnouncePanel) m_pAnnouncePanel = dynamic_cast<uiAnnouncePanel*>(GetCfgGui(PANEL));
  if (!window || !m_pAnnouncePanel) return;
  m_pAnnouncePanel->ClearAnnounce();
  Fill(*m_pAnnouncePanel, announcement, m_lstAnnounce);
}

void uiMain::ShowAnnoucement(signed char show) {
  const Window state{m_bAnnounceWinSet, m_fAnnounceHomeX, m_fAnnounceHomeY, m_fWinToBtnX,
                     m_fWinToBtnY,      m_nAnnounceAni,   m_pAnnouncePanel, m_pBtnAnnounceUp,
                     m_pBtnAnnounceDown};
  GUI* window = nullptr;
  GUI* button = nullptr;
  if (!Prepare(*this, state, window, button)) return;
  if (show) {
    if (m_nAnnounceAni != NO_ANIMATION) return;
    window->SetAlpha(0, TRUE);
    window->SetScale(0);
    Open(*window, *button, state);
    window->SetCapture(TRUE);
    return;
  }
  if (m_nAnnounceAni == NO_ANIMATION && Close(*window, *button, state)) window->SetCapture(FALSE);
  if (m_nJoinHintState == 0) CheckStartVector();
}

void uiMain::ResetAnnounce() {
  const Window state{m_bAnnounceWinSet, m_fAnnounceHomeX, m_fAnnounceHomeY, m_fWinToBtnX,
                     m_fWinToBtnY,      m_nAnnounceAni,   m_pAnnouncePanel, m_pBtnAnnounceUp,
                     m_pBtnAnnounceDown};
  GUI* window = Reset(*this, state);
  if (!window) return;
  window->StopAction(GUICMD_FADE_END);
  window->StopAction(GUICMD_MOVE_END);
  PlaceReset(*this, *window, state);
  m_nAnnounceAni = NO_ANIMATION;
}

// uiMainMenu --------------------------------------------------------------------------

int uiMainMenu::OnRespAnnounce(bool isNew, const std::string& announcement) {
  m_strPendingAnnounce = announcement;
  m_nPendingAnnounceNew = isNew ? 1 : 0;
  return 1;
}

void uiMainMenu::ParseAnnoucement(const std::string& announcement) {
  WriteLog(0, "公告:%s", announcement.c_str());
  m_lstAnnounce.clear();
  if (!GetCfgGui(WINDOW) || !m_pAnnouncePanel) return;
  Fill(*m_pAnnouncePanel, announcement, m_lstAnnounce);
}

void uiMainMenu::ShowAnnoucement(signed char show) {
  const Window state{m_bAnnounceWinSet, m_fAnnounceHomeX, m_fAnnounceHomeY, m_fWinToBtnX,
                     m_fWinToBtnY,      m_nAnnounceAni,   m_pAnnouncePanel, m_pBtnAnnounceUp,
                     m_pBtnAnnounceDown};
  GUI* window = nullptr;
  GUI* button = nullptr;
  if (!Prepare(*this, state, window, button)) return;
  if (!show) {
    if (m_nAnnounceAni == NO_ANIMATION) Close(*window, *button, state);
    return;
  }
  if (m_nAnnounceAni != NO_ANIMATION || window->GetAlpha() != 0) return;
  Open(*window, *button, state);
}

void uiMainMenu::ResetAnnounce() {
  const Window state{m_bAnnounceWinSet, m_fAnnounceHomeX, m_fAnnounceHomeY, m_fWinToBtnX,
                     m_fWinToBtnY,      m_nAnnounceAni,   m_pAnnouncePanel, m_pBtnAnnounceUp,
                     m_pBtnAnnounceDown};
  if (GUI* window = Reset(*this, state)) PlaceReset(*this, *window, state);
}
