// CBinder: links, look-ups, references, TV forwarders, logs and commands.
// Building and overlays are in CBinderBuild.cpp, attributes, placement and
// animation in CBinderArrange.cpp.
#include "config/CBinder.h"

#include "config/CCfg.h"
#include "config/CCfgUI.h"
#include "config/uiPretty.h"
#include "config/uiTVTool.h"

#include "client/IGameShell.h"
#include "client/IGameView.h"

#include "GUI/Source/GUI.h"
#include "GUI/Source/GuiHelpers.h"
#include "GUI/Source/TextLayout.h"

#include "platform/engine/core/Director.h"
#include "platform/engine/core/View.h"

#include <algorithm>
#include <cstdarg>

signed char CBinder::ms_bPrettyCanInit = 0;

std::string CBinder::GetType() const { return m_lpCfg ? m_lpCfg->GetType() : std::string(); }

// The screen owner, game view and TV tool are not part of the test, so code using those links
// checks them itself.
bool CBinder::Check() const { return m_lpCfg && m_lpRoot && m_lpParent && m_lpShell; }

void CBinder::InsertChildAfter(CBinder* child, const GUI* anchor) {
  // A null anchor matches no child, so the new one goes last. The end case is kept apart because
  // end() + 1 is not a valid position. With children [A, B] and A's widget as anchor, the list
  // becomes [A, child, B].
  auto at = std::find_if(m_lstChildren.begin(), m_lstChildren.end(),
                         [anchor](CBinder* b) { return anchor && b && b->GetGui() == anchor; });
  m_lstChildren.insert(at == m_lstChildren.end() ? at : at + 1, child);
}

bool CBinder::ReleaseChild(CBinder* child) {
  if (!child) return false;
  // Drops every entry equal to the pointer and still answers true when there was none. The child's
  // own links, such as its parent, stay as they were.
  std::erase(m_lstChildren, child);
  return true;
}

bool CBinder::RegisterUpdateScale() { return m_lpCfgUI && m_lpCfgUI->RegisterUpdateScale(this); }

// Links down the tree ----------------------------------------------------------

void CBinder::InitShell(IGameShell* shell) {
  SetShell(shell);
  // Recursion runs through the pair: SetChildrenShell calls InitShell on each child, which comes
  // back here one level down. The game view and TV tool links spread the same way.
  SetChildrenShell(shell);
}

void CBinder::InitGameView(IGameView* view) {
  SetGameView(view);
  SetChildrenGameView(view);
}

void CBinder::InitTVTool(GUI* tool) {
  SetTVTool(tool);
  SetChildrenTVTool(tool);
}

void CBinder::SetChildrenShell(IGameShell* shell) {
  for (CBinder* child : m_lstChildren) {
    if (child) child->InitShell(shell);
  }
}

void CBinder::SetChildrenGameView(IGameView* view) {
  for (CBinder* child : m_lstChildren) {
    if (child) child->InitGameView(view);
  }
}

void CBinder::SetChildrenTVTool(GUI* tool) {
  for (CBinder* child : m_lstChildren) {
    if (child) child->InitTVTool(tool);
  }
}

void CBinder::SetChildrenCfgUI(CCfgUI* owner) {
  for (CBinder* child : m_lstChildren) {
    if (!child) continue;
    // Unlike the other links, this one has no Init partner, so the binder the call starts on keeps
    // its own owner and the descent is spelled out here.
    child->SetCfgUI(owner);
    child->SetChildrenCfgUI(owner);
  }
}

// Look-ups -----------------------------------------------------------------

GUI* CBinder::FindGui(const std::string& key) {
  CBinder* binder = FindBinder(key);
  return binder ? binder->GetGui() : nullptr;
}

GUI* CBinder::FindGuiFromChild(const std::string& key) {
  CBinder* binder = FindBinderFromChild(key);
  return binder ? binder->GetGui() : nullptr;
}

GUI* CBinder::FindGuiFromRoot(const std::string& key) {
  return m_lpCfgUI ? m_lpCfgUI->FindGui(key) : nullptr;
}

CBinder* CBinder::FindBinder(const std::string& key) {
  // Direct children win over the owner's registration of the same key; grandchildren are not
  // searched here.
  for (CBinder* child : m_lstChildren) {
    if (child && child->GetCfg() && child->GetCfg()->GetKey() == key) return child;
  }
  return m_lpCfgUI ? m_lpCfgUI->FindBinder(key) : nullptr;
}

CBinder* CBinder::FindBinderFromChild(const std::string& key) {
  if (key.empty()) return nullptr;
  // The binder itself is tested before its children, so with a repeated key the first match in
  // pre-order is returned.
  if (m_lpCfg && m_lpCfg->GetKey() == key) return this;
  for (CBinder* child : m_lstChildren) {
    if (CBinder* found = child ? child->FindBinderFromChild(key) : nullptr) return found;
  }
  return nullptr;
}

CBinder* CBinder::FindBinderFromChild(const CCfg* node) {
  if (!node) return nullptr;
  // Compares addresses, not keys, so two nodes that share a key are still told apart.
  if (m_lpCfg == node) return this;
  for (CBinder* child : m_lstChildren) {
    if (CBinder* found = child ? child->FindBinderFromChild(node) : nullptr) return found;
  }
  return nullptr;
}

CBinder* CBinder::FindBinderFromRoot(const std::string& key) {
  return m_lpCfgUI ? m_lpCfgUI->FindBinder(key) : nullptr;
}

void CBinder::FindPointIn(const tagPoint& point, std::vector<CBinder*>& out) {
  GUI* widget = GetGui();
  if (!widget) return;
  // A hidden or missed widget leaves out only itself; its children are still tested. Only a binder
  // without a widget ends the search of its branch.
  if (widget->IsVisible() && widget->TestPointIn(point.x, point.y)) out.push_back(this);
  for (CBinder* child : m_lstChildren) {
    if (child) child->FindPointIn(point, out);
  }
}

void CBinder::FindPointInFromRoot(const tagPoint& point, std::vector<CBinder*>& out) {
  // FindPointIn only appends, so the list is emptied here; without a root it stays empty.
  out.clear();
  if (m_lpRoot) m_lpRoot->FindPointIn(point, out);
}

tagSize CBinder::GetScreenSize() {
  const engine::View* view = engine::Director::getInstance().getView();
  if (!view) return {};
  return {view->getFrameSize().width, view->getFrameSize().height};
}

float CBinder::GetScreenScale() { return CLCFG::ms_fRootScaleX; }

// References -----------------------------------------------------------------

void CBinder::AppendRefChild(CBinder* child) {
  if (child) m_lstRefChildren.push_back(child);
}

void CBinder::InitRef() {
  std::string ref;
  if (m_lpCfg && m_lpCfg->GetRef(ref) && m_lpCfgUI) {
    // The target is looked up through the screen owner, so it can sit anywhere on the screen.
    // AppendRefChild does not look for duplicates: a second run over the same tree would list each
    // binder twice.
    if (CBinder* target = m_lpCfgUI->FindBinder(ref)) target->AppendRefChild(this);
  }
  InitChildrenRef();
}

void CBinder::InitChildrenRef() {
  // Counts by index so that the log can name the position of a null entry.
  for (std::size_t i = 0; i < m_lstChildren.size(); ++i) {
    if (!m_lstChildren[i]) {
      BinderLog("[%s] Children[%d] is Null! ", GetSelfInfo().c_str(), static_cast<int>(i));
      continue;
    }
    m_lstChildren[i]->InitRef();
  }
}

// TV focus -------------------------------------------------------------------

void CBinder::SetTVCircleFocus(GUI* widget) {
  // The cast gives null both for no tool and for a widget of another type, so either case does
  // nothing.
  if (auto* tool = dynamic_cast<uiTVTool*>(m_lpTVTool)) tool->SetCircleFocusGui(widget);
}

void CBinder::SetTVKeyFocus(GUI* widget) {
  if (auto* tool = dynamic_cast<uiTVTool*>(m_lpTVTool)) tool->SetKeyFocusGui(widget);
}

void CBinder::EnableTVToolKey(signed char on, long mode) {
  if (auto* tool = dynamic_cast<uiTVTool*>(m_lpTVTool)) tool->EnableTVKey(on, mode);
}

// Designer -------------------------------------------------------------------

void CBinder::StartPretty(CBinder* root) {
  if (ms_bPrettyCanInit) uiPretty::StartPretty(root);
}

// Logs -----------------------------------------------------------------------

void CBinder::WriteBinderLog(const std::string& text) {
  // The text goes in as an argument, so a percent sign in it is not read as a format.
  WriteLog(0, "[BINDER_LOG]%s ", text.c_str());
}

std::string CBinder::GetCfgInfo(const CCfg* node) { return CCfg::GetCfgInfo(node); }

std::string CBinder::GetParentInfo() const {
  return m_lpParent ? m_lpParent->GetSelfInfo() : std::string();
}

void CBinder::BinderLog(const char* format, ...) {
  char buffer[1024];
  std::va_list args;
  va_start(args, format);
  utf8FormatInto(buffer, format, args);
  va_end(args);
  WriteBinderLog(buffer);
}

// These logs work without a node too: the info is then empty and the line reads "[], Cfg is Null !
// ".
void CBinder::CfgNullLog() const { BinderLog("[%s], Cfg is Null ! ", GetSelfInfo().c_str()); }
void CBinder::ParentNullLog() const {
  BinderLog("[%s], Parent is Null ! ", GetSelfInfo().c_str());
}
void CBinder::GuiNullLog() const { BinderLog("[%s], Gui is Null ! ", GetSelfInfo().c_str()); }
void CBinder::CreateFailedLog() const {
  BinderLog("[%s], Create Self Failed ! ", GetSelfInfo().c_str());
}
void CBinder::AppendFailedLog() const {
  BinderLog("[%s], Append Self Failed ! ", GetSelfInfo().c_str());
}

// Commands -------------------------------------------------------------------

unsigned CBinder::Invoke(const EventChildCmd& record) {
  if (!m_lpShell) return 0;
  // The record crosses as raw bytes; sizeof on the reference gives the size of the whole record,
  // not of a pointer. The game view goes along as the caller and may be null here.
  return static_cast<unsigned>(m_lpShell->Invoke(m_lpGameView, EventChildCmd::ID, record.data(), sizeof record));
}
