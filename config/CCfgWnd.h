#pragma once
// The configured window behind a component object: it owns one screen
// owner (made by CCfgUI::CreateOneCfgUI), answers the window events itself
// (7 load resources, 8 create a screen, 9 get a widget, 10 update a
// screen) and passes every other event to the owner.
//
//   CCfgWnd wnd;
//   wnd.SetParent(parentWidget);
//   EventCreateCfgGui create;   // file and key copied in
//   wnd.Invoke(shell, EventCreateCfgGui::ID, create.data(), sizeof create);
//
// Records of events 8, 9 and 10 must have their sizes; texts are read
// within their fields. Event 9 answers registry handles (HandleRegistry):
// the widget's, or for an empty key the window's own, which it holds from
// construction to destruction. Main thread only.

#include "GUI/Source/GuiTypes.h"

class CBinder;
class CCfgUI;
class GUI;
class IClientUnknown;
class IGameShell;
class IGameView;

class CCfgWnd {
 public:
  CCfgWnd();
  CCfgWnd(const CCfgWnd&) = delete;
  CCfgWnd& operator=(const CCfgWnd&) = delete;

  // Virtual operations, in slot order ------------------------------------

  virtual ~CCfgWnd();
  virtual int Invoke(IClientUnknown* shell, unsigned event, const char* record, unsigned size);
  // Answers 0 and reads nothing.
  virtual int OnEventLoadRes(IClientUnknown* shell, const char* record, unsigned size);
  virtual int OnEventCreateCfgGui(IClientUnknown* shell, const char* record, unsigned size);
  virtual int OnEventUpdateCfgGui(IClientUnknown* shell, const char* record, unsigned size);
  virtual int OnEventGetCfgGui(IClientUnknown* shell, const char* record, unsigned size);
  // The screen owner's root binder; null without an owner.
  virtual CBinder* GetBinder();

  IGameView* GetGameView() const { return m_lpGameView; }
  IGameShell* GetShell() const { return m_lpShell; }
  CCfgUI* GetCfgUI() const { return m_lpCfgUI; }
  GUI* GetParent() const { return m_lpParent; }
  void SetParent(GUI* parent) { m_lpParent = parent; }
  // Also passes the view to the owner's tree.
  void SetGameView(IGameView* view);
  UINT GetHandle() const { return m_nHandle; }

 private:
  // The caller's shell through its query; false when it gives none.
  bool QueryShell(IClientUnknown* caller);

  GUI* m_lpParent = nullptr;
  IGameShell* m_lpShell = nullptr;
  IGameView* m_lpGameView = nullptr;
  CCfgUI* m_lpCfgUI = nullptr;
  UINT m_nHandle = 0;
};
