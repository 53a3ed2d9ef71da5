#pragma once
// The record of an "AnnouncePanel" element: the site panel's attributes and
// the resources of the separator lines ("ResHor", "ResVer").

#include "lobby/panels/SeparatorFields.h"

class CAnnouncePanelCfg : public CSeparatorPanelRecord<CAnnouncePanelCfg> {
 public:
  CAnnouncePanelCfg() { Reset(); }
};
