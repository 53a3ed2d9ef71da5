#pragma once
// A counted reference to an object derived from RefCount. Users pass between
// a table host and its game logic as RefPtr<IUser>, by value.
//
//   RefPtr<IUser> user = table->getPlayer(seat);
//   if (user) use(user->getNickName());
//
// A null RefPtr holds nothing. Copying adds one to the count; destruction
// and reassignment subtract one, and the object's OnDestroy runs when the
// count goes from 1 to 0.

#include <utility>

template <typename T>
class RefPtr {
 public:
  RefPtr() = default;
  // Implicit, like the pointer it wraps: hosts hand out their objects so.
  RefPtr(T* object) : m_p(object) { retain(); }
  RefPtr(const RefPtr& other) : m_p(other.m_p) { retain(); }
  RefPtr(RefPtr&& other) noexcept : m_p(std::exchange(other.m_p, nullptr)) {}
  template <typename U>
  RefPtr(const RefPtr<U>& other) : m_p(other.get()) {
    retain();
  }
  ~RefPtr() { release(); }

  // Takes the new object first, then lets the old one go, so assigning a
  // reference to the object it already holds changes no count.
  RefPtr& operator=(T* object) {
    if (object == m_p) return *this;
    T* const old = m_p;
    m_p = object;
    retain();
    if (old) old->Release();
    return *this;
  }
  RefPtr& operator=(const RefPtr& other) { return *this = other.m_p; }
  RefPtr& operator=(RefPtr&& other) noexcept {
    if (this != &other) {
      release();
      m_p = std::exchange(other.m_p, nullptr);
    }
    return *this;
  }

  T* get() const { return m_p; }
  T* operator->() const { return m_p; }
  T& operator*() const { return *m_p; }
  explicit operator bool() const { return m_p != nullptr; }

  friend bool operator==(const RefPtr& a, const RefPtr& b) { return a.m_p == b.m_p; }

 private:
  void retain() {
    if (m_p) m_p->AddRef();
  }
  void release() {
    if (m_p) std::exchange(m_p, nullptr)->Release();
  }

  T* m_p = nullptr;
};
