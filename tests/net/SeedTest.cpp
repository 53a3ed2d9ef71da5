// The chance source is seeded once per process, at the first cipher made,
// with the time in seconds: a program of its own, so that no other test
// has made a cipher first.
#include "net/CAgEncrypt.h"
#include "rules/MahChance.h"

#include <gtest/gtest.h>

#include <ctime>
#include <vector>

namespace {

class RecordingSource : public MahChance::Source {
 public:
  long draw() override { return 0; }
  void seed(long value) override { seeds.push_back(value); }
  std::vector<long> seeds;
};

TEST(CipherSeedTest, OnlyTheFirstCipherOfTheProcessSeedsWithTheTime) {
  RecordingSource source;
  MahChance::Source* before = MahChance::install(&source);
  const long start = static_cast<long>(std::time(nullptr));
  {
    CAgEncrypt first;
    CAgEncrypt second;
  }
  CAgEncrypt third;
  const long end = static_cast<long>(std::time(nullptr));
  MahChance::install(before);
  ASSERT_EQ(source.seeds.size(), 1u);
  EXPECT_GE(source.seeds[0], start);
  EXPECT_LE(source.seeds[0], end);
}

}  // namespace
