/*
 * Builds, updates and lets go of one configured widget tree, and answers events aimed at it.
 * CreateCfgUI makes a root binder that builds the tree, and the lookups, shell, view and event
 * calls then work through that root. Three shared tables serve the tree: binders by key,
 * AutoRelease registrations by key, and binders to be told after an update. AutoRelease widgets
 * are built and released singly through their registration, while Forget empties all three tables
 * when the tree is let go.
 */
#include "config/CCfgUI.h"

#include "config/CCfg.h"
#include "config/CCfgUIEvent.h"
#include "config/EventFields.h"
#include "config/GuiRecyc.h"
#include "config/uiPretty.h"
#include "config/uiTVTool.h"

#include "client/UIEvents.h"

#include "GUI/Source/GUI.h"
#include "GUI/Source/GuiHelpers.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace {

// The version of this widget library, logged once per process.
constexpr const char* kLibraryVersion = "1.04.926.00";
bool g_bVersionLogged = false;

void LogVersionOnce() {
  if (g_bVersionLogged) return;
  g_bVersionLogged = true;
  WriteLog(0, "==控件库版本====================");
  WriteLog(0, "LCBVersion: %s", kLibraryVersion);
  WriteLog(0, "================================");
}

std::string KeyOf(const char* record) { return FieldKey(record, uievent::KEY); }

}  // namespace

CCfgUI::CCfgUI() {
  InitGuiCfg();
  InitGuiBinder();
}

CCfgUI::~CCfgUI() {
  // Must run before the binder and configuration layers are shut down, since it still calls into
  // the root binder.
  Forget();
  DoneGuiBinder();
  DoneGuiCfg();
}

// Null when the memory for the object cannot be had; the caller ends its life with
// ReleaseOneCfgUI.
CCfgUI* CCfgUI::CreateOneCfgUI() { return new (std::nothrow) CCfgUIEx; }

void CCfgUI::ReleaseOneCfgUI(CCfgUI* ui) { delete ui; }

bool CCfgUI::CreateCfgUI(const std::string& file, const std::string& key, GUI* parent) {
  LogVersionOnce();
  // A second call replaces the tree, so the tables start empty and m_lpBinder stays null if
  // building fails.
  ReleaseCfgUI();
  CBinder* binder = CreateGuiBinder("Gui");
  if (!binder) return false;
  // Set before building, so binders can register themselves here as they are made.
  binder->SetCfgUI(this);
  if (!binder->CreateCfgGuis(file, key, parent)) {
    // What was built below the failure goes back with the binder's tree.
    binder->ReleaseChildren();
    // The tables hold plain pointers, which must not outlive the released children.
    m_mapBinder.clear();
    m_mapAutoCfg.clear();
    m_lstUpdateScale.clear();
    if (!binder->GetCfg() || !ReleaseGuiBinder(binder)) {
      if (GUI* widget = binder->GetGui()) widget->RemoveSelf(FALSE);
      binder->SetCfgUI(nullptr);
      // Without a node the pool refuses it; the widget is detached and ours.
      delete binder;
    }
    return false;
  }
  // Set only after success; until then the calls that need a root return false or -1.
  m_lpBinder = binder;
  binder->InitRef();
  return true;
}

bool CCfgUI::UpdateCfgUI(const std::string& file, const std::string& key, const std::string& id) {
  // On failure the remembered file, key and id stay as they were and no binder is notified.
  if (!m_lpBinder || !m_lpBinder->UpdateCfgGuis(file, key, id)) return false;
  uiPretty::ms_XMLFile = file;
  uiPretty::ms_XMLKey = key;
  uiPretty::ms_XMLID = id;
  // A binder may ask for another registration from its hook; index loop.
  for (std::size_t i = 0; i < m_lstUpdateScale.size(); ++i) m_lstUpdateScale[i]->OnUpdateScale();
  return true;
}

bool CCfgUI::ReleaseCfgUI() {
  Forget();
  return true;
}

void CCfgUI::Forget() {
  if (m_lpBinder) {
    // Done while the root still points to this object and the tables are still filled.
    uiPretty::ReleasePretty(m_lpBinder);
    m_lpBinder->SetCfgUI(nullptr);
    m_lpBinder->SetChildrenCfgUI(nullptr);
  }
  for (auto& [key, entry] : m_mapAutoCfg) {
    (void)key;
    entry.lpParent = nullptr;
  }
  m_lpBinder = nullptr;
  m_mapBinder.clear();
  m_mapAutoCfg.clear();
  m_lstUpdateScale.clear();
}

bool CCfgUI::Arrange() { return m_lpBinder && m_lpBinder->Arrange(); }

GUI* CCfgUI::FindGui(const std::string& key) {
  CBinder* binder = FindBinder(key);
  return binder ? binder->GetGui() : nullptr;
}

CBinder* CCfgUI::FindBinder(const std::string& key) {
  if (key.empty()) return nullptr;
  const auto found = m_mapBinder.find(key);
  return found == m_mapBinder.end() ? nullptr : found->second;
}

bool CCfgUI::InitShell(IGameShell* shell) {
  if (!m_lpBinder) return false;
  m_lpBinder->InitShell(shell);
  return true;
}

bool CCfgUI::InitGameView(IGameView* view) {
  if (!m_lpBinder) return false;
  m_lpBinder->InitGameView(view);
  return true;
}

bool CCfgUI::RegisterUpdateScale(CBinder* binder) {
  if (!binder) return false;
  // Duplicates are not filtered: a binder registered twice is notified twice, and
  // UnregisterUpdateScale removes both entries.
  m_lstUpdateScale.push_back(binder);
  return true;
}

void CCfgUI::UnregisterUpdateScale(const CBinder* binder) { std::erase(m_lstUpdateScale, binder); }

void CCfgUI::InsertAutoCfg(const std::string& key, const CBinder::AutoBinder& entry) {
  // A later registration replaces an earlier one of the same key, unlike InsertBinderMap, where
  // the first one stays.
  m_mapAutoCfg.insert_or_assign(key, entry);
}

void CCfgUI::RemoveAutoCfgOf(const CBinder* parent) {
  std::erase_if(m_mapAutoCfg, [parent](const auto& item) { return item.second.lpParent == parent; });
}

const CBinder::AutoBinder* CCfgUI::FindAutoCfg(const std::string& key) const {
  const auto found = m_mapAutoCfg.find(key);
  // Points into the table, so it is valid only while that entry remains.
  return found == m_mapAutoCfg.end() ? nullptr : &found->second;
}

void CCfgUI::InsertBinderMap(const std::string& key, CBinder* binder) {
  m_mapBinder.try_emplace(key, binder);
}

void CCfgUI::RemoveBinderMap(const std::string& key, const CBinder* binder) {
  const auto found = m_mapBinder.find(key);
  // With two binders of one key only the first is in the map; the test keeps the second one's
  // removal from dropping the first.
  if (found != m_mapBinder.end() && found->second == binder) m_mapBinder.erase(found);
}

// AutoRelease widgets -----------------------------------------------------------

GUI* CCfgUI::FindAnchor(const CBinder::AutoBinder& entry) const {
  // Finds the widget to insert after. Take siblings A, B, C, D, all but A AutoRelease: for D the
  // search starts at C; if only B is built, B is returned. If none is built, it stops at A and
  // uses the registered previous binder.
  CBinder* parent = entry.lpParent;
  const CCfg* prev = entry.lpPrevCfg;
  if (prev && prev->GetAutoRelease()) {
    if (GUI* built = parent->FindGui(prev->GetKey())) return built;
    // Walk back from the node before the previous sibling while the nodes
    // are AutoRelease ones; the first built one is the anchor.
    const std::vector<CCfg*>& nodes = parent->GetCfg()->GetChildren();
    auto at = std::find(nodes.begin(), nodes.end(), prev);
    while (at != nodes.begin()) {
      --at;
      if (!*at || !(*at)->GetAutoRelease()) break;
      if (GUI* built = parent->FindGui((*at)->GetKey())) return built;
    }
  }
  // Null when there is no previous binder either.
  return entry.lpPrevBinder ? entry.lpPrevBinder->GetGui() : nullptr;
}

bool CCfgUI::AutoCreateSelf(const std::string& key) {
  const auto found = m_mapAutoCfg.find(key);
  // An unknown key and an already built widget both give false, so a repeated call cannot build a
  // second copy.
  if (found == m_mapAutoCfg.end() || found->second.bCreated) return false;
  CBinder::AutoBinder& entry = found->second;
  CBinder* parent = entry.lpParent;
  // A missing parent gives a null binder and so takes the same logged failure path.
  CBinder* binder = parent ? CreateGuiBinder(entry.lpCfg->GetType()) : nullptr;
  if (!binder) {
    CBinder::BinderLog("[%s] CreateBinder Failed ! ", CBinder::GetCfgInfo(entry.lpCfg).c_str());
    return false;
  }
  // Root, parent and owner are set before CreateSelf, so they are available while the widget is
  // made.
  binder->SetRoot(parent->GetRoot());
  binder->SetParent(parent);
  binder->SetCfgUI(this);
  GUI* anchor = FindAnchor(entry);
  if (!binder->CreateSelf(entry.lpCfg, parent->GetGui(), anchor)) {
    CBinder::BinderLog("[%s] CreateSelf Failed ! ", CBinder::GetCfgInfo(entry.lpCfg).c_str());
    // The pool may refuse the binder, which then still belongs to this function and is deleted.
    if (!ReleaseGuiBinder(binder)) delete binder;
    return false;
  }
  // The same anchor serves the widget and the parent's child list, which keeps both in one order.
  parent->InsertChildAfter(binder, anchor);
  binder->SetTVTool(parent->GetTVTool());
  if (auto* tool = dynamic_cast<uiTVTool*>(parent->GetTVTool()); tool && entry.lpCfg->GetTV() > 0) {
    // Only nodes with a TV value above 0 join the TV tool, and only if the parent's tool is a
    // uiTVTool.
    tool->AppendTVGui(binder->GetGui(), entry.lpCfg->GetTV());
  }
  if (!binder->CreateChildren()) {
    CBinder::BinderLog("[%s] CreateChildren Failed ! ", CBinder::GetCfgInfo(entry.lpCfg).c_str());
    return false;
  }
  binder->InitShell(parent->GetShell());
  binder->InitGameView(parent->GetGameView());
  binder->OnSelfCreated();
  InsertBinderMap(key, binder);
  // Blocks further creation until AutoReleaseSelf clears it, after which the key can be built
  // again.
  entry.bCreated = 1;
  return true;
}

bool CCfgUI::AutoReleaseSelf(const std::string& key) {
  const auto found = m_mapAutoCfg.find(key);
  if (found == m_mapAutoCfg.end() || !found->second.bCreated) return false;
  CBinder* parent = found->second.lpParent;
  CBinder* binder = parent->FindBinder(key);
  // Taken off the parent's list first, so the parent no longer refers to a binder that is about to
  // go.
  parent->ReleaseChild(binder);
  if (binder) {
    binder->ReleaseChildren();
    // The hook runs while the widget and the registrations still exist.
    binder->OnWillReleaseBinder();
    UnregisterUpdateScale(binder);
    if (GUI* widget = binder->GetGui()) {
      // The widget is detached before its binder goes back to the pool.
      widget->RemoveSelf(FALSE);
      widget->DetachAnimate();
    }
    RemoveBinderMap(key, binder);
    if (!ReleaseGuiBinder(binder)) delete binder;
  }
  // The registration may have gone with a released subtree.
  if (const auto again = m_mapAutoCfg.find(key); again != m_mapAutoCfg.end()) {
    again->second.bCreated = 0;
  }
  // Comes last, when the released widget no longer needs its pictures.
  if (GUI* widget = parent->GetGui()) widget->ReleaseUnusedTexture();
  return true;
}

// Events ---------------------------------------------------------------------

int CCfgUI::Invoke(unsigned event, const char* record, unsigned size) {
  switch (event) {
    case EventChildCmd::ID:
      return OnEventChildCommand(record, size);
    case uievent::SET_TV_KEY_FOCUS:
      return OnEventSetTVKeyFocus(record, size);
    case EventStartCfgAni::ID:
      return OnEventStartCfgAni(record, size);
    case EventArrangeCfgAni::ID:
      return OnEventArrangeCfgAni(record, size);
    case uievent::ARRANGE:
      return OnEventArrange(record, size);
    case uievent::ARRANGE_EX:
      return OnEventArrangeEx(record, size);
    default:
      // An event not handled here gives -1, the same value as a malformed record or a missing
      // tree.
      return -1;
  }
}

int CCfgUI::OnEventStartCfgAni(const char* record, unsigned size) {
  // The exact size is required before the first byte is read as the argument.
  if (!record || size != sizeof(EventStartCfgAni) || !m_lpBinder) return -1;
  return static_cast<int>(m_lpBinder->StartCfgAni(static_cast<signed char>(record[0])));
}

int CCfgUI::OnEventArrangeCfgAni(const char* record, unsigned size) {
  if (!record || size != sizeof(EventArrangeCfgAni) || !m_lpBinder) return -1;
  return m_lpBinder->ArrangeCfgAni(static_cast<unsigned char>(record[0])) ? 1 : 0;
}

int CCfgUI::OnEventArrange(const char* record, unsigned size) {
  return ArrangeByKey(record, size, &CBinder::Arrange);
}

int CCfgUI::OnEventArrangeEx(const char* record, unsigned size) {
  return ArrangeByKey(record, size, &CBinder::ArrangeEx);
}

// Shared by both arrange events, which differ only in the member function passed in.
int CCfgUI::ArrangeByKey(const char* record, unsigned size, bool (CBinder::*arrange)()) {
  if (!record || size != sizeof(EventKey) || !m_lpBinder) return -1;
  const std::string key = KeyOf(record);
  // An empty key means the whole tree; an unknown one gives -1.
  CBinder* binder = key.empty() ? m_lpBinder : FindBinder(key);
  if (!binder) return -1;
  (binder->*arrange)();
  // Reports that the binder was found; the arrange call's own result is dropped.
  return 0;
}

int CCfgUI::OnEventSetTVKeyFocus(const char* record, unsigned size) {
  if (!record || size != sizeof(EventKey) || !m_lpBinder) return -1;
  // The tool is updated once before the focus moves.
  if (GUI* tool = m_lpBinder->GetTVTool()) tool->OnUpdate(0);
  GUI* widget = FindGui(KeyOf(record));
  // An empty or unknown key gives a null widget, which is still passed to both setters, and the
  // event returns 0.
  m_lpBinder->SetTVCircleFocus(widget);
  m_lpBinder->SetTVKeyFocus(widget);
  return 0;
}
