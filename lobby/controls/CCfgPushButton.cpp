/*
 * Makes a push button from its node's caption and resource and copies the record's settings into
 * it, all together or singly by attribute name.
 */
#include "lobby/controls/CCfgPushButton.h"

bool CCfgPushButton::CreateWidget(const CCfg& node, GUI* parent) {
  return FromAnimate(node.GetCaption().c_str(), node.GetRes().c_str(), parent);
}

void CCfgPushButton::ApplyOwnAttributes(CPushButtonCfg& cfg) {
  SetEnabled(cfg.m_bEnable);
  // The group goes in before the check, because SetCheck reads it: a grouped button ignores 0.
  SetRadio(GroupOf(cfg.m_nRadio));
  SetCheck(cfg.m_bCheck ? 1 : 0, 1);
  SetClickSound(cfg.m_strEffect);
}

bool CCfgPushButton::OnUpdateAttribute(const std::string& name, signed char) {
  CPushButtonCfg* cfg = GetRecord();
  if (!cfg) return true;
  if (name == "Enable") SetEnabled(cfg->m_bEnable);
  if (name == "Radio") SetRadio(GroupOf(cfg->m_nRadio));
  if (name == "Check") SetCheck(cfg->m_bCheck ? 1 : 0, 1);
  if (name == "Effect") SetClickSound(cfg->m_strEffect);
  return true;
}
