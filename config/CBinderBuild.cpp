// CBinder: building a screen, its overlays and releasing subtrees.
#include "config/CBinder.h"

#include "config/CCfg.h"
#include "config/CCfgUI.h"
#include "config/GuiRecyc.h"
#include "config/uiPretty.h"
#include "config/uiTVTool.h"

#include "GUI/Source/GUI.h"
#include "GUI/Source/Saturate.h"

#include "rules/CBaseFunc.h"


namespace {

constexpr tagSize kDefaultRefSize{960, 640};
// The variant of the TV-remote overlay.
constexpr const char* kTVVariant = "TV";

// The cached screen root of file + key, loaded on first use.
CCfg* RootCfgOf(const std::string& file, const std::string& key) {
  const std::string name = file + key;
  if (auto found = CLCFG::ms_RootCfgMap.find(name); found != CLCFG::ms_RootCfgMap.end()) {
    // A hit skips Load, so the reference size and full-screen list saved after the first load are
    // put back. Otherwise the globals would still describe whichever screen was opened last.
    if (auto global = CLCFG::ms_GolbalCfgMap.find(name); global != CLCFG::ms_GolbalCfgMap.end()) {
      CLCFG::ms_szRefSize = global->second.szRefSize;
      CLCFG::ms_strFullScreenGUI = global->second.strFullScreenGUI;
    }
    return found->second.get();
  }
  CCfg* node = CreateGUICfg("Gui");
  if (!node) return nullptr;
  if (!node->Load(file, key)) {
    // A zero from ReleaseGUICfg means the pool did not take the node, so it is deleted here.
    // Nothing is cached on failure, and the next call tries the load again.
    if (!ReleaseGUICfg(node)) delete node;
    return nullptr;
  }
  // From here the map owns the node; callers get a plain pointer and must not delete it.
  CLCFG::ms_RootCfgMap.try_emplace(name, node);
  CLCFG::ms_GolbalCfgMap.insert_or_assign(
      name, CLCFG::GolbalCfg{CLCFG::ms_szRefSize, CLCFG::ms_strFullScreenGUI});
  return node;
}

// The cached overlay of file + key + variant, read on first use. Each
// variant keeps its own entry, so a second screen size is never served the
// first one's overlay.
const CCfg* OverlayCfgOf(const std::string& file, const std::string& key, const std::string& id) {
  const std::string name = file + key + '\n' + id;
  if (auto found = CLCFG::ms_UpdateCfgMap.find(name); found != CLCFG::ms_UpdateCfgMap.end()) {
    return found->second.get();
  }
  auto node = std::make_unique<CCfg>();
  // A failed read leaves no entry behind, so the overlay is read again at the next request.
  if (!node->Update(file, key, id)) return nullptr;
  return CLCFG::ms_UpdateCfgMap.try_emplace(name, node.release()).first->second.get();
}

}  // namespace

bool CBinder::CreateCfgGuis(const std::string& file, const std::string& key, GUI* parent) {
  // Set before the lookup, so the size of the previous screen cannot carry over into a load that
  // sets none.
  CLCFG::ms_szRefSize = kDefaultRefSize;
  CCfg* node = RootCfgOf(file, key);
  if (!node) return false;
  SetCfg(node);
  SetRoot(this);
  SetParent(nullptr);
  if (!parent) {
    ParentNullLog();
    SetCfg(nullptr);
    return false;
  }
  const tagSize parentSize = parent->GetSize();
  // The parent's size is a divisor below, so an empty parent has to be refused first.
  if (parentSize.cx <= 0 || parentSize.cy <= 0) {
    BinderLog("[%s] Parent Size is Empty ! ", GetSelfInfo().c_str());
    SetCfg(nullptr);
    return false;
  }
  if (!CreateSelf(node, parent, nullptr)) {
    CreateFailedLog();
    SetCfg(nullptr);
    return false;
  }
  // The larger factor wins, so the root covers at least the reference size both ways. With a 960
  // by 640 reference in a 2560 by 1280 parent the factors are 0.375 and 0.5; 0.5 is taken and the
  // root becomes 1280 by 640. ApplyOverlay later scales it by the inverse, 2, which fills the
  // parent again.
  const float sx = CLCFG::ms_szRefSize.cx / parentSize.cx;
  const float sy = CLCFG::ms_szRefSize.cy / parentSize.cy;
  const float scale = sx > sy ? sx : sy;
  CLCFG::ms_fRootScaleX = CLCFG::ms_fRootScaleY = scale;
  GetGui()->SetSize(TruncateToLong(parentSize.cx * scale), TruncateToLong(parentSize.cy * scale));
  if (!CreateChildren()) {
    GetGui()->RemoveSelf(FALSE);
    SetCfg(nullptr);
    return false;
  }
  // The hook runs after the whole subtree exists, and the binder enters the map only then.
  // CreateChild keeps the same order.
  OnSelfCreated();
  if (m_lpCfgUI) m_lpCfgUI->InsertBinderMap(node->GetKey(), this);
  uiPretty::ms_XMLFile = file;
  uiPretty::ms_XMLKey = key;
  SetTVTool(nullptr);
  return true;
}

bool CBinder::CreateChildren() {
  if (!m_lpCfg) {
    CfgNullLog();
    return false;
  }
  const std::vector<CCfg*>& nodes = m_lpCfg->GetChildren();
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    CCfg* child = nodes[i];
    if (!child) {
      BinderLog("[i = %d] Create Children Failed, Child Cfg is Null ! ", static_cast<int>(i));
      return false;
    }
    // Such a child is not built now but noted with its neighbours under its key. For nodes A, B, C
    // where B and C are both AutoRelease, the entry of C has B as previous node but A as previous
    // binder, the last one really built. Without m_lpCfgUI the child is simply left out.
    if (child->GetAutoRelease()) {
      if (m_lpCfgUI) {
        AutoBinder entry;
        entry.lpPrevCfg = i > 0 ? nodes[i - 1] : nullptr;
        entry.lpCfg = child;
        entry.lpParent = this;
        entry.lpPrevBinder = m_lstChildren.empty() ? nullptr : m_lstChildren.back();
        m_lpCfgUI->InsertAutoCfg(child->GetKey(), entry);
      }
      continue;
    }
    if (!CreateChild(child)) return false;
  }
  return true;
}

bool CBinder::CreateChild(CCfg* node) {
  CBinder* binder = CreateGuiBinder(node->GetType());
  if (!binder) {
    // A type whose folder is not linked (or not yet registered) leaves a
    // gap in the screen rather than no screen at all.
    BinderLog("[%s] CreateBinder Failed ! ", GetCfgInfo(node).c_str());
    return true;
  }
  // The links are set before CreateSelf, so the new binder can already reach its root, parent and
  // screen while it is being made.
  binder->SetRoot(m_lpRoot);
  binder->SetParent(this);
  binder->SetCfgUI(m_lpCfgUI);
  if (!binder->CreateSelf(node, GetGui(), nullptr)) {
    BinderLog("[%s] CreateSelf Failed ! ", GetCfgInfo(node).c_str());
    // The binder never joined the tree; its widget may hang under ours.
    if (!ReleaseGuiBinder(binder)) delete binder;
    return false;
  }
  // Joins the list before its own children are built. If one of them fails, the binder is already
  // where ReleaseChildren will find it, whereas a failed CreateSelf has to be cleaned up on the
  // spot.
  m_lstChildren.push_back(binder);
  if (!binder->CreateChildren()) {
    BinderLog("[%s] CreateChildren Failed ! ", GetCfgInfo(node).c_str());
    return false;
  }
  binder->OnSelfCreated();
  if (m_lpCfgUI) m_lpCfgUI->InsertBinderMap(node->GetKey(), binder);
  return true;
}

// The tool must exist before the overlay is applied, because a "TV" attribute is dropped when
// there is none to enter the widget in. The focus is chosen last, once those widgets are entered.
// Outside TV mode the TV variant counts as done without changing anything.
bool CBinder::UpdateCfgGuis(const std::string& file, const std::string& key,
                            const std::string& id) {
  const CCfg* overlay = OverlayCfgOf(file, key, id);
  if (!overlay) return false;
  const bool tvMode = uiTVTool::ms_nTVMode == uiTVTool::TV_MODE_ON;
  if (tvMode) EnsureTVTool();
  if (!tvMode && id == kTVVariant) return true;
  GUI* root = GetGui();
  if (!root || !m_lpCfg) return false;
  GUI* parent = root->GetParent();
  ApplyOverlay(*overlay, parent, id);
  if (tvMode && id == kTVVariant) {
    if (auto* tool = dynamic_cast<uiTVTool*>(m_lpTVTool)) tool->AutoChooseFocus();
  }
  return true;
}

void CBinder::EnsureTVTool() {
  if (m_lpTVTool) return;
  uiTVTool* tool = uiTVTool::CreateOneTVTool(this);
  if (!tool) return;
  InitTVTool(tool);
  tool->BringToTop();
}

void CBinder::ApplyOverlay(const CCfg& overlay, GUI* parent, const std::string& id) {
  for (const auto& [key, attributes] : overlay.GetUpdateMap()) {
    // A key whose binder is not on the screen, such as an AutoRelease child not yet built, is
    // skipped.
    CBinder* binder = FindBinderFromRoot(key);
    if (!binder) continue;
    for (const CCfg::CfgAttribute& attribute : attributes) {
      // Zero holds back the layout, so the single Arrange below sees all the new values together.
      binder->UpdateSelf(attribute.name, attribute.value, 0);
    }
    binder->Arrange();
  }
  GUI* root = GetGui();
  // Undoes the factor from CreateCfgGuis: 0.5 there gives 2 here. A zero factor gives 1 rather
  // than a division by zero. Node and widget get the same value, so a later read of the node
  // agrees with the screen.
  const float unscale = CLCFG::ms_fRootScaleX != 0 ? 1.0f / CLCFG::ms_fRootScaleX : 1.0f;
  m_lpCfg->SetScale(unscale, unscale);
  root->SetScaleX(unscale);
  root->SetScaleY(unscale);
  if (!parent) return;
  if (id != kTVVariant) ApplyFullScreen(parent);
  root->SetCenter(parent, 0, 0);
}

void CBinder::ApplyFullScreen(GUI* parent) {
  if (CLCFG::ms_strFullScreenGUI.empty()) return;
  const tagSize parentSize = parent->GetSize();
  std::vector<std::string> keys;
  CBaseFunc::stovs(CLCFG::ms_strFullScreenGUI, ",", keys);
  for (const std::string& key : keys) {
    CBinder* binder = FindBinderFromRoot(key);
    GUI* widget = binder ? binder->GetGui() : nullptr;
    if (!widget || !binder->GetCfg()) continue;
    Rect r;
    widget->GetWorldRect(r);
    if (r.right - r.left <= 0 || r.bottom - r.top <= 0) {
      BinderLog("[%s] FullScreen Size is Empty ! ", binder->GetSelfInfo().c_str());
      continue;
    }
    // Takes the larger ratio so that both directions are covered. For a 2560 by 1280 parent and a
    // 1280 by 512 rectangle the ratios are 2 and 2.5. Times a root factor of 0.5 this gives 1.25,
    // which the root's own scale of 2 brings back to 2.5.
    const float kx = parentSize.cx / (r.right - r.left);
    const float ky = parentSize.cy / (r.bottom - r.top);
    const float k = (kx > ky ? kx : ky) * CLCFG::ms_fRootScaleX;
    binder->GetCfg()->SetScale(k, k);
    widget->SetScaleX(k);
    widget->SetScaleY(k);
  }
}

// Releases everything below this binder but not the binder itself. Each child leaves the key map
// first, then its own subtree goes, and only then does its hook run, with node and widget still in
// place. A child the pool refuses is deleted.
bool CBinder::ReleaseChildren() {
  for (std::size_t i = 0; i < m_lstChildren.size(); ++i) {
    CBinder* child = m_lstChildren[i];
    if (!child) {
      BinderLog("[%s], Children[%d] is Null ! ", GetSelfInfo().c_str(), static_cast<int>(i));
      continue;
    }
    if (m_lpCfgUI && child->GetCfg()) m_lpCfgUI->RemoveBinderMap(child->GetCfg()->GetKey(), child);
    child->ReleaseChildren();
    child->OnWillReleaseBinder();
    child->ForgetRegistrations();
    if (GUI* widget = child->GetGui()) {
      widget->RemoveSelf(FALSE);
      widget->DetachAnimate();
    }
    if (!ReleaseGuiBinder(child)) delete child;
  }
  m_lstChildren.clear();
  m_lstRefChildren.clear();
  return true;
}

// Drops the pointers to this binder held elsewhere. It must run while the node is still attached,
// as Ref is read from it. A leftover entry in the target's list would make ArrangeRefBinders call
// a binder that has been released.
void CBinder::ForgetRegistrations() {
  if (!m_lpCfgUI) return;
  m_lpCfgUI->UnregisterUpdateScale(this);
  m_lpCfgUI->RemoveAutoCfgOf(this);
  std::string ref;
  if (m_lpCfg && m_lpCfg->GetRef(ref)) {
    if (CBinder* target = m_lpCfgUI->FindBinder(ref)) std::erase(target->m_lstRefChildren, this);
  }
}
