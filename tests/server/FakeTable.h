#pragma once
// A scripted table host for the server's tests: an ITable that seats
// players and lookers (SeatUser), drives a game logic through IGameLogic
// and records what the logic does to it:
//   - packets: every packet sent, to whom, decodable with the record readers;
//   - debugLines: every debugString line, formatted;
//   - calls: every report*, reqRemoveUser, occupySeat, xChangePlayerSeat and
//     userFilterChatMsg, as "name args" lines ("reqRemoveUser 1-3 1 0").
// A seat may answer what it receives (SeatUser's script, set with Script):
// its answer is queued and delivered only after the logic call that made it
// returns, as a real host does.
//
//   FakeTable table;
//   TestLogic logic;
//   table.Create(logic, "WaitLastReadyType='1';");
//   SeatUser& east = table.Sit(1, 1, 0, "east");
//   table.Post(east, msgPlayerStart{});
//   EXPECT_EQ(table.Records<msgPlayerDataEx>(east).back().PlayState, 2);

#include "server/IGameLogic.h"
#include "server/ITable.h"
#include "server/bistream.h"
#include "server/bostream.h"
#include "tests/server/SeatUser.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct SentPacket {
  const SeatUser* to = nullptr;
  unsigned short type = 0;
  std::vector<unsigned char> body;

  // The body read as record R (biosexception when it does not parse).
  template <typename R>
  R As() const {
    std::vector<unsigned char> copy = body;
    R rec{};
    bistream in(false);
    in.attach(reinterpret_cast<char*>(copy.data()), static_cast<long>(copy.size()));
    in >> rec;
    return rec;
  }
};

// Text forms of the framework's GB18030 fields, for comparisons.
std::string GB(const char* utf8);
std::string Utf8(const char* gb);

class FakeTable : public ITable {
 public:
  using Script = std::function<void(FakeTable&, SeatUser&, const SentPacket&)>;

  unsigned int gameID = 2012;
  unsigned int roomID = 3;
  int tableID = 7;
  int roomMode = 1;
  int playType = 1;
  int chairs = 4;
  bool exchangeSucceeds = true;

  std::vector<SentPacket> packets;
  std::vector<std::string> debugLines;
  std::vector<std::string> calls;

  // onCreate of the logic with this table.
  int Create(IGameLogic& logic, const std::string& rule);

  // Puts a user on the table without telling the logic.
  SeatUser& AddPlayer(unsigned int brand, unsigned int number, short seat, const std::string& nick);
  SeatUser& AddLooker(unsigned int brand, unsigned int number, short seat, const std::string& nick);
  // Takes him off the table without telling the logic.
  void RemoveUser(const SeatUser& user);

  // The host's entry: onTestPlayerEnter / onTestSeeerEnter, then, when
  // admitted, onUserEntered. A looker refused is taken off again.
  SeatUser& Sit(unsigned int brand, unsigned int number, short seat, const std::string& nick,
                bool relink = false);
  SeatUser& Watch(unsigned int brand, unsigned int number, short seat, const std::string& nick);
  // A user already on the table enters (again).
  void Enter(SeatUser& user, bool relink = false);
  // onUserWillLeave, then off the table.
  void Leave(SeatUser& user);
  // One packet from a seat (onSocketMessage); Post writes the record first.
  void Deliver(SeatUser& from, unsigned short type, const std::vector<unsigned char>& body);
  template <typename R>
  void Post(SeatUser& from, const R& rec);
  void Tick();
  void Command(SeatUser* user, int command, const std::string& args);
  // Runs any other logic call as a host call: answers queued meanwhile are
  // delivered when it returns.
  void Run(const std::function<void()>& call);

  // What a seat does with a packet it receives; it may Answer.
  void SetScript(SeatUser& user, Script script) { m_scripts[&user] = std::move(script); }
  // Queues a packet from the seat, delivered once the current call returns.
  void Answer(SeatUser& from, unsigned short type, const std::vector<unsigned char>& body);
  template <typename R>
  void AnswerRecord(SeatUser& from, const R& rec) {
    Answer(from, R::TYPE, Encode(rec));
  }

  // The packets sent to one user, their types, and those of type R decoded.
  std::vector<SentPacket> To(const SeatUser& user) const;
  std::vector<unsigned short> Types(const SeatUser& user) const;
  template <typename R>
  std::vector<R> Records(const SeatUser& user) const;
  // Forgets every recorded packet, line and call.
  void Clear();

  template <typename R>
  static std::vector<unsigned char> Encode(const R& rec) {
    std::vector<unsigned char> body(R::MAX_BODY);
    bostream out(false);
    out.attach(reinterpret_cast<char*>(body.data()), static_cast<long>(body.size()));
    out << rec;
    body.resize(static_cast<std::size_t>(out.length()));
    return body;
  }

  // ITable
  unsigned int getGameID() const override { return gameID; }
  const char* getGameName() const override { return "mahjong"; }
  unsigned int getRoomID() const override { return roomID; }
  const char* getRoomName() const override { return "room"; }
  int getTableID() const override { return tableID; }
  const char* getTableName() const override { return "table"; }
  int getRoomMode() const override { return roomMode; }
  int getPlayType() const override { return playType; }
  const char* getPlayTypeDesc() const override { return ""; }
  bool isTypeScoreLimitAboveZero() const override { return false; }
  int getChairs() const override { return chairs; }
  int getLuaIntValue(const std::string& text, const std::string& key) override;
  std::string getLuaStrValue(const std::string& text, const std::string& key) override;
  int callExpandFuction(int, const std::string&, std::string&) override { return 0; }
  RefPtr<IUser> getUser(unsigned int brand, unsigned int number) override;
  RefPtr<IUser> getPlayer(short seat) override;
  bool getNextPlayer(RefPtr<IUser>& cursor) override;
  bool getNextSeeer(RefPtr<IUser>& cursor) override;
  int getPlayerCount() override;
  int reportPlayerStart(RefPtr<IUser> user) override;
  int reportGameStart(long long*) override;
  int reportPlayerEnd(RefPtr<IUser> user, TALLY* tally) override;
  int reportGameEnd(TALLY*, int count) override;
  int punishUser(RefPtr<IUser>, TALLY*) override { return 0; }
  int chargeUser(RefPtr<IUser>, long long, const char*) override { return 0; }
  int calcAward(RefPtr<IUser>, const std::string&, const char*, long long&) override { return 0; }
  int reqRemoveUser(RefPtr<IUser> user, int a, int b) override;
  int reqEndGameTable(RefPtr<IUser>, int, int) override { return 0; }
  int reqChangeToSeeer(RefPtr<IUser>, int, std::string&) override { return 0; }
  int reqChangeToPlayer(RefPtr<IUser>, int, const std::string&, std::string&) override { return 0; }
  int occupySeat(short seat, bool held) override;
  bool xChangePlayerSeat(RefPtr<IUser> a, RefPtr<IUser> b) override;
  int saveFP(const unsigned char*, int, APPEAL*) override { return 0; }
  void debugString(const char* format, ...) override __attribute__((format(printf, 2, 3)));
  int writeGameInfo(RefPtr<IUser>, int, const std::string&) override { return 0; }
  int doChangeUserToRobot(RefPtr<IUser>, int) override { return 0; }
  int doCancelUserFromRobot(RefPtr<IUser>) override { return 0; }
  int reqSendGameCommand(RefPtr<IUser>, int, const std::string&, long) override { return 0; }
  int reqDoServerCommnad(RefPtr<IUser>, int, const std::string&, long) override { return 0; }
  int sendSocketMessage(const RefPtr<IUser>& user, short type, const char* body,
                        short length) override;
  int getIntValue(const std::string&) override { return 0; }
  const char* getStrValue(const std::string&) override { return ""; }
  int filterWords(char*, short) override { return 0; }
  const char* getLuaString() override { return ""; }
  int canContinueGame(RefPtr<IUser>) override { return 1; }
  int userFilterChatMsg(RefPtr<IUser> user, char* text, short flag) override;

 private:
  struct Queued {
    SeatUser* from;
    unsigned short type;
    std::vector<unsigned char> body;
  };

  SeatUser& Add(unsigned int brand, unsigned int number, short seat, const std::string& nick,
                short state);
  std::vector<SeatUser*> Players() const;
  std::vector<SeatUser*> Lookers() const;
  static bool Next(const std::vector<SeatUser*>& users, RefPtr<IUser>& cursor);

  IGameLogic* m_logic = nullptr;
  std::vector<std::unique_ptr<SeatUser>> m_users;  // in order of arrival
  std::map<const SeatUser*, Script> m_scripts;
  std::deque<Queued> m_queue;
  int m_depth = 0;
};

template <typename R>
void FakeTable::Post(SeatUser& from, const R& rec) {
  Deliver(from, R::TYPE, Encode(rec));
}

template <typename R>
std::vector<R> FakeTable::Records(const SeatUser& user) const {
  std::vector<R> records;
  for (const SentPacket& packet : packets) {
    if (packet.to == &user && packet.type == R::TYPE) records.push_back(packet.As<R>());
  }
  return records;
}
