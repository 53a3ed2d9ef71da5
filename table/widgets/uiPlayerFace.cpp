/*
 * Shows an information panel for a limited time and passes face frames and texts to widgets wired
 * from outside. A click leads to OpenInfo, which starts the timer; its expiry in OnUpdate or a
 * press elsewhere leads to CloseInfo. SetPlayerInfo just stores its values: the text fields are
 * filled through their own setters.
 */
#include "table/widgets/uiPlayerFace.h"

#include "GUI/Source/WidgetCodes.h"

#include "GUI/Source/uiBMText.h"
#include "GUI/Source/uiStyleCtrl.h"
#include "app/bridge/UtfText.h"

GUI_IMPLEMENT_CLASS(uiPlayerFace, GUI)

namespace {

// At most kTextBytes of the text, never ending inside a character.
std::string cut(LPCSTR text) {
  const std::string_view kept(text ? text : "");
  // Eleven three-byte characters make 33 bytes; ten of them, 30 bytes, are kept.
  return std::string(kept.substr(0, UtfText::wholePrefixBytes(kept, uiPlayerFace::kTextBytes)));
}

}  // namespace

uiPlayerFace::~uiPlayerFace() = default;

BOOL uiPlayerFace::OnCreate(LONG, LONG) { return TRUE; }

void uiPlayerFace::OnCursorDown(UINT id, FLOAT x, FLOAT y) {
  if (!m_bInfoHidden && !TestPointIn(x, y)) {
    m_timer.StopTickCount();
    CloseInfo();
  }
  GUI::OnCursorDown(id, x, y);
}

void uiPlayerFace::OnMouseLButton(FLOAT x, FLOAT y, UINT state) {
  // Without a main panel a click opens nothing, even if the second info widget is wired.
  if (state == BUTTON_CLICKED && m_lpInfo) OpenInfo();
  GUI::OnMouseLButton(x, y, state);
}

void uiPlayerFace::OpenInfo() {
  m_timer.StopTickCount();
  m_timer.StartTickCount(static_cast<FLOAT>(m_nElapseTime));
  RenderInfo(TRUE);
  m_bInfoHidden = FALSE;
}

BOOL uiPlayerFace::OnUpdate(FLOAT dt) {
  if (m_timer.IsTimeUp()) {
    // Stopped at once, so that one expiry is handled once and not again at every update.
    m_timer.StopTickCount();
    if (!m_bInfoHidden) CloseInfo();
  }
  return GUI::OnUpdate(dt);
}

void uiPlayerFace::SetSex(int sex) {
  if (!m_lpDefFace) return;
  const LONG frame = sex ? 1 : 0;
  m_lpDefFace->GoAniFrame(frame, TRUE, TRUE);
  if (m_lpPanelFace) m_lpPanelFace->GoAniFrame(frame, TRUE, TRUE);
}

void uiPlayerFace::SetPlayerInfo(int sex, LPCSTR nickName, LPCSTR id, LPCSTR score, int win, int lost, int draw,
                                 int escape, LPCSTR city) {
  m_info.nSex = sex;
  m_info.strNickName = cut(nickName);
  m_info.strID = cut(id);
  m_info.strScore = cut(score);
  m_info.nWin = win;
  m_info.nLost = lost;
  m_info.nDraw = draw;
  m_info.nEscape = escape;
  m_info.strCity = cut(city);
}

void uiPlayerFace::RenderInfo(BOOL show) {
  if (m_lpInfo) m_lpInfo->SetRender(show);
  if (m_lpInfo2) m_lpInfo2->SetRender(show);
}

void uiPlayerFace::SetField(uiBMText* field, LPCSTR text) {
  if (field) field->SetText(text ? text : "", 0);
}

void uiPlayerFace::CloseInfo() {
  RenderInfo(FALSE);
  m_bInfoHidden = TRUE;
}
