#pragma once
// Numbers that tell what a texture or a program draws apart from what it
// drew before: each change of a texture's pixels or sampling, and each
// program linked or given a uniform, takes a new number, never reused. A
// frame's record of what it drew then compares with the next frame's by
// number, without holding the objects (whose addresses may be reused).
//
//   std::uint64_t drawn = texture->contentId();
//   ...
//   if (texture->contentId() != drawn) { /* its pixels changed */ }
//
// Main thread only, like the objects that take them.

#include <cstdint>

namespace engine {

inline std::uint64_t nextContentId() {
  static std::uint64_t last = 0;
  return ++last;
}

}  // namespace engine
