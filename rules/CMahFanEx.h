#pragma once
// This ruleset's fan engine: the generic one as it stands; init_mah_cfg
// fills its fan table.

#include "rules/CMahFan.h"

class CMahFanEx : public CMahFan {
 public:
  ~CMahFanEx() override;
};
