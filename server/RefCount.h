#pragma once
// Base of the objects a table host shares with its game logic (IUser): a
// plain reference count, held through RefPtr. When the count falls to 0 the
// object's OnDestroy runs; by default it deletes the object. Counts are not
// locked: a table runs on one thread.

class RefCount {
 public:
  RefCount() = default;
  RefCount(const RefCount&) = delete;
  RefCount& operator=(const RefCount&) = delete;
  virtual ~RefCount() = default;

  // Called once when the last reference goes. An object whose owner keeps it
  // alive past its last reference (a pool, a host's table) overrides this.
  virtual void OnDestroy() { delete this; }

  void AddRef() { ++m_nRef; }
  // Drops one reference; OnDestroy when it was the last.
  void Release() {
    if (--m_nRef == 0) [[unlikely]] Destroy();
  }
  int GetRefCount() const { return m_nRef; }

 private:
  // Out of line: references are dropped all over the table's hot paths and
  // almost never the last one, so the rare call stays out of their code.
  [[gnu::noinline, gnu::cold]] void Destroy() { OnDestroy(); }

  int m_nRef = 0;
};
