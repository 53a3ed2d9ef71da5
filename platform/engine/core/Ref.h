#pragma once
// Reference counting for every engine object that is shared: nodes,
// actions, scenes, views. A new object holds one reference for its maker;
// retain() adds one, release() drops one and the last release deletes the
// object through its virtual destructor, so the most-derived destructor
// runs. autorelease() hands the maker's reference to the release pool,
// which drops it at the end of the current frame.
//
//   engine::Node* node = new engine::Node();   // count 1, owned by us
//   parent->addChild(node);                     // count 2, parent holds one
//   node->release();                            // count 1, parent owns it
//
// Main thread only: counts are not atomic.

namespace engine {

class Ref {
 public:
  Ref(const Ref&) = delete;
  Ref& operator=(const Ref&) = delete;

  // Adds one reference.
  void retain();

  // Drops one reference; the last one deletes the object. Releasing an
  // object that holds no reference is a programming error (assertion).
  void release();

  // Hands one reference to the release pool (ReleasePool), which drops it
  // at the next drain (the end of the frame). Returns this object.
  Ref* autorelease();

  // The number of references now held.
  unsigned referenceCount() const { return references_; }

 protected:
  Ref() = default;

 public:
  // Public so that a failed initialisation can delete the object at once
  // (see create()); otherwise objects die through release().
  virtual ~Ref() = default;

 private:
  unsigned references_ = 1;
};

}  // namespace engine
