// The table data's action record (the turn state) and action powers.
#include "rules/CMahData.h"

#include "rules/CLMD.h"

// The action record.

bool CMahData::set_max_state(unsigned int n) {
  // Only the limit is stored here; the existing record keeps its length until addstate next runs.
  m_data->action.max_state = n;
  return true;
}

bool CMahData::clearstates() {
  m_data->action.states.clear();
  return true;
}

bool CMahData::addstate(unsigned char state) {
  TACTIONDATA& action = m_data->action;
  // The newest state goes in at index 0 and the oldest falls off the back. With max_state 2 and a
  // record of 5, 3, adding 7 gives 7, 5, 3 and then 7, 5. A limit of 0 drops the new state at
  // once.
  action.states.insert(action.states.begin(), state);
  if (action.states.size() > action.max_state) action.states.pop_back();
  return true;
}

unsigned char CMahData::getstate(short n) const {
  const MAHS& states = m_data->action.states;
  // n counts back from the newest state, so 0 is the latest. Past either end the answer is 0,
  // which a caller cannot tell from a stored state 0.
  if (n < 0 || static_cast<std::size_t>(n) >= states.size()) return 0;
  return states[n];
}

bool CMahData::setstates(const MAHS& states) {
  // The list replaces the record whole and is not cut to max_state.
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

// Action powers. The seat range is read from the record: every seat's word
// is written after every action and read on every tick.

bool CMahData::set_act_power(short seat, long bits) {
  if (!m_data->seated(seat)) return false;
  m_data->act_powers.of(seat) = static_cast<int>(bits);
  return true;
}

bool CMahData::get_act_power(short seat, int& out) const {
  // For a seat outside the range out keeps its old value, so test the result before using it.
  if (!m_data->seated(seat)) return false;
  out = m_data->act_powers.get(seat);
  return true;
}

bool CMahData::add_act_power(short seat, long bits) {
  if (!m_data->seated(seat)) return false;
  // Other bits stay set, unlike set_act_power, which replaces the whole word.
  m_data->act_powers.of(seat) |= static_cast<int>(bits);
  return true;
}

bool CMahData::del_act_power(short seat, long bits) {
  if (!m_data->seated(seat)) return false;
  // Clears just the named bits: 7 without 2 leaves 5.
  m_data->act_powers.of(seat) &= ~static_cast<int>(bits);
  return true;
}

bool CMahData::is_act_power(short seat, long bits) const {
  int power = 0;
  // One shared bit is enough: power 4 asked with bits 6 gives true. An unseated seat has no
  // powers.
  return get_act_power(seat, power) && (power & static_cast<int>(bits)) != 0;
}

bool CMahData::get_act_powers(std::map<short, int>& out) const {
  out = m_data->act_powers.as_map();
  return true;
}
