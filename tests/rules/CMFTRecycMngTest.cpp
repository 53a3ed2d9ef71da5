// The evaluator pool: free lists per class, the ruleset's manager, and the
// process-wide reference count.
#include "rules/CMFTRecycMng.h"
#include "rules/CMFTRecycMngEx.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Claims the id of a pooled class without being of it.
class Impostor : public _IsFanType {
 public:
  // The pool does serve id 14, so when a manager refuses this object the reason is the object
  // itself and not its id.
  int getid() const override { return 14; }
};

class PoolTest : public ::testing::Test {
 protected:
  // Drops whatever references a test still holds, also after a failed ASSERT has cut it short.
  // Without this the global manager would live on, and the next test would fail at its check for a
  // null g_mftrecycmng.
  ~PoolTest() override {
    while (g_nmftrecyccounter > 0) done_mft_recyc();
  }
};

}  // namespace

TEST(FreeListTest, GivenBackIsTakenAgainAndTheRestComeInOrder) {
  CMFTRecycMngEx mng;
  _IsFanType* first = mng.get_fan_func(14);
  _IsFanType* second = mng.get_fan_func(14);
  ASSERT_NE(first, nullptr);
  EXPECT_NE(first, second);
  EXPECT_EQ(first->getid(), 14);
  EXPECT_EQ(first->getmf(), nullptr);
  ASSERT_TRUE(mng.release_fan_func(first));
  EXPECT_EQ(mng.get_fan_func(14), first);
  // Back of the list, front out: the order of giving back is kept.
  ASSERT_TRUE(mng.release_fan_func(second));
  ASSERT_TRUE(mng.release_fan_func(first));
  EXPECT_EQ(mng.get_fan_func(14), second);
  EXPECT_EQ(mng.get_fan_func(14), first);
  EXPECT_TRUE(mng.release_fan_func(first));
  EXPECT_TRUE(mng.release_fan_func(second));
}

TEST(FreeListTest, TheRulesetsFansComeOnlyFromItsManager) {
  CMFTRecycMng base;
  CMFTRecycMngEx ex;
  EXPECT_EQ(base.get_fan_func(1003), nullptr);
  _IsFanType* own = ex.get_fan_func(1003);
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(own->getid(), 1003);
  // The refused evaluator stays with the caller, so it can still go back to ex, where it came
  // from.
  EXPECT_FALSE(base.release_fan_func(own));
  EXPECT_TRUE(ex.release_fan_func(own));
  // Generic ids pass through to the base's lists.
  _IsFanType* generic = ex.get_fan_func(90);
  ASSERT_NE(generic, nullptr);
  EXPECT_EQ(generic->getid(), 90);
  EXPECT_TRUE(ex.release_fan_func(generic));
}

TEST(FreeListTest, IdsWithoutAClassAndStrangersAreRefused) {
  CMFTRecycMngEx mng;
  for (const long id : {-1L, 0L, 178L, 999L, 1000L, 1014L}) {
    EXPECT_EQ(mng.get_fan_func(id), nullptr) << id;
  }
  EXPECT_FALSE(mng.release_fan_func(nullptr));
  // The unique_ptr keeps ownership. The impostor dies before mng does, so a manager that accepted
  // the pointer would be left holding a dead object.
  const auto impostor = std::make_unique<Impostor>();
  EXPECT_FALSE(mng.release_fan_func(impostor.get()));
}

TEST_F(PoolTest, ReferencesKeepTheManagerUntilTheLastGoes) {
  ASSERT_EQ(g_mftrecycmng, nullptr);
  EXPECT_EQ(init_mft_recyc(), 1);
  CMFTRecycMng* const mng = g_mftrecycmng;
  ASSERT_NE(dynamic_cast<CMFTRecycMngEx*>(mng), nullptr);
  // The second call just raises the count from 1 to 2. Both holders share one manager, hence the
  // pointer comparison.
  EXPECT_EQ(init_mft_recyc(), 2);
  EXPECT_EQ(g_mftrecycmng, mng);
  EXPECT_EQ(done_mft_recyc(), 1);
  EXPECT_EQ(g_mftrecycmng, mng);
  // Pooled evaluators go with the manager.
  ASSERT_TRUE(release_fan_func(create_fan_func(1001)));
  EXPECT_EQ(done_mft_recyc(), 0);
  EXPECT_EQ(g_mftrecycmng, nullptr);
  // One call too many leaves the count at 0 instead of taking it to -1, so a later init_mft_recyc
  // counts from 1 again.
  EXPECT_EQ(done_mft_recyc(), 0);
  EXPECT_EQ(g_nmftrecyccounter, 0);
}

TEST_F(PoolTest, WithoutAManagerNothingIsHandedOut) {
  ASSERT_EQ(g_mftrecycmng, nullptr);
  EXPECT_EQ(create_fan_func(14), nullptr);
  const auto f = std::make_unique<Impostor>();
  EXPECT_FALSE(release_fan_func(f.get()));
  EXPECT_FALSE(release_fan_func(nullptr));
  // No done_mft_recyc follows in this test; the fixture's destructor drops the reference.
  init_mft_recyc();
  _IsFanType* taken = create_fan_func(14);
  ASSERT_NE(taken, nullptr);
  EXPECT_TRUE(release_fan_func(taken));
  EXPECT_EQ(create_fan_func(14), taken);
  EXPECT_TRUE(release_fan_func(taken));
}
