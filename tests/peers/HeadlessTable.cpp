/*
 * Plays mah-jong games without a window by standing in for the client logic's frame window, view
 * and shell, and for the console's sender. Requests of the logic go through SendPacket straight
 * into the console; the console's answers queue up in SendMsg and reach the logic through Drain.
 * UI events end in Invoke, which notes what a view would show, and Answer turns those notes into
 * the player's clicks. Pump runs one such round. The chance source and tick clock are
 * process-wide, set by the constructor and put back by the destructor, so tables must not overlap.
 */
#include "tests/peers/HeadlessTable.h"

#include "GUI/Source/GuiCommand.h"
#include "GUI/Source/GuiHelpers.h"
#include "client/UIEvents.h"
#include "client/CCMahLogicEx.h"
#include "client/LCCFunc.h"
#include "GUI/Source/HandleRegistry.h"
#include "GUI/Source/WidgetCodes.h"
#include "client/TableCodes.h"
#include "client/UserIds.h"
#include "server/FrameworkRecords.h"
#include "server/MahMessages.h"
#include "server/bistream.h"

#include <algorithm>
#include <cstring>

namespace {

// The tick clock is a plain function without a table pointer, so its time has to live outside the
// class. The constructor sets it back to 0.
long long g_tickMs = 0;
// Splits the milliseconds into whole seconds and the rest: 1500 gives 1 second and 500000
// microseconds.
bool HeadlessTicks(long long& seconds, long& microseconds) {
  seconds = g_tickMs / 1000;
  microseconds = static_cast<long>(g_tickMs % 1000) * 1000;
  return true;
}

// A record shorter than the key field yields an empty key, and strnlen stops at the field's end
// when the key fills it without a terminator. The view points into the record and must not outlive
// it.
std::string_view KeyOf(const char* record, unsigned size) {
  return size < uievent::KEY ? std::string_view() : std::string_view(record, strnlen(record, uievent::KEY));
}

template <class Record>
bool Decode(const std::vector<char>& body, Record& record) {
  // A body the reader cannot take becomes false instead of an exception. The record may be half
  // filled by then, so callers drop it.
  try {
    bistream in(false);
    // The reader only reads; it takes a writable pointer for both ways.
    in.attach(const_cast<char*>(body.data()), static_cast<long>(body.size()));
    in >> record;
    return true;
  } catch (const biosexception&) {
    return false;
  }
}

constexpr long long kStartCoins = 10000;

}  // namespace

// A step of the 48-bit generator known from drand48. Shifting by 17 keeps the upper 31 bits, so a
// draw is never negative and can be used with a modulo as an index.
long HeadlessTable::SeededChance::draw() {
  m_state = (m_state * 0x5DEECE66DULL + 0xB) & ((1ULL << 48) - 1);
  return static_cast<long>(m_state >> 17);
}

// The seed fills the bits above the fixed low 16: seed 1 gives state 0x1330E. Bits beyond 48 fall
// away at the next draw.
void HeadlessTable::SeededChance::seed(long value) {
  m_state = (static_cast<unsigned long long>(value) << 16) | 0x330E;
}

HeadlessTable::HeadlessTable(std::time_t start, long seed, bool trust, bool keepLog)
    : m_clock(start), m_chance(seed), m_choices(seed ^ 0x5EA7), m_trust(trust), m_keepLog(keepLog) {
  // Installed before the console and the logic are made, so whatever they draw while starting up
  // already comes from the seeded source.
  m_previousChance = MahChance::install(&m_chance);
  g_tickMs = 0;
  SetTickClock(&HeadlessTicks);
  GetTickCount();
  brandid = numid = 1;
  m_console = IConsoleClient::CreateConsoleClient(this, 0, false, false);
  m_logic = CCMahLogic::create_mah_logic(this);
  m_logic->set_max_player(4);
  m_logic->init();
  m_logic->OnFrameworkCreated();
  if (m_console != nullptr) {
    // While this flag is set Drain returns at once, so what the console sends during UserEnter
    // waits in the queue and is handled only after the entry is complete.
    m_draining = true;
    m_console->UserEnter(false);
    m_draining = false;
    Drain();
  }
}

HeadlessTable::~HeadlessTable() {
  // The combination handles point at this table's own items, so they are taken out of the registry
  // before those are destroyed.
  ClearCombList();
  CCMahLogic::release_mah_logic(m_logic);
  m_logic = nullptr;
  if (m_console != nullptr) IConsoleClient::ReleaseConsoleClient(m_console);
  // The clock and the chance source go back only after the logic and the console are released, so
  // both keep the headless ones to their end.
  SetTickClock(nullptr);
  MahChance::install(m_previousChance);
  brandid = numid = 0;
}

void HeadlessTable::Note(std::string line) {
  if (m_keepLog) m_log.push_back(std::move(line));
}

// The frame window.

void HeadlessTable::SendPacket(unsigned short type, const char* body, unsigned short length) {
  if (m_keepLog) Note("send " + std::to_string(type));
  if (type == msgPlay::TYPE) ++m_discards;
  if (type == msgAction::TYPE) ++m_melds;
  if (m_checks) NoteRequest(type, body, length);
  if (m_console != nullptr) m_console->ReceiveMessage(type, body, length);
  // If this request was made while the logic handles a packet, Drain returns at once and the outer
  // loop delivers the answer. Otherwise the answers are played out before SendPacket returns.
  Drain();
}

bool HeadlessTable::GetSelfUserID(long long& id) {
  if (m_console == nullptr) return false;
  // The brand goes into the upper 32 bits and the number into the lower: brand 1, number 1 gives
  // 4294967297. Framework builds the keys of m_players the same way, and the two must agree.
  id = static_cast<long long>(m_console->GetMyBrandID()) << 32 | m_console->GetMyNumID();
  return true;
}

bool HeadlessTable::GetPlayerData(long long id, GCFW::IPLAYER*& player) {
  const auto it = m_players.find(id);
  if (it == m_players.end()) return false;
  player = &it->second;
  return true;
}

bool HeadlessTable::GetSelfPlayer(GCFW::IPLAYER*& player) {
  long long id = 0;
  return GetSelfUserID(id) && GetPlayerData(id, player);
}

bool HeadlessTable::GetPlayingPlayerBySeat(short seat, GCFW::IPLAYER*& player) {
  return GetPlayerByFilter(0, seat, 0, player);
}

bool HeadlessTable::GetPlayerByFilter(int kind, long long value, long long, GCFW::IPLAYER*& player) {
  for (auto& [id, p] : m_players) {
    // Only kind 0, the search by seat, is supported. A looker is passed over even when the seat
    // matches, so it cannot be taken for the player sitting there.
    if (kind == 0 && p.seat == value && p.state != GCFW::IPLAYER::STATE_LOOKER) {
      player = &p;
      return true;
    }
  }
  return false;
}

bool HeadlessTable::SetReadyStart() {
  msgPlayerStart start{};
  if (m_console != nullptr) {
    start.BrandID = m_console->GetMyBrandID();
    start.NumberID = m_console->GetMyNumID();
  }
  // The message is packed and handed to the console directly, not through SendPacket, so it skips
  // that method's counting and request notes.
  char body[msgPlayerStart::MAX_BODY];
  bostream out(false);
  out.attach(body, sizeof body);
  out << start;
  Note("ready");
  if (m_console != nullptr)
    m_console->ReceiveMessage(msgPlayerStart::TYPE, body, static_cast<int>(out.length()));
  Drain();
  return true;
}

UINT HeadlessTable::PlayEffect(LPCSTR name, BOOL) {
  if (m_keepLog) Note(std::string("effect ") + name);
  return 0;
}

// The console's sender.

int HeadlessTable::SendMsg(int type, const char* data, int length) {
  // The bytes are copied, since the packet may be handled long after the caller's buffer is gone.
  m_queue.push_back({type, std::vector<char>(data, data + length)});
  // Results are counted when sent, not when the logic has handled them, so m_results can run ahead
  // of the end panel.
  if (type == msgResult::TYPE) ++m_results;
  return 0;
}

void HeadlessTable::SetConsole(IConsoleClient* client) { m_console = client; }

void HeadlessTable::Drain() {
  // Handling a packet can lead back here through SendPacket. The flag turns such inner calls away,
  // so packets are handled one at a time and in the order they were sent.
  if (m_draining) return;
  m_draining = true;
  while (!m_queue.empty()) {
    // The packet is moved out before it is handled, because the handler may push new ones onto the
    // queue.
    const Packet packet = std::move(m_queue.front());
    m_queue.pop_front();
    // Types 1 to 255 are the framework's own records and are unpacked here; the others are game
    // messages and go to the logic as raw bytes.
    if (packet.type >= 1 && packet.type <= 255)
      Framework(packet);
    else if (m_logic != nullptr)
      m_logic->OnReceivePacket(static_cast<unsigned short>(packet.type), packet.body.data(),
                               static_cast<unsigned short>(packet.body.size()));
  }
  m_draining = false;
  if (m_checks) CheckBurst();
}

void HeadlessTable::Framework(const Packet& packet) {
  const auto user = [](unsigned brand, unsigned number) {
    return static_cast<long long>(brand) << 32 | number;
  };
  switch (packet.type) {
    case msgPlayerData::TYPE: {
      msgPlayerData rec{};
      if (!Decode(packet.body, rec)) return;
      // A first record creates the player and a later one updates it. The fields are set before
      // OnPlayerData, so a logic that looks the player up during that call sees the new values.
      FakePlayer& p = m_players[user(rec.BrandID, rec.NumberID)];
      p.brandId = rec.BrandID;
      p.numberId = rec.NumberID;
      p.nickname = std::string(rec.NickName, strnlen(rec.NickName, sizeof rec.NickName));
      p.seat = rec.Seat;
      p.state = rec.State;
      p.male = rec.Sex == '1';
      p.score = rec.PlayTypeScore;
      m_logic->OnPlayerData(user(rec.BrandID, rec.NumberID), nullptr);
      return;
    }
    case msgPlayerDataEx::TYPE: {
      msgPlayerDataEx rec{};
      if (!Decode(packet.body, rec)) return;
      const long long id = user(rec.BrandID, rec.NumberID);
      // The play state is kept only for a player already known; no entry is made from this record
      // alone.
      if (const auto it = m_players.find(id); it != m_players.end()) it->second.playState = rec.PlayState;
      m_logic->OnPlayerData(id, nullptr);
      return;
    }
    case msgPlayerEnter::TYPE: {
      msgPlayerEnter rec{};
      if (Decode(packet.body, rec)) m_logic->OnPlayerEnter(user(rec.BrandID, rec.NumberID), rec.Relink);
      return;
    }
    case msgPlayerLeave::TYPE: {
      // The player's entry is not erased here, so the logic can still look it up while it handles
      // the leave.
      msgPlayerLeave rec{};
      if (Decode(packet.body, rec)) m_logic->OnPlayerLeave(user(rec.BrandID, rec.NumberID), "");
      return;
    }
    case msgPlayerStart::TYPE: {
      msgPlayerStart rec{};
      if (Decode(packet.body, rec)) m_logic->OnPlayerStart(user(rec.BrandID, rec.NumberID), nullptr);
      return;
    }
    default:
      return;
  }
}

// The view and the shell.

int HeadlessTable::QueryInterface(void** out) {
  if (out == nullptr) return -4;
  *out = this;
  return 0;
}

int HeadlessTable::Invoke(IClientUnknown* caller, unsigned event, const char* record,
                          unsigned size) {
  if (caller != static_cast<IGameShell*>(this)) return -1;  // the shell's own events
  const std::string_view key = KeyOf(record, size);
  // Some events are questions whose answer is written back into the caller's record, hence the
  // writable pointer.
  char* writable = const_cast<char*>(record);
  if (m_keepLog) Note(std::to_string(event) + " " + std::string(key));
  switch (event) {
    case EventSetRender::ID:
      if (const Watch widget = Watched(key); widget != WATCHED)
        m_render[widget] = reinterpret_cast<const EventSetRender*>(record)->visible;
      return 0;
    case EventSetPlayerMahs::ID:
      if (key == "KW_PLAYER_MAH_1" && size >= sizeof(EventSetPlayerMahs)) {
        const auto* view = reinterpret_cast<const EventSetPlayerMahs*>(record);
        // Answer looks for the first-deal and sorted modes and reports them as shown, which a real
        // view would do after its animation.
        m_handMode = view->mode;
        const auto tiles = [](const EventSetHandMahs& list) {
          // The count comes from the record, so it is limited to the size of the fixed tile array.
          return std::vector<EventTMahs>(list.mahs, list.mahs + std::min<std::size_t>(list.count, uievent::HAND_TILES));
        };
        m_viewHand = tiles(view->hand);
        m_viewDanfang = tiles(view->danfang);
        if (m_checks) CheckPlayerView();
      }
      return 0;
    case uievent::CLEAR_COMB_LIST:
      if (key == "KW_COMB_LIST") ClearCombList();
      return 0;
    case EventSetAddCombListItem::ID:
      if (key == "KW_COMB_LIST" && size >= sizeof(EventSetAddCombListItem)) AddCombListItem(
          reinterpret_cast<const EventSetAddCombListItem*>(record)->comb);
      return 0;
    case EventSetEnableOut::ID:
      if (key == "KW_PLAYER_MAH_1") m_discardEnabled = reinterpret_cast<const EventSetEnableOut*>(record)->enable != 0;
      return 0;
    case uievent::GET_SIZE:
      if (key == "KW_ROBOT_SCROLL_BACK") {
        // The answer is two floats directly behind the key, width 200 and then height 20.
        const float w = 200, h = 20;
        std::memcpy(writable + uievent::KEY, &w, sizeof w);
        std::memcpy(writable + uievent::KEY + sizeof w, &h, sizeof h);
      }
      return 0;
    // Gives back the tiles last set on the view, cut to what the record's arrays hold.
    case EventRequestPlayerMahsData::ID: {
      auto* answer = reinterpret_cast<EventRequestPlayerMahsData*>(writable);
      answer->count = static_cast<std::uint8_t>(std::min<std::size_t>(m_viewHand.size(), uievent::HAND_TILES));
      std::copy_n(m_viewHand.begin(), answer->count, answer->hands);
      answer->danfang.count = static_cast<std::uint8_t>(std::min<std::size_t>(m_viewDanfang.size(), uievent::HAND_TILES));
      std::copy_n(m_viewDanfang.begin(), answer->danfang.count, answer->danfang.mahs);
      answer->result = 1;
      return 0;
    }
    case uievent::GET_SCROLL_RANGE:
      if (key == "KW_ROBOT_SCROLL_BAR") reinterpret_cast<EventGetScrollRange*>(writable)->range = 100;
      return 0;
    default:
      return 0;
  }
}

void HeadlessTable::ClearCombList() {
  // Handles go first, while the items they stand for still exist.
  for (const UINT handle : m_combHandles) HandleRegistry::Unregister(handle);
  m_combHandles.clear();
  m_combList.clear();
}

void HeadlessTable::AddCombListItem(const EventSetCombMahs& comb) {
  TCOMB_C& item = m_combList.emplace_back();
  item.kind = comb.kind;
  item.from = comb.from;
  LCCFunc::ParseEventTMahs(comb.mahs, std::min<std::uint8_t>(comb.count, uievent::HAND_TILES), item.mahs);
  LCCFunc::ParseEventTMahs(comb.outMahs, std::min<std::uint8_t>(comb.outCount, uievent::HAND_TILES),
                           item.outMahs);
  item.mahsCopy = item.mahs;
  // The registry is given the item's address, so m_combList must not move its items as it grows.
  m_combHandles.push_back(HandleRegistry::Register(&item));
}

// The pump.

void HeadlessTable::Notify(unsigned command, unsigned w, unsigned long l, const std::string& key) {
  if (m_keepLog) Note("notify " + std::to_string(command) + " " + key);
  m_logic->OnNotifyMessage(command, w, l, key);
  // The reaction is played out before Notify returns, so the next step in Answer already sees the
  // changed widgets.
  Drain();
}

void HeadlessTable::Answer() {
  using namespace tablecode;
  auto* logic = static_cast<CCMahLogicEx*>(m_logic);
  // A first seat out of coins is filled up again, so that a long run does not stop for lack of
  // them.
  if (logic->m_lpConsoleInfo[0] && logic->m_lpConsoleInfo[0]->llCoin <= 0)
    logic->m_lpConsoleInfo[0]->llCoin = kStartCoins;
  const std::string awaited = logic->getgld()->GetWaitAniKey();
  if (!awaited.empty()) Notify(GUICMD_FRAMES_END, 0, 0, awaited);
  if (m_handMode == PLAYER_FIRST_DEAL) {
    // The mode is cleared before the call, because the call may set a new one. If that is the
    // sorted mode, the next step picks it up in the same round.
    m_handMode = -1;
    Notify(CMD_DEAL_SHOWN, 0, 0, "KW_PLAYER_MAH_1");
  }
  if (m_handMode == PLAYER_SORTED) {
    m_handMode = -1;
    Notify(CMD_SORTED_SHOWN, 0, 0, "KW_PLAYER_MAH_1");
  }
  if (Rendered(START_GAME) == 1) {
    m_render[START_GAME] = 0;
    Click(START_GAME);
    SetReadyStart();
  }
  // Each result must be closed once. If the end panel is not up yet, the end of the caption is
  // reported to open it; once it is up, the start button is clicked and the results so far count
  // as answered.
  if (m_results > m_answered) {
    // No win animation plays here: its caption's end opens the panel.
    if (Rendered(END_PANEL) != 1) Notify(GUICMD_FRAMES_END, 0, 0, "ANITYPE_MJJ_0_ZI");
    if (Rendered(END_PANEL) == 1) {
      m_render[END_PANEL] = 0;
      m_answered = m_results;
      Notify(WidgetCodes::kClick, 0, 0, "KW_END_BTN_START");
    }
  }
  if (m_trust) {
    // In trust mode the only move is to switch trust on during a game; none of the choices below
    // are made.
    if (Rendered(TRUST_PANEL) != 1 && logic->IsGameing()) Notify(WidgetCodes::kClick, 0, 0, "KW_BTN_TRUST");
    return;
  }
  // One action per round, by rank: win, pick from an open combination list, meld, pass, and only
  // then discard.
  if (Shown(BTN_HU)) {
    Click(BTN_HU);
  } else if (Rendered(COMB_LIST) == 1 && !m_combHandles.empty()) {
    const UINT item = m_combHandles[static_cast<std::size_t>(m_choices.draw()) % m_combHandles.size()];
    Notify(CMD_COMB_ITEM, GUICMD_BUTTON, item, "KW_COMB_LIST");
  } else if (PressMeld()) {
  } else if (Shown(BTN_CANCEL)) {
    Click(BTN_CANCEL);
  } else if (m_discardEnabled) {
    unsigned char mah = 0;
    // The tile is the one the logic itself proposes; if it finds none, nothing is thrown.
    if (logic->FindAIPlayMah(mah)) Notify(CMD_OUT_MAH, OUT_TOUCHED_AGAIN, mah, "KW_PLAYER_MAH_1");
  }
}

// Nearly every UI event asks: the size and the last letter turn most keys
// away before any text is compared.
HeadlessTable::Watch HeadlessTable::Watched(std::string_view key) {
  // An empty key must leave before the comparison, which reads its last letter.
  if (key.empty()) return WATCHED;
  const auto same = [&](std::string_view watched) {
    return watched.size() == key.size() && watched.back() == key.back() && watched == key;
  };
  // A key that is not listed gives the position behind the table's end, which Invoke tests as
  // WATCHED.
  return static_cast<Watch>(std::find_if(std::begin(kWatched), std::end(kWatched), same) -
                            std::begin(kWatched));
}

void HeadlessTable::Click(Watch widget) {
  Notify(WidgetCodes::kClick, 0, 0, std::string(kWatched[widget]));
}

bool HeadlessTable::Shown(Watch button) const {
  // A button may stay marked as visible while its panel is hidden, so both must be shown.
  return Rendered(ACT_PANEL) == 1 && Rendered(button) == 1;
}

// A shown meld button is pressed one time in two, chosen under the seed;
// otherwise the player passes.
bool HeadlessTable::PressMeld() {
  std::vector<Watch> shown;
  for (const Watch button : {BTN_CHOW, BTN_PUNG, BTN_KONG})
    if (Shown(button)) shown.push_back(button);
  if (shown.empty()) return false;
  // With two buttons shown the draw is taken modulo 4: 0 and 1 press one of them, 2 and 3 press
  // none.
  const auto pick = static_cast<std::size_t>(m_choices.draw()) % (2 * shown.size());
  if (pick >= shown.size()) return false;
  Click(shown[pick]);
  return true;
}

void HeadlessTable::Pump() {
  // Time moves only when no packet is waiting: both clocks go forward by one second and the
  // console's timer runs once.
  if (m_queue.empty()) {
    m_clock.advance(1);
    g_tickMs += 1000;
    if (m_console != nullptr) m_console->OnTimer();
  }
  Drain();
  Answer();
}

int HeadlessTable::Play(int games, int maxSteps) {
  for (int step = 0; step <= maxSteps; ++step) {
    // The results count from the table's making, not from this call, so asking for games already
    // played returns 0 at once. -1 means the steps ran out first.
    if (m_results >= games) return step;
    Pump();
  }
  return -1;
}
