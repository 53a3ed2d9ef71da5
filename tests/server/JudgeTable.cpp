#include "tests/server/JudgeTable.h"

#include "rules/MahConfig.h"

#include <sstream>

JudgeTable::JudgeTable(const std::string& data)
    : judge(static_cast<CSMahJudgeEx*>(CSMahJudge::create_mah_judge())),
      md(judge->getmdx()),
      mr(judge->getmrx()),
      mf(judge->getmfx()) {
  init_mah_cfg(md, mr, mf);
  jokers(data);
}

JudgeTable::~JudgeTable() { CSMahJudge::release_mah_judge(judge); }

void JudgeTable::seat(short s, const std::string& hands, const std::string& combs,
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

void JudgeTable::turn(const std::string& states, short who, short just_seat, unsigned char just) {
  MAHS list;
  CMahBaseFunc::s_mahs(states, list);
  md->setstates(list);
  md->set_who_play(who);
  md->set_just_seat(just_seat);
  md->set_just_played(just);
  md->set_just_took(just);
  md->set_just_kong(just);
}

void JudgeTable::wall(const std::string& mahs) {
  MAHS list;
  CMahBaseFunc::s_mahs(mahs, list);
  md->setwalls(list);
}

TJOKERDATA JudgeTable::jokers(const std::string& data) {
  TJOKERDATA jokers;
  CMahBaseFunc::s_jokerdata(data, jokers);
  md->set_joker_data(jokers);
  judge->initgroups();
  judge->init_joker_groups();
  return jokers;
}

TJOKERDATA JudgeTable::open_joker(unsigned char mah) {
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

std::string JudgeTable::snapshot() {
  std::ostringstream out;
  MAHS list;
  md->getstates(list);
  out << "states " << CMahBaseFunc::mahs_s(list);
  md->getwalls(list);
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
