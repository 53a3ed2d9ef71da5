#pragma once
// The root of the main lobby (scene 1 or 2): the frame of the screen that
// the player returns to between games. It spreads its start-up over the
// first 41 frames (music, the guest area, the start-up requests, the
// login), keeps its per-frame timers (group-row and announcement arrows,
// the 60 s room-count refresh, the cancel-wait button, the join hint, the
// periodic matches' second tick) and shows the loading view with a login
// tip. The features on the screen (login panel, account answers, quick
// registration, rooms, announcements, sign-in, periodic matches) fill the
// pure slots below in their own sources.
//
//   class uiMainEx : public uiMain { ... };   // the ruleset's root
//   root->ShowLoading(1, 0, LOAD_LOGGING_IN);
//   root->SetCancelWaitTime(GetTickCount() + uiMain::CANCEL_WAIT_MS);
//
// The scene owns the root; the root owns its texts, lists, map and the
// update download. Widget references point into its own tree. Main thread
// only.

#include "app/caches/GameCacheRecords.h"
#include "app/caches/LobbyCacheRecords.h"
#include "app/flow/uiRoot.h"
#include "app/start/ILobby.h"

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

class DownLoadManager;
namespace loginpanel {
struct Sliders;
}
class uiAnnouncePanel;
class uiRoomGroupPanel;

class uiMain : public uiRoot {
 public:
  // One parsed announcement.
  struct MainAnInfo {
    std::string head;
    std::string info;
    std::string end;
  };

  // The wait after which the player may give up a login or a room entry.
  static constexpr int CANCEL_WAIT_MS = 7000;
  // The last start-up step.
  static constexpr long LAST_STEP = 40;

  // Once per process, both true at start: the start-up logs are still to
  // be sent and the lobby music still to be started.
  static bool ms_bStartLogs;
  static bool ms_bLobbyMusic;

  uiMain();
  // Ends a running update download: it reports to no dead screen.
  ~uiMain() override;

  // GUI and uiRoot ----------------------------------------------------------------

  // The frame's creation, then the sign-in mark, the play-time service's
  // screen, the default user information and the main group; false when
  // the layout could not be built.
  BOOL OnCreate(LONG w, LONG h) override;
  // The start-up step of this frame, the timers, then the frame's update.
  BOOL OnUpdate(FLOAT dt) override;
  // A random login tip while showing; the cancel-wait button always hides.
  bool ShowLoading(signed char show, long seconds, ShowLoadType kind) override;
  int OnRespSRS(int code, const std::string& text) override;
  int OnRespUserInfo() override;
  void OnCLLocationListernNotify(int status, double latitude, double longitude) override;
  // The ruleset's layout node "KW_MAINMENU".
  void getSceneNode(std::string& file, std::string& node, std::string& resolution) override;
  // The screen's command table, then the common handling; a row that stops
  // it answers its own value (0, or -1 for a refused action).
  int OnEventChildCommand(IClientUnknown* caller, const char* record, unsigned size) override;
  // Records a transferred package's fingerprint, then offers the install
  // and releases the download (also when it is the manager being called).
  void OnSuccess(DownLoadManager* manager) override;

  // Own virtual operations, in slot order -------------------------------------

  // One start-up step (0 to 40); the steps not listed do nothing.
  virtual void UpdateView(long step);
  // What a touch on group button `index` does: single-player play, the
  // login, the room list, the match information or a quick start.
  virtual void AutoJoinGroup(unsigned index);
  // Enters room `index` of the shown group; nothing out of range.
  virtual void JoinRoom(unsigned index);
  virtual void Login();
  virtual void AutoLoad(ILobby::USERTYPE type, const std::string& name);
  virtual void AutoLoad(ILobby::USERTYPE type, unsigned index);
  virtual void OnBtnUserType(ILobby::USERTYPE type);
  virtual void LoadCurUser();
  virtual void LoadListName(ILobby::USERTYPE type);
  virtual void ShowDefaultUserInfo();
  // Opens the window out of its button (again from transparent when open)
  // or closes it; a closing may start the join hint.
  virtual void ShowAnnoucement(signed char show);
  virtual void ShowSigninBlink(signed char show);
  virtual void ShowSigninPanel(signed char show);
  virtual void ShowListUser(signed char show);
  virtual void ShowLoginPanel(signed char show);
  virtual void ShowActivityInfo(signed char show);
  virtual void ShowQuickReg(const std::string& name, const std::string& key,
                            const std::string& text, signed char show);
  // Slides the main-button group in (show) or out.
  virtual void ShowMainBtnsGroup(signed char show);
  // Renders the cancel-wait button or not; hiding also clears its time.
  virtual void ShowHideShowLoadingBtn(signed char show);
  // Shows the room list filled from `rooms`, or hides it.
  virtual void ShowRoomsPanel(std::list<RoomInfoX> rooms, bool show);
  virtual void ShowQiangHuaFeiHintPanel(signed char show);
  virtual void ShowZQMatchInfo(signed char show);
  virtual void ShowZQMatchStartCountdown();
  // Asks for the player counts of the first 300 rooms.
  virtual void LoadRoomPlayerCnt();
  // Counts into rooms and groups, then the widgets; 0 without arrays.
  int OnRespRoomPlayerCnt(int count, int* ids, int* counts) override;
  // Builds or refreshes the group row (the scene data's groups for none).
  virtual void UpdateMainGroup();
  // Drops the groups whose kind has no button template.
  virtual void DeleteGroupInfosOfNotExistInConfig();
  virtual void UpDateActivityBtns();
  virtual void UpDateActivitySigns(uiRoomGroupPanel* panel);
  virtual void UpDateZQMatchSignupPlayerCnt();
  // The window back on its button at once, its fade and move stopped.
  virtual void ResetAnnounce();
  virtual void HideQuickReg();
  virtual bool IsTodaySigned();
  // The list and the panel rebuilt from the service's text.
  virtual void ParseAnnoucement(const std::string& text);
  // Quick-starts when the money allows, else the recharge hint.
  virtual void JoinGroupByQuickStartNeedId(std::string needId);
  // The hint bubble with `text` against the target's right edge.
  virtual void ShowInfoVector(GUI* target, const char* text, const char* inAnimation);
  // A new bubble under a pointing hand on group button `index`.
  virtual void ShowJoinRoomVector(unsigned index, const char* text);
  // The first hint, on a player's first three occasions only.
  virtual void CheckStartVector();
  virtual void ShowVector(GUI* widget, const char* inAnimation, const char* outAnimation,
                          signed char show);
  // Keeps the text and its new flag for the next frame without animation.
  int OnRespAnnounce(bool isNew, const std::string& text) override;
  void OnRespTempSession(bool ok) override;
  // The table, the bank steps, or the refusal (a new player's quick start
  // is tried again, three times at most).
  int OnRespRoom(int code, const std::string& text) override;
  // The online counts on the group buttons; 0 without the panel.
  int OnGroupInfo() override;
  // The player counts in the current group's room list.
  int OnRoomInfo(int index) override;
  int OnRespSignIn(int result, const std::string& message, bool flag, int days, int counter,
                   int total, std::string rewards, int rank, int extra) override;
  int OnRespSR(long long score, long long bank, unsigned char kind,
               unsigned char result) override;
  int OnRespZQMatchInfo(int code, const std::string& text) override;
  int OnRespQuickRegister(int code, const std::string& text, const std::string& name,
                          const std::string& key, bool exists, long type, long area) override;
  int OnRespShoartMsg(int code, const std::string& text) override;
  virtual bool CheckAPKURL(std::string& url, std::string& package, int& mode);
  virtual void ShowDownLoadScroll(int percent);
  void OnProgress(DownLoadManager* manager, int percent) override;
  virtual void SaveQuickRegisterInfo(const std::string& name, const std::string& key);
  virtual void ObtainUserInfoEx();
  int OnRespUserInfoEx(int code, const std::string& text, const std::string& name,
                       const std::string& sex, const std::string& picture) override;
  int OnRespReqThirdLogin() override;

  // State the frame's timers and commands share with the feature parts ---------

  int GetStartupStep() const { return m_nStartupStep; }
  int GetCancelWaitTime() const { return m_nCancelWaitTime; }
  void SetCancelWaitTime(int tick) { m_nCancelWaitTime = tick; }
  int GetRoomCntRefreshTick() const { return m_nRoomCntRefreshTick; }
  void SetRoomCntRefreshTick(int tick) { m_nRoomCntRefreshTick = tick; }

 protected:
  // A match's start and end in seconds of the epoch.
  static long long ZQMatchStart(const ZQMatchInfo& match);
  static long long ZQMatchEnd(const ZQMatchInfo& match);

  bool m_bMatchInfoPending = false;
  bool m_bZQMatchCountdown = false;
  long long m_llZQMatchSvrTime = 0;
  std::map<int, long long> m_mapZQMatchSecondsToStart;
  int m_nCalibrationSeconds = 0;
  int m_nLastSecondTick = 0;
  int m_nFrameTick = 0;
  std::string m_strPendingAnnounce;
  bool m_bPendingAnnounceNew = false;
  std::list<MainAnInfo> m_lstAnnounce;
  uiAnnouncePanel* m_pAnnouncePanel = nullptr;
  float m_fAnnounceHomeX = 0;
  float m_fAnnounceHomeY = 0;
  int m_nRoomCntRefreshTick = 0;
  int m_nStartupStep = -1;
  float m_fWinToBtnX = 0;
  float m_fWinToBtnY = 0;
  GUI* m_pBtnAnnounceUp = nullptr;
  GUI* m_pBtnAnnounceDown = nullptr;
  uiRoomGroupPanel* m_pRoomGroupPanel = nullptr;
  std::vector<int> m_vecGroupRoomIndexes;
  std::list<RoomInfoX> m_lstGroupRooms;
  GUI* m_pGroupArrowLeft = nullptr;
  GUI* m_pGroupArrowRight = nullptr;
  float m_fEditBackX = 0;
  float m_fEditBackY = 0;
  float m_fTypeLogoX = 0;
  float m_fTypeLogoY = 0;
  float m_fTypeBarX = 0;
  float m_fTypeBarY = 0;
  float m_fChangeUserX = 0;
  float m_fChangeUserY = 0;
  int m_nEditBackMove = -1;
  int m_nTypeLogoMove = -1;
  int m_nTypeBarMove = -1;
  int m_nChangeUserMove = -1;
  // The login panel's places were recorded by its first showing.
  bool m_bLoginPlacesKept = false;
  int m_nAnnounceAni = -1;
  int m_nShake = 0;
  int m_nJoinHintState = -1;
  int m_nJoinHintTick = -1;
  int m_nCurUserType = -1;
  bool m_bAnnounceWinSet = false;
  bool m_bUserTypeChosen = false;
  int m_nCancelWaitTime = 0;
  int m_nLastPanelTouched = 0;
  int m_nCurGroupIndex = 0;
  int m_nCurRoomIndex = 0;
  std::string m_strQuickStartNeedId;
  int m_nQuickStartRetries = 0;
  std::unique_ptr<DownLoadManager> m_pUpdateDownload;
  std::string m_strUpdateURL;
  std::string m_strUpdatePackage;
  int m_nUpdateMode = 0;

 private:
  // A child command as the rows read it.
  struct Command {
    std::string key;
    std::uint32_t first;
    std::uint32_t second;
  };
  // A row's answer: the common handling follows; no row of that table.
  static constexpr int ROW_BASE = 1 << 30;
  static constexpr int ROW_NONE = ROW_BASE + 1;

  // The login panel's recorded places and running moves, as the shared
  // panel code works them.
  loginpanel::Sliders LoginSliders();
  // Before the first link: the login panel instead of the row's work.
  bool LoginGate();
  // The login flow's pending step; true (loading view shown) when the
  // screen has to wait.
  bool FlowResume();
  int OnButtonState(const Command& command);
  int OnClick(const Command& command);
  int OnSceneClick(const Command& command);
  int OnAccountClick(const Command& command);
  int OnRegisterClick(const Command& command);
  int OnRoomClick(const Command& command);
  int OnAnnounceClick(const Command& command);
  int OnRechargeClick(const Command& command);
  void OnUserTypeButton(const std::string& key);
  void OnUserList(UINT code, int index);
  void OnAnimationEnd(UINT code, const std::string& key);
  void SendQuickRegisterSms();
  // The ids of the touched room's periodic match stored in the lobby cache;
  // false for an ordinary room. `known`: the cache has its record.
  bool CurrentMatch(ZQMatchInfo& match, bool& known);
  int OnMatchSignUp(int button);
  int OnEnterRoom();
  void RequestSignIn();

  // Periodic matches: a server-time answer (dropped unless a whole decimal
  // number); a sign-up or cancel accepted; a text of the match panel.
  void OnZQMatchServerTime(const std::string& text);
  int OnZQMatchSignUp(bool signedUp);
  void SetMatchText(const char* key, const std::string& text);

  // Sign-in: one day slot of the panel (`lit` slots in colour), the rank line.
  void ShowSigninSlot(const cfgSignIn& record, int i, int lit);
  void ShowSigninRank(const cfgSignIn& record);
  // Shows or hides the widget of the key and its layout node's render flag.
  void RenderConfigured(const std::string& key, bool show);

  // The update box's rows; ROW_NONE for another key.
  int OnUpdateClick(const std::string& key);
  void UpdateNow();
  // Install: -1 without a stored path.
  int InstallUpdate();
  // A new download manager listening to this screen, the held one deleted first.
  void HoldUpdateDownload();
  void StartUpdateDownload(const std::string& path, const std::string& name);
  // A package that does not match its record: deleted and marked unfinished.
  void RejectUpdatePackage(const std::string& path);

  void UpdateGroupArrows();
  void UpdateRoomPlayerCnt();
  void UpdatePendingAnnounce();
  void UpdateAnnounceArrows();
  void UpdateCancelWait();
  void UpdateJoinHint();
  void UpdateZQMatchSecond();
  void PlayLobbyMusic();
  void RememberGuestArea();
  void SendStartupRequests();
  void StartLogin();
};
