#pragma once
// The free list of one record row of the widget type table: taken from
// the front, given back at the back (first in, first out). A record taken
// again is set back to its class's defaults first. It owns the records it
// holds and deletes them when it goes; a record that is out belongs to its
// taker.

#include <cstddef>
#include <deque>

class CCfg;

class CCfgRecyc {
 public:
  explicit CCfgRecyc(std::size_t row) : m_nRow(row) {}
  CCfgRecyc(CCfgRecyc&&) = default;
  ~CCfgRecyc();

  // The first free record, reset; else a new one of the row's class; null
  // while the row has no record class.
  CCfg* GetObject();
  void Append(CCfg* cfg) { m_lstFree.push_back(cfg); }
  std::size_t GetRow() const { return m_nRow; }

 private:
  std::size_t m_nRow;
  std::deque<CCfg*> m_lstFree;
};
