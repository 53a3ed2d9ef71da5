/*
 * Connects a host's window events to one screen owner. The window keeps the parent, shell and view
 * itself, because they outlast a single screen, and hands shell and view to each new tree after
 * building it. Creating and updating first fetch the shell from the caller; events the window does
 * not handle go straight to the owner.
 */
#include "config/CCfgWnd.h"

#include "config/CBinder.h"
#include "config/CCfgUI.h"
#include "config/EventFields.h"

#include "client/IGameShell.h"
#include "client/IGameView.h"
#include "client/UIEvents.h"

#include "GUI/Source/GUI.h"
#include "GUI/Source/HandleRegistry.h"

#include <cstddef>
#include <cstring>

// The owner may come back null, so each later use of it is tested. The handle is registered either
// way.
CCfgWnd::CCfgWnd()
    : m_lpCfgUI(CCfgUI::CreateOneCfgUI()), m_nHandle(HandleRegistry::Register(this)) {}

CCfgWnd::~CCfgWnd() {
  // The handle goes first, so that no lookup can reach a window that is being torn down.
  HandleRegistry::Unregister(m_nHandle);
  // The widgets stay under the parent; with the view gone they must not
  // name it to the host any more.
  if (CBinder* root = GetBinder()) {
    // Must run before the owner is released, since the root binder is reached through it.
    root->InitShell(nullptr);
    root->InitGameView(nullptr);
  }
  CCfgUI::ReleaseOneCfgUI(m_lpCfgUI);
}

void CCfgWnd::SetGameView(IGameView* view) {
  // Kept even when no screen exists yet; OnEventCreateCfgGui passes it to the next tree.
  m_lpGameView = view;
  if (m_lpCfgUI) m_lpCfgUI->InitGameView(view);
}

CBinder* CCfgWnd::GetBinder() { return m_lpCfgUI ? m_lpCfgUI->GetBinder() : nullptr; }

int CCfgWnd::Invoke(IClientUnknown* shell, unsigned event, const char* record, unsigned size) {
  switch (event) {
    case EventLoadRes::ID:
      return OnEventLoadRes(shell, record, size);
    case EventCreateCfgGui::ID:
      return OnEventCreateCfgGui(shell, record, size);
    case EventGetCfgGui::ID:
      return OnEventGetCfgGui(shell, record, size);
    case EventUpdateCfgGui::ID:
      return OnEventUpdateCfgGui(shell, record, size);
    default:
      return m_lpCfgUI ? m_lpCfgUI->Invoke(event, record, size) : -1;
  }
}

int CCfgWnd::OnEventLoadRes(IClientUnknown*, const char*, unsigned) { return 0; }

bool CCfgWnd::QueryShell(IClientUnknown* caller) {
  void* shell = nullptr;
  // Success needs both a zero result and a pointer. On failure the shell from an earlier call
  // stays in place.
  if (!caller || caller->QueryInterface(&shell) != 0 || !shell) return false;
  m_lpShell = static_cast<IGameShell*>(shell);
  return true;
}

int CCfgWnd::OnEventCreateCfgGui(IClientUnknown* shell, const char* record, unsigned size) {
  // The record is checked before the shell is queried, so a malformed event leaves the stored
  // shell alone.
  if (!record || size != sizeof(EventCreateCfgGui) || !QueryShell(shell) || !m_lpCfgUI) return -1;
  const auto& create = *reinterpret_cast<const EventCreateCfgGui*>(record);
  // The old screen is gone before the new one is tried, so a failed build does not bring it back.
  m_lpCfgUI->ReleaseCfgUI();
  if (!m_lpCfgUI->CreateCfgUI(FieldText(create.file, sizeof create.file),
                              FieldKey(create.key, sizeof create.key), m_lpParent)) {
    return -1;
  }
  m_lpCfgUI->InitShell(m_lpShell);
  m_lpCfgUI->InitGameView(m_lpGameView);
  return 0;
}

int CCfgWnd::OnEventUpdateCfgGui(IClientUnknown* shell, const char* record, unsigned size) {
  if (!record || size != sizeof(EventUpdateCfgGui) || !QueryShell(shell) || !m_lpCfgUI) return -1;
  const auto& update = *reinterpret_cast<const EventUpdateCfgGui*>(record);
  // Answers -1 when no screen has been created, because the owner then has nothing to overlay.
  return m_lpCfgUI->UpdateCfgUI(FieldText(update.file, sizeof update.file),
                                FieldKey(update.key, sizeof update.key),
                                FieldKey(update.resolution, sizeof update.resolution))
             ? 0
             : -1;
}

int CCfgWnd::OnEventGetCfgGui(IClientUnknown*, const char* record, unsigned size) {
  if (!record || size != sizeof(EventGetCfgGui)) return -1;
  // The answer slot is written in place: the record is the caller's.
  char* slot = const_cast<char*>(record) + offsetof(EventGetCfgGui, handle);
  const std::string key = FieldKey(record, uievent::KEY);
  UINT handle = 0;
  // An empty key means the window itself and works without an owner.
  if (key.empty()) {
    handle = m_nHandle;
  } else {
    if (!m_lpCfgUI) return -1;
    GUI* widget = m_lpCfgUI->FindGui(key);
    // A miss may be a widget registered to be built on demand. AutoCreateSelf tells only whether
    // it was built, so the lookup is repeated.
    if (!widget && m_lpCfgUI->AutoCreateSelf(key)) widget = m_lpCfgUI->FindGui(key);
    handle = widget ? widget->GetHandle() : 0;
  }
  // Copied bytewise because the slot lies in a raw buffer that need not be aligned. Zero is
  // written on a miss too, so no old handle remains there.
  std::memcpy(slot, &handle, sizeof handle);
  return handle ? 0 : -1;
}
