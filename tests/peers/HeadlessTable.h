#pragma once
// A headless single-player table with the real client logic: a frame
// window that is also the logic's configured view and the server
// console's sender, made as the table area makes it, and a pump that
// answers for the local player what the table's widgets would report.
//
//   HeadlessTable table(1700000000, 7);   // start time and seed
//   table.Play(3, 20000);                 // until three results
//   table.Log();                          // every UI event, in order
//
// Packets of the server are queued while a call is running and handed on
// once it returns; framework packets (1 to 255) are read into players and
// player events, the others go to the logic. Main thread only; no engine
// or bridge is needed.

#include "client/CCMahLogic.h"
#include "client/TCOMB_C.h"
#include "client/UIEvents.h"
#include "rules/MahChance.h"
#include "server/IConsoleClient.h"
#include "server/IConsoleSender.h"
#include "server/ServerClock.h"
#include "tests/peers/FakePlayer.h"
#include "tests/peers/QuietFrameWindow.h"

#include <array>
#include <ctime>
#include <iterator>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class HeadlessTable : public QuietFrameWindow,
                      public IConsoleSender,
                      public IGameView,
                      public IGameShell {
 public:
  // trust: the pump presses the trust button instead of playing; keepLog
  // false keeps no UI-event log (for speed).
  HeadlessTable(std::time_t start, long seed, bool trust = false, bool keepLog = true);
  ~HeadlessTable() override;
  HeadlessTable(const HeadlessTable&) = delete;
  HeadlessTable& operator=(const HeadlessTable&) = delete;

  // One step: the queued packets, else a second on both clocks and a
  // console tick, then what the widgets report.
  void Pump();
  // Pumps until `games` results in all; the steps taken, -1 past maxSteps.
  int Play(int games, int maxSteps);

  // From now on every burst (the queued packets and all they caused) ends
  // with a comparison of the client's table data with the server's, every
  // player view of the local hand is compared with the client's judge,
  // and each discard or meld the client sent is followed up; a difference
  // is kept as one line of Faults().
  void CheckEveryBurst() { m_checks = true; }
  const std::vector<std::string>& Faults() const { return m_faults; }
  // Discards and melds the client sent so far.
  int Discards() const { return m_discards; }
  int Melds() const { return m_melds; }

  int Games() const { return m_results; }
  const std::vector<std::string>& Log() const { return m_log; }
  CCMahLogic* Logic() const { return m_logic; }
  IConsoleClient* Console() const { return m_console; }

  // The frame window.
  void SendPacket(unsigned short type, const char* body, unsigned short length) override;
  bool GetSelfUserID(long long& id) override;
  bool GetPlayerData(long long id, GCFW::IPLAYER*& player) override;
  bool GetSelfPlayer(GCFW::IPLAYER*& player) override;
  bool GetPlayingPlayerBySeat(short seat, GCFW::IPLAYER*& player) override;
  bool GetPlayerByFilter(int kind, long long value, long long extra,
                         GCFW::IPLAYER*& player) override;
  GUI* GetCfgGui(const std::string&, const std::string&) override { return nullptr; }
  bool ArrangeCfgGui(const std::string&, const std::string&) override { return true; }
  bool ArrangeCfgGuiEx(const std::string&, const std::string&) override { return true; }
  IGameView* GetGameView(const std::string&) override { return this; }
  IGameShell* GetGameShell() override { return this; }
  bool IsOnlineGame() override { return false; }
  bool SetReadyStart() override;
  void ReqSignup() override { Note("signup"); }
  void GameClientClose(int seconds) override { Note("close " + std::to_string(seconds)); }
  void ShowChat(unsigned, const std::string& text, long long) override { Note("chat " + text); }
  UINT PlayEffect(LPCSTR name, BOOL) override;

  // The server console's sender.
  int SendMsg(int type, const char* data, int length) override;
  void SetConsole(IConsoleClient* client) override;

  // The view and the shell.
  int QueryInterface(void** out) override;
  int Release() override { return 1; }
  int AddRef() override { return 1; }
  int Create(void*) override { return 1; }
  int Invoke(IClientUnknown* caller, unsigned event, const char* record, unsigned size) override;

 private:
  struct Packet {
    int type;
    std::vector<char> body;
  };
  // A seeded 48-bit generator for the client's and the server's draws.
  class SeededChance : public MahChance::Source {
   public:
    explicit SeededChance(long seed) { this->seed(seed); }
    long draw() override;
    void seed(long value) override;

   private:
    unsigned long long m_state = 0;
  };

  void Note(std::string line);
  void Drain();
  void Framework(const Packet& packet);
  void Notify(unsigned command, unsigned w, unsigned long l, const std::string& key);
  void Answer();
  // The widgets whose last SetRender the pump reads, named in kWatched in
  // this order; the others' are not kept, since nearly every UI event is a
  // SetRender.
  enum Watch : std::size_t {
    START_GAME, END_PANEL, TRUST_PANEL, ACT_PANEL, COMB_LIST,
    BTN_HU, BTN_CHOW, BTN_PUNG, BTN_KONG, BTN_CANCEL, WATCHED
  };
  static constexpr std::string_view kWatched[WATCHED] = {
      "KW_BTN_START_GAME", "KW_END_PANEL",    "KW_TRUST_PANEL",  "KW_ACT_PANEL",
      "KW_COMB_LIST",      "KW_ACT_BTN_HU",   "KW_ACT_BTN_CHOW", "KW_ACT_BTN_PUNG",
      "KW_ACT_BTN_KONG",   "KW_ACT_BTN_CANCEL"};
  // The watched widget of a key, WATCHED for any other.
  static Watch Watched(std::string_view key);
  int Rendered(Watch widget) const { return m_render[widget]; }
  // A click on a watched widget.
  void Click(Watch widget);
  // An action button on the shown action panel.
  bool Shown(Watch button) const;
  bool PressMeld();

  // The checks (HeadlessTableChecks.cpp).
  struct Request {
    int type = 0;           // msgPlay or msgAction, 0 none
    unsigned char mah = 0;  // the discard
    std::vector<int> combs; // every seat's meld count when it went out
    int played = 0;         // the local seat's played count then
    int hu = 0;             // winners then
    int allPlayed = 0;      // every seat's played count then
  };
  void Fault(const std::string& what);
  void NoteRequest(unsigned short type, const char* body, unsigned short length);
  void CheckBurst();
  void CheckTables();
  void CheckRequest();
  void CheckPlayerView();
  void ClearCombList();
  void AddCombListItem(const EventSetCombMahs& comb);

  FakeClock m_clock;
  SeededChance m_chance;
  SeededChance m_choices;  // the pump's own choices, apart from the game's draws
  MahChance::Source* m_previousChance = nullptr;
  bool m_trust;
  bool m_keepLog;
  CCMahLogic* m_logic = nullptr;
  IConsoleClient* m_console = nullptr;
  std::deque<Packet> m_queue;
  bool m_draining = false;
  std::map<long long, FakePlayer> m_players;
  std::array<int, WATCHED> m_render{};  // each watched widget's last SetRender
  int m_handMode = -1;
  bool m_discardEnabled = false;
  int m_results = 0;
  int m_answered = 0;  // results whose panel was closed
  std::vector<std::string> m_log;
  // The player view of the local hand as it was last shown.
  std::vector<EventTMahs> m_viewHand, m_viewDanfang;
  // Meld views of the open choice list, each with its registry handle.
  std::deque<TCOMB_C> m_combList;
  std::vector<UINT> m_combHandles;
  bool m_checks = false;
  Request m_request;
  int m_localPlayed = 0;
  int m_discards = 0, m_melds = 0;
  long m_burst = 0;
  std::vector<std::string> m_faults;
};
