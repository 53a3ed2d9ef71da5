#pragma once
// The ruleset's record pool: the base rows and the ruleset's own widget
// type "SitePanelEx", whose record class the ruleset's site panel
// registers.

#include "config/CCfgRecycMng.h"

class CCfgRecycMngEx : public CCfgRecycMng {
 public:
  CCfgRecycMngEx();
  ~CCfgRecycMngEx() override = default;
  CCfg* GetObject(const std::string& type) override;
  signed char ReleaseObject(CCfg* cfg) override;

 private:
  CCfgRecyc m_SitePanelEx;
};
