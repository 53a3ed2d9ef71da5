/*
 * Keeps the widget tree and the engine's node tree in step: Attach and RemoveChild change both,
 * and a reorder renumbers the child nodes from the list. The order of reference changes matters
 * throughout, because a node that loses its last reference takes its widget and this record with
 * it. The focus, down, drag and cursor statics and the release queue are shared by all records, so
 * a widget that leaves the tree or dies must be taken out of them.
 */
#include "GUI/Source/CGAtr.h"

#include "GUI/Source/GUI.h"
#include "GUI/Source/HandleRegistry.h"
#include "GUI/Source/Saturate.h"
#include "GUI/Source/WidgetRenderHooks.h"

#include "platform/engine/core/Log.h"
#include "platform/engine/core/Node.h"

#include <algorithm>

HGUI CGAtr::ms_lpFocus = nullptr;
HGUI CGAtr::ms_lpDown = nullptr;
HGUI CGAtr::ms_lpDrag = nullptr;
engine::Node* CGAtr::ms_lpHint = nullptr;
std::map<HGUI, BYTE> CGAtr::ms_mapCursors;
tagPoint CGAtr::ms_ptDragPos;
tagPoint CGAtr::ms_ptDragWorldPos;
tagPoint CGAtr::ms_pTouches;
std::vector<HGUI> CGAtr::ms_vctWillDeletes;
BYTE CGAtr::m_nFrequency = 60;

CGAtr::CGAtr(HGUI widget) : m_lpGui(widget), m_nHandle(HandleRegistry::Register(widget)) {}

CGAtr::~CGAtr() {
  ClearGuiRelating();
  std::erase(ms_vctWillDeletes, m_lpGui);
  if (m_lpNode) {
    // Deleted directly while the node lives: the node must not delete the
    // widget again, the parent must not list it, and the children that
    // stay under the node must not name it.
    DetachFromParentRecord();
    for (HGUI child : m_vctChildren) child->GetAtr()->SetParent(nullptr);
    engine::Node* node = m_lpNode;
    node->setUserData(nullptr);
    // Counts only what this record took: one per detach not yet undone, plus the queue's. A widget
    // detached once and not queued gives 1.
    const int own = m_nRemoveRef + (m_bWillDelete ? 1 : 0);
    // Holds the node through the removal and the loop below, so that it cannot be destroyed before
    // the final release.
    node->retain();
    node->removeFromParent(true);
    for (int i = 0; i < own; ++i) node->release();
    node->release();
  }
  HandleRegistry::Unregister(m_nHandle);
}

// Edits the parent's list directly. RemoveChild would take new references and queue or notify a
// widget that is already being destroyed.
void CGAtr::DetachFromParentRecord() {
  if (!m_lpParent) return;
  std::erase(m_lpParent->GetAtr()->m_vctChildren, m_lpGui);
  m_lpParent = nullptr;
}

CGAtr::Children::const_iterator CGAtr::Find(HGUI child) const {
  return std::find(m_vctChildren.begin(), m_vctChildren.end(), child);
}

// Attach and detach ---------------------------------------------------------

BOOL CGAtr::AppendChild(HGUI child, FLOAT x, FLOAT y) {
  return Attach(child, x, y, nullptr, FALSE, false);
}

BOOL CGAtr::InsertChild(HGUI child, FLOAT x, FLOAT y, HGUI sibling, BOOL after) {
  return Attach(child, x, y, sibling, after, true);
}

BOOL CGAtr::InsertChildByIndex(HGUI child, FLOAT x, FLOAT y, UINT index, BOOL after) {
  return InsertChild(child, x, y, GetChildByIndex(index), after);
}

BOOL CGAtr::InsertChildByCaption(HGUI child, FLOAT x, FLOAT y, LPCSTR caption, BOOL after) {
  return InsertChild(child, x, y, GetChildByCaption(caption), after);
}

BOOL CGAtr::Attach(HGUI child, FLOAT x, FLOAT y, HGUI sibling, BOOL after, bool insert) {
  if (!child || !child->GetNode()) return FALSE;
  if (!m_lpNode) {
    engine::Log::print("GUI: %s has no node to attach a child to", m_strCaption.c_str());
    return FALSE;
  }
  CGAtr* record = child->GetAtr();
  if (record->m_lpParent || child->GetNode()->getParent() || child == m_lpGui) {
    // Attaching it twice would put one widget in two child lists.
    engine::Log::print("GUI: %s is attached already", record->m_strCaption.c_str());
    return FALSE;
  }
  // Handed down before OnAttachChild runs, so the hook already sees the new scene on the child and
  // its descendants.
  record->InitRootScene(m_lpRootScene);
  if (!m_lpGui->OnAttachChild(child, x, y)) return TRUE;
  if (insert) {
    // Looked up only after the hook, which may have changed the list and so invalidated an earlier
    // iterator.
    const auto at = Find(sibling);
    if (!sibling || at == m_vctChildren.end()) return FALSE;
    m_vctChildren.insert(after ? at + 1 : at, child);
    m_lpNode->addChild(child->GetNode(), GetChildTotal());
    // The node was added with the child count as its z-order, which fits only the top place.
    // Renumbering gives it and its siblings their list indexes.
    adjustChildrenZOrder();
  } else {
    m_vctChildren.push_back(child);
    m_lpNode->addChild(child->GetNode(), GetChildTotal());
  }
  record->m_lpParent = m_lpGui;
  // An owner set beforehand stays; only a child without one gets this widget.
  if (!record->m_lpOwner) record->m_lpOwner = m_lpGui;
  child->SetStartPos(x, y);
  child->OnCreate(TruncateToLong(child->GetGuiW()), TruncateToLong(child->GetGuiH()));
  // The node tree holds the node by now, so the reference kept since an earlier detach can go.
  // Dropped before addChild, it could have been the last one.
  record->DelRemoveRef();
  if (record->m_bWillDelete) {
    // Attached again before the release walk: the parent keeps it now.
    record->m_bWillDelete = false;
    std::erase(ms_vctWillDeletes, child);
    child->GetNode()->release();
  }
  return TRUE;
}

HGUI CGAtr::RemoveChild(HGUI child, BOOL release) {
  if (!child) return nullptr;
  const auto at = Find(child);
  if (at == m_vctChildren.end()) return child;
  m_vctChildren.erase(at);
  CGAtr* record = child->GetAtr();
  record->InitRootScene(nullptr);
  record->m_nAniIndex = -1;
  record->ClearGuiRelating();
  engine::Node* node = record->m_lpNode;
  if (!release) {
    // Must come before removeChild: the tree's hold ends there, and without this reference the
    // node would die and delete the widget that is about to be returned.
    record->AddRemoveRef();
    if (m_lpNode && node) m_lpNode->removeChild(node, true);
    child->OnRemove(FALSE);
    return child;
  }
  if (node) {
    node->retain();
    // Tells ReleaseWillDeletes and the destructor that the queue's reference, taken just above, is
    // still to be given back. A widget without a node is queued with the flag unset.
    record->m_bWillDelete = true;
    if (m_lpNode) m_lpNode->removeChild(node, true);
  }
  record->m_lpParent = nullptr;
  // The widget stays valid until the queue is walked, so one of its own handlers can remove it and
  // still return normally.
  ms_vctWillDeletes.push_back(child);
  return nullptr;
}

HGUI CGAtr::RemoveSelf(BOOL release) {
  if (!m_lpParent) return nullptr;
  return m_lpParent->GetAtr()->RemoveChild(m_lpGui, release);
}

UINT CGAtr::RemoveChildByCaption(LPCSTR caption, BOOL all, BOOL release) {
  const std::string text = caption ? caption : "";
  UINT removed = 0;
  // RemoveChild erases from m_vctChildren, so the loop walks a copy. A null caption counts as the
  // empty one and matches children that have no caption.
  const Children snapshot = m_vctChildren;
  for (HGUI child : snapshot) {
    if (child->GetAtr()->m_strCaption != text) continue;
    RemoveChild(child, release);
    ++removed;
    if (!all) break;
  }
  return removed;
}

UINT CGAtr::RemoveAllChilds(BOOL release) {
  const Children snapshot = m_vctChildren;
  for (HGUI child : snapshot) RemoveChild(child, release);
  return static_cast<UINT>(snapshot.size());
}

void CGAtr::ClearChilds() { m_vctChildren.clear(); }

void CGAtr::SetNode(engine::Node* node) {
  m_lpNode = node;
  // The cast gives null for a null node too, so RemoveGui clears both pointers through this one
  // call.
  m_lpRenderHooks = dynamic_cast<WidgetRenderHooks*>(node);
}

// Once the node is forgotten, the destructor skips its node part and leaves alone a node that is
// itself being destroyed.
void CGAtr::RemoveGui() {
  ClearGuiRelating();
  ClearChilds();
  SetNode(nullptr);
}

void CGAtr::ClearGuiRelating() {
  if (!m_lpGui) return;
  if (ms_lpFocus == m_lpGui) ms_lpFocus = nullptr;
  if (ms_lpDown == m_lpGui) ms_lpDown = nullptr;
  if (ms_lpDrag == m_lpGui) ms_lpDrag = nullptr;
  ms_mapCursors.erase(m_lpGui);
}

void CGAtr::AddRemoveRef() {
  ++m_nRemoveRef;
  if (m_lpNode) m_lpNode->retain();
  m_lpParent = nullptr;
  m_lpOwner = nullptr;
}

// Does nothing at zero, so a first attach needs no special case. Something else must hold the node
// here, because the count is still written after the release.
void CGAtr::DelRemoveRef() {
  if (m_nRemoveRef == 0) return;
  if (m_lpNode) m_lpNode->release();
  --m_nRemoveRef;
}

BOOL CGAtr::InitRootScene(CBaseScene* scene) {
  m_lpRootScene = scene;
  return SetChildrenRootScene();
}

BOOL CGAtr::SetChildrenRootScene() {
  for (HGUI child : m_vctChildren) {
    CGAtr* record = child->GetAtr();
    // A child without a node is skipped together with its whole subtree.
    if (!record->m_lpNode) continue;
    record->m_lpRootScene = m_lpRootScene;
    record->SetChildrenRootScene();
  }
  return TRUE;
}

void CGAtr::ReleaseWillDeletes() {
  // One at a time from the live list: a release may delete widgets, and a
  // deleted widget takes itself off the list.
  while (!ms_vctWillDeletes.empty()) {
    HGUI widget = ms_vctWillDeletes.front();
    // Taken off before the release, which may itself change the list. Clearing the flag first also
    // keeps the reference from being given back twice.
    ms_vctWillDeletes.erase(ms_vctWillDeletes.begin());
    CGAtr* record = widget->GetAtr();
    if (!record->m_bWillDelete) continue;
    record->m_bWillDelete = false;
    if (record->m_lpNode) record->m_lpNode->release();
  }
}

// Order ---------------------------------------------------------------------

BOOL CGAtr::BringChildToTop(HGUI child) {
  const auto at = Find(child);
  if (!child || at == m_vctChildren.end()) return FALSE;
  m_vctChildren.erase(at);
  m_vctChildren.push_back(child);
  adjustChildrenZOrder();
  return TRUE;
}

BOOL CGAtr::BringChildToBottom(HGUI child) {
  const auto at = Find(child);
  if (!child || at == m_vctChildren.end()) return FALSE;
  m_vctChildren.erase(at);
  m_vctChildren.insert(m_vctChildren.begin(), child);
  adjustChildrenZOrder();
  return TRUE;
}

BOOL CGAtr::BringChildToIndex(HGUI child, HGUI sibling) {
  const auto at = Find(child);
  if (!child || at == m_vctChildren.end()) return FALSE;
  m_vctChildren.erase(at);
  // Searched again because the erase shifted the list. In [A, B, C, D], moving A to sibling C
  // gives [B, C, A, D]. A child named as its own sibling is no longer found and goes on top.
  const auto place = Find(sibling);
  if (sibling && place != m_vctChildren.end())
    m_vctChildren.insert(place + 1, child);
  else
    m_vctChildren.push_back(child);
  adjustChildrenZOrder();
  return TRUE;
}

void CGAtr::ReverseChilds() {
  if (m_vctChildren.size() < 2) return;
  std::reverse(m_vctChildren.begin(), m_vctChildren.end());
  adjustChildrenZOrder();
}

void CGAtr::adjustChildrenZOrder() {
  for (std::size_t i = 0; i < m_vctChildren.size(); ++i) {
    engine::Node* node = m_vctChildren[i]->GetNode();
    // A child without a node still uses up its index, so the z-orders may have gaps but keep the
    // list order.
    if (m_lpNode && node) m_lpNode->reorderChild(node, static_cast<int>(i));
  }
}

// Lookups -------------------------------------------------------------------

HGUI CGAtr::GetChildByCaption(LPCSTR caption) const {
  const std::string text = caption ? caption : "";
  for (HGUI child : m_vctChildren)
    if (child->GetAtr()->m_strCaption == text) return child;
  return nullptr;
}

HGUI CGAtr::GetChildByIndex(UINT index) const {
  return index < m_vctChildren.size() ? m_vctChildren[index] : nullptr;
}

// Null starts the walk at the bottom child; passing each result back in visits the list upwards
// until null. A widget that is no child also gives null.
HGUI CGAtr::GetNextChild(HGUI child) const {
  if (m_vctChildren.empty()) return nullptr;
  if (!child) return m_vctChildren.front();
  const auto at = Find(child);
  if (at == m_vctChildren.end() || at + 1 == m_vctChildren.end()) return nullptr;
  return *(at + 1);
}

HGUI CGAtr::GetPrevChild(HGUI child) const {
  if (m_vctChildren.empty()) return nullptr;
  if (!child) return m_vctChildren.back();
  const auto at = Find(child);
  if (at == m_vctChildren.end() || at == m_vctChildren.begin()) return nullptr;
  return *(at - 1);
}

int CGAtr::GetIndexByChild(HGUI child) const {
  const auto at = Find(child);
  // A stranger gets 0, the same answer as the first child; FindChild tells the two apart.
  if (!child || at == m_vctChildren.end()) return 0;
  return static_cast<int>(at - m_vctChildren.begin());
}

BOOL CGAtr::FindChild(HGUI child, BOOL deep) const {
  if (!child) return FALSE;
  if (Find(child) != m_vctChildren.end()) return TRUE;
  if (!deep) return FALSE;
  for (HGUI c : m_vctChildren)
    if (c->GetAtr()->FindChild(child, TRUE)) return TRUE;
  return FALSE;
}

// Actions and path steps ----------------------------------------------------

UINT CGAtr::AddAction(UINT id, engine::Action* action) {
  // Stores the bare pointer and replaces an earlier one under the same id; no reference is taken
  // or dropped here.
  m_mapActions[id] = action;
  return id;
}

engine::Action* CGAtr::GetAction(UINT id) const {
  const auto found = m_mapActions.find(id);
  return found == m_mapActions.end() ? nullptr : found->second;
}

engine::Action* CGAtr::DelAction(UINT id) {
  const auto found = m_mapActions.find(id);
  if (found == m_mapActions.end()) return nullptr;
  engine::Action* action = found->second;
  // The entry stays with a null pointer, so GetAction answers the same as for an unknown id.
  found->second = nullptr;
  return action;
}

void CGAtr::AppendPathPoint(const tagPoint& step) {
  m_dequePaths.push_back(step);
  m_bMoving = TRUE;
}

// Goes ahead of the steps already waiting, whereas AppendPathPoint queues behind them.
void CGAtr::InsertPathPoint(const tagPoint& step) {
  m_dequePaths.push_front(step);
  m_bMoving = TRUE;
}

void CGAtr::ClearPathPoint() {
  m_dequePaths.clear();
  m_bMoving = FALSE;
}

// Adds up the steps still queued: (3, 0) and (2, 5) give (5, 5), and an empty queue gives (0, 0).
tagPoint CGAtr::CountPathPoint() const {
  tagPoint sum;
  for (const tagPoint& step : m_dequePaths) {
    sum.x += step.x;
    sum.y += step.y;
  }
  return sum;
}
