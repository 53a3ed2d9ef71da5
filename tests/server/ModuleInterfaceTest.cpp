/*
 * Checks three small building blocks of the server: the reference counts kept by RefPtr, key
 * lookup in rule strings, and the replaceable clock. The pointer tests read the count and the
 * destroyed counter of a FakeUser after each step, the lookup test runs a table of texts through
 * both the string and the integer reader, and the clock test relies on scope exit to restore the
 * clock that was active before.
 */
#include "server/IGameLogic.h"
#include "server/IPacket.h"
#include "server/RefPtr.h"
#include "server/RuleString.h"
#include "server/ServerClock.h"
#include "tests/server/FakeUser.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

TEST(RefPtrTest, CountsFollowCopiesAndTheLastReleaseDestroysOnce) {
  // The user is a local that is still read after its count reaches zero, so the last release has
  // to be recorded in destroyed without freeing it.
  FakeUser user;
  {
    RefPtr<IUser> first(&user);
    EXPECT_EQ(user.GetRefCount(), 1);
    {
      RefPtr<IUser> second = first;
      RefPtr<IUser> third;
      third = second;
      EXPECT_EQ(user.GetRefCount(), 3);
    }
    EXPECT_EQ(user.GetRefCount(), 1);
    EXPECT_EQ(user.destroyed, 0);
  }
  EXPECT_EQ(user.GetRefCount(), 0);
  EXPECT_EQ(user.destroyed, 1);
}

// With a count of 1, an assignment that released before taking would reach 0 and destroy the user;
// all three forms, including the raw pointer, must avoid that.
TEST(RefPtrTest, SelfAssignmentChangesNoCount) {
  FakeUser user;
  RefPtr<IUser> ref(&user);
  RefPtr<IUser>& alias = ref;
  ref = alias;
  ref = ref.get();
  ref = std::move(alias);
  EXPECT_EQ(user.GetRefCount(), 1);
  EXPECT_EQ(user.destroyed, 0);
  EXPECT_EQ(ref.get(), &user);
}

TEST(RefPtrTest, ReassignmentTakesTheNewBeforeReleasingTheOld) {
  FakeUser a, b;
  RefPtr<IUser> ref(&a);
  ref = &b;
  EXPECT_EQ(a.destroyed, 1);
  EXPECT_EQ(b.GetRefCount(), 1);
  // A move hands over the reference, so b stays at 1 and the source is left empty.
  RefPtr<IUser> moved = std::move(ref);
  EXPECT_FALSE(ref);
  EXPECT_EQ(b.GetRefCount(), 1);
  moved = nullptr;
  EXPECT_EQ(b.destroyed, 1);
  EXPECT_FALSE(moved);
}

TEST(RefPtrTest, DefaultOnDestroyDeletesTheObject) {
  struct Counted : RefCount {
    explicit Counted(int& deaths) : deaths(deaths) {}
    ~Counted() override { ++deaths; }
    // A reference to the test's local, so the count can still be read after the object is deleted.
    int& deaths;
  };
  int deaths = 0;
  {
    RefPtr<Counted> ref(new Counted(deaths));
    RefPtr<Counted> copy = ref;
  }
  EXPECT_EQ(deaths, 1);  // and the sanitizer build sees no leak
}

TEST(RuleStringTest, Lookups) {
  const std::string rule =
      "WaitLastReadyType='0';FalseName='0';CanChat='1';BasePlayTypeScore='1';IsSysTrust='0';"
      "IsVideoGame='0';";
  // The first usable match wins, keys match whole and by case, and a bare key without '=' is
  // skipped. Quotes are stripped for the string but not for the number: X='5' reads as "5" and as
  // 0, while X=-12abc gives -12.
  const struct {
    std::string text;
    const char* key;
    const char* str;
    int number;
  } cases[] = {
      {"A='1';AB='2';", "A", "1", 0},
      {"A='1';AB='2';", "AB", "2", 0},
      {"A='1';AB='2';", "B", "", 0},
      {"A='1';AB='2';", "a", "", 0},
      {"startbtn=1", "startbtn", "1", 1},
      {"startbtn=1;matchbtn=0", "matchbtn", "0", 0},
      {"X='5';", "X", "5", 0},
      {"X=-12abc;", "X", "-12abc", -12},
      {"X=a=b;", "X", "a", 0},
      {"X;X=2;", "X", "2", 2},
      {"X=;", "X", "", 0},
      {"X=';", "X", "'", 0},
      {"X='';", "X", "", 0},
      {"X=1;X=2;", "X", "1", 1},
      {"", "X", "", 0},
      {rule, "CanChat", "1", 0},
      {rule, "Can", "", 0},
      {rule, "IsVideoGame", "0", 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RuleString::getLuaStrValue(c.text, c.key), c.str) << c.text << " / " << c.key;
    EXPECT_EQ(RuleString::getLuaIntValue(c.text, c.key), c.number) << c.text << " / " << c.key;
  }
}

TEST(ServerClockTest, FakeClocksNestAndTheSystemClockComesBack) {
  const std::time_t before = std::time(nullptr);
  {
    FakeClock outer(1000);
    EXPECT_EQ(ServerClock::Now(), 1000);
    outer.advance(20);
    EXPECT_EQ(ServerClock::Now(), 1020);
    {
      FakeClock inner(5);
      EXPECT_EQ(ServerClock::Now(), 5);
    }
    EXPECT_EQ(ServerClock::Now(), 1020);
    // The fake time may also go backwards, here from 1020 to 7.
    outer.set(7);
    EXPECT_EQ(ServerClock::Now(), 7);
  }
  // Real time can move on between the calls, so the reading is held between two samples and not
  // compared for equality.
  const std::time_t now = ServerClock::Now();
  EXPECT_GE(now, before);
  EXPECT_LE(now, std::time(nullptr));
}

}  // namespace
