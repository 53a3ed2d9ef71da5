/*
 * Connects the clock to the digit, blink and arrow widgets built from its child nodes, and applies
 * live changes of its sound settings.
 */
#include "config/CCfgClock.h"

#include "table/widgets/uiNumber.h"

bool CCfgClock::CreateChildren() {
  const bool built = CBinder::CreateChildren();
  // These lookups need the built children; a missing one is passed on as null.
  uiNumber* tens = KeyedChild<uiNumber>("KW_LEFT_NUM");
  uiNumber* units = KeyedChild<uiNumber>("KW_RIGHT_NUM");
  GUI* blink = KeyedChild<GUI>("KW_BLINK_BACK");
  GUI* aspect = KeyedChild<GUI>("KW_ASPECT");
  if (blink) blink->SetVisible(FALSE);
  SetParts(tens, units, blink, aspect);
  return built;
}

bool CCfgClock::OnUpdateAttribute(const std::string& name, signed char) {
  const CClockCfg* cfg = GetRecord();
  if (cfg && name == "EffectTime") SetEffectTime(cfg->m_nEffectTime);
  if (cfg && name == "Effect") SetEffect(cfg->m_strEffect);
  return true;
}
