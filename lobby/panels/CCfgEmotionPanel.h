#pragma once
// The configured emotion picker ("EmotionPanel"): the scroll and grid
// attributes and the templates "KW_PANEL_SIGN", "KW_PANEL_BTN" and
// "KW_CHAT_EMOTION" (whose frames become the emotions).

#include "lobby/panels/CCfgPanelBinder.h"
#include "lobby/panels/CEmotionPanelCfg.h"
#include "lobby/panels/uiEmotionPanel.h"

class CCfgEmotionPanel : public CCfgPanelBinder<uiEmotionPanel, CEmotionPanelCfg> {
 public:
  bool CreateChildren() override;
};
