// uiMainMenu: the login panel and the account answers of the reduced
// lobby — as the main lobby's, with the change-user button sliding too,
// the current account loaded once, and fewer answers.
#include "lobby/main/uiMainMenu.h"

#include "lobby/entry/CFlowStep.h"
#include "lobby/entry/FlowStepKeys.h"
#include "lobby/main/LoginPanel.h"
#include "lobby/main/MainFrame.h"

#include "app/caches/LobbyDataCache.h"
#include "app/flow/ISceneFlow.h"
#include "app/flow/SceneIds.h"

#include <cstdlib>

namespace {


bool Stored(const char* key, std::string& out) { return SysFunc::LoadStringData(key, out); }

}  // namespace

// The braces fill the panel by position, so this order must follow the one Sliders declares. Two
// swapped floats would still compile and send a widget to the wrong place.
loginpanel::Sliders uiMainMenu::LoginSliders() {
  return {m_fEditBackX,    m_fEditBackY,    m_fTypeLogoX,   m_fTypeLogoY,    m_fTypeBarX,
          m_fTypeBarY,     m_fChangeUserX, m_fChangeUserY, m_nEditBackMove, m_nTypeLogoMove,
          m_nTypeBarMove,  m_nChangeUserMove, m_bLoginPlacesKept};
}

void uiMainMenu::ShowLoginPanel(signed char show) {
  const loginpanel::Sliders panel = LoginSliders();
  if (show) loginpanel::PlaceBelow(*this, panel);
  // Until the first showing, a hide returns here without sliding anything; the answer 0 in
  // OnRespSRS can ask for one. The first showing also picks the type and loads the account, which
  // later showings skip.
  if (!m_bUserTypeChosen) {
    if (!show) return;
    m_bUserTypeChosen = true;
    loginpanel::CheckedType(*this, m_nCurUserType);
    LoadCurUser();
  }
  loginpanel::Slide(*this, *this, panel, show != 0, true);
}

void uiMainMenu::LoadCurUser() {
  std::string stored;
  // The result is kept apart from the text because atoi turns an empty text into 0, which would
  // pass for type 0. With nothing stored, or no button for the stored type, the present
  // m_nCurUserType is used.
  const bool known = Stored(flowkeys::CUR_TYPE, stored);
  const int type = std::atoi(stored.c_str());
  OnBtnUserType(static_cast<ILobby::USERTYPE>(known && loginpanel::CheckTypeButton(*this, type) ? type
                                                                                         : m_nCurUserType));
}

void uiMainMenu::OnBtnUserType(ILobby::USERTYPE type) {
  // Set before the selection runs, as Login sends this member with the request. The two callbacks
  // lead to the two AutoLoad overloads: by name, or the saved account at index 0.
  m_nCurUserType = type;
  loginpanel::SelectType(
      *this, type, [this, type](const std::string& name) { AutoLoad(type, name); },
      [this, type] { AutoLoad(type, 0u); });
}

void uiMainMenu::LoadListName(ILobby::USERTYPE type) { loginpanel::LoadListName(*this, type); }

void uiMainMenu::ShowListUser(signed char show) { loginpanel::ShowListUser(*this, show); }

void uiMainMenu::AutoLoad(ILobby::USERTYPE type, unsigned index) {
  loginpanel::FillSavedAccount(*this, type, index);
}

void uiMainMenu::AutoLoad(ILobby::USERTYPE type, const std::string& name) {
  loginpanel::FillNamedAccount(*this, type, name);
}

void uiMainMenu::Login() {
  GUI* nameEdit = GetCfgGui("KW_EDIT_USERNAME");
  GUI* passwordEdit = GetCfgGui("KW_EDIT_PASSWORD");
  // Without both edits nothing is sent and no loading view is asked for.
  if (!nameEdit || !passwordEdit) return;
  const loginpanel::Sliders panel = LoginSliders();
  loginpanel::SendLogin(*this, loginpanel::MakeRequest(WidgetText(nameEdit), WidgetText(passwordEdit)),
                        panel, m_nShake, m_nCurUserType, LOAD_ENTERING);
}

int uiMainMenu::OnRespSRS(int code, const std::string& text) {
  // The root handles the answer first. Codes 1 and 3 show the text in a box, -1 only ends the
  // loading view, and a code not listed changes nothing more here.
  uiRoot::OnRespSRS(code, text);
  switch (code) {
    case 0:
      ShowLoginPanel(0);
      break;
    case 1:
      ShowMessageBox("连接游戏服务失败", text, 1, 0);
      ShowLoading(0, 0, LOAD_ENTERING);
      break;
    case 2:
      ShowLoading(0, 0, LOAD_ENTERING);
      // Set before the scene change, so that the flag already stands when the registration scene
      // is entered.
      CFlowStep::sharedFlowStep()->SetFillUp(true);
      ISceneFlow::goScene(sceneid::MAIN_GROUP, sceneid::REGISTER, 0);
      break;
    case 3:
      ShowLoading(0, 0, LOAD_ENTERING);
      ShowMessageBox("登陆失败", text, 1, 0);
      break;
    case -1:
      ShowLoading(0, 0, LOAD_ENTERING);
      break;
    default:
      break;
  }
  return 1;
}

int uiMainMenu::OnRespUserInfo() {
  uiRoot::OnRespUserInfo();
  // One copy from the cache feeds the stored name, the label and the score and picture, so the
  // three agree.
  PlayerInfoX player;
  LobbyDataCache::sharedCache()->getUserInfo(player);
  SysFunc::SaveStringData(flowkeys::CUR_NAME, player.nickname.c_str());
  LCCFunc::SetText("KW_TEXT_NAME", player.nickname);
  mainframe::ShowScoreAndSex(*this, player);
  return 1;
}

void uiMainMenu::OnRespTempSession(bool /*ok*/) {}
