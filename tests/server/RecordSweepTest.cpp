// Random bodies through every reader: each either decodes or throws one of
// the two stream exceptions, and the sanitizer build sees no bad access.
#include "tests/server/RecordTable.h"

#include <gtest/gtest.h>

#include <random>

namespace {

void Sweep(const std::vector<GoldenRow>& rows) {
  std::mt19937 random(20261227);
  std::uniform_int_distribution<int> byte(0, 255);
  for (const GoldenRow& row : rows) {
    for (int round = 0; round < 300; ++round) {
      Bytes body;
      if (round % 2 == 0) {
        // Noise of any length up to a little past the golden body.
        body.resize(std::uniform_int_distribution<std::size_t>(0, row.body.size() + 16)(random));
        for (unsigned char& b : body) b = static_cast<unsigned char>(byte(random));
      } else {
        // The golden body with a few bytes changed and its end moved, which
        // reaches the fields behind the first ones.
        body = row.body;
        for (int k = 0; k < 3 && !body.empty(); ++k) {
          body[std::uniform_int_distribution<std::size_t>(0, body.size() - 1)(random)] =
              static_cast<unsigned char>(byte(random));
        }
        body.resize(std::uniform_int_distribution<std::size_t>(0, body.size() + 4)(random),
                    static_cast<unsigned char>(byte(random)));
      }
      const Outcome outcome = row.decode(body, false);
      ASSERT_TRUE(outcome == Outcome::Ok || outcome == Outcome::Bios1 || outcome == Outcome::Bios2)
          << row.what << ": " << Hex(body) << " gave " << outcome;
    }
  }
}

TEST(RecordSweepTest, FrameworkRecords) { Sweep(FrameworkGoldenRows()); }
TEST(RecordSweepTest, GameMessages) { Sweep(MahGoldenRows()); }

}  // namespace
