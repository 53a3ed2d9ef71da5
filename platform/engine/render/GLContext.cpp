/*
 * Numbers GL contexts: contextCreated() draws the next number from one counter and publishes it in
 * the other, which contextDestroyed() sets back to 0.
 */
#include "platform/engine/render/GLContext.h"

#include <atomic>

namespace engine {
namespace {

std::atomic<unsigned> lastGeneration{0};
std::atomic<unsigned> currentGeneration{0};

}  // namespace

bool GLContext::isCurrent() { return currentGeneration.load() != 0; }

unsigned GLContext::generation() { return currentGeneration.load(); }

void GLContext::contextCreated() { currentGeneration.store(++lastGeneration); }

void GLContext::contextDestroyed() { currentGeneration.store(0); }

}  // namespace engine
