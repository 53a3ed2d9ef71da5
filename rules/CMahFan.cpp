/*
 * Scores a winning hand by trying each way to split it into melds and running the registered fan
 * evaluators on every split. init supplies the data and rules, and addfan registers fans in the
 * order they are tested. reach_min_fan, countfan and isfan get the splits from sep_hu_stands, and
 * initvar loads one at a time into shared state: the seat, the split type, the meld lists and
 * their counts. Evaluators hold a pointer back to this object and read that state, so the meld
 * queries answer for the split loaded last.
 */
#include "rules/CMahFan.h"

#include "rules/CMFTRecycMng.h"
#include "rules/CMahData.h"
#include "rules/CMahRule.h"
#include "rules/_IsFanType.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// An evaluator back to the pool; one the pool refuses was never pooled (a
// caller's own, or its pool is gone) and is deleted here so nothing leaks.
struct GiveBack {
  void operator()(_IsFanType* f) const {
    if (!release_fan_func(f)) delete f;
  }
};
typedef std::unique_ptr<_IsFanType, GiveBack> PooledFan;

// The tile-list text form of CMahBaseFunc::mahs_s ("17'18'19"), built
// without its intermediate lists: the group counts ask for it on every
// question of every evaluator.
std::string group_key(const MAHS& mahs) {
  std::string key;
  // Room for three digits and a separator per tile, the most a byte value needs.
  key.reserve(mahs.size() * 4);
  char digits[4];
  for (std::size_t i = 0; i < mahs.size(); ++i) {
    if (i > 0) key += '\'';
    int n = mahs[i];
    int len = 0;
    // Digits come out lowest first and are then copied backwards: 17 yields 7, 1 and is written as
    // 17. The loop runs at least once so that tile 0 still writes a digit.
    do {
      digits[len++] = static_cast<char>('0' + n % 10);
      n /= 10;
    } while (n > 0);
    while (len > 0) key += digits[--len];
  }
  return key;
}

// The order of tiles counts: 17, 18, 19 does not match 19, 18, 17.
bool same_tiles(const TCOMB& comb, const MAHS& mahs) { return comb.valmahs == mahs; }

// The first meld of the list matching the group, or end.
COMBS::iterator find_match(COMBS& melds, const MAHS& group) {
  for (auto it = melds.begin(); it != melds.end(); ++it) {
    if (same_tiles(*it, group)) return it;
  }
  return melds.end();
}

MAHS chow_of(unsigned char mah) {
  return {mah, static_cast<unsigned char>(mah + 1), static_cast<unsigned char>(mah + 2)};
}

}  // namespace

CMahFan::CMahFan() { reset(); }

CMahFan::~CMahFan() {
  // The map holds raw pointers that this object owns, so each must go through GiveBack before the
  // map is cleared.
  for (const auto& entry : fan_funcs) GiveBack{}(entry.second);
  fan_funcs.clear();
}

CMahFan* CMahFan::oncreate() { return this; }

bool CMahFan::init(CMahData* data, CMahRule* rule) {
  // Both pointers are borrowed; the destructor leaves them alone.
  md = data;
  mr = rule;
  return true;
}

CMahData* CMahFan::getmd() { return md; }

CMahRule* CMahFan::getmr() { return mr; }

bool CMahFan::addfan(long id, const std::string& name, long point) {
  const int key = static_cast<int>(id);
  fan_ids.push_back(key);
  // A repeated id keeps its first name and point.
  fan_defs.try_emplace(key, TFANDEF{key, name, static_cast<int>(point)});
  PooledFan f{create_fan_func(id)};
  // If the id already has an evaluator, the new one is not stored and goes back to the pool when f
  // leaves scope. An id without any evaluator is still listed, and testfan asks is_extend_fan_type
  // about it.
  if (f && !fan_funcs.contains(key)) {
    f->init(this);
    fan_funcs.emplace(key, f.release());
  }
  return true;
}

std::string CMahFan::get_ft_name(long id) {
  const auto it = fan_defs.find(static_cast<int>(id));
  return it == fan_defs.end() ? std::string() : it->second.name;
}

int CMahFan::get_ft_point(long id) {
  const auto it = fan_defs.find(static_cast<int>(id));
  return it == fan_defs.end() ? 0 : it->second.point;
}

bool CMahFan::set_fan_fan_flag(int flag) {
  fan_fan_flag = flag;
  return true;
}

int CMahFan::get_fan_fan_flag() { return fan_fan_flag; }

bool CMahFan::set_fan_fan_flag(long id, int flag) {
  fan_fan_flags[static_cast<int>(id)] = flag;
  return true;
}

int CMahFan::get_fan_fan_flag(long id) {
  const auto it = fan_fan_flags.find(static_cast<int>(id));
  // A flag set for one id overrides the general flag.
  return it == fan_fan_flags.end() ? get_fan_fan_flag() : it->second;
}

bool CMahFan::add_fan_fan_con(long a, long b, short v) {
  // Stored both ways round, so the lookup works whichever fan was found first.
  fan_cons[static_cast<int>(a)][static_cast<int>(b)] = v;
  fan_cons[static_cast<int>(b)][static_cast<int>(a)] = v;
  return true;
}

bool CMahFan::add_fan_fan_rep(long a, long b, short v) {
  fan_reps[static_cast<int>(a)][static_cast<int>(b)] = v;
  fan_reps[static_cast<int>(b)][static_cast<int>(a)] = v;
  return true;
}

// The flag of a picks the rule. At 0 a pair may count together only if fan_cons lists it with a
// nonzero value; otherwise it may unless fan_reps does. With flag 0 and only 3 and 8 listed, 3
// goes with 8 but not with 9.
bool CMahFan::can_fan_fan_con(long a, long b) {
  const auto entry = [a, b](const RELATIONS& table) -> short {
    const auto row = table.find(static_cast<int>(a));
    if (row == table.end()) return 0;
    const auto cell = row->second.find(static_cast<int>(b));
    return cell == row->second.end() ? 0 : cell->second;
  };
  if (get_fan_fan_flag(a) == 0) return entry(fan_cons) != 0;
  return entry(fan_reps) == 0;
}

bool CMahFan::set_fan_flag(int flag) {
  fan_flag = flag;
  return true;
}

int CMahFan::get_fan_flag() { return fan_flag; }

bool CMahFan::reach_min_fan(short s) {
  seat = s;
  SEPHANDS hands;
  sep_hu_stands(s, hands);
  for (const TSEPHAND& d : hands) {
    initvar(s, d);
    // One split that reaches the minimum is enough, and its state stays loaded on return.
    if (testmin()) return true;
  }
  return false;
}

bool CMahFan::countfan(short s, COMBS& combs, FANCNTS& fans) {
  SEPHANDS hands;
  sep_hu_stands(s, hands);
  long best = 0;
  FANCNTS found;
  for (const TSEPHAND& d : hands) {
    initvar(s, d);
    long points = 0;
    testfan(found, points);
    // The test accepts equality so that a first split worth 0 still fills combs and fans; on a tie
    // the later split wins. With no split at all both outputs stay as they were, though the result
    // is still true.
    if (points >= best) {
      best = points;
      combs = d.combs;
      fans = found;
    }
  }
  return true;
}

bool CMahFan::isfan(short s, long id) {
  // Uses an evaluator of its own, so the id need not have been registered with addfan.
  PooledFan f{create_fan_func(id)};
  if (!f) return false;
  f->init(this);
  SEPHANDS hands;
  sep_hu_stands(s, hands);
  for (const TSEPHAND& d : hands) {
    initvar(s, d);
    if ((*f)(s, false) > 0) return true;
  }
  return false;
}

bool CMahFan::sep_hu_stands(short s, SEPHANDS& out) {
  out.clear();
  if (md == nullptr || mr == nullptr) return false;
  TJOKERDATA jokers;
  md->get_joker_data(jokers);
  MAHS mahs;
  md->get_hu_stands(s, mahs);
  // Ordered once up front, since every split type below works from the same list.
  mr->ordermahs(mahs, jokers);
  std::vector<short> types;
  md->get_sep_types(types);
  for (const short type : types) {
    SEPHANDS found;
    // Types 1 to 8 are split by the rule object; any other type goes to the extension method.
    const bool taken = type >= 1 && type <= 8 ? mr->sep_hu_stands(type, mahs, jokers, found)
                                              : sep_to_extend_septype(s, type, found);
    if (!taken || found.empty()) continue;
    for (TSEPHAND& d : found) {
      for (TCOMB& comb : d.combs) {
        // A meld with seat -1 has no owner yet and is given the seat being split.
        if (comb.seat == -1) comb.seat = s;
      }
      out.push_back(std::move(d));
    }
  }
  return !out.empty();
}

bool CMahFan::sep_to_extend_septype(short, short, SEPHANDS&) { return false; }

int CMahFan::count_fan_point(const FANCNTS& fans) {
  // A product has to start from 1 and a sum from 0, so an empty list gives 1 or 0. Point 2 once
  // and point 4 twice make 10 added and 16 multiplied.
  long points = fan_flag != 0 ? 1 : 0;
  for (const TFANCNT& fan : fans) {
    const long value = static_cast<long>(get_ft_point(fan.id)) * fan.count;
    points = fan_flag != 0 ? points * value : points + value;
  }
  return static_cast<int>(points);
}

short CMahFan::is_extend_fan_type(long) { return 0; }

short CMahFan::is_fan_type(long id) {
  PooledFan f{create_fan_func(id)};
  if (!f) return 0;
  f->init(this);
  // Judges the split already loaded by initvar and makes no splits itself, unlike isfan.
  return (*f)(getseat(), false);
}

short CMahFan::getseat() { return seat; }

short CMahFan::get_sep_type() { return sep_type; }

bool CMahFan::getcombs(COMBS& out) {
  out = fixes;
  out.insert(out.end(), unfixes.begin(), unfixes.end());
  return true;
}

bool CMahFan::setfixes(const COMBS& combs) {
  fixes = combs;
  return true;
}

bool CMahFan::getfixes(COMBS& out) {
  out = fixes;
  return true;
}

COMBS& CMahFan::getfixes() { return fixes; }

bool CMahFan::setunfixes(const COMBS& combs) {
  unfixes = combs;
  return true;
}

bool CMahFan::getunfixes(COMBS& out) {
  out = unfixes;
  return true;
}

COMBS& CMahFan::getunfixes() { return unfixes; }

short CMahFan::get_comb_cnt(const MAHS& mahs) {
  // Reads the counts made by flesh_comb_cnt, which setfixes and setunfixes do not refresh. Joker
  // melds are not in this map.
  const auto it = comb_cnts.find(group_key(mahs));
  return it == comb_cnts.end() ? 0 : it->second;
}

// Takes one meld out of unfixed to stand for the group and appends it to out. An exact match is
// tried first, so joker melds are kept for groups that nothing else fits.
bool CMahFan::take_unfixed(COMBS& unfixed, const MAHS& group, COMBS& out) {
  auto it = find_match(unfixed, group);
  if (it != unfixed.end()) {
    out.push_back(*it);
    unfixed.erase(it);
    return true;
  }
  TJOKERDATA jokers;
  if (md != nullptr) md->get_joker_data(jokers);
  if (jokers.jokers.empty()) return false;
  for (it = unfixed.begin(); it != unfixed.end(); ++it) {
    if (!md->isjokers(it->valmahs)) continue;
    out.push_back(*it);
    // The copy in out shows the tiles the jokers stand for; the meld in unfixes is untouched.
    out.back().valmahs = group;
    unfixed.erase(it);
    return true;
  }
  return false;
}

bool CMahFan::testcombs(const MAHGROUPS& groups, COMBS& out) {
  out.clear();
  // Works on copies and removes each meld once used, so two equal groups need two melds.
  COMBS fixed = fixes;
  COMBS unfixed = unfixes;
  for (const MAHS& group : groups) {
    const auto it = find_match(fixed, group);
    if (it != fixed.end()) {
      // A group met by a fixed meld adds nothing to out, which lists just the unfixed melds used.
      fixed.erase(it);
    } else if (!take_unfixed(unfixed, group, out)) {
      // A partial match is discarded, so a false result comes with an empty out.
      out.clear();
      return false;
    }
  }
  return true;
}

bool CMahFan::testfixs(const MAHGROUPS& groups) {
  COMBS fixed = fixes;
  for (const MAHS& group : groups) {
    const auto it = find_match(fixed, group);
    // Fixed melds must match exactly; no joker meld can stand in here.
    if (it == fixed.end()) return false;
    fixed.erase(it);
  }
  return true;
}

bool CMahFan::testunfixs(const MAHGROUPS& groups, COMBS& out) {
  out.clear();
  COMBS unfixed = unfixes;
  for (const MAHS& group : groups) {
    if (!take_unfixed(unfixed, group, out)) {
      out.clear();
      return false;
    }
  }
  return true;
}

// Joker melds get counters of their own because their tiles do not name one definite group.
void CMahFan::count_meld(const TCOMB& comb) {
  switch (comb.kind) {
    case TCOMB::KIND_JOKER3:
      ++jokcmb_cnt;
      break;
    case TCOMB::KIND_JOKER2:
      ++jokdbl_cnt;
      break;
    default:
      ++comb_cnts[group_key(comb.valmahs)];
      break;
  }
}

bool CMahFan::flesh_comb_cnt() {
  // Starts from zero because initvar calls this for every split, and leftover counts would add up
  // across splits.
  comb_cnts.clear();
  jokcmb_cnt = 0;
  jokdbl_cnt = 0;
  for (const TCOMB& comb : fixes) count_meld(comb);
  for (const TCOMB& comb : unfixes) count_meld(comb);
  return true;
}

// Counts by kind straight from the meld lists, so it does not depend on flesh_comb_cnt.
short CMahFan::get_comb_cnt(short kind) {
  const auto of_kind = [kind](const COMBS& melds) {
    return std::count_if(melds.begin(), melds.end(),
                         [kind](const TCOMB& comb) { return comb.kind == kind; });
  };
  return static_cast<short>(of_kind(fixes) + of_kind(unfixes));
}

short CMahFan::countcombs() { return static_cast<short>(fixes.size() + unfixes.size()); }

bool CMahFan::is_chow_start(unsigned char mah) {
  if (mr == nullptr) return false;
  const unsigned char suit = mr->getsuit(mah);
  // Guards chow_of, which adds 1 and 2 to the tile without checking that the results stay in the
  // suit.
  return suit >= 1 && suit <= 3 && !mr->isba(mah) && !mr->isjiu(mah);
}

short CMahFan::get_chow_cnt(unsigned char mah) {
  return is_chow_start(mah) ? get_comb_cnt(chow_of(mah)) : 0;
}

short CMahFan::get_pung_cnt(unsigned char mah) { return get_comb_cnt(MAHS(3, mah)); }

short CMahFan::get_kong_cnt(unsigned char mah) { return get_comb_cnt(MAHS(4, mah)); }

short CMahFan::get_dbl_cnt(unsigned char mah) { return get_comb_cnt(MAHS(2, mah)); }

// Turns the keys of the count map back into tiles, so a group held twice appears once and joker
// melds do not appear.
bool CMahFan::get_comb_groups(MAHGROUPS& out) {
  out.clear();
  for (const auto& [key, count] : comb_cnts) {
    out.emplace_back();
    s_mahs(key, out.back());
  }
  return true;
}

short CMahFan::get_jokcmb_cnt() { return jokcmb_cnt; }

short CMahFan::get_jokdbl_cnt() { return jokdbl_cnt; }

short CMahFan::get_comb_cnt_ex(const COMBS& melds, const MAHS& mahs) {
  return static_cast<short>(std::count_if(
      melds.begin(), melds.end(), [&mahs](const TCOMB& comb) { return same_tiles(comb, mahs); }));
}

short CMahFan::get_chow_cnt(const COMBS& melds, unsigned char mah) {
  return is_chow_start(mah) ? get_comb_cnt_ex(melds, chow_of(mah)) : 0;
}

bool CMahFan::get_chowcombs(COMBS& out, unsigned char mah) {
  const MAHS chow = chow_of(mah);
  for (const TCOMB& comb : unfixes) {
    // Matches are appended to what out already holds, and fixes is not searched.
    if (same_tiles(comb, chow)) out.push_back(comb);
  }
  return true;
}

bool CMahFan::get_chowcombs(COMBS& out, unsigned char mah, short n) {
  const MAHS chow = chow_of(mah);
  short index = 0;
  for (const TCOMB& comb : unfixes) {
    if (!same_tiles(comb, chow)) continue;
    // n counts matches from 0, so 1 picks the second equal run. With too few matches out is left
    // as it was.
    if (index++ == n) {
      out.push_back(comb);
      break;
    }
  }
  return true;
}

bool CMahFan::fancnts_s(const FANCNTS& fans, std::string& out) {
  out.clear();
  for (const TFANCNT& fan : fans) {
    if (!out.empty()) out += ';';
    // Fan 3 once and fan 7 twice give 3,1;7,2.
    out += std::to_string(fan.id) + ',' + std::to_string(fan.count);
  }
  return true;
}

bool CMahFan::fancnts_fanstr(const FANCNTS& fans, std::string& out) {
  out.clear();
  for (std::size_t i = 0; i < fans.size(); ++i) {
    if (i > 0) out += ';';
    out += get_ft_name(fans[i].id) + ',' + std::to_string(get_ft_point(fans[i].id)) + ',' +
           std::to_string(fans[i].count);
  }
  return true;
}

bool CMahFan::initvar(short s, const TSEPHAND& d) {
  seat = s;
  sep_type = d.type;
  fixes.clear();
  unfixes.clear();
  // The seat's melds from the data go in first and the split's melds after them. All of them land
  // in unfixes, leaving fixes empty, and the counts are rebuilt last because they read both lists.
  if (md != nullptr) md->getcombs(s, unfixes);
  unfixes.insert(unfixes.end(), d.combs.begin(), d.combs.end());
  return flesh_comb_cnt();
}

long CMahFan::add_points(long points, int id, short count) {
  const long point = get_ft_point(id);
  if (fan_flag == 0) return points + point * count;
  // When multiplying, each repeat of a fan doubles the result: 2 points with point 4 and count 3
  // give 2 * 4 * 4 = 32. When adding, the same values give 2 + 12 = 14.
  return static_cast<long>(static_cast<double>(points) * static_cast<double>(point) *
                           std::pow(2.0, count - 1));
}

bool CMahFan::testfan(FANCNTS& fans, long& points) {
  fans.clear();
  points = fan_flag != 0 ? 1 : 0;
  for (const int id : fan_ids) {
    // A fan is tested only if it may stand beside every fan found so far, so one registered
    // earlier can shut out a later one.
    if (!cancon(id, fans)) continue;
    const auto it = fan_funcs.find(id);
    // An id without an evaluator falls back to the extension method; a value of 0 or less means
    // the fan is absent.
    const short value = it != fan_funcs.end() ? (*it->second)(seat, true) : is_extend_fan_type(id);
    if (value <= 0) continue;
    fans.push_back({id, value});
    points = add_points(points, id, value);
  }
  return true;
}

bool CMahFan::testmin() {
  long total = fan_flag != 0 ? 1 : 0;
  FANCNTS found;
  for (const int id : fan_ids) {
    if (!cancon(id, found)) continue;
    const auto it = fan_funcs.find(id);
    if (it == fan_funcs.end()) continue;
    const short value = (*it->second)(seat, true);
    if (value <= 0) continue;
    found.push_back({id, value});
    // Each fan's point is taken once here, whatever its count, and ids without an evaluator are
    // passed over.
    total = fan_flag != 0 ? total * get_ft_point(id) : total + get_ft_point(id);
    // Checked only after a fan is found, so a hand with no fans fails whatever the minimum is.
    if (total >= min_fan) return true;
  }
  return false;
}

bool CMahFan::check() { return getgrd() != 0; }

int CMahFan::getgrd() { return grd; }

// Clears relations, flags and the loaded split. The registered fans, their evaluators and the data
// and rule pointers survive, so addfan need not be repeated.
void CMahFan::reset() {
  fan_flag = 0;
  fan_fan_flag = 0;
  fan_cons.clear();
  fan_reps.clear();
  fan_fan_flags.clear();
  min_fan = 1;
  seat = 0;
  fixes.clear();
  unfixes.clear();
  comb_cnts.clear();
  jokcmb_cnt = 0;
  jokdbl_cnt = 0;
}

bool CMahFan::add_fan_func(long id, _IsFanType* f) {
  if (f == nullptr) return false;
  f->init(this);
  _IsFanType*& slot = fan_funcs[static_cast<int>(id)];
  // Setting the same evaluator again must stop here, or it would be released below while still in
  // the map.
  if (slot == f) return true;
  // Takes over the old evaluator so that it is released on return. A new id has a null slot, for
  // which nothing is released.
  PooledFan replaced{slot};
  slot = f;
  return true;
}

bool CMahFan::cancon(long id, const FANCNTS& found) {
  for (const TFANCNT& fan : found) {
    // The fan already found is passed first, so its flag decides which rule applies to the pair.
    if (!can_fan_fan_con(fan.id, id)) return false;
  }
  return true;
}

void CMahFan::release_mah_fan(CMahFan* mf) { delete mf; }
