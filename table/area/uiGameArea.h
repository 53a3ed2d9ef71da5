#pragma once
// The ruleset's own part of the table screen. The frame window makes it
// through uiGameInterface's creator as its "GameArea" widget and hands it
// every game packet, player event, timer and widget command of the table;
// the area forwards each to the client logic it hosts (CCMahLogicSwitch)
// and handles what the generic logic leaves to the ruleset: leaving, the
// in-game menu, the disband vote, the single-player robot strength, reset,
// task panel and player statistics, the wall clock, the loading overlay,
// the turn vibration, the chat throttle, the start buttons after a hand,
// and the per-frame drain of the delayed widget shows and moves.
//
// Widgets are looked up by key on each use; a missing widget skips the
// step that needs it. Main thread only.
//
//   GCFW::uiGameInterface::SetCreator(&uiGameArea::Make);   // the registrar
//   auto* area = GCFW::uiGameInterface::CreateGameInterface(w, h, parent, frame);

#include "table/area/CCMahLogicSwitch.h"
#include "table/area/GameAreaCodes.h"
#include "table/area/uiGameInterface.h"

#include <array>
#include <string>

struct msgGameReqJieSan;
struct msgGameWaitLastType;
struct msgResult;
struct msgRobotLevel;
struct ConsolePlayerInfo;

// Steps left in the single-player reset countdown; below 0 none runs.
extern int nResetGameTimes;
// Single-player: the seat whose face was pressed and whose statistics
// wait to be shown; -1 none.
extern short nConsolePlayerFaceTouchSeat;
// Frames counted by the reset countdown; it starts at -3.
extern int nResetGameFrameCount;
// Frames counted before the info box is filled.
extern int nPlayerInfoFrameCount;
// The hour and minute the clock digits last showed; -1 none.
extern int nClockMemoHour;
extern int nClockMemoMinute;
// The task panel's vertical start position, taken once at its first use
// (kTaskPanelHomeUnset until then), and whether the panel is out.
extern int nConsoleTaskPanelHome;
extern unsigned char bConsoleTaskPanelShown;
inline constexpr int kTaskPanelHomeUnset = -0x7FFFFFFF;

class uiGameArea : public GCFW::uiGameInterface, public CCMahLogicSwitch {
 public:
  enum : std::size_t { SEND_BUFFER_SIZE = 2048, INFO_BOX_WIDGETS = 5 };

  uiGameArea();
  explicit uiGameArea(GCFW::uiFrameworkInterface* frame);
  ~uiGameArea() override;

  // The creator the registrar installs: an area bound to the frame,
  // created as the widget "GameArea" of the size under parent; null, with
  // nothing left behind, when the widget cannot be made.
  static GCFW::uiGameInterface* Make(int width, int height, GUI* parent,
                                     GCFW::uiFrameworkInterface* frame);

  // ---- The widget (uiGameArea.cpp) ----
  // Creates the client logic; true also when that fails.
  BOOL OnCreate(LONG w, LONG h) override;
  // The clock, the delayed objects, the loading deadline, the info box and
  // the reset countdown, then the widget's own update.
  BOOL OnUpdate(FLOAT dt) override;
  void OnSize(LONG w, LONG h) override;
  UINT OnChildCommand(HGUI from, UINT cmd, UINT w, DWORD l) override;

  // ---- The frame's calls (uiGameAreaEvents.cpp) ----
  // 1026, 1032 and 1033 after the logic; 0.
  int OnReceivePacket(unsigned short type, const char* data, unsigned short length) override;
  int OnReplayPacket(unsigned short type, const char* data, unsigned short length) override;
  // The table's own widgets, then the logic's answer unless a row returns.
  int OnNotifyMessage(unsigned int command, unsigned int value, unsigned long lparam,
                      const std::string& text, long number, const std::string& key) override;
  // 1 when the throttle dropped the line.
  int OnSendChat(unsigned long to, const std::string& text, signed char allowed) override;
  int OnShowChat(long long user, unsigned int colour, const std::string& text) override;
  int OnSendTalk(unsigned long to, short phrase, const std::string& text, signed char allowed) override;
  int OnShowTalk(long long user, unsigned int colour, short phrase, const std::string& text) override;
  // 0 when the filter is 0 and the player sits, not looking on, in the seat.
  int OnPlayerFilter(unsigned long filter, unsigned int seat, unsigned long extra,
                     GCFW::IPLAYER* player) override;
  int OnPlayerData(unsigned long long user, unsigned long value) override;
  int OnPlayerEnter(unsigned long long user, signed char relink) override;
  int OnPlayerLeave(unsigned long long user, const std::string& text) override;
  int OnPlayerStart(unsigned long long user, unsigned long value) override;
  int OnPlayerTimer(unsigned long long user, unsigned long value, unsigned int seconds) override;
  int OnGameTimer(unsigned int id, unsigned int remaining) override;
  int GetClientVersion(unsigned long& version) override;
  int OnFrameworkCreated() override;
  int OnShowBtn(unsigned char show) override;
  // Single-player: the seat's beans, when it has its record.
  bool GetShownScore(short seat, long long& score) override;
  // -1 below 0, 4 above 3, else the seat of the local position (1 is mine).
  short GetSeatByLocal(short local) override;
  short GetLocalBySeat(short seat) override;
  int OnSceneEnter() override;
  int OnKeyBackClickedInGame() override;

  // Appended operations; the toolkit never calls them.
  int OnShowChat(unsigned long user, const std::string& text);
  void OnMouseLButton(long x, long y, unsigned int state);
  void OnMouseRButton(long x, long y, unsigned int state);
  void OnChildDraging(GUI* child, const Point& point);
  // Closes the menu when it is up and the point lies outside it.
  void OnCursorDown(unsigned int id, long x, long y);
  using GUI::OnCursorDown;
  using GUI::OnMouseLButton;
  int GetMaxPlayerCount() override;
  GCFW::uiFrameworkInterface* GetFrameworkInterface() override;

  // ---- Own helpers ----
  // The own seat; 0 when the frame does not know the own player.
  short GetMySeatNo();
  GCFW::IPLAYER* GetSelfPlayer();
  GCFW::IPLAYER* GetPlayerBySeat(short seat);
  GCFW::IPLAYER* GetPlayerByLocal(short local);
  // The in-game menu (uiGameAreaPanels.cpp).
  void ShowMenu(signed char open);
  // The disband dialogs (uiGameAreaVote.cpp).
  void ShowSanZhuo(long seat, int kind);
  void HideSanZhuo();
  // The loading overlay; seconds other than 0 hide it by then.
  void ShowLoading(signed char show, long seconds, const std::string& tip);
  // The robot strength (uiGameAreaPanels.cpp).
  void ShowRobotScroll(long position);
  void SendRobotLevel(unsigned char level);
  // The single-player reset and the task panel (uiGameAreaPanels.cpp).
  void ConsoleResetGame();
  void switchConsoleTaskPanel(signed char force);
  // The clock digits; without force only when the minute changed.
  void updateTime(signed char force);
  // Game messages, each given its bytes; 1.
  int OnMsgResult(const char* data, unsigned short length);
  int OnMsgReqJieSan(const char* data, unsigned short length);
  int OnMsgReqWaitLastType(const char* data, unsigned short length);
  void Reset();
  bool Check() const;

 protected:
  // Hooks of the ruleset's area; this one's do nothing.
  void LoadGameConfig();
  void OnGameTickTimer(int now);

  // ---- Steps of the algorithms ----
  // The single-player task button by the saved task state, on scene entry
  // (uiGameAreaPanels.cpp).
  void ShowConsoleTaskButton();
  // "KW_CONSOLETASK_NUM" with seat 0's games of the ten the task asks;
  // unchanged without its record.
  void ShowConsoleTaskCount();
  // One frame of the single-player reset countdown (uiGameAreaPanels.cpp).
  void StepResetCountdown();
  // The disband box's OK and cancel (uiGameAreaVote.cpp).
  void OnSanZhuoOk();
  void OnSanZhuoCancel();
  // One frame of the single-player info box.
  void StepInfoBox();
  // Hides the loading overlay once its deadline has passed.
  void StepLoadingDeadline();
  // The leave buttons.
  void LeaveByButton();
  // The leave warning, shown when a hand is under way and the own player
  // is not known or not a looker; false when it was not needed.
  bool WarnLeaving();
  // Asks the frame to close the table, then music off, start animation
  // hidden and the loading overlay up for the way out.
  void CloseTable(int how);
  // The game message box's OK acts by its purpose and closes the box;
  // its cancel closes it and drops the purpose.
  void OnMessageBoxOk();
  void OnMessageBoxCancel();
  // The switch to online play when the network is there (hiding the game
  // message box if asked); false, with the system's notice, without one.
  bool RequestOnline(bool hideMessageBox);
  // The click rows of the widget commands that go on to the logic.
  void OnClick(const std::string& key);
  // The frame's player of the user id; null when it knows none.
  GCFW::IPLAYER* KnownPlayer(unsigned long long user);
  bool IsSelfUser(unsigned long long user);
  // A hand is under way: the game step is neither 0 nor 12.
  bool IsHandUnderWay() const;
  bool IsOnline();
  static bool IsPeriodicMatch();
  // The frame's widget of the table's windows (view "") or of the view.
  GUI* FindWidget(const std::string& key, const std::string& view = std::string());
  // The logic's UI events; nothing without a logic.
  void SetRender(const std::string& key, bool show);
  void SetText(const std::string& key, const std::string& text);
  // The widget's animation frame, through the logic's UI event.
  void SetFrame(const std::string& key, int frame);
  // Shows "GameMessageBox" with the text and the purpose.
  void ShowGameMessageBox(const std::string& text, int purpose);
  // A system line in the chat.
  void ShowSystemChat(const std::string& text);
  // The records serialised into the send buffer and sent; false when the
  // record does not fit or there is no frame.
  bool SendRecord(const msgGameReqJieSan& record);
  bool SendRecord(const msgRobotLevel& record);
  // The single-player record of the seat; null when absent.
  ConsolePlayerInfo* ConsoleRecord(short seat) const;
  // The kept info-box widget; null once it is gone.
  GUI* InfoBoxWidget(std::size_t index) const;
  // Looks the info-box widgets up and keeps them.
  void KeepInfoBoxWidgets();
  // The text of a kept info-box field: by its key through the logic, or
  // straight on the field where the key names a face's label instead.
  void SetInfoBoxText(std::size_t index, const std::string& text);
  template <class Record>
  bool SendStreamRecord(const Record& record);

  GCFW::uiFrameworkInterface* m_lpFrame = nullptr;  // not owned
  char m_sendBuffer[SEND_BUFFER_SIZE] = {};
  unsigned short m_nSendLength = 0;
  int m_nSanZhuoState = GameAreaCodes::kVoteNone;
  signed char m_bSanZhuoRequested = 0;
  signed char m_bVibrateArmed = 0;
  signed char m_cWaitLastType = 0;
  // Where the menu rests open: its configured place, taken at its first
  // opening.
  float m_fMenuRestX = 0;
  float m_fMenuRestY = 0;
  bool m_bMenuRestTaken = false;
  // "KW_PLAYER_INFO", "KW_PF_TEXT_NAME", "KW_PF_TEXT_SCORE",
  // "KW_PF_TEXT_WINLOST", "KW_PINFO_TEXT_ALLROUNG": registry handles, so
  // that a widget gone meanwhile reads as missing.
  std::array<UINT, INFO_BOX_WIDGETS> m_infoBox{};
  int m_nLoadingDeadline = 0;
};
