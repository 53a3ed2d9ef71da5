// The module's entry points as a host that loads libmahjong finds them: by
// their plain names in the library it opens.

#include "server/IGameLogic.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

namespace {

template <typename F>
F Entry(void* library, const char* name) {
  return reinterpret_cast<F>(dlsym(library, name));
}

TEST(GameLogicExports, FoundByTheirPlainNames) {
  // The library's process-wide services live until the process ends, so it
  // stays mapped after the close, as it does in a host process.
  void* const library = dlopen(MAHJONG_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
  ASSERT_NE(library, nullptr) << dlerror();
  const auto version = Entry<unsigned int (*)()>(library, "GetInterfaceVersion");
  const auto create = Entry<IGameLogic* (*)()>(library, "CreateGameLogicObject");
  const auto destroy = Entry<void (*)(IGameLogic*)>(library, "DestoryGameLogicObject");
  ASSERT_NE(version, nullptr);
  ASSERT_NE(create, nullptr);
  ASSERT_NE(destroy, nullptr);
  EXPECT_EQ(version(), 17892613u);
  destroy(nullptr);
  IGameLogic* logic = create();
  ASSERT_NE(logic, nullptr);
  EXPECT_EQ(logic->OnTimer(), 0);  // no table yet: nothing happens
  destroy(logic);
  dlclose(library);
}

}  // namespace
