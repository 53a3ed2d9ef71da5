// The text form of the single-player statistics and the keys of the saved
// values.

#include "client/CCMahLogicEx.h"
#include "client/ConsolePlayerInfo.h"
#include "client/UserIds.h"
#include "tests/client/TableFixture.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

// A default record holds 10000 coins and zero everywhere else. The expected strings fix the order
// that saved data relies on: nSeat comes first, llCoin second and llLoseScore ninth. Moving a
// field would make texts already saved load into the wrong members.
TEST(ConsolePlayerInfoText, WritesTheNineFieldsJoinedByQuotes) {
  ConsolePlayerInfo record;
  record.nSeat = 2;
  EXPECT_EQ(ConsolePlayerInfo::ToString(record), "2'10000'0'0'0'0'0'0'0");
  // The two extremes of a signed 64-bit value must print in full, minus sign included.
  record.llCoin = LLONG_MIN;
  record.llLoseScore = LLONG_MAX;
  EXPECT_EQ(ConsolePlayerInfo::ToString(record),
            "2'-9223372036854775808'0'0'0'0'0'0'9223372036854775807");
}

TEST(ConsolePlayerInfoText, ReadsOnlyExactlyNinePieces) {
  struct Row {
    const char* text;
    bool read;
  } rows[] = {
      {"3'4294967296'5'6'7'8'-900'1000'-1900", true},
      {"", false},
      {"3'1'2'3'4'5'6'7", false},         // eight pieces
      {"3'1'2'3'4'5'6'7'8'9", false},     // ten pieces
      {"3'1'2'3'4'5'6'7'8'", false},      // a trailing quote makes ten
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    // Each row gets a fresh record, so a refused text must leave the defaults untouched; a parser
    // that filled some fields before counting the pieces would fail here.
    ConsolePlayerInfo record;
    ConsolePlayerInfo::GetPlayerInfoByString(row.text, &record);
    if (!row.read) {
      EXPECT_EQ(ConsolePlayerInfo::ToString(record), "0'10000'0'0'0'0'0'0'0");
      continue;
    }
    EXPECT_EQ(record.nSeat, 3);
    // 4294967296 is 2 to the power 32, which a 32-bit field could not hold.
    EXPECT_EQ(record.llCoin, 4294967296LL);
    // Games() adds the third to sixth pieces, here 26.
    EXPECT_EQ(record.Games(), 5 + 6 + 7 + 8);
    EXPECT_EQ(ConsolePlayerInfo::ToString(record), row.text);
  }
  // A null record must be tolerated by both calls; returning at all is the whole check.
  ConsolePlayerInfo::GetPlayerInfoByString("1'2'3'4'5'6'7'8'9", nullptr);
  ConsolePlayerInfo::saveConsoleData("key", nullptr);
}

class SavedKeys : public TableTest {
 protected:
  void TearDown() override {
    brandid = numid = 0;
    TableTest::TearDown();
  }
};

TEST_F(SavedKeys, PerUserAndPerGameKeys) {
  struct Row {
    int brand, number;
    const char* key;
  } rows[] = {
      {1, 1, "KW_DATA_GUIDE_END_11"},
      {12, 3, "KW_DATA_GUIDE_END_123"},  // the same key as brand 1, user 23
      {1, 23, "KW_DATA_GUIDE_END_123"},
  };
  for (const Row& row : rows) {
    brandid = row.brand;
    numid = row.number;
    EXPECT_EQ(CCMahLogicEx::UserKey("KW_DATA_GUIDE_END"), row.key);
  }
  EXPECT_EQ(CCMahLogicEx::GameKey("KW_DATA_CONSOLE_PINFO", 2), "mj_KW_DATA_CONSOLE_PINFO_2");
}

TEST_F(SavedKeys, WithoutUserIdsNothingIsReadOrWritten) {
  brandid = 1;
  // One id left at 0 is enough to block saving, even with brandid set: the 3 written next reads
  // back as 0.
  numid = 0;
  logic.SaveIntData("KW_DATA_GUIDE_PREADY", 3);
  EXPECT_EQ(logic.LoadIntData("KW_DATA_GUIDE_PREADY"), 0);
  EXPECT_FALSE(logic.IsAutoStart());
}

}  // namespace
