#pragma once
// A client judge configured with this ruleset for four seats, with helpers
// that read and write the table data in tile-list form.

#include "client/CCMahJudgeEx.h"
#include "rules/CMahData.h"
#include "rules/CMahDataEx.h"
#include "rules/CMahRule.h"
#include "rules/MahConfig.h"

#include <gtest/gtest.h>

class JudgeTest : public ::testing::Test {
 protected:
  JudgeTest() {
    mj = CCMahJudge::create_mah_judge();
    ex = dynamic_cast<CCMahJudgeEx*>(mj);
    init_mah_cfg(ex->getmdx(), ex->getmrx(), ex->getmfx());
    mj->set_max_player(4);
    mj->startgame();
    md = mj->getmd();
  }
  ~JudgeTest() override { CCMahJudge::release_mah_judge(mj); }

  MAHS hands(short seat) const {
    MAHS out;
    md->gethands(seat, out);
    return out;
  }
  MAHS danfang(short seat) const {
    MAHS out;
    md->getdanfang(seat, out);
    return out;
  }
  COMBS combs(short seat) const {
    COMBS out;
    md->getcombs(seat, out);
    return out;
  }
  // The wild tile 0x25 with its in-standard tile 0x53, as a deal sets them.
  void jokers() {
    md->setjokers({0x25});
    md->setinstds({0x53});
    mj->init_joker_groups();
  }
  // A turn in the given state with the given turn seat and latest discard.
  void turn(unsigned char state, short who, short just_seat = 0, unsigned char just = 0) {
    md->clearstates();
    md->addstate(state);
    md->set_who_play(who);
    md->set_just_seat(just_seat);
    md->set_just_played(just);
  }
  static TCOMB meld(unsigned char kind, MAHS mahs, MAHS outs, short from) {
    TCOMB c;
    c.kind = kind;
    c.mahs = mahs;
    c.valmahs = mahs;
    c.outmahs = outs;
    c.seat = from;
    return c;
  }

  CCMahJudge* mj = nullptr;
  CCMahJudgeEx* ex = nullptr;
  CMahData* md = nullptr;
};
