// The table data's creation, settings, catalogues, game numbers and steps.
#include "rules/CMahData.h"

#include "rules/CLMD.h"

#include <algorithm>

namespace {

// First and last tile code of each suit number the catalogues know.
struct SuitRange {
  unsigned char first;
  unsigned char last;
};
// The index is the suit number and equals the high four bits of the suit's codes, so row 4 holds
// 0x41 to 0x44. The order of the rows must not change. Row 0 is the single code 0x00.
constexpr SuitRange kSuitRanges[] = {
    {0x00, 0x00}, {0x11, 0x19}, {0x21, 0x29}, {0x31, 0x39},
    {0x41, 0x44}, {0x51, 0x53}, {0x61, 0x6D}, {0x71, 0x76},
};
// Taken from the table, so the bound in for_each_code follows when a row is added.
constexpr unsigned char kSuitCount = sizeof(kSuitRanges) / sizeof(kSuitRanges[0]);

bool add_group(std::vector<MAHS>& catalogue, const MAHS& mahs) {
  if (mahs.empty()) return false;
  catalogue.push_back(mahs);
  return true;
}

bool del_group(std::vector<MAHS>& catalogue, const MAHS& mahs) {
  // An empty group is refused both here and in add_group, so the add and delete calls never put
  // one in a catalogue or look for one.
  if (mahs.empty()) return false;
  // Groups match as multisets, so the order of the tiles in mahs does not matter. Only the first
  // match goes; a group that was added twice remains once.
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
  // An unknown suit adds nothing, yet the pung and kong methods built on this still return true.
  if (suit >= kSuitCount) return;
  const SuitRange range = kSuitRanges[suit];
  for (int code = range.first; code <= range.last; ++code) add(static_cast<unsigned char>(code));
}

}  // namespace

// The data object is made in the initialiser list, so it exists before reset() runs.
CMahData::CMahData() : m_data(std::make_unique<CLMD>()) { reset(); }

CMahData::~CMahData() = default;

CMahData* CMahData::oncreate() { return this; }

// Deletes the object itself, so md must come from new and must not be used afterwards.
void CMahData::release_mah_data(CMahData* md) { delete md; }

bool CMahData::set_max_player(short n) {
  if (!check()) return false;
  m_data->max_player = n;
  return true;
}

// Falls back to 4 players when check() fails, where the step getters fall back to 0.
short CMahData::get_max_player() const { return check() ? m_data->max_player : 4; }

bool CMahData::clear_sep_types() {
  m_data->sep_types.clear();
  return true;
}

bool CMahData::add_sep_type(short type) {
  // Duplicates are kept; have_sep_type gives the same answer however often a type was added.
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

// Adds to what the chow catalogue already holds, so calling it twice for a suit lists its groups
// twice. Suits without chows, such as 6, add nothing and still return true.
bool CMahData::add_chow_by_suit(unsigned char suit) {
  switch (suit) {
    case 1:
    case 2:
    case 3: {
      const SuitRange range = kSuitRanges[suit];
      // A run needs two more codes above its first, so the last start is range.last - 2. Suit 1
      // starts at 0x11 up to 0x17, which makes seven runs from 0x11 0x12 0x13 to 0x17 0x18 0x19.
      for (int c = range.first; c <= range.last - 2; ++c) {
        const auto code = static_cast<unsigned char>(c);
        addchow({code, static_cast<unsigned char>(code + 1), static_cast<unsigned char>(code + 2)});
      }
      break;
    }
    case 4:
      // Any three different codes of this suit form a group, not just consecutive ones; leaving
      // out one of the four each time gives these four.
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
  // One group of three equal tiles per code: suit 5 adds three groups, for 0x51, 0x52 and 0x53.
  for_each_code(suit, [this](unsigned char code) { addpung(MAHS(3, code)); });
  return true;
}

bool CMahData::add_kong_by_suit(unsigned char suit) {
  // As for pungs, but with four equal tiles per code.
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
  // The text is kept as given for get_wall_nums, while the sum of its sections goes to
  // set_wall_all, whose result is returned. A text of "34,34,34,34" passes on 136.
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

// Each row of CMAHDATA_SETTINGS becomes one setter and one getter on the field of the same row, so
// a new setting is added in that list. The setters store the value unchecked and return true; dflt
// is not used here.
#define CMAHDATA_SETTING_DEF(type, field, setter, getter, dflt) \
  bool CMahData::setter(type v) {                               \
    m_data->field = v;                                          \
    return true;                                                \
  }                                                             \
  type CMahData::getter() const { return m_data->field; }
CMAHDATA_SETTINGS(CMAHDATA_SETTING_DEF)
#undef CMAHDATA_SETTING_DEF

// Game numbers.

void CMahData::set_base_score(long score) { m_data->base_score = static_cast<int>(score); }

int CMahData::get_base_score() const { return m_data->base_score; }

bool CMahData::setpan(long pan) {
  // The parameter is long but the getter returns int, so the value has to fit an int. The other
  // game numbers passed as long are narrowed the same way.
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
  // Only the four codes of suit 4 are accepted; any other code returns false and leaves the
  // earlier value in place.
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

// Game steps.

bool CMahData::set_game_step_id(long id) {
  // The step setters store nothing and return false when check() fails.
  if (!check()) return false;
  m_data->game_step_id = static_cast<int>(id);
  return true;
}

// A 0 can be a stored id or a failed check(), so the result alone does not tell them apart.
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
