#pragma once
// The attribute record of one widget: everything the toolkit knows about it
// (engine node, place in the widget tree, flags, running actions and
// animations, alignment, caption, resource name, path steps) and the child
// tree operations. A GUI makes its record in its constructor and deletes it
// in its destructor.
//
//   parent->GetAtr()->AppendChild(button, 10, 20);     // on top, at (10, 20)
//   HGUI kept = parent->GetAtr()->RemoveChild(button, FALSE);   // alive, detached
//   parent->GetAtr()->RemoveChild(other, TRUE);        // released at the next update walk
//
// Ownership: the record does not own the child widgets; the engine's node
// tree does. A node owns its widget: when the node dies, it calls
// RemoveGui() and deletes the widget. A detached widget that stays alive
// holds one node reference per detach (the detach count); a widget removed
// for release holds one reference until the update walk drops it
// (ReleaseWillDeletes). Deleting a widget whose record still has a node
// clears the node's user data, takes the node out of its parent and gives
// back only the references the record took itself.
//
// The children list is the drawing order (index 0 first); every reorder
// sets each child node's z-order to its index. Main thread only.

#include "GUI/Source/GuiAlign.h"
#include "GUI/Source/GuiTypes.h"

#include "platform/engine/core/Touch.h"

#include <deque>
#include <map>
#include <string>
#include <vector>

namespace engine {
class Action;
class Node;
}  // namespace engine

class CBaseScene;
class GUIAnimation;
class WidgetRenderHooks;

class CGAtr {
 public:
  explicit CGAtr(HGUI widget);
  ~CGAtr();
  CGAtr(const CGAtr&) = delete;
  CGAtr& operator=(const CGAtr&) = delete;

  // Fields -------------------------------------------------------------

  HGUI GetGui() const { return m_lpGui; }
  void SetGui(HGUI widget) { m_lpGui = widget; }
  // The widget's handle (HandleRegistry); 0 for none.
  UINT GetHandle() const { return m_nHandle; }
  engine::Node* GetNode() const { return m_lpNode; }
  void SetNode(engine::Node* node);
  // The node's drawing steps when it is a widget node, else null; found
  // once when the node is set, since every frame asks for them.
  WidgetRenderHooks* GetRenderHooks() const { return m_lpRenderHooks; }
  HGUI GetParent() const { return m_lpParent; }
  void SetParent(HGUI parent) { m_lpParent = parent; }
  HGUI GetOwner() const { return m_lpOwner; }
  void SetOwner(HGUI owner) { m_lpOwner = owner; }
  CBaseScene* GetRootScene() const { return m_lpRootScene; }
  void SetRootScene(CBaseScene* scene) { m_lpRootScene = scene; }
  GUIAnimation* GetInAnimationPtr() const { return m_lpInAnimation; }
  void SetInAnimationPtr(GUIAnimation* animation) { m_lpInAnimation = animation; }
  GUIAnimation* GetOutAnimationPtr() const { return m_lpOutAnimation; }
  void SetOutAnimationPtr(GUIAnimation* animation) { m_lpOutAnimation = animation; }
  engine::Action* GetInAction() const { return m_lpInAction; }
  void SetInAction(engine::Action* action) { m_lpInAction = action; }
  engine::Action* GetOutAction() const { return m_lpOutAction; }
  void SetOutAction(engine::Action* action) { m_lpOutAction = action; }
  engine::Action* GetAniAction() const { return m_lpAniAction; }
  void SetAniAction(engine::Action* action) { m_lpAniAction = action; }

  BOOL IsCapture() const { return m_bCapture; }
  void SetCapture(BOOL capture) { m_bCapture = capture; }
  BOOL IsFilling() const { return m_bFilling; }
  void SetFilling(BOOL filling) { m_bFilling = filling; }
  BOOL IsDragDrop() const { return m_bDragDrop; }
  void SetDragDrop(BOOL dragDrop) { m_bDragDrop = dragDrop; }
  BOOL IsDragging() const { return m_bDragging; }
  void SetDragging(BOOL dragging) { m_bDragging = dragging; }
  BOOL IsMoving() const { return m_bMoving; }
  void SetMoving(BOOL moving) { m_bMoving = moving; }
  BOOL IsAniPaused() const { return m_bAniPaused; }
  void SetAniPaused(BOOL paused) { m_bAniPaused = paused; }
  BOOL IsNotifyInVisible() const { return m_bNotifyInVisible; }
  void SetNotifyInVisible(BOOL notify) { m_bNotifyInVisible = notify; }
  BOOL IsKeyEnable() const { return m_bKeyEnable; }
  void SetKeyEnable(BOOL enable) { m_bKeyEnable = enable; }

  LONG GetAniIndex() const { return m_nAniIndex; }
  void SetAniIndex(LONG index) { m_nAniIndex = index; }
  HOR_ALIGN GetHorAlign() const { return m_eHorAlign; }
  void SetHorAlign(HOR_ALIGN align) { m_eHorAlign = align; }
  VER_ALIGN GetVerAlign() const { return m_eVerAlign; }
  void SetVerAlign(VER_ALIGN align) { m_eVerAlign = align; }
  const tagPoint& GetOffset() const { return m_ptOffset; }
  void SetOffset(const tagPoint& offset) { m_ptOffset = offset; }
  LONG GetUserData() const { return m_nUserData; }
  void SetUserData(LONG data) { m_nUserData = data; }
  const std::string& GetCaption() const { return m_strCaption; }
  void SetCaption(LPCSTR caption) { m_strCaption = caption ? caption : ""; }
  const std::string& GetResName() const { return m_strResName; }
  void SetResName(LPCSTR name) { m_strResName = name ? name : ""; }
  const std::vector<HGUI>& GetChildren() const { return m_vctChildren; }
  const std::deque<tagPoint>& GetPaths() const { return m_dequePaths; }
  std::deque<tagPoint>& GetPaths() { return m_dequePaths; }
  int GetRemoveRef() const { return m_nRemoveRef; }

  // Attach and detach --------------------------------------------------

  // FALSE for a null child or one without node; otherwise attaches it on
  // top at start position (x, y); TRUE (also when OnAttachChild vetoes).
  BOOL AppendChild(HGUI child, FLOAT x, FLOAT y);
  // As AppendChild, directly before (after FALSE) or after the sibling;
  // FALSE when the sibling is not a child.
  BOOL InsertChild(HGUI child, FLOAT x, FLOAT y, HGUI sibling, BOOL after);
  BOOL InsertChildByIndex(HGUI child, FLOAT x, FLOAT y, UINT index, BOOL after);
  BOOL InsertChildByCaption(HGUI child, FLOAT x, FLOAT y, LPCSTR caption, BOOL after);
  // Null for null; the child itself when it is no child; otherwise the
  // detached child (release FALSE) or null (release TRUE).
  HGUI RemoveChild(HGUI child, BOOL release);
  // The parent's RemoveChild(this widget); null without parent.
  HGUI RemoveSelf(BOOL release);
  // The first (all FALSE) or every child with the caption; the count.
  UINT RemoveChildByCaption(LPCSTR caption, BOOL all, BOOL release);
  UINT RemoveAllChilds(BOOL release);
  // Empties the child list without touching the children.
  void ClearChilds();
  // ClearGuiRelating, ClearChilds and forgets the node (the node's
  // destructor calls it).
  void RemoveGui();
  // Clears the statics that name the widget.
  void ClearGuiRelating();
  void AddRemoveRef();
  void DelRemoveRef();
  BOOL InitRootScene(CBaseScene* scene);
  BOOL SetChildrenRootScene();

  // Order ----------------------------------------------------------------

  BOOL BringChildToTop(HGUI child);
  BOOL BringChildToBottom(HGUI child);
  // Puts the child directly above the sibling; on top when the sibling is
  // no child.
  BOOL BringChildToIndex(HGUI child, HGUI sibling);
  void ReverseChilds();
  void adjustChildrenZOrder();

  // Lookups --------------------------------------------------------------

  HGUI GetChildByCaption(LPCSTR caption) const;
  HGUI GetChildByIndex(UINT index) const;
  HGUI GetNextChild(HGUI child) const;
  HGUI GetPrevChild(HGUI child) const;
  int GetIndexByChild(HGUI child) const;
  int GetChildTotal() const { return static_cast<int>(m_vctChildren.size()); }
  BOOL FindChild(HGUI child, BOOL deep) const;

  // Actions and path steps ---------------------------------------------

  UINT AddAction(UINT id, engine::Action* action);
  engine::Action* GetAction(UINT id) const;
  engine::Action* DelAction(UINT id);
  void AppendPathPoint(const tagPoint& step);
  void InsertPathPoint(const tagPoint& step);
  void ClearPathPoint();
  tagPoint CountPathPoint() const;

  // Touch dispatch ---------------------------------------------------------
  // A record takes part when its widget has a visible node, captures, and
  // the touch lies in the node's box; children are tried from the topmost.
  // Each answers TRUE when the record or a descendant took the event (the
  // cancel answers FALSE for the record itself).
  BOOL DispatchTouchBegan(const engine::Touches& touches);
  BOOL DispatchTouchMoved(const engine::Touches& touches);
  BOOL DispatchTouchEnded(const engine::Touches& touches);
  BOOL DispatchTouchCancelled(const engine::Touches& touches);
  // OnCursorDown / OnCursorUp with the window position to every visible,
  // capturing widget of the subtree, without hit test; FALSE for a hidden
  // or non-capturing widget. The cancel does nothing.
  BOOL BroadcastCursorDown(const engine::Touches& touches);
  BOOL BroadcastCursorUp(const engine::Touches& touches);
  BOOL BroadcastCursorCancel(const engine::Touches& touches);
  // Makes the widget the focus widget: 128/0 to the old one, 128/1 to it;
  // nothing when it has the focus already.
  void SetFocus();
  // Starts dragging the node's widget from the last touch position.
  static void prepareDrag(engine::Node* node);
  // Writes the hint label's text (notify-control mode, with a hint label).
  void ShowGuiHint(const tagPoint& local);

  // The update walk of the record's subtree: the widget's OnUpdate, its
  // children's walks unless that answered FALSE, the release queue, then
  // one path step (the last one clears moving, calls OnAutoMoveFinish and
  // sends 240 at once).
  void OnUpdate(FLOAT dt);
  // The release queue: drops the queue's node reference of every widget on
  // ms_vctWillDeletes that still has a node, then empties it (the update
  // walk calls it after each subtree).
  static void ReleaseWillDeletes();

  // Statics of the touch dispatch and the frame loop.
  static HGUI ms_lpFocus;
  static HGUI ms_lpDown;
  static HGUI ms_lpDrag;
  static engine::Node* ms_lpHint;
  static std::map<HGUI, BYTE> ms_mapCursors;
  static tagPoint ms_ptDragPos;
  static tagPoint ms_ptDragWorldPos;
  static tagPoint ms_pTouches;
  static std::vector<HGUI> ms_vctWillDeletes;
  static BYTE m_nFrequency;

 private:
  using Children = std::vector<HGUI>;

  Children::const_iterator Find(HGUI child) const;
  BOOL Attach(HGUI child, FLOAT x, FLOAT y, HGUI sibling, BOOL after, bool insert);
  void DetachFromParentRecord();
  bool TakesPart(const engine::Touches& touches) const;
  // Steps 1 and 2 of a move and an end on the taker: the focus follows it.
  void FollowFocus(const tagPoint& local);

  HGUI m_lpGui;
  UINT m_nHandle = 0;
  engine::Node* m_lpNode = nullptr;
  WidgetRenderHooks* m_lpRenderHooks = nullptr;
  HGUI m_lpParent = nullptr;
  HGUI m_lpOwner = nullptr;
  CBaseScene* m_lpRootScene = nullptr;
  GUIAnimation* m_lpInAnimation = nullptr;
  GUIAnimation* m_lpOutAnimation = nullptr;
  engine::Action* m_lpInAction = nullptr;
  engine::Action* m_lpOutAction = nullptr;
  engine::Action* m_lpAniAction = nullptr;
  BOOL m_bCapture = TRUE;
  BOOL m_bFilling = FALSE;
  BOOL m_bDragDrop = FALSE;
  BOOL m_bDragging = FALSE;
  BOOL m_bMoving = FALSE;
  BOOL m_bAniPaused = FALSE;
  BOOL m_bNotifyInVisible = FALSE;
  BOOL m_bKeyEnable = FALSE;
  LONG m_nAniIndex = -1;
  HOR_ALIGN m_eHorAlign = HOR_ALIGN::LEFT_LEFT;
  VER_ALIGN m_eVerAlign = VER_ALIGN::TOP_TOP;
  tagPoint m_ptOffset;
  LONG m_nUserData = 0;
  std::string m_strCaption;
  std::string m_strResName;
  Children m_vctChildren;
  std::deque<tagPoint> m_dequePaths;
  int m_nRemoveRef = 0;
  bool m_bWillDelete = false;  // the release queue holds a node reference
  std::map<UINT, engine::Action*> m_mapActions;
};
