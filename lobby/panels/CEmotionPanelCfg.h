#pragma once
// The record of an "EmotionPanel" element: the grid numbers.

#include "lobby/panels/CGridPanelCfg.h"

class CEmotionPanelCfg : public CCfgRecord<CEmotionPanelCfg, CPanelCfg>, public GridFields {
 public:
  CEmotionPanelCfg() { Reset(); }
  void Reset() {
    CPanelCfg::Reset();
    ResetGrid();
  }

  template <class Visit>
  void VisitAttributes(Visit&& visit) { VisitGrid(visit); }
};
