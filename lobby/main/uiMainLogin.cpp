// uiMain: the login panel — its slide, the user types, the edits filled
// from the saved accounts, the recent names and the login request.
#include "lobby/main/uiMain.h"

#include "lobby/entry/FlowStepKeys.h"
#include "lobby/main/LoginPanel.h"

#include "app/caches/GameDataCache.h"
#include "app/sdk/IThrid_Open.h"

#include "GUI/Source/GuiHelpers.h"

#include <cstdlib>

namespace {

// The channel whose login the platform makes.
constexpr const char* OPPO_CHANNEL = "60001";

bool Stored(const char* key, std::string& out) { return SysFunc::LoadStringData(key, out); }

}  // namespace

loginpanel::Sliders uiMain::LoginSliders() {
  // The braces fill Sliders by position, so this order must follow the order of its fields;
  // swapping two values of the same type would still compile.
  return {m_fEditBackX,    m_fEditBackY,    m_fTypeLogoX,   m_fTypeLogoY,    m_fTypeBarX,
          m_fTypeBarY,     m_fChangeUserX, m_fChangeUserY, m_nEditBackMove, m_nTypeLogoMove,
          m_nTypeBarMove,  m_nChangeUserMove, m_bLoginPlacesKept};
}

void uiMain::ShowLoginPanel(signed char show) {
  // Only a request to show goes to the platform here; a request to hide still runs the slide
  // below.
  if (show && GameDataCache::sharedCache()->getChannelType() == OPPO_CHANNEL) {
    IThrid_Open::Login();
    return;
  }
  const loginpanel::Sliders panel = LoginSliders();
  // The saved user is loaded only when PlaceBelow reports true, and PlaceBelow is not called at
  // all for a hide.
  if (show && loginpanel::PlaceBelow(*this, panel)) LoadCurUser();
  // Until the panel has been shown once, a hide has nothing to slide and returns. The first show
  // marks the type held in m_nCurUserType, which LoadCurUser may have set just above.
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
  // A stored type counts only if CheckTypeButton accepts it; otherwise the current type stays.
  // Text that is not a number arrives here as type 0.
  OnBtnUserType(static_cast<ILobby::USERTYPE>(loginpanel::CheckTypeButton(*this, type) ? type : m_nCurUserType));
}

void uiMain::OnBtnUserType(ILobby::USERTYPE type) {
  // The type is stored before SelectType gets the two callbacks, which fill the edits either by a
  // given name or by the saved account at index 0.
  m_nCurUserType = type;
  loginpanel::SelectType(
      *this, type, [this, type](const std::string& name) { AutoLoad(type, name); },
      [this, type] { AutoLoad(type, 0u); });
}

void uiMain::LoadListName(ILobby::USERTYPE type) { loginpanel::LoadListName(*this, type); }

void uiMain::ShowListUser(signed char show) { loginpanel::ShowListUser(*this, show); }

void uiMain::AutoLoad(ILobby::USERTYPE type, unsigned index) {
  loginpanel::FillSavedAccount(*this, type, index);
}

void uiMain::AutoLoad(ILobby::USERTYPE type, const std::string& name) {
  // Nothing is logged unless the named account was really filled in.
  if (!loginpanel::FillNamedAccount(*this, type, name)) return;
  WriteLog(0, "AutoLoad type:%d name:%s", type, name.c_str());
}

void uiMain::Login() {
  GUI* nameEdit = GetCfgGui("KW_EDIT_USERNAME");
  GUI* passwordEdit = GetCfgGui("KW_EDIT_PASSWORD");
  if (!nameEdit || !passwordEdit) return;
  const loginpanel::Sliders panel = LoginSliders();
  loginpanel::SendLogin(*this, loginpanel::MakeRequest(WidgetText(nameEdit), WidgetText(passwordEdit)),
                        panel, m_nShake, m_nCurUserType, LOAD_LOGGING_IN);
}
