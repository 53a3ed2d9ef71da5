// uiMain: the lobby's and the web services' answers about the account —
// the login answer with what follows a login, the update check, the
// player's name, score and picture, the temporary sessions and the city.
#include "lobby/main/uiMain.h"

#include "lobby/entry/CDefend.h"
#include "lobby/entry/CFlowStep.h"
#include "lobby/entry/FlowStepKeys.h"
#include "lobby/main/LoginPanel.h"
#include "lobby/main/MainFrame.h"

#include "app/bridge/CLLocationManagerInvoke.h"
#include "app/bridge/SysFunc.h"
#include "app/caches/GameDataCache.h"
#include "app/caches/LobbyDataCache.h"
#include "app/flow/ISceneFlow.h"
#include "app/flow/SceneIds.h"
#include "app/http/HttpManager.h"
#include "app/http/PlainFileName.h"
#include "app/sdk/QXPush.h"
#include "app/start/IDataCollect.h"
#include "app/start/IDefend.h"
#include "app/start/ITKSwitch.h"

#include "GUI/Source/GuiHelpers.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// Settings key of the offered package's file name. A login with an offer writes it and
// DeleteOldPackage reads it back when no update is offered.
constexpr const char* APK_NAME = "KW_DATA_APKNAME";
constexpr const char* CITY = "KW_DATA_CUR_CITY";
constexpr const char* UPDATE_BOX = "HintMessageBox";
constexpr const char* UPDATE_OK_1 = "KW_Hint_MESSAGE_BOX_OK_1";
constexpr const char* UPDATE_OK_2 = "KW_Hint_MESSAGE_BOX_OK_2";
constexpr const char* UPDATE_CANCEL_2 = "KW_Hint_MESSAGE_BOX_CANCEL_2";
constexpr int LOGIN_FAILED_EVENT = 80030;
// OnRespTempSession compares these with the session purpose kept in GameDataCache; the sign-in
// command sets its purpose before it asks for a session.
constexpr int SIGN_IN_SESSION = 1;
constexpr int RECHARGE_SESSION = 3;
constexpr int DEFEND_SESSION = 6;
constexpr long THIRD_LOGIN_WAIT_SECONDS = 15;
constexpr double NO_POSITION = 0.000001;
constexpr std::size_t NUMID_DIGITS = 10;

// The relay's login answers.
constexpr int SRS_LOGGED_IN = 0;
constexpr int SRS_NO_SERVICE = 1;
constexpr int SRS_FILL_UP = 2;
constexpr int SRS_REFUSED = 3;
constexpr int SRS_FAILED = 4;
constexpr int SRS_FAILED_TOO = 5;

GameDataCache& Game() { return *GameDataCache::sharedCache(); }

bool Stored(const char* key, std::string& out) { return SysFunc::LoadStringData(key, out); }

// Reason text for the statistics only. The refused code and both failed codes share the default
// text, so the event cannot tell them apart.
const char* FailureReason(int code) {
  switch (code) {
    case SRS_NO_SERVICE:
      return "连接游戏服务失败";
    case SRS_FILL_UP:
      return "登录补填";
    default:
      return "登录失败";
  }
}

// Types 0 to 2 have fixed names here. Any other value, including the initial -1 of m_nCurUserType,
// is passed to the login panel's own labels.
std::string FailureLoginType(int type) {
  switch (type) {
    case 0:
      return "Morvanta通行证登录";
    case 1:
      return "Veltoro用户登录";
    case 2:
      return "Morvanta用户登录";
    default:
      return loginpanel::TypeLabel(type);
  }
}

// An update channel item: a range "lo-hi" of channel numbers, else a text.
bool ChannelMatches(const std::string& item, const std::string& channel) {
  int lo = 0;
  int hi = 0;
  // Both numbers must be read for a range, and both limits belong to it: "100-200" accepts channel
  // "150" and also "200". The item "100" yields one number only and is compared as text.
  if (std::sscanf(item.c_str(), "%d-%d", &lo, &hi) == 2) {
    const int number = std::atoi(channel.c_str());
    return lo <= number && number <= hi;
  }
  return item == channel;
}

// The list is separated by single quotes. For "100-200'qq" the first item ends at index 7, the
// next starts at 8 and runs to the size, 10; then `at` becomes 11 and the loop ends.
bool AnyChannelMatches(const std::string& channels, const std::string& channel) {
  std::size_t at = 0;
  while (at <= channels.size()) {
    const std::size_t end = std::min(channels.find('\'', at), channels.size());
    const std::string item = channels.substr(at, end - at);
    // Empty items are skipped, so a doubled or trailing quote cannot match an empty channel.
    if (!item.empty() && ChannelMatches(item, channel)) return true;
    at = end + 1;
  }
  return false;
}

// Every "%s" of the address replaced by the channel, as plain text.
std::string WithChannel(const std::string& url, const std::string& channel) {
  std::string out;
  std::size_t at = 0;
  // The search resumes behind the two characters just replaced, so a "%s" inside the channel
  // itself is not expanded again. With channel "77", "a/%s/b%s" becomes "a/77/b77".
  for (std::size_t found; (found = url.find("%s", at)) != std::string::npos; at = found + 2)
    out += url.substr(at, found - at) + channel;
  return out + url.substr(at);
}

// Null means that the key is absent, which callers tell apart from an empty value. The pointer
// refers into `ext` and is valid only while that map keeps the entry.
const std::string* Field(const GameDataCache::TextMap& ext, const char* key) {
  const auto found = ext.find(key);
  return found == ext.end() ? nullptr : &found->second;
}

// A numeric id that may form a settings key: 1 to 10 decimal digits.
bool IsKeyNumid(const std::string& numid) {
  return !numid.empty() && numid.size() <= NUMID_DIGITS &&
         numid.find_first_not_of("0123456789") == std::string::npos;
}

// Decimal text without leading zeros, so a comparison with an answer's id is a comparison of
// strings: "007" is not "7".
std::string OwnNumid() { return std::to_string(LobbyDataCache::sharedCache()->getNumericID()); }

// Account 42 gets "KW_DATA_CUR_CITY_42". ObtainUserInfoEx looks for this key and OnRespUserInfoEx
// writes it, so both must build it here.
std::string CityKey(const std::string& numid) { return std::string(CITY) + "_" + numid; }

// Takes the loading view away first, then answers by code, and reports the failure event for every
// code, including those that show nothing.
void OnLoginFailed(uiRoot& root, int code, const std::string& text, int type) {
  root.ShowLoading(0, 0, uiRoot::LOAD_ENTERING);
  switch (code) {
    case SRS_NO_SERVICE:
      root.ShowMessageBox("连接游戏服务失败", text, 1, 0);
      break;
    case SRS_FILL_UP:
      // The flag is set before the scene changes, so that it is already in place when registration
      // opens. The register button of the login panel clears it again.
      CFlowStep::sharedFlowStep()->SetFillUp(true);
      ISceneFlow::goScene(sceneid::MAIN_GROUP, sceneid::REGISTER, 0);
      break;
    case SRS_REFUSED:
      root.ShowMessageBox("登陆失败", text, 1, 0);
      break;
    case SRS_FAILED:
    case SRS_FAILED_TOO:
      // A failure without text shows no box; only the event below records it.
      if (!text.empty()) root.ShowMessageBox("登入失败", text, 1, 0);
      break;
    default:
      break;
  }
  char id[16];
  std::snprintf(id, sizeof id, "%d", LOGIN_FAILED_EVENT);
  ITKSwitch::Get().onCustomTimesEveQX(id, "登录失败",
                                      {{"失败原因", FailureReason(code)},
                                       {"登录类型", FailureLoginType(type)},
                                       {"登录渠道", Game().getChannelType()}});
}

// The match information of the touched group's periodic-match rooms.
void RequestTouchedMatches() {
  // Works from the touched group in GameDataCache, not from m_nCurGroupIndex. Rooms without a
  // match id are skipped and the rest go out as one request; without ids or without a lobby
  // nothing is sent.
  std::vector<GameDataCache::TextMap> exts;
  Game().getRoomExtsOfGroup(Game().getTouchGroupIndex(), exts);
  std::vector<int> ids;
  for (const GameDataCache::TextMap& ext : exts)
    if (const std::string* id = Field(ext, "matchid"); id && !id->empty()) ids.push_back(std::atoi(id->c_str()));
  if (!ids.empty() && g_lpLobby) g_lpLobby->ReqZQMatchInfo(ids);
}

// The update box with the buttons of its mode; nothing without the box or
// one of its buttons.
void ShowUpdateBox(LCCFunc& ui, int mode) {
  // All four widgets are looked up before any is changed, so an incomplete layout leaves the
  // screen as it was.
  GUI* box = ui.GetCfgGui(UPDATE_BOX);
  GUI* buttons[] = {ui.GetCfgGui(UPDATE_OK_1), ui.GetCfgGui(UPDATE_OK_2), ui.GetCfgGui(UPDATE_CANCEL_2)};
  if (!box || !buttons[0] || !buttons[1] || !buttons[2]) return;
  box->SetRender(TRUE);
  // Every button goes off first, or one from an earlier offer with another mode would stay visible
  // beside the new choice.
  for (GUI* button : buttons) button->SetRender(FALSE);
  // Mode 1 leaves a single confirming button, so the player gets no cancel; mode 2 pairs its own
  // confirming button with cancel.
  if (mode == 1) {
    buttons[0]->SetRender(TRUE);
  } else if (mode == 2) {
    buttons[1]->SetRender(TRUE);
    buttons[2]->SetRender(TRUE);
  }
}

// The package of an earlier offer, when one was named, goes.
void DeleteOldPackage() {
  std::string old;
  if (!Stored(APK_NAME, old) || old.empty()) return;
  // The name comes back from the settings and is checked again before it is used for a deletion;
  // one that fails is logged and left alone.
  if (!IsPlainFileName(old)) {
    WriteLog(0, "[Update] stored package name is no plain file name; not deleted");
    return;
  }
  SysFunc::DeleteUpdateAPK(old.c_str());
}

}  // namespace

// A failure ends after OnLoginFailed. A success first clears the login views and refreshes the
// lobby, then opens the automatic group if there is one, and checks for an update last.
int uiMain::OnRespSRS(int code, const std::string& text) {
  uiRoot::OnRespSRS(code, text);
  if (code != SRS_LOGGED_IN) {
    OnLoginFailed(*this, code, text, m_nCurUserType);
    return 1;
  }
  IDataCollect& collect = IDataCollect::Get();
  collect.TalKingDataNewPlayer("登录", "(登录成功)");
  CDefend::sharedCDefend()->SetDefend();
  m_nRoomCntRefreshTick = static_cast<int>(GetTickCount()) + 1;
  LoadRoomPlayerCnt();
  ShowLoading(0, 0, LOAD_ENTERING);
  ShowLoginPanel(0);
  UpdateMainGroup();
  UpDateActivityBtns();
  collect.pushTimePoint1("登进");
  ShowSigninBlink(IsTodaySigned() ? 0 : 1);
  ObtainUserInfoEx();
  GameDataCache& game = Game();
  if (game.getIsAutoStart()) {
    // The automatic group opens as a touch on it would: the room list it
    // shows, its rows' touches and the counts' refresh read that group.
    m_nCurGroupIndex = std::max(game.getAutoID(), 0);
    // A negative automatic index has become group 0 above. Cast directly, -1 would ask for button
    // 4294967295.
    AutoJoinGroup(static_cast<unsigned>(m_nCurGroupIndex));
  }
  m_nJoinHintState = 0;
  CheckStartVector();
  // Closing the room list clears this flag, so a login after that does not ask for the matches
  // unless the flag has been set again.
  if (m_bZQMatchCountdown) RequestTouchedMatches();
  WriteLog(0, "========准备开始检测新版本========");
  std::string url;
  std::string package;
  int mode = 0;
  // The offer is collected in locals, so the members keep their earlier values when there is none.
  if (CheckAPKURL(url, package, mode)) {
    m_strUpdateURL = url;
    m_strUpdatePackage = package;
    m_nUpdateMode = mode;
    // Stored with the extension, the same string that CheckAPKURL tested: "lobby_12" is kept as
    // "lobby_12.apk". A later login without an offer finds the file to delete by this name.
    SysFunc::SaveStringData(APK_NAME, (package + ".apk").c_str());
    ShowUpdateBox(*this, mode);
  } else {
    DeleteOldPackage();
  }
  QXPush::sharedQXPush()->ObtainPushAccountInfo();
  return 1;
}

// Every test has to pass: a listed channel, a plain package name, a version other than the
// installed one, an address and a mode. The outputs are written only after the last test, so on
// false they are unchanged.
bool uiMain::CheckAPKURL(std::string& url, std::string& package, int& mode) {
  GameDataCache::TextMap ext;
  if (!Game().getGameExt(0, ext)) return false;
  const std::string* channels = Field(ext, "updateChannel");
  if (!channels || channels->empty()) return false;
  const std::string& channel = Game().getChannelType();
  if (!AnyChannelMatches(*channels, channel)) return false;
  const std::string* name = Field(ext, "apkName");
  if (!name || name->empty()) return false;
  // The name becomes a file of the writable folder.
  if (!IsPlainFileName(*name + ".apk")) {
    WriteLog(0, "[Update] package name is no plain file name; no update offered");
    return false;
  }
  const std::string* version = Field(ext, "apkVersion");
  std::string bundle;
  if (!SysFunc::GetBundleVersion(bundle)) bundle.clear();
  // Any difference counts, not only a higher number: with "1.10" installed, a published "1.9" is
  // offered too. An unreadable bundle version is empty and so differs from any version that has
  // text.
  if (!version || *version == bundle) return false;
  const std::string* address = Field(ext, "apkUrl");
  const std::string* updateMode = Field(ext, "updateMode");
  if (!address || address->empty() || !updateMode) return false;
  url = WithChannel(*address, channel);
  mode = std::atoi(updateMode->c_str());
  package = *name;
  return true;
}

void uiMain::ShowDefaultUserInfo() { mainframe::ShowStoredAccount(*this); }

int uiMain::OnRespUserInfo() {
  uiRoot::OnRespUserInfo();
  PlayerInfoX player;
  LobbyDataCache::sharedCache()->getUserInfo(player);
  std::string name;
  // The name shown is the stored one, not the nickname of the record; without a stored name the
  // widget keeps its text.
  if (Stored(flowkeys::CUR_NAME, name)) LCCFunc::SetText("KW_TEXT_NAME", name);
  // The last argument is the number of games played: 3 wins, 2 losses, 1 draw and 1 escape give 7.
  IDataCollect::Get().onPlayerInfo(player.nickname, player.sex, static_cast<int>(player.brandId),
                                   static_cast<int>(player.numericId),
                                   player.wins + player.losses + player.draws + player.escapes);
  mainframe::ShowScoreAndSex(*this, player);
  return 1;
}

// One callback serves several requests, told apart by the stored purpose. Each branch resets the
// purpose before acting, so a repeated answer finds 0 and does nothing.
void uiMain::OnRespTempSession(bool ok) {
  GameDataCache& game = Game();
  if (game.getSessionPurpose() == SIGN_IN_SESSION) {
    game.setSessionPurpose(0);
    if (!ok) {
      ShowMessageBox("访问失败", "获取SessionID错误,可能导致活动、签到、充值不正常!", 1, 0);
    } else if (IsTodaySigned()) {
      ShowSigninPanel(1);
    } else {
      HttpManager::sharedHttpManager()->ObtainSignIn();
    }
  } else if (game.getSessionPurpose() == RECHARGE_SESSION) {
    game.setSessionPurpose(0);
    WriteLog(0, "OnRespTempSession_Recharge_%d", ok ? 1 : 0);
    if (ok) {
      HttpManager::sharedHttpManager()->ObtainPayProduct();
    } else {
      ShowMessageBox("充值失败", "获取SessionID错误,如果您已付款,请联系客服补发分值!", 1, 0);
    }
  }
  // The purpose is read anew here. After a branch above it is 0, so this runs only for a purpose
  // of 6 on arrival or one set by a call made above.
  if (game.getSessionPurpose() == DEFEND_SESSION) {
    game.setSessionPurpose(0);
    IDefend::Get().OnRespTempSession(ok);
  }
}

// Runs at each login but sends only while this account has no stored city and the configuration
// asks for geography with exactly "T".
void uiMain::ObtainUserInfoEx() {
  if (Game().getConfigText(GameConfigText::IfNeedGeography) != "T") return;
  std::string city;
  if (Stored(CityKey(OwnNumid()).c_str(), city)) return;
  HttpManager::sharedHttpManager()->ObtainUserInfoEx("");
}

// The last three texts are read as an account id, a province and a city, whatever the declaration
// calls them.
int uiMain::OnRespUserInfoEx(int code, const std::string& /*text*/, const std::string& numid,
                             const std::string& province, const std::string& city) {
  if (code != 0) return 1;
  if (!IsKeyNumid(numid)) {
    WriteLog(0, "[UserInfoEx] answer dropped: numid is not 1 to 10 digits");
    return 1;
  }
  const bool both = !province.empty() && !city.empty();
  // Zero is refused even when it equals the own id, so no city is ever stored for account 0 and no
  // position is requested for it.
  if (numid == OwnNumid() && numid != "0") {
    if (both) {
      SysFunc::SaveStringData(CityKey(numid).c_str(), (province + "|" + city).c_str());
    } else if (Game().getConfigText(GameConfigText::IfNeedGeography) == "T") {
      // With half an answer the device's position is asked for instead. It arrives in
      // OnCLLocationListernNotify, which requests the city name for the coordinates.
      CLLocationManagerInvoke::CLLocationManagerAction(this);
    }
  }
  // Written for other accounts too, and without a separator: "广东" and "深圳" are stored here as
  // "广东深圳", but under the own city key as "广东|深圳".
  if (both) SysFunc::SaveStringData(("USERINFOEX_PRO_CITY_" + numid).c_str(), (province + city).c_str());
  return 1;
}

void uiMain::OnCLLocationListernNotify(int status, double latitude, double longitude) {
  if (status != 0) return;
  // Both values must be practically zero to count as no position; latitude 0 with longitude 30 is
  // a real place on the equator and passes.
  if (std::fabs(latitude) <= NO_POSITION && std::fabs(longitude) <= NO_POSITION) return;
  HttpManager::sharedHttpManager()->ObtainGetCityNameByGoogle(latitude, longitude);
}

int uiMain::OnRespReqThirdLogin() {
  ShowLoading(1, THIRD_LOGIN_WAIT_SECONDS, LOAD_ENTERING);
  return 1;
}
