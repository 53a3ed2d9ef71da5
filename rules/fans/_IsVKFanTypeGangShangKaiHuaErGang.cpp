/*
 * Delegates to the shared kong_draw_after_run rule with 2 as its last argument.
 */
#include "rules/VKFanTypes.h"

#include "rules/fans/VKFanRules.h"

short _IsVKFanTypeGangShangKaiHuaErGang::operator()(short seat, bool trial) {
  return vkfanrules::kong_draw_after_run(getmf(), seat, trial, 2);
}
