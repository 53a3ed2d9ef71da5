// Whole hands on the fake clock: robots, and scripted humans that answer
// every offer with a legal request; no seat ever sees another's concealed
// tiles outside the reveals of the win and the result.

#include "server/MahMessages.h"
#include "tests/server/MahTable.h"

#include <gtest/gtest.h>

namespace {

// Fails for every packet that shows a seat's concealed tiles to someone
// else: a hand, a drawn tile, a concealed kong, a power or play limits.
void ExpectNothingConcealedLeaks(MahTable& t) {
  for (const SentPacket& packet : t.table.packets) {
    const SeatUser& to = *packet.to;
    const bool looker = to.state == 5;
    const auto other = [&](unsigned char seat) { return looker || seat != to.seat; };
    switch (packet.type) {
      case msgPlayerMah::TYPE: {
        const auto rec = packet.As<msgPlayerMah>();
        if (other(rec.Seat)) {
          EXPECT_EQ(rec.Hands.count, 0) << "a hand shown to " << to.Name();
        }
        break;
      }
      case msgTake::TYPE: {
        const auto rec = packet.As<msgTake>();
        if (other(rec.Seat)) {
          EXPECT_EQ(rec.Mah, MAH_HIDDEN) << "a draw shown to " << to.Name();
        }
        break;
      }
      case msgAction::TYPE: {
        const auto rec = packet.As<msgAction>();
        if (other(rec.Seat) && rec.Comb.Kind == TCOMB::KIND_CKONG) {
          for (unsigned char i = 0; i < rec.Comb.Mahs.count; ++i)
            EXPECT_EQ(rec.Comb.Mahs.mahs[i], MAH_HIDDEN);
        }
        break;
      }
      case msgPlayerBack::TYPE: {
        const auto rec = packet.As<msgPlayerBack>();
        for (unsigned char c = 0; c < rec.CombCount; ++c) {
          if (rec.Combs[c].Kind != TCOMB::KIND_CKONG) continue;
          for (unsigned char i = 0; i < rec.Combs[c].Mahs.count; ++i)
            EXPECT_EQ(rec.Combs[c].Mahs.mahs[i], MAH_HIDDEN);
        }
        break;
      }
      case msgPower::TYPE:
        EXPECT_FALSE(other(packet.As<msgPower>().Seat)) << "a power sent to " << to.Name();
        break;
      case msgPlayLmts::TYPE:
        EXPECT_FALSE(other(packet.As<msgPlayLmts>().Seat)) << "limits sent to " << to.Name();
        break;
      default: break;
    }
  }
}

// A human seat that confirms every wait and answers every offer: a win
// when offered, else a pass, else a legal discard (the one a robot would
// choose when it is legal).
void ScriptHuman(MahTable& t, short seat) {
  t.table.SetScript(t.user(seat), [&t, seat](FakeTable& table, SeatUser& me,
                                             const SentPacket& packet) {
    if (packet.type == msgGameStep::TYPE) {
      const unsigned char step = packet.As<msgGameStep>().StepID;
      if (step == 4 || step == 5 || step == 6 || step == 7) {
        msgEndWait rec{};
        rec.StepID = step;
        rec.Seat = static_cast<unsigned char>(seat);
        table.AnswerRecord(me, rec);
      }
      return;
    }
    if (packet.type != msgPower::TYPE) return;
    const unsigned int power = packet.As<msgPower>().Power;
    if (power & CSMahJudge::POWER_HU) {
      table.AnswerRecord(me, msgHu{static_cast<unsigned char>(seat)});
    } else if (power & CSMahJudge::POWER_CANCEL) {
      table.AnswerRecord(me, msgCancel{static_cast<unsigned char>(seat)});
    } else if (power & CSMahJudge::POWER_PLAY) {
      unsigned char choice = 0;
      if (t.mah().GetAIAutoPlay(seat, choice) && t.judge().play1(seat, choice) == 0) {
        table.AnswerRecord(me, msgPlay{static_cast<unsigned char>(seat), choice});
        return;
      }
      MAHS stands;
      t.md().getstands(seat, stands);
      for (const unsigned char tile : stands) {
        if (t.judge().play1(seat, tile) == 0) {
          table.AnswerRecord(me, msgPlay{static_cast<unsigned char>(seat), tile});
          return;
        }
      }
    }
  });
}

struct HandCase {
  const char* name;
  std::array<bool, 4> robots;
  int maxTicks;
};

class MahHandTest : public ::testing::TestWithParam<HandCase> {};

TEST_P(MahHandTest, SeededHandsEndWithinBoundedTicksAndHideConcealedTiles) {
  const HandCase& c = GetParam();
  int wins = 0;
  for (long seed = 1; seed <= 12; ++seed) {
    MahTable t(seed, c.robots);
    for (short seat = 0; seat < 4; ++seat) {
      if (!c.robots[seat]) ScriptHuman(t, seat);
    }
    t.Start();
    const int ticks = t.RunHand(c.maxTicks);
    EXPECT_GE(ticks, 0) << "seed " << seed << " stalled in step " << t.md().get_game_step_id()
                        << " sub-step " << t.md().get_sub_step_id();
    const int end = t.md().get_end_type();
    EXPECT_TRUE(end >= 1 && end <= 5) << "end type " << end;
    if (end != 5) ++wins;
    ExpectNothingConcealedLeaks(t);
  }
  EXPECT_GT(wins, 0) << "no seed ended with a win";
}

INSTANTIATE_TEST_SUITE_P(
    Seats, MahHandTest,
    ::testing::Values(HandCase{"robots", {true, true, true, true}, 2000},
                      HandCase{"humans", {false, false, false, false}, 400},
                      HandCase{"mixed", {false, true, false, true}, 2000}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
