// The single-player host: the table's lookups and iteration, the end of a
// game, entering players, the routes and the timer, and the robot
// identities with their statistics.

#include "server/CCTable.h"
#include "server/CConsoleClient.h"
#include "server/CTestServer.h"
#include "server/FrameworkRecords.h"
#include "server/IConsoleServer.h"
#include "server/MahMessages.h"
#include "server/RobotsInfo.h"
#include "server/ServerClock.h"
#include "tools/harness/GameHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

// Makes a user that belongs to no table yet. The brand stays as the constructor leaves it; the
// lookups below find these users under brand 1.
RefPtr<CPlayer> Player(unsigned int number, short seat, short state) {
  RefPtr<CPlayer> player(new CPlayer());
  player->numberID = number;
  player->seat = seat;
  player->state = state;
  return player;
}

TEST(CCTableTest, RuleLookupsOnTheHostsRule) {
  CCTable table;
  std::string rule;
  IConsoleServer::GetGameRule(rule);
  EXPECT_EQ(table.getLuaStrValue(rule, "CanChat"), "1");
  // "Can" is only the beginning of a key in the rule, and a key has to match whole.
  EXPECT_EQ(table.getLuaStrValue(rule, "Can"), "");
  EXPECT_EQ(table.getLuaIntValue("startbtn=1", "startbtn"), 1);
  // The same key reads as "1" through the string lookup but as 0 through the integer lookup, which
  // does take the bare startbtn=1 above. Options of the host's rule therefore have to be read as
  // strings.
  EXPECT_EQ(table.getLuaIntValue(rule, "CanChat"), 0);
  EXPECT_EQ(table.getChairs(), 4);
  EXPECT_STREQ(table.getRoomName(), "单机游戏");
  EXPECT_EQ(table.getMatchMode(), 1);
}

TEST(CCTableTest, LookupsSkipLookersAndIterationKeepsArrivalOrder) {
  CCTable table;
  // Shares seat 1 with south and joins earlier, so a lookup by seat that did not skip lookers
  // would answer this user.
  const RefPtr<CPlayer> looker = Player(7, 1, CPlayer::STATE_LOOKER);
  const RefPtr<CPlayer> east = Player(1, 0, CPlayer::STATE_SEATED);
  const RefPtr<CPlayer> south = Player(2, 1, CPlayer::STATE_PLAYING);
  // At the table but neither player nor looker: left out of the count and of both walks.
  const RefPtr<CPlayer> away = Player(3, 2, CPlayer::STATE_NONE);
  for (const auto& p : {looker, east, south, away}) EXPECT_TRUE(table.AddUser(p));
  // A user already in the set is refused, so nobody is met twice in one walk.
  EXPECT_FALSE(table.AddUser(east));
  EXPECT_EQ(table.getPlayer(1).get(), south.get());
  EXPECT_FALSE(table.getUser(1, 7));
  EXPECT_EQ(table.getUser(1, 2).get(), south.get());
  EXPECT_EQ(table.getPlayerCount(), 2);
  // An empty cursor asks for the first user. Each successful step moves it to the user found.
  RefPtr<IUser> cursor;
  ASSERT_TRUE(table.getNextPlayer(cursor));
  EXPECT_EQ(cursor.get(), east.get());
  ASSERT_TRUE(table.getNextPlayer(cursor));
  EXPECT_EQ(cursor.get(), south.get());
  EXPECT_FALSE(table.getNextPlayer(cursor));
  RefPtr<IUser> seer;
  ASSERT_TRUE(table.getNextSeeer(seer));
  EXPECT_EQ(seer.get(), looker.get());
  EXPECT_FALSE(table.getNextSeeer(seer));
  // A cursor outside the set starts from the beginning.
  RefPtr<IUser> stranger(Player(9, 3, CPlayer::STATE_SEATED).get());
  ASSERT_TRUE(table.getNextPlayer(stranger));
  EXPECT_EQ(stranger.get(), east.get());
  // East moves from seat 0 to south's seat 1.
  EXPECT_TRUE(table.xChangePlayerSeat(RefPtr<IUser>(east), RefPtr<IUser>(south)));
  EXPECT_EQ(east->seat, 1);
  // Starting the game moves east from seated to playing.
  EXPECT_EQ(table.reportGameStart(nullptr), 1);
  EXPECT_EQ(east->state, CPlayer::STATE_PLAYING);
  EXPECT_EQ(table.reqRemoveUser(RefPtr<IUser>(east), 1, 0), 1);
  // Only south is left; the looker and the user without a state do not count.
  EXPECT_EQ(table.getPlayerCount(), 1);
}

// The set may change between two steps of a walk: the walk goes on after
// the cursor wherever it now stands, or from the beginning once it has left.
TEST(CCTableTest, IterationFollowsTheSetAsItChanges) {
  struct Case {
    const char* name;
    int cursor;   // index of the user answered last
    int removed;  // index of the user who then leaves
    int next;     // index answered next, -1 none
  };
  // In the first case user 0 leaves while the cursor is on user 1. The cursor now stands at place
  // 0, so place 1, user 2, comes next; a remembered index would step to place 2 and miss that
  // user. In the second case the cursor itself is gone, so the walk starts over at user 0.
  const Case cases[] = {
      {"one before the cursor leaves", 1, 0, 2},
      {"the cursor leaves", 1, 1, 0},
      {"one after the cursor leaves", 0, 1, 2},
      {"the last one's cursor after the first leaves", 2, 0, -1},
  };
  for (const Case& c : cases) {
    CCTable table;
    const RefPtr<CPlayer> users[] = {Player(1, 0, CPlayer::STATE_SEATED),
                                     Player(2, 1, CPlayer::STATE_SEATED),
                                     Player(3, 2, CPlayer::STATE_SEATED)};
    for (const auto& p : users) table.AddUser(p);
    RefPtr<IUser> cursor;
    // Takes cursor + 1 steps from the empty cursor: index 0 needs one, index 2 needs three.
    for (int step = 0; step <= c.cursor; ++step) ASSERT_TRUE(table.getNextPlayer(cursor)) << c.name;
    ASSERT_EQ(cursor.get(), users[c.cursor].get()) << c.name;
    // The users array still holds the player, so the cursor and the comparisons below keep
    // pointing at a live object.
    table.RemoveUser(users[c.removed].get());
    const bool more = table.getNextPlayer(cursor);
    EXPECT_EQ(more, c.next >= 0) << c.name;
    if (more) {
      EXPECT_EQ(cursor.get(), users[c.next].get()) << c.name;
    }
  }
}

// The user after `cursor` as the iteration is stated: behind the cursor's
// place in the set, from the beginning when it has none.
CPlayer* WalkFromThePlace(const std::vector<RefPtr<CPlayer>>& users, const IUser* cursor,
                          bool lookers) {
  auto place = std::find_if(users.begin(), users.end(),
                            [cursor](const RefPtr<CPlayer>& p) { return p.get() == cursor; });
  // place + 1 may already be the end, in which case the loop does not run and the answer is null.
  // An unknown cursor and an empty one both begin at the front.
  place = cursor && place != users.end() ? place + 1 : users.begin();
  for (; place != users.end(); ++place) {
    const short state = (*place)->state;
    // For players two states are excluded, which leaves the seated and the playing ones.
    if (lookers ? state == CPlayer::STATE_LOOKER
                : state != CPlayer::STATE_NONE && state != CPlayer::STATE_LOOKER) {
      return place->get();
    }
  }
  return nullptr;
}

// Both walks, stepped over a seeded set that gains, loses and changes users
// between the steps and with cursors that left or never were in it, answer
// as the walk from the cursor's place.
TEST(CCTableTest, WalksAnswerAsTheWalkFromTheCursorsPlace) {
  const short states[] = {CPlayer::STATE_NONE, CPlayer::STATE_SEATED, CPlayer::STATE_PLAYING,
                          CPlayer::STATE_LOOKER};
  // A fixed seed repeats the same run each time, so the step printed by a failure can be reached
  // again.
  unsigned int seed = 41;
  const auto pick = [&seed](std::size_t bound) {
    // The unsigned product wraps by definition. The upper bits are used because the low bits of
    // such a generator repeat after few steps.
    seed = seed * 1103515245u + 12345u;
    return static_cast<std::size_t>((seed >> 16) % bound);
  };
  CCTable table;
  // Keeps everyone who left alive. Case 4 can then put a departed user into a cursor, and no new
  // player can get a departed one's address and be taken for it.
  std::vector<RefPtr<CPlayer>> gone;
  // Index 0 is the cursor of the players' walk, index 1 that of the lookers'.
  RefPtr<IUser> cursors[2];
  unsigned int number = 0;
  for (int step = 0; step < 20000; ++step) {
    // A reference to the table's own vector, so it shows each change at once.
    const auto& users = table.Users();
    switch (pick(8)) {
      case 0:
        // At most six users, which keeps ends of the set and departed cursors frequent. All sit at
        // seat 0, since the walks go by state alone.
        if (users.size() < 6) table.AddUser(Player(++number, 0, states[pick(std::size(states))]));
        break;
      case 1:
        if (!users.empty()) {
          // Copied before the removal, so the pointer given to RemoveUser stays valid while the
          // table lets go of its own reference.
          gone.push_back(users[pick(users.size())]);
          table.RemoveUser(gone.back().get());
        }
        break;
      case 2:
        // Changes the state behind the table's back: who counts as a looker has to be read at each
        // step and cannot be remembered.
        if (!users.empty()) users[pick(users.size())]->state = states[pick(std::size(states))];
        break;
      case 3:
        cursors[pick(2)] = nullptr;
        break;
      case 4:
        if (!gone.empty()) cursors[pick(2)] = gone[pick(gone.size())].get();
        break;
      default: {
        const bool lookers = pick(2) == 1;
        RefPtr<IUser>& cursor = cursors[lookers ? 1 : 0];
        const IUser* const before = cursor.get();
        // Worked out before the table is asked, because the call overwrites the cursor.
        CPlayer* const expected = WalkFromThePlace(users, before, lookers);
        const bool more = lookers ? table.getNextSeeer(cursor) : table.getNextPlayer(cursor);
        ASSERT_EQ(more, expected != nullptr) << step;
        // A walk that finds nobody leaves its cursor where it was.
        ASSERT_EQ(cursor.get(), expected ? expected : before) << step;
        break;
      }
    }
  }
}

TEST(CCTableTest, ResultsGoIntoThePlayersStatistics) {
  CCTable table;
  const RefPtr<CPlayer> player = Player(1000, 0, CPlayer::STATE_SEATED);
  player->playTypeScore = 100000;
  table.AddUser(player);
  // The third value says how the round ended, 1 for a win and 4 for an escape, and the fourth is
  // the score. Both tallies of number 1000 count: 100000 + 25 - 8 = 100017, with one win and one
  // escape. The tally of 1099 finds no player and changes nothing.
  TALLY tallies[3] = {};
  tallies[0] = {1, 1000, 1, 25, 0, {}, 0};
  tallies[1] = {1, 1000, 4, -8, 0, {}, 0};
  tallies[2] = {1, 1099, 2, -50, 0, {}, 0};  // no longer at the table
  table.SaveRobotsInfo(tallies, 3);
  EXPECT_EQ(player->playTypeScore, 100017);
  EXPECT_EQ(player->win, 1);
  EXPECT_EQ(player->escape, 1);
  EXPECT_EQ(player->lose, 0);
}

// The stored text is the one the layout's printf form gives, for any
// numbers a player may hold and names of any length.
TEST(RobotsInfoTest, StatisticsTextIsThePrintfLayout) {
  // The smallest value is written as a subtraction because its digits without the sign do not fit
  // a long long.
  const long long scores[] = {0, -5, 100000, 9223372036854775807LL, -9223372036854775807LL - 1};
  const int counts[] = {0, 7, -1, 2147483647, -2147483647 - 1};
  // The layout prints the number as a signed int, so 4294967295 appears as -1.
  const unsigned int numbers[] = {1000, 1011, 0, 4294967295u};
  unsigned int state = 7;
  const auto pick = [&state](std::size_t bound) {
    state = state * 1103515245u + 12345u;
    return static_cast<std::size_t>((state >> 16) % bound);
  };
  for (int round = 0; round < 500; ++round) {
    CPlayer player;
    player.numberID = numbers[pick(std::size(numbers))];
    player.playTypeScore = scores[pick(std::size(scores))];
    player.win = counts[pick(std::size(counts))];
    player.lose = counts[pick(std::size(counts))];
    player.draw = counts[pick(std::size(counts))];
    player.escape = counts[pick(std::size(counts))];
    player.sex = static_cast<unsigned char>(pick(256));
    player.nickName.assign(pick(300), static_cast<char>('a' + pick(26)));
    // The %s of the layout stops at a zero byte, so the stored text must stop there too. The
    // length 7 is needed here, or the string would itself end at its leading zero byte and add
    // nothing.
    if (pick(4) == 0) player.nickName += std::string("\0hidden", 7);
    // Large enough that snprintf cuts nothing: at most 299 characters of name and fewer than 100
    // for the numbers and separators.
    std::vector<char> expected(512);
    std::snprintf(expected.data(), expected.size(), "%d#%lld#%d#%d#%d#%d#%d#%s",
                  static_cast<int>(player.numberID), player.playTypeScore, player.win, player.lose,
                  player.draw, player.escape, static_cast<int>(player.sex),
                  player.nickName.c_str());
    ASSERT_EQ(RobotsInfo::Format(player), expected.data()) << round;
  }
}

class Sender : public IConsoleSender {
 public:
  int packets = 0;
  int released = 0;
  int SendMsg(int, const char*, int) override {
    ++packets;
    return 0;
  }
  void SetConsole(IConsoleClient* client) override {
    // Being handed a null client is how a sender learns that its console is gone.
    if (!client) ++released;
  }
};

TEST(ConsoleTest, SeatZeroTakesTheFirstIdentityAndRobotsDistinctOnes) {
  FakeClock clock(1700000000);
  Sender sender;
  IConsoleClient* console = IConsoleClient::CreateConsoleClient(&sender, 0, false, false);
  ASSERT_NE(console, nullptr);
  EXPECT_EQ(console->GetMyNumID(), 1000u);
  console->UserEnter(false);
  CTestServer& server = *CTestServer::Current();
  // A set, so two robots with the same identity would leave fewer than three entries.
  std::set<unsigned int> numbers;
  for (short seat = 1; seat < 4; ++seat) {
    const RefPtr<IUser> robot = server.GetTable().getPlayer(seat);
    ASSERT_TRUE(robot);
    EXPECT_TRUE(robot->isRobot());
    EXPECT_GE(robot->getNumberID(), 1001u);
    EXPECT_LE(robot->getNumberID(), 1011u);
    numbers.insert(robot->getNumberID());
  }
  EXPECT_EQ(numbers.size(), 3u);
  const RefPtr<IUser> human = server.GetTable().getPlayer(0);
  // The statistics a user begins with when nothing was stored for the identity.
  EXPECT_EQ(human->getPlayTypeScore(), 100000);
  EXPECT_EQ(human->getWin(), 0);
  EXPECT_GT(sender.packets, 0);
  IConsoleClient::ReleaseConsoleClient(console);
  EXPECT_EQ(CTestServer::Current(), nullptr);
}

TEST(ConsoleTest, IdentitiesRunOutWithoutLooping) {
  FakeClock clock(1700000000);
  Sender sender;
  IConsoleClient* console = IConsoleClient::CreateConsoleClient(&sender, 0, false, false);
  CTestServer& server = *CTestServer::Current();
  // There are twelve identities, 1000 to 1011. The console holds the first, so eleven robots use
  // up the rest, and further requests for a robot or a console must fail instead of searching on.
  for (int i = 1; i <= 11; ++i) EXPECT_TRUE(server.MakeOnePlayer(1, true)) << i;
  EXPECT_FALSE(server.MakeOnePlayer(2, true));
  EXPECT_EQ(IConsoleClient::CreateConsoleClient(&sender, 2, false, true), nullptr);
  // Free identities again, but every slot is taken.
  server.InitTestServer();
  // The list has room for twelve users; the thirteenth is refused.
  for (int i = 0; i < 12; ++i) EXPECT_TRUE(server.ListAddPlayer(i == 0 ? 0 : 1)) << i;
  EXPECT_FALSE(server.ListAddPlayer(0));
  IConsoleClient::ReleaseConsoleClient(console);
}

TEST(ConsoleTest, OnlySeatZerosConsoleDrivesTheServer) {
  FakeClock clock(1700000000);
  Sender first;
  Sender second;
  IConsoleClient* zero = IConsoleClient::CreateConsoleClient(&first, 0, false, false);
  IConsoleClient* two = IConsoleClient::CreateConsoleClient(&second, 2, false, true);
  ASSERT_NE(two, nullptr);
  // The second console joined the server that the first one created.
  EXPECT_EQ(CTestServer::Current()->GetTable().Users().size(), 2u);
  zero->UserEnter(false);
  two->UserEnter(true);
  // A start record of twelve zero bytes; both players have to be ready before the timer can show
  // who drives the game.
  const std::vector<char> ready(12, 0);
  zero->ReceiveMessage(msgPlayerStart::TYPE, ready.data(), 12);
  two->ReceiveMessage(msgPlayerStart::TYPE, ready.data(), 12);
  const int before = first.packets;
  for (int i = 0; i < 5; ++i) {
    clock.advance(1);
    two->OnTimer();
  }
  // Five seconds went by on the clock without a packet, so the ones that follow come from the
  // timer of seat 0's console and not from the time alone.
  EXPECT_EQ(first.packets, before);
  for (int i = 0; i < 5; ++i) {
    clock.advance(1);
    zero->OnTimer();
  }
  EXPECT_GT(first.packets, before);
  // Releasing one console takes the server and the other console with it.
  IConsoleClient::ReleaseConsoleClient(zero);
  // Only zero was released, yet the second sender was told as well. The pointer two is dead from
  // here on and must not be released again.
  EXPECT_EQ(second.released, 1);
  EXPECT_EQ(CTestServer::Current(), nullptr);
}

TEST(ConsoleTest, PacketsToRobotsReachNobodyAndStrangersStillReachTheLogic) {
  FakeClock clock(1700000000);
  Sender sender;
  IConsoleClient* console = IConsoleClient::CreateConsoleClient(&sender, 0, false, false);
  console->UserEnter(false);
  CTestServer& server = *CTestServer::Current();
  const int before = sender.packets;
  const char body[1] = {0};
  // Seat 1 holds a robot, which has no console to send to.
  server.sendSocketMessage(server.GetTable().getPlayer(1), 17, body, 1);
  EXPECT_EQ(sender.packets, before);
  server.sendSocketMessage(server.GetTable().getPlayer(0), 17, body, 1);
  EXPECT_EQ(sender.packets, before + 1);
  // No player: the logic answers nothing, and nothing breaks.
  EXPECT_EQ(server.DealGameMessage({}, 8, nullptr, 0), 0);
  // Beyond 16 bits: refused before the logic.
  EXPECT_EQ(server.DealGameMessage(server.ListFindPlayer(0), 0x10008, body, 1), 0);
  // Cut to 16 bits, the type 0x10008 would pass as 8 and this length as 0. The body is one byte
  // long, so a length of 0x10000 must be refused before anything reads that far.
  EXPECT_EQ(server.DealGameMessage(server.ListFindPlayer(0), 8, body, 0x10000), 0);
  IConsoleClient::ReleaseConsoleClient(console);
}

// The first user of the set at the seat who is not a looker.
const IUser* FirstSeatedAt(const std::vector<RefPtr<CPlayer>>& users, short seat) {
  for (const RefPtr<CPlayer>& p : users) {
    // Several users can share a seat, and then the order of the set decides.
    if (p->seat == seat && p->state != CPlayer::STATE_LOOKER) return p.get();
  }
  return nullptr;
}

// Over seeded seat exchanges and state changes, a packet reaches each
// console exactly when the table's player at the seat of the console's
// player is the addressed user.
TEST(ConsoleTest, PacketsReachTheConsolesWhoseSeatHoldsTheUser) {
  FakeClock clock(1700000000);
  Sender senders[2];
  IConsoleClient* consoles[2] = {IConsoleClient::CreateConsoleClient(&senders[0], 0, false, false),
                                 IConsoleClient::CreateConsoleClient(&senders[1], 2, false, true)};
  CTestServer& server = *CTestServer::Current();
  // Seat 2 now holds both the second console's player and a robot, so the run begins with a shared
  // seat.
  for (const int seat : {1, 2, 3}) ASSERT_TRUE(server.MakeOnePlayer(seat, true));
  // Never added to the table. The player outlives the temporary that made it because this RefPtr
  // takes its own hold on the object.
  const RefPtr<IUser> stranger(Player(77, 1, CPlayer::STATE_SEATED).get());
  const auto& users = server.GetTable().Users();
  const short states[] = {CPlayer::STATE_SEATED, CPlayer::STATE_PLAYING, CPlayer::STATE_LOOKER};
  unsigned int seed = 5;
  const auto pick = [&seed](std::size_t bound) {
    seed = seed * 1103515245u + 12345u;
    return static_cast<std::size_t>((seed >> 16) % bound);
  };
  int expected[2] = {};
  const char body[1] = {0};
  for (int step = 0; step < 5000; ++step) {
    switch (pick(4)) {
      case 0:
        server.GetTable().xChangePlayerSeat(RefPtr<IUser>(users[pick(users.size())]),
                                            RefPtr<IUser>(users[pick(users.size())]));
        break;
      case 1:
        users[pick(users.size())]->state = states[pick(std::size(states))];
        break;
      default: {
        // Two choices beyond the users themselves: the stranger and no user at all, neither of
        // which may reach a console.
        const std::size_t choice = pick(users.size() + 2);
        const RefPtr<IUser> user = choice < users.size()    ? RefPtr<IUser>(users[choice])
                                   : choice == users.size() ? stranger
                                                            : RefPtr<IUser>();
        for (int c = 0; c < 2; ++c) {
          // Looked up for every packet, as the exchanges move the console's own player from seat
          // to seat.
          const RefPtr<CPlayer> own =
              server.ListFindPlayer(consoles[c]->GetMyBrandID(), consoles[c]->GetMyNumID());
          // The seat decides, not the identity. When a robot stands first at the seat of a
          // console's player, packets for the robot reach that console, and two consoles at one
          // seat both get the same packet.
          if (user && FirstSeatedAt(users, own->seat) == user.get()) ++expected[c];
        }
        server.sendSocketMessage(user, 17, body, 1);
        // The counts run on over the whole test, so a packet too many or too few stops it at the
        // step where it happened.
        ASSERT_EQ(senders[0].packets, expected[0]) << step;
        ASSERT_EQ(senders[1].packets, expected[1]) << step;
        break;
      }
    }
  }
  // Without these, a run in which no packet ever had to arrive would pass.
  EXPECT_GT(expected[0], 0);
  EXPECT_GT(expected[1], 0);
  // One release is enough, as the server takes the other console with it.
  IConsoleClient::ReleaseConsoleClient(consoles[1]);
}

}  // namespace

namespace {

// Answers the start button at once, from inside the server's call.
class EagerSender : public IConsoleSender {
 public:
  IConsoleClient* console = nullptr;
  std::vector<int> types;
  int depth = 0;
  int deepest = 0;
  int SendMsg(int type, const char*, int) override {
    types.push_back(type);
    ++depth;
    // Grows past 1 only if a packet is sent while another SendMsg is still running. That would
    // happen if the server handled the start record below at once instead of keeping it until its
    // current call ends.
    deepest = std::max(deepest, depth);
    // The console is still null while CreateConsoleClient runs, so nothing sent during the
    // creation is answered.
    if (type == msgShowBtn::TYPE && console) {
      const std::vector<char> ready(12, 0);
      console->ReceiveMessage(msgPlayerStart::TYPE, ready.data(), 12);
    }
    --depth;
    return 0;
  }
  void SetConsole(IConsoleClient*) override {}
};

TEST(ConsoleTest, APacketHandedInDuringACallWaitsForItsEnd) {
  FakeClock clock(1700000000);
  EagerSender sender;
  sender.console = IConsoleClient::CreateConsoleClient(&sender, 0, false, false);
  sender.console->UserEnter(false);
  // Handled after the entry returned: no packet was sent from inside another.
  EXPECT_EQ(sender.deepest, 1);
  for (int i = 0; i < 10; ++i) {
    clock.advance(1);
    sender.console->OnTimer();
  }
  // The game starts, which shows that the held packet was handled later and not dropped.
  EXPECT_NE(std::find(sender.types.begin(), sender.types.end(), msgStartGame::TYPE), sender.types.end());
  IConsoleClient::ReleaseConsoleClient(sender.console);
}

}  // namespace
