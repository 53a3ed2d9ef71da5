/*
 * Checks how CMahData keeps and answers its data per seat. Operations treat a seat without an
 * entry in one of three ways: they answer a default and add nothing, they create the entry under
 * whatever number is given, or they create it only for seats of the table and refuse others. Later
 * tests set up a seat through the setters and read back derived answers, such as the standing
 * tiles, the winning hand, barred tiles, kong counts and joker counts. Several of these depend on
 * table-wide values as well, such as the current state, the end type and the tile last drawn or
 * played.
 */
#include "rules/CMahData.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/rules/RulesPrinters.h"

namespace {

// Leaves seat and outmahs at their defaults. Meld comparison covers both, so a record built here
// equals another one only if that one has them unset too.
TCOMB meld(MAHS mahs, unsigned char kind) {
  TCOMB comb;
  comb.valmahs = mahs;
  comb.mahs = std::move(mahs);
  comb.kind = kind;
  return comb;
}

// Uses the return value of get_player_data, which is false for a seat without an entry. The
// question itself must not add one, or the rows that expect no entry would fail.
bool has_entry(const CMahData& md, short seat) {
  TPLAYERMAHDATA data;
  return md.get_player_data(seat, data);
}

// One operation run on a table of four seats where only seat 3 has data.
struct SeatModeCase {
  const char* operation;
  short seat;
  // All rows share this signature: bool, count and tile results are converted to long, so true is
  // compared as 1 and false as 0. Operations without an output list ignore the last argument.
  std::function<long(CMahData&, short, MAHS&)> run;
  long result;
  // Whether the seat has an entry after the call. This is independent of the result: delhand
  // returns false on seat 1 and has still created the entry.
  bool creates;
  // Whether the list passed in differs afterwards from its starting value. get_hu_lmts empties it
  // for a seat of the table but leaves it alone when it refuses seat 4.
  bool touches_output;
};

// The row names give the mode. A finding call on a seat without an entry leaves the output alone,
// and its result is not uniform: gethands answers false while getstands answers true. A creating
// call accepts seats 4 and -1 too. A guarded call creates entries for seats 0 to 3 and returns
// false for seat 4 or -1 without adding anything.
TEST(MahDataSeatModeTest, FindCreateAndGuardedSeats) {
  const MAHS untouched = {0x99};
  const std::vector<SeatModeCase> cases = {
      {"counthands finds", 0, [](CMahData& md, short s, MAHS&) { return md.counthands(s); }, 0,
       false, false},
      {"gethands finds", 0, [](CMahData& md, short s, MAHS& out) { return md.gethands(s, out); },
       false, false, false},
      {"clearhands finds", 0, [](CMahData& md, short s, MAHS&) { return md.clearhands(s); }, false,
       false, false},
      {"havehand finds", 0, [](CMahData& md, short s, MAHS&) { return md.havehand(s, 0x11); },
       false, false, false},
      {"getstands finds", 1, [](CMahData& md, short s, MAHS& out) { return md.getstands(s, out); },
       true, false, false},
      {"get_invld_mkong finds", 9,
       [](CMahData& md, short s, MAHS&) { return md.get_invld_mkong(s); }, 0, false, false},
      {"iscancel finds", 0, [](CMahData& md, short s, MAHS&) { return md.iscancel(s); }, false,
       false, false},
      {"countkong finds", 0, [](CMahData& md, short s, MAHS&) { return md.countkong(s); }, 0, false,
       false},
      {"sethands creates", 0, [](CMahData& md, short s, MAHS&) { return md.sethands(s, {0x11}); },
       true, true, false},
      {"sethands creates seat 4", 4,
       [](CMahData& md, short s, MAHS&) { return md.sethands(s, {0x11}); }, true, true, false},
      {"sethands creates seat -1", -1,
       [](CMahData& md, short s, MAHS&) { return md.sethands(s, {}); }, true, true, false},
      {"gettook creates", 7, [](CMahData& md, short s, MAHS&) { return md.gettook(s, 0); }, 0, true,
       false},
      {"set_invld_mkong creates", 9,
       [](CMahData& md, short s, MAHS&) { return md.set_invld_mkong(s, 1); }, true, true, false},
      {"settrust creates", 5, [](CMahData& md, short s, MAHS&) { return md.settrust(s, true); },
       true, true, false},
      {"resetplayer creates", 6, [](CMahData& md, short s, MAHS&) { return md.resetplayer(s); },
       true, true, false},
      {"setdanfang list creates", 4,
       [](CMahData& md, short s, MAHS&) { return md.setdanfang(s, MAHS{0x11}); }, true, true,
       false},
      {"addcbseat creates", 8, [](CMahData& md, short s, MAHS&) { return md.addcbseat(s, 1); },
       true, true, false},
      {"addhand guarded", 0, [](CMahData& md, short s, MAHS&) { return md.addhand(s, 0x11); }, true,
       true, false},
      {"addhand refuses seat 4", 4,
       [](CMahData& md, short s, MAHS&) { return md.addhand(s, 0x11); }, false, false, false},
      {"addhand refuses seat -1", -1,
       [](CMahData& md, short s, MAHS&) { return md.addhand(s, 0x11); }, false, false, false},
      {"delhand guarded", 1, [](CMahData& md, short s, MAHS&) { return md.delhand(s, 0x11); },
       false, true, false},
      {"delcomb refuses seat 4", 4,
       [](CMahData& md, short s, MAHS&) { return md.delcomb(s, TCOMB()); }, false, false, false},
      {"setdanfang tile refuses seat 4", 4,
       [](CMahData& md, short s, MAHS&) {
         // The cast names the overload for one tile, which is guarded. The overload for a list,
         // used in an earlier row, creates an entry for the same seat 4, so the two must not be
         // swapped.
         return md.setdanfang(s, static_cast<unsigned char>(0x11));
       },
       false, false, false},
      {"get_hu_lmts guarded", 1,
       [](CMahData& md, short s, MAHS& out) { return md.get_hu_lmts(s, out); }, true, true, true},
      {"get_hu_lmts refuses seat 4", 4,
       [](CMahData& md, short s, MAHS& out) { return md.get_hu_lmts(s, out); }, false, false,
       false},
      {"get_chow_lmting guarded", 2,
       [](CMahData& md, short s, MAHS&) { return md.get_chow_lmting(s); }, false, true, false},
      {"set_chow_lmting refuses seat 5", 5,
       [](CMahData& md, short s, MAHS&) { return md.set_chow_lmting(s, true); }, false, false,
       false},
      {"is_play_lmt refuses seat 4", 4,
       [](CMahData& md, short s, MAHS&) { return md.is_play_lmt(s, 0x11); }, false, false, false},
  };
  for (const SeatModeCase& c : cases) {
    // A new object for each row, since an entry created by one operation would hide whether the
    // next one creates it.
    CMahData md;
    md.sethands(3, {0x21});
    MAHS out = untouched;
    EXPECT_EQ(c.run(md, c.seat, out), c.result) << c.operation;
    EXPECT_EQ(has_entry(md, c.seat), c.creates) << c.operation;
    EXPECT_EQ(out != untouched, c.touches_output) << c.operation;
  }
}

TEST(MahDataSeatModeTest, SeatListGettersThatEmptyTheirOutput) {
  CMahData md;
  // Starts filled, so an empty list afterwards proves that the getter cleared it even though the
  // seat has no entry.
  std::vector<short> seats = {9};
  EXPECT_TRUE(md.getcbseats(1, seats));
  EXPECT_TRUE(seats.empty());
  seats = {9};
  md.getfcbseats(1, seats);
  EXPECT_TRUE(seats.empty());
  std::string name = "old";
  md.getname(1, name);
  EXPECT_EQ(name, "");
  EXPECT_FALSE(has_entry(md, 1));

  COMBS combs = {meld({0x11, 0x11, 0x11}, TCOMB::KIND_PUNG)};
  EXPECT_FALSE(md.get_hu_combs(1, combs));
  EXPECT_EQ(combs.size(), 1u) << "other find getters leave their output as it was";
}

TEST(MahDataSeatTest, OneTileDanfangReplacesTheList) {
  CMahData md;
  md.setdanfang(0, static_cast<unsigned char>(0x11));
  // The overload for one tile sets the list to that tile alone; the earlier 0x11 is not kept
  // beside it.
  md.setdanfang(0, static_cast<unsigned char>(0x15));
  MAHS danfang;
  md.getdanfang(0, danfang);
  EXPECT_EQ(danfang, (MAHS{0x15}));
}

TEST(MahDataSeatTest, StandsAddTheHeldApartTileOnlyWhenItIsOne) {
  CMahData md;
  md.sethands(0, {0x11, 0x11, 0x12});
  md.setdanfang(0, MAHS{0x13});
  MAHS stands;
  // The standing tiles are the hand followed by the held-apart tile, in that order. Here three
  // tiles from the hand and one held apart give four, and havestand and havestands look at the
  // same joined list.
  md.getstands(0, stands);
  EXPECT_EQ(stands, (MAHS{0x11, 0x11, 0x12, 0x13}));
  EXPECT_TRUE(md.havestand(0, 0x13));
  EXPECT_TRUE(md.havestands(0, {0x13, 0x11}));

  // With two tiles held apart neither is added, so the result is the three tiles of the hand
  // again. Code that needs both has to read the held-apart list itself.
  md.setdanfang(0, MAHS{0x13, 0x14});
  md.getstands(0, stands);
  EXPECT_EQ(stands, (MAHS{0x11, 0x11, 0x12}));
  EXPECT_FALSE(md.havestands(0, {0x13, 0x14}));
  // An empty request is answered with false, as with the other inclusion checks.
  EXPECT_FALSE(md.havestands(0, {}));
}

TEST(MahDataSeatTest, RecentTilesCountBackFromTheLast) {
  CMahData md;
  md.addtook(0, 0x21);
  md.addtook(0, 0x35);
  // Index 0 is the newest tile and index 1 the one before it. Indexes past the start of the list
  // or below zero give 0 instead of reading out of range.
  EXPECT_EQ(md.gettook(0, 0), 0x35);
  EXPECT_EQ(md.gettook(0, 1), 0x21);
  EXPECT_EQ(md.gettook(0, 2), 0);
  EXPECT_EQ(md.gettook(0, -1), 0);
  md.addplayed(1, 0x19);
  EXPECT_EQ(md.getplayed(1, 0), 0x19);
  EXPECT_EQ(md.getplayed(1, -3), 0);
}

TEST(MahDataSeatTest, RemovingStandingTiles) {
  CMahData md;
  md.sethands(0, {0x11, 0x12, 0x13});
  // 0x12 is there but 0x19 is not, so nothing is removed and the count stays at three.
  EXPECT_FALSE(md.delhands(0, {0x12, 0x19}));
  EXPECT_EQ(md.counthands(0), 3);
  EXPECT_TRUE(md.delhands(0, {0x13, 0x11}));
  MAHS hands;
  md.gethands(0, hands);
  EXPECT_EQ(hands, (MAHS{0x12}));

  // No requested tile is in this hand by its own code. The first call uses up one 0x72 and the
  // second the other two, which is why the last forced removal finds an empty hand and fails.
  md.sethands(1, {0x72, 0x72, 0x72});
  EXPECT_TRUE(md.del_hand_forc(1, 0x15));
  EXPECT_TRUE(md.del_hands_forc(1, {0x11, 0x12}));
  EXPECT_EQ(md.counthands(1), 0);
  EXPECT_FALSE(md.del_hand_forc(1, 0x15));

  const TCOMB pung = meld({0x11, 0x11, 0x11}, TCOMB::KIND_PUNG);
  md.addcomb(0, pung);
  EXPECT_TRUE(md.havecomb(0, pung));
  EXPECT_TRUE(md.delcomb(0, pung));
  EXPECT_FALSE(md.delcomb(0, pung));
}

// The first three fields are the input; stands and danfang are the expected answers of
// get_hu_stands and get_hu_danfang for that seat. Both are needed, because they can disagree about
// whether the tile belongs to the seat.
struct HuCase {
  unsigned char end_type;
  unsigned char state;
  short seat;
  MAHS stands;
  MAHS danfang;
};

// With end type 0 the state selects the source of the winning tile: 3 the drawn one, 2 the played
// one, 1 the replaced one, and 6, 7 and 8 the kong tile. get_hu_danfang reports that tile for
// either seat, but get_hu_stands adds it only where the seat qualifies. In state 2 seat 2 gets
// 0x22 and 0x19, while seat 1, which played the tile, keeps just 0x11 although 0x19 is still
// reported. States 4, 9 and none give no tile.
TEST(MahDataHuStandsTest, WinningHandAndTileByStateAndSeat) {
  // Seat 1 is both the seat to play and the seat that played last.
  const std::vector<HuCase> cases = {
      {0, 3, 1, {0x11, 0x13}, {0x13}},  // drawn: only the drawer
      {0, 3, 2, {0x22}, {0x13}},
      {0, 2, 1, {0x11}, {0x19}},  // played: everyone but the player
      {0, 2, 2, {0x22, 0x19}, {0x19}},
      {0, 1, 1, {0x11}, {0x61}},  // flower replaced: everyone but the seat to play
      {0, 1, 2, {0x22, 0x61}, {0x61}},
      {0, 6, 1, {0x11}, {0x44}},  // kongs: everyone but the seat to play
      {0, 6, 2, {0x22, 0x44}, {0x44}},
      {0, 7, 2, {0x22, 0x44}, {0x44}},
      {0, 8, 2, {0x22, 0x44}, {0x44}},
      {0, 4, 2, {0x22}, {}},
      {0, 9, 2, {0x22}, {}},
      {0, 0, 2, {0x22}, {}},
      {5, 2, 1, {0x11, 0x31, 0x32}, {0x31, 0x32}},  // drawn hand: the whole held-apart list
      {5, 3, 2, {0x22}, {}},
  };
  for (const HuCase& c : cases) {
    CMahData md;
    md.sethands(1, {0x11});
    // Two held-apart tiles, so the plain standing tiles of seat 1 would leave them out. They
    // appear in the winning hand only in the row with end type 5.
    md.setdanfang(1, MAHS{0x31, 0x32});
    md.sethands(2, {0x22});
    md.set_who_play(1);
    md.set_just_seat(1);
    // Each source gets its own code, so the expected tile shows which of them was read.
    md.set_just_took(0x13);
    md.set_just_played(0x19);
    md.set_just_replaced(0x61);
    md.set_just_kong(0x44);
    md.set_end_type(c.end_type);
    // State 0 in a row means that no state is added at all.
    if (c.state != 0) md.addstate(c.state);
    const std::string what = "end " + std::to_string(c.end_type) + " state " +
                             std::to_string(c.state) + " seat " + std::to_string(c.seat);
    MAHS stands;
    EXPECT_TRUE(md.get_hu_stands(c.seat, stands));
    EXPECT_EQ(stands, c.stands) << what;
    // The filler must disappear also in the rows that expect an empty list.
    MAHS danfang = {0x99};
    EXPECT_TRUE(md.get_hu_danfang(c.seat, danfang));
    EXPECT_EQ(danfang, c.danfang) << what;
  }
}

// A tile is barred when no copy of it is left after the barred tiles have been taken from the
// standing ones, and that removal happens as a whole or not at all. The seat stands on 0x11, 0x11
// and 0x25. Barring 0x11 once leaves one copy, so 0x11 may go; barring it twice leaves none.
// Barring it three times cannot be carried out, so all three tiles remain and 0x11 may go again.
TEST(MahDataPlayLmtTest, BarredCopiesBeyondTheHeldOnesBarNothing) {
  const struct {
    MAHS play_lmts;
    unsigned char mah;
    bool barred;
  } cases[] = {
      {{0x11}, 0x11, false},  // one of two copies barred: the other may go
      {{0x11}, 0x25, false},
      {{0x11}, 0x31, true},  // a tile not held is never playable
      {{0x11, 0x11}, 0x11, true},
      {{0x11, 0x11}, 0x25, false},
      {{0x11, 0x11, 0x11}, 0x11, false},  // more barred than held: nothing removed
      {{0x11, 0x11, 0x11}, 0x31, true},
      {{0x25}, 0x25, true},  // the held-apart tile counts as standing
      {{}, 0x11, false},
  };
  for (const auto& c : cases) {
    CMahData md;
    md.sethands(0, {0x11, 0x11});
    // Exactly one tile, so it joins the standing ones; with two, the row that bars 0x25 would test
    // something else.
    md.setdanfang(0, MAHS{0x25});
    md.set_play_lmts(0, c.play_lmts);
    EXPECT_EQ(md.is_play_lmt(0, c.mah), c.barred)
        << CMahBaseFunc::mahs_s(c.play_lmts) << " / " << int(c.mah);
  }
}

TEST(MahDataPlayLmtTest, UpdateFlagFollowsChangesOfTheList) {
  CMahData md;
  // Clearing reports success even where there was nothing to clear, so the return value does not
  // tell whether the list changed. The flag does.
  EXPECT_TRUE(md.clear_play_lmts(0));
  EXPECT_FALSE(md.is_update_play_lmt(0)) << "clearing an empty list is no change";
  md.set_update_play_lmt(0, true);
  md.clear_play_lmts(0);
  EXPECT_TRUE(md.is_update_play_lmt(0)) << "and leaves the flag as it was";

  md.set_update_play_lmt(0, false);
  md.add_play_lmt(0, 0x11);
  EXPECT_TRUE(md.is_update_play_lmt(0));
  md.set_update_play_lmt(0, false);
  md.clear_play_lmts(0);
  EXPECT_TRUE(md.is_update_play_lmt(0));
  md.set_update_play_lmt(0, false);
  // The list is already empty here, yet the flag goes up: set_play_lmts marks every call as a
  // change, whereas clear_play_lmts looks at the old contents first.
  md.set_play_lmts(0, {});
  EXPECT_TRUE(md.is_update_play_lmt(0));

  md.set_update_play_lmt(1, false);
  md.add_hu_lmt(1, 0x11);
  EXPECT_FALSE(md.is_update_play_lmt(1)) << "other barred lists leave it alone";
  EXPECT_TRUE(md.is_hu_lmt(1, 0x11));
  EXPECT_EQ(md.count_hu_lmts(1), 1);
}

TEST(MahDataKongCountTest, InvalidCountersComeOffInByteArithmetic) {
  CMahData md;
  md.setcombs(0, {meld(MAHS(4, 0x11), TCOMB::KIND_TKONG), meld(MAHS(4, 0x12), TCOMB::KIND_TKONG),
                  meld(MAHS(4, 0x13), TCOMB::KIND_CKONG), meld(MAHS(4, 0x14), 8),
                  meld(MAHS(3, 0x15), TCOMB::KIND_PUNG)});
  // Two melds have this kind and one is declared invalid, so counttkong answers 2 - 1 = 1.
  md.set_invld_tkong(0, 1);
  EXPECT_EQ(md.counttkong(0), 1);
  EXPECT_EQ(md.countckong(0), 1);
  // The two KIND_TKONG melds and the KIND_CKONG meld add up to 3. The invalid counter set above
  // lowers counttkong but not this total.
  EXPECT_EQ(md.countkong(0), 3) << "kind 8 is not a kong of countkong";
  EXPECT_EQ(md.countlkong(0), 1);
  md.add_invld_lkong(0, 1);
  EXPECT_EQ(md.countlkong(0), 0);
  md.add_invld_mkong(0, 1);
  // No meld counts here, and one is taken off: 0 - 1 wraps around in an unsigned byte and gives
  // 255. Callers should not read a large value as a real number of kongs.
  EXPECT_EQ(md.countmkong(0), 255);

  md.set_invld_ckong(0, 250);
  // The counter itself is a byte too: 250 + 10 = 260, which is stored as 260 - 256 = 4.
  md.add_invld_ckong(0, 10);
  EXPECT_EQ(md.get_invld_ckong(0), 4);
  EXPECT_EQ(md.countmkong(3), 0);
}

TEST(MahDataSeatTest, ResetplayerKeepsTheName) {
  CMahData md;
  md.setname(2, "Lan");
  md.sethands(2, {0x11});
  // Every value set from here on differs from its default, so the checks after the reset show that
  // it was really put back.
  md.set_hu_type(2, 1);
  md.set_win_lost(2, -8);
  md.addcbseat(2, 1);
  EXPECT_TRUE(md.resetplayer(2));
  std::string name;
  md.getname(2, name);
  EXPECT_EQ(name, "Lan");
  EXPECT_EQ(md.counthands(2), 0);
  EXPECT_EQ(md.get_hu_type(2), 0);
  EXPECT_EQ(md.get_win_lost(2), 0);
  EXPECT_FALSE(md.iscbseat(2, 1));
}

TEST(MahDataSeatTest, PlayerDataIsCopiedWhole) {
  TPLAYERMAHDATA data;
  data.combs = {meld({0x11, 0x12, 0x13}, TCOMB::KIND_CHOW)};
  data.tooks = {0x21};
  data.hu_fancnts = {{1001, 2}};
  data.win_lost = 16;
  data.fcbseats = {3};
  data.name = "Mei";
  data.ante = 5;
  data.invld_lkong = 2;
  CMahData md;
  // Seat 7 lies beyond a table of four; whole records are stored under any seat number, without
  // the guard that addhand has.
  EXPECT_TRUE(md.set_player_data(7, data));
  TPLAYERMAHDATA out;
  ASSERT_TRUE(md.get_player_data(7, out));
  EXPECT_EQ(out.combs, data.combs);
  EXPECT_EQ(out.tooks, data.tooks);
  ASSERT_EQ(out.hu_fancnts.size(), 1u);
  EXPECT_EQ(out.hu_fancnts[0].id, 1001);
  EXPECT_EQ(out.hu_fancnts[0].count, 2);
  EXPECT_EQ(out.win_lost, 16);
  EXPECT_EQ(out.fcbseats, data.fcbseats);
  EXPECT_EQ(out.name, "Mei");
  EXPECT_EQ(out.ante, 5);
  EXPECT_EQ(out.invld_lkong, 2);
}

TEST(MahDataSeatTest, TableWideSeatQuestions) {
  CMahData md;
  md.set_hu_type(1, 2);
  md.set_hu_idx(1, 1);
  md.set_hu_type(3, 1);
  md.set_hu_idx(3, 2);
  md.set_hu_type(6, 1);  // beyond the table: not counted
  EXPECT_EQ(md.counthu(), 2);
  // Looks for the seat whose idx matches, so 2 leads to seat 3. When no seat matches, as with 5
  // below, the answer is 0, which is also a seat number; the answer alone does not tell the two
  // apart.
  EXPECT_EQ(md.get_hu_seat(2), 3);
  EXPECT_EQ(md.get_hu_seat(1), 1);
  EXPECT_EQ(md.get_hu_seat(5), 0);

  md.setcancel(2, true);
  // Walks over the seats of the table and writes to each, which creates entries for seats that had
  // none. Seat 4 is outside and stays without one.
  EXPECT_TRUE(md.clear_all_cancel());
  EXPECT_FALSE(md.iscancel(2));
  EXPECT_TRUE(has_entry(md, 0)) << "every seat of the table is set";
  EXPECT_FALSE(has_entry(md, 4));

  md.add_win_lost(0, 5);
  // The amounts accumulate with their sign: 5 - 12 = -7.
  md.add_win_lost(0, -12);
  EXPECT_EQ(md.get_win_lost(0), -7);
}

TEST(MahDataSeatJokerTest, CountsPerSeatAndPerJoker) {
  CMahData md;
  // The position in this list is the joker number used below: 0 is 0x25 and 1 is 0x53.
  md.setjokers({0x25, 0x53});
  md.setcombs(0, {meld({0x25, 0x25, 0x25}, TCOMB::KIND_PUNG)});
  md.sethands(0, {0x25, 0x11});
  md.setdanfang(0, MAHS{0x53});
  md.setplayeds(0, {0x53, 0x25});
  md.setouts(0, {0x25});
  // The player row adds melds, standing tiles and discards, but not the played tiles. For joker 0
  // that is 3 + 1 + 1 = 5 and for joker 1 it is 0 + 1 + 0 = 1, together 6. With the played tiles
  // the second figure would be 2. The standing count includes the held-apart 0x53, because it is a
  // single tile.
  const struct {
    const char* what;
    int joker0, joker1, all;
    std::function<unsigned char(const CMahData&, unsigned char)> one;
    std::function<unsigned char(const CMahData&)> sum;
  } cases[] = {
      {"melds", 3, 0, 3,
       [](const CMahData& m, unsigned char i) { return m.get_comb_joker_cnt(0, i); },
       [](const CMahData& m) { return m.get_comb_jokers_cnt(0); }},
      {"standing", 1, 1, 2,
       [](const CMahData& m, unsigned char i) { return m.get_stand_joker_cnt(0, i); },
       [](const CMahData& m) { return m.get_stand_jokers_cnt(0); }},
      {"played", 1, 1, 2,
       [](const CMahData& m, unsigned char i) { return m.get_played_joker_cnt(0, i); },
       [](const CMahData& m) { return m.get_played_jokers_cnt(0); }},
      {"discards", 1, 0, 1,
       [](const CMahData& m, unsigned char i) { return m.get_out_joker_cnt(0, i); },
       [](const CMahData& m) { return m.get_out_jokers_cnt(0); }},
      {"player", 5, 1, 6,
       [](const CMahData& m, unsigned char i) { return m.get_player_joker_cnt(0, i); },
       [](const CMahData& m) { return m.get_player_jokers_cnt(0); }},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.one(md, 0), c.joker0) << c.what;
    EXPECT_EQ(c.one(md, 1), c.joker1) << c.what;
    EXPECT_EQ(c.one(md, 2), 0) << c.what << ": no joker number 2";
    EXPECT_EQ(c.sum(md), c.all) << c.what;
  }
  // Counting for a seat without an entry gives 0 and must not add the entry.
  EXPECT_EQ(md.get_player_jokers_cnt(1), 0);
  EXPECT_FALSE(has_entry(md, 1));
}

}  // namespace
