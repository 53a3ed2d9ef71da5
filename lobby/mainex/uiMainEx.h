#pragma once
// The ruleset's main lobby root (scenes 1 and 2): the framework's lobby
// with its room groups on a sliding strip, a rooms view that opens over the
// groups (close button, themed frame for match groups), periodic-match
// rooms ordered by state and start time with a per-second countdown and
// sign-up and cancel buttons, a once-a-day announcement, a first-login
// hint and the novice-task reward check.
//
//   class SceneMainMenuEx : public SceneMainMenu {
//     HGUI CreateRootGui() override { return new uiMainEx(); }
//   };
//
// Widgets are found by key in the layout each time; a missing one is
// skipped. The scene owns the root. Main thread only.

#include "lobby/main/uiMain.h"

#include <string>
#include <vector>

class uiSitePanel;

class uiMainEx : public uiMain {
 public:
  // The integer setting holding the last day (YYYYMMDD) the announcements
  // opened by themselves.
  static constexpr const char* ANNOUNCE_DAY_KEY = "AnnoucementOneTimeADay";
  // The frame at which the group strip slides back once, and the last
  // frame counted.
  static constexpr int STRIP_SLIDE_FRAME = 80;
  static constexpr int LAST_COUNTED_FRAME = 121;
  // The temporary-session purpose of the novice-task reward.
  static constexpr int PURPOSE_TASK_REWARD = 100;

  uiMainEx();
  ~uiMainEx() override;

  // uiMain ----------------------------------------------------------------------

  // The base creation; then the close buttons hide and the groups' window
  // fits its frame.
  BOOL OnCreate(LONG w, LONG h) override;
  BOOL OnUpdate(FLOAT dt) override;
  // The ruleset's commands; the base handler runs afterwards on the same
  // record (a rewritten copy for the second close button and the rooms'
  // lists), except for a match the lobby cache does not know (0).
  int OnEventChildCommand(IClientUnknown* caller, const char* record, unsigned size) override;
  void ShowAnnoucement(signed char show) override;
  void UpDateActivityBtns() override;
  void UpdateMainGroup() override;
  void ShowRoomsPanel(std::list<RoomInfoX> rooms, bool show) override;
  int OnRoomInfo(int index) override;
  void ShowZQMatchStartCountdown() override;
  int OnRespRoom(int code, const std::string& text) override;
  int OnRespZQMatchInfo(int kind, const std::string& text) override;
  // The novice-task reward check, then the base's.
  int OnRespUserInfo() override;
  // The base's, then the reward request when the session was asked for it.
  void OnRespTempSession(bool ok) override;

  // Own operations -------------------------------------------------------------

  // The site's marquee from the game's "ZoumadengInfo".
  virtual void UpdateMainGroupEx0();
  // The match frame (match) or the plain frame.
  virtual void OnChangeSiteBack(bool match);
  // The widget `key` takes the width of the parent of "CROP_SIZE_REF".
  virtual void OnResetCropSize(const std::string& key);
  // Slides the group strip to its left (left) or right reference.
  virtual void OnGroupMoveBtnClick(bool left);
  virtual void OnShowMainMenuBtns(bool show, bool match);
  // The logo frame of a group name ("初级场" 1 .. "比赛场" 4, else 0).
  virtual void OnShowMainMenuLogo(const std::string& name);
  // The back key with the rooms view open.
  virtual void OnSiteCloseKeyClicked();
  // Appends the positions of `indexes` whose match is in `state`, earliest
  // start first.
  virtual void MakeMatchRoomOrder(const std::vector<int>& indexes, int state);
  // The match order of the current group: running, full, open, ended,
  // shut, closed.
  virtual void OnMakeMatchRoomOrder();
  // The position of a room index in the match order (the index itself
  // when absent), and the room index at a position (0 past the end).
  short GetOrderedIndexFromOrder(short roomIndex) const;
  short GetOrderIndexFromUIIdx(short position) const;

  // The marquee message of a "ZoumadengInfo" text already in UTF-8;
  // empty when it has neither two nor three parts.
  static std::string MarqueeMessage(const std::string& info);

 protected:
  // The rooms' list of the current group: the match list for match rooms.
  uiSitePanel* RoomsList(bool match);
  // The current group's room extensions at a position; empty when none.
  std::map<std::string, std::string> RoomExt(int position) const;

  GUI* m_pBtnRoomClose = nullptr;
  bool m_bSignupOpen = false;
  std::vector<short> m_vecMatchRoomOrder;
  int m_nFrameCount = 0;

 private:
  void UpdateDailyAnnounce();
  void CountFrame();
  // The room-button commands of both lists; ROW answers as the base's.
  int OnRoomButton(IClientUnknown* caller, const char* record, unsigned size);
  void OnRoomClose();
  void OnGroupChosen(unsigned index);
  // The sign-up buttons of a match row after an accepted sign-up or cancel.
  int OnSignUpAnswer(bool signedUp);
};
