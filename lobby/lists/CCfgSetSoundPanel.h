#pragma once
// The configured sound choice panel ("SetSoundPanel"): the scroll and grid
// attributes and the templates "KW_PANEL_BTN" (the choices' picture),
// "KW_PANEL_SIGN", "KW_SOUND_INFO_TEXT" and "KW_SOUND_CHECK_LOGO".

#include "lobby/lists/CSetSoundPanelCfg.h"
#include "lobby/lists/uiSetSoundPanel.h"
#include "lobby/panels/CCfgPanelBinder.h"

class CCfgSetSoundPanel : public CCfgPanelBinder<uiSetSoundPanel, CSetSoundPanelCfg> {
 public:
  bool CreateChildren() override;
};
