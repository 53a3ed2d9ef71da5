#pragma once
// The root of the help screen (scene 4): the game's help texts, the local
// help pages in the platform's web view over the placeholder "KW_WEB_SIZE",
// and the suggestion box with its daily limit. Every message box of the
// screen closes the web view first, so that no box lies under it.
//
//   SceneHelp::setBackScene(2);    // the scene flow, on its way here
//
// The scene owns the root. Main thread only.

#include "app/flow/uiRoot.h"

#include <string>

class uiHelp : public uiRoot {
 public:
  // The scene the back button returns to.
  static unsigned ms_nBackScene;
  // The most suggestions accepted on one date after the first.
  static constexpr int SUGGESTIONS_AFTER_FIRST = 10;

  // The frame's creation, then the help texts, the first page, the
  // analytics and the "gcid" text.
  BOOL OnCreate(LONG w, LONG h) override;
  BOOL OnUpdate(FLOAT dt) override;
  void getSceneNode(std::string& file, std::string& node, std::string& resolution) override;
  int OnEventChildCommand(IClientUnknown* caller, const char* record, unsigned size) override;
  // Closes the web view, then the frame's box.
  bool ShowMessageBox(const std::string& title, const std::string& text, signed char okOnly,
                      int notifyId) override;

  // The web view's rectangle in screen pixels.
  unsigned GetWebWidth() const { return m_nWebWidth; }
  unsigned GetWebHeight() const { return m_nWebHeight; }
  int GetWebLeft() const { return m_nWebLeft; }
  int GetWebTop() const { return m_nWebTop; }

  static void CloseWebView();

 private:
  void fillHelpTexts();
  void measureWebView();
  void openPage(const char* page, const char* parameter);
  // The submit steps; -1 when refused for want of a network.
  int submit();
  void showNotice(const char* title, const char* text);

  GUI* m_pHelpPanel = nullptr;
  unsigned m_nWebWidth = 400;
  unsigned m_nWebHeight = 300;
  int m_nWebLeft = 0;
  int m_nWebTop = 0;
};
