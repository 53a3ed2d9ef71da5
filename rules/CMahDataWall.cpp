// The table data's dice, wall, opened places, tile-specifying tool and drawing.
#include "rules/CMahData.h"

#include "rules/CLMD.h"

#include <algorithm>

// Dice.

bool CMahData::clearchips() {
  m_data->chip_groups.clear();
  return true;
}

unsigned char CMahData::countchips() const {
  // The size is narrowed to a byte, as in the other count methods here, so the result is exact up
  // to 255 entries.
  return static_cast<unsigned char>(m_data->chip_groups.size());
}

bool CMahData::addchips(long type, const TCHIPGROUP& chips) {
  // A second group for the same type replaces the first, so the count does not grow.
  m_data->chip_groups[static_cast<int>(type)] = chips;
  return true;
}

bool CMahData::getchips(long type, TCHIPGROUP& out) const {
  const auto it = m_data->chip_groups.find(static_cast<int>(type));
  // A missing type leaves out unchanged.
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
  // The front of the queue is the next tile drawn. An empty wall gives 0, which takeasc and
  // takedesc pass on as the tile they took.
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

// Lays the wall out as tiles by place and cuts it into sections. Opened and invalid tiles go to
// their recorded places first, the remaining queue fills the gaps, and a place left at 0 holds no
// tile.
bool CMahData::get_wall_mahs(std::vector<MAHS>& out) const {
  out.clear();
  std::string text;
  get_wall_nums(text);
  std::vector<short> sections;
  stovn(text, ",", sections);
  int total = 0;
  for (const short section : sections) total += section;
  // Section sizes 3 and 2 give five places numbered 0 to 4. A negative sum gives an empty layout,
  // so every later place test fails.
  MAHS places(static_cast<std::size_t>(std::max(total, 0)), 0);
  const auto inside = [&places](int place) {
    return place >= 0 && place < static_cast<int>(places.size());
  };

  // invlds comes second, so its tile wins where both lists name the same place. Places outside the
  // layout are skipped.
  for (const auto* list : {&m_data->opens, &m_data->invlds}) {
    for (const TWALLMAH& wall : *list) {
      if (inside(wall.place)) places[wall.place] = wall.mah;
    }
  }

  // The queue's back tile lies at asc, the tiles before it towards desc.
  MAHS queue = m_data->walls;
  short place = getasc();
  const short end = getdesc();
  // Walks the ring at most once, so it ends even if desc is never met. The inside test also stops
  // it when wall_all is larger than the sum of the sections and a step lands beyond the layout.
  for (int step = 0; !queue.empty() && step < get_wall_all() && inside(place); ++step) {
    // A filled place uses up no queue tile, so the queue stays in step with the free places.
    if (places[place] == 0) {
      places[place] = queue.back();
      queue.pop_back();
    }
    // Tested after filling, so the place at desc gets its tile too.
    if (place == end) break;
    place = get_next_asc(place);
  }

  auto from = places.begin();
  for (const short section : sections) {
    // Keeps each slice within the layout. Sections 3, -1 and 4 sum to 6 places and give slices of
    // 3, 0 and 3.
    const long size = std::min<long>(std::max<long>(section, 0), places.end() - from);
    out.emplace_back(from, from + size);
    from += size;
  }
  return true;
}

// The tile-specifying tool.

namespace {

bool clear_seat_list(std::map<short, MAHS>& lists, short seat) {
  const auto it = lists.find(seat);
  // The list is emptied but its entry stays, so get_seat_list then succeeds with an empty list,
  // while a seat that was never set makes it fail.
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
  // Writing through the index creates the seat's entry; the seat itself is not checked here.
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
  // The list arrives by value and is moved in, which spares a second copy.
  m_data->to_specfs = std::move(mahs);
  return true;
}

bool CMahData::get_to_specfs(MAHS& out) const {
  out = m_data->to_specfs;
  return true;
}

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
  // The place is settled before the tile is popped, because the recorded index must be the one the
  // tile came from. The cursor then moves one past it. Both this and takedesc pop the front of the
  // queue, so the chosen end decides the place and not the tile.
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
  // Mirrors takeasc on the other cursor, which moves up instead of down.
  setdesc(get_next_desc(place));
  return mah;
}

short CMahData::get_next_legal_asc() {
  // This is more than a query: the cursor itself moves past blocked places, so a second call
  // starts from the place already found.
  setasc(skip_blocked(*this, getasc(), [this](short place) { return get_next_asc(place); }));
  return getasc();
}

short CMahData::get_next_legal_desc() {
  setdesc(skip_blocked(*this, getdesc(), [this](short place) { return get_next_desc(place); }));
  return getdesc();
}

short CMahData::get_next_asc(short place) const {
  // Steps down and wraps at the bottom: with 144 places, 5 goes to 4 and 0 goes to 143.
  return place < 1 ? static_cast<short>(get_wall_all() - 1) : static_cast<short>(place - 1);
}

short CMahData::get_next_desc(short place) const {
  // Steps up and wraps at the top: with 144 places, 142 goes to 143 and 143 goes to 0.
  return place + 1 >= get_wall_all() ? 0 : static_cast<short>(place + 1);
}

// Brings the wanted tiles to the front of the queue in the order given, so the next popwall calls
// return them. With a wall of 5, 9, 7, 9 and a wish for 9, 7, the first swap gives 9, 5, 7, 9 and
// the second 9, 7, 5, 9.
bool CMahData::specify(const MAHS& mahs) {
  MAHS& walls = m_data->walls;
  unsigned char front = 0;
  for (const unsigned char mah : mahs) {
    // The search starts behind the tiles already placed, so asking for the same tile twice needs
    // two copies in the wall.
    const auto from = walls.begin() + std::min<std::size_t>(front, walls.size());
    const auto it = std::find(from, walls.end(), mah);
    // A tile that is not left in the wall is skipped without using up a front position.
    if (it == walls.end()) continue;
    // Swapping keeps the wall's contents and length unchanged; only the order differs.
    std::iter_swap(from, it);
    ++front;
  }
  return true;
}

bool CMahData::specify(unsigned char mah) { return specify(MAHS{mah}); }
