#pragma once
// This ruleset's evaluator pool: the generic free lists of CMFTRecycMng
// plus those of the ruleset's own fans 1001-1013 (rules/VKFanTypes.h);
// every other id goes to the base.

#include "rules/CMFTRecycMng.h"
#include "rules/VKFanTypes.h"

class CMFTRecycMngEx : public CMFTRecycMng {
 public:
  ~CMFTRecycMngEx() override;
  _IsFanType* get_fan_func(long id) override;
  bool release_fan_func(_IsFanType* f) override;

 private:
#define MAH_VK_FAN_TYPE_RECYC(fan_id, name) CMFTRecyc<name> recyc_##fan_id;
  MAH_VK_FAN_TYPES(MAH_VK_FAN_TYPE_RECYC)
#undef MAH_VK_FAN_TYPE_RECYC
};
