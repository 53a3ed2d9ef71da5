/*
 * Collects references to drop later in one batch.
 */
#include "platform/engine/core/ReleasePool.h"

#include "platform/engine/core/Ref.h"

#include <algorithm>

namespace engine {

ReleasePool& ReleasePool::instance() {
  static ReleasePool pool;
  return pool;
}

void ReleasePool::add(Ref* object) { objects_.push_back(object); }

void ReleasePool::drain() {
  std::vector<Ref*> draining;
  // Swapping first leaves objects_ empty, so a destructor that autoreleases another object appends
  // there and cannot invalidate the loop's iterators.
  draining.swap(objects_);
  for (Ref* object : draining) object->release();
}

bool ReleasePool::contains(const Ref* object) const {
  return std::find(objects_.begin(), objects_.end(), object) != objects_.end();
}

}  // namespace engine
