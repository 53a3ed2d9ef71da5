/*
 * Counts player actions in a catalogue of known events and sends some of them straight on. The
 * first sharedData call that may create the collector fixes its ids, and these decide which of two
 * channels work. An action is looked up by category and event, and a count in the entry found is
 * raised; pushTimes with send set goes out through submit and onEvent instead. The scene path,
 * table changes and pending transitions live outside the object, so resetShared clears them
 * separately.
 */
#include "analytics/CDataCollect.h"

#include "analytics/CollectorSettings.h"
#include "app/bridge/SysFunc.h"
#include "app/caches/GameDataCache.h"
#include "GUI/Source/GuiHelpers.h"
#include "rules/CBaseFunc.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

// Reads 0 until onPlayerInfo has reported a login on the QX channel, then 1.
constexpr const char* FIRST_LOGIN_SETTING = "TDKEY_FIRST_LOGIN";
// Holds the comma-separated list of first-time reports already made, not a flag.
constexpr const char* NEW_PLAYER_ONLY_SETTING = "KW_DATA_IS_NEWPLAYER_ONLY";

constexpr const char* BEHAVIOUR = "统计行为";
// A category of its own in pushSituation, and the stem of the numbered ones, 1 to 19, that
// pushTimes searches.
constexpr const char* SITUATIONS = "统计次数";
constexpr int COUNT_CATEGORIES = 19;
// Marks an entry that takes any label: its events can be sent but are not counted.
constexpr const char* NO_LABELS = "NONE";

constexpr std::size_t EVENT_PAIRS = 10;
// Two events of EVENT_PAIRS each. Raising this alone would let the second event exceed its share.
constexpr std::size_t MOST_DATAS = 20;
constexpr std::size_t LONGEST_DATA_TEXT = 32;

// A static inside the function exists from the first use on, whatever order the sources are
// initialised in.
std::unique_ptr<CDataCollect>& shared() {
  static std::unique_ptr<CDataCollect> collector;
  return collector;
}

// A std::string must not be built from null, so optional arguments pass through here first.
const char* orEmpty(const char* text) { return text ? text : ""; }

// A count text one higher; a text that does not start with a number is 0.
void raise(std::string& count) { count = std::to_string(std::atoi(count.c_str()) + 1); }

// The client logic names the answer to a discard by a shorter name than the
// catalogue's transition does; both are the one point.
const char* pointName(const char* point) {
  return std::string_view(point) == "出牌回应" ? "出牌的回应" : point;
}

// The day number of today's date.
int today() {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  SysFunc::GetCurCalendar(year, month, day, hour, minute, second);
  return GameDataCache::ChangeData(year, month, day);
}

// Takes the days since the stored new-player day. Days without a category, negative ones included,
// give null, and TalKingDataNewPlayer then reports nothing.
const char* newPlayerCategory(int day) {
  switch (day) {
    case 0: return "新玩家行为(当日)";
    case 1: return "新玩家行为(隔日)";
    case 3: return "新玩家行为(第3日)";
    case 6: return "新玩家行为(第7日)";
    default: return nullptr;
  }
}

// The size is in bytes, not characters: ten Chinese characters of three UTF-8 bytes pass at 30,
// eleven fail at 33.
bool qualifies(const std::string& text) { return !text.empty() && text.size() <= LONGEST_DATA_TEXT; }

}  // namespace

CDataCollect* CDataCollect::sharedData(const char* talkingDataId, bool onlyGet, const char* qxId) {
  std::unique_ptr<CDataCollect>& collector = shared();
  // The ids matter only at creation; a later call with other ids gets the existing collector.
  if (!onlyGet && !collector) collector = std::make_unique<CDataCollect>(orEmpty(talkingDataId), orEmpty(qxId));
  return collector.get();
}

// Clears the state kept outside the object as well, or a new collector would go on with the old
// scene path, table changes and running transitions.
void CDataCollect::resetShared() {
  shared().reset();
  s_lastFirstAct.clear();
  s_scenePath.clear();
  s_tableChanges = 0;
  s_pending1.clear();
  s_pending2.clear();
  s_lastCheck = 0;
  s_checkStarted = false;
  s_dayClosed = false;
}

// Each channel depends on its own id alone. The flags have opposite senses: m_qxOn is true when
// working, m_talkingDataOff when silent.
CDataCollect::CDataCollect(const std::string& talkingDataId, const std::string& qxId)
    : m_qxOn(!qxId.empty()), m_talkingDataOff(talkingDataId.empty()) {
  if (!m_talkingDataOff) init();
}

// Looks up with find at both levels, so a miss adds nothing to the catalogue.
const TDD* CDataCollect::findEntry(const std::string& category, const std::string& event) const {
  const auto group = m_catalogue.find(category);
  if (group == m_catalogue.end()) return nullptr;
  const auto entry = group->second.find(getMapKey(category, event));
  return entry == group->second.end() ? nullptr : &entry->second;
}

TDD* CDataCollect::entryOf(const std::string& category, const std::string& event) {
  // Casting const away is sound because this method is not const and the entry belongs to this
  // object's catalogue.
  return const_cast<TDD*>(findEntry(category, event));
}

int CDataCollect::getTickCount() { return GetTickCount(); }

// An entry without labels raises its single count and ignores label and send. One with labels
// needs a label: it is either sent at once, as category, event and label, or counted for later,
// not both.
void CDataCollect::pushTimes(const char* event, const char* label, bool send, const char* category) {
  if (m_talkingDataOff || !event) return;
  std::string group = orEmpty(category);
  TDD* entry = nullptr;
  if (group.empty()) {
    // Stops at the first numbered category that knows the event and leaves its name in group,
    // which submit needs as the event id.
    for (int n = 1; n <= COUNT_CATEGORIES && !entry; ++n) {
      group = SITUATIONS + std::to_string(n);
      entry = entryOf(group, event);
    }
  } else {
    entry = entryOf(group, event);
  }
  if (!entry) return;
  const std::string text = orEmpty(label);
  if (!entry->labelMode()) {
    if (entry->counts.size() == 1) raise(entry->counts.begin()->second);
    return;
  }
  if (text.empty()) return;
  if (entry->labels == NO_LABELS) {
    if (send) submit(group.c_str(), event, text.c_str());
    return;
  }
  const auto count = entry->counts.find(text);
  // A label the entry does not list is dropped, even when it was to be sent.
  if (count == entry->counts.end()) return;
  if (send) {
    submit(group.c_str(), event, text.c_str());
  } else {
    raise(count->second);
  }
}

void CDataCollect::pushTimes_music(const char* event, const char* value, bool send) {
  pushTimes(event, formatDigit(value).c_str(), send, "");
}

void CDataCollect::pushFirstAct(const char* scene, const char* action) {
  if (m_talkingDataOff || !scene || !action) return;
  const std::string event = std::string(scene) + "第一";
  const std::string key = getMapKey(BEHAVIOUR, event);
  // Skips repeats until another scene's act has counted: the scenes A, A, B, A count A twice and B
  // once.
  if (!s_lastFirstAct.empty() && s_lastFirstAct == key) return;
  TDD* entry = entryOf(BEHAVIOUR, event);
  if (!entry) return;
  const auto count = entry->counts.find(action);
  if (count == entry->counts.end()) return;
  raise(count->second);
  // Remembered only after a count, so an action the entry does not know does not use up the
  // scene's first act.
  s_lastFirstAct = key;
}

void CDataCollect::pushSceneFlow(const char* scene) {
  if (m_talkingDataOff || !scene) return;
  SysFunc::SaveStringData(SCENE_SETTING, scene);
  // Keeps one mark, on the latest scene. The test for the label comes first, so an unlisted scene
  // does not wipe the earlier mark.
  if (TDD* left = entryOf(BEHAVIOUR, "在哪退出"); left && left->counts.count(scene)) {
    for (auto& [label, count] : left->counts) count = label == scene ? "1" : "";
  }
  const std::string path = s_scenePath.empty() ? std::string(scene) : s_scenePath + "->" + scene;
  TDD* flow = entryOf(BEHAVIOUR, "操作流程");
  if (!flow) return;
  // The first label containing the path decides. With the label "A->B->C", the scenes A and B
  // leave the path at "A->B", and C completes it, marks it and starts afresh. When no label
  // contains the longer path, the old one stays and the next scene is tried from there.
  for (auto& [label, count] : flow->counts) {
    if (label.find(path) == std::string::npos) continue;
    if (label == path) {
      count = "1";
      s_scenePath.clear();
    } else {
      s_scenePath = path;
    }
    return;
  }
}

void CDataCollect::pushSituation(const char* situation) {
  if (m_talkingDataOff || !situation) return;
  const std::string_view text = situation;
  if (text == "换桌") {
    ++s_tableChanges;
    return;
  }
  // Only these three situations close a series of table changes; others leave the number standing.
  const char* event = text == "开始"         ? "换桌到开始"
                      : text == "关闭"       ? "换桌退游戏"
                      : text == "退出游戏区" ? "换桌退游场"
                                             : nullptr;
  if (!event || s_tableChanges <= 0 || !m_catalogue.count(SITUATIONS)) return;
  if (TDD* entry = entryOf(SITUATIONS, event)) {
    if (entry->labelMode()) {
      // The number of changes is turned into one of the entry's range labels, and that label's
      // count goes up.
      const auto count =
          entry->counts.find(getNumDuration(static_cast<float>(s_tableChanges), entry->valueBounds, 0));
      if (count != entry->counts.end()) raise(count->second);
    } else if (entry->counts.size() == 1) {
      raise(entry->counts.begin()->second);
    }
  }
  // Reset even when no label matched, so one series is not carried into the next.
  s_tableChanges = 0;
}

void CDataCollect::pushTimePoint1(const char* point) { pushTimePoint("过渡时长1", s_pending1, point); }

void CDataCollect::pushTimePoint2(const char* point) { pushTimePoint("过渡时长2", s_pending2, point); }

// One point can both start and end transitions. With "A->B" in the catalogue, A at tick 1000
// starts it, and B at tick 3500 ends it with 2.5 seconds, which picks the range label to raise.
void CDataCollect::pushTimePoint(const char* category, Pending& pending, const char* point) {
  if (m_talkingDataOff || !point) return;
  const auto group = m_catalogue.find(category);
  if (group == m_catalogue.end()) return;
  const std::string name = pointName(point);
  const int now = getTickCount();
  const std::string from = name + "->";
  for (const auto& [key, entry] : group->second) {
    if (entry.event.find(from) != std::string::npos) pending.emplace(entry.event, now);
  }
  const std::string to = "->" + name;
  for (auto transition = pending.begin(); transition != pending.end();) {
    if (transition->first.find(to) == std::string::npos) {
      ++transition;
      continue;
    }
    if (TDD* entry = entryOf(category, transition->first)) {
      // Unsigned, so that a difference across the tick count's wrap holds.
      const auto elapsed = static_cast<unsigned>(now) - static_cast<unsigned>(transition->second);
      const auto count =
          entry->counts.find(getNumDuration(static_cast<float>(elapsed) / 1000, entry->valueBounds, 1));
      if (count != entry->counts.end()) raise(count->second);
    }
    // Erasing invalidates the iterator, so the scan begins again. It still ends, since each
    // restart has one transition fewer.
    pending.erase(transition);
    transition = pending.begin();
  }
}

void CDataCollect::TalKingDataNewPlayer(const char* action, const char* suffix) {
  const int day = today() - SysFunc::LoadIntData(NEW_PLAYER_DAY_SETTING);
  WriteLog(0, "TK:TalKingDataNewPlayer:%d", day);
  std::string version;
  SysFunc::GetBundleVersion(version);
  // Without a bundle version the label stays empty, suffix included, and pushTimes then drops it
  // for entries with labels.
  const std::string label = version.empty() ? std::string() : version + orEmpty(suffix);
  const char* category = newPlayerCategory(day);
  if (!category || !action) return;
  pushTimes(action, label.c_str(), true, category);
  // Follows the ordinary report with a second event, named with the prefix 首次, that is pushed once
  // per combination.
  TalKingDataNewPlayerFirst(("首次" + std::string(action)).c_str(), label.c_str(), category);
}

void TalKingDataNewPlayerFirst(const char* event, const char* label, const char* category) {
  std::string reported;
  if (!SysFunc::LoadStringData(NEW_PLAYER_ONLY_SETTING, reported)) reported.clear();
  std::vector<std::string> combinations;
  CBaseFunc::stovs(reported, ",", combinations);
  // The list is split at commas, so event, category and label must not contain one.
  const std::string combination = std::string(orEmpty(event)) + orEmpty(category) + orEmpty(label);
  if (std::find(combinations.begin(), combinations.end(), combination) != combinations.end()) return;
  CDataCollect::sharedData("", false, "")->pushTimes(event, label, true, category);
  if (!reported.empty()) reported += ',';
  reported += combination;
  SysFunc::SaveStringData(NEW_PLAYER_ONLY_SETTING, reported.c_str());
}

void CDataCollect::onPlayerInfo(const char* nickname, char gender, int brandId, int numericId,
                                int gamesPlayed) {
  const std::string name = orEmpty(nickname);
  if (m_qxOn) {
    const char* firstLogin = SysFunc::LoadIntData(FIRST_LOGIN_SETTING) == 0 ? "1" : "0";
    // Takes numericId before brandId, the reverse of onPlayerAccount below; both are ints there,
    // so a swap would go unnoticed.
    onPlayerAccountQX(firstLogin, name, std::to_string(numericId), std::to_string(brandId));
    SysFunc::SaveIntData(FIRST_LOGIN_SETTING, 1);
  }
  if (!m_talkingDataOff) onPlayerAccount(name, gender, brandId, numericId, gamesPlayed);
}

void CDataCollect::AddGameTimes() { ++m_gamesFinished; }

void CDataCollect::SetInterface_Type(const char* type) { m_interfaceType = orEmpty(type); }

void CDataCollect::submit(const char* eventId, const char* key, const char* value) {
  // A null or empty part stops the whole event.
  if (!eventId || !key || !value || !*eventId || !*key || !*value) return;
  onEvent(eventId, {{key, value}});
}

void CDataCollect::pushDatas(const char* eventId, const EventMap& map) {
  // A map of more than 20 pairs is dropped whole, not cut.
  if (m_talkingDataOff || !eventId || !*eventId || map.empty() || map.size() > MOST_DATAS) return;
  EventMap first;
  EventMap second;
  std::size_t at = 0;
  for (const auto& [key, value] : map) {
    if (qualifies(key) && qualifies(value)) (at < EVENT_PAIRS ? first : second).emplace(key, value);
    // Counts unfit pairs too, so the split goes by position in the map: 12 pairs with one unfit
    // among the first ten give events of 9 and 2.
    ++at;
  }
  if (!first.empty()) onEvent(eventId, first);
  if (!second.empty()) onEvent(eventId, second);
}
