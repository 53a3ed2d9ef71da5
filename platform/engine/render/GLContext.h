#pragma once
// Whether GL may be called now. The back ends (headless, window) report the
// life of their GL ES 2 context here; GL resources (textures, programs) ask
// before they touch GL, and remember the generation they were made in so
// that they never hand a name from a context that is gone to a new one.
//
//   if (engine::GLContext::isCurrent()) upload();
//   ...
//   if (madeIn_ == engine::GLContext::generation()) glDeleteTextures(1, &name_);
//
// Only the back ends call contextCreated() and contextDestroyed(); one
// context is current at a time, on the main thread.

namespace engine {

class GLContext {
 public:
  // True between a back end's contextCreated() and contextDestroyed().
  static bool isCurrent();

  // The number of the current context: different for every context made
  // in the process (starting at 1), 0 while none is current.
  static unsigned generation();

  // A back end made a new context current.
  static void contextCreated();

  // The back end is about to destroy its context (the context is still
  // current, so objects that are released now may still free their names).
  static void contextDestroyed();
};

}  // namespace engine
