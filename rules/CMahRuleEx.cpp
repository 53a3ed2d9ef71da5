/*
 * Creates the rule object and runs oncreate before the caller owns it.
 */
#include "rules/CMahRuleEx.h"

CMahRuleEx::~CMahRuleEx() = default;

CMahRule* CMahRule::create_mah_rule() {
  CMahRule* mr = new CMahRuleEx;
  mr->oncreate();
  return mr;
}
