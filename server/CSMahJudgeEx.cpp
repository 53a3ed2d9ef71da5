/*
 * Lays one ruleset over the generic judge. The set-up runs in order: initpan throws the dice and
 * settles the banker and level, chip(4) records that throw, initfirst turns the record into the
 * two ends of the wall, initopens may open a tile, and initjokers makes it the joker. The
 * overridden tests start from the generic answer and add refusals from refuse_claim or refuse_hu,
 * which read the banker level that initpan left.
 */
#include "server/CSMahJudgeEx.h"

#include "rules/CMahDataEx.h"
#include "rules/CMahFanEx.h"
#include "rules/CMahRuleEx.h"
#include "rules/MahChance.h"

#include <algorithm>
#include <numeric>

namespace {

constexpr unsigned char kInstd = 0x53;
constexpr int kOpenOffset = 19;

unsigned char throw_die() { return static_cast<unsigned char>(MahChance::draw() % 6 + 1); }

int dice_sum(const TCHIPGROUP& chips) {
  return std::accumulate(chips.chips.begin(), chips.chips.end(), 0);
}

}  // namespace

CSMahJudgeEx::~CSMahJudgeEx() = default;

// The three casts are unchecked: they hold only while oncreate has made the Ex kind of each
// object.
CMahDataEx* CSMahJudgeEx::getmdx() { return static_cast<CMahDataEx*>(getmd()); }
CMahRuleEx* CSMahJudgeEx::getmrx() { return static_cast<CMahRuleEx*>(getmr()); }
CMahFanEx* CSMahJudgeEx::getmfx() { return static_cast<CMahFanEx*>(getmf()); }

bool CSMahJudgeEx::IsOnCaiPiaoZhong(int seat, bool all) {
  if (!check()) return false;
  for (short s = 0; s < get_max_player(); ++s) {
    if (s == seat && !all) continue;
    if (getmd()->count_played_jokers(s) > 0) return true;
  }
  return false;
}

short CSMahJudgeEx::coutchipenggangnum(short seat, short from) { return count_melds_from(seat, from); }

// A generic refusal passes through unchanged, so its code reaches the caller. RES_OK in judged
// also vouches that the table exists, which is not checked again here.
int CSMahJudgeEx::refuse_claim(short seat, int judged) {
  if (judged != RES_OK) return judged;
  if (IsOnCaiPiaoZhong(seat, false)) return RES_RULESET;
  CMahData* md = getmd();
  const short banker = md->getbanker();
  const short from = md->get_just_seat();
  // Binds only when neither the claimer nor the discarder is the banker. With the limit at 2, a
  // seat holding two melds from the same discarder is refused a third at level 2, but not at level
  // 1.
  if (seat != banker && from != banker && coutchipenggangnum(seat, from) >= 2 &&
      md->get_lao_zhuang() >= xian_not_san_tan)
    return RES_RULESET;
  return RES_OK;
}

int CSMahJudgeEx::judgechow(short seat) { return refuse_claim(seat, CSMahJudge::judgechow(seat)); }
int CSMahJudgeEx::judgepung(short seat) { return refuse_claim(seat, CSMahJudge::judgepung(seat)); }
int CSMahJudgeEx::judgemkong(short seat) { return refuse_claim(seat, CSMahJudge::judgemkong(seat)); }

long CSMahJudgeEx::claim_powers(short seat) {
  const long powers = CSMahJudge::claim_powers(seat);
  // The same refusals hold for chow, pung and exposed kong, so one call clears all the bits.
  return powers == POWER_NONE || refuse_claim(seat, RES_OK) != RES_OK ? POWER_NONE : powers;
}

int CSMahJudgeEx::judgetkong(short seat) {
  const int judged = CSMahJudge::judgetkong(seat);
  if (judged != RES_OK) return judged;
  return IsOnCaiPiaoZhong(seat, false) ? RES_RULESET : RES_OK;
}

int CSMahJudgeEx::judgehu(short seat) {
  const int judged = CSMahJudge::judgehu(seat);
  return judged != RES_OK ? judged : refuse_hu(seat);
}

bool CSMahJudgeEx::hu_power(short seat) {
  // refuse_hu reads the data model at once, hence the check first. judgehu then asks refuse_hu
  // again, so the answer is the same as judgehu's alone.
  return check() && refuse_hu(seat) == RES_OK && judgehu(seat) == RES_OK;
}

int CSMahJudgeEx::refuse_hu(short seat) {
  CMahData* md = getmd();
  const short banker = md->getbanker();
  switch (md->getstate(0)) {
    case STATE_PLAYED:
      if (san_lao_zhuang_zimo) return RES_RULESET;
      if (md->get_lao_zhuang() <= 2) return RES_RULESET;
      // The banker must win or pay: at level 3 with banker 0, seat 2 may win on seat 0's discard
      // but not on seat 1's.
      if (seat != banker && md->get_just_seat() != banker) return RES_RULESET;
      if (is_zhua_da != 0 && IsOnCaiPiaoZhong(seat, true)) return RES_RULESET;
      return RES_OK;
    case STATE_TKONG:
      if (qiang_gang_hu == 0) return RES_OK;
      if (md->get_lao_zhuang() <= 1) return RES_RULESET;
      // No win on a kong made straight after the pung of the same tile: the last discard is then
      // still the kong's tile.
      if (md->get_just_kong() == md->get_just_played() && md->getstate(1) == STATE_PUNG)
        return RES_RULESET;
      return RES_OK;
    default:
      return RES_OK;
  }
}

bool CSMahJudgeEx::initpan() {
  if (!check()) return false;
  CMahDataEx* md = getmdx();
  md->setpan(md->getpan() + 1);
  chip1 = throw_die();
  chip2 = throw_die();
  dice_raised = true;
  choose_banker(std::clamp(lao_zhuang_num, 1, 3));
  // 2 and 2 qualifies, as does 4 and 5; 3 and 5 does not. Level 1 or 2 jumps straight to 3.
  if (sz_san_lao_zhuang && (chip1 == chip2 || chip1 + chip2 >= 9)) {
    if (md->get_lao_zhuang() <= 2)
      md->set_lao_zhuang(3);
    else
      dice_raised = false;
  }
  reset_seats();
  md->initMahDataEx();
  md->initMahJieSanData();
  return true;
}

bool CSMahJudgeEx::chip(long type) {
  if (!check()) return false;
  CMahData* md = getmd();
  TCHIPGROUP chips;
  // Reuses initpan's dice, so the wall breaks on the same throw that raised the level; other types
  // throw afresh.
  if (type == 4) {
    chips.chips = {static_cast<unsigned char>(chip1), static_cast<unsigned char>(chip2)};
  } else {
    const unsigned char first = throw_die();
    chips.chips = {first, throw_die()};
  }
  chips.chip_seat = md->get_will_chip_seat();
  if (type == 4) chips.chip_seat = md->getbanker();
  TCHIPGROUP first;
  if (type == 5 && md->getchips(4, first)) {
    const short players = get_max_player();
    // From seat 3 with dice 3 and 4 among four players: 3 + 6 % 4 = 5, which wraps to seat 1.
    short seat = static_cast<short>(first.chip_seat + (dice_sum(first) - 1) % players);
    if (seat >= players) seat = static_cast<short>(seat - players);
    chips.chip_seat = seat;
  }
  md->addchips(type, chips);
  return true;
}

bool CSMahJudgeEx::initfirst() {
  if (!check()) return false;
  CMahData* md = getmd();
  TCHIPGROUP first;
  if (!md->getchips(4, first)) return false;
  std::string text;
  md->get_wall_nums(text);
  std::vector<short> sections;
  stovn(text, ",", sections);
  const short players = get_max_player();
  if (sections.size() != static_cast<std::size_t>(players)) return false;
  const int a = dice_sum(first);
  const short banker = md->getbanker();
  const int k = ((a - 1) % players + banker) % players;
  // Counts the tiles of sections 0 to k, then steps back two per pip. Banker 1, dice sum 7 and
  // four sections of 34 give k = 3, cum = 136, asc = 121 and desc = 122.
  const int cum = std::accumulate(sections.begin(), sections.begin() + k + 1, 0);
  const short size = md->get_wall_all();
  short asc = static_cast<short>(cum - 2 * a - 1);
  if (asc < 0) asc = static_cast<short>(asc + size);
  short desc = static_cast<short>(asc + 1);
  if (desc >= size) desc = static_cast<short>(desc - size);
  md->setasc(asc);
  md->setdesc(desc);
  md->set_first_asc(asc);
  md->set_first_desc(desc);
  md->set_first_seat(banker);
  return true;
}

bool CSMahJudgeEx::initopens() {
  if (!check()) return false;
  CMahData* md = getmd();
  if (is_open_cs == 0) {
    md->set_drawn_cnt(19);
    return true;
  }
  const short size = md->get_wall_all();
  short place = static_cast<short>(md->getdesc() + kOpenOffset);
  if (place >= size) place = static_cast<short>(place - size);
  MAHS walls;
  md->getwalls(walls);
  const auto open = std::find_if(walls.begin(), walls.end(),
                                 [this](unsigned char mah) { return !getmr()->ishua(mah); });
  // Still a success: nothing is opened, the drawn count stays as it was, and initjokers falls back
  // to kInstd.
  if (open == walls.end()) return true;
  const unsigned char mah = *open;
  md->specify(mah);
  md->popwall();
  md->addopen({place, mah});
  md->set_drawn_cnt(20);
  return true;
}

bool CSMahJudgeEx::initjokers() {
  if (!check()) return false;
  CMahData* md = getmd();
  md->clear_joker_data();
  if (md->get_have_joker()) {
    std::vector<TWALLMAH> opens;
    md->getopens(opens);
    md->addjoker(opens.empty() ? kInstd : opens.front().mah);
  }
  if (md->get_have_instd()) md->addinstd(kInstd);
  return true;
}

bool CSMahJudgeEx::isdrawn() {
  return CSMahJudge::isdrawn() && judgehu(getmd()->get_who_play()) != RES_OK;
}
