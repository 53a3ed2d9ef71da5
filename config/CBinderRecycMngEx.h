#pragma once
// The ruleset's binder pool: the base rows and the ruleset's own widget
// type "SitePanelEx", whose binder class the ruleset's site panel
// registers.

#include "config/CBinderRecycMng.h"

class CBinderRecycMngEx : public CBinderRecycMng {
 public:
  CBinderRecycMngEx();
  ~CBinderRecycMngEx() override = default;
  CBinder* GetObject(const std::string& type) override;
  signed char ReleaseObject(CBinder* binder) override;

 private:
  CBinderRecyc m_SitePanelEx;
};
