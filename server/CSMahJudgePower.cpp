// The judge's action tests, powers and win forms.
#include "server/CSMahJudge.h"

#include "rules/CMahData.h"
#include "rules/CMahFan.h"
#include "rules/CMahRule.h"
#include "rules/HandType.h"

#include <algorithm>
#include <array>

// What differs between the judges of a claim on a discard.
struct CSMahJudge::ClaimRule {
  bool (CMahData::*on)() const;
  bool (CMahData::*limited)(short);
  bool (CMahData::*limit)(short, unsigned char);
  bool (CMahData::*joker)() const;
  bool (CMahRule::*can)(const MAHS&, unsigned char);
  bool next_only;  // only the next playing seat after the discarder may claim
};

namespace {

bool separable_type(short type) {
  return (type >= HAND_3N2 && type <= HAND_ZUHELONG) || type == HAND_13YAO;
}

}  // namespace

int CSMahJudge::opening(short seat) {
  if (!check()) return RES_NO_TABLE;
  if (!checkseat(seat)) return RES_BAD_SEAT;
  return RES_OK;
}

bool CSMahJudge::can_act_power(short seat, int bits) {
  if (opening(seat) != RES_OK) return false;
  int mask = 0;
  md->get_act_power(seat, mask);
  return (mask & bits) != 0;
}

bool CSMahJudge::test_act_power(short seat, int type, COMBS& out) {
  out.clear();
  switch (type) {
    case POWER_CHOW: return testchow(seat, out);
    case POWER_PUNG: return testpung(seat, out);
    case POWER_MKONG: return testmkong(seat, out);
    case POWER_CKONG: return testckong(seat, out);
    case POWER_TKONG: return testtkong(seat, out);
    case POWER_KONG: return testkong(seat, out);
    default: return false;
  }
}

int CSMahJudge::judgeclaim(short seat, const ClaimRule& rule) {
  if (const int code = opening(seat)) return code;
  if (!(md->*rule.on)()) return RES_SWITCHED_OFF;
  if (md->iscancel(seat)) return RES_CANCELLED;
  if ((md->*rule.limited)(seat)) return RES_SWITCHED_OFF;
  if (md->get_hu_idx(seat) != 0) return RES_HAVE_HU;
  if (md->iswaiting(seat)) return RES_WAITING;
  if (md->getstate(0) != STATE_PLAYED) return RES_BAD_STATE;
  const short from = md->get_just_seat();
  if (rule.next_only ? seat != nextplaying(from) : seat == from) return RES_BAD_WHO;
  const unsigned char mah = md->get_just_played();
  if ((md->*rule.limit)(seat, mah)) return RES_LIMITED;
  if (md->isjoker(mah) && !(md->*rule.joker)()) return RES_JOKER;
  MAHS hands;
  md->gethands(seat, hands);
  if (!(mr->*rule.can)(hands, mah)) return RES_NO_MELD;
  return RES_OK;
}

int CSMahJudge::judgechow(short seat) {
  static const ClaimRule rule{&CMahData::get_can_chow, &CMahData::get_chow_lmting,
                              &CMahData::is_chow_lmt,  &CMahData::can_chow_joker,
                              &CMahRule::canchow,      true};
  return judgeclaim(seat, rule);
}

int CSMahJudge::judgepung(short seat) {
  static const ClaimRule rule{&CMahData::get_can_pung, &CMahData::get_pung_lmting,
                              &CMahData::is_pung_lmt,  &CMahData::can_joker_pung,
                              &CMahRule::canpung,      false};
  return judgeclaim(seat, rule);
}

int CSMahJudge::judgemkong(short seat) {
  static const ClaimRule rule{&CMahData::get_can_mkong, &CMahData::get_mkong_lmting,
                              &CMahData::is_kong_lmt,   &CMahData::can_joker_mkong,
                              &CMahRule::canmkong,      false};
  return judgeclaim(seat, rule);
}

int CSMahJudge::judgeselfkong(short seat, bool on, bool limited, bool after, bool melds) {
  if (!on) return RES_SWITCHED_OFF;
  if (md->iscancel(seat)) return RES_CANCELLED;
  if (limited) return RES_SWITCHED_OFF;
  if (md->get_hu_idx(seat) != 0) return RES_HAVE_HU;
  if (md->iswaiting(seat)) return RES_WAITING;
  const unsigned char state = md->getstate(0);
  if (state != STATE_TOOK && !(after && (state == STATE_CHOW || state == STATE_PUNG)))
    return RES_BAD_STATE;
  if (seat != md->get_who_play()) return RES_BAD_WHO;
  MAHS hands;
  md->gethands(seat, hands);
  if (hands.empty()) return RES_NO_MELD;
  if (melds) {
    COMBS combs;
    MAHS stands;
    md->getcombs(seat, combs);
    md->getstands(seat, stands);
    return mr->cantkong(combs, stands) ? RES_OK : RES_NO_MELD;
  }
  MAHS danfang;
  md->getdanfang(seat, danfang);
  unsigned char drawn = 0;
  if (danfang.empty()) {
    // After a chow or pung nothing is held apart: the first hand tile
    // stands in for the drawn one.
    drawn = hands.front();
    hands.erase(hands.begin());
  } else {
    drawn = danfang.front();
  }
  return mr->canckong(hands, drawn) ? RES_OK : RES_NO_MELD;
}

int CSMahJudge::judgeckong(short seat) {
  if (const int code = opening(seat)) return code;
  return judgeselfkong(seat, md->get_can_ckong(), md->get_ckong_lmting(seat),
                       md->get_ckong_after(), false);
}

int CSMahJudge::judgetkong(short seat) {
  if (const int code = opening(seat)) return code;
  return judgeselfkong(seat, md->get_can_tkong(), md->get_tkong_lmting(seat),
                       md->get_tkong_after(), true);
}

int CSMahJudge::judgekong(short) { return RES_SWITCHED_OFF; }
int CSMahJudge::judgewait(short) { return RES_SWITCHED_OFF; }
int CSMahJudge::judgecwait(short) { return RES_SWITCHED_OFF; }
int CSMahJudge::judgepwait(short) { return RES_SWITCHED_OFF; }

int CSMahJudge::judgereplace(short seat) {
  if (const int code = opening(seat)) return code;
  if (mr->get_hua_num() == 0) return RES_SWITCHED_OFF;
  if (md->iscancel(seat)) return RES_CANCELLED;
  if (seat != md->get_who_play()) return RES_BAD_WHO;
  if (md->get_hu_idx(seat) != 0) return RES_HAVE_HU;
  if (md->getstate(0) != STATE_TOOK) return RES_BAD_STATE;
  MAHS stands;
  md->getstands(seat, stands);
  return mr->havehua(stands) ? RES_OK : RES_NOT_HELD;
}

int CSMahJudge::judgeplay(short seat) {
  if (const int code = opening(seat)) return code;
  if (md->get_hu_idx(seat) != 0) return RES_HAVE_HU;
  const unsigned char state = md->getstate(0);
  if (state != STATE_TOOK && state != STATE_CHOW && state != STATE_PUNG) return RES_BAD_STATE;
  if (seat != md->get_who_play()) return RES_BAD_WHO;
  if (state == STATE_TOOK && md->countdanfang(seat) != 1) return RES_NO_DANFANG;
  return RES_OK;
}

int CSMahJudge::judgetwait(short seat) {
  if (const int code = opening(seat)) return code;
  if (!md->get_can_twait()) return RES_SWITCHED_OFF;
  if (md->iscancel(seat)) return RES_CANCELLED;
  if (md->get_hu_idx(seat) != 0) return RES_HAVE_HU;
  if (md->is_just_waiting(seat)) return RES_BAD_STATE;
  if (md->iswaiting(seat)) return RES_WAITING;
  if (md->getstate(0) != STATE_TOOK) return RES_BAD_STATE;
  if (seat != md->get_who_play()) return RES_BAD_WHO;
  return fixtwait(seat) ? RES_OK : RES_NO_HU;
}

int CSMahJudge::judgehu(short seat) {
  if (const int code = opening(seat)) return code;
  if (md->iscancel(seat)) return RES_CANCELLED;
  if (md->gethulmting(seat)) return RES_SWITCHED_OFF;
  if (md->is_just_waiting(seat)) return RES_BAD_STATE;
  if (md->get_hu_idx(seat) != 0) return RES_HAVE_HU;
  const unsigned char state = md->getstate(0);
  bool robbed = false;
  switch (state) {
    case STATE_TOOK:
      if (seat != md->get_who_play()) return RES_BAD_WHO;
      break;
    case STATE_PLAYED: {
      if (!md->candiscard()) return RES_RULESET;
      if (seat == md->get_just_seat()) return RES_BAD_WHO;
      const unsigned char mah = md->get_just_played();
      if (md->is_hu_lmt(seat, mah)) return RES_LIMITED;
      TJOKERDATA jokers;
      md->get_joker_data(jokers);
      if (md->get_have_joker() && mr->isjoker(mah, jokers)) return RES_JOKER;
      if (iscaidiao(seat)) return RES_CAIDIAO;
      break;
    }
    case STATE_MKONG: robbed = md->can_rob_mkong(); break;
    case STATE_CKONG: robbed = md->can_rob_ckong(); break;
    case STATE_TKONG: robbed = md->can_rob_tkong(); break;
    case STATE_REPLACED: robbed = true; break;
    default: return RES_BAD_STATE;
  }
  if (state == STATE_REPLACED || (state >= STATE_MKONG && state <= STATE_TKONG)) {
    if (!robbed) return RES_RULESET;
    if (seat == md->get_who_play()) return RES_BAD_WHO;
    if (iscaidiao(seat)) return RES_CAIDIAO;
  }
  if (!fixhu(seat)) return RES_NO_HU;
  if (md->get_min_fan() >= 2 && !fix_min_fan(seat)) return RES_MIN_FAN;
  return RES_OK;
}

bool CSMahJudge::make_act_power() {
  if (!check()) return false;
  for (short seat = 0; seat < get_max_player(); ++seat) {
    long mask = POWER_NONE;
    if (judgehu(seat) == RES_OK) mask |= POWER_HU;
    if (judgereplace(seat) == RES_OK) mask |= POWER_REPLACE;
    if (judgechow(seat) == RES_OK) mask |= POWER_CHOW;
    if (judgepung(seat) == RES_OK) mask |= POWER_PUNG;
    if (judgemkong(seat) == RES_OK) mask |= POWER_MKONG;
    if (judgeckong(seat) == RES_OK) mask |= POWER_CKONG;
    if (judgetkong(seat) == RES_OK) mask |= POWER_TKONG;
    if (judgetwait(seat) == RES_OK) mask |= POWER_TWAIT;
    if (judgecwait(seat) == RES_OK) mask |= POWER_CWAIT;
    if (judgepwait(seat) == RES_OK)
      mask |= POWER_PWAIT | POWER_CANCEL;
    else if (mask != 0)
      mask |= POWER_CANCEL;
    if (judgeplay(seat) == RES_OK) mask |= POWER_PLAY;
    md->set_act_power(seat, mask);
  }
  return true;
}

// Meld lists.

bool CSMahJudge::test_claim(short seat, int power,
                            bool (CMahRule::*test)(const MAHS&, unsigned char, short, COMBS&),
                            COMBS& out) {
  out.clear();
  if (!can_act_power(seat, power)) return false;
  MAHS hands;
  md->gethands(seat, hands);
  (mr->*test)(hands, md->get_just_played(), md->get_just_seat(), out);
  return true;
}

bool CSMahJudge::testchow(short seat, COMBS& out) {
  return test_claim(seat, POWER_CHOW, &CMahRule::testchow, out);
}

bool CSMahJudge::testpung(short seat, COMBS& out) {
  return test_claim(seat, POWER_PUNG, &CMahRule::testpung, out);
}

bool CSMahJudge::testmkong(short seat, COMBS& out) {
  return test_claim(seat, POWER_MKONG, &CMahRule::testmkong, out);
}

bool CSMahJudge::testckong(short seat, COMBS& out) {
  out.clear();
  if (!can_act_power(seat, POWER_CKONG)) return false;
  MAHS stands;
  md->getstands(seat, stands);
  mr->testckong(stands, seat, out);
  return true;
}

bool CSMahJudge::testtkong(short seat, COMBS& out) {
  out.clear();
  if (!can_act_power(seat, POWER_TKONG)) return false;
  COMBS combs;
  MAHS stands;
  md->getcombs(seat, combs);
  md->getstands(seat, stands);
  mr->testtkong(combs, stands, out);
  return true;
}

bool CSMahJudge::testkong(short seat, COMBS& out) {
  out.clear();
  COMBS found;
  testmkong(seat, found);
  addcombs(out, found);
  testckong(seat, found);
  addcombs(out, found);
  testtkong(seat, found);
  addcombs(out, found);
  return can_act_power(seat, POWER_KONG);
}

// Win forms.

bool CSMahJudge::fixhu(short seat) {
  if (opening(seat) != RES_OK || mf == nullptr) return false;
  // The fan engine's separations, asked only whether one exists.
  MAHS mahs;
  md->get_hu_stands(seat, mahs);
  TJOKERDATA jokers;
  md->get_joker_data(jokers);
  mr->ordermahs(mahs, jokers);
  std::vector<short> types;
  md->get_sep_types(types);
  for (const short type : types) {
    if (type >= HAND_3N2 && type <= HAND_13YAO) {
      if (mr->has_sep_hu_stands(type, mahs, jokers)) return true;
      continue;
    }
    SEPHANDS found;
    if (mf->sep_to_extend_septype(seat, type, found) && !found.empty()) return true;
  }
  return false;
}

bool CSMahJudge::is_fix_3n2(short seat) {
  if (opening(seat) != RES_OK) return false;
  MAHS mahs;
  md->get_hu_stands(seat, mahs);
  TJOKERDATA jokers;
  md->get_joker_data(jokers);
  unsigned char counts[MAH_COUNT_SIZE] = {};
  unsigned char jokercnt = 0;
  mr->format_each_count(mahs, jokers, counts, jokercnt);
  return md->get_zi_chow() ? mr->HuTest_3n2Ex(counts, jokercnt) : mr->HuTest_3n2(counts, jokercnt);
}

bool CSMahJudge::is_fix_2n(short seat) {
  if (opening(seat) != RES_OK || md->countcombs(seat) != 0) return false;
  MAHS mahs;
  md->get_hu_stands(seat, mahs);
  TJOKERDATA jokers;
  md->get_joker_data(jokers);
  unsigned char counts[MAH_COUNT_SIZE] = {};
  unsigned char jokercnt = 0;
  mr->format_each_count(mahs, jokers, counts, jokercnt);
  return mr->HuTest_2n(counts, jokercnt);
}

bool CSMahJudge::is_fix_buda(short) { return false; }
bool CSMahJudge::is_fix_13yao(short) { return false; }

bool CSMahJudge::iscaidiao(short seat) {
  if (opening(seat) != RES_OK) return false;
  MAHS hands;
  md->gethands(seat, hands);
  TJOKERDATA jokers;
  md->get_joker_data(jokers);
  unsigned char counts[MAH_COUNT_SIZE] = {};
  unsigned char jokercnt = 0;
  mr->format_each_count(hands, jokers, counts, jokercnt);
  if (jokercnt == 0) return false;
  // One joker set aside as half of the pair: the rest must be complete.
  const int rest = jokercnt - 1;
  if (md->get_zi_chow() ? mr->HuTest_3nEx(counts, rest) : mr->HuTest_3n(counts, rest)) return true;
  return md->countcombs(seat) == 0 && mr->HuTest_2n(counts, rest);
}

bool CSMahJudge::fix_min_fan(short seat) {
  return check() && count_fan_point(seat) >= md->get_min_fan();
}

// What a search for waits needs of the table, read once.
struct CSMahJudge::WaitSearch {
  TJOKERDATA jokers;
  std::vector<short> types;  // the separable types of the table
  MAHS kinds;                // every tile kind, in the rule's order
  // The place of each tile kind in the rule object's hand order, -1 for
  // a code outside the tile set; a hand in that order stays in it when a
  // tile is put in by its place.
  std::array<short, 256> rank;
  // A joker of the table when every type is a standard or a pairs hand,
  // else 0. Whatever tile wins in a place, this joker wins there too, so
  // a place where it does not win needs no other tile tried.
  unsigned char wild = 0;
};

CSMahJudge::WaitSearch CSMahJudge::wait_search() {
  WaitSearch search;
  md->get_joker_data(search.jokers);
  md->get_sep_types(search.types);
  std::erase_if(search.types, [](short type) { return !separable_type(type); });
  MAHS all;
  mr->get_all_mahs(all);
  for (const unsigned char k : all) {
    if (std::find(search.kinds.begin(), search.kinds.end(), k) == search.kinds.end())
      search.kinds.push_back(k);
  }
  MAHS ordered = search.kinds;
  mr->ordermahs(ordered, search.jokers);
  search.rank.fill(-1);
  for (std::size_t i = 0; i < ordered.size(); ++i) search.rank[ordered[i]] = static_cast<short>(i);
  const bool standard = std::all_of(search.types.begin(), search.types.end(),
                                    [](short type) { return type == HAND_3N2 || type == HAND_2N; });
  if (standard && !search.jokers.jokers.empty()) search.wild = search.jokers.jokers.front();
  return search;
}

void CSMahJudge::put_in_order(const WaitSearch& search, MAHS& tiles, unsigned char mah) {
  const auto unranked = [&](unsigned char m) { return search.rank[m] < 0; };
  if (unranked(mah) || std::any_of(tiles.begin(), tiles.end(), unranked)) {
    tiles.push_back(mah);
    mr->ordermahs(tiles, search.jokers);
    return;
  }
  const auto after = std::find_if(tiles.begin(), tiles.end(), [&](unsigned char m) {
    return search.rank[m] > search.rank[mah];
  });
  tiles.insert(after, mah);
}

bool CSMahJudge::wins_as_any_type(const WaitSearch& search, const MAHS& mahs) {
  return std::any_of(search.types.begin(), search.types.end(), [&](short type) {
    return mr->has_sep_hu_stands(type, mahs, search.jokers);
  });
}

bool CSMahJudge::fixwait(short seat, MAHS* outs) {
  if (outs != nullptr) outs->clear();
  if (opening(seat) != RES_OK) return false;
  const WaitSearch search = wait_search();
  MAHS stands;
  md->getstands(seat, stands);
  mr->ordermahs(stands, search.jokers);
  MAHS tried;
  MAHS tiles;
  bool found = false;
  for (std::size_t i = 0; i < stands.size(); ++i) {
    const unsigned char d = stands[i];
    if (std::find(tried.begin(), tried.end(), d) != tried.end()) continue;
    tried.push_back(d);
    MAHS rest = stands;
    rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(i));
    if (search.wild != 0) {
      tiles = rest;
      put_in_order(search, tiles, search.wild);
      if (!wins_as_any_type(search, tiles)) continue;
    }
    for (const unsigned char k : search.kinds) {
      tiles = rest;
      put_in_order(search, tiles, k);
      if (!wins_as_any_type(search, tiles)) continue;
      if (outs == nullptr) return true;
      outs->push_back(d);
      found = true;
      break;
    }
  }
  return found;
}

bool CSMahJudge::fixtwait(short seat) { return fixwait(seat, nullptr); }

int CSMahJudge::test_twait_outs(short seat, MAHS& out) {
  fixwait(seat, &out);
  return RES_OK;
}

int CSMahJudge::testtwait(short seat, MAHS& out) {
  out.clear();
  if (opening(seat) != RES_OK) return RES_OK;
  const WaitSearch search = wait_search();
  MAHS hands;
  md->gethands(seat, hands);
  mr->ordermahs(hands, search.jokers);
  MAHS tiles;
  for (const unsigned char k : search.kinds) {
    tiles = hands;
    put_in_order(search, tiles, k);
    if (wins_as_any_type(search, tiles)) {
      out.push_back(k);
      break;
    }
  }
  return RES_OK;
}

bool CSMahJudge::countfan(short seat, COMBS& combs, std::vector<TFANCNT>& fans) {
  if (opening(seat) != RES_OK || mf == nullptr) return false;
  return mf->countfan(seat, combs, fans);
}

int CSMahJudge::count_fan_point(short seat) {
  COMBS combs;
  std::vector<TFANCNT> fans;
  if (!countfan(seat, combs, fans)) return 0;
  return mf->count_fan_point(fans);
}
