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
  void OnSuccess(DownLoadManager* manager) override = 0;

  // Own virtual operations, in slot order -------------------------------------

  // One start-up step (0 to 40); the steps not listed do nothing.
  virtual void UpdateView(long step);
  virtual void AutoJoinGroup(unsigned index) = 0;
  virtual void JoinRoom(unsigned index) = 0;
  virtual void Login();
  virtual void AutoLoad(ILobby::USERTYPE type, const std::string& name);
  virtual void AutoLoad(ILobby::USERTYPE type, unsigned index);
  virtual void OnBtnUserType(ILobby::USERTYPE type);
  virtual void LoadCurUser();
  virtual void LoadListName(ILobby::USERTYPE type);
  virtual void ShowDefaultUserInfo();
  virtual void ShowAnnoucement(signed char show) = 0;
  virtual void ShowSigninBlink(signed char show) = 0;
  virtual void ShowSigninPanel(signed char show) = 0;
  virtual void ShowListUser(signed char show);
  virtual void ShowLoginPanel(signed char show);
  virtual void ShowActivityInfo(signed char show) = 0;
  virtual void ShowQuickReg(const std::string& name, const std::string& key,
                            const std::string& text, signed char show);
  virtual void ShowMainBtnsGroup(signed char show) = 0;
  // Renders the cancel-wait button or not; hiding also clears its time.
  virtual void ShowHideShowLoadingBtn(signed char show);
  virtual void ShowRoomsPanel(std::list<RoomInfoX> rooms, bool show) = 0;
  virtual void ShowQiangHuaFeiHintPanel(signed char show) = 0;
  virtual void ShowZQMatchInfo(signed char show) = 0;
  virtual void ShowZQMatchStartCountdown() = 0;
  virtual void LoadRoomPlayerCnt() = 0;
  int OnRespRoomPlayerCnt(int count, int* ids, int* counts) override = 0;
  virtual void UpdateMainGroup() = 0;
  virtual void DeleteGroupInfosOfNotExistInConfig() = 0;
  virtual void UpDateActivityBtns() = 0;
  virtual void UpDateActivitySigns(uiRoomGroupPanel* panel) = 0;
  virtual void UpDateZQMatchSignupPlayerCnt() = 0;
  virtual void ResetAnnounce() = 0;
  virtual void HideQuickReg();
  virtual bool IsTodaySigned() = 0;
  virtual void ParseAnnoucement(const std::string& text) = 0;
  virtual void JoinGroupByQuickStartNeedId(std::string needId) = 0;
  virtual void ShowInfoVector(GUI* widget, const char* key, const char* text) = 0;
  virtual void ShowJoinRoomVector(unsigned index, const char* text) = 0;
  virtual void CheckStartVector() = 0;
  virtual void ShowVector(GUI* widget, const char* key, const char* text, signed char show) = 0;
  int OnRespAnnounce(bool ok, const std::string& text) override = 0;
  void OnRespTempSession(bool ok) override;
  int OnRespRoom(int code, const std::string& text) override = 0;
  int OnGroupInfo() override = 0;
  int OnRoomInfo(int index) override = 0;
  int OnRespSignIn(int code, const std::string& text, bool signedToday, int days, int score,
                   int extra, std::string award, int kind, int count) override = 0;
  int OnRespSR(long long score, long long bank, unsigned char kind,
               unsigned char result) override = 0;
  int OnRespZQMatchInfo(int code, const std::string& text) override = 0;
  int OnRespQuickRegister(int code, const std::string& text, const std::string& name,
                          const std::string& key, bool exists, long type, long area) override;
  int OnRespShoartMsg(int code, const std::string& text) override;
  virtual bool CheckAPKURL(std::string& url, std::string& package, int& mode);
  virtual void ShowDownLoadScroll(int percent) = 0;
  void OnProgress(DownLoadManager* manager, int percent) override = 0;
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
