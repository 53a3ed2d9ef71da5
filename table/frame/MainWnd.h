#pragma once
// The frame window of one mahjong table: a widget owning the table scene's
// configured window ("KW_FRAMEWORK") and the ruleset's table area under
// "KW_GAME_AREA", keeping the table's players, and routing table packets
// between the area and either the in-process single-player server or the
// table host online. Game code reaches it through four faces of one
// object: the framework interface (the table area), IGameShell (its
// configured windows' child commands), IMainView (the table host) and
// IConsoleSender (the in-process server).
//
//   IMainView* table = IMainView::createConsole(960, 640);
//   host->AppendChild(table->getMainGui(), 0, 0);   // the widget tree owns it
//   table->UserEnter(false);                         // four players sit down
//
// Server packets that arrive while the window is still inside SendPacket
// or OnPacketFromServer are queued and delivered in order when the
// outermost call returns. Main thread only.
//
// The class is split by section: MainWnd.cpp (creation, routing, windows,
// players, modes, forwarders) and MainWndPackets.cpp (framework packets,
// player events, senders); each further section has its own source.

#include "app/caches/LobbyCacheRecords.h"
#include "client/IGameShell.h"
#include "client/IGameView.h"
#include "client/LCCFunc.h"
#include "client/uiFrameworkInterface.h"
#include "server/FrameworkRecords.h"
#include "server/IConsoleClient.h"
#include "server/IConsoleSender.h"
#include "table/frame/CMainView.h"
#include "table/frame/ChatCounter.h"
#include "table/frame/DialogHintQueue.h"
#include "table/frame/GameTimers.h"
#include "table/frame/PlayerLibrary.h"
#include "table/frame/Talk.h"
#include "table/frame/TickGate.h"
#include "table/frame/WrappingCounter.h"

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace GCFW {
class uiGameInterface;
}

class MainWnd : public GCFW::uiFrameworkInterface,
                public IGameShell,
                public CMainView,
                public IConsoleSender {
 public:
  // ---- The frame window: creation, routing, windows, players, modes ----

  explicit MainWnd(bool online = false);
  ~MainWnd() override;
  MainWnd(const MainWnd&) = delete;
  MainWnd& operator=(const MainWnd&) = delete;

  // GUI
  BOOL OnCreate(LONG w, LONG h) override;

  // GCFW::uiFrameworkInterface, in slot order (the sections below hold the
  // rest of the slots).
  void SendPacket(unsigned short type, const char* body, unsigned short length) override;
  int SendNotifyMessage(unsigned int command, unsigned int value, unsigned long lparam,
                        const std::string& text, long number, const std::string& key) override;
  bool GetPlayerByFilter(int kind, long long value, long long extra,
                         GCFW::IPLAYER*& player) override;
  bool GetPlayerData(long long id, GCFW::IPLAYER*& player) override;
  bool GetSelfPlayer(GCFW::IPLAYER*& player) override;
  bool GetPlayingPlayerBySeat(short seat, GCFW::IPLAYER*& player) override;
  bool GetSelfUserID(long long& id) override;
  bool GetPlayingUserIDBySeat(short seat, long long& id) override;
  bool SendReplyActionSetup(unsigned int value1, unsigned int value2) override;
  bool GetTableData(GCFW::TTABLEDATA& data) override;
  bool IsOnlineGame() override;
  bool IsMatchMode() override;
  bool IsZQMatchMode() override;
  GUI* GetCfgGui(const std::string& view, const std::string& key) override;
  bool UpdateCfgGui(const std::string& view, const std::string& file, const std::string& node,
                    const std::string& key) override;
  bool ArrangeCfgGui(const std::string& view, const std::string& key) override;
  bool ArrangeCfgGuiEx(const std::string& view, const std::string& key) override;
  IGameShell* GetGameShell() override;
  IGameView* GetGameView(const std::string& name) override;
  void ReqSignup() override;
  bool EnableAccelerometer(bool enable) override;
  int ReqConsoleToOnline() override;
  int ReqConsoleResetGame() override;

  // IGameShell
  int QueryInterface(void** out) override;
  int Release() override { return 1; }
  int AddRef() override { return 1; }
  int Invoke(IClientUnknown* from, unsigned event, const char* record, unsigned size) override;

  // IMainView
  GUI* getMainGui() override { return this; }
  IGameShell* GetMainShell() override { return this; }
  IGameView* GetMainView(const std::string& name) override { return GetGameView(name); }
  int UserEnter(bool relink) override;
  int GetMaxUser() override;
  void OnShake() override;
  void SetSelfUserID(int brandId, int numberId) override;
  bool updataPlayerMatchInfo() override;
  int CalibrationMatchTime(int kind, int value) override;
  int reqBankInfo() override;
  int CalibrationZQMatchSvrTime() override;
  bool ExitZQMatch() override;
  void OnKeyBackClickedInGame() override;

  // CMainView
  int OnPacketFromServer(unsigned short type, const char* data, unsigned short length) override;

  // IConsoleSender
  int SendMsg(int type, const char* data, int length) override;
  void SetConsole(IConsoleClient* client) override { m_lpConsole = client; }

  // Own operations.
  virtual short GetMySeatNo();
  virtual short GetSeatByLocal(short local);
  virtual bool LoadCfgRes(const std::string& text1, const std::string& text2,
                          const std::string& text3, const std::string& text4);
  // A configured window stored under the name (replacing and releasing one
  // stored before); null when it cannot be made or built.
  virtual IGameView* CreateCfgWnd(const std::string& name, const std::string& file,
                                  const std::string& node);
  virtual bool CreateCfgGui(IGameView* window, const std::string& file, const std::string& node);
  virtual bool UpdateCfgGui(IGameView* window, const std::string& file, const std::string& node,
                            const std::string& key);
  virtual GUI* GetCfgGui(IGameView* window, const std::string& key);
  virtual bool ArrangeCfgGui(IGameView* window, const std::string& key);
  virtual bool ArrangeCfgGuiEx(IGameView* window, const std::string& key);
  virtual bool ShowBtn(const std::string& key, signed char render, signed char enable);
  virtual bool SetRender(const std::string& key, signed char render, signed char spare);
  virtual bool SetText(const std::string& key, const std::string& text, unsigned length);

  // The table's ids: the brand id in the high word, the numeric id low.
  static long long MakeUserID(unsigned int brandId, unsigned int numberId) {
    return static_cast<long long>((static_cast<unsigned long long>(brandId) << 32) | numberId);
  }
  GCFW::uiGameInterface* GetGameArea() const { return m_lpGameArea; }
  // The factories' table: its widget made and the mode set; null (and the
  // table deleted) when the widget cannot be made.
  static MainWnd* MakeTable(int width, int height, bool online);

 private:
  template <class Ask>
  auto AskWindows(const std::string& name, Ask ask) -> decltype(ask(nullptr));
  void DeliverQueued();
  void Dispatch(unsigned short type, const char* data, unsigned short length);
  PlayerLibrary* FindPlayer(long long id) const;

  // Counts the calls of SendPacket and OnPacketFromServer under way.
  struct CallDepth {
    explicit CallDepth(MainWnd& wnd);
    ~CallDepth();
    CallDepth(const CallDepth&) = delete;
    CallDepth& operator=(const CallDepth&) = delete;
    MainWnd& m_wnd;
  };
  struct QueuedPacket {
    unsigned short type;
    std::vector<char> body;
  };

  int m_nSelfBrandID = 0;
  int m_nSelfNumberID = 0;
  signed char m_cOnline = 0;
  IConsoleClient* m_lpConsole = nullptr;
  GCFW::uiGameInterface* m_lpGameArea = nullptr;
  std::unique_ptr<LCCFunc> m_lpUI;
  IGameView* m_lpFrameWnd = nullptr;  // "FW"
  IGameView* m_lpGameWnd = nullptr;   // "GV"
  std::map<std::string, IGameView*> m_mapViews;
  std::map<long long, std::unique_ptr<PlayerLibrary>> m_mapPlayers;
  GCFW::TTABLEDATA m_TableData;
  int m_nCallDepth = 0;
  std::deque<QueuedPacket> m_queued;

  // ---- Framework packets, player events and senders ----

 public:
  // Types 1 to 255; a packet its record cannot be read from is dropped
  // with one log line.
  virtual int OnPacketFramework(unsigned short type, const char* data, unsigned short length);
  bool SetReadyStart() override;
  bool SendQueryAction(long long first, long long second, unsigned int value1,
                       unsigned int value2) override;
  bool SendReplyAction(long long first, long long second, unsigned int value1,
                       unsigned int value2) override;

 protected:
  virtual int ON_FWXY_msgMessageBox(const msgMessageBox& rec);
  virtual int ON_FWXY_msgTableData(const msgTableData& rec);
  virtual int ON_FWXY_msgPlayerItem(const msgPlayerItem& rec);
  virtual int ON_FWXY_msgPlayerData(const msgPlayerData& rec);
  virtual int ON_FWXY_msgPlayerDataEx(const msgPlayerDataEx& rec);
  virtual int ON_FWXY_msgPlayerEnter(const msgPlayerEnter& rec);
  virtual int ON_FWXY_msgPlayerLeave(const msgPlayerLeave& rec);
  virtual int ON_FWXY_msgPlayerStart(const msgPlayerStart& rec);
  virtual int ON_FWXY_msgPlayerTimer(const msgPlayerTimer& rec);
  virtual int ON_FWXY_msgStarted(const msgStarted& rec);
  virtual int ON_FWXY_msgEnding(const msgEnding& rec);
  virtual int ON_FWXY_msgQueryAction(const msgQueryAction& rec);
  virtual int ON_FWXY_msgReplyAction(const msgReplyAction& rec);
  virtual int ON_FWXY_msgShowBtn(const msgShowBtn& rec);
  virtual int ON_FWXY_msgAdUrl(const msgAdUrl& rec);
  virtual int ON_FWXY_msgTalkMsg(const msgTalkMsg& rec);

  virtual void OnUserEnter(long long id, unsigned char value);
  virtual void OnUserStart(long long id, unsigned int value);
  virtual void OnUserTimer(long long id, unsigned int value, unsigned int seconds);
  virtual void OnUserReset(long long id, const msgPlayerData* data, const msgPlayerDataEx* ex);
  virtual void OnUserLeave(long long id, const std::string& text);

  template <class Record>
  void SendPacketToServer(const Record& rec);

 private:
  template <class Record>
  bool ReadAndHandle(const char* data, unsigned short length,
                     int (MainWnd::*handler)(const Record&), int& result);
  void CountFinishedGame();
  void ForgetPlayer(long long id);

  bool m_bGameStarted = false;
  bool m_bStartConfirmed = false;
  bool m_bBankRefreshPending = false;
  bool m_bMatchWaiting = false;
  float m_fBoxStepElapsed = 0;    // the treasure box's step accumulator
  std::string m_strBoxStep;        // the treasure box's next step request

  // ---- Frame update, timers and lifecycle (MainWndUpdate.cpp) ----
 public:
  BOOL OnUpdate(FLOAT dt) override;
  // count 0 stops the timer; otherwise it (re)starts with that count.
  bool SetGameTimer(unsigned int id, unsigned int count) override;
  // Closes the table: a countdown online while the relay link is up, else
  // straight to the lobby (also when the network cannot be asked).
  void GameClientClose(int seconds) override;
  void OnPlayerLeaveEx() override;
  void OnEnter() override;
  void OnExit() override;
  // One tick of a timer; count is the timer's remaining count.
  virtual bool OnGameTickTimer(unsigned int id, unsigned int& count);
  virtual bool InitWifiNetPanel();
  virtual bool InitBatteryPanel();
  // The message box "KW_MSGBOX_MAIN" with its text "KW_TEXT_MAIN".
  virtual bool ShowMessageBox(bool show, const std::string& text);
  // 0 changes nothing; else the start countdown restarts. Answers seconds.
  int SetStartElapse(int seconds);
  // n >= 1 starts the close countdown (answers 0); -1 and 0 leave the game
  // (or the room after OnPlayerLeaveEx); below -1 nothing.
  int SetCloseElapse(int seconds);
  int GetStartElapse() const { return m_nStartElapse; }
  int GetCloseElapse() const { return m_nCloseElapse; }

 private:
  GameTimers m_gameTimers;
  int m_nStartElapse = 0;
  int m_nCloseElapse = -1;
  bool m_bLeaving = false;
  TickGate m_marqueeTick{1000};
  int m_nMarqueeCount = 0;
  Size m_batteryPanelSize{};
  bool m_bBatteryPanelSized = false;

  // ---- Treasure box (MainWndBox.cpp) ----
  // Online only: the box's state lives in the game data cache, filled by
  // the answers of the box requests.
 public:
  bool ShowLineBoxPrice(const std::string& text) override;
  // Shown: the opened box; hidden: the box button comes back.
  bool ShowOpenPriceBox(bool show) override;
  bool UpdateLineBoxInfo() override;
  // Sends the newer box request with the step kept for the temporary
  // session that has now arrived.
  bool ReqLineBoxInfo() override;
  // The timed box's "beat" and "getlottery" steps.
  virtual bool OnUpdateLineTimeBoxInfo();
  virtual bool OnGetLineTimeBox();
  virtual bool InitPriceBoxInfo();
  virtual bool OnUpdatePriceBox(float dt);
  virtual bool UpdatePriceBox(float dt);
  virtual bool DrawLineBoxLefttimesUI(float dt);
  virtual bool DrawLineBoxTimesUI();
  // "playerinfo", repeated every 10 s while no answer has come.
  virtual bool ObtainLogBOxInfoEnterRoom();
  // The timed box's request with the step; false when not sent.
  bool ObtainLogBOxInfo(const std::string& step);
  // The rounds box's step, sent once a temporary session has arrived.
  bool ObtainLogBOxInfo_New(const std::string& step);
  bool ShowBoxHint(bool flag);
  // The box button (command 544 on "KW_BOX_CLOCK_BTN").
  void OnBoxButton();

 private:
  float m_fBoxEnterRoomSeconds = 0;  // until "playerinfo" is asked again
  float m_fBoxPrizeSeconds = 0;      // until the opened box closes

  // ---- Frame commands and settings (MainWndCommands.cpp) ----
 public:
  // The child commands of the table's windows; 0 when the table area took
  // the command, else -1.
  virtual int OnEventChildCommand(IClientUnknown* from, const char* record, unsigned size);
  void OnCursorDown(UINT id, FLOAT x, FLOAT y) override;
  virtual bool InitSetScrollBar();
  virtual bool InitDatePushBtn(const std::string& button, const std::string& setting,
                               const std::string& fallback);
  virtual bool ReSetSrollBarPos();
  virtual bool SetSrollBarPos(const std::string& bar, int position);
  virtual bool ShowExitMenu(bool show);
  virtual bool SetSelfCardsCapture(bool capture);

 private:
  struct ClickRow {
    const char* key;
    void (MainWnd::*action)(unsigned int value2);
  };
  static const ClickRow ms_clickRows[];
  void OnFrameClick(const std::string& key, unsigned int value2);
  void OnContinueMatchClick(unsigned int);
  void OnStartGameClick(unsigned int);
  void OnChangeSeatClick(unsigned int);
  void OnLeaveGameClick(unsigned int);
  void OnExitMenuClick(unsigned int);
  void OnLeaveClick(unsigned int);
  void OnSetClick(unsigned int);
  void OnSetInGameClick(unsigned int);
  void OnChatClick(unsigned int);
  void OnEmotionClick(unsigned int);
  void OnChatSendClick(unsigned int);
  void OnPhraseClick(unsigned int phrase);
  void OnHistoryLineClick(unsigned int line);
  void OnEmotionChosen(unsigned int emotion);
  void OnBoxClockClick(unsigned int);
  void OnMessageBoxOkClick(unsigned int);
  void OnMatchRankClick(unsigned int);
  void OnChatTab(const std::string& key);
  void OnFaceButton(const std::string& key);
  void OnVolumeBarMoved(const std::string& key, int position, unsigned int code);
  void OnSwitchToggled(const std::string& key);

  // ---- Chat, phrases and player faces ----
 public:
  enum CHATKIND { CHATKIND_TEXT = 2, CHATKIND_TALK = 3 };

  bool SetChatLimit(int windowMs, short count) override;
  // Refused (false) when 256 bytes or longer, with a red system line.
  bool SendChat(unsigned colour, const std::string& text) override;
  // User id 0 is the system: its text is a history line without speaker
  // or bubble. Other unknown speakers are dropped.
  void ShowChat(unsigned colour, const std::string& text, long long id) override;
  bool SendTalk(unsigned colour, short phrase) override;
  bool ShowTalk(unsigned colour, short phrase, long long id) override;
  bool ResetChatTo(long long id) override;
  void OnPacketChatMsg(unsigned char kind, unsigned int colour, unsigned int brandId,
                       unsigned int numberId, const std::string& gbText) override;
  virtual bool GetEmotion(const std::string& text, std::vector<int>& numbers);
  virtual bool OnTryReqUserInfoEx(const std::string& faceKey);
  virtual bool OnCheckLocalUserInfoEx(int numberId);
  virtual bool InitHistoryPanel();
  virtual bool InitCommonPanel();
  virtual bool InitEmotionPanel();
  virtual bool ShowFaceInfo(long long id, bool show);
  virtual bool ShowSignMobile(long long id, bool show);
  // Counts one message of the kind: false when it is over the limit.
  bool AddChatByKind(CHATKIND kind);
  // Only texts from user id 0 carry hints; true when one did.
  bool ParseChatMsgToHint(const std::string& text);

 private:
  long long SelfID() const {
    return MakeUserID(static_cast<unsigned>(m_nSelfBrandID), static_cast<unsigned>(m_nSelfNumberID));
  }
  short LocalIndexOf(const PlayerLibrary& player) const;
  PlayerLibrary* ChatTargetPlayer() const;
  const Talk* FindTalk(short phrase) const;
  void AddHistoryLine(const std::string& line);
  // The speaker's bubble: the emotion's frame when there is one, else text.
  void ShowBubble(short local, const std::string& text, const std::vector<int>& emotion);

  int m_nChatLimitTime = 1000000;
  short m_wChatLimitCount = 50;
  long long m_llChatTo = 0;
  std::map<CHATKIND, ChatCounter> m_mapChatCounters;
  std::vector<Talk> m_vecTalks;

  // ---- Dialog hints, tips and table messages ----
 public:
  bool ShowDialogHint(bool show, const std::string& kind, const std::string& text) override;
  bool ShowTipInfo(bool show, const std::string& text) override;
  virtual bool InitAllFramePos();
  virtual bool PushMovingMsg(const std::string& text);
  // "%" and "|" of the text become "％" and "｜": one plain white notice.
  bool ShowZouMaDengInfo(const std::string& text);
  // The hint panel's move ended (command 240): it leaves, or the next comes.
  void OnDialogHintMoved();

 private:
  DialogHintQueue m_hintQueue;
  Point m_ptHintHome{};
  float m_fTipSeconds = 0;  // until the tip fades

  // ---- Match panels (MainWndMatch.cpp) ----
 public:
  // Each offers itself to the table area's hook of the same name first and
  // answers false when the area takes it.
  bool ShowMatchRank() override;
  bool ShowMatchPrizeGivingTime(int seconds) override;
  bool ShowMatchRestTime(int seconds, bool show) override;
  bool ShowMatchAwardPool() override;
  bool ShowMatchResult(int rank, int prize) override;
  bool ExitMatch() override;
  bool WaitForMatchStart(bool wait) override;
  // The GB18030 text, without its line feeds, to the marquee.
  bool ShowMatchBroadMsg(const std::string& text) override;
  bool ShowMatchContinueBtn() override;
  bool ShowMatchWaitPanel() override;
  // The four setters store one second less than they are given.
  bool setPrizeGivingTime(int seconds) override;
  bool setRestTime(int seconds) override;
  bool setZQMatchRestTime(int seconds) override;
  bool ShowZQMatchRestTime(int seconds, bool show) override;
  // -1 keeps the waiting count.
  bool ShowZQMatchWaitResult(int count) override;
  bool ShowZQMatchRank() override;
  // The text holds pairs "KEY=value;" (kind 1: "MATCHNAME", "RANK", "PRIZE1").
  bool ShowZQMatchResult(int kind, const std::string& text) override;
  bool setZQMatchEndTime(int seconds) override;
  bool ShowZQMatchEndTime(int seconds) override;
  // The ranking panel slides out or back ("MyselfMatchRank").
  virtual void changeRankState();

 private:
  // The per-second match tick of the frame update, in either match mode.
  void OnUpdateMatch();
  void OnMatchTick(bool calibrate);
  // The area's hook first; else the countdown keeps one second less.
  bool StoreCountdown(int (GCFW::uiGameInterface::*hook)(int), int seconds, int& stored);
  // A player left the table: a pending continue button returns.
  void OnMatchPlayerLeft();
  std::string MatchPlayerName(const matchPlayerInfoX& record) const;

  int m_nPrizeGivingTime = 0;
  int m_nRestTime = 0;
  int m_nZQRestTime = 0;
  int m_nZQEndTime = 0;
  TickGate m_matchTick{1000};
  WrappingCounter m_matchTicks{600000};
  bool m_bContinuePending = false;
  bool m_bResultWaiting = false;
  bool m_bWaitShown = false;
  int m_nWaitingCount = 0;
  bool m_bRankExpanded = false;
};
