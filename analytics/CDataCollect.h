#pragma once
// The process-wide analytics collector. It holds the catalogue of countable
// entries (built at creation when a TalkingData app id is given, with the
// counts an earlier run stored and did not send), the operations through
// which the rest of the system reports what happens, the bucketing of
// measured values into label texts, and the start and close reports. Counts
// accumulate in memory and are reported to TalkingData when the application
// goes to the background or closes, or kept in the settings store when there
// is no network; only a few operations send at once. No operation reports
// an error: what the catalogue does not hold is ignored. Main thread only.
//
//   CDataCollect* data = CDataCollect::sharedData("", false, "");
//   data->pushTimes("进入帮助", "", false, "");      // counted, sent at close
//   data->pushTimePoint1("房间");                    // stops "启动->房间"
//
// Texts are plain C texts; a null pointer is a missing text.

#include "analytics/TDD.h"
#include "analytics/TKSwitch.h"

#include <map>
#include <string>
#include <vector>

class CDataCollect : public TKSwitch {
 public:
  // Entries of one category by entry key ("category|event").
  using EntryMap = std::map<std::string, TDD>;
  using Catalogue = std::map<std::string, EntryMap>;
  // A category's report: pair key to the values still to send.
  using ReportMap = std::map<std::string, std::vector<std::string>>;

  // The collector; made from the two ids on the first call without
  // onlyGet, whose ids every later call ignores. Null with onlyGet before it
  // was made. It lives for the process.
  static CDataCollect* sharedData(const char* talkingDataId, bool onlyGet, const char* qxId);
  // Drops the collector and every process-wide value of the counting and
  // the daily check. For tests.
  static void resetShared();

  CDataCollect(const std::string& talkingDataId, const std::string& qxId);
  ~CDataCollect() override = default;

  // Counting; each does nothing while TalkingData is off or without its
  // first text.
  // Counts the label of the event's entry (in the given category, or the
  // first of "统计次数1".."统计次数19" that holds it), or with `send` sends
  // it at once instead.
  void pushTimes(const char* event, const char* label, bool send, const char* category);
  // pushTimes with the percent label of a volume.
  void pushTimes_music(const char* event, const char* value, bool send);
  // The first action taken in a scene since a first action was counted in
  // another.
  void pushFirstAct(const char* scene, const char* action);
  // The scene entered: stored as the last scene, the where-left mark, and the
  // operation path so far.
  void pushSceneFlow(const char* scene);
  // "换桌" counts table changes; "开始", "关闭" and "退出游戏区" report them.
  void pushSituation(const char* situation);
  // Starts the transitions from the point and stops those to it, of
  // "过渡时长1" or "过渡时长2"; a stopped one counts its seconds' bucket.
  void pushTimePoint1(const char* point);
  void pushTimePoint2(const char* point);
  // A new player's action on the first, second, fourth and seventh day,
  // sent at once, and its first-time form once per combination.
  void TalKingDataNewPlayer(const char* action, const char* suffix);
  // The logged-in account, to the channel and to TalkingData.
  void onPlayerInfo(const char* nickname, char gender, int brandId, int numericId, int gamesPlayed);
  void AddGameTimes();
  void SetInterface_Type(const char* type);
  const std::string& GetInterface_Type() const { return m_interfaceType; }
  // One TalkingData event of one pair; nothing when a text is empty.
  void submit(const char* eventId, const char* key, const char* value);
  // An event map sent at once in at most two events; nothing for a map of
  // more than 20 entries, entries of texts 1 to 32 bytes long only.
  void pushDatas(const char* eventId, const EventMap& map);
  static int getTickCount();

  // Start and close.
  // Initialises both services, reports an abnormal end of the run before,
  // starts the day counters. The keyword is not used.
  void onAppStart(const char* talkingDataId, const char* qxId, const char* qxGroupId,
                  const char* channelType, const char* keyword);
  // The day counters again after the background.
  void onAppResume();
  // The daily check, every 30 seconds.
  void onUpdate();
  // The session report on the channel; the counts to TalkingData, or to the
  // settings store without network.
  void onAppClose();
  // The report of each category's counts, in the categories' order.
  void getEventsList(const std::vector<const EntryMap*>& categories, std::vector<ReportMap>& report) const;
  // Sends the report as events of at most ten pairs, each pass from the
  // first key taking the last value of each list; the lists are emptied.
  void submit(const char* eventId, ReportMap& report);
  // "category|event" into its two parts; both unchanged unless the key has
  // exactly two.
  static void takePartKey(const std::string& key, std::string& category, std::string& event);
  void saveToLocalData(const std::vector<const EntryMap*>& categories) const;
  void clearMapsData();

  // Texts.
  // "a|b"; empty when either is missing or empty.
  static std::string getMapKey(const char* a, const char* b);
  static std::string getMapKey(const std::string& a, const std::string& b);
  // The percent label of a volume 0 to 100; empty otherwise.
  static std::string formatDigit(const char* text);
  // A bound with at most `places` decimals and no trailing zero.
  static std::string getNumByteDec(float value, int places);
  // The label "lower-upper" or ">last" of a value; empty below the first
  // bound, and for fewer than two bounds.
  static std::string getNumDuration(float value, const std::vector<float>& bounds, int places);
  // Appends the ascending bounds of an interval text, or 1 to 500 for "ALL".
  static void parseIntervals(const std::string& text, std::vector<float>& bounds);
  static void stovf(const std::string& text, const std::string& separator, std::vector<float>& out);
  // A count, empty, for every non-empty label; existing counts stay.
  static void setDataKey(const std::string& labels, std::map<std::string, std::string>& counts);

  // The catalogue, for reading.
  const Catalogue& getCatalogue() const { return m_catalogue; }
  // The entry of the event in the category; null when there is none.
  const TDD* findEntry(const std::string& category, const std::string& event) const;

 private:
  using Pending = std::map<std::string, int>;

  // The catalogue, with the counts stored before.
  void init();
  void initMaps(const std::string& category, const std::string& key, const std::string& labels,
                TDD& entry);
  static void loadTDDMapData(const std::string& category, const std::string& event,
                             std::map<std::string, std::string>& counts);
  TDD* entryOf(const std::string& category, const std::string& event);
  void pushTimePoint(const char* category, Pending& pending, const char* point);
  void startDayCounters();
  void reportSession();
  std::vector<const EntryMap*> categories() const;
  void removeStoredCopies(const std::vector<const EntryMap*>& categories) const;

  bool m_qxOn = false;
  Catalogue m_catalogue;
  bool m_talkingDataOff = true;
  std::string m_interfaceType;
  int m_sessionStart = 0;
  int m_gamesFinished = 0;

  // Process-wide, never stored.
  static inline std::string s_lastFirstAct;
  static inline std::string s_scenePath;
  static inline int s_tableChanges = 0;
  static inline Pending s_pending1;
  static inline Pending s_pending2;
  static inline int s_lastCheck = 0;
  static inline bool s_checkStarted = false;
  static inline bool s_dayClosed = false;
};

// Sends a new player's first-time action once per combination of event,
// category and label, and keeps the combination in the settings store.
void TalKingDataNewPlayerFirst(const char* event, const char* label, const char* category);
