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

}  // namespace

CMahData::CMahData() : m_data(std::make_unique<CLMD>()) { reset(); }

CMahData::~CMahData() = default;

CMahData* CMahData::oncreate() { return this; }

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

unsigned char CMahData::countwalls() const { return static_cast<unsigned char>(m_data->walls.size()); }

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

unsigned char CMahData::countopens() const { return static_cast<unsigned char>(m_data->opens.size()); }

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
    const TPLAYERMAHDATA* player = m_data->find_player(seat);
    if ((player ? player->hu_idx : 0) == n) return seat;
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

unsigned char CMahData::countspecfs(short seat) const { return count_seat_list(m_data->specfs, seat); }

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
  unsigned char sum = 0;
  for (std::size_t i = 0; i < m_data->jokers.size(); ++i) {
    sum = static_cast<unsigned char>(sum + get_mahs_joker_cnt(mahs, static_cast<unsigned char>(i)));
  }
  return sum;
}
