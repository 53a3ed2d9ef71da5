#include "rules/CMahData.h"

#include "rules/CLMD.h"

#include <algorithm>

namespace {

// First and last tile code of each suit number the catalogues know.
struct SuitRange {
  unsigned char first;
  unsigned char last;
};
constexpr SuitRange kSuitRanges[] = {
    {0x00, 0x00}, {0x11, 0x19}, {0x21, 0x29}, {0x31, 0x39},
    {0x41, 0x44}, {0x51, 0x53}, {0x61, 0x6D}, {0x71, 0x76},
};
constexpr unsigned char kSuitCount = sizeof(kSuitRanges) / sizeof(kSuitRanges[0]);

bool add_group(std::vector<MAHS>& catalogue, const MAHS& mahs) {
  if (mahs.empty()) return false;
  catalogue.push_back(mahs);
  return true;
}

bool del_group(std::vector<MAHS>& catalogue, const MAHS& mahs) {
  if (mahs.empty()) return false;
  const auto it = std::find_if(catalogue.begin(), catalogue.end(), [&](const MAHS& entry) {
    return CMahBaseFunc::mahsequalex(entry, mahs);
  });
  if (it == catalogue.end()) return false;
  catalogue.erase(it);
  return true;
}

// Calls add(code) for every code of the suit, ascending.
template <typename Add>
void for_each_code(unsigned char suit, Add add) {
  if (suit >= kSuitCount) return;
  const SuitRange range = kSuitRanges[suit];
  for (int code = range.first; code <= range.last; ++code) add(static_cast<unsigned char>(code));
}

// The per-joker count summed over every joker number, in a byte.
template <typename Count>
unsigned char sum_over_jokers(const CLMD& data, Count count) {
  unsigned char sum = 0;
  for (std::size_t i = 0; i < data.jokers.size(); ++i) {
    sum = static_cast<unsigned char>(sum + count(static_cast<unsigned char>(i)));
  }
  return sum;
}

}  // namespace

CMahData::CMahData() : m_data(std::make_unique<CLMD>()) { reset(); }

CMahData::~CMahData() = default;

CMahData* CMahData::oncreate() { return this; }

void CMahData::release_mah_data(CMahData* md) { delete md; }

bool CMahData::checkseat(short seat) const { return seat >= 0 && seat < get_max_player(); }

bool CMahData::set_max_player(short n) {
  if (!check()) return false;
  m_data->max_player = n;
  return true;
}

short CMahData::get_max_player() const { return check() ? m_data->max_player : 4; }

bool CMahData::clear_sep_types() {
  m_data->sep_types.clear();
  return true;
}

bool CMahData::add_sep_type(short type) {
  m_data->sep_types.push_back(type);
  return true;
}

bool CMahData::get_sep_types(std::vector<short>& out) const {
  out = m_data->sep_types;
  return true;
}

bool CMahData::have_sep_type(short type) const {
  const std::vector<short>& types = m_data->sep_types;
  return std::find(types.begin(), types.end(), type) != types.end();
}

bool CMahData::clearchows() {
  m_data->chows.clear();
  return true;
}

bool CMahData::clearpungs() {
  m_data->pungs.clear();
  return true;
}

bool CMahData::clearkongs() {
  m_data->kongs.clear();
  return true;
}

bool CMahData::addchow(const MAHS& mahs) { return add_group(m_data->chows, mahs); }
bool CMahData::addpung(const MAHS& mahs) { return add_group(m_data->pungs, mahs); }
bool CMahData::addkong(const MAHS& mahs) { return add_group(m_data->kongs, mahs); }
bool CMahData::delchow(const MAHS& mahs) { return del_group(m_data->chows, mahs); }
bool CMahData::delpung(const MAHS& mahs) { return del_group(m_data->pungs, mahs); }
bool CMahData::delkong(const MAHS& mahs) { return del_group(m_data->kongs, mahs); }

bool CMahData::add_chow_by_suit(unsigned char suit) {
  switch (suit) {
    case 1:
    case 2:
    case 3: {
      const SuitRange range = kSuitRanges[suit];
      for (int c = range.first; c <= range.last - 2; ++c) {
        const auto code = static_cast<unsigned char>(c);
        addchow({code, static_cast<unsigned char>(code + 1), static_cast<unsigned char>(code + 2)});
      }
      break;
    }
    case 4:
      addchow({0x41, 0x42, 0x43});
      addchow({0x41, 0x42, 0x44});
      addchow({0x41, 0x43, 0x44});
      addchow({0x42, 0x43, 0x44});
      break;
    case 5:
      addchow({0x51, 0x52, 0x53});
      break;
    default:
      break;
  }
  return true;
}

bool CMahData::add_pung_by_suit(unsigned char suit) {
  for_each_code(suit, [this](unsigned char code) { addpung(MAHS(3, code)); });
  return true;
}

bool CMahData::add_kong_by_suit(unsigned char suit) {
  for_each_code(suit, [this](unsigned char code) { addkong(MAHS(4, code)); });
  return true;
}

bool CMahData::getchows(std::vector<MAHS>& out) const {
  out = m_data->chows;
  return true;
}

bool CMahData::getpungs(std::vector<MAHS>& out) const {
  out = m_data->pungs;
  return true;
}

bool CMahData::getkongs(std::vector<MAHS>& out) const {
  out = m_data->kongs;
  return true;
}

bool CMahData::set_wall_nums(const std::string& text) {
  m_data->wall_nums = text;
  std::vector<short> sections;
  stovn(text, ",", sections);
  unsigned char size = 0;
  for (const short section : sections) size = static_cast<unsigned char>(size + section);
  return set_wall_all(size);
}

bool CMahData::get_wall_nums(std::string& out) const {
  out = m_data->wall_nums;
  return true;
}

#define CMAHDATA_SETTING_DEF(type, field, setter, getter, dflt) \
  bool CMahData::setter(type v) {                               \
    m_data->field = v;                                          \
    return true;                                                \
  }                                                             \
  type CMahData::getter() const { return m_data->field; }
CMAHDATA_SETTINGS(CMAHDATA_SETTING_DEF)
#undef CMAHDATA_SETTING_DEF

// Dice.

bool CMahData::clearchips() {
  m_data->chip_groups.clear();
  return true;
}

unsigned char CMahData::countchips() const {
  return static_cast<unsigned char>(m_data->chip_groups.size());
}

bool CMahData::addchips(long type, const TCHIPGROUP& chips) {
  m_data->chip_groups[static_cast<int>(type)] = chips;
  return true;
}

bool CMahData::getchips(long type, TCHIPGROUP& out) const {
  const auto it = m_data->chip_groups.find(static_cast<int>(type));
  if (it == m_data->chip_groups.end()) return false;
  out = it->second;
  return true;
}

bool CMahData::set_chip_groups(const std::map<int, TCHIPGROUP>& groups) {
  m_data->chip_groups = groups;
  return true;
}

bool CMahData::get_chip_groups(std::map<int, TCHIPGROUP>& out) const {
  out = m_data->chip_groups;
  return true;
}

bool CMahData::set_will_chip_seat(short seat) {
  m_data->will_chip_seat = seat;
  return true;
}

short CMahData::get_will_chip_seat() const { return m_data->will_chip_seat; }

// The wall.

bool CMahData::clearwalls() {
  m_data->walls.clear();
  return true;
}

unsigned char CMahData::countwalls() const {
  return static_cast<unsigned char>(m_data->walls.size());
}

bool CMahData::setwalls(const MAHS& mahs) {
  m_data->walls = mahs;
  return true;
}

bool CMahData::getwalls(MAHS& out) const {
  out = m_data->walls;
  return true;
}

bool CMahData::pushwall(unsigned char mah) {
  m_data->walls.push_back(mah);
  return true;
}

unsigned char CMahData::popwall() {
  MAHS& walls = m_data->walls;
  if (walls.empty()) return 0;
  const unsigned char mah = walls.front();
  walls.erase(walls.begin());
  return mah;
}

bool CMahData::set_wall_all(unsigned char size) {
  m_data->wall_all = size;
  return true;
}

unsigned char CMahData::get_wall_all() const { return m_data->wall_all; }

bool CMahData::setasc(short place) {
  m_data->asc = place;
  return true;
}

short CMahData::getasc() const { return m_data->asc; }

bool CMahData::setdesc(short place) {
  m_data->desc = place;
  return true;
}

short CMahData::getdesc() const { return m_data->desc; }

bool CMahData::set_first_asc(short place) {
  m_data->first_asc = place;
  return true;
}

short CMahData::get_first_asc() const { return m_data->first_asc; }

bool CMahData::set_first_desc(short place) {
  m_data->first_desc = place;
  return true;
}

short CMahData::get_first_desc() const { return m_data->first_desc; }

bool CMahData::set_first_seat(short seat) {
  m_data->first_seat = seat;
  return true;
}

short CMahData::get_first_seat() const { return m_data->first_seat; }

namespace {

bool has_place(const std::vector<TWALLMAH>& places, short place) {
  return std::any_of(places.begin(), places.end(),
                     [place](const TWALLMAH& wall) { return wall.place == place; });
}

}  // namespace

bool CMahData::clearopens() {
  m_data->opens.clear();
  return true;
}

bool CMahData::addopen(const TWALLMAH& open) {
  m_data->opens.push_back(open);
  return true;
}

bool CMahData::setopens(const std::vector<TWALLMAH>& opens) {
  m_data->opens = opens;
  return true;
}

bool CMahData::getopens(std::vector<TWALLMAH>& out) const {
  out = m_data->opens;
  return true;
}

unsigned char CMahData::countopens() const {
  return static_cast<unsigned char>(m_data->opens.size());
}

bool CMahData::isopen(short place) const { return has_place(m_data->opens, place); }

bool CMahData::clearinvlds() {
  m_data->invlds.clear();
  return true;
}

bool CMahData::addinvld(const TWALLMAH& invld) {
  m_data->invlds.push_back(invld);
  return true;
}

bool CMahData::setinvlds(const std::vector<TWALLMAH>& invlds) {
  m_data->invlds = invlds;
  return true;
}

bool CMahData::getinvlds(std::vector<TWALLMAH>& out) const {
  out = m_data->invlds;
  return true;
}

bool CMahData::isinvld(short place) const { return has_place(m_data->invlds, place); }

bool CMahData::get_wall_mahs(std::vector<MAHS>& out) const {
  out.clear();
  std::string text;
  get_wall_nums(text);
  std::vector<short> sections;
  stovn(text, ",", sections);
  int total = 0;
  for (const short section : sections) total += section;
  MAHS places(static_cast<std::size_t>(std::max(total, 0)), 0);
  const auto inside = [&places](int place) {
    return place >= 0 && place < static_cast<int>(places.size());
  };

  for (const auto* list : {&m_data->opens, &m_data->invlds}) {
    for (const TWALLMAH& wall : *list) {
      if (inside(wall.place)) places[wall.place] = wall.mah;
    }
  }

  // The queue's back tile lies at asc, the tiles before it towards desc.
  MAHS queue = m_data->walls;
  short place = getasc();
  const short end = getdesc();
  for (int step = 0; !queue.empty() && step < get_wall_all() && inside(place); ++step) {
    if (places[place] == 0) {
      places[place] = queue.back();
      queue.pop_back();
    }
    if (place == end) break;
    place = get_next_asc(place);
  }

  auto from = places.begin();
  for (const short section : sections) {
    const long size = std::min<long>(std::max<long>(section, 0), places.end() - from);
    out.emplace_back(from, from + size);
    from += size;
  }
  return true;
}

// Jokers.

bool CMahData::clearjokers() {
  m_data->jokers.clear();
  return true;
}

bool CMahData::addjoker(unsigned char mah) {
  m_data->jokers.push_back(mah);
  return true;
}

bool CMahData::isjoker(unsigned char mah) const { return is_sub_mah(m_data->jokers, mah); }

bool CMahData::isjokers(const MAHS& mahs) const {
  if (mahs.empty()) return false;
  return std::all_of(mahs.begin(), mahs.end(), [this](unsigned char mah) { return isjoker(mah); });
}

bool CMahData::setjokers(const MAHS& mahs) {
  m_data->jokers = mahs;
  return true;
}

bool CMahData::getjokers(MAHS& out) const {
  out = m_data->jokers;
  return true;
}

bool CMahData::clearinstds() {
  m_data->instds.clear();
  return true;
}

bool CMahData::addinstd(unsigned char mah) {
  m_data->instds.push_back(mah);
  return true;
}

bool CMahData::isinstd(unsigned char mah) const { return is_sub_mah(m_data->instds, mah); }

bool CMahData::setinstds(const MAHS& mahs) {
  m_data->instds = mahs;
  return true;
}

bool CMahData::getinstds(MAHS& out) const {
  out = m_data->instds;
  return true;
}

bool CMahData::clear_joker_data() {
  m_data->jokers.clear();
  m_data->instds.clear();
  return true;
}

bool CMahData::set_joker_data(const TJOKERDATA& data) {
  m_data->jokers = data.jokers;
  m_data->instds = data.instds;
  return true;
}

bool CMahData::get_joker_data(TJOKERDATA& out) const {
  out.jokers = m_data->jokers;
  out.instds = m_data->instds;
  return true;
}

// Game numbers.

void CMahData::set_base_score(long score) { m_data->base_score = static_cast<int>(score); }

int CMahData::get_base_score() const { return m_data->base_score; }

bool CMahData::setpan(long pan) {
  m_data->pan = static_cast<int>(pan);
  return true;
}

int CMahData::getpan() const { return m_data->pan; }

bool CMahData::setquan(long quan) {
  m_data->quan = static_cast<int>(quan);
  return true;
}

int CMahData::getquan() const { return m_data->quan; }

bool CMahData::setju(long ju) {
  m_data->ju = static_cast<int>(ju);
  return true;
}

int CMahData::getju() const { return m_data->ju; }

bool CMahData::set_first_banker(short seat) {
  m_data->first_banker = seat;
  return true;
}

short CMahData::get_first_banker() const { return m_data->first_banker; }

bool CMahData::set_quan_feng(unsigned char mah) {
  if (mah < 0x41 || mah > 0x44) return false;
  m_data->quan_feng = mah;
  return true;
}

unsigned char CMahData::get_quan_feng() const { return m_data->quan_feng; }

bool CMahData::setbanker(short seat) {
  m_data->banker = seat;
  return true;
}

short CMahData::getbanker() const { return m_data->banker; }

bool CMahData::set_lao_zhuang(long level) {
  m_data->lao_zhuang = static_cast<int>(level);
  return true;
}

int CMahData::get_lao_zhuang() const { return m_data->lao_zhuang; }

// The action record.

bool CMahData::set_max_state(unsigned int n) {
  m_data->action.max_state = n;
  return true;
}

bool CMahData::clearstates() {
  m_data->action.states.clear();
  return true;
}

bool CMahData::addstate(unsigned char state) {
  TACTIONDATA& action = m_data->action;
  action.states.insert(action.states.begin(), state);
  if (action.states.size() > action.max_state) action.states.pop_back();
  return true;
}

unsigned char CMahData::getstate(short n) const {
  const MAHS& states = m_data->action.states;
  if (n < 0 || static_cast<std::size_t>(n) >= states.size()) return 0;
  return states[n];
}

bool CMahData::setstates(const MAHS& states) {
  m_data->action.states = states;
  return true;
}

bool CMahData::getstates(MAHS& out) const {
  out = m_data->action.states;
  return true;
}

bool CMahData::set_just_replaced(unsigned char mah) {
  m_data->action.just_replaced = mah;
  return true;
}

unsigned char CMahData::get_just_replaced() const { return m_data->action.just_replaced; }

bool CMahData::set_just_played(unsigned char mah) {
  m_data->action.just_played = mah;
  return true;
}

unsigned char CMahData::get_just_played() const { return m_data->action.just_played; }

bool CMahData::set_just_took(unsigned char mah) {
  m_data->action.just_took = mah;
  return true;
}

unsigned char CMahData::get_just_took() const { return m_data->action.just_took; }

bool CMahData::set_just_index(short place) {
  m_data->action.just_index = place;
  return true;
}

short CMahData::get_just_index() const { return m_data->action.just_index; }

bool CMahData::set_just_kong(unsigned char mah) {
  m_data->action.just_kong = mah;
  return true;
}

unsigned char CMahData::get_just_kong() const { return m_data->action.just_kong; }

bool CMahData::set_just_seat(short seat) {
  m_data->action.just_seat = seat;
  return true;
}

short CMahData::get_just_seat() const { return m_data->action.just_seat; }

bool CMahData::set_who_play(short seat) {
  m_data->action.who_play = seat;
  return true;
}

short CMahData::get_who_play() const { return m_data->action.who_play; }

// Played tiles, end and result.

bool CMahData::clear_all_playeds() {
  m_data->all_playeds.clear();
  return true;
}

unsigned char CMahData::count_all_playeds() const {
  return static_cast<unsigned char>(m_data->all_playeds.size());
}

bool CMahData::set_all_playeds(const MAHS& mahs) {
  m_data->all_playeds = mahs;
  return true;
}

bool CMahData::get_all_playeds(MAHS& out) const {
  out = m_data->all_playeds;
  return true;
}

bool CMahData::add_all_played(unsigned char mah) {
  m_data->all_playeds.push_back(mah);
  return true;
}

bool CMahData::set_end_type(unsigned char type) {
  m_data->end_type = type;
  return true;
}

unsigned char CMahData::get_end_type() const { return m_data->end_type; }

short CMahData::get_hu_seat(unsigned char n) const {
  for (short seat = 0; seat < get_max_player(); ++seat) {
    if (get_hu_idx(seat) == n) return seat;
  }
  return 0;
}

bool CMahData::setresult(const std::string& text) {
  m_data->result = text;
  return true;
}

bool CMahData::getresult(std::string& out) const {
  out = m_data->result;
  return true;
}

bool CMahData::addresult(const std::string& text) {
  if (!m_data->result.empty()) m_data->result += ";";
  m_data->result += text;
  return true;
}

// Action powers.

bool CMahData::set_act_power(short seat, long bits) {
  if (!checkseat(seat)) return false;
  m_data->act_powers[seat] = static_cast<int>(bits);
  return true;
}

bool CMahData::get_act_power(short seat, int& out) const {
  if (!checkseat(seat)) return false;
  const auto it = m_data->act_powers.find(seat);
  out = it == m_data->act_powers.end() ? 0 : it->second;
  return true;
}

bool CMahData::add_act_power(short seat, long bits) {
  if (!checkseat(seat)) return false;
  m_data->act_powers[seat] |= static_cast<int>(bits);
  return true;
}

bool CMahData::del_act_power(short seat, long bits) {
  if (!checkseat(seat)) return false;
  m_data->act_powers[seat] &= ~static_cast<int>(bits);
  return true;
}

bool CMahData::is_act_power(short seat, long bits) const {
  int power = 0;
  return get_act_power(seat, power) && (power & static_cast<int>(bits)) != 0;
}

bool CMahData::get_act_powers(std::map<short, int>& out) const {
  out = m_data->act_powers;
  return true;
}

// The tile-specifying tool.

namespace {

bool clear_seat_list(std::map<short, MAHS>& lists, short seat) {
  const auto it = lists.find(seat);
  if (it != lists.end()) it->second.clear();
  return true;
}

unsigned char count_seat_list(const std::map<short, MAHS>& lists, short seat) {
  const auto it = lists.find(seat);
  return it == lists.end() ? 0 : static_cast<unsigned char>(it->second.size());
}

bool get_seat_list(const std::map<short, MAHS>& lists, short seat, MAHS& out) {
  const auto it = lists.find(seat);
  if (it == lists.end()) return false;
  out = it->second;
  return true;
}

}  // namespace

bool CMahData::clearspecfs(short seat) { return clear_seat_list(m_data->specfs, seat); }

unsigned char CMahData::countspecfs(short seat) const {
  return count_seat_list(m_data->specfs, seat);
}

bool CMahData::setspecfs(short seat, const MAHS& mahs) {
  m_data->specfs[seat] = mahs;
  return true;
}

bool CMahData::getspecfs(short seat, MAHS& out) const {
  return get_seat_list(m_data->specfs, seat, out);
}

bool CMahData::clear_specf_danfang(short seat) {
  return clear_seat_list(m_data->specf_danfang, seat);
}

unsigned char CMahData::count_specf_danfang(short seat) const {
  return count_seat_list(m_data->specf_danfang, seat);
}

bool CMahData::set_specf_danfang(short seat, const MAHS& mahs) {
  m_data->specf_danfang[seat] = mahs;
  return true;
}

bool CMahData::get_specf_danfang(short seat, MAHS& out) const {
  return get_seat_list(m_data->specf_danfang, seat, out);
}

bool CMahData::clear_to_specfs() {
  m_data->to_specfs.clear();
  return true;
}

unsigned char CMahData::count_to_specfs() const {
  return static_cast<unsigned char>(m_data->to_specfs.size());
}

bool CMahData::set_to_specfs(MAHS mahs) {
  m_data->to_specfs = std::move(mahs);
  return true;
}

bool CMahData::get_to_specfs(MAHS& out) const {
  out = m_data->to_specfs;
  return true;
}

// Game steps.

bool CMahData::set_game_step_id(long id) {
  if (!check()) return false;
  m_data->game_step_id = static_cast<int>(id);
  return true;
}

int CMahData::get_game_step_id() const { return check() ? m_data->game_step_id : 0; }

bool CMahData::set_sub_step_id(long id) {
  if (!check()) return false;
  m_data->sub_step_id = static_cast<int>(id);
  return true;
}

int CMahData::get_sub_step_id() const { return check() ? m_data->sub_step_id : 0; }

bool CMahData::set_game_step_time(long time) {
  if (!check()) return false;
  m_data->game_step_time = static_cast<int>(time);
  return true;
}

int CMahData::get_game_step_time() const { return check() ? m_data->game_step_time : 0; }

// Drawing.

namespace {

// Moves place along the ring with next past opened and invalid places, at
// most once round: when every place is blocked it stays where it ends.
template <typename Next>
short skip_blocked(const CMahData& md, short place, Next next) {
  for (int step = 0; step < md.get_wall_all() && (md.isopen(place) || md.isinvld(place)); ++step) {
    place = next(place);
  }
  return place;
}

}  // namespace

unsigned char CMahData::takeasc() {
  const short place = get_next_legal_asc();
  const unsigned char mah = popwall();
  set_just_took(mah);
  set_just_index(place);
  setasc(get_next_asc(place));
  return mah;
}

unsigned char CMahData::takedesc() {
  const short place = get_next_legal_desc();
  const unsigned char mah = popwall();
  set_just_took(mah);
  set_just_index(place);
  setdesc(get_next_desc(place));
  return mah;
}

short CMahData::get_next_legal_asc() {
  setasc(skip_blocked(*this, getasc(), [this](short place) { return get_next_asc(place); }));
  return getasc();
}

short CMahData::get_next_legal_desc() {
  setdesc(skip_blocked(*this, getdesc(), [this](short place) { return get_next_desc(place); }));
  return getdesc();
}

short CMahData::get_next_asc(short place) const {
  return place < 1 ? static_cast<short>(get_wall_all() - 1) : static_cast<short>(place - 1);
}

short CMahData::get_next_desc(short place) const {
  return place + 1 >= get_wall_all() ? 0 : static_cast<short>(place + 1);
}

bool CMahData::specify(const MAHS& mahs) {
  MAHS& walls = m_data->walls;
  unsigned char front = 0;
  for (const unsigned char mah : mahs) {
    const auto from = walls.begin() + std::min<std::size_t>(front, walls.size());
    const auto it = std::find(from, walls.end(), mah);
    if (it == walls.end()) continue;
    std::iter_swap(from, it);
    ++front;
  }
  return true;
}

bool CMahData::specify(unsigned char mah) { return specify(MAHS{mah}); }

// Joker counts over tile lists.

bool CMahData::get_mahs_joker(const MAHS& mahs, unsigned char i, MAHS& out) const {
  if (i >= m_data->jokers.size()) return false;
  return findmah(mahs, m_data->jokers[i], out);
}

unsigned char CMahData::get_mahs_joker_cnt(const MAHS& mahs, unsigned char i) const {
  if (i >= m_data->jokers.size()) return 0;
  return static_cast<unsigned char>(countmah(mahs, m_data->jokers[i]));
}

bool CMahData::get_mahs_jokers(const MAHS& mahs, MAHS& out) const {
  return findmahs(mahs, m_data->jokers, out);
}

unsigned char CMahData::get_mahs_jokers_cnt(const MAHS& mahs) const {
  return sum_over_jokers(*m_data, [&](unsigned char i) { return get_mahs_joker_cnt(mahs, i); });
}

// The seats. The helpers below give each handling of the seat one place:
// find (no record: false, 0, output untouched), create, and guarded.

namespace {

template <typename List>
using SeatList = List TPLAYERMAHDATA::*;

template <typename List>
bool clear_found(CLMD& data, short seat, SeatList<List> list) {
  TPLAYERMAHDATA* player = data.find_player(seat);
  if (!player) return false;
  (player->*list).clear();
  return true;
}

template <typename List>
unsigned char count_found(const CLMD& data, short seat, SeatList<List> list) {
  const TPLAYERMAHDATA* player = data.find_player(seat);
  return player ? static_cast<unsigned char>((player->*list).size()) : 0;
}

template <typename List>
bool get_found(const CLMD& data, short seat, SeatList<List> list, List& out) {
  const TPLAYERMAHDATA* player = data.find_player(seat);
  if (!player) return false;
  out = player->*list;
  return true;
}

template <typename Field>
Field read_found(const CLMD& data, short seat, Field TPLAYERMAHDATA::*field) {
  const TPLAYERMAHDATA* player = data.find_player(seat);
  return player ? player->*field : Field{};
}

template <typename Field, typename Value>
bool store_created(CLMD& data, short seat, Field TPLAYERMAHDATA::*field, const Value& value) {
  data.make_player(seat).*field = static_cast<Field>(value);
  return true;
}

bool holds_found(const CLMD& data, short seat, SeatList<MAHS> list, unsigned char mah) {
  const TPLAYERMAHDATA* player = data.find_player(seat);
  return player && CMahBaseFunc::is_sub_mah(player->*list, mah);
}

bool holds_found(const CLMD& data, short seat, SeatList<MAHS> list, const MAHS& mahs) {
  const TPLAYERMAHDATA* player = data.find_player(seat);
  return player && CMahBaseFunc::is_sub_mahs(player->*list, mahs);
}

// The seat's record, made when needed; null for a seat outside the table.
TPLAYERMAHDATA* guarded(const CMahData& md, short seat) {
  return md.checkseat(seat) ? &md.getgdd()->make_player(seat) : nullptr;
}

bool add_guarded(const CMahData& md, short seat, SeatList<MAHS> list, unsigned char mah) {
  TPLAYERMAHDATA* player = guarded(md, seat);
  if (!player) return false;
  (player->*list).push_back(mah);
  return true;
}

bool clear_guarded(const CMahData& md, short seat, SeatList<MAHS> list) {
  TPLAYERMAHDATA* player = guarded(md, seat);
  if (!player) return false;
  (player->*list).clear();
  return true;
}

unsigned char count_guarded(const CMahData& md, short seat, SeatList<MAHS> list) {
  const TPLAYERMAHDATA* player = guarded(md, seat);
  return player ? static_cast<unsigned char>((player->*list).size()) : 0;
}

bool set_guarded(const CMahData& md, short seat, SeatList<MAHS> list, const MAHS& mahs) {
  TPLAYERMAHDATA* player = guarded(md, seat);
  if (!player) return false;
  player->*list = mahs;
  return true;
}

bool get_guarded(const CMahData& md, short seat, SeatList<MAHS> list, MAHS& out) {
  const TPLAYERMAHDATA* player = guarded(md, seat);
  if (!player) return false;
  out = player->*list;
  return true;
}

bool holds_guarded(const CMahData& md, short seat, SeatList<MAHS> list, unsigned char mah) {
  const TPLAYERMAHDATA* player = guarded(md, seat);
  return player && CMahBaseFunc::is_sub_mah(player->*list, mah);
}

// Applies change to the seat's list of standing tiles, guarded.
template <typename Change>
bool change_guarded(const CMahData& md, short seat, SeatList<MAHS> list, Change change) {
  TPLAYERMAHDATA* player = guarded(md, seat);
  return player && change(player->*list);
}

unsigned char count_kind(const CLMD& data, short seat, unsigned char kind) {
  const TPLAYERMAHDATA* player = data.find_player(seat);
  if (!player) return 0;
  return static_cast<unsigned char>(
      std::count_if(player->combs.begin(), player->combs.end(),
                    [kind](const TCOMB& comb) { return comb.kind == kind; }));
}

unsigned char count_joker_in(const CLMD& data, short seat, SeatList<MAHS> list, unsigned char i) {
  const TPLAYERMAHDATA* player = data.find_player(seat);
  if (!player || i >= data.jokers.size()) return 0;
  return static_cast<unsigned char>(CMahBaseFunc::countmah(player->*list, data.jokers[i]));
}

}  // namespace

bool CMahData::resetplayer(short seat) {
  TPLAYERMAHDATA& player = m_data->make_player(seat);
  std::string name = std::move(player.name);
  player = TPLAYERMAHDATA();
  player.name = std::move(name);
  return true;
}

bool CMahData::getstands(short seat, MAHS& out) const {
  const TPLAYERMAHDATA* player = m_data->find_player(seat);
  if (!player) return true;
  out = player->hands;
  if (player->danfang.size() == 1) out.push_back(player->danfang.front());
  return true;
}

bool CMahData::havestand(short seat, unsigned char mah) const {
  return havehand(seat, mah) || havedanfang(seat, mah);
}

bool CMahData::havestands(short seat, const MAHS& mahs) const {
  MAHS stands;
  getstands(seat, stands);
  return is_sub_mahs(stands, mahs);
}

bool CMahData::get_hu_stands(short seat, MAHS& out) const {
  gethands(seat, out);
  if (get_end_type() == 5) {
    MAHS danfang;
    getdanfang(seat, danfang);
    addmahs(out, danfang);
    return true;
  }
  switch (getstate(0)) {
    case TACTIONDATA::STATE_TOOK:
      if (seat == get_who_play()) out.push_back(get_just_took());
      break;
    case TACTIONDATA::STATE_PLAYED:
      if (seat != get_just_seat()) out.push_back(get_just_played());
      break;
    case TACTIONDATA::STATE_REPLACED:
      if (seat != get_who_play()) out.push_back(get_just_replaced());
      break;
    case TACTIONDATA::STATE_MKONG:
    case TACTIONDATA::STATE_CKONG:
    case TACTIONDATA::STATE_TKONG:
      if (seat != get_who_play()) out.push_back(get_just_kong());
      break;
    default:
      break;
  }
  return true;
}

bool CMahData::get_hu_danfang(short seat, MAHS& out) const {
  out.clear();
  if (get_end_type() == 5) {
    getdanfang(seat, out);
    return true;
  }
  switch (getstate(0)) {
    case TACTIONDATA::STATE_TOOK:
      out.push_back(get_just_took());
      break;
    case TACTIONDATA::STATE_PLAYED:
      out.push_back(get_just_played());
      break;
    case TACTIONDATA::STATE_REPLACED:
      out.push_back(get_just_replaced());
      break;
    case TACTIONDATA::STATE_MKONG:
    case TACTIONDATA::STATE_CKONG:
    case TACTIONDATA::STATE_TKONG:
      out.push_back(get_just_kong());
      break;
    default:
      break;
  }
  return true;
}

// Melds.

bool CMahData::clearcombs(short seat) { return clear_found(*m_data, seat, &TPLAYERMAHDATA::combs); }

unsigned char CMahData::countcombs(short seat) const {
  return count_found(*m_data, seat, &TPLAYERMAHDATA::combs);
}

bool CMahData::setcombs(short seat, const COMBS& combs) {
  return store_created(*m_data, seat, &TPLAYERMAHDATA::combs, combs);
}

bool CMahData::getcombs(short seat, COMBS& out) const {
  return get_found(*m_data, seat, &TPLAYERMAHDATA::combs, out);
}

bool CMahData::addcomb(short seat, const TCOMB& comb) {
  TPLAYERMAHDATA* player = guarded(*this, seat);
  return player && CMahBaseFunc::addcomb(player->combs, comb);
}

bool CMahData::delcomb(short seat, const TCOMB& comb) {
  TPLAYERMAHDATA* player = guarded(*this, seat);
  return player && CMahBaseFunc::delcomb(player->combs, comb);
}

bool CMahData::havecomb(short seat, const TCOMB& comb) const {
  const TPLAYERMAHDATA* player = m_data->find_player(seat);
  return player && is_sub_comb(player->combs, comb);
}

bool CMahData::havecombs(short seat, const COMBS& combs) const {
  const TPLAYERMAHDATA* player = m_data->find_player(seat);
  return player && is_sub_combs(player->combs, combs);
}

// Standing tiles.

bool CMahData::clearhands(short seat) { return clear_found(*m_data, seat, &TPLAYERMAHDATA::hands); }

unsigned char CMahData::counthands(short seat) const {
  return count_found(*m_data, seat, &TPLAYERMAHDATA::hands);
}

bool CMahData::sethands(short seat, const MAHS& mahs) {
  return store_created(*m_data, seat, &TPLAYERMAHDATA::hands, mahs);
}

bool CMahData::gethands(short seat, MAHS& out) const {
  return get_found(*m_data, seat, &TPLAYERMAHDATA::hands, out);
}

bool CMahData::addhand(short seat, unsigned char mah) {
  return add_guarded(*this, seat, &TPLAYERMAHDATA::hands, mah);
}

bool CMahData::delhand(short seat, unsigned char mah) {
  return change_guarded(*this, seat, &TPLAYERMAHDATA::hands,
                        [mah](MAHS& hands) { return delmah(hands, mah); });
}

bool CMahData::delhands(short seat, const MAHS& mahs) {
  return change_guarded(*this, seat, &TPLAYERMAHDATA::hands,
                        [&mahs](MAHS& hands) { return delmahs(hands, mahs); });
}

bool CMahData::del_hand_forc(short seat, unsigned char mah) {
  return change_guarded(*this, seat, &TPLAYERMAHDATA::hands,
                        [mah](MAHS& hands) { return del_mah_forc(hands, mah); });
}

bool CMahData::del_hands_forc(short seat, const MAHS& mahs) {
  return change_guarded(*this, seat, &TPLAYERMAHDATA::hands,
                        [&mahs](MAHS& hands) { return del_mahs_forc(hands, mahs); });
}

bool CMahData::havehand(short seat, unsigned char mah) const {
  return holds_found(*m_data, seat, &TPLAYERMAHDATA::hands, mah);
}

bool CMahData::havehands(short seat, const MAHS& mahs) const {
  return holds_found(*m_data, seat, &TPLAYERMAHDATA::hands, mahs);
}

// The held-apart tile.

bool CMahData::cleardanfang(short seat) {
  return clear_found(*m_data, seat, &TPLAYERMAHDATA::danfang);
}

unsigned char CMahData::countdanfang(short seat) const {
  return count_found(*m_data, seat, &TPLAYERMAHDATA::danfang);
}

bool CMahData::setdanfang(short seat, const MAHS& mahs) {
  return store_created(*m_data, seat, &TPLAYERMAHDATA::danfang, mahs);
}

bool CMahData::setdanfang(short seat, unsigned char mah) {
  TPLAYERMAHDATA* player = guarded(*this, seat);
  if (!player) return false;
  player->danfang.assign(1, mah);
  return true;
}

bool CMahData::getdanfang(short seat, MAHS& out) const {
  return get_found(*m_data, seat, &TPLAYERMAHDATA::danfang, out);
}

bool CMahData::havedanfang(short seat, unsigned char mah) const {
  return holds_found(*m_data, seat, &TPLAYERMAHDATA::danfang, mah);
}

// Flowers.

bool CMahData::clearflowers(short seat) {
  return clear_found(*m_data, seat, &TPLAYERMAHDATA::flowers);
}

unsigned char CMahData::countflowers(short seat) const {
  return count_found(*m_data, seat, &TPLAYERMAHDATA::flowers);
}

bool CMahData::setflowers(short seat, const MAHS& mahs) {
  return store_created(*m_data, seat, &TPLAYERMAHDATA::flowers, mahs);
}

bool CMahData::getflowers(short seat, MAHS& out) const {
  return get_found(*m_data, seat, &TPLAYERMAHDATA::flowers, out);
}

bool CMahData::addflower(short seat, unsigned char mah) {
  return add_guarded(*this, seat, &TPLAYERMAHDATA::flowers, mah);
}

bool CMahData::haveflower(short seat, unsigned char mah) const {
  return holds_found(*m_data, seat, &TPLAYERMAHDATA::flowers, mah);
}

bool CMahData::haveflowers(short seat, const MAHS& mahs) const {
  return holds_found(*m_data, seat, &TPLAYERMAHDATA::flowers, mahs);
}

// Played tiles.

bool CMahData::clearplayeds(short seat) {
  return clear_found(*m_data, seat, &TPLAYERMAHDATA::playeds);
}

unsigned char CMahData::countplayeds(short seat) const {
  return count_found(*m_data, seat, &TPLAYERMAHDATA::playeds);
}

bool CMahData::setplayeds(short seat, const MAHS& mahs) {
  return store_created(*m_data, seat, &TPLAYERMAHDATA::playeds, mahs);
}

bool CMahData::getplayeds(short seat, MAHS& out) const {
  return get_found(*m_data, seat, &TPLAYERMAHDATA::playeds, out);
}

bool CMahData::addplayed(short seat, unsigned char mah) {
  return add_guarded(*this, seat, &TPLAYERMAHDATA::playeds, mah);
}

bool CMahData::haveplayed(short seat, unsigned char mah) const {
  return holds_found(*m_data, seat, &TPLAYERMAHDATA::playeds, mah);
}

bool CMahData::haveplayeds(short seat, const MAHS& mahs) const {
  return holds_found(*m_data, seat, &TPLAYERMAHDATA::playeds, mahs);
}

// Lying discards.

bool CMahData::clearouts(short seat) { return clear_found(*m_data, seat, &TPLAYERMAHDATA::outs); }

unsigned char CMahData::countouts(short seat) const {
  return count_found(*m_data, seat, &TPLAYERMAHDATA::outs);
}

bool CMahData::setouts(short seat, const MAHS& mahs) {
  return store_created(*m_data, seat, &TPLAYERMAHDATA::outs, mahs);
}

bool CMahData::getouts(short seat, MAHS& out) const {
  return get_found(*m_data, seat, &TPLAYERMAHDATA::outs, out);
}

bool CMahData::addout(short seat, unsigned char mah) {
  return add_guarded(*this, seat, &TPLAYERMAHDATA::outs, mah);
}

bool CMahData::haveout(short seat, unsigned char mah) const {
  return holds_found(*m_data, seat, &TPLAYERMAHDATA::outs, mah);
}

bool CMahData::haveouts(short seat, const MAHS& mahs) const {
  return holds_found(*m_data, seat, &TPLAYERMAHDATA::outs, mahs);
}

// Drawn tiles.

bool CMahData::cleartooks(short seat) { return clear_found(*m_data, seat, &TPLAYERMAHDATA::tooks); }

unsigned char CMahData::counttooks(short seat) const {
  return count_found(*m_data, seat, &TPLAYERMAHDATA::tooks);
}

bool CMahData::settooks(short seat, const MAHS& mahs) {
  return store_created(*m_data, seat, &TPLAYERMAHDATA::tooks, mahs);
}

bool CMahData::gettooks(short seat, MAHS& out) const {
  return get_found(*m_data, seat, &TPLAYERMAHDATA::tooks, out);
}

bool CMahData::addtook(short seat, unsigned char mah) {
  return add_guarded(*this, seat, &TPLAYERMAHDATA::tooks, mah);
}

bool CMahData::havetook(short seat, unsigned char mah) const {
  return holds_found(*m_data, seat, &TPLAYERMAHDATA::tooks, mah);
}

bool CMahData::havetooks(short seat, const MAHS& mahs) const {
  return holds_found(*m_data, seat, &TPLAYERMAHDATA::tooks, mahs);
}

namespace {

// The n-th most recent tile of the list; 0 beyond it.
unsigned char nth_last(const MAHS& mahs, short n) {
  if (n < 0 || static_cast<std::size_t>(n) >= mahs.size()) return 0;
  return mahs[mahs.size() - 1 - n];
}

}  // namespace

unsigned char CMahData::getplayed(short seat, short n) {
  return nth_last(m_data->make_player(seat).playeds, n);
}

unsigned char CMahData::gettook(short seat, short n) {
  return nth_last(m_data->make_player(seat).tooks, n);
}

// Barred actions.

bool CMahData::sethulmting(short seat, bool barred) {
  TPLAYERMAHDATA* player = guarded(*this, seat);
  if (!player) return false;
  player->hulmting = barred;
  return true;
}

bool CMahData::gethulmting(short seat) {
  const TPLAYERMAHDATA* player = guarded(*this, seat);
  return player && player->hulmting;
}

bool CMahData::set_ckong_lmting(short seat, bool barred) {
  TPLAYERMAHDATA* player = guarded(*this, seat);
  if (!player) return false;
  player->ckong_lmting = barred;
  return true;
}

bool CMahData::get_ckong_lmting(short seat) {
  const TPLAYERMAHDATA* player = guarded(*this, seat);
  return player && player->ckong_lmting;
}

bool CMahData::set_mkong_lmting(short seat, bool barred) {
  TPLAYERMAHDATA* player = guarded(*this, seat);
  if (!player) return false;
  player->mkong_lmting = barred;
  return true;
}

bool CMahData::get_mkong_lmting(short seat) {
  const TPLAYERMAHDATA* player = guarded(*this, seat);
  return player && player->mkong_lmting;
}

bool CMahData::set_tkong_lmting(short seat, bool barred) {
  TPLAYERMAHDATA* player = guarded(*this, seat);
  if (!player) return false;
  player->tkong_lmting = barred;
  return true;
}

bool CMahData::get_tkong_lmting(short seat) {
  const TPLAYERMAHDATA* player = guarded(*this, seat);
  return player && player->tkong_lmting;
}

bool CMahData::set_pung_lmting(short seat, bool barred) {
  TPLAYERMAHDATA* player = guarded(*this, seat);
  if (!player) return false;
  player->pung_lmting = barred;
  return true;
}

bool CMahData::get_pung_lmting(short seat) {
  const TPLAYERMAHDATA* player = guarded(*this, seat);
  return player && player->pung_lmting;
}

bool CMahData::set_chow_lmting(short seat, bool barred) {
  TPLAYERMAHDATA* player = guarded(*this, seat);
  if (!player) return false;
  player->chow_lmting = barred;
  return true;
}

bool CMahData::get_chow_lmting(short seat) {
  const TPLAYERMAHDATA* player = guarded(*this, seat);
  return player && player->chow_lmting;
}

// Barred tiles.

bool CMahData::clear_hu_lmts(short seat) {
  return clear_guarded(*this, seat, &TPLAYERMAHDATA::hu_lmts);
}

unsigned char CMahData::count_hu_lmts(short seat) {
  return count_guarded(*this, seat, &TPLAYERMAHDATA::hu_lmts);
}

bool CMahData::set_hu_lmts(short seat, const MAHS& mahs) {
  return set_guarded(*this, seat, &TPLAYERMAHDATA::hu_lmts, mahs);
}

bool CMahData::get_hu_lmts(short seat, MAHS& out) {
  return get_guarded(*this, seat, &TPLAYERMAHDATA::hu_lmts, out);
}

bool CMahData::add_hu_lmt(short seat, unsigned char mah) {
  return add_guarded(*this, seat, &TPLAYERMAHDATA::hu_lmts, mah);
}

bool CMahData::is_hu_lmt(short seat, unsigned char mah) {
  return holds_guarded(*this, seat, &TPLAYERMAHDATA::hu_lmts, mah);
}

bool CMahData::clear_kong_lmts(short seat) {
  return clear_guarded(*this, seat, &TPLAYERMAHDATA::kong_lmts);
}

unsigned char CMahData::count_kong_lmts(short seat) {
  return count_guarded(*this, seat, &TPLAYERMAHDATA::kong_lmts);
}

bool CMahData::set_kong_lmts(short seat, const MAHS& mahs) {
  return set_guarded(*this, seat, &TPLAYERMAHDATA::kong_lmts, mahs);
}

bool CMahData::get_kong_lmts(short seat, MAHS& out) {
  return get_guarded(*this, seat, &TPLAYERMAHDATA::kong_lmts, out);
}

bool CMahData::add_kong_lmt(short seat, unsigned char mah) {
  return add_guarded(*this, seat, &TPLAYERMAHDATA::kong_lmts, mah);
}

bool CMahData::is_kong_lmt(short seat, unsigned char mah) {
  return holds_guarded(*this, seat, &TPLAYERMAHDATA::kong_lmts, mah);
}

bool CMahData::clear_pung_lmts(short seat) {
  return clear_guarded(*this, seat, &TPLAYERMAHDATA::pung_lmts);
}

unsigned char CMahData::count_pung_lmts(short seat) {
  return count_guarded(*this, seat, &TPLAYERMAHDATA::pung_lmts);
}

bool CMahData::set_pung_lmts(short seat, const MAHS& mahs) {
  return set_guarded(*this, seat, &TPLAYERMAHDATA::pung_lmts, mahs);
}

bool CMahData::get_pung_lmts(short seat, MAHS& out) {
  return get_guarded(*this, seat, &TPLAYERMAHDATA::pung_lmts, out);
}

bool CMahData::add_pung_lmt(short seat, unsigned char mah) {
  return add_guarded(*this, seat, &TPLAYERMAHDATA::pung_lmts, mah);
}

bool CMahData::is_pung_lmt(short seat, unsigned char mah) {
  return holds_guarded(*this, seat, &TPLAYERMAHDATA::pung_lmts, mah);
}

bool CMahData::clear_chow_lmts(short seat) {
  return clear_guarded(*this, seat, &TPLAYERMAHDATA::chow_lmts);
}

unsigned char CMahData::count_chow_lmts(short seat) {
  return count_guarded(*this, seat, &TPLAYERMAHDATA::chow_lmts);
}

bool CMahData::set_chow_lmts(short seat, const MAHS& mahs) {
  return set_guarded(*this, seat, &TPLAYERMAHDATA::chow_lmts, mahs);
}

bool CMahData::get_chow_lmts(short seat, MAHS& out) {
  return get_guarded(*this, seat, &TPLAYERMAHDATA::chow_lmts, out);
}

bool CMahData::add_chow_lmt(short seat, unsigned char mah) {
  return add_guarded(*this, seat, &TPLAYERMAHDATA::chow_lmts, mah);
}

bool CMahData::is_chow_lmt(short seat, unsigned char mah) {
  return holds_guarded(*this, seat, &TPLAYERMAHDATA::chow_lmts, mah);
}

bool CMahData::clear_play_lmts(short seat) {
  TPLAYERMAHDATA* player = guarded(*this, seat);
  if (!player) return false;
  if (!player->play_lmts.empty()) player->update_play_lmt = true;
  player->play_lmts.clear();
  return true;
}

unsigned char CMahData::count_play_lmts(short seat) {
  return count_guarded(*this, seat, &TPLAYERMAHDATA::play_lmts);
}

bool CMahData::set_play_lmts(short seat, const MAHS& mahs) {
  TPLAYERMAHDATA* player = guarded(*this, seat);
  if (!player) return false;
  player->play_lmts = mahs;
  player->update_play_lmt = true;
  return true;
}

bool CMahData::get_play_lmts(short seat, MAHS& out) {
  return get_guarded(*this, seat, &TPLAYERMAHDATA::play_lmts, out);
}

bool CMahData::add_play_lmt(short seat, unsigned char mah) {
  TPLAYERMAHDATA* player = guarded(*this, seat);
  if (!player) return false;
  player->play_lmts.push_back(mah);
  player->update_play_lmt = true;
  return true;
}

bool CMahData::is_play_lmt(short seat, unsigned char mah) {
  const TPLAYERMAHDATA* player = guarded(*this, seat);
  if (!player) return false;
  // Only the copies beyond the barred ones may be played, and a barred list
  // the seat cannot cover bars nothing it holds.
  MAHS playable;
  getstands(seat, playable);
  delmahs(playable, player->play_lmts);
  return !is_sub_mah(playable, mah);
}

bool CMahData::set_update_play_lmt(short seat, bool update) {
  TPLAYERMAHDATA* player = guarded(*this, seat);
  if (!player) return false;
  player->update_play_lmt = update;
  return true;
}

bool CMahData::is_update_play_lmt(short seat) {
  const TPLAYERMAHDATA* player = guarded(*this, seat);
  return player && player->update_play_lmt;
}

// Played jokers.

bool CMahData::clear_played_jokers(short seat) {
  return clear_found(*m_data, seat, &TPLAYERMAHDATA::played_jokers);
}

unsigned char CMahData::count_played_jokers(short seat) const {
  return count_found(*m_data, seat, &TPLAYERMAHDATA::played_jokers);
}

bool CMahData::set_played_jokers(short seat, const MAHS& mahs) {
  return store_created(*m_data, seat, &TPLAYERMAHDATA::played_jokers, mahs);
}

bool CMahData::get_played_jokers(short seat, MAHS& out) const {
  return get_found(*m_data, seat, &TPLAYERMAHDATA::played_jokers, out);
}

bool CMahData::add_played_joker(short seat, unsigned char mah) {
  return add_guarded(*this, seat, &TPLAYERMAHDATA::played_jokers, mah);
}

// Kongs that no longer count.

namespace {

bool add_created(CLMD& data, short seat, unsigned char TPLAYERMAHDATA::*counter, unsigned char n) {
  unsigned char& value = data.make_player(seat).*counter;
  value = static_cast<unsigned char>(value + n);
  return true;
}

}  // namespace

bool CMahData::set_invld_mkong(short seat, unsigned char n) {
  return store_created(*m_data, seat, &TPLAYERMAHDATA::invld_mkong, n);
}

bool CMahData::add_invld_mkong(short seat, unsigned char n) {
  return add_created(*m_data, seat, &TPLAYERMAHDATA::invld_mkong, n);
}

unsigned char CMahData::get_invld_mkong(short seat) const {
  return read_found(*m_data, seat, &TPLAYERMAHDATA::invld_mkong);
}

bool CMahData::set_invld_ckong(short seat, unsigned char n) {
  return store_created(*m_data, seat, &TPLAYERMAHDATA::invld_ckong, n);
}

bool CMahData::add_invld_ckong(short seat, unsigned char n) {
  return add_created(*m_data, seat, &TPLAYERMAHDATA::invld_ckong, n);
}

unsigned char CMahData::get_invld_ckong(short seat) const {
  return read_found(*m_data, seat, &TPLAYERMAHDATA::invld_ckong);
}

bool CMahData::set_invld_tkong(short seat, unsigned char n) {
  return store_created(*m_data, seat, &TPLAYERMAHDATA::invld_tkong, n);
}

bool CMahData::add_invld_tkong(short seat, unsigned char n) {
  return add_created(*m_data, seat, &TPLAYERMAHDATA::invld_tkong, n);
}

unsigned char CMahData::get_invld_tkong(short seat) const {
  return read_found(*m_data, seat, &TPLAYERMAHDATA::invld_tkong);
}

bool CMahData::set_invld_lkong(short seat, unsigned char n) {
  return store_created(*m_data, seat, &TPLAYERMAHDATA::invld_lkong, n);
}

bool CMahData::add_invld_lkong(short seat, unsigned char n) {
  return add_created(*m_data, seat, &TPLAYERMAHDATA::invld_lkong, n);
}

unsigned char CMahData::get_invld_lkong(short seat) const {
  return read_found(*m_data, seat, &TPLAYERMAHDATA::invld_lkong);
}

// Liable payers and fed seats.

namespace {

using SeatSeats = std::vector<short> TPLAYERMAHDATA::*;

bool add_seat_created(CLMD& data, short seat, SeatSeats seats, short other) {
  (data.make_player(seat).*seats).push_back(other);
  return true;
}

bool has_seat_found(const CLMD& data, short seat, SeatSeats seats, short other) {
  const TPLAYERMAHDATA* player = data.find_player(seat);
  if (!player) return false;
  const std::vector<short>& list = player->*seats;
  return std::find(list.begin(), list.end(), other) != list.end();
}

bool get_seats_emptied(const CLMD& data, short seat, SeatSeats seats, std::vector<short>& out) {
  out.clear();
  get_found(data, seat, seats, out);
  return true;
}

}  // namespace

bool CMahData::clearcbseats(short seat) {
  m_data->make_player(seat).cbseats.clear();
  return true;
}

bool CMahData::addcbseat(short seat, short other) {
  return add_seat_created(*m_data, seat, &TPLAYERMAHDATA::cbseats, other);
}

bool CMahData::iscbseat(short seat, short other) const {
  return has_seat_found(*m_data, seat, &TPLAYERMAHDATA::cbseats, other);
}

bool CMahData::setcbseats(short seat, const std::vector<short>& seats) {
  return store_created(*m_data, seat, &TPLAYERMAHDATA::cbseats, seats);
}

bool CMahData::getcbseats(short seat, std::vector<short>& out) const {
  return get_seats_emptied(*m_data, seat, &TPLAYERMAHDATA::cbseats, out);
}

bool CMahData::clearfcbseats(short seat) {
  m_data->make_player(seat).fcbseats.clear();
  return true;
}

bool CMahData::addfcbseat(short seat, short other) {
  return add_seat_created(*m_data, seat, &TPLAYERMAHDATA::fcbseats, other);
}

bool CMahData::isfcbseat(short seat, short other) const {
  return has_seat_found(*m_data, seat, &TPLAYERMAHDATA::fcbseats, other);
}

bool CMahData::setfcbseats(short seat, const std::vector<short>& seats) {
  return store_created(*m_data, seat, &TPLAYERMAHDATA::fcbseats, seats);
}

bool CMahData::getfcbseats(short seat, std::vector<short>& out) const {
  return get_seats_emptied(*m_data, seat, &TPLAYERMAHDATA::fcbseats, out);
}

// Flags, waits and results: setters create, getters find.

bool CMahData::settrust(short seat, bool trust) {
  return store_created(*m_data, seat, &TPLAYERMAHDATA::trust, trust);
}

bool CMahData::istrust(short seat) const {
  return read_found(*m_data, seat, &TPLAYERMAHDATA::trust);
}

bool CMahData::setante(short seat, short ante) {
  return store_created(*m_data, seat, &TPLAYERMAHDATA::ante, ante);
}

short CMahData::getante(short seat) const {
  return read_found(*m_data, seat, &TPLAYERMAHDATA::ante);
}

bool CMahData::clear_all_cancel() {
  for (short seat = 0; seat < get_max_player(); ++seat) setcancel(seat, false);
  return true;
}

bool CMahData::setcancel(short seat, bool cancel) {
  return store_created(*m_data, seat, &TPLAYERMAHDATA::cancel, cancel);
}

bool CMahData::iscancel(short seat) const {
  return read_found(*m_data, seat, &TPLAYERMAHDATA::cancel);
}

bool CMahData::set_just_waiting(short seat, bool waiting) {
  return store_created(*m_data, seat, &TPLAYERMAHDATA::just_waiting, waiting);
}

bool CMahData::is_just_waiting(short seat) const {
  return read_found(*m_data, seat, &TPLAYERMAHDATA::just_waiting);
}

bool CMahData::setwaiting(short seat, bool waiting) {
  return store_created(*m_data, seat, &TPLAYERMAHDATA::waiting, waiting);
}

bool CMahData::iswaiting(short seat) const {
  return read_found(*m_data, seat, &TPLAYERMAHDATA::waiting);
}

bool CMahData::clearwaits(short seat) { return clear_found(*m_data, seat, &TPLAYERMAHDATA::waits); }

unsigned char CMahData::countwaits(short seat) const {
  return count_found(*m_data, seat, &TPLAYERMAHDATA::waits);
}

bool CMahData::setwaits(short seat, const MAHS& mahs) {
  return store_created(*m_data, seat, &TPLAYERMAHDATA::waits, mahs);
}

bool CMahData::getwaits(short seat, MAHS& out) const {
  return get_found(*m_data, seat, &TPLAYERMAHDATA::waits, out);
}

bool CMahData::set_just_hu(short seat, bool hu) {
  return store_created(*m_data, seat, &TPLAYERMAHDATA::just_hu, hu);
}

bool CMahData::is_just_hu(short seat) const {
  return read_found(*m_data, seat, &TPLAYERMAHDATA::just_hu);
}

bool CMahData::set_hu_type(short seat, unsigned char type) {
  return store_created(*m_data, seat, &TPLAYERMAHDATA::hu_type, type);
}

unsigned char CMahData::get_hu_type(short seat) const {
  return read_found(*m_data, seat, &TPLAYERMAHDATA::hu_type);
}

bool CMahData::setdiscard(short seat, short from) {
  return store_created(*m_data, seat, &TPLAYERMAHDATA::discard, from);
}

short CMahData::getdiscard(short seat) const {
  return read_found(*m_data, seat, &TPLAYERMAHDATA::discard);
}

bool CMahData::set_hu_idx(short seat, unsigned char idx) {
  return store_created(*m_data, seat, &TPLAYERMAHDATA::hu_idx, idx);
}

unsigned char CMahData::get_hu_idx(short seat) const {
  return read_found(*m_data, seat, &TPLAYERMAHDATA::hu_idx);
}

short CMahData::counthu() const {
  short count = 0;
  for (short seat = 0; seat < get_max_player(); ++seat) {
    if (get_hu_type(seat) != 0) ++count;
  }
  return count;
}

bool CMahData::set_hu_combs(short seat, const COMBS& combs) {
  return store_created(*m_data, seat, &TPLAYERMAHDATA::hu_combs, combs);
}

bool CMahData::get_hu_combs(short seat, COMBS& out) const {
  return get_found(*m_data, seat, &TPLAYERMAHDATA::hu_combs, out);
}

bool CMahData::set_hu_fancnts(short seat, const std::vector<TFANCNT>& fans) {
  return store_created(*m_data, seat, &TPLAYERMAHDATA::hu_fancnts, fans);
}

bool CMahData::get_hu_fancnts(short seat, std::vector<TFANCNT>& out) const {
  return get_found(*m_data, seat, &TPLAYERMAHDATA::hu_fancnts, out);
}

bool CMahData::set_hu_ftpoint(short seat, long points) {
  return store_created(*m_data, seat, &TPLAYERMAHDATA::hu_ftpoint, points);
}

int CMahData::get_hu_ftpoint(short seat) const {
  return read_found(*m_data, seat, &TPLAYERMAHDATA::hu_ftpoint);
}

bool CMahData::set_win_lost(short seat, long amount) {
  return store_created(*m_data, seat, &TPLAYERMAHDATA::win_lost, amount);
}

int CMahData::get_win_lost(short seat) const {
  return read_found(*m_data, seat, &TPLAYERMAHDATA::win_lost);
}

bool CMahData::add_win_lost(short seat, long amount) {
  int& win_lost = m_data->make_player(seat).win_lost;
  win_lost = static_cast<int>(win_lost + amount);
  return true;
}

// Kong counts.

unsigned char CMahData::countmkong(short seat) const {
  return static_cast<unsigned char>(count_kind(*m_data, seat, TCOMB::KIND_MKONG) -
                                    get_invld_mkong(seat));
}

unsigned char CMahData::countckong(short seat) const {
  return static_cast<unsigned char>(count_kind(*m_data, seat, TCOMB::KIND_CKONG) -
                                    get_invld_ckong(seat));
}

unsigned char CMahData::counttkong(short seat) const {
  return static_cast<unsigned char>(count_kind(*m_data, seat, TCOMB::KIND_TKONG) -
                                    get_invld_tkong(seat));
}

unsigned char CMahData::countlkong(short seat) const {
  // No rules operation builds kind 8; it is counted here on its own.
  constexpr unsigned char kKindLkong = 8;
  return static_cast<unsigned char>(count_kind(*m_data, seat, kKindLkong) - get_invld_lkong(seat));
}

unsigned char CMahData::countkong(short seat) const {
  return static_cast<unsigned char>(count_kind(*m_data, seat, TCOMB::KIND_MKONG) +
                                    count_kind(*m_data, seat, TCOMB::KIND_CKONG) +
                                    count_kind(*m_data, seat, TCOMB::KIND_TKONG));
}

// Joker counts over a seat.

unsigned char CMahData::get_comb_joker_cnt(short seat, unsigned char i) const {
  const TPLAYERMAHDATA* player = m_data->find_player(seat);
  if (!player) return 0;
  unsigned char sum = 0;
  for (const TCOMB& comb : player->combs)
    sum = static_cast<unsigned char>(sum + get_mahs_joker_cnt(comb.mahs, i));
  return sum;
}

unsigned char CMahData::get_stand_joker_cnt(short seat, unsigned char i) const {
  MAHS stands;
  getstands(seat, stands);
  return get_mahs_joker_cnt(stands, i);
}

unsigned char CMahData::get_played_joker_cnt(short seat, unsigned char i) const {
  return count_joker_in(*m_data, seat, &TPLAYERMAHDATA::playeds, i);
}

unsigned char CMahData::get_out_joker_cnt(short seat, unsigned char i) const {
  return count_joker_in(*m_data, seat, &TPLAYERMAHDATA::outs, i);
}

unsigned char CMahData::get_player_joker_cnt(short seat, unsigned char i) const {
  return static_cast<unsigned char>(get_comb_joker_cnt(seat, i) + get_stand_joker_cnt(seat, i) +
                                    get_out_joker_cnt(seat, i));
}

unsigned char CMahData::get_comb_jokers_cnt(short seat) const {
  return sum_over_jokers(*m_data, [&](unsigned char i) { return get_comb_joker_cnt(seat, i); });
}

unsigned char CMahData::get_stand_jokers_cnt(short seat) const {
  return sum_over_jokers(*m_data, [&](unsigned char i) { return get_stand_joker_cnt(seat, i); });
}

unsigned char CMahData::get_played_jokers_cnt(short seat) const {
  return sum_over_jokers(*m_data, [&](unsigned char i) { return get_played_joker_cnt(seat, i); });
}

unsigned char CMahData::get_out_jokers_cnt(short seat) const {
  return sum_over_jokers(*m_data, [&](unsigned char i) { return get_out_joker_cnt(seat, i); });
}

unsigned char CMahData::get_player_jokers_cnt(short seat) const {
  return sum_over_jokers(*m_data, [&](unsigned char i) { return get_player_joker_cnt(seat, i); });
}

// Whole records.

bool CMahData::set_player_data(short seat, const TPLAYERMAHDATA& data) {
  m_data->make_player(seat) = data;
  return true;
}

bool CMahData::get_player_data(short seat, TPLAYERMAHDATA& out) const {
  const TPLAYERMAHDATA* player = m_data->find_player(seat);
  if (!player) return false;
  out = *player;
  return true;
}

bool CMahData::setname(short seat, const std::string& name) {
  return store_created(*m_data, seat, &TPLAYERMAHDATA::name, name);
}

bool CMahData::getname(short seat, std::string& out) const {
  out.clear();
  return get_found(*m_data, seat, &TPLAYERMAHDATA::name, out);
}
