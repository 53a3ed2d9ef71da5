#include "platform/engine/render/GLContext.h"

#include <GLES2/gl2.h>

#include <atomic>
#include <cstring>

namespace engine {
namespace {

std::atomic<unsigned> lastGeneration{0};
std::atomic<unsigned> currentGeneration{0};

}  // namespace

bool GLContext::isCurrent() { return currentGeneration.load() != 0; }

unsigned GLContext::generation() { return currentGeneration.load(); }

void GLContext::contextCreated() { currentGeneration.store(++lastGeneration); }

void GLContext::contextDestroyed() { currentGeneration.store(0); }

bool GLContext::hasExtension(const char* name) {
  return isCurrent() && listHas(reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS)), name);
}

bool GLContext::listHas(const char* list, const char* name) {
  if (list == nullptr) return false;
  const std::size_t length = std::strlen(name);
  for (const char* at = std::strstr(list, name); at != nullptr; at = std::strstr(at + 1, name)) {
    const bool starts = at == list || at[-1] == ' ';
    const bool ends = at[length] == '\0' || at[length] == ' ';
    if (starts && ends) return true;
  }
  return false;
}

}  // namespace engine
