#pragma once
// The mix-in that ties a widget to its layout node. A configured widget
// class derives from a toolkit widget class first and from CBinder second;
// its binder pool (GuiRecyc.h) hands it out and takes it back by type.
//
//   class CCfgStyleCtrl : public uiStyleCtrl, public CBinder {
//     GUI* GetGui() override { return this; }
//     ...
//   };
//
// The binder owns nothing: its links and lists name objects that others
// own. Main thread only.

#include <string>
#include <vector>

class CCfg;
class CCfgUI;
class GUI;
class IGameShell;
class IGameView;

class CBinder {
 public:
  CBinder() = default;
  CBinder(const CBinder&) = delete;
  CBinder& operator=(const CBinder&) = delete;

  // Virtual operations, in slot order ------------------------------------

  virtual ~CBinder() = default;
  // The widget this binder belongs to.
  virtual GUI* GetGui() = 0;
  // Stores the node and creates the widget under the parent, right after
  // the widget after among its children when given, else last.
  virtual bool CreateSelf(CCfg* node, GUI* parent, GUI* after) = 0;
  // Applies every attribute of the node to the widget.
  virtual bool UpdateAllAttribute() = 0;

  // The links, the TV tool and the hidden-at-out flag to null and 0; the
  // lists stay.
  void Reset();

  void SetRoot(CBinder* root) { m_lpRoot = root; }
  CBinder* GetRoot() const { return m_lpRoot; }
  void SetParent(CBinder* parent) { m_lpParent = parent; }
  CBinder* GetParent() const { return m_lpParent; }
  void SetShell(IGameShell* shell) { m_lpShell = shell; }
  IGameShell* GetShell() const { return m_lpShell; }
  void SetGameView(IGameView* view) { m_lpGameView = view; }
  IGameView* GetGameView() const { return m_lpGameView; }
  void SetCfgUI(CCfgUI* owner) { m_lpCfgUI = owner; }
  CCfgUI* GetCfgUI() const { return m_lpCfgUI; }
  void SetCfg(CCfg* node) { m_lpCfg = node; }
  CCfg* GetCfg() const { return m_lpCfg; }
  void SetTVTool(GUI* tool) { m_lpTVTool = tool; }
  GUI* GetTVTool() const { return m_lpTVTool; }

  // The node's "Type"; empty without a node.
  std::string GetType() const;

 private:
  CBinder* m_lpRoot = nullptr;
  CBinder* m_lpParent = nullptr;
  IGameShell* m_lpShell = nullptr;
  IGameView* m_lpGameView = nullptr;
  CCfgUI* m_lpCfgUI = nullptr;
  CCfg* m_lpCfg = nullptr;
  // Creation order, which is also the widgets' order among their siblings.
  std::vector<CBinder*> m_lstChildren;
  // The binders whose node's "Ref" names this binder's key.
  std::vector<CBinder*> m_lstRefChildren;
  GUI* m_lpTVTool = nullptr;
  // Set when a PlayAni widget was hidden already as its out-animation began.
  signed char m_bHiddenAtOut = 0;
};
