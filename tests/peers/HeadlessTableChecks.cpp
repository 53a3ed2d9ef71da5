// The headless table: its agreement checks of client and server.
#include "tests/peers/HeadlessTable.h"

#include "rules/CMahData.h"
#include "server/CGameLogic.h"
#include "server/CTestServer.h"
#include "server/MahMessages.h"
#include "server/bistream.h"

#include <algorithm>
#include <cstdio>

namespace {

// Once this many faults are kept, later ones are dropped, so the list holds the earliest
// differences.
constexpr std::size_t kMaxFaults = 50;

// Null when no server is current or its table runs a logic of another type. The checks then return
// without a fault, so an empty fault list alone does not show that anything was compared.
CMahData* ServerData() {
  CTestServer* server = CTestServer::Current();
  if (server == nullptr) return nullptr;
  auto* logic = dynamic_cast<CSMahLogicSwitch*>(server->GetTable().GetGameLogic());
  return logic != nullptr ? logic->GetLpData() : nullptr;
}

// Each tile becomes two hex digits and a space, so the tiles 0x11 and 0x05 give "11 05 ". The
// result serves both as the value compared and as the text of a fault.
std::string Text(const MAHS& mahs) {
  std::string out;
  char tile[4];
  for (const unsigned char mah : mahs) {
    std::snprintf(tile, sizeof tile, "%02x ", mah);
    out += tile;
  }
  return out;
}

MAHS Sorted(MAHS mahs) {
  std::sort(mahs.begin(), mahs.end());
  return mahs;
}

// What the client may know of a meld: all of its own and of the others'
// open ones, only the kind and size of another seat's concealed kong.
std::string MeldText(const TCOMB& comb, bool hidden) {
  std::string out = "kind " + std::to_string(comb.kind);
  if (hidden) return out + " size " + std::to_string(comb.mahs.size());
  return out + " from " + std::to_string(comb.seat) + " [" + Text(comb.mahs) + "] out [" +
         Text(comb.outmahs) + "]";
}

// Melds are written in stored order, so the same melds in a different order count as a difference.
std::string MeldsText(const COMBS& combs, bool others) {
  std::string out;
  for (const TCOMB& comb : combs) out += MeldText(comb, others && comb.kind == TCOMB::KIND_CKONG) + "; ";
  return out;
}

std::string StatesText(const CMahData& data) {
  MAHS states;
  data.getstates(states);
  return Text(states);
}

int TotalPlayed(const CMahData& data) {
  int total = 0;
  for (short seat = 0; seat < data.get_max_player(); ++seat) total += data.countplayeds(seat);
  return total;
}

// False when the stream throws on the body; the record must not be used then.
template <class Record>
bool Read(const char* body, unsigned short length, Record& record) {
  try {
    bistream in(false);
    in.attach(const_cast<char*>(body), length);
    in >> record;
    return true;
  } catch (const biosexception&) {
    return false;
  }
}

}  // namespace

// The game number is the count of results so far, so faults of the first hand say "game 0".
void HeadlessTable::Fault(const std::string& what) {
  if (m_faults.size() < kMaxFaults)
    m_faults.push_back("burst " + std::to_string(m_burst) + ", game " + std::to_string(m_results) +
                       ": " + what);
}

// Takes a snapshot of the server's counts for CheckRequest to measure against. It has to run
// before the server handles the message: with 4 tiles played at that moment, CheckRequest expects
// 5. Messages of other types leave a pending request as it is, while a new discard or meld
// replaces it.
void HeadlessTable::NoteRequest(unsigned short type, const char* body, unsigned short length) {
  const CMahData* server = ServerData();
  if (server == nullptr || (type != msgPlay::TYPE && type != msgAction::TYPE)) return;
  Request request;
  request.type = type;
  if (type == msgPlay::TYPE) {
    msgPlay play{};
    if (!Read(body, length, play)) return;
    request.mah = play.Mah;
  }
  for (short seat = 0; seat < server->get_max_player(); ++seat)
    request.combs.push_back(server->countcombs(seat));
  request.played = server->countplayeds(m_logic->GetMySeatNo());
  request.hu = server->counthu();
  request.allPlayed = TotalPlayed(*server);
  m_request = request;
}

// The counter rises first, so the faults of both checks carry this burst's number, starting at 1.
void HeadlessTable::CheckBurst() {
  ++m_burst;
  CheckRequest();
  CheckTables();
}

// Follows up the noted request. A discard is settled in the burst after it, but a meld may stay
// pending over several bursts until it is made, beaten or passed over. With no request pending, a
// rise in the local played count means that the server discarded on its own, which is expected
// only in trust mode.
void HeadlessTable::CheckRequest() {
  const CMahData* server = ServerData();
  if (server == nullptr) return;
  const short me = m_logic->GetMySeatNo();
  const int played = server->countplayeds(me);
  if (m_request.type == msgPlay::TYPE) {
    // The server answers inside the send: the discard lies there now.
    if (played != m_request.played + 1)
      Fault("discard " + Text({m_request.mah}) + "not applied");
    else if (server->get_just_played() != m_request.mah)
      Fault("discard " + Text({m_request.mah}) + "came back as " + Text({server->get_just_played()}));
    // Cleared even after a fault, so one discard is reported at most once.
    m_request = {};
  } else if (m_request.type == msgAction::TYPE) {
    // A claim counts as beaten when there is any new winner, the local seat included, or when
    // another seat has gained a meld. If neither holds, the local seat has no new meld, no further
    // tile was played and the hand goes on, the request waits for the next burst.
    bool stronger = server->counthu() > m_request.hu;
    for (short seat = 0; seat < static_cast<short>(m_request.combs.size()); ++seat)
      if (seat != me && server->countcombs(seat) > m_request.combs[static_cast<std::size_t>(seat)])
        stronger = true;
    if (server->countcombs(me) > m_request.combs[static_cast<std::size_t>(me)] || stronger)
      m_request = {};
    else if (TotalPlayed(*server) > m_request.allPlayed || server->get_end_type() != 0) {
      Fault("meld neither made nor beaten by a stronger claim");
      m_request = {};
    }
  } else if (!m_trust && played > m_localPlayed) {
    Fault("the server played " + Text({server->get_just_played()}) + "for the local seat");
  }
  // Updated in every case, so a discard confirmed now is not taken for the server's own in the
  // next burst. A lower count is simply taken over.
  m_localPlayed = played;
}

// Compares the state shared by the whole table first, then each seat, and last the tiles of the
// local seat, which are the only standing tiles compared by value.
void HeadlessTable::CheckTables() {
  CMahData* server = ServerData();
  CMahData* client = m_logic->getmd();
  if (server == nullptr || client == nullptr) return;
  const short me = m_logic->GetMySeatNo();
  // Both sides arrive as text, so a fault can show them together, as in "wall count: client 70|
  // server 69".
  const auto same = [this](const std::string& what, const std::string& ours, const std::string& theirs) {
    if (ours != theirs) Fault(what + ": client " + ours + "| server " + theirs);
  };
  same("turn states", StatesText(*client), StatesText(*server));
  same("turn seat", std::to_string(client->get_who_play()), std::to_string(server->get_who_play()));
  same("latest discard", Text({client->get_just_played()}), Text({server->get_just_played()}));
  same("wall count", std::to_string(client->countwalls()), std::to_string(server->countwalls()));
  same("step", std::to_string(client->get_game_step_id()), std::to_string(server->get_game_step_id()));
  // Another seat's draw reaches the client hidden, and the deal's extra
  // tile only as the banker's set-aside tile.
  const unsigned char took = client->get_just_took();
  if (took != 0 && took != MAH_HIDDEN)
    same("just-taken tile", Text({took}), Text({server->get_just_took()}));
  // Once the hand has ended the client lays every hand open as its win
  // decomposition: the seats' tiles no longer mirror the server's.
  if (server->get_end_type() != 0 || client->get_end_type() != 0) return;
  for (short seat = 0; seat < server->get_max_player(); ++seat) {
    const std::string at = " of seat " + std::to_string(seat);
    COMBS ours, theirs;
    client->getcombs(seat, ours);
    server->getcombs(seat, theirs);
    // The same masking is applied to both sides, so the tiles of another seat's concealed kong
    // cannot cause a fault, while its kind and size still can.
    same("melds" + at, MeldsText(ours, seat != me), MeldsText(theirs, seat != me));
    MAHS a, b;
    client->getouts(seat, a);
    server->getouts(seat, b);
    same("discards" + at, Text(a), Text(b));
    // The two vectors are reused, so the discards must be gone before the flowers are read.
    a.clear();
    b.clear();
    client->getflowers(seat, a);
    server->getflowers(seat, b);
    same("flowers" + at, Text(a), Text(b));
    same("standing count" + at, std::to_string(client->counthands(seat)),
         std::to_string(server->counthands(seat)));
    same("set-aside count" + at, std::to_string(client->countdanfang(seat)),
         std::to_string(server->countdanfang(seat)));
  }
  MAHS a, b;
  client->gethands(me, a);
  server->gethands(me, b);
  // Sorted because only the tiles have to agree here, not their arrangement; the discards above
  // are compared in order.
  same("local hand", Text(Sorted(a)), Text(Sorted(b)));
  a.clear();
  b.clear();
  client->getdanfang(me, a);
  server->getdanfang(me, b);
  same("local set-aside tile", Text(a), Text(b));
}

// Compares what the view was last shown with the client's own table data; the server plays no
// part. Hand and set-aside tiles are compared separately, so a tile shown in the wrong group is a
// fault even when the total is right.
void HeadlessTable::CheckPlayerView() {
  const CMahData* client = m_logic->getmd();
  if (client == nullptr) return;
  const short me = m_logic->GetMySeatNo();
  const auto tiles = [](const std::vector<EventTMahs>& view) {
    MAHS out;
    for (const EventTMahs& tile : view) out.push_back(static_cast<unsigned char>(tile.mah));
    return out;
  };
  MAHS hand, danfang;
  client->gethands(me, hand);
  client->getdanfang(me, danfang);
  if (Sorted(tiles(m_viewHand)) != Sorted(hand) || Sorted(tiles(m_viewDanfang)) != Sorted(danfang))
    Fault("player view [" + Text(tiles(m_viewHand)) + "| " + Text(tiles(m_viewDanfang)) +
          "] but the judge holds [" + Text(hand) + "| " + Text(danfang) + "]");
}
