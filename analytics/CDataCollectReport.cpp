// CDataCollect: the start, the daily check and the close report.
#include "analytics/CDataCollect.h"

#include "analytics/CollectorSettings.h"
#include "app/bridge/SysFunc.h"
#include "app/caches/GameDataCache.h"
#include "GUI/Source/GuiHelpers.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Drives the collector through a run: start, resume, the periodic check near midnight, and close.
// The settings store links these steps: a run mark written at start and replaced at close reveals
// a run that never closed, and a clock, a date and a day total carry the time of use from one
// stretch to the next. At close the catalogue is turned into one ReportMap per category, sent, and
// then cleared in memory and in the store; if nothing can be sent, the counts are stored instead.
// The category list and the report are matched by index and must keep the same order.
constexpr const char* FIRST_GAME_SETTING = "TDKEY_FIRST_GAME";
constexpr const char* ABNORMAL_EXIT_SETTING = "程序异常退出";
// Second of the day from which the current stretch is measured; 0 stands for midnight.
constexpr const char* CLOCK_SETTING = "TDKEY_CLOCK";
constexpr const char* DATE_SETTING = "TDKEY_DATE";
// Seconds of use in the stretches already closed on the date under DATE_SETTING.
constexpr const char* DAY_DURATION_SETTING = "TDKEY_DAY_DURATION";

// Written at start once the old mark has been read. Finding it at the next start means that
// onAppClose did not run in between.
constexpr int RUNNING = 2;
constexpr int CLOSED = 1;
constexpr int CHECK_SECONDS = 30;
constexpr int MINUTE_MS = 60000;
// Number of bounds that "ALL" produces, 1 to 500; countValue recognises such an entry by this size
// alone.
constexpr int ALL_BOUNDS = 500;

struct Calendar {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;

  static Calendar now() {
    Calendar c;
    SysFunc::GetCurCalendar(c.year, c.month, c.day, c.hour, c.minute, c.second);
    return c;
  }
  // The window is 60 seconds and the check runs about every 30, so regular updates hit it at least
  // once.
  bool lastMinute() const { return hour == 23 && minute == 59; }
  int secondsOfDay() const { return hour * 3600 + minute * 60 + second; }
  int date() const { return year * 10000 + month * 100 + day; }
};

// Whether a TalkingData event could reach the Android side now.
bool talkingDataReachable() {
  // Only looks the method up and does not call it. A successful lookup leaves a local reference to
  // the class, which is released here so that repeated calls do not pile them up.
  JniMethodInfo record;
  if (!getGlobalStaticMethodInfoRI(record, "com/qx/sysfunc/SysFunc", "onEventTalkingData",
                                   "(Ljava/lang/String;Ljava/lang/String;)V"))
    return false;
  record.env->DeleteLocalRef(record.classID);
  return true;
}

// The value of a count reported in count mode.
std::string countValue(int count, const std::vector<float>& bounds) {
  // Ordinary bounds give a bucket, so 7 with "5-10" among them reports "5-10". "ALL" reports the
  // exact number from 1 to 499 and ">=500" from 500 on; a count below 1 gives an empty text, which
  // getEventsList leaves out.
  if (bounds.size() != ALL_BOUNDS) return CDataCollect::getNumDuration(static_cast<float>(count), bounds, 0);
  if (count < 1) return {};
  if (count > ALL_BOUNDS - 1) return ">=500";
  return std::to_string(count);
}

}  // namespace

void CDataCollect::onAppStart(const char* talkingDataId, const char* qxId, const char* qxGroupId,
                              const char* channelType, const char* /*keyword*/) {
  const auto text = [](const char* t) { return std::string(t ? t : ""); };
  // Read once before anything is written, because both services and the end of this method depend
  // on whether this is the first run.
  const int first = SysFunc::LoadIntData(FIRST_GAME_SETTING);
  if (m_qxOn) {
    onInitQX(text(qxId), text(channelType), text(qxGroupId), first == 0 ? "1" : "0");
    m_sessionStart = getTickCount();
  }
  if (m_talkingDataOff) {
    if (first == 0) SysFunc::SaveIntData(FIRST_GAME_SETTING, 1);
    return;
  }
  onInit(text(talkingDataId), text(channelType));
  // Has to come before RUNNING is saved below, or each start would look like the end of an aborted
  // run.
  if (SysFunc::LoadIntData(ABNORMAL_EXIT_SETTING) == RUNNING) {
    std::string scene = "DEF";
    // If no scene was stored, the name is set back to "DEF" whatever the failed load left in it,
    // and the report says "场景_DEF".
    if (!SysFunc::LoadStringData(SCENE_SETTING, scene)) scene = "DEF";
    ReportMap report{{ABNORMAL_EXIT_SETTING, {"场景_" + scene}}};
    submit("异常统计", report);
  }
  SysFunc::SaveIntData(ABNORMAL_EXIT_SETTING, RUNNING);
  startDayCounters();
  // Reads the first-run flag again, which is still 0 here on a first run only because it is saved
  // at the very end; saving it earlier would keep the new-player day from being stored.
  if (SysFunc::LoadIntData(FIRST_GAME_SETTING) == 0 && SysFunc::LoadIntData(NEW_PLAYER_DAY_SETTING) == 0) {
    const Calendar now = Calendar::now();
    const int day = GameDataCache::ChangeData(now.year, now.month, now.day);
    WriteLog(0, "TK:firstDay:%d", day);
    SysFunc::SaveIntData(NEW_PLAYER_DAY_SETTING, day);
  }
  if (first == 0) SysFunc::SaveIntData(FIRST_GAME_SETTING, 1);
}

void CDataCollect::startDayCounters() {
  const Calendar now = Calendar::now();
  SysFunc::SaveIntData(CLOCK_SETTING, now.lastMinute() ? 0 : now.secondsOfDay());
  // A new date starts the day total at 0, while a further start on the same date keeps it, so that
  // the stretches of one day add up.
  if (SysFunc::LoadIntData(DATE_SETTING) != now.date()) {
    SysFunc::SaveIntData(DAY_DURATION_SETTING, 0);
    SysFunc::SaveIntData(DATE_SETTING, now.date());
  }
}

void CDataCollect::onAppResume() {
  if (!m_talkingDataOff) startDayCounters();
}

void CDataCollect::onUpdate() {
  if (m_talkingDataOff && !m_qxOn) return;
  const int now = getTickCount();
  if (!s_checkStarted) {
    s_checkStarted = true;
    s_lastCheck = now;
    return;
  }
  // The unsigned difference stays right when the tick count wraps. Whole seconds are compared:
  // 29999 ms gives 29 and returns, 30000 ms gives 30 and goes on.
  if ((static_cast<unsigned>(now) - static_cast<unsigned>(s_lastCheck)) / 1000 < CHECK_SECONDS) return;
  s_lastCheck = now;
  const Calendar calendar = Calendar::now();
  // Once the day is reported, further checks before midnight do nothing. The first check outside
  // hour 23 opens the new day and measures it from midnight.
  if (s_dayClosed) {
    if (calendar.hour != 23) {
      s_dayClosed = false;
      SysFunc::SaveIntData(CLOCK_SETTING, 0);
    }
    return;
  }
  if (!calendar.lastMinute()) return;
  // Read before it is zeroed, since the duration below needs the old start. From 22:00:00, stored
  // as 79200, the report is 86340 - 79200 = 7140 seconds.
  const int clock = SysFunc::LoadIntData(CLOCK_SETTING);
  SysFunc::SaveIntData(CLOCK_SETTING, 0);
  SysFunc::SaveIntData(DAY_DURATION_SETTING, 0);
  onLoginDurationQX(std::to_string(calendar.hour * 3600 + calendar.minute * 60 - clock));
  s_dayClosed = true;
}

void CDataCollect::reportSession() {
  std::string version;
  SysFunc::GetBundleVersion(version);
  const std::string channel = GameDataCache::sharedCache()->getChannelType();
  const int now = getTickCount();
  // Whole minutes, rounded down: 150000 ms gives 2. The start is then moved to now, so the next
  // report covers only the time after this one.
  const unsigned minutes = (static_cast<unsigned>(now) - static_cast<unsigned>(m_sessionStart)) / MINUTE_MS;
  m_sessionStart = now;
  EventMap played{{"登录渠道", channel}, {"版本号", version}};
  onCustomNumberEveQX("80020", "单次游戏时长(分)", std::to_string(minutes), played);
  EventMap games{{"登录渠道", channel}, {"版本号", version}};
  onCustomNumberEveQX("80021", "单次游戏盘数", std::to_string(m_gamesFinished), games);
  m_gamesFinished = 0;

  const Calendar calendar = Calendar::now();
  const int clock = SysFunc::LoadIntData(CLOCK_SETTING);
  const int dayDuration = SysFunc::LoadIntData(DAY_DURATION_SETTING);
  // From 09:00:00 to 10:00:00 this is 36000 - 32400 = 3600; with 1800 seconds from before, 5400 is
  // saved and both 5400 and 3600 are sent. The result is negative when the time of day lies before
  // the stored clock, and then counts as 0.
  int stretch = calendar.secondsOfDay() - clock;
  if (stretch < 0) stretch = 0;
  SysFunc::SaveIntData(DAY_DURATION_SETTING, dayDuration + stretch);
  onLoginOutQX(std::to_string(dayDuration + stretch), std::to_string(stretch));
}

// The pointers lead into m_catalogue and are valid as long as its categories stay. The order is
// that of the map's sorted names, not of the catalogue table.
std::vector<const CDataCollect::EntryMap*> CDataCollect::categories() const {
  std::vector<const EntryMap*> list;
  for (const auto& [name, entries] : m_catalogue) list.push_back(&entries);
  return list;
}

void CDataCollect::onAppClose() {
  if (m_qxOn) reportSession();
  if (m_talkingDataOff) return;
  SysFunc::SaveIntData(ABNORMAL_EXIT_SETTING, CLOSED);
  int type = 0, level = 0, allLevel = 0;
  SysFunc::GetCurNet(type, level, allLevel);
  const std::vector<const EntryMap*> list = categories();
  // Counts that could not leave are kept, as without network.
  if (type == 0 || !talkingDataReachable()) {
    // The counts also stay in memory. A later save writes the full count over the same key, so
    // nothing is added twice.
    saveToLocalData(list);
    return;
  }
  std::vector<ReportMap> report;
  getEventsList(list, report);
  // report[i] is sent under the name of list[i], so the two must have equal length.
  if (report.size() != list.size()) return;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i]->empty()) continue;
    std::string category;
    std::string event;
    // An EntryMap does not hold its category's name, so it is taken from the first key: "统计次数4|…"
    // gives "统计次数4", which becomes the event id.
    takePartKey(list[i]->begin()->first, category, event);
    submit(category.c_str(), report[i]);
  }
  // Without this, the next start would load counts that have already been sent and report them
  // again.
  removeStoredCopies(list);
  clearMapsData();
}

void CDataCollect::getEventsList(const std::vector<const EntryMap*>& categories,
                                 std::vector<ReportMap>& report) const {
  report.clear();
  for (const EntryMap* entries : categories) {
    // Added even for a category with nothing to report, which keeps the indexes in step. The
    // reference is used only until the next emplace_back, which may move the elements.
    ReportMap& pairs = report.emplace_back();
    for (const auto& [key, entry] : *entries) {
      std::vector<std::string> values;
      if (entry.labelMode()) {
        for (const auto& [label, count] : entry.counts) {
          const int n = std::atoi(count.c_str());
          if (entry.reportBounds.empty()) {
            // Repeats the label once per count, so 房间 counted twice and 单机 once give three values
            // under one key; submit then spreads them over three events.
            for (int i = 0; i < n; ++i) values.push_back(label);
            continue;
          }
          const std::string bucket = getNumDuration(static_cast<float>(n), entry.reportBounds, 0);
          // The label joins the key here, so each label has its own pair: 音乐 with label "0%-20%"
          // counted 7 times becomes "音乐0%-20%" with "5-10".
          if (!bucket.empty()) pairs.emplace(entry.event + label, std::vector<std::string>{bucket});
        }
      } else if (entry.counts.size() == 1) {
        const std::string value = countValue(std::atoi(entry.counts.begin()->second.c_str()), entry.reportBounds);
        if (!value.empty()) pairs.emplace(entry.event, std::vector<std::string>{value});
      }
      if (!values.empty()) pairs.emplace(entry.event, std::move(values));
    }
  }
}

void CDataCollect::submit(const char* eventId, ReportMap& report) {
  if (!eventId || !*eventId || report.empty()) return;
  // Each pass takes one value per key, as an event map cannot hold a key twice. With two values
  // for A and one for B, the first event has A and B, the second only A. Each pass that sends
  // something also shortens a list, so the loop ends.
  for (;;) {
    EventMap event;
    for (auto& [key, values] : report) {
      if (values.empty()) continue;
      event.emplace(key, values.back());
      values.pop_back();
      if (event.size() == 10) break;
    }
    if (event.empty()) return;
    onEvent(eventId, event);
  }
}

void CDataCollect::saveToLocalData(const std::vector<const EntryMap*>& categories) const {
  for (const EntryMap* entries : categories) {
    for (const auto& [key, entry] : *entries) {
      for (const auto& [label, count] : entry.counts) {
        // key is already "category|event", so adding the label gives the name that loadTDDMapData
        // looks up at the next creation.
        if (!count.empty()) SysFunc::SaveStringData(getMapKey(key, label).c_str(), count.c_str());
      }
    }
  }
}

void CDataCollect::removeStoredCopies(const std::vector<const EntryMap*>& categories) const {
  for (const EntryMap* entries : categories) {
    for (const auto& [key, entry] : *entries) {
      for (const auto& [label, count] : entry.counts) SysFunc::RemoveData(getMapKey(key, label).c_str());
    }
  }
}

void CDataCollect::clearMapsData() {
  for (auto& [name, entries] : m_catalogue) {
    for (auto& [key, entry] : entries) {
      // Empties the count but keeps the label, because the label slots are made only in init and
      // later counting and reports rely on them.
      for (auto& [label, count] : entry.counts) count.clear();
    }
  }
}
