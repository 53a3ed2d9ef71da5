// The ready searches against a plain search that tries every candidate
// with the rule object's full separation, on random hands with and without
// jokers: skipping lone candidates must not change any answer.

#include "tests/client/JudgeTestFixture.h"

#include <gmock/gmock.h>

#include <random>

namespace {

class ReadySearchTest : public JudgeTest {
 protected:
  bool wins(MAHS hand) {
    const TJOKERDATA jokers = jokerdata();
    mj->getmr()->ordermahs(hand, jokers);
    for (const short type : {short(1), short(2)}) {
      SEPHANDS seps;
      mj->getmr()->sep_hu_stands(type, hand, jokers, seps);
      if (!seps.empty()) return true;
    }
    return false;
  }
  TJOKERDATA jokerdata() const {
    TJOKERDATA data;
    md->get_joker_data(data);
    return data;
  }
  MAHS all_tiles() {
    MAHS all, distinct;
    mj->getmr()->get_all_mahs(all);
    CMahBaseFunc::somes_ones(all, distinct);
    return distinct;
  }
  MAHS plain_outs(const MAHS& tiles) {
    MAHS discards, outs;
    CMahBaseFunc::somes_ones(tiles, discards);
    for (const unsigned char out : discards) {
      MAHS hand = tiles;
      CMahBaseFunc::delmah(hand, out);
      for (const unsigned char cand : all_tiles()) {
        MAHS h = hand;
        h.push_back(cand);
        if (wins(h)) {
          outs.push_back(out);
          break;
        }
      }
    }
    return outs;
  }
  MAHS plain_waits(const MAHS& hand) {
    for (const unsigned char cand : all_tiles()) {
      MAHS h = hand;
      h.push_back(cand);
      if (wins(h)) return {cand};
    }
    return {};
  }
};

TEST_F(ReadySearchTest, AgreesWithTheFullSearchOnRandomHands) {
  std::mt19937 random(18);
  int ready = 0;
  for (const bool with_jokers : {false, true}) {
    if (with_jokers) jokers();
    for (int round = 0; round < 40; ++round) {
      // Few suits, so that many hands are ready.
      MAHS wall;
      for (unsigned char mah = 0x11; mah <= 0x19; ++mah) wall.insert(wall.end(), 4, mah);
      for (unsigned char mah = 0x21; mah <= 0x25; ++mah) wall.insert(wall.end(), 4, mah);
      wall.insert(wall.end(), 4, 0x41);
      wall.insert(wall.end(), 2, 0x53);
      std::shuffle(wall.begin(), wall.end(), random);
      const MAHS hand(wall.begin(), wall.begin() + 13);
      md->sethands(0, hand);
      md->setdanfang(0, wall[13]);
      MAHS tiles;
      md->getstands(0, tiles);
      MAHS outs, waits;
      mj->test_twait_outs(0, outs);
      EXPECT_EQ(outs, plain_outs(tiles)) << CMahBaseFunc::mahs_s(tiles);
      EXPECT_EQ(mj->fixtwait(0), !outs.empty());
      if (!outs.empty()) ++ready;
      mj->testtwait(0, waits);
      EXPECT_EQ(waits, plain_waits(hand)) << CMahBaseFunc::mahs_s(hand);
    }
  }
  // The hands are drawn so that the comparison meets ready ones too.
  EXPECT_GT(ready, 10);
}

}  // namespace
