#include "lobby/sites/CCfgSitePanelEx.h"

#include "lobby/CCfgButton.h"

#include "config/CCfgBMText.h"

bool CCfgSitePanelEx::CreateChildren() {
  const bool built = CCfgSitePanelBinder::CreateChildren();
  SetLPBtnEx3(TemplateOf<CCfgButton>("KW_SITE_BTN_EX_3"));
  SetLPBtnEx4(TemplateOf<CCfgButton>("KW_SITE_BTN_EX_4"));
  SetLPBtnEx5(TemplateOf<CCfgButton>("KW_SITE_BTN_EX_5"));
  SetPriseInfo(TemplateOf<CCfgBMText>("PRISE_INFO"));
  return built;
}

GUI* CCfgSitePanelEx::GetFocusGui() {
  const unsigned n = GetButtonCount();
  unsigned index = GetTVFocusIndex();
  if (n == 0 || index >= n) return nullptr;
  // The ruleset's screens put their extra buttons a quarter of the items
  // in; the frame starts there.
  if (!IsVertical() && index < n / 4) {
    index = (index + n / 4) % n;
    SetTVFocusIndex(index);
  }
  return GetButton(index);
}
