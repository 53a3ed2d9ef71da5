/*
 * Lays a test table over a judge that it creates itself and releases at the end, and drives that
 * judge's preparation, either the joker setup alone or a hand from its start.
 */
#include "tests/server/JudgeTable.h"

JudgeTable::JudgeTable(const std::string& data)
    : JudgeTable(static_cast<CSMahJudgeEx*>(CSMahJudge::create_mah_judge()), data) {}

JudgeTable::JudgeTable(CSMahJudgeEx* j, const std::string& data)
    : RulesTable(*j->getmdx(), *j->getmrx(), *j->getmfx(), data), judge(j) {}

JudgeTable::~JudgeTable() { CSMahJudge::release_mah_judge(judge); }

TJOKERDATA JudgeTable::open_joker(unsigned char mah) {
  // Places opened before go first, so the jokers come from this tile alone.
  md->clearopens();
  md->addopen({static_cast<short>(md->getdesc() + 19), mah});
  return setup_jokers();
}

TJOKERDATA JudgeTable::setup_jokers() {
  judge->initjokers();
  judge->initgroups();
  judge->init_joker_groups();
  TJOKERDATA jokers;
  md->get_joker_data(jokers);
  return jokers;
}

void JudgeTable::deal() {
  judge->startgame();
  judge->chip(4);
  judge->initfirst();
  judge->takefirst();
  judge->initopens();
  judge->initjokers();
  judge->init_joker_groups();
  judge->make_act_power();
}
