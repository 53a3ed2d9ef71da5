/*
 * Carries a table through its hands by writing to one shared tile data object, which the later
 * steps read back. oncreate builds that object with the rule and fan objects and puts everything
 * in its starting state. For each hand startgame clears the last one, shuffles the wall, settles
 * the banker and prepares the groups; takefirst then deals from that wall. The way a hand ended
 * stays in the data until the next banker has been chosen from it.
 */
#include "server/CSMahJudge.h"

#include "rules/CMFTRecycMng.h"
#include "rules/CMahData.h"
#include "rules/CMahFan.h"
#include "rules/CMahRule.h"
#include "rules/HuType.h"
#include "rules/MahChance.h"
#include "server/CSMahJudgeEx.h"

#include <algorithm>

namespace {

constexpr int kDrawRounds = 1000;

}  // namespace

CSMahJudge::~CSMahJudge() {
  CMahData::release_mah_data(md);
  CMahRule::release_mah_rule(mr);
  CMahFan::release_mah_fan(mf);
  // Only a judge whose init_mft_recyc succeeded calls done, which keeps the two calls paired.
  if (pooled) done_mft_recyc();
}

CSMahJudge* CSMahJudge::oncreate() {
  md = CMahData::create_mah_data();
  mr = CMahRule::create_mah_rule();
  pooled = init_mft_recyc() > 0;
  mf = CMahFan::create_mah_fan();
  if (mf != nullptr) mf->init(md, mr);
  if (md != nullptr) md->setju(0);
  resetju();
  resetquan();
  resetpan();
  return this;
}

CSMahJudge* CSMahJudge::create_mah_judge() { return (new CSMahJudgeEx)->oncreate(); }

void CSMahJudge::release_mah_judge(CSMahJudge* judge) { delete judge; }

bool CSMahJudge::set_max_player(short n) {
  if (!check()) return false;
  md->set_max_player(n);
  mr->set_max_player(n);
  return true;
}

short CSMahJudge::get_max_player() { return check() ? md->get_max_player() : 4; }

bool CSMahJudge::checkseat(short seat) { return seat >= 0 && seat < get_max_player(); }

CMahData* CSMahJudge::getmd() { return md; }
CMahRule* CSMahJudge::getmr() { return mr; }
CMahFan* CSMahJudge::getmf() { return mf; }
void CSMahJudge::setclient(bool c) { client = c; }
bool CSMahJudge::isclient() { return client; }

// Seats.

short CSMahJudge::nextseat(short seat) {
  const short next = static_cast<short>(seat + 1);
  return next >= get_max_player() ? 0 : next;
}

// With four players and seats 1 and 2 already out, the search from seat 0 skips both and returns
// 3. When nobody else is still playing it returns the seat it was given, so callers can compare
// the two.
short CSMahJudge::nextplaying(short seat) {
  if (!check()) return nextseat(seat);
  // Bounded by the player count, so a seat outside the table still ends.
  short next = seat;
  for (short step = 0; step < get_max_player(); ++step) {
    next = nextseat(next);
    if (next == seat) return seat;
    if (md->get_hu_type(next) == HU_NONE) return next;
  }
  return seat;
}

// The winds run from 0x41 to 0x44 and start over; the default case covers 0x44 and also sends any
// value outside the range to 0x41.
unsigned char CSMahJudge::next_quan_feng(unsigned char mah) {
  switch (mah) {
    case 0x41: return 0x42;
    case 0x42: return 0x43;
    case 0x43: return 0x44;
    default: return 0x41;
  }
}

// Answers true even when check fails, leaving out as it was, so the result does not tell whether a
// search was made.
bool CSMahJudge::gethuas(short seat, MAHS& out) {
  if (!check()) return true;
  MAHS stands;
  md->getstands(seat, stands);
  mr->findhuas(stands, out);
  return true;
}

// Resets.

bool CSMahJudge::resetju() {
  if (!check()) return false;
  // Hand number 0 makes the next initpan count hand 1, the one for which choose_banker draws a
  // banker at random.
  md->setpan(0);
  md->setquan(0);
  md->set_quan_feng(0x41);
  md->set_first_banker(0);
  md->setbanker(0);
  return true;
}

bool CSMahJudge::resetquan() {
  if (!check()) return false;
  for (short seat = 0; seat < get_max_player(); ++seat) {
    md->set_hu_type(seat, HU_NONE);
    md->set_hu_idx(seat, 0);
    md->setdiscard(seat, 0);
  }
  md->set_end_type(HU_NONE);
  md->set_lao_zhuang(0);
  return true;
}

bool CSMahJudge::resetpan() {
  if (!check()) return false;
  MahJudgeCore::resetpan(*md);
  md->setresult("");
  return true;
}

bool CSMahJudge::endgame() {
  if (!check()) return false;
  // The end type and the winning seat are left alone, since the next choose_banker still needs
  // them.
  md->set_game_step_id(0);
  return true;
}

// The hand.

bool CSMahJudge::startgame() {
  resetpan();
  mixmah();
  initpan();
  initgroups();
  return true;
}

bool CSMahJudge::mixmah() {
  if (!check()) return false;
  md->clearwalls();
  MAHS mahs;
  mr->get_all_mahs(mahs);
  std::string text;
  md->get_wall_nums(text);
  std::vector<short> sections;
  stovn(text, ",", sections);
  int sum = 0;
  for (const short n : sections) sum += n;
  md->set_wall_all(static_cast<unsigned char>(sum));
  // The sections must add up to exactly the rule's tiles, as 34,34,34,34 does for 136. Otherwise
  // the wall stays empty after clearwalls, the answer is still true, and the total set above
  // remains.
  if (sum == 0 || mahs.size() != static_cast<std::size_t>(sum)) return true;
  const unsigned long size = static_cast<unsigned long>(sum);
  for (int round = 0; round < kDrawRounds; ++round) {
    // Made unsigned before the remainder is taken, so the index falls inside the wall whatever
    // sign the draw has.
    const unsigned long r1 = static_cast<unsigned long>(MahChance::draw());
    const unsigned long r2 = static_cast<unsigned long>(MahChance::draw());
    std::swap(mahs[r1 % size], mahs[r2 % size]);
  }
  md->setwalls(mahs);
  return true;
}

// Expects the hand to be counted already, and makes no check() of its own. Hand 1 draws the
// banker; later hands either pass the deal to the seat get_hu_seat(1) names or keep it and raise
// the level by one, up to 3. With a first_level of 1, four hands under one banker give 1, 2, 3, 3.
void CSMahJudge::choose_banker(int first_level) {
  if (md->getpan() == 1) {
    md->setbanker(static_cast<short>(MahChance::draw() % get_max_player()));
    md->set_first_banker(md->getbanker());
    md->set_lao_zhuang(first_level);
  } else if (changebanker()) {
    md->setbanker(md->get_hu_seat(1));
    md->set_lao_zhuang(first_level);
  } else {
    md->set_lao_zhuang(std::min(md->get_lao_zhuang() + 1, 3));
  }
}

void CSMahJudge::reset_seats() {
  md->set_end_type(HU_NONE);
  for (short seat = 0; seat < get_max_player(); ++seat) {
    md->resetplayer(seat);
    md->clearspecfs(seat);
    md->clear_specf_danfang(seat);
  }
}

bool CSMahJudge::initpan() {
  if (!check()) return false;
  md->setpan(md->getpan() + 1);
  choose_banker(1);
  // Has to follow choose_banker, because it wipes the end type that changebanker reads.
  reset_seats();
  return true;
}

bool CSMahJudge::changebanker() {
  if (!check()) return false;
  const unsigned char end = md->get_end_type();
  if (md->get_banker_type() == 0 && end == HU_DRAWN) return true;
  // A win moves the deal only when the winner is not the banker. The test is a range over the HU
  // codes, so a new kind of win counts here only if it is numbered between these two ends.
  if (end >= HU_SELF_DRAWN && end <= HU_ROB_KONG) return md->getbanker() != md->get_hu_seat(1);
  return false;
}

bool CSMahJudge::chip(long type) {
  if (!check()) return false;
  TCHIPGROUP chips;
  // A die shows 1 to 6: a draw of 17 leaves 5 and gives 6. The throw is credited to the seat
  // stored as next to throw, which must be set before this call.
  chips.chips.push_back(static_cast<unsigned char>(MahChance::draw() % 6 + 1));
  chips.chips.push_back(static_cast<unsigned char>(MahChance::draw() % 6 + 1));
  chips.chip_seat = md->get_will_chip_seat();
  md->addchips(type, chips);
  return true;
}

bool CSMahJudge::initfirst() {
  if (!check()) return false;
  md->set_first_seat(md->getbanker());
  return true;
}

bool CSMahJudge::takefirst() {
  if (!check()) return false;
  const short players = get_max_player();
  for (short seat = 0; seat < players; ++seat) {
    MAHS specfs;
    md->getspecfs(seat, specfs);
    // Each seat's specified tiles are dealt before any ordinary ones, so another seat's deal
    // cannot use them up.
    md->specify(specfs);
    for (std::size_t i = 0; i < specfs.size(); ++i) md->addhand(seat, md->takeasc());
  }
  const short banker = md->getbanker();
  MAHS danfang;
  md->get_specf_danfang(banker, danfang);
  md->specify(danfang);
  // This tile is out of the wall while the seats are filled, so none of them can receive it. It
  // goes back before the banker's extra tile is taken, and danfang is specified again for that
  // draw.
  const unsigned char aside = md->popwall();
  // A first count of 14 gives every seat 13; the banker's fourteenth is stored apart as his
  // danfang. Specified tiles are already in hand, so a seat with 3 of them draws 10 more.
  const int count = md->get_first_count() - 1;
  for (short seat = 0; seat < players; ++seat) {
    for (int held = md->countspecfs(seat); held < count; ++held) {
      const unsigned char mah = md->takeasc();
      if (mah == 0) break;  // a wall that did not fill deals what it has
      md->addhand(seat, mah);
    }
  }
  if (aside != 0) md->pushwall(aside);
  md->specify(danfang);
  const unsigned char last = md->takeasc();
  if (last != 0) md->setdanfang(banker, last);
  md->set_who_play(banker);
  md->addstate(STATE_TOOK);
  make_act_power();
  return true;
}

bool CSMahJudge::initopens() { return check(); }

bool CSMahJudge::initjokers() {
  if (!check()) return false;
  md->clear_joker_data();
  return true;
}

bool CSMahJudge::initgroups() {
  if (!check()) return false;
  core().initgroups();
  return true;
}

bool CSMahJudge::init_joker_groups() {
  MahJudgeCore::init_joker_groups(*this);
  return true;
}

// In this step and the ones below, the check comes first so that core() is not reached without the
// table objects.
bool CSMahJudge::init_joker_chows() {
  return check() && core().joker_step(MahJudgeCore::JOKER_CHOWS);
}

bool CSMahJudge::init_joker_pungs() {
  return check() && core().joker_step(MahJudgeCore::JOKER_PUNGS);
}

bool CSMahJudge::init_joker_mkongs() {
  return check() && core().joker_step(MahJudgeCore::JOKER_MKONGS);
}

bool CSMahJudge::init_joker_ckongs() {
  return check() && core().joker_step(MahJudgeCore::JOKER_CKONGS);
}

bool CSMahJudge::init_joker_tkongs() {
  return check() && core().joker_step(MahJudgeCore::JOKER_TKONGS);
}

bool CSMahJudge::init_instd_chows() {
  return check() && core().joker_step(MahJudgeCore::INSTD_CHOWS);
}

// The hand can end with tiles still in the wall: with a drawn count of 14 it is over once 14 or
// fewer remain.
bool CSMahJudge::isdrawn() { return check() && md->countwalls() <= md->get_drawn_cnt(); }

bool CSMahJudge::drawn() {
  if (!check()) return false;
  md->set_end_type(HU_DRAWN);
  for (short seat = 0; seat < get_max_player(); ++seat) {
    // Seats that have already won keep their own result. Afterwards no seat is left at HU_NONE, so
    // nextplaying finds nobody to move on to.
    if (md->get_hu_type(seat) == HU_NONE) md->set_hu_type(seat, HU_DRAWN);
  }
  return true;
}
