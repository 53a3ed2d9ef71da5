#include "client/CCMahJudge.h"

#include "client/CCMahJudgeEx.h"
#include "rules/CMFTRecycMng.h"
#include "rules/CMahData.h"
#include "rules/CMahRule.h"
#include "rules/HandType.h"
#include "rules/MahJokerGroups.h"

#include <algorithm>

namespace {

constexpr unsigned char kEast = 0x41;
constexpr unsigned char kNorth = 0x44;
// The hand types that can make a ready hand, as bits over the type numbers:
// the joker hand never does.
constexpr unsigned kReadyTypes = (1u << HAND_3N2) | (1u << HAND_2N) | (1u << HAND_2N1) |
                                 (1u << HAND_BUDA) | (1u << HAND_BUKAO) | (1u << HAND_ZUHELONG) |
                                 (1u << HAND_13YAO);

}  // namespace

CCMahJudge::~CCMahJudge() {
  CMahData::release_mah_data(md);
  CMahRule::release_mah_rule(mr);
  // The engine gives its evaluators back to the pool, so it goes before the
  // pool reference.
  CMahFan::release_mah_fan(mf);
  if (pool_held) done_mft_recyc();
}

bool CCMahJudge::oncreate() {
  md = CMahData::create_mah_data();
  mr = CMahRule::create_mah_rule();
  pool_held = init_mft_recyc() > 0;
  mf = CMahFan::create_mah_fan();
  if (md == nullptr || mr == nullptr || mf == nullptr) return false;
  mf->init(md, mr);
  md->setju(0);
  resetju();
  resetquan();
  resetpan();
  return true;
}

void CCMahJudge::set_max_player(short n) {
  if (!check()) return;
  md->set_max_player(n);
  mr->set_max_player(n);
}

short CCMahJudge::get_max_player() const { return check() ? md->get_max_player() : 4; }

bool CCMahJudge::can_act_power(short seat, long bits) const {
  if (!check() || !checkseat(seat)) return false;
  int word = 0;
  md->get_act_power(seat, word);
  return (word & bits) != 0;
}

int CCMahJudge::test_act_power(short seat, long bit, COMBS& out) {
  out.clear();
  switch (bit) {
    case POWER_CHOW: return testchow(seat, out);
    case POWER_PUNG: return testpung(seat, out);
    case POWER_MKONG: return testmkong(seat, out);
    case POWER_CKONG: return testckong(seat, out);
    case POWER_TKONG: return testtkong(seat, out);
    case POWER_KONG: return testkong(seat, out);
    default: return 0;
  }
}

int CCMahJudge::judgehu(short seat) {
  if (const int r = seatguard(seat)) return r;
  if (md->iscancel(seat)) return RES_CANCELLED;
  if (md->gethulmting(seat)) return RES_SWITCHED_OFF;
  if (md->is_just_waiting(seat)) return RES_BAD_STATE;
  const short turn = md->get_who_play();
  switch (md->getstate(0)) {
    case STATE_TOOK:
      if (seat != turn) return RES_BAD_WHO;
      break;
    case STATE_PLAYED: {
      const unsigned char played = md->get_just_played();
      if (!md->candiscard()) return RES_RULESET;
      if (seat == md->get_just_seat()) return RES_BAD_WHO;
      if (md->is_hu_lmt(seat, played)) return RES_LIMITED;
      if (md->get_have_joker() && mr->isjoker(played, jokerdata())) return RES_JOKER;
      if (iscaidiao(seat)) return RES_CAIDIAO;
      break;
    }
    case STATE_MKONG:
    case STATE_CKONG:
    case STATE_TKONG: {
      const unsigned char state = md->getstate(0);
      const bool robbable = state == STATE_MKONG   ? md->can_rob_mkong()
                            : state == STATE_CKONG ? md->can_rob_ckong()
                                                   : md->can_rob_tkong();
      if (!robbable) return RES_RULESET;
      if (seat == turn) return RES_BAD_WHO;
      if (iscaidiao(seat)) return RES_CAIDIAO;
      break;
    }
    case STATE_REPLACED:
      if (seat == turn) return RES_BAD_WHO;
      if (iscaidiao(seat)) return RES_CAIDIAO;
      break;
    default: return RES_BAD_STATE;
  }
  if (!fixhu(seat)) return RES_NO_HU;
  if (md->get_min_fan() >= 2 && !fix_min_fan(seat)) return RES_MIN_FAN;
  return RES_OK;
}

int CCMahJudge::judgereplace(short seat) {
  if (const int r = seatguard(seat)) return r;
  if (mr->get_hua_num() == 0) return RES_SWITCHED_OFF;
  if (md->iscancel(seat)) return RES_CANCELLED;
  if (seat != md->get_who_play()) return RES_BAD_WHO;
  if (md->getstate(0) != STATE_TOOK) return RES_BAD_STATE;
  if (!mr->havehua(stands(seat))) return RES_NOT_HELD;
  return RES_OK;
}

int CCMahJudge::judgeplay(short seat) {
  if (const int r = seatguard(seat)) return r;
  const unsigned char state = md->getstate(0);
  if (state != STATE_TOOK && state != STATE_CHOW && state != STATE_PUNG) return RES_BAD_STATE;
  if (seat != md->get_who_play()) return RES_BAD_WHO;
  if (state == STATE_TOOK && md->countdanfang(seat) != 1) return RES_NO_DANFANG;
  return RES_OK;
}

int CCMahJudge::judgeclaim(short seat, bool on, bool limited, bool joker_ok, bool discarder_ok) {
  if (!on) return RES_SWITCHED_OFF;
  if (md->iscancel(seat)) return RES_CANCELLED;
  if (md->iswaiting(seat)) return RES_WAITING;
  if (md->getstate(0) != STATE_PLAYED) return RES_BAD_STATE;
  if (!discarder_ok) return RES_BAD_WHO;
  if (limited) return RES_LIMITED;
  if (!joker_ok && mr->isjoker(md->get_just_played(), jokerdata())) return RES_JOKER;
  return RES_OK;
}

int CCMahJudge::judgechow(short seat) {
  if (const int r = seatguard(seat)) return r;
  const unsigned char tile = md->get_just_played();
  if (const int r = judgeclaim(seat, md->get_can_chow(), md->is_chow_lmt(seat, tile),
                               md->can_chow_joker(),
                               seat == nextplaying(md->get_just_seat())))
    return r;
  MAHS hand;
  md->gethands(seat, hand);
  return mr->canchow(hand, tile) ? RES_OK : RES_NO_MELD;
}

int CCMahJudge::judgepung(short seat) {
  if (const int r = seatguard(seat)) return r;
  const unsigned char tile = md->get_just_played();
  if (const int r = judgeclaim(seat, md->get_can_pung(), md->is_pung_lmt(seat, tile),
                               md->can_joker_pung(), seat != md->get_just_seat()))
    return r;
  MAHS hand;
  md->gethands(seat, hand);
  return mr->canpung(hand, tile) ? RES_OK : RES_NO_MELD;
}

int CCMahJudge::judgemkong(short seat) {
  if (const int r = seatguard(seat)) return r;
  const unsigned char tile = md->get_just_played();
  if (const int r = judgeclaim(seat, md->get_can_mkong(), md->is_kong_lmt(seat, tile),
                               md->can_joker_mkong(), seat != md->get_just_seat()))
    return r;
  MAHS hand;
  md->gethands(seat, hand);
  return mr->canmkong(hand, tile) ? RES_OK : RES_NO_MELD;
}

int CCMahJudge::judgeownkong(short seat, bool on) {
  if (!on) return RES_SWITCHED_OFF;
  if (md->iscancel(seat)) return RES_CANCELLED;
  if (md->iswaiting(seat)) return RES_WAITING;
  const unsigned char state = md->getstate(0);
  const bool after_claim = md->get_ckong_after() && (state == STATE_CHOW || state == STATE_PUNG);
  if (state != STATE_TOOK && !after_claim) return RES_BAD_STATE;
  if (seat != md->get_who_play()) return RES_BAD_WHO;
  return RES_OK;
}

int CCMahJudge::judgeckong(short seat) {
  if (const int r = seatguard(seat)) return r;
  if (const int r = judgeownkong(seat, md->get_can_ckong())) return r;
  MAHS hand, danfang;
  md->gethands(seat, hand);
  md->getdanfang(seat, danfang);
  if (danfang.size() != 1 || !mr->canckong(hand, danfang.front())) return RES_NO_MELD;
  return RES_OK;
}

int CCMahJudge::judgetkong(short seat) {
  if (const int r = seatguard(seat)) return r;
  if (const int r = judgeownkong(seat, md->get_can_tkong())) return r;
  COMBS melds;
  md->getcombs(seat, melds);
  return mr->cantkong(melds, stands(seat)) ? RES_OK : RES_NO_MELD;
}

int CCMahJudge::judgekong(short) { return RES_SWITCHED_OFF; }
int CCMahJudge::judgewait(short) { return RES_SWITCHED_OFF; }

int CCMahJudge::judgetwait(short seat) {
  if (const int r = seatguard(seat)) return r;
  if (!md->get_can_twait()) return RES_SWITCHED_OFF;
  if (md->iscancel(seat)) return RES_CANCELLED;
  if (md->is_just_waiting(seat)) return RES_BAD_STATE;
  if (md->iswaiting(seat)) return RES_WAITING;
  if (md->getstate(0) != STATE_TOOK) return RES_BAD_STATE;
  if (seat != md->get_who_play()) return RES_BAD_WHO;
  return fixtwait(seat) ? RES_OK : RES_NO_HU;
}

int CCMahJudge::judgecwait(short) { return RES_SWITCHED_OFF; }
int CCMahJudge::judgepwait(short) { return RES_SWITCHED_OFF; }

int CCMahJudge::testchow(short seat, COMBS& out) {
  out.clear();
  if (!can_act_power(seat, POWER_CHOW)) return 0;
  MAHS hand;
  md->gethands(seat, hand);
  mr->testchow(hand, md->get_just_played(), md->get_just_seat(), out);
  return 1;
}

int CCMahJudge::testpung(short seat, COMBS& out) {
  out.clear();
  if (!can_act_power(seat, POWER_PUNG)) return 0;
  MAHS hand;
  md->gethands(seat, hand);
  mr->testpung(hand, md->get_just_played(), md->get_just_seat(), out);
  return 1;
}

int CCMahJudge::testmkong(short seat, COMBS& out) {
  out.clear();
  if (!can_act_power(seat, POWER_MKONG)) return 0;
  MAHS hand;
  md->gethands(seat, hand);
  mr->testmkong(hand, md->get_just_played(), md->get_just_seat(), out);
  return 1;
}

int CCMahJudge::testckong(short seat, COMBS& out) {
  out.clear();
  if (!can_act_power(seat, POWER_CKONG)) return 0;
  mr->testckong(stands(seat), seat, out);
  return 1;
}

int CCMahJudge::testtkong(short seat, COMBS& out) {
  out.clear();
  if (!can_act_power(seat, POWER_TKONG)) return 0;
  COMBS melds;
  md->getcombs(seat, melds);
  mr->testtkong(melds, stands(seat), out);
  return 1;
}

int CCMahJudge::testkong(short seat, COMBS& out) {
  out.clear();
  COMBS part;
  testmkong(seat, part);
  addcombs(out, part);
  testckong(seat, part);
  addcombs(out, part);
  testtkong(seat, part);
  addcombs(out, part);
  return 1;
}

bool CCMahJudge::is_ready_win(MAHS mahs, const std::vector<short>& types,
                              const TJOKERDATA& jokers) {
  mr->ordermahs(mahs, jokers);
  for (const short type : types) {
    if (type < 0 || type > HAND_13YAO || (kReadyTypes & (1u << type)) == 0) continue;
    if (mr->has_sep_hu_stands(type, mahs, jokers)) return true;
  }
  return false;
}

CCMahJudge::Candidates CCMahJudge::candidates(const std::vector<short>& types,
                                              const TJOKERDATA& jokers) {
  MAHS all, distinct;
  mr->get_all_mahs(all);
  somes_ones(all, distinct);
  // Only the pairs and sets hands (types 1 and 2) are known to treat every
  // lone tile alike; with any other type in use every candidate is tried.
  const bool plain_types = std::all_of(
      types.begin(), types.end(), [](short type) { return type == HAND_3N2 || type == HAND_2N; });
  CLMR* grd = mr->getgrd();
  Candidates cands;
  for (const unsigned char mah : distinct) {
    Candidate cand{mah, true, {}};
    if (plain_types && grd != nullptr && !mr->isjoker(mah, jokers) && !mr->isinstd(mah, jokers)) {
      const auto pungs = grd->pungs.find(mah);
      cand.always = pungs == grd->pungs.end() ||
                    std::none_of(pungs->second.begin(), pungs->second.end(),
                                 [&](const MAHS& g) { return g == MAHS(3, mah); });
      if (const auto chows = grd->chows.find(mah); chows != grd->chows.end()) {
        for (const MAHS& chow : chows->second) {
          for (const unsigned char other : chow) {
            if (other != mah) cand.partners.push_back(other);
          }
        }
      }
    }
    cands.push_back(std::move(cand));
  }
  return cands;
}

bool CCMahJudge::first_ready(MAHS hand, const Candidates& cands, const std::vector<short>& types,
                             const TJOKERDATA& jokers, unsigned char& win) {
  // A candidate that the hand neither holds nor meets in a filed chow can
  // only stand in a pair or a set with jokers, where its pung does as well
  // as any chow: all such lone candidates win alike, so the first one
  // answers for the rest.
  unsigned char counts[256] = {};
  for (const unsigned char mah : hand) ++counts[mah];
  int lone = -1;
  hand.push_back(0);
  for (const Candidate& cand : cands) {
    const bool alone = !cand.always && counts[cand.mah] == 0 &&
                       std::none_of(cand.partners.begin(), cand.partners.end(),
                                    [&](unsigned char other) { return counts[other] != 0; });
    bool wins = false;
    if (alone && lone >= 0) {
      wins = lone != 0;
    } else {
      hand.back() = cand.mah;
      wins = is_ready_win(hand, types, jokers);
      if (alone) lone = wins ? 1 : 0;
    }
    if (wins) {
      win = cand.mah;
      return true;
    }
  }
  return false;
}

bool CCMahJudge::ready_discard(const MAHS& tiles, unsigned char out, const Candidates& cands,
                               const std::vector<short>& types, const TJOKERDATA& jokers) {
  MAHS hand = tiles;
  delmah(hand, out);
  unsigned char win = 0;
  return first_ready(std::move(hand), cands, types, jokers, win);
}

int CCMahJudge::test_twait_outs(short seat, MAHS& outs) {
  outs.clear();
  if (seatguard(seat) != RES_OK) return RES_OK;
  const MAHS tiles = stands(seat);
  MAHS discards;
  somes_ones(tiles, discards);
  std::vector<short> types;
  md->get_sep_types(types);
  const TJOKERDATA jokers = jokerdata();
  const Candidates cands = candidates(types, jokers);
  for (const unsigned char out : discards) {
    if (ready_discard(tiles, out, cands, types, jokers)) outs.push_back(out);
  }
  return RES_OK;
}

int CCMahJudge::testtwait(short seat, MAHS& waits) {
  waits.clear();
  if (seatguard(seat) != RES_OK) return RES_OK;
  MAHS hand;
  md->gethands(seat, hand);
  std::vector<short> types;
  md->get_sep_types(types);
  const TJOKERDATA jokers = jokerdata();
  unsigned char win = 0;
  if (first_ready(std::move(hand), candidates(types, jokers), types, jokers, win))
    waits.push_back(win);
  return RES_OK;
}

bool CCMahJudge::iscaidiao(short seat) {
  if (seatguard(seat) != RES_OK) return false;
  MAHS hand;
  md->gethands(seat, hand);
  unsigned char counts[MAH_COUNT_SIZE] = {};
  unsigned char jokers = 0;
  mr->format_each_count(hand, jokerdata(), counts, jokers);
  if (jokers == 0) return false;
  const int rest = jokers - 1;
  if (md->get_zi_chow() ? mr->HuTest_3nEx(counts, rest) : mr->HuTest_3n(counts, rest)) return true;
  return md->countcombs(seat) == 0 && mr->HuTest_2n(counts, rest);
}

bool CCMahJudge::fixhu(short seat) {
  if (seatguard(seat) != 0 || mf == nullptr) return false;
  SEPHANDS seps;
  mf->sep_hu_stands(seat, seps);
  return !seps.empty();
}

bool CCMahJudge::is_fix_3n2(short seat) {
  if (seatguard(seat) != RES_OK) return false;
  MAHS tiles;
  md->get_hu_stands(seat, tiles);
  unsigned char counts[MAH_COUNT_SIZE] = {};
  unsigned char jokers = 0;
  mr->format_each_count(tiles, jokerdata(), counts, jokers);
  return md->get_zi_chow() ? mr->HuTest_3n2Ex(counts, jokers) : mr->HuTest_3n2(counts, jokers);
}

bool CCMahJudge::is_fix_2n(short seat) {
  if (seatguard(seat) != 0 || md->countcombs(seat) != 0) return false;
  MAHS tiles;
  md->get_hu_stands(seat, tiles);
  unsigned char counts[MAH_COUNT_SIZE] = {};
  unsigned char jokers = 0;
  mr->format_each_count(tiles, jokerdata(), counts, jokers);
  return mr->HuTest_2n(counts, jokers);
}

bool CCMahJudge::is_fix_buda(short) { return false; }
bool CCMahJudge::is_fix_13yao(short) { return false; }
bool CCMahJudge::fix_min_fan(short) { return true; }

bool CCMahJudge::fixtwait(short seat) {
  if (seatguard(seat) != RES_OK) return false;
  const MAHS tiles = stands(seat);
  MAHS discards;
  somes_ones(tiles, discards);
  std::vector<short> types;
  md->get_sep_types(types);
  const TJOKERDATA jokers = jokerdata();
  const Candidates cands = candidates(types, jokers);
  return std::any_of(discards.begin(), discards.end(), [&](unsigned char out) {
    return ready_discard(tiles, out, cands, types, jokers);
  });
}

void CCMahJudge::resetju() {
  if (md == nullptr) return;
  md->setquan(0);
  md->set_quan_feng(kEast);
  md->set_first_banker(0);
  md->setbanker(0);
}

void CCMahJudge::resetquan() {
  if (md == nullptr) return;
  md->setpan(0);
  for (short seat = 0; seat < md->get_max_player(); ++seat) {
    md->set_hu_type(seat, 0);
    md->set_hu_idx(seat, 0);
    md->setdiscard(seat, 0);
  }
  md->set_end_type(0);
  md->set_lao_zhuang(0);
}

void CCMahJudge::resetpan() {
  if (md == nullptr) return;
  md->clearchips();
  md->clearstates();
  md->clearwalls();
  md->setasc(0);
  md->setdesc(1);
  md->set_first_asc(0);
  md->set_first_desc(1);
  md->set_first_seat(0);
  md->clearopens();
  md->clearinvlds();
  for (short seat = 0; seat < md->get_max_player(); ++seat) md->settrust(seat, false);
  md->clear_all_playeds();
  md->clear_joker_data();
  md->set_who_play(0);
  md->set_just_replaced(0);
  md->set_just_played(0);
  md->set_just_seat(0);
  md->set_just_took(0);
  md->set_just_kong(0);
  md->set_just_index(0);
}

void CCMahJudge::initpan() {
  if (!check()) return;
  md->set_end_type(0);
  for (short seat = 0; seat < md->get_max_player(); ++seat) {
    md->resetplayer(seat);
    md->clearspecfs(seat);
    md->clear_specf_danfang(seat);
  }
}

int CCMahJudge::make_act_power() { return 1; }

bool CCMahJudge::initgroups() {
  if (!check()) return false;
  MAHGROUPS groups;
  mr->clearchows();
  md->getchows(groups);
  mr->addchows(groups);
  mr->clearpungs();
  md->getpungs(groups);
  mr->addpungs(groups);
  mr->clearmkongs();
  mr->clearckongs();
  mr->cleartkongs();
  md->getkongs(groups);
  mr->addmkongs(groups);
  mr->addckongs(groups);
  mr->addtkongs(groups);
  return true;
}

bool CCMahJudge::init_joker_groups() {
  if (!check()) return false;
  init_joker_chows();
  init_joker_pungs();
  init_joker_mkongs();
  init_joker_ckongs();
  init_joker_tkongs();
  init_instd_chows();
  return true;
}

bool CCMahJudge::init_joker_chows() {
  if (!check()) return false;
  if (md->can_joker_chow() || md->can_chow_joker()) return true;
  MahJokerGroups::del_joker_chows(*md, *mr);
  return true;
}

bool CCMahJudge::init_joker_pungs() {
  if (!check()) return false;
  if (md->can_joker_pung()) return true;
  MahJokerGroups::del_joker_melds(*md, *mr, 3, &CMahRule::delpung);
  return true;
}

bool CCMahJudge::init_joker_mkongs() {
  if (!check()) return false;
  if (md->can_joker_mkong()) return true;
  MahJokerGroups::del_joker_melds(*md, *mr, 4, &CMahRule::delmkong);
  return true;
}

bool CCMahJudge::init_joker_ckongs() {
  if (!check()) return false;
  if (md->can_joker_ckong()) return true;
  MahJokerGroups::del_joker_melds(*md, *mr, 4, &CMahRule::delckong);
  return true;
}

bool CCMahJudge::init_joker_tkongs() {
  if (!check()) return false;
  if (md->can_joker_tkong()) return true;
  MahJokerGroups::del_joker_melds(*md, *mr, 4, &CMahRule::deltkong);
  return true;
}

bool CCMahJudge::init_instd_chows() {
  if (!check()) return false;
  if (!md->get_have_instd()) return true;
  MahJokerGroups::add_instd_chows(*md, *mr);
  return true;
}

void CCMahJudge::startgame() {
  resetpan();
  initpan();
  initgroups();
}

void CCMahJudge::endgame() {
  if (md != nullptr) md->set_game_step_id(0);
}

int CCMahJudge::replace(short seat, unsigned char mah) {
  if (const int r = replace2(seat, mah)) return r;
  const int r = replace3(seat, mah);
  if (r == RES_OK) orderhand(seat);
  return r;
}

int CCMahJudge::take(short seat, unsigned char mah) {
  if (const int r = take2(seat, mah)) return r;
  const int r = take3(seat, mah);
  if (r == RES_OK) orderhand(seat);
  return r;
}

int CCMahJudge::play(short seat, unsigned char mah) {
  if (const int r = play2(seat, mah)) return r;
  const int r = play3(seat, mah);
  if (r == RES_OK) orderhand(seat);
  return r;
}

int CCMahJudge::chow(short seat, const TCOMB& comb) {
  if (const int r = chow2(seat, TCOMB(comb))) return r;
  return chow3(seat, TCOMB(comb));
}

int CCMahJudge::pung(short seat, const TCOMB& comb) {
  if (const int r = pung2(seat, TCOMB(comb))) return r;
  return pung3(seat, TCOMB(comb));
}

int CCMahJudge::mkong(short seat, const TCOMB& comb) {
  if (const int r = mkong2(seat, TCOMB(comb))) return r;
  return mkong3(seat, TCOMB(comb));
}

int CCMahJudge::ckong(short seat, const TCOMB& comb) {
  if (const int r = ckong2(seat, TCOMB(comb))) return r;
  return ckong3(seat, TCOMB(comb));
}

int CCMahJudge::tkong(short seat, const TCOMB& comb) {
  if (const int r = tkong2(seat, TCOMB(comb))) return r;
  return tkong3(seat, TCOMB(comb));
}

int CCMahJudge::cancel(short seat) {
  if (const int r = seatguard(seat)) return r;
  md->setcancel(seat, true);
  md->set_act_power(seat, POWER_NONE);
  return RES_OK;
}

int CCMahJudge::mahjong(short seat) {
  if (const int r = seatguard(seat)) return r;
  const short turn = md->get_who_play();
  unsigned char hutype = 0;
  switch (md->getstate(0)) {
    case STATE_TOOK: hutype = 1; break;
    case STATE_PLAYED:
      if (seat == md->get_just_seat()) {
        hutype = 1;
      } else {
        hutype = 2;
        md->setdiscard(seat, md->get_just_seat());
      }
      break;
    case STATE_MKONG:
      hutype = 3;
      md->setdiscard(seat, turn);
      md->add_invld_mkong(turn, 1);
      break;
    case STATE_CKONG:
      hutype = 3;
      md->setdiscard(seat, turn);
      md->add_invld_ckong(turn, 1);
      break;
    case STATE_TKONG:
      hutype = 3;
      md->setdiscard(seat, turn);
      md->add_invld_tkong(turn, 1);
      break;
    case STATE_REPLACED:
      hutype = 4;
      md->setdiscard(seat, turn);
      break;
    default: return RES_BAD_STATE;
  }
  md->set_hu_type(seat, hutype);
  COMBS groups;
  FANCNTS fans;
  countfan(seat, groups, fans);
  COMBS hucombs;
  md->getcombs(seat, hucombs);
  addcombs(hucombs, groups);
  md->set_hu_combs(seat, hucombs);
  md->set_hu_fancnts(seat, fans);
  md->set_hu_ftpoint(seat, mf != nullptr ? mf->count_fan_point(fans) : 0);
  md->set_end_type(hutype);
  return RES_OK;
}

int CCMahJudge::twait(short seat, bool own) {
  if (const int r = seatguard(seat)) return r;
  if (own) {
    MAHS outs;
    test_twait_outs(seat, outs);
    if (outs.empty()) return RES_NO_TWAIT;
    MAHS limits = stands(seat);
    delmahs(limits, outs);
    md->set_play_lmts(seat, limits);
  }
  md->set_just_waiting(seat, true);
  return RES_OK;
}

int CCMahJudge::huwait(short seat) {
  if (const int r = seatguard(seat)) return r;
  if (!md->iswaiting(seat)) return RES_BAD_STATE;
  MAHS waits;
  md->getwaits(seat, waits);
  int best = 0;
  COMBS best_groups;
  FANCNTS best_fans;
  for (const unsigned char wait : waits) {
    md->setdanfang(seat, wait);
    COMBS groups;
    FANCNTS fans;
    countfan(seat, groups, fans);
    const int points = mf != nullptr ? mf->count_fan_point(fans) : 0;
    if (points > best) {
      best = points;
      best_groups = std::move(groups);
      best_fans = std::move(fans);
    }
  }
  md->set_hu_type(seat, 6);
  COMBS hucombs;
  md->getcombs(seat, hucombs);
  addcombs(hucombs, best_groups);
  md->set_hu_combs(seat, hucombs);
  md->set_hu_fancnts(seat, best_fans);
  md->set_hu_ftpoint(seat, best);
  return RES_OK;
}

int CCMahJudge::hu_all_wait() {
  if (!check()) return RES_NO_TABLE;
  for (short seat = 0; seat < get_max_player(); ++seat) {
    if (md->iswaiting(seat)) huwait(seat);
  }
  return RES_OK;
}

int CCMahJudge::waiting(short seat, bool own) {
  if (const int r = seatguard(seat)) return r;
  md->set_just_waiting(seat, false);
  md->setwaiting(seat, true);
  if (own) {
    md->set_play_lmts(seat, stands(seat));
    MAHS waits;
    testtwait(seat, waits);
    md->setwaits(seat, waits);
  }
  return RES_OK;
}

int CCMahJudge::replace1(short seat, unsigned char) { return judgereplace(seat); }
int CCMahJudge::replace2(short seat, unsigned char mah) { return play2(seat, mah); }

int CCMahJudge::replace3(short seat, unsigned char mah) {
  if (const int r = seatguard(seat)) return r;
  md->set_just_replaced(mah);
  md->addflower(seat, mah);
  md->addstate(STATE_REPLACED);
  md->set_who_play(seat);
  md->clear_all_cancel();
  return RES_OK;
}

int CCMahJudge::take1(short seat, unsigned char) {
  if (const int r = seatguard(seat)) return r;
  const unsigned char state = md->getstate(0);
  return state == STATE_CHOW || state == STATE_PUNG ? RES_BAD_STATE : RES_OK;
}

int CCMahJudge::take2(short seat, unsigned char mah) {
  if (const int r = seatguard(seat)) return r;
  MAHS danfang;
  md->getdanfang(seat, danfang);
  if (danfang.size() == 1) {
    md->addhand(seat, danfang.front());
    md->cleardanfang(seat);
  }
  if (md->counthands(seat) % 3 == 1) {
    md->setdanfang(seat, mah);
  } else {
    md->addhand(seat, mah);
  }
  if (md->getstate(0) == STATE_PLAYED) {
    md->addout(md->get_just_seat(), md->get_just_played());
    md->add_all_played(md->get_just_played());
  }
  return RES_OK;
}

int CCMahJudge::take3(short seat, unsigned char mah) {
  if (const int r = seatguard(seat)) return r;
  md->addtook(seat, mah);
  md->addstate(STATE_TOOK);
  md->set_who_play(seat);
  md->clear_all_cancel();
  md->set_just_took(mah);
  return RES_OK;
}

int CCMahJudge::play1(short seat, unsigned char mah) {
  if (const int r = seatguard(seat)) return r;
  const unsigned char state = md->getstate(0);
  if (state != STATE_TOOK && state != STATE_CHOW && state != STATE_PUNG) return RES_BAD_STATE;
  if (seat != md->get_who_play()) return RES_BAD_WHO;
  if (md->count_play_lmts(seat) > 0 && md->is_play_lmt(seat, mah)) return RES_LIMITED;
  return RES_OK;
}

int CCMahJudge::play2(short seat, unsigned char mah) {
  if (const int r = seatguard(seat)) return r;
  MAHS danfang;
  md->getdanfang(seat, danfang);
  if (danfang.size() != 1) return md->del_hand_forc(seat, mah) ? RES_OK : RES_NOT_HELD;
  if (danfang.front() != mah) {
    if (!md->del_hand_forc(seat, mah)) return RES_NOT_HELD;
    md->addhand(seat, danfang.front());
  }
  md->cleardanfang(seat);
  return RES_OK;
}

int CCMahJudge::play3(short seat, unsigned char mah) {
  if (const int r = seatguard(seat)) return r;
  md->set_just_played(mah);
  md->set_just_seat(seat);
  md->addplayed(seat, mah);
  md->addstate(STATE_PLAYED);
  md->set_who_play(nextplaying(md->get_who_play()));
  md->clear_all_cancel();
  if (mr->isjoker(mah, jokerdata())) {
    md->add_played_joker(seat, mah);
  } else {
    md->clear_played_jokers(seat);
  }
  if (md->is_just_waiting(seat)) {
    md->set_just_waiting(seat, false);
    md->setwaiting(seat, true);
    md->set_play_lmts(seat, stands(seat));
    MAHS waits;
    testtwait(seat, waits);
    md->setwaits(seat, waits);
  }
  return RES_OK;
}

int CCMahJudge::chow1(short seat, const TCOMB& comb) {
  return checkcomb(comb) ? judgechow(seat) : RES_BAD_SEAT;
}
int CCMahJudge::pung1(short seat, const TCOMB& comb) {
  return checkcomb(comb) ? judgepung(seat) : RES_BAD_SEAT;
}
int CCMahJudge::mkong1(short seat, const TCOMB& comb) {
  return checkcomb(comb) ? judgemkong(seat) : RES_BAD_SEAT;
}
int CCMahJudge::ckong1(short seat, const TCOMB& comb) {
  return checkcomb(comb) ? judgeckong(seat) : RES_BAD_SEAT;
}
int CCMahJudge::tkong1(short seat, const TCOMB& comb) {
  return checkcomb(comb) ? judgetkong(seat) : RES_BAD_SEAT;
}

int CCMahJudge::layclaim(short seat, const TCOMB& comb) {
  if (const int r = seatguard(seat)) return r;
  MAHS taken = comb.mahs;
  if (!delmahs(taken, comb.outmahs)) return RES_BAD_SEAT;
  if (!md->del_hands_forc(seat, taken)) return RES_NOT_HELD;
  md->addcomb(seat, comb);
  return RES_OK;
}

int CCMahJudge::chow2(short seat, const TCOMB& comb) { return layclaim(seat, comb); }
int CCMahJudge::pung2(short seat, const TCOMB& comb) { return layclaim(seat, comb); }
int CCMahJudge::mkong2(short seat, const TCOMB& comb) { return layclaim(seat, comb); }

int CCMahJudge::ckong2(short seat, const TCOMB& comb) {
  if (const int r = seatguard(seat)) return r;
  if (comb.mahs.empty()) return RES_BAD_SEAT;
  MAHS danfang;
  md->getdanfang(seat, danfang);
  if (danfang.size() != 1) {
    if (!md->del_hands_forc(seat, comb.mahs)) return RES_NOT_HELD;
  } else if (danfang.front() == comb.mahs.front()) {
    MAHS rest = comb.mahs;
    delmah(rest, danfang.front());
    if (!md->del_hands_forc(seat, rest)) return RES_NOT_HELD;
    md->cleardanfang(seat);
  } else {
    if (!md->del_hands_forc(seat, comb.mahs)) return RES_NOT_HELD;
    md->addhand(seat, danfang.front());
    md->cleardanfang(seat);
  }
  md->addcomb(seat, comb);
  return RES_OK;
}

int CCMahJudge::tkong2(short seat, const TCOMB& comb) {
  if (const int r = seatguard(seat)) return r;
  if (comb.mahs.empty()) return RES_BAD_SEAT;
  const unsigned char added = comb.mahs.front();
  MAHS danfang;
  md->getdanfang(seat, danfang);
  if (danfang.size() == 1) {
    if (danfang.front() != added) {
      if (!md->del_hand_forc(seat, added)) return RES_NOT_HELD;
      md->addhand(seat, danfang.front());
    }
    md->cleardanfang(seat);
  } else if (!md->del_hand_forc(seat, added)) {
    return RES_NOT_HELD;
  }
  COMBS melds;
  md->getcombs(seat, melds);
  const auto pung = std::find_if(melds.begin(), melds.end(), [&](const TCOMB& meld) {
    return meld.kind == TCOMB::KIND_PUNG && !meld.mahs.empty() && meld.mahs.front() == added;
  });
  if (pung != melds.end()) {
    pung->kind = TCOMB::KIND_TKONG;
    pung->mahs.push_back(added);
    pung->valmahs.push_back(added);
    pung->outmahs = comb.outmahs;
  }
  md->setcombs(seat, melds);
  return RES_OK;
}

int CCMahJudge::finishclaim(short seat, const TCOMB& comb, unsigned char state) {
  if (const int r = seatguard(seat)) return r;
  md->addstate(state);
  md->set_who_play(seat);
  if (state == STATE_MKONG && !comb.outmahs.empty()) md->set_just_kong(comb.outmahs.front());
  if ((state == STATE_CKONG || state == STATE_TKONG) && !comb.mahs.empty())
    md->set_just_kong(comb.mahs.front());
  md->clear_all_cancel();
  // A kong of the turn seat's own tiles takes nothing from anybody.
  if (state == STATE_CHOW || state == STATE_PUNG || state == STATE_MKONG) {
    countchengbao(seat, comb.seat);
    countfchengbao(comb.seat, seat);
  }
  return RES_OK;
}

int CCMahJudge::chow3(short seat, const TCOMB& comb) { return finishclaim(seat, comb, STATE_CHOW); }
int CCMahJudge::pung3(short seat, const TCOMB& comb) { return finishclaim(seat, comb, STATE_PUNG); }
int CCMahJudge::mkong3(short seat, const TCOMB& comb) {
  return finishclaim(seat, comb, STATE_MKONG);
}
int CCMahJudge::ckong3(short seat, const TCOMB& comb) {
  return finishclaim(seat, comb, STATE_CKONG);
}
int CCMahJudge::tkong3(short seat, const TCOMB& comb) {
  return finishclaim(seat, comb, STATE_TKONG);
}

namespace {

// The seat's melds of kinds 1, 2, 3 and 5 taken from `from`.
int melds_from(const CMahData& md, short seat, short from) {
  COMBS melds;
  md.getcombs(seat, melds);
  return static_cast<int>(std::count_if(melds.begin(), melds.end(), [&](const TCOMB& meld) {
    return meld.kind != TCOMB::KIND_CKONG && meld.kind >= TCOMB::KIND_CHOW &&
           meld.kind <= TCOMB::KIND_TKONG && meld.seat == from;
  }));
}

}  // namespace

void CCMahJudge::countchengbao(short seat, short from) {
  if (!check()) return;
  if (melds_from(*md, seat, from) == md->getchengbao() && !md->iscbseat(seat, from))
    md->addcbseat(seat, from);
}

void CCMahJudge::countfchengbao(short from, short seat) {
  if (!check()) return;
  if (melds_from(*md, seat, from) == md->getfchengbao() && !md->isfcbseat(from, seat))
    md->addfcbseat(from, seat);
}

void CCMahJudge::orderhand(short seat) {
  if (seatguard(seat) != RES_OK) return;
  MAHS hand;
  md->gethands(seat, hand);
  mr->ordermahs(hand, jokerdata());
  md->sethands(seat, hand);
}

int CCMahJudge::changebanker() {
  if (!check()) return 0;
  const unsigned char end = md->get_end_type();
  if (md->get_banker_type() == 0 && end == 5) return 1;
  if (end == 1 || end == 2 || end == 3) return md->getbanker() != md->get_hu_seat(1) ? 1 : 0;
  return 0;
}

bool CCMahJudge::countfan(short seat, COMBS& combs, FANCNTS& fans) {
  return mf != nullptr && check() && mf->countfan(seat, combs, fans);
}

int CCMahJudge::count_fan_point(short seat) {
  COMBS combs;
  FANCNTS fans;
  countfan(seat, combs, fans);
  return mf != nullptr ? mf->count_fan_point(fans) : 0;
}

bool CCMahJudge::isdrawn() { return check() && md->get_drawn_cnt() >= md->countwalls(); }

int CCMahJudge::drawn() {
  if (!check()) return 0;
  md->set_end_type(5);
  for (short seat = 0; seat < get_max_player(); ++seat) {
    if (md->get_hu_type(seat) == 0) md->set_hu_type(seat, 5);
  }
  return 1;
}

short CCMahJudge::nextseat(short seat) {
  const short next = static_cast<short>(seat + 1);
  return next >= get_max_player() ? 0 : next;
}

short CCMahJudge::nextplaying(short seat) {
  if (!check()) return seat;
  short next = nextseat(seat);
  // Bounded by the seat count, so that a seat outside the table cannot loop.
  for (short step = 0; step < get_max_player(); ++step, next = nextseat(next)) {
    if (next == seat) return seat;
    if (md->get_hu_type(next) == 0) return next;
  }
  return seat;
}

unsigned char CCMahJudge::next_quan_feng(unsigned char wind) {
  return wind >= kEast && wind < kNorth ? static_cast<unsigned char>(wind + 1) : kEast;
}

int CCMahJudge::gethuas(short seat, MAHS& out) {
  if (check()) mr->findhuas(stands(seat), out);
  return 1;
}

CMahData* CCMahJudge::getmd() const { return md; }
CMahRule* CCMahJudge::getmr() const { return mr; }
CMahFan* CCMahJudge::getmf() const { return mf; }

CCMahJudge* CCMahJudge::create_mah_judge() {
  CCMahJudge* mj = new CCMahJudgeEx;
  mj->oncreate();
  return mj;
}

void CCMahJudge::release_mah_judge(CCMahJudge* mj) { delete mj; }

bool CCMahJudge::check() const { return md != nullptr && mr != nullptr; }

bool CCMahJudge::checkseat(short seat) const { return seat >= 0 && seat < get_max_player(); }

bool CCMahJudge::checkcomb(const TCOMB& comb) {
  return !(comb.kind == TCOMB::KIND_MKONG && comb.outmahs.empty());
}

int CCMahJudge::seatguard(short seat) const {
  if (!check()) return RES_NO_TABLE;
  return checkseat(seat) ? RES_OK : RES_BAD_SEAT;
}

MAHS CCMahJudge::stands(short seat) const {
  MAHS tiles;
  if (check()) md->getstands(seat, tiles);
  return tiles;
}

TJOKERDATA CCMahJudge::jokerdata() const {
  TJOKERDATA data;
  if (md != nullptr) md->get_joker_data(data);
  return data;
}
