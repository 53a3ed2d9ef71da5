#pragma once
// The ruleset's site panel: the lobby's site panel with a prize text per
// room, room buttons centred across their window when the panel is centred
// on it, and its own order of building (extra texts on the rooms only, no
// load bars or extra numbers).
//
//   sites->SetPriseInfo(prizeTemplate);
//   sites->SetRoomCount(rooms);
//   sites->GetPriseInfo(0)->SetText("1000");
//   sites->ArrangeButton(0);
//
// Main thread only.

#include "lobby/sites/uiSitePanel.h"

#include <vector>

class uiSitePanelEx : public uiSitePanel {
  GUI_DECLARE_CLASS(uiSitePanelEx)

 public:
  ~uiSitePanelEx() override;

  void SetRoomCount(unsigned n) override;
  void ArrangeButton(unsigned index) override;
  void ClearSiteUI() override;
  // The grid moved right by the centring offset; false without items.
  bool Arrange() override;

  // The three named extra-button templates and the prize template, kept
  // and hidden; null is ignored.
  void SetLPBtnEx3(CCfgButton* tpl);
  void SetLPBtnEx4(CCfgButton* tpl);
  void SetLPBtnEx5(CCfgButton* tpl);
  void SetPriseInfo(CCfgBMText* tpl);
  uiBMText* GetPriseInfo(unsigned index) const { return WidgetLists::At(m_vctPriseInfo, index); }

 private:
  // What the items are moved right by when the panel is centred on its
  // window; 0 otherwise.
  int CentringOffset() const;

  CCfgButton* m_lpBtnEx3 = nullptr;
  CCfgButton* m_lpBtnEx4 = nullptr;
  CCfgButton* m_lpBtnEx5 = nullptr;
  std::vector<uiBMText*> m_vctPriseInfo;
  CCfgBMText* m_lpPriseInfoTpl = nullptr;
};
