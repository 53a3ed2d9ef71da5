// The judge's action tests, powers, meld lists and win forms, as one table
// of (table, seat, judge) and the result code.
#include "tests/server/JudgeTable.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Seat 0 discarded the tile; seat 1 is the next to play.
void discarded(JudgeTable& t, unsigned char mah) { t.turn("2'3", 1, 0, mah); }

// A hand of four complete groups and a single 0x51: it wins with a second
// 0x51.
const char* const kReady = "17'18'19'33'34'35'49'50'51'65'65'65'81";
// Four groups and a joker standing alone: it wins with any tile that pairs.
const char* const kCaidiao = "17'18'19'33'34'35'49'50'51'65'65'65'83";

// Seat 0 drew 0x51 and holds it apart.
void drew_win(JudgeTable& t) {
  // The hand strings are decimal and the turn takes hex, so "81" and 0x51 are the same tile. Held
  // apart from the thirteen in the hand, it pairs the single 81 and makes fourteen.
  t.seat(0, kReady, "", "81");
  // The state list puts the latest step first: "3" is a draw, "2'3" a discard after a draw, "8'3"
  // a kong added after a draw.
  t.turn("3", 0, 3, 0x51);
}

// Seat 1 could win on seat 0's discard of 0x51, banker seat 0 at level 3,
// the self-draw-only switch off.
void discard_win(JudgeTable& t) {
  t.seat(1, kReady);
  discarded(t, 0x51);
  // These settings let the ruleset accept the win. The cases further down change them one at a
  // time: the switch on, level 2, or a banker who is neither the winner nor the discarder gives
  // RES_RULESET.
  t.judge->san_lao_zhuang_zimo = false;
  t.md->setbanker(0);
  t.md->set_lao_zhuang(3);
}

// Seat 0 added 0x51 to its pung; seat 1 waits on it.
void added_kong(JudgeTable& t) {
  t.seat(1, kReady);
  // Seat 0 stays the seat to play, and 0x51 is the tile being added, which seat 1 needs for its
  // pair.
  t.turn("8'3", 0, 3, 0x51);
  t.judge->qiang_gang_hu = 1;
  t.md->set_lao_zhuang(2);
}

using Judge = int (CSMahJudge::*)(short);

// One row: the setup lays out a fresh table, then the judge is asked for the seat. The name
// becomes part of the test's name, so it must be unique in the table and hold just letters, digits
// and underscores.
struct JudgeCase {
  const char* what;
  std::function<void(JudgeTable&)> setup;
  short seat;
  Judge judge;
  int code;
};

class JudgeCodeTest : public ::testing::TestWithParam<JudgeCase> {};

// Asks one judge about one prepared table and compares the table's snapshots from before and
// after, so a judge that returns the right code but changes something the snapshot shows still
// fails.
TEST_P(JudgeCodeTest, ResultCode) {
  const JudgeCase& c = GetParam();
  JudgeTable t;
  c.setup(t);
  const std::string before = t.snapshot();
  EXPECT_EQ((t.judge->*c.judge)(c.seat), c.code);
  EXPECT_EQ(t.snapshot(), before) << "a judge only reads";
}

#define J(name) &CSMahJudge::name

// Rows do not depend on each other, as the test builds a new table for each. Many refusals start
// from a layout that would be accepted and change one thing, so the code points to that one
// reason.
const JudgeCase kCases[] = {
    // Chow.
    {"chow_ok",
     [](JudgeTable& t) {
       // 18 and 19 are 0x12 and 0x13, which with the discarded 0x11 make the run 17, 18, 19; 65
       // takes no part.
       t.seat(1, "18'19'65");
       discarded(t, 0x11);
     },
     1, J(judgechow), RES_OK},
    {"chow_bad_seat", [](JudgeTable& t) { discarded(t, 0x11); }, 4, J(judgechow), RES_BAD_SEAT},
    {"chow_off",
     [](JudgeTable& t) {
       t.seat(1, "18'19");
       discarded(t, 0x11);
       t.md->set_can_chow(false);
     },
     1, J(judgechow), RES_SWITCHED_OFF},
    {"chow_passed",
     [](JudgeTable& t) {
       t.seat(1, "18'19");
       discarded(t, 0x11);
       t.md->setcancel(1, true);
     },
     1, J(judgechow), RES_CANCELLED},
    {"chow_barred",
     [](JudgeTable& t) {
       t.seat(1, "18'19");
       discarded(t, 0x11);
       // This bars the seat from chowing as a whole and answers like the general switch, while a
       // limit on a single tile has its own code, RES_LIMITED.
       t.md->set_chow_lmting(1, true);
     },
     1, J(judgechow), RES_SWITCHED_OFF},
    {"chow_won",
     [](JudgeTable& t) {
       t.seat(1, "18'19");
       discarded(t, 0x11);
       t.md->set_hu_idx(1, 1);
     },
     1, J(judgechow), RES_HAVE_HU},
    {"chow_waiting",
     [](JudgeTable& t) {
       t.seat(1, "18'19");
       discarded(t, 0x11);
       t.md->setwaiting(1, true);
     },
     1, J(judgechow), RES_WAITING},
    {"chow_after_draw",
     [](JudgeTable& t) {
       t.seat(1, "18'19");
       t.turn("3", 1, 0, 0x17);
     },
     1, J(judgechow), RES_BAD_STATE},
    {"chow_not_next",
     [](JudgeTable& t) {
       // Seat 2 holds the right tiles, but a chow belongs to the seat after the discarder, here
       // seat 1.
       t.seat(2, "18'19");
       discarded(t, 0x11);
     },
     2, J(judgechow), RES_BAD_WHO},
    {"chow_next_skips_winner",
     [](JudgeTable& t) {
       t.seat(2, "18'19");
       discarded(t, 0x11);
       // Marking seat 1 as having won takes it out of the order, so seat 2 becomes the next seat
       // and may chow.
       t.md->set_hu_type(1, 1);
     },
     2, J(judgechow), RES_OK},
    {"chow_limited",
     [](JudgeTable& t) {
       t.seat(1, "18'19");
       discarded(t, 0x11);
       t.md->add_chow_lmt(1, 0x11);
     },
     1, J(judgechow), RES_LIMITED},
    {"chow_joker",
     [](JudgeTable& t) {
       // 81 and 82 would run on to 0x53, which is 83, but that is the default joker of the table,
       // and a discarded joker cannot be chowed.
       t.seat(1, "81'82");
       discarded(t, 0x53);
     },
     1, J(judgechow), RES_JOKER},
    {"chow_no_meld",
     [](JudgeTable& t) {
       t.seat(1, "18'25");
       discarded(t, 0x11);
     },
     1, J(judgechow), RES_NO_MELD},
    // Pung and kong on a discard.
    {"pung_any_seat",
     [](JudgeTable& t) {
       // Unlike a chow, a pung may come from a seat that is not next: seat 2 claims while seat 1
       // is to play.
       t.seat(2, "23'23'65");
       discarded(t, 0x17);
     },
     2, J(judgepung), RES_OK},
    {"pung_discarder",
     [](JudgeTable& t) {
       t.seat(0, "23'23'65");
       discarded(t, 0x17);
     },
     0, J(judgepung), RES_BAD_WHO},
    {"pung_off",
     [](JudgeTable& t) {
       t.seat(2, "23'23");
       discarded(t, 0x17);
       t.md->set_can_pung(false);
     },
     2, J(judgepung), RES_SWITCHED_OFF},
    {"pung_limited",
     [](JudgeTable& t) {
       t.seat(2, "23'23");
       discarded(t, 0x17);
       t.md->add_pung_lmt(2, 0x17);
     },
     2, J(judgepung), RES_LIMITED},
    {"pung_no_meld",
     [](JudgeTable& t) {
       t.seat(2, "23'24");
       discarded(t, 0x17);
     },
     2, J(judgepung), RES_NO_MELD},
    {"mkong_ok",
     [](JudgeTable& t) {
       t.seat(3, "23'23'23'65");
       discarded(t, 0x17);
     },
     3, J(judgemkong), RES_OK},
    {"mkong_two_only",
     [](JudgeTable& t) {
       t.seat(3, "23'23'65");
       discarded(t, 0x17);
     },
     3, J(judgemkong), RES_NO_MELD},
    {"mkong_limited",
     [](JudgeTable& t) {
       t.seat(3, "23'23'23");
       discarded(t, 0x17);
       t.md->add_kong_lmt(3, 0x17);
     },
     3, J(judgemkong), RES_LIMITED},
    {"mkong_barred",
     [](JudgeTable& t) {
       t.seat(3, "23'23'23");
       discarded(t, 0x17);
       t.md->set_mkong_lmting(3, true);
     },
     3, J(judgemkong), RES_SWITCHED_OFF},
    // Kongs of the seat to play.
    {"ckong_drawn",
     [](JudgeTable& t) {
       // The fourth 33 lies apart as the drawn tile, so the judge has to count it together with
       // the three in the hand.
       t.seat(0, "33'33'33'65", "", "33");
       t.turn("3", 0, 3, 0x21);
     },
     0, J(judgeckong), RES_OK},
    {"ckong_after_pung",
     [](JudgeTable& t) {
       t.seat(0, "33'33'33'33'65");
       // After a pung there is no drawn tile, so the four must be in the hand already. This state
       // is accepted while set_ckong_after is on; with it off, the next case gets RES_BAD_STATE.
       t.turn("5'2", 0, 3, 0x41);
     },
     0, J(judgeckong), RES_OK},
    {"ckong_after_pung_off",
     [](JudgeTable& t) {
       t.seat(0, "33'33'33'33'65");
       t.turn("5'2", 0, 3, 0x41);
       t.md->set_ckong_after(false);
     },
     0, J(judgeckong), RES_BAD_STATE},
    {"ckong_other_seat",
     [](JudgeTable& t) {
       t.seat(1, "33'33'33'65", "", "33");
       t.turn("3", 0, 3, 0x21);
     },
     1, J(judgeckong), RES_BAD_WHO},
    {"ckong_on_discard",
     [](JudgeTable& t) {
       t.seat(1, "33'33'33'65");
       discarded(t, 0x33);
     },
     1, J(judgeckong), RES_BAD_STATE},
    {"ckong_three",
     [](JudgeTable& t) {
       t.seat(0, "33'33'65", "", "51");
       t.turn("3", 0, 3, 0x33);
     },
     0, J(judgeckong), RES_NO_MELD},
    {"ckong_empty_hand",
     [](JudgeTable& t) {
       t.seat(0, "", "", "51");
       t.turn("3", 0, 3, 0x33);
     },
     0, J(judgeckong), RES_NO_MELD},
    {"ckong_waiting",
     [](JudgeTable& t) {
       t.seat(0, "33'33'33'65", "", "33");
       t.turn("3", 0, 3, 0x21);
       t.md->setwaiting(0, true);
     },
     0, J(judgeckong), RES_WAITING},
    {"tkong_ok",
     [](JudgeTable& t) {
       // A meld is written as its tiles, the claimed tile, the seat it came from and a kind
       // number. The drawn 33 is the fourth tile for the pung of 33 taken from seat 2.
       t.seat(0, "65'66", "33'33'33.33.2.2", "33");
       t.turn("3", 0, 3, 0x21);
     },
     0, J(judgetkong), RES_OK},
    {"tkong_none",
     [](JudgeTable& t) {
       t.seat(0, "65'66", "33'33'33.33.2.2", "52");
       t.turn("3", 0, 3, 0x52);
     },
     0, J(judgetkong), RES_NO_MELD},
    {"tkong_off",
     [](JudgeTable& t) {
       t.seat(0, "65'66", "33'33'33.33.2.2", "33");
       t.turn("3", 0, 3, 0x21);
       t.md->set_can_tkong(false);
     },
     0, J(judgetkong), RES_SWITCHED_OFF},
    // Discard and flowers.
    {"play_drawn",
     [](JudgeTable& t) {
       t.seat(0, "65'66", "", "17");
       t.turn("3", 0, 3, 0x11);
     },
     0, J(judgeplay), RES_OK},
    {"play_no_danfang",
     [](JudgeTable& t) {
       // No tile is held apart here, and after a draw the judge asks for one.
       t.seat(0, "65'66'17");
       t.turn("3", 0, 3, 0x11);
     },
     0, J(judgeplay), RES_NO_DANFANG},
    {"play_after_chow",
     [](JudgeTable& t) {
       // After a chow or a pung the seat discards from its hand without drawing, so nothing has to
       // lie apart.
       t.seat(0, "65'66'17");
       t.turn("4'2", 0, 3, 0x11);
     },
     0, J(judgeplay), RES_OK},
    {"play_after_pung",
     [](JudgeTable& t) {
       t.seat(0, "65'66'17");
       t.turn("5'2", 0, 3, 0x11);
     },
     0, J(judgeplay), RES_OK},
    {"play_on_discard",
     [](JudgeTable& t) {
       t.seat(0, "65'66'17");
       discarded(t, 0x11);
     },
     0, J(judgeplay), RES_BAD_STATE},
    {"play_other_seat",
     [](JudgeTable& t) {
       t.seat(1, "65'66", "", "17");
       t.turn("3", 0, 3, 0x11);
     },
     1, J(judgeplay), RES_BAD_WHO},
    {"play_won",
     [](JudgeTable& t) {
       t.seat(0, "65'66", "", "17");
       t.turn("3", 0, 3, 0x11);
       t.md->set_hu_idx(0, 1);
     },
     0, J(judgeplay), RES_HAVE_HU},
    {"replace_no_flowers",
     [](JudgeTable& t) {
       t.seat(0, "65'66", "", "17");
       t.turn("3", 0, 3, 0x11);
     },
     0, J(judgereplace), RES_SWITCHED_OFF},
    // Fixed refusals.
    {"kong_fixed", [](JudgeTable&) {}, 0, J(judgekong), RES_SWITCHED_OFF},
    {"wait_fixed", [](JudgeTable&) {}, 0, J(judgewait), RES_SWITCHED_OFF},
    {"cwait_fixed", [](JudgeTable&) {}, 0, J(judgecwait), RES_SWITCHED_OFF},
    {"pwait_fixed", [](JudgeTable&) {}, 0, J(judgepwait), RES_SWITCHED_OFF},
    // Declaring a wait.
    {"twait_off",
     [](JudgeTable& t) {
       t.seat(0, kReady, "", "82");
       t.turn("3", 0, 3, 0x52);
     },
     0, J(judgetwait), RES_SWITCHED_OFF},
    {"twait_ok",
     [](JudgeTable& t) {
       t.md->set_can_twait(true);
       // Throwing 81 or 82 leaves four groups and one single tile that waits for its pair, so a
       // declaration is possible.
       t.seat(0, kReady, "", "82");
       t.turn("3", 0, 3, 0x52);
     },
     0, J(judgetwait), RES_OK},
    {"twait_hopeless",
     [](JudgeTable& t) {
       t.md->set_can_twait(true);
       // No two of the fourteen tiles are alike and none is the joker, so no single discard leaves
       // a hand that waits for a win.
       t.seat(0, "17'19'21'35'37'39'49'52'55'65'66'67'68", "", "81");
       t.turn("3", 0, 3, 0x51);
     },
     0, J(judgetwait), RES_NO_HU},
    {"twait_declaring",
     [](JudgeTable& t) {
       t.md->set_can_twait(true);
       t.seat(0, kReady, "", "82");
       t.turn("3", 0, 3, 0x52);
       t.md->set_just_waiting(0, true);
     },
     0, J(judgetwait), RES_BAD_STATE},
    {"twait_waiting",
     [](JudgeTable& t) {
       t.md->set_can_twait(true);
       t.seat(0, kReady, "", "82");
       t.turn("3", 0, 3, 0x52);
       t.md->setwaiting(0, true);
     },
     0, J(judgetwait), RES_WAITING},
    {"twait_on_discard",
     [](JudgeTable& t) {
       t.md->set_can_twait(true);
       t.seat(1, kReady);
       discarded(t, 0x52);
     },
     1, J(judgetwait), RES_BAD_STATE},
    {"twait_other_seat",
     [](JudgeTable& t) {
       t.md->set_can_twait(true);
       t.seat(1, kReady, "", "82");
       t.turn("3", 0, 3, 0x52);
     },
     1, J(judgetwait), RES_BAD_WHO},
    // Win on the own draw.
    {"hu_drawn", drew_win, 0, J(judgehu), RES_OK},
    {"hu_drawn_caidiao",
     [](JudgeTable& t) {
       // The joker 83 stands in for a second 17, so the drawn tile makes the pair.
       t.seat(0, kCaidiao, "", "17");
       t.turn("3", 0, 3, 0x11);
     },
     0, J(judgehu), RES_OK},
    {"hu_drawn_other_seat",
     [](JudgeTable& t) {
       drew_win(t);
       t.seat(1, kReady);
     },
     1, J(judgehu), RES_BAD_WHO},
    {"hu_passed",
     [](JudgeTable& t) {
       drew_win(t);
       t.md->setcancel(0, true);
     },
     0, J(judgehu), RES_CANCELLED},
    {"hu_barred",
     [](JudgeTable& t) {
       drew_win(t);
       t.md->sethulmting(0, true);
     },
     0, J(judgehu), RES_SWITCHED_OFF},
    {"hu_declaring",
     [](JudgeTable& t) {
       drew_win(t);
       t.md->set_just_waiting(0, true);
     },
     0, J(judgehu), RES_BAD_STATE},
    {"hu_won",
     [](JudgeTable& t) {
       drew_win(t);
       t.md->set_hu_idx(0, 1);
     },
     0, J(judgehu), RES_HAVE_HU},
    {"hu_no_win",
     [](JudgeTable& t) {
       t.seat(0, kReady, "", "82");
       t.turn("3", 0, 3, 0x52);
     },
     0, J(judgehu), RES_NO_HU},
    {"hu_min_fan",
     [](JudgeTable& t) {
       drew_win(t);
       t.md->set_min_fan(2);
     },
     0, J(judgehu), RES_MIN_FAN},
    {"hu_bad_state",
     [](JudgeTable& t) {
       drew_win(t);
       t.turn("9", 0, 3, 0x51);
     },
     0, J(judgehu), RES_BAD_STATE},
    {"hu_empty_state",
     [](JudgeTable& t) {
       drew_win(t);
       t.turn("", 0, 3, 0x51);
     },
     0, J(judgehu), RES_BAD_STATE},
    // Win on a discard: the base codes, then the ruleset's.
    {"hu_discard_ok", discard_win, 1, J(judgehu), RES_OK},
    {"hu_discard_off",
     [](JudgeTable& t) {
       discard_win(t);
       // The refusal carries the ruleset's own code, not the RES_SWITCHED_OFF that chow and pung
       // give for their switches.
       t.md->set_can_discard(false);
     },
     1, J(judgehu), RES_RULESET},
    {"hu_discarder",
     [](JudgeTable& t) {
       discard_win(t);
       t.seat(0, kReady);
     },
     0, J(judgehu), RES_BAD_WHO},
    {"hu_discard_limited",
     [](JudgeTable& t) {
       discard_win(t);
       t.md->add_hu_lmt(1, 0x51);
     },
     1, J(judgehu), RES_LIMITED},
    {"hu_discard_joker",
     [](JudgeTable& t) {
       discard_win(t);
       // A second turn is laid over the one from discard_win; 0x53 is the joker, and the discard
       // of a joker cannot be won on.
       discarded(t, 0x53);
     },
     1, J(judgehu), RES_JOKER},
    {"hu_discard_caidiao",
     [](JudgeTable& t) {
       discard_win(t);
       // The lone joker would pair with the discard, but such a wait has to be finished by the own
       // draw, as in hu_drawn_caidiao.
       t.seat(1, kCaidiao);
       discarded(t, 0x11);
     },
     1, J(judgehu), RES_CAIDIAO},
    {"hu_self_draw_only",
     [](JudgeTable& t) {
       discard_win(t);
       t.judge->san_lao_zhuang_zimo = true;
     },
     1, J(judgehu), RES_RULESET},
    {"hu_discard_level_2",
     [](JudgeTable& t) {
       discard_win(t);
       t.md->set_lao_zhuang(2);
     },
     1, J(judgehu), RES_RULESET},
    {"hu_discard_no_banker",
     [](JudgeTable& t) {
       discard_win(t);
       t.md->setbanker(2);
     },
     1, J(judgehu), RES_RULESET},
    {"hu_discard_banker_wins",
     [](JudgeTable& t) {
       discard_win(t);
       t.md->setbanker(1);
     },
     1, J(judgehu), RES_OK},
    {"hu_discard_joker_run",
     [](JudgeTable& t) {
       discard_win(t);
       // Here a joker that seat 1 played itself already blocks its win, whereas a pung by the seat
       // that played the joker is accepted further down.
       t.md->add_played_joker(1, 0x53);
     },
     1, J(judgehu), RES_RULESET},
    {"hu_discard_joker_run_rule_off",
     [](JudgeTable& t) {
       discard_win(t);
       t.md->add_played_joker(1, 0x53);
       // Setting this to 0 lifts the block of the row before, with the played joker still on
       // record.
       t.judge->is_zhua_da = 0;
     },
     1, J(judgehu), RES_OK},
    // Robbing a kong.
    {"hu_rob_tkong", added_kong, 1, J(judgehu), RES_OK},
    {"hu_rob_tkong_level_1",
     [](JudgeTable& t) {
       added_kong(t);
       // One step under the level 2 from added_kong, and the win is refused: the limit lies
       // between them.
       t.md->set_lao_zhuang(1);
     },
     1, J(judgehu), RES_RULESET},
    {"hu_rob_tkong_after_pung",
     [](JudgeTable& t) {
       added_kong(t);
       t.turn("8'5", 0, 3, 0x51);
     },
     1, J(judgehu), RES_RULESET},
    {"hu_rob_tkong_data_off",
     [](JudgeTable& t) {
       added_kong(t);
       t.md->set_can_rob_tkong(false);
     },
     1, J(judgehu), RES_RULESET},
    {"hu_rob_tkong_maker",
     [](JudgeTable& t) {
       added_kong(t);
       t.seat(0, kReady);
     },
     0, J(judgehu), RES_BAD_WHO},
    {"hu_rob_tkong_caidiao",
     [](JudgeTable& t) {
       added_kong(t);
       t.seat(1, kCaidiao);
     },
     1, J(judgehu), RES_CAIDIAO},
    {"hu_rob_mkong_off",
     [](JudgeTable& t) {
       added_kong(t);
       t.turn("6'2", 0, 3, 0x51);
     },
     1, J(judgehu), RES_RULESET},
    {"hu_rob_ckong_on",
     [](JudgeTable& t) {
       added_kong(t);
       t.turn("7'3", 0, 3, 0x51);
       t.md->set_can_rob_ckong(true);
     },
     1, J(judgehu), RES_OK},
    // The ruleset's refusals of claims.
    {"chow_joker_run",
     [](JudgeTable& t) {
       t.seat(1, "18'19");
       discarded(t, 0x11);
       // Seat 2 has played the joker, which bars seat 1 from the chow that its tiles would allow.
       t.md->add_played_joker(2, 0x53);
     },
     1, J(judgechow), RES_RULESET},
    {"pung_on_own_joker_run",
     [](JudgeTable& t) {
       t.seat(2, "23'23");
       discarded(t, 0x17);
       // The seat that played the joker keeps its right to a pung.
       t.md->add_played_joker(2, 0x53);
     },
     2, J(judgepung), RES_OK},
    {"mkong_joker_run",
     [](JudgeTable& t) {
       t.seat(3, "23'23'23");
       discarded(t, 0x17);
       t.md->add_played_joker(0, 0x53);
     },
     3, J(judgemkong), RES_RULESET},
    {"tkong_joker_run",
     [](JudgeTable& t) {
       t.seat(0, "65'66", "33'33'33.33.2.2", "33");
       t.turn("3", 0, 3, 0x21);
       // A joker played by another seat also stops a kong on the own turn, where no discard is
       // claimed.
       t.md->add_played_joker(1, 0x53);
     },
     0, J(judgetkong), RES_RULESET},
    {"third_claim_refused",
     [](JudgeTable& t) {
       t.md->setbanker(3);
       t.md->set_lao_zhuang(2);
       // Seat 2 already has two pungs from seat 0, and this discard would give it a third from the
       // same seat. With the banker at level 2 and on another seat than the claimer, that is
       // refused.
       t.seat(2, "23'23", "17'17'17.17.0.2,18'18'18.18.0.2");
       discarded(t, 0x17);
     },
     2, J(judgepung), RES_RULESET},
    {"third_claim_low_level",
     [](JudgeTable& t) {
       t.md->setbanker(3);
       t.md->set_lao_zhuang(1);
       t.seat(2, "23'23", "17'17'17.17.0.2,18'18'18.18.0.2");
       discarded(t, 0x17);
     },
     2, J(judgepung), RES_OK},
    {"third_claim_by_banker",
     [](JudgeTable& t) {
       t.md->setbanker(2);
       t.md->set_lao_zhuang(3);
       t.seat(2, "23'23", "17'17'17.17.0.2,18'18'18.18.0.2");
       discarded(t, 0x17);
     },
     2, J(judgepung), RES_OK},
    {"third_claim_mixed_seats",
     [](JudgeTable& t) {
       t.md->setbanker(3);
       t.md->set_lao_zhuang(3);
       // The second pung came from seat 1, so the new one would be just the second from seat 0.
       t.seat(2, "23'23", "17'17'17.17.0.2,18'18'18.18.1.2");
       discarded(t, 0x17);
     },
     2, J(judgepung), RES_OK},
};

#undef J

INSTANTIATE_TEST_SUITE_P(Cases, JudgeCodeTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.what); });

// A judge made directly and not by create_mah_judge has no table data to work on, so the calls
// below must give an error or false instead of reaching for it.
TEST(JudgeBareTest, WithoutTableEveryJudgeAnswersOne) {
  CSMahJudgeEx bare;  // never created: no table
  EXPECT_FALSE(bare.check());
  EXPECT_EQ(bare.get_max_player(), 4);
  for (const Judge judge : {&CSMahJudge::judgehu, &CSMahJudge::judgechow, &CSMahJudge::judgepung,
                            &CSMahJudge::judgemkong, &CSMahJudge::judgeckong, &CSMahJudge::judgetkong,
                            &CSMahJudge::judgeplay, &CSMahJudge::judgereplace, &CSMahJudge::judgetwait,
                            &CSMahJudge::cancel, &CSMahJudge::mahjong, &CSMahJudge::huwait})
    EXPECT_EQ((bare.*judge)(0), RES_NO_TABLE);
  EXPECT_EQ(bare.play(0, 0x11), RES_NO_TABLE);
  EXPECT_FALSE(bare.make_act_power());
  EXPECT_FALSE(bare.isdrawn());
  EXPECT_FALSE(bare.drawn());
}

struct PowerCase {
  const char* what;
  std::function<void(JudgeTable&)> setup;
  int masks[4];
};

class PowerTest : public ::testing::TestWithParam<PowerCase> {};

TEST_P(PowerTest, Masks) {
  const PowerCase& c = GetParam();
  JudgeTable t;
  c.setup(t);
  // The masks mean something once the powers have been made, so the test stops here if that fails.
  ASSERT_TRUE(t.judge->make_act_power());
  for (short s = 0; s < 4; ++s) {
    // Starts with all bits set, so that a seat whose mask was never written does not look like one
    // with few powers.
    int mask = -1;
    t.md->get_act_power(s, mask);
    EXPECT_EQ(mask, c.masks[s]) << "seat " << s;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PowerTest,
    ::testing::Values(PowerCase{"discard_only",
                                [](JudgeTable& t) {
                                  t.seat(0, "17'19'21'35'37'39'49'52'55'65'66'67'68", "", "81");
                                  t.turn("3", 0, 3, 0x51);
                                },
                                {POWER_PLAY, POWER_NONE, POWER_NONE, POWER_NONE}},
                      PowerCase{"win_and_discard",
                                drew_win,
                                {POWER_CANCEL | POWER_PLAY | POWER_HU, POWER_NONE, POWER_NONE,
                                 POWER_NONE}},
                      PowerCase{"claims_on_a_discard",
                                [](JudgeTable& t) {
                                  t.seat(1, "18'19'65");
                                  t.seat(2, "17'17'66");
                                  // Three of the discarded tile allow a pung as well as a kong, so
                                  // seat 3 gets both; the discarder, seat 0, gets nothing.
                                  t.seat(3, "17'17'17'67");
                                  discarded(t, 0x11);
                                },
                                {POWER_NONE, POWER_CANCEL | POWER_CHOW, POWER_CANCEL | POWER_PUNG,
                                 POWER_CANCEL | POWER_PUNG | POWER_MKONG}},
                      PowerCase{"kongs_of_the_drawer",
                                [](JudgeTable& t) {
                                  t.seat(0, "65'65'65'65'66", "33'33'33.33.2.2", "33");
                                  t.turn("3", 0, 3, 0x21);
                                },
                                {POWER_CANCEL | POWER_PLAY | POWER_CKONG | POWER_TKONG, POWER_NONE,
                                 POWER_NONE, POWER_NONE}}),
    [](const auto& info) { return std::string(info.param.what); });

// The lists of melds are offered for powers already stored, so make_act_power has to run between
// laying out the table and asking.
TEST(JudgeMeldListTest, ListsFollowTheStoredPowers) {
  JudgeTable t;
  t.seat(3, "17'17'17'67");
  discarded(t, 0x11);
  // Starts with an entry in it, to show that a refused call empties the list.
  COMBS out{TCOMB()};
  EXPECT_FALSE(t.judge->testpung(3, out)) << "no powers stored yet";
  EXPECT_TRUE(out.empty());
  t.judge->make_act_power();
  EXPECT_TRUE(t.judge->test_act_power(3, 8, out));
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].kind, TCOMB::KIND_PUNG);
  // 224 is 32 + 64 + 128, a mask of several bits; the list is built anew, so the pung from the
  // call before is gone.
  EXPECT_TRUE(t.judge->test_act_power(3, 224, out));
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].kind, TCOMB::KIND_MKONG);
  EXPECT_FALSE(t.judge->test_act_power(3, 4, out));
  EXPECT_FALSE(t.judge->test_act_power(3, 16, out));
  EXPECT_TRUE(t.judge->can_act_power(3, CSMahJudge::POWER_PUNG));
  EXPECT_FALSE(t.judge->can_act_power(4, -1));
}

TEST(JudgeWinFormTest, WaitsAndOuts) {
  JudgeTable t;
  // Waits on 0x14 and 0x17 (0x15 0x16 in the hand): only the first stays.
  t.seat(0, "33'33'33'34'35'36'50'50'50'65'65'21'22");
  MAHS waits;
  EXPECT_EQ(t.judge->testtwait(0, waits), RES_OK);
  EXPECT_EQ(waits, MAHS({0x14}));
  t.seat(0, kReady, "", "82");
  t.turn("3", 0, 3, 0x52);
  EXPECT_TRUE(t.judge->fixtwait(0));
  MAHS outs;
  t.judge->test_twait_outs(0, outs);
  // Throwing 81 leaves a wait on 82, and throwing 82 a wait on 81; the tiles of the four groups
  // are not offered.
  EXPECT_EQ(outs, MAHS({0x51, 0x52}));
  EXPECT_FALSE(t.judge->is_fix_3n2(0));
}

TEST(JudgeWinFormTest, SevenPairsAndCaidiao) {
  JudgeTable t;
  t.seat(0, "17'17'18'18'19'19'33'33'34'34'65'65'81", "", "81");
  t.turn("3", 0, 3, 0x51);
  EXPECT_TRUE(t.judge->is_fix_2n(0));
  EXPECT_TRUE(t.judge->fixhu(0));
  EXPECT_FALSE(t.judge->is_fix_3n2(0));
  EXPECT_FALSE(t.judge->is_fix_buda(0));
  EXPECT_FALSE(t.judge->is_fix_13yao(0));
  t.seat(1, kCaidiao);
  EXPECT_TRUE(t.judge->iscaidiao(1));
  t.seat(1, kReady);
  EXPECT_FALSE(t.judge->iscaidiao(1));
  // A lone joker counts beside six pairs too, not just beside four groups.
  t.seat(1, "17'17'18'18'19'19'33'33'34'34'65'65'83");
  EXPECT_TRUE(t.judge->iscaidiao(1)) << "six pairs and a joker";
}

TEST(JudgeWinFormTest, JokerRuns) {
  JudgeTable t;
  EXPECT_FALSE(t.judge->IsOnCaiPiaoZhong(0, true));
  t.md->add_played_joker(2, 0x53);
  // Seat 2 played the joker. Seat 0 is affected, while for seat 2 the answer depends on the second
  // argument: true counts its own joker, false leaves it out.
  EXPECT_TRUE(t.judge->IsOnCaiPiaoZhong(0, false));
  EXPECT_FALSE(t.judge->IsOnCaiPiaoZhong(2, false));
  EXPECT_TRUE(t.judge->IsOnCaiPiaoZhong(2, true));
  t.seat(1, "", "17'17'17.17.0.2,18'19'20.18.0.1,33'33'33'33..0.4,34'34'34'34.34.0.3,35'35'35'35.35'35'35.0.5,36'36'36.36.2.2");
  // Five of the six melds name seat 0 and the last names seat 2, so a result of 4 means that at
  // least one naming seat 0 is not counted. The meld of 33 is the one without a claimed tile.
  EXPECT_EQ(t.judge->coutchipenggangnum(1, 0), 4);
}

}  // namespace
