// Whole hands played by the judge alone on shuffled deals: draws, allowed
// discards picked at random, a random claim or kong whenever the powers
// offer one, until a win or a drawn hand. After every step no tile is lost
// or doubled, every seat holds 13 or 14 tiles counting three per meld, and
// the stored powers are those a fresh computation gives.
#include "rules/CMahRule.h"
#include "rules/MahChance.h"
#include "tests/rules/SeededChance.h"
#include "tests/server/JudgeTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace {

constexpr int kDeals = 60;
// A hand still running after this many steps comes back as Stuck, which fails the test, so an
// endless hand cannot hang the run.
constexpr int kMaxSteps = 600;

std::map<short, int> powers(JudgeTable& t) {
  std::map<short, int> out;
  t.md->get_act_powers(out);
  return out;
}

// Gathers the tiles of the wall, the seats, the opened places and the pending discard into one
// list and compares it with the full set, whatever the order. The getters have to replace list
// rather than append to it, since the same variable serves a seat's hand, danfang, outs and
// flowers in turn.
void check_table(JudgeTable& t, const MAHS& all, const std::string& where) {
  SCOPED_TRACE(where);
  MAHS places;
  t.md->getwalls(places);
  for (short s = 0; s < 4; ++s) {
    MAHS list;
    t.md->gethands(s, list);
    CMahBaseFunc::addmahs(places, list);
    std::size_t standing = list.size();
    t.md->getdanfang(s, list);
    CMahBaseFunc::addmahs(places, list);
    standing += list.size();
    t.md->getouts(s, list);
    CMahBaseFunc::addmahs(places, list);
    t.md->getflowers(s, list);
    CMahBaseFunc::addmahs(places, list);
    COMBS melds;
    t.md->getcombs(s, melds);
    for (const TCOMB& meld : melds) CMahBaseFunc::addmahs(places, meld.mahs);
    // A kong counts as three although it has four tiles: a seat with 14 that lays down four of
    // them keeps 10 + 3 = 13, and the replacement tile brings it back to 14.
    const std::size_t count = standing + 3 * melds.size();
    EXPECT_TRUE(count == 13 || count == 14) << "seat " << s << " holds " << count;
  }
  std::vector<TWALLMAH> opens;
  t.md->getopens(opens);
  for (const TWALLMAH& open : opens) places.push_back(open.mah);
  // In state 2 the last discard is not yet among its seat's outs; it gets there when the next seat
  // draws. Without this line that tile would look lost.
  if (t.md->getstate(0) == 2) places.push_back(t.md->get_just_played());
  EXPECT_TRUE(CMahBaseFunc::mahsequalex(places, all)) << t.snapshot();
  // Has to be read before make_act_power, which overwrites the stored powers that the comparison
  // is about.
  const std::map<short, int> stored = powers(t);
  t.judge->make_act_power();
  EXPECT_EQ(stored, powers(t));
}

long pick(long n) { return MahChance::draw() % n; }

// The seat to play discards one of its allowed tiles.
bool discard(JudgeTable& t) {
  const short seat = t.md->get_who_play();
  MAHS stands;
  t.md->getstands(seat, stands);
  MAHS allowed;
  for (const unsigned char mah : stands) {
    // Duplicates stay in the list, so a tile held twice is twice as likely to be picked.
    if (t.judge->play1(seat, mah) == 0) allowed.push_back(mah);
  }
  if (allowed.empty()) return false;
  return t.judge->play(seat, allowed[pick(static_cast<long>(allowed.size()))]) == 0;
}

// A random meld of the power type, carried out; false when none is offered.
bool claim(JudgeTable& t, short seat, int type) {
  COMBS melds;
  if (!t.judge->test_act_power(seat, type, melds) || melds.empty()) return false;
  const TCOMB meld = melds[pick(static_cast<long>(melds.size()))];
  switch (type) {
    case CSMahJudge::POWER_CHOW: return t.judge->chow(seat, meld) == 0;
    case CSMahJudge::POWER_PUNG: return t.judge->pung(seat, meld) == 0;
    case CSMahJudge::POWER_MKONG: return t.judge->mkong(seat, meld) == 0;
    case CSMahJudge::POWER_CKONG: return t.judge->ckong(seat, meld) == 0;
    default: return t.judge->tkong(seat, meld) == 0;
  }
}

// The first seat that may win now, or -1.
short winner(JudgeTable& t) {
  for (short s = 0; s < 4; ++s) {
    if (t.judge->can_act_power(s, CSMahJudge::POWER_HU)) return s;
  }
  return -1;
}

enum class End { Win, Drawn, Stuck };

End play_hand(JudgeTable& t, const MAHS& all) {
  for (int step = 0; step < kMaxSteps; ++step) {
    check_table(t, all, "step " + std::to_string(step));
    if (const short s = winner(t); s >= 0) {
      // mahjong refuses a seat that is not marked as winning, so the mark has to come first.
      t.md->set_just_hu(s, true);
      EXPECT_EQ(t.judge->mahjong(s), RES_OK);
      return End::Win;
    }
    const unsigned char state = t.md->getstate(0);
    const short who = t.md->get_who_play();
    if (state == 2) {
      bool claimed = false;
      for (short s = 0; s < 4 && !claimed; ++s) {
        // An offer is taken with one chance in two. pick stands last in the condition, so a random
        // draw is used up only for a power that is really offered.
        for (const int type : {CSMahJudge::POWER_MKONG, CSMahJudge::POWER_PUNG, CSMahJudge::POWER_CHOW}) {
          if (!claimed && t.judge->can_act_power(s, type) && pick(2) == 0) claimed = claim(t, s, type);
        }
      }
      if (claimed) continue;
    }
    // Either nobody claimed the discard or a kong needs its replacement tile. who was read before
    // the claims and still holds here, because a successful claim has already gone back to the top
    // of the loop.
    if (state == 2 || (state >= 6 && state <= 8)) {
      if (t.judge->isdrawn()) {
        t.judge->drawn();
        return End::Drawn;
      }
      // After a discard the tile comes from the asc end of the wall, after a kong from the desc
      // end; 0 means that no tile was there.
      const unsigned char mah = state == 2 ? t.md->takeasc() : t.md->takedesc();
      if (mah == 0 || t.judge->take(who, mah) != 0) return End::Stuck;
      continue;
    }
    bool konged = false;
    for (const int type : {CSMahJudge::POWER_CKONG, CSMahJudge::POWER_TKONG}) {
      if (!konged && t.judge->can_act_power(who, type) && pick(2) == 0) konged = claim(t, who, type);
    }
    if (konged) continue;
    if (!discard(t)) return End::Stuck;
  }
  return End::Stuck;
}

TEST(JudgePropertyTest, ShuffledHandsKeepEveryTileInOnePlace) {
  int wins = 0;
  int drawn = 0;
  for (int deal = 1; deal <= kDeals; ++deal) {
    SCOPED_TRACE("deal " + std::to_string(deal));
    JudgeTable t;
    SeededChance chance(deal);
    t.judge->is_open_cs = deal % 2;
    MAHS all;
    t.judge->getmr()->get_all_mahs(all);
    t.deal();
    const End end = play_hand(t, all);
    ASSERT_NE(end, End::Stuck) << t.snapshot();
    (end == End::Win ? wins : drawn)++;
    // The EXPECT checks inside play_hand do not stop it, so this ends the run after the first deal
    // in which one of them failed.
    if (::testing::Test::HasFailure()) return;
  }
  EXPECT_GT(wins, 0);
  EXPECT_GT(drawn, 0);
}

}  // namespace

namespace {

// The discards that leave a waiting hand, every replaced hand ordered
// afresh and every tile kind tried.
MAHS outs_by_decomposition(JudgeTable& t, short seat) {
  CMahRule* mr = t.judge->getmr();
  TJOKERDATA jokers;
  t.md->get_joker_data(jokers);
  MAHS stands;
  t.md->getstands(seat, stands);
  // outs is filled in the order of stands and the test compares the lists element by element, so
  // the order set here matters.
  mr->ordermahs(stands, jokers);
  MAHS all;
  mr->get_all_mahs(all);
  MAHS kinds;
  CMahBaseFunc::somes_ones(all, kinds);
  MAHS outs;
  for (const unsigned char d : stands) {
    if (CMahBaseFunc::is_sub_mah(outs, d)) continue;
    for (const unsigned char k : kinds) {
      // Putting k in the place of d is a discard and the next draw in one step, so the hand keeps
      // its size. k is tried however many copies the hand already holds.
      MAHS tiles = stands;
      *std::find(tiles.begin(), tiles.end(), d) = k;
      mr->ordermahs(tiles, jokers);
      const bool wins =
          mr->has_sep_hu_stands(1, tiles, jokers) || mr->has_sep_hu_stands(2, tiles, jokers);
      if (wins) {
        outs.push_back(d);
        break;
      }
    }
  }
  return outs;
}

// Four groups and a pair of the catalogue, then a few tiles replaced by
// random tiles or by the joker: mostly hands near a wait.
MAHS near_ready_hand(const MAHS& all, unsigned char joker) {
  MAHS hand;
  for (int group = 0; group < 4; ++group) {
    const unsigned char first = all[pick(static_cast<long>(all.size()))];
    // A run needs a suit tile whose rank leaves room for two more: 0x17 gives 0x17, 0x18, 0x19,
    // while 0x18 would run past 9 and becomes three of a kind, as tiles from 0x40 up do.
    const bool chow = first < 0x40 && (first & 0x0F) <= 7 && pick(2) == 0;
    for (int i = 0; i < 3; ++i) hand.push_back(static_cast<unsigned char>(chow ? first + i : first));
  }
  const unsigned char pair = all[pick(static_cast<long>(all.size()))];
  hand.insert(hand.end(), {pair, pair});
  // n starts at 0, 1 or 2 and the loop includes 0, so one to three replacements are made; two may
  // fall on the same place.
  for (long n = pick(3); n >= 0; --n) {
    const long at = pick(static_cast<long>(hand.size()));
    hand[at] = pick(3) == 0 ? joker : all[pick(static_cast<long>(all.size()))];
  }
  return hand;
}

TEST(JudgePropertyTest, WaitSearchAgreesWithTheSearchOfEveryTile) {
  SeededChance chance(2024);
  for (const char* jokers : {"83;83", "37;83"}) {
    JudgeTable t;
    t.jokers(jokers);
    TJOKERDATA data;
    t.md->get_joker_data(data);
    MAHS all;
    t.judge->getmr()->get_all_mahs(all);
    for (int round = 0; round < 40; ++round) {
      MAHS hand = near_ready_hand(all, data.jokers.front());
      // The last of the 14 tiles plays the tile just drawn; the other 13 form the hand.
      const unsigned char drawn = hand.back();
      hand.pop_back();
      t.seat(0, CMahBaseFunc::mahs_s(hand), "", CMahBaseFunc::mahs_s({drawn}));
      t.turn("3", 0, 3, drawn);
      MAHS outs;
      t.judge->test_twait_outs(0, outs);
      const MAHS want = outs_by_decomposition(t, 0);
      ASSERT_EQ(outs, want) << jokers << " " << CMahBaseFunc::mahs_s(hand) << " + " << int(drawn);
      EXPECT_EQ(t.judge->fixtwait(0), !want.empty());
    }
  }
}

}  // namespace
