/*
 * Runs the user information screen's root: it shows the profile from settings and caches,
 * validates and stores a new nickname, and carries profile changes through the server. A change is
 * two-step: StartModification notes its kind in the game data cache and asks for a session, and
 * OnRespTempSession reads that kind to send the matching request. The answer to a name and sex
 * change then starts the province and city change. The city table is loaded before the saved city
 * is shown, and m_nProvinceIdx links the chosen province to its cities. Settings keys carry the
 * numeric id, so each player's city is kept apart.
 */
#include "lobby/screens/uiUserInfo.h"

#include "lobby/controls/uiPushButton.h"
#include "lobby/entry/FlowStepKeys.h"
#include "lobby/panels/uiChatPanel.h"

#include "app/bridge/SysFunc.h"
#include "app/caches/GameDataCache.h"
#include "app/caches/LobbyDataCache.h"
#include "app/flow/ISceneFlow.h"
#include "app/flow/SceneIds.h"
#include "app/flow/ScreenCodes.h"
#include "app/http/HttpManager.h"
#include "app/start/IDataCollect.h"
#include "app/start/IDefend.h"
#include "app/start/ILobby.h"

#include "GUI/Source/GuiHelpers.h"
#include "rules/CBaseFunc.h"

#include "platform/engine/core/Files.h"
#include "platform/engine/core/XmlInput.h"

#include <tinyxml.h>

#include <cstdio>
#include <cstdlib>
#include <list>

// Being static, the value can be set before a root exists; the main scene is the default.
unsigned uiUserInfo::ms_nFromScene = sceneid::MAIN;

namespace {

constexpr const char* CITY_LIST = "CityList.xml";
constexpr const char* CITY_KEY = "KW_DATA_CUR_CITY";
constexpr const char* COMBINED_CITY_KEY = "USERINFOEX_PRO_CITY_";
constexpr const char* NO_RECORD = "登陆后显示...";
constexpr long MODIFY_WAIT_SECONDS = 10;
// Counted in GB 18030 bytes, where a common Chinese character takes two and an ASCII character
// one, hence five or ten.
constexpr std::size_t NAME_BYTES_MAX = 10;

// A missing key and a stored empty text both give an empty string here; IsStored tells them apart.
std::string Stored(const char* key) {
  std::string text;
  return SysFunc::LoadStringData(key, text) ? text : std::string();
}

bool IsStored(const char* key) {
  std::string text;
  return SysFunc::LoadStringData(key, text);
}

uiPushButton* CheckButton(GUI* widget) { return dynamic_cast<uiPushButton*>(widget); }

std::vector<std::string> Split(const std::string& text, const char* separator) {
  std::vector<std::string> parts;
  CBaseFunc::stovs(text, separator, parts);
  return parts;
}

// The logged-in player's numeric id in decimal.
std::string OwnNumericId() { return std::to_string(LobbyDataCache::sharedCache()->getNumericID()); }

// CITY_KEY gets its underscore here, while COMBINED_CITY_KEY already ends in one. Id 123 gives
// "KW_DATA_CUR_CITY_123" and "USERINFOEX_PRO_CITY_123".
std::string CityKeyOf(const std::string& numid) { return std::string(CITY_KEY) + "_" + numid; }

std::string CombinedCityKeyOf(const std::string& numid) { return COMBINED_CITY_KEY + numid; }

// A numeric id fit to name a settings key: 1 to 10 decimal digits.
bool IsKeyNumid(const std::string& numid) {
  // Ten digits are enough for the largest unsigned 32-bit number, 4294967295.
  if (numid.empty() || numid.size() > 10) return false;
  for (const char c : numid)
    if (c < '0' || c > '9') return false;
  return true;
}

}  // namespace

// An element with province="A" and citylist="x,y" becomes province A with the cities x and y.
// Empty names between commas are dropped, but an element without attributes still gets an entry,
// so an index in the table equals the element's position in the file.
std::vector<uiUserInfo::City> uiUserInfo::ParseCityList(const std::string& xml) {
  std::vector<City> table;
  TiXmlDocument document;
  if (!engine::ParseXml(document, xml)) {
    WriteLog(0, "[UserInfo] %s does not parse: %s", CITY_LIST, document.ErrorDesc());
    return table;
  }
  const TiXmlElement* root = document.FirstChildElement();
  if (!root) return table;
  for (const TiXmlElement* element = root->FirstChildElement("city"); element;
       element = element->NextSiblingElement("city")) {
    City city;
    if (const char* province = element->Attribute("province")) city.province = province;
    if (const char* list = element->Attribute("citylist"))
      for (std::string& name : Split(list, ","))
        if (!name.empty()) city.cities.push_back(std::move(name));
    table.push_back(std::move(city));
  }
  return table;
}

uiUserInfo::uiUserInfo() = default;

// During destruction the call runs this class's own ShowLoading, whose members are still alive,
// and so it also cancels a pending bank wait.
uiUserInfo::~uiUserInfo() { ShowLoading(0, 0, LOAD_ENTERING); }

void uiUserInfo::getSceneNode(std::string& file, std::string& node, std::string& resolution) {
  ISceneFlow::getSceneNode(sceneid::USERINFO, file, node, resolution);
}

BOOL uiUserInfo::OnCreate(LONG w, LONG h) {
  if (!uiRoot::OnCreate(w, h)) return FALSE;
  m_pEditName = GetCfgGui("KW_EDIT_USER_INFO_NAME");
  m_pNameHint = GetCfgGui("KW_GUI_USER_INFO_NAME_HINT");
  // The hint starts hidden because OnUpdate takes a visible hint as the sign that the edit box has
  // had the focus.
  if (m_pNameHint) m_pNameHint->SetRender(FALSE);
  ShowUserInfo(1);
  PrepareLoginPanel();
  std::string version;
  SysFunc::GetBundleVersion(version);
  LCCFunc::SetText("KW_TEXT_BUNDLE", "版本号:" + version);
  ChooseCurUserType();
  LoadCurUser();
  // The table must be there before ShowUserCityInfo, which looks up the saved province's index in
  // it.
  LoadCitysInfo();
  ShowUserCityInfo();
  // A login on this screen's panel starts the play-time service, whose
  // hints then show here.
  IDefend& defend = IDefend::Get();
  defend.SetGameShell(this);
  defend.SetGameView(GetRootGameView());
  LCCFunc::SetRender("KW_DEFEND_BOX_OK", LobbyDataCache::sharedCache()->getEprotected() == 0 ? 1 : 0);
  return TRUE;
}

// The first checked button decides, the four fixed ones in the order of the table and then those
// of the extra areas. If none is checked, the type keeps its former value, which is -1 on a new
// root.
void uiUserInfo::ChooseCurUserType() {
  struct TypeButton {
    const char* key;
    int type;
  };
  static constexpr TypeButton ORDER[] = {
      {"KW_BTN_PLMR", 0}, {"KW_BTN_SORFINX", 2}, {"KW_BTN_VELTORO", 1}, {"KW_BTN_MORVANTA", 4}};
  for (const TypeButton& button : ORDER) {
    const uiPushButton* check = CheckButton(GetCfgGui(button.key));
    if (check && check->GetCheck()) {
      m_nCurUserType = button.type;
      return;
    }
  }
  std::list<ISceneFlow::ExtraAreaInfo> areas;
  ISceneFlow::getExtraAreaInfo(areas);
  for (const ISceneFlow::ExtraAreaInfo& area : areas) {
    const uiPushButton* check = CheckButton(GetCfgGui(area.btnKey));
    if (check && check->GetCheck()) {
      // An extra area carries its type as decimal text, so it is converted here.
      m_nCurUserType = std::atoi(area.index.c_str());
      return;
    }
  }
}

BOOL uiUserInfo::OnUpdate(FLOAT dt) {
  if (m_pEditName && m_pNameHint) {
    if (m_pEditName->IsFocus()) {
      m_pNameHint->SetRender(TRUE);
    } else if (m_pNameHint->IsRender()) {
      // Hiding the hint makes this branch run once per loss of focus, so the name is checked and
      // an error shown a single time instead of on each update.
      m_pNameHint->SetRender(FALSE);
      std::string error;
      if (CheckNameError(error)) ShowBox("", error);
    }
  }
  // A deadline of 0 means that no bank entry is waiting. It is cleared before the button shows, so
  // the button is raised once per wait.
  if (m_nBankWaitDeadline != 0 && GetTickCount() - m_nBankWaitDeadline >= 0) {
    m_nBankWaitDeadline = 0;
    ShowHideShowLoadingBtn(1);
  }
  return uiRoot::OnUpdate(dt);
}

void uiUserInfo::ShowBox(const std::string& title, const std::string& text) {
  ShowMessageBox(title, text, TRUE, SCREEN_NOTIFY_NONE);
}

void uiUserInfo::ShowSex(int frame) {
  LCCFunc::SetRender("KW_PLAYER_SEX", 1);
  LCCFunc::SetGUIFrame("KW_PLAYER_SEX", frame);
}

void uiUserInfo::ShowProfileCounts() {
  PlayerInfoX player;
  if (!LobbyDataCache::sharedCache()->getUserInfo(player)) return;
  // The counts are 32-bit each; their sum and the rate's product are not.
  const long long total = static_cast<long long>(player.wins) + player.losses + player.draws + player.escapes;
  // The division truncates: 1 win in 3 games gives 100 / 3 = 33. With no games the divisor becomes
  // 1, so the rate is 0 and nothing is divided by zero.
  const long long rate = static_cast<long long>(player.wins) * 100 / (total == 0 ? 1 : total);
  char text[160];
  std::snprintf(text, sizeof text, "%u.%u", player.brandId, player.numericId);
  LCCFunc::SetText("KW_USER_INFO_ID", text);
  std::snprintf(text, sizeof text, "%lld％", rate);
  LCCFunc::SetText("KW_USER_INFO_WIN", text);
  std::snprintf(text, sizeof text, "总 %lld 胜 %d 负 %d 逃 %d", total, player.wins, player.losses, player.escapes);
  LCCFunc::SetText("KW_USER_INFO_GAME_COUNT", text);
}

// Score and sex come from the settings saved at an earlier answer, so they can show before the
// server's profile is there. The id and the counts need the cached profile and show a placeholder
// until OnRespUserInfo fills them.
void uiUserInfo::ShowUserInfo(signed char show) {
  LCCFunc::SetRender("KW_GUI_USER_INFO_BACK", show);
  if (!show) return;
  if (IsStored(flowkeys::CUR_SCORE)) LCCFunc::SetText("KW_TEXT_SCORE", Stored(flowkeys::CUR_SCORE));
  if (IsStored(flowkeys::CUR_SEX)) ShowSex(std::atoi(Stored(flowkeys::CUR_SEX).c_str()));
  PlayerInfoX player;
  if (LobbyDataCache::sharedCache()->getUserInfo(player)) {
    ShowProfileCounts();
  } else {
    for (const char* key : {"KW_USER_INFO_ID", "KW_USER_INFO_WIN", "KW_USER_INFO_GAME_COUNT"})
      LCCFunc::SetText(key, NO_RECORD);
  }
  for (const char* key : {"KW_USER_INFO_ID", "KW_USER_INFO_WIN", "KW_USER_INFO_GAME_COUNT"})
    LCCFunc::SetRender(key, 1);
}

int uiUserInfo::OnRespUserInfo() {
  uiRoot::OnRespUserInfo();
  PlayerInfoX player;
  if (!LobbyDataCache::sharedCache()->getUserInfo(player)) return 0;
  if (IsStored(flowkeys::CUR_NAME)) LCCFunc::SetText("KW_TEXT_NAME", Stored(flowkeys::CUR_NAME));
  const std::string score = std::to_string(player.score);
  // Score and sex are saved as well as shown, because ShowUserInfo reads them back from the
  // settings.
  SysFunc::SaveStringData(flowkeys::CUR_SCORE, score.c_str());
  LCCFunc::SetText("KW_TEXT_SCORE", score);
  // The sex is a digit held as a character, so it needs a terminator to be saved as text; atoi
  // then turns '1' into frame 1.
  const char sex[2] = {player.sex, '\0'};
  SysFunc::SaveStringData(flowkeys::CUR_SEX, sex);
  ShowSex(std::atoi(sex));
  ShowProfileCounts();
  return 0;
}

// The rules run in a fixed order and the first one broken supplies the message. Without an edit
// box there is nothing to check and the result is false.
bool uiUserInfo::CheckNameError(std::string& text) {
  if (!m_pEditName) return false;
  const std::string name = WidgetText(m_pEditName);
  struct FirstByteRule {
    char first;
    const char* message;
  };
  static constexpr FirstByteRule RULES[] = {
      {'#', "第一位不得为井号"}, {'*', "第一位不得为星号"}, {'_', "第一位不得为下划线"}};
  // This test has to come first, because the rules after it read the first byte.
  if (name.empty()) {
    text = "用户名不能为空";
    return true;
  }
  if (name[0] >= '0' && name[0] <= '9') {
    text = "第一位不得为数字";
    return true;
  }
  for (const FirstByteRule& rule : RULES) {
    if (name[0] != rule.first) continue;
    text = rule.message;
    return true;
  }
  std::string gb;
  // If the conversion fails, the UTF-8 bytes are measured instead. That is stricter for Chinese,
  // where most characters take three bytes: four of them make 12, over the limit of 10, though
  // they would be 8 in GB 18030.
  if (!SysFunc::UTF_8ToGB_18030_2000(name.c_str(), gb)) gb = name;
  if (gb.size() > NAME_BYTES_MAX) {
    text = "不得超过5个中文或10个字符";
    return true;
  }
  return false;
}

void uiUserInfo::UserRename() {
  if (!m_pEditName) return;
  const std::string name = WidgetText(m_pEditName);
  // An empty name puts the cursor back into the box without a message, before CheckNameError could
  // report it.
  if (name.empty()) {
    m_pEditName->SetFocus();
    return;
  }
  std::string error;
  if (CheckNameError(error)) {
    ShowBox("", error);
    return;
  }
  // The new name goes to the settings and the lobby cache; this path sends no request to the
  // server.
  SysFunc::SaveStringData(flowkeys::CUR_RENAME, name.c_str());
  LobbyDataCache::sharedCache()->setNickname(name);
  if (Stored(flowkeys::CUR_TYPE) == "3") SysFunc::SaveStringData(flowkeys::CUR_NAME, name.c_str());
  // The button is hidden and the box disabled, so the name cannot be changed again through them
  // until something enables them.
  LCCFunc::SetRender("KW_BTN_RENAME_OK", 0);
  LCCFunc::SetEnabled("KW_EDIT_USER_INFO_NAME", 0);
  ShowBox("", "恭喜您修改昵称成功！");
}

void uiUserInfo::UserRecharge() {
  ISceneFlow::goScene(sceneid::USERINFO, sceneid::STORE, 0);
  IDataCollect::Get().pushTimes("进入充值", "个人中心充值", false, "");
}

// Needs g_lpLobby to be set. The kind of change is stored before the session is requested, because
// OnRespTempSession has nothing else to tell it which request to send.
void uiUserInfo::StartModification(int pending) {
  GameDataCache::sharedCache()->setUserInfoChange(pending);
  g_lpLobby->LoadSession();
  ShowLoading(1, MODIFY_WAIT_SECONDS, LOAD_ENTERING);
}

void uiUserInfo::OnRespTempSession(bool ok) {
  GameDataCache& game = *GameDataCache::sharedCache();
  const int pending = game.getUserInfoChange();
  // Reset as soon as it is read, on failure too, so that a later session answer does not send the
  // same change again.
  game.setUserInfoChange(MODIFY_NONE);
  if (!ok) {
    ShowBox("提示", "连接游戏服务失败,请稍后再试");
    ShowLoading(0, 0, LOAD_ENTERING);
    return;
  }
  HttpManager* http = HttpManager::sharedHttpManager();
  if (pending == MODIFY_NAME_SEX) {
    const uiPushButton* man = CheckButton(GetCfgGui("KW_BTN_USERINFO_MAN"));
    // The man button's check state is itself the sex value sent; a missing button counts as 0.
    http->ObtainModifyUserInfo(WidgetText(m_pEditName), man ? static_cast<int>(man->GetCheck()) : 0);
  } else if (pending == MODIFY_PROVINCE_CITY) {
    http->ObtainModifyUserInfoEx(WidgetText(GetCfgGui("KW_TEXT_PROVINCE")), WidgetText(GetCfgGui("KW_TEXT_CITY")));
  }
}

int uiUserInfo::OnRespModifyUserInfo(int code, const std::string& message) {
  ShowBox("提示", message);
  ShowLoading(0, 0, LOAD_ENTERING);
  // Local copies are updated only after the server has accepted the change, and they take what the
  // widgets hold now.
  if (code == 0) {
    const uiPushButton* man = CheckButton(GetCfgGui("KW_BTN_USERINFO_MAN"));
    const unsigned check = man ? man->GetCheck() : 0;
    LobbyDataCache& lobby = *LobbyDataCache::sharedCache();
    lobby.setNickname(WidgetText(m_pEditName));
    SysFunc::SaveStringData(flowkeys::CUR_SEX, std::to_string(check).c_str());
    // The cache keeps the sex as a character, so 1 is stored as '1', the form OnRespUserInfo
    // reads.
    lobby.setSex(static_cast<unsigned char>('0' + check));
    LCCFunc::SetGUIFrame("KW_PLAYER_SEX", static_cast<int>(check));
  }
  // The second change starts whatever the code of the first was, provided the lobby and both text
  // widgets exist. It needs a session of its own.
  if (g_lpLobby && GetCfgGui("KW_TEXT_PROVINCE") && GetCfgGui("KW_TEXT_CITY")) StartModification(MODIFY_PROVINCE_CITY);
  return 0;
}

// Writes up to two forms of the same place. For province A and city B the city key gets "A|B",
// which ShowUserCityInfo can split again, and the combined key gets "AB". With cityKey false the
// splittable form is left untouched.
void uiUserInfo::SaveCityKeys(const std::string& numid, const std::string& province, const std::string& city,
                              bool cityKey) {
  if (cityKey) SysFunc::SaveStringData(CityKeyOf(numid).c_str(), (province + "|" + city).c_str());
  SysFunc::SaveStringData(CombinedCityKeyOf(numid).c_str(), (province + city).c_str());
}

int uiUserInfo::OnRespModifyUserInfoEx(int code, const std::string& /*message*/) {
  GUI* province = GetCfgGui("KW_TEXT_PROVINCE");
  GUI* city = GetCfgGui("KW_TEXT_CITY");
  // Saved only on success and when both widgets exist, under the logged-in player's own id.
  if (code == 0 && province && city) SaveCityKeys(OwnNumericId(), WidgetText(province), WidgetText(city), true);
  return 0;
}

void uiUserInfo::LoadCitysInfo() {
  // Cleared before the read, so a file that cannot be read leaves an empty table, not the previous
  // one.
  m_vecCitys.clear();
  std::string xml;
  if (!engine::Files::instance().readFile(CITY_LIST, xml)) return;
  m_vecCitys = ParseCityList(xml);
}

void uiUserInfo::ShowUserCityInfo() {
  const std::string key = CityKeyOf(OwnNumericId());
  std::string stored;
  bool shown = false;
  if (SysFunc::LoadStringData(key.c_str(), stored)) {
    const std::vector<std::string> parts = Split(stored, "|");
    // Both parts must be filled to be shown, but two parts are enough to look up the province,
    // even when one of them is empty.
    if (parts.size() == 2 && !parts[0].empty() && !parts[1].empty()) {
      LCCFunc::SetText("KW_TEXT_PROVINCE", parts[0]);
      LCCFunc::SetText("KW_TEXT_CITY", parts[1]);
      shown = true;
    }
    if (parts.size() == 2) UpdateProvinceIdxByName(parts[0]);
  }
  // The server is asked only if no saved city could be shown and no province is selected. The
  // saved value, being unusable, is removed first.
  if (shown || m_nProvinceIdx >= 0) return;
  SysFunc::RemoveData(key.c_str());
  HttpManager::sharedHttpManager()->ObtainUserInfoEx("");
}

int uiUserInfo::OnRespUserInfoEx(int code, const std::string& /*message*/, const std::string& numid,
                                 const std::string& province, const std::string& city) {
  if (code != 0) return 0;
  // The id names settings keys; any other form of it is dropped.
  if (!IsKeyNumid(numid)) {
    WriteLog(0, "[UserInfo] city answer dropped: numid is not 1 to 10 digits");
    return 0;
  }
  const bool both = !province.empty() && !city.empty();
  bool own = false;
  // The id "0" is never taken as the player's own, even if the cache returns 0 as well.
  if (numid == OwnNumericId() && numid != "0") {
    own = true;
    if (GetCfgGui("KW_TEXT_PROVINCE") && GetCfgGui("KW_TEXT_CITY")) {
      LCCFunc::SetText("KW_TEXT_PROVINCE", province);
      LCCFunc::SetText("KW_TEXT_CITY", city);
    }
  }
  // For another player's id only the combined form is saved, since own is false. An answer lacking
  // either part overwrites nothing.
  if (both) SaveCityKeys(numid, province, city, own);
  return 0;
}

// The first exact match wins. An unknown name leaves m_nProvinceIdx unchanged, so it stays -1 if
// no province was selected before.
void uiUserInfo::UpdateProvinceIdxByName(const std::string& name) {
  for (std::size_t i = 0; i < m_vecCitys.size(); ++i) {
    if (m_vecCitys[i].province != name) continue;
    m_nProvinceIdx = static_cast<int>(i);
    return;
  }
}

void uiUserInfo::ShowProvinceList(signed char show) {
  // Two buttons trade places: one is visible while the list is closed, the other while it is open.
  LCCFunc::SetRender("KW_BTN_PROVINCE", show ? 0 : 1);
  LCCFunc::SetRender("KW_BTN_NO_PROVINCE", show);
  auto* panel = dynamic_cast<uiChatPanel*>(GetCfgGui("KW_PROVINCE_PANEL"));
  if (show && panel) {
    // The panel's capacity is set to the table's size before the rows go in. They are inserted in
    // table order, the order ChooseProvince's index refers to.
    panel->ResetChatMaxCount(static_cast<UINT>(m_vecCitys.size()));
    for (const City& city : m_vecCitys) panel->InsertChat(city.province.c_str());
  }
  LCCFunc::SetRender("KW_CROP_PROVINCE", show);
}

void uiUserInfo::ShowCityList(signed char show) {
  const bool valid = m_nProvinceIdx >= 0 && static_cast<std::size_t>(m_nProvinceIdx) < m_vecCitys.size();
  // There are no cities to list without a valid province, so a request to open puts the closed
  // state back. Closing needs no province.
  if (show && !valid) {
    LCCFunc::SetRender("KW_BTN_CITY", 1);
    LCCFunc::SetRender("KW_BTN_NO_CITY", 0);
    LCCFunc::SetRender("KW_CROP_CITY", 0);
    return;
  }
  LCCFunc::SetRender("KW_BTN_CITY", show ? 0 : 1);
  LCCFunc::SetRender("KW_BTN_NO_CITY", show);
  auto* panel = dynamic_cast<uiChatPanel*>(GetCfgGui("KW_CITY_PANEL"));
  if (show && panel) {
    const std::vector<std::string>& cities = m_vecCitys[static_cast<std::size_t>(m_nProvinceIdx)].cities;
    panel->ResetChatMaxCount(static_cast<UINT>(cities.size()));
    for (const std::string& city : cities) panel->InsertChat(city.c_str());
    LCCFunc::Arrange("KW_CITY_PANEL");
  }
  LCCFunc::SetRender("KW_CROP_CITY", show);
}

void uiUserInfo::ChooseProvince(int index) {
  // The list closes even when the index turns out to be out of range; the selection then stays as
  // it was.
  ShowProvinceList(0);
  if (index < 0 || static_cast<std::size_t>(index) >= m_vecCitys.size()) return;
  m_nProvinceIdx = index;
  const City& city = m_vecCitys[static_cast<std::size_t>(index)];
  LCCFunc::SetText("KW_TEXT_PROVINCE", city.province);
  // The province's first city becomes the default, so that the old province's city does not
  // remain. A province without cities leaves the city text alone.
  if (!city.cities.empty() && !city.cities.front().empty()) LCCFunc::SetText("KW_TEXT_CITY", city.cities.front());
}

void uiUserInfo::ChooseCity(int index) {
  ShowCityList(0);
  // The city index counts within the selected province, so that province must be valid before its
  // list is touched.
  if (m_nProvinceIdx < 0 || static_cast<std::size_t>(m_nProvinceIdx) >= m_vecCitys.size()) return;
  const std::vector<std::string>& cities = m_vecCitys[static_cast<std::size_t>(m_nProvinceIdx)].cities;
  if (index >= 0 && static_cast<std::size_t>(index) < cities.size())
    LCCFunc::SetText("KW_TEXT_CITY", cities[static_cast<std::size_t>(index)]);
}

bool uiUserInfo::ShowLoading(signed char show, long seconds, ShowLoadType kind) {
  if (show && GetCfgGui("KW_LOGINING_TIP")) {
    std::list<std::string> tips;
    ISceneFlow::getLoginingTips(tips);
    if (!tips.empty()) {
      auto tip = tips.begin();
      // lrand48 gives no negative numbers, so the remainder is a valid offset: with 5 tips, 17
      // picks offset 2. The empty list is excluded above, which also prevents a remainder by zero.
      std::advance(tip, lrand48() % static_cast<long>(tips.size()));
      LCCFunc::SetText("KW_LOGINING_TIP", *tip);
    }
  }
  // Hiding the layer also hides the cancel button and drops the bank deadline; otherwise OnUpdate
  // would bring the button up later with no loading layer behind it.
  if (!show) ShowHideShowLoadingBtn(0);
  return uiRoot::ShowLoading(show, seconds, kind);
}

void uiUserInfo::ShowHideShowLoadingBtn(signed char show) {
  LCCFunc::SetRender("KW_BTN_HIDE_LOGING_BACK", show);
  // Showing the button leaves the deadline alone, as OnUpdate has already cleared it by then.
  if (!show) m_nBankWaitDeadline = 0;
}
