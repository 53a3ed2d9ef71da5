#pragma once
// The free list of one evaluator class: taken from the front, given back at
// the back, so that both are constant-time and a given-back evaluator is
// the last one handed out again. It owns the evaluators it holds and
// deletes them when it goes; an evaluator that is out belongs to its taker.

#include <deque>

template <class T>
class CMFTRecyc {
 public:
  CMFTRecyc() = default;
  CMFTRecyc(const CMFTRecyc&) = delete;
  CMFTRecyc& operator=(const CMFTRecyc&) = delete;
  ~CMFTRecyc() {
    for (T* f : free) delete f;
  }

  // The first free evaluator, or a new unbound one when none is free.
  T* take() {
    if (free.empty()) return new T;
    T* f = free.front();
    free.pop_front();
    return f;
  }
  void give(T* f) { free.push_back(f); }
  std::size_t size() const { return free.size(); }

 private:
  std::deque<T*> free;
};
