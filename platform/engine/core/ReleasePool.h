#pragma once
// The pool of autoreleased references. Each object added holds one
// reference here until the next drain, which releases it. The director
// drains the pool at the end of every frame; tests may drain on demand.
//
//   auto* node = new engine::Node();
//   node->autorelease();                       // the pool owns it now
//   engine::ReleasePool::instance().drain();   // node is deleted
//
// Main thread only.

#include <vector>

namespace engine {

class Ref;

class ReleasePool {
 public:
  // The process-wide pool.
  static ReleasePool& instance();

  // Takes over one reference of the object (Ref::autorelease calls this).
  void add(Ref* object);

  // Releases every reference taken so far, in the order they were added.
  // Objects autoreleased while draining wait for the next drain.
  void drain();

  // Whether the pool holds a reference to the object.
  bool contains(const Ref* object) const;

  // The number of references waiting.
  std::size_t size() const { return objects_.size(); }

 private:
  std::vector<Ref*> objects_;
};

}  // namespace engine
