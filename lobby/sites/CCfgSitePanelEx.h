#pragma once
// The ruleset's configured site panel ("SitePanelEx"): the site panel's
// attributes and templates, the named extra buttons 3 to 5 and the prize
// template "PRISE_INFO", and the site panel's remote control, whose frame
// on a panel of column flow starts a quarter of the items in (on the
// extra buttons that follow the rooms).

#include "lobby/sites/CCfgSitePanel.h"
#include "lobby/sites/CSitePanelExCfg.h"
#include "lobby/sites/uiSitePanelEx.h"

class CCfgSitePanelEx
    : public CCfgSitePanelBinder<uiSitePanelEx, CSitePanelExCfg, SiteTemplates::Kind::Ruleset> {
 public:
  bool CreateChildren() override;
  // An overlay re-applies only the common attributes.
  bool OnUpdateAttribute(const std::string&, signed char) override { return true; }
  GUI* GetFocusGui() override;
};
