// MainWnd: dialog hints, tips and table messages.
#include "table/frame/MainWnd.h"

#include "table/frame/ChatTexts.h"
#include "table/area/uiGameInterface.h"
#include "table/widgets/uiZoumadeng.h"

#include "GUI/Source/uiBMText.h"
#include "GUI/Source/uiTextCtrl.h"

namespace {

constexpr const char* HINT_PANEL = "KW_GUI_DIALOG_HINT";
constexpr const char* HINT_TEXT = "KW_TEXT_DIALOG_HINT";
constexpr const char* TIPS_PANEL = "KW_TIPS_BACK";
constexpr const char* MOVING_TEXT = "KW_MATCH_MOVING_TEXT";
constexpr const char* MARQUEE = "KW_ZOUMADENG_NORMAL_INFOS_BACK";
constexpr unsigned HINT_MOVE_FRAMES = 50;
constexpr unsigned HINT_STAY_FRAMES = 250;
constexpr unsigned TIP_FADE_FRAMES = 100;
constexpr float TIP_SECONDS = 2;

}  // namespace

// Remembers where the layout puts the hint panel and parks it, hidden, one panel height away: with
// y 40 and height 60 it waits at -20. It changes the very start position it reads, so it should
// run once per loaded layout; a second run would take the parked place for home.
bool MainWnd::InitAllFramePos() {
  GUI* panel = GetCfgGui(m_lpFrameWnd, HINT_PANEL);
  if (!panel) return true;
  m_ptHintHome = panel->GetStartPos();
  panel->SetStartPos(m_ptHintHome.x, m_ptHintHome.y - panel->GetGuiH());
  panel->SetVisible(FALSE);
  return true;
}

// Asks the table area first and returns false only if the area took the hint. Otherwise
// m_hintQueue decides from the panel's visibility whether to move it in, move it out or let the
// text wait.
bool MainWnd::ShowDialogHint(bool show, const std::string& kind, const std::string& text) {
  if (m_lpGameArea && m_lpGameArea->ShowDialogHint(show, kind, text) != 0) return false;
  GUI* panel = GetCfgGui(m_lpFrameWnd, HINT_PANEL);
  if (!panel || !GetCfgGui(m_lpFrameWnd, HINT_TEXT) || !DialogHintQueue::IsKind(kind)) return true;
  switch (m_hintQueue.Accept(show, panel->IsVisible() != FALSE, text)) {
    case DialogHintQueue::Move::Out:
      panel->AutoMoveTo(m_ptHintHome.x, m_ptHintHome.y - panel->GetGuiH(), HINT_MOVE_FRAMES, HINT_STAY_FRAMES);
      break;
    case DialogHintQueue::Move::In:
      // The SetText call below names a widget but no window, so the frame is made the current view
      // first.
      m_lpUI->SetGameView(m_lpFrameWnd);
      m_lpUI->SetText(HINT_TEXT, text);
      panel->SetVisible(TRUE);
      panel->AutoMoveTo(m_ptHintHome.x, m_ptHintHome.y, HINT_MOVE_FRAMES, 0);
      break;
    case DialogHintQueue::Move::Wait:
      break;
  }
  return true;
}

// Runs at the end of each move of the hint panel. After the way in it starts the way out; after
// the way out it hides the panel and shows the next waiting hint, if there is one.
void MainWnd::OnDialogHintMoved() {
  if (m_hintQueue.Arrived()) {
    ShowDialogHint(false, "HINT", "");
    return;
  }
  // The panel must be hidden before the next hint is shown, because ShowDialogHint passes its
  // visibility to the queue.
  if (GUI* panel = GetCfgGui(m_lpFrameWnd, HINT_PANEL)) panel->SetVisible(FALSE);
  if (std::optional<std::string> next = m_hintQueue.TakeNext()) ShowDialogHint(true, "HINT", *next);
}

bool MainWnd::ShowTipInfo(bool show, const std::string& text) {
  GUI* panel = GetCfgGui(std::string(), TIPS_PANEL);
  if (!panel) return false;
  GUI* child = panel->GetChildByIndex(0);
  if (!child) {
    // A tip panel without a child has nowhere to put the text, so it is not left standing empty.
    if (panel->IsVisible()) panel->SetVisible(FALSE);
    return false;
  }
  if (show) {
    panel->SetVisible(TRUE);
    child->SetVisible(TRUE);
    // The layout decides the child's kind; the tip is its text either way.
    if (auto* label = dynamic_cast<uiBMText*>(child))
      label->SetText(text.c_str(), 0);
    else if (auto* line = dynamic_cast<uiTextCtrl*>(child))
      line->SetText(text.c_str(), 0);
    // Set afresh for each tip, so one that replaces another gets its full time.
    m_fTipSeconds = TIP_SECONDS;
  } else {
    for (GUI* gui : {panel, child}) gui->AutoFaceOut(TIP_FADE_FRAMES, 0, TRUE, TRUE);
  }
  return true;
}

bool MainWnd::PushMovingMsg(const std::string& text) {
  // An empty text is refused before the view is switched.
  if (text.empty()) return false;
  m_lpUI->SetGameView(m_lpFrameWnd);
  return m_lpUI->SetMovingText(MOVING_TEXT, text);
}

bool MainWnd::ShowZouMaDengInfo(const std::string& text) {
  auto* marquee = dynamic_cast<uiZoumadeng*>(GetCfgGui(m_lpFrameWnd, MARQUEE));
  if (!marquee) return false;
  marquee->AddZoumadengMsg(MarqueeEntry(text).c_str());
  return true;
}
