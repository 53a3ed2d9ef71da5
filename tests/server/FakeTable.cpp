/*
 * Stands in for a real host: it calls the game logic on behalf of seated users and records what
 * the logic does in return. Driving calls that change the game go through Run, which counts
 * nesting, and once the outermost call returns it delivers the packets queued by Answer. The
 * logic's sends land in packets and may set off a seat's script, whose answers feed that same
 * queue. Create must come before any other driving call, since they all go through the logic it
 * stores. Users are told apart by the address of their SeatUser, and their state decides which
 * lists show them.
 */
#include "tests/server/FakeTable.h"

#include "app/bridge/SysFunc.h"
#include "server/RuleString.h"
#include "server/TALLY.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

std::string GB(const char* utf8) {
  std::string out;
  SysFunc::UTF_8ToGB_18030_2000(utf8, out);
  return out;
}

std::string Utf8(const char* gb) {
  std::string out;
  SysFunc::GB_18030_2000ToUTF_8(gb, out);
  return out;
}

namespace {

// Gives "brand-number", so a recorded line reads like "reqRemoveUser 1-3 1 0"; a null user is
// written out as "null" instead of being dereferenced.
std::string NameOf(const RefPtr<IUser>& user) {
  if (!user) return "null";
  return std::to_string(user->getBrandID()) + "-" + std::to_string(user->getNumberID());
}

}  // namespace

// ---- driving the logic ----

void FakeTable::Run(const std::function<void()>& call) {
  ++m_depth;
  call();
  --m_depth;
  // A Run nested in another stops here, so queued answers wait for the outermost call and never
  // enter the logic halfway through it.
  if (m_depth > 0) return;
  while (!m_queue.empty()) {
    // The entry is moved out and popped before delivery because handling it may queue more
    // answers. Those go to the back and this same loop delivers them, first in, first out.
    Queued next = std::move(m_queue.front());
    m_queue.pop_front();
    // The depth is raised again so that a Run started during this delivery leaves the queue to
    // this loop.
    ++m_depth;
    m_logic->onSocketMessage(next.from, static_cast<short>(next.type),
                             reinterpret_cast<const char*>(next.body.data()),
                             static_cast<unsigned short>(next.body.size()));
    --m_depth;
  }
}

int FakeTable::Create(IGameLogic& logic, const std::string& rule) {
  // Set before onCreate runs, because Run delivers any answers queued meanwhile through this
  // pointer.
  m_logic = &logic;
  int result = 0;
  Run([&] { result = logic.onCreate(this, rule); });
  return result;
}

SeatUser& FakeTable::Add(unsigned int brand, unsigned int number, short seat,
                         const std::string& nick, short state) {
  // Each user has its own allocation, so the references handed out and the pointers kept in
  // packets, scripts and the queue stay valid when the vector grows.
  auto user = std::make_unique<SeatUser>();
  user->brand = brand;
  user->number = number;
  user->seat = seat;
  user->nick = nick;
  user->state = state;
  m_users.push_back(std::move(user));
  return *m_users.back();
}

SeatUser& FakeTable::AddPlayer(unsigned int brand, unsigned int number, short seat,
                               const std::string& nick) {
  // State 1 counts as a player: Players takes any state that is not negative and not 5, the
  // looker's state.
  return Add(brand, number, seat, nick, 1);
}

SeatUser& FakeTable::AddLooker(unsigned int brand, unsigned int number, short seat,
                               const std::string& nick) {
  return Add(brand, number, seat, nick, 5);
}

void FakeTable::RemoveUser(const SeatUser& user) {
  // The object stays alive (the logic may still hold a reference); it only
  // leaves the table's lists.
  for (auto& owned : m_users) {
    // A negative state hides the user from Players, Lookers and getUser, while packets already
    // sent to him can still be looked up.
    if (owned.get() == &user) owned->state = -1;
  }
}

void FakeTable::Enter(SeatUser& user, bool relink) {
  Run([&] { m_logic->onUserEntered(&user, relink); });
}

SeatUser& FakeTable::Sit(unsigned int brand, unsigned int number, short seat,
                         const std::string& nick, bool relink) {
  SeatUser& user = AddPlayer(brand, number, seat, nick);
  std::string reason;
  // The user is already listed when the logic is asked. If refused he stays on the table without
  // onUserEntered, unlike a looker in Watch.
  if (m_logic->onTestPlayerEnter(&user, seat, relink, reason)) Enter(user, relink);
  return user;
}

SeatUser& FakeTable::Watch(unsigned int brand, unsigned int number, short seat,
                           const std::string& nick) {
  SeatUser& user = AddLooker(brand, number, seat, nick);
  std::string reason;
  if (m_logic->onTestSeeerEnter(&user, seat, reason)) {
    Enter(user);
  } else {
    RemoveUser(user);
  }
  return user;
}

void FakeTable::Leave(SeatUser& user) {
  // He is still listed during this call and during the answers it sets off, so the logic can look
  // him up until both are done.
  Run([&] { m_logic->onUserWillLeave(&user, 0, 0); });
  RemoveUser(user);
}

void FakeTable::Deliver(SeatUser& from, unsigned short type,
                        const std::vector<unsigned char>& body) {
  Run([&] {
    m_logic->onSocketMessage(&from, static_cast<short>(type),
                             reinterpret_cast<const char*>(body.data()),
                             static_cast<unsigned short>(body.size()));
  });
}

void FakeTable::Tick() {
  Run([&] { m_logic->OnTimer(); });
}

void FakeTable::Command(SeatUser* user, int command, const std::string& args) {
  Run([&] { m_logic->onReciveServerCommand(user, command, args); });
}

void FakeTable::Answer(SeatUser& from, unsigned short type,
                       const std::vector<unsigned char>& body) {
  // Only queues: an answer given outside any Run waits until the next one finishes.
  m_queue.push_back({&from, type, body});
}

// ---- what was recorded ----

std::vector<SentPacket> FakeTable::To(const SeatUser& user) const {
  std::vector<SentPacket> sent;
  for (const SentPacket& packet : packets) {
    if (packet.to == &user) sent.push_back(packet);
  }
  return sent;
}

std::vector<unsigned short> FakeTable::Types(const SeatUser& user) const {
  std::vector<unsigned short> types;
  for (const SentPacket& packet : packets) {
    if (packet.to == &user) types.push_back(packet.type);
  }
  return types;
}

void FakeTable::Clear() {
  packets.clear();
  debugLines.clear();
  calls.clear();
}

// ---- the table ----

int FakeTable::getLuaIntValue(const std::string& text, const std::string& key) {
  return RuleString::getLuaIntValue(text, key);
}

std::string FakeTable::getLuaStrValue(const std::string& text, const std::string& key) {
  return RuleString::getLuaStrValue(text, key);
}

std::vector<SeatUser*> FakeTable::Players() const {
  std::vector<SeatUser*> players;
  for (const auto& user : m_users) {
    if (user->state >= 0 && user->state != 5) players.push_back(user.get());
  }
  // Players come in seat order, whatever order they arrived in; two on the same seat keep their
  // order of arrival, so getPlayer returns the earlier one.
  std::stable_sort(players.begin(), players.end(),
                   [](const SeatUser* a, const SeatUser* b) { return a->seat < b->seat; });
  return players;
}

std::vector<SeatUser*> FakeTable::Lookers() const {
  std::vector<SeatUser*> lookers;
  for (const auto& user : m_users) {
    if (user->state == 5) lookers.push_back(user.get());
  }
  return lookers;
}

bool FakeTable::Next(const std::vector<SeatUser*>& users, RefPtr<IUser>& cursor) {
  auto at = users.begin();
  // A null cursor starts at the first user, otherwise the walk goes on after the one it holds. A
  // cursor no longer in the list, such as a user removed during the walk, ends it.
  if (cursor) {
    at = std::find(users.begin(), users.end(), cursor.get());
    if (at != users.end()) ++at;
  }
  if (at == users.end()) {
    // Cleared at the end, so the next call with the same cursor starts over.
    cursor = nullptr;
    return false;
  }
  cursor = *at;
  return true;
}

RefPtr<IUser> FakeTable::getUser(unsigned int brand, unsigned int number) {
  for (const auto& user : m_users) {
    if (user->state >= 0 && user->brand == brand && user->number == number) return user.get();
  }
  return {};
}

RefPtr<IUser> FakeTable::getPlayer(short seat) {
  for (SeatUser* user : Players()) {
    if (user->seat == seat) return user;
  }
  return {};
}

bool FakeTable::getNextPlayer(RefPtr<IUser>& cursor) { return Next(Players(), cursor); }

bool FakeTable::getNextSeeer(RefPtr<IUser>& cursor) { return Next(Lookers(), cursor); }

int FakeTable::getPlayerCount() { return static_cast<int>(Players().size()); }

int FakeTable::reportPlayerStart(RefPtr<IUser> user) {
  calls.push_back("reportPlayerStart " + NameOf(user));
  return 0;
}

int FakeTable::reportGameStart(long long*) {
  calls.push_back("reportGameStart");
  return 0;
}

int FakeTable::reportPlayerEnd(RefPtr<IUser> user, TALLY* tally) {
  calls.push_back("reportPlayerEnd " + NameOf(user) + " " +
                  (tally ? std::to_string(tally->ScoreChange) : "null"));
  return 0;
}

int FakeTable::reportGameEnd(TALLY*, int count) {
  calls.push_back("reportGameEnd " + std::to_string(count));
  return 0;
}

int FakeTable::reqRemoveUser(RefPtr<IUser> user, int a, int b) {
  calls.push_back("reqRemoveUser " + NameOf(user) + " " + std::to_string(a) + " " +
                  std::to_string(b));
  return 0;
}

int FakeTable::occupySeat(short seat, bool held) {
  calls.push_back("occupySeat " + std::to_string(seat) + " " + (held ? "1" : "0"));
  return 0;
}

bool FakeTable::xChangePlayerSeat(RefPtr<IUser> a, RefPtr<IUser> b) {
  calls.push_back("xChangePlayerSeat " + NameOf(a) + " " + NameOf(b));
  // The attempt is recorded even when the exchange is set to fail; the seats then stay as they
  // were.
  if (!exchangeSucceeds) return false;
  auto* first = static_cast<SeatUser*>(a.get());
  auto* second = static_cast<SeatUser*>(b.get());
  std::swap(first->seat, second->seat);
  return true;
}

void FakeTable::debugString(const char* format, ...) {
  char line[2048];
  va_list args;
  va_start(args, format);
  std::vsnprintf(line, sizeof line, format, args);
  va_end(args);
  debugLines.emplace_back(line);
}

int FakeTable::sendSocketMessage(const RefPtr<IUser>& user, short type, const char* body,
                                 short length) {
  SentPacket packet;
  packet.to = static_cast<const SeatUser*>(user.get());
  packet.type = static_cast<unsigned short>(type);
  // The length arrives as a signed short, so it is read back as unsigned: 40000 bytes come in as
  // -25536 and are copied as 40000.
  packet.body.assign(body, body + static_cast<unsigned short>(length));
  packets.push_back(packet);
  auto* seat = static_cast<SeatUser*>(user.get());
  if (const auto script = m_scripts.find(seat); script != m_scripts.end()) {
    // Runs inside the logic's own send, after the packet is recorded. It gets the local copy,
    // which stays valid if further sends make packets grow. A reply should use Answer, since
    // Deliver would enter the logic at once.
    script->second(*this, *seat, packet);
  }
  return 0;
}

int FakeTable::userFilterChatMsg(RefPtr<IUser> user, char* text, short flag) {
  calls.push_back("userFilterChatMsg " + NameOf(user) + " " + std::to_string(flag) + " " + text);
  return 0;
}
