#pragma once
// The free list of one binder row of the widget type table, first in,
// first out. A binder comes back hidden, fully opaque and detached from
// its parent widget, its widget's engine node kept; taken again, it is
// built anew in its place, so that it starts as a new one would (nothing
// of the last screen's state, such as the tiles it showed, comes along)
// and the taker sets it up. It owns the binders it holds and deletes them
// (widget and all) when it goes.

#include <cstddef>
#include <deque>

class CBinder;

class CBinderRecyc {
 public:
  explicit CBinderRecyc(std::size_t row) : m_nRow(row) {}
  CBinderRecyc(CBinderRecyc&&) = default;
  ~CBinderRecyc();

  // The first free binder built anew; else a new one of the row's class;
  // null while the row has no binder class.
  CBinder* GetObject();
  // Opacity 255 on the widget itself, hidden, detached without being
  // destroyed; then at the back of the list.
  void RecycObject(CBinder* binder);
  std::size_t GetRow() const { return m_nRow; }

 private:
  std::size_t m_nRow;
  std::deque<CBinder*> m_lstFree;
};
