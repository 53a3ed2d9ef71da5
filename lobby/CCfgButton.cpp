/*
 * Makes the button widget from its layout node and copies the record's values onto it, all of them
 * at creation, then one by one as an attribute changes.
 */
#include "lobby/CCfgButton.h"

bool CCfgButton::CreateWidget(const CCfg& node, GUI* parent) {
  const std::string caption = node.GetCaption();
  const std::string res = node.GetRes();
  if (!res.empty()) return FromAnimate(caption.c_str(), res.c_str(), parent);
  return Create(caption.c_str(), 0, 0, parent, nullptr);
}

void CCfgButton::ApplyOwnAttributes(CButtonCfg& cfg) {
  SetEnabled(cfg.m_bEnable);
  SetPressedColor(cfg.m_dwPushColor);
  SetPressedScale(cfg.m_fPushScale);
  SetClickSound(cfg.m_strEffect);
}

bool CCfgButton::OnUpdateAttribute(const std::string& name, signed char) {
  CButtonCfg* cfg = GetRecord();
  // Without a record nothing can be copied, yet the answer is still true.
  if (!cfg) return true;
  if (name == "Enable") SetEnabled(cfg->m_bEnable);
  if (name == "PushColor") SetPressedColor(cfg->m_dwPushColor);
  if (name == "PushScale") SetPressedScale(cfg->m_fPushScale);
  if (name == "Effect") SetClickSound(cfg->m_strEffect);
  return true;
}
