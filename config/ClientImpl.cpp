/*
 * Wraps a configured window in a reference-counted object: the factory makes it, Create ties the
 * window to a parent widget and back to this object, and Invoke passes events on to the window.
 */
#include "config/ClientImpl.h"

#include "GUI/Source/GUI.h"

#include <new>

namespace {

// The answers of the component functions.
constexpr int kNullOutput = -4;
constexpr int kCannotMake = -2;

}  // namespace

int ClientImpl::QueryInterface(void** out) {
  if (!out) return kNullOutput;
  // The caller receives a reference of its own and must release it.
  AddRef();
  *out = this;
  return 0;
}

int ClientImpl::AddRef() { return ++m_nRef; }

int ClientImpl::Release() {
  // The count is copied first because the member is gone after the delete.
  const int left = --m_nRef;
  if (left == 0) delete this;
  return left;
}

int ClientImpl::Create(void* parent) {
  if (!parent) return 0;
  m_Wnd.SetParent(static_cast<GUI*>(parent));
  m_Wnd.SetGameView(this);
  return 1;
}

int ClientImpl::Invoke(IClientUnknown* shell, unsigned event, const char* record, unsigned size) {
  return m_Wnd.Invoke(shell, event, record, size);
}

extern "C" int CreateClientInterfaceEx(IGameView** out) {
  if (!out) return kNullOutput;
  ClientImpl* object = new (std::nothrow) ClientImpl;
  if (!object) return kCannotMake;
  object->AddRef();
  *out = object;
  return 0;
}
