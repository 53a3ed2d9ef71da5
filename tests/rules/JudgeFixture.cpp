/*
 * Builds a configured set of data, rule and fan objects and refreshes the rule's groups when
 * another tile is opened. The constructor and open_joker both end in setup_jokers, which refiles
 * the groups from the data before the jokers change them, so what an earlier joker deleted or
 * added does not carry over.
 */
#include "tests/rules/JudgeFixture.h"

#include "rules/CMFTRecycMng.h"
#include "rules/MahConfig.h"
#include "tests/rules/JudgeSetup.h"

JudgeFixture::JudgeFixture()
    : md(static_cast<CMahDataEx*>(CMahData::create_mah_data())),
      mr(static_cast<CMahRuleEx*>(CMahRule::create_mah_rule())) {
  init_mft_recyc();
  mf = static_cast<CMahFanEx*>(CMahFan::create_mah_fan());
  mf->init(md, mr);
  init_mah_cfg(md, mr, mf);
  setup_jokers();
}

JudgeFixture::~JudgeFixture() {
  CMahFan::release_mah_fan(mf);
  done_mft_recyc();
  CMahRule::release_mah_rule(mr);
  CMahData::release_mah_data(md);
}

TJOKERDATA JudgeFixture::open_joker(unsigned char mah) {
  // Earlier opened places go first, because initjokers takes the joker from the front one.
  md->clearopens();
  md->addopen({static_cast<short>(md->getdesc() + 19), mah});
  return setup_jokers();
}

TJOKERDATA JudgeFixture::setup_jokers() {
  JudgeSetup::initgroups(*mr, *md);
  const TJOKERDATA jokers = JudgeSetup::initjokers(*md);
  JudgeSwitches switches;
  switches.have_joker = md->get_have_joker();
  switches.have_instd = md->get_have_instd();
  switches.chow_joker = md->can_chow_joker();
  switches.joker_chow = md->can_joker_chow();
  switches.joker_pung = md->can_joker_pung();
  switches.joker_mkong = md->can_joker_mkong();
  switches.joker_ckong = md->can_joker_ckong();
  switches.joker_tkong = md->can_joker_tkong();
  switches.zi_chow = md->get_zi_chow();
  JudgeSetup::init_joker_groups(*mr, jokers, switches);
  return jokers;
}
