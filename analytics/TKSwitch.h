#pragma once
// The dispatcher of analytics to the two services that live on the Android
// side: TalkingData, an outside service, and the maker's own channel (the
// operations ending in QX). It turns event maps into pair texts, adds the
// account values the channel carries with every event, and calls static
// methods of the registered bridge object's class. Nothing is queued or
// retried: a call that cannot be made is dropped, and no operation reports
// an error. Main thread only.
//
//   TKSwitch::EventMap map{{"按钮类型", "签到"}, {"登录渠道", channel}};
//   collector->onCustomTimesEveQX("80050", "功能按钮点击事件", map);
//
// The account values are process-wide, shared by every instance.

#include "app/bridge/JniMethodInfo.h"

#include <map>
#include <string>

class TKSwitch {
 public:
  // Ordered by the keys' bytes; every pair text walks it in that order.
  using EventMap = std::map<std::string, std::string>;

  virtual ~TKSwitch() = default;

  // TalkingData.
  void onInit(const std::string& appId, const std::string& channel);
  // At most the first ten entries (skipped ones counted); nothing is sent
  // when they give an empty text.
  void onEvent(const std::string& eventId, const EventMap& map);
  void onPlayerAccount(const std::string& nickname, char gender, int brandId, int numericId,
                       int gamesPlayed);

  // The maker's channel. onInitQX keeps the flag and the channel type,
  // onPlayerAccountQX the user's name, id and type, for the later events.
  void onInitQX(const std::string& appId, const std::string& channelType, const std::string& groupId,
                const std::string& firstGame);
  void onPlayerAccountQX(const std::string& firstLogin, const std::string& userName,
                         const std::string& userId, const std::string& userType);
  // The channel has no call for it: nothing is sent.
  void onLoginDurationQX(const std::string& seconds);
  // The channel's call takes no argument: the texts are not sent.
  void onLoginOutQX(const std::string& dayTotal, const std::string& sessionSeconds);
  void onEventSingleQX(const std::string& eventId);
  void onEventDoubleQX(const std::string& eventId, const std::string& name);
  // All entries; nothing is sent when they give an empty text.
  void onEventMapQX(const std::string& eventId, const std::string& name, const EventMap& map);
  // Add the account values (and "value") to the caller's map without
  // replacing the caller's entries, then as onEventMapQX. An empty map
  // sends nothing from onCustomTimesEveQX.
  void onCustomNumberEveQX(const std::string& eventId, const std::string& name,
                           const std::string& value, EventMap& map);
  void onCustomTimesEveQX(const std::string& eventId, const std::string& name, EventMap& map);
  // The fixed registration (6) and purchase (60) events.
  void onRegisterQX(const std::string& userName, const std::string& userType);
  void onPayShoppingQX(const std::string& payType, const std::string& price,
                       const std::string& itemId, const std::string& itemName);

  // The pairs "key,value" joined by ";", in key order, skipping an entry
  // whose key or value is empty; `limit` entries at most are visited.
  static std::string pairText(const EventMap& map, std::size_t limit = static_cast<std::size_t>(-1));
  // The level of a player with this many games (0 to 1000; 0 past the
  // last band).
  static int levelOfGames(int gamesPlayed);
  // "brand.numeric;level;brand;nickname;gender", gender "1" for '1', else "0".
  static std::string accountText(const std::string& nickname, char gender, int brandId,
                                 int numericId, int gamesPlayed);

  // Sets the account values back to their load-time state. For tests.
  static void resetAccount();
};

// The calls towards the Android side's bridge class. Each is dropped when
// the thread has no environment, when no bridge object is registered, or
// when the class lacks the method; the TalkingData ones also when a text is
// empty.
bool getEnvRI(JNIEnv** env);
// The class text is not used: the class is the registered object's. On
// success record.classID is a local reference the caller deletes.
bool getGlobalStaticMethodInfoRI(JniMethodInfo& record, const char* classPath,
                                 const char* methodName, const char* signature);
// A Java string of the text's bytes read in the charset (String(byte[],
// String)); null when it cannot be made.
jstring str2jstringRI(JNIEnv* env, const char* text, const char* charset);
// The UTF-8 text of a Java string; empty for null.
std::string jstring2stringRI(jstring text);

void onInit_android(const std::string& appId, const std::string& channel);
void onEvent_android(const std::string& eventId, const std::string& pairs);
void onPlayerAccount_android(const std::string& account);
void onInitQX_android(int firstGame, const std::string& brandId, const std::string& unknown1,
                      const std::string& unknown2, const std::string& unknown3,
                      const std::string& channelType, const std::string& digest);
void onPlayerAccountQX_android(int zero, int firstLogin, const std::string& userName,
                               const std::string& userId, const std::string& unknown1,
                               const std::string& userType, const std::string& unknown2,
                               const std::string& unknown3, const std::string& unknown4,
                               const std::string& unknown5, const std::string& channelType,
                               const std::string& unknown6);
void onLoginOutQX_android();
void onEventSingleQX_android(const std::string& eventId);
void onEventDoubleQX_android(const std::string& eventId, const std::string& name);
void onEventMapQX_android(const std::string& eventId, const std::string& name,
                          const std::string& pairs);
