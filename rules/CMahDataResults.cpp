// The table data's played tiles, end and result of the hand.
#include "rules/CMahData.h"

#include "rules/CLMD.h"

// Played tiles, end and result.

bool CMahData::clear_all_playeds() {
  m_data->all_playeds.clear();
  return true;
}

unsigned char CMahData::count_all_playeds() const {
  // The count is returned as one byte, so it is exact up to 255 tiles.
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
  // Seats are tried upwards from 0 and the first match wins. A seat without a record reads as
  // index 0.
  for (short seat = 0; seat < get_max_player(); ++seat) {
    if (get_hu_idx(seat) == n) return seat;
  }
  // No match gives 0, the same answer as a match at seat 0, so the caller must already know that a
  // winner with this index exists.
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
  // The separator goes only between texts: adding "a" and then "b" to an empty result gives "a;b".
  if (!m_data->result.empty()) m_data->result += ";";
  m_data->result += text;
  return true;
}
