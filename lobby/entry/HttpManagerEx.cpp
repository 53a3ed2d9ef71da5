/*
 * Works out whether the novice-task reward is due, posts the request for it and books the answer
 * in the settings store. NeedsTaskReward reads two stored marks, the task state under the keyword
 * and the collected mark under keyword plus user name. ObtainTaskReward posts a form built from
 * the lobby cache and the service settings, and the answer returns through OnHttpResult to
 * ParseTaskReward. The marks saved there are what make NeedsTaskReward turn false, so the three
 * share their state through the store, not through fields.
 */
#include "lobby/entry/HttpManagerEx.h"

#include "app/bridge/SysFunc.h"
#include "app/caches/GameDataCache.h"
#include "app/caches/LobbyDataCache.h"
#include "app/http/JsonInput.h"
#include "app/http/WebRequestText.h"
#include "app/http/WebServiceSettings.h"
#include "app/http/WebTextHelpers.h"

#include "GUI/Source/GuiHelpers.h"

#include <json/value.h>

#include <cstdlib>
#include <limits>

namespace {

constexpr const char* CUR_SCORE = "KW_DATA_CUR_SCORE";

// Codes of the service's answer.
constexpr long long CODE_COLLECTED = 0;
constexpr long long CODE_COLLECTED_BEFORE = 2;
constexpr long long CODE_USER_COLLECTED = 1;

enum TaskStateValue : int { TASK_NOT_DONE = 0, TASK_DONE = 1, TASK_COLLECTED = 2 };

LobbyDataCache& lobbyCache() { return *LobbyDataCache::sharedCache(); }

// The integer of the key, else the storage text of the same name (written
// back as the integer when it is one of the accepted values).
int StoredState(const std::string& key, int highest) {
  const int value = SysFunc::LoadIntData(key.c_str());
  if (value != 0) return value;
  std::string text;
  if (!SysFunc::LoadStorageData(key.c_str(), text)) return 0;
  const int stored = std::atoi(text.c_str());
  // Text without a leading number becomes 0 in atoi and is dropped here too. With highest 2, "2"
  // is taken over and "3" reads as 0 and is not written back.
  if (stored < 1 || stored > highest) return 0;
  SysFunc::SaveIntData(key.c_str(), stored);
  return stored;
}

// Writes both places StoredState looks in, so the value can still be recovered from the storage
// text when the integer reads 0.
void SaveState(const std::string& key, int value) {
  SysFunc::SaveIntData(key.c_str(), value);
  SysFunc::SaveStorageData(key.c_str(), std::to_string(value).c_str());
}

// The shown score plus the granted beans, held in 64 bits.
long long AddSaturating(long long score, long long beans) {
  // Compares by subtraction because the sum itself could overflow, which is undefined for signed
  // integers. With the score 5 below the maximum, 5 beans still add up and 6 give the maximum.
  if (beans > std::numeric_limits<long long>::max() - score) return std::numeric_limits<long long>::max();
  return score + beans;
}

}  // namespace

HttpManager* HttpManagerEx::Create() { return new HttpManagerEx(); }

std::string HttpManagerEx::TaskStateKey() {
  return GameDataCache::sharedCache()->getKeyword() + "_KW_DATA_CONSOLETASK_0";
}

std::string HttpManagerEx::TaskCollectedKey() {
  return GameDataCache::sharedCache()->getKeyword() + "_" + lobbyCache().getUserName() + "_KW_DATA_CONSOLETASK_RE_0";
}

int HttpManagerEx::TaskState() { return StoredState(TaskStateKey(), TASK_COLLECTED); }

int HttpManagerEx::TaskCollectedMark() { return StoredState(TaskCollectedKey(), 1); }

// After a collected answer the state is 2 and this is false for every user of the keyword. After
// CODE_USER_COLLECTED the state stays 1 and just this user's mark is set, so another user name can
// still be due.
bool HttpManagerEx::NeedsTaskReward() { return TaskState() == TASK_DONE && TaskCollectedMark() == 0; }

bool HttpManagerEx::ObtainTaskReward() {
  const LobbyDataCache& cache = lobbyCache();
  const WebServiceSettings& settings = WebServiceSettings::get();
  const std::string session = url_encode(cache.getTempSession());
  if (cache.getGameID().empty() || cache.getNumericID() == 0 || session.empty() ||
      settings.TaskServiceUrl.empty() || settings.TaskSalt.empty()) {
    ShowNotice("领取提示", "由于网络原因，本次领取任务奖励失败了，请稍候再试！");
    return false;
  }
  std::string mac;
  SysFunc::MacAddress(mac);
  // The digest is taken over the plain MAC text followed by the salt, while imei carries the
  // url-encoded form of the same text.
  const std::string body = "gameid=" + cache.getGameID() + "&areaid=" + std::to_string(cache.getBrandID()) +
                           "&numid=" + std::to_string(cache.getNumericID()) + "&session=" + session +
                           "&userid=" + url_encode(cache.getUserID()) + "&nickname=" + url_encode(cache.getNickname()) +
                           "&imei=" + url_encode(mac) + "&md5=" + md5_encode((mac + settings.TaskSalt).c_str());
  RequestPost(HTTP_REQ_NOVICE_REWARD, (settings.TaskServiceUrl + TASK_PATH).c_str(), body.c_str());
  return true;
}

void HttpManagerEx::OnHttpResult(HTTPREQTYPES kind, long error, const char* body) {
  HttpManager::OnHttpResult(kind, error, body);
  if (kind == HTTP_REQ_NOVICE_REWARD) ParseTaskReward(body, error);
}

void HttpManagerEx::ParseTaskReward(const char* body, long error) {
  if (error != 0) {
    ShowNotice("异常", "无法向服务器请求,请重试。");
    return;
  }
  Json::Value root;
  if (!ParseAnswer(body, root)) return;
  // The service's message is shown before the code is looked at, so refusals and answers without a
  // usable code reach the player too.
  ShowNotice("单机新手任务", JsonText(JsonMember(root, "message")).c_str());
  const Json::Value& code = JsonMember(root, "code");
  // Only an integer code books anything: a missing or odd one would read
  // as the success code otherwise.
  if (!code.isIntegral()) return;
  if (code.asLargestInt() == CODE_COLLECTED || code.asLargestInt() == CODE_COLLECTED_BEFORE) {
    SaveState(TaskStateKey(), TASK_COLLECTED);
    const Json::Value& send = JsonMember(JsonMember(root, "data"), "send");
    std::string score;
    // The shown score changes only when one is already stored: "1500" with a send of 200 becomes
    // "1700". Otherwise the state saved above stands and the score is left alone.
    if (send.isIntegral() && JsonInt(send) >= 0 && SysFunc::LoadStringData(CUR_SCORE, score)) {
      const long long shown = AddSaturating(std::strtoll(score.c_str(), nullptr, 10), JsonInt(send));
      SysFunc::SaveStringData(CUR_SCORE, std::to_string(shown).c_str());
    }
  } else if (code.asLargestInt() == CODE_USER_COLLECTED) {
    SaveState(TaskCollectedKey(), 1);
  }
}
