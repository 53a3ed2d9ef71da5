#pragma once
// This ruleset's rule object: the generic one as it stands; the ruleset's
// tile set and groups come from init_mah_cfg and the judge.

#include "rules/CMahRule.h"

class CMahRuleEx : public CMahRule {
 public:
  ~CMahRuleEx() override;
};
