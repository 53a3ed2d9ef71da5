/*
 * Checks the table-wide settings of CMahData and its catalogue of possible chows, pungs and kongs.
 * A new object answers a fixed set of defaults, and setters store what they are given without a
 * range check, so narrow fields wrap. The catalogue is filled either by suit, which generates the
 * tile lists from the codes, or one list at a time; it keeps duplicates, and deletion compares
 * lists without regard to order. The wall size is not stored by callers but worked out from the
 * text of the section counts.
 */
#include "rules/CMahData.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Getters of different types share this table because each result is converted to long, so a bool
// default appears as 0 or 1.
struct DefaultCase {
  const char* getter;
  std::function<long(const CMahData&)> read;
  long expected;
};

TEST(MahDataSettingsTest, NewObjectAnswersTheDefaults) {
  const std::vector<DefaultCase> cases = {
      {"get_max_player", [](const CMahData& md) { return md.get_max_player(); }, 4},
      {"get_first_count", [](const CMahData& md) { return md.get_first_count(); }, 14},
      {"get_min_fan", [](const CMahData& md) { return md.get_min_fan(); }, 1},
      {"get_have_joker", [](const CMahData& md) { return md.get_have_joker(); }, false},
      {"get_can_chow", [](const CMahData& md) { return md.get_can_chow(); }, true},
      {"get_can_tkong", [](const CMahData& md) { return md.get_can_tkong(); }, true},
      {"get_can_twait", [](const CMahData& md) { return md.get_can_twait(); }, false},
      {"get_auto_replace", [](const CMahData& md) { return md.get_auto_replace(); }, true},
      {"isxuezhan", [](const CMahData& md) { return md.isxuezhan(); }, false},
      {"candiscard", [](const CMahData& md) { return md.candiscard(); }, true},
      {"can_rob_tkong", [](const CMahData& md) { return md.can_rob_tkong(); }, true},
      {"can_rob_mkong", [](const CMahData& md) { return md.can_rob_mkong(); }, false},
      {"can_rob_flower", [](const CMahData& md) { return md.can_rob_flower(); }, true},
      {"getchengbao", [](const CMahData& md) { return md.getchengbao(); }, 20},
      {"getfchengbao", [](const CMahData& md) { return md.getfchengbao(); }, 20},
      {"get_fcb_mult", [](const CMahData& md) { return md.get_fcb_mult(); }, 2},
      {"get_pwait_mult", [](const CMahData& md) { return md.get_pwait_mult(); }, 2},
      {"can_joker_tkong", [](const CMahData& md) { return md.can_joker_tkong(); }, false},
      {"get_chip_time", [](const CMahData& md) { return md.get_chip_time(); }, 5},
      {"get_first_time", [](const CMahData& md) { return md.get_first_time(); }, 15},
      {"get_play_time", [](const CMahData& md) { return md.get_play_time(); }, 20},
      {"get_action_time", [](const CMahData& md) { return md.get_action_time(); }, 10},
      {"get_just_wait_time", [](const CMahData& md) { return md.get_just_wait_time(); }, 20},
      {"get_trust_time", [](const CMahData& md) { return md.get_trust_time(); }, 3},
      {"get_wall_all", [](const CMahData& md) { return md.get_wall_all(); }, 136},
      {"getasc", [](const CMahData& md) { return md.getasc(); }, 0},
      {"getdesc", [](const CMahData& md) { return md.getdesc(); }, 1},
      {"get_first_desc", [](const CMahData& md) { return md.get_first_desc(); }, 1},
      {"get_quan_feng", [](const CMahData& md) { return md.get_quan_feng(); }, 0x41},
      {"get_base_score", [](const CMahData& md) { return md.get_base_score(); }, 1},
      {"getbanker", [](const CMahData& md) { return md.getbanker(); }, 0},
      {"get_end_type", [](const CMahData& md) { return md.get_end_type(); }, 0},
      {"get_game_step_id", [](const CMahData& md) { return md.get_game_step_id(); }, 0},
      {"countwalls", [](const CMahData& md) { return md.countwalls(); }, 0},
  };
  // Const and untouched, so each answer comes from construction alone and reading cannot alter a
  // later row.
  const CMahData md;
  for (const DefaultCase& c : cases) EXPECT_EQ(c.read(md), c.expected) << c.getter;

  // Filled beforehand to show that the getter overwrites the text even when its own value is
  // empty.
  std::string text = "unchanged";
  md.get_wall_nums(text);
  EXPECT_EQ(text, "");
  md.getresult(text);
  EXPECT_EQ(text, "");
  EXPECT_TRUE(md.check());
  EXPECT_EQ(md.getgdd() != nullptr, true);
}

TEST(MahDataSettingsTest, OncreateAnswersTheObjectItself) {
  CMahData md;
  EXPECT_EQ(md.oncreate(), &md);
}

TEST(MahDataSettingsTest, SettersStoreUncheckedNarrowedToTheField) {
  CMahData md;
  // A byte holds 300 as 300 - 256 = 44. The cast does this before the call, so the setter cannot
  // notice that the value was too large.
  md.set_first_count(static_cast<unsigned char>(300));
  EXPECT_EQ(md.get_first_count(), 44);
  EXPECT_TRUE(md.set_drawn_cnt(-3));
  EXPECT_EQ(md.get_drawn_cnt(), -3);
  EXPECT_TRUE(md.set_can_chow(false));
  EXPECT_FALSE(md.get_can_chow());
  // This also moves the limit used by checkseat: with three players seats 0 to 2 are valid and 3
  // no longer is.
  EXPECT_TRUE(md.set_max_player(3));
  EXPECT_EQ(md.get_max_player(), 3);
  EXPECT_TRUE(md.checkseat(2));
  EXPECT_FALSE(md.checkseat(3));
  EXPECT_FALSE(md.checkseat(-1));
}

TEST(MahDataSettingsTest, SepTypesKeepDuplicates) {
  CMahData md;
  EXPECT_FALSE(md.have_sep_type(2));
  md.add_sep_type(1);
  md.add_sep_type(2);
  // Added a second time on purpose; the list is not a set, so code that counts its entries will
  // see both.
  md.add_sep_type(2);
  EXPECT_TRUE(md.have_sep_type(2));
  std::vector<short> types;
  md.get_sep_types(types);
  EXPECT_EQ(types, (std::vector<short>{1, 2, 2}));
  md.clear_sep_types();
  EXPECT_FALSE(md.have_sep_type(1));
}

// Uses a new object for each suit, so the returned list holds that suit's chows and nothing from
// an earlier call.
std::vector<MAHS> chows_of(unsigned char suit) {
  CMahData md;
  md.add_chow_by_suit(suit);
  std::vector<MAHS> chows;
  md.getchows(chows);
  return chows;
}

TEST(MahDataCatalogueTest, ChowsBySuit) {
  for (const unsigned char suit : {1, 2, 3}) {
    const std::vector<MAHS> chows = chows_of(suit);
    ASSERT_EQ(chows.size(), 7u) << int(suit);
    // Suits 1 to 3 have nine consecutive codes, which give seven runs of three. For suit 2 the
    // first code is 0x21, so the runs go from 0x21, 0x22, 0x23 up to 0x27, 0x28, 0x29.
    const unsigned char first = static_cast<unsigned char>(suit * 0x10 + 1);
    EXPECT_EQ(chows.front(), (MAHS{first, static_cast<unsigned char>(first + 1),
                                   static_cast<unsigned char>(first + 2)}));
    EXPECT_EQ(chows.back(),
              (MAHS{static_cast<unsigned char>(first + 6), static_cast<unsigned char>(first + 7),
                    static_cast<unsigned char>(first + 8)}));
  }
  // Suit 4 is not limited to consecutive codes: every choice of three out of its four codes is a
  // chow, which makes four.
  EXPECT_EQ(chows_of(4),
            (std::vector<MAHS>{
                {0x41, 0x42, 0x43}, {0x41, 0x42, 0x44}, {0x41, 0x43, 0x44}, {0x42, 0x43, 0x44}}));
  EXPECT_EQ(chows_of(5), (std::vector<MAHS>{{0x51, 0x52, 0x53}}));
  for (const unsigned char suit : {0, 6, 7, 8, 200})
    EXPECT_TRUE(chows_of(suit).empty()) << int(suit);
}

TEST(MahDataCatalogueTest, PungsAndKongsBySuitAddEveryCode) {
  CMahData md;
  EXPECT_TRUE(md.add_kong_by_suit(4));
  std::vector<MAHS> kongs;
  md.getkongs(kongs);
  EXPECT_EQ(kongs, (std::vector<MAHS>{MAHS(4, 0x41), MAHS(4, 0x42), MAHS(4, 0x43), MAHS(4, 0x44)}));

  // One pung for each code from 0x61 to 0x6D, thirteen in all. Here the low digit goes past 9.
  md.add_pung_by_suit(6);
  std::vector<MAHS> pungs;
  md.getpungs(pungs);
  ASSERT_EQ(pungs.size(), 13u);
  EXPECT_EQ(pungs.back(), MAHS(3, 0x6D));

  // Empties the catalogue, since adding by suit appends and the thirteen pungs would otherwise
  // stay in front. Suit 0 then adds a single entry, for code 0x00.
  md.clearpungs();
  md.add_pung_by_suit(0);
  md.getpungs(pungs);
  EXPECT_EQ(pungs, (std::vector<MAHS>{MAHS(3, 0x00)}));

  // A suit number beyond the known ones still returns true but adds nothing, as the unchanged size
  // of 1 below shows. The return value is therefore no sign that entries were added.
  EXPECT_TRUE(md.add_pung_by_suit(8));
  EXPECT_TRUE(md.add_kong_by_suit(255));
  md.getpungs(pungs);
  EXPECT_EQ(pungs.size(), 1u);
}

TEST(MahDataCatalogueTest, AddingTwiceDoublesTheEntries) {
  CMahData md;
  md.add_chow_by_suit(5);
  // There is no check for entries already present, so setup code that runs twice without clearing
  // gets each chow twice.
  md.add_chow_by_suit(5);
  std::vector<MAHS> chows;
  md.getchows(chows);
  EXPECT_EQ(chows, (std::vector<MAHS>{{0x51, 0x52, 0x53}, {0x51, 0x52, 0x53}}));
}

TEST(MahDataCatalogueTest, DelMatchesInAnyOrderAndRefusesEmptyLists) {
  CMahData md;
  EXPECT_FALSE(md.addpung({}));
  EXPECT_TRUE(md.addpung({0x13, 0x13, 0x13}));
  // The same three tiles are stored in two different orders, and both are accepted. The deletion
  // below names the second order but removes this entry, since it comes first and matches as a
  // multiset. The remaining entry shows which one went.
  EXPECT_TRUE(md.addchow({0x23, 0x21, 0x22}));
  EXPECT_TRUE(md.addchow({0x21, 0x22, 0x23}));
  EXPECT_FALSE(md.delchow({}));

  EXPECT_TRUE(md.delchow({0x21, 0x22, 0x23}));
  std::vector<MAHS> chows;
  md.getchows(chows);
  EXPECT_EQ(chows, (std::vector<MAHS>{{0x21, 0x22, 0x23}})) << "the first match goes";

  EXPECT_TRUE(md.delpung({0x13, 0x13, 0x13}));
  EXPECT_FALSE(md.delpung({0x13, 0x13, 0x13}));
  md.addpung({0x76, 0x25, 0x25});
  EXPECT_TRUE(md.delpung({0x25, 0x25, 0x76})) << "a pung with a joker, stored in another order";
  std::vector<MAHS> pungs;
  md.getpungs(pungs);
  EXPECT_TRUE(pungs.empty());
  // No kong was added to this object; the matching is done per catalogue, and a miss returns
  // false.
  EXPECT_FALSE(md.delkong({0x11, 0x11, 0x11, 0x11}));
}

TEST(MahDataWallSizeTest, WallSizeIsTheSumOfTheSectionsInAByte) {
  // Sections are separated by commas, and one that is not a number counts as 0: 10, x and 5 give
  // 15. A negative section is subtracted, so -1 and 2 give 1. The sum is kept in a byte, so 136
  // and 144 fit, while three times 100 becomes 300 - 256 = 44.
  const struct {
    const char* text;
    int size;
  } cases[] = {
      {"34,34,34,34", 136}, {"100,100,100", 44}, {"36,36,36,36", 144}, {"", 0},
      {"10,x,5", 15},       {"-1,2", 1},
  };
  for (const auto& c : cases) {
    CMahData md;
    EXPECT_TRUE(md.set_wall_nums(c.text));
    EXPECT_EQ(md.get_wall_all(), c.size) << c.text;
    std::string text;
    // The text comes back exactly as it was set, even where the sum skipped a part or wrapped, so
    // it cannot be rebuilt from the size.
    md.get_wall_nums(text);
    EXPECT_EQ(text, c.text);
  }
}

}  // namespace
