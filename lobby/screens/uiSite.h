#pragma once
// The root of the site screen (scene 9): every room of the game in one
// scrolling row with its player count, asked of the web service every
// 60 s; a touched room (or a quick start) shows the enter box and, once
// the lobby accepts and the table's preload has started, opens the online
// table; the daily sign-in with its panel, whose rank is drawn in picture
// digits; and the ways to the store, activities, settings and user
// information. On a TV box the screen is the entry itself: the enter box
// shows at once and the header stays hidden.
//
//   SceneSite::setFromScene(11);   // the scene flow, on its way here
//
// The scene owns the root. Main thread only.

#include "app/caches/GameCacheRecords.h"
#include "app/flow/uiRoot.h"

#include <string>

class uiSitePanel;

class uiSite : public uiRoot {
 public:
  // The scene the screen was entered from.
  static unsigned ms_nFromScene;
  // The milliseconds between two room-count requests.
  static constexpr int ROOM_COUNT_EVERY_MS = 60000;
  // The frames of the enter box before the table's preload starts.
  static constexpr int ENTER_FRAMES_BEFORE_PRELOAD = 4;

  // The room-entry result the per-frame step acts on.
  enum EnterResult : int { ENTER_NONE = -1, ENTER_REFUSED = 0, ENTER_ACCEPTED = 1 };

  BOOL OnCreate(LONG w, LONG h) override;
  BOOL OnUpdate(FLOAT dt) override;
  void getSceneNode(std::string& file, std::string& node, std::string& resolution) override;
  int OnEventChildCommand(IClientUnknown* caller, const char* record, unsigned size) override;
  int OnRespRoom(int code, const std::string& message) override;
  int OnRoomInfo(int roomIndex) override;
  int OnRespUserInfo() override;
  void OnRespTempSession(bool ok) override;
  int OnRespSignIn(int result, const std::string& message, bool signedToday, int days, int counter, int total,
                   std::string rewards, int rank, int extra) override;
  void OnMessageBoxNotify(int notifyId, int button) override;

  // Shows the enter box with the native loading view on its spinner, and
  // starts counting frames; hiding removes both. Nothing without the box.
  virtual void ShowEnter(signed char show);
  // The money text from the stored money.
  virtual void LoadScore();
  // The sign-in's session request; nothing once today is signed.
  virtual void StartSignIn();
  virtual void ShowSigninBlink(signed char blink);
  virtual void ShowSigninPanel(signed char show);

  // State the tests read.
  int GetEnterFrames() const { return m_nEnterFrames; }
  int GetEnterResult() const { return m_nEnterResult; }
  bool IsPreloadStarted() const { return m_bPreloadStarted; }
  int GetRoomCountTick() const { return m_nRoomCountTick; }
  bool IsSignInPending() const { return m_bSignInPending; }

 private:
  void FillRooms();
  void ShowActivityNumber();
  void ShowHeader();
  void HideListed();
  void StepEntering();
  void ShowArrows();
  void EnterRoom(int row);
  void QuickStart();
  void FillSigninSlots(const cfgSignIn& record);
  void ShowRank(const cfgSignIn& record);
  void ShowRankDigits(int rank);

  uiSitePanel* m_pSitePanel = nullptr;
  GUI* m_pBtnLeft = nullptr;
  GUI* m_pBtnRight = nullptr;
  int m_nRoomCountTick = 0;
  int m_nEnterFrames = 0;
  bool m_bPreloadStarted = false;
  int m_nEnterResult = ENTER_NONE;
  bool m_bSignInPending = false;
};
