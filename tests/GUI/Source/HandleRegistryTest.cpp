/*
 * Checks that a handle finds its object only while the object is registered and only under the
 * type it was registered with, through GUI objects, which register themselves, and through direct
 * calls.
 */
#include "GUI/Source/HandleRegistry.h"

#include "GUI/Source/GUI.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

struct Thing {};

TEST(HandleRegistry, LiveDeadAndNeverIssued) {
  auto* widget = new GUI();
  const UINT handle = widget->GetHandle();
  ASSERT_NE(handle, 0u);
  EXPECT_EQ(GUI::FromHandle(handle), widget);
  EXPECT_TRUE(HandleRegistry::IsLive(handle));
  delete widget;
  EXPECT_EQ(GUI::FromHandle(handle), nullptr);
  EXPECT_FALSE(HandleRegistry::IsLive(handle));

  EXPECT_EQ(GUI::FromHandle(0), nullptr);
  EXPECT_EQ(GUI::FromHandle(handle + 1000000), nullptr);
}

TEST(HandleRegistry, HandlesAreNeverReused) {
  auto* first = new GUI();
  const UINT old = first->GetHandle();
  delete first;
  auto second = std::make_unique<GUI>();
  // Handles only grow, so a stale one cannot lead to a newer widget.
  EXPECT_GT(second->GetHandle(), old);
  EXPECT_EQ(GUI::FromHandle(old), nullptr);
}

TEST(HandleRegistry, TypedLookups) {
  Thing thing;
  const UINT handle = HandleRegistry::Register(&thing);
  EXPECT_EQ(HandleRegistry::Find<Thing>(handle), &thing);
  // The handle is live, but the type asked for differs, so the lookup gives null.
  EXPECT_EQ(HandleRegistry::Find<GUI>(handle), nullptr);
  HandleRegistry::Unregister(handle);
  EXPECT_EQ(HandleRegistry::Find<Thing>(handle), nullptr);
  EXPECT_EQ(HandleRegistry::Register<Thing>(nullptr), 0u);
  // 0 means no handle, and unregistering it is accepted.
  HandleRegistry::Unregister(0);
}

}  // namespace
