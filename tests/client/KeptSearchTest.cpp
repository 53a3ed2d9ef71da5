// The client judge keeps its ready searches' set-up between calls: a
// change of the table between two calls must give what a fresh judge gives
// on the changed table, whatever the judge answered before.

#include "client/CCMahJudgeEx.h"
#include "rules/CLMR.h"
#include "rules/CMahData.h"
#include "rules/CMahRule.h"
#include "rules/MahConfig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

namespace {

// The unique_ptr's deleter hands the judge back through release_mah_judge. The configuration is
// written into the objects behind getmdx, getmrx and getmfx before startgame runs, as in the
// JudgeTest fixture.
struct Judge {
  Judge() : mj(CCMahJudge::create_mah_judge(), &CCMahJudge::release_mah_judge) {
    auto* ex = dynamic_cast<CCMahJudgeEx*>(mj.get());
    init_mah_cfg(ex->getmdx(), ex->getmrx(), ex->getmfx());
    mj->set_max_player(4);
    mj->startgame();
  }
  void deal(const MAHS& hand, unsigned char drawn) {
    mj->getmd()->sethands(0, hand);
    mj->getmd()->setdanfang(0, drawn);
  }
  // The three searches' answers in one line.
  std::string answers() {
    MAHS outs, waits;
    mj->test_twait_outs(0, outs);
    mj->testtwait(0, waits);
    return CMahBaseFunc::mahs_s(outs) + " | " + CMahBaseFunc::mahs_s(waits) + " | " +
           (mj->fixtwait(0) ? "ready" : "not ready");
  }
  std::unique_ptr<CCMahJudge, void (*)(CCMahJudge*)> mj;
};

// One table change and the hand it must matter to: thirteen tiles plus the drawn one. apply takes
// any judge, so the same change can be made on the asked one and on the fresh one.
struct Change {
  const char* name;
  MAHS hand;
  unsigned char drawn;
  std::function<void(CCMahJudge&)> apply;
};

void PrintTo(const Change& row, std::ostream* os) { *os << row.name; }

// Ready on the pair of 0x11 or on the pung of 0x29.
const MAHS kTwoWays = {0x11, 0x11, 0x12, 0x13, 0x14, 0x22, 0x23, 0x24, 0x29, 0x29, 0x33, 0x34, 0x35};

// Worked row: with 0x25 wild it can complete 0x17 0x18, so discarding 0x29 leaves 0x33 waiting for
// its pair. In the kTwoWays rows, discarding 0x41 gives the ready hand.
const Change kChanges[] = {
    {"jokers dealt", {0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x22, 0x23, 0x24, 0x29, 0x33},
     0x25,
     [](CCMahJudge& mj) {
       mj.getmd()->setjokers({0x25});
       mj.getmd()->setinstds({0x53});
       mj.init_joker_groups();
     }},
    {"pairs only",
     {0x11, 0x11, 0x12, 0x12, 0x13, 0x13, 0x14, 0x14, 0x15, 0x15, 0x16, 0x16, 0x17}, 0x18,
     [](CCMahJudge& mj) {
       // Six pairs plus 0x17 and 0x18: once type 2 is the sole separation left, just those two odd
       // tiles can be discarded.
       mj.getmd()->clear_sep_types();
       mj.getmd()->add_sep_type(2);
     }},
    {"the pung group gone", kTwoWays, 0x41,
     [](CCMahJudge& mj) { mj.getmr()->delpung({0x11, 0x11, 0x11}); }},
    {"the chow group gone", kTwoWays, 0x41,
     [](CCMahJudge& mj) { mj.getmr()->delchow({0x12, 0x13, 0x14}); }},
    {"a kind out of the tile set", kTwoWays, 0x41,
     [](CCMahJudge& mj) { mj.getmr()->getgrd()->del(0x11, 4); }},
};

class KeptSearchTest : public ::testing::TestWithParam<Change> {};

TEST_P(KeptSearchTest, AChangeBetweenTwoCallsIsSeen) {
  const Change& row = GetParam();
  Judge asked;
  asked.deal(row.hand, row.drawn);
  const std::string before = asked.answers();
  // With nothing changed, the second round must repeat the first even though it can use the kept
  // set-up.
  EXPECT_EQ(asked.answers(), before) << "asked again";
  row.apply(*asked.mj);
  Judge fresh;
  fresh.deal(row.hand, row.drawn);
  row.apply(*fresh.mj);
  const std::string after = fresh.answers();
  // Guards the row itself: if the change left the answers alike, a judge still using its old
  // set-up would pass the last check.
  EXPECT_NE(after, before) << "the change must matter to the hand";
  EXPECT_EQ(asked.answers(), after);
}

INSTANTIATE_TEST_SUITE_P(Changes, KeptSearchTest, ::testing::ValuesIn(kChanges),
                         [](const auto& info) {
                           // GoogleTest accepts only letters, digits and underscores in parameter
                           // names, so the spaces are replaced.
                           std::string name = info.param.name;
                           std::replace(name.begin(), name.end(), ' ', '_');
                           return name;
                         });

}  // namespace
