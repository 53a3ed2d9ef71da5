// Payments of the scoring, the result line and the ruleset's settlement.

#include "tests/server/MahProbe.h"

#include <gtest/gtest.h>

namespace {

using Pay = std::vector<long>;

// The types used here are 1 for an own draw, 2 for a discard, 3 for a robbed kong, 5 for a drawn
// hand and 6 for waiting at a drawn end. A from of -1 means that no seat fed the win; index is the
// seat's place in the order of winning.
struct Win {
  short seat;
  unsigned char type;
  int points;
  short from = -1;
  unsigned char index = 1;
};

// Banker, the winners, the seats not waiting at a drawn end (type 5).
void Lay(MahProbe& p, short banker, const std::vector<Win>& wins, const std::vector<short>& drawn = {}) {
  // Nothing is reset first: seats that are not named keep what they had. That is why each laid
  // hand gets a new table and probe.
  CMahData* md = p.getmd();
  md->setbanker(banker);
  for (const Win& w : wins) {
    md->set_hu_type(w.seat, w.type);
    md->set_hu_ftpoint(w.seat, w.points);
    md->setdiscard(w.seat, w.from);
    md->set_hu_idx(w.seat, w.index);
  }
  for (const short seat : drawn) md->set_hu_type(seat, 5);
}

// The amounts fit points * (a for the discarder, b for the others) * c, and * d for a paying
// banker. In the first case the banker pays 3*1*1*2 = 6, seat 1 pays 3*2*1 = 6 and seat 3 pays
// 3*1*1 = 3, so the winner gets 15.
TEST(MahPayments, WinOnADiscard) {
  struct Case {
    const char* name;
    short banker;
    Win win;
    long a, b, c, d, e;
    Pay expected;
  };
  const Case cases[] = {
      {"a seat wins from seat 1", 0, {2, 2, 3, 1}, 2, 1, 1, 2, 1, {-6, -6, 15, -3}},
      {"the banker wins from seat 1", 0, {0, 2, 3, 1}, 2, 1, 2, 1, 1, {24, -12, -6, -6}},
      {"a robbed kong pays alike", 0, {2, 3, 3, 1}, 2, 1, 1, 2, 1, {-6, -6, 15, -3}},
      {"own draw is not a discard win", 0, {2, 1, 3, 1}, 2, 1, 1, 2, 1, {0, 0, 0, 0}},
      {"a drawn hand pays nothing", 0, {2, 5, 3, 1}, 2, 1, 1, 2, 1, {0, 0, 0, 0}},
      {"waiting at the drawn end is not a discard win", 0, {2, 6, 3, 1}, 2, 1, 1, 2, 1,
       {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    MahTable t;
    MahProbe p(t);
    Lay(p, c.banker, {c.win});
    // Filled with a wrong value and a wrong length, so that the cases that pay nothing also prove
    // the vector is rewritten to four zeros.
    Pay out{9};
    p.result_discard(c.win.seat, c.a, c.b, c.c, c.d, c.e, out);
    EXPECT_EQ(out, c.expected) << c.name;
  }
}

TEST(MahPayments, ReadyWinnerIsMultiplied) {
  MahTable t;
  MahProbe p(t);
  Lay(p, 0, {{2, 2, 3, 1}});
  p.getmd()->setwaiting(2, true);
  Pay out;
  p.result_discard(2, 2, 1, 1, 2, 1, out);
  EXPECT_EQ(out, (Pay{-12, -12, 30, -6}));  // twice, the ready multiplier
}

TEST(MahPayments, WaitingAtADrawnEnd) {
  MahTable t;
  MahProbe p(t);
  Lay(p, 0, {{1, 6, 2}, {3, 6, 2}}, {0, 2});
  Pay out;
  // Seat 2 pays 2 points * 5 = 10 and the banker twice that, 20. Seat 3 is waiting as well and
  // pays nothing, so seat 1 gets 30.
  p.result_hu_wait(1, 0, 0, 2, 5, out);
  EXPECT_EQ(out, (Pay{-20, 30, -10, 0}));
  // Seat 0 was not waiting, so it collects nothing, and the amounts of the call before are
  // overwritten.
  p.result_hu_wait(0, 0, 0, 2, 5, out);
  EXPECT_EQ(out, (Pay{0, 0, 0, 0}));
}

TEST(MahPayments, ResultLine) {
  MahTable t;
  MahProbe p(t);
  std::string line = "old";
  EXPECT_TRUE(p.resdata_resstr("hu", {30, -10, -10, -10}, line));
  EXPECT_EQ(line, "hu,30'-10'-10'-10");
  // The line needs one amount for each of the four seats; with three it is emptied, and the text
  // of the earlier call does not survive.
  EXPECT_FALSE(p.resdata_resstr("hu", {30, -10, -10}, line));
  EXPECT_EQ(line, "");
}

TEST(MahPayments, OwnDrawOfTheRuleset) {
  struct Case {
    const char* name;
    short banker;
    short winner;
    Pay expected;
  };
  const Case cases[] = {
      {"a seat draws its win", 0, 2, {-12, -3, 18, -3}},
      {"the banker draws its win", 0, 0, {36, -12, -12, -12}},
  };
  for (const Case& c : cases) {
    MahTable t;
    MahProbe p(t);
    Lay(p, c.banker, {{c.winner, 1, 3}});
    Pay out;
    // With 3 points and a base of 1, an ordinary seat pays 3 and a banker on either side makes it
    // 3*4 = 12: 12+3+3 = 18 for seat 2, 3*12 = 36 for the banker.
    p.result_self(c.winner, 1, 4, 4, 1, out);
    EXPECT_EQ(out, c.expected) << c.name;
  }
  // An earlier winner does not pay a later one.
  MahTable t;
  MahProbe p(t);
  // Seat 1 won first (index 1) and seat 2 second, so seat 1 is left out and seat 2 gets 12 + 3 =
  // 15 instead of 18.
  Lay(p, 0, {{2, 1, 3, -1, 2}, {1, 2, 3, 0, 1}});
  Pay out;
  p.result_self(2, 1, 4, 4, 1, out);
  EXPECT_EQ(out, (Pay{-12, 0, 15, -3}));
}

TEST(MahPayments, LiableAndFedSeats) {
  {
    MahTable t;
    MahProbe p(t);
    Lay(p, 0, {{2, 1, 3}});
    p.getmd()->addcbseat(2, 1);
    Pay pay;
    p.result_self(2, 1, 4, 4, 1, pay);
    // reschengbao reworks payments that are already there, so result_self has to run first. The
    // shares 12, 3 and 3 are gathered on seat 1, which pays 18.
    p.reschengbao(2, pay);
    EXPECT_EQ(pay, (Pay{0, -18, 18, 0}));  // seat 1 pays the whole win
  }
  {
    MahTable t;
    MahProbe p(t);
    Lay(p, 0, {{2, 1, 3}});
    p.getmd()->addfcbseat(2, 3);
    Pay pay;
    p.result_self(2, 1, 4, 4, 1, pay);
    p.reschengbao(2, pay);
    EXPECT_EQ(pay, (Pay{0, 0, 36, -36}));  // the fed seat is charged twice
  }
  {
    MahTable t;
    MahProbe p(t);
    Lay(p, 0, {{2, 2, 3, 1}});
    Pay pay{0, -4, 4, 0};
    p.reschengbao(2, pay);
    EXPECT_EQ(pay, (Pay{0, -4, 4, 0}));  // no liable seat: unchanged
  }
}

TEST(MahPayments, TheWholeHandAddsWinLostAndTheLine) {
  MahTable t;
  MahProbe p(t);
  Lay(p, 0, {{2, 1, 3}});
  // No winner is passed: resultfan finds it in the laid data. The amounts are those of the own
  // draw above, and they go both into each seat's total and into the text.
  p.resultfan(1, 0, 0, 4, 4, 1, "FS");
  EXPECT_EQ(p.getmd()->get_win_lost(0), -12);
  EXPECT_EQ(p.getmd()->get_win_lost(2), 18);
  std::string result;
  p.getmd()->getresult(result);
  EXPECT_NE(result.find("FS,-12'-3'18'-3"), std::string::npos) << result;
}

}  // namespace
