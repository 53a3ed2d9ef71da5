/*
 * Holds the one pending wait with its message bytes, the end-wait flags by seat, and the times and
 * probabilities a server mahjong logic plays by. The object getters go through the owner given to
 * init and answer null before that, which check tests in one call.
 */
#include "server/CSLML.h"

#include "server/CSMahLogic.h"

#include <algorithm>
#include <cstring>

CSLML::CSLML() {
  reset();
  resettime();
}

CSMahJudge* CSLML::getmj() { return m_pOwner ? m_pOwner->getmj() : nullptr; }
CMahData* CSLML::getmd() { return m_pOwner ? m_pOwner->getmd() : nullptr; }
CMahRule* CSLML::getmr() { return m_pOwner ? m_pOwner->getmr() : nullptr; }
CBaseLogic* CSLML::getbl() { return m_pOwner ? m_pOwner->GetLpBaseLogic() : nullptr; }

void CSLML::ResetWaitConAction() {
  m_nWaitPower = 0;
  m_nWaitSeat = 0;
  m_nWaitMsgID = 0;
  // Every byte past the size is kept zero, so only the written ones need
  // clearing: a wait is set and reset several times a turn.
  std::memset(m_WaitData, 0, m_nWaitSize);
  m_nWaitSize = 0;
}

void CSLML::SetWaitConAction(int power, short seat, short msgID, const char* data,
                             unsigned int size) {
  // Must run before the new size is stored, because it clears by the old one: a 10-byte wait after
  // a 100-byte one leaves bytes 10 to 99 zero.
  ResetWaitConAction();
  m_nWaitPower = power;
  m_nWaitSeat = seat;
  m_nWaitMsgID = msgID;
  m_nWaitSize = data ? std::min(size, MAX_WAIT_DATA) : 0;
  if (m_nWaitSize > 0) std::memcpy(m_WaitData, data, m_nWaitSize);
}

void CSLML::GetWaitConAction(int* power, short* seat, short* msgID, char** data,
                             unsigned int* size) {
  if (power) *power = m_nWaitPower;
  if (seat) *seat = m_nWaitSeat;
  if (msgID) *msgID = m_nWaitMsgID;
  // This is the buffer itself, not a copy. The next set or reset overwrites it, so it must not be
  // passed back in as data.
  if (data) *data = m_WaitData;
  if (size) *size = m_nWaitSize;
}

void CSLML::resettime() {
  static constexpr short defaults[TIME_COUNT] = {60, 5, 5, 5, 5, 3, 20, 10, 20, 5, 5, 3};
  std::copy(std::begin(defaults), std::end(defaults), times);
}

void CSLML::reset() {
  m_mapEndWait.clear();
  std::fill(props, props + PROP_ROBOT, 0);
  std::fill(props + PROP_ROBOT, props + PROP_COUNT, 1000);
  timeRobot = 0;
  maxTimeRobot = 3;
}

// A seat that was never set counts as not confirmed, and asking does not add it to the map.
bool CSLML::IsEndWait(short seat) const {
  const auto found = m_mapEndWait.find(seat);
  return found != m_mapEndWait.end() && found->second;
}

bool CSLML::check() {
  return m_pOwner && getmj() && getmd() && getmr() && getbl();
}
