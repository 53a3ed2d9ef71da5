// CCMahLogic: the waiting-tile hints, the still-in-play marks of a chosen
// tile and the all-four-visible marks.

#include "client/CCMahLogic.h"

#include "client/TableCodes.h"
#include "rules/CMahData.h"

#include <algorithm>
#include <string>

using namespace tablecode;

namespace {

std::string HintKey(short local, unsigned char area) {
  if (area == AREA_PLAYER) return "KW_PLAYER_MAH_" + std::to_string(local);
  if (area == AREA_OUTS) return "KW_OUT_MAH_" + std::to_string(local);
  return {};
}

}  // namespace

void CCMahLogic::OnHintMahExist(signed char show, unsigned char mah) {
  const short all = get_max_player();
  unsigned char& hinted = m_pLML->m_byHintMahExist;
  if (show == 0 && mah != hinted) return;
  ShowHintMahsExist(all, 0, AREA_OUTS);
  ShowHintMahsExist(all, 0, AREA_PLAYER);
  if (show == 0) {
    hinted = 0;
    return;
  }
  hinted = mah;
  ShowHintMahsExist(all, 1, AREA_OUTS);
  ShowHintMahsExist(all, 1, AREA_PLAYER);
}

void CCMahLogic::ShowHintMahsExist(short local, signed char show, unsigned char area) {
  if (FanOut(local, [&](short each) { ShowHintMahsExist(each, show, area); })) return;
  const unsigned char hinted = m_pLML->m_byHintMahExist;
  if (hinted != MAH_HIDDEN) SetHintMahExist(HintKey(local, area), hinted, show, area);
}

void CCMahLogic::ShowHintMahsAlready4(short local, signed char show, unsigned char area) {
  if (FanOut(local, [&](short each) { ShowHintMahsAlready4(each, show, area); })) return;
  const std::string key = HintKey(local, area);
  for (const ALREADY4DATA& data : m_pLML->m_vctAlready4)
    if (data.local == local && data.area == area)
      SetHintMahAlready4(key, data, static_cast<unsigned char>(show));
}

bool CCMahLogic::CheckAlready4(unsigned char mah) {
  CMahData* md = getmd();
  if (md == nullptr) return false;
  long visible = 0;
  // One pair of lists for every seat: each copy reuses the last one's room.
  // A seat the table data lacks leaves them as they are, so they are
  // emptied first.
  COMBS combs;
  MAHS outs;
  for (short seat = 0; seat < md->get_max_player(); ++seat) {
    combs.clear();
    outs.clear();
    md->getcombs(seat, combs);
    for (const TCOMB& comb : combs) visible += std::count(comb.mahs.begin(), comb.mahs.end(), mah);
    md->getouts(seat, outs);
    visible += std::count(outs.begin(), outs.end(), mah);
  }
  return visible > 3;
}
