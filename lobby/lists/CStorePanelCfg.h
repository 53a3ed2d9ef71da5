#pragma once
// The record of a "StorePanel" element: the grid numbers.

#include "lobby/panels/CGridPanelCfg.h"

class CStorePanelCfg : public CGridPanelRecord<CStorePanelCfg> {
 public:
  CStorePanelCfg() { Reset(); }
};
