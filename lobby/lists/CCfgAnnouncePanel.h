#pragma once
// The configured announcement panel ("AnnouncePanel"): the scroll and grid
// attributes, the separator resources, the text templates and up to four
// backgrounds "KW_TEXT_ANNOUNCE_BACK_0" ... "_3", taken until the first
// index the layout lacks.

#include "lobby/lists/CAnnouncePanelCfg.h"
#include "lobby/lists/uiAnnouncePanel.h"
#include "lobby/panels/CCfgPanelBinder.h"

class CCfgAnnouncePanel : public CCfgPanelBinder<uiAnnouncePanel, CAnnouncePanelCfg> {
 public:
  bool CreateChildren() override;
};
