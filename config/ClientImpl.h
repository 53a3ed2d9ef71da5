#pragma once
// The component object of a configured window, as game code gets it from
// CreateClientInterfaceEx: reference counted (not atomically: main thread
// only), deleted with its window at the last Release.
//
//   IGameView* view = nullptr;
//   CreateClientInterfaceEx(&view);   // one reference
//   view->Create(parentWidget);
//   view->Invoke(shell, EventCreateCfgGui::ID, create.data(), sizeof create);
//   view->Release();                  // the widgets stay under the parent

#include "config/CCfgWnd.h"

#include "client/IGameView.h"

class ClientImpl final : public IGameView {
 public:
  ClientImpl() = default;
  ClientImpl(const ClientImpl&) = delete;
  ClientImpl& operator=(const ClientImpl&) = delete;

  int QueryInterface(void** out) override;
  int Release() override;
  int AddRef() override;
  // 0 for a null parent; else binds the window under the parent widget, 1.
  int Create(void* parent) override;
  int Invoke(IClientUnknown* shell, unsigned event, const char* record, unsigned size) override;

  CCfgWnd& GetWnd() { return m_Wnd; }

 private:
  ~ClientImpl() = default;

  int m_nRef = 0;
  CCfgWnd m_Wnd;
};

// -4 for a null out; -2 when no object can be made; else a new object with
// one reference in *out and 0. Exported under its plain name.
extern "C" __attribute__((visibility("default"))) int CreateClientInterfaceEx(IGameView** out);
