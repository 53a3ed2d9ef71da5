#pragma once
// The record of a "SetSoundPanel" element: the site panel's attributes,
// none of its own.

#include "lobby/panels/CSitePanelCfg.h"

class CSetSoundPanelCfg : public CSitePanelCfg {};
