#pragma once
// The configured chat panel ("ChatPanel"): the scroll and grid attributes,
// the separator resources, and the templates "KW_PANEL_BTN" (line button),
// "KW_CHAT_TEXT" (line text) and "KW_CHAT_EMOTION" (line emotion).

#include "lobby/panels/CCfgPanelBinder.h"
#include "lobby/panels/CChatPanelCfg.h"
#include "lobby/panels/uiChatPanel.h"

class CCfgChatPanel : public CCfgPanelBinder<uiChatPanel, CChatPanelCfg> {
 public:
  bool CreateChildren() override;
};
