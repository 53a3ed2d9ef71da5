#pragma once
// The root widget of the table scene: it makes the table windows (one
// online or single-player table, or a grid of single-player tables),
// routes the table's bytes and chat between them and the lobby, and turns
// the lobby's and the web services' answers into calls on the windows. It
// is the windows' network side (IMainSender, through the lobby object) and
// scene side (IMainScene).
//
//   auto* root = new uiMainView();        // SceneMainView::CreateRootGui
//   root->SetScene(scene);
//   root->Create("Root", 960, 640, nullptr, nullptr);
//   root->OnCreate(960, 640);             // the windows hang under it
//
// The windows' widgets hang under the root, and the widget tree owns them:
// the root only keeps their list. Without a lobby object every network
// forward does nothing. Main thread only.

#include "app/flow/uiRoot.h"
#include "table/frame/IMainScene.h"
#include "table/frame/IMainSender.h"

#include <string>
#include <vector>

class IMainView;
class SceneMainView;

class uiMainView : public uiRoot, public IMainSender, public IMainScene {
 public:
  // Which table factory makes a window.
  enum class WindowKind { ONLINE, CONSOLE, MUTI_CONSOLE };
  // A maker of table windows (null when the window cannot be made); the
  // index numbers the tables of a grid.
  using WindowMaker = IMainView* (*)(WindowKind kind, int width, int height, int index);

  // The next table is a single-player (console) table.
  static bool ms_bConsole;
  // The next online table starts its game on entry.
  static bool ms_bStartOnLine;
  // Set by the scene's init, cleared after the first console entry.
  static bool ms_bInit;

  // Installs the window maker (null: the table factories of IMainView);
  // answers the one it replaces. For tests.
  static WindowMaker SetWindowMaker(WindowMaker maker);

  uiMainView() = default;
  // Withdraws the root's shell and view from the play-time service and
  // the recharge service.
  ~uiMainView() override;

  // The table windows, their placement, the message box, the periodic
  // match's flag and the play-time service's screen; TRUE even when a
  // window cannot be made (the root keeps those made before).
  BOOL OnCreate(LONG w, LONG h) override;

  // The scene of the root (not owned).
  void SetScene(SceneMainView* scene) { m_pScene = scene; }
  SceneMainView* GetScene() const { return m_pScene; }

  // The window at that position, or null.
  IMainView* getMainView(int index) const;
  // Copies the list; true.
  bool getMainViews(std::vector<IMainView*>& out) const;
  // The root has no layout of its own (the windows load theirs): the
  // texts stay as given.
  void getSceneNode(std::string& file, std::string& node, std::string& resolution) override;
  // The joined room is a periodic-match room.
  static bool IsZQMatchMode();
  bool JudgeMoneyEnoughJoinRoom() const;
  void ShowRechargeHint(signed char show);

  // The scene's events, for every window -----------------------------------------

  // The first console entry, the windows' entry and the online start.
  void OnSceneEnter();
  void OnSceneExit();
  void OnKeyBackClicked();
  void OnSceneShake();

  bool IsLeaveForStore() const { return m_bLeaveForStore; }
  int GetZQMatchWait() const { return m_nZQMatchWait; }

  // IMainSender: forwards to the lobby object --------------------------------------

  int SendPacketClientToServer(unsigned short type, const char* data,
                               unsigned short length) override;
  int SendChatMsg(bool toAll, unsigned int colour, unsigned int brandId, unsigned int numberId,
                  const std::string& text) override;
  int ChangeSeat() override;

  // IMainScene -------------------------------------------------------------------------

  // The scene layer's accelerometer (when there is a scene); false.
  bool EnableAccelerometer(bool enable) override;
  int ReqConsoleToOnline() override;
  int ReqConsoleResetGame() override;
  // The screen's common commands, then the table's own keys; 0.
  int SendNotifyMessage(const char* record, unsigned int length) override;
  int CalibrationMatchTime(int kind, int value) override;
  int CalibrationZQMatchSvrTime() override;
  int LeaveGame(int how) override;
  int LeaveRoom(int how) override;
  int reqBankInfo() override;

  // Lobby answers ----------------------------------------------------------------------

  int OnRespSRS(int code, const std::string& text) override;
  int OnRespRoom(int code, const std::string& text) override;
  int OnRespUserInfo() override;
  void OnRespTempSession(bool ok) override;
  // The lobby's and the web services' answer alike.
  int OnRespPlayerLeaveEx() override;
  int OnRespCXMatchInfo(int code, const std::string& text) override;
  int OnRespZQMatchInfo(int code, const std::string& text) override;
  int OnRespZQMatchResult(int rank, const std::string& text) override;
  int OnRespZQMatchWaitResult(int wait) override;
  int OnRespMatchResult(int rank, int prize) override;
  void OnPacketChatMsg(unsigned char kind, unsigned long colour, unsigned int brandId,
                       unsigned long numberId, const char* text) override;
  // To every window in list order; a length that no table packet has is
  // dropped with a log line.
  int Recv(int type, char* data, int length) override;

  // Web-service answers ----------------------------------------------------------------

  int OnResExchangeInfoForZouMaDeng(int count) override;
  int OnRespLineBoxInfo(const std::string& text) override;
  int OnRespLineBoxNoOpen(const std::string& text) override;
  int OnRespLineBoxInfo_Update() override;
  // Only code 0; a numeric id of other than 1 to 10 decimal digits forms
  // no settings key and is dropped with a log line.
  int OnRespUserInfoEx(int code, const std::string& message, const std::string& numid,
                       const std::string& province, const std::string& city) override;

  // The marquee message of the first `count` exchanges the game data
  // cache holds (fewer when it holds fewer); empty when there is none.
  static std::string ZouMaDengMessage(int count);

 private:
  // Makes a window, gives it the scene side and hangs its widget at (0, 0);
  // null when it cannot be made.
  IMainView* MakeWindow(WindowKind kind, int width, int height, int index);
  // The window's configured view and shell become the root's.
  void TakeViewAndShell(IMainView* window);
  // Places and scales the windows of a grid of n tables.
  void PlaceGrid(int width, int height, int n);
  // The scene of 13 after the room was left: the store, the main lobby or
  // the site list.
  int SceneAfterRoom() const;
  // Calls `op` on every window in list order.
  template <class Op>
  void EachView(Op op) const {
    for (IMainView* view : m_vecMainViews) op(*view);
  }

  std::vector<IMainView*> m_vecMainViews;
  bool m_bLeaveForStore = false;
  SceneMainView* m_pScene = nullptr;
  int m_nZQMatchWait = 0;
};
