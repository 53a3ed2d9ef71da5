#pragma once
// The process-wide store of what the lobby connection knows about the client
// and the logged-in account: configured ids and versions, the login identity
// and sessions, the relay servers, the players of the current room, the
// players and rankings of the running match, the sign-up lists of periodic
// matches, the room-client versions and the com-room and extra-area tables.
//
//   LobbyDataCache* cache = LobbyDataCache::sharedCache();
//   cache->setRoomMode(1000);
//   cache->changeMatchRank(record, 0);
//   std::vector<matchPlayerInfoX> top;
//   cache->getMatchRank(top, 10);
//
// Created on first use and kept until the process ends. Main thread only.
// Look-ups report absence by false (or 0) and leave their output unchanged.

#include "app/caches/LobbyCacheRecords.h"

#include <map>
#include <set>
#include <string>
#include <vector>

class LobbyDataCache {
 public:
  virtual ~LobbyDataCache() = default;
  static LobbyDataCache* sharedCache();

  // The user key: brand id in the high 32 bits, numeric id in the low 32
  // (taken as unsigned, so ids of 2^31 and above keep their brand apart).
  static long long UserID(int brand, int numeric);

  // Configured values (the lobby configuration; the game list may replace
  // the game id).
  const std::string& getGameID() const { return m_gameId; }
  void setGameID(const std::string& id) { m_gameId = id; }
  const std::string& getDefAreaID() const { return m_defAreaId; }
  void setDefAreaID(const std::string& id) { m_defAreaId = id; }
  int getDefAreaTypeID() const { return m_defAreaTypeId; }
  void setDefAreaTypeID(int id) { m_defAreaTypeId = id; }
  int getDefGameVersion() const { return m_defGameVersion; }
  void setDefGameVersion(int version) { m_defGameVersion = version; }
  const std::string& getDefLobbyVersion() const { return m_defLobbyVersion; }
  void setDefLobbyVersion(const std::string& version) { m_defLobbyVersion = version; }

  // Application ids and the room.
  const std::string& getDefAppId() const { return m_defAppId; }
  void setDefAppId(const std::string& id) { m_defAppId = id; }
  int getRoomAppID() const { return m_roomAppId; }
  void setRoomAppID(int id) { m_roomAppId = id; }
  int getMatchAppId() const { return m_matchAppId; }
  void setMatchAppId(int id) { m_matchAppId = id; }
  // 1000 continuous match room, 300 periodic match room, others ordinary.
  int getRoomMode() const { return m_roomMode; }
  void setRoomMode(int mode) { m_roomMode = mode; }
  const std::string& getRoomClientVersion() const { return m_roomClientVersion; }
  void setRoomClientVersion(const std::string& version) { m_roomClientVersion = version; }
  // -2 before any link, 1 linked, -1 failed or closed.
  int getSrsState() const { return m_srsState; }
  void setSrsState(int state) { m_srsState = state; }

  // Account.
  long getBrandID() const { return m_brandId; }
  void setBrandID(long id) { m_brandId = id; }
  int getAreaTypeID() const { return m_areaTypeId; }
  void setAreaTypeID(int id) { m_areaTypeId = id; }
  bool getIsAnony() const { return m_isAnony; }
  void setIsAnony(bool anony) { m_isAnony = anony; }
  bool getIsSavePwd() const { return m_isSavePwd; }
  void setIsSavePwd(bool save) { m_isSavePwd = save; }
  int getUserType() const { return m_userType; }
  void setUserType(int type) { m_userType = type; }
  const std::string& getUserName() const { return m_userName; }
  void setUserName(const std::string& name) { m_userName = name; }
  const std::string& getPassWord() const { return m_passWord; }
  void setPassWord(const std::string& password) { m_passWord = password; }
  const std::string& getUserID() const { return m_userId; }
  void setUserID(const std::string& id) { m_userId = id; }
  // The brand id and numeric id of the logged-in user; always true.
  bool getUserID(long& brand, long& numeric) const;
  const std::string& getPtID() const { return m_ptId; }
  void setPtID(const std::string& id) { m_ptId = id; }
  const std::string& getPtNumID() const { return m_ptNumId; }
  void setPtNumID(const std::string& id) { m_ptNumId = id; }
  const std::string& getIdentify() const { return m_identify; }
  void setIdentify(const std::string& identify) { m_identify = identify; }
  const std::string& getName() const { return m_name; }
  void setName(const std::string& name) { m_name = name; }
  // As received: GB18030.
  const std::string& getNickname() const { return m_nickname; }
  void setNickname(const std::string& nickname) { m_nickname = nickname; }
  unsigned long getNumericID() const { return m_numericId; }
  void setNumericID(unsigned long id) { m_numericId = id; }
  int getVipID() const { return m_vipId; }
  void setVipID(int id) { m_vipId = id; }
  // Set by the game list's "playtype".
  int getPlayType() const { return m_playType; }
  void setPlayType(int type) { m_playType = type; }
  unsigned char getSex() const { return m_sex; }
  void setSex(unsigned char sex) { m_sex = sex; }
  int getHead() const { return m_head; }
  void setHead(int head) { m_head = head; }
  int getRight() const { return m_right; }
  void setRight(int right) { m_right = right; }

  // Play-time values of the login answer.
  int getElimited() const { return m_eLimited; }
  void setElimited(int value) { m_eLimited = value; }
  int getEprotected() const { return m_eProtected; }
  void setEprotected(int value) { m_eProtected = value; }
  int getEUsedTime() const { return m_eUsedTime; }
  void setEUsedTime(int value) { m_eUsedTime = value; }
  int getEUsedDays() const { return m_eUsedDays; }
  void setEUsedDays(int value) { m_eUsedDays = value; }
  int getELevel() const { return m_eLevel; }
  void setELevel(int value) { m_eLevel = value; }
  const std::string& getProtectURL() const { return m_protectUrl; }
  void setProtectURL(const std::string& url) { m_protectUrl = url; }

  // Matches.
  long long getAwardPool() const { return m_awardPool; }
  void setAwardPool(long long pool) { m_awardPool = pool; }
  int getScorePercent() const { return m_scorePercent; }
  void setScorePercent(int percent) { m_scorePercent = percent; }
  int getZQMatchid() const { return m_zqMatchId; }
  void setZQMatchid(int id) { m_zqMatchId = id; }

  // Sessions: the temporary one of the web requests, the text form and the
  // 16 bytes of the binary login session.
  const std::string& getTempSession() const { return m_tempSession; }
  void setTempSession(const std::string& session) { m_tempSession = session; }
  const std::string& getSession() const { return m_sessionText; }
  void setSession(const std::string& session) { m_sessionText = session; }
  // Nothing for null; otherwise zero-fills the 16 bytes and copies the
  // first min(length, 16).
  void setSession(const void* data, unsigned length);
  // Nothing for null; otherwise copies all 16 bytes and sets length to 16.
  void getSession(void* out, unsigned& length) const;

  // Relay servers.
  void setSrsDatas(const std::vector<srsData>& servers) { m_srsDatas = servers; }
  // 1 with the copy, or 0 (output unchanged) when the list is empty.
  int getSrsDatas(std::vector<srsData>& out) const;
  int getSrsDataCnt() const { return static_cast<int>(m_srsDatas.size()); }
  bool getSrsData(int i, srsData& out) const;

  // Room players, by user key.
  void addPlayer(const PlayerInfoX& player);
  void deletePlayer(long brand, long numeric);
  bool getUserInfo(long long key, PlayerInfoX& out) const;
  bool getUserInfo(int brand, int numeric, PlayerInfoX& out) const;
  // The logged-in user's record.
  bool getUserInfo(PlayerInfoX& out) const;

  // Match players and rankings. Kind 0 is the score ranking, 1 and 2 the
  // periodic matches' rank rules. A record with rank 0 removes the player.
  void changeMatchRank(const matchPlayerInfoX& record, int kind);
  // Rescales every stored score by the score percent (compounding); 1.
  int resetPlayerSource();
  // Appends the ranked players of the room's mode with their ranks, at most
  // count of them (-1: all); answers the number appended.
  int getMatchRank(std::vector<matchPlayerInfoX>& out, int count) const;
  // The record with its current rank; false when absent.
  bool getMatchUserInfo(long long key, matchPlayerInfoX& out) const;
  bool getMatchUserInfo(int brand, int numeric, matchPlayerInfoX& out) const;
  bool getMatchUserInfo(matchPlayerInfoX& out) const;
  // The logged-in user's rank; 0 when not in the match.
  int getSelfMatchRank() const;
  // The number of ranked players of the room's mode.
  int getTotalMatchUser() const;
  void cleanMatchUserInfo();

  // Periodic matches.
  bool getZQMatchInfo(int id, ZQMatchInfo& out) const;
  void setZQMatchInfo(int id, const ZQMatchInfo& info) { m_zqMatchInfos[id] = info; }
  // Current match id 0 and both id lists emptied; the settings stay.
  void cleanZQMatchInfo();
  void addZQMatchId(int id) { m_zqMatchIds.push_back(id); }
  void addZQMatchAppId(int id) { m_zqMatchAppIds.push_back(id); }
  void getZQMatchIds(std::vector<int>& out) const { out = m_zqMatchIds; }
  void getZQMatchAppIds(std::vector<int>& out) const { out = m_zqMatchAppIds; }
  void setZQMatchSubid(int match, int subId) { m_zqMatchSubIds[match] = subId; }
  // 0, and an entry made, for a match not yet known.
  int getZQMatchSubid(int match) { return m_zqMatchSubIds[match]; }
  void setIsBeyondExitNum(int match, bool beyond) { m_beyondExitNum[match] = beyond; }
  bool getIsBeyondExitNum(int match) const;

  // Sign-up lists per match id.
  void addSignupPlayer(int match, const matchPlayerInfoX& player);
  void deleteSignupPlayer(int match, const matchPlayerInfoX& player);
  void restSignupPlayer(int match);
  int getSignupPlayerCnt(int match) const;

  // Tables.
  void setExtraAreaInfo(const std::map<int, std::string>& areas) { m_extraAreas = areas; }
  void getExtraAreaInfo(std::map<int, std::string>& out) const { out = m_extraAreas; }
  void setComRooms(const std::map<std::string, std::string>& rooms) { m_comRooms = rooms; }
  void getComRooms(std::map<std::string, std::string>& out) const { out = m_comRooms; }
  // Ignored for an empty kind; otherwise stores or replaces.
  void addRoomClientVersion(const std::string& kind, const std::string& version);
  void getRoomClientVersions(std::map<std::string, std::string>& out) const {
    out = m_roomClientVersions;
  }

  // Files of the writable directory, by plain relative name (an absolute
  // name or one with a ".." part is refused with a log line). The loaded
  // buffer holds length + 1 bytes, the last 0, and is released with free.
  bool loadFileByName(const std::string& name, unsigned char*& data, int* length) const;
  bool saveFile(const unsigned char* data, int length, const std::string& name) const;

  // CBaseFunc::stovs: every piece, empty ones kept.
  static void stovs(const std::string& text, const std::string& separator,
                    std::vector<std::string>& out);
  // "k=v;k2=v2": each piece that splits at "=" into exactly two parts sets
  // out[k] = v (later keys win).
  static void getLuaValue(const std::string& text, std::map<std::string, std::string>& out);

 private:
  struct RuleOneOrder {
    bool operator()(const matchPlayerInfoX& a, const matchPlayerInfoX& b) const;
  };
  struct RuleTwoOrder {
    bool operator()(const matchPlayerInfoX& a, const matchPlayerInfoX& b) const;
  };
  using ScoreRanking = std::set<matchPlayerInfoX>;
  using RuleOneRanking = std::set<matchPlayerInfoX, RuleOneOrder>;
  using RuleTwoRanking = std::set<matchPlayerInfoX, RuleTwoOrder>;

  LobbyDataCache() = default;
  // The rank rule of the current periodic match; 0 when it is not stored.
  int currentRankRule() const;
  // Walks the ranking of the room's mode from the top with each player's
  // rank; the visitor answers false to stop. Other modes walk nothing.
  template <typename Visit>
  void walkRoomRanking(Visit visit) const;
  void eraseFromRanking(const matchPlayerInfoX& record, int kind);
  void insertIntoRanking(const matchPlayerInfoX& record, int kind);

  static LobbyDataCache* m_ptrLobbyDataCache;

  std::string m_gameId;
  std::string m_defAppId;
  int m_roomAppId = 0;
  int m_matchAppId = 61;
  int m_roomMode = 0;
  std::string m_roomClientVersion;
  int m_srsState = -2;
  std::string m_defAreaId;
  long m_brandId = 0;
  int m_defAreaTypeId = 0;
  int m_areaTypeId = 0;
  int m_defGameVersion = 0;
  std::string m_defLobbyVersion;
  bool m_isAnony = false;
  bool m_isSavePwd = true;
  int m_userType = 10;
  std::string m_userName;
  std::string m_passWord;
  std::string m_userId;
  std::string m_ptId;
  std::string m_ptNumId;
  std::string m_identify;
  std::string m_name;
  std::string m_nickname;
  unsigned long m_numericId = 0;
  int m_vipId = 0;
  int m_playType = 2;
  unsigned char m_sex = 0;
  int m_head = 0;
  int m_right = 0;
  int m_eLimited = 0;
  int m_eProtected = 0;
  int m_eUsedTime = 0;
  int m_eUsedDays = 0;
  int m_eLevel = 0;
  std::string m_protectUrl;
  long long m_awardPool = 0;
  int m_scorePercent = 0;
  int m_zqMatchId = 0;
  std::string m_tempSession;
  std::string m_sessionText;
  unsigned char m_session[16] = {};

  std::vector<srsData> m_srsDatas;
  std::map<long long, PlayerInfoX> m_players;
  std::map<long long, matchPlayerInfoX> m_matchPlayers;
  ScoreRanking m_scoreRanking;
  RuleOneRanking m_ruleOneRanking;
  RuleTwoRanking m_ruleTwoRanking;
  std::map<int, ZQMatchInfo> m_zqMatchInfos;
  std::map<int, std::map<long long, matchPlayerInfoX>> m_signupPlayers;
  std::vector<int> m_zqMatchAppIds;
  std::vector<int> m_zqMatchIds;
  std::map<int, int> m_zqMatchSubIds;
  std::map<int, bool> m_beyondExitNum;
  std::map<int, std::string> m_extraAreas;
  std::map<std::string, std::string> m_comRooms;
  std::map<std::string, std::string> m_roomClientVersions;
};
