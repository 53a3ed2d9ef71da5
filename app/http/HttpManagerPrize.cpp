// HttpManager: the phone-credit prize service and the online-time treasure
// box (the older and the newer service).
#include "GUI/Source/GuiHelpers.h"
#include "app/caches/GameDataCache.h"
#include "app/http/HttpManager.h"
#include "app/start/IDataCollect.h"
#include "app/caches/LobbyDataCache.h"
#include "app/http/PictureStore.h"
#include "app/http/WebRequestText.h"
#include "app/http/WebServiceSettings.h"
#include "app/http/WebTextHelpers.h"
#include "app/bridge/SysFunc.h"

#include <json/value.h>

#include <cstdlib>
#include <cstring>
#include <sstream>
#include <vector>

namespace {

constexpr int BOX_OK = 0;
// Treated exactly like BOX_OK; other codes end the reading of a box answer.
constexpr int BOX_OK_AGAIN = 40;
constexpr int BOX_TYPE_NONE = -1;
// The box type is the fifth field of a "box_state" entry: 0 sets the box up on the device without
// a request, 1 asks the newer service.
constexpr int BOX_TYPE_LOCAL = 0;
constexpr int BOX_TYPE_SERVER = 1;
constexpr const char* PHONE_CREDIT_AWARD = "1";
constexpr std::size_t DATE_DIGITS = 8;

LobbyDataCache& lobby() { return *LobbyDataCache::sharedCache(); }
GameDataCache& game() { return *GameDataCache::sharedCache(); }

const Json::Value& items(const Json::Value& value) {
  // Looping over the null value runs zero times and its size is 0, so callers need no check for a
  // missing or malformed list. The singleton outlives the returned reference.
  return value.isArray() ? value : Json::Value::nullSingleton();
}

// The answer from its first "{" on.
const char* fromBrace(const char* data) {
  if (!data) return nullptr;
  const char* brace = std::strchr(data, '{');
  // An answer such as callback({"code":0}) is cut to start at the brace; the tail stays. Without a
  // brace the empty text is left for ParseAnswer to refuse.
  return brace ? brace : "";
}

std::string stored(const std::string& key) {
  std::string value;
  if (!SysFunc::LoadStringData(key.c_str(), value)) value.clear();
  return value;
}

// Empty parts in the middle are kept, but a separator at the end adds none: "a''b" gives three
// parts, "a'b'" two, and an empty text gives no part.
std::vector<std::string> split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::istringstream in(text);
  std::string part;
  while (std::getline(in, part, separator)) parts.push_back(part);
  return parts;
}

// Whether the channel list ("a'b-c'...") holds the channel.
bool channelListed(const std::string& list, const std::string& channel) {
  // Ranges include both ends: with the list "70001-70009'80005", channel "70005" matches the range
  // by number, and "80005" matches the single entry as text.
  const long number = std::atol(channel.c_str());
  for (const std::string& entry : split(list, '\'')) {
    const std::size_t dash = entry.find('-');
    if (dash == std::string::npos) {
      if (entry == channel) return true;
    } else if (std::atol(entry.substr(0, dash).c_str()) <= number &&
               std::atol(entry.substr(dash + 1).c_str()) >= number) {
      return true;
    }
  }
  return false;
}

// Compares whole texts, so version "1.2" does not match an entry "1.20".
bool listed(const std::string& list, const std::string& value) {
  for (const std::string& entry : split(list, '\'')) {
    if (entry == value) return true;
  }
  return false;
}

bool roomListed(const std::string& list, int room) {
  for (const std::string& entry : split(list, '\'')) {
    // The empty check matters because atoi reads an empty entry as 0, which would make a list like
    // "3''5" match room 0.
    if (!entry.empty() && std::atoi(entry.c_str()) == room) return true;
  }
  return false;
}

// The user's analytics key of the family.
std::string analyticsKey(const char* family) {
  PlayerInfoX self;
  // If the lobby has no user information, the key is built from a default PlayerInfoX, so wins
  // recorded in that state share one key.
  if (!lobby().getUserInfo(self)) self = PlayerInfoX();
  return std::string(family) + "_" + std::to_string(self.numericId);
}

int today() {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  SysFunc::GetCurCalendar(year, month, day, hour, minute, second);
  // Gives eight digits for a four-digit year: year 2000, month 3, day 7 becomes 20000307. The day
  // counter relies on that fixed width.
  return year * 10000 + month * 100 + day;
}

// A phone-credit win: the counts and the day counter.
void recordPhoneCredit(const std::string& amount) {
  IDataCollect& analytics = IDataCollect::Get();
  analytics.pushTimes("单次事件", "话费兑换次数", false, "");
  analytics.pushTimes("单次事件", "开到话费", false, "");
  analytics.pushTimes("点券数额", amount, false, "");
  const std::string people = analyticsKey("TDKEY_DUIHUAN_HUANWEI");
  // The stored 1 marks a user as already counted, so the people event is pushed once per numeric
  // id on this device, while the events above are pushed for each win.
  if (SysFunc::LoadIntData(people.c_str()) == 0) {
    analytics.pushTimes("单次事件", "话费兑换人数", false, "");
    SysFunc::SaveIntData(people.c_str(), 1);
  }
  const std::string dayKey = analyticsKey("TDKEY_DUIHUAN_HUANWEI_DAY");
  const std::string counter = stored(dayKey);
  const std::string date = std::to_string(today());
  // The counter is the date followed directly by the count. It must be longer than the date, so
  // that at least one count digit follows.
  const bool sameDay = counter.size() > DATE_DIGITS && counter.compare(0, DATE_DIGITS, date) == 0;
  // On the same day "200003073" is read as 3 and saved as "200003074"; on another day, or with no
  // counter yet, the count starts again at 1.
  const int count = sameDay ? std::atoi(counter.c_str() + DATE_DIGITS) + 1 : 1;
  SysFunc::SaveStringData(dayKey.c_str(), (date + std::to_string(count)).c_str());
}

void recordDayCount() {
  const std::string counter = stored(analyticsKey("TDKEY_DUIHUAN_HUANWEI_DAY"));
  // Pushes one event per counted win: "200003073" gives three. A missing counter gives none.
  const int count = counter.size() > DATE_DIGITS ? std::atoi(counter.c_str() + DATE_DIGITS) : 0;
  for (int i = 0; i < count; ++i) IDataCollect::Get().pushTimes("一天开到话费", "", false, "");
}

// The box clock counts whole seconds in an int: a time past a year, or no
// number, reads as none.
float boxSeconds(const Json::Value& value) {
  constexpr double kLongest = 366.0 * 24 * 3600;
  const double seconds = value.isNumeric() ? value.asDouble() : 0.0;
  // -1 is let through, the value a locally set up box also uses. Lower values become 0, and so
  // does a NaN, which fails both comparisons. A value of 90 stays 90.
  return seconds >= -1.0 && seconds <= kLongest ? static_cast<float>(seconds) : 0.0f;
}

}  // namespace

void HttpManager::FetchPictureOnce(const std::string& awardId, const std::string& image) {
  // The id becomes part of a settings key and of a file name, so it has to be checked before
  // either is built.
  if (!IsPictureId(awardId)) {
    WriteLog(0, "HttpManager: a picture id that is not letters and digits, dropped");
    return;
  }
  const std::string key = PictureSettingKey(awardId);
  std::string known;
  // The stored address stands for the picture already fetched. A new address under the same award
  // id is fetched again and replaces the file.
  if (SysFunc::LoadStringData(key.c_str(), known) && known == image) return;
  SysFunc::SaveStringData(key.c_str(), image.c_str());
  DownLoadURLToLocal(image.c_str(), PictureFileName(awardId).c_str());
}

bool HttpManager::ObtainTelephonePrizesInfo(const char* action) {
  const std::string& format = game().getConfigText(GameConfigText::TelephoneUrl);
  // Numeric id 0 means that no user is known, and the service is not asked then.
  if (!action || format.empty() || lobby().getGameID().empty() || lobby().getNumericID() == 0) return false;
  const std::string brand = std::to_string(lobby().getBrandID());
  const std::string numeric = std::to_string(lobby().getNumericID());
  std::string url = FillTemplate(format, {action, numeric, brand, lobby().getGameID()});
  if (std::strcmp(action, "doexchange") == 0) {
    // Brand 3 and numeric id 120 give the digest of "3-120-" followed by the prize key. The order
    // and the dashes are part of the signed text.
    const std::string key = Md5Text(brand + "-" + numeric + "-" + WebServiceSettings::get().PrizeKey);
    // The phone number, award id and name come from the device settings, so the caller must save
    // them before asking for "doexchange". The fields start with "&", which requires a template
    // that already holds a query.
    url += "&telephone=" + url_encode(stored("KW_DATA_CUR_PHONE")) +
           "&awardid=" + url_encode(stored("KW_DATA_PRIZE_AWARD_ID")) +
           "&nickname=" + url_encode(stored("KW_DATA_CUR_NAME")) + "&key=" + key;
  }
  RequestGet(HTTP_REQ_TELEPHONE_PRIZES, url.c_str());
  return true;
}

void HttpManager::ParseTelephonePrizesInfo(long lResult, const char* data) {
  Json::Value root;
  if (lResult != 0 || !ParseAnswer(fromBrace(data), root)) return;
  if (JsonInt(root["code"]) != 0) {
    ShowNotice("异常", "兑换话费,服务器验证失败");
    return;
  }
  const Json::Value& body = root["data"];
  // The branch follows the function named in the answer, not the action that was requested. An
  // unknown function changes nothing.
  const std::string func = JsonText(JsonMember(body, "func"));
  if (func == "exchange") {
    // The ids are cleared first, so that the check after the loop sees those of this answer and
    // not leftovers.
    game().clrPrizesIDs();
    game().setPlayerPoints(static_cast<int>(JsonInt(JsonMember(body, "points"))));
    const Json::Value& list = items(JsonMember(body, "list"));
    for (const Json::Value& item : list) {
      const std::string award = JsonText(JsonMember(item, "awardid"));
      game().addPrizeID(award);
      // The download runs on this thread, so the screen hears of the prizes only after the
      // pictures have been tried.
      FetchPictureOnce(award, JsonText(JsonMember(item, "img")));
    }
    std::vector<std::string> ids;
    game().getPrizesIDS(ids);
    // With no prize ids the earlier prize list stays as it is and the screen is not told, although
    // the points above have been updated.
    if (ids.empty()) return;
    game().clrPrizeList();
    for (const Json::Value& item : list) {
      game().addPrizeList({JsonText(JsonMember(item, "name")), static_cast<int>(JsonInt(JsonMember(item, "points"))),
                           JsonText(JsonMember(item, "awardid"))});
    }
    if (m_pSceneListener) m_pSceneListener->OnRespPrizes(static_cast<int>(list.size()));
  } else if (func == "doexchange") {
    // Updated before the call, so that the listener finds the new balance in the cache.
    game().setPlayerPoints(static_cast<int>(JsonInt(JsonMember(body, "points"))));
    if (m_pSceneListener) m_pSceneListener->OnResExchangeSuccess();
  } else if (func == "getexchangelog") {
    game().clrPrizesLogsList();
    const Json::Value& logs = items(JsonMember(body, "logs"));
    for (const Json::Value& item : logs) {
      // The pictures are fetched in a pass of their own, before the first log entry enters the
      // cache.
      FetchPictureOnce(JsonText(JsonMember(item, "awardid")), JsonText(JsonMember(item, "img")));
    }
    for (const Json::Value& item : logs) {
      game().addPrizeLogList({JsonText(JsonMember(item, "id")), JsonText(JsonMember(item, "awardid")),
                              JsonText(JsonMember(item, "name")), JsonText(JsonMember(item, "mobile")),
                              JsonText(JsonMember(item, "orderno")), JsonText(JsonMember(item, "status"))});
    }
    if (m_pSceneListener) m_pSceneListener->OnResPrizesLog(static_cast<int>(logs.size()));
  } else if (func == "marquee") {
    game().clrPlayerExchangeInfoForZouMaDeng();
    const Json::Value& logs = items(JsonMember(body, "logs"));
    for (const Json::Value& item : logs) {
      game().addPlayerExchangeInfoForZouMaDeng({JsonText(JsonMember(item, "nickname")),
                                                JsonText(JsonMember(item, "awardid")), JsonText(JsonMember(item, "points"))});
    }
    if (m_pSceneListener) m_pSceneListener->OnResExchangeInfoForZouMaDeng(static_cast<int>(logs.size()));
  }
}

bool HttpManager::ObtainLogBOxInfo(const char* action) {
  if (!action || lobby().getGameID().empty() || lobby().getNumericID() == 0) return false;
  // This template takes the brand before the numeric id; the newer service's template takes them
  // the other way round.
  const std::string url =
      FillTemplate(game().getConfigText(GameConfigText::LineTimeBoxUrl),
                   {action, std::to_string(lobby().getBrandID()), std::to_string(lobby().getNumericID()),
                    lobby().getGameID()});
  RequestGet(HTTP_REQ_LINE_TIME_BOX, url.c_str());
  return true;
}

bool HttpManager::ObtainLogBOxInfo_New(const char* action) {
  if (!action) return false;
  int boxType = BOX_TYPE_NONE;
  int boxValue = 0;
  if (std::strcmp(action, "getpoints") != 0) {
    // -1 stands for "no entry matched". An entry whose own value is -1 is refused in the same way
    // by the check after the loop.
    boxValue = -1;
    std::string version;
    if (!SysFunc::GetBundleVersion(version)) version.clear();
    const std::string& channel = game().getChannelType();
    GameDataCache::TextMap ext;
    if (!game().getGameExt(0, ext)) ext.clear();
    // Entries are separated by commas and hold versions, channels, rooms, value and type. In
    // "1.2'1.3|70001-70009|5'6|2|1", version 1.3 on channel 70005 in room 6 matches and gives
    // value 2, type 1.
    for (const std::string& entry : split(ext["box_state"], ',')) {
      const std::vector<std::string> fields = split(entry, '|');
      if (fields.size() < 5) continue;
      if (!listed(fields[0], version) || !channelListed(fields[1], channel) ||
          !roomListed(fields[2], lobby().getRoomAppID())) {
        continue;
      }
      // The loop goes on after a match, so the last matching entry decides both the value and the
      // type.
      boxValue = std::atoi(fields[3].c_str());
      boxType = std::atoi(fields[4].c_str());
    }
    if (boxValue == -1 || lobby().getGameID().empty() || lobby().getNumericID() == 0) return false;
  }
  GameDataCache::TreasureBoxState& box = game().getTreasureBox();
  if (boxType == BOX_TYPE_SERVER) {
    // The numeric id comes before the brand here. The user id and session are encoded because they
    // are free text, unlike the numbers around them.
    const std::string url = FillTemplate(
        game().getConfigText(GameConfigText::LineTimeBoxUrlNew),
        {action, std::to_string(lobby().getNumericID()), std::to_string(lobby().getBrandID()), lobby().getGameID(),
         url_encode(lobby().getUserID()), url_encode(lobby().getTempSession()), std::to_string(boxValue)});
    RequestGet(HTTP_REQ_LINE_TIME_BOX_NEW, url.c_str());
    // Only the "playerinfo" request marks the box as waiting; ParseLineTimeBox clears the mark on
    // a delivered answer, even one that does not parse.
    if (std::strcmp(action, "playerinfo") == 0) box.requesting = true;
  } else if (boxType == BOX_TYPE_LOCAL) {
    // The local box is set up at once and no request goes out, so a true result does not promise a
    // later answer to the listener.
    box.firstFlag = true;
    box.countType = 0;
    box.boxValue = boxValue;
    box.secondsToNextLevel = -1.0f;
    box.secondFlag = false;
  }
  return true;
}

void HttpManager::ParseLineTimeBox(bool newer, long lResult, const char* data) {
  if (lResult != 0) return;
  GameDataCache::TreasureBoxState& box = game().getTreasureBox();
  box.requesting = false;
  Json::Value root;
  if (!ParseAnswer(fromBrace(data), root)) return;
  const Json::Value& body = root["data"];
  const Json::Value& r = JsonMember(body, "r");
  const std::string func = JsonText(JsonMember(body, "func"));
  const long long code = JsonInt(root["code"]);
  // A refused request leaves the box flags as they were. The screen is told only about a refused
  // draw, together with the service's message.
  if (code != BOX_OK && code != BOX_OK_AGAIN) {
    if (func == "getlottery" && m_pSceneListener) m_pSceneListener->OnRespLineBoxNoOpen(JsonText(root["message"]));
    return;
  }
  // The newer service puts this flag inside "r", the older one directly in "data". When it is off,
  // the other box fields keep their old values and the screen is not called.
  box.firstFlag = JsonFlag(newer ? JsonMember(r, "effect") : JsonMember(body, "effect"));
  if (!box.firstFlag) return;
  if (newer) {
    box.countType = static_cast<int>(JsonInt(JsonMember(r, "counttype")));
    box.secondFlag = JsonFlag(JsonMember(r, "finished"));
    box.pointsCount = static_cast<int>(JsonInt(JsonMember(r, "pointcnt")));
    // A points answer ends here: the count is stored, "up" and "below" stay untouched, and no
    // listener is called.
    if (func == "getpoints") return;
    box.first = static_cast<int>(JsonInt(JsonMember(r, "up")));
    box.second = static_cast<int>(JsonInt(JsonMember(r, "below")));
  } else {
    box.secondFlag = JsonFlag(JsonMember(body, "finished"));
    const Json::Value& next = JsonMember(r, "tonextleveltime");
    // The older service gives a remaining time in place of the newer one's counters; boxSeconds
    // keeps it within the range the box clock can count.
    box.secondsToNextLevel = boxSeconds(next);
  }
  bool won = false;
  std::vector<std::string> names;
  for (const Json::Value& item : items(JsonMember(r, "awardlist"))) {
    // Award lists also come with other functions, so the draw is checked too; otherwise showing a
    // list again would count the same win once more.
    if (func == "getlottery" && JsonText(JsonMember(item, "awardid")) == PHONE_CREDIT_AWARD) {
      recordPhoneCredit(JsonText(JsonMember(item, "cnt")));
      won = true;
    }
    names.push_back(JsonText(JsonMember(item, "awardname")));
  }
  // Has to follow the loop, because recordPhoneCredit has by then added this answer's wins to the
  // day counter.
  if (box.secondFlag) recordDayCount();
  std::string text = won ? "恭喜你抢到" : "开启宝箱获得";
  // The names are joined last first and without separators, so awards A and B appear as "BA"
  // between the opening and closing words.
  for (auto name = names.rbegin(); name != names.rend(); ++name) text += *name;
  text += won ? "，可进兑换中心换话费" : "，继续加油";
  // Checked this late so that the box state and the win records are kept even with no screen
  // running.
  if (!m_pSceneListener) return;
  // The text reaches the screen for a draw alone. Other answers of the newer service send an
  // update call instead, and those of the older one change just the cached state.
  if (func == "getlottery") {
    m_pSceneListener->OnRespLineBoxInfo(text);
  } else if (newer) {
    box.first = static_cast<int>(JsonInt(JsonMember(r, "up")));
    box.second = static_cast<int>(JsonInt(JsonMember(r, "below")));
    m_pSceneListener->OnRespLineBoxInfo_Update();
  }
}
