#pragma once
// The record of an "EmotionPanel" element: the grid numbers.

#include "lobby/panels/CGridPanelCfg.h"

class CEmotionPanelCfg : public CGridPanelRecord<CEmotionPanelCfg> {
 public:
  CEmotionPanelCfg() { Reset(); }
};
