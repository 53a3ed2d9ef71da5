#pragma once
// An ordered array that holds one reference on each element: adding
// retains, removing and destroying release. Elements are Ref subclasses.
//
//   engine::RefArray<engine::Node> logos;
//   logos.push_back(sprite);      // retained
//   logos.erase(0);               // released
//
// Null elements are not stored.

#include "platform/engine/core/Ref.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace engine {

template <typename T>
class RefArray {
 public:
  RefArray() = default;
  RefArray(const RefArray& other) : items_(other.items_) {
    for (T* item : items_) item->retain();
  }
  RefArray& operator=(const RefArray& other) {
    RefArray copy(other);
    items_.swap(copy.items_);
    return *this;
  }
  ~RefArray() { clear(); }

  // Appends and retains the element; nothing for null.
  void push_back(T* item) {
    if (!item) return;
    item->retain();
    items_.push_back(item);
  }

  // Inserts and retains the element at the index (clamped to the size).
  void insert(std::size_t index, T* item) {
    if (!item) return;
    item->retain();
    items_.insert(items_.begin() + std::min(index, items_.size()), item);
  }

  // Removes and releases the element at the index; nothing when out of range.
  void erase(std::size_t index) {
    if (index >= items_.size()) return;
    T* item = items_[index];
    items_.erase(items_.begin() + index);
    item->release();
  }

  // Removes and releases the first element equal to item; false when absent.
  bool remove(T* item) {
    auto it = std::find(items_.begin(), items_.end(), item);
    if (it == items_.end()) return false;
    items_.erase(it);
    item->release();
    return true;
  }

  // Releases every element.
  void clear() {
    std::vector<T*> old;
    old.swap(items_);
    for (T* item : old) item->release();
  }

  bool contains(const T* item) const {
    return std::find(items_.begin(), items_.end(), item) != items_.end();
  }
  std::size_t size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }
  T* operator[](std::size_t index) const { return items_[index]; }
  T* at(std::size_t index) const { return index < items_.size() ? items_[index] : nullptr; }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

 private:
  std::vector<T*> items_;
};

}  // namespace engine
