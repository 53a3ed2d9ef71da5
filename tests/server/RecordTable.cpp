/*
 * Runs the rows of the record tables through their type-erased decode and encode functions and
 * compares outcomes and bytes. Mismatches are reported with the row's name, and the remaining rows
 * still run.
 */
#include "tests/server/RecordTable.h"

#include <gtest/gtest.h>

void CheckGoldenRows(const std::vector<GoldenRow>& rows) {
  for (const GoldenRow& row : rows) {
    EXPECT_EQ(row.decode(row.body, true), Outcome::Ok) << row.what;
    if (row.reencodes) {
      Bytes written;
      EXPECT_EQ(row.encode(written), Outcome::Ok) << row.what;
      EXPECT_EQ(Hex(written), Hex(row.body)) << row.what << ": re-encoded";
    }
    // n stops short of the full size, so a 3-byte body is cut to 0, 1 and 2 bytes, and an empty
    // body has no prefix to try. The record is not compared here, since a prefix may leave fields
    // unread.
    for (std::size_t n = 0; n < row.body.size(); ++n) {
      const Bytes prefix(row.body.begin(), row.body.begin() + static_cast<long>(n));
      const Outcome outcome = row.decode(prefix, false);
      // An empty prefixDecodes tests false, which makes every prefix of that row one that must
      // throw.
      const bool optional = row.prefixDecodes && row.prefixDecodes(static_cast<long>(n));
      if (optional) {
        EXPECT_EQ(outcome, Outcome::Ok) << row.what << ": prefix of " << n << " bytes";
      } else {
        EXPECT_TRUE(outcome == Outcome::Bios1 || outcome == Outcome::Bios2)
            << row.what << ": prefix of " << n << " bytes gave " << outcome;
      }
    }
  }
}

void CheckMalformedRows(const std::vector<MalformedRow>& rows) {
  for (const MalformedRow& row : rows) EXPECT_EQ(row.decode(row.body), row.outcome) << row.what;
}

void CheckRefusedRows(const std::vector<RefusedRow>& rows) {
  for (const RefusedRow& row : rows) EXPECT_EQ(row.encode(), Outcome::Bios2) << row.what;
}
