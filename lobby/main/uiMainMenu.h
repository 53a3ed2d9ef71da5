#pragma once
// The reduced root of the main lobby scene outside the main group: the
// login panel, announcements, the account's name, score and picture, and
// the buttons to the settings, help, single-player table and registration.
// Its start-up resumes the login at step 15 (5 s time-out), sends the
// logs at step 30 and starts the music at step 35. The login panel, the
// account answers and the announcements fill its pure slots.
//
//   class uiMainMenuEx : public uiMainMenu { ... };   // the ruleset's root
//
// The scene owns the root. Main thread only.

#include "app/flow/uiRoot.h"
#include "app/start/ILobby.h"

#include <cstdint>
#include <list>
#include <string>

class uiAnnouncePanel;
namespace loginpanel {
struct Sliders;
}

class uiMainMenu : public uiRoot {
 public:
  // One parsed announcement.
  struct MainAnInfo {
    std::string head;
    std::string info;
    std::string end;
  };

  static constexpr long LAST_STEP = 40;

  // Once per process, both true at start: the start-up logs are still to
  // be sent and the lobby music still to be started.
  static bool ms_bStartLogs;
  static bool ms_bLobbyMusic;

  uiMainMenu();
  // Hides the loading view first.
  ~uiMainMenu() override;

  // The frame's creation, then the bundle version and the stored account's
  // name, score and picture; false when the layout could not be built.
  BOOL OnCreate(LONG w, LONG h) override;
  // The pending announcement, the start-up step of this frame, the
  // announcement buttons, then the frame's update.
  BOOL OnUpdate(FLOAT dt) override;
  // A random login tip while showing.
  bool ShowLoading(signed char show, long seconds, ShowLoadType kind) override;
  int OnRespSRS(int code, const std::string& text) override;
  int OnRespUserInfo() override;
  // The lobby's layout node "KW_MAINMENU".
  void getSceneNode(std::string& file, std::string& node, std::string& resolution) override;
  // The variant's command table; every row ends with the common handling.
  int OnEventChildCommand(IClientUnknown* caller, const char* record, unsigned size) override;

  // Own virtual operations, in slot order -------------------------------------

  // Keeps the text and its new flag for the next frame without animation.
  int OnRespAnnounce(bool isNew, const std::string& text) override;
  void OnRespTempSession(bool ok) override;
  // The online table, or the lobby's refusal in a box (never retried).
  int OnRespRoom(int code, const std::string& text) override;

  // The login panel's and the announcements' twins of uiMain's.
  virtual void Login();
  virtual void AutoLoad(ILobby::USERTYPE type, const std::string& name);
  virtual void AutoLoad(ILobby::USERTYPE type, unsigned index);
  virtual void OnBtnUserType(ILobby::USERTYPE type);
  virtual void LoadCurUser();
  virtual void LoadListName(ILobby::USERTYPE type);
  virtual void ShowListUser(signed char show);
  virtual void ShowLoginPanel(signed char show);
  // Opens the window unless it shows already, or closes it.
  virtual void ShowAnnoucement(signed char show);
  // Adds the text's items to the panel found at the first opening; the
  // list holds only this text's.
  virtual void ParseAnnoucement(const std::string& text);
  // The window back on its button at once.
  virtual void ResetAnnounce();
  virtual bool IsTodaySigned();

  // One start-up step (0 to 40); the steps not listed do nothing.
  void UpdateView(long step);
  int GetStartupStep() const { return m_nStartupStep; }

 protected:
  std::string m_strPendingAnnounce;
  int m_nPendingAnnounceNew = 0;
  std::list<MainAnInfo> m_lstAnnounce;
  uiAnnouncePanel* m_pAnnouncePanel = nullptr;
  float m_fEditBackX = 0;
  float m_fEditBackY = 0;
  float m_fTypeLogoX = 0;
  float m_fTypeLogoY = 0;
  float m_fTypeBarX = 0;
  float m_fTypeBarY = 0;
  float m_fChangeUserX = 0;
  float m_fChangeUserY = 0;
  float m_fAnnounceHomeX = 0;
  float m_fAnnounceHomeY = 0;
  int m_nEditBackMove = -1;
  int m_nTypeLogoMove = -1;
  int m_nTypeBarMove = -1;
  int m_nChangeUserMove = -1;
  // The login panel's places were recorded by its first showing.
  bool m_bLoginPlacesKept = false;
  int m_nAnnounceAni = -1;
  int m_nShake = 0;
  int m_nStartupStep = -1;
  float m_fWinToBtnX = 0;
  float m_fWinToBtnY = 0;
  GUI* m_pBtnAnnounceUp = nullptr;
  GUI* m_pBtnAnnounceDown = nullptr;
  int m_nCurUserType = -1;
  bool m_bAnnounceWinSet = false;
  bool m_bUserTypeChosen = false;

 private:
  struct Command {
    std::string key;
    std::uint32_t first;
    std::uint32_t second;
  };
  // The login panel's recorded places and running moves, as the shared
  // panel code works them.
  loginpanel::Sliders LoginSliders();
  void ShowStoredAccount();
  void ResumeLogin();
  void SendStartupRequests();
  void OnButtonState(const Command& command);
  void OnClick(const Command& command);
  void OnRegister();
  void OnUserList(UINT code, int index);
  void OnAnimationEnd(UINT code, const std::string& key);
};
