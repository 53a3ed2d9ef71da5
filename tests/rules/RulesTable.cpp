/*
 * Lays out a complete rules table for a test, either on objects it creates and later releases or
 * on objects that belong to someone else. The text arguments are parsed into tile lists and melds
 * and stored in the table data, which the rule and fan objects then work from. Configuration has
 * to come before the jokers, because the rule object's groups are rebuilt from the configured
 * catalogues. Whenever the jokers change, the groups are made again, so the two stay in step. A
 * snapshot turns the resulting state into text that can be compared before and after an action.
 */
#include "tests/rules/RulesTable.h"

#include "rules/CMFTRecycMng.h"
#include "rules/MahConfig.h"
#include "rules/MahJudgeCore.h"

#include <sstream>

namespace {

// The substitute of the joker in this ruleset: the red dragon.
constexpr unsigned char kInstd = 0x53;

}  // namespace

RulesTable::RulesTable(const std::string& data)
    : md(dynamic_cast<CMahDataEx*>(CMahData::create_mah_data())),
      mr(dynamic_cast<CMahRuleEx*>(CMahRule::create_mah_rule())),
      mf(dynamic_cast<CMahFanEx*>(CMahFan::create_mah_fan())),
      owned(true) {
  // The evaluator pool is opened before the fan engine is initialised and closed only after that
  // engine is released.
  init_mft_recyc();
  mf->init(md, mr);
  // Where a new hand starts the wall's two ends.
  md->setdesc(1);
  md->set_first_desc(1);
  init_mah_cfg(md, mr, mf);
  jokers(data);
}

// Neither opens the pool nor initialises the fan engine, which stays with the owner; owned keeps
// its default of false, so the destructor releases nothing.
RulesTable::RulesTable(CMahDataEx& data, CMahRuleEx& rule, CMahFanEx& fan,
                       const std::string& joker_data)
    : md(&data), mr(&rule), mf(&fan) {
  init_mah_cfg(md, mr, mf);
  jokers(joker_data);
}

RulesTable::~RulesTable() {
  if (!owned) return;
  CMahData::release_mah_data(md);
  CMahRule::release_mah_rule(mr);
  // The engine gives its evaluators back to the pool before the pool goes.
  CMahFan::release_mah_fan(mf);
  done_mft_recyc();
}

// Melds or a held-apart tile left out are stored as empty lists.
void RulesTable::seat(short s, const std::string& hands, const std::string& combs,
                      const std::string& danfang) {
  MAHS mahs;
  CMahBaseFunc::s_mahs(hands, mahs);
  md->sethands(s, mahs);
  COMBS melds;
  CMahBaseFunc::s_combs(combs, melds);
  md->setcombs(s, melds);
  MAHS apart;
  CMahBaseFunc::s_mahs(danfang, apart);
  md->setdanfang(s, apart);
}

// The one tile is stored as last played, drawn and konged, so a test can follow up with any of
// these without setting it again.
void RulesTable::turn(const std::string& states, short who, short just_seat, unsigned char just) {
  MAHS list;
  CMahBaseFunc::s_mahs(states, list);
  md->setstates(list);
  md->set_who_play(who);
  md->set_just_seat(just_seat);
  md->set_just_played(just);
  md->set_just_took(just);
  md->set_just_kong(just);
}

void RulesTable::wall(const std::string& mahs) {
  MAHS list;
  CMahBaseFunc::s_mahs(mahs, list);
  md->setwalls(list);
}

void RulesTable::regroup() {
  MahJudgeCore core(*md, *mr, mf);
  // The plain groups must exist before the jokers' changes are applied to them.
  core.initgroups();
  core.init_joker_groups();
}

TJOKERDATA RulesTable::jokers(const std::string& data) {
  TJOKERDATA jokers;
  CMahBaseFunc::s_jokerdata(data, jokers);
  md->set_joker_data(jokers);
  regroup();
  return jokers;
}

// On a newly built table the start is 1, so the opened place is 20. Either list stays empty when
// its flag is off, and the result is read back from the data.
TJOKERDATA RulesTable::open_joker(unsigned char mah) {
  md->clearopens();
  md->addopen({static_cast<short>(md->getdesc() + 19), mah});
  md->clear_joker_data();
  if (md->get_have_joker()) md->addjoker(mah);
  if (md->get_have_instd()) md->addinstd(kInstd);
  regroup();
  TJOKERDATA jokers;
  md->get_joker_data(jokers);
  return jokers;
}

std::string RulesTable::snapshot() {
  std::ostringstream out;
  MAHS list;
  md->getstates(list);
  out << "states " << CMahBaseFunc::mahs_s(list);
  md->getwalls(list);
  // The int casts print tile codes as numbers; an unsigned char would be written as a raw
  // character.
  out << " wall " << CMahBaseFunc::mahs_s(list) << " who " << md->get_who_play() << " just "
      << md->get_just_seat() << '/' << int(md->get_just_played()) << '/' << int(md->get_just_kong())
      << '/' << int(md->get_just_replaced());
  md->get_all_playeds(list);
  out << " all " << CMahBaseFunc::mahs_s(list) << " end " << int(md->get_end_type()) << '\n';
  for (short s = 0; s < 4; ++s) {
    TPLAYERMAHDATA p;
    md->get_player_data(s, p);
    int power = 0;
    md->get_act_power(s, power);
    out << s << ": " << CMahBaseFunc::mahs_s(p.hands) << " | " << CMahBaseFunc::mahs_s(p.danfang)
        << " | " << CMahBaseFunc::combs_s(p.combs) << " outs " << CMahBaseFunc::mahs_s(p.outs)
        << " played " << CMahBaseFunc::mahs_s(p.playeds) << " took " << CMahBaseFunc::mahs_s(p.tooks)
        << " flowers " << CMahBaseFunc::mahs_s(p.flowers) << " jokers "
        << CMahBaseFunc::mahs_s(p.played_jokers) << " lmts " << CMahBaseFunc::mahs_s(p.play_lmts)
        << " waits " << CMahBaseFunc::mahs_s(p.waits) << " flags " << p.cancel << p.just_waiting
        << p.waiting << p.just_hu << " hu " << int(p.hu_type) << '/' << p.discard << '/'
        << p.hu_ftpoint << " cb " << p.cbseats.size() << '/' << p.fcbseats.size() << " invld "
        << int(p.invld_mkong) << int(p.invld_ckong) << int(p.invld_tkong) << " power " << power
        << '\n';
  }
  return out.str();
}
