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
// A root binder builds a screen (CreateCfgGuis), takes the overlay of one
// screen size (UpdateCfgGuis), places its widgets against their reference
// widgets, plays the screen's in and out animations and turns its widgets'
// commands into child-command records for the host (Invoke).
//
// The binder owns nothing: its links and lists name objects that others
// own. Every message goes through WriteBinderLog ("[BINDER_LOG]..."). Main
// thread only.

#include "config/EventChildCmd.h"

#include "GUI/Source/GuiTypes.h"

#include <string>
#include <vector>

class CCfg;
class CCfgUI;
class GUI;
class IGameShell;
class IGameView;

class CBinder {
 public:
  // The registration of an AutoRelease node, kept by the screen owner
  // under the node's key until the widget is wanted.
  struct AutoBinder {
    CCfg* lpPrevCfg = nullptr;  // the node before it among its siblings
    CCfg* lpCfg = nullptr;
    CBinder* lpParent = nullptr;
    // The last binder built in the parent when the node was met.
    CBinder* lpPrevBinder = nullptr;
    signed char bCreated = 0;
  };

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
  // Hooks after the subtree is built and before the binder is released.
  virtual bool OnSelfCreated() { return true; }
  virtual bool OnWillReleaseBinder() { return true; }
  // Stores one attribute in the node, then applies it; false without node.
  virtual bool UpdateSelf(const std::string& name, const std::string& value, signed char arrange);
  // Applies one attribute of the node to the widget; false without widget.
  virtual bool UpdateAttribute(const std::string& name, signed char arrange);
  // Hook for the widget's own attributes; true.
  virtual bool OnUpdateAttribute(const std::string&, signed char) { return true; }
  // Builds the child binders of the node; AutoRelease children are only
  // registered with the screen owner.
  virtual bool CreateChildren();
  // ArrangeBinder (ArrangeBinderEx), then ArrangeRefBinders.
  virtual bool Arrange();
  virtual bool ArrangeEx();
  // ArrangeBinder of the binder named by this node's "Ref".
  virtual bool ArrangeRef();
  // Size and position of this widget.
  virtual bool ArrangeBinder();
  virtual bool ArrangeBinderEx() { return ArrangeBinder(); }
  // Arrange of each child without "Ref", ArrangeBinder of the others.
  virtual bool ArrangeChildren();
  // Arrange of every binder placed against this one.
  virtual bool ArrangeRefBinders();
  // Starts the in (show) or out animation of the subtree's PlayAni
  // widgets; the longest duration in milliseconds.
  virtual unsigned StartCfgAni(signed char show);
  // Settles the subtree after the animation; false without node or widget.
  virtual bool ArrangeCfgAni(unsigned char value);
  // Position against the reference widget, stretched size on the parent;
  // false without node, widget or parent widget.
  virtual bool SetPos();
  virtual bool SetSize();
  virtual GUI* FindGui(const std::string& key);
  virtual GUI* FindGuiFromChild(const std::string& key);
  virtual GUI* FindGuiFromRoot(const std::string& key);
  // A direct child with the key, else the screen owner's registration.
  virtual CBinder* FindBinder(const std::string& key);
  // Depth-first search of this subtree by key (null for empty) or node.
  virtual CBinder* FindBinderFromChild(const std::string& key);
  virtual CBinder* FindBinderFromChild(const CCfg* node);
  virtual CBinder* FindBinderFromRoot(const std::string& key);
  // Appends, in pre-order, every visible widget of the subtree under the
  // point (world coordinates).
  virtual void FindPointIn(const tagPoint& point, std::vector<CBinder*>& out);
  virtual void FindPointInFromRoot(const tagPoint& point, std::vector<CBinder*>& out);
  // Turns a direct child's command into a child-command record; always 0.
  // The signature is the widget's own, so that one override in a binder
  // class serves both.
  virtual UINT OnChildCommand(GUI* child, UINT command, UINT wparam, DWORD lparam);
  virtual void OnUpdateScale() {}
  // The engine view's frame size in pixels.
  virtual tagSize GetScreenSize();
  virtual float GetScreenScale();

  // Building and release -------------------------------------------------

  // Builds this (root) binder's tree for the screen under the parent.
  bool CreateCfgGuis(const std::string& file, const std::string& key, GUI* parent);
  // Applies the screen's overlay for the variant id, undoes the root scale
  // and centres the root.
  bool UpdateCfgGuis(const std::string& file, const std::string& key, const std::string& id);
  // Releases every child binder (subtrees first) back to its pool.
  bool ReleaseChildren();
  // Removes the binder from the children list; false for null.
  bool ReleaseChild(CBinder* child);
  // Asks the screen owner for OnUpdateScale after each screen update.
  bool RegisterUpdateScale();

  // Links -----------------------------------------------------------------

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
  const std::vector<CBinder*>& GetChildren() const { return m_lstChildren; }
  const std::vector<CBinder*>& GetRefChildren() const { return m_lstRefChildren; }
  // Puts a child into the list right after the binder whose widget is the
  // anchor, or last when no child has it.
  void InsertChildAfter(CBinder* child, const GUI* anchor);

  // Set here and on every descendant.
  void InitShell(IGameShell* shell);
  void InitGameView(IGameView* view);
  void InitTVTool(GUI* tool);
  void SetChildrenShell(IGameShell* shell);
  void SetChildrenGameView(IGameView* view);
  void SetChildrenTVTool(GUI* tool);
  // In TV mode: makes the tree's focus tool when it has none, on top of the
  // root's children.
  void EnsureTVTool();
  void SetChildrenCfgUI(CCfgUI* owner);

  // The node's "Type"; empty without a node.
  std::string GetType() const;
  // Node, root, parent and shell all set.
  bool Check() const;

  // References --------------------------------------------------------------

  void AppendRefChild(CBinder* child);
  // Registers this binder with the one its node's "Ref" names, then does
  // the same below it.
  void InitRef();
  void InitChildrenRef();

  // TV focus; nothing without a TV tool ----------------------------------------

  void SetTVCircleFocus(GUI* widget);
  void SetTVKeyFocus(GUI* widget);
  void EnableTVToolKey(signed char on, long mode);

  // Designer --------------------------------------------------------------------

  static signed char ms_bPrettyCanInit;
  static void SetPrettyCanInit(signed char on) { ms_bPrettyCanInit = on; }
  // Opens the layout designer on the tree while the switch is on.
  static void StartPretty(CBinder* root);

  // Logs ---------------------------------------------------------------------

  // Writes "[BINDER_LOG]<text> " through WriteLog.
  static void WriteBinderLog(const std::string& text);
  // "key,type,caption,res"; empty without a node.
  static std::string GetCfgInfo(const CCfg* node);
  std::string GetSelfInfo() const { return GetCfgInfo(m_lpCfg); }
  std::string GetParentInfo() const;
  void CfgNullLog() const;
  void ParentNullLog() const;
  void GuiNullLog() const;
  void CreateFailedLog() const;
  void AppendFailedLog() const;
  // printf-style WriteBinderLog, cut at 1023 bytes.
  static void BinderLog(const char* format, ...) __attribute__((format(printf, 1, 2)));

  // Commands ---------------------------------------------------------------------

  // The shell's answer to the record as event 1; 0 without a shell.
  unsigned Invoke(const EventChildCmd& record);

 private:
  bool CreateChild(CCfg* node);
  // The update-scale registrations and the auto-release registrations
  // that this binder parents go with it.
  void ForgetRegistrations();
  // Applies the overlay's entries and the full-screen scale.
  void ApplyOverlay(const CCfg& overlay, GUI* parent, const std::string& id);
  void ApplyFullScreen(GUI* parent);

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
