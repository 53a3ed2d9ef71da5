/*
 * Checks reference counting by counting destructor runs of a small node subclass. The tests follow
 * an object through retain and release, through the release pool that a frame drains, through the
 * create helper, and through an array that owns its elements.
 */
#include "platform/engine/core/Create.h"
#include "platform/engine/core/Node.h"
#include "platform/engine/core/RefArray.h"
#include "platform/engine/core/ReleasePool.h"

#include "tests/platform/engine/core/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

int destroyed = 0;

class Counted : public engine::Node {
 public:
  explicit Counted(bool ok = true) : ok_(ok) {}
  ~Counted() override { ++destroyed; }
  // Lets a test choose whether create succeeds; the flag arrives through the constructor arguments
  // given to create.
  bool init() override { return ok_; }

 private:
  bool ok_;
};

class RefTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The counter is shared by the whole file, so it starts from zero for each test.
    destroyed = 0;
  }
};

TEST_F(RefTest, LastReleaseRunsTheSubclassDestructor) {
  engine::Ref* object = new Counted();
  object->retain();
  EXPECT_EQ(object->referenceCount(), 2u);
  object->release();
  EXPECT_EQ(destroyed, 0);
  object->release();
  EXPECT_EQ(destroyed, 1);
}

TEST_F(RefTest, AutoreleasedObjectsDieAtTheEndOfTheFrame) {
  engine::Ref* object = new Counted();
  object->autorelease();
  EXPECT_TRUE(engine::ReleasePool::instance().contains(object));
  EXPECT_EQ(destroyed, 0);
  frame();
  EXPECT_EQ(destroyed, 1);
}

TEST_F(RefTest, ARetainedAutoreleasedObjectOutlivesTheDrain) {
  auto* object = new Counted();
  object->autorelease();
  object->retain();
  // Draining takes back the one reference given to the pool: two become one, and the object lives
  // on.
  engine::ReleasePool::instance().drain();
  EXPECT_EQ(destroyed, 0);
  EXPECT_EQ(object->referenceCount(), 1u);
  object->release();
  EXPECT_EQ(destroyed, 1);
}

TEST_F(RefTest, CreateAutoreleasesOnSuccessAndDeletesOnFailedInit) {
  Counted* good = engine::create<Counted>(true);
  ASSERT_NE(good, nullptr);
  EXPECT_TRUE(engine::ReleasePool::instance().contains(good));
  EXPECT_EQ(engine::create<Counted>(false), nullptr);
  // The failed object was destroyed inside create, without waiting for a drain; the good one still
  // waits in the pool.
  EXPECT_EQ(destroyed, 1);
  engine::ReleasePool::instance().drain();
  EXPECT_EQ(destroyed, 2);
}

TEST_F(RefTest, RefArrayHoldsOneReferencePerElement) {
  auto* a = new Counted();
  auto* b = new Counted();
  {
    engine::RefArray<Counted> array;
    array.push_back(a);
    array.push_back(b);
    // Null is skipped and takes no place, so the size stays at two.
    array.push_back(nullptr);
    EXPECT_EQ(array.size(), 2u);
    a->release();
    b->release();
    EXPECT_EQ(destroyed, 0);
    engine::RefArray<Counted> copy = array;
    // One reference from the array and one from its copy. Removing the object from the array
    // therefore destroys nothing until the copy goes at the end of the block.
    EXPECT_EQ(a->referenceCount(), 2u);
    EXPECT_TRUE(array.remove(a));
    EXPECT_FALSE(array.remove(a));
    EXPECT_EQ(destroyed, 0);
  }
  EXPECT_EQ(destroyed, 2);
}

}  // namespace
