#pragma once
// The table of the single-player server: the ITable the game logic plays
// on, holding the table's users in order of arrival and the game logic it
// owns. Packets to users go out through the owning CTestServer; results
// are added to the players' stored statistics.

#include "server/CPlayer.h"
#include "server/IGameLogic.h"
#include "server/ITable.h"

#include <memory>
#include <string>
#include <vector>

class CTestServer;

class CCTable : public ITable {
 public:
  CCTable() = default;
  CCTable(const CCTable&) = delete;
  CCTable& operator=(const CCTable&) = delete;
  ~CCTable() override;

  // A new game logic on the rule string (the old one is deleted); 1, or 0
  // when none could be made.
  int CreateTable(const std::string& rule);
  void InitTable() { m_users.clear(); }
  void SetServer(CTestServer* server) { m_pServer = server; }
  IGameLogic* GetGameLogic() const { return m_pGameLogic.get(); }
  void OnTimer();
  int ProcessPackage(RefPtr<CPlayer> player, short type, const char* data, unsigned short length);
  // Admits and enters the player; 1, or 0 when the logic refused him (he
  // leaves the table).
  int LogicEnterPlayer(RefPtr<CPlayer> player);
  // The host's start command for the player.
  void AutoStart(RefPtr<CPlayer> player);
  // The seated player (not a looker) with the ids.
  RefPtr<CPlayer> getRobot(unsigned int brand, unsigned int number);
  // Adds every tally to its player's statistics and stores them.
  void SaveRobotsInfo(TALLY* tallies, int count);
  // A user joins the set; false when he is in it already.
  bool AddUser(RefPtr<CPlayer> player);
  void RemoveUser(const IUser* user);
  const std::vector<RefPtr<CPlayer>>& Users() const { return m_users; }

  unsigned int getGameID() const override { return 0; }
  const char* getGameName() const override { return "游戏名称"; }
  unsigned int getRoomID() const override { return 1; }
  const char* getRoomName() const override { return "单机游戏"; }
  int getTableID() const override { return 1; }
  const char* getTableName() const override { return "单机游戏"; }
  int getRoomMode() const override { return 0; }
  int getPlayType() const override { return 1; }
  const char* getPlayTypeDesc() const override { return nullptr; }
  bool isTypeScoreLimitAboveZero() const override { return false; }
  int getChairs() const override;
  int getLuaIntValue(const std::string& text, const std::string& key) override;
  std::string getLuaStrValue(const std::string& text, const std::string& key) override;
  int callExpandFuction(int, const std::string&, std::string&) override { return 0; }
  RefPtr<IUser> getUser(unsigned int brand, unsigned int number) override;
  RefPtr<IUser> getPlayer(short seat) override;
  // The player getPlayer answers, without taking a reference. Every packet
  // the server sends asks it: in the header, so that it inlines.
  CPlayer* SeatedAt(short seat) const {
    for (const RefPtr<CPlayer>& p : m_users) {
      if (p->seat == seat && !p->IsLooker()) return p.get();
    }
    return nullptr;
  }
  bool getNextPlayer(RefPtr<IUser>& cursor) override;
  bool getNextSeeer(RefPtr<IUser>& cursor) override;
  int getPlayerCount() override;
  int reportPlayerStart(RefPtr<IUser>) override { return 1; }
  // Every seated user plays.
  int reportGameStart(long long*) override;
  int reportPlayerEnd(RefPtr<IUser>, TALLY*) override { return 1; }
  // Stores the statistics, then seats the players again: robots start at
  // once, the others are offered the start.
  int reportGameEnd(TALLY* tallies, int count) override;
  int punishUser(RefPtr<IUser>, TALLY*) override { return 1; }
  int chargeUser(RefPtr<IUser>, long long, const char*) override { return 1; }
  int calcAward(RefPtr<IUser>, const std::string&, const char*, long long&) override { return 0; }
  int reqRemoveUser(RefPtr<IUser> user, int a, int b) override;
  int reqEndGameTable(RefPtr<IUser>, int, int) override { return 1; }
  int reqChangeToSeeer(RefPtr<IUser>, int, std::string&) override { return 0; }
  int reqChangeToPlayer(RefPtr<IUser>, int, const std::string&, std::string&) override { return 0; }
  int occupySeat(short, bool) override { return 0; }
  bool xChangePlayerSeat(RefPtr<IUser> a, RefPtr<IUser> b) override;
  int saveFP(const unsigned char*, int, APPEAL*) override { return 0; }
  void debugString(const char*, ...) override __attribute__((format(printf, 2, 3))) {}
  int writeGameInfo(RefPtr<IUser>, int, const std::string&) override { return 0; }
  int doChangeUserToRobot(RefPtr<IUser>, int) override { return 0; }
  int doCancelUserFromRobot(RefPtr<IUser>) override { return 0; }
  int reqSendGameCommand(RefPtr<IUser>, int, const std::string&, long) override { return 1; }
  int reqDoServerCommnad(RefPtr<IUser>, int, const std::string&, long) override { return 0; }
  int sendSocketMessage(const RefPtr<IUser>& user, short type, const char* body,
                        short length) override;
  int getIntValue(const std::string&) override { return 0; }
  const char* getStrValue(const std::string&) override { return ""; }
  int filterWords(char*, short) override { return 0; }
  const char* getLuaString() override { return m_strLua.c_str(); }
  int canContinueGame(RefPtr<IUser>) override { return 0; }
  int userFilterChatMsg(RefPtr<IUser> user, char* text, short length) override;

  // Operations of the table that the game logic's interface does not name.
  int regLuaVariable() { return 1; }
  int reqGetServerMessage() { return 1; }
  int getMatchMode() { return 1; }
  int eliminateMatchRight() { return 0; }
  int getGameNeedPlayNum() { return 0; }
  int reportGameEndEx() { return 0; }
  int doChangeToRobot() { return 0; }

 private:
  // The user's place in the set, or the set's end.
  std::vector<RefPtr<CPlayer>>::iterator Find(const IUser* user);
  // getNextPlayer (Lookers false) or getNextSeeer: the cursor moved to the
  // next such user after it (the first when null); false, unmoved, at the
  // end.
  template <bool Lookers>
  bool Following(RefPtr<IUser>& cursor);

  std::vector<RefPtr<CPlayer>> m_users;
  // Where the walk found the user it answered last.
  std::size_t m_lastNext = 0;
  std::string m_strLua;
  std::unique_ptr<IGameLogic> m_pGameLogic;
  CTestServer* m_pServer = nullptr;
};
