#pragma once
// The root of the activities screen (scene 6): the activities of the game
// data cache in a list, and the chosen one's page in the platform's web
// view over the placeholder "KW_WEB_SIZE", opened once the lobby answers a
// temporary session for its address. A single activity opens at once.
// Only web addresses (http, https) open; an address is never logged, for
// it carries the session.
//
//   SceneActivity::setFromScene(2);   // the scene flow, on its way here
//
// The scene owns the root. Main thread only.

#include "app/flow/uiRoot.h"

#include <string>

class uiActivityPanel;

class uiActivity : public uiRoot {
 public:
  // The scene the screen returns to.
  static unsigned ms_nFromScene;

  // The frame's creation; then the list, or the one activity's session.
  BOOL OnCreate(LONG w, LONG h) override;
  void getSceneNode(std::string& file, std::string& node, std::string& resolution) override;
  int OnEventChildCommand(IClientUnknown* caller, const char* record, unsigned size) override;
  // Opens the viewed activity's page with the session filled in.
  void OnRespTempSession(bool ok) override;

  void initActivePanel();
  // Whether the address may open in the web view: http or https.
  static bool IsWebAddress(const std::string& url);

  bool IsPageShown() const { return m_cPageShown != 0; }
  unsigned GetWebWidth() const { return m_nWebWidth; }
  unsigned GetWebHeight() const { return m_nWebHeight; }
  int GetWebX() const { return m_nWebX; }
  int GetWebY() const { return m_nWebY; }

 private:
  // Whether the back button was handled here (the list shown again).
  bool backToList();
  void showList(bool show);

  unsigned char m_cPageShown = 0;
  unsigned m_nWebWidth = 400;
  unsigned m_nWebHeight = 300;
  int m_nWebX = 0;
  int m_nWebY = 0;
  uiActivityPanel* m_pActivePanel = nullptr;
};
