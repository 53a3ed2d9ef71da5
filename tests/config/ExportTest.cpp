// The shared library exports the component function under its plain name.
#include "client/IGameView.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

TEST(ExportTest, CreateClientInterfaceExIsFoundByItsPlainName) {
  // The library's process-wide services live until the process ends, so it
  // stays mapped after the close, as it does in a host process.
  void* library = dlopen(MAHJONG_LIBRARY, RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
  ASSERT_NE(library, nullptr) << dlerror();
  using Create = int (*)(IGameView**);
  const auto create = reinterpret_cast<Create>(dlsym(library, "CreateClientInterfaceEx"));
  ASSERT_NE(create, nullptr) << dlerror();
  EXPECT_EQ(create(nullptr), -4);
  IGameView* view = nullptr;
  ASSERT_EQ(create(&view), 0);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->Release(), 0);
  dlclose(library);
}
