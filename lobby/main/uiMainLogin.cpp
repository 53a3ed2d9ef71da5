// uiMain: the login panel — its slide, the user types, the edits filled
// from the saved accounts, the recent names and the login request.
#include "lobby/main/uiMain.h"

#include "lobby/controls/uiPushButton.h"
#include "lobby/entry/FlowStepKeys.h"
#include "lobby/main/LoginPanel.h"

#include "app/caches/GameDataCache.h"
#include "app/caches/LobbyDataCache.h"
#include "app/sdk/IThrid_Open.h"
#include "app/start/IDataCollect.h"

#include "GUI/Source/GuiHelpers.h"

#include <cstdlib>

namespace {

// The channel whose login the platform makes.
constexpr const char* OPPO_CHANNEL = "60001";
constexpr long LOGIN_WAIT_SECONDS = 8;

bool Stored(const char* key, std::string& out) { return SysFunc::LoadStringData(key, out); }

}  // namespace

void uiMain::ShowLoginPanel(signed char show) {
  if (show && GameDataCache::sharedCache()->getChannelType() == OPPO_CHANNEL) {
    IThrid_Open::Login();
    return;
  }
  const loginpanel::Sliders panel{m_fEditBackX,    m_fEditBackY,    m_fTypeLogoX,   m_fTypeLogoY,
                                  m_fTypeBarX,     m_fTypeBarY,     m_fChangeUserX, m_fChangeUserY,
                                  m_nEditBackMove, m_nTypeLogoMove, m_nTypeBarMove, m_nChangeUserMove,
                                  m_bLoginPlacesKept};
  if (show && loginpanel::PlaceBelow(*this, panel)) LoadCurUser();
  if (!m_bUserTypeChosen) {
    if (!show) return;
    m_bUserTypeChosen = true;
    loginpanel::CheckedType(*this, m_nCurUserType);
  }
  loginpanel::Slide(*this, *this, panel, show != 0, false);
}

void uiMain::LoadCurUser() {
  std::string stored;
  if (!Stored(flowkeys::CUR_TYPE, stored)) {
    OnBtnUserType(static_cast<ILobby::USERTYPE>(-1));
    return;
  }
  const int type = std::atoi(stored.c_str());
  const std::string key = loginpanel::TypeButtonKey(type);
  auto* button = key.empty() ? nullptr : dynamic_cast<uiPushButton*>(GetCfgGui(key));
  if (!button) {
    OnBtnUserType(static_cast<ILobby::USERTYPE>(m_nCurUserType));
    return;
  }
  button->SetCheck(1, 1);
  OnBtnUserType(static_cast<ILobby::USERTYPE>(type));
}

void uiMain::OnBtnUserType(ILobby::USERTYPE type) {
  m_nCurUserType = type;
  if (!GetCfgGui("KW_LIST_BOX_USER") || !GetCfgGui("KW_EDIT_USERNAME")) return;
  std::string storedType;
  std::string storedName;
  if (Stored(flowkeys::CUR_TYPE, storedType) && GetCfgGui("KW_EDIT_PASSWORD") &&
      Stored(flowkeys::CUR_NAME, storedName)) {
    if (std::atoi(storedType.c_str()) == type) {
      AutoLoad(type, storedName);
    } else {
      loginpanel::ClearEdits(*this);
      AutoLoad(type, 0u);
    }
  }
  loginpanel::ShowTypeLogo(*this, type);
}

void uiMain::LoadListName(ILobby::USERTYPE type) { loginpanel::LoadListName(*this, type); }

void uiMain::ShowListUser(signed char show) { loginpanel::ShowListUser(*this, show); }

void uiMain::AutoLoad(ILobby::USERTYPE type, unsigned index) {
  loginpanel::FillSavedAccount(*this, type, index);
}

void uiMain::AutoLoad(ILobby::USERTYPE type, const std::string& name) {
  if (!loginpanel::FillNamedAccount(*this, type, name)) return;
  WriteLog(0, "AutoLoad type:%d name:%s", type, name.c_str());
}

void uiMain::Login() {
  GUI* nameEdit = GetCfgGui("KW_EDIT_USERNAME");
  GUI* passwordEdit = GetCfgGui("KW_EDIT_PASSWORD");
  if (!nameEdit || !passwordEdit) return;
  const loginpanel::Request request =
      loginpanel::MakeRequest(WidgetText(nameEdit), WidgetText(passwordEdit));
  if (request.missing) {
    const loginpanel::Sliders panel{m_fEditBackX,    m_fEditBackY,    m_fTypeLogoX,   m_fTypeLogoY,
                                    m_fTypeBarX,     m_fTypeBarY,     m_fChangeUserX, m_fChangeUserY,
                                    m_nEditBackMove, m_nTypeLogoMove, m_nTypeBarMove, m_nChangeUserMove,
                                    m_bLoginPlacesKept};
    if (!loginpanel::StartShake(*this, panel, m_nShake)) ShowMessageBox("", request.missing, 1, 0);
    return;
  }
  if (!g_lpLobby) return;
  ShowLoading(1, LOGIN_WAIT_SECONDS, LOAD_LOGGING_IN);
  // The answer may come inside the call, and the flow keeps the key by the
  // choice it finds then.
  LobbyDataCache::sharedCache()->setIsSavePwd(loginpanel::SaveKeyChosen(*this));
  g_lpLobby->Login(request.name, request.password, m_nCurUserType);
  IDataCollect::Get().TalKingDataNewPlayer("登录", loginpanel::TypeLabel(m_nCurUserType));
}
