/*
 * Restores a hand's record to its defaults and turns a fly-mode text into a list of integers.
 */
#include "table/cards/CPlayCardsCfg.h"

#include <cstdlib>

void CPlayCardsCfg::Reset() {
  CCfg::Reset();
  m_nPopupSpacing = 20;
  m_nColsSpacing = 20;
  m_nToScreenSpacing = -1;
  m_nMinColsSpacing = 10;
  m_nCanColsSpacing = 13;
  m_nLineSpacing = 16;
  m_nLineLimit = 0;
  m_nFlyStyle = 1;
  m_nFlyRate = 10;
  m_nMaxFlyRate = 30;
  m_nMinFlyRate = 3;
  m_nHorLayout = 0;
  m_nVerLayout = 0;
  m_bCheckRect = 1;
  m_nDefGroupID = 0;
  m_strFlyMode.assign(1, '0');  // one mode, 0
  m_bFlyReal = 1;
  m_nMaxColsSpacing = 0;
  m_nWidenCols = 4;
  m_nSuitSpacing = 4;
  m_strDragGui.clear();
}

std::vector<int> CPlayCardsCfg::SplitFlyMode(const std::string& text) {
  std::vector<int> modes;
  if (text.empty()) return modes;
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = text.find(',', start);
    // On the last piece comma is npos, and the huge length makes substr take the rest of the text.
    // Thus "2,,5" gives 2, 0, 5.
    modes.push_back(std::atoi(text.substr(start, comma - start).c_str()));
    if (comma == std::string::npos) return modes;
    start = comma + 1;
  }
}
