// The texts the forwarding makes without the Android side: pair texts,
// the level rule and the TalkingData account text.

#include "analytics/TKSwitch.h"

#include <gtest/gtest.h>

namespace {

// Checks the static text and number helpers of TKSwitch, which need no VM and no object, by
// comparing their results with fixed expectations. The pair text feeds the map events, and the
// level rule feeds the account text, so a change to the level bands shows in both of the last two
// tests.
TEST(TKSwitchText, PairTextWalksKeysInByteOrderAndSkipsEmptyEntries) {
  struct Case {
    const char* what;
    TKSwitch::EventMap map;
    std::size_t limit;
    const char* text;
  };
  // The limit counts entries walked, not pairs written: with a empty, b=2, c=3 and limit 2, the
  // walk ends after b and gives "b,2". The cast of -1 is the largest size_t, so the walk covers
  // the whole map.
  const Case cases[] = {
      {"empty map", {}, 10, ""},
      {"one pair", {{"k", "v"}}, 10, "k,v"},
      {"byte order, upper case first", {{"b", "2"}, {"a", "1"}, {"B", "0"}}, 10, "B,0;a,1;b,2"},
      {"Chinese keys after ASCII", {{"登录渠道", "20001"}, {"userId", "7"}}, 10,
       "userId,7;登录渠道,20001"},
      {"empty values add no separator", {{"a", ""}, {"b", "2"}, {"c", ""}, {"d", "4"}}, 10, "b,2;d,4"},
      {"empty key skipped", {{"", "x"}, {"k", "v"}}, 10, "k,v"},
      {"all empty", {{"a", ""}, {"b", ""}}, 10, ""},
      {"the bound counts skipped entries",
       {{"a", ""}, {"b", "2"}, {"c", "3"}}, 2, "b,2"},
      {"no bound", {{"a", "1"}, {"b", "2"}, {"c", "3"}}, static_cast<std::size_t>(-1), "a,1;b,2;c,3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(TKSwitch::pairText(c.map, c.limit), c.text);
  }
}

TEST(TKSwitchText, TwelveEntriesGiveTenPairsUnderTheBoundAndAllWithout) {
  TKSwitch::EventMap map;
  for (char key = 'a'; key < 'a' + 12; ++key) map[std::string(1, key)] = "v";
  EXPECT_EQ(TKSwitch::pairText(map, 10), "a,v;b,v;c,v;d,v;e,v;f,v;g,v;h,v;i,v;j,v");
  EXPECT_EQ(TKSwitch::pairText(map), "a,v;b,v;c,v;d,v;e,v;f,v;g,v;h,v;i,v;j,v;k,v;l,v");

  TKSwitch::EventMap tailOnly;
  for (char key = 'a'; key < 'a' + 10; ++key) tailOnly[std::string(1, key)] = "";
  tailOnly["k"] = "filled";
  EXPECT_EQ(TKSwitch::pairText(tailOnly, 10), "");
}

TEST(TKSwitchText, LevelFollowsTheBandsAndStopsPastTheLast) {
  struct Case {
    int games;
    int level;
  };
  // Each band needs more games per level: two up to 200 games, three up to 500, five up to 1000.
  // So 203 games give 100 + 3/3 = 101, and 501 give 200 + 1/5 = 200 in whole numbers. Negative
  // counts and counts above 189000 give 0.
  const Case cases[] = {
      {-50, 0},     {0, 0},       {1, 0},       {2, 1},       {199, 99},    {200, 100},
      {201, 100},   {203, 101},   {500, 200},   {501, 200},   {1000, 300},  {2000, 400},
      {4000, 500},  {9000, 600},  {19000, 700}, {39000, 800}, {89000, 900}, {89999, 900},
      {90000, 901}, {188999, 999}, {189000, 1000}, {189001, 0}, {2000000000, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.games);
    EXPECT_EQ(TKSwitch::levelOfGames(c.games), c.level);
  }
}

TEST(TKSwitchText, AccountTextJoinsIdLevelBrandNameAndGender) {
  // The gender is 1 for the character '1' and 0 for the others tried, including the number 1.
  // Negative ids pass through unchanged.
  EXPECT_EQ(TKSwitch::accountText("阿明", '1', 3, 1234, 500), "3.1234;200;3;阿明;1");
  EXPECT_EQ(TKSwitch::accountText("Ann", '0', 3, 7, 0), "3.7;0;3;Ann;0");
  EXPECT_EQ(TKSwitch::accountText("", 1, 0, 0, 189001), "0.0;0;0;;0");
  EXPECT_EQ(TKSwitch::accountText("x", 'm', -1, -2, 3), "-1.-2;1;-1;x;0");
}

}  // namespace
