// The client judge's creation, resets, groups, seats and objects.
#include "client/CCMahJudge.h"

#include "client/CCMahJudgeEx.h"
#include "rules/CMFTRecycMng.h"
#include "rules/CMahData.h"
#include "rules/CMahRule.h"
#include "rules/HuType.h"

namespace {

// The four winds are consecutive codes, 0x41 to 0x44, which lets next_quan_feng step by adding
// one.
constexpr unsigned char kEast = 0x41;
constexpr unsigned char kNorth = 0x44;

}  // namespace

CCMahJudge::~CCMahJudge() { release_objects(); }

// Serves both the destructor and a repeated oncreate. It leaves the pointers null, so check()
// fails until objects are created again.
void CCMahJudge::release_objects() {
  CMahData::release_mah_data(md);
  CMahRule::release_mah_rule(mr);
  // The engine gives its evaluators back to the pool, so it goes before the
  // pool reference.
  CMahFan::release_mah_fan(mf);
  // Only a reference that init_mft_recyc granted is given back.
  if (pool_held) done_mft_recyc();
  md = nullptr;
  mr = nullptr;
  mf = nullptr;
  pool_held = false;
  // The kept searches know their rule object by address, which a new one
  // may take again.
  searches = MahJudgeCore::KeptSearch{MahJudgeCore::Order::ASCENDING};
}

bool CCMahJudge::oncreate() {
  // A second creation starts over rather than leaking the first table.
  release_objects();
  md = CMahData::create_mah_data();
  mr = CMahRule::create_mah_rule();
  pool_held = init_mft_recyc() > 0;
  mf = CMahFan::create_mah_fan();
  // On failure the objects already made stay in their fields until the next release_objects call.
  if (md == nullptr || mr == nullptr || mf == nullptr) return false;
  mf->init(md, mr);
  // The resets run from the widest scope to the narrowest, and each clears only its own level.
  md->setju(0);
  resetju();
  resetquan();
  resetpan();
  return true;
}

// The data and the rule object each hold the seat count, so both must change together.
void CCMahJudge::set_max_player(short n) {
  if (!check()) return;
  md->set_max_player(n);
  mr->set_max_player(n);
}

// Without a table the answer is 4, so nextseat and checkseat still have a range to work with.
short CCMahJudge::get_max_player() const { return check() ? md->get_max_player() : 4; }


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
    md->set_hu_type(seat, HU_NONE);
    md->set_hu_idx(seat, 0);
    md->setdiscard(seat, 0);
  }
  md->set_end_type(HU_NONE);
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

// Complements resetpan, which touches neither the end type nor the per-player records cleared
// here.
void CCMahJudge::initpan() {
  if (!check()) return;
  md->set_end_type(HU_NONE);
  for (short seat = 0; seat < md->get_max_player(); ++seat) {
    md->resetplayer(seat);
    md->clearspecfs(seat);
    md->clear_specf_danfang(seat);
  }
}


bool CCMahJudge::initgroups() {
  if (!check()) return false;
  core().initgroups();
  return true;
}

// The steps defined here fail only on the check already made above, so their results are dropped.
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

bool CCMahJudge::joker_step(MahJudgeCore::JokerStep step) {
  if (!check()) return false;
  core().joker_step(step);
  return true;
}

bool CCMahJudge::init_joker_chows() { return joker_step(MahJudgeCore::JOKER_CHOWS); }

bool CCMahJudge::init_joker_pungs() { return joker_step(MahJudgeCore::JOKER_PUNGS); }

bool CCMahJudge::init_joker_mkongs() { return joker_step(MahJudgeCore::JOKER_MKONGS); }

bool CCMahJudge::init_joker_ckongs() { return joker_step(MahJudgeCore::JOKER_CKONGS); }

bool CCMahJudge::init_joker_tkongs() { return joker_step(MahJudgeCore::JOKER_TKONGS); }

bool CCMahJudge::init_instd_chows() { return joker_step(MahJudgeCore::INSTD_CHOWS); }

// The groups are set up last, once the table data has been cleared for the new hand.
void CCMahJudge::startgame() {
  resetpan();
  initpan();
  initgroups();
}

void CCMahJudge::endgame() {
  if (md != nullptr) md->set_game_step_id(0);
}


// Answers 1 when the banker changes. A drawn hand moves it only under banker type 0. After a win
// it stays if get_hu_seat(1) is the banker: with banker 2, seat 2 gives 0 and seat 3 gives 1.
int CCMahJudge::changebanker() {
  if (!check()) return 0;
  const unsigned char end = md->get_end_type();
  if (md->get_banker_type() == 0 && end == HU_DRAWN) return 1;
  if (end == HU_SELF_DRAWN || end == HU_DISCARD || end == HU_ROB_KONG)
    return md->getbanker() != md->get_hu_seat(1) ? 1 : 0;
  return 0;
}

bool CCMahJudge::isdrawn() { return check() && md->get_drawn_cnt() >= md->countwalls(); }

int CCMahJudge::drawn() {
  if (!check()) return 0;
  md->set_end_type(HU_DRAWN);
  for (short seat = 0; seat < get_max_player(); ++seat) {
    // Seats that already have a result keep it; only undecided ones are marked drawn.
    if (md->get_hu_type(seat) == HU_NONE) md->set_hu_type(seat, HU_DRAWN);
  }
  return 1;
}

// Wraps to seat 0 past the last one: with four players 1 gives 2, and 3 gives 0.
short CCMahJudge::nextseat(short seat) {
  const short next = static_cast<short>(seat + 1);
  return next >= get_max_player() ? 0 : next;
}

// Finds the next seat without a result, or returns the given seat when no other is left. With four
// players, from seat 1 with seat 2 finished, it skips 2 and answers 3.
short CCMahJudge::nextplaying(short seat) {
  if (!check()) return seat;
  short next = nextseat(seat);
  // Bounded by the seat count, so that a seat outside the table cannot loop.
  for (short step = 0; step < get_max_player(); ++step, next = nextseat(next)) {
    if (next == seat) return seat;
    if (md->get_hu_type(next) == HU_NONE) return next;
  }
  return seat;
}

// Steps 0x41 to 0x42 and so on; 0x44, like any code outside the winds, gives 0x41.
unsigned char CCMahJudge::next_quan_feng(unsigned char wind) {
  return wind >= kEast && wind < kNorth ? static_cast<unsigned char>(wind + 1) : kEast;
}

// Answers 1 in every case; without a table, out is left as it was.
int CCMahJudge::gethuas(short seat, MAHS& out) {
  if (check()) mr->findhuas(stands(seat), out);
  return 1;
}

CMahData* CCMahJudge::getmd() const { return md; }
CMahRule* CCMahJudge::getmr() const { return mr; }
CMahFan* CCMahJudge::getmf() const { return mf; }

// The judge is returned even when oncreate fails, so its methods guard themselves with check().
// The caller hands it back through release_mah_judge.
CCMahJudge* CCMahJudge::create_mah_judge() {
  CCMahJudge* mj = new CCMahJudgeEx;
  mj->oncreate();
  return mj;
}

void CCMahJudge::release_mah_judge(CCMahJudge* mj) { delete mj; }

bool CCMahJudge::check() const { return md != nullptr && mr != nullptr; }

bool CCMahJudge::checkseat(short seat) const { return seat >= 0 && seat < get_max_player(); }

// Refuses only a KIND_MKONG group with no outmahs; every other group passes.
bool CCMahJudge::checkcomb(const TCOMB& comb) {
  return !(comb.kind == TCOMB::KIND_MKONG && comb.outmahs.empty());
}

// The table is tested first, because checkseat would otherwise judge the seat against the default
// count of 4.
int CCMahJudge::seatguard(short seat) const {
  if (!check()) return RES_NO_TABLE;
  return checkseat(seat) ? RES_OK : RES_BAD_SEAT;
}

// Returns the caller's own list, empty when there is no table. The seat is not checked here.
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
