#pragma once
// The record of a "ActivityPanel" element: the grid numbers.

#include "lobby/panels/CGridPanelCfg.h"

class CActivityPanelCfg : public CGridPanelRecord<CActivityPanelCfg> {
 public:
  CActivityPanelCfg() { Reset(); }
};
