// The table data's jokers and substitutes, and the jokers in a tile list.
#include "rules/CMahData.h"

#include "rules/CLMD.h"

#include <algorithm>

// Jokers.

bool CMahData::clearjokers() {
  m_data->jokers.clear();
  return true;
}

bool CMahData::addjoker(unsigned char mah) {
  // Nothing checks for a duplicate, so a tile added twice takes two indexes, and
  // get_mahs_joker_cnt answers for each of them.
  m_data->jokers.push_back(mah);
  return true;
}

bool CMahData::isjoker(unsigned char mah) const { return is_sub_mah(m_data->jokers, mah); }

bool CMahData::isjokers(const MAHS& mahs) const {
  // The empty list has to be refused first, because std::all_of is true over an empty range and
  // would report no tiles at all as jokers.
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
  // Both lists are replaced together; a caller that wants to change one should read the pair with
  // get_joker_data first.
  m_data->jokers = data.jokers;
  m_data->instds = data.instds;
  return true;
}

bool CMahData::get_joker_data(TJOKERDATA& out) const {
  out.jokers = m_data->jokers;
  out.instds = m_data->instds;
  return true;
}

// Joker counts over tile lists.

bool CMahData::get_mahs_joker(const MAHS& mahs, unsigned char i, MAHS& out) const {
  // The argument i is a place in the joker list, not a tile: with two jokers 0 and 1 are valid,
  // while 2 returns false and leaves out untouched.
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
  // The lambda hands over one joker index at a time, so each joker's copies are counted by
  // get_mahs_joker_cnt.
  return m_data->sum_over_jokers([&](unsigned char i) { return get_mahs_joker_cnt(mahs, i); });
}
