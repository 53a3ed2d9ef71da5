// The login flow: the steps, the logins and the purchase. The recent
// names, the saved accounts and the sign-in record are in
// CFlowStepAccounts.cpp.
#include "lobby/entry/CFlowStep.h"

#include "lobby/entry/AccountSeal.h"
#include "lobby/entry/FlowStepKeys.h"

#include "app/bridge/SysFunc.h"
#include "app/caches/GameDataCache.h"
#include "app/caches/LobbyDataCache.h"
#include "app/flow/IFlowStep.h"
#include "app/http/HttpManager.h"
#include "app/http/ISceneListener.h"
#include "app/sdk/IStoreInvoke.h"
#include "app/sdk/PayCodes.h"
#include "app/start/IDataCollect.h"
#include "app/start/ILobby.h"

#include "GUI/Source/GuiHelpers.h"

#include <string>

namespace {

LobbyDataCache& lobbyCache() { return *LobbyDataCache::sharedCache(); }
GameDataCache& gameCache() { return *GameDataCache::sharedCache(); }

// The saved-key login and the ordinary register login pass name and password through here; the
// guest, filled-up and flagged register logins hand theirs over unchanged.
std::string ToGb(const std::string& text) {
  std::string out;
  SysFunc::UTF_8ToGB_18030_2000(text.c_str(), out);
  return out;
}

}  // namespace

// The constructor loads the saved accounts, so the settings store must be able to answer before
// the first call.
CFlowStep* CFlowStep::sharedFlowStep() {
  static CFlowStep* flow = new CFlowStep();
  return flow;
}

CFlowStep::CFlowStep() { InitDataUser(); }

// The step is recorded last because the login case still needs the previous one to choose its
// login. An action that moved the flow itself would have its step overwritten at the end.
void CFlowStep::GotoStep(int step) {
  WriteLog(0, "GoToStep:%d", step);
  switch (step) {
    case STEP_LOGIN:
      // Holds for the first attempt only: once STEP_LOGIN is recorded, a retry comes through Login
      // and uses the stored current user.
      if (m_step == STEP_REGISTERED) {
        RegisterLogin();
      } else if (m_step == STEP_FILLED_UP) {
        if (g_lpLobby)
          g_lpLobby->Login(lobbyCache().getUserName(), lobbyCache().getPassWord(), lobbyCache().getUserType());
      } else {
        Login();
      }
      IDataCollect::Get().pushTimePoint1("联网");
      break;
    case STEP_LOGIN_OK:
      LoginSuccess();
      break;
    case STEP_RELINK_LOBBY:
      if (g_lpLobby) g_lpLobby->ReLinkSRS("", "");
      break;
    case STEP_RELINK_ROOM:
      if (g_lpLobby) g_lpLobby->ReLinkSRS("", std::to_string(lobbyCache().getRoomAppID()));
      break;
    case STEP_LOAD_USER_INFO:
      if (g_lpLobby) g_lpLobby->LoadUserInfo();
      break;
    case STEP_BANK_LOGIN:
      LoginBank();
      break;
    case STEP_BANK_INFO:
      if (g_lpLobby) g_lpLobby->ReqBankInfo();
      break;
    default:
      break;
  }
  m_step = step;
}

// The lost steps turn into their re-link steps, so a second disconnection during a re-link simply
// repeats it.
bool CFlowStep::AutoGoStep() {
  switch (m_step) {
    case STEP_START:
    case STEP_REGISTERED:
    case STEP_FILLED_UP:
    case STEP_LOGIN:
      GotoStep(STEP_LOGIN);
      return true;
    case STEP_LOGIN_OK:
      return true;
    case STEP_RELINK_LOBBY:
    case STEP_LOST_IN_LOBBY:
      GotoStep(STEP_RELINK_LOBBY);
      return true;
    case STEP_RELINK_ROOM:
    case STEP_LOST_AT_TABLE:
      GotoStep(STEP_RELINK_ROOM);
      return true;
    case STEP_RELINK_ROOM_OK:
    case STEP_LOAD_USER_INFO:
      GotoStep(STEP_LOAD_USER_INFO);
      return false;
    default:
      // Of the named steps, those that get here are 9 and 12 to 15, and they all give false.
      return m_step > STEP_BANK_INFO_OK;
  }
}

// CDefend calls this to open the session over which it reports play time.
bool CFlowStep::LoadTempSession() { return g_lpLobby && g_lpLobby->LoadSession() != 0; }

// Logs in the stored current user if it is no guest and is among the saved accounts; in the other
// cases it falls back to the guest login.
void CFlowStep::Login() {
  std::string typeText;
  std::string name;
  if (!SysFunc::LoadStringData(flowkeys::CUR_TYPE, typeText) || !SysFunc::LoadStringData(flowkeys::CUR_NAME, name)) {
    LoginAnony();
    return;
  }
  const int type = std::atoi(typeText.c_str());
  std::string sealed;
  // The lobby check belongs here because loginWithSavedKey uses the pointer without testing it.
  if (type != USER_TYPE_ANONY && !name.empty() && FindUserInfo(type, name, sealed) && g_lpLobby) {
    loginWithSavedKey(name, sealed, type);
    return;
  }
  LoginAnony();
}

// Needs an existing lobby object. A key that cannot be opened leads to the guest login. The
// save-password choice must be set again, since SaveDataUser removes the stored key when the login
// succeeds without it.
void CFlowStep::loginWithSavedKey(const std::string& name, const std::string& sealedKey, int type) {
  const auto key = AccountSeal::Open(sealedKey);
  if (!key) {
    LoginAnony();
    return;
  }
  // A saved key logs in only because the player chose to keep it.
  lobbyCache().setIsSavePwd(true);
  g_lpLobby->Login(ToGb(name), ToGb(*key), type);
}

// Does nothing while no quick-register address is configured, even if a guest account is stored.
// Otherwise a stored name and key log in at once, and if either is absent a new account is
// requested.
void CFlowStep::LoginAnony() {
  if (gameCache().getConfigText(GameConfigText::QuickRegisterUrl).empty()) return;
  const int type = SysFunc::LoadIntData(flowkeys::ANNOY_AREAID);
  if (!g_lpLobby) return;
  std::string name;
  std::string key;
  if (SysFunc::LoadStringData(flowkeys::QUICK_REG_NAME, name) && AccountSeal::Load(flowkeys::QUICK_REG_KEY, key)) {
    g_lpLobby->Login(name, key, type);
    return;
  }
  HttpManager::sharedHttpManager()->ObtainQuickRegister();
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  SysFunc::GetCurCalendar(year, month, day, hour, minute, second);
  const int today = GameDataCache::ChangeData(year, month, day);
  const int first = SysFunc::LoadIntData(flowkeys::IS_NEWPLAYER);
  WriteLog(0, "TK:LoginAnony:dataDay:%d", today - first);
  // Only a request made on the day held under IS_NEWPLAYER is reported as a new player.
  if (today == first) IDataCollect::Get().TalKingDataNewPlayer("启动", "(请求分配账号)");
}

// Takes the name and password from the lobby cache. If either is empty nothing is sent, though
// GotoStep still records the login step.
void CFlowStep::RegisterLogin() {
  LobbyDataCache& cache = lobbyCache();
  const int defaultArea = std::atoi(cache.getDefAreaID().c_str());
  const int type = SysFunc::LoadIntData(flowkeys::ANNOY_AREAID);
  const std::string& name = cache.getUserName();
  const std::string& password = cache.getPassWord();
  if (name.empty() || password.empty() || !g_lpLobby) return;
  if (SysFunc::LoadIntData(flowkeys::REGISTER_FLAG) == 1) {
    // Removed before the login so that the flag serves one attempt; later ones take the converting
    // path below.
    SysFunc::RemoveData(flowkeys::REGISTER_FLAG);
    g_lpLobby->Login(name, password, type);
    return;
  }
  // A default area of "100" selects user type 4; other values use the type stored under
  // ANNOY_AREAID.
  g_lpLobby->Login(ToGb(name), ToGb(password), defaultArea == 100 ? 4 : type);
}

void CFlowStep::LoginSuccess() {
  if (!g_lpLobby) return;
  PlayerInfoX player;
  lobbyCache().getUserInfo(player);
  const int type = g_lpLobby->GetUserType();
  SaveCurUser(player, type);
  if (type != USER_TYPE_ANONY) {
    // Only -1 means the name is not in the ring, so a known name does not use up a second slot.
    // Guests skip this and the saved accounts.
    if (FindListName(player, type) == -1) SaveListName(player, type);
    SaveDataUser(player, type);
  }
  const char sex[2] = {player.sex, '\0'};
  SysFunc::SaveStringData(flowkeys::CUR_SEX, sex);
}

// The bank room's id comes from the "bankid" entry of the extension texts of game 0; without that
// entry no room is entered.
void CFlowStep::LoginBank() {
  GameDataCache::TextMap ext;
  if (!gameCache().getGameExt(0, ext)) return;
  const auto found = ext.find("bankid");
  if (found != ext.end() && g_lpLobby) g_lpLobby->EnterRoom(found->second);
}

// The result is true even for an unknown index, so a caller cannot tell from it whether a purchase
// began.
bool CFlowStep::PayProduct(int index) {
  ProductInfoX product;
  if (!gameCache().getProduct(index, product)) {
    WriteLog(0, "[CFlowStep] no store product at index %d", index);
    return true;
  }
  IStoreInvoke::PayProduct(PAY_STEP_SHOW, product.propId.c_str());
  if (ISceneListener* listener = HttpManager::sharedHttpManager()->m_pSceneListener)
    listener->OnReqTransaction(4);
  return true;
}

IFlowStep& CFlowStep::Seam() {
  // Made at start-up before the Android side answers, the flow would load
  // no saved account; the seam makes it on its first call instead.
  class Forward final : public IFlowStep {
    int GetStep() override { return sharedFlowStep()->GetStep(); }
    void GotoStep(int step) override { sharedFlowStep()->GotoStep(step); }
    bool AutoGoStep() override { return sharedFlowStep()->AutoGoStep(); }
    // The interface returns nothing here, so the lobby's answer is dropped; callers that need it
    // must use CFlowStep directly.
    void LoadTempSession() override { sharedFlowStep()->LoadTempSession(); }
    void PayProduct(int index) override { sharedFlowStep()->PayProduct(index); }
  };
  static Forward seam;
  return seam;
}
