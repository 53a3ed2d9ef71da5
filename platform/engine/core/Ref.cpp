/*
 * Counts owners in references_ and destroys the object when the count reaches zero.
 */
#include "platform/engine/core/Ref.h"

#include "platform/engine/core/ReleasePool.h"

#include <cassert>

namespace engine {

void Ref::retain() { ++references_; }

void Ref::release() {
  assert(references_ > 0 && "release of an object without references");
  // No member may be touched after the delete.
  if (--references_ == 0) delete this;
}

Ref* Ref::autorelease() {
  ReleasePool::instance().add(this);
  return this;
}

}  // namespace engine
