#pragma once
// The configured site panels: "SitePanel" (CCfgSitePanel) and, over the
// same binder, the ruleset's "SitePanelEx". The scroll and grid attributes,
// the item flow ("Vertical") and the game key, the room and decoration
// templates found by key, and the remote control: OK taps the item under
// the TV tool's frame and reports it as a finger tap would.

#include "lobby/panels/CCfgListPanelTV.h"
#include "lobby/sites/SiteTemplates.h"
#include "lobby/sites/uiSitePanel.h"

#include "lobby/panels/CSitePanelCfg.h"

#include <string>

template <class Panel, class Record, SiteTemplates::Kind kKind>
class CCfgSitePanelBinder : public CCfgListPanelTV<Panel, Record> {
 public:
  bool CreateChildren() override {
    const bool built = CBinder::CreateChildren();
    SiteTemplates::HandTo(*this, *this, kKind);
    return built;
  }
  void OnKeyOK() override {
    const int index = this->ItemUnderTool();
    if (index < 0) return;
    this->TapItem(this->GetButton(static_cast<unsigned>(index)));
    this->SendItemCommand(static_cast<UINT>(index));
  }
  const std::string& GetGameKey() const { return m_strGameKey; }

 protected:
  void ApplyPanelAttributes(Record& cfg) override {
    this->SetVertical(static_cast<signed char>(cfg.m_bVertical));
    m_strGameKey = cfg.m_strGameKey;
  }
  void OnUpdateOwnAttribute(const std::string& name, Record& cfg) override {
    if (name == "Vertical") this->SetVertical(static_cast<signed char>(cfg.m_bVertical));
    if (name == "GameKey") m_strGameKey = cfg.m_strGameKey;
  }

 private:
  std::string m_strGameKey;
};

class CCfgSitePanel : public CCfgSitePanelBinder<uiSitePanel, CSitePanelCfg, SiteTemplates::Kind::Lobby> {};
